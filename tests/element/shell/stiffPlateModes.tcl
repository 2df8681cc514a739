package require check

# The modes of a plate far stiffer than the springs that hold it. Its stiffness, summed in double
# precision, lends a motion as one body forces of ε times its entries, as large as the springs'
# beside a modulus 1e12 times theirs: the modes came out up to 1e-3 off with success.

# A plate of 2 by 1 and 0.1 thick, of modulus E and density 2 (a mass of 0.4), meshed by
# `divisions` squares of `type` along each side, each corner on springs of 10, 20 and 40 along x,
# y and z from a support.
proc plateOnSprings {type E divisions} {
    wipe
    model basic -ndm 3 -ndf 6
    set nodesPerElement [expr {$type eq "ShellMITC9" ? 3 : 2}]
    set step [expr {$nodesPerElement - 1}]
    set perRow [expr {$step * $divisions + 1}]
    for {set j 0} {$j < $perRow} {incr j} {
        for {set i 0} {$i < $perRow} {incr i} {
            node [expr {$j * $perRow + $i + 1}] [expr {2.0 * $i / ($perRow - 1)}] \
                [expr {1.0 * $j / ($perRow - 1)}] 0.0
        }
    }
    section ElasticMembranePlateSection 1 $E 0.3 0.1 2.0
    set tag 0
    for {set j 0} {$j < $perRow - 1} {incr j $step} {
        for {set i 0} {$i < $perRow - 1} {incr i $step} {
            set at [expr {$j * $perRow + $i + 1}]
            set corners [list $at [expr {$at + $step}] [expr {$at + $step * ($perRow + 1)}] \
                             [expr {$at + $step * $perRow}]]
            if {$step == 2} {
                set middles [list [expr {$at + 1}] [expr {$at + 2 + $perRow}] \
                                 [expr {$at + 1 + 2 * $perRow}] [expr {$at + $perRow}] \
                                 [expr {$at + 1 + $perRow}]]
                element $type [incr tag] {*}$corners {*}$middles 1
            } else {
                element $type [incr tag] {*}$corners 1
            }
        }
    }
    foreach {material k} {1 10.0 2 20.0 3 40.0} {uniaxialMaterial Elastic $material $k}
    set last [expr {$perRow * $perRow}]
    foreach corner [list 1 $perRow $last [expr {$last - $perRow + 1}]] {
        node 100$corner {*}[nodeCoord $corner]
        fix 100$corner 1 1 1 1 1 1
        element zeroLength 100$corner 100$corner $corner -mat 1 2 3 -dir 1 2 3
    }
}

scenario "a plate far stiffer than its springs moves as one body on them" {
    # As one body of mass m = 0.4: it sways along x and y at 4·10/m and 4·20/m, rises at 4·40/m,
    # turns about z at Σ(kx y² + ky x²)·12/(m (a² + b²)) = 540 and rocks about x and y at 12·40/m.
    # Its own flexibility moves them by some k/E, 2e-8 at most here.
    set expected {100.0 200.0 400.0 540.0 1200.0 1200.0}
    foreach {type divisions} {ShellMITC4 4  ShellDKGQ 4  ShellNLDKGQ 4  ShellMITC9 2} {
        foreach E {1e13 1e14} {
            foreach {system solver} {ProfileSPD {}  UmfPack {}  ProfileSPD -fullGenLapack} {
                plateOnSprings $type $E $divisions
                system $system
                foreach value [eigen {*}$solver 6] reference $expected {
                    near $value $reference 1e-6
                }
            }
        }
    }
}

scenario "a free stiff plate has six modes of no stiffness" {
    # Beside a first flexible mode of 1.5e11, its tangent in double precision left them -7e-3 to
    # 7e-3.
    foreach type {ShellMITC4 ShellDKGQ} {
        foreach solver {{} -fullGenLapack} {
            plateOnSprings $type 1e13 4
            foreach corner {1 5 25 21} {remove element 100$corner}
            set values [eigen {*}$solver 7]
            near [lrange $values 0 5] {0 0 0 0 0 0} 1e-6
            holds {[lindex $values 6] > 1e11}
        }
    }
}

scenario "the lowest modes of a nine-node plate 1e12 to 3e13 times as stiff as its springs" {
    # Inverse iteration by the factor of the elements' tangents converged to the modes of those
    # tangents, which hold the plate's motions as one body to some ε·E: the sway came out
    # 100.0001 with success, or was refused, and only the residual of K·φ formed again from the
    # plate's geometry, weighed by that factor, corrects it.
    set expected {100.0 200.0 400.0}
    foreach {divisions E system solver count} {
        1 1e15 ProfileSPD  {}             1
        1 1e15 BandGeneral -genBandArpack 1
        1 3e15 UmfPack     {}             1
        2 3e14 ProfileSPD  -fullGenLapack 1
        2 1e15 ProfileSPD  -fullGenLapack 3
    } {
        plateOnSprings ShellMITC9 $E $divisions
        system $system
        foreach value [eigen {*}$solver $count] reference [lrange $expected 0 $count-1] {
            near $value $reference 1e-6
        }
    }
}
