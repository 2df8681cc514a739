package require badinput

setup {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    mass 2 1
}
afterwards {useMaterial -10}

valid uniaxialMaterial ConcretewBeta 1 -30 -0.002 -12 -0.006 -6 -0.012 3 1.5 0.0004 0.3 0.002 -lambda 0.3 -alpha 0.5 -beta 0.6 0.002 0.3 0.01 -M 0.1 -E 25000 -conf -36 -0.003
valid uniaxialMaterial ConcreteSakaiKawashima 1 30000 -30 -0.002
valid uniaxialMaterial FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6
valid uniaxialMaterial FRPConfinedConcrete02 1 -40 30000 -0.002 3 3000 1
valid uniaxialMaterial FRPConfinedConcrete02 1 -40 30000 -0.002 -Ultimate -60 -0.01 3 3000 1
valid uniaxialMaterial FRPConfinedConcrete02 1 -40 30000 -0.002 -JacketC 1 230000 0.01 150 3 3000 1
