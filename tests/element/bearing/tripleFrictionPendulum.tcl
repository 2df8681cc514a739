package require check
package require statics

# mu = 0.02, 0.05, 0.1; L = 0.4, 2, 3; W = 1000 and uy = 0.001, so k0 = 3 mu1 / uy = 60. Node 2 is
# 0.5 above node 1 and pressed down by 1000 through kvc = 1e6; it moves along X, and along Y too
# when asked.
proc pendulum {{alongY 0}} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 0.5
    fix 1 1 1 1 1 1 1
    fix 2 0 [expr {!$alongY}] 0 1 1 1
    frictionModel Coulomb 1 0.02
    frictionModel Coulomb 2 0.05
    frictionModel Coulomb 3 0.1
    element TripleFrictionPendulum 1 1 2 1 2 3 0.4 2 3 1 1 1 1000 0.001 1e6 1e3 0.1 1e-10
}

# The total deformation of the series model at a force q per unit load: three elastic parts of
# k0, and past each coefficient the post-sliding part kp = k0 g / (k0 - g).
proc seriesDisp {q} {
    set k0 60.0
    set u [expr {3 * $q / $k0}]
    foreach mu {0.02 0.05 0.1} g [list [expr {1 / 0.8}] [expr {1 / 1.6}] [expr {1 / 2.6}]] {
        set kp [expr {$k0 * $g / ($k0 - $g)}]
        if {$q > $mu} {set u [expr {$u + ($q - $mu) / $kp}]}
    }
    return $u
}

scenario "a monotonic push follows the series model of three elastic-plastic sliders" {
    pendulum
    set qs {0.0001 0.01 0.03 0.07 0.12}
    set us [lmap q $qs {seriesDisp $q}]
    drive 2 1 $us
    drive 2 3 [lrepeat [llength $us] -0.001]
    set forces [answersOver [llength $us] {lindex [eleResponse 1 force] 6}]
    near $forces [lmap q $qs {expr {1000 * $q}}] 1e-6
}

scenario "one increment fifty times the yield displacement, along both axes, lands on the series model" {
    # Out to a force of 0.07 per unit load, past two of the three coefficients, along (0.6, 0.8),
    # and back to the mirror point in one more step, which by symmetry takes the force to -0.07.
    pendulum 1
    set u [seriesDisp 0.07]
    drive 2 1 [list [expr {0.6 * $u}] [expr {-0.6 * $u}]]
    drive 2 2 [list [expr {0.8 * $u}] [expr {-0.8 * $u}]]
    drive 2 3 {-0.001 -0.001}
    near [answersOver 2 {lrange [eleResponse 1 force] 6 7}] {42 56 -42 -56} 1e-6
}

scenario "while all three stick the tangent is k0/3 per unit load, and moments balance the shears" {
    pendulum
    drive 2 1 {1e-5}
    drive 2 3 {-0.001}
    answersOver 1 {}
    set P [eleResponse 1 force]
    # 1000 (60 / 3) 1e-5
    near [lindex $P 6] 0.2 1e-9
    near [lindex $P 8] -1000 1e-9
    set H 0.5
    # The moments at the two ends balance the shear over the height and the load over the offset.
    near [expr {2 * [lindex $P 10] + $H * [lindex $P 6] - 1e-5 * [lindex $P 8]}] 0 1e-12
    near [lindex $P 4] [lindex $P 10] 1e-15
    near [eleResponse 1 basicDeformation] {-0.001 1e-05 0 0 0 0} 1e-12
    equal [llength [eleResponse 1 localDisplacement]] 12
    # A friction model is named by a whole number.
    near [eleResponse 1 frictionModel 2.0 frictionCoeff] 0.05 1e-15
    foreach number {2x 2.5 4} {
        equal [eleResponse 1 frictionModel $number frictionCoeff] {}
    }
    prints {print ele 1} "Element: 1. Type: TripleFrictionPendulum,  iNode: 1, jNode: 2"
}

scenario "bad input fails" {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 0.5
    frictionModel Coulomb 1 0.02
    set tail {1 1 1 1000 0.001 1e6 1e3 0.1 1e-10}
    fails [list element TripleFrictionPendulum 1 1 2 1 1 9 0.4 2 3 {*}$tail] "frictionModel: 9"
    fails [list element TripleFrictionPendulum 1 1 2 1 1 1 0.4 0.4 3 {*}$tail] "L2 and L3 must exceed L1"
    fails [list element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2 0.3 {*}$tail] "L2 and L3 must exceed L1"
    fails [list element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2 3 1 1 1 1000 0 1e6 1e3 0.1 1e-10] \
        "uy must be positive"
    fails [list element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2 3 1 1 1 1000 1 1e6 1e3 0.1 1e-10] \
        "must exceed every pendulum stiffness"
    fails [list element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2 3 1 1 1 1000 0.001 1e6] \
        "error reading element1"
    equal [getEleTags] ""
}

scenario "the bearing refuses nodes without a third coordinate, which it would read past" {
    model basic -ndm 2 -ndf 6
    node 1 0 0
    node 2 0 1
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 1 100
    frictionModel Coulomb 1 0.1
    fails {element TripleFrictionPendulum 1 1 2 1 1 1 0.4 2.0 3.0 0.2 0.3 0.3 1000.0 0.001 1e5 1e3 0.1 1e-6} \
        "3 coordinates required at nodes"
}
