package require check
package require statics

# A cube of side 1 on nodes of four DOFs, held laterally and at its base as in an oedometer.
proc oedometer {type bulk permeability} {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0  1 0  1 1  0 1} {
            node [incr tag] $x $y $z
            fix $tag 1 1 [expr {$z == 0}] 0
        }
    }
    element $type 1 1 2 3 4 5 6 7 8 1 $bulk 1 {*}[lrepeat 3 $permeability]
    pattern Plain 1 Constant {foreach tag {5 6 7 8} {load $tag 0 0 -0.25 0}}
}

# With λ = G = 120 the constrained modulus M is 360; the fluid's bulk modulus 100 gives the
# storage S = 0.01.
foreach type {brickUP bbarBrickUP} {
    scenario "a $type in an oedometer settles q/M drained, and undrained q/(M + 1/S) at once" {
        oedometer $type 100 0
        foreach tag {1 2 3 4 5 6 7 8} {fix $tag 0 0 0 1}
        solve
        near [lmap tag {5 6 7 8} {nodeDisp $tag 3}] [lrepeat 4 [expr {-1 / 360.0}]] 1e-12

        wipe
        oedometer $type 100 0
        defineTransient
        equal [analyze 1 0.1] 0
        near [lmap tag {5 6 7 8} {nodeDisp $tag 3}] [lrepeat 4 [expr {-1 / 460.0}]] 1e-12
        # p = q / (1 + M S)
        near [lmap tag {1 2 3 4 5 6 7 8} {nodeVel $tag 4}] [lrepeat 8 [expr {1 / 4.6}]] 1e-12
    }
}

# Four cells in a column 1 deep; the fluid has the density 1.5 and the gravity 10 acts on it alone.
# Newmark's γ = 1.5, β = 1 damps the pressures to their steady state quickly. SSPbrickUP has a void
# ratio of 0.5 and no pressure stabilization.
foreach {type extra} {brickUP {}  bbarBrickUP {}  SSPbrickUP {0.5 0}} {
    scenario "gravity alone makes the pore pressure in a column of $type hydrostatic" {
        model basic -ndm 3 -ndf 4
        nDMaterial ElasticIsotropic 1 300 0.25
        for {set level 0} {$level <= 4} {incr level} {
            foreach {k x y} {1 0 0  2 0.25 0  3 0.25 0.25  4 0 0.25} {
                set tag [expr {4 * $level + $k}]
                node $tag $x $y [expr {$level / 4.0}]
                fix $tag 1 1 [expr {$level == 0}] [expr {$level == 4}]
            }
            if {$level > 0} {
                set a [expr {4 * ($level - 1)}]
                element $type $level {*}[lmap k {1 2 3 4 5 6 7 8} {expr {$a + $k}}] 1 2.2e6 1.5 \
                    1e-3 1e-3 1e-3 {*}$extra 0 0 -10
            }
        }
        defineTransient 1.5 1
        equal [analyze 60 10] 0
        foreach level {0 1 2 3 4} {
            set depth [expr {1 - $level / 4.0}]
            foreach k {1 2 3 4} {
                near [nodeVel [expr {4 * $level + $k}] 4] [expr {15 * $depth}] 1e-9
            }
        }
    }
}

# Ten unit cells of E = 1000, ν = 0, clamped at one end and bent by a unit couple at the other,
# with their pressures fixed: beam theory's end deflection is M L² / (2 E I) = 0.6. The trilinear
# brick locks in shear to two thirds of it, the B-bar brick less.
scenario "ten u-p bricks one deep bend under an end moment as their strain operators allow" {
    foreach {type deflection} {brickUP 0.4  bbarBrickUP 0.5568267137} {
        wipe
        model basic -ndm 3 -ndf 4
        nDMaterial ElasticIsotropic 1 1000 0
        for {set i 0} {$i <= 10} {incr i} {
            foreach {k y z} {1 0 0  2 1 0  3 1 1  4 0 1} {
                set tag [expr {4 * $i + $k}]
                node $tag $i $y $z
                fix $tag {*}[lrepeat 3 [expr {$i == 0}]] 1
            }
            if {$i > 0} {
                set a [expr {4 * ($i - 1)}]
                element $type $i {*}[lmap k {1 5 6 2 4 8 7 3} {expr {$a + $k}}] 1 2.2e6 1 1 1 1
            }
        }
        applyLoads {
            foreach tag {41 42} {load $tag -0.5 0 0 0}
            foreach tag {43 44} {load $tag 0.5 0 0 0}
        }
        near [lmap tag {41 42 43 44} {nodeDisp $tag 3}] [lrepeat 4 -$deflection] 1e-9
    }
}

proc upCube {} {
    model basic -ndm 3 -ndf 4
    nDMaterial ElasticIsotropic 1 300 0.25 2
    set tag 0
    foreach z {0 2} {
        foreach {x y} {0 0  2 0  2 2  0 2} {node [incr tag] $x $y $z}
    }
}

scenario "u-p bricks that cannot work are refused, and nothing is added" {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach type {brickUP bbarBrickUP} {
        fails {element $type 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1} "not compatible with $type element"
    }
    wipe
    upCube
    node 9 0 0 4 -ndf 3
    nDMaterial PlaneStress 2 1
    foreach {words message} {
        {brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1}       "Want: element brickUP eleTag? N1? N2?"
        {bbarBrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1}   "Want: element BBarBrickUP eleTag? N1?"
        {brickUP x 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1}     "WARNING invalid brickUP eleTag"
        {brickUP 1 1 2 3 x 5 6 7 8 1 2.2e6 1 1 1 1}     "WARNING invalid Node number\nbrickUP element: 1\n"
        {brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 x 1}     "WARNING invalid permeability_y\n"
        {brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1 0 x} "WARNING invalid b2\n"
        {brickUP 1 1 2 3 4 5 6 7 8 7 2.2e6 1 1 1 1}     "WARNING material not found\nMaterial: 7\nbrickUP element: 1\n"
        {brickUP 1 1 2 3 4 5 6 7 8 2 2.2e6 1 1 1 1}     "BrickUP::constructor - failed to get a material of type: ThreeDimensional"
        {brickUP 1 1 2 3 4 5 6 7 8 1 0 1 1 1 1}         "the fluid bulk modulus must be positive"
        {bbarBrickUP 1 1 2 3 4 5 6 7 8 1 -1 1 1 1 1}    "the fluid bulk modulus must be positive"
        {brickUP 1 5 6 7 8 1 2 3 4 1 2.2e6 1 1 1 1}     "Jacobian"
        {bbarBrickUP 1 1 2 3 4 5 6 7 9 1 2.2e6 1 1 1 1} "needs 3 coordinates and 4 dof"
    } {
        fails {element {*}$words} $message
    }
    equal [getEleTags] ""
}

scenario "vPerm sets the permeabilities in y and z, hPerm the one in x" {
    upCube
    element brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 0 0 0
    element bbarBrickUP 2 1 2 3 4 5 6 7 8 1 2.2e6 1 0 0 0
    element brickUP 3 1 2 3 4 5 6 7 8 1 2.2e6 1 0.3 0.2 0.2
    element bbarBrickUP 4 1 2 3 4 5 6 7 8 1 2.2e6 1 0.3 0.2 0.2
    foreach {id tag word value} {1 1 vPerm 0.2  2 1 hPerm 0.3  3 2 vPerm 0.2  4 2 hPerm 0.3} {
        parameter $id element $tag $word
        updateParameter $id $value
    }
    near [eleResponse 1 damp] [eleResponse 3 damp] 1e-14
    near [eleResponse 2 damp] [eleResponse 4 damp] 1e-14
    holds {[eleResponse 1 damp] ne [eleResponse 2 damp]}
}

scenario "u-p bricks describe their forces and stresses, print themselves and draw their faces" {
    upCube
    element brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1
    element bbarBrickUP 2 1 2 3 4 5 6 7 8 1 2.2e6 1 1 1 1
    recorder Element -xml up.xml -ele 1 2 stresses
    recorder Element -xml upForces.xml -ele 1 forces
    record
    remove recorders
    contains [readFile up.xml] {eleType="BrickUP"*sigma11*sigma22*sigma33*sigma12*sigma23*sigma13*<GaussPoint number="8"*eleType="BBarBrickUP"}
    contains [readFile upForces.xml] {*P3_8*Pp_8*}
    equal [llength [eleResponse 1 stresses]] 48
    equal [llength [eleResponse 2 forces]] 32
    equal [llength [eleResponse 1 mass]] 1024
    equal [eleResponse 1 material 9 stress] ""
    prints {print ele 1} "\nEight Node BrickUP \nElement Number: 1\nNode 1 : 1\n*Node 8 : 8\nMaterial Information : \n *"
    prints {print ele 2} "\nEight Node BBarBrickUP \n*"
    prints {print ele -flag 2 1} "#Brick\n#NODE 0 0 0 0 0 0\n*#AVERAGE_STRESS 0 0 0 0 0 0 \n#AVERAGE_STRAIN 0 0 0 0 0 0 \n"
}
