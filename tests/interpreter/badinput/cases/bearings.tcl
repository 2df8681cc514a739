package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 40
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element elastomericBearing 1 1 2 100 10 0.1 0.05 2 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 \
    -shearDist 0.3 -doRayleigh -mass 2

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 40
}

valid element elastomericBearingPlasticity 1 1 2 100 10 0.1 0.05 2 -P 1 -T 2 -My 2 -Mz 2 \
    -orient 0 1 0 -mass 2
