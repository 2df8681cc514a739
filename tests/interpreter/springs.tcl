# A chain of unit bars along x, fixed at node 1; bar i has the stiffness 100 i.
proc chain {bars} {
    model basic -ndm 1
    node 1 0
    fix 1 1
    for {set bar 1} {$bar <= $bars} {incr bar} {
        node [expr {$bar + 1}] $bar
        uniaxialMaterial Elastic $bar [expr {100 * $bar}]
        element truss $bar $bar [expr {$bar + 1}] 1.0 $bar -doRayleigh 1
    }
}

proc solve {} {
    constraints Transformation
    system FullGeneral
    analysis Static
    equal [analyze 1] 0
}
