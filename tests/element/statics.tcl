# A static analysis in steps of `increment`, for the tests of single elements.
proc defineStatics {{increment 1.0} {algorithm Newton}} {
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm $algorithm
    integrator LoadControl $increment
    analysis Static
}

# Applies the loads of `body` in one step.
proc applyLoads {body {algorithm Newton}} {
    pattern Plain 1 Linear $body
    defineStatics 1.0 $algorithm
    equal [analyze 1] 0
}

# Takes a DOF through the values, one a step, from time 1 on.
proc drive {node dof values} {
    set tag [expr {100 + 10 * $node + $dof}]
    timeSeries Path $tag -dt 1 -values [list 0 {*}$values [lindex $values end]]
    pattern Plain $tag $tag [list sp $node $dof 1.0]
}

# Analyses the steps and gives what the query, run in the caller's scope, answers after each.
proc answersOver {count query {algorithm Newton}} {
    defineStatics 1.0 $algorithm
    set answers {}
    for {set step 0} {$step < $count} {incr step} {
        equal [analyze 1] 0
        lappend answers {*}[uplevel 1 $query]
    }
    return $answers
}
