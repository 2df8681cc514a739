# tiedFloors.tcl HANDLER NUMMODES [BEAMS]
# A space frame of 5 x 5 columns and 12 storeys whose floors are rigid, each tied to a node of its
# own a little off the centre: its first two modes are 0.13 % apart. Its lowest modes, the floors
# tied under HANDLER; with BEAMS 1, beams of the columns' section join the columns' heads.

source [file dirname [info script]]/../measure.tcl
lassign $argv handler numModes beams

model basic -ndm 3 -ndf 6
rigidFloors 12 4 4.0 {8.5 8} [expr {$beams eq 1}]

constraints {*}$handler
numberer RCM
system UmfPack
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
