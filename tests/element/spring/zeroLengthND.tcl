package require check
package require statics

# A fixed node 1 and a free node 2 at one point of a plane frame.
proc planePoint {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1
}

scenario "a plane-stress interface has the plane-stress moduli on the relative translation" {
    planePoint
    fix 2 0 0 1
    nDMaterial ElasticIsotropic 1 1875 0.25
    nDMaterial PlaneStress 2 1
    element zeroLengthND 1 1 2 2
    # D = 2000 [[1 0.25] [0.25 1]]; the load (3000, 0) gives u = D^-1 (3000, 0) = (1.6, -0.4).
    applyLoads {load 2 3000 0 0} Linear
    near [nodeDisp 2] {1.6 -0.4 0}
    near [eleResponse 1 deformation] {1.6 -0.4 0}
    near [eleResponse 1 basicForce] {3000 0 0}
    near [eleResponse 1 force] {-3000 0 0 3000 0 0}
    equal [eleResponse 1 globalForce] ""
    prints {print ele 1} "ZeroLengthND, tag: 1\n\tConnected Nodes: *\tNDMaterial, tag: 2"
}

scenario "with algorithm Linear the responses follow the step that was solved" {
    model basic -ndm 3 -ndf 6
    nDMaterial J2BeamFiber 1 1000 0.3 1e9 0 0
    uniaxialMaterial Elastic 3 500
    node 3 0 0 0; node 4 0 0 0
    fix 3 1 1 1 1 1 1
    fix 4 0 0 0 1 1 1
    element zeroLengthND 2 3 4 1 3
    timeSeries Linear 1
    pattern Plain 1 1 {load 4 100 0 50 0 0 0}
    defineStatics
    algorithm Linear
    analyze 2
    # Axial 1000, the normal spring 500 along local z.
    near [nodeDisp 4 1] 0.2
    near [nodeDisp 4 3] 0.2
    near [eleResponse 2 basicForce] {200 0 100}
    near [eleResponse 2 deformation] {0.2 0 0.2}
}

scenario "bad input fails" {
    planePoint
    nDMaterial ElasticIsotropic 1 1500 0.25
    nDMaterial PlaneStress 2 1
    uniaxialMaterial Elastic 3 500
    fails {element zeroLengthND 1 1 2} "too few arguments"
    fails {element zeroLengthND 1 1 2 9} "no NDMaterial with tag 9 exists in Domain"
    fails {element zeroLengthND 1 1 2 x} "invalid NDTag"
    fails {element zeroLengthND 1 1 2 2 3} "NDMaterial not of order 2"
    fails {element zeroLengthND 1 1 2 1} "getCopy"
    fails {element zeroLengthND 1 1 2 2 -orient 1 0 0 2 0} "not enough paramaters after -orient"
    fails {element zeroLengthND 1 1 2 2 -orient 1 0 0 2 0 0} "invalid vectors"
    prints {element zeroLengthND 1 1 2 2 7} "UniaxialMaterial 7 not found in model, proceeding without"
    equal [llength [getEleTags]] 1
}

scenario "nodes that are not frame nodes are refused" {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    nDMaterial ElasticIsotropic 1 1500 0.25
    nDMaterial PlaneStress 2 1
    fails {element zeroLengthND 1 1 2 2} "only works for 3 (2d) or 6 (3d) dof per node"
}

scenario "a rocking link: planar only, and its words are checked" {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 0
    fails {element zeroLengthRocking 1 1 2 50 0.4 0 1e4} "planar"
    wipe
    planePoint
    fails {element zeroLengthRocking 1 1 2 50 0.4 0} "too few arguments"
    fails {element zeroLengthRocking 1 1 2 50 x 0 1e4} "invalid radius"
    fails {element zeroLengthRocking 1 1 2 50 0.4 0 1e4 -xi} "not enough paramaters after -xi"
    fails {element zeroLengthRocking 1 1 2 50 0.4 0 1e4 -dTol x} "invalid -dTol value"
    prints {element zeroLengthRocking 1 1 2 -5 0.4 0 1e4 -vTol 1e-6} \
        "cannot have negative rocking stiffness, setting to zero"
    prints {print ele 1} "type: ZeroLengthRocking  iNode: 1 jNode: 2\n Moment: * and rocking state: 0"
}
