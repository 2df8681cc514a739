# Design-point response surfaces and principal-plane tables from a script, on the plane
# g = 2 - (u1 + 2 u2 + 2 u3) / 3 of three standard normals: its design point is 2 (1, 2, 2) / 3, it
# has no curvature, and the failure probability is Phi(-2).
package require check

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\nmodel basic -ndm 1 -ndf 1\n$body"
}

proc plane {} {
    foreach tag {1 2 3} {
        randomVariable $tag normal -mean 0 -stdv 1 -startPoint 0
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 {2.0 - ($par(1) + 2.0 * $par(2) + 2.0 * $par(3)) / 3.0}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation Nataf
    randomNumberGenerator CStdLib
    writeFile dp.txt "[expr {2.0 / 3}] [expr {4.0 / 3}] [expr {4.0 / 3}]\n"
    writeFile hessian.txt "0 0 0 0 0 0 0 0 0\n"
}

proc lastLines {name count} {
    lrange [readLines $name] end-[expr {$count - 1}] end
}

set phiMinus2 0.0227501319481792

reliabilityScenario "principal planes tabulate G = -y, the distance along the design point" {
    plane
    runMultiDimVisualPrinPlane -designPt dp.txt -output plane.out -ndir 2 \
        -saveHessian hessian.txt -gridInfo {0 -1 1 3  1 -1 1 3  5 0 1 2}
    # Plane 1 has three points on its eigenvector axis; plane 2 keeps 10 from -2 to 2.
    set rows [readLines plane1.out]
    equal [llength $rows] 9
    foreach row $rows {
        lassign $row x y g
        near $g [expr {-$y}] 1e-9
    }
    set rows [readLines plane2.out]
    equal [llength $rows] 30
    near [lindex $rows 0] {-2 -1 1} 1e-9
    foreach row $rows {near [lindex $row 2] [expr {-[lindex $row 1]}] 1e-9}
    # The design-point direction is not a principal one.
    set directions [readLines axis_recorder.out]
    equal [lindex $directions 0] "the 1th curvature:0"
}

reliabilityScenario "the principal directions of a design point along the first variable" {
    foreach tag {1 2 3} {
        randomVariable $tag normal -mean 0 -stdv 1 -startPoint 0
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 {2.0 - $par(1) + 0.15 * $par(2)**2 - 0.05 * $par(3)**2}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation Nataf
    writeFile dp.txt "2 0 0\n"
    writeFile hessian.txt "0 0 0 0 0.3 0 0 0 -0.1\n"
    runMultiDimVisualPrinPlane -designPt dp.txt -output plane.out -ndir 2 \
        -saveHessian hessian.txt -gridInfo {0 -1 1 3  1 -1 1 3  5 0 1 2}
    set recorded [readLines axis_recorder.out]
    equal [lindex $recorded 0] "the 1th curvature:0.3"
    # Along u2 and u3, of either sign.
    near [lmap v [lrange $recorded 2 4] {expr {abs($v)}}] {0 1 0}
    equal [lindex $recorded 5] "the 2th curvature:-0.1"
    near [lmap v [lrange $recorded 7 9] {expr {abs($v)}}] {0 0 1}
}

reliabilityScenario "a univariate surface of the plane samples Phi(-beta)" {
    plane
    runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output rs.out -ndir 1 \
        -saveHessian hessian.txt -numSimulation 5000 -tarCOV 0.02
    lassign [lastLines rs.out 2] pf cov
    near [string range $pf 13 end] $::phiMinus2 0.05
    holds {[string range $cov 4 end] < 0.025}
    equal [lindex [readLines axis_recorder.out] 0] "the 0th curvature:1e+20"
    # The design-point axis runs from -1 to 1 across the surface: G = -t.
    set values [lsearch -all -inline [readLines axis_recorder.out] "jth value*"]
    near [lindex [lindex $values 0] 3] 1 1e-9
    near [lindex [lindex $values 10] 3] -1 1e-9
    # A target that a few samples meet waits for the least number of them.
    runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output loose.out -ndir 1 \
        -saveHessian hessian.txt -numSimulation 5000 -tarCOV 0.9
    equal [llength [lsearch -all [readLines loose.out] "k:*"]] 400
}

reliabilityScenario "a bivariate surface reproduces the plane on its grids and samples the same" {
    plane
    runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output bi.out -ndir 2 \
        -saveHessian hessian.txt -numSimulation 5000 -tarCOV 0.02 \
        -surfaceDesign BivariateDecomposition -gridInfo {-1 -1 1 5}
    lassign [lastLines bi.out 2] pf
    near [string range $pf 13 end] $::phiMinus2 0.05
    # Three planes, (0, 1), (0, 2), (1, 2), with visualisation files named after the output.
    foreach p {1 2 3} {holds {[file exists bi-vis$p.out]}}
    set grid [lsearch -all -inline [readLines gridValues.out] "*jj=*"]
    equal [llength $grid] 75
}

reliabilityScenario "the time-variant surface runs its second-function mode" {
    plane
    runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -ndir 1 \
        -saveHessian hessian.txt -numSimulation 50 -littleDt 0.01 -ImpulseInterval 0.02
    # G2 equals G away from the design point, so no sample is safe for one and failed for the
    # other: the full count is drawn.
    equal [lastLines tv.out 3] {{k:50,  Pf: 0, cov:1} {failure prob:0} COV:1}
}

reliabilityScenario "the response-surface commands refuse what they cannot run" {
    plane
    fails {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -littleDt 0.01} \
        "not enough parameters. command: \nrunDP_RSM_SimTimeVariantAnalysis -designPt dp.out"
    fails {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output o.out -ndir 3 \
               -saveHessian hessian.txt} "must lie between 1 and 2"
    fails {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output o.out -gridInfo {1 x}} \
        "WARNING problem reading path data value x\n"
    # The axis or plane of a group and its count of points are whole numbers, the count from 2.
    foreach {grid message} {
        {-1 -1 1 2147483648} "the count of points 2147483648 of group 1 is not a whole number from 2"
        {-1 -1 1 -2147483648} "the count of points -2147483648 of group 1"
        {-1 -1 1 1} "the count of points 1 of group 1"
        {-1 -1 1 2.5} "the count of points 2.5 of group 1"
        {-1 -1 1 3  1.5 -1 1 3} "the number 1.5 of group 2 is not a whole number"
        {-1 -1 1 3  2147483648 -1 1 3} "the number 2147483648 of group 2"
    } {
        fails [list runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output o.out \
                   -saveHessian hessian.txt -gridInfo $grid] "WARNING -gridInfo - $message"
    }
    fails {runMultiDimVisualPrinPlane -designPt dp.txt -output o.out -saveHessian hessian.txt \
               -gridInfo {0 -1 1 2147483648}} "the count of points 2147483648 of group 1"
    fails {runDP_RSM_SimTimeInvariantAnalysis -designPt missing.txt} \
        "ERROR: designpoint can not read from file missing.txt\n"
    fails {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output o.out} "need the Hessian"
    fails {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -surfaceDesign Kriging} \
        "unknown typeSurfaceDesign "
    fails {runMultiDimVisualPrinPlane -designPt dp.txt -funSurf surface -saveHessian hessian.txt} \
        "not implemented yet.\n"
    writeFile short.txt "1 2 3\n"
    fails {runMultiDimVisualPrinPlane -designPt dp.txt -saveHessian short.txt} \
        "-saveHessian, size of Hessian in file: short.txtis wrong\n"
}

reliabilityScenario "without its components the principal-plane command names the first missing" {
    randomVariable 1 normal -mean 0 -stdv 1
    fails {runMultiDimVisualPrinPlane} "Need theGFunEvaluator before a MultiDimVisPrincPlane"
    fails {runDP_RSM_SimTimeInvariantAnalysis} \
        "theRandomNumberGenerator ==0)||(theGFunEvaluator)||(theProbabilityTransformation==0)"
}

# Both move the model along their planes and axes; the last point had stayed in it.
reliabilityScenario "the principal planes and the response surface leave the model as the script gave it" {
    foreach command {
        {runMultiDimVisualPrinPlane -designPt dp.txt -output plane.out -ndir 2
            -saveHessian hessian.txt -gridInfo {0 -1 1 3  1 -1 1 3  5 0 1 2}}
        {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output surface.out -ndir 2
            -saveHessian hessian.txt -tarCOV 0.1 -numSimulation 100}
    } {
        wipeReliability
        reliability
        plane
        {*}$command
        near [lmap tag {1 2 3} {getParamValue $tag}] {0 0 0} 0
    }
}
