package require check

scenario "an oil damper under a sinusoidal stroke settles on the steady state of a Maxwell arm" {
    # A spring K = 100 in series with a linear dashpot C = 10 (relief far away), stroked by
    # u = A sin(wt): in the steady state F = A |K*| sin(wt + phi), with
    # K* = K i w tau / (1 + i w tau), tau = C / K.
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0
    fix 1 1
    uniaxialMaterial BilinearOilDamper 1 100 10 1e12 1
    element zeroLength 1 1 2 -mat 1 -dir 1
    set A 0.01
    set w [expr {2 * acos(-1)}]
    timeSeries Sine 1 0 100 1.0 -factor $A
    pattern Plain 1 1 {sp 2 1 1.0}
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
    set dt 0.001
    equal [analyze 5000 $dt] 0
    set wt [expr {$w * 0.1}]
    set size [expr {100 * $A * $wt / sqrt(1 + $wt * $wt)}]
    set phi [expr {acos(-1) / 2 - atan($wt)}]
    for {set i 0} {$i < 4} {incr i} {
        equal [analyze 250 $dt] 0
        set t [getTime]
        near [lindex [eleResponse 1 force] 1] [expr {$size * sin($w * $t + $phi)}] 1e-4
    }
}

scenario "an impact spring presses by its penetration past the gap, however the steps fall" {
    # K1 100, K2 10, a yield 0.01 past a gap of 0.02: 0.001 past the gap is -0.1; 0.015 past it
    # is on the post-yield line, 10 (-0.005) + 100 (-0.01) = -1.05; unloading from there by K1
    # meets the line of K2 through the gap point at -0.025, and the gap opens at -0.02.
    model test 1
    uniaxialMaterial ImpactMaterial 1 100 10 -0.01 -0.02
    proc follow {strains} {
        uniaxialTest 1
        foreach strain $strains {
            strainUniaxialTest $strain
        }
        return [list [stressUniaxialTest] [tangUniaxialTest]]
    }
    foreach {steps expected} {
        {-0.021} {-0.1 100}
        {-0.02 -0.021} {-0.1 100}
        {-0.005 -0.0205 -0.021} {-0.1 100}
        {-0.035} {-1.05 10}
        {-0.019 -0.035} {-1.05 10}
        {-0.035 -0.034} {-0.95 100}
        {-0.035 -0.024} {-0.04 10}
        {-0.035 -0.01} {0 0}
        {-0.035 -0.01 -0.021} {-0.1 100}
    } {
        near [follow $steps] $expected 1e-12
    }
}
