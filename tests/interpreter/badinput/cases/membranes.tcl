package require badinput

setup {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial SteelZ01 11 400 200000 30 0.01
    uniaxialMaterial TendonL01 13 1600 195000 1860 0.01 0
    uniaxialMaterial ConcreteZ01 14 -30 -0.002
    uniaxialMaterial ConcreteL01 15 -30 -0.002
    uniaxialMaterial Elastic 16 1000
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards {element quad 1 1 2 3 4 1 PlaneStress 1; useModel}

valid nDMaterial ReinforcedConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002
valid nDMaterial ReinforceConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002
valid nDMaterial FAReinforcedConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.03 0.0025 30 400 200000 -0.002
valid nDMaterial FAReinforceConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002
valid nDMaterial RAFourSteelRCPlaneStress 1 0 11 11 11 11 14 14 0 1.5707963 0.7853982 0 0.01 0.01 0.005 0 30 400 200000 -0.002
valid nDMaterial FAFourSteelRCPlaneStress 1 0 11 11 11 11 14 14 0 1.5707963 0.7853982 0 0.01 0.01 0.005 0 30 400 200000 -0.002
valid nDMaterial PrestressedConcretePlaneStress 1 0 13 11 15 15 0.7853982 0 0.01 0.01 0.002 30 1600 400 200000 -0.002
valid nDMaterial FAPrestressedConcretePlaneStress 1 0 13 11 15 15 0.7853982 0 0.01 0.01 0.002 30 1600 400 200000 -0.002
valid nDMaterial RAFourSteetPCPlaneStress 1 0 13 13 11 11 15 15 0 1.5707963 0 1.5707963 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002
valid nDMaterial FAFourSteelPCPlaneStress 1 0 13 13 11 11 15 15 0 1.5707963 0 1.5707963 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002

# A law of the wrong kind, a missing law, a word short and a misspelt type word.
refused nDMaterial ReinforcedConcretePlaneStress 1 0 11 11 16 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002
refused nDMaterial ReinforcedConcretePlaneStress 1 0 14 11 14 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002
refused nDMaterial ReinforcedConcretePlaneStress 1 0 11 11 14 99 0 1.5707963 0.01 0.01 30 400 200000 -0.002
refused nDMaterial ReinforcedConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.01 0.01 30 400 200000
refused nDMaterial RAFourSteelPCPlaneStress 1 0 13 13 11 11 15 15 0 1.5707963 0 1.5707963 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002

valid nDMaterial ConcreteS 1 30000 0.2 30 3 3000
afterwards {print}
valid nDMaterial MaterialCMM 1 2 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5
refused nDMaterial MaterialCMM 1 2 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5

# The five components of MaterialCMM serve no quad.
setup {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
    nDMaterial MaterialCMM 9 2 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5
}
refused element quad 1 1 2 3 4 1 PlaneStress 9

setup {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Steel01 11 400 200000 0.02
    uniaxialMaterial ConcreteCM 14 -30 -0.002 30000 4 2.3 2 0.0001 4 3
    uniaxialMaterial ConcreteCM 15 -30 0.002 30000 4 2.3 2 0.0001 4 3
    uniaxialMaterial ConcreteZ01 16 -30 -0.002
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y}
}
afterwards {element quad 1 1 2 3 4 1 PlaneStress 1; useModel}
valid nDMaterial FSAM 1 2.4 11 11 14 0.01 0.005 0.2 0.01
# A concrete that cannot give its parameters, and one whose peak strain is not compressive.
refused nDMaterial FSAM 1 2.4 11 11 16 0.01 0.005 0.2 0.01
refused nDMaterial FSAM 1 2.4 11 11 15 0.01 0.005 0.2 0.01
refused nDMaterial FSAM 1 2.4 11 11 14 0.01 0.005 0.2
