package require check
source $testDirectory/grids.tcl

proc rectangle {} {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}

proc cube {} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
}

scenario "plane elements that cannot work are refused" {
    rectangle
    node 5 0 2 -ndf 3
    # A re-entrant corner: positive at the centre, negative towards node 6.
    node 6 0.5 0.2
    nDMaterial PlateFiber 2 1
    foreach {words message} {
        {quad 1 1 4 3 2 1 PlaneStress 1}      "Jacobian*add element to the domain\nFourNodeQuad element: 1"
        {quad 1 1 2 2 1 1 PlaneStress 1}      "Jacobian"
        {quad 1 1 2 3 5 1 PlaneStress 1}      "node 5 of element 1 needs 2 coordinates and 2 dof"
        {quad 1 1 2 3 4 1 AxiSymmetric2D 1}   "improper material type: AxiSymmetric2Dfor FourNodeQuad"
        {quad 1 1 2 3 4 1 PlaneStress 2}      "failed to get a copy of material model"
        {quad 1 1 2 3 4 1 PlaneStress 9}      "not found\nMaterial: 9\nFourNodeQuad element: 1\n"
        {quad 1 1 2 3 4 1 PlaneStress 1 0 x}  "WARNING invalid rho\nFourNodeQuad element: 1\n"
        {stdQuad 1 1 2 3 4}                   "Want: element FourNodeQuad eleTag? iNode?"
        {SSPquad 1 1 4 3 2 1 PlaneStress 1}   "Jacobian"
        {SSPquad 1 1 2 6 4 1 PlaneStress 1}   "Jacobian"
        {quad 1 1 2 6 4 1 PlaneStress 1}      "Jacobian"
        {SSPquad 1 1 2 3 5 1 PlaneStress 1}   "needs 2 coordinates and 2 dof"
        {SSPquad 1 1 2 3 4 1 3D 1}            "improper material type: 3Dfor SSPquad"
        {SSPQuad 1 1 2 3 4 1 planestrain 1}   "failed to get copy of material model"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
    model basic -ndm 2 -ndf 3
    # Each names itself.
    foreach type {quad bbarQuad enhancedQuad mixedQuad} {
        fails {element $type 1 1 2 3 4 1 PlaneStress 1} "not compatible with $type element"
    }
}

scenario "bricks that cannot work are refused, whatever the builder's ndf" {
    cube
    model basic -ndm 3 -ndf 6
    nDMaterial ElasticIsotropic 1 300 0.25
    nDMaterial PlaneStrain 2 1
    node 9 0 2 3
    foreach {words message} {
        {stdBrick 1 5 6 7 8 1 2 3 4 1}   "Jacobian"
        {stdBrick 1 1 2 3 4 5 6 7 9 1}   "needs 3 coordinates and 3 dof"
        {stdBrick 1 1 2 3 4 5 6 7 8 2}   "failed to get a material of type: ThreeDimensional"
        {stdBrick 1 1 2 x 4 5 6 7 8 1}   "WARNING invalid Node3\nBrick element: 1\n"
        {flBrick 1 1 2 3 4 5 6 7 8 1}    "WARNING element flBrick type not recognized\n"
    } {
        fails {element {*}$words} $message
    }
    silent {element stdBrick 1 1 2 3 4 5 6 7 8 1}
}

scenario "optional values given in part count; a pressure acts outwards, without the thickness" {
    rectangle
    element quad 1 1 2 3 4 0.5 PlaneStress 1 4
    element quad 2 1 2 3 4 0.5 PlaneStress 1 0 0 8
    element SSPquad 3 1 2 3 4 1 PlaneStress 0.5 8
    near [eleResponse 1 forces] {2 4 -2 4 -2 -4 2 -4}
    near [eleForce 2] {-2 0 -2 0 -2 0 -2 0}
    near [eleForce 3] [eleForce 2]
    parameter 1 element 1 pressure
    updateParameter 1 -2
    near [eleForce 1] {-1 -2 1 -2 1 2 -1 2}
}

scenario "body forces go to the nodes of a trapezoid by their tributary areas" {
    rectangle
    setNodeCoord 3 1 1
    element quad 1 1 2 3 4 1 PlaneStress 1 0 0 0 -12
    element SSPquad 2 1 2 3 4 1 PlaneStress 1 0 -12
    foreach tag {1 2} {near [eleForce $tag] {0 5 0 5 0 4 0 4}}
}

scenario "a quad follows a moved node at once, and fails the step when that inverts it" {
    set answers {}
    foreach movedLater {0 1} {
        wipe
        rectangle
        if {!$movedLater} {setNodeCoord 3 1 1}
        element quad 1 1 2 3 4 1 PlaneStress 1 0 2 0 -12
        setNodeCoord 3 1 1
        foreach tag {1 2} {fix $tag 1 1}
        near [eleForce 1] {0 5 0 5 0 4 0 4}
        defineStatics {LoadControl 1} Linear
        set eigenvalue [eigen 1]
        equal [analyze 1] 0
        lappend answers [concat $eigenvalue [nodeDisp 3]]
    }
    near {*}$answers
    setNodeCoord 3 2 -5
    holds {[prints {analyze 1} "Jacobian"] < 0}
}

scenario "a pressure and an SSPquad take a moved node from updateElementDomain or a restore" {
    rectangle
    element quad 1 1 2 3 4 1 PlaneStress 1 4
    element SSPquad 2 1 2 3 4 1 PlaneStress 1 0 -12
    proc forces {} {concat [eleForce 1] [eleForce 2]}
    set ofRectangle {2 4 -2 4 -2 -4 2 -4  0 6 0 6 0 6 0 6}
    database File state
    save 1
    setNodeCoord 3 1 1
    near [forces] $ofRectangle
    updateElementDomain
    near [forces] {2 4 -2 2 -2 -4 2 -2  0 5 0 5 0 4 0 4}
    restore 1
    near [forces] $ofRectangle
}

scenario "self-weight loads scale the body force while they last" {
    cube
    element stdBrick 1 1 2 3 4 5 6 7 8 1 1 2 3
    foreach tag {1 2 3 4} {fix $tag 1 1 1}
    proc weight {} {
        equal [analyze 1] 0
        reactions
        lmap dof {1 2 3} {tcl::mathop::+ {*}[lmap tag {1 2 3 4} {nodeReaction $tag $dof}]}
    }
    defineStatics
    pattern Plain 1 Constant {eleLoad -ele 1 -type -selfWeight 0 0 -1}
    near [weight] {0 0 24} 1e-6
    pattern Plain 2 {Constant -factor 0.5} {eleLoad -ele 1 -type -BrickW}
    near [weight] {-4 -8 12} 1e-6
    remove loadPattern 1
    remove loadPattern 2
    near [weight] {-8 -16 -24} 1e-6
    pattern Plain 3 Constant {eleLoad -ele 1 -type -beamUniform 1 1}
    holds {[prints {analyze 1} "does not deal with load type: 5"] < 0}
}

scenario "a material that fails fails the step" {
    foreach {setUp words} {
        cube {stdBrick 1 1 2 3 4 5 6 7 8 2}  rectangle {SSPquad 1 1 2 3 4 2 PlaneStrain 1}
    } {
        wipe
        $setUp
        nDMaterial J2 2 200 120 1 1 0 -360
        element {*}$words
        set ndf [llength [nodeCoord 1]]
        foreach tag [lreplace [getNodeTags] 2 2] {fix $tag {*}[lrepeat $ndf 1]}
        pattern Plain 1 Linear {load 3 {*}[lrepeat $ndf 50]}
        defineStatics {LoadControl 1} Linear
        holds {[prints {analyze 1} "constituive"] < 0}
    }
}

scenario "points are numbered alike in responses and parameters" {
    cube
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    foreach tag {1 2 3 4 5 6 8} {fix $tag 1 1 1}
    fix 7 0 1 1
    pattern Plain 1 Linear {load 7 5 0 0}
    solve
    set stresses [eleResponse 1 stresses]
    near [eleResponse 1 material 3 stress] [lrange $stresses 12 17] 1e-6
    # ε11 of the corner's x displacement u is u (1 + η)(1 + ζ) / 8; ζ varies fastest.
    near [lindex [eleResponse 1 strains] 18] [expr {[nodeDisp 7 1] / 8 * (1 + 1 / sqrt(3)) ** 2}] 1e-4
    equal [eleResponse 1 material 9 stress] ""

    parameter 1 element 1 material 3 E
    updateParameter 1 600
    near [lrange [eleResponse 1 stresses] 0 11] [lrange $stresses 0 11]
    near [lindex [eleResponse 1 stresses] 12] [expr {2 * [lindex $stresses 12]}] 1e-6
}

scenario "results are described and elements printed" {
    rectangle
    element quad 1 1 2 3 4 0.5 PlaneStress 1
    element SSPquad 2 1 2 3 4 1 PlaneStress 0.5
    recorder Element -xml stresses.xml -ele 1 stresses
    record
    remove recorders
    contains [readFile stresses.xml] {eleType="FourNodeQuad"*<GaussPoint number="2" eta="0.57735" neta="-0.57735"*<NdMaterialOutput classType="12" tag="1"*sigma12}
    print -file printed.txt ele
    contains [readFile printed.txt] "\tthickness:  0.5\n*\t\tGauss point 4: 0 0 0 \n*SSPquad, element id:  2\n"
    prints {print ele -flag 2 1} "#FourNodeQuad\n#NODE 0 0 \n*#AVERAGE_STRAIN 0 0 0 \n"
}

scenario "triangles and quads in space that cannot work are refused" {
    rectangle
    node 5 1 2 -ndf 6
    foreach {words message} {
        {tri31 1 1 3 2 1 PlaneStress 1}           "Jacobian"
        {tri31 1 1 2 2 1 PlaneStress 1}           "Jacobian"
        {tri31 1 1 2 5 1 PlaneStress 1}           "element 1 does not have 2 or 3 DOF at node 5\n"
        {Tri31 1 1 2 3 1 ThreeDimensional 1}      "improper material type: ThreeDimensionalfor Tri31"
        {Tri31 1 1 2 3 1 PlaneStress 9}           "WARNING element Tri31 1\n Material: 9not found\n"
        {Tri31 1 1 2 3 1 PlaneStress}             "Invalid #args"
        {quad3d 1 1 2 3 4 1 PlaneStress 1}        "FATAL ERROR FourNodeQuad3d (tag: 1 ) needs ndf = 3\n"
        {quad3d}                                  "not enough args provided"
    } {
        fails {element {*}$words} $message
    }
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {tag x y z} {6 0 0 0  7 1 0 0  8 1 1 1  9 0 1 1  10 1 0 0  11 2 0 0  12 3 0 0} {
        node $tag $x $y $z
    }
    foreach {words message} {
        {quad3d 1 6 7 8 9 1 PlaneStress 1}        "DIRNS: 1 1 1*needs four nodes to be in x-y, y-z, or x-z plane\n"
        {quad3d 1 6 10 11 12 1 PlaneStress 1}     "DIRNS: 1 0 0*x-z plane"
        {quad3d 1 1 2 3 4 1 PlaneStress 1}        "needs ndf = 3"
        {Quad3d 1 6 7 8 9 1 3D 1}                 "improper material type: 3Dfor FourNodeQuad3d"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
}

scenario "the optional values of a triangle count as far as they are given" {
    rectangle
    nDMaterial ElasticIsotropic 2 300 0.25
    element tri31 1 1 2 3 0.5 PlaneStress 2 0 3
    element tri31 2 1 2 3 0.5 PlaneStress 2 0 0 0 -6
    near [eleForce 2] {0 1 0 1 0 1}
    remove element 2
    # Node 2 alone moves, along x: k = (320 / 4 + 120) / 2 and m = 3 / 3 times the volume 1 / 2.
    fix 1 1 1
    fix 2 0 1
    fix 3 1 1
    near [eigen -fullGenLapack 1] 200
}

scenario "enhanced, mixed, nine-node, B-bar and u-p elements that cannot work are refused" {
    rectangle
    foreach {tag x y} {5 1 0  6 2 0.5  7 1 1  8 0 0.5  9 1 0.5} {node $tag $x $y}
    nDMaterial PlaneStress 2 1
    foreach {words message} {
        {enhancedQuad 1 1 4 3 2 PlaneStress 1}      "Jacobian"
        {enhancedQuad 1 1 2 3 4 ThreeDimensional 1} "EnhancedQuad::EnhancedQuad -- improper material type ThreeDimensional for EnhancedQuad\n"
        {enhancedQuad 1 1 2 3 4 PlaneStress 9}      "not found\nMaterial: 9\nEnhancedQuad element: 1\n"
        {bbarQuad 1 1 4 3 2 1}                      "Jacobian"
        {mixedQuad 1 1 2 3 4 2}                     "failed to get a material of type: AxiSymmetric2D"
        {mixedQuad 1 1 2 3}                         "Want: element ConstantPressureVolumeQuad eleTag?"
        {nineNodeQuad 1 1 2 3 4 5 6 7 8 9 2}        "failed to get a material of type: AxiSymmetric2D"
        {nineNodeQuad 1 1 4 3 2 8 7 6 5 9 1}        "Jacobian"
        {nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 x 1}   "WARNING invalid centerNode\nNineNodeMixedQuad element: 1"
        {quadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4}    "not compatible with QuadUP element"
        {bbarQuadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4} "not compatible with bbarQuadUP element"
    } {
        fails {element {*}$words} $message
    }
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {tag x y} {11 0 0  12 2 0  13 2 1  14 0 1} {node $tag $x $y}
    node 15 0 2 -ndf 2
    foreach {words message} {
        {quadUP 1 11 12 13 14 1 1 0 1 1e-4 1e-4}     "the fluid bulk modulus must be positive"
        {quadUP 1 11 12 13 14 1 1 -1 1 1e-4 1e-4}    "the fluid bulk modulus must be positive"
        {quadUP 1 11 14 13 12 1 1 2.2e6 1 1e-4 1e-4} "Jacobian"
        {quadUP 1 11 12 13 15 1 1 2.2e6 1 1e-4 1e-4} "needs 2 coordinates and 3 dof"
        {quadUP 1 11 12 13 14 1 PlaneStrain 2.2e6 1 1e-4 1e-4} "WARNING invalid matID\nFourNodeQuadUP element: 1\n"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
    wipe
    cube
    foreach {words message} {
        {bbarBrick 1 5 6 7 8 1 2 3 4 1}  "Jacobian"
        {bbarBrick 1 1 2 3 4 5 6 7 9 1}  "no Node 9 exists in the domain"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
}

scenario "a u-p quad strains from the displacements its nodes had when it joined them, also restored" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {
        node $tag $x $y
        fix $tag 0 [expr {$tag == 1}] 1
    }
    element quadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4
    proc stretch {pattern strain} {
        pattern Plain $pattern Constant {
            foreach tag {1 2 3 4} {sp $tag 1 [expr {$strain * [lindex [nodeCoord $tag] 0]}]}
        }
        defineStatics
        equal [analyze 1] 0
        remove loadPattern $pattern
    }
    stretch 1 0.01
    element quadUP 2 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4
    near [eleResponse 2 material 3 strain] {0 0 0}
    stretch 2 0.03
    near [eleResponse 1 material 3 strain] {0.03 0 0}
    near [eleResponse 2 material 3 strain] {0.02 0 0}
    database File state
    save 1
    stretch 3 0.05
    restore 1
    near [eleResponse 2 material 3 strain] {0.02 0 0}
    equal [llength [eleResponse 2 stiff]] 144
    equal [eleResponse 2 stresses] ""
}

scenario "mixed quads describe their four components and print themselves" {
    rectangle
    element bbarQuad 1 1 2 3 4 1
    element enhancedQuad 2 1 2 3 4 PlaneStrain 1
    recorder Element -xml mixed.xml -ele 1 stresses
    record
    remove recorders
    contains [readFile mixed.xml] {eleType="ConstantPressureVolumeQuad"*UnknownStress*UnknownStress*UnknownStress*UnknownStress*<GaussPoint number="2"}
    equal [llength [eleResponse 1 stresses]] 16
    equal [llength [eleResponse 2 strains]] 12
    prints {print ele} "Four Node Quad -- Mixed Pressure/Volume -- Plane Strain \nElement Number 1\nNode 1 : 1\n*Enhanced Strain Four Node Quad \nElement Number: 2\n"
}

scenario "elements that average or solve their strains set them in the update, under any algorithm" {
    foreach {setUp words strain} {
        rectangle {enhancedQuad 1 1 2 3 4 PlaneStrain 1}  {0.01 0 0}
        rectangle {bbarQuad 1 1 2 3 4 1}                  {0.01 0 0 0}
        cube      {bbarBrick 1 1 2 3 4 5 6 7 8 1}         {0.01 0 0 0 0 0}
    } {
        wipe
        $setUp
        element {*}$words
        set dimension [llength [nodeCoord 1]]
        pattern Plain 1 Linear {
            foreach tag [getNodeTags] {
                sp $tag 1 [expr {0.01 * [lindex [nodeCoord $tag] 0]}]
                for {set dof 2} {$dof <= $dimension} {incr dof} {sp $tag $dof 0}
            }
        }
        defineStatics {LoadControl 1} Linear
        equal [analyze 1] 0
        near [eleResponse 1 material 1 strain] $strain
    }
}

scenario "Rayleigh's mass term damps a u-p quad's skeleton, and not the compressibility of its fluid" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {
        node $tag $x $y
        setNodeVel $tag 1 0.5
        setNodeVel $tag 3 1
    }
    element quadUP 1 1 2 3 4 1 1 1 1 0 0
    rayleigh 0.5 0 0 0
    reactions -rayleigh
    # A quarter of 0.5 times the mass 2 · 2 times the velocity 0.5 at each node.
    near [concat {*}[lmap tag {1 2 3 4} {nodeReaction $tag}]] [concat {*}[lrepeat 4 {0.25 0 0}]] 1e-12
}

scenario "the sensitivity quad gives the normal stresses of its points, and takes every material's parameter" {
    rectangle
    element quadWithSensitivity 1 1 2 3 4 0.5 PlaneStress 1 4
    fix 1 1 1
    fix 4 1 0
    pattern Plain 1 Linear {
        load 2 1 0
        load 3 1 0
    }
    solve
    set normal [concat {*}[lmap point {1 2 3 4} {lrange [eleResponse 1 material $point stress] 0 1}]]
    near [eleResponse 1 stresses] $normal 1e-12
    # The edge pressure, 4 / 0.5 both ways, and the pull, 2 / 0.5 along x.
    near [lrange $normal 0 1] {12 8} 1e-9
    prints {print ele 1} "\nFourNodeQuadWithSensitivity, element id:  1\n*\tsurface pressure:  4\n"
    # Parameters of the materials reach all four; the element itself updates only its pressure.
    parameter 1 element 1 materials E
    updateParameter 1 600
    parameter 2 element 1 pressure
    updateParameter 2 0
    # A second step doubles the pull.
    solve
    near [lrange [eleResponse 1 material 4 stress] 0 1] {8 0} 1e-9
    foreach point {1 2 3 4} {
        near [lindex [eleResponse 1 material $point strain] 0] [expr {8 / 600.0}] 1e-4
    }
}

scenario "the sensitivity brick prints one line and is described as a B-bar brick" {
    cube
    element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1
    prints {print ele 1} "Element Number: 1     Node 1 : 1     Node 2 : 2*     Node 8 : 8\n"
    recorder Element -xml brick.xml -ele 1 stresses
    record
    remove recorders
    contains [readFile brick.xml] {eleType="BbarBrick"*sigma12*sigma23*sigma13}
    equal [catch {parameter 1 element 1 E}] 1
}
