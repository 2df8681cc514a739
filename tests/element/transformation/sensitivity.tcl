# Gradients through the P-Delta transformation: a leaning column under a heavy axial load and a
# lateral one, against central differences of whole analyses. In space only the
# displacement-based beam has gradients.
package require check

set beams {plane forceBeamColumn space dispBeamColumn}

# The quantities that `leaningColumn` takes, for sections of `kind`.
proc columnValues {kind} {
    dict create E 2e5 fy 300.0 H [expr {$kind eq "fiber" ? 0.02 : 0.005}] P 0.3 x 0.1 \
        transformation PDelta system FullGeneral
}

# Builds the column in `space` ("plane" or "space") with sections of `kind` ("elastic" or
# "fiber"), pushes it in ten steps, and gives the top's displacements. `values` changes the
# named quantities: E, fy, H (lateral load), P (axial load), x (the top's abscissa), the
# transformation and the system.
proc leaningColumn {space kind {values {}}} {
    set values [dict merge [columnValues $kind] $values]
    dict with values {}
    wipeReliability
    reliability
    wipe
    if {$space eq "plane"} {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 $x 3
        fix 1 1 1 1
        geomTransf $transformation 1
        set load [list $H -$P 0]
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 $x 0.2 3
        fix 1 1 1 1 1 1 1
        geomTransf $transformation 1 1 0 0
        set load [list $H [expr {$kind eq "fiber" ? 0.01 : 0.002}] -$P 0 0 0]
    }
    if {$kind eq "elastic"} {
        if {$space eq "plane"} {
            section Elastic 1 $E 0.01 1e-5
        } else {
            section Elastic 1 $E 0.01 1e-5 2e-5 8e4 3e-5
        }
    } else {
        uniaxialMaterial Steel01 1 $fy $E 0.02
        section Fiber 1 {patch rect 1 8 4 -0.05 -0.1 0.05 0.1}
    }
    element [dict get $::beams $space] 1 1 2 5 1 1
    if {$kind eq "elastic"} {
        parameter 1 element 1 E
    } else {
        parameter 1 element 1 material 1 E
        parameter 2 element 1 material 1 fy
    }
    pattern Plain 1 Linear [list load 2 {*}$load]
    parameter 3 loadPattern 1 loadAtNode 2 1
    parameter 4 loadPattern 1 loadAtNode 2 [expr {$space eq "plane" ? 2 : 3}]
    if {$space eq "plane"} {
        parameter 5 node 2 coord 1
    }
    system $system
    test NormDispIncr 1e-13 20
    algorithm Newton
    integrator LoadControl 0.1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    equal [analyze 10] 0
    return [lrange [nodeDisp 2] 0 1]
}

foreach space {plane space} {
    foreach kind {elastic fiber} {
        scenario "a leaning P-Delta column of $kind sections in $space: gradients as differences" {
            set names [dict create E 1 H 3 P 4]
            if {$kind eq "fiber"} {
                dict set names fy 2
            }
            if {$space eq "plane"} {
                dict set names x 5
            }
            dict for {name parameter} $names {
                leaningColumn $space $kind
                # The load parameters are those of its sign, the axial load pushing down.
                set sign [expr {$name eq "P" ? -1 : 1}]
                set gradient [lmap dof {1 2} {
                    expr {$sign * [sensNodeDisp 2 $dof $parameter]}
                }]
                set value [dict get [columnValues $kind] $name]
                set h [expr {1e-6 * $value}]
                set up [leaningColumn $space $kind [dict create $name [expr {$value + $h}]]]
                set down [leaningColumn $space $kind [dict create $name [expr {$value - $h}]]]
                set difference [lmap a $up b $down {expr {($a - $b) / (2 * $h)}}]
                near $gradient $difference 1e-5
                dict set gradients $name $gradient
            }
            # The fibers yield: the drift depends on their strength.
            if {$kind eq "fiber"} {
                holds {abs([lindex [dict get $gradients fy] 0]) > 1e-5}
            }
            # The P-Delta shears matter here: they add more than a tenth to the drift.
            set lateral [lindex [leaningColumn $space $kind] 0]
            set linear [lindex [leaningColumn $space $kind {transformation Linear}] 0]
            holds {abs($lateral) > 1.1 * abs($linear)}
        }
    }
}

# A symmetric system cannot hold the whole tangent, and solves the gradients without the change of
# the shears with the axial force: near the differences, not at them, and it says so.
scenario "a leaning P-Delta column under a symmetric system still has gradients" {
    foreach system {BandSPD ProfileSPD} {
        prints {leaningColumn plane elastic [dict create system $system]} \
            "the symmetric system leaves out the unsymmetric part of the tangent of 1 element(s)"
        set gradient [lmap dof {1 2} {sensNodeDisp 2 $dof 3}]
        leaningColumn plane elastic
        near $gradient [lmap dof {1 2} {sensNodeDisp 2 $dof 3}] 0.05
    }
}

scenario "a column with an offset and a random coordinate says once in an analysis that it ignores the offset" {
    wipeReliability
    reliability
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0.1 3
    fix 1 1 1 1
    geomTransf PDelta 1 -jntOffset 0 0.1 0 0
    section Elastic 1 2e5 0.01 1e-5
    element forceBeamColumn 1 1 2 5 1 1
    pattern Plain 1 Linear {load 2 0.005 -0.3 0}
    parameter 5 node 2 coord 1
    system FullGeneral
    test NormDispIncr 1e-13 20
    algorithm Newton
    integrator LoadControl 0.1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    set messages [captureMessages {equal [analyze 10] 0}]
    equal [regexp -all {node offset cannot be used in \n conjunction with random} $messages] 1
}
