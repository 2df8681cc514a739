# Holds the rows of cases/ against the tables of commands and type words.

package require check

# What cannot have a row, and why.
set exceptions {
    "they end the process" {exit quit}
}

# Reads the case files without running their rows.
proc readRows {} {
    set reader [interp create]
    $reader eval {
        package provide badinput 1.0
        foreach ignored {setup afterwards pretendWindows} {
            proc $ignored {args} {}
        }
        proc valid {args} {
            while {[lindex $args 0] in {-quiet -keep}} {
                set args [lrange $args [expr {[lindex $args 0] eq "-keep" ? 2 : 1}] end]
            }
            lappend ::rows $args
        }
        interp alias {} refused {} valid
    }
    foreach file [glob -directory [file join $::testDirectory cases] *.tcl] {
        $reader eval [list source $file]
    }
    set rows [$reader eval {set rows}]
    interp delete $reader
    return $rows
}

# The commands that exist only while a tester, a database, a drawing window or a video does.
proc laterCommands {} {
    pretendWindows
    set film [open film w]
    puts $film "Film\n0 0 50 50"
    close $film
    set before [info commands]
    set later {}
    foreach script {
        "model test" "model sectionTest" "database File store" "recorder display view 0 0 50 50"
        "video -window film -file film" "wipeReliability; reliability"
        "catch optimization"
    } {
        uplevel #0 $script
        foreach name [info commands] {
            if {$name ni $before && $name ni $later} {
                lappend later $name
            }
        }
    }
    return $later
}

# Every command, with the type words of those that have them.
proc allCommands {} {
    set commands [commandTypes]
    foreach name [laterCommands] {
        if {![dict exists $commands $name]} {
            dict set commands $name {}
        }
    }
    return $commands
}

# A type word follows the command's name, the tag that follows the name, or `-type`.
proc hasRow {rows command {type ""}} {
    foreach row $rows {
        if {[lindex $row 0] eq "inBlock"} {
            set row [lrange $row 1 end]
        }
        lassign $row name first second
        set words [list [expr {[string is integer -strict $first] ? $second : $first}]]
        if {[set option [lsearch -exact $row -type]] > 0} {
            lappend words [lindex $row $option+1]
        }
        if {$name eq $command && ($type eq "" || $type in $words)} {
            return 1
        }
    }
    return 0
}

scenario "every command and type word has a row, or a reason to have none" {
    set rows [readRows]
    set commands [allCommands]
    # The tables are read, and so are the commands that come later.
    foreach {command type} {
        element truss uniaxialMaterial Steel01 analysis Static eleLoad -beamPoint
    } {
        holds {$type in [dict get $commands $command]}
    }
    foreach command {save play sectionTest vrp} {
        holds {[dict exists $commands $command]}
    }
    holds {![hasRow $rows noSuchCommand] && ![hasRow $rows element noSuchType]}
    set missing {}
    dict for {command types} $commands {
        if {![hasRow $rows $command]} {
            lappend missing $command
        }
        foreach type $types {
            if {![hasRow $rows $command $type]} {
                lappend missing [list $command $type]
            }
        }
    }
    set excepted [concat {*}[dict values $exceptions]]
    equal [lmap entry $missing {if {$entry in $excepted} continue; set entry}] {}
    equal [lmap entry $excepted {if {$entry in $missing} continue; set entry}] {}
}
