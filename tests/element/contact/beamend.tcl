package require check
package require statics

# A bar of EA/L 100 along x, fixed at node 1, whose free end node 2 touches slave node 3. The
# slave is held along x by a spring of 50 and across by supports; node 2 is pushed by P = 30.
proc bar {form {offset 0.1}} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    fix 1 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 1 1 2 1 200 80 1 1 1 1
    node 3 2 $offset 0 -ndf 3
    node 4 2 $offset 0 -ndf 3
    fix 3 0 1 1
    fix 4 1 1 1
    uniaxialMaterial Elastic 1 50
    element zeroLength 2 4 3 -mat 1 -dir 1
    if {$form eq "multiplier"} {
        node 5 0 0 0 -ndf 3
        element BeamEndContact3D 3 2 1 3 5 0.5 1e-10 1e-10
    } else {
        element BeamEndContact3Dp 3 2 1 3 0.5 200
    }
}

foreach form {multiplier penalty} end [list [expr {30.0 / 150}] [expr {30.0 / (100 + 40)}]] {
    scenario "the $form beam end pushes the slave, and does so again after reset" {
        bar $form
        pattern Plain 1 Constant {load 2 30 0 0 0 0 0}
        foreach run {first second} {
            # The penalty contact takes its force from the second step on.
            near [lindex [answersOver 2 {nodeDisp 2 1}] end] $end 1e-9
            near [eleResponse 3 force] [list [expr {50 * [nodeDisp 3 1]}] 0 0] 1e-6
            if {$form eq "multiplier"} {near [nodeDisp 5 1] [expr {50 * $end}] 1e-9}
            reset
        }
    }
}

scenario "a slave beside the face is not held" {
    bar multiplier 0.6
    pattern Plain 1 Constant {load 2 30 0 0 0 0 0}
    answersOver 1 list
    near [nodeDisp 2 1] [expr {30.0 / 100}] 1e-9
}

scenario "unfit beam-end contacts are refused" {
    bar multiplier
    node 6 2 0 0
    foreach {words message} {
        {BeamEndContact3D 4 2 9 3 5 0.5 1e-10 1e-10} "no node with tag: 9"
        {BeamEndContact3D 4 2 6 3 5 0.5 1e-10 1e-10} "node 1 and node 2 share same coordinates"
        {BeamEndContact3D 4 3 1 2 5 0.5 1e-10 1e-10} "node 3 of element 4 must have 6 dof"
        {BeamEndContact3Dp 4 2 9 3 0.5 200} "no node with tag: 9"
        {BeamEndContact3Dp 4 2 6 3 0.5 200} "share the same coordinates"
        {BeamEndContact3Dp 4 2 1 3 0.5 x} "invalid double data: element BeamEndContact3Dp 4"
    } {
        fails {element {*}$words} $message
    }
    equal [lsort [getEleTags]] {1 2 3}
}
