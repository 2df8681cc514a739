package require check
source $testDirectory/../springs.tcl

# Which DOFs of a node are fixed: `fix` lists the constraints that it could add.
proc fixities {node} {
    list [expr {[fix $node 1 0] eq ""}] [expr {[fix $node 0 1] eq ""}]
}

scenario "fix" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    fails {fix 1 1 x} "invalid fixity 2"
    fails {fix 2 1 1} "node 2 does not exist"
    holds {[regexp {^\d+ \d+ $} [silent {fix 1 1 5}]]}
    equal [prints {fix 1 1 0 1} "node may already be constrained"] ""
    node 3 0 0
    equal [prints {fix 3 0 0 1} "cannot add as node with tag 3 does not have associated constrained DOF\n"] ""
    holds {[regexp {^\d+ $} [prints {fix 3 1} "WARNING fix - node 3 has 2 dofs and only 1 fixities"]]}
    equal [fixities 3] {1 0}
}

scenario "fixX and fixY take the nodes within the tolerance" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1e-6 5
    node 3 2 5.0005
    fixX 0 1 0
    fixY 5 0 1 -tol 0.001
    equal [lmap node {1 2 3} {fixities $node}] {{1 0} {0 1} {0 1}}
    node 4 7 7
    prints {fixX 7 1} "WARNING fixX - node 4 has 2 dofs and only 1 fixities; the others stay free\n"
    equal [fixities 4] {1 0}
    # A plane that holds no node fixes nothing, and says so.
    prints {fixX 6 1 1} "WARNING fixX - no node lies at x = 6, within 1e-10: nothing is fixed\n"
    prints {fixY 5.1 1 1 -tol 0.05} "WARNING fixY - no node lies at y = 5.1, within 0.05:"
    silent {fixY 5.1 1 1 -tol 0.1}
    equal [lmap node {2 3} {fixities $node}] {{1 1} {1 1}}
    fails {fixY 5 0 1 -tol small} "invalid tol specified - fixY 5\n"
    fails {fixZ 5 0 x} "invalid fixity 2 - fixZ 5 2 fixities\n"
}

scenario "sp follows its pattern unless it is constant" {
    chain 3
    fails {sp 2 1 0.1} "no current pattern - sp 2"
    pattern Plain 1 {Linear -factor 2} {
        sp 2 1 0.1
        fails {sp 2 2 0.1} "invalid dofId: 2"
        fails {sp 9 1 0.1} "node 9 does not exist"
        fails {sp 3 1 0.1 -pattern 7} "could not add SP_Constraint to domain"
    }
    sp 4 1 0.7 -pattern 1 -const
    solve
    near [concat [nodeDisp 2] [nodeDisp 3] [nodeDisp 4]] {0.2 0.5 0.7}
    remove loadPattern 1
    fails {sp 3 1 0.1} "no current pattern"
}

scenario "ties and rigid links" {
    model basic -ndm 2
    foreach {node x} {1 0 2 0 3 0 4 2 5 2} {node $node $x 0}
    pattern Plain 1 Linear {
        sp 1 1 0.1
        sp 1 2 0.2
        sp 1 3 0.3
    }
    fix 2 0 1 0
    fix 3 0 0 1
    fix 5 0 0 1
    holds {[string is integer -strict [equalDOF 1 2 1 3]]}
    equalDOF_Mixed 1 3 2 3 1 1 2
    rigidLink beam 1 4
    rigidLink -bar 1 5
    constraints Lagrange
    system FullGeneral
    analysis Static
    equal [analyze 1] 0
    near [nodeDisp 2] {0.1 0 0.3}
    near [nodeDisp 3] {0.3 0.1 0}
    near [nodeDisp 4] {0.1 0.8 0.3}
    near [nodeDisp 5] {0.1 0.2 0}

    foreach {command message} {
        {equalDOF 1 2 0} "invalid dofID: 0 must be >= 1\n"
        {equalDOF 1 2 4} "could not add equalDOF MP_Constraint"
        {equalDOF_Mixed 1 2 1 4 2} "could not add equalDOF MP_Constraint"
        {equalDOF_Mixed 1 2 2 1 1} "invalid numDOF: 2"
        {rigidLink truss 1 2} "unrecognised link type"
        {rigidLink beam 1 9} ""
        {rigidDiaphragm 3 9 1} ""
    } {
        fails $command $message
    }
}

scenario "ties and links name the words after their nodes and dofs, which they pass over" {
    model basic -ndm 2
    foreach {node x} {1 0 2 0 3 0 4 2} {node $node $x 0}
    timeSeries Linear 1
    pattern MultipleSupport 1 {
        groundMotion 1 Plain -disp 1
        foreach {command ignored} {
            {equalDOF_Mixed 1 2 1 1 1 2 2}      {2 2}
            {equalDOF_Mixed 1 3 1 1 1 -all}     -all
            {rigidLink beam 1 4 extra}          extra
            {rigidLink -bar 2 4 -rigid 1}       {-rigid 1}
            {imposedMotion 2 2 1 -other 1}      {-other 1}
            {imposedMotion 3 2 1 1}             1
            {imposedSupportMotion 4 3 1 -Other} -Other
        } {
            prints $command \
                "WARNING [lrange $command 0 1] - ignoring $ignored, which it does not read\n"
        }
        silent {imposedMotion 1 2 1 -other}
    }
    silent {equalDOF_Mixed 1 4 1 3 3}
    silent {rigidLink bar 3 4}
    fails {rigidLink truss 1 2 extra} "unrecognised link type"
}

scenario "a diaphragm carries the nodes of its plane along, and skips the others" {
    model basic -ndm 3
    node 1 1 1 3
    node 2 5 3 3
    node 3 5 3 4
    fix 1 0 0 1 1 1 0
    fix 2 0 0 1 1 1 0
    fix 3 1 1 1 1 1 1
    pattern Plain 1 Linear {
        sp 1 1 0.1
        sp 1 2 0.2
        sp 1 6 0.01
    }
    silent {rigidDiaphragm 3 1}
    prints {rigidDiaphragm 3 1 3 2} "ignoring"
    constraints Lagrange
    system FullGeneral
    analysis Static
    equal [analyze 1] 0
    near [nodeDisp 2] {0.08 0.24 0 0 0 0.01}
}

scenario "a support costs no more among many" {
    proc supportTime {count} {
        wipe
        for {set node 1} {$node <= $count} {incr node} {node $node $node}
        lindex [time {
            for {set node 1} {$node <= $count} {incr node 2} {fix $node 1}
            fixX 0 1 -tol $count
        }] 0
    }
    # Scanning the supports would make the ratio 1600; it is 40 otherwise.
    holds {[supportTime 40000] < 400 * [supportTime 1000] + 500000}
}
