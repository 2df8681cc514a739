package require check
package require statics

# Springs of stiffness 100 and -100 in series have no flexibility: no split of a stretch between
# them gives the two one stress, so material 3 fails any trial but the unstrained one.
proc failingMaterial {} {
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 -100
    uniaxialMaterial Series 3 1 2
    uniaxialMaterial Elastic 4 100
}

proc pulledBar {element} {
    wipe
    model basic -ndm 2 -ndf 2
    failingMaterial
    node 1 0 0
    node 2 1 0
    fix 1 1 1
    fix 2 0 1
    element {*}$element
    pattern Plain 1 Linear {load 2 1 0}
}

proc pulledCantilever {fiberLaw} {
    wipe
    model basic -ndm 2 -ndf 3
    failingMaterial
    section Fiber 5 {fiber 0.5 0 1 4; fiber -0.5 0 1 $fiberLaw}
    geomTransf Linear 1
    node 1 0 0
    node 2 1 0
    fix 1 1 1 1
    element dispBeamColumn 1 1 2 3 5 1
    pattern Plain 1 Linear {load 2 1 0 0}
}

proc pulledPanel {steel} {
    wipe
    model basic -ndm 2 -ndf 2
    failingMaterial
    uniaxialMaterial ConcreteCM 5 -30 -0.002 25000 7 1.03 2 0.00008 1.2 10000
    nDMaterial FSAM 6 0 $steel 4 5 0.01 0.01 0.2 0.01
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
        node $tag $x $y
    }
    fix 1 1 1
    fix 4 1 1
    element quad 1 1 2 3 4 1 PlaneStress 6
    pattern Plain 1 Linear {load 2 1e-3 0; load 3 1e-3 0}
}

# Each model is built around material 3, which fails, and again around material 4, which holds.
foreach {name build failing holding} {
    truss pulledBar {truss 1 1 2 1 3} {truss 1 1 2 1 4}
    zeroLength pulledBar {zeroLength 1 1 2 -mat 3 -dir 1} {zeroLength 1 1 2 -mat 4 -dir 1}
    "fiber section beam" pulledCantilever 3 4
    "quad of a reinforced panel" pulledPanel 3 4
} {
    scenario "a $name whose material fails its trial fails the step, and the model then analyses" {
        $build $failing
        defineStatics
        set messages [captureMessages {set result [analyze 1]}]
        holds {$result < 0}
        contains $messages "the component stresses do not agree"
        contains $messages "the Algorithm failed at iteration: 1"
        $build $holding
        defineStatics
        equal [analyze 1] 0
    }
}
