# A reinforced-concrete wall of MVLEM elements pushed over at its top. Units: kN, m.
#
#     11  ->  a horizontal push at the top          3 m long, 0.2 m thick, 9 m high,
#      |                                             1 % of its area vertical steel,
#      |   ten elements of twenty fibers each        in ten elements of 0.9 m
#      1   fixed at the base
#
# Before the concrete cracks the wall is a cantilever that bends and shears:
# 1 / K = H^3 / (3 E I) + H / (G As), with E I of the concrete and the steel together and the
# shear stiffness G As of the elements' shear springs. Each element turns about its middle
# (c = 0.5), which bends ten elements by 1 - 1/400 of a beam, and twenty fibers hold 1 - 1/400
# of the section's E I: the two cancel.

wipe
model basic -ndm 2 -ndf 3

set L 3.0
set t 0.2
set H 9.0
set count 10
set fibers 20
set rho 0.01
set Ec 30e6
set Es 200e6

# Concrete of 30 MPa that carries 3 MPa in tension, and steel of 420 MPa.
uniaxialMaterial Concrete02 1 -30e3 -0.002 -6e3 -0.006 0.1 3e3 1.5e6
uniaxialMaterial Steel02 2 420e3 $Es 0.01 18 0.925 0.15
set GAs [expr {$Ec / 2.4 * 5.0 / 6 * $L * $t}]
uniaxialMaterial Elastic 3 [expr {$GAs / ($H / $count)}]

set width [expr {$L / $fibers}]
for {set k 0} {$k <= $count} {incr k} {
    node [expr {$k + 1}] 0 [expr {$H * $k / $count}]
    if {$k > 0} {
        element MVLEM $k 0 $k [expr {$k + 1}] $fibers 0.5 -thick {*}[lrepeat $fibers $t] \
            -width {*}[lrepeat $fibers $width] -rho {*}[lrepeat $fibers $rho] \
            -matConcrete {*}[lrepeat $fibers 1] -matSteel {*}[lrepeat $fibers 2] -matShear 3
    }
}
fix 1 1 1 1

# The push, by displacement control at the top: a first small step, then on to 0.5 % drift.
set top [expr {$count + 1}]
pattern Plain 1 Linear {load 11 1 0 0}
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-8 50
algorithm Newton
integrator DisplacementControl $top 1 1e-5
analysis Static
analyze 1
set K [expr {[getLoadFactor 1] / [nodeDisp $top 1]}]

integrator DisplacementControl $top 1 0.0005
if {[analyze 89] != 0} {
    error "The pushover failed"
}

# E I of the uncracked section, the steel counted with its own modulus.
set E [expr {(1 - $rho) * $Ec + $rho * $Es}]
set EI [expr {$E * $t * $L ** 3 / 12}]
set known [expr {1 / ($H ** 3 / (3 * $EI) + $H / $GAs)}]
puts [format "Elastic top stiffness: %.0f kN/m (known: %.0f)" $K $known]
puts [format "Base shear at 0.5 %% drift: %.0f kN" [getLoadFactor 1]]

# View > Renderer shows the pushed wall, its drift enlarged twenty times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 20 -showNode
    resetDraw
}
