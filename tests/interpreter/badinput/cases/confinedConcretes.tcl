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
valid uniaxialMaterial ConfinedConcrete01 1 S1 30 30000 -epscu 0.01 -nu 0.2 200 10 100 400 200000 0.01 10 16 -stRatio 0.9 -epscuLimit 0.04 -tol 1e-5 -maxNumIter 100 -gravel -silica
valid uniaxialMaterial ConfinedConcrete 1 S3 35 28000 -Scott -varUB 300 10 80 420 200000 0.01 10 20 -internal 8 80 420 200000 0.01 10 -wrap 20 1.2 1 3000 230000
valid uniaxialMaterial ConfinedConcrete 1 R 35 28000 -gamma 0.85 -varNoUB 300 200 10 80 420 200000 0.01 10 20 -epscuLimit 0.01
