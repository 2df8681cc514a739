package require check
package require statics

# A panel of height H = 2 and width W = 1: node 1 at the bottom, 2 on the right, 3 at the top,
# 4 on the left. Material 1 is the stiff spring, 2 the panel's, 3 a soft one.
set H 2.0
set W 1.0
proc panelModel {} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1e9
    uniaxialMaterial Elastic 2 100
    uniaxialMaterial Elastic 3 50
    foreach {tag x y} [list 1 0 0  2 [expr {$::W / 2}] [expr {$::H / 2}]  3 0 $::H \
                           4 [expr {-$::W / 2}] [expr {$::H / 2}]] {
        node $tag $x $y
    }
}

scenario "with stiff bar-slip and interface springs, a top shear P moves the top node P H² / k" {
    panelModel
    element beamColumnJoint 1 1 2 3 4 {*}[lrepeat 12 1] 2
    fix 1 1 1 1
    pattern Plain 1 Linear {load 3 0.5 0 0}
    solve 1 Linear
    near [nodeDisp 3 1] [expr {0.5 * $::H * $::H / 100}] 1e-6
    near [lindex [eleResponse 1 deformation] 2] [expr {0.5 * $::H / 100}] 1e-6
    near [eleResponse 1 shearPanel stress] [expr {0.5 * $::H}] 1e-6
    equal [eleResponse 1 ShearPanel stress] {}
    near [lrange [eleResponse 1 internalDisplacement] 2 2] [nodeDisp 3 1] 1e-6
}

scenario "a soft joint is stiffer in u3x by the springs in series, and eigen sees only the mass" {
    panelModel
    # Soft springs throughout; everything but the top node's sway held.
    element beamColumnJoint 1 1 2 3 4 {*}[lrepeat 12 3] 2 0.8 0.9
    foreach n {1 2 4} {fix $n 1 1 1}
    fix 3 0 1 1
    pattern Plain 1 Linear {load 3 1.0 0 0}
    solve 1 Linear
    set Kc [expr {1.0 / [nodeDisp 3 1]}]
    # The top interface spring alone would give 50; the panel adds flexibility in series.
    holds {$Kc > 0 && $Kc < 50 + 1e-9}
    mass 3 2.0 0 0
    near [eigen -fullGenLapack 1] [expr {$Kc / 2.0}] 1e-6
}

scenario "beamColumnJoint words are refused with their message and add nothing" {
    panelModel
    set good [lrepeat 13 1]
    foreach {words message} [list \
        [list 1 1 2 3 4 {*}[lrepeat 12 1]]   "WARNING insufficient arguments\n" \
        [list 1 1 2 3 4 {*}$good 1]          "Want: element beamColumnJoint eleTag?" \
        [list x 1 2 3 4 {*}$good]            "WARNING invalid beamColumnJoint eleTag\n" \
        [list 1 1 x 3 4 {*}$good]            "WARNING invalid Node 2\nbeamColumnJoint Element: 1\n" \
        [list 1 1 2 3 4 {*}[lrepeat 4 1] x {*}[lrepeat 8 1]] "WARNING invalid Material Tag 5\n" \
        [list 1 1 2 3 4 {*}$good x 1]        "WARNING invalid factor for height\n" \
        [list 1 1 2 3 4 {*}$good 1 x]        "WARNING invalid factor for width\n" \
        [list 1 1 2 3 4 {*}[lrepeat 4 1] 9 {*}[lrepeat 8 1]] "WARNING material not found\nMaterial: 9\nbeamColumnJoint element: 1\n" \
        [list 1 1 2 3 4 {*}[lrepeat 12 1] 0] "Material: 0\n" \
        [list 1 1 2 3 9 {*}$good]            "WARNING could not add element to the domain\nbeamColumnJoint element: 1" \
        [list 1 1 2 1 4 {*}$good]            "length or width not correct" \
        [list 1 1 2 3 4 {*}$good 0 1]        "length or width not correct" \
    ] {
        fails [list element beamColumnJoint {*}$words] $message
        equal [getEleTags] {}
    }
    model basic -ndm 2 -ndf 2
    fails [list element beamColumnJoint 1 1 2 3 4 {*}$good] "WARNING NDM = 2 and NDF = 2is imcompatible with available frame elements\n"
}

scenario "a reset joint starts again from rest" {
    panelModel
    element beamColumnJoint 1 1 2 3 4 {*}[lrepeat 12 3] 2
    fix 1 1 1 1
    pattern Plain 1 Linear {load 3 0.5 0 0}
    solve 1 Linear
    holds {[lindex [eleResponse 1 internalDisplacement] 2] != 0}
    reset
    near [eleResponse 1 internalDisplacement] {0 0 0 0} 0
    near [eleResponse 1 externalDisplacement] [lrepeat 12 0] 0
    prints {print ele 1} "Element: 1 Type: Beam Column Joint \nNode :1DOF :3Node :2DOF :3"
}

scenario "a joint in space acts in the plane of its nodes, as the planar joint does" {
    # The panel in the x-z plane, then in the y-z plane: in each, node 3 sways along x̂.
    foreach {xhat sway held} {{1 0 0} 1 {0 1 0 1 0 1}  {0 1 0} 2 {1 0 0 0 1 1}} {
        wipe
        model basic -ndm 3 -ndf 6
        uniaxialMaterial Elastic 1 1e9
        uniaxialMaterial Elastic 2 100
        lassign $xhat cx cy
        node 1 0 0 0
        node 2 [expr {$cx * $::W / 2}] [expr {$cy * $::W / 2}] [expr {$::H / 2}]
        node 3 0 0 $::H
        node 4 [expr {-$cx * $::W / 2}] [expr {-$cy * $::W / 2}] [expr {$::H / 2}]
        element beamColumnJoint 1 1 2 3 4 {*}[lrepeat 12 1] 2
        fix 1 1 1 1 1 1 1
        # The DOFs out of the plane take no stiffness: they are held.
        foreach n {2 3 4} {fix $n {*}$held}
        pattern Plain 1 Linear [list load 3 {*}[lmap c $xhat {expr {0.5 * $c}}] 0 0 0]
        solve 1 Linear
        near [nodeDisp 3 $sway] [expr {0.5 * $::H * $::H / 100}] 1e-6
        equal [llength [eleResponse 1 externalDisplacement]] 24
        near [eleResponse 1 shearPanel stress] [expr {0.5 * $::H}] 1e-6
    }
    prints {print ele 1} "Type: Beam Column Joint \nNode :1DOF :6"
    prints {print ele 1} "\nResisting Forces :"
}
