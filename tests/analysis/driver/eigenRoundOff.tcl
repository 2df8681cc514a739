package require check
package require specimens

# The modes of models whose soft parts meet a far stiffer one: a spring or a penalty of K that
# stands in for a tie. Up to some 1e15 times the members the soft modes keep their digits; beyond
# some 1e14 times the stiffness beside it at a DOF, round-off of the assembly eats that stiffness,
# and the soft modes came out 0, negative, or off by a third, with no word.

# A spring of 1 from a support to node 2 and one of K on to node 3, unit masses at both: the soft
# mode tends to 1/2 as K grows.
proc chain {K} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1.0
    node 3 2 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    uniaxialMaterial Elastic 2 $K
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
}

# The soft eigenvalue of the chain: the product of the two is K, their sum 1 + 2 K.
proc chainSoftMode {K} {
    expr {$K / ((1.0 + 2.0 * $K + sqrt(1.0 + 4.0 * $K * $K)) / 2.0)}
}

# A portal in kN and m, columns 3 high and a beam 6 long, whose beam meets the column tops through
# springs of K across and along and a rotation spring of 1e5 (`link`), or through equalDOF ties
# and the same rotation springs (`tie`). Masses of 10 at the column tops; with `unitMasses`, 1 on
# every DOF of the four top nodes, for the standard problem.
proc portal {joint {K 0} {unitMasses 0}} {
    planeFrame {1 0 0  2 0 3  3 6 3  4 6 0  5 0 3  6 6 3} {1 4} {
        1 1 2 0.1 2e8 1e-3
        2 5 6 0.1 2e8 1e-3
        3 4 3 0.1 2e8 1e-3
    }
    uniaxialMaterial Elastic 2 1e5
    if {$joint eq "link"} {
        uniaxialMaterial Elastic 1 $K
        element zeroLength 4 2 5 -mat 1 1 2 -dir 1 2 3
        element zeroLength 5 3 6 -mat 1 1 2 -dir 1 2 3
    } else {
        element zeroLength 4 2 5 -mat 2 -dir 3
        element zeroLength 5 3 6 -mat 2 -dir 3
        equalDOF 2 5 1 2
        equalDOF 3 6 1 2
    }
    if {$unitMasses} {
        foreach node {2 3 5 6} {
            mass $node 1 1 1
        }
    } else {
        mass 2 10 10 0
        mass 3 10 10 0
    }
}

# A space frame of `storeys` storeys 3 high on 3 x 3 columns 6 apart, beams both ways at every
# floor, each floor a rigid diaphragm whose master node at the middle carries masses of 100 across
# and 2400 in rotation. With `unitMasses`, 1 on every DOF instead, for the standard problem.
proc frame {storeys {unitMasses 0}} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    set e 0
    for {set k 0} {$k <= $storeys} {incr k} {
        set floor {}
        foreach i {0 1 2} {
            foreach j {0 1 2} {
                set tag [expr {100 * $k + 10 * $i + $j + 1}]
                node $tag [expr {6.0 * $i}] [expr {6.0 * $j}] [expr {3.0 * $k}]
                lappend floor $tag
            }
        }
        if {$k == 0} {
            foreach tag $floor {
                fix $tag 1 1 1 1 1 1
            }
            continue
        }
        foreach tag $floor {
            element elasticBeamColumn [incr e] [expr {$tag - 100}] $tag 0.1 2e8 8e7 2e-3 1e-3 \
                1e-3 1
            foreach next [list [expr {$tag + 10}] [expr {$tag + 1}]] {
                if {$next in $floor} {
                    element elasticBeamColumn [incr e] $tag $next 0.1 2e8 8e7 2e-3 1e-3 1e-3 2
                }
            }
        }
        set master [expr {1000000 + $k}]
        node $master 6.0 6.0 [expr {3.0 * $k}]
        fix $master 0 0 1 1 1 0
        rigidDiaphragm 3 $master {*}$floor
        if {$unitMasses} {
            foreach tag [list $master {*}$floor] {
                mass $tag 1 1 1 1 1 1
            }
        } else {
            mass $master 100 100 0 0 0 2400
        }
    }
}

# Each eigen solver with the problem it solves, and whether its shapes have unit modal mass.
set solvers {{} 0 -fullGenLapack 0 {-symmBandLapack -standard} 1}

# The first three eigenvalues, the sway of node 2 in the first mode, and its modal mass.
proc modes {model system handler solver} {
    {*}$model
    system $system
    constraints {*}$handler
    set values [eigen {*}$solver 3]
    set sway [nodeEigenvector 2 1 1]
    list $values [expr {abs($sway)}]
}

scenario "springs and penalties up to 1e15 times the members keep the soft modes and shapes" {
    # Round-off of the stiff part moves the soft eigenvalues by some 2e-16 times the stiffness
    # over the eigenvalue: 1.6e-5 of 16235 at 1e15 under the banded standard solver, 3e-6 of 3554
    # under the others. `eigen` gives six digits, and the members' stiffness over K is how far
    # springs or penalties of K are from ties: 7e-6 for the beam's axial stiffness beside 1e12.
    foreach {solver standard} $::solvers {
        # The standard problem takes each unknown as a unit mass, which a tie would merge: its
        # reference is the generalized problem of unit masses.
        set reference [modes [list portal tie 0 $standard] BandGeneral Transformation \
            [expr {$standard ? {} : $solver}]]
        foreach {K handler} {1e10 Plain 1e12 Plain 1e15 Plain 1e12 {Penalty 1e12 1e12}
            1e15 {Penalty 1e15 1e15}} {
            set model [expr {$handler eq "Plain" ? [list portal link $K $standard]
                             : [list portal tie 0 $standard]}]
            foreach system {BandGeneral ProfileSPD UmfPack SparseSYM SProfileSPD} {
                # A float rounds the members beside a spring of 1e15 away, to a zero pivot. Beside
                # one of 1e12 it took a pivot of round-off, and the sway came out 7345.
                if {$system eq "SProfileSPD" && $K > 1e12} continue
                set found [modes $model $system $handler $solver]
                foreach value [lindex $found 0] expected [lindex $reference 0] {
                    near $value $expected [expr {1e-15 * $K / $expected + 1e7 / $K + 3e-6}]
                }
                # Shapes under -fullGenLapack have their largest entry at 1, the others unit
                # modal mass, in both models.
                near [lindex $found 1] [lindex $reference 1] \
                    [expr {1e-15 * $K / [lindex $reference 0 0] + 1e-6}]
            }
        }
    }
    # The chain, against its closed form: a spring 1e12 times the other keeps some four digits.
    foreach K {1e10 1e12} {
        foreach {solver standard} $::solvers {
            chain $K
            system BandGeneral
            near [lindex [eigen {*}$solver 1] 0] [chainSoftMode $K] [expr {1e-16 * $K * 4}]
        }
    }
}

scenario "single precision beside penalties gives the modes of double precision" {
    # Its float factors of the frame numbered by RCM keep too few digits to be refined, and the
    # first mode came out 199 to 204 for 196.8, the third 261 to 274 for 439.5.
    frame 5
    constraints Penalty 1e10 1e10
    system BandGeneral
    set reference [eigen 3]
    foreach numberer {Plain RCM} {
        frame 5
        constraints Penalty 1e10 1e10
        system SProfileSPD
        numberer $numberer
        near [eigen 3] $reference 1e-9
    }
}

scenario "the dense solver gives the real modes of a frame with DOFs of no mass, tied or not" {
    # Round-off of the infinite eigenvalues of the DOFs without mass came out as finite ones,
    # complex pairs among them, taken as the lowest modes: beside penalties of 1e12 -1.9e4 twice
    # for 10.97. A penalty moves the modes by some 1e6 over it, and its round-off by some 3e-18
    # times it, as under the other solvers.
    frame 20
    constraints Transformation
    system BandGeneral
    set reference [eigen 3]
    foreach {handler alpha} {Transformation {} Penalty 1e8 Penalty 1e12 Penalty 1e14} {
        frame 20
        constraints $handler {*}[string repeat "$alpha " 2]
        set tolerance [expr {$alpha eq "" ? 1e-9 : 1e6 / $alpha + 3e-18 * $alpha}]
        foreach value [silent {eigen -fullGenLapack 3}] expected $reference {
            near $value $expected $tolerance
        }
    }
}

scenario "the banded standard solver keeps the lowest modes beside penalties" {
    # It had each eigenvalue to round-off of the largest, of the penalties: the lowest mode of
    # the frame with unit masses came out 3.4e-4 off beside penalties of 1e12, 2.6e-2 beside 1e14.
    # The generalized problem of unit masses is the same problem.
    foreach alpha {1e12 1e14} {
        set found {}
        foreach solver {{} {-symmBandLapack -standard}} {
            frame 20 1
            constraints Penalty $alpha $alpha
            system BandGeneral
            lappend found [eigen {*}$solver 3]
        }
        foreach value [lindex $found 1] expected [lindex $found 0] {
            near $value $expected [expr {3e-18 * $alpha + 1e-9}]
        }
    }
}

# The modes that a call gives, each within 1e-6 of the `expected`, or its refusal, whose text holds
# the pattern.
proc rightOrRefused {call expected pattern args} {
    set messages [captureMessages {set code [catch {uplevel 1 $call} values]}]
    if {$code} {
        foreach other $args {
            if {[string match *$other* $messages$values]} {
                return
            }
        }
        contains $messages$values $pattern
        return
    }
    foreach value $values model [lrange $expected 0 [expr {[llength $values] - 1}]] {
        near $value $model 1e-6
    }
}

# The modes of `call` (the arguments of eigen) of the model built, under the constraint handler
# `handler`, a numberer and a system, against `expected`.
proc modesUnder {handler numberer system call expected} {
    constraints {*}$handler
    numberer $numberer
    system $system
    modesAgree [eigen {*}$call] $expected
}

# Runs `setup` and then `call` in a process of its own, the procs named defined there as here, and
# gives the call's result code and result: some faults came only in a process's first call.
proc inOwnProcess {procs setup call} {
    set script ""
    foreach name $procs {
        append script [definitionOf $name] \n
    }
    append script $setup \n [list set call $call] \n {
        set file [open found w]
        puts -nonewline $file [list [catch $call values] $values]
        close $file
    }
    writeFile call.tcl $script
    exec [info nameofexecutable] call.tcl 2>@1
    return [readFile found]
}

# As inOwnProcess, where the process first runs each call of `calls`, rows of a handler, a
# numberer, a system and a call, on an analysis of its own, its error caught, and then `call` on
# the analysis of `last`, a handler, a numberer and a system: the calls before one leave it the
# state that it meets.
proc inOwnProcessAfter {procs model calls last call} {
    set setup $model\n
    foreach {handler numberer system earlier} [concat $calls $last {{}}] {
        append setup "wipeAnalysis\nconstraints $handler\nnumberer $numberer\nsystem $system\n"
        if {$earlier ne ""} {
            append setup [list catch $earlier] \n
        }
    }
    return [inOwnProcess $procs $setup $call]
}

scenario "a mode that moves a stiffness that round-off ate is the model's or refused, naming its node and DOF" {
    # Under each solver and system these came out as they pleased: the soft mode of the chain
    # 0, 0.44 or 7e13 for 0.5, that of the portal (3554) 1512 to 2795 beside springs of 1e20,
    # -1.4e8 or 1e13 beyond; one beside a penalty of 1e20 -665. A factorisation that meets an
    # exactly zero pivot refuses them before. The elements' K in quadruple precision holds the
    # stiffness that the sums ate up to some 1e21 times the diagonal, and gives the model's modes
    # there; beyond, the check of the elements balances a stiff pair that the dense solution held
    # apart by the stretch that it held, and refuses the rest.
    set refusal "round-off has eaten the stiffness at node * DOF *, beside a stiffness or penalty\
        * times larger, and mode 1 moves it"
    # Springs of 1e14 keep the digits of the modes that they tend to.
    foreach standard {0 1} {
        portal link 1e14 $standard
        set portalModes($standard) [eigen {*}[lindex $::solvers [expr {2 * $standard + 2}]] 3]
    }
    foreach K {1e20 1e25 1e30 1e308} {
        foreach {solver standard} [lrange $::solvers 2 end] {
            foreach model [list [list chain $K] [list portal link $K $standard]] {
                set expected [expr {[lindex $model 0] eq "chain" ?
                                    [list [chainSoftMode $K] [expr {1.0 + 2.0 * $K - [chainSoftMode $K]}]] :
                                    $portalModes($standard)}]
                foreach numModes {1 2} {
                    {*}$model
                    system BandGeneral
                    rightOrRefused [list eigen {*}$solver $numModes] $expected $refusal
                }
            }
        }
        # The penalty handler on the ties as the springs.
        foreach {solver standard} [lrange $::solvers 2 end] {
            portal tie 0 $standard
            constraints Penalty $K $K
            rightOrRefused [list eigen {*}$solver 1] $portalModes($standard) $refusal
        }
    }
    # The default solver met no zero pivot at these, numbered so: its shift-invert factors took
    # round-off.
    foreach system {BandGeneral ProfileSPD FullGeneral UmfPack SparseSYM SparseGeneral BandSPD} {
        foreach handler {Plain {Penalty 1e20 1e20}} {
            portal [expr {$handler eq "Plain" ? "link" : "tie"}] 1e20
            constraints {*}$handler
            system $system
            numberer RCM
            rightOrRefused {eigen 3} $portalModes(0) $refusal
        }
    }
    foreach system {BandGeneral ProfileSPD FullGeneral} {
        chain 1e30
        system $system
        rightOrRefused {eigen 1} [chainSoftMode 1e30] "round-off has eaten the stiffness at node 2\
            DOF 1, beside a stiffness or penalty 1e+30 times larger"
    }
}

scenario "the standard problem refuses Lagrange multipliers, and the generalized one takes them" {
    # The eigenvalues of the bordered matrix came out, negative ones first.
    portal tie 0 1
    constraints Lagrange
    fails {eigen -symmBandLapack -standard 2} "the standard problem takes no Lagrange multipliers"
    set reference [lindex [modes {portal tie 0 1} BandGeneral Transformation {}] 0]
    foreach solver {{} -fullGenLapack} {
        set found [lindex [modes {portal tie 0 1} BandGeneral Lagrange $solver] 0]
        foreach value $found expected $reference {
            near $value $expected 1e-9
        }
    }
}

# A two-storey portal in kN and m, 5 wide and 3 high a storey, its right columns stiffer than its
# left, masses at its four upper nodes.
proc twoStoreys {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 5 0
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    foreach floor {1 2} {
        set left [expr {100 * $floor + 1}]
        node $left 0 [expr {3.0 * $floor}] -mass 20 20 0.5
        node [expr {$left + 1}] 5 [expr {3.0 * $floor}] -mass 20 20 0.5
        foreach column {0 1} inertia {1e-4 1.3e-4} {
            set top [expr {$left + $column}]
            set bottom [expr {$floor == 1 ? 1 + $column : $top - 100}]
            element elasticBeamColumn $top $bottom $top 0.01 2e8 $inertia 1
        }
        element elasticBeamColumn [expr {$left + 10}] $left [expr {$left + 1}] 0.015 2e8 2e-4 1
    }
}

# A one-storey space frame 3 high on four columns 4 apart, with masses at its four upper nodes:
# its two sways have one eigenvalue.
proc fourColumns {} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    foreach tag {1 2 3 4} x {0 4 0 4} y {0 0 4 4} {
        node $tag $x $y 0
        fix $tag 1 1 1 1 1 1
        node [expr {$tag + 10}] $x $y 3 -mass 5 5 5 0 0 0.2
        element elasticBeamColumn $tag $tag [expr {$tag + 10}] 0.02 2e8 8e7 2e-4 1.5e-4 1.5e-4 1
    }
    foreach tag {5 6 7 8} i {11 13 11 12} j {12 14 13 14} {
        element elasticBeamColumn $tag $i $j 0.02 2e8 8e7 2e-4 1.5e-4 1.5e-4 2
    }
}

scenario "under Lagrange multipliers the profile systems give the modes" {
    # Numbered plainly, the multipliers come after the unknowns that they hold, whose elimination
    # met the pivots of round-off of the free frame and took them: -536, 103 and 993 for 101.0,
    # 1047 and 12732, and -1471, 1025 and 1786 for the frame's 1721, 1721 and 1924, with success.
    # Numbered otherwise, the factors cannot take the multipliers, and the dense solution gives
    # the modes.
    foreach model {twoStoreys fourColumns} {
        $model
        constraints Transformation
        system BandGeneral
        set reference [eigen 3]
        foreach system {ProfileSPD SProfileSPD} {
            foreach numberer {Plain RCM AMD} {
                $model
                constraints Lagrange
                numberer $numberer
                system $system
                near [eigen 3] $reference 1e-6
            }
        }
    }
    # A static analysis says why as well, where it named a node that nothing held.
    twoStoreys
    constraints Lagrange
    numberer Plain
    system ProfileSPD
    integrator LoadControl 1.0
    analysis Static
    equal [prints {analyze 1} "a pivot of round-off: the Lagrange multipliers make the system\
        indefinite"] -3
}

# A chain of n unit masses joined by springs of 100, held at its first node unless `free`, the
# spring from node `tied` to the next `tie` instead where it is given.
proc springChain {n free {tied 0} {tie 0}} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set i 1} {$i <= $n} {incr i} {
        node $i $i -mass 1.0
    }
    if {!$free} {
        fix 1 1
    }
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 [expr {$tie == 0 ? 100.0 : $tie}]
    for {set i 1} {$i < $n} {incr i} {
        element truss $i $i [expr {$i + 1}] 1.0 [expr {$i == $tied ? 2 : 1}]
    }
}

# Two columns 3 high and 6 apart, whose tops meet a beam of two elements through a pin (rigidLink
# bar) on the left and a rigid joint (rigidLink beam) on the right, and a block above the middle of
# the beam (rigidLink beam) with a mass of 10 across and none in rotation.
proc block {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 3 -mass 2 2 0
    node 3 6 3 -mass 2 2 0
    node 4 6 0
    node 5 0 3
    node 6 6 3
    node 7 3 3
    node 8 3 4 -mass 10 10 0
    fix 1 1 1 1
    fix 4 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.1 2e8 1e-3 1
    element elasticBeamColumn 2 4 3 0.1 2e8 1.5e-3 1
    element elasticBeamColumn 3 5 7 0.1 2e8 2e-3 1
    element elasticBeamColumn 4 7 6 0.1 2e8 2e-3 1
    rigidLink bar 2 5
    rigidLink beam 3 6
    rigidLink beam 7 8
}

# The shape of a mode over every DOF of every node, and the size of its largest entry.
proc shapeOf {mode} {
    set shape [concat {*}[lmap node [getNodeTags] {nodeEigenvector $node $mode}]]
    set top 0.0
    foreach entry $shape {
        set top [expr {max($top, abs($entry))}]
    }
    list $shape $top
}

# Two shapes agree but for their sign.
proc sameShape {shape expected tolerance} {
    set product 0.0
    foreach a $shape e $expected {
        set product [expr {$product + $a * $e}]
    }
    near [lmap a $shape {expr {$product < 0 ? -$a : $a}}] $expected $tolerance
}

scenario "the dense solver gives the real modes of a model under Lagrange multipliers" {
    # Their bordered matrix is indefinite, and the QZ algorithm split the repeated sway of the
    # frame into a complex pair, -1721.276 twice for 1721.276. A DOF of neither stiffness nor mass
    # that a constraint holds, as a fixed one of a diaphragm's master or the rotation of the block,
    # was taken for a multiplier, and the QZ algorithm solved the model: the largest entry of the
    # shapes of the diaphragms came out 2.2e-5, of the block's 8.6e-6, a multiplier's at 1. The
    # multipliers have no entries in the shapes, whose largest entry over the DOFs of the nodes is
    # 1; beside a rigid link or a diaphragm that of the shape under Transformation may be larger.
    # Each model, its number of modes, and one mode that no other shares.
    foreach {model numModes single} {fourColumns 3 3 twoStoreys 4 4 {frame 2} 3 3 {frame 2 1} 3 3
        block 3 2 {portal tie} 3 3} {
        {*}$model
        constraints Transformation
        system BandGeneral
        set reference [eigen -fullGenLapack $numModes]
        lassign [shapeOf $single] shape top
        set shape [lmap entry $shape {expr {$entry / $top}}]
        foreach numberer {Plain RCM AMD} {
            foreach system {BandGeneral FullGeneral UmfPack SparseGeneral} {
                {*}$model
                constraints Lagrange
                numberer $numberer
                system $system
                near [eigen -fullGenLapack $numModes] $reference 1e-9
                for {set mode 1} {$mode <= $numModes} {incr mode} {
                    near [lindex [shapeOf $mode] 1] 1.0 1e-12
                }
                sameShape [lindex [shapeOf $single] 0] $shape 1e-9
            }
        }
    }
    # A free chain tied in its middle is no definite problem: the round-off of its stiffness over
    # the motions that the tie allows made it one, whose rigid-body mode left the others infinite.
    # The QZ algorithm solves it.
    set found {}
    foreach handler {Transformation Lagrange} {
        springChain 4 1
        remove element 1
        equalDOF 1 2 1
        constraints $handler
        lappend found [eigen -fullGenLapack 3]
    }
    holds {abs([lindex $found 1 0]) < 1e-12 * [lindex $found 0 1]}
    near [lrange [lindex $found 1] 1 end] [lrange [lindex $found 0] 1 end] 1e-9
}

# A free beam of two elements 3 long, with masses on every DOF.
proc freeBeam {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach node {1 2 3} {
        node $node [expr {3.0 * ($node - 1)}] 0 -mass 1.0 1.0 0.1
    }
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 2e8 1e-4 1
    element elasticBeamColumn 2 2 3 0.01 2e8 1e-4 1
}

set eigenSystems {BandGeneral ProfileSPD SProfileSPD BandSPD FullGeneral SparseSYM SparseGeneral
    UmfPack}

scenario "a free model has its rigid-body modes first, near 0, under every system" {
    # At a shift of 0 the factors met a zero pivot, and the default solver gave nothing.
    foreach system $::eigenSystems {
        foreach solver {{} -genBandArpack} {
            springChain 4 1
            system $system
            set values [eigen {*}$solver 3]
            # 4·100·sin²(jπ/8)
            holds {abs([lindex $values 0]) < 1e-9}
            near [lindex $values 1] 58.578643762690495 1e-6
            near [lindex $values 2] 200.0 1e-6

            freeBeam
            system $system
            set values [eigen {*}$solver 4]
            freeBeam
            set dense [eigen -fullGenLapack 4]
            foreach mode {0 1 2} {
                holds {abs([lindex $values $mode]) < 1e-9 * [lindex $dense 3]}
            }
            near [lindex $values 3] [lindex $dense 3] 1e-6
        }
    }
}

# A free beam of `count` elements 0.25 long, every DOF with mass, the middle one of modulus
# `stiff`.
proc longFreeBeam {stiff {count 400}} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    for {set i 0} {$i <= $count} {incr i} {
        node [expr {$i + 1}] [expr {0.25 * $i}] 0.0 -mass 1.0 1.0 0.01
    }
    for {set i 1} {$i <= $count} {incr i} {
        element elasticBeamColumn $i $i [expr {$i + 1}] 0.01 \
            [expr {$i == $count / 2 ? $stiff : 2e11}] 1e-5 1
    }
}

scenario "beside a member far stiffer than the rest a free beam's modes are its own, or refused" {
    # Its tangent's round-off left the rigid-body motions a stiffness of either sign, beyond the
    # shift that the check's factor took to hold them, and without that factor the modes passed:
    # 83.97608 for 72.71184, 2.494312 for 2.493553. Beyond, no shift both holds the motions and
    # leaves the modes as they are, but one of the columns of the stiff member's K in extended
    # precision does: with no factor 2.493573 passed for 2.493553, and with the tangents' the
    # modes were refused. The values in 60 digits; of 2e22, those of 2e20 to 1e-10 of each.
    # Of 2e25 the assembled K lost the soft members' stiffness beside it. Of 3e21 the columns
    # left the turn a stiffness below any shift that outweighs round-off, and no factor was
    # formed: every solver's modes were refused as short of the digits given.
    foreach {stiff expected} {
        2e19 {2.49355262757 18.8272769045 72.7118439985 197.690223305}
        2e20 {2.49355262771 18.8272769045 72.7118440018 197.690223305}
        3e21 {2.49355262772 18.8272769045 72.7118440021 197.690223305}
        2e22 {2.49355262771 18.8272769045 72.7118440018 197.690223305}
    } {
        foreach count {5 6 7} {
            longFreeBeam $stiff
            set values [eigen $count]
            foreach value [lrange $values 0 2] {
                holds {abs($value) < 1e-6}
            }
            foreach value [lrange $values 3 end] exact [lrange $expected 0 [expr {$count - 4}]] {
                near $value $exact 1e-6
            }
        }
    }
    longFreeBeam 2e25
    fails {eigen 5} "round-off has eaten the stiffness at node 201 DOF 2, beside a stiffness or\
        penalty 1e+14 times larger"
    # Of 7e23 the stiff member's round-off gives the turn a stiffness that no shift outweighs,
    # and no factor is tried: the refusal named no place.
    longFreeBeam 7e23
    fails {eigen 4} "cannot tell from the modes', most of it the round-off of the stiffness at\
        node 200 DOF 2"
}

scenario "beside a member far stiffer than the rest a free beam's three rigid-body modes stay 0" {
    # Where the solver mixed the turn with the first bending mode, the modes as refined were each
    # within what a backward-stable solution leaves of 0, and bounded beyond themselves: four
    # passed as 0 beside a model that has three motions straining nothing, and came back as they
    # stood, 0 0 1.876348 6.293201 of the default solver beside 2e23. Where five passed as 0 so,
    # 0 0 0 3.89757 972.463 of the banded standard solver beside 1e23, the two refined from its
    # shapes left the second 1.3e-6 of itself uncertain, and so did six and seven modes found,
    # where the count below the modes as found tells how many more give them. The values of K
    # and M in 70 digits, the same to 1e-11 for every modulus here; for the standard problem, of
    # K alone.
    set generalized {2.49355262772 18.8272769045}
    set standard {2.48144298465 18.6273703481}
    foreach {stiff system solver count expected} [list \
        2e23 {} {} 4 $generalized \
        3e22 BandGeneral {} 4 $generalized \
        7e21 UmfPack -genBandArpack 4 $generalized \
        3e22 {} -fullGenLapack 4 $generalized \
        5e22 {} {-symmBandLapack -standard} 5 $standard \
        1e23 {} {-symmBandLapack -standard} 5 $standard \
    ] {
        longFreeBeam $stiff
        if {$system ne ""} {
            system $system
        }
        set values [eigen {*}$solver $count]
        foreach value [lrange $values 0 2] {
            holds {abs($value) < 1e-6}
        }
        foreach value [lrange $values 3 end] exact [lrange $expected 0 [expr {$count - 4}]] {
            near $value $exact 1e-6
        }
    }
}

# A free beam of 40 elements as the long one, and a node of the same mass tied to its end by
# equalDOF.
proc tiedFreeBeam {stiff} {
    longFreeBeam $stiff 40
    node 42 10.0 0.0 -mass 1.0 1.0 0.01
    equalDOF 41 42 1 2 3
}

scenario "beside Lagrange multipliers a free beam beside a member far stiffer gives its modes or is refused" {
    # Beside a member of 1e25 no factor of K keeps its digits: its round-off gives the rigid-body
    # motions a stiffness that the check cannot tell from the modes'. Without multipliers the
    # modes that a solution may have moved are refused there; beside them they passed unproven,
    # 22270.75 160502.1 662893.5 of the default solver, 22274.26 171234.1 671166.8 of the dense
    # one, with success. The values of K and M in 50 digits.
    set exact {22256.8671336 160266.922829 647576.28105}
    foreach handler {Lagrange Transformation} {
        foreach {system solver} {UmfPack {} BandGeneral -genBandArpack SparseGEN -fullGenLapack} {
            tiedFreeBeam 1e25
            constraints $handler
            numberer RCM
            system $system
            set messages [captureMessages {set code [catch {eigen {*}$solver 6} values]}]
            if {$code} {
                contains $messages$values "round-off may have left mode 4 of *, short of the\
                    digits given, beside a part far stiffer than the modes"
                continue
            }
            foreach value [lrange $values 0 2] {
                holds {abs($value) < 1e-6}
            }
            foreach value [lrange $values 3 end] want $exact {
                near $value $want 1e-6
            }
        }
    }
}

scenario "beside a rigid tie every solver gives the soft modes, or refuses them naming the node and DOF" {
    # The default solver under ProfileSPD, BandSPD and UmfPack said only what the factors met.
    # A tie of 1e19 or 1e20 leaves the soft modes to the elements' K, which bounds the lowest
    # three once a fourth is found beside them: they were refused as eaten. Beyond, where the
    # modes move the DOFs that the tie ate too little for its round-off in quadruple precision to
    # reach them, they are given as well. The rigid limit in 60 digits: 10.1033674034
    # 76.3187120896 223.681287910.
    set rigidLimit {10.1033674034 76.3187120896 223.681287910}
    foreach tie {1e19 1e20 1e25 1e30} {
        foreach system $::eigenSystems {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                springChain 6 0 3 $tie
                system $system
                if {$tie < 1e21} {
                    near [eigen {*}$solver 3] $rigidLimit 1e-6
                } else {
                    rightOrRefused [list eigen {*}$solver 3] $rigidLimit "at node * DOF 1"
                }
            }
        }
    }
}

scenario "a mode that the round-off of penalties can move is proved by the elements' K" {
    # Penalties of 1e13 on the floors of the frame of 100 storeys moved its first mode from 0.14033
    # to 0.14059 and 0.14022 under the systems, with no word, and then were refused, naming the
    # node and DOF; those of 1e10 keep it. The elements' K refines it to the tied frame's, which
    # 1e13 leaves within 1e-6 of the rigid floors'.
    frame 100
    constraints Transformation
    system BandGeneral
    set reference [lindex [eigen 3] 0]
    foreach system {BandGeneral ProfileSPD SProfileSPD UmfPack} {
        frame 100
        constraints Penalty 1e13 1e13
        system $system
        near [lindex [eigen 3] 0] $reference 1e-6
        frame 100
        constraints Penalty 1e10 1e10
        system $system
        near [lindex [eigen 3] 0] $reference 1e-4
    }
    # A free chain tied in its middle: its rigid-body mode is 0 to within that round-off, which
    # the next mode does not feel.
    set found {}
    foreach handler {Transformation {Penalty 1e12 1e12}} {
        springChain 6 1
        remove element 3
        equalDOF 3 4 1
        constraints {*}$handler
        system BandGeneral
        lappend found [eigen 3]
    }
    holds {abs([lindex $found 1 0]) < 1e-4 * [lindex $found 0 1]}
    near [lrange [lindex $found 1] 1 end] [lrange [lindex $found 0] 1 end] 1e-6
}

# A free portal whose beam meets its column tops at nodes of their own, tied to them by equalDOF
# in all three DOFs, every DOF with mass.
proc tiedFreePortal {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 5 0 3 0 3 4 5 3 5 0 3 6 5 3} {
        node $tag $x $y -mass 10 10 0.5
    }
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 0.02 2e8 2e-4 1
    element elasticBeamColumn 2 2 4 0.02 2e8 2e-4 1
    element elasticBeamColumn 3 5 6 0.02 2e8 2e-4 1
    element elasticBeamColumn 4 1 2 0.02 2e8 2e-4 1
    equalDOF 3 5 1 2 3
    equalDOF 4 6 1 2 3
}

# The largest departure of a mode's shape from a motion of the plane as one body, over its
# largest entry: the same rotation at every node, and the translations that it leaves the same.
proc rigidDeparture {mode} {
    lassign [nodeEigenvector 1 $mode] u1 v1 rotation
    set largest 0.0
    set departure 0.0
    foreach node [getNodeTags] {
        lassign [nodeEigenvector $node $mode] u v theta
        lassign [nodeCoord $node] x y
        set largest [expr {max($largest, abs($u), abs($v), abs($theta))}]
        set departure [expr {max($departure, abs($theta - $rotation),
                                 abs($u + $theta * $y - $u1), abs($v - $theta * $x - $v1))}]
    }
    expr {$departure / $largest}
}

scenario "the rigid-body modes of a free frame beside penalties are given alone by every solver" {
    # Its ties of 1e10 leave the three some 1e-7 of round-off, which no mode among them tells from
    # 0: asked for alone, they were refused under every solver ("can move the eigenvalue of mode
    # 1, 1.32393e-08, by 7.9037 of itself"), where its first elastic mode, 1313.37, shows them 0
    # to ten digits of it.
    foreach solver {{} -genBandArpack -fullGenLapack {-symmBandLapack -standard}} {
        foreach system {BandGeneral ProfileSPD UmfPack} {
            foreach count {1 3} {
                tiedFreePortal
                constraints Penalty 1e10 1e10
                system $system
                set values [eigen {*}$solver $count]
                holds {[llength $values] == $count}
                for {set mode 1} {$mode <= $count} {incr mode} {
                    holds {abs([lindex $values $mode-1]) < 1e-9 * 1313.37}
                    holds {[rigidDeparture $mode] < 1e-6}
                }
            }
        }
    }
}

scenario "the modes of a free frame come in ascending order, each with its shape" {
    # Its three rigid-body modes, round-off of 0, came in no order among themselves under every
    # solver and system, as 6.0e-27 1.5e-26 1.2e-28. The elastic ones are scipy's.
    foreach solver {{} -genBandArpack -fullGenLapack {-symmBandLapack -standard}} {
        set elastic [expr {[string match *-standard $solver] ? {10177.4657 25206.4359}
                           : {1032.01223 3188.36482}}]
        foreach system {BandGeneral ProfileSPD UmfPack FullGeneral} {
            freeStoreys
            system $system
            set values [list {*}[eigen {*}$solver 5]]
            equal [lsort -real $values] $values
            foreach mode {1 2 3} {
                holds {abs([lindex $values $mode-1]) < 1e-9 * [lindex $elastic 0]}
                holds {[rigidDeparture $mode] < 1e-6}
            }
            near [lrange $values 3 4] $elastic 1e-6
            holds {[rigidDeparture 4] > 1e-2}
        }
    }
}

# A free portal whose right column and girder are rigid zones, 1e9 times as stiff as the left
# column, its girder's ends tied along by equalDOF; a small mass on every DOF.
proc freeRigidPortal {} {
    planeFrame {1 0 0  2 5 0  101 0 3  102 5 3} {} {
        1 1 101 0.02 2e8 2e-4
        2 2 102 0.02 2e8 2e5
        3 1 2 0.02 2e8 5.0
        4 101 102 0.02 2e8 2e5
    }
    foreach node {1 2 101 102} {
        mass $node 1e-3 1e-3 1e-4
    }
    equalDOF 101 102 1
}

# Nodes 1 to `count` a unit apart along a line from a support at node 1, and trusses of unit area
# between them: `bars` a list of their two nodes and stiffness each.
proc trussChain {count bars} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set n 1} {$n <= $count} {incr n} {
        node $n [expr {$n - 1.0}]
    }
    fix 1 1
    set e 0
    foreach {i j k} $bars {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 1.0 $e
    }
}

# A chain from a support of springs of 1e5 and 1e8 to a massless joint, node 3, tied by equalDOF
# to another, node 4, whence springs of 1e8 and 100 reach unit masses at nodes 5 and 6. Its first
# mode, 99.8998, moves the tied joints with node 5, as the spring of 1e5 lets them.
proc tiedSoftChain {} {
    trussChain 6 {1 2 1e5  2 3 1e8  4 5 1e8  5 6 100}
    mass 5 1.0
    mass 6 1.0
    equalDOF 3 4 1
}

scenario "the round-off of penalties refuses the modes that it moves and no other" {
    # The rigid-body modes of the portal are 0 to within 1e-13 of the next, 1.19e9, where the
    # round-off of its penalties can move them by some 1e-3, and two of them asked for alone
    # pass. The chain's penalty of 1e30 or more held its tied joints as a support would, and
    # every system gave 99.9999 under the dense solver, most under all three, with success; its
    # mode is 99.8998001006 (80 digits, the penalties as given).
    freeRigidPortal
    constraints Transformation
    set next [lindex [eigen -fullGenLapack 4] 3]
    foreach {model handler numModes expected} {
        freeRigidPortal {Penalty 1e10 1e13} 2 {0 0}
        tiedSoftChain {Penalty 1e10 1e10} 1 99.8998
        tiedSoftChain {Penalty 1e30 1e30} 1 refused
        tiedSoftChain {Penalty 1e100 1e100} 1 refused
    } {
        foreach system {BandGeneral ProfileSPD FullGeneral UmfPack SparseGeneral BandSPD} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                $model
                constraints {*}$handler
                system $system
                if {$expected eq "refused"} {
                    rightOrRefused [list eigen {*}$solver $numModes] 99.8998001006 \
                        "round-off * at node 4 DOF 1"
                    continue
                }
                foreach value [eigen {*}$solver $numModes] want $expected {
                    if {$want == 0} {
                        holds {abs($value) < 1e-9 * $next}
                    } else {
                        near $value $want 1e-6
                    }
                }
            }
        }
    }
}

# A chain from a support over bars of 2, 5 and 5 to a massless joint, node 4, tied by equalDOF to
# node 5, whence a bar of 2 reaches node 6; masses of 2, 2, 1 and 0.5 at nodes 2, 3, 5 and 6.
proc tiedMasslessJoint {} {
    trussChain 6 {1 2 2.0  2 3 5.0  3 4 5.0  5 6 2.0}
    mass 2 2.0
    mass 3 2.0
    mass 5 1.0
    mass 6 0.5
    equalDOF 4 5 1
}

# A free chain whose massless end, node 1, equalDOF ties to node 2, bars of 200 and 0.02 by turns
# on to node 6, node 4 without mass, unit masses elsewhere.
proc freeTiedChain {} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set n 1} {$n <= 6} {incr n} {
        node $n [expr {$n - 1.0}]
    }
    set e 0
    foreach {i j k} {2 3 200.0  3 4 0.02  4 5 200.0  5 6 0.02} {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 1.0 $e
    }
    foreach n {2 3 5 6} {
        mass $n 1.0
    }
    equalDOF 1 2 1
}

scenario "modes that the round-off of a tie's penalty can move are judged by the elements' K" {
    # A tie's penalty of 1e14 rounds the massless joint's row by some 1e-2, which can move the
    # lowest mode of the supported chain by 3.6 %: the dense solver gave 0.293297 for 0.2969883,
    # and every system and solver was refused, where the elements' K in quadruple precision
    # refines the modes and proves them. The references are of 40 digits, the penalties as given.
    foreach {model expected} {
        tiedMasslessJoint {0.296988283337 2.74066836907 5.71659809103}
        freeTiedChain {0 0.014383354856 0.0556128955315}
    } {
        foreach system {BandGeneral ProfileSPD FullGeneral UmfPack SparseGeneral BandSPD} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                $model
                constraints Penalty 1e10 1e14
                system $system
                set values [eigen {*}$solver 3]
                holds {[llength $values] == 3}
                foreach value $values want $expected {
                    if {$want == 0} {
                        holds {abs($value) < 1e-9 * [lindex $expected end]}
                    } else {
                        near $value $want 1e-6
                    }
                }
            }
        }
    }
}

# A bar of 1e-4 from a support to node 2 (mass 100), a bar of 1e8 on to node 3 (mass 1) that
# equalDOF ties to node 2, and a bar of 100 on to node 4 (mass 1).
proc chainAcrossTiedBar {} {
    trussChain 4 {1 2 1e-4  2 3 1e8  3 4 100}
    mass 2 100.0
    mass 3 1.0
    mass 4 1.0
    equalDOF 2 3 1
}

scenario "a stiff bar within one equation leaves the soft mode beside it its digits" {
    # The tie makes both ends of the stiff bar one equation, and its entries cancel in the sum
    # there: the assembled K kept the soft bar 1.7e-5 off, and every system gave 9.804088e-07 for
    # 9.803922e-07 with success, balanced within the round-off of that K.
    set k 1e-4
    set b [expr {101.0 * 100.0 + $k + 100.0}]
    set expected [expr {200.0 * $k / ($b + sqrt($b * $b - 404.0 * 100.0 * $k))}]
    foreach system {SparseGeneral UmfPack FullGeneral BandGeneral ProfileSPD BandSPD} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainAcrossTiedBar
            constraints Transformation
            system $system
            near [lindex [eigen {*}$solver 1] 0] $expected 1e-7
        }
    }
}

# A bar of `K` between nodes 2 and 3 that equalDOF ties, beside bars of 100 from a support to node
# 2 and from node 3 to node 4, unit masses at nodes 2-4. The tie leaves the stiff bar no strain:
# the model is a mass of 2 and one of 1 on springs of 100, whose lowest mode is 100 - √5000 and,
# as the standard problem, 150 - √12500.
proc chainOverTiedBar {K} {
    trussChain 4 [list 1 2 100.0  2 3 $K  3 4 100.0]
    equalDOF 2 3 1
    foreach node {2 3 4} {
        mass $node 1.0
    }
}

scenario "a stiff bar whose ends a tie makes one equation eats no stiffness beside it" {
    # Added entry by entry, k - k - k + k of the bar ate the 100 that the first bar had put in
    # that equation before it: beside a bar of 1e30 or more every system and solver under
    # Transformation and Plain refused the mode as moving the stiffness that round-off ate, or
    # lost the factor of a singular K, where it is the tied model's.
    foreach K {1e30 1e100 1e300} {
        foreach handler {Transformation Plain} {
            foreach system {BandSPD SparseSYM UmfPack FullGeneral} {
                foreach {solver expected} [list {} [expr {100.0 - sqrt(5000.0)}] \
                        -fullGenLapack [expr {100.0 - sqrt(5000.0)}] \
                        {-symmBandLapack -standard} [expr {150.0 - sqrt(12500.0)}]] {
                    chainOverTiedBar $K
                    constraints $handler
                    system $system
                    near [lindex [eigen {*}$solver 1] 0] $expected 1e-7
                }
            }
        }
    }
}

# A frame of two storeys and three bays in kN and m hung on two quads, one of them pinned, with
# rigid zones at the joints (`rigidLink beam`), its top floor tied along x (equalDOF): the
# beams 16 and 17 within the zones of the top floor, 2e4 and 4900 in area, are within the one
# equation of the tie along x.
proc hungFrame {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 5 0  3 10 0  4 15 0  5 0 3  6 5 3  7 10 3  8 15 3  9 0 6  10 5 6
        11 10 6  12 15 6  21 0.4 3  22 5 3  23 5.25 3  24 9.75 3  25 10 3  26 14.6 3
        31 0.4 6  32 4.6 6  33 5.25 6  34 10 6  35 10 6  36 15 6} {
        node $tag $x $y
    }
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {41 0 4  42 1 4  43 0 5  44 1 5  45 0 6  46 1 6} {
        node $tag $x $y
    }
    fix 42 1 1
    nDMaterial ElasticIsotropic 1 34594904.709490515 0.0 2.0
    element quad 18 41 42 44 43 1.0 PlaneStrain 1
    element quad 19 43 44 46 45 0.2 PlaneStrain 1
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach {tag i j A I mass} {1 1 5 0.02 100 {}  2 2 6 0.02 2e-4 {0.01 -cMass}  3 3 7 0.02 1 {}
        5 5 9 0.02 2e-4 {}  6 6 10 0.02 2e-4 0.9  7 7 11 0.02 3.9 {}  8 8 12 3000 30 0.02
        9 1 2 0.02 2e-4 {0.6 -cMass}  10 2 3 0.02 2e-4 {}  11 3 4 200 2 0.8
        12 21 22 0.02 2e-4 {}  13 23 24 0.02 2e-4 {0.03 -cMass}  14 25 26 0.02 2e-4 2
        15 31 32 0.02 2e-4 0.13  16 33 34 2e4 200 {}  17 35 36 4900 50 {0.04 -cMass}} {
        element elasticBeamColumn $tag $i $j $A 2e8 $I 1 {*}[expr {$mass eq "" ? "" : "-mass"}] {*}$mass
    }
    mass 5 10 10 0.5
    mass 34 10 10 0.5
    foreach {master slave} {6 22  7 24  7 25  8 26  10 32  10 33  11 34  11 35} {
        rigidLink beam $master $slave
    }
    foreach node {10 11 12} {
        equalDOF 9 $node 1
    }
    equalDOF 9 45 1 2
}

scenario "a stiff beam within one equation leaves the modes beside it that hardly move it" {
    # The diagonals that the beam added into the tie's equation raised the largest row of |K|
    # from 3.7e11 to 2.1e12, and a solution that far off, taken at every row, left mode 4,
    # 88956.09, 2 % from those beside it, doubtful: SparseSYM and UmfPack refused it, as turned
    # by 1.1e-3, where its shape hardly moves that equation. ProfileSPD, which the check did not
    # take as doubtful, gives the same 40 modes.
    hungFrame
    constraints Transformation
    numberer Plain
    system ProfileSPD
    set expected [eigen -findLargest 40]
    foreach system {SparseSYM UmfPack} {
        hungFrame
        constraints Transformation
        numberer Plain
        system $system
        foreach value [eigen -findLargest 40] want $expected {
            near $value $want 1e-7
        }
    }
}

# Two free frames of two storeys and one bay at one place, the second 1e-5 stiffer, tied along x
# at their left first-floor joints by a spring of 1e-5: masses of 1e-7 on every DOF but the top
# right joints', of 5. Five motions strain nothing: the frames' own, less their sway apart at the
# spring.
proc tiedFrames {} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach {offset E} {0 2e8 100 200002000.0} {
        foreach {n x y} {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6} {
            set m [expr {$n == 6 ? 5.0 : 1e-7}]
            node [expr {$offset + $n}] $x $y -mass $m $m [expr {0.05 * $m}]
        }
        foreach {e i j} {1 1 3  2 2 4  3 3 5  4 4 6  5 1 2  6 3 4  7 5 6} {
            element elasticBeamColumn [expr {$offset + $e}] [expr {$offset + $i}] \
                [expr {$offset + $j}] 0.02 $E 2e-4 1
        }
    }
    uniaxialMaterial Elastic 1 1e-5
    element zeroLength 201 3 103 -mat 1 -dir 1
}

scenario "two free frames tied by a weak spring have their five zero modes and the soft one" {
    # The motions that strain nothing were sought of the whole model, which the spring joins:
    # three, where the frames have five, and the two left mixed with the spring's mode; asked for
    # 30 of 36 modes every solver was refused, and two such frames gave 5.657725e-06 for
    # 5.6577376e-06 with success. The soft mode is 7.2395224e-04 (in 60 digits).
    foreach system {ProfileSPD UmfPack BandGeneral} {
        foreach {solver numModes} {{} 30 {} 8 -fullGenLapack 30} {
            tiedFrames
            constraints Plain
            system $system
            set values [eigen {*}$solver $numModes]
            foreach value [lrange $values 0 4] {
                holds {abs($value) < 1e-12}
            }
            near [lindex $values 5] 7.239522360868714e-04 1e-7
        }
    }
}

# A chain of five unit masses on trusses of 100 from a support, its last node tied to one more
# node by equalDOF across a truss of its own.
proc tiedChain {} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set n 1} {$n <= 6} {incr n} {
        node $n [expr {$n - 1}] 0
    }
    fix 1 1 1
    for {set n 2} {$n <= 6} {incr n} {
        fix $n 0 1
        mass $n 1 1
    }
    uniaxialMaterial Elastic 1 100
    for {set n 1} {$n <= 5} {incr n} {
        element truss $n $n [expr {$n + 1}] 1 1
    }
    equalDOF 5 6 1
}

scenario "a tie held by nothing but the round-off of its penalty is refused, or its mode is right" {
    # The round-off of a penalty beyond the members that it ties stiffens the tied nodes' motion
    # as a support would: their mode left them still, and the dense solver gave 58.57864 at 1e30,
    # 1e60, 1e80, 1e100 and 1e300, the default one 58.57864 at 1e30 and -8.5e124 at 1e150.
    tiedChain
    constraints Transformation
    set reference [lindex [eigen -fullGenLapack 1] 0]
    near $reference 8.328559 1e-6
    foreach penalty {1e10 1e30 1e60 1e100 1e150 1e300} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            tiedChain
            constraints Penalty $penalty $penalty
            if {[catch {eigen {*}$solver 1} values]} {
                holds {$penalty > 1e10}
            } else {
                near [lindex $values 0] $reference 1e-6
            }
        }
    }
    # The dense solver's shape is balanced by the tie's penalty but for its round-off, or moves
    # the DOF whose stiffness the penalty ate: refused so, or right where the factor with the
    # stiff bars held apart bounds it (the model with the penalty, solved to 260 digits).
    tiedChain
    constraints Penalty 1e100 1e100
    rightOrRefused {eigen -fullGenLapack 1} {8.32855882424} \
        "round-off * at node * DOF 1, * is not the model's"
}

# A portal whose left column top, node 14, is tied to node 12 across and along: its rotation has
# a mass and nothing that holds it, a mode of 0.
proc portalWithLooseRotation {} {
    planeFrame {1 0 0  2 5 0  12 0 3  13 5 3  14 0 3} {1 2} {
        1 1 12 0.01 2e8 1e-4
        2 2 13 0.01 2e8 1e-4
        3 12 13 0.015 2e8 2e-4
    }
    mass 12 20 20 0.5
    mass 13 20 20 0.5
    mass 14 1 1 0.1
    equalDOF 12 14 1 2
}

scenario "a mass that nothing holds is a mode of 0 beside penalties under every system" {
    # Under SProfileSPD the shapes moved the massless supports by 1e9, and the mode was refused
    # for the round-off of the penalties at a support, by 1e21 of itself.
    portalWithLooseRotation
    constraints Penalty 1e8 1e8
    set reference [eigen -fullGenLapack 2]
    foreach system $::eigenSystems {
        portalWithLooseRotation
        constraints Penalty 1e8 1e8
        system $system
        set values [eigen 2]
        holds {abs([lindex $values 0]) < 1e-9 * [lindex $reference 1]}
        near [lindex $values 1] [lindex $reference 1] 1e-6
        holds {abs([nodeEigenvector 1 1 2]) < 1e-6}
    }
}

# The two storeys with both girders tied along, the lower one rigid, under penalties of 1e14.
proc tiedStoreys {} {
    twoStoreys
    rigidLink bar 101 102
    equalDOF 201 202 1 2
    constraints Penalty 1e14 1e14
}

scenario "single precision beside penalties far beyond the ties' members gives the modes" {
    # A float keeps nothing of the girder beside a penalty of 1e14, its pivot came out 0, and the
    # iteration at the shift that a singular model takes, -2e11, converged to no mode.
    tiedStoreys
    set reference [eigen -fullGenLapack 3]
    tiedStoreys
    system SProfileSPD
    near [eigen 3] $reference 1e-5
}

# The chain of five trusses of 100 with masses at nodes 3 and 6 alone, node 6 tied to node 5.
proc partlyMassiveTiedChain {handler system} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set n 1} {$n <= 6} {incr n} {
        node $n [expr {$n - 1.0}]
    }
    fix 1 1
    uniaxialMaterial Elastic 1 100
    for {set n 1} {$n <= 5} {incr n} {
        element truss $n $n [expr {$n + 1}] 1.0 1
    }
    mass 3 1
    mass 6 1
    equalDOF 5 6 1
    constraints {*}$handler
    system $system
}

scenario "a tie held by round-off of its penalty beside DOFs without mass is refused" {
    # Node 5 has no mass, and the diagonal less the penalties kept nothing of its trusses: every
    # solver gave 100, the mode of node 3 alone between still nodes, where the chain's is 19.0983.
    partlyMassiveTiedChain Transformation BandSPD
    set reference [eigen -fullGenLapack 1]
    near $reference 19.0983 1e-6
    foreach system {BandSPD ProfileSPD UmfPack FullGeneral} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            partlyMassiveTiedChain {Penalty 1e10 1e10} $system
            near [eigen {*}$solver 1] $reference 1e-6
            # The elements' K in quadruple precision keeps the trusses beside 1e16.
            partlyMassiveTiedChain {Penalty 1e16 1e16} $system
            rightOrRefused [list eigen {*}$solver 1] $reference "*at node * DOF 1*"
            foreach penalty {1e30 1e60 1e100} {
                partlyMassiveTiedChain [list Penalty $penalty $penalty] $system
                rightOrRefused [list eigen {*}$solver 1] $reference "at node * DOF 1"
            }
            # Where the penalty's products overflow, the iteration may fail before any mode; the
            # dense solution holding the tie apart gives it.
            partlyMassiveTiedChain {Penalty 1e300 1e300} $system
            rightOrRefused [list eigen {*}$solver 1] $reference ""
        }
    }
}

# A portal of two bays, 5 wide and 3 high, on fixed supports, with masses of 1, 1.1 and 1.2 along
# and across at its top nodes.
proc twoBayPortal {handler} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 5 0 3 10 0 4 0 3 5 5 3 6 10 3} {
        node $tag $x $y
    }
    foreach tag {1 2 3} {
        fix $tag 1 1 1
    }
    foreach {tag m} {4 1.0 5 1.1 6 1.2} {
        mass $tag $m $m 0
    }
    geomTransf Linear 1
    foreach {tag i j} {1 1 4 2 2 5 3 3 6 4 4 5 5 5 6} {
        element elasticBeamColumn $tag $i $j 0.02 2e8 2e-4 1
    }
    constraints $handler
    numberer Plain
    system ProfileSPD
}

proc topShapes {numModes} {
    lmap mode [lrange {1 2 3 4 5 6 7 8 9} 0 [expr {$numModes - 1}]] {
        concat {*}[lmap node {4 5 6} {nodeEigenvector $node $mode}]
    }
}

scenario "every mode that eigen returns balances K against M, or eigen names the one that does not" {
    # Beside Lagrange multipliers numbered after the unknowns, the factors at a shift below 0 kept
    # few digits: shapes 2.3e-6 off those under Transformation, eigenvalues 2e-6 off, with success.
    twoBayPortal Transformation
    set reference [eigen 5]
    set referenceShapes [topShapes 5]
    foreach solver {{} -genBandArpack} {
        twoBayPortal Lagrange
        if {[catch {eigen {*}$solver 5} values]} {
            contains $values "*mode * of ArpackSOE, *, is not a mode of the model: its residual\
                |K·φ - λ·M·φ| is * of |K·φ|*"
        } else {
            near $values $reference 1e-9
            foreach shape [topShapes 5] expected $referenceShapes {
                # The sign of a shape is its solver's.
                set sign [expr {[lindex $shape 0] * [lindex $expected 0] < 0 ? -1 : 1}]
                near [lmap entry $shape {expr {$sign * $entry}}] $expected 1e-9
            }
        }
    }
}

# Six nodes 1 apart, fixed at 1, bars of EA 100 but the second, of `stiff`, and the fourth, of
# `fourth`; unit masses on `massive`, none elsewhere.
proc barChain {stiff {fourth 100} {massive {2 3 4 5 6}} {first 100}} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6} {
        node $tag [expr {$tag - 1}]
    }
    foreach tag $massive {
        mass $tag 1.0
    }
    fix 1 1
    foreach {tag E} [list 1 $first 2 $stiff 3 100 4 $fourth 5 100] {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
}

# `free` loose masses beside a chain of five bars of 100 from a support, or `free` free portals
# 5 wide and 3 high with masses of 10 and more at every DOF.
proc manyFreeParts {kind free} {
    wipe
    if {$kind eq "masses"} {
        barChain 100 100 {}
        foreach tag {2 3 4 5 6} mass {1.94 1.86 0.154 0.145 0.1} {
            mass $tag $mass
        }
        for {set i 0} {$i < $free} {incr i} {
            node [expr {1000 + $i}] [expr {100.0 + $i}]
            mass [expr {1000 + $i}] [expr {0.1 + 0.2 * $i}]
        }
        return
    }
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    set element 0
    for {set p 0} {$p < $free} {incr p} {
        set x [expr {10.0 * $p}]
        set first [expr {1000 + 10 * $p}]
        foreach {k dx y} {0 0 0  1 5 0  2 0 3  3 5 3} {
            node [expr {$first + $k}] [expr {$x + $dx}] $y
            mass [expr {$first + $k}] [expr {10.0 + $p + $k}] [expr {10.0 + $p - $k}] 0.5
        }
        foreach {a b} {0 2  1 3  2 3  0 1} {
            element elasticBeamColumn [incr element] [expr {$first + $a}] [expr {$first + $b}] \
                0.02 2e8 [expr {2e-4 * (1.0 + 0.01 * $p)}] 1
        }
    }
}

scenario "the rigid-body modes of more than 64 free parts are 0, beside penalties and alone" {
    # Beyond 64 motions of all parts none was sought: 100 or 200 loose masses beside a chain
    # under penalties gave 1.5e-30 1.5e-29 ... for 0, or were refused as modes that the
    # penalties' round-off could move, and 31 free portals' 93 rigid-body modes by -fullGenLapack
    # were refused as not modes of the model ("mode 46 of FullGenEigenSOE, 4.31827e-20 ... its
    # residual ... is 1 of |K·φ|").
    foreach free {100 200} {
        manyFreeParts masses $free
        constraints Penalty 1e12 1e12
        numberer RCM
        system UmfPack
        set found [eigen -genBandArpack 8]
        holds {[llength $found] == 8}
        foreach value $found {
            holds {$value == 0.0}
        }
    }
    foreach free {31 40} {
        manyFreeParts portals $free
        constraints Transformation
        numberer AMD
        system FullGeneral
        set found [eigen -fullGenLapack [expr {3 * $free}]]
        holds {[llength $found] == 3 * $free}
        foreach value $found {
            holds {abs($value) < 1e-12}
        }
    }
}

scenario "a stiff bar whose round-off holds the joint beside it is refused, naming the node and DOF" {
    # Masses at 3 and 6 alone: as the second bar grows rigid, the spring of 100 to the support
    # and the three in series beyond it leave 23.24081. Beyond 1e15 times the others its
    # round-off held nodes 2 and 3 still, and the chain fixed at 3 gave 33.33333 with success.
    set third [expr {100.0 / 3.0}]
    set rigid [expr {(100.0 + 2.0 * $third - sqrt(100.0 * 100.0 + 4.0 * $third * $third)) / 2.0}]
    foreach solver {{} -fullGenLapack} {
        # A bar of 1e20 leaves the mode to the elements' K, which bounds it once a second is
        # found beside it.
        foreach stiff {1e14 1e20} {
            barChain $stiff 100 {3 6}
            system BandSPD
            near [eigen {*}$solver 1] $rigid 1e-6
        }
        # The bar moves nodes 2 and 3 as one: the mode is right, or the refusal names either of
        # the bars that it ate.
        foreach stiff {1e30 1e100 1e300} {
            barChain $stiff 100 {3 6}
            system BandSPD
            set message [captureMessages {set code [catch {eigen {*}$solver 1} value]}]
            if {$code == 0} {
                near $value $rigid 1e-6
                continue
            }
            holds {[string match "*round-off has eaten the stiffness at node 3 DOF 1*" $message]
                || [string match "*round-off has eaten the stiffness at node 2 DOF 1*" $message]}
        }
    }
}

# A chain of bars of 100 from node 2 to node 9, joined to its support at node 1 by a bar of 1e30,
# nodes 5 and 6 tied by equalDOF, masses of 1e8 at nodes 3 and 9 and of 1 to 3 elsewhere.
proc chainOnStiffBar {} {
    trussChain 9 {1 2 1e30  2 3 100  3 4 100  4 5 100  5 6 100  6 7 100  7 8 100  8 9 100}
    foreach {node m} {2 1.0  3 1e8  4 3.0  5 1.0  6 1.0  8 3.0  9 1e8} {
        mass $node $m
    }
    equalDOF 5 6 1
}

# Node 6, of mass 3, hung on a bar of 1e30 from node 5, which bars of 1e9 and 1e12 join to node 3,
# and equalDOF ties to it; bars of 100 from the support to node 3 and from node 6 on to 8, and
# one of 1 to node 9; unit masses at 3, 5, 7, 8 and 9.
proc chainBesideTiedBar {} {
    trussChain 9 {1 2 100  2 3 100  3 4 1e9  4 5 1e12  5 6 1e30  6 7 100  7 8 100  8 9 1}
    foreach {node m} {3 1.0  5 1.0  6 3.0  7 1.0  8 1.0  9 1.0} {
        mass $node $m
    }
    equalDOF 3 5 1
}

# Bars of 100 and 1e4 from the support to node 3, one of 1e30 to node 4, which equalDOF ties to
# node 3, and one of 1e9 on to node 5; masses 3, 1, 3 and 1.
proc chainOverTiedStiffBar {} {
    trussChain 5 {1 2 100  2 3 1e4  3 4 1e30  4 5 1e9}
    foreach {node m} {2 3.0  3 1.0  4 3.0  5 1.0} {
        mass $node $m
    }
    equalDOF 3 4 1
}

scenario "beside a stiff bar the modes that hardly move the stiffness it ate are given, or refused" {
    # The support's penalty of 1e14 holds the bar of 1e30, whose sum at node 2 ate the bar of
    # 100 beside it; the modes move that node some 1e-12 of the chain, and every system and
    # solver refused them, where the elements' K in quadruple precision keeps them. The chain
    # beside the tied bar, whose soft pivots a shift of K beside 1e30 holds no better than its
    # rigid-body motions, came out 38.91931 262.0807 ... for 0.9569452 6.974521 ... with success.
    # References: 60 to 80-digit solutions of K and M, the penalties as given.
    set supported {1.6148100044e-7 1.23851096844e-6 22.3385327535 53.8325584369 115.494223035
        2000275.00135}
    set besideTie {0.956945173944 6.97452053972 55.8640376907 268.204491596 1.25001248751e+14}
    foreach system {BandGeneral ProfileSPD FullGeneral UmfPack SparseSYM SparseGeneral SparseSPD
        BandSPD} {
        foreach solver {{} -fullGenLapack} {
            chainOnStiffBar
            constraints Penalty 1e14 1e6
            numberer RCM
            system $system
            foreach value [eigen {*}$solver 6] expected $supported {
                near $value $expected 1e-6
            }
            chainBesideTiedBar
            constraints Penalty 1e8 1e14
            numberer RCM
            system $system
            rightOrRefused [list eigen {*}$solver 5] $besideTie \
                "round-off has eaten the stiffness at node"
        }
    }
    # Beside Lagrange multipliers, whose constraints the elements' factor holds by a penalty, it
    # bounds no such mode: the first of the chain over the tied bar came out 12.46357 for
    # 12.45125 with success.
    foreach system {BandGeneral FullGeneral UmfPack SparseGeneral} {
        foreach solver {{} -fullGenLapack} {
            chainOverTiedStiffBar
            constraints Lagrange
            system $system
            rightOrRefused [list eigen {*}$solver 1] 12.4512484754 \
                "round-off has eaten the stiffness at node"
        }
    }
    # Where no constraint ties across the stiff bars, the multipliers of the support leave the
    # modes that the elements' K keeps as they are without them: the chain fixed at a bar of 1e17
    # beside one of 1e30 was refused under every system and solver.
    foreach system {BandGeneral ProfileSPD FullGeneral UmfPack SparseSYM SparseGeneral SparseSPD
        BandSPD SparseGEN Diagonal} {
        foreach solver {{} -fullGenLapack -genBandArpack} {
            trussChain 6 {1 2 1e17  2 3 1e30  3 4 100  4 5 1  5 6 100}
            foreach {node m} {1 3.0  2 1e-3  3 1e-3  4 0.1  5 1.0  6 0.1} {
                mass $node $m
            }
            constraints Lagrange
            numberer RCM
            system $system
            foreach value [eigen {*}$solver 2] expected {0.900008277117 1009.99890014} {
                near $value $expected 1e-6
            }
        }
    }
}

# A light node, 2, on a bar of 1 from the support, tied by equalDOF to node 3, which a bar of 1e20
# holds to node 4, fixed and the heaviest; from node 4 a bar of 1 to node 5 and one of 1e3 to
# node 6, which equalDOF ties to 5. Its modes are those of the two tied pairs alone:
# 501/502 and (1e20 + 1)/5e-4.
proc lightPairOnHeavySupport {} {
    trussChain 6 {1 2 1  2 3 1  3 4 1e20  4 5 1  5 6 1  4 6 1e3}
    fix 4 1
    foreach {node m} {2 5e-4  4 501.0  5 500.5  6 1.5} {
        mass $node $m
    }
    equalDOF 2 3 1
    equalDOF 5 6 1
}

scenario "beside Lagrange multipliers a count above 0 holds no penalty that cancels a diagonal" {
    # The count below the highest mode holds each constraint by a penalty of the largest diagonal
    # of K - σ·M, here that of the fixed node, which it cancelled; the pivot left there kept its
    # digits by every test, and the count found one mode more than the model has: in the reverse
    # Cuthill-McKee order every general system and solver refused the second mode as missed.
    foreach system {BandGeneral UmfPack FullGeneral SparseGeneral} {
        foreach solver {{} -fullGenLapack} {
            foreach numberer {Plain RCM AMD} {
                lightPairOnHeavySupport
                modesUnder Lagrange $numberer $system [list {*}$solver 2] \
                    {0.998007968127 2.000000000000e+23}
            }
        }
    }
}

# Node 3 on bars of 100 from the supports at nodes 1 and 2, node 4 on one from node 2, a bar of
# 1e50 between nodes 3 and 4, along the x axis or across it as `y4` puts node 4, and equalDOF
# tying both directions of the two; masses 1 and 2. The bar strains nothing: the modes are those
# of one node of mass 3 on the three soft bars.
proc panelTiedAcrossStiffBar {y4} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 2 0
    node 3 1 2
    node 4 3 $y4
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 1e50
    element truss 1 1 3 1 1
    element truss 2 2 3 1 1
    element truss 3 2 4 1 1
    element truss 4 3 4 1 2
    mass 3 1 1
    mass 4 2 2
    equalDOF 3 4 1 2
}

# Bars of 100 from node 1 to the support at node 2, of 1e300 on to 3 and of 100 to 4, which
# equalDOF ties to 5 across a bar of 1e20; a bar of 1e200 from node 3 to 5 and one of 1e3 on to 6,
# the masses the bars' own.
proc chainTiedBesideStiffBars {} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set n 1} {$n <= 6} {incr n} {
        node $n [expr {$n - 1.0}]
    }
    fix 2 1
    set e 0
    foreach {i j k rho} {1 2 100 1  2 3 1e300 1e-3  3 4 100 1e3  4 5 1e20 1  5 6 1e3 1e-8
        3 5 1e200 1} {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 1.0 $e -rho $rho
    }
    equalDOF 5 4 1
}

scenario "beside Lagrange multipliers a stiff bar across a tie of several DOFs is left out of the modes" {
    # Every route refused the panel, as round-off of the bar of 1e50 had eaten the soft bars at
    # node 4: the last route, which softens such a bar, took a tie only from a multiplier's
    # element of one row, and a bar only along one axis. Beside bars of 1e200 and 1e300 the
    # chain's tied bar, brought to the smallest stiffness beside it, still ate the bar of 100 at
    # node 4, and every route refused it; left out, as eliminating the tie leaves it, it is right.
    foreach system {BandGeneral UmfPack FullGeneral SparseGeneral} {
        foreach solver {{} -fullGenLapack} {
            foreach {y4 expected} {2 {7.67886941130107 37.0424901386947}
                3 {6.64235077170797 33.7128144621838}} {
                panelTiedAcrossStiffBar $y4
                modesUnder Lagrange RCM $system [list {*}$solver 2] $expected
            }
            chainTiedBesideStiffBars
            modesUnder Lagrange AMD $system [list {*}$solver 3] {200 2e11 9.960159362450596e196}
        }
    }
}

# Springs of 100 from the support to node 2 and on to 3, a bar of 1e12 to 4 and one of 1e300 to
# 5, masses 1, 10, 1 and 10.
proc chainBeside1e300 {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5} mass {0 1 10 1 10} {
        node $tag [expr {$tag - 1}] -mass $mass
    }
    fix 1 1
    foreach tag {1 2 3 4} E {100 100 1e12 1e300} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
}

scenario "a bar of 1e300 that eats the bar beside it is right or refused by every solver" {
    # The modes are 2.35 and 202.4, those of the standard problem 15.29 and 218.0. The bar of
    # 1e300 eats the one of 1e12 at node 4, and where the group that it ties was sought the
    # product of the two overflowed: the default and the banded standard solvers gave 200 and
    # 1e11 with success. With the bar held apart the elements' K bounds them.
    foreach {solver expected} {
        {} {2.35261172568 202.409293033} -fullGenLapack {2.35261172568 202.409293033}
        {-symmBandLapack -standard} {15.2872911614 218.046042166}
    } {
        chainBeside1e300
        system BandSPD
        rightOrRefused [list eigen {*}$solver 2] $expected \
            "*round-off has eaten the stiffness at node 4 DOF 1*"
    }
}

scenario "a refusal beside a bar of 1e300 says what it knows of the stiffness there" {
    # The bar's share at node 5 is beyond the single precision that the smallest shares are kept
    # in, and the refusal said "beside a stiffness or penalty 0 times larger". The force that
    # round-off leaves the solver's first mode, -3.6e+281, at the tie may refuse it first.
    chainBeside1e300
    equalDOF 2 3 1
    constraints Penalty 1e10 1e14
    system BandSPD
    # Where the bar's stretch is solved for, the modes of the model under those penalties,
    # 4.54545454534 and 1.81803131897e+11 (solved to 400 digits), pass.
    set code [catch {eigen -fullGenLapack 2} reason]
    if {$code == 0} {
        foreach value $reason model {4.54545454534 1.81803131897e+11} {
            near $value $model 1e-6
        }
    } elseif {[string match "*0 times larger*" $reason]} {
        holds {![string match "*0 times larger*" $reason]}
    } elseif {[string match "*round-off has eaten the stiffness at node 5 DOF 1*" $reason]} {
        contains $reason "round-off has eaten the stiffness at node 5 DOF 1, beside a stiffness or\
            penalty of 1e+300, and mode 1 moves it"
    } else {
        contains $reason "leaves mode 1 unbalanced at node 2 DOF 1"
    }
}

# Two chains from a support, a bar to node 2 tied to node 3 and one on to node 4 of `mass`, of 100
# and 99.8, their nodes 2 joined by a spring of 0.0135: the lowest mode is 49.9032607978911 over
# the mass.
proc tiedChainsBesideMass {mass} {
    wipe
    model basic -ndm 1 -ndf 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 99.8
    uniaxialMaterial Elastic 3 0.0135
    foreach first {1 11} material {1 2} {
        foreach tag {0 1 2 3} nodeMass [list 0 100.0 10.0 $mass] {
            node [expr {$first + $tag}] $tag -mass $nodeMass
        }
        fix $first 1
        element truss $first $first [expr {$first + 1}] 1.0 $material
        element truss [expr {$first + 2}] [expr {$first + 2}] [expr {$first + 3}] 1.0 $material
        equalDOF [expr {$first + 1}] [expr {$first + 2}] 1
    }
    element zeroLength 99 2 12 -mat 3 -dir 1
}

scenario "beside masses up to 1e300 the lowest mode is the model's, or refused naming it" {
    # The norm of M·φ of a shape of a unit entry squared to inf, against which any residual
    # passed: beside 1e300 the mass on its last bar alone came out 1e-298 for 4.99e-299 with
    # success, beside 1e200 the second mode for the first, and under Transformation 4.990337e-299;
    # the norms without the multipliers' forces did so beside Lagrange multipliers as well.
    foreach mass {1e20 1e100 1e200 1e300} {
        foreach handler {Lagrange Transformation} {
            tiedChainsBesideMass $mass
            constraints $handler
            system BandGeneral
            rightOrRefused {eigen 1} [list [expr {49.9032607978911 / $mass}]] \
                "*mode 1 of *is not a mode of the model: its residual*"
        }
    }
}

scenario "a refusal under the single-precision system gives the reason alone as its result" {
    # The times that each of its solutions stamps on the console came into the result before it.
    # A support tied to node 2 by a penalty of 1e100, bars of 1000 and 100 to node 3, whose bar of
    # 1e50 to node 4 eats the bar of 100, and a bar of no stiffness to a pair that a bar of 1e12
    # joins: no double-precision solution keeps the second mode, 16.67, and the call is refused.
    barsBetweenNodes 6 {1 1.0 2 0.1 3 3.0 4 3.0 5 3.0 6 1.0} \
        {1 2 1000 2 3 100 3 4 1e50 4 5 0.0 5 6 1e12} 1 {1}
    equalDOF 1 2 1
    constraints Penalty 1e100 1e100
    numberer Plain
    system SProfileSPD
    set code [catch {eigen 2} reason]
    holds {$code == 1}
    holds {[string match "WARNING *round-off has eaten the stiffness at node 3 DOF 1*" $reason]}
    holds {[string first "Timer::" $reason] < 0}
}

scenario "a mode that the round-off of a penalty hides below those found is found or refused" {
    # The end pair, tied by a penalty of 1e100 and held by nothing else, moves as one at 0; the
    # penalty's round-off held it as a support would, and 19.8 and 155.5 came out as the lowest.
    set lowest [list 0.0 [expr {400.0 * sin(acos(-1) / 14.0) ** 2}]]
    foreach solver {{} -fullGenLapack} {
        foreach system {BandSPD ProfileSPD UmfPack} {
            barChain 100 0.0
            equalDOF 5 6 1
            constraints Penalty 1e100 1e100
            system $system
            if {[catch {eigen {*}$solver 2} result]} {
                holds {[string match "*round-off * at node * DOF 1*" $result]}
            } else {
                holds {abs([lindex $result 0]) < 1e-9}
                near [lindex $result 1] [lindex $lowest 1] 1e-6
            }
        }
        barChain 100 0.0
        equalDOF 5 6 1
        system BandSPD
        near [lindex [eigen {*}$solver 2] 1] [lindex $lowest 1] 1e-6
    }
}

scenario "the banded standard solver finds the lowest modes of a free body beside a penalty" {
    # The first bar of 0 frees nodes 2 to 6, springs of 100 between unit masses; the penalty of
    # the support stands alone. Bisection gave 138, 262 and 362 for the lowest three.
    barChain 100 100 {1 2 3 4 5 6} 0.0
    constraints Penalty 1e100 1e100
    set values [eigen -symmBandLapack -standard 3]
    near [lindex $values 0] 0.0 1e-9
    foreach k {1 2} value [lrange $values 1 end] {
        near $value [expr {400.0 * sin($k * acos(-1) / 10.0) ** 2}] 1e-6
    }
}

# Two storeys whose upper columns are 1e9 times as stiff as the rest, as a rigid zone is.
proc stiffStoreys {} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6} {1 2} {
        1 1 3 0.02 2e8 2e-4
        2 2 4 0.02 2e8 2e-4
        3 3 5 0.02 2e8 2e5
        4 4 6 0.02 2e8 2e5
        5 3 4 0.02 2e8 2e-4
        6 5 6 0.02 2e8 2e-4
    }
    foreach node {3 4 5 6} {
        mass $node 10 10 0
    }
}

scenario "the modes of a model do not hang on the eigen requests before it" {
    # The model's modes in 50 digits. The default solver's start came from a seed that each
    # request moved on, and UmfPack's five modes were refused after three others, their residual
    # 1.9e-7.
    set reference {327.268753459 6512.58293018 50928.8015000 51730.7723529 160169.522417}
    set found {}
    stiffStoreys
    foreach {system numModes} {ProfileSPD 3 ProfileSPD 5 UmfPack 3 UmfPack 5} {
        wipeAnalysis
        constraints Transformation
        numberer Plain
        system $system
        dict set found $system,$numModes [eigen $numModes]
        foreach value [dict get $found $system,$numModes] expected [lrange $reference 0 $numModes-1] {
            near $value $expected 1e-6
        }
    }
    stiffStoreys
    constraints Transformation
    numberer Plain
    system UmfPack
    equal [eigen 5] [dict get $found UmfPack,5]
}

scenario "the modes of a frame with rigid zones keep what a backward-stable solution of K leaves" {
    # Four storeys whose second and fourth columns are 1e9 times as stiff as the rest: the
    # residuals of the modes that a general system's factors give reach 1e-6 of |K·φ|, which is
    # what a solution some ε·|K| off leaves, and the check refused them; the first eigenvalue
    # came out 2.5e-6 off. The model's modes in 50 digits.
    set reference {76.4369379649 1052.04377998 4985.85548869 12093.5092279 16081.9677904
        17119.4512844 133333.333333 134112.037949 160035.901463}
    foreach system {UmfPack SparseGeneral BandGeneral FullGeneral} {
        foreach numberer {Plain RCM AMD} {
            foreach numModes {5 9} {
                planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6  7 0 9  8 5 9  9 0 12
                    10 5 12} {1 2} {
                    1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 3 4 0.02 2e8 2e-4
                    4 3 5 0.02 2e8 2e5  5 4 6 0.02 2e8 2e5  6 5 6 0.02 2e8 2e-4
                    7 5 7 0.02 2e8 2e-4  8 6 8 0.02 2e8 2e-4  9 7 8 0.02 2e8 2e-4
                    10 7 9 0.02 2e8 2e5  11 8 10 0.02 2e8 2e5  12 9 10 0.02 2e8 2e-4
                }
                foreach node {3 4 5 6 7 8 9 10} {
                    mass $node 10 10 0
                }
                constraints Transformation
                numberer $numberer
                system $system
                foreach value [eigen $numModes] expected [lrange $reference 0 $numModes-1] {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

scenario "an infinite eigenvalue is only that of DOFs without mass" {
    # Every DOF of the chain has mass, its bars 1e-4 to 1e8: the dense solver gave its third to
    # fifth modes as infinite, with success, once its second came out right.
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6 7} {
        node $tag [expr {$tag - 1}]
    }
    fix 1 1
    foreach {tag m} {2 100.0 3 1.0 4 10.0 5 1.0 6 1e8 7 10.0} {
        mass $tag $m
    }
    foreach {tag E} {1 1e-4 2 1e8 3 1e8 4 1e5 5 1e8 6 100} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    system FullGeneral
    numberer RCM
    set reference {9.999987790e-13 10.000001000 898.52992642 5407638.3021 100100010.999}
    if {[catch {eigen -fullGenLapack 5} values]} {
        contains $values "mode 3 of FullGenEigenSOE is infinite, but its shape moves mass"
    } else {
        foreach value $values expected $reference {
            near $value $expected 1e-6
        }
    }
    # A massless joint has no mode.
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3} {
        node $tag [expr {$tag - 1}]
    }
    fix 1 1
    mass 3 1.0
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    fails {eigen -fullGenLapack 2} "2 modes were requested, but the model has only 1"
}

scenario "a chain of bars from 1e-4 to 1e8 and masses from 1 to 1e8 gives its lowest mode or refuses it" {
    # A bar of 1e-4 from the support holds the rest, which moves as one on it: the lowest mode is
    # 1e-4 over the whole mass. A solution some ε·|K| off leaves it 2e-5 off, 3.333389e-13, within
    # the residual that the backward-stable solution allows, and it came out so with success.
    # The model's modes in 40 digits.
    set reference {3.3333294962956454e-13 1.4999996866666416e-06 2.0000004797968187
        100.00000101020407}
    foreach solver {{} -fullGenLapack} {
        foreach system {SparseSPD SparseSYM UmfPack BandSPD} {
            foreach numberer {Plain AMD} {
                wipe
                model basic -ndm 1 -ndf 1
                foreach tag {1 2 3 4 5 6 7} mass {0 1 1 1e8 1e8 1e8 10} {
                    node $tag [expr {$tag - 1}] -mass $mass
                }
                fix 1 1
                foreach tag {1 2 3 4 5 6} E {1e-4 100 1e8 1e8 100 1e8} {
                    uniaxialMaterial Elastic $tag $E
                    element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
                }
                numberer $numberer
                system $system
                if {[catch {eigen {*}$solver 4} values]} {
                    holds {[string match "*round-off*" $values]}
                    continue
                }
                foreach value $values expected $reference {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

# A chain of bars from 1e-4 to 1e11 from a support, whose nodes beyond the bar of 1e-4 carry a
# block of 1e8 and move as one on it, its last two nodes tied by equalDOF.
proc blockOnSoftBar {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6 7 8 9 10 11 12} mass {0 1 1 1e4 100 0 1e4 0 0 1e8 1e4 1} {
        node $tag [expr {$tag - 1}] -mass $mass
    }
    fix 1 1
    foreach tag {1 2 3 4 5 6 7 8 9 10 11} E {1e8 1e11 1e5 1e11 1e8 100 100 1e-4 100 100 1e8} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    equalDOF 11 12 1
}

scenario "a block on a soft bar beside a tie's penalty of 1e14 has its lowest mode under every solver" {
    # A solution's round-off on the tie's rows of 1e14, some 1e-2, bends the bars of 100 beside
    # it in the block's mode, whose bar of 1e-4 carries 1e-4: 1.000093e-12 to 1.011487e-12 came
    # out for 9.998970e-13 with success in 20 of 54 calls, the bound by K⁻¹ of the residual some
    # 1 % of the mode but the mode taken for one of 0 beside the next, 1e10 times as large. The
    # model's modes with the penalties as assembled, in 40 digits.
    set reference {9.998969993e-13 9.98997991e-03}
    foreach solver {{} -genBandArpack -fullGenLapack} {
        foreach system {BandSPD ProfileSPD SparseSPD UmfPack BandGeneral FullGeneral} {
            foreach numberer {Plain RCM AMD} {
                blockOnSoftBar
                constraints Penalty 1e8 1e14
                numberer $numberer
                system $system
                foreach value [eigen {*}$solver 2] expected $reference {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

# A portal on springs of 0.0017 to 0.18 at its feet (nodes 11 and 12 fixed), whose girder, a
# force-based beam of an aggregated section, bends with EI 3.4e16 over EA 3.4e10: 1e12 times its
# columns. With `masses`, 10 across and along at its top nodes.
proc portalOnSpringsStiffGirder {masses} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  11 0 0  12 5 0} {11 12} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4
    }
    set material 0
    foreach {node along across turning} {1 0.0017 0.058 0.0044  2 0.0056 0.09 0.18} {
        foreach stiffness [list $along $across $turning] {
            uniaxialMaterial Elastic [incr material] $stiffness
        }
        element zeroLength 1$node 1$node $node -mat [expr {$material - 2}] \
            [expr {$material - 1}] $material -dir 1 2 3
    }
    uniaxialMaterial Elastic 100 3.4e10
    uniaxialMaterial Elastic 101 3.4e16
    section Aggregator 1 100 P 101 Mz
    element forceBeamColumn 3 3 4 4 1 1 -integration Legendre
    if {$masses} {
        mass 3 10 10 0
        mass 4 10 10 0
    }
}

scenario "a portal whose girder is 1e12 times as stiff as its columns gives its modes or refuses them" {
    # The columns of the girder's stiffness in extended precision are some 1e-19 of it, 3e-3, off:
    # K of the elements was not positive to the digits that bound a mode, and each mode was
    # judged by the stiffness of its own DOFs alone, which passed the lowest of the standard
    # problem at 0.0063 to 0.018 for 0.001795384, and of the generalized one at 3.5e-4 to 3.1e-3
    # for 3.429364e-4, with success under every solver and system. The model's modes in 60
    # digits.
    foreach {masses solver expected} {
        0 {-symmBandLapack -standard} {0.001795383807 0.02587499399 0.04078155346}
        1 {} {0.000342936381324 0.00652066092906 0.0103021759548}
        1 -genBandArpack {0.000342936381324 0.00652066092906 0.0103021759548}
        1 -fullGenLapack {0.000342936381324 0.00652066092906 0.0103021759548}
    } {
        foreach handler {Transformation {Penalty 1e10 1e11}} {
            foreach system {BandSPD UmfPack} {
                foreach numberer {Plain RCM AMD} {
                    portalOnSpringsStiffGirder $masses
                    constraints {*}$handler
                    numberer $numberer
                    system $system
                    rightOrRefused [list eigen {*}$solver 3] $expected \
                        "*round-off may have left mode 1 of *, short of the digits given*"
                }
            }
        }
    }
}

# Two storeys of two bays on springs of 0.7 to 27 at their feet, a column 1.5e8 times as stiff as
# the others and beams 2e7 and 1e8 times: the lowest modes sway the frame on the springs, the
# stiff members moving as rigid bodies. With `tied`, the first floor's first two nodes move as one
# across.
proc twoBaysOnSprings {tied} {
    planeFrame {1 0 0  2 5 0  3 10 0  101 0 3  102 5 3  103 10 3  201 0 6  202 5 6  203 10 6
        11 0 0  12 5 0  13 10 0} {11 12 13} {
        4 1 101 0.02 2e8 500  5 2 102 0.02 2e8 3e4  6 3 103 0.02 2e8 2e-4
        7 101 201 0.02 2e8 2e-4  8 102 202 0.02 2e8 2e-4  9 103 203 0.02 2e8 2e-4
        10 101 102 0.02 2e8 4000  11 102 103 0.02 2e8 70  12 201 202 0.02 2e8 2e4
        13 202 203 0.02 2e8 80
    }
    set material 0
    foreach {node along across turning} {1 20 17 0.7  2 5 13 27  3 4 0.8 4} {
        foreach stiffness [list $along $across $turning] {
            uniaxialMaterial Elastic [incr material] $stiffness
        }
        element zeroLength $node 1$node $node -mat [expr {$material - 2}] [expr {$material - 1}] \
            $material -dir 1 2 3
    }
    foreach {node across} {2 5 101 18 102 5.5 103 8.6 201 5.4 202 10.5 203 14.4} {
        mass $node 10 $across 0
    }
    if {$tied} {
        equalDOF 101 102 1
    }
}

scenario "the modes of a frame on soft springs are those of its members, not of their round-off" {
    # The stiff members' tangents in double precision lend a rigid-body motion forces of the
    # round-off of their length and axes, some 1e-16 of 1.3e11, beside the springs: every solver
    # gave the first eigenvalue 5e-6 off, 0.07966408, the mode of that K, with success. The
    # model's modes in 60 digits.
    set reference {0 {0.07966447418717 0.4424821302458 0.9641392719071}
        1 {0.07966450523253 0.4424830476145 0.9641435184162}}
    foreach {tied handler system} {0 Plain BandSPD  0 Transformation SparseSPD  0 Lagrange UmfPack
        1 Transformation ProfileSPD  1 Lagrange FullGeneral} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            twoBaysOnSprings $tied
            constraints $handler
            system $system
            foreach value [eigen {*}$solver 3] expected [dict get $reference $tied] {
                near $value $expected 1e-6
            }
        }
    }
}

scenario "the modes of a space frame on soft springs are those of its members" {
    # Four columns 3 high on springs of 0.6 to 30 in all six directions, one of them 1e8 times as
    # stiff as the others, under a floor of four beams: every solver gave the first eigenvalue
    # 3.5e-6 off, 1.055950, with success, and so did every transformation while it had no axial
    # force (P-Delta and corotational members at rest have the linear K). The model's modes in 60
    # digits.
    set reference {1.05595371949 1.365156332412 4.121134369063 5.232684038264}
    foreach {solver system transformation} {{} BandSPD Linear  {} UmfPack PDelta
        -fullGenLapack SparseSYM Linear  -fullGenLapack BandSPD PDelta  {} ProfileSPD Corotational
        -fullGenLapack UmfPack Corotational} {
        wipe
        model basic -ndm 3 -ndf 6
        geomTransf $transformation 1 1 0 0
        geomTransf $transformation 2 0 0 1
        set material 0
        foreach {foot x y I springs} {
            1 0 0 1e5 {20 17 30 0.7 0.9 1.1}  2 5 0 1e-3 {5 13 8 27 3 2}
            3 5 4 1e-3 {4 0.8 6 4 1 9}  4 0 4 1e-3 {11 3 7 2 5 0.6}
        } {
            node $foot $x $y 0
            node 1$foot $x $y 3
            node 10$foot $x $y 0
            fix 10$foot 1 1 1 1 1 1
            set materials {}
            foreach stiffness $springs {
                uniaxialMaterial Elastic [incr material] $stiffness
                lappend materials $material
            }
            element zeroLength $foot 10$foot $foot -mat {*}$materials -dir 1 2 3 4 5 6
            element elasticBeamColumn 1$foot $foot 1$foot 0.04 3e7 1.2e7 [expr {2 * $I}] $I $I 1
        }
        foreach {tag i j I} {21 11 12 2e2  22 12 13 1e-3  23 13 14 3e3  24 14 11 1e-3} {
            element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 [expr {2 * $I}] $I $I 2
        }
        foreach {node m} {11 2 12 3 13 2.5 14 1.5} {
            mass $node $m $m $m 0 0 0
        }
        system $system
        foreach value [eigen {*}$solver 4] expected $reference {
            near $value $expected 1e-6
        }
    }
}

# Two panels of a plane truss of chords of EA 100 and diagonals of EA 1e13, of `type` (a truss of
# a material or of a section, or a corotational one), on springs of 2 to 7 at two of its feet.
proc stiffPanelsOnSprings {type} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 3.1 0  3 6.3 0  4 0 2.7  5 3.1 2.9  6 6.3 2.6} {
        node $node $x $y
    }
    # A section's rigidity is EA.
    set area [expr {$type eq "trussSection" ? 1.0 : 0.01}]
    uniaxialMaterial Elastic 1 [expr {1e4 * 0.01 / $area}]
    uniaxialMaterial Elastic 2 [expr {1e15 * 0.01 / $area}]
    set tag 0
    foreach {i j material} {1 2 1  2 3 1  4 5 1  5 6 1  1 4 1  2 5 1  3 6 1  1 5 2  2 6 2} {
        incr tag
        if {$type eq "trussSection"} {
            section Uniaxial $tag $material P
            element trussSection $tag $i $j $tag
        } else {
            element $type $tag $i $j $area $material
        }
    }
    foreach {foot node x kx ky} {11 1 0 3.0 7.0  13 3 6.3 2.0 3.0} {
        node $foot $x 0
        fix $foot 1 1
        uniaxialMaterial Elastic 1$foot $kx
        uniaxialMaterial Elastic 2$foot $ky
        element zeroLength 2$foot $foot $node -mat 1$foot 2$foot -dir 1 2
    }
    foreach {node m} {1 1.0  2 2.0  3 1.5  4 1.2  5 2.5  6 0.8} {
        mass $node $m $m
    }
}

scenario "the modes of a plane truss on soft springs are those of its bars" {
    # The stiff diagonals' tangents in double precision lend a rigid-body motion forces of the
    # round-off of their axes, some 1e-16 of 2.3e12, beside the springs: every solver gave the
    # first eigenvalue 1.4e-5 off, 0.4333628, with success. The model's modes in 60 digits.
    set reference {0.4333566085618 0.8387311870071 1.978814717418}
    foreach {type solver system} {truss {} BandSPD  truss -genBandArpack UmfPack
        truss -fullGenLapack ProfileSPD  corotTruss {} SparseSPD  corotTruss -fullGenLapack BandSPD
        trussSection {} BandGeneral  trussSection -fullGenLapack UmfPack} {
        stiffPanelsOnSprings $type
        system $system
        foreach value [eigen {*}$solver 3] expected $reference {
            near $value $expected 1e-6
        }
    }
}

scenario "a spring turned by -orient keeps no stiffness across its direction" {
    # Springs of K along (3, 7) and 1 across it, of a unit mass: the soft mode is 1. The tangent in
    # double precision rounds K·b·bᵀ by entries and lends the direction across some ε·K: beside
    # 3e11 every solver gave 1.000012 with success, beside 1e12 0.9999858.
    foreach K {3e11 1e12} {
        foreach {solver system} {{} BandSPD  -fullGenLapack UmfPack  -genBandArpack BandGeneral} {
            wipe
            model basic -ndm 2 -ndf 2
            node 1 0 0
            node 2 0 0
            fix 1 1 1
            uniaxialMaterial Elastic 1 $K
            uniaxialMaterial Elastic 2 1.0
            element zeroLength 1 1 2 -mat 1 2 -dir 1 2 -orient 0.3 0.7 0 -0.7 0.3 0
            mass 2 1.0 1.0
            system $system
            near [eigen {*}$solver 1] 1.0 1e-7
        }
    }
}

# A free chain of bars of `bars` between nodes 1 apart with masses `masses`, `ties` pairs of
# nodes tied by equalDOF.
proc freeChain {bars masses ties} {
    wipe
    model basic -ndm 1 -ndf 1
    set tag 0
    foreach mass $masses {
        incr tag
        node $tag [expr {$tag - 1}] -mass $mass
    }
    set tag 0
    foreach E $bars {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    foreach {retained constrained} $ties {
        equalDOF $retained $constrained 1
    }
}

scenario "a refusal names each place of the DOF and what holds it as it is" {
    # Two nodes that share the equation were run together, "at node 2 DOF 1 at node 4 DOF 1". The
    # three move as one on the spring of 1.
    chain 1e30
    node 4 1 -mass 1.0
    equalDOF 2 4 1
    constraints Plain
    rightOrRefused {eigen 1} {0.333333333333} "*round-off has eaten the stiffness at node 2 DOF 1 and node 4 DOF 1, beside a\
        stiffness or penalty 1e+30 times larger, and mode 1 moves it*"
    # The mode leaves a force at the end beyond the bar of 1e-4, which kept its stiffness: the
    # refusal said that round-off had eaten it there, "beside a stiffness or penalty 1 times
    # larger", the diagonal over the one bar's share. The force there is all of the eigenvalue,
    # which was said as "1.00005 of its eigenvalue". Held apart as one body of the tie and the bar
    # of 1e30, the dense solution gives the model's lowest three, those of a 300-digit solve.
    foreach system {BandSPD BandGeneral} {
        freeChain {100 1e30 1e8 1e-4} {1.0 100.0 1e4 1.0 1e8} {2 3}
        fix 1 1
        constraints Penalty 1e14 1e14
        system $system
        rightOrRefused {eigen -fullGenLapack 3} {9.99999e-13 0.00990001980001 100009900.99} \
            "*round-off of the stiff parts, which have eaten the stiffness beside them, leaves\
            mode 1 unbalanced at node 5 DOF 1, by a force that stands for all of the solver's\
            eigenvalue of mode 1, -*, which is not the model's to the digits given. Tie such nodes\
            with equalDOF or rigidLink*"
    }
    # A bar of 1e300 beside bars of 1e5 and 1e8 leaves them round-off in any double solve. The
    # value refused was said as "its eigenvalue 5e-13 is not the model's", which read as the
    # model's own, 4.999999e-13, given to fewer digits. A further route now passes the model's,
    # 4.99999874499e-13: right, or refused so.
    freeChain {1e100 1e8 1e5 1e300 1e8 1e-4 100} {0 1e4 1 1e4 100 0 1e8 1e8} {}
    fix 1 1
    rightOrRefused {eigen -fullGenLapack 1} {4.99999874499e-13} "*round-off has eaten the\
        stiffness at node 5 DOF 1, beside a stiffness or penalty 1e+292 times larger, and mode 1\
        moves it: the solver's eigenvalue of mode 1, *, is not the model's to the digits given.*"
}

scenario "the rigid-body modes of a free chain are 0 beside the soft modes above them" {
    # Bars of 1e-4 to 1e11 and masses of 1 to 1e8: K in double is some 1e-8 off singular, and
    # every solver gave the rigid-body mode as 1e-16 to 1e-6 with success, its shape mixed with
    # the first elastic one, which came out up to 20 % off. The lowest three in 60 digits, of the
    # generalized problem, then of the standard one under each handler; a bar of 0 leaves two
    # bodies.
    set bars {100 1e11 1e8 1e-4 100 1e8}
    set masses {100 1 1e8 1 1e4 1 1e8}
    set cases [list \
        $bars $masses {} {0 1.9998969805e-12 0.010000999998} \
            {0 5.83333037615e-5 133.333326793} {0 5.83333037615e-5 133.333326793} \
        $bars $masses {6 7} {0 1.9998969805e-12 0.010001009999} \
            {0 7.49999765625e-5 133.333326793} {0 5.83333037615e-5 133.333326793} \
        {100 1e11 0 1e8 1e-4 100 1e8} {100 1 1e8 1 1 1e4 1 1e8} {} {0 0 4.99999507587e-5} \
            {0 0 8.33332962963e-5} {0 0 8.33332962963e-5}]
    foreach {bars masses ties generalized transformed penalized} $cases {
        foreach solver {{} -genBandArpack -fullGenLapack {-symmBandLapack -standard}} {
            foreach handler {Plain Transformation {Penalty 1e12 1e12} Lagrange} {
                set standard [string match *-standard* $solver]
                if {($handler eq "Plain" && $ties ne "") || ($standard && $handler eq "Lagrange")} {
                    continue
                }
                set reference [expr {!$standard ? $generalized
                    : [string match Penalty* $handler] ? $penalized : $transformed}]
                set lowest [lindex [lmap value $reference {if {$value == 0} continue; set value}] 0]
                foreach system {BandGeneral ProfileSPD UmfPack} {
                    freeChain $bars $masses $ties
                    constraints {*}$handler
                    system $system
                    set values [eigen {*}$solver 3]
                    foreach value $values expected $reference {
                        if {$expected == 0} {
                            holds {abs($value) <= 1e-6 * $lowest}
                        } else {
                            near $value $expected 1e-6
                        }
                    }
                    # The one body moves as one.
                    if {[lindex $reference 1] != 0} {
                        set first [nodeEigenvector 1 1 1]
                        foreach node {2 4 7} {
                            near [nodeEigenvector $node 1 1] $first 1e-9
                        }
                    }
                }
            }
        }
    }
}

# A free frame of one storey, its floor a rigid diaphragm of four joints.
proc freeFloorFrame {} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0  2 0 4  3 5 0  4 5 4} {
        node $tag $x $y 0.0 -mass 10.0 10.0 10.0 0.5 0.5 0.5
        node [expr {$tag + 10}] $x $y 3.0 -mass 0.3 0.3 0.3 0.015 0.015 0.015
    }
    node 99 2.5 2.0 3.0 -mass 0.3 0.3 0.0 0.0 0.0 0.6
    fix 99 0 0 1 1 1 0
    geomTransf Linear 1 1.0 0.0 0.0
    geomTransf Linear 2 0.0 0.0 1.0
    foreach tag {1 2 3 4} {
        element elasticBeamColumn $tag $tag [expr {$tag + 10}] 0.04 2e8 8e7 2e-4 2e-4 2e-4 1
    }
    foreach {tag i j} {5 1 3  6 2 4  7 1 2  8 3 4  9 11 13  10 12 14  11 11 12  12 13 14} {
        element elasticBeamColumn $tag $i $j 0.04 2e8 8e7 2e-4 2e-4 2e-4 2
    }
    rigidDiaphragm 3 99 11 12 13 14
}

scenario "the rigid-body modes that no solution of a free model gives are 0, where K is semi-definite" {
    # Beside bars of 1e300 the assembled K has lost the soft bars, and no solution of it gives a
    # mode but the rigid-body motion, which the elements give alone. Every solver was refused:
    # the iteration's "Starting vector is zero" about its shift of -1e290, the lowest mode found,
    # 2e-8 or -1.4e+283, "not the model's" beside the stiffness eaten. Mode 2 moves the soft bars;
    # with a bar of -1e-5 in series with one of 1e-4 K has a negative mode, and no rigid-body mode
    # is the lowest.
    set bars {1e300 1e11 1e-4 1e-4 1e12 1e300}
    set masses {1 1 0 1e4 0 10 1}
    foreach {bars ties} [list $bars {} $bars {5 6} [lreplace $bars 3 3 -1e-5] {}] {
        set semiDefinite [expr {[lindex $bars 3] > 0}]
        foreach solver {{} -genBandArpack -fullGenLapack {-symmBandLapack -standard}} {
            foreach handler {Plain Transformation Lagrange {Penalty 1e100 1e100}} {
                if {($handler eq "Plain" && $ties ne "") ||
                    ($handler eq "Lagrange" && [string match *-standard $solver])} {
                    continue
                }
                foreach system {BandGeneral UmfPack} {
                    freeChain $bars $masses $ties
                    constraints {*}$handler
                    system $system
                    if {!$semiDefinite} {
                        fails [list eigen {*}$solver 1]
                        continue
                    }
                    holds {[eigen {*}$solver 1] == 0.0}
                    foreach node {2 4 7} {
                        near [nodeEigenvector $node 1 1] [nodeEigenvector 1 1 1] 1e-12
                    }
                    # Of the standard problem, each stiff bar's stretch is held apart of its
                    # ends' motions: the bodies of 3 and 2 or 3 equations swing on the soft bars,
                    # those of 3 beside the tie's penalty, which keeps both its equations.
                    if {[string match *-standard $solver]} {
                        set swing [expr {$ties eq "" || [string match Penalty* $handler] ?
                                         1e-4 / 3.0 :
                                         1e-4 * (17.0 / 6.0 - sqrt(289.0 / 36.0 - 4.0)) / 2.0}]
                        modesAgree [eigen {*}$solver 2] [list 0 $swing] 1e-6
                        continue
                    }
                    # Where the counts with the stiff bars held apart prove the rigid-body mode
                    # and the swing of the three bodies on the soft bars, 9.100906646e-06, both
                    # stand; else refused in the system's own words: about the shift of -1e290
                    # the iteration's M-norms underflowed, and ARPACK's "info = -9 Starting
                    # vector is zero" was said first.
                    set messages [captureMessages {set code [catch {eigen {*}$solver 2} values]}]
                    if {!$code} {
                        near $values {0.0 9.100906646e-06} 1e-6
                        continue
                    }
                    contains $messages "*round-off*is not the model's*"
                    holds {[string first "info =" $messages] < 0}
                }
            }
        }
    }
    # A free frame whose diaphragm penalties of 1e100 ate the floor's stiffness: its rigid-body
    # motions' quotients, of the penalties' round-off, came out -8e+78 where they are 0, and
    # 1.06e+64 to 9.5e+66 with success from the iteration on the general and profile systems.
    foreach solver {{} -genBandArpack {-symmBandLapack -standard} -fullGenLapack} {
        foreach numberer {AMD Plain} {
            foreach system {SparseSYM BandSPD UmfPack BandGeneral ProfileSPD} {
                freeFloorFrame
                constraints Penalty 1e100 1e100
                numberer $numberer
                system $system
                holds {[eigen {*}$solver 1] == 0.0}
            }
        }
    }
}

scenario "the banded standard solver keeps apart the modes of springs held by penalties" {
    # Nine springs from supports under penalties of 1e14, five of one stiffness: the banded
    # solution has each mode to some ε·1e14 and left their shapes mixed, a residual of 3.6e-3,
    # and mode 2 was refused where the span of the shapes holds the modes. Each spring's mode,
    # the lower of the pair of its penalised support and its own DOF, is α·k over the higher.
    set stiffnesses {4.05 4.05 4.05 4.05 4.05 9.5 0.8 7.6 2.5}
    set penalty 1e14
    set reference [lsort -real [lmap k $stiffnesses {
        expr {$penalty * $k / (($penalty + 2.0 * $k + sqrt($penalty ** 2 + 4.0 * $k ** 2)) / 2.0)}
    }]]
    foreach numberer {Plain RCM AMD} {
        foreach system {SparseGeneral BandGeneral UmfPack} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach k $stiffnesses tag {1 2 3 4 5 6 7 8 9} {
                node [expr {2 * $tag - 1}] 0.0
                node [expr {2 * $tag}] 1.0
                fix [expr {2 * $tag - 1}] 1
                uniaxialMaterial Elastic $tag $k
                element zeroLength $tag [expr {2 * $tag - 1}] [expr {2 * $tag}] -mat $tag -dir 1
            }
            constraints Penalty $penalty 1e11
            numberer $numberer
            system $system
            set values [eigen -symmBandLapack -standard 10]
            foreach value [lrange $values 0 8] expected $reference {
                near $value $expected 1e-6
            }
            holds {abs([lindex $values 9] / $penalty - 1.0) < 1e-6}
        }
    }
}

# A portal 6 wide and 4 high on springs of 1e-8 of its columns, whose beam is made rigid by an
# area 1e8 times theirs: its axial stiffness, 1e14, goes into the diagonal at the column tops
# beside a sway of 2.2e-7 that the springs allow.
proc portalWithRigidBeam {} {
    planeFrame {1 0 0  2 6 0  3 0 4  4 6 4  11 0 0  12 6 0} {11 12} {
        3 1 3 0.03 2e8 3e-4  4 2 4 0.03 2e8 3e-4  5 3 4 3e6 2e8 3e-4
    }
    foreach {spring node} {1 1  2 2} {
        foreach dir {1 2 3} stiffness {1.125e-7 1.5e-2 6e-4} {
            uniaxialMaterial Elastic $spring$dir $stiffness
        }
        element zeroLength $spring 1$node $node -mat ${spring}1 ${spring}2 ${spring}3 -dir 1 2 3
    }
    mass 3 8.0 8.0 0.0
    mass 4 8.0 8.0 0.0
}

scenario "a frame whose beam is rigid by its area beside soft springs gives its modes or refuses them" {
    # The stiff beam carries a residual at its ends into the springs, where the weight of each
    # DOF's own diagonal took it as a strain of that DOF alone: the dense solver gave the second
    # mode 3e-3 off and the standard problem 6.86e-3 and 5.28e-3 for its first two, with success.
    # The model's, of the generalized problem and of the standard one, to twelve digits.
    set generalized {1.40623133298e-8 1.87499998125e-3}
    set standard {5.62498133271e-8 4.84287020523e-3}
    foreach {handler system} {Transformation BandSPD  Plain ProfileSPD  Lagrange UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack {-symmBandLapack -standard}} {
            if {$handler eq "Lagrange" && [string match *standard $solver]} {
                continue
            }
            portalWithRigidBeam
            constraints $handler
            system $system
            if {[catch {eigen {*}$solver 2} values]} {
                # The banded standard solver's count of the modes below its second finds one
                # missed before the residuals are weighed.
                holds {[string match "*round-off has left mode *, most at node * DOF *" $values] ||
                    [string match "SymBandEigenSolver::solve() -- mode * was missed: *" $values]}
                continue
            }
            foreach value $values expected [expr {
                [string match *standard $solver] ? $standard : $generalized}] {
                near $value $expected 1e-6
            }
        }
    }
}

# A plane frame of three bays and three storeys on soft springs, its masses those of some members
# alone, and one tie along under penalties of 1e14, beside which the first two modes keep no
# digit. The members' data are kept as they were found: the count of modes at which the verdict
# turned lies in a narrow window of them.
proc tiedFrameOnSprings {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {
        1 0 0  2 5 0  3 10 0  101 0 3  102 5 3  103 10 3  201 0 6  202 5 6  203 10 6
        301 0 9  302 5 9  303 10 9
    } {
        node $tag $x $y
        if {$tag < 100} {
            node [expr {90000 + $tag}] $x $y
            fix [expr {90000 + $tag}] 1 1 1
        }
    }
    geomTransf Linear 1
    set material 0
    foreach base {1 2 3} springs {
        {0.04505053092110598 0.20623845719000547 0.013651539888777741}
        {0.007479024684625775 3.2956410955736484 0.009400161089025949}
        {0.020502672797987183 1.2420953643411627 0.050139170099720055}
    } {
        set materials {}
        foreach stiffness $springs {
            uniaxialMaterial Elastic [incr material] $stiffness
            lappend materials $material
        }
        element zeroLength $base [expr {90000 + $base}] $base -mat {*}$materials -dir 1 2 3
    }
    foreach {tag i j A I options} {
        4 1 101 0.02 0.0002 {-mass 0.07410239363776559 -cMass}
        5 2 102 0.02 0.16761791351689226 {}
        6 3 103 7.177496895908616 0.07177496895908617 {-mass 0.304472077458904 -cMass}
        7 101 201 0.02 0.0002 {}
        8 102 202 0.02 0.02496803933751752 {}
        9 103 203 0.02 0.0002 {-mass 0.10298443247053005 -cMass}
        10 201 301 0.02 0.029258724507107457 {-mass 0.01439624437797259 -cMass}
        11 202 302 0.02 0.0002 {-mass 0.024622226421828493}
        12 203 303 0.02 0.0002 {-mass 9.125145003404565 -cMass}
        14 102 103 0.02 0.0002 {-mass 1.21285414140454}
    } {
        element elasticBeamColumn $tag $i $j $A 2e8 $I 1 {*}$options
    }
    equalDOF 101 102 1
}

scenario "a soft mode beside the round-off of penalties is proved however many are asked for" {
    # Thirty modes reached those of 1e15 where a tie deforms, and beside them the first mode,
    # whose round-off was larger than itself, passed as 0 and came out with success, where three
    # or ten modes asked for were refused. The elements' K proves it, 7.969081e-04, as the ties'
    # constraints give it.
    tiedFrameOnSprings
    constraints Transformation
    system BandSPD
    set expected [eigen -fullGenLapack 3]
    foreach numModes {3 10 30} {
        tiedFrameOnSprings
        constraints Penalty 1e8 1e14
        system BandSPD
        foreach value [lrange [eigen -fullGenLapack $numModes] 0 2] want $expected {
            near $value $want 1e-6
        }
    }
}

# One storey 3 high on four pinned columns at the corners of a floor `length` by `width`, the
# floor a rigid diaphragm whose master node at (`x`, `y`) carries masses of 25 across and 140 in
# rotation.
proc offCentreFloor {x y length width} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    foreach {tag xb yb} [list 1 0 0 2 0 $width 3 $length 0 4 $length $width] {
        node $tag $xb $yb 0
        node [expr {$tag + 10}] $xb $yb 3
        fix $tag 1 1 1 0 0 0
        element elasticBeamColumn $tag $tag [expr {$tag + 10}] 0.04 2e8 8e7 2e-4 2e-4 3e-4 1
    }
    foreach {tag i j} {5 11 13 6 12 14 7 11 12 8 13 14} {
        element elasticBeamColumn $tag $i $j 0.04 2e8 8e7 2e-4 2e-4 3e-4 2
    }
    node 99 $x $y 3
    fix 99 0 0 1 1 1 0
    mass 99 25 25 0 0 0 140
    rigidDiaphragm 3 99 11 12 13 14
}

scenario "a rigid floor tied by penalties turns with the eigenvalue of its ties" {
    # A penalty's stiffness rounds each product of two arms of the floor, by some ε times the
    # penalty, which beside a floor's torsion is in the digits given: its quotient came out
    # 204.4457 for 204.4462, with success, under every solver.
    foreach {x y length width} {0.1 0.3 5 6  2.3 7.9 10 12} {
        offCentreFloor $x $y $length $width
        constraints Transformation
        system UmfPack
        set expected [eigen 2]
        foreach alpha {1e14 1e15} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                foreach system {UmfPack BandSPD} {
                    offCentreFloor $x $y $length $width
                    constraints Penalty $alpha $alpha
                    system $system
                    foreach value [eigen {*}$solver 2] reference $expected {
                        near $value $reference 2e-7
                    }
                }
            }
        }
    }
}

# A plane frame of three bays 6 wide and fifty storeys 3.5 high, 612 equations, on springs of
# 1e-8 of its columns, whose first floor's beams are rigid by an area 1e8 times theirs; or a
# portal of the same members, its feet tied by a beam, that floats free on such springs to blocks
# of 50.
proc tallFrameWithRigidFloor {} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    set springs {}
    foreach stiffness {1.6793002915451894e-4 1.7142857142857144e-2 6.857142857142857e-4} {
        uniaxialMaterial Elastic [incr material] $stiffness
        lappend springs $material
    }
    for {set storey 0} {$storey <= 50} {incr storey} {
        for {set bay 0} {$bay <= 3} {incr bay} {
            set tag [expr {1000 * $storey + $bay + 1}]
            node $tag [expr {6.0 * $bay}] [expr {3.5 * $storey}]
            if {$storey == 0} {
                node [expr {90000 + $tag}] [expr {6.0 * $bay}] 0.0
                fix [expr {90000 + $tag}] 1 1 1
                element zeroLength [expr {90000 + $tag}] [expr {90000 + $tag}] $tag \
                    -mat {*}$springs -dir 1 2 3
                continue
            }
            mass $tag 8.0 8.0 0.0
            element elasticBeamColumn $tag [expr {$tag - 1000}] $tag 0.03 2e8 3e-4 1
            if {$bay > 0} {
                set area [expr {$storey == 1 ? 3e6 : 0.03}]
                element elasticBeamColumn [expr {200000 + $tag}] [expr {$tag - 1}] $tag \
                    $area 2e8 3e-4 1
            }
        }
    }
}

proc floatingPortalWithRigidBeam {} {
    planeFrame {1 0 0  2 6 0  3 0 4  4 6 4  11 0 0  12 6 0} {} {
        3 1 3 0.03 2e8 3e-4  4 2 4 0.03 2e8 3e-4  5 3 4 3e6 2e8 3e-4  6 1 2 0.03 2e8 3e-4
    }
    foreach {spring node} {1 1  2 2} {
        foreach dir {1 2 3} stiffness {1.125e-4 1.5e-2 6e-4} {
            uniaxialMaterial Elastic $spring$dir $stiffness
        }
        element zeroLength $spring 1$node $node -mat ${spring}1 ${spring}2 ${spring}3 -dir 1 2 3
        mass 1$node 50.0 50.0 2.0
    }
    foreach node {1 2 3 4} {
        mass $node 8.0 8.0 0.4
    }
}

scenario "stiff members beside soft springs give their modes or refuse them beyond 600 equations and free" {
    # The residual was weighed by K⁻¹ only up to 600 equations and where K is positive, and by
    # each DOF's own diagonal elsewhere, as a strain of that DOF alone: every solver gave the tall
    # frame's first mode up to 53 % off, and the free portal's fifth 1.1e-3 off, with success,
    # some not even ascending. Under AMD's numbering the factor takes an order of its own. The
    # model's, to twelve digits.
    set tall {1.34737298160e-7 2.31678980920e-6 4.28571354986e-5}
    set floating {0 0 0 2.24999999987e-6 9.94663495753e-6}
    foreach {model count reference cases} [list \
        tallFrameWithRigidFloor 3 $tall {
            Transformation RCM BandSPD {}  Plain AMD UmfPack -genBandArpack
            Transformation RCM ProfileSPD -fullGenLapack  Lagrange AMD UmfPack {}
        } \
        floatingPortalWithRigidBeam 5 $floating {
            Transformation RCM ProfileSPD {}  Plain AMD UmfPack {}
            Transformation RCM BandGeneral -genBandArpack
            Transformation RCM ProfileSPD -fullGenLapack  Lagrange AMD UmfPack {}
        }] {
        foreach {handler numberer system solver} $cases {
            $model
            constraints $handler
            numberer $numberer
            system $system
            if {[catch {eigen {*}$solver $count} values]} {
                holds {[string match "*round-off has left mode *, most at node * DOF *" $values]}
                continue
            }
            foreach value $values expected $reference {
                if {$expected == 0} {
                    holds {abs($value) <= 1e-6 * [lindex $reference end]}
                } else {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

# Three nodes 1 apart, a bar of 1e11 from node 1 to 2 and one of 1e-4 on to 3, of `masses`;
# fixed at 1 where `fixed`.
proc stiffThenSoft {masses fixed} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3} mass $masses {
        node $tag [expr {$tag - 1}]
        if {$mass > 0} {
            mass $tag $mass
        }
    }
    if {$fixed} {
        fix 1 1
    }
    uniaxialMaterial Elastic 1 1e11
    uniaxialMaterial Elastic 2 1e-4
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
}

scenario "a mode that strains no element keeps what round-off of the sums ate" {
    # The bar of 1e11 eats the soft bar's share at node 2. Free, with the end without mass, the
    # soft bar follows node 2 in every mode, and the rigid-body mode, 0, was refused as moving the
    # stiffness eaten there. With a mass at the end the soft mode, 1.5e-4, keeps no digit of it in
    # the sums, but the elements' K does.
    foreach solver {{} -fullGenLapack} {
        foreach system {FullGeneral BandGeneral UmfPack} {
            stiffThenSoft {1.0 1.0 0.0} 0
            system $system
            holds {abs([eigen {*}$solver 1]) < 1e-12}
            stiffThenSoft {1.0 1.0 1.0} 0
            system $system
            rightOrRefused [list eigen {*}$solver 2] {0.0 1.5e-4} \
                "*round-off has eaten the stiffness at node 2 DOF 1*"
        }
    }
    stiffThenSoft {1.0 1.0 0.0} 0
    lassign [eigen -fullGenLapack 2] rigid stiff
    holds {abs($rigid) < 1e-12}
    near $stiff 2e11 1e-9
    # Springs of 100, 1e5, 1e11 and 1e-4 with masses of 10, 100 and 0.01 between massless ends:
    # the solvers' round-off mixes the rigid-body shape with the modes above by some 1e-6, and it
    # strains the soft bar by as little, but was refused alike.
    foreach solver {{} -fullGenLapack -genBandArpack} {
        foreach system {FullGeneral UmfPack} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach tag {1 2 3 4 5} mass {0.0 10.0 100.0 0.01 0.0} {
                node $tag [expr {$tag - 1}]
                if {$mass > 0} {
                    mass $tag $mass
                }
            }
            foreach tag {1 2 3 4} E {100 1e5 1e11 1e-4} {
                uniaxialMaterial Elastic $tag $E
                element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
            }
            system $system
            lassign [eigen {*}$solver 2] rigid first
            holds {abs($rigid) < 1e-9}
            near $first 10999.90001 1e-7
        }
    }
}

# Four nodes of one DOF at `xs`, the first fixed.
proc fourNodes {xs} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4} x $xs {
        node $tag $x
    }
    fix 1 1
}

scenario "a soft bar that a tie of 1e13 ate keeps its share of the modes in the elements' K" {
    # Bars of 1e-4 from a support held by a penalty of 1e11 to node 2, tied to node 3 by one of
    # 1e13, and on to node 4: the tie's sum keeps nothing of the bar at node 3, where a solution
    # gave -2.6e-5 for the first mode, and every solver was refused as moving what round-off
    # ate, though the elements hold it. The modes are (1 ∓ 1/√2)·1e-4, of unit masses at the
    # three nodes or of the standard problem alike.
    set expected [list [expr {(1.0 - sqrt(0.5)) * 1e-4}] [expr {(1.0 + sqrt(0.5)) * 1e-4}]]
    foreach solver {{-symmBandLapack -standard} {} -genBandArpack -fullGenLapack} {
        foreach system {BandGeneral UmfPack ProfileSPD} {
            fourNodes {0.0 1.0 1.0 2.0}
            uniaxialMaterial Elastic 1 1e-4
            element truss 1 1 2 1.0 1
            element truss 2 3 4 1.0 1
            equalDOF 2 3 1
            if {[lindex $solver end] ne "-standard"} {
                foreach tag {2 3 4} {
                    mass $tag 1.0
                }
            }
            constraints Penalty 1e11 1e13
            system $system
            # The dense solver's first shape is no mode at all beside the penalties, its residual
            # all of K·φ, which no refinement from it mends.
            if {$solver eq "-fullGenLapack"} {
                rightOrRefused [list eigen $solver 2] $expected "*round-off has eaten the stiffness*"
            } else {
                near [eigen {*}$solver 2] $expected 1e-6
            }
        }
    }
}

scenario "a soft mode beside penalties of 1e100 is not taken for a rigid-body mode" {
    # A spring of 1 from a support that a penalty of 1e100 holds, a massless bar of 1e10 on to a
    # pair of unit masses tied by another: one soft mode, 1/2, beside the tie's 2e100. Round-off
    # of the penalties drowns it, and the dense solver's shape strains the eaten spring by some
    # 1e-10 of the bar's share: it passed as a rigid-body mode, 0 beside the tie's mode, and gave
    # 6.2e67 with success, though the model has no rigid motion. The iterations take one mode of
    # the two equations with mass.
    set soft [expr {1e10 / (1e10 + 1.0) / 2.0}]
    foreach {solver numModes} {{} 1 -genBandArpack 1 -fullGenLapack 1 -fullGenLapack 2} {
        foreach system {FullGeneral BandGeneral UmfPack} {
            fourNodes {0.0 1.0 2.0 2.0}
            mass 3 1.0
            mass 4 1.0
            uniaxialMaterial Elastic 1 1.0
            uniaxialMaterial Elastic 2 1e10
            element truss 1 1 2 1.0 1
            element truss 2 2 3 1.0 2
            equalDOF 3 4 1
            constraints Penalty 1e100 1e100
            system $system
            if {[catch {eigen {*}$solver $numModes} values]} {
                contains $values "round-off has eaten the stiffness at node"
            } else {
                near [lindex $values 0] $soft 1e-8
            }
        }
    }
}

scenario "a support that a multiplier holds bounds no hidden mode by moving with its stiff bar" {
    # Node 2 is held by the bar of 1e11 from the support, node 3 of 1/2 hangs on the bar of 1e-4:
    # one mode, 2e-4, below the stiff bar's. The bar and the support moved as one bounded a mode
    # at 1e-4, which the multiplier forbids, and the mode found was refused as hiding it.
    foreach solver {{} -fullGenLapack} {
        foreach system {UmfPack FullGeneral} {
            stiffThenSoft {0.0 1.0 0.5} 1
            constraints Lagrange
            system $system
            near [eigen {*}$solver 1] 2e-4 1e-9
        }
    }
}

scenario "a support of 1e100 that the shape leaves still carries the force of the mode" {
    # Bars of 200, 66.7 and 200 beside one of 2e-4, fixed at 1 by a penalty of 1e100. The support
    # moves some 1e-98 of the shape, which came out 0, and the modes beside it were refused as
    # held by round-off. Of fewer modes, the banded solver's refinement met the penalty's mode,
    # whose solution is round-off of the soft one's, and gave up, and its bisection missed the
    # lowest.
    foreach numModes {2 3 4 5} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach tag {1 2 3 4 5} x {0.0 0.5 2.0 1.5 2.0} {
            node $tag $x
        }
        fix 1 1
        uniaxialMaterial Elastic 1 100.0
        uniaxialMaterial Elastic 2 1e-4
        foreach tag {1 2 3 4} material {1 1 2 1} {
            element truss $tag $tag [expr {$tag + 1}] 1.0 $material
        }
        constraints Penalty 1e100 1e100
        set values [eigen -symmBandLapack -standard $numModes]
        foreach value $values expected [lrange {9.9999575001e-5 46.4818073566 286.851725977
            400.0001 1e100} 0 [expr {$numModes - 1}]] {
            near $value $expected 1e-7
        }
    }
}

scenario "the banded standard solver finds a cluster of equal modes beside a support of 1e100" {
    # A spring of 300 from a support that a penalty of 1e100 holds to node 2, and eight branches
    # of two springs of 360 from it: seven equal modes, 180·(3 - √5), between the lowest and the
    # branches' symmetric mode. Numbered in order, the penalty heads the band; bisection gave the
    # branches' upper modes for the lowest, the refinement from their shapes kept them, and the
    # count below the highest found was refused as missing modes the model has.
    set cluster [expr {180.0 * (3.0 - sqrt(5.0))}]
    set lowest [concat 15.8040788968409 [lrepeat 7 $cluster] 692.701108250604]
    foreach numModes {1 3 8 9} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0
        node 2 0.0 -mass 1.0
        fix 1 1
        uniaxialMaterial Elastic 1 300.0
        uniaxialMaterial Elastic 2 360.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        for {set branch 0} {$branch < 8} {incr branch} {
            set inner [expr {3 + 2 * $branch}]
            node $inner 0.0 -mass 1.0
            node [expr {$inner + 1}] 0.0 -mass 1.0
            element zeroLength $inner 2 $inner -mat 2 -dir 1
            element zeroLength [expr {$inner + 1}] $inner [expr {$inner + 1}] -mat 2 -dir 1
        }
        constraints Penalty 1e100 1e100
        numberer Plain
        system BandGeneral
        set values [eigen -symmBandLapack -standard $numModes]
        holds {[llength $values] == $numModes}
        foreach value $values expected [lrange $lowest 0 [expr {$numModes - 1}]] {
            near $value $expected 1e-6
        }
    }
}

scenario "a support that a multiplier holds carries the force of the bar beside it" {
    # Springs of 100 from the support to nodes 2, 3 and 4 of unit masses; beyond a bar of 0, a
    # body of nodes 5 to 7 that a bar of 1e100 and an equalDOF hold together. The multipliers'
    # entries of a shape are not the constraints' forces, and the support looked unbalanced by the
    # spring beside it: the modes were refused as held by round-off.
    set expected [list 0.0 [expr {400.0 * sin(acos(-1) / 14.0) ** 2}]]
    foreach handler {Lagrange Transformation} {
        foreach system {UmfPack FullGeneral} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach tag {1 2 3 4 5 6 7} {
                node $tag [expr {$tag - 1}]
                if {$tag > 1} {
                    mass $tag 1.0
                }
            }
            fix 1 1
            foreach {tag E} {1 100 2 100 3 100 4 0.0 5 1e100 6 100} {
                uniaxialMaterial Elastic $tag $E
                element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
            }
            equalDOF 5 7 1
            constraints $handler
            system $system
            lassign [eigen -fullGenLapack 2] rigid first
            holds {abs($rigid) < 1e-9}
            near $first [lindex $expected 1] 1e-6
        }
    }
}

# A space column 3 high with a consistent mass on a base spring to a support, given as two
# zeroLength elements, both turned a quarter about the vertical by the direction cosine `c`.
proc turnedSplitSpring {c} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 0.0 0.0 3.0
    node 3 0.0 0.0 0.0
    fix 3 1 1 1 1 1 1
    geomTransf Linear 1 1.0 0.0 0.0
    element elasticBeamColumn 1 1 2 0.02 2e8 8e7 5e-4 2e-4 2e-4 1 -mass 0.03 -cMass
    foreach {tag E} {1 2000.0 2 15000.0 3 20.0 4 500.0 5 1.5e5} {
        uniaxialMaterial Elastic $tag $E
    }
    element zeroLength 2 3 1 -mat 1 2 3 4 -dir 1 2 3 5 -orient $c 1 0 -1 $c 0
    element zeroLength 3 3 1 -mat 5 5 -dir 4 6 -orient $c 1 0 -1 $c 0
}

# A portal fixed at node 1 and standing at node 2 on three springs of one direction each, turned a
# quarter by the direction cosine `c`.
proc portalOnTurnedSprings {c} {
    planeFrame {1 0.0 0.0 2 6.0 0.0 3 0.0 3.5 4 6.0 3.5 5 6.0 0.0} {1 5} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 3 4 0.02 2e8 2e-4
    }
    mass 3 2.0 2.0 0.0
    mass 4 8.0 8.0 0.0
    foreach {tag E} {1 2.5e5 2 4e5 3 1.8e6} {
        uniaxialMaterial Elastic $tag $E
        element zeroLength [expr {10 + $tag}] 5 2 -mat $tag -dir $tag -orient $c 1 0 -1 $c 0
    }
}

scenario "a spring turned by the round-off of a quarter's cosine holds no stiffness to be eaten" {
    # cos(π/2) is 6.1e-17, and the springs' k·c², 1e-33 of them, went into the members' diagonal
    # as a stiffness that those had eaten: the hidden-mode bound refused the column under
    # -fullGenLapack, and under Lagrange the multiplier's unit coefficient at the support was
    # taken for the stiff part beside the portal's. Turned by 0 the models are the same to 1e-33.
    set c [expr {cos(acos(-1) / 2)}]
    foreach {model count} {turnedSplitSpring 2 turnedSplitSpring 6 portalOnTurnedSprings 2} {
        $model 0.0
        constraints Transformation
        set expected [eigen -fullGenLapack $count]
        foreach handler {Transformation Lagrange} {
            foreach solver {-fullGenLapack {}} {
                $model $c
                constraints $handler
                system BandGeneral
                near [eigen {*}$solver $count] $expected 1e-9
            }
        }
    }
}

# One free brick of unit side, no support.
proc freeCube {} {
    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
        node $tag $x $y $z
    }
    nDMaterial ElasticIsotropic 1 3e7 0.3 2.0
    element stdBrick 1 1 2 3 4 5 6 7 8 1
}

# The largest departure of a mode's shape from a motion of a body in space, u1 + ω × x, over its
# largest entry, ω from the nodes at (1, 0, 0) and (0, 1, 0) of the cube.
proc rigidDepartureInSpace {mode} {
    lassign [nodeEigenvector 1 $mode] a b c
    lassign [nodeEigenvector 2 $mode] - v2 w2
    lassign [nodeEigenvector 4 $mode] - - w4
    set ox [expr {$w4 - $c}]
    set oy [expr {$c - $w2}]
    set oz [expr {$v2 - $b}]
    set largest 0.0
    set departure 0.0
    foreach node [getNodeTags] {
        lassign [nodeEigenvector $node $mode] u v w
        lassign [nodeCoord $node] x y z
        set largest [expr {max($largest, abs($u), abs($v), abs($w))}]
        set departure [expr {max($departure, abs($u - $a - ($oy * $z - $oz * $y)),
                                 abs($v - $b - ($oz * $x - $ox * $z)),
                                 abs($w - $c - ($ox * $y - $oy * $x)))}]
    }
    expr {$departure / $largest}
}

scenario "the rigid-body modes of a free solid are given by every solver" {
    # Its six came out at 1e-9, round-off of the brick's double stiffness, which K⁻¹ of the
    # elements, definite but for that round-off, weighed as moving them by 5 % of themselves:
    # every solver was refused at mode 1. Its first elastic mode is 9e7/1.3, of the standard
    # problem 2.5e6/1.3, twice each.
    foreach solver {{} -fullGenLapack {-symmBandLapack -standard}} {
        set elastic [expr {[string match *-standard $solver] ? 2.5e6 / 1.3 : 9e7 / 1.3}]
        foreach count {6 7 8} {
            freeCube
            set values [eigen {*}$solver $count]
            holds {[llength $values] == $count}
            for {set mode 1} {$mode <= 6} {incr mode} {
                holds {abs([lindex $values $mode-1]) < 1e-9 * $elastic}
                holds {[rigidDepartureInSpace $mode] < 1e-6}
            }
            if {$count > 6} {
                near [lrange $values 6 end] [lrepeat [expr {$count - 6}] $elastic] 1e-7
            }
        }
    }
}

# A free frame of three storeys and one bay whose masses differ by 1e4, one floor's ends tied
# along by equalDOF.
proc freeStoreysOfUnequalMasses {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 5 0  101 0 3  102 5 3  201 0 6  202 5 6  301 0 9  302 5 9} \
        {mx my} {7.68 9.61  4.26e-4 4.01e-4  4.75e-3 6.16e-3  0.765 0.425  0.0575 0.0567
                 7.78e-3 0.0132  0.0212 0.0419  8.05 14.56} {
        node $tag $x $y -mass $mx $my [expr {$mx / 20.0}]
    }
    geomTransf Linear 1
    set element 0
    foreach {i j} {1 101  2 102  101 201  102 202  201 301  202 302  1 2  101 102  201 202  301 302} {
        element elasticBeamColumn [incr element] $i $j 0.02 2e8 2e-4 1
    }
    equalDOF 201 202 1
}

scenario "the rigid-body modes of a free frame beside penalties are not taken for their round-off" {
    # The dense solver left them at 1e-16 for 8 modes and at -4e-4 beside 2539.38 for 10 or 12,
    # which the penalties' rule refused as their round-off ("can move the eigenvalue of mode 2");
    # they strain no element, and are 0.
    freeStoreysOfUnequalMasses
    set reference [lrange [eigen -fullGenLapack 8] 3 end]
    foreach count {8 10 12} {
        freeStoreysOfUnequalMasses
        constraints Penalty 1e14 1e11
        system BandGeneral
        set values [eigen -generalized -fullGenLapack $count]
        holds {[llength $values] == $count}
        foreach mode {1 2 3} {
            holds {abs([lindex $values $mode-1]) < 1e-9 * [lindex $reference 0]}
            holds {[rigidDeparture $mode] < 1e-6}
        }
        near [lrange $values 3 7] $reference 1e-6
    }
}

scenario "a floating body beside a soft chain gives its modes or is refused, under every system" {
    # Springs of 100 from the support to nodes 2, 3 and 4; beyond a bar of 0, a body of nodes 5
    # to 7 that a bar of K and an equalDOF hold together: its rigid motion is a mode of 0, the
    # chain's first 19.80623. The body's round-off, some ε·K, was the allowance of every residual,
    # the chain's too, and modes of 165 and 228, 0 and 100.04, or 3.6e29 and 1.2e68 came out with
    # success.
    set expected [expr {400.0 * sin(acos(-1) / 14.0) ** 2}]
    foreach K {1e30 1e100} {
        foreach handler {Transformation Lagrange Plain {Penalty 1e12 1e12}} {
            foreach system {UmfPack BandGeneral ProfileSPD} {
                foreach solver {{} -genBandArpack -fullGenLapack} {
                    wipe
                    model basic -ndm 1 -ndf 1
                    foreach tag {1 2 3 4 5 6 7} {
                        node $tag [expr {$tag - 1}] -mass 1.0
                    }
                    fix 1 1
                    foreach {tag E} [list 1 100 2 100 3 100 4 0.0 5 $K] {
                        uniaxialMaterial Elastic $tag $E
                        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
                    }
                    equalDOF 6 7 1
                    constraints {*}$handler
                    system $system
                    if {[catch {eigen {*}$solver 2} result]} {
                        holds {[string match "*at node * DOF 1*" $result]}
                    } else {
                        holds {abs([lindex $result 0]) < 1e-9}
                        near [lindex $result 1] $expected 1e-6
                    }
                }
            }
        }
    }
}

# A floor of three columns whose tops a tie holds to one sway, node 11 retained: the middle column
# stiff in bending, the beam beside it of area `area`.
proc tiedFloorBesideStiffBeam {area} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x} {1 0.0 2 5.0 3 10.0} {
        node $tag $x 0.0
        node [expr {$tag + 10}] $x 3.0
        fix $tag 1 1 1
        mass [expr {$tag + 10}] 1.0 1.0 0.0
    }
    geomTransf Linear 1
    foreach {tag i j A I} {1 1 11 0.02 2e-4  2 2 12 0.02 1e4  3 3 13 0.02 2e-4  4 11 12 0.02 2e-4
        5 12 13 $area 2e-4} {
        element elasticBeamColumn $tag $i $j [subst $A] 2e8 $I 1
    }
    equalDOF 11 12 1
    equalDOF 11 13 1
}

# A body of six masses at node 99 that rigidLink holds to the tops of four columns of `moduli`,
# those of `onSprings` on springs, the others on supports.
proc linkedBodyOnStiffColumns {{moduli {2e17 2e8 2e8 2e19}} {onSprings 4}} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y h} {1 0.0 0.0 3.0  2 4.0 0.0 4.0  3 4.1 4.0 3.0  4 0.1 4.0 2.0} {
        node $tag $x $y 0.0
        node [expr {$tag + 10}] $x $y $h
    }
    foreach dof {1 2 3 4 5 6} {
        uniaxialMaterial Elastic $dof [expr {1e3 * $dof}]
    }
    foreach tag {1 2 3 4} {
        if {$tag ni $onSprings} {
            fix $tag 1 1 1 1 1 1
            continue
        }
        set support [expr {$tag + 20}]
        node $support {*}[lrange [nodeCoord $tag] 0 1] 0.0
        fix $support 1 1 1 1 1 1
        element zeroLength $support $support $tag -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6
    }
    node 99 2.2 1.9 4.0
    geomTransf Linear 1 1.0 0.0 0.0
    foreach tag {1 2 3 4} E $moduli {
        element elasticBeamColumn $tag $tag [expr {$tag + 10}] 0.04 $E [expr {0.4 * $E}] 2e-4 3e-4 \
            2e-4 1
    }
    mass 99 50 50 50 10 12 15
    foreach tag {11 12 13 14} {
        rigidLink beam 99 $tag
    }
}

scenario "the multipliers' ties carry a force to the stiff parts that they tie the DOF to" {
    # The ties' forces were taken out one row after another, which where the rows share a DOF
    # leaves some of the force there: the floor's retained node kept a third of its sway's, and
    # the body's nodes tied to the stiff columns a share 1.5e7 times the eigenvalue. Nor did the
    # stiff parts that a tie joins the retained node to carry it: both were refused as held by
    # round-off, where the 60-digit values below are the models'.
    foreach {model count solvers expected} {
        {tiedFloorBesideStiffBeam 1e11} 4 -fullGenLapack
        {1333333.33333 1336093.33286 1341613.33333 74074088537.0}
        {tiedFloorBesideStiffBeam 1e12} 4 -fullGenLapack
        {1333333.33333 1336093.33286 1341613.33333 74074088537.0}
        linkedBodyOnStiffColumns 6 -fullGenLapack
        {9548706412.96 21919976227.0 767317064576.0 910558214866.0 2.59551764569e+13
            2.10528955705e+15}
        linkedBodyOnStiffColumns 2 {-fullGenLapack {}} {9548706412.96 21919976227.0}
    } {
        foreach solver $solvers {
            foreach handler {Lagrange Transformation} {
                {*}$model
                constraints $handler
                system UmfPack
                foreach value [eigen {*}$solver $count] exact $expected {
                    near $value $exact 1e-6
                }
            }
        }
    }
}

scenario "beside Lagrange multipliers the modes are refined within the motions that they allow" {
    # The body on springs beside a column 1e12 times as stiff, whose axial stiffness ate the
    # springs' beside it: nothing refined a mode beside multipliers, whose factor of K held the
    # constraints by a penalty, and every solver was refused ("round-off has eaten the stiffness at
    # node 1 DOF 3") where the 60-digit values below are the model's.
    foreach solver {{} -fullGenLapack -genBandArpack} {
        foreach handler {Lagrange Transformation} {
            linkedBodyOnStiffColumns {2e20 2e8 2e8 2e8} {1 2 3 4}
            constraints $handler
            system UmfPack
            foreach value [eigen {*}$solver 2] exact {40.1749776592 50.6695240623} {
                near $value $exact 1e-6
            }
        }
    }
}

# A plane frame of four storeys, 5 wide, on springs of 0.035 to 6.3 under its columns, two of its
# members some 1e13 times as stiff as the springs, its floors rigid links from each column to the
# girder, and bars of two DOFs hung from the first three floors, the second a mass that swings
# free on its bar.
proc frameWithHungMasses {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {
        1 0.0 0.0  2 5.0 0.0  101 0.0 3.0  102 5.0 3.0  201 0.0 6.0  202 5.0 6.0  301 0.0 9.0
        302 5.0 9.0  401 0.0 12.0  402 5.0 12.0  50202 0.4 3.0  50205 4.6 3.0  50402 0.4 6.0
        50405 4.6 6.0  50602 0.4 9.0  50605 4.6 9.0  50802 0.25 12.0  50805 4.75 12.0
        90001 0.0 0.0  90002 5.0 0.0
    } {
        node $tag $x $y
    }
    fix 90001 1 1 1
    fix 90002 1 1 1
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {81000 0.0 3.0  81001 0.0 2.0  81002 2.0 1.0  81010 0.0 6.0  81011 1.0 4.0
        81020 0.0 9.0  81021 0.0 7.0  81022 2.0 7.0} {
        node $tag $x $y
    }
    fix 81002 1 1
    fix 81022 1 1
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach {tag k} {
        1 0.035047647757547595  2 6.259335103752749  3 0.03571306084961464
        4 0.04455994818172635  5 0.9715894438152881  6 1.3565103568220807
        7 150555.60458929115  11 2974992.8215438677  12 9402043.981289688
        13 13680426.664253954  14 2600.1554198952585  15 3223.774546205182
    } {
        uniaxialMaterial Elastic $tag $k
    }
    element zeroLength 1 90001 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 90002 2 -mat 4 5 6 -dir 1 2 3
    foreach {tag i j A I options} {
        3 1 101 500761.81811165914 5007.618181116592 {}
        4 2 102 0.02 0.0002 {-mass 0.020032336557817318}
        5 101 201 0.02 0.0002 {}
        6 102 202 0.02 282.9105499358381 {-mass 0.4320703055738194 -cMass}
        7 201 301 0.02 107.59087410124864 {-mass 2.397541675323971 -cMass}
        8 202 302 0.02 0.0002 {-mass 0.12087532982959638}
        9 301 401 0.02 0.0002 {}
        10 302 402 0.02 0.0002 {-mass 0.013061089260984286}
        11 50202 50205 0.02 0.0002 {-mass 0.35355328903766536 -cMass}
        12 50402 50405 0.02 0.0002 {-mass 0.8143514088333563}
        13 50602 50605 0.02 0.0002 {-mass 0.07251561725987996}
        14 50802 50805 330931.8206646628 3309.318206646628 {-mass 1.2274641807796671}
    } {
        element elasticBeamColumn $tag $i $j $A 2e8 $I 1 {*}$options
    }
    foreach {tag i j material options} {
        15 2 101 7 {}  16 102 201 7 {}  17 201 302 7 {-rho 0.6421666944286413}  18 301 402 7 {}
        19 81000 81001 11 {-rho 0.24715423806806905 -cMass 1}  20 81001 81002 12 {}
        21 81010 81011 13 {-rho 0.041429305664148285 -cMass 1}
        22 81020 81021 14 {-rho 0.01969623296297174}  23 81021 81022 15 {}
    } {
        element truss $tag $i $j 1.0 $material {*}$options
    }
    mass 81001 4.49327299377681 1.283201679952791
    mass 81011 0.121190461816154 0.060595230908077
    mass 81021 1.3354514436670073 1.3354514436670073
    foreach {retained constrained} {101 50202  102 50205  201 50402  202 50405  301 50602
        302 50605  401 50802  402 50805} {
        rigidLink beam $retained $constrained
    }
    equalDOF 101 102 1
    equalDOF 301 302 1
    equalDOF 401 402 1
    equalDOF 101 81000 1 2
    equalDOF 201 81010 1 2
    equalDOF 301 81020 1 2
}

scenario "beside a mass that swings free the modes above 0 are weighed by K's factor" {
    # The swing is no motion of a part, and K's factor, of K - σ·M, held it by σ alone: the
    # residuals were weighed by each DOF's own stiffness, and the second mode, its shape mixed with
    # the third's by 4e-4, came out 2.744620e-03 to 2.744652e-03 with success under the SPD
    # systems and -fullGenLapack. The modes above 0 in 60 digits.
    set exact {0.002744605913775898 0.0796502855186969 0.2924998805772111}
    foreach system {BandSPD ProfileSPD UmfPack} {
        foreach numberer {RCM Plain AMD} {
            foreach solver {{} -fullGenLapack} {
                frameWithHungMasses
                constraints Transformation
                numberer $numberer
                system $system
                foreach value [lrange [eigen {*}$solver 4] 1 end] expected $exact {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

scenario "a spring to a node that a penalty holds keeps the mode across its soft direction" {
    # The spring is an element at one point, which parts the two nodes into bodies of their own:
    # its soft direction, 1e-10 of its stiff one and far less of the penalty, strained their
    # relative motion as little as round-off would a null one, and the mode across it, 0.0047/10,
    # came out 0 with success under every system and solver.
    foreach system {BandGeneral SparseSYM UmfPack FullGeneral ProfileSPD} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            wipe
            model basic -ndm 2 -ndf 3
            node 1 0.0 0.0
            node 2 0.0 0.0
            fix 1 1 1 1
            foreach {tag k} {1 6e7 2 0.0047 3 1888.0} {
                uniaxialMaterial Elastic $tag $k
            }
            element zeroLength 1 1 2 -mat 1 2 3 -dir 1 2 3
            mass 2 10.0 10.0 10.0
            constraints Penalty 1e13 1e9
            numberer AMD
            system $system
            foreach value [eigen {*}$solver 2] expected {4.7e-4 188.8} {
                near $value $expected 1e-7
            }
        }
    }
}

scenario "a support held in one direction beside a stiff solid keeps the solid's modes" {
    # The support's node is a body of its own across the spring, which lies at one point, and
    # the rotations about its centre moved it by the round-off of that centre alone: scaled to
    # a unit length they were taken for motions that strain nothing, and the modes of the solid
    # of 1e12 on its springs of 1 came out 88.8 and 730.8 with success under penalties of 1e4,
    # of 0 under Lagrange multipliers. The solid's rigid limit is 0.04145630292 0.1775823446.
    foreach handler {Transformation Lagrange {Penalty 1e8 1e8}} {
        foreach solver {{} -fullGenLapack} {
            wipe
            model basic -ndm 3 -ndf 3
            set node 0
            foreach z {0.0 0.9} {
                foreach y {0.0 0.8} {
                    foreach x {0.0 1.0 2.0} {
                        node [incr node] $x $y $z -mass 1.0 1.0 1.0
                    }
                }
            }
            nDMaterial ElasticIsotropic 1 1e12 0.3
            element stdBrick 1 1 2 5 4 7 8 11 10 1
            element stdBrick 2 2 3 6 5 8 9 12 11 1
            uniaxialMaterial Elastic 2 1.0
            foreach {held dirs} {1 {1 2 3} 3 {1 2 3} 6 {1 2 3} 8 1} {
                node [expr {100 + $held}] {*}[nodeCoord $held]
                fix [expr {100 + $held}] 1 1 1
                element zeroLength [expr {100 + $held}] [expr {100 + $held}] $held \
                    -mat {*}[lmap dir $dirs {list 2}] -dir {*}$dirs
            }
            constraints {*}$handler
            foreach value [eigen {*}$solver 2] expected {0.04145630292 0.1775823446} {
                near $value $expected 1e-6
            }
        }
    }
}

scenario "a stiff solid free along one direction keeps the modes beside its free motions" {
    # The brick's tangent in double precision lent the translation along x, which nothing holds,
    # a stiffness of some -1e-6 of its modal mass, which no shift far below the first mode on the
    # springs outweighed, and every mode beside it was refused under every handler. Free along z,
    # its turns about the base were taken for strained beside its springs, and its modes were
    # refused under Transformation. The values in 40 digits, of the supports held rigidly; a
    # penalty of 1e8 moves them by 1e-8.
    foreach {dirs zeros expected} {
        {2 3} 1 {0.049577061844 0.310620913156 0.437565004542 1.38176324509 2.47922377338}
        {1 2} 3 {0.228289954977 0.808385166692 2.30582487705}
    } {
        foreach handler {Transformation Lagrange {Penalty 1e8 1e8} {Penalty 1e12 1e12}} {
            foreach solver {{} -fullGenLapack} {
                wipe
                model basic -ndm 3 -ndf 3
                set node 0
                foreach z {0.0 1.0} {
                    foreach {x y} {0.0 0.0  1.0 0.0  1.0 2.0  0.0 2.0} {
                        node [incr node] $x $y $z -mass 1.0 1.0 1.0
                    }
                }
                nDMaterial ElasticIsotropic 1 3e10 0.3
                element stdBrick 1 1 2 3 4 5 6 7 8 1
                foreach {held first second} {1 0.1 3.0  2 0.2 3.0  3 0.5 0.5  4 2.0 8.0} {
                    set support [expr {100 + $held}]
                    uniaxialMaterial Elastic [expr {10 + $held}] $first
                    uniaxialMaterial Elastic [expr {20 + $held}] $second
                    node $support {*}[nodeCoord $held]
                    fix $support 1 1 1
                    element zeroLength $support $support $held \
                        -mat [expr {10 + $held}] [expr {20 + $held}] -dir {*}$dirs
                }
                constraints {*}$handler
                set values [eigen {*}$solver 6]
                foreach value [lrange $values 0 [expr {$zeros - 1}]] {
                    holds {abs($value) < 1e-9}
                }
                foreach value [lrange $values $zeros end] exact $expected {
                    near $value $exact 1e-6
                }
            }
        }
    }
}

# A free space frame of `bays` by `across` bays of 5 and 4 and `storeys` storeys of 3, every DOF
# with mass, every seventh member 7340 times as stiff as the others.
proc freeBuilding {bays across storeys} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    set tag {{s i j} {expr {1000 * $s + 10 * $i + $j + 1}}}
    for {set s 0} {$s <= $storeys} {incr s} {
        for {set i 0} {$i <= $bays} {incr i} {
            for {set j 0} {$j <= $across} {incr j} {
                node [apply $tag $s $i $j] [expr {5.0 * $i}] [expr {4.0 * $j}] [expr {3.0 * $s}] \
                    -mass 10 10 10 0.5 0.5 0.5
            }
        }
    }
    set e 0
    for {set s 0} {$s <= $storeys} {incr s} {
        for {set i 0} {$i <= $bays} {incr i} {
            for {set j 0} {$j <= $across} {incr j} {
                set n [apply $tag $s $i $j]
                foreach {far towards transf} [list [expr {$s < $storeys}] 1000 1 \
                                                  [expr {$i < $bays}] 10 2 [expr {$j < $across}] 1 2] {
                    if {!$far} continue
                    set E [expr {[incr e] % 7 == 0 ? 2e8 * 7340 : 2e8}]
                    element elasticBeamColumn $e $n [expr {$n + $towards}] 0.04 $E \
                        [expr {0.4 * $E}] 2e-4 2e-4 3e-4 $transf
                }
            }
        }
    }
}

scenario "a free building beside stiff members gives its modes under every numberer" {
    # Mode 7 of a double-precision solve of the pencil; the rest are its rigid-body motions. The
    # factor that bounds the modes was ordered from the first equation, which AMD's numbering put
    # amid the building of 2,340 equations, and mode 7 was refused as beyond the size that the
    # check factors. The building of 2,304 was beyond it from either end of the equations' reverse
    # Cuthill-McKee order in AMD's numbering, where the plain numbering and RCM gave its mode 7.
    # Those of 2,700 and 2,772 equations were beyond it in every order of their profile, under
    # every numberer, and are factored in a minimum degree order.
    foreach {building numberers systems seventh} {
        {5 4 12} {RCM AMD} UmfPack 55.358960878
        {7 3 11} {Plain RCM AMD} {UmfPack BandGeneral} 92.70998
        {5 4 14} {Plain AMD} UmfPack 41.75353066
        {6 5 10} AMD UmfPack 59.15903523
    } {
        freeBuilding {*}$building
        foreach numberer $numberers {
            foreach system $systems {
                wipeAnalysis
                constraints Transformation
                numberer $numberer
                system $system
                set values [eigen 7]
                foreach value [lrange $values 0 5] {
                    holds {abs($value) < 1e-6}
                }
                near [lindex $values 6] $seventh 1e-6
            }
        }
    }
}

# A chain of `n` masses on springs of `soft` along x from a support, each node tied along x by
# equalDOF to a twin node from which a mass hangs on a vertical bar, free to swing along x: the
# bar below the i-th node of the chain is `stiff` times 1 + `spread`·i. Masses of `mass` on every
# DOF that moves.
proc hungChain {n soft stiff mass {spread 0.0}} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0
    fix 1 1 1
    uniaxialMaterial Elastic 1 $soft
    for {set i 2} {$i <= $n + 1} {incr i} {
        set x [expr {$i - 1.0}]
        node $i $x 0.0 -mass $mass $mass
        fix $i 0 1
        element truss $i [expr {$i - 1}] $i 1.0 1
        node [expr {100 + $i}] $x 0.0
        fix [expr {100 + $i}] 0 1
        equalDOF $i [expr {100 + $i}] 1
        node [expr {200 + $i}] $x -2.0 -mass $mass $mass
        uniaxialMaterial Elastic $i [expr {$stiff * (1.0 + $spread * $i)}]
        element truss [expr {200 + $i}] [expr {100 + $i}] [expr {200 + $i}] 1.0 $i
    }
}

# The modes of the hung chain under constraints Penalty of `penalty`, lowest first: the n swings
# of 0, the chain's own, 4 (soft/mass) sin²((2j - 1) π / (4n + 2)), and those of the bars, each of
# EA/L in series with the penalty that holds the twin node above it.
proc hungChainModes {n soft stiff mass spread penalty} {
    set pi [expr {acos(-1.0)}]
    set modes [lrepeat $n 0.0]
    for {set j 1} {$j <= $n} {incr j} {
        lappend modes [expr {4.0 * $soft / $mass * sin((2 * $j - 1) * $pi / (4 * $n + 2)) ** 2}]
    }
    for {set i 2} {$i <= $n + 1} {incr i} {
        set bar [expr {$stiff * (1.0 + $spread * $i) / 2.0}]
        lappend modes [expr {$bar * $penalty / ($bar + $penalty) / $mass}]
    }
    return [lsort -real $modes]
}

scenario "a free chain's rigid-body mode beside a tie's penalty is 0" {
    # Bars of 100 and one of 1e14, nodes 2 and 4 tied: the rigid translation strains neither bars
    # nor tie, and the solver's round-off, some eps times the bar of 1e14, gave it -2.1e-3 with a
    # shape that the modes above moved by 1e-5. The penalty's round-off was judged against that
    # value as the mode's own, "can move the eigenvalue of mode 1, -0.00212739, by 0.0208751 of
    # itself", under penalties of 1e10 to 1e12 and most systems.
    foreach penalty {1e8 1e10 1e11 1e12 1e14} {
        foreach system {SparseSYM BandSPD BandGeneral ProfileSPD FullGeneral} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                freeChain {100 100 100 1e14 100} {1 3 1 1 3 1} {2 4}
                constraints Penalty $penalty $penalty
                system $system
                # The penalty of 1e8 lets the tie stretch: 99.99995.
                modesAgree [eigen {*}$solver 2] [list 0 [expr {$penalty < 1e10 ? 99.99995 : 100}]] \
                    1e-6 1e-7
            }
        }
    }
}

scenario "the motions of two free bodies beside a tie's penalty are 0" {
    # A bar of 0 parts a free chain in two, a tie's penalty of 1e14 beside the second part's bars
    # of 100. The dense solver's shape of that part's motion held 1.8e-9 of its modes of 55.7 and
    # up, the round-off of the penalty's rows, and its quotient came out 9.971221e-08 with success
    # on every system.
    foreach system {UmfPack BandGeneral ProfileSPD FullGeneral} {
        foreach numberer {Plain RCM} {
            freeChain {100 100 0 100 100 100} {1 3 1 1 3 1 1} {4 5}
            constraints Penalty 1e12 1e14
            numberer $numberer
            system $system
            modesAgree [eigen -fullGenLapack 6] \
                {0 0 55.6999531835285 100 166.666666666667 269.300046816464} 1e-6 1e-12
        }
    }
}

# A bar of 100 from a support to node 2 and one from node 3 to node 4, between them a bar of no
# stiffness: nodes 3 and 4, unit masses at nodes 2-4, are a free body. Its modes are 0, 100
# and 200.
proc freePairBesideSupport {} {
    trussChain 4 {1 2 100.0  2 3 0.0  3 4 100.0}
    foreach node {2 3 4} {
        mass $node 1.0
    }
}

scenario "a support's penalty that eats the stiffness beside it leaves a free part's modes to the dense solution" {
    # The penalty of the support ate the bar's 100 there, which no mode moves, and beside the free
    # body an iteration's modes came out as a mix of 0 and its modes, refused as moving the
    # stiffness eaten at node 1, where the dense solution, which the check passes, gives them.
    foreach penalty {1e30 1e50 1e80} {
        foreach system {BandSPD ProfileSPD UmfPack FullGeneral} {
            foreach solver {{} -genBandArpack} {
                freePairBesideSupport
                constraints Penalty $penalty $penalty
                system $system
                modesAgree [eigen {*}$solver 2] {0 100}
            }
        }
    }
}

scenario "the dense solver's shapes beside penalties that ate the springs hide no mode" {
    # The search for a mode hidden below the highest found took each shape's share of a tied
    # node's motion as of unit modal mass, where the dense solver scales its shapes to a largest
    # entry of 1: beside penalties of 1e12 on springs of 1e-3, half the node's mass looked outside
    # the modes found, and every call was refused as hiding a mode below the highest.
    set expected [hungChainModes 2 1e-3 1e4 0.1 0.0 1e12]
    foreach system {ProfileSPD UmfPack BandGeneral} {
        foreach numberer {Plain RCM} {
            foreach numModes {4 5} {
                hungChain 2 1e-3 1e4 0.1
                constraints Penalty 1e12 1e12
                numberer $numberer
                system $system
                modesAgree [eigen -fullGenLapack $numModes] [lrange $expected 0 $numModes-1]
            }
        }
    }
}

scenario "modes that the iteration left unbalanced beside eaten springs come from a dense solution" {
    # Bars as stiff as the penalties of 1e12, 1e-6 apart, whose springs of 1e-2 the ties ate: the
    # Lanczos iteration left the highest of 27 to 29 modes of 30 a residual of up to 5e-7 of their
    # K·φ, and every call was refused as eaten, where the dense solution gives them all.
    set expected [hungChainModes 10 1e-2 1e12 0.07 1e-6 1e12]
    foreach system {ProfileSPD UmfPack SparseSYM BandGeneral} {
        foreach solver {{} -genBandArpack} {
            foreach numModes {27 29} {
                hungChain 10 1e-2 1e12 0.07 1e-6
                constraints Penalty 1e12 1e12
                numberer RCM
                system $system
                modesAgree [eigen {*}$solver $numModes] [lrange $expected 0 $numModes-1]
            }
        }
    }
}

# Two free frames of three storeys and one bay at one place, the second 1.44e-6 softer, tied along
# x at their second-floor left joints by a spring of 1.4e-5, each top floor tied along x: heavy
# masses at three joints of each, of 1e-7 to 2e-4 elsewhere.
proc nearFramesTiedBySpring {} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach {offset first E} {0 0 2e8  5000 10 199999711.75223404} {
        foreach {n x y} {1 0 0  2 5 0  101 0 3  102 5 3  201 0 6  202 5 6  301 0 9  302 5 9} {
            node [expr {$offset + $n}] $x $y
        }
        foreach {e i j} {1 1 101  2 2 102  3 101 201  4 102 202  5 201 301  6 202 302  7 1 2
            8 101 102  9 201 202  10 301 302} {
            element elasticBeamColumn [expr {$first + $e}] [expr {$offset + $i}] \
                [expr {$offset + $j}] 0.02 $E 0.0002 1
        }
    }
    uniaxialMaterial Elastic 1 1.3711517218033806e-05
    element zeroLength 21 201 5201 -mat 1 -dir 1
    foreach offset {0 5000} {
        foreach {n mx my} {
            1 0.15122427615675843 0.1550528510308919  2 1.8960358107467855e-07 1.004202792614299e-07
            101 2.6529727854528074e-07 2.2121480300433026e-07
            102 2.1584898300377916e-06 2.111940927856906e-06
            201 4.839958625507198 3.77633590903458  202 1.1893294007118565e-07 6.099660429301753e-08
            301 0.00018592726011871981 0.00016624914024982227
            302 4.038046805062992e-07 2.1188041049875078e-07
        } {
            mass [expr {$offset + $n}] $mx $my [expr {0.05 * $mx}]
        }
    }
    foreach offset {0 5000} {
        equalDOF [expr {$offset + 301}] [expr {$offset + 302}] 1
    }
}

scenario "a step of inverse iteration that unbalances a close pair leaves the modes it started from" {
    # Under penalties of 1e12 the Ritz pairs of a step left the second of a pair 1.4e-6 of itself
    # apart a residual of 1.1e-5 of its K·φ, and asked for twelve modes every solver was refused
    # naming it as no mode of the model, where asked for 30 they gave all twelve. The modes in 60
    # digits.
    set expected {0 0 0 0 0 5.6577375766700358e-6 359560.518837732 359561.03705106002
        4479646.396995411 4479652.8532450471 8471319.4898544241 8471331.6990666089}
    foreach system {ProfileSPD UmfPack BandGeneral} {
        foreach solver {{} -fullGenLapack} {
            nearFramesTiedBySpring
            constraints Penalty 1e12 1e12
            numberer Plain
            system $system
            modesAgree [eigen {*}$solver 12] $expected
        }
    }
}

scenario "a frame that turns about a pin on a block held at one corner gives its two modes of 0" {
    # A free frame of two storeys, two of its members 2e7 and 1e8 times as stiff as the rest, pinned
    # by equalDOF at its foot to a corner of a quad held at another: the frame turns about the
    # pin and the two about the support, modes of 0. The search for motions that strain nothing
    # took one, and the other's 1e-22 counted as the lowest mode that strains the model, beside
    # which no shift held the round-off of the one it took: both were refused under every
    # solver. The lowest above them, of a solution in 40 digits:
    set lowest {41301.27814657541 60446.12852669848 167190.8146846845 311649.22829824}
    foreach {system solver} {FullGeneral -fullGenLapack SparseSPD -genBandArpack ProfileSPD {}} {
        wipe
        model basic -ndm 2 -ndf 3
        foreach {tag x y} {1 0 0  2 5 0  101 0 3  102 5 3  201 0 6  202 5 6} {
            node $tag $x $y
        }
        model basic -ndm 2 -ndf 2
        foreach {tag x y} {84000 0 -1  84001 1 -1  84010 0 0  84011 1 0} {
            node $tag $x $y
        }
        fix 84000 1 1
        nDMaterial ElasticIsotropic 1 20625368.353040174 0.0 0.0
        element quad 9 84000 84001 84011 84010 0.2 PlaneStrain 1 0.0 0.0
        model basic -ndm 2 -ndf 3
        geomTransf Linear 1
        foreach {tag i j I options} {
            1 1 101 0.0002 {}  2 2 102 0.0002 {-mass 8.195274703666707 -cMass}
            3 101 201 0.0002 {-mass 0.37422204545199966}
            4 102 202 4115.394112228976 {-mass 0.029917209226344055 -cMass}
            5 1 2 0.0002 {-mass 0.036598802861728744 -cMass}  6 101 102 21073.99521640002 {}
            7 201 202 0.0002 {-mass 1.180196948330531 -cMass}
        } {
            element elasticBeamColumn $tag $i $j 0.02 2e8 $I 1 {*}$options
        }
        uniaxialMaterial Elastic 1 33491400.124531105
        element truss 8 1 102 1.0 1
        foreach {tag masses} {
            1 {0.0007291334870915197 0.0012355394913520531 3.645667435457598e-05}
            2 {0.14036584818029654 0.2038328569836868 0.007018292409014828}
            101 {0.0022294283407614263 0.002664497864768877 0.00011147141703807132}
            102 {0.00017487478906240663 0.00010495592007787715 8.743739453120332e-06}
            201 {0.010914684307511299 0.007885007890601817 0.0005457342153755649}
            202 {1.9756483010382153 2.056885819239932 0.09878241505191077}
            84011 {1.0 1.0}
        } {
            mass $tag {*}$masses
        }
        equalDOF 1 84010 1 2
        constraints Transformation
        numberer AMD
        system $system
        set values [eigen {*}$solver 6]
        foreach value [lrange $values 0 1] {
            holds {abs($value) <= 1e-12 * [lindex $lowest 0]}
        }
        near [lrange $values 2 end] $lowest 1e-6
    }
}

# A new space model of 6 DOFs a node with a node over each place `tag x y` of `plan` at each
# level `offset z` of `levels`, tagged `tag` + `offset`.
proc nodesOverPlan {plan levels} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y} $plan {
        foreach {offset z} $levels {
            node [expr {$tag + $offset}] $x $y $z
        }
    }
}

# Two storeys of six columns 3 high, on a grid 5 by 5, each floor a diaphragm retained at its
# first node, masses on the translations; beside the members of 2e8 a column and two beams of
# 2e17, beams of 6e13 and one of 6e22 on the top floor. Each member's E, Iy and Iz.
proc storeysBesideStiffBeams {} {
    set plan {1 0 0  2 0 5  11 5 0  12 5 5  21 10 0  22 10 5}
    nodesOverPlan $plan {0 0  1000 3  2000 6}
    foreach {tag x y} $plan {
        fix $tag 1 1 1 1 1 1
        mass [expr {$tag + 1000}] 0.4 0.4 0 0 0 0
        mass [expr {$tag + 2000}] 7 7 0 0 0 0
    }
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    set tag 0
    foreach {i j E Iy Iz} {
        1 1001 2e8 2e-4 1e-4  2 1002 2e8 4e-4 3e-4  11 1011 2e8 1e-4 4e-4  12 1012 2e8 6e-4 2e-4
        21 1021 2e8 5e-4 1e-4  22 1022 2e8 5e-4 7e-5  1001 2001 2e8 2e-4 7e-5
        1002 2002 2e8 3e-4 3e-4  1011 2011 2e8 2e-4 2e-4  1012 2012 2e8 1e-4 3e-4
        1021 2021 2e8 5e-4 2e-4  1022 2022 2e17 9e-5 2e-4  1001 1011 2e17 9e-5 1e-4
        1011 1021 6e13 2e-4 4e-4  1002 1012 6e13 2e-4 3e-4  1012 1022 6e13 9e-5 3e-4
        1001 1002 6e13 8e-5 2e-4  1011 1012 2e8 7e-5 7e-5  1021 1022 2e8 2e-4 7e-5
        2001 2011 2e17 4e-4 3e-4  2011 2021 6e13 5e-4 2e-4  2002 2012 6e22 2e-4 9e-5
        2012 2022 2e8 3e-4 2e-4  2001 2002 2e8 2e-4 4e-4  2011 2012 6e13 3e-4 7e-5
        2021 2022 2e8 3e-4 1e-4
    } {
        incr tag
        element elasticBeamColumn $tag $i $j 0.04 $E [expr {0.4 * $E}] 2e-4 $Iy $Iz \
            [expr {$tag <= 12 ? 1 : 2}]
    }
    rigidDiaphragm 3 1001 1002 1011 1012 1021 1022
    rigidDiaphragm 3 2001 2002 2011 2012 2021 2022
}

scenario "a floor's motion beside members of 6e22 keeps the soft members' stiffness" {
    # The search for a mode hidden below the highest added the stiff members' entries one by one
    # to the columns' share of a floor's sway, which rounded it away, and took the beam's
    # round-off in the floor's turn for stiffness; beside the iteration it judged by the solver's
    # eigenvalues as well, which round-off of the beam had eaten (2089.66 for 1840.48). Every
    # call was refused as moving the stiffness eaten at node 2001, where the values below, of a
    # 60-digit solve, are the model's.
    set expected {1840.478348227157 2733.3237119455302 4771.0658900118112 3679169.6311534026}
    foreach system {SparseGeneral UmfPack ProfileSPD} {
        foreach solver {-fullGenLapack {} -genBandArpack} {
            storeysBesideStiffBeams
            constraints Transformation
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver 4] $expected
        }
    }
}

scenario "a bar whose stiffness the stiffest ate ties its nodes to the rest in a hidden mode" {
    # Bars of 100, 1e11, 1e100, 1e15 and 100, free, the fourth and fifth nodes tied: the bar of
    # 1e100 ate the one of 1e11 beside it, and the solvers' second mode of the standard problem
    # came out 111.9 or 115.3 where it is 100, the two end nodes swinging against the middle four.
    # The motion of the three nodes that the stiffest tie stretches the bar of 1e11, and the
    # search for a hidden mode took it for a mode far above; that the four nodes give as one is
    # the mode left out. The check of the solvers' modes refuses 111.9 and 115.3 as short of the
    # digits given, where it took them for modes of 0 beside the bar, or the search refuses them
    # as hiding that mode.
    foreach {handler system} {{Penalty 1e14 1e9} SparseSPD Transformation BandSPD} {
        freeChain {100 1e11 1e100 1e15 100} {0 0 1 0 0 1} {4 5}
        constraints {*}$handler
        system $system
        rightOrRefused {eigen -symmBandLapack -standard 2} {0 99.999999949995} \
            "round-off * mode 2* at node * DOF 1*"
    }
}

# Six columns 3 high on springs to supports, one 2.5e4 times as stiff as the rest, and a beam 5e3
# times; their floor a diaphragm of its joints held at a node of its own; three bars hung by
# equalDOF from the tops and feet, two of mass of their own, one holding a mass of 0.3 and 0.1
# free to swing across it, its other end free.
proc frameWithSwingingMass {} {
    nodesOverPlan {1 0 0  2 0 4  3 0 8  11 5 0  12 5 4  13 5 8} {0 0  1000 3  90000 0}
    foreach tag {90001 90003 90012 90013} {
        fix $tag 1 1 1 1 1 1
    }
    node 100099 3 4 3
    fix 100099 0 0 1 1 1 0
    set material 0
    foreach {tag springs} {
        1 {0.06 0.05 0.45 0.008 0.2 0.002}  2 {0.005 0.03 8 0.07 0.008 0.01}
        3 {0.003 0.017 0.3 0.05 0.02 0.003}  11 {0.02 0.03 1 0.1 0.007 0.03}
        12 {0.004 0.001 14 0.06 0.1 0.008}  13 {0.007 0.002 0.3 0.01 0.3 0.003}
    } {
        set materials {}
        foreach k $springs {
            uniaxialMaterial Elastic [incr material] $k
            lappend materials $material
        }
        element zeroLength $tag [expr {$tag + 90000}] $tag -mat {*}$materials -dir 1 2 3 4 5 6
    }
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    foreach {tag i j E J Iy Iz transformation} {
        21 2 1002 2e8 2e-4 2e-4 2e-4 1  22 3 1003 2e8 2e-4 2e-4 4e-4 1
        23 11 1011 5e12 2e-4 1e-4 1e-4 1  24 12 1012 2e8 2e-4 2e-4 4e-4 1
        25 1001 1011 1e12 2e-4 2e-4 4e-4 2  26 1003 1013 2e8 2e-4 4e-4 5e-4 2
        27 1002 1003 2e8 29 30 14 2  28 1011 1012 2e8 2e-4 5e-4 4e-4 2
    } {
        element elasticBeamColumn $tag $i $j 0.04 $E [expr {0.4 * $E}] $J $Iy $Iz \
            $transformation
    }
    mass 1013 0.5 0.5 0.5 0 0 0
    rigidDiaphragm 3 100099 1001 1002 1003 1011 1012 1013
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {81000 0 8 0  81001 0 8 -2  81010 5 0 3  81011 5 0 1  81012 7 0 1
        81020 0 0 0  81021 0.5 0 -2  81022 2 0 -2} {
        node $tag $x $y $z
    }
    fix 81012 1 1 1
    fix 81022 1 1 1
    foreach {tag i j E rho} {31 81000 81001 3e6 0  32 81010 81011 7e4 0.2  33 81011 81012 2e5 0
        34 81020 81021 3e5 0.9  35 81021 81022 4e5 0} {
        uniaxialMaterial Elastic [incr material] $E
        element truss $tag $i $j 1.0 $material -rho $rho
    }
    mass 81001 0.3 0.1 0
    equalDOF 3 81000 1 2 3
    equalDOF 1011 81010 1 2 3
    equalDOF 1 81020 1 2 3
}

scenario "a mass free to swing across its bar holds no force that round-off of the stiff parts could" {
    # Its DOF across the bar has no stiffness, no penalty and no stiff part, and what a mode leaves
    # there is its eigenvalue's error alone: the zero mode's -1.3e-9 from the iteration, beside
    # the column of 5e12 on springs of 0.001 to 14, was refused as moving a stiffness that round-off
    # had eaten, "beside a stiffness or penalty of 0", where the modes are those under
    # Transformation. The refusal came in a process's first call: each call runs in one of its own.
    frameWithSwingingMass
    constraints Transformation
    system UmfPack
    set expected [eigen 12]
    foreach numModes {5 12} {
        foreach solver {{} -genBandArpack} {
            set model [list proc nodesOverPlan {plan levels} [info body nodesOverPlan]]
            append model \n [list proc frameWithSwingingMass {} [info body frameWithSwingingMass]]
            writeFile call.tcl [string map [list @model@ $model @solver@ $solver \
                                                 @numModes@ $numModes] {
                @model@
                frameWithSwingingMass
                constraints Penalty 1e9 1e12
                numberer Plain
                system SparseGeneral
                set file [open found w]
                puts -nonewline $file [list [catch {eigen @solver@ @numModes@} values] $values]
                close $file
            }]
            exec [info nameofexecutable] call.tcl 2>@1
            lassign [readFile found] code values
            equal $code 0
            modesAgree $values [lrange $expected 0 $numModes-1] 1e-6 1e-9
        }
    }
}

# A tower of three panels 1 wide and 3 high, bars of `soft` and the top panel's of `stiff`, its
# feet fixed; masses 4 1 7 3 2 1 on the six free nodes, from the bottom.
proc towerWithStiffTop {soft stiff} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach level {0 1 2 3} {
        node [expr {2 * $level + 1}] 0 [expr {3 * $level}]
        node [expr {2 * $level + 2}] 1 [expr {3 * $level}]
    }
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial Elastic 1 $soft
    uniaxialMaterial Elastic 2 $stiff
    set tag 0
    foreach {i j material} {
        1 3 1  2 4 1  3 4 1  2 3 1  1 4 1  3 5 1  4 6 1  5 6 1  4 5 1  5 7 2  6 8 2  7 8 2  6 7 2
    } {
        element truss [incr tag] $i $j 1.0 $material
    }
    foreach node {3 4 5 6 7 8} m {4 1 7 3 2 1} {
        mass $node $m $m
    }
}

scenario "a tower's stiff top panel leaves its soft modes to steps that the shapes do not blur" {
    # The top panel's bars 2.5e14 and 3.2e14 times as stiff as the rest ate the stiffness of the
    # soft bars at its feet. Inverse iteration took the Ritz pairs of its steps beside the
    # solver's shapes, whose K·φ in extended precision keeps some 1e-5 of a soft mode's
    # stiffness, and the calls of one mode were refused as moving the stiffness eaten at node 5
    # or 6; the steps alone give the first mode. The values, of a 40-digit solve:
    foreach {soft stiff expected} {
        40 1e16 {0.0112481666056609 0.366122865092739 0.683831813791714}
        36.946531877114225 1.1683519237569722e+16
        {0.0103895186513785 0.338174252652232 0.63163034767101}
    } {
        foreach {system solver numModes} {
            UmfPack -fullGenLapack 1  FullGeneral -fullGenLapack 1  UmfPack {} 1  SparseSPD {} 1
            ProfileSPD -fullGenLapack 2  BandGeneral -genBandArpack 3
        } {
            towerWithStiffTop $soft $stiff
            constraints Transformation
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver $numModes] [lrange $expected 0 $numModes-1]
        }
    }
}

# A box 2 by 5 by 5 of beams of E 1e14, its edges and a diagonal of one face, on two
# zeroLengthSection springs of 0.01 to 0.2 that leave it free to translate along y. Masses of 5 on
# every translation, of 0.5 on the rotations of four corners.
proc boxOnTwoSprings {} {
    nodesOverPlan {1 0 0  2 2 0  3 0 5  4 2 5} {0 0  4 5}
    geomTransf Linear 1 0 0 1
    geomTransf Linear 2 1 0 0
    foreach {tag i j transformation} {
        1 1 2 1  2 3 4 1  3 5 6 1  4 7 8 1  5 1 3 1  6 2 4 1  7 5 7 1
        8 6 8 1  9 1 5 2  10 2 6 2  11 3 7 2  12 4 8 2  13 3 8 2
    } {
        element elasticBeamColumn $tag $i $j 0.05 1e14 4e13 1e-4 5e-5 1e-4 $transformation
    }
    foreach {foot section stiffness orientation} {
        1 1 {0.2 0.02 0.01 1.0 0.2} {0 0 1 1 0 0}  4 2 {0.2 0.1 0.1 1.0 0.2} {1 0 0 0 1 0}
    } {
        node 100$foot {*}[nodeCoord $foot]
        fix 100$foot 1 1 1 1 1 1
        section Elastic $section 1.0 {*}$stiffness
        element zeroLengthSection 10$foot 100$foot $foot $section -orient {*}$orientation
    }
    foreach node {1 2 3 4 5 6 7 8} {
        set rotation [expr {$node in {2 4 5 7} ? 0.5 : 0.0}]
        mass $node 5.0 5.0 5.0 $rotation $rotation $rotation
    }
}

scenario "a box free to translate beside beams 1e15 times as stiff as its springs has its modes" {
    # The factors of K - σ·M at a σ of the largest diagonal's share met the translation's pivot far
    # from the last and lost the digits of those after it, and every mode, judged by the weight of
    # its own DOFs, passed: under every system and handler the first above 0 came out 1.772922e-04
    # to 1.909909e-04 for 1.772742e-04 with success. The model's modes in 60 digits.
    boxOnTwoSprings
    set expected {0 1.77274176302e-4 2.86667667567e-4}
    foreach handler {{Penalty 1e12 1e12} Transformation} {
        foreach {system solver numModes} {BandGeneral {} 2  UmfPack {} 3  FullGeneral {} 2
            ProfileSPD {} 3  SparseSYM {} 2  BandSPD {} 3  BandGeneral -fullGenLapack 3} {
            wipeAnalysis
            constraints {*}$handler
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver $numModes] [lrange $expected 0 $numModes-1] 1e-6 1e-12
        }
    }
}

# A tower of five panels 1 wide and 3 high on springs of 51.5 across and 7.8 along from
# supports, bars of 5.37 and the top panel's 1e15 times as stiff, and a bar across its feet;
# a mass on each of its twelve nodes.
proc towerOnSprings {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach level {0 1 2 3 4 5} {
        node [expr {2 * $level + 1}] 0 [expr {3 * $level}]
        node [expr {2 * $level + 2}] 1 [expr {3 * $level}]
    }
    node 500 0 0
    node 501 1 0
    fix 500 1 1
    fix 501 1 1
    uniaxialMaterial Elastic 1 5.369873498984273
    uniaxialMaterial Elastic 2 5369873498984273.0
    uniaxialMaterial Elastic 3 51.50452133718378
    uniaxialMaterial Elastic 4 7.798420243341444
    set tag 0
    foreach {i j material} {
        1 2 1  1 3 1  2 4 1  3 4 1  1 4 1  3 5 1  4 6 1  5 6 1  3 6 1  5 7 1  6 8 1  7 8 1  5 8 1
        7 9 1  8 10 1  9 10 1  8 9 1  9 11 2  10 12 2  11 12 2  9 12 2
    } {
        element truss [incr tag] $i $j 1.0 $material
    }
    element zeroLength [incr tag] 500 1 -mat 3 4 -dir 1 2
    element zeroLength [incr tag] 501 2 -mat 3 4 -dir 1 2
    foreach node {1 2 3 4 5 6 7 8 9 10 11 12} m {
        2.894463020911642 3.3134617341804438 8.800574007572836 13.755105544335223
        3.0418753265911667 8.763126621815962 3.545059737253809 1.0147988774261896
        9.587251132538338 6.902377734517738 2.2137421493902494 1.602571374107973
    } {
        mass $node $m $m
    }
}

scenario "a tower on springs beside a top panel of 1e15 gives its modes by the steps and corrections" {
    # Inverse iteration by the steps beside the shapes, and the corrections after it, left the
    # first mode uncertain, and the steps alone as well; the steps alone with the corrections give
    # the modes, where every call was refused as moving the stiffness eaten at node 9 or 10. The
    # values, of a 40-digit solve:
    set expected {
        0.00013045089174710866 0.0028328986663806914 0.013146255838717997 0.03007497077519405
        0.03470376604265299 0.0690286336628486
    }
    foreach {system solver numModes} {
        FullGeneral {} 5  SparseGeneral {} 6  ProfileSPD {} 5  BandGeneral -genBandArpack 5
    } {
        towerOnSprings
        constraints Transformation
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver $numModes] [lrange $expected 0 $numModes-1]
    }
}

# A chain from a support through bars of 100 and 100 to a bar of 1e6 whose ends equalDOF ties, a
# mass of 1e8 at the first node and of 1 at the two beyond: its modes are some 1e-6 and 50.
proc heavyChain {} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    node 3 2
    node 4 3
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 1e6
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    element truss 3 3 4 1.0 2
    equalDOF 3 4 1
    mass 2 1e8
    mass 3 1.0
    mass 4 1.0
}

scenario "a mode far below the next that strains the model is judged by its own residual, not as a mode of 0" {
    # Under Lagrange multipliers, numbered by AMD, the iteration asked for both modes gave
    # 9.973658e-07 for 9.9999998e-07 with success under BandGeneral and FullGeneral: a mode below
    # 1e-6 of the highest found was taken for a mode of 0 and its residual, 2.6e-3 of its K·φ,
    # judged against the 50 of the mode above it. The call came out so as a process's first.
    # The modes are the roots of (200 - 1e8·λ)(100 - 2·λ) = 1e4.
    set b [expr {400.0 + 1e10}]
    set root [expr {sqrt($b * $b - 8e8 * 1e4)}]
    set expected [list [expr {2e4 / ($b + $root)}] [expr {($b + $root) / 4e8}]]
    foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            lassign [inOwnProcess heavyChain "
                heavyChain
                constraints Lagrange
                numberer AMD
                system $system
            " "eigen $solver 2"] code values
            equal $code 0
            foreach value $values model $expected {
                near $value $model 1e-6
            }
        }
    }
}

# A lattice of bars 2 by 2 panels of 1, pinned at node 1 (its corner): the bars 1-2 2-3 4-5 5-6
# 7-8 8-9 1-4 2-5 3-6 1-5 3-5 4-7 5-8 6-9 5-7 5-9 of `bars`, the masses of nodes 2 to 9 `masses`.
proc latticeOfNine {bars masses} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8 9} {
        node $node [expr {($node - 1) % 3}].0 [expr {($node - 1) / 3}].0
    }
    fix 1 1 1
    set tag 0
    foreach {i j} {1 2  2 3  4 5  5 6  7 8  8 9  1 4  2 5  3 6  1 5  3 5  4 7  5 8  6 9  5 7  5 9} \
        EA $bars {
        uniaxialMaterial Elastic [incr tag] $EA
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 3 4 5 6 7 8 9} m $masses {
        if {$m > 0} {
            mass $node $m $m
        }
    }
}

# The lattice of nine, bars of 1 to 1e8 and the one between nodes 5 and 6, along x, of `stiff`;
# unit masses but for node 6 (1e8) and node 3 and 9 (2).
proc latticeWithStiffBar {stiff} {
    latticeOfNine [list 100 100 100 $stiff 100 1000 100 1000 100 100 100 100 1 100 1e8 100] \
        {1 2 1 1 1e8 1 1 2}
}

scenario "a bar that ate the stiffness of the bars at its ends leaves the soft modes right or refused" {
    # The banded solver's standard problem beside a bar of 1e50 or 1e100 held its two ends as a
    # support, round-off having eaten the stiffness of the bars beside them along it, and the modes
    # refined from its shapes came out 0 1.025916 14.11981 25.9455 for 0 1.025897 13.885789 25.38160
    # with success. Its ends move as one along it, and the force that a mode leaves on that motion
    # is one that no stiffness carries. The values, of a 60-digit solve with the bar as a tie:
    set fixed {0.0 1.02589745510358 13.8859168281035 25.3817503108065 46.6940317767789
        83.6402197352985}
    set penalized {0.0 1.02589738541199 13.8857894348007 25.3816015452342}
    set refusal "round-off has eaten the stiffness at node * DOF 1, beside a stiffness or\
        penalty * times larger"
    foreach stiff {1e50 1e100} {
        foreach {handler numberer system numModes expected} {
            {Penalty 1e7 1e14} AMD SparseSYM 4 penalized  Transformation RCM BandGeneral 4 fixed
            Plain Plain ProfileSPD 2 fixed  Transformation AMD SparseSYM 6 fixed
            {Penalty 1e7 1e14} AMD SparseSYM 2 penalized
        } {
            latticeWithStiffBar $stiff
            constraints {*}$handler
            numberer $numberer
            system $system
            set messages [captureMessages {
                set code [catch {eigen -symmBandLapack -standard $numModes} values]
            }]
            if {$code} {
                contains $messages$values $refusal
            } else {
                modesAgree $values [lrange [set $expected] 0 $numModes-1] 1e-6 1e-9
            }
        }
    }
}

scenario "a mode whose shape holds none of the turn is no zero mode beside a support's penalty of 1e120" {
    # The lattice of nine turns about its pin, which a penalty of 1e120 holds, beside bars of 1e30
    # and 1e9 at it. The dense solver's first shape moved node 5 along its bar of 1e9 to the pin,
    # and the pin by 3e-35, whose penalty gave it a quotient of 7.900274e+50: its bound, of the
    # penalty's diagonal, could not tell it from 0, and it passed as a zero mode with success,
    # though it held none of the turn. The lowest mode is the turn, 0: it strains no bar and
    # leaves the pin still.
    foreach system {BandSPD ProfileSPD BandGeneral FullGeneral UmfPack} {
        latticeOfNine {1e9 100 1e6 100 100 100 1e30 100 100 1e9 100 1.0 100 100 100 100} \
            {2 2 1 1 1 1 1 1}
        constraints Penalty 1e120 1e25
        numberer RCM
        system $system
        rightOrRefused {eigen -fullGenLapack 1} {0.0} "at node * DOF"
    }
}

# Pinned at node 1 and held across at node 5, 4 by 1 panels: a bar of 1e100 between nodes 9 and
# 10, along x, beside one of 1e6 from node 9 to node 5, and bars of 1e6 to 1e12 elsewhere.
proc latticeBesideBarsOf1e6And1e100 {} {
    barLattice 4 1 {
        1 2 100  2 3 100  3 4 1e6  4 5 1e9  6 7 100  7 8 100  8 9 100  9 10 1e100  1 6 100
        2 7 1e12  3 8 1e7  4 9 100  5 10 1000  1 7 100  3 7 100  3 9 100  5 9 1e6
    } {} {fix 1 1 1; fix 5 0 1}
}

scenario "beside a bar that ate a stiff bar's share the banded standard solver's lowest modes are right or refused" {
    # The assembled K lost the shares along the bar of 1e100, 3.5e5 of the bar of 1e6 among them,
    # and no factor of the elements' K in quadruple precision forms, so no count below the highest
    # mode could be made. The lowest mode came out as a node's own, 100, with success for
    # 5.004012, which moves the bar's ends as one. The values, of a 250-digit solve of the
    # standard problem:
    set expected {5.004011604839 9.469310664358 40.49161057584}
    foreach handler {Transformation Plain {Penalty 1e12 1e12}} {
        foreach numberer {RCM AMD} {
            foreach numModes {1 2 3} {
                latticeBesideBarsOf1e6And1e100
                constraints {*}$handler
                numberer $numberer
                system BandSPD
                rightOrRefused [list eigen -symmBandLapack -standard $numModes] $expected \
                    "round-off*at node * DOF *"
            }
        }
    }
}

# Free, a bar of 1e30 between nodes 5 and 6 and two of 1e9 from node 5.
proc freeLatticeBeside1e30 {} {
    barLattice 2 2 {
        1 2 100  2 3 1e5  4 5 100  5 6 1e30  7 8 1000  8 9 100  1 4 100  2 5 100  3 6 1000
        1 5 100  3 5 100  4 7 100  5 8 100  6 9 100  5 7 1e9  5 9 1e9
    } {1 1  2 1e8  3 2  4 1  5 2  6 2  7 2  9 1}
}

# Free, a bar of 1e30 between nodes 2 and 7 beside bars of 1 to 1e12.
proc longLatticeBeside1e30 {} {
    barLattice 4 1 {
        1 2 100  2 3 1e5  3 4 100  4 5 1e9  6 7 100  7 8 100  8 9 100  9 10 100  1 6 100
        2 7 1e30  3 8 1e12  4 9 100  5 10 1  1 7 1e9  3 7 100  3 9 100  5 9 100
    } {1 1  2 1  3 1  4 1  5 1  7 2  8 1  9 1}
}

# Pinned at node 1 beside a bar of 1e100 from it, a pendulum node tied by equalDOF to another.
proc pinnedLatticeBeside1e100 {} {
    barLattice 3 1 {
        1 2 1e100  2 3 100  3 4 100  5 6 100  6 7 1000  7 8 100  1 5 1e14  2 6 100  3 7 100
        4 8 100  1 6 1e9  3 6 1e14  3 8 1000  8 500 1e6  501 4 100
    } {2 2  3 1  5 1  6 1  7 1e8  500 1} {
        node 500 4.0 1.0
        node 501 4.0 1.0
        fix 1 1 1
        equalDOF 500 501 1 2
    }
}

scenario "beside a bar of 1e30 or 1e100 the modes are the model's, or refused naming a node and DOF" {
    # A free lattice's modes from 7.29 to 161 lay within what a backward-stable solution leaves of
    # 0 beside the bar, 3e16, and passed as zero modes 0.03-3 % off; under Lagrange multipliers the
    # turn about the pin, as the search for motions that strain nothing found it, took a quotient
    # of 2.4e53 from the bar of 1e100, and the Ritz pairs beside it lost the mode of 2.08e-6. The
    # values, of a 180-320-digit solve with the stiff bars as given:
    set free1e30 {0.0 0.0 0.0 7.227092498 16.21087791 67.58895481 92.71945245 118.8161757
        126.569353 161.016363}
    set long1e30 {0.0 0.0 0.0 17.87166045}
    set pinned1e100 {0.0 2.083332992e-6 6.975514788 45.20214236 91.35303347 99.99470681
        270.2863511 376.9214643 707107381.2 1.0e+14}
    # Beside the bar of 1e100 no factor of K keeps its digits, its round-off giving the turn about
    # the pin a stiffness that the check cannot tell from the modes': the pinned lattice's modes
    # are refused so under every handler.
    set eaten "round-off has * at node * DOF *"
    set unbounded "round-off may have left mode 2 of *, short of the digits given, beside a part\
        far stiffer than the modes, whose round-off gives the model's rigid-body motions a\
        stiffness"
    foreach {model handler numberer system call expected refusal} {
        freeLatticeBeside1e30 Plain AMD SparseSPD {eigen 10} free1e30 eaten
        freeLatticeBeside1e30 Transformation RCM ProfileSPD {eigen 6} free1e30 eaten
        longLatticeBeside1e30 Lagrange Plain SparseGEN {eigen 4} long1e30 eaten
        pinnedLatticeBeside1e100 Lagrange Plain FullGeneral {eigen -fullGenLapack 10} pinned1e100
        unbounded
    } {
        $model
        constraints $handler
        numberer $numberer
        system $system
        set messages [captureMessages {set code [catch $call values]}]
        if {$code} {
            contains $messages$values [set $refusal]
        } else {
            modesAgree $values [lrange [set $expected] 0 [lindex $call end]-1] 1e-6 1e-9
        }
    }
}

# A plane lattice of bars of area 1, pinned at node 1: nodes at the coordinates given, and each
# bar {i j E} an element numbered in turn with a material of its own.
proc pinnedLattice {nodes xs ys bars} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node $nodes x $xs y $ys {
        node $node $x.0 $y.0
    }
    fix 1 1 1
    set tag 0
    foreach {i j E} $bars {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $i $j 1.0 $tag
    }
}

# A lattice of two rows of five nodes, 1 apart, pinned at node 1: bars of 100, two of 1e14 (4-5,
# 7-8) and one diagonal, 5-9, of `stiff`; masses of 1 and 2, and 1e8 at node 4.
proc latticeBesideStiffBars {stiff} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8 9 10} {
        node $node [expr {($node - 1) % 5}].0 [expr {($node - 1) / 5}].0
    }
    fix 1 1 1
    set tag 0
    foreach {i j EA} {
        1 2 1000  2 3 100  3 4 100  4 5 1e14  6 7 100  7 8 1e14  8 9 100  9 10 100  1 6 100
        2 7 100  3 8 1  4 9 100  5 10 100  1 7 100  3 7 100  3 9 100  5 9 stiff
    } {
        uniaxialMaterial Elastic [incr tag] [expr {$EA eq "stiff" ? $stiff : $EA}]
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 4 5 6 7 8 9 10} m {1 1e8 2 1 2 1 2 2} {
        mass $node $m $m
    }
}

scenario "the highest modes beside a bar whose round-off hides the modes below are right or refused" {
    # The banded solver's standard problem beside a bar of 1e50 or 1e100, whose round-off leaves
    # every mode below some 1e34 or 1e84 to round-off, gave its highest two as 100 and
    # 1.414214e+100 with success, for 2e14 and 1.414214e+100: 100 is a mode of the model, but
    # nothing counted the modes above it. The bar ate the stiffness of the bars at its ends, and
    # no sum in quadruple precision keeps the digits there; the count with the bar held apart
    # finds the ten eigenvalues above 100, of which 2e14 and 1.75e14 were missed, and names node 5
    # DOF 2, where its refusal named no place.
    foreach stiff {1e50 1e100} {
        set expected [list 2e14 [expr {sqrt(2.0) * $stiff}]]
        foreach {handler system} {
            Transformation SparseGEN  Plain BandGeneral  {Penalty 1e7 1e14} SparseGEN
        } {
            latticeBesideStiffBars $stiff
            constraints {*}$handler
            numberer AMD
            system $system
            rightOrRefused {eigen -symmBandLapack -standard -findLargest 2} $expected \
                "round-off has eaten the stiffness at node * DOF *"
        }
    }
}

# A chain of bars of `stiffnesses`, from node 1, fixed where `fixed`, with the masses given from
# node 2.
proc chainOfBars {stiffnesses fixed masses} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set node 1} {$node <= [llength $stiffnesses] + 1} {incr node} {
        node $node [expr {$node - 1.0}]
    }
    if {$fixed} {
        fix 1 1
    }
    set tag 0
    foreach stiffness $stiffnesses {
        uniaxialMaterial Elastic [incr tag] $stiffness
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    foreach mass $masses node [lrange {2 3 4 5 6 7 8 9} 0 [llength $masses]-1] {
        if {$mass != 0} {
            mass $node $mass
        }
    }
}

scenario "the highest modes beside a bar of 1e30 or 1e100 are counted with the bar held apart" {
    # Where the count of the elements' K summed in quadruple precision lost its digits beside the
    # bar, these right modes were refused as "round-off has eaten the stiffness ... beside a stiff
    # part": a free chain's standard problem, 69.0983 180.9017 2e14 2e100 above its 0, and a chain
    # whose pair of nodes on a bar of 1e30 nothing else holds, 9.98999961e-7 99999.8006
    # 33366767.87 1.333333e30 above that pair's 0 (eigenvalues of 300-digit solves).
    foreach {handler system} {
        Transformation ProfileSPD  {Penalty 1e11 1e12} ProfileSPD  Transformation SparseGeneral
    } {
        chainOfBars {100 1e100 100 1e14} false {}
        constraints {*}$handler
        numberer Plain
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest 2] {2e14 2e100} 1e-6 1e-9
    }
    # The support's penalty of 1e7 leaves its own modes 9.98989981e-7 and 99999.7996.
    foreach {handler system expected} {
        Transformation SparseGEN {9.98999961e-7 99999.8006 33366767.87 1.33333333e30}
        Lagrange BandGeneral {9.98999961e-7 99999.8006 33366767.87 1.33333333e30}
        {Penalty 1e7 1e13} SparseGEN {9.98989981e-7 99999.7996 33366767.87 1.33333333e30}
    } {
        chainOfBars {100 1e5 1e8 0 1e30} true {1 3 1e8 1 3}
        constraints {*}$handler
        numberer RCM
        system $system
        modesAgree [eigen -fullGenLapack -findLargest 4] $expected 1e-6 1e-9
    }
    # A bar of 2e300 on a support that a multiplier holds, its other end without mass: the
    # supported end, which only the bar stiffens, left a pivot of 0 before the rows held apart,
    # and the count above the highest two, 200.020000947 and 4000.01000008, was refused.
    foreach {system solver} {BandSPD -fullGenLapack FullGeneral -fullGenLapack} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach {tag x} {1 0 2 1 4 3} {
            node $tag $x
        }
        foreach {tag x} {3 2 5 4 6 5} {
            node $tag $x -mass 1.0
        }
        foreach {tag E} {1 1e300 2 100 3 2.5 4 0.01 5 1000} {
            uniaxialMaterial Elastic $tag $E
            element truss $tag $tag [expr {$tag + 1}] 2.0 $tag
        }
        fix 1 1
        equalDOF 3 4 1
        constraints Lagrange
        numberer AMD
        system $system
        modesAgree [eigen $solver -findLargest 2] {200.020000947 4000.01000008} 1e-6 1e-9
    }
    # A bar of 1e30 on a support that a multiplier holds, two ties beside it: above the bar's
    # mode, 5e29, the count within the constraints lost its digits, and the highest two,
    # 6.95194101601 and 5e29, were refused.
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6} {
        node $tag [expr {$tag - 1}] -mass 1.0
    }
    foreach {tag from E} {1 1 1e30 2 3 10 3 5 2.5} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $from [expr {$from + 1}] 1 $tag
    }
    fix 1 1
    equalDOF 2 3 1
    equalDOF 4 5 1
    constraints Lagrange
    numberer RCM
    system FullGeneral
    modesAgree [eigen -fullGenLapack -findLargest 2] {6.95194101601 5e29} 1e-6 1e-9
    # Beside a bar of 1e100 whose ends a tie joins across a bar of 100, no eigenvalue lies above
    # 1.83671e+60 but 1.25e100, as the solver found, yet the first is none: the modes are 1e22
    # and 1.25e100, and each mode found is counted too.
    chainOfBars {1e30 1e9 100 1e100 100 1e9} true {1e8 0 3 1 1 3}
    equalDOF 4 6 1
    constraints Transformation
    numberer RCM
    system SparseGEN
    rightOrRefused {eigen -genBandArpack -findLargest 2} {1e22 1.25e100} \
        "mode 1 of ArpackSOE, * is not a mode of the model: 0 eigenvalues of K and M"
}

scenario "the lowest modes beside a bar of 1e30 keep the multipliers' ties" {
    # A fixed chain on a bar of 1e30, its last two nodes tied: the solvers of the general systems
    # gave its third mode 1.792349e+22 (UmfPack 3.339201e+21) with success, of a shape that moved
    # the tied nodes apart by its largest entry. The modes, of the model with the tied nodes as
    # one at 80 digits: 21.9215291 228.063472 1e30.
    foreach system {SparseGeneral SparseGEN UmfPack BandGeneral FullGeneral} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfBars {1e30 100 100 1e6 1e5} true {1 1 0 1 1}
            equalDOF 5 6 1
            constraints Lagrange
            numberer AMD
            system $system
            rightOrRefused [list eigen {*}$solver 3] {21.9215291 228.063472 1e30} "* at node * DOF *"
        }
    }
}

scenario "a chain's modes beside a tied bar of 1e50 are judged by the chain's own stiffness" {
    # A free bar of 1e50 between nodes 1 and 2, masses of 3, its end tied to node 6 (mass 3); bars
    # of 0 join it to a chain of masses of 1e8 at nodes 3 and 4 on bars of 100, its end node 5
    # without mass. The sparse system's iteration gave 0 1.008695e-06 1.517642e-02 with success:
    # the chain's residuals were judged against 3e17, the round-off of the bar's rigid-body
    # motion, as its massless node left the chain no bound of its own. The modes, of the tie
    # eliminated at 300 digits: 0 4.9e-91 2e-06.
    foreach system {SparseGeneral UmfPack BandGeneral} {
        foreach solver {{} -genBandArpack} {
            chainOfBars {1e50 0 100 100 0} false {3 1e8 1e8 0 3}
            mass 1 3
            equalDOF 2 6 1
            constraints Lagrange
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver 3] {0 0 2e-6} 1e-6 1e-12
        }
    }
}

# A frame of three storeys, one bay of 5, on springs of 0.9 to 133 at its feet: columns and
# beams of E 2e8, one column and two beams of 2e15, inertias 2e-7 to 2e-3, masses of 10 at every
# node but 1e9 at the first floor's, no rotational mass.
proc frameWithHeavyFloor {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6  7 0 9  8 5 9  1000 0 0  1001 5 0} {
        node $tag $x.0 $y.0
    }
    fix 1000 1 1 1
    fix 1001 1 1 1
    geomTransf Linear 1
    foreach {tag stiffness} {2 3.555555555555556  3 133.33333333333334  5 0.888888888888889} {
        uniaxialMaterial Elastic $tag $stiffness
    }
    element zeroLength 1 1000 1 -mat 2 3 -dir 1 2
    element zeroLength 4 1001 2 -mat 5 3 -dir 1 2
    foreach {tag i j E I} {
        7 1 3 2e8 2e-7  8 2 4 2e8 2e-3  9 3 5 2e8 2e-3  10 4 6 2e15 2e-7  11 5 7 2e8 2e-4
        12 6 8 2e8 2e-4  13 3 4 2e8 2e-5  14 5 6 2e15 2e-4  15 7 8 2e15 2e-4
    } {
        element elasticBeamColumn $tag $i $j 0.02 $E $I 1
    }
    foreach node {1 2 3 4 5 6 7 8} {
        set m [expr {$node == 3 || $node == 4 ? 1e9 : 10.0}]
        mass $node $m $m 0.0
    }
}

scenario "beside Lagrange multipliers the highest modes are refined within the motions that they allow" {
    # The lowest of the six highest, 133770.3, lies 0.3 % above a pair at 133346.7, and the dense
    # solution left it a residual of 9.6e-10 of |K·φ|, which could turn its shape by 1.3e-3 toward
    # that pair. Beside the multipliers that hold the supports nothing refined it, as a step of
    # inverse iteration about a shift below it does without them, and the call was refused. The
    # values, of a 30-digit solve with the supports eliminated:
    set expected {133770.287997533 241086.011903250 3942858.39719413 1333335079765.99
        1600000001776.36 1600002227574.29}
    foreach handler {Lagrange Transformation} {
        foreach system {SparseGEN BandGeneral} {
            frameWithHeavyFloor
            constraints $handler
            numberer RCM
            system $system
            modesAgree [eigen -fullGenLapack -findLargest 6] $expected 1e-6
        }
    }
}

scenario "beside a bar that ate the stiffness at its ends the refined modes that move them as one are the model's" {
    # Under the generalized problem the banded solvers held the bar's two ends still, as a support
    # would, where the lattice turns about its pin, and gave its first mode 1.24e-7 for 0; the
    # modes that the check refines by the elements' own products, 0 6.188550e-07 9.907523e-01,
    # move the ends as one and leave no force on that motion, and they were refused as moving the
    # stiffness that round-off ate at node 5 DOF 1. The values, of a 250-digit solve, node 1 pinned
    # or on penalties of 1e7:
    set pinned {0.0 6.18858847283968e-7 0.990752355992051 13.3633797715443}
    set penalized {0.0 6.18855017444678e-7 0.990752317989999 13.3633451827578}
    foreach {handler numberer solver numModes expected} {
        {Penalty 1e7 1e14} AMD -genBandArpack 3 penalized  {Penalty 1e7 1e14} RCM {} 4 penalized
        Transformation AMD -genBandArpack 2 pinned  Plain Plain {} 3 pinned
    } {
        latticeWithStiffBar 1e100
        constraints {*}$handler
        numberer $numberer
        system BandSPD
        modesAgree [eigen {*}$solver $numModes] [lrange [set $expected] 0 $numModes-1] 1e-6 1e-9
        # The turn about the pin, and the heavy node's sway beside it, move the bar's ends as one.
        foreach mode {1 2} {
            holds {[nodeEigenvector 5 $mode 1] == [nodeEigenvector 6 $mode 1]}
        }
        near [nodeEigenvector 6 1 2] [expr {-2.0 * [nodeEigenvector 6 1 1]}] 1e-9
    }
}

# A plane frame of `bays` bays 4 wide and storeys 4 high whose column feet stand on springs of
# `springs` (across, along, in rotation) from supports, the beams of each storey of E in
# `beamE`, members 0.02 of area and I 2e-4; the masses of `masses` at the nodes in order, with a
# share `turning` of each as the rotational inertia.
proc frameOnSprings {bays storeys beamE springs masses turning} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    set columns [expr {$bays + 1}]
    for {set s 0} {$s <= $storeys} {incr s} {
        for {set c 0} {$c < $columns} {incr c} {
            node [expr {$s * $columns + $c + 1}] [expr {4 * $c}] [expr {4 * $s}]
        }
    }
    foreach k $springs tag {1 2 3} {
        uniaxialMaterial Elastic $tag $k
    }
    set e 0
    for {set c 0} {$c < $columns} {incr c} {
        node [expr {1000 + $c}] [expr {4 * $c}] 0
        fix [expr {1000 + $c}] 1 1 1
        element zeroLength [incr e] [expr {1000 + $c}] [expr {$c + 1}] -mat 1 2 3 -dir 1 2 3
    }
    for {set s 1} {$s <= $storeys} {incr s} {
        for {set c 0} {$c < $columns} {incr c} {
            set top [expr {$s * $columns + $c + 1}]
            element elasticBeamColumn [incr e] [expr {$top - $columns}] $top 0.02 2e8 2e-4 1
        }
        for {set c 1} {$c < $columns} {incr c} {
            set right [expr {$s * $columns + $c + 1}]
            element elasticBeamColumn [incr e] [expr {$right - 1}] $right 0.02 \
                [lindex $beamE $s-1] 2e-4 1
        }
    }
    set node 0
    foreach m $masses {
        mass [incr node] $m $m [expr {$turning * $m}]
    }
}

scenario "a frame beside beams of 1e21 that the solver's modes leave unbalanced gets its modes from the elements" {
    # Beams of 6e21 and 2e21 on columns 1e13 times as soft, standing on springs: the iteration's
    # lowest mode, 0.345266 or -51.2805, left a force on the beams' ties that round-off of theirs
    # stands for, and the frames were refused, where the elements' K in quadruple precision refines
    # it to the model's. The modes, of a solution in 40 digits:
    foreach {bays storeys beamE springs masses turning system call expected} {
        3 1 {6.324555320336759e+21} {0.6937101284310717 2.25631107358891 1.699999991716513}
        {1.071019108765215 3.2015131360241025 1.5806570426835622 3.5070461476296537
         3.8838789340201245 10.30380235002523 249.04555224040004 1.4304724560230861}
        0.01 UmfPack {-genBandArpack 1} {8.162443977e-03}

        1 3 {2e+21 2e+21 2e8} {0.9371484211298118 0.15407038703607806 0.011772499788299836}
        {5.784689897071231 2.7886062349324363 1.6934103946486136 635.1187222672731
         1.0603417482813187 8.692589336860777 1.6466427909185832 1.0691552862169627}
        0.0 SparseSPD 3 {8.534521775e-05 5.663815285e-04 5.534422132e-02}
    } {
        frameOnSprings $bays $storeys $beamE $springs $masses $turning
        constraints Transformation
        numberer RCM
        system $system
        modesAgree [eigen {*}$call] $expected 1e-6
    }
}

# A lattice of two rows of three nodes, 1 apart, pinned at node 1 and held vertically at node 3
# where `held`: the bars 1-2 2-3 4-5 5-6 1-4 2-5 3-6 1-5 3-5 of `bars`, of 100 but 5-6 of 1e8 and
# the diagonal 3-5 of 1e6 unless given; the masses of nodes 2 to 6 `masses`, of 1e8 at nodes 2, 4
# and 6, of 1 at node 5 and none at node 3 unless given.
proc latticeOfHeavyNodes {{bars {100 100 100 1e8 100 100 100 100 1e6}} {masses {1e8 0 1e8 1 1e8}}
    {held 1}} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 0 1  5 1 1  6 2 1} {
        node $node $x.0 $y.0
    }
    fix 1 1 1
    if {$held} {
        fix 3 0 1
    }
    set tag 0
    foreach {i j} {1 2  2 3  4 5  5 6  1 4  2 5  3 6  1 5  3 5} EA $bars {
        uniaxialMaterial Elastic [incr tag] $EA
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 3 4 5 6} m $masses {
        if {$m > 0} {
            mass $node $m $m
        }
    }
}

# A free chain of four nodes on bars of 100, masses 1 1e8 1e8 1, node 4 tied to node 2.
proc tiedChainOfHeavyNodes {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4} m {1 1e8 1e8 1} {
        node $node [expr {$node - 1}].0
        mass $node $m
    }
    foreach tag {1 2 3} {
        uniaxialMaterial Elastic $tag 100
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    equalDOF 2 4 1
}

scenario "the highest modes far below the largest are right or refused" {
    # The dense solution converges the highest modes to the digits of the largest, 1e8 and 1e14
    # here, and leaves the modes far below it a residual that no round-off of K explains: the
    # lattice's fourth and fifth of its highest seven came out 1.504523e-06 and 3.094363e-06 for
    # 1.50452465e-06 and 3.0943819e-06, and the chain's first of three 2.000800e-06 for
    # 3.99999996e-06, each with success. A step about each one's own shift gives the lattice's;
    # the chain's, which the solution missed, are refused. The values, of a 30-digit solve:
    foreach {fixture handler system call expected refusal} {
        latticeOfHeavyNodes Transformation SparseGEN {eigen -fullGenLapack -findLargest 7}
        {4.19086765e-07 1e-06 1e-06 1.50452465e-06 3.09438189e-06 235.327022 100000236} {}
        latticeOfHeavyNodes Lagrange BandGeneral {eigen -fullGenLapack -findLargest 7}
        {4.19086765e-07 1e-06 1e-06 1.50452465e-06 3.09438189e-06 235.327022 100000236} {}
        tiedChainOfHeavyNodes {Penalty 1e14 1e14} SparseSPD {eigen -fullGenLapack -findLargest 3}
        {3.99999996e-06 100.000001 1.00000001e+14} "*is not among the highest modes*"
        tiedChainOfHeavyNodes {Penalty 1e12 1e12} SparseSPD {eigen -fullGenLapack -findLargest 3}
        {3.9999999598e-06 100.000001 1.0000000101e+12} "*is not among the highest modes*"
    } {
        $fixture
        constraints {*}$handler
        numberer AMD
        system $system
        if {$refusal eq {}} {
            modesAgree [{*}$call] $expected 1e-6
        } else {
            rightOrRefused $call $expected $refusal
        }
    }
}

# A portal 6 wide of two storeys of 3.5 on springs to its supports at nodes 1000 and 1001, one
# column 1e9 times as stiff as the others and a soft top beam, masses of 10 along and across and
# none in rotation.
proc portalWithStiffColumn {} {
    planeFrame {1 0 0  2 6 0  3 0 3.5  4 6 3.5  5 0 7  6 6 7  1000 0 0  1001 6 0} {1000 1001} {
        8 1 3 0.02 2e8 0.002  9 2 4 0.02 2e8 2e-4  10 3 5 0.02 2e8 2e-4  11 4 6 0.02 2e17 0.002
        12 3 4 0.02 2e8 2e-4  13 5 6 0.02 2e8 2e-5
    }
    foreach {tag stiffness} {2 0.005597667638483964  3 0.011195335276967928  4 0.41142857142857137
                             6 0.022390670553935857  7 0.8396501457725947} {
        uniaxialMaterial Elastic $tag $stiffness
    }
    element zeroLength 1 1000 1 -mat 2 3 4 -dir 1 2 3
    element zeroLength 5 1001 2 -mat 6 7 -dir 1 2
    foreach node {1 2 3 4 5 6} {
        mass $node 10 10 0
    }
}

scenario "a pair among the highest modes beside a stiff part gives its modes and their shapes" {
    # The shapes' residuals, weighed by K⁻¹, held the round-off of the sways on the soft springs,
    # modes far below and not found, which that weight raises by the square of the modes over
    # them: the portal's first two of its highest five, 1.3 % apart, each right to 6e-9, were
    # refused as shapes that might turn by 2.5e-3 toward each other, or under penalties of 1e8 the
    # second as moved by 8.2e-7 of itself, and a frame's pair 7e-5 apart beside rigid links under
    # penalties by 1.5e-3. The values, and the portal's shapes as two of their entries, of a
    # 60-digit solve:
    foreach {handler system solver} {
        Transformation UmfPack -fullGenLapack  Transformation BandGeneral {}
        {Penalty 1e12 1e12} SparseGEN -fullGenLapack  {Penalty 1e8 1e8} SparseGEN -fullGenLapack
    } {
        portalWithStiffColumn
        constraints {*}$handler
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest 5] {133356.524052 135051.651131 171467.905142
            343001.557971 2.28571428629e+14} 1e-6
        near [expr {[nodeEigenvector 3 1 1] / [nodeEigenvector 5 1 1]}] 0.520316536929 1e-5
        near [expr {[nodeEigenvector 5 2 1] / [nodeEigenvector 3 2 1]}] -0.518638947344 1e-5
    }
    wipe
    model basic -ndm 2 -ndf 3
    foreach {node x y} {1 0 0  2 6 0  3 0 3  4 6 3  1000 0 0  1001 6 0  3001 0.15 3  3002 5.85 3
                        3003 5.85 3} {
        node $node $x $y
    }
    fix 1000 1 1 1
    fix 1001 1 1 1
    geomTransf Linear 1
    foreach {tag stiffness} {2 1.777777777777778  3 133.33333333333334  4 48.0  8 4.8
                             12 7017543859.649124  14 7017.543859649124} {
        uniaxialMaterial Elastic $tag $stiffness
    }
    element zeroLength 1 1000 1 -mat 2 3 4 -dir 1 2 3
    element zeroLength 5 1001 2 -mat 2 3 8 -dir 1 2 3
    element elasticBeamColumn 9 1 3 0.02 2e8 2e-4 1
    element elasticBeamColumn 10 2 4 0.02 2e8 2e-4 1
    element zeroLength 11 3002 3003 -mat 12 12 14 -dir 1 2 3
    element elasticBeamColumn 15 3001 3003 0.02 2e8 2e-5 1
    rigidLink beam 3 3001
    rigidLink beam 4 3002
    foreach node {1 2 3 4} {
        mass $node 10 10 0
    }
    constraints Penalty 1e12 1e13
    numberer RCM
    system SparseGEN
    modesAgree [eigen -fullGenLapack -findLargest 3] {140351.129274 266673.3335 266691.983382} 1e-6
}

# A frame of two bays 5 wide and two storeys 3 high on springs to its supports at nodes 1000-1002,
# soft columns beside a beam and a column 1e8 times as stiff, two beam ends hinged on nodes of
# their own tied by equalDOF, masses of 1e10 along and across its base nodes 1-3 and of 10 at the
# first floor's, 4-6, none in rotation: its highest two are a pair 2.4e-6 apart, the first the
# floor's vertical motion alone.
proc frameWithHighPair {} {
    planeFrame {1 0 0  2 5 0  3 10 0  4 0 3  5 5 3  6 10 3  7 0 6  8 5 6  9 10 6  1000 0 0
                1001 5 0  1002 10 0  2006 10 3  2008 5 6} {1000 1001 1002} {
        12 1 4 0.02 2e8 2e-7  13 2 5 0.02 2e8 2e-7  14 3 6 0.02 2e8 2e-7  15 4 7 0.02 2e8 2e-4
        16 5 8 0.02 2e8 2e-7  17 6 9 0.02 2e16 0.002  18 1 2 0.02 2e8 0.002  19 2 3 0.02 2e16 0.002
        20 4 5 0.02 2e8 2e-4  21 5 2006 0.02 2e8 2e-4  22 7 2008 0.02 2e8 2e-5  23 8 9 0.02 2e8 2e-5
    }
    foreach {tag stiffness} {2 88.88888888888889  3 177.77777777777777  4 4799.999999999999
                             6 355.55555555555554  10 13333.333333333332} {
        uniaxialMaterial Elastic $tag $stiffness
    }
    element zeroLength 1 1000 1 -mat 2 3 4 -dir 1 2 3
    element zeroLength 5 1001 2 -mat 6 3 -dir 1 2
    element zeroLength 8 1002 3 -mat 2 10 4 -dir 1 2 3
    equalDOF 6 2006 1 2
    equalDOF 8 2008 1 2
    foreach node {1 2 3 4 5 6} m {1e10 1e10 1e10 10 10 10} {
        mass $node $m $m 0
    }
}

scenario "a near pair among the highest modes gives its space, whatever the shapes within it" {
    # The dense solution gave the pair's space to 1.6e-9 and its two shapes each turned within it
    # by 2.3e-3 toward the other, which no residual of theirs tells apart: the call was refused as
    # one whose shapes might turn by 1.4e-3 to 9e-2, under every handler. The values, of a
    # 60-digit solve, and the share of the floor's vertical motion that the pair's two shapes hold
    # together, in M:
    foreach {handler system solver} {
        Lagrange BandGeneral -fullGenLapack  {Penalty 1e12 1e12} SparseGEN -fullGenLapack
        Transformation UmfPack {}
    } {
        frameWithHighPair
        constraints {*}$handler
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest 4] {133333.333467 133333.652226 133705.662019
            240004.392511} 1e-6
        set held 0.0
        foreach mode {1 2} {
            set along 0.0
            set own 0.0
            foreach node {1 2 3 4 5 6} m {1e10 1e10 1e10 10 10 10} {
                lassign [nodeEigenvector $node $mode] x y
                set own [expr {$own + $m * ($x * $x + $y * $y)}]
                if {$m == 10} {
                    set along [expr {$along + $m * $y}]
                }
            }
            set held [expr {$held + $along * $along / $own / 30.0}]
        }
        near $held 1.0 1e-8
    }
}

# A frame of two bays 5 wide and two storeys 3 high on springs to its supports at nodes 1000-1002,
# its first floor's nodes 4-6 of 1e9 along and across, the rest of 10, a roof beam 1e8 times as
# stiff as the rest hinged on a node of its own tied by equalDOF: the lowest two of its highest
# eight lie 8.6e-5 apart, three more within 1e-8 below them, and far below the soft columns' sways.
proc frameOnMassiveFloor {} {
    planeFrame {1 0 0  2 5 0  3 10 0  4 0 3  5 5 3  6 10 3  7 0 6  8 5 6  9 10 6  1000 0 0
                1001 5 0  1002 10 0  2008 5 6} {1000 1001 1002} {
        12 1 4 0.02 2e8 2e-4  13 2 5 0.02 2e8 2e-7  14 3 6 0.02 2e8 2e-7  15 4 7 0.02 2e8 2e-7
        16 5 8 0.02 2e8 2e-4  17 6 9 0.02 2e8 2e-4  18 4 5 0.02 2e8 2e-4  19 5 6 0.02 2e8 2e-5
        20 7 2008 0.02 2e8 2e-4  21 8 9 0.02 2e16 2e-4
    }
    foreach {tag stiffness} {2 0.035555555555555556  3 0.017777777777777778
                             4 0.047999999999999994  6 0.008888888888888889} {
        uniaxialMaterial Elastic $tag $stiffness
    }
    element zeroLength 1 1000 1 -mat 2 3 4 -dir 1 2 3
    element zeroLength 5 1001 2 -mat 6 3 4 -dir 1 2 3
    element zeroLength 9 1002 3 -mat 3 3 -dir 1 2
    equalDOF 8 2008 1 2
    foreach node {1 2 3 4 5 6 7 8 9} m {10 10 10 1e9 1e9 1e9 10 10 10} {
        mass $node $m $m 0.5
    }
}

scenario "beside Lagrange multipliers a near pair among the highest modes is bounded above them" {
    # Of K⁻¹ the residual of the pair's second weighed the soft columns' sways, far below and not
    # found, by the square of the pair over them: beside the multiplier the call was refused under
    # every general system, the dense solution's second as a shape that might turn by 1.8e-2, the
    # iteration's sixth, solved again, as no mode. The values, of a solve in 25 digits:
    foreach system {BandGeneral FullGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            frameOnMassiveFloor
            constraints Lagrange
            numberer AMD
            system $system
            modesAgree [eigen {*}$solver -findLargest 8] {133333.337158 133344.771113
                133632.846544 162517.361190 220893.894268 3200000106666.67 9676800106878.69
                16000000041777.78} 1e-6
        }
    }
}

scenario "a free chain beside a bar of 1e30 gives its modes, or is refused as eaten, under every handler" {
    # The refined modes of a solver's that moved the bar's tie, where the sum with 1e30 ate the
    # stiffness of 1e4 beside it, were taken for the model's and gave 0 5000 for 0 99.999991; of
    # an 80-digit solve:
    set modes {0.0 99.9999910000001 5000.0001}
    set refusal "round-off has eaten the stiffness at node 2 DOF 1*"
    foreach handler {{Penalty 1e45 1e14} Plain Transformation} {
        foreach system {UmfPack BandSPD} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach node {1 2 3 4 5} {
                node $node [expr {$node - 1.0}]
            }
            foreach {element stiffness} {1 1e30 2 1e4 3 1e9 4 100} {
                uniaxialMaterial Elastic $element $stiffness
                element truss $element $element [expr {$element + 1}] 1.0 $element
            }
            foreach node {1 2 3 4 5} m {1.0 1.0 1e8 1.0 1.0} {
                mass $node $m
            }
            constraints {*}$handler
            numberer RCM
            system $system
            rightOrRefused {eigen 2} $modes $refusal
        }
    }
}

# A lattice of two rows of five nodes, 1 apart, pinned at node 1 alone, so that it turns about it:
# bars of 100 but 2-7 of 1e8, masses of 2 at nodes 6-8 and of 1 at nodes 9 and 10.
proc latticeTurningAboutPin {} {
    pinnedLattice {1 2 3 4 5 6 7 8 9 10} {0 1 2 3 4 0 1 2 3 4} {0 0 0 0 0 1 1 1 1 1} {
        1 2 100  2 3 100  3 4 100  4 5 100  6 7 100  7 8 100  8 9 100  9 10 100  1 6 100
        2 7 1e8  3 8 100  4 9 100  5 10 100  1 7 100  3 7 100  3 9 100  5 9 100
    }
    foreach node {6 7 8 9 10} m {2.0 2.0 2.0 1.0 1.0} {
        mass $node $m $m
    }
}

scenario "a lattice turning about a support held by a penalty of 1e32 or more gives its modes" {
    # The turn that strains no element, combined from the lattice's translations and its turn
    # about its centre, moved the pin by some 1e-17 of itself, which the support's penalty made a
    # stiffness far above the modes: every solver's modes were refused as ones that the check
    # could not tell from the rigid-body motions. The modes, of a 30-digit solve:
    foreach penalty {1e32 1e88} {
        foreach system {UmfPack BandSPD SparseSYM} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                latticeTurningAboutPin
                constraints Penalty $penalty 1e25
                numberer RCM
                system $system
                modesAgree [eigen {*}$solver 4] {0 7.47034290 8.90249648 31.2661939} 1e-6 1e-7
            }
        }
    }
}

# Nodes 1 apart along x from 0, each of its mass in `masses` where that is not 0.
proc chainOfNodes {masses} {
    wipe
    model basic -ndm 1 -ndf 1
    set node 0
    foreach m $masses {
        node [incr node] [expr {$node - 1.0}]
        if {$m > 0} {
            mass $node $m
        }
    }
}

# A lattice of three rows of three nodes, 1 apart, pinned at node 1 alone, so that it turns about
# it: node 1 to 2 a bar of 1e100, 4 to 5 one of 1e30, 5 to 6 one of 1e14, 1 to 5 one of 1e9, 3 to 6
# one of 1e6, the rest of 100; a mass of 1e8 at node 2, of 2 at node 7, of 1 at the others.
proc latticePinnedBesideBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8 9} x {0 1 2 0 1 2 0 1 2} y {0 0 0 1 1 1 2 2 2} {
        node $node $x.0 $y.0
    }
    fix 1 1 1
    set tag 0
    foreach {i j E} {1 2 1e100  2 3 100  4 5 1e30  5 6 1e14  7 8 100  8 9 100  1 4 100  2 5 100
                     3 6 1e6  1 5 1e9  3 5 100  4 7 100  5 8 100  6 9 100  5 7 100  5 9 100} {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 3 4 5 6 7 8 9} m {1e8 1.0 1.0 1.0 1.0 2.0 1.0 1.0} {
        mass $node $m $m
    }
}

scenario "a lattice pinned beside a bar of 1e100 gives its modes or is refused at the eaten DOF" {
    # The bar of 1e30 ate the soft ones beside it in the assembled K, which held the lattice's
    # turn about its pin, and the solvers gave 9.999997e-07 5.8 for 0 2.101822 with success: no
    # factor formed, and each residual was weighed by its own DOF's diagonal, 1e30 at node 5 DOF
    # 1, which node 4 moves with along the bar. The modes, of a 40-digit solve:
    foreach handler {Transformation Plain} {
        foreach system {BandSPD FullGeneral UmfPack} {
            foreach solver {{} -genBandArpack} {
                latticePinnedBesideBar
                constraints $handler
                numberer AMD
                system $system
                rightOrRefused {eigen {*}$solver 2} {0 2.10182174} "at node 5 DOF 1"
            }
        }
        latticePinnedBesideBar
        constraints $handler
        numberer AMD
        system BandGeneral
        rightOrRefused {eigen -fullGenLapack 10} {0 2.10182174 17.9507680 31.4822652} \
            "at node 5 DOF 1"
    }
}

scenario "the highest mode of a stiff bar beside light nodes is given to its digits" {
    # The mode of a bar of 1e200 or 1e300 between two masses, the model's highest, which every
    # backward-stable solution gives to its digits, left the node beyond it, on a bar of 10 or
    # 0.01, a force of some 1e184 that its round-off carries, whose square overflowed: every
    # solver's mode was refused as held by a force that stands for an infinite eigenvalue, or as
    # moving the stiffness that the bar ate.
    foreach {masses bars ties handler system call expected} {
        {0 1e3 3.0 1.0 3.0 1.0} {1 1 2 100  2 2 3 0.01  3 3 4 2.5  4 4 5 1e200  5 5 6 10} {}
        Plain SparseSPD {eigen -findLargest 1} 1.33333333333e+200

        {0 1e3 3.0 1.0 3.0 1.0} {1 1 2 100  2 2 3 0.01  3 3 4 2.5  4 4 5 1e200  5 5 6 10} {}
        Plain ProfileSPD {eigen -fullGenLapack -findLargest 1} 1.33333333333e+200

        {1.0 1.0 1.0 1.0 1.0 1.0} {1 1 2 1e12  2 2 3 0.0  3 3 4 1e300  5 5 6 0.01} {4 5}
        {Penalty 1e100 1e100} FullGeneral {eigen -findLargest 1} 2e+300
    } {
        chainOfNodes $masses
        fix 1 1
        foreach {element i j E} $bars {
            uniaxialMaterial Elastic $element $E
            element truss $element $i $j 1.0 $element
        }
        foreach {retained constrained} $ties {
            equalDOF $retained $constrained 1
        }
        constraints {*}$handler
        numberer AMD
        system $system
        near [{*}$call] $expected 1e-6
    }
}

scenario "the highest modes beside bars that ate a soft one are the elements' to their digits" {
    # A chain fixed at node 1, masses of 1 and 0.1, bars of 10, 100 and 100, then two of 1e30 that
    # ate the bar of 100 at node 4: the assembled K gave the three nodes that they join a
    # stiffness of its round-off as one body, the lowest of the highest three came out 6.70179e+13
    # or -2.06439e+12, and every solver was refused as moving the stiffness eaten. The model's, of
    # a 200-digit solve, are 2074.40100703 1e30 2.1e31; under penalties the support's own mode,
    # 1e12 + 10 over its mass of 1, is the lowest of the three.
    foreach handler {Transformation Plain {Penalty 1e12 1e12}} expected {
        {2074.40100703 1e30 2.1e31} {2074.40100703 1e30 2.1e31} {1.00000000001e12 1e30 2.1e31}
    } {
        foreach system {BandGeneral UmfPack ProfileSPD} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainOfNodes {1.0 1.0 0.1 1.0 0.1 1.0}
                fix 1 1
                foreach {element i j E} {1 1 2 10  2 2 3 100  3 3 4 100  4 4 5 1e30  5 5 6 1e30} {
                    uniaxialMaterial Elastic $element $E
                    element truss $element $i $j 1.0 $element
                }
                constraints {*}$handler
                numberer AMD
                system $system
                modesAgree [eigen {*}$solver -findLargest 3] $expected 1e-6
            }
        }
    }
}

scenario "the highest modes that no solution gives beside bars of 1e300 are placed by the counts" {
    # A chain on a support's penalty of 1e100 at node 1, of mass 1, a bar of 100 to node 2, bars
    # of 1e300 and 1e3 on to node 4, of mass 1e-8, and one of 1e300 from node 2 to node 4, which a
    # tie's penalty joins as well: nodes 2 to 4 move as one, and the highest two are node 4's on
    # the bar of 100, 1e10, and node 1's on its support, 1e100. The dense solution gave the
    # round-off of the bars, some 2e292, for the highest, and every system was refused as moving
    # the stiffness eaten at node 2.
    foreach system {BandGeneral BandSPD ProfileSPD SparseGeneral UmfPack SparseSYM} {
        chainOfNodes {1.0 0.0 0.0 1e-8}
        fix 1 1
        foreach {element i j E} {1 1 2 100  2 2 3 1e300  3 3 4 1e3  4 2 4 2e300} {
            uniaxialMaterial Elastic $element $E
            element truss $element $i $j 1.0 $element
        }
        equalDOF 4 2 1
        constraints Penalty 1e100 1e100
        numberer AMD
        system $system
        modesAgree [eigen -fullGenLapack -findLargest 2] {1e10 1e100} 1e-6
    }
}

scenario "the lowest modes beside a bar of 1e300 are counted below each mode that the held model bounds" {
    # A chain fixed at node 1 by a penalty of 1e10, free of it across a bar of 0, bars of 1e300
    # and 1e150 beyond, whose round-off ate the bars of 200 to the massless node 5 and the mass of
    # 1e3 beyond it. The dense solution of its lowest three modes, 0 20.1 and 3.333333e+09, came
    # out 0 3.333333e+09 4.98008e+149 with success, after an iteration's calls before it in the
    # same process: the model with its stiff bars held rigid, whose modes 0 and 20.1 bound the
    # model's lowest two from above, was counted below the highest found alone.
    set model {
        barsBetweenNodes 6 {1 3.0 2 1.0 3 3.0 4 1.0 6 1e3} \
            {1 2 0.0  2 3 1e300  3 4 1e150  4 5 100  5 6 100} 2.0 {1}
    }
    set calls {
        Transformation Plain BandGeneral {eigen -genBandArpack 1}
        Plain RCM ProfileSPD {eigen -genBandArpack -findLargest 3}
    }
    lassign [inOwnProcessAfter barsBetweenNodes $model $calls \
                 {{Penalty 1e10 1e14} Plain SparseGeneral} {eigen -fullGenLapack 3}] code values
    if {$code} {
        contains $values "round-off has eaten the stiffness at node"
    } else {
        equal [llength $values] 3
        foreach value $values model {0.0 20.1 3.333333333333e9} {
            near $value $model 1e-6
        }
    }
}

scenario "the highest modes beside a tie whose penalty eats the bars beside it are refused naming the node and DOF" {
    # A chain fixed at node 1 on bars of 100, its end, node 4, tied to node 5 by a penalty of
    # 1e85, node 5 on a bar of 100 to node 6, which a penalty of 1e94 holds, each end of the tie
    # of mass 1: the tie's mode 2e85 and node 6's 1e94 are the highest two. The tie's penalty eats
    # the bars beside it in quadruple precision as well, no factor of K bounds the tie's mode, and
    # the refusal named no place.
    foreach system {BandSPD UmfPack ProfileSPD} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfNodes {0 1.0 1e8 1.0 1.0 1.0}
            fix 1 1
            fix 6 1
            foreach {element i j} {1 1 2  2 2 3  3 3 4  4 5 6} {
                uniaxialMaterial Elastic $element 100.0
                element truss $element $i $j 1.0 $element
            }
            equalDOF 4 5 1
            constraints Penalty 1e94 1e85
            numberer AMD
            system $system
            rightOrRefused {eigen {*}$solver -findLargest 2} {2e85 1e94} \
                "round-off has eaten the stiffness at node"
        }
    }
}

scenario "a mode of 0 among the highest beside a stiff part stands only where no mode above 0 was missed" {
    # Beside a pair of nodes tied by a bar of 1e30 or 1e100, whose round-off hides every mode far
    # below it among the pair's rigid-body mode, the solvers gave that mode of 0 among the highest
    # with success: 0 99999.80 3.336677e+07 1.333333e+30 for the chain's 9.99e-07 99999.80
    # 3.336677e+07 1.333333e+30 beside a free pair, 0 2e30 for 4.995005e+10 2e30 beside a free
    # node, and 0 2e100 for 2.0000005e+14 2e100 beside a tied chain. Where every mode found is 0,
    # as the highest of a mass on a bar of 100 whose massless end a bar of 1e30 ties to it, beside
    # a free mass, 0 for 100. The values, of solves in 60 to 180 digits:
    foreach {bars masses fixed ties handler system call expected refusal} {
        {100 1e5 1e8 0 1e30} {0 1 3 1e8 1 3} 1 {} Transformation BandGeneral
        {eigen -genBandArpack -findLargest 4} {9.989999611e-07 99999.8006 33366767.87 1.333333333e30}
        "*round-off has eaten the stiffness at node * DOF *"

        {1e14 1e30 1e30 0} {0 0 1 1 1} 1 {} {Penalty 1e11 1e11} UmfPack
        {eigen -fullGenLapack -findLargest 2} {4.995004995e+10 2e+30} "*is not among the highest modes*"

        {1e100 0 1e14 1e4} {1 1 1 1 1} {} {4 5} {Penalty 1e7 1e8} ProfileSPD {eigen -findLargest 2}
        {2.0000005e+14 2e+100} "*round-off has eaten the stiffness at node * DOF *"

        {100 1e30 0} {0 0 1 1} 1 {} Transformation SparseGEN {eigen -findLargest 1} 100
        "*round-off has eaten the stiffness at node 2 DOF 1*"

        {100 1e30 0} {0 0 1 1} 1 {} Lagrange BandGeneral {eigen -fullGenLapack -findLargest 1} 100
        "*is not among the highest modes*"
    } {
        freeChain $bars $masses $ties
        foreach node $fixed {
            fix $node 1
        }
        constraints {*}$handler
        numberer Plain
        system $system
        rightOrRefused $call $expected $refusal
    }
}

scenario "a mode passed as 0 among the highest stands only where a count proves it" {
    # The lowest of the highest modes asked came out of the solver as round-off, and its
    # refinement as the quotient of a shape that mixed the modes below it, bounded only beyond
    # itself, which passed as a mode of 0 with no eigenvalue above it unfound: a chain whose bar of
    # 100 a bar of 1e20 ate gave 3.092556e+06 1.333222e+20 1.000333e+33 for 100033.34 and the two
    # above it, and a lattice pinned beside bars of 1e95 and 4e88 under penalties of 1e14 gave
    # 2.515179e+64 2e+96 for 2.00000000021e+15 2e+96. The values, of solves in 200 and 360 digits:
    foreach {model handler numberer system call expected} {
        {freeChain {0.0 100 100 1e20 1e30} {0.0 1e-3 3.0 1.0 3.0 1e-3} {}; fix 1 1}
        Transformation Plain SProfileSPD {eigen -findLargest 3}
        {100033.344447 1.33322225925e+20 1.00033333333e+33}

        {pinnedLattice {1 2 3 4 5 6} {0 1 0 1 0 1} {0 0 1 1 2 2} {1 2 3e2  1 3 1e95  1 4 1.45e4
            2 4 4e88  3 4 1.45e12  3 5 1e10  3 6 7e2  4 6 7e1  5 6 2e1}
         fix 2 0 1
         foreach {node mx my} {1 5e-2 5e-2  2 3.5e-2 5e-2  3 1 7.25e12  5 2e-4 2e-4  6 1.5e8 1.5e-1} {
             mass $node $mx $my
         }}
        {Penalty 1e14 1e14} AMD SparseSPD {eigen -findLargest 2} {2.00000000021e+15 2e+96}
    } {
        eval $model
        constraints {*}$handler
        numberer $numberer
        system $system
        rightOrRefused $call $expected "*round-off has eaten the stiffness at node * DOF *"
    }
}

# A lattice of two rows of four nodes, 1 apart, pinned at node 1 and held vertically at node 4:
# the bars 1-2 2-3 3-4 5-6 6-7 7-8 1-5 2-6 3-7 4-8 1-6 3-6 3-8 of `bars`, the masses of nodes 2
# to 8 `masses`.
proc latticeOfTwoRowsOfFour {bars masses} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8} {
        node $node [expr {($node - 1) % 4}].0 [expr {($node - 1) / 4}].0
    }
    fix 1 1 1
    fix 4 0 1
    set tag 0
    foreach {i j} {1 2  2 3  3 4  5 6  6 7  7 8  1 5  2 6  3 7  4 8  1 6  3 6  3 8} EA $bars {
        uniaxialMaterial Elastic [incr tag] $EA
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 3 4 5 6 7 8} m $masses {
        if {$m > 0} {
            mass $node $m $m
        }
    }
}

scenario "beside multipliers a value below 0 among the highest modes is no mode of them" {
    # Asked for the highest two beside a bar of 1e100, whose round-off reaches far above every
    # other mode, the solver gave -2.997681e+07 1.500005e+07 with success for 1.500005e+07 1e100:
    # the model's K and M have no eigenvalue below 0, and of those above it one was missed. The
    # values, of a 250-digit solve:
    latticeOfTwoRowsOfFour {1e100 100 100 100 100 100 100 100 1e7 100 100 100 100} \
        {1 1 1 1e8 2 2 1e8}
    constraints Lagrange
    numberer Plain
    system BandGeneral
    rightOrRefused {eigen -genBandArpack -findLargest 2} {15000047.14 1e100} \
        "*is not among the highest modes*"
}

scenario "beside multipliers a highest mode that no factor steps about its own shift stands as found" {
    # Of the highest modes far below the largest, each is stepped about a shift of its own; where
    # one such step could not be taken, none was: beside a bar of 1e100 the lattice's lowest of
    # eight, 1.21982e-06, was refused at a bound of 9.8e-7 of itself, and beside bars of 1e9 the
    # seventh of ten, 144.746, was refused as no mode after the refinements that followed. The
    # values, of a 250-digit solve:
    latticeOfHeavyNodes {100 100 100 100 100 100 1e100 100 1e7} {1e8 1 1 1 1}
    constraints Lagrange
    numberer Plain
    system SparseGEN
    modesAgree [eigen -fullGenLapack -findLargest 8] \
        {1.21981542e-06 26.9202441 100 100 116.640913 293.815351 10606735.1 1e+100} 1e-6

    latticeOfTwoRowsOfFour {1e9 100 100 100 100 1e7 100 100 1e9 100 1e4 100 100} \
        {1 2 1e8 1e8 2 0 2}
    constraints Lagrange
    numberer AMD
    system SparseGeneral
    modesAgree [eigen -findLargest 10] {6.82117889e-07 1e-06 17.857232 30.0145741 58.5360919
        90.8461023 144.745959 173.18256 3611.77174 1.0000001e+09} 1e-6
}

scenario "beside multipliers the Ritz pairs of the highest modes are taken within the constraints" {
    # Of the lattice's highest nine beside bars of 1e14, its support held by multipliers, the
    # sparse solver's shapes moved the support by 1e-4 of themselves, and the Ritz pairs of their
    # span, of K alone, took the energy of that motion: 5.089498e-07 18.83330 45.91289 75.30338
    # 117.3060 149.8834 251.7357 310.4529 2e+14 with success, 1.8e-4 off. The values, of a
    # 250-digit solve:
    latticeOfNine {1e6 100 1e6 100 100 100 100 100 100 100 100 100 100 1e14 1e7 1e14} \
        {0 1 0 0 1 1 1e8 1}
    constraints Lagrange
    numberer AMD
    system SparseGEN
    modesAgree [eigen -findLargest 9] {5.08857719462e-7 18.8318710945 45.9143388565 75.3032599727
        117.308369844 149.886526197 251.73570599 310.458760962 2.0e+14} 1e-6
}

# Free, a bar of 1e30 between nodes 9 and 10, a pendulum from node 10 tied by equalDOF to one from
# node 5, masses of 1 to 1e8.
proc tiedLatticeBeside1e30 {} {
    barLattice 4 1 {
        1 2 100  2 3 100  3 4 100  4 5 100  6 7 100  7 8 100  8 9 100  9 10 1e30  1 6 100
        2 7 1000  3 8 100  4 9 100  5 10 1e9  1 7 100  3 7 100  3 9 100  5 9 100  10 500 1e6
        501 5 100
    } {1 1  3 1  4 1e8  5 2  6 1  7 1  10 1e8  500 1e8  501 1e8} {
        node 500 5.0 1.0
        node 501 5.0 1.0
        equalDOF 500 501 1 2
    }
}

scenario "beside Lagrange multipliers the highest modes are the model's, or refused naming a node" {
    # An iteration over the matrix that the multipliers border finds its indefinite part too: the
    # lattice's highest two came out 5.00001e+08 1.749246e+11 with success, the second a shape
    # that moved the tied nodes apart by half its largest entry, where the model's are 303.8085718
    # and 500000041.7 (the bar's own mode moves no mass) and no mode of 1.75e11 exists. The values,
    # of a 180-digit solve:
    foreach {system solver} {SparseGEN {} SparseGeneral -genBandArpack} {
        tiedLatticeBeside1e30
        constraints Lagrange
        numberer RCM
        system $system
        rightOrRefused {eigen {*}$solver -findLargest 2} {303.8085718 500000041.7} \
            "* at node * DOF *"
    }
}

scenario "beside Lagrange multipliers a stiffness tied to a far stiffer one is eaten as by a transformation" {
    # A free chain whose node 8, on a bar of 1e30 to a massless node, is tied by equalDOF to node
    # 6 on a bar of 1e5: a solution pivots on the tie's row and sums the two, and the lowest of
    # the highest four came out 7.624914e-04 with success for 1.498501446e-06, where the
    # transformation of the tie refused the call at node 6. The values, of a 180-digit solve:
    foreach {system solver} {SparseGEN {} BandGeneral {} FullGeneral -fullGenLapack} {
        freeChain {1e4 1e9 1e3 100 1e5 0 1e30} {1 3 1 1e8 1 1e8 0 1e8} {6 8 3 4}
        constraints Lagrange
        numberer RCM
        system $system
        rightOrRefused {eigen {*}$solver -findLargest 4} \
            {1.49850144607e-6 9999.900098 100100.0005 333336676.767} \
            "*round-off has eaten the stiffness at node 6 DOF 1*"
    }
}

scenario "the highest modes found beside a stiff part are each the model's, or refused naming it" {
    # Beside the bar of 1e100 from the pin to node 4, whose round-off reaches every mode below its
    # own, the iteration gave the highest two as 4.601016e+64 5e+99 with success, for 707607943
    # 5e+99, and the highest four to eight alike: as many eigenvalues lie above the lowest found
    # as were found, but none lies at it. The values, of a 300-digit solve:
    set all {18.9664520759922 71.8292733430495 100.000001 173.005392371745 200.0000005
        1498994.74891692 707607943.347192 5e99}
    foreach numModes {2 4 8} {
        latticeOfHeavyNodes {100 100 100 1e6 1e100 100 100 1e9 100} {1 1e8 2 1 1} 0
        constraints Transformation
        numberer RCM
        system SparseGEN
        rightOrRefused [list eigen -findLargest $numModes] [lrange $all end-[expr {$numModes - 1}] end] \
            "the stiffest part at node 4 DOF 2"
    }
    # The dense solution of the lattice of heavy nodes, where the iteration's were refused, gave
    # the fourth of its highest six 3.094355e-06 for 3.09438189e-06, 3e-14 of the largest, with
    # success.
    latticeOfHeavyNodes
    constraints Transformation
    numberer RCM
    system SparseGEN
    rightOrRefused {eigen -findLargest 6} \
        {1e-6 1e-6 1.5045246478678e-6 3.0943818883915e-6 235.327022060111 100000236.327102} \
        "mode 4 of FullGenEigenSOE, * is not a mode of the model: 0 eigenvalues of K and M"
    # Of a free chain in two parts, a bar of 0 between them, bars of 100 to 1e9 and masses 1 to
    # 1e8, the dense solver gave the second of its highest seven 1.992732e-06 for 1.99997977e-06,
    # beside one of its two modes of 0, with success.
    chainOfBars {100 1e9 0 1e6 1e7 100 1e9} false {1 1 1 1e8 1 1 1e8}
    mass 1 1.0
    constraints Transformation
    numberer RCM
    system SparseGEN
    rightOrRefused {eigen -fullGenLapack -findLargest 7} \
        {0 1.99997977020473e-06 149.99999625 1000000.01 10000100.0999889 1000000110.00001 \
            2000000050.0} "mode 2 of FullGenEigenSOE, * is not a mode of the model"
    # Beside a bar of 1e30 and a tie's penalty of 1e89, the banded solver's highest two of the
    # standard problem, 1e8 2e89 for 1e38 2e89, were refused by the count of those above 1e8,
    # which named no place, where the count that lost its digits names where round-off ate.
    chainOfBars {100 1e12 100 1e30 1e8} true {1 0 1 3 1}
    equalDOF 4 5 1
    constraints Penalty 1e38 1e89
    numberer Plain
    system SProfileSPD
    rightOrRefused {eigen -symmBandLapack -standard -findLargest 2} {1e38 2e89} \
        "is not among the highest modes: * round-off has eaten the stiffness at node 5 DOF 1"
}

scenario "the highest modes that reach down to the round-off of the largest are refined from below it" {
    # A shift near the lowest of them is lost beside the stiff bars, and each alone kept a residual
    # of some 1e-3 of |K·φ|: refused, where the block from below the round-off, which holds every
    # mode of the model below them, gives them all. The values, of 300-digit solves:
    foreach solver {{} -fullGenLapack} {
        latticeOfHeavyNodes
        constraints Transformation
        numberer RCM
        system SparseGEN
        set found [eigen {*}$solver -findLargest 6]
        foreach value $found expected {1e-6 1e-6 1.5045246478678e-6 3.0943818883915e-6
            235.327022060111 100000236.327102} {
            near $value $expected 1e-6
        }
    }
    foreach handler {Transformation Plain Lagrange} {
        chainOfBars {100 1e9 0 1e6 1e7 100 1e9} false {1 1 1 1e8 1 1 1e8}
        mass 1 1.0
        constraints $handler
        numberer RCM
        system SparseGEN
        set found [eigen -fullGenLapack -findLargest 7]
        holds {abs([lindex $found 0]) < 1e-12}
        foreach value [lrange $found 1 end] expected {1.99997977020473e-06 149.99999625
            1000000.01 10000100.0999889 1000000110.00001 2000000050.0} {
            near $value $expected 1e-6
        }
    }
}

# A lattice of two rows of five nodes, 1 apart, pinned at node 1, node 5 held in y, bars of 100 but
# 2-7 of 1e14 and a post 5-10 of `post`, which alone holds node 10 in y; masses of 1 to 1e8, node
# 9 massless.
proc latticeOnStiffPost {post} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8 9 10} x {0 1 2 3 4 0 1 2 3 4} y {0 0 0 0 0 1 1 1 1 1} {
        node $node $x.0 $y.0
    }
    fix 1 1 1
    fix 5 0 1
    set tag 0
    foreach {i j} {1 2  2 3  3 4  4 5  6 7  7 8  8 9  9 10  1 6  2 7  3 8  4 9  5 10  1 7  3 7
                   3 9  5 9} {
        incr tag
        uniaxialMaterial Elastic $tag [expr {$tag == 10 ? 1e14 : $tag == 13 ? $post : 100.0}]
        element truss $tag $i $j 1.0 $tag
    }
    foreach node {2 3 4 5 6 7 8 10} m {2.0 1e8 1.0 1.0 1e8 2.0 1.0 1.0} {
        mass $node $m $m
    }
}

scenario "a supported lattice beside a post of 1e40 or more gives its lowest modes or is refused" {
    # A search below a shift of -2.2e90 gave shapes that the check refined to 3.7e13 and 1.96e49,
    # far below what a backward-stable solution leaves of 0, and passed them as modes of 0 of a
    # model that has none, for 1.341354e-07 3.592963e-07 (of a 60-digit solve).
    foreach post {1e40 1e100} {
        foreach system {BandGeneral BandSPD UmfPack} {
            foreach solver {{} -genBandArpack} {
                latticeOnStiffPost $post
                constraints Transformation
                numberer RCM
                system $system
                rightOrRefused {eigen {*}$solver 2} {1.341354e-07 3.592963e-07} \
                    "round-off has eaten the stiffness at node 10 DOF 1"
            }
        }
    }
}

# Two storeys of 3 x 3 columns of 3 each, 4 apart, under rigid floors; columns 8, 11, 14, 17 and 18
# 1000 times as stiff axially; a mass of 2 in z at each column's top but those of 13, 23 and 26.
proc columnsUnderRigidFloors {} {
    wipe
    model basic -ndm 3 -ndf 6
    set node 0
    foreach z {0 3 6} {
        foreach y {0 4 8} {
            foreach x {0 4 8} {
                node [incr node] $x.0 $y.0 $z.0
            }
        }
    }
    for {set base 1} {$base <= 9} {incr base} {
        fix $base 1 1 1 1 1 1
    }
    node 9001 4.5 4.0 3.0
    node 9002 4.0 4.0 6.0
    fix 9001 0 0 1 1 1 0
    fix 9002 0 0 1 1 1 0
    geomTransf Linear 10 1.0 0.0 0.0
    for {set tag 1} {$tag <= 18} {incr tag} {
        set E [expr {$tag in {8 11 14 17 18} ? 3e10 : 3e7}]
        element elasticBeamColumn $tag $tag [expr {$tag + 9}] 0.04 $E 1.2e7 2e-4 1e-3 1e-3 10
    }
    rigidDiaphragm 3 9001 10 11 12 13 14 15 16 17 18
    rigidDiaphragm 3 9002 19 20 21 22 23 24 25 26 27
    mass 9001 50.0 50.0 0.0 0.0 0.0 [expr {0.8 / 3}]
    mass 9002 50.0 50.0 0.0 0.0 0.0 [expr {0.8 / 3}]
    for {set node 10} {$node <= 27} {incr node} {
        if {$node ni {13 23 26}} {
            mass $node 0.0 0.0 2.0 0.0 0.0 0.0
        }
    }
}

scenario "the axial modes of columns under rigid floors are given as often as they are the model's" {
    # No entry of K couples the columns' axial DOFs to the floors' motions, though each column
    # joins them: the solver found three of the four copies of 76393.20 in a process's first call,
    # and the count below the eighth mode, which runs where the model is in parts, did not run.
    # Each call runs in a process of its own. Of a 30-digit solve:
    set expected {170.16647 7581.86005 9134.44971 76393.2023 76393.2023 76393.2023 76393.2023 99975}
    foreach system {BandGeneral UmfPack} {
        foreach solver {{} -genBandArpack} {
            lassign [inOwnProcess columnsUnderRigidFloors "
                columnsUnderRigidFloors
                constraints Transformation
                numberer AMD
                system $system
            " "eigen $solver 8"] code values
            equal $code 0
            modesAgree $values $expected 1e-6
        }
    }
}

scenario "a soft mode below the digits of the next is no rigid-body mode where its shape holds its own" {
    # A free chain whose heavy masses of 1e8 hang on a bar of 1e14 and on bars of 100: its modes
    # are 0, 9.9999998e-07, 66.6666677 and 1000.00001. The single-precision factor mixed the turn
    # as one body with the soft mode, and both came out 3.818193e-07 6.181807e-07 (4.909343e-07
    # 5.090657e-07 under RCM) with success: each lies within 1e-6 of the first mode that its
    # bound tells apart from 0, 66.7, and passed as a rigid-body mode.
    foreach numberer {Plain RCM} {
        wipe
        model basic -ndm 1 -ndf 1
        for {set n 1} {$n <= 5} {incr n} {
            node $n [expr {$n - 1.0}]
        }
        foreach {e k} {1 1e14 2 100 3 100 4 1000} {
            uniaxialMaterial Elastic $e $k
            element truss $e $e [expr {$e + 1}] 1.0 $e
        }
        foreach {n m} {1 3.0 2 1e8 3 3.0 4 1e8 5 1.0} {
            mass $n $m
        }
        constraints Transformation
        numberer $numberer
        system SProfileSPD
        set values [eigen -genBandArpack 4]
        near [lindex $values 0] 0.0 1e-12
        foreach value [lrange $values 1 end] expected {9.9999998e-07 66.6666677 1000.00001} {
            near $value $expected 1e-6
        }
    }
}

# A lattice of `columns` nodes a row, 1 apart, node 1 fixed; `bars` pairs the nodes of each bar,
# `stiffness` their EA, `masses` the nodes from node 2 on.
proc latticeOfRows {columns rows bars stiffness masses} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set node 1} {$node <= $columns * $rows} {incr node} {
        node $node [expr {($node - 1) % $columns}].0 [expr {($node - 1) / $columns}].0
    }
    fix 1 1 1
    set tag 0
    foreach {i j} $bars EA $stiffness {
        uniaxialMaterial Elastic [incr tag] $EA
        element truss $tag $i $j 1.0 $tag
    }
    set node 1
    foreach m $masses {
        mass [incr node] $m $m
    }
}

scenario "a shape that holds a share of the turn about the pin is judged by that share beside a bar of 1e300" {
    # Two rows of four nodes pinned at node 1, its bar to node 2 of 1e300, heavy nodes on bars of
    # 1e14 and 1e6 above. No factor of K keeps its digits, and each residual was weighed by its
    # own DOF's stiffness, which weighs nothing of the turn about the pin: the sparse solvers'
    # lowest two came out 5.557474e-14 7.452165e-09 with success, the second's shape holding 7e-6
    # of the turn. Of a 700-digit solve:
    foreach system {SparseSPD SparseSYM BandSPD UmfPack} {
        latticeOfRows 4 2 {1 2  2 3  3 4  5 6  6 7  7 8  1 5  2 6  3 7  4 8  1 6  3 6  3 8} \
            {1e300 100 100 100 1e14 1e6 100 100 100 100 1e8 100 1.0} {0 1 0 2 1e8 1e8 1e8}
        constraints Plain
        numberer AMD
        system $system
        rightOrRefused {eigen 2} {0.0 7.45221661727e-9} "at node * DOF"
    }
}

scenario "the lowest modes beside a bar of 1e200 that ate a support's penalty are counted with the bar rigid" {
    # Two rows of three nodes, node 1 held by a penalty of 1e88 and tied to node 5 by a bar of
    # 1e200, which ate the penalty: no factor of K kept its digits, no count below the modes could
    # be made, and every generalized system and solver gave 0 50 with success, the mode of
    # 10.4356074 missed. With the bar rigid and the pin still, the model keeps the turn about the
    # pin and counts three modes below 100. A refusal that a mode of 0 was missed names where the
    # motion that strains nothing moves beyond the shapes found, as the others name a place; so
    # does one of a residual at node 5, the stiff bar's free end, whose turn about the pin only the
    # soft bars resist, not the penalty that holds the pin. Of a 500-digit solve:
    foreach system {SparseSPD BandSPD UmfPack} {
        foreach solver {{} -fullGenLapack} {
            latticeOfRows 3 2 {1 2  2 3  4 5  5 6  1 4  2 5  3 6  1 5  3 5} \
                {100 100 100 100 1000 100 100 1e200 1e9} {1 1 1 1e8 2}
            constraints Penalty 1e88 1e8
            numberer AMD
            system $system
            rightOrRefused {eigen {*}$solver 2} {0.0 10.4356074} \
                "round-off has eaten the stiffness at node * DOF" \
                "a mode of 0 was missed, whose motion is largest at node * DOF *, and mode" \
                "of |K·φ|, most at node 5 DOF 2, which can move its eigenvalue by"
        }
    }
}

scenario "beside Lagrange multipliers a highest mode whose quotient the stiff bar's share moved is refused" {
    # Beside a bar of 1e30 the solver's shape held some 5e-11 of the bar's own mode, which moved
    # its quotient by that squared times 5e29, and where no factor of K bounded it the refined
    # quotient passed: 1.501176e+12 for 1.5e12 of the highest two, 1011.316 for 1009.086 of the
    # highest five beside a support's bar, each with success where the solver's value was right.
    # The values, of the rigid bars' model at twice the digits:
    set grid {1 2  2 3  3 4  5 6  6 7  7 8  9 10  10 11  11 12  1 5  2 6  3 7  4 8  1 6  3 6  3 8
        5 9  6 10  7 11  8 12  6 9  6 11  8 11}
    set gridBars {100 100 1e30 100 100 100 100 100 1e12 100 1e3 1e7 100 1e12 100 100 100 1e4 100
        100 100 100 100}
    set gridMasses {1 2 1e8 1e8 2 1e8 1 1 1 2 1}
    set row {1 2  2 3  3 4  4 5  6 7  7 8  8 9  9 10  1 6  2 7  3 8  4 9  5 10  1 7  3 7  3 9  5 9}
    set rowBars {1e30 1e7 100 100 100 1e9 100 100 100 1e9 100 100 1e3 100 100 100 100}
    set rowMasses {1e8 2 1e8 2 1 1 1e8 1e8 2}
    foreach {columns rows bars stiffness masses count expected} [list \
        4 3 $grid $gridBars $gridMasses 2 {1500000000028.45 5.0000001e+29} \
        4 3 $grid $gridBars $gridMasses 4 \
            {5000035.455713 353553393428.629 1500000000028.45 5.0000001e+29} \
        5 2 $row $rowBars $rowMasses 5 \
            {1009.08588954834 5000085.3553378 1000000080.710679 1000000180.710688 1e+22}] {
        latticeOfRows $columns $rows $bars $stiffness $masses
        constraints Lagrange
        numberer RCM
        system SparseGEN
        rightOrRefused [list eigen -findLargest $count] $expected "* at node * DOF *"
    }
}

scenario "beside bars of 1e30 the soft DOFs that σ·M outweighs are no rigid-body motions" {
    # Of K - σ·M, σ some 1e-26 of the largest diagonal, the pivots of the soft DOFs fell below
    # 1e-22 of it and were counted as motions that only σ·M holds, beyond the model's one, and no
    # factor bounded the modes: a free chain on bars of 1e30, a heavy node tied to the next, and
    # a lattice fixed at node 1, its standard problem under σ of -1e4, above its soft modes, were
    # refused as eaten. The chain's modes are 0, 100 and 100.000002 (the bars rigid, exactly); the
    # lattice's, of a 90-digit solve:
    set lattice {0 9.67777744345866 21.6271596953615 28.102531628023 44.0397275551925
        62.5024645071647}
    set row {1 2  2 3  3 4  4 5  6 7  7 8  8 9  9 10  1 6  2 7  3 8  4 9  5 10  1 7  3 7  3 9  5 9}
    set rowBars {1e30 1e7 100 100 100 1e9 100 100 100 1e9 100 100 1e3 100 100 100 100}
    foreach handler {Transformation Plain} {
        foreach system {BandSPD UmfPack SparseSYM} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainOfNodes {1.0 0 1.0 1e8 1.0 1.0}
                foreach {element stiffness} {1 100 2 1e30 3 1e30 4 100 5 100} {
                    uniaxialMaterial Elastic $element $stiffness
                    element truss $element $element [expr {$element + 1}] 1.0 $element
                }
                equalDOF 4 5 1
                constraints $handler
                numberer Plain
                system $system
                modesAgree [eigen {*}$solver 2] {0 100.0}
            }
            latticeOfRows 5 2 $row $rowBars {1e8 2 1e8 2 1 1 1e8 1e8 2}
            constraints $handler
            numberer AMD
            system [expr {$system eq "SparseSYM" ? "SProfileSPD" : $system}]
            modesAgree [eigen -symmBandLapack -standard 6] $lattice
        }
    }
}

# A chain of nodes of `masses` on bars of `stiffnesses`, one from each node to the next, nodes 2
# and 3 tied by equalDOF under Lagrange multipliers, of `numberer` and `system`.
proc chainTiedAtSecondNode {masses stiffnesses numberer system} {
    chainOfNodes $masses
    set element 0
    foreach stiffness $stiffnesses {
        incr element
        uniaxialMaterial Elastic $element $stiffness
        element truss $element $element [expr {$element + 1}] 1.0 $element
    }
    equalDOF 2 3 1
    constraints Lagrange
    numberer $numberer
    system $system
}

scenario "beside multipliers a tie's sum that eats a bar it keeps is judged by the elements' K" {
    # A free chain: a bar of 1e30 from node 1 to 2, which equalDOF ties to node 3 across a bar of
    # 1e9, and a bar of 100 on to node 4; masses of 1e8 at nodes 1 and 3, of 3 at 2 and 4. The
    # tie's summed diagonal at node 3 eats the bar of 100, as the tie eliminated does, and every
    # general system and solver refused the modes as eaten there; the elements' K refines them
    # right. Reference: a 90-digit solution with the tie eliminated, 0 33.3333338 1.99999997e22.
    foreach numberer {AMD Plain} {
        foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainTiedAtSecondNode {1e8 3.0 1e8 3.0} {1e30 1e9 100} $numberer $system
                modesAgree [eigen {*}$solver 3] {0 33.3333338333 1.99999997e22}
            }
        }
    }
}

scenario "beside multipliers a free chain's lowest modes are bounded with its translation held" {
    # A free chain of seven nodes: a bar of 1e30 from node 1 to 2, which equalDOF ties to node 3
    # across a bar of 0, then bars of 100, 1, 100 and 1e6; masses of 1e8 at nodes 1, 3, 5 and 6,
    # of 1 at node 2 and of 3 at node 7. σ·M of K - σ·M held the soft modes of 9.9e-9 and 2e-6
    # with the translation, and a σ below them left the translation's pivot 0.04 beside the
    # multiplier's unit of 1e30: no factor bounded the modes, and every general system and
    # solver refused them as eaten at node 2. K with one DOF of the translation held bounds them.
    # Reference: a 90-digit solution with the tie eliminated, 0 9.8764220884e-09 2.00497503304e-06.
    foreach numberer {AMD RCM} {
        foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainTiedAtSecondNode {1e8 1.0 1e8 0 1e8 1e8 3.0} {1e30 0.0 100 1.0 100 1e6} \
                    $numberer $system
                modesAgree [eigen {*}$solver 3] {0 9.8764220884e-09 2.00497503304e-06}
            }
        }
    }
}

scenario "beside multipliers a pivot far from a stiff bar is judged by the elements at its own DOF" {
    # A chain fixed at node 1: bars of 1000, 1, 1e30 and 1, node 2 tied to node 3 by equalDOF,
    # masses of 1 at node 2, 3 at node 3 and 1e8 at node 4, none at the end node 5. The end's
    # pivot, 1 of its bar of 1 alone, was judged against the bar of 1e30 elsewhere and refused,
    # no factor of K bounded the lowest mode, and every general system and solver refused it.
    # Reference: an 80-digit solution with the tie eliminated and node 5 condensed,
    # 9.99999960000002e-06.
    foreach numberer {RCM AMD Plain} {
        foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainTiedAtSecondNode {3.0 1.0 3.0 1e8 0} {1000 1.0 1e30 1.0} $numberer $system
                fix 1 1
                modesAgree [eigen {*}$solver 1] {9.99999960000002e-06}
            }
        }
    }
}

scenario "beside multipliers a free chain that no factor holds is bounded with its translation held" {
    # A free chain of seven nodes: bars of 1e30, 0, 1e6, 1, 1 and 1000, node 1 tied to node 6 by
    # equalDOF across the bar of 0; masses of 1 at nodes 1 and 2, 1e8 at node 4 and 3 at node 5.
    # Neither K nor K - σ·M formed, a pivot of 0.5 of terms of 2e6 judged against the tie's unit
    # of 1e30, and every general system and solver refused the modes as eaten at node 1. (In a
    # minimum degree order the last pivot is 0.5 of terms of 2e30, which quadruple precision
    # keeps to some three digits: refused there still.)
    # Reference: a 120-digit solution with the tie eliminated and the massless DOFs condensed,
    # 0 0.166666674666667 1.000000002.
    foreach numberer {RCM Plain} {
        foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainOfNodes {1.0 1.0 0 1e8 3.0 0 0}
                set element 0
                foreach stiffness {1e30 0.0 1e6 1.0 1.0 1000} {
                    incr element
                    uniaxialMaterial Elastic $element $stiffness
                    element truss $element $element [expr {$element + 1}] 1.0 $element
                }
                equalDOF 1 6 1
                constraints Lagrange
                numberer $numberer
                system $system
                modesAgree [eigen {*}$solver 3] {0 0.166666674666667 1.000000002}
            }
        }
    }
}

scenario "beside multipliers the highest of the lowest modes, far above the rest, is bounded by K + τ·M" {
    # Chains beside a bar of 1e30 that equalDOF ties across a bar of 0. A fixed chain of six
    # nodes: bars of 1, 0, 1e30, 0 and 1e6, node 4 tied to node 2, masses of 3 at nodes 2 to 4
    # and 1 at node 5; the bar's own mode, 5e29, kept 1e-16 of the mode of 0.111 beside it, which
    # K⁻¹ weighs by 5e29²/0.111, and was refused as 3 % off on every general system. A free chain
    # of five nodes: bars of 1e30, 0, 1000 and 1000, node 1 tied to node 5, masses of 1e8 and 1 in
    # turn: its bar's mode, 1e30, was refused alike on 35 of 36 calls.
    # References: 120-digit solutions with the tie eliminated and the massless DOFs condensed.
    foreach {masses bars tie fixed numberers count expected} {
        {0 3.0 3.0 3.0 1.0 0} {1.0 0.0 1e30 0.0 1e6} {4 2} 1 RCM 3 {0 0.111111111111111 5e29}
        {1e8 1.0 1e8 1.0 1e8} {1e30 0.0 1000.0 1000.0} {1 5} 0 {RCM AMD Plain} 4
        {0 7.499999984375e-6 2000.0000075 1.000000005e+30}
    } {
        foreach numberer $numberers {
            foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
                foreach solver {{} -genBandArpack -fullGenLapack} {
                    chainOfNodes $masses
                    set element 0
                    foreach stiffness $bars {
                        incr element
                        uniaxialMaterial Elastic $element $stiffness
                        element truss $element $element [expr {$element + 1}] 1.0 $element
                    }
                    if {$fixed} {
                        fix 1 1
                    }
                    equalDOF {*}$tie 1
                    constraints Lagrange
                    numberer $numberer
                    system $system
                    modesAgree [eigen {*}$solver $count] $expected
                }
            }
        }
    }
}

scenario "modes that the bound with the motions held passes but a count refuses are found again" {
    # A grid of bars, five nodes by three a unit apart, pinned at its first node; its members
    # of 100 but for bars of 1e9, 1e6, 1e30, 1, 1e8, 1e3 and 1e12, and masses of 1 and 2 but
    # for 1e8 at nodes 4, 13 and 15. The bound of K with its rigid motion held passed the
    # modes as the solver gave them, of which the count then refused mode 1 as unbalanced; K
    # - σ·M bounds neither, and the modes found again give them right.
    # Reference: a 90-digit solution, 0 5.37717589.
    wipe
    model basic -ndm 2 -ndf 2
    for {set row 0} {$row < 3} {incr row} {
        for {set column 0} {$column < 5} {incr column} {
            node [expr {5 * $row + $column + 1}] [expr {double($column)}] [expr {double($row)}]
        }
    }
    fix 1 1 1
    set stiffness {3 1e9 13 1e6 14 1e30 17 1.0 25 1e8 26 1000.0 29 1e12}
    set element 0
    foreach {from to} {1 2 2 3 3 4 4 5 6 7 7 8 8 9 9 10 11 12 12 13 13 14 14 15 1 6 2 7 3 8 4 9
                       5 10 1 7 3 7 3 9 5 9 6 11 7 12 8 13 9 14 10 15 7 11 7 13 9 13 9 15} {
        incr element
        set EA [expr {[dict exists $stiffness $element] ? [dict get $stiffness $element] : 100.0}]
        uniaxialMaterial Elastic $element $EA
        element truss $element $from $to 1.0 $element
    }
    foreach {node m} {2 1.0 3 2.0 4 1e8 5 2.0 6 1.0 7 2.0 8 1.0 9 1.0 10 2.0 11 2.0 12 1.0
                      13 1e8 14 1.0 15 1e8} {
        mass $node $m $m
    }
    constraints Transformation
    numberer AMD
    system SparseGEN
    modesAgree [eigen -symmBandLapack -standard 2] {0 5.37717589}
}

# A pendulum hung from node `from` by a bar of `EA1` to node 500 at (`x`, `y`), tied by equalDOF to
# node 501 there, which a bar of `EA2` hangs on node `to`; their masses `m1` and `m2`.
proc tiedPendulum {from to x y EA1 EA2 m1 m2} {
    node 500 $x $y
    node 501 $x $y
    foreach tag {500 501} i [list $from 501] j [list 500 $to] EA [list $EA1 $EA2] m [list $m1 $m2] {
        uniaxialMaterial Elastic $tag $EA
        element truss $tag $i $j 1.0 $tag
        mass $tag $m $m
    }
    equalDOF 500 501 1 2
}

scenario "beside Lagrange multipliers a tied pendulum leaves the highest modes right or refused" {
    # Beside the lattice's mode of 1e8 the solver's fourth of its highest eight, 3.541538e-06 for
    # 3.541546e-06, passed, as the quotient of its shape does, where no solution some ε·‖K‖ off
    # would have lost the digits: its residual weighed by each DOF's mass tells so. Beside a bar
    # of 1e30 the solver's -3.590694e+30 for the bar's own mode of 5e29 came out of the
    # refinement 4.038036e+26 with success. The values, of the rigid ties' model at 136 and 180
    # digits:
    set heavy {1e-6 1.00174509553e-6 1.13956801936e-6 3.54154569469e-6 100.000001
        200.0000005 1000.0 100000101.0}
    set stiff {377.831227223 423.057124074 1061.04269214 1129.57173453 2412.12880194
        200230.973115 1500056.92237 5.0e+29}
    foreach {model system solver} {
        heavy SparseGEN {} heavy BandGeneral -fullGenLapack heavy FullGeneral -genBandArpack
        stiff SparseGEN {} stiff SparseGEN -genBandArpack
    } {
        if {$model eq "heavy"} {
            latticeOfHeavyNodes {100 100 100 1e8 100 100 1000 100 100} {1 1e8 1e8 1e8 1}
            tiedPendulum 6 3 3.0 1.0 100 1.0 1e8 1
        } else {
            latticeOfRows 5 3 {1 2  2 3  3 4  4 5  6 7  7 8  8 9  9 10  11 12  12 13  13 14  14 15
                1 6  2 7  3 8  4 9  5 10  1 7  3 7  3 9  5 9  6 11  7 12  8 13  9 14  10 15  7 11
                7 13  9 13  9 15} {1e30 100 1000 1 100 100 100 100 100 1000 100 100 100 100 100 1e5
                100 100 100 1000 100 100 100 100 100 100 100 100 100 100} \
                {2 1 1 2 1 1 1 1 1e8 0 1e8 1 0 1}
            tiedPendulum 15 5 5.0 2.0 1e6 1.0 1 1
        }
        constraints Lagrange
        numberer RCM
        system $system
        rightOrRefused [list eigen {*}$solver -findLargest 8] [set $model] \
            "* at node * DOF *"
    }
}

scenario "beside Lagrange multipliers the lowest modes lose the stiffness that a tie's sum eats" {
    # A free chain whose node 2, on a bar of 1e30, is tied by equalDOF to node 3 on a bar of 100,
    # with no stiffness between them: every general system and solver gave its second and third
    # modes 2.668793e-05 3.855174e-03 (SparseGeneral) or 1.404162e-02 1.431021 (BandGeneral) with
    # success, where the transformation of the tie refused the call at node 2. The values, of an
    # 80-digit solve with the tie eliminated:
    foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            freeChain {1e30 0 100 1 100 1e6} {1e8 1 1e8 0 1e8 1e8 3} {2 3}
            constraints Lagrange
            numberer RCM
            system $system
            rightOrRefused {eigen {*}$solver 5} \
                {0 9.8764220884e-9 2.00497503304e-6 333333.343333 1.99999999e22} \
                "*round-off has eaten the stiffness at node 3 DOF 1*" \
                "round-off has eaten the stiffness at node 2 DOF 1"
        }
    }
}

scenario "a free part's rigid-body mode beside a support's eaten penalty passes the elements' check" {
    # A chain fixed at node 1 under a penalty of 1e11, which the bar of 1e30 to node 2 ate, and
    # nodes 7 and 8 free on a bar of 100, joined to the rest by a bar of no stiffness: the
    # rigid-body mode of that part has a quotient of the elements' K of 0 to round-off, which was
    # taken for a mode that quadruple precision cannot keep beside the eaten penalty, and every
    # call was refused. Its modes, of a solution in 120 digits, are 0 and 10.0123629192785.
    foreach system {BandSPD ProfileSPD UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfNodes {0 1.0 3.0 0 3.0 1.0 1.0 1.0}
            fix 1 1
            foreach {element stiffness} {1 1e30 2 100.0 3 100.0 4 1e7 5 100.0 6 0.0 7 100.0} {
                uniaxialMaterial Elastic $element $stiffness
                element truss $element $element [expr {$element + 1}] 1.0 $element
            }
            constraints Penalty 1e11 1e8
            numberer AMD
            system $system
            modesAgree [eigen {*}$solver 2] {0 10.0123629192785}
        }
    }
}

scenario "a strained mode below the round-off of 0 beside a bar of 1e30 keeps the count below it" {
    # A lattice pinned at node 1, a bar of 1e30 from node 2 to 3 and one of 1e12 from 2 to 6,
    # masses of 1e8 at nodes 2 and 5: its modes are 0, 9.9999991e-09, 6.82960455e-07 and 1e-06
    # (of an 80-digit solve), all far below the level at which the bar's round-off leaves a mode
    # no digits. The count below the third found, 1e-06, saw three where two were found, but was
    # set aside as one below round-off of 0, and 0 6.829605e-07 1e-06 passed with success.
    foreach handler {Transformation Plain {Penalty 1e12 1e12} Lagrange} {
        foreach system {BandGeneral SparseGEN} {
            foreach solver {{} -genBandArpack} {
                barLattice 3 1 {
                    1 2 1  2 3 1e30  3 4 100  5 6 1000  6 7 100  7 8 100  1 5 100  2 6 1e12
                    3 7 100  4 8 100  1 6 100  3 6 100  3 8 100
                } {2 1e8  5 1e8  6 2.0  7 1.0  8 2.0} {fix 1 1 1}
                constraints {*}$handler
                numberer AMD
                system $system
                rightOrRefused [list eigen {*}$solver 3] {0.0 9.9999991e-09 6.82960455e-07} \
                    "round-off has eaten the stiffness at node 3 DOF 1"
            }
        }
    }
}

scenario "modes below the round-off of 0 beside a bar of 1e30 are found by a wider solution" {
    # A chain fixed at node 1, bars of 1e9, 100, 100, 100, 0 and 1e30, masses of 1e8 at nodes 2
    # and 5: its last two nodes a free body on the bar of 1e30. Asked for two, the solvers gave 0
    # and 10, below the level at which the bar's round-off leaves a mode no digits; the count
    # below 10 saw two where one was found, and the modes were refused with no wider solution,
    # where the lowest two of three, 0 and 3.333333e-07 (of an 80-digit solve), are the count's.
    foreach handler {Transformation Plain {Penalty 1e12 1e12} Lagrange} {
        foreach system {BandGeneral SparseGEN} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                freeChain {1e9 100.0 100.0 100.0 0.0 1e30} {0 1e8 0 3.0 1e8 1.0 1.0} {}
                fix 1 1
                constraints {*}$handler
                numberer RCM
                system $system
                modesAgree [eigen {*}$solver 2] {0.0 3.33333317778e-07}
            }
        }
    }
}

# A chain of four nodes, node 1 fixed under a penalty of 1e74 and its bar to node 2 of no
# stiffness, bars of 100 and 1e4 beyond, nodes 3 and 4 tied under a penalty of 1e25 that eats the
# bars beside them; a mass of 1 at node 2 and of 1e8 at nodes 3 and 4.
proc freeChainBesideEatenTie {} {
    chainOfNodes {0 1.0 1e8 1e8}
    fix 1 1
    foreach {element stiffness} {1 0.0 2 100.0 3 1e4} {
        uniaxialMaterial Elastic $element $stiffness
        element truss $element $element [expr {$element + 1}] 1.0 $element
    }
    equalDOF 3 4 1
    constraints Penalty 1e74 1e25
}

scenario "a support's penalty on a DOF that nothing else holds leaves the chain's pivots their digits" {
    # Node 1 fixed under a penalty of 1e74, its bar to node 2 of no stiffness, nodes 3 and 4 tied
    # by a penalty of 1e25 that eats their bar of 1e4: the factor of the elements' K took the
    # digits of every pivot against the support's 1e74, which shares no entry with another
    # equation, refused them all, and the free chain's rigid-body mode was refused as eaten.
    # Its modes, of an 80-digit solve, are 0 and 100.0000005.
    foreach system {ProfileSPD SparseSYM BandGeneral UmfPack} {
        foreach solver {{} -genBandArpack} {
            freeChainBesideEatenTie
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver 2] {0 100.0000005}
        }
    }
}

scenario "beside Lagrange multipliers each highest mode found is counted where it stands" {
    # A free chain of nine nodes, bars of 100 to 1e4 beside one of 1e9 and one of none, masses of
    # 1e8 at nodes 4, 5 and 7, nodes 3 and 5 tied: the dense solution gave the highest seven's
    # second and third as 2.984739e-06 2.010128e-04 with success under every system, and so did
    # the iteration beside UmfPack. The values, of a 60-digit solve with node 5 eliminated:
    set expected {0.0 2.98484945702206e-6 0.000201013143443078 38.1966018486192
        261.803399151383 1000.00001 1000010009.9999}
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfNodes {1.0 1.0 3.0 1e8 1e8 1.0 1e8 1.0 1.0}
            foreach EA {100 100 100 100 1e9 1e4 1000 0} tag {1 2 3 4 5 6 7 8} {
                uniaxialMaterial Elastic $tag $EA
                element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
            }
            equalDOF 3 5 1
            constraints Lagrange
            numberer RCM
            system $system
            rightOrRefused [list eigen {*}$solver -findLargest 7] $expected "at node * DOF *"
        }
    }
    # A chain on a support that a multiplier holds, a bar of 1e30 beside it: its highest two
    # came out 66.66667 1.000001e+08 with success under every system and solver, as if node 6
    # stood still.
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfNodes {0 0 0 1e8 3.0 0 1.0 1e8}
            fix 1 1
            foreach EA {100 1e30 100 100 100 1e6 1e8} tag {1 2 3 4 5 6 7} {
                uniaxialMaterial Elastic $tag $EA
                element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
            }
            constraints Lagrange
            numberer RCM
            system $system
            rightOrRefused [list eigen {*}$solver -findLargest 2] \
                {66.6633013399269 100000100.990033} "at node * DOF *"
        }
    }
    # The count within the constraints is of the matrix that they border: that of the penalty
    # factor, beside a bar of 1e30, found no eigenvalue about this lattice's right 146.6156.
    pinnedLattice {1 2 3 4 5 6 7 8 500 501} {0 1 2 3 0 1 2 3 4 4} {0 0 0 0 1 1 1 1 1 1} {
        1 2 100  2 3 100  3 4 100  5 6 100  6 7 1e7  7 8 100  1 5 100  2 6 100  3 7 1e30
        4 8 1e14  1 6 100  3 6 100  3 8 100  8 500 1.0  501 4 100
    }
    equalDOF 500 501 1 2
    foreach node {2 3 4 5 7 8 501} m {1.0 1e8 1.0 1.0 2.0 1e8 2.0} {
        mass $node $m $m
    }
    constraints Lagrange
    numberer RCM
    system SparseGEN
    modesAgree [eigen -findLargest 6] {100 146.615603 190.562113 200 1.00000001e14 5.0000001e29} \
        1e-6 1e-7
}

scenario "a shape that round-off mixed with a rigid-body motion beside an eaten tie goes to the elements' check" {
    # The chain of freeChainBesideEatenTie, numbered by AMD: the solvers' first mode, 4.39905
    # from the dense one, is the free chain's rigid-body motion, its light end 7 % off it, and its
    # quotient of the elements' K, 2.4e-9, lay below the round-off of the tie's 1e25 in quadruple
    # precision: the check by the elements was not tried, and the call was refused as eaten at
    # node 4.
    foreach system {BandSPD SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            if {$system eq "BandSPD" && $solver eq ""} {
                continue
            }
            freeChainBesideEatenTie
            numberer AMD
            system $system
            modesAgree [eigen {*}$solver 2] {0 100.0000005}
        }
    }
}

scenario "beside Lagrange multipliers a stiff bar's tie moves with the DOFs beside it, or is refused" {
    # A bar of 1e30 ties its two ends along itself alone. Beside one of 1e9 at 45° to the pin,
    # the group that it ties moves only as the bar of 1e9 lets it, its lower end across that bar,
    # against bars of 100: the round-off of the bar of 1e30 held that motion still in the solver's
    # modes, the force left on it was judged along the tie alone, where the bar of 1e9 held it,
    # and every general system gave 3.147541e-09 1.106240e-08 for the lattice of nine and
    # 2.388909e-09 for the lattice of two rows, with success. The values, of 200-digit solves
    # with the tie eliminated:
    foreach {model expected refusal} {
        nine {3.1470324657e-9 1.09850060112e-8} "at node 5 DOF 2"
        rows {2.38863449269e-9} "at node 7 DOF 1"
    } {
        foreach system {BandGeneral FullGeneral SparseGEN UmfPack} {
            foreach solver {{} -genBandArpack} {
                if {$model eq "nine"} {
                    latticeOfNine {100 100 100 100 1e5 100 100 100 100 1e9 100 100 1e30 100 100
                        100} {1.0 1.0 1e8 1.0 0 1.0 2.0 2.0}
                    fix 3 0 1
                    tiedPendulum 9 3 3.0 2.0 1.0 1.0 1.0 1e8
                } else {
                    barLattice 4 1 {1 2 1e9  2 3 100  3 4 100  4 5 100  6 7 1e30  7 8 100  8 9 100
                        9 10 100  1 6 100  2 7 100  3 8 100  4 9 100  5 10 100  1 7 1e12  3 7 100
                        3 9 100  5 9 100} {2 1.0  4 1.0  5 1.0  6 1e8  9 1.0  10 1.0} \
                        {fix 1 1 1; fix 5 0 1}
                    tiedPendulum 10 5 5.0 1.0 1.0 1.0 1e8 1.0
                }
                constraints Lagrange
                numberer AMD
                system $system
                rightOrRefused [list eigen {*}$solver [llength $expected]] $expected $refusal
            }
        }
    }
    # Without the pendulum the lowest modes of the lattice of nine are right, and stay so.
    foreach system {BandGeneral SparseGEN} {
        latticeOfNine {100 100 100 100 1e5 100 100 100 100 1e9 100 100 1e30 100 100 100} \
            {1.0 1.0 1e8 1.0 0 1.0 2.0 2.0}
        fix 3 0 1
        constraints Lagrange
        numberer AMD
        system $system
        modesAgree [eigen 2] {5.38469890532e-7 1.10003864716e-6}
    }
}

scenario "a Ritz pair whose shape cancels to round-off is no mode of the model" {
    # The lattice of nine held at node 3 across, beside bars of 1e9 and masses of 1e8, under
    # support penalties of 1e43: a step from the dense solution's shapes gave a Ritz pair whose
    # columns cancelled to an M-norm of -5.2e-10, and its value 76.44321, no mode of the model
    # (the quotient of its shape is 1.4e8), was given between 25.01668 and 86.62870 with success
    # under every system numbered plainly. The values, of a 60-digit solve:
    set expected {1.274653416e-07 4.999999956e-07 1.346310549e-06 25.01667775 86.62870476
        99.99998586 146.6840833 200.0000005}
    foreach system {BandGeneral FullGeneral UmfPack} {
        latticeOfNine {100 100 100 100 1e9 100 100 100 1 1e9 100 100 1e6 100 1000 100} \
            {1 1e8 1 1 0 1e8 1 1}
        fix 3 0 1
        constraints Penalty 1e43 1e72
        numberer Plain
        system $system
        rightOrRefused {eigen -fullGenLapack 8} $expected "at node * DOF"
    }
}

scenario "beside multipliers and no factor, a lowest mode refined far from the solution's is refused" {
    # Under Lagrange multipliers, numbered by minimum degree, the dense solution of the lattice on
    # a post of 1e40 gave 1.270450e-07 for its first mode, which the refinement moved to 1.344745e-07
    # for 1.341354e-07: no factor of K held the post beside the soft bars, and the call passed
    # with success under every system. The values, of an 80-digit solve:
    set expected {1.341354203635e-07 3.592962509979e-07 9.549609529067e-07 1e-06 17.67766988321
        24.74343019867 42.12761757071 70.45469367905 92.58730953543 100.0000005 100.000001
        226.141553306 270.2580131842}
    foreach system {BandSPD BandGeneral UmfPack} {
        foreach solver {{} -fullGenLapack} {
            latticeOnStiffPost 1e40
            constraints Lagrange
            numberer AMD
            system $system
            rightOrRefused [list eigen {*}$solver 13] $expected "at node * DOF" \
                "the pivot of equation"
        }
    }
}

scenario "beside Lagrange multipliers a shape's break of a support keeps no energy in its mode" {
    # A plane frame of two bays on three fixed nodes, the beam between the last two supports and
    # the roof beam over them of a modulus 1e9 times the rest's: the shape of the second highest
    # mode broke the supports by 3.8e-6 of its largest entry, where that beam's 8e14 stands, and
    # its quotient by K and M, 134319.4, was given with success for 134320.0. The values, of a
    # solve in extended precision with the supports eliminated:
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            wipe
            model basic -ndm 2 -ndf 3
            foreach node {1 2 3 4 5 6} x {0 5 10 0 5 10} y {0 0 0 3 3 3} {
                node $node $x.0 $y.0
            }
            foreach node {1 2 3} {
                fix $node 1 1 1
            }
            geomTransf Linear 1
            foreach {tag i j E I} {1 1 4 2e8 0.002  2 2 5 2e8 0.0002  3 3 6 2e8 0.0002
                                   4 1 2 2e8 0.0002  5 2 3 2e17 2e-5  6 4 5 2e8 2e-5
                                   7 5 6 2e17 0.0002} {
                element elasticBeamColumn $tag $i $j 0.02 $E $I 1
            }
            foreach node {4 5 6} {
                mass $node 10.0 10.0 0.0
            }
            constraints Lagrange
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver -findLargest 3] \
                {133385.778897261 134320.008791557 160000000041777.781} 1e-6
        }
    }
}

# A lattice of two bays pinned at node 1 and on a roller at node 3, a bar of 1 from node 6 to node
# 500, tied by equalDOF to node 501, and one of 1 from there back to node 3; the other bars 100.
proc latticeWithTiedEnd {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 2 0  4 0 1  5 1 1  6 2 1  500 3 1  501 3 1} {
        node $tag $x.0 $y.0
    }
    fix 1 1 1
    fix 3 0 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 1.0
    foreach {tag i j material} {1 1 2 1  2 2 3 1  3 4 5 1  4 5 6 2  5 1 4 1  6 2 5 1  7 3 6 1
                                8 1 5 1  9 3 5 1  10 6 500 1  11 501 3 2} {
        element truss $tag $i $j 1.0 $material
    }
    equalDOF 500 501 1 2
    foreach {node m} {2 2.0  3 1e8  4 1.0  5 2.0  6 1e8  500 1.0} {
        mass $node $m $m
    }
}

scenario "the highest modes beside a twin not asked for are stepped about a shift just above them" {
    # Under a support's penalty of 1e99 and a tie's of 1e88, the tie's two modes lie 100 apart at
    # 2e88, and asked for four, the dense solution left the one it gave a residual of 8.5e-7 of
    # its K·φ in the soft DOFs, some ε·‖K‖, which no count of a gap below it could weigh, as
    # the twin lies there: refused under every system numbered by RCM. The values, of a 250-digit
    # solve:
    foreach system {BandSPD ProfileSPD SparseSYM BandGeneral FullGeneral UmfPack} {
        latticeWithTiedEnd
        constraints Penalty 1e99 1e88
        numberer RCM
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest 4] \
            {1.9999999999999999e88 9.9999999999999997e98 9.9999999999999997e98 9.9999999999999997e98}
    }
}

# Two by one panels pinned at node 1 and held up at node 3, a bar of 1e100 from node 1 to node 2
# and one of 1e30 from node 1 to node 5, bars of 1 to 1000 elsewhere; node 500 beside node 6,
# tied to node 501, which a bar of 1 joins to node 3. Masses of 1 and 2, and 1e8 at nodes 2, 3
# and 500.
proc latticeBesideBarsOf1e30And1e100 {} {
    barLattice 2 1 {
        1 2 1e100  2 3 1  4 5 100  5 6 1000  1 4 100  2 5 100  3 6 100  1 5 1e30  3 5 100
        6 500 100  501 3 1
    } {2 1e8  3 1e8  4 1  5 2  6 2  500 1e8  501 1} {
        node 500 3.0 1.0; node 501 3.0 1.0; fix 1 1 1; fix 3 0 1
    }
    equalDOF 500 501 1 2
}

# A plane frame's nodes, of `tag x y` triples, with nodes 1 and 2 at its feet standing on springs
# of `across` and `up` to fixed nodes 1000 and 1001 beside them; transformation 1 linear.
proc frameOnSpringsAtFeet {nodes across up} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} [concat $nodes {1000 0 0  1001 4 0}] {
        node $tag $x.0 $y.0
    }
    fix 1000 1 1 1
    fix 1001 1 1 1
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 $across
    uniaxialMaterial Elastic 2 $up
    element zeroLength 1 1000 1 -mat 1 2 -dir 1 2
    element zeroLength 2 1001 2 -mat 1 2 -dir 1 2
}

# A portal whose feet of mass 10 stand on springs of 0.036 across and 0.018 up, on a column and
# beam of 2e17 and a column of 2e8 and I 2e-7; masses of 1e9 at the top, the joints' turns of none.
proc portalOnSoftSprings {} {
    frameOnSpringsAtFeet {1 0 0  2 4 0  3 0 3  4 4 3} 0.035555555555555556 0.017777777777777778
    element elasticBeamColumn 3 1 3 0.02 2e17 0.0002 1
    element elasticBeamColumn 4 2 4 0.02 2e8 2e-7 1
    element elasticBeamColumn 5 3 4 0.02 2e17 0.0002 1
    foreach {node m} {1 10.0  2 10.0  3 1e9  4 1e9} {
        mass $node $m $m 0.0
    }
}

scenario "a highest mode that the solution missed beside a stiff part is located by the counts" {
    # The stiff part's round-off leaves a dense solution no digit of a mode far below it, and its
    # refinement gave another in its place; the count in quadruple precision refused that as not
    # among the highest asked for, under every system:
    # - beside a bar of 1e100, whose round-off is some 1e84, the bar of 1e30's own mode came out
    #   9.35e25 or 3.7e30 (Transformation);
    # - beside a column and beam of 2e17, the portal's lowest of its highest seven came out
    #   8.6e-12 or 1.5e-11 for 1.78e-11 (Lagrange, within the multipliers' constraints).
    # The values, of 60- and 250-digit solves with the supports and the tie eliminated:
    foreach {setup handler numberer system solver count expected} {
        latticeBesideBarsOf1e30And1e100 Transformation AMD BandGeneral -fullGenLapack 2
        {3.5355339059327e29 1e92}
        latticeBesideBarsOf1e30And1e100 Transformation AMD ProfileSPD {} 2 {3.5355339059327e29 1e92}
        latticeBesideBarsOf1e30And1e100 Transformation AMD SparseSYM -genBandArpack 2
        {3.5355339059327e29 1e92}
        latticeBesideBarsOf1e30And1e100 Transformation AMD UmfPack -fullGenLapack 2
        {3.5355339059327e29 1e92}
        portalOnSoftSprings Lagrange RCM SparseGEN {} 7
        {1.7777777481e-11 1.2795434425e-10 0.44800000716 133333.33644 1999999.9899 190476194523.86
         133333334666666.67}
        portalOnSoftSprings Lagrange RCM BandGeneral -fullGenLapack 7
        {1.7777777481e-11 1.2795434425e-10 0.44800000716 133333.33644 1999999.9899 190476194523.86
         133333334666666.67}
    } {
        $setup
        constraints $handler
        numberer $numberer
        system $system
        modesAgree [eigen {*}$solver -findLargest $count] $expected
    }
}

# A portal whose feet of mass 1e9 stand on springs across, up and turning (`feet`, three for each
# foot), its members `i j E I` in turn (`members`); masses of 10 at the top, the joints' turns of
# none.
proc portalOnTurningFeet {feet members} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 4 0  3 0 3.5  4 4 3.5  1000 0 0  1001 4 0} {
        node $tag $x.0 $y
    }
    fix 1000 1 1 1
    fix 1001 1 1 1
    geomTransf Linear 1
    set tag 0
    foreach E $feet {
        uniaxialMaterial Elastic [incr tag] $E
    }
    element zeroLength 1 1000 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 1001 2 -mat 4 5 6 -dir 1 2 3
    set tag 2
    foreach {i j E I} $members {
        element elasticBeamColumn [incr tag] $i $j 0.02 $E $I 1
    }
    foreach {node m} {1 1e9  2 1e9  3 10.0  4 10.0} {
        mass $node $m $m 0.0
    }
}

scenario "the highest modes that a count beside stiff beams refused are judged with more of them" {
    # A beam's own round-off beside a column of 2e17, some 0.07 at its ends, outweighs K - σ·M of
    # the soft modes, and the count of the elements' K in quadruple precision found one
    # eigenvalue below the lowest of the highest asked for where there are two: the portals'
    # highest seven and six, right as found, were refused as missing one, "eaten at node 2 DOF 3"
    # or "not among the highest modes", under every system and solver. Beside a column of 2e13
    # the dense solution's lowest of the highest six came out 1.30785e-11 for 2.14625e-11, and
    # its seven refused a mode of 3.01445e-09 that the model has not. The values, of 60-digit
    # solves with the supports eliminated:
    set onStiffColumn [list portalOnTurningFeet {
        0.005597667638483964 0.011195335276967928 0.41142857142857137
        0.005597667638483964 0.8396501457725947 0.41142857142857137
    } {1 3 2e8 0.002  2 4 2e17 0.002  3 4 2e8 2e-5}]
    set besideStiffColumn {
        5.9440371820971e-11 8.9425498404904e-10 1.6281652775483e-07 48.527770261049
        114360.09832775 200016.28282947 114285715428645.78
    }
    set onLessStiffColumn [list portalOnTurningFeet {
        0.005597667638483964 0.011195335276967928 0.041142857142857134
        0.011195335276967928 0.011195335276967928 0.041142857142857134
    } {1 3 2e13 0.0002  2 4 2e8 2e-7  3 4 2e8 2e-5}]
    set besideLessStiffColumn {
        2.1462499723076e-11 5.4349474171355e-09 12.554909204077 114304.94307772 200012.28337526
        11428571562.085
    }
    set onSoftSprings {
        1.2795434425e-10 0.44800000716 133333.33644 1999999.9899 190476194523.86 133333334666666.67
    }
    foreach {setup handler system solver count expected} [list \
        $onStiffColumn Lagrange SparseGEN {} 7 $besideStiffColumn \
        $onStiffColumn Lagrange BandGeneral -fullGenLapack 7 $besideStiffColumn \
        $onStiffColumn Transformation UmfPack {} 7 $besideStiffColumn \
        $onLessStiffColumn Lagrange SparseGEN -fullGenLapack 6 $besideLessStiffColumn \
        portalOnSoftSprings Lagrange SparseGEN {} 6 $onSoftSprings \
        portalOnSoftSprings Transformation FullGeneral -fullGenLapack 6 $onSoftSprings \
    ] {
        {*}$setup
        constraints $handler
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest $count] $expected
    }
}

# A two-storey frame on springs of 8889 across and 17778 up at both feet, whose masses of 1e9
# stand on them; a stiff beam and upper column of 2e17, massless joints, masses of 10 at the top,
# where the beam end sits on a node of its own tied across by equalDOF.
proc frameOnSpringsWithTiedEnd {} {
    frameOnSpringsAtFeet {1 0 0  2 4 0  3 0 3  4 4 3  5 0 6  6 4 6  2006 4 6} 8888.888888888889 \
        17777.777777777777
    foreach {tag i j E I} {
        3 1 3 2e8 2e-7  4 2 4 2e8 0.002  5 3 5 2e17 0.002  6 4 6 2e8 2e-4  7 3 4 2e17 0.002
        8 5 2006 2e8 2e-4
    } {
        element elasticBeamColumn $tag $i $j 0.02 $E $I 1
    }
    equalDOF 6 2006 1 2
    foreach {node m} {1 1e9  2 1e9  5 10.0  6 10.0} {
        mass $node $m $m 0.0
    }
}

scenario "under Lagrange multipliers the highest modes beside a twin not asked for are stepped" {
    # The feet's two vertical modes lie 9e-8 of themselves apart, and asked for the highest five,
    # the upper of them was left a residual of 0.707 of its K·φ along the stiff beam, which moves
    # it by 1.4e-6 of itself; no count proves a gap below it, where its twin lies, and the step
    # just above it was taken only without multipliers: refused under every general system and
    # solver. The values, of a 60-digit solve with the supports and the tie eliminated:
    foreach {system solver} {
        BandGeneral {}  SparseGEN -fullGenLapack  UmfPack -genBandArpack
    } {
        frameOnSpringsWithTiedEnd
        constraints Lagrange
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest 5] \
            {1.77777776e-5 1910.332787310938 68840.57917855346 143065.8529881520 203456.3393202394}
    }
}

scenario "beside a stiff bar the lowest modes of a lattice that no count held are refused" {
    # Where no count by the elements' K could be made, the count with the stiff bars held rigid
    # let each of these pass wrong with success:
    # - a pendulum tied by equalDOF beside a bar of 1e30, Lagrange: that count skipped every model
    #   with multipliers (1e-06 0.07981886 for 1.7157284e-07 1e-06);
    # - beside a bar of 1e100 and nodes without mass, Lagrange: it refused where a motion had no
    #   mass, though a mode holds such motions in balance (1e-06 1e-06 for 3.3182136e-07 1e-06);
    # - a bar of 1e50 beside one of 1e12: the round-off of the bar of 1e12 reached every margin
    #   of that count, unless that bar too is held rigid (1e-06 for 8.2842708e-07);
    # - under penalties of 1e50 the count by the elements' K found one mode more at the nearest
    #   margin, which was taken for the highest not yet refined (0 5.000009e-07 for 0
    #   4.9999998e-07).
    # The pendulum's 0.0798188, no eigenvalue to the digits given, is refused by its residual
    # weighed within the tie, the bar of 1e30 held apart, before any count.
    # The values, of 300-digit solves with the supports and ties eliminated:
    foreach {columns bars masses setup handler numberer system call expected pattern} {
        3 {1 2 100  2 3 100  3 4 100  5 6 100  6 7 100  7 8 100  1 5 100  2 6 1e30  3 7 100
           4 8 100  1 6 100  3 6 1e12  3 8 100} {1 1  2 1e8  4 1  5 2  6 1  7 1  8 1}
        {fix 3 1 1; fix 4 0 1; tiedPendulum 8 4 4.0 1.0 1.0 1.0 1.0 2.0}
        Lagrange AMD FullGeneral {eigen 2} {1.71572841384e-7 9.9999996e-7}
        "round-off has left mode 1 of *, 0.0798188, a residual*which can move its eigenvalue"
        2 {1 2 100  2 3 100  4 5 1e100  5 6 100  1 4 100  2 5 100  3 6 100  1 5 100  3 5 1e12}
        {2 1  4 1e8  6 1e8} {fix 3 1 1; fix 1 0 1}
        Lagrange RCM BandGeneral {eigen -fullGenLapack 2} {3.31821360866e-7 1e-6}
        "mode 1 of * was missed: with the stiff bars held rigid*at node 5 DOF 1"
        2 {1 2 100  2 3 100  4 5 100  5 6 1e50  1 4 100  2 5 100  3 6 100  1 5 100  3 5 1e12}
        {1 2  2 1  4 1  5 1  6 1e8} {fix 3 1 1; fix 1 0 1}
        Transformation RCM SparseGeneral {eigen -genBandArpack 1} {8.28427078768e-7}
        "mode 1 of * was missed: with the stiff bars held rigid*at node 5 DOF 1"
        3 {1 2 100  2 3 100  3 4 100  5 6 100  6 7 100  7 8 100  1 5 1e30  2 6 100  3 7 100
           4 8 100  1 6 1.0  3 6 100  3 8 100} {3 1e8  4 1  5 1  6 2  7 1  8 1} {fix 1 1 1}
        {Penalty 1e50 1e8} RCM BandGeneral {eigen -fullGenLapack 2} {0 4.9999998375e-7}
        "mode 2 of * was missed: 2 eigenvalues of K and M*lie below"
    } {
        barLattice $columns 1 $bars $masses
        eval $setup
        constraints {*}$handler
        numberer $numberer
        system $system
        rightOrRefused $call $expected $pattern
    }
}

# Four by two panels pinned at node 1, which a bar of 1e30 joins to node 6 above it; bars of 1 to
# 1e14 elsewhere, masses of 1 and 2 and two of 1e8. It has a mechanism.
proc latticeOnSupportPost {} {
    barLattice 4 2 {
        1 2 1e5  2 3 1e9  3 4 100  4 5 100  6 7 100  7 8 100  8 9 100  9 10 1e9  11 12 100
        12 13 100  13 14 100  14 15 100  1 6 1e30  2 7 100  3 8 100  4 9 1e9  5 10 1e14  1 7 100
        3 7 1e7  3 9 100  5 9 100  6 11 100  7 12 100  8 13 100  9 14 100  10 15 100  7 11 1.0
        7 13 100  9 13 100  9 15 100
    } {3 2  4 1  5 1  7 1  8 1  10 1e8  11 2  12 1  13 1  14 1  15 1e8} {fix 1 1 1}
}

# Two by two panels pinned at node 1, which a bar of 1e30 joins to node 4 above it; node 9 hangs
# on a bar of 1e6 to node 500, tied to node 501, which a bar of 1 joins to node 3. It has a
# mechanism.
proc tiedLatticeOnSupportPost {} {
    barLattice 2 2 {
        1 2 1e14  2 3 100  4 5 100  5 6 1e9  7 8 100  8 9 100  1 4 1e30  2 5 100  3 6 100
        1 5 1e8  3 5 100  4 7 1e5  5 8 100  6 9 100  5 7 100  5 9 1000  9 500 1e6  501 3 1.0
    } {2 1  3 1e8  5 2  6 1  7 1  8 1e8  9 1  500 1e8  501 1e8} {
        node 500 3.0 2.0
        node 501 3.0 2.0
        fix 1 1 1
        equalDOF 500 501 1 2
    }
}

scenario "beside multipliers a lowest mode whose shape breaks its tie by round-off keeps no energy of it" {
    # A loop of bars 1e20 1 100 1e6 1e7, its node 6 tied back to node 3: the dense system's lowest
    # mode came 0.1270896 with success for 0.3333333, its multiplier of 4.6e14 times a break of one
    # ulp; with a bar of 1e40 0.3333321 with no break at all, the work of the bars beside the tie
    # summed between the terms of its multiplier of 1.1e14. Eight bars with a bar of 1e30 between
    # the tied nodes 3 and 4: 1.000735e-06 for 9.9999995e-07, the bar's energy of a break of two
    # ulps. Beside a support's post of 1e30 that
    # the solution moved with the support by round-off, holding the support strains the post, and
    # right modes were refused for it: a lattice's mechanism came out 3.9e-18 held for 2.9e-17, a
    # tied lattice's 2.2e-11 for 1.2e-25 and its second mode up to 1.8 % above 3.66738e-09. Of the
    # tied lattice the dense solver's shapes held modes 1, 2 and 4 of its lowest three, the third
    # left in one whose value, 0.0156, lay at the round-off of the largest, 1e14: its lowest three
    # were refused as missing one and its lowest four to six as unbalanced at node 501. A chain fixed at node 1, its bar of 1000 beside one of 1e30
    # and its heavy end tied by equalDOF: the solvers' shape left the end 6.4e-5 of itself behind
    # its tie, and its quotient held by the shape's own mass came out 1.000128e-05 for
    # 9.9999996e-06, as the refined one, and 9.998720e-06 under the sparse systems, with success.
    # Chains whose nodes equalDOF ties across a bar of 1e25 or 1e30, their quotients high by the
    # break's energy in that bar: bars 1e4 1e30 1e20 1e3 1e4, nodes 2 and 3 tied, where a step's shape
    # broke the tie by two ulps and put 1.6e-6 into its quotient, 0.9884453 for 0.98844372 with
    # success, as the modes of that step were restored without their held quotient, then refused;
    # bars 1e4 1e20 1e30, nodes 3 and 4 tied, refused as breaking the tie by 8e-6 of 96.1538; and
    # bars 1 1e6 1e25 1e6, nodes 3 and 4 and nodes 2 and 5 tied, 1.000001e-08 for 9.9999996e-09.
    # The values, of 80-digit solves (250 of the last three) with the tied nodes merged:
    set all {{} -genBandArpack -fullGenLapack}
    foreach {model count expected solvers} {
        {freeChain {1e20 1.0 100.0 1e6 1e7} {0 1e8 1 0 1 1} {3 6}; fix 1 1} 3
        {0.3333333296297 15000150.15167 1000000000000.0} all
        {freeChain {100.0 1e14 1e30 100.0 100.0 100.0 1e4} {0 0 1 1e8 3 0 0 1} {3 4}; fix 1 1} 1
        {9.99999949999e-07} all
        {freeChain {1000.0 1e30 100.0} {0 1 3 1e8} {3 4}; fix 1 1} 1 {9.99999960000e-06} all
        {freeChain {1e4 1e30 1e20 1e3 1e4} {0 1e4 0 1 3 100} {2 3}; fix 1 1} 2
        {0.988443724196 8.97323711645} all
        {freeChain {1e4 1e20 1e30} {0 3 100 1} {3 4}; fix 1 1} 1 {96.1538461538} all
        {freeChain {1.0 1e6 1e25 1e6} {0 3 0 1 1e8} {3 4 2 5}; fix 1 1} 1 {9.9999996e-09} all
        {freeChain {1e40 1.0 100.0 1e6 1e7} {0 1e8 1 0 1 1} {3 6}; fix 1 1} 3
        {0.3333333296297 15000150.15167 1e32} all
        latticeOnSupportPost 3 {0 3.57645712927e-07 1.34196752194e-06} all
        tiedLatticeOnSupportPost 3 {0 3.66737979906e-09 6.33323048201e-07} all
        tiedLatticeOnSupportPost 6
        {0 3.66737979906e-09 6.33323048201e-07 7.15269031022e-07 1.39655915493e-06 1.7258785723e-06}
        all
    } {
        if {$solvers eq "all"} {
            set solvers $all
        }
        foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
            foreach solver $solvers {
                eval $model
                constraints Lagrange
                numberer AMD
                system $system
                modesAgree [eigen {*}$solver $count] $expected 1e-6
            }
        }
    }
}

# Three by two panels of bars of 100, one of 1e9 and one of 1000, free, masses of 1 and 1e8;
# node 12 hangs on a bar of 1 to node 500, tied to node 501, which a bar of 1 joins to node 4.
proc freeLatticeOfHeavyNodes {} {
    barLattice 3 2 {
        1 2 100  2 3 100  3 4 100  5 6 100  6 7 100  7 8 100  9 10 100  10 11 100  11 12 100
        1 5 100  2 6 100  3 7 1e9  4 8 100  1 6 100  3 6 1000  3 8 100  5 9 100  6 10 100
        7 11 100  8 12 100  6 9 100  6 11 100  8 11 100  12 500 1.0  501 4 1.0
    } {1 1  2 1e8  3 1  4 1e8  5 1e8  6 1  7 1  8 2  9 1e8  10 1  11 2  12 1  500 1  501 1e8} {
        node 500 4.0 2.0
        node 501 4.0 2.0
        equalDOF 500 501 1 2
    }
}

scenario "the dense solver's lowest value below 0 at the round-off of the largest reaches the modes there" {
    # The lattice's largest mode is 2e9, and the dense solution gave its lowest as -1.9e-10: the
    # block refined from it reached only the lowest four of the ten modes below 2.3e-6, and the
    # pair beyond it, 4.758473e-07 and 7.163571e-07, each refined alone at its own value, kept
    # residuals of 2.9e-6 and 8.8e-4 of their K·φ: asked for six to ten, every system refused the
    # modes. The values, of a 60-digit solve with the tied nodes merged:
    set expected {
        0 0 0 7.44443069138e-09 1.44040979550e-08 4.75847267871e-07 7.16357091717e-07
        8.26523598632e-07 1.12868492338e-06 2.25775073075e-06
    }
    foreach {system count} {BandGeneral 6  FullGeneral 7  SparseGEN 8  UmfPack 10} {
        freeLatticeOfHeavyNodes
        constraints Lagrange
        numberer AMD
        system $system
        modesAgree [eigen -fullGenLapack $count] [lrange $expected 0 [expr {$count - 1}]] 1e-6
    }
}

scenario "the dense solver's modes within the ties balanced within a mode's allowance stay as refined" {
    # A free chain of bars 100 0 1e30 1e6 1e6 1e6, nodes 4 and 6 tied, masses of 3 and 1e8: the
    # dense solution's lowest came out below 0 at the round-off of the bar, and its four lowest
    # modes, right and 5.6e-12 short of balanced within the ties, were refined again reaching a
    # thousand times that round-off, balanced there and unbalanced in the model: every system and
    # solver refused them. The values, of an 80-digit solve with the tied nodes merged:
    foreach system {BandGeneral SparseGeneral} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOfBars {100 0 1e30 1e6 1e6 1e6} false {1e8 3 3 1e8 1e8 3}
            mass 1 3.0
            equalDOF 4 6 1
            constraints Lagrange
            numberer RCM
            system $system
            modesAgree [eigen {*}$solver 4] {0 0 0.0399999982 33.3333343333} 1e-6
        }
    }
}

scenario "the highest mode beside a stiffness eaten at a DOF without mass is not counted for it" {
    # A lattice pinned at node 1 and held across at node 4, bars of 1e30 and 1e100 beside ones of
    # 1 to 1e8 at nodes 3 and 8 without mass: where a stiffness eaten at a DOF without mass sent
    # the lowest modes to a count, the highest mode was counted too, and under Lagrange refused
    # as one whose count round-off of K - σ·M had eaten. Its value, of a 60-digit solve:
    foreach system {BandGeneral SparseGEN FullGeneral UmfPack} {
        foreach solver {{} -fullGenLapack} {
            barLattice 3 2 {
                1 2 100  2 3 100  3 4 100  5 6 100  6 7 100  7 8 100  9 10 100  10 11 1000
                11 12 100  1 5 100  2 6 100  3 7 1e30  4 8 1e100  1 6 1e8  3 6 100  3 8 100
                5 9 100  6 10 100  7 11 100  8 12 100  6 9 1  6 11 1e100  8 11 100
            } {2 2.0  4 1e8  6 2.0  7 1e8  9 1e8  10 1.0  11 1.0  12 1.0} {fix 1 1 1; fix 4 0 1}
            constraints Lagrange
            numberer RCM
            system $system
            near [eigen {*}$solver -findLargest 1] 1.06066017178e+100 1e-6
        }
    }
}

scenario "beside multipliers a quotient at the stiff parts' round-off is no mode of 0 in a held model" {
    # Chains fixed at node 1 beside bars of 1e30 and 1e40 that equalDOF ties across, each given
    # wrong with success:
    # - bars 100 1 1e40 1e30 1, node 2 tied to node 5: asked for two, the dense solution's four
    #   modes gave -1.1e20 for the lowest, refined to 1.243735e+10, a shape that stretched the bar
    #   of 1e30 by 1.1e-6, within the round-off of the bar of 1e40, and passed as a mode of 0 to
    #   that round-off: 0.01 1.243735e+10 on every call, where the chain has no motion that
    #   strains nothing;
    # - bars 1e6 100 1 1e30 1e40, nodes 5 and 6 and nodes 2 and 4 tied: the two lowest modes
    #   stood for the two motions that σ·M held in the check's factor, and the residual of the
    #   first, the heavy node 3's own, was taken without its share along the second, the tied
    #   part's motion of 1e-4 that its shape lacked: 1.010000e-06 for 1.009898e-06; asked of the
    #   sparse systems, where no modes stood for those motions, the factor was dropped and the
    #   second came out 1.877600e-02 for 0.01000098, bounded by nothing;
    # - bars 10 1e30 1e4 1e30, nodes 4 and 5 tied: the shape stretched the bar of 1e30 between
    #   them by its round-off, 3.374294e-08 for 3.332963e-08, its quotient with the tie held the
    #   model's, both below the round-off of the stiff bars and so taken as agreeing;
    # - bars 1 1e6 1e25 1e6, nodes 3 and 4 and nodes 2 and 5 tied: so, within 1e-6 of each
    #   other, 1.000001e-08 for 9.9999996e-09;
    # - bars 100 1e4 1e40 1e30, node 2 tied to node 5: asked for one, three modes passed, the
    #   first, 1.835938, the round-off of the bar of 1e40, as a mode of 0 beside 1e26, and eigen 1
    #   gave 1.835938 with success for 9.998e-07.
    # The values, of 250-digit solves with the tied nodes merged:
    set all {}
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            lappend all [list $system $solver]
        }
    }
    foreach {model count expected pattern calls} {
        {freeChain {100.0 1.0 1e40 1e30 1.0} {0 1e4 1e8 1e4 0 100} {2 5}; fix 1 1} 2
        {9.99799040293e-07 0.010000009999} "at node * DOF 1*is not the model's to the digits given"
        all
        {freeChain {1e6 100.0 1.0 1e30 1e40} {0 100 1e8 100 100 1e8} {5 6 2 4}; fix 1 1} 2
        {1.00989799e-06 0.0100009800991} "is not the model's to the digits given" all
        {freeChain {10.0 1e30 1e4 1e30} {0 1e8 1e8 3 1e8} {4 5}; fix 1 1} 1
        {3.33296288847e-08} "at node * DOF 1*is not the model's to the digits given" all
        {freeChain {1.0 1e6 1e25 1e6} {0 3 0 1 1e8} {3 4 2 5}; fix 1 1} 1
        {9.9999996e-09} "is not the model's to the digits given" all
        {freeChain {100.0 1e4 1e40 1e30} {0 1e8 1 1e4 1e4} {2 5}; fix 1 1} 1
        {9.99800029996e-07} "at node * DOF 1*is not the model's to the digits given" all
    } {
        if {$calls eq "all"} {
            set calls $all
        }
        foreach call $calls {
            lassign $call system solver
            eval $model
            constraints Lagrange
            numberer AMD
            system $system
            rightOrRefused [list eigen {*}$solver $count] $expected $pattern
        }
    }
}

scenario "beside multipliers a mode missed where round-off ate a stiffness is counted with the bars rigid" {
    # A free chain, bars 1e100 1000 1 100, node 1 tied to node 3 across the bar of 1000, masses of
    # 1 at nodes 2 and 3 and 1e8 at node 5: under RCM, nine of fifteen calls gave its second mode,
    # 0.4950495, for its first, 0, with success. No count below it could be made beside the bar
    # of 1e100, whose round-off ate the stiffness beside it. Counted so, a chain fixed at node 1,
    # bars 100 1e6 10 1e30 1e20, node 2 tied to node 3, its massless end on the bar of 1e20, keeps
    # its right modes on every call: condensing that end cancels the bar's stiffness, whose
    # round-off stays.
    foreach {model count expected refusable} {
        {freeChain {1e100 1000.0 1.0 100.0} {0 1.0 1.0 0 1e8} {1 3}} 1 {0} 1
        {freeChain {100.0 1e6 10.0 1e30 1e20} {0 100 0 1 100 0} {2 3}; fix 1 1} 2
        {0.0892145579949 1.109795343} 0
    } {
        foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                eval $model
                constraints Lagrange
                numberer RCM
                system $system
                if {$refusable} {
                    rightOrRefused [list eigen {*}$solver $count] $expected "at node * DOF 1"
                } else {
                    modesAgree [eigen {*}$solver $count] $expected
                }
            }
        }
    }
}

scenario "beside multipliers a break of a tie that moves the modal mass is weighed to first order" {
    # A chain fixed at node 1, bars 10 1 1e30, node 2 tied to node 3 across the bar of 1: the
    # banded solvers' lowest mode came out 4.958088e-04 for 9.898050e-04 with success, its shape's
    # break of the tie weighed by bᵀM·b alone. The value, of a 250-digit solve with the tied nodes
    # merged:
    foreach system {BandGeneral FullGeneral SparseGeneral SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            freeChain {10.0 1.0 1e30} {0 1e4 100 3} {2 3}
            fix 1 1
            constraints Lagrange
            numberer AMD
            system $system
            rightOrRefused [list eigen {*}$solver 1] {9.89805008413e-04} "is not a mode of the model"
        }
    }
}

# A lattice of three bays and two storeys pinned at node 1, whence a bar of 1e30 runs to node 6,
# which has no mass, nor have nodes 7 to 10; node 12 hangs a mass of 1e8 at node 500, tied by
# equalDOF to node 501, whose bar runs back to node 4.
proc latticeOnStiffDiagonal {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 0 1  6 1 1  7 2 1  8 3 1  9 0 2  10 1 2
                       11 2 2  12 3 2  500 4 2  501 4 2} {
        node $tag $x.0 $y.0
    }
    fix 1 1 1
    foreach {tag i j EA} {1 1 2 100  2 2 3 1e5  3 3 4 100  4 5 6 100  5 6 7 100  6 7 8 100
                          7 9 10 100  8 10 11 1e9  9 11 12 100  10 1 5 1e9  11 2 6 100
                          12 3 7 100  13 4 8 100  14 1 6 1e30  15 3 6 100  16 3 8 100
                          17 5 9 1e3  18 6 10 100  19 7 11 100  20 8 12 100  21 6 9 1e8
                          22 6 11 1e3  23 8 11 1e9  24 12 500 100  25 501 4 100} {
        uniaxialMaterial Elastic $tag $EA
        element truss $tag $i $j 1.0 $tag
    }
    equalDOF 500 501 1 2
    foreach {node m} {2 2.0  3 1.0  4 2.0  5 1.0  11 1.0  12 1.0  500 1e8  501 1.0} {
        mass $node $m $m
    }
}

scenario "a highest mode beside a node held across a bar of 1e30 is the model's or refused" {
    # Node 6 moves across its bar of 1e30 against the soft bars alone, whose shares round-off
    # ate: the solutions held it still, and the second highest of three came out 150122.0 for
    # 150116.3 under every system and solver with success, the force of 56 across the bar
    # weighed by the bar's stiffness. The values, of a 180-digit solve:
    foreach system {BandSPD SparseGEN UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            latticeOnStiffDiagonal
            constraints Transformation
            numberer RCM
            system $system
            rightOrRefused [list eigen {*}$solver -findLargest 3] \
                {818.7533209372 150116.3429391 1000000046.7536} "at node * DOF"
        }
    }
}

# A box of four columns of 3 and beams of 4 and 5 on no support, its top held by a diaphragm whose
# master of 5e9 is held in z and its tilts; masses of 2 at the bottom corners, of 2 in z at two
# top ones. It has six modes of 0.
proc freeBoxOnDiaphragm {} {
    wipe
    model basic -ndm 3 -ndf 6
    set tag 0
    foreach z {0.0 3.0} {
        foreach {x y} {0.0 0.0 4.0 0.0 0.0 5.0 4.0 5.0} {
            node [incr tag] $x $y $z
        }
    }
    node 9001 2.0 2.5 3.0
    fix 9001 0 0 1 1 1 0
    geomTransf Linear 10 1.0 0.0 0.0
    geomTransf Linear 11 0.0 0.0 1.0
    set e 0
    foreach {i j transf} {1 5 10  2 6 10  3 7 10  4 8 10  1 2 11  3 4 11  1 3 11  2 4 11
                          5 6 11  7 8 11  5 7 11  6 8 11} {
        set inertia [expr {$transf == 10 ? 1e-3 : 5e-4}]
        element elasticBeamColumn [incr e] $i $j 0.04 3e7 1.2e7 2e-4 $inertia $inertia $transf
    }
    rigidDiaphragm 3 9001 5 6 7 8
    mass 9001 5e9 5e9 0 0 0 6666666.666666667
    foreach tag {6 8} {
        mass $tag 0 0 2 0 0 0
    }
    foreach tag {1 2 3 4} {
        mass $tag 2 2 2 0.01 0.01 0.01
    }
}

scenario "beside multipliers modes of 0 whose held quotient differs in round-off alone are given" {
    # The dense solution left one of the box's modes of 0 at 7.03e-35, its quotient with the
    # diaphragm's ties held 6.95e-35: 1.2 % apart, far below any round-off of K, and the call was
    # refused as breaking the constraints. The values, of a 60-digit solve of the same model:
    foreach system {BandGeneral FullGeneral SparseGeneral UmfPack BandSPD} {
        freeBoxOnDiaphragm
        constraints Lagrange
        numberer Plain
        system $system
        modesAgree [eigen -fullGenLapack 10] \
            {0 0 0 0 0 0 1128.73446 2040.21662 3078.19656 4873.85151} 1e-6
    }
}

# A portal 5 wide pinned at its bases, whose beam hangs on joints at its column tops: springs of
# `leftAcross` and `rightAcross` in both translations, `left` and `right` in rotation, the only
# stiffness that the sway meets. Masses of `top` across and `topTurn` in rotation at the column
# tops, and of `baseTurn` in rotation at the bases.
proc swayPortal {height leftI rightI leftAcross left rightAcross right top topTurn baseTurn} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 5.0 0.0
    node 3 0.0 $height
    node 4 5.0 $height
    node 5 0.0 $height
    node 6 5.0 $height
    fix 1 1 1 0
    fix 2 1 1 0
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 $leftAcross
    uniaxialMaterial Elastic 2 $left
    uniaxialMaterial Elastic 3 $rightAcross
    uniaxialMaterial Elastic 4 $right
    element elasticBeamColumn 1 1 3 0.02 2e8 $leftI 1
    element elasticBeamColumn 2 2 4 0.02 2e8 $rightI 1
    element zeroLength 3 3 5 -mat 1 1 2 -dir 1 2 3
    element zeroLength 4 4 6 -mat 3 3 4 -dir 1 2 3
    element elasticBeamColumn 5 5 6 0.02 2e8 2e-5 1
    mass 3 $top $top $topTurn
    mass 4 $top $top $topTurn
    mass 1 0.0 0.0 $baseTurn
    mass 2 0.0 0.0 $baseTurn
}

scenario "a portal that sways on soft turning springs beside stiff ones across keeps its sway" {
    # The sway turns each column about its pin and strains only the rotation springs of the
    # joints, some 1e-13 of the springs across in the same element: the search for motions that
    # strain nothing, weighing each element by its largest entry, took it for one, and the sway
    # came out 0 with success on every handler, numberer, system and solver (`stiff`), and under
    # penalties with the plain numbering (`soft`). Without the rotation springs (`free`) the sway
    # is a motion that strains nothing, and its mode stays 0. The values, of 80-digit solves with
    # the supports eliminated (the penalties of 1e14 move none of these digits):
    set portals {
        stiff {3.5 0.002 0.0002 8e11 0.08 8e10 0.2 1e5 0.0 0.0}
        soft {3.0 0.0002 0.002 8e8 0.0008 8e8 0.2 10.0 0.5 0.5}
        free {3.5 0.002 0.0002 8e11 0.0 8e10 0.0 1e5 0.0 0.0}
    }
    foreach {portal handler numberer system call expected} {
        stiff Transformation Plain BandGeneral {eigen 1} {1.1428005845e-7}
        stiff Transformation AMD UmfPack {eigen -genBandArpack 1} {1.1428005845e-7}
        stiff {Penalty 1e14 1e8} RCM SparseSYM {eigen -fullGenLapack 1} {1.1428005845e-7}
        stiff Lagrange AMD FullGeneral {eigen 1} {1.1428005845e-7}
        stiff Transformation RCM BandSPD {eigen -symmBandLapack -standard 1} {5.2827580062e-3}
        soft {Penalty 1e14 1e8} Plain BandGeneral {eigen 2} {1.10320493183e-3 53333.3341333}
        soft {Penalty 1e14 1e7} Plain ProfileSPD {eigen -fullGenLapack 2}
        {1.10320493183e-3 53333.3341333}
        soft {Penalty 1e14 1e8} Plain SparseGEN {eigen -genBandArpack 2}
        {1.10320493183e-3 53333.3341333}
        soft Transformation AMD BandSPD {eigen 2} {1.10320493183e-3 53333.3341333}
        free Transformation Plain BandGeneral {eigen 2} {0.0 11.4285714286}
        free {Penalty 1e14 1e8} AMD UmfPack {eigen -genBandArpack 2} {0.0 11.4285714286}
    } {
        swayPortal {*}[dict get $portals $portal]
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eval $call] $expected
    }
}

scenario "the count with the stiff bars held rigid leaves out the bars it holds" {
    # A chain on a bar of 1e30 to its support, then 100, 1e12, 1e14, 100 and 100, its last two
    # nodes tied, Lagrange: the count held the bars of 1e12 and 1e14 rigid but summed their K over
    # its motions, the round-off of whose basis gave its lowest eigenvalue 9.998386e-07, below the
    # model's own, and the right mode was refused as missed. The value, of an 80-digit solve with
    # the support and tie eliminated:
    foreach system {BandGeneral FullGeneral SparseGeneral UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            freeChain {1e30 100.0 1e12 1e14 100.0 100.0} {0 3 3 1e8 1 1 1} {6 7}
            fix 1 1
            constraints Lagrange
            numberer AMD
            system $system
            modesAgree [eigen {*}$solver 1] {9.99999939900003e-7} 1e-6
        }
    }
}

# A column `height` high of EA 1e6 and bending stiffness `EI` on a sway spring of `sway`, its top's
# rotation tied by a rotation spring of 2e6 to a node of its own at the top (`spring`), or on
# through a second such spring to a third (`chain`), those nodes' translations tied to the top's
# by equalDOF. The top has `mass` across and along and none in rotation, and so has the node tied
# to it where `tiedMass`: the turns without mass move as one, held by the column's bending alone,
# and its sway is `sway` + 3 EI / height³.
proc turnTiedColumn {tie EI mass sway {height 1.0} {tiedMass 0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 $height
    node 3 0.0 $height
    node 4 0.0 $height
    fix 1 1 1 1
    fix 3 1 1 1
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 $sway
    uniaxialMaterial Elastic 2 2e6
    element elasticBeamColumn 1 1 2 1e6 1.0 $EI 1
    element zeroLength 2 3 2 -mat 1 -dir 1
    element zeroLength 3 2 4 -mat 2 -dir 3
    equalDOF 2 4 1 2
    if {$tie eq "chain"} {
        node 5 0.0 $height
        element zeroLength 4 4 5 -mat 2 -dir 3
        equalDOF 2 5 1 2
    }
    mass 2 $mass $mass 0.0
    if {$tiedMass} {
        mass 4 $mass $mass 0.0
    }
}

scenario "a turn without mass that round-off frees beside a stiff spring keeps the sway" {
    # 4 EI beside the spring of 2e6 is below its round-off: the assembled K holds the turns as a
    # mechanism, which forbids the sway, and the iterations gave the column's axial mode, 1e6 over
    # the mass, for its first with success, at every mass. The values, of 60-digit solves with the
    # ties eliminated and the turns condensed: (`sway` + 3 EI) over the mass.
    foreach {tie EI mass sway handler system solver} {
        spring 1e-11 1e-12 1.0 Transformation BandGeneral {}
        spring 1e-11 1.0 1.0 Transformation SparseGeneral {}
        spring 1e-12 1e6 1.0 Transformation BandGeneral -genBandArpack
        spring 1e-13 1e-12 1e3 {Penalty 1e14 1e14} BandGeneral {}
        chain 1e-12 1.0 1e3 {Penalty 1e14 1e14} UmfPack {}
        chain 1e-12 1.0 1e3 Lagrange SparseGeneral {}
        chain 1e-13 1e6 1.0 Transformation BandGeneral {}
    } {
        turnTiedColumn $tie $EI $mass $sway
        constraints {*}$handler
        numberer RCM
        system $system
        rightOrRefused [list eigen {*}$solver 1] [list [expr {($sway + 3.0 * $EI) / $mass}]] \
            "at node 2 DOF 3"
    }
}

scenario "an infinite mode beside a turn that round-off freed stands for no mode" {
    # Lagrange, the dense solution of the bordered pencil: of the column 3 high, its tied node as
    # heavy as its top, it gave the axial mode and an infinite one, 0.1666667 1.797693e+308, with
    # success, the count below the highest taking the infinite one for it (`spring`); of the
    # chain, its sway and an infinite one, 1e15 1.797693e+308, for the sway and the axial mode,
    # 1e18. The values, of 60-digit solves with the ties eliminated and the turns condensed, to
    # seven digits: the sway and the axial mode, 1e6 / height, over the mass of the top and the
    # tied node (3 EI / height³ is below them).
    foreach {tie EI mass height tiedMass system} {
        spring 1e-11 1e6 3.0 1 BandGeneral
        spring 1e-11 1e6 3.0 1 FullGeneral
        spring 1e-11 1.0 3.0 1 UmfPack
        chain 1e-12 1e-12 1.0 0 SparseGeneral
    } {
        turnTiedColumn $tie $EI $mass 1e3 $height $tiedMass
        constraints Lagrange
        numberer RCM
        system $system
        set heavy [expr {$mass * (1 + $tiedMass)}]
        rightOrRefused {eigen -fullGenLapack 2} [list [expr {1e3 / $heavy}] \
            [expr {1e6 / $height / $heavy}]] "at node 2 DOF 3"
    }
}

scenario "a highest mode refused for its shape's turn is stepped about a shift of its own" {
    # A frame of four storeys on springs, its feet of 1e9 in mass, three of its beams 1e9 times as
    # stiff as the rest, Lagrange: the dense shape of the fifth highest, 375366.107, beside
    # 372223.276, kept a residual of 3.3e-8 of its K·φ, which its eigenvalue's digits allow but
    # which turns its shape by 0.003 toward its neighbour, and as no step took it, asked for eight
    # the call was refused where asked for seven it passed. The values, of a 60-digit solve:
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 1} {$i <= 16} {incr i} {
        node $i [expr {4.0 * (($i - 1) % 4)}] [expr {3.5 * (($i - 1) / 4)}]
        set heavy [expr {$i <= 4 ? 1e9 : 10.0}]
        mass $i $heavy $heavy 0.0
    }
    geomTransf Linear 1
    set material 1
    foreach {foot springs} {
        1 {0.022390670553935857 0.011195335276967928 0.041142857142857134}
        2 {0.011195335276967928 0.8396501457725947 0.041142857142857134}
        3 {0.022390670553935857 0.8396501457725947 0.41142857142857137}
        4 {0.011195335276967928 0.011195335276967928}
    } {
        node [expr {999 + $foot}] [expr {4.0 * ($foot - 1)}] 0.0
        fix [expr {999 + $foot}] 1 1 1
        set materials {}
        foreach k $springs {
            uniaxialMaterial Elastic [incr material] $k
            lappend materials $material
        }
        set dirs [lrange {1 2 3} 0 [expr {[llength $springs] - 1}]]
        element zeroLength $foot [expr {999 + $foot}] $foot -mat {*}$materials -dir {*}$dirs
    }
    set element 16
    foreach {i j E I} {
        1 5 2e8 2e-4  2 6 2e8 2e-3  3 7 2e8 2e-4  4 8 2e8 2e-4  5 9 2e8 2e-4  6 10 2e8 2e-4
        7 11 2e8 2e-3  8 12 2e8 2e-7  9 13 2e8 2e-3  10 14 2e8 2e-3  11 15 2e17 2e-4
        12 16 2e8 2e-4  5 6 2e8 2e-3  6 7 2e8 2e-3  7 8 2e17 2e-4  9 10 2e17 2e-4
        10 11 2e8 2e-3  11 12 2e8 2e-3  13 14 2e8 2e-5  14 15 2e8 2e-3  15 16 2e8 2e-5
    } {
        element elasticBeamColumn [incr element] $i $j 0.02 $E $I 1
    }
    constraints Lagrange
    numberer RCM
    system SparseGEN
    set expected {303451.077414 350265.639616 372223.275751 375366.107355 392898.49707
        2.00000000056e+14 2.00000000056e+14 2.28571428636e+14}
    foreach call {{eigen -findLargest 8} {eigen -fullGenLapack -findLargest 8}} {
        modesAgree [eval $call] $expected 1e-6
    }
}

# A column of `EA` and bending stiffness `EI` on a support, `height` high, its top's `mass` across
# and along and `turn` in rotation.
proc slenderColumn {EA EI height mass turn} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    node 1 0.0 0.0
    fix 1 1 1 1
    node 2 0.0 $height
    element elasticBeamColumn 1 1 2 $EA 1.0 $EI 1
    mass 2 $mass $mass $turn
}

# A chain of unit masses fixed at node 1: bars of 100, 1e100, 1000, 1e200 and 0.01, nodes 3 and 4
# and nodes 5 and 6 tied by equalDOF.
proc chainBesideBarsOf1e100 {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} {
        node $node [expr {$node - 1.0}] -mass 1.0
    }
    set element 0
    foreach {i j EA} {1 2 100 2 3 1e100 3 4 1000 4 5 1e200 5 6 0.01} {
        uniaxialMaterial Elastic [incr element] $EA
        element truss $element $i $j 1.0 $element
    }
    fix 1 1
    equalDOF 3 4 1
    equalDOF 5 6 1
}

scenario "a standard mode within the round-off of the rows it moves is never given as 0" {
    # Beside the bar of 1e100 the refinement recovered 33.33333 and 1.5e100 where the double K lost
    # them, and both came out 0 with success.
    foreach {system numberer} {SProfileSPD RCM UmfPack AMD} {
        chainBesideBarsOf1e100
        constraints Transformation
        numberer $numberer
        system $system
        rightOrRefused {eigen -symmBandLapack -standard 2} {33.3333333333 1.5e100} "round-off"
    }
}

# Each value within 1e-6 of itself of the model's, or 0 where the model's lies below 1e-10 of
# `largest`, which no solution in double precision tells from 0.
proc rightOrZero {values expected largest} {
    foreach value $values model [lrange $expected 0 [expr {[llength $values] - 1}]] {
        if {$value == 0.0 && abs($model) <= 1e-10 * $largest} {
            continue
        }
        near $value $model 1e-6
    }
}

scenario "a mode that passes as 0 only as no bound tells it from 0 is solved again" {
    # The sway, 3 EI over the mass, lies 4.5e-28 of the axial mode below it, and the check passed
    # it as 0 with the digits of its refined quotient, 1.729908e-19 for 9e-20. The values, of
    # 120-digit solves with the turns condensed.
    foreach {model system call expected largest} {
        {2e11 3e-17 1.0 1e3 1e-6} ProfileSPD {eigen 2} {8.99999997975e-20 1.2000000027e-10} 2e8
    } {
        slenderColumn {*}$model
        constraints Transformation
        numberer RCM
        system $system
        rightOrZero [eval $call] $expected $largest
    }
}

# Two columns of `slenderColumn`'s 1e12 and 3e-17, 10 high with tops of 1e3 that turn freely, 2
# apart, their bases of mass 1e-3 on springs of 1e6 across and along and 1e3 in rotation, and a
# bar of EA 1e12 that ties their tops.
proc slenderColumnPair {} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Elastic 2 1e12
    uniaxialMaterial Elastic 3 1e3
    foreach base {1 4} x {0.0 2.0} {
        node $base $x 0.0
        fix $base 1 1 1
        node [expr {$base + 1}] $x 0.0
        element zeroLength $base $base [expr {$base + 1}] -mat 1 1 3 -dir 1 2 3
        mass [expr {$base + 1}] 1e-3 1e-3 0.0
        node [expr {$base + 2}] $x 10.0
        element elasticBeamColumn [expr {$base + 2}] [expr {$base + 1}] [expr {$base + 2}] 1e12 \
            1.0 3e-17 1
        mass [expr {$base + 2}] 1e3 1e3 0.0
    }
    element truss 10 3 6 1.0 2
}

scenario "a mode that the round-off of the elements carrying it leaves no digits is refused" {
    # The sway, 9e-23, lies 9e-37 of the axial modes below them; the tie has eaten the columns'
    # lateral stiffness, and what the refinement gives of it lies within the round-off of their
    # own products: 9.000046e-23 came out with success. The values, of 120-digit solves with the
    # turns condensed.
    foreach system {SparseGeneral ProfileSPD UmfPack} {
        slenderColumnPair
        constraints Transformation
        numberer RCM
        system $system
        rightOrRefused {eigen 2} {9e-23 999.98900013} "round-off"
    }
}

# A chain fixed at node 1: a bar of 1e90 to node 2, one of 25 to node 3, bars of 0 on to nodes 4
# and 5, and one of 7.5e-6 to node 6, which equalDOF ties to node 5. Node 4 alone and nodes 5 and
# 6 together move freely: its two lowest modes are 0, the next 1.25.
proc chainWithTiedEnd {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} mass {0 7.25e10 20 2e-8 10 3.5e6} {
        node $node [expr {$node - 1.0}]
        if {$mass > 0} {
            mass $node $mass
        }
    }
    set element 0
    foreach {i j EA} {1 2 2e90 2 3 50 3 4 0 4 5 0 5 6 1.5e-5} {
        uniaxialMaterial Elastic [incr element] $EA
        element truss $element $i $j 0.5 $element
    }
    fix 1 1
    equalDOF 5 6 1
}

scenario "a mode of 0 that strains nothing beside penalties of 1e100 is given as 0" {
    # The tied pair's shape came out apart by 2.2e-16 of its motion, which the penalty of 1e100
    # gave a quotient of 1.408774e+62, and the check passed it with success as no bound told it
    # from 0.
    foreach {system call} {SparseSYM {eigen -genBandArpack 3} BandGeneral {eigen 3}} {
        chainWithTiedEnd
        constraints Penalty 1e100 1e100
        numberer AMD
        system $system
        rightOrZero [eval $call] {0.0 0.0 1.25} 1.25
    }
}

# A pinned lattice of five nodes, node 2 on a bar of `stiff` from the pin and on soft bars of
# 1e-6 and 1, the pin and node 2 held across, every node but node 2 with mass.
proc latticeBesideStiffBar {stiff} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0
    node 2 1.0 0.0
    node 3 3.0 1.0
    node 4 2.0 2.0
    node 5 2.0 1.0
    uniaxialMaterial Elastic 1 $stiff
    uniaxialMaterial Elastic 2 100
    uniaxialMaterial Elastic 3 1e-6
    uniaxialMaterial Elastic 4 1
    element truss 1 1 2 1.0 1
    element truss 2 1 3 1.0 2
    element truss 3 2 3 1.0 3
    element truss 4 2 4 1.0 4
    element truss 5 2 5 1.0 3
    element truss 6 3 4 1.0 3
    element truss 7 4 5 1.0 3
    fix 1 1 1
    fix 2 0 1
    mass 1 0.5 0.5
    mass 3 1.0 1.0
    mass 4 1.0 1.0
    mass 5 0.5 0.5
}

scenario "beside multipliers a mode that no factor bounds is not given below the round-off of 0" {
    # The iteration's lowest three came out -2.289941e-05 -5.692888e-06 -1.400999e-06 with
    # success, far within what a solution leaves of 0 beside the bar of 3e27, and unjudged, as no
    # factor bounded them. The values, of 80-digit solves with the pin's multipliers eliminated.
    foreach {system numberer} {SparseGEN RCM SparseGeneral RCM SparseGEN Plain} {
        latticeBesideStiffBar 3e27
        constraints Lagrange
        numberer $numberer
        system $system
        rightOrRefused {eigen 3} {4.30688033e-09 4.91265052e-07 1.22573388e-06} \
            "is not the model's to the digits given"
    }
}

# Four nodes along x, each held across, node 1 pinned with a mass of 1e6 on it: bars of 1e28 from
# node 1 to the massless node 2 and to node 4, of mass 1, a bar of 1 from node 1 to the massless
# node 3, one of 1e-5 from node 2 to it and one of 1e3 from node 2 to node 4.
proc massivePinBesideStiffBars {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0
    node 2 1.0 0.0
    node 3 2.0 0.0
    node 4 3.0 0.0
    uniaxialMaterial Elastic 1 1e28
    uniaxialMaterial Elastic 2 1.0
    uniaxialMaterial Elastic 3 1e-5
    uniaxialMaterial Elastic 4 1e3
    element truss 1 1 2 1.0 1
    element truss 2 1 3 1.0 2
    element truss 3 1 4 1.0 1
    element truss 4 2 3 1.0 3
    element truss 5 2 4 1.0 4
    fix 1 1 1
    fix 2 0 1
    fix 3 0 1
    fix 4 0 1
    mass 1 1e6 1e6
    mass 4 1.0 1.0
}

scenario "a motion without mass is no mode of the model with its stiff bars held rigid" {
    # With the bars of 1e28 held rigid, only node 3's massless motion is left, which took 6e-27
    # of the pin's mass from the round-off of the null space: that model's 8.1e25 counted a mode
    # missed below node 4's own, 3.333333e+27, and the right mode was refused on every system.
    foreach system {SparseGEN FullGeneral BandGeneral SparseGeneral UmfPack} {
        massivePinBesideStiffBars
        constraints Lagrange
        numberer Plain
        system $system
        near [eigen -fullGenLapack 1] 3.33333333333333e27 1e-6
    }
}

# A truss of four nodes, node 1 pinned, node 2 held across and tied along x to node 4 of mass
# 1e6: a bar of 3e27 from node 1 to node 2, bars of 2.5 and 1 from node 1 to nodes 3 and 4, one of
# 1e-6 from node 2 to node 3 and one of 1e20 from node 3 to node 4.
proc trussBesideStiffTiedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0
    node 2 1.0 0.0
    node 3 2.0 -1.0
    node 4 2.0 1.0
    uniaxialMaterial Elastic 1 3e27
    uniaxialMaterial Elastic 2 2.5
    uniaxialMaterial Elastic 3 1.0
    uniaxialMaterial Elastic 4 1e-6
    uniaxialMaterial Elastic 5 1e20
    element truss 1 1 2 1.0 1
    element truss 2 1 3 1.0 2
    element truss 3 1 4 1.0 3
    element truss 4 2 3 1.0 4
    element truss 5 3 4 1.0 5
    fix 1 1 1
    fix 2 0 1
    mass 1 0.5 0.5
    mass 3 1.0 1.0
    mass 4 1e6 1e6
    equalDOF 2 4 1
}

scenario "a mode beyond what a solution resolves beside the lowest found is counted" {
    # The three lowest span 5.6e26, and the iteration resolves a mode only to the round-off of
    # the lowest's share of it: the second of repeated calls, its start another, lost the third
    # and gave the fourth, 3e+21, for it with success, no count taken. The values, of an 80-digit
    # solve of the tied DOFs' pencil.
    foreach system {FullGeneral BandGeneral} {
        foreach call {1 2 3 4} {
            trussBesideStiffTiedBar
            constraints Transformation
            numberer RCM
            system $system
            foreach value [eigen 3] model {8.94426956849e-08 0.89442776816 5.000005e+19} {
                near $value $model 1e-6
            }
        }
    }
}

# Five nodes along x, each held across, node 1 pinned: bars of 1e29, 1e20 and 1e3 from node 1 to
# the massless node 2, to node 3 of mass 1e6 and to node 4 of mass 2, one of 1e-6 from node 2 to
# node 4 and one of 1 from node 4 to node 5 of mass 1.
proc chainBesidePinnedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5} {
        node $node [expr {$node - 1.0}] 0.0
    }
    uniaxialMaterial Elastic 1 1e29
    uniaxialMaterial Elastic 2 1e20
    uniaxialMaterial Elastic 3 1e3
    uniaxialMaterial Elastic 4 1e-6
    uniaxialMaterial Elastic 5 1.0
    element truss 1 1 2 1.0 1
    element truss 2 1 3 1.0 2
    element truss 3 1 4 1.0 3
    element truss 4 2 4 1.0 4
    element truss 5 4 5 1.0 5
    fix 1 1 1
    foreach node {2 3 4 5} {
        fix $node 0 1
    }
    mass 1 1.0 1.0
    mass 3 1e6 1e6
    mass 4 2.0 2.0
    mass 5 1.0 1.0
}

scenario "beside multipliers the work of a constraint that round-off breaks bounds the quotient" {
    # The solution left the pin's multiplier some 7e11 and the pin's DOF 2.3e-16, and the bordered
    # quotient counted twice their work, 3.2e-4, which the residual without the multipliers' rows
    # did not weigh: the second mode came out 1.671700e+02 with success. The values, of the
    # massless node condensed.
    foreach system {SparseGEN SparseGeneral} {
        chainBesidePinnedBar
        constraints Lagrange
        numberer RCM
        system $system
        foreach value [eigen 2] model {0.99699102741 167.16967588926} {
            near $value $model 1e-6
        }
    }
}

# Three nodes along x, the ends fixed: a bar of 1e-5 from node 1 to node 2, one of 2e3 from node 2
# to node 3, masses of 7.25 at nodes 1 and 2 and of 7.25e-12 at node 3. Node 2 alone is free.
proc softBarAtFixedEnd {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0 -mass 7.25
    node 2 1.0 -mass 7.25
    node 3 2.0 -mass 7.25e-12
    uniaxialMaterial Elastic 1 1e-5
    uniaxialMaterial Elastic 2 2e3
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    fix 1 1
    fix 3 1
}

scenario "the count above the highest mode keeps the digits of a DOF that a multiplier holds" {
    # Above the one mode, 2000.00001 / 7.25, K - σ·M at the fixed node 1 is -2000, and the
    # multiplier's penalty of the largest diagonal cancelled it: the count's pivot there came
    # out 0 and the mode was refused as one that round-off had eaten, on every system.
    foreach system {SparseGEN FullGeneral BandGeneral UmfPack} {
        softBarAtFixedEnd
        constraints Lagrange
        numberer Plain
        system $system
        near [eigen -fullGenLapack -findLargest 1] 275.862070344828 1e-6
    }
    softBarAtFixedEnd
    constraints Transformation
    numberer Plain
    system BandGeneral
    near [eigen -fullGenLapack -findLargest 1] 275.862070344828 1e-6
    # A pair that equalDOF ties shares its penalty between its DOFs: twice the largest diagonal
    # over both cancelled the diagonal of each, and the highest mode of a chain, 2e300 of a bar
    # of 2e300 between two tied pairs of unit masses, was refused as one missed above it.
    wipe
    model basic -ndm 1 -ndf 1
    for {set i 1} {$i <= 6} {incr i} {
        node $i [expr {$i - 1.0}] -mass 1.0
    }
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 1e300
    element truss 1 1 2 2.0 1
    element truss 2 3 4 2.0 2
    element truss 3 5 6 2.0 1
    fix 1 1
    equalDOF 2 3 1
    equalDOF 4 5 1
    constraints Lagrange
    numberer AMD
    system BandSPD
    near [eigen -fullGenLapack -findLargest 1] 2e300 1e-6
}

# A chain from a support: a bar of 0.02 to three nodes that equalDOF ties, one of 0.1 on to a light
# node, and bars of 3.5e22 and 2e31 on to a mass of 1.5e6. The 0.1 keeps only round-off beside the
# 3.5e22 at the light node, and the heavy end's mode is the two soft bars in series on it.
proc heavyEndOverTies {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6 7} mass {1.5 5e-2 2e-2 5 1.5e-3 7.25 1.5e6} {
        node $node [expr {$node - 1}]
        mass $node $mass
    }
    foreach element {1 2 3 4} {i j} {1 2  4 5  5 6  6 7} k {2e-2 1e-1 3.5e22 2e31} {
        uniaxialMaterial Elastic $element $k
        element truss $element $i $j 1 $element
    }
    fix 1 1
    equalDOF 3 4 1
    equalDOF 2 3 1
}

scenario "a mode refined from no mode beside an eaten stiffness is not given as 0 or as its quotient" {
    # The solvers gave the heavy end's mode as -5.2e8, and the refinement of its shape, the tied
    # nodes still, 6.666634e-08, the 0.1 alone on it, which passed as 0 to within the round-off of
    # the stiff bars, and was given so or as it stood. A dense solution that follows a refusal may
    # leave the tied nodes held by that round-off instead, and is refused so.
    set expected {1.11110313166e-8 0.0236686946086}
    foreach handler {Plain Transformation} {
        foreach numberer {Plain RCM AMD} {
            foreach system {ProfileSPD SparseSPD SparseGeneral BandGeneral} {
                foreach solver {{} -genBandArpack -fullGenLapack} {
                    heavyEndOverTies
                    constraints $handler
                    numberer $numberer
                    system $system
                    rightOrRefused [list eigen {*}$solver 2] $expected "at node 5 DOF 1" \
                        "leaves mode 1 unbalanced at node 2 DOF 1"
                }
            }
        }
    }
}

# A chain from a support: a bar of 7.25e-3, bars of 3.5e17 and 1e35 to two nodes that equalDOF
# ties, a bar of 3.5e6 between them, and bars of 1.5e-3, 1e-3 and 1e13 on to a free end. The sum
# at the tied nodes loses the bar of 1.5e-3 beside 1e35, and elimination from the free end takes
# it away again: the support's pivot, its own bar, carries round-off as large as itself at worst
# and none in fact.
scenario "a pivot that the worst of the round-off before it could reach keeps the modes it proves" {
    foreach {handler numberer system call expected} {
        Transformation RCM Diagonal {-fullGenLapack 1} {2.24539442501e-5}
        Plain AMD SparseGeneral {4}
        {2.24539442501e-5 5.06950965332e-5 0.000277723009354 8.36110132139e+15}
    } {
        barsBetweenNodes 8 {1 7.25e1 2 5e1 3 1 4 3.5e1 5 7.25e-5 6 5 7 1e1} \
            {1 2 7.25e-3 2 3 3.5e17 3 4 1e35 4 5 3.5e6 5 6 1.5e-3 6 7 1e-3 7 8 1e13} 0.5 {1}
        equalDOF 5 4 1
        modesUnder $handler $numberer $system $call $expected
    }
}

# A chain from a support at node 1 of unit masses at x 0 to 5: bars of 100, 1e100, 1000, 1e200 and
# 0.01 in turn, nodes 3 and 4 and nodes 5 and 6 tied by equalDOF. Its standard problem over the
# three equations moves them as one over the bar of 100, 100/3, then across the bar of 1e100,
# 1.5e100.
proc chainOverTiedStiffBars {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} {
        node $node [expr {$node - 1}] -mass 1.0
    }
    foreach element {1 2 3 4 5} k {100 1e100 1000 1e200 0.01} {
        uniaxialMaterial Elastic $element $k
        element truss $element $element [expr {$element + 1}] 1 $element
    }
    fix 1 1
    equalDOF 3 4 1
    equalDOF 5 6 1
}

scenario "a mode that the stiff parts it moves as one prove is given beside the stiffness round-off ate" {
    # The refinement of the lowest mode moved it from the solver's eigenvalue to 33.33333, which
    # no bound told from 0 beside 1.5e100, and it strains the bar of 100 that round-off ate beside
    # the bar of 1e100: it was refused. Its shape moves the stiff bars' nodes as one, and the
    # residual beyond what they carry, and their give, prove it to the digits given. The bar of
    # 1e100 is eaten too, beside the bar of 1e200 at the tied nodes 3 and 4, which the record of
    # the smallest shares in single precision took for no share at all: refused as that, named
    # there, the modes stand where they are given.
    foreach {handler numberer system} {
        Transformation RCM SProfileSPD
        Transformation AMD UmfPack
        Transformation Plain BandSPD
        Plain Plain FullGeneral
    } {
        chainOverTiedStiffBars
        constraints $handler
        numberer $numberer
        system $system
        rightOrRefused {eigen -symmBandLapack -standard 2} {33.3333333333333 1.5e100} \
            "*round-off has eaten the stiffness at node 3 DOF 1*beside a stiffness or penalty\
            1e+100 times larger, and mode 1 moves it*"
    }
}

# A square of nodes 1 (0, 0), 2 (1, 0), 3 (0, 1) and 4 (1, 1), each of `masses` (a node and its
# two masses in turn), its bars 1-2, 1-3, 2-3 (the diagonal), 2-4 and 3-4 of `area` and of
# elastic materials of `stiffnesses` in that order, the nodes `fixed` held both ways.
proc squareOfBars {masses stiffnesses area fixed} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0 2 1 0 3 0 1 4 1 1} {
        node $node $x $y
    }
    foreach {node across along} $masses {
        mass $node $across $along
    }
    foreach {i j} {1 2 1 3 2 3 2 4 3 4} stiffness $stiffnesses {
        set tag [incr element]
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $i $j $area $tag
    }
    foreach node $fixed {
        fix $node 1 1
    }
}

# The square on nodes 1 and 2, its top free to slide along x: the diagonal is of a material of
# no stiffness, and the bars up from the supports hold nothing across. The top's slide moves the
# mass of node 4 alone and strains no element.
proc squareWithSlackDiagonal {} {
    squareOfBars {1 7.25e-4 7.25e-4 2 1e-3 1e-3 3 0 1.5e-2 4 5e-4 5e-4} \
        {1.5e-3 1e-2 0.0 3.5e-4 7.25e-2} 0.5 {1 2}
}

scenario "an element of no stiffness holds no node to another in the motions that strain nothing" {
    # The slack diagonal joined its nodes into one body, whose rigid-body motions moved the
    # support too, and the slide was not found among the motions that strain nothing: beside
    # Lagrange multipliers, or under penalties with the iteration, its mode of 0 was refused as
    # one that round-off had left ("a residual |K·φ - λ·M·φ| of 0 of |K·φ|"). Its second mode
    # is 1/3, of node 3 along y.
    foreach {handler system solver numModes} {
        Lagrange FullGeneral {} 2
        Lagrange BandSPD -fullGenLapack 2
        Lagrange SparseGEN -genBandArpack 2
        {Penalty 1e8 1e8} BandGeneral -genBandArpack 1
        {Penalty 1e8 1e8} SparseSPD -fullGenLapack 2
        Transformation BandGeneral -fullGenLapack 2
    } {
        squareWithSlackDiagonal
        constraints {*}$handler
        numberer Plain
        system $system
        near [eigen {*}$solver $numModes] [lrange {0.0 0.333333333333333} 0 $numModes-1] 1e-7
    }
}

# The square on node 1 alone: a bar of 5e80 up from the support, one of 5e24 across the top, and
# a diagonal of no stiffness. The top slides along x and node 2 with node 4 along y, each
# straining nothing, beside a mode of node 2 along x of 0.725.
proc squareBesideStiffPost {} {
    squareOfBars {2 1 7.25e-5 3 3.5e-1 3.5e-1 4 3.5e1 3.5e1} {7.25e-1 5e80 0.0 2e-2 5e24} 1 {1}
}

scenario "the motions that strain nothing are separated from shapes that mix them with a stiff part" {
    # The iteration's lowest two stood far below the third, and were left as found, the zero
    # motions mixed with the stiff bars': 3.895199e+21 4.424817e+22 1.993856e+23 with success.
    squareBesideStiffPost
    constraints Lagrange
    numberer AMD
    system UmfPack
    near [eigen -genBandArpack 3] {0.0 0.0 0.725} 1e-7
    foreach {handler system solver} {
        Lagrange BandGeneral -fullGenLapack
        Lagrange SparseGEN {}
        Transformation BandGeneral -genBandArpack
        {Penalty 1e8 1e8} SparseSPD -genBandArpack
    } {
        squareBesideStiffPost
        constraints {*}$handler
        numberer AMD
        system $system
        rightOrRefused [list eigen {*}$solver 3] {0.0 0.0 0.725} "*"
    }
}

# A free chain of five bars, 200 200 20 2000 and 2e30, its first and fourth nodes without mass:
# it moves as one, and above that its one mode of 19.3000377, given as 19.30004.
proc freeChainBesideStiffEnd {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {n x m} {1 0 0 2 1 1.0 3 2 1.0 4 3 0 5 4 1.0 6 5 1.0} {
        node $n $x
        if {$m > 0} {
            mass $n $m
        }
    }
    set e 0
    foreach {i j k} {1 2 100  2 3 100  3 4 10  4 5 1000  5 6 1e30} {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 2.0 $e
    }
}

scenario "the modes judged by the elements' stiffness stand as found beside the motions they hold apart" {
    # The lowest mode, far below the next, was separated into the translation and the Ritz pair
    # beside it, which came out 19.3003 for 19.30004 and was refused for the stiffness that
    # round-off ate at node 5, as were the solver's own modes, right to the digits given.
    foreach {handler system solver} {
        {Penalty 1e12 1e12} BandGeneral {}
        Plain BandGeneral {}
        Transformation FullGeneral {}
        Plain SparseGEN {}
        Plain BandGeneral -genBandArpack
    } {
        freeChainBesideStiffEnd
        constraints {*}$handler
        numberer Plain
        system $system
        near [eigen {*}$solver 2] {0.0 19.30004} 1e-7
    }
}

# The square on node 1 alone, its diagonal slack, and a node 5 at (2, 1) on a slack bar from node
# 4, tied to it along y: node 2 swings along y, the top slides along x, and node 5 moves along x,
# each straining nothing, beside node 5 along y with node 4 on the bar up from node 2, 0.245.
# With `ties` node 4 also moves along y with node 2 and along x with node 3, and the lowest mode
# above the three of 0 is node 3 along y, 1/3.
proc squareWithTiedNode {{ties {}}} {
    squareOfBars {1 7.25e-4 7.25e-4 2 1e-3 1e-3 3 1e-2 1.5e-2 4 5e-4 5e-4} \
        {1.5e-3 1e-2 0.0 3.5e-4 7.25e-2} 0.5 {1}
    node 5 2 1
    mass 5 2e-3 2e-3
    uniaxialMaterial Elastic 9 0.0
    element truss 9 4 5 0.5 9
    equalDOF 4 5 2
    foreach {retained constrained dof} $ties {
        equalDOF $retained $constrained $dof
    }
}

scenario "a tie joins no nodes in the motions that strain nothing" {
    # A multiplier's or a penalty's tie joined the nodes it ties into one body, whose rigid-body
    # motions moved them alike in every direction, and the mechanisms that move them apart across
    # the tie were not found: their modes of 0 were refused as ones that round-off had left ("a
    # residual |K·φ - λ·M·φ| of 1 of |K·φ|"), or for the stiffness round-off ate.
    foreach {ties expected} {
        {} {0.0 0.0 0.0 0.245}
        {2 4 2 3 4 1} {0.0 0.0 0.0 0.333333333333333}
    } {
        foreach {handler system solver} {
            Lagrange FullGeneral {}
            Lagrange BandSPD -fullGenLapack
            Lagrange SparseGEN -genBandArpack
            {Penalty 1e8 1e8} BandGeneral -genBandArpack
            {Penalty 1e12 1e12} ProfileSPD {}
            Transformation BandGeneral -fullGenLapack
            Plain ProfileSPD {}
        } {
            squareWithTiedNode $ties
            constraints {*}$handler
            numberer Plain
            system $system
            near [eigen {*}$solver 4] $expected 1e-7
        }
    }
}

# A support's penalty of `penalty` at node 1, a bar of 4e85 on to node 2 and one of 1.45e80 to
# node 3, light both, whence bars of 2e4 to a mass of 100 at node 4, 1e6 to a massless joint and
# 1 to a mass of 1e-4 at node 6. The lowest mode swings the heavy mass on the bar of 2e4 and the
# penalty's give, which the bar of 4e85 eats at node 1 below 1e12.
proc chainOnEatenSupport {penalty} {
    trussChain 6 {1 2 4e85  2 3 1.45e80  3 4 2e4  4 5 1e6  5 6 1}
    mass 2 1e-8
    mass 3 1e-9
    mass 4 100.0
    mass 6 1e-4
    constraints Penalty $penalty $penalty
}

scenario "a mode that needs the give of a support's penalty that round-off ate is the model's or refused" {
    # The assembled K holds the stiff bars on the support by their round-off, which gives
    # nothing, and every solver gave the mode of a rigid support, 199.9998, with success where
    # the penalty's give moves it: 196.0782 beside a penalty of 1e6. Where the give stands for
    # less than the digits given, the mode is right. Eigenvalues by 250 digits.
    foreach {penalty expected} {
        1e6 196.078231373
        1e10 199.99939592
        1e12 199.999791919
        1e14 199.999795879
    } {
        foreach system {BandGeneral FullGeneral UmfPack ProfileSPD} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                chainOnEatenSupport $penalty
                numberer AMD
                system $system
                if {$penalty < 1e12} {
                    rightOrRefused [list eigen {*}$solver 1] $expected \
                        "round-off * at node * DOF 1"
                } else {
                    near [eigen {*}$solver 1] $expected 1e-6
                }
            }
        }
    }
}

# A chain whose joints equalDOF ties by penalties: a bar of 100 from the support, a heavy end of
# 1e3, to the joint at node 2, tied to node 3, whence a bar of 1e150 to node 4, tied to node 5,
# and a bar of 1e20 to node 6. The support itself carries a mass of 1e3.
proc chainOfTiedJoints {} {
    trussChain 6 {1 2 100  3 4 1e150  5 6 1e20}
    foreach {node m} {1 1e3  3 1.0  4 1e3  5 3.0  6 3.0} {
        mass $node $m
    }
    equalDOF 2 3 1
    equalDOF 4 5 1
}

# A lattice of two rows of three nodes 1 apart, supported at nodes 1 and 3, node 4 tied to node 2
# by equalDOF in both directions, bars of section 0.5. A bar of 1e9 holds the mass of 5e5 at node
# 4 up from the support, beside a bar of 5e57 along the bottom and one of 7.5e59 up from node 2;
# one of no stiffness joins nodes 4 and 5.
proc latticeOfTiedPair {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 0 1  5 1 1  6 2 1} {
        node $node $x $y
    }
    foreach {node mx my} {1 7.25e-2 0  2 0.725 0.725  3 5e-10 5e-6  4 1 5e5  5 0 1  6 5e-10 5e-10} {
        mass $node $mx $my
    }
    set e 0
    foreach {i j k} {1 2 1e58  1 4 2e9  2 3 1.5e6  2 5 1.5e60  2 6 3.5e6  3 6 2e15  4 5 0.0  5 6 5e5} {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 0.5 $e
    }
    fix 1 1 1
    fix 3 1 1
    equalDOF 2 4 1 2
}

scenario "the lowest modes beside a tie's penalty that ate a stiffness are counted with the tie held" {
    # The penalties of the ties ate the bar of 100 at node 2 and that of 1e9 at node 4, and the
    # solvers' lowest modes, which leave those out, passed with success: the chain's
    # 3.333333e+19 1e+97, the lattice's 1.237437e+15, each its next mode or beyond. Counted with
    # the tied DOFs held as one, not still, the model holds a mode below them. Eigenvalues by 400
    # and 300 digits. A refusal names the eaten stiffness that the held model's shape of the
    # missed mode strains: they named the largest eaten diagonals, node 1, which the chain's mode
    # of 0.0993 holds still, and node 2 DOF 2, whose eaten diagonal bar the lattice's mode, node
    # 4's mass on the bar of 1e9, does not strain.
    foreach {model penalty numModes expected place} {
        chainOfTiedJoints 1e100 2 {0.0993048659384 3.3432934927e+19} "node 2 DOF 1"
        latticeOfTiedPair 1e50 1 1999.99310002 "node 4 DOF 2"
    } {
        foreach system {BandGeneral UmfPack} {
            foreach solver {{} -fullGenLapack} {
                $model
                constraints Penalty $penalty $penalty
                numberer Plain
                system $system
                rightOrRefused [list eigen {*}$solver $numModes] $expected \
                    "was missed: * at $place, beside a stiffness or penalty * times larger, where\
                    the missed mode's motion is largest."
            }
        }
    }
}

# A lattice of two rows of five nodes 2 apart and 3 high, whose node 3 equalDOF ties to node 6 in
# both directions; node 2 fixed, node 5 held vertically. Bars from a soft one of 1e-6 at node 3,
# beside the tie, to one of 1e30 along the bottom; no masses: of the standard problem.
proc latticeOnSoftTiedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 2 0  3 4 0  4 6 0  5 8 0  6 0 3  7 2 3  8 4 3  9 6 3  10 8 3} {
        node $node $x $y
    }
    set e 0
    foreach {i j k} {1 6 1e3  2 7 1e3  3 8 1  4 9 1e9  5 10 1e-6  1 2 1e14  6 7 1  6 2 100
        2 3 1e-6  7 8 1e3  3 4 1e3  8 9 100  4 5 1e30  9 10 1  9 5 1e3} {
        uniaxialMaterial Elastic [incr e] $k
        element truss $e $i $j 1 $e
    }
    fix 2 1 1
    fix 5 0 1
    equalDOF 6 3 1 2
}

# A storey of four columns 7.5 apart and 4 high on springs from fixed bases, beams between their
# tops, the floor tied by rigidDiaphragm to a master node at its centre; no masses: of the
# standard problem.
proc floorOnSprings {} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    geomTransf Linear 3 -1 0 1
    set m 0
    foreach {base x y} {1 0 0  2 7.5 0  3 0 7.5  4 7.5 7.5} {
        node $base $x $y 0
        node [expr {$base + 4}] $x $y 4
        node [expr {$base + 10}] $x $y 0
        fix [expr {$base + 10}] 1 1 1 1 1 1
        set springs {}
        foreach k {2531.25 2531.25 450000 13500 13500 2194.5} {
            uniaxialMaterial Elastic [incr m] $k
            lappend springs $m
        }
        element zeroLength [expr {$base + 20}] [expr {$base + 10}] $base -mat {*}$springs \
            -dir 1 2 3 4 5 6
        element elasticBeamColumn $base $base [expr {$base + 4}] 0.09 2e8 7.7e7 1.14e-3 6.75e-4 \
            6.75e-4 1
    }
    set e 4
    foreach {i j transformation} {5 6 2  7 8 2  5 7 3  6 8 3} {
        element elasticBeamColumn [incr e] $i $j 0.18 2e8 7.7e7 3.7e-3 5.4e-3 1.35e-3 \
            $transformation
    }
    node 9 3.75 3.75 4
    fix 9 0 0 1 1 1 0
    rigidDiaphragm 3 9 5 6 7 8
}

scenario "the standard problem's lowest modes beside a penalty's tie are counted with the tie held" {
    # The tie's penalties of 1e100 ate the soft bar at node 3 and the columns' sway at the floor,
    # and the banded standard solver's lowest modes, which leave those out, passed with success:
    # the lattice's 3.333333e-07, node 10 on its bar of 1e-6, the floor's 7171.663 7665.781, its
    # modes that do not sway. Counted with the tied DOFs held as one, not still, the model holds
    # modes below them. Eigenvalues by 40 and 143 digits.
    foreach {model numModes expected} {
        latticeOnSoftTiedBar 1 5.11363540592e-08
        floorOnSprings 2 {997.631468006 1004.21960559}
    } {
        foreach system {SparseSYM FullGeneral BandGeneral} {
            $model
            constraints Penalty 1e100 1e100
            numberer RCM
            system $system
            rightOrRefused [list eigen -symmBandLapack -standard $numModes] $expected \
                "mode 1 of SymBandEigenSOE was missed: * round-off has eaten the stiffness at node *"
        }
    }
}

# A bar of 20 from the support to a joint of mass 3 at node 2, tied by equalDOF to node 3 (a mass
# of 1e3), whence a bar of 2e30 to node 4 (0.1) and one of 0.02 to a mass of 3 at node 5. The
# lowest mode swings node 5 while the heavy tied part gives on the bar of 20.
proc chainOnTiedJoint {} {
    trussChain 5 {1 2 20  3 4 2e30  4 5 0.02}
    foreach {node m} {2 3.0  3 1e3  4 0.1  5 3.0} {
        mass $node $m
    }
    equalDOF 2 3 1
}

scenario "a lowest mode that holds a tie still whose penalty ate the stiffness beside it is refused" {
    # The tie's penalty of 1e50 ate the bar of 20 at node 2, and the solvers' mode held the tied
    # part still by that penalty's round-off: 0.006666667, the mode beside a support, with success
    # for 0.00665667367972 (400 digits). The elements' K refined it no further: the model with
    # the tie held as one bounds it from above by 0.0066567.
    foreach system {BandGeneral UmfPack} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            chainOnTiedJoint
            constraints Penalty 1e50 1e50
            numberer Plain
            system $system
            rightOrRefused [list eigen {*}$solver 1] 0.00665667367972 "round-off * at node * DOF *"
        }
    }
}

# A square of nodes 1 (0, 0), 2 (1, 0), 3 (0, 1) and 4 (1, 1), pinned at node 1 and on a roller
# at node 2: bars 1-2 of 35, 1-3 of 1.5e72, 1-4 of 200, 2-4 of 1.5e11 and 3-4 of 7.25e37, the
# heavy node 4 of 1.5e6 across. Its stiffness is positive, and its lowest mode 4.714022e-05, the
# heavy node swaying on the soft bars.
proc squareOnRoller {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y across along} {
        1 0 0 7.25e-2 7.25e-2  2 1 0 5e-5 5e-5  3 0 1 7.25 0  4 1 1 1.5e6 7.25e-2
    } {
        node $node $x $y
        mass $node $across $along
    }
    foreach {i j} {1 2 1 3 1 4 2 4 3 4} stiffness {35 1.5e72 200 1.5e11 7.25e37} {
        set tag [incr element]
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
    fix 2 0 1
}

scenario "a mode below 0 is given only where as many eigenvalues of the model lie below it" {
    # Beside the stiff bars, whose round-off ate the rest, the iteration under multipliers gave
    # -2.079275e+10 with success, where no eigenvalue is below 0.
    foreach {numberer system solver} {
        Plain BandGeneral {}
        Plain BandGeneral -genBandArpack
        RCM BandGeneral {}
        Plain FullGeneral {}
        Plain UmfPack {}
        Plain SparseGEN -fullGenLapack
    } {
        squareOnRoller
        constraints Lagrange
        numberer $numberer
        system $system
        rightOrRefused [list eigen {*}$solver 1] {4.71402242125e-5} "*"
    }
    # A mode below 0 that the model has stands: a bar of -2 from the support under one of 10, its
    # lowest (13 - sqrt(209)) / 2.
    foreach {system solver} {BandGeneral {} UmfPack -genBandArpack FullGeneral -fullGenLapack} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0
        node 2 1 -mass 1.0
        node 3 2 -mass 2.0
        fix 1 1
        uniaxialMaterial Elastic 1 -2.0
        uniaxialMaterial Elastic 2 10.0
        element truss 1 1 2 1.0 1
        element truss 2 2 3 1.0 2
        constraints Lagrange
        numberer Plain
        system $system
        near [eigen {*}$solver 1] [expr {(13.0 - sqrt(209.0)) / 2.0}] 1e-7
    }
}

# A lattice of two rows of four nodes 1 apart, pinned at node 1, its bars 1-2 of 3.5e-3, 1-5 of
# 1.5e5, 1-6 of 3.5e6, 2-3 and 4-8 of 2e6, 2-6 of 7.25e4, 2-7 of 5e7, 3-4 of 7.25e15, 3-7 of 5e6,
# 5-6 of 1e14, 7-8 of 1.5e20, and 3-8 and 6-7 of no stiffness, masses from 5e-11 to 5e12. Three
# mechanisms strain nothing; its next mode is 2.957746e-04.
proc latticeWithSlackBars {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach node {1 2 3 4 5 6 7 8} x {0 1 2 3 0 1 2 3} y {0 0 0 0 1 1 1 1} {
        node $node $x $y
    }
    foreach {node across along} {
        2 3.5e-9 3.5e-9  3 5e-11 1.5e1  4 1 0  5 3.5e1 2  6 2 2  7 5e12 0  8 7.25e-9 7.25e-9
    } {
        mass $node $across $along
    }
    foreach {i j} {1 2 1 5 1 6 2 3 2 6 2 7 3 4 3 7 3 8 4 8 5 6 6 7 7 8} stiffness {
        3.5e-3 1.5e5 3.5e6 2e6 7.25e4 5e7 7.25e15 5e6 0.0 2e6 1e14 0.0 1.5e20
    } {
        set tag [incr element]
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
}

scenario "beside multipliers a mode is given only where the count just below it finds no more" {
    # The shapes mixed the mechanisms with the next mode, whose quotients the multipliers carried:
    # 2.958079e-04 for 2.957746e-04 with success, the mechanisms as 2.7e-37 to 1.5e-10.
    set expected {0.0 0.0 0.0 2.95774634968e-4 71085.9388531 75000.0}
    foreach {numberer system solver numModes} {
        RCM SparseGEN -fullGenLapack 6
        RCM UmfPack -fullGenLapack 6
        RCM BandGeneral -fullGenLapack 6
        RCM SparseGEN -fullGenLapack 5
        RCM SparseGEN {} 6
        RCM UmfPack -genBandArpack 6
    } {
        latticeWithSlackBars
        constraints Lagrange
        numberer $numberer
        system $system
        rightOrRefused [list eigen {*}$solver $numModes] $expected "*"
    }
}

# A free grid of three by three nodes and eleven bars of 1, which leaves it five motions that strain
# nothing, its top right pair tied by a penalty of 1e20 that eats the bar beside it: masses of
# 1e-3 to 2e12 on five nodes, none on the others.
proc gridOfSpreadMasses {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0 -mass 1e-3 2e12
    node 3 2 0 -mass 1 1
    node 4 0 1
    node 5 1 1 -mass 1.5e3 1.5e3
    node 6 2 1
    node 7 0 2 -mass 1 1
    node 8 1 2
    node 9 2 2 -mass 7.25e-3 7.25e-3
    uniaxialMaterial Elastic 1 1
    foreach {tag i j} {1 1 2  2 1 4  3 2 3  4 2 4  5 2 5  6 2 6  8 4 5  9 4 7  10 4 8  12 5 8
                       14 6 9} {
        element truss $tag $i $j 0.5 1
    }
    equalDOF 9 8 1 2
}

scenario "a mode of 0 beside motions of masses far apart is one of them" {
    # What of a shape lies beyond the motions that strain nothing was its modal mass less their
    # share, whose round-off, beside motions of masses 0.06 to 7.4e10, left the modes of 0 up to
    # 1e-8 of themselves beyond them: taken for modes that no solution bounds, every call that
    # reached the sixth mode was refused ("round-off has eaten the stiffness at node 9 DOF 2").
    foreach {system solver numModes} {
        BandGeneral {} 6
        UmfPack {} 7
        BandGeneral -fullGenLapack 6
    } {
        gridOfSpreadMasses
        constraints Penalty 1e20 1e20
        numberer RCM
        system $system
        near [eigen {*}$solver $numModes] \
            [lrange {0.0 0.0 0.0 0.0 0.0 3.333301171e-4 0.1709673166} 0 $numModes-1] 1e-6
    }
}

# A free lattice of two rows of four nodes and ten bars, nine of 1 and one of 7.25e15, which leaves
# it six motions that strain nothing: masses of 1 at nodes 5 and 6, 5e12 along x at node 7 and
# 7.25e-9 at node 8, none elsewhere.
proc latticeOfFarMasses {} {
    barLattice 3 1 {1 2 1  1 5 1  1 6 1  2 3 1  2 6 1  2 7 1  3 4 7.25e15  3 7 1  4 8 1  7 8 1} \
        {5 1  6 1  8 7.25e-9} {mass 7 5e12 0}
}

scenario "motions that strain nothing whose masses lie far apart are told apart" {
    # The Gram matrix of the motions, of masses 1.2e-9 to 4.9e11, was taken for one of motions
    # that the others make, its pivots judged against its largest diagonal, and inverted to none:
    # no shape passed as a motion that strains nothing, and every call was refused ("round-off has
    # eaten the stiffness at node 3 DOF 1"). Its modes of 0 are six.
    foreach {handler system solver numModes} {
        Plain SparseGeneral -genBandArpack 4
        Transformation UmfPack {} 6
        {Penalty 1e50 1e50} BandSPD -fullGenLapack 2
    } {
        latticeOfFarMasses
        constraints {*}$handler
        numberer AMD
        system $system
        near [eigen {*}$solver $numModes] [lrepeat $numModes 0.0] 1e-7
    }
}

# Two rows of four nodes, pinned at node 1, whose nine bars of 3.5e-3 to 1e14 leave it five
# motions that strain nothing: node 8, on a bar of 1e9 up from node 4 alone, carries a mass of
# 7.25e-9, and node 7 one of 5e12 along x.
proc latticeWithLightCorner {} {
    barLattice 3 1 {1 2 3.5e-3  1 5 1  1 6 1  2 3 1e9  2 6 1  2 7 1e3  3 7 1  4 8 1e9  5 6 1e14} \
        {2 1  3 1  4 1  5 1  6 1  8 7.25e-9} {mass 7 5e12 0; fix 1 1 1}
}

scenario "a motion that strains nothing keeps a mass far below the largest of the others" {
    # The motions' masses, 7.25e-9 to 6.8e11, lay further apart than 1e-16 of each other, and
    # they were given up as if one moved no mass: the modes of 0 were refused (at the first,
    # "round-off of the stiff parts ... leaves mode 1 unbalanced"). Scaled to unit masses they
    # are independent, and the lightest moves node 8 far beyond its entries' round-off. Its
    # first mode above the five of 0 is 1.249186e-3.
    foreach {handler system solver numModes} {
        Plain BandSPD -fullGenLapack 1
        Plain UmfPack {} 6
        Transformation BandSPD -fullGenLapack 6
        {Penalty 1e12 1e12} UmfPack {} 5
    } {
        latticeWithLightCorner
        constraints {*}$handler
        numberer AMD
        system $system
        near [eigen {*}$solver $numModes] \
            [lrange {0.0 0.0 0.0 0.0 0.0 1.249186063e-3} 0 $numModes-1] 1e-7
    }
}

# Beside a bar of 1e300, a free part on a bar of 1e20 whose stiffness at the node between them
# round-off ate, and apart from it a mass of 1 on a bar of 100 to a support: 0 and 100.
proc freePartBesideStiffBar {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1.0
    node 3 2 -mass 1e-3
    node 4 3 -mass 1e-3
    node 5 4 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 1e300
    uniaxialMaterial Elastic 3 1e20
    element truss 1 1 2 1 1
    element truss 2 3 4 1 2
    element truss 3 4 5 1 3
}

# Three unit masses on bars of 100 from a support, held by a penalty of 1e50 that ate the bar
# there, and apart from them a pair tied by a penalty of as much: 0 and the chain's lowest two.
proc tiedPairBesidePenaltySupport {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6} {
        node $node [expr {$node - 1}] -mass 1.0
    }
    fix 1 1
    equalDOF 5 6 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 0.0
    foreach {element from to material} {1 1 2 1  2 2 3 1  3 3 4 1  4 4 5 2} {
        element truss $element $from $to 1 $material
    }
    constraints Penalty 1e50 1e50
}

scenario "the modes beside a part's rigid-body motion that round-off of a stiff part spoiled are the model's" {
    # The solvers' shape of the free part's motion, of the assembled K that had lost the bar of
    # 1e20, or the penalty's round-off, came out -1.3e21 or a mix with the stiff modes, and the
    # call was refused as moving the stiffness that round-off ate ("mode 1 moves it"), where the
    # rest of the model moves none of it. The motion that strains nothing is that mode, and the
    # modes beside it are refined by the elements' K with the stiff parts held apart.
    set chain [list 0.0 [expr {200.0 * (1.0 - cos(acos(-1) / 7))}] \
                   [expr {200.0 * (1.0 - cos(3 * acos(-1) / 7))}]]
    foreach {model handler numberer system solver numModes expected} [list \
        freePartBesideStiffBar Transformation Plain BandGeneral {} 2 {0.0 100.0} \
        freePartBesideStiffBar Transformation Plain BandGeneral -fullGenLapack 2 {0.0 100.0} \
        freePartBesideStiffBar Plain Plain ProfileSPD -genBandArpack 2 {0.0 100.0} \
        tiedPairBesidePenaltySupport {} AMD BandGeneral {} 3 $chain \
        tiedPairBesidePenaltySupport {} AMD BandGeneral -fullGenLapack 3 $chain \
        tiedPairBesidePenaltySupport {} AMD SparseGEN -genBandArpack 3 $chain \
        tiedPairBesidePenaltySupport {} AMD UmfPack {} 3 $chain] {
        $model
        if {$handler ne ""} {
            constraints $handler
        }
        numberer $numberer
        system $system
        near [eigen {*}$solver $numModes] $expected 1e-7
    }
}

# A support and bar of 100 to a node, a free node on bars of 0, and a free body of a node on a bar
# of 100 to a pair that a bar or a tie of 1e50 holds together, whose rows cancel exactly.
proc freeBodyOnStiffPair {} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set node 1} {$node <= 6} {incr node} {
        node $node [expr {$node - 1}] -mass 1.0
    }
    fix 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 0.0
    uniaxialMaterial Elastic 3 1e50
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    element truss 3 3 4 1.0 2
    element truss 4 4 5 1.0 1
    element truss 5 5 6 1.0 3
}

scenario "the modes beside a stiff pair whose rows cancel exactly carry no round-off of its terms" {
    # The residual of the mode of 100, which does not move the pair, was given a round-off of 1e-17
    # of the stiff bar's terms at the pair's solver noise, far above what the mode's margin allows,
    # and the call was refused, though those terms cancel exactly in the sum.
    foreach {system solver} {SparseGEN -genBandArpack BandGeneral {} UmfPack {}} {
        freeBodyOnStiffPair
        constraints Transformation
        numberer AMD
        system $system
        near [eigen {*}$solver 3] {0.0 0.0 100.0} 1e-7
    }
}

# A pair on bars of 100 and 0.01 from a support, nodes 2 and 3, and apart from it a free part: a
# bar of 1000 from node 4 to node 5, which equalDOF ties to node 6; unit masses at every node.
proc pairBesideTiedFreePart {} {
    trussChain 6 {1 2 100.0  2 3 0.01  3 4 0.0  4 5 1000.0}
    for {set n 1} {$n <= 6} {incr n} {
        mass $n 1.0
    }
    equalDOF 5 6 1
}

scenario "the modes beside a tie of 1e100 that they do not move carry no round-off of its terms" {
    # The pair's modes, 0.009999 and 100.010001, leave the tie's DOFs the solver's noise, which the
    # penalty of 1e100 multiplies: their residuals of the elements' K, 1e-18 and 5e-15, were given
    # a round-off of 3.5e7 and 6.7e6 by the partial sums of those terms' errors, and every call
    # but under numberer Plain was refused ("mode 1 moves it").
    foreach numberer {RCM AMD} {
        foreach system {BandGeneral UmfPack SparseGeneral BandSPD} {
            foreach solver {{} -genBandArpack -fullGenLapack} {
                pairBesideTiedFreePart
                constraints Penalty 1e100 1e100
                numberer $numberer
                system $system
                set values [eigen {*}$solver 3]
                holds {[llength $values] == 3 && abs([lindex $values 0]) < 1e-12}
                near [lindex $values 1] 0.00999900000001 1e-6
                near [lindex $values 2] 100.010001 1e-6
            }
        }
    }
}

# A unit mass on a bar of 100 from a support, and apart from it a free part: unit masses at nodes 3
# to 6, bars of 100 from node 3 to node 4 and from node 5 to node 6, and equalDOF tying 4 and 5.
# Its modes are 0, 100 twice and 200.
proc massBesideTiedFreePart {} {
    trussChain 6 {1 2 100.0  2 3 0.0  3 4 100.0  4 5 0.0  5 6 100.0}
    for {set n 1} {$n <= 6} {incr n} {
        mass $n 1.0
    }
    equalDOF 4 5 1
}

scenario "the highest mode asked for may lie in a cluster beside a tie of 1e100" {
    # The count about the mode of 100 found two eigenvalues there, the fixed mass's and the free
    # part's, where one was asked for, and every system and solver refused `eigen 2`, 0 100.
    foreach system {BandGeneral UmfPack SparseGeneral BandSPD} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            massBesideTiedFreePart
            constraints Penalty 1e100 1e100
            system $system
            set values [eigen {*}$solver 2]
            holds {[llength $values] == 2 && abs([lindex $values 0]) < 1e-12}
            near [lindex $values 1] 100.0 1e-6
        }
    }
}

# Gives `call`'s modes where each is within 1e-6 of its expected one, or within `zero` of an
# expected 0; refused, with a message that matches `pattern`.
proc zeroModesRightOrRefused {call expected zero pattern} {
    set messages [captureMessages {set code [catch {uplevel 1 $call} values]}]
    if {$code} {
        contains $messages$values $pattern
        return
    }
    equal [llength $values] [llength $expected]
    foreach value [lsort -real $values] model $expected {
        if {$model == 0.0} {
            holds {abs($value) <= $zero}
        } else {
            near $value $model 1e-6
        }
    }
}

# A lattice of two rows of four nodes pinned at its first, which turns about that pin straining no
# bar, beside bars of 2e21 and 1.5e21; under penalties of 1e6 its modes are 0 and 1.74999981711e-14.
proc turningLatticeOnPin {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y mx my} {
        1 0 0 1.5e-1 1.5e-1  2 1 0 1.5e1 7.25e-1  3 2 0 0 0  4 3 0 2e8 1.5
        5 0 1 5e-3 5e-3  6 1 1 5e1 5e1  7 2 1 5e-6 1e-2  8 3 1 1.5e1 1e-1
    } {
        node $tag $x $y
        if {$mx > 0} {
            mass $tag $mx $my
        }
    }
    foreach {i j} {1 2 1 5 1 6 2 3 2 6 2 7 3 4 3 7 3 8 4 8 5 6 6 7 7 8} stiffness {
        3.5e-6 2e21 1.5e9 3.5e3 1.5e21 7.25e3 5e5 7.25e4 5e3 1.5e4 7.25e-6 3.5e3 7.25e-5
    } {
        set tag [incr element]
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
}

# Three rows of two nodes, their bars of 0 to 1.5e10, the first node's two DOFs tied to the
# fourth's: eleven modes, four of them motions that strain no bar, then 7.26946437306e-15.
proc tiedLatticeOfFourMotions {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y m1 m2} {
        1 0 0 1e-3 1e-3  2 1 0 1.5e7 5  3 0 1 1e-3 1e-3  4 1 1 1e11 1e11  5 0 2 1.5e-2 2e10
        6 1 2 7.25e12 7.25e12
    } {
        node $tag $x $y -mass $m1 $m2
    }
    foreach {i j} {1 2 1 3 2 4 3 4 3 5 4 5 4 6 5 6} stiffness {
        3.5e-1 2 1.5e10 3.5e-2 7.25e-5 1.5 7.25e7 0.0
    } {
        set tag [incr element]
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $i $j 2 $tag
    }
    equalDOF 4 1 2
}

scenario "the modes of 0 that the motions straining nothing stand among those found" {
    # `-genBandArpack 1` gave the lattice's second mode, 1.75e-14, for its turn about the pin, 0;
    # of the tied lattice's highest ten, four came out at 0 to 8.5e-18 where three are, and the
    # mode of 7.269464e-15 was missed, with success.
    turningLatticeOnPin
    constraints Penalty 1e6 1e6
    numberer AMD
    system SparseGeneral
    zeroModesRightOrRefused {eigen -genBandArpack 1} {0.0} 1.7e-17 "*mode of 0 was missed*"
    tiedLatticeOfFourMotions
    constraints Transformation
    numberer AMD
    system BandGeneral
    zeroModesRightOrRefused {eigen -findLargest 10} {
        0.0 0.0 0.0 7.26946437306e-15 0.00146999999993 70.0 70.7106781187 700.000000047 4000.145
        6000000000.3
    } 7.2e-18 "*mode above 0 was missed*"
}

# A free lattice of eight nodes whose masses run from 7.25e-4 to 2e12, a bar of 0 between nodes
# 7 and 8, node 4 without mass, nodes 7 and 3 tied across in y: four motions strain nothing.
proc latticeOfFourMotions {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0 -mass 7.25e-4 7.25e-4
    node 2 1 0 -mass 1e-2 1e-2
    node 3 2 0 -mass 2e10 2e12
    node 4 3 0
    node 5 0 1 -mass 1e-3 1e-3
    node 6 1 1 -mass 7.25e-3 2e-2
    node 7 2 1 -mass 1.5e-3 1.5e-3
    node 8 3 1 -mass 5e5 5e5
    set tag 0
    foreach {a b stiffness} {
        1 2 2e-5  1 5 5e-1  1 6 2e5  2 3 3.5e4  2 5 7.25e-1  2 6 7.25e-3  2 7 5e-3  3 4 2e-2
        3 6 1e-3  3 7 5e-2  3 8 2e-2  4 8 7.25e-1  5 6 2e-5  6 7 3.5e3  7 8 0.0
    } {
        incr tag
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $a $b 1 $tag
    }
    equalDOF 7 3 2
}

scenario "the modes of 0 are the motions that strain nothing where those lie near each other" {
    # Scaled to unit masses, the motions' Gram matrix had its last pivot 2.1e-13, and its inverse
    # was refused: no mode of 0 was one of the motions, and beside the tie's penalty every mode
    # was refused ("round-off has eaten the stiffness at node 7 DOF 2"). The share of a mode
    # beyond them is measured on what is left of it, and bounds itself.
    latticeOfFourMotions
    constraints Penalty 1e8 1e12
    numberer RCM
    system SparseSYM
    set values [eigen 13]
    equal [llength $values] 13
    foreach value [lrange $values 0 3] {
        holds {abs($value) <= 1e-14}
    }
    foreach value [lrange $values 4 end] expected {
        2.82846283364e-8 0.0131536100909 0.280935623034 1.14426257693 308.004026838
        1094.59217044 2793190.14463 3500025.81534 208375898.796
    } {
        holds {abs($value - $expected) <= 1e-6 * $expected}
    }
}

# A chain whose first node equalDOF ties to a support, under penalties: a bar of 5 from the tied
# node to a pair of 1 and 200, and a free pair beyond on a bar of 200 hung by one of 0.
proc chainTiedToSupport {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 0.5
    node 3 2 -mass 1.0
    node 4 3 -mass 1.0
    node 5 4
    node 6 5 -mass 1.0
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 2.5
    uniaxialMaterial Elastic 3 0.0
    element truss 1 1 2 2.0 1
    element truss 2 2 3 2.0 2
    element truss 3 3 4 2.0 1
    element truss 4 4 5 2.0 3
    element truss 5 5 6 2.0 1
    fix 1 1
    equalDOF 1 2 1
}

scenario "a node that penalties tie to a support carries its bar's force by a motion below round-off" {
    # The banded solution leaves the tied node still, 0 where its motion is 3.5e-50 of the
    # chain's, and its bar's force of 3.5 there was taken for a force that round-off holds: 0
    # 2.484376 400 were refused as unbalanced at node 2 under every penalty of 1e50 and more.
    set soft [expr {(405.0 - sqrt(405.0 * 405.0 - 4.0 * 1000.0)) / 2.0}]
    foreach {penalty system} {1e50 UmfPack  1e100 ProfileSPD  1e50 SparseSYM} {
        chainTiedToSupport
        constraints Penalty $penalty $penalty
        numberer RCM
        system $system
        set values [eigen -symmBandLapack -standard 3]
        equal [llength $values] 3
        holds {abs([lindex $values 0]) <= 1e-12}
        foreach value [lrange $values 1 end] expected [list $soft 400.0] {
            holds {abs($value - $expected) <= 1e-6 * $expected}
        }
    }
}

scenario "a tie to a support carries its node's force where that motion takes no digit of the mode" {
    # Unit masses, node 2 tied to the fixed node 1 by a penalty of 1e12, a bar of 0.01 on to node
    # 3, which a bar of 0 joins to a pair on a bar of 1e300. The soft mode of 0.01 leaves 0.01 at
    # the tied node, which the tie carries by 2e-14, far below the round-off of 2.2e-16 that the
    # bar of 1e300 leaves, and the call was refused as unbalanced at node 2.
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4 5 6} {
        node $tag [expr {$tag - 1}] -mass 1.0
    }
    uniaxialMaterial Elastic 1 0.01
    uniaxialMaterial Elastic 2 0.0
    uniaxialMaterial Elastic 3 1e300
    element truss 2 2 3 1 1
    element truss 3 3 4 1 2
    element truss 4 4 5 1 2
    element truss 5 5 6 1 3
    fix 1 1
    equalDOF 1 2 1
    constraints Penalty 1e12 1e12
    numberer RCM
    system SparseSPD
    set values [eigen -symmBandLapack -standard -findLargest 4]
    equal [llength $values] 4
    foreach value $values expected [list 0.01 [expr {(3.0 - sqrt(5.0)) / 2.0 * 1e12}] \
                                        [expr {(3.0 + sqrt(5.0)) / 2.0 * 1e12}] 2e300] {
        holds {abs($value - $expected) <= 1e-6 * $expected}
    }
}

# Of each row of `rows` {count masses bars fixed handler numberer system call expected ...}, the
# chain of barsBetweenNodes of area 1 under that handler, numberer and system, whose `eigen` of
# the arguments `call` gives the modes `expected`.
proc barRowsAgree {rows} {
    foreach {count masses bars fixed handler numberer system call expected} $rows {
        tiedBarRowsAgree [list $count $masses $bars 1 $fixed {} $handler $numberer $system $call \
                              $expected]
    }
}

# The same of each row of `rows` {count masses bars area fixed ties handler numberer system call
# expected ...}, of trusses of `area`, the pairs of nodes `ties` {retained constrained ...} tied
# by equalDOF.
proc tiedBarRowsAgree {rows} {
    foreach {count masses bars area fixed ties handler numberer system call expected} $rows {
        barsBetweenNodes $count $masses $bars $area $fixed
        foreach {retained constrained} $ties {
            equalDOF $retained $constrained 1
        }
        modesUnder $handler $numberer $system $call $expected
    }
}

# A chain on supports at both ends whose nodes 2 and 3 a bar of 7.5e37 joins, node 2 of a mass of
# 1e-8 and a bar of 7.5e3 to the support, node 3 of 2e3, node 4 of 35 between bars of 2.5e-3,
# 1e-5 and 1.75e6. Its highest mode is the stiff bar's own, 7.5e45.
proc chainOfLightNodeOnStiffBar {} {
    barsBetweenNodes 5 {1 7.25e8 2 1e-8 3 2e3 4 3.5e1} \
        {1 2 1.5e4  2 3 1.5e38  2 4 5e-3  3 4 2e-5  4 5 3.5e6} 0.5 {1 5}
}

scenario "the highest modes beside a stiff bar that round-off left K of the elements short of" {
    # K of the elements is not positive even in quadruple precision beside the bar of 7.5e37, and
    # the highest mode was refused as bounded by no factor of K ("round-off may have left mode 1
    # ... short of the digits given"), where its residual, weighed by each DOF's mass, bounds it
    # to some 1e-16 of itself.
    foreach {system solver} {BandSPD {} UmfPack -fullGenLapack SparseGEN -genBandArpack} {
        chainOfLightNodeOnStiffBar
        constraints Penalty 1e50 1e50
        numberer Plain
        system $system
        modesAgree [eigen {*}$solver -findLargest 1] {7.50000000004e45}
        modesAgree [eigen {*}$solver -findLargest 2] [list [expr {1e50 / 7.25e8}] 7.50000000004e45]
    }
    # Node 2 without mass between a bar of 5e2 to the heavy support node and one of 7.5 on to a
    # node of 0.02, which bars of 3.6e87 and 3.6e95 join to nodes of 3.5e-11 and 7.25e-3: the
    # residual in its row, weighed by the stiffness beside it, moves the rows with mass by as
    # little, and the dense solver's modes were refused alike.
    foreach {handler system solver} {
        Transformation SProfileSPD -fullGenLapack
        Transformation SparseSYM -genBandArpack
        {Penalty 1e12 1e12} BandGeneral -genBandArpack
    } {
        barsBetweenNodes 5 {1 1.5e3 3 2e-2 4 3.5e-11 5 7.25e-3} \
            {1 2 1e3  2 3 1.5e1  3 4 7.25e87  3 5 7.25e95  4 5 2e2} 0.5 {1}
        constraints {*}$handler
        numberer Plain
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {3.40624999764e97 1.03571428776e98}
    }
    # A support's penalty under a mass of 0.01 beside a bar of 1e97 from a node without mass to
    # one of 1e7, whose two ends the solver's shape moves alike by 1.3e-35: some ε of the terms
    # of 1e62 that its K·φ sums at those rows refused the penalty's mode, where the bar's own
    # stiffness, rounded whole, scales its share of K alone and its terms cancel exactly.
    foreach {system solver} {UmfPack -genBandArpack BandSPD {} SparseGEN -fullGenLapack} {
        barsBetweenNodes 6 {1 1e-2 3 1.5e1 5 1e7 6 5e2} \
            {1 2 2e-2  2 3 1e-3  3 4 2e-4  4 5 1e97  5 6 1.5e-4} 1 {1 6}
        constraints Penalty 1e8 1e12
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest 1] {10000000000.1}
    }
}

scenario "the highest modes beside a stiff stub whose end has no mass" {
    # An end without mass that only the stiff bar stiffens has a pivot of 0 wherever the count
    # of K - σ·M places the bar's row, which holds it apart of the sums so that they keep the
    # soft bars' digits, and every count above the highest modes was refused ("round-off has
    # eaten the stiffness at node 1 DOF 1 beside a stiff part ... loses the digits that count
    # the eigenvalues above σ"). With the bar's row the end is a pair of one eigenvalue above 0
    # and one below, which leaves the DOFs beside it as without the bar.
    foreach {masses bars ties handler system solver expected} {
        {0.0 1.0 1.0 0.0 1.0 1.0} {1e150 1 1e14 1000 100} {5 6} {Penalty 1e100 1e100}
        BandGeneral {-genBandArpack -findLargest 1} {2e100}
        {0.0 0.0 1.0 0.5 0.0 1.0} {1e12 1 0.01 0.0 1e100} {} Transformation
        FullGeneral {-findLargest 2} {0.0197980210056 1.01020197899}
        {0.0 0.5 0.0 1.0 0.0 1.0} {1e300 100 0.0 100 100} {} Plain
        ProfileSPD {-fullGenLapack -findLargest 1} {100}
    } {
        freeChain $bars $masses $ties
        if {$handler eq "Transformation"} {
            fix 1 1
        }
        constraints {*}$handler
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver] $expected
    }
}

scenario "a mode that the count above it and its enclosure hold is no mode missed below it" {
    # Nodes 2 to 4 of a chain, tied by a bar of 1.5e17 and by equalDOF under penalties of 1e30,
    # move as one on a bar of 0.35 at 0.35/2450. The count 1e-6 of the mode below it, in
    # quadruple precision, lies far within what the round-off of the penalties moves an eigenvalue
    # by, some 1e-6, and counted one more than found: the mode was refused as missed. The count
    # below 8.5e6, above the solver's first eigenvalue, and the residual's enclosure of the mode
    # prove it the one eigenvalue there.
    foreach {numberer system options} {
        AMD ProfileSPD {-fullGenLapack 1}
        AMD SparseGEN 1
        RCM UmfPack 1
    } {
        wipe
        model basic -ndm 1 -ndf 1
        foreach node {1 2 3 4} mass {1.5e2 7.25e2 1e3 7.25e2} {
            node $node [expr {$node - 1}]
            mass $node $mass
        }
        uniaxialMaterial Elastic 1 3.5e-1
        element truss 1 1 2 1 1
        uniaxialMaterial Elastic 2 1.5e17
        element truss 2 2 3 1 2
        fix 1 1
        equalDOF 4 3 1
        constraints Penalty 1e30 1e30
        numberer $numberer
        system $system
        near [eigen {*}$options] [expr {0.35 / 2450}] 1e-6
    }
}

# Four columns pinned at their feet under floors that a diaphragm ties to a master free in x, y
# and about z, without beams: each floor swings in x and y, each column turning about its own
# foot, a motion that strains no member and is the rigid-body motion of no body. One storey 3
# high on a plan of 5 by 4, column 3 1e6 times as stiff in bending as the rest; or two storeys
# 3.5 high on 6 by 5, column 3 1e9 times as stiff below and column 8 1e6 times above, their
# torsion as soft as the others'.
proc pinnedColumnsUnderFloors {storeys} {
    wipe
    model basic -ndm 3 -ndf 6
    if {$storeys == 1} {
        lassign {5 4 3.0} width depth h
        set masters {1001 {3 2}}
        set section {0.04 3e7 1.2e7 2e-4}
        set bending {5e-4 2e-3  5e-4 2e-3  500 2000  0.5 2}
        set vector {0 1 0}
    } else {
        lassign {6 5 3.5} width depth h
        set masters {1001 {3 2.75} 1002 {2.25 2.75}}
        set section {0.01 2e8 8e7 1e-6}
        set bending {
            8e-6 3e-5  8e-6 3e-5  8000 30000  8e-6 3e-5  8e-6 3e-5  8e-6 3e-5  8e-6 3e-5  8 30
        }
        set vector {1 0 0}
    }
    set tag 0
    for {set s 0} {$s <= $storeys} {incr s} {
        foreach {x y} [list 0 0 0 $depth $width 0 $width $depth] {
            node [incr tag] $x $y [expr {$s * $h}]
        }
    }
    foreach foot {1 2 3 4} {
        fix $foot 1 1 1 0 0 0
    }
    geomTransf Linear 1 {*}$vector
    set element 0
    foreach {Iy Iz} $bending {
        incr element
        element elasticBeamColumn $element $element [expr {$element + 4}] {*}$section $Iy $Iz 1
    }
    set s 0
    foreach {master at} $masters {
        incr s
        node $master {*}$at [expr {$s * $h}]
        fix $master 0 0 1 1 1 0
        set slaves [lmap k {1 2 3 4} {expr {4 * $s + $k}}]
        if {$storeys == 1} {
            mass $master 50 50 0 0 0 500
            mass 7 1e3 1e3 1e3 0 0 0
            mass 8 2 2 2 0 0 0
        } else {
            mass $master 500 500 0 0 0 2541.6666666666665
            foreach slave $slaves {
                mass $slave 2 2 2 0.01 0.01 0.01
            }
        }
        rigidDiaphragm 3 $master {*}$slaves
    }
}

scenario "columns pinned at their feet below a diaphragm swing as modes of 0 under every handler" {
    # The search for motions that strain nothing took the model one body, whose rigid-body
    # motions each strain the columns, and found none: the modes of 0 were refused ("a residual
    # of 1 of |K·φ|", "round-off has eaten the stiffness"). Each node is now a body of its own,
    # each row of an element over its own largest entry: the stiff column's torsion, 1e-11 of
    # its bending, holds its foot's turn as the soft ones do.
    foreach {storeys handler system call expected} {
        1 Transformation BandGeneral {-fullGenLapack 4} {0 0 0 400}
        1 Transformation SparseSYM {-genBandArpack 2} {0 0}
        1 Lagrange BandSPD {-fullGenLapack 3} {0 0 0}
        1 {Penalty 1e10 1e10} ProfileSPD {-genBandArpack 8}
            {0 0 0 399.98400064 199992.00032 201996803.837 356888160.388 5208003196.16}
        1 {Penalty 1e6 1e12} FullGeneral {-genBandArpack 2} {0 0}
        2 Transformation SProfileSPD {12} {
            0 0 0.00672490890794 3.2988110024 10.1390521886 28.5198290914 109133.146071
            109133.146071 109133.146071 109133.146071 137143.95003 137144.288485
        }
        2 Lagrange FullGeneral {-fullGenLapack 1} {0}
    } {
        pinnedColumnsUnderFloors $storeys
        modesUnder $handler RCM $system $call $expected
    }
}

scenario "the highest modes beside a node without mass on a stiff bar are the merged model's" {
    # The node without mass on the stiff bar was moved by the solver some 1e-53 apart from the
    # bar's other end, and the bar's force over that, k·(u_a - u_b), filled the residual of the
    # rows with mass: every solver was refused ("round-off has eaten the stiffness"). The node
    # merged into the bar's other end leaves the eigenvalues within the springs' share of the bar.
    foreach {masses springs bar fixed handler system call expected} {
        {2 1.0 3 1.0 5 2.0} {1 2 20 2 3 200 3 4 0.02} {4 5 2e100} {1} Plain SparseGEN
            {-genBandArpack -findLargest 2} {9.76066594944 410.259345049}
        {1 15 2 10 3 72.5 4 7.25e-7 5 200 6 7.25e5 8 725}
            {1 2 5e6 2 3 1.5e5 3 4 1.5e3 4 5 1e5 5 6 1e6 6 7 1e4} {7 8 3.5e50} {1}
            {Penalty 1e12 1e12} SparseSYM {-fullGenLapack -findLargest 1} {140000000493.0}
        {1 3.5e3 3 1e6} {1 2 7e-2} {2 3 1e46} {1 3} {Penalty 1e8 1e12} UmfPack
            {-genBandArpack -findLargest 1} {28571.4285914}
    } {
        wipe
        model basic -ndm 1 -ndf 1
        set nodes [lsort -integer -unique [concat {*}[lmap {a b k} [concat $springs $bar] {
            list $a $b
        }]]]
        foreach node $nodes {
            node $node [expr {$node - 1}]
        }
        foreach {node m} $masses {
            mass $node $m
        }
        set element 0
        foreach {a b k} [concat $springs $bar] {
            incr element
            uniaxialMaterial Elastic $element $k
            element truss $element $a $b 1 $element
        }
        foreach node $fixed {
            fix $node 1
        }
        modesUnder $handler AMD $system $call $expected
    }
}

scenario "the highest modes beside a stiff bar at 45 degrees count no round-off of its terms" {
    # A bar of 2e48 across a panel of a plane truss at 45 degrees, whose entries are all ±k, beside
    # a support's penalty of 1e20: some ε of the terms of its K·φ at its rows refused the highest
    # four, where its one stiffness, rounded whole, scales its share of K as a bar along an axis.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y m1 m2} {
        1 0 0 3.5e2 3.5e2  2 1 0 3.5e4 3.5e4  3 2 0 7.25e3 7.25e3  4 3 0 5e-4 0
        5 0 1 7.25e-8 7.25e-8  6 1 1 7.25e3 7.25e3  7 2 1 3.5e6 3.5e6  8 3 1 1.5e2 1.5e2
    } {
        node $node $x $y
        mass $node $m1 $m2
    }
    set tag 0
    foreach {a b stiffness} {
        1 2 3.5e35  1 5 0.0  1 6 7.25e2  2 3 1.5e1  2 6 2e6  2 7 2e8  3 4 1.5e1  3 6 2e48
        3 7 1.5e2  4 7 1.5e5  4 8 1e3  5 6 7.25e-2  6 7 3.5e11  7 8 5e-3
    } {
        incr tag
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
    fix 4 0 1
    equalDOF 1 5 2
    constraints Penalty 1e20 1e20
    numberer RCM
    system SparseSYM
    set values [eigen -findLargest 4]
    equal [llength $values] 4
    foreach value $values model {2.85714285655e17 1.37931034511e27 1.01e33 3.90127879275e44} {
        holds {abs($value - $model) <= 1e-6 * $model}
    }
}

# Beside multipliers that only tie two DOFs equal or hold one, the highest modes are bounded by
# their residual in the tied model, where the multipliers' forces cancel. A chain whose end on a
# bar of 1e200 has no mass, a tie to its support beside it, and a chain whose bars of 1.5e88 and
# 1.5e46 stand on a support held by a multiplier: every solver's highest mode was refused.
scenario "the highest modes beside ties and supports of multipliers are bounded in the tied model" {
    foreach {build expected} {
        {
            foreach {tag mass} {1 1.0 2 1e-3 3 1e3 4 3.0 5 {} 6 1e3} {
                node $tag [expr {$tag - 1}] {*}[expr {$mass eq {} ? {} : [list -mass $mass]}]
            }
            foreach {tag from E} {1 2 10 2 3 1e17 3 4 0.01 4 5 1e200} {
                uniaxialMaterial Elastic $tag $E
                element truss [expr {$tag + 1}] $from [expr {$from + 1}] 1 $tag
            }
            fix 1 1
            equalDOF 1 2 1
        } 3.34333333333e+16
        {
            foreach tag {1 2 3 4} {
                node $tag [expr {$tag - 1}]
            }
            foreach {tag mass} {1 2e-2 3 2e8 4 2e-1} {
                mass $tag $mass
            }
            foreach {tag E} {1 1.5e4 2 1.5e88 3 1.5e46} {
                uniaxialMaterial Elastic $tag $E
                element truss $tag $tag [expr {$tag + 1}] 0.5 $tag
            }
            fix 1 1
        } 3.75000000375e+46
    } {
        foreach system {FullGeneral BandGeneral SparseSYM ProfileSPD} {
            foreach solver {-genBandArpack -fullGenLapack {}} {
                wipe
                model basic -ndm 1 -ndf 1
                eval $build
                constraints Lagrange
                numberer RCM
                system $system
                modesAgree [eigen {*}$solver -findLargest 1] [list $expected] 1e-6 1e-9
            }
        }
    }
}

scenario "the highest modes far below the largest beside penalties are solved graded" {
    # The dense solution has each eigenvalue to some ε times the largest: beside a support's
    # penalty of 1e50 a chain's third highest, 324.698, came out 6.25022e+18 and was refused;
    # beside a bar of 1e50 the iteration gave 2.14973e+34 for a second highest of 2e6, and the
    # dense solution was refused as well. Solved again with the coordinates ordered by their
    # stiffness over mass, the bisection keeps the digits that the graded matrix gives them.
    foreach {bars fixed ties penalty system solver expected} {
        {100 100 100 0.0} 1 {5 6} 1e50 SparseSYM -fullGenLapack {324.697960372 1.0e50 2.0e50}
        {0.0 1e9 1000 1e50 10} 1 {1 2} 1e6 FullGeneral -fullGenLapack
            {2280490.11988 2000500875.06 2.0e50}
        {10 1e50 100 0.01 1e6} 0 {} 1e8 SparseGEN -genBandArpack {2000000.005 2.0e50}
    } {
        freeChain $bars {1.0 1.0 1.0 1.0 1.0 1.0} $ties
        if {$fixed} {
            fix 1 1
        }
        constraints Penalty $penalty $penalty
        numberer RCM
        system $system
        modesAgree [eigen $solver -findLargest [llength $expected]] $expected
    }
}

scenario "the lowest of the highest modes beside a stiff bar is bounded by the gap counted below it" {
    # The iteration left the lowest of the highest modes a residual some 1e-7 of itself, beyond
    # the digits given by its length alone, and an eigenvalue not found might have lain just
    # below it: every solver was refused ("round-off has eaten the stiffness"). The count of the
    # elements' K - σ·M with the stiff bar held apart proves none there, and the residual's
    # square over that gap bounds the mode from its quotient.
    barRowsAgree {
        5 {1 20 2 5e9 3 10 5 3.5e12} {1 2 3625 2 3 7.5e-3 2 4 1.75e86 3 4 3625 4 5 1750} {1}
            {Penalty 1e6 1e6} AMD FullGeneral {-genBandArpack -findLargest 1} {50181.25}
        3 {1 3.5e4 3 7.25e4} {1 2 7e5 2 3 3e51} {1 3} {Penalty 1e10 1e10} RCM UmfPack
            {-findLargest 1} {285734.287021}
        7 {2 0.1 3 35 4 0.5 5 5e4 7 15}
            {1 2 7.5e4 2 3 1e15 3 4 7.5e4 4 5 3.625e5 5 6 5e59 6 7 2.5e7} {1 7}
            {Penalty 1e12 1e6} AMD SparseSYM {-findLargest 2} {66668333333.3 1.00285714293e+16}
    }
}

scenario "the highest modes that only the graded solution of more modes keeps pass" {
    # The masses at nodes 3 and 6 alone, a bar of 1e30 beside the bar of 100 at node 3 ate it:
    # the highest mode, 143.4259, was refused by every solution of it alone, the graded one too,
    # and by the wider ones as first solved, where the graded solution of both modes passes.
    foreach {handler system solver} {
        {Penalty 1e10 1e14} SparseSPD {}
        {Penalty 1e10 1e14} FullGeneral {}
        Plain BandSPD -fullGenLapack
    } {
        chainOfBars {100 1e30 100 100 100} 1 {0 1.0 0 0 1.0}
        constraints {*}$handler
        numberer AMD
        system $system
        modesAgree [eigen {*}$solver -findLargest 1] {143.425853675}
    }
}

scenario "the modes beside a free part's motion keep the gap that the counts prove about them" {
    # A free part beside a stiff bar: the solver's shape of 0 moved the stiff bar's two nodes
    # alone and strained the soft bar beside them, and the modes beside the part's translation,
    # refined by the elements' K, kept a residual of some ε of the stiffest bar's K·φ, 2.2e-7 of
    # 1495.49965 beside a bar of 1.45e10, beyond the margin of 1e-6 that the counts held them
    # apart by. Every call was refused ("round-off has eaten the stiffness"), though the modes
    # beside lie orders away, which the counts of K - σ·M prove.
    tiedBarRowsAgree {
        8 {} {1 2 7.25e9 2 3 1.5e3 3 4 7.25e9 4 5 0.0 5 6 2e3 6 7 3.5e71 7 8 1e7} 2.0 1 {}
            {Penalty 1e6 1e6} RCM SparseSYM {-symmBandLapack -standard 2} {0 1495.49965397}
        6 {} {1 2 2.5 3 4 0.0 4 5 1e14 5 6 1e150} 2.0 1 {2 3} {Penalty 1e6 1e6} AMD SparseGeneral
            {-symmBandLapack -standard 2} {0 2.49998437506}
        6 {} {1 2 1e30 2 3 1e100 3 4 0.0 4 5 100} 1.0 {} {5 6} {Penalty 1e8 1e8} AMD BandGeneral
            {-symmBandLapack -standard 3} {0 0 149.9999625}
    }
}

# A line of nodes 1, 2, ... of the `masses` given, 0 for none, fixed at node 1 where `fixed`, its
# `bars` each {from to E} of unit area, its `ties` pairs of nodes tied by equalDOF.
proc tiedLine {masses bars ties {fixed 1}} {
    wipe
    model basic -ndm 1 -ndf 1
    set node 0
    foreach mass $masses {
        node [incr node] [expr {$node - 1.0}] {*}[expr {$mass == 0 ? {} : [list -mass $mass]}]
    }
    set tag 0
    foreach {from to E} [concat {*}$bars] {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $from $to 1.0 $tag
    }
    if {$fixed} {
        fix 1 1
    }
    foreach {retained constrained} [concat {*}$ties] {
        equalDOF $retained $constrained 1
    }
}

# Of each row of `rows` {build expected}, the model that the script `build` makes under Lagrange
# multipliers, numberer Plain, each of `systems` and of `solvers`, whose highest modes are
# `expected`.
proc tiedHighestAgree {rows systems solvers} {
    foreach {build expected} $rows {
        foreach system $systems {
            foreach solver $solvers {
                uplevel #0 $build
                constraints Lagrange
                numberer Plain
                system $system
                modesAgree [eigen {*}$solver -findLargest [llength $expected]] $expected 1e-6
            }
        }
    }
}

# Beside multipliers, a DOF without mass that a stiff bar alone holds to one with mass moves with
# it in the tied model as it does without them, and an element with no term between the tied
# model's DOFs, as a tie's multiplier, joins none of them. A chain whose node 4 without mass
# hangs on a bar of 2.5e36 under a mass of 3.5e5, one whose node 3 hangs on a bar of 1e200, and
# a truss whose corner without mass along x sits on a bar of 2e48, two ties beside it: every
# solver's highest modes were refused.
scenario "a DOF without mass on a stiff bar is merged across it in the tied model" {
    tiedHighestAgree {
        {
            tiedLine {2e-3 3.5e-11 1e-4 0 3.5e5 1.5e-2} {{1 2 250} {1 3 36.25} {2 3 500}
                {3 4 750} {4 5 2.5e36} {5 6 7.5}} {}
        } {9347915.21427 2.14285747619e+13}
        {
            tiedLine {3.0 1e3 0 1.0 1e-3 1.0} {{1 2 100} {2 3 1e200} {3 4 10} {4 5 100}
                {5 6 0.0}} {}
        } 100100.009991
        {
            wipe
            model basic -ndm 2 -ndf 2
            foreach {tag x y mass} {1 0 0 {7.25e-6 7.25e-6}  2 1 0 {3.5e3 3.5e5}  3 2 0 {5e5 5e5}
                4 3 0 {7.25e1 7.25e1}  5 0 1 {7.25e-10 7.25e-10}  6 1 1 {2e1 2e1}
                7 2 1 {7.25e2 7.25e2}  8 3 1 {0 3.5e-12}} {
                node $tag $x $y -mass {*}$mass
            }
            foreach {tag i j E} {1 1 2 3.5e1  2 1 5 5e1  3 1 6 1.5e11  4 2 3 3.5e3  5 2 6 1.5e2
                6 2 7 3.5e1  7 3 4 1.5e2  8 3 7 2e1  9 3 8 2e2  10 4 8 7.25e1  11 5 6 7.25e-1
                12 6 7 3.5e2  13 7 8 2e48} {
                uniaxialMaterial Elastic $tag $E
                element truss $tag $i $j 1.0 $tag
            }
            equalDOF 3 4 1
            equalDOF 5 2 1
        } {4.09173366053e+13 1.4629800782e+16}
    } {FullGeneral BandGeneral SparseSYM ProfileSPD} {-genBandArpack -fullGenLapack {}}
}

# Where the solver's shape is off in the rows that the mode does not drive, their rows of the tied
# model, each K_ss - λ·m_s far above the rest of its row, follow the others before the residual is
# taken. The highest mode of a chain whose node 5 without mass hangs on a bar of 5e56 under a mass
# of 7.25e9, and those of two chains whose ends, tied by equalDOF, hang on bars of 2e100 and 1e300:
# the solver's shape at the heavy or stiff end, off by as much as its size, left them refused.
scenario "the rows that the highest modes do not drive follow the others in the tied model" {
    tiedHighestAgree {
        {
            tiedLine {7.25e1 0 5 2 0 7.25e9} {{1 2 7.5e-5} {2 3 1e5} {3 4 2.5e7} {4 5 1.75e7}
                {4 6 2.5e10} {5 6 5e56}} {}
        } 6271259975.77
        {
            tiedLine {0 1.0 1.0 0 1.0 1.0} {{1 2 20} {2 3 200} {3 4 0.02} {4 5 2e100}} {{5 6}}
        } {9.76066594944 410.259345049}
        {
            tiedLine {0 3.0 1e-3 1e3 3.0 0} {{1 2 1e300} {2 3 10} {4 5 1000}} {{3 4} {5 6}} 0
        } 334.333362546
    } {FullGeneral BandGeneral SparseSYM ProfileSPD} {-genBandArpack {}}
}

# A bar across the axes at 45 degrees, k·w·wᵀ with w of ±1, at a DOF without mass on a stiff bar
# shifts the merged model's eigenvalues no more than a spring of its k would: a truss whose
# corner without mass, joined to the others by a bar of 1.45e52 along x, one across at 45
# degrees and one down to a support, had its highest mode, 144597.7, refused.
scenario "a DOF without mass beside a bar across the axes is merged across its stiff bar" {
    foreach system {FullGeneral BandGeneral SparseSYM ProfileSPD} {
        foreach solver {-genBandArpack -fullGenLapack {}} {
            wipe
            model basic -ndm 2 -ndf 2
            foreach {tag x y mass} {1 0 0 {7.25e11 0}  2 1 0 {7.25e2 7.25e8}  3 2 0 {1.5e4 7.25e-10}
                4 0 1 {2e3 2e3}  5 1 1 {2e3 2e3}  6 2 1 {0 0}} {
                node $tag $x $y -mass {*}$mass
            }
            foreach {tag i j E} {1 1 2 2e-1  2 1 4 1.5e-2  3 1 5 2e-3  4 2 3 5e7  5 2 4 0.0
                6 2 5 7.25e-3  7 2 6 2e-3  8 3 6 1e6  9 4 5 3.5e-2  10 5 6 7.25e51} {
                uniaxialMaterial Elastic $tag $E
                element truss $tag $i $j 2.0 $tag
            }
            fix 1 1 1
            fix 3 0 1
            constraints Lagrange
            numberer Plain
            system $system
            modesAgree [eigen {*}$solver -findLargest 1] 144597.701678 1e-6
        }
    }
}

# A bar of 1e200 and the penalty of 1e100 of a tie across it are one stiff part on the same two
# DOFs: held apart each, the second row's pivot kept no digit, and the highest two of a chain,
# 2e50 and 2e200 (eigenvalues of 300-digit solves), were refused as "round-off has eaten the
# stiffness ... beside a stiff part".
scenario "a bar and a tie's penalty across it are held apart as one bar in the count" {
    foreach {system solver} {SparseSPD -fullGenLapack BandGeneral -fullGenLapack
        BandSPD -genBandArpack} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach tag {1 2 3 4 5 6} {
            node $tag [expr {$tag - 1}]
        }
        foreach node {2 3 5 6} {
            mass $node 1.0
        }
        foreach {tag i E} {1 1 10 2 2 1e50 3 3 1 4 4 1 5 5 1e200} {
            uniaxialMaterial Elastic $tag $E
            element truss $tag $i [expr {$i + 1}] 1.0 $tag
        }
        fix 1 1
        equalDOF 5 6 1
        constraints Penalty 1e100 1e100
        numberer RCM
        system $system
        modesAgree [eigen $solver -findLargest 2] {2e50 2e200} 1e-6
    }
}

scenario "the highest modes beside a stiff bar are solved with the bar held apart" {
    # Round-off of a stiff bar in the assembled K eats the stiffness beside it: the condensation
    # of a massless joint on a bar of 1e100 kept none of the bar of 100 there, 1.94267e+87 for the
    # highest mode of 1.000333e+33, and the graded solution gave no better. The dense solution
    # with each stiff bar's two nodes as their centre of mass and their difference, the other bars
    # summed into those from their own K, has them, and the elements' K proves them.
    barRowsAgree {
        6 {1 1e-3 2 1e-3 3 1e-3 4 3.0 6 1e-3} {1 2 100 2 3 100 3 4 1e30 4 5 100 5 6 1e100} {1}
            Plain AMD ProfileSPD {-fullGenLapack -findLargest 1} {1.00033333333e+33}
        6 {1 1e-3 2 1e-3 3 1e-3 4 3.0 6 1e-3} {1 2 100 2 3 100 3 4 1e30 4 5 100 5 6 1e100} {1}
            {Penalty 1e10 1e14} Plain UmfPack {-findLargest 2} {1.00000001e+13 1.00033333333e+33}
        6 {2 7.25e-2 3 7.25e12 4 3.5e-4 5 7.25e-2 6 7.25e-3}
            {1 2 1e6 2 3 1.5e48 3 4 7.25e6 4 5 1e5 5 6 5e6} {} Lagrange Plain BandSPD
            {-findLargest 3} {758744513.288 21000018831.3 2.06896551724e+49}
    }
}

# Where a node without mass is held along one axis by a stiff bar and moves along the other with
# no stiff bar at all, the one DOF merges across the bar and the other is condensed with the
# merged model's stiffness: a corner of a truss on a bar of 5e65 along x, a bar at 45 degrees and
# one down to the support, had its highest mode refused as eaten by round-off; and a truss whose
# two nodes without mass, one on a bar of 1e82, the other on none, had its highest three.
scenario "a DOF without mass on a stiff bar merges beside one without mass that does not" {
    foreach {nodes masses bars fixes penalty system solver count expected} {
        {1 0 0  2 1 0  3 2 0  4 0 1  5 1 1  6 2 1}
        {1 {1e-3 1e-3}  2 {5 1.5e-8}  5 {1.5e-4 1.5e3}  6 {5e-2 5e-2}}
        {1 2 1.5e1  1 4 7.25  2 3 1  2 4 1.5  2 5 0.0  2 6 2e8  3 5 2e5  3 6 1.5e2  4 5 1e66
            5 6 7.25e1}
        {1 {1 1}} 1e6 SparseGEN {} 1 {2.35702404171e+15}
        {1 0 0  2 1 0  3 2 0  4 3 0  5 0 1  6 1 1  7 2 1  8 3 1}
        {1 {1.5e-1 1.5e-1}  2 {2e1 2e1}  3 {1e10 1e10}  4 {7.25e-1 7.25e-1}  6 {7.25 7.25}
            8 {2e11 2e11}}
        {1 2 2e-2  1 5 7.25e-4  1 6 1e-2  2 3 3.5e-2  2 6 1.5e4  2 7 1.5e-2  3 4 7.25e-3  3 7 2e3
            3 8 1e-3  4 8 1.5e-2  5 6 2e82  6 7 3.5e2  7 8 5e1}
        {1 {1 1}  4 {0 1}} 1e10 SparseSYM -genBandArpack 3
        {13793103448.3 66666666666.7 66666666666.7}
    } {
        wipe
        model basic -ndm 2 -ndf 2
        foreach {tag x y} $nodes {
            node $tag $x $y
        }
        foreach {tag mass} $masses {
            mass $tag {*}$mass
        }
        set tag 0
        foreach {i j E} $bars {
            incr tag
            uniaxialMaterial Elastic $tag $E
            element truss $tag $i $j 0.5 $tag
        }
        foreach {tag fixed} $fixes {
            fix $tag {*}$fixed
        }
        constraints Penalty $penalty $penalty
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest $count] $expected 1e-6
    }
}

# A chain of six nodes of unit mass on bars of 100 from a support, its fourth bar 0, the last two
# nodes tied by equalDOF: its modes are 0 (the tied pair), 19.8062264195, 155.495813209 and
# 324.697960372 (a chain of three held at one end), and the penalties' own, α and 2·α.
scenario "steps beside a support's penalty hold the penalty apart of the sums" {
    # Beside the support's penalty of 1e50 or 1e100, K - σ·M of the elements summed in quadruple
    # precision keeps nothing of the bar of 100 at the support, and no step of inverse iteration
    # formed: the highest three were refused, their lowest left a residual of 0.18 of its K·φ at
    # the support, under every system and solver, and so were the lowest three. The factor with
    # the penalty held apart, the support's motion taken from the penalty's own row, steps them.
    foreach {penalty numberer system call expected} {
        1e50 Plain BandGeneral {-symmBandLapack -standard -findLargest 3}
        {324.697960372 1e50 2e50}
        1e50 Plain UmfPack {-fullGenLapack -findLargest 3} {324.697960372 1e50 2e50}
        1e50 Plain SparseSYM {-genBandArpack -findLargest 3} {324.697960372 1e50 2e50}
        1e100 Plain UmfPack {-findLargest 3} {324.697960372 1e100 2e100}
        1e100 RCM SProfileSPD {-fullGenLapack -findLargest 3} {324.697960372 1e100 2e100}
        1e100 AMD SparseGEN {-genBandArpack 3} {0 19.8062264195 155.495813209}
        1e100 AMD UmfPack {3} {0 19.8062264195 155.495813209}
        1e100 AMD FullGeneral {-fullGenLapack 3} {0 19.8062264195 155.495813209}
    } {
        barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} \
            {1 2 100 2 3 100 3 4 100 4 5 0.0 5 6 100} 1 {1}
        equalDOF 5 6 1
        modesUnder [list Penalty $penalty $penalty] $numberer $system $call $expected
    }
}

scenario "the lowest modes beside a stiff pair are solved with the pair held apart" {
    # Round-off of a bar of 5e44 from a support's penalty of 1e20 ate the penalty, and of a tie's
    # penalty of 1e100 the bar of 100 beside it: no solution of the assembled K has the lowest
    # modes, and every system and solver was refused. The dense solution with each stiff pair as
    # the motion of its centre of mass and its difference has them, and the elements' K proves
    # them.
    barRowsAgree {
        3 {1 1e4 2 5e3 3 5e8} {1 2 5e44 2 3 5} {1} {Penalty 1e20 1e20} AMD BandGeneral
            {-genBandArpack 1} {1e-8}
        3 {1 1e4 2 5e3 3 5e8} {1 2 5e44 2 3 5} {1} {Penalty 1e20 1e20} Plain ProfileSPD
            {-fullGenLapack 1} {1e-8}
    }
    foreach {system call} {FullGeneral -fullGenLapack SparseGEN -genBandArpack} {
        tiedBarRowsAgree [list \
            6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 100 3 4 100 4 5 0.0 5 6 100} 1 \
            {1} {5 6} {Penalty 1e100 1e100} AMD $system [list $call 3] \
            {0 19.8062264195 155.495813209}]
    }
    # So is a tie that nothing else holds, whose two nodes move as one on its round-off alone:
    # beside a support's penalty of 1e100, the chain's free pair came out unbalanced.
    foreach {system call} {SparseSYM -genBandArpack UmfPack {}} {
        barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 100 3 4 100 4 5 0.0} \
            1 {1}
        equalDOF 5 6 1
        constraints Penalty 1e100 1e100
        numberer AMD
        system $system
        modesAgree [eigen {*}$call 3] {0 19.8062264195 155.495813209}
    }
    # So of the standard problem, by a dense system of its own: a tie's penalty of 1e50 over a
    # bar of 0 left the band's lowest three refused by every route.
    barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} \
        {1 2 100 2 3 0.0 3 4 100 4 5 0.0 5 6 100} 1 {1}
    equalDOF 4 5 1
    constraints Penalty 1e50 1e50
    numberer RCM
    system UmfPack
    modesAgree [eigen -symmBandLapack -standard 3] {0 100 100}
    # A tie beside another on one DOF is no pair held apart alone, nor are ties of 1e50 chained
    # through a node held as one body, their sums no longer graded: their round-off in the sums
    # held the soft bars' motion as if the stiff parts were fixed, 0.006666667 for 0.00665667: the
    # factor of K that kept that round-off in a pivot is refused, and the call is right or refused.
    barsBetweenNodes 6 {1 3.0 2 3.0 4 1e3 5 0.1 6 3.0} {1 2 10 2 3 100 4 5 1e30 5 6 0.01} 2 {1}
    equalDOF 2 3 1
    equalDOF 3 4 1
    constraints Penalty 1e50 1e50
    numberer Plain
    system BandGeneral
    rightOrRefused {eigen -genBandArpack 1} {0.00665667367972} "round-off"
}

scenario "the lowest modes beside a stiff pair are held apart with every support on its body" {
    # A support's penalty far softer than the stiff pair whose end it holds stays in the sums
    # held apart, and its share on the difference of a softer part that joins the body later ate
    # that part: beside a bar of 1e100 on a support's penalty of 1e50,
    # and beside bars of 1e200 and 1e150 on a penalty of 1e100, every route gave the lowest mode
    # unbalanced and the calls were refused. Held apart with every support on the body fixing it,
    # stiffest first, the dense solution has them, and the elements' K proves them. Values of the
    # exact models, solved to 300 digits.
    barRowsAgree {
        5 {2 1.0 3 1e3 4 1.0 5 1e3} {1 2 1.0 2 3 1e-3 3 4 1e100 4 5 1.0 3 5 1e30} {1 3}
            {Penalty 1e50 1e50} RCM SparseGeneral {-genBandArpack 1} {1.001}
        6 {1 1.0 3 1.0} {1 2 1e14 2 3 1e150 3 4 1e200 4 5 100 5 6 1e3 1 3 1e3} {4}
            {Penalty 1e100 1e100} Plain BandGeneral {-fullGenLapack 1} {100000000000500.0}
    }
}

# Three like chains side by side, each on a support at its third node, whose bar of 1e150 joins
# its second and third nodes, a mass of 1e3 on a bar of 1 at its first and one of 1 on a bar of
# 1e6 at its fourth: each mode comes three times.
proc tripleChainsOfStiffBar {} {
    barsBetweenNodes 12 {1 1e3 2 1 3 1 4 1 5 1e3 6 1 7 1 8 1 9 1e3 10 1 11 1 12 1} {
        1 2 1  2 3 1e150  3 4 1e6  5 6 1  6 7 1e150  7 8 1e6  9 10 1  10 11 1e150  11 12 1e6
    } 1 {3 7 11}
}

scenario "the lowest modes of like parts held apart are solved part by part" {
    # Under penalties the dense solution with the stiff pairs held apart solved the three chains
    # as one graded matrix, whose bisection mixed their stiff coordinates and left the soft
    # modes round-off of 1e150: every route refused them, where each chain alone gave them
    # right. Refused so, those solutions are taken once more, each part that no entry joins
    # solved on its own, alike or not. Values of the exact models, solved to 400 digits.
    foreach {penalty numberer system call expected} {
        1e12 RCM SparseGeneral {-genBandArpack 4}
        {0.000999999999999 0.000999999999999 0.000999999999999 999998.999999}
        1e6 AMD BandGeneral {-fullGenLapack 5}
        {0.000999999000000997 0.000999999000000997 0.000999999000000997 292893.468813409
            292893.468813409}
        1e50 Plain UmfPack {-genBandArpack 6}
        {0.001 0.001 0.001 1000000.0 1000000.0 1000000.0}
    } {
        tripleChainsOfStiffBar
        modesUnder [list Penalty $penalty $penalty] $numberer $system $call $expected
    }
}

# A stiff bar between two DOFs that equalDOF ties strains nothing within the tie, and the count of
# the eigenvalues above the highest found is taken in the tied model, where it adds nothing: the
# matrix that the multipliers border summed it into K - σ·M, whose sums there, of 1e300 and
# -2e300, kept nothing of σ times the masses, and counted one eigenvalue too many above. A chain
# tied across a bar of 1e300, its highest mode 2e17, and one whose two ties hold a bar of 5e52 and
# a node without mass between them: every solver's highest mode was refused. The count takes each
# pivot by the terms that it sums, not by the largest entry of the matrix: a chain of unit masses
# tied in pairs, its first pair on a bar of 1e30 to the support, keeps the digits of every pivot
# beside that bar, where 1e-14 of its largest entry took them all, and its highest two were
# refused as two of three above.
scenario "the count beside ties is taken in the tied model beside a stiff bar that they hold" {
    tiedHighestAgree {
        {
            tiedLine {1.0 1.0 1.0 1.0 1.0 1.0} {{1 2 0.01} {2 3 0.01} {3 4 1e300} {4 5 0.01}
                {5 6 1e17}} {{3 4}}
        } 2e17
        {
            tiedLine {2 1.5e-1 1e1 0 2e-9 5e1 1e-2 3.5} {{1 2 1.5e14} {3 4 1e8} {4 5 7.25e5}
                {5 6 5e52} {6 7 2e10} {7 8 1.5e12}} {{6 5} {3 2}} 0
        } 1.52422953212e+14
        {
            tiedLine {1 1 1 1 1 1} {{1 2 1e30} {3 4 10} {5 6 2.5}} {{2 3} {4 5}}
        } {6.95194101601 5e29}
    } {FullGeneral BandGeneral SparseGEN ProfileSPD} {-fullGenLapack -genBandArpack {}}
}

# A node without mass between a stiff bar and a soft one, the soft one's stiffness some 1e-9 of
# the stiff one's, is merged across the stiff bar where the bounds with it condensed fail, as one
# of 1e-13 or less is at once: the eigenvalues shift by that share of themselves at most, which is
# taken out of what the digits given allow. Condensed, the stiff bar's k·(u_a - u_b) of the
# solver's shape left the residual beyond them. A chain whose node without mass hangs on a bar of
# 3e14 to a mass of 2 and on one of 3e5 to a mass of 10, beside a tie or its penalty across a bar
# of 1e72, and one whose node without mass sits between bars of 1e14 and 1e3 beside a tie: the
# highest modes were refused.
scenario "a DOF without mass beside a soft bar 1e-9 of its stiff one merges across it" {
    foreach {build handler system solver expected} {
        {tiedLine {7.25e-1 3.5e7 2 0 1e1} {{1 2 1e72} {2 3 3} {3 4 3e14} {4 5 3e5}} {{2 1}} 0}
        Lagrange Diagonal -fullGenLapack 180001.249822
        {tiedLine {7.25e-1 3.5e7 2 0 1e1} {{1 2 1e72} {2 3 3} {3 4 3e14} {4 5 3e5}} {{2 1}} 0}
        {Penalty 1e6 1e6} ProfileSPD {} {180001.249822 1.3793103734e+72}
        {tiedLine {0 1 1 0 1 1} {{1 2 1e150} {2 3 1} {3 4 1e14} {4 5 1000} {5 6 100}} {{5 6}} 0}
        Plain SProfileSPD {} {1.33274047748 1500.66725951}
    } {
        eval $build
        constraints {*}$handler
        numberer Plain
        system $system
        modesAgree [eigen {*}$solver -findLargest [llength $expected]] $expected 1e-6
    }
}

scenario "steps beside a stiff bar hold the bar apart of the sums where they pass" {
    # Beside a bar of 1e200 or 1e300, K - σ·M of the elements summed in quadruple precision
    # formed no factor for a step of inverse iteration, and the lower of the highest two was
    # refused, 134.0904 beside 1.5e300 and 137.0579 beside 1.1e201 (eigenvalues of 700-digit
    # solves). The chain whose three nodes penalties of 1e8 tie, beside a bar of 1e300, passed
    # as solved and stays so: the steps' shapes, refused as no factor of K weighs them, stand
    # only where they pass.
    tiedBarRowsAgree {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1 2 3 1 3 4 100 4 5 1e300 5 6 2.5} 1 {} {5 6}
            Transformation Plain BandGeneral {-findLargest 2} {134.09043382 1.5e300}
        6 {1 0.1 2 1.0 3 1e3 4 1.0 5 0.1 6 0.1} {1 2 10 2 3 100 3 4 100 4 5 1e200 5 6 0.0} 1 {} {}
            Plain Plain ProfileSPD {-findLargest 2} {137.057942388 1.1e201}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {3 4 0.01 4 5 1 5 6 1e300} 1 1 {1 2 2 3}
            {Penalty 1e8 1e8} RCM SparseSYM {-genBandArpack -findLargest 2} {324697960.373 2e300}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {3 4 0.01 4 5 1 5 6 1e300} 1 1 {1 2 2 3}
            {Penalty 1e8 1e8} RCM SProfileSPD {-fullGenLapack -findLargest 2} {324697960.373 2e300}
    }
}

scenario "a tie's penalty that alone holds a node is held apart in the dense solution" {
    # The chain's last node, held by the tie's penalty alone, left the penalty's k·[1 -1; -1 1]
    # in the graded matrix, singular to its digits: ordered after the support's penalty of the
    # same size, as AMD orders them, the graded solution gave -3.3e83 for the third highest mode,
    # 324.698, and every system and solver was refused. Held apart as the pair's centre of mass
    # and difference, the graded order keeps it.
    foreach {penalty system call expected} {
        1e100 FullGeneral {-findLargest 3} {324.697960372 1e100 2e100}
        1e100 FullGeneral {-fullGenLapack -findLargest 3} {324.697960372 1e100 2e100}
        1e50 BandSPD {-genBandArpack -findLargest 3} {324.697960372 1e50 2e50}
        1e50 UmfPack {-fullGenLapack -findLargest 4} {155.495813209 324.697960372 1e50 2e50}
    } {
        barsBetweenNodes 6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 100 3 4 100 4 5 0.0} \
            1 {1}
        equalDOF 5 6 1
        modesUnder [list Penalty $penalty $penalty] AMD $system $call $expected
    }
}

# Beside a bar some 1e30 times as stiff as the bars at its ends, the sums of K of the elements in
# quadruple precision keep nothing of those, and no factor of K bounded the highest modes that the
# dense solution with the bar held apart gave right: a supported chain's bar of 1e52 beside one of
# 1e6 and 1e14, and a free chain's bar of 1.5e83 beside one of 2e6, node 3 tied by equalDOF across
# a bar of 3.5e44, were refused on every system as bounded by no solution, or by no factor
# positive to its digits. The factor of K - σ·M whose rows those bars border, each held apart of
# the sums, bounds them.
scenario "the highest modes beside a bar that no factor of K keeps are bounded with it held apart" {
    set masses {2 7.25e-3 3 2 4 1e-2 5 5e-2 6 2e4 8 1e2}
    set bars {1 2 1.5e7 2 3 7.25e6 3 4 1e15 4 5 1e14 5 6 1e52 6 7 1e6 7 8 1e13}
    set highest {1.10454733038e+17 2.000005e+53}
    barRowsAgree [list \
        8 $masses $bars {1} Transformation Plain SparseGEN {-genBandArpack -findLargest 2} $highest \
        8 $masses $bars {1} Transformation Plain BandGeneral {-fullGenLapack -findLargest 2} $highest \
        8 $masses $bars {1} Plain RCM UmfPack {-findLargest 2} $highest \
        8 $masses $bars {1} {Penalty 1e20 1e20} AMD SparseSYM {-fullGenLapack -findLargest 2} \
            $highest]
    foreach {numberer system solver} {
        AMD ProfileSPD -fullGenLapack RCM BandGeneral -fullGenLapack Plain SparseGEN {}
    } {
        barsBetweenNodes 6 {1 1.5e-1 2 2e12 3 3.5e-9 4 7.25e-1 5 1e-3 6 2e-1} \
            {1 2 2e12 2 3 1.5e14 3 4 3.5e44 4 5 2e6 5 6 1.5e83} 1 {}
        equalDOF 3 4 1
        constraints Plain
        numberer $numberer
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {2.06896553484e+14 1.5075e+86}
    }
}

# Where the bordered factor at a σ just below the lowest mode found weighs the round-off of the
# highest modes' residuals at the soft DOFs too widely, the one at the shifted factor's σ, far
# below, bounds them: a free chain's bar of 1e100 under Penalty 1e50, its highest two 284.9186
# and 3e+100, and a chain tied by equalDOF beside a bar of 1e50 under Penalty 1e8, 1.250001e+08
# and 1.333333e+50, were refused on every system.
scenario "beside a bar that no factor of K keeps, the highest modes are bounded with a shift far below" {
    barRowsAgree {
        6 {2 1.0 3 1.0 4 1.0 5 0.5 6 1.0} {1 2 100 2 3 1 3 4 100 4 5 100 5 6 1e100} {}
            {Penalty 1e50 1e50} RCM FullGeneral {-findLargest 2} {284.918642035 3e+100}
        6 {2 1.0 3 1.0 4 1.0 5 0.5 6 1.0} {1 2 100 2 3 1 3 4 100 4 5 100 5 6 1e100} {}
            {Penalty 1e50 1e50} AMD UmfPack {-fullGenLapack -findLargest 2} {284.918642035 3e+100}
    }
    foreach {system solver} {SparseSPD -genBandArpack UmfPack -fullGenLapack BandGeneral {}} {
        barsBetweenNodes 6 {1 3.0 2 1.0 4 1.0 5 3.0 6 1.0} \
            {1 2 100 2 3 2.5 3 4 2.5 4 5 100 5 6 1e50} 1 {}
        equalDOF 4 5 1
        constraints Penalty 1e8 1e8
        numberer Plain
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {125000126.0 1.33333333333e+50}
    }
}

scenario "the highest modes of the standard problem beside a stiff pair are solved by a dense system" {
    # Round-off of a tie's penalty in the band's matrix ate the bars beside it, and every route
    # of the band refused the highest modes ("is not among the highest modes"): a chain whose
    # support's node a penalty of 1e20 ties to the next, and one whose ties of 1e100 hold a bar
    # of 2e300 between them. The dense system of the standard problem holds the pairs apart.
    tiedBarRowsAgree {
        6 {2 1e3 3 1e3 4 1e-3 5 1e3 6 1e3} {1 2 100 2 3 2.5 3 4 100 4 5 0.0 5 6 2.5} 2.0 {} {1 2}
            {Penalty 1e20 1e20} Plain FullGeneral {-symmBandLapack -standard -findLargest 3}
            {10.0 402.531444054 2e20}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 3 4 1e300 5 6 100} 2.0 1 {2 3 4 5}
            {Penalty 1e100 1e100} RCM SparseGeneral {-symmBandLapack -standard -findLargest 2}
            {2e100 4e300}
    }
}

# A bar's row held apart of the sums couples both equations of the bar, wherever it is placed:
# placed after the first, the count took the bar's coupling to the second for 0, as a bar to the
# ground, and beside bars of 7e34 and 4e62 on a node without mass no count above the highest
# three of a chain kept its digits, so that 572000.041 was refused on every solver as perhaps not
# among them.
scenario "a bar held apart of the count couples both of its equations" {
    barRowsAgree {
        7 {1 7.25 2 3.5e5 3 3.5e2 4 15 5 10 7 3.5e8}
            {1 2 10 2 3 2e8 3 4 14.5 4 5 3 5 6 7e34 6 7 4e62} {1} {Penalty 1e14 1e14}
            Plain SparseSPD {-fullGenLapack -findLargest 3}
            {572000.041387 1.37931034483e13 7.0000002e33}
        7 {1 7.25 2 3.5e5 3 3.5e2 4 15 5 10 7 3.5e8}
            {1 2 10 2 3 2e8 3 4 14.5 4 5 3 5 6 7e34 6 7 4e62} {1} Plain
            Plain SparseGeneral {-fullGenLapack -findLargest 2} {572000.041387 7.0000002e33}
    }
}

# Beside a bar some 1e30 times as stiff as the support's penalty that holds it, no factor of K of
# the elements keeps the bar of 5 or 175 beyond it, and the lowest mode was refused on every
# system, as bounded by no factor, where the factor with the bar held apart bounds it and its
# count proves the gap above it: 1e-8 beside 5e44 under Penalty 1e14, and 0.35 beside 1.75e66
# under Penalty 1e30, whose factor of K - σ·M, σ·M outweighing the soft DOFs, bounded none.
scenario "the lowest modes beside a bar that no factor of K keeps are bounded with the bar held apart" {
    barRowsAgree {
        3 {1 1e4 2 5e3 3 5e8} {1 2 5e44 2 3 5} {1} {Penalty 1e14 1e14} AMD SparseGEN
            {-fullGenLapack 1} {1e-8}
        3 {1 1e4 2 5e3 3 5e8} {1 2 5e44 2 3 5} {1} {Penalty 1e14 1e14} Plain FullGeneral
            {1} {1e-8}
        3 {1 2e3 2 7.25e3 3 5e2} {1 2 1.75e66 2 3 175} {1} {Penalty 1e30 1e30} Plain SparseSYM
            {-genBandArpack 1} {0.35}
        3 {1 2e3 2 7.25e3 3 5e2} {1 2 1.75e66 2 3 175} {1} {Penalty 1e30 1e30} AMD FullGeneral
            {-fullGenLapack 1} {0.35}
    }
}

# Held apart, the stiff bars bound the lowest modes only where a count proves that none was missed
# below the highest: of a lattice beside a bar of 1.5e59, its ties' penalties of 1e12, the lowest
# nine passed so without a count, 4.035357e+07 among them missed, 6.666667e+08 in its place.
scenario "the lowest modes held apart of a stiff bar pass only where a count proves none missed" {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y m1 m2} {1 0 0 1.5e3 1.5e3  2 1 0 5e-3 1.5e-2  3 2 0 2e-3 1e-3
                             4 3 0 2e10 2e10  5 0 1 5e-9 7.25e-1  6 1 1 1.5e-2 1.5e-2
                             7 2 1 3.5e-3 3.5e-3  8 3 1 5e-3 5e-3} {
        node $tag $x $y
        mass $tag $m1 $m2
    }
    set tag 0
    foreach {a b stiffness} {1 2 2e-1  1 5 1.5e-2  2 3 1e-3  2 5 5e-3  2 6 1.5e59  3 4 5e5
                             3 6 0.0  3 7 3.5e-2  4 8 7.25e-5  5 6 2e-1  6 7 5e-1  7 8 3.5e-1} {
        incr tag
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
    equalDOF 3 8 1 2
    equalDOF 7 3 1 2
    constraints Penalty 1e12 1e12
    numberer RCM
    system UmfPack
    if {![catch {eigen -genBandArpack 9} values]} {
        modesAgree $values {0 4.97512436819e-14 0.00763157894737 0.0194734090854 0.061306847554
            33.4445386179 40.5567604152 40353566.6108 47619087.2889} 1e-6 1e-10
    }
}

# The bars held apart in a count are those far stiffer than |σ| times the heaviest mass, which
# may lie far from them: where no count formed so, the count holds the bars beyond a looser
# share too. A chain whose joints of 1.5e-3 and 1.5e-9 a bar of 7.5e33 joins, a mass of 2e9 two
# bars on, left the bar in the sums at σ = 1.2e5, and its highest two, 120000.0005 (a joint of
# 5e-9 between soft bars) and 5.000005e+42, were refused on every system.
scenario "a count holds a stiff bar apart beside the heaviest mass far from it" {
    foreach {system solver} {ProfileSPD -fullGenLapack BandGeneral -fullGenLapack
                             SparseSPD {} FullGeneral -genBandArpack} {
        barsBetweenNodes 8 {2 1.5e-3 3 1.5e-9 4 2e9 5 5e-9 6 3.5e-2 7 5e-1 8 3.5e-1} \
            {1 2 1e-2 2 3 7.5e33 3 4 3.625e-4 4 5 5e-4 5 6 1e-4 6 7 1.75e-2 7 8 1e-2} 1 {1}
        constraints Plain
        numberer Plain
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {120000.000476 5.000005e+42}
    }
}

# Stiff parts that share a node are held apart together, as one body: its motion, and the
# difference of each part's ends, joined pair by pair from the stiffest. Held apart a pair at a
# time, the other stiff parts were left in the sums, and every system and solver was refused.
scenario "the lowest modes beside stiff parts joined through a node are solved as of one body" {
    # A bar of 1e30 between ties' penalties of 1e14, one of which ate the bar of 1000 beside it.
    barsBetweenNodes 6 {1 1e-3 2 1e3 3 1e-3 4 3.0 5 1.0} {1 2 1 2 3 1000 4 5 1e30} 1 {1}
    equalDOF 3 4 1
    equalDOF 5 6 1
    constraints Penalty 1e10 1e14
    numberer RCM
    system SparseSYM
    modesAgree [eigen 2] {0.000996014928291 250.937519604}
    # A tie's penalty of 1e12 beside a bar of 1e30 of the standard problem.
    barsBetweenNodes 6 {1 1e-3 2 0.1 3 1e-3 4 1e3 5 1.0 6 3.0} \
        {2 3 1e9 3 4 100 4 5 1e30 5 6 0.0} 1 {1}
    equalDOF 1 2 1
    equalDOF 3 4 1
    constraints Penalty 1e12 1e12
    numberer Plain
    system BandSPD
    modesAgree [eigen -symmBandLapack -standard 2] {0 332519920.766}
}

# The dense system of the standard problem takes its highest modes by every route of the
# generalized problem's highest, not the stiff pairs held apart alone: beside a bar of 2e50 on the
# support, the band's highest five of a chain, 0 0.00999975 400 400.01000025 2e50, were refused
# as round-off that ate the bar of 0.02 beside it, and so beside a tie's penalty of 1e50 the
# highest three, 201.2786686 1e50 2e50.
scenario "the highest modes of the standard problem take every route of a dense system's highest" {
    foreach system {BandGeneral UmfPack} {
        barRowsAgree [list \
            6 {1 3.0 2 3.0 3 1e3 4 1.0 5 3.0 6 1e-3} {1 2 2e50 2 3 0.02 3 4 200 4 5 0.0 5 6 200} \
            {1} Transformation AMD $system {-symmBandLapack -standard -findLargest 5} \
            {0 0.00999975 400.0 400.01000025 2e50}]
        tiedBarRowsAgree [list \
            6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 0.01 2 3 100 3 4 2.5 4 5 0.01 5 6 1000} 1 \
            {1} {5 6} {Penalty 1e50 1e50} Plain $system {-symmBandLapack -standard -findLargest 3} \
            {201.278668575 1e50 2e50}]
    }
}

# Of the standard problem, the wider solutions by the dense system too: beside a tie's penalty of
# 1e100 that ate the bars of 100 at its ends, a chain's highest three were refused by every
# solution of them alone.
scenario "the highest modes of the standard problem pass among more of a dense system's" {
    foreach system {FullGeneral SparseGEN} {
        barsBetweenNodes 6 {2 1.0 4 1.0 6 0.5} {1 2 1e9 2 3 1e12 3 4 100 5 6 100} 1 {1}
        equalDOF 4 5 1
        constraints Penalty 1e100 1e100
        numberer Plain
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest 3] {2.00050012505e+12 1e100 2e100}
    }
}

scenario "the graded solution takes a coordinate far stiffer than the rest apart of them" {
    # Beside a bar of 1e150 or 1e300 on light nodes the graded matrix spans some 1e150 or more, and
    # its bisection lost the couplings of the soft coordinates to underflow: the dense solution
    # gave 2.24e136 and 2.92e33 for a chain's 7035.4 and 14.07, and every route was refused.
    tiedBarRowsAgree {
        6 {1 1.0 2 1e-3 3 1e-3 4 0.1 5 3.0 6 1e-3} {1 2 2 2 3 5 3 4 2e150 4 5 0.0 5 6 2000} 1 1 {}
            {Penalty 1e50 1e50} RCM SparseGeneral {-fullGenLapack -findLargest 3}
            {2000666.66667 1e50 2.02e153}
        6 {1 1.0 2 1e-3 3 1e-3 5 1.0 6 3.0} {1 2 20 2 3 2e300 3 4 20 4 5 200 5 6 200} 1 1 {}
            {Penalty 1e50 1e50} AMD ProfileSPD {-genBandArpack -findLargest 2} {1e50 4e303}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 2e20 3 4 5 4 5 2 5 6 2e200} 1 {} {2 3 5 6}
            {Penalty 1e6 1e6} Plain SparseSYM {-genBandArpack -findLargest 2} {4e20 4e200}
    }
}

scenario "the highest modes beside multipliers are those of the tied model solved dense" {
    # Beside a bar some 1e50 to 1e100 times the others to a joint without mass, every solution
    # of the bordered pencil moved the stiffness that round-off ate and every route refused the
    # highest modes. The tied model, the joint merged across the bar and the other joints without
    # mass condensed, is solved to all digits.
    tiedBarRowsAgree {
        5 {1 15.0 2 72.5 3 50.0 5 5e6} {1 2 2e5 1 3 7.25e6 2 3 1e7 3 4 2e7 4 5 7.25e85} 2.0 {1}
            {} Lagrange AMD FullGeneral {-findLargest 2} {186161.907092 1440224.12001}
        6 {2 1.0 4 1.0 5 0.5 6 0.5} {1 2 1e30 2 3 1e100 3 4 0.0 4 5 100} 1.0 {} {5 6} Lagrange
            RCM FullGeneral {-fullGenLapack -findLargest 1} {200.0}
        8 {1 1.5e-2 2 3.5e10 4 1.5e-4 5 3.5e-8 6 1.5e12 8 3.5}
            {1 2 0.0 2 3 3.5e4 3 4 3.5e3 4 5 1.5e6 5 6 7.25e-1 6 7 5e49 7 8 1e14} 1.0 {1 8} {}
            Lagrange Plain SparseGEN {-fullGenLapack -findLargest 1} {4.28671635715e+13}
        8 {1 1.5e-12 2 1e-7 3 1.5e-3 5 5e2 6 3.5e12 7 1.5e2 8 7.25e4}
            {1 2 1e-5 2 3 7.25e3 3 4 2e-2 4 5 2e49 5 6 1.5e-2 6 7 2e-4 7 8 1.5e4} 2.0 {1} {7 8}
            Lagrange RCM SparseSPD {-fullGenLapack -findLargest 2} {26.6783014121 145009666867.0}
    }
}

scenario "the residual of a mode far above the doubles' square root bounds it in its own range" {
    # Of a bar's mode of 1.001e300 the residual's round-off is some 1e284, whose square over the
    # masses, 1.2e568, was taken as a double and came out infinite: the mode, and a support's
    # penalty's mode of 1e23 asked with it, were refused by every solver.
    foreach {system call} {
        SProfileSPD {-genBandArpack -findLargest 2}
        FullGeneral {-fullGenLapack -findLargest 2}
        BandGeneral {-findLargest 2}
    } {
        barsBetweenNodes 6 {1 1e-3 2 1e3 3 1.0 4 1e-3 5 1e-3 6 1.0} \
            {1 2 1 2 3 1e300 3 4 10 4 5 100 5 6 100} 1 {1}
        constraints Penalty 1e20 1e20
        numberer AMD
        system $system
        modesAgree [eigen {*}$call] {1e23 1.001e300}
    }
}

scenario "the graded solution takes stiff coordinates apart one by one, whatever the gap below" {
    # Beside a support's penalty and a tie's, both of 1e50 or 1e100, the graded matrix of a chain
    # with its stiff pairs held apart has two coordinates far above the rest; its tridiagonal form
    # mixed them, and bisection gave -6.6e33 and 2.2e33 for the soft modes, lost the bar of 1e12
    # and every route refused the highest three. So beside a bar of 1e30 at a support's penalty
    # of 1e100 and a tie's over a second bar of 1e30.
    tiedBarRowsAgree {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1000 2 3 100 4 5 100 5 6 1e12} 1 {1} {3 4}
            {Penalty 1e50 1e50} RCM BandSPD {-symmBandLapack -standard -findLargest 3}
            {2.00000000005e12 1e50 2e50}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1000 2 3 100 4 5 100 5 6 1e12} 1 {1} {3 4}
            {Penalty 1e100 1e100} AMD SparseGeneral {-symmBandLapack -standard -findLargest 3}
            {2.00000000005e12 1e100 2e100}
        6 {2 2.0 3 2.0 5 1.0} {1 2 1e30 2 3 1000 3 4 1e30 4 5 100 5 6 100} 1 {1} {3 4}
            {Penalty 1e100 1e100} Plain FullGeneral {-symmBandLapack -standard -findLargest 3}
            {1e30 1e100 2e100}
    }
}

scenario "the lowest modes held apart are solved once more, each stiff coordinate taken apart" {
    # Beside a support's penalty of 1e50 or 1e100 and a bar of 1e20 beyond it, the graded matrix
    # with the bar held apart couples the support and a soft node both to the bar's centre of mass;
    # its tridiagonal form mixed the bar's difference with them, a chain's lowest two came out
    # 0 0 for 0 29.28932, and every system and solver refused them.
    set chain {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 1e20 3 4 100 4 5 0.0 5 6 100} 1 {1} {}
    }
    tiedBarRowsAgree [list \
        {*}$chain {Penalty 1e100 1e100} RCM SparseSYM {-genBandArpack 2} {0 29.2893218813} \
        {*}$chain {Penalty 1e100 1e100} Plain BandGeneral {-fullGenLapack 2} {0 29.2893218813} \
        {*}$chain {Penalty 1e100 1e100} AMD UmfPack 2 {0 29.2893218813} \
        {*}$chain {Penalty 1e100 1e100} RCM ProfileSPD 3 {0 29.2893218813 170.710678119} \
        {*}$chain {Penalty 1e50 1e50} RCM SparseSYM {-genBandArpack 2} {0 29.2893218813} \
        {*}$chain {Penalty 1e50 1e50} Plain FullGeneral {-fullGenLapack 3} \
            {0 29.2893218813 170.710678119}]
}

scenario "the lowest modes beside multipliers are solved with the stiff pairs held apart" {
    # Beside a bar of 1e50 to 1e200 in a chain held by Lagrange multipliers, no solution of the
    # assembled K has the lowest modes, and the dense solution held its stiff pairs apart only
    # where no multiplier bordered them: every system and solver was refused, where constraints
    # Transformation gave the modes. The supports held and the ties' DOFs joined as one body
    # before the pairs are, the problem held apart is the constrained one.
    tiedBarRowsAgree {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 10 2 3 0.0 3 4 1e12 4 5 1e50 5 6 10} 1 {1}
            {} Lagrange Plain SProfileSPD {-fullGenLapack 2} {0 10.0}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 0.0 3 4 0.0 4 5 100 5 6 1e50} 1
            {1} {} Lagrange Plain BandSPD {-fullGenLapack 3} {0 0 100.0}
        6 {2 3.0 3 0.1 4 0.1 5 1e3 6 1e3} {1 2 1000 2 3 100 3 4 0.0 4 5 100 5 6 1e150} 1 {1}
            {} Lagrange Plain SparseSPD {-fullGenLapack 2} {0 317.804796676}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1000 2 3 2.5 3 4 0.0 4 5 1e17 5 6 1e200} 1
            {1} {} Lagrange Plain Diagonal {2} {0 2.49375003906}
    }
    # So the highest: beside bars of 5e60 at the support and 1e82 to a light end, the solver's
    # highest two, 5e58 and 1.438571e85, were refused.
    tiedBarRowsAgree {
        8 {2 5e1 3 2e-2 4 7.25 5 1e12 7 3.5e-4 8 5e-2}
            {1 2 5e60 2 3 3.5e5 3 4 3.5e4 4 5 1.5e13 5 6 7.25e6 6 7 0.0 7 8 1e82} 0.5 {1} {}
            Lagrange RCM SProfileSPD {-fullGenLapack -findLargest 2} {5e58 1.43857142857e85}
    }
    # Held apart beside bars of 7.25e51 and 1.5e47 at a light node, a truss's highest two missed
    # three modes above them, and that count, taken for the graded one's, left the wider graded
    # solutions that give them refused: they take the wider solutions' own count as well.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 0 5e1 2 1 0 7.25e-2 7.25e-2 3 0 1 2e3 2e3
                              4 1 1 7.25e-10 7.25e-10 5 0 2 1e-3 7.25e-4} {
        node $node $x $y -mass $mx $my
    }
    node 6 1 2
    foreach {tag a b stiffness} {1 1 2 0.0 2 1 3 2e3 3 1 4 3.5e-3 4 2 4 7.25e51 5 3 4 5e3
                                 6 3 5 7.25e4 7 3 6 5e5 8 4 6 1.5e47 9 5 6 7.25e2} {
        uniaxialMaterial Elastic $tag $stiffness
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    constraints Lagrange
    numberer RCM
    system SparseSPD
    modesAgree [eigen -findLargest 2] {1.37931068619e13 2.00000002e61}
}

# Plane trusses beside a bar across the axes so stiff that round-off of the assembly ate the
# stiffness at its ends: one of 1.5e44 at 45 degrees to a corner without mass, its other end
# weighing alike both ways, and one of 5e26 at 45 degrees to a corner whose masses differ by
# direction, with bars of 5e65 and 1e66 at the support and one of 1.5e41 along x elsewhere.
proc angledStiffTruss {which} {
    wipe
    model basic -ndm 2 -ndf 2
    if {$which eq "cornerWithoutMass"} {
        foreach {node x y m1 m2} {
            1 0 0 1e3 1e3  2 1 0 3.5e4 3.5e4  3 2 0 2e5 2e5  4 3 0 1e4 1e4  5 0 1 0 0
            6 1 1 1.5e-5 1.5e-5  7 2 1 5e4 1.5e2  8 3 1 0 1.5e3
        } {
            node $node $x $y -mass $m1 $m2
        }
        set bars {1 2 1e5  1 5 5e5  2 3 7.25e9  2 5 1.5e44  2 6 7.25e4  3 4 3.5e11  3 6 1e10
            3 7 2e10  3 8 2e6  4 8 2e6  5 6 1.5e2  7 8 1.5e5}
        set area 0.5
    } else {
        foreach {node x y m1 m2} {
            1 0 0 1.5e-2 3.5e-1  2 1 0 0 5e-1  3 2 0 1.5e-6 1.5e-6  4 3 0 1.5e-2 1.5e-2
            5 0 1 3.5 3.5  6 1 1 7.25e-4 7.25e-4  7 2 1 7.25e-2 2e-1  8 3 1 3.5e-1 2
        } {
            node $node $x $y -mass $m1 $m2
        }
        set bars {1 2 5e65  1 5 1e66  2 3 1e5  2 5 5e4  2 6 0.0  2 7 5e5  3 4 1.5e12  3 7 5e5
            3 8 5e26  4 7 7.25e5  4 8 1e10  5 6 5  6 7 1.5e41  7 8 5e12}
        set area 2
    }
    set tag 0
    foreach {a b E} $bars {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b $area $tag
    }
    fix 1 1 1
    if {$which eq "cornerWithoutMass"} {
        equalDOF 6 7 1 2
        equalDOF 1 6 1
    }
}

scenario "the highest modes beside a stiff bar across the axes are solved with it held apart" {
    # A bar's stiffness on both DOFs of both its nodes is no pair on two equations, which alone
    # were held apart: every route left the modes at round-off of the bar, and every system and
    # solver was refused ("round-off has eaten the stiffness"). Held apart in its own axis, with
    # its ends turned into it, or each DOF weighed by its mass where a node's masses differ by
    # direction, the bar adds k to its axial motion alone. Values of the exact model, solved to
    # some 230 digits.
    foreach {which handler numberer system call expected} {
        cornerWithoutMass Transformation Plain BandGeneral {-fullGenLapack -findLargest 1}
            78512199.7032
        cornerWithoutMass {Penalty 1e14 1e14} Plain UmfPack {-genBandArpack -findLargest 1}
            1.33334512376e+19
        massesByDirection Plain RCM FullGeneral {-findLargest 8}
            {3463001.12074 124797711.929 1.34336725295e+12 1.65136697079e+14 1.00020291783e+18
                4.7140570772e+32 4.17931034483e+44 5.71428571429e+65}
        massesByDirection Transformation RCM FullGeneral {-findLargest 10}
            {63681.938182 1106896.5699 3463001.12074 124797711.929 1.34336725295e+12
                1.65136697079e+14 1.00020291783e+18 4.7140570772e+32 4.17931034483e+44
                5.71428571429e+65}
    } {
        angledStiffTruss $which
        modesUnder $handler $numberer $system $call $expected
    }
}

scenario "the lowest modes held apart take apart a coordinate whose couplings shift the rest below round-off" {
    # A tie's penalty of 1e30 and a bar of 1.5e17 hold three nodes of a chain as one body on a bar
    # of 0.35 from its support. Held apart, the tie's difference and the bar's couple to the body's
    # centre of mass by far less than its round-off, but more than eps^2 of it: the tridiagonal
    # form of the graded matrix mixed them, and the lowest mode, 0.35/2450, was refused.
    tiedBarRowsAgree {
        4 {1 150 2 725 3 1000 4 725} {1 2 0.35 2 3 1.5e17} 1 {1} {4 3}
            {Penalty 1e30 1e30} Plain UmfPack {-fullGenLapack 1} {1.42857142857e-4}
    }
}

scenario "a stiff pair held apart balances its ends by the difference as the solution held it" {
    # Beside a bar of 1e50 to 1e300, the dense solution held apart gave the modes right, but its
    # shapes in double precision keep no digit of the bar's stretch in a mode far below it, whose
    # force in the bar is of the mode's size: the residual at the bar's ends came out as large as
    # K·φ, and every system and solver was refused ("which no solution by K of the elements
    # bounds").
    tiedBarRowsAgree {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1e300 2 3 100 3 4 1000 4 5 0.01 5 6 100}
            1 {1} {3 4} {Penalty 1e6 1e6} RCM SparseSYM {-genBandArpack -findLargest 2}
            {2002050.00791 2.0e300}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 4 5 1e9 5 6 1e300} 2.0 {} {2 3 3 4}
            {Penalty 1e10 1e14} AMD BandGeneral {-fullGenLapack -findLargest 2}
            {3.00000333337e14 4.0e300}
        6 {1 1e3 2 1e3 3 0.1 4 1.0 5 0.1 6 0.1} {1 2 1e300 2 3 0.01 3 4 100 4 5 1000 5 6 100}
            1 {} {} {Penalty 1e20 1e20} Plain SparseSYM {-fullGenLapack -findLargest 4}
            {940.105256874 1151.652503 12008.3345485 2.0e297}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1000 2 3 1000 3 4 1000 4 5 0.01 5 6 1e50}
            2.0 {1} {} {Penalty 1e20 1e20} AMD BandSPD {-fullGenLapack -findLargest 5}
            {396.135391312 3109.92325005 6493.96135893 1.0e20 4.0e50}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {2 3 1e6 3 4 100 4 5 1e200 5 6 2.5} 1 {1}
            {1 2} {Penalty 1e20 1e20} AMD SparseSPD {-findLargest 4}
            {1000100.005 3.8196601125e19 2.61803398875e20 2.0e200}
    }
}

# A chain fixed at node 1, a bar of 1e20 to a mass of 1e-3, then a bar of 1e300 between masses of
# 1e3 and 1, and soft bars beyond: its highest modes are 1e23 and 1.001e300. The residual of the
# highest, some 1e-16 of it, squared over the masses lies beyond the doubles' range, and where it
# was taken as a double the mode stood bounded by nothing.
proc chainBesideBarOf1e300 {masses} {
    barsBetweenNodes 7 $masses {1 2 1e20 2 3 1 3 4 1e300 4 5 10 5 6 100 6 7 100} 1 {1}
}

scenario "the residual of a mode far above the doubles' square root bounds it in the tied model" {
    # Its square was taken as a double where the ties are held by multipliers: every solver refused
    # both modes.
    foreach {tie system call} {
        {6 7} SProfileSPD {-genBandArpack -findLargest 2}
        {6 7} FullGeneral {-fullGenLapack -findLargest 2}
        {5 6} BandGeneral {-findLargest 2}
        {5 6} SparseGeneral {-findLargest 2}
    } {
        chainBesideBarOf1e300 {2 1e-3 3 1e3 4 1.0 5 1e-3 6 1e-3 7 1.0}
        equalDOF {*}$tie 1
        constraints Lagrange
        numberer AMD
        system $system
        modesAgree [eigen {*}$call] {1e23 1.001e300}
    }
}

scenario "the residual of a mode far above the doubles' square root bounds it beside a node without mass" {
    # Its square in the rows with mass, and its condensed share, were taken as doubles where node 5
    # has no mass: every solver refused both modes.
    foreach {system call} {
        SProfileSPD {-genBandArpack -findLargest 2}
        FullGeneral {-fullGenLapack -findLargest 2}
        BandGeneral {-findLargest 2}
        SparseGeneral {-findLargest 2}
    } {
        chainBesideBarOf1e300 {2 1e-3 3 1e3 4 1.0 6 1e-3 7 1.0}
        numberer AMD
        system $system
        modesAgree [eigen {*}$call] {1e23 1.001e300}
    }
}

scenario "the lowest modes beside stiff parts as stiff as one another joined through a node" {
    # A tie's penalty of 1e35 and a bar of 1e34 join nodes 2, 3 and 4, beside bars of 1e6 that
    # they ate. Held apart as one body they are not graded, the bar not some 1e8 times softer
    # than the tie, and held a pair at each node the bar was left in the sums: every route was
    # refused ("round-off has eaten the stiffness at node 4 DOF 1"). So with a tie of 1e100 and a
    # bar of 1e99, where the dense solution held the body apart right, but the tie's ends, shared
    # by the bar, kept no difference held, and the elements' K never judged it.
    foreach {penalty bar} {1e35 5e33  1e100 5e98} {
        foreach {system call} {SparseGeneral {-fullGenLapack 1} UmfPack {1}} {
            tiedBarRowsAgree [list \
                8 {1 2 3 35 4 0.35 5 5 7 0.35 8 3.5e-10} \
                [list 1 2 5e5 2 3 $bar 4 5 5e5 5 6 7.25e14 5 7 0.0 6 7 1e-2 7 8 15] 2 {1 8} {4 3} \
                [list Penalty $penalty $penalty] RCM $system $call {85.7714285691}]
        }
    }
}

# A plane truss beside a bar of 1e46 from a corner of 1e8 to one of 1e-2, tied across: the highest
# mode is the light corner's motion along the bar, and the heavy one moves by 1e-10 of it.
proc heavyLightPairTruss {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 0 1  4 1 1  5 0 2  6 1 2} {
        node $node $x $y
    }
    foreach {node m1 m2} {1 2e-2 3.5e-3  2 3.5e-7 0  3 1e8 2e4  4 1e-2 1e-2  5 7.25e9 7.25e9
        6 2e-3 2e-3} {
        mass $node $m1 $m2
    }
    set tag 0
    foreach {a b E} {1 2 1e-1  1 3 3.5  1 4 7.25e7  2 3 2e2  2 4 0.0  3 4 1e46  3 5 7.25e1
        3 6 1.5e2  5 6 5e1} {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
    equalDOF 4 6 2
}

scenario "the highest mode beside a stiff pair of far unlike masses is balanced at the heavy end" {
    # Held apart, the pair's ends move with its centre of mass and their difference, each by its
    # share of the other's mass. The total of 1e8 and 1e-2 rounded to a double kept six digits of
    # the light end's share, and the heavy end, lifted by it, was left unbalanced by 3.8e-7 of
    # K·φ: the highest mode was refused ("round-off has eaten the stiffness"). Values of the
    # exact model, solved to some 100 digits.
    foreach {handler numberer system call expected} {
        Transformation AMD BandGeneral {-fullGenLapack -findLargest 2}
            {2136056154.56 1.0000000001e+48}
        Plain Plain BandGeneral {-findLargest 3} {285714.285714 2136056154.56 1.0000000001e+48}
    } {
        heavyLightPairTruss
        modesUnder $handler $numberer $system $call $expected
    }
}

scenario "a stiffness eaten at the end of a stiff pair held apart is judged by the elements" {
    # Beside a bar of 1e50 to 1e150, the dense solution held the bar apart and gave the lowest
    # modes right, but the stiffness that round-off of the assembled K ate at the bar's end was
    # taken for one that K of the elements in quadruple precision cannot keep either, and every
    # system and solver was refused before the check by the elements, which balances the bar by
    # the stretch that the solution held ("round-off has eaten the stiffness at node 2 ... and
    # mode 1 moves it").
    tiedBarRowsAgree {
        6 {1 1.0 2 1e3 3 0.1 4 1e-3 5 1e-3} {1 2 1e17 2 3 1e100 3 4 100 4 5 1 5 6 0.01} 1 {1}
            {} Transformation Plain ProfileSPD {-genBandArpack 1} {990.0009998}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 100 2 3 100 3 4 10 4 5 1e50 5 6 1000} 2.0
            {1} {} Plain Plain SparseSPD {3} {5.48302764471 91.7678316114 529.384199396}
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 10 2 3 1 3 4 1000 4 5 100 5 6 1e150} 2.0
            {1} {} {Penalty 1e20 1e20} RCM SparseGeneral {-genBandArpack 2}
            {0.452331862913 22.0392805464}
    }
}

scenario "a massless motion lost beside a far stiffer one in the rigid limit holds that one rigid too" {
    # A body of 7.25e11 on bars of 1e39 and 2e58, its light end of 0.1, hangs on a bar of 1.45e4
    # from a node of 1e-4, then on bars of 0.2 and 3 through a massless node from a node of 2 on
    # a bar of 7e7 to a support that equalDOF ties. No count below the mode found could be made
    # beside the multipliers, and the model with its stiff bars held rigid, which bounds the
    # modes, was not formed: the massless node's stiffness of 3.2 lay within the round-off of the
    # light end's 2e58. The lowest mode, 2.586e-13, was missed for the node of 2's own 3.5e7 with
    # success. No double solution resolves a mode 1e-72 of the highest: right or refused. The
    # bar of 5e38 is eaten beside the bar of 1e58 at node 7, and the refusal may name it.
    foreach system {BandSPD UmfPack} {
        barsBetweenNodes 8 {1 3.5e4 2 1e-2 3 2 5 1e-4 6 7.25e11 7 3.5e2 8 1e-1} \
            {2 3 3.5e7  3 4 1.5  4 5 1e-1  5 6 7.25e3  6 7 5e38  7 8 1e58} 2 {1}
        equalDOF 1 2 1
        constraints Lagrange
        numberer Plain
        system $system
        rightOrRefused {eigen 1} {2.58617344648e-13} "was missed" "short of the digits given" \
            "round-off has eaten the stiffness at node 7 DOF 1"
    }
}

# A pinned plane truss of three by three nodes, bars of 7e85 and 4e39 from the supports' nodes,
# two nodes of 3.5e-12 and one without mass along x.
proc pinnedTrussOfStiffPosts {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y m1 m2} {1 0 0 3.5e-2 3.5  2 1 0 7.25e-1 7.25  3 2 0 3.5e-2 3.5e-2
        4 0 1 3.5e-12 3.5e-12  5 1 1 2e-1 3.5e-2  6 2 1 3.5e-12 3.5e-12  7 0 2 0 1.5e-2
        8 1 2 3.5 2  9 2 2 1 7.25} {
        node $node $x $y -mass $m1 $m2
    }
    set tag 0
    foreach {a b E} {1 2 5e6  1 4 3.5e85  2 3 2e39  2 4 1e6  2 5 7.25e6  2 6 1.5e5  3 6 7.25e5
        4 5 5e-4  4 7 1.5e4  5 6 1.5e9  5 7 5e5  5 8 3.5e5  5 9 3.5e6  6 9 1.5e8  7 8 5e4
        8 9 1.5e6} {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    fix 3 1 1
}

scenario "a mode whose shape, refined, moves a support held by a multiplier is refused" {
    # The dense solution's lowest modes beside the posts were refined by the check into eight
    # of the model's and one more, 2.857143e+08, the motion of node 1 alone along x on its bar
    # of 1e7, which the support's multiplier holds still: no eigenvalue of the model lies
    # within 1e-3 of it, and it passed with success between 1.490597e+07 and 5.109503e+08.
    foreach {system call} {BandSPD {-genBandArpack 9}  UmfPack {-fullGenLapack 9}} {
        pinnedTrussOfStiffPosts
        constraints Lagrange
        numberer RCM
        system $system
        rightOrRefused [list eigen {*}$call] {2855.49088394 48328.6472224 259720.218425
            439112.71 3278537.49256 7103638.48749 14905966.0071 510950271.074 2.02030509196e+17} \
            "is not the model's to the digits given"
    }
}

scenario "a support's penalty beyond the range of a float is eaten beside a stiffer bar" {
    # Node 3 fixed and node 2 tied to the fixed node 1 under penalties of 1e50, a bar of 1e88
    # between nodes 2 and 3. The bar ate the support's penalty at node 3, which the record of the
    # smallest shares, kept in single precision, took for infinite and never eaten: the dense
    # solution's lowest mode and the iteration's came out 5.714293e+46, node 1's own beside its
    # supports, with success, and the lowest, that of the bar's two nodes on their supports, was
    # missed.
    foreach {system call} {Diagonal {-fullGenLapack 1} BandGeneral {-genBandArpack 1}} {
        tiedBarRowsAgree [list 3 {1 3.5e3 2 5e2 3 1.5e6} {2 3 1e88} 1 {1 3} {1 2} \
            {Penalty 1e50 1e50} AMD $system $call {9.99083153029e43}]
    }
}

# A free chain whose nodes 1 and 2 equalDOF ties, a bar of 1.5e49 from node 3 of 350 to node 4 of
# 3.5e11 and one of 5e92 on to node 5 without mass, soft bars of 2 to 0.15 beyond it to a free end
# without mass.
proc tiedChainBesideStiffBars {} {
    barsBetweenNodes 8 {1 1.5 2 7.25e-2 3 3.5e2 4 3.5e11 6 2e1 7 1.5e3} \
        {1 2 2e4  2 3 5e-1  3 4 1.5e49  4 5 5e92  5 6 2  6 7 2  7 8 1.5e-1} 1 {}
    equalDOF 2 1 1
}

scenario "the highest modes beside multipliers are bounded with the stiff bars held apart" {
    # The check's factor holds the tie by a penalty of the largest diagonal, whose round-off eats
    # the bars of 2e4 and 0.5 at the tied nodes: no factor of K kept its digits, and the highest
    # two were refused on every system and solver ("K of the elements ... is not positive to the
    # digits that bound it"). The factor that the stiff bars and the tie's multiplier border
    # bounds them within the constraint. Values of the exact model, solved to some 200 digits.
    foreach {system solver} {BandGeneral {} UmfPack -fullGenLapack SparseGEN -genBandArpack
        Diagonal -genBandArpack BandSPD -fullGenLapack} {
        tiedChainBesideStiffBars
        constraints Lagrange
        numberer AMD
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {0.317965023848805 4.28571429e+46}
    }
}

# A plane truss on supports at nodes 1 and 2, its node 6 without mass, a bar of 1e47 across the
# axes from node 3 to it beside bars of 1.5e3 and 1.5e5, and one of 1.5e55 from node 3 up to 5.
proc trussBesideAngledBarToMasslessJoint {handler} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 0 1  4 1 1  5 0 2  6 1 2} {
        node $node $x $y
    }
    foreach {node m1 m2} {1 5e1 5e1  2 5 5  3 3.5 3.5  4 1e-1 1e-1  5 3.5e-10 2e1} {
        mass $node $m1 $m2
    }
    set tag 0
    foreach {a b E} {1 2 5e10  1 3 2e3  2 3 7.25e3  2 4 5e4  3 4 7.25e7  3 5 1.5e55  3 6 1e47
        4 5 3.5e3  4 6 1.5e3  5 6 1.5e5} {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b 0.5 $tag
    }
    fix 1 1 1
    fix 2 1 1
    constraints {*}$handler
}

scenario "the count above the highest mode holds apart a bar far stiffer than a joint without mass" {
    # The bar of 1e47 lies far below σ·M at the highest mode, 2.5e54, and was left in the sums,
    # where quadruple precision keeps nothing of the bars beside it at the joint without mass:
    # every count above the highest mode lost its digits, and it was refused on every system and
    # solver ("round-off has eaten the stiffness at node 6 DOF 2 beside a stiff part"). Held apart
    # as a bar beyond 1e12 times the softest element, it leaves the joint its own pivots. Value of
    # the exact model, solved to some 300 digits.
    foreach {handler system solver} {Lagrange BandSPD -fullGenLapack Lagrange UmfPack {}
        Transformation ProfileSPD -genBandArpack Plain FullGeneral -fullGenLapack} {
        trussBesideAngledBarToMasslessJoint $handler
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver -findLargest 1] {2.51785714285714e+54}
    }
}

scenario "a spring element that is a bar only to the round-off of its largest entry is no bar" {
    # A spring element of 4.478e14 about z and 44.78 along x at a portal's foot is a bar to 1e3·ε
    # of its largest entry. Held apart as one in the count of the highest modes, its spring along
    # x was lost: the count between the highest seven found none where one was, and the modes,
    # right, were refused ("is not a mode of the model: 0 eigenvalues ... lie between").
    wipe
    model basic -ndm 2 -ndf 3
    foreach {node x y} {1 0 0  2 5 0  3 0 3.5  4 5 3.5  5 0 7  6 5 7  101 0 0  102 5 0} {
        node $node $x $y
    }
    fix 101 1 1 1
    fix 102 1 1 1
    foreach {tag E} {1 4478134110.787172  2 447813.4110787172  3 44.781341107871725
        4 447813411078717.2} {
        uniaxialMaterial Elastic $tag $E
    }
    element zeroLength 1 101 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 2 102 2 -mat 3 4 -dir 1 3
    geomTransf Linear 1
    foreach {tag a b I} {3 1 3 8e-6  4 2 4 8000  5 3 5 8e-6  6 4 6 8e-6  7 3 4 8000  8 5 6 8e-6} {
        element elasticBeamColumn $tag $a $b 0.01 2e11 $I 1
    }
    foreach node {3 4 5 6} {
        mass $node 100 100 0
    }
    constraints Transformation
    numberer RCM
    system BandGeneral
    modesAgree [eigen -fullGenLapack -findLargest 7] {1118.547352 5972.44249442 5715562.26107
        8000260.4253 8004280.19529 11429690.1949 146465791955.0}
}

scenario "a support as stiff as the tie that it holds fixes a body held apart beside a stiff bar" {
    # Ties' penalties of 1e50 join nodes 1 and 2, which a support of 1e50 holds, and nodes 3 and
    # 4, which a bar of 3.5e23 holds to node 2: the lowest mode is node 5's on a bar of 0.2.
    # Joined as bodies, the support as stiff as its body's tie was taken for one that leaves the
    # sums ungraded, no dense route held the parts apart, and held apart the tie's force of the
    # round-off of its ends, 1e50 times that of 5.7e-25, refused the mode: every system and
    # solver was refused ("round-off has eaten the stiffness at node 3 DOF 1").
    foreach {numberer system call} {
        AMD ProfileSPD {-fullGenLapack 1}
        AMD SparseSYM {1}
        Plain FullGeneral {1}
        AMD SparseGEN {1}
    } {
        tiedBarRowsAgree [list \
            7 {1 7.25 2 1 3 1.5e-2 4 5e-2 5 5 7 3.5e-1} \
            {1 2 1 2 3 3.5e23 4 5 2e-1 5 6 7.25e4 6 7 0.0} 1 {1 7} {4 3 1 2} \
            {Penalty 1e50 1e50} $numberer $system $call {0.04}]
    }
}

scenario "the quotient of a mode beside a stiff bar across the axes takes the bar's stretch as held" {
    # Held apart in its own axis, the bar of 1.5e44 at 45 degrees gives the highest modes right,
    # but any shape in double precision strains it by k·(ε·|φ|)²: their quotients came out up to
    # 5.9e-6 of themselves high, 1.471413e+15 for 1.4714046e+15, the count about them missed the
    # modes, and every system and solver was refused ("is not a mode of the model: 0 eigenvalues
    # ... lie between"). Values of the exact model, solved to some 230 digits.
    foreach {handler numberer system call expected} {
        {Penalty 1e10 1e10} Plain UmfPack {-genBandArpack -findLargest 5}
            {15324895.2111 18376174.9157 76094122.4066 7.64300144052e+14 1.47140460011e+15}
        {Penalty 1e10 1e10} RCM BandGeneral {-fullGenLapack -findLargest 5}
            {15324895.2111 18376174.9157 76094122.4066 7.64300144052e+14 1.47140460011e+15}
        Transformation Plain BandGeneral {-fullGenLapack -findLargest 5}
            {802.790216711 6077.66699927 121903.860705 18376207.9362 78512199.7032}
        {Penalty 1e14 1e14} AMD FullGeneral {-fullGenLapack -findLargest 5}
            {665197930.544 100000000000 150335252685 6.66678518479e+18 1.33334512376e+19}
    } {
        angledStiffTruss cornerWithoutMass
        modesUnder $handler $numberer $system $call $expected
    }
}

scenario "a shape of 0 is no mode" {
    # A bar of 1e30 and a tie's penalty of 1e14 hold nodes 2 and 3 on a bar of 1000 from the
    # support; bars of 0 leave node 6 free and nodes 4 and 5 on a bar of 100 between them: the
    # lowest modes are 0 0 200. Solved for more modes than asked, the dense solution gave the
    # first of its three of 0 a shape of 0, which balances every residual, and the call passed
    # 0 0 0 with success.
    tiedBarRowsAgree {
        6 {1 1.0 2 1.0 3 1.0 4 1.0 5 1.0 6 1.0} {1 2 1000 2 3 1e30 3 4 0.0 4 5 100 5 6 0.0} 1
            {1} {2 3} {Penalty 1e10 1e14} Plain BandSPD {-fullGenLapack 3} {0.0 0.0 200.0}
    }
}

scenario "a row without mass beside a stiff pair is condensed by what couples it to the rows with mass" {
    # Node 2 without mass, held to the support by a bar of 2e14 and to the end of a bar of 2e300
    # by one of 2, the tie's penalty of 1e6 between masses of 3 and 1e3 beyond. Its residual moves
    # the rows with mass by the bar of 2 alone, but was weighed by the stiff pair's 2.7e300, and
    # the tie's mode, 335008.6, was refused by every system ("round-off of the penalties ... leaves
    # mode 1 unbalanced"). Values of the exact model, solved to some 100 digits.
    tiedBarRowsAgree {
        6 {3 1.0 4 3.0 5 3.0 6 1e3} {1 2 1e14 2 3 1 3 4 1e300 4 5 10 5 6 1000} 2.0 {1} {5 6}
            {Penalty 1e6 1e6} AMD BandGeneral {-findLargest 2} {335008.646826 2.66666666667e+300}
        6 {3 1.0 4 3.0 5 3.0 6 1e3} {1 2 1e14 2 3 1 3 4 1e300 4 5 10 5 6 1000} 2.0 {1} {5 6}
            {Penalty 1e6 1e6} RCM SparseGeneral {-genBandArpack -findLargest 2}
            {335008.646826 2.66666666667e+300}
    }
}

scenario "a stiff pair held apart is balanced by its difference beside a joint merged across a bar" {
    # Node 4, without mass, hangs on a bar of 1e300 to node 5 and is merged into it; the bar of
    # 1e14 between nodes 2 and 3, held apart, keeps its stretch of some 1e-12 of the motion in
    # its ends' doubles to some 1e-4 alone, and with a row merged the residual took no held
    # difference: every system and solver refused the highest two ("which no solution by K of
    # the elements bounds").
    foreach {handler numberer system call} {
        Transformation RCM SparseSPD {-fullGenLapack -findLargest 2}
        Transformation AMD UmfPack {-genBandArpack -findLargest 2}
        Plain Plain ProfileSPD {-findLargest 2}
    } {
        tiedBarRowsAgree [list 6 {1 0.1 2 1e-3 3 0.1 5 1.0 6 0.1} \
            {1 2 100 2 3 1e14 3 4 1 4 5 1e300} 1 {1} {5 6} $handler $numberer $system $call \
            {1000.00900901 1.01e17}]
    }
}

# A lattice of two rows of four nodes 1 apart, under penalties of 1e100 that hold node 1 and tie
# node 6 to node 7 along x and node 7 to node 8 both ways: a bar of 2e92 up from node 4 to node 8,
# one of 1.5e36 from node 2 to node 3, and bars of 5e-3 to 1.5e7 beside them, node 3 with a mass
# of 5e-4 across them.
proc latticeOfTiedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 0 1  6 1 1  7 2 1  8 3 1} {
        node $node $x $y
    }
    foreach {node mx my} {1 1e3 1e3  2 1e1 1e1  3 3.5e1 5e-4  4 2e3 2e3  5 3.5e1 3.5e1
        6 3.5e3 1.5e1  7 7.25e2 1.5e1  8 7.25e1 7.25e1} {
        mass $node $mx $my
    }
    set tag 0
    foreach {i j E} {1 2 5  1 5 1.5e4  1 6 3.5  2 3 1.5e36  2 5 5e2  2 6 1.5e7  3 4 5e-3
        3 6 1.5e-3  3 7 2e-3  3 8 3.5e-4  4 8 2e92} {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
    equalDOF 7 6 1
    equalDOF 8 7 1 2
    constraints Penalty 1e100 1e100
}

scenario "a highest mode beside a tie's penalty is bounded by the forces that the tie forms" {
    # The lowest of the six, the mode of the bar of 2e92 whose end the tie of 1e100 holds to two
    # more DOFs, came out right of every solver, but its residual was taken with a round-off of
    # 100 ε of |K|·|φ| in each row, which at the tie, whose DOFs move as one, is 1e100 times the
    # shape's entries: it left the quotient 4e-6 of itself uncertain, and the mode was refused
    # under every system and solver ("round-off may have left mode 1 ... short of the digits
    # given"). The penalty and the bars form their K·φ again in extended precision, rounding only
    # their own stiffness. Values of the exact model, solved to some 250 digits.
    foreach {numberer system call} {
        RCM SProfileSPD {-fullGenLapack -findLargest 6}
        Plain BandGeneral {-findLargest 6}
        RCM UmfPack {-genBandArpack -findLargest 6}
        Plain FullGeneral {-fullGenLapack -findLargest 6}
    } {
        latticeOfTiedBar
        numberer $numberer
        system $system
        modesAgree [eigen {*}$call] {2.38571428431207e+90 1e+97 1e+97 1.52561486584255e+97
            1.53118235578028e+98 8.04597701622332e+98}
    }
}

# Two lattices under Lagrange multipliers whose highest modes lie far apart. The first, of three
# rows of two nodes 1 apart held at node 1, ties node 6 to node 5 and node 4 to node 2 by equalDOF
# across bars of 3.5e94 and 5e2; a bar of 3.5e80 crosses from node 4 to node 5, and one of 1.5e10
# holds node 3, of 1e-7, up to node 5. The second, of two rows of three, held at node 1 and node 3
# across, node 5 tied to node 1 across, has bars of 1.5e99 to 3.5e25 beside bars of 5e-4 to 1e4.
proc latticeTiedBesideBars {which} {
    wipe
    model basic -ndm 2 -ndf 2
    if {$which == 1} {
        set nodes {1 0 0 5e1 5e1  2 1 0 2e-6 2e-6  3 0 1 1e-7 1e-7  4 1 1 3.5e1 3.5e1
            5 0 2 7.25e1 7.25e1  6 1 2 1.5e2 1e8}
        set bars {1 2 7.25e4  1 3 5e2  1 4 3.5e4  2 4 5e2  3 4 7.25e4  3 5 1.5e10  4 5 3.5e80
            4 6 5e4  5 6 3.5e94}
        set area 1
    } else {
        set nodes {1 0 0 1e-2 1.5e-2  2 1 0 5e-3 5e-3  3 2 0 2e-4 2e-4  4 0 1 5e8 5e8
            5 1 1 5e-4 5e-4  6 2 1 0 0}
        set bars {1 2 3.5e9  1 4 5e-1  1 5 5e48  2 3 1.5e99  2 4 3.5e98  2 5 2e97  2 6 7.25e7
            3 5 5e-4  3 6 3.5e-2  4 5 3.5e25  5 6 1e4}
        set area 0.5
    }
    foreach {node x y mx my} $nodes {
        node $node $x $y
        if {$mx > 0} {
            mass $node $mx $my
        }
    }
    set tag 0
    foreach {i j E} $bars {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $i $j $area $tag
    }
    fix 1 1 1
    if {$which == 1} {
        equalDOF 6 5 1 2
        equalDOF 2 4 1 2
    } else {
        fix 3 0 1
        equalDOF 1 5 2
    }
    constraints Lagrange
}

scenario "beside multipliers a highest mode whose quotient moved to 0 against the others is proved" {
    # No factor of K keeps its digits beside the bars of 1e80 and more, and the count above the
    # highest modes proves none missed, not their digits: a quotient that the refinement moved by
    # more than half of itself, to below 1e-6 of the highest, passed as a mode of 0 moved from it.
    # The first lattice's 1.5e17 came out 8.987927e+71 with success of every system and solver,
    # the second's 3.5e16 and 1.768e51 as 1.292377e+60 3.457258e+60. Its residual weighed by the
    # masses bounds such a quotient, or it is refused. Values of the exact model, solved to some
    # 140 digits.
    foreach {which system call expected} {
        1 SProfileSPD {-fullGenLapack -findLargest 2} {1.50000005e+17 7.62722004617e+78}
        1 BandGeneral {-findLargest 2} {1.50000005e+17 7.62722004617e+78}
        2 Diagonal {-findLargest 5} {3.49999999996e+16 1.76776695297e+51 9.3934036144e+98
            2.53304786206e+100 3.90047891836e+102}
    } {
        latticeTiedBesideBars $which
        numberer AMD
        system $system
        rightOrRefused {eigen {*}$call} $expected "round-off"
    }
}

# Three free parts of a chain: node 1 on a bar of 0, nodes 2 and 3 on a bar of 100, and node 5,
# which equalDOF ties to node 6, on a bar of 1e100 to node 4 without mass; unit masses but node
# 2's of 2. Its lowest three modes are 0, its fourth 150.
proc threeFreeParts {} {
    barsBetweenNodes 6 {1 1.0  2 2.0  3 1.0  5 1.0  6 1.0} {1 2 0.0  2 3 100  3 4 0.0  4 5 1e100} \
        1 {}
    equalDOF 5 6 1
}

scenario "the lowest modes that no count of the sums proves are counted with the stiff bars held apart" {
    # The sums at node 5 keep nothing of σ·M beside the bar of 1e100, and no count below the
    # highest mode formed; the model with its stiff bars held rigid was not formed where no
    # stiffness was eaten, and every system and solver gave 0 0 150 with success.
    foreach {system solver} {UmfPack -fullGenLapack BandGeneral {} FullGeneral -genBandArpack
        SparseGeneral -fullGenLapack} {
        threeFreeParts
        constraints Lagrange
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver 3] {0 0 0}
    }
}

scenario "a mode of 0 beside bars held apart stands where the counts prove it" {
    # A bar of 1e100 from the support to a massless joint, a bar of 100 on to a unit mass, and a
    # bar of no stiffness to a part that bars of 100 and 1e300 join, two unit masses on it: that
    # part is free, its mode 0, and the mass on the bar of 100 gives the second. No factor of K
    # keeps its digits beside the stiff bars, and the bars held apart bound both modes, but the
    # count took no mode of 0, and every system and solver was refused. Values of the exact
    # model, solved to some 440 digits.
    foreach {handler numberer system call expected} {
        {Penalty 1e12 1e12} Plain Diagonal {-fullGenLapack 2} {0.0 99.99999999}
        {Penalty 1e20 1e20} RCM Diagonal {-fullGenLapack 2} {0.0 100.0}
        {Penalty 1e10 1e14} Plain FullGeneral {-genBandArpack 2} {0.0 99.999999}
    } {
        trussChain 6 {1 2 1e100  2 3 100.0  3 4 0.0  4 5 100.0  5 6 1e300}
        foreach node {3 5 6} {
            mass $node 1.0
        }
        constraints {*}$handler
        numberer $numberer
        system $system
        near [eigen {*}$call] $expected 1e-6
    }
}

# A lattice of eight nodes, pinned at node 1, whose bars of 0 leave three motions that strain
# nothing, one of them node 4's DOF 2 with a mass of 1e-7 and no stiffness, a bar of 3.5e9 beside
# bars of 1 to 3.5e7, and masses from 1e-7 to 5e11; equalDOF ties nodes 7 and 8 along y.
proc latticeOfThreeMotions {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y masses} {
        1 0 0 {3.5e-1 3.5e-1}  2 1 0 {5e11 5e11}  3 2 0 {5e-2 5e-2}  4 3 0 {3.5e1 1e-7}
        5 0 1 {5e4 5e4}  6 1 1 {}  7 2 1 {2e-2 2e-2}  8 3 1 {7.25e-2 2e9}
    } {
        if {[llength $masses]} {
            node $tag $x $y -mass {*}$masses
        } else {
            node $tag $x $y
        }
    }
    set material 0
    foreach {tag i j E} {
        1 1 2 3.5  2 1 5 0.0  3 1 6 2e2  4 2 3 3.5e1  5 2 6 1.5e2  6 2 7 3.5e9  7 3 4 5
        8 3 6 3.5e2  9 3 7 5e1  10 3 8 5e2  11 4 8 0.0  12 5 6 3.5e7  13 6 7 1
    } {
        uniaxialMaterial Elastic [incr material] $E
        element truss $tag $i $j 2 $material
    }
    fix 1 1 1
    equalDOF 7 8 2
}

scenario "the modes beside motions that strain nothing where no factor formed are bounded by K held along them" {
    # No factor of K or of K - σ·M formed, and each DOF's own stiffness weighed the residuals:
    # the fourth mode came out 1.394505e-11 with success. Values of the exact model under the
    # penalties, solved to some 200 digits.
    latticeOfThreeMotions
    constraints Penalty 1e8 1e12
    numberer RCM
    system SparseGeneral
    rightOrRefused {eigen 7} {0.0 0.0 0.0 1.39450272843e-11 1.09848865053e-8 0.00310120385828
        0.265559458475} "round-off"
}

# A lattice of three bays pinned at node 1 alone, so free to turn about its pin, its bar from node
# 3 up to node 7 of `stiff` and node 7 without mass along it; the masses of each DOF as given.
proc pinnedLatticeBesideBar {{stiff 5.060255012750651e16}} {
    barLattice 3 1 [list 1 2 2.5e10  1 5 2.5  2 3 7.5e12  2 5 1.75e4  2 6 36.25  3 4 7.5e12 \
        3 6 2.5e5  3 7 $stiff  3 8 3625.0  4 8 5e16  5 6 1000.0  6 7 2.5e4  7 8 7.5e4] {}
    foreach {node x y} {1 2e-3 2e-3  2 1.5e-2 1.5e-2  3 1.5e-2 1.5e-2  4 1e-3 1e-3  5 5e-8 3.5e8
        6 0.15 0.15  7 3.5e-3 0.0  8 3.5e-2 0.2} {
        mass $node $x $y
    }
    fix 1 1 1
}

scenario "a mode passed as 0 beside one told apart is 0 to that one's digits" {
    # The support's penalty of 1e100 leaves 0 within some 1e87 of what a backward-stable
    # solution gives, and the turn about the pin passed as the mode of 0 whatever its quotient:
    # every system and solver gave 7.142934e-09 1.417595e-06 ... with success, the turn mixed
    # with the first mode that strains the lattice, 7.142857e-09, which passed told apart from 0.
    # Node 7 follows node 3 along the bar whatever its stiffness, and the modes are the same for
    # each: so too beside a bar of 7.5e95, where every route refused them and they are taken
    # with that bar brought down to the lattice's stiffest other bar. Values of the exact model,
    # solved to some 140 digits.
    set expected {0.0 7.142857140929e-9 387.3398915674 32665.78576123 67141.55718873
        642744.9984609}
    foreach {stiff system call} {5.060255012750651e16 ProfileSPD -fullGenLapack
        5.060255012750651e16 BandSPD -fullGenLapack 5.060255012750651e16 SProfileSPD -genBandArpack
        5.060255012750651e16 ProfileSPD -genBandArpack 7.5e95 SProfileSPD -genBandArpack} {
        pinnedLatticeBesideBar $stiff
        constraints Penalty 1e100 1e100
        numberer AMD
        system $system
        set messages [captureMessages {set code [catch {eigen $call 6} values]}]
        if {$code} {
            contains $messages$values "round-off"
            continue
        }
        modesAgree $values $expected 1e-6 [expr {1e-6 * [lindex $expected 1]}]
    }
}

scenario "a mode of its own far below the next is not passed as 0 within its bound of 0" {
    # A chain whose heavy body of 1e8, a bar of 1e30 under a bar of 1e12, stands on a bar of 1e3
    # to a support: its lowest mode, 1e-05, came out 1.998579e-05 (1.997139e-05 of BandGeneral,
    # 1.997366e-05 of the dense solution) with success, the light node beside the body swung
    # twice as far, its quotient within its bound of 0 and within 1e-6 of the next mode, 1000.
    # Values of the exact model, solved to some 70 digits.
    set transformed {9.99999974000001e-06 1000.0}
    foreach {handler system call expected} [list \
        Transformation SparseSYM {eigen -genBandArpack 2} $transformed \
        Transformation BandGeneral {eigen 2} $transformed \
        Transformation SparseSYM {eigen -fullGenLapack 2} $transformed \
        {Penalty 1e12 1e12} SparseSYM {eigen 2} {9.99999973000007e-06 999.999000001}] {
        wipe
        model basic -ndm 1 -ndf 1
        foreach node {1 2 3 4 5 6} {
            node $node [expr {$node - 1}]
        }
        foreach {tag k rho} {1 1e3 1  2 1e30 1  3 1e12 0  4 1e3 1  5 1e6 0} {
            uniaxialMaterial Elastic $tag $k
            element truss $tag $tag [expr {$tag + 1}] 1 $tag -rho $rho
        }
        mass 2 1e8
        mass 5 1e-3
        mass 6 1e3
        fix 5 1
        constraints {*}$handler
        numberer Plain
        system $system
        rightOrRefused $call $expected "round-off"
    }
}

# A truss whose node 1, with no mass and no support, only a bar of 3.5e66 joins to node 2: node 1
# follows node 2 whatever that bar's stiffness, and the bar strains nothing. Bars of 7.25e5 on to
# nodes 3 and 4; masses 2e9, 5e-10 and 0.1 at nodes 2 to 4.
proc barToLooseJoint {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4} {
        node $node [expr {$node - 1}]
    }
    mass 2 2e9
    mass 3 5e-10
    mass 4 1e-1
    uniaxialMaterial Elastic 1 3.5e66
    uniaxialMaterial Elastic 2 7.25e5
    element truss 1 1 2 1 1
    element truss 2 2 3 1 2
    element truss 3 3 4 1 2
}

# A chain of bars from a support at node 1 to node 5, and nodes 6 and 7 that equalDOF ties to
# node 5 and to each other, joined by a bar of 3.5e54 that no admissible motion strains.
proc stiffBarAcrossTie {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6 7} mass {7.25e-12 2e-7 1e-1 1.5e-11 7.25 1.5e-5 2e11} {
        node $node [expr {$node - 1}] -mass $mass
    }
    foreach bar {1 2 3 4 5} E {7.25e4 7.25e1 1e2 1.5e-6 3.5e54} {
        uniaxialMaterial Elastic $bar $E
    }
    foreach {bar from to} {1 1 2  2 2 3  3 3 4  4 4 5  5 6 7} {
        element truss $bar $from $to 0.5 $bar
    }
    fix 1 1
    equalDOF 6 7 1
    equalDOF 6 5 1
}

scenario "a stiff bar that carries no force in any mode is softened where round-off refused the modes" {
    # Round-off of the stiff bar ate the soft stiffness at its other end, the rounded K is
    # indefinite, and every route was refused, where the model without the bar gives the modes.
    # Values of the exact model.
    foreach {model handler numberer system call expected} {
        barToLooseJoint Lagrange Plain BandSPD {-fullGenLapack 2} {0.0 3624999.99565}
        barToLooseJoint {Penalty 1e14 1e14} Plain SparseGeneral {2} {0.0 3624999.99565}
        barToLooseJoint {Penalty 1e30 1e30} Plain FullGeneral {-fullGenLapack 2} {0.0 3624999.99565}
        barToLooseJoint Transformation AMD SparseGeneral {-genBandArpack 2} {0.0 3624999.99565}
        stiffBarAcrossTie Lagrange Plain BandSPD {-fullGenLapack 2} {3.74999986595e-18 362.137869583}
        stiffBarAcrossTie Lagrange Plain SparseGeneral {-fullGenLapack 1} {3.74999986595e-18}
    } {
        $model
        modesUnder $handler $numberer $system $call $expected
        # The loose joint moves with the node it hangs on.
        if {$model eq "barToLooseJoint"} {
            near [nodeEigenvector 1 2] [nodeEigenvector 2 2]
        }
    }
}

scenario "the standard problem of a bar to a joint without mass keeps the joint's unit mass" {
    # The standard problem gives node 1 a unit mass, so the stiff bar moves in its modes and is
    # not softened: its lowest two are 0 521437.105, not the generalized problem's 0 3625000.
    foreach {handler system} {Transformation BandGeneral Plain ProfileSPD {Penalty 1e20 1e20}
        SparseGeneral} {
        barToLooseJoint
        constraints {*}$handler
        numberer RCM
        system $system
        rightOrRefused {eigen -symmBandLapack -standard 2} {0.0 521437.105356799} "round-off"
    }
}

scenario "a stiff bar to a support's penalty is held apart beside a bar far stiffer than the next" {
    # A bar of 1e94 from the support to a massless joint, bars of 1e6 and 1e-4 on to unit masses.
    # The bar ate the support's penalty, and the dense solution holds it apart of the sums, but
    # that route was not taken where another bar was some 1e10 times stiffer than the one beside
    # it, which the sums keep to six digits: every system and solver was refused. Values of the
    # exact model, solved to some 400 digits.
    foreach {penalty system solver} {
        1e30 SparseGeneral -genBandArpack 1e30 BandGeneral {} 1e50 FullGeneral -fullGenLapack
        1e50 UmfPack {}
    } {
        barsBetweenNodes 4 {2 1.0 3 1.0 4 1.0} {1 2 1e94 2 3 1e6 3 4 1e-4} 1.0 {1}
        constraints Penalty $penalty $penalty
        numberer RCM
        system $system
        modesAgree [eigen {*}$solver 2] {9.999999999e-5 1000000.0001}
    }
}

# A square truss pinned by penalties at node 1, a bar of 7e56 from it to node 3, which a bar of
# 7e8 ties to node 4; a bar of 1e-4 from node 1 to node 4 is all that holds the pair along x, and
# node 4 moves across it with nodes 3 and 2 straining nothing. With `heldEnd`, a bar of 2e-3 holds
# node 4 to a node 5 pinned beyond node 2, and nothing strains nothing.
proc pennedSquareTruss {{heldEnd 0}} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0 -mass 1e-4 1.5e1
    node 2 1 0 -mass 5e8 5e8
    node 3 0 1 -mass 2e1 2e1
    node 4 1 1 -mass 1e-7 1e-7
    set bars {1 2 1  1 3 3.5e56  1 4 5e-5  2 4 1.5  3 4 3.5e8}
    if {$heldEnd} {
        node 5 2 0 -mass 1 1
        lappend bars 4 5 1e-3
    }
    set tag 0
    foreach {a b E} $bars {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    if {$heldEnd} {
        fix 5 1 1
    }
}

scenario "the lowest modes beside a stiff tie on penalties are weighed as K holds the tie" {
    # A square truss held at nodes 1 and 5 by penalties of 1e50, a bar of 7e56 from node 1 to
    # node 3, which a bar of 7e8 ties to node 4; the pair moves together along x on bars of 3.5e-5
    # and 7e-4 alone. No factor of K keeps its digits beside the bar of 7e56, and each DOF's own
    # stiffness weighed the residuals: under RCM and BandSPD the first mode came out 2.693622e-13
    # for 2.693619e-13 with success.
    pennedSquareTruss 1
    constraints Penalty 1e50 1e50
    numberer RCM
    system BandSPD
    foreach call {{eigen 2} {eigen -genBandArpack 5}} {
        rightOrRefused $call {2.69361909878e-13 4e-9 3.71155880694e-5 30007424.6212
            7.00000003501e+15} "round-off"
    }
}


scenario "two masses tied by a stiff bar over a soft one are weighed by the soft one in a mode's bound" {
    # The pair of nodes 3 and 4 moves along x on the bar of 3.5e-5 alone, the mode of 1.767746e-6;
    # the mode of 4e-9 is node 2's. With no factor of K to weigh the residuals, the dense
    # solution's shape of 4e-9 kept 1.7e-7 of its modal mass in the pair, which moved its quotient
    # to 4.000308e-09, and each DOF's own stiffness, 7e8 for the pair, bounded it by 3.7e-17 of
    # itself: passed with success. It came so after three calls on other systems, in a process's
    # first calls.
    set calls {
        Transformation RCM BandGeneral {eigen 4}
        Lagrange Plain BandSPD {eigen -genBandArpack 6}
        Plain AMD ProfileSPD {eigen 3}
    }
    lassign [inOwnProcessAfter pennedSquareTruss pennedSquareTruss $calls \
                 {{Penalty 1e50 1e50} AMD SparseGeneral} {eigen -genBandArpack 5}] code values
    if {$code} {
        contains $values "round-off"
    } else {
        holds {abs([lindex $values 0]) <= 1e-10 * 1.767746e-6}
        foreach value [lrange $values 1 end] \
            model {4.0e-9 1.76774618175e-6 30000353.5534 7.000000035e+15} {
            near $value $model 1e-6
        }
    }
}

scenario "a lowest mode beside multipliers agrees with the solution's eigenvalue only to that solution's round-off" {
    # A heavy node on a bar of 1e11 to its pin, and a light chain beside it on a bar of 5e5, whose
    # last bar of 3.5e56 round-off makes rigid: the dense solution held the light nodes still, and
    # the heavy node's mode of 0.02 came out 0.0200001, its quotient the solution's own.
    barsBetweenNodes 5 {1 7.25e-1  2 5e12  3 2e-5  4 3.5e-2  5 3.5} \
        {1 2 1e11  2 3 5e5  3 4 2e12  4 5 3.5e56} 1 {1}
    constraints Lagrange
    numberer AMD
    system SparseSPD
    rightOrRefused {eigen -genBandArpack 1} {0.02} "round-off has eaten the stiffness at node 4"
    # A lattice whose bar of 2e67 ties node 2 to node 6, the heavy masses held by soft bars: the
    # fourth mode, 5.147898e-08, came out 5.148139e-08. Values of the exact model, solved to some
    # 300 digits.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 0 1  6 1 1  7 2 1  8 3 1} {
        node $node $x $y
    }
    foreach {node m} {1 7.25e-2  2 1e12  3 7.25  4 3.5e11  5 3.5e-8  7 1e-2  8 1.5e8} {
        mass $node $m $m
    }
    foreach {tag k} {1 2e5  2 2e4  3 0.0  4 3.5e12  5 2e67  6 1.5e5  7 2e3  8 5e4  9 5e3
        10 5e11} {
        uniaxialMaterial Elastic $tag $k
    }
    foreach {tag a b material} {1 1 2 1  2 1 5 2  3 1 6 3  4 2 3 4  5 2 6 5  6 2 7 3  7 3 4 2
        8 3 7 6  9 3 8 7  10 4 7 8  11 4 8 7  12 5 6 9  13 6 7 3  14 7 8 10} {
        element truss $tag $a $b 1 $material
    }
    fix 1 1 1
    fix 4 0 1
    constraints Lagrange
    numberer Plain
    system FullGeneral
    rightOrRefused {eigen -genBandArpack 6} \
        {0.0 0.0 0.0 5.14789804187e-8 2.27609545902e-7 1.78462811242e-5} ""
    # A lattice pinned at node 1 whose bar of 1.5e97 ties node 3 to node 6, two motions straining
    # nothing: the dense solution, asked again, missed the mode of 0.00999001 and gave 5.666428 and
    # 108.0838 for 5.666746 and 495.803.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 0 1  5 1 1  6 2 1} {
        node $node $x $y
    }
    foreach {node mx my} {1 7.25e-4 7.25e-3  2 2e-3 2e-3  3 1e1 1e1  4 1e-4 5e-4  6 2e4 2e4} {
        mass $node $mx $my
    }
    foreach {tag a b k} {1 1 2 5e1  2 1 4 3.5e-1  3 1 5 3.5e6  4 2 3 5e-2  5 2 4 2e-3  6 2 5 7.25e-3
        7 3 5 0.0  8 3 6 1.5e97  9 4 5 2e-1  10 5 6 2e-2} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    constraints Lagrange
    numberer AMD
    system BandSPD
    rightOrRefused {eigen 5} {0.0 0.0 0.00999001011595 5.66674601668 495.803036359} ""
}

scenario "a joint without mass that only stiff bars and penalties hold is counted after them" {
    # Each chain has a joint without mass whose only stiffness is that of bars and penalties held
    # apart in the count: a support's penalty and a bar of 1e100, a tie's penalty and a bar of
    # 1e20 or 1e100. Placed before them, its pivot was 0, no count near the modes formed, and
    # every call below was refused, where its modes are right. Values of the exact model, solved
    # to some 440 to 730 digits.
    foreach {model handler numberer system call expected} {
        supported {Penalty 1e20 1e20} Plain SparseGEN {2} {0 100.0}
        supported {Penalty 1e20 1e20} AMD UmfPack {-findLargest 2} {100.0 2.0e+300}
        tiedFree {Penalty 1e100 1e100} AMD SparseGeneral {-fullGenLapack 2} {0 100.0}
        tiedFree {Penalty 1e50 1e50} RCM UmfPack {-genBandArpack 2} {0 100.0}
        tiedAtSupport {Penalty 1e100 1e100} AMD UmfPack {-findLargest 1} {6.0e+14}
        tiedAtSupport {Penalty 1e100 1e100} Plain BandGeneral {-genBandArpack -findLargest 1}
            {6.0e+14}
    } {
        switch $model {
            supported {
                # A support's penalty and a bar of 1e100 to a joint without mass, a bar of 100 on
                # to a unit mass, and a bar of no stiffness to a free part of two unit masses that
                # bars of 100 and 1e300 join.
                barsBetweenNodes 6 {3 1.0  5 1.0  6 1.0} \
                    {1 2 1e100  2 3 100  3 4 0.0  4 5 100  5 6 1e300} 1 1
            }
            tiedFree {
                # A free chain whose first two nodes equalDOF ties, bars of 100 between nodes 1
                # to 4, a bar of 1e20 on to node 5 and one of 1e300 to node 6; nodes 1, 4 and 6
                # without mass.
                barsBetweenNodes 6 {2 1.0  3 2.0  5 1.0} \
                    {1 2 100  2 3 100  3 4 100  4 5 1e20  5 6 1e300} 1 {}
                equalDOF 1 2 1
            }
            tiedAtSupport {
                # A support tied by equalDOF to a joint without mass, a bar of 10 on to a unit
                # mass, bars of 1e14, 100 and 1 beyond, the last joint tied to the end.
                barsBetweenNodes 6 {3 1.0  4 0.5  6 1.0} {2 3 10  3 4 1e14  4 5 100  5 6 1} 2.0 1
                equalDOF 1 2 1
                equalDOF 5 6 1
            }
        }
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eigen {*}$call] $expected 1e-6 1e-10
    }
}

# Two columns of three nodes, node 1 pinned, a bar of 3e93 from node 2 up to node 4 and a bar of
# no stiffness from node 4 on to node 6: a mechanism, whose lowest two modes are 0.
proc latticeBesidePost {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y m} {1 0 0 0  2 1 0 1.5e2  3 0 1 3.5e3  4 1 1 1e2  5 0 2 1e4  6 1 2 7.25e2} {
        node $node $x $y
        if {$m > 0} {
            mass $node $m $m
        }
    }
    set tag 0
    foreach {i j E} {1 2 2e-2  1 3 2e-2  1 4 5e-1  2 4 1.5e93  3 4 7.25e5  3 5 1e-1  3 6 7.25e-3
        4 6 0.0  5 6 5e6} {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $i $j 2 $tag
    }
    fix 1 1 1
}

scenario "the lowest modes passed uncounted beside a still tie are counted" {
    # The solver's modes leave the bar's tie held still, and the modes that the elements' K
    # refines passed without a count below the highest: the iteration missed the sixth mode,
    # 2.666667e-04, and gave the seventh, 1.512516e-03, in its place with success. Values of the
    # exact model, solved to some 700 digits.
    foreach {handler system call} {
        Plain ProfileSPD {-genBandArpack 6}
        {Penalty 1e14 1e14} SparseSYM 6
        {Penalty 1e8 1e12} FullGeneral {-genBandArpack 6}
    } {
        latticeBesidePost
        constraints {*}$handler
        numberer Plain
        system $system
        rightOrRefused {eigen {*}$call} {0.0 0.0 2.53781626067e-06 9.1712163291e-06
            8.72071060918e-05 2.66666666667e-04} "round-off"
    }
}

# A lattice of three rows of three, pinned at node 1, a bar of 1.5e43 from node 2 up to node 5,
# bars of 1e3 to 1e14 beside it and masses of 1e-4 to 5e11; equalDOF ties node 8 to node 5.
proc latticeOnStiffBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y m} {1 0 0 7.25e2  2 1 0 1  3 2 0 2e1  4 0 1 7.25e3  5 1 1 5e7  6 2 1 1
        7 0 2 1e-4  8 1 2 1e2  9 2 2 5e11} {
        node $node $x $y
        mass $node $m $m
    }
    set tag 0
    foreach {i j E} {1 2 1.5e9  1 4 1e14  1 5 1e8  2 3 1.5e12  2 5 1.5e43  2 6 3.5e10  3 6 3.5e4
        4 5 1.5e11  4 7 2e10  4 8 2e13  5 6 5e4  5 8 2e4  6 8 2e3  6 9 5e4  7 8 1e3  8 9 1.5e4} {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $i $j 1 $tag
    }
    fix 1 1 1
    equalDOF 5 8 1 2
}

scenario "of the highest modes none passes as 0 beside one told apart where no motion strains nothing" {
    # No bound tells the lowest four of the highest seven from 0 beside the bar of 1.5e43, and
    # the model has no mode of 0: they passed as 0 beside the 2e14 and the 1.5e43 told apart, the
    # first 1.000001e+10 for 1.000002e+10, with success of the dense and the iterative solver.
    # Values of the exact model, solved to some 560 digits.
    foreach {system call} {
        SparseGeneral {-fullGenLapack -findLargest 7}
        BandGeneral {-findLargest 7}
    } {
        latticeOnStiffBar
        constraints Penalty 1e12 1e12
        numberer AMD
        system $system
        rightOrRefused {eigen {*}$call} {1.00000201941e+10 2.51476019411e+10 1.49579820762e+11
            1.56650445756e+11 1.58840586963e+12 2.00000002759e+14 1.50000003e+43} "round-off"
    }
}

scenario "a shape mixed with the motions that strain nothing is not passed where K held along them weighs none" {
    # A lattice pinned at node 1 under penalties of 1e50, three motions straining nothing: the dense
    # solution held apart gave two shapes mixing the mode of 2.957746e-04 with those motions, whose
    # residuals K held along them could not weigh, and 1.172118e-04 and 1.785630e-04 passed with
    # success by each DOF's own stiffness. Values of the exact model, solved to some 300 digits.
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 0 1  6 1 1  7 2 1  8 3 1} {
        node $node $x $y
    }
    foreach {node mx my} {2 3.5e-9 3.5e-9  3 5e-11 1.5e1  4 1 0  5 3.5e1 2  6 2 2  7 5e12 0
        8 7.25e-9 7.25e-9} {
        mass $node $mx $my
    }
    foreach {tag k} {1 3.5e-3  2 1.5e5  3 3.5e6  4 2e6  5 7.25e4  6 5e7  7 7.25e15  8 5e6  9 0.0
        10 1e14  11 1.5e20} {
        uniaxialMaterial Elastic $tag $k
    }
    foreach {tag a b material} {1 1 2 1  2 1 5 2  3 1 6 3  4 2 3 4  5 2 6 5  6 2 7 6  7 3 4 7
        8 3 7 8  9 3 8 9  10 4 8 4  11 5 6 10  12 6 7 9  13 7 8 11} {
        element truss $tag $a $b 1 $material
    }
    fix 1 1 1
    constraints Penalty 1e50 1e50
    numberer RCM
    system Diagonal
    rightOrRefused {eigen -fullGenLapack 4} {0.0 0.0 0.0 2.95774634968e-4} ""
}

scenario "a mode whose shape stretches a bar held apart is weighed by the energy of that stretch" {
    # A bar of 1e85 stands on a support held by a penalty of 1e50; under AMD the dense solution
    # held apart gave a shape that stretched it by 1.9e-46, 7 % of its energy, and its quotient,
    # 5.673117e-06, passed with success: the factor that weighed its residual left the bar's ends
    # still, losing the stretch. Value of the exact model, solved to many digits.
    foreach system {UmfPack SparseGeneral} {
        wipe
        model basic -ndm 2 -ndf 2
        foreach {node x y mx my} {1 0 0 5e2 7.25e3  2 1 0 3.5e9 3.5e9  3 0 1 1e1 1e1
            4 1 1 1e4 1e4} {
            node $node $x $y -mass $mx $my
        }
        foreach {tag a b k} {1 1 2 3.5e-1  2 1 3 7.25e7  3 1 4 1.5e-1  4 2 4 1e85  5 3 4 1.5e1} {
            uniaxialMaterial Elastic $tag $k
            element truss $tag $a $b 1 $tag
        }
        fix 1 1 1
        fix 2 1 1
        constraints Penalty 1e50 1e50
        numberer AMD
        system $system
        rightOrRefused {eigen 1} {5.29800283735e-6} ""
    }
}

# A square lattice of nodes 1-4 at (0,0) (1,0) (0,1) (1,1), pinned at node 1, that turns about
# the pin: `masses` of node, x and y, `bars` of tag, ends and EA.
proc pinnedSquare {masses bars} {
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 0 1  4 1 1} {mx my} $masses {
        node $node $x $y -mass $mx $my
    }
    foreach {tag a b k} $bars {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
}

scenario "the motions that strain nothing hold still what the search's round-off alone moves" {
    # The search's turn about the pin moved the pin and the nodes beside it by round-off, some
    # 1e-19 of the turn, which the support's penalty of 1e100 gave a stiffness of 4e58 where a bar
    # of 0 lets node 2 swing too, or the bars of 3.5e73 and 1.5e80 from the pin beside the
    # multipliers, above the modes beside it: the zero modes were no longer told from the others,
    # and every solver's modes were refused. Values of the exact model, solved to some 200 digits.
    foreach {masses bars handler systems expected} {
        {5 0  5e-9 5e-9  0.725 0.725  1.5e-2 1e4} {1 1 2 5e7  2 1 3 1e3  3 1 4 1e3  4 2 4 0.0
            5 3 4 1.5e7} {Penalty 1e100 1e100} {SparseGeneral ProfileSPD BandSPD}
        {0 0 477.799397581 1379.31034483}
        {5e10 0  0.1 0.1  2e-8 2e-8  7.25 7.25} {1 1 2 1e-2  2 1 3 3.625e4  3 1 4 1.75e73
            4 2 4 5e3  5 3 4 7.5e79} Lagrange {Diagonal SparseGEN ProfileSPD} {0 0.1}
    } {
        foreach system $systems {
            foreach solver {{} -fullGenLapack} {
                wipe
                pinnedSquare $masses $bars
                constraints {*}$handler
                numberer RCM
                system $system
                modesAgree [eigen {*}$solver [llength $expected]] $expected
            }
        }
    }
}

scenario "the factor with the stiff bars held apart stands where its count proves that K holds it" {
    # Beside a bar of 1e300 or 1e150 on the support, the lowest modes' factor with the stiff bars
    # held apart, at a hundredth of the lowest mode below 0, was taken as one where σ·M holds a
    # motion alone, as a soft bar's pivot lay below 1e-22 of a tie's or a support's penalty kept
    # in the sums, and every solver's modes were refused; the count below twice that shift proves
    # the pivots K's. In the third a solver's wrong eigenvalue of 1.98e30 gives the shift, which
    # that count does not prove: its mode of 2.035e6 stays right. Values of the exact models,
    # solved to many digits.
    foreach {model handler numberer system call expected} {
        {barsBetweenNodes 6 {3 1.0 5 0.5 6 1.0} {1 2 1e300 2 3 1e9 4 5 1 5 6 100} 1 1
            equalDOF 3 4 1}
        {Penalty 1e100 1e100} Plain SparseGEN {-genBandArpack 2} {0.663710301875 301.336289696}
        {barsBetweenNodes 6 {3 1.0 4 0.5 5 1.0 6 1.0} {1 2 2e150 2 3 200 3 4 200 4 5 5 5 6 2000} 1 1}
        {Penalty 1e100 1e100} AMD FullGeneral {-fullGenLapack 3}
        {2.37747684129 122.212352181 687.901597505}
        {barsBetweenNodes 7 {1 0.15 2 1e-3 4 0.15 5 1.5e-3 6 3.5e-3 7 0.35} \
            {1 2 2e3 2 3 35 3 4 7.25e71 4 5 1.5e100 6 7 5e48} 1 {1 7}
            equalDOF 6 5 1}
        {Penalty 1e30 1e30} Plain SparseSPD {-genBandArpack 1} {2035000.0}
    } {
        eval $model
        modesUnder $handler $numberer $system $call $expected
    }
}

scenario "a mode beside a stiff pair held apart is balanced by the difference that the solution held" {
    # Chains on a support whose stiff bars ate the stiffness at their ends: a bar of 2e300 across a
    # tie to the support, then 2e9, 2000 and 200 to a joint without mass; and bars of 1e200 and
    # 1e14 on from a heavy support's node to bars of 10, 1 and 0.01 between joints with and
    # without mass. The solution with the stiff pairs held apart gave the lowest modes right, but
    # the pair's force of the shape's doubles, 0, left the rows at its ends unbalanced, and every
    # such call was refused. Values of the exact models, solved to many digits.
    foreach {model handler numberer system call expected} {
        tied {Penalty 1e50 1e50} Plain UmfPack {-fullGenLapack 1} {19999.979798}
        tied {Penalty 1e50 1e50} AMD Diagonal {1} {19999.979798}
        heavy {Penalty 1e100 1e100} RCM SparseGEN {2} {0.0989109909872 10.0099999001}
    } {
        if {$model eq "tied"} {
            barsBetweenNodes 6 {1 0.1  2 0.1  3 1e-3  4 1e3  5 0.1} \
                {2 3 1e300  3 4 1e9  4 5 1000  5 6 100} 2.0 1
            equalDOF 1 2 1
        } else {
            barsBetweenNodes 6 {1 1e3  2 3.0  4 1.0  6 0.1} \
                {1 2 1e200  2 3 1e14  3 4 10  4 5 1  5 6 0.01} 1.0 1
        }
        constraints {*}$handler
        numberer $numberer
        system $system
        modesAgree [eigen {*}$call] $expected 1e-6
    }
}

scenario "a tied bar is softened below a stiff part elsewhere where that part still ate the stiffness at the tie" {
    # A bar of 1e100 across a tie, one of 1e50 between two free masses, and a bar of 0.01 beyond
    # the tie; and a bar of 1e14 across a tie beside one of 1e200 at the support. Brought to the
    # largest of the other elements, or left as it was below it, the tied bar still ate the soft
    # bar at the tie, and every route refused the lowest modes. Values of the exact models, solved
    # to many digits.
    foreach {model numberer system call expected} {
        free Plain BandSPD {-fullGenLapack 3} {0.0 0.0 0.0133333333333}
        supported AMD FullGeneral {3} {0.879225406875 3.77398942667 1506.84678517}
    } {
        if {$model eq "free"} {
            barsBetweenNodes 6 {1 1.0  2 1.0  3 1.0  4 1.0  5 1.0  6 1.0} \
                {1 2 1e50  2 3 0.0  3 4 1e100  5 6 0.01} 1.0 {}
            equalDOF 3 4 1
            equalDOF 4 5 1
        } else {
            barsBetweenNodes 6 {2 1.0  3 1.0  4 1.0  5 1.0  6 1.0  1 1.0} \
                {1 2 1e200  2 3 10  3 4 1000  4 5 1e14  5 6 1} 1.0 1
            equalDOF 4 5 1
        }
        constraints Lagrange
        numberer $numberer
        system $system
        modesAgree [eigen {*}$call] $expected 1e-6 1e-12
    }
}

scenario "beside Lagrange multipliers the lowest modes are counted with the stiff bars held apart" {
    # Chains fixed by a multiplier, their soft bars beside bars of 1e100 to 1e300 that round-off
    # of K ate them at; one has a node tied by equalDOF. The factor with the stiff bars held apart
    # bounded the lowest modes, but no count was taken with those bars held apart beside the
    # multipliers, and every call was refused. Values of the exact models, solved to many digits.
    foreach {masses bars tie system call expected} {
        {1 1.0  2 1.0  3 1.0  4 1.0  5 1.0  6 1.0} {1 2 2.5  2 3 0.0  3 4 100  4 5 1e100  5 6 100}
        {} SparseGEN {-fullGenLapack 3} {0.0 2.5 100.0}
        {1 3.0  2 1e3  3 3.0  4 1e3  5 1.0  6 1e3} {1 2 1e50  2 3 1e300  3 4 100  4 5 100  5 6 10}
        {} UmfPack {-fullGenLapack 3} {0.00827093708611 0.109822136519 110.091906926}
        {1 1.0  2 1.0  3 1.0  4 1.0  5 1.0  6 1.0} {1 2 1e150  2 3 0.0  3 4 1e20  4 5 100}
        {5 6} BandSPD {-fullGenLapack 3} {0.0 100.0 2e20}
        {1 1e3  2 0.1  3 3.0  5 1e3  6 1e3} {1 2 1e12  2 3 1e200  3 4 2.5  4 5 100  5 6 100}
        {} Diagonal {-fullGenLapack 1} {0.0012120764216}
    } {
        barsBetweenNodes 6 $masses $bars 1.0 1
        if {$tie ne ""} {
            equalDOF {*}$tie 1
        }
        constraints Lagrange
        numberer RCM
        system $system
        modesAgree [eigen {*}$call] $expected 1e-6 1e-9
    }
}

# A lattice whose bar of 2e34 ties two nodes that its third highest mode moves as one; round-off
# ate the share of 2.7e11 that a diagonal gives the diagonal of K at both ends.
proc pairedLattice {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 1.5e3 1.5e3  2 1 0 2e2 2e2  3 2 0 3.5e12 3.5e12
        4 0 1 1.5e2 1e3  5 1 1 1e2 1e2  6 2 1 5e4 5e4  7 0 2 5e4 3.5e4  8 1 2 1e2 1e2
        9 2 2 2e2 2e2} {
        node $node $x $y -mass $mx $my
    }
    foreach {tag a b k} {1 1 2 1e-6  2 1 4 1.5e8  3 1 5 7.25e3  4 2 3 7.25e2  5 2 4 3.5e4
        6 2 5 1e3  7 2 6 1.5e3  8 3 5 1e-5  9 3 6 3.5e2  10 4 5 0.0  11 4 8 1e3  12 5 6 7.25e3
        13 5 9 1.5e12  14 6 9 5e7  15 7 8 7.25e3  16 8 9 2e34} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 0.5 $tag
    }
    fix 1 1 1
    fix 3 0 1
    equalDOF 8 5 2
    equalDOF 4 7 1
}

scenario "a pair that a stiff bar moves as one is weighed by the stiffness beside the bar" {
    # The solutions held the two ends of the bar together, and the force of 2e9 on the pair that
    # the third shape left, which the soft parts alone resist, was weighed by the bar's 2e34: that
    # mode came out 9.280822e+11 for 9.280848e+11 with success. Values of the exact model, solved
    # to many digits.
    foreach {handler numberer system call expected} {
        Transformation AMD BandGeneral {eigen -symmBandLapack -standard -findLargest 4}
        {42857555.654 75006365.4644 928084796409.148 2.0e34}
        {Penalty 1e6 1e6} Plain SparseSPD {eigen -genBandArpack -findLargest 4}
        {104334.15981237 125271.670103647 7513035172.77622 1.5e32}
    } {
        pairedLattice
        constraints {*}$handler
        numberer $numberer
        system $system
        rightOrRefused $call $expected ""
    }
}

# A bar of 5e44 across a bay from a support held by a penalty of 1e50 to node 7, which has no mass,
# and whose stiffness of some 700 across the bar round-off ate; node 8 swings on a bar of 0.02 from
# node 7.
proc turnedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 1.5e-7 1.5e-7  2 1 0 3.5e2 7.25  3 2 0 1 5e2
        4 3 0 3.5e-3 3.5e-3  5 0 1 5 5  6 1 1 1.5e1 3.5e2  7 2 1 0 0  8 3 1 3.5e1 3.5e1} {
        node $node $x $y
        if {$mx > 0} {
            mass $node $mx $my
        }
    }
    foreach {tag a b k} {1 1 2 3.5e54  2 1 5 0.0  3 1 6 1.5e8  4 2 3 7.25e2  5 2 6 5e3
        6 2 7 7.25e2  7 3 4 7.25e10  8 3 7 3.5e26  9 4 7 5e44  10 4 8 0.0  11 5 6 0.0
        12 6 7 1.5e2  13 7 8 2e-2} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
    fix 4 1 1
    constraints Penalty 1e50 1e50
    numberer AMD
}

scenario "a bar that turns about its supported end is weighed by what resists the turn" {
    # The force at node 7 was weighed by the penalty at the bar's other end, and the fourth mode
    # came out 5.714286e-04, as if node 7 stood still, for 5.714149e-04 with success, under every
    # system and both solvers. Values of the exact model, solved to many digits.
    foreach system {ProfileSPD UmfPack} {
        foreach solver {{} -fullGenLapack} {
            turnedBar
            system $system
            rightOrRefused {eigen {*}$solver 4} {0.0 0.0 0.0 5.71414890907e-4} ""
        }
    }
}

scenario "of the highest modes none passes as 0 where as many modes lie beyond the motions" {
    # A chain's two free parts, held by multipliers, beside a bar of 7.25e85 whose own mode is the
    # highest: the iteration's 1.684997e+66 came out of the refinement 8.885664e+55, a shape among
    # the motions that strain nothing, and passed as 0 with success for the second highest,
    # 300000. Values of the exact model, solved to many digits.
    wipe
    model basic -ndm 1 -ndf 1
    foreach {node mass} {1 5e-5  2 7.25  3 7.25  4 1.5e12  5 2e-6  6 5  7 7.25e-1} {
        node $node [expr {$node - 1}] -mass $mass
    }
    foreach {tag a b k} {1 1 2 0.0  2 2 3 0.0  3 4 5 7.25e85  4 5 6 1.5e6  5 6 7 3.5e-6} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag
    }
    fix 1 1
    equalDOF 3 4 1
    constraints Lagrange
    numberer RCM
    system UmfPack
    rightOrRefused {eigen -findLargest 2} {300000.0000017 3.625e91} ""
}

scenario "no more of the lowest modes pass as 0 than the motions that strain nothing" {
    # A lattice held at one pin, with three motions that strain nothing (a bar of 0 and bars of
    # 3.5e-4 beside masses 1e17 apart): the fourth mode, 4.950242e-13, came out 1.603448e-12 and
    # passed as a mode of 0, within its bound of the next mode, 0.039, while four modes passed as
    # 0 and three motions were found. Values of the exact model, solved to many digits.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 3.5e-1 2e-5  2 1 0 1.5e-2 1.5e-2  3 2 0 1.5e7 5e6
        4 0 1 7.25e-1 7.25e-1  5 1 1 5e12 5e8  6 2 1 5e-11 5e-11} {
        node $node $x $y -mass $mx $my
    }
    foreach {tag a b k} {1 1 2 7.25e5  2 1 4 0.0  3 1 5 3.5e-4  4 2 3 2e9  5 2 5 5e9
        6 2 6 1.5e3  7 3 6 0.0  8 4 5 3.5e5  9 5 6 1e5} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    constraints Penalty 1e6 1e6
    numberer Plain
    system SProfileSPD
    rightOrRefused {eigen 7} {0.0 0.0 0.0 4.95024244045e-13 0.0394499449752 965517.241379
        6998498.77699} ""
}

# A truss whose diagonal bar of 7.25e92 meets a joint with mass in one direction alone.
proc trussOfStiffDiagonal {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 2e1 2e1  2 1 0 1.5e1 1.5e1  3 2 0 5 5  4 0 1 3.5e1 3.5
        5 1 1 0 7.25e2  6 2 1 5e-10 5e-10} {
        node $node $x $y
        mass $node $mx $my
    }
    foreach {tag k} {1 1e2  2 1e11  3 5e2  4 2e2  5 7.25e92  6 2e10  7 0.0  8 1e3} {
        uniaxialMaterial Elastic $tag $k
    }
    foreach {tag a b material} {1 1 2 1  2 1 4 2  3 1 5 3  4 2 3 4  5 2 5 1  6 3 5 5  7 3 6 6
        8 4 5 7  9 5 6 8} {
        element truss $tag $a $b 2 $material
    }
}

# A lattice pinned at node 1 whose bars of 1e70, 2e67 and 1.5e38 sit among bars of 1e-3 to 7e4.
proc latticeOfThreeStiffBars {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {1 0 0 7.25e-1 7.25e-1  2 1 0 3.5e1 7.25e1  3 2 0 3.5e1 7.25e-12
        4 3 0 2e12 2e12  5 0 1 1.5e-8 1.5e-8  6 1 1 0 0  7 2 1 2e-2 2e-2  8 3 1 3.5e-1 1.5e6} {
        node $node $x $y -mass $mx $my
    }
    foreach {tag a b k} {1 1 2 1e70  2 1 5 2e-3  3 1 6 7.25e-3  4 2 3 7.25e4  5 2 6 7.25e-3
        6 2 7 2e67  7 3 4 7.25e-3  8 3 7 1.5e2  9 3 8 7.25e2  10 4 8 1.5e38  11 5 6 1e-2
        12 6 7 3.5e-3  13 7 8 1.5e-3} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 0.5 $tag
    }
    fix 1 1 1
}

# A chain fixed at node 1 whose bar of 1e67 leads to a light node held by one of 5e38 to a joint
# without mass.
proc chainOfStiffPair {} {
    barsBetweenNodes 5 {1 2e3  2 2e1  3 2e3  4 1.5e1} {1 2 3.5  2 3 5  3 4 1e67  4 5 5e38} 1 1
}

scenario "the highest modes that some route solved right are proven by the counts about them" {
    # Beside each stiff bar every route's modes were refused as a whole: the dense solution of the
    # truss gave 4e12 and 8e19 right, but the quotient of its shape in double precision stretched
    # the bar of 7.25e92 by round-off to some 1e49; of the lattice and the chain, the routes that
    # gave the lowest asked right, 5.00000375e31 and 5e8, gave a spurious 7.5e49 or 7.3e47 above
    # it, and those that gave none gave the rest. The count of K - σ·M with the stiff bars held
    # apart just below and above each value solved proves those that are the model's and drops
    # the rest. Values of the exact models, solved to some 300 digits.
    foreach {model handler numberer system call expected} {
        trussOfStiffDiagonal Transformation RCM BandGeneral {-genBandArpack -findLargest 2}
        {4.0000000008e+12 8.0000000008e+19}
        trussOfStiffDiagonal {Penalty 1e6 1e6} Plain SparseGEN {-findLargest 3}
        {67142857145.5 4.0000000008e+12 8.0000000008e+19}
        latticeOfThreeStiffBars Plain Plain SparseSPD {-genBandArpack -findLargest 3}
        {5.00000375e+31 1.42788722933e+68 3.53771591757e+68}
        chainOfStiffPair {Penalty 1e12 1e6} RCM Diagonal {-genBandArpack -findLargest 2}
        {500000000.002 6.71666666667e+65}
    } {
        $model
        modesUnder $handler $numberer $system $call $expected
    }
}

# A chain fixed at node 4 whose bar of 1e200 leads to it from a joint without mass, node 3, beside
# a bar of 1e6 to the two light nodes; with `lightBar`, a node of mass 1 hung from node 1 on a bar
# of that stiffness.
proc chainOnStiffSupport {{lightBar {}}} {
    set bars {1 2 1e3 2 3 1e6 3 4 1e200}
    if {$lightBar eq ""} {
        barsBetweenNodes 4 {1 5e-4 2 5e-4} $bars 1 4
    } else {
        barsBetweenNodes 5 {1 5e-4 2 5e-4 5 1} [concat $bars 1 5 $lightBar] 1 4
    }
}

scenario "the highest modes beside a stiff bar on a support's penalty are bounded with the bar held apart" {
    # Under penalties of 1e50 the highest two, numbered so that the joint comes before the
    # support, were refused on every system as bounded by no factor: K of the elements kept no
    # digit of the bar of 1e6 at the joint; with the stiff bar and the support's penalty held
    # apart, the joint, stiffened by their rows alone, had a pivot of 0 before them, and the factor
    # that formed lay far below the modes, at -2e177; and the support's penalty left a pivot far
    # below the largest, which the count with the bars held apart proves K's own. Values of the
    # exact model, solved to 300 digits.
    foreach numberer {RCM AMD} {
        foreach system {BandSPD UmfPack} {
            foreach {call expected} {
                {-fullGenLapack -findLargest 2} {1998000.002 2002001999.998}
                {-findLargest 1} 2002001999.998
            } {
                chainOnStiffSupport
                modesUnder {Penalty 1e50 1e50} $numberer $system $call $expected
            }
        }
    }
}

scenario "the highest modes far above the lowest are bounded just below the lowest that the counts prove" {
    # Beside the light node, whose mode lies far below the highest two, the factor with the bars
    # held apart at a hundredth of the lowest found, and at each hundredth of that down to 1e-8 of
    # it, held a mode of the model below twice its σ, and the highest two were refused as bounded
    # by no factor. The counts find a σ below that mode. Values of the exact models, solved to 300
    # digits.
    foreach {lightBar expected} {
        1e-3 {0.000249999937437516 1998000.5019995 2002001999.998}
        1e-9 {2.49999999999937e-10 1998000.0020005 2002001999.998}
    } {
        foreach numModes {1 2 3} {
            chainOnStiffSupport $lightBar
            modesUnder {Penalty 1e50 1e50} RCM BandSPD [list -fullGenLapack -findLargest $numModes] \
                [lrange $expected end-[expr {$numModes - 1}] end]
        }
    }
}

# A free chain of eight nodes whose end, nodes 1 and 2 without mass and a bar of 1e3 between them,
# hangs on a bar of 1e150 from node 3, which equalDOF ties to node 5 across a bar of 1e3.
proc chainWithFreeEndOnStiffBar {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4 5 6 7 8} {
        node $node [expr {$node - 1}]
    }
    foreach {tag a b k rho} {1 1 2 1e3 0  2 2 3 1e150 0  3 3 4 100 1  4 4 5 1 0  5 5 6 1e3 1e3
        6 6 7 1e-6 1e3  7 7 8 100 1e-3  8 3 5 1e3 0} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag -rho $rho
    }
    foreach node {3 4 8} {
        mass $node 1
    }
    equalDOF 5 3 1
}

scenario "the highest modes beside a stiff bar to a free end without mass are counted with the bar held apart" {
    # Each was refused on every system, the highest mode, 100.15, as one that no count could tell
    # from those below it: with the bar held apart, node 2, stiffened by the bar to node 1 alone,
    # had a pivot of 0 before its row. Values of the exact model, solved to 200 digits.
    foreach {handler numberer system call expected} {
        Transformation AMD SparseSYM {-findLargest 1} 100.150024788
        Transformation AMD BandSPD {-fullGenLapack -findLargest 1} 100.150024788
        Transformation AMD BandSPD {-findLargest 2} {67.5409507717 100.150024788}
        Lagrange Plain UmfPack {-fullGenLapack -findLargest 1} 100.150024788
    } {
        chainWithFreeEndOnStiffBar
        modesUnder $handler $numberer $system $call $expected
    }
}

# A chain fixed at node 4 whose node 1 is tied to node 3 across bars of 1 and 1e100, the bars of
# 1e100 and 1e6 of density 1e3, unit masses at nodes 1, 2 and 4.
proc chainTiedAcrossStiffBar {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach node {1 2 3 4} {
        node $node [expr {$node - 1}]
    }
    foreach {tag a b k rho} {1 1 2 1 0  2 2 3 1e100 1e3  3 3 4 1e6 1e3} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag {*}[expr {$rho > 0 ? [list -rho $rho] : {}}]
    }
    foreach node {1 2 4} {
        mass $node 1
    }
    fix 4 1
    equalDOF 1 3 1
}

scenario "the highest modes that the penalties' round-off holds are judged by the elements' K" {
    # Under penalties of 1e100 the highest mode, 1.001001002e+100, was refused on every system
    # and solver as left unbalanced at node 1 by the round-off of the penalties, which no solution
    # of the assembled K escapes: the elements' K in extended precision refines it, and the counts
    # with the stiff bars held apart prove it. Value of the exact model, solved to 300 digits.
    foreach numberer {Plain RCM} {
        foreach system {BandSPD UmfPack} {
            foreach solver {{} -fullGenLapack} {
                chainTiedAcrossStiffBar
                modesUnder {Penalty 1e100 1e100} $numberer $system \
                    [concat $solver -findLargest 1] 1.00100100199899e+100
            }
        }
    }
}

# Two like chains side by side, each fixed at its first node, whose bar of 1e50 joins masses of 1
# and 2 between bars of 100: each mode comes twice.
proc twinChainsOfStiffBar {} {
    barsBetweenNodes 8 {2 1  3 2  4 1  6 1  7 2  8 1} {
        1 2 100  2 3 1e50  3 4 100  5 6 100  6 7 1e50  7 8 100
    } 1 {1 5}
}

scenario "a window of the counts that holds equal modes gives a shape to each of them" {
    # Every route refused the highest three, four or five, and the counts about the values that
    # they solved found two eigenvalues in each window, about 1.5e50 and about 143.4, where one
    # was taken: the pair of 143.4 split by the modes asked for, or given once, was refused.
    # Each window now takes as many shapes as it holds. Values of the exact models, solved to
    # 120 digits.
    foreach {penalty numberer system call expected} {
        1e12 RCM BandSPD {-findLargest 3} {143.42585459 1.5e+50 1.5e+50}
        1e6 Plain BandSPD {-fullGenLapack -findLargest 5}
        {23.2386833503 143.424650316 143.424650316 1.5e+50 1.5e+50}
        1e20 AMD ProfileSPD {-findLargest 5}
        {23.2408120756 143.425854591 143.425854591 1.5e+50 1.5e+50}
        1e20 RCM UmfPack {-fullGenLapack -findLargest 4}
        {143.425854591 143.425854591 1.5e+50 1.5e+50}
    } {
        twinChainsOfStiffBar
        modesUnder [list Penalty $penalty $penalty] $numberer $system $call $expected
    }
}

# A lattice of two rows whose diagonal bar of 7.25e30 holds a node of little mass, pinned and
# tied to its neighbour by the handler's penalties, which stand against the inertia of the
# highest modes.
proc latticeOfPenaltyTie {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y mx my} {
        1 0 0 7.25e-2 7.25e-2  2 1 0 2e-2 2e-2  3 2 0 7.25e5 7.25e2  4 3 0 1e-2 1.5
        5 0 1 2 3.5  6 1 1 3.5e-1 1.5e-1  7 2 1 2e-8 7.25e-1  8 3 1 1.5e-1 1e-1
    } {
        node $node $x $y -mass $mx $my
    }
    foreach {tag a b k} {
        1 1 2 1e25  2 1 5 1.5e5  3 1 6 7.25e1  4 2 3 2e-2  5 2 6 5e1  6 2 7 7.25e30
        7 3 4 1e1  8 3 7 2e-1  9 3 8 1  10 4 8 7.25e1  11 5 6 2e6  12 6 7 1.5
    } {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 2 $tag
    }
    fix 1 1 1
    equalDOF 7 8 1
}

scenario "the residual at a DOF whose inertia outweighs its stiffness is weighed by its mass" {
    # Of the highest five under penalties of 1e20, the third came out 7.08045e+21 for
    # 7.080460e+21 with success: the force on a DOF of the tie, of mass 0.15, was weighed by the
    # inertia less the penalty, 9.6e20, and that on the light node split into the stiff bar's
    # share and the rest, each weighed by the mass apart. Values of the exact model, solved to
    # 80 digits.
    latticeOfPenaltyTie
    constraints Penalty 1e20 1e20
    numberer RCM
    system BandSPD
    modesAgree [eigen -fullGenLapack -findLargest 5] \
        {8.86271874016e+20 1.37931034483e+21 7.08046044966e+21 1.27586528612e+27 2.56326727909e+38}
}

# A node on an inclined bar of `stiff` from a pin, free to slide about it, and bars of 100 to a
# node on rollers: the rounded entries of the bar's EA/L [c² cs; cs s²] give it a stiffness of
# some ε·EA/L across its axis, and beside 1e100 that holds the node still.
proc nodeOnInclinedBar {stiff} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 1 1
    node 2 4 2
    node 3 0 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 $stiff
    element truss 1 1 3 1 1
    element truss 2 1 2 1 2
    element truss 3 2 3 1 1
    mass 1 1 0
    mass 2 1 0
    mass 3 1 1e3
    fix 2 1 1
    fix 3 0 1
}

# The same in space: the bar rises to node 2 at (4, 2, 2), and node 1, held in z, slides about
# it as before.
proc nodeOnInclinedSpaceBar {} {
    wipe
    model basic -ndm 3 -ndf 3
    node 1 1 1 0
    node 2 4 2 2
    node 3 0 1 0
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 1e100
    element truss 1 1 3 1 1
    element truss 2 1 2 1 2
    element truss 3 2 3 1 1
    mass 1 1 0 0
    mass 3 1 1e3 0
    fix 2 1 1 1
    fix 3 0 1 1
    fix 1 0 0 1
}

# A lattice whose node 4, tied to node 1 along x, slides about a pin across a bar of 1e200, and
# whose lowest mode is that slide.
proc tiedNodeOnInclinedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 3 0  3 6 0  4 0 1  5 3 1  6 6 1} {
        node $tag $x $y
    }
    foreach {tag i j k rho} {
        1 1 4 1e12 1  2 2 5 1e-6 1  3 3 6 0 0  4 1 2 1e-6 1  5 4 5 1e-3 1
        6 4 2 1e200 1e3  7 2 3 100 1e3  8 5 6 1e9 0  9 2 6 1e3 0
    } {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag -rho $rho
    }
    fix 2 1 1
    fix 3 1 0
    fix 6 1 1
    equalDOF 4 1 1
}

# A free lattice whose node 5 hangs from node 1 on an inclined bar of 1e30, node 1 held by a bar
# of 1e17 to node 2: the force across the stiff bar that a mode needs at node 5 is far within
# the round-off of the forces at node 1.
proc inclinedBarFromStiffEnd {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 2 0  2 4 1  3 0 2  4 0 0  5 3 3} {
        node $tag $x $y
    }
    foreach {tag i j k rho} {
        1 1 4 100 1e3  2 1 2 1e17 1  3 1 3 1e3 0  4 2 5 100 0  5 2 3 1e3 1  6 3 4 1e17 1
        7 3 5 1e3 0  8 1 5 1e30 1
    } {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag -rho $rho
    }
    equalDOF 4 2 2
}

scenario "a node that only an inclined stiff bar's round-off holds across it is refused" {
    # Each call gave 122.8269, the mode with node 1 held, with success, for 10.7642154508 of the
    # model (1.74137343975 of the standard problem), and in space 116.6261 for 7.9681223642
    # (1.326913778); the lattice's lowest two 0 5e-07 for 0 2.104968097e-08. Values of the exact
    # model, the bar rigid.
    foreach {model handler system call expected pattern} {
        {nodeOnInclinedBar 1e100} Transformation BandSPD {eigen 1} 10.7642154508
            "round-off has eaten the stiffness at node 1 DOF"
        {nodeOnInclinedBar 1e100} Transformation SparseSYM {eigen -fullGenLapack 1} 10.7642154508
            "round-off has eaten the stiffness at node 1 DOF"
        {nodeOnInclinedBar 1e100} Transformation Diagonal {eigen -symmBandLapack -standard 1}
            1.74137343975 "round-off has eaten the stiffness at node 1 DOF"
        {nodeOnInclinedBar 1e100} Lagrange UmfPack {eigen 1} 10.7642154508
            "round-off has eaten the stiffness at node 1 DOF"
        {nodeOnInclinedBar 1e100} Plain BandGeneral {eigen -fullGenLapack 1} 10.7642154508
            "round-off has eaten the stiffness at node 1 DOF"
        {nodeOnInclinedBar 1e20} Transformation ProfileSPD {eigen 1} 10.7642154508
            "round-off has eaten the stiffness at node 1 DOF"
        nodeOnInclinedSpaceBar Transformation BandSPD {eigen 1} 7.9681223642
            "round-off has eaten the stiffness at node 1 DOF"
        nodeOnInclinedSpaceBar Lagrange UmfPack {eigen -fullGenLapack 1} 7.9681223642
            "round-off has eaten the stiffness at node 1 DOF"
        nodeOnInclinedSpaceBar Transformation BandGeneral {eigen -symmBandLapack -standard 1}
            1.326913778 "round-off has eaten the stiffness at node 1 DOF"
    } {
        {*}$model
        constraints $handler
        numberer RCM
        system $system
        rightOrRefused $call $expected $pattern
    }
    # The lattice's slide missed, named by the count of the model with its stiff bars rigid, or
    # by the node whose stiffness the bar ate, as the route that meets it first tells.
    foreach {numberer system call} {
        AMD FullGeneral {eigen -fullGenLapack 2}  Plain Diagonal {eigen -genBandArpack 2}
        RCM FullGeneral {eigen -fullGenLapack 2}
    } {
        tiedNodeOnInclinedBar
        constraints Transformation
        numberer $numberer
        system $system
        rightOrRefused $call {0 2.104968097e-08} "was missed: with the stiff bars held rigid" \
            "round-off has eaten the stiffness at node 4 DOF 1"
    }
    # Each gave 0 0 0.09942934 (0.09942936 under Transformation) with success for 0 0
    # 0.0994291378282, the force across the bar at node 5 taken for the round-off of those at
    # node 1.
    foreach {handler system call} {
        {Penalty 1e12 1e12} SProfileSPD {eigen 3}  Transformation SProfileSPD {eigen 3}
        {Penalty 1e12 1e12} FullGeneral {eigen -fullGenLapack 3}
    } {
        inclinedBarFromStiffEnd
        constraints {*}$handler
        numberer Plain
        system $system
        rightOrRefused $call {0 0 0.0994291378282} "round-off has eaten the stiffness at node 5 DOF"
    }
}

# A free lattice of five panels in two rows whose first panel's diagonal, 1-8, is of 1e14 among
# bars of 1-1e3 (a vertical of 1e200 at the far end), node 8 tied to node 3 along x: unit masses
# but on node 8 x, so that under Transformation M is the identity and the generalized problem is
# the standard one.
proc freeLatticeOnInclinedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 4 0  6 5 0  7 0 3  8 1 3  9 2 3  10 3 3
        11 4 3  12 5 3} {
        node $tag $x $y
    }
    foreach {tag i j k} {1 1 7 1e3  2 2 8 1e3  3 3 9 1e3  4 4 10 1e3  5 5 11 1e3  6 6 12 1e200
        7 1 2 1  8 7 8 1  9 1 8 1e14  10 2 3 1  11 8 9 1  12 3 4 100  13 9 10 100  14 3 10 1e3
        15 4 5 1e3  16 10 11 1e3  17 5 6 100  18 11 12 100} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag
    }
    foreach node {1 2 3 4 5 6 7 9 10 11 12} {
        mass $node 1 1
    }
    mass 8 0 1
    equalDOF 8 3 1
}

scenario "a lowest mode beside an inclined stiff bar that no factor weighs is refined under the standard problem" {
    # The standard calls gave the sixth mode 0.2974274 with success for 0.297425237285 (the
    # model's, solved to some 250 digits), its residual weighed by each DOF's own stiffness; the
    # generalized calls refined it.
    foreach {system call} {
        SProfileSPD {-symmBandLapack -standard 6}  BandGeneral {-symmBandLapack -standard 6}
        BandSPD 6  SparseSYM {-fullGenLapack 6}
    } {
        freeLatticeOnInclinedBar
        modesUnder Transformation RCM $system $call {0 0 0 0 0 0.297425237285}
    }
}

# A lattice of four panels in two rows on supports at nodes 1 and 9, whose lower chord carries a
# bar of 1e30 (2-3) and one of 1e17 (3-4) beside bars of 1e3 and 1e6 (4-5), and a mass of 1e8 on
# node 5 along y, which a diagonal of 100 from the support at 9 holds. The lower chord's nodes 2-5
# move along x as one on the bar of 1e3 from the support, 1e-27 of the diagonal of 5e29 at node 3.
proc latticeOnStiffChord {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 2 0  3 4 0  4 6 0  5 8 0  6 0 1  7 2 1  8 4 1  9 6 1  10 8 1} {
        node $tag $x $y
    }
    foreach {tag i j k} {2 2 7 1  4 4 9 1  5 5 10 1e14  6 1 2 1e3  7 6 7 1e3  8 6 2 1  9 2 3 1e30
        10 7 8 1e3  11 2 8 1e3  12 3 4 1e17  13 8 9 100  14 4 5 1e6  15 9 10 1e3  16 9 5 100} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag
    }
    foreach {node mx my} {3 1 1e-8  5 1 1e8  7 1 1  8 1e-3 0  10 1e8 1e-3} {
        mass $node $mx $my
    }
    fix 1 1 1
    fix 9 1 1
}

scenario "a mode that the round-off of a stiff chord's diagonal holds still along the chord is refined" {
    # In the order of the nodes, the diagonal of 5e29 + 5e16 at node 3 along x rounds by some
    # 3.5e13, which held the chord still: every solver gave the third mode 8.943632e-08 with
    # success, that of node 5 on the diagonal alone, and the sixth 5.000358e+05, where the model's
    # (solved to 120 digits) are 8.34645125053e-08 and 267.834668101.
    foreach {system call} {
        SparseSYM {-fullGenLapack 6}  FullGeneral {-fullGenLapack 6}  UmfPack {-fullGenLapack 6}
        ProfileSPD 6  BandSPD {-genBandArpack 6}
    } {
        latticeOnStiffChord
        modesUnder Transformation Plain $system $call \
            {0 0 8.34645125053e-08 5e-06 45.4170076378 267.834668101}
    }
}

# A portal in kN and m on springs at its left foot, its right column hung from a stub 7-7.5 of
# beams 1e9 times as stiff, a mass of 2.5 at its top left, and two masses that no element joins
# (nodes 12 and 13), whose turns have neither stiffness nor mass.
proc portalBesideFreeMasses {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  3 0 4  4 7.5 4  5 0 7  6 7.5 7  8 7 4  9 0 0  12 7 6.5  13 7.5 4.5} {
        node $tag $x $y
    }
    geomTransf Linear 1
    foreach {tag i j A I} {1 1 3 0.02 2e-4  3 3 5 0.02 2e-4  4 4 6 0.02 2e-4  6 5 6 0.02 2e-4
        8 8 4 2e7 2e5} {
        element elasticBeamColumn $tag $i $j $A 2e8 $I 1
    }
    foreach {tag k} {1 7500  2 1000  3 40000} {
        uniaxialMaterial Elastic $tag $k
    }
    element zeroLength 9 9 1 -mat 1 2 3 -dir 1 2 3
    fix 9 1 1 1
    mass 5 2.5 2.5 0
    mass 12 1e3 1e3 0
    mass 13 100 100 0
}

scenario "the highest modes beside free masses whose turns nothing holds or weighs are the model's or refused" {
    # The frame's two modes are 94.8616600790514 399.301222859995 (solved to 80 digits); the
    # motions of the free masses' turns, of no mass, left no factor to weigh the modes by: the
    # highest came out 94.8649, 94.8644 or 94.8627 with success by the numbering, and the dense
    # solution of all six was refused.
    foreach numberer {AMD Plain RCM} {
        foreach {system call} {ProfileSPD {-findLargest 2}  BandSPD {-findLargest 2}
            FullGeneral {-fullGenLapack 6}} {
            portalBesideFreeMasses
            constraints Plain
            numberer $numberer
            system $system
            set values [eigen {*}$call]
            modesAgree [lrange $values end-1 end] {94.8616600790514 399.301222859995}
        }
        foreach {system call} {ProfileSPD {-findLargest 4}  BandGeneral {-fullGenLapack -findLargest 4}
            UmfPack {-findLargest 3}} {
            portalBesideFreeMasses
            constraints Plain
            numberer $numberer
            system $system
            rightOrRefused {eigen {*}$call} {0 0 94.8616600790514 399.301222859995} \
                "is not the model's" "zero pivot"
        }
    }
}

# A chain of four unit masses (the first 1e-8) on bars of 1, 0 and 1: the free bar 1-2 tied along
# by equalDOF, node 3 fixed. Under penalties the standard problem's modes are 0, 1 and two of the
# penalties' order.
proc freeTieBesideSupport {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {tag x} {1 0  2 1  3 2  4 3} {
        node $tag $x
    }
    foreach {tag i j k} {1 1 2 1  2 2 3 0  3 3 4 1} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag
    }
    mass 1 1e-8
    foreach node {2 3 4} {
        mass $node 1
    }
    fix 3 1
    equalDOF 1 2 1
}

scenario "a mode beside a support's penalty that no factor weighs is passed by that penalty under the standard problem" {
    # No factor of K forms beside the free tie's penalty of 1e50. The banded standard solver's
    # shape of the mode of 1 lacks the 1e-50 that the support's penalty holds at node 3, and that
    # force, weighed by its mass, refused the mode as moved by 1 of itself; the penalty alone
    # weighs it by 1e-50.
    foreach numberer {AMD Plain} {
        freeTieBesideSupport
        modesUnder {Penalty 1e50 1e50} $numberer FullGeneral {-symmBandLapack -standard 4} \
            {0 1 1e50 2e50}
    }
}

# Four nodes on two supports, node 4 of mass 1e8 held by bars of 1e17 from nodes 1 and 3, node 1
# on bars of 1 and 1e3 to the supports.
proc massOnStiffBars {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 2 1  2 1 3  3 4 1  4 3 2} {
        node $tag $x $y
    }
    foreach {tag i j k rho} {1 1 4 1e17 0  2 1 3 1 1e-8  3 1 2 1e3 0  4 2 4 100 1e3  5 3 4 1e17 1} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag -rho $rho
    }
    mass 4 1e8 1e8
    fix 2 1 1
    fix 3 1 1
}

scenario "the standard problem's lowest modes missed by one solution beside supports' penalties are solved anew" {
    # Under penalties of 1e100 the band's first solution missed the second mode, which the model
    # with its stiff bars and penalties held rigid counts, and the call was refused; solved anew
    # it gives the five (the model's, solved to 148 digits).
    foreach {numberer system} {AMD BandSPD  AMD ProfileSPD  AMD Diagonal} {
        massOnStiffBars
        modesUnder {Penalty 1e100 1e100} $numberer $system {-symmBandLapack -standard 5} \
            {2.3286744586217 425.13530924384 7.0710678118654793e16 1.4142135623730953e17 1e100}
    }
}

# A lattice of two rows whose node 6 hangs on an inclined bar of 1e50 from node 2, which a bar of
# 1e300 holds along y, and otherwise only on bars of 1 and 1e3: its slide across the bar is a mode
# of 346.2564, which the bar's rounded entries hold some 1e33 apart from.
proc latticeOnInclinedBar {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 3 0  3 6 0  4 0 2  5 3 2  6 6 2} {
        node $tag $x $y
    }
    foreach {tag i j k} {2 2 5 1e300  3 3 6 1e3  4 1 2 100  5 4 5 1  6 4 2 100  7 2 3 1e9  8 5 6 1
        9 2 6 1e50} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1 $tag
    }
    foreach {node mx my} {1 1 1  2 1e-8 1e8  3 1 1  4 1e3 1e8  5 1 1  6 1 1} {
        mass $node $mx $my
    }
    fix 2 1 0
    fix 3 0 1
    fix 5 1 1
    equalDOF 4 1 2
}

scenario "the highest modes beside an inclined stiff bar's round-off are counted with the bar held apart" {
    # Each call gave its highest four or five without the slide, 0.01953458 33.33333 ... for
    # 33.33333 346.2564 ..., with success: the count of the rounded tangents put a negative
    # eigenvalue in the slide's place, and the count with the bar held apart finds the slide. The
    # highest two and three stand above the round-off. Values of the exact model, solved to some
    # 400 digits.
    set highest {0.0195345778542 33.3333333333 346.256410256 333333333.333 2.77350098113e+49
        5e+291}
    foreach {handler system call pattern} {
        Transformation BandSPD {eigen -fullGenLapack -findLargest 5}
            "5 eigenvalues of K and M, of the elements summed in quadruple precision, lie above"
        Transformation Diagonal {eigen -fullGenLapack -findLargest 4} round-off
        Transformation SparseSYM {eigen -findLargest 4} round-off
        Lagrange Diagonal {eigen -findLargest 5} round-off
        Transformation UmfPack {eigen -fullGenLapack -findLargest 3} round-off
    } {
        latticeOnInclinedBar
        constraints $handler
        numberer RCM
        system $system
        rightOrRefused $call [lrange $highest end-[expr {[lindex $call end] - 1}] end] $pattern
    }
    latticeOnInclinedBar
    modesUnder Transformation RCM BandSPD {-fullGenLapack -findLargest 2} {2.77350098113e+49 5e+291}
}

scenario "a lowest mode that no factor of K weighs is not passed by each DOF's own stiffness" {
    # A lattice beside bars of 1e30 and 1e20, its far nodes tied by penalties of 1e6 and held by a
    # bar of 1e-6: no factor of K formed to the digits of its spread, and the residual of the
    # second mode, weighed by each DOF's own stiffness, passed 2.644727e-07 for 2.642346e-07 with
    # success, where its weight through the soft bars is some 1e4 times as large. Values of the
    # exact model, solved to some 80 digits.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 4 0  6 0 2  7 1 2  8 2 2  9 3 2  10 4 2} {
        node $node $x $y
    }
    foreach {tag k} {1 1e20  2 1e3  3 100  4 1e12  5 1e3  6 1e9  7 100  8 100  9 1e-3  10 1e30
        11 1  12 1e3  13 1e3  14 1e-6  15 0  16 1} {
        uniaxialMaterial Elastic $tag $k
    }
    foreach {tag a b rho} {1 1 6 1  2 2 7 1  3 3 8 1e-8  4 4 9 0  5 5 10 1  6 1 2 0  7 6 7 0
        8 1 7 1  9 2 3 1  10 7 8 1  11 3 4 1  12 8 9 1  13 3 9 1  14 4 5 0  15 9 10 1  16 4 10 1} {
        element truss $tag $a $b 1 $tag -rho $rho
    }
    fix 1 0 1
    fix 4 0 1
    equalDOF 9 2 1 2
    equalDOF 5 10 1 2
    constraints Penalty 1e6 1e6
    numberer Plain
    system BandSPD
    rightOrRefused {eigen 2} {0 2.64234599322e-07} "round-off"
}

scenario "the model with its stiff bars held rigid lends its motions no strain of a stiff bar left" {
    # A lattice beside bars of 1e300, 1e150, 1e50 and 1e30 under Lagrange multipliers, node 10 of
    # mass 1e8 on a bar of 100: no count below the modes formed, and the model held rigid, whose
    # motions the bar of 1e30 that it leaves strained by the round-off of their null vectors, gave
    # its mode of 0 as 1.5e-3, so that every system gave 0 5e-04 with success, the second mode
    # missed. Values of the exact model, solved to some 350 digits.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0  2 2 0  3 4 0  4 6 0  5 8 0  6 0 2  7 2 2  8 4 2  9 6 2  10 8 2} {
        node $node $x $y
    }
    foreach {tag a b k} {1 1 6 1e3  2 2 7 1e3  3 3 8 100  4 4 9 1e20  5 5 10 1  6 1 2 100
        7 6 7 1e30  8 2 3 100  9 7 8 1e50  10 2 8 100  11 3 4 1e150  12 8 9 1e300  13 8 4 1
        14 4 5 1  15 9 10 100  16 4 10 1e12} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag
    }
    foreach {node x y} {1 1 1  2 1e-3 1  3 1 1e3  4 1 1  5 1e3 1  6 1 1e-3  7 1 1e8  8 1 1
        9 1e-3 1  10 1e8 1} {
        mass $node $x $y
    }
    fix 4 1 0
    fix 7 1 1
    equalDOF 6 3 1
    foreach {numberer system call} {
        AMD FullGeneral {eigen 2}  Plain FullGeneral {eigen 2}  AMD BandGeneral {eigen 2}
        AMD FullGeneral {eigen -fullGenLapack 2}
    } {
        wipeAnalysis
        constraints Lagrange
        numberer $numberer
        system $system
        rightOrRefused $call {0 4.99999989999938e-07} "round-off of the stiff parts" "was missed"
    }
}

scenario "a truss's lowest mode beside supports held by penalties of 1e50 is right or refused" {
    # The solver gives the lowest mode 0; the check refines it by its factor in double precision,
    # with residuals in double words. Beside the penalties the residual of the mode it judges is
    # round-off alone, and whether that enclosure closes depends on how the build rounds it: the
    # optimised build returns 1.333242e-13, the sanitized one refuses it ("round-off has eaten the
    # stiffness at node 1 DOF 2"). Either is sound; a value returned must be the model's.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 2 3  2 0 1  3 4 3  4 0 3  5 1 2  6 4 0  7 1 0  8 2 1} {
        node $tag $x $y
    }
    foreach {tag a b k} {
        1 1 5 100  2 1 3 1e3  3 2 5 100  4 2 7 1e3  5 3 8 100  6 3 6 1e-3  7 4 5 1e12
        8 1 4 1e3  9 2 4 100  10 6 8 1e3  11 6 7 1e6  12 7 8 100  13 5 8 1e6
    } {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag
    }
    foreach {tag mx my} {1 1 1e8  2 1 1  3 1e3 1  4 0 0  5 0 0  6 1 1  7 1e8 1  8 1e8 0} {
        mass $tag $mx $my
    }
    fix 1 1 1
    fix 7 0 1
    # In 40 digits, of the model's K and M with the penalties as assembled.
    constraints Penalty 1e50 1e50
    numberer RCM
    system Diagonal
    rightOrRefused {eigen -fullGenLapack 5} {
        1.33324227892e-13 9.5956888168e-07 0.499482039727 12.5531108132 37.4121398286
    } "round-off has eaten the stiffness at node 1 DOF 2"
}

scenario "under Lagrange multipliers, soft modes beside a tied bar of 1e50 pass as no zero modes" {
    # A lattice whose vertical bar of 1e50 equalDOF ties along its axis: the rigid-body modes,
    # given as 0, passed unjudged, and the soft modes beside them, each within the bar's round-off
    # of 0, passed as zero modes in their place, 0.2122434 1.917998 969.1088 for 4.987958e-04
    # 0.2071068 0.5 with success. Values of the exact model, solved to some 80 digits.
    proc tiedLatticeOnAxialBar {} {
        wipe
        model basic -ndm 2 -ndf 2
        foreach {node x y} {1 0 0  2 2 0  3 4 0  4 0 2  5 2 2  6 4 2} {
            node $node $x $y
        }
        foreach {tag a b k rho} {1 1 4 1e50 1  2 2 5 1 1  3 3 6 1e12 1  4 1 2 1 0  5 4 5 1e3 0
            6 1 5 0 1  7 2 3 1 0  8 5 6 1e6 1e3} {
            uniaxialMaterial Elastic $tag $k
            element truss $tag $a $b 1 $tag -rho $rho
        }
        mass 1 0 1e8
        fix 2 1 1
        equalDOF 4 1 2
    }
    foreach {numberer system call} {
        AMD BandGeneral {eigen -genBandArpack 6}  RCM SparseGeneral {eigen -genBandArpack 4}
    } {
        tiedLatticeOnAxialBar
        constraints Lagrange
        numberer $numberer
        system $system
        rightOrRefused $call {0 0 0 4.987958004138e-04 0.2071067811865 0.5} "is not a mode"
    }
}

scenario "under Lagrange multipliers, a mode whose shape breaks a support's constraint is refused" {
    # A bar pinned at one end, its other end held by a bar of 1e50 between the two supports: the
    # solution moved a support across that bar, a break of the multipliers' constraint of 1.1e-5
    # of the shape that moves no mass, and the axial mode came out 7.322167e+28 for 7.322330e+28
    # with success; the shape kept within the constraints gives it.
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 2  2 4 2  3 2 0} {
        node $node $x $y
    }
    foreach {tag a b k rho} {1 1 3 1e50 0  2 1 2 1e30 1  3 2 3 1e3 1} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $a $b 1 $tag -rho $rho
    }
    fix 1 1 1
    fix 3 1 1
    constraints Lagrange
    numberer Plain
    system BandGeneral
    rightOrRefused {eigen -genBandArpack 2} {51.77669529664 7.322330470336e+28} \
        "breaks the constraints of the multipliers"
}

# A portal whose left column top carries no mass of its own, and two masses hung on rigid links
# from it at one point: their sway and turn of that node are one direction of M, and M has one
# finite eigenvalue fewer there than its diagonal's DOFs with mass.
proc twoMassesHungAtOnePoint {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 7.5 0  3 0 4  4 7.5 4  5 0.5 4  6 0.5 4} {
        node $tag $x $y
    }
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 0.04 2e8 4e-4 1
    element elasticBeamColumn 2 2 4 0.04 2e8 4e-4 1
    element elasticBeamColumn 3 6 4 0.02 2e8 2e-4 1
    element elasticBeamColumn 4 1 2 20000 2e8 200 1
    mass 1 2.5 2.5 0.125
    mass 2 2.5 2.5 0.0125
    mass 4 2.5 2.5 2.5
    mass 5 1e3 1e3 0
    mass 6 1 1 0
    equalDOF 3 4 1
    rigidLink beam 3 5
    rigidLink beam 3 6
}

scenario "masses hung at one point count one finite eigenvalue among the highest" {
    # Each call was refused: "N eigenvalues of K and M lie above X where N-1 were found above it".
    foreach {numberer system call expected} {
        AMD SparseGeneral {eigen -fullGenLapack -findLargest 1} {1.753419e+12}
        Plain SparseGeneral {eigen -fullGenLapack -findLargest 2} {4.266667e+11 1.753419e+12}
        AMD UmfPack {eigen -findLargest 6}
            {41366.21 147823.5 1600053 1.24832e+11 4.266667e+11 1.753419e+12}
    } {
        twoMassesHungAtOnePoint
        constraints Transformation
        numberer $numberer
        system $system
        modesAgree [{*}$call] $expected 1e-6
    }
}

# A building of two storeys on 4 x 4 columns 7.5 apart on springs, the first storey's columns 1e9
# times as stiff as the second's, each floor a rigid diaphragm whose master at the middle carries
# the floor's mass: its translations on the springs come in pairs, and its twist, 0.007142853,
# lies between the first pair and the second.
proc twistingBuilding {} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 0 1 0
    geomTransf Linear 2 0 0 1
    geomTransf Linear 3 0 0 1
    foreach z {0 3.5 7 0} base {1 17 33 49} {
        for {set k 0} {$k < 16} {incr k} {
            node [expr {$base + $k}] [expr {7.5 * ($k % 4)}] [expr {7.5 * ($k / 4)}] $z
        }
    }
    for {set k 49} {$k <= 64} {incr k} {
        fix $k 1 1 1 1 1 1
    }
    foreach tag {65 66} z {3.5 7} {
        node $tag 11.25 11.25 $z
        fix $tag 0 0 1 1 1 0
    }
    for {set k 1} {$k <= 16} {incr k} {
        element elasticBeamColumn $k $k [expr {$k + 16}] 2.5e8 2e8 7.7e7 8.8e6 5.208e6 5.208e6 1
        element elasticBeamColumn [expr {$k + 16}] [expr {$k + 16}] [expr {$k + 32}] 0.25 2e8 \
            7.7e7 8.8e-3 5.208e-3 5.208e-3 1
    }
    set e 32
    foreach floor {17 33} {
        foreach step {1 4} transf {2 3} {
            for {set k 0} {$k < 16} {incr k} {
                if {($step == 1 && $k % 4 < 3) || ($step == 4 && $k < 12)} {
                    element elasticBeamColumn [incr e] [expr {$floor + $k}] \
                        [expr {$floor + $k + $step}] 0.125 2e8 7.7e7 1.8e-3 2.604e-3 6.51e-4 $transf
                }
            }
        }
    }
    set m 0
    for {set k 1} {$k <= 16} {incr k} {
        set materials {}
        foreach stiffness {0.291527 0.291527 14.2857 1.1904 1.1904 0.1936} {
            uniaxialMaterial Elastic [incr m] $stiffness
            lappend materials $m
        }
        element zeroLength [expr {80 + $k}] [expr {48 + $k}] $k -mat {*}$materials \
            -dir 1 2 3 4 5 6
    }
    mass 65 607.5 607.5 0 0 0 51257.8
    mass 66 486 486 0 0 0 41006.2
    rigidDiaphragm 3 65 {*}[lmap k [lsearch -all [lrepeat 16 x] x] {expr {17 + $k}}]
    rigidDiaphragm 3 66 {*}[lmap k [lsearch -all [lrepeat 16 x] x] {expr {33 + $k}}]
}

scenario "the twist of a building under penalties of 1e20 on its rigid floors is counted" {
    # The penalties' tangents round each product of 1e20 and two of a slave's distances from the
    # master, 11.25 and 3.75, to double precision, by some 1e6, where the twist keeps a stiffness
    # of 366: the count below the second pair, 4.895351, of K and M so summed found two, and the
    # twist was skipped with success (4.234165e-03 twice, then 4.895351 twice). The penalties'
    # columns in extended precision keep those products, and the count finds the twist.
    twistingBuilding
    constraints Transformation
    set expected [eigen -fullGenLapack 4]
    near [lindex $expected 2] 0.007142853 1e-6
    foreach {numberer system call} {
        Plain FullGeneral {-genBandArpack 4}
        RCM SparseSYM {-fullGenLapack 4}
        RCM BandGeneral {4}
    } {
        twistingBuilding
        modesUnder {Penalty 1e20 1e20} $numberer $system $call $expected
    }
}

scenario "a free chain's highest mode, its stiff bar's own, is counted by the finite eigenvalues" {
    # A bar of 1e50 eats the bars of 1e17 and 1e3 at its ends; a bar of 1e200 on two nodes of 1e8
    # the bars of 100 and 1e3 beside it, two joints without mass at the other end. Held apart the
    # stiff bar bounds every mode, but no count with it held apart forms at its own eigenvalue,
    # and the modes, right, were refused on every system. Each case: the masses of the nodes, a
    # bar's nodes and stiffness, and the modes above the first, 0.
    set cases {
        {1e-8 1 1 1e-8} {1 2 1e17  2 3 1e50  3 4 1e3} {1.000000005e11 1.000000005e25 2e50}
        {0 0 100000000.5 0.5 1e8} {1 2 1  2 3 1e3  3 4 100  4 5 1e3  3 5 1e200}
            {2200.0000055 9.999999975e191}
    }
    foreach {masses bars expected} $cases {
        foreach {numberer system} {Plain BandGeneral RCM FullGeneral AMD UmfPack} {
            wipe
            model basic -ndm 1 -ndf 1
            set node 0
            foreach mass $masses {
                node [incr node] [expr {$node - 1.0}]
                mass $node $mass
            }
            set bar 0
            foreach {from to stiffness} $bars {
                uniaxialMaterial Elastic [incr bar] $stiffness
                element truss $bar $from $to 1.0 $bar
            }
            constraints Plain
            numberer $numberer
            system $system
            set values [eigen -fullGenLapack [expr {[llength $expected] + 1}]]
            holds {abs([lindex $values 0]) < 1e-9 * [lindex $values 1]}
            foreach value [lrange $values 1 end] mode $expected {
                near $value $mode 1e-7
            }
        }
    }
}
