# The plane displacement-based beam-column in a fire, on sections of heated steel.
package require check
source $testDirectory/frames.tcl

# A member 3 long along x, fixed at node 0, on four fibers of area 1/4 over a depth of 1, of a
# steel that stays elastic and keeps its modulus below 100 degrees.
proc heatedMember {supports pattern {algorithm Newton}} {
    global E
    wipe
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Steel01Thermal 1 1e6 $E 0.01
    section FiberThermal 1 {
        fiber -0.375 0 0.25 1; fiber -0.125 0 0.25 1; fiber 0.125 0 0.25 1; fiber 0.375 0 0.25 1
    }
    geomTransf Linear 1
    node 0 0 0
    node 1 3 0
    fix 0 1 1 1
    if {$supports ne ""} {
        fix 1 {*}$supports
    }
    element dispBeamColumnThermal 1 0 1 3 1 1
    eval $pattern
    defineStatics {LoadControl 1} $algorithm
    equal [analyze 1] 0
    reactions
}

set uniform {eleLoad -ele 1 -type -beamThermal 60 -0.5 60 0.5}

scenario "a free member elongates without force, under either algorithm and in a fire" {
    set tips {}
    foreach algorithm {Linear Newton} {
        heatedMember "" [list pattern Plain 1 Linear $uniform] $algorithm
        lappend tips [nodeDisp 1]
        near [nodeReaction 0] {0 0 0} 1e-9
    }
    near [lindex $tips 1] [lindex $tips 0] 1e-12
    holds {[lindex $tips 0 0] > 1e-4}
    near [lrange [lindex $tips 0] 1 2] {0 0} 1e-12
    heatedMember "" [list pattern Fire 1 {*}[lrepeat 9 Linear] $uniform]
    near [nodeDisp 1] [lindex $tips 0] 1e-12
}

scenario "a propped member is pushed back with the force that its free elongation asks" {
    global E
    heatedMember "" [list pattern Plain 1 Linear $uniform]
    set strain [expr {[nodeDisp 1 1] / 3.0}]
    heatedMember {1 0 0} [list pattern Plain 1 Linear $uniform]
    near [nodeReaction 0 1] [expr {$E * 1.0 * $strain}] 1e-9
    near [nodeReaction 1 1] [expr {-$E * 1.0 * $strain}] 1e-9
    near [eleResponse 1 basicForce] [list [expr {-$E * $strain}] 0 0] 1e-9
}

scenario "a member hotter below bends upwards, and a second action replaces the first" {
    heatedMember "" {pattern Plain 1 Linear {eleLoad -ele 1 -type -beamThermal 90 -0.5 30 0.5}}
    set bent [nodeDisp 1]
    holds {[lindex $bent 1] > 0 && [lindex $bent 2] > 0}
    # A free member bends into a circle: v = θ·L/2.
    near [lindex $bent 1] [expr {[lindex $bent 2] * 3 / 2}] 1e-9
    remove loadPattern 1
    pattern Plain 2 Constant {eleLoad -ele 1 -type -beamThermal 30 -0.5 90 0.5}
    equal [analyze 1] 0
    # Added to the first, it would leave the member nearly straight.
    near [lrange [nodeDisp 1] 1 2] [lmap x [lrange $bent 1 2] {expr {-$x}}] 1e-4
}

scenario "fibers outside the temperature profile are named once in an analysis of many steps" {
    heatedMember "" {pattern Plain 1 Linear {eleLoad -ele 1 -type -beamThermal 60 -0.25 60 0.25}}
    set messages [captureMessages {equal [analyze 10] 0}]
    # once by each of the member's three sections
    equal [regexp -all {fiber loc is out of the section} $messages] 3
}

scenario "reset leaves a heated member at no temperature, and its next step is that of a fresh one" {
    set heating [list pattern Plain 1 Linear {eleLoad -ele 1 -type -beamThermal 200 -0.5 20 0.5}]
    heatedMember {1 0 0} $heating
    set fresh [list [nodeDisp 1] [eleForce 1]]
    heatedMember {1 0 0} $heating
    equal [analyze 1] 0
    holds {abs([lindex [eleForce 1] 0]) > 1}
    reset
    near [eleForce 1] {0 0 0 0 0 0} 0
    equal [analyze 1] 0
    equal [list [nodeDisp 1] [eleForce 1]] $fresh
}
