# shellRoof.tcl ELEMENT DIVISIONS
# A cylindrical roof of DIVISIONS x DIVISIONS elastic shells of type ELEMENT under its own weight,
# resting on a wall at each end, in lb and ft: three steps of Newton iterations. The figure is the
# time of the elements' own work, per element and iteration.

source [file dirname [info script]]/../measure.tcl
lassign $argv type n

set length 50.0
set radius 25.0
set arc [expr {80 * acos(-1) / 180}]
set weight 90.0
set numSteps 3

model basic -ndm 3 -ndf 6
section ElasticMembranePlateSection 1 4.32e8 0.0 0.25

proc roofNode {i j} {
    expr {1 + $i + ($::n + 1) * $j}
}

foreach j [range 0 $n] {
    foreach i [range 0 $n] {
        set angle [expr {$arc * $i / $n - $arc / 2}]
        node [roofNode $i $j] [expr {$length * $j / $n}] [expr {$radius * sin($angle)}] \
            [expr {$radius * (cos($angle) - cos($arc / 2))}]
    }
}
fixX 0 0 1 1 0 0 0
fixX $length 0 1 1 0 0 0
set middle [expr {$n / 2}]
fix [roofNode $middle $middle] 1 0 0 0 0 0

pattern Plain 1 Linear {}
set quarter [expr {$weight * ($radius * $arc / $n) * ($length / $n) / 4}]
foreach j [range 0 [expr {$n - 1}]] {
    foreach i [range 0 [expr {$n - 1}]] {
        set corners [list [roofNode $i $j] [roofNode [expr {$i + 1}] $j] \
            [roofNode [expr {$i + 1}] [expr {$j + 1}]] [roofNode $i [expr {$j + 1}]]]
        element $type [incr numElements] {*}$corners 1
        foreach corner $corners {
            load $corner 0 0 -$quarter 0 0 0
        }
    }
}

constraints Plain
numberer RCM
system SparseSYM
test NormDispIncr 1e-6 30
algorithm Newton
integrator LoadControl [expr {1.0 / $numSteps}]
analysis Static
timed steps {
    set stacks [meter::sample {
        foreach step [range 1 $numSteps] {
            advance 1
            incr numIterations [testIter]
        }
    }]
}
# The elements' part: their state, stiffness and forces, not the assembly of the system.
set elementShare [share $stacks {FE_Element(10getTangent|11getResidual)|Domain6update}]
set elementSeconds [expr {[dict get $figures steps] * $elementShare}]
figure iterations $numIterations
figure elementMicroseconds [expr {1e6 * $elementSeconds / ($numElements * $numIterations)}]
figure answer [nodeDisp [roofNode 0 $middle] 3]
