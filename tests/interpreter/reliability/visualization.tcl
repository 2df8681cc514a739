# Limit-state visualisation from a script: function values and distances to the surface of a
# plane over grids, the convergence rows, and the command's refusals.
package require check

proc reliabilityScenario {name body} {
    scenario $name "wipeReliability\nreliability\nmodel basic -ndm 1 -ndf 1\n$body"
}

# g = 3 - x1 - 2 x2, x1 normal (0, 2) and x2 standard normal, both starting at 0; a second
# function that is never active shows which expression the grid uses.
proc plane {} {
    randomVariable 1 normal -mean 0 -stdv 2 -startPoint 0
    randomVariable 2 normal -mean 0 -stdv 1 -startPoint 0
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {3.0 - $par(1) - 2.0 * $par(2)}
    performanceFunction 2 {100.0 + $par(1)}
    functionEvaluator Tcl
}

proc table {name} {
    set rows {}
    foreach line [readLines $name] {lappend rows [string trim $line]}
    return $rows
}

proc nearRows {actual expected} {
    equal [llength $actual] [llength $expected]
    foreach row $actual want $expected {
        equal [llength $row] [llength $want]
        foreach a $row e $want {near $a $e 1e-9}
    }
}

reliabilityScenario "function values of the active function on one and two axes" {
    plane
    runGFunVizAnalysis one.out -space X -funSurf function -coords1 1 -1 2 4
    nearRows [table one.out] {4 3 2 1}
    # In standard normal space x1 = 2 u1; the base point is the image of the current values,
    # which the last point left at x1 = 2, x2 = 0.
    runGFunVizAnalysis u.out -space Y -funSurf function -coords1 1 0 1 2
    nearRows [table u.out] {3 1}
    runGFunVizAnalysis two.out -space x -funSurf function -coords2 1 0 1 2 2 0 1 3
    nearRows [table two.out] {{3 2 1} {2 1 0}}
    # The active function is the one evaluated.
    performanceFunction 2
    runGFunVizAnalysis active.out -space X -funSurf function -coords1 1 0 1 2
    nearRows [table active.out] {100 101}
}

reliabilityScenario "points from a file: one row per segment, the inner point evaluated twice" {
    plane
    writeFile points.txt "0 0\n1 0\n1 1\n"
    runGFunVizAnalysis file.out -space X -funSurf function -file points.txt 3
    nearRows [table file.out] {{3 2.5 2} {2 1 0}}
}

# A count below 1 made a table of nothing, in silence.
reliabilityScenario "grid counts below 1 are refused" {
    plane
    writeFile points.txt "0 0\n1 0\n1 1\n"
    foreach {options refusal} {
        {-coords1 1 -1 2 -1} "-coords1 numPts1 must be at least 1, not -1"
        {-coords2 1 0 1 2 2 0 1 0} "-coords2 numPts2 must be at least 1, not 0"
        {-coords2 1 0 1 -5 2 0 1 3} "-coords2 numPts1 must be at least 1, not -5"
        {-file points.txt -1} "-file numPts must be at least 1, not -1"
    } {
        fails [list runGFunVizAnalysis bad.out -space X -funSurf function {*}$options] \
            "ERROR: runGFunVizAnalysis $refusal"
    }
    holds {![file exists bad.out]}
}

# A variable beyond the n of the domain made a constant table, dropped an axis, or wrote -1 at
# every point, and the command succeeded.
reliabilityScenario "grid axes and directions name random variables 1 to n" {
    plane
    rootFinding Secant -tol 1e-10 -maxIter 50
    foreach {options refusal} {
        {-funSurf function -coords1 7 0 1 2} "-coords1 rv1 must be a random variable from 1 to 2, not 7"
        {-funSurf function -coords1 0 0 1 2} "-coords1 rv1 must be a random variable from 1 to 2, not 0"
        {-funSurf function -coords2 1 0 1 2 9 0 1 2} "-coords2 rv2 must be a random variable from 1 to 2, not 9"
        {-funSurf surface -dir rv 5 -coords1 1 0 1 2} "-dir rv must be a random variable from 1 to 2, not 5"
        {-funSurf surface -dir rv 0 -coords1 1 0 1 2} "-dir rv must be a random variable from 1 to 2, not 0"
    } {
        fails [list runGFunVizAnalysis bad.out -space X {*}$options] \
            "ERROR: runGFunVizAnalysis $refusal"
    }
    holds {![file exists bad.out]}
}

reliabilityScenario "signed distances to the surface along a variable and along a vector" {
    plane
    rootFinding Secant -tol 1e-10 -maxIter 50
    runGFunVizAnalysis rv.out -space X -funSurf surface -dir rv 1 -coords1 2 0 2 3
    nearRows [table rv.out] {3 1 -1}
    writeFile dir.txt "0 -1\n"
    runGFunVizAnalysis vector.out -space X -funSurf surface -dir file dir.txt \
        -coords1 1 0 1 2
    # Along -x2 the surface lies at x2 = (3 - x1) / 2 from x2 = 0: the step is against d.
    nearRows [table vector.out] {-1.5 -1}
}

reliabilityScenario "a surface that cannot be found gives -1 and the table goes on" {
    randomVariable 1 normal -mean 0 -stdv 1 -startPoint 0
    parameter 1 randomVariable 1
    performanceFunction 1 {1.0 + $par(1) * $par(1)}
    functionEvaluator Tcl
    rootFinding Secant -tol 1e-10 -maxIter 5
    runGFunVizAnalysis none.out -space X -funSurf surface -dir rv 1 -coords1 1 0 1 2
    nearRows [table none.out] {-1 -1}
}

reliabilityScenario "convergence rows: g, |u|, merit value and criteria, scaled by the first g" {
    plane
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    meritFunctionCheck AdkZhang -multi 2.0 -add 10.0 -factor 0.5
    reliabilityConvergenceCheck Standard -print 0 -e1 1e-3 -e2 1e-3
    runGFunVizAnalysis grid.out -space X -funSurf function -coords1 1 0 2 2 \
        -convResults conv.out
    nearRows [table grid.out] {3 1}
    set rows [readLines conv.out]
    equal [llength $rows] 4
    foreach value [lindex $rows 0] {equal $value 0.00000000000000e+00}
    set first [lindex $rows 1]
    set second [lindex $rows 3]
    equal [llength $first] 5
    near [lindex $first 0] 3.0 1e-12
    near [lindex $first 1] 0.0 1e-12
    near [lindex $second 0] 1.0 1e-12
    near [lindex $second 1] 1.0 1e-12
    # The first criterion is |g| / |g scale| with the scale of the first point.
    near [lindex $first 3] 1.0 1e-9
    near [lindex $second 3] [expr {1.0 / 3.0}] 1e-9
}

reliabilityScenario "the command's prerequisites and bad input" {
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 1 {1.0 - $par(1)}
    fails {runGFunVizAnalysis a.out -space X -funSurf function -coords1 1 0 1 2} \
        "Need theGFunEvaluator before a GFunVisualizationAnalysis can be created"
    functionEvaluator Tcl
    writeFile two.txt "1 2\n"
    writeFile empty.txt ""
    foreach {words message} {
        {} "Some input is missing to the visualization analysis."
        {-space X -funSurf function} "Some input is missing to the visualization analysis."
        {-space Z -funSurf function -coords1 1 0 1 2} "Invalid input to visualization analysis."
        {-space X -funSurf values -coords1 1 0 1 2} "Invalid input to visualization analysis."
        {-space X -funSurf function -coords1 1 0 1 two} "invalid input: numPts1 in"
        {-space X -funSurf function -coords2 1 0 1 2 x 0 1 2} "invalid input: rv2  in"
        {-space X -funSurf function -coords1 1 0 1 2 -bogus} "invalid input to theGFunVis"
        {-space X -funSurf surface -coords1 1 0 1 2} "A direction is needed"
        {-space X -funSurf surface -dir sideways -coords1 1 0 1 2} "Invalid input to vis"
        {-space X -funSurf surface -dir rv one} "invalid input: rvDir  in"
        {-space X -funSurf surface -dir file missing.txt} "File missing.txt could not be opened."
        {-space X -funSurf surface -dir file two.txt} "Wrong number of entries in the the file"
        {-space X -funSurf function -file empty.txt 3} "No entries in the file read by vis"
        {-space X -funSurf surface -dir rv 1 -coords1 1 0 1 2} "Need theRootFindingAlgorithm"
        {-space X -funSurf function -coords1 1 0 1 2 -convResults c.out}
            "Need theGradientEvaluator before this GFunVisualizationAnalysis"
        {-space X -funSurf function -coords1 1 0 1 2 -convResults}
            "No file name found for visualization of convergence results."
    } {
        fails [list runGFunVizAnalysis a.out {*}$words] $message
    }
    filter 1 standard 0.5 0.05
    filter 3 standard 0.5 0.05
    fails {runGFunVizAnalysis a.out -space X -funSurf function -coords1 1 0 1 2} \
        "Non-consecutive filter list."
}
