# fiberFrame.tcl SYSTEM
# A plane reinforced-concrete frame of 5 bays and 20 storeys, in kN and m, under gravity and then
# 1,000 steps of a ground motion that yields its bars.

source [file dirname [info script]]/../measure.tcl
source [file dirname [info script]]/../concreteFrame.tcl
lassign $argv systemType

frameParts {Concrete01 -30e3 -0.002 -25e3 -0.008} {Steel02 420e3 2e8 0.01 18 0.925 0.15} \
    {0.7 0.7 4 8e-4} {0.6 0.4 3 5e-4} PDelta
set girders [planeFrame 20 5 3.2 12]
gravity $girders $systemType

pattern UniformExcitation 2 1 -accel {Sine 0 100 2.5 -factor 2}
rayleigh 0.1 0 0.002 0
recorder Node -file $scratch -time -node 50 100 150 200 -dof 1 disp
integrator Newmark 0.5 0.25
analysis Transient

# The first step sizes the analysis, so a meter that counts must see it allocate.
figure firstStepAllocations [allocationsOf 1 0.01]
# The command itself makes a list of its words, however many steps it takes.
set stacks [meter::sample {
    figure allocations [expr {[allocationsOf 999 0.01] - [allocationsOf 0 0.01]}]
}]
figure usefulShare [share $stacks FiberSection|LinearSOE5solve]
set barStrain [lindex [eleResponse [lindex $girders 15] section 1 fiber 0.25 0 2 stressStrain] 1]
figure ductility [expr {abs($barStrain) / (420e3 / 2e8)}]
figure answer [nodeDisp 200 1]
