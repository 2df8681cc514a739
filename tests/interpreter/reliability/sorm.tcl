# SORM from a script: curvatures at the FORM design point and the improved Breitung formula.
package require check
package require designPoints

# Standard normal variables, two unless said, the limit-state functions given as tag and
# expression, and a precise search.
proc standardPair {functions {count 2}} {
    reliabilityModel 1 1
    for {set k 1} {$k <= $count} {incr k} {
        randomVariable $k normal -mean 0 -stdv 1
        parameter $k randomVariable $k
    }
    foreach {tag expression} $functions {
        performanceFunction $tag $expression
    }
    startPoint Mean
    searchWith {functionEvaluator Tcl} 1e-9
}

# pf2 = (1 - Phi(beta)) / sqrt(1 + psi kappa), psi = phi(beta) / Phi(-beta).
proc breitung {beta kappa} {
    set tail [getStdNormalCDF [expr {-$beta}]]
    set psi [expr {[getStdNormalPDF $beta] / $tail}]
    return [expr {(1 - [getStdNormalCDF $beta]) / sqrt(1 + $psi * $kappa)}]
}

scenario "a parabola turned against the variables: kappa = 0.2 and the Breitung pf2" {
    # a = (1, 1)/sqrt(2), b = (1, -1)/sqrt(2): the surface a.u = 3 + 0.1 (b.u)^2.
    set r [expr {sqrt(0.5)}]
    standardPair [list 1 \
        "3 - $r * (\$par(1) + \$par(2)) + 0.1 * ($r * (\$par(1) - \$par(2)))**2"]
    fails {findCurvatures firstPrincipal} "Need theFORMAnalysis before a findCurvatures"
    runFORMAnalysis form.out
    near [betaFORM 1] 3.0 1e-7
    fails {findCurvatures curvatureFitting} "Need theHessianEvaluator before curvatureFitting"
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    prints {runSORMAnalysis sorm.out} "SORM curvatures: 0.2"
    set pf2 [breitung 3.0 0.2]
    # The forward-difference gradient of FORM costs the last digits.
    near $pfSORM(1) $pf2 1e-4
    near $betaSORM(1) [expr {-[getStdNormalInverseCDF $pf2]}] 1e-5
    set channel [open sorm.out]
    set report [read $channel]
    close $channel
    contains $report "*#  Number of principal curvatures used: ............... 1             #*"
    contains $report "*#  (Curvatures found from search algorithm.)                          #*"
}

# A curvature finder reads the FORM analysis that SORM is given, the last one: it had kept that
# of its creation, whose gradients, of g before it was doubled, made 0.4 of the curvature 0.2.
scenario "the curvatures are those of the last FORM analysis, not of the finder's first" {
    set ::scale 1.0
    standardPair {1 {$scale * (3 - $par(1) + 0.1 * $par(2)**2)}}
    hessianEvaluator FiniteDifference
    foreach finder {curvatureFitting {bySearchAlgorithm 1}} {
        set ::scale 1.0
        runFORMAnalysis form.out
        findCurvatures {*}$finder
        set ::scale 2.0
        runFORMAnalysis form.out
        prints {runSORMAnalysis sorm.out} "SORM curvatures: 0.2"
        near $pfSORM(1) [breitung 3.0 0.2] 1e-3
    }
}

scenario "the perturbation factor sets the finite-difference steps" {
    # g = 3 - u1 - 0.1 u2^2 + 0.2 u2^4: its design point is (3, 0) and its curvature 0.2. A
    # forward difference of step h = 1 / factor gives dg/du2 = -0.1 h at u2 = 0, which the search
    # aligns with u at u2 = 0.75 h; a central second difference gives -0.2 + 0.4 h^2.
    standardPair {1 {3 - $par(1) - 0.1 * $par(2)**2 + 0.2 * $par(2)**4}}
    foreach factor {1000 1e5} {
        gradientEvaluator FiniteDifference -pert $factor
        findDesignPoint StepSearch
        runFORMAnalysis form.out
        near $designPointUFORM(1,2) [expr {0.75 / $factor}] 1e-3
    }
    prints {gradientEvaluator FiniteDifference -check} \
        "WARNING: FiniteDifferenceGradient -check is ignored"
    foreach factor {0 -5 inf} {
        fails {gradientEvaluator FiniteDifference -pert $factor} "invalid input: perturbationFactor"
        fails {hessianEvaluator FiniteDifference -pert $factor} "invalid input: perturbationFactor"
    }
    gradientEvaluator FiniteDifference
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    foreach {factor curvature} {2 "-0.0999" 1000 "-0.1999"} {
        prints {hessianEvaluator FiniteDifference -check -pert $factor} \
            "WARNING: FiniteDifferenceHessian -check is ignored"
        findCurvatures curvatureFitting
        prints {runSORMAnalysis sorm.out} "SORM curvatures: $curvature"
    }
}

scenario "a plane has no curvature; a surface bent round the origin fails" {
    standardPair {1 {3 - $par(1)} 2 {3 - $par(1) - 0.16 * $par(2)**2}}
    # The forward difference of u2^2 at u2 = 0 turns the gradient by 1.6e-4 from u.
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-9 -e2 1e-3
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    fails {runSORMAnalysis sorm.out} "bends the surface around the origin"
    near $pfSORM(1) [expr {1 - [getStdNormalCDF 3.0]}] 1e-6
    holds {![info exists pfSORM(2)]}
}

# The turn of alpha over the last step of the search, per length of the step across alpha, is
# positive where the surface bends away from the origin, as the other methods have it; its sign
# had followed the step's side of alpha, -0.19999 with pf 2.3e-3 from (2, 0.5). A step along alpha
# measures nothing: from the mean it gave 1e-6 or 0, and SORM was FORM in silence.
scenario "the first principal curvature of FORM, and the commands' prerequisites" {
    standardPair {1 {3 - $par(1)} 2 {3 - $par(2) + 0.1 * $par(1)**2}}
    fails {runSORMAnalysis} "Wrong number of arguments to SORM analysis"
    fails {runSORMAnalysis sorm.out} "Need theFindCurvatures before a SORMAnalysis"
    runFORMAnalysis form.out
    findCurvatures firstPrincipal
    fails {runSORMAnalysis sorm.out} "the last step of the FORM search of limit-state function 1\
        ran along alpha and measured no curvature"
    set file [open start.txt w]
    puts $file "2 0.5"
    close $file
    startPoint -file start.txt
    runFORMAnalysis form.out
    findCurvatures firstPrincipal
    runSORMAnalysis sorm.out
    near $betaSORM(1) 3.0 1e-6
    near $curvatureFORM(1) 0.0 1e-9
    near $curvatureFORM(2) 0.2 1e-6
    near $pfSORM(2) [breitung 3.0 0.2] 1e-6
    fails {findCurvatures bySearchAlgorithm x} "invalid input: numberOfCurvatures"
    fails {runFORMAnalysis [file join no dir f.out]}
    fails {findCurvatures firstPrincipal} "Need theFORMAnalysis"
    fails {hessianEvaluator SQP_BFGS} "Need theSQPSearchDirection"
}

# The values of the parameters are those of the design point, in the model and in the script.
proc atDesignPoint {} {
    foreach k [getRVTags] {
        near $::par($k) $::designPointXFORM(1,$k) 1e-12
    }
}

# Runs FORM on a model that stops converging `runs` model runs after FORM is done.
proc stopsConvergingAfterFORM {runs} {
    set ::runs 0
    set ::allowed 1000000
    functionEvaluator Tcl -command {
        if {[incr ::runs] > $::allowed} {error "the model does not converge"}
    }
    gradientEvaluator FiniteDifference
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    set ::allowed [expr {$::runs + $runs}]
}

scenario "curvature fitting leaves the design point behind it" {
    set r [expr {sqrt(0.5)}]
    standardPair [list 1 \
        "3 - $r * (\$par(1) + \$par(2)) + 0.1 * ($r * (\$par(1) - \$par(2)))**2"]
    runFORMAnalysis form.out
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    runSORMAnalysis sorm.out
    atDesignPoint

    # The Hessian's first run succeeds, its second fails.
    stopsConvergingAfterFORM 1
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    fails {runSORMAnalysis sorm.out} "could not compute hessian"
    atDesignPoint
}

# Standard normal variables 1 ... n and the limit state 3 - a.u + sum kappa_j (q_j.u)^2 / 2, whose
# design point is 3 a and whose principal curvatures are the kappa_j along the q_j: a and the q_j
# are the columns of the reflection I - 2 w w^T / w.w, w = (1, 2, ..., n), turned against every
# variable. Unless `exact` is 0, the gradient is given with g, and FORM finds the design point
# to the last digit.
proc turnedSurface {curvatures {exact 1}} {
    set n [expr {[llength $curvatures] + 1}]
    set ww [expr {$n * ($n + 1) * (2 * $n + 1) / 6.0}]
    set along {}
    for {set j 1} {$j <= $n} {incr j} {
        set terms {}
        for {set i 1} {$i <= $n} {incr i} {
            set q [expr {($i == $j) - 2.0 * $i * $j / $ww}]
            lappend terms "$q * \$par($i)"
        }
        lappend along "([join $terms +])"
    }
    set g "3 - [lindex $along 0]"
    foreach kappa $curvatures projection [lrange $along 1 end] {
        append g " + 0.5 * $kappa * $projection**2"
    }
    standardPair [list 1 $g] $n
    if {!$exact} {
        # The forward-difference gradient aligns u* with alpha to some 1e-5 only.
        reliabilityConvergenceCheck Standard -print 0 -e1 1e-6 -e2 1e-4
        findDesignPoint StepSearch
        return
    }
    for {set i 1} {$i <= $n} {incr i} {
        set gradient "-([expr {($i == 1) - 2.0 * $i / $ww}])"
        foreach kappa $curvatures projection [lrange $along 1 end] j [lrange [iota $n] 1 end] {
            set q [expr {($i == $j) - 2.0 * $i * $j / $ww}]
            append gradient " + $kappa * $q * $projection"
        }
        gradPerformanceFunction 1 $i $gradient
    }
}

proc iota {n} {
    set values {}
    for {set k 1} {$k <= $n} {incr k} {
        lappend values $k
    }
    return $values
}

# The curvatures that a SORM analysis prints.
proc sormCurvatures {} {
    set messages [captureMessages {uplevel #0 {runSORMAnalysis sorm.out}}]
    regexp {SORM curvatures: ([^\n]*)} $messages -> curvatures
    return $curvatures
}

# Phi(-beta) prod (1 + psi kappa)^(-1/2), psi = phi(beta) / Phi(-beta).
proc closedForm {beta curvatures} {
    set tail [getStdNormalCDF [expr {-$beta}]]
    set psi [expr {[getStdNormalPDF $beta] / $tail}]
    set pf $tail
    foreach kappa $curvatures {
        set pf [expr {$pf / sqrt(1 + $psi * $kappa)}]
    }
    return $pf
}

# Three standard normals and g = 3 - u_a + 0.15 u_b^2 - 0.05 u_c^2 with its exact gradient: alpha
# lies along u_a, and the curvatures are 0.3 along u_b and -0.1 along u_c.
proc alongOneVariable {a b c} {
    standardPair [list 1 "3 - \$par($a) + 0.15 * \$par($b)**2 - 0.05 * \$par($c)**2"] 3
    gradPerformanceFunction 1 $a -1
    gradPerformanceFunction 1 $b "0.3 * \$par($b)"
    gradPerformanceFunction 1 $c "-0.1 * \$par($c)"
}

scenario "curvature fitting keeps both curvatures whichever variable alpha lies along" {
    foreach {a b c} {1 2 3  2 1 3  3 1 2  1 3 2  2 3 1} {
        alongOneVariable $a $b $c
        runFORMAnalysis form.out
        near [betaFORM 1] 3.0 1e-9
        hessianEvaluator FiniteDifference
        findCurvatures curvatureFitting
        near [lsort -real [sormCurvatures]] {-0.1 0.3} 1e-5
        near $pfSORM(1) [closedForm 3.0 {0.3 -0.1}] 1e-5
    }
}

scenario "successive searches find the turned curvatures 0.3 and -0.1 as curvature fitting does" {
    turnedSurface {0.3 -0.1} 0
    runFORMAnalysis form.out
    near [betaFORM 1] 3.0 1e-7
    findCurvatures bySearchAlgorithm 2
    # FORM's forward-difference gradient costs the fifth digit.
    near [sormCurvatures] {0.3 -0.1} 1e-4
    set search $pfSORM(1)
    near $search [closedForm 3.0 {0.3 -0.1}] 1e-4
    hessianEvaluator FiniteDifference
    findCurvatures curvatureFitting
    runSORMAnalysis sorm.out
    near $search $pfSORM(1) 1e-8
    # One curvature: the one that changes ln pf most.
    findCurvatures bySearchAlgorithm 1
    near [sormCurvatures] 0.3 1e-4
    near $pfSORM(1) [closedForm 3.0 {0.3}] 1e-4
    contains [readFile sorm.out] "*#  Number of principal curvatures used: ............... 1   *"
    contains [readFile sorm.out] "*#  (Curvatures found from search algorithm.)                          #*"
    # None: the first-order probability.
    findCurvatures bySearchAlgorithm 0
    runSORMAnalysis sorm.out
    near $pfSORM(1) [closedForm 3.0 {}] 1e-6
    # The count is refused where it is given, and the finder of before is gone.
    foreach {count pattern} {
        3 "the limit-state surface of 3 random variables has 2."
        -1 "the limit-state surface of 3 random variables has 2."
        2147483647 "the limit-state surface of 3 random variables has 2."
        2147483648 "ERROR: invalid input: numberOfCurvatures"
    } {
        fails {findCurvatures bySearchAlgorithm $count} $pattern
        fails {runSORMAnalysis sorm.out} "Need theFindCurvatures before a SORMAnalysis"
    }
}

scenario "with one variable more the two that matter most come first: 0.3, then -0.1 before 0.12" {
    # |ln(1 + psi kappa)| at beta = 3: 0.685 for 0.3, 0.397 for -0.1, 0.332 for 0.12.
    turnedSurface {0.12 0.3 -0.1}
    runFORMAnalysis form.out
    findCurvatures bySearchAlgorithm 2
    prints {runSORMAnalysis sorm.out} "SORM curvatures: 0.3 -0.1 "
    near $pfSORM(1) [closedForm 3.0 {0.3 -0.1}] 1e-9
    findCurvatures bySearchAlgorithm 3
    prints {runSORMAnalysis sorm.out} "SORM curvatures: 0.3 -0.1 0.12 "
    near $pfSORM(1) [closedForm 3.0 {0.3 -0.1 0.12}] 1e-9
}

# Six standard normals and g = 3 - u1 + sum kappa_j (q_j.u)^2 / 2, exact gradient given: alpha is
# e1, and the first curvature lies along an axis orthogonal to where the search starts in the
# tangent plane, 1 + frac(k phi) for u_k, k = 2 ... 6. The other axes are turned against the
# variables and the start.
proc hiddenFromTheStart {curvatures} {
    set phi [expr {(1 + sqrt(5)) / 2}]
    set start {}
    for {set k 2} {$k <= 6} {incr k} {
        lappend start [expr {1 + fmod($k * $phi, 1)}]
    }
    # Gram-Schmidt over the tangent coordinates u2 ... u6.
    set axes {}
    foreach w [list [list [lindex $start 1] [expr {-[lindex $start 0]}] 0 0 0] \
                   {1 2 3 4 5} {5 -1 2 0 3} {0 4 -1 3 1} {2 0 1 -3 1}] {
        foreach q $axes {
            set dot 0.0
            foreach a $w b $q {set dot [expr {$dot + $a * $b}]}
            set w [lmap a $w b $q {expr {$a - $dot * $b}}]
        }
        set length [expr {sqrt([tcl::mathop::+ {*}[lmap a $w {expr {$a * $a}}]])}]
        lappend axes [lmap a $w {expr {$a / $length}}]
    }
    set g "3 - \$par(1)"
    set gradients [lrepeat 6 ""]
    lset gradients 0 "-1"
    foreach kappa $curvatures q $axes {
        set terms {}
        foreach a $q k {2 3 4 5 6} {lappend terms "$a * \$par($k)"}
        set along "([join $terms +])"
        append g " + 0.5 * $kappa * $along**2"
        foreach a $q k {1 2 3 4 5} {
            lset gradients $k "[lindex $gradients $k] + $kappa * $a * $along"
        }
    }
    standardPair [list 1 $g] 6
    foreach gradient $gradients k {1 2 3 4 5 6} {
        gradPerformanceFunction 1 $k $gradient
    }
}

scenario "the searches find a curvature whose axis is orthogonal to their first start" {
    # In order of |ln(1 + psi kappa)|: the first, 0.05, 0.02, -0.01, 0.
    foreach first {0.3 -0.15} {
        hiddenFromTheStart [list $first 0.05 0 -0.01 0.02]
        runFORMAnalysis form.out
        near [betaFORM 1] 3.0 1e-12
        foreach {count expected} [list 1 [list $first] 2 [list $first 0.05] \
                                      3 [list $first 0.05 0.02]] {
            findCurvatures bySearchAlgorithm $count
            near [sormCurvatures] $expected 1e-6
            near $pfSORM(1) [closedForm 3.0 $expected] 1e-6
        }
    }
}

scenario "a plane has no curvature to find, and SORM gives FORM's probability" {
    turnedSurface {0 0 0}
    runFORMAnalysis form.out
    findCurvatures bySearchAlgorithm 3
    runSORMAnalysis sorm.out
    near $pfSORM(1) $pfFORM(1) 1e-9
    near $betaSORM(1) [betaFORM 1] 1e-9
}

scenario "the search leaves the design point behind it, also when it cannot run the model" {
    turnedSurface {0.3 -0.1}
    runFORMAnalysis form.out
    findCurvatures bySearchAlgorithm 2
    runSORMAnalysis sorm.out
    atDesignPoint

    stopsConvergingAfterFORM 0
    findCurvatures bySearchAlgorithm 1
    fails {runSORMAnalysis sorm.out} \
        "could not run the model near the design point.*curvatures for limit-state function number 1."
    atDesignPoint
    fails {gradientEvaluator Other}
    fails {findCurvatures bySearchAlgorithm 1} "Need theGradientEvaluator before bySearchAlgorithm"
}
