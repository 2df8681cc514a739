package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    node 3 0 4
    uniaxialMaterial Elastic 1 100
    section Aggregator 1 1 P 1 Mz
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element zeroLength 1 1 2 -mat 1 1 -dir 1 3 -orient 1.0 1.0 0.0 0.0 1.0 0.0 -doRayleigh 1
valid element zeroLengthSection 1 1 2 1 -orient 1.0 1.0 0.0 0.0 1.0 0.0 -doRayleigh 0
valid element twoNodeLink 1 1 3 -mat 1 1 -dir 1 2 -orient -1.0 0.0 0.0 -pDelta 0.4 0.5 \
    -shearDist 0.3 -doRayleigh -mass 2.0
