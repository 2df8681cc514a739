# The transformations under real beams: rigid joint offsets, and members added to a displaced model.
package require check
source $testDirectory/../frame/frames.tcl

foreach transformation {Linear PDelta Corotational} {
    foreach name {elastic displacement force} {
        scenario "rigid offsets shorten a cantilever and lengthen its lever: $name, $transformation" {
            planeModel
            geomTransf $transformation 2 -jntOffset 0 1 0 -2
            cantilever [lreplace [dict get $planeBeams $name] end end 2] 1 {0 8}
            pattern Plain 1 Linear {load 1 1e-4 0 0}
            solve
            # The load acts between 2 and 7 away from the parts that bend.
            near [nodeDisp 1 1] [expr {1e-4 * (7**3 - 2**3) / (3 * $E * $Iz)}] 1e-6
            reactions
            near [nodeReaction 0 3] 8e-4 1e-6
        }

        scenario "a member added to displaced nodes starts unstrained: $name, $transformation" {
            set words [dict get $spaceBeams $name]
            spaceModel $transformation
            cantilever $words 1 {4 0 0}
            pattern Plain 1 Linear {load 1 1 2 -1 3 0 0}
            solve 2
            loadConst -time 0
            set before [nodeDisp 1]

            node 2 4 3 0
            fix 2 1 1 1 1 1 1
            beam $words 2 1 2
            remove loadPattern 1
            near [eleForce 2] [lrepeat 12 0]

            pattern Plain 1 Constant {load 1 1 2 -1 3 0 0}
            equal [analyze 1] 0
            near [nodeDisp 1] $before 1e-8

            pattern Plain 2 Constant {load 1 0 0 2 0 1 0}
            equal [analyze 1] 0
            set forces [eleForce 2]
            holds {abs([lindex $forces 2]) > 0.1}
            database File staged
            save 1
            wipe
            database File staged
            restore 1
            near [eleForce 2] $forces
        }
    }
}

scenario "offsets in space turn a force into bending and torsion" {
    spaceModel
    geomTransf Linear 2 0 0 1 -jntOffset 1 0 0 0 -2 0
    cantilever [lreplace [dict get $spaceBeams elastic] end end 2] 1 {5 2 0}
    pattern Plain 1 Linear {load 1 0 0 3 0 0 0}
    solve
    near [nodeDisp 1 3] [expr {3 * (4**3 / (3 * $E * $Iy) + 2**2 * 4 / ($G * $J))}]
    reactions
    near [nodeReaction 0] {0 0 -3 -6 15 0}
}

scenario "the reactions of a corotational beam in space balance its member load" {
    spaceModel Corotational
    cantilever [dict get $spaceBeams elastic] 1 {4 0 0}
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform 1 2 3}
    solve
    reactions
    near [lrange [nodeReaction 0] 0 2] {-12 -4 -8}
}

foreach name {elastic displacement force} {
    scenario "rigid offsets carry member loads from the part that bends to the nodes: $name" {
        spaceModel
        geomTransf Linear 2 0 0 1 -jntOffset 1 0 0.5 -1 0 0.5
        cantilever [lreplace [dict get $spaceBeams $name] end end 2] 1 {6 0 0}
        pattern Plain 1 Linear {
            eleLoad -ele 1 -type -beamUniform 0.5 -0.25 0.3
            eleLoad -ele 1 -type -beamPoint 1 0 0.25
        }
        solve
        # The bending part runs from (1, 0, 0.5) to (5, 0, 0.5).
        reactions
        near [nodeReaction 0] {-1.2 -3 1 1.5 -3.6 -8}
        near [eleResponse 1 localForce] {-1.2 -3 1 0 -2 -5 0 0 0 0 0 0}
    }
}
