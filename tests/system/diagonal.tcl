package require check

# Two unit bars of stiffness 100 in a row along x, fixed at node 1, with masses at the free nodes
# and a pull of 10 at the end: the end moves 0.2, and the diagonal (200, 100) of the stiffness
# alone gives 0.1.
proc pulledPair {} {
    model basic -ndm 1
    node 1 0
    node 2 1 -mass 1
    node 3 2 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    pattern Plain 1 Linear {load 3 10}
    system Diagonal
}

set lostCoupling "WARNING system Diagonal keeps only the diagonal of the tangent and leaves out"

proc warnsOfLostCoupling {script} {
    string match "*$::lostCoupling*" [captureMessages [list uplevel 1 $script]]
}

scenario "a diagonal system says, once, that it leaves out the coupling of a static tangent" {
    pulledPair
    algorithm Linear
    integrator LoadControl 0.5
    analysis Static
    equal [prints {analyze 1} $lostCoupling] 0
    near [nodeDisp 3 1] 0.05
    # The warning is given once for each analysis.
    silent {analyze 1}
    equal [prints {analysis Static; analyze 1} $lostCoupling] 0
}

scenario "a diagonal system warns an implicit scheme, and not an explicit one or a lumped model" {
    pulledPair
    integrator Newmark 0.5 0.25
    test NormDispIncr 1e-8 100
    analysis Transient
    holds {[warnsOfLostCoupling {analyze 1 0.1}]}
    foreach scheme {CentralDifference {NewmarkExplicit 0.5}} {
        wipe
        pulledPair
        algorithm Linear
        integrator {*}$scheme
        analysis Transient
        holds {![warnsOfLostCoupling {analyze 2 0.01}]}
    }
    # Only the bar's own end is an equation: nothing couples it to another.
    wipe
    pulledPair
    fix 2 1
    analysis Static
    silent {analyze 1}
    near [nodeDisp 3 1] 0.1
}
