package require check
package require statics
package require specimens

# Two bilinear springs in series, and an elastic one from the ground to their end. A load of 50
# yields both: 10 + 40 (u2 - 0.1) = 12 + 30 (u3 - u2 - 0.2) = 50 - 20 u3.
proc yieldingSprings {} {
    foreach {node x} {1 0 2 1 3 2} {
        node $node $x
    }
    fix 1 1
    uniaxialMaterial Steel01 1 10 100 0.4
    uniaxialMaterial Steel01 2 12 60 0.5
    uniaxialMaterial Elastic 3 40
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    element truss 3 1 3 1.0 3
    pattern Plain 1 Linear {load 3 50}
    system FullGeneral
    integrator LoadControl 0.5
}

proc checkYielded {} {
    near [list [nodeDisp 2 1] [nodeDisp 3 1]] [list [expr {33 / 65.0}] [expr {77 / 65.0}]] 1e-7
}

# The most iterations that a step may take.
foreach {algorithm most} {
    Newton 4  {Newton -secant} 4  {Newton -initialThenCurrent} 4  {Newton -initial} 45
    ModifiedNewton 45  {ModifiedNewton -initial} 45  MillerNewton 45
    KrylovNewton 8  {KrylovNewton -maxDim 0} 4  {KrylovNewton -maxDim 50 -increment initial} 8
    {KrylovNewton -iterate noTangent -increment noTangent} 12
    SecantNewton 8  {SecantNewton -iterate initial -increment initial} 25
    PeriodicNewton 6  {PeriodicNewton -iterate initial -maxDim 2} 45
    RaphsonNewton 4  BFGS 2  {BFGS -initial -count 20} 1  {BFGS -count 0} 3
    Broyden 2  {Broyden -initial -count 20} 1
    {NewtonLineSearch -tol 0.1} 4  {NewtonLineSearch -tol 0.1 -type Secant} 4
    {NewtonLineSearch -tol 0.1 -type Bisection} 4  {NewtonLineSearch -tol 0.1 -type RegulaFalsi} 4
} {
    foreach test {{NormUnbalance 1e-8} {RelativeNormUnbalance 1e-9}} {
        scenario "$algorithm with $test" {
            yieldingSprings
            test {*}$test $most
            algorithm {*}$algorithm
            analysis Static
            equal [analyze 2] 0
            checkYielded
        }
    }
}

foreach handler {Transformation Lagrange {Penalty 1e11 1e11}} {
    foreach algorithm {Newton KrylovNewton BFGS Broyden {NewtonLineSearch -tol 0.1}} {
        scenario "displacement control of a loaded model with $algorithm under $handler" {
            yieldingSprings
            constraints {*}$handler
            test NormUnbalance 1e-7 30
            algorithm {*}$algorithm
            analysis Static
            analyze 1
            integrator DisplacementControl 3 1 [expr {(77 / 65.0 - [nodeDisp 3 1]) / 4}]
            equal [analyze 4] 0
            checkYielded
            near [getTime] 1
        }
    }
}

foreach {test pattern} {
    {NormUnbalance 1e-8 9} {CTestNormUnbalance::test() - iteration: 1 current Norm: * (max: 1e-08, Norm deltaX: }
    {NormDispIncr 1e-8 9} {CTestNormDispIncr::test() - iteration: 2 current Norm: *, Norm deltaR: }
    {EnergyIncr 1e-14 9} {current EnergyIncr: }
    {RelativeNormUnbalance 1e-8 9} {current Ratio (|dR|/|dR0|): }
    {RelativeNormDispIncr 1e-8 9} {iteration: 1 current Ratio (|dR|/|dR1|): 1 (max}
    {RelativeEnergyIncr 1e-14 9} {iteration: 1 current Ratio (dX*dR/dX1*dR1): 1 (max}
    {RelativeTotalNormDispIncr 1e-8 9} {iteration: 1 current ratio (|dR|/|dRtot|): 1 (max}
    {NormDispAndUnbalance 1e-8 1e-8 9} {current NormX: *, NormB: *, NormIncr: 0}
    {NormDispOrUnbalance 1e-8 1e-8 9} {NormDispOrUnbalance::test() - iteration: 1}
    {FixedNumIter 5} {iteration: 5 current EnergyIncr: }
} {
    scenario "Newton with $test" {
        yieldingSprings
        test {*}$test 1
        analysis Static
        equal [prints {analyze 2} $pattern] 0
        checkYielded
    }
}

# One spring that softens from 100 to 10 at a force of 10, under a load of 20: u = 1.1.
proc softeningSpring {} {
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Steel01 1 10 100 0.1
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 20}
}

# The first correction, 0.2, leaves an unbalance of 9; the root lies at eta = 5.5.
foreach {type trials} {
    InitialInterpolated {iteration: 1 , eta(j) : 1.81818}
    Secant {iteration: 1 , eta(j) : 1.81818*iteration: 2 , eta(j) : 5.5 }
    RegulaFalsi {bracketing: 1 , eta(j) : 4 *bracketing: 2 , eta(j) : 16 *iteration: 1 , eta(j) : 1 *iteration: 2 , eta(j) : 5.5 }
    Bisection {bracketing: 2 , eta(j) : 16 *iteration: 1 , eta(j) : 8 *iteration: 2 , eta(j) : 4 }
} {
    scenario "the $type line search moves towards the root" {
        softeningSpring
        test NormUnbalance 1e-9 5
        algorithm NewtonLineSearch -type $type -tol 0.01 -pFlag 0
        analysis Static
        equal [prints {analyze 1} "= 0.45*$trials"] 0
        near [nodeDisp 2 1] 1.1
    }
}

scenario "a search that finds no change of sign returns to the full step" {
    softeningSpring
    test FixedNumIter 1
    algorithm NewtonLineSearch -type Bisection -tol 0.01 -maxEta 3
    analysis Static
    analyze 1
    near [nodeDisp 2 1] 0.2
}

# A spring that carries 25 under a load that grows by 10 a step: the third step cannot converge,
# and from there on the tangent is singular. Linear commits the third step on the elastic tangent.
# The message counts the iterations of the failed step, the one that failed included.
foreach {algorithm time iterations} {
    Linear 3 1  Newton 2 2  {ModifiedNewton -initial} 2 10  KrylovNewton 2 3  SecantNewton 2 4
    PeriodicNewton 2 2  RaphsonNewton 2 2  MillerNewton 2 10  BFGS 2 2  Broyden 2 2
    {NewtonLineSearch -type Bisection} 2 2  {NewtonLineSearch -type Secant} 2 2
    {NewtonLineSearch -type RegulaFalsi} 2 2  {NewtonLineSearch -type InitialInterpolated} 2 2
} {
    scenario "$algorithm fails the step that it cannot solve, and keeps the last commit" {
        node 1 0
        node 2 1
        fix 1 1
        uniaxialMaterial ElasticPP 1 100 0.25
        element truss 1 1 2 1.0 1
        pattern Plain 1 Linear {load 2 10}
        system FullGeneral
        test NormUnbalance 1e-8 10
        algorithm {*}$algorithm
        analysis Static
        set failure "Algorithm failed at iteration: $iterations with domain at load factor [expr {$time + 1}]"
        equal [prints {analyze 5} $failure] -3
        near [list [getTime] [nodeDisp 2 1]] [list $time [expr {$time / 10.0}]]
    }
}

scenario "an algorithm refuses a count or a dimension that is none" {
    test NormUnbalance 1e-8 10
    foreach {type option} {KrylovNewton -maxDim  PeriodicNewton -maxDim  BFGS -count  Broyden -count} {
        foreach value {abc 1e10 -1 3x} {
            fails [list algorithm $type $option $value] \
                "WARNING algorithm $type - after $option, $value is not an integer"
        }
    }
}

scenario "an algorithm names the words that it passes over" {
    test NormUnbalance 1e-8 10
    foreach {words ignored} {
        {Linear -initial -junk 3 -factorOnce}        {-junk 3}
        {Newton -intial}                             -intial
        {ModifiedNewton -initial -secant}            -secant
        {KrylovNewton -maxdim 3}                     {-maxdim 3}
        {Broyden -counts 5}                          {-counts 5}
        {NewtonLineSearch -typo 3 -type Bisection}   {-typo 3}
        {NewtonLineSearch -type Bisectio}            Bisectio
    } {
        prints [list algorithm {*}$words] \
            "WARNING algorithm [lindex $words 0] - ignoring $ignored, which it does not read\n"
    }
    silent {algorithm NewtonLineSearch -type Bisection -tol 0.1}
}

scenario "norms, counts, and going on at the limit" {
    softeningSpring
    test NormUnbalance 1e-9 3
    algorithm ModifiedNewton
    analysis Static
    equal [prints {analyze 1} "failed to converge*after: 3 iterations*at iteration: 3 with domain at load factor 1"] -3
    near [testNorms] {9 8.1 7.29}
    equal [testIter] 4
    near [list [nodeDisp 2 1] [getTime]] {0 0}
    test NormUnbalance 1e-9 3 5
    equal [prints {analyze 1} "failed to converge but going on"] 0
    near [nodeDisp 2 1] 0.371
}

scenario "accelerators count their factorisations" {
    softeningSpring
    test FixedNumIter 7
    analysis Static
    foreach {algorithm count} {
        MillerNewton 1  RaphsonNewton 7  {RaphsonNewton -iterate initial} 1
        {PeriodicNewton -maxDim 3} 3  {SecantNewton -maxDim 3} 3  KrylovNewton 4
    } {
        reset
        algorithm {*}$algorithm
        # Once converged the corrections vanish, and with them the accelerators' denominators.
        equal [analyze 1] 0
        equal "$algorithm [numFact] [numIter]" "$algorithm $count 7"
    }
}

foreach {test algorithm} {{FixedNumIter 2} Newton  {NormDispIncr 1e-8 2 5} KrylovNewton  {FixedNumIter 1} Linear} {
    scenario "$algorithm with $test does not commit an infinite solution" {
        softeningSpring
        pattern Plain 2 {Linear -factor 1e300} {load 2 1e300}
        test {*}$test
        algorithm $algorithm
        analysis Static
        equal [analyze 1] -3
        near [nodeDisp 2 1] 0
    }
}

# A spring of stiffness 1e9 whose law is elastic to a strain of 1.79 and NaN beyond, where its
# terms of 1e308 and -1e308 times the strain overflow. The load 1 takes it to the strain 1; the
# load 2 to the strain 2, by one correction of 1e-9, which a test of the corrections at 1e-8
# passes and one that counts its iterations takes.
proc overflowingSpring {} {
    node 1 0
    node 2 1e-9 -mass 1e-20
    fix 1 1
    uniaxialMaterial Elastic 1 1e308
    uniaxialMaterial Elastic 2 -1e308
    uniaxialMaterial Elastic 3 1
    uniaxialMaterial Parallel 4 1 2 3
    element truss 1 1 2 1.0 4
    pattern Plain 1 Linear {load 2 1}
}

foreach {analysis steps} {{Static {integrator LoadControl 1}} {analyze 2}
        {Transient {integrator Newmark 0.5 0.25}} {analyze 2 1.0}} {
    foreach algorithm {Newton ModifiedNewton KrylovNewton SecantNewton BFGS Broyden
            {NewtonLineSearch -type Bisection} Linear} {
        foreach test {{NormDispIncr 1e-8 10} {NormDispOrUnbalance 1e-8 1e-8 10} {FixedNumIter 1}} {
            scenario "$algorithm with $test under [lindex $analysis 0] refuses a state of NaN" {
                overflowingSpring
                test {*}$test
                algorithm {*}$algorithm
                eval [lindex $analysis 1]
                analysis [lindex $analysis 0]
                equal [prints $steps "Truss 1 is nan at node 1 DOF 1\n*failed at* 2"] -3
                near [list [getTime] [nodeDisp 2 1]] {1 1e-9}
                near [eleResponse 1 axialForce] 1.0
            }
        }
    }
}

# A cantilever that the load bends by 1/3 a step, beside what overflows at the second step where
# only supports take it: a bar between two supports, one moved by 1 a step, of the law of
# `overflowingSpring`; a beam between two supports under a load of 1e308 a step; a load of 1e308 a
# step on a support.
proc overflowAtSupports {kind} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 1 0
    node 3 0 1
    node 4 1 1
    fix 1 1 1 1
    fix 3 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1 1 1 1
    pattern Plain 1 Linear {load 2 0 1 0}
    switch $kind {
        bar {
            fix 4 0 1 1
            uniaxialMaterial Elastic 1 1e308
            uniaxialMaterial Elastic 2 -1e308
            uniaxialMaterial Elastic 3 1
            uniaxialMaterial Parallel 4 1 2 3
            element truss 2 3 4 1.0 4
            pattern Plain 2 Linear {sp 4 1 1.0}
            constraints Transformation
        }
        beam {
            fix 4 1 1 1
            element elasticBeamColumn 2 3 4 1 1 1 1
            pattern Plain 2 Linear {eleLoad -ele 2 -type -beamUniform 1e308}
        }
        load {
            fix 4 1 1 1
            pattern Plain 2 Linear {load 1 0 1e308 0}
        }
    }
}

foreach {kind found} {bar "Truss 2 is nan at node 3 DOF 1" beam "ElasticBeam2d 2 is *nan at node 3 DOF 1"
        load "the load is inf at node 1 DOF 2"} {
    foreach algorithm {Newton ModifiedNewton KrylovNewton BFGS {NewtonLineSearch -type Bisection}
            Linear} {
        scenario "$algorithm refuses a step that overflows at the supports, by a $kind" {
            overflowAtSupports $kind
            test NormUnbalance 1e-8 10
            algorithm {*}$algorithm
            integrator LoadControl 1
            analysis Static
            equal [prints {analyze 2} "not finite: *$found\n*failed at* 2"] -3
            near [list [getTime] [nodeDisp 2 2]] [list 1 [expr {1 / 3.0}]]
        }
    }
}

# A damped mass on a spring, shaken at its base. `between` runs after the first run of steps.
proc shakenOscillator {scheme algorithm schedule {between {}}} {
    wipe
    model basic -ndm 1
    node 1 0
    node 2 1 -mass 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 8.0
    element truss 1 1 2 1.0 1 -doRayleigh 1
    rayleigh 0.4 0.01 0 0
    pattern UniformExcitation 1 1 -accel {Sine 0 10 1.0 -factor 3}
    constraints Plain
    numberer Plain
    system ProfileSPD
    algorithm {*}$algorithm
    integrator {*}$scheme
    analysis Transient
    foreach {steps size} $schedule {
        equal [analyze $steps $size] 0
        eval $between
        set between {}
    }
    nodeDisp 2 1
}

scenario "a tangent that is factored once is formed again when the scheme or the model changes it" {
    foreach {scheme schedule} {
        {Newmark 0.5 0.25} {100 0.01 200 0.005}
        {HHT 0.8}          {100 0.01 50 0.02}
        {NewmarkExplicit 0.5} {100 0.01 200 0.005}
        TRBDF2             {200 0.01}
        Houbolt            {200 0.01}
    } {
        set every [shakenOscillator $scheme Linear $schedule]
        near [shakenOscillator $scheme {Linear -factorOnce} $schedule] $every [expr {1e-9 * abs($every)}]
    }
    foreach change {
        {rayleigh 0.8 0.02 0 0} {setElementRayleighDampingFactors 1 0 0.05 0 0}
        {region 1 -ele 1 -rayleigh 0 0.05 0 0} {mass 2 5.0}
        {setNodeCoord 2 1 2.0; updateElementDomain} {setParameter -val 16.0 -ele 1 E}
        {parameter 1 element 1 E; updateParameter 1 16.0} {updateMaterials -material 1 E 16.0}
    } {
        set every [shakenOscillator {Newmark 0.5 0.25} Linear {100 0.01 100 0.01} $change]
        near [shakenOscillator {Newmark 0.5 0.25} {Linear -factorOnce} {100 0.01 100 0.01} $change] \
            $every [expr {1e-9 * abs($every)}]
    }
}

scenario "a tangent that is factored once stays until the model changes it" {
    # Past the yield, the tangent formed first gives what the initial one does, and one formed
    # again after a change what the current one does.
    foreach {change same} {{} initial {updateMaterials -material 3 E 80.0} current} {
        foreach algorithm {{Linear -factorOnce} {Linear -initial} Linear} {
            wipe
            model basic -ndm 1
            yieldingSprings
            algorithm {*}$algorithm
            analysis Static
            equal [analyze 1] 0
            eval $change
            equal [analyze 1] 0
            lappend reached [nodeDisp 3 1]
        }
        lassign $reached once initial current
        set reached {}
        holds {abs($current - $initial) > 1e-3 * abs($initial)}
        near $once [set $same] [expr {1e-12 * abs($initial)}]
    }
}

scenario "a tangent that is factored once is formed again when the system has lost it" {
    yieldingSprings
    mass 2 1.0
    mass 3 1.0
    integrator LoadControl 0.01
    algorithm Linear -secant -factorOnce
    analysis Transient
    analysis Static
    set step 0
    foreach change {{} {} {system BandGeneral} {eigen 1} {eigen 1} domainChange} {
        eval $change
        equal [analyze 1] 0
        near [nodeDisp 3 1] [expr {[incr step] * 0.5 / 57.5}]
    }
}

scenario "a singular tangent is named by its node and DOF in every dense and profile system" {
    # Node 3 hangs from a bar along x and nothing holds it across.
    foreach system {FullGeneral BandGeneral BandSPD ProfileSPD SProfileSPD} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0
        node 2 1 0
        node 3 2 0
        fix 1 1 1
        fix 2 0 1
        uniaxialMaterial Elastic 1 100
        element truss 1 1 2 1.0 1
        element truss 2 2 3 1.0 1
        pattern Plain 1 Linear {load 3 1 0}
        system $system
        test NormUnbalance 1e-8 10
        algorithm Newton
        integrator LoadControl 1
        analysis Static
        equal [prints {analyze 1} "zero pivot at node 3 DOF 2: nothing holds the model there"] -3
    }
}

scenario "a mechanism that round-off hides fails its step, named, in every system that factors" {
    # The first script of the README without the support of node 2: that node turns freely about
    # node 3. Its pivot is not zero but round-off, which made an apex move of 1e13 a success.
    foreach system {ProfileSPD SProfileSPD BandSPD BandGeneral SparseSYM SparseGeneral FullGeneral
        UmfPack} {
        foreach algorithm {Linear Newton} {
            wipe
            looseTrussApex
            system $system
            test NormDispIncr 1e-10 10
            algorithm $algorithm
            integrator LoadControl 1.0
            analysis Static
            # Whether the pivot comes out exactly zero or as round-off depends on the order in
            # which the processor's arithmetic sums, so either is named.
            equal [prints {analyze 1} "* at node * DOF *: nothing holds the model there"] -3
            near [nodeDisp 3 2] 0.0 1e-12
        }
    }
}

scenario "the modes of a free model are found at the shift 0, which a static step refuses" {
    # Four equal masses on three equal bars, free along the axis: the modes of a path of springs,
    # k (2 - 2 cos(j pi / 4)). The rigid-body mode leaves a pivot of round-off at the shift 0; the
    # shift-invert iteration needs it, and an equilibrium solution of the same model refuses it.
    set k [expr {200e6 * 0.001 / 0.3}]
    foreach system {ProfileSPD BandGeneral FullGeneral UmfPack SparseSYM} {
        wipe
        model basic -ndm 2 -ndf 2
        for {set i 1} {$i <= 4} {incr i} {
            node $i [expr {0.3 * ($i - 1)}] 0
            fix $i 0 1
            mass $i 1 1
        }
        uniaxialMaterial Elastic 1 200e6
        for {set i 1} {$i <= 3} {incr i} {
            element truss $i $i [expr {$i + 1}] 0.001 1
        }
        system $system
        set modes [eigen 3]
        near [lindex $modes 0] 0.0 [expr {1e-9 * $k}]
        near [lindex $modes 1] [expr {$k * (2 - sqrt(2))}] 1e-6
        near [lindex $modes 2] [expr {2 * $k}] 1e-6
        pattern Plain 1 Linear {load 4 1 0}
        integrator LoadControl 1.0
        analysis Static
        equal [prints {analyze 1} "not zero, at node * DOF 1"] -3
    }
}

scenario "a penalty that round-off has eaten the model beside fails, and stiff but sound ones run" {
    # A cantilever whose tip load reaches it through equalDOF: 10 P L^3 / 3 EI = 0.0045, with a tip
    # stiffness of 2222. A penalty 4.5e16 times that leaves nothing of the beam.
    foreach penalty {1e20 1e16 1e12 1e8} {
        foreach system {ProfileSPD BandSPD BandGeneral SparseSYM SparseGeneral FullGeneral UmfPack} {
            wipe
            model basic -ndm 2 -ndf 3
            node 1 0 0
            node 2 3 0
            node 3 3 0
            fix 1 1 1 1
            equalDOF 2 3 1 2 3
            geomTransf Linear 1
            element elasticBeamColumn 1 1 2 0.01 2e8 1e-4 1
            pattern Plain 1 Linear {load 3 0 -10 0}
            constraints Penalty $penalty $penalty
            system $system
            test NormDispIncr 1e-10 10
            algorithm Linear
            integrator LoadControl 1.0
            analysis Static
            if {$penalty > 1e16} {
                equal [prints {analyze 1} "not zero, at node * DOF *: nothing holds the model\
                    there*, or a stiffness or penalty there is so much larger than the rest that\
                    round-off has eaten them"] -3
            } else {
                equal [analyze 1] 0
                near [nodeDisp 2 2] -0.0045 1e-3
            }
        }
    }
}

scenario "a zero pivot where the members have yielded says that they may have" {
    # Two bars at 45 degrees that yield at a force of 1 hold at most sqrt(2) across; 2 pulls.
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 2 0
    node 3 1 1
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial ElasticPP 1 1000 0.001
    element truss 1 1 3 1.0 1
    element truss 2 2 3 1.0 1
    pattern Plain 1 Linear {load 3 0 -2}
    system FullGeneral
    test NormUnbalance 1e-8 10
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    set code [prints {analyze 10} "zero pivot at node 3 DOF 1: nothing holds the model there, or\
        what held it has no stiffness left (it has yielded or buckled, or the load is beyond its\
        capacity)"]
    holds {$code < 0}
}

# Beside the stiff tie of springs in series, the corrections below the displacements' last digit
# are round-off, and a least squares over them must not make them a step that a test of the
# displacement increment passes.

foreach {integrator system tie chain test steps} {
    {ArcLength 0.5 1.0} UmfPack 1e12 0 {NormDispIncr 1e-10 20} 1
    {ArcLength 0.5 1.0} ProfileSPD 1e12 0 {NormDispIncr 1e-10 20} 1
    {ArcLength 0.5 1.0} BandGeneral 6e12 1 {NormDispIncr 1e-8 20} 1
    {HSConstraint 0.5} SparseSYM 1e12 0 {FixedNumIter 20} 1
    {HSConstraint 0.5} UmfPack 1e12 1 {NormDispIncr 1e-10 20} 3
    {LoadControl 0.5} UmfPack 2e11 1 {NormDispIncr 1e-10 20} 5
    {LoadControl 0.5} BandGeneral 5e11 0 {NormDispIncr 1e-12 20} 5
    {MinUnbalDispNorm 0.5} SparseSYM 1e12 0 {NormDispIncr 1e-10 20} 3
} {
    scenario "KrylovNewton under $integrator beside a tie of $tie in $system with $test" {
        springsInSeries $tie $chain
        numberer Plain
        system $system
        test {*}$test
        algorithm KrylovNewton
        integrator {*}$integrator
        analysis Static
        equal [analyze $steps] 0
        # The soft springs share the load, and the tie carries what the one at node 2 does.
        set share [expr {$chain ? [getTime] / 2 : [getTime]}]
        near [list [nodeDisp 2 1] [eleResponse 2 axialForce]] [list $share $share] 1e-3
    }
}

# Three hardening trusses to one node, in a plane and in space, under loads that reverse and yield
# them, each DOF's by a series of its own. With as many columns as equations, the least squares
# took a correction in the span of those before it, and then cancelled the next correction while
# the reactions were several per cent off the load.
foreach {ndm supports node areas paths} {
    2 {1 {0 0} 2 {2 0} 3 {4 0}} {2 -3} {0.01 0.015 0.01}
    {{0 -0.0063 0.0022 0.0048 -0.0018} {0 0.0046 -0.003 -0.0073 0.0072}}
    3 {1 {0 0 0} 2 {2 0 0} 3 {1 2 0}} {1 0.7 -3} {0.01 0.015 0.012}
    {{0 0.0038 0.0029 0.0015 0.0082} {0 0.0082 -0.0026 -0.0033 0.0067}
        {0 -0.0034 -0.0069 -0.0040 -0.0014}}
} {
    scenario "KrylovNewton takes steps in balance under a test of the increment, on $ndm DOFs" {
        model basic -ndm $ndm -ndf $ndm
        set dofs [lrange {1 2 3} 0 $ndm-1]
        foreach {tag place} $supports {
            node $tag {*}$place
            fix $tag {*}[lrepeat $ndm 1]
        }
        node 4 {*}$node
        uniaxialMaterial Hardening 1 200 0.3 5 10
        foreach tag {1 2 3} area $areas {
            element truss $tag $tag 4 $area 1
        }
        foreach path $paths dof $dofs {
            timeSeries Path $dof -time {0 1 2 3 4} -values $path
            pattern Plain $dof $dof [list load 4 {*}[lmap d $dofs {expr {$d == $dof}}]]
        }
        test NormDispIncr 1e-12 50
        algorithm KrylovNewton
        integrator LoadControl 1
        analysis Static
        foreach step {1 2 3 4} {
            equal [analyze 1] 0
            reactions
            foreach path $paths dof $dofs {
                set reaction [tcl::mathop::+ {*}[lmap tag {1 2 3} {nodeReaction $tag $dof}]]
                near $reaction [expr {-[lindex $path $step]}]
            }
        }
    }
}
