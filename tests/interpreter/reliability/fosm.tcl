# FOSM from a script: moments of linear limit-state functions and their correlation.
package require check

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
