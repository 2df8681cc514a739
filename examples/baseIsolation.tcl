# A three-storey frame on lead-rubber bearings: the isolated period. Units: kN, m, t and s.
#
#     9=======10     3 m storeys of stiff columns, a mass of 100 t at each floor and at the base
#     |       |
#     7=======8
#     |       |
#     5=======6
#     |       |
#     3=======4      the base, carried by two bearings 0.3 m high
#     B       B
#     1       2      fixed to the ground
#
# Before the lead yields a bearing is a spring of its initial stiffness k0, and the stiff frame
# above rides on the bearings almost as one body: T = 2 pi sqrt(W / (g K)) with K = 2 k0.

wipe
model basic -ndm 2 -ndf 3

set m 100.0
set k0 1263.0
set g 9.81
foreach {tag x y} {1 0 -0.3  2 6 -0.3  3 0 0  4 6 0  5 0 3  6 6 3  7 0 6  8 6 6  9 0 9  10 6 9} {
    node $tag $x $y
}
fix 1 1 1 1
fix 2 1 1 1

# The bearings: k0, a characteristic strength of 60 kN, a post-yield ratio of 0.1, and stiff
# axial and rotational springs.
uniaxialMaterial Elastic 1 1e7
uniaxialMaterial Elastic 2 1e7
element elastomericBearing 1 1 3 $k0 60 0.1 0 2 -P 1 -Mz 2
element elastomericBearing 2 2 4 $k0 60 0.1 0 2 -P 1 -Mz 2

# Columns and floor beams; the floors are far stiffer than the columns.
geomTransf Linear 1
set column 2
foreach {i j} {3 5  5 7  7 9  4 6  6 8  8 10} {
    element elasticBeamColumn [incr column] $i $j 0.1 2e8 1.125e-3 1
}
foreach {i j} {3 4  5 6  7 8  9 10} {
    element elasticBeamColumn [incr column] $i $j 10.0 2e8 10.0 1
}
foreach node {3 4 5 6 7 8 9 10} {
    mass $node [expr {$m / 2}] [expr {$m / 2}] 0
}

set lambda [lindex [eigen 1] 0]
set period [expr {2 * acos(-1) / sqrt($lambda)}]
set W [expr {4 * $m * $g}]
set known [expr {2 * acos(-1) * sqrt($W / ($g * 2 * $k0))}]
puts [format "Isolated period: %.3f s (known: %.3f)" $period $known]

# View > Renderer shows the first mode: the frame sways on its bearings.
if {[info commands draw] ne ""} {
    draw -eigen 1 -displayFact 2 -showNode
    resetDraw
}
