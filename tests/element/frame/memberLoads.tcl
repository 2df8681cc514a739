# Member loads against fixed-end forces and statics.
package require check
source $testDirectory/frames.tcl

set L 5.0

# A plane member that cannot move, beside a spring that gives the analysis something to solve.
proc fixedEnded {words args} {
    planeModel
    cantilever $words 1 {3 4} {*}$args
    fix 1 1 1 1
    node 2 9 9
    fix 2 0 1 1
    element elasticBeamColumn 2 1 2 1 1 1 1
}

# Force-based beams integrate the kinks of point loads only approximately.
set fineForce "forceBeamColumn 29 1 1 -integration CompositeSimpson"

dict for {name words} [dict merge $planeBeams $planeShearBeams] {
    scenario "the fixed-end forces of a uniform load: $name" {
        fixedEnded $words
        pattern Plain 1 Linear -fact 2 {eleLoad -ele 1 -type -beamUniform -1.5 0.2}
        solve 1 Linear
        near [eleResponse 1 localForce] {-1 7.5 6.25 -1 7.5 -6.25} 1e-6
        reactions
        near [nodeReaction 0] [list {*}[combine -1 {0.6 0.8} 7.5 {-0.8 0.6}] 6.25] 1e-6
    }
}

foreach {name words tolerance} [list elastic [dict get $planeBeams elastic] 1e-9 \
                                    displacement [dict get $planeBeams displacement] 1e-9 \
                                    force $fineForce 0.005] {
    # An update of the place beyond the ends, which the command refuses, was taken, and the load
    # left out: it is refused, and the load stays where it was.
    scenario "the fixed-end forces of a point load, which no update moves beyond the ends: $name" {
        fixedEnded $words
        pattern Plain 1 Linear {
            eleLoad -ele 1 -type -beamPoint -8 0.25 1
            parameter 1 loadPattern 1 elementLoad 1 x
        }
        solve
        near [eleResponse 1 localForce] {-0.75 6.75 5.625 -0.25 1.25 -1.875} $tolerance
        foreach x {1.5 -0.6 1e+300} {
            fails [list updateParameter 1 $x] "WARNING Beam2dPointLoad *: the place along the\
                member x must be within \[0.0, 1.0\], not $x; it stays 0.25"
        }
        near [getParamValue 1] 0.25
        solve
        near [eleResponse 1 localForce] {-1.5 13.5 11.25 -0.5 2.5 -3.75} $tolerance
        updateParameter 1 0.75
        solve
        near [eleResponse 1 localForce] {-0.75 3.75 5.625 -2.25 20.25 -16.875} $tolerance
    }
}

scenario "the fixed-end forces of a load over half the span" {
    fixedEnded $fineForce
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -2 0.4 0 0.5}
    solve
    near [eleResponse 1 localForce] \
        [values -0.75 {13*2*$L/32} {11*2*$L**2/192} -0.25 {3*2*$L/32} {-5*2*$L**2/192}] 1e-5
}

# A part that reached beyond the member's ends, or ended before it started, was taken at the
# command and at an update: a force-based cantilever under a = 0.5, b = 0.1 deflected +0.0406
# where a = 0.1, b = 0.5 gives -0.2258. Each is refused, as a point load beyond the ends is, and
# the load keeps its part.
scenario "a load over part of the span keeps its part on the member" {
    fixedEnded $fineForce
    pattern Plain 1 Linear {
        foreach {a b} {0.5 0.1  -0.2 0.5  0.2 1.5  1e+300 1e+300} {
            fails [list eleLoad -ele 1 -type -beamUniform -2 0.4 $a $b] "WARNING eleLoad - invalid\
                aOverL of $a and bOverL of $b for beamUniform (valid range 0.0 <= aOverL <= bOverL\
                <= 1.0)\n"
        }
        eleLoad -ele 1 -type -beamUniform -2 0.4 0 0.5
        parameter 1 loadPattern 1 elementLoad 1 aOverL
        parameter 2 loadPattern 1 elementLoad 1 b
    }
    foreach {tag value message} {
        1 0.6 "the start of the loaded part aOverL must be within \[0.0, bOverL\], not 0.6; it stays 0"
        1 -0.1 "the start of the loaded part aOverL must be within \[0.0, bOverL\], not -0.1"
        2 1.2 "the end of the loaded part bOverL must be within \[aOverL, 1.0\], not 1.2; it stays 0.5"
    } {
        fails [list updateParameter $tag $value] "WARNING Beam2dPartialUniformLoad *: $message"
    }
    near [list [getParamValue 1] [getParamValue 2]] {0 0.5}
    solve
    near [eleResponse 1 localForce] \
        [values -0.75 {13*2*$L/32} {11*2*$L**2/192} -0.25 {3*2*$L/32} {-5*2*$L**2/192}] 1e-5
    # The second step doubles the load.
    updateParameter 2 1
    solve
    near [eleResponse 1 localForce] [values -2 {2*$L} {2*$L**2/6} -2 {2*$L} {-2*$L**2/6}] 1e-5
}

scenario "the sections of a cantilever carry what lies beyond them" {
    planeModel
    cantilever "forceBeamColumn 1 FixedLocation 4 2 2 2 2 0 0.3 0.6 0.9" 1 {10 0}
    pattern Plain 1 Linear {
        eleLoad -ele 1 -type -beamUniform 2 1 0.2 0.5
        eleLoad -ele 1 -type -beamPoint 3 0.8 5
    }
    solve
    near [eleResponse 1 section force] {8 45 -9  7 19 -7  5 6 -3  0 0 0} 1e-6
}

scenario "a uniform load's moment stays a parabola at sections that long hinges put beyond the ends" {
    planeModel
    cantilever "forceBeamColumn 1 HingeRadau 1 1 1 0 1" 1 {10 0}
    # A length that would be refused for a new element, reached by a parameter.
    parameter 1 element 1 integration lpI
    updateParameter 1 5
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform 2 1}
    solve
    set rest [expr {10 - 5 * 8 / 3.0}]
    near [eleResponse 1 section 2 force] [values $rest {$rest**2}] 1e-6
}

foreach name {elastic displacement force} {
    scenario "a restored member carries the loads that it had: $name" {
        fixedEnded [dict get $planeBeams $name]
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -3 0.4}
        solve
        database File store
        save 1
        equal [analyze 1] 0
        foreach before {{} {wipe; database File store}} {
            eval $before
            restore 1
            near [eleResponse 1 localForce] {-1 7.5 6.25 -1 7.5 -6.25} 1e-6
        }
    }
}

dict for {name words} [dict merge $planeBeams $planeShearBeams] {
    scenario "member loads stay at the factor they had when the loads were made constant: $name" {
        planeModel
        cantilever $words 1 {5 0}
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -2}
        solve 2
        loadConst -time 0
        pattern Plain 2 Linear {load 1 0 1 0}
        solve 2
        reactions
        near [nodeReaction 0] {0 9 20} 1e-6
    }
}

scenario "the modified beam's fixed-end moments ignore its stiffness factors" {
    fixedEnded "ModElasticBeam2d $A $E $Iz 5 3 1.5 1"
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -3}
    solve
    near [eleResponse 1 basicForce] {0 6.25 -6.25}
}

dict for {name words} [dict merge $spaceBeams $spaceShearBeams] {
    if {$name eq "hinged"} continue ;# its rule is exact for linear moments only
    scenario "a space cantilever under a uniform load: $name" {
        spaceModel
        cantilever $words 1 {5 0 0}
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform 0.2 -0.3 0.4}
        solve 1 Linear
        set sheared [dict exists $spaceShearBeams $name]
        near [nodeDisp 1] [values {0.4*$L**2/(2*$E*$A)} \
                               {0.2 * ($L**4/(8*$E*$Iz) + $sheared*$L**2/(2*$G*$Avy))} \
                               {-0.3 * ($L**4/(8*$E*$Iy) + $sheared*$L**2/(2*$G*$Avz))} \
                               0 {0.3*$L**3/(6*$E*$Iy)} {0.2*$L**3/(6*$E*$Iz)}] 1e-7
        near [eleResponse 1 localForce] {-2 -1 1.5 0 -3.75 -2.5 0 0 0 0 0 0} 1e-5
    }
}

foreach name {elastic displacement} {
    scenario "a space cantilever under a point load: $name" {
        spaceModel
        cantilever [dict get $spaceBeams $name] 1 {5 0 0}
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamPoint 2 -3 0.4 4}
        solve
        set reach [expr {2**2 * (3 * $L - 2) / 6}]
        near [lrange [nodeDisp 1] 0 2] \
            [values {4*2/($E*$A)} {2*$reach/($E*$Iz)} {-3*$reach/($E*$Iy)}] 1e-7
    }
}

scenario "in space, the shear of a loaded cantilever is at its root in both planes" {
    spaceModel
    cantilever "forceBeamColumn 3 2 1" 1 {5 0 0}
    pattern Plain 1 Linear {
        eleLoad -ele 1 -type -beamUniform 0.2 -0.3 0.4
        eleLoad -ele 1 -type -beamPoint 2 -3 0.4 4
    }
    solve
    # P, Mz, Vy, My, Vz, T
    near [eleResponse 1 section 1 force] {6 6.5 -3 9.75 -4.5 0} 1e-6
    near [eleResponse 1 section 3 force] {0 0 0 0 0 0} 1e-6
}

scenario "a simply supported force-based beam bends in the first iteration, and unbends" {
    planeModel
    node 1 0 0
    node 2 $L 0
    fix 1 1 1 0
    fix 2 0 1 0
    element forceBeamColumn 1 1 2 5 1 1
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -3}
    solve 2
    near [nodeDisp 2 3] [expr {3 * $L**3 / (24 * $E * $Iz)}] 1e-7

    remove loadPattern 1
    equal [analyze 1] 0
    near [nodeDisp 2 3] 0
    near [eleResponse 1 section 3 force] {0 0} 1e-6
}

foreach {model beams load} [list planeModel $planeBeams {-2 1} spaceModel $spaceBeams {-2 3 1}] {
    foreach name {displacement force} {
        scenario "a loaded elastic member has no plastic deformation: $model $name" {
            $model
            cantilever [dict get $beams $name] 1 [lrange {5 0 0} 0 [llength $load]-1]
            pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform {*}$load}
            solve 1 Linear
            set plastic [eleResponse 1 plasticDeformation]
            near $plastic [lrepeat [llength $plastic] 0] 1e-8
        }
    }
}

foreach words [list "elasticBeamColumn $A $E $Iz 1e-3 0.5 1 -mass 2" \
                   "ModElasticBeam2d $A $E $Iz 4 4 2 1 -alpha 1e-3 -d 0.5"] {
    scenario "a heated cantilever bends freely: [lindex $words 0]" {
        planeModel
        cantilever $words 1 {5 0}
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamTemp 30 10 20 16}
        solve
        lassign [values {-1e-3 * 20 / 0.5} {-1e-3 * 4 / 0.5}] atRoot atTip
        near [nodeDisp 1] \
            [values {1e-3*19*$L} {($atRoot/3 + $atTip/6) * $L**2} {($atRoot + $atTip) * $L/2}]
        reactions
        near [nodeReaction 0] {0 0 0}
    }
}

scenario "without a depth only a uniform temperature can be applied" {
    planeModel
    cantilever "ModElasticBeam2d $A $E $Iz 4 4 2 1 -alpha 1e-3" 1 {5 0}
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamTemp 20 20 20 20}
    solve
    near [nodeDisp 1] {0.1 0 0}
    pattern Plain 2 Linear {eleLoad -ele 1 -type -beamTemp 30 10}
    holds {[prints {analyze 1} "needs the depth d"] < 0}
}

scenario "a load of another kind is refused, and the step fails" {
    foreach {words load} [list \
        [dict get $planeBeams elastic] {-beamUniform 1 0 0.2 0.6} \
        [dict get $planeBeams displacement] {-beamTemp 5 5} \
        [dict get $planeShearBeams timoshenko] {-beamPoint 1 0.5} \
        [dict get $planeBeams force] {-beamTemp 5 5} \
        [dict get $planeBeams force] {-selfWeight 0 -1} \
        [dict get $planeBeams force] {-beamThermal 5 -0.5 5 0.5} \
        "forceBeamColumnCBDI 5 1 1" {-beamUniform 1 0 0.2 0.6}] {
        planeModel
        cantilever $words 1 {5 0}
        pattern Plain 1 Linear {eleLoad -ele 1 -type {*}$load}
        defineStatics
        holds {[prints {analyze 1} "load type unknown"] < 0}
    }
    # The tag ends its line.
    planeModel
    cantilever [dict get $planeBeams displacement] 1 {5 0}
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamTemp 5 5}
    defineStatics
    holds {[prints {analyze 1} "for element with tag: 1\nDispBeamColumn2d::addLoad()\n"] < 0}
}

# The gradient of a tip displacement of a cantilever by a member load's value, with the closed
# forms of the load's deflection: wL⁴/8EI across, wL²/2EA along, and P a²(3L - a)/6EI of a point
# load at a.
set a [expr {0.4 * $L}]
foreach {name words} [list {*}[dict filter $planeBeams key elastic displacement elasticForce] \
                          sensitivity "dispBeamColumnWithSensitivity 3 1 1"] {
    foreach {load quantity dof expected} [list \
        {-beamUniform -3 0.5} wy 2 [expr {$L**4 / (8 * $E * $Iz)}] \
        {-beamUniform -3 0.5} wx 1 [expr {$L**2 / (2 * $E * $A)}] \
        {-beamPoint -4 0.4} P 2 [expr {$a**2 * (3 * $L - $a) / (6 * $E * $Iz)}]] {
        # Its rule does not integrate the kink of a point load exactly; see below.
        if {$name eq "elasticForce" && $quantity eq "P"} {
            continue
        }
        scenario "a member load's $quantity moves the tip as the closed form says: $name" {
            planeModel
            cantilever $words 1 [list $L 0]
            wipeReliability
            reliability
            pattern Plain 1 Linear [list eleLoad -ele 1 -type {*}$load]
            parameter 1 loadPattern 1 elementLoad 1 $quantity
            defineStatics
            sensitivityAlgorithm -computeAtEachStep
            equal [analyze 1] 0
            near [sensNodeDisp 1 $dof 1] $expected 1e-9
        }
    }
}

# Its rule integrates a point load's kink approximately: the response is linear in P, and moves
# with the place as differences say.
scenario "a point load's value and place move the tip of an elastic force-based beam" {
    set words [dict get $planeBeams elasticForce]
    set h 1e-6
    set moved {}
    foreach x [list [expr {0.4 + $h}] [expr {0.4 - $h}] 0.4] {
        planeModel
        cantilever $words 1 [list $L 0]
        wipeReliability
        reliability
        pattern Plain 1 Linear [list eleLoad -ele 1 -type -beamPoint -4 $x]
        parameter 1 loadPattern 1 elementLoad 1 P
        parameter 2 loadPattern 1 elementLoad 1 x
        defineStatics
        sensitivityAlgorithm -computeAtEachStep
        equal [analyze 1] 0
        lappend moved [nodeDisp 1 2]
    }
    near [sensNodeDisp 1 2 1] [expr {[lindex $moved 2] / -4.0}] 1e-9
    near [sensNodeDisp 1 2 2] [expr {([lindex $moved 0] - [lindex $moved 1]) / (2 * $h)}] 1e-6
}

# A portal of two columns 4 high and a beam 6 long under a uniform load and a sway force.
proc loadedPortal {words y} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 6 0
    node 3 0 $y
    node 4 6 4
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    section Elastic 1 2e8 0.01 1e-4
    foreach {tag i j} {1 1 3 2 2 4 3 3 4} {
        element {*}[lindex $words 0] $tag $i $j {*}[lrange $words 1 end]
    }
    pattern Plain 1 Linear {
        load 3 10 0 0
        eleLoad -ele 3 -type -beamUniform -20
    }
    defineStatics
}

scenario "a node's coordinate moves the member loads of the beams on it, as differences say" {
    set h 1e-4
    foreach words {{dispBeamColumn 3 1 1} {forceBeamColumn 5 1 1}} {
        set moved {}
        foreach y [list [expr {4 + $h}] [expr {4 - $h}]] {
            loadedPortal $words $y
            analyze 1
            lappend moved [nodeDisp 3 1]
        }
        loadedPortal $words 4
        wipeReliability
        reliability
        parameter 1 node 3 coord 2
        sensitivityAlgorithm -computeAtEachStep
        analyze 1
        near [sensNodeDisp 3 1 1] [expr {([lindex $moved 0] - [lindex $moved 1]) / (2 * $h)}] 1e-6
    }
}

# A beam of yielding fibres under a member load, pushed sideways: after `reset` it holds no load
# and goes on exactly as built, where it kept the load and the state it had found under it.
proc pushedFibreColumn {words} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 3
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 300 2e5 0.02
    section Fiber 1 {patch rect 1 8 2 -0.1 -0.15 0.1 0.15}
    geomTransf Linear 1
    beam $words 1 1 2
    pattern Plain 1 Constant {eleLoad -ele 1 -type -beamUniform -0.1}
    pattern Plain 2 Linear {load 2 0.05 0 0}
    defineStatics "LoadControl 0.5"
}

foreach words {{forceBeamColumn 4 1 1} {forceBeamColumnCBDI 4 1 1} {dispBeamColumn 4 1 1}
               {dispBeamColumnWithSensitivity 4 1 1} {elasticForceBeamColumn 4 1 1}
               {elasticBeamColumn 0.06 2e5 4.5e-4 1}} {
    scenario "reset leaves no member load, and the next step is that of a fresh model: $words" {
        pushedFibreColumn $words
        analyze 1
        set fresh [list [nodeDisp 2] [eleForce 1]]
        pushedFibreColumn $words
        analyze 2
        reset
        near [eleForce 1] {0 0 0 0 0 0} 0
        analyze 1
        equal [list [nodeDisp 2] [eleForce 1]] $fresh
    }
}

scenario "reset leaves no member load on a space beam" {
    foreach words {{forceBeamColumn 3 1 1} {dispBeamColumn 3 1 1} {elasticForceBeamColumn 3 1 1}
                   {elasticBeamColumn 1 1}} {
        spaceModel
        cantilever $words 1 {3 0 0}
        pattern Plain 1 Constant {eleLoad -ele 1 -type -beamUniform -0.1 0.2 0.3}
        solve
        reset
        near [eleForce 1] [lrepeat 12 0] 0
    }
}

# A loaded fibre cantilever with a mass at its tip, one dynamic step at a time: a query of the
# reactions, which applies the loads at the committed time, changes nothing that the steps compute,
# before the first step and after `reset` alike.
proc swayingFibreColumn {ndm words} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 3
        fix 1 1 1 1
        mass 2 50 50 0
        geomTransf Linear 1
        set load {-beamUniform -50}
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 0 3 0
        fix 1 1 1 1 1 1 1
        mass 2 50 50 50 0 0 0
        geomTransf Linear 1 0 0 1
        set load {-beamUniform -50 20}
    }
    uniaxialMaterial Steel01 1 3e5 2e8 0.02
    section Fiber 1 -GJ 1e6 {patch rect 1 8 2 -0.1 -0.15 0.1 0.15}
    beam $words 1 1 2
    pattern Plain 1 Constant [list eleLoad -ele 1 -type {*}$load]
    defineTransient 0.6 0.3025
}

foreach {ndm words} {2 {forceBeamColumn 4 1 1} 2 {forceBeamColumnCBDI 4 1 1}
                     3 {forceBeamColumn 4 1 1}} {
    scenario "a query of the reactions changes no step of a loaded beam: $ndm $words" {
        foreach reset {0 1} {
            set answers {}
            foreach query {{} reactions} {
                swayingFibreColumn $ndm $words
                if {$reset} {
                    analyze 2 0.01
                    reset
                }
                eval $query
                set history {}
                for {set step 0} {$step < 3} {incr step} {
                    equal [analyze 1 0.01] 0
                    lappend history [nodeDisp 2] [eleForce 1]
                }
                lappend answers $history
            }
            equal {*}$answers
        }
    }
}
