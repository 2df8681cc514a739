package require check
package require specimens

# The standard problem, every DOF a unit mass, of models whose stiff parts round-off has left the
# soft stiffness beside them to: the eigenvalues that the solver gives there are its round-off,
# and the check must not take them for the model's.

# A bar on a support held by a penalty, then bars of 7e52 and 1e59: the three DOFs move as one,
# and the only soft mode is that motion on the penalty, α/3.
proc stiffChain {} {
    barsBetweenNodes 3 {2 1e2 3 1e3} {1 2 3.5e52 2 3 5e58} 2 {1}
}

scenario "a support's penalty that the stiff bars ate is no mode of theirs' round-off" {
    # A penalty of 1e6 and of 1e12 keeps no digit beside 7e52, even in quadruple precision: the
    # banded solver gave 1.983459e+30, and then 0, with success for 333333.3. The elements' K
    # keeps it, and the motion on the penalty, the bars' stretches held beside it, is the mode,
    # α/3, which the count with the bars held apart proves.
    foreach {penalty numberer system} {
        1e6 RCM SparseGeneral
        1e6 Plain BandGeneral
        1e6 RCM ProfileSPD
        1e12 RCM Diagonal
        1e12 Plain UmfPack
        1e30 RCM SparseSYM
        1e30 Plain SparseSYM
        1e30 Plain SparseGeneral
    } {
        stiffChain
        constraints Penalty $penalty $penalty
        numberer $numberer
        system $system
        near [eigen -symmBandLapack -standard 1] [expr {$penalty / 3.0}] 1e-6
    }
}

# Two panels of bars on a support at node 1: a bar of 7.5e58 from node 2 up to node 5 has eaten
# the 6.2e11 that the diagonal of 1.75e12 from node 3 adds to node 5 along y, so that the
# assembled K is another model's, of modes 71.3 and 262 where the lowest are 0, 80.02339 and
# 362.1584 under a support's penalty of 1e8.
proc stiffPanels {} {
    barLattice 2 1 {1 2 5e6 1 4 500 1 5 5e3 2 3 7.5e5 2 5 7.5e58 3 5 1.75e12 3 6 750 4 5 362.5
        5 6 75} {} {fix 1 1 1}
}

# A chain of unit masses on a support: nodes 1 and 2 and nodes 4 and 5 tied by equalDOF, bars of
# 1e6 from 2 to 3, 100 on to 4 and 1e100 from 5 to 6. Under penalties of 1e100 or 1e50 the tie
# has eaten the bar of 100 at node 4, and nodes 4 to 6 move as one on it at 33.33, far below
# 1000100 of node 3 alone; the support's tie has eaten the bar of 1e6 at node 2, which that
# mode holds still.
proc chainTiedBesideABarOf1e100 {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} {
        node $node [expr {$node - 1.0}] -mass 1.0
    }
    foreach {tag i j EA} {2 2 3 1e6 3 3 4 100 5 5 6 1e100} {
        uniaxialMaterial Elastic $tag $EA
        element truss $tag $i $j 1.0 $tag
    }
    fix 1 1
    equalDOF 1 2 1
    equalDOF 4 5 1
}

scenario "a standard mode of a K that round-off made another model's is right or refused" {
    # The check refined the solver's modes to 80.03131 or 80.03153 and the count of that K
    # agreed, with success; the chain gave its node's 1000100 for 33.33. The model with its stiff
    # bars and penalties held rigid bounds each mode from above and counts what is missed, and
    # names where its shape of the missed mode moves: the chain's refusal named node 2, the
    # largest eaten diagonal, which the mode of 33.33 holds still. The force that the round-off
    # of the panels' stiff bar leaves on its tie, weighed by the motion's own stiffness, sends
    # their modes to the elements' K, which refines them to the model's (solved to 150 digits):
    # right, or refused as above.
    set missed "was missed: * at node 4 DOF 1, beside a stiffness or penalty * times larger, where\
        the missed mode's motion is largest."
    set supported {0 80.02344467 362.1600926 500 1170.511413 2761.603274}
    set onPenalty {0 80.02338667 362.1584413 499.9975 1170.510288 2761.535302}
    foreach {model handler numberer system modes pattern expected} {
        stiffPanels {Penalty 1e8 1e12} Plain UmfPack 6 "at node 5 DOF 2" onPenalty
        stiffPanels {Penalty 1e8 1e12} RCM FullGeneral 5 "round-off" onPenalty
        stiffPanels Plain RCM FullGeneral 6 "at node 5 DOF 2" supported
        stiffPanels Transformation AMD SparseSYM 5 "round-off" supported
    } {
        $model
        constraints {*}$handler
        numberer $numberer
        system $system
        set messages [captureMessages {
            set code [catch {eigen -symmBandLapack -standard $modes} values]
        }]
        if {$code} {
            contains $messages$values [subst -nocommands $pattern]
        } else {
            modesAgree $values [lrange [set $expected] 0 [expr {$modes - 1}]]
        }
    }
    # Under penalties of 1e50 the dense solution held apart gives the chain's mode, the body of
    # nodes 4 to 6 on the bar of 100, where the force that round-off of the ties' ends left had
    # refused it before the check of the elements: right, or refused as above.
    foreach {numberer system} {RCM UmfPack Plain ProfileSPD} {
        chainTiedBesideABarOf1e100
        constraints Penalty 1e50 1e50
        numberer $numberer
        system $system
        set messages [captureMessages {
            set code [catch {eigen -symmBandLapack -standard 1} values]
        }]
        if {$code} {
            contains $messages$values [subst -nocommands $missed]
        } else {
            modesAgree $values {33.3300002222}
        }
    }
    # Under penalties of 1e100 the factor of K - σ·I with the stiff bar and the penalties held
    # apart of the sums bounds the chain's mode refined by it, which was refused as missed.
    chainTiedBesideABarOf1e100
    constraints Penalty 1e100 1e100
    numberer Plain
    system SparseGeneral
    modesAgree [eigen -symmBandLapack -standard 1] {33.3300002222}
}

# A two-storey portal, its roof beam 1e3 times as stiff in bending, on springs to supports at
# nodes 101 and 102: of 1.8e13 along x, 1.78 along y and 0.0178 in rotation at node 1, of 1.8e6,
# 178 and 1.8e6 at node 2.
proc portalOnSprings {} {
    planeFrame {1 0 0 2 5 0 3 0 3 4 5 3 5 0 6 6 5 6 101 0 0 102 5 0} {101 102} {
        3 1 3 0.02 2e8 2e-4 4 2 4 0.02 2e8 2e-4 5 3 5 0.02 2e8 2e-4 6 4 6 0.02 2e8 2e-4
        7 3 4 0.02 2e8 2e-4 8 5 6 0.02 2e8 0.2 9 1 2 0.02 2e8 2e-4
    }
    foreach {tag k} {1 17777777777777.777 2 1.777777777777778 3 0.017777777777777778
        4 1777777.7777777778 5 177.77777777777777} {
        uniaxialMaterial Elastic $tag $k
    }
    element zeroLength 1 101 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 102 2 -mat 4 5 4 -dir 1 2 3
}

scenario "a spring held rigid along its stiff axis keeps its stiffness across in the count" {
    # Held as a bar along x, the spring at node 1 lost its 1.78 across, which took the held
    # model's sway to 29.05, below the model's own, and the right modes were refused as missing
    # one. The values, of 40-digit solves.
    foreach {numberer modes} {AMD 2 Plain 3} {
        portalOnSprings
        constraints Penalty 1e14 1e14
        numberer $numberer
        system SparseGEN
        set expected [lrange {29.3590637676 521.508991556 7643.82983761} 0 [expr {$modes - 1}]]
        foreach value [eigen -symmBandLapack -standard $modes] model $expected {
            near $value $model 1e-6
        }
    }
}

# A chain whose nodes 2, 3 and 4 are tied by equalDOF, with unit masses at nodes 2, 3 and 5, bars
# of 2 from node 1 to 2, 2e30 from 4 to 5 and 2e50 from 5 to 6. Under penalties of 1e100 its
# highest modes are those of the ties, 1e100 and 3e100, and of node 5 between its bars, 4e50.
proc chainTiedBesideBarsOf1e50 {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} {
        node $node [expr {$node - 1.0}]
    }
    foreach node {2 3 5} {
        mass $node 1.0
    }
    foreach {tag i j EA} {1 1 2 1 4 4 5 1e30 5 5 6 1e50} {
        uniaxialMaterial Elastic $tag $EA
        element truss $tag $i $j 2.0 $tag
    }
    equalDOF 2 3 1
    equalDOF 3 4 1
}

scenario "the highest standard modes that bisection misses beside penalties come from the graded matrix" {
    # Numbered by AMD or RCM, the band's bisection gave 2 for 4e50, and the check refused it as
    # round-off of the penalties; the graded dense matrix, taken where the model was refused as
    # well as where its modes were, gives the three.
    foreach {numberer system} {AMD UmfPack RCM SparseSYM} {
        chainTiedBesideBarsOf1e50
        constraints Penalty 1e100 1e100
        numberer $numberer
        system $system
        foreach value [eigen -symmBandLapack -standard -findLargest 3] model {4e50 1e100 3e100} {
            near $value $model 1e-6
        }
    }
}

# A square panel of bars on a support at node 1: bars of 100 from node 1 up to node 3, 5000 across
# from node 2 to 3, 15000 from 2 up to 4 and 150 from 3 to 4. Without the support the three upper
# bars are a rigid triangle, which the bar to node 1 leaves two motions that strain nothing.
proc panelOnOneBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    node 3 0 1
    node 4 1 1
    foreach {tag i j E} {1 1 3 1e2 2 2 3 5e3 3 2 4 1.5e4 4 3 4 1.5e2} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $i $j 2 $tag
    }
    fix 1 1 1
}

scenario "the lowest standard modes that the band loses beside a support's penalty come from the graded matrix" {
    # Numbered by RCM, the factor's iteration beside penalties of 1e50 and 1e100 left the two
    # motions unbalanced at the support and the model was refused; the graded dense matrix,
    # taken once the lowest modes or the model were refused, keeps the digits of the modes below
    # the penalty.
    foreach penalty {1e50 1e100} {
        foreach {numberer system} {RCM UmfPack RCM ProfileSPD AMD SparseSPD} {
            panelOnOneBar
            constraints Penalty $penalty $penalty
            numberer $numberer
            system $system
            modesAgree [eigen -symmBandLapack -standard 5] {0 0 129.2073582 524.3183095 12080.61431} \
                1e-6 1e-4
        }
    }
}

# A chain of unit masses on a support at node 1, bars of 100 from 1 to 2, 3 to 4 and 5 to 6, none
# from 2 to 3 or 4 to 5, and nodes 4 and 5 tied by equalDOF: nodes 3 to 6 move as one on no
# stiffness, and node 2 alone on its bar, at 100.
proc chainTiedOnNoBar {} {
    barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} \
        {1 2 100 2 3 0.0 3 4 100 4 5 0.0 5 6 100} 1.0 {1}
    equalDOF 4 5 1
}

scenario "the motions that strain nothing beside a tie's penalty are taken beside the graded shapes" {
    # Under penalties of 1e50 and 1e100 numbered by AMD or RCM, the band's shapes left the tie's
    # round-off in the motion of the free part and the model was refused; the graded matrix gave
    # that motion and a second 0, and beside its shapes the motion that strains nothing and the
    # Ritz pair of 100 are proved.
    foreach penalty {1e50 1e100} {
        foreach {numberer system} {AMD SparseGEN RCM UmfPack AMD SparseSYM RCM ProfileSPD} {
            chainTiedOnNoBar
            constraints Penalty $penalty $penalty
            numberer $numberer
            system $system
            modesAgree [eigen -symmBandLapack -standard 2] {0 100} 1e-6 1e-4
        }
    }
}

# A chain of unit masses whose node 1, on no element, equalDOF ties to node 2, which a bar of no
# stiffness joins to node 3; bars of 200 from 3 to 4 and 5 to 6, and of 2e100 from 4 to 5. Both
# the tied pair and the free part move alone on no stiffness, and the free part's lowest strained
# mode, 200, swings its ends against the stiff bar, held still, whose stretch balances them.
proc freeChainOnStiffBar {} {
    barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {2 3 0.0 3 4 200 4 5 2e100 5 6 200} \
        1.0 {}
    equalDOF 1 2 1
}

scenario "a standard mode that holds a stiff part still keeps the stretch that balances it" {
    # Taking the motions that strain nothing out of the shapes moved both ends of the stiff part
    # by their round-off, some 1e-31, below which the stretch that balances it is lost: the mode
    # was refused as moving the stiffness that round-off ate, under every system tried.
    foreach {handler numberer system} {
        Plain AMD ProfileSPD Plain Plain SparseSPD {Penalty 1e50 1e50} AMD SparseSYM
    } {
        freeChainOnStiffBar
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard 3] {0 0 200} 1e-6 1e-4
    }
    # So of the chain tied on no bar: its third mode, 100 as the second, holds the tie still.
    chainTiedOnNoBar
    constraints Penalty 1e50 1e50
    numberer Plain
    system UmfPack
    modesAgree [eigen -symmBandLapack -standard 3] {0 100 100} 1e-6 1e-4
}

# A chain on a support at node 1: a bar of 2e9 to node 2, which equalDOF ties to node 3, a bar of
# 2e50 from 3 to 4, then bars of 5 and 20 to nodes 5 and 6. Nodes 2 to 4 move as one body on the
# bar of 2e9, and the soft modes swing nodes 5 and 6 on it.
proc chainOnStiffBody {} {
    barsBetweenNodes 6 {} {1 2 2e9 3 4 2e50 4 5 5 5 6 20} 1.0 {1}
    equalDOF 2 3 1
}

scenario "a standard mode keeps the stretches of stiff parts joined at a node" {
    # Of the body, the tie's penalty and the bar of 2e50 each lie beside the other, so that
    # neither is a stiff part alone; the motion of 1.65e-9 that the soft modes give the body left
    # their stretches of some 1e-50 unheld, and the modes were refused as moving the stiffness
    # that round-off ate. The stretch of each is what the forces beyond it sum to.
    foreach system {SparseSPD SparseSYM} {
        chainOnStiffBody
        constraints Penalty 1e50 1e50
        numberer Plain
        system $system
        modesAgree [eigen -symmBandLapack -standard 2] {2.34435562378 42.6556443637} 1e-6
    }
}

# A row of bars on a support's penalty of 1e12 at node 1: bars of 1e29 and 5e48 to nodes 2 and 3,
# then bars of 7.5 and 2.5e8 to nodes 4 and 5. The lowest mode swings nodes 4 and 5 on the bar of
# 7.5, and the stiff row moves by 7.5e-12 on the penalty.
proc rowOnPenalty {} {
    barsBetweenNodes 5 {} {1 2 1e29 2 3 5e48 3 4 7.5 4 5 2.5e8} 1.0 {1}
}

scenario "a standard mode keeps the stretch of each stiff bar of a row apart" {
    # The row's motion of 7.5e-12 and its bars' stretches of 7.5e-29 and 1.5e-48 are three scales
    # that no pair of doubles at each node holds: the second bar's ends lost its stretch, and the
    # mode was refused as moving the stiffness that round-off ate. Each bar's force is taken from
    # its own stretch.
    foreach {numberer system} {AMD SparseGeneral RCM Diagonal Plain BandSPD} {
        rowOnPenalty
        constraints Penalty 1e12 1e6
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard 1] {3.74999997185} 1e-6
    }
}

# A chain on a support's penalty at node 1: a bar of 2e17 to node 2, then bars of 5 and 200 to
# nodes 3 and 4, which equalDOF ties, a bar of 0 to node 5 and one of 5 to node 6. Nodes 1 and 2
# move as one on the penalty, 3 and 4 as one on the tie, and 5 and 6 as a free body.
proc chainOnTiedPair {} {
    barsBetweenNodes 6 {} {1 2 2e17 2 3 5 3 4 200 4 5 0.0 5 6 5} 1.0 {1}
    equalDOF 3 4 1
}

scenario "a standard mode keeps the stretch of a tie's penalty held apart" {
    # The tie's penalty of 1e14 carries the bar's force of some 2.5 by a stretch of 2.5e-14,
    # which the shape's doubles at nodes 3 and 4 keep to a hundredth: the dense solution held
    # the tie apart and gave the second mode right, 2.49999999881, and it was refused as left
    # unbalanced by round-off of the penalties. The check of the elements balances the tie by
    # the difference held. Values of the exact model.
    foreach {numberer system} {Plain SparseSPD RCM BandSPD AMD SparseGeneral} {
        chainOnTiedPair
        constraints Penalty 1e10 1e14
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard 4] {0 2.49999999875 10 4999999940} 1e-6 1e-4
    }
}

# The banded solver's lowest `count` standard modes of `model` under each {handler numberer
# system} of `rows`: each within 1e-6 of `expected`, or refused.
proc modesOrRefusedUnder {model count expected rows} {
    foreach {handler numberer system} $rows {
        $model
        constraints {*}$handler
        numberer $numberer
        system $system
        if {![catch {eigen -symmBandLapack -standard $count} values]} {
            modesAgree $values $expected 1e-6
        }
    }
}

# A chain of unit masses on a support at node 1: bars of 2.5 and 10 to nodes 2 and 3, which
# equalDOF ties, a bar of 1e50 to node 4, tied to node 5 across a bar of 0.01, and a bar of 1e300
# to node 6. The lowest mode moves the five as one on the bar of 2.5, 2.5/3.
proc chainOnBarsBeyondSinglePrecision {} {
    barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} \
        {1 2 2.5 2 3 10 3 4 1e50 4 5 0.01 5 6 1e300} 1.0 {1}
    equalDOF 2 3 1
    equalDOF 4 5 1
}

scenario "a stiffness eaten beside a share beyond the range of a float is eaten" {
    # The bar of 1e300 eats the bar of 1e50 at node 4, but the smallest share of each diagonal
    # was kept in single precision, where 1e50 counts as infinite and never eaten: the banded
    # solver's round-off of 0 for the lowest mode was refined to 5e+49, the rest of K's
    # round-off agreed, and 5e+49 1e+50 2e+300 passed with success for 0.8333333 1.5e+50 2e+300.
    modesOrRefusedUnder chainOnBarsBeyondSinglePrecision 3 {0.833333333333 1.5e50 2e300} {
        Transformation RCM Diagonal Transformation AMD UmfPack Plain RCM SparseSYM
    }
}

# A chain on a support at node 1, masses of 2e-4 to 3.5e-2 on its nodes: a bar of 1e95 to node 2,
# then bars of 0.07, 1.45e10, 40 and 3e25. The bar of 1e95 holds node 2 all but still, and its
# own mode, 1e95, lies above the fourth, that of the bar of 3e25, 6e25.
proc chainOfTwoStiffBars {} {
    barsBetweenNodes 6 {1 1 2 2e-4 3 7.25e-4 4 2e-2 5 5e-3 6 3.5e-2} \
        {1 2 5e94 2 3 3.5e-2 3 4 7.25e9 4 5 2e1 5 6 1.5e25} 2.0 {1}
}

scenario "a gap counted above a mode proves nothing once refinement moved the mode past it" {
    # The count above the fourth mode as the banded solver gave it, 6e25, proved the gap there;
    # the check by the elements refined that mode into the bar of 1e95's own and took the gap as
    # still proven, and 1e+95 passed for 6e25 with success.
    modesOrRefusedUnder chainOfTwoStiffBars 4 {0.0174923437514 40.0175076287 29000000020.0 6.0e25} {
        Plain Plain SparseGEN Transformation Plain SparseSYM Plain AMD ProfileSPD
    }
}

# Two panels of bars on a support at node 1 held by penalties, no masses: a bar of 5e64 from node
# 1 to node 2, one of 2e13 across the top from node 5 to node 6, and bars of 1.5e3 to 2e12 beside
# them. The panels keep one mechanism; of the standard problem the highest four are the penalties'
# pair, the bar of 5e64's own mode and the top bar's, 4.00000000023e13.
proc panelsBesideABarOf5e64 {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0 2 1 0 3 2 0 4 0 1 5 1 1 6 2 1} {
        node $node $x $y
    }
    foreach {tag i j E} {
        1 1 2 5e64 2 1 4 2e5 3 2 3 2e12 4 2 4 1.5e7 5 2 5 7.25e5 6 2 6 1.5e3 7 3 5 7.25e3
        8 3 6 1.5e7 9 4 5 1.5e3 10 5 6 2e13
    } {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
}

scenario "of the highest standard modes beside one told apart no more pass as 0 than the motions" {
    # Numbered by AMD or in order, the band's bisection gave the top bar's mode 3.9999962e13 and
    # the check passed it and the bar of 5e64's as 0, the round-off of the penalties being 1e84,
    # though the panels have one motion that strains nothing: 3.999996e+13 with success.
    foreach {numberer system} {AMD ProfileSPD Plain BandGeneral AMD UmfPack} {
        panelsBesideABarOf5e64
        constraints Penalty 1e100 1e100
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest 4] \
            {4.00000000023e13 5e64 1e100 1e100} 1e-7
    }
}

# A chain of unit masses on a support at node 1: a bar of 100 to node 2, one of 1e100 on to node
# 3 and bars of 100 to nodes 4 and 5. Nodes 2 and 3 move as one, a unit mass each, and the bars
# of 100 at their ends are lost beside the bar of 1e100 in the assembled K.
proc chainOnBarOf1e100 {} {
    barsBetweenNodes 5 {} {1 2 100 2 3 1e100 3 4 100 4 5 100} 1.0 {1}
}

scenario "the standard modes beside a stiff bar are bounded by the factor that holds it apart" {
    # The assembled K is another model's, in which node 2 keeps no stiffness: the banded solver
    # gave 38.1966 for the lowest mode, and every call was refused as moving the stiffness that
    # round-off ate, though K - σ·I with the bar held apart of the sums bounds the modes
    # refined by it, as it does those of the generalized problem. Values of the exact model.
    foreach {handler numberer system} {
        Transformation RCM BandSPD Plain Plain UmfPack {Penalty 1e50 1e50} RCM ProfileSPD
        {Penalty 1e100 1e100} Plain SparseSYM {Penalty 1e100 1e100} AMD BandGeneral
    } {
        chainOnBarOf1e100
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard 3] {17.7124344468 100 282.287565553} 1e-6
    }
}

# A panel of bars on supports: nodes 1 to 4 at (0 0) (1 0) (0 1) (1 1), node 2 held along both
# axes, node 3 along both and node 4 along x; a bar of 1 from node 1 to 2, of 1e300 from 1 to 3,
# of 100 from 1 to 4, of 1e20 from 2 to 4 and of 1e-3 from 3 to 4. Beside penalties of 1e100 the
# lowest two standard modes are node 1 along x on the diagonal and the bar of 1, 36.36, and node
# 4 along y on the bar of 1e20, 1e20.
proc panelOnBarOf1e300 {} {
    barLattice 1 1 {1 2 1 1 3 1e300 1 4 100 2 4 1e20 3 4 1e-3} {} {fix 2 1 1; fix 3 1 1; fix 4 1 0}
}

scenario "a solver's wrong eigenvalue gives no shift to the factor that holds the stiff bars apart" {
    # The banded solver's lowest mode, some 2.6e63, gave σ a hundredth of it below 0, which
    # outweighed every stiffness of the panel but the bar of 1e300 and the penalties; that
    # factor, taken as K's, passed 5e19 twice with success. Values of the exact model.
    modesOrRefusedUnder panelOnBarOf1e300 2 {36.3553390593 1e20} {
        {Penalty 1e100 1e100} Plain UmfPack {Penalty 1e100 1e100} Plain BandSPD
    }
    modesOrRefusedUnder panelOnBarOf1e300 3 {36.3553390593 1e20 5e99} {
        {Penalty 1e100 1e100} Plain SparseSYM
    }
}

# A chain on a support at node 1, bars of 1e3, 1 and 100 to node 4, then a bar of 0 to node 5 and
# a free stiff part beyond it: bars of 1e30 to nodes 6 and 7, of 100 to node 8 and of 1e30 to node
# 9. The assembled K has lost the bar of 100 between the stiff part's two bodies, and with it
# their mode, 83.33, which no solution in double precision gives.
proc chainBesideFreeStiffPart {} {
    barsBetweenNodes 9 {} {1 2 1e3 2 3 1 3 4 100 4 5 0.0 5 6 1e30 6 7 1e30 7 8 100 8 9 1e30} \
        1.0 {1}
}

scenario "the highest standard modes beside a stiff part cut off by a bar of 0 are counted" {
    # The banded solver gave the stiff part's mode that the assembled K lost among the highest,
    # and every route refused them. The counts of K - σ·I with the stiff bars held apart just
    # below and above each value that a route solved prove them the highest, as those of the
    # generalized problem. Values of the exact model.
    foreach {handler numberer system count expected} {
        {Penalty 1e20 1e20} Plain SparseSYM 5 {1001.00112498 1e20 1e30 2e30 3e30}
        {Penalty 1e20 1e20} Plain UmfPack 6 {200.500622261 1001.00112498 1e20 1e30 2e30 3e30}
        Transformation Plain BandGeneral 4 {1001.00112498 1e30 2e30 3e30}
    } {
        chainBesideFreeStiffPart
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest $count] $expected 1e-6
    }
}

# A panel of bars on supports: nodes 1 to 4 at (0 0) (1 0) (0 1) (1 1), node 1 held along both
# axes and nodes 2 and 4 along x; a bar of 1e50 from node 1 to 2, of 100 from 1 to 3, of 1e3
# from 1 to 4, of 1e30 from 2 to 4 and of 100 from 3 to 4. Node 3 moves along each axis on a bar
# of 100 alone, two modes of 100, below the body of nodes 2 and 4 moving along y on the
# diagonal, 176.78.
proc panelBesideABarOf1e30 {} {
    barLattice 1 1 {1 2 1e50 1 3 100 1 4 1e3 2 4 1e30 3 4 100} {} {
        fix 1 1 1
        fix 2 1 0
        fix 4 1 0
    }
}

scenario "a standard mode missed below a stiff bar's body under penalties is counted held rigid" {
    # Under penalties of 1e50 the banded solver gave the body's mode, 176.7767, for the lowest,
    # and then 100 176.7767 for the lowest two, and the check, whose counts lost their digits
    # beside the penalties, passed them with success. The model with its stiff bars and
    # penalties held rigid counts two modes below the body's.
    foreach {system count expected} {BandSPD 1 {100} UmfPack 2 {100 100} ProfileSPD 1 {100}} {
        panelBesideABarOf1e30
        constraints Penalty 1e50 1e50
        numberer Plain
        system $system
        modesAgree [eigen -symmBandLapack -standard $count] $expected 1e-6
    }
}

# A lattice of two panels on supports at nodes 2, 3 and 5, held along both axes: bars of 1 from
# node 1 to 2, of 1e3 from 1 to 4, 2 to 6 and 4 to 5, of 100 from 2 to 5, of 1e50 from 2 to 3,
# of 1e100 from 3 to 6 and of 1e30 from 5 to 6. The lowest modes are nodes 1 and 4 moving along y
# as one, 0, and node 1 along x on its bar of 1, below node 4 along x on its bar of 1e3.
proc latticeOnBarOf1 {} {
    barLattice 2 1 {1 2 1 1 4 1e3 2 3 1e50 2 5 100 2 6 1e3 3 6 1e100 4 5 1e3 5 6 1e30} {} {
        fix 2 1 1
        fix 3 1 1
        fix 5 1 1
    }
}

scenario "a standard mode missed beside the penalties' round-off of 0 is counted held rigid" {
    # Under penalties of 1e100, whose round-off leaves the lowest modes below the level at which
    # the counts tell them from 0, the banded solver gave 0 1000 and the check by the elements
    # passed them uncounted, with success. The model with its stiff bars and penalties held
    # rigid has 0 and 1 below 1000: right, or refused.
    modesOrRefusedUnder latticeOnBarOf1 2 {0 1} {
        {Penalty 1e100 1e100} RCM BandSPD {Penalty 1e100 1e100} Plain UmfPack
        Transformation RCM BandSPD
    }
}

# A row of panels 3 wide and 1 high, its nodes numbered along x from the origin, of which four
# bars are placed: one of 1e50 up from node 3 to 9, one of 1e20 up from node 4, held along both
# axes, to node 10, one of 1e20 from node 8, held along x, to 9, and an inclined bar of 1e50 from
# node 10 down to node 5, held along y. Node 10 slides across the inclined bar on the bar of 1e20
# below it, node 5 along, at 1.8e21/19. Where `free`, the row's other nodes, on no bar, are there
# too.
proc rowAcrossAnInclinedBar {free} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0 2 3 0 3 6 0 4 9 0 5 12 0 6 15 0 7 0 1 8 3 1 9 6 1 10 9 1 11 12 1
        12 15 1} {
        if {$free || $node in {3 4 5 8 9 10}} {
            node $node $x $y
        }
    }
    foreach {tag i j EA} {1 3 9 1e50 2 4 10 1e20 3 8 9 1e20 4 10 5 1e50} {
        uniaxialMaterial Elastic $tag $EA
        element truss $tag $i $j 1.0 $tag
    }
    fix 4 1 1
    fix 5 0 1
    fix 8 1 0
}

scenario "the highest standard modes across an inclined stiff bar are not counted by its round-off" {
    # The bar's rounded entries hold node 10 across its axis by some 1e34, and the count of the
    # elements' K put the slide below 3.33e19: the highest three came out 3.333333e+19
    # 6.008328e+49 2e+50 with success. Held apart of the sums the bar holds nothing across, and
    # that count finds the slide. Values of the exact model.
    set highest {3.33333333333e19 9.47368421053e19 6.00832755432e49 2e50}
    foreach {handler system count expected} [list \
        Transformation BandSPD 3 [lrange $highest 1 end] \
        Transformation UmfPack 4 $highest \
        {Penalty 1e20 1e20} BandSPD 4 {1.43425854591e20 2.58317348005e20 6.32455532034e49 2e50}] {
        rowAcrossAnInclinedBar 0
        constraints {*}$handler
        numberer RCM
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest $count] $expected 1e-6
    }
    # Beside the nodes on no bar, right or refused.
    foreach system {BandSPD UmfPack} {
        rowAcrossAnInclinedBar 1
        constraints Transformation
        numberer AMD
        system $system
        if {![catch {eigen -symmBandLapack -standard -findLargest 3} values]} {
            modesAgree $values [lrange $highest 1 end] 1e-6
        }
    }
}

scenario "the highest modes of unit masses across an inclined stiff bar are not counted by its round-off" {
    # The same row with a unit mass on each DOF, as K and M: the highest three came out
    # 3.333333e+19 6.008328e+49 2e+50 with success, the slide of 9.47e19 unfound. Right, or
    # refused.
    set highest {9.47368421053e19 6.00832755432e49 2e50}
    foreach {handler system options} {
        Transformation BandGeneral {}
        Transformation FullGeneral -fullGenLapack
        Transformation UmfPack {}
        Lagrange UmfPack {}
    } {
        rowAcrossAnInclinedBar 0
        foreach node {3 4 5 8 9 10} {
            mass $node 1 1
        }
        constraints $handler
        numberer RCM
        system $system
        if {![catch {eigen {*}$options -findLargest 3} values]} {
            modesAgree $values $highest 1e-6
        }
    }
}
