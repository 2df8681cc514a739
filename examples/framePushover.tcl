# A steel portal frame is loaded by gravity, and then pushed sideways until four plastic hinges
# have made it a mechanism. Units: kN and m.
#
#           | W         | W
#     H --> 3-----------4
#           |           |
#           1           2

wipe
model basic -ndm 2 -ndf 3

set height 4.0
set span 6.0
set EI 30e3       ;# of the columns and of the beam
set Mp 250.0      ;# their plastic moment
set W 300.0       ;# the weight on each column

node 1 0 0
node 2 $span 0
node 3 0 $height
node 4 $span $height
fix 1 1 1 1
fix 2 1 1 1

# The section yields in bending, with next to no hardening, and is nearly rigid along its axis.
uniaxialMaterial Steel01 1 $Mp $EI 1e-4
uniaxialMaterial Elastic 2 1e8
section Aggregator 1  1 Mz  2 P

# One force-based element, with five sections along it, is enough for a member. The columns feel
# the P-Delta effect: the weight overturns the frame as it leans.
geomTransf PDelta 1
geomTransf Linear 2
element forceBeamColumn 1 1 3 5 1 1
element forceBeamColumn 2 2 4 5 1 1
element forceBeamColumn 3 3 4 5 1 2

# First the weight, which loadConst then holds.
pattern Plain 1 Linear {
    load 3 0 -$W 0
    load 4 0 -$W 0
}
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-10 30
algorithm Newton
integrator LoadControl 1.0
analysis Static
if {[analyze 1] != 0} {
    error "The gravity analysis failed"
}
loadConst -time 0

# Then the push. The roof moves by 2 mm a step, and the analysis finds the load H that this takes,
# also where H falls.
pattern Plain 2 Linear {
    load 3 1 0 0
}
integrator DisplacementControl 3 1 0.002

puts "drift (m)    H (kN)"
for {set step 1} {$step <= 100} {incr step} {
    if {[analyze 1] != 0} {
        error "Step $step failed"
    }
    set drift [nodeDisp 3 1]
    set H [getLoadFactor 2]
    if {$step == 1} {
        set stiffness [expr {$H / $drift}]
    }
    if {$step % 10 == 0} {
        puts [format "%9.3f %9.1f" $drift $H]
    }
}

# The known answers are those of slope deflection and of the sway mechanism, each less P-Delta.
set ratio [expr {$height / $span}]
set swayStiffness [expr {24 * $EI / $height ** 3 * (6 * $ratio + 1) / (6 * $ratio + 4)}]
puts [format "Elastic stiffness: %.0f kN/m (known: %.0f)" \
    $stiffness [expr {$swayStiffness - 2 * $W / $height}]]
puts [format "Load on the mechanism: %.1f kN (known: %.1f)" \
    $H [expr {(4 * $Mp - 2 * $W * $drift) / $height}]]

# View > Renderer shows the mechanism, with its displacements enlarged 3 times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 3 -showNode -showNodeTag -showEleTag
    resetDraw
}
