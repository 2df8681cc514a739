# Every transient scheme against the exact response of an oscillator of unit mass.
package require check

set omega 4.0

# A scheme, its order of accuracy with damping and without, and its kind:
#   iterated   converges under Newton's method
#   multistep  the same, and starts again with the trapezoidal rule after a failed step
#   fixed      takes a fixed number of iterations
#   single     solves once a step
set schemes {
    {Newmark 0.5 0.25}                          2 2 iterated
    {Newmark 0.6 0.3025 -form A}                1 1 iterated
    {Newmark1 0.5 0.25}                         2 2 iterated
    {HHT 0.8}                                   2 2 iterated
    {HHT 0.8 0.36 0.7}                          2 2 iterated
    {HHT_TP 0.8 0.36 0.7}                       2 2 iterated
    {HHTGeneralized 0.8}                        2 2 iterated
    {HHTGeneralized_TP 0.8}                     2 2 iterated
    {GeneralizedAlpha 0.9 0.7}                  2 2 iterated
    {GeneralizedAlpha 0.9 0.7 0.36 0.7}         2 2 iterated
    {WilsonTheta 1.4}                           2 2 iterated
    {Collocation 1.2}                           2 2 iterated
    {NewmarkHSIncrLimit 0.5 0.25 0.002}         2 2 iterated
    {NewmarkHSIncrReduct 0.5 0.25 0.8}          2 2 iterated
    {HHTHSIncrLimit 0.8 0.002 -normType 0}      2 2 iterated
    {HHTHSIncrLimit_TP 0.8 0.002}               2 2 iterated
    {HHTHSIncrReduct 0.8 0.8}                   2 2 iterated
    {HHTHSIncrReduct_TP 0.8 0.8}                2 2 iterated
    {CollocationHSIncrLimit 1.2 0.002}          2 2 iterated
    {CollocationHSIncrReduct 1.2 0.2 0.5 0.8}   2 2 iterated
    {NewmarkHSFixedNumIter 0.5 0.25}            2 2 fixed
    {HHTHSFixedNumIter 0.8 -polyOrder 3}        2 2 fixed
    {HHTHSFixedNumIter_TP 0.8 -polyOrder 1}     2 2 fixed
    {CollocationHSFixedNumIter 1.2}             2 2 fixed
    TRBDF2                                      2 2 multistep
    Bathe                                       2 2 multistep
    TRBDF3                                      1 1 multistep
    Bathe3                                      1 1 multistep
    Houbolt                                     2 2 multistep
    BackwardEuler                               2 2 multistep
    {BackwardEuler 1}                           2 2 multistep
    CentralDifference                           2 - single
    CentralDifferenceAlternative                1 2 single
    CentralDifferenceNoDamping                  2 2 single
    {NewmarkExplicit 0.5}                       2 2 single
    {HHTExplicit 0.9 0.6}                       2 2 single
    {HHTExplicit_TP 0.9 0.6}                    2 2 single
    {HHTGeneralizedExplicit 0.5 0.5}            2 2 single
    {HHTGeneralizedExplicit_TP 0.5 0.5}         2 2 single
    {AlphaOS 0.8}                               2 2 single
    {AlphaOS_TP 0.8 -updateElemDisp}            2 2 single
    {AlphaOSGeneralized 0.8 -updateElemDisp}    2 2 single
    {AlphaOSGeneralized_TP 0.8}                 2 2 single
    {KRAlphaExplicit 0.8}                       2 2 single
    {KRAlphaExplicit_TP 0.8}                    2 2 single
}

proc useAlgorithm {kind} {
    if {$kind eq "fixed"} {
        test FixedNumIter 3
    } else {
        test NormDispIncr 1e-13 100
    }
    algorithm [expr {$kind eq "single" ? "Linear" : "Newton"}]
}

# The node and the bar each have half of the mass and of the damping. The load is ramp * t.
proc oscillator {scheme kind zeta ramp v0} {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 1 -mass 0.5 -vel $v0
    fix 1 1
    uniaxialMaterial Elastic 1 [expr {$::omega**2}]
    element truss 1 1 2 1.0 1 -rho 1.0 -doRayleigh 1
    rayleigh [expr {2 * $zeta * $::omega}] 0 0 0
    pattern Plain 1 Linear [list load 2 $ramp]
    constraints Plain
    numberer Plain
    system FullGeneral
    useAlgorithm $kind
    integrator {*}$scheme
    analysis Transient
}

proc exact {t zeta ramp v0} {
    set k [expr {$::omega**2}]
    set decay [expr {$zeta * $::omega}]
    set wd [expr {$::omega * sqrt(1 - $zeta**2)}]
    set a [expr {2 * $decay * $ramp / $k**2}]
    set b [expr {($v0 - $ramp / $k + $decay * $a) / $wd}]
    expr {$ramp * $t / $k - $a + exp(-$decay * $t) * ($a * cos($wd * $t) + $b * sin($wd * $t))}
}

# The largest error over the next `duration`, relative to the amplitude of the free vibration.
proc largestError {duration dt zeta ramp v0} {
    set largest 0.0
    set start [getTime]
    for {set i 1} {$i <= round($duration / $dt)} {incr i} {
        equal [analyze 1 $dt] 0
        set error [expr {[nodeDisp 2 1] - [exact [expr {$start + $i * $dt}] $zeta $ramp $v0]}]
        set largest [expr {max($largest, abs($error))}]
    }
    near [getTime] [expr {$start + $duration}]
    expr {$largest * $::omega / abs($v0 - $ramp / $::omega**2)}
}

proc checkOrder {scheme kind order zeta exactZeta ramp v0} {
    foreach dt {0.01 0.005} {
        oscillator $scheme $kind $zeta $ramp $v0
        lappend errors [largestError 1.2 $dt $exactZeta $ramp $v0]
    }
    lassign $errors coarse fine
    holds "$fine < 0.05 / 20**($order - 1)"
    near [expr {log($coarse / $fine) / log(2)}] $order 0.15
}

foreach {scheme dampedOrder undampedOrder kind} $schemes {
    set zeta [expr {$scheme eq "CentralDifferenceNoDamping" ? 0.0 : 0.05}]

    scenario "$scheme follows a ramp load at its order" {
        checkOrder $scheme $kind $dampedOrder 0.05 $zeta 1.0 0.0
    }

    if {$undampedOrder ne "-"} {
        scenario "$scheme starts from an initial velocity" {
            checkOrder $scheme $kind $undampedOrder 0.0 0.0 0.0 1.0
        }
    }

    scenario "$scheme is not disturbed by failed steps, initialize and reset" {
        oscillator $scheme $kind 0.05 1.0 0.0
        analyze 60 0.01
        set undisturbed [list [nodeDisp 2 1] [nodeVel 2 1] [getTime]]

        reset
        initialize
        analyze 30 0.01
        initialize
        equal [analyze 1 0.0] -2
        test NormDispIncr -1.0 2
        algorithm Newton
        equal [analyze 1 0.02] -3
        useAlgorithm $kind
        equal [analyze 30 0.01] 0
        near [list [nodeDisp 2 1] [nodeVel 2 1] [getTime]] $undisturbed \
            [expr {$kind eq "multistep" ? 1e-5 : 1e-11}]
    }

    scenario "$scheme carries its motion over a change of the step" {
        oscillator $scheme $kind 0.05 1.0 0.0
        analyze 100 0.004
        holds {[largestError 0.5 0.002 $zeta 1.0 0.0] < 0.02}
    }

    if {$scheme ne "CentralDifference"} {
        scenario "$scheme carries its motion over a change of the equations" {
            oscillator $scheme $kind 0.05 1.0 0.0
            analyze 101 0.004
            node 0 2 -mass 1.0
            holds {[largestError 0.4 0.004 $zeta 1.0 0.0] < 0.02}
        }
    }
}

scenario "the leapfrog schemes report their acceleration" {
    foreach scheme {CentralDifferenceAlternative CentralDifferenceNoDamping} {
        oscillator $scheme single 0.0 0.0 1.0
        analyze 2 0.01
        near [nodeAccel 2 1] [expr {-0.01 * $omega**2}]
    }
}

scenario "central difference refuses a second correction of a step" {
    oscillator CentralDifference iterated 0.0 1.0 0.0
    equal [prints {analyze 2 0.01} "requires a LINEAR solution algorithm"] -3
}

scenario "every explicit scheme shakes the mass of an element as that of a node" {
    foreach {scheme - - kind} $schemes {
        if {$kind ne "single"} {
            continue
        }
        set shaken {}
        foreach {nodeMass rho} {1.0 0.0  0.5 1.0} {
            wipe
            model basic -ndm 1
            node 1 0
            node 2 1 -mass $nodeMass
            fix 1 1
            uniaxialMaterial Elastic 1 [expr {$omega**2}]
            element truss 1 1 2 1.0 1 -rho $rho
            pattern UniformExcitation 1 1 -accel {Trig 0 9 1 -factor 3}
            useAlgorithm single
            integrator {*}$scheme
            analysis Transient
            equal [analyze 50 0.01] 0
            lappend shaken [nodeDisp 2 1]
        }
        holds {abs([lindex $shaken 0]) > 1e-3}
        near {*}$shaken 1e-9
    }
}

scenario "two trapezoidal steps follow a failed one" {
    foreach retry {Houbolt {Newmark 0.5 0.25}} {
        oscillator Houbolt multistep 0.05 1.0 0.0
        analyze 5 0.1
        analyze 1 -1.0
        if {$retry ne "Houbolt"} {
            integrator {*}$retry
        }
        analyze 2 0.1
        lappend reached [nodeDisp 2 1]
    }
    near {*}$reached
}

scenario "a scheme given after the analysis takes over" {
    foreach scheme {TRBDF2 TRBDF3 Houbolt BackwardEuler} {
        set reached {}
        foreach first [list $scheme {Newmark 0.5 0.25}] {
            oscillator $first multistep 0.05 1.0 0.0
            if {$first ne $scheme} {
                integrator $scheme
            }
            analyze 5 0.1
            lappend reached [nodeDisp 2 1]
        }
        near {*}$reached
    }
}

scenario "a secant request gets the current tangent" {
    oscillator {Newmark 0.5 0.25} iterated 0.05 1.0 0.0
    algorithm Linear -secant
    holds {[largestError 0.5 0.005 0.05 1.0 0.0] < 1e-3}
}

# One iteration of a step of 0.5 from rest: the full increment is 0.5 / (16 + 4 / 0.5^2).
scenario "the hybrid schemes shape an increment" {
    foreach {scheme expected} {
        {NewmarkHSIncrReduct 0.5 0.25 0.25} 0.00390625
        {NewmarkHSIncrLimit 0.5 0.25 0.01} 0.01
        {NewmarkHSIncrLimit 0.5 0.25 0.02} 0.015625
    } {
        oscillator $scheme single 0.0 1.0 0.0
        analyze 1 0.5
        near [nodeDisp 2 1] $expected
    }
}

scenario "parameters that give no scheme are refused" {
    foreach scheme {
        {Collocation 1.7} {CollocationHSIncrReduct 2.0 0.5} {HHTGeneralized -1}
        {HHTGeneralizedExplicit 0.5 1.0} {KRAlphaExplicit_TP -1}
    } {
        fails {integrator {*}$scheme} "WARNING - "
    }
    foreach {scheme message} {
        {HHT 2.0} "HHT::newStep() - error in variable\ngamma = -0.5 beta = 0\n"
        {WilsonTheta 0} "WilsonTheta::newStep() - error in variable\ntheta: 0 <= 0.0\n"
        {NewmarkHSIncrLimit 0.5 0.25 0} "gamma = 0.5 beta = 0.25 limit = 0\n"
    } {
        oscillator $scheme iterated 0.0 1.0 0.0
        equal [prints {analyze 1 0.1} $message] -2
    }
}

scenario "a failed command leaves the scheme that was running" {
    oscillator {Newmark 0.5 0.25} iterated 0.05 1.0 0.0
    fails {integrator} "WARNING need to specify an Integrator type"
    fails {integrator Foo} "WARNING No Integrator type exists"
    fails {integrator Transient Foo} "Transient Integrator Not Found"
    fails {integrator HHT_TP 1 2} "WARNING - incorrect number of args want HHT_TP \$alpha <"
    fails {integrator AlphaOS x} "invalid args want AlphaOS *\n          or AlphaOS \$alpha \$beta"
    fails {integrator Newmark1 0.5 0.25 0 0 x 0} "betaK betaKi betaKc - betaKi\n"
    holds {[largestError 0.5 0.005 0.05 1.0 0.0] < 1e-3}
}

scenario "an element that cannot be updated fails the step" {
    # The mass reaches the other end of its bar in one step, which leaves the bar no length.
    foreach {scheme code} {
        CentralDifferenceAlternative -3
        CentralDifferenceNoDamping -3
        {HHTExplicit 0.5 -updateElemDisp} -4
    } {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0
        node 2 1 0 -mass 1 1 -vel -1 0
        fix 1 1 1
        uniaxialMaterial Elastic 1 1.0
        element corotTruss 1 1 2 1.0 1
        useAlgorithm single
        integrator {*}$scheme
        analysis Transient
        equal [prints {analyze 1 1.0} "failed to update the domain"] $code
        near [list [nodeDisp 2 1] [getTime]] {0 0}
    }
}

scenario "a rate-dependent material sees the whole of each step pass" {
    foreach {scheme kind} {
        {HHT 0.7} iterated  {HHTGeneralized 0.8} iterated  {WilsonTheta 1.4} iterated
        {AlphaOS 0.7} single  {HHTExplicit 0.7} single  {KRAlphaExplicit 0.8} single
        CentralDifference single  CentralDifferenceAlternative single
    } {
        wipe
        model basic -ndm 1
        node 1 0
        node 2 0 -mass 1
        fix 1 1
        uniaxialMaterial Elastic 1 40
        uniaxialMaterial ViscousDamper 2 40 10 1
        element zeroLength 1 1 2 -mat 1 2 -dir 1 1
        pattern Plain 1 Linear {load 2 10}
        useAlgorithm $kind
        integrator {*}$scheme
        analysis Transient
        equal [analyze 500 0.002] 0
        # From a Runge-Kutta integration of the oscillator with its Maxwell arm.
        near [nodeDisp 2 1] 0.18859 1e-3
    }
}

scenario "operator splitting is stable on a beam that takes its forces from its nodes" {
    foreach scheme {{AlphaOS_TP 0.8} {AlphaOSGeneralized_TP 1.0}} {
        # A cantilever of stiffness 3, with a unit mass and a massless rotation at its tip.
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 1 0 -mass 1 1 0
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 1.0 1.0 1.0 1
        pattern Plain 1 Linear {load 2 0 3 0}
        useAlgorithm single
        integrator {*}$scheme
        analysis Transient
        equal [analyze 200 0.01] 0
        near [nodeDisp 2 2] [expr {2 - sin(2 * sqrt(3)) / sqrt(3)}] 1e-3
    }
}

scenario "KR-alpha steps a model with no equations left without a word" {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 1
    fix 1 1
    fix 2 1
    uniaxialMaterial Elastic 1 16.0
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {sp 2 1 0.01}
    constraints Transformation
    algorithm Linear
    integrator KRAlphaExplicit 0.8
    analysis Transient
    equal [silent {analyze 2 0.01}] 0
    near [nodeDisp 2 1] [expr {0.01 * 0.02}]
}

# A load that is there from the start enters the start of the first step: on a linear oscillator a
# scheme that weights forces moves as the one that weights states.
scenario "the forms that weight forces start under a load already there" {
    foreach {scheme - - kind} $schemes {
        if {![string match *_TP [lindex $scheme 0]]} {
            continue
        }
        set moved {}
        foreach name [list [lindex $scheme 0] [string map {_TP ""} [lindex $scheme 0]]] {
            oscillator [lreplace $scheme 0 0 $name] $kind 0.05 0.0 0.0
            pattern Plain 2 Constant {load 2 3.0}
            equal [analyze 3 0.05] 0
            lappend moved [nodeDisp 2 1]
        }
        holds {abs([lindex $moved 0]) > 1e-3}
        near {*}$moved 1e-12
    }
    # In equilibrium under it after a static stage, nothing moves.
    oscillator {HHT_TP 0.8} iterated 0.05 0.0 0.0
    pattern Plain 2 Linear {load 2 3.0}
    integrator LoadControl 1.0
    analysis Static
    analyze 1
    loadConst -time 0.0
    integrator HHT_TP 0.8
    analysis Transient
    equal [analyze 3 0.05] 0
    near [nodeDisp 2 1] [expr {3.0 / $omega**2}] 1e-12
}

# Unit masses at nodes 2 and 3, a spring of 1 from the support to node 2 and one of `stiffness`
# from node 2 to node 3, and a ramp load t at node 3: for a stiff tie, the two move as a mass of 2
# on the spring, u = t - sqrt(2) sin(t / sqrt(2)).
proc rigidTie {stiffness system scheme} {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 1 -mass 1.0
    node 3 2 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    uniaxialMaterial Elastic 2 $stiffness
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    pattern Plain 1 Linear {load 3 1.0}
    system $system
    useAlgorithm single
    integrator {*}$scheme
    analysis Transient
}

scenario "KR-alpha beside a rigid tie solves the motion, or refuses it naming the node" {
    # Beside a tie of 1e20 the soft spring and the masses keep only round-off in the matrix that
    # the alpha matrices solve: the steps went on, the nodes at 0.69 or 1181 where they are at
    # 0.24. From 1e25 the matrix is singular, and the step said only that it failed.
    foreach scheme {{KRAlphaExplicit 0.8} {KRAlphaExplicit_TP 0.8}} {
        foreach system {FullGeneral BandGeneral UmfPack} {
            foreach stiffness {1e20 1e25 1e30 1e308} {
                rigidTie $stiffness $system $scheme
                set messages [captureMessages {set code [analyze 1 0.01]}]
                if {$code >= 0 || [getTime] != 0.0 ||
                    ![string match "*round-off* at node ? DOF 1: *" $messages] &&
                    ![string match "*zero pivot at node ? DOF 1: *" $messages]} {
                    error "$scheme under $system at $stiffness: analyze $code: $messages"
                }
            }
            # A tie that keeps the soft parts' digits is solved.
            foreach stiffness {1e10 1e17} {
                rigidTie $stiffness $system $scheme
                equal [analyze 100 0.01] 0
                set exact [expr {1.0 - sqrt(2.0) * sin(1.0 / sqrt(2.0))}]
                near [nodeDisp 2 1] $exact 2e-3
                near [nodeDisp 3 1] $exact 2e-3
            }
        }
    }
}

scenario "beside a stiff tie Newton keeps the motion's digits, and one Linear solve a step loses some" {
    # The tie swamps the diagonal of the tied DOFs, so that the masses and the soft spring there
    # keep in the matrix only the digits that the tie leaves them. Newton forms each unbalance from
    # the elements' own forces and takes that error out; Linear never corrects it. The reference
    # gives these sizes: after 100 steps some 2e-7 of the motion beside a tie of 1e12, 2e-3 beside
    # one of 1e16 (Newmark's 1.2e-3).
    foreach scheme {{Newmark 0.5 0.25} {HHT 0.9} {GeneralizedAlpha 0.9 0.8} {WilsonTheta 1.4}
        TRBDF2 BackwardEuler} {
        # A tie of 1e9 moves the masses apart by some 4e-9 of the motion.
        rigidTie 1e9 BandGeneral $scheme
        useAlgorithm iterating
        analyze 100 0.01
        set reference [nodeDisp 3 1]
        foreach {stiffness linearError} {1e12 1e-6 1e16 5e-3} {
            foreach kind {iterating single} {
                rigidTie $stiffness BandGeneral $scheme
                useAlgorithm $kind
                equal [analyze 100 0.01] 0
                set u($kind) [nodeDisp 3 1]
            }
            near $u(iterating) $reference 1e-8
            near $u(single) $reference $linearError
        }
        if {$scheme eq {Newmark 0.5 0.25} && abs($u(single) - $reference) < 1e-4 * $reference} {
            error "Linear beside a tie of 1e16 kept its digits: $u(single) and $reference"
        }
    }
}
