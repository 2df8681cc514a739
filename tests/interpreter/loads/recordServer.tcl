package require check
source $testDirectory/spring.tcl

close [file tempfile requestFile velmora-request]
set server [open |[list [file readlink /proc/self/exe] $testDirectory/server.tcl $requestFile] r+]
set env(VELMORA_RECORD_SERVER) 127.0.0.1:[gets $server]

scenario "a record is downloaded however its length is told" {
    foreach words {{{hill top} -ACCEL} {chunks DISP} {unsized accel}} {
        near [factorsOf "DravikMotion quake $words 2" {0.25 1 1.1}] {4 -10 0}
    }
    near [factorsOf {DravikRQVMotion a/1 10} {0.005 0.02}] {1.5 3}
    equal [readLines $requestFile] {{GET /rqv_files/ath/a/1.AT2 HTTP/1.1} Host:127.0.0.1\
        Accept:text/xml,text/html Accept-Language:en-us,en Accept-Charset:ISO-8859-1,utf-8\
        Keep-Alive:300 Connection:keep-alive}
}

scenario "the step and the length go to variables, whose names are never evaluated" {
    timeSeries DravikRQVMotion 1 a/1 1.0 -dT step -nPts {n; error run}
    near [list $step [set {n; error run}]] {0.01 3}
}

scenario "a record that does not arrive whole fails" {
    foreach {station message} {
        absent "absent.AT2 missing"  cut "could not connect"  silent "could not connect"
        short "ends after 3 of"      "x\nEvil: 1" "x%0AEvil%3A%201.AT2 missing"
    } {
        fails [list timeSeries DravikMotion 1 quake $station ACCEL 1] $message
    }
    fails {timeSeries DravikMotion 1 quake chunks VEL 1} "not a valid type:VEL"
    timeSeries Linear 1
}

scenario "a search gives the files of the matching records" {
    equal [searchDravikRQV -magLo 6 -fault "a&b c" -latSW 3] "/a/1 /a/2 /b/1 /b/2 "
    contains [readFile $requestFile] "?qid=&fault=a%26b%20c&mag_lo=6&mag_hi=&*&latSW=&latNE=&"
    equal [searchDravikRQV -soil D -latSW 3 -latNE 4 -lngNW 5] "/b/1 /b/2 "
    contains [readFile $requestFile] "&loc=&format=&latSW=3&latNE=4&lngSW=&lngNE=5 HTTP"
    equal [searchDravikRQV -magLo 9] ""
    fails {searchDravikRQV -magLo 8} "gave no answer"

    # The pairs that it does not read, and an option without a value, change nothing.
    set found [silent {searchDravikRQV -eq Loma -soil D -latSW 3}]
    set request [readFile $requestFile]
    equal [prints {searchDravikRQV -eq Loma -magLow 6 -soil D -sol D -latSW 3 -lngNW} \
        [join [lmap ignored {{-magLow 6} -sol D -lngNW} {
            string cat "WARNING searchDravikRQV - ignoring $ignored, which it does not read\n"
        }] ""]] $found
    equal [readFile $requestFile] $request
}

catch {close $server}

scenario "without a server the commands fail" {
    fails {timeSeries DravikRQVMotion a/1 1} "could not connect"
    unset env(VELMORA_RECORD_SERVER)
    fails {timeSeries DravikRQVMotion a/1 1} VELMORA_RECORD_SERVER
    fails {searchDravikRQV -magLo 6} VELMORA_RECORD_SERVER
}

file delete $requestFile
