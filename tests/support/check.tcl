# Checks for tests written as scripts. A test file reads:
#
#     package require check
#
#     scenario "a node keeps its coordinates" {
#         model basic -ndm 2
#         node 1 3.0 4.0
#         near [nodeCoord 1] {3 4}
#         fails {node 1 0 0} "failed to add node"
#     }
#
# A scenario runs at the global level, on an empty model, in an empty scratch directory. Its
# messages are shown only when it fails, and the run fails when any scenario has.
# `$testDirectory` is the directory of the test file.

package provide check 1.0

set testDirectory [file dirname [file normalize $argv0]]

namespace eval check {
    variable run 0
    variable failed 0
    variable scratch
    close [file tempfile scratch velmora]
}

proc check::startAfresh {} {
    variable scratch
    wipe
    model basic -ndm 1
    cd [file dirname $scratch]
    file delete -force $scratch
    file mkdir $scratch
    cd $scratch
}

# The script runner calls this after the test file.
proc atScriptEnd {} {
    wipe
    cd [file dirname $check::scratch]
    file delete -force $check::scratch
    if {$check::failed > 0 || $check::run == 0} {
        return -code error "$check::failed of $check::run scenarios failed"
    }
}

proc scenario {name body} {
    check::startAfresh
    incr check::run
    set messages [captureMessages {set code [catch {uplevel #0 $body} result options]}]
    if {$code != 0} {
        incr check::failed
        if {[dict exists $options -errorinfo]} {
            set result [dict get $options -errorinfo]
        }
        puts "FAILED: $name\n$result\n[string range $messages end-2000 end]"
    }
}

# Two numbers, or two lists of numbers, agree. The tolerance is relative to the largest expected
# value, and absolute when all are zero.
proc near {actual expected {tolerance 1e-9}} {
    set scale 0.0
    foreach value $expected {
        set scale [expr {max($scale, abs($value))}]
    }
    set limit [expr {$scale > 0 ? $tolerance * $scale : $tolerance}]
    set agree [expr {[llength $actual] == [llength $expected]}]
    foreach a $actual e $expected {
        set agree [expr {$agree && ![catch {expr {abs($a - $e)}} gap] && $gap <= $limit}]
    }
    if {!$agree} {
        return -code error "got {[join $actual]}, expected {[join $expected]} within $limit"
    }
}

# Two texts are the same.
proc equal {actual expected} {
    if {$actual ne $expected} {
        return -code error "got \"$actual\", expected \"$expected\""
    }
}

# An expression is true.
proc holds {condition} {
    if {![uplevel 1 [list expr $condition]]} {
        return -code error "does not hold: $condition"
    }
}

# A text contains a pattern, in which * stands for any text and all else for itself.
proc contains {text pattern} {
    if {![string match *[string map {\\ \\\\ ? \\? [ \\[ ] \\]} $pattern]* $text]} {
        return -code error "\"$pattern\" is not in:\n$text"
    }
}

# A script fails, and its messages or its result contain the pattern.
proc fails {script {pattern ""}} {
    set messages [captureMessages {set code [catch {uplevel 1 $script} result]}]
    if {$code == 0} {
        return -code error "succeeded, but should have failed: $script\n$messages"
    }
    if {[string match {invalid command name *} $result] && $pattern eq ""} {
        return -code error $result
    }
    contains $messages$result $pattern
}

# A script succeeds, and its messages contain the pattern. Returns the script's result.
proc prints {script pattern} {
    contains [captureMessages {set result [uplevel 1 $script]}] $pattern
    return $result
}

# A script succeeds without a message. Returns the script's result.
proc silent {script} {
    equal [captureMessages {set result [uplevel 1 $script]}] ""
    return $result
}

proc readFile {name} {
    set file [open $name]
    set text [read $file]
    close $file
    return $text
}

# The lines of a file, such as the rows of a recorder.
proc readLines {name} {
    split [string trimright [readFile $name] \n] \n
}

proc writeFile {name text} {
    set file [open $name w]
    puts -nonewline $file $text
    close $file
}

# The command that defines the procedure `name` again, its defaults kept, for a script that runs
# in a process of its own.
proc definitionOf {name} {
    set parameters {}
    foreach parameter [info args $name] {
        if {[info default $name $parameter value]} {
            lappend parameters [list $parameter $value]
        } else {
            lappend parameters $parameter
        }
    }
    return [list proc $name $parameters [info body $name]]
}

# Each value against the expected one: 0 to within `zero`, else to `tolerance` of itself, the
# seven digits that eigen gives.
proc modesAgree {values expected {tolerance 1e-6} {zero 1e-12}} {
    holds {[llength $values] == [llength $expected]}
    foreach value $values want $expected {
        if {$want == 0.0} {
            holds {abs($value) < $zero}
        } else {
            near $value $want $tolerance
        }
    }
}
