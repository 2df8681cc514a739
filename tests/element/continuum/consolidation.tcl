package require check
package require statics

# A column of ten u-p quads, 1 high and 0.1 wide, drained at its top and loaded there by a unit
# pressure at once; its skeleton has E = 1 and ν = 0, so that with a fluid of no compressibility to
# speak of and k = 1, cv = k E = 1. The column's nodes are numbered from the bottom, two a level.
proc column {} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1 0
    for {set level 0} {$level <= 10} {incr level} {
        node [expr {2 * $level + 1}] 0 [expr {$level / 10.0}]
        node [expr {2 * $level + 2}] 0.1 [expr {$level / 10.0}]
        set bottom [expr {$level == 0}]
        set top [expr {$level == 10}]
        foreach tag [list [expr {2 * $level + 1}] [expr {2 * $level + 2}]] {fix $tag 1 $bottom $top}
        if {$level > 0} {
            set a [expr {2 * $level - 1}]
            element quadUP $level $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1 1 1e10 1 1 1
        }
    }
    pattern Plain 1 Constant {load 21 0 -0.05 0; load 22 0 -0.05 0}
}

# Terzaghi's pore pressure at the depth z below the drained face of a layer of depth 1.
proc terzaghi {z t} {
    set p 0
    for {set m 0} {$m < 100} {incr m} {
        set M [expr {acos(-1) * (2 * $m + 1) / 2}]
        set p [expr {$p + 2 / $M * sin($M * $z) * exp(-$M * $M * $t)}]
    }
    return $p
}

scenario "a column of u-p quads consolidates as Terzaghi says" {
    column
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator Newmark 0.6 0.3025
    analysis Transient
    for {set step 1} {$step <= 100} {incr step} {
        equal [analyze 1 0.01] 0
        if {$step % 10 == 0} {
            set t [expr {$step * 0.01}]
            foreach tag {1 11} depth {1 0.5} {
                near [nodeVel $tag 3] [terzaghi $depth $t] 0.02
            }
        }
    }
}

# Terzaghi's average degree of consolidation: the settlement over its final value.
proc degree {t} {
    set u 1
    for {set m 0} {$m < 100} {incr m} {
        set M [expr {acos(-1) * (2 * $m + 1) / 2}]
        set u [expr {$u - 2 / ($M * $M) * exp(-$M * $M * $t)}]
    }
    return $u
}

# The column of `column` in ten u-p bricks of 0.1 by 0.1 by 0.1, four nodes a level, numbered from
# the bottom; cv = 1 and the final settlement is 1. `extra` follows the permeabilities.
proc brickColumn {type {extra {}}} {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 1 0
    for {set level 0} {$level <= 10} {incr level} {
        foreach {k x y} {1 0 0  2 0.1 0  3 0.1 0.1  4 0 0.1} {
            set tag [expr {4 * $level + $k}]
            node $tag $x $y [expr {$level / 10.0}]
            fix $tag 1 1 [expr {$level == 0}] [expr {$level == 10}]
        }
        if {$level > 0} {
            set a [expr {4 * ($level - 1)}]
            element $type $level {*}[lmap k {1 2 3 4 5 6 7 8} {expr {$a + $k}}] 1 1e10 1 1 1 1 \
                {*}$extra
        }
    }
    pattern Plain 1 Constant {foreach tag {41 42 43 44} {load $tag 0 0 -0.0025 0}}
}

# SSPbrickUP with a void ratio of 1 and no pressure stabilization.
foreach {type extra} {brickUP {}  bbarBrickUP {}  SSPbrickUP {1 0}} {
    scenario "a column of $type consolidates as Terzaghi says, in pressure and in settlement" {
        brickColumn $type $extra
        defineTransient
        foreach t {0.05 0.2 0.5} {
            equal [analyze [expr {round(($t - [getTime]) / 0.001)}] 0.001] 0
            near [lmap tag {1 2 3 4} {nodeVel $tag 4}] [lrepeat 4 [terzaghi 1 $t]] 0.02
            near [lmap tag {41 42 43 44} {nodeDisp $tag 3}] [lrepeat 4 [expr {-[degree $t]}]] 0.02
        }
    }
}

scenario "a column of SSPquadUP consolidates as Terzaghi says, in pressure and in settlement" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1 0
    for {set level 0} {$level <= 10} {incr level} {
        node [expr {2 * $level + 1}] 0 [expr {$level / 10.0}]
        node [expr {2 * $level + 2}] 0.1 [expr {$level / 10.0}]
        foreach tag [list [expr {2 * $level + 1}] [expr {2 * $level + 2}]] {
            fix $tag 1 [expr {$level == 0}] [expr {$level == 10}]
        }
        if {$level > 0} {
            set a [expr {2 * $level - 1}]
            # A void ratio of 1 and a fluid of no compressibility to speak of.
            element SSPquadUP $level $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1 1 1e10 1 \
                1 1 1 0
        }
    }
    pattern Plain 1 Constant {load 21 0 -0.05 0; load 22 0 -0.05 0}
    defineTransient
    foreach t {0.05 0.2 0.5} {
        equal [analyze [expr {round(($t - [getTime]) / 0.001)}] 0.001] 0
        near [list [nodeVel 1 3] [nodeVel 2 3]] [lrepeat 2 [terzaghi 1 $t]] 0.02
        near [list [nodeDisp 21 2] [nodeDisp 22 2]] [lrepeat 2 [expr {-[degree $t]}]] 0.02
    }
}

# The nodes of a column of nine-four-node quads 0.1 wide, `100 level + column` at a spacing of 0.05,
# with a pore pressure at the corners of the cells.
proc nineFourColumn {levels} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1 0
    for {set level 0} {$level <= $levels} {incr level} {
        foreach column {0 1 2} {
            set tag [expr {100 * $level + $column}]
            set position [list [expr {0.05 * $column}] [expr {0.05 * $level}]]
            if {$level % 2 == 0 && $column != 1} {
                node $tag {*}$position
                fix $tag 1 [expr {$level == 0}] [expr {$level == $levels}]
            } else {
                node $tag {*}$position -ndf 2
                fix $tag 1 [expr {$level == 0}]
            }
        }
    }
    for {set cell 1} {2 * $cell <= $levels} {incr cell} {
        set b [expr {200 * ($cell - 1)}]
        element 9_4_QuadUP $cell {*}[lmap offset {0 2 202 200 1 102 201 100 101} {
            expr {$b + $offset}
        }] 1 1 1e10 1 1 1
    }
}

scenario "a column of 9_4_QuadUP consolidates as Terzaghi says, in pressure and in settlement" {
    nineFourColumn 20
    # The unit pressure on the quadratic top edge: a sixth, two thirds and a sixth of 0.1.
    pattern Plain 1 Constant {load 2000 0 [expr {-0.1 / 6}] 0; load 2001 0 [expr {-0.4 / 6}]; load 2002 0 [expr {-0.1 / 6}] 0}
    defineTransient
    foreach t {0.05 0.2 0.5} {
        equal [analyze [expr {round(($t - [getTime]) / 0.001)}] 0.001] 0
        near [list [nodeVel 0 3] [nodeVel 2 3]] [lrepeat 2 [terzaghi 1 $t]] 0.02
        near [lmap tag {2000 2001 2002} {nodeDisp $tag 2}] [lrepeat 3 [expr {-[degree $t]}]] 0.02
    }
}

# The column of `brickColumn` in ten twenty-node u-p bricks: corners `100 level + 1..4`, the
# middles of the horizontal edges `100 level + 5..8` and of the vertical ones `100 level + 51..54`.
scenario "a column of 20_8_BrickUP consolidates as Terzaghi says, in pressure and in settlement" {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 1 0
    for {set level 0} {$level <= 10} {incr level} {
        set z [expr {$level / 10.0}]
        set bottom [expr {$level == 0}]
        foreach {k x y} {1 0 0  2 0.1 0  3 0.1 0.1  4 0 0.1} {
            node [expr {100 * $level + $k}] $x $y $z
            fix [expr {100 * $level + $k}] 1 1 $bottom [expr {$level == 10}]
        }
        foreach {k x y} {5 0.05 0  6 0.1 0.05  7 0.05 0.1  8 0 0.05} {
            node [expr {100 * $level + $k}] $x $y $z -ndf 3
            fix [expr {100 * $level + $k}] 1 1 $bottom
        }
        if {$level < 10} {
            foreach {k x y} {51 0 0  52 0.1 0  53 0.1 0.1  54 0 0.1} {
                node [expr {100 * $level + $k}] $x $y [expr {$z + 0.05}] -ndf 3
                fix [expr {100 * $level + $k}] 1 1 0
            }
        }
        if {$level > 0} {
            set a [expr {100 * ($level - 1)}]
            set b [expr {100 * $level}]
            element 20_8_BrickUP $level {*}[lmap k {1 2 3 4} {expr {$a + $k}}] \
                {*}[lmap k {1 2 3 4} {expr {$b + $k}}] {*}[lmap k {5 6 7 8} {expr {$a + $k}}] \
                {*}[lmap k {5 6 7 8} {expr {$b + $k}}] {*}[lmap k {51 52 53 54} {expr {$a + $k}}] \
                1 1e10 1 1 1 1
        }
    }
    # The unit pressure on the top face of 0.1 by 0.1: -1/12 of its area at the corners, 1/3 at
    # the middles of the edges.
    pattern Plain 1 Constant {
        foreach k {1 2 3 4} {load [expr {1000 + $k}] 0 0 [expr {0.01 / 12}] 0}
        foreach k {5 6 7 8} {load [expr {1000 + $k}] 0 0 [expr {-0.01 / 3}]}
    }
    defineTransient
    foreach t {0.05 0.2 0.5} {
        equal [analyze [expr {round(($t - [getTime]) / 0.001)}] 0.001] 0
        near [lmap tag {1 2 3 4} {nodeVel $tag 4}] [lrepeat 4 [terzaghi 1 $t]] 0.02
        near [lmap tag {1001 1002 1005 1006} {nodeDisp $tag 3}] [lrepeat 4 [expr {-[degree $t]}]] 0.02
    }
}

scenario "a static step of u-p quads whose pressures are all free names a pressure to hold" {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.3
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {
        node $tag $x $y
    }
    fix 1 1 1 0
    fix 2 1 1 0
    element quadUP 1 1 2 3 4 1 1 1e6 1 1e-4 1e-4
    pattern Plain 1 Linear {load 3 0 -1 0; load 4 0 -1 0}
    defineStatics
    set said [captureMessages {equal [analyze 1] -3}]
    contains $said "zero pivot at node * DOF 3, a pore pressure of FourNodeQuadUP 1: a static"
    contains $said "one pressure held"
}
