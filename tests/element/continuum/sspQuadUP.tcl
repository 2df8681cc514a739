package require check
package require statics

# A unit square of thickness 1 in an oedometer, of λ = G = 120 and so M = 360, and of no density.
# The void ratio 1 and the fluid's bulk modulus 50 give the storage n/K_f = 0.01. One point cannot
# hold the pressures' hourglass mode, so they are tied together.
proc oedometer {} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
        node $tag $x $y
        fix $tag 1 [expr {$y == 0}] 0
    }
    element SSPquadUP 1 1 2 3 4 1 1 50 1 0 0 1 0
    foreach tag {2 3 4} {equalDOF 1 $tag 3}
    pattern Plain 1 Constant {load 3 0 -0.5 0; load 4 0 -0.5 0}
}

scenario "a massless SSPquadUP in an oedometer settles q/M drained, and undrained q/(M + 1/S) at once" {
    oedometer
    fix 1 0 0 1
    solve
    near [list [nodeDisp 3 2] [nodeDisp 4 2]] [lrepeat 2 [expr {-1 / 360.0}]] 1e-12

    wipe
    oedometer
    defineTransient
    equal [analyze 1 0.1] 0
    near [list [nodeDisp 3 2] [nodeDisp 4 2]] [lrepeat 2 [expr {-1 / 460.0}]] 1e-12
    # p = q / (1 + M S)
    near [lmap tag {1 2 3 4} {nodeVel $tag 3}] [lrepeat 4 [expr {1 / 4.6}]] 1e-12
}

# Ten unit cells of E = 1000, ν = 0 under a unit couple, with their pressures fixed: twice beam
# theory's 0.6, as SSPquad.
scenario "ten SSPquadUP one deep bend under an end moment as SSPquad does" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0
    for {set i 0} {$i <= 10} {incr i} {
        foreach {k y} {1 0  2 1} {
            set tag [expr {2 * $i + $k}]
            node $tag $i $y
            fix $tag [expr {$i == 0}] [expr {$i == 0}] 1
        }
        if {$i > 0} {
            set a [expr {2 * $i - 1}]
            element SSPquadUP $i $a [expr {$a + 2}] [expr {$a + 3}] [expr {$a + 1}] 1 1 2.2e6 1 1 1 \
                0.5 0
        }
    }
    applyLoads {load 21 -1 0 0; load 22 1 0 0}
    near [list [nodeDisp 21 2] [nodeDisp 22 2]] {-1.2 -1.2} 1e-9
}

proc square {} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
}

scenario "SSPquadUP reads the optional values that are given, and pushes its edges outwards" {
    square
    fix 1 1 1 1
    # Only the upper pressure 4 over the thickness 0.5: its nodes 3 and 4 take 1 each, up.
    element SSPquadUP 1 1 2 3 4 1 0.5 2.2e6 1 0 0 0.5 0 0 0 4
    near [eleForce 1] {0 0 0  0 0 0  0 -1 0  0 -1 0} 1e-12
    # b1 alone; ρ b1 on the tributary areas of 0.125 each.
    element SSPquadUP 2 1 2 3 4 1 0.5 2.2e6 1 0 0 0.5 0 -8
    near [eleForce 2] {2 0 0  2 0 0  2 0 0  2 0 0} 1e-12
    parameter 1 element 1 pressureLeftSide
    updateParameter 1 2
    near [eleForce 1] {0.5 0 0  0 0 0  0 -1 0  0.5 -1 0} 1e-12
}

scenario "SSPquadUP that cannot work is refused, and nothing is added" {
    square
    node 5 0 2 -ndf 2
    foreach {words message} {
        {SSPquadUP 1 1 2 3 4 1 1 2.2e6 1 1 1 0.5}      "Invalid #args, want: element SSPquadUP eleTag?"
        {SSPquadUP 1 1 2 3 x 1 1 2.2e6 1 1 1 0.5 0}    "WARNING invalid integer data: element SSPquadUP 1\n"
        {SSPquadUP 1 1 2 3 4 1 1 x 1 1 1 0.5 0}        "WARNING invalid double data: element SSPquadUP 1\n"
        {SSPquadUP 1 1 2 3 4 1 1 2.2e6 1 1 1 0.5 0 x}  "WARNING invalid optional data: element SSPquadUP 1\n"
        {SSPquadUP 1 1 2 3 4 7 1 2.2e6 1 1 1 0.5 0}    "WARNING element SSPquadUP 1\n Material: 7not found\n"
        {SSPquadUP 1 1 2 3 4 1 1 0 1 1 1 0.5 0}        "the fluid bulk modulus fBulk must be positive"
        {SSPQuadUP 1 1 2 3 4 1 1 -1 1 1 1 0.5 0}       "the fluid bulk modulus fBulk must be positive"
        {SSPquadUP 1 1 2 3 4 1 1 2.2e6 1 1 1 -1 0}     "the void ratio e must be above -1"
        {SSPquadUP 1 1 4 3 2 1 1 2.2e6 1 1 1 0.5 0}    "Jacobian"
        {SSPquadUP 1 1 2 3 5 1 1 2.2e6 1 1 1 0.5 0}    "needs 2 coordinates and 3 dof"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
}
