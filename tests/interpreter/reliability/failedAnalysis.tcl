# Reliability analyses of a model whose analysis fails at some of their points: a point of a failed
# analysis is no design point, and a sample of one is a failure or refused.
package require check
package require designPoints

# A fibre cantilever of concrete and two layers of steel, 2 long along y, pushed sideways at its
# tip by `load` under a held axial load; it collapses near a sideways load of 151. Loaded in ten
# steps of LoadControl.
proc pushedCantilever {load} {
    reliabilityModel 2 3
    node 1 0 0
    node 2 0 2
    fix 1 1 1 1
    uniaxialMaterial Concrete01 1 -3e4 -0.002 -6000 -0.01
    uniaxialMaterial Steel01 2 4.2e5 2e8 0.01
    section Fiber 1 {
        patch rect 1 16 1 -0.2 -0.2 0.2 0.2
        layer straight 2 3 0.0005 0.16 0.2 0.16 -0.2
        layer straight 2 3 0.0005 -0.16 0.2 -0.16 -0.2
    }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 5 1 1
    pattern Plain 1 Linear "load 2 $load -300 0"
    system BandGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
}

# The sideways load at which the tip moves by 0.03, by bisection of plain analyses.
proc loadOfTipDrift {} {
    set low 125.0
    set high 151.0
    while {$high - $low > 1e-7} {
        set load [expr {($low + $high) / 2}]
        pushedCantilever $load
        if {[analyze 10] == 0 && [nodeDisp 2 1] < 0.03} {
            set low $load
        } else {
            set high $load
        }
    }
    return $low
}

# The tip drift limit 0.03 of the cantilever under a normal sideways load of standard deviation
# 10 and of `mean`, searched by `gradient` and the search `pieces`.
proc driftSearch {gradient pieces {mean 125}} {
    pushedCantilever $mean
    randomVariable 1 normal -mean $mean -stdv 10
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
    parameter 2 node 2 disp 1
    if {$gradient eq "Implicit"} {
        sensitivityAlgorithm -computeAtEachStep
    }
    performanceFunction 1 {0.03 - $par(2)}
    startPoint Mean
    functionEvaluator Tcl -command {reset; analyze 10}
    gradientEvaluator $gradient
    probabilityTransformation AllIndependent
    eval $pieces
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
}

# The first step leaps from the mean past the collapse, where FORM took the point that the failed
# analysis left for the design point (beta 4.574 at 170.74): the search halves such a step until
# the model can be analysed, and goes on from there. A start point past the collapse, which no step
# leads to, stops the search.
scenario "FORM takes no point whose analysis failed for a design point" {
    set design [loadOfTipDrift]
    foreach gradient {Implicit FiniteDifference} {
        foreach {pieces outcome} {
            {searchDirection iHLRF; stepSizeRule Fixed} halves
            {searchDirection iHLRF; meritFunctionCheck AdkZhang; stepSizeRule Armijo} halves
            {searchDirection iHLRF; meritFunctionCheck AdkZhang; stepSizeRule Armijo -initial 1 0}
            finds
            {searchDirection PolakHe; meritFunctionCheck PolakHe; stepSizeRule Fixed} "runs out"
            {searchDirection SQP; meritFunctionCheck SQP; stepSizeRule Fixed} halves
            {stepSizeRule Fixed; rootFinding Secant; searchDirection GradientProjection} finds
        } {
            driftSearch $gradient $pieces
            switch $outcome {
                "runs out" {
                    fails {runFORMAnalysis form.out} "Maximum number of iterations"
                    continue
                }
                halves {
                    prints {runFORMAnalysis form.out} "WARNING SearchWithStepSizeAndStepDirection --\
                        the analysis fails at the point x = (1*) of step 1: the step to it is halved"
                }
                finds {
                    runFORMAnalysis form.out
                }
            }
            near $designPointXFORM(1,1) $design 1e-4
            near [betaFORM 1] [expr {($design - 125) / 10}] 1e-3
        }
        driftSearch $gradient {searchDirection iHLRF; stepSizeRule Fixed} 160
        fails {runFORMAnalysis form.out} "error running analysis\n at the point x = (160) of\
            step 0, which is no design point"
        # The command's result says why, not what the last analysis gave.
        catch {runFORMAnalysis form.out} result
        equal $result "ERROR: runFORMAnalysis found no design point, and so no beta, of\
            limit-state function 1"
        fails {betaFORM 1} "no design point"
    }
}

# A bar 1 long of the uniaxial law `law` under a load at its tip that a Linear series scales by
# `load`, analysed in ten steps of LoadControl.
proc loadedBar {law load} {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial {*}[linsert $law 1 1]
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear [list load 2 $load]
    system BandGeneral
    test NormDispIncr 1e-10 10
    integrator LoadControl 0.1
    analysis Static
}

# A bar of an elastic-perfectly plastic law of strength 100 under a normal load of mean 80 and
# standard deviation 10, whose analysis fails once the load passes the strength; `limit` is the
# performance function.
proc yieldingBar {limit} {
    loadedBar {ElasticPP 1000 0.1} 80
    randomVariable 1 normal -mean 80 -stdv 10
    parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
    parameter 2 node 2 disp 1
    performanceFunction 1 $limit
    startPoint Mean
    randomNumberGenerator CStdLib
}

# The bar's tip never moves by 0.5 before it collapses, so that only the samples whose analysis
# fails fail: as many as the loads past the strength, which the same draws count without a model.
scenario "sampling counts a sample whose analysis failed as a failure, and has no response of it" {
    yieldingBar {100 - $par(1)}
    functionEvaluator Tcl
    runImportanceSamplingAnalysis strength.out -maxNum 500 -targetCOV 0
    regexp {pf_sim: \.+ (\S+)} [readFile strength.out] -> expected
    holds {$expected > 0}
    yieldingBar {0.5 - $par(2)}
    functionEvaluator Tcl -command {reset; analyze 10}
    runImportanceSamplingAnalysis collapse.out -maxNum 500 -targetCOV 0
    regexp {pf_sim: \.+ (\S+)} [readFile collapse.out] -> estimate
    equal $estimate $expected
    foreach type {responseStatistics saveGvalues} {
        fails {runImportanceSamplingAnalysis values.out -type $type -maxNum 500} \
            "sample * at x = (1*) has no limit-state values: its analysis failed"
    }
}

# A bar of an elastic-perfectly plastic law of strength 100 under a lognormal load of mean 50 and
# standard deviation 30, whose tip moves by 0.0099 at a load of 99 and whose analysis fails from
# 100 on: beta = (ln 99 - lambda) / zeta.
scenario "gradient projection halves a step of its root finding onto a point whose analysis fails" {
    set zeta [expr {sqrt(log(1 + 0.36))}]
    set beta [expr {(log(99) - (log(50) - $zeta * $zeta / 2)) / $zeta}]
    foreach rule {{stepSizeRule Fixed} {meritFunctionCheck AdkZhang; stepSizeRule Armijo}} {
        loadedBar {ElasticPP 1e4 0.01} 1.0
        randomVariable 1 lognormal -mean 50 -stdv 30
        parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 1
        parameter 2 node 2 disp 1
        performanceFunction 1 {0.0099 - $par(2)}
        startPoint Mean
        functionEvaluator Tcl -command {reset; analyze 10}
        gradientEvaluator FiniteDifference
        probabilityTransformation Nataf
        reliabilityConvergenceCheck Standard -print 0
        eval $rule
        rootFinding Secant
        searchDirection GradientProjection
        findDesignPoint StepSearch
        prints {runFORMAnalysis form.out} "WARNING SecantRootFinding -- the analysis fails at the\
            point x = (1*): the step to it is halved"
        near [betaFORM 1] $beta 1e-3
    }
}

# Two standard normal variables and a plane 3 from the origin, whose evaluator runs `script`.
proc standardPlane {script} {
    reliabilityModel 1 1
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {3 - ($par(1) + $par(2)) / sqrt(2)}
    probabilityTransformation AllIndependent
    writeFile start.txt "2 2"
    startPoint -file start.txt
    randomNumberGenerator CStdLib
    searchWith [list functionEvaluator Tcl -command $script]
}

scenario "a script that ends otherwise than normally is a failed analysis" {
    foreach {script outcome} {
        {break} fails
        {continue} fails
        {return -code -3} fails
        {return -code error boom} fails
        {return -code 7} fails
        {set x 1; return} runs
        {return -code ok} runs
    } {
        standardPlane $script
        if {$outcome eq "runs"} {
            runFORMAnalysis form.out
            near [betaFORM 1] 3.0 1e-6
        } else {
            fails {runFORMAnalysis form.out} "found no design point, and so no beta, of\
                limit-state function 1"
        }
    }
}

# An evaluator that never runs the model tells nothing of the limit state.
scenario "sampling in which every analysis fails is refused, naming the first failed point" {
    standardPlane {error boom}
    fails {runOrthogonalPlaneSamplingAnalysis -fileName ops.out -maxNum 20 -targetCOV 0} \
        "the analysis failed at every point, first at x = ("
    fails {runImportanceSamplingAnalysis is.out -maxNum 20 -targetCOV 0} \
        "the analysis failed at every sample, first at sample 1 at x = ("
    # The command's result says why.
    catch {runImportanceSamplingAnalysis is.out -maxNum 20 -targetCOV 0} result
    contains $result "ERROR: the importance sampling analysis could not be run: the analysis\
        failed at every sample, first at sample 1 at x = ("
}

# A bar of a steel law of strength 100 without hardening, whose analysis fails from a load of 100
# on, of a normal modulus (1) and under a lognormal load (2); it fails where its tip moves by
# 0.009, or where it collapses before that.
proc collapsingBar {} {
    loadedBar {Steel01 100 1e4 0} 1.0
    randomVariable 1 normal -mean 1e4 -stdv 1500
    randomVariable 2 lognormal -mean 50 -stdv 30
    parameter 1 randomVariable 1 element 1 material E
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    performanceFunction 1 {1000 * (0.009 - $par(3))}
    probabilityTransformation Nataf
    startPoint Mean
    randomNumberGenerator CStdLib
    searchWith {functionEvaluator Tcl -command {reset; analyze 10}}
}

# pf = the integral over E of P(load > min(0.009 E, 100)), by Simpson's rule over 10 spreads.
proc collapsingBarFailure {} {
    set n 2000
    set low [expr {1e4 - 10 * 1500}]
    set h [expr {20.0 * 1500 / $n}]
    set sum 0.0
    for {set i 0} {$i <= $n} {incr i} {
        set E [expr {$low + $i * $h}]
        set weight [expr {$i == 0 || $i == $n ? 1 : ($i % 2 ? 4 : 2)}]
        set capacity [expr {min(0.009 * $E, 100.0)}]
        set exceeded [expr {$capacity <= 0 ? 1.0 : 1.0 - [getCDF 2 $capacity]}]
        set sum [expr {$sum + $weight * [getPDF 1 $E] * $exceeded}]
    }
    return [expr {$sum * $h / 3}]
}

# A line whose crossing lies where the analysis starts to fail crosses there: the search closes
# its bracket on the failed analysis, where the line searches of 13 of these lines ran out and
# the estimate was 0.104228 (pf 0.105769). Each line then contributes.
scenario "orthogonal planes cross a line where its analysis starts to fail" {
    collapsingBar
    set exact [collapsingBarFailure]
    set messages [captureMessages {
        runOrthogonalPlaneSamplingAnalysis -fileName ops.out -maxNum 1000 -targetCOV 0
    }]
    holds {![string match "*lines contributed 0*" $messages]}
    lassign [lindex [readLines ops.out] end-2] estimate cov
    # Within 1 %, half the c.o.v. of the estimate.
    near $estimate $exact 0.01
    # About the design point of FORM the same lines vary less.
    runFORMAnalysis form.out
    runOrthogonalPlaneSamplingAnalysis -fileName design.out -maxNum 1000 -targetCOV 0
    lassign [lindex [readLines design.out] end-2] estimate cov
    holds {$cov < 0.006}
    near $estimate $exact 0.003
}
