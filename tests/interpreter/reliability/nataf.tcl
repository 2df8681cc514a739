# The Nataf transformation from a script: correlated realisations and FORM with correlation.
package require check

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\nmodel basic -ndm 1 -ndf 1\n$body"
}

reliabilityScenario "correlated normals: FORM gives the closed form" {
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    correlate 1 2 0.4
    performanceFunction 1 {$par(1) - $par(2)}
    startPoint Mean
    probabilityTransformation Nataf
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-8 -e2 1e-8
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {100 / sqrt(400 + 900 - 2 * 0.4 * 20 * 30)}] 1e-7
}

reliabilityScenario "a normal and a lognormal: u = L^-1 z at a point worked by hand, and back" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 lognormal -mean 5 -stdv 1.5
    correlate 1 2 0.5
    probabilityTransformation Nataf
    set zeta [expr {sqrt(log(1.09))}]
    set lambda [expr {log(5) - $zeta ** 2 / 2}]
    set rho0 [expr {0.5 * 0.3 / $zeta}]
    set z1 [expr {(12 - 10) / 2.0}]
    set z2 [expr {(log(6) - $lambda) / $zeta}]
    set u [transformXtoU {12 6}]
    near $u [list $z1 [expr {($z2 - $rho0 * $z1) / sqrt(1 - $rho0 ** 2)}]] 1e-5
    near [transformUtoX $u] {12 6} 1e-5
    near [transformUtoX {0 0}] [list 10 [expr {exp($lambda)}]] 1e-5
    fails {transformXtoU {1 2 3}} "num X realizations not equal to nrv"
    fails {transformUtoX {0 x}} "problem reading U realization x"
    set channel [open pointx.out w]
    puts $channel "12 6 99"
    close $channel
    transformXtoU -fileX pointx.out
    set channel [open pointu.out]
    near [read $channel] $u 1e-5
    close $channel
}

reliabilityScenario "two exponentials at rho = 0.99 are clamped below 1" {
    randomVariable 1 exponential -parameters 0.5
    randomVariable 2 exponential -parameters 0.5
    correlate 1 2 0.99
    probabilityTransformation Nataf
    set z1 [getStdNormalInverseCDF [getCDF 1 1.0]]
    set z2 [getStdNormalInverseCDF [getCDF 2 1.5]]
    set rho0 0.999999999
    near [lindex [transformXtoU {1.0 1.5}] 1] \
        [expr {($z2 - $rho0 * $z1) / sqrt(1 - $rho0 ** 2)}] 1e-4
}

reliabilityScenario "a correlation of 1, or one that names no variable, makes no transformation" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 5 -stdv 1
    correlate 1 2 1.0
    fails {probabilityTransformation Nataf} "not positive definite"
    fails {transformXtoU {1 2}} "theProbabilityTransformation does not exist"
    correlate 1 2 0.3
    correlate 1 7 0.3
    fails {probabilityTransformation Nataf} "rv with tag 7 not found in reliability domain"
}

reliabilityScenario "a variable correlated with itself is skipped with a warning" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 5 -stdv 1
    correlate 1 1 0.5
    prints {probabilityTransformation Nataf} "with itself is skipped"
    near [transformXtoU {12 6}] {1 1}
}

reliabilityScenario "without correlation Nataf gives the independent results and sensitivities" {
    randomVariable 1 lognormal -mean 200 -stdv 30
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    startPoint Mean
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-8 -e2 1e-8
    set reports {}
    foreach transformation {AllIndependent Nataf} {
        probabilityTransformation $transformation
        findDesignPoint StepSearch
        runFORMAnalysis $transformation.out -relSens 1
        set channel [open $transformation.out]
        lappend reports [regexp -all -inline {[-+]?\d+\.\d+(?:e[-+]\d+)?} [read $channel]]
        close $channel
    }
    near [lindex $reports 1] [lindex $reports 0] 1e-4
}

# Beyond 1 the transformation clamped a coefficient to 0.999999999 and FORM reported beta 10 for a
# margin whose beta at 0.5 is 2.77.
reliabilityScenario "correlations that no joint distribution has are refused" {
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    randomVariable 3 lognormal -mean 100 -stdv 30
    foreach value {1.5 -3 1e300 1.0000001} {
        fails [list correlate 1 2 $value] \
            "ERROR: the correlation of random variables 1 and 2 must lie in \[-1, 1\], not"
    }
    correlate 1 2 0.99
    correlate 2 3 0.99
    correlate 1 3 -0.99
    fails {probabilityTransformation Nataf} "ERROR: the correlations of random variable 3 with\
        random variables 1 2 are not those of any joint distribution"
    correlate 1 2 -1
}
