# denseFloors.tcl NUMMODES [HANDLER [SOLVER]]
# A space frame of 3 x 3 columns and 4 storeys, its beams 5 long, whose floors are rigid, each
# tied to a node of its own, 120 DOFs with nodal masses only: its lowest modes, the floors tied
# under HANDLER (Transformation), by SOLVER, eigen's option of a solver (-fullGenLapack, the dense
# solver), or {} for the default one.

source [file dirname [info script]]/../measure.tcl
lassign $argv numModes handler solver
if {[llength $argv] < 2} {
    set handler Transformation
}
if {[llength $argv] < 3} {
    set solver -fullGenLapack
}

model basic -ndm 3 -ndf 6
rigidFloors 4 2 5.0 {5 5} true

constraints {*}$handler
numberer RCM
system UmfPack
timed modes {set values [eigen {*}$solver $numModes]}
figure answer [lindex $values 0]
