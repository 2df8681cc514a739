# denseFloors.tcl NUMMODES
# A space frame of 3 x 3 columns and 4 storeys, its beams 5 long, whose floors are rigid, each
# tied to a node of its own, 120 DOFs with nodal masses only: its lowest modes by the dense solver.

source [file dirname [info script]]/../measure.tcl
lassign $argv numModes

model basic -ndm 3 -ndf 6
rigidFloors 4 2 5.0 {5 5} true

constraints Transformation
numberer RCM
system UmfPack
timed modes {set values [eigen -fullGenLapack $numModes]}
figure answer [lindex $values 0]
