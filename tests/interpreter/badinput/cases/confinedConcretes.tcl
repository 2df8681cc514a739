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
