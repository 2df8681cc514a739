package require check

# Fibre beams of both formulations, shaken along x well past yield: in the plane, or in space.
proc beams {ndm} {
    set ndf [expr {$ndm == 2 ? 3 : 6}]
    model basic -ndm $ndm -ndf $ndf
    uniaxialMaterial Steel01 1 40 20000 0.05
    if {$ndm == 2} {
        section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
        geomTransf Linear 1
        geomTransf PDelta 2
        set top {0.2 2}
    } else {
        section Fiber 1 {patch rect 1 3 3 -0.2 -0.2 0.2 0.2}
        geomTransf Linear 1 1 1 0
        geomTransf PDelta 2 1 1 0
        set top {0.2 0.1 2}
    }
    foreach {tag words} {
        1 {forceBeamColumn 4 1 1}
        11 {dispBeamColumn 3 1 2}
        21 {dispBeamColumn 3 1 1}
    } {
        node $tag {*}[lrepeat $ndm 0]
        node [expr {$tag + 1}] {*}$top -mass {*}[lrepeat $ndm 0.15] {*}[lrepeat [expr {$ndf - $ndm}] 0.01]
        fix $tag {*}[lrepeat $ndf 1]
        element [lindex $words 0] $tag $tag [expr {$tag + 1}] {*}[lrange $words 1 end]
    }
    set record {}
    for {set i 0} {$i <= 150} {incr i} {
        lappend record [expr {3 * sin(0.21 * $i) * cos(0.05 * $i)}]
    }
    timeSeries Path 1 -dt 0.02 -values $record
    pattern UniformExcitation 1 1 -accel 1
    rayleigh 0.2 0.001 0 0.002
}

proc shakeBeams {} {
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze 50 0.01] 0
    lmap tag [getEleTags] {eleForce $tag}
}

foreach ndm {2 3} {
    scenario "beams restored in mid-history go on bit for bit, in $ndm dimensions" {
        beams $ndm
        shakeBeams
        database File store
        silent {save 1}
        set expected [shakeBeams]
        silent {restore 1}
        equal [shakeBeams] $expected

        wipe
        beams $ndm
        database File store
        silent {restore 1}
        equal [shakeBeams] $expected
    }
}
