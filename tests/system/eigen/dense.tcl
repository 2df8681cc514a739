package require check
package require specimens

# The dense eigen solver on models whose eigenvalues spread widely or whose stiffness is singular:
# free bodies, soft springs, masses far apart, stiff parts, DOFs without mass or a model without
# any.

# The banded standard solver's `numModes` modes, which must be the first of `lowest` to 1e-6.
proc standardModesAre {numModes lowest} {
    set found [eigen -symmBandLapack -standard $numModes]
    holds {[llength $found] == $numModes}
    foreach value $found expected [lrange $lowest 0 $numModes-1] {
        near $value $expected 1e-6
    }
}

# A portal 5 wide and 3 high on springs to its supports at nodes 11 and 12, soft across and in
# rotation, masses of 10 along and across its four nodes and none in rotation.
proc portalOnSprings {} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  11 0 0  12 5 0} {11 12} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 1 2 0.02 2e8 2e-4  4 3 4 0.02 2e8 2e-4
    }
    uniaxialMaterial Elastic 1 0.0177778
    uniaxialMaterial Elastic 2 1.33333
    uniaxialMaterial Elastic 3 0.0533333
    element zeroLength 5 11 1 -mat 1 2 3 -dir 1 2 3
    element zeroLength 6 12 2 -mat 1 2 3 -dir 1 2 3
    foreach node {1 2 3 4} {
        mass $node 10 10 0
    }
}

# A fixed portal 5 wide and 3 high, its beam `stiffer` times as stiff as its columns, with the
# masses along and across at its top nodes given.
proc portal {stiffer masses} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3} {1 2} [list \
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 3 4 0.02 [expr {2e8 * $stiffer}] 2e-4]
    foreach node {3 4} m $masses {
        mass $node $m $m 0
    }
}

# The shapes of a mode over every DOF of the nodes, scaled to a largest entry of 1 and signed so
# that the entry of largest magnitude is positive.
proc shapeOf {mode} {
    set shape [concat {*}[lmap node [getNodeTags] {nodeEigenvector $node $mode}]]
    set top 0.0
    foreach entry $shape {
        if {abs($entry) > abs($top)} {
            set top $entry
        }
    }
    lmap entry $shape {expr {$entry / $top}}
}

scenario "a free frame whose every DOF has mass has its rigid-body modes and the ones above" {
    # The QZ algorithm gave 1.8e308 for the fourth, "numerically undetermined or infinite".
    freeStoreys
    set values [eigen -fullGenLapack 5]
    foreach value [lrange $values 0 2] {
        holds {abs($value) < 1e-9 * [lindex $values 3]}
    }
    near [lindex $values 3] 1032.012 1e-6
    set shape [shapeOf 4]
    freeStoreys
    set default [eigen 5]
    near [lrange $values 3 4] [lrange $default 3 4] 1e-9
    # Its largest entries are equal but for their signs: the shapes agree to a sign.
    set given [shapeOf 4]
    if {[lindex $given 0] * [lindex $shape 0] < 0} {
        set given [lmap entry $given {expr {-$entry}}]
    }
    near $given $shape 1e-7
}

scenario "the dense solver keeps the digits of high modes beside soft springs" {
    # Mode 7 was refused, its residual 6e-8 of |K·φ|, where the default solver gives the same
    # values with success.
    portalOnSprings
    set default [eigen 7]
    near $default {8.845933e-04 4.957233e-02 6.666648e-02 1.813352e+03 1.600000e+05 \
        1.605926e+05 2.666667e+05} 1e-6
    set shapes [lmap mode {1 4 7} {shapeOf $mode}]
    foreach {handler system} {Transformation BandGeneral Plain FullGeneral Lagrange UmfPack} {
        portalOnSprings
        constraints $handler
        system $system
        set values [eigen -fullGenLapack 7]
        foreach value $values expected $default {
            near $value $expected 1e-9
        }
        foreach mode {1 4 7} shape $shapes {
            near [shapeOf $mode] $shape 1e-6
        }
    }
}

scenario "masses and stiffnesses far apart leave every mode its digits" {
    # Beside masses 1e6 apart and a beam 1e7 times as stiff as its columns, the lowest modes were
    # refused, their residuals 1e-5 of |K·φ|, or came out 1e-4 off with success.
    foreach {stiffer masses} {1 {1 1e-6} 1e7 {1 1} 1e7 {1e-6 1} 1e3 {1e2 1e-6}} {
        foreach {handler system numberer} {Transformation BandGeneral RCM Plain ProfileSPD Plain
            {Penalty 1e12 1e12} BandSPD AMD Lagrange SparseGeneral RCM} {
            set analysis "constraints $handler; system $system; numberer $numberer"
            portal $stiffer $masses
            eval $analysis
            set default [eigen 3]
            portal $stiffer $masses
            eval $analysis
            near [eigen -fullGenLapack 3] $default 1e-7
            # The four modes with mass, the highest three.
            wipeAnalysis
            eval $analysis
            near [lrange [eigen -fullGenLapack -findLargest 3] 0 1] [lrange $default 1 2] 1e-7
        }
    }
}

scenario "a model without mass is refused, and a mass of 1e300 keeps the finite modes" {
    # Without mass the QZ algorithm gave 1.8e308, and with one mass of 1e300 the finite modes
    # came out 1.8e308 alike, each with a warning only.
    portal 1 {0 0}
    fails {eigen -fullGenLapack 1} "1 modes need more equations with mass than the model's 0"
    portal 1 {10 10}
    fix 3 1 0 0
    set held [eigen 2]
    portal 1 {10 10}
    mass 3 1e300 10 0
    set values [eigen -fullGenLapack 3]
    holds {abs([lindex $values 0]) < 1e-12 * [lindex $values 1]}
    near [lrange $values 1 2] $held 1e-9
}

# A two-storey frame 5 wide and 3 high a storey, pinned at its feet, whose members but the left
# upper column are rigid zones (I of 2e5), tied along at each floor, masses of 10 along and
# unequal ones across.
proc tiedRigidStoreys {} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  5 0 6  6 5 6} {} {
        1 1 3 0.02 2e8 2e5  2 2 4 0.02 2e8 2e5  3 3 5 0.02 2e8 2e-4  4 4 6 0.02 2e8 2e5
        5 3 4 0.02 2e8 2e5  6 5 6 0.02 2e8 2e5
    }
    fix 1 1 1 0
    fix 2 1 1 0
    foreach node {3 4 5 6} across {10 16.75 11.03 12.37} {
        mass $node 10 $across 0
    }
    equalDOF 3 4 1
    equalDOF 5 6 1
}

scenario "the multipliers of ties beside rigid zones keep the modes' balance" {
    # Refined on the bordered matrix, the shapes under constraints Lagrange were left unbalanced
    # by 1e-3 of |K·φ|, and the first mode was refused, in sequence after wipeAnalysis alike.
    tiedRigidStoreys
    set expected [eigen 4]
    foreach system {UmfPack BandGeneral FullGeneral} {
        wipeAnalysis
        constraints Lagrange
        system $system
        near [eigen -fullGenLapack 4] $expected 1e-7
        near [eigen 4] $expected 1e-7
    }
}

# The free two-storey frame with a unit mass on every DOF, tied along at its floors.
proc tiedFreeStoreys {} {
    freeStoreys
    foreach node {1 2 3 4 5 6} {
        mass $node 1 1 1
    }
    equalDOF 3 4 1
    equalDOF 5 6 1
}

scenario "the rigid-body modes of a free frame tied by penalties are 0 to within the modes above" {
    # Beside ties of 1e10 the rigid-body modes came out at 1e-7, below the round-off of the
    # penalties, which the modes of 1032 and above keep to 1e-13: every solver was refused. With
    # unit masses the standard problem is the generalized one, whose tied pairs constraints
    # Transformation merges.
    tiedFreeStoreys
    set tied [lrange [eigen 6] 3 5]
    foreach solver {{} -fullGenLapack {-symmBandLapack -standard}} {
        tiedFreeStoreys
        constraints Penalty 1e10 1e10
        set found [eigen {*}$solver 6]
        foreach value [lrange $found 0 2] {
            holds {abs($value) < 1e-9 * [lindex $found 3]}
        }
        near [lrange $found 3 5] $tied 1e-6
    }
}

# A chain of unit bars of `stiffnesses` along x, fixed at node `fixed`.
proc unitBarChain {stiffnesses {fixed 1}} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set node 1} {$node <= [llength $stiffnesses] + 1} {incr node} {
        node $node [expr {$node - 1.0}]
    }
    fix $fixed 1
    set bar 0
    foreach stiffness $stiffnesses {
        incr bar
        uniaxialMaterial Elastic $bar $stiffness
        element truss $bar $bar [expr {$bar + 1}] 1.0 $bar
    }
}

# A chain of eight bars fixed at node 1, its bars from 1e-4 to 1e11, the support a penalty of
# 1e100.
proc penaltyChain {system} {
    unitBarChain {100 1e-4 1e8 1e11 100 100 1e11 1e8}
    constraints Penalty 1e100 1e100
    system $system
}

# A refusal of the banded solver's count says what it counted, in the words of each number: a mode
# missed where fewer were found beyond the shift than lie there, values of no mode where more.
proc countSaysTrue {refusal} {
    set lying {(\d+) eigenvalues? (lies?) (?:below|above)}
    if {[regexp "mode \\d+ was missed: $lying \\S+ where (\\d+) (was|were) found" $refusal \
            -> lie verb found foundVerb]} {
        holds {$found < $lie}
        holds {($found == 1) == ($foundVerb eq "was")}
    } elseif {[regexp "(\\d+) modes? (was|were) found \\S+ \\S+ where $lying it: at least\
            (\\d+) of them (is|are) not" $refusal -> found foundVerb lie verb spurious isVerb]} {
        holds {$found > $lie && $spurious == $found - $lie}
        holds {($spurious == 1) == ($isVerb eq "is")}
        holds {($found == 1) == ($foundVerb eq "was")}
    } else {
        return -code error "no count in: $refusal"
    }
    holds {($lie == 1) == ($verb eq "lies")}
}

scenario "the banded standard solver gives the lowest modes or none beside a penalty of 1e100" {
    # The refinement by the factors of K, of 1e100 and 1e-5, gave the highest modes below the
    # penalty's with success: 2.0005e11 for the lowest, 1.4996e8 and 2.0005e11 twice for three.
    # Refused, the count said "where 1 were found below it".
    set lowest {1.4285693e-5 33.333346 100.0001 233.33331}
    foreach system {SparseGeneral BandGeneral ProfileSPD FullGeneral} numberer {AMD RCM AMD Plain} {
        foreach numModes {1 2 4} {
            penaltyChain $system
            numberer $numberer
            captureMessages {set refused [catch {eigen -symmBandLapack -standard $numModes} found]}
            if {$refused} {
                contains $found "SymBandEigenSolver::solve() -- mode * was missed: *"
                countSaysTrue $found
            } else {
                foreach value $found expected [lrange $lowest 0 $numModes-1] {
                    near $value $expected 1e-6
                }
            }
        }
    }
}

# Bars of length 1 and the stiffnesses given, each from a support held by a penalty of 1e100 to a
# node of its own, so that the modes are the stiffnesses, each at its bar's free node.
proc groundedBars {stiffnesses numberer} {
    wipe
    model basic -ndm 1 -ndf 1
    set bar 0
    foreach stiffness $stiffnesses {
        incr bar
        node [expr {2 * $bar - 1}] 0.0
        node [expr {2 * $bar}] 1.0
        fix [expr {2 * $bar - 1}] 1
        uniaxialMaterial Elastic $bar $stiffness
        element truss $bar [expr {2 * $bar - 1}] [expr {2 * $bar}] 1.0 $bar
    }
    constraints Penalty 1e100 1e100
    numberer $numberer
    system BandSPD
}

scenario "the banded standard solver gives each lowest mode of bars grounded by penalties of 1e100" {
    # Beside the penalties the Gram matrix of A⁻¹ of the shapes had no Cholesky factor, with the
    # solutions of the penalties' modes or without them, and the modes of dsbevx, some 1e84 off,
    # were a choice among the soft ones, refused as missing one: five of the lowest six of ten.
    foreach {stiffnesses numModes} {
        {1 2 3 4 5 6 7 8 9 10} 6
        {3.5 3.5 3.5 3.5 3.5 3.5 3.5 3.5 3.5 17 22 1.5 4.3} 10
    } {
        set lowest [lrange [lsort -real $stiffnesses] 0 $numModes-1]
        foreach numberer {Plain RCM} {
            groundedBars $stiffnesses $numberer
            set found [eigen -symmBandLapack -standard $numModes]
            foreach value $found expected $lowest {
                near $value $expected 1e-9
            }
            # Each mode moves the free nodes of the bars of its stiffness alone.
            for {set mode 1} {$mode <= $numModes} {incr mode} {
                set moved 0.0
                set elsewhere 0.0
                set bar 0
                foreach stiffness $stiffnesses {
                    incr bar
                    set entry [nodeEigenvector [expr {2 * $bar}] $mode]
                    if {$stiffness == [lindex $lowest $mode-1]} {
                        set moved [expr {$moved + $entry ** 2}]
                    } else {
                        set elsewhere [expr {$elsewhere + $entry ** 2}]
                    }
                }
                holds {$elsewhere <= 1e-18 * $moved}
            }
        }
    }
}

# A spring of 100 from a support held by a penalty of 1e100 to a hub, and `branches` springs of
# 100 from the hub to nodes of their own.
proc starOnPenalty {branches numberer} {
    wipe
    groundSpring {Elastic 1 100.0}
    for {set branch 1} {$branch <= $branches} {incr branch} {
        node [expr {2 + $branch}] 0.0
        element zeroLength [expr {1 + $branch}] 2 [expr {2 + $branch}] -mat 1 -dir 1
    }
    constraints Penalty 1e100 1e100
    numberer $numberer
    system BandSPD
}

scenario "the banded standard solver gives the modes of a star of springs beside a penalty's" {
    # Where the shapes span the whole spectrum, the Ritz values of the penalty's mode are its
    # round-off: all the modes came from dsbevx as -6.5e83 and 1e100 for 26.79 and the rest, and
    # the lowest of a star of four branches were refused as holding a value of no mode.
    foreach branches {2 4} {
        # The branches' motions against each other are modes of 100; the hub's with them all,
        # two of 100·(1 + b/2 ± √((1 + b/2)² - 1)); the support's, the penalty's.
        set half [expr {1.0 + $branches / 2.0}]
        set expected [lsort -real [list {*}[lrepeat [expr {$branches - 1}] 100.0] \
            [expr {100.0 * ($half - sqrt($half ** 2 - 1))}] \
            [expr {100.0 * ($half + sqrt($half ** 2 - 1))}] 1e100]]
        set numEquations [expr {$branches + 2}]
        foreach numberer {Plain RCM} {
            foreach numModes [list [expr {$numEquations - 1}] $numEquations] {
                starOnPenalty $branches $numberer
                standardModesAre $numModes $expected
            }
        }
    }
}

# A brick on twelve springs of 1e3-1e5 to supports held by penalties of 1e100, its edge 1.
proc brickOnPenaltySprings {} {
    wipe
    model basic -ndm 3 -ndf 3
    set corners {1 {0 0 0} 2 {1 0 0} 11 {0 1 0} 12 {1 1 0}
                 101 {0 0 1} 102 {1 0 1} 111 {0 1 1} 112 {1 1 1}}
    foreach {tag xyz} $corners {
        node $tag {*}$xyz
    }
    set springs {
        1 {39465.087874899305 27310.597201391858 2025.9723409649844}
        11 {85725.5846703586 1345.5360254264178 7103.9353902927305}
        2 {12660.334913099314 1176.8134330205942 68826.92139475848}
        12 {1243.1876325383448 15378.966802051678 60843.058508586466}
    }
    set material 0
    set element 0
    foreach {tag stiffnesses} $springs {
        node [expr {90000 + $tag}] {*}[dict get $corners $tag]
        fix [expr {90000 + $tag}] 1 1 1
        set materials {}
        foreach stiffness $stiffnesses {
            uniaxialMaterial Elastic [incr material] $stiffness
            lappend materials $material
        }
        element zeroLength [incr element] [expr {90000 + $tag}] $tag -mat {*}$materials -dir 1 2 3
    }
    nDMaterial ElasticIsotropic 1 20532924.942085084 0.0 0.002
    element stdBrick [incr element] 1 2 12 11 101 102 112 111 1
    constraints Penalty 1e100 1e100
    numberer AMD
    system SparseGeneral
}

# A portal whose beam is 4.5e6 times as stiff as its columns, node 2 on springs to a support held
# by penalties of 1e100, node 1 free.
proc portalOnPenalty {numberer} {
    planeFrame {1 0 0  2 5 0  3 0 3  4 5 3  12 5 0} {12} {
        1 1 3 0.02 2e8 2e-4  2 2 4 0.02 2e8 2e-4  3 3 4 0.02 2e8 900.0
    }
    section Elastic 1 1.0 0.66 15.0
    element zeroLengthSection 4 12 2 1
    uniaxialMaterial Elastic 1 0.15
    element zeroLength 5 12 2 -mat 1 -dir 2
    constraints Penalty 1e100 1e100
    numberer $numberer
    system BandSPD
}

scenario "the banded standard solver gives the highest modes or none beside a penalty of 1e100" {
    # The twelve penalties' modes are the highest, and the brick's eleven highest come next from
    # 5146280; dsbevx gave values of its round-off, 1e84, from 2299065, with success.
    brickOnPenaltySprings
    captureMessages {set refused [catch {eigen -symmBandLapack -standard -findLargest 23} found]}
    if {$refused} {
        contains $found "SymBandEigenSolver::solve() -- mode * was missed: *"
        countSaysTrue $found
    } else {
        near [lindex $found 0] 5146280 1e-6
    }
    # Beside the portal's three penalties dsbevx gives round-off of 1e100 for the values below
    # them: the count said "mode 1 was missed: 3 eigenvalues lie above 5.51841e+66 where 4 were
    # found above it". Below the penalties' modes lie those of the portal fixed at node 12,
    # 1.61843985e6 2.48622476e6 2.66666670e6 7.20000533e10 2.50560230e11.
    set portal {1.61843985e6 2.48622476e6 2.66666670e6 7.20000533e10 2.50560230e11}
    foreach numberer {Plain RCM} {
        foreach numModes {5 6 8} {
            portalOnPenalty $numberer
            captureMessages {
                set refused [catch {eigen -symmBandLapack -standard -findLargest $numModes} found]
            }
            if {!$refused} {
                set expected [concat [lrange $portal end-[expr {$numModes - 4}] end] {1e100 1e100 1e100}]
                foreach value $found expectedValue $expected {
                    near $value $expectedValue 1e-6
                }
            } elseif {[string match "*SymBandEigenSolver::solve() -- *" $found]} {
                countSaysTrue $found
            } else {
                contains $found "*round-off * at node * DOF *"
            }
        }
    }
}

# A chain fixed at node 1 of bars of 1e30, 1e7 and 100 each, numbered by `numberer`.
proc chainOnStiffBar {numberer} {
    unitBarChain {1e30 1e7 100 100}
    constraints Transformation
    numberer $numberer
    system BandSPD
}

scenario "the banded standard solver gives the highest modes beside a bar of 1e30 below its round-off" {
    # K's eigenvalues are 38.1963247 261.802675 10000100.001 1e30; the second highest lies far
    # below dsbevx's round-off of 1e30, which gave it as 469549 and the count refused it as "mode
    # 1 was missed: 2 eigenvalues lie above 469549 where 1 was found above it".
    foreach numberer {Plain RCM AMD} {
        chainOnStiffBar $numberer
        set found [eigen -symmBandLapack -standard -findLargest 2]
        near [lindex $found 0] 10000100.001 1e-6
        near [lindex $found 1] 1e30 1e-6
    }
}

# A mass of 5e7 at node 1 on a bar of 1e300 to its support at node 2, from which bars of 1, 1e3 and
# 100 lead on to node 5, tied back to node 1 by equalDOF; masses of 1500.5 and 500 at nodes 3 and 4.
proc massOnBarOf1e300 {numberer} {
    unitBarChain {1e300 1 1e3 100} 2
    mass 1 5e7
    mass 3 1500.5
    mass 4 500
    equalDOF 1 5 1
    constraints Transformation
    numberer $numberer
    system BandSPD
}

scenario "the dense solver keeps the lowest modes beside a mass on a bar of 1e300 to its support" {
    # Numbered so that the stiff coordinate does not come last, the first solution's lowest mode
    # came out -1.06e270, no stiff pair was there to hold apart, and the call was refused.
    foreach numberer {Plain RCM AMD} {
        massOnBarOf1e300 $numberer
        near [eigen -fullGenLapack 3] {0.0477971198439 2.81931384317 2e292} 1e-8
    }
}

# A lattice of two rows of five nodes pinned at node 1, bars of 100 but for one of 1e30 at the
# support and two of 1e9, and a pendulum on bars of 1e6 and 1 from node 10 to node 5 whose two
# nodes equalDOF ties, numbered by `numberer`.
proc latticeBesideStiffBar {numberer} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 2 0  4 3 0  5 4 0  6 0 1  7 1 1  8 2 1  9 3 1  10 4 1
        500 5 1  501 5 1} {
        node $tag $x $y
    }
    fix 1 1 1
    set bar 0
    foreach {i j stiffness} {1 2 1e30  2 3 100  3 4 100  4 5 100  6 7 100  7 8 1e9  8 9 100
        9 10 100  1 6 1e9  2 7 100  3 8 100  4 9 100  5 10 100  1 7 100  3 7 100  3 9 100
        5 9 100  10 500 1e6  501 5 1} {
        incr bar
        uniaxialMaterial Elastic $bar $stiffness
        element truss $bar $i $j 1.0 $bar
    }
    equalDOF 500 501 1 2
    constraints Transformation
    numberer $numberer
    system FullGeneral
}

scenario "the banded standard solver gives the highest modes far below a bar of 1e30 beside soft ones" {
    # Of K, 20 equations, the highest ten in 180 digits. The band's QR, to some ε·1e30, and the
    # factor's iteration, which cannot keep the modes of 205 to 2e9 in one span, both lost 2000050
    # and 2e9: "9 modes were found above 179386 where 4 eigenvalues lie above it".
    set expected {205.302374 210.0081997 255.3304981 290.8524888 333.018879 382.3947304
        2000050.181 1e9 2000000135 1e30}
    foreach numberer {Plain RCM AMD} {
        latticeBesideStiffBar $numberer
        set found [eigen -symmBandLapack -standard -findLargest 10]
        holds {[llength $found] == 10}
        foreach value $found expectedValue $expected {
            near $value $expectedValue 1e-6
        }
    }
}

# A chain fixed at node 1 of bars of `stiffnesses`, under support penalties of `support` and the
# two nodes `tied`, where given, tied by equalDOF under penalties of `tie`.
proc chainUnderPenalties {stiffnesses support tie tied} {
    unitBarChain $stiffnesses
    if {[llength $tied] == 2} {
        equalDOF {*}$tied 1
    }
    constraints Penalty $support $tie
    numberer Plain
    system SparseSPD
}

scenario "the banded standard solver gives the penalties' own highest modes far apart" {
    # No factor of K keeps its digits beside the support's penalty, and the lower of the two was
    # refused as bounded by no solution by K, its residual 8.2e-44 and 1e-96 of its K·φ. Beside a
    # tie's penalty of 1e89 the count could not prove dsbevx's 1e8 for the support's 1e38, which
    # the check refused. The highest three of K in 250 digits: 1500000000.16667 2e35 1e48,
    # 200000500002550.0 1e93 2e100, and 2000000000100.0 1e38 2e89.
    foreach {stiffnesses support tie tied expected} {
        {1 1e4 1e9} 1e48 1e35 {2 3} {2e35 1e48}
        {1e5 1 1e100 1e9 1e14 100 100 100} 1e93 1e21 {} {1e93 2e100}
        {100 1e12 100 1e30 1e8} 1e38 1e89 {4 5} {1e38 2e89}
    } {
        chainUnderPenalties $stiffnesses $support $tie $tied
        modesAgree [eigen -symmBandLapack -standard -findLargest 2] $expected
    }
}

scenario "the banded standard solver's graded solution keeps the highest modes far below the largest" {
    # The QR algorithm on the graded dense matrix has each eigenvalue to some ε times the largest:
    # beside penalties of 1e50 it gave a bar's own 2e17 as 2.07692e+34, and beside a bar of 1e200
    # it gave the motion of the bar's two nodes as one, whose stiffness the bar's round-off ate,
    # as 2.2e+184, above the highest two asked for; both were refused. Bisection keeps the first
    # to its digits and the second below the modes asked for, which the check proves.
    foreach {stiffnesses ties penalty system expected} {
        {100 0.0 0.01 10 1e17} {2 3} 1e50 SparseSYM {2e17 1e50 2e50}
        {1000 1e100 0.0 0.0 1e200} {3 4 4 5} 1e12 SparseGeneral {2e100 2e200}
    } {
        unitBarChain $stiffnesses
        foreach {retained constrained} $ties {
            equalDOF $retained $constrained 1
        }
        constraints Penalty $penalty $penalty
        numberer RCM
        system $system
        modesAgree [eigen -symmBandLapack -standard -findLargest [llength $expected]] $expected
    }
}

# A portal of three columns 3 high and two bays of 5, the first column pinned at its foot, whose
# top leans on a spring of -65000 to a support: K is not definite, its lowest mode below 0.
proc leaningPortal {} {
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0  2 5 0  3 10 0  101 0 3  102 5 3  103 10 3  95001 0 3} {
        node $tag $x $y
    }
    fix 1 1 1 0
    fix 2 1 1 1
    fix 3 1 1 1
    fix 95001 1 1 1
    geomTransf Linear 1
    foreach {tag i j I} {
        1 1 101 1.3e-4  2 2 102 2e-4  3 3 103 3.4e-4  4 101 102 2e-4  5 102 103 3e-4
    } {
        element elasticBeamColumn $tag $i $j 0.02 2e8 $I 1
    }
    uniaxialMaterial Elastic 1 -65000.0
    element zeroLength 6 95001 101 -mat 1 -dir 1
}

scenario "the banded standard solver gives the lowest modes of a tangent that is not definite beside penalties" {
    # A not definite had no Cholesky factor to refine dsbevx's modes by, whose round-off beside
    # the supports' penalties of 1e20 and 1e100 is some 1e4 and 1e84: -70337, 1097 or -5.5e84
    # for -11266.73, each refused as held by round-off. The lowest three in 40 digits, and the
    # sway of the third column's top over the first's in each.
    set lowest {-11266.73215521 27396.4604602 71589.48580365}
    set sways {0.904960837116 1.04609387103 1.29132375041}
    foreach handler {{Penalty 1e20 1e20} {Penalty 1e100 1e100}} {
        foreach numberer {Plain RCM AMD} {
            leaningPortal
            constraints {*}$handler
            numberer $numberer
            system BandGeneral
            set found [eigen -symmBandLapack -standard 3]
            foreach value $found expected $lowest mode {1 2 3} sway $sways {
                near $value $expected 1e-6
                near [expr {[nodeEigenvector 103 $mode 1] / [nodeEigenvector 101 $mode 1]}] \
                    $sway 2e-4
            }
        }
    }
}

# A floor 6 by 4 on four columns 3 high, each on springs to its support, its four corners tied to
# a master node at `master`, its centre (3, 2) by default, by a rigid diaphragm; the beam between
# nodes 11 and 12 `stiffer` times as stiff as the others.
proc floorOnSprings {stiffer numberer {master {3.0 2.0}}} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0  2 0 4  3 6 0  4 6 4} {
        node $tag $x $y 0.0
        node [expr {$tag + 10}] $x $y 3.0
        node [expr {$tag + 20}] $x $y 0.0
        fix [expr {$tag + 20}] 1 1 1 1 1 1
    }
    node 99 {*}$master 3.0
    fix 99 0 0 1 1 1 0
    geomTransf Linear 1 1.0 0.0 0.0
    geomTransf Linear 2 0.0 0.0 1.0
    foreach k {0.0178 0.0178 2.67 0.0533 0.0533 0.00533} tag {1 2 3 4 5 6} {
        uniaxialMaterial Elastic $tag $k
    }
    foreach tag {1 2 3 4} {
        element zeroLength $tag [expr {$tag + 20}] $tag -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6
        element elasticBeamColumn [expr {$tag + 4}] $tag [expr {$tag + 10}] \
            0.04 2e8 8e7 2e-4 2e-4 2e-4 1
    }
    foreach {tag i j} {9 11 13  10 12 14  11 11 12  12 13 14} {
        set E [expr {$tag == 11 ? 2e8 * $stiffer : 2e8}]
        element elasticBeamColumn $tag $i $j 0.04 $E [expr {0.4 * $E}] 2e-4 2e-4 2e-4 2
    }
    mass 99 40.0 40.0 0.0 0.0 0.0 160.0
    rigidDiaphragm 3 99 11 12 13 14
    constraints Transformation
    numberer $numberer
    system BandSPD
}

scenario "the banded standard solver gives the lowest modes of a floor beside a rigid beam" {
    # Round-off of the sums of K at the stiff beam's joints moved the lowest mode above the third,
    # and asked for two the solver gave the second and third, 0.01423616 and 0.01661263, each a
    # mode of the model, with success. The lowest three in 60 digits, the beam 1e8 or 100 times
    # as stiff: 0.01423136552 (0.01423136551) 0.01423615808 0.01661262919.
    set lowest {0.01423136552 0.01423615808 0.01661262919}
    foreach {stiffer numberer numModes} {
        1e8 RCM 2  1e8 Plain 2  1e8 RCM 1  3e8 Plain 1  100 RCM 2
    } {
        floorOnSprings $stiffer $numberer
        standardModesAre $numModes $lowest
    }
}

scenario "the banded standard solver gives the lowest mode of a floor whose master is off centre" {
    # Asked for one mode, the check took the mode's own size for its gap where the second lies
    # 2 % above it: 0.01394792 for 0.01394788 and 0.01369255 for 0.01369245 with success, where
    # asked for two the first was refused and asked for three all were right.
    foreach {master stiffer numberer lowest} {
        {2.0 2.0} 1e6 RCM {0.01394788 0.01423616 0.01671530}
        {2.0 1.0} 1e6 Plain {0.01369245 0.01423377 0.01679734}
        {2.5 2.0} 3e7 RCM {0.01415753 0.01423616 0.01664078}
    } {
        foreach numModes {1 2 3} {
            floorOnSprings $stiffer $numberer $master
            standardModesAre $numModes $lowest
        }
    }
}

# Three storeys of 2 x 2 columns on springs of 1e-3 to 5, a rigid floor at the first and its masters
# off centre at the other two, one beam 8e11 times as stiff as the rest; members left of a frame
# of fibre, aggregated and elastic sections that a reduction kept, with masses of their own.
proc stiffFloorsOnSprings {} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y z} {1 0.0 0.0 0.0  2 0.0 4.0 0.0  11 5.0 0.0 0.0  12 5.0 4.0 0.0  1001 0.0 0.0 3.0  1002 0.0 4.0 3.0  1011 5.0 0.0 3.0  1012 5.0 4.0 3.0  2001 0.0 0.0 6.0  2002 0.0 4.0 6.0  2011 5.0 0.0 6.0  2012 5.0 4.0 6.0  3001 0.0 0.0 9.0  3002 0.0 4.0 9.0  3011 5.0 0.0 9.0  3012 5.0 4.0 9.0  90001 0.0 0.0 0.0  90002 0.0 4.0 0.0  90011 5.0 0.0 0.0  90012 5.0 4.0 0.0  100199 3.0 2.0 6.0  100299 2.5 2.3 9.0} {
        node $tag $x $y $z
    }
    fix 90001 1 1 1 1 1 1
    fix 90002 1 1 1 1 1 1
    fix 90011 1 1 1 1 1 1
    fix 90012 1 1 1 1 1 1
    fix 100199 0 0 1 1 1 0
    fix 100299 0 0 1 1 1 0
    foreach {tag E} {1 0.06566136081069718  2 0.0019275982446930095  3 0.24636131102693887  4 0.28305466226712583  5 0.13130230011547053  6 0.002257417977409501  7 0.009632275141386802  8 0.05718273405274574  9 0.21167685754943383  10 0.006800449687530319  11 0.004334581909073575  12 0.0009867098495395456  13 0.10823453766990292  14 0.0026988911474756464  15 5.493607773801436  16 0.13343217412123376  17 0.07131201730452902  18 0.010886962059315941  40030 0.01740464519678496  40031 0.017840709580457113  40032 0.42518759620249497  40033 0.023416196171703197  40034 0.004223758396993165  40035 0.010791434334282018  30012 200000000.0  30015 8000000.0  30016 52718.350612003895  30017 97770.36696718687  120017 16000.0  30018 200000000.0  30021 200000000.0  30025 2434839416.49889  30027 8000000.0  30028 27654.214127486157  30029 17756.012441443072  120029 16000.0  30030 200000000.0} {
        uniaxialMaterial Elastic $tag $E
    }
    geomTransf Linear 1 1.0 0.0 0.0
    geomTransf Linear 2 0.0 0.0 1.0
    geomTransf Linear 3 0.0 1.0 0.0
    element zeroLength 1 90001 1 -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6
    element zeroLength 2 90002 2 -mat 7 8 9 10 11 12 -dir 1 2 3 4 5 6
    element zeroLength 3 90011 11 -mat 13 14 15 16 17 18 -dir 1 2 3 4 5 6
    element elasticBeamColumn 13 2001 3001 0.04 200000000.0 80000000.0 0.0002 0.0001120797920463164 0.0002754123171156568 1
    element elasticBeamColumn 24 2011 2012 0.04 200000000.0 80000000.0 0.0002 0.0002843182836579299 0.0001780164855201578 2 -mass 1.0347193320554529 -cMass
    element elasticBeamColumn 25 3001 3011 0.04 200000000.0 80000000.0 0.0002 0.00035924024293330074 0.00018748469594859264 2
    element elasticBeamColumn 26 3002 3012 0.04 200000000.0 80000000.0 0.0002 0.00011785401181518423 0.0002191076908918307 2 -mass 2.679560308963271
    element elasticBeamColumn 28 3011 3012 0.04 1.5984710259124224e+20 6.39388410364969e+19 0.0002 0.00015331729802278897 0.0002554094993484742 2
    section Aggregator 20003 40030 P 40031 Vy 40032 Vz 40033 T 40034 My 40035 Mz
    element zeroLengthSection 4 90012 12 20003
    section Fiber 20004 -GJ 16000.0 {
      patch rect 30012 7 2 -0.21263077910232653 -0.182503727354767 0.21263077910232653 0.182503727354767
    }
    element forceBeamColumn 5 1 1001 3 20004 1 -integration Legendre
    section Aggregator 20005 30015 P 30016 Mz 30017 My 120017 T
    element forceBeamColumn 6 2 1002 4 20005 1 -integration Lobatto -mass 3.406738950603152
    section Fiber 20006 -GJ 16000.0 {
      patch rect 30018 2 3 -0.0908420324906777 -0.09549480655489019 0.0908420324906777 0.09549480655489019
    }
    element dispBeamColumn 7 11 1011 4 20006 1 -integration Lobatto
    section Fiber 20007 -GJ 16000.0 {
      patch rect 30021 4 2 -0.11810025408057068 -0.13410844137098296 0.11810025408057068 0.13410844137098296
    }
    element forceBeamColumn 8 12 1012 5 20007 1 -integration Lobatto -mass 0.011905849650516711
    section Fiber 20008 -GJ 16000.0 {
      patch rect 30025 2 7 -0.20198392606397594 -0.07802499758805675 -0.16158714085118075 0.07802499758805675
    }
    element forceBeamColumn 9 1001 2001 4 20008 1 -integration Lobatto -mass 0.0466507654471991
    section Aggregator 20009 30027 P 30028 Mz 30029 My 120029 T
    element dispBeamColumn 10 1002 2002 4 20009 1 -integration Lobatto -mass 0.0937818061446315
    section Fiber 20010 -GJ 16000.0 {
      patch rect 30030 4 5 -0.04821216765252833 -0.16085857153707814 0.04821216765252833 0.16085857153707814
    }
    element dispBeamColumn 11 1011 2011 3 20010 1 -integration Legendre -mass 1.1647967175920806
    rigidDiaphragm 3 1001 1002 1011 1012
    rigidDiaphragm 3 100199 2001 2002 2011 2012
    rigidDiaphragm 3 100299 3001 3002 3011 3012
}

scenario "modes asked for beside multipliers are not read from a solution for more that failed" {
    # Where round-off ate a stiffness, more modes were solved for to judge them by; the last
    # asked for more than the multipliers leave and failed, and the check then read the modes of
    # the emptied system: `eigen -fullGenLapack 2` gave 0 and 0 with shapes of 0 at every node.
    stiffFloorsOnSprings
    constraints Lagrange
    system SparseGeneral
    if {[catch {eigen -fullGenLapack 2} values]} {
        contains $values "round-off has eaten the stiffness"
    } else {
        foreach mode {1 2} {
            set moved 0.0
            foreach node [getNodeTags] {
                foreach entry [nodeEigenvector $node $mode] {
                    set moved [expr {max($moved, abs($entry))}]
                }
            }
            holds {$moved > 0.0}
        }
    }
}

# The six springs under a column of a floor, materials `first` + 1 to 6, whose tags it returns,
# in a model of 6 DOFs a node with transformations 1 (columns) and 2 (beams) made anew where
# `first` is 0.
proc springsUnderColumns {first} {
    if {$first == 0} {
        wipe
        model basic -ndm 3 -ndf 6
        geomTransf Linear 1 1.0 0.0 0.0
        geomTransf Linear 2 0.0 0.0 1.0
    }
    foreach k {0.017777777777777778 0.017777777777777778 2.6666666666666665
               0.05333333333333334 0.05333333333333334 0.005333333333333333} tag {1 2 3 4 5 6} {
        uniaxialMaterial Elastic [expr {$first + $tag}] $k
    }
    lmap tag {1 2 3 4 5 6} {expr {$first + $tag}}
}

# A floor of `bays` by `bays` bays of 5 on a column 3 high at every joint, each on springs to its
# support, every joint tied to a master node at `master` by a rigid diaphragm; the beam between
# nodes 10002 and 10003 `stiffer` times as stiff as the others. Where `first` is given, the floor
# is added to the model as it stands, its elements and materials tagged above `first`.
proc gridFloorOnSprings {bays stiffer master {first 0}} {
    set materials [springsUnderColumns $first]
    set joints {}
    set element $first
    for {set i 0} {$i <= $bays} {incr i} {
        for {set j 0} {$j <= $bays} {incr j} {
            set top [expr {10000 + 100 * $i + $j}]
            set bottom [expr {$top + 10000}]
            set support [expr {$top + 80000}]
            node $top [expr {5.0 * $i}] [expr {5.0 * $j}] 3.0
            node $bottom [expr {5.0 * $i}] [expr {5.0 * $j}] 0.0
            node $support [expr {5.0 * $i}] [expr {5.0 * $j}] 0.0
            fix $support 1 1 1 1 1 1
            element zeroLength [incr element] $support $bottom -mat {*}$materials \
                -dir 1 2 3 4 5 6
            element elasticBeamColumn [incr element] $bottom $top 0.04 2e8 8e7 2e-4 2e-4 2e-4 1
            lappend joints $top
        }
    }
    foreach top $joints {
        foreach other [list [expr {$top + 100}] [expr {$top + 1}]] {
            if {$other in $joints && ($other - $top == 100 || $other % 100 != 0)} {
                set E [expr {$top == 10002 && $other == 10003 ? 2e8 * $stiffer : 2e8}]
                element elasticBeamColumn [incr element] $top $other \
                    0.04 $E [expr {0.4 * $E}] 2e-4 2e-4 2e-4 2
            }
        }
    }
    node 99999 {*}$master 3.0
    fix 99999 0 0 1 1 1 0
    mass 99999 40.0 40.0 0.0 0.0 0.0 166.0
    rigidDiaphragm 3 99999 {*}$joints
    constraints Transformation
    system BandSPD
}

scenario "the banded standard solver gives the lowest modes of a floor of 579 equations beside a rigid beam" {
    # Beyond some hundreds of equations the lowest modes went uncounted, and a pair 2.4e-5 apart
    # that the solver left mixed passed as a cluster: 0.01750401 0.01750412 with success, asked
    # for one mode 0.01750401. The lowest four in 45 digits, of counts of K - σ·I in that
    # precision: 0.01750384974 0.01750427153 0.01772957415 1.32275838.
    set lowest {0.01750384974 0.01750427153 0.01772957415 1.32275838}
    gridFloorOnSprings 7 1e6 {18.0 17.8}
    foreach {numberer numModes} {RCM 1  RCM 2  Plain 4} {
        numberer $numberer
        standardModesAre $numModes $lowest
    }
}


# A rigid body of six masses, tied by rigidLink beam to the tops of four columns of heights 4, 3,
# 2 and 4, the first two on springs to their supports, the last two fixed at their feet, the
# second 5e11 and the fourth 2e10 times as stiff as the others: six modes from 2.7e12 to 4.6e17.
proc rigidBodyOnColumns {} {
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf Linear 1 1 0 0
    set element 0
    foreach {column x y h E springs} {
        0 2.5 4.0 4 2e8 {1131.0 32.543 17.696 876.08 320.51 14320.0}
        1 2.51 0.0 3 1.0102e20 {809.42 558.71 858.30 108.76 168.52 17408.0}
        2 0.02 2.0 2 2e8 {}
        3 0.03 4.0 4 3.7535e18 {}
    } {
        node [expr {100 + $column}] $x $y 0
        node [expr {200 + $column}] $x $y $h
        if {$springs eq ""} {
            fix [expr {100 + $column}] 1 1 1 1 1 1
        } else {
            node [expr {300 + $column}] $x $y 0
            fix [expr {300 + $column}] 1 1 1 1 1 1
            set materials {}
            foreach k $springs {
                uniaxialMaterial Elastic [incr material] $k
                lappend materials $material
            }
            element zeroLength [incr element] [expr {300 + $column}] [expr {100 + $column}] \
                -mat {*}$materials -dir 1 2 3 4 5 6
        }
        element elasticBeamColumn [incr element] [expr {100 + $column}] [expr {200 + $column}] \
            0.04 $E [expr {0.4 * $E}] 2e-4 2e-4 3e-4 1
    }
    node 9999 2.839 4.199 4.0
    mass 9999 2.336 2.336 2.336 1.208 0.665 1.219
    foreach column {0 1 2 3} {
        rigidLink beam 9999 [expr {200 + $column}]
    }
}

scenario "a model's every mode hides none" {
    # Asked for all six modes, the dense solver's were refused for a mode hidden below the sixth,
    # round-off of the shapes' products leaving a share of the body's rotation outside them.
    # The model's modes, of K and M assembled and solved in 60 digits.
    set exact {3.273397193e12 6.343685751e12 9.299583239e13 1.736650839e14 2.278860439e15
        4.637551156e17}
    foreach numModes {5 6} {
        rigidBodyOnColumns
        near [eigen -fullGenLapack $numModes] [lrange $exact 0 $numModes-1] 1e-6
    }
}

scenario "the generalized solvers give the lowest mode of a floor beside a rigid beam" {
    # Round-off of the sums of K at the stiff beam's joints moved the lowest mode above the
    # second, and asked for one every generalized solver gave the second, 0.001768224, with
    # success. The lowest two in 60 digits: 0.00175381422 0.00176822383 with the master at the
    # centre, 0.00159241111 0.00176822383 with it at (2, 2).
    foreach {master numberer lowest} {
        {3.0 2.0} RCM {0.00175381422 0.00176822383}
        {2.0 2.0} Plain {0.00159241111 0.00176822383}
    } {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            floorOnSprings 1e8 $numberer $master
            near [eigen {*}$solver 1] [lindex $lowest 0] 1e-6
            floorOnSprings 1e8 $numberer $master
            near [eigen {*}$solver 2] $lowest 1e-6
        }
    }
}

# A space frame without mass of `bays` by `bays` by `bays` cubes of 4, its joints from node
# 100000, fixed at its foot, added to the model as it stands: it adds no mode.
proc masslessFrame {bays} {
    set joints {}
    for {set i 0} {$i <= $bays} {incr i} {
        for {set j 0} {$j <= $bays} {incr j} {
            for {set k 0} {$k <= $bays} {incr k} {
                set joint [expr {100000 + 10000 * $i + 100 * $j + $k}]
                node $joint [expr {100.0 + 4.0 * $i}] [expr {4.0 * $j}] [expr {4.0 * $k}]
                if {$k == 0} {
                    fix $joint 1 1 1 1 1 1
                }
                lappend joints [list $joint $i $j $k]
            }
        }
    }
    set element 1000
    foreach spot $joints {
        lassign $spot joint i j k
        foreach step {10000 100 1} far [list $i $j $k] transformation {2 1 1} {
            if {$far < $bays} {
                element elasticBeamColumn [incr element] $joint [expr {$joint + $step}] \
                    0.04 2e8 8e7 2e-4 2e-4 2e-4 $transformation
            }
        }
    }
}

scenario "the generalized solvers give the lowest mode of a floor beside a rigid beam in a large model, or refuse it" {
    # Beside a part whose count of the lowest modes took more products within its profile than
    # the count's size, the modes went uncounted, and every generalized solver gave the floor's
    # second mode, 0.001768224, for its first with success: beside a floor of 20 by 20 bays,
    # which a minimum degree order counts, and beside a space frame without mass of 8 by 8 by 8
    # bays, which no order counts within its size.
    foreach solver {{} -fullGenLapack} {
        floorOnSprings 1e8 RCM
        gridFloorOnSprings 20 1 {50.5 50.3} 100
        near [eigen {*}$solver 1] 0.00175381422 1e-6
    }
    foreach solver {{} -genBandArpack} {
        floorOnSprings 1e8 RCM
        masslessFrame 8
        captureMessages {set refused [catch {eigen {*}$solver 1} found]}
        holds {$refused}
        contains $found "*the lowest modes of ArpackSOE were not counted*count by K and M of the\
            elements*more than 1e+08 products for this model's 3927 equations*"
    }
}

scenario "beside Lagrange multipliers a lone lowest mode is the model's, or refused" {
    # The floor's ties held by multipliers, asked for one mode: with the master at (2, 1) beside a
    # beam 1e6 times as stiff every solver refused the first as uncertain, where its gap above was
    # not counted; beside a beam 1e8 times as stiff with the master at the centre, the default
    # solver gave the second, 0.001768224, with success.
    foreach system {UmfPack BandGeneral} {
        foreach solver {{} -fullGenLapack} {
            floorOnSprings 1e6 RCM {2.0 1.0}
            constraints Lagrange
            system $system
            near [eigen {*}$solver 1] 0.00146991122 1e-6
            floorOnSprings 1e8 RCM
            constraints Lagrange
            system $system
            if {![catch {eigen {*}$solver 1} found]} {
                near $found 0.00175381422 1e-6
            }
        }
    }
}

# The square of the sine of the angle between two shapes, each a list of the entries of `dofs`,
# node and DOF, in the inner product of their `weights`.
proc turnBetween {first second weights} {
    set across 0.0
    set ownFirst 0.0
    set ownSecond 0.0
    foreach a $first b $second w $weights {
        set across [expr {$across + $w * $a * $b}]
        set ownFirst [expr {$ownFirst + $w * $a * $a}]
        set ownSecond [expr {$ownSecond + $w * $b * $b}]
    }
    expr {1.0 - $across * $across / ($ownFirst * $ownSecond)}
}

proc entriesOf {mode dofs} {
    lmap {node dof} $dofs {lindex [nodeEigenvector $node $mode] $dof-1}
}

scenario "a mode's shape is the model's where the modes beside it are near" {
    # A residual that moves an eigenvalue within its digits turns its shape by as much over the
    # gap to the next mode: asked for one mode of the floor with its master at (2, 1) beside a
    # beam 1e6 times as stiff, every generalized solver gave 0.001469914 with its shape turned by
    # 2.6e-3 in M toward the second, 20 % above, and asked for four of the standard problem
    # beside a beam 1e9 times as stiff, the banded solver gave the fourth turned by 1.2e-3, where
    # asked for more each came out right. The shapes of the generalized problem are judged in M,
    # of the master's DOFs, those of the standard one over every unknown.
    set master {99 1 99 2 99 6}
    foreach solver {{} -genBandArpack -fullGenLapack} {
        floorOnSprings 1e6 RCM {2.0 1.0}
        near [eigen -fullGenLapack 3] {0.00146991122 0.00176112866 0.00708969785} 1e-6
        set wanted [entriesOf 1 $master]
        floorOnSprings 1e6 RCM {2.0 1.0}
        near [eigen {*}$solver 1] 0.00146991122 1e-6
        holds {[turnBetween [entriesOf 1 $master] $wanted {40 40 160}] < 1e-8}
    }
    set unknowns {}
    foreach node {1 2 3 4} {
        foreach dof {1 2 3 4 5 6} {
            lappend unknowns $node $dof
        }
    }
    foreach node {11 12 13 14} {
        foreach dof {3 4 5} {
            lappend unknowns $node $dof
        }
    }
    lappend unknowns {*}$master
    set units [lrepeat [expr {[llength $unknowns] / 2}] 1.0]
    floorOnSprings 1e9 AMD
    eigen -symmBandLapack -standard 6
    set wanted [entriesOf 4 $unknowns]
    floorOnSprings 1e9 AMD
    near [lindex [eigen -symmBandLapack -standard 4] 3] 0.910125837 1e-6
    holds {[turnBetween [entriesOf 4 $unknowns] $wanted $units] < 5e-7}
}

# A cantilever 3 high of EI 4e4 with a mass of 10 across at its top, its top rotation without
# mass, beside a node that no element joins, held along and across but free to turn: that DOF
# has neither stiffness nor mass, and the sway is 3 EI / (L³ m) = 444.4444.
scenario "a DOF that nothing holds and nothing weighs leaves the modes of the rest" {
    # Numbered first (Plain, AMD), it made the stiffness of the DOFs without mass singular, and
    # the solution of the singular pencil gave 1777.778, the sway with the top held, with success.
    foreach numberer {Plain RCM AMD} {
        foreach solver {{} -genBandArpack -fullGenLapack} {
            foreach system {UmfPack ProfileSPD FullGeneral} {
                wipe
                model basic -ndm 2 -ndf 3
                node 1 0 0
                fix 1 1 1 0
                node 2 0 0
                node 3 0 3
                fix 2 1 1 1
                geomTransf Linear 1
                element elasticBeamColumn 1 2 3 0.02 2e8 2e-4 1
                mass 3 10 10 0
                wipeAnalysis
                numberer $numberer
                system $system
                near [eigen {*}$solver 1] [expr {3 * 2e8 * 2e-4 / 27 / 10}] 1e-6
                holds {[lindex [nodeEigenvector 3 1] 0] != 0}
                holds {[lindex [nodeEigenvector 1 1] 2] == 0}
            }
        }
    }
}

# Two portals 5 wide and 3 high on springs, each beam 1e9 times as stiff as its columns and held
# level by equalDOF, the second 5e-4 softer in every stiffness, their tops tied by a spring some
# 1e-5 of the springs': each mode comes twice, the two 5e-4 apart.
proc twinPortals {handler numberer system} {
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    foreach {first softer} {0 1.0 20 0.9995} {
        foreach {tag x y} {1 0 0  2 5 0  3 0 3  4 5 3  11 0 0  12 5 0} {
            node [expr {$first + $tag}] $x $y
        }
        fix [expr {$first + 11}] 1 1 1
        fix [expr {$first + 12}] 1 1 1
        foreach {base support springs} {1 11 {28 30 2.7}  2 12 {2.2 11 6}} {
            set materials {}
            foreach k $springs {
                set material [expr {$first + 10 * $base + [llength $materials]}]
                uniaxialMaterial Elastic $material [expr {$k * $softer}]
                lappend materials $material
            }
            element zeroLength [expr {$first + $base}] [expr {$first + $support}] \
                [expr {$first + $base}] -mat {*}$materials -dir 1 2 3
        }
        foreach {tag i j I} {3 1 3 2e-4  4 2 4 2e-4  5 3 4 2e5} {
            element elasticBeamColumn [expr {$first + $tag}] [expr {$first + $i}] \
                [expr {$first + $j}] 0.02 [expr {2e8 * $softer}] $I 1
        }
        foreach {node along across} {2 0.64 0.54  3 0.58 0.36  4 0.18 0.30} {
            mass [expr {$first + $node}] $along $across 0
        }
        equalDOF [expr {$first + 3}] [expr {$first + 4}] 1
    }
    uniaxialMaterial Elastic 100 1.4e-4
    element zeroLength 100 3 23 -mat 100 -dir 1
    constraints {*}$handler
    numberer $numberer
    system $system
}

scenario "a lone mode's shape is its own where the next mode lies within a thousandth of it" {
    # Asked for one mode of the twin portals, each solver gave under some systems and numberings
    # the first 8.969069 with its shape turned in M by 1e-3 to 1.8e-3 toward the second, 8.973558,
    # with success: the count beside it found the second within a thousandth and took the two for
    # one mode, whose shape may be any of theirs. The first shape of four of the dense solver is
    # the model's to 1e-12, and the first eigenvalue is 8.96906873852, both of a solution to 60
    # digits.
    set dofs {2 1 2 2 3 1 3 2 4 2 22 1 22 2 23 1 23 2 24 2}
    set masses {0.64 0.54 0.76 0.36 0.30 0.64 0.54 0.76 0.36 0.30}
    foreach {handler numberer system solver} {
        Transformation Plain BandSPD {}
        Transformation Plain UmfPack -fullGenLapack
        Transformation RCM SProfileSPD {}
        {Penalty 1e12 1e9} Plain BandSPD {}
        {Penalty 1e12 1e9} AMD SProfileSPD -genBandArpack
    } {
        twinPortals $handler RCM FullGeneral
        near [lrange [eigen -fullGenLapack 4] 0 1] {8.96906873852 8.97355828540} 1e-6
        set wanted [entriesOf 1 $dofs]
        twinPortals $handler $numberer $system
        near [eigen {*}$solver 1] 8.96906873852 1e-6
        holds {[turnBetween [entriesOf 1 $dofs] $wanted $masses] < 1e-8}
    }
}

# Two free chains of bars of 100, 100, 100, 1e11 and 1e5 carrying masses of 100, 1e4, 10, 1, 1
# and 1, the second `softer` times as stiff, their third nodes tied by a spring of 1.88e-5.
proc twinChains {softer numberer system} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {first scale} [list 0 1.0 100 $softer] {
        foreach node {1 2 3 4 5 6} mass {100 1e4 10 1 1 1} {
            node [expr {$first + $node}] $node -mass $mass
        }
        foreach bar {1 2 3 4 5} k {100 100 100 1e11 1e5} {
            uniaxialMaterial Elastic [expr {$first + $bar}] [expr {$k * $scale}]
            element truss [expr {$first + $bar}] [expr {$first + $bar}] [expr {$first + $bar + 1}] \
                1.0 [expr {$first + $bar}]
        }
    }
    uniaxialMaterial Elastic 1000 1.88e-5
    element zeroLength 1000 3 103 -mat 1000 -dir 1
    constraints Transformation
    numberer $numberer
    system $system
}

scenario "the lowest of two modes 1e-5 apart is not passed over for the other" {
    # Asked for three modes of the twin chains 1e-5 apart in stiffness, the dense solver refined
    # its third, whose value round-off beside the bars of 1e11 left some 1e-5 off, into the
    # fourth, 1.009985, and gave it for the third with success under most systems and numberings:
    # the count below it, at 1e-5 of it, stood just below the third as well. The eigenvalues and
    # the third shape, that of the softer chain, are those of a solution to 60 digits.
    set nodes {1 2 3 4 5 6 101 102 103 104 105 106}
    set masses {100 1e4 10 1 1 1 100 1e4 10 1 1 1}
    set wanted {2.47988393623e-6 -2.47368305706e-8 -3.09995634776e-8 -3.19681785685e-8
        -3.19681785691e-8 -3.1968501443e-8 1.0 -0.0099849335365 -0.01150662365 -0.0118661642745
        -0.0118661642748 -0.0118662841225}
    foreach {numberer system} {
        Plain FullGeneral  RCM FullGeneral  RCM BandGeneral  Plain UmfPack  RCM SparseGeneral
    } {
        twinChains 0.99999016 $numberer $system
        near [eigen -fullGenLapack 3] {0 3.71798535521e-9 1.00997499528} 1e-6
        set shape [lmap node $nodes {lindex [nodeEigenvector $node 3] 0}]
        holds {[turnBetween $shape $wanted $masses] < 1e-8}
    }
}

# Two chains of bars of 1e30, 1e12, 100, 1e11, 1e12, 100, 1e-4, 100 and 1e12 from a support,
# carrying masses of 1e4, 10, 1, 1, 1, 1e4, 1e8, 1 and 1, the second 0.999973 times as stiff.
proc stiffChains {numberer system} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {first scale} {0 1.0 100 0.999973} {
        node [expr {$first + 1}] 0
        fix [expr {$first + 1}] 1
        foreach node {2 3 4 5 6 7 8 9 10} mass {1e4 10 1 1 1 1e4 1e8 1 1} \
            k {1e30 1e12 100 1e11 1e12 100 1e-4 100 1e12} {
            node [expr {$first + $node}] [expr {$node - 1}] -mass $mass
            uniaxialMaterial Elastic [expr {$first + $node}] [expr {$k * $scale}]
            element truss [expr {$first + $node}] [expr {$first + $node - 1}] \
                [expr {$first + $node}] 1.0 [expr {$first + $node}]
        }
    }
    constraints Transformation
    numberer $numberer
    system $system
}

scenario "the lowest mode beside bars of 1e30 is the softer chain's" {
    # The masses of 1e8 on their bars of 1e-4 give the two lowest modes, 2.7e-5 apart, far below
    # the round-off of K. Asked for one, the solvers gave the stiffer chain's, 9.999980e-13, for
    # the first with success: the count below it was refused, its pivots below 1e-30 of the bars
    # of 1e30 though far above their own round-off. Asked for six, the default solver gave the
    # two 9.999815e-13 and 9.999874e-13, the Ritz pairs of their shapes by the sums of the bars'
    # tangents' products. The eigenvalues and the shape, the softer chain's masses of 1e8 and the
    # two beyond them moving alone, are those of a solution to 80 digits.
    set nodes {2 3 4 5 6 7 8 9 10 102 103 104 105 106 107 108 109 110}
    set masses {1e4 10 1 1 1 1e4 1e8 1 1 1e4 10 1 1 1 1e4 1e8 1 1}
    set wanted {0 0 0 0 0 0 0 0 0 9.99998e-35 9.99998e-17 9.99998e-7 9.99998e-7 9.99998e-7
        1.999996e-6 1.0 1.0 1.0}
    # Under a numbering that leaves the shapes no digits in the soft bars, the pivots of K's
    # factor are judged by the elements at their own DOFs, not by the bars of 1e30 elsewhere: the
    # factor forms and bounds the mode, where no factor did and it was refused.
    foreach {numberer system solver count} {
        Plain UmfPack -fullGenLapack 1
        Plain BandSPD -fullGenLapack 1
        Plain SparseSYM {} 1
        Plain SparseSYM -genBandArpack 1
        Plain SparseSYM {} 6
        Plain SparseSYM -genBandArpack 6
        RCM UmfPack {} 1
        RCM UmfPack -fullGenLapack 2
        RCM BandGeneral -genBandArpack 1
    } {
        stiffChains $numberer $system
        set lowest [lrange {9.99970980059e-13 9.99997980004e-13} 0 [expr {$count - 1}]]
        near [lrange [eigen {*}$solver $count] 0 1] $lowest 1e-6
        set shape [lmap node $nodes {lindex [nodeEigenvector $node 1] 0}]
        holds {[turnBetween $shape $wanted $masses] < 1e-8}
    }
}

# Beside the twin chains, a lattice of 110 by 110 nodes of mass 1 along x joined by bars of 100
# to their neighbours, one node fixed: its profile is wider than a count within it would take.
proc stiffChainsBesideLattice {system} {
    stiffChains Plain $system
    uniaxialMaterial Elastic 9999 100.0
    set width 110
    for {set node 0} {$node < $width * $width} {incr node} {
        node [expr {10000 + $node}] [expr {100.0 + $node}] -mass 1.0
    }
    fix 10000 1
    set element 10000
    for {set node 0} {$node < $width * $width} {incr node} {
        set tag [expr {10000 + $node}]
        if {($node + 1) % $width != 0} {
            element truss [incr element] $tag [expr {$tag + 1}] 1.0 9999
        }
        if {$node + $width < $width * $width} {
            element truss [incr element] $tag [expr {$tag + $width}] 1.0 9999
        }
    }
}

scenario "beyond the profile's size, the count beside bars of 1e30 still finds the softer chain's mode" {
    # The sparse count refused its pivots below 1e-30 of the bars of 1e30, and SparseSYM gave the
    # stiffer chain's first mode, 9.999980e-13, for the first with success, and so did
    # -genBandArpack.
    stiffChainsBesideLattice SparseSYM
    near [eigen 1] 9.99970980059e-13 1e-6
}

# A floor of 3 by 3 bays of 5 on columns of 3 on springs, without a diaphragm, a mass of 1 on
# every DOF of its 16 joints, its edge beam from joint 10000 to 10100 1e8 times as stiff in
# bending and torsion as the others.
proc floorOfMasses {} {
    set materials [springsUnderColumns 0]
    set joints {}
    set element 0
    foreach i {0 1 2 3} {
        foreach j {0 1 2 3} {
            set top [expr {10000 + 100 * $i + $j}]
            node $top [expr {5.0 * $i}] [expr {5.0 * $j}] 3.0
            node [expr {$top + 10000}] [expr {5.0 * $i}] [expr {5.0 * $j}] 0.0
            node [expr {$top + 80000}] [expr {5.0 * $i}] [expr {5.0 * $j}] 0.0
            fix [expr {$top + 80000}] 1 1 1 1 1 1
            element zeroLength [incr element] [expr {$top + 80000}] [expr {$top + 10000}] \
                -mat {*}$materials -dir 1 2 3 4 5 6
            element elasticBeamColumn [incr element] [expr {$top + 10000}] $top \
                0.04 2e8 8e7 2e-4 2e-4 2e-4 1
            mass $top 1.0 1.0 1.0 1.0 1.0 1.0
            lappend joints $top
        }
    }
    foreach top $joints {
        foreach other [list [expr {$top + 100}] [expr {$top + 1}]] {
            if {$other in $joints && ($other - $top == 100 || $other % 100 != 0)} {
                set I [expr {$top == 10000 && $other == 10100 ? 2e4 : 2e-4}]
                element elasticBeamColumn [incr element] $top $other 0.04 2e8 8e7 $I $I $I 2
            }
        }
    }
    constraints Transformation
    numberer RCM
    system BandSPD
}

scenario "the second mode of a floor, 4e-7 of itself from the third, is given, not refused as none" {
    # The floor's second and third modes lie 4e-7 of themselves apart, and the shapes of two
    # held the third: the Ritz pair of the second that the corrections by the residuals gave had a
    # residual of 0.999 of its K·φ, and the dense solver's modes were refused as "not a mode of
    # the model", where asked for three every solver gave them. The lowest three in 30 digits:
    # 0.0175816763711 0.0177433576654 0.0177433647355.
    foreach solver {-fullGenLapack {}} {
        floorOfMasses
        near [eigen {*}$solver 2] {0.0175816763711 0.0177433576654} 1e-6
    }
}

# Chains of bars from 100 to 1e11 under masses from 1 to 1e8 and a mass of 1e300 at the end, one
# for each pair of the first node's tag less one and the factor on its stiffnesses; a second one
# is joined at its node 6 to the first's by a spring of `joint`.
proc heavyChains {copies {joint 0.0}} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {first stiffer} $copies {
        foreach tag {1 2 3 4 5 6 7 8 9 10 11 12} {
            node [expr {$first + $tag}] [expr {$tag - 1.0}]
        }
        fix [expr {$first + 1}] 1
        foreach tag {1 2 3 4 5 6 7 8 9 10 11} E {1e8 100 100 1e5 1e5 100 1e5 1e8 1e11 1e11 1e8} {
            set element [expr {$first + $tag}]
            uniaxialMaterial Elastic $element [expr {$E * $stiffer}]
            element truss $element $element [expr {$element + 1}] 1.0 $element
        }
        foreach tag {2 3 4 5 6 7 8 9 10 11 12} m {100 1 1e8 1 1 1 1e4 1e4 1 1 1e300} {
            mass [expr {$first + $tag}] $m
        }
    }
    if {$joint > 0.0} {
        uniaxialMaterial Elastic 10000 $joint
        element zeroLength 10000 6 5006 -mat 10000 -dir 1
    }
    system BandGeneral
}

scenario "masses of 1e300 on springs give their modes, of a near pair too, and no NaN" {
    # Two chains whose stiffnesses are 3e-5 apart, each with a mass of 1e300 at its end: inverse
    # iteration from a shape of unit modal mass reached 3e148 at the mass, M·z overflowed, and
    # both solvers refused the first mode for a residual of "-nan". Its eigenvalue, of a solution
    # in 400 digits, is 3.333331111e-299.
    foreach solver {-fullGenLapack {}} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach {first stiffer} {0 1.0  5000 1.000032514352297} {
            foreach tag {1 2 3 4 5 6 7} {
                node [expr {$first + $tag}] [expr {$tag - 1.0}]
            }
            fix [expr {$first + 1}] 1
            foreach tag {1 2 3 4 5 6} E {1e12 1e8 100 100 1e8 100} {
                set element [expr {$first + $tag}]
                uniaxialMaterial Elastic $element [expr {$E * $stiffer}]
                element truss $element $element [expr {$element + 1}] 1.0 $element
            }
            foreach tag {2 3 4 5 6 7} m {1 1e4 10 1e4 10 1e300} {
                mass [expr {$first + $tag}] $m
            }
        }
        numberer AMD
        system SparseSYM
        near [eigen {*}$solver 1] 3.333331111e-299 1e-6
    }
    # A chain whose stiffnesses spread from 100 to 1e11 beside such a mass: its first mode came
    # out "-nan" with success, then was refused as no mode. Its eigenvalue lies at the round-off
    # of the largest, the dense solution's -3.6e-5, and so did the shift that refined it.
    heavyChains {0 1.0}
    near [eigen -fullGenLapack 1] 3.33000000111e-299 1e-6
    # Two such chains 1e-4 apart, joined by a spring of 1.3e-4: the pair came out -3.76e-37 twice
    # with success, then was refused as no mode. The shapes are judged at the masses of 1e300.
    set pair {0 1.0  5000 0.9999007720545674}
    heavyChains $pair 1.328246900017681e-4
    near [eigen 2] {3.32967536992e-299 3.33000600985e-299} 1e-6
    heavyChains $pair 1.328246900017681e-4
    near [eigen -fullGenLapack 2] {3.32967536992e-299 3.33000600985e-299} 1e-6
    holds {[turnBetween [entriesOf 1 {12 1 5012 1}] {0.0178598704582 1.0} {1 1}] < 1e-6}
    holds {[turnBetween [entriesOf 2 {12 1 5012 1}] {1.0 -0.0178598704582} {1 1}] < 1e-6}
}

scenario "two chains beside masses of 1e300 give their near pair under ties of either kind" {
    # Chains of bars 1.8e-3 apart in stiffness, each with a tie across its stiff bar and a mass of
    # 1e300 at its end, joined by a soft spring: the refinement's steps of unit modal mass reached
    # 1e149 at the masses, M·Z overflowed and the steps were dropped, and the dense solution's
    # first mode, the second chain's end swinging alone at 9.9824e-299, was refused for a
    # residual of 0.5, under Lagrange by both solvers. The pair, of a solution in 700 digits:
    set pair {3.32761303809597e-299 3.3334874816458e-299}
    foreach handler {Lagrange Transformation} {
        foreach {solver numModes} {-fullGenLapack 2  {} 1} {
            wipe
            model basic -ndm 1 -ndf 1
            foreach {first E} {0 100.0  5000 99.82399757479166} {
                foreach tag {1 2 3 4 5} {
                    node [expr {$first + $tag}] [expr {$tag - 1.0}]
                }
                fix [expr {$first + 1}] 1
                foreach tag {1 2 3 4} stiffer {1 1 1e6 1} {
                    set element [expr {$first + $tag}]
                    uniaxialMaterial Elastic $element [expr {$E * $stiffer}]
                    element truss $element $element [expr {$element + 1}] 1.0 $element
                }
                foreach tag {2 3 4 5} m {100 1 10 1e300} {
                    mass [expr {$first + $tag}] $m
                }
                equalDOF [expr {$first + 3}] [expr {$first + 4}] 1
            }
            uniaxialMaterial Elastic 9 0.013529468523023426
            element zeroLength 9 2 5002 -mat 9 -dir 1
            constraints $handler
            numberer AMD
            system BandGeneral
            foreach value [eigen {*}$solver $numModes] expected [lrange $pair 0 $numModes-1] {
                near $value $expected 1e-6
            }
        }
    }
}

scenario "two unjoined near copies beside masses of 1e300 give the softer copy's mode first" {
    # Chains 1e-5 apart in stiffness whose bars of 1e11 ate the soft bars of 1e-4 beside them, a
    # mass of 1e300 at each end: the dense solution's lowest values are round-off, and its shapes
    # held the stiffer copy alone. Refined alone, the one shape asked for gave that copy's mode,
    # 4.999992e-305, the softer's was found missed below it, and every call was refused as moving
    # the stiffness that round-off ate; which copy the shapes held turned on the last digit of
    # the soft bars. The pair, of a solution in 450 digits:
    set pair {4.999942547847482e-305 4.999992495008759e-305}
    wipe
    model basic -ndm 1 -ndf 1
    foreach first {0 5000} {
        foreach tag {1 2 3 4 5 6 7 8 9 10 11} {
            node [expr {$first + $tag}] [expr {$tag - 1.0}]
        }
        fix [expr {$first + 1}] 1
    }
    set soft 9.999999999999999e-05
    set element 0
    foreach first {0 5000} stiffer {1.0 0.9999900105527502} {
        foreach tag {1 2 3 4 5 6 7 8 9 10} E [list 1e11 1e5 100 100 $soft 1e8 $soft 1e11 100 1e5] {
            uniaxialMaterial Elastic [incr element] [expr {$E * $stiffer}]
            element truss $element [expr {$first + $tag}] [expr {$first + $tag + 1}] 1.0 $element
        }
    }
    foreach first {0 5000} {
        foreach tag {2 3 4 5 6 7 8 9 10 11} m {1e8 1 1 100 1 100 1 1 1e8 1e300} {
            mass [expr {$first + $tag}] $m
        }
    }
    foreach {solver numModes numberer system} {
        -fullGenLapack 1 AMD SProfileSPD
        {} 1 RCM ProfileSPD
        -fullGenLapack 2 AMD SparseSYM
    } {
        wipeAnalysis
        constraints Transformation
        numberer $numberer
        system $system
        near [eigen {*}$solver $numModes] [lrange $pair 0 $numModes-1] 1e-6
    }
}

scenario "two free near copies joined by a soft spring give the pair of their stiff bars" {
    # Chains of bars of 1e11 and 1e8 under masses of 10 to 1e8, the second 2e-5 softer, joined by
    # a spring of 1.9e-5: the pair at 1e10 came out right, but the shares of the modes of
    # 3.8e-13 to 9990 that round-off left in the shape of its first, weighed as of the pair's
    # other mode, turned it by 2e-3, and the modes were refused as moving the stiffness that
    # round-off ate. The modes, of a solution in 100 digits:
    set modes {0.0 3.8299838880254235e-13 9989.807568025764 9990.012084512453
        9999796279.019272 10000001000.0 100107940549.65932}
    foreach {system numModes} {BandGeneral 6 ProfileSPD 7} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach first {0 5000} {
            foreach tag {1 2 3 4} {
                node [expr {$first + $tag}] [expr {$tag - 1.0}]
            }
        }
        foreach element {1 2 3 4 5 6} {from to} {1 2 2 3 3 4 5001 5002 5002 5003 5003 5004} E {
            1e11 1e8 1e11 99997952790.39745 99997952.79039745 99997952790.39745
        } {
            uniaxialMaterial Elastic $element $E
            element truss $element $from $to 1.0 $element
        }
        uniaxialMaterial Elastic 7 1.9151836538569603e-05
        element zeroLength 7 3 5003 -mat 7 -dir 1
        foreach first {0 5000} {
            foreach tag {1 2 3 4} m {10 1e8 1 1e4} {
                mass [expr {$first + $tag}] $m
            }
        }
        constraints Transformation
        numberer Plain
        system $system
        foreach value [eigen -fullGenLapack $numModes] expected [lrange $modes 0 $numModes-1] {
            near $value $expected [expr {$expected == 0.0 ? 1e-30 : 1e-6}]
        }
    }
}

scenario "each part of a model that nothing joins keeps the digits of its own modes" {
    # Two bars of consistent mass that a removal left apart, one tied by a penalty of 1e12: the
    # dense solution of the whole gave the free bar's motion of 0 mixed with its mode of 811 by
    # 3e-8, and its modes were refused. The modes, of a solution in 60 digits: 0 0 810.859979566
    # 39574.0815338 428480353961 2.51658088629e13.
    foreach largest {-findLargest {}} {
        wipe
        model basic -ndm 1 -ndf 1
        foreach tag {1 2 3 4 5 6} x {0.0 0.5 2.0 1.5 4.0 5.0} {
            node $tag $x
        }
        foreach {tag i j E rho} {1 1 2 100.0 5.919641024298513  3 3 4 1e5 0.544504779259742
                                 4 4 5 1e11 0  5 5 6 100.0 0.12516432201456779} {
            uniaxialMaterial Elastic $tag $E
            element truss $tag $i $j 1.0 $tag -rho $rho -cMass 1
        }
        mass 3 10.0
        mass 6 10.0
        equalDOF 5 6 1
        constraints Penalty 1e10 1e12
        numberer AMD
        system UmfPack
        set values [eigen -fullGenLapack {*}$largest 6]
        holds {abs([lindex $values 0]) < 1e-9 && abs([lindex $values 1]) < 1e-9}
        near [lrange $values 2 3] {810.859979566 39574.0815338} 1e-6
        near [lrange $values 4 5] {428480353961 2.51658088629e13} 1e-6
    }
}

scenario "an equation that nothing holds and nothing weighs leaves the check its factor" {
    # The rotations of a node that no element joins left the factor of K in quadruple precision
    # a pivot of 0, and without it the floor's first mode, short of the digits, went unrefined:
    # both solvers gave 1.760637e-02 for 0.0175816763711 with success. After a frame's member was
    # removed so, its first seven modes were refused under every solver.
    foreach solver {-fullGenLapack {}} {
        floorOfMasses
        node 77 20.0 20.0 3.0
        fix 77 1 1 1 0 0 0
        near [eigen {*}$solver 1] 0.0175816763711 1e-6
    }
}

# A free chain of bars 100 100 1e11 100 and 1e-4 with their consistent masses and a mass of 23.1
# at node 2: its stiffness eigenvalues are 0, 1.19999892e-4, 46.24554, 163.8526, 439.9019, 2e11.
proc freeChainBesideStiffBar {system} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {tag x} {1 0.0 2 0.5 3 2.0 4 3.0 5 4.0 6 5.0} {
        node $tag $x
    }
    foreach {tag i j k rho} {
        1 1 2 100 9.07  2 2 3 100 1.85  3 3 4 1e11 0.62  4 4 5 100 0.0142
        5 5 6 9.999999999999999e-05 0.0177
    } {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $i $j 1.0 $tag -rho $rho -cMass 1
    }
    mass 2 23.1
    constraints Transformation
    numberer Plain
    system $system
}

scenario "the lowest of the highest modes is bounded by the gap below it that a count proves, or by its residual" {
    # Asked for the highest five, the banded standard solver gave the lowest 1.199943e-04 with
    # success, its bound taken with the gap of 46 to the mode above where 0 lies 1.2e-4 below.
    foreach system {SparseGEN BandGeneral} {
        freeChainBesideStiffBar $system
        captureMessages {set refused [catch {eigen -symmBandLapack -standard -findLargest 5} found]}
        if {$refused} {
            contains $found "mode 1 of SymBandEigenSOE, 0.00011999"
        } else {
            near [lindex $found 0] 1.19999892e-4 1e-6
        }
        freeChainBesideStiffBar $system
        set found [eigen -symmBandLapack -standard -findLargest 6]
        near [lindex $found 1] 1.19999892e-4 1e-6
        near [lindex $found 2] 46.2455404 1e-6
    }
}

# That chain with a node of 0.01 tied to its free end.
proc tiedChainBesideStiffBar {handler system} {
    freeChainBesideStiffBar $system
    node 7 5.0
    mass 7 0.01
    equalDOF 6 7 1
    constraints $handler
}

# A free chain of four bars whose last, 7e10 times as stiff as the others, ends at a node of no
# mass.
proc chainWithMasslessEnd {system} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {tag x} {1 0.0 2 0.5 3 1.5 4 2.0 5 2.5} {
        node $tag $x
    }
    foreach {tag k rho} {1 0.00517876 0.8347  2 0.0239955 0.324  3 0.000204525 3.6532  4 7.49323e10 0.0} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag -rho $rho -cMass 1
    }
    constraints Transformation
    numberer Plain
    system $system
}

scenario "of the highest modes, a shape is taken without its share of the motions that strain nothing" {
    # Their rigid-body motion not found, the shapes that -fullGenLapack gave held some 1e-4 of it
    # in their modal mass, which lowered the lowest quotient as much, and passed.
    foreach {handler system solver} {
        Transformation BandGeneral -fullGenLapack  Lagrange UmfPack -fullGenLapack
        Lagrange SparseGEN {}
    } {
        tiedChainBesideStiffBar $handler $system
        near [lindex [eigen {*}$solver -findLargest 5] 0] 6.29381432954e-3 1e-6
    }
    foreach {system solver} {BandGeneral -fullGenLapack  SparseGEN {}  UmfPack -genBandArpack} {
        chainWithMasslessEnd $system
        set found [eigen {*}$solver -findLargest 3]
        foreach value $found expected {1.42308409371e-3 0.0598023386715 0.309588957843} {
            near $value $expected 1e-6
        }
    }
}

# A chain fixed at node 1 whose second bar, 7e9 times as stiff as the others, joins a node of no
# mass to the rest, its last node tied to one of 0.0843 under `handler`: its modes are
# 6.0575e-05, 0.0686427 and 0.0727250.
proc tiedChainWithMasslessJoint {handler system} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {tag x} {1 0.0 2 1.0 3 2.5 4 4.5 5 6.0 6 6.0} {
        node $tag $x
    }
    fix 1 1
    foreach {tag k rho} {1 0.00202981 0.0  2 1.47228e10 0.0  3 0.000131621 0.0449  4 0.00875696 0.0136} {
        uniaxialMaterial Elastic $tag $k
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag -rho $rho -cMass 1
    }
    mass 4 0.9166
    mass 6 0.0843
    equalDOF 5 6 1
    constraints $handler
    numberer Plain
    system $system
}

scenario "the highest mode of a model with a massless DOF is bounded by the gap that a count proves below it" {
    # Beside a bar 1e10 times as stiff no count in double precision proves a gap, and the highest
    # mode, 7.272492e-02 for 7.272500e-02, was bounded by a gap of its own size where the next lies
    # 5.6 % below, and passed. A count in quadruple precision proves that gap; within it, a step of
    # inverse iteration gives the mode, and beside Lagrange multipliers it is refused.
    foreach system {BandGeneral UmfPack} {
        tiedChainWithMasslessJoint Transformation $system
        near [eigen -fullGenLapack -findLargest 1] 0.0727249979 1e-6
        tiedChainWithMasslessJoint Lagrange $system
        captureMessages {set refused [catch {eigen -fullGenLapack -findLargest 1} found]}
        if {$refused} {
            contains $found "mode 1 moves it"
        } else {
            near $found 0.0727249979 1e-6
        }
    }
}

# A space portal on springs whose corner carries, on equalDOF, a node with two bars that lie in
# x-z down to a support, a mass across them free to swing: it moves alone and strains nothing.
proc portalWithHungMass {} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y z} {1 0 0 0  2 5 0 0  3 0 0 3  4 5 0 3  11 0 0 0  12 5 0 0} {
        node $tag $x $y $z
    }
    fix 11 1 1 1 1 1 1
    fix 12 1 1 1 1 1 1
    set material 0
    foreach {base springs} {1 {0.02 0.03 6.5 0.03 0.05 0.02}  2 {0.07 0.003 12.5 0.27 0.09 0.004}} {
        set materials {}
        foreach k $springs {
            uniaxialMaterial Elastic [incr material] $k
            lappend materials $material
        }
        element zeroLength $base [expr {10 + $base}] $base -mat {*}$materials -dir 1 2 3 4 5 6
    }
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    element elasticBeamColumn 3 1 3 0.04 2e8 8e7 2e-4 1.9e-4 1.4e-4 1 -mass 0.47 -cMass
    element elasticBeamColumn 4 2 4 0.04 2e8 8e7 2e-4 4.1e-4 8.6e-5 1
    element elasticBeamColumn 5 3 4 0.04 2e8 8e7 2e-4 1.0e-4 2.3e-4 2 -mass 0.68 -cMass
    model basic -ndm 3 -ndf 3
    node 20 5 0 3
    node 21 5.5 0 1
    node 22 7 0 1
    fix 22 1 1 1
    uniaxialMaterial Elastic 20 44609.0
    uniaxialMaterial Elastic 21 87215.0
    element truss 6 20 21 1.0 20
    element truss 7 21 22 1.0 21
    mass 21 5.9 2.9 0
    equalDOF 4 20 1 2 3
    constraints Transformation
}

scenario "a mass across bars that stiffen it only along them is a mode of 0 that strains nothing" {
    # Its mode of 0 was not among the motions that strain nothing: it came out 8.4e-30 to 2e-31,
    # and -fullGenLapack 1 of the like beside a frame refused its 9.5e-216 as if the stiff
    # parts' round-off had left it there.
    foreach {numberer system solver} {
        Plain SparseSPD {}  RCM SparseSPD {}  AMD ProfileSPD -genBandArpack  RCM FullGeneral {}
        RCM SparseSPD -fullGenLapack
    } {
        portalWithHungMass
        numberer $numberer
        system $system
        holds {[lindex [eigen {*}$solver 4] 0] == 0.0}
        set across [lindex [nodeEigenvector 21 1] 1]
        foreach entry [concat [nodeEigenvector 4 1] [nodeEigenvector 21 1]] {
            holds {abs($entry) <= 1e-8 * abs($across) || $entry == $across}
        }
    }
}

# A mass of 10 on a bar of 1e-4 to a pair of unit masses that penalties tie, on a bar of 1e5 to a
# mass of 1e300, free, its equations in the order of AMD.
proc chainBesideHugeMass {penalties} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach tag {1 2 3 4} m {10.0 1.0 1.0 1e300} {
        node $tag [expr {$tag - 1.0}] -mass $m
    }
    foreach tag {1 2 3} E {1e-4 1e-4 1e5} {
        uniaxialMaterial Elastic $tag $E
        element truss $tag $tag [expr {$tag + 1}] 1.0 $tag
    }
    equalDOF 2 3 1
    constraints Penalty {*}$penalties
    numberer AMD
}

scenario "a free chain beside a mass of 1e300 gives its soft mode where the penalties' round-off drowns it" {
    # Under penalties of 1e14 and 1e13 its rigid-body mode and its soft mode, 1e-5, lie at the
    # round-off of the tie's 2e13 in a dense solution, which gave 0 and -1e-304, and the first
    # was refused as held "by a force that stands for inf times" its eigenvalue. Its modes, of a
    # solution in 60 digits, are 0 and 9.99999999e-6.
    foreach system {ProfileSPD BandGeneral} {
        chainBesideHugeMass {1e14 1e13}
        system $system
        set values [eigen -fullGenLapack 2]
        holds {[lindex $values 0] == 0.0}
        near [lindex $values 1] 9.99999999e-6 1e-6
        # The soft mode swings the mass of 10 alone.
        holds {abs([nodeEigenvector 4 2]) <= 1e-8 * abs([nodeEigenvector 1 2])}
    }
}

scenario "a mode of 0 held by round-off is told by the eigenvalue that its force stands for" {
    # The chain above under penalties of 1e18: the dense solution gives its soft mode, 1e-5, as 0,
    # and the force that the penalties' round-off leaves on the mass of 10 is all that tells it.
    # Beside no eigenvalue that keeps a sign, that force was told as "inf times" the mode's 0.
    # Under 1e16 the elements' K in quadruple precision keeps the bar of 1e-4 beside the tie, and
    # refines the modes to 0 and 1e-5; under 1e18 too, where their factor of K - σ·M holds the
    # chain's one rigid-body motion alone. Its modes, of a solution in 400 digits, are 0 and
    # 9.99999999e-6.
    chainBesideHugeMass {1e16 1e16}
    near [lindex [eigen -fullGenLapack 2] 1] 1e-5 1e-6
    chainBesideHugeMass {1e18 1e18}
    set messages [captureMessages {set code [catch {eigen -fullGenLapack 2} values]}]
    if {$code == 0} {
        holds {[lindex $values 0] == 0.0}
        near [lindex $values 1] 9.99999999e-6 1e-6
    } else {
        contains $messages "leaves mode 1 unbalanced at node 1 DOF 1, by a force that stands for\
            an eigenvalue of 1e-05, where the solver gives mode 1 an eigenvalue of 0, which is not\
            the model's to the digits given"
        holds {![string match *inf* $messages]}
    }
}

scenario "the banded standard solver keeps the digits of the modes beside a motion of 0" {
    # A frame of three bays and two storeys with rigid zones at its beams' ends, on columns of
    # which some are pinned and one is free, and bars hung from it: a bar that swings freely
    # leaves A singular to its round-off, its factor's solutions are that motion's, and the
    # iteration by it left the fourth mode, 1346.636, a residual of 2.4e-7 of its K·φ, refused
    # as no mode of the model. The lowest eight of the standard problem in 50 digits:
    set lowest {0 0 926.2442715 1346.636410 3485.605671 22669.83298 35944.78332 36854.35628}
    wipe
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {
        1 0 0  2 5 0  3 10 0  4 15 0  101 0 3  102 5 3  103 10 3  104 15 3  201 0 6  202 5 6
        203 10 6  204 15 6  50202 0.25 3  50204 5.4 3  50205 4.75 3  50206 10.4 3  50207 9.6 3
        50209 14.6 3  50402 0.4 6  50404 5.4 6  50405 4.6 6  50406 10.4 6  50407 9.6 6
        50409 14.6 6
    } {
        node $tag $x $y
    }
    foreach tag {1 3 4} {
        fix $tag 1 1 0
    }
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {81000 15 6  81001 16 4  81010 5 6  81011 6 4  81012 7 4  81020 15 0
                       81021 15 -2  81022 17 -2} {
        node $tag $x $y
    }
    fix 81012 1 1
    fix 81022 1 1
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
    set tag 0
    foreach {i j A I} {
        1 101 0.02 0.0002  2 102 0.02 0.04613994914096555  3 103 0.02 0.0002  4 104 0.02 0.0002
        101 201 0.02 0.0002  102 202 0.02 0.0002  103 203 2.3632352025261536 0.023632352025261535
        50202 50205 0.02 0.11667356407234668  50204 50207 0.02 0.0002  50206 50209 0.02 0.1764809498390851
        50402 50405 0.02 0.0002  50404 50407 0.02 0.0002  50406 50409 21.792513573483838 0.2179251357348384
    } {
        element elasticBeamColumn [incr tag] $i $j $A 2e8 $I 1
    }
    foreach {i j E} {
        102 203 83113919.02141318  103 204 83113919.02141318  81000 81001 63674.070994441434
        81010 81011 220265.5080162474  81011 81012 1883835.995881972
        81020 81021 528842.1034887971  81021 81022 71889.56663587842
    } {
        uniaxialMaterial Elastic [incr tag] $E
        element truss $tag $i $j 1.0 $tag
    }
    foreach {retained constrained} {
        101 50202  102 50205  102 50204  103 50207  103 50206  104 50209  201 50402  202 50405
        202 50404  204 50409
    } {
        rigidLink beam $retained $constrained
    }
    foreach {retained constrained dofs} {
        101 102 1  101 103 1  201 202 1  201 204 1  204 81000 {1 2}  202 81010 {1 2}
        4 81020 {1 2}
    } {
        equalDOF $retained $constrained {*}$dofs
    }
    constraints Transformation
    numberer RCM
    set found [eigen -symmBandLapack -standard 8]
    near [lrange $found 0 1] {0 0} 1e-12
    near [lrange $found 2 end] [lrange $lowest 2 end] 1e-6
}

scenario "the banded standard solver keeps the digits of the modes beside a rotation that round-off makes negative" {
    # A lattice of three rows of five nodes pinned at one corner alone, free to turn about it, its
    # bars of 100 but four of 1e4-1e9: A is not definite by its rotation's round-off, -1e-9, and
    # the iteration by the factor just below it left the fourth mode, 29.24987, a residual of 2e-6
    # of its K·φ, refused as no mode of the model. The lowest ten in 60 digits:
    set lowest {0 5.379721429 10.41019841 29.24986963 36.24154575 46.50696521 56.50165466
                59.56955455 76.99816359 92.19990479}
    barLattice 4 2 {
        1 2 100  2 3 100  3 4 100  4 5 100  6 7 100  7 8 100  8 9 100  9 10 100  11 12 1e9
        12 13 100  13 14 100  14 15 100  1 6 100  2 7 1e4  3 8 1e8  4 9 100  5 10 100  1 7 100
        3 7 100  3 9 100  5 9 100  6 11 100  7 12 100  8 13 100  9 14 100  10 15 100  7 11 100
        7 13 100  9 13 100  9 15 1e5
    } {2 1  3 1  4 1e8  5 2  7 1  8 1  9 2  10 1  11 1  12 1  13 1  14 1e8  15 1} {fix 1 1 1}
    constraints Plain
    numberer RCM
    foreach system {BandSPD SparseSYM UmfPack} {
        system $system
        set found [eigen -symmBandLapack -standard 10]
        near [lindex $found 0] 0 1e-8
        near [lrange $found 1 end] [lrange $lowest 1 end] 1e-7
    }
}

scenario "the dense solver keeps its refined lowest modes where shapes stepped beyond the block balance no better" {
    # A lattice of two rows of five nodes, pinned at one corner, on a roller at the other, its bars
    # of 100 but five of 1e4-1e9, its supports held by penalties of 1e88: every dense eigenvalue
    # below some 1e72 is round-off, and the shapes stepped beyond the block gave a set no better
    # balanced than the block's own but lower, -1.6e27 for its first, refused as unbalanced where
    # the block's refined modes are the model's. The lowest eight of the rigid limit:
    set lowest {2.37314747e-07 5.89477098e-07 5.14623813 10 17.9212351 33.7908531 44.0370423
                76.8261065}
    barLattice 4 1 {
        1 2 100  2 3 1e4  3 4 100  4 5 100  6 7 100  7 8 100  8 9 100  9 10 1e4  1 6 1e9
        2 7 100  3 8 100  4 9 100  5 10 1e6  1 7 100  3 7 100  3 9 100  5 9 100
    } {2 2  3 2  4 1  5 1e8  6 1e8  8 1  9 1} {fix 1 1 1; fix 5 0 1}
    constraints Penalty 1e88 1e50
    numberer Plain
    system BandSPD
    near [eigen -fullGenLapack 8] $lowest 1e-6
}

scenario "two near copies of a fixed chain beside masses of 1e300 keep the pair the dense solution gives at their round-off" {
    # Bars of 1e11 to 1e-4, the second chain 5e-5 softer, each ending in a mass of 1e300: the
    # block from a shift below the round-off of 1e11 turned the pair into -1.6e-22 and 0, and the
    # first was refused as moving a stiffness that round-off ate. Their modes, of a solution in
    # 450 digits, are 9.99947999e-305 and 9.99997999e-305.
    wipe
    model basic -ndm 1 -ndf 1
    set bars {1e11 100 100 1e8 1e11 1e-4 1e5}
    set masses {1e4 1e4 100 100 100 1e8 1e300}
    foreach first {0 5000} stiffer {1.0 0.99995} {
        for {set t 1} {$t <= 8} {incr t} {
            node [expr {$first + $t}] [expr {$t - 1.0}]
        }
        fix [expr {$first + 1}] 1
        foreach E $bars m $masses t {1 2 3 4 5 6 7} {
            set e [expr {$first + $t}]
            uniaxialMaterial Elastic $e [expr {$E * $stiffer}]
            element truss $e $e [expr {$e + 1}] 1.0 $e
            mass [expr {$e + 1}] $m
        }
    }
    constraints Transformation
    numberer RCM
    system ProfileSPD
    set values [eigen -fullGenLapack 2]
    near [lindex $values 0] 9.99947999e-305 1e-6
    near [lindex $values 1] 9.99997999e-305 1e-6
}

# A plate of nx by ny squares of 1 of the shell `type`, of modulus E and `thick`, masses of 1 along
# the translations and of `turning` about the axes, its first square on a brick 1 deep, 1e12 times
# as stiff, of masses `brickMass`, tied to the square's corners by equalDOF; nothing holds either.
proc plateOnBrick {type nx ny E thick turning brickMass} {
    wipe
    model basic -ndm 3 -ndf 6
    for {set j 0} {$j <= $ny} {incr j} {
        for {set i 0} {$i <= $nx} {incr i} {
            set node [expr {1 + $i + ($nx + 1) * $j}]
            node $node $i $j 0.0
            mass $node 1.0 1.0 1.0 $turning $turning $turning
        }
    }
    section ElasticMembranePlateSection 1 $E 0.3 $thick 0.0
    set tag 0
    for {set j 0} {$j < $ny} {incr j} {
        for {set i 0} {$i < $nx} {incr i} {
            set at [expr {1 + $i + ($nx + 1) * $j}]
            element $type [incr tag] $at [expr {$at + 1}] [expr {$at + $nx + 2}] \
                [expr {$at + $nx + 1}] 1
        }
    }
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 [expr {$E * 1e12}] 0.25 0.0
    foreach base {101 102 103 104} top {111 112 113 114} \
        corner [list 1 2 [expr {$nx + 3}] [expr {$nx + 2}]] {
        lassign [nodeCoord $corner] x y
        node $base $x $y -1.0
        node $top $x $y 0.0
        mass $base $brickMass $brickMass $brickMass
        mass $top $brickMass $brickMass $brickMass
        equalDOF $corner $top 1 2 3
    }
    element stdBrick 100 101 102 103 104 111 112 113 114 1
    model basic -ndm 3 -ndf 6
}

# A plate of 4 by 3 ShellDKGQ squares, of modulus 2e5 and 0.05 thick, on a brick fixed at its
# base; masses of 1 but 0.01 about the plate's axes.
proc plateOnStiffBrick {} {
    plateOnBrick ShellDKGQ 4 3 2e5 0.05 0.01 1.0
    foreach base {101 102 103 104} {
        fix $base 1 1 1
    }
    constraints Transformation
    numberer RCM
}

# A plate of 3 by 1 ShellMITC4 squares, of modulus 3e4 and 0.2 thick, on springs of 30 along x, y
# and z at three corners, beside a brick that nothing else holds, of masses 0.1; no mass about the
# plate's axes.
proc plateOnSpringsBesideBrick {} {
    plateOnBrick ShellMITC4 3 1 3e4 0.2 0.0 0.1
    uniaxialMaterial Elastic 1 30.0
    foreach corner {1 4 8} {
        node [expr {50 + $corner}] {*}[nodeCoord $corner]
        fix [expr {50 + $corner}] 1 1 1 1 1 1
        element zeroLength [expr {50 + $corner}] [expr {50 + $corner}] $corner -mat 1 1 1 -dir 1 2 3
    }
    constraints Transformation
    numberer RCM
}

scenario "the lowest modes of a plate on a brick 1e12 times as stiff are refined at a shift of their own where the block from below the round-off is refused" {
    # The dense solution gives them at the round-off of its largest eigenvalue, 6.3e16: the block
    # of subspace iteration from a shift below that round-off, -1394, moved them little toward
    # modes of 0.077 and 0.21, and the first was refused at 0.2199 as left unbalanced by the
    # stiff parts' round-off. Its modes as a plate on a rigid brick, in 40 digits:
    set lowest {0.07676421655 0.2140534463}
    foreach system {ProfileSPD BandGeneral} {
        foreach numModes {1 2} {
            plateOnStiffBrick
            system $system
            set values [eigen -fullGenLapack $numModes]
            holds {[llength $values] == $numModes}
            foreach value $values expected [lrange $lowest 0 $numModes-1] {
                near $value $expected 1e-6
            }
        }
    }
}

scenario "a plate on springs beside a free brick 1e12 times as stiff gives its lowest mode asked for alone" {
    # The brick's round-off leaves its motions a stiffness of the plate's: a double solve of K and
    # M gives 1.374291 for the lowest mode. Asked for it alone, inverse iteration by the elements'
    # K left it 2.18645 after four steps, 2e-5 of itself uncertain, and every solver was refused
    # as moving the stiffness that round-off ate at node 1, where asked for two it gave the two.
    # The modes as a plate on a rigid brick, in 40 digits:
    set lowest {2.18642256253 7.4127520087 8.28079277497}
    foreach system {ProfileSPD BandGeneral} {
        foreach solver {-fullGenLapack {}} {
            foreach numModes {1 3} {
                plateOnSpringsBesideBrick
                system $system
                modesAgree [eigen {*}$solver $numModes] [lrange $lowest 0 $numModes-1]
            }
        }
    }
}

# A lattice of 5 by 3 nodes at 1 apart of bars 100 to 1e9, pinned at one corner, masses of 1 and
# 2 but 1e8 at two nodes, and a bar to a node tied by equalDOF to a node of its own.
proc latticeWithHeavyNodes {} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j <= 2} {incr j} {
        for {set i 0} {$i <= 4} {incr i} {
            node [expr {1 + $i + 5 * $j}] $i $j
        }
    }
    node 500 5.0 2.0
    node 501 5.0 2.0
    fix 1 1 1
    uniaxialMaterial Elastic 1 10000.0
    uniaxialMaterial Elastic 2 100.0
    uniaxialMaterial Elastic 3 100.0
    uniaxialMaterial Elastic 4 100.0
    uniaxialMaterial Elastic 5 1000000000.0
    uniaxialMaterial Elastic 6 100.0
    uniaxialMaterial Elastic 7 100.0
    uniaxialMaterial Elastic 8 10000000.0
    uniaxialMaterial Elastic 9 100.0
    uniaxialMaterial Elastic 10 100.0
    uniaxialMaterial Elastic 11 100.0
    uniaxialMaterial Elastic 12 100.0
    uniaxialMaterial Elastic 13 100000000.0
    uniaxialMaterial Elastic 14 100000000.0
    uniaxialMaterial Elastic 15 100.0
    uniaxialMaterial Elastic 16 100.0
    uniaxialMaterial Elastic 17 100.0
    uniaxialMaterial Elastic 18 100.0
    uniaxialMaterial Elastic 19 100.0
    uniaxialMaterial Elastic 20 100.0
    uniaxialMaterial Elastic 21 100.0
    uniaxialMaterial Elastic 22 100.0
    uniaxialMaterial Elastic 23 100.0
    uniaxialMaterial Elastic 24 1000.0
    uniaxialMaterial Elastic 25 100.0
    uniaxialMaterial Elastic 26 100.0
    uniaxialMaterial Elastic 27 100.0
    uniaxialMaterial Elastic 28 100.0
    uniaxialMaterial Elastic 29 100.0
    uniaxialMaterial Elastic 30 100.0
    uniaxialMaterial Elastic 31 1.0
    uniaxialMaterial Elastic 32 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    element truss 3 3 4 1.0 3
    element truss 4 4 5 1.0 4
    element truss 5 6 7 1.0 5
    element truss 6 7 8 1.0 6
    element truss 7 8 9 1.0 7
    element truss 8 9 10 1.0 8
    element truss 9 11 12 1.0 9
    element truss 10 12 13 1.0 10
    element truss 11 13 14 1.0 11
    element truss 12 14 15 1.0 12
    element truss 13 1 6 1.0 13
    element truss 14 2 7 1.0 14
    element truss 15 3 8 1.0 15
    element truss 16 4 9 1.0 16
    element truss 17 5 10 1.0 17
    element truss 18 1 7 1.0 18
    element truss 19 3 7 1.0 19
    element truss 20 3 9 1.0 20
    element truss 21 5 9 1.0 21
    element truss 22 6 11 1.0 22
    element truss 23 7 12 1.0 23
    element truss 24 8 13 1.0 24
    element truss 25 9 14 1.0 25
    element truss 26 10 15 1.0 26
    element truss 27 7 11 1.0 27
    element truss 28 7 13 1.0 28
    element truss 29 9 13 1.0 29
    element truss 30 9 15 1.0 30
    element truss 31 15 500 1.0 31
    element truss 32 501 5 1.0 32
    equalDOF 500 501 1 2
    mass 2 1.0 1.0
    mass 3 2.0 2.0
    mass 4 1.0 1.0
    mass 5 1.0 1.0
    mass 6 100000000.0 100000000.0
    mass 7 2.0 2.0
    mass 8 1.0 1.0
    mass 9 2.0 2.0
    mass 10 2.0 2.0
    mass 11 2.0 2.0
    mass 12 1.0 1.0
    mass 13 2.0 2.0
    mass 14 1.0 1.0
    mass 15 100000000.0 100000000.0
    mass 500 1.0 1.0
    mass 501 1.0 1.0
    constraints Transformation
    numberer Plain
    system SparseGEN
}

scenario "a pair of modes that the dense solution mixes just above the round-off of its largest is refined as one block with the modes at 0" {
    # The largest eigenvalue is 5e8, its round-off some 1e-7: the dense solution gave 7.178544e-07
    # and 7.281582e-07, two mixtures of the modes 3.757860e-07 and 1.070226e-06, and the second
    # was refused as no mode of the model, its residual 0.435 of its K·φ. Its modes in double by
    # the lattice reduced to its free DOFs, which two solvers give alike to 1e-8:
    set lowest {0.0 3.75786037e-07 1.070226461e-06}
    foreach numModes {2 3} {
        latticeWithHeavyNodes
        set values [eigen -fullGenLapack $numModes]
        holds {[llength $values] == $numModes}
        holds {abs([lindex $values 0]) < 1e-12}
        foreach value [lrange $values 1 end] expected [lrange $lowest 1 $numModes-1] {
            near $value $expected 1e-6
        }
    }
}

# Two free chains of `springs` from node 1 and node 1001 on, the second `stiffer` times as stiff,
# masses of `masses` at their nodes, their last nodes joined by a spring of `join`.
proc nearCopyChains {springs masses stiffer join} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach first {0 1000} scale [list 1.0 $stiffer] {
        set t 0
        foreach m $masses {
            node [expr {$first + [incr t]}] [expr {$t - 1.0}]
            mass [expr {$first + $t}] $m
        }
        set t 0
        foreach k $springs {
            set e [expr {$first + [incr t]}]
            uniaxialMaterial Elastic $e [expr {$k * $scale}]
            element truss $e $e [expr {$e + 1}] 1.0 $e
        }
    }
    set last [llength $masses]
    uniaxialMaterial Elastic 5000 $join
    element zeroLength 5000 $last [expr {1000 + $last}] -mat 5000 -dir 1
}

scenario "two near copies beside masses of 1e8 give each mode of a pair that the dense solution mixed" {
    # The dense solution has its eigenvalues to round-off of the largest, and the pairs of the two
    # copies, 1.6e-4 and 4.6e-6 apart, came out mixed: refined each at a shift of its own, one of
    # each pair stayed unbalanced, and the call was refused ("mode 3 of FullGenEigenSOE,
    # 3.44364e-08, is not a mode of the model"). The modes, of a solution in 40 digits:
    set cases {
        {115.11165926417902 2.847364961147938 3.0371081305141803 17.237922365172686
         3174.3187744043585 5427.414003303682 25.447748710011666 58.432943468586814
         67.12245992184317 4972.166222916306 60.81264247651293 17.92297665272534
         102.53362995420399 1.0281332333743138}
        {1 1 1e8 1 1 1 1 1e8 1 1 1e8 1 1 1 1} 1.0001617358697108 0.00012071326120075716
        BandSPD 4 {0 8.045382144e-13 3.443596576e-08 3.444155344e-08}

        {22.323350754099053 5.395578158611702 292.7978938477088 1.8700873724480713
         20.03313565423715 5.96216239415234 2642.3783129239882 3540557.4327677474
         3.4628521253492988 36.73364935693617}
        {1e8 1e8 1 1 1 1 1 1 1e8 1e8 1} 1.000004576586488 0.06515439456469113
        SparseGeneral 8 {0 3.081269813e-10 9.644816327e-09 1.008779036e-08 7.533813128e-08
            7.588550886e-08 4.519838396e-07 4.519859082e-07}
    }
    foreach {springs masses stiffer join system numModes expected} $cases {
        nearCopyChains $springs $masses $stiffer $join
        constraints Transformation
        numberer RCM
        system $system
        set values [eigen -fullGenLapack $numModes]
        modesAgree $values $expected 1e-6 [expr {1e-6 * [lindex $expected 1]}]
    }
}

# A chain of nine nodes fixed at node 1, bars of 100, 1e3, 1e9, 1e5, 1e4, none, 100 and 100,
# nodes 5 and 6 and nodes 7 and 9 tied by equalDOF, masses of 1e8 at nodes 2, 3 and 5 and of 1 to
# 3 at the rest: nodes 7 to 9 move free of the others.
proc chainWithFreeEnd {} {
    unitBarChain {100 1e3 1e9 1e5 1e4 0 100 100}
    equalDOF 5 6 1
    equalDOF 7 9 1
    foreach node {2 3 4 5 6 7 8 9} m {1e8 1e8 1 1e8 3 1 1 1} {
        mass $node $m
    }
}

# A lattice of two rows of four nodes pinned at node 1, bars of 1 to 1e9, masses of 1e8 at nodes
# 3 and 5 and of 1 or 2 at the rest.
proc pinnedLatticeWithHeavyNodes {} {
    barLattice 3 1 {
        1 2 1e8  2 3 100  3 4 1  5 6 100  6 7 1e6  7 8 100  1 5 100  2 6 1e9  3 7 100  4 8 100
        1 6 100  3 6 100  3 8 1
    } {2 1  3 1e8  4 1  5 1e8  6 1  7 2} {fix 1 1 1}
}

scenario "beside ties of 1e10 a free end's chain gives its second mode, far below the ties" {
    # A shift near the second mode, 3.188189e-07, is lost beside the ties' 1e10, and K - σ·M as
    # formed is singular for the free end: its own shift formed no factor, and the mode kept the
    # dense solution's shape, a residual of 0.14 of |K·φ|, refused as no mode of the model. The
    # block from below the round-off has it, and falls below 0 only in the free end's motion.
    # The values, of a 60-digit solve:
    foreach {penalties modes} {
        {1e9 1e10} {0 3.188188662e-7 1.564347678e-5}
        {1e6 1e10} {0 3.187884348e-7 1.564340733e-5}
    } {
        foreach system {BandSPD UmfPack} {
            chainWithFreeEnd
            constraints Penalty {*}$penalties
            numberer AMD
            system $system
            set found [eigen -fullGenLapack 3]
            holds {abs([lindex $found 0]) < 1e-12}
            foreach value [lrange $found 1 end] expected [lrange $modes 1 end] {
                near $value $expected 1e-6
            }
        }
    }
    # Where the block from below misplaces a mode, its modes are not taken one by one: the
    # lattice's fourth mode came out a copy of its third, 1e-06, with success. Its turn about the
    # pin, whose K·φ is round-off, is 0 however few digits its value keeps, and the block from
    # below gives the modes above it. The values, of a 60-digit solve:
    pinnedLatticeWithHeavyNodes
    constraints Transformation
    numberer RCM
    system FullGeneral
    set found [eigen -fullGenLapack 4]
    holds {abs([lindex $found 0]) < 1e-12}
    foreach value [lrange $found 1 end] expected {4.37292999e-07 1e-06 1.18402631e-06} {
        near $value $expected 1e-6
    }
}

# A free lattice of two rows of three nodes, bars of 100 and 1e3 and a diagonal of 1e9 between
# nodes 3 and 5, and a pendulum from node 6 to node 3 over a pair of nodes that equalDOF ties;
# masses of 1e8 at node 5 and at the pendulum's end by node 3, of 1 or 2 at the rest.
proc freeLatticeWithTiedPendulum {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y} {1 0 0 2 1 0 3 2 0 4 0 1 5 1 1 6 2 1 500 3 1 501 3 1} {
        node $node $x $y
    }
    foreach {bar i j stiffness} {
        1 1 2 100  2 2 3 100  3 4 5 100  4 5 6 1e3  5 1 4 100  6 2 5 100  7 3 6 100  8 1 5 100
        9 3 5 1e9  10 6 500 100  11 501 3 100
    } {
        uniaxialMaterial Elastic $bar $stiffness
        element truss $bar $i $j 1.0 $bar
    }
    equalDOF 500 501 1 2
    foreach {node m} {1 1 2 2 3 1 4 1 5 1e8 500 1 501 1e8} {
        mass $node $m $m
    }
}

scenario "the highest modes that reach down to the rigid-body modes are refined from below them" {
    # The highest ten of twelve hold one of the three rigid-body modes, which the dense solution
    # gives at its round-off, 6.9e-14: the block from below was refused for that value, and each
    # group's own shift left the mode above, 1.818182e-06, at 1.818171e-06, which the count
    # about it refused. The values, of a 60-digit solve:
    set modes {
        1.81818177273e-06 6.74867909447 32.8806628913 50.000001 100.000001 124.500375373
        193.68203448 233.609599242 707106838.258
    }
    foreach solver {-fullGenLapack {}} {
        foreach system {SparseGEN FullGeneral} {
            freeLatticeWithTiedPendulum
            constraints Transformation
            numberer AMD
            system $system
            set found [eigen {*}$solver -findLargest 10]
            holds {abs([lindex $found 0]) < 1e-12}
            foreach value [lrange $found 1 end] expected $modes {
                near $value $expected 1e-6
            }
        }
    }
}

# A space frame of four columns 3 high whose floor beams, each 0.3 short of the corners, rigid
# links tie to the column tops, a mass of 5e5 with a turning inertia of 666.7 hung on a link from
# the first top, masses of 2e4 and turning inertias of 0.01 at the tops.
proc floorWithHungMass {} {
    wipe
    model basic -ndm 3 -ndf 6
    foreach {tag x y z} {
        1 0 0 0  2 4 0 0  3 0 4 0  4 4 4 0  5 0 0 3  6 4 0 3  7 0 4 3  8 4 4 3
        3001 0.3 0 3  3002 3.7 0 3  3003 0.3 4 3  3004 3.7 4 3  3005 0 0.3 3  3006 0 3.7 3
        3007 4 0.3 3  3008 4 3.7 3  3009 2.5 2 3
    } {
        node $tag $x $y $z
    }
    geomTransf Linear 10 1 0 0
    geomTransf Linear 11 0 0 1
    foreach column {1 2 3 4} {
        fix $column 1 1 1 1 1 1
        element elasticBeamColumn $column $column [expr {$column + 4}] 0.04 3e7 1.2e7 2e-4 1e-3 \
            1e-3 10
        mass [expr {$column + 4}] 2e4 2e4 2e4 0.01 0.01 0.01
    }
    foreach {beam i j} {5 3001 3002  6 3003 3004  7 3005 3006  8 3007 3008} {
        element elasticBeamColumn $beam $i $j 0.04 3e7 1.2e7 2e-4 5e-4 5e-4 11
    }
    foreach {retained constrained} {
        5 3001  6 3002  7 3003  8 3004  5 3005  7 3006  6 3007  8 3008  5 3009
    } {
        rigidLink beam $retained $constrained
    }
    mass 3009 5e5 5e5 5e5 0 0 [expr {2000.0 / 3}]
}

scenario "the highest modes beside a mass hung on a rigid link are refined to their digits" {
    # M as transformed couples the hung mass's turn and motion, and the round-off of M·φ in double
    # precision is some 5e-8 of the highest mode's forces: refined by residuals in double, its
    # shape kept a residual of 1.5e-8 of |K·φ| and the call was refused as no mode. The values, of
    # a 60-digit solve:
    foreach system {SProfileSPD FullGeneral} {
        floorWithHungMass
        constraints Transformation
        numberer RCM
        system $system
        near [eigen -fullGenLapack -findLargest 2] {7736128.3439 7804925.9845} 1e-6
    }
}

# A bar of unit area and E of 100 from node 1 to node 2 of a line of three nodes, 1 and 3 fixed
# under constraints Lagrange: `tied` ties node 2 to 3, which leaves no motion; `massless` gives
# node 2 no mass, so that its motion moves none; `free` leaves node 2 its mass of 2, and the model
# its one mode, 100 / 2.
proc barBetweenSupports {kind} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0 -mass 1.5e-4
    node 2 1
    node 3 2 -mass 2e-2
    if {$kind ne "massless"} {
        mass 2 2.0
    }
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1 1
    fix 1 1
    fix 3 1
    if {$kind eq "tied"} {
        equalDOF 3 2 1
    }
    constraints Lagrange
}

scenario "beside Lagrange multipliers a model with fewer modes than asked is refused by its count" {
    # The dense solution of the bordered pencil gave 1.797693e+308 as a mode with success where
    # the constraints leave no motion with mass, and the iteration said "Starting vector is zero".
    foreach {kind count} {tied 0 massless 0 free 1} {
        foreach options {-fullGenLapack {-fullGenLapack -findLargest} {} -genBandArpack} {
            foreach system {BandGeneral FullGeneral} {
                barBetweenSupports $kind
                system $system
                set asked [expr {$count + 1}]
                fails {eigen {*}$options $asked} \
                    "$asked modes were requested, but the model has only $count"
            }
        }
    }
    foreach options {-fullGenLapack {-fullGenLapack -findLargest} {} -findLargest} {
        barBetweenSupports free
        near [eigen {*}$options 1] 50.0 1e-12
    }
}

scenario "an infinite value beside a free bar without mass is refused as no mode" {
    # A bar of E 100 from a support to a mass of 2, and beside it a bar whose nodes have no mass
    # or support: its motion has neither stiffness nor mass, and the model has one mode, 50. Asked
    # for two, the QZ algorithm gave 50 and 1.797693e+308 with success.
    foreach handler {Transformation Lagrange} {
        foreach {asked expected} {1 50.0 2 ""} {
            wipe
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 1 -mass 2.0
            node 3 2
            node 4 3
            uniaxialMaterial Elastic 1 100
            element truss 1 1 2 1 1
            element truss 2 3 4 1 1
            fix 1 1
            constraints $handler
            if {$expected ne ""} {
                near [eigen -fullGenLapack $asked] $expected 1e-12
            } else {
                fails {eigen -fullGenLapack $asked} \
                    "2 modes were requested, but the model has only 1"
            }
        }
    }
}

scenario "a light mass apart from a heavy one hung on a rigid link keeps its modes" {
    # A mass of 5e14 hung by a rigid link 2 off the top of one column couples that top's DOFs; a
    # mass of 1 on the top of another column lay below round-off of the whole mass, and the light
    # column's two modes were taken as none: "4 modes were requested, but the model has only 2".
    # The heavy column's two by the condensed pencil in 50 digits, the light one's 3EI/L³/m and
    # EA/L/m.
    set expected {4.0729834288509974e-12 5.7621185988090697e-11 4444.4444444444444 1333333.3333333333}
    foreach handler {Transformation Lagrange} {
        foreach {options first} {{-fullGenLapack 4} 0 {-fullGenLapack -findLargest 2} 2 {4} 0} {
            if {$handler eq "Lagrange" && $options eq "4"} {
                continue
            }
            planeFrame {1 0 0  2 0 3  3 2 3  4 5 0  5 5 3} {1 4} {
                1 1 2 0.02 2e8 2e-4  2 4 5 0.02 2e8 2e-4
            }
            rigidLink beam 2 3
            mass 3 5e14 5e14 0
            mass 5 1 1 0
            constraints $handler
            system FullGeneral
            set values [eigen {*}$options]
            holds {[llength $values] == 4 - $first}
            foreach value $values mode [lrange $expected $first end] {
                near $value $mode 1e-6
            }
        }
    }
}

scenario "modes far apart asked for with many above them are each balanced" {
    # A cantilever on springs to a base of 1e8, its nodes of 1e-9 to 1e-12 and a tip inertia of
    # 1e-3. Asked for eight, the span to 7.7e11 made one group of the four below 488, whose mean
    # left 2e-9 a residual of 2.8e-6 of its K·x, and the call was refused; asked for seven, each
    # was balanced. The base's own three are k/m of its springs; the others by the condensed
    # pencil in 200 digits.
    set expected {2e-9 1.99999999998e-6 0.002 487.804877307 1991972102.16 229359594222.0
        242098365704.0 770010539844.0}
    foreach handler {Transformation Lagrange} {
        wipe
        model basic -ndm 2 -ndf 3
        foreach {node y} {1 0 2 0.5 3 1 4 1.5 5 2 6 2.5 100 0} {
            node $node 0 $y
        }
        fix 100 1 1 1
        uniaxialMaterial Elastic 1 0.2
        uniaxialMaterial Elastic 2 200000
        uniaxialMaterial Elastic 3 200
        element zeroLength 1 100 1 -mat 1 2 3 -dir 1 2 3
        geomTransf Linear 1
        foreach {element i j I} {2 1 2 10 3 2 3 1 4 3 4 1 5 4 5 1 6 5 6 1} {
            element elasticBeamColumn $element $i $j 1 1 $I 1
        }
        mass 1 1e8 1e8 1e8
        mass 2 1e-9 1e-9 0
        foreach node {3 4 5} {
            mass $node 1e-12 1e-12 0
        }
        mass 6 1e-12 1e-12 1e-3
        constraints $handler
        foreach asked {7 8} {
            modesAgree [eigen -fullGenLapack $asked] [lrange $expected 0 $asked-1]
        }
    }
}

# A lattice of six nodes pinned at node 1 whose node 6 has no mass and hangs off node 3 by a
# diagonal bar of 1e40: the stiffness of node 6, its bars of 0.2 and 0.725 across that bar, keeps
# no digits beside it, and what the DOFs without mass condense through is singular to round-off.
# Its highest mode is node 2's, of 2e-5 between bars of 1e61 and 0.35.
proc latticeBesideMasslessNode {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y masses} {
        1 0 0 {7.25e-1 7.25e-1}  2 1 0 {2e-5 2e-5}  3 0 1 {1.5e-2 1.5e-2}
        4 1 1 {7.25e-1 7.25e-1}  5 0 2 {1.5e-9 1.5e-2}  6 1 2 {}
    } {
        node $node $x $y {*}[expr {[llength $masses] ? [list -mass {*}$masses] : {}}]
    }
    foreach {element i j k} {
        1 1 2 7.25  2 1 3 3.5e11  3 2 3 3.5e-1  4 2 4 3.5e-5  5 3 4 1e61
        6 3 5 3.5e8  7 3 6 1e40  8 4 6 2e-1  9 5 6 7.25e-1
    } {
        uniaxialMaterial Elastic $element $k
        element truss $element $i $j 2 $element
    }
    fix 1 1 1
}

scenario "a highest mode beside a node without mass that a stiff bar leaves singular is given" {
    # The condensation of node 6 failed and the general solution took the pencil: its highest,
    # 4.66667e+10, was refused, and so was every system's where the dense solution was taken
    # again. Condensed over the motions that node 6's stiffness holds, it is the model's, by the
    # pencil in 200 digits.
    foreach {handler system solver} {
        {Penalty 1e6 1e6} SparseGeneral {}
        Transformation Diagonal {}
        Transformation BandGeneral -fullGenLapack
    } {
        latticeBesideMasslessNode
        constraints {*}$handler
        numberer RCM
        system $system
        near [eigen {*}$solver -findLargest 1] 1.36091954023e+63 1e-6
    }
}

# A lattice of eight nodes pinned at node 1 whose node 7 has no mass and hangs off node 4 by a
# diagonal bar of 5e22: across that bar node 7 is held by bars of 7.25e-6 to 1.5e6 that keep few
# digits beside it, and the highest mode, of node 8 on the bar of 1.5e6 to node 7, moves it.
proc latticeOnSoftAcross {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y masses} {
        1 0 0 {5 7.25e4}  2 1 0 {3.5e-1 5e-2}  3 2 0 {5 5}  4 3 0 {7.25e-1 7.25e-1}
        5 0 1 {2e-2 2e-2}  6 1 1 {3.5e-2 3.5e-2}  7 2 1 {}  8 3 1 {5e-1 5e-1}
    } {
        node $node $x $y {*}[expr {[llength $masses] ? [list -mass {*}$masses] : {}}]
    }
    foreach {element i j k} {
        1 1 2 1  2 1 5 5e-4  3 2 3 0.0  4 2 5 2e-4  5 2 6 2e-3  6 3 4 7.25e-2  7 3 6 1e4
        8 3 7 7.25e-6  9 4 7 5e22  10 4 8 1e-2  11 5 6 3.5e-3  12 6 7 7.25e2  13 7 8 1.5e6
    } {
        uniaxialMaterial Elastic $element $k
        element truss $element $i $j 2 $element
    }
    fix 1 1 1
}

scenario "a highest mode that moves what a stiff bar's round-off left of a node's stiffness" {
    # Condensed over the motions that node 7's stiffness holds, the bars across the stiff one
    # are lost, and the highest mode with them: 1.70851e+06 for 428655.770589, refused. The
    # general solution of the pencil gives it, and the check proves it.
    latticeOnSoftAcross
    constraints Plain
    numberer Plain
    system FullGeneral
    near [eigen -findLargest 1] 428655.770589 1e-6
}

scenario "a heavy floor hung on a rigid link from a corner without inertia keeps its modes" {
    # A floor of 5e13 hung 3 and 2 off a corner whose own inertias are 0, on four columns joined
    # by beams: Tᵀ·M·T gives the corner's turns entries of some 7e14, and the seventh mode,
    # which turns it and barely moves the floor, takes its modal mass from terms 1e11 times as
    # large. The dense solution gave "7 modes were requested, but the model has only 4", and the
    # iteration shapes that were not M-orthonormal, by 1.4e-8. The references by the pencil in
    # 192 digits, under the transformation and under multipliers alike.
    set expected {2.3714144001269318e-11 5.6520273463564805e-11 2.2083403101255794e-10
        1.2267928119412199e-9 2190.2332291995983 4869.6084426213298 101811.37584961867}
    foreach options {{-fullGenLapack 7} {7}} {
        wipe
        model basic -ndm 3 -ndf 6
        foreach {base x y} {1 0 0  2 6 0  3 0 4  4 6 4} {
            node $base $x $y 0
            fix $base 1 1 1 1 1 1
            node [expr {$base + 4}] $x $y 3.5
        }
        geomTransf Linear 1 1 0 0
        foreach base {1 2 3 4} {
            element elasticBeamColumn $base $base [expr {$base + 4}] 0.04 3e7 1.2e7 2e-4 5e-4 2e-3 1
        }
        geomTransf Linear 2 0 0 1
        foreach {tag i j} {5 5 6  6 7 8  7 5 7  8 6 8} {
            element elasticBeamColumn $tag $i $j 0.04 3e7 1.2e7 2e-4 1e-3 5e-4 2
        }
        node 9 3 2 3.5
        rigidLink beam 5 9
        mass 9 5e13 5e13 5e13 0 0 216666666666666.66
        foreach top {5 6 7 8} {
            mass $top 2 2 2 0 0 0
        }
        constraints Transformation
        system FullGeneral
        modesAgree [eigen {*}$options] $expected
    }
}

# A chain pinned at node 1 whose node 4 has no mass and holds node 5 by a bar of 1e56: the
# round-off of that bar is some 1e39 over node 5's mass, far beyond the highest mode, 4000, of
# node 3 on the bar of 2e5.
proc chainBesideStiffEnd {} {
    wipe
    model basic -ndm 1 -ndf 1
    foreach {node x masses} {1 0 {} 2 1 5e10 3 2 5e1 4 3 {} 5 4 1.5e1} {
        node $node $x {*}[expr {[llength $masses] ? [list -mass $masses] : {}}]
    }
    foreach {element i j k} {1 1 2 5e-3  2 2 3 2e5  3 3 4 3.5e-3  4 4 5 1e56} {
        uniaxialMaterial Elastic $element $k
        element truss $element $i $j 1 $element
    }
    fix 1 1
}

scenario "a highest mode that the dense solution has is kept where its refinement loses it" {
    # Refined at a shift above it, through a factor that the bar of 1e56 leaves round-off, the
    # constrained pencil's highest mode came out 4e-6, that of node 2, and was refused; the
    # dense solution had it, 4000.000074 by the pencil in 200 digits.
    foreach {system solver} {
        SparseGeneral -fullGenLapack
        FullGeneral {}
        BandGeneral -genBandArpack
    } {
        chainBesideStiffEnd
        constraints Lagrange
        numberer AMD
        system $system
        near [eigen {*}$solver -findLargest 1] 4000.000074 1e-6
    }
}

scenario "a highest mode whose refinement gives its value another mode's shape is kept" {
    # Node 2 on the bar of 1e50 carries the second highest mode, 1e50, and nodes 3 and 4, tied by
    # the bar of 1e100, the highest, 2e100; the bar of 100 between them is round-off of the tie's
    # diagonal. The block's refinement kept the value 1e50 and gave it the shape of the tied pair
    # moving as one, whose quotient is 55 by the elements' K, and every solver's modes were
    # refused, where the dense solution had both.
    foreach {system solver} {
        FullGeneral -fullGenLapack
        Diagonal {}
        BandGeneral -genBandArpack
        ProfileSPD {}
    } {
        unitBarChain {1e50 100 1e100 10}
        foreach node {2 3 4 5} {
            mass $node 1.0
        }
        constraints Plain
        numberer Plain
        system $system
        lassign [eigen {*}$solver -findLargest 2] second highest
        near $second 1e50 1e-6
        near $highest 2e100 1e-6
        near [expr {abs([nodeEigenvector 2 1 1])}] 1.0 1e-9
    }
}

scenario "a highest mode that its refinement moves a little is refined on" {
    # Node 3 has no mass and no stiffness but its tie to node 4, whose bar of 10 to node 5, of
    # mass 1e-3, carries the highest mode, 10010, beside a bar of 1e30. The dense solution gave
    # 10 for it, the block's refinement 9.99956, and the mode refined alone reaches the model's;
    # kept at the dense solution's 10, it was refused.
    wipe
    model basic -ndm 1 -ndf 1
    foreach {node x masses} {1 0 1e3  2 1 1.0  3 2 {}  4 3 1.0  5 4 1e-3  6 5 {}} {
        node $node $x {*}[expr {[llength $masses] ? [list -mass $masses] : {}}]
    }
    foreach {element i j k} {1 1 2 1  2 2 3 0.0  4 4 5 10  5 5 6 1e30} {
        uniaxialMaterial Elastic $element $k
        element truss $element $i $j 1 $element
    }
    equalDOF 3 4 1
    constraints Lagrange
    numberer Plain
    system BandGeneral
    lassign [eigen -findLargest 2] second highest
    near $second 1.001 1e-6
    near $highest 10010 1e-6
}

scenario "the graded solution keeps the highest modes beside a bar near the largest double" {
    # A free pair on a bar of 1e300 beside a free chain of bars of 2.5 and 10, masses of 1: the
    # chain's highest mode, 21.51388, a root of λ² - 25·λ + 75, came out 1.04574e+257 from the
    # dense solution and 0 from the graded one, whose bisection LAPACK scales with the matrix, to
    # a tolerance of 0 beyond some 1e93, ε times the largest; refused under every system.
    foreach {handler system solver} {
        Transformation SparseSPD -fullGenLapack
        Plain FullGeneral -fullGenLapack
        Transformation BandGeneral {}
        Transformation UmfPack -genBandArpack
    } {
        unitBarChain {0.0 1e300 0.0 2.5 10}
        foreach node {1 2 3 4 5 6} {
            mass $node 1.0
        }
        constraints $handler
        numberer AMD
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {21.513878 2e300}
    }
}

scenario "the graded solution scaled below the largest double follows the one as it stands" {
    # A free chain of bars of 1e100, 2.5, 100, 100 and 10, masses of 1: the bar of 1e100 ate the
    # motion of its pair as one, whose eigenvalue in the rounded matrix is anything below ε times
    # the largest. Bisection to the tolerance of the entries put it at 4.52313e+74, above the
    # chain's 302.1998, and the highest two were refused, where the solution as LAPACK scales it
    # left that motion at round-off and gives them.
    foreach {system solver} {
        SparseSPD {}
        BandGeneral {}
    } {
        wipe
        model basic -ndm 1 -ndf 1
        foreach node {1 2 3 4 5 6} {
            node $node [expr {$node - 1.0}] -mass 1.0
        }
        set bar 0
        foreach stiffness {1e100 2.5 100 100 10} {
            incr bar
            uniaxialMaterial Elastic $bar $stiffness
            element truss $bar $bar [expr {$bar + 1}] 1.0 $bar
        }
        constraints Plain
        numberer AMD
        system $system
        modesAgree [eigen {*}$solver -findLargest 2] {302.1998 2e100} 1e-6
    }
}

scenario "the graded solution scaled below the largest double is refused on a gap below unproven" {
    # A chain fixed at node 1, tied to node 2 and across its last bar, bars of 2e150, 5, 0.02,
    # 2e200 and 200, masses of 1: the bar of 2e200 ate the 0.02 beside it, and the scaled
    # bisection gave the rounded matrix's 5.02 for the chain's 5.0200265956, which passed with
    # success only as the gap below it, which no count proved, was taken for the one above.
    unitBarChain {2e150 5 0.02 2e200 200}
    foreach node {2 3 4 5 6} {
        mass $node 1.0
    }
    mass 1 1.0
    equalDOF 1 2 1
    equalDOF 5 6 1
    constraints Lagrange
    numberer Plain
    system SparseGeneral
    if {![catch {eigen -findLargest 2} values]} {
        modesAgree $values {5.0200265956 3e200} 1e-6
    }
}

# A plane truss fixed at node 1, tied at nodes 2, 3 and 5 in y, of bars of 3.5e-5 to 3.5e3 and
# masses of 5e-7 to 150, free to swing at two motions.
proc softTiedTruss {} {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {node x y m1 m2} {1 0 0 2e1 2e1  2 1 0 5e-7 5e-7  3 2 0 1.5 1.5  4 0 1 1.5e2 3.5e1
        5 1 1 1.5e-5 1.5e-5  6 2 1 1 1} {
        node $node $x $y -mass $m1 $m2
    }
    set tag 0
    foreach {a b E} {1 2 3.5e3  1 4 7.25e1  2 4 7.25e-1  2 5 2e-4  3 6 3.5e-5  4 5 2e-3
        5 6 2e-2} {
        incr tag
        uniaxialMaterial Elastic $tag $E
        element truss $tag $a $b 1 $tag
    }
    fix 1 1 1
    equalDOF 3 5 2
    equalDOF 3 2 2
}

scenario "the lowest modes of the whole spectrum are balanced to their own digits" {
    # Asked for every mode, the refinement has no shape beyond the highest to part them by, and
    # the dense solution leaves those far below the largest, 7e9, unbalanced by its round-off:
    # the third, 3.52247e-05, was refused with a residual of 9.8e-6 of its K·φ. Refused so, where
    # no part's round-off ate the stiffness beside it, they are solved once more and balanced by
    # Newton's correction by the residuals summed in extended precision. Values of the exact
    # model, to some 60 digits; the two lowest lie at 0 and 2.2e-165.
    foreach {handler numberer system} {
        Transformation AMD BandGeneral
        Plain RCM FullGeneral
    } {
        softTiedTruss
        constraints $handler
        numberer $numberer
        system $system
        modesAgree [eigen -fullGenLapack 8] {0.0 0.0 3.5224744821e-5 0.00183016079452
            0.171939019475 2.07941442508 1466.68484972 7000512652.42}
    }
}
