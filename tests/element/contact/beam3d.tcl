package require check
package require statics

# A simply supported elastic beam in space of length 2 and EI 10 about the bending axis, with a
# slave node on its surface at mid-span, held along and across the beam by its own supports.
proc beam {form {radius 0.05}} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    fix 1 1 1 1 1 0 0
    fix 2 0 1 1 0 0 0
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 1 1 2 1 1000 400 1 1 0.01 1
    node 3 1 $radius 0 -ndf 3
    fix 3 1 0 1
    nDMaterial ContactMaterial3D 1 0.3 1000 0 0
    if {$form eq "multiplier"} {
        node 4 0 0 0 -ndf 3
        element BeamContact3D 2 1 2 3 4 $radius 1 1 1e-10 1e-10
    } else {
        element BeamContact3Dp 2 1 2 3 $radius 1 1 1e4
    }
}

foreach form {multiplier penalty} extra {0 1e-4} {
    scenario "the $form contact carries the push into the beam, and again after reset" {
        beam $form
        pattern Plain 1 Constant {load 3 0 -1 0}
        set sag [expr {-8.0 / 640 - $extra}]
        foreach run {first second} {
            answersOver 1 list
            near [nodeDisp 3 2] $sag 1e-9
            near [nodeDisp 1 6] [expr {-4.0 / 160}] 1e-9
            if {$form eq "multiplier"} {near [nodeDisp 4 1] 1 1e-9}
            near [eleResponse 2 force] {0 1 0} 1e-6
            near [eleResponse 2 masterforce] {0 -0.5 0 0 -0.5 0} 1e-6
            # After the commit the end tangents have turned by the end rotations.
            near [eleResponse 2 mastermoment] {0 0 -0.25 0 0 0.25} 1e-3
            near [eleResponse 2 slip] {0 0} 1e-9
            reset
        }
    }
}

scenario "before any step the slip is reported as zeros" {
    beam multiplier
    near [eleResponse 2 slip] {0 0}
}

scenario "unfit beam contacts in space are refused" {
    beam multiplier
    node 6 0 0 0
    node 7 2 0 0 -ndf 3
    geomTransf Linear 2 0 0 1
    nDMaterial ContactMaterial2D 2 0.3 1e3 0 0
    foreach {words message} {
        {BeamContact3D 3 1 6 3 4 0.05 1 1 1e-10 1e-10} "Error initializing coordinate transformation"
        {BeamContact3D 3 1 7 3 4 0.05 1 1 1e-10 1e-10} "node 7 of element 3 must have 6 dof"
        {BeamContact3D 3 1 2 3 4 0 1 1 1e-10 1e-10} "the radius must be positive"
        {BeamContact3Dp 3 1 2 3 -0.1 1 1 1e4} "the radius must be positive"
        {BeamContact3D 3 1 2 3 4 0.05 9 1 1e-10 1e-10} "coordTransf: 9not found"
        {BeamContact3Dp 3 1 2 3 0.05 1 9 1e4} "Material: 9not found"
        {BeamContact3D 3 1 2 3 4 0.05 1 2 1e-10 1e-10} "material needs to be of type Contact3D"
        {BeamContact3Dp 3 1 6 3 0.05 1 1 1e4} "Error initializing coordinate transformation"
    } {
        fails {element {*}$words} $message
    }
    equal [lsort [getEleTags]] {1 2}
}
