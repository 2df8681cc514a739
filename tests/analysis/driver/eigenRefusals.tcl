package require check
package require specimens

# The texts of refusals of the modes that a solution gave: each names the mode it means, and the
# place where what refused it is largest.

# A chain of five on bars of 1e3, 15, 7.25e87, 7.25e95 and 200, whose two stiffest meet at node 3.
proc chainOnTwoStiffBars {} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set node 1} {$node <= 5} {incr node} {
        node $node [expr {$node - 1}]
    }
    foreach {node value} {1 1.5e3 3 2e-2 4 3.5e-11 5 7.25e-3} {
        mass $node $value
    }
    foreach {tag from to stiffness} {1 1 2 1e3 2 2 3 1.5e1 3 3 4 7.25e87 4 3 5 7.25e95 5 4 5 2e2} {
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $from $to 0.5 $tag
    }
    fix 1 1
}

# A lattice of four by two, pinned at both bottom corners, with masses from 2e-8 to 1.5e11 on bars
# from 1.5e-5 to 3.5e8.
proc latticeOfScatteredBars {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y masses} {
        1 0 0 {7.25e3 7.25e3} 2 1 0 {} 3 2 0 {5e-4 5e-4} 4 3 0 {} 5 0 1 {2e2 2e2}
        6 1 1 {7.25e3 7.25e3} 7 2 1 {2e-8 2e-4} 8 3 1 {1.5e11 1.5e11}
    } {
        node $node $x $y {*}[expr {[llength $masses] ? [list -mass {*}$masses] : {}}]
    }
    foreach {tag stiffness} {
        1 7.25e-3 2 3.5e-1 3 3.5 4 2 5 2e-2 6 3.5e-2 7 1.5 8 5e-3 9 1.5e-1 10 5e-2 11 7.25e3
        12 3.5e8 13 1.5e-5
    } {
        uniaxialMaterial Elastic $tag $stiffness
    }
    foreach {tag from to material} {
        1 1 2 1 2 1 5 2 3 1 6 3 4 2 3 4 5 2 5 3 6 2 6 5 7 2 7 6 8 3 4 7 9 3 6 3 10 3 7 8
        11 4 7 9 12 4 8 10 13 5 6 11 14 6 7 12 15 7 8 13
    } {
        element truss $tag $from $to 2 $material
    }
    fix 1 1 1
    fix 4 1 1
}

scenario "a refusal of a shape names the mode it means and where its residual is largest" {
    # The shape whose own modal mass was off 1 was refused as "the shapes of modes 2 and 2 ...
    # are not M-orthonormal", one mode named twice. The chain's shape, 1e27 off its modal mass, is
    # round-off, and the iteration's history moves it: its solution comes first in the process.
    # The dense solution held apart gives the model's modes, 271.161908398 66666.6716129 of a
    # 300-digit solve, which the elements' K judges where the stiffness eaten lies at the end of
    # the stiff bars, held apart as one body.
    foreach {model handler numberer system call pattern expected} {
        chainOnTwoStiffBars {Penalty 1e8 1e12} Plain SparseSYM {2}
            "*the shape of mode 2 of ArpackSOE is not M-normal: its modal mass is off 1 by *"
            {271.161908398 66666.6716129}
    } {
        $model
        wipeAnalysis
        constraints {*}$handler
        numberer $numberer
        system $system
        set messages [captureMessages {set code [catch {eigen {*}$call} values]}]
        if {$code} {
            contains $messages$values $pattern
        } else {
            modesAgree $values $expected
        }
    }
}

scenario "the lattice's lowest modes, refused by their residual, are solved with its stiff bar apart" {
    # The dense solution's first mode, 0.000676762, was refused by its residual, most at node 8
    # DOF 1; with the bar of 7e8 between nodes 6 and 7 held apart it gives the model's lowest two.
    latticeOfScatteredBars
    wipeAnalysis
    constraints Penalty 1e6 1e6
    numberer AMD
    system ProfileSPD
    modesAgree [eigen -fullGenLapack 2] {1.9997301425e-16 6.666666e-13}
}

scenario "a mode that passes as 0 beside one told apart is refused where nothing strains nothing" {
    # A supported chain whose bar of 1e50 joins two pairs that equalDOF ties, the second pair on
    # to its end by a bar of 1e300: round-off of the assembly eats the support's 2.5 and the bar of
    # 1e50 beside the 1e300, and the lowest two, 0.5 and 8.33e49, lie far below what that
    # round-off leaves of 0. Every solver's came out 3.333333e+49 5e+49 with success, both within
    # their bounds of 0 beside the stiff bar's mode told apart, though no motion of the model
    # strains nothing. Right, or refused so.
    foreach {system call} {
        ProfileSPD {-genBandArpack 2}  BandGeneral {2}  ProfileSPD {-fullGenLapack 2}
        UmfPack {-genBandArpack 1}
    } {
        barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} \
            {1 2 2.5  2 3 10  3 4 1e50  4 5 0.01  5 6 1e300} 1 {1}
        equalDOF 2 3 1
        equalDOF 4 5 1
        constraints Transformation
        numberer Plain
        system $system
        set messages [captureMessages {set code [catch {eigen {*}$call} values]}]
        if {$code} {
            contains $messages$values "is not the model's to the digits given"
        } else {
            modesAgree $values [lrange {0.5 8.33333333333e49} 0 [expr {[llength $values] - 1}]]
        }
    }
}

scenario "a mode beyond the largest double is refused, not given as no number" {
    # A bar of 1e300 to a joint of 1e-9: its mode, 1e309, lies past the largest double. The dense
    # solution gave it as -nan with success, beside the chain's other mode, 1.
    foreach handler {Transformation Lagrange} {
        barsBetweenNodes 3 {2 1e-9 3 1.0} {1 2 1e300 2 3 1.0} 1.0 {1}
        constraints $handler
        system BandGeneral
        fails {eigen -fullGenLapack 2} "mode 2 of FullGenEigenSOE, *nan, is not a mode of the model"
        modesAgree [eigen -fullGenLapack 1] {1.0}
    }
}
