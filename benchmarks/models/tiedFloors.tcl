# tiedFloors.tcl HANDLER NUMMODES
# A space frame of 5 x 5 columns and 12 storeys whose floors are rigid, each tied to a node of its
# own a little off the centre: its first two modes are 0.13 % apart. Its lowest modes, the floors
# tied under HANDLER.

source [file dirname [info script]]/../measure.tcl
lassign $argv handler numModes

model basic -ndm 3 -ndf 6
rigidFloors 12 4 4.0 {8.5 8} false

constraints {*}$handler
numberer RCM
system UmfPack
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
