package require check
package require specimens

# Requests in turn on one model and on others: each gives what it gives alone. The first scenario
# here holds the process's first eigen request, which is what a request alone is.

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
