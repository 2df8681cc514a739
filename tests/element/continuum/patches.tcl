package require check
source $testDirectory/grids.tcl

# The linear field of displacements that the patches are held to at their corners, and the stress
# that Hooke's law gives it in plane strain with E = 1e6 and ν = 0.25, with σ33 third.
set gradient {{1e-3 0.5e-3} {0.5e-3 -0.5e-3}}
set hooke {1000 -200 200 400}

# Holds the corners to the field, the components `dofs` of a node's DOFs, and checks that every
# other node follows it.
proc holdPatch {corners {dofs {1 2}} {coordinates {0 1}} {gradient ""}} {
    if {$gradient ne ""} {set ::gradient $gradient}
    pattern Plain 1 Linear {
        foreach tag $corners {
            set position [lmap k $coordinates {lindex [nodeCoord $tag] $k}]
            foreach dof $dofs value [times $::gradient $position] {sp $tag $dof $value}
        }
    }
    solve
    foreach tag [getNodeTags] {
        set position [lmap k $coordinates {lindex [nodeCoord $tag] $k}]
        near [lmap dof $dofs {nodeDisp $tag $dof}] [times $::gradient $position] 1e-12
    }
}

proc patchModel {{ndf 2}} {
    model basic -ndm 2 -ndf $ndf
    nDMaterial ElasticIsotropic 1 1e6 0.25
    foreach {tag x y} $::patchNodes {node $tag $x $y}
}

# The stresses of every point of every element, as `components` of each in turn.
proc eachPointCarries {stress {count 3}} {
    foreach tag [getEleTags] {
        set values [eleResponse $tag stresses]
        holds {[llength $values] % $count == 0}
        for {set i 0} {$i < [llength $values]} {incr i $count} {
            near [lrange $values $i [expr {$i + $count - 1}]] $stress 1e-7
        }
    }
}

scenario "ten triangles of the patch, on nodes of two or three DOFs, carry Hooke's stress" {
    foreach ndf {2 3} {
        wipe
        patchModel $ndf
        set tag 0
        foreach {cell nodes} $patchCells {
            lassign $nodes a b c d
            element tri31 [incr tag] $a $b $c 1 PlaneStrain 1
            element Tri31 [incr tag] $a $c $d 1 PlaneStrain2D 1
        }
        if {$ndf == 3} {foreach tag [getNodeTags] {fix $tag 0 0 1}}
        holdPatch {1 2 3 4}
        eachPointCarries {1000 -200 400}
    }
}

scenario "quad3d passes the patch in the planes x = 2 and y = -1" {
    foreach {coordinates across} {{1 2} 0  {0 2} 1} {
        wipe
        model basic -ndm 3 -ndf 3
        nDMaterial ElasticIsotropic 1 1e6 0.25
        foreach {tag x y} $patchNodes {
            set position [list 2 -1 2]
            lset position [lindex $coordinates 0] $x
            lset position [lindex $coordinates 1] $y
            node $tag {*}$position
        }
        foreach {tag nodes} $patchCells {element quad3d $tag {*}$nodes 1 PlaneStrain 1}
        set fixed {0 0 0}
        lset fixed $across 1
        foreach tag [getNodeTags] {fix $tag {*}$fixed}
        holdPatch {1 2 3 4} [lmap k $coordinates {expr {$k + 1}}] $coordinates
        eachPointCarries {1000 -200 400}
    }
}

scenario "enhanced and mixed quads pass the patch in plane strain, and the enhanced one in plane stress" {
    foreach {words stress count} {
        {enhancedQuad PlaneStrain 1}  {1000 -200 400}           3
        {enhancedQuad PlaneStress 1}  {933.33333333 -266.66666667 400} 3
        {bbarQuad 1}                  {1000 -200 200 400}       4
        {mixedQuad 1}                 {1000 -200 200 400}       4
    } {
        wipe
        patchModel
        foreach {tag nodes} $patchCells {
            element [lindex $words 0] $tag {*}$nodes {*}[lrange $words 1 end]
        }
        holdPatch {1 2 3 4}
        eachPointCarries $stress $count
    }
}

scenario "a patch of four nine-node quads around an inner corner carries Hooke's stress" {
    patchModel
    proc corner {I J} {expr {$I == 1 && $J == 1 ? {1.1 0.9} : [list $I $J]}}
    for {set j 0} {$j <= 4} {incr j} {
        for {set i 0} {$i <= 4} {incr i} {
            set I [expr {min($i / 2, 1)}]
            set J [expr {min($j / 2, 1)}]
            set s [expr {($i - 2 * $I) / 2.0}]
            set t [expr {($j - 2 * $J) / 2.0}]
            set x 0
            set y 0
            foreach {dI dJ w} [list 0 0 [expr {(1 - $s) * (1 - $t)}] 1 0 [expr {$s * (1 - $t)}] \
                                   1 1 [expr {$s * $t}] 0 1 [expr {(1 - $s) * $t}]] {
                lassign [corner [expr {$I + $dI}] [expr {$J + $dJ}]] cx cy
                set x [expr {$x + $w * $cx}]
                set y [expr {$y + $w * $cy}]
            }
            node [expr {100 + 1 + $i + 5 * $j}] $x $y
        }
    }
    set at {apply {{i j} {expr {100 + 1 + $i + 5 * $j}}}}
    set tag 0
    foreach {i j} {0 0  2 0  2 2  0 2} {
        set nodes {}
        foreach {di dj} {0 0  2 0  2 2  0 2  1 0  2 1  1 2  0 1  1 1} {
            lappend nodes [{*}$at [expr {$i + $di}] [expr {$j + $dj}]]
        }
        element [expr {[incr tag] % 2 ? "nineNodeMixedQuad" : "nineNodeQuad"}] $tag {*}$nodes 1
    }
    set boundary {}
    for {set k 0} {$k <= 4} {incr k} {
        lappend boundary [{*}$at $k 0] [{*}$at $k 4] [{*}$at 0 $k] [{*}$at 4 $k]
    }
    foreach tag {1 2 3 4 5 6 7 8} {remove node $tag}
    holdPatch [lsort -unique $boundary]
    eachPointCarries $hooke 4
}

foreach type {bbarBrick bbarBrickWithSensitivity} {
scenario "seven $type elements of the cube pass the patch test of MacNeal and Harder" {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1e6 0.25
    set tag 0
    foreach position {
        {0.249 0.342 0.192} {0.826 0.288 0.288} {0.850 0.649 0.263} {0.273 0.750 0.230}
        {0.320 0.186 0.643} {0.677 0.305 0.683} {0.788 0.693 0.644} {0.165 0.745 0.702}
        {0 0 0} {1 0 0} {1 1 0} {0 1 0} {0 0 1} {1 0 1} {1 1 1} {0 1 1}
    } {node [incr tag] {*}$position}
    foreach {tag nodes} {
        1 {1 2 3 4 5 6 7 8}      2 {9 10 11 12 1 2 3 4}   3 {5 6 7 8 13 14 15 16}
        4 {9 10 2 1 13 14 6 5}   5 {10 11 3 2 14 15 7 6}  6 {11 12 4 3 15 16 8 7}
        7 {12 9 1 4 16 13 5 8}
    } {element $type $tag {*}$nodes 1}
    set plane $gradient
    holdPatch {9 10 11 12 13 14 15 16} {1 2 3} {0 1 2} {{1e-3 1e-3 0} {0 1e-3 2e-3} {3e-3 0 1e-3}}
    set gradient $plane
    eachPointCarries {2000 2000 2000 400 800 1200} 6
}
}

scenario "a drained u-p patch follows the field and carries Hooke's stress" {
    patchModel 3
    foreach {tag nodes} $patchCells {element quadUP $tag {*}$nodes 1 1 2.2e6 1 1e-4 1e-4}
    foreach tag [getNodeTags] {fix $tag 0 0 1}
    holdPatch {1 2 3 4}
    foreach tag [getEleTags] {
        foreach point {1 2 3 4} {near [eleResponse $tag material $point stress] {1000 -200 400} 1e-7}
    }
}

# A block of two by two by two unit cells on the grid points (i, j, k) / 2, i, j, k from 0 to 4,
# its inner corner moved and the middles of the edges that meet there kept in the middle. A
# twenty-node cell takes its corners and the grid points with one odd index, an eight-node cell
# its corners only; the corners carry a fourth DOF where `ndf` is 4, which is held.
proc movedBlock {type twenty ndf extra} {
    model basic -ndm 3 -ndf $ndf
    nDMaterial ElasticIsotropic 1 1e6 0.25
    set moved {1.1 0.95 1.05}
    for {set i 0} {$i <= 4} {incr i} {
        for {set j 0} {$j <= 4} {incr j} {
            for {set k 0} {$k <= 4} {incr k} {
                set odd [expr {$i % 2 + $j % 2 + $k % 2}]
                if {$odd > 1 || (!$twenty && $odd > 0)} continue
                set position [list [expr {$i / 2.0}] [expr {$j / 2.0}] [expr {$k / 2.0}]]
                # The inner corner, and the middles of the edges between it and its neighbours.
                set offsets [list [expr {$i - 2}] [expr {$j - 2}] [expr {$k - 2}]]
                set far [expr {abs($i - 2) + abs($j - 2) + abs($k - 2)}]
                if {$far == 0} {set position $moved}
                if {$far == 1} {
                    set position [lmap m $moved d $offsets {expr {($m + 1 + $d) / 2.0}}]
                }
                set tag [expr {1 + $i + 5 * $j + 25 * $k}]
                if {$odd == 0} {
                    node $tag {*}$position
                    if {$ndf == 4} {fix $tag 0 0 0 1}
                } else {
                    node $tag {*}$position -ndf 3
                }
            }
        }
    }
    set order {0 0 0  2 0 0  2 2 0  0 2 0  0 0 2  2 0 2  2 2 2  0 2 2}
    if {$twenty} {
        lappend order 1 0 0  2 1 0  1 2 0  0 1 0  1 0 2  2 1 2  1 2 2  0 1 2  0 0 1  2 0 1  2 2 1 \
            0 2 1
    }
    set tag 0
    foreach I {0 2} {
        foreach J {0 2} {
            foreach K {0 2} {
                set nodes [lmap {di dj dk} $order {
                    expr {1 + $I + $di + 5 * ($J + $dj) + 25 * ($K + $dk)}
                }]
                element $type [incr tag] {*}$nodes 1 {*}$extra
            }
        }
    }
}

foreach {type twenty ndf extra} {
    20NodeBrick 1 3 {}  20_8_BrickUP 1 4 {2.2e6 1 1 1 1}
    brickUP 0 4 {2.2e6 1 1 1 1}  bbarBrickUP 0 4 {2.2e6 1 1 1 1}
} {
scenario "eight $type around a moved inner corner pass the patch test" {
    movedBlock $type $twenty $ndf $extra
    set inner {}
    foreach tag [getNodeTags] {
        if {[lsearch -exact [lmap x [nodeCoord $tag] {expr {$x == 0 || $x == 2}}] 1] < 0} {
            lappend inner $tag
        }
    }
    set outer [lmap tag [getNodeTags] {expr {$tag in $inner ? [continue] : $tag}}]
    set plane $gradient
    holdPatch $outer {1 2 3} {0 1 2} {{1e-3 1e-3 0} {0 1e-3 2e-3} {3e-3 0 1e-3}}
    set gradient $plane
    holds {[llength $inner] == ($twenty ? 7 : 1)}
    # The inner corner, or the middle of the edge above it.
    near [nodeCoord [expr {$twenty ? 88 : 63}]] [expr {$twenty ? {1.05 0.975 1.525} : {1.1 0.95 1.05}}]
    eachPointCarries {2000 2000 2000 400 800 1200} 6
}
}
