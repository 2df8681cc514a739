# A static scheme restored in mid-history, after `wipe`, in place and in a new process, goes on
# exactly as the run that went on, or says once, by its name, that it starts again from the
# restored state: no record holds the analysis, and a path-following scheme keeps the reference
# load that it formed, the direction of its last step and, as an adaptive load control does, the
# size of its next step.
package require check

# A scheme, and whether it must go on exactly: a fixed load control keeps nothing of its steps.
set schemes {
    {LoadControl 0.01}                        exact
    {LoadControl 0.01 3 0.002 0.02}           mayStartAgain
    {DisplacementControl 2 1 0.001}           mayStartAgain
    {ArcLength 0.001 0.02}                    mayStartAgain
    {ArcLength1 0.001 0.02}                   mayStartAgain
    {HSConstraint 0.01}                       mayStartAgain
    {HSConstraint 0.002 1 0.05}               mayStartAgain
    {MinUnbalDispNorm 0.01 3 0.001 0.01}      mayStartAgain
}

# Of the load factor: linear, in segments, and a sine. The path and the sine turn the load back
# under a load control.
set serieses {
    linear {timeSeries Linear 1}
    path   {timeSeries Path 1 -time {0 0.3 0.6 3} -values {0 0.36 0.66 0.3}}
    sine   {timeSeries Trig 1 0 100 8}
}

# A Steel02 bar beside a softening Hardening bar: the load on them passes a peak.
proc softeningPair {series} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Steel02 1 0.3 16 0.1
    uniaxialMaterial Hardening 2 20 0.4 -2 0
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 2
    eval $series
    pattern Plain 1 1 {load 2 1}
}

proc analysisText {scheme} {
    string cat "constraints Plain; numberer Plain; system FullGeneral; " \
        "test NormDispIncr 1e-12 50; algorithm Newton; integrator $scheme; analysis Static"
}

# What `analyze` returned, the load factor and the displacement, to the last bit, after each step.
proc stepsOn {count} {
    set steps {}
    for {set i 0} {$i < $count} {incr i} {
        lappend steps [list [analyze 1] [getTime %.17g] [format %.17g [nodeDisp 2 1]]]
    }
    return $steps
}

# How many of `count` steps succeed, and those at which the load on the bars turns: the sum of
# their forces changes its direction.
proc turningSteps {count} {
    set turns {}
    set last 0.0
    set direction 0
    for {set step 0} {$step < $count} {incr step} {
        if {[analyze 1] != 0} {
            break
        }
        set load [expr {[eleResponse 1 axialForce] + [eleResponse 2 axialForce]}]
        set now [expr {$load > $last ? 1 : $load < $last ? -1 : 0}]
        if {$direction != 0 && $now != 0 && $now != $direction} {
            lappend turns [expr {$step + 1}]
        }
        if {$now != 0} {
            set direction $now
        }
        set last $load
    }
    list $step $turns
}

proc restoredSteps {analysis count} {
    set messages [captureMessages {
        database File store
        restore 1
        eval $analysis
        set steps [stepsOn $count]
    }]
    list $steps $messages
}

set count 20
dict for {scheme kind} $schemes {
    dict for {seriesName series} $serieses {
        set analysis [analysisText $scheme]
        # On the branch before the peak, and the step after the load first turns, or on the
        # yielded branch where it does not turn.
        wipe
        softeningPair $series
        eval $analysis
        captureMessages {lassign [turningSteps 80] reached turns}
        set turned [expr {[llength $turns] > 0 ? [lindex $turns 0] + 1 : 40}]
        foreach saved [list 8 $turned] {
            if {$saved + $count > $reached} {
                continue
            }
            scenario "a restored $scheme under the $seriesName series saved at step $saved goes\
                on exactly, or says that it starts again" {
                softeningPair $series
                eval $analysis
                silent {
                    equal [analyze $saved] 0
                    database File store
                    save 1
                    set wentOn [stepsOn $count]
                }
                holds {[lsearch -index 0 -not $wentOn 0] < 0}
                set livingMessages [captureMessages {
                    restore 1
                    set overLiving [stepsOn $count]
                }]

                wipe
                lassign [restoredSteps $analysis $count] afterWipe messages
                wipe
                writeFile resume.tcl [string map [list @restoredSteps@ \
                    [list [info body restoredSteps]] @stepsOn@ [list [info body stepsOn]] \
                    @analysis@ [list $analysis] @count@ $count] {
                    proc stepsOn {count} @stepsOn@
                    proc restoredSteps {analysis count} @restoredSteps@
                    set file [open restored w]
                    puts -nonewline $file [restoredSteps @analysis@ @count@]
                    close $file
                }]
                exec [info nameofexecutable] resume.tcl 2>@1
                lassign [readFile restored] inNewProcess newProcessMessages

                set class [lindex $scheme 0]
                set startsAgain "WARNING: ${class}::domainChanged\\(\\) - starting again at time\
                    \\S+ from the committed state alone, without the steps before it"
                foreach {restored said} [list $overLiving $livingMessages $afterWipe $messages \
                                             $inNewProcess $newProcessMessages] {
                    set notices [regexp -all $startsAgain $said]
                    if {$kind eq "exact"} {
                        equal $restored $wentOn
                        equal $said ""
                    } elseif {$restored ne $wentOn && $notices == 0} {
                        error "restored as $restored, where it went on to $wentOn, saying:\n$said"
                    }
                    holds {$notices <= 1}
                }
            }
        }
    }
}

# A scheme that starts afresh where no restore has put the state says nothing, nor does a
# restored one once it has committed a step of its own.
scenario "a path-following scheme says that it starts again only from a state just restored" {
    softeningPair {timeSeries Linear 1}
    eval [analysisText {LoadControl 0.01}]
    silent {
        equal [analyze 10] 0
        database File store
        save 1
        integrator ArcLength 0.001 0.02
        equal [analyze 2] 0
    }
    prints {
        restore 1
        equal [analyze 1] 0
    } "WARNING: ArcLength::domainChanged() - starting again at time 0.1 from the committed state\
        alone, without the steps before it"
    silent {
        integrator HSConstraint 0.001 1 0.02
        equal [analyze 1] 0
    }
    wipe
    silent {
        softeningPair {timeSeries Linear 1}
        eval [analysisText {LoadControl 0.01}]
        equal [analyze 10] 0
        integrator ArcLength 0.001 0.02
        equal [analyze 1] 0
    }
}
