package require specimens
package require statics

# A spring of `material` (tag 1) between a fixed node and a free one, whose displacement follows
# `path`, a point per unit of time, in steps of a tenth; the number of steps.
proc drivenSpring {material path} {
    wipe
    groundSpring $material
    timeSeries Path 1 -dt 1 -values [list 0 {*}$path]
    pattern Plain 1 1 { sp 2 1 1.0 }
    defineStatics {LoadControl 0.1}
    return [expr {10 * [llength $path]}]
}

# material, path, what a recorder of the spring asks of it at every step, and the warnings that
# its state, once reached, would give at every later trial or step. The second Clough keeps its
# unloading stiffness as its strength goes: where both go, its force is NaN, and the step refused.
set cases {
    {Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 1 1 1 1 1}
    {20 0.2 -0.2} {}
    {{Unloading stiffness < reloading stiff}
     {Maximum energy capacity has been reached for stiffness degradation}
     {Total stiffness loss}}

    {Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.05 0 0.05 0.05 1 1 1 1}
    {20 0.2 -0.2} {}
    {{Total Strength loss} {Total accelerated stiffness loss} {Total capping loss}}

    {Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.5 0.5 0.5 0.05 0.05 0.05 0.05 1 1 1 1}
    {20 0.2 -0.2} {}
    {{Total Energy greater than capacity} {Beta greater than one}}

    {SteelMP 1 100 1000 0.05}
    {2 0.2 -0.2} {material 1 {strainSensitivity 1}}
    {{SteelMP::getStrainsSensitivity, SHVs =0}}

    {SAWS 1 10 1 0.05 1000 0.05 -0.05 1 0.02 0.8 1.1}
    {5 0.1 -0.1 1 -1} {}
    {{Strain too large}}

    {FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6}
    {1 -0.02 -0.04 -0.06} {}
    {{FRP Rupture}}
}

foreach {material path recorded warnings} $cases {
    scenario "[lindex $material 0] gives each warning of its state once in an analysis" {
        set steps [drivenSpring $material [lrepeat {*}$path]]
        if {$recorded ne {}} {
            recorder Element -file recorded.out -ele 1 {*}$recorded
        }
        set messages [captureMessages {equal [analyze $steps] 0}]
        foreach warning $warnings {
            equal [llength [regexp -all -inline ***=$warning $messages]] 1
        }
    }
}

scenario "the steps of a loop of analyze are one analysis, and a new analysis warns again" {
    set steps [drivenSpring [lindex $cases 0] [lrepeat {*}[lindex $cases 1]]]
    set warning [lindex $cases 3 2]
    set messages [captureMessages {
        for {set step 0} {$step < $steps / 2} {incr step} {
            equal [analyze 1] 0
        }
        analysis Static
        for {} {$step < $steps} {incr step} {
            equal [analyze 1] 0
        }
    }]
    equal [llength [regexp -all -inline ***=$warning $messages]] 2
}

# The fracture of a bar goes to standard output, which a run of its own shows.
scenario "a fractured bar says so once in an analysis" {
    writeFile fracture.tcl [join [list \
        [definitionOf defineStatics] [definitionOf groundSpring] [definitionOf drivenSpring] \
        {set steps [drivenSpring {Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600} \
             [lrepeat 5 0.2 -0.2]]} \
        {analyze $steps}] \n]
    set output [exec [info nameofexecutable] fracture.tcl 2>@1]
    equal [llength [regexp -all -inline {REBAR FRACTURE!} $output]] 1
}
