# The displacement-based beam-columns that reliability models name.
package require check
source $testDirectory/frames.tcl

# A one-element cantilever of length 4 along x whose sections have tag 5, under a tip load.
proc tippedCantilever {model words load} {
    global E G A Iz Iy J
    wipeReliability
    reliability
    wipe
    if {$model eq "plane"} {
        model basic -ndm 2 -ndf 3
        geomTransf Linear 1
        section Elastic 5 $E $A $Iz
        node 1 0 0
        node 2 4 0
    } else {
        model basic -ndm 3 -ndf 6
        geomTransf Linear 1 0 0 1
        section Elastic 5 $E $A $Iz $Iy $G $J
        node 1 0 0 0
        node 2 4 0 0
    }
    fix 1 {*}[lrepeat [llength [nodeDisp 1]] 1]
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
    pattern Plain 1 Linear [list load 2 {*}$load]
}

foreach model {plane space} load {{0 -3 0} {0 0 2 0 0 0}} {
    scenario "a sensitivity beam bends as the closed form, and its gradient by E is -v/E: $model" {
        set L 4.0
        tippedCantilever $model "dispBeamColumnWithSensitivity 3 5 1" $load
        parameter 1 element 1 E
        parameter 2 element 1 section 5 E
        defineStatics {LoadControl 1} Linear
        sensitivityAlgorithm -computeAtEachStep
        equal [analyze 1] 0
        if {$model eq "plane"} {
            set P -3.0
            set I $Iz
            set dofs {2 3}
            # The end forces are those of the section at I.
            near [eleResponse 1 localForce] [values 0 {-$P} {-$P*$L} 0 $P 0] 1e-9
        } else {
            set P 2.0
            set I $Iy
            set dofs {3 5}
            set forces [eleResponse 1 localForce]
            near [lindex $forces 2] [expr {-$P}] 1e-9
            near [lindex $forces 4] [expr {$P * $L}] 1e-9
        }
        lassign $dofs across turn
        set v [nodeDisp 2 $across]
        near $v [expr {$P * $L**3 / (3 * $E * $I)}] 1e-12
        # About y a deflection along z turns the section the other way.
        near [expr {abs([nodeDisp 2 $turn])}] [expr {abs($P * $L**2 / (2 * $E * $I))}] 1e-12
        foreach parameter {1 2} {
            near [sensNodeDisp 2 $across $parameter] [expr {-$v / $E}] 1e-12
        }
    }
}

scenario "a sensitivity beam describes its responses as the plain beam, and answers no others" {
    tippedCantilever plane "dispBeamColumnWithSensitivity 3 5 1" {0 -3 0}
    recorder Element -xml sensitivityLocal.xml -ele 1 localForce
    recorder Element -xml sensitivitySection.xml -ele 1 sections 2 force
    solve
    record
    equal [llength [eleResponse 1 basicForce]] 3
    equal [eleResponse 1 dampingForces] {}
    equal [eleResponse 1 integrationPoints] {}
    wipe
    contains [readFile sensitivityLocal.xml] {eleType="DispBeamColumn2d"*>N1<*>M2<}
    contains [readFile sensitivitySection.xml] {<GaussPointOutput number="2"*</GaussPointOutput>}

    tippedCantilever space "dispBeamColumnWithSensitivity 3 5 1" {0 0 2 0 0 0}
    solve
    equal [eleResponse 1 basicForce] {}
    equal [llength [eleResponse 1 basicDeformation]] 6
    # In space only the exact word asks a section.
    equal [eleResponse 1 sections 1 force] {}
    equal [llength [eleResponse 1 section 1 force]] 4
}

# Under a constant force, scaling E and rho by one factor scales the motion by its inverse, so that
# E·du/dE + rho·du/drho = -u at every step: the mass has its derivative by rho.
foreach words {"dispBeamColumnWithSensitivity 2 5 1 -mass 1.5" "dispBeamColumn 2 5 1 -mass 1.5"
               "dispBeamColumn 2 5 1 -mass 1.5 -cMass"} {
    scenario "the gradients of a vibrating cantilever have the mass's derivative: $words" {
        set rho 1.5
        tippedCantilever plane $words {0 -3 0}
        remove loadPattern 1
        timeSeries Constant 2
        pattern Plain 1 2 {load 2 0 -3 0}
        parameter 1 element 1 E
        parameter 2 element 1 rho
        constraints Transformation
        numberer RCM
        system FullGeneral
        test NormDispIncr 1e-14 10
        algorithm Newton
        integrator Newmark 0.5 0.25
        sensitivityAlgorithm -computeAtEachStep
        analysis Transient
        set moved 0
        for {set step 1} {$step <= 10} {incr step} {
            equal [analyze 1 0.002] 0
            set u [nodeDisp 2 2]
            set sum [expr {$E * [sensNodeDisp 2 2 1] + $rho * [sensNodeDisp 2 2 2]}]
            near $sum [expr {-$u}] 1e-8
            set moved [expr {max($moved, abs($rho * [sensNodeDisp 2 2 2]))}]
        }
        holds {$moved > 1e-3 * abs($u)}
    }
}

# The tip displacement of a cantilever after a few steps of free vibration from a tip force.
proc vibratedTip {words} {
    tippedCantilever plane $words {0 -3 0}
    constraints Transformation
    numberer RCM
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze 5 0.002] 0
    nodeDisp 2
}

scenario "a sensitivity beam takes no consistent mass" {
    set lumped [vibratedTip "dispBeamColumnWithSensitivity 3 5 1 -mass 2"]
    equal [vibratedTip "dispBeamColumnWithSensitivity 3 5 1 -mass 2 -cMass"] $lumped
    equal [vibratedTip "dispBeamColumn 3 5 1 -mass 2"] $lumped
    holds {[vibratedTip "dispBeamColumn 3 5 1 -mass 2 -cMass"] ne $lumped}
}

scenario "a sensitivity beam, saved in mid-analysis and restored, goes on as the uninterrupted one" {
    foreach model {plane space} load {{0.2 -3 0} {0.2 0.3 -2 0 0 0}} {
        set uninterrupted {}
        foreach restart {0 1} {
            tippedCantilever $model "dispBeamColumnWithSensitivity 3 5 1 -mass 1.5" $load
            defineStatics {LoadControl 0.25}
            equal [analyze 2] 0
            if {$restart} {
                database File sensitivityStore
                save 1
                wipe
                database File sensitivityStore
                restore 1
                defineStatics {LoadControl 0.25}
            }
            equal [analyze 2] 0
            lappend uninterrupted [nodeDisp 2]
        }
        near [lindex $uninterrupted 1] [lindex $uninterrupted 0] 1e-12
    }
}
