# A static analysis in steps of `increment`, for the tests of single elements.
proc defineStatics {{increment 1.0} {algorithm Newton}} {
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm $algorithm
    integrator LoadControl $increment
    analysis Static
}

# Applies the loads of `body` in one step.
proc applyLoads {body {algorithm Newton}} {
    pattern Plain 1 Linear $body
    defineStatics 1.0 $algorithm
    equal [analyze 1] 0
}
