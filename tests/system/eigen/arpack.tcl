package require check
package require statics
package require specimens

# The default eigen solver: the lowest modes of models whose lowest eigenvalues come in pairs, and
# the masses it cannot take.

scenario "every copy of a mode that many arms share is found, under every numbering and system" {
    # The arms' lowest mode is 100 (2 - 2 cos(pi / 7)), as many times over as arms less one; of
    # eight arms, under Transformation, numbered Plain, in ProfileSPD the iteration gave six copies
    # and then 93.68 with success. Of six, asked for the hub's mode and the five copies, numbered
    # Plain in UmfPack, it gave four copies and 91.5412, and the search for a missed copy, whose
    # start was taken out of the iteration's Krylov space and its residual, did not find the
    # fifth: 91.5412 passed as the sixth mode.
    set copy [expr {200.0 * (1.0 - cos(acos(-1) / 7.0))}]
    foreach {arms systems} {
        8 {ProfileSPD FullGeneral BandGeneral UmfPack}  6 {ProfileSPD BandGeneral UmfPack SparseSYM}
    } {
        foreach handler {Plain Transformation {Penalty 1e14 1e8}} {
            foreach numberer {Plain RCM AMD} {
                foreach system $systems {
                    star $arms
                    constraints {*}$handler
                    numberer $numberer
                    system $system
                    set values [eigen $arms]
                    foreach value [lrange $values 1 end] {
                        near $value $copy 1e-6
                    }
                }
            }
        }
    }
}

# A two-storey frame on beams of E `beamE` holding three masses hung on bars, each free to swing
# across its bar: three modes of 0 that are no rigid motion of a part. K is singular, and the
# iteration seeks the modes about a shift below 0.
proc hungMasses {beamE} {
    planeFrame {1 0 0 2 5 0 3 0 3 4 5 3 5 0 6 6 5 6} {1 2} [list 1 1 3 0.04 2e8 2e-4 \
        2 2 4 0.04 2e8 2e-4  3 3 5 0.04 2e8 2e-4  4 4 6 0.04 2e8 2e-4 \
        5 3 4 0.04 $beamE 2e-4  6 5 6 0.04 $beamE 2e-4]
    foreach n {3 4 5 6} {
        mass $n 40 40 0
    }
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 1 4e5
    foreach {tag joint x y hung hx hy m} {7 3 0 3 11 0 4 0.3 8 4 5 3 12 5 4 6 9 5 0 6 13 2.5 7 0.4} {
        node [expr {$tag + 24}] $x $y
        equalDOF $joint [expr {$tag + 24}] 1 2
        node $hung $hx $hy -mass $m $m
        element truss $tag [expr {$tag + 24}] $hung 1.0 1
    }
}

# Of the model that `build` makes, under each handler and numberer of `combinations`, in each
# of `systems`, the lowest modes, as many as each of `counts`: the first `zeros` are 0 to within
# 1e-8 of the lowest that is not, the rest those of the dense solution under Transformation.
proc zeroModesFound {build zeros combinations systems counts} {
    {*}$build
    constraints Transformation
    set dense [eigen -fullGenLapack [tcl::mathfunc::max {*}$counts]]
    foreach {handler numberer} $combinations {
        foreach system $systems {
            foreach numModes $counts {
                {*}$build
                constraints {*}$handler
                numberer $numberer
                system $system
                set values [eigen $numModes]
                foreach value [lrange $values 0 [expr {$zeros - 1}]] {
                    holds {abs($value) < 1e-8 * [lindex $dense $zeros]}
                }
                near [lrange $values $zeros end] [lrange $dense $zeros [expr {$numModes - 1}]] 1e-6
            }
        }
    }
}

scenario "every mode of 0 of masses that swing free beside stiff beams is found" {
    # Under Plain in UmfPack, beams of 2e15 gave two of the three modes of 0, then 167.6527, 1156.113
    # and 24030.28 for the lowest five, with success; beams of 2e14 in FullGeneral two and 167.6525
    # for the lowest three. Under Lagrange, whose count held the ties by a penalty, beams of 2e15
    # under Plain in UmfPack gave two and 167.6527 for the lowest three.
    foreach beamE {2e14 2e15} {
        zeroModesFound [list hungMasses $beamE] 3 \
            {Transformation Plain Transformation RCM Lagrange Plain Lagrange RCM} \
            {UmfPack FullGeneral} {3 4 5}
    }
}

# A portal on soft springs, one column of E `columnE`, two masses hung on bars from its top joints
# by ties, each free to swing across its bar: two modes of 0. Beside the stiff column the
# assembled K's round-off leaves the first strained mode, some 0.039, within its digits of 0.
proc hungPortal {columnE} {
    planeFrame {1 0 0 2 5 0 3 0 3 4 5 3 11 0 0 12 5 0} {11 12} {}
    foreach {tag k} {1 0.02 2 1.3 3 0.05} {
        uniaxialMaterial Elastic $tag $k
    }
    element zeroLength 1 11 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 12 2 -mat 1 2 3 -dir 1 2 3
    foreach {tag i j E} [list 3 1 3 $columnE 4 2 4 2e8 5 3 4 2e8] {
        element elasticBeamColumn $tag $i $j 0.04 $E 2e-4 1
    }
    mass 3 0.5 0.5 0
    mass 4 0.5 0.5 0
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 4 3e5
    foreach {tag joint x y m} {6 3 0 3 0.26 7 4 5 3 0.13} {
        node 2$tag $x $y
        equalDOF $joint 2$tag 1 2
        node 3$tag $x [expr {$y - 2}] -mass $m $m
        element truss $tag 2$tag 3$tag 1.0 4
    }
}

scenario "the modes of 0 of masses that swing beside a column far stiffer than its springs are found" {
    # Under Lagrange, whose count held the ties by a penalty, eigen 2 gave one mode of 0 and then
    # 0.03912012 with success, beside a column of 1e12 under every numbering; beside one of 1e15,
    # under Transformation too, where the count below a mode within the round-off of 0 was not
    # taken.
    foreach columnE {1e12 1e15} {
        zeroModesFound [list hungPortal $columnE] 2 \
            {Transformation Plain Transformation RCM Transformation AMD Lagrange Plain Lagrange RCM
                Lagrange AMD} {UmfPack FullGeneral} {2 3 4}
    }
}

# A closed portal braced by a bar of mass, its beam on rigid zones at the top joints, held by bars
# alone: at one top joint by two bars in line to a support, whose middle node swings across them,
# at the other by a bar to a node that a bar across it holds to a support, which lets the portal
# turn about the first joint as that node swings. Three motions strain nothing, each of a mass.
proc portalOnBars {} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  5 0.25 3  6 4.75 3} {} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  4 1 2 0.02 2e8 2e-4
    }
    element elasticBeamColumn 3 5 6 0.02 2e8 2e-4 1 -mass 0.3
    rigidLink beam 3 5
    rigidLink beam 4 6
    uniaxialMaterial Elastic 9 4.7e5
    element truss 9 1 4 1.0 9 -rho 0.25
    foreach node {1 2 3 4} {
        mass $node 1.0 1.0 0.0
    }
    model basic -ndm 2 -ndf 2
    foreach {joint tag x y} {4 10 5 3  3 20 0 3} {
        node $tag $x $y
        equalDOF $joint $tag 1 2
    }
    foreach {tag x y mx my} {11 6 2 1.3 0.6  12 7 1 0 0  21 1 1 0.3 0.1  22 2 1 0 0} {
        node $tag $x $y -mass $mx $my
    }
    fix 12 1 1
    fix 22 1 1
    foreach {tag i j E} {5 10 11 3000.0  6 11 12 1900.0  7 20 21 1e7  8 21 22 3e7} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $i $j 1.0 $tag
    }
}

scenario "motions that bars leave free across frames and supports are modes of 0" {
    # The motions that strain nothing were sought among the rigid-body motions of the whole, which
    # held one of the three, and eigen 1 under SparseSPD was refused for a residual "which no
    # solution by K of the elements bounds"; found among those of each node that bars alone hold,
    # a turn about a joint that bars in line hold, which moves those bars by round-off alone, was
    # taken for a strained one, and eigen 9 under RCM refused as of rigid-body motions that the
    # check could not tell from the modes.
    zeroModesFound portalOnBars 3 {Transformation Plain Transformation RCM} \
        {SparseSPD UmfPack ProfileSPD} {1 4 6 9}
    # Of a solution in 60 digits.
    near [lrange [eigen 6] 3 end] {203.9553830802 4586.700435099 58269.66044639} 1e-6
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

# A lattice of `bays` by `storeys` unit bays pinned at its first node and on a roller at the last
# of its lowest row, bars of `materials` between the nodes of `bars`, masses of `masses` across and
# along, and a pendulum from its top corner, nodes 500 and 501 tied by `equalDOF`.
proc hungLattice {bays storeys materials bars masses} {
    model basic -ndm 2 -ndf 2
    for {set row 0} {$row <= $storeys} {incr row} {
        for {set column 0} {$column <= $bays} {incr column} {
            node [expr {($bays + 1) * $row + $column + 1}] $column $row
        }
    }
    node 500 [expr {$bays + 1}] $storeys
    node 501 [expr {$bays + 1}] $storeys
    fix 1 1 1
    fix [expr {$bays + 1}] 0 1
    foreach {material E} $materials {
        uniaxialMaterial Elastic $material $E
    }
    set tag 0
    foreach {i j material} $bars {
        element truss [incr tag] $i $j 1.0 $material
    }
    equalDOF 500 501 1 2
    foreach {tag m} $masses {
        mass $tag $m $m
    }
}

# A lattice of four bays pinned at one end and on a roller at the other, bars of 100 but two of
# 1e9, masses of 1 to 1e8 and one node without, and a pendulum hung from its corner by `equalDOF`:
# modes of 7e-8 to 250 beside two of 5e8 and 1e9, whose 1/λ the iteration about 0 holds within its
# round-off of the lowest modes' 1/λ.
proc stiffBarsLattice {} {
    hungLattice 4 1 {1 100.0 2 1e9} {1 2 1 2 3 1 3 4 1 4 5 1 6 7 1 7 8 1 8 9 1 9 10 1 1 6 1 2 7 2
        3 8 1 4 9 1 5 10 2 1 7 1 3 7 1 3 9 1 5 9 1 10 500 1 501 5 1} {2 2 3 2 4 1 5 1e8 6 2 7 1e8
        8 1e8 10 1 500 1e8 501 1}
}

# A lattice of three bays and two storeys on the same supports, bars of 100 to 1e9 and masses of 1
# to 1e8, the pendulum at its top corner: its highest two modes lie within 1e-8 of each other.
proc stiffBarsTwoStoreys {} {
    hungLattice 3 2 {1 1e3 2 100.0 3 1e9 4 1e8 5 1e6} {1 2 1 2 3 2 3 4 2 5 6 3 6 7 2 7 8 2 9 10 2
        10 11 2 11 12 2 1 5 2 2 6 2 3 7 2 4 8 2 1 6 4 3 6 2 3 8 2 5 9 3 6 10 2 7 11 2 8 12 3 6 9 2
        6 11 3 8 11 2 12 500 5 501 4 2} {2 2 4 1 5 1 6 1e8 7 1 8 1e8 10 2 11 1 12 1 500 1e8 501 2}
}

scenario "no highest mode is missed beside modes far below them or beside its near copy" {
    # Asked for five, the iteration gave of the one lattice 83.44 132.5 164.6 249.4 5e8 with
    # success, the mode of 1e9 lost about 0, and of the other 271.3 533.0 1000100 7.071069e8 1e9,
    # one of its two highest, 1e-8 apart, missed: under every system, numberer and solver option
    # but the dense one, or some of them.
    foreach model {stiffBarsLattice stiffBarsTwoStoreys} {
        foreach system {BandSPD ProfileSPD SparseSPD SparseGEN UmfPack FullGeneral} {
            foreach numberer {Plain RCM} {
                foreach count {4 5 6} {
                    under $model Transformation $numberer $system
                    set highest [eigen -fullGenLapack -findLargest $count]
                    foreach solver {{} -genBandArpack} {
                        under $model Transformation $numberer $system
                        foreach mode [eigen {*}$solver -findLargest $count] expected $highest {
                            near $mode $expected 1e-7
                        }
                    }
                }
            }
        }
    }
}

# A lattice of four bays and two storeys pinned at one end and on a roller at the other, bars of
# 100 beside one of 1e30, two of 1e5 and one of 1e9, masses of 1 to 1e8 and the pendulum at its
# top corner: its highest mode, 2e30, holds the round-off of the iteration in M⁻¹·K some 2e14 in
# every eigenvalue.
proc stiffBarLattice {} {
    hungLattice 4 2 {1 100.0 2 1e30 3 1e9 4 1e5 5 1.0} {1 2 1 2 3 1 3 4 1 4 5 1 6 7 1 7 8 2 8 9 1
        9 10 1 11 12 1 12 13 1 13 14 1 14 15 1 1 6 1 2 7 1 3 8 3 4 9 1 5 10 1 1 7 1 3 7 1 3 9 1
        5 9 1 6 11 1 7 12 4 8 13 1 9 14 4 10 15 1 7 11 1 7 13 1 9 13 1 9 15 1 15 500 5 501 5 5} {
        2 1 3 1e8 4 2 5 1e8 6 1 7 1 8 1 9 1 10 1e8 11 2 12 1e8 13 1 14 1 15 1 500 1 501 2}
}
scenario "the highest modes beside a bar of 1e30 are those of the shifted iteration" {
    # The iteration in M⁻¹·K gave the second as 1.000414e+09 or 6.089729e+10 with success.
    foreach {numberer system} {Plain BandSPD Plain SparseGEN RCM SparseGEN} {
        foreach solver {{} -genBandArpack} {
            under stiffBarLattice Transformation $numberer $system
            foreach mode [eigen {*}$solver -findLargest 3] expected {200120.809 1.00000011e9 2e30} {
                near $mode $expected 1e-6
            }
        }
    }
}

# A storey of four columns 3 high on a 4 by 5 plan, its beams from the columns' faces by rigid
# links, four corner masses of 2e8, or `corner`, of inertias `inertia`, and a floor's mass of 5e9,
# or `floor`, hung off one corner by a rigid link at the plan's centre: under Transformation the
# link gives the corner's rotations mass that only moves with its translations, and where the
# corners have no inertia of their own M has fewer finite eigenvalues than DOFs with mass.
proc hungFloor {{floor 5e9} {inertia 0} {corner 2e8}} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y z} {1 0 0 0 2 4 0 0 3 0 5 0 4 4 5 0 5 0 0 3 6 4 0 3 7 0 5 3 8 4 5 3
        3001 0.2 0 3 3002 3.8 0 3 3003 0.2 5 3 3004 3.8 5 3 3005 0 0.2 3 3006 0 4.8 3
        3007 4 0.2 3 3008 4 4.8 3 3009 2 2.5 3} {
        node $tag $x $y $z
    }
    foreach base {1 2 3 4} {
        fix $base 1 1 1 1 1 1
    }
    geomTransf Linear 10 1.0 0.0 0.0
    geomTransf Linear 11 0.0 0.0 1.0
    foreach {tag i j} {1 1 5 2 2 6 3 3 7 4 4 8} {
        element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 2e-4 1e-3 1e-3 10
    }
    foreach {tag i j} {5 3001 3002 6 3003 3004 7 3005 3006 8 3007 3008} {
        element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 2e-4 5e-4 5e-4 11
    }
    foreach {master slave} {5 3001 6 3002 7 3003 8 3004 5 3005 7 3006 6 3007 8 3008 5 3009} {
        rigidLink beam $master $slave
    }
    foreach top {5 6 7 8} {
        mass $top $corner $corner $corner $inertia $inertia $inertia
    }
    mass 3009 $floor $floor $floor 0 0 6666666.666666667
}

scenario "the highest modes of a floor hung off a corner by a rigid link are counted by M's rank" {
    # The count above the lowest found took every DOF with mass for a finite eigenvalue and refused
    # the one highest mode as one of two.
    foreach system {SparseSYM FullGeneral UmfPack} {
        under hungFloor Transformation Plain $system
        near [eigen -fullGenLapack -findLargest 1] 0.00336317418 1e-6
    }
}

scenario "the highest modes beside a floor whose round-off ate a corner's own inertia are refused" {
    # A floor of 5e14 beside corners of inertia 1: the assembled M keeps no digit of the corner's
    # turn about the link's arm, and every solver gave the highest two as 0.003112523 and
    # 0.003363174 with success, the corners' turns lost. Modes of a 60-digit solution of K and M
    # formed exactly. Either turn of that corner, DOF 4 or 5, is the one eaten.
    foreach system {SparseGEN FullGeneral UmfPack} {
        foreach solver {-fullGenLapack {}} {
            under {hungFloor 5e14 1} Transformation Plain $system
            if {[catch {eigen {*}$solver -findLargest 2} modes]} {
                holds {[regexp {round-off has eaten the mass at node 5 DOF [45]} $modes]}
            } else {
                near $modes {68945.7580663 71469.0964053} 1e-6
            }
        }
    }
}

# A frame of two storeys 3.5 high and a bay 7.5 wide, fixed at its feet, whose first floor's beam
# a rigid link holds rigid: its left joint, of mass 1e-6 along and across, is held by the right one,
# which has none of its own, and the roof's joints are of 100. The link gives the right joint's sway
# and turn mass on M's diagonal and a single finite eigenvalue between them.
proc frameWithLightJointHung {} {
    planeFrame {1 0 0  2 7.5 0  3 0 3.5  4 7.5 3.5  5 0 7  6 7.5 7} {1 2} {
        1 1 3 0.02 3e7 4e-4  2 2 4 0.02 3e7 4e-4  3 3 5 0.02 3e7 4e-4  4 4 6 0.02 3e7 4e-4
        5 3 4 0.02 3e7 2e-4  6 5 6 0.02 3e7 2e-4
    }
    mass 3 1e-6 1e-6 0
    mass 5 100 100 0
    mass 6 100 100 0
    rigidLink beam 4 3
}

# A frame of two storeys 3 high and a bay 6 wide, pinned at its feet, its first storey's columns
# 1e6 times as stiff along their axes as the rest, so that its highest two are a pair 5.9e-7
# apart; a mass of 1 hung 0.25 off the left roof joint, which has none of its own, by a rigid
# link, and one of 1 on the right roof joint, of 100 on the first floor's.
proc frameWithHighPairAndMassHung {} {
    planeFrame {1 0 0  2 6 0  3 0 3  4 6 3  5 0 6  6 6 6  9 0.25 6} {} {
        1 1 3 40000 2e8 4e-4  2 2 4 40000 2e8 4e-4  3 3 5 0.04 2e8 4e-4  4 4 6 0.04 2e8 4e-4
        7 3 4 0.02 2e8 2e-4  8 5 6 0.02 2e8 2e-4
    }
    fix 1 1 1 0
    fix 2 1 1 0
    foreach {node m} {3 100 4 100 6 1 9 1} {
        mass $node $m $m 0
    }
    rigidLink beam 5 9
}

scenario "the highest modes beside a mass hung off a node without its own are counted by M's rank" {
    # M over the joint that holds a hung mass has rank below the DOFs of its diagonal: counted by
    # them, the light joint's frame was refused under every solver as one of its highest five
    # missed above the lowest ("5 eigenvalues ... lie above 857.144 where 4 were found"). Uncounted
    # where M is not definite over a set of DOFs, the pair's frame gave the third highest mode,
    # 2.668551e+06, for the pair's lower, with success, numbered Plain. Modes of a 54-digit
    # solution of K and M formed exactly.
    set light {10.2081233242740 857.142856071428 865.388459180911 1611.02824072060
        9700639973.20141 343740807388.908}
    foreach solver {-fullGenLapack {}} {
        foreach asked {5 6} {
            under frameWithLightJointHung Transformation RCM SProfileSPD
            set highest [lrange $light end-[expr {$asked - 1}] end]
            modesAgree [eigen {*}$solver -findLargest $asked] $highest
        }
    }
    # The pair lies within the printed digits' 5e-7 of each other; each printed value within 2e-7
    # of its own.
    foreach system {ProfileSPD BandGeneral BandSPD UmfPack} {
        foreach numberer {Plain RCM} {
            under frameWithHighPairAndMassHung Transformation $numberer $system
            modesAgree [eigen -findLargest 2] {26666677664.1358 26666693354.1929} 2e-7
        }
    }
}

scenario "the highest modes of a floor hung off corners of small inertia are M-orthonormal to round-off" {
    # Beside a floor of 5e5 hung off a corner whose own inertias are 0.01, and one of 5e9 off
    # corners of 2 without inertia, the shapes of the dense solution, M-orthogonal to the round-off
    # of M·φ, were refused as 1.7e-8 and 2.2e-8 apart. Modes of a 180-digit solution of K and M
    # formed exactly.
    foreach {floor inertia corner expected} {
        5e5 0.01 0 {4291435.65918 4626192.88796 4747212.77792 4842857.92207 5460523.45695
            5567617.53094 6815426.68478 416176719.914}
        5e9 0 2 {134071.932112 170282.238204 200454.515277 201503.833498 202583.359047
            203506.015954 263960.959892 336316.359837}
    } {
        under [list hungFloor $floor $inertia $corner] Transformation RCM FullGeneral
        set modes [eigen -fullGenLapack -findLargest 8]
        holds {[llength $modes] == 8}
        foreach value $modes mode $expected {
            near $value $mode 1e-6
        }
    }
}

# Columns 3 high fixed at their feet, `columns` their x, y and E, numbered from 1 and their tops
# after them; nodes `ends` at the tops' level (tag, x, y, z and the top a rigid link holds it to);
# beams `beams` between tops and ends; at each top masses `top` (translation and inertia), and at
# one end `floor` (node, translation and inertia about the vertical), a floor's mass hung off a top.
proc linkedStorey {columns ends beams top floor} {
    model basic -ndm 3 -ndf 6
    set count [expr {[llength $columns] / 3}]
    foreach z {0 3} first [list 1 [expr {$count + 1}]] {
        foreach {x y E} $columns {
            node $first $x $y $z
            incr first
        }
    }
    foreach {tag x y z master} $ends {
        node $tag $x $y $z
    }
    for {set base 1} {$base <= $count} {incr base} {
        fix $base 1 1 1 1 1 1
    }
    geomTransf Linear 10 1.0 0.0 0.0
    geomTransf Linear 11 0.0 0.0 1.0
    set tag 0
    foreach {x y E} $columns {
        incr tag
        element elasticBeamColumn $tag $tag [expr {$tag + $count}] 0.04 $E 1.2e7 2e-4 1e-3 1e-3 10
    }
    foreach {i j} $beams {
        element elasticBeamColumn [incr tag] $i $j 0.04 3e7 1.2e7 2e-4 5e-4 5e-4 11
    }
    foreach {tag x y z master} $ends {
        rigidLink beam $master $tag
    }
    lassign $top translation inertia
    for {set node [expr {$count + 1}]} {$node <= 2 * $count} {incr node} {
        mass $node $translation $translation $translation $inertia $inertia $inertia
    }
    lassign $floor node translation inertia
    mass $node $translation $translation $translation 0 0 $inertia
}

# Six columns on an 8 by 4 plan, two of them 1e3 times stiffer, tops of 2 and inertias of 0.01, and
# a floor of 5e12 hung off one top by a rigid link 4 across, 2 along and 0.3 up.
proc floorOffLightTop {} {
    linkedStorey {0 0 3e7 4 0 3e10 8 0 3e7 0 4 3e10 4 4 3e7 8 4 3e7} {
        3001 0.2 0 3 7 3002 3.8 0 3 8 3003 4.2 0 3 8 3004 7.8 0 3 9 3005 4.2 4 3 11
        3006 7.8 4 3 12 3007 0 0.2 3 7 3008 0 3.8 3 10 3009 4 0.2 3 8 3010 4 3.8 3 11
        3011 8 0.2 3 9 3012 4 2 3.3 7
    } {3001 3002 3003 3004 10 11 3005 3006 3007 3008 3009 3010 3011 12} {2 0.01} \
        {3012 5e12 266.6666666666667}
}

scenario "the lowest modes beside a floor whose masses cancel in a top's turn are the model's" {
    # A floor of 5e13 hung 3.2 off a corner of inertia 0.01 puts terms of 5e14 into that corner's
    # turns, and the fourth mode turns it with the floor still: the exact shape's residual in the
    # assembled K and M is 2.7e-8 of |K·φ|, the round-off of λ·M·φ 1.3e-7, and every solver's
    # 0.02247849 was refused as no mode, its residual 4.4e-8 (3.6e-8 dense).
    foreach numberer {Plain RCM} {
        foreach system {SparseGEN BandGeneral FullGeneral} {
            foreach solver {{} -fullGenLapack} {
                under {hungFloor 5e13 0.01 2e4} Transformation $numberer $system
                foreach value [eigen {*}$solver 4] expected {
                    5.07003005053e-11 7.95321596993e-11 4.92702109885e-10 0.0224784940894
                } {
                    near $value $expected 1e-6
                }
            }
        }
    }
    # Refused as the one above, but a shape that only M's round-off balances is refined before it
    # is judged: passed as the iteration gave it, the fourth would be 4657.843.
    foreach system {SparseGEN BandGeneral} {
        foreach solver {{} -fullGenLapack} {
            under floorOffLightTop Transformation RCM $system
            foreach value [eigen {*}$solver 4] expected {
                3.350193513e-10 5.865812053e-10 6.387232953e-8 4657.967099
            } {
                near $value $expected 1e-6
            }
        }
    }
}

# Six columns on an 8 by 5 plan, two of them 1e3 times stiffer, tops of 2e4 and inertias of 0.01,
# and a floor of 5e13 hung off one top by a rigid link 4 across and 2.5 along.
proc floorOffHeavyTop {} {
    linkedStorey {0 0 3e7 4 0 3e7 8 0 3e7 0 5 3e7 4 5 3e10 8 5 3e10} {
        3001 3.7 0 3 8 3002 4.3 0 3 8 3003 7.7 0 3 9 3004 0.3 5 3 10 3005 3.7 5 3 11
        3006 4.3 5 3 11 3007 7.7 5 3 12 3008 0 0.3 3 7 3009 0 4.7 3 10 3010 4 0.3 3 8
        3011 4 4.7 3 11 3012 8 4.7 3 12 3013 4 2.5 3 7
    } {7 3001 3002 3003 3004 3005 3006 3007 3008 3009 3010 3011 9 3012} {2e4 0.01} \
        {3013 5e13 2666666.6666666665}
}

scenario "the lowest modes far below the highest asked for are judged by their own quotients" {
    # Refined, a mode's eigenvalue is its shape's quotient, and each mode below 1e-6 of the fourth
    # was taken as 0 and judged against the fourth's scale: the iteration's shape mixed of two
    # sways passed as 4.014006e-11 4.548539e-11 6.247319e-10 for the sways' 2.557245e-11
    # 4.045674e-11 6.443274e-10 with success. Refused before, the fourth as above.
    foreach {numberer system} {Plain SparseGEN RCM BandGeneral AMD SparseGEN RCM UmfPack} {
        under floorOffHeavyTop Transformation $numberer $system
        foreach value [eigen 4] expected {
            2.557244602e-11 4.045673805e-11 6.443273864e-10 0.1164220182
        } {
            near $value $expected 1e-6
        }
    }
}

# Four columns on a 4 by 5 plan, two opposite ones 1e4 times stiffer, tops of 2 and inertias of
# 0.01, and a floor of 5e13 hung off one top by a rigid link 2 across, 2.5 along and 0.3 up.
proc floorOffStiffTop {} {
    linkedStorey {0 0 3e11 4 0 3e7 0 5 3e7 4 5 3e11} {
        3001 0.2 0 3 5 3002 3.8 0 3 6 3003 0.2 5 3 7 3004 3.8 5 3 8 3005 0 0.2 3 5
        3006 0 4.8 3 7 3007 4 0.2 3 6 3008 4 4.8 3 8 3009 2 2.5 3.3 5
    } {3001 3002 3003 3004 3005 3006 3007 3008} {2 0.01} {3009 5e13 66.66666666666667}
}

scenario "a unit modal mass summed from terms far larger than itself is 1 to their round-off" {
    # The fourth mode turns a top with the floor still, its modal mass summed from terms some 1e9
    # times as large: the iteration's shape, normalized to 1, came out 1 + 4.9e-8 (1 + 1.3e-8
    # banded), and the shapes were refused as not M-orthonormal, then the dense solution's too.
    foreach system {SparseGEN BandGeneral} {
        under floorOffStiffTop Transformation RCM $system
        foreach value [eigen 4] expected {5.5768058e-11 1.46103279e-07 3.51783563e-06 133271.117} {
            near $value $expected 1e-6
        }
    }
}

# Six columns 3 high on an 8 by 4 plan, the corner ones 1e4 times stiffer, beams from the columns'
# faces by rigid links, masses of 2e8 and inertias of 0.01 at the tops and a floor's mass of 5e9,
# or `floor`, hung off one stiff corner by a rigid link 4 across and 2 along: the link adds 8e10
# to that top's inertia, beside which the assembled M keeps its own 0.01 to three digits.
proc floorOffStiffCorner {{floor 5e9}} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0 2 4 0 3 8 0 4 0 4 5 4 4 6 8 4} {
        node $tag $x $y 0
        node [expr {$tag + 6}] $x $y 3
        fix $tag 1 1 1 1 1 1
    }
    foreach {tag x y} {3001 0.3 0 3002 4.3 0 3003 0.3 4 3004 3.7 4 3005 7.7 4 3006 0 0.3
        3007 0 3.7 3008 4 0.3 3009 4 3.7 3010 8 0.3 3011 8 3.7 3012 4 2} {
        node $tag $x $y 3
    }
    geomTransf Linear 10 1.0 0.0 0.0
    geomTransf Linear 11 0.0 0.0 1.0
    foreach {tag E} {1 3e11 2 3e7 3 3e7 4 3e7 5 3e7 6 3e11} {
        element elasticBeamColumn $tag $tag [expr {$tag + 6}] 0.04 $E 1.2e7 2e-4 1e-3 1e-3 10
    }
    foreach {tag i j} {7 3001 8 8 3002 9 9 3003 3004 10 11 3005 11 3006 3007 12 3008 3009
        13 3010 3011} {
        element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 2e-4 5e-4 5e-4 11
    }
    foreach {master slave} {7 3001 8 3002 10 3003 11 3004 12 3005 7 3006 10 3007 8 3008
        11 3009 9 3010 12 3011 7 3012} {
        rigidLink beam $master $slave
    }
    foreach top {7 8 9 10 11 12} {
        mass $top 2e8 2e8 2e8 0.01 0.01 0.01
    }
    mass 3012 $floor $floor $floor 0 0 26666666.666666668
}

scenario "the highest modes beside a floor hung off a stiff corner are right or refused as counted" {
    # The dense solution of the assembled M gave the second highest, 4.000229e10, as 3.999536e10,
    # below the third, and the highest two as 4.000212e10 and 4.000234e10 with success: the count
    # above the lowest found, which would have found two there, was not made where M couples DOFs.
    # A floor ten times as heavy leaves the pivot of that top's turn about the link's arm 281 units
    # of ε of its diagonal, and the count was not made where M's pivots were judged against 1e3.
    # Modes of a 60-digit solution of K and M formed exactly, the same of both floors.
    foreach floor {5e9 5e10} {
        under [list floorOffStiffCorner $floor] Transformation RCM SparseGEN
        if {[catch {eigen -fullGenLapack -findLargest 2} modes]} {
            contains $modes "is not among the highest modes: 2 eigenvalues"
        } else {
            near $modes {4.00022941e10 4.00023380e10} 1e-6
        }
    }
}

# Four columns 3 high on a 4 by 5 plan, one of them 1e8 times stiffer, beams from the columns'
# faces by rigid links, masses of 2e8 and inertias of 0.01 at the tops and a floor's mass of 5e9
# hung off one corner by a rigid link 2 across and 2.5 along: the link adds 3.1e10 and 2e10 to
# that top's inertias and couples them, and the assembled M keeps three digits of the 0.02 that
# the top's own inertias give a turn about the link's arm.
proc floorOffCorner {} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0 2 4 0 3 0 5 4 4 5} {
        node $tag $x $y 0
        node [expr {$tag + 4}] $x $y 3
        fix $tag 1 1 1 1 1 1
    }
    foreach {tag x y} {3001 0.2 0 3002 3.8 0 3003 0.2 5 3004 3.8 5 3005 0 0.2 3006 0 4.8
        3007 4 4.8 3008 2 2.5} {
        node $tag $x $y 3
    }
    geomTransf Linear 10 1.0 0.0 0.0
    geomTransf Linear 11 0.0 0.0 1.0
    foreach {tag E} {1 3e7 2 3e7 3 3e15 4 3e7} {
        element elasticBeamColumn $tag $tag [expr {$tag + 4}] 0.04 $E 1.2e7 2e-4 1e-3 1e-3 10
    }
    foreach {tag i j} {5 3001 3002 6 3003 3004 7 3005 3006 8 6 3007} {
        element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 2e-4 5e-4 5e-4 11
    }
    foreach {master slave} {5 3001 6 3002 7 3003 8 3004 5 3005 7 3006 8 3007 5 3008} {
        rigidLink beam $master $slave
    }
    foreach top {5 6 7 8} {
        mass $top 2e8 2e8 2e8 0.01 0.01 0.01
    }
    mass 3008 5e9 5e9 5e9 0 0 6666666666.666667
}

scenario "a mode that turns a node whose inertia the hung mass's round-off ate is refused" {
    # Every solver gave the third highest, the top's turn about the link's arm, as 6.807662e6 for
    # 6807155.84 with success, the mode of the assembled M, whose round-off its residual does not
    # show. Modes of a 60-digit solution of K and M formed exactly.
    foreach solver {-fullGenLapack {}} {
        under floorOffCorner Transformation RCM SparseGEN
        if {[catch {eigen {*}$solver -findLargest 3} modes]} {
            contains $modes "round-off has eaten the mass at node 5 DOF 4"
        } else {
            foreach value $modes expected {6807155.84 4.00000002e14 4.00000002e14} {
                near $value $expected 1e-6
            }
        }
    }
    # The modes that move the floor keep their digits.
    under floorOffCorner Transformation RCM SparseGEN
    foreach value [eigen -fullGenLapack 2] expected {4.66766216e-07 9.65169977e-07} {
        near $value $expected 1e-6
    }
}

# A frame of equal columns 3 high and equal beams 5 wide on fixed supports, masses of 10 across and
# along its floors and `rotationMass` about them. The highest modes of its many equal members lie
# within a few millionths of one another.
proc equalFrame {storeys bays rotationMass} {
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    for {set storey 0} {$storey <= $storeys} {incr storey} {
        for {set bay 0} {$bay <= $bays} {incr bay} {
            set node [expr {$storey * ($bays + 1) + $bay + 1}]
            if {$storey == 0} {
                node $node [expr {5.0 * $bay}] 0
                fix $node 1 1 1
                continue
            }
            node $node [expr {5.0 * $bay}] [expr {3.0 * $storey}] -mass 10 10 $rotationMass
            element elasticBeamColumn $node [expr {$node - $bays - 1}] $node 0.02 2e8 2e-4 1
            if {$bay > 0} {
                element elasticBeamColumn [expr {100000 + $node}] [expr {$node - 1}] $node \
                    0.02 2e8 4e-4 1
            }
        }
    }
}

scenario "the highest modes of a frame of many equal members beyond the dense solution's size" {
    # The values are those of the pencil condensed to the DOFs with mass, solved apart. The
    # shift-inverted iteration ran out of restarts on each: "Maximum number of iteration reached".
    foreach {model numberer system exact} {
        {equalFrame 34 19 0.1} AMD UmfPack {3.502981256e6 3.509636892e6}
        {equalFrame 34 19 0} Plain ProfileSPD {5.351016001e5 5.352491884e5}
        {equalFrame 4 170 0} RCM BandGeneral {4.740145237e5 4.740165193e5}
    } {
        under $model Transformation $numberer $system
        near [eigen -findLargest 2] $exact 2e-7
    }
}

# The frame of equal members with each floor tied along to its first node.
proc tiedEqualFrame {storeys bays rotationMass} {
    equalFrame $storeys $bays $rotationMass
    for {set storey 1} {$storey <= $storeys} {incr storey} {
        set first [expr {$storey * ($bays + 1) + 1}]
        for {set bay 1} {$bay <= $bays} {incr bay} {
            equalDOF $first [expr {$first + $bay}] 1
        }
    }
}

# A space frame of 5 x 5 columns 4 apart and `storeys` storeys 3 high, masses of 2 along and
# `rotationMass` about every joint, each floor rigid to a node of its own off the centre, of masses
# 50 across and 2133.3 about the vertical; beams join the columns' heads unless `beams` is 0.
proc rigidFloors {storeys {rotationMass 0} {beams 1}} {
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    set properties {0.04 3e7 1.2e7 2e-4 1e-3 1e-3}
    for {set storey 0} {$storey <= $storeys} {incr storey} {
        set floor {}
        for {set i 0} {$i < 5} {incr i} {
            for {set j 0} {$j < 5} {incr j} {
                set joint [expr {1000 * $storey + 10 * $i + $j + 1}]
                node $joint [expr {4.0 * $i}] [expr {4.0 * $j}] [expr {3.0 * $storey}]
                if {$storey == 0} {
                    fix $joint 1 1 1 1 1 1
                    continue
                }
                mass $joint 2 2 2 $rotationMass $rotationMass $rotationMass
                lappend floor $joint
                element elasticBeamColumn $joint [expr {$joint - 1000}] $joint {*}$properties 1
                foreach {step offset} {10 500000 1 600000} {
                    if {$beams && ($step == 10 ? $i : $j) > 0} {
                        element elasticBeamColumn [expr {$joint + $offset}] \
                            [expr {$joint - $step}] $joint {*}$properties 2
                    }
                }
            }
        }
        if {$storey > 0} {
            set centre [expr {1000 * $storey + 999}]
            node $centre 8.5 8 [expr {3.0 * $storey}] -mass 50 50 0 0 0 2133.3
            fix $centre 0 0 1 1 1 0
            rigidDiaphragm 3 $centre {*}$floor
        }
    }
}

scenario "the highest modes of large frames whose floors Lagrange multipliers tie" {
    # The values are those of the constrained pencil condensed to the DOFs with mass, solved
    # apart. The iteration over the bordered matrix could not build its Arnoldi factorization or
    # ran out of restarts, after 20 s for the first. The highest of the last, one of two equal
    # modes, was refused where the factors showed two modes above it, one found.
    foreach {model numberer system exact} {
        {tiedEqualFrame 4 170 0} RCM BandGeneral {474011.1941 474014.5205 474016.5185}
        {tiedEqualFrame 34 19 0.1} AMD UmfPack {3491937.855 3502976.017 3509635.573}
        {rigidFloors 12} RCM SparseGeneral {800984.0387 800984.0387 805201.8321}
        {rigidFloors 12 0.01} Plain UmfPack {20430757.46}
    } {
        under $model Lagrange $numberer $system
        near [eigen -findLargest [llength $exact]] $exact 2e-7
        # The shapes move as the ties let them, to round-off of their largest entries: a joint of
        # the rigid floor at (4, 16) as its centre at (8.5, 8) turns, the last joint of a plane
        # floor as its first.
        set bays [lindex $model 2]
        for {set mode 1} {$mode <= [llength $exact]} {incr mode} {
            set largest 0.0
            foreach node [getNodeTags] {
                foreach entry [nodeEigenvector $node $mode] {
                    set largest [expr {max($largest, abs($entry))}]
                }
            }
            if {[lindex $model 0] eq "rigidFloors"} {
                lassign [nodeEigenvector 3999 $mode] u v - - - theta
                set pairs [list [nodeEigenvector 3015 $mode 1] [expr {$u - 8.0 * $theta}] \
                    [nodeEigenvector 3015 $mode 2] [expr {$v - 4.5 * $theta}] \
                    [nodeEigenvector 3015 $mode 6] $theta]
            } else {
                set first [expr {2 * ($bays + 1) + 1}]
                set pairs [list [nodeEigenvector [expr {$first + $bays}] $mode 1] \
                    [nodeEigenvector $first $mode 1]]
            }
            foreach {actual expected} $pairs {
                holds {abs($actual - $expected) <= 1e-12 * $largest}
            }
        }
    }
}

# A chain from a support at node 1 along bars of 1e8, 1e-4, 1e8, 100, 1e11 and 1e-4, masses of
# 1e4, 1, 10 and 1e8 at nodes 2, 4, 5 and 7, nodes 3 and 4 tied.
proc supportedStiffChain {} {
    model basic -ndm 1 -ndf 1
    for {set tag 1} {$tag <= 7} {incr tag} {
        node $tag [expr {$tag - 1.0}]
    }
    fix 1 1
    foreach tag {2 4 5 7} mass {1e4 1 10 1e8} {
        mass $tag $mass
    }
    foreach tag {1 2 3 4 5 6} stiffness {1e8 1e-4 1e8 100 1e11 1e-4} {
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    equalDOF 3 4 1
}

scenario "the lowest modes of floors held rigid by penalties far stiffer than the columns" {
    # The check's factor of K in double words, which residuals in quadruple precision refine,
    # is sparse here, in a minimum degree order: within the profile of the penalties' rows it
    # took 28 times the products. Its modes are those of the floors tied exactly.
    under {rigidFloors 12 0 0} Transformation RCM UmfPack
    set exact [eigen 2]
    foreach system {UmfPack SparseSYM} {
        under {rigidFloors 12 0 0} {Penalty 1e18 1e18} RCM $system
        near [eigen 2] $exact 1e-7
    }
}

scenario "the highest modes under Lagrange multipliers hold a support by its multiplier's force" {
    # Values of 50 digits. Shapes whose multipliers were 0 left the support's reaction unbalanced,
    # which the check beside bars 1e12 apart took for a force of round-off: "round-off has eaten
    # the stiffness at node 1 DOF 1"; so were the dense solver's, whose multipliers are not the
    # constraints' forces.
    foreach system {BandGeneral UmfPack FullGeneral} {
        foreach solver {{} -fullGenLapack} {
            under supportedStiffChain Lagrange RCM $system
            near [eigen {*}$solver -findLargest 2] {110.000091818188 10000.00000001} 1e-7
            holds {[nodeEigenvector 1 1 1] == 0.0 && [nodeEigenvector 1 2 1] == 0.0}
            holds {[nodeEigenvector 3 2 1] == [nodeEigenvector 4 2 1]}
        }
    }
}

# A free chain of seven masses from 1 to 1e4 on bars from 100 to 1e11, nodes 3 and 4 tied.
proc tiedChain {} {
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6 7} mass {1e4 1 1 1 100 1 1e4} {
        node $tag [expr {$tag - 1.0}] -mass $mass
    }
    foreach tag {1 2 3 4 5 6} stiffness {1e11 100 100 1e8 100 1e8} {
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    equalDOF 3 4 1
}

# A portal of two bays on fixed columns, masses 10, 1e5 and 10 across its floor, whose right
# column and beam are 1e9 times as stiff in bending, its floor tied across.
proc tiedStiffPortal {} {
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach tag {1 2 3} x {0 5 10} mass {10 1e5 10} {
        node $tag $x 0
        fix $tag 1 1 1
        node [expr {$tag + 3}] $x 3 -mass $mass $mass 0
        element elasticBeamColumn $tag $tag [expr {$tag + 3}] 0.02 2e8 [expr {$tag == 3 ? 2e5 : 2e-4}] 1
    }
    element elasticBeamColumn 4 4 5 0.02 2e8 2e-4 1
    element elasticBeamColumn 5 5 6 0.02 2e8 2e5 1
    equalDOF 4 5 1
    equalDOF 4 6 1
}

scenario "the highest modes under Lagrange multipliers are the model's, by a dense solution" {
    # The exact values are those of the constrained pencil solved in 60 digits. The iteration over
    # the bordered matrix gave shapes of the multipliers' forces: the chain's highest was refused
    # for a residual of 5e-4 and four of its modes for "the model has only 3", and the portal's
    # highest came out as -1.04e15 with success.
    foreach {model system numberer count exact} {
        tiedChain BandGeneral Plain 1 {1.000100001e11}
        tiedChain SparseGeneral Plain 3 {51000049.04 100010100 1.000100001e11}
        tiedChain UmfPack RCM 4 {1.970781418 51000049.04 100010100 1.000100001e11}
        tiedStiffPortal BandGeneral AMD 1 {6.625504988e10}
        tiedStiffPortal UmfPack Plain 2 {44407875.79 6.625504988e10}
    } {
        under $model Lagrange $numberer $system
        set messages [captureMessages {set highest [eigen -findLargest $count]}]
        near $highest $exact 1e-6
        # The iteration's refusal is no warning where the dense solution gives the modes.
        holds {[string first WARNING $messages] < 0}
    }
}

# A portal on fixed columns whose beam starts at the face of the left column, 0.15 beside its node,
# held there by rigidLink beam; storey masses of 1e9 and rotations of 0.001 at the column tops.
proc facedPortal {} {
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach tag {1 2} x {0 4} {
        node $tag $x 0
        fix $tag 1 1 1
        node [expr {$tag + 2}] $x 3 -mass 1e9 1e9 0.001
        element elasticBeamColumn $tag $tag [expr {$tag + 2}] 0.02 2e8 2e-4 1
    }
    node 5 0.15 3
    element elasticBeamColumn 3 5 4 0.02 2e8 2e-5 1
    rigidLink beam 3 5
}

scenario "the highest modes under Lagrange multipliers keep a node's mass on its own coordinates" {
    # The values of the pencil with the link eliminated exactly, in 60 digits. The node's vertical
    # motion was given by the face's, and its mass of 1e9 came into the rotation of 0.001 by the
    # arm of the link: both modes were refused by every system and solver, mode 1 as no mode of
    # the model, where constraints Transformation gave them.
    set exact {55407040.2511444 60075987.992914}
    foreach {system numberer option} {
        UmfPack Plain {} UmfPack RCM -genBandArpack SparseGEN Plain -fullGenLapack
        FullGeneral AMD {} BandGeneral Plain -fullGenLapack
    } {
        under facedPortal Lagrange $numberer $system
        near [eigen {*}$option -findLargest 2] $exact 1e-6
    }
}

# A plane frame of `nodes` and `members`, as planeFrame's, whose feet, nodes 1 and 2, stand on
# springs from nodes 1000 and 1001 (`springs`: x, y and, where given, the turn under each), a beam
# end hinged by a node of its own that equalDOF ties to the column's (`hinge`), and `masses` by
# node.
proc hingedFrameOnSprings {nodes members springs masses hinge} {
    planeFrame $nodes {1000 1001} $members
    set material 1
    foreach {spring node} {0 1 1 2} {
        set directions {}
        foreach stiffness [lindex $springs $spring] {
            uniaxialMaterial Elastic [incr material] $stiffness
            lappend directions $material
        }
        element zeroLength [expr {900 + $node}] [expr {999 + $node}] $node -mat {*}$directions \
            -dir {*}[lrange {1 2 3} 0 [expr {[llength $directions] - 1}]]
    }
    equalDOF {*}$hinge 1 2
    foreach {node mass} $masses {
        mass $node {*}$mass
    }
}

# A portal 4 wide and 3 high on springs of 1e-2 to 1.3 beside columns of 1e6, storey masses of
# 1e10 at its feet and 10 at its top, its beam hinged at the right.
proc hingedPortal {} {
    hingedFrameOnSprings {1 0 0  2 4 0  3 0 3  4 4 3  1000 0 0  1001 4 0  2004 4 3} {
        7 1 3 0.02 2e8 2e-4  8 2 4 0.02 2e8 2e-4  9 3 2004 0.02 2e8 2e-3
    } {{0.008888888888888889 0.017777777777777778} {0.017777777777777778 1.3333333333333333}} {
        1 {1e10 1e10 0}  2 {1e10 1e10 0}  3 {10 10 0}  4 {10 10 0}
    } {4 2004}
}

# Two storeys 6 wide and 3.5 high on springs, the first storey's beam and right column 1e8 times
# as stiff as the rest, its top beam hinged at the right; masses of 1e9 at the feet, 10 at the
# top, rotations of 1e-3.
proc hingedStoreys {} {
    hingedFrameOnSprings {1 0 0  2 6 0  3 0 3.5  4 6 3.5  5 0 7  6 6 7  1000 0 0  1001 6 0  2006 6 7} {
        9 1 3 0.02 2e8 2e-7  10 2 4 0.02 2e16 2e-3  11 3 5 0.02 2e8 2e-4  12 4 6 0.02 2e8 2e-3
        13 3 4 0.02 2e16 2e-5  14 5 2006 0.02 2e16 2e-5
    } {{22390.67055393586 11195.33527696793 411428.57142857136}
        {22390.67055393586 839650.1457725947 41142.85714285714}} {
        1 {1e9 1e9 1e-3}  2 {1e9 1e9 1e-3}  5 {10 10 1e-3}  6 {10 10 1e-3}
    } {6 2006}
}

scenario "the highest modes under Lagrange multipliers of frames whose beam a node of its own hinges" {
    # equalDOF ties the hinge's node to the column's, a row of two DOFs, which makes one coordinate
    # of both whichever is given. Kept by the hinge's massless node, the portal's lowest three of
    # its highest seven, at the round-off of the largest, took its lowest mode, 8.9e-13, for one of
    # its pair of 1.8e-12 and were refused as passing over one that the count found, and the dense
    # solution that the storeys fall back to left 1869.42 a residual of 1.5e-8 and was refused as
    # no mode. The values of the pencil with the tie eliminated exactly, in 25 digits.
    foreach {model option count exact} {
        hingedPortal -fullGenLapack 7 {1.777777774e-12 1.777777778e-12 1.3333333305e-10
            195.2398719022 133333.3334667 133773.8513649 200197.5755636}
        hingedStoreys -genBandArpack 8 {1869.416465219 58745.81831001 114413.7249042
            411474285.6831 447355815.9127 85822139302.62 13333333339491.97 200001156825177.2}
    } {
        foreach system {FullGeneral UmfPack} {
            under $model Lagrange Plain $system
            foreach value [eigen $option -findLargest $count] want $exact {
                near $value $want 1e-6
            }
        }
    }
    # Numbered otherwise, or with the tie eliminated, the dense solution gave one of the pair as
    # -8e-11, below the modes asked for, or left the lowest of them unbalanced, and the portal's
    # highest seven were refused where the block from below the round-off, which holds every mode,
    # parts them.
    foreach {handler numberer} {Lagrange AMD Transformation RCM Plain AMD} {
        under hingedPortal $handler $numberer UmfPack
        foreach value [eigen -fullGenLapack -findLargest 7] want {1.777777774e-12 1.777777778e-12
            1.3333333305e-10 195.2398719022 133333.3334667 133773.8513649 200197.5755636} {
            near $value $want 1e-6
        }
    }
}

# The tied chain with a massless chain of 2001 bars hung from node 7, free at its end: it carries
# nothing, and leaves the modes as they are, beyond the dense solution's size.
proc tiedChainWithTail {} {
    tiedChain
    uniaxialMaterial Elastic 98 100.0
    set inner 7
    for {set tag 101} {$tag <= 2101} {incr tag} {
        node $tag [expr {$tag - 94.0}]
        element truss $tag $inner $tag 1.0 98
        set inner $tag
    }
}

scenario "the highest modes under Lagrange multipliers are counted as the constraints leave them" {
    # The tied chain has six modes of its seven equations with mass: with seven Lanczos vectors the
    # last held round-off alone, whose Ritz value came out infinite, and the iteration said "4
    # modes were requested, but the model has only 3", 5 only 4, 6 only 5.
    set exact {0 0.009998990 1.970781418 51000049.04 100010100 1.000100001e11}
    foreach {system count} {BandGeneral 4 UmfPack 5 SparseGeneral 4} {
        under tiedChainWithTail Lagrange RCM $system
        near [eigen -findLargest $count] [lrange $exact end-[expr {$count - 1}] end] 1e-6
    }
}

# A floor 6 by 4 on four fixed columns 3 high, its corners tied by a rigid diaphragm to a master
# node without mass at (3, 2), masses of 10 along and across at the corners: eight equations with
# mass, three modes.
proc diaphragmFloor {} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0  2 0 4  3 6 0  4 6 4} {
        node $tag $x $y 0.0
        fix $tag 1 1 1 1 1 1
        node [expr {$tag + 10}] $x $y 3.0 -mass 10.0 10.0 0.0 0.0 0.0 0.0
    }
    node 99 3.0 2.0 3.0
    fix 99 0 0 1 1 1 0
    geomTransf Linear 1 1.0 0.0 0.0
    geomTransf Linear 2 0.0 0.0 1.0
    foreach tag {1 2 3 4} {
        element elasticBeamColumn $tag $tag [expr {$tag + 10}] 0.04 2e8 8e7 2e-4 2e-4 2e-4 1
    }
    foreach {tag i j} {5 11 13  6 12 14  7 11 12  8 13 14} {
        element elasticBeamColumn $tag $i $j 0.04 2e8 8e7 2e-4 2e-4 2e-4 2
    }
    rigidDiaphragm 3 99 11 12 13 14
}

scenario "more modes than the constraints leave are refused, naming as many as the model has" {
    # The highest modes' search counted the values that it found within bounds, "the model has
    # only 2" asked for seven, and asked for four gave -3.6e33 for the first, "not a mode"; the
    # dense solution gave the multipliers' rows as modes of 1.797693e+308.
    set exact {1015.329 1148.463 1187.512}
    foreach option {{} -findLargest -fullGenLapack {-fullGenLapack -findLargest}} {
        under diaphragmFloor Lagrange RCM UmfPack
        near [eigen {*}$option 3] $exact 1e-6
        foreach count {4 7 30} {
            under diaphragmFloor Lagrange RCM UmfPack
            fails [list eigen {*}$option $count] \
                "$count modes were requested, but the model has only 3"
        }
    }
}

scenario "as many modes as equations with mass, or any of a model without equations, are refused in the system's words" {
    # Beside as many equations with mass as equations, the iteration gave ARPACK's own words alone,
    # "NCV must be greater than NEV and less than or equal to N", and then "info = -3" before its
    # own. More modes than the chain's six said that they needed more equations with mass than
    # the model's seven under multipliers, where the model has six. A diagonal system, which
    # cannot hold the stiffness, said only that of any such count.
    foreach {handler count refusal} {
        Transformation 6 "6 modes need more equations with mass than the model's 6"
        Transformation 7 "7 modes were requested, but the model has only 6"
        Lagrange 7 "7 modes were requested, but the model has only 6"
        Lagrange 30 "30 modes were requested, but the model has only 6"
    } {
        foreach system {BandGeneral Diagonal} {
            foreach option {{} -findLargest} {
                under tiedChain $handler RCM $system
                fails [list eigen {*}$option $count] $refusal
                under tiedChain $handler RCM $system
                set messages [captureMessages {catch {eigen {*}$option $count}}]
                holds {[string first "info = -3" $messages] < 0}
                holds {[string first "cannot hold the stiffness" $messages] < 0}
            }
        }
    }
    # A model whose every DOF is fixed has none: ARPACK's "info = -1 N must be positive" was said.
    foreach option {{} -genBandArpack} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0 -mass 1.0
        node 2 1.0 -mass 1.0
        fix 1 1
        fix 2 1
        uniaxialMaterial Elastic 1 100.0
        element truss 1 1 2 1.0 1
        set messages [captureMessages {catch {eigen {*}$option 1}}]
        contains $messages "*1 modes were requested, but the model has only 0*"
        holds {[string first "info =" $messages] < 0}
    }
}

scenario "a model beyond the dense solution's size is refused as the iteration refuses it" {
    # A diagonal system cannot hold the stiffness that the iteration factors: the dense solution
    # gives the modes up to its size, and beyond it the iteration by a system of its own that
    # factors K - σ·M, where "a diagonal system cannot hold the stiffness" was all that was said.
    # As many modes as equations with mass stay refused at every size.
    foreach {count numModes refusal} {
        10 3 {}
        10 10 "10 modes need more equations with mass than the model's 10"
        2001 3 {}
        2001 2001 "2001 modes need more equations with mass than the model's 2001"
    } {
        wipe
        model basic -ndm 1 -ndf 1
        uniaxialMaterial Elastic 1 100
        for {set tag 1} {$tag <= $count} {incr tag} {
            node $tag 0
            node [expr {10000 + $tag}] 0 -mass [expr {1.0 + $tag % 2}]
            fix $tag 1
            element zeroLength $tag $tag [expr {10000 + $tag}] -mat 1 -dir 1
        }
        system Diagonal
        if {$refusal eq ""} {
            near [eigen $numModes] {50.0 50.0 50.0} 1e-12
        } else {
            fails {eigen $numModes} $refusal
            catch {eigen $numModes} reason
            holds {[string first "dense solution" $reason] < 0}
        }
    }
}

scenario "operator products beyond the range of double precision are refused in the system's words" {
    # Springs of 1e300 under unit masses: the iteration's M-norms of (K - σ·M)⁻¹·M·x, some 1e-300
    # of x, underflowed, and ARPACK's "info = -9 Starting vector is zero" was all that was said.
    # The dense solution gives the modes up to its size.
    foreach {count refusal} {
        10 {}
        2001 "*the solutions that the iteration takes about the shift 0 are * times its vectors,\
            whose squares lie beyond the range of double precision: keep the stiffnesses within\
            some 1e150 times the masses*"
    } {
        wipe
        model basic -ndm 1 -ndf 1
        uniaxialMaterial Elastic 1 1e300
        for {set tag 1} {$tag <= $count} {incr tag} {
            node $tag 0
            node [expr {10000 + $tag}] 0 -mass 1.0
            fix $tag 1
            element zeroLength $tag $tag [expr {10000 + $tag}] -mat 1 -dir 1
        }
        system BandGeneral
        if {$refusal eq ""} {
            near [eigen 2] {1e300 1e300} 1e-12
        } else {
            set messages [captureMessages {catch {eigen 2}}]
            contains $messages $refusal
            holds {[string first "info =" $messages] < 0}
        }
    }
}

# A free frame of one bay whose left column only is not a rigid zone, with masses from 0.67 down
# to 2e-8.
proc freeRigidFrame {} {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0 -mass 0.6723689668100006 0.5740679415025769 0.03361844834050003
    node 2 5.0 0.0 -mass 5.2293000656022105e-06 6.274539423566942e-06 2.614650032801105e-07
    node 101 0.0 3.0 -mass 4.341948430569879e-07 2.2105413553103519e-07 2.1709742152849396e-08
    node 102 5.0 3.0 -mass 0.00044437656655341076 0.0003752789689758046 2.221882832767054e-05
    geomTransf Linear 1
    element elasticBeamColumn 1 1 101 0.02 2e8 4.840025007420792 1
    element elasticBeamColumn 2 2 102 0.02 2e8 2e5 1
    element elasticBeamColumn 3 1 2 0.02 2e8 2e5 1
    element elasticBeamColumn 4 101 102 0.02 2e8 2e-4 1
}

scenario "the lowest modes of a free frame of rigid zones and spread masses are the model's" {
    # Its exact modes, in 40 digits, are three of 0 and 3553119725, 4961849067, 6.049077349e12,
    # 2.465094829e14 and 6.019904379e16. The iteration gave mode 3 as 9.29e15, refused for a
    # residual of 0.96, and mode 2 as 0.298 refused for one of 8.7e-8: the dense solution gives
    # them.
    set exact {3553119725 4961849067 6.049077349e12 2.465094829e14 6.019904379e16}
    foreach {numberer count} {AMD 8 Plain 4} {
        under freeRigidFrame Lagrange $numberer UmfPack
        set modes [eigen $count]
        foreach mode [lrange $modes 0 2] {
            holds {abs($mode) < 1e-9 * [lindex $exact 0]}
        }
        near [lrange $modes 3 end] [lrange $exact 0 [expr {$count - 4}]] 1e-6
    }
}

# The free frame of rigid zones beside springs of 1e13 from supports to 2001 masses of 1e-4, whose
# modes of 1e17 lie above its own, beyond the dense solution's size.
proc freeRigidFrameWithOscillators {} {
    freeRigidFrame
    uniaxialMaterial Elastic 99 1e13
    for {set i 1} {$i <= 2001} {incr i} {
        set support [expr {10000 + 2 * $i}]
        node $support 0.0 -1.0
        node [expr {$support + 1}] 0.0 -1.0 -mass 1e-4 0 0
        fix $support 1 1 1
        fix [expr {$support + 1}] 0 1 1
        element zeroLength $support $support [expr {$support + 1}] -mat 99 -dir 1
    }
}

scenario "the lowest modes of a free frame of rigid zones come out below a shift where at 0 not" {
    # The factors at 0 took the rigid-body modes' pivots of round-off and went on, and the
    # iteration's mode 3 came out 3.81e9, refused for a residual of 0.068: beyond the dense
    # solution's size nothing gave the modes.
    set exact {3553119725 4961849067 6.049077349e12 2.465094829e14 6.019904379e16}
    foreach handler {Plain Transformation} {
        under freeRigidFrameWithOscillators $handler AMD UmfPack
        set modes [eigen 8]
        foreach mode [lrange $modes 0 2] {
            holds {abs($mode) < 1e-9 * [lindex $exact 0]}
        }
        near [lrange $modes 3 end] $exact 1e-6
    }
}

# A cantilever of L = 1, EI = 1 and EA = 100 under P-Delta, loaded at its top by P = 6 down, past
# its buckling load 3 EI / L²: a top mass of 1 across, whose DOF the rotation condenses to 3 - 6,
# and one of 100 along, a stiffness of 100; beside it a spring of 20 holds a mass of 10, and a
# second cantilever of EI = 2 under 8 leans with 6 - 8 across a mass of 1. The tangent is not
# definite: the modes are -3, -2, then 1, the one nearest 0, and 2.
proc leaningCantilever {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 1
    fix 1 1 1 1
    geomTransf PDelta 1
    element elasticBeamColumn 1 1 2 1.0 100.0 0.01 1
    mass 2 1 100 0
    node 3 2 0
    node 4 2 0
    fix 4 1 1 1
    fix 3 0 1 1
    uniaxialMaterial Elastic 1 20.0
    element zeroLength 2 4 3 -mat 1 -dir 1
    mass 3 10 0 0
    node 5 4 0
    node 6 4 1
    fix 5 1 1 1
    element elasticBeamColumn 3 5 6 1.0 100.0 0.02 1
    mass 6 1 0 0
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 2 0 -6 0
        load 6 0 -8 0
    }
    constraints Transformation
    numberer Plain
    system UmfPack
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    analyze 1
    loadConst -time 0
}

scenario "the lowest modes of a tangent that is not definite come first, below 0" {
    # eigen 1 gave the mode nearest 0, 1, with success, where the model leans over with -3.
    # Beside supports held by penalties of 1e100 the shift below the lowest mode was some
    # round-off of the penalties, -1e88, and the modes were refused as moved by round-off.
    foreach solver {{} -genBandArpack -fullGenLapack} {
        foreach handler {Transformation Plain Lagrange {Penalty 1e12 1e12} {Penalty 1e100 1e100}} {
            foreach system {ProfileSPD UmfPack BandGeneral SparseSPD FullGeneral} {
                leaningCantilever
                wipeAnalysis
                constraints {*}$handler
                numberer RCM
                system $system
                near [eigen {*}$solver 1] -3.0 1e-7
                foreach value [eigen {*}$solver 3] expected {-3.0 -2.0 1.0} {
                    near $value $expected 1e-7
                }
            }
        }
    }
}

scenario "the highest modes of a tangent that is not definite are the model's beside penalties" {
    # Beside penalties the check took K as one that must be positive wherever no mode found lay
    # below 0, and refused every set of highest modes that left the ones below 0 out: the highest
    # one and two of the generalized problem, and the highest 12 to 16 of the 18 of the standard
    # one, whose K alone has the eigenvalues (10 ± √148)/2 and (24 ± √640)/2 of the two
    # cantilevers, 20 of the spring, and 100 twice along the members.
    foreach handler {{Penalty 1e12 1e12} {Penalty 1e100 1e100}} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            foreach system {BandGeneral UmfPack} {
                leaningCantilever
                wipeAnalysis
                constraints {*}$handler
                numberer RCM
                system $system
                near [eigen {*}$solver -findLargest 1] 2.0 1e-7
                foreach value [eigen {*}$solver -findLargest 2] expected {1.0 2.0} {
                    near $value $expected 1e-7
                }
            }
        }
    }
    set highest [list [expr {(10 + sqrt(148.0)) / 2}] 20.0 [expr {(24 + sqrt(640.0)) / 2}] 100.0 100.0]
    foreach numModes {12 14 16} {
        leaningCantilever
        wipeAnalysis
        constraints Penalty 1e12 1e12
        numberer RCM
        system BandGeneral
        set modes [eigen -symmBandLapack -standard -findLargest $numModes]
        foreach value [lrange $modes 0 end-11] expected [lrange $highest end-[expr {$numModes - 12}] end] {
            near $value $expected 1e-6
        }
        foreach value [lrange $modes end-10 end] {
            near $value 1e12 1e-6
        }
    }
}

# Two columns 3 high, 5 apart, the first fixed at its foot and leaning on a spring of -44432.5 at
# its top, the second pinned at its foot, with masses across at their tops; the beam that joined
# them removed. The second turns freely about its foot, a mode of 0, and the first leans over with
# (3·EI/L³ - 44432.5) / 6.41, its top free to turn.
proc columnsApart {} {
    planeFrame {1 0 0  2 5 0  101 0 3  102 5 3  95001 0 3} {1} {
        1 1 101 0.02 2e8 2.93e-4  2 2 102 0.02 2e8 1.68e-4  3 101 102 0.02 2e8 8e-4
    }
    fix 2 1 1 0
    fix 95001 1 1 1
    uniaxialMaterial Elastic 1 -44432.5
    element zeroLength 4 95001 101 -mat 1 -dir 1
    mass 101 6.41 0 0
    mass 102 5.13 0 0
    remove element 3
}

scenario "a mode below 0 beside a mode of 0 is the lowest" {
    # The solution about a shift beside 0 gave the mode of 0, or -2.3e-96, for the lowest with
    # success in 40 of these 90 calls; no mode found lay above 0, and none was counted below.
    set lowest [expr {(3 * 2e8 * 2.93e-4 / 27.0 - 44432.5) / 6.41}]
    foreach handler {Transformation Plain {Penalty 1e12 1e12}} {
        foreach system {BandGeneral ProfileSPD FullGeneral SparseSPD UmfPack} {
            foreach numberer {Plain RCM AMD} {
                foreach solver {{} -genBandArpack} {
                    columnsApart
                    constraints {*}$handler
                    numberer $numberer
                    system $system
                    near [eigen {*}$solver 1] $lowest 1e-6
                }
            }
        }
    }
}

# Two storeys of one bay, 6 m by 3 m, standing on springs of 50 across, 2 upright and 0.1 in
# rotation under each column; P-Delta columns, beams of I `beamI` that hold the floors flat, a
# weight `load` at each joint. The frame rocks over on its soft upright springs: the tangent is
# not definite, its lowest mode below 0 and the axial modes of the beams some 1e12. The
# eigenvalues of that tangent, at the state the analysis reaches, solved in 40 digits.
proc rockingFrame {{load 1000} {beamI 1e4}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 6 0
    node 3 0 3
    node 4 6 3
    node 5 0 6
    node 6 6 6
    node 11 0 0
    node 12 6 0
    fix 11 1 1 1
    fix 12 1 1 1
    uniaxialMaterial Elastic 1 50.0
    uniaxialMaterial Elastic 2 2.0
    uniaxialMaterial Elastic 3 0.1
    element zeroLength 1 11 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 12 2 -mat 1 2 3 -dir 1 2 3
    geomTransf Linear 1
    geomTransf PDelta 2
    element elasticBeamColumn 3 1 3 0.02 2e8 2e-4 2
    element elasticBeamColumn 4 2 4 0.02 2e8 3e-4 2
    element elasticBeamColumn 5 3 5 0.02 2e8 1e-4 2
    element elasticBeamColumn 6 4 6 0.02 2e8 2e-4 2
    element elasticBeamColumn 7 3 4 0.02 2e8 $beamI 1
    element elasticBeamColumn 8 5 6 0.02 2e8 $beamI 1
    mass 3 10 10 0.5
    mass 4 5 5 0.25
    mass 5 6 0 0.3
    mass 6 8 8 0.4
    equalDOF 3 4 1
    equalDOF 5 6 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach node {3 4 5 6} {
            load $node 0 -$load 0
        }
    }
    constraints Transformation
    numberer RCM
    system ProfileSPD
    preload
}

scenario "the lowest modes of a tangent that is not definite keep their digits beside stiff members" {
    # Asked for eight modes, the solver sought them about a shift below the 1.9e12 of the highest
    # found, where 0.1739 and 3.849 lie 1e-12 of it apart: their shapes came out mixed and the
    # second 2e-5 to 4e-3 off, 0.1732574 under UmfPack, with success. The residual lay at the
    # stiff beams' axial DOFs, where their own stiffness weighed it as nothing. Under Lagrange
    # multipliers the refinement that mends it gave 3.850537 for the third of five, and a
    # lighter frame's 7.295645 came out 7.295634 under ProfileSPD unweighed.
    set exact {-64.63058610245473 0.1739180442979892 3.848898213295298 4761.630934396448
        431986.8935958362 68984258.79517304 1692816963876.729 1944445980985.628}
    set lighter {-3.082821126001486 0.1739677971444394 7.295644554206391 4839.285920100494
        432028.5680746235}
    foreach solver {{} -genBandArpack} {
        foreach handler {Transformation Lagrange} {
            foreach system {BandGeneral UmfPack ProfileSPD FullGeneral SparseGEN SparseSYM} {
                if {$handler eq "Lagrange" && $system eq "SparseSYM"} {
                    continue
                }
                foreach numberer {Plain RCM AMD} {
                    foreach numModes {5 8} {
                        rockingFrame
                        wipeAnalysis
                        constraints $handler
                        numberer $numberer
                        system $system
                        set values [eigen {*}$solver $numModes]
                        foreach value $values expected [lrange $exact 0 [expr {$numModes - 1}]] {
                            near $value $expected 1e-6
                        }
                        if {$numModes == 5} {
                            rockingFrame 100 1e5
                            wipeAnalysis
                            constraints $handler
                            numberer $numberer
                            system $system
                            foreach value [eigen {*}$solver 5] expected $lighter {
                                near $value $expected 1e-6
                            }
                        }
                    }
                }
            }
        }
    }
}

# Storeys of rigid floors on `bays` + 1 columns a side, 5 apart, each floor tied to a node of its
# own at (`x`, `y`) that carries its mass and turn; the columns' rotations have no mass.
proc tiedStoreys {storeys bays x y} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    for {set storey 0} {$storey <= $storeys} {incr storey} {
        set height [expr {3.0 * $storey}]
        set floor {}
        for {set j 0} {$j <= $bays} {incr j} {
            for {set i 0} {$i <= $bays} {incr i} {
                set joint [expr {1000 * $storey + 10 * $j + $i}]
                node $joint [expr {5.0 * $i}] [expr {5.0 * $j}] $height
                if {$storey == 0} {
                    fix $joint 1 1 1 1 1 1
                    continue
                }
                mass $joint 2 2 2 0 0 0
                lappend floor $joint
                element elasticBeamColumn $joint [expr {$joint - 1000}] $joint 0.04 3e7 1.2e7 \
                    2e-4 1e-3 1e-3 1
            }
        }
        if {$storey > 0} {
            set centre [expr {1000 * $storey + 999}]
            node $centre $x $y $height -mass 50 50 0 0 0 2133.3
            fix $centre 0 0 1 1 1 0
            rigidDiaphragm 3 $centre {*}$floor
        }
    }
}

# Eleven storeys, whose worst case leaves the lowest modes' digits in doubt and whose residuals
# prove them without the elements' K·φ, centred, a pair of equal sways, and off the centre.
# References: the floors' sway and turn with the rotations condensed, in 40 digits.
scenario "the lowest modes of tall rigid floors, proved by their residuals, are the model's" {
    foreach {x y numModes exact} {
        7.5 7.5 3 {0.15377350221 0.15377350221 0.28906343269}
        7.55 7.52 2 {0.15376976488 0.15377350221}
    } {
        foreach system {BandGeneral BandSPD ProfileSPD UmfPack SparseSYM} {
            tiedStoreys 11 3 $x $y
            constraints Transformation
            numberer RCM
            system $system
            foreach value [eigen $numModes] expected $exact {
                near $value $expected 1e-6
            }
        }
    }
}

scenario "the iteration factors in double precision what the system asked for cannot hold" {
    # A diagonal system cannot hold K - σ·M, nor single precision a bar of 1e100: the dense
    # solution's highest two modes of a chain beside a bar of 1e100 were refused, and its lowest
    # three of a chain tied by penalties of 1e8 beside one, where the iteration by a factor in
    # double precision gives them, right (references: the exact modes in 40 digits).
    foreach {masses bars area fixed ties handler system call expected} {
        {3 1 4 0.5 6 1} {1 2 1e12 2 3 1 3 4 0.01 4 5 0.0 5 6 1e100} 1 {1} {} Transformation
        Diagonal {-findLargest 2} {0.0197980210056 1.01020197899}
        {1 1 2 1 3 1 4 1 5 1 6 1} {2 3 1e100 3 4 0.01 4 5 0.0 5 6 100} 2 {} {1 2 3 4}
        {Penalty 1e8 1e8} SProfileSPD 3 {0.0 0.0 400.0}
    } {
        barsBetweenNodes 6 $masses $bars $area $fixed
        foreach {retained constrained} $ties {
            equalDOF $retained $constrained 1
        }
        constraints {*}$handler
        numberer AMD
        system $system
        near [eigen {*}$call] $expected 1e-6
    }
    # So its highest nine of a panel of bars under penalties of 1e50, as the iteration gives them
    # with UmfPack asked for: from the start the first solution took, not from the one where the
    # routes before it left off, which refused them.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y mx my} {
        1 0 0 0 1e1 2 1 0 1e-3 1e-3 3 2 0 1.5e-3 1.5e-3 4 3 0 7.25e-3 7.25e-3
        5 0 1 1e-5 3.5e-2 6 1 1 2e-3 2e-3 7 2 1 0 0 8 3 1 1e-1 1e-2
    } {
        node $tag $x $y -mass $mx $my
    }
    set element 0
    foreach {i j modulus} {
        1 2 2e-2 1 5 5e-4 2 3 1.5e-4 2 5 5e-3 2 6 5e-4 2 7 5e1 3 4 7.25e-3 3 7 7.25e-6 3 8 3.5e-3
        4 8 5e-2 5 6 7.25e-3 6 7 5e-6 7 8 7.25e-2
    } {
        incr element
        uniaxialMaterial Elastic $element $modulus
        element truss $element $i $j 1 $element
    }
    fix 1 1 1
    fix 4 0 1
    constraints Penalty 1e50 1e50
    numberer RCM
    system SProfileSPD
    near [eigen -genBandArpack -findLargest 9] {0.354738919732 0.842909266184 2.41508832339
        5.07608187177 6.78900590882 21.7316779941 905.402145808 1.0e+49 1.37931034483e+52} 1e-6
}

scenario "an iteration whose modes within machine precision were refused is taken on to the end" {
    # A chain beside a bar of 1e50 that eats the bar of 1 beside it: two vectors stopped at once
    # on 1.6e33, where a thousand restarts, and a wider subspace from their vectors, give the
    # lowest mode. The value in 244 digits.
    barsBetweenNodes 6 {2 1.0 3 1.0 5 1.0 6 1.0} {1 2 100 2 3 1e50 3 4 1 4 5 0.01 5 6 10} 1 {1}
    constraints Transformation
    numberer RCM
    system BandGeneral
    near [eigen 1] 0.00494877977415 1e-6
}
