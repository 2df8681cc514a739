package require check

# The default eigen solver's search for a copy of a mode that its iteration missed. It runs first in
# its process: the iteration restarts from random vectors that ARPACK draws from a seed of its
# own, which the calls before carry on.

# Unit masses each on its own spring from a support, of stiffness 1 to `count` and one more of
# `copy`, in an order that `seed` shuffles: the eigenvalues are the stiffnesses, `copy` twice.
proc looseMasses {count copy seed} {
    wipe
    model basic -ndm 1 -ndf 1
    expr {srand($seed)}
    set springs {}
    for {set k 1} {$k <= $count} {incr k} {
        lappend springs [list [expr {rand()}] $k]
    }
    lappend springs [list [expr {rand()}] $copy]
    set tag 0
    foreach spring [lsort -real -index 0 $springs] {
        incr tag
        node [expr {2 * $tag - 1}] 0
        node [expr {2 * $tag}] 0 -mass 1.0
        fix [expr {2 * $tag - 1}] 1
        uniaxialMaterial Elastic $tag [lindex $spring 1]
        element zeroLength $tag [expr {2 * $tag - 1}] [expr {2 * $tag}] -mat $tag -dir 1
    }
    constraints Plain
    numberer Plain
}

scenario "a copy of the mode just below the highest that the iteration missed is found" {
    # The iteration sees the two modes of 10 as one and gives 11 as the eleventh; the search for
    # a missed copy, which the quotient of its last step alone did not show, gave it with success,
    # and in 45 of 120 orders and systems its three steps did not find it.
    foreach seed {1 2 3 8 9 10 11 20 22} {
        foreach system {ProfileSPD UmfPack BandSPD} {
            looseMasses 400 10 $seed
            system $system
            set values [eigen 11]
            foreach value $values expected {1 2 3 4 5 6 7 8 9 10 10} {
                near $value $expected 1e-6
            }
        }
    }
}
