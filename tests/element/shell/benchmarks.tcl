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

# A quarter of the Scordelis-Lo roof, of n x n cells made by `cell`, under `scale` times its own
# weight. Node [at 0 $n] is the middle of its free edge.
proc scordelisLo {n cell {scale 1}} {
    wipe
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 4.32e8 0 0.25 0
    set ::arc [expr {acos(-1) * 40 / 180}]
    grid $n $n {list [expr {25 * $s}] [expr {25 * sin($::arc * $t)}] [expr {25 * cos($::arc * $t)}]} \
        $cell
    set loads {}
    for {set i 0} {$i <= $n} {incr i} {
        for {set j 0} {$j <= $n} {incr j} {
            lassign [list [expr {$i == 0}] [expr {$j == 0}] [expr {$i == $n}]] middle crown end
            fix [at $i $j] $middle [expr {$crown || $end}] $end [expr {$crown || $end}] $middle \
                [expr {$middle || $crown}]
            set weight [expr {-90 * $scale * 625 * $::arc * [share $i $n] * [share $j $n]}]
            lappend loads [list load [at $i $j] 0 0 $weight 0 0 0]
        }
    }
    pattern Plain 1 Linear [join $loads \n]
}

scenario "the Scordelis-Lo roof: Newton's method takes two iterations a step to its answer" {
    scordelisLo 16 $shellCell
    defineStatics {LoadControl 0.5}
    foreach step {1 2} {
        equal [analyze 1] 0
        equal [testIter] 2
    }
    near [nodeDisp [at 0 16] 3] -0.3024 0.015
}

scenario "the roof of nonlinear DKGQ shells ends where it ends, in one step or ten" {
    # Under a thousandth of its weight, it is the linear shell.
    foreach type {ShellDKGQ ShellNLDKGQ} {
        scordelisLo 8 "element $type \$tag {*}\$nodes 1" 1e-3
        solve
        lappend slight [expr {1e3 * [nodeDisp [at 0 8] 3]}]
    }
    near {*}$slight 1e-3
    foreach steps {1 10} {
        scordelisLo 8 {element ShellNLDKGQ $tag {*}$nodes 1}
        solve $steps
        lappend deflections [nodeDisp [at 0 8] 3]
    }
    near {*}$deflections 5e-3
    # Its weight bends it by more than its thickness, and its free edges, stretched along their
    # length as they sag, stiffen it by some 15 %.
    holds {abs([lindex $deflections 1] / [lindex $slight 0]) < 0.9}
}

# The twisted beam of MacNeal and Harder, of nx x ny warped cells made by `cell`: its width turns by
# 90° over its length, and the tip is loaded along `dof`, 1 in all when it is 0.32 thick and 1e-6
# when it is 0.0032 thick. Gives the deflection of the middle of the tip along the load.
proc twistedBeam {nx ny cell dof {thickness 0.0032}} {
    wipe
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 29e6 0.22 $thickness 0
    grid $nx $ny {
        set angle [expr {acos(-1) / 2 * $s}]
        list [expr {12 * $s}] [expr {(1.1 * $t - 0.55) * cos($angle)}] \
            [expr {(1.1 * $t - 0.55) * sin($angle)}]
    } $cell
    for {set j 0} {$j <= $ny} {incr j} {fix [at 0 $j] 1 1 1 1 1 1}
    pattern Plain 1 Linear {
        for {set j 0} {$j <= $ny} {incr j} {
            set load {0 0 0 0 0 0}
            lset load $dof-1 [expr {($thickness / 0.32) ** 3 * [share $j $ny]}]
            load [at $nx $j] {*}$load
        }
    }
    solve
    nodeDisp [at $nx [expr {$ny / 2}]] $dof
}

# Across its width at the tip, then across its plane there.
set twistedTip {3 5.256e-3 2 1.294e-3}

scenario "the thin twisted beam, of warped cells, does not lock" {
    foreach {dof expected} $twistedTip {
        near [twistedBeam 12 2 $shellCell $dof] $expected 0.015
    }
}

scenario "the thin twisted beam of DKGQ shells comes to its answer as the mesh is refined" {
    foreach type {ShellDKGQ ShellNLDKGQ} {
        foreach {dof expected} $twistedTip {
            set coarse [twistedBeam 12 2 "element $type \$tag {*}\$nodes 1" $dof]
            set fine [twistedBeam 48 8 "element $type \$tag {*}\$nodes 1" $dof]
            near $coarse $expected 0.015
            near $fine $expected 2e-3
            holds {abs($fine - $expected) < abs($coarse - $expected) / 4}
        }
    }
}

scenario "the thick twisted beam of DKGQ shells settles as the mesh is refined" {
    # It has no transverse shear strain, so it ends a little off the published values.
    foreach type {ShellDKGQ ShellNLDKGQ} {
        foreach {dof expected} {3 5.424e-3 2 1.754e-3} {
            set coarse [twistedBeam 12 2 "element $type \$tag {*}\$nodes 1" $dof 0.32]
            set fine [twistedBeam 48 8 "element $type \$tag {*}\$nodes 1" $dof 0.32]
            near $coarse $expected 0.01
            near $fine $expected 0.01
            near $fine $coarse 5e-3
        }
    }
}

scenario "a flat cantilever of DKGQ shells, no drilling rotation held, bends in its plane" {
    # P L³ / 3 E I + P L / κ G A, and the drilling penalty does not lock the membrane
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 29e6 0.22 0.32 0
    grid 12 2 {list [expr {12 * $s}] [expr {1.1 * $t}] 0} {element ShellDKGQ $tag {*}$nodes 1}
    foreach j {0 1 2} {fix [at 0 $j] 1 1 1 1 1 0}
    pattern Plain 1 Linear {
        foreach j {0 1 2} {load [at 12 $j] 0 [share $j 2] 0 0 0 0}
    }
    solve
    near [nodeDisp [at 12 1] 2] 5.630e-4 0.02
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

# The share of a uniform load that node `i` of a line of `m` spacings takes, the cells being linear
# (`order` 1) or quadratic.
proc lineShare {i m order spacing} {
    set end [expr {$i == 0 || $i == $m}]
    if {$order == 1} {return [expr {$end ? $spacing / 2 : $spacing}]}
    if {$i % 2} {return [expr {4 * $spacing / 3}]}
    expr {($end ? 1 : 2) * $spacing / 3}
}

# A simply supported square plate of side 10 and D = 1 under a uniform load of -1, by a quarter of
# n x n cells about the centre. `order` 2 puts three nodes on a cell's side. The edges are hard:
# the rotation along them is held. Gives the deflection of the centre.
proc navierPlate {n order thickness element} {
    wipe
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 [expr {12 * 0.91 / $thickness ** 3}] 0.3 $thickness 0
    set m [expr {$order * $n}]
    set spacing [expr {5.0 / $m}]
    proc at {i j} "expr \"1 + (\$i) + ($m + 1) * (\$j)\""
    for {set j 0} {$j <= $m} {incr j} {
        for {set i 0} {$i <= $m} {incr i} {
            node [at $i $j] [expr {$i * $spacing}] [expr {$j * $spacing}] 0
            set edgeX [expr {$i == $m}]
            set edgeY [expr {$j == $m}]
            fix [at $i $j] 1 1 [expr {$edgeX || $edgeY}] [expr {$j == 0 || $edgeX}] \
                [expr {$i == 0 || $edgeY}] 1
        }
    }
    set tag 0
    for {set j 0} {$j < $m} {incr j $order} {
        for {set i 0} {$i < $m} {incr i $order} {
            if {$order == 1} {
                set nodes [list [at $i $j] [at $i+1 $j] [at $i+1 $j+1] [at $i $j+1]]
            } else {
                set nodes [list [at $i $j] [at $i+2 $j] [at $i+2 $j+2] [at $i $j+2] \
                    [at $i+1 $j] [at $i+2 $j+1] [at $i+1 $j+2] [at $i $j+1] [at $i+1 $j+1]]
            }
            element $element [incr tag] {*}$nodes 1
        }
    }
    set loads {}
    for {set j 0} {$j <= $m} {incr j} {
        for {set i 0} {$i <= $m} {incr i} {
            lappend loads [list load [at $i $j] 0 0 \
                [expr {-[lineShare $i $m $order $spacing] * [lineShare $j $m $order $spacing]}] 0 0 0]
        }
    }
    pattern Plain 1 Linear [join $loads \n]
    solve 1 Linear
    nodeDisp [at 0 0] 3
}

scenario "a moderately thick plate of nine-node shells reaches Mindlin's deflection" {
    # 0.0042728 q a^4 / D at a / h = 10 with a shear factor of 5/6
    near [navierPlate 4 2 1.0 ShellMITC9] -42.728 1e-3
}

scenario "a thin plate of DKGQ shells reaches Navier's deflection, with the mesh's own error" {
    # 0.0040624 q a^4 / D; the 8 x 8 mesh gives 0.012 % less
    foreach element {ShellDKGQ ShellNLDKGQ} {
        near [navierPlate 8 1 0.01 $element] -40.6186 1e-6
    }
}

# A cantilever strip of length 10, width 1, EI = 1 and ν = 0, in twenty cells, bent in its plane
# x-z by a moment at its end that grows to (π/2) EI / L in 100 steps.
proc rollStrip {} {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 12000 0 0.1 0
    set n 20
    for {set i 0} {$i <= $n} {incr i} {
        set x [expr {10.0 * $i / $n}]
        node [expr {2 * $i + 1}] $x 0 0
        node [expr {2 * $i + 2}] $x 1 0
        if {$i == 0} {set held {1 1 1 1 1 1}} else {set held {0 1 0 1 0 1}}
        foreach tag [list [expr {2 * $i + 1}] [expr {2 * $i + 2}]] {fix $tag {*}$held}
        if {$i > 0} {
            set nodes [lmap k {-1 1 2 0} {expr {2 * $i + $k}}]
            element ShellNLDKGQ $i {*}$nodes 1
        }
    }
    set M [expr {acos(-1) / 20}]
    pattern Plain 1 Linear "load 41 0 0 0 0 [expr {$M / 2}] 0; load 42 0 0 0 0 [expr {$M / 2}] 0"
    defineStatics {LoadControl 0.01} Newton
}
scenario "a strip of nonlinear DKGQ shells under an end moment rolls into a quarter circle" {
    rollStrip
    equal [analyze 50] 0
    database File roll
    save 1
    equal [analyze 50] 0
    set tip [nodeDisp 41]
    # R = EI / M = 20 / π; the tip turns by π / 2 to (R, -R)
    set R [expr {20 / acos(-1)}]
    set expected [list [expr {$R - 10}] [expr {-$R}] [expr {acos(-1) / 2}]]
    near [lmap dof {1 3 5} {lindex $tip $dof-1}] $expected 0.02
    restore 1
    equal [analyze 50] 0
    near [nodeDisp 41] $tip 1e-12
    wipe
    database File roll
    restore 1
    defineStatics {LoadControl 0.01} Newton
    equal [analyze 50] 0
    near [nodeDisp 41] $tip 1e-12
}

scenario "a pinned strip of nonlinear DKGQ shells stretches as it sags, in one step or ten" {
    # EI w'''' - N w'' = q with N = EA / 2L times the integral of w'^2: the ends are held 10 apart,
    # and the middle sinks by 0.8963 of the strip's thickness, where it would sink by 3.125 of it
    # if nothing stretched.
    foreach steps {1 10} {
        wipe
        model basic -ndm 3 -ndf 6
        section ElasticMembranePlateSection 1 1e7 0 0.1 0
        grid 20 1 {list [expr {10 * $s}] $t 0} {element ShellNLDKGQ $tag {*}$nodes 1}
        pattern Plain 1 Linear {
            for {set i 0} {$i <= 20} {incr i} {
                set end [expr {$i == 0 || $i == 20}]
                foreach j {0 1} {
                    fix [at $i $j] $end 1 $end 1 0 1
                    load [at $i $j] 0 0 [expr {-10 * [share $i 20]}] 0 0 0
                }
            }
        }
        solve $steps
        near [nodeDisp [at 10 0] 3] -0.089633 1e-3
    }
}

scenario "the strip rolls into its quarter circle in ten steps, which turn it by 9° each" {
    rollStrip
    defineStatics {LoadControl 0.1} Newton
    equal [analyze 10] 0
    set tip [nodeDisp 41]
    set R [expr {20 / acos(-1)}]
    set expected [list [expr {$R - 10}] [expr {-$R}] [expr {acos(-1) / 2}]]
    near [lmap dof {1 3 5} {lindex $tip $dof-1}] $expected 5e-3
}
