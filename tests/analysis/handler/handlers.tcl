package require check

# Each handler with the systems that can hold its equations, and the accuracy to expect.
set definite {ProfileSPD BandSPD SparseSYM}
set general {BandGeneral FullGeneral SparseGeneral UmfPack}
# A system in single precision holds no penalty, and is as accurate as a float.
set single {SProfileSPD}
set handlers [list Plain [concat $definite $general $single] 1e-10 \
                  Transformation [concat $definite $general $single] 1e-10 \
                  {Penalty 1e9 1e9} [concat $definite $general] 1e-5 \
                  Lagrange $general 1e-10 \
                  {Lagrange 50 0.1} $general 1e-10]
set exactHandlers {Transformation {Penalty 1e9 1e9} Lagrange}

proc define {handler {system FullGeneral} {numberer RCM}} {
    constraints {*}$handler
    numberer $numberer
    system $system
    test NormUnbalance 1e-5 4
    algorithm Newton
}

proc spring {tag i j k} {
    uniaxialMaterial Elastic $tag $k
    element truss $tag $i $j 1.0 $tag
}

# Springs of 100, 50 and 25 in series. They are joined by ties, one of which is a chain: 3 to 4 to 2.
proc tiedSprings {} {
    foreach {node x} {1 0 2 1 3 1 4 1 5 2 6 2 7 3} {
        node $node $x
    }
    fix 1 1
    spring 1 1 2 100
    spring 2 3 5 50
    spring 3 6 7 25
    equalDOF 4 3 1
    equalDOF 2 4 1
    equalDOF 6 5 1
}

proc displacements {args} {
    lmap node $args {nodeDisp $node 1}
}

foreach {handler systems tolerance} $handlers {
    foreach numberer {Plain RCM AMD} {
        foreach system $systems {
            scenario "tied springs: $handler, $numberer, $system" {
                tiedSprings
                pattern Plain 1 Linear {load 7 10}
                define $handler $system $numberer
                integrator LoadControl 0.5
                analysis Static
                equal [analyze 2] 0
                equal [testIter] 1
                near [displacements 1 2 3 4 5 6 7] {0 0.1 0.1 0.1 0.3 0.3 0.7} \
                    [expr {$system in $single ? 1e-6 : $tolerance}]
            }
        }
    }

    scenario "a failed step, a change of the model and a reset under $handler" {
        tiedSprings
        pattern Plain 1 Linear {load 7 10}
        define $handler
        analysis Static
        analyze 1
        test NormDispIncr 1e-30 1
        equal [analyze 1] -3
        test NormUnbalance 1e-5 4
        domainChange
        equal [analyze 1] 0
        near [displacements 2 7] {0.2 1.4} $tolerance
        reset
        equal [analyze 1] 0
        near [displacements 2 7] {0.1 0.7} $tolerance
    }

    scenario "a tied mass oscillates alike under $handler" {
        tiedSprings
        mass 7 1.0
        pattern Plain 1 Constant {load 7 1}
        define $handler
        analysis Transient
        equal [analyze 1 0.1] 0
        # One step of average acceleration from rest: (k + 4 m / dt^2) u = P.
        near [nodeDisp 7 1] [expr {1 / (100.0 / 7 + 400)}] $tolerance
        equal [analyze 20 0.1] 0
    }

    # Five equal masses on equal springs, each mass split over two tied nodes.
    foreach solver {-genBandArpack -fullGenLapack} {
        scenario "modes of a chain: $handler, $solver" {
            node 1 0
            fix 1 1
            for {set i 1} {$i <= 5} {incr i} {
                node [expr {2 * $i}] $i -mass 1.5
                node [expr {2 * $i + 1}] $i -mass 0.5
                spring $i [expr {2 * $i - 1}] [expr {2 * $i}] 200
                equalDOF [expr {2 * $i}] [expr {2 * $i + 1}] 1
            }
            define $handler
            analysis Transient
            set angle [expr {acos(-1) / 11}]
            near [eigen $solver 2] [lmap j {1 3} {expr {400 * sin($j * $angle / 2) ** 2}}] 1e-5
            set top [nodeEigenvector 11 1 1]
            near [lmap node {2 5 7} {expr {[nodeEigenvector $node 1 1] / $top}}] \
                [lmap i {1 2 3} {expr {sin($i * $angle) / sin(5 * $angle)}}] 1e-5
        }
    }
}

# A bar of `K`, a mass of `rho` and a viscosity of `eta` between nodes 2 and 3, which equalDOF
# ties, beside bars of 100 from the support to node 2 and from node 3 to node 4, loaded at node 4
# as the series `pattern` says: the tie leaves the stiff bar no strain, and the chain is two
# springs of 100 in series. The `member` between 2 and 3 is a truss or a twoNodeLink ("link").
proc chainOverTiedBar {K series {rho 0.0} {eta 0.0} {member truss}} {
    wipe
    model basic -ndm 1
    foreach node {1 2 3 4} {
        node $node [expr {$node - 1.0}]
    }
    fix 1 1
    foreach {tag i j k m c} [list 1 1 2 100.0 0.0 0.0 2 2 3 $K $rho $eta 3 3 4 100.0 0.0 0.0] {
        uniaxialMaterial Elastic $tag $k $c
        if {$tag == 2 && $member eq "link"} {
            element twoNodeLink $tag $i $j -mat $tag -dir 1 -doRayleigh -mass $m
        } else {
            element truss $tag $i $j 1.0 $tag -rho $m -doRayleigh 1
        }
    }
    equalDOF 2 3 1
    pattern Plain 1 $series {load 4 1.0}
}

# The same with a mass of 1 of the stiff bar's own and of each free node, the Rayleigh damping
# `factors` and the handler, system and scheme of a step in time.
proc dampedChainOverTiedBar {K factors handler system scheme {eta 0.0} {member truss}} {
    chainOverTiedBar $K Linear 1.0 $eta $member
    foreach node {2 3 4} {
        mass $node 1.0
    }
    rayleigh {*}$factors
    define $handler $system Plain
    algorithm Linear
    integrator {*}$scheme
}

# The chain in the plane: bars of 100 from the support to node 2 and from node 3 to node 4, along
# x, a bar of `K` and of mass 1 from node 2 to node 3 at 30 degrees, which equalDOF ties both
# ways, a bar of 50 from the support to node 3; nodes 2, 3, 4 of mass 1 each way, node 4 held
# across, loaded along x at node 4 by the Linear series; the Rayleigh damping `factors`, the
# `handler` and the `scheme`, system UmfPack.
proc dampedPlaneOverTiedBar {K factors handler scheme} {
    wipe
    model basic -ndm 2 -ndf 2
    set angle [expr {acos(-1) / 6}]
    foreach {node x y} [list 1 0.0 0.0 2 1.0 0.0 3 [expr {1.0 + cos($angle)}] [expr {sin($angle)}] \
                            4 [expr {2.0 + cos($angle)}] [expr {sin($angle)}]] {
        node $node $x $y
    }
    fix 1 1 1
    fix 4 0 1
    foreach {tag i j k m} [list 1 1 2 100.0 0.0 2 2 3 $K 1.0 3 3 4 100.0 0.0 4 1 3 50.0 0.0] {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1.0 $tag -rho $m -doRayleigh 1
    }
    equalDOF 2 3 1 2
    foreach node {2 3 4} {
        mass $node 1.0 1.0
    }
    rayleigh {*}$factors
    pattern Plain 1 Linear {load 4 1.0 0.0}
    define $handler UmfPack Plain
    algorithm Linear
    integrator {*}$scheme
}

# du4/dE of the first bar after three steps of `dt` of the model defined.
proc gradientAfterSteps {dt} {
    parameter 1 element 1 E
    analysis Transient
    sensitivityAlgorithm -computeAtEachStep
    equal [analyze 3 $dt] 0
    return [sensNodeDisp 4 1 1]
}

# An elasticBeamColumn of area 1, of E `k` (and G `k` in space) and of I (and J) 0.01.
proc elasticMember {ndm tag i j k transformation args} {
    set section [expr {$ndm == 2 ? [list $k 0.01] : [list $k $k 0.01 0.01 0.01]}]
    element elasticBeamColumn $tag $i $j 1.0 {*}$section $transformation {*}$args
}

# The plane chain of `dampedPlaneOverTiedBar` built of members that bend, in the plane or, turned
# 20 degrees out of it, in space (`ndm`), each node held from turning: elasticBeamColumn members
# of EA 100 from the support to node 2 and from node 3 to node 4, and of EA 50 from the support to
# node 3, each of EI 1/100 of EA; between nodes 2 and 3, which equalDOF ties along every axis, a
# `member` of `K` and of mass 1: an elasticBeamColumn of the transformation named, a twoNodeLink
# of `K` in every direction, or in the plane a dispBeamColumnInt (`Int`) of two strips of E `K`,
# whose mass lies on its nodes. Where `turning`, nodes 2 and 3 are left free to turn.
proc dampedFrameOverTiedMember {ndm member K factors handler scheme {turning 0}} {
    wipe
    model basic -ndm $ndm -ndf [expr {$ndm == 2 ? 3 : 6}]
    set angle [expr {acos(-1) / 6}]
    set tilt [expr {$ndm == 2 ? 0.0 : acos(-1) / 9}]
    set along [list [expr {cos($angle) * cos($tilt)}] [expr {sin($angle) * cos($tilt)}] \
                   [expr {sin($tilt)}]]
    set origin [lrepeat $ndm 0.0]
    set end2 [lreplace $origin 0 0 1.0]
    set end3 [lmap x $end2 d [lrange $along 0 [expr {$ndm - 1}]] {expr {$x + $d}}]
    foreach node {1 2 3 4} position [list $origin $end2 $end3 [lreplace $end3 0 0 \
                                                                  [expr {[lindex $end3 0] + 1.0}]]] {
        node $node {*}$position
    }
    set turns [lrepeat [expr {$ndm == 2 ? 1 : 3}] 1]
    set translations [lrepeat $ndm 0]
    fix 1 {*}[lrepeat $ndm 1] {*}$turns
    foreach node {2 3} {
        fix $node {*}$translations {*}[expr {$turning ? [lrepeat [llength $turns] 0] : $turns}]
    }
    fix 4 0 {*}[lrepeat [expr {$ndm - 1}] 1] {*}$turns
    set vecxz [expr {$ndm == 2 ? {} : {0 0 1}}]
    foreach {tag transformation} {1 Linear 2 PDelta 3 Corotational} {
        geomTransf $transformation $tag {*}$vecxz
    }
    foreach {tag i j k} {1 1 2 100.0 3 3 4 100.0 4 1 3 50.0} {
        elasticMember $ndm $tag $i $j $k 1
    }
    if {$member eq "link"} {
        set directions [lmap dof [lrange {1 2 3 4 5 6} 0 [expr {$ndm == 2 ? 2 : 5}]] {
            uniaxialMaterial Elastic [expr {10 + $dof}] $K
            set dof
        }]
        element twoNodeLink 2 2 3 -mat {*}[lmap dof $directions {expr {10 + $dof}}] \
            -dir {*}$directions -doRayleigh -mass 1.0
    } elseif {$member eq "Int"} {
        geomTransf LinearInt 9
        uniaxialMaterial Elastic 20 $K
        section FiberInt 9 -NStrip 2 0.5 0 0 0 0 {fiber -0.5 0 0.5 20; fiber 0.5 0 0.5 20}
        element dispBeamColumnInt 2 2 3 3 9 9 0.5
    } else {
        elasticMember $ndm 2 2 3 $K [dict get {Linear 1 PDelta 2 Corotational 3} $member] -mass 1.0
    }
    equalDOF 2 3 {*}[lrange {1 2 3} 0 [expr {$ndm - 1}]]
    foreach node {2 3 4} {
        set lumped [expr {$member eq "Int" && $node != 4 ? 0.5 : 0.0}]
        mass $node {*}[lrepeat $ndm [expr {1.0 + $lumped}]] {*}[lrepeat [llength $turns] 0.0]
    }
    rayleigh {*}$factors
    pattern Plain 1 Linear [list load 4 1.0 {*}[lrepeat [expr {$ndm == 2 ? 2 : 5}] 0.0]]
    define $handler UmfPack Plain
    algorithm Linear
    integrator {*}$scheme
}

scenario "a stiff bar whose ends a tie makes one equation eats no stiffness beside it" {
    # Added entry by entry, k - k - k + k of the bar ate the 100 that the first bar had put in that
    # equation: a static step met a pivot of round-off at node 4, and a step in time went on with
    # success as if node 2 had no spring to the support. Formed with the stiffness, the bar's own
    # mass went with it.
    set dt 0.01
    set onMass [expr {4.0 / $dt ** 2}]
    foreach K {1e30 1e100 1e300} {
        foreach handler {Plain Transformation} {
            foreach system [concat $definite $general $single] {
                set tolerance [expr {$system in $single ? 1e-6 : 1e-10}]
                chainOverTiedBar $K Linear
                define $handler $system Plain
                algorithm Linear
                integrator LoadControl 1.0
                analysis Static
                equal [analyze 1] 0
                near [nodeDisp 4 1] 0.02 $tolerance
                # One step of average acceleration from rest, the nodes of unit mass each and the
                # bar of 1, the damping alphaM of M and 0.01 of K:
                # (K + 2 / dt · C + 4 / dt^2 · M) u = P at dt. Formed with the stiffness's share,
                # the bar's own share of alphaM M went with it, and so it did beside the bar's own
                # viscosity of K / 100, which the tie leaves no strain rate.
                foreach {alphaM eta} [list 0.0 0.0 50.0 0.0 50.0 [expr {$K / 100}]] {
                    dampedChainOverTiedBar $K [list $alphaM 0.01 0.0 0.0] $handler $system \
                        {Newmark 0.5 0.25} $eta
                    analysis Transient
                    equal [analyze 1 $dt] 0
                    set onK [expr {1.0 + 2.0 / $dt * 0.01}]
                    set perMass [expr {$onMass + 2.0 / $dt * $alphaM}]
                    set k11 [expr {200.0 * $onK + 3.0 * $perMass}]
                    set k22 [expr {100.0 * $onK + $perMass}]
                    near [nodeDisp 4 1] \
                        [expr {$dt * $k11 / ($k11 * $k22 - (100.0 * $onK) ** 2)}] $tolerance
                }
            }
        }
    }
    # Rayleigh damping of M and of one stiffness, steps on from the first: the damping force of
    # the stiff term, k·v - k·v at the tied ends, ate the mass's share summed before it, and a
    # scheme whose tangent has no stiffness took the damping's k - k - k + k whole. As without the
    # stiff bar, with or without a viscosity of its own, as a truss or a link.
    set integrators {{Newmark 0.5 0.25} {HHT 0.9} {CentralDifference} {KRAlphaExplicit 0.8}}
    foreach K {1e30 1e300} {
        foreach handler {Plain Transformation} {
            foreach integrator $integrators {
                foreach factors {{50.0 0.01 0.0 0.0} {50.0 0.0 0.01 0.0} {50.0 0.0 0.0 0.01}} {
                    set response {}
                    set eta [expr {$K / 100}]
                    foreach {bar c member} [list 0.0 0.0 truss $K 0.0 truss $K $eta truss \
                                                $K $eta link] {
                        dampedChainOverTiedBar $bar $factors $handler UmfPack $integrator $c \
                            $member
                        analysis Transient
                        equal [analyze 3 $dt] 0
                        lappend response [nodeDisp 4 1]
                    }
                    near [lrange $response 1 end] [lrepeat 3 [lindex $response 0]] 1e-12
                }
            }
        }
    }
    # In the plane each row of k·v of the stiff bar at its tied ends is (a + b) - a - b, which
    # rounds to ±1e-16 of k·v, and ate the bar's own inertia and what the tie's equation held
    # before; so did k·u. Three steps of average acceleration, betaK 0.01 alone: 4.6780946198e-6
    # (an independent solve of the three DOFs left by the tie).
    foreach K {1e100 1e300} {
        foreach handler {Plain Transformation} {
            foreach integrator {{Newmark 0.5 0.25} {AlphaOS 0.9} {TRBDF2} {BackwardEuler}} {
                foreach factors {{0.0 0.01 0.0 0.0} {50.0 0.0 0.0 0.0} {50.0 0.0 0.01 0.0}} {
                    set response {}
                    foreach bar [list 0.0 $K] {
                        dampedPlaneOverTiedBar $bar $factors $handler $integrator
                        analysis Transient
                        equal [analyze 3 $dt] 0
                        lappend response [nodeDisp 4 1] [nodeDisp 2 2]
                    }
                    near [lrange $response 2 3] [lrange $response 0 1] 1e-10
                }
            }
            dampedPlaneOverTiedBar $K {0.0 0.01 0.0 0.0} $handler {Newmark 0.5 0.25}
            analysis Transient
            equal [analyze 3 $dt] 0
            near [nodeDisp 4 1] 4.67809461983292e-6 1e-12
        }
    }
    # The explicit scheme sums its own matrices, and it went on with success to -3.2e74; the
    # gradients, by the tangent, failed with the step. Both as without the stiff bar, which the tie
    # leaves no strain, and du4/dE of the first bar -1/E^2.
    reliability
    foreach K {1e30 1e300} {
        foreach handler {Plain Transformation} {
            set response {}
            foreach bar [list $K 0.0] {
                chainOverTiedBar $bar Constant 1.0
                foreach node {2 3 4} {
                    mass $node 1.0
                }
                define $handler FullGeneral Plain
                algorithm Linear
                integrator KRAlphaExplicit 0.8
                analysis Transient
                equal [analyze 100 0.001] 0
                lappend response [nodeDisp 4 1]
            }
            near [lindex $response 0] [lindex $response 1] 1e-12
            chainOverTiedBar $K Linear
            parameter 1 element 1 E
            define $handler UmfPack Plain
            algorithm Linear
            integrator LoadControl 1.0
            analysis Static
            sensitivityAlgorithm -computeAtEachStep
            equal [analyze 1] 0
            near [sensNodeDisp 4 1 1] -1e-4 1e-10
            # Gradients of steps in time: their residual summed the damping's k·x - k·x at the
            # tied ends after the mass's forces, which k·x alone ate first; beside the bar's own
            # viscosity it took the damping whole.
            foreach {factors eta} [list {0.0 0.01 0.0 0.0} 0.0 {50.0 0.01 0.0 0.0} 0.0 \
                                       {50.0 0.01 0.0 0.0} [expr {$K / 100}]] {
                set gradient {}
                foreach {bar c} [list $K $eta 0.0 0.0] {
                    dampedChainOverTiedBar $bar $factors $handler UmfPack {Newmark 0.5 0.25} $c
                    lappend gradient [gradientAfterSteps $dt]
                }
                near [lindex $gradient 0] [lindex $gradient 1] 1e-10
            }
        }
    }
    # The same in the plane, whose k·x at the tied ends rounds: betaK alone -1.449e-15 for
    # -1.1332966e-14 (an independent solve), as without the stiff bar.
    foreach K {1e100 1e300} {
        foreach handler {Plain Transformation} {
            foreach factors {{0.0 0.01 0.0 0.0} {50.0 0.01 0.0 0.0}} {
                set gradient {}
                foreach bar [list $K 0.0] {
                    dampedPlaneOverTiedBar $bar $factors $handler {Newmark 0.5 0.25}
                    lappend gradient [gradientAfterSteps $dt]
                }
                near [lindex $gradient 0] [lindex $gradient 1] 1e-10
            }
        }
    }
}

scenario "a stiff member or link whose ends a tie moves alike strains nothing" {
    # Each chord component of a member's deformation was formed as c·u - c·u, and each row of its
    # k·v and k·u at the tied ends as (a + b) - a - b: both round to 1e-16 of the motion, which a
    # member of 1e100 turned into forces that ate the inertia and the stiffness that the tie's
    # equations held. Undamped, average acceleration, three steps, in the plane: u4 4.718322660e-6
    # for 4.71833003678615e-6 and v2 -0.770e-12 for -1.06826730140483e-12; betaK 0.01 alone
    # 4.678041595e-6 for 4.67809461920007e-6 (an independent solve of the three DOFs the tie
    # leaves). AlphaOS under an initial tangent takes the initial stiffness's k·u, which a bar
    # rounded alike. All as with the member of no stiffness.
    set dt 0.01
    foreach {ndm members} {2 {Linear PDelta Corotational} 3 {Linear Corotational link}} {
        foreach member $members {
            foreach K {1e100 1e300} {
                foreach handler {Plain Transformation} {
                    foreach {scheme tangent} {{Newmark 0.5 0.25} {} {AlphaOS 0.9} {}
                                              {AlphaOS 0.9} -initial} {
                        foreach factors {{0.0 0.0 0.0 0.0} {0.0 0.01 0.0 0.0} {50.0 0.0 0.0 0.01}} {
                            set response {}
                            foreach stiffness [list 0.0 $K] {
                                dampedFrameOverTiedMember $ndm $member $stiffness $factors \
                                    $handler $scheme
                                algorithm Linear {*}$tangent
                                analysis Transient
                                equal [analyze 3 $dt] 0
                                lappend response [nodeDisp 4 1] [nodeDisp 2 2]
                            }
                            near [lrange $response 2 3] [lrange $response 0 1] 1e-10
                        }
                    }
                }
            }
        }
    }
    foreach {factors u4 v2} {{0.0 0.0 0.0 0.0} 4.71833003678615e-6 -1.06826730140483e-12
                             {0.0 0.01 0.0 0.0} 4.67809461920007e-6 -6.33598279872053e-12} {
        dampedFrameOverTiedMember 2 Linear 1e100 $factors Transformation {Newmark 0.5 0.25}
        analysis Transient
        equal [analyze 3 $dt] 0
        near [nodeDisp 4 1] $u4 1e-12
        near [expr {[nodeDisp 2 2] / $v2}] 1.0 1e-8
    }
    foreach handler {Plain Transformation} {
        foreach factors {{0.0 0.0 0.0 0.0} {0.0 0.01 0.0 0.0} {50.0 0.0 0.01 0.0}} {
            set response {}
            foreach bar {0.0 1e100} {
                dampedPlaneOverTiedBar $bar $factors $handler {AlphaOS 0.9}
                algorithm Linear -initial
                analysis Transient
                equal [analyze 3 $dt] 0
                lappend response [nodeDisp 4 1] [nodeDisp 2 2]
            }
            near [lrange $response 2 3] [lrange $response 0 1] 1e-10
        }
    }
    # du4/dE of the first member, betaK alone: -1.449e-15 for -1.133292e-14, as without the stiff
    # member.
    wipeReliability
    reliability
    foreach handler {Plain Transformation} {
        set gradient {}
        foreach stiffness {1e100 0.0} {
            dampedFrameOverTiedMember 2 Linear $stiffness {0.0 0.01 0.0 0.0} $handler \
                {Newmark 0.5 0.25}
            lappend gradient [gradientAfterSteps $dt]
        }
        near [lindex $gradient 0] [lindex $gradient 1] 1e-10
    }
}

scenario "a stiff member whose ends a tie moves alike and leaves free to turn strains by its turns" {
    # Beside turns that the member holds to 1e-100, each row of its deformation, its k·v and its k·u
    # at the tied ends still formed the translation's c·u - c·u, 1e-16 of the motion, which the
    # member turned into forces that ate what the tie's equations held. As K grows the member holds
    # both ends from turning, so the limit is the chain whose nodes are held, with a member of no
    # stiffness (u4 4.71833003678615e-6 undamped). Undamped, three Newmark steps, 1e100: u4
    # 4.718330e-6 off by 1.6e-6 and v2 by 0.28 of itself; betaK 0.01: u4 off by 1.1e-5.
    set dt 0.01
    foreach member {Linear PDelta Corotational Int} {
        foreach K {1e30 1e100} {
            foreach handler {Plain Transformation} {
                foreach {scheme tangent} {{Newmark 0.5 0.25} {} {AlphaOS 0.9} -initial} {
                    foreach factors {{0.0 0.0 0.0 0.0} {0.0 0.01 0.0 0.0} {50.0 0.0 0.0 0.01}} {
                        set response {}
                        foreach {stiffness turning} [list 0.0 0 $K 1] {
                            dampedFrameOverTiedMember 2 [expr {$turning ? $member : "Linear"}] \
                                $stiffness $factors $handler $scheme $turning
                            algorithm Linear {*}$tangent
                            analysis Transient
                            equal [analyze 3 $dt] 0
                            lappend response [nodeDisp 4 1] [nodeDisp 2 2]
                        }
                        lassign $response u4 v2 stiffU4 stiffV2
                        near $stiffU4 $u4 1e-10
                        near $stiffV2 $v2 1e-8
                    }
                }
            }
        }
    }
}

scenario "a stiff corotational member in space whose ends a tie moves alike holds a static step" {
    # The angles between its chord and its triads, formed anew from the triads' quaternions at
    # the start's chord, rounded to 1e-16, which a member of 1e30 turned into moments: Newton did
    # not converge. Now as with the member of no stiffness.
    foreach K {1e30 1e100} {
        foreach handler {Plain Transformation} {
            set response {}
            foreach stiffness [list 0.0 $K] {
                dampedFrameOverTiedMember 3 Corotational $stiffness {0.0 0.0 0.0 0.0} $handler \
                    {LoadControl 1.0}
                test NormDispIncr 1e-12 10
                algorithm Newton
                analysis Static
                equal [analyze 1] 0
                lappend response [nodeDisp 4 1] [nodeDisp 2 2]
            }
            near [lrange $response 2 3] [lrange $response 0 1] 1e-12
        }
    }
}

# The banded solver solves standard problems only, so its chain has no ties, whose unknowns count
# once or twice by handler, and no multipliers, which make the matrix indefinite.
foreach handler {Plain Transformation {Penalty 1e9 1e9}} {
    scenario "standard modes of a chain: $handler, -symmBandLapack" {
        node 0 0
        fix 0 1
        for {set i 1} {$i <= 5} {incr i} {
            node $i $i
            spring $i [expr {$i - 1}] $i 200
        }
        define $handler
        analysis Static
        set angle [expr {acos(-1) / 11}]
        near [eigen -standard -symmBandLapack 2] \
            [lmap j {1 3} {expr {800 * sin($j * $angle / 2) ** 2}}] 1e-6
        set top [nodeEigenvector 5 2 1]
        near [lmap node {1 2 3 4} {expr {[nodeEigenvector $node 2 1] / $top}}] \
            [lmap i {1 2 3 4} {expr {sin(3 * $i * $angle) / sin(15 * $angle)}}] 1e-6
    }
}

# A portal of 5 by 3 whose beam, of area `A`, equalDOF ties along x, under a lateral load of 10.
proc swayOfTiedPortal {handler system A} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {node x y} {1 0 0 2 5 0 3 0 3 4 5 3} {
        node $node $x $y
    }
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 0.02 2e8 2e-4 1
    element elasticBeamColumn 2 2 4 0.02 2e8 2e-4 1
    element elasticBeamColumn 3 3 4 $A 2e8 2e-4 1
    equalDOF 3 4 1
    pattern Plain 1 Linear {load 3 10.0 0.0 0.0}
    define $handler $system Plain
    algorithm Linear
    integrator LoadControl 1.0
    analysis Static
    equal [analyze 1] 0
    nodeDisp 3 1
}

scenario "a beam that a tie leaves no strain sways alike whatever its area" {
    # A beam made rigid by its area, as users model one, swayed -7.1e-4 with success, or met a
    # pivot of round-off, where its area of 1 gives 4.655e-4.
    foreach handler {Plain Transformation} {
        foreach system [concat $definite $general] {
            set sway [swayOfTiedPortal $handler $system 1.0]
            foreach A {1e30 1e100} {
                near [swayOfTiedPortal $handler $system $A] $sway 1e-10
            }
        }
    }
}

scenario "a DOF that multipliers hold twice is named by the constraint" {
    # The end of the springs is fixed and tied to the support as well: the pivot of its tie's
    # multiplier is 0, and the warning that names the place was left out, as a multiplier has no
    # node of its own.
    foreach system $general {
        wipe
        model basic -ndm 1
        tiedSprings
        fix 7 1
        equalDOF 1 7 1
        pattern Plain 1 Linear {load 5 1.0}
        define Lagrange $system Plain
        analysis Static
        equal [prints {analyze 1} "met a zero pivot at the multiplier that holds node 7 DOF 1:\
                the constraints hold that DOF twice"] -3
    }
}

scenario "the Lanczos method makes up no modes for masses that multipliers tie together" {
    node 1 0
    fix 1 1
    for {set i 1} {$i <= 4} {incr i} {
        node ${i}0 $i -mass 1.3
        spring $i [expr {$i == 1 ? 1 : 10 * ($i - 1)}] ${i}0 [expr {170 + 31 * $i}]
        foreach twin {1 2 3} {
            node $i$twin $i -mass 0.$twin
            equalDOF ${i}0 $i$twin 1
        }
    }
    define Lagrange
    near [eigen 3] [eigen -fullGenLapack 3] 1e-6
    foreach numModes {5 6 7 9} {
        fails {eigen $numModes} "EigenSOE failed in solve()"
    }
}

# A rigid lever from a pin at node 1 to a spring of 100 at node 2, two units away.
proc lever {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    node 3 2 -1
    fix 3 1 1 1
    spring 1 3 2 100
    rigidLink beam 1 2
}

foreach handler $exactHandlers {
    scenario "a lever whose pin settles, in several steps, under $handler" {
        lever
        fix 1 1 0 0
        pattern Plain 1 Linear {
            sp 1 2 0.01
            load 1 0 0 20
        }
        define $handler
        integrator LoadControl 0.25
        analysis Static
        equal [analyze 4] 0
        near [concat [nodeDisp 1] [nodeDisp 2]] {0 0.01 0.045 0 0.1 0.045} 1e-5
    }

    # A support fixed in the model and moved by a load pattern: the pattern's value holds.
    scenario "a fixed support that a pattern moves under $handler" {
        foreach {node x} {1 0 2 1} {
            node $node $x
        }
        fix 1 1
        spring 1 1 2 100
        pattern Plain 1 Linear {
            sp 1 1 0.01
            load 2 1
        }
        define $handler
        integrator LoadControl 0.5
        analysis Static
        equal [analyze 2] 0
        near [displacements 1 2] {0.01 0.02} 1e-6
    }

    scenario "a mass on a lever under $handler" {
        lever
        fix 1 1 1 0
        mass 2 0 4 0
        define $handler
        near [eigen -fullGenLapack 1] 25 1e-5
        near [expr {[nodeEigenvector 2 1 2] / [nodeEigenvector 1 1 3]}] 2 1e-5
    }

    # The pin turns by 0.01 a step; the far end of the lever follows by twice that, and a spring
    # of 50 beyond it carries a load of 3 a step.
    scenario "a lever turned by a prescribed rotation, in two steps, under $handler" {
        lever
        fix 1 1 1 0
        node 4 3 0
        fix 4 0 1 1
        spring 2 2 4 50
        pattern Plain 1 Linear {
            sp 1 3 0.01
            load 4 3 0 0
        }
        define $handler UmfPack
        analysis Static
        equal [analyze 2] 0
        near [concat [nodeDisp 2] [nodeDisp 4 1]] {0 0.04 0.02 0.12} 1e-6
        reactions
        near [nodeReaction 2] {-6 4 0} 1e-6
    }

    scenario "a diaphragm ties fewer DOFs than a node has, under $handler" {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 0 2 0
        node 3 -1 2 0
        fix 1 1 1 1 1 1 0
        fix 2 0 0 1 1 1 0
        fix 3 1 1 1 1 1 1
        spring 1 3 2 100
        rigidDiaphragm 3 1 2
        pattern Plain 1 Linear {load 1 0 0 0 0 0 20}
        define $handler
        analysis Static
        equal [analyze 1] 0
        near [nodeDisp 2] {-0.1 0 0 0 0 0.05} 1e-5
    }
}

foreach handler [linsert $exactHandlers 0 Plain] {
    scenario "a node tied to two others under $handler" {
        model basic -ndm 2 -ndf 2
        foreach {node x y} {1 0 0 2 1 0 3 0 1 4 5 5} {
            node $node $x $y
        }
        fix 1 1 1
        fix 2 0 1
        fix 3 1 0
        spring 1 1 2 100
        spring 2 1 3 50
        equalDOF 2 4 1
        equalDOF 3 4 2
        pattern Plain 1 Linear {load 4 10 10}
        define $handler
        analysis Static
        equal [analyze 1] 0
        near [nodeDisp 4] {0.1 0.2} 1e-5
    }

    scenario "a tie added to a deformed model keeps its gap under $handler" {
        foreach {node x} {1 0 2 1 3 1} {
            node $node $x
        }
        fix 1 1
        spring 1 1 2 100
        spring 2 1 3 100
        pattern Plain 1 Linear {load 2 10}
        define $handler
        analysis Static
        analyze 1
        equalDOF 2 3 1
        equal [analyze 1] 0
        domainChange
        equal [analyze 1] 0
        near [displacements 2 3] {0.2 0.1} 1e-5
    }

    # Each node has its own spring to ground; only the first is loaded.
    scenario "a tie removed and added again between analyses under $handler" {
        foreach {node x} {1 0 2 1 3 2 4 3} {
            node $node $x
        }
        fix 1 1
        fix 4 1
        spring 1 1 2 100
        spring 2 4 3 100
        equalDOF 2 3 1
        pattern Plain 1 Linear {load 2 10}
        define $handler
        analysis Static
        equal [analyze 1] 0
        near [displacements 2 3] {0.05 0.05} 1e-6
        remove mp 3
        equal [analyze 1] 0
        near [displacements 2 3] {0.2 0} 1e-6
        # Tied again where they stand, the two share what the load adds.
        equalDOF 2 3 1
        equal [analyze 1] 0
        near [displacements 2 3] {0.25 0.05} 1e-6
    }

    # The x of node 4 follows the y of node 2 and its y the x. Node 2 is held by a spring of 100
    # in x, node 4 by one of 100 in x and a diagonal one of stiffness s to the origin.
    scenario "a tie between unlike DOFs under $handler" {
        model basic -ndm 2 -ndf 2
        foreach {node x y} {1 0 0 2 1 0 3 0 1 4 1 1} {
            node $node $x $y
        }
        fix 1 1 1
        fix 3 1 1
        spring 1 1 2 100
        spring 2 3 4 100
        spring 3 1 4 30
        equalDOF_Mixed 2 4 2 2 1 1 2
        pattern Plain 1 Linear {load 2 10 0; load 4 0 5}
        define $handler
        analysis Static
        equal [analyze 1] 0
        set s [expr {30 / (2 * sqrt(2))}]
        set a [expr {15 / (100 + $s - $s * $s / (100 + $s))}]
        set b [expr {-$s * $a / (100 + $s)}]
        near [concat [nodeDisp 2] [nodeDisp 4]] [list $a $b $b $a] 1e-6
    }
}

foreach handler {Plain Transformation} {
    scenario "a cycle of ties fails every time, until it is broken, under $handler" {
        tiedSprings
        equalDOF 3 2 1
        mass 7 1.0
        define $handler
        analysis Transient
        equal [prints {analyze 1 0.1} "at node * form a cycle"] -1
        equal [analyze 1 0.1] -1
        remove mp 2
        equal [analyze 1 0.1] 0
    }

    scenario "a DOF that is fixed and tied stays fixed under $handler" {
        tiedSprings
        fix 5 1
        pattern Plain 1 Linear {load 2 15}
        spring 4 2 6 50
        define $handler
        analysis Static
        equal [prints {analyze 1} "constraint at dof 0 already specified*at node 5"] 0
        near [displacements 2 5 6] {0.1 0 0.1}
    }
}

scenario "the transformation handler accepts a repeated tie and refuses a conflicting one" {
    tiedSprings
    equalDOF 2 3 1
    define Transformation
    analysis Static
    equal [silent {analyze 1}] 0
    equalDOF 7 3 1
    equal [prints {analyze 1} "at node 3 tie one DOF in two ways"] -1
}

scenario "the plain handler says what it ignores" {
    lever
    fix 1 1 0 1
    fix 2 1 0 1
    pattern Plain 1 Linear {
        sp 1 2 0.5
        load 2 0 10 0
    }
    define Plain
    analysis Static
    prints {analyze 1} "non-homogeneos constraint for node 1*not identity, ignoring constraint for node 2"
    near [concat [nodeDisp 1] [nodeDisp 2]] {0 0 0 0 0.1 0}
}

scenario "single precision warns once of penalties" {
    foreach {handler system warned} {
        {Penalty 1e8 1e8} SProfileSPD 1  {Penalty 1e8 1e8} ProfileSPD 0  Plain SProfileSPD 0
    } {
        wipe
        model basic -ndm 1
        foreach {node x} {1 0 2 1 3 1 4 2} {
            node $node $x
        }
        fix 1 1
        spring 1 1 2 100
        spring 2 3 4 100
        equalDOF 2 3 1
        pattern Plain 1 Linear {load 4 1}
        constraints {*}$handler
        system $system
        algorithm Linear
        integrator LoadControl 1
        numberer RCM
        test NormUnbalance 1e-5 4
        set messages [captureMessages {analysis Static}]
        equal [regexp -all {WARNING analysis - system SProfileSPD factors in single precision} \
                   $messages] $warned
        holds {![string match *precision* [captureMessages {analyze 1}]]}
        # A system given after the analysis meets the handler there.
        system ProfileSPD
        analysis Static
        set messages [captureMessages [list system $system]]
        equal [regexp -all {WARNING system - system SProfileSPD factors in single precision} \
                   $messages] $warned
    }
}
