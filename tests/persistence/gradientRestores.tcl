# Gradients of a model saved in the middle of a yielding history and restored, over the model that
# went on, after `wipe` and in a new process: they go on to the last bit as those of the run that
# went on, which central differences of reruns confirm.
package require check
package require designPoints

# Two bars of area 0.01 side by side on node 3, one of `law` and one elastic, E 20000, pulled by
# `load` times a factor that goes up to 6, back to 4 and up again to 7, the parameter on the
# elastic bar's E. With `scheme` the steps are transient, and node 3 has a mass; `wrapped` is a law
# that `law` may take.
proc parallelBars {law {E 20000} {scheme ""} {wrapped ""} {load 1}} {
    reliabilityModel 1 1
    node 1 0
    node 2 0
    node 3 1
    fix 1 1
    fix 2 1
    if {$scheme ne ""} {
        mass 3 0.001
    }
    if {$wrapped ne ""} {
        uniaxialMaterial {*}$wrapped
    }
    uniaxialMaterial {*}$law
    uniaxialMaterial Elastic 2 $E
    element truss 1 1 3 0.01 1
    element truss 2 2 3 0.01 2
    timeSeries Path 1 -time {0 6 8 17} -values {0 6 4 7}
    pattern Plain 1 1 [list load 3 $load]
    parameter 1 element 2 E
}

# A portal 4 wide and 3 high of beams of `type` on a fibre section of Steel01 of yield stress `fy`,
# pushed sideways, let back and pushed again, the parameter on every fibre's fy.
proc portal {type {fy 300}} {
    reliabilityModel 2 3
    node 1 0 0
    node 2 4 0
    node 3 0 3
    node 4 4 3
    fix 1 1 1 1
    fix 2 1 1 1
    uniaxialMaterial Steel01 1 $fy 2e5 0.02
    section Fiber 1 {patch rect 1 8 2 -0.1 -0.15 0.1 0.15}
    geomTransf Linear 1
    element $type 1 1 3 3 1 1
    element $type 2 2 4 3 1 1
    element $type 3 3 4 3 1 1
    timeSeries Path 1 -time {0 10 20 32} -values {0 0.5 0.2 0.6}
    pattern Plain 1 1 {
        load 3 1 0 0
        load 4 1 0 0
    }
    parameter 1 element 1 fy
    addToParameter 1 element 2 fy
    addToParameter 1 element 3 fy
}

# The analysis, static steps of `step` or, with `scheme`, transient ones of that length.
proc gradientSteps {step {scheme ""}} {
    set integrator [expr {$scheme eq "" ? "LoadControl $step" : $scheme}]
    return [string map [list @integrator@ $integrator \
        @type@ [expr {$scheme eq "" ? "Static" : "Transient"}]] {
        constraints Plain
        numberer Plain
        system FullGeneral
        test NormDispIncr 1e-12 50
        algorithm NewtonLineSearch
        integrator @integrator@
        sensitivityAlgorithm -computeAtEachStep
        analysis @type@
    }]
}

# The displacement of node `node` in its first direction and its gradient, to the last bit, after
# each of `count` steps.
proc gradientsOn {count node dt} {
    set steps {}
    for {set i 0} {$i < $count} {incr i} {
        equal [analyze 1 {*}$dt] 0
        lappend steps [lmap value [list [nodeDisp $node 1] [sensNodeDisp $node 1 1]] {
            format %.17g $value
        }]
    }
    return $steps
}

# Runs `saved` steps of the model of `build`, saves, and holds the `count` steps after it, as they
# went on, against those after a restore in place, after `wipe` and in a new process. Gives what
# went on.
proc gradientsGoOn {build analysis saved count node {dt ""}} {
    uplevel #0 $build
    uplevel #0 $analysis
    equal [analyze $saved {*}$dt] 0
    database File store
    save 1
    set wentOn [gradientsOn $count $node $dt]

    restore 1
    equal [gradientsOn $count $node $dt] $wentOn

    wipe
    database File store
    restore 1
    uplevel #0 $analysis
    equal [gradientsOn $count $node $dt] $wentOn

    wipe
    writeFile resume.tcl [string map [list @gradientsOn@ [list [info body gradientsOn]] \
        @analysis@ $analysis @count@ $count @node@ $node @dt@ [list $dt]] {
        proc gradientsOn {count node dt} @gradientsOn@
        proc equal {a b} {if {$a ne $b} {error "got $a, expected $b"}}
        reliability
        database File store
        restore 1
        @analysis@
        set file [open steps w]
        puts -nonewline $file [gradientsOn @count@ @node@ @dt@]
        close $file
    }]
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile steps] $wentOn
    return $wentOn
}

# The displacement of node `node` after `steps` steps of the model that `build` makes with the
# value given, by central differences of `h`.
proc centralDifference {build value h analysis steps node {dt ""}} {
    set u {}
    foreach sign {1 -1} {
        uplevel #0 [list {*}$build [expr {$value + $sign * $h}]]
        uplevel #0 $analysis
        equal [analyze $steps {*}$dt] 0
        lappend u [nodeDisp $node 1]
    }
    return [expr {([lindex $u 0] - [lindex $u 1]) / (2 * $h)}]
}

scenario "the gradient of two bars by E goes on after restores as the run that went on" {
    set law {Steel01 1 300 2e5 0.02}
    set wentOn [gradientsGoOn [list parallelBars $law] [gradientSteps 0.5] 12 3 3]
    # Restored, it gave -5.4855e-8.
    near [lindex $wentOn end 1] -5.2815e-7 1e-4
    near [lindex $wentOn end 1] \
        [centralDifference [list parallelBars $law] 20000 1e-3 [gradientSteps 0.5] 15 3] 1e-6
}

# Each law whose record holds the sensitivities of its history, yielding, unloading and yielding
# again, statically and shaken; the concretes are pressed.
foreach {law load} {
    {Steel01 1 300 2e5 0.02} 1
    {Hardening 1 2e5 300 1000 500} 1
    {UniaxialJ2Plasticity 1 2e5 300 1000 500} 1
    {SteelMP 1 300 2e5 0.02} 1
    {BoucWen 1 0.05 2e5 1 333 333 1 0 0 0} 1
    {Steel01Thermal 1 300 2e5 0.02} 1
    {Concrete01 1 -30 -0.002 -6 -0.006} -0.15
    {SmoothPSConcrete 1 30 6 3e4} -0.15
} {
    scenario "the gradient of a bar of [lindex $law 0] goes on after restores" {
        gradientsGoOn [list parallelBars $law 20000 "" "" $load] [gradientSteps 0.5] 13 20 3
    }
    scenario "the gradient of a shaken bar of [lindex $law 0] goes on after restores" {
        gradientsGoOn [list parallelBars $law 20000 Newmark "" $load] \
            [gradientSteps 0 {Newmark 0.5 0.25}] 13 20 3 0.5
    }
}

# A unit brick of the linear cap, its top nodes held down by a constant force and pushed along x to
# and fro, the parameter on its shear modulus; with `scheme` the top nodes have a mass of 0.01.
proc capBrick {{scheme ""}} {
    reliabilityModel 3 3
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0 1 0 1 1 0 1} {
            node [incr tag] $x $y $z
        }
    }
    foreach base {1 2 3 4} {
        fix $base 1 1 1
    }
    if {$scheme ne ""} {
        foreach top {5 6 7 8} {
            mass $top 0.01 0.01 0.01
        }
    }
    nDMaterial TruncatedDP 1 3 0 1e4 2e4 0.2 20 -10
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    pattern Plain 2 Constant {
        foreach top {5 6 7 8} {
            load $top 0 0 -10
        }
    }
    timeSeries Path 1 -time {0 6 8 17} -values {0 6 -2 7}
    pattern Plain 1 1 {
        foreach top {5 6 7 8} {
            load $top 0.4 0 0
        }
    }
    parameter 1 element 1 G
}

# A cantilever 2 long of a beam on five fibres of the J2 beam-fibre law, pulled past yield, let
# back and pulled again, the parameter on the yield stress.
proc fibreCantilever {} {
    reliabilityModel 2 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    nDMaterial J2BeamFiber 1 2e5 0.3 400 1000 3000
    section NDFiber 1 {
        fiber 0 0 0.02 1
        fiber 0.125 0 0.02 1
        fiber -0.125 0 0.02 1
        fiber 0.25 0 0.02 1
        fiber -0.25 0 0.02 1
    }
    geomTransf Linear 1
    element dispBeamColumn 1 1 2 4 1 1
    timeSeries Path 1 -time {0 6 8 17} -values {0 6 -2 7}
    pattern Plain 1 1 {load 2 10 0.2 0}
    parameter 1 element 1 sigmaY
}

scenario "the gradient of a brick of the linear cap goes on after restores" {
    gradientsGoOn capBrick [gradientSteps 0.5] 13 20 5
}

scenario "the gradient of a shaken brick of the linear cap goes on after restores" {
    gradientsGoOn {capBrick Newmark} [gradientSteps 0 {Newmark 0.5 0.25}] 13 20 5 0.5
}

scenario "the gradient of a cantilever of J2 beam fibres goes on after restores" {
    gradientsGoOn fibreCantilever [gradientSteps 0.5] 13 20 2
}

foreach type {dispBeamColumn forceBeamColumn} {
    scenario "a portal of ${type}s: its gradient by fy goes on after restores" {
        set wentOn [gradientsGoOn [list portal $type] [gradientSteps 1] 12 20 3]
        near [lindex $wentOn 2 1] \
            [centralDifference [list portal $type] 300 1e-3 [gradientSteps 1] 15 3] 1e-6
    }
}

# A parameter on the load at node 3 or on its mass, over a yielding bar: saved with the tags and
# words that name it, and bound again at a restore, where the save refused it.
foreach {quantity words} {
    load {loadPattern 1 loadAtNode 3 1}
    mass {node 3 mass 1}
} {
    scenario "the gradient of a shaken bar by its $quantity goes on after restores" {
        set build [list apply {{words} {
            parallelBars {Steel01 1 300 2e5 0.02} 20000 Newmark
            remove parameter 1
            parameter 1 {*}$words
        }} $words]
        set wentOn [gradientsGoOn $build [gradientSteps 0 {Newmark 0.5 0.25}] 13 20 3 0.5]
        holds {[lindex $wentOn end 1] != 0}
    }
}

# A restore over the living model binds a parameter on a load or a mass again to what its record
# names, with that value: what was added to it since the save, and a value given since, go. Before,
# it kept both, and the gradient went on by the load and the mass together.
foreach {quantity words value other} {
    load {loadPattern 1 loadAtNode 3 1} 1 {node 3 mass 1}
    mass {node 3 mass 1} 0.001 {loadPattern 1 loadAtNode 3 1}
} {
    scenario "a restore in place binds a parameter on the $quantity to what it was saved with" {
        parallelBars {Steel01 1 300 2e5 0.02} 20000 Newmark
        remove parameter 1
        parameter 1 {*}$words
        set analysis [gradientSteps 0 {Newmark 0.5 0.25}]
        eval $analysis
        equal [analyze 13 0.5] 0
        database File store
        save 1
        set wentOn [gradientsOn 20 3 0.5]
        addToParameter 1 {*}$other
        updateParameter 1 [expr {2 * $value}]
        equal [analyze 2 0.5] 0
        restore 1
        equal [gradientsOn 20 3 0.5] $wentOn
        near [getParamValue 1] $value 1e-15
        save 2
    }
}

# What a record of tags and words cannot bind again is refused at the save, by the parameter's tag.
scenario "a parameter on a mass and a load together is refused at the save by its tag" {
    parallelBars {Steel01 1 300 2e5 0.02} 20000 Newmark
    parameter 2 node 3 mass 1
    addToParameter 2 loadPattern 1 loadAtNode 3 1
    database File store
    fails {save 1} "NodeParameter::sendSelf - parameter 2 is bound to more than one quantity"
}

# A prestrained law follows its gradients with copies of the wrapped law that its record does not
# hold: a restore of a model with parameters names it; one without parameters, which has no
# gradients to lose, does not.
foreach law {{InitStrainMaterial 1 3 0.0001} {InitStressMaterial 1 3 20}} {
    scenario "a restore names [lindex $law 0], whose record lacks the sensitivities of its history" {
        parallelBars $law 20000 "" {Steel01 3 300 2e5 0.02}
        eval [gradientSteps 0.5]
        equal [analyze 13] 0
        database File store
        save 1
        wipe
        database File store
        prints {restore 1} "WARNING restore - [lindex $law 0] keeps sensitivities of its history"
        remove parameter 1
        save 2
        wipe
        database File store
        silent {restore 2}
    }
}

# Parameters defined out of the order of their tags are rebuilt in that order; each keeps its
# gradient, where the restored ones swapped theirs.
scenario "parameters defined out of tag order keep their gradients through a restore" {
    set build {
        parallelBars {Steel01 1 300 2e5 0.02}
        remove parameter 1
        parameter 2 element 1 fy
        parameter 1 element 2 E
    }
    set analysis [gradientSteps 0.5]
    eval $build
    eval $analysis
    equal [analyze 12] 0
    database File store
    save 1
    equal [analyze 3] 0
    set wentOn [list [sensNodeDisp 3 1 1] [sensNodeDisp 3 1 2]]
    wipe
    database File store
    restore 1
    eval $analysis
    equal [analyze 3] 0
    near [list [sensNodeDisp 3 1 1] [sensNodeDisp 3 1 2]] $wentOn 1e-12
}

# A space elastic beam made of a section holds the section's rigidities with unit moduli; restored,
# it still refuses a parameter of its E, whose gradient would be that of a unit factor.
scenario "a restored elastic beam made of a section still has no modulus to name" {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 2e5 0.01 1e-4 2e-4 8e4 1e-4
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 1 1 2 1 1
    database File store
    save 1
    wipe
    database File store
    restore 1
    fails {parameter 1 element 1 E} "takes its rigidities from section 1 and has no modulus E"
    parameter 2 element 1 A
}
