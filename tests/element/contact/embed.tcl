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
