# The queries of the probabilistic model.
package require check
package require designPoints

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\n$body"
}

reliabilityScenario "values of a random variable and of the standard normal distribution" {
    randomVariable 3 normal -mean 10 -stdv 2
    randomVariable 1 exponential -parameters 2
    equal [getRVTags] "1 3 "
    equal [getStdNormalCDF 0] 0.5
    near [getStdNormalPDF 0] [expr {1 / sqrt(2 * acos(-1))}]
    near [getStdNormalInverseCDF 0.975] 1.959963984540054 1e-12
    near [getPDF 3 10] [expr {1 / (2 * sqrt(2 * acos(-1)))}]
    near [getCDF 3 12] [getStdNormalCDF 1]
    near [getInverseCDF 3 0.5] 10
    near [getCDF 1 [getInverseCDF 1 0.3]] 0.3
    fails {getPDF 3} "WARNING getPDF tag? x? -- insufficient number of arguments"
    fails {getCDF x 1} "WARNING getCDF tag? x? -- could not read tag"
    fails {getInverseCDF 3 p} "WARNING getInverseCDF tag? p? -- could not read p"
    fails {getPDF 9 1} "WARNING getPDF tag? x? -- random variable with tag 9 does not exist in model"
    fails {getMean 9} "ERROR: Invalid tag number to getMean command."
    fails {getStdv x} "ERROR: Invalid random variable number tag to getStdv command."
    fails {getStdNormalCDF} "WARNING getStdNormalCDF x? -- insufficient number of arguments"
    fails {getStdNormalInverseCDF q} "WARNING getStdNormalInverseCDF p? -- could not read p"
}

reliabilityScenario "values keep their digits in the tails" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 0 -stdv 1e-12
    # Phi(-9) and phi(-9); twenty decimals kept two digits of them.
    foreach {value expected} [list \
        [getStdNormalCDF -9] 1.1285884059538405e-19 \
        [getCDF 1 -8] 1.1285884059538405e-19 \
        [getStdNormalPDF -9] [expr {exp(-40.5) / sqrt(2 * acos(-1))}] \
        [getPDF 2 0] [expr {1e12 / sqrt(2 * acos(-1))}] \
        [getStdv 2] 1e-12 \
        [getInverseCDF 2 0.975] 1.959963984540054e-12] {
        near $value $expected 1e-14
    }
    near [getCDF 1 [getInverseCDF 1 1e-15]] 1e-15 1e-12
    probabilityTransformation AllIndependent
    lassign [transformXtoU {10.000000002 3e-15}] u1 u2
    near $u1 1e-9 1e-6
    near $u2 3e-3 1e-9
}

reliabilityScenario "the inverses of Laplace, Pareto and chi-square variables" {
    randomVariable 1 laplace -parameters 3 2
    randomVariable 2 pareto -parameters 5 2
    randomVariable 3 chiSquare -parameters 4
    foreach tag {1 2 3} {
        foreach p {0.1 0.5 0.9} {
            near [getCDF $tag [getInverseCDF $tag $p]] $p 1e-6
        }
    }
    near [getInverseCDF 1 0.5] 3
    near [getInverseCDF 2 0.75] [expr {2 * 0.25 ** (-1 / 5.0)}]
}

# A beta quantile below 1e-30 was 0.0, with "WARNING: Did not converge to find inverse CDF!", and
# the gamma quantiles of a shape of 1e8 stopped 1.7e-9 off at 1 - 1e-15, 1.4e-4 in the probability
# above them. The arcsine law's quantile is sin²(πp/2); the others are mpmath's, at 40 digits, of
# p and of 1 - p as the doubles give them: the incomplete beta function by bisection, and the
# incomplete gamma function of the shape 1e8 by its series below the mean and its continued
# fraction above it, by Newton's steps.
reliabilityScenario "quantiles keep their digits in both tails" {
    randomVariable 1 beta -parameters 0 1 0.5 0.5
    randomVariable 2 beta -parameters 0 1 0.2 3
    randomVariable 3 gamma -parameters 1e8 1e8
    set p 1e-15
    near [silent {getInverseCDF 1 $p}] [expr {sin(acos(-1) * $p / 2) ** 2}] 1e-14
    foreach {tag p quantile} {
        2 1e-8 2.495343537242631e-41
        2 1e-15 2.495343537242643e-76
        2 0.999999999999999 0.9999775238768274
        3 1e-15 0.99920607233823247
        3 0.999999999999999 1.0007943513495766
    } {
        near [silent [list getInverseCDF $tag $p]] $quantile 1e-13
    }
}

reliabilityScenario "FORM results need a function evaluator" {
    randomVariable 5 normal -mean 1 -stdv 1
    fails {betaFORM} "ERROR: Invalid number of arguments to getBetaFORM command."
    fails {betaFORM 1} "WARNING betaFORM -- no function evaluator defined"
    fails {gammaFORM 1} "ERROR: Invalid number of arguments to getGammaFORM command."
    fails {alphaFORM 1 5} "WARNING alphaFORM -- no function evaluator defined"
}

# The results are those of a FORM analysis of the present reliability domain, and of a function
# whose design point it found.
reliabilityScenario "FORM results need a FORM analysis of the present domain" {
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 1 {2.5 - $par(1)}
    startPoint Mean
    searchWith
    foreach query {{betaFORM 1} {alphaFORM 1 1} {gammaFORM 1 1}} {
        fails $query "no FORM analysis has been run since the reliability commands were loaded"
    }
    runFORMAnalysis form.out
    near [betaFORM 1] 2.5 1e-9
    near [alphaFORM 1 1] 1.0 1e-9
    wipeReliability
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 1 {4.0 - $par(1)}
    searchWith
    foreach query {{betaFORM 1} {alphaFORM 1 1} {gammaFORM 1 1}} {
        fails $query "no FORM analysis has been run since the reliability commands were loaded"
    }
}

reliabilityScenario "lists of tags" {
    equal [getRVTags] ""
    equal [getLSFTags] ""
    equal [getCutsetTags] ""
    fails {getCutsetComponents} "insufficient number of arguments"
    fails {getCutsetComponents 4} "WARNING getCutsetComponents tag? -- cutset with tag 4 does not exist in model"
    performanceFunction 3 {1}
    performanceFunction 2 {1}
    equal [getLSFTags] "2 3 "
}
