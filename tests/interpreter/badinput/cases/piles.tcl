package require badinput

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
}
afterwards {
    useModel
    eleResponse 1 S
}

valid element PY_Macro2D 1 1 2 100.0 5.0 2.0 0.5 0.5 1.0 1.0 20.0 1.0 0.0 0.1 0.0 0.0 0

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 2
    geomTransf Linear 1 1 0 0
}
afterwards {
    useModel
    eleResponse 1 reaction
}

valid element PileToe3D 1 1 1 2 0.5 1000.0 1
