# A cylindrical roof under its own weight: the test of Scordelis and Lo for shell elements. It rests
# on a wall at each end, and its long edges are free. Units: lb and ft.

wipe
model basic -ndm 3 -ndf 6

set length 50.0                        ;# along x
set radius 25.0
set arc [expr {80 * acos(-1) / 180}]
set weight 90.0                        ;# on a unit of area; z points upwards
set n 32                               ;# elements each way, an even number

# Young's modulus, Poisson's ratio and the thickness.
section ElasticMembranePlateSection 1 4.32e8 0.0 0.25

# The tag of the node at place i round the arc and j along the roof, both from 0 to n.
proc roofNode {i j} {
    expr {1 + $i + ($::n + 1) * $j}
}

for {set j 0} {$j <= $n} {incr j} {
    for {set i 0} {$i <= $n} {incr i} {
        set angle [expr {$arc * $i / $n - $arc / 2}]
        set y [expr {$radius * sin($angle)}]
        set z [expr {$radius * (cos($angle) - cos($arc / 2))}]
        node [roofNode $i $j] [expr {$length * $j / $n}] $y $z
    }
}

# The walls hold the ends in their own plane. One node keeps the roof from sliding along its axis.
set middle [expr {$n / 2}]
fixX 0        0 1 1 0 0 0
fixX $length  0 1 1 0 0 0
fix [roofNode $middle $middle]  1 0 0 0 0 0

# Each element hands a quarter of its weight to each of its corners. A load goes to the pattern
# that was made last.
pattern Plain 1 Linear {}
set quarter [expr {$weight * ($radius * $arc / $n) * ($length / $n) / 4}]
set tag 0
for {set j 0} {$j < $n} {incr j} {
    for {set i 0} {$i < $n} {incr i} {
        set corners [list [roofNode $i $j] [roofNode [expr {$i + 1}] $j] \
            [roofNode [expr {$i + 1}] [expr {$j + 1}]] [roofNode $i [expr {$j + 1}]]]
        element ShellMITC4 [incr tag] {*}$corners 1
        foreach corner $corners {
            load $corner 0 0 -$quarter 0 0 0
        }
    }
}

# The published answer is that of linear theory, hence one linear step.
constraints Plain
numberer RCM
system UmfPack
algorithm Linear
integrator LoadControl 1.0
analysis Static
if {[analyze 1] != 0} {
    error "The analysis failed"
}

# A finer mesh comes closer.
puts [format "Deflection at the middle of a free edge: %.4f ft (known: -0.3024)" \
    [nodeDisp [roofNode 0 $middle] 3]]

# View > Renderer shows the roof, with its displacements enlarged 10 times and coloured by the
# membrane force along its length. Drag with the left button to turn it.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 10 -hideNode -hideNodeTag -hideEleTag
    resetDraw
}
