# tallFrame.tcl NUMMODES ?BAYS STOREYS ROTATIONALMASS?
# A plane frame of 6 bays and 200 storeys, 6 m by 3 m, whose rotations have a hundredth of the
# translations' mass: its lowest modes, the first some 1e-9 of ‖K‖ over its lightest mass. Of
# other bays and storeys, and another rotational mass: of 20 bays and 61 storeys, 3,843 equations.

source [file dirname [info script]]/../measure.tcl
lassign $argv numModes bays storeys rotationalMass
foreach {name default} {bays 6 storeys 200 rotationalMass 0.1} {
    if {[set $name] eq ""} {
        set $name $default
    }
}

model basic -ndm 2 -ndf 3
geomTransf Linear 1
set member 0
foreach storey [range 0 $storeys] {
    foreach i [range 0 $bays] {
        set joint [expr {1000 * $storey + $i + 1}]
        node $joint [expr {6.0 * $i}] [expr {3.0 * $storey}]
        if {$storey == 0} {
            fix $joint 1 1 1
            continue
        }
        mass $joint 10 10 $rotationalMass
        element elasticBeamColumn [incr member] [expr {$joint - 1000}] $joint 0.1 3e7 1e-3 1
        if {$i > 0} {
            element elasticBeamColumn [incr member] [expr {$joint - 1}] $joint 0.1 3e7 2e-3 1
        }
    }
}
numberer RCM
system ProfileSPD
timed modes {set values [eigen $numModes]}
figure answer [lindex $values 0]
