package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    node 3 0 4
    uniaxialMaterial Elastic 1 100
    section Aggregator 1 1 P 1 Mz
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    nDMaterial J2BeamFiber 3 1000 0.3 10 1 1
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element zeroLength 1 1 2 -mat 1 1 -dir 1 3 -orient 1.0 1.0 0.0 0.0 1.0 0.0 -doRayleigh 1
valid element zeroLengthSection 1 1 2 1 -orient 1.0 1.0 0.0 0.0 1.0 0.0 -doRayleigh 0
valid element CoupledZeroLength 1 1 2 1 2 1 1
valid element ZeroLengthCoupled 1 1 2 1 2 1
valid element zeroLengthND 1 1 2 3 1 -orient 1.0 1.0 0.0 0.0 1.0 0.0
valid element zeroLengthRocking 1 1 2 50.0 0.4 0.0 1e4 -orient 1.0 0.0 0.0 0.0 1.0 0.0 -xi 1e-6 \
    -dTol 1e-7 -vTol 1e-7
valid element twoNodeLink 1 1 3 -mat 1 1 -dir 1 2 -orient -1.0 0.0 0.0 -pDelta 0.4 0.5 \
    -shearDist 0.3 -doRayleigh -mass 2.0
