# What the frame tests share: one prismatic member in every element's words.

package require statics

lassign {2000.0 800.0 3.0 0.5 0.3 0.4 2.5 2.0} E G A Iz Iy J Avy Avz

# Section 1 is that member's; section 2 also deforms in shear.
proc planeModel {{transformation Linear}} {
    global E G A Iz Avy
    wipe
    model basic -ndm 2 -ndf 3
    geomTransf $transformation 1
    section Elastic 1 $E $A $Iz
    section Elastic 2 $E $A $Iz $G [expr {$Avy / $A}]
}

proc spaceModel {{transformation Linear} {vecxz {0 0 1}}} {
    global E G A Iz Iy J Avy Avz
    wipe
    model basic -ndm 3 -ndf 6
    geomTransf $transformation 1 {*}$vecxz
    section Elastic 1 $E $A $Iz $Iy $G $J
    section Elastic 2 $E $A $Iz $Iy $G $J [expr {$Avy / $A}] [expr {$Avz / $A}]
}

# Each beam is its type word and what follows the nodes.
set planeBeams [dict create \
    elastic "elasticBeamColumn $A $E $Iz 1" \
    modified "ModElasticBeam2d $A $E $Iz 4 4 2 1" \
    displacement "dispBeamColumn 3 1 1" \
    force "forceBeamColumn 5 1 1" \
    elasticForce "elasticForceBeamColumn 3 1 1" \
    hinged "beamWithHinges 1 0.2 1 0.2 $E $A $Iz 1"]
set spaceBeams [dict create \
    elastic "elasticBeamColumn $A $E $G $J $Iy $Iz 1" \
    fromSection "elasticBeamColumn 1 1" \
    displacement "dispBeamColumn 3 1 1" \
    force "forceBeamColumn 5 1 1" \
    elasticForce "elasticForceBeamColumn 3 1 1" \
    hinged "beamWithHinges 1 0.2 1 0.2 $E $A $Iz $Iy $G $J 1"]
set planeShearBeams [dict create \
    timoshenko "ElasticTimoshenkoBeam $E $G $A $Iz $Avy 1" \
    forceWithShear "forceBeamColumn 5 2 1" \
    elasticForceWithShear "elasticForceBeamColumn 3 2 1"]
set spaceShearBeams [dict create \
    timoshenko "ElasticTimoshenkoBeam $E $G $A $J $Iy $Iz $Avy $Avz 1" \
    forceWithShear "forceBeamColumn 5 2 1" \
    elasticForceWithShear "elasticForceBeamColumn 3 2 1"]

proc beam {words tag iNode jNode args} {
    element [lindex $words 0] $tag $iNode $jNode {*}[lrange $words 1 end] {*}$args
}

# A straight line of elements from node 0, fixed at the origin, to node `count` at `tip`.
proc cantilever {words count tip args} {
    for {set i 0} {$i <= $count} {incr i} {
        node $i {*}[lmap x $tip {expr {double($x) * $i / $count}}]
        if {$i > 0} {
            beam $words $i [expr {$i - 1}] $i {*}$args
        }
    }
    fix 0 {*}[lrepeat [llength [nodeDisp 0]] 1]
}

# The values of a list of expressions.
proc values {args} {
    lmap expression $args {uplevel 1 [list expr $expression]}
}

# The sum of factor times vector, over the pairs given.
proc combine {args} {
    set sum [lrepeat [llength [lindex $args 1]] 0]
    foreach {factor vector} $args {
        set sum [lmap s $sum v $vector {expr {$s + $factor * $v}}]
    }
    return $sum
}
