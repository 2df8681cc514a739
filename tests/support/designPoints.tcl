# What the reliability tests share: a model made anew with its reliability domain, and the plain
# search of a design point.
package provide designPoints 1.0

# Clears the model and the reliability domain and begins a model of `ndm` dimensions and `ndf`
# DOFs a node.
proc reliabilityModel {ndm ndf} {
    wipe
    wipeReliability
    reliability
    model basic -ndm $ndm -ndf $ndf
}

# A scenario in a fresh model of one dimension.
proc reliabilityScenario {name body} {
    scenario $name "reliabilityModel 1 1\n$body"
}

# The components of a plain search: the function evaluator given, the gradient evaluator given,
# iHLRF steps of a fixed size and both tolerances of the convergence check. The limit-state
# functions, the variables and the start point are the caller's.
proc searchWith {{evaluator {functionEvaluator Tcl}} {tolerance 0.001}
                 {gradient {gradientEvaluator FiniteDifference}}} {
    eval $evaluator
    eval $gradient
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0 -e1 $tolerance -e2 $tolerance
    findDesignPoint StepSearch
}
