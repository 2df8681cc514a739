package require badinput

# The reliability commands outlive `wipe`, so each case starts them afresh.
setup {
    wipeReliability
}
valid reliability
valid wipeReliability

setup {
    wipeReliability
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 lognormal -mean 3 -stdv 1
    performanceFunction 1 {1.0}
    performanceFunction 2 {2.0}
    cutset 1 1 -2
    filter 1 standard 0.5 0.05
    writeFile start.txt "1 2"
    writeFile points.txt "0 0.5 1 0.5"
    writeFile correlationVector.txt "0.5 0.5 0.5"
}
afterwards {
    getRVTags
    getStdv 2
    getCDF 2 2.5
}
valid randomVariable 3 gamma -mean 5 -stdv 2 -startPoint 4
valid randomVariable 3 weibull -parameters 11 3.5
valid randomVariable 3 beta -parameters 0 1 2 3
foreach distribution {
    normal lognormal shiftedExponential shiftedRayleigh uniform type1LargestValue
    type1SmallestValue type2LargestValue gumbel laplace
} {
    valid randomVariable 3 $distribution -mean 10 -stdv 2
}
# Their one parameter gives the standard deviation too.
valid randomVariable 3 exponential -mean 10 -stdv 10
valid randomVariable 3 chiSquare -mean 10 -stdv 4.47213595499958
refused randomVariable 3 exponential -mean 10 -stdv 2
valid randomVariable 3 rayleigh -parameters 2
valid randomVariable 3 type3SmallestValue -parameters 1 5 2
valid randomVariable 3 pareto -parameters 3 1
refused randomVariable 3 userdefined -list 0 0.5 1 0.5
refused randomVariable 3 userdefined -file points.txt
valid startPoint -file start.txt
valid startPoint Mean
# A lognormal variable cannot start at 0.
refused startPoint Origin
refused transformXtoU {1 2}
refused transformUtoX {0 0}
valid correlate 1 2 0.5
valid correlateGroup 1 3 0.2
foreach type {homogeneous1 homogeneous2 homogeneous3 homogeneous4 vectorProduct} {
    valid correlationStructure $type 1 3 2.0
}
valid performanceFunction 3 {3.0}
valid gradPerformanceFunction 1 2 {0.5}
valid cutset 2 1 2
foreach type {standard standardDisplacement Koo standardVelocity standardAcceleration} {
    valid filter 2 $type 0.5 0.05
}
valid filter 2 whitenoise 0.01
valid filter 2 NewStandardLinearOscillatorAcceleration 0.5 0.05 0.01
valid modulatingFunction 1 gamma 1 1 2 0.5
valid modulatingFunction 1 trapezoidal 1 0 1 2 3 1.5
valid modulatingFunction 1 constant 1 1.5
valid modulatingFunction 1 Koo 1 1 2
valid spectrum 1 jonswap 0.3 3 0.0081 0.8 3.3
valid spectrum 1 points 1 10 2 20
valid spectrum 1 narrowband 1 2 0.5
valid getMean 1
valid getStdv 2
valid getPDF 1 10
valid getCDF 1 10
valid getInverseCDF 2 0.3
valid getStdNormalPDF 0.2
valid getStdNormalCDF 0.2
valid getStdNormalInverseCDF 0.2
refused betaFORM 1
refused gammaFORM 1 1
refused alphaFORM 1 1
valid getRVTags
valid getLSFTags
valid getCutsetTags
valid getCutsetComponents 1
valid remove randomVariable 1
valid remove performanceFunction 2
valid remove cutset 1
valid parameter 5 randomVariable 1

setup {
    wipeReliability
    reliability
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1}
    parameter 1 element 1 E
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
}
afterwards {}
valid sensitivityAlgorithm -computeAtEachStep
refused sensitivityAlgorithm -computeEverywhere
valid -keep 1 analysis ReliabilityStatic
refused computeGradients
valid remove sensitivityAlgorithm

setup {
    wipeReliability
    reliability
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeByCommand
}
refused analysis ReliabilityTransient

setup {
    wipeReliability
    reliability
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
}
afterwards {}
valid analysis ReliabilityTransient

setup {
    wipeReliability
    reliability
    spectrum 1 narrowband 1 2 0.5
    filter 1 standard 0.5 0.05
    modulatingFunction 1 constant 1 1.0
}
refused timeSeries SimulatedRandomProcess 1 0.0 10
valid timeSeries DiscretizedRandomProcess 2 1 1
valid timeSeries NewDiscretizedRandomProcess 2 1 1
setup {
    wipeReliability
    reliability
    randomNumberGenerator CStdLib
    spectrum 1 narrowband 1 2 0.5
}
valid timeSeries SimulatedRandomProcess 1 0.0 10
valid updateParameterValue 1 2.0

setup {
    wipeReliability
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 lognormal -mean 3 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - 2 * $par(2)}
    startPoint Mean
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    stepSizeRule Fixed
    searchDirection iHLRF
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
}
afterwards {
    runFORMAnalysis form.out
}
valid randomNumberGenerator CStdLib
valid probabilityTransformation AllIndependent -print 1
valid probabilityTransformation Nataf -print 0
valid transformXtoU {12 2.5}
valid transformUtoX {0 0}
valid functionEvaluator Tcl -command {set ran 1}
valid gradientEvaluator FiniteDifference -pert 1000 -check
valid searchDirection iHLRF
valid searchDirection PolakHe -gamma 1.5 -delta 1.0
valid searchDirection SQP -c_bar 200 -e_bar 0.5
valid stepSizeRule Fixed -stepSize 0.5
valid meritFunctionCheck AdkZhang -multi 2 -add 10 -factor 0.1
valid rootFinding Secant -maxIter 20 -tol 0.001 -maxStepLength 1.0
valid reliabilityConvergenceCheck Standard -e1 0.01 -e2 0.01 -print 0 -scaleValue 0
valid reliabilityConvergenceCheck OptimalityCondition -e1 0.01 -e2 0.01 -print 0
valid findDesignPoint StepSearch -maxNumIter 50 -printAllPointsX points.out
refused findDesignPoint NewStepSearch
valid runFORMAnalysis form.out -relSens 1
valid runFOSMAnalysis fosm.out
# The point count is the length of the run, which the user chooses.
valid -keep {10} runGFunVizAnalysis viz.out -space X -funSurf function -coords1 1 -1 1 3
valid hessianEvaluator FiniteDifference -pert 1000 -check
refused hessianEvaluator SQP_BFGS
valid printReliability 1
refused runSystemAnalysis system.out PCM allInSeries
refused runImportanceSamplingAnalysis sampling.out -maxNum 10
refused runOrthogonalPlaneSamplingAnalysis -fileName sampling.out
refused runMonteCarloResponseAnalysis -outPutFile response.out

# A model with its FORM results, for the commands that use them.
set formModel {
    wipeReliability
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 3 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - 2 * $par(2) - 0.01 * $par(2)**2}
    startPoint Mean
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    hessianEvaluator FiniteDifference
    stepSizeRule Fixed
    searchDirection iHLRF
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    findCurvatures curvatureFitting
    writeFile point.txt "10 3"
}
setup $formModel
afterwards {
    runSORMAnalysis sorm.out
}
valid findCurvatures firstPrincipal
valid findCurvatures curvatureFitting
valid findCurvatures bySearchAlgorithm 1
refused findCurvatures bySearchAlgorithm 2
valid runSORMAnalysis sorm.out
valid computeHessian -FDM -file hessian.out -designPoint point.txt -perturbation 0.001

# The pieces that need others: a Polak-He direction, a merit-function check, a root finder.
set searchModel "$formModel
    searchDirection PolakHe
    meritFunctionCheck AdkZhang
    rootFinding Secant
"
setup $searchModel
afterwards {
    findDesignPoint StepSearch -maxNumIter 5
    runFORMAnalysis form.out
}
valid meritFunctionCheck PolakHe -factor 0.5
valid stepSizeRule Armijo -print 1 -maxNum 10 -base 0.5 -initial 1.0 2 -sphere 50 0.1 0.5
valid searchDirection GradientProjection

setup "$formModel
    searchDirection SQP
"
afterwards {}
valid meritFunctionCheck SQP -factor 0.5

setup {
    wipeReliability
    reliability
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1}
    parameter 1 element 1 E
    integrator LoadControl 1
    sensitivityAlgorithm -computeByCommand
    functionEvaluator Tcl
}
afterwards {}
valid gradientEvaluator Implicit
valid gradientEvaluator Velmora 1
refused gradientEvaluator Analyzer
refused functionEvaluator Analyzer
refused functionEvaluator Matlab

# The plane g = 2 - (u1 + 2 u2 + 2 u3) / 3 with its design point and a flat Hessian on file.
setup {
    wipeReliability
    reliability
    foreach tag {1 2 3} {
        randomVariable $tag normal -mean 0 -stdv 1 -startPoint 0
        parameter $tag randomVariable $tag
    }
    performanceFunction 1 {2.0 - ($par(1) + 2.0 * $par(2) + 2.0 * $par(3)) / 3.0}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation Nataf
    randomNumberGenerator CStdLib
    set file [open dp.txt w]
    puts $file "0.666666666666667 1.33333333333333 1.33333333333333"
    close $file
    set file [open hessian.txt w]
    puts $file "0 0 0 0 0 0 0 0 0"
    close $file
}
afterwards {}
valid runMultiDimVisualPrinPlane -designPt dp.txt -output plane.out -ndir 1 \
    -saveHessian hessian.txt -gridInfo {0 -1 1 3 1 -1 1 3} -funSurf function -timeVariant \
    -littleDt 0.01
# The number of samples is the length of the run, which the user chooses.
valid -keep {9 10} runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -output rs.out -ndir 1 \
    -saveHessian hessian.txt -numSimulation 50 -tarCOV 0.5 -surfaceDesign BivariateDecomposition \
    -gridInfo {-1 -1 1 3} -simulation ImportanceSampling -experimentalPointRule Uniform
valid -keep {9 10} runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -ndir 1 \
    -saveHessian hessian.txt -numSimulation 20 -tarCOV 0.5 -littleDt 0.01 -ImpulseInterval 0.02

setup {
    wipeReliability
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
}
valid startPoint Origin
