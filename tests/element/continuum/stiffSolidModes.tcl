package require check

# The modes of a solid far stiffer than the springs that hold it. Its stiffness, summed in double
# precision, lends a motion as one body forces of ε times its entries, as large as the springs'
# beside a modulus 1e11 times theirs: the modes came out 7.5e-5 off with success.

# A unit square or cube of `kind` (quad, two tri31, stdBrick) of modulus E, on springs of 50 in
# every direction from supports at its bottom corners, 0.5 of mass in every direction at each top
# corner.
proc solidOnSprings {kind E} {
    wipe
    set dimension [expr {$kind eq "stdBrick" ? 3 : 2}]
    model basic -ndm $dimension -ndf $dimension
    set corners {0 0  1 0  1 1  0 1}
    set dirs [expr {$dimension == 3 ? {1 2 3} : {1 2}}]
    set levels [expr {$dimension == 3 ? {0 1} : {{}}}]
    set node 0
    foreach z $levels {
        foreach {x y} $corners {
            node [incr node] $x $y {*}$z
        }
    }
    set bottom [expr {$dimension == 3 ? {1 2 3 4} : {1 2}}]
    set top [expr {$dimension == 3 ? {5 6 7 8} : {3 4}}]
    uniaxialMaterial Elastic 1 50.0
    foreach node $bottom {
        node 1$node {*}[nodeCoord $node]
        fix 1$node {*}[lmap dir $dirs {list 1}]
        element zeroLength 1$node 1$node $node -mat {*}[lmap dir $dirs {list 1}] -dir {*}$dirs
    }
    foreach node $top {
        mass $node {*}[lmap dir $dirs {list 0.5}]
    }
    nDMaterial ElasticIsotropic 1 $E 0.25 0.0
    switch $kind {
        quad {element quad 100 1 2 3 4 0.1 PlaneStress 1}
        tri31 {
            element tri31 100 1 2 3 0.1 PlaneStress 1
            element tri31 101 1 3 4 0.1 PlaneStress 1
        }
        stdBrick {element stdBrick 100 1 2 3 4 5 6 7 8 1}
    }
}

scenario "a solid far stiffer than its springs moves as one body on them" {
    # As one body, the sway and the rocking of the square or cube share the eigenvalues
    # k/m (3 ∓ 2√2) and it rises and turns at k/m; with unit masses on every DOF, k/2 (1 ∓ 1/√2)
    # and k/2. The solid's own flexibility moves them by some k/(E·t), 5e-10 at most here.
    set r [expr {sqrt(2.0)}]
    set plane [list [expr {100 * (3 - 2 * $r)}] 100.0 [expr {100 * (3 + 2 * $r)}]]
    set planeStandard [list [expr {25 * (1 - 1 / $r)}] 25.0 [expr {25 * (1 + 1 / $r)}]]
    set solid [list [expr {100 * (3 - 2 * $r)}] [expr {100 * (3 - 2 * $r)}] 100.0]
    set solidStandard [list [expr {25 * (1 - 1 / $r)}] [expr {25 * (1 - 1 / $r)}] 25.0]
    foreach {kind generalized standard} [list quad $plane $planeStandard \
                                              tri31 $plane $planeStandard \
                                              stdBrick $solid $solidStandard] {
        foreach E {1e12 1e13} {
            foreach {system solver expected} [list ProfileSPD {} $generalized \
                                                   UmfPack {} $generalized \
                                                   ProfileSPD -fullGenLapack $generalized \
                                                   BandGeneral -genBandArpack $generalized \
                                                   ProfileSPD {-symmBandLapack -standard} $standard] {
                solidOnSprings $kind $E
                system $system
                foreach value [eigen {*}$solver 3] reference $expected {
                    near $value $reference 1e-6
                }
            }
        }
    }
}
