package require check
package require statics

# A pad of ten 10 mm layers of rubber of G 1 and K 2000 between 2 mm shims, 0.5 across with a
# core of 0.1, standing on a fixed node 1; its local y is -X and its local z is -Y.
set dimensions {1 2000 0.1 0.5 0.002 0.01 10}

proc standing {} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
}

# What the pad's formulas give, with pi as 3.14159 and the shape factor of the rule.
proc padValues {rule} {
    lassign $::dimensions G K D1 D2 ts tr n
    set pi 3.14159
    set A [expr {$pi / 4 * ($D2**2 - $D1**2)}]
    set S [expr {$rule eq "outer" ? ($D2**2 - $D1**2) / (4 * $D2 * $tr) : ($D2 - $D1) / (4 * $tr)}]
    set r [expr {$D2 / $D1}]
    set F [expr {($r + 1) / ((1 - $r) * log($r)) + ($r**2 + 1) / ($r - 1)**2}]
    set Ec [expr {1 / (1 / (6 * $G * $S**2 * $F) + 4 / (3. * $K))}]
    set Tr [expr {$n * $tr}]
    set I [expr {$pi / 64 * ($D2**4 - $D1**4)}]
    set h [expr {($n - 1) * $ts + $Tr}]
    set Pe [expr {$pi**2 * $Ec / 3 * $I * $h / $Tr / $h**2}]
    dict create A $A Tr $Tr Kv0 [expr {$A * $Ec / $Tr}] ke [expr {$G * $A / $Tr}] \
        kr [expr {$I * $Ec / (3 * $Tr)}] kt [expr {2 * $G * $I / $Tr}] rg [expr {sqrt($I / $A)}] \
        Fc [expr {3 * $G * $A}] Fcr [expr {-sqrt($Pe * $G * $A * $h / $Tr)}]
}

scenario "a lead-rubber pad takes its stiffnesses from its dimensions" {
    set pad [padValues outer]
    foreach {type words} [list LeadRubberX "10 0.1 $dimensions" ElastomericX "10 0.1 $dimensions"] {
        standing
        # The shears follow the rocking freely.
        fix 2 0 0 1 0 0 0
        element $type 1 1 2 {*}$words
        if {$type eq "ElastomericX"} {set pad [padValues annulus]}
        lassign [eleResponse 1 param] Fcn Fcrn Kv ke
        near [list $Kv $ke] [list [dict get $pad Kv0] [dict get $pad ke]] 1e-6
        applyLoads {load 2 0 0 0 0.3 0.2 0.1}
        near [lrange [nodeDisp 2] 3 5] [list [expr {0.3 / [dict get $pad kr]}] \
            [expr {0.2 / [dict get $pad kr]}] [expr {0.1 / [dict get $pad kt]}]] 1e-6
    }
    near [lindex [eleResponse 1 param] 0] [expr {3 * [dict get $pad A]}] 1e-6
}

scenario "the lead core yields at its characteristic strength, and again on the way back" {
    standing
    fix 2 0 1 1 1 1 1
    element LeadRubberX 1 1 2 10 0.01 {*}$dimensions
    set ke [dict get [padValues outer] ke]
    set path {}
    for {set step 1} {$step <= 20} {incr step} {lappend path [expr {-0.05 * $step}]}
    for {set step 19} {$step >= 0} {incr step -1} {lappend path [expr {-0.05 * $step}]}
    drive 2 1 $path
    set forces [answersOver 40 {lindex [eleResponse 1 basicForce] 1}]
    near [lindex $forces 19] [expr {10 + $ke * 1.0}] 1e-3
    near [lindex $forces end] -10 1e-3
    lassign [eleResponse 1 z] z1 z2
    near [list $z1 $z2] {-1 0} 1e-4
}

scenario "a drift softens the pad's vertical stiffness once committed, and a reset restores it" {
    standing
    fix 2 0 1 0 1 1 1
    element ElastomericX 1 1 2 10 0.1 {*}$dimensions 0 0 1 -1 0 0 10 0.5 1 0.5 0 0 0 0 0 0 1
    set pad [padValues annulus]
    drive 2 1 {-0.2}
    answersOver 1 {}
    set expected [expr {[dict get $pad Kv0] / (1 + 0.30396406442171947 * (0.2 / [dict get $pad rg])**2)}]
    near [lindex [eleResponse 1 param] 2] $expected 1e-6
    reset
    near [lindex [eleResponse 1 param] 2] [dict get $pad Kv0] 1e-6
}

scenario "the lead-rubber commands take their defaults and refuse what they cannot build" {
    standing
    element LeadRubberX 1 1 2 10 0.1 {*}$dimensions
    prints {print ele 1} "type: LeadRubberX  iNode: 1  jNode: 2*kc: 10 PhiM: 0.75  shearDistI: 0.5  mass: 0\n qL: 11200 cL: 130 kS: 50 aS: 1.41e-05\n"
    element ElastomericX 2 1 2 10 0.1 {*}$dimensions
    silent {print ele 2}
    foreach {type words message} [list \
        LeadRubberX {} "Want: element LeadRubberX eleTag iNode jNode Fy alpha" \
        ElastomericX {} "Want: element ElastomericX eleTag" \
        LeadRubberX "3 1 2 10 0.1 $dimensions 0 0 1 -1 0 0 1 2 3" "ERROR - LeadRubberX incorrect # args provided" \
        LeadRubberX "3 1 2 10 0.1 $dimensions 0 0 1 -1 0 0 1 2 3 4 5 6 7 8" "ERROR - LeadRubberX incorrect # args provided" \
        ElastomericX "3 1 2 10 0.1 $dimensions 0" "ERROR - ElastomericX incorrect # args provided" \
        LeadRubberX "x 1 2 10 0.1 $dimensions" "WARNING invalid element data\n" \
        LeadRubberX "3 1 2 10 0.1 1 2000 0.1 0.5 0.002 y 10" "WARNING error reading element properties for element3\n" \
        LeadRubberX "3 1 2 10 0.1 $dimensions 0 0 1 -1 0 0 k" "WARNING error reading element property cavitation parameter for element3\n" \
        ElastomericX "3 1 2 10 0.1 $dimensions 0 0 q -1 0 0" "WARNING invalid orientation value for element3\n" \
        LeadRubberX "3 1 2 10 0 $dimensions" "alpha must be positive" \
        LeadRubberX "3 1 2 10 0.1 1 2000 0 0.5 0.002 0.01 10 0 0 1 -1 0 0 10 0.75 1 0.5 0 0 0 11200 130 50 1.41e-5 0 0 0 0 1" "heating needs a lead core" \
    ] {
        fails [list element $type {*}$words] "$message*unable to create element of type : $type"
    }
    node 3 0 0 0
    fails [list element LeadRubberX 3 1 3 10 0.1 {*}$dimensions] "LeadRubberX::setUp() - element: 3\nincorrect dimension of orientation vectors\nthe nodes of LeadRubberX 3 coincide, so its local axes must be given by the six orientation numbers after n\n"
    near [getEleTags] {1 2}
    model basic -ndm 2 -ndf 3
    fails [list element LeadRubberX 3 1 2 10 0.1 {*}$dimensions] "LeadRubberX element 3 needs a model in three dimensions, not 2"
}

# The first step from rest, by hand: the hysteretic force jumps to b1 + b2 u^2 and relaxes by
# b1 / (1 + b3 u), beside the elastic force (a1 + a2 u^2) u.
scenario "a high-damping bearing's first step is its published formula" {
    standing
    fix 2 0 1 1 1 1 1
    element HDR 1 1 2 {*}$dimensions 20 -5 0 4 2 30 0.5 0.8 0.3 2
    drive 2 1 {-0.2 -0.1}
    set u 0.2
    near [answersOver 1 {lindex [eleResponse 1 basicForce] 1}] \
        [expr {(4 + 2 * $u**2) - 4 / (1 + 30 * $u) + (20 - 5 * $u**2) * $u}] 1e-6
    near [eleResponse 1 z] [list $u $u 0 0 [expr {4 / (1 + 30 * $u)}]] 1e-6
    # Coming back below the amplitude scrags, and counts as a reversal.
    answersOver 1 {}
    lassign [eleResponse 1 z] DSplus DSminus DS DM
    near [list $DSplus $DSminus $DS $DM] {0.2 0.1 0.1 0.1} 1e-6
    prints {print ele 1} "type: HDR  iNode: 1  jNode: 2*Tr: 0.1 n: 10 *a1: 20 a2: -5 a3: 0\nb1: 4 b2: 2 b3: 30\nc1: 0.5 c2: 0.8 c3: 0.3 c4: 2\n"
    fails [list element HDR 2 1 2 {*}$dimensions 20 -5 0 4 2 30 0.5 0.8 0.3 2 1] "ERROR - HDR incorrect # args provided"
    fails {element HDR} "Want: element HDR eleTag"
}

# Beyond cavitation the pad follows an exponential curve, and on its way back the line to the
# weakened cavitation strength; beyond buckling it keeps a ten-thousandth of its stiffness.
scenario "a pad cavitates in tension and buckles in compression" {
    standing
    fix 2 1 1 0 1 1 1
    # kc 10, PhiM 0.5, ac 1, with cavitation and buckling.
    element ElastomericX 1 1 2 10 0.1 {*}$dimensions 0 0 1 -1 0 0 10 0.5 1 0.5 0 0 0 1 1
    set pad [padValues annulus]
    lassign [list [dict get $pad Fc] [dict get $pad Kv0] [dict get $pad Tr] [dict get $pad Fcr]] Fc Kv0 Tr Fcr
    set uc [expr {$Fc / $Kv0}]
    set ucr [expr {$Fcr / $Kv0}]
    drive 2 3 [list [expr {2 * $uc}] [expr {1.5 * $uc}] [expr {2 * $ucr}]]
    set forces [answersOver 3 {lindex [eleResponse 1 basicForce] 0}]

    set curve [expr {$Fc * (1 + (1 - exp(-10 * $uc)) / (10 * $Tr))}]
    set Fcn [expr {$Fc * (1 - 0.5 * (1 - exp(-1)))}]
    set ucn [expr {$Fcn / $Kv0}]
    set line [expr {($curve - $Fcn) / (2 * $uc - $ucn) * (1.5 * $uc - $ucn) + $Fcn}]
    # Without a drift the plates overlap over the whole of the outer circle.
    set lowered [expr {acos(-1) * 0.5**2 / 4 / [dict get $pad A] * $Fcr}]
    set buckled [expr {(2 * $ucr - $lowered / $Kv0) * $Kv0 / 1e4 + $Fcr}]
    near $forces [list $curve $line $buckled] 1e-6
    near [eleResponse 1 param] [list $Fcn $lowered $Kv0 [dict get $pad ke]] 1e-6
}
