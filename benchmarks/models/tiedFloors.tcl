# tiedFloors.tcl HANDLER NUMMODES
# A space frame of 5 x 5 columns and 12 storeys whose floors are rigid, each tied to a node of its
# own a little off the centre: its first two modes are 0.13 % apart. Its lowest modes, the floors
# tied under HANDLER.

source [file dirname [info script]]/../measure.tcl
lassign $argv handler numModes

model basic -ndm 3 -ndf 6
geomTransf Linear 1 1 0 0
foreach storey [range 0 12] {
    set height [expr {3.0 * $storey}]
    set floor {}
    storeyJoints $storey 1000 4 4.0 $height {
        mass $joint 2 2 2 0 0 0
        lappend floor $joint
        element elasticBeamColumn $joint [expr {$joint - 1000}] $joint 0.04 3e7 1.2e7 2e-4 \
            1e-3 1e-3 1
    }
    if {$storey > 0} {
        set centre [expr {1000 * $storey + 999}]
        node $centre 8.5 8 $height -mass 50 50 0 0 0 2133.3
        fix $centre 0 0 1 1 1 0
        rigidDiaphragm 3 $centre {*}$floor
    }
}

constraints {*}$handler
numberer RCM
system UmfPack
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
