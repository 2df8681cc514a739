# A record server on the loopback interface. It prints its port, writes each request to the file
# that its argument names, and ends when its standard input does.

proc sized {body {status "200 OK"}} {
    return "HTTP/1.1 $status\r\nContent-Type: text/plain\r\nContent-Length: [string length $body]\r\n\r\n$body"
}

proc chunked {body} {
    set reply "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n"
    foreach chunk [regexp -all -inline {.{1,11}} $body] {
        append reply [format "%x\r\n%s\r\n" [string length $chunk] $chunk]
    }
    return "${reply}0\r\n\r\n"
}

proc recordPage {site name} {
    sized "Geomatrix 3:<b>$site /rqv_files/ath/$name/1.AT2 /rqv_files/ath/$name/2.AT2"
}

proc reply {path} {
    set record "title\nNPTS=  3, DT= .5000 SEC\n .1E+01 .3E+01-.5E+01\n"
    set link "http://127.0.0.1/rqv/data?doi=10.1/RQV"
    switch -glob $path {
        /smcat/data/ath/quake/hill%20top.AT2 {sized $record}
        /smcat/data/dth/quake/chunks.DT2     {chunked $record}
        */unsized.AT2           {return "HTTP/1.0 200 OK\n\n$record"}
        */cut.AT2               {string range [sized $record] 0 end-6}
        */short.AT2             {sized [string map {3, 2147483647,} $record]}
        */silent.AT2            {}
        /rqv_files/ath/a/1.AT2  {sized "one\ntwo\nthree\n3 0.01 NPTS, DT\n0.1 0.2 0.3\n"}
        /rqv/search*mag_lo=9*   {sized "No matching records were found"}
        /rqv/search*mag_lo=8*   {sized "sorry" "500 Internal Server Error"}
        /rqv/search*            {sized "404 Not Found\n${link}1\n${link}2\r\n"}
        /rqv/data?doi=RQV1      {recordPage C a}
        /rqv/data?doi=RQV2      {recordPage D b}
        default                 {sized $record "404 Not Found"}
    }
}

proc serve {client args} {
    fconfigure $client -translation binary
    set request {}
    while {[gets $client line] > 0} {
        lappend request $line
    }
    set path [lindex [split [lindex $request 0]] 1]
    if {![string match /rqv/data* $path]} {
        set log [open $::requestFile w]
        puts $log [join $request \n]
        close $log
    }
    set reply [reply $path]
    puts -nonewline $client $reply
    flush $client
    # A whole reply of stated length keeps its connection, as the request asks.
    if {[regexp {unsized|cut|silent} $path]} {
        close $client
    }
}

set requestFile [lindex $argv 0]
chan puts stdout [lindex [fconfigure [socket -server serve -myaddr 127.0.0.1 0] -sockname] 2]
flush stdout
fileevent stdin readable {set done 1}
vwait done
