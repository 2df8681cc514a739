package require check
package require statics
package require specimens

# A simply supported elastic beam of length 2 and EI 10, with a slave node on its surface at
# mid-span, held across by its own support. The contact is by a multiplier or by a penalty.
proc beam {form {width 0.1}} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 0
    fix 2 0 1 0
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1 1000 0.01 1
    node 3 1 [expr {$width / 2}] -ndf 2
    fix 3 1 0
    nDMaterial ContactMaterial2D 1 0.3 1000 0 0
    if {$form eq "multiplier"} {
        node 4 0 0 -ndf 2
        element BeamContact2D 2 1 2 3 4 1 $width 1e-10 1e-10
    } else {
        element BeamContact2Dp 2 1 2 3 1 $width 1e4
    }
}

# With the end rotations of the exact solution, PL^2/16EI, the Hermite centre line at mid-span
# deflects by PL^3/64EI.
foreach form {multiplier penalty} extra {0 1e-4} {
    scenario "the $form contact carries the push into the beam, and again after reset" {
        beam $form
        applyLoads {load 3 0 -1}
        set sag [expr {-8.0 / 640}]
        near [nodeDisp 3 2] [expr {$sag - $extra}] 1e-9
        near [nodeDisp 1 3] [expr {-4.0 / 160}] 1e-9
        if {$form eq "multiplier"} {near [nodeDisp 4 1] 1}
        near [eleResponse 2 force] {0 1} 1e-9
        near [eleResponse 2 masterforce] {0 -0.5 -0.25 0 -0.5 0.25} 1e-9
        reset
        near [nodeDisp 3 2] 0
        solve
        near [nodeDisp 3 2] [expr {$sag - $extra}] 1e-9
    }
}

# A segment of length 2 fixed at both ends; the slave is pressed on it by 10 and pushed along it
# through a spring of 10. The stick stiffness is 100, the friction coefficient 0.3.
proc segment {form cohesion} {
    contactSegment $form [list ContactMaterial2D 1 0.3 100 $cohesion 0]
}

proc push {forces} {
    timeSeries Path 1 -dt 1 -values [list 0 {*}$forces [lindex $forces end]]
    pattern Plain 1 1 {load 3 1 0}
    timeSeries Constant 2
    pattern Plain 2 2 {load 3 0 -10}
}

foreach form {multiplier penalty} {
    scenario "$form: the slave sticks under G and the spring, then slides at the Coulomb limit" {
        segment $form 0
        push {1 5}
        set slides [answersOver 2 {nodeDisp 3 1}]
        near $slides [list [expr {1.0 / 110}] 0.2] 1e-6
        near [lindex [eleResponse 2 forcescalar] 1] 3 1e-6
    }

    scenario "$form: after friction off and on, the limit holds the cohesion over the length" {
        segment $form 0.5
        push {1 10}
        parameter 1 element 2 friction
        updateParameter 1 0
        near [answersOver 1 {nodeDisp 3 1}] 0.1 1e-6
        updateParameter 1 1
        near [answersOver 1 {nodeDisp 3 1}] [expr {(10 - 3 - 0.5 * 2) / 10.0}] 1e-6
    }
}

scenario "unfit beam contacts are refused" {
    beam multiplier
    node 6 0 0
    node 7 2 0 -ndf 2
    nDMaterial ContactMaterial3D 2 0.3 1e3 0 0
    foreach {words message} {
        {BeamContact2D 3 1 6 3 4 1 0.1 1e-10 1e-10} "node 1 and node 2 share same coordinates"
        {BeamContact2D 3 1 7 3 4 1 0.1 1e-10 1e-10} "node 7 of element 3 must have 3 dof"
        {BeamContact2Dp 3 1 6 3 1 0.1 1e4} "share the same coordinates"
        {BeamContact2Dp 3 1 2 6 1 0.1 1e4} "node 6 of element 3 must have 2 dof"
        {BeamContact2D 3 1 2 3 4 2 0.1 1e-10 1e-10} "material needs to be of type Contact2D"
        {BeamContact2Dp 3 1 2 3 9 0.1 1e4} "Material: 9not found"
        {BeamContact2D 3 1 2 3 4 1 0.1 1e-10 1e-10 x} "invalid initial contact flag"
    } {
        fails {element {*}$words} $message
    }
    equal [lsort [getEleTags]] {1 2}
}
