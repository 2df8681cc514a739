# The Nataf transformation from a script: correlated realisations and FORM with correlation.
package require check
package require designPoints

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\nmodel basic -ndm 1 -ndf 1\n$body"
}

# Two random variables 1 and 2, correlated by rho, under the Nataf transformation.
proc natafPair {first second rho} {
    wipeReliability
    reliability
    randomVariable 1 {*}$first
    randomVariable 2 {*}$second
    correlate 1 2 $rho
    probabilityTransformation Nataf
}

# The pair of `natafPair`, whose R0 is singular: no transformation is made.
proc natafPairRefused {first second rho} {
    fails [list natafPair $first $second $rho] "is not positive definite, as it must be*\
        random variables 1 and 2 are correlated by [expr {int($rho)}]: a correlation must\
        lie between -1 and 1"
    fails {transformXtoU {1 2}} "theProbabilityTransformation does not exist"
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

# Where the fitted factor puts rho0 beyond 1 (or below -1), outside the coefficients of variation
# it was fitted to, rho0 is solved for; it had been clamped to 0.999999999, which correlates
# the pair by about 1, not 0.99. A mirrored lognormal, X = -Y, is correlated as Y with -rho, and
# the fitted factor of Y's coefficient of variation; its sign had been flipped. The values of
# rho0: scipy's brentq on the Gauss-Hermite quadrature (40, 64 and 120 points agree) of the
# correlation of the pair's quantiles, and for the normal pair the closed form.
reliabilityScenario "rho0 of fitted factors beyond 1, and of mirrored lognormals" {
    foreach {first second rho x rho0} {
        {exponential -parameters 0.5} {exponential -parameters 0.5} 0.99 {1.0 1.5}
            0.9915938322965974
        {lognormal -mean -10 -stdv 3} {normal -mean 5 -stdv 1.5} 0.5 {-7.5 5.5}
            0.5109681367915488
        {lognormal -mean -1 -stdv 3} {shiftedExponential -parameters 1 0} -0.36 {-0.5 0.7}
            -0.5945367417305517
    } {
        natafPair $first $second $rho
        set z1 [getStdNormalInverseCDF [getCDF 1 [lindex $x 0]]]
        set z2 [getStdNormalInverseCDF [getCDF 2 [lindex $x 1]]]
        near [transformXtoU $x] [list $z1 [expr {($z2 - $rho0 * $z1) / sqrt(1 - $rho0 ** 2)}]] 1e-9
    }
}

# A correlation does not change when a variable is shifted, and neither may rho0: a type III
# smallest-value variable above epsilon is correlated as the Weibull variable of the same shape,
# X - epsilon. Its coefficient of variation had been taken as sigma / mu, 0.04 where that of its
# shape is 0.52, which put rho0 0.5 per cent off.
reliabilityScenario "a type III smallest-value variable is correlated as its unshifted Weibull twin" {
    foreach partner {{normal -mean 10 -stdv 2} {lognormal -mean 5 -stdv 1.5}} {
        set u {}
        foreach {second shift} {{type3SmallestValue -parameters 100 110 2} 100
                                {weibull -parameters 10 2} 0} {
            wipeReliability
            reliability
            randomVariable 1 {*}$partner
            randomVariable 2 {*}$second
            correlate 1 2 0.6
            probabilityTransformation Nataf
            lappend u [transformXtoU [list 12 [expr {$shift + 13.5}]]]
        }
        near [lindex $u 0] [lindex $u 1] 1e-12
    }
}

# A lognormal variable of a narrow spread is all but normal, and rho0 all but rho. Its rows of
# rho0 took the logarithm of 1 + delta^2, which lost the digits of delta^2: rho0 was 4e-5 off at
# delta 1e-6, and at 1e-9 the pair of two lognormals was refused as no joint distribution. The
# point is one spread above the mean of the first and 1.5 above that of the second, whose u is
# (1.5 - 0.6) / 0.8; x of the lognormals rounds z to some 1e-16 / delta.
reliabilityScenario "a lognormal variable of a narrow spread is correlated as a normal one" {
    foreach {delta tolerance} {1e-6 1e-8 1e-9 1e-6} {
        set zeta [expr {$delta * (1 - $delta * $delta / 4)}]
        set lambda [expr {log(1e6) - $zeta * $zeta / 2}]
        foreach {first x1} [list {normal -mean 10 -stdv 2} 12 \
                                "lognormal -mean 1e6 -stdv [expr {1e6 * $delta}]" \
                                [expr {exp($lambda + $zeta)}]] {
            wipeReliability
            reliability
            randomVariable 1 {*}$first
            randomVariable 2 lognormal -mean 1e6 -stdv [expr {1e6 * $delta}]
            correlate 1 2 0.6
            probabilityTransformation Nataf
            near [transformXtoU [list $x1 [expr {exp($lambda + 1.5 * $zeta)}]]] {1.0 1.125} $tolerance
        }
    }
}

reliabilityScenario "a correlation of 1, or one that names no variable, makes no transformation" {
    # The pair is named, where the factorisation met a zero pivot.
    natafPairRefused {normal -mean 10 -stdv 2} {normal -mean 5 -stdv 1} 1.0
    correlate 1 2 0.3
    correlate 1 7 0.3
    fails {probabilityTransformation Nataf} "rv with tag 7 not found in reliability domain"
}

# Two variables of one kind correlated by 1, or by -1 where their shape is symmetric, were taken
# with rho0 a round-off below 1 (or clamped there): u2 of a lognormal pair at (10.1, 9.9) was
# -4.79e6. One is then a function of the other, and R0 is as singular as for normal variables.
reliabilityScenario "variables of one kind correlated by 1 or -1 make no transformation" {
    foreach {kind rho} {
        {lognormal -mean 10 -stdv 2} 1.0            {gamma -mean 10 -stdv 2} 1.0
        {exponential -mean 10} 1.0                  {uniform -parameters 1 4} 1.0
        {uniform -parameters 1 4} -1.0              {shiftedExponential -parameters 1 2} 1.0
        {rayleigh -parameters 2} 1.0                {chiSquare -parameters 3} 1.0
        {type2LargestValue -mean 10 -stdv 2} 1.0    {type3SmallestValue -parameters 1 2 3} 1.0
        {laplace -mean 1 -stdv 2} 1.0               {laplace -mean 1 -stdv 2} -1.0
    } {
        natafPairRefused $kind $kind $rho
    }
    # A pair of one shape and two scales is correlated by 1 as well.
    natafPairRefused {exponential -parameters 0.5} {exponential -parameters 2} 1.0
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
    correlate 1 2 0.97
    correlate 2 3 0.97
    correlate 1 3 -0.97
    fails {probabilityTransformation Nataf} "ERROR: the correlations of random variable 3 with\
        random variables 1 2 are not those of any joint distribution"
    correlate 1 2 -1
}

# A refused transformation left its slot empty, and the next command that needed one took the
# independent default: FORM gave the beta of uncorrelated variables.
reliabilityScenario "correlated variables are never analysed as independent ones by default" {
    foreach tag {1 2 3} {
        randomVariable $tag normal -mean 10 -stdv 2
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 {25 - $par(1) - $par(2)}
    correlate 1 2 0.9
    correlate 1 3 0.9
    correlate 2 3 -0.9
    fails {probabilityTransformation Nataf} "not those of any joint distribution"
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    meritFunctionCheck AdkZhang
    set refusal "ERROR: the random variables are correlated, and no probabilityTransformation"
    fails {rootFinding Secant} $refusal
    fails {stepSizeRule Armijo} $refusal
    stepSizeRule Fixed
    fails {searchDirection GradientProjection} $refusal
    searchDirection iHLRF
    reliabilityConvergenceCheck Standard -print 0
    fails {findDesignPoint StepSearch} $refusal
    fails {runFORMAnalysis form.out} "Need theFindDesignPointAlgorithm"
    fails {runGFunVizAnalysis g.out -space X -funSurf function -coords1 1 8 12 3} \
        "Need theProbabilityTransformation before a GFunVisualizationAnalysis"
    fails {transformXtoU {10 10 10}} "theProbabilityTransformation does not exist"
    # FOSM takes the correlations from the domain and needs no transformation.
    runFOSMAnalysis fosm.out
    # Independence chosen in so many words is taken.
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {5 / sqrt(8.0)}] 1e-6
    # A valid correlation is analysed as given.
    correlate 2 3 0.0
    correlate 1 3 0.0
    probabilityTransformation Nataf
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {5 / sqrt(8 + 2 * 0.9 * 4)}] 1e-6
}

# The correlation rho0 of the standard normal variates that the pair of `natafPair` was given:
# u = (1, 0) is z = (1, rho0), which the independent transformation reads back from x.
proc variatesCorrelation {} {
    set x [transformUtoX {1 0}]
    probabilityTransformation AllIndependent
    return [lindex [transformXtoU $x] 1]
}

# A coefficient 1e-6 past the edge of what its pair can reach was taken, and where no fitted
# factor serves with rho0 = rho: the type II largest value and the Pareto variable at -0.56443, a
# correlation of -0.354. Lognormals reach (exp(+-zeta1 zeta2) - 1) / (delta1 delta2), where rho0 of
# ln(1 + rho delta1 delta2) / (zeta1 zeta2) is -1 or 1.
reliabilityScenario "a correlation past the edge of its pair's range is refused at any distance" {
    set lognormals {{lognormal -mean 10 -stdv 1} {lognormal -mean 10 -stdv 3}}
    set zeta [expr {sqrt(log(1.01)) * sqrt(log(1.09))}]
    foreach sign {-1 1} {
        set edge [expr {(exp($sign * $zeta) - 1) / 0.03}]
        fails {natafPair {*}$lognormals [expr {$edge + $sign * 1e-9}]} \
            "ERROR: random variables 1 and 2 (LOGNORMAL and LOGNORMAL) can be correlated from"
        natafPair {*}$lognormals [expr {$edge - $sign * 1e-9}]
        near [variatesCorrelation] $sign 1e-8
    }
    set pair {{type2LargestValue -parameters 2 6} {pareto -parameters 5 1}}
    foreach rho {-0.56443 -0.5645 0.98413 0.99} {
        fails {natafPair {*}$pair $rho} "ERROR: random variables 1 and 2 (TYPE2LARGESTVALUE and\
            PARETO) can be correlated from -0.564429 to 0.984129 only, not"
    }
    # Within its range the pair's rho0 is solved for, near its edge near -1.
    natafPair {*}$pair -0.5644
    holds {[variatesCorrelation] < -0.9999}
}

# The fitted correlation of the standard normal variates was clamped below 1, or fell below it,
# and FORM analysed a pair other than the one asked for.
reliabilityScenario "correlations that two distributions cannot have are refused, naming their range" {
    foreach {first second rho range} {
        {lognormal -mean 10 -stdv 1} {lognormal -mean 10 -stdv 15} 0.99 {-0.68425* to 0.76251*}
        {normal -mean 10 -stdv 2} {uniform -parameters 6 14} 1 {-0.97720* to 0.97720*}
        {normal -mean 10 -stdv 2} {uniform -parameters 6 14} 0.999 {-0.97720* to 0.97720*}
        {normal -mean 10 -stdv 2} {beta -parameters 0 1 2 3} -1 {-0.99* to 0.99*}
        {lognormal -mean 10 -stdv 2} {gamma -mean 10 -stdv 3} 1 {-0.96* to 0.9999*}
        {gamma -mean 10 -stdv 3} {beta -parameters 0 1 2 3} -1 {-0.96* to 0.99*}
        {uniform -parameters 0 1} {beta -parameters 0 1 2 3} 1 {-0.98* to 0.98*}
        {exponential -parameters 0.5} {exponential -parameters 2} -0.7 {-0.64493* to 1}
    } {
        wipeReliability
        reliability
        randomVariable 1 {*}$first
        randomVariable 2 {*}$second
        correlate 1 2 $rho
        fails {probabilityTransformation Nataf} \
            "ERROR: random variables 1 and 2 (* and *) can be correlated from $range only, not $rho"
    }
    # Within the range the pair is taken: the normal and the uniform at 0.97, whose fitted
    # correlation 0.9923 makes FORM differ from the independent answer.
    proc margin {rho} {
        reliabilityModel 1 1
        randomVariable 1 normal -mean 10 -stdv 2
        randomVariable 2 uniform -parameters 6 14
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {23 - $par(1) - $par(2)}
        if {$rho != 0} {correlate 1 2 $rho}
        probabilityTransformation Nataf
        searchWith {functionEvaluator Tcl} 1e-8
        runFORMAnalysis form.out
        return [betaFORM 1]
    }
    holds {[margin 0.97] < [margin 0] - 0.1}
    # Two exponentials reach 1, and the fit's excess over 1 at 0.99 is clamped as before; a
    # later coefficient of the pair replaces the one refused.
    wipeReliability
    reliability
    randomVariable 1 exponential -parameters 0.5
    randomVariable 2 exponential -parameters 2
    correlate 1 2 -0.7
    fails {probabilityTransformation Nataf} "not -0.7"
    correlate 2 1 0.99
    probabilityTransformation Nataf
}

# rho0 of a pair of variables, read back from the transformation: u = (1, 0) is z = (1, rho0).
proc rho0Of {first second rho} {
    natafPair $first $second $rho
    return [getStdNormalInverseCDF [getCDF 2 [lindex [transformUtoX {1 0}] 1]]]
}

# The lognormal-gamma factor had 0.013 delta2^2 where the published fit has 0.130, which put rho0
# at 0.920417 and the correlation held at 0.9164 where 0.95 was asked for. mpmath's quadrature of
# the joint moment, E[x1 x2] = int x2(z) exp(lambda + zeta rho0 z + zeta^2 (1 - rho0^2) / 2)
# phi(z) dz, gives rho0 = 0.952665 there, which the fit comes within 0.5 per cent of.
reliabilityScenario "the lognormal-gamma factor is the published fit" {
    set r 0.95
    set d1 [expr {1.5 / 5}]
    set d2 [expr {2.0 / 4}]
    set fit [expr {$r * (1.001 + 0.033 * $r + 0.004 * $d1 - 0.016 * $d2 + 0.002 * $r ** 2 +
                         0.223 * $d1 ** 2 + 0.130 * $d2 ** 2 - 0.104 * $r * $d1 +
                         0.029 * $d1 * $d2 - 0.119 * $r * $d2)}]
    foreach {first second} {
        {lognormal -mean 5 -stdv 1.5} {gamma -mean 4 -stdv 2}
        {gamma -mean 4 -stdv 2} {lognormal -mean 5 -stdv 1.5}
    } {
        set rho0 [rho0Of $first $second $r]
        near $rho0 $fit 1e-12
        holds {abs($rho0 - 0.952665) < 0.005}
    }
}

# Where no fitted factor serves, rho0 was rho ("Did not find the given combination"): two Weibull
# variables correlated by -0.7 were correlated by -0.569. rho0 is the root of the correlation of
# the pair's quantiles, by the trapezoidal rule in the two standard normal variates (steps of 0.1
# and 0.05 over [-9, 9] and [-11, 11] agree to 1e-15) and the secant method; the chi-square of 2
# degrees of freedom is the exponential of mean 2. The Laplace quantile's second derivative jumps
# at the median, where a rule over the whole line lost 1.6e-4 of rho0 (0.635837 for the uniform
# pair, whose correlation it held at 0.59986): there the values are numpy's Gauss-Legendre rules
# of 200 and 300 points on pieces of [-13, 13] cut at every kink, in z1 and in z2 given z1, which
# agree to 1e-15, and bisection. A Laplace variable named second was cut at its median in z2 alone,
# and at |rho| 0.9 lost 4e-5 of rho0: the pairs of a uniform or a normal variable with it, either
# way round, are mpmath's 30-digit quadratures of E[x2 E[x1 | z2]] cut at z2 = 0, with
# E[x1 | z2] = 1 + 3 Phi(rho0 z2 / sqrt(2 - rho0^2)) for the uniform on [1, 4] and rho0 z2 sigma1
# for the normal.
reliabilityScenario "rho0 of pairs that no fitted factor covers is solved for" {
    foreach {first second rho rho0 tolerance} {
        {weibull -mean 1 -stdv 0.8} {weibull -mean 1 -stdv 0.8} -0.7 -0.883122468605393 1e-10
        {laplace -mean 2 -stdv 1} {lognormal -mean 1 -stdv 0.5} 0.6 0.6425521162603618 1e-10
        {uniform -mean 10 -stdv 2} {laplace -mean 10 -stdv 3} 0.6 0.63599214663655 1e-10
        {laplace -mean 10 -stdv 3} {laplace -mean -1 -stdv 0.5} -0.5 -0.5141705635853748 1e-10
        {uniform -parameters 1 4} {laplace -mean 1 -stdv 2} 0.9 0.977735601397306 1e-8
        {laplace -mean 1 -stdv 2} {uniform -parameters 1 4} 0.9 0.977735601397306 1e-8
        {normal -mean 10 -stdv 2} {laplace -mean 1 -stdv 2} 0.95 0.968060049251742 1e-8
        {laplace -mean 1 -stdv 2} {normal -mean 10 -stdv 2} 0.95 0.968060049251742 1e-8
        {normal -mean 10 -stdv 2} {pareto -parameters 4 1} 0.5 0.649021567408616 1e-10
        {chiSquare -mean 2} {exponential -mean 2} 0.7 0.7367309614713279 1e-10
    } {
        near [prints {rho0Of $first $second $rho} "Did not find the given combination"] \
            $rho0 $tolerance
    }
}

# The sensitivities of u to a mean or a deviation move the solved rho0 with it: with the variable
# taken unmoved, delta of the first Weibull variable would be -0.301 where the central difference of
# beta, times the deviation, is -0.3629.
reliabilityScenario "the sensitivities of a solved pair move its rho0" {
    proc weibullPair {mean stdv} {
        reliabilityModel 1 1
        randomVariable 1 weibull -mean $mean -stdv $stdv
        randomVariable 2 weibull -mean 1 -stdv 0.8
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        correlate 1 2 -0.7
        performanceFunction 1 {4 - $par(1) - 2 * $par(2)}
        startPoint Mean
        probabilityTransformation Nataf
        searchWith {functionEvaluator Tcl} 1e-10
        runFORMAnalysis form.out -relSens 1
        return [betaFORM 1]
    }
    weibullPair 1.0 0.8
    regexp {#  1 +\S+ +\S+ +\S+ +\S+ +(\S+) +(\S+)} [readFile form.out] -> delta eta
    set h 1e-5
    set byMean [expr {0.8 * ([weibullPair [expr {1 + $h}] 0.8] - [weibullPair [expr {1 - $h}] 0.8]) / (2 * $h)}]
    set byStdv [expr {0.8 * ([weibullPair 1 [expr {0.8 + $h}]] - [weibullPair 1 [expr {0.8 - $h}]]) / (2 * $h)}]
    near $delta $byMean 0.01
    near $eta $byStdv 0.01
}
