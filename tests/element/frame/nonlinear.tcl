# Second-order effects, large rotations and plasticity, against closed forms and published values.
package require check
source $testDirectory/frames.tcl

set pi [expr {acos(-1)}]

foreach transformation {PDelta Corotational} {
    dict for {name words} $planeBeams {
        if {$name eq "hinged"} continue
        scenario "axial load amplifies the sway of a column: $name, $transformation" {
            planeModel $transformation
            cantilever $words 16 {0 100}
            set P [expr {0.5 * $pi**2 * $E * $Iz / 200**2}]
            pattern Plain 1 Linear {load 16 1e-5 -$P 0}
            solve 2
            set kL [expr {sqrt($P / ($E * $Iz)) * 100}]
            near [nodeDisp 16 1] [expr {1e-5 * 100 / $P * (tan($kL) / $kL - 1)}] 2e-3
        }
    }
}

scenario "compression softens a Timoshenko column in both planes, and tension stiffens it" {
    foreach P {0.08 -0.08} {
        spaceModel PDelta
        cantilever [dict get $spaceShearBeams timoshenko] 4 {100 0 0}
        pattern Plain 1 Linear {load 4 [expr {-$P}] 1e-3 1e-3 0 0 0}
        solve
        foreach dof {2 3} I [list $Iz $Iy] {
            set kL [expr {sqrt(abs($P) / ($E * $I)) * 100}]
            set ratio [expr {($P > 0 ? tan($kL) : tanh($kL)) / $kL}]
            near [nodeDisp 4 $dof] [expr {1e-3 * 100 / $P * ($ratio - 1)}] 1e-3
        }
    }
}

foreach name {elastic displacement force} {
    scenario "an end moment rolls a cantilever into a full circle: $name" {
        planeModel Corotational
        cantilever [dict get $planeBeams $name] 10 {20 0}
        pattern Plain 1 Linear {load 10 0 0 [expr {2 * $pi * $E * $Iz / 20}]}
        solve 20
        near [nodeDisp 10] [list -20 0 [expr {2 * $pi}]] 1e-6
        # The chords form a regular decagon.
        near [lrange [nodeDisp 5] 0 1] [values -10 {2 / sin($pi / 10)}] 1e-6
    }
}

# Bathe and Bolourchi (1979). The tip positions are those of Crisfield (1990), with eight elements.
foreach words {{elasticBeamColumn 1 1} {dispBeamColumn 2 1 1} {forceBeamColumn 3 1 1}} {
    scenario "the 45-degree bend: [lindex $words 0]" {
        model basic -ndm 3 -ndf 6
        geomTransf Corotational 1 0 0 1
        section Elastic 1 1e7 1 [expr {1 / 12.0}] [expr {1 / 12.0}] 5e6 [expr {1 / 6.0}]
        for {set i 0} {$i <= 8} {incr i} {
            node $i {*}[values {100 * sin($i * $pi / 32)} {100 * (1 - cos($i * $pi / 32))} 0]
            if {$i > 0} {
                beam $words $i [expr {$i - 1}] $i
            }
        }
        fix 0 1 1 1 1 1 1
        pattern Plain 1 Linear {load 8 0 0 600 0 0 0}
        defineStatics {LoadControl 0.05}
        test NormDispIncr 1e-7 50
        foreach tip {{58.53 22.16 40.53} {46.84 15.61 53.71}} {
            equal [analyze 10] 0
            near [combine 1 [nodeCoord 8] 1 [lrange [nodeDisp 8] 0 2]] $tip 0.007
        }
    }
}

# Section 5 has the plastic moment 10, and section 6 the same from a rectangle of fibers.
proc plasticSections {} {
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Steel01 2 10 1000 1e-7
    section Aggregator 5 1 P 2 Mz
    uniaxialMaterial Steel01 3 1000 1e6 1e-5
    section Fiber 6 {patch rect 3 20 1 -0.1 -0.5 0.1 0.5}
}

foreach {words tolerance} {
    {forceBeamColumn 5 5 1} 1e-4
    {forceBeamColumn 1 HingeRadau 5 0.1 5 0.1 1} 1e-4
    {forceBeamColumn 1 RegularizedHinge Lobatto 5 5 0.1 0.05 5 0.1 0.05 1} 1e-4
    {beamWithHinges 5 0.1 5 0.1 2000 3 0.5 1} 1e-4
    {forceBeamColumn 5 6 1} 5e-3
} {
    scenario "a portal collapses at the load of the combined mechanism: $words" {
        planeModel
        plasticSections
        foreach {tag x y} {1 0 0  2 0 4  3 4 4  4 8 4  5 8 0} {
            node $tag $x $y
        }
        fix 1 1 1 1
        fix 5 1 1 1
        foreach tag {1 2 3 4} {
            beam $words $tag $tag [expr {$tag + 1}]
        }
        pattern Plain 1 Linear {
            load 2 1 0 0
            load 3 0 -1 0
        }
        defineStatics {DisplacementControl 2 1 0.002}
        test NormDispIncr 1e-7 100
        equal [analyze 250] 0
        # H h + V l / 2 = 6 Mp
        near [getLoadFactor 1] [expr {6 * 10 / (4.0 + 4.0)}] $tolerance
    }
}

scenario "a hinge turns by its length times its plastic curvature" {
    planeModel
    uniaxialMaterial Steel01 2 10 1000 0.1
    uniaxialMaterial Elastic 1 6000
    section Aggregator 5 1 P 2 Mz
    cantilever "forceBeamColumn 1 HingeRadau 5 0.3 1 0.3 1" 1 {4 0}
    pattern Plain 1 Linear {load 1 0 3 0}
    solve 4
    set turn [expr {0.3 * 2 * (1 / 100.0 - 1 / 1000.0)}]
    near [eleResponse 1 plasticRotation] [list 0 -$turn 0] 1e-6
    near [nodeDisp 1 2] [expr {3 * 4**3 / 3000.0 + 4 * $turn}] 1e-7
}

scenario "a hinge without stiffness says so once in an analysis of many steps" {
    planeModel
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial ElasticPP 2 1000 0.01
    section Aggregator 5 1 P 2 Mz
    # A propped cantilever 8 long, loaded at midspan: the fixed end yields at 20 Mp / 3 L and the
    # beam collapses at 6 Mp / L.
    cantilever "forceBeamColumn 1 HingeRadau 5 0.3 1 0.3 1" 2 {8 0}
    fix 2 0 1 0
    pattern Plain 1 Linear {load 1 0 -1 0}
    defineStatics {LoadControl 0.05}
    set messages [captureMessages {equal [analyze 144] 0}]
    equal [regexp -all {singular section stiffness} $messages] 1
}

scenario "one large step gives what many small ones do, and an impossible one is reported" {
    foreach steps {1 100} {
        planeModel
        uniaxialMaterial Steel02 3 1000 1e6 0.01 18 0.925 0.15
        section Fiber 6 {patch rect 3 10 1 -0.1 -0.5 0.1 0.5}
        cantilever "forceBeamColumn 5 6 1 -iter 3 1e-12" 1 {4 0}
        pattern Plain 1 Linear {load 1 0 3 0}
        solve $steps
        set moved($steps) [nodeDisp 1]
    }
    # Far beyond the elastic deflection, 0.096.
    holds {[lindex $moved(1) 1] > 0.2}
    near $moved(1) $moved(100) 1e-4

    planeModel
    prints {cantilever "forceBeamColumn 5 1 1 -iter 3 0" 1 {4 0}} \
        "failed to get compatible element forces & deformations for element: 1(dW: << "
}

scenario "a force beam whose sections are far from its end forces is not taken as converged" {
    foreach steps {1 100} {
        planeModel
        uniaxialMaterial Steel02 3 1000 1e6 0.01 18 0.925 0.15
        section Fiber 6 {patch rect 3 10 1 -0.1 -0.5 0.1 0.5}
        cantilever "forceBeamColumn 5 6 1 -iter 3 1e-12" 1 {4 0}
        pattern Plain 1 Linear {sp 1 2 0.5}
        defineStatics "LoadControl [expr {1.0 / $steps}]"
        set code [analyze $steps]
        # The single step may fail, but the free end of a solution carries no moment.
        holds {$code == 0 || $steps == 1}
        near [eleResponse 1 section 5 force] {0 0} 1e-5
    }
}

# Section 3 holds `fibres` of Steel01 3, which hardens at 1% of its stiffness; two layers of them
# yield at once, and two fibres also couple the axial force to the moment.
set twoLayers {patch rect 3 2 2 -0.15 -0.1 0.15 0.1}
set twoFibres {fiber -0.15 0 0.03 3; fiber 0.15 0 0.03 3}
proc fibreSection {fibres} {
    uniaxialMaterial Steel01 3 250.0 2e5 0.01
    section Fiber 3 $fibres
}

scenario "a force beam that cannot balance its sections in one interval divides it" {
    # A column 3 high pushed past yield in sway, then turned back at its top in one step.
    planeModel
    fibreSection $twoLayers
    cantilever "forceBeamColumn 5 3 1" 1 {0 3}
    drive 1 1 {0.006 0.012 0.018 0.024 0.03 0}
    drive 1 3 {0 0 0 0 0 -0.03}
    answersOver 6 {}
    lassign [eleResponse 1 basicForce] N MI MJ
    set a [expr {sqrt(3 / 7.0)}]
    set stations [list 0 [expr {(1 - $a) / 2}] 0.5 [expr {(1 + $a) / 2}] 1]
    set weights [list 0.05 [expr {49 / 180.0}] [expr {16 / 45.0}] [expr {49 / 180.0}] 0.05]
    set turns {0 0}
    foreach xi $stations w $weights section {1 2 3 4 5} {
        # Each section resists the moment that the end moments give it.
        near [sectionForce 1 $section 2] [expr {($xi - 1) * $MI + $xi * $MJ}] 1e-6
        set kappaL [expr {3 * $w * [sectionDeformation 1 $section 2]}]
        set turns [combine 1 $turns $kappaL [list [expr {$xi - 1}] $xi]]
    }
    # The curvatures add up to the turns of the ends from the chord, which stays vertical.
    near $turns {0 -0.03} 1e-6
}

# A portal 3 high and 5 wide of force beams over `fibres`, swayed at node 3.
proc fibrePortal {fibres points series} {
    planeModel
    fibreSection $fibres
    foreach {tag x} {1 0 2 5} {
        node $tag $x 0
        node [expr {$tag + 2}] $x 3
        fix $tag 1 1 1
    }
    foreach {tag iNode jNode} {1 1 3 2 2 4 3 3 4} {
        element forceBeamColumn $tag $iNode $jNode $points 3 1 -integration Lobatto
    }
    timeSeries {*}$series
    pattern Plain 1 1 {load 3 1 0 0}
}

# The sway and the base shears are compared after each span.
foreach {name fibres points series integrator algorithm sizes spans} [list \
    "unloads from yield" $twoLayers 5 {Path 1 -dt 1 -values {0 1.3 -1.3}} LoadControl \
        NewtonLineSearch {0.5 0.1} {1 0.5 0.5} \
    "is pushed past yield" $twoFibres 3 {Linear 1} {DisplacementControl 3 1} \
        KrylovNewton {0.005 0.0005} {0.02 0.02 0.02} \
] {
    scenario "a portal over few fibres $name in large steps as in small ones" {
        foreach size $sizes {
            fibrePortal $fibres $points $series
            defineStatics "$integrator $size" $algorithm
            test NormUnbalance 1e-9 50
            set answers($size) {}
            foreach span $spans {
                equal [analyze [expr {round($span / $size)}]] 0
                reactions
                lappend answers($size) [nodeDisp 3 1] [nodeReaction 1 1] [nodeReaction 2 1]
            }
        }
        near $answers([lindex $sizes 0]) $answers([lindex $sizes 1]) 1e-9
    }
}

scenario "a force beam of cracking fibres in newtons and millimetres goes as in kilonewtons and metres" {
    # A column 3 m high, 0.4 m square, of concrete that takes no tension and two layers of bars,
    # swayed 20 mm and back to -20 mm in steps of 2 mm, with three iterations a scheme.
    foreach unit {1 1000} {
        planeModel
        uniaxialMaterial Concrete01 7 [expr {-30e3 / $unit}] -0.002 0 -0.006
        uniaxialMaterial Steel01 8 [expr {420e3 / $unit}] [expr {2e8 / $unit}] 0.01
        lassign [values {0.2 * $unit} {0.16 * $unit} {1e-3 * $unit**2}] b d As
        section Fiber 7 "patch rect 7 8 1 -$b -$b $b $b; layer straight 8 2 $As $d 0 -$d 0"
        cantilever "forceBeamColumn 4 7 1 -iter 3 1e-12" 1 [list 0 [expr {3 * $unit}]]
        pattern Plain 1 Linear {load 1 1 0 0}
        set shears($unit) {}
        foreach step {0.002 -0.002} count {10 20} {
            defineStatics "DisplacementControl 1 1 [expr {$step * $unit}]"
            test NormDispIncr [expr {1e-8 * $unit}] 50
            for {set i 0} {$i < $count} {incr i} {
                equal [analyze 1] 0
                lappend shears($unit) [expr {[getLoadFactor 1] / $unit}]
            }
        }
    }
    near $shears(1000) $shears(1) 1e-6
}

# The guide's column made perfectly plastic: 3 high under 500, EI 2e4 and a plastic moment of 200
# at its base, which P-Delta takes down along H = (200 - 500 u) / 3. Elastic, it sways by H over
# 3 EI / L^3 - P / L = 2055.56.
proc plasticColumn {words} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 3
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 200 2e4 0.0
    uniaxialMaterial Elastic 2 1e7
    section Aggregator 1 1 Mz 2 P
    section Elastic 2 2e4 1 1
    geomTransf PDelta 1
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
    pattern Plain 1 Linear {load 2 0 -500 0}
    defineStatics {LoadControl 0.1}
    test NormDispIncr 1e-10 20
    equal [analyze 10] 0
    loadConst -time 0.0
    pattern Plain 2 Linear {load 2 1 0 0}
}

foreach words {
    {forceBeamColumn 5 1 1}
    {forceBeamColumn 1 HingeRadau 1 0.3 2 0.3 2}
    {beamWithHinges 1 0.3 1 0.3 2e4 1e7 1 1}
} {
    scenario "a column pushed past its strength by load fails the step, naming its hinge: $words" {
        plasticColumn $words
        integrator LoadControl 10.0
        equal [analyze 6] 0
        set sway [expr {60 / 2055.5556}]
        near [nodeDisp 2 1] $sway 1e-6
        # 70 is beyond the strength of about 62: the step does not happen, and the column stands
        # as it was, where it had leant 0.02 against the push.
        set messages [captureMessages {holds {[analyze 1] < 0}}]
        contains $messages "singular section stiffness in element 1 at section 1"
        # The step converged and was refused; nothing failed to solve.
        contains $messages "NewtonRaphson::solveCurrentStep() -the Integrator refused the step"
        holds {![string match "*failed in solve*" $messages]}
        near [nodeDisp 2 1] $sway 1e-6
        near [sectionForce 1 1 1] [expr {-(180 + 500 * $sway)}] 1e-6
    }
}

scenario "a plastic hinge turns as the column is pushed past its peak" {
    # Of the 5 Lobatto points the base has the weight 0.15 of the length: beyond the yield
    # curvature 0.01 the tip moves by 0.03 + 3 * 0.15 * the plastic curvature.
    plasticColumn {forceBeamColumn 5 1 1}
    integrator DisplacementControl 2 1 0.01
    foreach u {0.05 0.1} {
        equal [analyze 5] 0
        near [getLoadFactor 2] [expr {(200 - 500 * $u) / 3}] 1e-6
        near [sectionDeformation 1 1 1] [expr {-0.01 - ($u - 0.03) / 0.45}] 1e-6
    }
}
