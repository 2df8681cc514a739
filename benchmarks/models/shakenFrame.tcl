# shakenFrame.tcl STOREYS BEAM RECORDERS [STEPS]
# A plane reinforced-concrete frame of 3 bays and STOREYS storeys, in kN and m, of BEAM
# (`forceBeamColumn` or `dispBeamColumn`) with Concrete01 and Steel01 fibers, under gravity and
# then STEPS (1,000) steps of a ground motion, damped by its mass and its initial stiffness.
# RECORDERS `all` records the displacements of every node and the forces of every element in text
# files, `none` records nothing. Besides the processor time it gives the wall time of the run.

set wallStart [clock microseconds]
source [file dirname [info script]]/../measure.tcl
source [file dirname [info script]]/../concreteFrame.tcl
lassign $argv storeys beamType recorders numSteps
if {$numSteps eq ""} {
    set numSteps 1000
}

frameParts {Concrete01 -30e3 -0.002 -25e3 -0.008} {Steel01 420e3 2e8 0.01} {0.6 0.6 4 8e-4} \
    {0.5 0.35 3 5e-4} PDelta
gravity [planeFrame $storeys 3 3.2 12 $beamType] ProfileSPD

timeSeries Path 2 -dt 0.01 -values [shake 0.01 1000 4.0]
pattern UniformExcitation 2 1 -accel 2
rayleigh 0.3 0 0.002 0
if {$recorders eq "all"} {
    recorder Node -file $scratch.nodes -time -node {*}[getNodeTags] -dof 1 2 3 disp
    recorder Element -file $scratch.elements -time -ele {*}[getEleTags] localForce
}
integrator Newmark 0.5 0.25
analysis Transient
advance $numSteps 0.01

figure answer [nodeDisp [expr {10 * $storeys}] 1]
figure wall [expr {1e-6 * ([clock microseconds] - $wallStart)}]
