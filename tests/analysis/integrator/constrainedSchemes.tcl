# Under penalties and multipliers, every kind of transient scheme gives what it gives with the
# constraints transformed away, or refuses the step.
package require check

set iterated {
    {Newmark 0.5 0.25} {Newmark 0.5 0.25 -form A} {HHT 0.8} {HHT_TP 0.8} {HHTGeneralized 0.8}
    {HHTGeneralized_TP 0.8} {WilsonTheta 1.4} TRBDF2 Houbolt
}
set split {{AlphaOS 0.8} {AlphaOS_TP 0.8} {AlphaOSGeneralized 0.8} {AlphaOSGeneralized_TP 0.8}}
set explicit {
    CentralDifference CentralDifferenceAlternative CentralDifferenceNoDamping {NewmarkExplicit 0.5}
    {HHTExplicit 0.9} {HHTExplicit_TP 0.9} {HHTGeneralizedExplicit 0.5 0.5}
    {HHTGeneralizedExplicit_TP 0.5 0.5} {KRAlphaExplicit 0.8} {KRAlphaExplicit_TP 0.8}
}
set weighted {{Penalty 1e8 1e8} Lagrange}

# Two damped bars from the support 1 to node 5, joined by ties: 2 to the support, and 4 to 3.
proc chain {handler} {
    wipe
    model basic -ndm 1
    foreach {node x mass} {1 0 0  2 0 0  3 1 0.6  4 1 0.4  5 2 1} {
        node $node $x -mass $mass
    }
    uniaxialMaterial Elastic 1 40
    element truss 1 2 3 1.0 1 -doRayleigh 1
    element truss 2 4 5 1.0 1 -doRayleigh 1
    equalDOF 1 2 1
    equalDOF 3 4 1
    rayleigh 0 0 0.02 0
    constraints {*}$handler
    numberer RCM
    system FullGeneral
    test NormDispIncr 1e-7 3
    algorithm Linear
}

proc loaded {} {
    fix 1 1
    pattern Plain 1 Linear {load 5 10}
}

# The support stands at 0.1 before the load starts.
proc settled {} {
    pattern Plain 1 Constant {sp 1 1 0.1}
    analysis Static
    analyze 1
    setTime 0
    pattern Plain 2 Linear {load 5 10}
}

# The support moves by t^3 / 6.
proc shaken {} {
    foreach {series divisor power} {1 6.0 3  2 2.0 2  3 1.0 1} {
        set values {}
        for {set i 0} {$i <= 1200} {incr i} {
            lappend values [expr {($i * 0.001) ** $power / $divisor}]
        }
        timeSeries Path $series -dt 0.001 -values $values
    }
    pattern MultiSupport 1 {
        groundMotion 1 Plain -disp 1 -vel 2 -accel 3
        imposedMotion 1 1 1
    }
}

proc response {handler excitation scheme algorithm {dt 0.01}} {
    chain $handler
    $excitation
    algorithm $algorithm
    integrator {*}$scheme
    analysis Transient
    equal [analyze 100 $dt] 0
    lmap node {3 4 5} {nodeDisp $node 1}
}

proc agree {excitation scheme algorithm tolerance} {
    foreach handler $::weighted {
        scenario "$excitation, $scheme, $algorithm, $handler" [list apply {{handler tolerance args} {
            near [response $handler {*}$args] [response Transformation {*}$args] $tolerance
        }} $handler $tolerance $excitation $scheme $algorithm]
    }
}

foreach scheme [concat $iterated $split $explicit] {
    agree loaded $scheme Linear 1e-5
    agree settled $scheme Linear 1e-5
}
foreach scheme $iterated {
    agree loaded $scheme Newton 1e-5
}

# From a Runge-Kutta integration of the two equations of motion.
set shakenResponse {0.1110263 0.1110263 0.0825286}
foreach scheme [concat $iterated $split] {
    foreach handler [linsert $weighted 0 Transformation] {
        scenario "a moving support, $scheme, $handler" {
            near [response $handler shaken $scheme Linear] $shakenResponse 2e-3
        }
    }
}

foreach scheme [concat $iterated $split $explicit] {
    scenario "$scheme commits a moving support, and its tied node, at the end of the step" {
        response Transformation shaken $scheme Linear
        near [list [nodeDisp 1 1] [nodeDisp 2 1]] [lrepeat 2 [expr {1 / 6.0}]]
        if {$scheme in $iterated || [string match Central* $scheme]} {
            near [eleForce 1 2] [expr {40 * ([nodeDisp 3 1] - 1 / 6.0)}]
        }
    }
}

foreach scheme $explicit {
    foreach handler $weighted {
        scenario "$scheme cannot move a support under $handler" {
            chain $handler
            shaken
            integrator {*}$scheme
            analysis Transient
            equal [prints {analyze 5 0.01} "use constraints Transformation"] -2
        }
        # The support's series starts at zero: the support is in place until the step moves it.
        scenario "$scheme refuses the first step of a support that a series moves, under $handler" {
            foreach series {Linear Constant} {
                chain $handler
                pattern Plain 1 $series {sp 1 1 0.01}
                integrator {*}$scheme
                analysis Transient
                equal [prints {analyze 1 0.01} "use constraints Transformation"] -2
                near [list [getTime] [nodeDisp 1 1]] {0 0}
            }
        }
    }
}

scenario "constraints hold in an explicit scheme whose steps are long" {
    # With such steps a penalty of 1e8 is lost in round-off on some processors, and refused.
    near [response {Penalty 1e6 1e6} loaded {KRAlphaExplicit 0.5} Linear 10] \
        [response Transformation loaded {KRAlphaExplicit 0.5} Linear 10] 1e-4
}
