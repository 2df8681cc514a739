package require badinput

setup {
    node 1 0
    node 2 1
    fix 1 1
    mass 2 1
    timeSeries Linear 4
}
afterwards {useMaterial -10}

valid uniaxialMaterial PySimple1 1 1 200 0.01 0.2 5
valid uniaxialMaterial PySimple2 1 2 200 0.01 0.2 5
valid uniaxialMaterial PyLiq1 1 1 200 0.01 0.2 5 20 -timeSeries 4
valid uniaxialMaterial TzSimple1 1 1 200 0.01 5
valid uniaxialMaterial TzSimple2 1 2 200 0.01 5
valid uniaxialMaterial TzLiq1 1 1 200 0.01 5 7 8
valid uniaxialMaterial QzSimple1 1 1 200 0.01 0.05 5
valid uniaxialMaterial QzSimple2 1 2 200 0.01 0.05 5
valid uniaxialMaterial pyZOTH 1 1 200 0.01 0.1

setup {
    writeFile footing "SoilProp 1 50 0 18 2e4 0.4 5 0.1\nFootProp 10 2 1 1 3e7 100 0\nMeshProp 2 0.2 0.1"
    writeFile lateral "py4 0 -9 8 8 1 10 10 0.01 0.01 0 0\nload 0 -9 1 1"
    writeFile axial "tz4 0 -9 8 8 1 10 10 0.01 0.01\nsp 0 -9 1 1"
    writeFile nodes "node 1 0 0\nnode 2 0 -1\nnode 3 0 0\nnode 4 0 -1"
    writeFile springs "element zeroLength 2 3 1 -mat 1 -dir 1\nelement zeroLength 3 4 2 -mat 2 -dir 1"
    writeFile pile "element elasticBeamColumn 1 1 2"
}

valid ShallowFoundationGen 1 1 footing 5
valid PySimple1Gen lateral nodes springs pile materials patterns
valid TzSimple1Gen axial nodes springs pile materials patterns
