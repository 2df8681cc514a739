package require check
package require statics

# The middle bar is 4 long and the outer ones 5: k = EA (1/4 + 2 0.8^2 / 5) = 506.
proc threeBarTruss {} {
    model basic -ndm 2 -ndf 2
    node 4 0 0
    uniaxialMaterial Elastic 1 500
    foreach tag {1 2 3} x {-3 0 3} {
        node $tag $x 4
        fix $tag 1 1
        element truss $tag $tag 4 2.0 1
    }
    pattern Plain 1 Linear { load 4 0 -50.6 }
}

scenario "an indeterminate plane truss shares its load by stiffness" {
    threeBarTruss
    defineStatics
    equal [analyze 1] 0
    near [nodeDisp 4] {0 -0.1}
    near [eleResponse 2 axialForce] 25
    near [eleResponse 1 localForce] 16
    near [eleResponse 1 deformation] 0.08
    near [eleResponse 1 forces] {-9.6 12.8 9.6 -12.8}
    near [eleResponse 1 material stress] 8
}

scenario "the same truss, let go from its deflected shape, swings about its unloaded one" {
    threeBarTruss
    mass 4 0 5.06
    defineStatics
    equal [analyze 1] 0
    reactions
    near [lmap tag {1 2 3} {nodeReaction $tag 2}] {12.8 25 12.8}

    # Here w = 10. The load is cancelled over the first step, so that by average acceleration
    # u = -0.1 (cos(n a) + cos((n - 1) a)) / 2, tan(a / 2) = w dt / 2.
    loadConst -time 0
    pattern Plain 2 Constant { load 4 0 50.6 }
    recorder Node -file swing.out -precision 12 -time -node 4 -dof 2 disp
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze 100 0.01] 0
    remove recorders

    set a [expr {2 * atan(10 * 0.01 / 2)}]
    set expected {}
    for {set n 1} {$n <= 100} {incr n} {
        lappend expected [expr {0.01 * $n}] [expr {-0.05 * (cos($n * $a) + cos(($n - 1) * $a))}]
    }
    near [join [readLines swing.out]] $expected
    set u [lindex $expected end]
    near [nodeDisp 4 2] $u
    near [nodeAccel 4 2] [expr {-100 * $u}]
    near [eleResponse 2 axialForce] [expr {-250 * $u}] 1e-6
}

scenario "a determinate plane truss follows statics and virtual work" {
    # Two panels, 4 wide and 3 high, on a pin and a roller.
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0 2 4 0 3 8 0 4 4 3} {node $tag $x $y}
    fix 1 1 1
    fix 3 0 1
    uniaxialMaterial Elastic 1 4370
    foreach {tag i j} {1 1 2 2 2 3 3 1 4 4 4 3 5 2 4} {element truss $tag $i $j 1.0 1}
    pattern Plain 1 Linear { load 2 0 -30; load 4 12 0 }
    defineStatics
    equal [analyze 1] 0
    near [lmap tag {1 2 3 4 5} {eleResponse $tag axialForce}] {26 26 -17.5 -32.5 30}
    reactions
    near [concat [nodeReaction 1] [nodeReaction 3 2]] {-12 10.5 19.5}
    # A unit load down at node 2 strains the bars by 2/3, 2/3, -5/6, -5/6 and 1: the sum of
    # N n L is 437.
    near [nodeDisp 2 2] -0.1
}

# Bars of unit area and modulus E from fixed nodes 1, 2, ... at `points` to a free node at the
# origin, which takes the next tag.
proc spaceTruss {E points} {
    model basic -ndm 3 -ndf 3
    set free [expr {[llength $points] + 1}]
    node $free 0 0 0
    uniaxialMaterial Elastic 1 $E
    set tag 0
    foreach point $points {
        incr tag
        node $tag {*}$point
        fix $tag 1 1 1
        element truss $tag $tag $free 1.0 1
    }
}

scenario "an indeterminate space truss shares its load by stiffness" {
    # Four bars, 5 long, hang node 5 from the corners of a cross: K = diag(72, 72, 256).
    spaceTruss 500 {{3 0 4} {-3 0 4} {0 3 4} {0 -3 4}}
    pattern Plain 1 Linear { load 5 7.2 3.6 -25.6 }
    defineStatics
    equal [analyze 1] 0
    near [nodeDisp 5] {0.1 0.05 -0.1}
    near [lmap tag {1 2 3 4} {eleResponse $tag axialForce}] {2 14 5 11}
}

scenario "a determinate space truss follows statics and virtual work" {
    # Three bars, 7 long, at right angles to one another.
    spaceTruss 700 {{2 3 6} {3 -6 2} {6 2 -3}}
    pattern Plain 1 Linear { load 4 0 0 -7 }
    defineStatics
    equal [analyze 1] 0
    near [lmap tag {1 2 3} {eleResponse $tag axialForce}] {6 2 -3}
    near [nodeDisp 4] {0 0 -0.07}
}

scenario "a shallow corotational truss snaps through" {
    model basic -ndm 2 -ndf 2
    node 1 -12 0
    node 2 12 0
    node 3 0 5
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial Elastic 1 1000
    element corotTruss 1 1 3 1.0 1
    element corotTruss 2 3 2 1.0 1
    pattern Plain 1 Linear { load 3 0 -1 }
    defineStatics {DisplacementControl 3 2 -0.7}
    set loads {}
    set expected {}
    for {set step 1} {$step <= 16} {incr step} {
        equal [analyze 1] 0
        set rise [expr {5 - 0.7 * $step}]
        set length [expr {hypot(12, $rise)}]
        lappend loads [getTime]
        lappend expected [expr {2 * 1000 * (13 - $length) / 13 * $rise / $length}]
    }
    near $loads $expected 1e-5
}

scenario "a bar's own mass vibrates, lumped or consistent" {
    # k = EA / L = 600 and rho L = 6, of which a half or a third is at the free end.
    foreach cMass {0 1} eigenvalue {200 300} {
        wipe
        model basic -ndm 1
        node 1 0
        node 2 2
        fix 1 1
        uniaxialMaterial Elastic 1 1200
        element truss 1 1 2 1.0 1 -rho 3 -cMass $cMass
        near [eigen -fullGenLapack 1] $eigenvalue 1e-6
    }
}

scenario "a bar that ignores Rayleigh damping is warned of only where a factor would act on it" {
    # Mass-proportional damping acts through the nodes' masses, which a massless bar leaves whole.
    foreach rho {0 3} count {0 1} {
        wipe
        model basic -ndm 1
        node 1 0
        node 2 2 -mass 5
        fix 1 1
        uniaxialMaterial Elastic 1 1200
        element truss 1 1 2 1.0 1 -rho $rho
        rayleigh 0.628 0 0 0
        defineTransient
        equal [regexp -all "apply no Rayleigh damping" [captureMessages {analyze 1 0.01}]] $count
    }
    rayleigh 0 0.01 0 0
    equal [regexp -all "WARNING rayleigh - 1 elements" [captureMessages {analyze 1 0.01}]] 1
}
