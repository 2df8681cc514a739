package require check
package require statics

# Node 2 free in the plane over the fixed node 1.
proc plane {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
}

scenario "an elastic coupled spring is isotropic: its force is k d in any direction" {
    foreach load {{30 40} {-30 40} {30 -40} {-30 -40} {50 0}} {
        wipe
        plane
        uniaxialMaterial Elastic 1 100
        element CoupledZeroLength 1 1 2 1 2 1
        applyLoads [list load 2 {*}$load]
        near [nodeDisp 2] [lmap f $load {expr {$f / 100.}}]
        near [eleResponse 1 force] [list {*}[lmap f $load {expr {-$f}}] {*}$load]
        near [eleResponse 1 material stress] [expr {hypot(30, 40) * ([tcl::mathop::+ {*}$load] < 0 ? -1 : 1)}]
    }
}

scenario "a spring and a damper shared by two directions: free vibration along a diagonal, started\
    by setNodeVel or by node -vel" {
    # k = 400, m = 1, C = 4: zeta = C / (2 sqrt(k m)) = 0.1 and the period is 2 pi / 20.
    foreach start {setNodeVel node} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0
        node 2 0 0 {*}[expr {$start eq "node" ? "-vel 0.6 0.8" : ""}]
        fix 1 1 1
        mass 2 1 1
        uniaxialMaterial Elastic 1 400
        uniaxialMaterial Viscous 2 4 1
        element CoupledZeroLength 1 1 2 1 2 1
        element ZeroLengthCoupled 2 1 2 1 2 2
        if {$start eq "setNodeVel"} {
            setNodeVel 2 1 0.6
            setNodeVel 2 2 0.8
        }
        constraints Plain; numberer Plain; system BandGeneral
        test NormDispIncr 1e-12 20; algorithm Newton
        integrator Newmark 0.5 0.25; analysis Transient
        set peaks {}
        set previous 0; set rising 1
        for {set step 0} {$step < 2000} {incr step} {
            equal [analyze 1 0.0005] 0
            set u [expr {hypot([nodeDisp 2 1], [nodeDisp 2 2])}]
            set sign [expr {[nodeDisp 2 1] + [nodeDisp 2 2] < 0 ? -1 : 1}]
            set u [expr {$sign * $u}]
            if {$u < $previous && $rising && $u > 0} {lappend peaks $previous}
            set rising [expr {$u >= $previous}]
            set previous $u
        }
        holds {[llength $peaks] >= 2}
        set delta [expr {log([lindex $peaks 0] / [lindex $peaks 1])}]
        # The logarithmic decrement of a damped oscillator, 2 pi zeta / sqrt(1 - zeta^2).
        near $delta [expr {2 * acos(-1) * 0.1 / sqrt(1 - 0.01)}] 0.01
        # The motion stays on the diagonal.
        near [expr {[nodeDisp 2 2] * 0.6}] [expr {[nodeDisp 2 1] * 0.8}] 1e-9
    }
}

scenario "nodes already displaced when the element joins start it unstrained" {
    plane
    uniaxialMaterial Elastic 1 100
    element zeroLength 2 1 2 -mat 1 1 -dir 1 2
    applyLoads {load 2 30 40}
    element CoupledZeroLength 1 1 2 1 2 1
    near [eleResponse 1 force] {0 0 0 0}
    solve
    # The load now shares two springs of 100.
    near [nodeDisp 2] {0.45 0.6}
    near [eleResponse 1 force] {-15 -20 15 20}
}

# Pulled 0.004 along x and 0.003 along y and back to rest: yielded, the spring keeps a stress at
# no strain, which it splits as its committed force was, along (0.8, 0.6), whether or not the
# gradients of each step were computed before the commit.
scenario "a coupled spring back at rest splits its stress alike with gradients" {
    foreach gradients {0 1} {
        wipe
        wipeReliability
        reliability
        plane
        uniaxialMaterial Steel01 1 400 2e5 0.02
        element CoupledZeroLength 1 1 2 1 2 1
        timeSeries Path 1 -dt 1 -values {0 1 0}
        pattern Plain 1 1 {sp 2 1 0.004; sp 2 2 0.003}
        constraints Transformation
        system FullGeneral
        test NormDispIncr 1e-14 20
        algorithm Newton
        integrator LoadControl 1
        if {$gradients} {
            parameter 1 element 1 fy
            sensitivityAlgorithm -computeAtEachStep
        }
        analysis Static
        equal [analyze 2] 0
        set stress [eleResponse 1 material stress]
        holds {$stress != 0}
        near [eleResponse 1 force] [lmap f {0.8 0.6 -0.8 -0.6} {expr {-$f * $stress}}]
    }
}

scenario "bad input fails" {
    plane
    uniaxialMaterial Elastic 1 100
    fails {element CoupledZeroLength} "want: element CoupledZeroLength tag? iNode? jNode?"
    fails {element CoupledZeroLength 1 1 2 1 2} "not enough args provided"
    fails {element CoupledZeroLength 1 1 2 1 2 1 0 9} "not enough args provided"
    fails {element CoupledZeroLength 1 1 2 1 x 1} "invalid element data"
    fails {element CoupledZeroLength 1 1 2 0 2 1} "invalid diection"
    fails {element CoupledZeroLength 1 1 2 1 7 1} "invalid diection"
    fails {element CoupledZeroLength 1 1 2 1 3 1} "direction 3 is beyond the 2 dofs"
    fails {element CoupledZeroLength 1 1 2 1 2 9} "material with tag 9not found for element 1"
    equal [getEleTags] ""
    element CoupledZeroLength 1 1 2 1 2 1
    prints {print ele 1} "type: CoupledZeroLength  iNode: 1 jNode: 2\n\tMaterial1d, tag: 1"
}
