# The exchangeable pieces of the design-point search, from a script.
package require check
package require designPoints

# R - S of normals, beta = 100 / sqrt(1300), searched with the given pieces.
proc searchedBy {pieces} {
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    startPoint Mean
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-6 -e2 1e-6
    eval $pieces
    findDesignPoint StepSearch -maxNumIter 200
    runFORMAnalysis form.out
    return [betaFORM 1]
}

set exact [expr {100 / sqrt(1300.0)}]

scenario "each direction and step-size rule finds the design point of a plane" {
    foreach pieces {
        {searchDirection iHLRF; stepSizeRule Fixed -stepSize 1.0}
        {searchDirection iHLRF; meritFunctionCheck AdkZhang; stepSizeRule Armijo}
        {searchDirection PolakHe; meritFunctionCheck PolakHe; stepSizeRule Fixed -stepSize 1.0}
        {searchDirection SQP; meritFunctionCheck SQP; stepSizeRule Fixed}
        {stepSizeRule Fixed; rootFinding Secant -tol 1e-8; searchDirection GradientProjection}
    } {
        near [searchedBy $pieces] $exact 1e-5
    }
    # Under -print 0 the checks go to the log alone.
    contains [readFile ConvergenceCheckLog.txt] "check1=("
}

# SQP keeps the identity for its Hessian and 1 for the multiplier of its own merit function, whose
# penalty only grows as the steps shorten: on this curved, correlated limit state its check cuts
# the steps until the search gives up, as the reference says, while the AdkZhang check takes the
# same directions to the design point. beta: Newton's method on the optimality conditions of
# min |u| on g = 0 in numpy, from central differences of g in u.
scenario "SQP under its own merit check stalls where the AdkZhang check converges" {
    foreach {check beta} {SQP {} AdkZhang 1.9069763768823045} {
        reliabilityModel 1 1
        randomVariable 1 normal -mean 500 -stdv 100
        randomVariable 2 normal -mean 2000 -stdv 400
        randomVariable 3 lognormal -mean 5 -stdv 0.5
        foreach tag {1 2 3} {
            parameter $tag randomVariable $tag
        }
        correlate 1 2 0.3
        correlate 1 3 0.2
        correlate 2 3 0.2
        performanceFunction 1 {1 - $par(2) / (1000 * $par(3)) - ($par(1) / (200 * $par(3)))**2}
        startPoint Mean
        probabilityTransformation Nataf
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        searchDirection SQP
        meritFunctionCheck $check
        stepSizeRule Armijo
        reliabilityConvergenceCheck Standard -e1 1e-3 -e2 1e-3 -print 0
        findDesignPoint StepSearch -maxNumIter 500
        if {$beta eq ""} {
            fails {runFORMAnalysis form.out} "found no design point"
        } else {
            runFORMAnalysis form.out
            near [betaFORM 1] $beta 1e-5
        }
    }
}

# The print options of the search take a file name and write nothing to it, as the reference says;
# startPoint -file reads a file that the user writes. The design point of R - S is
# u* = beta alpha = (100 / 1300) (-20, 30), x* = (200 - 20 u1*, 100 + 30 u2*).
scenario "the search's print options write nothing, and startPoint reads the user's file" {
    set u [list [expr {-2000 / 1300.0}] [expr {3000 / 1300.0}]]
    set x [list [expr {200 + 20 * [lindex $u 0]}] [expr {100 + 30 * [lindex $u 1]}]]
    searchedBy {searchDirection iHLRF; stepSizeRule Fixed}
    foreach option {-printAllPointsX -printAllPointsY -printDesignPointX -printDesignPointY
        -printCurrentPointX -printCurrentPointY} {
        findDesignPoint StepSearch $option points.out
        runFORMAnalysis form.out
        equal [file exists points.out] 0
    }
    writeFile start.txt [join $x \n]
    startPoint -file start.txt
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {100 / sqrt(1300.0)}] 1e-9
}

# The Armijo rule tries each step on g and shortens it until it decreases the AdkZhang merit
# function, counting its reductions again at every iteration. Its steps had halved from one
# iteration to the next without a look at g, so that R - S of lognormals stalled with check 2 at
# 1.4e-3 and found no design point. The betas are scipy's SLSQP minima of |u| on g = 0.
scenario "Armijo steps under the merit check reach the design points of sums of lognormals" {
    foreach {moments coefficients beta} {
        {200 30 100 30} {1 -1} 2.2020794981826572
        {120 12 120 12 120 12 120 12 50 15 40 12} {1 2 2 1 -5 -5} 2.3481657369838245
    } {
        wipe
        wipeReliability
        reliability
        model basic -ndm 1 -ndf 1
        set terms {}
        set tag 0
        foreach {mean stdv} $moments coefficient $coefficients {
            incr tag
            randomVariable $tag lognormal -mean $mean -stdv $stdv
            parameter $tag randomVariable $tag
            lappend terms "$coefficient * \$par($tag)"
        }
        performanceFunction 1 [join $terms " + "]
        startPoint Mean
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        reliabilityConvergenceCheck Standard -print 0
        searchDirection iHLRF
        meritFunctionCheck AdkZhang
        stepSizeRule Armijo
        findDesignPoint StepSearch -maxNumIter 100
        runFORMAnalysis form.out
        near [betaFORM 1] $beta 1e-6
    }
}

scenario "the component commands: their prerequisites, defaults and refusals" {
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1) - 4}
    foreach {script pattern} {
        {randomNumberGenerator Other} "unrecognized type of RandomNumberGenerator"
        {probabilityTransformation Nataf -print} "Wrong number of arguments to probability"
        {probabilityTransformation Normal} "unrecognized type of ProbabilityTransformation"
        {probabilityTransformation AllIndependent -print x} "printFlag to AllIndependent"
        {functionEvaluator Matlab} "The Matlab function evaluator is not implemented"
        {functionEvaluator Analyzer} "an analyzer must be defined before it: give the analyzer command first"
        {functionEvaluator Tcl -script x} "only takes -file and -command arguments"
        {functionEvaluator Tcl -file} "Wrong input to Tcl function evaluator"
        {gradientEvaluator FiniteDifference} "Need FunctionEvaluator before a FiniteDifferenceGradient"
        {gradientEvaluator Implicit} "Need FunctionEvaluator before a Velmora sensitivity"
        {gradientEvaluator Newton} "unrecognized type of gradientEvaluator"
        {hessianEvaluator FiniteDifference} "Need FunctionEvaluator before a FiniteDifferenceHessian"
        {rootFinding Secant} "Need theGFunEvaluator before a root-finding algorithm"
        {findCurvatures firstPrincipal} "Need theFunctionEvaluator before a findCurvatures"
        {searchDirection iHLRF x} "Wrong number of arguments to iHLRF search direction"
        {searchDirection PolakHe -gamma x} "invalid input: gamma for Polak-He algorithm"
        {searchDirection SQP -lambda 1} "Invalid input to SQP algorithm."
        {searchDirection GradientProjection} "Need theStepSizeRule before a GradientProjection"
        {meritFunctionCheck PolakHe} "Need thePolakHeSearchDirection before a PolakHe merit"
        {meritFunctionCheck SQP} "Need theSQPSearchDirection before a SQP merit function"
        {meritFunctionCheck AdkZhang -multi 0.5} "Invalid values of multi/add parameters"
        {stepSizeRule Armijo} "Need theGFunEvaluator before an ArmijoStepSizeRule"
        {stepSizeRule Fixed -stepSize x} "Invalid step size input to Fixed step size rule"
        {stepSizeRule Fixed -size 1} "Invalid input to Fixed step size rule"
        {reliabilityConvergenceCheck} "Wrong number of arguments to reliability convergence"
        {reliabilityConvergenceCheck Standard -e1 x} "invalid input: e1"
        {reliabilityConvergenceCheck Exact} "unrecognized type of ReliabilityConvergenceCheck"
        {findDesignPoint} "Wrong number of arguments to find design point algorithm"
        {findDesignPoint StepSearch} "Need theGFunEvaluator before a FindDesignPointAlgorithm"
        {runFORMAnalysis} "Wrong number of input parameter to FORM analysis"
        {runFORMAnalysis form.out} "Need theFindDesignPointAlgorithm before a FORMAnalysis"
        {runSystemAnalysis s.out PCM allInSeries} "Need theFunctionEvaluator before a System"
        {runImportanceSamplingAnalysis s.out} "Need theGFunEvaluator before a SimulationAnalyis"
    } {
        fails $script $pattern
    }
    randomNumberGenerator CStdLib
    prints {searchDirection SQP -c_bar 0.5} "Parameter c_bar in SQP algorithm is invalid."
    functionEvaluator Tcl
    fails {stepSizeRule Armijo} "Need theMeritFunctionCheck before a ArmijoStepSizeRule"
    meritFunctionCheck SQP -factor 0.2
    prints {meritFunctionCheck SQP -factor 0.6} "Parameter alpha in SQP algorithm is invalid."
    stepSizeRule Armijo -initial 2.0 3 -sphere 40 0.2 0.5 -maxNum 5
    foreach {words pattern} {
        {-maxNum -1} "ERROR: invalid input: maxNumReductions -1 is negative"
        {-maxNum 2147483648} "ERROR: invalid input: maxNumReductions"
        {-initial 1.0 -2} "ERROR: invalid input: numberOfShortSteps -2 is negative"
        {-initial 1.0 2147483648} "ERROR: invalid input: numberOfShortSteps"
    } {
        fails [list stepSizeRule Armijo {*}$words] $pattern
    }
    stepSizeRule Fixed

    # A failing command leaves its own slot empty, and the search then misses it.
    gradientEvaluator FiniteDifference
    fails {gradientEvaluator FiniteDifference -pert x} "invalid input: perturbationFactor"
    reliabilityConvergenceCheck Standard -print 0
    fails {findDesignPoint StepSearch} "Need theGradientEvaluator before a FindDesignPoint"
    gradientEvaluator FiniteDifference -pert 10 -check
    fails {findDesignPoint StepSearch -printAllPointsZ p.out} \
        "Invalid input to SearchWithStepSizeAndStepDirection"
    findDesignPoint StepSearch -printDesignPointX a.out -printAllPointsY b.out
    fails {findDesignPoint NewStepSearch} "could not create theFindDesignPointAlgorithm"
    findDesignPoint StepSearch -maxNumIter 20
    fails {runFORMAnalysis form.out -relSens x} "invalid input: relSensTag"
    fails {runFORMAnalysis form.out -sens 1} "Invalid input to FORMAnalysis."
    runFORMAnalysis form.out -relSens 1
    near [betaFORM 1] 3.0 1e-4

    # A Polak-He direction stands in two slots; a new direction takes it out of both.
    searchDirection PolakHe -gamma 2 -delta 1
    meritFunctionCheck PolakHe -factor 0.3
    searchDirection iHLRF
    fails {meritFunctionCheck PolakHe} "Need thePolakHeSearchDirection"
    searchDirection PolakHe
    meritFunctionCheck PolakHe
    wipeReliability
    reliability
    fails {meritFunctionCheck PolakHe} "Need thePolakHeSearchDirection"
}

scenario "the set-up check: consecutive filters, and the defaults installed once" {
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1) - 4}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    filter 1 standard 0.5 0.05
    filter 3 standard 0.5 0.05
    fails {runFOSMAnalysis fosm.out} "ERROR: Non-consecutive filter list."
    fails {transformXtoU {10}} "theProbabilityTransformation does not exist"
    filter 2 standard 0.5 0.05
    prints {runFOSMAnalysis fosm.out} \
        "No probabilityTransformation specified, assuming AllIndependent\nNo searchDirectin"
    near [transformXtoU {12}] 1.0
    set messages [captureMessages {runFOSMAnalysis fosm.out}]
    holds {[string first "No probabilityTransformation" $messages] < 0}
}

scenario "the analyses read their words, then say what is missing" {
    wipeReliability
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
    performanceFunction 1 {$par(1) - 4}
    functionEvaluator Tcl
    fails {runImportanceSamplingAnalysis s.out} "Need theRandomNumberGenerator before a"
    randomNumberGenerator CStdLib
    foreach {script pattern} {
        {runSystemAnalysis s.out PCM allInSeries b.txt r.txt} "could not open beta file b.txt"
        {runSystemAnalysis s.out PCM allInSeries -Nmax 0} "WARNING invalid Nmax = 0"
        {runSystemAnalysis s.out PCM} "Wrong number of arguments to System Reliability"
        {runSystemAnalysis s.out XYZ allInSeries} "Invalid system reliability analysis type input:XYZ"
        {runSystemAnalysis s.out XYZ allAtOnce} "Invalid system reliability analysis type input:allAtOnce"
        {runImportanceSamplingAnalysis s.out} "random variable with tag 1 has no parameter"
        {runImportanceSamplingAnalysis s.out -maxNum 0} "invalid input: numberOfSimulations"
        {runImportanceSamplingAnalysis s.out -maxNum 12abc} "invalid input: numberOfSimulations"
        {runImportanceSamplingAnalysis s.out -type responseStatistics -variance 2} \
            "sampling variance must be 1.0 for"
        {runImportanceSamplingAnalysis s.out -type responseStatistics -print 2} \
            "The restart option of the sampling analysis cannot be"
        {runImportanceSamplingAnalysis s.out -maxNum} "Wrong number of arguments to Sampling"
        {runOrthogonalPlaneSamplingAnalysis -maxNum 10} "needs -fileName"
        {runOrthogonalPlaneSamplingAnalysis -fileName o.out} "orthogonal-plane sampling analysis"
        {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 1 -tclFileToRun none.tcl} \
            "the file none.tcl can not be run"
        {runMonteCarloResponseAnalysis -maxNum 10} "command: runMonteCarloResponseAnalysis"
    } {
        fails $script $pattern
    }
}
