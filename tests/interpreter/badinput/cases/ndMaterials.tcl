package require badinput

setup {
    model basic -ndm 2 -ndf 2
    nDMaterial J2Plasticity 9 160 80 1 1.5 10 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}

afterwards {element quad 1 1 2 3 4 1 PlaneStress 1; useModel}
valid nDMaterial ElasticIsotropic 1 200 0.3 2.5
valid nDMaterial J2Plasticity 1 160 80 1 1.5 10 2 0.1
valid nDMaterial PlaneStress 1 9
afterwards {element quad 1 1 2 3 4 1 PlaneStrain 1; useModel}
valid nDMaterial PlaneStrain 1 9
valid nDMaterial DruckerPrager 1 1000 600 10 0.2 0.1 20 10 5 3 50 0.4 2.0 100
valid nDMaterial PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 1e-4 0.9 1e-3 0.5
valid nDMaterial PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 1 0 0 -2 1e-4 0.9 1e-3 0.5 0.6 0.9 0.02 0.7 101 0.3 10 1
valid nDMaterial PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0 -2 1e-4 0.9 1e-3 0.5 5 3 1 0 0.6 0.9 0.02 0.7 101 0.1 10 1
valid nDMaterial MultiYieldSurfaceClay 1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 1e-4 0.9 1e-3 0.5
valid nDMaterial FluidSolidPorous 1 2 9 2.2e6 101
valid nDMaterial StressDensityModel 1 1.8 0.7 250 0.6 0.25 0.58 0.023 230 65 79 16 1 0.86 0 0.3 1.4 98.1 0.877 0.877 0.873 0.87 0.86 0.85 0.833 0.82 0.81 0.8 0.895 1 10 30 50 100 200 400 800 1600 3200 0 0
valid nDMaterial InitialStateAnalysisWrapper 1 9 2
valid nDMaterial CapPlasticity 1 2 2000 5e9 1e10 1.1032e8 4.6412e-10 0.42 4.43 7997900 0.11 6.3816e-8 2.6614e7 -2068400 1e-10
valid nDMaterial TruncatedDP 1 2 2000 5e9 1e10 0.11 2.6614e7 -2068400 1e-10
valid nDMaterial MultiaxialCyclicPlasticity 1 2.0 200 100 0.5 50 100 1.5 0.5 0.8 0.1
valid nDMaterial Simplified3DJ2 1 80 200 1 30 20
afterwards {section NDFiber 1 {fiber 1 0 1 1}; useModel}
valid nDMaterial J2BeamFiber 1 200 0.3 1 10 5 7.8
afterwards {element quad 1 1 2 3 4 1 PlaneStress 1; useModel}
valid nDMaterial ElasticOrthotropic 1 300 200 100 0.2 0.3 0.1 80 60 40 2.5
valid nDMaterial PlaneStressSimplifiedJ2 1 80 200 1 30 20

setup {
    model basic -ndm 3 -ndf 6
    nDMaterial J2Plasticity 9 160 80 1 1.5 10 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y 0}
}
afterwards {section PlateFiber 1 1 0.1; element ShellMITC4 1 1 2 3 4 1; useModel}
valid nDMaterial PlateFiber 1 9
afterwards {section NDFiber 1 {fiber 1 0 1 1}; element trussSection 1 1 2 1; useModel}
valid nDMaterial BeamFiber 1 9
afterwards {section PlateFiber 1 1 0.1; element ShellMITC4 1 1 2 3 4 1; useModel}
valid nDMaterial InitStressMaterial 1 9 -0.5
valid nDMaterial J2PlateFibre 1 200 0.3 1 10 5 7.8
valid nDMaterial PlateFromPlaneStressMaterial 1 9 50

setup {
    model basic -ndm 3 -ndf 1
}
valid nDMaterial AcousticMedium 1 2.2e9 1000 0.5

setup {
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 5 2e5
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y 0}
}
afterwards {section PlateFiber 1 1 0.1; element ShellMITC4 1 1 2 3 4 1; useModel}
valid nDMaterial PlateRebarMaterial 1 5 30

setup {
    model basic -ndm 2 -ndf 2
}
afterwards {}
valid nDMaterial PlaneStressUserMaterial 1 2 3 1.0 2.0 3.0
