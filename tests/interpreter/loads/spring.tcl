# A spring of stiffness k from the fixed node 1 to node 2, which has the mass m.
proc spring {{k 1} {m 0}} {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 1
    mass 2 $m
    fix 1 1
    uniaxialMaterial Elastic 1 $k
    element truss 1 1 2 1 1
}

# The static displacements of node 2 at the given times.
proc displacementsAt {times} {
    integrator LoadControl 0
    analysis Static
    lmap time $times {
        setTime $time
        equal [analyze 1] 0
        nodeDisp 2 1
    }
}

proc factorsOf {series times} {
    spring
    pattern Plain 1 $series {load 2 1}
    displacementsAt $times
}
