# Every static scheme on a shallow arch of two bars: half span 4, rise 1, EA 100, load 1 at the crown.
package require check

proc arch {args} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 -4 0
    node 2 0 1
    node 3 4 0
    fix 1 1 1
    fix 3 1 1
    uniaxialMaterial Elastic 1 100.0
    element corotTruss 1 1 2 1.0 1
    element corotTruss 2 2 3 1.0 1
    pattern Plain 1 Linear {load 2 0 -1}
    constraints Plain
    numberer Plain
    system ProfileSPD
    test NormDispIncr 1e-12 30
    algorithm Newton
    integrator {*}$args
    analysis Static
}

# The load that holds the crown `sag` below its start. It peaks at 0.567, at a sag of 0.428.
proc loadAt {sag} {
    set height [expr {1.0 - $sag}]
    expr {200.0 * $height * (1 / hypot(4, $height) - 1 / hypot(4, 1))}
}

proc sag {} {
    expr {-[nodeDisp 2 2]}
}

proc lambda {} {
    getTime %.16g
}

# Takes steps, each of which must end on the equilibrium path.
proc follow {steps} {
    for {set i 0} {$i < $steps} {incr i} {
        equal [analyze 1] 0
        holds {abs([lambda] - [loadAt [sag]]) < 1e-9}
    }
}

scenario "load control takes the steps asked for" {
    # A current tangent takes Newton's method there in a few iterations; a stale one does not.
    foreach algorithm {Newton {Newton -secant}} {
        arch LoadControl 0.1
        algorithm {*}$algorithm
        test NormDispIncr 1e-12 7
        follow 5
        near [lambda] 0.5
    }
}

scenario "displacement control passes both limit points" {
    arch DisplacementControl 2 2 -0.05
    follow 45
    near [sag] 2.25
}

scenario "the arc-length schemes keep their length" {
    foreach {scheme uWeight loadWeight tolerance} {
        {ArcLength 0.05 0.5} 1.0 0.5 1e-9
        {ArcLength1 0.05 0.5} 1.0 0.5 1e-2
        {HSConstraint 0.05 3.0 0.5 2.0} 1.5 0.5 1e-9
    } {
        arch {*}$scheme
        for {set step 0} {$step < 8} {incr step} {
            lassign [list [sag] [lambda]] u l
            follow 1
            near [expr {hypot($uWeight * ([sag] - $u), $loadWeight * ([lambda] - $l))}] 0.05 $tolerance
        }
        holds {[sag] > 0.2}
    }
}

scenario "the least displacement norm keeps the predicted displacement of one unknown" {
    arch MinUnbalDispNorm 0.05
    follow 1
    near [sag] [expr {0.05 * pow(17, 1.5) / 200}]
    follow 5
}

scenario "the determinant rule goes on after a limit point, whatever the system" {
    foreach system {ProfileSPD SparseSYM BandGeneral FullGeneral SparseGeneral UmfPack} {
        arch MinUnbalDispNorm 0.02 1 0.02 0.02 -det
        system $system
        analysis Static
        for {set step 0} {[sag] < 1.2 && $step < 200} {incr step} {
            set before [sag]
            follow 1
            holds {[sag] > $before}
        }
        holds {[sag] >= 1.2}
    }
}

scenario "the last committed step gives the direction after a failure" {
    arch ArcLength 0.4 0.0
    follow 1
    # The step from 0.4 to 0.8 lowers the load factor; it must not count when it fails.
    test NormDispIncr -1.0 5
    equal [analyze 1] -3
    test NormDispIncr 1e-12 30
    follow 1
    near [sag] 0.8
}

scenario "the increment follows the iterations of the step before" {
    arch LoadControl 0.1 2 0.01 0.15
    foreach iterations {4 1 1 1} expected {0.1 0.15 0.25 0.4} {
        test FixedNumIter $iterations
        analyze 1
        near [lambda] $expected
    }
    prints {integrator LoadControl 0.1 0 0.1 0.1} "LoadControl() - numIncr set to 0, 1 assumed"
}

scenario "a step without an iteration leaves a zero increment zero" {
    arch LoadControl 0.0
    node 4 9 9
    equal [analyze 1] -3
    fix 4 1 1
    equal [analyze 1] 0
    near [lambda] 0.0
}

scenario "displacement control finds its degree of freedom under a transformation" {
    foreach dof {2 1} {
        arch LoadControl 1
        wipeAnalysis
        node 4 0 0
        element corotTruss 3 3 4 1.0 1
        equalDOF 4 2 1
        fix 4 0 1
        constraints Transformation
        integrator DisplacementControl 2 $dof -0.05
        analysis Static
        if {$dof == 2} {
            equal [analyze 2] 0
            near [sag] 0.1
        } else {
            equal [prints {analyze 1} "dof is fixed or constrained"] -2
        }
    }
}

scenario "what cannot be controlled is refused" {
    arch DisplacementControl 1 1 0.1
    equal [prints {analyze 1} "dof is fixed or constrained"] -2
    fails {integrator DisplacementControl 99 1 0.1} "Node does not exist"
    fails {integrator DisplacementControl 2 3 0.1} "invalid dof given"
    fails {integrator ArcLength 1 1 1} "WARNING integrator ArcLength arcLength alpha"
    fails {integrator LoadControl x} "expected floating-point number"

    arch ArcLength 0.1 1.0
    remove loadPattern 1
    # Each message ends its line, where three ran on as one.
    equal [prints {analyze 1} "ArcLength::domainChanged() - zero reference load\nStaticAnalysis::handle()\
        - Integrator::domainChanged() failed\nStaticAnalysis::analyze()"] -1
    integrator ArcLength1 0.1 0.0
    equal [analyze 1] -2
}

scenario "a predictor that cannot be solved fails the step" {
    foreach scheme {{ArcLength1 0.1 1.0} {HSConstraint 0.1} {MinUnbalDispNorm 0.1}} {
        arch {*}$scheme
        node 4 9 9
        equal [prints {analyze 1} "::newStep(void) - failed in solver"] -2
        near [list [sag] [lambda]] {0 0}
    }
}

scenario "an element that cannot be updated fails the step" {
    # Each first step is as long as the bar, which it leaves no length.
    foreach {scheme code} {
        {LoadControl 1.0} -3
        {DisplacementControl 2 1 -1.0} -2
        {ArcLength 1.0 0.0} -2
        {HSConstraint 1.0 1.0 0.0} -2
    } {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0
        node 2 1 0
        fix 1 1 1
        fix 2 0 1
        uniaxialMaterial Elastic 1 1.0
        element corotTruss 1 1 2 1.0 1
        pattern Plain 1 Linear {load 2 -1 0}
        integrator {*}$scheme
        analysis Static
        equal [prints {analyze 1} "model failed to update for new dU"] $code
        near [list [nodeDisp 2 1] [lambda]] {0 0}
    }
}

scenario "the force of a removed element does not become part of the reference load" {
    foreach scheme {{DisplacementControl 2 2 -0.05} {MinUnbalDispNorm 0.1} {ArcLength 0.1 0}} {
        arch {*}$scheme
        node 4 0 0
        fix 4 1 1
        element truss 3 4 2 0.01 1
        equal [analyze 2] 0
        remove element 3
        equal [analyze 1] 0
        near [lambda] [loadAt [sag]]
    }
}

scenario "load control goes against the load where the tangent gives way from the start" {
    # Springs of 16 and -4 in series: u = P / 16 - P / 4 = -1.5 for P = 8, in one step and in two.
    foreach steps {1 2} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach tag {1 2 3} {node $tag 0}
        fix 1 1
        uniaxialMaterial Elastic 1 16.0
        uniaxialMaterial Elastic 2 -4.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        element zeroLength 2 2 3 -mat 2 -dir 1
        pattern Plain 1 Linear {load 3 8.0}
        constraints Plain
        numberer Plain
        system BandGeneral
        test NormDispIncr 1e-12 10
        algorithm Newton
        integrator LoadControl [expr {1.0 / $steps}]
        analysis Static
        equal [analyze $steps] 0
        near [nodeDisp 3 1] -1.5
    }
}
