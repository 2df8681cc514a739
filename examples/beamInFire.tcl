# A simply supported steel beam in a fire heated from below: the thermal bow. Units: kN, m, °C.
#
#     1-----2-----3-----4-----5      6 m long, 0.4 m deep, the top at the ambient 20 °C and the
#     ^                       o      bottom 80 °C warmer
#
# A free beam whose temperature varies linearly over its depth curves by the difference of the
# thermal strains of its faces over the depth, and bows at midspan by alpha dT L^2 / (8 h), with
# alpha dT that difference. The steel's thermal strain at T is 1.2e-5 T + 4e-9 T^2 - 2.416e-4;
# below 100 °C its modulus and strength are those at the ambient temperature.

wipe
model basic -ndm 2 -ndf 3

set L 6.0
set h 0.4
set bottom 80.0
set top 0.0

# A section of twenty layers of heated steel, 0.2 m wide.
uniaxialMaterial Steel01Thermal 1 355e3 2e8 0.01
section FiberThermal 1 {
    layer straight 1 20 [expr {0.2 * $h / 20}] [expr {-$h / 2 + $h / 40}] 0 \
        [expr {$h / 2 - $h / 40}] 0
}
geomTransf Linear 1
for {set node 1} {$node <= 5} {incr node} {
    node $node [expr {($node - 1) * $L / 4}] 0
}
fix 1 1 1 0
fix 5 0 1 0
for {set ele 1} {$ele <= 4} {incr ele} {
    element dispBeamColumnThermal $ele $ele [expr {$ele + 1}] 3 1 1
}

# The rise of the temperature over the ambient at the bottom and the top face of every member.
pattern Plain 1 Linear {
    eleLoad -range 1 4 -type -beamThermal $bottom [expr {-$h / 2}] $top [expr {$h / 2}]
}
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-10 10
algorithm Newton
integrator LoadControl 1
analysis Static
if {[analyze 1] != 0} {
    error "The analysis failed"
}

proc strain {T} {expr {1.2e-5 * $T + 4e-9 * $T * $T - 2.416e-4}}
set alphaDT [expr {[strain [expr {20 + $bottom}]] - [strain [expr {20 + $top}]]}]
puts [format "Midspan bow: %.5f m (known: %.5f)" [expr {-[nodeDisp 3 2]}] \
    [expr {$alphaDT * $L ** 2 / (8 * $h)}]]

# View > Renderer shows the bowed beam, enlarged ten times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 10 -showNode -showNodeTag
    resetDraw
}
