package require check

# Applies the patterns in one linear step.
proc solveLinear {} {
    constraints Transformation
    system FullGeneral
    numberer Plain
    test NormUnbalance 1e-8 10
    algorithm Linear
    integrator LoadControl 1
    analysis Static
    analyze 1
}

# Holds every node at the displacement that gives the uniform strain (exx, eyy, gxy) about the
# origin, with no equations left.
proc strainNodes {exx eyy gxy} {
    pattern Plain 1 Constant {
        foreach tag [getNodeTags] {
            lassign [nodeCoord $tag] x y
            sp $tag 1 [expr {$exx * $x + $gxy / 2 * $y}]
            sp $tag 2 [expr {$eyy * $y + $gxy / 2 * $x}]
        }
    }
    solveLinear
}

proc plane {coordinates} {
    wipe
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 1000
    foreach {tag x y} $coordinates { node $tag $x $y }
}

scenario "a quad's fiber reads the strain along its own direction" {
    # Corner to corner of a 2 x 1 rectangle: n = (2, 1)/sqrt(5), so n.e.n = 0.8 exx.
    plane {1 0 0  2 2 0  3 2 1  4 0 1}
    element Quad4FiberOverlay 1 1 2 3 4 1 0.5 1.0 3.0
    strainNodes 0.001 0 0
    near [eleResponse 1 axialForce] [expr {0.5 * 1000 * 0.8 * 0.001}]

    # A square turned by 45 degrees, the fiber from the middle of side 4 to that of side 2: it
    # lies at 45 degrees in space and reads half of exx.
    set c [expr {sqrt(0.5)}]
    plane [list 1 0 0  2 $c $c  3 0 [expr {2 * $c}]  4 [expr {-$c}] $c]
    element Quad4FiberOverlay 1 1 2 3 4 1 0.5 4.5 2.5
    strainNodes 0.001 0 0
    near [eleResponse 1 axialForce] [expr {0.5 * 1000 * 0.5 * 0.001}]
    set forces [eleResponse 1 force]
    near [expr [join $forces +]] 0
}

scenario "a brick's fiber reads the strain along its own direction at both points" {
    wipe
    model basic -ndm 3 -ndf 3
    uniaxialMaterial Elastic 1 1000
    foreach {tag x y z} {1 -1 -1 -1  2 1 -1 -1  3 1 1 -1  4 -1 1 -1
                         5 -1 -1 1   6 1 -1 1   7 1 1 1   8 -1 1 1} {
        node $tag $x $y $z
    }
    element Brick8FiberOverlay 1 1 2 3 4 5 6 7 8 1 0.25 0.5 0.5 0.5 0.5
    pattern Plain 1 Constant {
        foreach tag [getNodeTags] {
            lassign [nodeCoord $tag] x y z
            sp $tag 1 0
            sp $tag 2 [expr {0.002 * $y}]
            sp $tag 3 0
        }
    }
    solveLinear
    near [eleResponse 1 axialForce] [expr {0.25 * 1000 * 0.002}]
}

scenario "the overlays refuse ends they cannot place and nodes they cannot use" {
    plane {1 0 0  2 1 0  3 1 1  4 0 1}
    foreach {words message} {
        {1 1 2 3 4 1 0.5 5.0 2.5}    "Beta value not in range. Element tag: 1\nFiber overlay element was not created! Element: 1"
        {1 1 2 3 4 1 0.5 -0.1 2.5}   "Beta value not in range"
        {1 1 2 3 4 1 0.5 0.5 4.5}    "Fiber nodes cannot be on the same side of quad! Element: 1"
        {1 1 2 3 4 1 0.5 4.5}        "Want: Quad4FiberOverlay tag? nd1?"
        {1 1 2 3 4 9 0.5 4.5 2.5}    "WARNING material with tag 9not found for element 1"
        {1 1 4 3 2 1 0.5 4.5 2.5}    "not numbered counter-clockwise"
    } {
        fails {element Quad4FiberOverlay {*}$words} $message
    }
    element Quad4FiberOverlay 1 1 2 3 4 1 0.5 4.999 2.5
    fails {element Brick8FiberOverlay 2 1 2 3 4 1 2 3 4 1 0.5 0.5 0.5 0.5} "Want: Brick8FiberOverlay"
}
