package require badinput

setup {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 3 4 0
    geomTransf Linear 1 0 0 1
    section Elastic 1 100 2 0.5 0.4 40 0.6
}
afterwards {
    useModel
    print ele -flag 2
    eleResponse 1 localForce
}

valid element elasticBeamColumn 1 1 2 2 100 40 0.6 0.4 0.5 1 -mass 2 -cMass
valid element elasticBeamColumn 1 1 2 1 1
valid element ElasticTimoshenkoBeam 1 1 2 100 40 2 0.6 0.4 0.5 1.6 1.6 1 -mass 2 -cMass
valid element dispBeamColumn 1 1 2 2 1 1 -mass 2 -cMass
valid element dispBeamColumnWithSensitivity 1 1 2 2 1 1 -mass 2
valid element forceBeamColumn 1 1 2 3 1 1 -mass 2 -iter 5 1e-8
valid element elasticForceBeamColumn 1 1 2 3 1 1 -mass 2
valid element forceBeamColumnCBDI 1 1 2 3 1 1
valid element forceBeamColumnWarping 1 1 2 3 1 1
valid element dispBeamColumnThermal 1 1 2 3 1 1
valid element beamWithHinges 1 1 2 1 0.3 1 0.3 100 2 0.5 0.4 40 0.6 1 -shear 1.0
