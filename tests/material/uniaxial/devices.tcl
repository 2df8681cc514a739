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
