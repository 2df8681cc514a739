package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 3 4
    geomTransf Linear 1
    section Elastic 1 100 2 0.5
}
afterwards {
    useModel
    print ele -flag 2
    eleResponse 1 localForce
    eleResponse 1 plasticDeformation
}

valid element elasticBeamColumn 1 1 2 2 100 0.5 1e-5 0.3 1 -mass 2 -cMass
valid element ModElasticBeam2d 1 1 2 2 100 0.5 4 4 2 1 -alpha 1e-5 -d 0.3 -rho 2 -cMass
valid element ElasticTimoshenkoBeam 1 1 2 100 40 2 0.5 1.6 1 -mass 2 -cMass
valid element dispBeamColumn 1 1 2 2 -sections 1 1 1 -mass 2 -cMass -integration Radau
valid element dispBeamColumnWithSensitivity 1 1 2 2 -sections 1 1 1 -mass 2 -cMass -integration Radau
valid element beamWithHinges 1 1 2 1 0.3 1 0.3 100 2 0.5 1 -mass 2 -iter 5 1e-8 -constHinge 1
valid element forceBeamColumn 1 1 2 3 1 1 -mass 2 -iter 5 1e-8
valid element elasticForceBeamColumn 1 1 2 3 1 1 -mass 2
valid element forceBeamColumnCBDI 1 1 2 3 1 1 -mass 2 -iter 20 1e-10
valid element forceBeamColumnCSBDI 1 1 2 1 Lobatto 1 3 -mass 2
foreach rule {
    {Trapezoidal 1 3}
    {Legendre 1 3}
    {NewtonCotes 1 3}
    {CompositeSimpson 1 3}
    {UserDefined 2 1 1 0.2 0.8 0.5 0.5}
    {FixedLocation 2 1 1 0.2 0.8}
    {LowOrder 3 1 1 1 0 0.5 1 0.2}
    {MidDistance 2 1 1 0.8 0.2}
    {HingeRadau 1 0.3 1 0.3 1}
    {HingeRadauTwo 1 0.3 1 0.3 1}
    {HingeMidpoint 1 0.3 1 0.3 1}
    {HingeEndpoint 1 0.3 1 0.3 1}
    {UserHinge 1 1 1 0 0.1 1 1 1 0.1}
    {DistHinge Lobatto 2 1 0.3 1 0.3 1}
    {RegularizedHinge Lobatto 4 1 0.3 0.1 1 0.3 0.1 1}
} {
    valid element forceBeamColumn 1 1 2 1 {*}$rule
}
refused element forceBeamColumn 1 1 2 1 GaussQ 1 3

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 3 4
    geomTransf LinearInt 1
    uniaxialMaterial Elastic 1 100
    section FiberInt 1 -NStrip 2 0.2 0 0 0 0 {fiber -0.5 0 0.5 1; fiber 0.5 0 0.5 1}
}
afterwards {
    useModel
    print ele
    eleResponse 1 localForce
    eleResponse 1 plasticDeformation
    eleResponse 1 section 1 iter
}
valid element dispBeamColumnInt 1 1 2 2 1 1 0.5 -mass 2
valid element dispBeamColumnInt 1 1 2 2 -sections 1 1 1 0.3
