# A reliability analysis holds the model, its parameters and the random variables while it runs:
# a script that it runs, the evaluator's or a performance function's, cannot remove them, and the
# analysis then ends naming what the script asked for.
package require check
package require designPoints

# A bar of an elastic law under a normal load (1) times a normal factor (2), correlated, whose
# evaluator's script runs `evaluation`; the performance function is `limit`.
proc loadedBar {limit evaluation} {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 1e4
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1.0}
    system BandGeneral
    test NormDispIncr 1e-10 10
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    randomVariable 1 normal -mean 50 -stdv 10
    randomVariable 2 normal -mean 1 -stdv 0.1
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
    parameter 3 randomVariable 2
    parameter 2 node 2 disp 1
    correlate 1 2 0.3
    performanceFunction 1 $limit
    probabilityTransformation Nataf
    startPoint Mean
    functionEvaluator Tcl -command $evaluation
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    meritFunctionCheck AdkZhang
    stepSizeRule Armijo
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
    randomNumberGenerator CStdLib
    rootFinding Secant
}

set limit {0.01 - $par(1) / 1e4 * $par(3)}

# Each analysis command, with what it needs beyond the bar.
set analyses {
    {runFORMAnalysis form.out}
    {runFOSMAnalysis fosm.out}
    {runImportanceSamplingAnalysis is.out -maxNum 5 -targetCOV 0}
    {runGFunVizAnalysis viz.out -space X -funSurf function -coords1 1 40 60 3}
    {startPoint -file start.txt; runOrthogonalPlaneSamplingAnalysis -fileName ops.out -maxNum 5 -targetCOV 0}
}

# Each removal, and the words that the end of the analysis names it by.
set removals {
    wipe "wipe, which would remove the model and its parameters"
    wipeReliability "wipeReliability, which would remove the random variables and their parameters"
    {wipeReliability; reliability}
    "wipeReliability, which would remove the random variables and their parameters"
    {remove randomVariable 1} "remove randomVariable 1"
    {remove randomVariable 2} "remove randomVariable 2"
    {remove performanceFunction 1} "remove performanceFunction 1"
    {remove parameter 1} "remove parameter 1"
    {remove parameter 2} "remove parameter 2"
    {randomVariable 3 normal -mean 1 -stdv 1} "a new random variable"
    {correlate 1 2 0.5} "a new correlation"
    {runFOSMAnalysis inner.out} "a second analysis, runFOSMAnalysis,"
}

scenario "an analysis whose scripts ask to remove what it runs over ends, naming what they asked" {
    foreach analysis $analyses {
        foreach {removal named} $removals {
            foreach place {evaluator function} {
                if {$place eq "evaluator"} {
                    loadedBar $limit "reset; analyze 10; $removal"
                } else {
                    loadedBar "$limit + \[$removal\] * 0" {reset; analyze 10}
                }
                writeFile start.txt "60 1"
                set command [lindex [regexp -inline {run\w+} $analysis] 0]
                set messages [captureMessages {
                    set code [catch {uplevel #0 $analysis} result]
                }]
                holds {$code == 1}
                equal $result "ERROR: $command ends: a script that it ran asked for $named"
                contains $messages "is refused while $command runs over the model"
                # What the script asked to remove is still there, and so are the parameters.
                equal [getRVTags] "1 2 "
                equal [getLSFTags] "1 "
                equal [getParamTags] "1 2 3 "
            }
        }
    }
    # Once the analysis has ended, the same commands remove as they did.
    remove performanceFunction 1
    equal [getLSFTags] ""
    wipeReliability
    wipe
}

scenario "a script that catches the refusal still ends the analysis" {
    loadedBar $limit {reset; analyze 10; catch wipe}
    fails {runFORMAnalysis form.out} "runFORMAnalysis ends: a script that it ran asked for wipe"
    equal [getParamTags] "1 2 3 "
}
