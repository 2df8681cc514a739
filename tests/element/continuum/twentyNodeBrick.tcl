package require check
package require statics

# The nodes of a beam of unit cells along x on 0 ≤ y, z ≤ 1, corners and mid-edge nodes, at the
# half-integer grid points (i, j, k) / 2 that have at most one odd index.
proc tagOf {i j k} {expr {1 + $i + 21 * ($j + 3 * $k)}}

proc beam {cells} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0
    for {set i 0} {$i <= 2 * $cells} {incr i} {
        foreach j {0 1 2} {
            foreach k {0 1 2} {
                if {$i % 2 + $j % 2 + $k % 2 > 1} continue
                node [tagOf $i $j $k] [expr {$i / 2.0}] [expr {$j / 2.0}] [expr {$k / 2.0}]
                if {$i == 0} {fix [tagOf $i $j $k] 1 1 1}
            }
        }
    }
    for {set cell 0} {$cell < $cells} {incr cell} {
        set i [expr {2 * $cell}]
        set nodes {}
        foreach {di dj dk} {
            0 0 0  2 0 0  2 2 0  0 2 0  0 0 2  2 0 2  2 2 2  0 2 2
            1 0 0  2 1 0  1 2 0  0 1 0  1 0 2  2 1 2  1 2 2  0 1 2  0 0 1  2 0 1  2 2 1  0 2 1
        } {lappend nodes [tagOf [expr {$i + $di}] $dj $dk]}
        element 20NodeBrick [expr {$cell + 1}] {*}$nodes 1
    }
}

# The eight-node serendipity function of the face node at (a, b) in the face's (ξ, η).
proc serendipity {a b xi eta} {
    if {$a != 0 && $b != 0} {
        return [expr {(1 + $xi * $a) * (1 + $eta * $b) * ($xi * $a + $eta * $b - 1) / 4.0}]
    }
    if {$a == 0} {return [expr {(1 - $xi * $xi) * (1 + $eta * $b) / 2.0}]}
    return [expr {(1 + $xi * $a) * (1 - $eta * $eta) / 2.0}]
}

# Ten cells of E = 1000, ν = 0, clamped at one end, under a unit couple at the other as the stress
# σxx = 12 (z - 1/2) of beam theory, spread over the face's nodes by the face's own functions:
# M L² / (2 E I) = 0.6, which the quadratic brick gives exactly.
scenario "ten 20NodeBrick one deep bend under an end moment as beam theory says" {
    beam 10
    set ::g [expr {sqrt(0.6)}]
    applyLoads {
        foreach j {0 1 2} {
            foreach k {0 1 2} {
                if {$j % 2 + $k % 2 > 1} continue
                set force 0
                foreach xi [list -$::g 0 $::g] wx {5 8 5} {
                    foreach eta [list -$::g 0 $::g] wy {5 8 5} {
                        set N [serendipity [expr {$j - 1}] [expr {$k - 1}] $xi $eta]
                        set force [expr {$force + $wx * $wy / 324.0 * $N * 6 * $eta}]
                    }
                }
                load [tagOf 20 $j $k] $force 0 0
            }
        }
    }
    foreach j {0 1 2} {
        foreach k {0 1 2} {
            if {$j % 2 + $k % 2 <= 1} {near [nodeDisp [tagOf 20 $j $k] 3] -0.6 1e-9}
        }
    }
}

scenario "20NodeBrick that cannot work is refused, and it prints itself" {
    beam 1
    node 100 0.5 0.5 2 -ndf 4
    # A mid-edge node beyond the far corner folds the edge.
    node 101 1.5 0 0
    set nodes [lmap {i j k} {
        0 0 0  2 0 0  2 2 0  0 2 0  0 0 2  2 0 2  2 2 2  0 2 2
        1 0 0  2 1 0  1 2 0  0 1 0  1 0 2  2 1 2  1 2 2  0 1 2  0 0 1  2 0 1  2 2 1  0 2 1
    } {tagOf $i $j $k}]
    foreach {words message} [list \
        [list 2 {*}[lrange $nodes 0 18] 1]             "Want: element 20NodeBrick eleTag? N1?" \
        [list 2 {*}[lreplace $nodes 3 3 x] 1]          "WARNING invalid Node number\n20NodeBrick element: 2\n" \
        [list 2 {*}$nodes 7]                           "WARNING material not found\nMaterial: 7\n20NodeBrick element: 2\n" \
        [list 2 {*}[lreplace $nodes 12 12 100] 1]      "needs 3 coordinates and 3 dof" \
        [list 2 {*}[lreplace $nodes 8 8 101] 1]        "Jacobian" \
    ] {
        fails [list element 20NodeBrick {*}$words] $message
    }
    equal [string trim [getEleTags]] 1
    fix 100 1 1 1 1
    fix 101 1 1 1
    prints {print ele 1} "\n20NodeBrick Twenty_Node_Brick \nElement Number: 1\nNode 1 : 1\n*Node 20 : *Material Information : \n *"
    prints {print ele -flag 2 1} "#20NodeBrick\n#NODE 0 0 0 0 0 0\n*#AVERAGE_STRESS 0 0 0 0 0 0 \n"
    equal [llength [eleResponse 1 stresses]] 162
    wipe
    model basic -ndm 2 -ndf 2
    fails {element 20NodeBrick 1 {*}$nodes 1} "not compatible with 20NodeBrick element"
}
