# FORM from a script: design points and reliability indices against closed forms.
package require check
package require designPoints

proc readFile {name} {
    set channel [open $name]
    set text [read $channel]
    close $channel
    return $text
}

# lambda and zeta of a lognormal variable of the given mean and standard deviation.
proc lognormalParameters {mean stdv} {
    set zeta [expr {sqrt(log(1 + (double($stdv) / $mean) ** 2))}]
    return [list [expr {log(abs($mean)) - $zeta ** 2 / 2}] $zeta]
}

reliabilityScenario "R - S of normals: beta, alpha, gamma and x* after one HL-RF step" {
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 7 {$par(1) - $par(2)}
    startPoint Mean
    searchWith
    runFORMAnalysis form.out
    set beta [expr {100 / sqrt(20 ** 2 + 30 ** 2)}]
    near [betaFORM 7] $beta
    near $betaFORM(7) $beta
    set a1 [expr {-20 / sqrt(1300.0)}]
    set a2 [expr {30 / sqrt(1300.0)}]
    near [list [alphaFORM 7 1] [alphaFORM 7 2]] [list $a1 $a2]
    near [list [gammaFORM 7 1] [gammaFORM 7 2]] [list $a1 $a2]
    near [list $designPointXFORM(7,1) $designPointXFORM(7,2)] \
        [list [expr {200 + 20 * $a1 * $beta}] [expr {100 + 30 * $a2 * $beta}]] 1e-9
    near $designPointUFORM(7,2) [expr {$a2 * $beta}]
    near $pfFORM(7) [expr {1 - [getStdNormalCDF $beta]}]
    set report [readFile form.out]
    contains $report "*Number of steps: ................................... 1             #*"
    contains $report "*#  FORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER 7               #*"
    contains $report "*\n#  1    1.692e+02  -1.538e+00  -0.55470 -0.55470     -        -       #\n*"
    foreach line [split [string trimright $report] \n] {
        holds {[string length $line] == 71}
    }
    # For normal variables delta = -alpha and eta = -alpha u.
    runFORMAnalysis sensitivities.out -relSens 1
    regexp {\n#  2 +(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +(\S+) +#} \
        [readFile sensitivities.out] row x u alpha gamma delta eta
    near [list $delta $eta] [list [expr {-$a2}] [expr {-$a2 * $a2 * $beta}]] 1e-4
    fails {alphaFORM 7 3} "WARNING alphaFORM RV with tag 3 not found"
    fails {betaFORM 8} "ERROR: betaFORM -- the result of limit-state function 8 cannot be read"
}

reliabilityScenario "lognormals: ln R - ln S, a mirrored variable, and R against a normal S" {
    randomVariable 1 lognormal -mean 300 -stdv 45
    randomVariable 2 lognormal -mean 120 -stdv 30
    randomVariable 3 lognormal -mean -100 -stdv 20
    randomVariable 4 normal -mean 120 -stdv 30
    foreach tag {1 2 3 4} {
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 {log($par(1)) - log($par(2))}
    performanceFunction 2 {150 + $par(3)}
    performanceFunction 3 {$par(1) - $par(4)}
    # Exact derivatives where forward differences of the logarithm would cost digits.
    gradPerformanceFunction 1 1 {1.0 / $par(1)}
    gradPerformanceFunction 1 2 {-1.0 / $par(2)}
    startPoint Mean
    searchWith {functionEvaluator Tcl} 1e-8
    runFORMAnalysis form.out
    lassign [lognormalParameters 300 45] lambdaR zetaR
    lassign [lognormalParameters 120 30] lambdaS zetaS
    lassign [lognormalParameters -100 20] lambdaX zetaX
    near [betaFORM 1] [expr {($lambdaR - $lambdaS) / sqrt($zetaR ** 2 + $zetaS ** 2)}] 1e-6
    near [betaFORM 2] [expr {(log(150) - $lambdaX) / $zetaX}] 1e-6
    holds {$designPointXFORM(2,3) < 0}
    near $designPointXFORM(2,3) -150 1e-6

    # The closest point of R(uR) = S(uS) on the line of uS, by golden section.
    proc distance {uS} {
        upvar #0 lambdaR lambdaR zetaR zetaR
        set uR [expr {(log(120 + 30 * $uS) - $lambdaR) / $zetaR}]
        return [expr {sqrt($uR ** 2 + $uS ** 2)}]
    }
    set a -3.0
    set b 3.0
    set ratio [expr {(sqrt(5) - 1) / 2}]
    for {set i 0} {$i < 200} {incr i} {
        set c [expr {$b - $ratio * ($b - $a)}]
        set d [expr {$a + $ratio * ($b - $a)}]
        if {[distance $c] < [distance $d]} {set b $d} else {set a $c}
    }
    near [betaFORM 3] [distance [expr {($a + $b) / 2}]] 1e-6
}

reliabilityScenario "a truss with random modulus and load: a plane in x-space" {
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial Elastic 1 1
    element truss 1 1 2 0.01 1
    pattern Plain 1 Linear {load 2 1}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    # g = (d - u) E, with u = P L / (E A): d E - 200 P.
    set d 0.15
    set beta [expr {($d * 200000 - 200 * 100) / sqrt(($d * 20000) ** 2 + (200 * 20) ** 2)}]
    near $beta 2.0 1e-12
    # The variables' ties to the model go with them, and the same script ties them again.
    foreach run {first again} {
        randomVariable 1 normal -mean 200000 -stdv 20000
        randomVariable 2 normal -mean 100 -stdv 20
        parameter 1 randomVariable 1 element 1 E
        parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
        performanceFunction 1 "($d - \[nodeDisp 2 1\]) * \$par(1)"
        startPoint Mean
        searchWith {functionEvaluator Tcl -command {analyze 1}}
        runFORMAnalysis truss.out
        near [betaFORM 1] $beta 1e-6
        wipeReliability
        equal [join [getParamTags]] ""
        reliability
    }
}

# One normal variable of mean 10 and standard deviation 2, its limit-state functions given as
# tag and expression, and a plain search.
proc oneVariable {functions} {
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    foreach {tag expression} $functions {
        performanceFunction $tag $expression
    }
    startPoint Mean
    searchWith
}

scenario "failures: a typo, no convergence, an unwritable report, a variable unbound" {
    oneVariable {1 {$par(1) - 4}}
    fails {runFORMAnalysis [file join no such dir form.out]} "could not open the report file"
    runFORMAnalysis form.out
    near [betaFORM 1] 3.0
    fails {performanceFunction 2 {$par(1)}} "should not be created after the GFunEvaluator"
    set par(1) 10
    equal [performanceFunction 1] 6.0
    oneVariable {1 {$par(1) - 4} 2 {$par(1) - $nothing}}
    fails {runFORMAnalysis form.out} "caused error"
    near [betaFORM 1] 3.0
    oneVariable {3 {exp($par(1) / 2.0) - 20}}
    findDesignPoint StepSearch -maxNumIter 1
    fails {runFORMAnalysis form.out} "Maximum number of iterations was reached"
    contains [readFile form.out] "*No convergence!*"
    randomVariable 2 normal -mean 0 -stdv 1
    findDesignPoint StepSearch
    fails {runFORMAnalysis form.out} "random variable with tag 2 has no parameter"
}

reliabilityScenario "a plain parameter keeps its value after the model is run" {
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    parameter 5 7.0
    performanceFunction 1 {$par(1) - $par(5)}
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {set ran 1}}
    runFORMAnalysis form.out
    near [betaFORM 1] 1.5
    equal $ran 1
}

reliabilityScenario "a model script given by -file is sourced" {
    set channel [open model.tcl w]
    puts $channel {incr runs}
    close $channel
    set runs 0
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1) - 4}
    startPoint Mean
    searchWith {functionEvaluator Tcl -file model.tcl}
    runFORMAnalysis form.out
    holds {$runs > 0}
    near [betaFORM 1] 3.0
}

reliabilityScenario "pf of a plane far from the origin keeps its digits, and the report says it" {
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    # Phi(-beta), in 60-digit arithmetic.
    set tails {7 1.279812543885835e-12 8 6.220960574271784e-16 9 1.1285884059538405e-19
        12 1.776482112077679e-33}
    set tag 0
    foreach {beta pf} $tails {
        performanceFunction [incr tag] "$beta - \$par(1)"
    }
    startPoint Mean
    searchWith
    runFORMAnalysis form.out
    set report [readFile form.out]
    set tag 0
    foreach {beta pf} $tails {
        incr tag
        near $betaFORM($tag) $beta 1e-9
        near [expr {$pfFORM($tag) / $pf}] 1.0 1e-8
        contains $report "FO approx. probability of failure, pf1: ............ [format %-12.5e $pf]  #"
    }
}

reliabilityScenario "a design point far in the upper tail of a largest-value load" {
    # A Gumbel load and the threshold whose exceedance has the probability Phi(-9): the design
    # point lies at u = 9, where F(x) is 1 to the last digit a double holds.
    randomVariable 1 gumbel -parameters 5 2 -startPoint 10
    parameter 1 randomVariable 1
    set q 1.1285884059538405e-19
    set threshold [expr {5 - log($q) / 2}]
    performanceFunction 1 "$threshold - \$par(1)"
    searchWith {functionEvaluator Tcl} 1e-6
    runFORMAnalysis form.out
    near $betaFORM(1) 9.0 1e-6
    near [expr {$pfFORM(1) / $q}] 1.0 1e-4
    near $designPointXFORM(1,1) $threshold 1e-6
}

# A search that found no design point left beta = alpha . u of its last point, often 0, and FORM
# reported it and succeeded: betaFORM gave 0, a probability of one half.
reliabilityScenario "a limit-state function whose design point is not found has no beta" {
    randomVariable 1 normal -mean 10 -stdv 2
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1) - 4}
    performanceFunction 2 {exp($par(1) / 2.0) - 20}
    startPoint Mean
    searchWith
    runFORMAnalysis form.out
    near $betaFORM(2) 2.0 1e-3
    findCurvatures firstPrincipal
    findDesignPoint StepSearch -maxNumIter 2
    fails {runFORMAnalysis form.out} "ERROR: runFORMAnalysis found no design point, and so no\
        beta, of limit-state function 2"
    # The first function is done, and the second's earlier results are gone.
    near [betaFORM 1] 3.0 1e-9
    holds {![info exists betaFORM(2)] && ![info exists pfFORM(2)]}
    holds {![info exists alphaFORM(2,1)] && ![info exists designPointXFORM(2,1)]}
    set none "FORM found no design point of limit-state function 2"
    fails {betaFORM 2} "ERROR: betaFORM -- $none, which has no betaFORM"
    fails {alphaFORM 2 1} "ERROR: alphaFORM -- $none"
    fails {gammaFORM 2 1} "ERROR: gammaFORM -- $none"
    set report [readFile form.out]
    contains $report "*Reliability index beta: ............................ none          #*"
    contains $report "*FO approx. probability of failure, pf1: ............ none          #*"
    # Its block gives the value and the evaluations of its own last point, where it gave those
    # that the first function's search left: a value at the end point of 0.
    set block [string range $report [string first "NUMBER 2" $report] end]
    regexp {value at end point: \.+ (\S+)} $block -> last
    regexp {evaluations: \.+ (\S+)} $block -> evaluations
    regexp {\n#  1 +(\S+)} $block -> x
    near $last [expr {exp($x / 2.0) - 20}] 1e-3
    holds {abs($last) > 1}
    equal $evaluations 4
    # SORM has no estimate of it, and says so after the first.
    fails {runSORMAnalysis sorm.out} "ERROR: runSORMAnalysis has no FORM design point, and so no\
        second-order estimate, of limit-state function 2"
    holds {[info exists betaSORM(1)] && ![info exists betaSORM(2)]}
    contains [readFile sorm.out] "*No design point from FORM: no second-order estimate!*"
    fails {runSystemAnalysis system.out PCM allInSeries} \
        "no FORM results for the limit-state function 2"

    # A search that cannot start is refused.
    foreach count {0 -1 2147483648} {
        fails [list findDesignPoint StepSearch -maxNumIter $count] "ERROR: invalid input: maxNumIter"
        fails [list rootFinding Secant -maxIter $count] "ERROR: invalid input: maxIter for projection"
    }
}

# Every analysis of the model fails, Lagrange multipliers under a solver for positive definite
# systems, so that the limit state is constant: FORM reported beta 0, FOSM a deviation of 0.
# Lagrange multipliers in a system that factors without pivoting: every analysis fails.
reliabilityScenario "a model whose every analysis fails has no answer" {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 1.0}
    constraints Lagrange
    integrator LoadControl 1
    algorithm Linear
    analysis Static
    randomVariable 1 normal -mean 100 -stdv 10
    parameter 1 randomVariable 1 element 1 E
    performanceFunction 1 {0.3 - [nodeDisp 2 1]}
    searchWith {functionEvaluator Tcl -command {analyze 1}}
    fails {runFORMAnalysis form.out} "no design point, and so no beta, of limit-state function 1"
    fails {runFOSMAnalysis fosm.out} "could not run analysis to evaluate limit-state function"
}

# A spring of Steel01 of a normal yield stress, of mean 0.2 and deviation 1, pushed by 1, whose
# limit state 1.01 - u lies where the yield stress is below 0: the search went on through yield
# stresses that no steel has, and the spring moved against its load there. The trial point is
# refused by the law, and the search stops, saying so.
reliabilityScenario "FORM stops where its trial point gives a law a value outside its domain" {
    node 1 0
    node 2 0
    fix 1 1
    uniaxialMaterial Steel01 1 0.2 100 0.01
    element zeroLength 1 1 2 -mat 1 -dir 1
    pattern Plain 1 Linear {load 2 1.0}
    randomVariable 1 normal -mean 0.2 -stdv 1
    parameter 1 randomVariable 1 element 1 fy
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    performanceFunction 1 {[nodeDisp 2 1] - 1.01}
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {reset; analyze 10}} 1e-4
    fails {runFORMAnalysis form.out} \
        "WARNING Steel01 1: the yield stress fy must be above 0, not -*the model refuses the trial"
    fails {betaFORM 1} "FORM found no design point of limit-state function 1"
    near [getParamValue 1] 0.2
}
