# Response sensitivities by direct differentiation, against closed forms.
package require check
package require designPoints
package require statics

# A bar of length 2 along x, with a parameter on E, on A and on the load.
proc bar {} {
    reliabilityModel 1 1
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial Elastic 1 200000
    element truss 1 1 2 0.01 1
    pattern Plain 1 Linear {load 2 100}
    parameter 1 element 1 E
    parameter 2 element 1 A
    parameter 3 loadPattern 1 loadAtNode 2 1
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 0.25
}

scenario "a bar: the gradients after every step" {
    bar
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    set E 200000.0
    set A 0.01
    for {set step 1} {$step <= 4} {incr step} {
        equal [analyze 1] 0
        set u [nodeDisp 2 1]
        set lambda [expr {0.25 * $step}]
        near $u [expr {$lambda * 100 * 2 / ($E * $A)}] 1e-12
        near [sensNodeDisp 2 1 1] [expr {-$u / $E}] 1e-9
        near [sensNodeDisp 2 1 2] [expr {-$u / $A}] 1e-9
        near [sensNodeDisp 2 1 3] [expr {$lambda * 2 / ($E * $A)}] 1e-9
    }
}

scenario "a bar: gradients by command, and the sensitivity algorithm removed" {
    bar
    sensitivityAlgorithm -computeByCommand
    analysis Static
    analyze 2
    near [sensNodeDisp 2 1 1] 0
    computeGradients
    near [sensNodeDisp 2 1 1] [expr {-[nodeDisp 2 1] / 200000.0}] 1e-9
    remove sensitivityAlgorithm
    fails {computeGradients} "computeGradients - no sensitivity algorithm"
    near [sensNodeDisp 2 1 1] [expr {-[nodeDisp 2 1] / 200000.0}] 1e-9
    equal [analyze 1] 0
}

scenario "two bars of different stiffness on one node" {
    reliabilityModel 1 1
    node 1 0
    node 2 3
    node 3 5
    fix 1 1
    fix 3 1
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 3000
    element truss 1 1 2 2.0 1
    element truss 2 2 3 0.5 2
    pattern Plain 1 Linear {load 2 60}
    parameter 1 element 1 E
    parameter 2 element 2 A
    parameter 3 loadPattern 1 loadAtNode 2 1
    defineGradients
    analyze 1
    set k1 [expr {1000 * 2.0 / 3}]
    set k2 [expr {3000 * 0.5 / 2}]
    set P 60.0
    near [nodeDisp 2 1] [expr {$P / ($k1 + $k2)}]
    near [sensNodeDisp 2 1 1] [expr {-$P * (2.0 / 3) / ($k1 + $k2) ** 2}] 1e-9
    near [sensNodeDisp 2 1 2] [expr {-$P * (3000 / 2.0) / ($k1 + $k2) ** 2}] 1e-9
    near [sensNodeDisp 2 1 3] [expr {1 / ($k1 + $k2)}] 1e-9
}

scenario "a Steel01 bar past yield" {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Steel01 1 400 200000 0.02
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 520}
    parameter 1 element 1 fy
    parameter 2 element 1 b
    parameter 3 element 1 E
    parameter 4 loadPattern 1 loadAtNode 2 1
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 0.1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    for {set step 1} {$step <= 10} {incr step} {
        equal [analyze 1] 0
        set sigma [expr {52.0 * $step}]
        set u [nodeDisp 2 1]
        if {$sigma < 400} {
            near [sensNodeDisp 2 1 1] 0
            near [sensNodeDisp 2 1 2] 0
            near [sensNodeDisp 2 1 3] [expr {-$u / 200000.0}] 1e-9
        }
    }
    near [sensNodeDisp 2 1 1] [expr {1 / 200000.0 - 1 / (0.02 * 200000.0)}] 1e-6
    near [sensNodeDisp 2 1 2] [expr {-(520 - 400) / (0.02 ** 2 * 200000.0)}] 1e-6
    near [sensNodeDisp 2 1 3] [expr {-$u / 200000.0}] 1e-6
    near [sensNodeDisp 2 1 4] [expr {1 / (0.02 * 200000.0)}] 1e-6
}

# Two bars in their elastic range, of Steel01 with a parameter on E and of SteelBRB pulled by a
# load that is one: at its strain of 100 / E the first's stress moves by that strain with E, the
# second's by 1 / A with its load, and neither with the other's parameter.
scenario "a law's gradient responses are named by a whole gradient number" {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    node 3 1
    fix 1 1
    uniaxialMaterial Steel01 1 400 200000 0.02
    uniaxialMaterial SteelBRB 2 200000 300 400 0.5 0.02 0.01 450 0.5 0.02 1.0
    element truss 1 1 2 0.5 1
    element truss 2 1 3 0.5 2
    pattern Plain 1 Linear {load 2 50; load 3 50}
    parameter 1 element 1 E
    parameter 2 loadPattern 1 loadAtNode 3 1
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 1.0
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    equal [analyze 1] 0
    foreach {element own other answer} {1 1 2 5e-4  2 2 1 2.0} {
        foreach number [list $own " +$own.0 "] {
            near [eleResponse $element material "stressSensitivity $number"] $answer 1e-12
        }
        near [eleResponse $element material "stressSensitivity $other"] 0.0 1e-12
        foreach number [list ${own}x $own.5 0x$own] {
            equal [eleResponse $element material "stressSensitivity $number"] {}
        }
    }
}

# A spring of the law from node 1 to 2, in series with an elastic spring of stiffness `k` from 2
# to 3, whose end is held at -1, with a parameter on the law's `name`; one step, its gradients
# computed at the step or by command after it. Gives the law's stress and its stress sensitivity.
proc springGradient {law name k mode} {
    reliabilityModel 1 1
    node 1 0
    node 2 0
    node 3 0
    fix 1 1
    uniaxialMaterial {*}$law
    uniaxialMaterial Elastic 2 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 2 -dir 1
    pattern Plain 1 Linear {sp 3 1 -1}
    parameter 1 element 1 $name
    constraints Transformation
    system FullGeneral
    test NormDispIncr 1e-14 20
    algorithm Newton
    integrator LoadControl 1.0
    sensitivityAlgorithm [expr {$mode eq "atEachStep" ? "-computeAtEachStep" : "-computeByCommand"}]
    analysis Static
    equal [analyze 1] 0
    if {$mode eq "byCommand"} {
        computeGradients
    }
    return [list [eleResponse 1 material 1 stress] \
                [eleResponse 1 material 1 "stressSensitivity 1"]]
}

# Laws that keep no history of their stress's gradient answer it once the parameter is let go. A
# stiff spring in series holds the strain at -1, so that the stress moves by the strain with E,
# and a Bouc-Wen stress, whose z does not depend on ko without degradation, by itself over ko; one
# of stiffness E halves the strain, and the stress E k / (E + k) u moves by u / 4 with E.
foreach mode {atEachStep byCommand} {
    scenario "a law's stress sensitivity response by $mode is the gradient of its stress" {
        foreach {law name k expected} {
            {Elastic 1 200.0} E 1e12 -1
            {ENT 1 200.0} E 1e12 -1
            {Elastic 1 200.0} E 200.0 -0.25
            {ENT 1 200.0} E 200.0 -0.25
            {BoucWen 1 0.05 200.0 2 0.5 0.5 1 0 0 0} ko 1e12 {$stress / 200.0}
        } {
            lassign [springGradient $law $name $k $mode] stress sensitivity
            near $sensitivity [expr $expected] 1e-5
        }
    }
}

scenario "the refusals of the sensitivity commands" {
    wipeReliability
    fails {sensitivityAlgorithm} "ERROR: Wrong number of parameters to sensitivity algorithm."
    integrator LoadControl 1
    fails {sensitivityAlgorithm -computeAtEachStep} "The command 'reliability' needs to be issued before"
    reliability
    fails {sensitivityAlgorithm -computeSometimes} "Unknown sensitivity algorithm option: -computeSometimes"
    wipeAnalysis
    fails {sensitivityAlgorithm -computeByCommand} "The sensitivity integrator needs to be instantiated before"
    fails {computeGradients} "computeGradients - no sensitivity algorithm"
    fails {analysis ReliabilityStatic} "Fatal ! theStaticIntegrator must be defined before defining"
    fails {analysis ReliabilityTransient} "Fatal ! theTransientIntegrator must be defined before defining"
    integrator LoadControl 1
    fails {analysis ReliabilityStatic} "Faltal SensitivityAlgorithm must be definde before defining"
    sensitivityAlgorithm -computeByCommand
    fails {analysis ReliabilityStatic} "ReliabilityStaticAnalysis with computeateachstep"
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityStatic
    fails {analyze 1} "No Analysis type has been specified"
    wipeReliability
}

# The reliability analyses keep the handler and the numberer that they were built with, which the
# modes' analysis and a handler or numberer given later do not take from them.
scenario "eigen after a reliability analysis, with and without a new handler and numberer" {
    foreach {kind integrator later} {
        ReliabilityStatic {LoadControl 1} {}
        ReliabilityTransient {Newmark 0.5 0.25} {}
        ReliabilityStatic {LoadControl 1} {constraints Transformation; numberer RCM}
        ReliabilityTransient {Newmark 0.5 0.25} {constraints Penalty 1e12 1e12}
        ReliabilityStatic {LoadControl 1} {
            constraints Plain
            integrator Newmark 0.5 0.25
            analysis ReliabilityTransient
        }
    } {
        reliabilityModel 1 1
        node 1 0
        node 2 1 -mass 1
        node 3 2 -mass 1
        fix 1 1
        uniaxialMaterial Elastic 1 200000
        element truss 1 1 2 0.01 1
        element truss 2 2 3 0.01 1
        parameter 1 element 1 E
        integrator {*}$integrator
        sensitivityAlgorithm -computeAtEachStep
        analysis $kind
        eval $later
        # K = 2000 [2 -1; -1 1] and M = I.
        near [eigen 1] [expr {1000 * (3 - sqrt(5))}] 1e-6
        wipe
    }
    wipeReliability
}

# Two bars in line from a support at x = 0, the second tied to the first's end by an equal DOF
# where the handler can tie, to a massive node that a third bar holds to a support moved by 0.001
# a unit of time (fixed under Plain); a load of 100 a unit of time at that node. Parameter 1 is
# the first bar's E, which is `value`.
proc tiedBars {handler value} {
    reliabilityModel 1 1
    node 1 0
    node 2 2 -mass 2.0
    node 4 4 -mass 1.0
    node 5 6
    fix 1 1
    uniaxialMaterial Elastic 1 $value
    uniaxialMaterial Elastic 2 300000.0
    element truss 1 1 2 0.01 1
    timeSeries Linear 1
    if {$handler eq "Plain"} {
        fix 5 1
        element truss 2 2 4 0.01 2
    } else {
        node 3 2
        equalDOF 2 3 1
        element truss 2 3 4 0.01 2
        pattern Plain 2 1 {sp 5 1 0.001}
    }
    element truss 3 4 5 0.02 2
    pattern Plain 1 1 {load 4 100}
    parameter 1 element 1 E
    constraints {*}$handler
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
}

# The tied bars over three steps, static or by Newmark's average acceleration: for each step the
# displacements of nodes 1, 2 and 4, then their gradients.
proc tiedBarsHistory {handler kind mode value} {
    tiedBars $handler $value
    integrator {*}[expr {$kind eq "Static" ? {LoadControl 1} : {Newmark 0.5 0.25}}]
    sensitivityAlgorithm $mode
    analysis $kind
    set history {}
    for {set step 0} {$step < 3} {incr step} {
        equal [expr {$kind eq "Static" ? [analyze 1] : [analyze 1 0.05]}] 0
        if {$mode eq "-computeByCommand"} {
            computeGradients
        }
        set displacements {}
        set gradients {}
        foreach node {1 2 4} {
            lappend displacements [nodeDisp $node 1]
            lappend gradients [sensNodeDisp $node 1 1]
        }
        lappend history $displacements $gradients
    }
    return $history
}

# A penalty lets the support give by the reaction over alpha, which depends on no parameter: the
# gradients are those of the penalised model, where the support has none.
scenario "the gradients under every handler, static and transient, against differences" {
    set E 200000.0
    set h [expr {1e-5 * $E}]
    foreach handler {{Penalty 1e8 1e8} {Penalty 1e12 1e12} Lagrange Transformation Plain} {
        foreach kind {Static Transient} {
            foreach mode {-computeAtEachStep -computeByCommand} {
                set history [tiedBarsHistory $handler $kind $mode $E]
                set up [tiedBarsHistory $handler $kind $mode [expr {$E + $h}]]
                set down [tiedBarsHistory $handler $kind $mode [expr {$E - $h}]]
                foreach {- gradients} $history {above -} $up {below -} $down {
                    set differences [lmap u $above d $below {expr {($u - $d) / (2 * $h)}}]
                    near $gradients $differences 1e-6
                }
                holds {[lindex $up end-1 end] != [lindex $down end-1 end]}
            }
        }
    }
}

# A parameter maps the objects it was given: one put back in the place of a removed one is not
# among them until addToParameter gives it.
scenario "a removed element or load pattern leaves its parameters, which say so" {
    bar
    element truss 2 1 2 0.01 1
    parameter 4 element 1 A
    addToParameter 4 element 2 A
    integrator LoadControl 1
    sensitivityAlgorithm -computeByCommand
    analysis Static
    equal [analyze 1] 0
    near [nodeDisp 2 1] 0.05
    reset
    contains [captureMessages {remove element 1}] \
        "element 1 leaves parameters 1 (which maps nothing now), 2 (which maps nothing now), 4:"
    element truss 1 1 2 0.01 1
    fails {updateParameter 1 100000} "parameter 1 maps nothing"
    silent {updateParameter 4 0.02}
    equal [analyze 1] 0
    near [nodeDisp 2 1] [expr {100 * 2 / (200000 * 0.01 + 200000 * 0.02)}] 1e-12
    contains [prints computeGradients "parameter 1 maps nothing"] ""
    near [sensNodeDisp 2 1 1] 0
    near [sensNodeDisp 2 1 4] [expr {-[nodeDisp 2 1] / (0.01 + 0.02)}] 1e-9

    addToParameter 1 element 1 E
    updateParameter 1 100000
    updateParameter 4 0.01
    reset
    equal [analyze 1] 0
    near [nodeDisp 2 1] [expr {100 * 2 / (100000 * 0.01 + 200000 * 0.01)}] 1e-12

    contains [captureMessages {remove loadPattern 1}] \
        "load pattern 1 leaves parameter 3 (which maps nothing now):"
    pattern Plain 1 Linear {load 2 100}
    fails {updateParameter 3 50} "parameter 3 maps nothing"
    addToParameter 3 loadPattern 1 loadAtNode 2 1
    updateParameter 3 50
    reset
    equal [analyze 1] 0
    near [nodeDisp 2 1] [expr {50 * 2 / (100000 * 0.01 + 200000 * 0.01)}] 1e-12
    # No element 7: no parameter is named, only the tag.
    equal [captureMessages {remove element 7}] "WARNING remove element - no element with tag 7\n"
}

# The loads on a removed element or at a removed node leave with it, and so do their parameters.
scenario "a removed element or node takes its loads from their parameters, and says so" {
    reliabilityModel 2 3
    node 1 0 0
    node 2 2 0
    node 3 4 0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 200000 0.0001 1
    element elasticBeamColumn 2 2 3 0.01 200000 0.0001 1
    pattern Plain 1 Linear {
        eleLoad -ele 1 -type -beamUniform -1.0
        load 3 0 -1 0
    }
    parameter 1 loadPattern 1 elementLoad 1 wy
    parameter 2 loadPattern 1 loadAtNode 3 2
    parameter 3 element 2 E
    contains [captureMessages {remove element 1}] \
        "element 1 leaves parameter 1 (which maps nothing now):"
    fails {updateParameter 1 -2.0} "parameter 1 maps nothing"
    remove element 2
    contains [captureMessages {remove node 3}] "node 3 leaves parameter 2 (which maps nothing now):"
    fails {updateParameter 2 -2.0} "parameter 2 maps nothing"
}

scenario "an integrator that forms no sensitivity equations fails the step" {
    bar
    integrator DisplacementControl 2 1 0.001
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    contains [prints {set code [analyze 1]} "forms no sensitivity equations"] ""
    holds {$code < 0}
}

scenario "a replaced algorithm is the one that computes" {
    bar
    sensitivityAlgorithm -computeByCommand
    analysis Static
    analyze 1
    algorithm ModifiedNewton
    computeGradients
    near [sensNodeDisp 2 1 1] [expr {-[nodeDisp 2 1] / 200000.0}] 1e-9
    wipeAnalysis
    fails {computeGradients} "no sensitivity algorithm"
}

# A cantilever of length 3 with a tip load of 100 along it and -50 across, on a beam of
# `kind`, with parameters on E, I, A, the tip's x and the lateral load. `values` changes them.
proc cantilever {kind mode {values {}}} {
    wipeReliability
    reliability
    wipe
    set E 29000.0
    set I 200.0
    set A 10.0
    set L 3.0
    set P -50.0
    dict with values {}
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 $L 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 $E $A $I
    element $kind 1 1 2 5 1 1
    pattern Plain 1 Linear [list load 2 100 $P 0]
    parameter 1 element 1 E
    parameter 2 element 1 I
    parameter 3 element 1 A
    parameter 4 node 2 coord 1
    parameter 5 loadPattern 1 loadAtNode 2 2
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator LoadControl 1
    sensitivityAlgorithm $mode
    analysis Static
    analyze 1
    if {$mode eq "-computeByCommand"} {
        computeGradients
    }
}

# The central difference of a tip displacement in one of the values.
proc difference {kind name value dof} {
    set h [expr {1e-5 * abs($value)}]
    cantilever $kind -computeByCommand [dict create $name [expr {$value + $h}]]
    set up [nodeDisp 2 $dof]
    cantilever $kind -computeByCommand [dict create $name [expr {$value - $h}]]
    set down [nodeDisp 2 $dof]
    return [expr {($up - $down) / (2 * $h)}]
}

foreach kind {forceBeamColumn dispBeamColumn} {
    scenario "a cantilever on $kind: gradients against closed forms and differences" {
        set E 29000.0
        set I 200.0
        set A 10.0
        set L 3.0
        set P -50.0
        set closed [dict create \
            E [list 2 1 [expr {-$P * $L ** 3 / (3 * $E ** 2 * $I)}]] \
            I [list 2 2 [expr {-$P * $L ** 3 / (3 * $E * $I ** 2)}]] \
            A [list 1 3 [expr {-100 * $L / ($E * $A ** 2)}]] \
            L [list 2 4 [expr {$P * $L ** 2 / ($E * $I)}]] \
            P [list 2 5 [expr {$L ** 3 / (3 * $E * $I)}]]]
        near [dict get $closed E] {2 1 2.6754e-9} 1e-4
        foreach mode {-computeAtEachStep -computeByCommand} {
            cantilever $kind $mode
            dict for {name entry} $closed {
                lassign $entry dof parameter expected
                near [sensNodeDisp 2 $dof $parameter] $expected 1e-5
            }
            near [sensNodeDisp 2 3 1] [expr {-$P * $L ** 2 / (2 * $E ** 2 * $I)}] 1e-5
        }
        dict for {name entry} $closed {
            lassign $entry dof parameter
            set gradient [sensNodeDisp 2 $dof $parameter]
            near [difference $kind $name [set $name] $dof] $gradient 1e-5
            cantilever $kind -computeAtEachStep
        }
    }
}

scenario "a mass under a constant force, by Newmark's average acceleration" {
    reliabilityModel 1 1
    node 1 0
    node 2 1 -mass 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 50.0
    element truss 1 1 2 1.0 1
    timeSeries Constant 1
    pattern Plain 1 1 {load 2 10}
    parameter 1 element 1 E
    parameter 2 node 2 mass 1
    parameter 3 loadPattern 1 loadAtNode 2 1
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis Transient
    # The response is linear in P; and scaling E and m together by c scales u by 1/c at every
    # step, so that E·du/dE + m·du/dm = -u.
    for {set step 1} {$step <= 20} {incr step} {
        equal [analyze 1 0.05] 0
        set u [nodeDisp 2 1]
        near [sensNodeDisp 2 1 3] [expr {$u / 10.0}] 1e-9
        near [expr {50.0 * [sensNodeDisp 2 1 1] + 2.0 * [sensNodeDisp 2 1 2]}] [expr {-$u}] 1e-8
    }
}

# One parameter may set several quantities of a node, as two words of one parameter or as one
# word: it is their common value, and the gradient is by all of them. A mass of a node in x and y,
# shaken by a force, and a node that a triangle of bars holds, moved along the diagonal.
proc nodeQuantities {model value parameterWords} {
    reliabilityModel 2 2
    if {$model eq "mass"} {
        node 1 0 0
        node 2 0 0 -mass $value $value
        fix 1 1 1
        uniaxialMaterial Elastic 1 100
        element zeroLength 1 1 2 -mat 1 1 -dir 1 2
        pattern Plain 1 Linear {load 2 10 5}
        integrator Newmark 0.5 0.25
        analysis Transient
    } else {
        node 1 0 0
        node 2 $value $value
        node 3 2 0
        fix 1 1 1
        fix 3 1 1
        uniaxialMaterial Elastic 1 100
        element truss 1 1 2 1.0 1
        element truss 2 3 2 1.0 1
        pattern Plain 1 Linear {load 2 3 -2}
        integrator LoadControl 0.5
        analysis Static
    }
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    if {[llength $parameterWords] > 0} {
        parameter 1 node 2 {*}[lindex $parameterWords 0]
        foreach words [lrange $parameterWords 1 end] {
            addToParameter 1 node 2 {*}$words
        }
        sensitivityAlgorithm -computeAtEachStep
    }
    set steps {}
    for {set step 1} {$step <= 4} {incr step} {
        equal [expr {$model eq "mass" ? [analyze 1 0.1] : [analyze 1]}] 0
        lappend steps [lmap dof {1 2} {
            expr {[llength $parameterWords] > 0 ? [sensNodeDisp 2 $dof 1] : [nodeDisp 2 $dof]}
        }]
    }
    return $steps
}

scenario "a parameter of several masses or coordinates of a node differentiates by all of them" {
    foreach {model value forms} {
        mass 2.0 {{{mass 1} {mass 2}} {{mass xy}}}
        coordinates 1.0 {{{coord 1} {coord 2}}}
    } {
        set h 1e-6
        set above [nodeQuantities $model [expr {$value + $h}] {}]
        set below [nodeQuantities $model [expr {$value - $h}] {}]
        foreach words $forms {
            foreach gradients [nodeQuantities $model $value $words] up $above down $below {
                foreach gradient $gradients a $up b $down {
                    near $gradient [expr {($a - $b) / (2 * $h)}] 1e-6
                }
            }
        }
    }
}

# Staged construction: a second member joins node 2 after it has moved under the first, of E, and
# counts its deformation from there, a start that moves with E. No element keeps how, so the
# gradients of every step after are refused, naming the element, under either scheme.
scenario "gradients are refused where an element joined nodes that had moved" {
    foreach {kind second} {
        spring {element zeroLength 2 3 2 -mat 2 -dir 1}
        truss {element truss 2 3 2 1.0 2}
        beam {element elasticBeamColumn 2 3 2 1.0 300 1.0 1}
    } {
        foreach dynamic {0 1} {
            reliabilityModel 2 3
            node 1 0 0
            node 2 1 0 -mass 1 1 1
            fix 1 1 1 1
            fix 2 0 1 1
            geomTransf Linear 1
            uniaxialMaterial Elastic 1 100
            uniaxialMaterial Elastic 2 300
            element zeroLength 1 1 2 -mat 1 -dir 1
            pattern Plain 1 Linear {load 2 10 0 0}
            parameter 1 element 1 E
            system FullGeneral
            test NormDispIncr 1e-12 10
            algorithm Newton
            if {$dynamic} {
                integrator Newmark 0.5 0.25
                analysis Transient
            } else {
                integrator LoadControl 1
                analysis Static
            }
            sensitivityAlgorithm -computeAtEachStep
            set step [expr {$dynamic ? {analyze 1 0.1} : {analyze 1}}]
            equal [{*}$step] 0
            if {!$dynamic} {
                near [sensNodeDisp 2 1 1] -1e-3 1e-12
            }
            node 3 [expr {$kind eq "spring" ? 1 : 2}] 0
            fix 3 1 1 1
            eval $second
            set messages [captureMessages {set code [{*}$step]}]
            equal $code -5
            contains $messages "element 2 joined nodes that had moved"
            equal [catch computeGradients] 1
        }
    }
}

# A unit mass on a bar under a ramp, by Newmark's average acceleration.
proc rampedMass {E args} {
    reliabilityModel 1 1
    node 1 0
    node 2 1 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 $E
    element truss 1 1 2 1 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 10}
    parameter 1 element 1 E
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator Newmark 0.5 0.25 {*}$args
    analysis Transient
}

# Newmark forms a step's gradients from those of the step before. A restore puts back a state
# whose step it did not take, with the gradients saved there; a failed step leaves the model at
# the state before it, whose gradients were formed with it.
scenario "Newmark's gradients after a restore are those of the run without it, bit for bit" {
    foreach mode {-computeAtEachStep -computeByCommand} {
        set stored [expr {$mode eq "-computeByCommand" ? "computeGradients" : ""}]
        rampedMass 100.0
        sensitivityAlgorithm $mode
        equal [analyze 1 0.05] 0
        eval $stored
        set first [sensNodeDisp 2 1 1]
        computeGradients
        equal [sensNodeDisp 2 1 1] $first
        equal [analyze 1 0.05] 0
        eval $stored
        set second [sensNodeDisp 2 1 1]

        rampedMass 100.0
        sensitivityAlgorithm $mode
        file delete {*}[glob -nocomplain restored*]
        database File restored
        equal [analyze 1 0.05] 0
        eval $stored
        save 7
        equal [analyze 2 0.05] 0
        eval $stored
        restore 7
        equal [sensNodeDisp 2 1 1] $first
        computeGradients
        equal [sensNodeDisp 2 1 1] $first
        equal [analyze 1 0.05] 0
        eval $stored
        equal [sensNodeDisp 2 1 1] $second
    }
}

scenario "computeGradients after a failed Newmark step is refused, naming the step" {
    rampedMass 100.0
    sensitivityAlgorithm -computeByCommand
    set gradients {}
    foreach step {1 2} {
        equal [analyze 1 0.05] 0
        computeGradients
        lappend gradients [sensNodeDisp 2 1 1]
    }
    rampedMass 100.0
    sensitivityAlgorithm -computeByCommand
    equal [analyze 1 0.05] 0
    computeGradients
    # No step converges in one iteration to this.
    test NormDispIncr 1e-300 1
    equal [analyze 1 0.05] -3
    foreach asking {1 2} {
        set messages [captureMessages {equal [catch computeGradients] 1}]
        contains $messages "the step to time 0.1 failed"
        equal [sensNodeDisp 2 1 1] [lindex $gradients 0]
    }
    test NormDispIncr 1e-14 10
    equal [analyze 1 0.05] 0
    computeGradients
    equal [sensNodeDisp 2 1 1] [lindex $gradients 1]
}

# Each step's gradient is formed from that of the step before, which the nodes no longer hold once
# the step's own is saved: it came out anew at each asking.
scenario "Newmark's gradient of a step is one however often it is asked" {
    set h 1e-3
    set differences {}
    foreach E [list [expr {100 + $h}] [expr {100 - $h}]] {
        rampedMass $E
        lappend differences [lmap step {1 2} {analyze 1 0.05; nodeDisp 2 1}]
    }
    set expected [lmap plus [lindex $differences 0] minus [lindex $differences 1] {
        expr {($plus - $minus) / (2 * $h)}
    }]
    foreach mode {-computeAtEachStep -computeByCommand} {
        rampedMass 100.0
        sensitivityAlgorithm $mode
        foreach gradient $expected {
            equal [analyze 1 0.05] 0
            foreach asking {1 2 3} {
                equal [computeGradients] ""
                near [sensNodeDisp 2 1 1] $gradient 1e-6
            }
        }
    }
}

scenario "Newmark's acceleration form forms no gradient, and says so" {
    rampedMass 100.0 -form A
    sensitivityAlgorithm -computeByCommand
    equal [analyze 1 0.05] 0
    fails {computeGradients} "the integrator Newmark forms no sensitivity equations"
    sensitivityAlgorithm -computeAtEachStep
    contains [prints {set code [analyze 1 0.05]} "forms no sensitivity equations"] ""
    holds {$code < 0}
}

scenario "elastic beams differentiate their stiffness" {
    set E 29000.0
    set I 200.0
    set A 10.0
    set L 3.0
    set P -50.0
    reliabilityModel 2 3
    node 1 0 0
    node 2 $L 0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 $A $E $I 1
    pattern Plain 1 Linear [list load 2 100 $P 0]
    parameter 1 element 1 E
    parameter 2 element 1 I
    parameter 3 element 1 A
    defineGradients
    analyze 1
    near [sensNodeDisp 2 2 1] [expr {-$P * $L ** 3 / (3 * $E ** 2 * $I)}] 1e-9
    near [sensNodeDisp 2 2 2] [expr {-$P * $L ** 3 / (3 * $E * $I ** 2)}] 1e-9
    near [sensNodeDisp 2 1 3] [expr {-100 * $L / ($E * $A ** 2)}] 1e-9
    near [sensNodeDisp 2 3 1] [expr {-$P * $L ** 2 / (2 * $E ** 2 * $I)}] 1e-9

    # In space, a torque twists the tip by TL/(GJ) and a load along z bends it by PL³/(3EIy).
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 $L 0 0
    fix 1 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 1 1 2 $A $E 11000.0 300.0 150.0 $I 1
    pattern Plain 1 Linear {load 2 0 0 -50 40 0 0}
    parameter 1 element 1 G
    parameter 2 element 1 J
    parameter 3 element 1 Iy
    defineGradients
    analyze 1
    near [nodeDisp 2 4] [expr {40 * $L / (11000.0 * 300)}] 1e-9
    near [sensNodeDisp 2 4 1] [expr {-40 * $L / (11000.0 ** 2 * 300)}] 1e-9
    near [sensNodeDisp 2 4 2] [expr {-40 * $L / (11000.0 * 300 ** 2)}] 1e-9
    near [sensNodeDisp 2 3 3] [expr {50 * $L ** 3 / (3 * $E * 150.0 ** 2)}] 1e-9
}

scenario "a singular tangent at the converged state fails the step" {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    fix 1 1
    # Perfectly plastic past yield, reached in one step on the initial tangent.
    uniaxialMaterial Steel01 1 400 200000 0.0
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 520}
    parameter 1 element 1 fy
    system FullGeneral
    algorithm Linear -initial
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    contains [prints {set code [analyze 1]} "the tangent is singular"] ""
    equal $code -5
    near [nodeDisp 2 1] 0
}

# A portal of elastic members, columns 4 high and a beam 6 long, on hinges of Steel01 rotation
# springs of Mp 100 without hardening beside stiff springs along x and y, at the column bases and
# at the beam's ends, under a load across at node `loaded`, a top of a column or the beam's end
# beside it, which its hundredth step brings to 4 Mp / H, the load of the sway mechanism. The
# `parameter` is the members' E, the load H or the hinges' Mp.
proc hingedPortal {system numberer loaded parameter} {
    reliabilityModel 2 3
    foreach {tag x y} {1 0 0 2 6 0 11 0 0 12 6 0 3 0 4 4 6 4 13 0 4 14 6 4} {
        node $tag $x $y
    }
    fix 1 1 1 1
    fix 2 1 1 1
    uniaxialMaterial Elastic 1 1e9
    uniaxialMaterial Steel01 2 100 1e5 0.0
    foreach {hinge i j} {101 1 11 102 2 12 103 3 13 104 4 14} {
        element zeroLength $hinge $i $j -mat 1 1 2 -dir 1 2 3
    }
    geomTransf Linear 1
    foreach {member i j} {1 11 3 2 13 14 3 12 4} {
        element elasticBeamColumn $member $i $j 0.01 2e8 1e-4 1
    }
    timeSeries Linear 1
    pattern Plain 1 1 "load $loaded 1 0 0"
    switch $parameter {
        E {set reaches {{element 1 E} {element 2 E} {element 3 E}}}
        H {set reaches [list "loadPattern 1 loadAtNode $loaded 1"]}
        Mp {set reaches [lmap hinge {101 102 103 104} {list element $hinge material 3 fy}]}
    }
    parameter 1 {*}[lindex $reaches 0]
    foreach words [lrange $reaches 1 end] {
        addToParameter 1 {*}$words
    }
    numberer $numberer
    system $system
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 1.0
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
}

# Where every hinge has yielded the tangent is singular, and the response has no gradient; but a
# gradient by a stiffness or a strength loads nothing that the mechanism moves, so that its solution
# does not grow as a step's does. Whatever the system, its numbering and the parameter, no step
# ends with a gradient on the singular tangent: the last one ends short of it, on a hinge that has
# not yielded in round-off, or its gradient is refused, naming where the model has no stiffness.
# The last step's load is that of the mechanism, and round-off decides too whether the last hinge
# yields within the step's own iterations: then they meet the singular tangent, or do not settle,
# and the step is refused, as under some of the processor's kernels.
scenario "no gradient is solved on the singular tangent of a mechanism" {
    set refused {}
    foreach system {FullGeneral BandGeneral ProfileSPD UmfPack BandSPD} {
        foreach numberer {Plain RCM} {
            foreach loaded {3 13} {
                foreach parameter {E H Mp} {
                    set case "$system $numberer $loaded $parameter"
                    hingedPortal $system $numberer $loaded $parameter
                    set messages [captureMessages {set code [analyze 100]}]
                    set tangents [lmap hinge {101 102 103 104} {
                        eleResponse $hinge material 3 tangent
                    }]
                    if {$code == 0} {
                        equal [list $case [expr {[tcl::mathfunc::max {*}$tangents] > 0}]] \
                            [list $case 1]
                        continue
                    }
                    if {$code == -3} {
                        equal [list $case [expr {[getTime] + 0}]] [list $case 99.0]
                        contains $messages "the Algorithm failed"
                        continue
                    }
                    lappend refused $case
                    equal [list $case $code [expr {[getTime] + 0}]] [list $case -5 99.0]
                    contains $messages "no stiffness left"
                    contains $messages "the tangent is singular, so that the response has no gradient"
                }
            }
        }
    }
    # Both ways of ending the path are met, by each parameter.
    foreach parameter {E H Mp} {
        holds {[llength [lsearch -all $refused "* $parameter"]] > 0}
    }
    holds {[llength $refused] < 60}
}

# A portal of fiber sections of concrete and steel, pushed past the yield of its bars, as the FORM
# benchmark's frame: the roof's drift by each parameter, against central differences. `values`
# changes fy, E, fc, epsco or H, the lateral load.
proc fiberPortal {{values {}}} {
    set values [dict merge {fy 420e3 E 2e8 fc -30e3 epsco -0.002 H 350.0} $values]
    dict with values {}
    reliabilityModel 2 3
    uniaxialMaterial Concrete01 1 $fc $epsco -20e3 -0.006
    uniaxialMaterial Steel01 2 $fy $E 0.01
    section Fiber 1 {
        patch rect 1 12 1 -0.25 -0.25 0.25 0.25
        layer straight 2 3 5e-4 0.2 -0.25 0.2 0.25
        layer straight 2 3 5e-4 -0.2 -0.25 -0.2 0.25
    }
    geomTransf Linear 1
    node 1 0 0
    node 2 6 0
    node 3 0 3.5
    node 4 6 3.5
    fix 1 1 1 1
    fix 2 1 1 1
    element forceBeamColumn 1 1 3 5 1 1
    element forceBeamColumn 2 2 4 5 1 1
    element forceBeamColumn 3 3 4 5 1 1
    pattern Plain 1 Linear [list load 3 $H -300 0]
    foreach {tag word} {1 fy 2 E 3 fc 4 epsco} {
        parameter $tag
        foreach element {1 2 3} {
            addToParameter $tag element $element $word
        }
    }
    parameter 5 loadPattern 1 loadAtNode 3 1
    system BandGeneral
    test NormDispIncr 1e-12 30
    algorithm Newton
    integrator LoadControl 0.1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    equal [analyze 10] 0
    return [nodeDisp 4 1]
}

scenario "a fiber portal of concrete and steel past yield: gradients as differences" {
    set defaults {fy 420e3 E 2e8 fc -30e3 epsco -0.002 H 350.0}
    set gradients {}
    foreach {name value} $defaults parameter {1 2 3 4 5} {
        fiberPortal
        set gradient [sensNodeDisp 4 1 $parameter]
        set h [expr {1e-6 * abs($value)}]
        set up [fiberPortal [dict create $name [expr {$value + $h}]]]
        set down [fiberPortal [dict create $name [expr {$value - $h}]]]
        near $gradient [expr {($up - $down) / (2 * $h)}] 1e-4
        lappend gradients $gradient
    }
    # The bars have yielded: the drift depends on their strength.
    holds {[lindex $gradients 0] < 0}
}

# A plane panel of two by one of one element, held along x = 0, its material's E and nu the
# parameters 1 and 2. `words` are those that name the material's constants.
proc panel {element form nu words} {
    wipeReliability
    reliability
    wipe
    heldPanel
    nDMaterial ElasticIsotropic 1 200.0 $nu
    element $element 1 1 2 3 4 0.5 $form 1
    pattern Plain 1 Linear {
        load 2 1.0 -0.5
        load 3 1.0 0.3
    }
    parameter 1 element 1 {*}$words E
    parameter 2 element 1 {*}$words nu
    defineGradients
    silent {analyze 1}
}

foreach {element words} {quad {} quadWithSensitivity material} {
    foreach form {PlaneStrain PlaneStress} {
        scenario "a $form $element differentiates its material by E and by nu" {
            set nu 0.3
            set h 1e-5
            panel $element $form [expr {$nu + $h}] $words
            set up [concat [nodeDisp 2] [nodeDisp 3]]
            panel $element $form [expr {$nu - $h}] $words
            set down [concat [nodeDisp 2] [nodeDisp 3]]
            panel $element $form $nu $words
            foreach {node dof} {2 1 2 2 3 1 3 2} u $up d $down {
                # At a fixed nu the displacements go as 1/E.
                near [sensNodeDisp $node $dof 1] [expr {-[nodeDisp $node $dof] / 200.0}] 1e-12
                near [sensNodeDisp $node $dof 2] [expr {($u - $d) / (2 * $h)}] 1e-7
            }
            holds {abs([sensNodeDisp 3 2 2]) > 1e-3 * abs([nodeDisp 3 2])}
        }
    }
}

# A parameter that reaches a law or an element giving no sensitivity for it keeps a gradient of
# 0; each analysis names the parameter and the type once, however many steps it differentiates.
# A node's coordinate reaches the elements on the node, whose geometry it changes.
scenario "a parameter that reaches a type giving no sensitivity is named once" {
    foreach {type model} {
        Elastic2Material {
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 2
            fix 1 1
            uniaxialMaterial Elastic2 1 200000
            element truss 1 1 2 0.01 1
            pattern Plain 1 Linear {load 2 100}
            parameter 1 element 1 E
        }
        CorotTruss {
            model basic -ndm 2 -ndf 2
            node 1 0 0
            node 2 2 0
            fix 1 1 1
            fix 2 0 1
            uniaxialMaterial Elastic 1 200000
            element corotTruss 1 1 2 0.01 1
            pattern Plain 1 Linear {load 2 100 0}
            parameter 1 node 2 coord 1
        }
        ForceBeamColumn3d {
            model basic -ndm 3 -ndf 6
            node 1 0 0 0
            node 2 2 0 0
            fix 1 1 1 1 1 1 1
            geomTransf Linear 1 0 0 1
            section Elastic 1 200000 0.01 1e-4 1e-4 80000 2e-4
            element forceBeamColumn 1 1 2 3 1 1
            pattern Plain 1 Linear {load 2 100 0 0 0 0 0}
            parameter 1 element 1 E
        }
        EnhancedQuad {
            heldPanel
            nDMaterial ElasticIsotropic 1 200000 0.3
            element enhancedQuad 1 1 2 3 4 PlaneStress 1
            pattern Plain 1 Linear {load 2 100 0}
            parameter 1 element 1 E
        }
        SSPquad {
            heldPanel
            nDMaterial ElasticIsotropic 1 200000 0.3
            element SSPquad 1 1 2 3 4 1 PlaneStress 1
            pattern Plain 1 Linear {load 2 100 0}
            parameter 1 node 2 coord 2
        }
        BbarBrick {
            model basic -ndm 3 -ndf 3
            foreach {tag x y z} {1 0 0 0  2 1 0 0  3 1 1 0  4 0 1 0  5 0 0 1  6 1 0 1  7 1 1 1  8 0 1 1} {
                node $tag $x $y $z
                if {$x == 0} {fix $tag 1 1 1}
            }
            nDMaterial ElasticIsotropic 1 200000 0.3
            element bbarBrick 1 1 2 3 4 5 6 7 8 1
            pattern Plain 1 Linear {load 2 100 0 0}
            parameter 1 node 2 coord 1
        }
    } {
        wipeReliability
        reliability
        wipe
        eval $model
        parameter 2 loadPattern 1 loadAtNode 2 1
        system FullGeneral
        test NormDispIncr 1e-14 10
        algorithm Newton
        integrator LoadControl 0.25
        sensitivityAlgorithm -computeAtEachStep
        analysis Static
        set messages [captureMessages {
            equal [analyze 3] 0
            equal [analyze 1] 0
        }]
        set named [regexp -all -inline {\S+ gives no sensitivity for parameter \d+} $messages]
        equal $named [list "$type gives no sensitivity for parameter 1"]
        near [sensNodeDisp 2 1 1] 0 0
        # The load, which the pattern differentiates, is not named.
        holds {[sensNodeDisp 2 1 2] > 0}
        # A new analysis names them again, once.
        set messages [captureMessages {
            analysis Static
            equal [analyze 2] 0
        }]
        equal [regexp -all {gives no sensitivity} $messages] 1
    }
}

scenario "a coordinate of elements that differentiate their geometry is not named" {
    reliabilityModel 2 2
    node 1 0 0
    node 2 2 0
    node 3 2 0
    fix 1 1 1
    fix 2 0 1
    fix 3 1 1
    uniaxialMaterial Elastic 1 200000
    element truss 1 1 2 0.01 1
    element zeroLength 2 2 3 -mat 1 -dir 2
    pattern Plain 1 Linear {load 2 100 0}
    parameter 1 node 2 coord 1
    defineGradients
    silent {analyze 1}
    # u = F L / (E A) grows with L.
    near [sensNodeDisp 2 1 1] [expr {[nodeDisp 2 1] / 2}] 1e-9
}

# A chain of two bars with a mass at each free node, pulled at its end; `before` defines and runs
# the analysis, and `system` follows it when given. The gradient of the end's displacement by E
# of the first bar after `computeGradients`.
proc chainGradient {mode integrator before {system {}}} {
    reliabilityModel 1 1
    node 1 0
    node 2 1 -mass 1
    node 3 2 -mass 1
    fix 1 1
    uniaxialMaterial Elastic 1 2000
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    pattern Plain 1 Linear {load 3 100}
    parameter 1 element 1 E
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator {*}$integrator
    sensitivityAlgorithm $mode
    eval $before
    if {$system ne ""} {
        system {*}$system
    }
    computeGradients
    return [sensNodeDisp 3 1 1]
}

# A system given after the set-up is sized for the model before it computes; the gradients, or
# the failure of a tangent that no step has formed, are those of the system that was replaced.
scenario "gradients by command through a system given after the step or the modes" {
    foreach {integrator before} {
        {Newmark 0.5 0.25} {analysis Transient; analyze 1 0.01}
        {Newmark 0.5 0.25} {analysis Transient; eigen 1}
        {LoadControl 0.5} {analysis Static; analyze 1}
        {LoadControl 0.5} {analysis Static; eigen 1}
    } {
        foreach mode {-computeByCommand -computeAtEachStep} {
            set code [catch {chainGradient $mode $integrator $before} expected]
            foreach system {FullGeneral UmfPack ProfileSPD} {
                equal [catch {chainGradient $mode $integrator $before $system} gradient] $code
                if {!$code} {
                    near $gradient $expected 1e-12
                }
            }
        }
    }
    # The static step of 0.5 stretches the first bar by 50/2000, which E shortens.
    near [chainGradient -computeByCommand {LoadControl 0.5} {analysis Static; analyze 1} FullGeneral] \
        [expr {-50.0 / 2000 ** 2}] 1e-9
    wipeReliability
}

# A cantilever of length 2 along x on the `transformation`, propped across at its tip by a bar,
# under an axial load, two shears and a torque, with E of the member parameter 1, in one step
# that computes the gradients.
proc proppedCantileverInSpace {transformation} {
    reliabilityModel 3 6
    node 1 0 0 0
    node 2 2 0 0
    node 3 2 1 0
    fix 1 1 1 1 1 1 1
    fix 3 1 1 1 1 1 1
    geomTransf $transformation 1 0 0 1
    element elasticBeamColumn 1 1 2 0.1 2e5 8e4 0.004 0.005 0.003 1
    uniaxialMaterial Elastic 9 100
    element truss 2 2 3 1.0 9
    pattern Plain 1 Linear {load 2 -10 1.5 0.75 0.075 0 0}
    parameter 1 element 1 E
    defineGradients
}

set triadWarning "WARNING node 2 is turned by a corotational member in space: the gradients of its rotations are those of the turn of its triad, not the derivatives of the rotations that it reports, which sum the turns of the iterations\n"

scenario "the gradient of a rotation that a corotational member in space turns says what it is" {
    proppedCantileverInSpace Corotational
    equal [analyze 1] 0
    # The translations' gradients are those of the reported translations.
    silent {sensNodeDisp 2 1 1}
    silent {sensNodeDisp 1 4 1}
    equal [captureMessages {
        sensNodeDisp 2 4 1
        sensNodeVel 2 5 1
        sensNodeAccel 2 6 1
    }] $triadWarning
    # Each analysis says it once, where a recorder asks it as well.
    recorder Node -file rotations.out -node 2 -dof 1 5 -sensitivity 1 disp
    recorder Node -file translations.out -node 2 -dof 1 2 3 sensitivity1
    equal [captureMessages {equal [analyze 1] 0; sensNodeDisp 2 6 1}] $triadWarning
    # The warning tells true: differences of reruns give the reported rotation's other gradient.
    set E 2e5
    set h 2.0
    set rotations {}
    foreach moved [list [expr {$E + $h}] [expr {$E - $h}]] {
        proppedCantileverInSpace Corotational
        updateParameter 1 $moved
        equal [analyze 1] 0
        lappend rotations [nodeDisp 2 4]
    }
    proppedCantileverInSpace Corotational
    equal [analyze 1] 0
    set difference [expr {([lindex $rotations 0] - [lindex $rotations 1]) / (2 * $h)}]
    holds {abs([sensNodeDisp 2 4 1] - $difference) > 0.1 * abs($difference)}
}

# A script that the console sources is one run, in which it may wipe and build its model again.
scenario "a model built anew in a script names its turned node again" {
    writeFile twice.tcl {
        foreach run {1 2} {
            proppedCantileverInSpace Corotational
            equal [analyze 1] 0
            sensNodeDisp 2 4 1
        }
    }
    set messages [captureMessages {source twice.tcl}]
    equal [regexp -all -inline {WARNING node [^\n]*} $messages] \
        [lrepeat 2 [string trimright $triadWarning]]
}

scenario "a rotation on another transformation in space, or in the plane, says nothing" {
    proppedCantileverInSpace Linear
    equal [analyze 1] 0
    silent {sensNodeDisp 2 4 1}
    reliabilityModel 2 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    geomTransf Corotational 1
    element elasticBeamColumn 1 1 2 0.1 2e5 0.004 1
    pattern Plain 1 Linear {load 2 -10 1.5 0.1}
    parameter 1 element 1 E
    defineGradients
    equal [analyze 1] 0
    silent {sensNodeDisp 2 3 1}
}

scenario "a limit state of a rotation by the implicit gradient says what its gradient is" {
    proppedCantileverInSpace Corotational
    remove parameter 1
    randomVariable 1 normal -mean 2e5 -stdv 2e4
    parameter 1 randomVariable 1 element 1 E
    # The bending rotation, which a search by the turn's gradient takes to its design point.
    parameter 2 node 2 disp 5
    performanceFunction 1 {0.0018 + $par(2)}
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {reset; analyze 1}} 1e-3 \
        {gradientEvaluator Implicit}
    set messages [captureMessages {runFORMAnalysis form.out}]
    equal [regexp -all {node 2 is turned by a corotational member in space} $messages] 1
    holds {[betaFORM 1] > 0}
}

# A unit mass on a bar of E under a constant load, Newmark, `steps` steps. With `later` empty, a
# parameter maps nothing for the first `bound` steps and then E, and its gradients are checked to
# be zero while it maps nothing; otherwise E becomes `later` after those steps. Gives the motion.
proc lateBoundBar {E bound steps {later {}}} {
    set parameterised [expr {$later eq ""}]
    reliabilityModel 1 1
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 $E
    element truss 1 1 2 1.0 1
    pattern Plain 1 Constant {load 2 10}
    if {$parameterised} {
        parameter 1
    }
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-14 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    if {$parameterised} {
        sensitivityAlgorithm -computeAtEachStep
    }
    analysis Transient
    for {set step 1} {$step <= $steps} {incr step} {
        if {$step == $bound + 1} {
            if {$parameterised} {
                addToParameter 1 element 1 E
            } else {
                parameter 1 element 1 E
                updateParameter 1 $later
            }
        }
        equal [analyze 1 0.05] 0
        if {$parameterised && $step <= $bound} {
            foreach query {sensNodeDisp sensNodeVel sensNodeAccel} {
                near [$query 2 1 1] 0.0 0
            }
        }
    }
    return [nodeDisp 2 1]
}

scenario "a parameter that maps nothing has no gradient until it maps something" {
    set E 100.0
    set h 1e-5
    lateBoundBar $E 3 8
    set gradient [sensNodeDisp 2 1 1]
    # The runs of the differences start on E and move it once the parameter would map it.
    set above [lateBoundBar $E 3 8 [expr {$E * (1 + $h)}]]
    set below [lateBoundBar $E 3 8 [expr {$E * (1 - $h)}]]
    near $gradient [expr {($above - $below) / (2 * $E * $h)}] 1e-6
}
