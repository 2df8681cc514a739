# The stages that a law keeps for its whole class travel in its records. A process that has only
# restored, and so ran no material command, puts them back to their start on `wipe`: the model it
# builds next acts as the same model in a new process.
package require check
package require specimens

# A bar of Elastic2 stretched by 0.01.
proc bar {definition} {
    unitTruss $definition
    timeSeries Linear 1
    pattern Plain 1 1 {sp 2 1 0.01}
    strainSteps
}

# A slave node pressed by 10 on a fixed segment and pushed along it by 5 through a spring of 10.
proc slider {definition} {
    contactSegment penalty $definition
    timeSeries Constant 1
    pattern Plain 1 1 {
        load 3 5 -10
    }
    eval [plainSteps FullGeneral 50 {LoadControl 1.0}]
}

# The definition of the procedure `name`, its defaults with it, for the process that only restores.
proc definition {name} {
    set arguments [lmap argument [info args $name] {
        if {[info default $name $argument value]} {
            list $argument $value
        } else {
            set argument
        }
    }]
    list proc $name $arguments [info body $name]
}

proc firstSlide {} {
    list [analyze 1] [format %.17g [nodeDisp 3 1]]
}

# What the first step answers: the code of `analyze` and the stress of the first point.
proc firstStep {} {
    set code [analyze 1]
    list $code [eleResponse 1 material 1 stress] [format %.17g [lindex [nodeDisp 8 1] 0]]
}

proc firstBarStep {} {
    list [analyze 1] [format %.17g [eleResponse 1 axialForce]]
}

# {builder, first step, material, how its class is put in a stage other than its first}.
set laws {
    {strainedBrick firstStep {ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01
        7.05 0.968 1.1 0.704 3.5 4 600 1.42} {updateMaterialStage -material 1 -stage 0}}
    {strainedBrick firstStep {ManzariDafaliasRO 1 125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019
        0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
        {updateMaterialStage -material 1 -stage 0}}
    {strainedBrick firstStep {CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 0.8 2.0}
        {updateMaterialStage -material 1 -stage 1}}
    {strainedBrick firstStep {CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934
        1.1 3.5 0.87 2.0} {updateMaterialStage -material 1 -stage 2}}
    {strainedBrick firstStep {MultiaxialCyclicPlasticity 1 1.8 27777.78 9259.26 18 0 0.1 1.0 0.5
        0.5} {updateMaterialStage -material 1 -stage 1}}
    {strainedBrick firstStep {BoundingCamClay 1 1.8 1.0 1000 1.5 300 0.0 0.3 50 1.5}
        {setParameter -val 0 -ele 1 materialState}}
    {slider firstSlide {ContactMaterial2D 1 0.3 100 0 0}
        {parameter 1 element 2 friction; updateParameter 1 0}}
    {bar firstBarStep {Elastic2 1 100} {parameter 1 element 1 material zeroE; updateParameter 1 1}}
}

foreach law $laws {
    lassign $law build step definition switch
    scenario "a process that only restored builds [lindex $definition 0] in its first stage after wipe" {
        # The scenario began with `wipe`: the first model is as a new process makes it.
        $build $definition
        captureMessages {set first [$step]}
        eval $switch
        captureMessages {analyze 1}
        database File store
        save 1
        wipe
        writeFile resume.tcl [string map [list @build@ [definition $build] \
            @step@ [definition $step] @name@ $build \
            @stepName@ $step @definition@ [list $definition]] {
            package require specimens
            @build@
            @step@
            database File store
            restore 1
            wipe
            @name@ @definition@
            set file [open first w]
            puts -nonewline $file [@stepName@]
            close $file
        }]
        exec [info nameofexecutable] resume.tcl 2>@1
        equal [readFile first] $first
    }
}
