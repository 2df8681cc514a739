package require check
package require designPoints
package require statics

# Gradients of the quadrilateral and the brick by a coordinate of one of their nodes, against
# central differences of analyses of the moved model. Moving a node changes the gradients of the
# shape functions, the volume, and so the strains at the displacements reached.

# The corners of a distorted quadrilateral and of a distorted brick.
set quadCorners {1 0 0  2 2 0  3 2.5 1.5  4 -0.2 1}
set brickCorners {
    1 0 0 0  2 2 0 0  3 2 1 0  4 0 1 0
    5 0.1 0 1.5  6 2.2 0 1.4  7 2.3 1.2 1.6  8 -0.1 1 1.5
}
# The mid-edge nodes of a twenty-node brick: each the mean of the two corners of its edge.
set brick20 $brickCorners
foreach {tag i j} {9 1 2  10 2 3  11 3 4  12 4 1  13 5 6  14 6 7  15 7 8  16 8 5
                   17 1 5  18 2 6  19 3 7  20 4 8} {
    lappend brick20 $tag
    foreach k {1 2 3} {
        lappend brick20 [expr {([lindex $brickCorners [expr {4 * ($i - 1) + $k}]] +
                                [lindex $brickCorners [expr {4 * ($j - 1) + $k}]]) / 2.0}]
    }
}

# For each element: the dimension, the nodes, the held nodes, the loaded and free nodes, the
# loads, and the element command after its tag.
set elements [dict create \
    quad [list 2 $quadCorners {1 2} {3 4} {load 3 100 -50; load 4 -30 20} \
        {quad 1 1 2 3 4 0.5 PlaneStrain 1}] \
    quadWithSensitivity [list 2 $quadCorners {1 2} {3 4} {load 3 100 -50; load 4 -30 20} \
        {quadWithSensitivity 1 1 2 3 4 0.5 PlaneStrain 1}] \
    tri31 [list 2 {1 0 0  2 2 0.2  3 0.7 1.5} {1 2} {3} {load 3 100 -50} \
        {tri31 1 1 2 3 0.5 PlaneStrain 1}] \
    weighedQuad [list 2 $quadCorners {1 2} {3 4} {load 3 100 -50; load 4 -30 20} \
        {quad 1 1 2 3 4 0.5 PlaneStrain 1 0 0 20 -50}] \
    pressedQuad [list 2 $quadCorners {1 2} {3 4} {load 3 100 -50; load 4 -30 20} \
        {quad 1 1 2 3 4 0.5 PlaneStrain 1 40}] \
    weighedBrick [list 3 $brickCorners {1 2 3 4} {5 6 7 8} {load 7 100 -50 30} \
        {stdBrick 1 1 2 3 4 5 6 7 8 1 10 -20 -50}] \
    stdBrick [list 3 $brickCorners {1 2 3 4} {5 6 7 8} {load 7 100 -50 30; load 5 -20 10 40} \
        {stdBrick 1 1 2 3 4 5 6 7 8 1}] \
    20NodeBrick [list 3 $brick20 {1 2 3 4 9 10 11 12} {5 6 7 8 13 14 15 16 17 18 19 20} \
        {load 7 100 -50 30; load 5 -20 10 40} \
        {20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1}]]

# The element `type`, its base held and its top loaded, whose node `node` has `coordinate`
# shifted by `shift`; parameter 1 is that coordinate.
proc movedElement {type node coordinate shift material} {
    lassign [dict get $::elements $type] dimension nodes held free loads words
    wipeReliability
    reliability
    wipe
    model basic -ndm $dimension -ndf $dimension
    foreach {tag x y z} [expr {$dimension == 2 ? [join [lmap {t x y} $nodes {list $t $x $y {}}]] : $nodes}] {
        set position [lrange [list $x $y $z] 0 $dimension-1]
        if {$tag == $node} {
            lset position $coordinate-1 [expr {[lindex $position $coordinate-1] + $shift}]
        }
        node $tag {*}$position
        fix $tag {*}[lrepeat $dimension [expr {$tag in $held}]]
    }
    eval $material
    element {*}$words
    pattern Plain 1 Linear $loads
    parameter 1 node $node coord $coordinate
    system FullGeneral
    test NormDispIncr 1e-14 20
    algorithm Newton
    integrator LoadControl 0.5
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
}

proc freeDisplacements {type} {
    lassign [dict get $::elements $type] dimension nodes held free
    return [concat {*}[lmap tag $free {nodeDisp $tag}]]
}

proc freeGradients {type} {
    lassign [dict get $::elements $type] dimension nodes held free
    set values {}
    foreach tag $free {
        for {set dof 1} {$dof <= $dimension} {incr dof} {
            lappend values [sensNodeDisp $tag $dof 1]
        }
    }
    return $values
}

foreach {type node coordinate} {
    quad 3 1  quad 4 2  quadWithSensitivity 4 1  tri31 3 2
    stdBrick 7 1  stdBrick 5 3  stdBrick 6 2  20NodeBrick 6 1  20NodeBrick 18 3
    weighedQuad 3 1  weighedBrick 6 3  pressedQuad 4 1  pressedQuad 3 2
} {
    scenario "an elastic $type: its gradient by node $node coordinate $coordinate as differences" {
        set material {nDMaterial ElasticIsotropic 1 2e5 0.3}
        set h 1e-6
        movedElement $type $node $coordinate $h $material
        equal [analyze 2] 0
        set up [freeDisplacements $type]
        movedElement $type $node $coordinate -$h $material
        equal [analyze 2] 0
        set down [freeDisplacements $type]
        movedElement $type $node $coordinate 0 $material
        set messages [captureMessages {equal [analyze 2] 0}]
        equal [regexp -all {gives no sensitivity} $messages] 0
        set differences [lmap a $up b $down {expr {($a - $b) / (2 * $h)}}]
        near [freeGradients $type] $differences 1e-6
        holds {abs([lindex $differences 0]) > 1e-3 * abs([lindex [freeDisplacements $type] 0])}
    }
}

scenario "a quad of a density is named by a coordinate" {
    foreach words {{PlaneStrain 1 0 2.0}} {
        reliabilityModel 2 2
        foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {
            node $tag $x $y
            fix $tag [expr {$y == 0}] [expr {$y == 0}]
        }
        nDMaterial ElasticIsotropic 1 2e5 0.3
        element quad 1 1 2 3 4 0.5 {*}$words
        pattern Plain 1 Linear {load 3 100 0}
        parameter 1 node 3 coord 1
        defineGradients
        set messages [captureMessages {equal [analyze 1] 0}]
        equal [regexp -all -inline {\S+ gives no sensitivity for parameter \d+} $messages] \
            [list "FourNodeQuad gives no sensitivity for parameter 1"]
    }
}
