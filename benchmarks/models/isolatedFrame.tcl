# isolatedFrame.tcl NUMSTEPS
# A space frame of 3 x 1 bays and four storeys on eight lead-rubber bearings, in N, kg, m and s,
# whose cores heat as they yield: its weight, and then NUMSTEPS steps of 0.01 s of a ground motion
# along both axes.

source [file dirname [info script]]/../measure.tcl
lassign $argv numSteps

set g 9.81
set floorMass 1.1e5
set storeyHeight 3.5

model basic -ndm 3 -ndf 6
geomTransf Linear 1 1 0 0
geomTransf Linear 2 0 0 1

# Node i, j of level k, the ground being level 0 and the isolated base level 1.
proc joint {i j k} {
    expr {100 * $k + 10 * $j + $i}
}

proc member {from to transformation properties} {
    lassign $properties A E J Iy Iz
    element elasticBeamColumn [incr ::numMembers] $from $to $A $E 1.25e10 $J $Iy $Iz $transformation
}
set column {0.25 3e10 8.8e-3 5.2e-3 5.2e-3}
set beam {0.3 3e10 1.2e-2 2.5e-2 4e-3}

foreach k [range 0 5] {
    set z [expr {$k == 0 ? -0.272 : $storeyHeight * ($k - 1)}]
    foreach j [range 0 1] {
        foreach i [range 0 3] {
            set tag [joint $i $j $k]
            node $tag [expr {6.0 * $i}] [expr {6.0 * $j}] $z
            if {$k == 0} {
                fix $tag 1 1 1 1 1 1
                continue
            }
            set nodeMass [expr {$floorMass / 8}]
            mass $tag $nodeMass $nodeMass $nodeMass 0 0 0
            lappend floorNodes $tag
            set below [joint $i $j [expr {$k - 1}]]
            if {$k == 1} {
                # Fy alpha G K D1 D2 ts tr n, the axes, kc PhiM ac sDratio m cd tc, the heat of
                # lead and steel, and every variation on.
                element LeadRubberX [incr numMembers] $below $tag 6e4 0.1 0.8e6 2e9 0.15 0.8 \
                    0.003 0.008 25 0 0 1 1 0 0 10 0.75 1 0.5 0 0 0.01 11200 130 50 1.41e-5 \
                    1 1 1 1 1
                lappend bearings $numMembers
            } else {
                member $below $tag 1 $column
            }
            if {$i > 0} {member [joint [expr {$i - 1}] $j $k] $tag 2 $beam}
            if {$j > 0} {member [joint $i [expr {$j - 1}] $k] $tag 2 $beam}
        }
    }
}

pattern Plain 1 Linear {
    foreach tag $floorNodes {
        load $tag 0 0 [expr {-$floorMass / 8 * $g}] 0 0 0
    }
}
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-8 30
algorithm Newton
integrator LoadControl 0.1
analysis Static
advance 10
loadConst -time 0
wipeAnalysis

set dt 0.01
set motion [shake $dt $numSteps [expr {0.4 * $g}]]
pattern UniformExcitation 2 1 -accel [list Path -dt $dt -values $motion]
pattern UniformExcitation 3 2 -accel \
    [list Path -dt $dt -values [shake $dt $numSteps [expr {0.25 * $g}]] -factor -1]
rayleigh 0 0 0.004 0

constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-8 30
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient

# The first step sizes the analysis, so a meter that counts must see it allocate.
figure firstStepAllocations [allocationsOf 1 $dt]
# The command itself makes a list of its words, however many steps it takes.
timed steps {
    set later [allocationsOf [expr {$numSteps - 1}] $dt]
    figure allocations [expr {$later - [allocationsOf 0 $dt]}]
}
set bearing [lindex $bearings 0]
figure bearingDrift [lindex [eleResponse $bearing basicDisplacement] 1]
figure coreHeating [lindex [eleResponse $bearing param] 4]
figure answer [nodeDisp [joint 0 0 5] 1]
