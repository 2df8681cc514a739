package require check
package require statics

# A joint of half-size h about the origin: I, J on x, K, L on y, M, N on z; the centre node 7.
# The springs of the y'z', x'z' and x'y' distortions have stiffness 100, 200 and 400.
set h 0.5
proc jointModel {} {
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 200
    uniaxialMaterial Elastic 3 400
    set h $::h
    foreach {tag x y z} [list 1 -$h 0 0  2 $h 0 0  3 0 -$h 0  4 0 $h 0  5 0 0 -$h  6 0 0 $h] {
        node $tag $x $y $z
    }
}

scenario "a moment about z at I turns the x'y' distortion by M / k and sways K and L by ±h M / k" {
    jointModel
    element Joint3D 1 1 2 3 4 5 6 7 1 2 3 0
    equal [lsort -integer [getNodeTags]] {1 2 3 4 5 6 7}
    # The centre held in its six DOFs: only the distortions move.
    fix 7 1 1 1 1 1 1 0 0 0
    pattern Plain 1 Linear {load 1 0 0 0 0 0 2.0}
    solve 1 Linear
    set theta [expr {2.0 / 400}]
    near [nodeDisp 7] [list 0 0 0 0 0 0 0 0 $theta] 1e-12
    near [nodeDisp 1 6] $theta 1e-12
    near [nodeDisp 2 6] $theta 1e-12
    # The arms of K and L turn about z': ẑ × (0, ∓h, 0) = (±h, 0, 0).
    near [nodeDisp 3 1] [expr {$::h * $theta}] 1e-12
    near [nodeDisp 4 1] [expr {-$::h * $theta}] 1e-12
    near [eleResponse 1 moments] {0 0 2} 1e-9
    near [eleResponse 1 deformation] [list 0 0 $theta] 1e-9
    near [eleResponse 1 defoANDforce] [list 0 0 $theta 0 0 2] 1e-9
    # Elastic springs keep no plastic rotation.
    near [eleResponse 1 plasticRotation] {0 0 0} 1e-12
    equal [eleResponse 1 -moment] {}
    prints {print ele 1} "type: Joint3D iNode: 1 jNode: 2\n kNode: 3 lNode: 4\n mNode: 5 nNode: 6\n Internal node: 7\n"
}

scenario "each distortion is resisted by its own spring" {
    # A moment about x at K turns DOF 6, about y at M turns DOF 7.
    foreach {node moment dof k} {3 {2.0 0 0} 7 100  5 {0 2.0 0} 8 200} {
        wipe
        jointModel
        element Joint3D 1 1 2 3 4 5 6 7 1 2 3 0
        fix 7 1 1 1 1 1 1 0 0 0
        pattern Plain 1 Linear [list load $node 0 0 0 {*}$moment]
        solve 1 Linear
        near [nodeDisp 7 $dof] [expr {2.0 / $k}] 1e-12
    }
}

scenario "a refused Joint3D leaves nothing, and bad words get their message" {
    jointModel
    node 9 5 5 5
    node 10 5 5 6
    geomTransf Linear 1 1 0 0
    element elasticBeamColumn 8 9 10 1 1 1 1 1 1 1
    foreach {words message} {
        {8 1 2 3 4 5 6 7 1 2 3 0}       "WARNING could not add element to the domain\nJoint3D element: 8"
        {1 1 2 3 4 5 6 7 1 2 3 0 -damage 1 1 1} "WARNING Joint3D takes no damage models\nJoint3D element: 1"
        {1 1 2 3 4 5 6 7 1 2 3 x}       "WARNING invalid LrgDsp\nJoint3D element: 1"
        {1 1 2 3 4 5 6 7 1 2}           "WARNING incorrect number of arguments\nWant:\n"
        {x 1 2 3 4 5 6 7 1 2 3 0}       "WARNING invalid Joint3D eleTag\n"
        {1 1 2 3 4 5 x 7 1 2 3 0}       "WARNING invalid nNode\n"
        {1 1 2 3 4 5 6 6 1 2 3 0}       "center node already exists"
        {1 1 2 3 4 5 6 7 1 9 3 0}       "WARNING material not found\nMaterial: 9\n"
        {1 1 2 3 4 5 6 7 1 0 3 0}       "Material: 0\n"
        {1 1 2 3 4 5 10 7 1 2 3 0}      "can not construct a shear block over external nodes\ncheck the coordinates\n"
    } {
        fails [list element Joint3D {*}$words] $message
        equal [lsort -integer [getNodeTags]] {1 2 3 4 5 6 9 10}
    }
    element Joint3d 1 1 2 3 4 5 6 7 1 2 3 0
    remove element 1
    equal [lsort -integer [getNodeTags]] {1 2 3 4 5 6 9 10}
    model basic -ndm 2 -ndf 3
    fails {element Joint3D 1 1 2 3 4 5 6 7 1 2 3 0} "not compatible with Joint3D element"
}
