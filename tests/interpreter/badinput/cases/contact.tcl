package require badinput

proc useElement {} {
    useModel
    eleResponse 1 forces
    reset
}

setup {
    model basic -ndm 2 -ndf 2
    foreach {tag x} {1 1 2 1 3 4 4 0} {node $tag $x 0}
    nDMaterial ContactMaterial2D 1 0.3 1000 1 1
}
afterwards useElement

valid nDMaterial ContactMaterial2D 2 0.3 1000.0 1.0 1.0
valid nDMaterial ContactMaterial3D 2 0.3 1000.0 1.0 1.0
valid element zeroLengthContact2D 1 1 2 1e4 1e3 0.3 -normal 0.0 1.0
valid element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 3 4 1e4 1e3 30.0
valid element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 1 3 4 1e4 1e3 30.0
valid element SimpleContact2D 1 4 3 1 2 1 1e-10 1e-10

setup {
    model basic -ndm 3 -ndf 3
    foreach {tag x y} {1 0 0 2 2 0 3 2 2 4 0 2 5 1 1 6 1 1} {node $tag $x $y 0}
    nDMaterial ContactMaterial3D 1 0.3 1000 1 1
}
afterwards useElement

valid element zeroLengthContact3D 1 5 6 1e4 1e3 0.3 2.0 0 1.0 0.5
valid element zeroLengthImpact3D 1 5 6 1 0.01 0.3 1e3 1e4 1e3 0.1 2.0
valid element SimpleContact3D 1 1 2 3 4 5 6 1 1e-10 1e-10

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    node 3 1 0.1 -ndf 2
    node 4 0 0 -ndf 2
    nDMaterial ContactMaterial2D 1 0.3 1000 1 1
}
afterwards useElement

valid element BeamContact2D 1 1 2 3 4 1 0.2 1e-10 1e-10 1
valid element BeamContact2Dp 1 1 2 3 1 0.2 1e4 0

setup {
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} {node $tag $x $y -ndf 2}
    node 5 -0.5 0.5
    node 6 1.5 0.5
}
afterwards useElement

valid element QuadBeamEmbedContact 1 1 2 3 4 5 6 0.1 0.3 1000.0 500.0

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    node 3 2 0.1 0 -ndf 3
    node 4 0 0 0 -ndf 3
}
afterwards useElement

valid element BeamEndContact3D 1 2 1 3 4 0.5 1e-10 1e-10 1
valid element BeamEndContact3Dp 1 2 1 3 0.5 200.0 0

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    node 3 1 0.1 0 -ndf 3
    node 4 0 0 0 -ndf 3
    geomTransf Linear 1 0 0 1
    nDMaterial ContactMaterial3D 1 0.3 1000 1 1
}
afterwards useElement

valid element BeamContact3D 1 1 2 3 4 0.1 1 1 1e-10 1e-10 1
valid element BeamContact3Dp 1 1 2 3 0.1 1 1 1e4 0
