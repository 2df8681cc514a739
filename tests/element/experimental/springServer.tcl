# An outside program that answers a client element as a linear spring of stiffness k along each
# of its basic DOFs: the force is k d, every matrix k I and the mass I. It says "ready" once it
# listens, and ends with the 99 of the client.
lassign $argv k
proc accept {channel address port} {
    fconfigure $channel -translation binary -blocking 1
    set ::client $channel
}
set server [socket -server accept -myaddr 127.0.0.1 0]
puts [lindex [fconfigure $server -sockname] 2]
flush stdout
vwait client

binary scan [read $client 44] i11 sizes
set n [lindex $sizes 0]
set dataSize [lindex $sizes 10]
while {[binary scan [read $client [expr {8 * $dataSize}]] q* command] && [llength $command]} {
    set code [lindex $command 0]
    set reply [lrepeat $dataSize 0.0]
    if {$code == 10} {
        for {set i 0} {$i < $n} {incr i} {
            lset reply $i [expr {$k * [lindex $command [expr {$i + 1}]]}]
        }
    } elseif {$code >= 12 && $code <= 15} {
        for {set i 0} {$i < $n} {incr i} {
            lset reply [expr {$i + $i * $n}] [expr {$code == 15 ? 1.0 : $k}]
        }
    } elseif {$code == 99} {
        break
    } else {
        continue
    }
    puts -nonewline $client [binary format q* $reply]
    flush $client
}
