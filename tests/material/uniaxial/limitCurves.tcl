package require check

# A cantilever column of length 100 on a base spring whose vertical law is a limit-state material
# watching the column through the curve; the column carries an axial load of 100 and its top is
# pushed sideways by 0.01 a step, a drift of 1e-4 a step.
proc cantilever {curve} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    node 3 0 100
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 2 3 100 1000 1e5 1
    uniaxialMaterial Elastic 10 1e8
    limitCurve {*}$curve
    uniaxialMaterial LimitState 11 1e6 1 2e6 3 3e6 10 -1e6 -1 -2e6 -3 -3e6 -10 1 1 0 0 0 \
        [lindex $curve 1] 1
    element zeroLength 2 1 2 -mat 10 11 10 -dir 1 2 3
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 0 -100 0}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    analyze 1
    loadConst -time 0
    timeSeries Linear 2
    pattern Plain 2 2 {load 3 1 0 0}
    integrator DisplacementControl 3 1 0.01
    analysis Static
}

# The step at which a limit decreasing with the drift first falls to the force.
proc predictedStep {limit force} {
    set step 1
    while {[$limit [expr {$step * 1e-4}]] > $force} {
        incr step
    }
    return $step
}

# The axial capacity of a column with Fsw 5 at a drift, from the shear-friction model at 65°.
proc axialCapacity {drift} {
    set t [expr {tan(65 * acos(-1) / 180)}]
    expr {5 * $t * ((1 + $t * $t) / (25 * $drift) - $t)}
}

# The drift-capacity shear strength with rho 0.004, fc 4000, b = h = 12, d 10 and P 100; the
# strength beyond 0.01 is reached at D = 0.038 - 0.025 * 100 / 576 - 100 / (sqrt(4000) * 600).
proc shearStrength {drift} {
    if {$drift < 0.01} {
        return 9.9e9
    }
    expr {sqrt(4000) * 12 * 10 / 1000 * 500 * (0.03 + 4 * 0.004 - $drift - 0.025 * 100 / 576.0)}
}

scenario "an axial curve detects failure at the drift of the closed form" {
    cantilever {Axial 1 1 5 -1 0 2 2 1 3 1 2}
    set expected [predictedStep axialCapacity 100]
    holds {$expected > 100}
    set step 0
    while {![info exists fail_1] || $fail_1 == 0} {
        incr step
        if {$step == 2} {
            equal $fail_1 0
        }
        set messages [captureMessages {analyze 1}]
        holds {$step <= $expected}
    }
    equal $step $expected
    contains $messages "AxialCurve - failure detected at deform = [expr {$expected * 1e-4}]"
    contains $messages ",element: 1\n"
    # The check count (the load step and the pushes), then the deformations before, at and after
    # the crossing of the force excess.
    lassign [readFile AxialFailureOfElement1.txt] checks before crossing after
    equal $checks [expr {$expected + 1}]
    near [list $before $after] [list [expr {($expected - 1) * 1e-4}] [expr {$expected * 1e-4}]] 1e-6
    holds {$before <= $crossing && $crossing <= $after}
}

scenario "an axial curve asked to remove the element takes it out at failure" {
    cantilever {Axial 1 1 5 -1 0 2 2 1 3 1 2 0 1}
    set expected [predictedStep axialCapacity 100]
    for {set step 1} {$step <= $expected} {incr step} {
        analyze 1
    }
    equal [string trim [getEleTags]] 2
    equal $fail_1 0
    holds {![file exists AxialFailureOfElement1.txt]}
}

scenario "a shear curve fails at the drift of the shear model" {
    cantilever {Shear 1 1 0.004 4000 12 12 10 1 -1 0 2 2 1 3 1 2}
    set expected [predictedStep shearStrength 100]
    holds {$expected > 101}
    set step 0
    while 1 {
        incr step
        set messages [captureMessages {analyze 1}]
        if {[string match *failure* $messages]} break
        holds {$step < $expected}
    }
    equal $step $expected
    contains $messages "ShearCurve - failure detected.....\n"
}

scenario "a curve on a missing element neither fails nor stops the analysis" {
    cantilever {ThreePoint 1 99 0 0 1 1 2 2 -1 0 2 2 1 3 1 2}
    set messages [captureMessages {equal [analyze 5] 0}]
    contains $messages "ThreePointCurve::checkElementState - no element with tag 99"
}

scenario "curve words that measure nothing fail the command" {
    model basic -ndm 2 -ndf 3
    fails {limitCurve Axial 1 1 5 -1 0 3 2} "invalid deformation type defType: 3"
    fails {limitCurve Axial 1 1 5 -1 0 1 3} "invalid force type forType: 3"
    fails {limitCurve Axial 1 1 5 -1 0 2 2 0 0 0 1 0 0} "invalid degree of freedom for drift"
    fails {limitCurve Axial 1 1 5 -1 0 1 2 0 0 0 1 0 2} "invalid element removal option: 2"
    fails {limitCurve Axial 1 1 5 -1 0 1 2 0 0} "Want: limitCurve Axial tag?"
    fails {limitCurve Shear 1 1 0.004 4000 12 12 10 1 -1 0 2 2 1} "defType 2 wants ndI?"
    # With defType 1 the node words stand unused, but they must be integers all the same.
    foreach {curve message} {
        {Axial 1 1 5 -1 0 1 2 x 0 0 1 0.001} "WARNING invalid node I\nLimitCurve Axial: 1"
        {Axial 1 1 5 -1 0 1 2 0 2147483648 0 0 0.001} "WARNING invalid node J\n"
        {ThreePoint 1 1 0 0 1 1 2 2 -1 0 1 2 0 0 1.5 0} "invalid degree of freedom for drift\n"
        {Shear 1 1 0.004 4000 12 12 10 1 -1 0 1 2 0 0 0 abc} "invalid direction for column length\n"
    } {
        fails [list limitCurve {*}$curve] $message
    }
    limitCurve Axial 2 1 5 -1 0 1 2 0 0 0 0 0.001
    limitCurve ThreePoint 3 1 0 0 1 1 2 2 -1 0 1 2 -1 -1 0 0
    fails {limitCurve ThreePoint 1 1 0 x 1 1 2 2 -1 0 1 2} "WARNING invalid y1\nlimitCurve ThreePoint: 1"
    fails {limitCurve ThreePoint 1 1 0 0 1 1 2 2 x 0 1 2} "WARNING invalid degrading slope Kdeg\nLimitCurve ThreePoint: 1"
    fails {limitCurve Axial 1 1 5} "insufficient number of limit curve arguments"
    fails {limitCurve RotationShearCurve 1 1 1 2 3 -1 -1 -1} "RotationShearCurve -- insufficient arguments"
    fails {limitCurve RotationShearCurve 1 1 1 2 3 -1 -1 -1 0.01} "Element with tag 1 does not exist"
}
