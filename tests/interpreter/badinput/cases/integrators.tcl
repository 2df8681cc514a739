package require badinput

setup {
    model basic -ndm 1
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1.0}
    test FixedNumIter 3
    algorithm Linear
}

afterwards {analysis Static; analyze 2}
valid integrator LoadControl 0.1 2 0.01 0.2
valid integrator DisplacementControl 2 1 0.1 2 0.01 0.2
valid integrator MinUnbalDispNorm 0.1 2 0.01 0.2 -det
valid integrator ArcLength 0.1 1.0
valid integrator ArcLength1 0.1 1.0
valid integrator HSConstraint 0.1 1.0 0.5 2.0

afterwards {analysis Transient; analyze 3 0.01}
valid integrator Newmark 0.5 0.25 -form a
valid integrator Newmark1 0.5 0.25 0.1 0 0 0
valid integrator NewmarkExplicit 0.5
valid integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 3
valid integrator NewmarkHSIncrLimit 0.5 0.25 0.1 -normType 1
valid integrator NewmarkHSIncrReduct 0.5 0.25 0.5
valid integrator HHT 0.9
valid integrator HHT_TP 0.9
valid integrator HHTGeneralized 0.8
valid integrator HHTGeneralized_TP 0.8
valid integrator HHTExplicit 0.9 0.6 -updateElemDisp
valid integrator HHTExplicit_TP 0.9 0.6
valid integrator HHTGeneralizedExplicit 0.5 0.5 -updateElemDisp
valid integrator HHTGeneralizedExplicit_TP 0.6 0.55 0.3 0.55
valid integrator HHTHSFixedNumIter 0.8 -polyOrder 3
valid integrator HHTHSFixedNumIter_TP 0.8 -polyOrder 3
valid integrator HHTHSIncrLimit 0.8 0.1 -normType 1
valid integrator HHTHSIncrLimit_TP 0.8 0.1 -normType 1
valid integrator HHTHSIncrReduct 0.8 0.5
valid integrator HHTHSIncrReduct_TP 0.8 0.5
valid integrator GeneralizedAlpha 0.6 0.55 0.3 0.55
valid integrator AlphaOS 0.9 -updateElemDisp
valid integrator AlphaOS_TP 0.9 -updateElemDisp
valid integrator AlphaOSGeneralized 0.8 -updateElemDisp
valid integrator AlphaOSGeneralized_TP 0.8 -updateElemDisp
valid integrator KRAlphaExplicit 0.8 -updateElemDisp
valid integrator KRAlphaExplicit_TP 0.8
valid integrator WilsonTheta 1.4
valid integrator Collocation 1.2
valid integrator CollocationHSFixedNumIter 1.2 0.2 0.5 -polyOrder 3
valid integrator CollocationHSIncrLimit 1.2 0.1 -normType 1
valid integrator CollocationHSIncrReduct 1.2 0.5
valid integrator CentralDifference
valid integrator CentralDifferenceAlternative
valid integrator CentralDifferenceNoDamping
valid integrator TRBDF2
valid integrator TRBDF3
valid integrator Houbolt
valid integrator BackwardEuler 1
