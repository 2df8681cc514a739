package require badinput

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    node 3 3 0
    node 4 0 4
    uniaxialMaterial Elastic 1 100
    section Elastic 1 100 0.5 0.1
}
afterwards {
    useModel
    eleResponse 1 forces
}

valid element truss 1 1 2 0.5 1 -rho 2.0 -cMass 1 -doRayleigh 1
valid element corotTruss 1 1 2 0.5 1 -rho 2.0 -cMass 1 -doRayleigh 1
valid element trussSection 1 1 2 1 -rho 2.0 -cMass 1 -doRayleigh 1
valid element corotTrussSection 1 1 2 1 -rho 2.0 -cMass 1 -doRayleigh 1
valid element Truss2 1 1 2 3 4 0.5 1 -rho 2.0 -doRayleigh 1
valid element N4BiaxialTruss 1 1 2 3 4 0.5 1 -rho 2.0 -doRayleigh 1
valid element CorotTruss2 1 1 2 3 4 0.5 1 -rho 2.0

setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 3 4
    node 3 3 4
}
afterwards useModel

valid element fTruss 1 1 2 0.001 200e6
