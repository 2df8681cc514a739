package require check
package require statics

# A joint of half-size h: the column nodes I (below) and K (above), the beam nodes J (right) and
# L (left), the centre node 5. The panel spring has stiffness 100, the end springs 400.
set h 0.5
proc jointModel {} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 400
    foreach {tag x y} [list 1 0 -$::h  2 $::h 0  3 0 $::h  4 -$::h 0] {node $tag $x $y}
}

# The centre held in x, y and in the rotation of the column line; a moment M at beam node J.
proc turnBeam {M} {
    fix 5 1 1 0 1
    pattern Plain 1 Linear [list load 2 0 0 $M]
    solve 1 Linear
}

scenario "a joint with rigid ends turns its panel by M / k and moves the column nodes by ±h M / k" {
    jointModel
    element Joint2D 1 1 2 3 4 5 1 0
    equal [lsort -integer [getNodeTags]] {1 2 3 4 5}
    near [nodeCoord 5] {0 0} 1e-15
    turnBeam 3.0
    set theta [expr {3.0 / 100}]
    near [nodeDisp 5] [list 0 0 $theta 0] 1e-12
    near [nodeDisp 2 3] $theta 1e-12
    near [nodeDisp 4 3] $theta 1e-12
    near [nodeDisp 1] [list [expr {$::h * $theta}] 0 0] 1e-12
    near [nodeDisp 3] [list [expr {-$::h * $theta}] 0 0] 1e-12
    # The beam nodes ride on the column line's rotation, which is held.
    near [nodeDisp 2] [list 0 0 $theta] 1e-12
    near [eleResponse 1 moment] {0 0 0 0 -3} 1e-12
    near [eleResponse 1 deformation] [list 0 0 0 0 [expr {-$theta}]] 1e-12
    near [eleResponse 1 defoANDforce] [list 0 0 0 0 [expr {-$theta}] 0 0 0 0 -3] 1e-12
    near [eleResponse 1 internalNode] [list 0 0 $theta 0] 1e-12
    # The column line turns as a rigid arm would to first order only: its ends part by 2 h θ.
    near [eleResponse 1 jointSize] [list [expr {hypot(2 * $::h, 2 * $::h * $theta)}] 1.0] 1e-6
}

scenario "end springs add M / k_end to the rotation of the node the moment turns" {
    jointModel
    element Joint2D 1 1 2 3 4 5 2 2 2 2 1 0
    turnBeam 3.0
    set theta [expr {3.0 / 100}]
    near [nodeDisp 5 3] $theta 1e-12
    near [nodeDisp 2 3] [expr {$theta + 3.0 / 400}] 1e-12
    # No moment reaches the far beam node: it turns with the centre line.
    near [nodeDisp 4 3] $theta 1e-12
    near [eleResponse 1 spring 2 stress] 3.0 1e-12
    near [eleResponse 1 force] {0 3 0 0 -3} 1e-12
    equal [eleResponse 1 spring 6 stress] {}
    # A spring's number is read whole, as users write a whole number.
    near [eleResponse 1 spring " +2.0 " stress] 3.0 1e-12
    foreach number {2x 2.5 0x2} {
        equal [eleResponse 1 spring $number stress] {}
        fails [list parameter 9 element 1 material $number E] "names nothing in the model"
    }
    parameter 9 element 1 material 1.0 E
    # An end spring given as 0 is a rigid end.
    wipe
    jointModel
    element Joint2D 1 1 2 3 4 5 2 0 2 2 1 0
    turnBeam 3.0
    near [nodeDisp 2 3] $theta 1e-12
}

scenario "a refused joint leaves no centre node or constraint, and a fresh tag then succeeds" {
    jointModel
    node 9 5 5
    node 10 5 6
    element truss 7 9 10 1.0 1
    fix 9 1 1 1
    fix 10 1 1 1
    fails {element Joint2D 7 1 2 3 4 5 1 0} "WARNING could not add element to the domain\nJoint2D element: 7"
    equal [lsort -integer [getNodeTags]] {1 2 3 4 9 10}
    # Nodes that do not bisect each other
    fails {element Joint2D 1 1 2 10 4 5 1 0} "can not construct a paralelogram"
    equal [lsort -integer [getNodeTags]] {1 2 3 4 9 10}
    element Joint2D 1 1 2 3 4 5 1 0
    equal [lsort -integer [getNodeTags]] {1 2 3 4 5 9 10}
    fails {element Joint2D 2 1 2 3 4 5 1 0} "WARNING node tag specified for the center node already exists.\nUse a new node tag.\nJoint2D element: 2"
    # Taken out, the joint takes its centre node and its constraints along.
    remove element 1
    equal [lsort -integer [getNodeTags]] {1 2 3 4 9 10}
    element Joint2D 1 1 2 3 4 5 1 0
    turnBeam 3.0
    near [nodeDisp 5 3] 0.03 1e-12
}

scenario "bad Joint2D words are refused with their message and add nothing" {
    jointModel
    damageModel Kratzig 7 1 -1
    foreach {words message} {
        {1 1 2 3 4 5 1}                 "WARNING incorrect number of arguments\nWant:\nelement Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatC? LrgDsp?\nor:\n"
        {1 1 2 3 4 5 1 0 x y z}         "LrgDsp? -damage DmgI DmgJ DmgK DmgL DmgC\n"
        {x 1 2 3 4 5 1 0}               "WARNING invalid Joint2D eleTag\n"
        {1 x 2 3 4 5 1 0}               "WARNING invalid iNode\nJoint2D element: 1\n"
        {1 1 2 3 x 5 1 0}               "WARNING invalid lNode\n"
        {1 1 2 3 4 x 1 0}               "WARNING invalid tag for center node\n"
        {1 1 2 3 4 3 1 0}               "center node already exists"
        {1 1 2 3 4 5 x 0}               "WARNING invalid matID\n"
        {1 1 2 3 4 5 9 0}               "WARNING material not found\nMaterial: 9\n\nJoint2D element: 1\n"
        {1 1 2 3 4 5 0 0}               "Material: 0\n"
        {1 1 2 3 4 5 1 x}               "WARNING invalid LrgDsp\nJoint2D element: 1\n"
        {1 1 2 3 4 5 x 2 2 2 1 0}       "WARNING invalid material ID for spring I\n"
        {1 1 2 3 4 5 2 2 2 9 1 0}       "Material: 9\n"
        {1 1 2 3 4 5 1 0 -dmg 7}        "WARNING incorrect command line\n\nJoint2D element: 1\n"
        {1 1 2 3 4 5 1 0 -damage x}     "WARNING invalid damageID\n"
        {1 1 2 3 4 5 1 0 -damage 8}     "WARNING damage model not found\nDamage Model: 8\n"
        {1 1 2 3 4 5 2 2 2 2 1 0 -damage 7 7 x 7 7}  "WARNING invalid damage model ID for spring K\n"
        {1 1 2 3 4 5 2 2 2 2 1 0 -damage 7 7 7 7 x}  "WARNING invalid panel DmgID\n"
        {1 1 9 3 4 5 1 0}               "does not exist in model for element"
    } {
        fails [list element Joint2D {*}$words] $message
        equal [lsort -integer [getNodeTags]] {1 2 3 4}
        equal [getEleTags] {}
    }
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 100
    node 11 0 -1
    fails {element Joint2D 1 11 2 3 4 5 1 0} "has incorrect degrees of freedom"
    equal [lsort -integer [getNodeTags]] {1 2 3 4 11}
}

scenario "damage models ride on their springs; a face without a spring takes none" {
    jointModel
    damageModel Kratzig 7 1 -1
    element Joint2d 1 1 2 3 4 5 2 2 0 2 1 0 -Damage 7 7 7 7 0
    turnBeam 3.0
    equal [llength [eleResponse 1 damage]] 5
    near [lindex [eleResponse 1 damage] 4] 0 0
    prints {print ele 1} "Element: 1 type: Joint2D iNode: 1 jNode: 2\n kNode: 3 lNode: 4\n Internal node: 5\n"
}

scenario "a joint restores its damage models with the history they had" {
    jointModel
    damageModel Kratzig 7 1 -1
    damageModel ParkAng 8 1 0.1 10
    element Joint2d 1 1 2 3 4 5 2 2 0 2 1 0 -Damage 7 8 7 7 0
    fix 5 1 1 0 1
    pattern Plain 1 Linear {load 2 0 0 3.0}
    solve 1 Linear
    set saved [eleResponse 1 damage]
    holds {[lindex $saved 1] > 0}
    database File damaged
    save 1
    solve 1 Linear
    set expected [eleResponse 1 damage]
    holds {[lindex $expected 1] > [lindex $saved 1]}
    restore 1
    near [eleResponse 1 damage] $saved 1e-15
    solve 1 Linear
    near [eleResponse 1 damage] $expected 1e-15
}

scenario "a joint saved and restored goes on as the original" {
    jointModel
    element Joint2D 1 1 2 3 4 5 2 2 2 2 1 1
    fix 5 1 1 0 1
    pattern Plain 1 Linear {load 2 0 0 3.0}
    database File joint
    save 1
    solve 1 Linear
    set expected [nodeDisp 2]
    restore 1
    equal [lsort -integer [getNodeTags]] {1 2 3 4 5}
    solve 1 Linear
    near [nodeDisp 2] $expected 1e-12
}
