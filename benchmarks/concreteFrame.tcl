# What the plane reinforced-concrete frames of the benchmarks share, in kN and m.

# The parts of a frame: concrete 1 and steel 2 of the laws given (a type and its values after the
# tag), the columns' section 1 and the girders' section 2 (depth, width, bars in each face, area
# of a bar), and the columns' transformation 1 of the type given beside the girders' `Linear` 2.
proc frameParts {concrete steel columnSection girderSection columnGeometry} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial [lindex $concrete 0] 1 {*}[lrange $concrete 1 end]
    uniaxialMaterial [lindex $steel 0] 2 {*}[lrange $steel 1 end]
    concreteSection 1 {*}$columnSection
    concreteSection 2 {*}$girderSection
    geomTransf $columnGeometry 1
    geomTransf Linear 2
}

# A load of 20 per unit length down every girder, taken in five steps and then held.
proc gravity {girders systemType} {
    pattern Plain 1 Linear {
        eleLoad -ele {*}$girders -type -beamUniform -20
    }
    constraints Plain
    numberer RCM
    system {*}$systemType
    test NormDispIncr 1e-8 30
    algorithm Newton
    integrator LoadControl 0.2
    analysis Static
    advance 5
    loadConst -time 0
}

# A rectangular fiber section of concrete 1 with one layer of steel 2 near each face.
proc concreteSection {tag depth width numBars barArea} {
    set y [expr {$depth / 2}]
    set z [expr {$width / 2}]
    section Fiber $tag {
        patch rect 1 12 1 -$y -$z $y $z
        foreach level [list [expr {$y - 0.05}] [expr {0.05 - $y}]] {
            layer straight 2 $numBars $barArea $level -$z $level $z
        }
    }
}

# Joints 10 * storey + line on bays of 6 m, the base fixed, columns of section and transformation
# 1, girders of 2, each a beam of the type given with five points; every joint above the base takes
# the mass given. Gives the girders' tags.
proc planeFrame {storeys bays storeyHeight {jointMass 0} {beamType forceBeamColumn}} {
    set girders {}
    set member 0
    foreach storey [range 0 $storeys] {
        foreach line [range 0 $bays] {
            set joint [expr {10 * $storey + $line}]
            node $joint [expr {6 * $line}] [expr {$storeyHeight * $storey}]
            if {$storey == 0} {
                fix $joint 1 1 1
                continue
            }
            if {$jointMass != 0} {
                mass $joint $jointMass $jointMass 0
            }
            element $beamType [incr member] [expr {$joint - 10}] $joint 5 1 1
            if {$line > 0} {
                element $beamType [incr member] [expr {$joint - 1}] $joint 5 2 2
                lappend girders $member
            }
        }
    }
    return $girders
}
