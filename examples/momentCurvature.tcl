# The moment-curvature curve of a reinforced-concrete section, from its fibers. Units: kN and m.
#
# A cantilever with a moment at its tip has the same curvature everywhere: the rotation of the tip
# over the length. Turning the tip step by step therefore traces the curve of the section.

wipe
model basic -ndm 2 -ndf 3

set b 0.3         ;# width
set h 0.5         ;# height
set d 0.45        ;# depth of the bars below the top
set As 0.0015     ;# area of the bars
set fc 30e3
set fy 500e3
set Es 200e6

# The concrete follows a parabola up to a strain of 0.002, then holds its strength, and takes no
# tension. The steel does not harden. Compression is negative.
uniaxialMaterial Concrete01 1 -$fc -0.002 -$fc -0.0035
uniaxialMaterial Steel01 2 $fy $Es 0.0

# 100 layers of concrete and three bars. Here y runs upwards from the bottom face.
section Fiber 1 {
    patch rect 1 100 1  0 0  $h $b
    layer straight 2 3 [expr {$As / 3}]  [expr {$h - $d}] 0.05  [expr {$h - $d}] 0.25
}

set length 4.0
set tip 9
geomTransf Linear 1
node 1 0 0
fix 1 1 1 1
for {set i 1} {$i < $tip} {incr i} {
    node [expr {$i + 1}] [expr {$length * $i / ($tip - 1)}] 0
    element dispBeamColumn $i $i [expr {$i + 1}] 2 1 1
}

# With a moment of 1 in the pattern, its load factor is the moment.
pattern Plain 1 Linear {
    load $tip 0 0 1
}

# By hand, with the parabola-rectangle stress block: the depth x of the compressed zone when the
# top reaches a strain of 0.0035, and the curvature and the moment there.
set x [expr {$As * $fy / (17.0 / 21 * $fc * $b)}]
set ultimateCurvature [expr {0.0035 / $x}]
set ultimateMoment [expr {$As * $fy * ($d - 99.0 / 238 * $x)}]

# Also by hand: the stiffness of the cracked section while the stresses are small.
set Ec [expr {2 * $fc / 0.002}]
set nRho [expr {$Es / $Ec * $As / ($b * $d)}]
set k [expr {sqrt($nRho ** 2 + 2 * $nRho) - $nRho}]
set crackedStiffness [expr {$Es * $As * $d ** 2 * (1 - $k) * (1 - $k / 3)}]

set numSteps 200
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-10 30
algorithm Newton
integrator DisplacementControl $tip 3 [expr {$ultimateCurvature * $length / $numSteps}]
analysis Static

puts "curvature (1/m)   moment (kN m)"
for {set step 1} {$step <= $numSteps} {incr step} {
    if {[analyze 1] != 0} {
        error "Step $step failed"
    }
    set curvature [expr {[nodeDisp $tip 3] / $length}]
    set moment [getLoadFactor 1]
    if {$step == 1} {
        set stiffness [expr {$moment / $curvature}]
    }
    if {$step % 20 == 0} {
        puts [format "%15.5f %15.1f" $curvature $moment]
    }
}
puts [format "Cracked stiffness: %.0f kN m2 (known: %.0f)" $stiffness $crackedStiffness]
puts [format "Ultimate moment: %.1f kN m (known: %.1f)" $moment $ultimateMoment]

# View > Renderer shows the cantilever, bent into an arc.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 2 -showNode -showNodeTag -showEleTag
    resetDraw
}
