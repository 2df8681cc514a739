package require check
package require specimens

# Frames whose hinges are perfectly plastic (Mp = 1000) form a mechanism at their collapse load.
# There the tangent is singular, but the tangent bordered with the reference load and the
# constraint of a path-following step is not, and a push goes on along the plateau.
set systems {ProfileSPD SProfileSPD BandSPD BandGeneral FullGeneral SparseSYM SparseGeneral UmfPack}
set handlers {Plain Transformation {Penalty 1e12 1e12} Lagrange}

# A hinge from node i to node j at the same place: a rotational ElasticPP spring, with the
# translations tied by stiff springs under Plain and by equalDOF otherwise.
proc hinge {tag i j handler} {
    if {$handler eq "Plain"} {
        element zeroLength $tag $i $j -mat 9 9 2 -dir 1 2 6
    } else {
        element zeroLength $tag $i $j -mat 2 -dir 6
        equalDOF $i $j 1 2
    }
}

proc frameModel {{spring 1e10} {hinge {1e5 0.01}}} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 9 $spring
    uniaxialMaterial ElasticPP 2 {*}$hinge
    geomTransf Linear 1
}

# Columns 3 high and a beam 6 long, hinged at the column bases and the beam ends, pushed at the
# top of the left column: the sway mechanism forms at 4 Mp / H.
proc portal {handler {spring 1e10} {hinge {1e5 0.01}} {section {0.1 2e8 1e-2}}} {
    frameModel $spring $hinge
    foreach {node x y} {1 0 0 2 0 0 3 0 3 4 0 3 5 6 3 6 6 3 7 6 0 8 6 0} {
        node $node $x $y
    }
    fix 1 1 1 1
    fix 8 1 1 1
    hinge 11 1 2 $handler
    element elasticBeamColumn 1 2 3 {*}$section 1
    hinge 12 3 4 $handler
    element elasticBeamColumn 2 4 5 {*}$section 1
    hinge 13 5 6 $handler
    element elasticBeamColumn 3 6 7 {*}$section 1
    hinge 14 8 7 $handler
    pattern Plain 1 Linear {load 3 1 0 0}
}

# A column 3 high on one hinge, pushed at its top: it turns about the hinge at Mp / H.
proc cantilever {handler} {
    frameModel
    node 1 0 0
    node 2 0 0
    node 3 0 3
    fix 1 1 1 1
    hinge 11 1 2 $handler
    element elasticBeamColumn 1 2 3 0.1 2e8 1e-2 1
    pattern Plain 1 Linear {load 3 1 0 0}
}

proc push {system handler} {
    constraints {*}$handler
    system $system
    numberer RCM
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator DisplacementControl 3 1 0.002
    analysis Static
}

scenario "a portal and a column are pushed along their plateau under every system and handler" {
    foreach {model collapse} {portal 1333.33333333 cantilever 333.333333333} {
        foreach handler $::handlers {
            foreach system $::systems {
                # Without pivoting, a symmetric factorisation cannot take the multipliers; single
                # precision keeps nothing of the members beside penalties of 1e12, and refuses the
                # step as LoadControl does.
                if {$handler eq "Lagrange" && $system in {ProfileSPD SProfileSPD BandSPD SparseSYM}} {
                    continue
                }
                if {$system eq "SProfileSPD" && [string match Penalty* $handler]} {
                    continue
                }
                wipe
                $model $handler
                push $system $handler
                set code [analyze 100]
                if {$code != 0} {
                    error "$model under $system and $handler: analyze $code at u [nodeDisp 3 1]"
                }
                near [nodeDisp 3 1] 0.2 1e-12
                near [getTime] $collapse 1e-8
            }
        }
    }
}

scenario "a portal whose hinges are stiff beside its members is pushed along its plateau" {
    # Hinges 10 times stiffer than the members' ends and ties of 1e11: at the mechanism, the
    # Cholesky factors of the band meet a pivot that is not positive, of round-off, and the step
    # goes on with the factors that take it.
    foreach handler {Plain {Penalty 1e12 1e12} Transformation} {
        foreach system {BandSPD ProfileSPD BandGeneral} {
            wipe
            portal $handler 1e11 {1e6 0.001} {0.2 3e7 5e-3}
            push $system $handler
            set code [analyze 100]
            if {$code != 0} {
                error "$system under $handler: analyze $code at u [nodeDisp 3 1]"
            }
            near [nodeDisp 3 1] 0.2 1e-12
            near [getTime] 1333.33333333 1e-8
        }
    }
}

# The springs in series, the outer `stiffness` times the inner, pulled at the tip by a scheme
# under Newton. Beyond 1e16 the inner spring is lost to round-off beside the outer.
proc rigidTip {stiffness system numberer scheme} {
    springsInSeries $stiffness
    system $system
    numberer $numberer
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator {*}$scheme
    analysis Static
}

set pathSchemes {
    {DisplacementControl 3 1 0.5} {ArcLength 0.5 1.0} {ArcLength1 0.5 1.0} {HSConstraint 0.5}
    {MinUnbalDispNorm 0.5}
}

scenario "a path-following step beside a rigid spring is refused as a load-controlled one is" {
    # The step solves a tangent whose pivot of round-off stands in for the inner spring; it ended
    # with load factors of 0.501007, 104 and 1e280, or with the nodes at 7e-12 under 0.5. At 1e20
    # the load factor came out right, but the stiff spring's force had lost the inner one's share,
    # and the tip was left unbalanced by 0.5. Each is refused naming the node where the tangent
    # is singular, as a load-controlled step names it: the arc-length schemes, whose iterations
    # creep along the arc without taking up the unbalance, named nothing when they gave up, and
    # MinUnbalDispNorm, whose predictor cannot fix the load factor there, nothing either.
    foreach stiffness {1e17 1e20 1e25 1e30 1e308} {
        foreach system {
            BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack ProfileSPD BandSPD SparseSYM
            SProfileSPD
        } {
            foreach numberer {Plain RCM} {
                foreach scheme [list {LoadControl 0.5} {*}$::pathSchemes] {
                    rigidTip $stiffness $system $numberer $scheme
                    set messages [captureMessages {set code [analyze 1]}]
                    if {$code >= 0 || [getTime] != 0.0 ||
                        ![string match "* at node ? DOF 1: *" $messages]} {
                        error "$scheme under $system and $numberer at $stiffness: analyze $code, \
                           load factor [getTime]: $messages"
                    }
                }
            }
        }
    }
    # Refused where the step ends, as a load-controlled step is, naming where the model is left
    # unbalanced.
    foreach stiffness {1e20 1e25 1e30} {
        foreach scheme {{LoadControl 0.5} {DisplacementControl 3 1 0.5} {ArcLength1 0.5 1.0}} {
            rigidTip $stiffness BandGeneral RCM $scheme
            equal [prints {analyze 1} "pivot* at node * DOF 1: nothing holds the model"] -3
        }
    }
    # A float holds no stiffness of 1e39: the single-precision system says so, where it went on
    # with factors that were not finite.
    rigidTip 1e39 SProfileSPD RCM {LoadControl 0.5}
    equal [prints {analyze 1} "beyond the range of the single-precision factors at node 3 DOF 1"] -3
    # A stiff spring that keeps the inner one's digits is solved by every scheme.
    foreach scheme $::pathSchemes {
        rigidTip 1e12 BandGeneral RCM $scheme
        equal [analyze 1] 0
        # The inner spring carries the load factor, and the outer one moves with it.
        near [nodeDisp 2 1] [getTime] 1e-5
        near [nodeDisp 3 1] [nodeDisp 2 1] 1e-11
    }
}

# Springs in series from a support, pulled at the tip.
proc rigidSeries {springs system scheme algorithm test} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    fix 1 1
    set tag 0
    foreach stiffness $springs {
        incr tag
        node [expr {$tag + 1}] $tag
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    pattern Plain 1 Linear "load [expr {$tag + 1}] 1"
    constraints Plain
    system $system
    numberer RCM
    test {*}$test
    algorithm {*}$algorithm
    integrator {*}$scheme
    analysis Static
}

scenario "a path-following step that gives up beside a rigid spring names the node under every algorithm" {
    # Where the tangent took its pivots as they came (no spring is stiffer than 1e308), where the
    # load factor was not finite, or where an algorithm's correction was not, the step was refused
    # naming nothing.
    foreach {springs algorithm test scheme} {
        {1 1e308 1} Newton {NormDispIncr 1e-10 20} {DisplacementControl 4 1 1.0}
        {1 1e308 1} {KrylovNewton -iterate initial} {NormUnbalance 1e-3 20} {ArcLength 0.5 1.0}
        {1 1e308 1} {NewtonLineSearch -type Bisection} {EnergyIncr 1e-16 20}
            {MinUnbalDispNorm 0.5 -det}
        {1 1e308 1} SecantNewton {FixedNumIter 20} {HSConstraint 0.5}
        {1 1e17} BFGS {NormDispIncr 1e-10 20} {ArcLength1 0.5 1.0}
        {1 1e17 1} {BFGS -initial} {FixedNumIter 20} {DisplacementControl 4 1 1.0}
    } {
        foreach system {BandGeneral ProfileSPD UmfPack SparseSYM} {
            rigidSeries $springs $system $scheme $algorithm $test
            set messages [captureMessages {set code [analyze 3]}]
            if {$code >= 0 || [getTime] != 0.0 ||
                ![string match "* at node ? DOF 1: *" $messages]} {
                error "$algorithm, $test and $scheme under $system beside $springs: analyze $code,\
                   load factor [getTime]: $messages"
            }
        }
    }
    # A test that stops at its count of iterations took the step wherever they had gone along the
    # mode: the arc of 0.5 ended at a load factor of -2e-10 with the nodes at 5e-12, in balance
    # beside a penalty of 1e30, and passed. It is refused, as it is where the test is met, whether
    # the iterations left the arc or kept to it and left the soft spring out.
    foreach {system iterations} {ProfileSPD 20 BandGeneral 8} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0
        node 2 1
        node 3 1
        fix 1 1
        uniaxialMaterial Elastic 1 1.0
        element truss 1 1 2 1.0 1
        equalDOF 2 3 1
        pattern Plain 1 Linear {load 3 1}
        constraints Penalty 1e30 1e30
        system $system
        numberer RCM
        test FixedNumIter $iterations
        algorithm KrylovNewton
        integrator ArcLength 0.5 1.0
        analysis Static
        equal [prints {analyze 1} "the step has not solved the model*round-off, not zero, at node\
            * DOF 1"] -3
        holds {[getTime] == 0.0}
    }
}

scenario "a portal whose hinges have rigid ties is pushed to its plateau, or refused" {
    # Ties of 1e30 leave nothing of the members' stiffness at the joints: the push went on with load
    # factors of 66733 while the bases carried 75. Ties of 1e12 reach the collapse load 4 Mp / H.
    foreach system {BandGeneral ProfileSPD SparseGeneral} {
        wipe
        portal Plain 1e30 {1e5 0.001} {0.1 2e8 1e-3}
        push $system Plain
        if {$system eq "BandGeneral"} {
            holds {[prints {analyze 10} "round-off, not zero, at node * DOF *"] < 0}
        } else {
            holds {[analyze 10] < 0}
        }
        holds {[getTime] == 0.0}
        wipe
        portal Plain 1e12 {1e5 0.001} {0.1 2e8 1e-3}
        push $system Plain
        equal [analyze 100] 0
        near [getTime] 133.333333333 1e-8
        reactions
        near [expr {-[nodeReaction 1 1] - [nodeReaction 8 1]}] 133.333333333 1e-8
    }
}

scenario "single precision beside a spring 1e16 times stiffer is refused by every path-following scheme" {
    # A chain of 1, 1e16 and 1, or the two soft springs tied by a penalty of 1e16, pulled at its
    # tip by 1: the float factors lose the soft springs beside the stiff tie, and the steps ended
    # at a load factor of 1 with the middle nodes at 2.6e-11, where both are 0.5.
    foreach tie {spring penalty} {
        foreach scheme {{DisplacementControl 4 1 1.0} {ArcLength 1.0 1.0} {ArcLength1 1.0 1.0}
                        {HSConstraint 1.0} {MinUnbalDispNorm 1.0}} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach node {1 2 3 4} {
                node $node [expr {$node - 1.0}]
            }
            fix 1 1
            uniaxialMaterial Elastic 1 1.0
            uniaxialMaterial Elastic 2 1e16
            element truss 1 1 2 1.0 1
            element truss 3 3 4 1.0 1
            if {$tie eq "spring"} {
                element truss 2 2 3 1.0 2
                constraints Plain
            } else {
                equalDOF 2 3 1
                constraints Penalty 1e16 1e16
            }
            pattern Plain 1 Linear {load 4 1}
            system SProfileSPD
            numberer RCM
            test NormDispIncr 1e-10 20
            algorithm Newton
            integrator {*}$scheme
            analysis Static
            set code [analyze 1]
            if {$code >= 0 || [getTime] != 0.0} {
                error "$scheme with a $tie: analyze $code, load factor [getTime]"
            }
        }
    }
}

scenario "the other path-following schemes take their steps from the plateau" {
    # The column has yielded; each scheme takes ten steps from there, along the plateau or back
    # from it (the reference load does no work along the mechanism, so that the sign of dLambda
    # does not choose), and never beyond the collapse load.
    foreach scheme {{ArcLength 0.01 0.0} {ArcLength1 0.01 0.0} {HSConstraint 0.01}} {
        foreach system {ProfileSPD BandGeneral UmfPack} {
            wipe
            cantilever Plain
            push $system Plain
            equal [analyze 60] 0
            integrator {*}$scheme
            equal [analyze 10] 0
            holds {abs([getTime]) <= 333.333333334}
            holds {abs([lindex [eleResponse 11 force] 2]) <= 1000.0 + 1e-9}
        }
    }
}

scenario "an arc-length push from rest goes on where its discriminant is zero but for round-off" {
    # With alpha 0, at the mechanism of the stiff portal the constraint meets the path in a double
    # root, whose discriminant round-off may leave below zero. The push goes on, along the plateau
    # or back from it, and never beyond the collapse load.
    foreach system {BandGeneral ProfileSPD BandSPD} {
        wipe
        portal Plain 1e11 {1e6 0.001} {0.2 3e7 5e-3}
        push $system Plain
        integrator ArcLength 0.01 0.0
        equal [analyze 100] 0
        holds {abs([getTime]) <= 1333.33333334}
    }
}

# Frames of n bays, 6 wide, on columns 3 high, with hinges of Mp = 100 at the column bases and the
# beam ends, pushed at the top of the left column: the sway mechanism forms at (3 n + 1) Mp / H.
# Without bays, a column 4 high on one hinge, which turns about it at Mp / 4.
proc bays {n} {
    frameModel 1e9 {1e5 0.001}
    if {$n == 0} {
        node 1 0 0
        node 2 0 0
        node 3 0 4
        fix 1 1 1 1
        hinge 11 1 2 Plain
        element elasticBeamColumn 1 2 3 0.01 2e8 1e-4 1
        pattern Plain 1 Linear {load 3 1 0 0}
        return 25.0
    }
    for {set b 0} {$b <= $n} {incr b} {
        set base [expr {10 * $b}]
        node [expr {$base + 1}] [expr {6.0 * $b}] 0
        node [expr {$base + 2}] [expr {6.0 * $b}] 0
        node [expr {$base + 3}] [expr {6.0 * $b}] 3
        fix [expr {$base + 1}] 1 1 1
        hinge [expr {100 + $b}] [expr {$base + 1}] [expr {$base + 2}] Plain
        element elasticBeamColumn [expr {$b + 1}] [expr {$base + 2}] [expr {$base + 3}] \
            0.1 2e8 1e-3 1
    }
    for {set b 0} {$b < $n} {incr b} {
        set base [expr {10 * $b}]
        node [expr {$base + 4}] [expr {6.0 * $b}] 3
        node [expr {$base + 5}] [expr {6.0 * $b + 6}] 3
        hinge [expr {200 + 2 * $b}] [expr {$base + 3}] [expr {$base + 4}] Plain
        hinge [expr {201 + 2 * $b}] [expr {$base + 5}] [expr {$base + 13}] Plain
        element elasticBeamColumn [expr {50 + $b}] [expr {$base + 4}] [expr {$base + 5}] \
            0.1 2e8 1e-3 1
    }
    pattern Plain 1 Linear {load 3 1 0 0}
    return [expr {100.0 * (3 * $n + 1) / 3}]
}

# A cantilever 3 long of one displacement-based beam over two Legendre points, of a section of two
# perfectly plastic fibres (Mp = 400), pushed at its tip, node 3: the mechanism forms when the
# section nearer the support yields, at Mp over its distance from the tip, 1.5 (1 + 1 / sqrt 3).
proc fibreCantilever {} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial ElasticPP 3 2e8 0.001
    section Fiber 1 {
        fiber 0.1 0 0.01 3
        fiber -0.1 0 0.01 3
    }
    node 1 0 0
    node 3 0 3
    fix 1 1 1 1
    geomTransf Linear 1
    element dispBeamColumn 1 1 3 2 1 1
    pattern Plain 1 Linear {load 3 1 0 0}
    return [expr {400 / (1.5 * (1 + 1 / sqrt(3)))}]
}

scenario "arc-length steps follow a plateau whose tangent is singular, each as long as its arc" {
    # Along the plateau the tangent is singular, and the load factor stays at the collapse load
    # while the top goes on, by a step a little shorter than the arc, which also counts the turns.
    # Round-off in the sums of solutions that grew as 1 over a pivot of round-off took the column's
    # top to 1111 in one step, or turned the step back and forth between +25 and -25.
    foreach model {{bays 0} {bays 1} {bays 2} fibreCantilever} {
        foreach scheme {{ArcLength 0.01 0.0} {ArcLength1 0.01 0.0} {HSConstraint 0.01 1.0 0.0}} {
            wipe
            set collapse [{*}$model]
            constraints Plain
            system BandGeneral
            numberer RCM
            test NormDispIncr 1e-12 20
            algorithm Newton
            integrator {*}$scheme
            analysis Static
            set top 0.0
            for {set step 1} {$step <= 40} {incr step} {
                equal [analyze 1] 0
                set move [expr {[nodeDisp 3 1] - $top}]
                set top [nodeDisp 3 1]
                if {$move <= 0.0 || $move > 0.01 || [getTime] > $collapse * (1 + 1e-12)} {
                    error "$model under $scheme, step $step: the top moved $move to $top at a\
                        load factor of [getTime]"
                }
            }
            near [getTime] $collapse 1e-8
            holds {$top > 0.1}
        }
    }
}

scenario "under Lagrange multipliers the column's hinge is named where it frees the column" {
    # With the supports held by multipliers, the sparse LU kept round-off for the pivot of the
    # hinge's rotation and went on to an exact zero at the base's translation, held by a spring of
    # 1e9: the push was refused on entering the plateau, naming node 2 DOF 1.
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach numberer {Plain RCM AMD} {
            wipe
            bays 0
            constraints Lagrange
            system $system
            numberer $numberer
            test NormDispIncr 1e-12 20
            algorithm Newton
            integrator DisplacementControl 3 1 0.01
            analysis Static
            set code [analyze 40]
            if {$code != 0} {
                error "$system under $numberer: analyze $code at u [nodeDisp 3 1]"
            }
            near [nodeDisp 3 1] 0.4 1e-12
            near [getTime] 25.0 1e-8
            reactions
            near [nodeReaction 1 1] -25.0 1e-9
            # A load beyond it is refused, naming an unknown that the column turns with.
            integrator LoadControl 10
            set messages [captureMessages {set code [analyze 1]}]
            holds {$code < 0}
            holds {[regexp {at node (\d) DOF (\d): nothing holds} $messages -> node dof]}
            if {"$node $dof" ni {{2 3} {3 1} {3 3}}} {
                error "$system under $numberer: node $node DOF $dof named"
            }
        }
    }
}

scenario "every algorithm follows the portal's plateau by arc length" {
    # The algorithms that update or accelerate the correction solve with the same bordered tangent;
    # they went back along the plateau, beyond it to -126, or failed at its start.
    foreach algorithm {ModifiedNewton KrylovNewton NewtonLineSearch BFGS Broyden {Newton -initial}} {
        foreach scheme {{ArcLength 0.01 0.0} {ArcLength1 0.01 0.0} {HSConstraint 0.01 1.0 0.0}} {
            wipe
            set collapse [bays 1]
            constraints Plain
            system BandGeneral
            numberer RCM
            test NormDispIncr 1e-12 50
            algorithm {*}$algorithm
            integrator {*}$scheme
            analysis Static
            equal [analyze 60] 0
            near [getTime] $collapse 1e-8
            near [nodeDisp 3 1] 0.2847 1e-3
        }
    }
}

scenario "three bars collapse where the tangent is exactly zero, and the push goes on" {
    # Bars of Ny = 250 from (-1, 1), (0, 1) and (1, 1) to a node below the middle one, loaded down
    # by 603.553, just below Ny (1 + sqrt 2): the middle bar yields at a load factor of 0.789117,
    # the outer ones at 1, where nothing is left of the tangent of the one free DOF. The
    # constraint of the step holds it there, and the push goes on at the collapse load; it stopped
    # at 0.976569 with "a zero pivot at node 4 DOF 2". A step that starts with a load increment has
    # no solution there, and says so.
    # The load factor is read to six decimals; the bars' forces hold it to the last digits.
    set collapse [expr {250 * (1 + sqrt(2)) / 603.553}]
    foreach handler $::handlers {
        foreach system $::systems {
            if {$handler eq "Lagrange" && $system in {ProfileSPD SProfileSPD BandSPD SparseSYM}} {
                continue
            }
            foreach scheme {
                {DisplacementControl 4 2 -0.0004} {ArcLength 0.0004 0.0} {ArcLength1 0.0004 0.0}
                {HSConstraint 0.0004 1.0 0.0} {MinUnbalDispNorm 0.1} {HSConstraint 60 0.0 1.0}
            } {
                wipe
                model basic -ndm 2 -ndf 2
                node 1 -1 1
                node 2 0 1
                node 3 1 1
                node 4 0 0
                fix 1 1 1
                fix 2 1 1
                fix 3 1 1
                fix 4 1 0
                uniaxialMaterial ElasticPP 1 2e8 1.25e-3
                foreach bar {1 2 3} {
                    element truss $bar $bar 4 0.001 1
                }
                pattern Plain 1 Linear {load 4 0 -603.553}
                constraints {*}$handler
                system $system
                numberer RCM
                test NormDispIncr 1e-12 20
                algorithm Newton
                integrator {*}$scheme
                analysis Static
                # A load increment, or an arc of the load factor alone, has no solution there.
                if {$scheme in {{MinUnbalDispNorm 0.1} {HSConstraint 60 0.0 1.0}}} {
                    set code [prints {analyze 20} "the tangent is singular, and the constraint\
                        does not hold the model"]
                    holds {$code < 0 && [getTime] <= $collapse + 1e-6}
                    continue
                }
                # Under Lagrange the multipliers count in the arc, so that the arcs go far less
                # far (see the command reference).
                set far [expr {$handler eq "Lagrange" && [lindex $scheme 0] ne
                    "DisplacementControl" ? 0 : 1}]
                set code [analyze 20]
                if {$code != 0 || ($far && abs([getTime] - $collapse) > 1e-6)} {
                    error "$scheme under $system and $handler: analyze $code at a load factor of\
                        [getTime], u [nodeDisp 4 2]"
                }
                if {$far} {
                    near [nodeDisp 4 2] -0.008 1e-9
                    foreach bar {1 2 3} {
                        near [eleResponse $bar axialForce] 250.0 1e-9
                    }
                }
            }
        }
    }
}

scenario "a push beyond a limit point goes on where the tangent is regular but not definite" {
    # Two corotational bars 0.3 high over a span of 2, their apex pushed down through the snap: past
    # the limit point the tangent has a negative pivot, which BandSPD's factors refuse; the step
    # takes it. At twice the height the bars have their length again and carry nothing.
    foreach system {BandSPD ProfileSPD SparseSYM BandGeneral} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0
        node 2 2 0
        node 3 1 0.3
        fix 1 1 1
        fix 2 1 1
        uniaxialMaterial Elastic 1 1e4
        element corotTruss 1 1 3 1.0 1
        element corotTruss 2 2 3 1.0 1
        pattern Plain 1 Linear {load 3 0 -1}
        constraints Plain
        system $system
        numberer RCM
        test NormDispIncr 1e-10 30
        algorithm Newton
        integrator DisplacementControl 3 2 -0.01
        analysis Static
        equal [analyze 60] 0
        near [nodeDisp 3 2] -0.6 1e-12
        near [getTime] 0.0 1e-6
    }
}

scenario "a mechanism that the controlled degree of freedom does not see is refused" {
    # Beside the portal, a column on a hinge of a tenth of its strength, loaded by the same pattern:
    # it turns about its hinge at a load factor of 100 / 3, which the push of the portal does not
    # hold.
    foreach system {ProfileSPD BandGeneral UmfPack} {
        wipe
        portal Plain
        uniaxialMaterial ElasticPP 3 1e4 0.01
        node 21 20 0
        node 22 20 0
        node 23 20 3
        fix 21 1 1 1
        element zeroLength 21 21 22 -mat 9 9 3 -dir 1 2 6
        element elasticBeamColumn 31 22 23 0.1 2e8 1e-2 1
        pattern Plain 2 Linear {load 23 1 0 0}
        push $system Plain
        set code [prints {analyze 100} "the constraint does not hold the model where it is"]
        holds {$code < 0}
        holds {[getTime] < 100.0 / 3}
    }
}

scenario "a transient run through the mechanism is held by its mass" {
    # A mass of 10 at the column's top, pushed by 500 from rest: once the hinge has yielded, its
    # moment is Mp, and the mass speeds up at (500 - Mp / H) / 10.
    foreach system {ProfileSPD BandGeneral UmfPack} {
        wipe
        cantilever Plain
        remove loadPattern 1
        mass 3 10 10 0
        pattern Plain 2 Constant {load 3 500 0 0}
        constraints Plain
        system $system
        numberer RCM
        test NormDispIncr 1e-12 50
        algorithm Newton
        integrator Newmark 0.5 0.25
        analysis Transient
        equal [analyze 100 0.01] 0
        near [nodeAccel 3 1] [expr {(500 - 1000 / 3.0) / 10}] 1e-6
        near [lindex [eleResponse 11 force] 2] 1000.0 1e-9
    }
}

scenario "Lagrange multipliers under a system that factors without pivoting are named as the cause" {
    # The algorithm solves first under a load-controlled step, and the scheme, for its reference
    # load, under a path-following one: both name the cause.
    foreach {integrator code} {
        {LoadControl 1} -3
        {DisplacementControl 3 1 0.001} -2
        {ArcLength 0.01 0.0} -2
        {MinUnbalDispNorm 0.01} -2
        {HSConstraint 0.01} -2
    } {
        foreach system {ProfileSPD SProfileSPD BandSPD SparseSYM} {
            wipe
            model basic -ndm 2 -ndf 2
            node 1 0 0
            node 2 1 0
            node 3 1 0
            fix 1 1 1
            fix 2 0 1
            uniaxialMaterial Elastic 1 100
            element truss 1 1 2 1.0 1
            equalDOF 2 3 1 2
            pattern Plain 1 Linear {load 3 1 0}
            constraints Lagrange
            system $system
            test NormDispIncr 1e-10 10
            algorithm Newton
            integrator {*}$integrator
            analysis Static
            equal [prints {analyze 1} "the Lagrange multipliers make the system indefinite, which\
                * factors without pivoting; they need a general system"] $code
        }
    }
}

# One quad of plane strain, 1 by 1, pulled in x at its right side, held in x at its left and free to
# narrow. Perfectly plastic at the yield stress 1, it yields at the load 2 / sqrt(3), where the
# stress across the plane is half that along the pull.
proc plasticBlock {law} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial {*}$law
    node 1 0 0
    node 2 1 0
    node 3 1 1
    node 4 0 1
    fix 1 1 1
    fix 2 0 1
    fix 4 1 0
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    pattern Plain 1 Linear {load 2 0.5 0 ; load 3 0.5 0}
    constraints Plain
    numberer Plain
    system BandGeneral
}

# The largest force that the block's element leaves unbalanced at a free DOF.
proc blockUnbalance {} {
    reactions
    set largest 0.0
    foreach {node dof} {2 1 3 1 3 2 4 2} {
        set largest [expr {max($largest, abs([nodeReaction $node $dof]))}]
    }
    return $largest
}

scenario "a perfectly plastic block carries no more than its strength, however far it flows" {
    set strength [expr {2 / sqrt(3)}]
    set j2 {J2Plasticity 1 1000.0 500.0 1.0 1.0 0.0 0.0}
    # Each return map stopped short of the yield surface by 1e-8 of its flow, so that a step that
    # flowed by 2265 carried 1.2 and one of 47479 carried 2.1, and a failed step left the block
    # unbalanced by 0.011 at the strain that it had committed.
    plasticBlock $j2
    test NormUnbalance 1e-8 30
    algorithm BFGS
    integrator LoadControl 0.15
    analysis Static
    equal [analyze 7] 0
    holds {[analyze 1] < 0}
    near [getTime] 1.05
    near [nodeDisp 3 1] 0.00075
    holds {[blockUnbalance] < 1e-12}
    # The bounding surface of the cyclic law without hardening, of radius sqrt(8/3) Su, did the
    # same by 1e-8 of the excess of its trial stress, and went on to 1.154788.
    foreach law [list $j2 {MultiaxialCyclicPlasticity 1 0 1000.0 500.0 0.5 0.0 1.0 1.0 0.0 0.0}] {
        plasticBlock $law
        test NormUnbalance 1e-8 30
        algorithm Newton
        integrator MinUnbalDispNorm 0.15
        analysis Static
        for {set step 1} {$step <= 14} {incr step} {
            if {[analyze 1] < 0} break
            holds {[getTime] <= $strength * (1 + 1e-6)}
            holds {[blockUnbalance] < 1e-8}
        }
        # It flows at its strength, and a failed step leaves it where it stood.
        holds {$step > 10}
        near [getTime] $strength 1e-6
        holds {[blockUnbalance] < 1e-8}
    }
}

scenario "quasi-Newton updates that break down do not stop a push where it stands unbalanced" {
    # Pushed by displacement along its plateau, the iterations of BFGS grew to 1e40, where the
    # update cancelled to a correction of nothing: the test of the displacement increment passed,
    # and the step stood at a load factor of -8e24, unbalanced by 6e42.
    plasticBlock {DruckerPrager 1 1000.0 500.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0}
    test NormDispIncr 1e-10 30
    algorithm BFGS
    integrator DisplacementControl 3 1 0.0005
    analysis Static
    for {set step 1} {$step <= 9} {incr step} {
        captureMessages {set code [analyze 1]}
        if {$code < 0} break
        holds {[blockUnbalance] <= 1e-6 * max(1.0, abs([getTime]))}
    }
}

scenario "quasi-Newton updates under a path-following push leave out the load factor's load" {
    # A cantilever 2 long whose hinges yield at the moment 1 turns at the load 0.5. Broyden's
    # updates took the residual that the load factor's change made as one of the elements, and
    # MinUnbalDispNorm cancelled the correction that they grew: the test of the displacement
    # increment passed at the load factors 1.04 and -1.04, the tip unbalanced by 0.54.
    foreach algorithm {Broyden BFGS} {
        wipe
        model basic -ndm 2 -ndf 3
        uniaxialMaterial Steel01 1 1.0 1e3 0.0
        uniaxialMaterial Elastic 2 1e7
        section Aggregator 1 1 Mz 2 P
        geomTransf Linear 1
        node 1 0 0
        node 2 0 2
        fix 1 1 1 1
        element beamWithHinges 1 1 2 1 0.2 1 0.2 2e4 1e7 1 1
        pattern Plain 1 Linear {load 2 1 0 0}
        constraints Plain
        numberer Plain
        system BandGeneral
        test NormDispIncr 1e-10 30
        algorithm $algorithm
        integrator MinUnbalDispNorm 0.15
        analysis Static
        for {set step 1} {$step <= 15} {incr step} {
            captureMessages {equal [analyze 1] 0}
            holds {abs([getTime]) <= 0.5 * (1 + 1e-9)}
            reactions
            foreach dof {1 2 3} {
                holds {abs([nodeReaction 2 $dof]) < 1e-8}
            }
        }
    }
}
