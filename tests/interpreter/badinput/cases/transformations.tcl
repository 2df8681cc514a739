package require badinput

setup {model basic -ndm 2 -ndf 3}
foreach type {Linear PDelta Corotational} {
    valid geomTransf $type 1 -jntOffset 0.1 0 0 -0.1
}

setup {model basic -ndm 3 -ndf 6}
foreach type {Linear PDelta Corotational} {
    valid geomTransf $type 1 0 0 1 -jntOffset 0.1 0 0 0 0 -0.1
}
