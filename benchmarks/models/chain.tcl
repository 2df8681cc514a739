# chain.tcl BARS HANDLER
# A chain of bars, each with two nodes of its own. Every node is supported across the chain and
# tied along it to the end of the next bar.

source [file dirname [info script]]/../measure.tcl
lassign $argv numBars handler

proc buildChain {numBars} {
    for {set bar 1} {$bar <= $numBars} {incr bar} {
        set left [expr {2 * $bar - 1}]
        set right [expr {2 * $bar}]
        node $left [expr {$bar - 1}] 0
        node $right $bar 0
        fix $left [expr {$bar == 1}] 1
        fix $right 0 1
        element truss $bar $left $right 1.0 1
        if {$bar > 1} {
            equalDOF [expr {$left - 1}] $left 1
        }
    }
}

model basic -ndm 2 -ndf 2
uniaxialMaterial Elastic 1 1.0
buildChain $numBars
pattern Plain 1 Linear {
    load [expr {2 * $numBars}] 1 0
}

constraints {*}$handler
numberer RCM
system ProfileSPD
algorithm Linear
integrator LoadControl 1
analysis Static
advance 1
figure answer [nodeDisp [expr {2 * $numBars}] 1]
