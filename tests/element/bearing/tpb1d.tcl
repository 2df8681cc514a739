package require check
package require statics

# L = (0.4, 1.8, 2.7); q2 = 0.315, q3 = 0.36; W = 1000. Then u* = 2 (mu2 - mu1) L1 = 0.024,
# uA = 0.134, uB = 0.6965 and uC = 0.7223333.
set bearing {0.02 0.05 0.1 0.5 2 3 0.1 0.2 0.3 1 1 1.2 0.2 0.3 0.4 1000}

proc slopes {points} {
    set forces [answersOver [llength $points] {lindex [eleResponse 1 force] 1}]
    set result {}
    foreach {u1 u2} $points {f1 f2} $forces {lappend result [expr {($f2 - $f1) / ($u2 - $u1)}]}
    return $result
}

scenario "the tangent of each sliding regime of the series model, between its transition points" {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    element TPB1D 1 1 2 1 {*}$bearing
    set points {0.01 0.02 0.03 0.13 0.14 0.69 0.70 0.72 0.73 0.9}
    drive 2 1 $points
    set W 1000.
    near [slopes $points] [list [expr {$W / 0.8}] [expr {$W / 2.2}] [expr {$W / 4.5}] \
        [expr {$W / 3.1}] [expr {$W / 0.8}]] 1e-6
}

scenario "on the second DOF of a plane frame node, and counted from where the nodes were" {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1
    fix 2 1 0 1
    uniaxialMaterial Elastic 9 100
    element zeroLength 2 1 2 -mat 9 -dir 2
    applyLoads {load 2 0 1 0}
    element TPB1D 1 1 2 2 {*}$bearing
    near [eleResponse 1 force] {0 0 0 0 0 0}
    remove element 2
    wipeAnalysis
    drive 2 2 {0.02}
    answersOver 1 {}
    near [eleResponse 1 force] [list 0 [expr {-(0.01875 + 1250 * 0.01)}] 0 0 [expr {0.01875 + 1250 * 0.01}] 0]
}

scenario "bad input fails" {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fails {element TPB1D} "want: element TPB1D2D tag?"
    fails {element TPB1D 1 1 2 0 {*}$bearing} "direction 0 is not a DOF"
    fails {element TPB1D 1 1 2 4 {*}$bearing} "direction 4 is not a DOF"
    fails {element TPB1D 1 1 2 1 {*}[lrange $bearing 0 end-1]} "error reading element area for element1"
    element TPB1D 1 1 2 1 {*}$bearing
    prints {print ele 1} "type: TPB1D  iNode: 1 jNode: 2\n direction: 0\n mu1: 0.02"
    database File tpbStore
    fails {save 1}
}
