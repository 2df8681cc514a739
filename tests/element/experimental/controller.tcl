# An outside controller for the server elements: it connects to the port as soon as the element
# listens, declares one target displacement and the measured displacement and force, then sends
# each command of its list and writes the reply to each 10 on its output.
lassign $argv port commands
for {set attempt 0} {$attempt < 500} {incr attempt} {
    if {![catch {socket 127.0.0.1 $port} channel]} {
        break
    }
    after 10
}
fconfigure $channel -translation binary -blocking 1
puts -nonewline $channel [binary format i11 {1 0 0 0 0 1 0 0 1 0 3}]
flush $channel
foreach command $commands {
    puts -nonewline $channel [binary format q3 $command]
    flush $channel
    if {[lindex $command 0] == 10} {
        binary scan [read $channel 24] q3 reply
        puts $reply
        flush stdout
    }
}
# Waits for the element to close the connection.
read $channel
