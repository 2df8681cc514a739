# What the static tests of the continuum elements and shells share.

package require statics

# The plane patch of MacNeal and Harder (1985). Nodes 1 to 4 are its corners.
set patchNodes {
    1 0 0  2 0.24 0  3 0.24 0.12  4 0 0.12  5 0.04 0.02  6 0.18 0.03  7 0.16 0.08  8 0.08 0.08
}
set patchCells {1 {1 2 6 5}  2 {2 3 7 6}  3 {3 4 8 7}  4 {4 1 5 8}  5 {5 6 7 8}}

# A grid of nx by ny cells. `place` maps two fractions to coordinates, and `cell` makes an element
# from its tag and its four nodes. `at i j` then gives the tag of a node.
proc grid {nx ny place cell} {
    proc at {i j} "expr \"1 + (\$i) + ($nx + 1) * (\$j)\""
    for {set j 0} {$j <= $ny} {incr j} {
        for {set i 0} {$i <= $nx} {incr i} {
            node [at $i $j] {*}[apply [list {s t} $place] [expr {1.0 * $i / $nx}] [expr {1.0 * $j / $ny}]]
            if {$i > 0 && $j > 0} {
                set nodes [list [at $i-1 $j-1] [at $i $j-1] [at $i $j] [at $i-1 $j]]
                apply [list {tag nodes} $cell] [incr tag] $nodes
            }
        }
    }
}

# The share of a uniform load that node `i` of a line of `n` cells takes.
proc share {i n} {
    expr {($i == 0 || $i == $n ? 0.5 : 1.0) / $n}
}

proc times {matrix vector} {
    lmap row $matrix {tcl::mathop::+ {*}[lmap a $row b $vector {expr {$a * $b}}]}
}
