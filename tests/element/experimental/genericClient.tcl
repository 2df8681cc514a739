package require check

# The outside program is a server socket of this interpreter: the element connects into its
# backlog and writes its sizes and first command before the program has accepted it.
proc acceptPeer {channel address port} {
    fconfigure $channel -translation binary -blocking 1
    set ::peer $channel
}

proc listen {} {
    set ::server [socket -server acceptPeer -myaddr 127.0.0.1 0]
    return [lindex [fconfigure $::server -sockname] 2]
}

# The next command of the element, 256 doubles.
proc nextCommand {} {
    binary scan [read $::peer 2048] q* command
    return $command
}

scenario "genericClient reaches the local machine, with 256 values a vector and Rayleigh damping" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0 -disp 0 0.25
    element genericClient 1 -node 1 2 -dof 2 -dof 1 2 -server [listen]
    vwait ::peer
    binary scan [read $::peer 44] i11 sizes
    equal $sizes {3 3 3 0 1 0 0 0 3 0 256}
    equal [lrange [nextCommand] 0 10] {3.0 0.0 0.0 0.25 0.0 0.0 0.0 0.0 0.0 0.0 0.0}

    # The reply to the request of the print waits in the socket already.
    puts -nonewline $::peer [binary format q256 [list 1.5 2.5 3.5 {*}[lrepeat 253 0.0]]]
    flush $::peer
    set printed [prints {print ele 1} "addRayleigh: 1"]
    equal [lindex [nextCommand] 0] 10.0
    near [eleResponse 1 daqForce] {1.5 2.5 3.5}
    near [eleResponse 1 ctrlDisp] {0 0 0.25}

    remove element 1
    equal [lindex [nextCommand] 0] 99.0
    close $::peer
    close $::server
}

scenario "a genericClient that finds no program, or is asked for a secure link, is not added" {
    model basic -ndm 1
    node 1 0
    set port [listen]
    close $::server
    fails {element genericClient 1 -node 1 -dof 1 -server $port} "failed to setup connection"
    fails {element genericClient 1 -node 1 -dof 1 -server $port -ssl} "no secure connection"
    equal [getEleTags] {}
}
