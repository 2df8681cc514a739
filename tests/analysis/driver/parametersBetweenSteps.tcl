# Parameters made or removed between the steps and stages of a transient analysis: the gradients of
# the others go on exactly as in the run where every parameter was made at the start, and a new one
# is zero until the step after it. Central differences of reruns confirm the figures.
package require check
package require designPoints

# Two springs in series from fixed node 1: spring 1 of `law1` to node 2 of mass 1, spring 2 of
# `law2` on to node 3 of mass 0.8, parameters 1 and 2 on their stiffnesses unless `later` holds 1.
proc springsInSeries {law1 law2 {later {}}} {
    reliabilityModel 1 1
    node 1 0
    node 2 0
    node 3 0
    fix 1 1
    mass 2 1.0
    mass 3 0.8
    uniaxialMaterial {*}[linsert $law1 1 1]
    uniaxialMaterial {*}[linsert $law2 1 2]
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 2 -dir 1
    if {1 ni $later} {
        parameter 1 element 1 E
    }
    parameter 2 element 2 E
    springsSolution
}

# The analysis of the springs, without its integrator.
proc springsSolution {} {
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 30
    algorithm Newton
}

# Newmark's scheme, forming the gradients at every step.
proc newmarkWithGradients {} {
    integrator Newmark 0.5 0.25
    analysis Transient
    sensitivityAlgorithm -computeAtEachStep
}

# The gradients of node 3 by the parameters `tags` (0 where one is not there) after each step.
proc gradientsOfSteps {count dt tags} {
    set rows {}
    for {set step 0} {$step < $count} {incr step} {
        if {[analyze 1 $dt] != 0} {
            return -code error "a step failed"
        }
        lappend rows [lmap tag $tags {
            expr {[catch {sensNodeDisp 3 1 $tag} value] ? 0 : $value}
        }]
    }
    return $rows
}

# Under a constant load on node 3: 5 steps, then `change`, then 25 more. Gives the last rows'
# gradients by parameters 1 to 3.
proc changedBetweenSteps {change {law1 {Elastic 100}} {law2 {Elastic 80}}} {
    springsInSeries $law1 $law2
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 5.0}
    newmarkWithGradients
    set rows [gradientsOfSteps 5 0.02 {1 2 3}]
    eval $change
    variable justChanged [expr {[catch {sensNodeDisp 3 1 3} value] ? "none" : $value}]
    return [concat $rows [gradientsOfSteps 25 0.02 {1 2 3}]]
}

# A static stage of `load`, kept constant, then a transient stage under a pulse on node 3, the
# parameter 3 on the static load made `when` at the start or between the stages.
proc staged {when law1 law2 {stageSteps 10}} {
    springsInSeries $law1 $law2
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 5.0}
    if {$when eq "start"} {
        parameter 3 loadPattern 1 loadAtNode 3 1
    }
    integrator LoadControl [expr {1.0 / $stageSteps}]
    analysis Static
    sensitivityAlgorithm -computeAtEachStep
    if {[analyze $stageSteps] != 0} {
        return -code error "the static stage failed"
    }
    loadConst -time 0.0
    timeSeries Path 2 -dt 0.1 -values {0 1 2 1 -1 -2 -1 0}
    pattern Plain 2 2 {load 3 12.0}
    if {$when eq "between"} {
        parameter 3 loadPattern 1 loadAtNode 3 1
    }
    wipeAnalysis
    springsSolution
    newmarkWithGradients
    return [gradientsOfSteps 30 0.02 {1 2 3}]
}

# The gradient column of one parameter.
proc column {rows index} {
    lmap row $rows {lindex $row $index}
}

scenario "a parameter made or removed between steps leaves the others' gradients as they were" {
    set unchanged [changedBetweenSteps {}]
    near [lindex $unchanged end 1] -0.000465334 1e-5
    foreach change {{parameter 3 element 1 E} {remove parameter 1}} {
        set rows [changedBetweenSteps $change]
        equal [column $rows 1] [column $unchanged 1]
    }
    # Made after the fifth step, it is zero until the step after it.
    set rows [changedBetweenSteps {parameter 3 element 1 E}]
    holds {$justChanged == 0}
    holds {[lindex $rows 5 2] != 0}
    # Removed, it reads 0 and the others read on.
    set rows [changedBetweenSteps {remove parameter 1}]
    equal [lindex $rows end 0] 0
    # The yielding springs hold their histories under each parameter's index as well.
    set j2a {UniaxialJ2Plasticity 100 3 5 2}
    set j2b {UniaxialJ2Plasticity 80 2.5 4 1}
    set unchanged [changedBetweenSteps {} $j2a $j2b]
    foreach change {{parameter 3 element 1 E} {remove parameter 1}} {
        equal [column [changedBetweenSteps $change $j2a $j2b] 1] [column $unchanged 1]
    }
}

scenario "a parameter made between a static and a transient stage leaves the others as they were" {
    foreach laws {
        {{Elastic 100} {Elastic 80}}
        {{UniaxialJ2Plasticity 100 8 5 2} {UniaxialJ2Plasticity 80 6 4 1}}
    } {
        lassign $laws law1 law2
        set atStart [staged start $law1 $law2]
        set between [staged between $law1 $law2]
        foreach index {0 1} {
            equal [column $between $index] [column $atStart $index]
        }
    }
    near [lindex [staged between {Elastic 100} {Elastic 80}] end 1] -0.00186453 1e-5
    near [lindex [staged between {UniaxialJ2Plasticity 100 8 5 2} \
                      {UniaxialJ2Plasticity 80 6 4 1}] end 1] -0.00114830 1e-5
}

scenario "the gradients by E2 agree with central differences of reruns after a change" {
    foreach {law1 law2} {{Elastic 100} {Elastic 80}
                         {UniaxialJ2Plasticity 100 8 5 2} {UniaxialJ2Plasticity 80 6 4 1}} {
        set gradient [lindex [staged between $law1 $law2] end 1]
        set h 1e-4
        set ends {}
        foreach E [list [expr {80 + $h}] [expr {80 - $h}]] {
            staged between $law1 [lreplace $law2 1 1 $E]
            lappend ends [nodeDisp 3 1]
        }
        lassign $ends above below
        near $gradient [expr {($above - $below) / (2 * $h)}] 1e-5
    }
}

scenario "a save after a parameter was removed restores each gradient under its parameter" {
    set unchanged [changedBetweenSteps {}]
    changedBetweenSteps {
        remove parameter 1
        database File store
        save 1
    }
    restore 1
    equal [column [gradientsOfSteps 25 0.02 {1 2 3}] 1] [column [lrange $unchanged 5 end] 1]
    wipe
    database File store
    restore 1
    springsSolution
    newmarkWithGradients
    # A parameter made after the restore takes a new index: it starts from zero.
    parameter 4 element 2 E
    holds {[sensNodeDisp 3 1 4] == 0}
    set rows [gradientsOfSteps 25 0.02 {1 2 4}]
    equal [column $rows 1] [column [lrange $unchanged 5 end] 1]
    holds {[lindex $rows end 2] != [lindex $rows end 1]}
}

scenario "a recorder of a gradient by its number goes on with its parameter after a removal" {
    springsInSeries {Elastic 100} {Elastic 80}
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 5.0}
    newmarkWithGradients
    recorder Node -file gradient.out -precision 17 -node 3 -dof 1 -sensitivity 2 disp
    equal [analyze 5 0.02] 0
    remove parameter 1
    equal [analyze 5 0.02] 0
    remove recorders
    near [lindex [readLines gradient.out] end] [sensNodeDisp 3 1 2] 1e-15
}

# Static steps hold the laws' histories under the same indices.
proc removedInStaticSteps {change} {
    springsInSeries {UniaxialJ2Plasticity 100 3 5 2} {UniaxialJ2Plasticity 80 2.5 4 1}
    timeSeries Path 1 -time {0 1 2 3} -values {0 1 -1 0.5}
    pattern Plain 1 1 {load 3 5.0}
    # Newton cycles between the branches at the reversal.
    algorithm NewtonLineSearch
    integrator LoadControl 0.1
    analysis Static
    sensitivityAlgorithm -computeAtEachStep
    set rows {}
    for {set step 1} {$step <= 30} {incr step} {
        if {$step == 8} {
            eval $change
        }
        equal [analyze 1] 0
        lappend rows [sensNodeDisp 3 1 2]
    }
    return $rows
}

scenario "a parameter removed between static steps leaves the others' gradients as they were" {
    equal [removedInStaticSteps {remove parameter 1}] [removedInStaticSteps {}]
}
