# Gradients of the limit state from the response sensitivities of the model.
package require check

# A bar of material 1 under a random load, its material's parameter `word` random: random
# variables 1 to 3 with their means and deviations, variable 3 seen by the limit state only,
# analysed in steps of `step` with sensitivities `-computeByCommand` or `-computeAtEachStep`.
proc randomBar {material word variables step sensitivity function command evaluator} {
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial {*}$material
    element truss 1 1 2 0.01 1
    pattern Plain 1 Linear {load 2 1}
    set tag 0
    foreach {mean stdv} $variables {
        randomVariable [incr tag] normal -mean $mean -stdv $stdv
    }
    parameter 1 randomVariable 1 element 1 $word
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    parameter 4 randomVariable 3
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl $step
    sensitivityAlgorithm $sensitivity
    analysis Static
    performanceFunction 1 $function
    startPoint Mean
    functionEvaluator Tcl -command $command
    eval $evaluator
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-6 -e2 1e-6
    findDesignPoint StepSearch
}

# A bar of random modulus under a random load; g = R - 1000 u, u the end movement, with R a
# random resistance that only the expression sees.
proc bar {evaluator} {
    randomBar {Elastic 1 1} E {200000 20000 100 20 150 15} 1 -computeByCommand \
        {$par(4) - 1000 * $par(3)} {analyze 1} $evaluator
}

scenario "the implicit gradient agrees with finite differences, the random variable's own term included" {
    bar {gradientEvaluator FiniteDifference}
    runFORMAnalysis form.out
    set expected [betaFORM 1]
    set alpha3 [alphaFORM 1 3]
    bar {gradientEvaluator Implicit}
    runFORMAnalysis form.out
    near [betaFORM 1] $expected 1e-4
    near [alphaFORM 1 3] $alpha3 1e-4
    holds {abs([alphaFORM 1 3]) > 0.1}
}

scenario "the implicit gradient without its sensitivity algorithm fails" {
    bar {gradientEvaluator Implicit}
    remove sensitivityAlgorithm
    fails {runFORMAnalysis form.out} "Need a DDM sensitivity algorithm"
    bar {gradientEvaluator Implicit}
    wipeAnalysis
    system FullGeneral
    integrator LoadControl 1
    analysis Static
    fails {runFORMAnalysis form.out} "Need a DDM sensitivity algorithm"
    prints {gradientEvaluator Implicit} "Warning:Need a DDM sensitivity algorithm before"
    fails {gradientEvaluator Velmora 1 2} "Wrong number of arguments to gradGEvaluator"
}

# A bar that yields as its load grows in four steps: the sensitivities are those of the steps, and
# the gradient takes them as they stand.
proc yieldingBar {evaluator} {
    randomBar {Steel01 1 300 200000 0.05} fy {300 30 4 0.4 0.03 0.003} 0.25 -computeAtEachStep \
        {$par(4) - $par(3)} {reset; analyze 4} $evaluator
}

scenario "the sensitivities of the steps of a yielding bar give the gradient of differences" {
    yieldingBar {gradientEvaluator FiniteDifference}
    runFORMAnalysis form.out
    set expected [betaFORM 1]
    set alpha1 [alphaFORM 1 1]
    yieldingBar {gradientEvaluator Implicit}
    runFORMAnalysis form.out
    near [betaFORM 1] $expected 1e-4
    near [alphaFORM 1 1] $alpha1 1e-3
    holds {abs([alphaFORM 1 1]) > 0.1}
}
