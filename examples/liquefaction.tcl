# A column of loose saturated sand, 10 m deep, shaken at its base. Units: kN, m, t, s.
#
#     21 22   the water table at the surface: the pore pressure is 0 there
#      |  |
#      |  |   ten u-p quads of 1 m, the two sides of each level tied together, so that the
#      |  |   column moves as a layer of infinite extent
#      1  2   a rigid, impervious base that shakes along x
#
# The pore pressure is the third degree of freedom of a node, read as its velocity. While the
# sand is sheared without time to drain, it contracts and hands its weight to the water: the
# excess pore pressure u - u0 climbs towards the effective overburden (ρ - ρw) g z that it held,
# and the ratio of the two towards 1, where the sand has no strength left. As water leaves
# through the surface, the surface settles.

wipe
model basic -ndm 2 -ndf 3

set count 10
set g 9.81
set rho 1.9
set rhoWater 1.0
# Permeability k / γw of a sand of k = 1e-4 m/s.
set permeability [expr {1e-4 / ($rhoWater * $g)}]

# A loose sand: ρ, Gr, Br at 80 kPa, φ, γmax, p'r, d, φPT, then contraction and dilation.
nDMaterial PressureDependMultiYield02 1 2 $rho 5.5e4 1.5e5 31 0.1 80 0.5 31 0.087 0.18 0.0 0.0 \
    20 5.0 3.0 1.0 0.0 0.85 0.9 0.02 0.7 101

for {set level 0} {$level <= $count} {incr level} {
    foreach {k x} {1 0  2 1} {
        set tag [expr {2 * $level + $k}]
        node $tag $x $level
        if {$level == 0} {
            fix $tag 1 1 0
        } elseif {$level == $count} {
            fix $tag 0 0 1
        }
    }
    if {$level > 0} {
        equalDOF [expr {2 * $level + 1}] [expr {2 * $level + 2}] 1 2
        set a [expr {2 * $level - 1}]
        element quadUP $level $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 1 2.2e6 \
            $rhoWater $permeability $permeability 0 [expr {-$g}]
    }
}

# Gravity, the sand elastic, with large steps of a scheme that damps the transient away.
constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1e-4 30
algorithm Newton
integrator Newmark 1.5 1.0
analysis Transient
updateMaterialStage -material 1 -stage 0
analyze 10 500
# Then plastic, on the stresses that gravity left.
updateMaterialStage -material 1 -stage 1
analyze 10 500

# The pore pressure and the effective overburden at mid-depth, on the left of the column.
set level [expr {$count / 2}]
set middle [expr {2 * $level + 1}]
set depth [expr {$count - $level}]
set static [nodeVel $middle 3]
set overburden [expr {($rho - $rhoWater) * $g * $depth}]
set surface [expr {2 * $count + 1}]
set before [nodeDisp $surface 2]

# Ten seconds of a 2 Hz sine of 0.2 g at the base, with a damping proportional to the committed
# stiffness of about 1 % at 1 Hz.
setTime 0
wipeAnalysis
constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1e-4 30
algorithm Newton
integrator Newmark 0.5 0.25
rayleigh 0.0 0.0 0.003 0.0
analysis Transient
pattern UniformExcitation 2 1 -accel [list Sine 0 10 0.5 -factor [expr {0.2 * $g}]]
set ratio 0
for {set step 0} {$step < 500} {incr step} {
    if {[analyze 1 0.02] != 0} {
        error "The shaking failed at step $step"
    }
    set excess [expr {[nodeVel $middle 3] - $static}]
    set ratio [expr {max($ratio, $excess / $overburden)}]
}

puts [format "Pore pressure ratio: %.2f (known: 1.00)" $ratio]
puts [format "Surface settlement: %.2f mm" [expr {1000 * ($before - [nodeDisp $surface 2])}]]

# View > Renderer shows the column at the end of the shaking, its displacement enlarged ten times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 10 -showNode
    resetDraw
}
