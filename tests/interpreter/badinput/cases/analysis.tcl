package require badinput

set model {
    model basic -ndm 1
    foreach {node x} {1 0 2 1 3 1 4 2 5 3} {
        node $node $x -mass 1.0
    }
    fix 1 1
    uniaxialMaterial Steel01 1 10 100 0.5
    element truss 1 1 2 1.0 1
    element truss 2 3 4 1.0 1
    element truss 3 4 5 1.0 1
    equalDOF 2 3 1
    pattern Plain 1 Linear {load 5 20}
    system BandGeneral
    test NormDispIncr 1e-8 10
}

setup $model
afterwards {
    analysis Static
    analyze 1
}
valid constraints Plain
valid constraints Penalty 1e9 1e9
valid constraints Lagrange 1.0 1.0
valid constraints Transformation
foreach type {Plain RCM AMD} {
    valid numberer $type
}
foreach type {NormUnbalance NormDispIncr EnergyIncr RelativeNormUnbalance RelativeNormDispIncr
              RelativeEnergyIncr RelativeTotalNormDispIncr} {
    valid test $type 1e-8 10 0 2 5
}
valid test NormDispAndUnbalance 1e-8 1e-8 10 0 2 5
valid test NormDispOrUnbalance 1e-8 1e-8 10 0 2 5
valid test FixedNumIter 3 0 2 0.0
valid test PFEM 1e-5 1e-5 1e-5 1e-5 1e-5 1e-5 10 3 0 2
valid algorithm Linear -initial -factorOnce
valid algorithm Newton -initialThenCurrent
valid algorithm ModifiedNewton -initial
foreach type {KrylovNewton SecantNewton PeriodicNewton RaphsonNewton MillerNewton} {
    valid algorithm $type -iterate initial -increment current -maxDim 2
}
valid algorithm BFGS -initial -count 5
valid algorithm Broyden -secant -count 5
foreach type {InitialInterpolated Bisection Secant RegulaFalsi} {
    valid algorithm NewtonLineSearch -type $type -tol 0.1 -maxIter 5 -minEta 0.1 -maxEta 5 -pFlag 1
}
foreach type {Static Transient VariableTransient} {
    valid analysis $type
}
valid eigen -genBandArpack 1
valid eigen -fullGenLapack -findLargest 2
valid eigen -standard -symmBandLapack 2
valid loadConst -time 0.0
valid setTime 1.0
valid getTime %g
valid getLoadFactor 1
valid testNorms
valid testIter

setup "$model; analysis Static"
afterwards {analyze 1}
valid -keep {1} analyze 1
valid initialize
valid reset

setup "$model; algorithm KrylovNewton; analysis Static; analyze 1"
foreach query {totalCPU solveCPU accelCPU numFact numIter systemSize} {
    valid $query
}

setup "$model; analysis VariableTransient"
valid -keep {1} analyze 2 0.1
valid -keep {1 2} analyze 2 0.1 0.01 0.1 3
valid wipeAnalysis
