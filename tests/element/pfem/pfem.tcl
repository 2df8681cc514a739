package require check

# A column of water of height H = 1 in a box of width 1, at rest under gravity g: the bottom nodes
# are held, the top ones slide along the walls, and the free surface has zero pressure. One step
# must give the hydrostatic pressure rho g (H - y) with the water still, which a linear pressure
# field represents exactly.
set rho 1000.0
set g 10.0

# The pressure node of a fluid node: the one that sits where it does, with a tag below those of the
# model.
proc pressureNodeOf {fluidNode} {
    foreach tag [getNodeTags] {
        if {$tag <= 0 && [nodeCoord $tag] eq [nodeCoord $fluidNode]} {
            return $tag
        }
    }
    error "node $fluidNode has no pressure node"
}

proc solveOneStep {} {
    constraints Plain
    numberer Plain
    system UmfPack
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze 1 0.01] 0
}

proc square {variant args} {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
    element PFEMElement2D $variant 1 1 2 3 $::rho 1e-3 0 -$::g {*}$args
    element PFEMElement2D $variant 2 1 3 4 $::rho 1e-3 0 -$::g {*}$args
}

proc holdTheBox {pressureDOFs} {
    fix 1 1 1
    fix 2 1 1
    fix 3 1 0
    fix 4 1 0
    foreach fluidNode {3 4} {
        fix [pressureNodeOf $fluidNode] 1 {*}[lrepeat [expr {$pressureDOFs - 1}] 0]
    }
}

scenario "a still column of water has the hydrostatic pressure after one step" {
    # The bubble element without compressibility, whose pressure mass would lag the pressure.
    foreach {variant pressureDOFs options} {pressureGradient 3 {} bubble 1 {1.0 0}} {
        wipe
        square $variant {*}$options
        equal [lsort -integer [getNodeTags]] {-3 -2 -1 0 1 2 3 4}
        holdTheBox $pressureDOFs
        solveOneStep
        near [nodePressure 1] [expr {$rho * $g}] 1e-6
        near [nodePressure 2] [expr {$rho * $g}] 1e-6
        near [nodePressure 3] 0 1e-9
        near [nodeVel 3 2] 0 1e-12
        near [nodeVel 4 2] 0 1e-12
    }
}

# The unit cube in six tetrahedra around its diagonal, each with its nodes in positive order. Node
# 1 + x + 2y + 4z is at (x, y, z).
proc cube {} {
    model basic -ndm 3 -ndf 3
    for {set tag 1} {$tag <= 8} {incr tag} {
        set i [expr {$tag - 1}]
        node $tag [expr {$i & 1}] [expr {($i >> 1) & 1}] [expr {($i >> 2) & 1}]
    }
    set element 0
    foreach path {{1 2 4} {1 4 2} {2 1 4} {2 4 1} {4 1 2} {4 2 1}} {
        set corner 0
        set nodes [list 1]
        foreach step $path {
            incr corner $step
            lappend nodes [expr {$corner + 1}]
        }
        if {[volumeSign {*}$nodes] < 0} {
            set nodes [list {*}[lrange $nodes 0 1] [lindex $nodes 3] [lindex $nodes 2]]
        }
        element PFEMElement3D [incr element] {*}$nodes $::rho 1e-3 0 -$::g 0
    }
}

proc volumeSign {n0 n1 n2 n3} {
    set origin [nodeCoord $n0]
    foreach n [list $n1 $n2 $n3] {
        lappend edges [lmap a [nodeCoord $n] b $origin {expr {$a - $b}}]
    }
    lassign $edges u v w
    lassign $u u1 u2 u3
    lassign $v v1 v2 v3
    lassign $w w1 w2 w3
    return [expr {$u1 * ($v2 * $w3 - $v3 * $w2) - $u2 * ($v1 * $w3 - $v3 * $w1) +
                  $u3 * ($v1 * $w2 - $v2 * $w1)}]
}

scenario "a still cube of water has the hydrostatic pressure after one step" {
    cube
    equal [llength [getNodeTags]] 16
    foreach bottom {1 2 5 6} {
        fix $bottom 1 1 1
    }
    foreach top {3 4 7 8} {
        fix $top 1 0 1
        fix [pressureNodeOf $top] 1 0 0 0
    }
    solveOneStep
    foreach bottom {1 2 5 6} {
        near [nodePressure $bottom] [expr {$rho * $g}] 1e-6
    }
    foreach top {3 4 7 8} {
        near [nodeVel $top 2] 0 1e-12
    }
}

# The numbers of a data array of a file.
proc dataArray {file name} {
    if {![regexp "Name=\"$name\"\[^>\]*>(\[^<\]*)<" [readFile $file] -> numbers]} {
        error "no array $name in $file"
    }
    join $numbers
}

scenario "the grid files show the pressure at the fluid nodes and leave the pressure nodes out" {
    square pressureGradient
    holdTheBox 3
    recorder pvd water pressure -precision 3
    solveOneStep
    lassign [lsort [glob water/*.vtu]] nodes triangles
    equal [dataArray $nodes NodeTag] {1 2 3 4}
    equal [dataArray $triangles NodeTag] {1 2 3 4}
    equal [dataArray $triangles connectivity] {0 1 2 0 2 3}
    equal [dataArray $triangles types] {5 5}
    near [dataArray $triangles Pressure] [list [expr {$rho * $g}] [expr {$rho * $g}] 0 0] 1e-3
}

scenario "a fluid element refuses nodes short of what it reads, and leaves no pressure node" {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 0 1  4 1 1} {node $tag $x $y}
    fails {element PFEMElement3D 1 1 2 3 4 1000 1e-3 0 -10 0} \
        "model dimensions and/or nodal DOF not compatible with PFEMElement3D"
    # A pressure node of one DOF serves the quasi-incompressible triangle, not one that reads three.
    element PFEMElement2D quasi-incompressible 1 1 2 3 1000 1e-3 0 -10
    fails {element PFEMElement2D pressureGradient 2 4 2 3 1000 1e-3 0 -10} \
        "pressure node -1 of node 2 has fewer than 3 dof in PFEMElement2D"
    equal [lsort -integer [getNodeTags]] {-2 -1 0 1 2 3 4}
    # The nodes of the plane in a model of space.
    model basic -ndm 3 -ndf 3
    fails {element PFEMElement3D 5 1 2 3 4 1000 1e-3 0 -10 0} \
        "node 1 needs 3 coordinates and dof in PFEMElement3D"
    equal [lsort -integer [getNodeTags]] {-2 -1 0 1 2 3 4}
}

scenario "a fluid element refused after making pressure nodes takes them back with their constraints" {
    # Node 3 has the coordinates of space but too few DOF for a pressure node, which the first two
    # fluid nodes have by then been given.
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  4 1 1} {node $tag $x $y}
    model basic -ndm 3 -ndf 2
    node 3 0 1 0
    foreach variant {quasi-incompressible pressureGradient bubble} {
        fails {element PFEMElement2D $variant 1 1 2 3 1000 1e-3 0 -10} \
            "failed to add Pressure_Constraint"
        equal [lsort -integer [getNodeTags]] {1 2 3 4}
    }
    # No constraint with a pressure node of one DOF is left at nodes 1 and 2 for this one to refuse.
    element PFEMElement2D pressureGradient 2 1 2 4 1000 1e-3 0 -10
    equal [lsort -integer [getNodeTags]] {-2 -1 0 1 2 3 4}

    # Node 1 keeps a constraint whose pressure node has been removed, which joining again makes
    # anew.
    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 0 1 0  4 0 0 1  5 1 1 1} {node $tag $x $y $z}
    element PFEMElement3D 1 1 2 3 4 1000 1e-3 0 -10 0
    remove element 1
    remove node 0
    set before [lsort -integer [getNodeTags]]
    model basic -ndm 3 -ndf 2
    node 6 1 0 1
    fails {element PFEMElement2D pressureGradient 2 1 5 6 1000 1e-3 0 -10} \
        "failed to add Pressure_Constraint"
    equal [lsort -integer [getNodeTags]] [linsert $before end 6]
}

scenario "a pressure node removed is made anew at its fluid node, and never shared with another" {
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 0 1 0  4 0 0 1  5 5 0 0  6 6 0 0  7 5 1 0  8 5 0 1} {
        node $tag $x $y $z
    }
    element PFEMElement3D 1 1 2 3 4 1000 1e-3 0 -10 0
    remove element 1
    # The pressure node of the smallest tag, whose tag the next one made would take.
    remove node [lindex [lsort -integer [getNodeTags]] 0]
    element PFEMElement3D 2 5 6 7 8 1000 1e-3 0 -10 0
    element PFEMElement3D 3 1 2 3 4 1000 1e-3 0 -10 0
    set pressureNodes {}
    foreach element {2 3} {
        foreach {fluid pressure} [eleNodes $element] {
            equal [nodeCoord $pressure] [nodeCoord $fluid]
            lappend pressureNodes $pressure
        }
    }
    equal [llength [lsort -unique $pressureNodes]] 8
}
