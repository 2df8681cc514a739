# Modal damping and the full matrices of KR-alpha, on chains of equal masses and springs.
package require check

set pi [expr {acos(-1)}]

# Masses of 3 between springs of 48, held at both ends: mode j of n has the shape sin(i j pi / (n + 1)).
proc chain {n mode} {
    wipe
    model basic -ndm 1
    uniaxialMaterial Elastic 1 48.0
    node 0 0
    for {set i 1} {$i <= $n + 1} {incr i} {
        node $i $i -mass 3.0 -vel [expr {$i <= $n ? sin($i * $mode * $::pi / ($n + 1)) : 0}]
        element truss $i [expr {$i - 1}] $i 1.0 1
    }
    fix 0 1
    fix [expr {$n + 1}] 1
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Linear
}

# The displacement of mass 1 in the free vibration of a mode of the chain of two.
proc freeVibration {mode zeta t} {
    set omega [expr {8 * sin($mode * $::pi / 6)}]
    set wd [expr {$omega * sqrt(1 - $zeta**2)}]
    expr {sin($mode * $::pi / 3) / $wd * exp(-$zeta * $omega * $t) * sin($wd * $t)}
}

foreach scheme {
    {Newmark 0.5 0.25} {Newmark 0.5 0.25 -form a} {HHT 0.8} {HHTGeneralized_TP 0.8} {WilsonTheta 1.4}
    TRBDF2 {NewmarkExplicit 0.5} {AlphaOS_TP 0.8} {KRAlphaExplicit_TP 1.0} CentralDifferenceAlternative
} {
    scenario "$scheme gives each mode its damping ratio" {
        foreach mode {1 2} {
            chain 2 $mode
            integrator {*}$scheme
            analysis Transient
            eigen -fullGenLapack 2
            modalDamping 0.1
            equal [analyze 2000 0.001] 0
            near [nodeDisp 1 1] [freeVibration $mode 0.1 2.0] 0.005
        }
    }
}

scenario "central differences damp a mode as Rayleigh damping does" {
    foreach damping {{modalDamping 0.1} {rayleigh 0.8 0 0 0}} {
        chain 2 0
        pattern Plain 1 Constant {load 1 1.0; load 2 1.0}
        integrator CentralDifference
        analysis Transient
        eigen -fullGenLapack 2
        {*}$damping
        analyze 1000 0.002
        lappend reached [nodeDisp 1 1]
    }
    near {*}$reached 1e-3
}

scenario "modal damping follows the equations when they are numbered anew" {
    chain 2 2
    integrator Newmark 0.5 0.25
    analysis Transient
    eigen -fullGenLapack 2
    modalDamping 0.1
    analyze 1000 0.001
    node -1 0 -mass 1.0
    analyze 1000 0.001
    near [nodeDisp 1 1] [freeVibration 2 0.1 2.0] 0.005
}

scenario "KR-alpha is stable far beyond the limit of explicit steps, and outlives an eigen analysis" {
    foreach interruption {{} {eigen 1}} {
        chain 5 5
        integrator KRAlphaExplicit 0.5
        analysis Transient
        equal [analyze 5 1.0] 0
        eval $interruption
        equal [analyze 5 1.0] 0
        lappend afterTen [nodeDisp 1 1]
    }
    near {*}$afterTen
    holds {abs([nodeDisp 1 1]) < 0.5}
}

scenario "KR-alpha and modal damping take a mass or a modulus changed between two runs" {
    set fresh {
        wipeAnalysis
        constraints Plain; numberer Plain; system FullGeneral; algorithm Linear
        integrator {*}$scheme
        analysis Transient
    }
    foreach {scheme change} {
        {KRAlphaExplicit 0.5} {mass 1 6.0}  {KRAlphaExplicit 0.5} {updateMaterials -material 1 E 96.0}
        {Newmark 0.5 0.25} {mass 1 6.0}
    } {
        # Going on after the change gives what a new analysis of the changed model does.
        set reached {}
        foreach restart [list {} $fresh] {
            chain 2 1
            integrator {*}$scheme
            analysis Transient
            eigen -fullGenLapack 2
            modalDamping 0.1
            equal [analyze 500 0.002] 0
            eval $change
            eval $restart
            equal [analyze 500 0.002] 0
            lappend reached [nodeDisp 1 1]
        }
        near {*}$reached [expr {1e-9 * abs([lindex $reached 1])}]
    }
}

scenario "KR-alpha refuses a system that would drop part of its matrix" {
    foreach system {BandGeneral ProfileSPD} {
        chain 5 1
        system $system
        integrator KRAlphaExplicit 0.5
        analysis Transient
        equal [prints {analyze 1 0.01} "does not hold the full matrix Mhat"] -2
    }
}

# A mass of 3 on a spring of 48 in x. Two thirds of it are on a node that is tied to the first in
# x, and that moves in y on a spring of its own.
foreach handler {Plain Transformation {Penalty 1e9 1e9} Lagrange} {
    scenario "modal damping and weighted forces work under $handler constraints" {
        foreach scheme {{Newmark 0.5 0.25} {HHT_TP 0.8} Houbolt {NewmarkExplicit 0.5}} {
            wipe
            model basic -ndm 2 -ndf 2
            uniaxialMaterial Elastic 1 48.0
            node 1 0 0
            node 2 1 0 -mass 1 0 -vel 1 0
            node 3 1 0 -mass 2 12 -vel 1 1
            node 4 1 1
            fix 1 1 1
            fix 2 0 1
            fix 4 1 1
            equalDOF 2 3 1
            element truss 1 1 2 1.0 1
            element truss 2 4 3 1.0 1
            constraints {*}$handler
            system FullGeneral
            test NormDispIncr 1e-12 20
            algorithm Linear
            integrator {*}$scheme
            analysis Transient
            eigen -fullGenLapack 2
            modalDamping 0.1
            equal [analyze 500 0.001] 0
            set damped [expr {sqrt(1 - 0.1**2)}]
            near [nodeDisp 3] [lmap omega {4 2} {
                expr {exp(-0.05 * $omega) * sin(0.5 * $omega * $damped) / ($omega * $damped)}
            }] 0.002
        }
    }
}

# A mass of 3, split between two tied nodes, on a spring of 48 under the load 48 t.
scenario "operator splitting and KR-alpha keep weighted constraints" {
    foreach {handler schemes} {
        {Penalty 1e9 1e9} {AlphaOS AlphaOSGeneralized KRAlphaExplicit KRAlphaExplicit_TP}
        Lagrange {AlphaOS AlphaOSGeneralized}
    } {
        foreach scheme $schemes {
            chain 0 0
            node 2 1 -mass 1.0
            node 3 1 -mass 2.0
            equalDOF 2 3 1
            element truss 2 0 2 1.0 1
            mass 0 1.0
            pattern Plain 1 Linear {load 3 48.0}
            constraints {*}$handler
            integrator $scheme 0.8
            analysis Transient
            equal [analyze 200 0.005] 0
            near [list [nodeDisp 2 1] [nodeDisp 3 1]] [lrepeat 2 [expr {1 - sin(4) / 4}]] 1e-3
        }
    }
}

scenario "KR-alpha fails when its matrices do not exist" {
    chain 2 1
    node 9 9
    integrator KRAlphaExplicit_TP 0.5
    analysis Transient
    equal [prints {analyze 1 0.01} "failed to solve for the alpha matrices"] -2
}

scenario "band and profile systems take their share of the modal damping matrix" {
    # The band holds all of a chain of two; iterations make up for what it drops of a longer one.
    foreach {n algorithm} {2 Linear 5 Newton} {
        foreach system {FullGeneral BandGeneral BandSPD ProfileSPD} {
            chain $n 1
            system $system
            algorithm $algorithm
            integrator HHT 0.9
            analysis Transient
            eigen -fullGenLapack $n
            modalDamping 0.1
            equal [analyze 20 0.05] 0
            set final($system) [nodeDisp 1 1]
            near $final($system) $final(FullGeneral)
        }
    }
}

scenario "one solve a step refuses a tangent without the whole modal damping matrix" {
    # A chain of five couples every mass through the modes, beyond any band of its springs.
    foreach {system damping} {
        BandGeneral modalDamping ProfileSPD modalDamping SparseGeneral modalDamping
        UmfPack modalDamping FullGeneral modalDampingQ
    } {
        chain 5 1
        system $system
        integrator Newmark 0.5 0.25
        analysis Transient
        eigen -fullGenLapack 5
        $damping 0.1
        equal [prints {analyze 1 0.05} "lacks part of the modal damping matrix"] -3
    }
    # An explicit scheme takes the modal damping force alone, as it was made to.
    chain 5 1
    integrator NewmarkExplicit 0.5
    analysis Transient
    eigen -fullGenLapack 5
    modalDampingQ 0.1
    equal [analyze 20 0.01] 0
}
