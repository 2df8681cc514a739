package require badinput

setup {
    model basic -ndm 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1.0}
    system FullGeneral
}
afterwards {
    analysis Static
    analyze 1
}

foreach type {BandGeneral BandSPD Diagonal FullGeneral PFEM ProfileSPD SProfileSPD} {
    valid system $type
}
valid system CuSP -rTol 1e-8 -mInt 50 -pre ainv -solver gmres
valid system SparseGeneral -piv -np 2
valid system SparseSPD 2
valid system UmfPack -lValueFact 10
