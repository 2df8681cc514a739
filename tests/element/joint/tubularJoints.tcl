package require check
package require statics

# β = 0.5, γ = 20, θ = 90°, E = 200000, D = 500; the brace end 100 above the chord face.
set fa [expr {1.95 * pow(0.5, 1.3) * pow(20, 2.15) / (200000 * 500.0)}]
set fb [expr {134 * pow(20, 1.73) * exp(-2.26) / (200000 * pow(500.0, 3))}]
proc tubularModel {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    fix 1 1 1 1
    # A chord angle of 90° puts the chord along x: y is the flexible direction.
    element elasticTubularJoint 1 1 2 250 90 200000 500 12.5 0
}

scenario "a tubular joint yields u = P f_a and θ = M f_b" {
    tubularModel
    pattern Plain 1 Linear {load 2 0 1000 0}
    solve 1 Linear
    near [nodeDisp 2 2] [expr {1000 * $::fa}] 1e-9
    wipe
    tubularModel
    pattern Plain 1 Linear {load 2 0 0 1000}
    solve 1 Linear
    near [nodeDisp 2 3] [expr {1000 * $::fb}] 1e-9
    # The chord's direction is rigid: its flexibility is 1 / tan(π/2).
    holds {abs([nodeDisp 2 1]) < 1e-9}
}

scenario "in an explicit transient the joint vibrates freely about P f_a" {
    tubularModel
    set m 1.0
    # Only the flexible direction moves: the rigid one and the rotation would need tiny steps.
    fix 2 1 0 1
    mass 2 $m $m $m
    pattern Plain 1 Constant {load 2 0 1000 0}
    constraints Plain
    numberer Plain
    algorithm Linear
    system FullGeneral
    integrator CentralDifference
    analysis Transient
    set period [expr {2 * 3.141592653589793 * sqrt($m * $::fa)}]
    # Steps of a hundredth of the period, well within the stable step of the rotation.
    set dt [expr {$period / 100}]
    set sum 0.0
    set count 0
    for {set step 0} {$step < 1000} {incr step} {
        equal [analyze 1 $dt] 0
        set sum [expr {$sum + [nodeDisp 2 2]}]
        incr count
    }
    near [expr {$sum / $count}] [expr {1000 * $::fa}] 1e-2
}

scenario "bad tubular joints are refused with their message and add nothing" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    node 3 0 0
    foreach {words message} {
        {x 1 2 250 90 200000 500 12.5 0}  "\n WARNING invalid ElasticTubularJoint Tag\n"
        {1 x 2 250 90 200000 500 12.5 0}  "\n WARNING invalid iNode for ElasticTubularJoint 1\n"
        {1 1 2 250 x 200000 500 12.5 0}   "\n WARNING invalid  brace_angle for ElasticTubularJoint 1\n"
        {1 1 2 250 90 200000 500 12.5}    "\n WARNING invalid  chord angle for ElasticTubularJoint 1\n"
        {1 1 3 250 90 200000 500 12.5 0}  " \n ElasticTubularJoint 1 has zero length\n"
    } {
        fails [list element elasticTubularJoint {*}$words] $message
        equal [getEleTags] {}
    }
    model basic -ndm 2 -ndf 2
    node 4 0 50
    fails {element ElasticTubularJoint 1 1 4 250 90 200000 500 12.5 0} "  3 dof required at each nodes \n"
}

scenario "a tubular joint saved and restored keeps its angles as given" {
    tubularModel
    pattern Plain 1 Linear {load 2 0 1000 0}
    database File tubular
    save 1
    restore 1
    restore 1
    solve 1 Linear
    near [nodeDisp 2 2] [expr {1000 * $::fa}] 1e-9
    prints {print ele 1} " Element tag:1\n  iNode : 1\n  jNode : 2\n  E : 200000\n"
}

scenario "the joint refuses nodes of one coordinate, which it would read past" {
    model basic -ndm 1 -ndf 3
    node 1 0
    node 2 100
    model basic -ndm 2 -ndf 3
    fails {element elasticTubularJoint 1 1 2 250 90 200000 500 12.5 0} \
        "ElasticTubularJoint 1 - 2 coordinates required at each node"
    equal [getEleTags] {}
}
