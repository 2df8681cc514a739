package require badinput

setup {
    model basic -ndm 2 -ndf 2
    nDMaterial J2Plasticity 1 160 80 1 1.5 10 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards useModel

valid element quad 1 1 2 3 4 0.5 PlaneStress 1 0.1 2 0 -9.8
valid element quadWithSensitivity 1 1 2 3 4 0.5 PlaneStress 1 0.1 2 0 -9.8
valid element SSPquad 1 1 2 3 4 1 PlaneStrain 0.5 0 -9.8
valid element Tri31 1 1 2 3 0.5 PlaneStress 1 0.1 2 0 -9.8
valid element enhancedQuad 1 1 2 3 4 PlaneStress 1
valid element bbarQuad 1 1 2 3 4 1

setup {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
}
afterwards useModel

valid element stdBrick 1 1 2 3 4 5 6 7 8 1 0 0 -9.8
refused element flBrick 1 1 2 3 4 5 6 7 8 1 0 0 -9.8
valid element quad3d 1 1 2 6 5 0.5 PlaneStrain 1 0.1 2 0 -9.8
valid element bbarBrick 1 1 2 3 4 5 6 7 8 1 0 0 -9.8
valid element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1 0 0 -9.8
valid element SSPbrick 1 1 2 3 4 5 6 7 8 1 0 0 -9.8

setup {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 2  4 0 2  5 1 0  6 2 1  7 1 2  8 0 1  9 1 1} {node $tag $x $y}
}
afterwards useModel

valid element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1

setup {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards useModel

valid element quadUP 1 1 2 3 4 0.5 1 2.2e6 1 1e-4 1e-4 0 -9.8 1

setup {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 300 0.25 0.1 0
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y 0}
}
afterwards useModel

valid element ShellMITC4 1 1 2 3 4 1
valid element ShellDKGQ 1 1 2 3 4 1
valid element ShellNLDKGQ 1 1 2 3 4 1

setup {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 300 0.25 0.1 0
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1  5 1 0  6 2 0.5  7 1 1  8 0 0.5  9 1 0.5} {
        node $tag $x $y 0
    }
}
afterwards useModel

valid element ShellMITC9 1 1 2 3 4 5 6 7 8 9 1

setup {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
        node $tag $x $y $z
    }
    foreach tag {1 2 3 4} { fix $tag 1 1 1 }
    element stdBrick 9 1 2 3 4 5 6 7 8 1
}
afterwards useModel

valid element SurfaceLoad 1 5 6 7 8 -8.0
valid element VS3D4 1 1 2 3 4 4.0 1.0 1.0 1.0 1.5 0.5

setup {
    model basic -ndm 3 -ndf 3
    uniaxialMaterial Elastic 7 2000
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
        node $tag $x $y $z
    }
}
afterwards useModel

valid element Brick8FiberOverlay 1 1 2 3 4 5 6 7 8 7 0.5 0.3 0.6 0.7 0.2

setup {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 7 2000
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} { node $tag $x $y }
}

valid element Quad4FiberOverlay 1 1 2 3 4 7 0.5 4.25 2.5

setup {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25 2
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
}
afterwards useModel

valid element brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4 0 0 -9.8
valid element bbarBrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4 0 0 -9.8
valid element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4 0.7 1e-5 0 0 -9.8

setup {
    model basic -ndm 3 -ndf 1
    nDMaterial AcousticMedium 3 2.2e9 1000
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
        node $tag $x $y $z
    }
    foreach tag {5 6 7 8} { fix $tag 1 }
}
afterwards useModel

valid element AC3D8 1 1 2 3 4 5 6 7 8 3
valid element AV3D4 1 5 6 7 8 3

setup {
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} { node $tag $x $y 0 }
    model basic -ndm 3 -ndf 1
    foreach {tag x y} {5 0 0  6 1 0  7 1 1  8 0 1} { node $tag $x $y 0 }
    foreach tag {1 2 3 4} { fix $tag 1 1 1 }
}
afterwards useModel

valid element ASI3D8 1 1 2 3 4 5 6 7 8

setup {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards useModel

valid element SSPquadUP 1 1 2 3 4 1 0.5 2.2e6 1 1e-4 1e-4 0.7 1e-5 0 -9.8 1 2 3 4

setup {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 2  4 0 2} {node $tag $x $y}
    foreach {tag x y} {5 1 0  6 2 1  7 1 2  8 0 1  9 1 1} {node $tag $x $y -ndf 2}
}
afterwards useModel

valid element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 0.5 1 2.2e6 1 1e-4 1e-4 0 -9.8

setup {
    model basic -ndm 2 -ndf 3
    nDMaterial PressureIndependMultiYield 1 2 2 6e4 1.2e5 30 0.1
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards useModel

valid element bbarQuadUP 1 1 2 3 4 0.5 1 2.2e6 1 1e-4 1e-4 0 -9.8 1

setup {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
    foreach {x y z} {1 0 0  2 1 0  1 2 0  0 1 0  1 0 2  2 1 2  1 2 2  0 1 2  0 0 1  2 0 1  2 2 1  0 2 1} {
        node [incr tag] $x $y $z
    }
}

valid element 20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1 0 0 -9.8

setup {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25 2
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
    foreach {x y z} {1 0 0  2 1 0  1 2 0  0 1 0  1 0 2  2 1 2  1 2 2  0 1 2  0 0 1  2 0 1  2 2 1  0 2 1} {
        node [incr tag] $x $y $z -ndf 3
    }
}
afterwards useModel

valid element 20_8_BrickUP 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1 2.2e6 1 1e-4 1e-4 1e-4 0 0 -9.8
