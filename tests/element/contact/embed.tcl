package require check
package require statics

# A fixed unit square and a stiff beam along y = 0.5 from x = start to x = start + length, with its
# rotations held. Each beam node is pushed by Q across and P/2 along the beam. The beam's radius is
# 0.1, the penalties 1000 across and 500 along, and the friction coefficient 10 holds it stuck.
proc embedded {start length {height 0.5} {friction 10}} {
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} {
        node $tag $x $y -ndf 2
        fix $tag 1 1
    }
    node 5 $start $height
    node 6 [expr {$start + $length}] $height
    fix 5 0 0 1
    fix 6 0 0 1
    geomTransf Linear 1
    element elasticBeamColumn 1 5 6 1 1e6 1 1
    element QuadBeamEmbedContact 2 1 2 3 4 5 6 0.1 $friction 1000 500
}

set weight [expr {1.0 * 2 * 3.14159265359 * 0.1}]
foreach start {0 -1.5} length {1 4} {
    scenario "a beam of length $length embedded over a chord of 1 sticks, and again after reset" {
        embedded $start $length
        pattern Plain 1 Constant {
            load 5 0.5 1 0
            load 6 0.5 1 0
        }
        foreach run {first second} {
            answersOver 1 list
            foreach beamNode {5 6} {
                near [nodeDisp $beamNode 2] [expr {2.0 / (1000 * $weight)}] 1e-9
                near [nodeDisp $beamNode 1] [expr {1.0 / (500 * $weight)}] 1e-9
            }
            near [eleResponse 2 Force] {-2 -1} 1e-6
            near [eleResponse 2 stress] [list [expr {-2 / $weight}] [expr {-1 / $weight}] 1] 1e-6
            reset
        }
    }
}

scenario "a beam that misses the quadrilateral is not tied to it" {
    embedded 0 1 2
    pattern Plain 1 Constant {load 5 0 1 0}
    defineStatics
    holds {[analyze 1] < 0}
}

scenario "a beam that slides from rest carries the Coulomb force" {
    embedded 0 1 0.5 0.1
    node 7 0 0.5
    fix 7 1 1 1
    uniaxialMaterial Elastic 1 10
    element zeroLength 3 7 5 -mat 1 -dir 1
    pattern Plain 1 Constant {
        load 5 1 1 0
        load 6 0 1 0
    }
    answersOver 1 list
    near [nodeDisp 5 1] [expr {(1 - 0.1 * 2) / 10}] 1e-9
    equal [lindex [eleResponse 2 stress] 2] 0.000000
}

# The whole model turns rigidly by 0.05 in a first step, with the beam pressed 1e-3 into the solid
# along the turned normal; then the solid slides along the turned beam. The normal of the second
# step is the turned one, so the normal force stays that of the penetration.
scenario "the beam's normal turns with a rigid rotation of the model" {
    embedded -0.5 2
    foreach tag {1 2 3 4 5 6} {remove sp $tag 1; remove sp $tag 2; remove sp $tag 3}
    set angle 0.05
    set c [expr {cos($angle)}]
    set s [expr {sin($angle)}]
    foreach tag {1 2 3 4 5 6} {
        lassign [nodeCoord $tag] x y
        set dx [expr {$c * $x - $s * $y - $x}]
        set dy [expr {$s * $x + $c * $y - $y}]
        if {$tag > 4} {
            set dx [expr {$dx - 1e-3 * $s}]
            set dy [expr {$dy + 1e-3 * $c}]
            drive $tag 3 [list $angle $angle]
        } else {
            set dx [list $dx [expr {$dx + 1e-3 * $c}]]
            set dy [list $dy [expr {$dy + 1e-3 * $s}]]
        }
        drive $tag 1 [expr {[llength $dx] == 1 ? [list $dx $dx] : $dx}]
        drive $tag 2 [expr {[llength $dy] == 1 ? [list $dy $dy] : $dy}]
    }
    set normal [answersOver 2 {lindex [eleResponse 2 stress] 0}]
    near [lindex $normal 1] -1 1e-3
}
