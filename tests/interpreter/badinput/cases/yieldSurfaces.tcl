package require badinput

setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    plasticMaterial null 1
    plasticMaterial exponReducing 2 100 0.5 0.1
    ysEvolutionModel null 1 1.0 1.0
    ysEvolutionModel isotropic2D01 2 0.1 2 2
    yieldSurface_BC Orbison2D 1 100 200 2
    section YS_Section2D01 9 1000 1 1 1
}
afterwards {
    element zeroLengthSection 1 1 2 9
    useModel
}

valid plasticMaterial multiLinearKp 3 0 0.1 100 50
valid plasticMaterial exponReducing 3 100 0.5 10
valid plasticMaterial null 3
valid ysEvolutionModel null 3 1.0 1.0 1.0
valid ysEvolutionModel kinematic2D01 3 0.1 2 1 0.5
valid ysEvolutionModel isotropic2D01 3 0.1 2 1
valid ysEvolutionModel peakOriented2D01 3 0.1 2 1
valid ysEvolutionModel combinedIsoKin2D01 3 0.5 0.5 0.5 0.5 0.1 2 2 1 1 1 0.0
valid ysEvolutionModel kinematic2D02 3 0.1 1 2 2 2 0.5 0.5 -2
valid ysEvolutionModel peakOriented2D02 3 0.1 1 2 2 1 1 3
valid ysEvolutionModel combinedIsoKin2D02 3 0.1 0.5 0.5 1 2 2 1 1 1 1 0 4 0.5 0.5 0.0
valid yieldSurface_BC null 2 2
valid yieldSurface_BC Orbison2D 2 100 200 2
valid yieldSurface_BC ElTawil2D 2 100 200 1000 -500 2
valid yieldSurface_BC ElTawil2DUnSym 2 100 200 -80 250 1000 -500 2
valid yieldSurface_BC Attalla2D 2 100 200 2 0.19 0.54 -1.4 -1.64 2.21 2.1
valid yieldSurface_BC Hajjar2D 2 2 10 10 0.5 4 50
valid cyclicModel linear 1
valid cyclicModel bilinear 1 0.5
valid cyclicModel quadratic 1 0.5 0.2
valid section YS_Section2D01 1 1000 1 1 1 0
valid section YS_Section2D02 1 1000 1 1 0.1 1 1
valid section soilFootingSection2d 1 4 400 2 1e4 5e3 0.1 0.0101
