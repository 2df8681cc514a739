package require check

# A unit square in the x-y plane, counter-clockwise seen from +z, its nodes held.
proc square {args} {
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $tag $x $y 0; fix $tag 1 1 1 }
    element SurfaceLoad 1 1 2 3 4 8.0
    timeSeries Linear 1
    constraints Transformation
    system FullGeneral
    numberer Plain
    test NormUnbalance 1e-8 10
    algorithm Linear
}

proc zForces {} {
    lmap {x y z} [eleResponse 1 force] {set z}
}

scenario "a surface load pulls with its full pressure until a pattern scales it, and sums two" {
    square
    near [zForces] {-2 -2 -2 -2}
    near [lmap {x y z} [eleResponse 1 force] {expr {abs($x) + abs($y)}}] {0 0 0 0}
    pattern Plain 1 1 { eleLoad -ele 1 -type -surfaceLoad }
    pattern Plain 2 1 { eleLoad -ele 1 -type -surfaceLoad }
    integrator LoadControl 0.25
    analysis Static
    analyze 1
    near [zForces] {-1 -1 -1 -1}
    # One pattern left: its own factor; none: the last factor stays.
    remove loadPattern 2
    analyze 1
    near [zForces] {-1 -1 -1 -1}
    remove loadPattern 1
    analyze 1
    near [zForces] {-1 -1 -1 -1}
    # No surface load could come back from a store.
    database File surfaceStore
    fails {save 1} "SurfaceLoad::sendSelf() - 1 failed to send Vector: a surface load cannot be saved"
}

scenario "a surface load refuses other loads and bad words" {
    square
    pattern Plain 1 1 { eleLoad -ele 1 -type -selfWeight 0 0 -1 }
    integrator LoadControl 1
    analysis Static
    prints {catch {analyze 1}} "SurfaceLoad::addLoad() - ele with tag: 1 does not accept load type: 10"
    foreach {words message} {
        {2 1 2 3 4}         "Want: element SurfaceLoad eleTag?  iNode? jNode? kNode? lNode? pressure?"
        {2 1 2 3 4 8 9}     "Want: element SurfaceLoad"
        {2 1 2 x 4 8}       "WARNING invalid integer data: element SurfaceLoadElement"
        {2 1 2 3 4 p}       "WARNING invalid data: element SurfaceLoad 2"
    } {
        fails {element SurfaceLoad {*}$words} $message
    }
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $tag $x $y }
    fails {element SurfaceLoad 1 1 2 3 4 8.0} "needs nodes of three coordinates and three DOFs"
}
