package require check

# A flat unit square in z = 0 on springs and dashpots of E 4, G 1, rho 1, R 1: per node
# k = 0.25 (1.33, 0.67 in the plane) and c = 0.25 (2, 1 in the plane).
proc springBed {args} {
    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} { node $tag $x $y 0 }
    element VS3D4 1 1 2 3 4 4 1 1 1 {*}$args
    timeSeries Constant 1
    pattern Plain 1 1 {
        foreach tag {1 2 3 4} { load $tag 1 0 2 }
    }
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormUnbalance 1e-10 10
    algorithm Newton
}

scenario "a spring bed holds a face by its normal and tangential springs" {
    springBed
    integrator LoadControl 1
    analysis Static
    analyze 1
    near [nodeDisp 3 3] [expr {2 / (0.25 * 1.33)}]
    near [nodeDisp 3 1] [expr {1 / (0.25 * 0.67)}]
    # Its own factors replace the defaults.
    springBed 2.0 1.0
    integrator LoadControl 1
    analysis Static
    analyze 1
    near [nodeDisp 2 3] [expr {2 / (0.25 * 2.0)}]
}

scenario "a mass on the spring bed answers a step load as the damped oscillator" {
    springBed
    foreach tag {1 2 3 4} { mass $tag 1 1 1 }
    integrator Newmark 0.5 0.25
    analysis Transient
    # Normal: k = 0.3325, c = 0.5, m = 1, load 2.
    set k 0.3325; set c 0.5
    set wn [expr {sqrt($k)}]; set zeta [expr {$c / (2 * sqrt($k))}]
    set wd [expr {$wn * sqrt(1 - $zeta * $zeta)}]
    set dt 0.001
    for {set step 1} {$step <= 4000} {incr step} {
        analyze 1 $dt
        if {$step % 1000 == 0} {
            set t [expr {$step * $dt}]
            set exact [expr {2 / $k * (1 - exp(-$zeta * $wn * $t) * (cos($wd * $t)
                + $zeta / sqrt(1 - $zeta * $zeta) * sin($wd * $t)))}]
            # The scheme starts from a zero acceleration, not the load's: a small lag.
            near [nodeDisp 1 3] $exact 2e-3
        }
    }
}

scenario "a spring bed refuses what it cannot divide or take the root of" {
    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} { node $tag $x $y 0 }
    foreach {words message} {
        {1 1 2 3 4 4 1 1}             "element Vs3D4 incorrect num args .. between 9 and 11 expected"
        {1 1 2 3 4 4 1 1 1 1 1 1}     "between 9 and 11 expected"
        {1 1 2 x 4 4 1 1 1}           "element Vs3D4 error reading first 5 integers"
        {1 1 2 3 4 4 y 1 1}           "element Vs3D4 error reading last few doubles for element1"
        {1 1 2 3 4 4 1 1 0}           "R must not be 0, and E, G and rho not negative"
        {1 1 2 3 4 4 1 -1 1}          "R must not be 0"
        {1 1 1 1 1 4 1 1 1}           "The length of tangent should not be 0!"
    } {
        fails {element VS3D4 {*}$words} $message
    }
    element VS3D4 1 1 2 3 4 4 1 1 1
    database File bedStore
    fails {save 1} "this boundary element cannot be saved"
}

# A column of unit cubes of an acoustic medium of rho 1 and Kf 1 (c = 1), `layers` high.
proc acousticColumn {layers} {
    wipe
    model basic -ndm 3 -ndf 1
    nDMaterial AcousticMedium 1 1.0 1.0
    for {set level 0} {$level <= $layers} {incr level} {
        foreach {corner x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
            node [expr {4 * $level + $corner}] $x $y $level
        }
    }
    for {set layer 0} {$layer < $layers} {incr layer} {
        set below [expr {4 * $layer}]
        set above [expr {$below + 4}]
        element AC3D8 [expr {$layer + 1}] {*}[lmap n {1 2 3 4} {expr {$below + $n}}] \
            {*}[lmap n {1 2 3 4} {expr {$above + $n}}] 1
    }
}

scenario "the acoustic hexahedron's stiffness, mass and column frequency" {
    acousticColumn 1
    # A unit pressure at node 1 alone: the reactions are K's first column.
    pattern Plain 1 Constant {
        sp 1 1 1.0
        foreach tag {2 3 4 5 6 7 8} { sp $tag 1 0.0 }
    }
    constraints Transformation
    system FullGeneral
    numberer Plain
    test NormUnbalance 1e-10 10
    algorithm Linear
    integrator LoadControl 1
    analysis Static
    analyze 1
    reactions
    near [lmap tag {1 2 3 4 5 6 7 8} {nodeReaction $tag 1}] \
        [list [expr {1 / 3.0}] 0 [expr {-1 / 12.0}] 0 0 [expr {-1 / 12.0}] [expr {-1 / 12.0}] \
             [expr {-1 / 12.0}]] 1e-12

    # The lumped chain of four layers, open at the top: w^2 = (2 c / h sin(pi / 16))^2.
    acousticColumn 4
    foreach tag {17 18 19 20} { fix $tag 1 }
    set expected [expr {pow(2 * sin(acos(-1) / 16), 2)}]
    near [lindex [eigen -fullGenLapack 1] 0] $expected 1e-6
}

scenario "the acoustic hexahedron takes only an acoustic medium on nodes of one pressure" {
    acousticColumn 1
    nDMaterial ElasticIsotropic 2 300 0.25
    foreach {words message} {
        {9 1 2 3 4 5 6 7 8 2}   "incompatible material model"
        {9 1 2 3 4 5 6 7 8 7}   "command: element AC3D8Hex 9 - no NDMaterial with tag 7 exists"
        {9 1 2 3 4 5 6 7 8}     "element AC3D8Hex needs 10 words"
        {9 1 2 3 4 5 6 7 x 1}   "element AC3D8Hex error reading integers"
        {9 5 6 7 8 1 2 3 4 1}   "its nodes are not numbered as a brick's"
    } {
        fails {element AC3D8 {*}$words} $message
    }
}

# A column of `layers` acoustic cells of height h, struck at its foot by a half-sine pulse of
# pressure one second long, with or without an absorbing boundary at its head.
proc struckColumn {layers h absorbing} {
    wipe
    model basic -ndm 3 -ndf 1
    nDMaterial AcousticMedium 1 1.0 1.0
    for {set level 0} {$level <= $layers} {incr level} {
        foreach {corner x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
            node [expr {4 * $level + $corner}] $x $y [expr {$h * $level}]
        }
    }
    for {set layer 0} {$layer < $layers} {incr layer} {
        set below [expr {4 * $layer}]
        element AC3D8 [expr {$layer + 1}] {*}[lmap n {1 2 3 4} {expr {$below + $n}}] \
            {*}[lmap n {5 6 7 8} {expr {$below + $n}}] 1
    }
    set top [expr {4 * $layers}]
    if {$absorbing} {
        element AV3D4 1000 {*}[lmap n {1 2 3 4} {expr {$top + $n}}] 1
    }
    set values [lmap i [lseq 0 100] {expr {sin(acos(-1) * $i / 100.0)}}]
    timeSeries Path 1 -dt 0.01 -values [list {*}$values 0 0]
    pattern Plain 1 1 { foreach tag {1 2 3 4} { sp $tag 1 1.0 } }
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormUnbalance 1e-10 10
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
}

proc lseq {from to} {
    set values {}
    for {set i $from} {$i <= $to} {incr i} { lappend values $i }
    return $values
}

scenario "an absorbing boundary lets a plane pulse leave where a rigid end sends it back" {
    foreach {absorbing low high} {0 0.8 1.0  1 0 0.02} {
        struckColumn 80 0.125 $absorbing
        # The pulse reaches the head at t = 10 and what comes back passes the middle at t = 15.
        set peak 0
        for {set step 1} {$step <= 1900} {incr step} {
            analyze 1 0.01
            if {$step > 1250} {
                set peak [expr {max($peak, abs([nodeDisp 161 1]))}]
            }
        }
        if {$peak < $low || $peak > $high} {
            error "the pulse comes back at $peak, outside $low to $high"
        }
    }
}

scenario "a fluid pressure on a face held by a spring bed pushes it back by p R / (alphaN G)" {
    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} { node $tag $x $y 0 }
    model basic -ndm 3 -ndf 1
    foreach {tag x y} {5 0 0  6 1 0  7 1 1  8 0 1} { node $tag $x $y 0 }
    element VS3D4 1 1 2 3 4 4 2 1 3
    element ASI3D8 2 1 2 3 4 5 6 7 8
    timeSeries Constant 1
    pattern Plain 1 1 { foreach tag {5 6 7 8} { sp $tag 1 1.5 } }
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormUnbalance 1e-10 10
    algorithm Linear
    integrator LoadControl 1
    analysis Static
    analyze 1
    foreach tag {1 2 3 4} {
        near [nodeDisp $tag 3] [expr {-1.5 * 3 / (1.33 * 2)}]
        near [nodeDisp $tag 1] 0 1e-12
    }
    foreach {words message} {
        {3 1 2 3 4 5 6 7}       "element ASI3D8Quad incorrect num args .. 9 expected"
        {3 1 2 3 4 5 6 7 x}     "element ASI3D8Quad error reading first 9 integers"
        {3 5 6 7 8 1 2 3 4}     "needs four solid nodes of three DOFs, then four fluid nodes of one"
    } {
        fails {element ASI3D8 {*}$words} $message
    }
}
