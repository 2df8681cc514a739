# System reliability from a script: the multinormal estimators and the bounds against integrals
# computed here by conditioning.
package require check
package require designPoints

proc phiDensity {x} {
    return [expr {exp(-0.5 * $x * $x) / sqrt(2 * acos(-1))}]
}

# Simpson's rule of a one-argument command over [a, b].
proc simpson {command a b {intervals 400}} {
    set d [expr {($b - $a) / double($intervals)}]
    set sum [expr {[{*}$command $a] + [{*}$command $b]}]
    for {set i 1} {$i < $intervals} {incr i} {
        set sum [expr {$sum + ($i % 2 ? 4 : 2) * [{*}$command [expr {$a + $i * $d}]]}]
    }
    return [expr {$sum * $d / 3}]
}

# Phi2(h, k; rho) = the integral up to h of phi(x) Phi((k - rho x) / sqrt(1 - rho^2)).
proc conditionalPair {k rho x} {
    set s [expr {sqrt(1 - $rho * $rho)}]
    return [expr {[phiDensity $x] * [getStdNormalCDF [expr {($k - $rho * $x) / $s}]]}]
}
proc phi2 {h k rho {intervals 400}} {
    return [simpson [list conditionalPair $k $rho] -9.0 $h $intervals]
}

# Phi3(b; R) by conditioning on the first variable.
proc conditionalTriple {b2 b3 r12 r13 r23 x} {
    set s2 [expr {sqrt(1 - $r12 * $r12)}]
    set s3 [expr {sqrt(1 - $r13 * $r13)}]
    set r [expr {($r23 - $r12 * $r13) / ($s2 * $s3)}]
    set h [expr {($b2 - $r12 * $x) / $s2}]
    set k [expr {($b3 - $r13 * $x) / $s3}]
    return [expr {[phiDensity $x] * [phi2 $h $k $r 120]}]
}
proc phi3 {b1 b2 b3 r12 r13 r23} {
    return [simpson [list conditionalTriple $b2 $b3 $r12 $r13 $r23] -9.0 $b1 120]
}

# A standard normal variable through parameter 1, the given performance functions of it (by
# default one, 9) and the Tcl evaluator: the model of the analyses that read betas from files.
proc oneComponent {{functions {9 {1 - $par(1)}}}} {
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    foreach {tag expression} $functions {
        performanceFunction $tag $expression
    }
    functionEvaluator Tcl
}

# The estimate and the bounds of a report, in that order.
proc systemResults {name} {
    set text [readFile $name]
    regexp {failure estimate \([A-Z]+\): \.+ (\S+)} $text -> estimate
    set result [list $estimate]
    foreach {-> value} [regexp -all -inline {probability bound: \.+ (\S+)} $text] {
        lappend result $value
    }
    return $result
}

# The FORM results live in global arrays, so the analysis runs at the global level.
proc systemRun {method type args} {
    uplevel #0 [list runSystemAnalysis system.out $method $type {*}$args]
    return [systemResults system.out]
}

# Two standard normals and the planes 2 - u1 and 1.5 - 0.6 u1 - 0.8 u2: rho = 0.6.
proc twoPlanes {} {
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {2.0 - $par(1)}
    performanceFunction 2 {1.5 - 0.6 * $par(1) - 0.8 * $par(2)}
    startPoint Mean
    searchWith {functionEvaluator Tcl} 1e-9
    uplevel #0 {runFORMAnalysis form.out}
}

reliabilityScenario "two planes: every estimator against the bivariate integral" {
    twoPlanes
    set parallel [phi2 -2.0 -1.5 0.6]
    set series [expr {1 - [phi2 2.0 1.5 0.6]}]
    # Failure of 1 with 2 safe: Z1 > 2 and Z2 < 1.5.
    set mixed [phi2 -2.0 1.5 -0.6]
    cutset 1 1 -2
    # The samplers are seeded from the clock. A tolerance they cannot meet makes them draw all
    # 100000 samples, where 2% is some 30 of their spreads.
    foreach {method tolerance} {PCM 1e-5 IPCM 1e-5 MVN 2e-2 SCIS 2e-2} {
        near [lindex [systemRun $method allInParallel -Nmax 100000 -tol 1e-6] 0] $parallel \
            $tolerance
        near [lindex [systemRun $method allInSeries -Nmax 100000 -tol 1e-6] 0] $series $tolerance
        near [systemRun $method cutsets -Nmax 100000 -tol 1e-6] [list $mixed $mixed] $tolerance
    }
    # The bimodal bounds of two components are exact; the Frechet bounds are not.
    near [lrange [systemRun PCM allInSeries] 1 2] [list $series $series] 1e-5
    set p1 [getStdNormalCDF -2.0]
    set p2 [getStdNormalCDF -1.5]
    near [lrange [systemRun PCM allInParallel] 1 2] [list [expr {max(0, $p1 + $p2 - 1)}] $p1] 1e-5
}

reliabilityScenario "cut sets: inclusion and exclusion over unions" {
    twoPlanes
    set p2 [getStdNormalCDF -1.5]
    set series [expr {1 - [phi2 2.0 1.5 0.6]}]
    cutset 1 1
    cutset 2 2
    near [systemRun IPCM cutsets] [list $series [expr {[getStdNormalCDF -2.0] + $p2}]] 1e-5
    # {1 2} or {2} is {2}: their union holds component 2 once.
    remove cutset 1
    cutset 3 1 2
    near [lindex [systemRun PCM cutsets] 0] $p2 1e-5
    contains [readFile system.out] \
        "#  General upper probability bound: ................... *  #\n#   "
    remove cutset 2
    remove cutset 3
    prints {runSystemAnalysis system.out PCM cutsets} \
        "PCM::analyze WARNING - not enough cutsets available in domain"
    near [systemRun PCM cutsets] {0 0} 0
}

reliabilityScenario "beta and rho files: correlations near one and outside, and Phi2 at the origin" {
    functionEvaluator Tcl
    foreach {rho expected} [list 0.6 [expr {0.25 + asin(0.6) / (2 * acos(-1))}] \
                                -0.3 [expr {0.25 + asin(-0.3) / (2 * acos(-1))}] \
                                1.00000000000001 0.5 -1.00000000000001 0.0 0.0 0.25] {
        writeFile beta.txt "0 0\n"
        writeFile rho.txt "1 $rho\n$rho 1\n"
        set messages [captureMessages {runSystemAnalysis system.out PCM allInParallel beta.txt rho.txt}]
        holds {![string match *Warning* $messages]}
        near [lindex [systemResults system.out] 0] $expected 1e-5
    }
}

# Of a matrix that is no correlation matrix MVN made pf 0.43 of a series system whose valid
# neighbour has 0.028, and PCM, IPCM and SCIS went on from not-a-number probabilities.
reliabilityScenario "beta and rho files that are no system are refused" {
    functionEvaluator Tcl
    foreach {betas rho refusal} {
        "2 2.5 3" "1 0.99 -0.99\n0.99 1 0.99\n-0.99 0.99 1"
        "the rho file rho.txt is not a correlation matrix: it is not positive semidefinite, as the correlations of component 3 contradict"
        "2 2.5 3" "2 0.5 0.3\n0.5 2 0.4\n0.3 0.4 2"
        "entry (1, 1) of the rho file rho.txt, 2, must be 1, the correlation of a component with itself"
        "2 2.5 3" "1 0.5 0.3\n0.2 1 0.4\n0.3 0.4 1"
        "entry (2, 1) of the rho file rho.txt, 0.2, differs from entry (1, 2), 0.5: the matrix is not symmetric"
        "0 0" "1 1.5\n1.5 1"
        "entry (2, 1) of the rho file rho.txt, 1.5, lies outside \[-1, 1\]"
        "2 inf 3" "1 0 0\n0 1 0\n0 0 1"
        "beta 2 of the beta file beta.txt, inf, is not a reliability index: it must be finite and at most 1e+06 in magnitude"
        "2 1e300 3" "1 0 0\n0 1 0\n0 0 1" "beta 2 of the beta file beta.txt, 1e+300, is not a reliability index"
        "-1e300 2 3" "1 0 0\n0 1 0\n0 0 1" "beta 1 of the beta file beta.txt, -1e+300, is not a reliability index"
    } {
        writeFile beta.txt $betas
        writeFile rho.txt $rho
        foreach method {PCM IPCM MVN SCIS} {
            foreach type {allInSeries allInParallel cutsets} {
                fails {runSystemAnalysis system.out $method $type beta.txt rho.txt} \
                    "SystemAnalysis::initialize ERROR - $refusal"
            }
        }
    }
    # Fully correlated components and a large but finite index are a system.
    writeFile beta.txt "2 1e6"
    writeFile rho.txt "1 1\n1 1"
    runSystemAnalysis system.out PCM allInSeries beta.txt rho.txt
    near [lindex [systemResults system.out] 0] [getStdNormalCDF -2] 1e-5
}

reliabilityScenario "three components: the narrowest Ditlevsen bounds enclose the series probability" {
    set betas {2.0 1.5 2.5}
    set rho {{1 0.5 0.3} {0.5 1 0.7} {0.3 0.7 1}}
    oneComponent {1 {1 - $par(1)} 2 {2 - $par(1)} 3 {3 - $par(1)}}
    writeFile beta.txt [join $betas " "]
    writeFile rho.txt [join $rho \n]
    foreach i {0 1 2} {
        lappend p [getStdNormalCDF [expr {-[lindex $betas $i]}]]
        foreach j {0 1 2} {
            if {$i == $j} continue
            set joint($i,$j) [phi2 -[lindex $betas $i] -[lindex $betas $j] \
                                  [lindex $rho $i $j]]
        }
    }
    set lower 0.0
    set upper 1.0
    foreach order {{0 1 2} {0 2 1} {1 0 2} {1 2 0} {2 0 1} {2 1 0}} {
        set first [lindex $order 0]
        set l [lindex $p $first]
        set u $l
        for {set i 1} {$i < 3} {incr i} {
            set k [lindex $order $i]
            set sum 0.0
            set largest 0.0
            foreach j [lrange $order 0 [expr {$i - 1}]] {
                set sum [expr {$sum + $joint($k,$j)}]
                set largest [expr {max($largest, $joint($k,$j))}]
            }
            set l [expr {$l + max(0, [lindex $p $k] - $sum)}]
            set u [expr {$u + [lindex $p $k] - $largest}]
        }
        set lower [expr {max($lower, $l)}]
        set upper [expr {min($upper, $u)}]
    }
    set exact [expr {1 - [phi3 2.0 1.5 2.5 0.5 0.3 0.7]}]
    holds {$lower <= $exact && $exact <= $upper && $lower < $upper}
    foreach {method tolerance} {PCM 2e-2 IPCM 1e-2 MVN 2e-2 SCIS 2e-2} {
        set results [systemRun $method allInSeries -Nmax 100000 -tol 1e-4 beta.txt rho.txt]
        near [lrange $results 1 2] [list $lower $upper] 1e-5
        near [lindex $results 0] $exact $tolerance
    }
    # Positions in the files are unsigned; combining two cut sets needs the FORM data.
    cutset 1 1 3
    near [lindex [systemRun PCM cutsets beta.txt rho.txt] 0] $joint(0,2) 1e-5
    cutset 2 2
    fails {runSystemAnalysis system.out PCM cutsets beta.txt rho.txt} \
        "PCM::analyze WARNING - failed to set permutations of cut sets"
}

reliabilityScenario "the command's words, its sample settings and unreadable files" {
    oneComponent
    fails {runSystemAnalysis system.out PCM allInSeries} \
        "SystemAnalysis::initialize ERROR - no FORM results for the limit-state function 9"
    fails {runSystemAnalysis system.out PCM allInSeries -Nmax} \
        "Want: runSystemAnalysis fileName? analysisMethod? (allInParallel | allInSeries) <-Nmax val?> <-tol val?> <B_fileName R_fileName>\nanalysisMethod options are: PCM, IPCM, MVN, and SCIS"
    fails {runSystemAnalysis system.out SCIS allInSeries -Nmax 0} "WARNING invalid Nmax = 0"
    fails {runSystemAnalysis system.out SCIS allInSeries -tol x} "WARNING invalid tol = x"
    fails {runSystemAnalysis system.out PCM both} \
        "ERROR: Invalid system reliability analysis type input:both"
    fails {runSystemAnalysis system.out FOO both} "input:both"
    fails {runSystemAnalysis system.out FOO allInSeries} "input:FOO"
    fails {runSystemAnalysis system.out PCM allInSeries missing.txt rho.txt} \
        "SystemAnalysis::initialize ERROR - could not open beta file missing.txt"
    writeFile beta.txt "1 2"
    fails {runSystemAnalysis system.out PCM allInSeries beta.txt missing.txt} \
        "could not open rho file missing.txt"
    writeFile rho.txt "1 0.5\n0.5"
    fails {runSystemAnalysis system.out PCM allInSeries beta.txt rho.txt} \
        "rho file does not contain the same data size as the beta file"
    writeFile rho.txt "1 0.5\n0.5 1"
    fails {runSystemAnalysis no/such/dir/system.out PCM allInSeries beta.txt rho.txt} \
        "could not open the report file"
    prints {runSystemAnalysis system.out SCIS allInSeries -tol 1e-20 beta.txt rho.txt} \
        "SCIS::SCIS WARNING - SCIS tol input must be greater than "
    prints {runSystemAnalysis system.out MVN allInSeries -Nmax 2147483647 -tol 0.01 beta.txt rho.txt} \
        "MVNcdf::MVNcdf WARNING - MVN Nmax input must be smaller than 2147483647"
    set report [readFile system.out]
    contains $report "#  SYSTEM ANALYSIS RESULTS                                            #\n"
    contains $report "#  Series probability failure estimate (MVN): ......... "
    foreach line [split [string trimright $report] \n] {
        holds {[string length $line] == 71}
    }
}

reliabilityScenario "a system of no limit-state function is refused" {
    oneComponent {}
    foreach method {PCM IPCM MVN SCIS} {
        fails {runSystemAnalysis system.out $method allInSeries} \
            "SystemAnalysis::initialize ERROR - a system of no components"
    }
}

reliabilityScenario "a beta file is as long as its correlation matrix, and holds only numbers" {
    oneComponent
    writeFile rho.txt "1 0.5 0.2\n0.5 1 0.3\n0.2 0.3 1"
    foreach {betas refusal} {
        "" "the beta file beta.txt holds no betas"
        "  \n " "the beta file beta.txt holds no betas"
        "x" "word 1 of the beta file beta.txt, x, is not a number"
        "nan" "word 1 of the beta file beta.txt, nan, is not a number"
        "2.5 abc 3.2" "word 2 of the beta file beta.txt, abc, is not a number"
        "2.5 3.2" "rho file does not contain the same data size as the beta file: 2 betas need 2 x 2 correlations, and rho.txt holds 9"
        "2.5 3.2 1 4" "4 betas need 4 x 4 correlations, and rho.txt holds 9"
    } {
        writeFile beta.txt $betas
        foreach method {PCM IPCM MVN SCIS} {
            fails {runSystemAnalysis system.out $method allInSeries beta.txt rho.txt} $refusal
        }
    }
    writeFile beta.txt "2.5 +3.2 3"
    writeFile rho.txt "1 0.5 0.2\n0.5 1 0.3\n0.2 0.3 x"
    fails {runSystemAnalysis system.out PCM allInSeries beta.txt rho.txt} \
        "word 9 of the rho file rho.txt, x, is not a number"
    writeFile rho.txt "1 0 0\n0 1 0\n0 0 1"
    # Three independent components in parallel: the product of their probabilities.
    runSystemAnalysis system.out PCM allInParallel beta.txt rho.txt
    near [lindex [systemResults system.out] 0] [expr {[getStdNormalCDF -2.5] * [getStdNormalCDF -3.2] * [getStdNormalCDF -3]}] 1e-4
}

# Each method's estimate of a system of the betas and the correlations (rows in a list), relative
# to the expected one.
proc relativeEstimates {methods type betas rho expected} {
    writeFile beta.txt $betas
    writeFile rho.txt [join $rho \n]
    foreach method $methods {
        runSystemAnalysis system.out $method $type beta.txt rho.txt
        lappend relative [expr {[lindex [systemResults system.out] 0] / $expected}]
    }
    return $relative
}

reliabilityScenario "the sampled estimators draw their conditional values deep in the tails" {
    oneComponent
    # Phi2(-9, -9; 0.1), in 40-digit arithmetic. The sampled ones stop at their least number of
    # samples, each within some 1 % here; a conditional value clamped at the quantile of 1e-15
    # would leave some 40 % of them.
    foreach {method tolerance} {MVN 0.3 SCIS 0.3 PCM 1e-5} {
        near [relativeEstimates $method allInParallel {9 9} {{1 0.1} {0.1 1}} 2.434510012493907e-35] \
            1.0 $tolerance
    }
}

reliabilityScenario "systems of large betas keep the digits of their small probabilities" {
    oneComponent
    set independent {{1 0 0} {0 1 0} {0 0 1}}
    foreach {type betas rho expected} {
        allInSeries {9 10} {{1 0.3} {0.3 1}} 1.1286646044840673e-19
        allInSeries {9 9.5 10} {{1 0.2 0.2} {0.2 1 0.2} {0.2 0.2 1}} 1.139159119559445e-19
        allInParallel {9 9} {{1 0.1} {0.1 1}} 2.434510012493907e-35
        allInParallel {5 5.5 6} $independent 5.370379279028279e-24
        allInParallel {9 10 11} $independent 1.643105668440669e-70
        allInSeries {10 12 14} {{1 0.99 0.99} {0.99 1 0.99} {0.99 0.99 1}} 7.619853024160527e-24
    } {
        # In series Phi(-9) + Phi(-10) - Phi2(-9, -10; 0.3), in 40-digit arithmetic, and with
        # three the sum of the components' probabilities, the joint ones being below 1e-36; in
        # parallel Phi2(-9, -9; 0.1), and for independent ones the product of Phi(-beta) by erfc.
        # Of 10, 12 and 14, so correlated that the first all but holds the others, Phi(-10): the
        # others add below 1e-47. IPCM's factors of 1 - 1e-48 and less, each rounded to 1 and
        # taken back through the quantile's clamp near 8, made it 4.4e-16.
        near [relativeEstimates {PCM IPCM} $type $betas [subst $rho] $expected] {1.0 1.0} 1e-5
    }
    # The samplers sum the disjoint probabilities of each component failing with those before it
    # safe, whose samples with the failing one drawn first scatter by little; the betas 7, 8 and 9
    # of correlation 0.8 by a two-factor integral.
    foreach {type betas rho expected} {
        allInSeries {9 10} {{1 0.3} {0.3 1}} 1.1286646044840673e-19
        allInSeries {9 9} {{1 0.5} {0.5 1}} 2.257176640636999e-19
        allInSeries {7 8 9} {{1 0.8 0.8} {0.8 1 0.8} {0.8 0.8 1}} 1.280307931692055e-12
    } {
        set messages [captureMessages {
            near [relativeEstimates {MVN SCIS} $type $betas $rho $expected] {1.0 1.0} 1e-3
        }]
        holds {[string first "below its lower bound" $messages] < 0}
    }
}

reliabilityScenario "samplers whose first samples agree draw on until their spread is measured" {
    oneComponent
    # Two components of correlation 0.999, and four of which two have the correlation -0.999 and
    # the other two 0.5 (a product of two bivariate probabilities). A tolerance such as 2.4e-4
    # stopped both samplers after a few samples that agreed to every digit, at Phi(-2) = 0.02275
    # in series, some 4 % low, and as far off in parallel.
    set pair {{1 0.999} {0.999 1}}
    set four {{1 -0.999 0 0} {-0.999 1 0 0} {0 0 1 0.5} {0 0 0.5 1}}
    foreach {type betas rho expected} [list \
        allInSeries {2 2} $pair 0.02371315695572332 \
        allInParallel {2 2} $pair 0.02178710694063509 \
        allInSeries {2 2 2.5 3} $four 0.05250514661994213] {
        writeFile beta.txt $betas
        writeFile rho.txt [join $rho \n]
        # MVN's tolerance is absolute, at the 99.9 % quantile of its error; SCIS's a c.o.v.
        runSystemAnalysis system.out MVN $type -Nmax 400000 -tol 2.4e-4 beta.txt rho.txt
        near [lindex [systemResults system.out] 0] $expected [expr {3.5e-4 / $expected}]
        # A tolerance that the first samples meet still waits for the least number of them.
        runSystemAnalysis system.out MVN $type -tol 0.5 beta.txt rho.txt
        near [lindex [systemResults system.out] 0] $expected 0.03
        # Four of its c.o.v.
        captureMessages {runSystemAnalysis system.out SCIS $type -Nmax 20000 -tol 0.01 beta.txt rho.txt}
        near [lindex [systemResults system.out] 0] $expected 0.04
    }
}

reliabilityScenario "an estimate that reaches Nmax before its tolerance says so, once" {
    oneComponent
    writeFile beta.txt "2 2.5 3"
    writeFile rho.txt "1 0.5 0.3\n0.5 1 0.4\n0.3 0.4 1"
    foreach {method word measure} {MVN MVNcdf "absolute error" SCIS SCIS c.o.v.} {
        set messages [captureMessages {
            runSystemAnalysis system.out $method allInSeries -Nmax 1000 -tol 1e-9 beta.txt rho.txt
        }]
        # One estimate of the series, whatever the number of its terms.
        set warning "${word}::analyze WARNING - 1 estimate drew all Nmax = 1000 samples before its $measure fell below tol = 1e-09"
        contains $messages $warning
        equal [llength [regexp -all -inline {WARNING - 1 estimate} $messages]] 1
        set report [readFile system.out]
        contains $report "#  Upper series probability bound: *\n#  Estimates that drew Nmax samples before the tol: ... 1             #\n"
        foreach line [split [string trimright $report] \n] {
            holds {[string length $line] == 71}
        }
        # A reachable tolerance adds nothing.
        set messages [captureMessages {
            runSystemAnalysis system.out $method allInSeries -Nmax 100000 -tol 0.05 beta.txt rho.txt
        }]
        holds {[string first "drew all Nmax" $messages] < 0}
        holds {[string first "Estimates that drew" [readFile system.out]] < 0}
    }
}

reliabilityScenario "cut sets whose union holds a limit state and its complement" {
    # Z1 > 1 and Z2 > 1.5, or Z1 <= 1 and Z3 > 2: a union of the two holds component 1 with both
    # signs, of correlation -1, and has probability 0.
    foreach i {1 2 3} {
        randomVariable $i normal -mean 0 -stdv 1
        parameter $i randomVariable $i
    }
    performanceFunction 1 {1.0 - $par(1)}
    performanceFunction 2 {1.5 - $par(2)}
    performanceFunction 3 {2.0 - $par(3)}
    # The complement of 1 as a limit state of its own.
    performanceFunction 4 {$par(1) - 1.0}
    startPoint Mean
    searchWith {functionEvaluator Tcl} 1e-9
    uplevel #0 {runFORMAnalysis form.out}
    set p1 [getStdNormalCDF -1.0]
    set expected [expr {$p1 * [getStdNormalCDF -1.5] + (1 - $p1) * [getStdNormalCDF -2.0]}]
    cutset 1 1 2
    foreach second {-1 4} {
        catch {remove cutset 2}
        cutset 2 $second 3
        foreach {method word} {MVN MVNcdf SCIS SCIS IPCM IPCM} {
            set messages [captureMessages {
                near [lindex [systemRun $method cutsets -Nmax 20000] 0] $expected 1e-6
            }]
            holds {[string first "errorFunction" $messages] < 0}
            if {$method ne "IPCM"} {
                equal [llength [regexp -all -inline {are singular} $messages]] 1
                contains $messages "${word}::analyze WARNING - the correlations of a set of components are singular"
            }
        }
    }
}

reliabilityScenario "a conditional probability of 0 is a factor of 0" {
    oneComponent
    writeFile rho.txt "1 0.5 0.5\n0.5 1 0.5\n0.5 0.5 1"
    # Phi(-40) is 0 in a double, and with it every parallel system's probability and its upper
    # bound. The quantile of a conditional probability of 0, clamped near -8, made IPCM's estimate
    # 8.3e-18 and 5.5e-19; a first limit of -40 made it not a number.
    foreach betas {{2 40 3} {3 3 40} {40 2 3}} {
        writeFile beta.txt $betas
        foreach method {PCM IPCM MVN SCIS} {
            set messages [captureMessages {
                runSystemAnalysis system.out $method allInParallel -Nmax 5000 -tol 0.01 beta.txt \
                    rho.txt
            }]
            lassign [systemResults system.out] estimate lower upper
            holds {$lower <= $estimate && $estimate <= $upper}
            foreach word {norminv errorFunction "drew all Nmax"} {
                holds {[string first $word $messages] < 0}
            }
        }
        # In series the component of beta 40 adds nothing; the bounds of the other two are exact.
        runSystemAnalysis system.out IPCM allInSeries beta.txt rho.txt
        lassign [systemResults system.out] estimate lower upper
        near [list $estimate $upper] [list $lower $lower] 1e-5
    }
}

reliabilityScenario "a term whose every sample agrees is exact at the least number of samples" {
    oneComponent
    # Z1 > 0.5 or Z2 > 0.5 of correlation -0.999: the second term's factor of Z1 <= 0.5 given
    # Z2 > 0.5 is 1 in a double for every sample, which then agree to the bit, and the series
    # probability is 2 Phi(-0.5) to some 1e-100. Such a term drew all Nmax samples and said that
    # it had not converged.
    writeFile beta.txt "0.5 0.5"
    writeFile rho.txt "1 -0.999\n-0.999 1"
    foreach method {MVN SCIS} {
        set messages [captureMessages {
            runSystemAnalysis system.out $method allInSeries -Nmax 5000 -tol 0.01 beta.txt rho.txt
        }]
        near [lindex [systemResults system.out] 0] [expr {2 * [getStdNormalCDF -0.5]}] 1e-5
        holds {[string first "drew all Nmax" $messages] < 0}
        holds {[string first "Estimates that drew" [readFile system.out]] < 0}
    }
}
