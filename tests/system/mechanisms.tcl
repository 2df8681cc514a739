package require check
package require statics
package require specimens

# Every system that factors, and the mechanisms and sound but ill-conditioned models that tell a
# pivot of round-off from a sound small one. A chain of many elements builds up round-off along
# it, so that the last pivot of a mechanism keeps more than round-off of its diagonal: the growth
# of the solution tells it instead.
set systems {ProfileSPD SProfileSPD BandSPD BandGeneral FullGeneral SparseSYM SparseGeneral UmfPack}

set general {BandGeneral FullGeneral SparseGeneral UmfPack}

proc staticLinear {system {numberer Plain} {handler Plain}} {
    constraints {*}$handler
    system $system
    numberer $numberer
    test NormDispIncr 1e-10 10
    algorithm Linear
    integrator LoadControl 1.0
    analysis Static
}

# A beam of n elements, 3 long, on a pin at its left end and loaded across at its tip: nothing holds
# its rotation about the pin.
proc pinnedBeam {n} {
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $n} {incr i} {
        node [expr {$i + 1}] [expr {3.0 * $i / $n}] 0
    }
    fix 1 1 1 0
    geomTransf Linear 1
    for {set i 1} {$i <= $n} {incr i} {
        element elasticBeamColumn $i $i [expr {$i + 1}] 0.01 2e8 1e-4 1
    }
    pattern Plain 1 Linear {load [expr {$n + 1}] 0 -10 0}
}

# A Pratt truss of n square panels on a pin and a roller, each node of its lower chord loaded, or
# with `middle` the middle of its upper chord; with `gap`, the middle panel has no diagonal, and
# the two halves turn about each other.
proc pratt {n gap {loaded lower}} {
    model basic -ndm 2 -ndf 2
    for {set i 0} {$i <= $n} {incr i} {
        node [expr {2 * $i + 1}] $i 0
        node [expr {2 * $i + 2}] $i 1
    }
    fix 1 1 1
    fix [expr {2 * $n + 1}] 0 1
    uniaxialMaterial Elastic 1 200e6
    set e 0
    for {set i 0} {$i < $n} {incr i} {
        set b [expr {2 * $i + 1}]
        element truss [incr e] $b [expr {$b + 2}] 0.001 1
        element truss [incr e] [expr {$b + 1}] [expr {$b + 3}] 0.001 1
        if {!$gap || $i != $n / 2} {
            element truss [incr e] $b [expr {$b + 3}] 0.001 1
        }
    }
    for {set i 0} {$i <= $n} {incr i} {
        element truss [incr e] [expr {2 * $i + 1}] [expr {2 * $i + 2}] 0.001 1
    }
    pattern Plain 1 Linear {
        if {$loaded eq "middle"} {
            load [expr {2 * ($n / 2) + 2}] 0 -10
        } else {
            for {set i 1} {$i < $n} {incr i} {
                load [expr {2 * $i + 1}] 0 -10
            }
        }
    }
}

# A cantilever of 20 by 4 square quads in plane strain, loaded down at the top of its tip.
proc quadCantilever {nu} {
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j <= 4} {incr j} {
        for {set i 0} {$i <= 20} {incr i} {
            node [expr {21 * $j + $i + 1}] [expr {0.5 * $i}] [expr {0.5 * $j}]
        }
        fix [expr {21 * $j + 1}] 1 1
    }
    nDMaterial ElasticIsotropic 1 2e8 $nu
    set e 0
    for {set j 0} {$j < 4} {incr j} {
        for {set i 0} {$i < 20} {incr i} {
            set a [expr {21 * $j + $i + 1}]
            element quad [incr e] $a [expr {$a + 1}] [expr {$a + 22}] [expr {$a + 21}] 1.0 \
                PlaneStrain 1
        }
    }
    pattern Plain 1 Linear {load 105 0 -10}
}

scenario "a mechanism of 10, 100 or 1000 elements is refused under every system and numbering" {
    foreach n {10 100 1000} {
        foreach system $::systems {
            foreach numberer {Plain RCM} {
                foreach {model node dof} [list "pinnedBeam $n" [expr {$n + 1}] 2 "pratt $n 1" \
                    [expr {$n + 1}] 2] {
                    wipe
                    {*}$model
                    staticLinear $system $numberer
                    set code [prints {analyze 1} "at node * DOF *: nothing holds the model there"]
                    if {$code != -3} {
                        error "$model under $system and $numberer: analyze $code, u\
                            [nodeDisp $node $dof]"
                    }
                    near [nodeDisp $node $dof] 0.0 0.0
                }
            }
        }
    }
}

scenario "where the solution grew, the warning says how much and that only round-off makes it" {
    # The last pivot of this chain keeps more than round-off of its diagonal.
    pinnedBeam 100
    staticLinear ProfileSPD
    equal [prints {analyze 1} "the solution grew * times the load, as only a matrix singular to\
        round-off makes it grow, at node * DOF *: nothing holds the model there"] -3
}

scenario "the same trusses and beams held all round run under every system" {
    # A simply supported truss of n panels with its diagonals: its span is n, its depth 1.
    # Midspan deflection from the work of the bar forces, found by hand for 10 panels.
    foreach system $::systems {
        foreach n {10 100} {
            wipe
            pratt $n 0
            staticLinear $system RCM
            equal [analyze 1] 0
        }
        near [nodeDisp 101 2] -130.45802661 1e-9
        # The beam of 1000 elements keeps fewer digits of a float than its answer needs.
        if {$system eq "SProfileSPD"} continue
        wipe
        pinnedBeam 1000
        remove sp 1 3
        fix 1 0 0 1
        staticLinear $system RCM
        equal [analyze 1] 0
        # P L^3 / 3 EI
        near [nodeDisp 1001 2] -0.0045 1e-4
    }
}

scenario "single precision, refined, answers as double precision does, or refuses" {
    # Unrefined, the truss loaded at the middle of its upper chord came out 14 % off and, without
    # its middle diagonal, succeeded with -19; the nearly incompressible quads 36 % off.
    foreach numberer {Plain RCM} {
        foreach {model node} {"pratt 100 0 middle" 102 "quadCantilever 0.49999" 105
            "quadCantilever 0.3" 105 "pinnedBeam 10" 11} {
            set u {}
            foreach system {ProfileSPD SProfileSPD} {
                wipe
                {*}$model
                if {[lindex $model 0] eq "pinnedBeam"} {
                    remove sp 1 3
                    fix 1 0 0 1
                }
                staticLinear $system $numberer
                equal [analyze 1] 0
                lappend u [nodeDisp $node 2]
            }
            near [lindex $u 1] [lindex $u 0] 1e-8
        }
        # The modes of the clamped beam with masses: 3e-4 off unrefined.
        set modes {}
        foreach system {ProfileSPD SProfileSPD} {
            wipe
            pinnedBeam 10
            remove sp 1 3
            fix 1 0 0 1
            for {set i 2} {$i <= 11} {incr i} {
                mass $i 1 1 0.01
            }
            staticLinear $system $numberer
            lappend modes [eigen 3]
        }
        near [lindex $modes 1] [lindex $modes 0] 1e-9
        # Mechanisms, and a sound truss whose answer needs more digits than a float keeps.
        foreach {model refusal} {"pratt 100 1 middle" "at node * DOF *: nothing holds the model"
            "pratt 1000 1 middle" "at node * DOF *: nothing holds the model"
            "pratt 1000 0 middle" "did not settle, as where they keep too few digits*at node *"} {
            wipe
            {*}$model
            staticLinear SProfileSPD $numberer
            equal [prints {analyze 1} $refusal] -3
        }
    }
}

scenario "an eigen iteration in single precision gives the modes of double precision" {
    # The long truss with unit masses on its lower chord: its float factors keep too few digits to
    # be refined, and the lowest mode came out 2.4e-4 to 1.1e-3 for 7.5e-5 at 600 panels and 2e-4
    # for 9.7e-6 at 1000. Without its middle diagonal it turns about the gap: 2e-3 where double
    # precision gives 0. The references are an independent dense solution of the condensed problem,
    # but for the lowest at 1000 panels: the Rayleigh quotient of the shape, of its bars'
    # elongations in 40 digits, bounds it from above at 9.7406368e-6, where the dense solution in
    # double precision gave 9.7406896e-6 and every solver 9.74069e-6 to 9.74071e-6.
    foreach numberer {Plain RCM} {
        foreach {model expected} {"pratt 600 0" {7.5155542392e-05 1.2022082197e-03 6.0838125032e-03}
            "pratt 1000 0" {9.7406367614e-06 1.5583712416e-04 7.8881512504e-04}
            "pratt 100 1" {0.0 9.7191982714e-02 3.7327248890e+00}} {
            wipe
            {*}$model
            for {set i 0} {$i <= [lindex $model 1]} {incr i} {
                mass [expr {2 * $i + 1}] 1 1
            }
            staticLinear SProfileSPD $numberer
            foreach value [eigen 3] reference $expected {
                # Double precision keeps some ten digits of the stiffness over the lowest mode.
                near $value $reference [expr {$reference == 0.0 ? 1e-9 : 1e-6}]
            }
        }
    }
}

# Two springs in series from a support, the outer `ratio` times stiffer: the tip moves
# (1 + 1/ratio) / 100 under a unit load, and the pivot of the tip keeps 1/ratio of its diagonal.
proc series {ratio system {handler Plain}} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    node 3 2
    fix 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 [expr {100 * $ratio}]
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    pattern Plain 1 Linear {load 3 1}
    staticLinear $system Plain $handler
}

scenario "sound ill-conditioned models run under every system of double precision" {
    # A float resolves a pivot of 1e-5 of its diagonal, and these leave 1e-12.
    foreach system $::systems {
        if {$system eq "SProfileSPD"} continue
        # A series spring 1e12 times stiffer keeps three digits; 1e14 times, one, and is refused.
        wipe
        series 1e12 $system
        equal [analyze 1] 0
        near [nodeDisp 3 1] 0.01 1e-3
        wipe
        series 1e14 $system
        equal [prints {analyze 1} "round-off"] -3

        # The first truss of the README with one bar 1e12 times stiffer than the other. It is
        # statically determinate, so that each bar carries 64 / (2 0.8) in compression whatever
        # their stiffness; the soft bar's force comes from a shortening that is all its own.
        wipe
        trussApex
        fix 2 1 1
        uniaxialMaterial Elastic 1 200e6
        uniaxialMaterial Elastic 2 200e18
        element truss 1 1 3 0.001 2
        element truss 2 2 3 0.001 1
        pattern Plain 1 Linear {load 3 0 -64}
        staticLinear $system
        equal [analyze 1] 0
        near [eleResponse 2 axialForce] -40.0 1e-4

        # Forty storeys of a frame of one bay, loaded at every floor.
        wipe
        model basic -ndm 2 -ndf 3
        for {set s 0} {$s <= 40} {incr s} {
            node [expr {2 * $s + 1}] 0 [expr {3.0 * $s}]
            node [expr {2 * $s + 2}] 6 [expr {3.0 * $s}]
        }
        fix 1 1 1 1
        fix 2 1 1 1
        geomTransf Linear 1
        set e 0
        for {set s 0} {$s < 40} {incr s} {
            set a [expr {2 * $s + 1}]
            element elasticBeamColumn [incr e] $a [expr {$a + 2}] 0.1 2e8 1e-3 1
            element elasticBeamColumn [incr e] [expr {$a + 1}] [expr {$a + 3}] 0.1 2e8 1e-3 1
            element elasticBeamColumn [incr e] [expr {$a + 2}] [expr {$a + 3}] 0.05 2e8 5e-4 1
        }
        pattern Plain 1 Linear {
            for {set s 1} {$s <= 40} {incr s} {
                load [expr {2 * $s + 1}] 10 0 0
            }
        }
        staticLinear $system RCM
        equal [analyze 1] 0
        # The base shear is the sum of the loads.
        set shear [expr {-[lindex [eleResponse 1 force] 0] - [lindex [eleResponse 2 force] 0]}]
        near $shear 400.0 1e-6
    }
}

scenario "a large mass and a tiny time step keep the transient matrix regular" {
    # A support shaken through a mass of 1e10 under a spring of 100 and a mass of 1; and the same
    # oscillator stepped by 1e-6: both are as regular as their mass makes them.
    foreach system $::systems {
        foreach {bigMass dt} {1e10 0.01 0 1e-6} {
            wipe
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 1
            uniaxialMaterial Elastic 1 100
            element truss 1 1 2 1.0 1
            mass 2 1.0
            if {$bigMass > 0} {
                mass 1 $bigMass
                pattern Plain 1 Linear {load 1 [expr {$bigMass * 1.0}]}
            } else {
                fix 1 1
                pattern Plain 1 Linear {load 2 1.0}
            }
            system $system
            numberer Plain
            constraints Plain
            test NormDispIncr 1e-12 10
            algorithm Newton
            integrator Newmark 0.5 0.25
            analysis Transient
            equal [analyze 10 $dt] 0
        }
    }
}

# A portal of steel, 3 high and 4 wide, whose right column stands on three springs of `k` to a
# fixed node and whose top is tied across, loaded across at the top.
proc springPortal {k} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 3
    node 3 4 3
    node 4 4 0
    node 5 4 0
    fix 1 1 1 1
    fix 5 1 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 10 5 4 -mat 1 1 1 -dir 1 2 3
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 2e11 1e-4 1
    element elasticBeamColumn 2 2 3 0.01 2e11 1e-4 1
    element elasticBeamColumn 3 4 3 0.01 2e11 1e-4 1
    equalDOF 2 3 1
    pattern Plain 1 Linear {load 2 1e4 0 0}
}

# A column of ten square quads of side h on bedrock springs of `k` in both directions, its sides
# tied at every level, pushed across at the top. The bedrock nodes come first, or last.
proc soilColumn {E k h bedrockFirst} {
    model basic -ndm 2 -ndf 2
    set base [expr {$bedrockFirst ? 2 : 100}]
    node [expr {$base - 1}] 0 0
    node $base $h 0
    for {set i 0} {$i <= 10} {incr i} {
        node [expr {2 * $i + 3}] 0 [expr {$h * $i}]
        node [expr {2 * $i + 4}] $h [expr {$h * $i}]
    }
    fix [expr {$base - 1}] 1 1
    fix $base 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 101 [expr {$base - 1}] 3 -mat 1 1 -dir 1 2
    element zeroLength 102 $base 4 -mat 1 1 -dir 1 2
    nDMaterial ElasticIsotropic 1 $E 0.3
    for {set i 0} {$i < 10} {incr i} {
        set a [expr {2 * $i + 3}]
        element quad [expr {$i + 1}] $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 \
            PlaneStrain 1
        equalDOF [expr {$a + 2}] [expr {$a + 3}] 1 2
    }
    pattern Plain 1 Linear {load 23 [expr {1e-3 * $E * $h}] 0}
}

scenario "a stiff support under Lagrange multipliers solves under every general system" {
    # Where the multiplier's row takes the place of the stiff spring's, its pivot is its own exact
    # 1; where a node that a multiplier fixes is met after the spring's other end, its pivot is
    # what round-off left of the spring, which the multiplier makes of no account. Each gives the
    # answer of the Transformation handler. Kilonewtons and metres, newtons and metres, newtons
    # and millimetres.
    set models {{springPortal 1e15} 2}
    foreach {E k h} {1e5 1e15 1 1e5 1e20 1 1e8 1e15 1 1e8 1e20 1 100 1e12 1000 100 1e15 1000} {
        foreach first {0 1} {
            lappend models [list soilColumn $E $k $h $first] 23
        }
    }
    foreach {model node} $models {
        foreach system $::general {
            foreach numberer {Plain RCM} {
                set u {}
                foreach handler {Transformation Lagrange} {
                    wipe
                    {*}$model
                    staticLinear $system $numberer $handler
                    if {[set code [analyze 1]] != 0} {
                        error "$model under $system, $numberer and $handler: analyze $code"
                    }
                    lappend u [nodeDisp $node 1]
                }
                # The springs' own deformation is 4e-9 of the top's, and may be lost; beside
                # springs 1e7 times stiffer than the soil, the multipliers' system keeps about
                # eight digits, how many depends on the processor's kernels (1.3e-8 off on some).
                near [lindex $u 1] [lindex $u 0] 1e-7
            }
        }
    }
}

# The chain of springs 1, `ratio` and 1 from a support, pulled at its tip.
proc rigidChain {ratio} {
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4} {
        node $node [expr {$node - 1.0}]
    }
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    uniaxialMaterial Elastic 2 $ratio
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    element truss 3 3 4 1.0 1
    pattern Plain 1 Linear {load 4 1}
}

# A post 2 high on the right top of the spring portal, pinned to it, free to turn about the pin.
proc pinnedPost {} {
    node 9 4 3
    node 10 4 5
    uniaxialMaterial Elastic 2 1e8
    element zeroLength 20 3 9 -mat 2 2 -dir 1 2
    element elasticBeamColumn 4 9 10 0.01 2e11 1e-4 1
}

scenario "a singular model is named at an unknown that its mode moves under every handler" {
    # Rows interchanged for size may take a pivot of round-off for the singular column and meet
    # the exact zero at a later one, which the mode does not move or which is a multiplier: under
    # multipliers nothing was named for the chain whose inner spring the stiff one eats
    # (BandGeneral and FullGeneral numbered Plain, UmfPack numbered AMD), nor for the post
    # (BandGeneral and FullGeneral numbered Plain).
    foreach {model moved} {
        {rigidChain 1e25} {{2 1} {3 1} {4 1}}
        {springPortal 1e15; pinnedPost} {{9 3} {10 1} {10 3}}
    } {
        foreach handler {Lagrange {Penalty 1e12 1e12} Transformation} {
            foreach system $::general {
                foreach numberer {Plain RCM AMD} {
                    wipe
                    eval $model
                    staticLinear $system $numberer $handler
                    set messages [captureMessages {set code [analyze 1]}]
                    if {$code >= 0 ||
                        ![regexp {at node (\d+) DOF (\d+): nothing holds} $messages -> node dof] ||
                        "$node $dof" ni $moved} {
                        error "$model under $system, $numberer and $handler: analyze $code:\
                            $messages"
                    }
                }
            }
        }
    }
}

scenario "under Lagrange multipliers, mechanisms and a spring that round-off eats are refused" {
    foreach system $::general {
        foreach numberer {Plain RCM} {
            foreach model {"pinnedBeam 100" "pratt 100 1" "pratt 1000 1"} {
                if {$system eq "FullGeneral" && $model eq "pratt 1000 1"} continue
                wipe
                {*}$model
                staticLinear $system $numberer Lagrange
                equal [prints {analyze 1} "at node * DOF *: nothing holds the model there"] -3
            }
        }
        wipe
        looseTrussApex
        staticLinear $system Plain Lagrange
        equal [prints {analyze 1} "at node * DOF *: nothing holds the model there"] -3
        # The soft spring beside one 1e14 times stiffer, whether its node's row is the pivot or
        # another row takes its place.
        foreach handler {Plain Lagrange} {
            wipe
            series 1e14 $system $handler
            equal [prints {analyze 1} "round-off"] -3
        }
    }
}

# A column of 20 unit quads under its own weight and a load at the top, held only vertically at
# its base: nothing holds it sideways, and none of its loads pushes it there.
proc unheldColumn {} {
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j <= 20} {incr j} {
        node [expr {2 * $j + 1}] 0 $j
        node [expr {2 * $j + 2}] 1 $j
    }
    fix 1 0 1
    fix 2 0 1
    nDMaterial ElasticIsotropic 1 1e5 0.3 1.8
    for {set j 0} {$j < 20} {incr j} {
        set a [expr {2 * $j + 1}]
        element quad [expr {$j + 1}] $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 \
            PlaneStrain 1 0 0 0 -18
    }
    pattern Plain 1 Linear {
        load 41 0 -1
        load 42 0 -1
    }
}

scenario "a mechanism that the loads do not move is refused, named where it moves" {
    # Under BandGeneral numbered Plain it drifted 0.064 sideways, its last pivot keeping 180 times
    # the round-off of what was eliminated into it alone.
    foreach system $::systems {
        foreach numberer {Plain RCM AMD} {
            wipe
            unheldColumn
            staticLinear $system $numberer {Penalty 1e12 1e12}
            set messages [captureMessages {set code [analyze 1]}]
            if {$code != -3 || ![regexp {at node \d+ DOF 1: nothing holds} $messages]} {
                error "under $system and $numberer: analyze $code, u [nodeDisp 41 1]: $messages"
            }
        }
    }
}

# A frame of two storeys and two bays in N and m, columns 3 high and beams 6 long, each beam
# ending in zones 0.3 long a million times stiffer, pushed across at the top left and loaded down
# at the top nodes.
proc zonedFrame {} {
    model basic -ndm 2 -ndf 3
    foreach floor {0 1 2} {
        foreach line {1 2 3} {
            node [expr {100 * $floor + $line}] [expr {6.0 * ($line - 1)}] [expr {3.0 * $floor}]
        }
    }
    foreach line {1 2 3} {
        fix $line 1 1 1
    }
    geomTransf Linear 1
    set e 0
    foreach floor {0 1} {
        foreach line {1 2 3} {
            set bottom [expr {100 * $floor + $line}]
            element elasticBeamColumn [incr e] $bottom [expr {$bottom + 100}] 5e-3 2e11 5e-5 1
        }
    }
    set zone 1000
    foreach floor {1 2} {
        foreach line {1 2} {
            set left [expr {100 * $floor + $line}]
            set x [expr {6.0 * ($line - 1)}]
            node [incr zone] [expr {$x + 0.3}] [expr {3.0 * $floor}]
            node [incr zone] [expr {$x + 5.7}] [expr {3.0 * $floor}]
            element elasticBeamColumn [incr e] $left [expr {$zone - 1}] 5e-3 2e17 5e-5 1
            element elasticBeamColumn [incr e] [expr {$zone - 1}] $zone 5e-3 2e11 5e-5 1
            element elasticBeamColumn [incr e] $zone [expr {$left + 1}] 5e-3 2e17 5e-5 1
        }
    }
    pattern Plain 1 Linear {
        load 201 1e4 -1e5 0
        load 202 0 -1e5 0
        load 203 0 -1e5 0
    }
}

scenario "stiff end zones solve under multipliers as under Transformation" {
    # Rows interchanged by the sizes of entries in their own units took the multipliers' exact 1s
    # for pivots only where the zones' 1e15 had cancelled: numbered RCM, BandGeneral and
    # FullGeneral refused the frame at a pivot of round-off, and numbered AMD they came out 1 %
    # and 0.2 % off. The matrix's condition, scaled, is some 1e10.
    foreach system $::general {
        foreach numberer {Plain RCM AMD} {
            set u {}
            foreach handler {Transformation Lagrange} {
                wipe
                zonedFrame
                staticLinear $system $numberer $handler
                if {[set code [analyze 1]] != 0} {
                    error "under $system, $numberer and $handler: analyze $code"
                }
                lappend u [nodeDisp 201 1]
            }
            near [lindex $u 1] [lindex $u 0] 2e-6
        }
    }
}

# A portal of soft columns whose girder is tied at its middle, nodes 5 and 6, by equalDOF; its
# right half a beam of modulus E, under a load across at node 3. Beyond some 1e14 times the
# columns, the half-girder's axial stiffness eats that of the right column's top across.
proc stiffHalfPortal {E} {
    planeFrame {1 0 0  2 6 0  3 0 3  4 6 3  5 3 3  6 3 3} {1 2} [list \
        1 1 3 0.01 2e6 1e-4 \
        2 2 4 0.01 2e6 1e-4 \
        3 3 5 0.01 2e6 2e-4 \
        4 6 4 0.01 $E 2e-4]
    equalDOF 5 6 1 2 3
    pattern Plain 1 Linear {load 3 10 0 0}
}

scenario "a stiffness that round-off ate beside a stiff beam is refused under every system" {
    # Which pivot kept the round-off depends on the order of elimination: numbered Plain,
    # SparseGeneral and SparseSPD gave 0.0692 and 0.0524 at E 2e19 and 2e20 with success, and
    # numbered RCM, BandGeneral, FullGeneral, ProfileSPD and BandSPD did, where it is 0.06529.
    wipe
    stiffHalfPortal 2e12
    staticLinear BandGeneral
    analyze 1
    set reference [nodeDisp 3 1]
    # Single precision does not take penalties 1e8 times the columns.
    foreach system [lsearch -all -inline -not $::systems SProfileSPD] {
        foreach numberer {Plain RCM} {
            wipe
            stiffHalfPortal 2e12
            staticLinear $system $numberer {Penalty 1e10 1e10}
            holds {[analyze 1] == 0}
            near [nodeDisp 3 1] $reference 1e-6
            foreach E {2e19 2e20} {
                wipe
                stiffHalfPortal $E
                staticLinear $system $numberer {Penalty 1e10 1e10}
                fails {if {[analyze 1] < 0} {error refused}} "* at node * DOF *"
            }
        }
    }
    wipe
    stiffHalfPortal 2e19
    staticLinear SparseGeneral Plain {Penalty 1e10 1e10}
    fails {if {[analyze 1] < 0} {error refused}} "*round-off has eaten the stiffness at node 4 DOF\
        1, beside a stiffness or penalty 7.5e+14 times larger, and the solution moves it*"
}
