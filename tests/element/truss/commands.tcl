package require check

proc planeModel {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    node 3 3 0
    node 4 0 4
    node 5 0 0
    node 6 1 1 -ndf 3
    node 7 2 1 -ndf 6
    node 8 2 2 -ndf 6
    uniaxialMaterial Elastic 1 100
    section Elastic 1 100 1 1
}

scenario "a bar that cannot be built says why and adds nothing" {
    planeModel
    foreach {words message} {
        {truss 1 1 2} "Invalid Args want: element Truss *Invalid Args want: element TrussSection"
        {corotTruss 1 1 2} "<-doRayleigh $flag> or: element CorotTruss"
        {truss 1 1 2 0.5 9 1 1 2 1} "Invalid material not found"
        {truss 1 1 2 7} "Invalid section not found element TrussSection 1"
        {truss 1 1 2 x 1} "Invalid A: element Truss 1"
        {truss 1 1 2 0.5 9} "Invalid material not found element Truss 1 $iNode $jNode $A 9"
        {truss 1 1 2 0.5 1 -mass 2} "Invalid option -mass  in: element Truss 1"
        {corotTruss 1 1 2 0.5 1 -cMass x} "Invalid cMass in element CorotTruss 1"
        {truss 1 1 6 0.5 1} "nodes 1 and 6have differing dof at ends for truss 1"
        {truss 1 7 8 0.5 1} "cannot handle 6 dofs at nodes in 2 problem"
        {corotTruss 1 7 8 0.5 1} "nodal DOF 6 not compatible"
        {corotTruss 1 1 5 0.5 1} "has zero length"
        {Truss2 1 1 2 3 9 0.5 1} "node 9 does not exist in the model"
        {Truss2 1 1 2 3 4 0.5 1 -cMass 1} "Invalid option -cMass*tclelementcommand -- unable"
    } {
        fails [list element {*}$words] $message
        equal [getEleTags] ""
    }
}

scenario "degenerate small-displacement bars are kept, with a warning" {
    planeModel
    prints {element truss 1 1 5 0.5 1} "truss 1 has zero length"
    near [eleResponse 1 forces] {0 0 0 0}
    prints {element Truss2 2 1 2 1 5 0.5 1} "auxiliary nodes that are the same point"
    prints {element Truss2 3 1 2 2 1 0.5 1} "has theta = 0"
    prints {element Truss2 4 1 2 3 4 0.5 1 leftOver} "ignoring leftOver, which it does not read"
}

scenario "a bar is restored although an auxiliary node has gone" {
    planeModel
    element Truss2 1 1 2 3 4 0.5 1
    remove node 3
    database File saved
    save 1
    restore 1
    near [getEleTags] 1
}

scenario "on displaced nodes only the plain truss starts unstressed" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4 -disp 0.3 0.4
    node 3 3 0
    node 4 0 4
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 0.5 1
    element corotTruss 2 1 2 0.5 1
    element Truss2 3 1 2 3 4 0.5 1
    near [lmap tag {1 2 3} {eleResponse $tag axialForce}] {0 5 5}
    prints {print ele 1} "Area: 0.5 Mass/Length: 0 cMass: 0 \n\t strain: 0 initialDisplacements: 0.3 0.4 "
    prints {print ele 2} "Undeformed Length: 5\n\tCurrent Length: 5.5\n"
    prints {print ele 3} "type: Truss2  iNode: 1 jNode: 2*axial load: 5 \n\t unbalanced load: -3 -4 3 4"
}
