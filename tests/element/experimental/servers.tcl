package require check

# A controller in a second process, started before the element, which waits for it.
proc startController {port commands} {
    set script [file join $::testDirectory controller.tcl]
    return [open "|[list [info nameofexecutable] $script $port $commands]" r]
}

proc freePort {} {
    set probe [socket -server {} -myaddr 127.0.0.1 0]
    set port [lindex [fconfigure $probe -sockname] 2]
    close $probe
    return $port
}

# A spring k from a fixed node holds the node that the element drives to the target t through kb:
# the node moves by kb t / (k + kb), and the controller reads back that and the spring's force.
proc drivenSpring {k command} {
    model basic -ndm 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 $k
    element truss 1 1 2 1.0 1
    eval $command
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

scenario "an adapter moves its node toward the controller's target through its stiffness" {
    set port [freePort]
    set k 300.0
    set kb 100.0
    set controller [startController $port {{3 0.02 0} {10 0 0} {3 0.04 0} {99 0 0}}]
    drivenSpring $k [list element adapter 2 -node 2 -dof 1 -stif $kb $port]
    equal [analyze 1] 0
    set u [expr {$kb * 0.02 / ($k + $kb)}]
    near [nodeDisp 2 1] $u 1e-12
    equal [analyze 1] 0
    near [nodeDisp 2 1] [expr {2 * $u}] 1e-12
    fails {analyze 1} "The Simulation has successfully completed."
    near [gets $controller] [list $u [expr {$k * $u}] 0] 1e-12
    wipe
    close $controller
}

scenario "an actuator along its axis acts as EA/L against the target, turning or not" {
    foreach word {actuator corotActuator} {
        set port [freePort]
        set controller [startController $port {{3 0.01 0} {10 0 0} {99 0 0}}]
        drivenSpring 300.0 [list element $word 2 1 2 100.0 $port]
        equal [analyze 1] 0
        set u [expr {100.0 * 0.01 / (300.0 + 100.0)}]
        near [nodeDisp 2 1] $u 1e-12
        fails {analyze 1} "The Simulation has successfully completed."
        near [gets $controller] [list $u [expr {300.0 * $u}] 0] 1e-12
        wipe
        close $controller
    }
}

scenario "a generic client on a spring server carries a load P by a displacement P/k" {
    set server [open "|[list [info nameofexecutable] \
        [file join $::testDirectory springServer.tcl] 250.0]" r]
    set port [gets $server]
    model basic -ndm 1
    node 1 0
    element genericClient 1 -node 1 -dof 1 -server $port
    pattern Plain 1 Linear {load 1 5.0}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    equal [analyze 2] 0
    near [nodeDisp 1 1] [expr {2 * 5.0 / 250.0}] 1e-12
    wipe
    close $server
}
