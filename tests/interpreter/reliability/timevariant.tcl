# The time-variant reliability analyses from a script: their set-up commands, the analyses and
# their reports.
package require check
package require oscillator

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\n$body"
}

reliabilityScenario "foseries needs its analysis type and takes its options" {
    fails {foseries} "ERROR: analysisType must be either of 0, 1, or 2\n"
    fails {foseries -analysis 3} "ERROR: analysisType must be either of 0, 1, or 2\n"
    fails {foseries -analysis 1 -maxsim x} "ERROR: invalid input maxsim to FOSeriesSimulation \n"
    fails {foseries -analysis 1 -eps} "ERROR: invalid input eps to FOSeriesSimulation \n"
    fails {foseries -analysis 1 -bogus} "ERROR: Invalid input to FOSeriesSimulation: -bogus\n"
    fails {foseries -analysis 1 -maxsim -1} "ERROR: foseries -maxsim must be at least 1, not -1"
    fails {foseries -analysis 1 -interval 0} "ERROR: foseries -interval must be at least 1, not 0"
    foseries -analysis 0 -print
    holds {[file exists FOSeries.txt]}
    foseries -analysis 2 -maxsim 10 -interval 5 -eps 0.1 -twoside
}

# A bar of stiffness 100 pulled at node 2 by a normal load of mean 1 and deviation 0.2; its
# limit state 0.015 - u fails at a load of 1.5, 2.5 deviations above the mean.
proc pulledBar {kind {threshold 0.015}} {
    springMass 100
    pattern Plain 1 Linear {load 2 1.0}
    randomVariable 1 normal -mean 1.0 -stdv 0.2 -startPoint 1.0
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
    performanceFunction 1 "$threshold - \${u_2_1}"
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityStatic
    if {$kind eq "transient"} {
        integrator Newmark 0.5 0.25
    }
}

proc searchComponents {} {
    gradientEvaluator FiniteDifference
    stepSizeRule Fixed
    searchDirection iHLRF
    probabilityTransformation AllIndependent
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
}

reliabilityScenario "an analyzer needs a reliability analysis" {
    fails {analyzer -definedabove -step 1} "Need Analysis before an Analyzer can be created"
}

reliabilityScenario "FORM through a static analyzer evaluates the linear limit state" {
    pulledBar static
    fails {functionEvaluator Analyzer} "an analyzer must be defined before it: give the analyzer command first"
    fails {analyzer -step 1} "ERROR: Invalid argument to Analyzer -definedabove is required"
    fails {analyzer -definedabove} "-step is required"
    fails {analyzer -definedabove -step 1 -initialstatic} "Need to define InitialShapeAnalysis"
    fails {analyzer -definedabove -step x} "Invalid Input for ratio \nfor FreeVibration"
    fails {analyzer -definedabove -step -1} "ERROR: analyzer -step must be at least 1, not -1"
    fails {analyzer -definedabove -step 0} "ERROR: analyzer -step must be at least 1, not 0"
    fails {analyzer -definedabove -bogus} "ERROR: Invalid argument to FreeVibration -bogus"
    analyzer -definedabove -step 1 -print
    functionEvaluator Analyzer
    searchComponents
    runFORMAnalysis form.out
    near [betaFORM 1] 2.5 1e-6
    contains [readFile Analyzer.txt] "function StaticAnalyzer::analyzeX\n\n\nfunction StaticAnalyzer::analyzeX\n without initialstaticanalysis"
    # The variable of the linearisation is left at 0.
    equal ${u_2_1} 0.0
}

reliabilityScenario "a dynamic analyzer needs a positive step and follows its driver" {
    pulledBar transient
    analysis ReliabilityTransient
    fails {analyzer -definedabove -step 10} "-delta must be positive"
    fails {analyzer -definedabove -step 10 -delta 0} "-delta must be positive"
    analyzer -definedabove -step 10 -delta 0.01 -print
    functionEvaluator Analyzer
    searchComponents
    # The fixed steps find no design point of the response at the tenth step.
    fails {runFORMAnalysis form.out} "found no design point, and so no beta, of limit-state function 1"
    contains [readFile Analyzer.txt] "function DynamicAnalyzer::analyzeX"
    # A driver that is wiped leaves the analyzer with nothing to run.
    wipeAnalysis
    fails {runFORMAnalysis form.out} "Need Analysis before an Analyzer can be created"
}

reliabilityScenario "the initial static analysis applies the selected patterns and puts the others back" {
    pulledBar static
    pattern Plain 2 Linear {load 2 0.5}
    fails {initialstaticanalysis} "ERROR: Invalid argument to Initial Static Analysis. "
    # No pattern selected and no step: accepted, as the defaults.
    initialstaticanalysis -selectLoad
    fails {initialstaticanalysis -file x} "-file option for InitialShapeBuilder"
    fails {initialstaticanalysis -selectLoad -loads 1 x} "Error invalid input for LoadPattern ID"
    fails {initialstaticanalysis -selectLoad -nstep x} "ERROR: Invalid input nstep for initial"
    # A count is read whole and in its range.
    foreach count {-1 2147483648 3x} {
        fails [list initialstaticanalysis -selectLoad -nstep $count] "ERROR: Invalid input nstep"
    }
    fails {initialstaticanalysis -selectLoad -nstep -1} "must not be negative, not -1"
    fails {initialstaticanalysis -selectLoad -nstep 1 -other} "ERROR: Invalid argument to Initial"
    initialstaticanalysis -selectLoad -loads 1 7 2 -nstep 5 -print
    contains [readFile InitialStaticAnalysis.txt] " Number of Selected Loads2\n\n Load Pattern IDs \n1\n2\n"
    # Pattern 2 alone for two static steps, then a step of both from that state.
    initialstaticanalysis -selectLoad -loads 2 -nstep 2
    pattern Plain 3 Linear {load 2 0.25}
    analyzer -definedabove -step 1 -initialstatic
    functionEvaluator Analyzer
    searchComponents
    runFORMAnalysis form.out
    # g = 0.015 - (P + 0.25 + 2 x 0.5 as a constant load) / 100 fails at P = 0.25.
    near [betaFORM 1] [expr {(0.25 - 1.0) / 0.2}] 1e-6
    # All three patterns are back, the selected one held at its static factor.
    near [list [getLoadFactor 1] [getLoadFactor 2] [getLoadFactor 3]] {1.0 2.0 1.0}
}

reliabilityScenario "runOutCrossingAnalysis needs its components and a grid it can make" {
    pulledBar transient 3e-5
    analysis ReliabilityTransient
    fails {runOutCrossingAnalysis oc.out} "Need theFindDesignPointAlgorithm before an OutCrossingAnalysis"
    analyzer -definedabove -step 10 -delta 0.01
    functionEvaluator Analyzer
    searchComponents
    fails {runOutCrossingAnalysis oc.out -results 0 x 1 1} "ERROR: invalid input stepsToEnd to theOutCrossingAnalysis"
    fails {runOutCrossingAnalysis oc.out -bogus} "ERROR: Invalid input to theOutCrossingAnalysis.\n"
    fails {runOutCrossingAnalysis oc.out -results 0 10 0 1} "sampleFreq 0 must be positive"
    fails {runOutCrossingAnalysis oc.out -results 5 2 1 1} "stepsToEnd 2 lies before stepsToStart 5"
    fails {runOutCrossingAnalysis oc.out -Koo -results 0 2 1 0} "must be positive"
    # Counts that would size the results at gigabytes are refused before anything is made.
    fails {runOutCrossingAnalysis oc.out -results 1 100000000 1 1} \
        "OutCrossingAnalysis::analyze() - 100000000 time points from step 1 to step 100000000 every 1 steps for 1 limit-state functions make more than the 1000000 results that one analysis can find"
    fails {runOutCrossingAnalysis oc.out -results -2147483648 2147483647 1 1} "4294967296 time points"
    # Two time points of the bar under its ramp; the second search repeats the first. The
    # average-acceleration response at 0.05 to a unit ramp is 2.0939614767e-5, against
    # (t - sin(10 t) / 10) / 100 = 2.057e-5 exactly.
    runOutCrossingAnalysis oc.out -results 5 10 5 1 -twoSearches -useFirstDesignPoint
    set text [readFile oc.out]
    contains $text "OUT-CROSSING RESULTS, LIMIT-STATE FUNCTION NUMBER      1   "
    set factor 2.093961476675979e-5
    contains $text "#  0.05      [format %-11.7f [expr {(3e-5 / $factor - 1.0) / 0.2}]]"
    contains $text "#  0.10     -"
    contains $text "Total time T: ...................................... 0.10000"
}

reliabilityScenario "crossingrateanalyzer holds its settings, and two searches need the components" {
    crossingrateanalyzer
    crossingrateanalyzer -koo -littledt 0.2 -print
    holds {[file exists CrossingRateAnalyzer.txt] && [file size CrossingRateAnalyzer.txt] == 0}
    fails {crossingrateanalyzer -twosearches} "Need FindDesignPointAlgorithm before a CrossingRateAnalyzer"
    fails {crossingrateanalyzer -littledt x} "ERROR: invalid input littledt to CrossingRateAnalyzer"
    fails {crossingrateanalyzer -bogus} "ERROR: Invalid input to CrossingRateAnalyzer: -bogus\n"
}

# An undamped oscillator of period 0.63 shaken by ten pulses 0.01 apart, each a standard normal
# amplitude of ground acceleration; its displacement at 0.1 is a sum of unit-pulse responses.
proc shakenOscillator {{threshold 0.001}} {
    springMass 100
    filter 1 whitenoise 0.01
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 0.01 1}
    for {set k 1} {$k <= 10} {incr k} {
        randomVariable $k normal -mean 0 -stdv 1
        parameter $k randomVariable $k loadPattern 1 -randomProcessDiscretizer [expr {$k * 0.01}]
    }
    performanceFunction 1 "$threshold - \${u_2_1}"
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator Newmark 0.5 0.25
}

# The plain transient analysis of the oscillator, in place of the one defined before.
proc plainTransient {} {
    wipeAnalysis
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}

# The displacement at the tenth step under each unit pulse alone, by the plain analysis.
proc unitPulseResponses {} {
    analysis Transient
    set responses {}
    for {set k 1} {$k <= 10} {incr k} {
        for {set j 1} {$j <= 10} {incr j} {
            updateParameter $j [expr {$j == $k ? 1.0 : 0.0}]
        }
        reset
        analyze 10 0.01
        lappend responses [nodeDisp 2 1]
    }
    wipeAnalysis
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 10 -delta 0.01
    functionEvaluator Analyzer
    searchComponents
    return $responses
}

proc sumOfSquares {values} {
    set sum 0.0
    foreach value $values {
        set sum [expr {$sum + $value * $value}]
    }
    return $sum
}

reliabilityScenario "the random-vibration design point of a linear oscillator is its pulse response" {
    shakenOscillator
    set g [unitPulseResponses]
    fails {randomvibrationanalysis rv.out} "Need FirstPassageAnalyzer before a RANDOMVIBRATION"
    set grid {-starttime 0.01 -endtime 0.1 -interval 0.01 -startanalysis 0.1}
    prints {randomvibrationanalysis rv.out {*}$grid -firstpassage 0 -fragility 1.0 1.0 2} \
        "InitialPointBuilder is not specified before randomvibration \ndefault object is initiated"
    set rows [regexp -all -inline {\n +1 +[0-9.e+-]+ +10 +0\.10 +([0-9.e+-]+)} [readFile rv.out]]
    set sigma [expr {sqrt([sumOfSquares $g])}]
    near [list [lindex $rows 1] [lindex $rows 3]] [list [expr {0.001 / $sigma}] [expr {0.002 / $sigma}]] 1e-5
    # Each threshold's column is the pulse response reversed in time, per unit time step.
    set lines [lrange [split [readFile TELs.txt] \n] end-10 end-1]
    foreach line $lines m {0 1 2 3 4 5 6 7 8 9} {
        near [expr {[lindex $line 2] * 0.01}] [lindex $g [expr {9 - $m}]] 1e-4
        near [expr {[lindex $line 3] * 0.01}] [lindex $g [expr {9 - $m}]] 1e-4
    }
    equal [file size designpoints.bin] [expr {16 + 80 * 2 + 32 * 2 * 10}]
}

reliabilityScenario "the read mode finds the first-passage probabilities of the stored points" {
    shakenOscillator
    unitPulseResponses
    set grid {-starttime 0.01 -endtime 0.1 -interval 0.01 -startanalysis 0.1}
    randomvibrationanalysis rv.out {*}$grid -firstpassage 0 -initialpoint 0
    fails {randomvibrationanalysis rv2.out {*}$grid -designpoint 2} "Need CrossingRateAnalyzer before a RANDOMVIBRATION"
    crossingrateanalyzer
    fails {firstpassage} "ERROR: Need to specify stationary/nonstationaryfor FirstPassageAnalyzer"
    firstpassage -stationary -twoside 0 -print
    contains [readFile StatFirstPassageAnalyzer.txt] "analysisType1\nnumRV10\nnumrvpos0\ndetla0.01\ntwoside0\n"
    randomvibrationanalysis rv2.out {*}$grid -designpoint 2 -initialpoint 0
    set text [readFile rv2.out]
    contains $text "Read Design Point & Analyze"
    contains $text "--- Component First-passage Probability Analysis(stationary) ---"
    regexp {\n +1 +[0-9.e+-]+ +10 +0\.10 +([0-9.e+-]+)} [readFile rv.out] -> beta
    regexp {\n +0\.01 +([0-9.e+-]+)} $text -> first
    set pf [getStdNormalCDF [expr {-$beta}]]
    # Up to the first point two one-sided components, the second one step later.
    holds {$first >= 0.95 * $pf && $first <= 2.0 * $pf}
    # Counts that no analysis could run are refused before anything is sized by them, and the
    # analyzers are left as they were.
    fails {randomvibrationanalysis rv3.out {*}$grid -designpoint 2 -fragility 1.0 1.0 2147483647} \
        "RandomVibrationAnalysis - 1 limit-state functions at 2147483647 levels and 10 time points make more than the 1000000 results that one analysis can find"
    fails {randomvibrationanalysis rv3.out -starttime 0.01 -endtime 2e5 -interval 0.01 -designpoint 2} \
        "TimePoints::TimePoints - 20000000 time points every 1 steps from step 1 to step 20000000 are more than the 1000000 that one analysis can find"
    fails {randomvibrationsimulation out -nonstationary -instantaneous 1 -fragility 1 1 600000} \
        "RandomVibrationSimulation - 2 limit-state functions at 600000 levels and 20 time points make more than the 1000000"
    randomvibrationanalysis rv2.out {*}$grid -designpoint 2 -initialpoint 0
    contains [readFile rv2.out] "--- Component First-passage Probability Analysis(stationary) ---"
}

# A design-point file of one point of the oscillator that no search found: its reset time, 1e10,
# sent the stationary first-passage analysis after pulses without end.
proc unsearchedPoint {name} {
    set channel [open $name wb]
    puts -nonewline $channel [binary format i4i6d7d40 {1 1 1 10} {10 1 0 0 0 0} \
        {0.001 3 0.001 0 1e10 0 0} [lrepeat 40 0.0]]
    close $channel
}

reliabilityScenario "the read mode refuses design points that no finished analysis wrote" {
    shakenOscillator
    remove performanceFunction 1
    performanceFunction 2 "0.001 - \${u_2_1}"
    unitPulseResponses
    set grid {-starttime 0.01 -endtime 0.1 -interval 0.01 -startanalysis 0.1}
    fails {randomvibrationanalysis rv.out {*}$grid -firstpassage 0 -initialpoint 0} \
        "RandomVibrationAnalysis - limit-state function 1 does not exist"
    holds {![file exists designpoints.bin]}
    foseries -analysis 2
    crossingrateanalyzer
    firstpassage -stationary -analysis 2 -twoside 1
    unsearchedPoint designpoints.bin
    fails {randomvibrationanalysis rv2.out {*}$grid -designpoint 2 -firstpassage 1 -initialpoint 0} \
        "RandomVibrationAnalysis::RdDesignPoints - point 1 of the design-point file designpoints.bin has the time 1e+10 and the step 10, outside the random excitation from 0 to 0.1"
}

reliabilityScenario "a model shaken by random pulses cannot be saved without them" {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    filter 1 whitenoise 0.01
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 0.01 1}
    database File db
    fails {save 1} "NewDiscretizedRandomProcessSeries::sendSelf() - a random process cannot be sent"
    wipe
}

reliabilityScenario "initialpoint and firstpassage take their options and need their components" {
    fails {initialpoint -threshold} "Need to define GFunEvaluator"
    functionEvaluator Tcl
    fails {initialpoint -mirror} "-mirror can not be selected"
    fails {initialpoint -other} "ERROR: Invalid argument to InitialPointBuilder -other"
    fails {initialpoint -threshold -eps x} "Invalid Input for threshold \nfor InitialPointBuilder"
    fails {initialpoint -threshold -maxdivide -1} "must not be negative, not -1"
    fails {initialpoint -threshold -maxdivide 2147483648} "Invalid Input for threshold"
    fails {initialpoint -threshold -startpoint mirror} "-stattpoint for initialpoint"
    fails {initialpoint -threshold} "Need theNewSearchWithStepSizeAndStepDirection before"
    fails {firstpassage -stationary} "Need theFindDesignPointAlgorithm before an FirstPassageAnalyzer"
    fails {firstpassage -stationary -analysis x} "ERROR: invalid input analysis to theFirstPassageAnalyzer"
}

reliabilityScenario "randomvibrationanalysis refuses a grid it cannot make and keeps the default transformation" {
    fails {randomvibrationanalysis out} "Need theGFunEvaluator before an RandomVibrationAnalysis"
    functionEvaluator Tcl
    fails {randomvibrationanalysis out -mirrorimage} "-mirrorimage can not be selected"
    fails {randomvibrationanalysis out -interval 0} "the interval of RandomVibrationAnalysis must be positive"
    fails {randomvibrationanalysis out -starttime 2 -endtime 1} "lies before its start time"
    fails {randomvibrationanalysis out -fragility 1 0 0} "needs at least one fragility level"
    foreach {option value} {-designpoint -1 -designpoint 4 -initialpoint -1 -firstpassage 2} {
        fails {randomvibrationanalysis out $option $value} \
            "ERROR: invalid input to RandomVibrationAnalysis: [string range $option 1 end]"
    }
    fails {randomvibrationanalysis out} "Need theFindDesignPointAlgorithm before an RandomVibrationAnalysis"
    fails {randomvibrationanalysis out -designpoint 0} "Need FirstPassageAnalyzer"
    # The default transformation that the first refusal installed stays.
    silent {transformXtoU {}}
}

reliabilityScenario "randomvibrationsimulation needs a kind and something to simulate" {
    functionEvaluator Tcl
    fails {randomvibrationsimulation out} "ERROR: Need to specify stationaryfor RandomVibrationSimulation"
    fails {randomvibrationsimulation out -stationary} "ERROR: Need to specify either instantaneous or firstpassagefor RandomVibrationSimulation"
    fails {randomvibrationsimulation out -stationary -firstpassage 1 -stationarytime -1} "ERROR: Need to specify stationaryTimefor RandomVibrationSimulator"
    fails {randomvibrationsimulation out -nonstationary -instantaneous 1 -interval -1} "must be positive"
    fails {randomvibrationsimulation out -nonstationary -maxsim x} "ERROR: invalid input to RandomVibrationSimulation: maxsim"
    fails {randomvibrationsimulation out -nonstationary -instantaneous 1 -maxsim -1} \
        "ERROR: randomvibrationsimulation -maxsim must be at least 1, not -1"
    fails {randomvibrationsimulation out -nonstationary -instantaneous 1 -intervalsim 0} \
        "ERROR: randomvibrationsimulation -intervalsim must be at least 1, not 0"
    foreach {option value} {-instantaneous 2 -instantaneous -1 -firstpassage 2} {
        fails {randomvibrationsimulation out -nonstationary $option $value} \
            "ERROR: invalid input to RandomVibrationSimulation: [string range $option 1 end] must be 0 or 1, not $value"
    }
    # A stationary time of 0 is accepted; this model has no random excitation to simulate.
    fails {randomvibrationsimulation out -stationary -firstpassage 1 -stationarytime 0.0} "the problem must include only one uniform excitataion"
}

reliabilityScenario "the instantaneous simulation of the oscillator finds the two-sided probability" {
    shakenOscillator
    set g [unitPulseResponses]
    set sigma [expr {sqrt([sumOfSquares $g])}]
    # The generator is seeded from the clock. One check after 1000 samples puts 20% of the
    # probability, about one half, at 6.5 spreads of the estimate: missed once in 10^10 runs.
    set text [prints {randomvibrationsimulation sim.out -nonstationary -instantaneous 1 -starttime 0.1 -endtime 0.1 -interval 0.01 -maxsim 1000 -intervalsim 1000 -eps 0.1 -twoside} " siminterval........................1000\n eps................................0.1\n"]
    regexp {simulation results =====\n.*?\n    1 +([0-9.e+-]+) +([0-9]+)\n} [readFile sim.out] -> estimate count
    near $estimate [expr {2.0 * [getStdNormalCDF [expr {-0.001 / $sigma}]]}] 0.2
    equal $count 1000
}

reliabilityScenario "first passages are counted from the step of the first crossing" {
    shakenOscillator 0.00005
    unitPulseResponses
    randomvibrationsimulation fp.out -nonstationary -firstpassage 1 -starttime 0.02 -endtime 0.1 -interval 0.04 -maxsim 200 -intervalsim 100 -eps 0.5 -twoside
    # The first time point receives counts: its probability is no longer always 0.
    regexp {simulation results =====\n.*?\n    0 +([0-9.e+-]+) } [readFile fp.out] -> first
    regexp {simulation results =====\n.*?\n    2 +([0-9.e+-]+) } [readFile fp.out] -> last
    holds {$first > 0.0 && $last >= $first}
    # The stationary kind puts its first point at time 0.
    randomvibrationsimulation st.out -stationary -firstpassage 1 -stationarytime 0.02 -starttime 0.02 -endtime 0.06 -interval 0.04 -maxsim 100 -intervalsim 100 -eps 0.5 -twoside -sample 1.0 0.06
    contains [readFile st.out] "numTimePoints..............3\n\n    0         0               0.000\n"
    # Each sample that failed soon enough keeps its 8 steps of excitation and response.
    set bytes [file size work_outcross.bin]
    holds {$bytes > 0 && $bytes % (2 * 8 * 8) == 0}
    equal [llength [readLines samplresp.txt]] 8
    equal [llength [lindex [readLines samplexc.txt] 0]] [expr {min($bytes / 128, 50)}]
}

# The damped oscillator of period 0.126 and 5 % damping shaken by `pulses` pulses 0.0125 apart;
# the displacement and velocity at their end under each unit pulse alone, by the plain analysis,
# and then the analyzer of that time. Its limit state is a threshold, two spreads of the
# displacement away unless one is given.
proc shakenDampedOscillator {{pulses 20} {threshold {}}} {
    springMass 2500
    rayleigh 5.0 0 0 0
    filter 1 whitenoise 0.0125
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 0.0125 1}
    for {set k 1} {$k <= $pulses} {incr k} {
        randomVariable $k normal -mean 0 -stdv 1
        parameter $k randomVariable $k loadPattern 1 -randomProcessDiscretizer [expr {$k * 0.0125}]
    }
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
    set x {}
    set v {}
    for {set k 1} {$k <= $pulses} {incr k} {
        for {set j 1} {$j <= $pulses} {incr j} {
            updateParameter $j [expr {$j == $k ? 1.0 : 0.0}]
        }
        reset
        analyze $pulses 0.0125
        lappend x [nodeDisp 2 1]
        lappend v [nodeVel 2 1]
    }
    wipeAnalysis
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Linear
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step $pulses -delta 0.0125
    if {$threshold eq {}} {
        set threshold [expr {2.0 * sqrt([sumOfSquares $x])}]
    }
    performanceFunction 1 "$threshold - \${u_2_1}"
    functionEvaluator Analyzer
    return [list $x $v]
}

reliabilityScenario "the Koo rate of a damped oscillator under white noise is Rice's rate" {
    # 40 pulses: nearly stationary at 0.5.
    lassign [shakenDampedOscillator 40 0.0001] x v
    searchComponents
    runOutCrossingAnalysis oc.out -Koo -results 40 40 1 1 -littleDt 0.00001
    regexp {#  0\.50 +[0-9.]+ +[0-9.e+-]+ +([0-9.e+-]+)} [readFile oc.out] -> rate
    set sx [expr {sqrt([sumOfSquares $x])}]
    set sv [expr {sqrt([sumOfSquares $v])}]
    near $rate [expr {$sv / $sx / (2 * acos(-1)) * exp(-0.5 * (0.0001 / $sx) ** 2)}] 0.15
}

reliabilityScenario "the threshold-increment start point scales the design point of the level before" {
    shakenOscillator
    set g [unitPulseResponses]
    initialpoint -threshold -print
    set grid {-starttime 0.01 -endtime 0.1 -interval 0.01 -startanalysis 0.1 -firstpassage 0}
    randomvibrationanalysis rv.out {*}$grid -fragility 1.0 1.0 2
    set rows [regexp -all -inline {\n +1 +[0-9.e+-]+ +10 +0\.10 +([0-9.e+-]+) +[0-9.e+-]+ +[0-9.e+-]+ +[0-9]+ +[0-9]+ +([0-9]+) } [readFile rv.out]]
    set sigma [expr {sqrt([sumOfSquares $g])}]
    near [list [lindex $rows 1] [lindex $rows 4]] [list [expr {0.001 / $sigma}] [expr {0.002 / $sigma}]] 1e-5
    # The response is proportional: one evaluation of the doubled point covers the increment.
    equal [list [lindex $rows 2] [lindex $rows 5]] {0 1}
    contains [readFile ThresholdIncInitialPointBuilder.txt] "ddd/drespremain  0"
}

reliabilityScenario "a zero threshold is refused, not turned into an h-function or a start point" {
    shakenOscillator
    unitPulseResponses
    initialpoint -threshold
    fails {randomvibrationanalysis rv.out -starttime 0.01 -endtime 0.1 -interval 0.01 -startanalysis 0.1 -firstpassage 0 -fragility 0.0 1.0 2} "the design point lies at the origin"
}

reliabilityScenario "a failing initial static analysis puts the other patterns back" {
    pulledBar static
    pattern Plain 2 Linear {load 2 0.5}
    # A node that nothing holds makes the static system singular.
    node 3 5
    pattern Plain 3 Linear {load 3 1.0}
    initialstaticanalysis -selectLoad -loads 3 -nstep 1
    analyzer -definedabove -step 1 -initialstatic
    functionEvaluator Analyzer
    searchComponents
    fails {runFORMAnalysis form.out} "Error in SelectLoadStaticAnalysis::analyzen"
    foreach tag {1 2 3} {
        getLoadFactor $tag
    }
}

reliabilityScenario "an initial static load lowers the threshold, and the pulses stay bound" {
    shakenOscillator
    set g [unitPulseResponses]
    # A static load of 0.05 on the spring of 100 takes half of the threshold 0.001.
    pattern Plain 2 Linear {load 2 0.05}
    initialstaticanalysis -selectLoad -loads 2 -nstep 1
    analyzer -definedabove -step 10 -delta 0.01 -initialstatic
    functionEvaluator Analyzer
    searchComponents
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {(0.001 - 0.05 / 100) / sqrt([sumOfSquares $g])}] 1e-6
    # Every pulse at 1 adds every unit-pulse response to the run with none.
    plainTransient
    set ends {}
    foreach value {0.0 1.0} {
        for {set k 1} {$k <= 10} {incr k} {
            updateParameter $k $value
        }
        reset
        analyze 10 0.01
        lappend ends [nodeDisp 2 1]
    }
    near [expr {[lindex $ends 1] - [lindex $ends 0]}] [tcl::mathop::+ {*}$g] 1e-9
}

reliabilityScenario "a refusal met at every step is said once in each command" {
    shakenOscillator
    unitPulseResponses
    # The sensitivity algorithm asks every pulse at every step of every evaluation.
    foreach run {1 2} {
        set messages [captureMessages {runFORMAnalysis form.out}]
        equal [regexp -all {activateParameter\(\) - parameter 0 cannot be activated} $messages] 1
    }
    # A train without pulses has no factor, at any step.
    wipe
    springMass 100
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 0.01 1}
    integrator Newmark 0.5 0.25
    analysis Transient
    foreach run {1 2} {
        set messages [captureMessages {analyze 10 0.01}]
        equal [regexp -all {vector\(s\) do not exist} $messages] 1
    }
}

# Rice's rate of crossing b by the displacement x.u, whose velocity v.u it is correlated with by
# rho: phi(b / sx) / sx (s phi(m / s) + m Phi(m / s)), m = rho sv b / sx, s = sv sqrt(1 - rho^2).
proc riceRate {x v b} {
    set sx [expr {sqrt([sumOfSquares $x])}]
    set sv [expr {sqrt([sumOfSquares $v])}]
    set xv 0.0
    foreach p $x q $v {
        set xv [expr {$xv + $p * $q}]
    }
    set rho [expr {$xv / $sx / $sv}]
    set m [expr {$rho * $sv * $b / $sx}]
    set s [expr {$sv * sqrt(1.0 - $rho * $rho)}]
    set density [expr {1.0 / sqrt(2 * acos(-1))}]
    set phiB [expr {$density * exp(-0.5 * ($b / $sx) ** 2)}]
    set phiM [expr {$density * exp(-0.5 * ($m / $s) ** 2)}]
    return [expr {$phiB / $sx * ($s * $phiM + $m * [getStdNormalCDF [expr {$m / $s}]])}]
}

reliabilityScenario "orthogonal planes find the out-crossing rate of an oscillator under white noise" {
    lassign [shakenDampedOscillator] x v
    set sx [expr {sqrt([sumOfSquares $x])}]
    set b [expr {2.0 * $sx}]
    # The design point of b - x.u is b x / |x|^2.
    set start {}
    foreach value $x {
        lappend start [expr {$b * $value / $sx / $sx}]
    }
    writeFile start.txt [join $start \n]
    startPoint -file start.txt
    probabilityTransformation AllIndependent
    randomNumberGenerator CStdLib
    set messages [captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName crossing.out -type outCrossing \
            -littleDt 1e-5 -funcTol 1e-14 -maxNum 1000 -targetCOV 0.1
    }]
    # A line whose second function fails after the first is no crossing; it is said once.
    equal [regexp -all {=== warning: something wrong} $messages] 1
    holds {[llength [lsearch -all [readLines error_points.out] "*G2: b does not exit*"]] > 1}
    # The estimate is the probability of a crossing within littleDt; its c.o.v. is 0.1.
    set lines [readLines crossing.out]
    near [expr {[lindex $lines end-2 0] / 1e-5}] [riceRate $x $v $b] 0.3
}

reliabilityScenario "two searches find the out-crossing rate of an oscillator under white noise" {
    lassign [shakenDampedOscillator] x v
    searchComponents
    runOutCrossingAnalysis oc.out -twoSearches -results 20 20 1 1 -littleDt 0.0001
    regexp {#  0\.25 +[0-9.]+ +[0-9.e+-]+ +([0-9.e+-]+)} [readFile oc.out] -> rate
    near $rate [riceRate $x $v [expr {2.0 * sqrt([sumOfSquares $x])}]] 0.02
    # The rate is over a positive interval, and the second limit state has its gradient by
    # differences.
    fails {runOutCrossingAnalysis oc.out -results 20 20 1 1 -littleDt 0} "littleDt 0 must be positive"
    gradientEvaluator Implicit
    findDesignPoint StepSearch
    fails {runOutCrossingAnalysis oc.out -results 20 20 1 1} "two searches need a finite-difference gradient"
}

reliabilityScenario "the out-crossing rate of a threshold nine spreads away keeps its digits" {
    lassign [shakenDampedOscillator 20 {}] x v
    set b [expr {9.0 * sqrt([sumOfSquares $x])}]
    wipe
    wipeReliability
    reliability
    lassign [shakenDampedOscillator 20 $b] x v
    searchComponents
    runOutCrossingAnalysis oc.out -twoSearches -results 20 20 1 1 -littleDt 0.0001
    regexp {#  0\.25 +[0-9.]+ +([0-9.e+-]+) +([0-9.e+-]+)} [readFile oc.out] -> pf rate
    near $pf 1.1285884059538405e-19 1e-4
    # The rate of a crossing within littleDt, which is a little larger than Rice's at nine.
    near $rate [riceRate $x $v $b] 0.05
    # 1 - exp(-the integral of the rate) is the integral itself, so small.
    set text [readFile oc.out]
    regexp {probability of excursion during T:\.+ (\S+)} $text -> bound
    regexp {Approximation to true failure probability:\.+ (\S+)} $text -> approximation
    holds {$bound > 0}
    near $approximation $bound 1e-5
}

# The pulses at the end of an analysis, and the response to them of a plain analysis from rest.
proc pulsesAfterwards {} {
    set values [lmap tag {1 2 3 4 5 6 7 8 9 10} {getParamValue $tag}]
    plainTransient
    reset
    analyze 10 0.01
    return [list {*}$values [nodeDisp 2 1]]
}

# The searches left the pulses at the design point, and the simulation at its last sample: an
# analysis after them shook the model by those and not by the script's pulses, which are those
# of the last unit-pulse run, 1 at the tenth and 0 before it.
reliabilityScenario "the out-crossing and random-vibration analyses leave the pulses as the script gave them" {
    set grid {-starttime 0.01 -endtime 0.1 -interval 0.01}
    foreach commands [list \
        {runOutCrossingAnalysis oc.out -results 10 10 1 1} \
        {runOutCrossingAnalysis oc.out -twoSearches -results 10 10 1 1 -littleDt 0.0001} \
        "randomvibrationanalysis rv.out $grid -startanalysis 0.1 -firstpassage 0" \
        "randomvibrationsimulation sim.out -nonstationary -instantaneous 1 $grid -maxsim 5 -intervalsim 5"] {
        wipe
        wipeReliability
        reliability
        shakenOscillator
        set g [unitPulseResponses]
        eval $commands
        near [pulsesAfterwards] [list {*}[lrepeat 9 0.0] 1.0 [lindex $g 9]]
    }
}
