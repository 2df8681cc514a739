package require check
package require statics

set cubeNodes {1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20}

# One unit cube of the twenty-node u-p brick, nodes 1 to 20 in its order, held as in an oedometer;
# λ = G = 120 make M = 360, and the fluid's bulk modulus 100 the storage S = 0.01.
proc cube {{withElement 1}} {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25
    set tag 0
    foreach {x y z} {
        0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  1 0 1  1 1 1  0 1 1
        0.5 0 0  1 0.5 0  0.5 1 0  0 0.5 0  0.5 0 1  1 0.5 1  0.5 1 1  0 0.5 1
        0 0 0.5  1 0 0.5  1 1 0.5  0 1 0.5
    } {
        incr tag
        if {$tag <= 8} {
            node $tag $x $y $z
            fix $tag 1 1 [expr {$z == 0}] 0
        } else {
            node $tag $x $y $z -ndf 3
            fix $tag 1 1 [expr {$z == 0}]
        }
    }
    if {$withElement} {element 20_8_BrickUP 1 {*}$::cubeNodes 1 100 1 0 0 0}
}

# A unit pressure on the top face: -1/12 at its corners and 1/3 at the middles of its edges.
proc pressOnTop {} {
    pattern Plain 1 Constant {
        foreach tag {5 6 7 8} {load $tag 0 0 [expr {1 / 12.0}] 0}
        foreach tag {13 14 15 16} {load $tag 0 0 [expr {-1 / 3.0}]}
    }
}

scenario "a massless 20_8_BrickUP in an oedometer settles undrained q/(M + 1/S) at once" {
    cube
    pressOnTop
    defineTransient
    equal [analyze 1 0.1] 0
    near [lmap tag {5 6 7 8 13 14 15 16} {nodeDisp $tag 3}] [lrepeat 8 [expr {-1 / 460.0}]] 1e-12
    # p = q / (1 + M S)
    near [lmap tag {1 2 3 4 5 6 7 8} {nodeVel $tag 4}] [lrepeat 8 [expr {1 / 4.6}]] 1e-12
}

scenario "a drained 20_8_BrickUP in an oedometer settles q/M" {
    cube
    foreach tag {1 2 3 4 5 6 7 8} {fix $tag 0 0 0 1}
    pressOnTop
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    equal [analyze 1] 0
    near [lmap tag {5 6 7 8 13 14 15 16} {nodeDisp $tag 3}] [lrepeat 8 [expr {-1 / 360.0}]] 1e-12
}

scenario "gravity alone makes the pore pressure of a 20_8_BrickUP hydrostatic" {
    cube 0
    element 20_8_BrickUP 1 {*}$::cubeNodes 1 100 1 1 1 1 0 0 -9.8
    # Drained at the top.
    foreach tag {5 6 7 8} {fix $tag 0 0 0 1}
    defineTransient
    # Damped, so that the start's jump in the pressure dies away.
    integrator Newmark 0.6 0.3025
    equal [analyze 100 1] 0
    near [lmap tag {1 2 3 4} {nodeVel $tag 4}] [lrepeat 4 9.8] 1e-8
}

scenario "20_8_BrickUP describes its forces and prints itself" {
    cube
    recorder Element -xml forces.xml -ele 1 forces
    record
    remove recorders
    contains [readFile forces.xml] {eleType="Twenty_Eight_Node_BrickUP"*P3_8*Pp_8*P1_9*P3_9*P3_20*}
    holds {![string match *Pp_9* [readFile forces.xml]]}
    equal [llength [eleForce 1]] 68
    equal [llength [eleResponse 1 damp]] [expr {68 * 68}]
    parameter 2 element 1 vPerm
    prints {print ele 1} "\n20-8 Noded TwentyEightNodeBrickUP \nElement Number: 1\nNode 1 : 1\n*Node 20 : 20\nMaterial Information : \n *"
}

scenario "20_8_BrickUP that cannot work is refused, and nothing is added" {
    cube 0
    node 21 0 0 1 -ndf 3
    node 22 0 0 0.5
    set inverted [list 1 4 3 2 5 8 7 6 12 11 10 9 16 15 14 13 17 20 19 18]
    foreach {words message} [list \
        [list 1 {*}$cubeNodes 1 100 1 0 0]             "Want: element 20_8_BrickUP eleTag? N1?" \
        [list 1 {*}[lreplace $cubeNodes 3 3 x] 1 100 1 0 0 0] "WARNING invalid Node number\n20_8_BrickUP element: 1\n" \
        [list 1 {*}$cubeNodes 1 100 1 0 0 x]           "WARNING invalid permeability_z\n" \
        [list 1 {*}$cubeNodes 7 100 1 0 0 0]           "WARNING material not found\nMaterial: 7\n20_8_BrickUP element: 1\n" \
        [list 1 {*}$cubeNodes 1 0 1 0 0 0]             "the fluid bulk modulus must be positive" \
        [list 1 {*}$cubeNodes 1 -1 1 0 0 0]            "the fluid bulk modulus must be positive" \
        [list 1 {*}$inverted 1 100 1 0 0 0]            "Jacobian" \
        [list 1 {*}[lreplace $cubeNodes 4 4 21] 1 100 1 0 0 0] "3 coordinates and 4 dof" \
        [list 1 {*}[lreplace $cubeNodes 16 16 22] 1 100 1 0 0 0] "3 coordinates and 3 dof" \
    ] {
        fails [list element 20_8_BrickUP {*}$words] $message
    }
    equal [getEleTags] ""
    wipe
    model basic -ndm 2 -ndf 3
    fails [list element 20_8_BrickUP 1 {*}$cubeNodes 1 100 1 0 0 0] "not compatible with 20_8_BrickUP element"
}
