package require check
package require statics
source $testDirectory/restarts.tcl

# A sliding bearing on a fixed node 1 at the origin, node 2 at height 1 with its rotations held,
# under a constant vertical load; material 1 is elastic and axial, material 2 rocks, friction
# model 1 has mu = 0.1.
proc slider {ndm load} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 1
        fix 1 1 1 1
        fix 2 0 0 1
        set weight [list 0 [expr {-$load}] 0]
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 0 0 1
        fix 1 1 1 1 1 1 1
        fix 2 0 0 0 1 1 1
        set weight [list 0 0 [expr {-$load}] 0 0 0]
    }
    uniaxialMaterial Elastic 1 1e4
    uniaxialMaterial Elastic 2 500
    frictionModel Coulomb 1 0.1
    timeSeries Constant 1
    pattern Plain 1 1 [list load 2 {*}$weight]
}

proc shearOf {tag {count 1}} {
    lrange [eleResponse $tag basicForce] 1 $count
}

# Steps of 0.01 from 0 out to -d, over to d and back to -d along global X, which is local -y.
proc cycle {d} {
    set path {}
    set n [expr {round($d / 0.01)}]
    for {set i 1} {$i <= $n} {incr i} { lappend path [expr {-0.01 * $i}] }
    for {set i [expr {-$n + 1}]} {$i <= $n} {incr i} { lappend path [expr {0.01 * $i}] }
    for {set i [expr {$n - 1}]} {$i >= -$n} {incr i -1} { lappend path [expr {0.01 * $i}] }
    return $path
}

scenario "a flat slider under constant load slides at mu N and closes the loop of its area" {
    slider 2 50
    element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2
    set path [cycle 0.2]
    drive 2 1 $path
    set forces [answersOver [llength $path] {shearOf 1}]
    near [lrange $forces 0 1] {1 2}
    near [lindex $forces 19] 5.0
    # The closed loop from +0.2 round to +0.2 in local y; its area is 4 mu N (d - mu N / kInit).
    set area 0.0
    for {set i 19} {$i < [llength $path] - 1} {incr i} {
        set du [expr {-([lindex $path $i+1] - [lindex $path $i])}]
        set area [expr {$area + 0.5 * ([lindex $forces $i] + [lindex $forces $i+1]) * $du}]
    }
    near [expr {abs($area)}] [expr {4 * 5 * (0.2 - 5 / 100.)}] 1e-9
    near [eleResponse 1 frictionModel N] 50 1e-9
    near [eleResponse 1 frictionModel frnFrc] 5 1e-9
}

scenario "a flat slider in space pushed obliquely slides along the push" {
    slider 3 50
    element flatSliderBearing 1 1 2 1 100 -P 1 -T 2 -My 2 -Mz 2
    # Local y is Y and local z is -X.
    drive 2 1 {-0.03 -0.3}
    drive 2 2 {0.04 0.4}
    near [answersOver 2 {shearOf 1 2}] {4 3 4 3} 1e-9
    set kb [eleResponse 1 basicForce]
    near [expr {hypot([lindex $kb 1], [lindex $kb 2])}] 5.0 1e-12
}

scenario "a lifted slider carries nothing and lands without elastic shear" {
    slider 2 0
    element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2
    drive 2 1 {-0.1 -0.12}
    drive 2 2 {0.001 -0.005}
    near [answersOver 1 {eleResponse 1 basicForce}] {0 0 0}
    # Back in contact, under 50, it is elastic again from where it lifted.
    near [answersOver 1 {eleResponse 1 basicForce}] {-50 2 0} 1e-9
}

scenario "a flat slider takes the defaults of its command, and prints them" {
    slider 2 0
    element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2
    prints {print ele 1} "Element: 1  type: FlatSliderSimple2d  iNode: 1  jNode: 2\n  FrictionModel: 1\n  kInit: 100\n  Material ux: 1\n  Material rz: 2\n  shearDistI: 0  addRayleigh: 0  mass: 0\n  maxIter: 25  tol: 1e-12\n"
    slider 3 0
    element flatSliderBearing 1 1 2 1 100 -Mz 2 -iter 7 1e-9 -P 1 -My 2 -T 2 -doRayleigh -shearDist 0.5
    prints {print ele 1} "  kInit: 100\n  Material ux: 1\n  Material rx: 2\n  Material ry: 2\n  Material rz: 2\n  shearDistI: 0.5  addRayleigh: 1  mass: 0\n  maxIter: 7  tol: 1e-09\n"
}

scenario "bad slider commands fail and add nothing" {
    slider 2 0
    foreach {words message} {
        {} "insufficient arguments\n*Want: flatSliderBearing eleTag iNode jNode frnMdlTag kInit -P matTag -Mz matTag"
        {x 1 2 1 100 -P 1 -Mz 2} "WARNING invalid flatSliderBearing eleTag\n"
        {1 1 2 x 100 -P 1 -Mz 2} "WARNING invalid frnMdlTag\nflatSliderBearing element: 1\n"
        {1 1 2 7 100 -P 1 -Mz 2} "WARNING friction model not found\nfrictionModel: 7\nflatSliderBearing element: 1\n"
        {1 1 2 1 k -P 1 -Mz 2} "WARNING invalid kInit\nflatSliderBearing element: 1\n"
        {1 1 2 1 100 -P 1 -P 1 -Mz 2} "got 3 materials, but want 2 materials\n"
        {1 1 2 1 100 -P 1 -P 1 -Mz} "got 2 materials, but want 2 materials\n"
        {1 1 2 1 100 -P 1 -Mz 9} "material model not found\nuniaxialMaterial: 9\nflatSliderBearing element: 1"
        {1 1 2 1 100 -P 1 -Mz 2 -orient 1 0 0} "insufficient arguments after -orient flag"
        {1 1 2 1 100 -P 1 -Mz 2 -iter x 1e-9} "WARNING invalid maxIter"
        {1 1 2 1 100 -P 1 -Mz 2 -iter 5 t} "WARNING invalid tol"
        {1 1 3 1 100 -P 1 -Mz 2} "FlatSliderSimple2d::setUp() - element: 1 - incorrect dimension of orientation vectors."
        {1 1 2 1 100 -P 1 -Mz 2 -orient 0 1 0 0 2 0} "FlatSliderSimple2d::setUp() - element: 1 - invalid orientation vectors."
    } {
        node 3 0 0
        fails [list element flatSliderBearing {*}$words] $message
        remove node 3
    }
    equal [getEleTags] {}
    slider 3 0
    fails {element flatSliderBearing 1 1 2 1 100 -P 1 -P 1 -My 2 -Mz 2} "got 4 materials, but want 4 materials"
    fails {element flatSliderBearing 1 1 2 1 100 -P 1 -T x -My 2 -Mz 2} "invalid torsional matTag"
    fails {element flatSliderBearing 1 1 2 1 100 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 0 0 2} "FlatSliderSimple3d::setUp() - element: 1 - invalid orientation vectors."
    equal [getEleTags] {}
}

scenario "sliders saved mid-history go on as they would have, in place and in an empty model" {
    foreach {ndm first second} {
        2 {flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2}
          {flatSliderBearing 2 1 2 3 60 -P 1 -Mz 2 -shearDist 0.3}
        3 {flatSliderBearing 1 1 2 1 100 -P 1 -T 2 -My 2 -Mz 2}
          {flatSliderBearing 2 1 2 3 60 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 1 0}
    } {
        slider $ndm 50
        frictionModel VelDepMultiLinear 3 -vel 0 1 2 -frn 0.05 0.1 0.12
        element {*}$first
        element {*}$second
        drive 2 1 {0.2 -0.3 0.25 -0.1}
        goesOnAfterRestore {concat [eleResponse 1 basicForce] [eleResponse 2 basicForce]}
    }
}

scenario "shear passes that settle at their limit succeed; those that do not fail the step" {
    slider 2 50
    element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2 -iter 1 1e-12
    drive 2 1 {-0.02}
    # A flat slider takes one pass more than its limit.
    near [answersOver 1 {shearOf 1}] 2 1e-12
    slider 2 50
    element flatSliderBearing 1 1 2 1 100 -P 1 -Mz 2 -iter 0 1e-12
    drive 2 1 {-0.02}
    defineStatics
    test NormDispIncr 1e-10 2
    holds {[prints {analyze 1} "WARNING: FlatSliderSimple2d::update() - element: 1 - did not find the shear force after 1 iterations and norm: 2."] < 0}
}

scenario "a friction pendulum slides at N (mu + u/R) under the normal force that its slope adds" {
    slider 2 50
    element singleFPBearing 1 1 2 1 2.0 1000 -P 1 -Mz 2
    drive 2 1 {-0.2 -0.4}
    set expected {}
    foreach u {0.2 0.4} {
        set slope [expr {0.1 + $u / 2.0}]
        set N [expr {50 / (1 - $slope * $u / 2.0)}]
        lappend expected [expr {$N * $slope}]
    }
    near [answersOver 2 {shearOf 1}] $expected 1e-6
    near [eleResponse 1 frictionModel N] [expr {50 / (1 - 0.3 * 0.2)}] 1e-6
    prints {print ele 1} "  type: SingleFPSimple2d  iNode: 1  jNode: 2\n  FrictionModel: 1\n  Reff: 2  kInit: 1000\n*  shearDistI: 0  addRayleigh: 0  mass: 0\n  maxIter: 25  tol: 1e-12\n"
}

scenario "with -inclVertDisp the pendulum's top rises as the slider climbs the sphere" {
    foreach {option rise} [list {} 0 -inclVertDisp [expr {2.0 - sqrt(4.0 - 0.16)}]] {
        slider 3 50
        element singleFPBearing 1 1 2 1 2.0 1000 -P 1 -T 2 -My 2 -Mz 2 {*}$option
        drive 2 2 {0.4}
        answersOver 1 {}
        near [nodeDisp 2 3] [expr {-50 / 1e4 + $rise}] 1e-9
    }
}

scenario "the post-slip springs add k2 u + k3 u^mu to the friction force" {
    slider 2 50
    element RJWatsonEqsBearing 1 1 2 1 1000 10 5 2 -P 1 -Mz 2
    drive 2 1 {-0.2 -0.4}
    near [answersOver 2 {shearOf 1}] [list [expr {5 + 2 + 5 * 0.04}] [expr {5 + 4 + 5 * 0.16}]] 1e-9
    prints {print ele 1} "  type: RJWatsonEQS2d  iNode: 1  jNode: 2\n  FrictionModel: 1\n  k0: 990  k2: 10\n  k3: 5  mu: 2\n*  shearDistI: 1  addRayleigh: 0  mass: 0\n"
    # Without the power-law spring nothing of it enters, even where its tangent has no value.
    slider 2 50
    element RJWatsonEqsBearing 1 1 2 1 1000 10 0 0.5 -P 1 -Mz 2
    drive 2 1 {0 -0.4}
    near [answersOver 2 {shearOf 1}] [list 0 [expr {5 + 4}]] 1e-9
}

scenario "bad pendulum and post-slip commands fail and add nothing" {
    slider 2 0
    foreach {command message} {
        {singleFPBearing 1 1 2 1 x 1000 -P 1 -Mz 2} "WARNING invalid Reff\nsingleFPBearing element: 1\n"
        {singleFPBearing 1 1 2 1 0 1000 -P 1 -Mz 2} "Reff must be positive"
        {singleFPBearing 1 1 2 1 2 1000 -P 1 -Mz 2 -kFactUplift k} "WARNING invalid kFactUplift\nsingleFPBearing element: 1\n"
        {singleFPBearing 1 1 2 1 2 1000 -P 1 -Mz 2 -orient 1 0 0} "insufficient arguments after -orient flag"
        {singleFPBearing 1 1 2 1 2 -P 1 -Mz 2} "insufficient arguments\n*Want: singleFPBearing eleTag iNode jNode frnMdlTag Reff kInit -P matTag -Mz matTag"
        {RJWatsonEqsBearing 1 1 2 1 1000 10 x 2 -P 1 -Mz 2} "WARNING invalid k3\nRJWatsonEqsBearing element: 1\n"
        {RJWatsonEqsBearing 1 1 2 1 1000 2000 0 2 -P 1 -Mz 2} "k2 must not exceed kInit"
        {RJWatsonEqsBearing 1 1 2 4 1000 10 0 2 -P 1 -Mz 2} "friction model not found\nfrictionModel: 4\nRJWatsonEqsBearing element: 1\n"
        {RJWatsonEqsBearing 1 1 2 1 1000 10 0 2 -Mz 1 -Mz 2} "got 2 materials, but want 2 materials"
    } {
        fails [list element {*}$command] $message
    }
    equal [getEleTags] {}
    slider 3 0
    fails {element singleFPBearing 1 1 2 1 2 1000 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 0 0 -1} "SingleFPSimple3d::setUp() - element: 1 - invalid orientation vectors."
    fails {element RJWatsonEqsBearing 1 1 2 1 1000 10 0 2 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 0 0 -1} "RJWatsonEQS3d::setUp() - element: 1 - invalid orientation vectors."
    equal [getEleTags] {}
}

scenario "pendulums and post-slip bearings saved mid-history go on as they would have" {
    foreach {ndm first second} {
        2 {singleFPBearing 1 1 2 1 2.0 1000 -P 1 -Mz 2 -inclVertDisp}
          {RJWatsonEqsBearing 2 1 3 1 1000 10 5 1.5 -P 1 -Mz 2 -shearDist 0.3}
        3 {singleFPBearing 1 1 2 1 2.0 1000 -P 1 -T 2 -My 2 -Mz 2 -inclVertDisp}
          {RJWatsonEqsBearing 2 1 3 1 1000 10 5 1.5 -P 1 -T 2 -My 2 -Mz 2}
    } {
        slider $ndm 50
        # A second top, beside node 2, under the same load.
        if {$ndm == 2} {
            node 3 0 1
            fix 3 0 0 1
            pattern Plain 2 1 {load 3 0 -50 0}
        } else {
            node 3 0 0 1
            fix 3 0 0 0 1 1 1
            pattern Plain 2 1 {load 3 0 0 -50 0 0 0}
        }
        element {*}$first
        element {*}$second
        # Steps small enough that the slider's fall leaves it pressed.
        drive 2 1 {0.05 0.1 0.08 0.05}
        drive 3 1 {0.05 0.1 0.08 0.05}
        goesOnAfterRestore {concat [eleResponse 1 basicForce] [eleResponse 2 basicForce] [nodeDisp 2]}
    }
}

# The words of an FPBearingPTV on nodes 1 and 2 with radius 2, contact radius 0.1 and kInit 1000,
# upright, after its tag and nodes: muRef, the three flags with their parameters, and unitCode.
proc ptv {tag muRef pressureFlag refPressure temperatureFlag velocityFlag unitCode args} {
    element FPBearingPTV $tag 1 2 $muRef $pressureFlag $refPressure $temperatureFlag 1e-6 20 \
        $velocityFlag 0 2.0 0.1 1000 1 2 2 2 0 0 1 0 1 0 0 0 0 25 1e-12 $unitCode {*}$args
}

scenario "with its flags off the PTV pendulum slides at mu N plus N u / Sy" {
    slider 3 50
    ptv 1 0.1 0 0 0 0 3
    drive 2 2 {0.2 0.4}
    set expected {}
    foreach u {0.2 0.4} {
        lappend expected [expr {5 + 50 * $u / sqrt(4 - $u * $u)}]
    }
    near [answersOver 2 {shearOf 1}] $expected 1e-6
    near [eleResponse 1 MuFactors] {1 1 1}
    near [eleResponse 1 MuAdj] 0.1
    prints {print ele 1} "Element: 1  type: FPBearingPTV  iNode: 1  jNode: 2\n  kInit: 1000\n  Material ux: 1\n  Material rx: 2\n"
}

scenario "the PTV pendulum's factors of temperature and pressure" {
    slider 3 50
    # The contact pressure is 50 / (22/7 * 0.01); the reference lies 50 / 0.006894 psi below.
    set pressure [expr {50 / (22.0 / 7 * 0.01)}]
    ptv 1 0.1 1 [expr {$pressure - 50 / 0.006894}] 1 0 5
    drive 2 2 {0.01}
    answersOver 1 {}
    near [eleResponse 1 MuFactors] {0.7 0.9996946896967065 1} 1e-6
    near [eleResponse 1 temperature] 20
}

scenario "bad PTV commands fail and add nothing" {
    slider 3 0
    fails {element FPBearingPTV} "incorrect # args"
    fails {ptv 1 0.1 1 0 0 0 9} "unitCode must be 1 to 8"
    fails {element FPBearingPTV 1 1 2 0.1 0 0 0 1e-6 20 0 0 2.0 0.1 1000 1 2 2 7 0 0 1 0 1 0 0 0 0 25 1e-12 3} "material model not found\nuniaxialMaterial: 7"
    fails {element FPBearingPTV 1 1 2 0.1 0 0 0 1e-6 20 0 0 2.0 0.1 1000 1 2 2 2 0 0 1 0 1 0 0 0 0 25 1e-12} "incorrect # args"
    fails {element FPBearingPTV 1 1 2 x 0 0 0 1e-6 20 0 0 2.0 0.1 1000 1 2 2 2 0 0 1 0 1 0 0 0 0 25 1e-12 3} "WARNING error reading element properties for element1"
    fails {element FPBearingPTV 1 1 2 0.1 0 0 0 1e-6 20 0 0 2.0 0.1 1000 1 2 2 2 0 0 1 0 0 1 0 0 0 25 1e-12 3} "FPBearingPTV::setUp() - element: 1 - invalid orientation vectors."
    equal [getEleTags] {}
    slider 2 0
    fails {ptv 1 0.1 0 0 0 0 3} "FPBearingPTV element 1 needs a model in three dimensions, not 2"
}

scenario "a heated PTV pendulum saved mid-history goes on as it would have" {
    slider 3 50
    ptv 1 0.1 1 0 1 1 3
    drive 2 1 {0.05 0.1 0.08 0.05}
    goesOnAfterRestore {concat [eleResponse 1 basicForce] [eleResponse 1 MuFactors] [eleResponse 1 temperature]}
}
