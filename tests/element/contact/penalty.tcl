package require check
package require statics

proc forceAt {dof} {lindex [eleResponse 1 force] $dof-1}

# Node 1 on a floor along x, which reaches its friction limit of 30 at a slip of 0.03.
set floors {
    node {
        node 2 1 0
        fix 2 1 1
        element zeroLengthContact2D 1 1 2 1e4 1e3 0.3 -normal 0 2
    }
    segments {
        foreach {tag x} {2 3 3 1.15 4 -1} {node $tag $x 0; fix $tag 1 1}
        element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 3 -Nodes 1 2 3 4 1e4 1e3 $phi
    }
    interface {
        foreach {tag x} {2 3 3 1.15 4 -1} {node $tag $x 0 -ndf 3; fix $tag 1 1 1}
        element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 3 -dof 2 3 -Nodes 1 2 3 4 1e4 1e3 $phi
    }
}
set phi [expr {atan(0.3) * 45 / atan(1)}]

foreach {name floor} $floors {
    scenario "$name: a pressed block sticks, slides at the Coulomb limit and slides back" {
        model basic -ndm 2 -ndf 2
        node 1 1 0
        eval $floor
        pattern Plain 1 Constant {load 1 0 -100}
        drive 1 1 {0 0.02 0.1 0.101 0.2 0.19 0.1}
        near [answersOver 7 {forceAt 1}] {0 20 30 30 30 20 -30}
        near [nodeDisp 1 2] -0.01
        near [lindex [eleResponse 1 normalForce] 0] 100
        near [lindex [eleResponse 1 gap] 0] 0.01
    }

    scenario "$name: travel through the air leaves no friction" {
        model basic -ndm 2 -ndf 2
        node 1 1 0
        eval $floor
        node 9 0 0
        node 8 0 0
        fix 8 1 1
        uniaxialMaterial Elastic 1 1
        element zeroLength 2 8 9 -mat 1 1 -dir 1 2
        drive 1 1 {0.1 0.1 0.5 0.5 0.51}
        drive 1 2 {-0.01 0.1 0.1 -0.01 -0.01}
        near [answersOver 5 {forceAt 1} Linear] {30 0 0 0 10}
    }
}

scenario "each node of a chain keeps its own stick point" {
    model basic -ndm 2 -ndf 2
    foreach {tag x} {1 0 2 1 3 5 4 2.5 5 -1} {node $tag $x 0}
    foreach tag {3 4 5} {fix $tag 1 1}
    element zeroLengthContactNTS2D 1 -sNdNum 2 -mNdNum 3 -Nodes 1 2 3 4 5 1e4 1e3 $phi
    pattern Plain 1 Constant {load 1 0 -100; load 2 0 -1000}
    drive 1 1 {0 0.1 0.09}
    drive 2 1 {0 0.1 0.09}
    near [answersOver 3 {list [forceAt 1] [forceAt 3]}] {0 0 30 100 20 90}
}

scenario "a master node bears on a slave segment by the lever rule" {
    model basic -ndm 2 -ndf 2
    foreach {tag x} {1 0 2 4 3 1} {node $tag $x 0}
    fix 1 1 1
    fix 2 1 1
    element zeroLengthContactNTS2D 1 -sNdNum 2 -mNdNum 1 -Nodes 1 2 3 1e4 1e3 30
    applyLoads {load 3 0 100}
    near [eleResponse 1 force] {0 -75 0 -25 0 100}
}

# The normal, then the two tangents, as DOFs.
foreach {direction dofs} {1 {1 2 3} 2 {2 3 1} 3 {3 1 2}} {
    scenario "in space a block slides along its path, with cohesion: direction $direction" {
        model basic -ndm 3 -ndf 3
        node 1 1 2 3
        node 2 1 2 3
        fix 2 1 1 1
        element zeroLengthContact3D 1 1 2 1e4 1e3 0.3 20 $direction
        lassign $dofs normal first second
        pattern Plain 1 Constant [list load 1 {*}[lreplace {0 0 0} $normal-1 $normal-1 -100]]
        drive 1 $first {0 0.3 0.6 0.594}
        drive 1 $second {0 0.4 0.8 0.792}
        near [answersOver 4 {list [forceAt $first] [forceAt $second]}] {0 0 30 40 30 40 24 32}
    }
}

scenario "a block slides along the inside of a cylinder, whose origin survives a further word" {
    model basic -ndm 3 -ndf 3
    node 1 4 6 0
    node 2 4 6 0
    fix 2 1 1 1
    element zeroLengthContact3D 1 1 2 1e4 1e3 0.3 0 0 1 2 extra
    pattern Plain 1 Constant {load 1 60 80 0}
    drive 1 3 {0 0.02 0.1}
    near [answersOver 3 {forceAt 3}] {0 20 30}
    near [nodeDisp 1] {0.006 0.008 0.1}
}

scenario "a cylinder of no radius fails the step" {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0
    node 2 0 0 0
    fix 2 1 1 1
    prints {element zeroLengthContact3D 1 1 2 1e4 1e3 0.3 0 0} "lies on the axis"
    defineStatics
    holds {[analyze 1] < 0}
}

scenario "a deformable block is dragged over another at the Coulomb limit" {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1e4 0.25
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 -0.5 -1 6 1.5 -1 7 1.5 0 8 -0.5 0} {
        node $tag $x $y
    }
    fix 5 1 1
    fix 6 1 1
    element quad 2 1 2 3 4 1 PlaneStrain 1
    element quad 3 5 6 7 8 1 PlaneStrain 1
    element zeroLengthContactNTS2D 1 -sNdNum 2 -mNdNum 2 -Nodes 1 2 7 8 1e6 1e5 $phi
    pattern Plain 1 Constant {load 3 0 -5; load 4 0 -5}
    pattern Plain 2 Linear {sp 4 1 1}
    defineStatics {LoadControl 0.001}
    equal [analyze 50] 0
    reactions
    near [nodeReaction 4 1] 3 1e-2
}

scenario "unfit contacts are refused" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 0 0
    node 3 0 0 -ndf 3
    node 4 0 0 -ndf 3
    foreach {words message} {
        {zeroLengthContact2D 1 1 2 1 1 0.3 -normal 0 0} "invalid normal"
        {zeroLengthContact2D 1 1 3 1 1 0.3 -normal 0 1} "have differing dof"
        {zeroLengthContact2D 1 3 4 1 1 0.3 -normal 0 1} "cannot handle 3dofs at nodes in 3 d"
        {zeroLengthContact3D 1 1 2 1 1 0.3 0 1} "cannot handle 2dofs at nodes, can only handle 3"
        {zeroLengthContact3D 1 3 4 1 1 0.3 0 4} "incorrect direction"
        {zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 2 3 1 1 30} "cannot handle 3dofs"
        {zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 1 -Nodes 1 2 1 1} "invalid Kn,Kt or phi"
        {zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 1 -dof 2 4 -Nodes 1 3 1 1 30} "cannot handle"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
}

# Node 2 meets the fixed node 1 along x; the law is elastic with 100 up to a penetration of 1, then
# follows 10.
proc impact {args} {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 0 0 0
    fix 1 1 1 1
    fix 2 0 0 1
    element zeroLengthImpact3D 1 1 2 1 {*}$args
}

scenario "impact: a bilinear law that yields, unloads elastically and starts afresh after parting" {
    impact 0.0 0.3 1e3 100 10 1 0
    drive 2 2 {0 0 0 0 0}
    drive 2 1 {2 1.5 -1 0.5 0.5}
    # From rest to 2: min(200, 100 + 10); back to 1.5: max(110 - 50, 15); apart; then from rest.
    near [answersOver 5 {forceAt 4}] {110 60 0 50 50}
    near [lindex [eleResponse 1 stiffness] 21] 100
}

scenario "impact: an initial gap, then friction that stays at its limit and forgets travel in the air" {
    impact 0.1 0.3 1e3 1e4 1e4 1 0
    drive 2 1 {0.05 0.11 0.11 0.11 0.09 0.09 0.11}
    drive 2 2 {0.1 0 0.1 0.1 0.09 0.5 0.5}
    # The normal force is 1e4 times a penetration of 0.01, so the friction limit is 30. Apart, the
    # stick point follows the node; a slide leaves it where the limit is met.
    near [answersOver 7 {list [forceAt 4] [forceAt 5]}] {0 0 100 -30 100 30 100 30 0 0 0 0 100 0}
}

scenario "impact: slide tangent across the slip direction" {
    impact 0.0 0.5 1e3 1e4 1e4 1 0
    drive 2 1 {0.01}
    drive 2 2 {0.06}
    drive 2 3 {0.08}
    answersOver 1 {}
    # t = 1e3 (0.06, 0.08) has |t| = 100 > C = 50: the tangent on the tangents is
    # (C Kt / |t|) (I - s s^T) with s = (0.6, 0.8).
    set k [eleResponse 1 stiffness]
    near [lindex $k [expr {6 * 4 + 4}]] [expr {500 * (1 - 0.36)}]
    near [lindex $k [expr {6 * 5 + 5}]] [expr {500 * (1 - 0.64)}]
    near [lindex $k [expr {6 * 4 + 5}]] [expr {-500 * 0.48}]
}

scenario "impact: bad input fails, and a save fails" {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 0 0 0
    fails {element zeroLengthImpact3D 1 1 2 5 0 0.3 1e3 1e4 1e3 1 0} "incorrect direction"
    fails {element zeroLengthImpact3D 1 1 2 -1 0 0.3 1e3 1e4 1e3 1 0} "incorrect direction"
    fails {element zeroLengthImpact3D 1 1 2 1 0 0.3 1e3 1e4 1e3 1} "insufficient arguments"
    fails {element zeroLengthImpact3D 1 1 2 1 x 0.3 1e3 1e4 1e3 1 0} "intial gap input 1"
    element zeroLengthImpact3D 1 1 2 1 0 0.3 1e3 1e4 1e3 1 0
    prints {print ele 1} "Element: 1 type: ZeroLengthImpact3D  iNode: 1 jNode: 2"
    database File impactStore
    fails {save 1} ""
}
