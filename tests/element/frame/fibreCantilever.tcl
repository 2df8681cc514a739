# The sectioned beams on a cantilever of length 2 whose section is five Steel01 fibres, past yield.
package require check

# A fixed end at the origin and the tip at node 2 along x, the section's law changed by `values`.
proc fibreCantilever {words values} {
    set values [dict merge {fy 400.0 E 2e5 b 0.02} $values]
    wipeReliability
    reliability
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 {*}[dict values $values]
    section Fiber 1 {
        foreach y {0 0.125 -0.125 0.25 -0.25} {
            fiber $y 0 0.02 1
        }
    }
    geomTransf Linear 1
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
}

# A static analysis in load steps of `increment`, each to a displacement increment of
# `tolerance` in at most `iterations` of `algorithm`; with `gradients`, the sensitivities after
# each step.
proc loadSteps {increment tolerance iterations algorithm gradients} {
    system FullGeneral
    test NormDispIncr $tolerance $iterations
    algorithm {*}$algorithm
    integrator LoadControl $increment
    if {$gradients} {
        sensitivityAlgorithm -computeAtEachStep
    }
    analysis Static
}

# The tip's displacements along and across the member after each step of a tip load that yields
# the section, reverses it past yield, and unloads and reloads it elastically, under a held axial
# load, in steps of `increment`; with `gradients`, those by fy and by b after them.
proc reversedTip {words values gradients increment} {
    fibreCantilever $words $values
    timeSeries Constant 1
    pattern Plain 1 1 {load 2 -10 0 0}
    timeSeries Path 2 -dt 1 -values {0 1.2 -1.2 0 -0.6}
    pattern Plain 2 2 {load 2 0 2.5 0}
    parameter 1 element 1 fy
    parameter 2 element 1 b
    loadSteps $increment 1e-15 1000 {ModifiedNewton -initial} $gradients
    set steps {}
    for {set step 1} {$step <= round(4 / $increment)} {incr step} {
        equal [analyze 1] 0
        set values [nodeDisp 2 1]
        lappend values [nodeDisp 2 2]
        if {$gradients} {
            foreach parameter {1 2} {
                lappend values [sensNodeDisp 2 1 $parameter] [sensNodeDisp 2 2 $parameter]
            }
        }
        lappend steps $values
    }
    return $steps
}

# The interpolated beam takes shorter steps; its looser default tolerance would leave differences
# of the order of its convergence.
foreach {words increment} {
    "forceBeamColumn 4 1 1" 1.0
    "dispBeamColumn 4 1 1" 1.0
    "forceBeamColumnCBDI 4 1 1 -iter 50 1e-24" 0.2
} {
    scenario "gradients through a reversed yield match differences of reruns: [lindex $words 0]" {
        set steps [reversedTip $words {} 1 $increment]
        foreach {name value} {fy 400.0 b 0.02} at {2 4} {
            set h [expr {1e-4 * $value}]
            set up [reversedTip $words [list $name [expr {$value + $h}]] 0 $increment]
            set down [reversedTip $words [list $name [expr {$value - $h}]] 0 $increment]
            foreach step $steps above $up below $down {
                set differences [lmap a $above b $below {expr {($a - $b) / (2 * $h)}}]
                near [lrange $step $at [expr {$at + 1}]] $differences 1e-5
            }
        }
    }
}

scenario "the gradient along a force-based beam keeps still while it unloads and reloads" {
    set along [lmap step [reversedTip "forceBeamColumn 4 1 1" {} 1 1.0] {lindex $step 2}]
    near [lrange $along 2 3] [lrange $along 1 2] 1e-9
}

# The load factors of a tip pushed across the member in steps of 0.001, at every tenth.
proc pushedTip {words} {
    fibreCantilever $words {}
    pattern Plain 1 Linear {load 2 0 1 0}
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator DisplacementControl 2 2 0.001
    analysis Static
    set factors {}
    for {set step 1} {$step <= 60} {incr step} {
        equal [analyze 1] 0
        if {$step % 10 == 0} {
            lappend factors [getLoadFactor 1]
        }
    }
    return $factors
}

# Without axial force the interpolations agree, and so must the beams, far past yield.
scenario "an interpolated beam is pushed past yield as the force-based beam" {
    set factors [pushedTip "forceBeamColumn 5 1 1"]
    # Elastic at first, 3 E I / L^3 for the tip, and past the plastic moment 6 at the end.
    set I [expr {2 * 0.02 * (0.125**2 + 0.25**2)}]
    near [lindex $factors 0] [expr {3 * 2e5 * $I / 8 * 0.01}] 1e-9
    holds {[lindex $factors end] * 2 > 6}
    near [pushedTip "forceBeamColumnCBDI 5 1 1"] $factors 1e-9
}

# Past its plastic moment a section of fibres without hardening has no stiffness left, and the
# equilibrium of the interpolated beam's sections has no solution.
scenario "an interpolated beam pushed past a plastic hinge names itself and the hinge" {
    fibreCantilever "forceBeamColumnCBDI 5 1 1" {b 0.0}
    pattern Plain 1 Linear {load 2 0 1 0}
    system FullGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator DisplacementControl 2 2 0.01
    analysis Static
    equal [analyze 1] 0
    set messages [captureMessages {holds {[analyze 1] < 0}}]
    contains $messages \
        "WARNING - ForceBeamColumnCBDI2d::update - singular section stiffness in element 1 at section 1\n"
    contains $messages "failed to get compatible element forces & deformations for element: 1("
}

# A law that refuses every strain, as a thermal steel does outside a thermal section.
scenario "a beam whose section refuses its deformation names itself" {
    foreach {words message} {
        "forceBeamColumn 3 1 1" "ForceBeamColumn2d::update() - section failed in setTrial for element: 1\n"
        "forceBeamColumnCBDI 3 1 1" "ForceBeamColumnCBDI2d::update() - section failed in setTrial for element: 1\n"
        "dispBeamColumn 3 1 1" "DispBeamColumn2d::update() - failed setTrialSectionDeformations() for element: 1\n"
    } {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 2 0
        fix 1 1 1 1
        uniaxialMaterial Steel02Thermal 1 400 2e5 0.02
        section Fiber 1 {
            fiber 0.1 0 0.02 1
            fiber -0.1 0 0.02 1
        }
        geomTransf Linear 1
        element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
        pattern Plain 1 Linear {load 2 0 1 0}
        system FullGeneral
        analysis Static
        set messages [captureMessages {holds {[analyze 1] < 0}}]
        contains $messages $message
    }
}

# A beam of length 3 in two members of `words`, fixed at the origin and held across at its far
# end, with Steel01 fibres of yield stress `fy`, parameter 1, and a load across its middle.
proc proppedFibreModel {words ndm fy} {
    wipeReliability
    reliability
    wipe
    set ndf [expr {$ndm == 2 ? 3 : 6}]
    model basic -ndm $ndm -ndf $ndf
    set zero [lrepeat [expr {$ndm - 1}] 0]
    foreach tag {1 2 3} x {0 1.5 3} {
        node $tag $x {*}$zero
    }
    if {$ndm == 2} {
        fix 1 1 1 1
        fix 3 0 1 0
        geomTransf Linear 1
    } else {
        fix 1 1 1 1 1 1 1
        fix 2 0 0 1 1 1 0
        fix 3 0 1 1 1 1 0
        geomTransf Linear 1 0 0 1
    }
    uniaxialMaterial Steel01 1 $fy 2e5 0.02
    section Fiber 1 -GJ 1e4 {
        foreach y {0 0.125 -0.125 0.25 -0.25} {
            fiber $y 0 0.02 1
        }
    }
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
    element {*}[lindex $words 0] 2 2 3 {*}[lrange $words 1 end]
    timeSeries Path 1 -dt 1 -values {0 1.05 -1.05 0}
    pattern Plain 1 1 [list load 2 0 13 {*}[lrepeat [expr {$ndf - 2}] 0]]
    parameter 1 element 1 fy
    addToParameter 1 element 2 fy
}

# The middle of the beam pushed past yield across the member and back. Gives the moment at the
# fixed end's section after each step, and with `gradients` its sensitivity to fy after it.
proc proppedFibreBeam {words ndm fy gradients} {
    proppedFibreModel $words $ndm $fy
    loadSteps 0.25 1e-15 1000 {ModifiedNewton -initial} $gradients
    set steps {}
    for {set step 1} {$step <= 12} {incr step} {
        equal [analyze 1] 0
        set values [sectionForce 1 1 2]
        if {$gradients} {
            lappend values [sensSectionForce 1 1 2 1]
        }
        lappend steps $values
    }
    return $steps
}

foreach {words ndm} {
    "dispBeamColumn 3 1 1" 2
    "dispBeamColumn 3 1 1" 3
    "dispBeamColumnWithSensitivity 3 1 1" 2
    "dispBeamColumnWithSensitivity 3 1 1" 3
} {
    scenario "the section forces' gradients match differences of reruns: [lindex $words 0], $ndm D" {
        set steps [proppedFibreBeam $words $ndm 400.0 1]
        set h 0.04
        set up [proppedFibreBeam $words $ndm [expr {400.0 + $h}] 0]
        set down [proppedFibreBeam $words $ndm [expr {400.0 - $h}] 0]
        set gradients [lmap step $steps {lindex $step 1}]
        set differences [lmap above $up below $down {expr {($above - $below) / (2 * $h)}}]
        holds {[lindex $differences 5] != 0}
        near $gradients $differences 1e-5
    }
}

# Records the forces of element 1's `sections` at full precision, each in a file of its own.
proc recordSections {sections} {
    foreach section $sections {
        recorder Element -file at$section.out -precision 17 -ele 1 section $section force
    }
}

# Ends the model, and gives what `recordSections` wrote: for each step, the forces of every
# section in turn.
proc recordedSections {sections} {
    wipe
    set columns [lmap section $sections {readLines at$section.out}]
    set steps {}
    for {set step 0} {$step < [llength [lindex $columns 0]]} {incr step} {
        lappend steps [concat {*}[lmap column $columns {lindex $column $step}]]
    }
    return $steps
}

# The cantilever of length `length` on a section of `kind`, elastic or the five fibres, by a
# displacement-based beam of `words`, under a held axial load and a tip load across that yields
# the fibres and reverses them. Gives, after each step, the forces of its first and last sections:
# their gradients by the tip's abscissa with `gradients`, else the forces as a recorder writes them
# at full precision.
proc movedTipSections {words kind length gradients} {
    wipeReliability
    reliability
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 $length 0
    fix 1 1 1 1
    if {$kind eq "elastic"} {
        section Elastic 1 2e5 0.09 6.75e-4
    } else {
        uniaxialMaterial Steel01 1 400.0 2e5 0.02
        section Fiber 1 {
            foreach y {0 0.125 -0.125 0.25 -0.25} {
                fiber $y 0 0.02 1
            }
        }
    }
    geomTransf Linear 1
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
    timeSeries Constant 1
    pattern Plain 1 1 {load 2 -5 0 0}
    timeSeries Path 2 -dt 1 -values {0 1.2 -1.2 0.5}
    pattern Plain 2 2 [list load 2 0 [expr {$kind eq "elastic" ? 0.6 : 2.5}] 0]
    parameter 1 node 2 coord 1
    set sections {1 3}
    recordSections $sections
    loadSteps 0.25 1e-14 100 Newton $gradients
    set steps {}
    for {set step 1} {$step <= 12} {incr step} {
        equal [analyze 1] 0
        if {$gradients} {
            lappend steps [concat {*}[lmap section $sections {
                list [sensSectionForce 1 $section 1 1] [sensSectionForce 1 $section 2 1]
            }]]
        }
    }
    if {$gradients} {
        return $steps
    }
    return [recordedSections $sections]
}

# A section's deformations are the basic ones over the length, which the tip's abscissa moves too.
foreach words {"dispBeamColumn 3 1 1" "dispBeamColumnWithSensitivity 3 1 1"} {
    foreach kind {elastic fibre} {
        scenario "the section forces' gradients by the length match differences of reruns:\
                  [lindex $words 0] on an $kind section" {
            set gradients [movedTipSections $words $kind 2.0 1]
            set h 1e-4
            set up [movedTipSections $words $kind [expr {2.0 + $h}] 0]
            set down [movedTipSections $words $kind [expr {2.0 - $h}] 0]
            set differences [lmap above $up below $down {
                lmap a $above b $below {expr {($a - $b) / (2 * $h)}}
            }]
            # Within a share of the path's largest, as the load passes through 0.
            near [concat {*}$gradients] [concat {*}$differences] 1e-6
            # The moment at the fixed end grows with the lever, the axial force not at all.
            holds {abs([lindex $gradients 0 1]) > 0.1}
            near [lindex $gradients 0 0] 0 1e-9
        }
    }
}

scenario "a beam without the force gradient of a section names itself, and answers no 0" {
    proppedFibreModel "forceBeamColumn 3 1 1" 3 400.0
    fails {sensSectionForce 1 1 2 1} \
        "WARNING sensSectionForce - element 1 (ForceBeamColumn3d) gives no response to \"section 1 dsdh\"\n"
}

# Before a gradient of a parameter is computed, a section force has none, as a node has none: not
# the part that the sections give at fixed deformations. Parameters on the length and on the
# section, without a sensitivity algorithm, before one computes by command, and one defined after
# the others' were computed.
foreach word {dispBeamColumn dispBeamColumnWithSensitivity forceBeamColumn} {
    scenario "a section force has no gradient before one is computed: $word" {
        wipeReliability
        reliability
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 2 0
        fix 1 1 1 1
        section Elastic 1 2e5 0.09 6.75e-4
        geomTransf Linear 1
        element $word 1 1 2 3 1 1
        pattern Plain 1 Linear {load 2 -5 0.6 0}
        parameter 1 node 2 coord 1
        parameter 2 element 1 E
        loadSteps 1.0 1e-12 10 Newton 0
        equal [analyze 1] 0
        set none [lmap tag {1 2} {sensSectionForce 1 1 2 $tag}]
        near $none {0 0}
        near [sensNodeDisp 2 2 1] 0
        sensitivityAlgorithm -computeByCommand
        near [lmap tag {1 2} {sensSectionForce 1 1 2 $tag}] {0 0}
        computeGradients
        # The moment at the first section, at a share of the length, grows as the length does,
        # and not with the stiffness.
        set computed [lmap tag {1 2} {sensSectionForce 1 1 2 $tag}]
        near [lindex $computed 0] [expr {[sectionForce 1 1 2] / 2}] 1e-6
        near [lindex $computed 1] 0 1e-6
        parameter 3 element 1 A
        near [sensSectionForce 1 1 2 3] 0
    }
}

# The cantilever on the corotational transformation over five J2 fibres of yield stress `sy`,
# parameter 1, by a force-based beam of `words`, under a tip load that yields them in the second of
# two steps. Gives, after each step, the forces of the sections at the ends and in the middle:
# their gradients with `gradients`, else the forces as a recorder writes them at full precision.
proc ndFibreTip {words sy gradients} {
    wipeReliability
    reliability
    wipe
    set warping [string match *Warping [lindex $words 0]]
    model basic -ndm 2 -ndf [expr {$warping ? 4 : 3}]
    node 1 0 0
    node 2 2 0
    fix 1 {*}[lrepeat [expr {$warping ? 4 : 3}] 1]
    nDMaterial J2BeamFiber 1 2e5 0.3 $sy 1000 3000
    section [expr {$warping ? "NDFiberWarping" : "NDFiber"}] 1 {
        foreach y {0.25 0.125 0 -0.125 -0.25} {
            fiber $y 0 0.02 1
        }
    }
    geomTransf Corotational 1
    element [lindex $words 0] 1 1 2 5 1 1 {*}[lrange $words 1 end]
    pattern Plain 1 Linear [list load 2 -5 2.2 {*}[lrepeat [expr {$warping ? 2 : 1}] 0]]
    parameter 1 element 1 sigmaY
    set sections {1 3 5}
    recordSections $sections
    loadSteps 0.5 1e-12 100 Newton $gradients
    set steps {}
    for {set step 1} {$step <= 2} {incr step} {
        equal [analyze 1] 0
        set values {}
        foreach section $sections {
            set order [llength [eleResponse 1 section $section force]]
            for {set dof 1} {$dof <= $order} {incr dof} {
                lappend values [sensSectionForce 1 $section $dof 1]
            }
        }
        lappend steps $values
    }
    if {$gradients} {
        return $steps
    }
    return [recordedSections $sections]
}

# The section forces follow from the basic forces by statics; their gradients must follow from the
# converged state's, not from what the fibres answer once they have committed theirs. The beam of
# curved axis holds its sections to statics as tightly as its iterations do.
foreach words {forceBeamColumn forceBeamColumnWarping {forceBeamColumnCBDI -iter 100 1e-24}} {
    scenario "the section forces' gradients of [lindex $words 0] over J2 fibres match differences\
              of reruns" {
        set gradients [ndFibreTip $words 400.0 1]
        set h 0.04
        set up [ndFibreTip $words [expr {400.0 + $h}] 0]
        set down [ndFibreTip $words [expr {400.0 - $h}] 0]
        foreach gradient $gradients above $up below $down {
            set differences [lmap a $above b $below {expr {($a - $b) / (2 * $h)}}]
            near $gradient $differences 1e-5
        }
        # The second step yields.
        holds {[lindex $differences 1] != 0}
    }
}
