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

# Storeys 3 high of columns on a square grid, `bays` bays a side `spacing` apart, and beams
# between them where `beams` holds, each joint of masses 2 along the axes: each floor rigid, tied
# to a node of its own at `centre` of masses 50 along and 2133.3 about the vertical, its tilts and
# its rise held.
proc rigidFloors {numStoreys bays spacing centre beams} {
    geomTransf Linear 1 1 0 0
    if {$beams} {
        geomTransf Linear 2 0 0 1
    }
    foreach storey [range 0 $numStoreys] {
        set height [expr {3.0 * $storey}]
        set floor {}
        storeyJoints $storey 1000 $bays $spacing $height {
            mass $joint 2 2 2 0 0 0
            lappend floor $joint
            element elasticBeamColumn $joint [expr {$joint - 1000}] $joint 0.04 3e7 1.2e7 2e-4 \
                1e-3 1e-3 1
            if {$beams} {
                foreach {offset along from} [list 100 $i [expr {$joint - 1}] 200 $j \
                                                 [expr {$joint - 10}]] {
                    if {$along > 0} {
                        element elasticBeamColumn [expr {$joint + $offset}] $from $joint 0.04 \
                            3e7 1.2e7 2e-4 1e-3 1e-3 2
                    }
                }
            }
        }
        if {$storey > 0} {
            set centreNode [expr {1000 * $storey + 999}]
            node $centreNode {*}$centre $height -mass 50 50 0 0 0 2133.3
            fix $centreNode 0 0 1 1 1 0
            rigidDiaphragm 3 $centreNode {*}$floor
        }
    }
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
