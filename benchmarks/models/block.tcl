# block.tcl static|modes SYSTEM
# An elastic block of 16 x 18 x 28 bricks on a fixed base: one linear step, or ten modes.

source [file dirname [info script]]/../measure.tcl
lassign $argv job systemType

proc at {i j k} {
    expr {1 + $i + 17 * ($j + 19 * $k)}
}

proc square {i j k} {
    list [at [expr {$i - 1}] [expr {$j - 1}] $k] [at $i [expr {$j - 1}] $k] \
        [at $i $j $k] [at [expr {$i - 1}] $j $k]
}

timed building {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 3e7 0.2 2.4
    foreach k [range 0 28] {
        foreach j [range 0 18] {
            foreach i [range 0 16] {
                node [at $i $j $k] $i $j $k
                if {$k == 0} {
                    fix [at $i $j $k] 1 1 1
                } elseif {$i > 0 && $j > 0} {
                    element stdBrick [at $i $j $k] \
                        {*}[square $i $j [expr {$k - 1}]] {*}[square $i $j $k] 1
                }
            }
        }
    }
    pattern Plain 1 Linear {
        load [at 16 18 28] 100 0 -100
    }
}

constraints Plain
numberer RCM
system $systemType
algorithm Linear
integrator LoadControl 1
analysis Static
if {$job eq "modes"} {
    figure answer [lindex [eigen 10] end]
} else {
    advance 1
    figure answer [nodeDisp [at 16 18 28] 1]
}
