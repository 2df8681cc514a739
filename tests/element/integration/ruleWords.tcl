# What a beam-column command says of a rule that is miscounted or cannot serve.
package require check

scenario "the first wrong word of a rule is reported, and nothing is added" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 10 0
    geomTransf Linear 1
    section Elastic 1 1 1 1
    foreach {rule message} {
        {Lobatto 1 1} "LobattoBeamIntegration -- max # integration points is 10\n"
        {DistHinge Legendre 11 1 1 1 1 1} "LegendreBeamIntegration -- max # integration points is 10"
        {UserDefined 3 1 1 0.1 0.9 0.5 0.5 -mass 2 -cMass} "invalid wt\n"
        {LowOrder 3 1 1 1 0 0.5 0.5 0.1} "the points must be distinct"
        {UserHinge 1 2 1 0 0.1 1 1 1 0.1 1 1 1} "invalid npR\n"
        {UserHinge 1 1 7 0 0.1 1 1 x 0.1} "invalid pt\n"
        {UserHinge 9 1 1 0 0.1 1 8 1 0.1} "Section: 8\n"
        {UserHinge 1 1 1 0 0.1} "Want: element forceBeamColumn*UserHinge secTagE? npL?"
    } {
        fails {element forceBeamColumn 1 1 2 1 {*}$rule} $message
    }
    equal [getEleTags] ""
}
