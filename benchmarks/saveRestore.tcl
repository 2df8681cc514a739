# The time to save and to restore a chain of bars, at two sizes. Ten times the nodes should take at
# most thirteen times as long. Run with build/bin/velmora-script.

proc milliseconds {script} {
    expr {[lindex [time $script] 0] / 1000.0}
}

# The best of three runs of building, saving, and restoring into an empty model.
proc measure {numNodes store} {
    foreach run {1 2 3} {
        wipe
        file delete {*}[glob -nocomplain $store.*]
        model basic -ndm 2 -ndf 2
        uniaxialMaterial Steel01 1 1.0 100.0 0.01
        lappend builds [milliseconds "buildChain $numNodes"]
        database File $store
        lappend saves [milliseconds {save 1}]
        wipe
        database File $store
        lappend restores [milliseconds {restore 1}]
    }
    file delete {*}[glob $store.*]
    lmap times [list $builds $saves $restores] {tcl::mathfunc::min {*}$times}
}

proc buildChain {numNodes} {
    node 1 0 0
    for {set tag 2} {$tag <= $numNodes} {incr tag} {
        node $tag $tag 0
        fix $tag 0 1
        element truss $tag [expr {$tag - 1}] $tag 1.0 1
    }
}

close [file tempfile store]
set small [measure 20000 $store]
set large [measure 200000 $store]
file delete $store
foreach step {build save restore} a $small b $large {
    puts [format "%-8s 20,000 nodes %7.1f ms   200,000 nodes %7.1f ms   ratio %.1f" \
        $step $a $b [expr {$b / $a}]]
}
