# A transient scheme restored in mid-history, after `wipe`, in place and in a new process, goes on
# exactly as the run that went on, or says once that it starts again from the restored state.
package require check
package require restores

# A scheme and how it solves: iterated, fixed (a fixed number of iterations) or single (once).
set schemes {
    {Newmark 0.5 0.25}                          iterated
    {Newmark1 0.5 0.25}                         iterated
    {HHT 0.8}                                   iterated
    {HHT_TP 0.8}                                iterated
    {HHTGeneralized 0.8}                        iterated
    {HHTGeneralized_TP 0.8}                     iterated
    {GeneralizedAlpha 0.9 0.7}                  iterated
    {WilsonTheta 1.4}                           iterated
    {Collocation 1.2}                           iterated
    {NewmarkHSFixedNumIter 0.5 0.25}            fixed
    {CollocationHSFixedNumIter 1.2 -polyOrder 1} fixed
    {CollocationHSIncrLimit 1.2 0.1}            iterated
    {CollocationHSIncrReduct 1.2 0.9}           iterated
    {HHTHSFixedNumIter_TP 0.8}                  fixed
    {HHTHSIncrLimit_TP 0.8 0.1}                 iterated
    {HHTHSIncrReduct_TP 0.8 0.9}                iterated
    TRBDF2                                      iterated
    TRBDF3                                      iterated
    Houbolt                                     iterated
    BackwardEuler                               iterated
    {BackwardEuler 1}                           iterated
    CentralDifference                           single
    CentralDifferenceAlternative                single
    {NewmarkExplicit 0.5}                       single
    {HHTExplicit 0.9 0.6}                       single
    {HHTExplicit_TP 0.9 0.6}                    single
    {HHTGeneralizedExplicit_TP 0.9 0.6}         single
    {AlphaOS 0.8}                               single
    {AlphaOS_TP 0.8 -updateElemDisp}            single
    {AlphaOSGeneralized 0.8 -updateElemDisp}    single
    {AlphaOSGeneralized_TP 0.8}                 single
    {KRAlphaExplicit 0.8}                       single
    {KRAlphaExplicit_TP 0.8}                    single
}

# The damping kinds, each alone: the stiffness terms damp the yielding bar.
set dampings {
    alphaM    {0.4 0 0 0}
    betaK     {0 0.01 0 0}
    betaK0    {0 0 0.01 0}
    betaKcomm {0 0 0 0.01}
}

# A damped oscillator of unit mass on a yielding spring, shaken by a sine load.
proc oscillator {{damping {0.4 0 0 0}} {period 1.3}} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Steel01 1 0.3 16 0.1
    element truss 1 1 2 1.0 1 -doRayleigh 1
    rayleigh {*}$damping
    timeSeries Sine 1 0 100 $period
    pattern Plain 1 1 {load 2 1}
}

proc analysisText {scheme kind} {
    string cat "constraints Plain; numberer Plain; system FullGeneral; " \
        [expr {$kind eq "fixed" ? "test FixedNumIter 3; " : "test NormDispIncr 1e-13 100; "}] \
        [expr {$kind eq "single" ? "algorithm Linear; " : "algorithm Newton; "}] \
        "integrator $scheme; analysis Transient"
}

proc response {} {
    lmap value [list [nodeDisp 2 1] [nodeVel 2 1] [nodeAccel 2 1]] {
        format %.17g $value
    }
}

# The response a step after the save, and the messages of the restore and that step.
proc restoredStep {analysis} {
    set messages [captureMessages {
        database File store
        restore 1
        eval $analysis
        analyze 1 0.05
    }]
    list [response] $messages
}

# Each damping kind saved where the bar has just yielded, a step after and in the middle of a
# branch, and the slower sine saved at its first reversal; restored after `wipe`, in a new process
# and over the model that went on.
set saves {{alphaM 1.3 10}}
foreach damping [dict keys $dampings] {
    foreach saved {6 9 14} {
        lappend saves [list $damping 0.5 $saved]
    }
}
dict for {scheme kind} $schemes {
    foreach save $saves {
        lassign $save damping period saved
        scenario "a restored $scheme under $damping saved at step $saved goes on exactly, or\
            says that it starts again" {
            set analysis [analysisText $scheme $kind]
            oscillator [dict get $dampings $damping] $period
            captureMessages {
                eval $analysis
                analyze $saved 0.05
                database File store
                save 1
                analyze 1 0.05
            }
            set wentOn [response]
            set livingMessages [captureMessages {
                restore 1
                analyze 1 0.05
            }]
            set overLiving [response]

            wipe
            lassign [restoredStep $analysis] afterWipe messages
            writeFile resume.tcl [string map [list @restoredStep@ [list [info body restoredStep]] \
                @response@ [list [info body response]] @analysis@ [list $analysis]] {
                proc response {} @response@
                proc restoredStep {analysis} @restoredStep@
                set file [open restored w]
                puts -nonewline $file [restoredStep @analysis@]
                close $file
            }]
            exec [info nameofexecutable] resume.tcl 2>@1
            lassign [readFile restored] inNewProcess newProcessMessages
            set startsAgain {starting again at time [0-9.]+ from the committed state alone|assuming Ut-1 = Ut}
            foreach {restored said} [list $overLiving $livingMessages $afterWipe $messages \
                                         $inNewProcess $newProcessMessages] {
                if {$restored ne $wentOn && ![regexp $startsAgain $said]} {
                    error "restored as $restored, where it went on to $wentOn, saying:\n$said"
                }
                holds {[regexp -all $startsAgain $said] <= 1}
            }
        }
    }
}

# The hybrid-simulation schemes that move the nodes at the commit without their elements leave each
# element where its last iteration left it; a restored state puts it there again, be it a
# corotational one, a force-based beam or a section of a law whose record holds no state.
set standingApart {
    corotational {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 3 -mass 1 1 0.1
        node 3 1 3 -mass 1 1 0
        fix 1 1 1 1
        fix 3 0 1 1
        geomTransf Corotational 1
        element elasticBeamColumn 1 1 2 1.0 100 0.1 1
        uniaxialMaterial Steel01 2 0.3 16 0.1
        element corotTruss 2 2 3 1.0 2
    }
    forceBased {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 3 -mass 1 1 0.1
        fix 1 1 1 1
        uniaxialMaterial Steel01 1 0.3 16 0.1
        section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
        geomTransf Corotational 1
        element forceBeamColumn 1 1 2 1 Lobatto 1 3
    }
    stateless {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 3 -mass 1 1 0.1
        fix 1 1 1 1
        uniaxialMaterial ElasticMultiLinear 1 0 -strain -1 -0.01 0 0.01 1 -stress -0.5 -0.2 0 0.2 0.5
        section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
        geomTransf PDelta 1
        element dispBeamColumn 1 1 2 3 1 1
    }
}
foreach scheme {
    {CollocationHSIncrLimit 1.2 0.1}
    {CollocationHSIncrReduct 1.2 0.9}
    {CollocationHSFixedNumIter 1.2 -polyOrder 1}
    {NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 1}
} {
    dict for {model build} $standingApart {
        scenario "a restored $scheme goes on exactly with a $model model" {
            set kind [expr {[string match *FixedNumIter* $scheme] ? "fixed" : "iterated"}]
            set build [string cat $build {
                rayleigh 0.4 0 0 0
                timeSeries Sine 1 0 100 1.3
                pattern Plain 1 1 {load 2 0.3 0 0}
            }]
            silent {goesOnAfterRestores $build [analysisText $scheme $kind] 10 30 0.05}
        }
    }
}

# A tangent factored once is part of the analysis, which no record holds: restored over the living
# model or after `wipe`, the next step goes on exactly, or says that it factors again where it
# stands.
foreach {name pushed saved} {
    "a yielded bar" {0 1} 11
    "a bar that has not yielded" {0 0.2} 11
} {
    scenario "Linear -factorOnce restored beside $name goes on exactly, or says that it factors\
        again" {
        set build [string map [list @pushed@ $pushed] {
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 1
            node 3 2
            fix 1 1
            uniaxialMaterial Steel01 1 0.3 16 0.1
            uniaxialMaterial Hardening 2 20 0.4 1 0.5
            element truss 1 1 2 1.0 1
            element truss 2 2 3 1.0 2
            timeSeries Path 1 -time {0 20} -values {@pushed@}
            pattern Plain 1 1 {load 3 1}
        }]
        set analysis {
            constraints Plain; numberer Plain; system FullGeneral
            algorithm Linear -factorOnce; integrator LoadControl 1; analysis Static
        }
        eval $build
        eval $analysis
        equal [analyze $saved] 0
        database File store
        save 1
        equal [analyze 1] 0
        set wentOn [format %.17g [nodeDisp 3 1]]
        set livingMessages [captureMessages {restore 1; analyze 1}]
        set overLiving [format %.17g [nodeDisp 3 1]]
        wipe
        eval $build
        database File store
        set messages [captureMessages {restore 1; eval $analysis; analyze 1}]
        set afterWipe [format %.17g [nodeDisp 3 1]]
        foreach {restored said} [list $overLiving $livingMessages $afterWipe $messages] {
            if {$restored ne $wentOn &&
                ![string match "*factors the tangent again at the restored state at time 11,*" \
                      $said]} {
                error "restored as $restored, where it went on to $wentOn, saying:\n$said"
            }
        }
    }
}

# The multipliers of the Lagrange handler are the forces that enforce the constraints, and each
# step starts from those of the last: the constraints' records keep them. A portal whose top is
# tied by an equal DOF, on columns of `columns`, swung by a sine at a top.
proc tiedPortal {columns} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Steel01 1 400 2e5 0.01
    uniaxialMaterial Elastic 2 2e5
    section Fiber 1 {
        foreach {y material} {0.1 1 -0.1 1 0.05 1 -0.05 1 0.02 2 -0.02 2} {
            fiber $y 0 0.001 $material
        }
    }
    geomTransf Linear 1
    node 1 0 0
    node 2 6 0
    node 3 0 4 -mass 1 1 0
    node 4 6 4 -mass 1 1 0
    fix 1 1 1 1
    fix 2 1 1 1
    foreach {tag bottom top} {1 1 3 2 2 4} {
        if {$columns eq "elastic"} {
            element elasticBeamColumn $tag $bottom $top 0.01 2e5 1e-4 1
        } else {
            element $columns $tag $bottom $top 4 1 1
        }
    }
    element elasticBeamColumn 3 3 4 0.01 2e5 1e-4 1
    equalDOF 3 4 1
    timeSeries Sine 1 0 100 1 -factor 0.5
    pattern Plain 1 1 {load 3 1 0 0}
}

foreach columns {forceBeamColumn dispBeamColumn elastic} {
    foreach {system integrator} {
        UmfPack {Newmark 0.5 0.25}
        BandGeneral {Newmark 0.5 0.25}
        FullGeneral {LoadControl 0.01}
    } {
        scenario "a portal of $columns columns under constraints Lagrange, $system and\
            [lindex $integrator 0], restored three ways goes on exactly" {
            set analysis [string map {"constraints Plain" "constraints Lagrange"} \
                [plainSteps $system 50 $integrator]]
            set dt [expr {[lindex $integrator 0] eq "Newmark" ? 0.01 : ""}]
            goesOnAfterRestores [list tiedPortal $columns] $analysis 20 20 $dt
        }
    }
}

# A reset after a restore that rebuilt the model, because a node was added since the save, starts
# the model again as one built anew: no handler keeps the constraints or multipliers of the model
# that the restore replaced.
foreach handler {Lagrange Transformation {Penalty 1e12 1e12}} {
    scenario "a portal under constraints $handler reset after a restore that rebuilt it goes on\
        as one built anew" {
        set analysis [string map [list "constraints Plain" "constraints $handler"] \
            [plainSteps FullGeneral 50 {LoadControl 0.01}]]
        tiedPortal elastic
        eval $analysis
        set fresh [restores::stepsOn 10 {}]
        database File store
        save 1
        node 5 3 8
        restore 1
        reset
        equal [restores::stepsOn 10 {}] $fresh
    }
}
