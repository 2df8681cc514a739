package require check
package require statics

# One cell 1 by 1 of the nine-four-node u-p quad, nodes 1 to 9 in its order, held as in an
# oedometer; λ = G = 120 make M = 360, and the fluid's bulk modulus 100 the storage S = 0.01.
proc cell {{nu 0.25} {withElement 1}} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 $nu
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1  5 0.5 0  6 1 0.5  7 0.5 1  8 0 0.5  9 0.5 0.5} {
        if {$tag <= 4} {
            node $tag $x $y
            fix $tag 1 [expr {$y == 0}] 0
        } else {
            node $tag $x $y -ndf 2
            fix $tag 1 [expr {$y == 0}]
        }
    }
    if {$withElement} {element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 100 1 0 0}
}

scenario "a massless 9_4_QuadUP in an oedometer settles undrained q/(M + 1/S) at once" {
    cell
    pattern Plain 1 Constant {load 3 0 [expr {-1 / 6.0}] 0; load 4 0 [expr {-1 / 6.0}] 0; load 7 0 [expr {-4 / 6.0}]}
    defineTransient
    equal [analyze 1 0.1] 0
    near [lmap tag {3 4 7} {nodeDisp $tag 2}] [lrepeat 3 [expr {-1 / 460.0}]] 1e-12
    # p = q / (1 + M S)
    near [lmap tag {1 2 3 4} {nodeVel $tag 3}] [lrepeat 4 [expr {1 / 4.6}]] 1e-12
}

scenario "a 9_4_QuadUP added to a deformed model starts unstrained, also restored" {
    cell 0
    proc stretch {pattern strain} {
        pattern Plain $pattern Constant {
            foreach tag {2 3 6} {sp $tag 1 $strain}
            foreach tag {5 7 9} {sp $tag 1 [expr {$strain / 2}]}
        }
        foreach tag {1 2 3 4} {fix $tag 0 0 1}
        defineStatics
        equal [analyze 1] 0
        remove loadPattern $pattern
        foreach tag {1 2 3 4} {remove sp $tag 3}
    }
    foreach tag {2 3 5 6 7 9} {remove sp $tag 1}
    stretch 1 0.01
    element 9_4_QuadUP 2 1 2 3 4 5 6 7 8 9 1 1 100 1 0 0
    near [eleResponse 2 material 9 strain] {0 0 0}
    stretch 2 0.03
    near [eleResponse 1 material 9 strain] {0.03 0 0} 1e-9
    near [eleResponse 2 material 9 strain] {0.02 0 0} 1e-9
    database File state
    save 1
    stretch 3 0.05
    restore 1
    near [eleResponse 2 material 9 strain] {0.02 0 0} 1e-9
}

scenario "9_4_QuadUP describes its forces, refuses a pressure parameter and prints itself" {
    cell
    recorder Element -xml forces.xml -ele 1 forces
    record
    remove recorders
    contains [readFile forces.xml] {eleType="NineFOurNodeQuadUP"*P1_4*P2_4*Pp_4*P1_5*P2_5*P2_9*}
    holds {![string match *Pp_5* [readFile forces.xml]]}
    equal [llength [eleForce 1]] 22
    equal [llength [eleResponse 1 damp]] 484
    equal [eleResponse 1 material 10 stress] ""
    fails {parameter 1 element 1 pressure}
    parameter 2 element 1 vPerm
    prints {print ele 1} "\nNineFourNodeQuadUP, element id:  1\n\tConnected external nodes:  1 2 3 4 5 6 7 8 9 \n\tthickness:  1\n*\t\tGauss point 9: "
}

scenario "9_4_QuadUP that cannot work is refused, and nothing is added" {
    cell 0.25 0
    node 10 0 0.5
    node 11 0 1 -ndf 2
    foreach {words message} {
        {9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 100 1 0}    "Want: element FourNodeQuadUP eleTag? Node1?"
        {9_4_QuadUP 1 1 2 3 x 5 6 7 8 9 1 1 100 1 0 0}  "WARNING invalid Node\nFourNodeQuadUP element: 1\n"
        {9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 100 1 0 x}  "WARNING invalid vertical permeability\n"
        {9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 7 100 1 0 0}  "WARNING material not found\nMaterial: 7\nFourNodeQuadUP element: 1\n"
        {9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 0 1 0 0}    "the fluid bulk modulus must be positive"
        {9_4_QuadUP 1 1 4 3 2 8 7 6 5 9 1 1 100 1 0 0}  "Jacobian"
        {9_4_QuadUP 1 1 2 3 11 5 6 7 8 9 1 1 100 1 0 0} "needs 2 coordinates and 3 dof"
        {9_4_QuadUP 1 1 2 3 4 5 6 7 10 9 1 1 100 1 0 0} "needs 2 coordinates and 2 dof"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
    wipe
    model basic -ndm 3 -ndf 3
    fails {element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 100 1 0 0} "model dimensions not compatible with 9-4-NodeQuadUP element"
}
