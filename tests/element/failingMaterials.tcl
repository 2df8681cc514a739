package require check
package require statics

# Springs of stiffness 100 and -100 in series have no flexibility: no split of a stretch between
# them gives the two one stress, so material 3 fails any trial but the unstrained one. Material 4
# holds, material 5 breaks whichever of the two `law` names at a strain it never reaches, and
# material 8 stiffens it by material 4, for an element that has no stiffness but its law's.
proc materials {law} {
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 -100
    uniaxialMaterial Series 3 1 2
    uniaxialMaterial Elastic 4 100
    uniaxialMaterial SimpleFracture 5 $law 10
    uniaxialMaterial Parallel 8 $law 4
}

proc pulledBar {law element} {
    wipe
    model basic -ndm 2 -ndf 2
    materials $law
    node 1 0 0
    node 2 1 0
    fix 1 1 1
    fix 2 0 1
    element {*}$element
    pattern Plain 1 Linear {load 2 1 0}
}

proc bentCantilever {law element} {
    wipe
    model basic -ndm 2 -ndf 3
    materials $law
    section Fiber 5 {fiber 0.5 0 1 4; fiber -0.5 0 1 $law}
    geomTransf Linear 1
    node 1 0 0
    node 2 1 0
    fix 1 1 1 1
    element {*}$element
    pattern Plain 1 Linear {load 2 1 0 0.1}
}

proc pulledPanel {law element} {
    wipe
    model basic -ndm 2 -ndf 2
    materials $law
    uniaxialMaterial ConcreteCM 6 -30 -0.002 25000 7 1.03 2 0.00008 1.2 10000
    nDMaterial FSAM 7 0 $law 4 6 0.01 0.01 0.2 0.01
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
        node $tag $x $y
    }
    fix 1 1 1
    fix 4 1 1
    element {*}$element
    pattern Plain 1 Linear {load 2 1e-3 0; load 3 1e-3 0}
}

proc shearedBearing {law element} {
    wipe
    model basic -ndm 3 -ndf 6
    materials $law
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
    fix 2 0 0 1 1 1 1
    element {*}$element
    pattern Plain 1 Linear {load 2 0.1 0.1 0 0 0 0}
}

# Node 2 of the slider is lifted, and the bearing leaves its axial material behind.
proc liftedSlider {law element} {
    wipe
    model basic -ndm 2 -ndf 3
    materials $law
    frictionModel Coulomb 1 0.1
    node 1 0 0
    node 2 0 1
    fix 1 1 1 1
    fix 2 0 0 1
    element {*}$element
    drive 2 2 {0.01}
}

# Each model is built around material 3, which fails, and again around material 4, which holds.
foreach {name build element} {
    truss pulledBar {truss 1 1 2 1 LAW}
    "truss of a breaking material" pulledBar {truss 1 1 2 1 5}
    zeroLength pulledBar {zeroLength 1 1 2 -mat LAW -dir 1}
    "fiber section beam" bentCantilever {dispBeamColumn 1 1 2 3 5 1}
    "force-based fiber beam" bentCantilever {forceBeamColumn 1 1 2 3 5 1}
    "beam with a hinge" bentCantilever {componentElement2d 1 1 2 10 1000 5 1 LAW 4}
    "quad of a reinforced panel" pulledPanel {quad 1 1 2 3 4 1 PlaneStress 7}
    "ring of shear springs" shearedBearing {multipleShearSpring 1 1 2 4 -mat LAW}
    "Kikuchi bearing" shearedBearing {KikuchiBearing 1 1 2 -shape round -size 0.5 0.1 -nMSS 4 -matMSS 8 -nMNS 3 -matMNS 4}
    "sliding bearing lifted off" liftedSlider {flatSliderBearing 1 1 2 1 100 -P LAW -Mz 4}
} {
    scenario "a $name whose material fails its trial fails the step, and the model then analyses" {
        $build 3 [string map {LAW 3} $element]
        defineStatics
        set messages [captureMessages {set result [analyze 1]}]
        holds {$result < 0}
        contains $messages "the component stresses do not agree"
        contains $messages "the Algorithm failed at iteration: 1 with"
        $build 4 [string map {LAW 4} $element]
        defineStatics
        equal [analyze 1] 0
    }
}
