package require check

proc oscillator {{material {Elastic 1 100}}} {
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial {*}$material
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 10}
}

proc now {} {
    getTime %.15g
}

scenario "an integrator of the other kind is named, with what is used in its place" {
    oscillator
    integrator Newmark 0.5 0.25
    prints {analysis Static} "WARNING analysis Static - the integrator given, Newmark, is transient:\
        LoadControl 1.0 will be used\n"
    equal [analyze 1] 0
    near [nodeDisp 2 1] 0.1
    wipeAnalysis
    integrator LoadControl 1
    prints {analysis Transient} "WARNING analysis Transient - the integrator given, LoadControl, is\
        static: Newmark(.5,.25) will be used\n"
}

scenario "defaults are announced once, and kept for the next analysis" {
    oscillator
    prints {analysis Static} "no Algorithm*no ConstraintHandler*no Numberer*no Integrator*no LinearSOE"
    equal [captureMessages {analysis Transient}] \
        "WARNING analysis Transient dt tFinal - no Integrator specified, \n Newmark(.5,.25) default will be used\n"
    silent {analysis Static}
    fails {analysis Dynamic} "No Analysis type exists"
    equal [analyze 2] 0
    near [nodeDisp 2 1] 0.2
    # A negative count of steps is refused, and 0 steps take none.
    fails {analyze -1} "WARNING analyze - numIncr -1 is negative"
    equal [analyze 0] 0
    analysis Transient
    fails {analyze -2 0.1} "WARNING analyze - numIncr -2 is negative"
    near [list [now] [nodeDisp 2 1]] {2 0.2}
    wipeAnalysis
    fails {analyze 1} "No Analysis type has been specified"
    fails {testIter} "no convergence test"
    fails {algorithm Newton} "No ConvergenceTest yet specified"
    # Nor is an analysis of a model that was wiped after it was built.
    wipe
    integrator LoadControl 1
    analysis Static
    fails {analyze 1} "WARNING analyze - the model has no nodes: there is nothing to analyse"
}

scenario "a handler waits for the next analysis" {
    oscillator
    pattern Plain 2 Constant {sp 2 1 0.5}
    analysis Static
    constraints Transformation
    analyze 1
    near [nodeDisp 2 1] 0
    analysis Static
    analyze 1
    near [nodeDisp 2 1] 0.5
}

scenario "after a singular step the analysis goes on from the last commit" {
    oscillator {ElasticPP 1 100 0.25}
    analysis Static
    equal [prints {analyze 5} "failed in solve()*Algorithm failed at iteration: 2*returned: -3 error flag"] -3
    near [list [now] [nodeDisp 2 1]] {2 0.2}
    integrator LoadControl 0.25
    equal [analyze 1] 0
    near [nodeDisp 2 1] 0.225
}

scenario "components may be replaced while the analysis still names removed nodes" {
    oscillator
    node 3 2 -mass 1.0
    element truss 2 2 3 1.0 1
    analysis Transient
    analyze 1 0.1
    remove element 2
    remove node 3
    integrator Newmark 0.5 0.25
    algorithm ModifiedNewton
    reset
    equal [analyze 1 0.1] 0
    near [nodeDisp 2 1] [expr {1 / 500.0}]
}

scenario "a model without equations analyses, and one without nodes is refused" {
    analysis Static
    fails {analyze 1} "WARNING analyze - the model has no nodes: there is nothing to analyse"
    fails {eigen 1} "WARNING eigen - the model has no nodes: there are no modes to find"
    oscillator
    fix 2 1
    equal [analyze 1] 0
}

scenario "variable steps add up to the time asked for" {
    oscillator
    analysis Transient
    fails {analyze 10 0.1 0.01 0.1 1} "no variable time step"
    analysis VariableTransient
    equal [analyze 10 0.1 0.01 0.1 1] 0
    near [now] 1.0
    # One iteration where three are wanted triples the step, up to dtMax: 0.1, 0.3, 0.5, 0.5.
    equal [analyze 10 0.1 0.01 0.5 3] 0
    near [now] 2.4
}

# Without a lower bound the step ends up too small to be started.
foreach {dtMin code} {0.01 -3  0 -2} {
    scenario "a step that keeps failing is halved down to $dtMin" {
        oscillator {ElasticPP 1 100 0.25}
        mass 2 0.0
        analysis VariableTransient
        equal [prints {analyze 4 1.0 $dtMin 1.0 10} "failed at time"] $code
        near [now] 2.5 0.005
    }
}

scenario "eigen builds an analysis of its own, and fails with it" {
    oscillator
    node 3 1 -mass 3.0
    equalDOF 2 3 1
    equal [silent {eigen -fullGenLapack 1}] "2.500000e+01  "
    near [prints {eigen -foo standard symmBandLapack 1} "unknown option specified -foo"] 100
    fails {eigen -fullGenLapack 2} "EigenSOE failed in solve()"
    foreach numModes {-1 0 3x} {
        fails [list eigen symmBandLapack standard $numModes] "illegal numModes"
    }
    equal [analyze 1 0.1] 0
}

scenario "a DOF without mass has no mode of -fullGenLapack" {
    # Its infinite eigenvalue came back as the largest double, 1.797693e+308, with a warning.
    oscillator
    node 3 2
    element truss 2 2 3 1.0 1
    equal [eigen -fullGenLapack 1] "1.000000e+02  "
    fails {eigen -fullGenLapack 2} "2 modes were requested, but the model has only 1"
}

scenario "time and load factors" {
    oscillator
    analysis Static
    analyze 2
    # A time that cannot be read fails the command after the loads were made constant.
    fails {loadConst -time x} "loadConst -time value"
    analyze 1
    loadConst -time 0.0
    analyze 1
    equal "[getTime] [getLoadFactor 1]" "1.000000 2.000000"
    setTime 2.5
    equal [getTime "t = %6.2lf%%"] "t =   2.50%"
    foreach format {%s %n %d %f%f %*f %9999999f %Lf {%1$f} text %} {
        fails {getTime $format} "one floating-point conversion"
    }
    fails {getLoadFactor 7} "tag 7 not found"
}

scenario "analysis, analyze, loadConst and setTime name the words that they pass over" {
    oscillator
    foreach {command ignored} {
        {analysis Static extra}          {analysis Static - ignoring extra}
        {analyze 1 0.1}                  {analyze - ignoring 0.1}
        {loadConst extra}                {loadConst - ignoring extra}
        {loadConst -time}                {loadConst - ignoring -time}
        {loadConst -time 0 extra}        {loadConst - ignoring -time 0}
        {setTime 3 extra}                {setTime - ignoring extra}
        {analysis Transient -dt 0.1}     {analysis Transient - ignoring -dt 0.1}
        {analyze 1 0.1 extra}            {analyze - ignoring extra}
        {analyze 1 0.1 0.01 0.1}         {analyze - ignoring 0.01 0.1}
        {analyze 1 0.1 0.01 0.1 1 2}     {analyze - ignoring 0.01 0.1 1 2}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    # The words passed over change nothing: loadConst kept the time, and each step is the short form's.
    near [now] 3.3
    analysis VariableTransient
    foreach command {{analyze 1 0.1} {analyze 1 0.1 0.01 0.1 1} {loadConst -time 4} {setTime 4}} {
        silent $command
    }
    analysis Static
    silent {analyze 1}
}

scenario "commands of no words, and reactions, name the words that they are given" {
    oscillator
    analysis Static
    analyze 1
    foreach {command ignored} {
        {reactions -dynamic extra}   {reactions - ignoring -dynamic}
        {reactions -foo}             {reactions - ignoring -foo}
        {record extra}               {record - ignoring extra}
        {initialize 1}               {initialize - ignoring 1}
        {domainChange extra}         {domainChange - ignoring extra}
        {updateElementDomain extra}  {updateElementDomain - ignoring extra}
        {reset extra}                {reset - ignoring extra}
        {wipeAnalysis all}           {wipeAnalysis - ignoring all}
        {wipe all}                   {wipe - ignoring all}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    # They still did their work.
    equal [getNodeTags] ""
    model basic -ndm 1
    oscillator
    analysis Static
    analyze 1
    foreach command {
        reactions {reactions -dynamic} record initialize domainChange updateElementDomain reset
        wipeAnalysis wipe
    } {
        silent $command
    }
}

scenario "wrong components are refused, and the old ones stay" {
    oscillator
    test FixedNumIter 3
    analysis Static
    foreach {command message} {
        {constraints Penalty 1e12} "need to specify alpha"
        {constraints Foo} "No ConstraintHandler type"
        {numberer Foo} "No Numberer type"
        {test NormDispIncr 1e-8} "no numIter"
        {test NormDispIncr 0 10} "no tolerance"
        {test NormDispIncr x 10} "expected floating-point number"
        {test Foo 1e-8 10} "No ConvergenceTest type"
        {test FixedNumIter -1} "numIter must lie"
        {system Foo} "unknown or not installed"
        {system SparseSPD 0} "invalid ordering"
        {system UmfPack -lvalueFact x} "expected integer"
        {algorithm Foo} "No EquiSolnAlgo type Foo"
        {algorithm BFGS -count -2} "after -count, -2 is not an integer from 0"
        {algorithm NewtonLineSearch -maxIter -1} "invalid -maxIter"
        {sensitivityAlgorithm -computeAtEachStep} "'reliability' needs to be issued"
    } {
        fails $command $message
    }
    analyze 1
    equal [testIter] 3
}

scenario "components name the words that they pass over, and read the rest as before" {
    oscillator
    foreach {command ignored} {
        {constraints Plain extra}                           extra
        {constraints Penalty 1e12 1e12 1}                   1
        {constraints Lagrange 2}                            2
        {numberer RCM extra}                                extra
        {system SparseSYM 1 extra}                          1
        {system UmfPack -lvalueFact 20 extra}               extra
        {system UmfPack -lvalueFact}                        -lvalueFact
        {system SuperLU -piv -Np 2}                         {-Np 2}
        {system CuSP -rTol 1e-8 -mInt}                      -mInt
        {system BandGeneral extra}                          extra
        {integrator LoadControl 1 1 1 1 extra}              extra
        {integrator LoadControl 0.1 4 0.01}                 {4 0.01}
        {integrator DisplacementControl 2 1 0.1 1}          1
        {integrator MinUnbalDispNorm 0.1 4 0.01 0.5 -Det}   -Det
        {integrator TRBDF2 extra}                           extra
        {integrator BackwardEuler 1 0}                      {1 0}
        {integrator Newmark 0.5 0.25 -from A}               -from
        {integrator HHTHSFixedNumIter 0.9 -polyorder 3}     {-polyorder 3}
        {integrator AlphaOS 0.9 -update}                    -update
    } {
        prints $command \
            "WARNING [lrange $command 0 1] - ignoring $ignored, which it does not read\n"
    }
    prints {rayleigh 0 0.01 0 0 0.02} "WARNING rayleigh - ignoring 0.02, which it does not read\n"
    foreach command {
        {constraints Penalty 1e12 1e12}
        {constraints Lagrange 2 2}
        {numberer Plain}
        {system SparseSYM 2}
        {system UmfPack -lvalueFact 20}
        {system SuperLU -piv p -np 2 piv}
        {integrator MinUnbalDispNorm 0.1 4 0.01 0.5 -det}
        {integrator Newmark 0.5 0.25 -form D}
        {integrator HHTHSFixedNumIter 0.9 -polyOrder 3}
        {integrator AlphaOS 0.9 -updateElemDisp}
        {integrator BackwardEuler 1}
        {integrator LoadControl 0.1 4 0.01 0.5}
        {rayleigh 0 0.01 0 0}
    } {
        silent $command
    }
    # The words passed over change nothing: the step is the one-value form's.
    prints {integrator LoadControl 0.25 4 0.01} "ignoring 4 0.01"
    constraints Plain
    analysis Static
    analyze 2
    near [getLoadFactor 1] 0.5
}
