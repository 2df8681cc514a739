# formFrame.tcl FiniteDifference|Implicit
# FORM of a plane reinforced-concrete frame of 2 bays and 3 storeys of fiber sections, in kN and m,
# against a limit on the drift of its roof. Ten random variables: the steel's fy, E and b, the
# concrete's strength and strain at it, the three storeys' lateral loads, the gravity load of the
# roof and the drift limit. Each evaluation pushes the frame in ten steps past the yield of its
# bars; the gradients are finite differences of such runs, or the implicit gradient of the
# response sensitivities computed at each step.

source [file dirname [info script]]/../measure.tcl
source [file dirname [info script]]/../concreteFrame.tcl
lassign $argv gradient

reliability
frameParts {Concrete01 -30e3 -0.002 -20e3 -0.006} {Steel01 420e3 2e8 0.01} {0.5 0.5 3 5e-4} \
    {0.5 0.3 3 3e-4} Linear

planeFrame 3 2 3.5
set roof 30
pattern Plain 1 Linear {
    foreach storey {1 2 3} {
        load [expr {10 * $storey}] 1 0 0
    }
    foreach joint {30 31 32} {
        load $joint 0 -1 0
    }
}

randomVariable 1 lognormal -mean 420e3 -stdv 42e3
randomVariable 2 lognormal -mean 2e8 -stdv 1e7
randomVariable 3 lognormal -mean 0.01 -stdv 0.002
randomVariable 4 normal -mean -30e3 -stdv 4.5e3
randomVariable 5 normal -mean -0.002 -stdv 2e-4
foreach storey {1 2 3} {
    set load [expr {45.0 * $storey}]
    randomVariable [expr {5 + $storey}] normal -mean $load -stdv [expr {0.2 * $load}]
}
randomVariable 9 normal -mean 300 -stdv 30
randomVariable 10 normal -mean 0.12 -stdv 0.012
foreach {tag word} {1 fy 2 E 3 b 4 fc 5 epsco} {
    parameter $tag randomVariable $tag
    foreach element [getEleTags] {
        addToParameter $tag element $element $word
    }
}
foreach storey {1 2 3} {
    set tag [expr {5 + $storey}]
    parameter $tag randomVariable $tag loadPattern 1 loadAtNode [expr {10 * $storey}] 1
}
parameter 9 randomVariable 9
foreach joint {30 31 32} {
    addToParameter 9 loadPattern 1 loadAtNode $joint 2
}
parameter 10 randomVariable 10
parameter 11 node $roof disp 1

constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1e-10 30
algorithm Newton
integrator LoadControl 0.1
if {$gradient eq "Implicit"} {
    sensitivityAlgorithm -computeAtEachStep
}
analysis Static

performanceFunction 1 {$par(10) - $par(11)}
startPoint Mean
functionEvaluator Tcl -command {reset; analyze 10}
gradientEvaluator $gradient
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0 -e1 1e-4 -e2 1e-4
findDesignPoint StepSearch
timed form {runFORMAnalysis $scratch}
figure beta [betaFORM 1]
figure answer [betaFORM 1]
