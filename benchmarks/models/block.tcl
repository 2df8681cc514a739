# block.tcl static|modes SYSTEM
# An elastic block of 16 x 18 x 28 bricks on a fixed base: one linear step, or ten modes.

source [file dirname [info script]]/../measure.tcl
lassign $argv job systemType

proc at {i j k} {
    expr {1 + $i + 17 * ($j + 19 * $k)}
}

# The block, in a procedure of its own, whose variables Tcl compiles, as a fast script would be
# written. Node (i, j, k) is `at` i j k; a brick is numbered after its top corner i, j, k.
proc buildBlock {} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 3e7 0.2 2.4
    for {set k 0} {$k <= 28} {incr k} {
        for {set j 0} {$j <= 18} {incr j} {
            for {set i 0} {$i <= 16} {incr i} {
                set top [expr {1 + $i + 17 * ($j + 19 * $k)}]
                node $top $i $j $k
                if {$k == 0} {
                    fix $top 1 1 1
                } elseif {$i > 0 && $j > 0} {
                    set base [expr {$top - 17 * 19}]
                    element stdBrick $top [expr {$base - 18}] [expr {$base - 17}] $base \
                        [expr {$base - 1}] [expr {$top - 18}] [expr {$top - 17}] $top \
                        [expr {$top - 1}] 1
                }
            }
        }
    }
    pattern Plain 1 Linear {
        load [at 16 18 28] 100 0 -100
    }
}

timed building buildBlock

constraints Plain
numberer RCM
system {*}$systemType
algorithm Linear
integrator LoadControl 1
analysis Static
if {$job eq "modes"} {
    figure answer [lindex [eigen 10] end]
} else {
    advance 1
    figure answer [nodeDisp [at 16 18 28] 1]
}
