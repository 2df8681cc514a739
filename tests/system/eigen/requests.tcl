package require check

# Requests in turn on one model and on others: each gives what it gives alone. The first scenario
# here holds the process's first eigen request, which is what a request alone is.

# A star of `arms` equal arms of three masses of 5, 1 apart, springs of 500 between them, from a
# hub of mass 5 on a spring of 5 to a support. Its second mode, with the hub still, has arms - 1
# copies, whose space the iteration breaks down in and goes on from a random vector.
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

# The copies' vectors, of the first arm's nodes.
proc copiesOfStar {} {
    star 8
    constraints Plain
    numberer Plain
    system ProfileSPD
    eigen 8
    set shape {}
    foreach node {3 4 5} {
        for {set mode 2} {$mode <= 8} {incr mode} {
            lappend shape [nodeEigenvector $node $mode 1]
        }
    }
    return $shape
}

# The random vectors were drawn on from where the iterations before had left the draws: the same
# request again, or after others, gave other vectors of the copies' space.
scenario "a model's modes are the same again and after other requests as alone" {
    set alone [copiesOfStar]
    equal [copiesOfStar] $alone
    foreach arms {3 4 5 6} {
        star $arms
        eigen 3
    }
    equal [copiesOfStar] $alone
}
