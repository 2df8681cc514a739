# The truss whose state an element routine determines.
package require check
package require statics

proc twoBars {} {
    trussApex
    fix 2 1 1
    element fTruss 1 1 3 0.001 200e6
    element fTruss 2 2 3 0.001 200e6
    pattern Plain 1 Linear {load 3 0 -64}
}

scenario "two routine bars carry the apex load as two plain trusses would" {
    twoBars
    solve 1 Linear
    near [nodeDisp 3 2] -0.00125 1e-12
    near [nodeDisp 3 1] 0 1e-12
    # Both bars take 40 in compression: at the apex they resist with (-24, -32) and (24, -32).
    near [eleForce 1] {24 32 -24 -32} 1e-9
    near [eleForce 2] {-24 32 24 -32} 1e-9
    prints {print ele 1} "fElement::Print() - can only print to cerr at present\n"
}

scenario "the routine reports the bar it printed" {
    twoBars
    solve 1 Linear
    prints {print ele 1} "  Element:    1 type: elmt02   iNode:     1 jNode:     3\n                Area:    0.001 Youngs Modulus: 200000000.000 Rho:    0.000\n                strain:     -0.00020     axial force:    -40.00000\n"
}

scenario "fTruss words are refused with their message and add nothing" {
    model basic -ndm 2 -ndf 3
    fails {element fTruss 1 1 2 1 100} "WARNING - fTruss eleTag? iNode? jNode? A? E? needs ndm=2, ndf=2\n"
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 1
    fails {element fTruss 1 1 2 1} "WARNING insufficient arguments\n"
    fails {element fTruss 1 1 2 x 100} "WARNING invalid A\ntruss element: 1\n"
    fails {element fTruss 1 1 9 1 100} "WARNING could not add element to the domain\ntruss element: 1\n"
    node 3 1 1
    fails {element fTruss 1 2 3 1 100} "has its two nodes at one point"
    equal [getEleTags] {}
}

scenario "a routine bar refuses nodes of one coordinate, which it would read past" {
    model basic -ndm 1 -ndf 2
    node 1 0
    node 2 3
    model basic -ndm 2 -ndf 2
    fails {element fTruss 1 1 2 0.001 200e6} "node 1 of truss element 1 needs 2 coordinates and 2 dof"
}
