# freeBeam.tcl NUMMODES
# A free beam of 400 elements whose every DOF has mass: its lowest modes, the first three of them
# its rigid-body motions.

source [file dirname [info script]]/../measure.tcl
lassign $argv numModes

model basic -ndm 2 -ndf 3
geomTransf Linear 1
foreach i [range 0 400] {
    node [expr {$i + 1}] [expr {0.25 * $i}] 0.0 -mass 1.0 1.0 0.01
}
foreach i [range 1 400] {
    element elasticBeamColumn $i $i [expr {$i + 1}] 0.01 2e11 1e-5 1
}
timed modes {set values [eigen $numModes]}
figure answer [lindex $values end]
