# FOSM from a script: moments of linear limit-state functions and their correlation.
package require check
package require designPoints

proc readFile {name} {
    set channel [open $name]
    set text [read $channel]
    close $channel
    return $text
}

# The numbers of the report: means, standard deviations and correlations in order.
proc reportValues {name label} {
    return [regexp -all -inline -- "$label: \\.+ (\\S+)" [readFile $name]]
}

proc linearPair {} {
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 4 -stdv 3
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    performanceFunction 2 {$par(1) + $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
}

scenario "independent variables: mean, standard deviation, importance and correlation" {
    linearPair
    runFOSMAnalysis fosm.out
    set means [reportValues fosm.out "Estimated mean"]
    near [lindex $means 1] 6
    near [lindex $means 3] 14
    set stdvs [reportValues fosm.out "Estimated standard deviation"]
    near [lindex $stdvs 1] [expr {sqrt(13)}] 1e-4
    near [lindex $stdvs 3] [expr {sqrt(13)}] 1e-4
    set report [readFile fosm.out]
    contains $report "*\n#       1                 5.547e-01                                   #\n*"
    contains $report "*\n#       2                -8.321e-01                                   #\n*"
    contains $report "*\n#       2                 8.321e-01                                   #\n*"
    contains $report "*\n#    1      2       -0.3846154                                        #\n*"
    foreach line [split [string trimright $report] \n] {
        holds {[string length $line] in {0 71}}
    }
}

scenario "a limit state that no variable moves has no standard deviation" {
    reliabilityModel 1 1
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {1.0 + 0 * $par(1)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    fails {runFOSMAnalysis fosm.out} "ERROR: runFOSMAnalysis found a response variance of zero,\
        and so no standard deviation, of limit-state function 1"
}

scenario "correlated variables, and a correlation that names no variable" {
    linearPair
    correlate 1 2 0.5
    runFOSMAnalysis fosm.out
    set stdvs [reportValues fosm.out "Estimated standard deviation"]
    near [lindex $stdvs 1] [expr {sqrt(4 + 9 - 6.0)}] 1e-4
    near [lindex $stdvs 3] [expr {sqrt(4 + 9 + 6.0)}] 1e-4
    correlate 1 9 0.5
    fails {runFOSMAnalysis fosm.out} "random variable with tag 9 not found in domain"
}

scenario "one limit-state function, and the commands' prerequisites" {
    wipeReliability
    reliability
    fails {runFOSMAnalysis} "Wrong number of input parameter to FOSM analysis"
    fails {runFOSMAnalysis fosm.out} "Need theGFunEvaluator before a FOSMAnalysis can be created"
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {3 * $par(1)}
    functionEvaluator Tcl
    fails {runFOSMAnalysis fosm.out} "Need theGradientEvaluator before a FOSMAnalysis"
    gradientEvaluator FiniteDifference
    runFOSMAnalysis fosm.out
    near [lindex [reportValues fosm.out "Estimated standard deviation"] 1] 6 1e-4
    contains [readFile fosm.out] "*Only one limit-state function!*"
}

# A chain of three bars of stiffness 200 and unit masses, fixed at node 1 and pulled at node 4 by
# a load of mean 1, with E of the first bar random too; a reliability analysis of `kind` drives it.
proc pulledChain {kind} {
    wipeReliability
    reliability
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    uniaxialMaterial Elastic 1 200
    foreach node {2 3 4} {
        node $node [expr {$node - 1}] -mass 1
        element truss [expr {$node - 1}] [expr {$node - 1}] $node 1.0 1
    }
    fix 1 1
    pattern Plain 1 Linear {load 4 1.0}
    randomVariable 1 normal -mean 1.0 -stdv 0.2
    randomVariable 2 normal -mean 200 -stdv 20
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 4 1
    parameter 2 randomVariable 2 element 1 E
    performanceFunction 1 "0.03 - \${u_4_1}"
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    if {$kind eq "ReliabilityTransient"} {
        integrator Newmark 0.5 0.25
        sensitivityAlgorithm -computeAtEachStep
        analysis ReliabilityTransient
        analyzer -definedabove -step 2 -delta 0.01
    } else {
        integrator LoadControl 1
        sensitivityAlgorithm -computeAtEachStep
        analysis ReliabilityStatic
        analyzer -definedabove -step 1
    }
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
}

proc fosmMoments {} {
    runFOSMAnalysis fosm.out
    list [lindex [reportValues fosm.out "Estimated mean"] 1] \
        [lindex [reportValues fosm.out "Estimated standard deviation"] 1]
}

# The modes' analysis and the reliability analysis share the model but not the handler: each builds
# the model again after the other, and neither works with what the other's handler made.
scenario "the modes before and after a reliability analysis through another handler" {
    # K = 200 [2 -1 0; -1 2 -1; 0 -1 1] and M = I: 200 (2 - 2 cos((2k - 1) pi / 7)).
    set modes {}
    foreach k {1 2} {
        lappend modes [expr {200 * (2 - 2 * cos((2 * $k - 1) * acos(-1) / 7))}]
    }
    foreach kind {ReliabilityTransient ReliabilityStatic} {
        pulledChain $kind
        set expected [fosmMoments]
        foreach handler {{Lagrange} {Penalty 1e12 1e12} {Transformation} {Plain}} {
            pulledChain $kind
            constraints {*}$handler
            near [eigen 2] $modes 1e-6
            near [fosmMoments] $expected 1e-9
            near [eigen 2] $modes 1e-6
            near [fosmMoments] $expected 1e-9
        }
    }
    wipeReliability
}
