package require check
package require statics

# A unit square in an oedometer, of a multi-yield soil in its elastic stage with G = 6e4 and
# K = 1.2e5, so that M = K + 4G/3 = 2e5, and of no density; the fluid's bulk modulus 1e5 gives the
# storage S = 1e-5.
scenario "a bbarQuadUP of a multi-yield soil settles undrained q/(M + 1/S) at once" {
    model basic -ndm 2 -ndf 3
    nDMaterial PressureIndependMultiYield 1 2 0 6e4 1.2e5 30 0.1
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
        node $tag $x $y
        fix $tag 1 [expr {$y == 0}] 0
    }
    element bbarQuadUP 1 1 2 3 4 1 1 1e5 1 0 0
    pattern Plain 1 Constant {load 3 0 -0.5 0; load 4 0 -0.5 0}
    defineTransient
    equal [analyze 1 0.1] 0
    near [list [nodeDisp 3 2] [nodeDisp 4 2]] [lrepeat 2 [expr {-1 / 3e5}]] 1e-12
    # p = q / (1 + M S); the skeleton carries the rest, with (K - 2G/3) ε across the plane.
    near [lmap tag {1 2 3 4} {nodeVel $tag 3}] [lrepeat 4 [expr {1 / 3.0}]] 1e-12
    near [lrange [eleResponse 1 material 1 stress] 0 3] [list [expr {-0.8 / 3}] [expr {-2 / 3.0}] [expr {-0.8 / 3}] 0] 1e-5
}

scenario "bbarQuadUP refuses a material of three components, and what cannot work" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    nDMaterial PressureIndependMultiYield 2 2 0 6e4 1.2e5 30 0.1
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
    foreach {words message} {
        {bbarQuadUP 1 1 2 3 4 1 1 1e5 1 0 0}   "the material's PlaneStrain copy gives no stress xx, yy, zz, xy"
        {bbarQuadUP 1 1 2 3 4 1 2 1e5 1 0}     "Want: element bbarQuadUP eleTag? iNode?"
        {bbarQuadUP x 1 2 3 4 1 2 1e5 1 0 0}   "WARNING invalid BBarFourNodeQuadUP eleTag"
        {bbarQuadUP 1 1 2 3 4 1 2 0 1 0 0}     "the fluid bulk modulus must be positive"
        {bbarQuadUP 1 1 4 3 2 1 2 1e5 1 0 0}   "Jacobian"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
    element bbarQuadUP 1 1 2 3 4 1 2 1e5 1 0 0
    prints {print ele 1} "\nBBarFourNodeQuadUP, element id:  1\n*"
}
