# slenderTruss.tcl NUMMODES
# A Warren truss of 200 panels, 400 long and 2 deep, on two supports, whose every DOF has mass:
# its lowest modes, which a solution some ε·‖K‖ off may move in the digits given.

source [file dirname [info script]]/../measure.tcl
lassign $argv numModes

model basic -ndm 2 -ndf 2
uniaxialMaterial Elastic 1 2e8
foreach i [range 0 200] {
    node [expr {$i + 1}] [expr {2.0 * $i}] 0.0 -mass 1.0 1.0
    node [expr {$i + 1001}] [expr {2.0 * $i}] 2.0 -mass 1.0 1.0
}
fix 1 1 1
fix 201 0 1
set bar 0
foreach i [range 0 200] {
    element truss [incr bar] [expr {$i + 1}] [expr {$i + 1001}] 0.01 1
    if {$i > 0} {
        element truss [incr bar] $i [expr {$i + 1}] 0.01 1
        element truss [incr bar] [expr {$i + 1000}] [expr {$i + 1001}] 0.01 1
        element truss [incr bar] $i [expr {$i + 1001}] 0.01 1
    }
}
system ProfileSPD
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
