package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 3 4
}
afterwards {element elasticBeamColumn 1 1 2 2 100 0.5 1; useModel}
foreach type {Linear PDelta Corotational LinearInt} {
    valid geomTransf $type 1 -jntOffset 0.1 0 0 -0.1
}

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 3 4 0
}
afterwards {element elasticBeamColumn 1 1 2 2 100 40 0.6 0.4 0.5 1; useModel}
foreach type {Linear PDelta Corotational} {
    valid geomTransf $type 1 0 0 1 -jntOffset 0.1 0 0 0 0 -0.1
}
