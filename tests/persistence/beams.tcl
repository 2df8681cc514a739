package require check
package require restores

# A ground motion along x, well past the yield of the beams below.
proc shakeGroundAlongX {} {
    set record {}
    for {set i 0} {$i <= 150} {incr i} {
        lappend record [expr {3 * sin(0.21 * $i) * cos(0.05 * $i)}]
    }
    timeSeries Path 1 -dt 0.02 -values $record
    pattern UniformExcitation 1 1 -accel 1
}

# Fibre beams of both formulations, shaken along x well past yield: in the plane, or in space.
proc beams {ndm} {
    set ndf [expr {$ndm == 2 ? 3 : 6}]
    model basic -ndm $ndm -ndf $ndf
    uniaxialMaterial Steel01 1 40 20000 0.05
    if {$ndm == 2} {
        section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
        geomTransf Linear 1
        geomTransf PDelta 2
        set top {0.2 2}
    } else {
        section Fiber 1 {patch rect 1 3 3 -0.2 -0.2 0.2 0.2}
        geomTransf Linear 1 1 1 0
        geomTransf PDelta 2 1 1 0
        set top {0.2 0.1 2}
    }
    foreach {tag words} {
        1 {forceBeamColumn 4 1 1}
        11 {dispBeamColumn 3 1 2}
        21 {dispBeamColumn 3 1 1}
    } {
        node $tag {*}[lrepeat $ndm 0]
        node [expr {$tag + 1}] {*}$top -mass {*}[lrepeat $ndm 0.15] {*}[lrepeat [expr {$ndf - $ndm}] 0.01]
        fix $tag {*}[lrepeat $ndf 1]
        element [lindex $words 0] $tag $tag [expr {$tag + 1}] {*}[lrange $words 1 end]
    }
    shakeGroundAlongX
    rayleigh 0.2 0.001 0 0.002
}

proc shakeBeams {} {
    eval [plainSteps BandGeneral 50 {Newmark 0.5 0.25}]
    equal [analyze 50 0.01] 0
    lmap tag [getEleTags] {eleForce $tag}
}

# Runs the model that `build` makes, saves it, and checks that it goes on from the saved state
# exactly as it went on before: restored in place, and restored into a model made anew.
proc goesOnAsSaved {build} {
    uplevel #0 $build
    shakeBeams
    database File store
    silent {save 1}
    set expected [shakeBeams]
    silent {restore 1}
    equal [shakeBeams] $expected

    wipe
    uplevel #0 $build
    database File store
    silent {restore 1}
    equal [shakeBeams] $expected
}

foreach ndm {2 3} {
    scenario "beams restored in mid-history go on bit for bit, in $ndm dimensions" {
        goesOnAsSaved [list beams $ndm]
    }
}

# One or two force-based beams up a column of nodes 1 to 3, in the plane, under a damping of
# `rayleigh`. A Newton iteration that ends on a negligible step leaves the element where it was;
# the state saved then must be the one that the nodes give on restore.
proc column {transformation elements rayleigh} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Steel01 1 40 20000 0.05
    section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
    geomTransf $transformation 1
    node 1 0 0
    node 2 0.2 2 -mass 0.15 0.15 0.01
    node 3 0.4 4 -mass 0.15 0.15 0.01
    fix 1 1 1 1
    foreach {tag words} $elements {
        element [lindex $words 0] $tag $tag [expr {$tag + 1}] {*}[lrange $words 1 end]
    }
    shakeGroundAlongX
    if {$rayleigh ne {}} {
        rayleigh {*}$rayleigh
    }
}

foreach {name transformation elements rayleigh} {
    "an undamped force-based beam" Linear {1 {forceBeamColumn 4 1 1}} {}
    "a corotational force-based beam" Corotational {1 {forceBeamColumn 4 1 1}} {}
    "a force-based beam damped by its initial and committed stiffness"
        Linear {1 {forceBeamColumn 4 1 1}} {0 0 0.002 0.002}
    "a displacement-based beam under a force-based one"
        Linear {1 {dispBeamColumn 3 1 1} 2 {forceBeamColumn 4 1 1}} {0.2 0.001 0.002 0}
} {
    scenario "$name restored in mid-history goes on bit for bit" {
        goesOnAsSaved [list column $transformation $elements $rayleigh]
    }
}

scenario "a corotational force-based beam in space restored in mid-history goes on bit for bit" {
    goesOnAsSaved {
        model basic -ndm 3 -ndf 6
        uniaxialMaterial Steel01 1 40 20000 0.05
        section Fiber 1 {patch rect 1 3 3 -0.2 -0.2 0.2 0.2}
        geomTransf Corotational 1 1 1 0
        node 1 0 0 0
        node 2 0.2 0.1 2 -mass 0.15 0.15 0.15 0.01 0.01 0.01
        fix 1 1 1 1 1 1 1
        element forceBeamColumn 1 1 2 4 1 1
        shakeGroundAlongX
    }
}

# A column of one curvature-based beam on fibres of the steel, with an elastic shear beside them
# for the shear-interpolated one. Its sections stand where the last corrector of a determination
# left them, short of the correction that the element's deformations take; a Steel02 fibre set
# even a round-off away from its committed strain reverses.
proc curvatureBasedColumn {type steel} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial {*}$steel
    uniaxialMaterial Elastic 2 5000
    section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
    section Aggregator 2 2 Vy -section 1
    geomTransf Linear 1
    node 1 0 0
    node 2 0.2 2 -mass 0.15 0.15 0.01
    fix 1 1 1 1
    element $type 1 1 2 4 [expr {$type eq "forceBeamColumnCSBDI" ? 2 : 1}] 1
    shakeGroundAlongX
}

foreach type {forceBeamColumnCBDI forceBeamColumnCSBDI} {
    foreach steel {{Steel01 1 40 20000 0.05} {Steel02 1 40 20000 0.05 18 0.925 0.15}} {
        scenario "a $type of [lindex $steel 0] restored three ways goes on exactly" {
            goesOnAfterRestores [list curvatureBasedColumn $type $steel] \
                [plainSteps BandGeneral 50 {Newmark 0.5 0.25}] 21
        }
    }
}

# A cantilever of two curvature-based beams on an elastic section, which keeps no state of its own:
# the sections stand at the corrector of the last pass, short of the element's deformations, and
# the next determination starts from the forces that they resisted there, which only the
# element's record keeps.
proc elasticCurvatureBasedCantilever {type section rayleigh} {
    model basic -ndm 2 -ndf 3
    section Elastic 1 {*}$section
    geomTransf Linear 1
    node 1 0 0
    node 2 0 1
    node 3 0 2 -mass 0.05 0.05 0
    fix 1 1 1 1
    element $type 1 1 2 1 Lobatto 1 3 -mass 2
    element $type 2 2 3 1 Lobatto 1 3 -mass 2
    timeSeries Trig 1 0 100 0.5 -factor 0.3
    pattern Plain 1 1 {load 3 1 -0.5 0}
    rayleigh {*}$rayleigh
}

foreach {type section} {
    forceBeamColumnCBDI {100 1 0.1}
    forceBeamColumnCSBDI {100 1 0.1 40 0.8}
} {
    foreach rayleigh {{0.1 0 0 0} {0 0.01 0 0} {0 0 0.01 0} {0 0 0 0.01}} {
        foreach saved {11 17} {
            scenario "a $type of an elastic section under rayleigh $rayleigh saved after $saved\
                steps goes on exactly" {
                goesOnAfterRestores [list elasticCurvatureBasedCantilever $type $section $rayleigh] \
                    [plainSteps FullGeneral 50 {Newmark 0.5 0.25}] $saved 20
            }
        }
    }
}

# A cantilever of one beam of `type` on fibres that a new trial at their committed strain moves: a
# peak-oriented law takes it as a reversal, the J2 fibre moves its last digits. The fibres hold
# the state they were received with through the trial at their committed deformations that the
# restored beam gives them once: the displacement-based beam when it takes up its nodes, the
# force-based one when it goes back to its received state, without a revert that ends the hold.
# Beside those, a section of each kind, the laws in it past their yield: fibres in patches, layers
# and a circle, laws aggregated to fibres or to a uniaxial section, and an elastic section, which
# keeps no state of its own, in the curvature-based beam too.
proc fibreCantilever {type fibres} {
    model basic -ndm 2 -ndf 3
    eval $fibres
    geomTransf Linear 1
    node 1 0 0
    node 2 0 2
    fix 1 1 1 1
    element $type 1 1 2 3 1 1
    timeSeries Trig 1 0 100 0.5 -factor 0.2
    pattern Plain 1 1 {load 2 1 0 0}
}

foreach {name fibres} {
    Clough {
        uniaxialMaterial Clough 1 1000 10 -10 0.05 0.2 -0.1 0.2 -0.2 50 50 50 50 1 1 1 1
        section Fiber 1 {patch rect 1 4 1 -0.2 -0.5 0.2 0.5}
    }
    J2BeamFiber {
        nDMaterial J2BeamFiber 1 1000 0.3 10 15 1
        section NDFiber 1 {patch rect 1 4 1 -0.2 -0.5 0.2 0.5}
    }
    "Steel02 and Concrete02 in patches and layers" {
        uniaxialMaterial Steel02 1 10 1000 0.05 18 0.925 0.15
        uniaxialMaterial Concrete02 2 -10 -0.002 -2 -0.01 0.1 1 500
        section Fiber 1 {
            patch rect 2 4 1 -0.2 -0.5 0.2 0.5
            layer straight 1 3 0.05 -0.15 -0.4 -0.15 0.4
            layer straight 1 3 0.05 0.15 -0.4 0.15 0.4
        }
    }
    "Steel01 in a circle" {
        uniaxialMaterial Steel01 1 10 1000 0.05
        section Fiber 1 {patch circ 1 8 3 0 0 0 0.32 0 360}
    }
    "Steel01 fibres and an elastic shear" {
        uniaxialMaterial Steel01 2 10 1000 0.05
        uniaxialMaterial Elastic 3 500
        section Fiber 2 {patch rect 2 4 1 -0.2 -0.5 0.2 0.5}
        section Aggregator 1 3 Vy -section 2
    }
    "a Hysteretic moment and an elastic axial law" {
        uniaxialMaterial Hysteretic 2 0.3 0.01 0.4 0.05 -0.3 -0.01 -0.4 -0.05 0.8 0.2 0.01 0.01 0.3
        uniaxialMaterial Elastic 3 400
        section Aggregator 1 2 Mz 3 P
    }
    "a Steel01 moment beside a uniaxial section" {
        uniaxialMaterial Steel01 2 0.3 30 0.05
        uniaxialMaterial Elastic 3 400
        section Uniaxial 4 3 P
        section Aggregator 1 2 Mz -section 4
    }
    "an elastic section" {
        section Elastic 1 1000 0.4 0.005
    }
} {
    foreach type {dispBeamColumn forceBeamColumn forceBeamColumnCBDI} {
        foreach saved {11 31} {
            scenario "a $type of $name fibres saved after $saved cycled steps goes on exactly" {
                goesOnAfterRestores [list fibreCantilever $type $fibres] \
                    [plainSteps FullGeneral 50 {LoadControl 0.01}] $saved 30 {}
            }
        }
    }
}

# A shaken cantilever of two force-based beams on fibres of a series of Steel01 and an elastic
# law, whose split of a strain between them another iteration moves in its last digits.
proc seriesCantilever {} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Steel01 2 40 20000 0.05
    uniaxialMaterial Elastic 3 5000
    uniaxialMaterial Series 1 2 3
    swungCantilever forceBeamColumn
}

foreach saved {18 25} {
    scenario "a forceBeamColumn of series fibres saved after $saved shaken steps goes on exactly" {
        goesOnAfterRestores seriesCantilever \
            [plainSteps FullGeneral 300 {Newmark 0.5 0.25}] $saved
    }
}

# Laws that would answer a trial at their committed strain otherwise than with the state that they
# committed, in the last digits or by a branch: the fibres of a force-based cantilever under
# damping of the committed tangent, restored over the living model just after the save, and in
# the other ways after the run went on.
proc dampedCantilever {laws amplitude} {
    model basic -ndm 2 -ndf 3
    # The fibres' law is 1, after the laws that it combines.
    foreach words $laws {
        uniaxialMaterial {*}$words
    }
    swungCantilever forceBeamColumn $amplitude
    rayleigh 0 0 0 0.01
}

foreach {name law amplitude saves} {
    Concrete06 {{Concrete06 1 -30 -0.002 2 1 0.32 2 0.00008 4 1.2}} 0.3 {8}
    Hardening2 {{Hardening2 1 200 0.5 5 5}} 0.6 {11 17}
    PySimple1 {{PySimple1 1 1 2 0.002 0.3}} 0.3 {15}
    PySimple2 {{PySimple2 1 1 2 0.002 0.3}} 0.3 {15}
    BoucWen {{BoucWen 1 0.05 100 1 0.5 0.5 1 0 0 0 1e-12 50}} 10 {11}
    BWBN {{BWBN 1 0.05 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-12 50}} 0.3 {11 15}
    UniaxialJ2Plasticity {{UniaxialJ2Plasticity 1 1000 10 50 15}} 3 {15}
    ConcreteZ01 {{ConcreteZ01 1 -30 -0.002}} 10 {11}
    ConcreteL01 {{ConcreteL01 1 -30 -0.002}} 0.3 {11}
    ElasticPPGap {{Elastic 2 20} {ElasticPPGap 3 200 0.5 0.0005} {Parallel 1 2 3}} 0.6 {15 20}
} {
    foreach saved $saves {
        scenario "a forceBeamColumn of $name fibres saved after $saved steps goes on exactly" {
            set build [list dampedCantilever $law $amplitude]
            set analysis [plainSteps FullGeneral 50 {Newmark 0.5 0.25}]
            eval $build
            eval $analysis
            equal [analyze $saved 0.01] 0
            database File store
            save 1
            set wentOn [restores::stepsOn 8 0.01]
            wipe
            eval $build
            eval $analysis
            equal [analyze $saved 0.01] 0
            database File store
            save 1
            restore 1
            equal [restores::stepsOn 8 0.01] $wentOn
            wipe
            goesOnAfterRestores $build $analysis $saved 8
        }
    }
}

# A beam between two rotational springs whose inner rotations a local iteration condenses out,
# shaken under a damping of each stiffness: the restored element keeps the inner rotations it was
# received with until its nodes move, where another iteration would move them by round-off.
proc springEndedBeam {law rayleigh} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial {*}$law
    geomTransf Linear 1
    node 1 0 0
    node 2 4 3 -mass 1 1 0.01
    fix 1 1 1 1
    element componentElement2d 1 1 2 10 1000 5 1 1 1
    rayleigh {*}$rayleigh
    timeSeries Constant 2
    pattern Plain 2 2 {load 2 0 -0.1 0}
    timeSeries Trig 1 0 100 1.0
    pattern Plain 1 1 {load 2 1 0 0}
}

foreach law {{Elastic 1 500} {Steel01 1 0.4 500 0.05}} {
    foreach rayleigh {{0 0.002 0 0} {0 0 0.002 0} {0 0 0 0.002}} {
        scenario "a componentElement2d of [lindex $law 0] springs under rayleigh $rayleigh\
            restored three ways goes on exactly" {
            goesOnAfterRestores [list springEndedBeam $law $rayleigh] \
                [plainSteps FullGeneral 50 {Newmark 0.5 0.25}] 15 20 0.02
        }
    }
}

# A cantilever of one curvature-based beam on two fibres of a law that keeps no history beside two
# elastic ones, its tip turned by a displacement there and back. Such a law is received at no
# strain; the sections stand short of the element's deformations, where the element's record
# keeps them, and the first pass after the restore takes their tangents there.
proc historylessCurvatureBasedCantilever {type laws} {
    model basic -ndm 2 -ndf 3
    foreach words $laws {
        uniaxialMaterial {*}$words
    }
    uniaxialMaterial Elastic 99 20000
    uniaxialMaterial Elastic 98 5000
    section Fiber 1 {
        fiber 0.1 0 0.005 1
        fiber -0.1 0 0.005 1
        fiber 0.1 0 0.002 99
        fiber -0.1 0 0.002 99
    }
    section Aggregator 2 98 Vy -section 1
    geomTransf Linear 1
    node 1 0 0
    node 2 1 0
    fix 1 1 1 1
    element $type 1 1 2 3 [expr {$type eq "forceBeamColumnCSBDI" ? 2 : 1}] 1
    timeSeries Path 1 -time {0 40 120} -values {0 0.033 -0.033}
    pattern Plain 1 1 {sp 2 2 1.0}
}

foreach type {forceBeamColumnCBDI forceBeamColumnCSBDI} {
    foreach laws {
        {{ENT 1 200000}}
        {{Cable 1 5000 200000 0 1}}
        {{HookGap 1 200000 0.002}}
        {{HookGap 1 200000 -0.001 0.002}}
        {{ElasticBilin 1 200000 20000 0.004}}
        {{ElasticMultiLinear 1 -strain -0.02 0 0.004 0.02 -stress -4000 0 800 1000}}
        {{Steel01 2 400 200000 0.01} {PathIndependent 1 2}}
    } {
        # Cable finds its stress by bisection, to 1e-8 of it: a beam that brings its sections into
        # balance sees those steps, and the increments of the tip settle at about 1e-11.
        set tolerance [expr {[lindex $laws end 0] eq "Cable" ? 1e-10 : 1e-12}]
        scenario "a $type of [lindex $laws end 0] fibres restored three ways goes on exactly" {
            goesOnAfterRestores [list historylessCurvatureBasedCantilever $type $laws] \
                [string map [list "constraints Plain" "constraints Transformation" \
                                 "NormDispIncr 1e-12" "NormDispIncr $tolerance"] \
                    [plainSteps FullGeneral 50 {LoadControl 1}]] \
                41 20 {}
        }
    }
}

# A force-based column 3 high under a member load that a constant pattern holds, pushed sideways
# by a load that grows: its state was determined under the very member loads that the step after
# the restore applies, so that it corrects no fixed-end forces, as the column that went on.
proc loadedColumn {ndm section load} {
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 3
        fix 1 1 1 1
        geomTransf Linear 1
        set push {0.1 0 0}
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 0 0 3
        fix 1 1 1 1 1 1 1
        geomTransf Linear 1 1 0 0
        set push {0.1 0.05 0 0 0 0}
    }
    uniaxialMaterial Steel01 1 400 200000 0.02
    section {*}$section
    element forceBeamColumn 1 1 2 1 Lobatto 1 5
    timeSeries Constant 1
    timeSeries Linear 2
    pattern Plain 1 1 [list eleLoad -ele 1 -type {*}$load]
    pattern Plain 2 2 [list load 2 {*}$push]
}

set elastic {Elastic 1 200000 0.04 0.00012}
set fibres {Fiber 1 {patch rect 1 4 4 -0.1 -0.1 0.1 0.1}}
set elastic3d {Elastic 1 200000 0.04 0.00012 0.00012 80000 0.0002}
foreach {ndm section load} [list \
    2 $elastic {-beamUniform -5} \
    2 $elastic {-beamUniform -5 -1} \
    2 $elastic {-beamPoint -5 0.4} \
    2 $elastic {-beamPoint -5 0.4 -1} \
    2 $fibres {-beamUniform 0 -2} \
    3 $elastic3d {-beamUniform -5 2 -1} \
] {
    scenario "a force-based column of [lindex $section 0] section in $ndm dimensions under\
              eleLoad $load restored three ways goes on bit for bit" {
        goesOnAfterRestores [list loadedColumn $ndm $section $load] \
            [plainSteps BandGeneral 20 {LoadControl 1}] 2 3 {}
    }
}

# A cantilever of one elastic beam of `type` under a tip load that grows with time, or, under
# `shaken`, with a tip mass and its support moved to and fro by a multiple-support pattern.
proc elasticCantilever {type ndm {shaken 0}} {
    model basic -ndm $ndm -ndf [expr {3 * ($ndm - 1)}]
    if {$ndm == 2} {
        node 1 0 0
        node 2 3 0 -mass 1 1 0
        fix 1 [expr {!$shaken}] 1 1
        geomTransf Linear 1
        section Elastic 1 2e8 0.06 4.5e-4
        set load {0 -10 0}
    } else {
        node 1 0 0 0
        node 2 3 0 0
        fix 1 1 1 1 1 1 1
        geomTransf Linear 1 0 0 1
        section Elastic 1 2e8 0.06 4.5e-4 4.5e-4 8e7 9e-4
        set load {0 -10 4 0 0 0}
    }
    element $type 1 1 2 3 1 1
    if {$shaken} {
        timeSeries Trig 1 0 10 0.5 -factor 0.01
        pattern MultipleSupport 1 {
            groundMotion 1 Plain -disp 1
            imposedMotion 1 2 1
        }
    } else {
        timeSeries Linear 1
        pattern Plain 1 1 [list load 2 {*}$load]
    }
}

# A beam never committed holds no committed stiffness: saved before its first step, it is
# received as new, and asks its sections for one.
foreach {type ndm} {forceBeamColumn 2 forceBeamColumn 3 forceBeamColumnCBDI 2} {
    scenario "a $type in $ndm dimensions saved before its first step goes on exactly" {
        goesOnAfterRestores [list elasticCantilever $type $ndm] \
            [plainSteps BandGeneral 10 {LoadControl 0.5}] 0 4 {}
    }
}
foreach handler {Lagrange {Penalty 1e12 1e12}} {
    scenario "a forceBeamColumn shaken through its support under $handler saved before its first\
              step goes on exactly" {
        goesOnAfterRestores {elasticCantilever forceBeamColumn 2 1} \
            [string map [list "constraints Plain" "constraints $handler"] \
                 [plainSteps FullGeneral 10 {Newmark 0.5 0.25}]] 0 5
    }
}
