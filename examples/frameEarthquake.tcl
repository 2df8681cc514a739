# A three-storey frame on shaking ground. Units: kN, m, s and tonnes.
#
# The ground motion is made here: a sine that swells, holds and fades, tuned to the frame's first
# period. The roof's displacement is written to frameEarthquake.out, in the current directory.

wipe
model basic -ndm 2 -ndf 3

set pi [expr {acos(-1)}]
set height 3.5    ;# of a storey
set E 30e6
set I 0.002       ;# of a column
set m 40.0        ;# the mass of a floor
set zeta 0.05     ;# the damping ratio
set peak 0.5      ;# the ground's greatest acceleration

# Floor n has the nodes n1 and n2. The beams are nearly rigid, and the columns hardly stretch.
geomTransf Linear 1
node 1 0 0
node 2 6 0
fixY 0  1 1 1
foreach floor {1 2 3} {
    foreach side {1 2} x {0 6} {
        set tag [expr {10 * $floor + $side}]
        node $tag $x [expr {$floor * $height}] -mass [expr {$m / 2}] 0 0
        element elasticBeamColumn $tag [expr {$tag - 10}] $tag 100.0 $E $I 1
    }
    element elasticBeamColumn ${floor}3 ${floor}1 ${floor}2 100.0 $E 100.0 1
}

# Rayleigh damping that gives zeta in the first two modes. eigen returns the squares of their
# circular frequencies.
lassign [lmap value [eigen 2] {expr {sqrt($value)}}] w1 w2
rayleigh [expr {2 * $zeta * $w1 * $w2 / ($w1 + $w2)}] 0 [expr {2 * $zeta / ($w1 + $w2)}] 0

# 30 cycles of 50 steps. For a recorded earthquake, give -filePath in place of -values.
set period [expr {2 * $pi / $w1}]
set dt [expr {$period / 50}]
set numSteps 1500
set accelerations {}
for {set step 0} {$step <= $numSteps} {incr step} {
    set cycle [expr {$step / 50.0}]
    set envelope [expr {min($cycle / 3, 1.0, (30 - $cycle) / 5)}]
    lappend accelerations [expr {$envelope * sin(2 * $pi * $cycle)}]
}
timeSeries Path 1 -dt $dt -values $accelerations -factor $peak
pattern UniformExcitation 1 1 -accel 1

recorder Node -file frameEarthquake.out -time -node 31 -dof 1 disp

wipeAnalysis
constraints Plain
numberer RCM
system BandSPD
test NormDispIncr 1e-10 10
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient

set largest 0.0
for {set step 1} {$step <= $numSteps} {incr step} {
    if {[analyze 1 $dt] != 0} {
        error "Step $step failed"
    }
    set largest [expr {max($largest, abs([nodeDisp 31 1]))}]
}
remove recorders  ;# closes the file

# The known answers are those of a shear building with three equal storeys. In resonance its first
# mode, in which the roof takes part with the factor 1.2204, is amplified 1 / (2 zeta) times.
set storeyStiffness [expr {2 * 12 * $E * $I / $height ** 3}]
set w [expr {2 * sqrt($storeyStiffness / $m) * sin($pi / 14)}]
puts [format "First period: %.4f s (known: %.4f)" $period [expr {2 * $pi / $w}]]
puts [format "Largest displacement of the roof: %.5f m (known: %.5f)" \
    $largest [expr {1.2204 * $peak / $w ** 2 / (2 * $zeta)}]]

# View > Renderer shows the first mode. Type "draw -eigen 2" in the console for the second.
if {[info commands draw] ne ""} {
    draw -eigen 1 -displayFact 10 -showNode -showNodeTag -hideEleTag
    resetDraw
}
