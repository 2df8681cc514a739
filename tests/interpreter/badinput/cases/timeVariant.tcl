package require badinput

# The time-variant analyses and their set-up commands.
setup {
    wipeReliability
    reliability
}
afterwards {}
valid foseries -analysis 2 -maxsim 100 -interval 10 -eps 0.01 -twoside -print

# A bar pulled by a random load, with the reliability drivers of both kinds.
set barModel {
    wipeReliability
    reliability
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1.0}
    pattern Plain 2 Linear {load 2 0.5}
    randomVariable 1 normal -mean 1.0 -stdv 0.2
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
    performanceFunction 1 {0.015 - ${u_2_1}}
    system FullGeneral
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityStatic
    initialstaticanalysis -selectLoad -loads 2 -nstep 1
}
setup $barModel
afterwards {
    functionEvaluator Analyzer
}
# The step count is the length of every run, which the user chooses.
valid -keep {3} analyzer -definedabove -step 1 -initialstatic -print
afterwards {}
valid -keep {4} initialstaticanalysis -selectLoad -loads 1 2 -nstep 2 -print

setup "$barModel
    analyzer -definedabove -step 1
"
afterwards {}
valid functionEvaluator Analyzer

setup "$barModel
    integrator Newmark 0.5 0.25
    analysis ReliabilityTransient
    analyzer -definedabove -step 4 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    stepSizeRule Fixed
    searchDirection iHLRF
    probabilityTransformation AllIndependent
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
"
valid -keep {3 4 5 6} runOutCrossingAnalysis oc.out -results 2 4 2 1 -littleDt 0.01 -twoSearches -integralTolerance 1e-8
valid -keep {3 4 5 6} runOutCrossingAnalysis oc.out -results 2 4 2 1 -Koo

setup {
    wipeReliability
    reliability
}
afterwards {}
valid crossingrateanalyzer -koo -littledt 0.2 -print

# An oscillator shaken by three random pulses, its limit state at the third step.
set shakenModel {
    wipeReliability
    reliability
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    filter 1 whitenoise 0.01
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 0.01 1}
    for {set k 1} {$k <= 3} {incr k} {
        randomVariable $k normal -mean 0 -stdv 1
        parameter $k randomVariable $k loadPattern 1 -randomProcessDiscretizer [expr {$k * 0.01}]
    }
    performanceFunction 1 {0.0001 - ${u_2_1}}
    system FullGeneral
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 3 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    stepSizeRule Fixed
    searchDirection iHLRF
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
    crossingrateanalyzer
}
setup $shakenModel
afterwards {}
valid initialpoint -threshold -eps 0.02 -maxdivide 5 -startpoint none -print
valid firstpassage -stationary -analysis 2 -twoside 0 -print
valid firstpassage -nonstationary -analysis 1 -interpolation 2 -print
valid -keep {3 5 7 9} randomvibrationanalysis rv.out -starttime 0.01 -endtime 0.03 -interval 0.01 -startanalysis 0.03 -firstpassage 0 -initialpoint 0 -print
# The counts and times are the length of the run, which the user chooses; what makes the run
# comes last, so that a command cut short asks for it and does not run the long defaults.
valid -keep {3 5 7 9 11 15} randomvibrationsimulation sim.out -starttime 0.03 -endtime 0.03 -interval 0.01 -maxsim 20 -intervalsim 10 -print -nonstationary -instantaneous 1
valid -keep {3 5 7 9 11 13 15 16 23} randomvibrationsimulation st.out -maxsim 10 -intervalsim 5 -stationarytime 0.01 -starttime 0.01 -endtime 0.02 -interval 0.01 -sample 1.0 0.01 -twoside -system -binary b.bin -stationary -firstpassage 1
