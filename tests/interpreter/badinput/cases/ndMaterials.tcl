package require badinput

setup {
    model basic -ndm 2 -ndf 2
    nDMaterial J2Plasticity 9 160 80 1 1.5 10 2
}

valid nDMaterial ElasticIsotropic 1 200 0.3 2.5
valid nDMaterial J2Plasticity 1 160 80 1 1.5 10 2 0.1
valid nDMaterial PlaneStress 1 9
valid nDMaterial PlaneStrain 1 9
valid nDMaterial PlateFiber 1 9
valid nDMaterial BeamFiber 1 9
