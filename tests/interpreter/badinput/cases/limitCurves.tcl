package require badinput

# A column of length 100 from node 1 to node 3 on a base spring from node 2.
proc column {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    node 3 0 100
    fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 100 1000 1e5 1
    uniaxialMaterial Elastic 10 1e8
}

# Its top carries a lateral and an axial load.
setup {
    column
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 10 -100 0}
}
# A limit-state spring on the curve, through a few steps.
afterwards {
    uniaxialMaterial LimitState 11 1e6 1 2e6 3 3e6 10 -1e6 -1 -2e6 -3 -3e6 -10 1 1 0 0 0 1 1
    element zeroLength 2 2 1 -mat 10 11 10 -dir 1 2 3
    integrator LoadControl 0.5
    analysis Static
    analyze 2
}

valid limitCurve Axial 1 1 5 -1 0 2 2 2 3 1 2 0.001 1
valid limitCurve Axial 1 1 5 -1 0 1 2
valid limitCurve Shear 1 1 0.004 4000 12 12 10 1 -1 0 2 1 2 3 1 2 0.001
valid limitCurve ThreePoint 1 1 0 0 0.01 50 0.02 100 -1 0 1 0
valid limitCurve RotationShearCurve 1 1 1 3 3 -1 -0.5 -20 4e-4
valid limitCurve RotationShearCurve 1 1 1 3 3 0 -1 0 2 12 10 12 100 4 4 100 20 1 0.005 4 60 60 0
refused limitCurve Axial 1 1 5 -1 0 2 2 2 3 1
refused limitCurve RotationShearCurve 1 1 1 3 7 -1 -0.5 -20 4e-4

# The same column on a shear spring that a rotation curve watches, pushed back and forth.
setup {
    column
    limitCurve RotationShearCurve 1 1 2 3 3 -1 -0.5 -20 4e-4
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 1 -100 0}
}
afterwards {
    element zeroLength 2 2 1 -mat 11 10 10 -dir 1 2 3
    constraints Plain
    integrator DisplacementControl 3 1 0.01
    analysis Static
    analyze 6
    integrator DisplacementControl 3 1 -0.01
    analyze 12
}

valid uniaxialMaterial PinchingLimitState 11 3 2 1 1000 2 1 0.5 0.2 0.3 0.5 0.2 0.3 1 1 0.1 0.1 1 1 0.5 0.1 0.1 1 1 0.5 0.1 0.1 0.1 1 1 0.5 0.1
valid uniaxialMaterial PinchingLimitStateMaterial 11 3 2 1 -1 2 1 1 12 10 12 100 4 4 100 20 1 0.005 4 60 60
refused uniaxialMaterial PinchingLimitState 11 3 9 1 1000 2 1 0.5 0.2 0.3 0.5 0.2 0.3 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
refused uniaxialMaterial PinchingLimitState 11 3 2 1 1000 2 5 0.5 0.2 0.3 0.5 0.2 0.3 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
