# A truss bridge with a load at midspan: the simplest whole analysis. Units: kN and m.
#
#         6-----7-----8
#       / | \   |   / | \           3 m high, four panels of 4 m
#     1---2-----3-----4---5
#     ^         |         o
#               v P

wipe
model basic -ndm 2 -ndf 2     ;# two dimensions, and two degrees of freedom at a node

set E 200e6
set A 0.002
set P 120.0

# Nodes and supports: a 1 holds that degree of freedom, a 0 leaves it free.
foreach {tag x y} {1 0 0   2 4 0   3 8 0   4 12 0   5 16 0   6 4 3   7 8 3   8 12 3} {
    node $tag $x $y
}
fix 1 1 1
fix 5 0 1

# The bars, all of material 1: chords, posts and diagonals.
uniaxialMaterial Elastic 1 $E
set bar 0
foreach {i j} {1 2  2 3  3 4  4 5  6 7  7 8    2 6  3 7  4 8    1 6  6 3  3 8  8 5} {
    element truss [incr bar] $i $j $A 1
}

# The loads of a pattern are scaled by its time series; a linear one grows from 0 to 1 at time 1.
timeSeries Linear 1
pattern Plain 1 1 {
    load 3 0 -$P
}

# An analysis is put together from its parts.
constraints Plain             ;# how the supports are enforced
numberer RCM                  ;# how the equations are ordered
system ProfileSPD             ;# how they are stored and solved
test NormDispIncr 1e-10 10    ;# when a step has converged
algorithm Newton              ;# how a step iterates
integrator LoadControl 1.0    ;# how far a step goes
analysis Static
if {[analyze 1] != 0} {
    error "The analysis failed"
}

# The known answers are those of statics and of virtual work.
reactions
puts [format "Left reaction: %.2f kN (known: %.2f)" [nodeReaction 1 2] [expr {$P / 2}]]
puts [format "Force in the top chord: %.2f kN (known: %.2f)" \
    [eleResponse 5 axialForce] [expr {-4 * $P / 3}]]
puts [format "Deflection at midspan: %.6f m (known: %.6f)" \
    [nodeDisp 3 2] [expr {-317.0 / 9 * $P / ($E * $A)}]]

# View > Renderer shows the truss, with its displacements enlarged 50 times.
if {[info commands draw] ne ""} {
    draw -eleMat -displayFact 50 -showNode -showNodeTag -showEleTag
    resetDraw
}
