package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 4 3
    plasticMaterial null 1
    ysEvolutionModel isotropic2D01 1 0.1 1 1
    yieldSurface_BC Orbison2D 1 50 1000 1
    cyclicModel linear 1
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 500
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element elastic2dGNL 1 1 2 10 1000 5 1
valid element element2dGNL 1 1 2 10 1000 5
valid element inelastic2dYS01 1 1 2 10 1000 5 1 1 0
valid element inelastic2dYS02 1 1 2 10 1000 5 1 1 1 0.02 1 0.1
valid element inelastic2dYS03 1 1 2 10 8 1000 5 4 1 1 0
refused element inelastic2dYS04 1 1 2 10 8 1000 5 4 1 1 0
refused element inelastic2dYS05 1 1 2 10 8 1000 5 4 1 1 0
valid element componentElement2d 1 1 2 10 1000 5 1 1 1
