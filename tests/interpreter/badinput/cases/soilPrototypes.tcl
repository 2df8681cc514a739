package require badinput

setup {
    model basic -ndm 3 -ndf 3
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
}
afterwards {element stdBrick 1 1 2 3 4 5 6 7 8 1; useModel}
valid nDMaterial PressureDependentElastic3D 1 1000 0.3 1.8 0.6 100 0.5
