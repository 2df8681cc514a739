package require check
package require statics

# A fixed node 1 at the origin, a free node 2, and elastic materials 1 to 6 of 100 to 600.
proc ends {ndf args} {
    model basic -ndm [llength $args] -ndf $ndf
    node 1 {*}[lrepeat [llength $args] 0.0]
    node 2 {*}$args
    fix 1 {*}[lrepeat $ndf 1]
    foreach tag {1 2 3 4 5 6} {uniaxialMaterial Elastic $tag [expr {100 * $tag}]}
}

scenario "the shear spring sits where it is told to" {
    ends 3 0 2
    silent {element twoNodeLink 1 1 2 -mat 1 2 4 -dir 1 2 3 -shearDist 0.25}
    applyLoads {load 2 10 5 0} Linear
    # Local y is -X, and the load has an arm of 1.5 about the springs.
    near [eleResponse 1 basicForce] {5 -10 -15}
    near [nodeDisp 2] [list [expr {10 / 200. + 1.5 * 15 / 400}] 0.05 -0.0375]
    near [eleResponse 1 localForce] {-5 10 20 5 -10 0}
    near [eleResponse 1 localDisplacement] {0 0 0 0.05 -0.10625 -0.0375}
    near [eleResponse 1 defoANDforce] {0.05 -0.05 -0.0375 5 -10 -15}
    near [eleResponse 1 material 3 stress] -15
    prints {print ele 1} "iNode: 1, jNode: 2*Material dir2: 4*addRayleigh: 0  mass: 0"
}

foreach {springs axial} {{1 2 -dir 1 2} 100 {1 3 2 -dir 1 1 2} 400 {1 1 1 -dir 1 2 2} 100} {
    scenario "compression softens a link by P over L, with -mat $springs" {
        ends 2 0 2
        element twoNodeLink 1 1 2 -mat {*}$springs -pDelta 0 0
        applyLoads {load 2 3 -100}
        near [nodeDisp 2] [list [expr {3 / (200 - 100 / 2.)}] [expr {-100. / $axial}]]
    }
}

scenario "the P-Delta moment is shared as told, and balances the displaced link" {
    ends 6 2 0 0
    fix 2 0 0 0 1 1 1
    prints {
        element twoNodeLink 1 1 2 -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6 -pDelta 0.1 0.2 0.4 0.1
    } "no local y vector specified"
    applyLoads {load 2 -100 7 5.3 0 0 0}
    set uy [expr {7 / (200 - 0.5 * 100 / 2)}]
    set uz [expr {5.3 / (300 - 0.7 * 100 / 2)}]
    near [lrange [nodeDisp 2] 1 2] [list $uy $uz]
    lassign [eleResponse 1 force] - - - - MyI MzI - - - - MyJ MzJ
    near [list $MzI $MyI] [list [expr {-(200 + 40) * $uy}] [expr {(300 + 10) * $uz}]]
    near [expr {$MzI + $MzJ}] [expr {-(7 * 2 + 100 * $uy)}]
    near [expr {$MyI + $MyJ}] [expr {5.3 * 2 + 100 * $uz}]
}

scenario "coincident nodes have global axes and no shear couple" {
    ends 3 0 0
    silent {element twoNodeLink 1 1 2 -mat 1 2 4 -dir 1 2 3 -pDelta 0.5 0.25}
    applyLoads {load 2 -10 4 0}
    near [nodeDisp 2] [list -0.1 0.02 [expr {0.25 * 10 * 0.02 / 400}]]
}

scenario "a link on a line stretches whichever way it runs, and the last mass holds" {
    ends 1 -2
    element twoNodeLink 1 1 2 -mat 1 -dir 1 -mass 2.5 -mass 8
    applyLoads {load 2 -5}
    near [eleResponse 1 basicForce] 5
    near [eigen -fullGenLapack 1] 25
}

scenario "unfit links are refused" {
    ends 3 0 2
    node 3 1 1 -ndf 2
    node 4 1 2 -ndf 2
    foreach {words message} {
        {1 3 -mat 1 -dir 1} "have differing dof"
        {3 4 -mat 1 -dir 3} "incorrect direction 2"
        {1 2 -mat 1 -dir 4} "dir = 4 > ndf = 3\ntwoNodeLink element: 1"
        {1 2 -mat 1 2 -dir 1} "wrong number of directions specified"
        {1 2 -mat -dir 1 2} "no directions specified"
        {1 2 -mat 1 2 3} "expecting -dir flag"
        {1 2 -mat 1 1 1 1 1 1 1 -dir 1 1 1 1 1 1 1} "element: 1 wrong number of directions"
        {1 2 -mat 1 -dir 1 -orient 0 1 0} "invalid orientation vectors"
        {1 2 -mat 1 -dir 1 -orient 1 0 0 0} "insufficient arguments after -orient"
        {1 2 -mat 1 -dir 1 -pDelta 0.6 0.6} "rMz1 + rMz2 = 1.2 > 1.0"
        {1 2 -mat 1 -dir 1 -pDelta 0.6} "invalid -pDelta value"
        {1 2 -mat 1 -dir 1 -shearDist 1.5} "shearDistIy = 1.5 < 0.0 or > 1.0"
    } {
        fails {element twoNodeLink 1 {*}$words} $message
    }
    equal [getEleTags] ""
}
