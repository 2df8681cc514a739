# The static and transient analyses of the element tests.

package provide statics 1.0
package require check

proc defineStatics {{integrator {LoadControl 1}} {algorithm Newton}} {
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-10 50
    algorithm $algorithm
    integrator {*}$integrator
    analysis Static
}

# Newmark's scheme, average acceleration unless `gamma` and `beta` say otherwise, held to a tight
# displacement increment in at most `iterations`.
proc defineTransient {{gamma 0.5} {beta 0.25} {iterations 20}} {
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-12 $iterations
    algorithm Newton
    integrator Newmark $gamma $beta
    analysis Transient
}

# Applies the patterns in full.
proc solve {{steps 1} {algorithm Newton}} {
    defineStatics "LoadControl [expr {1.0 / $steps}]" $algorithm
    equal [analyze $steps] 0
}

# Applies the patterns in ten steps, each to a tight displacement increment, and holds them from
# time 0 on: the state under gravity that a later analysis starts from. The analysis stays.
proc preload {} {
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    equal [analyze 10] 0
    loadConst -time 0
}

# Applies the loads of `body` in one step.
proc applyLoads {body {algorithm Newton}} {
    pattern Plain 1 Linear $body
    solve 1 $algorithm
}

# Takes a DOF through the values, one a step, from time 1 on.
proc drive {node dof values} {
    set tag [expr {100 + 10 * $node + $dof}]
    timeSeries Path $tag -dt 1 -values [list 0 {*}$values [lindex $values end]]
    pattern Plain $tag $tag [list sp $node $dof 1.0]
}

# Analyses the steps and gives what the query, run in the caller's scope, answers after each.
proc answersOver {count query {algorithm Newton}} {
    defineStatics {LoadControl 1} $algorithm
    set answers {}
    for {set step 0} {$step < $count} {incr step} {
        equal [analyze 1] 0
        lappend answers {*}[uplevel 1 $query]
    }
    return $answers
}

# The corners of a plane panel of two by one, pinned at the origin, the corner above it held in x.
proc heldPanel {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 2 0
    node 3 2 1
    node 4 0 1
    fix 1 1 1
    fix 4 1 0
}

# The nodes of the README's first truss: 1 and 2 on the ground 6 apart, the apex 3 at 4 above their
# middle, node 1 pinned. The caller holds node 2, or leaves it free, and gives the bars.
proc trussApex {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 6 0
    node 3 3 4
    fix 1 1 1
}

# The README's first truss without the support of node 2, which turns freely about node 3.
proc looseTrussApex {} {
    trussApex
    uniaxialMaterial Elastic 1 200e6
    element truss 1 1 3 0.001 1
    element truss 2 2 3 0.001 1
    pattern Plain 1 Linear {load 3 0 -64}
}

# A static analysis of whole load steps, each of which computes the gradients by direct
# differentiation.
proc defineGradients {} {
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
}
