# The beam-column whose shear deforms with its flexure, on its strip sections.
package require check
source $testDirectory/frames.tcl

# Five strips of area 0.25 over a depth of 1, of a material of concrete's tags: G = E/2, ν = 0.
set stripArea 1.25
set stripI 0.15625

proc stripModel {{material "Elastic 1 $E"}} {
    global E
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf LinearInt 1
    uniaxialMaterial {*}[subst $material]
    section FiberInt 1 -NStrip 5 0.2 0 0 0 0 {
        fiber -0.5 0 0.25 1; fiber -0.25 0 0.25 1; fiber 0 0 0.25 1; fiber 0.25 0 0.25 1
        fiber 0.5 0 0.25 1 }
}

# A cantilever of one element from the origin to (L, 0), with the points and C1 given.
proc interactionCantilever {numPoints C1 {L 3.0}} {
    stripModel
    node 0 0 0
    node 1 $L 0
    fix 0 1 1 1
    element dispBeamColumnInt 1 0 1 $numPoints 1 1 $C1
}

foreach numPoints {2 3} {
    foreach algorithm {Linear Newton} {
        scenario "a cantilever deflects in bending and in shear as the closed form: $numPoints points, $algorithm" {
            set L 3.0
            set P 2.0
            set G [expr {$E / 2}]
            interactionCantilever $numPoints [expr {1.0 / 3}] $L
            applyLoads [list load 1 0 $P 0] $algorithm
            near [lrange [nodeDisp 1] 1 2] [values {$P*$L**3/(3*$E*$stripI) + $P*$L/($G*$stripArea)} \
                {$P*$L**2/(2*$E*$stripI)}] 1e-9
            if {$numPoints == 2} {
                set xi [expr {(1 - 1 / sqrt(3)) / 2}]
                # Section responses are printed to six places.
                near [eleResponse 1 section 1 forces] [values 0 {$P*$L*(1 - $xi)} $P] 1e-6
            }
            # Nothing is plastic in an elastic member.
            near [eleResponse 1 plasticDeformation] {0 0 0 0 0 0} 1e-12
        }
    }
}

scenario "with C1 = 1/2 an end moment bends the cantilever uniformly" {
    set L 3.0
    set M 1.5
    interactionCantilever 2 0.5 $L
    applyLoads [list load 1 0 0 $M]
    near [lrange [nodeDisp 1] 1 2] [values {$M*$L**2/(2*$E*$stripI)} {$M*$L/($E*$stripI)}] 1e-9
}

scenario "a pulled or pushed cantilever resists shear as E·A/2 and deflects as the closed form" {
    set L 3.0
    set P 2.0
    set G [expr {$E / 2}]
    foreach N {1.0 -1.0} {
        interactionCantilever 3 [expr {1.0 / 3}] $L
        pattern Plain 1 Constant [list load 1 $N 0 0]
        defineStatics {LoadControl 1} Linear
        equal [analyze 1] 0
        set pulled [nodeDisp 1]
        near [lindex $pulled 0] [expr {$N * $L / ($E * $stripArea)}] 1e-9
        pattern Plain 2 Constant [list load 1 0 $P 0]
        equal [analyze 1] 0
        near [lrange [nodeDisp 1] 1 2] [values {$P*$L**3/(3*$E*$stripI) + $P*$L/($G*$stripArea)} \
            {$P*$L**2/(2*$E*$stripI)}] 1e-9
    }
}

scenario "a member load pushes the way it points" {
    set L 3.0
    set w -0.4
    interactionCantilever 3 [expr {1.0 / 3}] $L
    applyLoads [list eleLoad -ele 1 -type -beamUniform $w]
    reactions
    near [nodeReaction 0] [values 0 {-$w*$L} {-$w*$L**2/2}] 1e-9
}

scenario "joint offsets turn rigidly with the nodes" {
    stripModel
    geomTransf LinearInt 2 -jntOffset 0.2 0.1 -0.3 0.2
    node 0 0 0
    node 1 3 0.5
    element dispBeamColumnInt 1 0 1 3 1 2 0.5
    # A small rotation of the whole about node 0: u = -θ·y, v = θ·x.
    set theta 1e-4
    pattern Plain 1 Linear "sp 0 1 0; sp 0 2 0; sp 0 3 $theta
        sp 1 1 [expr {-$theta * 0.5}]; sp 1 2 [expr {$theta * 3}]; sp 1 3 $theta"
    defineStatics {LoadControl 1} Linear
    equal [analyze 1] 0
    near [eleResponse 1 forces] {0 0 0 0 0 0} 1e-9
    near [eleResponse 1 section 2 deformation] {0 0 0} 1e-12
}

scenario "the element refuses what it cannot take, and adds nothing" {
    interactionCantilever 2 0.3
    section Elastic 2 $E 1 1
    geomTransf Linear 3
    node 2 0 0
    foreach {words message} {
        {dispBeamColumnInt 2 0 1 11 1 1 0.3} "invalid nIP"
        {dispBeamColumnInt 2 0 1 0 1 1 0.3} "invalid nIP"
        {dispBeamColumnInt 2 0 1 2 2 1 0.3} "not a FiberInt section"
        {dispBeamColumnInt 2 0 1 2 1 3 0.3} "not a LinearInt transformation"
        {dispBeamColumnInt 2 0 2 2 1 1 0.3} "0 length"
        {dispBeamColumnInt 2 0 1 2 1 1} "C1"
        {dispBeamColumnInt 2 0 1 2 -sections 1} "insufficient"
        {dispBeamColumnInt 2 0 1 2 -sections 1 1} "invalid transfTag"
    } {
        fails [list element {*}$words] $message
        equal [eleResponse 2 forces] {}
    }
    wipe
    model basic -ndm 3 -ndf 6
    fails {geomTransf LinearInt 4 0 0 1} "invalid Type"
}

scenario "a cracking member, saved in mid-analysis and restored, goes on as the uninterrupted one" {
    set uninterrupted {}
    foreach restart {0 1} {
        stripModel {Concrete01 1 -30 -0.002 -20 -0.006}
        uniaxialMaterial Steel01 1001 400 200000 0.02
        uniaxialMaterial Steel01 1002 400 200000 0.02
        section FiberInt 2 -NStrip 3 0.3 0 0 0 0 {
            fiber 0.3 0 0.02 1; fiber 0.3 0 0.001 1001; fiber 0 0 0.03 1
            fiber -0.3 0 0.02 1; fiber -0.3 0 0.001 1001
            Hfiber 0 0 0.0005 1002 }
        node 0 0 0
        node 1 0 2
        fix 0 1 1 1
        element dispBeamColumnInt 1 0 1 3 2 1 0.5 -mass 0.1
        pattern Plain 1 Linear {load 1 0.004 -0.2 0}
        defineStatics {LoadControl 0.25}
        equal [analyze 2] 0
        if {$restart} {
            database File interactionStore
            save 1
            wipe
            database File interactionStore
            restore 1
            defineStatics {LoadControl 0.25}
        }
        equal [analyze 2] 0
        lappend uninterrupted [concat [nodeDisp 1] [eleResponse 1 section 2 iter]]
    }
    near [lindex $uninterrupted 1] [lindex $uninterrupted 0] 1e-12
    holds {[lindex $uninterrupted 0 0] > 0}
}

scenario "the strips report their state, and nothing undefined where they lack a kind of fiber" {
    set L 3.0
    set P 2.0
    interactionCantilever 2 0.5 $L
    applyLoads [list load 1 0 $P 0]
    # Elastic strips of ν = 0 take no transverse strain, and the shear stress is that of the
    # section's shear force over its area.
    set tau [eleResponse 1 section 1 tau]
    equal [llength $tau] 5
    near $tau [lrepeat 5 [expr {$P / $stripArea}]] 1e-6
    near [eleResponse 1 section 1 eX] {0 0 0 0 0} 1e-9
    near [eleResponse 1 section 1 iter] {1 1 1 1 1} 0
    # Without steel or H fibers those averages are 0.
    near [eleResponse 1 section 1 sY] {0 0 0 0 0} 0
    near [eleResponse 1 section 1 sX] {0 0 0 0 0} 0
    # The fiber nearest to a height, and one by its index; copy 2 follows the other direction.
    set strain [lindex [eleResponse 1 section 1 fiber 0.3 0 strain] 0]
    near $strain [lindex [eleResponse 1 section 1 fiber 3 strain] 0] 0
    holds {[lindex [eleResponse 1 section 1 fiber2 3 strain] 0] != $strain}
    equal [eleResponse 1 section 1 fiber 7 strain] {}
    equal [eleResponse 1 section 3 forces] {}
    # A strip, a fiber or a material out of range, to the ends of the integers, chooses none.
    foreach words {
        {Hfiber -2147483648 0 stress} {Hfiber 0 0 stress} {Hfiber 6 0 stress}
        {Hfiber 2147483647 0 stress} {Hfiber 1 -2147483648 stress} {Hfiber 1 2147483647 stress}
        {Hfiber 1 0 0 -2147483648 stress} {fiber -2147483648 stress} {fiber 2147483647 stress}
        {fiber2 -1 strain} {fiber 0 0 -2147483648 stress}
    } {
        equal [eleResponse 1 section 1 {*}$words] {}
    }
}
