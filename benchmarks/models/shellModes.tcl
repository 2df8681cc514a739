# shellModes.tcl DIVISIONS NUMMODES
# A square plate of elastic shells clamped along one edge, each node of the rest with translational
# masses alone: its rotations have none. Its lowest modes.

source [file dirname [info script]]/../measure.tcl
lassign $argv divisions numModes

model basic -ndm 3 -ndf 6
section ElasticMembranePlateSection 1 2e5 0.3 0.05
set row [expr {$divisions + 1}]
foreach j [range 0 $divisions] {
    foreach i [range 0 $divisions] {
        set tag [expr {1 + $i + $row * $j}]
        node $tag [expr {double($i) / $divisions}] [expr {double($j) / $divisions}] 0
        if {$j == 0} {
            fix $tag 1 1 1 1 1 1
            continue
        }
        mass $tag 1e-3 1e-3 1e-3 0 0 0
        if {$i > 0} {
            set below [expr {$tag - $row}]
            element ShellMITC4 $tag [expr {$below - 1}] $below $tag [expr {$tag - 1}] 1
        }
    }
}

constraints Plain
numberer RCM
system UmfPack
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
