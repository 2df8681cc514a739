package require check
package require statics

# A triple friction pendulum from node 1 at the origin to node 2 above it, both of 3 DOFs.
proc pendulum {{ndm 3}} {
    wipe
    model basic -ndm $ndm -ndf 3
    if {$ndm == 3} {
        node 1 0 0 0
        node 2 0 0 0.3
    } else {
        node 1 0 0
        node 2 0 0.3
    }
}

set surfaces {0.4 0.4 2 2 0.3 0.3 0.9 0.9 0.2 0.2 0.2 0.2 0.02 0.02 0.06 0.1 0.05 0.05 0.1 0.1 0.3}

# The forces of the element under node 2's displacement, all else held.
proc forcesAt {u} {
    fix 1 1 1 1
    fix 2 0 1 1
    drive 2 1 [list $u]
    answersOver 1 {eleResponse 1 force}
}

scenario "a triple pendulum takes the defaults of its command under each of its names" {
    pendulum
    element TFP_Bearing 1 1 2 {*}$surfaces 10.0 1.0e12 0.01
    set expected [forcesAt 0.01]
    foreach type {TFP_Bearing TFPbearing TFP} {
        pendulum
        element $type 1 1 2 {*}$surfaces
        near [forcesAt 0.01] $expected 1e-12
        equal [llength [eleResponse 1 v]] 8
        equal [llength [eleResponse 1 vp]] 8
    }
    prints {print ele 1} "Element: 1 type: TFP_Bearing  iNode: 1 jNode: 2\n"
    # The stiffness of the vertical spring is K.
    pendulum
    element TFP 1 1 2 {*}$surfaces 10.0 2.0e3
    fix 1 1 1 1
    fix 2 1 1 0
    drive 2 3 {-0.01}
    near [lindex [answersOver 1 {eleResponse 1 force}] 2] 20.0 1e-9
}

scenario "bad triple pendulum commands fail and add nothing" {
    pendulum
    set count "ERROR - TFP_Bearing incorrect # args provided, want: element TFP_Bearing tag? iNode? jNode? \$R1"
    foreach {words message} [list \
        {} $count \
        [lrange $surfaces 0 end-1] $count \
        [list 1 1 2 {*}$surfaces 10 1e12 0.01 5] $count \
        [list x 1 2 {*}$surfaces] "WARNING invalid element data\n" \
        [list 1 1 y {*}$surfaces] "WARNING invalid element data\n" \
        [list 1 1 2 {*}[lrange $surfaces 0 end-1] h] "WARNING error reading element area for element1\n" \
        [list 1 1 2 {*}$surfaces 10 k] "WARNING error reading element area for element1\n" \
        [list 1 1 2 {*}$surfaces 10 1e12 s] "WARNING error reading element area for element1\n" \
    ] {
        fails [list element TFP_Bearing {*}$words] $message
    }
    equal [getEleTags] {}
    # Nodes of other DOF counts are refused by the domain.
    wipe
    model basic -ndm 3 -ndf 2
    node 1 0 0 0
    node 2 0 0 1
    fails [list element TFP_Bearing 1 1 2 {*}$surfaces] "3 or 6 dof required at nodes"
    equal [getEleTags] {}
    # A plane bearing takes nodes of 2 or 3 DOFs.
    wipe
    model basic -ndm 2 -ndf 1
    node 1 0 0
    node 2 0 1
    fails [list element TFP_Bearing 1 1 2 {*}$surfaces] "2 or 3 dof required at nodes"
    equal [getEleTags] {}
}

scenario "in a plane model the command makes the plane bearing, driven along x" {
    pendulum 2
    element TFP_Bearing 1 1 2 {*}$surfaces
    prints {print ele 1} "Element: 1 type: TFP_Bearing2d  iNode: 1 jNode: 2\n"
    set inPlane [forcesAt 0.01]
    equal [llength $inPlane] 6
    # The surfaces resist the push, equal and opposite at the two nodes.
    holds {[lindex $inPlane 3] > 0}
    near [lindex $inPlane 0] [expr {-[lindex $inPlane 3]}] 1e-12
    equal [llength [eleResponse 1 v]] 8
    equal [llength [eleResponse 1 vp]] 8
    database File tfpStore
    fails {save 1}
}

scenario "the plane bearing's vertical spring, and the vertical load it starts again from" {
    pendulum 2
    element TFP_Bearing 1 1 2 {*}$surfaces 10.0 2.0e3
    fix 1 1 1 1
    fix 2 1 0 1
    drive 2 2 {-0.01 0.01 0.01}
    near [lindex [answersOver 2 {eleResponse 1 force}] 1] 20.0 1e-9
    # Lifted off, the spring carries nothing, and the vertical load of the commit is zero.
    near [lrange [answersOver 1 {eleResponse 1 force}] 0 2] {0 0 0} 1e-9
    pendulum 2
    element TFP_Bearing 1 1 2 {*}$surfaces 10.0 2.0e3
    set fresh [forcesAt 0.01]
    # After a reset the friction takes the initial vertical load again.
    pendulum 2
    element TFP_Bearing 1 1 2 {*}$surfaces 10.0 2.0e3
    fix 1 1 1 1
    fix 2 0 0 1
    timeSeries Constant 9
    pattern Plain 9 9 {sp 2 2 0.01; sp 2 1 0}
    defineStatics
    equal [analyze 1] 0
    reset
    remove loadPattern 9
    wipeAnalysis
    fix 2 0 1 0
    drive 2 1 {0.01}
    near [lindex [answersOver 1 {eleResponse 1 force}] 0] [lindex $fresh 0] 1e-12
}
