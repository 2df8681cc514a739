# building.tcl SYSTEM
# An elastic space frame of 6 x 6 bays and 20 storeys with rigid floors, in kN and m: twelve modes,
# then 20 linear steps of a ground motion.

source [file dirname [info script]]/../measure.tcl
lassign $argv systemType

proc member {from to transformation} {
    element elasticBeamColumn [incr ::numMembers] $from $to 0.3 3e7 1.2e7 0.01 0.008 0.008 \
        $transformation
}

model basic -ndm 3 -ndf 6
geomTransf Linear 1 1 0 0
geomTransf Linear 2 0 0 1
foreach storey [range 0 20] {
    set height [expr {3.2 * $storey}]
    set centre [expr {100 * $storey + 99}]
    if {$storey > 0} {
        node $centre 18 19 $height -mass 900 900 0 0 0 2e5
        fix $centre 0 0 1 1 1 0
    }
    storeyJoints $storey 100 6 6 $height {
        rigidDiaphragm 3 $centre $joint
        member [expr {$joint - 100}] $joint 1
        if {$i > 0} {member [expr {$joint - 1}] $joint 2}
        if {$j > 0} {member [expr {$joint - 10}] $joint 2}
    }
}
pattern UniformExcitation 1 1 -accel {Sine 0 100 1.5}
rayleigh 0.1 0 0.002 0

constraints Transformation
numberer RCM
system {*}$systemType
algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
timed modes {eigen 12}
timed steps {advance 20 0.02}
figure answer [nodeDisp $centre 1]
