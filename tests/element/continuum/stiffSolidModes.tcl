package require check

# The modes of a solid far stiffer than the springs that hold it. Its stiffness, summed in double
# precision, lends a motion as one body forces of ε times its entries, as large as the springs'
# beside a modulus 1e11 times theirs: the modes came out 7.5e-5 off with success, or were refused.

# The kinds of element, each with the nodes beyond the corners that it needs, whether it is a
# brick, and whether its nodes carry a pore pressure after their displacements.
set planeSides {0.5 0  1 0.5  0.5 1  0 0.5  0.5 0.5}
set brickEdges {0.5 0 0  1 0.5 0  0.5 1 0  0 0.5 0  0.5 0 1  1 0.5 1  0.5 1 1  0 0.5 1
                0 0 0.5  1 0 0.5  1 1 0.5  0 1 0.5}
set kinds [dict create \
    quad {} tri31 {} quad3d {} bbarQuad {} enhancedQuad {} SSPquad {} quadUP {up 1} \
    bbarQuadUP {up 1} SSPquadUP {up 1} \
    nineNodeMixedQuad [list extra $planeSides] 9_4_QuadUP [list extra $planeSides up 1] \
    stdBrick {brick 1} bbarBrick {brick 1} SSPbrick {brick 1} brickUP {brick 1 up 1} \
    bbarBrickUP {brick 1 up 1} SSPbrickUP {brick 1 up 1} \
    20NodeBrick [list brick 1 extra $brickEdges] \
    20_8_BrickUP [list brick 1 extra $brickEdges up 1]]

# A unit square or cube of `kind` (two tri31 for tri31) of modulus E, on springs of 50 in every
# direction from supports at its bottom corners, 0.5 of mass in every direction at each top
# corner; or, `free`, without the springs and with that mass at the bottom corners too. A quad3d
# lies in the plane z = 5, held across it; pore pressures are held.
proc solidOnSprings {kind E {free 0}} {
    set traits [dict merge {brick 0 up 0 extra {}} [dict get $::kinds $kind]]
    set brick [dict get $traits brick]
    set up [dict get $traits up]
    wipe
    set ndm [expr {$brick || $kind eq "quad3d" ? 3 : 2}]
    set dimension [expr {$brick ? 3 : 2}]
    set ndf [expr {$ndm + $up}]
    model basic -ndm $ndm -ndf $ndf
    set dirs [expr {$dimension == 3 ? {1 2 3} : {1 2}}]
    set levels [expr {$brick ? {0 1} : ($kind eq "quad3d" ? {5} : {{}})}]
    set node 0
    foreach z $levels {
        foreach {x y} {0 0  1 0  1 1  0 1} {
            node [incr node] $x $y {*}$z
        }
    }
    # The nodes beyond the corners carry no pore pressure.
    set others [expr {$up ? [list -ndf $ndm] : {}}]
    set extra [dict get $traits extra]
    for {set i 0} {$i < [llength $extra]} {incr i $dimension} {
        node [incr node] {*}[lrange $extra $i [expr {$i + $dimension - 1}]] {*}$others
    }
    set numNodes $node
    set bottom [expr {$brick ? {1 2 3 4} : {1 2}}]
    set top [expr {$brick ? {5 6 7 8} : {3 4}}]
    uniaxialMaterial Elastic 1 50.0
    set springs [lmap dir $dirs {list 1}]
    foreach node [expr {$free ? {} : $bottom}] {
        set support [expr {100 + $node}]
        set supportDOFs [expr {$kind eq "quad3d" ? 3 : $dimension}]
        node $support {*}[nodeCoord $node] -ndf $supportDOFs
        fix $support {*}[lrepeat $supportDOFs 1]
        set end $node
        if {$up} {
            # A spring joins nodes of as many DOFs as the model's dimension.
            set end [expr {200 + $node}]
            node $end {*}[nodeCoord $node] -ndf $dimension
            equalDOF $node $end {*}$dirs
        }
        element zeroLength $support $support $end -mat {*}$springs -dir {*}$dirs
    }
    set held [expr {$kind eq "quad3d" || $up ? {0} : {}}]
    foreach node [expr {$free ? [concat $bottom $top] : $top}] {
        mass $node {*}[lmap dir $dirs {list 0.5}] {*}$held
    }
    for {set node 1} {$node <= $numNodes} {incr node} {
        if {$kind eq "quad3d"} {
            fix $node 0 0 1
        } elseif {$up && [llength [nodeDisp $node]] == $ndf} {
            fix $node {*}[lrepeat $dimension 0] 1
        }
    }
    nDMaterial ElasticIsotropic 1 $E 0.25 0.0
    set nodes {}
    for {set node 1} {$node <= $numNodes} {incr node} {
        lappend nodes $node
    }
    # Fluid: bulk modulus, density 0, permeabilities.
    set fluid {2.2 0.0 0.01 0.01}
    switch $kind {
        quad - quad3d {element $kind 1 {*}$nodes 0.1 PlaneStress 1}
        tri31 {
            element tri31 1 1 2 3 0.1 PlaneStress 1
            element tri31 2 1 3 4 0.1 PlaneStress 1
        }
        bbarQuad - nineNodeMixedQuad {element $kind 1 {*}$nodes 1}
        enhancedQuad {element enhancedQuad 1 {*}$nodes PlaneStress 1}
        SSPquad {element SSPquad 1 {*}$nodes 1 PlaneStress 0.1}
        quadUP - 9_4_QuadUP {element $kind 1 {*}$nodes 0.1 1 {*}$fluid}
        bbarQuadUP {
            # In its elastic stage, of G and K those of material 1.
            nDMaterial PressureIndependMultiYield 2 2 0.0 [expr {$E / 2.5}] [expr {$E / 1.5}] \
                [expr {$E * 1e-3}] 0.1
            element bbarQuadUP 1 {*}$nodes 0.1 2 {*}$fluid
        }
        SSPquadUP {element SSPquadUP 1 {*}$nodes 1 0.1 {*}$fluid 0.7 0.0}
        stdBrick - bbarBrick - SSPbrick - 20NodeBrick {element $kind 1 {*}$nodes 1}
        brickUP - bbarBrickUP - 20_8_BrickUP {element $kind 1 {*}$nodes 1 {*}$fluid 0.01}
        SSPbrickUP {element SSPbrickUP 1 {*}$nodes 1 {*}$fluid 0.01 0.7 0.0}
    }
}

# As one body, the sway and the rocking of the square or cube share the eigenvalues k/m (3 ∓ 2√2)
# and it rises and turns at k/m; with unit masses on every DOF of its four or eight corners,
# k/2 (1 ∓ 1/√2) and k/2. The solid's own flexibility moves them by some k/(E·t), 5e-9 at most
# here.
set r [expr {sqrt(2.0)}]
set plane [list [expr {100 * (3 - 2 * $r)}] 100.0 [expr {100 * (3 + 2 * $r)}]]
set planeStandard [list [expr {25 * (1 - 1 / $r)}] 25.0 [expr {25 * (1 + 1 / $r)}]]
set solid [list [expr {100 * (3 - 2 * $r)}] [expr {100 * (3 - 2 * $r)}] 100.0]
set solidStandard [list [expr {25 * (1 - 1 / $r)}] [expr {25 * (1 - 1 / $r)}] 25.0]

dict for {kind traits} $kinds {
    scenario "a $kind far stiffer than its springs moves as one body on them" {
        set brick [dict exists $traits brick]
        set generalized [expr {$brick ? $solid : $plane}]
        # The nodes beyond the corners have unit masses of their own in the standard problem.
        set quadratic [dict exists $traits extra]
        set standard [expr {$quadratic ? {} : ($brick ? $solidStandard : $planeStandard)}]
        foreach E {1e12 1e13 1e14} {
            foreach {system solver expected} [list ProfileSPD {} $generalized \
                                                   UmfPack {} $generalized \
                                                   ProfileSPD -fullGenLapack $generalized \
                                                   BandGeneral -genBandArpack $generalized \
                                                   ProfileSPD {-symmBandLapack -standard} $standard] {
                if {$expected eq ""} continue
                solidOnSprings $kind $E
                system $system
                foreach value [eigen {*}$solver 3] reference $expected {
                    near $value $reference 1e-6
                }
            }
        }
    }
}

# With unit masses on every DOF of its twenty nodes, the cube sways and rocks at (45 ∓ √1025)/4
# and rises at 10. Inverse iteration by the factor of the elements' tangents converged to the
# modes of those tangents, which hold its motion as one body to some ε·E: beside springs 2e13
# times softer its sway was refused, and only the residual of K·φ formed again from the cube's
# geometry, weighed by that factor, corrects it.
scenario "a twenty-node cube far stiffer than its springs sways as one body in the standard problem" {
    set sway [expr {(45 - sqrt(1025)) / 4}]
    foreach kind {20NodeBrick 20_8_BrickUP} {
        foreach count {1 2 3} {
            solidOnSprings $kind 1e15
            system ProfileSPD
            foreach value [eigen -symmBandLapack -standard $count] \
                reference [lrange [list $sway $sway 10.0] 0 $count-1] {
                near $value $reference 1e-6
            }
        }
    }
}

# Free, the solid's motions as one body strain nothing: their eigenvalues are 0 to the round-off of
# K·φ in extended precision, some 1e-17 here, where the tangent in double precision left them
# 1e-4 to 1e-2, some below 0, beside a first elastic mode of 1e11 to 1e12.
dict for {kind traits} $kinds {
    if {[dict exists $traits up]} continue
    scenario "a free $kind has its rigid-body modes at 0" {
        set rigid [expr {[dict exists $traits brick] ? 6 : 3}]
        solidOnSprings $kind 1e13 1
        foreach value [lrange [eigen [expr {$rigid + 1}]] 0 [expr {$rigid - 1}]] {
            near $value 0.0 1e-9
        }
    }
}

# A square mesh of `size` by `size` unit quads of modulus 1e3 and density 1, fixed along its
# bottom under `constraints`, whose upper half's middle half of the width is of modulus E.
proc meshWithStiffZone {size E {constraints Plain}} {
    wipe
    model basic -ndm 2 -ndf 2
    set row [expr {$size + 1}]
    for {set j 0} {$j <= $size} {incr j} {
        for {set i 0} {$i <= $size} {incr i} {
            node [expr {1 + $i + $row * $j}] $i $j
        }
    }
    for {set i 1} {$i <= $row} {incr i} {
        fix $i 1 1
    }
    nDMaterial ElasticIsotropic 1 1e3 0.3 1.0
    nDMaterial ElasticIsotropic 2 $E 0.3 1.0
    set element 0
    for {set j 0} {$j < $size} {incr j} {
        for {set i 0} {$i < $size} {incr i} {
            set first [expr {1 + $i + $row * $j}]
            set zone [expr {2 * $j >= $size && 4 * $i >= $size && 4 * $i < 3 * $size}]
            element quad [incr element] $first [expr {$first + 1}] [expr {$first + $row + 1}] \
                [expr {$first + $row}] 1.0 PlaneStress [expr {$zone ? 2 : 1}]
        }
    }
    constraints {*}$constraints
    system UmfPack
    numberer RCM
}

scenario "a zone of quads far stiffer than the mesh around it turns in it as one body" {
    # Its modes are those of the mesh with the zone rigid, to some 1e3/E: the three lowest of the
    # meshes of 20 and 40, of that rigid zone in double precision. The zone's tangents lend its
    # motion as one body forces of ε·E; the check's factor of K, of those tangents, held its
    # modes to those forces, and the mesh of 40 was past what it factored, its first mode
    # 0.3057069 and 0.3060483 with success. Beside the penalties of 1e100 that hold the supports,
    # the factor was refused for the digits of its pivots against them: 1.226182 with success.
    # The mesh of 60 was past what the factor's profile held, its first mode 0.1357769 with
    # success. Held by Lagrange multipliers, whose factor of K holds them by a penalty, nothing
    # refined the modes, and the mesh of 40 was refused.
    foreach {size E constraints expected} {
        20 1e14 Plain {1.226180037 7.195620651 8.416809417}
        20 1e16 Plain {1.226180037 7.195620651 8.416809417}
        20 1e14 {Penalty 1e100 1e100} {1.226180037 7.195620651 8.416809417}
        40 1e14 Plain {0.3057052748 1.796449606 2.106022486}
        40 1e14 Lagrange {0.3057052748 1.796449606 2.106022486}
        60 1e14 Plain {0.1357715709 0.7980669575 0.9360028694}
    } {
        meshWithStiffZone $size $E $constraints
        foreach value [eigen 3] reference $expected {
            near $value $reference 1e-6
        }
    }
    # Beyond, double precision keeps too few of the shapes' digits for the factor's iteration to
    # give them: the modes are refused, and never some other model's with success. The mesh of
    # 60 beside a zone 1e12 times as stiff is past what the factor in quadruple precision holds:
    # 0.1361037 came out with success; its factor in double precision converges to a quarter a
    # step. Held by Lagrange multipliers its K of the elements holds the supports' motions, and
    # only the factor in quadruple precision bounds a mode: 0.1360295 came out with success.
    foreach {size E constraints expected refusal} {
        40 1e16 Plain {0.3057052748 1.796449606 2.106022486}
        "round-off has left mode *, most at node * DOF *"
        60 1e15 Plain {0.1357715709 0.7980669575 0.9360028694}
        "round-off may have left mode 1 *, of 7320 equations, is beyond the size*"
        60 1e15 Lagrange {0.1357715709 0.7980669575 0.9360028694}
        "round-off may have left mode 1 *, of 7564 equations, is beyond the size*"
    } {
        meshWithStiffZone $size $E $constraints
        if {![catch {eigen 3} values]} {
            foreach value $values reference $expected {
                near $value $reference 1e-6
            }
        } else {
            contains $values $refusal
        }
    }
}

# A free mesh of 4 by 3 quads, bbarQuads and SSPquads of 2e7 to 5e7, three of its SSPquads of
# 1.7e12 to 1.1e15, a truss along its top. Inverse iteration by the factor of the elements'
# tangents converged to the modes of those tangents, whose stabilization lends the stiff quads'
# motions as one body forces of some ε·E: its tenth mode stayed 1.17e-6 of itself from the
# model's by its bound, step after step, and was refused under four of seven solutions, where
# the residual of K·φ formed again from the quads' geometry, weighed by that factor, corrects it.
scenario "a free mesh beside stabilized quads 5e7 times as stiff as the rest" {
    # Tag, type, nodes, E, ν and density of each quad's material; a quad of 0.01 in plane stress
    # has a density of its own after them, an SSPquad is 0.01 thick.
    set quads {
        1 quad 1 2 102 101 30232909.704760954 0.3 2.0 0.001
        2 bbarQuad 2 3 103 102 33772887.81591762 0.3 0.002 -
        3 bbarQuad 3 4 104 103 50078136.64412212 0.45 0.002 -
        4 quad 4 5 105 104 47450377.983618885 0.0 2.0 2.5
        5 quad 101 102 202 201 34146392.8655009 0.0 0.002 2.5
        6 SSPquad 102 103 203 202 29655034.479003906 0.0 0.002 -
        7 quad 103 104 204 203 18320158.959336724 0.0 0.0 0.001
        8 SSPquad 104 105 205 204 970071649514152.0 0.45 0.0 -
        9 quad 201 202 302 301 15792405.028150948 0.45 0.0 0.001
        10 SSPquad 202 203 303 302 1098035099121540.2 0.2 0.0 -
        11 quad 203 204 304 303 24209381.2672948 0.2 0.002 2.5
        12 SSPquad 204 205 305 304 1712106912220.9016 0.3 0.0 -
    }
    # Of the mesh's K and M formed and solved in 60 digits, apart from this program: three
    # rigid-body modes of 0, then these.
    set expected {6286297.27708 10391085.9027 15064791.938 18029903.4167 26281054.1522
                  29628155.9042 36420221.8597 36895403.5923 42588784.8441}
    foreach {constraints numberer system solver} {
        Transformation AMD BandGeneral {}
        Plain RCM ProfileSPD -fullGenLapack
        Lagrange AMD SparseGEN -genBandArpack
        Transformation RCM SparseSYM {}
    } {
        wipe
        model basic -ndm 2 -ndf 2
        for {set j 0} {$j <= 3} {incr j} {
            for {set i 0} {$i <= 4} {incr i} {
                node [expr {100 * $j + $i + 1}] [expr {2.0 * $i}] [expr {1.0 * $j}]
            }
        }
        uniaxialMaterial Elastic 1 1612244.1162557867
        element truss 13 301 305 1.0 1
        foreach {tag type a b c d E nu rho density} $quads {
            nDMaterial ElasticIsotropic $tag $E $nu $rho
            switch $type {
                quad {element quad $tag $a $b $c $d 0.01 PlaneStress $tag 0.0 $density}
                bbarQuad {element bbarQuad $tag $a $b $c $d $tag}
                SSPquad {element SSPquad $tag $a $b $c $d $tag PlaneStress 0.01}
            }
        }
        constraints $constraints
        numberer $numberer
        system $system
        set values [eigen {*}$solver 12]
        near [lrange $values 0 2] {0 0 0} 1e-9
        foreach value [lrange $values 3 end] reference $expected {
            near $value $reference 1e-6
        }
    }
}
