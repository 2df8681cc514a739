package require check

scenario "the builder gives nodes their dimension and degrees of freedom" {
    foreach {options coordinates ndf} {
        {-ndm 1} {1} 1
        {-ndm 2} {1 2} 3
        {-NDM 3} {1 2 3} 6
        {-ndf 2 stray -ndm 2} {1 2} 2
        {-ndm 2 -ndf} {1 2} 3
    } {
        wipe
        model BasicBuilder {*}$options
        node 1 {*}$coordinates
        near [nodeCoord 1] $coordinates
        equal [llength [nodeDisp 1]] $ndf
    }
}
