package require check
source $testDirectory/grids.tcl

# How the plane elements of four and nine nodes take bending and near incompressibility.

# Makes the element of a cell from the corners, counter-clockwise, and, for nine nodes, the middle
# nodes that `grid9` numbers.
proc cell {type form} {
    switch $type {
        enhancedQuad {return "element enhancedQuad \$tag {*}\$nodes $form 1"}
        quad         {return "element quad \$tag {*}\$nodes 1 $form 1"}
        quadWithSensitivity {return "element quadWithSensitivity \$tag {*}\$nodes 1 $form 1"}
        quad3d       {return "element quad3d \$tag {*}\$nodes 1 $form 1"}
        default      {return "element $type \$tag {*}\$nodes 1"}
    }
}

# A grid of nx by ny nine-node cells with straight sides, as `grid` makes four-node ones: `place`
# puts the corners, and the other nodes are the means of the corners of their side or cell. `at i
# j` numbers the nodes of a grid twice as fine.
proc grid9 {nx ny place type} {
    proc at {i j} "expr \"1 + (\$i) + (2 * $nx + 1) * (\$j)\""
    for {set j 0} {$j <= 2 * $ny} {incr j 2} {
        for {set i 0} {$i <= 2 * $nx} {incr i 2} {
            node [at $i $j] {*}[apply [list {s t} $place] [expr {0.5 * $i / $nx}] [expr {0.5 * $j / $ny}]]
        }
    }
    for {set j 0} {$j <= 2 * $ny} {incr j} {
        for {set i 0} {$i <= 2 * $nx} {incr i} {
            if {$i % 2 == 0 && $j % 2 == 0} continue
            set corners {}
            foreach I [lsort -unique [list [expr {$i - $i % 2}] [expr {$i + $i % 2}]]] {
                foreach J [lsort -unique [list [expr {$j - $j % 2}] [expr {$j + $j % 2}]]] {
                    lappend corners [nodeCoord [at $I $J]]
                }
            }
            node [at $i $j] {*}[lmap k {0 1} {
                expr {[tcl::mathop::+ {*}[lmap corner $corners {lindex $corner $k}]] / [llength $corners]}
            }]
        }
    }
    set tag 0
    for {set j 0} {$j < 2 * $ny} {incr j 2} {
        for {set i 0} {$i < 2 * $nx} {incr i 2} {
            set nodes {}
            foreach {di dj} {0 0  2 0  2 2  0 2  1 0  2 1  1 2  0 1  1 1} {
                lappend nodes [at $i+$di $j+$dj]
            }
            element $type [incr tag] {*}$nodes 1
        }
    }
}

# A cantilever 10 long and 2 deep of four cells, fixed along x at its root, with a couple of 100
# at its tip: beam theory bends it by M L² / 2 E I = 7.5 in plane stress, E = 1000 and ν = 0.25,
# and by 7.03125 in plane strain. Its sections stay plane, so that a tip node rises that much
# above the root node on its level; the root's neutral axis is held where there is a node on it.
proc cantilever {type form} {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.25
    set place {list [expr {10 * $s}] [expr {2 * $t}]}
    if {$type eq "nineNodeMixedQuad"} {
        grid9 2 1 $place $type
        set n 4
        set levels {0 1 2}
    } else {
        grid 4 1 $place [cell $type $form]
        set n 4
        set levels {0 1}
    }
    set top [lindex $levels end]
    set axis [expr {[llength $levels] == 3 ? 1 : 0}]
    foreach j $levels {fix [at 0 $j] 1 [expr {$j == $axis}]}
    pattern Plain 1 Linear {
        load [at $n 0] 50 0
        load [at $n $top] -50 0
    }
    solve
    lmap j $levels {expr {[nodeDisp [at $n $j] 2] - [nodeDisp [at 0 $axis] 2]}}
}

scenario "a cantilever of enhanced quads bends as beam theory says, in plane stress and strain" {
    near [cantilever enhancedQuad PlaneStress] {7.5 7.5} 1e-9
    wipe
    near [cantilever enhancedQuad PlaneStrain] {7.03125 7.03125} 1e-9
}

scenario "two nine-node quads bend a cantilever as beam theory says, with the Poisson effect" {
    near [cantilever nineNodeMixedQuad {}] {7.0546875 7.03125 7.0546875} 1e-9
}

scenario "the plain and the mixed quad lock in bending" {
    near [lindex [cantilever quad PlaneStress] 0] 4.4335 1e-4
    wipe
    near [lindex [cantilever bbarQuad {}] 0] 6.4748 1e-4
}

# A quarter of a tube of radii 1 and 2 in plane strain, E = 1000 and ν = 0.4999, under a unit
# pressure inside, of nr by nt cells; of bricks it is one layer, whose upper nodes have tags from
# 1001. The corners of the cells lie on the circles. Gives the radial displacement of the inner
# edge on the x axis: Lamé's is 0.0020000.
proc thickCylinder {type nr nt} {
    set solid [string match *Brick* $type]
    model basic -ndm [expr {2 + $solid}] -ndf [expr {2 + $solid}]
    nDMaterial ElasticIsotropic 1 1000 0.4999
    set place {list [expr {(1 + $s) * cos($t * acos(0))}] [expr {(1 + $s) * sin($t * acos(0))}]}
    set z [lrepeat $solid 0]
    if {$type eq "nineNodeMixedQuad"} {
        grid9 $nr $nt $place $type
        set nr [expr {2 * $nr}]
        set nt [expr {2 * $nt}]
    } elseif {$solid} {
        grid $nr $nt "$place 0" {lappend ::faces $tag $nodes}
        foreach tag [getNodeTags] {
            node [expr {1000 + $tag}] {*}[lreplace [nodeCoord $tag] 2 2 1]
            equalDOF $tag [expr {1000 + $tag}] 1 2
        }
        foreach {tag nodes} $::faces {
            element $type $tag {*}$nodes {*}[lmap node $nodes {expr {1000 + $node}}] 1
        }
        unset ::faces
        foreach tag [getNodeTags] {fix $tag 0 0 1}
    } else {
        grid $nr $nt $place [cell $type PlaneStrain]
    }
    # A uniform pressure on the inner edge, whose nodes lie on the circle, as the consistent loads
    # of each side.
    pattern Plain 1 Linear {
        for {set i 0} {$i <= $nr} {incr i} {
            fix [at $i 0] 0 1 {*}$z
            fix [at $i $nt] 1 0 {*}$z
        }
        set step [expr {$type eq "nineNodeMixedQuad" ? 2 : 1}]
        for {set j 0} {$j < $nt} {incr j $step} {
            set ends [list $j [expr {$j + $step}]]
            if {$step == 1} {
                lassign [nodeCoord [at 0 $j]] x1 y1
                lassign [nodeCoord [at 0 $j+1]] x2 y2
                foreach end $ends {
                    load [at 0 $end] [expr {($y2 - $y1) / 2}] [expr {($x1 - $x2) / 2}] {*}$z
                }
            } else {
                set coordinates [lmap k {0 1 2} {nodeCoord [at 0 $j+$k]}]
                foreach xi {-0.5773502691896258 0.5773502691896258} {
                    set N [list [expr {$xi * ($xi - 1) / 2}] [expr {1 - $xi * $xi}] \
                               [expr {$xi * ($xi + 1) / 2}]]
                    set dN [list [expr {$xi - 0.5}] [expr {-2 * $xi}] [expr {$xi + 0.5}]]
                    set dx 0
                    set dy 0
                    foreach slope $dN position $coordinates {
                        set dx [expr {$dx + $slope * [lindex $position 0]}]
                        set dy [expr {$dy + $slope * [lindex $position 1]}]
                    }
                    foreach k {0 1 2} value $N {
                        load [at 0 $j+$k] [expr {$value * $dy}] [expr {-$value * $dx}]
                    }
                }
            }
        }
    }
    solve
    nodeDisp [at 0 0] 1
}

scenario "mixed quads and B-bar bricks do not lock in a nearly incompressible thick cylinder" {
    foreach {type nr nt expected} {
        bbarQuad 4 8 0.0019851  mixedQuad 4 8 0.0019851  bbarBrick 4 8 0.0019851
        quad 4 8 0.0001189  stdBrick 4 8 0.0001189  nineNodeMixedQuad 3 6 0.0019743
        quadWithSensitivity 4 8 0.0001189  bbarBrickWithSensitivity 4 8 0.0019851
    } {
        wipe
        # To the half unit of the last digit given.
        near [thickCylinder $type $nr $nt] $expected [expr {0.5e-7 / $expected}]
    }
}

# Cook's membrane, of n by n cells under a unit shear along its free edge, in plane stress with
# E = 1 and ν = 1/3; its converged deflection in the middle of that edge is 23.96. The nine-node
# quads, of plane strain, stand in the material of plane strain that deforms alike: E (1 + 2ν) /
# (1 + ν)² and ν / (1 + ν). Quads in space stand in the plane y = 3, with z across the membrane.
proc cook {type n} {
    set inSpace [expr {$type eq "quad3d"}]
    model basic -ndm [expr {2 + $inSpace}] -ndf [expr {2 + $inSpace}]
    set x {[expr {48 * $s}]}
    set y {[expr {44 * $s + (44 - 28 * $s) * $t}]}
    set place [expr {$inSpace ? "list $x 3 $y" : "list $x $y"}]
    if {$type eq "nineNodeMixedQuad"} {
        nDMaterial ElasticIsotropic 1 0.9375 0.25
        grid9 $n $n $place $type
        set last [expr {2 * $n}]
        set shares {}
        for {set j 0} {$j <= $last} {incr j} {
            lappend shares [expr {($j % 2 ? 4.0 : ($j == 0 || $j == $last ? 1.0 : 2.0)) / (6 * $n)}]
        }
    } else {
        if {$type eq "bbarQuad"} {
            nDMaterial ElasticIsotropic 1 0.9375 0.25
        } else {
            nDMaterial ElasticIsotropic 1 1 [expr {1 / 3.0}]
        }
        if {$type eq "tri31"} {
            # Each cell is cut along its diagonal from its first node.
            set cutCell {
                lassign $nodes a b c d
                element tri31 [expr {2 * $tag - 1}] $a $b $c 1 PlaneStress 1
                element tri31 [expr {2 * $tag}] $a $c $d 1 PlaneStress 1
            }
            grid $n $n $place $cutCell
        } else {
            grid $n $n $place [cell $type PlaneStress]
        }
        set last $n
        set shares {}
        for {set j 0} {$j <= $n} {incr j} {lappend shares [share $j $n]}
    }
    set root {}
    for {set j 0} {$j <= $last} {incr j} {lappend root [at 0 $j]}
    foreach tag [getNodeTags] {
        set held [expr {$tag in $root}]
        fix $tag $held {*}[expr {$inSpace ? "1 $held" : $held}]
    }
    pattern Plain 1 Linear {
        for {set j 0} {$j <= $last} {incr j} {
            load [at $last $j] 0 {*}[lrepeat $inSpace 0] [lindex $shares $j]
        }
    }
    solve
    nodeDisp [at $last [expr {$last / 2}]] [expr {2 + $inSpace}]
}

# The quads in space give the deflections printed for the plane quad; those of the triangles and
# the B-bar quads were worked by a separate program of the same elements.
scenario "Cook's membrane of enhanced quads bends as published, and of nine-node quads converges" {
    foreach {type n deflection} {
        enhancedQuad 2 21.05  enhancedQuad 4 23.02  enhancedQuad 8 23.69  enhancedQuad 16 23.88
        nineNodeMixedQuad 4 23.96  quad3d 4 18.30  quad3d 16 23.43
        tri31 4 11.2520  tri31 16 21.5922  bbarQuad 4 20.2986  bbarQuad 16 23.6600
    } {
        wipe
        near [cook $type $n] $deflection [expr {0.005 / $deflection}]
    }
}

# Ten unit cells of E = 1000, ν = 0, clamped at one end and bent by a unit couple at the other:
# beam theory's end deflection is M L² / (2 E I) = 0.6. The bilinear quad locks in shear to two
# thirds of it, the B-bar brick less.
scenario "the sensitivity quad and brick one cell deep bend under an end moment as their kin" {
    foreach {type deflection} {quadWithSensitivity 0.4  bbarBrickWithSensitivity 0.5568267137} {
        wipe
        set solid [expr {$type ne "quadWithSensitivity"}]
        model basic -ndm [expr {2 + $solid}] -ndf [expr {2 + $solid}]
        nDMaterial ElasticIsotropic 1 1000 0
        set corners [expr {$solid ? {1 0 0  2 1 0  3 1 1  4 0 1} : {1 0 0  2 0 1}}]
        set perSection [expr {[llength $corners] / 3}]
        for {set i 0} {$i <= 10} {incr i} {
            foreach {k y z} $corners {
                set tag [expr {$perSection * $i + $k}]
                if {$solid} {
                    node $tag $i $y $z
                    fix $tag {*}[lrepeat 3 [expr {$i == 0}]]
                } else {
                    node $tag $i $z
                    fix $tag {*}[lrepeat 2 [expr {$i == 0}]]
                }
            }
            if {$i > 0} {
                set a [expr {$perSection * ($i - 1)}]
                if {$solid} {
                    element $type $i {*}[lmap k {1 5 6 2 4 8 7 3} {expr {$a + $k}}] 1
                } else {
                    element $type $i {*}[lmap k {1 3 4 2} {expr {$a + $k}}] 1 PlaneStress 1
                }
            }
        }
        set end [expr {10 * $perSection}]
        if {$solid} {
            set loads [lmap k {1 2 3 4} value {-0.5 -0.5 0.5 0.5} {
                list load [expr {$end + $k}] $value 0 0
            }]
        } else {
            set loads [list [list load [expr {$end + 1}] -1 0] [list load [expr {$end + 2}] 1 0]]
        }
        applyLoads [join $loads "\n"]
        set along [expr {$solid ? 3 : 2}]
        near [lmap k [lrange {1 2 3 4} 0 $perSection-1] {nodeDisp [expr {$end + $k}] $along}] \
            [lrepeat $perSection -$deflection] 1e-9
    }
}
