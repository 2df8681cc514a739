package require check

# Builds a model whose `element` command only notes its words.
proc noteElements {ndm} {
    model basic -ndm $ndm -ndf $ndm
    set ::made {}
    proc element {args} {lappend ::made $args}
}

set rectangle {1 0 0  2 4 0  3 4 2  4 0 2}

scenario "four-node cells, with variables in the element's words" {
    noteElements 2
    set thickness 0.5
    block2D 2 1 11 21 quad {$thickness PlaneStrain 1} $rectangle
    near [join [lmap node [getNodeTags] {nodeCoord $node}]] {0 0 2 0 4 0 0 2 2 2 4 2}
    equal $made {{quad 21 11 12 15 14 0.5 PlaneStrain 1} {quad 22 12 13 16 15 0.5 PlaneStrain 1}}
}

scenario "nine-node cells on a curved edge; the centre follows the corners alone" {
    noteElements 2
    block2D 4 2 1 1 nine {} -numEleNodes 9 [concat $rectangle 5 2 -0.5]
    equal $made {{nine 1 1 3 13 11 2 8 12 6 7} {nine 2 3 5 15 13 4 10 14 8 9}}
    near [concat [nodeCoord 2] [nodeCoord 3] [nodeCoord 8]] {1 -0.375 2 -0.5 2 1}
}

scenario "a solid block" {
    noteElements 3
    set box {1 0 0 0  2 2 0 0  3 2 4 0  4 0 4 0  5 0 0 6  6 2 0 6  7 2 4 6  8 0 4 6}
    block3D 2 2 2 1 1 brick 1 $box
    equal [lindex $made 0] {brick 1 1 2 5 4 10 11 14 13 1}
    equal [lindex $made end] {brick 8 14 15 18 17 23 24 27 26 1}
    near [concat [nodeCoord 2] [nodeCoord 14] [nodeCoord 26]] {1 0 0  1 2 3  1 4 6}

    # On a 2 x 2 x 2 grid every block node is a grid node.
    set blockNode 8
    foreach gridNode {10 12 18 16  2 6 8 4 5  20 24 26 22 23  11 15 17 13 14} {
        wipe
        block3D 2 2 2 1 1 brick 1 [concat $box [incr blockNode] 7 8 9]
        near [nodeCoord $gridNode] {7 8 9}
    }
}

scenario "a block names the words after its node list, which it passes over" {
    set box {1 0 0 0  2 2 0 0  3 2 4 0  4 0 4 0  5 0 0 6  6 2 0 6  7 2 4 6  8 0 4 6}
    foreach {ndm command ignored cells} {
        2 {block2D 1 1 1 1 quad {} $rectangle extra}                 {block2D - ignoring extra} 1
        2 {block2D 2 2 1 1 quad {} $rectangle -numEleNodes 9}        {block2D - ignoring -numEleNodes 9} 4
        3 {block3D 1 1 1 1 1 brick 1 $box -foo 2}                    {block3D - ignoring -foo 2} 1
    } {
        wipe
        noteElements $ndm
        prints $command "WARNING $ignored, which it does not read\n"
        equal [llength $made] $cells
    }
    wipe
    noteElements 2
    silent {block2D 2 2 1 1 quad {} -numEleNodes 9 $rectangle}
    equal [llength $made] 1
}

scenario "a block that fails leaves the model as it was" {
    model basic -ndm 2 -ndf 2
    node 5 9 9
    foreach {words message} {
        {0 1 11 1 quad {} $rectangle} "invalid numX: 0"
        {5000 5000 11 1 quad {} $rectangle} "numY 5000 makes more than 10000000 nodes, the most that a block makes"
        {2147483648 1 11 1 quad {} $rectangle} "invalid numX: 2147483648"
        {3 2 11 1 quad {} -numEleNodes 9 $rectangle} "MUST BOTH BE EVEN"
        {1 1 11 1 quad {} {1 0 0 2 4 0 3 4 2}} "in Block2D, block node 3 is not defined"
        {1 1 11 1 quad {} {10 0 0}} "out of bounds [1,9]: 10"
        {1 1 11 1 quad {} {1 0 0 2 4}} "invalid number of node args"
        {2 1 1 1 quad {} $rectangle} "failed to add node to the domain\nnode: 5\n"
        {2 1 11 1 unknown {} $rectangle} "element of type unknown not known"
    } {
        fails "block2D $words" $message
        equal [getNodeTags] "5 "
    }

    # Here the cells become bars, and the second one's tag is taken.
    uniaxialMaterial Elastic 1 100
    node 6 8 8
    element truss 2 5 6 1.0 1
    rename element addElement
    proc element {type tag i j args} {addElement truss $tag $i $j 1.0 1}
    fails {block2D 2 1 11 1 quad {} $rectangle} "could not add element"
    equal [getNodeTags][getEleTags] "5 6 2 "
}

scenario "a block of fluid cells that fails takes back the pressure nodes of its nodes" {
    model basic -ndm 3 -ndf 3
    uniaxialMaterial Elastic 1 100
    node 100 9 9 9
    node 101 9 9 8
    element truss 2 100 101 1.0 1
    # Each cell is a fluid tetrahedron of its first four nodes; the second one's tag is taken.
    fails {block3D 1 1 2 1 1 PFEMElement3D {0 0 -10} {
        1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1
    }} "failed to add element"
    equal [getNodeTags] "100 101 "
}
