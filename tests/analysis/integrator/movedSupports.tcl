# A support whose displacement is imposed moves the masses, the consistent mass and the damping
# tied to it as an equation moved by the same displacement would, under every transient scheme and
# every handler. Penalties and multipliers refuse to move a support in an explicit scheme.
package require check

# A scheme, its kind and its tolerance. The kind chooses the algorithm:
#   iterated  Newton's method
#   fixed     a fixed number of iterations
#   split     one solve a step
#   explicit  the same, and no penalty or multiplier can move a support
# The tolerance is relative, and twice or more the largest error measured with these steps: under
# penalties and multipliers where the scheme takes them, and under transformed constraints with a
# ground motion that brings its rates where it does not. Schemes of second order were within 1.8e-3,
# those of first order (and, with damping, the explicit HHT and the alternative leapfrog) within
# 5.9e-3. KR-alpha gives a support moved by its displacement alone rates of first order, which 4e-2
# holds with these steps (8e-2 where it weights forces); a test of their convergence follows. A
# support that does not accelerate is off by 0.17 or more.
set schemes {
    {Newmark 0.5 0.25}                         iterated  4e-3
    {Newmark 0.6 0.3025 -form A}               iterated  1.5e-2
    {Newmark1 0.5 0.25}                        iterated  4e-3
    {HHT 0.8}                                  iterated  4e-3
    {HHT_TP 0.8}                               iterated  4e-3
    {HHTGeneralized 0.8}                       iterated  4e-3
    {HHTGeneralized_TP 0.8}                    iterated  4e-3
    {GeneralizedAlpha 0.9 0.7}                 iterated  4e-3
    {WilsonTheta 1.4}                          iterated  4e-3
    {Collocation 1.2}                          iterated  4e-3
    {NewmarkHSIncrLimit 0.5 0.25 0.002}        iterated  4e-3
    {NewmarkHSIncrReduct 0.5 0.25 0.8}         iterated  4e-3
    {HHTHSIncrLimit 0.8 0.002}                 iterated  4e-3
    {HHTHSIncrLimit_TP 0.8 0.002}              iterated  4e-3
    {HHTHSIncrReduct 0.8 0.8}                  iterated  4e-3
    {HHTHSIncrReduct_TP 0.8 0.8}               iterated  4e-3
    {CollocationHSIncrLimit 1.2 0.002}         iterated  4e-3
    {CollocationHSIncrReduct 1.2 0.2 0.5 0.8}  iterated  4e-3
    {NewmarkHSFixedNumIter 0.5 0.25}           fixed     4e-3
    {HHTHSFixedNumIter 0.8}                    fixed     4e-3
    {HHTHSFixedNumIter_TP 0.8}                 fixed     4e-3
    {CollocationHSFixedNumIter 1.2}            fixed     4e-3
    TRBDF2                                     iterated  4e-3
    TRBDF3                                     iterated  1.5e-2
    Houbolt                                    iterated  4e-3
    BackwardEuler                              iterated  4e-3
    {AlphaOS 0.8}                              split     4e-3
    {AlphaOS_TP 0.8}                           split     4e-3
    {AlphaOSGeneralized 0.8}                   split     4e-3
    {AlphaOSGeneralized_TP 0.8}                split     4e-3
    CentralDifference                          explicit  4e-3
    CentralDifferenceAlternative               explicit  1.5e-2
    CentralDifferenceNoDamping                 explicit  4e-3
    {NewmarkExplicit 0.5}                      explicit  4e-3
    {HHTExplicit 0.9}                          explicit  1.5e-2
    {HHTExplicit_TP 0.9}                       explicit  1.5e-2
    {HHTGeneralizedExplicit 0.5 0.5}           explicit  4e-3
    {HHTGeneralizedExplicit_TP 0.5 0.5}        explicit  4e-3
    {KRAlphaExplicit 0.8}                      explicit  4e-2
    {KRAlphaExplicit_TP 0.8}                   explicit  8e-2
}
set handlers {Transformation {Penalty 1e8 1e8} Lagrange}

proc analyse {handler scheme kind {steps 50} {dt 0.01}} {
    constraints {*}$handler
    numberer RCM
    system FullGeneral
    if {$kind eq "fixed"} {
        test FixedNumIter 3
    } else {
        test NormDispIncr 1e-10 100
    }
    algorithm [expr {$kind in {split explicit} ? "Linear" : "Newton"}]
    integrator {*}$scheme
    analysis Transient
    equal [analyze $steps $dt] 0
}

# The series `tag` is t^power / divisor.
proc power {tag power divisor} {
    set values {}
    for {set i 0} {$i <= 100} {incr i} {
        lappend values [expr {($i * 0.01)**$power / $divisor}]
    }
    timeSeries Path $tag -dt 0.01 -values $values
}

# Moves node 1 across by t^3 / 6, imposed by a load pattern or recorded, with its rates, as a
# ground motion.
proc moveAcross {motion} {
    foreach {series power divisor} {1 3 6.0  2 2 2.0  3 1 1.0} {
        power $series $power $divisor
    }
    if {$motion eq "ground motion"} {
        pattern MultipleSupport 1 {
            groundMotion 1 Plain -disp 1 -vel 2 -accel 3
            imposedMotion 1 1 1
        }
    } else {
        pattern Plain 1 1 {sp 1 1 1.0}
    }
}

# A rigid lever from a pin at node 1 to a mass at node 2, two units away. The pin turns freely and
# is moved up; as nothing holds the mass, it stays where it is and the lever turns about it.
proc lever {motion} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    mass 2 0 1 0
    rigidLink beam 1 2
    if {$motion eq "ground motion"} {
        fix 1 1 0 0
        pattern MultipleSupport 1 {
            groundMotion 1 Plain -disp {Trig 0 10 4 -factor 0.01}
            imposedMotion 1 2 1
        }
    } else {
        fix 1 1 1 0
        timeSeries Path 1 -time {0 1} -values {0 1}
        pattern Plain 1 1 {sp 1 2 0.01}
    }
}

# A bar of stiffness 16 from node 3, tied to the support 1, to node 2, with a mass of 1 spread
# consistently over it, or with a mass of 0.5 at node 2 and damping of 0.05 times the stiffness.
# The support moves by t^3 / 6, imposed by a load pattern or recorded, with its rates, as a ground
# motion.
proc bar {mass motion} {
    model basic -ndm 1
    node 1 0
    node 2 1
    node 3 0
    fix 1 1
    equalDOF 1 3 1
    uniaxialMaterial Elastic 1 16.0
    if {$mass eq "consistent"} {
        element truss 1 3 2 1.0 1 -rho 1.0 -cMass 1
    } else {
        mass 2 0.5
        element truss 1 3 2 1.0 1 -doRayleigh 1
        rayleigh 0 0.05 0 0
    }
    moveAcross $motion
}

# The stretch of the bar at t: z'' + 2 zeta omega z' + omega^2 z = -load t, from rest. A consistent
# mass of 1 is 1/3 at the free end and 1/6 pulling on it from the support: omega^2 = 48 and the
# load is 1.5; a mass of 0.5 gives omega^2 = 32 and zeta omega = 0.8.
proc stretch {mass t} {
    if {$mass eq "consistent"} {
        lassign {48.0 0.0 1.5} k decay load
    } else {
        lassign {32.0 0.8 1.0} k decay load
    }
    set wd [expr {sqrt($k - $decay**2)}]
    set a [expr {-2 * $decay * $load / $k**2}]
    set b [expr {($load / $k + $decay * $a) / $wd}]
    expr {-$load * $t / $k - $a + exp(-$decay * $t) * ($a * cos($wd * $t) + $b * sin($wd * $t))}
}

# A cantilever of one beam with a mass of 1 spread consistently over it, its base moved across by
# t^3 / 6, imposed by a load pattern or recorded, with its rates, as a ground motion.
proc cantilever {{motion "load pattern"}} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 1
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1.0 100.0 0.01 1 -mass 1.0 -cMass
    moveAcross $motion
}

foreach {scheme kind tolerance} $schemes {
    foreach handler $handlers {
        if {$kind eq "explicit" && $handler ne "Transformation"} {
            continue
        }
        foreach motion {"ground motion" "load pattern"} {
            scenario "$scheme turns a lever about its mass, moved by a $motion, under $handler" {
                lever $motion
                analyse $handler $scheme $kind 30
                near [list [nodeDisp 2 2] [nodeDisp 1 3]] [list 0 [expr {-[nodeDisp 1 2] / 2}]] \
                    $tolerance
            }

            # The leapfrog without damping leaves out damping of every kind.
            foreach mass {consistent damped} {
                if {$mass eq "damped" && $scheme eq "CentralDifferenceNoDamping"} {
                    continue
                }
                scenario "$scheme stretches a $mass bar, moved by a $motion, under $handler" {
                    bar $mass $motion
                    analyse $handler $scheme $kind
                    near [expr {[nodeDisp 2 1] - [nodeDisp 1 1]}] [stretch $mass 0.5] $tolerance
                    # Transformed away, the support keeps the rates of its record; under
                    # penalties and multipliers it is an equation, and the scheme gives them.
                    if {$motion eq "ground motion" && $handler eq "Transformation"} {
                        near [list [nodeVel 1 1] [nodeAccel 1 1]] {0.125 0.5}
                    }
                }
            }
        }
    }

    # Under multipliers the base is an equation moved by the imposed displacement: the scheme gives
    # it its rates. Penalties give the same displacements, but an undamped stiff penalty leaves the
    # rates of some schemes ringing.
    if {$kind ne "explicit"} {
        scenario "$scheme moves the base of a cantilever as an equation" {
            foreach handler $handlers {
                wipe
                cantilever
                analyse $handler $scheme $kind
                set top([lindex $handler 0]) [list [nodeDisp 2 1] [nodeDisp 2 3]]
                set base([lindex $handler 0]) [list [nodeVel 1 1] [nodeAccel 1 1]]
            }
            near $top(Transformation) $top(Lagrange) 1e-4
            near $top(Transformation) $top(Penalty) 1e-4
            near $base(Transformation) $base(Lagrange) 1e-4
        }
    }
}

# An explicit scheme that predicts the whole displacement gives a moved support backward
# differences over its last steps, whatever their sizes, and after a change of the model over the
# parabola of its committed response, as its equations go on from theirs. Without either the bar
# was off by 0.18. The central differences are left out: they restart from rest, as they announce.
foreach {scheme kind tolerance} $schemes {
    if {$kind ne "explicit" || [string match CentralDifference* $scheme]} {
        continue
    }
    scenario "$scheme moves a support across a change of step and of the model" {
        bar consistent "load pattern"
        analyse Transformation $scheme $kind 20 0.01
        pattern Plain 2 Linear {load 2 0.0}
        equal [analyze 40 0.005] 0
        equal [analyze 10 0.01] 0
        near [expr {[nodeDisp 2 1] - [nodeDisp 1 1]}] [stretch consistent 0.5] $tolerance
    }
}

# Without its pattern the support springs back to its fix and stands still there: the bar swings
# freely from where it was, z'' + 48 z = 0. The rates that the scheme gave the support are gone;
# kept, they pushed the bar to four and six times the swing. The jump in one step costs the
# trapezoidal rule 5%.
scenario "A support whose pattern is removed stands still" {
    set t 0.25
    set z0 [expr {[stretch consistent $t] + $t**3 / 6}]
    set h 1e-6
    set rate [expr {([stretch consistent [expr {$t + $h}]] - [stretch consistent [expr {$t - $h}]]) /
                    (2 * $h) + $t**2 / 2}]
    set w [expr {sqrt(48.0)}]
    set swing [expr {$z0 * cos($w * 0.25) + $rate / $w * sin($w * 0.25)}]
    foreach {scheme kind} {{Newmark 0.5 0.25} iterated {HHT_TP 0.8} iterated
                           CentralDifferenceNoDamping explicit} {
        wipe
        bar consistent "load pattern"
        analyse Transformation $scheme $kind 25
        remove loadPattern 1
        equal [analyze 25 0.01] 0
        near [list [nodeDisp 1 1] [nodeVel 1 1] [nodeAccel 1 1]] {0 0 0}
        near [nodeDisp 2 1] $swing 6e-2
    }
}

# Consistent mass carries each mode's M phi to the base, so modal damping takes in the base's
# velocity under every handler, also where a ground motion gives it from its record. Left out
# under transformed constraints, the top was off by 4%, moved either way. The record's rates are
# not quite the multipliers': the tops then differ by 1.5e-4 of the largest value.
scenario "Modal damping takes in the velocity of a moved base" {
    foreach {scheme kind} {{Newmark 0.5 0.25} iterated {HHT_TP 0.8} iterated TRBDF2 iterated} {
        foreach {motion tolerance} {"load pattern" 1e-6 "ground motion" 3e-4} {
            foreach handler {Transformation Lagrange} {
                wipe
                cantilever $motion
                constraints $handler
                eigen -fullGenLapack 2
                modalDamping 0.05
                analyse $handler $scheme $kind
                set top($handler) [list [nodeDisp 2 1] [nodeDisp 2 3]]
            }
            near $top(Transformation) $top(Lagrange) $tolerance
        }
    }
}

# Rates of first order: the far end of the lever strays half as far when the steps are halved.
foreach {scheme kind tolerance} $schemes {
    if {$tolerance < 4e-2} {
        continue
    }
    scenario "$scheme gives a moved support rates that converge as the steps shrink" {
        set strays {}
        foreach {steps dt} {30 0.01 60 0.005} {
            wipe
            lever "ground motion"
            analyse Transformation $scheme $kind $steps $dt
            lappend strays [expr {abs([nodeDisp 2 2])}]
        }
        lassign $strays coarse fine
        near [expr {$coarse / $fine}] 2.0 0.15
    }
}
