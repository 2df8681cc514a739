# Commands that work on whole meshes of continuum elements.

package require check
source $testDirectory/grids.tcl

# A block of unit bricks from the origin.
proc brickBlock {a b h {bodyForce {}}} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0 3
    block3D $a $b $h 1 1 stdBrick "1 $bodyForce" \
        "1 0 0 0  2 $a 0 0  3 $a $b 0  4 0 $b 0  5 0 0 $h  6 $a 0 $h  7 $a $b $h  8 0 $b $h"
    fixZ 0 1 1 1
}

foreach {type words} {quad {0.5 PlaneStress 1 0 0 0 -6} SSPquad {1 PlaneStress 0.5 0 -6}} {
    scenario "a wall of $type from block2D settles under its weight" {
        model basic -ndm 2 -ndf 2
        nDMaterial ElasticIsotropic 1 300 0
        block2D 2 4 1 1 $type $words {1 0 0  2 3 0  3 3 10  4 0 10}
        fixY 0 1 1
        solve 1 Linear
        near [nodeDisp 15] {0 -1}
    }
}

scenario "a column from block3D settles and vibrates as a bar" {
    brickBlock 1 1 10 {0 0 -6}
    foreach tag [lrange [getNodeTags] 4 end] {fix $tag 1 1 0}
    solve 1 Linear
    near [nodeDisp 44 3] -1
    # ω = π c / 2L with c = 10
    near [expr {sqrt([eigen 1])}] [expr {acos(0)}] 2e-3
}

scenario "bricks are written for GiD and VTK" {
    brickBlock 1 1 2 {0 0 -6}
    recorder pvd column disp eleResponse material 1 stress
    solve 1 Linear
    printGID column.msh
    contains [readFile column.msh] "ElemType Hexahedra Nnode 8*Elements\n1\t\t1\t2\t4\t3\t5\t6\t8\t7\t\n"

    set grid [readFile [lindex [lsort [glob column/*_P1.vtu]] end]]
    contains $grid {<Piece NumberOfPoints="12" NumberOfCells="2">}
    foreach {name numbers} {
        connectivity {0 1 3 2 4 5 7 6  4 5 7 6 8 9 11 10}  types {12 12}
        {Brick[^"]*} {0 0 -9 0 0 0  0 0 -3 0 0 0}
    } {
        regexp "Name=\"$name\"\[^>\]*>(\[^<\]*)<" $grid -> found
        near $found $numbers 1e-6
    }
}

scenario "a uniform free field moves the inside of a DRM box and leaves its faces at rest" {
    brickBlock 4 4 3
    set faces {}
    foreach face {1 2 3 4 5} file {1 2 3 4 5a} {
        lappend faces -gridDataFace$face 1 1 -filePathFace$file velocities
    }
    writeFile velocities [lrepeat 40 0.2 -0.1 0.3]
    pattern DRMLoadPattern 1 -dt 0.1 -numSteps 10 -gridSize 4 4 3 -DRMBoxCrds 0 4 0 4 0 3 \
        -fileFace5aGridPoints 4 {*}$faces
    defineStatics {LoadControl 0.25} Linear
    equal [analyze 2] 0
    # The ground starts from rest one record before the first.
    foreach tag [getNodeTags] {
        lassign [nodeCoord $tag] x y z
        set inside [expr {min($x, $y, $z, 4 - $x, 4 - $y) > 0.5}]
        near [nodeDisp $tag] [expr {$inside ? {0.11 -0.055 0.165} : {0 0 0}}]
    }
}
