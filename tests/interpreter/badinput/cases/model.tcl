package require badinput

valid model Basic -ndm 2 -ndf 3
valid wipe
valid model test 2
valid model sectionTest 2

setup {
    model basic -ndm 3
    foreach {node x y} {1 0 0 2 3 4 3 5 5} {node $node $x $y 0 -mass 1 1 1 1 1 1}
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 0.5 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 2 1 0 0 0 0 0
        sp 2 3 0.0
    }
    parameter 1 element 1 A
}
afterwards {
    constraints Transformation
    analysis Transient
    analyze 1 0.1
    print
    saveAndRestore
}

valid node 4 1 2 3 -ndf 2 -mass 1 1 -dispLoc 1 2 3 -disp 0 0 -vel 1 1
valid mass 2 1 1 1 1 1 1
valid fix 2 1 0 1
valid fixX 3 1 0 1 -tol 0.1
valid fixY 4 1 0 1
valid fixZ 0 0 1
valid sp 2 1 0.1 -const -pattern 1
valid equalDOF 2 3 1 2
valid equalDOF_Mixed 2 3 2 1 2 2 1
valid rigidLink beam 2 3
valid rigidLink bar 2 3
valid rigidDiaphragm 3 2 3
valid setNodeCoord 2 1 2.5
valid setNodeVel 2 1 0.5
valid rayleigh 0.1 0.01 0.01 0.01
valid setElementRayleighFactors 1 0.1 0.01 0.01 0.01
valid setElementRayleighDampingFactors 1 0.1 0.01 0.01 0.01
valid setParameter -val 2.0 -ele 1 A
valid setParameter -val 2.0 -eleRange 1 2 E
foreach command {updateElementDomain domainChange record build} {
    valid $command
}
valid InitialStateAnalysis off
valid remove element 1
valid remove node 3
valid remove loadPattern 1
valid remove parameter 1
valid remove timeSeries 1
valid remove recorders
valid remove sp 2 3 1
valid remove mp -tag 1

setup {
    model basic -ndm 3
    proc element {args} {}
}
valid block2D 2 2 1 1 quad {} -numEleNodes 9 {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0}
valid block3D 1 1 1 1 1 brick {} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1}

setup {
    model test
    uniaxialMaterial Steel01 1 10 100 0.1
    uniaxialTest 1
}
valid uniaxialTest 1
valid strainUniaxialTest 0.5
valid stressUniaxialTest
valid tangUniaxialTest

setup {
    model sectionTest
    section Elastic 1 200 0.1 0.001 0.001 80 0.002
    sectionTest 1
}
valid sectionTest 1
valid strainSection 0.001 0.002 0.003 0.004
valid stressSection
valid tangSection
