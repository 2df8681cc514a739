# The reliability commands: switching them on and off, and the model they build.
package require check
package require designPoints

# Every scenario starts without the reliability commands.
proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\n$body"
}

set reliabilityWords {
    randomVariable startPoint transformXtoU transformUtoX correlate correlateGroup
    correlationStructure cutset performanceFunction gradPerformanceFunction modulatingFunction
    filter spectrum getMean getStdv betaFORM gammaFORM alphaFORM getPDF getStdNormalPDF getCDF
    getStdNormalCDF getInverseCDF getStdNormalInverseCDF getRVTags getLSFTags getCutsetTags
    getCutsetComponents updateParameterValue
}

scenario "the reliability commands exist from reliability to wipeReliability" {
    wipeReliability
    foreach word $reliabilityWords {
        holds {[info commands $word] eq ""}
    }
    reliability
    foreach word $reliabilityWords {
        holds {[info commands $word] eq $word}
    }
    randomVariable 1 normal -mean 10 -stdv 2
    # Accepted as scripts give it, it changes nothing, and says so.
    equal [prints {updateParameterValue 1 2.0} "WARNING updateParameterValue does nothing:"] ""
    fails {reliability} "the reliability commands are already loaded"
    equal [getRVTags] "1 "
    wipe
    equal [getRVTags] "1 "
    wipeReliability
    wipeReliability
    foreach word $reliabilityWords {
        holds {[info commands $word] eq ""}
    }
    reliability
    equal [getRVTags] ""
    rename getRVTags keptTags
    wipeReliability
    fails {keptTags} "the reliability commands have been wiped"
    rename keptTags ""
}

reliabilityScenario "a random variable from its moments or its parameters" {
    randomVariable 1 normal -mean 10 -stdv 2
    # A double as Tcl writes one: an integral one is no integer to a script.
    equal [getMean 1] 10.0
    equal [expr {[getMean 1] / 4}] 2.5
    near [getStdv 1] 2
    randomVariable 2 normal -mean 0 -stdv 1
    randomVariable 3 lognormal -parameters 1.2 0.3 -startPoint 4
    near [getMean 3] [expr {exp(1.2 + 0.045)}]
    randomVariable 5 weibull -mean 10 -stdv 3 -unknown word
    near [getStdv 5] 3 1e-7
    equal [getRVTags] "1 2 3 5 "
    fails {randomVariable 4 normal 5} "ERROR: invalid number of arguments to randomVariable command"
    fails {randomVariable 4 beta -mean 1 -stdv 1} \
        "Beta random variable with tag 4 cannot be created with only mean/stdv."
    fails {randomVariable 4 Normal -mean 1 -stdv 1} "ERROR: unknown random variable type: Normal"
    fails {randomVariable 1 normal -mean 1 -stdv 1} \
        "ERROR: failed to add random variable to the domain (wrong number of arguments?)\nrandom variable: 1"
    near [getMean 1] 10
    # One line names the variable and the word that is no number.
    foreach {words message} {
        {-stdv 1 -mean} "WARNING not enough args, need -mean mean?? for random variable: 4\n"
        {-stdv x} "WARNING invalid standard deviation x for random variable: 4\n"
        {-mean inf -stdv 1} "WARNING invalid mean inf for random variable: 4\n"
        {-mean 1 -stdv 1 -startPoint nan} "WARNING invalid starting point nan for random variable: 4\n"
        {-mean 1 -parameters} "WARNING not enough args, need -parameters param1 ...?? for random variable: 4\n"
    } {
        fails {randomVariable 4 normal {*}$words} $message
    }
    equal [getRVTags] "1 2 3 5 "
    fails {randomVariable x normal -mean 1} "ERROR: invalid input: tag"
    fails {randomVariable 4 userdefined -list 1 0.5 0.5 0.5} \
        "x-points to user-defined random variable must be consequtive!"
    fails {randomVariable 4 userdefined -list 1 0.5 2 0.5} \
        "ERROR: could not create random variable number 4"
    fails {randomVariable 4 userdefined -file missing.txt} "File missing.txt could not be opened."
    fails {randomVariable 4 userdefined -grid 1} \
        "ERROR: Invalid argument to user-defined random variable, number 4"
    equal [getRVTags] "1 2 3 5 "
}

# Outside its domain a distribution gives not-a-number densities, or zero gradients that FORM
# takes for a design point.
reliabilityScenario "a random variable outside its distribution's domain is refused" {
    foreach {options needs} {
        {gamma -mean -200000 -stdv 20000} "a finite mean and standard deviation above 0, not a mean of -200000"
        {type2LargestValue -mean -1 -stdv 1} "a finite mean and standard deviation above 0"
        {weibull -mean -1 -stdv 1} "a finite mean and standard deviation above 0"
        {weibull -mean 0 -stdv 1} "a finite mean and standard deviation above 0"
        {normal -mean 1 -stdv 0} "a finite mean and a finite standard deviation above 0"
        {normal -mean 1} "a finite mean and a finite standard deviation above 0"
        {uniform -mean 1 -stdv -1} "a finite mean and a finite standard deviation above 0"
        {laplace -mean 1 -stdv 0} "a finite mean and a finite standard deviation above 0"
        {lognormal -mean 0 -stdv 1} "a finite mean other than 0 and a finite standard deviation above 0"
        {chiSquare -mean -1} "a finite mean above 0, not a mean of -1"
        {exponential -mean 0} "a finite mean above 0"
        {gamma -parameters 2 -1} "k and lambda above 0, and its parameters are 2 -1"
        {gamma -parameters 1 2 3} "k and lambda above 0, and its parameters are 0 0"
        {gamma -mean 1e-200 -stdv 1e200} "k and lambda above 0"
        {uniform -parameters 2 1} "a below b"
        {beta -parameters 0 1 0 2} "a below b and q and r above 0"
        {type3SmallestValue -parameters 2 1 3} "epsilon below u and k above 0"
        {lognormal -parameters 1 0} "zeta above 0"
        {rayleigh -parameters -1} "u above 0"
        {pareto -parameters 2 0} "k and u above 0"
        {type1LargestValue -parameters 1 -2} "alpha above 0"
    } {
        set type [lindex $options 0]
        fails [list randomVariable 9 {*}$options] "ERROR: random variable 9 of type $type needs $needs"
    }
    equal [getRVTags] ""
    # The mirrored lognormal and a one-parameter fit without a standard deviation stand.
    randomVariable 1 lognormal -mean -2 -stdv 0.5
    near [getMean 1] -2
    randomVariable 2 exponential -mean 2
    near [getStdv 2] 2
    randomVariable 3 type2LargestValue -mean 10 -stdv 3
    near [getStdv 3] 3 1e-7
}

# Parameters in the domain whose moments overflow or vanish gave infinite means and
# not-a-number deviations and densities in silence, and a fit that cannot reach the deviation
# asked for gave another variable.
reliabilityScenario "a random variable that cannot be computed, or is not the one asked for, is refused" {
    foreach {options fault} {
        {lognormal -parameters 1e300 0.2} "has a mean of inf and a standard deviation of inf,"
        {weibull -parameters 10.8 1e-300} "has a mean of inf and a standard deviation of inf,"
        {type3SmallestValue -parameters 0 1 1e-300} "has a mean of inf"
        {beta -parameters 0 1 1e300 2} "has a density of 0 and a distribution function of 1 at its mean 1"
        {beta -parameters 0 1 2 1e-300} "has a density of inf"
        {beta -parameters 0 1 1e300 1e300} "a standard deviation of inf,"
        {weibull -mean 10 -stdv 1e300} "needs u and k above 0, and its parameters are 0 0"
        {type2LargestValue -mean 1 -stdv 1e7} \
            "cannot be fitted to a mean of 1 and a standard deviation of 1e+07: its parameters give 1 and 1.01*e+07"
        {exponential -mean 1 -stdv 2} "cannot be fitted to a mean of 1 and a standard deviation of 2: its parameters give 1 and 1"
        {chiSquare -mean 2 -stdv 1} "its parameters give 2 and 2"
    } {
        set type [lindex $options 0]
        fails [list randomVariable 9 {*}$options] "ERROR: random variable 9 of type $type *$fault"
    }
    equal [getRVTags] ""
    # Fits near their ends give back the moments asked for.
    randomVariable 1 weibull -mean 10 -stdv 0.1
    near [getStdv 1] 0.1 1e-4
    randomVariable 7 weibull -mean 10 -stdv 0.01
    near [getStdv 7] 0.01 1e-9
    randomVariable 8 weibull -mean 10 -stdv 1e-7
    near [getStdv 8] 1e-7 1e-12
    randomVariable 2 type2LargestValue -mean 10 -stdv 30
    near [getStdv 2] 30 1e-4
    randomVariable 3 beta -parameters 0 1 1e-3 1e-3
    near [getMean 3] 0.5
    # Shapes of 1e300 are those of a gamma distribution: the beta (2, 1e300) is the gamma of
    # shape 2 and scale 1e-300, the chi-square of 1e300 the normal of its mean and deviation.
    randomVariable 4 beta -parameters 0 1 2 1e300
    randomVariable 6 beta -parameters 0 1e300 2 2
    near [getPDF 6 5e299] 1.5e-300 1e-12
    near [getCDF 4 2e-300] [expr {1 - 3 * exp(-2)}] 1e-12
    near [getPDF 4 2e-300] [expr {2e300 * exp(-2)}] 1e-12
    randomVariable 5 chiSquare -mean 1e300
    near [getCDF 5 1e300] 0.5 1e-12
}

# The mean of a tail that falls as x^-k exists only for k above 1, and its standard deviation for k
# above 2: a Pareto variable of shape 0.5 was said to have a mean of -1, and the type II variable
# of shape 0.5 wrote "Invalid input to the gamma function" twice before its mean of nan.
reliabilityScenario "a variable whose mean or standard deviation does not exist says which" {
    foreach {options moment shape} {
        {pareto -parameters 0.5 1} mean 0.5
        {pareto -parameters 1 1} mean 1
        {pareto -parameters 1e-300 8} mean 1e-300
        {pareto -parameters 1.5 8} "standard deviation" 1.5
        {pareto -parameters 2 8} "standard deviation" 2
        {type2LargestValue -parameters 1 0.5} mean 0.5
        {type2LargestValue -parameters 1 1} mean 1
        {type2LargestValue -parameters 1 2} "standard deviation" 2
    } {
        set type [lindex $options 0]
        set least [expr {$moment eq "mean" ? 1 : 2}]
        equal [captureMessages {catch {randomVariable 9 {*}$options}}] "ERROR: random variable 9\
            of type $type has no $moment: it does not exist for a shape at or below $least, and\
            the shape k is $shape\n"
    }
    equal [getRVTags] ""
    randomVariable 1 pareto -parameters 2.5 1
    near [list [getMean 1] [getStdv 1]] [list [expr {2.5 / 1.5}] [expr {sqrt(5) / 1.5}]]
}

# From a coefficient of variation of some 3.54 the shape lies below 2.05, where the bisection of the
# type II fit began: at 4 it was refused, though the parameters (0.5748..., 2.0392...) of mpmath's
# root give mean 1 and deviation 4; and from 1 on each fit wrote "Invalid input to the gamma
# function" three times.
reliabilityScenario "a type II largest-value variable is fitted to every coefficient of variation it reaches" {
    randomVariable 1 type2LargestValue -parameters 0.57481082020024187 2.039207885036447
    near [list [getMean 1] [getStdv 1]] {1 4} 1e-15
    foreach {tag cov} {2 1 3 3.5 4 4 5 10 6 1000} {
        silent [list randomVariable $tag type2LargestValue -mean 1.0 -stdv $cov]
        near [list [getMean $tag] [getStdv $tag]] [list 1 $cov] 1e-9
    }
    near [getInverseCDF 4 0.5] [getInverseCDF 1 0.5] 1e-14
}

reliabilityScenario "start points" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 uniform -parameters 0 4 -startPoint 1
    set file [open start.txt w]
    puts $file "7"
    close $file
    fails {startPoint -file start.txt} "ERROR: Wrong number of entries in the file read by startPoint."
    fails {startPoint -file none.txt} "File none.txt could not be opened for startPoint."
    fails {startPoint} "ERROR: Not enough arguments to theStartPoint."
    fails {startPoint Median} "ERROR: Invalid type of start point is given."
    set file [open start.txt w]
    puts $file "7 3"
    close $file
    startPoint -file start.txt
    startPoint Mean
    # A start value outside the values that a variable takes has no image in the standard normal
    # space: a lognormal at 0, a uniform of 0 to 4 at its end 0 or beyond it at 8.
    fails {startPoint Origin} "ERROR: startPoint - random variable 2 (UNIFORM) cannot start at 0,\
        which lies outside the values that it takes"
    set file [open start.txt w]
    puts $file "7 8"
    close $file
    fails {startPoint -file start.txt} "random variable 2 (UNIFORM) cannot start at 8"
    fails {randomVariable 3 lognormal -mean 3 -stdv 1 -startPoint 0} \
        "randomVariable - random variable 3 (LOGNORMAL) cannot start at 0"
    fails {randomVariable 3 lognormal -mean 3 -stdv 1 -startPoint -1} "cannot start at -1"
    equal [getRVTags] "1 2 "
    fails {transformUtoX {0 0}} "Fatal: theProbabilityTransformation does not exist!"
}

# The generating commands evaluate a `correlate` command for each pair.
proc generated {script} {
    set ::pairs {}
    rename correlate realCorrelate
    proc correlate {args} {
        lappend ::pairs [join $args]
        realCorrelate {*}$args
    }
    catch {uplevel 1 $script} result options
    rename correlate ""
    rename realCorrelate correlate
    return -options $options $::pairs
}

reliabilityScenario "correlations" {
    fails {correlate 1 2} "ERROR: Wrong number of arguments to correlate command."
    fails {correlate 1 x 0.5} "ERROR: invalid input: rv2"
    correlate 1 2 0.5
    correlate 1 1 0.7
    equal [generated {correlateGroup 1 4 0.3}] \
        {{1 2 0.30000} {1 3 0.30000} {1 4 0.30000} {2 3 0.30000} {2 4 0.30000} {3 4 0.30000}}
    equal [generated {correlateGroup 4 1 0.3}] {}
    equal [generated {correlationStructure homogeneous4 1 5 2}] \
        {{1 2 0.50000} {2 3 0.50000} {3 4 0.50000} {4 5 0.50000}}
    equal [lindex [generated {correlationStructure homogeneous1 1 3 1}] 1] \
        [list 1 3 [format %.5f [expr {exp(-2)}]]]
    equal [lindex [generated {correlationStructure homogeneous2 1 3 2}] 1] \
        [list 1 3 [format %.5f [expr {exp(-1)}]]]
    equal [lindex [generated {correlationStructure homogeneous3 1 3 0.5}] 1] {1 3 0.50000}
    prints {correlationStructure homogeneous1 1 3 1 0.5} \
        "WARNING correlationStructure homogeneous1 - ignoring 0.5, which it does not read\n"
    fails {correlationStructure homogeneous9 1 3 1} "ERROR: Invalid type of correlation structure."
    fails {correlationStructure homogeneous1 1 x 1} "ERROR: invalid input: lastRV"
    fails {correlationStructure vectorProduct 1 3 0.1} "File correlationVector.txt could not be opened."
    set file [open correlationVector.txt w]
    puts $file "1 2"
    close $file
    fails {correlationStructure vectorProduct 1 3 0.1} "is not equal to the number of random variables"
    set file [open correlationVector.txt w]
    puts $file "1 2 3"
    close $file
    equal [generated {correlationStructure vectorProduct 1 3 0.1}] \
        {{1 2 0.20000} {1 3 0.30000} {2 3 0.60000}}
}

reliabilityScenario "limit-state functions and cutsets" {
    performanceFunction 1 {2.0 - $x}
    performanceFunction 2 {$y} ignored words
    fails {performanceFunction 1 {1}} \
        "ERROR: failed to add limit-state function to the domain\nlimit-state function: 1"
    fails {performanceFunction 1} "Need theGFunEvaluator"
    fails {performanceFunction x 1} "ERROR: invalid input: tag"
    gradPerformanceFunction 1 7 {-1}
    gradPerformanceFunction 1 7 {-2}
    fails {gradPerformanceFunction 3 7 {1}} "ERROR: limit state function with tag 3 does not exist"
    fails {gradPerformanceFunction 1 x {1}} "ERROR: invalid input: rvTag"
    cutset 1 1 -2
    cutset 2
    equal [getCutsetComponents 1] "1 -2 "
    equal [getCutsetComponents 2] ""
    fails {cutset 3 1 7} "ReliabilityDomain::getLimitStateFunctionIndex -- lsf with tag 7 not found\nERROR: LSF does not exist"
    fails {cutset 3 1 x} "ERROR: invalid input: cutset components"
    fails {cutset 3 -2147483648} "ERROR: cutset 3 - component -2147483648 names no limit-state function"
    fails {cutset 1 1} "ERROR: failed to add cutset to the domain\ncutset: 1"
    equal [getCutsetTags] "1 2 "
    equal [getLSFTags] "1 2 "
    remove performanceFunction 1
    equal [getLSFTags] "2 "
    remove cutset 2
    remove cutset 9
    equal [getCutsetTags] "1 "
    fails {remove cutset x} "WARNING invalid input: cutTag"
}

reliabilityScenario "filters, modulating functions and spectra" {
    fails {filter 1 standard 0.5} "ERROR: Wrong number of arguments to filter command."
    fails {filter 1 unknown 0.5 0.05} "ERROR:: Unknown type of filter."
    fails {filter 1 standard x 0.05} "ERROR: invalid input: freq_wn"
    filter 1 standard 0.5 0.05
    filter 2 standardDisplacement 0.5 0.05
    filter 3 whitenoise 0.01
    filter 4 NewStandardLinearOscillatorAcceleration 0.5 0.05 0.01
    fails {filter 5 NewStandardLinearOscillatorAcceleration 0.5 0.05} "ERROR: invalid input: dt"
    fails {filter 4 Koo 0.5 0.05} "ERROR: failed to add filter to the domain\nfilter: 4"
    fails {modulatingFunction 1 gamma 1 2 3} "ERROR: Incorrect number of arguments to gamma modulating function"
    fails {modulatingFunction 1 constant 9 1.0} "ERROR: Could not find the filter with tag 9"
    fails {modulatingFunction 1 linear 1 1.0} "ERROR:: Unknown type of modulating function."
    fails {modulatingFunction 1 trapezoidal 1 0 1 2} "ERROR: invalid input to modulating function: t4"
    modulatingFunction 1 gamma 1 2 3 0.5
    modulatingFunction 2 constant 2 1.0
    modulatingFunction 3 trapezoidal 3 0 1 2 3 1.5
    modulatingFunction 4 Koo 4 5 10
    fails {modulatingFunction 4 Koo 4 5 10} "modulating function: 4"
    spectrum 1 points
    spectrum 2 points 1 10 2 20
    fails {spectrum 3 points 1 10 2} "ERROR: Inconsistent number of points given to spectrum 3"
    silent {spectrum 3 jonswap 0.3 3 0.0081 0.8 3.3}
    prints {spectrum 4 narrowband 1 2 0.5 extra} "WARNING spectrum - ignoring extra, which it does not read\n"
    fails {spectrum 4 narrowband 1 2 0.5} "ERROR: failed to add spectrum to the domain\nspectrum: 4"
    fails {spectrum 5 jonswap 0.3 3 0.0081 0.8} "ERROR: invalid input: gamma"
    fails {spectrum 5 white 1} "ERROR:: Unknown type of spectrum."
}

reliabilityScenario "a parameter bound to a random variable" {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1 1
    randomVariable 7 normal -mean 100 -stdv 10
    equal [parameter 1 randomVariable 7 element 1 E] 1
    fails {parameter 2 randomVariable 8 element 1 E} \
        "ERROR parameter 2 -- random variable with tag 8 not defined"
    parameter 3 randomVariable 7
    updateParameter 1 120
    near [getMean 7] 100
    near [getParamValue 1] 120
    remove randomVariable 7
    equal [getRVTags] ""
    updateParameter 1 130
    near [getParamValue 1] 130
    parameter 5 element 1 A
    # The ties go with the variables; the model's own parameters stay.
    wipeReliability
    equal [join [getParamTags]] 5
    fails {parameter 4 randomVariable 7} "reliability domain has not been created"
    reliability
    randomVariable 7 normal -mean 100 -stdv 10
    equal [parameter 1 randomVariable 7 element 1 E] 1
    updateParameter 1 110
    near [getParamValue 1] 110
}

reliabilityScenario "random variables, limit states and their queries name the words they pass over" {
    foreach {command ignored} {
        {randomVariable 1 normal -mean 10 -stdv 2 -stdev 3}  {randomVariable 1 - ignoring -stdev 3}
        {randomVariable 2 normal extra -mean 10 -stdv 2}     {randomVariable 2 - ignoring extra}
        {performanceFunction 1 {2.0 - $x} extra}             {performanceFunction 1 - ignoring extra}
        {randomNumberGenerator CStdLib 7}                    {randomNumberGenerator CStdLib - ignoring 7}
        {getMean 1 extra}                                    {getMean - ignoring extra}
        {getCDF 1 10 extra}                                  {getCDF - ignoring extra}
        {getStdNormalPDF 0 1}                                {getStdNormalPDF - ignoring 1}
        {gradPerformanceFunction 1 1 {-1} extra}             {gradPerformanceFunction - ignoring extra}
        {correlateGroup 1 2 0.5 0.25}                        {correlateGroup - ignoring 0.25}
        {startPoint Mean extra}                              {startPoint - ignoring extra}
        {getRVTags extra}                                    {getRVTags - ignoring extra}
        {getLSFTags extra}                                   {getLSFTags - ignoring extra}
        {getCutsetTags extra}                                {getCutsetTags - ignoring extra}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    # What was read is as in the short forms.
    near [list [getMean 2] [getStdv 1]] {10 2}
    foreach command {
        {randomVariable 3 normal -mean 10 -stdv 2 -startPoint 11}
        {performanceFunction 2 {1.0 - $x}}
        {randomNumberGenerator CStdLib}
        {getStdv 3}
        {getInverseCDF 3 0.5}
        {getStdNormalCDF 0}
        {gradPerformanceFunction 2 1 {-1}}
        {correlateGroup 1 3 0.5}
        {startPoint Origin}
        {getRVTags}
    } {
        silent $command
    }
}

# A script that catches a refusal reads its cause in the result: the commands gave an empty one,
# their reason only on the error stream. Each row: the command and what its result says.
reliabilityScenario "every refusal names its cause in the result that a script catches" {
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 1 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1)}
    foreach {command cause} {
        {randomVariable 2 normal -mean 1 -stdv -1}
            "ERROR: random variable 2 of type normal needs a finite mean and a finite standard"
        {randomVariable 1 normal -mean 1 -stdv 1}
            "ERROR: failed to add random variable to the domain"
        {performanceFunction 1 {$par(1)}} "ERROR: failed to add limit-state function"
        {cutset 1 5} "ERROR: LSF does not exist"
        {getMean 5} "ERROR: Invalid tag number to getMean command."
        {betaFORM 1} "WARNING betaFORM -- no function evaluator defined"
        {searchDirection foo} "ERROR: unrecognized type of SearchDirection"
        {stepSizeRule Armijo} "Need theGFunEvaluator before an ArmijoStepSizeRule can be created"
        {rootFinding Secant} "Need theGFunEvaluator before a root-finding algorithm can be created"
        {findDesignPoint StepSearch}
            "Need theGFunEvaluator before a FindDesignPointAlgorithm can be created"
        {runFORMAnalysis form.out}
            "Need theFindDesignPointAlgorithm before a FORMAnalysis can be created"
        {runFOSMAnalysis fosm.out} "Need theGFunEvaluator before a FOSMAnalysis can be created"
        {runSORMAnalysis sorm.out} "Need theFindCurvatures before a SORMAnalysis can be created"
        {runImportanceSamplingAnalysis sampling.out}
            "Need theGFunEvaluator before a SimulationAnalyis can be created"
        {runSystemAnalysis system.out PCM allInSeries}
            "Need theFunctionEvaluator before a SystemAnalysis can be created"
    } {
        captureMessages {holds {[catch $command result] == 1}}
        contains $result $cause
    }
    # An analysis that ran and failed names itself, then the reason that it gave last.
    reliabilityModel 1 1
    foreach tag {1 2} {
        randomVariable $tag normal -mean 0 -stdv 1
        parameter $tag randomVariable $tag
    }
    performanceFunction 2 {3 - $par(2) - 0.3 * $par(1)**2}
    startPoint Mean
    searchWith
    hessianEvaluator FiniteDifference
    captureMessages {runFORMAnalysis form.out; findCurvatures curvatureFitting}
    foreach {command cause} {
        {runFOSMAnalysis missing/fosm.out}
            "ERROR: the FOSM analysis could not be run: FOSMAnalysis::analyze() - could not open\
            the report file missing/fosm.out"
        {runSORMAnalysis sorm.out}
            "ERROR: the SORM analysis could not be run: SORMAnalysis::analyze() - the curvature -0.59*\
            of limit-state function number 2 bends the surface around the origin"
        {runSystemAnalysis system.out PCM allInSeries missing.txt missing.txt}
            "SystemAnalysis::initialize ERROR - could not open beta file missing.txt"
    } {
        captureMessages {holds {[catch $command result] == 1}}
        contains $result $cause
    }
    # Where a command gives its own result, that stands.
    reliabilityModel 1 1
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 3 {1.0}
    searchWith
    captureMessages {catch {runFOSMAnalysis fosm.out} result}
    equal $result "ERROR: runFOSMAnalysis found a response variance of zero, and so no standard\
        deviation, of limit-state function 3"
}
