package require check
source $testDirectory/damageTrial.tcl

# A bar of stiffness 100 under a load that follows a path.
proc bar {{E 100}} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 $E
    element truss 1 1 2 1.0 1
    timeSeries Path 1 -dt 1 -values {0 10 20 30 40 50 60}
    pattern Plain 1 1 {load 2 1}
    analyzeWith {LoadControl 1} Static
}

proc analyzeWith {scheme type} {
    wipeAnalysis
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 5
    algorithm Newton
    integrator {*}$scheme
    analysis $type
}

proc step {} {
    equal [analyze 1] 0
    nodeDisp 2 1
}

proc bytes {name {content none}} {
    set file [open $name [expr {$content eq "none" ? "rb" : "wb"}]]
    set result [expr {$content eq "none" ? [read $file] : [puts -nonewline $file $content]}]
    close $file
    return $result
}

scenario "states of a changing model each come back, in any order" {
    bar
    database File db
    step
    save 1
    element truss 2 1 2 1.0 1
    step
    save 2
    restore 1
    element truss 3 1 2 3.0 1
    parameter 1 element 1 A
    addToParameter 1 element 3 A
    save 3
    remove loadPattern 1
    node 9 9
    fix 9 1
    equalDOF 2 9 1
    remove node 9
    save 0

    wipe
    bar 50
    database File db
    save 5
    # A bar added at u = 0.1 is 1.1 long and free of stress there.
    foreach {state next} {2 43/210.  0 30/410.  1 0.2  5 0.2  3 52/410.  3 52/410.} {
        silent {restore $state}
        near [step] [expr $next]
    }
    updateParameter 1 5
    near [step] [expr {83 / 1050.}]
}

scenario "a second store gets all that the first has" {
    bar
    foreach name {first second} {
        database File $name
        save 1
    }
    wipe
    file delete {*}[glob first.*]
    database File second
    restore 1
    analyzeWith {LoadControl 1} Static
    near [step] 0.1
}

scenario "modal damping is part of a state" {
    bar
    analyzeWith {Newmark 0.5 0.25} Transient
    eigen -fullGenLapack 1
    modalDamping 0.2
    test NormDispIncr 1e-12 50
    analyze 5 0.05
    database File db
    save 1
    analyze 5 0.05
    set expected [nodeDisp 2 1]

    wipe
    writeFile resume.tcl {
        database File db
        restore 1
        system FullGeneral
        test NormDispIncr 1e-12 50
        analysis Transient
        analyze 5 0.05
        set file [open result w]
        puts $file [nodeDisp 2 1]
        close $file
    }
    exec [info nameofexecutable] resume.tcl 2>@1
    near [readFile result] $expected
}

scenario "a missing, truncated or foreign file leaves the model as it is" {
    bar
    database File db
    save 1
    step
    foreach rebuilding {0 1} {
        if {$rebuilding} {
            node 3 7
        }
        foreach name [glob db.*] {
            set sound [bytes $name]
            # Without its digest, a file is read unchecked.
            set variants [list [string range $sound 0 end-1] [string repeat "text\n" 100]]
            if {![string match *.crc32 $name]} {
                lappend variants none
            }
            foreach damaged $variants {
                file delete $name
                if {$damaged ne "none"} {
                    bytes $name $damaged
                }
                fails {restore 1} "failed to restoreState"
                near [list [getTime] [nodeDisp 2 1] [llength [getNodeTags]]] "1 0.1 [expr {2 + $rebuilding}]"
            }
            bytes $name $sound
        }
    }
    fails {restore 2} "failed to recv the initial ID"
    fix 3 1
    near [step] 0.2
}

scenario "a save onto a full disk fails and harms no state" {
    bar
    database File db
    save 1
    step
    element truss 2 1 2 1.0 1
    pattern Plain 2 {Path -dt 1 -values {0 0 4 4}} {load 2 1}
    foreach state {1 2} {
        file link -symbolic db.VECs.1.$state.new /dev/full
        fails {save $state} "error writing to file"
        # The manifest is written with the data files, before any of them takes its place.
        file link -symbolic db.save.$state.new /dev/full
        fails {save $state} "error writing to file *db.save.$state\n"
    }
    equal [glob -nocomplain *.new] ""
    save 3
    fails {restore 2}
    restore 1
    near [step] 0.1
    restore 3
    near [step] [expr {(1.1 * 24 + 10) / 210}]
}

scenario "save and restore fail before they write anything" {
    fails {database} "need to specify a Database type"
    fails {database MySQL} "No database type exists for database of type:MySQL"
    foreach command {save restore} {
        fails {$command 1} "no database has been constructed"
    }
    database File db
    foreach command {save restore} {
        fails {$command} "no commit tag"
        fails {$command x} "could not read commitTag x"
        fails {$command -1} "could not read commitTag -1"
    }
    parameter 1
    fails {save 1} "Parameter with tag 1 failed in sendSelf"
    equal [glob -nocomplain *] ""
    database File missing/db
    remove parameter 1
    fails {save 1} "error writing to file"
}

scenario "a save that is cut off leaves the earlier states readable" {
    bar
    database File db
    step
    save 1
    foreach state {1 2} {
        writeFile cutOff.tcl "
            database File db
            restore 1
            model basic -ndm 1
            for {set tag 3} {\$tag < 500} {incr tag} {node \$tag 0}
            save $state"
        # The limit on the size of a file kills the process in the middle of a write.
        fails {exec sh -c {ulimit -c 0; ulimit -f 8; exec "$0" cutOff.tcl} \
            [info nameofexecutable]} "child killed"
    }
    fails {restore 2}
    restore 1
    near [getNodeTags] {1 2}
    near [step] 0.2
}

scenario "a path brought from another store does not replace the path of a state" {
    foreach {name last} {first 10 second 70} {
        writeFile make.tcl "
            model basic -ndm 1 -ndf 1
            node 1 0
            pattern Plain 1 {Path -dt 1 -values {0 $last $last}} {load 1 1}
            database File $name
            save 1
            save 2"
        exec [info nameofexecutable] make.tcl
    }
    database File second
    restore 1
    database File first
    save 1
    restore 2
    setTime 1
    reactions
    near [nodeReaction 1 1] -10
}

scenario "a penalty constraint keeps its stretch through a restore" {
    bar
    node 3 1
    equalDOF 2 3 1
    pattern Plain 2 Constant {load 3 10}
    wipeAnalysis
    constraints Penalty 1e3 1e3
    analysis Static
    step
    database File db
    save 1
    node 4 0
    restore 1
    step
    near [expr {[nodeDisp 3 1] - [nodeDisp 2 1]}] 0.01
}

scenario "a restored parameter has the elements and the value of its state" {
    bar
    foreach tag {2 3} {element truss $tag 1 2 1.0 1}
    parameter 1 element 1 A
    addToParameter 1 element 2 A
    remove element 2
    element truss 2 1 2 1.0 1
    database File db
    save 1
    addToParameter 1 element 3 A
    updateParameter 1 5
    restore 1
    near [getParamValue 1] 1
    updateParameter 1 8
    near [step] 0.01
}

scenario "a record that changes the springs of an element in the model takes effect whole" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 0 0
    fix 1 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 50
    element zeroLength 1 1 2 -mat 1 2 -dir 1 2
    pattern Plain 1 Constant {load 2 1 1}
    analyzeWith {LoadControl 1} Static
    database File db
    save 1
    # A record changed where it is kept, and its digest and manifest with it.
    file delete {*}[glob db.*.crc32]
    beforeManifests db
    # The only records of six and of seven numbers: the materials with their directions, then the
    # element with its number of springs.
    set springs [bytes db.IDs.6.1]
    set element [bytes db.IDs.7.1]
    equal [string length $springs$element] [expr {8 + 6 * 4 + 8 + 7 * 4}]

    bytes db.IDs.6.1 [string replace $springs 24 end [binary format ii 1 0]]
    restore 1
    equal [analyze 1] 0
    near [list [nodeDisp 2 1] [nodeDisp 2 2]] {0.02 0.01}

    bytes db.IDs.7.1 [string replace $element 20 23 [binary format i 0]]
    fails {restore 1} "failed to restoreState"
    near [step] 0.02
}
