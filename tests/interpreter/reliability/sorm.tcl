# SORM from a script: curvatures at the FORM design point and the improved Breitung formula.
package require check

# Two standard normal variables, the limit-state functions given as tag and expression, and a
# precise search.
proc standardPair {functions} {
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    foreach {tag expression} $functions {
        performanceFunction $tag $expression
    }
    startPoint Mean
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-9 -e2 1e-9
    findDesignPoint StepSearch
}

# pf2 = (1 - Phi(beta)) / sqrt(1 + psi kappa), psi = phi(beta) / Phi(-beta).
proc breitung {beta kappa} {
    set tail [getStdNormalCDF [expr {-$beta}]]
    set psi [expr {[getStdNormalPDF $beta] / $tail}]
    return [expr {(1 - [getStdNormalCDF $beta]) / sqrt(1 + $psi * $kappa)}]
}

scenario "a parabola turned against the variables: kappa = 0.2 and the Breitung pf2" {
    # a = (1, 1)/sqrt(2), b = (1, -1)/sqrt(2): the surface a.u = 3 + 0.1 (b.u)^2.
    set r [expr {sqrt(0.5)}]
    standardPair [list 1 \
        "3 - $r * (\$par(1) + \$par(2)) + 0.1 * ($r * (\$par(1) - \$par(2)))**2"]
    fails {findCurvatures firstPrincipal} "Need theFORMAnalysis before a findCurvatures"
    runFORMAnalysis form.out
    near [betaFORM 1] 3.0 1e-7
    fails {findCurvatures curvatureFitting} "Need theHessianEvaluator before curvatureFitting"
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    prints {runSORMAnalysis sorm.out} "SORM curvatures: 0.2"
    set pf2 [breitung 3.0 0.2]
    # The forward-difference gradient of FORM costs the last digits.
    near $pfSORM(1) $pf2 1e-4
    near $betaSORM(1) [expr {-[getStdNormalInverseCDF $pf2]}] 1e-5
    set channel [open sorm.out]
    set report [read $channel]
    close $channel
    contains $report "*#  Number of principal curvatures used: ............... 1             #*"
    contains $report "*#  (Curvatures found from search algorithm.)                          #*"
}

scenario "a plane has no curvature; a surface bent round the origin fails" {
    standardPair {1 {3 - $par(1)} 2 {3 - $par(1) - 0.16 * $par(2)**2}}
    runFORMAnalysis form.out
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    fails {runSORMAnalysis sorm.out} "bends the surface around the origin"
    near $pfSORM(1) [expr {1 - [getStdNormalCDF 3.0]}] 1e-6
    holds {![info exists pfSORM(2)]}
}

scenario "the first principal curvature of FORM, and the commands' prerequisites" {
    standardPair {1 {3 - $par(1)}}
    fails {runSORMAnalysis} "Wrong number of arguments to SORM analysis"
    fails {runSORMAnalysis sorm.out} "Need theFindCurvatures before a SORMAnalysis"
    runFORMAnalysis form.out
    findCurvatures firstPrincipal
    runSORMAnalysis sorm.out
    near $betaSORM(1) 3.0 1e-6
    findCurvatures bySearchAlgorithm 2
    fails {runSORMAnalysis sorm.out} "curvatures by successive searches are not available"
    fails {findCurvatures bySearchAlgorithm x} "invalid input: numberOfCurvatures"
    fails {runFORMAnalysis [file join no dir f.out]}
    fails {findCurvatures firstPrincipal} "Need theFORMAnalysis"
    fails {hessianEvaluator SQP_BFGS} "Need theSQPSearchDirection"
}

# The values of the parameters are those of the design point, in the model and in the script.
proc atDesignPoint {} {
    foreach k [getRVTags] {
        near $::par($k) $::designPointXFORM(1,$k) 1e-12
    }
}

scenario "curvature fitting leaves the design point behind it" {
    set r [expr {sqrt(0.5)}]
    standardPair [list 1 \
        "3 - $r * (\$par(1) + \$par(2)) + 0.1 * ($r * (\$par(1) - \$par(2)))**2"]
    runFORMAnalysis form.out
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    runSORMAnalysis sorm.out
    atDesignPoint
}
