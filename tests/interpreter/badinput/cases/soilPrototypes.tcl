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

setup {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
}
# A sand without confinement has no elastoplastic response: the model runs in its elastic stage.
afterwards {element quad 1 1 2 3 4 1 PlaneStrain 1; updateMaterialStage -material 1 -stage 0; useModel}
valid nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42 2 2 1 1e-9 1e-10
valid nDMaterial ManzariDafaliasRO 1 125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42 2 2 2 1 1e-7 1e-7
afterwards {element quad 1 1 2 3 4 1 PlaneStrain 1; setParameter -val 0 -ele 1 materialState; useModel}
valid nDMaterial BoundingCamClay 1 1.8 1 1000 1.5 500 0 0.2 1 1
afterwards {element quad 1 1 2 3 4 1 PlaneStrain 1; useModel}
valid nDMaterial CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 0.8 2.0
valid nDMaterial CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5 0.87 2.0
