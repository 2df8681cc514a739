# The sectioned beams on a cantilever of length 2 whose section is five Steel01 fibres, past yield.
package require check

# A fixed end at the origin and the tip at node 2 along x, the section's law changed by `values`.
proc fibreCantilever {words values} {
    set values [dict merge {fy 400.0 E 2e5 b 0.02} $values]
    wipeReliability
    reliability
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 {*}[dict values $values]
    section Fiber 1 {
        foreach y {0 0.125 -0.125 0.25 -0.25} {
            fiber $y 0 0.02 1
        }
    }
    geomTransf Linear 1
    element {*}[lindex $words 0] 1 1 2 {*}[lrange $words 1 end]
}

# The tip's displacements along and across the member after each step of a tip load that yields
# the section, reverses it past yield, and unloads and reloads it elastically, under a held axial
# load; with `gradients`, those by fy and by b after them.
proc reversedTip {words values gradients} {
    fibreCantilever $words $values
    timeSeries Constant 1
    pattern Plain 1 1 {load 2 -10 0 0}
    timeSeries Path 2 -dt 1 -values {0 1.2 -1.2 0 -0.6}
    pattern Plain 2 2 {load 2 0 2.5 0}
    parameter 1 element 1 fy
    parameter 2 element 1 b
    system FullGeneral
    test NormDispIncr 1e-15 1000
    algorithm ModifiedNewton -initial
    integrator LoadControl 1.0
    if {$gradients} {
        sensitivityAlgorithm -computeAtEachStep
    }
    analysis Static
    set steps {}
    for {set step 1} {$step <= 4} {incr step} {
        equal [analyze 1] 0
        set values [nodeDisp 2 1]
        lappend values [nodeDisp 2 2]
        if {$gradients} {
            foreach parameter {1 2} {
                lappend values [sensNodeDisp 2 1 $parameter] [sensNodeDisp 2 2 $parameter]
            }
        }
        lappend steps $values
    }
    return $steps
}

foreach words {"forceBeamColumn 4 1 1" "dispBeamColumn 4 1 1"} {
    scenario "gradients through a reversed yield match differences of reruns: [lindex $words 0]" {
        set steps [reversedTip $words {} 1]
        foreach {name value} {fy 400.0 b 0.02} at {2 4} {
            set h [expr {1e-4 * $value}]
            set up [reversedTip $words [list $name [expr {$value + $h}]] 0]
            set down [reversedTip $words [list $name [expr {$value - $h}]] 0]
            foreach step $steps above $up below $down {
                set differences [lmap a $above b $below {expr {($a - $b) / (2 * $h)}}]
                near [lrange $step $at [expr {$at + 1}]] $differences 1e-5
            }
        }
        # Unloading and reloading are elastic: the gradient along the member cannot change.
        set along [lmap step $steps {lindex $step 2}]
        near [lrange $along 2 3] [lrange $along 1 2] 1e-9
    }
}
