package require check

# Gradients of the quadrilateral and the brick by a coordinate of one of their nodes, against
# central differences of analyses of the moved model. Moving a node changes the gradients of the
# shape functions, the volume, and so the strains at the displacements reached.

# A distorted quadrilateral, or a distorted brick, held at its base and loaded at its top, whose
# node `node` has `coordinate` shifted by `shift`; parameter 1 is that coordinate.
proc movedElement {type node coordinate shift material} {
    wipeReliability
    reliability
    wipe
    if {$type eq "quad"} {
        model basic -ndm 2 -ndf 2
        set nodes {1 0 0  2 2 0  3 2.5 1.5  4 -0.2 1}
        set loads {load 3 100 -50; load 4 -30 20}
    } else {
        model basic -ndm 3 -ndf 3
        set nodes {
            1 0 0 0  2 2 0 0  3 2 1 0  4 0 1 0
            5 0.1 0 1.5  6 2.2 0 1.4  7 2.3 1.2 1.6  8 -0.1 1 1.5
        }
        set loads {load 7 100 -50 30; load 5 -20 10 40}
    }
    set dimension [expr {$type eq "quad" ? 2 : 3}]
    set numBase [expr {$type eq "quad" ? 2 : 4}]
    foreach {tag x y z} [expr {$type eq "quad" ? [join [lmap {t x y} $nodes {list $t $x $y {}}]] : $nodes}] {
        set position [lrange [list $x $y $z] 0 $dimension-1]
        if {$tag == $node} {
            lset position $coordinate-1 [expr {[lindex $position $coordinate-1] + $shift}]
        }
        node $tag {*}$position
        fix $tag {*}[lrepeat $dimension [expr {$tag <= $numBase}]]
    }
    eval $material
    if {$type eq "quad"} {
        element quad 1 1 2 3 4 0.5 PlaneStrain 1
    } else {
        element stdBrick 1 1 2 3 4 5 6 7 8 1
    }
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
    set tags [expr {$type eq "quad" ? {3 4} : {5 6 7 8}}]
    set values {}
    foreach tag $tags {
        lappend values {*}[nodeDisp $tag]
    }
    return $values
}

proc freeGradients {type} {
    set tags [expr {$type eq "quad" ? {3 4} : {5 6 7 8}}]
    set dimension [expr {$type eq "quad" ? 2 : 3}]
    set values {}
    foreach tag $tags {
        for {set dof 1} {$dof <= $dimension} {incr dof} {
            lappend values [sensNodeDisp $tag $dof 1]
        }
    }
    return $values
}

foreach {type node coordinate} {quad 3 1  quad 4 2  brick 7 1  brick 5 3  brick 6 2} {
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

scenario "a quad of a density, an edge pressure or a body force is named by a coordinate" {
    foreach words {{PlaneStrain 1 0 2.0} {PlaneStrain 1 5.0} {PlaneStrain 1 0 0 0 -9.8}} {
        wipeReliability
        reliability
        wipe
        model basic -ndm 2 -ndf 2
        foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {
            node $tag $x $y
            fix $tag [expr {$y == 0}] [expr {$y == 0}]
        }
        nDMaterial ElasticIsotropic 1 2e5 0.3
        element quad 1 1 2 3 4 0.5 {*}$words
        pattern Plain 1 Linear {load 3 100 0}
        parameter 1 node 3 coord 1
        system FullGeneral
        integrator LoadControl 1
        sensitivityAlgorithm -computeAtEachStep
        analysis Static
        set messages [captureMessages {equal [analyze 1] 0}]
        equal [regexp -all -inline {\S+ gives no sensitivity for parameter \d+} $messages] \
            [list "FourNodeQuad gives no sensitivity for parameter 1"]
    }
}
