# The small models that tests of materials, their commands and their records build alike.

package provide specimens 1.0

# A unit brick whose nodes follow the strain (e, e, e, gamma_xy, 0, 0) of the series, made of the
# material `definition` (tag 1), analysed in static steps of the whole strain, each held to a
# displacement increment of 1e-10 in at most `iterations`.
proc strainedBrick {definition {e -1e-3} {gamma 5e-4} {iterations 20}} {
    unitBlock 3
    nDMaterial {*}$definition
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        for {set n 1} {$n <= 8} {incr n} {
            lassign [nodeCoord $n] x y z
            sp $n 1 [expr {$e * $x + $gamma * $y}]
            sp $n 2 [expr {$e * $y}]
            sp $n 3 [expr {$e * $z}]
        }
    }
    strainSteps $iterations
}

# The nodes of a unit square (1 to 4 counter-clockwise from the origin) or of a unit cube (1 to 4
# at z = 0, then 5 to 8 above them) in a model of `ndm` dimensions and as many DOFs, free.
proc unitBlock {ndm} {
    model basic -ndm $ndm -ndf $ndm
    set square {0 0  1 0  1 1  0 1}
    set tag 0
    if {$ndm == 2} {
        foreach {x y} $square {
            node [incr tag] $x $y
        }
        return
    }
    foreach z {0 1} {
        foreach {x y} $square {
            node [incr tag] $x $y $z
        }
    }
}

# Static steps of the whole load, each held to a displacement increment of 1e-10 in at most
# `iterations`.
proc strainSteps {{iterations 20}} {
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-10 $iterations
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
}

# A truss of unit length and area, element 1, from node 1, fixed at x = 0, to node 2 at x = 1, of
# the uniaxial material `definition` (tag 1); with `mass`, node 2 carries it.
proc unitTruss {definition {mass {}}} {
    model basic -ndm 1 -ndf 1
    node 1 0
    if {$mass eq ""} {
        node 2 1
    } else {
        node 2 1 -mass $mass
    }
    fix 1 1
    uniaxialMaterial {*}$definition
    element truss 1 1 2 1.0 1
}

# A spring, element 1, from node 1, fixed, to node 2, both at x = 0, of the uniaxial material
# `definition` (tag 1).
proc groundSpring {definition} {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    uniaxialMaterial {*}$definition
    element zeroLength 1 1 2 -mat 1 -dir 1
}

# A segment of length 2 between nodes 1 and 2, fixed at both ends, in the frame of 2D beams: the
# slave, node 3, stands on it at x = 1 and is tied in x to node 5, which is fixed, by a spring of 10
# (element 3). The contact, element 2, is of the material `definition` (tag 1); the `multiplier`
# form carries its Lagrange multiplier at node 4, any other form is the penalty one of 1e8.
proc contactSegment {form definition} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    fix 2 1 1 1
    node 3 1 0.05 -ndf 2
    node 5 1 0.05 -ndf 2
    fix 5 1 1
    uniaxialMaterial Elastic 1 10
    element zeroLength 3 5 3 -mat 1 -dir 1
    nDMaterial {*}$definition
    if {$form eq "multiplier"} {
        node 4 0 0 -ndf 2
        element BeamContact2D 2 1 2 3 4 1 0.1 1e-10 1e-10
    } else {
        element BeamContact2Dp 2 1 2 3 1 0.1 1e8
    }
}

# The script of an analysis that a restore test runs: plain constraints and numbering, the
# `system`, Newton held to a displacement increment of 1e-12 in at most `iterations`, and the
# `integrator`, transient for Newmark's scheme and static otherwise. A script, not a call, for it
# travels into the process that only restores.
proc plainSteps {system iterations integrator} {
    set kind [expr {[lindex $integrator 0] eq "Newmark" ? "Transient" : "Static"}]
    join [list "constraints Plain" "numberer Plain" "system $system" \
        "test NormDispIncr 1e-12 $iterations" "algorithm Newton" "integrator $integrator" \
        "analysis $kind"] \n
}

# A spring of 1 from the ground at node 1 to node 2, a tie `stiffness` times as stiff from there
# to node 3, and, for a `chain`, another spring of 1 on to the ground at node 4; a load of 1 at
# node 3. Node 2 balances the tie's force with the soft spring's: without the chain, a load
# factor of 1/2 puts both nodes at 1/2. Beside a stiff tie the inner spring is lost to round-off
# in the assembled tangent, which then has the pivot of a mechanism, but it is still there in
# the unbalance.
proc springsInSeries {stiffness {chain 0}} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {node x} {1 0 2 1 3 2} {
        node $node $x
    }
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    uniaxialMaterial Elastic 2 $stiffness
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    if {$chain} {
        node 4 3
        fix 4 1
        element truss 3 3 4 1.0 1
    }
    pattern Plain 1 Linear {load 3 1.0}
}

# A plane frame of elastic beams afresh: `nodes` a list of tag, x, y in the order in which they
# number plainly, `supports` the nodes fixed in every DOF, `members` a list of tag, node i, node
# j, A, E and I, all on the Linear transformation 1.
proc planeFrame {nodes supports members} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} $nodes {
        node $tag $x $y
    }
    foreach tag $supports {
        fix $tag 1 1 1
    }
    geomTransf Linear 1
    foreach {tag i j A E I} $members {
        element elasticBeamColumn $tag $i $j $A $E $I 1
    }
}

# A two-storey frame 5 wide and 3 high a storey, without supports, with mass on every DOF.
proc freeStoreys {} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6} {} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 3 5 0.02 2e8 2e-4  4 4 6 0.02 2e8 2e-4
        5 1 2 0.02 2e8 2e-4  6 3 4 0.02 2e8 2e-4  7 5 6 0.02 2e8 2e-4
    }
    foreach node {1 2 3 4 5 6} {
        mass $node 10 10 0.5
    }
}

# A lattice of bars on a grid of `columns` by `rows` panels of 1, its nodes numbered along x from
# the origin: `bars` {i j EA ...} of area 1, `masses` {node m ...} along both axes, and `more`
# (supports, ties and nodes of its own) before the bars.
proc barLattice {columns rows bars masses {more {}}} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j <= $rows} {incr j} {
        for {set i 0} {$i <= $columns} {incr i} {
            node [expr {1 + $i + ($columns + 1) * $j}] $i.0 $j.0
        }
    }
    eval $more
    set tag 0
    foreach {i j EA} $bars {
        uniaxialMaterial Elastic [incr tag] $EA
        element truss $tag $i $j 1.0 $tag
    }
    foreach {node m} $masses {
        mass $node $m $m
    }
}

# A star of `arms` equal arms of three masses of 5, 1 apart, springs of 500 between them, from a
# hub of mass 5 on a spring of 5 to a support. Each arm moving against the others, the hub still,
# is one eigenvalue of arms - 1 copies, whose space an iteration breaks down in.
proc star {arms} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0 -mass 5
    fix 1 1
    uniaxialMaterial Elastic 1 5
    uniaxialMaterial Elastic 2 500
    element zeroLength 1 1 2 -mat 1 -dir 1
    set tag 2
    for {set arm 0} {$arm < $arms} {incr arm} {
        set inner 2
        foreach x {1 2 3} {
            node [incr tag] $x -mass 5
            element zeroLength $tag $inner $tag -mat 2 -dir 1
            set inner $tag
        }
    }
}

# Nodes 1 to `count` 1 apart, of `masses` {node mass ...}, joined by trusses of `area` and the
# stiffnesses of `bars` {node node stiffness ...}, fixed at `fixed`.
proc barsBetweenNodes {count masses bars area fixed} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set node 1} {$node <= $count} {incr node} {
        node $node [expr {$node - 1}]
    }
    foreach {node m} $masses {
        mass $node $m
    }
    set tag 0
    foreach {a b stiffness} $bars {
        incr tag
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $a $b $area $tag
    }
    foreach node $fixed {
        fix $node 1
    }
}
