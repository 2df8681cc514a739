package require check
package require statics

# The extra words of a u-p brick: fBulk, fDen, the three permeabilities, e and alpha.
proc sspBrick {type ndf tag nodes material {fluid {2.2e6 1 1 1 1 0.5 0}}} {
    element $type $tag {*}$nodes $material {*}[expr {$ndf == 4 ? $fluid : {}}]
}

# Ten unit cells of E = 1000, ν = 0, clamped at one end and bent by a unit couple at the other:
# beam theory's end deflection M L² / (2 E I) = 0.6, which one cell through the depth gives exactly.
foreach {type ndf} {SSPbrick 3 SSPbrickUP 4} {
    scenario "ten $type one deep bend under an end moment as beam theory says" {
        model basic -ndm 3 -ndf $ndf
        nDMaterial ElasticIsotropic 1 1000 0
        for {set i 0} {$i <= 10} {incr i} {
            foreach {k y z} {1 0 0  2 1 0  3 1 1  4 0 1} {
                set tag [expr {4 * $i + $k}]
                node $tag $i $y $z
                fix $tag {*}[lrepeat 3 [expr {$i == 0}]] {*}[lrepeat [expr {$ndf - 3}] 1]
            }
            if {$i > 0} {
                set a [expr {4 * ($i - 1)}]
                sspBrick $type $ndf $i [lmap k {1 5 6 2 4 8 7 3} {expr {$a + $k}}] 1
            }
        }
        set ::rest [lrepeat [expr {$ndf - 3}] 0]
        applyLoads {
            foreach tag {41 42} {load $tag -0.5 0 0 {*}$::rest}
            foreach tag {43 44} {load $tag 0.5 0 0 {*}$::rest}
        }
        near [lmap tag {41 42 43 44} {nodeDisp $tag 3}] [lrepeat 4 -0.6] 1e-9
    }

    # A block of two by two by two cells whose inner node is moved, held at its outer nodes to a
    # linear field: every node follows the field and the material carries Hooke's stress.
    scenario "a block of eight $type around a moved inner node passes the patch test" {
        model basic -ndm 3 -ndf $ndf
        nDMaterial ElasticIsotropic 1 1e6 0.25
        foreach i {0 1 2} {
            foreach j {0 1 2} {
                foreach k {0 1 2} {
                    set position [list $i $j $k]
                    if {$position eq {1 1 1}} {set position {1.2 0.85 1.1}}
                    node [expr {100 * $i + 10 * $j + $k}] {*}$position
                }
            }
        }
        set tag 0
        foreach i {0 1} {
            foreach j {0 1} {
                foreach k {0 1} {
                    set a [expr {100 * $i + 10 * $j + $k}]
                    sspBrick $type $ndf [incr tag] [lmap offset {0 100 110 10 1 101 111 11} {
                        expr {$a + $offset}
                    }] 1
                }
            }
        }
        set gradient {{1e-3 1e-3 0} {0 1e-3 2e-3} {3e-3 0 1e-3}}
        pattern Plain 1 Linear {
            foreach node [getNodeTags] {
                if {$ndf == 4} {fix $node 0 0 0 1}
                if {$node == 111} continue
                foreach dof {1 2 3} row $gradient {
                    set value 0
                    foreach g $row x [nodeCoord $node] {set value [expr {$value + $g * $x}]}
                    sp $node $dof $value
                }
            }
        }
        solve
        foreach dof {1 2 3} row $gradient {
            set value 0
            foreach g $row x [nodeCoord 111] {set value [expr {$value + $g * $x}]}
            near [nodeDisp 111 $dof] $value 1e-12
        }
        foreach tag [getEleTags] {near [eleResponse $tag stress] {2000 2000 2000 400 800 1200} 1e-7}
    }
}

# A cube of side 1 on nodes of four DOFs, held laterally and at its base as in an oedometer. With
# λ = G = 120 the constrained modulus M is 360; the void ratio 1 and the fluid's bulk modulus 50
# give the storage S = n/K_f = 0.01. The pressure stabilization keeps the pressures even.
proc oedometer {} {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0  1 0  1 1  0 1} {
            node [incr tag] $x $y $z
            fix $tag 1 1 [expr {$z == 0}] 0
        }
    }
    element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 50 1 0 0 0 1 1e-3
    pattern Plain 1 Constant {foreach tag {5 6 7 8} {load $tag 0 0 -0.25 0}}
}

scenario "a massless SSPbrickUP in an oedometer settles q/M drained, and undrained q/(M + 1/S) at once" {
    oedometer
    foreach tag {1 2 3 4 5 6 7 8} {fix $tag 0 0 0 1}
    solve
    near [lmap tag {5 6 7 8} {nodeDisp $tag 3}] [lrepeat 4 [expr {-1 / 360.0}]] 1e-12

    wipe
    oedometer
    defineTransient
    equal [analyze 1 0.1] 0
    near [lmap tag {5 6 7 8} {nodeDisp $tag 3}] [lrepeat 4 [expr {-1 / 460.0}]] 1e-12
    # p = q / (1 + M S)
    near [lmap tag {1 2 3 4 5 6 7 8} {nodeVel $tag 4}] [lrepeat 8 [expr {1 / 4.6}]] 1e-12
}

proc cube {ndf} {
    model basic -ndm 3 -ndf $ndf
    nDMaterial ElasticIsotropic 1 300 0.25 2
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0  1 0  1 1  0 1} {node [incr tag] $x $y $z}
    }
    fix 1 {*}[lrepeat $ndf 1]
}

scenario "the SSP bricks read the optional values that are given, the rest 0" {
    cube 3
    # b1 alone, per unit volume, on the nodal weights of 1/8.
    element SSPbrick 1 1 2 3 4 5 6 7 8 1 -8
    near [eleForce 1] [concat {*}[lrepeat 8 {1 0 0}]] 1e-12
    element SSPBrick 2 1 2 3 4 5 6 7 8 1 0 -8
    near [eleForce 2] [concat {*}[lrepeat 8 {0 1 0}]] 1e-12
    wipe
    cube 4
    # b1 and b2, per unit mass of the density 2; the fluid of density 1 with k = (1, 2, 3) drives
    # the flow ρ_f V Σ B_d k_d b_d.
    element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 2 3 0.5 0 -4 -4
    set expected {}
    foreach {x y z} {0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  1 0 1  1 1 1  0 1 1} {
        # The mean gradient of a corner of the unit cube is ±1/4 in each direction.
        set flow [expr {-(($x ? 1 : -1) * 1 + ($y ? 1 : -1) * 2) * 4 / 4.0}]
        lappend expected 1 1 0 $flow
    }
    near [eleForce 1] $expected 1e-12
    element SSPBrickUP 2 1 2 3 4 5 6 7 8 1 2.2e6 1 1 2 3 0.5 0 0 0 -4
    holds {[lindex [eleForce 2] 2] == 1}
}

# The permeabilities reach the damping; see the element's own tests.
scenario "SSPbrickUP takes its permeabilities and passes other words to its material" {
    cube 4
    element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0.5 0
    foreach {id word} {1 xPerm  2 yPerm  3 zPerm} {parameter $id element 1 $word}
    fails {parameter 4 element 1 kPerm}
    parameter 5 element 1 material 4 E
    updateParameter 5 600
    fails {parameter 6 element 1 material 5 E}
    prints {print ele 1} "SSPbrickUP, element id:  1\n   Connected external nodes:  1 2 3 4 5 6 7 8 "
}

scenario "SSP bricks that cannot work are refused, and nothing is added" {
    cube 4
    node 9 0 0 2 -ndf 3
    nDMaterial PlaneStress 2 1
    foreach {words message} {
        {SSPbrick 1 1 2 3 4 5 6 7 8}                             "Invalid #args, want: element SSPbrick eleTag?"
        {SSPbrick 1 1 2 3 x 5 6 7 8 1}                           "WARNING invalid integer data: element SSPbrick 1\n"
        {SSPbrick 1 1 2 3 4 5 6 7 8 7}                           "WARNING element SSPbrick 1\n Material: 7not found\n"
        {SSPbrick 1 1 2 3 4 5 6 7 8 1 0 x}                       "WARNING invalid optional data: element SSPbrick 1\n"
        {SSPbrick 1 1 2 3 4 5 6 7 8 2}                           "SSPbrick::SSPbrick - failed to get copy of material model"
        {SSPbrick 1 1 2 3 4 5 6 7 8 1}                           "needs 3 coordinates and 3 dof"
        {SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0.5}       "Invalid #args, want: element SSPbrickUP eleTag?"
        {SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 x 1 0.5 0}     "WARNING invalid double data: element SSPbrickUP 1\n"
        {SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0.5 0 x}   "WARNING invalid optional data: element SSPbrickUP 1\n"
        {SSPBrickUP 1 1 2 3 4 5 6 7 8 7 2.2e6 1 1 1 1 0.5 0}     "WARNING element SSPbrickUP 1\n Material: 7not found\n"
        {SSPbrickUP 1 1 2 3 4 5 6 7 8 1 0 1 1 1 1 0.5 0}         "the fluid bulk modulus fBulk must be positive"
        {SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 -1 0}      "the void ratio e must be above -1"
        {SSPbrickUP 1 5 6 7 8 1 2 3 4 1 2.2e6 1 1 1 1 0.5 0}     "Jacobian"
        {SSPbrickUP 1 1 2 3 4 5 6 7 9 1 2.2e6 1 1 1 1 0.5 0}     "needs 3 coordinates and 4 dof"
    } {
        fails {element {*}$words} $message
    }
    # Folded: a corner is pushed deep inside.
    node 10 0.75 0.75 0.75
    fails {element SSPbrickUP 1 10 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0.5 0} "Jacobian"
    equal [getEleTags] ""
}
