package require check

scenario "plane transformations" {
    model basic -ndm 2 -ndf 3
    silent {geomTransf Linear 1}
    silent {geomTransf LinearWithPDelta 2 -jntOffset 0.1 0 0 -0.1}
    silent {geomTransf Corotational 3}
    fails {geomTransf PDelta 1} "could not add geometric transformation"
    fails {geomTransf Linear 4 -jntOffset 0.1 0 0} "invalid jntOffset value"
    fails {geomTransf Bent 4 -offset 1 2 3 4} "WARNING bad command*\ninvalid: -offset"
    fails {geomTransf Bent 4} "invalid Type\nBent"

    model basic -ndm 2 -ndf 3
    silent {geomTransf PDelta 1}
}

scenario "warping frames take the corotational transformation" {
    model basic -ndm 2 -ndf 4
    silent {geomTransf Corotational 1 -jntOffset 0 0 1.5 0}
    fails {geomTransf Corotational 1} "could not add geometric transformation"
}

scenario "transformations in space" {
    model basic -ndm 3 -ndf 6
    silent {geomTransf PDelta 1 0 0 1 -jntOffset 0 0 0.1 0 0 -0.1}
    prints {geomTransf Corotational 2 0 0 1 -jntOffset 0 0 0.1 0 0 0} "Using zero values"
    fails {geomTransf Linear 3 0 0} "insufficient arguments"
    fails {geomTransf Linear 3 0 y 1} "invalid vecxzPlaneY"
}

scenario "a model without frame nodes has none" {
    model basic -ndm 2 -ndf 2
    fails {geomTransf Linear 1} "NDM = 2 and NDF = 2is imcompatible"
}
