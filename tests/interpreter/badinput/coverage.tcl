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

# A type word follows the command's name, or the tag that follows the name.
proc hasRow {rows command {type ""}} {
    foreach row $rows {
        if {[lindex $row 0] eq "inBlock"} {
            set row [lrange $row 1 end]
        }
        lassign $row name first second
        set word [expr {[string is integer -strict $first] ? $second : $first}]
        if {$name eq $command && ($type eq "" || $type eq $word)} {
            return 1
        }
    }
    return 0
}

scenario "every command and type word has a row, or a reason to have none" {
    set rows [readRows]
    set missing {}
    dict for {command types} [commandTypes] {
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
