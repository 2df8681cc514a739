# recoveringColumn.tcl large|small
# A reinforced-concrete column 3,000 mm high, in N and mm, of two force beams of four Legendre
# points over a fibre section of cover, core and bars, under a load of 800 kN, pushed 120 mm across
# at its top by DisplacementControl under NewtonLineSearch: in two steps of 60 mm, each taken again
# in ten when it fails (`large`: the first fails, its beams failing their state determination and
# dividing their intervals on the way), or in twenty steps of 6 mm (`small`). The column is made
# and pushed 50 times, so that the processor clock resolves the time.

source [file dirname [info script]]/../measure.tcl
lassign $argv steps

proc column {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 1500
    node 3 0 3000
    fix 1 1 1 1
    uniaxialMaterial Concrete01 1 -40 -0.002 -8 -0.006
    uniaxialMaterial Concrete01 2 -30 -0.002 -6 -0.005
    uniaxialMaterial Steel01 3 420 200000 0.01
    section Fiber 1 {
        patch rect 1 10 1 -160 -160 160 160
        patch rect 2 2 1 -200 160 200 200
        patch rect 2 2 1 -200 -200 200 -160
        patch rect 2 1 1 -200 -160 -160 160
        patch rect 2 1 1 160 -160 200 160
        layer straight 3 4 500 -160 160 -160 -160
        layer straight 3 4 500 160 160 160 -160
    }
    geomTransf PDelta 1
    element forceBeamColumn 1 1 2 4 1 1 -integration Legendre
    element forceBeamColumn 2 2 3 4 1 1 -integration Legendre
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 0 -800000 0}
    system BandGeneral
    numberer RCM
    constraints Plain
    test NormDispIncr 1e-6 50
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    advance 10
    loadConst -time 0
    pattern Plain 2 1 {load 3 1 0 0}
    algorithm NewtonLineSearch
}

# The push: steps of `size` mm, each that fails taken again in ten.
proc push {size count} {
    integrator DisplacementControl 3 1 $size
    for {set step 0} {$step < $count} {incr step} {
        if {[analyze 1] != 0} {
            integrator DisplacementControl 3 1 [expr {$size / 10.0}]
            advance 10
            integrator DisplacementControl 3 1 $size
        }
    }
}

timed push {
    for {set run 0} {$run < 50} {incr run} {
        wipe
        column
        if {$steps eq "large"} {
            push 60.0 2
        } else {
            push 6.0 20
        }
    }
}
figure shear [expr {[getLoadFactor 2] / 1000}]
