# What an analysis of reliability leaves of the model: the values that the script gave.
package require check
package require designPoints

# A bar of length and area 1, the modulus `modulus` and a mass of 1 at its end, pulled by `load`
# there. Its modulus E and the load P are random, of means 1000 and 100; the limit state 0.15 - u
# fails where P / E reaches 0.15, unless `function` says otherwise.
proc randomBar {modulus {load 100} {function {0.15 - $par(3)}}} {
    reliabilityModel 1 1
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 $modulus
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear [list load 2 $load]
    randomVariable 1 normal -mean 1000 -stdv 100
    randomVariable 2 normal -mean 100 -stdv 20
    parameter 1 randomVariable 1 element 1 E
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    performanceFunction 1 $function
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {reset; analyze 1}} 1e-6
}

# The end's movement under the load and the square of the bar's frequency, E / 1.
proc answers {} {
    reset
    equal [analyze 1] 0
    return [list [nodeDisp 2 1] [eigen -fullGenLapack 1]]
}

# The design point lies at E 888 and P 133, where FORM left them in the model and in the
# variables: a later analysis answered for that model in silence.
scenario "FORM, SORM and FOSM leave the model and the variables as the script gave them" {
    foreach {modulus commands} {
        1000 {runFORMAnalysis form.out}
        1000 {runFORMAnalysis form.out; findCurvatures firstPrincipal; runSORMAnalysis sorm.out}
        1000 {runFOSMAnalysis fosm.out}
        500 {runFORMAnalysis form.out}
    } {
        randomBar $modulus
        set before [answers]
        near $before [list [expr {100.0 / $modulus}] $modulus]
        eval $commands
        near [answers] $before
        near [lmap tag {1 2} {getParamValue $tag}] {1000 100}
    }
    near [betaFORM 1] [expr {(1000 * 0.15 - 100) / sqrt((100 * 0.15) ** 2 + 20 ** 2)}] 1e-5
}

# Sampling moves the model to every sample, orthogonal planes along lines through the design point
# and the visualisation along its grid: the last of them stayed in the model.
scenario "sampling and the visualisation leave the model and the variables as the script gave them" {
    foreach commands {
        {runImportanceSamplingAnalysis sampling.out -maxNum 20}
        {runImportanceSamplingAnalysis values.out -type saveGvalues -maxNum 20}
        {runImportanceSamplingAnalysis statistics.out -type responseStatistics -maxNum 20}
        {runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 20 -print 0}
        {runGFunVizAnalysis grid.out -space X -funSurf function -coords1 1 800 1200 3}
        {runGFunVizAnalysis grid.out -space Y -funSurf function -coords2 1 -1 1 2 2 -1 1 2}
    } {
        randomBar 1000
        randomNumberGenerator CStdLib
        # The planes are laid through the start point, which is put off the mean.
        writeFile start.txt "900\n130\n"
        startPoint -file start.txt
        set before [answers]
        eval $commands
        near [answers] $before
        near [lmap tag {1 2} {getParamValue $tag}] {1000 100}
    }
}

# What the model last ran stays analysed: after FORM the response is the design point's, where
# g = 0.15 - u is 0, to within the last perturbation of the gradient, though the parameters are
# the script's again.
scenario "after FORM the model's response is that of the design point until it is analysed again" {
    randomBar 1000
    runFORMAnalysis form.out
    near [nodeDisp 2 1] 0.15 1e-4
    near [lmap tag {1 2} {getParamValue $tag}] {1000 100}
    near [lindex [answers] 0] 0.1
}

# A quantity gets back the value it had, also where its variable's, which getParamValue reads, is
# another: the load of 1.0 that the pattern gave stays, under a variable of mean 100.
scenario "a load that its variable does not give keeps its pattern's value" {
    foreach commands {
        {runFORMAnalysis form.out}
        {runFOSMAnalysis fosm.out}
        {runImportanceSamplingAnalysis sampling.out -maxNum 20}
        {runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 20 -print 0}
    } {
        randomBar 1000 1.0
        randomNumberGenerator CStdLib
        writeFile start.txt "900\n130\n"
        startPoint -file start.txt
        near [answers] {0.001 1000}
        near [getParamValue 2] 100
        eval $commands
        near [answers] {0.001 1000}
        near [lmap tag {1 2} {getParamValue $tag}] {1000 100}
    }
}

# A gradient by differences moves every parameter from its value and back: a value read as 0 left
# the spring of ENT at a modulus of 0, and one that two laws of other moduli share left both at one
# of them. A parameter whose objects tell no one value stops the search, by name.
scenario "a gradient by differences leaves a parameter outside the variables where it found it" {
    randomBar 1000
    uniaxialMaterial ENT 2 400
    element truss 2 1 2 1.0 2
    parameter 4 element 2 E
    runFORMAnalysis form.out
    reset
    near [eleResponse 2 material tangent] 400
    near [getParamValue 4] 400

    uniaxialMaterial Elastic 3 300
    element truss 3 1 2 1.0 3
    addToParameter 4 element 3 E
    fails {runFORMAnalysis form.out} "parameter 4 has no value: its objects hold different values"
    reset
    near [eleResponse 2 material tangent] 400
    near [eleResponse 3 material tangent] 300

    # Nor can a limit-state function read such a value.
    wipeReliability
    wipe
    randomBar 1000 100 {0.15 - $par(3) + 0 * $par(4)}
    uniaxialMaterial Elastic 3 300
    element truss 3 1 2 1.0 3
    parameter 4 element 3 E
    addToParameter 4 element 1 E
    fails {runFORMAnalysis form.out} {can't read "par(4)"}
}
