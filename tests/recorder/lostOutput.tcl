package require check
source $testDirectory/column.tcl

set lost "a recorder could not write its output"

scenario "a full disk fails the analysis, whose model goes on once the recorder is gone" {
    foreach command {
        {recorder Node -file /dev/full -node 3 -dof 2 disp}
        {recorder Node -file /dev/full -closeOnWrite -node 3 -dof 2 disp}
        {recorder Element -xml /dev/full -ele 1 axialForce}
        {recorder Drift -binary /dev/full -iNode 1 -jNode 3 -dof 2}
        {recorder Pattern /dev/full 1}
        {recorder PVD grid disp; file link -symbolic grid.pvd /dev/full}
        {algorithmRecorder Node -file /dev/full -node 3 -dof 2 disp}
    } {
        wipe
        column
        eval $command
        equal [prints {analyze 1} $lost] -4
        near [nodeDisp 3 2] 0.6
        remove recorders
        algorithm Newton
        equal [analyze 1] 0
        near [nodeDisp 3 2] -2.4
    }
}

scenario "every driver stops at the step whose output is lost" {
    foreach {type steps} {Static 3  Transient {3 1.0}  VariableTransient {3 1.0 0.1 1.0 5}} {
        wipe
        column
        wipeAnalysis
        analysis $type
        recorder Pattern /dev/full 1
        equal [prints {analyze {*}$steps} $lost] -4
        near [getTime] 1
        fails record $lost
    }
}

scenario "a peer that hangs up is reported once, and fails the analysis" {
    column 0.01
    set server [socket -server {apply {{channel args} {close $channel; set ::gone 1}}} -myaddr 127.0.0.1 0]
    recorder Node -tcp 127.0.0.1 [lindex [fconfigure $server -sockname] 2] -node 3 -dof 2 disp
    vwait gone
    close $server
    set messages [captureMessages {set code [analyze 100]; remove recorders}]
    equal $code -4
    equal [regexp -all "TCP_Stream - failed to send" $messages] 1
    setTime 0
    equal [analyze 100] 0
    near [nodeDisp 3 2] 0.6
}

scenario "a response that fails stops nothing" {
    column
    recorder Element -file failing.out -time -ele 1 material stressSensitivity
    record
    equal [analyze 2] 0
    hasRows failing.out {{0 0} {1 0} {2 0}}
}
