# Feeds damaged forms of valid commands to the interpreter; see tests/interpreter/badinput.

package require check
package provide badinput 1.0

namespace eval badinput {
    variable setup {}
    variable afterwards {}
    variable accepted 1
    variable hostileWords {x 0 -1 1e308 Inf NaN 2147483647}
    # They succeed and make nothing that can be found, as the README says.
    variable makeNothing {
        {system PFEM} {timeSeries DiscretizedRandomProcess} {timeSeries NewDiscretizedRandomProcess}
        {timeSeries SimulatedRandomProcess}
    }
    limitMemory 3072
}

proc setup {script} {
    set badinput::setup $script
    set badinput::afterwards {}
}

proc afterwards {script} {
    set badinput::afterwards $script
}

proc valid {args} {
    set quiet 0
    set kept {}
    while {[lindex $args 0] in {-quiet -keep}} {
        set args [lassign $args option]
        if {$option eq "-quiet"} {
            set quiet 1
        } else {
            set args [lassign $args kept]
        }
    }
    scenario $args [list badinput::exercise $args $kept $quiet]
}

proc refused {args} {
    set quiet [expr {[lindex $args 0] eq "-quiet"}]
    set command [lrange $args $quiet end]
    scenario $command [list badinput::exerciseRefusal $command $quiet]
}

# Some classes refuse to be saved, but what saves must restore. Files are slow, so a variant that
# failed is spared this.
proc saveAndRestore {} {
    if {$badinput::accepted} {
        database File store
        if {![catch {save 1}]} {
            restore 1
        }
    }
}

# Shakes, prints, saves and restores whatever the model holds. Every node gets a mass, so that no
# support is needed.
proc useModel {} {
    foreach node [getNodeTags] {
        mass $node {*}[lrepeat [llength [nodeDisp $node]] 1.0]
        setNodeVel $node 1 [expr {0.01 * $node}]
    }
    test FixedNumIter 2
    system FullGeneral
    analysis Transient
    set code [analyze 2 0.01]
    print
    saveAndRestore
    equal $code 0
}

# Pulls on a bar of material 1 between nodes 1 and 2 for two steps, prints it, saves and restores.
proc useMaterial {force} {
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear [list load 2 $force]
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-8 3
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
    analyze 2 0.1
    print ele
    saveAndRestore
}

# The command cut short at each word, with a word too many, and with a hostile word in each place.
proc badinput::variants {command kept} {
    variable hostileWords
    set variants [list [linsert $command end x]]
    for {set place 1} {$place < [llength $command]} {incr place} {
        lappend variants [lrange $command 0 $place-1]
        if {$place ni $kept} {
            foreach word $hostileWords {
                lappend variants [lreplace $command $place $place $word]
            }
        }
    }
    return $variants
}

proc badinput::prepare {} {
    variable setup
    wipe
    model basic -ndm 1
    uplevel #0 $setup
}

proc badinput::exercise {command kept quiet} {
    variable afterwards
    variable accepted 1
    prepare
    set before [made $command]
    set result [uplevel #0 $command]
    checkMade $command $before $result
    uplevel #0 $afterwards
    # Given again, the command finds its tag taken.
    captureMessages {set code [catch {uplevel #0 $command}]}
    checkCode $code "again: $command"
    tryVariants $command $kept $quiet
}

# The name of what the command has made so far, for a command that makes a thing of its own.
proc badinput::made {command} {
    if {[lindex $command 0] in [madeBy]} {
        return [madeBy $command]
    }
}

# A command that succeeds has made its object, or has replaced the one that was there. A recorder
# answers with its tag.
proc badinput::checkMade {command before result} {
    variable makeNothing
    if {[lrange $command 0 1] in $makeNothing} {
        return
    }
    if {[lindex $command 0] in {recorder algorithmRecorder}} {
        if {![string is integer -strict $result] || $result < 0} {
            error "made no recorder: $command"
        }
    } elseif {[lindex $command 0] in [madeBy]} {
        set after [madeBy $command]
        if {$after eq "" || $after eq $before} {
            error "succeeded but made nothing: $command"
        }
    }
}

# A script's `catch` and the console know no other codes of a command.
proc badinput::checkCode {code command} {
    if {$code ni {0 1}} {
        error "completed with the code $code: $command"
    }
}

proc badinput::exerciseRefusal {command quiet} {
    prepare
    fails $command
    tryVariants $command {} $quiet
}

proc badinput::tryVariants {command kept quiet} {
    variable afterwards
    variable accepted
    foreach variant [variants $command $kept] {
        onCrash $variant
        captureMessages prepare
        set messages [captureMessages {set code [catch {uplevel #0 $variant} result]}]
        set accepted [expr {$code == 0}]
        checkCode $code $variant
        # A result of -1, which the recorders give for any failure, says nothing of the cause.
        if {!$accepted && !$quiet && $messages eq "" && $result in {"" -1}} {
            error "failed without a message: $variant"
        }
        append messages [captureMessages {catch {uplevel #0 $afterwards}}]
        if {[regexp {ran out of memory|could not go on} $messages]} {
            error "a size went unchecked: $variant\n$messages"
        }
    }
    onCrash "the analysis after $command"
    checkKnownModel
    onCrash ""
}

proc badinput::checkKnownModel {} {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 0.5 1
    pattern Plain 1 Linear {load 2 10}
    analysis Static
    equal [analyze 1] 0
    near [nodeDisp 2 1] 0.4
}
