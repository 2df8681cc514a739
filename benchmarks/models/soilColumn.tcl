# soilColumn.tcl NUMSTEPS
# A column of saturated sand, 4 u-p quads wide and 100 deep, in kN, m, t and s: its own weight,
# elastic and then plastic, and then NUMSTEPS steps of 0.005 s of an earthquake at its base. The
# sides are tied to each other, the base is fixed and impervious, and the surface drains.

source [file dirname [info script]]/../measure.tcl
lassign $argv numSteps

set width 4
set depth 100
set size 0.5
set g 9.81

model basic -ndm 2 -ndf 3
nDMaterial PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0

# Node i of row j, both from 0, counted from the base up.
proc soilNode {i j} {
    expr {1 + $i + ($::width + 1) * $j}
}

foreach j [range 0 $depth] {
    foreach i [range 0 $width] {
        node [soilNode $i $j] [expr {$size * $i}] [expr {$size * $j}]
        if {$j == 0} {
            fix [soilNode $i $j] 1 1 0
        } elseif {$j == $depth} {
            fix [soilNode $i $j] 0 0 1
        }
        if {$i > 0 && $j > 0} {
            set below [soilNode $i [expr {$j - 1}]]
            element quadUP [incr numElements] [expr {$below - 1}] $below [soilNode $i $j] \
                [soilNode [expr {$i - 1}] $j] 1.0 1 2.2e6 1.0 1e-4 1e-4 0 -$g
        }
    }
    if {$j > 0} {
        equalDOF [soilNode 0 $j] [soilNode $width $j] 1 2
    }
}

constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1e-6 30
algorithm Newton
integrator Newmark 1.5 1.0
analysis Transient
updateMaterialStage -material 1 -stage 0
advance 10 500
updateMaterialStage -material 1 -stage 1
advance 10 500
setTime 0
wipeAnalysis

set dt 0.005
set motion [shake $dt $numSteps [expr {0.3 * $g}]]
pattern UniformExcitation 2 1 -accel [list Path -dt $dt -values $motion]

constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1e-4 30
algorithm Newton -initialThenCurrent
integrator Newmark 0.5 0.25
analysis Transient

# The first step sizes the analysis, so a meter that counts must see it allocate.
figure firstStepAllocations [allocationsOf 1 $dt]
# The command itself makes a list of its words, however many steps it takes.
timed steps {
    set stacks [meter::sample {
        set later [allocationsOf [expr {$numSteps - 1}] $dt]
        figure allocations [expr {$later - [allocationsOf 0 $dt]}]
    }]
}
figure stepSeconds [expr {[dict get $figures steps] / ($numSteps - 1)}]
figure usefulShare [share $stacks MultiYield|LinearSOE5solve]
set surface [soilNode 0 $depth]
set middle [soilNode 0 [expr {$depth / 2}]]
figure surfaceDrift [nodeDisp $surface 1]
figure porePressure [nodeVel $middle 3]
figure answer [nodeDisp $surface 2]
