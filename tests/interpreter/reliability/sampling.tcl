# Importance sampling from a script: failure fractions, response statistics, saved values and
# restarts.
package require check
package require designPoints

# Standard normals 1 ... n, each with its parameter; the start point of each given.
proc standardNormals {starts} {
    set tag 0
    foreach start $starts {
        incr tag
        randomVariable $tag normal -mean 0 -stdv 1 -startPoint $start
        parameter $tag randomVariable $tag
    }
}

proc components {} {
    functionEvaluator Tcl
    randomNumberGenerator CStdLib
}

proc reportValue {text label} {
    regexp "$label: \\.+ (\\S+)" $text -> value
    return $value
}

reliabilityScenario "plain sampling: the estimate is the failure fraction of the saved values" {
    standardNormals {0 0}
    performanceFunction 1 {1.0 - $par(1)}
    performanceFunction 2 {1.5 - $par(1) - $par(2)}
    components
    runImportanceSamplingAnalysis values.out -type saveGvalues -maxNum 400
    set lines [readLines values.out]
    equal [llength $lines] 400
    set failures {0 0}
    foreach line $lines {
        equal [llength $line] 2
        foreach j {0 1} {
            if {[lindex $line $j] < 0} {lset failures $j [expr {[lindex $failures $j] + 1}]}
        }
    }
    runImportanceSamplingAnalysis sampling.out -maxNum 400 -targetCOV 0
    set text [readFile sampling.out]
    foreach {j pf} [list 0 [getStdNormalCDF -1.0] 1 [getStdNormalCDF [expr {-1.5 / sqrt(2)}]]] {
        set block [lindex [regexp -all -inline {NUMBER[^\n]*\n(?:[^\n]*\n){6}} $text] $j]
        set estimate [reportValue $block "pf_sim"]
        near $estimate [expr {[lindex $failures $j] / 400.0}] 1e-4
        near $estimate $pf 0.25
        near [reportValue $block "Reliability index beta"] \
            [expr {-[getStdNormalInverseCDF $estimate]}] 1e-4
        equal [reportValue $block "Number of simulations"] 400
    }
}

reliabilityScenario "saved values and Monte Carlo samples keep a double's digits" {
    standardNormals {0}
    # Values that differ only beyond their seventh digit, which the six decimals of before lost.
    performanceFunction 1 {1.0 + 1e-9 * $par(1)}
    components
    runImportanceSamplingAnalysis values.out -type saveGvalues -maxNum 20
    set draws [lmap line [readLines values.out] {expr {([lindex $line 0] - 1.0) / 1e-9}}]
    equal [llength [lsort -unique -real $draws]] 20
    foreach z $draws {
        holds {abs($z) < 6}
    }
    # Fifteen digits of 1e6 + 1e-6 u put u on a grid of 0.001, within 0.06 of its steps; the
    # doubles near 1e6 lie 0.116 of them apart.
    reliabilityModel 1 1
    randomVariable 1 normal -mean 1e6 -stdv 1e-6
    randomNumberGenerator CStdLib
    runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 40
    set offGrid 0.0
    foreach x [readLines m.out] {
        set steps [expr {1000 * ($x - 1e6) / 1e-6}]
        set offGrid [expr {max($offGrid, abs($steps - round($steps)))}]
    }
    holds {$offGrid > 0.25}
}

reliabilityScenario "importance sampling about the design point of a plane" {
    standardNormals {2.0 0.0}
    performanceFunction 1 {2.0 - $par(1)}
    components
    set messages [captureMessages {
        runImportanceSamplingAnalysis sampling.out -maxNum 4000 -targetCOV 0.05 -print 1
    }]
    contains $messages "Sample #3:\n GFun #1, estimate:"
    set text [readFile sampling.out]
    near [reportValue $text "pf_sim"] [getStdNormalCDF -2.0] 0.1
    holds {[reportValue $text "of pf\\)"] <= 0.05}
    holds {[reportValue $text "Number of simulations"] < 4000}
    # A target that a few samples meet waits for the least number of them.
    runImportanceSamplingAnalysis sampling.out -maxNum 4000 -targetCOV 0.5
    equal [reportValue [readFile sampling.out] "Number of simulations"] 400
}

reliabilityScenario "importance sampling far from the origin: beta comes back from its pf" {
    standardNormals {9.0}
    performanceFunction 1 {9.0 - $par(1)}
    components
    runImportanceSamplingAnalysis sampling.out -maxNum 4000 -targetCOV 0.05
    set text [readFile sampling.out]
    set pf [reportValue $text "pf_sim"]
    # Phi(-9) = 1.1285884059538405e-19, within four of the estimate's c.o.v.
    set cov [reportValue $text "of pf\\)"]
    holds {$cov <= 0.05}
    near [expr {$pf / 1.1285884059538405e-19}] 1.0 [expr {4 * $cov}]
    near [reportValue $text "Reliability index beta"] [expr {-[getStdNormalInverseCDF $pf]}] 1e-4
    near [reportValue $text "Reliability index beta"] 9.0 0.02
}

reliabilityScenario "plain sampling reaches a far tail in its proportion" {
    # Four independent streams of draws, one a variable, each with the limit state 4.5 - u:
    # Phi(-4.5) = 3.398e-6. Draws on a lattice of 1/32767 put the end of the lattice, at u = 5.2,
    # beyond the limit once in 32768 draws, ten times as often.
    standardNormals {0 0 0 0}
    foreach tag {1 2 3 4} {
        performanceFunction $tag "4.5 - \$par($tag)"
    }
    components
    runImportanceSamplingAnalysis tail.out -maxNum 100000 -targetCOV 0
    set sum 0.0
    foreach block [regexp -all -inline {NUMBER[^\n]*\n(?:[^\n]*\n){3}} [readFile tail.out]] {
        if {[regexp {pf_sim: \.+ (\S+)} $block -> pf]} {
            set sum [expr {$sum + $pf}]
        }
    }
    # Within four and a half standard deviations of the pooled fraction of 400000 draws.
    set exact 3.3976731247300535e-6
    near [expr {$sum / 4}] $exact [expr {4.5 * sqrt($exact / 400000) / $exact}]
}

# The mean, the standard deviation and the number of samples of response statistics of
# $par($variable) - 10, where the variables 1 ... count are normal of mean 8 and standard
# deviation 2: the exact mean is -2 and the standard deviation 2. Each variable draws its own
# numbers from the generator.
proc responseStatistics {count variable args} {
    reliabilityModel 1 1
    for {set tag 1} {$tag <= $count} {incr tag} {
        randomVariable $tag normal -mean 8.0 -stdv 2.0
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 "\$par($variable) - 10.0"
    components
    set messages [captureMessages {
        runImportanceSamplingAnalysis resp.out -type responseStatistics -print 1 {*}$args
    }]
    set text [readFile resp.out]
    return [list [reportValue $text "Estimated mean"] \
                [reportValue $text "Estimated standard deviation"] \
                [llength [regexp -all -inline {Sample #} $messages]]]
}

reliabilityScenario "response statistics: the target waits for the spread of enough samples" {
    # Of one variable the first two samples lie 0.0025 apart: a target met after two samples gave
    # the mean -4.2049 and the standard deviation 0.01647. Then each of five variables of one
    # model, independent streams of draws.
    foreach {count variable} {1 1  5 1  5 2  5 3  5 4  5 5} {
        lassign [responseStatistics $count $variable -maxNum 4000 -targetCOV 0.02] mean stdv samples
        holds {$samples >= 400 && $samples <= 4000}
        # Within four standard errors of the mean and of the standard deviation.
        near $mean -2.0 [expr {4 * $stdv / sqrt($samples) / 2.0}]
        near $stdv 2.0 [expr {4 / sqrt(2.0 * $samples)}]
    }
    # A target that any few samples meet stops at the least number, and a maximum below it first.
    equal [lindex [responseStatistics 1 1 -maxNum 4000 -targetCOV 1.0] 2] 400
    equal [lindex [responseStatistics 1 1 -maxNum 50 -targetCOV 1.0] 2] 50
}

reliabilityScenario "response statistics of limit states with negative means" {
    standardNormals {0.5 0.5}
    performanceFunction 1 {2.0 * $par(1) - 5.0}
    performanceFunction 2 {$par(1) + $par(2) - 1.0}
    components
    set messages [captureMessages {
        runImportanceSamplingAnalysis stats.out -type responseStatistics -maxNum 3000 \
            -targetCOV 0.01
    }]
    contains $messages "NOTE: The startPoint is set to the Mean due to the selected sampling"
    set text [readFile stats.out]
    set blocks [regexp -all -inline {NUMBER[^\n]*\n(?:[^\n]*\n){3}} $text]
    near [reportValue [lindex $blocks 0] "Estimated mean"] -5.0 0.02
    near [reportValue [lindex $blocks 0] "Estimated standard deviation"] 2.0 0.1
    near [reportValue [lindex $blocks 1] "Estimated mean"] -1.0 0.1
    regexp {\n#    1      2       ( |-)(\S+) +#} $text -> sign correlation
    equal $sign " "
    near $correlation [expr {sqrt(0.5)}] 0.1
    foreach line [split [string trimright $text] \n] {
        holds {[string length $line] == 71 || [string length $line] == 0}
    }
    # The estimate stops on its c.o.v. long before the maximum.
    holds {[string first "Failure did not occur" $text] < 0}
    runImportanceSamplingAnalysis one.out -type responseStatistics -maxNum 2
    contains [readFile one.out] "#  RESPONSE CORRELATION COEFFICIENTS"
}

# The statistics of variables that are not normal are those of their own distributions: the
# draws were about the image of the means, which lies off the origin of the standard normal
# space, and gave a lognormal variable of mean 200 the mean 204.16. Each row: the variables, a
# correlation of the first two, and the limit states with their means and standard deviations.
reliabilityScenario "response statistics follow the distributions of the variables" {
    foreach {variables rho functions} {
        {lognormal 200 40} 0 {{$par(1)} 200 40}
        {gumbel 100 30} 0 {{$par(1)} 100 30}
        {exponential 2 2} 0 {{$par(1) - 1} 1 2}
        {lognormal 200 40 gumbel 100 30} 0.5
            {{$par(1) - $par(2)} 100 36.0555127546399 {$par(1) + 2 * $par(2)} 400 87.177978870813}
    } {
        reliabilityModel 1 1
        set tag 0
        foreach {type mean stdv} $variables {
            randomVariable [incr tag] $type -mean $mean -stdv $stdv
            parameter $tag randomVariable $tag
        }
        if {$rho != 0} {
            correlate 1 2 $rho
            probabilityTransformation Nataf
        }
        set tag 0
        foreach {expression mean stdv} $functions {
            performanceFunction [incr tag] $expression
        }
        components
        set samples 20000
        captureMessages {
            runImportanceSamplingAnalysis stats.out -type responseStatistics -maxNum $samples \
                -targetCOV 0
        }
        set blocks [regexp -all -inline {NUMBER[^\n]*\n(?:[^\n]*\n){3}} [readFile stats.out]]
        foreach {expression mean stdv} $functions block $blocks {
            # Within four standard errors of the mean, and a tenth of the deviation.
            near [reportValue $block "Estimated mean"] $mean \
                [expr {4 * $stdv / sqrt($samples) / $mean}]
            near [reportValue $block "Estimated standard deviation"] $stdv 0.1
        }
    }
}

reliabilityScenario "a restart goes on from the stored estimates and seed" {
    standardNormals {0}
    performanceFunction 1 {0.5 - $par(1)}
    components
    runImportanceSamplingAnalysis whole.out -maxNum 30 -targetCOV 0
    runImportanceSamplingAnalysis part.out -maxNum 12 -targetCOV 0 -print 2
    set restart [readLines restart_part.out]
    equal [lindex $restart 0] 12
    runImportanceSamplingAnalysis part.out -maxNum 30 -targetCOV 0 -print 2
    set whole [readFile whole.out]
    set part [readFile part.out]
    # Every weight is 1: the continued estimate is a failure fraction of all 30 samples, and at
    # least the failures of the first 12 remain.
    equal [reportValue $part "Number of simulations"] 30
    set failures [expr {[reportValue $part "pf_sim"] * 30}]
    near $failures [expr {round($failures)}] 1e-3
    regexp {^\s*(\S+)} [lindex $restart 2] -> first
    holds {round($failures) >= round($first * 12)}
    # A restart always draws one more.
    runImportanceSamplingAnalysis part.out -maxNum 31 -targetCOV 1.0 -print 2
    equal [reportValue [readFile part.out] "Number of simulations"] 31
    # The restored samples count toward the least number that the target waits for.
    runImportanceSamplingAnalysis part.out -maxNum 1000 -targetCOV 1.0 -print 2
    equal [reportValue [readFile part.out] "Number of simulations"] 400
    # A restart file that holds 1 and 1 is no restart.
    writeFile restart_part.out "1\n1\n"
    runImportanceSamplingAnalysis part.out -maxNum 30 -targetCOV 0 -print 2
    equal [reportValue [readFile part.out] "pf_sim"] [reportValue $whole "pf_sim"]
}

reliabilityScenario "a restart file of other limit-state functions is not taken up" {
    standardNormals {0}
    performanceFunction 1 {0.5 - $par(1)}
    performanceFunction 2 {1.0 - $par(1)}
    components
    runImportanceSamplingAnalysis fresh.out -maxNum 30 -targetCOV 0
    # One function's file, a file cut short, and counts that are no integers: each made the run
    # go on from estimates of 0 or from estimates that were not its own.
    foreach restart {"12\n5\n0.25  0.1 \n" "12\n5\n0.25  0.1 \n0.1" "12.5\n5\n0.2 0.1\n0.1 0.2\n"
                     "12\n5\n0.2 0.1\n0.1 -0.2\n"} {
        writeFile restart_part.out $restart
        prints {runImportanceSamplingAnalysis part.out -maxNum 30 -targetCOV 0 -print 2} \
            "WARNING: restart_part.out does not hold a restart of this analysis of 2 limit-state functions; starting afresh"
        equal [readFile part.out] [readFile fresh.out]
    }
}

reliabilityScenario "a restart at the largest count draws one more sample and stops" {
    # The sample number after a count of 2147483646 passed an int's range: the run went on from
    # -2147483648 without end.
    standardNormals {2.0 0}
    performanceFunction 1 {2.0 - $par(1)}
    components
    writeFile restart_part.out "2147483646\n5\n0.1  0.01 \n"
    runImportanceSamplingAnalysis part.out -maxNum 2147483647 -targetCOV 0 -print 2
    equal [reportValue [readFile part.out] "Number of simulations"] 2147483647
    equal [lindex [readLines restart_part.out] 0] 2147483647
    writeFile _restart.tmp "0.1\n0.01\n2147483646\n5\n7\n"
    set messages [captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName planes.out -print 2 -maxNum 2147483647 \
            -targetCOV 0
    }]
    contains $messages "numOfGFunEvaluations = 8     numOfSimulations = 2147483647"
    equal [lindex [readLines _restart.tmp] 2] 2147483647
    # A seed or a count of evaluations beyond an int is no restart of this analysis.
    foreach restart {"0.1\n0.01\n5\n1e300\n7\n" "0.1\n0.01\n5\n5\n3e9\n"} {
        writeFile _restart.tmp $restart
        prints {runOrthogonalPlaneSamplingAnalysis -fileName planes.out -print 2 -maxNum 2} \
            "WARNING: _restart.tmp does not hold a restart of this analysis; starting afresh"
    }
}

reliabilityScenario "a restart keeps an estimate of any size in full" {
    # Sampled about its design point, g = 7.5 - u fails with some 3e-14. Written with ten
    # decimals the estimate read 0, and the restart went on from none.
    standardNormals {7.5}
    performanceFunction 1 {7.5 - $par(1)}
    components
    runImportanceSamplingAnalysis part.out -maxNum 20 -targetCOV 0 -print 2
    set twenty [reportValue [readFile part.out] "pf_sim"]
    lassign [lindex [readLines restart_part.out] 2] kept cov
    near $kept $twenty 1e-4
    near $cov [reportValue [readFile part.out] "of pf\\)"] 1e-4
    # One more sample adds a weight of 0 or more to the twenty restored.
    runImportanceSamplingAnalysis part.out -maxNum 21 -targetCOV 0 -print 2
    equal [reportValue [readFile part.out] "Number of simulations"] 21
    holds {[reportValue [readFile part.out] "pf_sim"] >= 20.0 / 21.0 * $kept * (1 - 1e-4)}
    lassign [lindex [readLines restart_part.out] 2] continued
    near $continued [reportValue [readFile part.out] "pf_sim"] 1e-4
}

reliabilityScenario "sampling that cannot run fails" {
    standardNormals {0}
    performanceFunction 1 {-1.0 - $par(1)}
    performanceFunction 2 {$undefined - $par(1)}
    components
    fails {runImportanceSamplingAnalysis s.out -type outCrossingFailureProbability} \
        "ERROR: Invalid analysis type tag found in sampling analysis."
    fails {runImportanceSamplingAnalysis s.out -maxNum 5} "could not be evaluated"
    fails {runImportanceSamplingAnalysis no/such/dir/s.out} "could not open the report file"
    fails {runImportanceSamplingAnalysis s.out -type responseStatistics -print 2} \
        "cannot be \n used together with the response statistics option."
}

reliabilityScenario "no failure: every sample is drawn and the report says so" {
    standardNormals {0}
    performanceFunction 1 {100.0 - $par(1)}
    components
    prints {runImportanceSamplingAnalysis s.out -maxNum 1} \
        "WARNING: Failure did not occur for any of the limit-state functions."
    contains [readFile s.out] "#  Failure did not occur, or zero response!                           #"
    runImportanceSamplingAnalysis s.out -maxNum 1 -type saveGvalues
    equal [llength [readLines s.out]] 2
}

proc phiDensity {x} {
    return [expr {exp(-0.5 * $x * $x) / sqrt(2 * acos(-1))}]
}

reliabilityScenario "orthogonal planes: a plane through its design point has no spread" {
    standardNormals {1.2 1.6}
    performanceFunction 1 {2.0 - 0.6 * $par(1) - 0.8 * $par(2)}
    components
    # Every line meets the plane at its first point; the c.o.v. of 0 from the second sample on
    # stops the run at the least number of samples.
    set messages [captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 1000 -print 1
    }]
    contains $messages "numOfGFunEvaluations = 400     numOfSimulations = 400"
    set lines [readLines planes.out]
    equal [lindex $lines 0] "Failure Probability,c.o.v."
    foreach line [lrange $lines 1 400] {
        near [lindex $line 0] [getStdNormalCDF -2.0] 1e-5
    }
    near [lindex $lines 2 1] 0 0
    # The result file is appended by every run; a maximum below the least number stops first.
    captureMessages {runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 50 -print 1}
    equal [llength [lsearch -all [readLines planes.out] "*numOfGFunEvaluations = 400 *"]] 1
    equal [llength [lsearch -all [readLines planes.out] "*numOfGFunEvaluations = 50 *"]] 1
    # Silent, it adds nothing to the file; its estimate and c.o.v. are its result.
    set before [readFile planes.out]
    captureMessages {
        set result [runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 50 -print 0]
    }
    equal [readFile planes.out] $before
    equal [llength $result] 2
    near [lindex $result 0] [getStdNormalCDF -2.0] 1e-5
    near [lindex $result 1] 0 1e-9
}

# Without a start point away from the origin the lines run about the design point of FORM.
reliabilityScenario "orthogonal planes after FORM sample about its design point" {
    standardNormals {0 0}
    performanceFunction 1 {3.0 - $par(1) - $par(2)}
    components
    probabilityTransformation AllIndependent
    fails {runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 400 -targetCOV 0} \
        "the design point is the origin of the standard normal space; run FORM first"
    searchWith
    runFORMAnalysis form.out
    near [betaFORM 1] [expr {3 / sqrt(2)}] 1e-6
    captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName planes.out -maxNum 400 -targetCOV 0
    }
    lassign [lindex [readLines planes.out] end-2] estimate cov
    near $estimate [getStdNormalCDF [expr {-3 / sqrt(2)}]] 1e-5
    near $cov 0 1e-9
}

reliabilityScenario "orthogonal planes: a count of samples or of iterations below 1 is refused" {
    standardNormals {1.2 1.6}
    performanceFunction 1 {2.0 - 0.6 * $par(1) - 0.8 * $par(2)}
    components
    foreach {option value} {-maxNum 0 -maxNum -5 -maxIter 0 -maxIter -1} {
        fails {runOrthogonalPlaneSamplingAnalysis -fileName planes.out $option $value} \
            "runOrthogonalPlaneSamplingAnalysis $option $value is not a count"
    }
    equal [file exists planes.out] 0
}

reliabilityScenario "orthogonal planes: the zero of a curved surface on every line" {
    standardNormals {2.5 0}
    performanceFunction 1 {2.5 - $par(1) - 0.1 * $par(2) ** 2}
    components
    captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName curved.out -maxNum 300 -targetCOV 0 \
            -funcTol 1e-8 -varTol 1e-6
    }
    # Each line (t, z) meets the surface at t = 2.5 - 0.1 z^2.
    proc contribution {z} {
        return [expr {[phiDensity $z] * [getStdNormalCDF [expr {-2.5 + 0.1 * $z * $z}]]}]
    }
    set exact 0.0
    set d 0.01
    for {set z -8.0} {$z < 8.0} {set z [expr {$z + $d}]} {
        set exact [expr {$exact + $d * [contribution [expr {$z + $d / 2}]]}]
    }
    set lines [readLines curved.out]
    near [lindex $lines end-2 0] $exact 0.1
    contains [lindex $lines end-1] "numOfSimulations = 300"
}

reliabilityScenario "orthogonal planes: out-crossing needs a run through time" {
    standardNormals {2.5 0}
    performanceFunction 1 {2.5 - $par(1) - 0.1 * $par(2) ** 2}
    components
    # The second function is the limit state a little later, which a script cannot tell.
    fails {runOrthogonalPlaneSamplingAnalysis -fileName crossing.out -type outCrossing} \
        "the out-crossing mode needs a function evaluator that runs the model through time"
    holds {![file exists crossing.out]}
}

reliabilityScenario "orthogonal planes: what stops the run, and another analysis's restart file" {
    standardNormals {0 0}
    performanceFunction 1 {2.0 - $par(1)}
    components
    fails {runOrthogonalPlaneSamplingAnalysis -fileName p.out} "the design point is the origin"
    fails {runOrthogonalPlaneSamplingAnalysis -maxNum 5} "needs -fileName"
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    standardNormals {2.0 0}
    performanceFunction 1 {2.0 - $par(1)}
    components
    writeFile _restart.tmp "3\n7\n"
    prints {runOrthogonalPlaneSamplingAnalysis -fileName p.out -print 2 -maxNum 1} \
        "WARNING: _restart.tmp does not hold a restart of this analysis; starting afresh"
    set restart [readLines _restart.tmp]
    equal [llength $restart] 5
    equal [lindex $restart 2] 2
    # Its own file is taken up: the run goes on at sample 3 and keeps the evaluations.
    set messages [captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName p.out -print 2 -maxNum 3 -targetCOV -1
    }]
    contains $messages "Sample #3:"
    holds {[string first "Sample #1:" $messages] < 0}
    contains $messages "numOfGFunEvaluations = 3     numOfSimulations = 3"
}

reliabilityScenario "Monte Carlo response: samples to the file, the script after each" {
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 lognormal -mean 5 -stdv 1
    randomNumberGenerator CStdLib
    writeFile response.tcl "incr ::runs\n"
    set ::runs 0
    prints {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 3 -print 1 \
                -tclFileToRun response.tcl} "Sample #2:"
    equal $::runs 3
    set lines [readLines m.out]
    equal [llength $lines] 6
    foreach {normal lognormal} $lines {
        holds {$lognormal > 0 && abs($normal - 10) < 10}
    }
    # A restart goes on from the stored count and appends.
    runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 2 -print 2
    equal [readLines _restart.tmp] [list [lindex [readLines _restart.tmp] 0] 2]
    set messages [captureMessages {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 5 -print 2}]
    contains $messages "Sample #2:"
    holds {[string first "Sample #1:" $messages] < 0}
    equal [llength [readLines m.out]] 10
    # Five numbers are the orthogonal-plane sampling's: no restart.
    writeFile _restart.tmp "0.1\n0.2\n3\n4\n5\n"
    prints {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 1 -print 2} \
        "does not hold a restart of this analysis"
    equal [llength [readLines m.out]] 2
    runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 0
    equal [readFile m.out] ""
    writeFile m.out "kept\n"
    fails {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum -1} \
        "ERROR: runMonteCarloResponseAnalysis -maxNum must be a count of samples, not -1"
    equal [readFile m.out] "kept\n"
    writeFile broken.tcl "error broken\n"
    fails {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 2 -tclFileToRun broken.tcl} \
        "MonteCarloResponseAnalysis: the file broken.tcl can not be run!"
}
