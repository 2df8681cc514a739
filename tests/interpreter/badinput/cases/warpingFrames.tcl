package require badinput

setup {
    model basic -ndm 2 -ndf 4
    node 1 0 0
    node 2 3 4
    geomTransf Corotational 1 -jntOffset 0.1 0 0 0.2
    section ElasticWarpingShear 1 200 3 5 80 0.5 7 0.25 2
}
afterwards {
    useModel
    print ele -flag 2
    eleResponse 1 localForce
    eleResponse 1 plasticDeformation
}

valid element forceBeamColumnWarping 1 1 2 3 1 1 -mass 2 -iter 20 1e-10
valid element elasticForceBeamColumnWarping 1 1 2 1 Lobatto 1 3 -mass 2
