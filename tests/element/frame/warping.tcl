# The beam-columns of plane frames whose nodes warp: non-uniform torsion after Vlasov, bending with
# shear, large rotations and records.
package require check
source $testDirectory/frames.tcl

# E J and G C of the section stand for E Cw and G J of the member, so that κ² = GC / EJ.
lassign {2000.0 800.0 3.0 0.5 0.8 0.6 0.9} E G A Iz alpha EJfactor GCfactor
set warpJ 0.6
set warpC 0.9
set kappa [expr {sqrt($G * $warpC / ($E * $warpJ))}]

set warpingBeams [dict create \
    force "forceBeamColumnWarping 1 Lobatto 1 7" \
    forceWithLoops "forceBeamColumnWarping 1 Lobatto 1 7 -iter 20 1e-14" \
    elasticForce "elasticForceBeamColumnWarping 1 Lobatto 1 7"]

proc warpingModel {{offsetJ {0 0}}} {
    global E G A Iz alpha warpJ warpC
    wipe
    model basic -ndm 2 -ndf 4
    geomTransf Corotational 1 -jntOffset 0 0 {*}$offsetJ
    section ElasticWarpingShear 1 $E $A $Iz $G $alpha $warpJ 0 $warpC
}

# One member from node 1 at the origin to node 2 at (L, 0).
proc warpingMember {words L} {
    node 1 0 0
    node 2 $L 0
    beam $words 1 1 2
}

# Seven points of the rule integrate the hyperbolic shapes of κL near 1 to 1e-10; the rule's
# tabulated weights hold ten digits.
foreach {name words} $warpingBeams {
    set L 1.3
    set D [expr {$kappa * $L}]
    set EJ [expr {$E * $warpJ}]
    set GC [expr {$G * $warpC}]

    scenario "warping restrained at one end decays along the member: $name" {
        warpingModel
        warpingMember $words $L
        fix 1 1 1 1 1
        fix 2 1 1 1 0
        applyLoads {load 2 0 0 0 5.0} Linear
        near [nodeDisp 2 4] [expr {5.0 * tanh($D) / ($EJ * $kappa)}] 1e-9
        reactions
        near [nodeReaction 1 4] [expr {-5.0 / cosh($D)}] 1e-9
    }

    scenario "a free member warps at both ends under a bimoment at one: $name" {
        warpingModel
        warpingMember $words $L
        fix 1 1 1 1 0
        fix 2 0 1 1 0
        applyLoads {load 2 0 0 0 5.0} Linear
        near [nodeDisp 2 4] [expr {5.0 / tanh($D) / ($EJ * $kappa)}] 1e-9
        near [nodeDisp 1 4] [expr {5.0 / ($EJ * $kappa * sinh($D))}] 1e-9
    }

    scenario "a cantilever twisted at its tip: $name" {
        # The torque-free field with the twist rate of uniform torsion taken out at the clamp.
        set T 3.0
        warpingModel
        warpingMember $words $L
        fix 1 1 1 1 0
        pattern Plain 1 Linear [list sp 1 4 [expr {-$T / $GC}]]
        solve 1 Linear
        near [expr {$T / $GC + [nodeDisp 2 4]}] [expr {$T / $GC * (1 - 1 / cosh($D))}] 1e-9
        # The bimoment at the clamp opposes the reaction.
        reactions
        near [expr {-[nodeReaction 1 4]}] [expr {$T / $kappa * tanh($D)}] 1e-9
    }

    scenario "a cantilever bends and shears as the closed form, with an offset too: $name" {
        set P 2.0
        warpingModel
        warpingMember $words $L
        fix 1 1 1 1 1
        applyLoads [list load 2 0 $P 0 0] Linear
        near [nodeDisp 2 2] [expr {$P * $L ** 3 / (3 * $E * $Iz) + $P * $L / ($G * $A * $alpha)}] \
            1e-9

        # End J stands 1.5 beyond node 2, which carries the load at its end of the offset.
        warpingModel {1.5 0}
        warpingMember $words $L
        fix 1 1 1 1 1
        applyLoads [list load 2 0 $P 0 0] Linear
        set Le [expr {$L + 1.5}]
        set M [expr {-1.5 * $P}]
        set deflection [expr {$P * $Le ** 3 / (3 * $E * $Iz) + $M * $Le ** 2 / (2 * $E * $Iz) +
                              $P * $Le / ($G * $A * $alpha)}]
        set rotation [expr {$P * $Le ** 2 / (2 * $E * $Iz) + $M * $Le / ($E * $Iz)}]
        near [nodeDisp 2 2] [expr {$deflection - 1.5 * $rotation}] 1e-9
        near [nodeDisp 2 3] $rotation 1e-9
    }
}

foreach words {"forceBeamColumnWarping 1 Lobatto 1 3" "elasticForceBeamColumnWarping 1 Lobatto 1 3"} {
scenario "twelve warping beams roll into a full circle: $words" {
    set n 12
    set L 12.0
    warpingModel
    cantilever $words $n [list $L 0]
    set steps 40
    pattern Plain 1 Linear [list load $n 0 0 [expr {2 * acos(-1) * $E * $Iz / $L}] 0]
    defineStatics "LoadControl [expr {1.0 / $steps}]"
    for {set step 1} {$step <= $steps} {incr step} {
        equal [analyze 1] 0
        if {$step % 10 != 0} continue
        set t [expr {2 * acos(-1) * $step / $steps}]
        set R [expr {$L / (2 * $n * sin($t / (2 * $n)))}]
        for {set i 0} {$i <= $n} {incr i} {
            set x [expr {$L * $i / $n + [nodeDisp $i 1]}]
            set y [expr {[nodeDisp $i 2]}]
            near [expr {hypot($x, $y - $R)}] $R 1e-8
        }
    }
}
}

foreach type {forceBeamColumnWarping elasticForceBeamColumnWarping} {
scenario "a warping beam refuses what cannot carry it, and adds nothing: $type" {
    foreach {setup words pattern} {
        {geomTransf Linear 2} "$type 2 Lobatto 1 3" "Error initializing coordinate transformation"
        {geomTransf PDelta 2} "$type 2 Lobatto 1 3" "Error initializing coordinate transformation"
        {section Elastic 2 1.0 1.0 1.0} "$type 1 Lobatto 2 3" "no section carries the warping forces"
        {} "$type 1 Trapezoidal 1 21" "max"
        {node 3 0 1 -ndf 3} "$type 1 Lobatto 1 3" "incorrect"
    } {
        warpingModel
        node 1 0 0
        node 2 1 0
        eval $setup
        set jNode [expr {[llength [getNodeTags]] == 3 ? 3 : 2}]
        fails [list beam [subst $words] 1 1 $jNode] $pattern
        equal [getEleTags] {}
    }
    warpingModel
    node 1 0 0
    node 2 1 0
    silent [list beam "$type 1 Trapezoidal 1 20" 1 1 2]
}
}

foreach {name words} $warpingBeams {
    scenario "each value of a warping beam has its label: $name" {
        warpingModel
        warpingMember $words 1.3
        fix 1 1 1 1 1
        foreach request {globalForce localForce basicForce basicDeformation} {
            recorder Element -xml $request.xml -ele 1 $request
        }
        applyLoads {load 2 0.1 0.2 0.05 0.3}
        foreach {request labels} {
            globalForce {Px_1 Py_1 Mz_1 Q_1 Px_2 Py_2 Mz_2 Q_2}
            localForce {N_1 V_1 R_1 M_1 Q_1 N_2 V_2 R_2 M_2 Q_2}
            basicForce {N M_1 Q_1 M_2 Q_2}
            basicDeformation {eps theta_1 phi_1 theta_2 phi_2}
        } {
            wipe
            set text [readFile $request.xml]
            equal [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $text] \
                [concat {*}[lmap label $labels {list <ResponseType>$label</ResponseType> $label}]]
        }
    }

    scenario "the end forces of a warping beam hold the warping shear at each end: $name" {
        global kappa
        set L 1.3
        warpingModel
        warpingMember $words $L
        fix 1 1 1 1 1
        applyLoads {load 2 0.1 0.2 0.05 3.0} Linear
        lassign [eleResponse 1 basicForce] N MI QI MJ QJ
        set D [expr {$kappa * $L}]
        set V [expr {($MI + $MJ) / $L}]
        set RI [expr {$kappa * ($QI / tanh($D) + $QJ / sinh($D))}]
        set RJ [expr {$kappa * ($QI / sinh($D) + $QJ / tanh($D))}]
        # The responses carry six digits.
        near [eleResponse 1 localForce] [list [expr {-$N}] $V $RI $MI $QI $N [expr {-$V}] \
            [expr {-$RJ}] $MJ $QJ] 1e-5
    }
}

# Member 1 bends and warps; member 2 joins it at node 2 once that has moved, and then takes load.
proc growingFrame {words} {
    warpingModel
    node 1 0 0
    node 2 1.5 0
    node 3 1.5 1.2
    fix 1 1 1 1 1
    fix 3 1 1 1 1
    beam $words 1 1 2
    pattern Plain 1 Linear {load 2 0.2 -0.5 0.05 0.4}
    defineStatics {LoadControl 0.25}
    equal [analyze 2] 0
    beam $words 2 2 3
    pattern Plain 2 Linear {load 2 0.1 0.3 -0.02 0.3}
}

foreach words {"forceBeamColumnWarping 1 Lobatto 1 5"} {
    scenario "restored warping beams go on from the places where they joined: $words" {
        growingFrame $words
        equal [analyze 4] 0
        set uninterrupted [list [nodeDisp 2] [eleResponse 2 basicDeformation]]

        growingFrame $words
        equal [analyze 2] 0
        database File store
        save 1
        wipe
        database File store
        restore 1
        defineStatics {LoadControl 0.25}
        equal [analyze 2] 0
        set state [list [nodeDisp 2] [eleResponse 2 basicDeformation]]
        near [concat {*}$state] [concat {*}$uninterrupted] 1e-12
    }
}

scenario "the warping of a longer member, by direct differentiation" {
    # w_J = Q tanh(κL) / (EJ κ), so dw_J/dL = Q / (EJ cosh²(κL)) and dw_J/dQ = w_J / Q.
    set L 1.3
    set Q 5.0
    wipeReliability
    reliability
    warpingModel
    warpingMember "forceBeamColumnWarping 1 Lobatto 1 7" $L
    fix 1 1 1 1 1
    fix 2 1 1 1 0
    pattern Plain 1 Linear [list load 2 0 0 0 $Q]
    parameter 1 node 2 coord 1
    parameter 2 loadPattern 1 loadAtNode 2 4
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-10 50
    algorithm Linear
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    equal [analyze 1] 0
    set EJ [expr {$E * $warpJ}]
    set D [expr {$kappa * $L}]
    near [sensNodeDisp 2 4 1] [expr {$Q / ($EJ * cosh($D) ** 2)}] 1e-8
    near [sensNodeDisp 2 4 2] [expr {tanh($D) / ($EJ * $kappa)}] 1e-8
}

scenario "both warping beams drive a fibre section that warps, and agree while it is elastic" {
    set answers {}
    foreach type {forceBeamColumnWarping elasticForceBeamColumnWarping} {
        wipe
        model basic -ndm 2 -ndf 4
        nDMaterial ElasticIsotropic 1 2000.0 0.25
        section NDFiberWarping 1 {
            foreach y {-0.2 -0.15 -0.1 -0.05 0 0.05 0.1 0.15 0.2} {
                fiber $y 0 0.05 1
            }
        }
        geomTransf Corotational 1
        warpingMember "$type 1 Lobatto 1 5" 2.0
        fix 1 1 1 1 1
        applyLoads {load 2 0.01 0.01 0.002 0.001} Linear
        lappend answers [nodeDisp 2]
    }
    holds {abs([lindex $answers 0 3]) > 1e-7}
    near [lindex $answers 0] [lindex $answers 1] 1e-10
}
