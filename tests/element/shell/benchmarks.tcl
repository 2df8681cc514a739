package require check
source $testDirectory/../continuum/grids.tcl

set shellCell {element ShellMITC4 $tag {*}$nodes 1}

scenario "the bending patch test of MacNeal and Harder" {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 1e6 0.25 0.001 0
    foreach {tag x y} $patchNodes {node $tag $x $y 0}
    foreach {tag nodes} $patchCells $shellCell
    # w = 1e-9 (x² + x y + y²) / 2, too small to tilt the local axes
    proc field {tag} {
        lassign [nodeCoord $tag] x y
        lmap value {0 0 {($x * $x + $x * $y + $y * $y) / 2} {$y + $x / 2} {-$x - $y / 2} 0} {
            expr "1e-9 * ($value)"
        }
    }
    pattern Plain 1 Linear {
        foreach tag {1 2 3 4} {
            foreach dof {1 2 3 4 5 6} value [field $tag] {sp $tag $dof $value}
        }
    }
    solve 1 Linear
    foreach tag {5 6 7 8} {near [nodeDisp $tag] [field $tag] 1e-6}
}

scenario "a thin, simply supported plate under a central load does not lock" {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 10.92e9 0.3 0.001 0
    set n 12
    grid $n $n {list $s $t 0} $shellCell
    fixX 0 0 0 1 1 0 0
    fixY 0 0 0 1 0 1 0
    foreach tag [getNodeTags] {
        lassign [nodeCoord $tag] x y
        if {$x == 1} {fix $tag 1 0 0 0 [expr {$y > 0}] 1}
        if {$y == 1} {fix $tag 0 1 0 [expr {$x > 0}] 0 [expr {$x < 1}]}
    }
    pattern Plain 1 Linear {load [at $n $n] 0 0 0.25 0 0 0}
    solve 1 Linear
    # A quarter of it: 0.0116 P a² / D with a = 2 and D = 1.
    near [nodeDisp [at $n $n] 3] 0.0464 3e-3
}

scenario "a simply supported square plate vibrates at 2 π² √(D / ρh) / a²" {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 10.92e6 0.3 0.01 100
    grid 16 16 {list $s $t 0} $shellCell
    foreach tag [getNodeTags] {
        lassign [nodeCoord $tag] x y
        fix $tag 1 1 [expr {min($x, $y, 1 - $x, 1 - $y) == 0}] 0 0 1
    }
    near [expr {sqrt([eigen 1])}] [expr {2 * acos(-1) ** 2}] 4e-3
}

scenario "the Scordelis-Lo roof, with one linear solve" {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 4.32e8 0 0.25 0
    set n 16
    set arc [expr {acos(-1) * 40 / 180}]
    grid $n $n {list [expr {25 * $s}] [expr {25 * sin($::arc * $t)}] [expr {25 * cos($::arc * $t)}]} \
        $shellCell
    pattern Plain 1 Linear {
        for {set i 0} {$i <= $n} {incr i} {
            for {set j 0} {$j <= $n} {incr j} {
                lassign [list [expr {$i == 0}] [expr {$j == 0}] [expr {$i == $n}]] middle crown end
                fix [at $i $j] $middle [expr {$crown || $end}] $end [expr {$crown || $end}] $middle \
                    [expr {$middle || $crown}]
                load [at $i $j] 0 0 [expr {-90 * 625 * $arc * [share $i $n] * [share $j $n]}] 0 0 0
            }
        }
    }
    solve 1 Linear
    near [nodeDisp [at 0 $n] 3] -0.3024 0.015
}

scenario "a twisted, skewed cantilever gives the same answer when it is turned" {
    set answers {}
    foreach R {{{1 0 0} {0 1 0} {0 0 1}} {{0.36 0.48 -0.8} {-0.8 0.6 0} {0.48 0.64 0.6}}} {
        wipe
        model basic -ndm 3 -ndf 6
        section ElasticMembranePlateSection 1 1e4 0.3 0.2 0
        grid 4 2 {times $::R [list [expr {6 * $s + $s * $t}] [expr {$t * (2 - $s)}] [expr {$s * $t}]]} \
            $shellCell
        foreach j {0 1 2} {fix [at 0 $j] 1 1 1 1 1 1}
        pattern Plain 1 Linear {load [at 4 2] {*}[times $R {0.002 0.003 0.001}] 0 0 0}
        solve
        set axes [lmap axis {{1 0 0} {0 1 0} {0 0 1}} {times $R $axis}]
        lappend answers [times $axes [lrange [nodeDisp [at 4 2]] 0 2]]
    }
    near {*}$answers 1e-7
}
