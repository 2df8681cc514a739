package require check

# The default eigen solver: the lowest modes of models whose lowest eigenvalues come in pairs, and
# the masses it cannot take.

# A star of `arms` equal arms of three masses of 5, 1 apart, springs of 500 between them, from a
# hub of mass 5 on a spring of 5 to a support. Each arm moving against the others, the hub still,
# is one eigenvalue of arms - 1 copies.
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

scenario "every copy of a mode that many arms share is found, under every numbering and system" {
    # The arms' lowest mode is 100 (2 - 2 cos(pi / 7)), seven times over; under Transformation,
    # numbered Plain, in ProfileSPD the iteration gave six copies and then 93.68 with success.
    set copy [expr {200.0 * (1.0 - cos(acos(-1) / 7.0))}]
    foreach handler {Plain Transformation {Penalty 1e14 1e8}} {
        foreach numberer {Plain RCM AMD} {
            foreach system {ProfileSPD FullGeneral BandGeneral UmfPack} {
                star 8
                constraints {*}$handler
                numberer $numberer
                system $system
                set values [eigen 8]
                foreach value [lrange $values 1 end] {
                    near $value $copy 1e-6
                }
            }
        }
    }
}

# A storey on four equal columns 3 high, 4 apart both ways: its two sways are one eigenvalue.
proc storey {} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0 2 4 0 3 0 4 4 4 4} {
        node $tag $x $y 0
        fix $tag 1 1 1 1 1 1
        node 1$tag $x $y 3 -mass 5 5 5 0 0 0.2
    }
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    foreach tag {1 2 3 4} {
        element elasticBeamColumn $tag $tag 1$tag 0.02 2e8 8e7 2e-4 1.5e-4 1.5e-4 1
    }
    foreach {tag i j} {5 11 12 6 13 14 7 11 13 8 12 14} {
        element elasticBeamColumn $tag $i $j 0.02 2e8 8e7 2e-4 1.5e-4 1.5e-4 2
    }
}

# A block of 2 x 2 x 6 bricks 3 high on its base, 1 by 1.00065 across: its two sways are 0.1 %
# apart.
proc block {} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 3e7 0.2 2.4
    set place {{i j k} {expr {1 + $i + 3 * ($j + 3 * $k)}}}
    for {set k 0} {$k <= 6} {incr k} {
        for {set j 0} {$j <= 2} {incr j} {
            for {set i 0} {$i <= 2} {incr i} {
                set tag [apply $place $i $j $k]
                node $tag [expr {$i / 2.0}] [expr {1.00065 * $j / 2.0}] [expr {$k / 2.0}]
                if {$k == 0} {
                    fix $tag 1 1 1
                }
            }
        }
    }
    set e 0
    for {set k 0} {$k < 6} {incr k} {
        for {set j 0} {$j < 2} {incr j} {
            for {set i 0} {$i < 2} {incr i} {
                set corners {}
                foreach {di dj dk} {0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1} {
                    lappend corners [apply $place [expr {$i + $di}] [expr {$j + $dj}] \
                                         [expr {$k + $dk}]]
                }
                element stdBrick [incr e] {*}$corners 1
            }
        }
    }
}

# A portal without supports: three rigid-body modes of eigenvalue 0.
proc freePortal {} {
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 0 3 3 4 3 4 4 0} {
        node $tag $x $y -mass 2 2 0.1
    }
    geomTransf Linear 1
    foreach {tag i j} {1 1 2 2 2 3 3 3 4} {
        element elasticBeamColumn $tag $i $j 0.01 2e8 1e-4 1
    }
}

proc under {model handler numberer system} {
    wipe
    {*}$model
    constraints {*}$handler
    numberer $numberer
    system $system
}

scenario "the first mode alone of a pair of equal or nearly equal ones is found by every system" {
    # A subspace of two vectors never parted the pair: "only 0 of 1 modes converged".
    foreach model {storey block} {
        under $model Transformation RCM BandGeneral
        set pair [lrange [eigen -fullGenLapack 2] 0 1]
        foreach system {BandGeneral ProfileSPD BandSPD UmfPack} {
            foreach handler {Plain Transformation} {
                foreach solver {{} -genBandArpack} {
                    under $model $handler RCM $system
                    near [eigen {*}$solver 1] [lindex $pair 0] 1e-6
                }
            }
        }
    }
    foreach numberer {Plain RCM AMD} {
        under freePortal Transformation $numberer BandSPD
        set mode [eigen 1]
        under freePortal Transformation $numberer BandSPD
        holds {abs($mode) < 1e-9 * [lindex [eigen -fullGenLapack 4] 3]}
    }
}

# Two cages of eight bars from the corners of 2 m cubes to a centre mass each, the corners held by
# penalties: two triple modes, whose first the iteration met with its estimates stopped in the
# round-off of the penalties, and then, at random from call to call, with a factorization it could
# not build.
proc cages {} {
    model basic -ndm 3 -ndf 3
    uniaxialMaterial Elastic 1 2e8
    set tag 0
    foreach {x area} {0 0.001 3 0.0017} {
        set corners {}
        foreach dx {0 2} {
            foreach dy {0 2} {
                foreach dz {0 2} {
                    node [incr tag] [expr {$x + $dx}] $dy $dz
                    fix $tag 1 1 1
                    lappend corners $tag
                }
            }
        }
        node [incr tag] [expr {$x + 1}] 1 1 -mass 2 2 2
        foreach corner $corners {
            element truss $corner $corner $tag $area 1
        }
    }
}

scenario "the first of triple modes beside penalties is found at every call" {
    cages
    # Each bar of EA / L = 2e5 / sqrt(3) in series with a penalty of 1e8 along it; the eight
    # of a cage hold its centre by 8 / 3 of that in every direction.
    set bar [expr {2e5 / sqrt(3)}]
    set first [expr {8 / 3.0 * $bar * 1e8 / ($bar + 1e8) / 2}]
    foreach system {BandSPD ProfileSPD} {
        for {set call 0} {$call < 30} {incr call} {
            wipeAnalysis
            constraints Penalty 1e8 1e8
            numberer RCM
            system $system
            near [eigen 1] $first 1e-6
        }
    }
}

# Five unit masses, or masses of -1, on springs of 100 in a row held at one end.
proc chain {mass option} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    for {set n 2} {$n <= 6} {incr n} {
        node $n [expr {$n - 1}] 0 {*}[expr {$option eq "node" ? "-mass $mass $mass" : ""}]
        fix $n 0 1
        if {$option eq "mass"} {
            mass $n $mass $mass
        }
    }
    fix 1 1 1
    uniaxialMaterial Elastic 1 100
    for {set n 1} {$n < 6} {incr n} {
        element truss $n $n [expr {$n + 1}] 1 1
    }
}

scenario "the iteration refuses a negative mass, named in its result; the dense solver takes it" {
    # The iteration gave 1.7268 and 1.7159, values of nothing.
    set pi [expr {acos(-1)}]
    foreach option {mass node} {
        foreach solver {{} -genBandArpack} {
            wipe
            chain -1 $option
            equal [catch {eigen {*}$solver 1} result] 1
            contains $result "the mass is -1 at node * DOF 1: the mass matrix is not positive\
                semi-definite"
        }
        wipe
        chain -1 $option
        near [eigen -fullGenLapack 1] [expr {-100 * (2 - 2 * cos(9 * $pi / 11))}] 1e-6
        wipe
        chain 1 $option
        near [eigen 1] [expr {100 * (2 - 2 * cos($pi / 11))}] 1e-6
    }
}

# The free portal with a unit mass along and across at each of its corners, and none in rotation.
proc freeUnitPortal {numberer system} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 0 3 3 5 3 4 5 0} {
        node $tag $x $y
        mass $tag 1.0 1.0 0.0
    }
    geomTransf Linear 1
    foreach {tag i j} {1 1 2 2 2 3 3 4 3} {
        element elasticBeamColumn $tag $i $j 0.02 2e8 2e-4 1
    }
    constraints Transformation
    numberer $numberer
    system $system
}

# φᵢᵀ·M·φⱼ over the four corners of the unit portal.
proc modalMassOfUnitPortal {i j} {
    set sum 0.0
    foreach node {1 2 3 4} {
        foreach a [lrange [nodeEigenvector $node $i] 0 1] b [lrange [nodeEigenvector $node $j] 0 1] {
            set sum [expr {$sum + $a * $b}]
        }
    }
    return $sum
}

scenario "a free frame's shapes are M-orthonormal, its elastic mode free of rigid-body motion" {
    # The solve that gives the DOFs without mass their values made the elastic mode move the
    # portal along by 0.31 to 2.0 of its mass, its modal mass 1.02 to 15.
    foreach system {UmfPack BandGeneral FullGeneral BandSPD ProfileSPD SparseSYM SProfileSPD} {
        foreach solver {{} -genBandArpack} {
            freeUnitPortal RCM $system
            set values [eigen {*}$solver 4]
            near [lindex $values 3] 1268.833 1e-6
            foreach i {1 2 3 4} {
                foreach j {1 2 3 4} {
                    set mass [modalMassOfUnitPortal $i $j]
                    holds {abs($mass - ($i == $j)) < 1e-9}
                }
            }
            set along 0.0
            foreach node {1 2 3 4} {
                set along [expr {$along + [nodeEigenvector $node 4 1]}]
            }
            holds {abs($along) < 1e-9}
        }
    }
    # The QZ algorithm gives the rigid-body modes as any basis of them, here up to 0.5 of their
    # modal masses apart; the dense solver's shapes keep a largest entry of 1.
    freeUnitPortal RCM BandGeneral
    eigen -fullGenLapack 4
    foreach i {1 2 3 4} {
        foreach j {1 2 3 4} {
            if {$i != $j} {
                set scale [expr {sqrt([modalMassOfUnitPortal $i $i] * [modalMassOfUnitPortal $j $j])}]
                holds {abs([modalMassOfUnitPortal $i $j]) < 1e-9 * $scale}
            }
        }
    }
}

# A frame of one bay 5 wide and storeys 3 high whose first beam is a thousand times as stiff in
# bending as the columns, masses of 1e2 across and along and `rotationMass` at the floors: its
# highest mode turns that beam's ends 1e13 times as fast as the sway. The iteration's shape of a
# single storey kept the sway to 1e-8 of its modal mass, which was refused as no mode; without
# rotation masses the iteration gave shapes that the rotations alone carried, and eigenvalues far
# beyond the model's.
proc stiffBeamFrame {storeys rotationMass} {
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    node 1 0 0
    node 2 5 0
    fix 1 1 1 1
    fix 2 1 1 1
    for {set storey 1} {$storey <= $storeys} {incr storey} {
        set left [expr {2 * $storey + 1}]
        set right [expr {$left + 1}]
        node $left 0 [expr {3 * $storey}] -mass 1e2 1e2 $rotationMass
        node $right 5 [expr {3 * $storey}] -mass 1e2 1e2 $rotationMass
        element elasticBeamColumn $left [expr {$left - 2}] $left 0.02 2e8 2e-4 1
        element elasticBeamColumn $right [expr {$right - 2}] $right 0.02 2e8 2e-4 1
        set I [expr {$storey == 1 ? 2e-1 : 2e-4}]
        element elasticBeamColumn [expr {100 + $storey}] $left $right 0.02 2e8 $I 1
    }
}

scenario "the highest modes are those of the dense solver under every system" {
    foreach {model handler count} {
        {stiffBeamFrame 1 1e-6} Transformation 1
        {stiffBeamFrame 1 1e-6} Transformation 3
        {stiffBeamFrame 2 0} Transformation 2
        {stiffBeamFrame 2 0} {Penalty 1e12 1e12} 2
        freePortal Transformation 2
    } {
        under $model $handler RCM FullGeneral
        set highest [eigen -fullGenLapack -findLargest $count]
        foreach system {ProfileSPD BandSPD BandGeneral FullGeneral UmfPack SparseGeneral} {
            foreach numberer {Plain RCM} {
                under $model $handler $numberer $system
                foreach mode [eigen -findLargest $count] expected $highest {
                    near $mode $expected 1e-7
                }
            }
        }
    }
}
