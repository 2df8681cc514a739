# Counts are read whole, as whole numbers in their range, and refused otherwise with the option
# and the value named.
package require check
package require oscillator

proc counted {} {
    wipe
    springMass 100
    pattern Plain 1 Linear {load 2 1}
}

scenario "a count that is not a whole number in its range is refused, naming it" {
    counted
    foreach {script pattern} {
        {integrator LoadControl 0.5 2147483648 0.1 1.0} "WARNING integrator LoadControl - Jd 2147483648 is not an integer from 0 to 2147483647"
        {integrator LoadControl 0.5 -1 0.1 1.0} "Jd -1 is not an integer from 0"
        {integrator LoadControl 0.5 3x 0.1 1.0} "Jd 3x is not an integer"
        {integrator DisplacementControl 2 1 0.1 -2 0.1 1.0} "DisplacementControl - Jd -2 is not"
        {test NormUnbalance 1e-8 10 0 2 2147483648} "WARNING test NormUnbalance - maxIncr 2147483648 is not an integer"
        {test NormUnbalance 1e-8 10 0 2147483648} "- normType 2147483648 is not an integer"
        {test NormDispIncr 1e-8 10 2147483648} "- printFlag 2147483648 is not an integer"
        {test NormDispIncr 1e-8 2147483648} "- numIter 2147483648 is not an integer"
        {test FixedNumIter 1e10} "- numIter 1e10 is not an integer"
        {system UmfPack -lvalueFact 2147483648} "after -lvalueFact, 2147483648 is not an integer"
        {system UmfPack -lvalueFact -1} "after -lvalueFact, -1 is not an integer from 1"
        {system SparseGeneral -np 2147483648} "after -np, 2147483648 is not an integer"
        {integrator HHTHSFixedNumIter 0.9 -polyOrder 1e10} "WARNING - invalid polyOrder 1e10, not an integer from 1 to 3, want HHTHSFixedNumIter"
        {integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 4} "invalid polyOrder 4, not an integer from 1 to 3"
        {integrator CollocationHSFixedNumIter 1.0 -polyOrder 0} "invalid polyOrder 0"
        {integrator NewmarkHSIncrLimit 0.5 0.25 1.0 -normType 2147483648} "invalid normType 2147483648"
        {node 2147483648 0} ""
    } {
        fails $script $pattern
    }
    # What lies in range is taken.
    integrator LoadControl 0.5 0 0.1 1.0
    integrator HHTHSFixedNumIter 0.9 -polyOrder 3
    test NormUnbalance 1e-8 10 0 -1 -1
}

scenario "the variable time step analysis refuses a Jd that is no count of iterations" {
    counted
    integrator Newmark 0.5 0.25
    analysis VariableTransient
    foreach Jd {0 -1 2147483648 2.5} {
        fails [list analyze 2 0.1 0.01 0.2 $Jd] "WARNING analyze - Jd $Jd is not an integer from 1"
    }
    equal [analyze 2 0.1 0.01 0.2 3] 0
}
