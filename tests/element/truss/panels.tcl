package require check
package require statics

# A square panel of side 1: corners 1 and 3 at the bottom, 2 and 4 at the top, so that the
# diagonals 1-2 and 3-4 are √2 long.
proc squarePanel {{ndm 2} {ndf 2}} {
    model basic -ndm $ndm -ndf $ndf
    foreach {tag x y} {1 0 0  2 1 1  3 1 0  4 0 1} {node $tag {*}[lrange [list $x $y 0] 0 $ndm-1]}
    uniaxialMaterial Elastic 1 1000
}

scenario "two elastic diagonals of a square panel share a shear between them" {
    squarePanel
    element N4BiaxialTruss 1 1 2 3 4 0.5 1 -rho 2
    foreach tag {1 3} {fix $tag 1 1}
    foreach tag {2 4} {fix $tag 0 1}
    equalDOF 2 4 1
    pattern Plain 1 Linear {load 2 3 0}
    solve 1 Linear
    # Each diagonal takes half of F along x: N = ±F/√2, and u = F L / (E A) with L = √2
    set N [expr {3 / sqrt(2)}]
    near [nodeDisp 2 1] [expr {3 * sqrt(2) / 500}] 1e-12
    # (responses have six digits)
    near [eleResponse 1 axialForce] [list $N [expr {-$N}]] 1e-6
    near [eleResponse 1 material stress] [list [expr {$N / 0.5}] [expr {-$N / 0.5}]] 1e-6
    set elongation [expr {$N / 500 * sqrt(2)}]
    near [eleResponse 1 deformation] [list $elongation [expr {-$elongation}]] 1e-6
    near [lrange [eleForce 1] 2 3] [list [expr {$N / sqrt(2)}] [expr {$N / sqrt(2)}]] 1e-12
    prints {print ele -flag 1 1} "1  "
    prints {print ele 1} "Element: 2 type: Truss2  iNode: 3 jNode: 4 Area: 0.5 Mass/Length: 2"
}

scenario "panels that cannot work are refused and leave the model as it was" {
    squarePanel
    node 5 2 2 -ndf 3
    node 6 0.5 1
    foreach {words message} {
        {1 1 2 3 4 0.5}              "Invalid Args want: element N4BiaxialTruss $tag $i1Node"
        {1 1 2 3 x 0.5 1}            "WARNING invalid integer (tag, iNode, jNode, iGNode, jGNode) in element N4BiaxialTruss"
        {1 1 2 3 4 x 1}              "WARNING: Invalid A: element N4BiaxialTruss 1 $i1Node"
        {1 1 2 3 4 0.5 x}            "WARNING: Invalid matTag1: element N4BiaxialTruss 1"
        {1 1 2 3 4 0.5 9}            "WARNING: Invalid material not found element N4BiaxialTruss 1 $mattag1: 9"
        {1 1 2 3 4 0.5 1 -rho x}     "WARNING Invalid rho in element N4BiaxialTruss 1"
        {1 1 2 3 4 0.5 1 -doRayleigh} "WARNING: Invalid doRayleigh in element N4BiaxialTruss 1"
        {1 1 2 3 4 0.5 1 -mass 1}    "WARNING: Invalid option -mass  in: element N4BiaxialTruss 1"
        {1 1 5 3 4 0.5 1}            "nodes have differing dof at ends for N4BiaxialTruss 1"
        {1 1 2 3 6 0.5 1}            "is not a rectangular element, error in diagonal length comparison"
        {1 1 3 2 4 0.5 1}            "is not a rectangular element\nperpCheck returns "
        {1 1 1 3 3 0.5 1}            "has zero length"
    } {
        fails [list element N4BiaxialTruss {*}$words] $message
    }
    equal [getEleTags] {}
    silent {element N4BiaxialTruss 1 1 2 3 4 0.5 1 -doRayleigh 1 -rho 2}
}

scenario "a panel in space needs translations at its nodes" {
    squarePanel 3 2
    fails {element N4BiaxialTruss 1 1 2 3 4 0.5 1} "cannot handle 3 dofs at nodes in 2 problem"
    equal [getEleTags] {}
}

scenario "a corotational truss turned through a right angle carries no force, and doubled, EA" {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 1000
    foreach {tag x y} {1 0 0  2 2 0  3 1 -1  4 1 1} {node $tag $x $y}
    element CorotTruss2 1 1 2 3 4 0.5 1
    fix 1 1 1
    foreach tag {3 4} {fix $tag 1 1}
    pattern Plain 1 Linear {sp 2 1 -2; sp 2 2 2}
    solve 1 Linear
    near [eleResponse 1 axialForce] 0 1e-9
    near [eleForce 1] {0 0 0 0} 1e-9
    # Turned to (0, 2) and stretched to (0, 4): ε = 1 and N = EA
    remove loadPattern 1
    pattern Plain 2 Constant {sp 2 1 -2; sp 2 2 4}
    solve 1 Linear
    near [eleResponse 1 axialForce] 500 1e-6
    near [eleForce 1] {0 -500 0 500} 1e-9
    near [eleResponse 1 deformation] 2 1e-6
    prints {print ele 1} "\nCorotTruss2, tag: 1\n\tConnected Nodes: "
}

scenario "corotational trusses that cannot work are refused" {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 1000
    foreach {tag x y} {1 0 0  2 2 0  3 1 -1  4 1 1  5 0 0} {node $tag $x $y}
    node 6 1 2 -ndf 3
    foreach {words message} {
        {1 1 2 3 4 0.5}              "Invalid Args want: element CorotTruss2 $tag $iNode $jNode $auxN1 $auxN2 $A $matTag <-rho $rho>"
        {1 1 2 3 x 0.5 1}            "WARNING invalid integer (tag, iNode, jNode, auxN1, auxN2) in element CorotTruss2"
        {1 1 2 3 4 x 1}              "WARNING: Invalid A: element CorotTruss2 1"
        {1 1 2 3 4 0.5 x}            "WARNING: Invalid matTag: element CorotTruss2 1"
        {1 1 2 3 4 0.5 9}            "WARNING: Invalid material not found element CorotTruss2 1 $iNode $jNode $auxN1 $auxN2 $A 9"
        {1 1 2 3 4 0.5 1 -rho x}     "WARNING Invalid rho in element CorotTruss2 1"
        {1 1 2 3 4 0.5 1 -rayleigh 1} "WARNING: Invalid option -rayleigh  in: element CorotTruss2 1"
        {1 1 2 3 7 0.5 1}            "Truss2::setDomain() - truss1 node 7 does not exist in the model"
        {1 1 6 3 4 0.5 1}            "have differing dof at ends for CorotTruss2 1"
        {1 1 5 3 4 0.5 1}            "has zero length"
    } {
        fails [list element CorotTruss2 {*}$words] $message
    }
    equal [getEleTags] {}
    prints {element CorotTruss2 1 1 2 3 4 0.5 1 -rho 2.5 lone} "ignoring lone"
    prints {element CorotTruss2 2 1 2 4 4 0.5 1} "has auxiliary nodes that are the same point"
}
