# The stages that a law keeps for its whole class travel in its records. A process that has only
# restored, and so ran no material command, puts them back to their start on `wipe`: the model it
# builds next acts as the same model in a new process.
package require check

# A brick whose nodes follow a strain of the series, made of the material `definition`.
proc strainedBrick {definition} {
    model basic -ndm 3 -ndf 3
    set tag 0
    foreach {x y z} {0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  1 0 1  1 1 1  0 1 1} {
        node [incr tag] $x $y $z
    }
    nDMaterial {*}$definition
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        for {set n 1} {$n <= 8} {incr n} {
            lassign [nodeCoord $n] x y z
            sp $n 1 [expr {-1e-3 * $x + 5e-4 * $y}]
            sp $n 2 [expr {-1e-3 * $y}]
            sp $n 3 [expr {-1e-3 * $z}]
        }
    }
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
}

# A bar of Elastic2 stretched by 0.01.
proc bar {definition} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial {*}$definition
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 {sp 2 1 0.01}
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
}

# A slave node pressed by 10 on a fixed segment and pushed along it by 5 through a spring of 10.
proc slider {definition} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    fix 2 1 1 1
    node 3 1 0.05 -ndf 2
    node 5 1 0.05 -ndf 2
    fix 5 1 1
    uniaxialMaterial Elastic 1 10
    element zeroLength 3 5 3 -mat 1 -dir 1
    nDMaterial {*}$definition
    element BeamContact2Dp 2 1 2 3 1 0.1 1e8
    timeSeries Constant 1
    pattern Plain 1 1 {
        load 3 5 -10
    }
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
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
        writeFile resume.tcl [string map [list @build@ [list $build [info args $build] \
            [info body $build]] @step@ [list $step {} [info body $step]] @name@ $build \
            @stepName@ $step @definition@ [list $definition]] {
            proc @build@
            proc @step@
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
