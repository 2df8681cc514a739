# What every model uses to measure itself. A model runs in a process of its own, with the meter
# preloaded, and prints its figures as one dictionary.

load [file join [file dirname [info nameofexecutable]] libvelmora-meter.so] Meter

set figures {}
close [file tempfile scratch]

proc figure {name value} {
    dict set ::figures $name $value
}

# Runs the script; its processor time is the figure `name`.
proc timed {name script} {
    set start [meter::cpuSeconds]
    uplevel 1 $script
    figure $name [expr {[meter::cpuSeconds] - $start}]
}

# The share of the sampled stacks that pass through a function matching the pattern.
proc share {stacks pattern} {
    set matching [dict filter $stacks script {stack count} {regexp $pattern $stack}]
    expr {double([tcl::mathop::+ {*}[dict values $matching]])
          / [tcl::mathop::+ {*}[dict values $stacks]]}
}

# `analyze`, for which a step that fails is an error.
proc advance {args} {
    if {[analyze {*}$args] != 0} {
        error "the analysis failed"
    }
}

# The integers from `first` to `last`.
proc range {first last} {
    for {set values {}} {$first <= $last} {incr first} {
        lappend values $first
    }
    return $values
}

# A shake of `numSteps` accelerations `dt` apart, for a `Path` series: a few tones under a rise of
# 2 s and a decay after 4 s, of some `peak` at most.
# The column joints of a storey of a square grid, `bays` + 1 a side `spacing` apart, numbered
# `stride` a storey and 10 a row: those of storey 0 fixed, and `body` run for each of the others
# with `joint`, `i` and `j` set where it was called.
proc storeyJoints {storey stride bays spacing height body} {
    foreach j [range 0 $bays] {
        foreach i [range 0 $bays] {
            set joint [expr {$stride * $storey + 10 * $j + $i}]
            node $joint [expr {$spacing * $i}] [expr {$spacing * $j}] $height
            if {$storey == 0} {
                fix $joint 1 1 1 1 1 1
                continue
            }
            uplevel 1 [list set joint $joint]
            uplevel 1 [list set i $i]
            uplevel 1 [list set j $j]
            uplevel 1 $body
        }
    }
}

proc shake {dt numSteps peak} {
    set motion {}
    foreach step [range 0 $numSteps] {
        set t [expr {$dt * $step}]
        set envelope [expr {min(1.0, $t / 2) * exp(-0.3 * max(0.0, $t - 4))}]
        set sum 0
        foreach {frequency phase} {0.7 0.3  1.3 2.1  2.2 4.0  3.5 1.2  5.1 5.3} {
            set sum [expr {$sum + sin(2 * acos(-1) * $frequency * $t + $phase)}]
        }
        lappend motion [expr {$peak * $envelope * $sum / 2.5}]
    }
    return $motion
}

# The allocations of `advance numSteps dt`.
proc allocationsOf {numSteps dt} {
    set before [meter::allocations]
    advance $numSteps $dt
    expr {[meter::allocations] - $before}
}

proc atScriptEnd {} {
    wipe
    file delete {*}[glob $::scratch*]
    figure total [meter::cpuSeconds]
    figure solver [meter::solverSeconds]
    figure factorisations [meter::factorisations]
    figure bytes [meter::peakBytes]
    puts $::figures
}
