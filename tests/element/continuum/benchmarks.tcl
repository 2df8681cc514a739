package require check
source $testDirectory/grids.tcl

# Elements of unit thickness and material 1, for `grid`.
proc planeCell {type form} {
    dict get [dict create quad "element quad \$tag {*}\$nodes 1 $form 1" \
                  quadWithSensitivity "element quadWithSensitivity \$tag {*}\$nodes 1 $form 1" \
                  SSPquad "element SSPquad \$tag {*}\$nodes 1 $form 1"] $type
}

proc imposeField {nodes gradient} {
    pattern Plain 1 Linear {
        foreach tag $nodes {
            set dof 0
            foreach value [times $gradient [nodeCoord $tag]] {sp $tag [incr dof] $value}
        }
    }
}

foreach type {quad SSPquad} {
    scenario "$type passes the patch test of MacNeal and Harder" {
        model basic -ndm 2 -ndf 2
        nDMaterial ElasticIsotropic 1 1e6 0.25
        foreach {tag x y} $patchNodes {node $tag $x $y}
        foreach {tag nodes} $patchCells [planeCell $type PlaneStress]
        set gradient {{1e-3 0.5e-3} {0.5e-3 1e-3}}
        imposeField {1 2 3 4} $gradient
        solve
        near [nodeDisp 7] [times $gradient [nodeCoord 7]]
        foreach tag [getEleTags] {
            near [lrange [eleResponse $tag stress] end-2 end] {1333.3333333 1333.3333333 400} 1e-7
        }
    }

    scenario "a skewed cantilever of $type gives the same answer when it is turned" {
        set deflections {}
        foreach angle {0 0.785398 2.1} {
            wipe
            model basic -ndm 2 -ndf 2
            nDMaterial ElasticIsotropic 1 1000 0.3
            set R [list [list [expr {cos($angle)}] [expr {-sin($angle)}]] \
                       [list [expr {sin($angle)}] [expr {cos($angle)}]]]
            grid 4 1 {times $::R [list [expr {8 * $s + $t * $s * $s}] [expr {$t * (1 + $s)}]]} \
                [planeCell $type PlaneStress]
            foreach j {0 1} {fix [at 0 $j] 1 1}
            set across [times $R {0 1}]
            pattern Plain 1 Linear {load [at 4 1] {*}$across}
            solve
            lappend deflections [times [list $across] [nodeDisp [at 4 1]]]
        }
        near $deflections [lrepeat 3 [lindex $deflections 0]] 1e-8
    }
}

# The four-node values are those printed for this element; 23.96 is the converged one.
foreach {type n deflection tolerance} {
    quad 4 18.30 5e-4  quad 16 23.43 5e-4  SSPquad 16 23.96 5e-3  quadWithSensitivity 4 18.30 5e-4
} {
    scenario "Cook's membrane of $n by $n $type" {
        model basic -ndm 2 -ndf 2
        nDMaterial ElasticIsotropic 1 1 [expr {1 / 3.0}]
        grid $n $n {list [expr {48 * $s}] [expr {44 * $s + (44 - 28 * $s) * $t}]} \
            [planeCell $type PlaneStress]
        pattern Plain 1 Linear {
            for {set j 0} {$j <= $n} {incr j} {
                fix [at 0 $j] 1 1
                load [at $n $j] 0 [share $j $n]
            }
        }
        solve
        near [nodeDisp [at $n $n/2] 2] $deflection $tolerance
    }
}

scenario "bricks pass the patch test of MacNeal and Harder, also when it is turned" {
    foreach R {{{1 0 0} {0 1 0} {0 0 1}} {{0.36 0.48 -0.8} {-0.8 0.6 0} {0.48 0.64 0.6}}} {
        wipe
        model basic -ndm 3 -ndf 3
        nDMaterial ElasticIsotropic 1 1e6 0.25
        set tag 0
        foreach position {
            {0.249 0.342 0.192} {0.826 0.288 0.288} {0.850 0.649 0.263} {0.273 0.750 0.230}
            {0.320 0.186 0.643} {0.677 0.305 0.683} {0.788 0.693 0.644} {0.165 0.745 0.702}
            {0 0 0} {1 0 0} {1 1 0} {0 1 0} {0 0 1} {1 0 1} {1 1 1} {0 1 1}
        } {node [incr tag] {*}[times $R $position]}
        foreach {tag nodes} {
            1 {1 2 3 4 5 6 7 8}      2 {9 10 11 12 1 2 3 4}   3 {5 6 7 8 13 14 15 16}
            4 {9 10 2 1 13 14 6 5}   5 {10 11 3 2 14 15 7 6}  6 {11 12 4 3 15 16 8 7}
            7 {12 9 1 4 16 13 5 8}
        } {element stdBrick $tag {*}$nodes 1}
        imposeField {9 10 11 12 13 14 15 16} {{1e-3 1e-3 0} {0 1e-3 2e-3} {3e-3 0 1e-3}}
        solve
        foreach tag [getEleTags] {
            near [eleResponse $tag stresses] [concat {*}[lrepeat 8 {2000 2000 2000 400 800 1200}]] 1e-7
        }
    }
}

# A quarter of a tube of radii 1 and 2 in plane strain, under a unit pressure inside. Of bricks it
# is one layer, whose upper nodes have tags from 1001.
proc thickCylinder {type material} {
    set n 12
    set solid [expr {$type eq "stdBrick"}]
    model basic -ndm [expr {2 + $solid}] -ndf [expr {2 + $solid}]
    nDMaterial {*}$material
    set place {list [expr {(1 + $s) * cos($t * acos(0))}] [expr {(1 + $s) * sin($t * acos(0))}]}
    if {$solid} {
        grid $n $n "$place 0" {lappend ::faces $tag $nodes}
        foreach tag [getNodeTags] {
            node [expr {1000 + $tag}] {*}[lreplace [nodeCoord $tag] 2 2 1]
            equalDOF $tag [expr {1000 + $tag}] 1 2
        }
        foreach {tag nodes} $::faces {
            element stdBrick $tag {*}$nodes {*}[lmap node $nodes {expr {1000 + $node}}] 1
        }
        unset ::faces
        foreach tag [getNodeTags] {fix $tag 0 0 1}
    } else {
        grid $n $n $place [planeCell $type PlaneStrain]
    }
    set z [lrepeat $solid 0]
    pattern Plain 1 Linear {
        for {set i 0} {$i <= $n} {incr i} {
            fix [at $i 0] 0 1 {*}$z
            fix [at $i $n] 1 0 {*}$z
        }
        for {set j 0} {$j < $n} {incr j} {
            lassign [nodeCoord [at 0 $j]] x1 y1
            lassign [nodeCoord [at 0 $j+1]] x2 y2
            foreach end [list $j $j+1] {
                load [at 0 $end] [expr {($y2 - $y1) / 2}] [expr {($x1 - $x2) / 2}] {*}$z
            }
        }
    }
}

foreach type {quad SSPquad stdBrick} {
    scenario "an elastic thick cylinder of $type widens as Lamé says" {
        thickCylinder $type {ElasticIsotropic 1 300 0.25}
        solve
        # (1 + ν) p a² ((1 - 2ν) r + b² / r) / (E (b² - a²))
        near [list [nodeDisp [at 0 0] 1] [nodeDisp [at 12 0] 1]] {0.00625 0.00416667} 4e-3
    }

    scenario "a perfectly plastic thick cylinder of $type bursts at 2 ln(b/a) / √3 times yield" {
        thickCylinder $type {J2 1 200 120 1 1 0 0}
        defineStatics "DisplacementControl [at 0 0] 1 0.002" Newton
        equal [analyze 10] 0
        near [getTime] [expr {2 / sqrt(3) * log(2)}] 4e-3
    }
}
