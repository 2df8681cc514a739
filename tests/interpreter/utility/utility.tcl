package require check
source $testDirectory/../springs.tcl

# Runs a script in a process of its own; returns its exit status.
proc exitStatus {script} {
    writeFile child.tcl $script
    if {[catch {exec [file readlink /proc/self/exe] child.tcl 2> child.err} message options]} {
        return [lindex [dict get $options -errorcode] 2]
    }
    return 0
}

# Output runs in a process of its own; gives its standard output and its error stream.
proc outputOf {script} {
    writeFile child.tcl $script
    list [exec [file readlink /proc/self/exe] child.tcl 2> child.err] [readFile child.err]
}

# Without a console text goes where it goes in a Tcl shell; the console shows both.
scenario "puts writes to standard output, and messages to the error stream" {
    equal [outputOf {puts one; puts -nonewline two; puts stderr three; catch {nodeDisp 7}}] \
        [list "one\ntwo" "three\nWARNING nodeDisp - node 7 does not exist\n"]
    equal [captureMessages {puts one; puts -nonewline two}] ""
    set file [open text.out w]
    silent {puts $file a; puts -nonewline $file b; puts $file c nonewline}
    close $file
    equal [readFile text.out] "a\nbc"
    fails {puts stdout a b} {should be "puts ?-nonewline? ?channelId? string"}
    fails {puts nowhere a} "can not find channel"
}

scenario "a script may wrap puts under the name oldputs" {
    equal [exitStatus {
        rename oldputs {}
        rename puts oldputs
        proc puts {text} {oldputs stderr <$text>}
        puts hello
    }] 0
    equal [readFile child.err] "<hello>\n"
}

scenario "pset and source work in the caller's scope" {
    writeFile part.tcl {pset local [expr {[pset local] + 1}]; return early; error late}
    equal [apply {{} {set local 1; list [source -encoding utf-8 part.tcl] $local}}] {early 2}
    writeFile broken.tcl "\nerror boom"
    fails {source broken.tcl} boom
    contains $errorInfo {"broken.tcl" line 2}
    fails {source -encode utf-8 part.tcl} "bad option"
    fails {pset neverSet} "no such variable"
    fails {pset a b c} "varName ?newValue?"
}

scenario "a run ends with its status and its recorders closed" {
    set model [list source $testDirectory/../springs.tcl]
    append model {
        chain 1
        pattern Plain 1 Linear {load 2 10}
        recorder EnvelopeNode -file envelope.out -node 2 -dof 1 disp
        analysis Static
        analyze 1
    }
    foreach {ending status} {{} 0 {error boom} 1 {exit 3} 3 {quit abc} 0} {
        file delete envelope.out
        equal [exitStatus $model$ending] $status
        near [readFile envelope.out] {0.1 0.1 0.1}
    }
}

scenario "logFile takes the messages" {
    exitStatus {
        logFile run.log; catch {nodeDisp 7}; logFile run.log -append -noEcho; catch {nodeDisp 8}
    }
    set shown "WARNING nodeDisp - node 7 does not exist\n"
    equal [readFile run.log] "${shown}WARNING nodeDisp - node 8 does not exist\n"
    equal [readFile child.err] $shown
}

# The log holds the same bytes as the console's in the IDE.
scenario "logFile holds what the script puts, with or without a channel, and the channels show it" {
    equal [outputOf {
        logFile run.log; puts "A"; puts stdout "B"; puts -nonewline stdout "C "; puts "C end"
        puts stderr "D"; puts "E"
    }] [list "A\nB\nC C end\nE" "D\n"]
    equal [readFile run.log] "A\nB\nC C end\nD\nE\n"
    equal [outputOf {
        logFile run.log; puts one; puts -nonewline two; puts stdout three
        logFile run.log -append -noEcho; puts four; puts stdout five; puts stderr six
        chan puts stdout seven; catch {nodeDisp 7}
    }] [list "one\ntwothree\nfive\nseven" "six\n"]
    equal [readFile run.log] \
        "one\ntwothree\nfour\nfive\nsix\nseven\nWARNING nodeDisp - node 7 does not exist\n"
}

scenario "logFile, setPrecision, setMaxOpenFiles and defaultUnits name the words they pass over" {
    exitStatus {
        logFile run.log -foo 3 -noEcho extra
        catch {nodeDisp 7}
    }
    equal [readFile child.err] [join {
        "WARNING logFile - ignoring -foo 3, which it does not read"
        "WARNING logFile - ignoring extra, which it does not read\n"
    } \n]
    equal [readFile run.log] "WARNING nodeDisp - node 7 does not exist\n"
    foreach {command ignored} {
        {setPrecision 6 extra}     {setPrecision - ignoring extra}
        {setMaxOpenFiles 100 200}  {setMaxOpenFiles - ignoring 200}
        {defaultUnits -force N -length m -time sec -mass kg} {defaultUnits - ignoring -mass}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    silent {setPrecision 6}
    silent {defaultUnits -force N -length m -time sec}
}

scenario "defaultUnits against SI" {
    defaultUnits -force N -length m -time sec
    foreach {name value} {
        inch 0.0254 ft 0.3048 mm 1e-3 cm 1e-2 meter 1 lbf 4.448222 kip 4448.222 kNewton 1e3
        msec 1e-3 g 9.80665 Pa 1 MPa 1e6 ksi 6.894757e6 psi 6894.757 pcf 157.0875 psf 47.88026
        in2 6.4516e-4 mm2 1e-6 cm2 1e-4 in4 4.162314e-7 mm4 1e-12 cm4 1e-8 m4 1 PI 3.141593
    } {
        near [set $name] $value 1e-6
    }
    defaultUnits -TIME msec -Length in -force kips
    near [list $ksi $ft $sec] {1 12 1000}
    near $g 386.0886e-6 1e-6
    equal $pi 3.141592653589793116e+00

    equal [catch {defaultUnits -force kN -force kN -length m}] 1
    fails {defaultUnits -force kN -length yd -time sec} "unknown length type"
    near $in 1
}

scenario "small commands" {
    silent stop
    holds {[regexp {^Timer::start \(hr:min:millisec\): \d+:\d+:\d+\nTimer::stop } \
        [captureMessages {start; stop}]]}
    prints {start extra} "WARNING start - ignoring extra, which it does not read\n"
    prints {stop extra} "WARNING stop - ignoring extra, which it does not read\n"
    prints {metaData -title Bridge -Author Smith} "type: -Author\nWARNING unknown arg type: Smith\n"
    set upload [captureMessages {palvonUpload -user u -pass secret -projID 1 -expID 2}]
    holds {[string match "*not available*" $upload] && ![string match *secret* $upload]}
    fails {palvonUpload -user u -pass secret -projID 1} "-proj projID? -exp expID?"
    # A dropped pair is named by its option alone, and a word after -pass never.
    foreach {command ignored} {
        {palvonUpload -user u -password secret -projID 1 -expID 2}   -password
        {palvonUpload -user u -pass secret -projID 1 -expID 2 -title} -title
        {palvonUpload -user -pass secret -projID 1 -expID 2 -x}
        "1, which it does not read\nWARNING palvonUpload - ignoring 2"
    } {
        prints $command "WARNING palvonUpload - ignoring $ignored, which it does not read\n"
        holds {![string match *secret* [captureMessages $command]]}
    }
    equal [captureMessages {palvonUpload -user u -pass secret -projID 1 -expID 2 -title T}] \
        "ERROR: SimulationInformation::palvonUpload() - not available in this build\n"
    silent {setMaxOpenFiles 100}
    prints {setMaxOpenFiles 5000} "2048 max"
    fails {setMaxOpenFiles 10} "max allowed files: -1"

    node 1 1.23456789
    setPrecision 3
    prints {print node 1} "1.23 "
    setPrecision 6
}

scenario "no command or type word has two rows, of which one would never be reached" {
    set names {}
    foreach {command types} [commandTypes] {
        lappend names $command {*}[lmap type $types {list $command $type}]
    }
    foreach name $names {
        equal [lsearch -all -inline -exact $names $name] [list $name]
    }
}
