# Gradients of the limit state from the response sensitivities of the model.
package require check
package require designPoints
package require statics

# A bar of material 1 under a random load, its material's parameter `word` random: random
# variables 1 to 3 with their means and deviations, variable 3 seen by the limit state only,
# analysed in steps of `step` with sensitivities `-computeByCommand` or `-computeAtEachStep`.
proc randomBar {material word variables step sensitivity function command evaluator} {
    wipe
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial {*}$material
    element truss 1 1 2 0.01 1
    pattern Plain 1 Linear {load 2 1}
    set tag 0
    foreach {mean stdv} $variables {
        randomVariable [incr tag] normal -mean $mean -stdv $stdv
    }
    parameter 1 randomVariable 1 element 1 $word
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    parameter 4 randomVariable 3
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl $step
    sensitivityAlgorithm $sensitivity
    analysis Static
    performanceFunction 1 $function
    startPoint Mean
    searchWith [list functionEvaluator Tcl -command $command] 1e-6 $evaluator
}

# A bar of random modulus under a random load; g = R - 1000 u, u the end movement, with R a
# random resistance that only the expression sees.
proc bar {evaluator} {
    randomBar {Elastic 1 1} E {200000 20000 100 20 150 15} 1 -computeByCommand \
        {$par(4) - 1000 * $par(3)} {analyze 1} $evaluator
}

scenario "the implicit gradient agrees with finite differences, the random variable's own term included" {
    bar {gradientEvaluator FiniteDifference}
    runFORMAnalysis form.out
    set expected [betaFORM 1]
    set alpha3 [alphaFORM 1 3]
    bar {gradientEvaluator Implicit}
    runFORMAnalysis form.out
    near [betaFORM 1] $expected 1e-4
    near [alphaFORM 1 3] $alpha3 1e-4
    holds {abs([alphaFORM 1 3]) > 0.1}
}

scenario "the implicit gradient without its sensitivity algorithm fails" {
    bar {gradientEvaluator Implicit}
    remove sensitivityAlgorithm
    fails {runFORMAnalysis form.out} "Need a DDM sensitivity algorithm"
    bar {gradientEvaluator Implicit}
    wipeAnalysis
    system FullGeneral
    integrator LoadControl 1
    analysis Static
    fails {runFORMAnalysis form.out} "Need a DDM sensitivity algorithm"
    prints {gradientEvaluator Implicit} "Warning:Need a DDM sensitivity algorithm before"
    fails {gradientEvaluator Velmora 1 2} "Wrong number of arguments to gradGEvaluator"
    prints {gradientEvaluator Velmora 1} "WARNING gradientEvaluator Velmora - ignoring 1, which"
}

# A bar that yields as its load grows in four steps: the sensitivities are those of the steps, and
# the gradient takes them as they stand.
proc yieldingBar {evaluator} {
    randomBar {Steel01 1 300 200000 0.05} fy {300 30 4 0.4 0.03 0.003} 0.25 -computeAtEachStep \
        {$par(4) - $par(3)} {reset; analyze 4} $evaluator
}

scenario "the sensitivities of the steps of a yielding bar give the gradient of differences" {
    yieldingBar {gradientEvaluator FiniteDifference}
    runFORMAnalysis form.out
    set expected [betaFORM 1]
    set alpha1 [alphaFORM 1 1]
    yieldingBar {gradientEvaluator Implicit}
    runFORMAnalysis form.out
    near [betaFORM 1] $expected 1e-4
    near [alphaFORM 1 1] $alpha1 1e-3
    holds {abs([alphaFORM 1 1]) > 0.1}
}

# A portal of columns of 3 and a beam of 4, swayed at its top left by H along a path to 1.3 H and
# back to H. Column 1 has fibres of Steel01 whose fy is parameter 1; column 2 has fibres of the
# material 2 that `definition` makes, the beam is elastic.
proc portal {definition} {
    reliabilityModel 2 3
    foreach {tag x y} {1 0 0 2 0 3 3 4 3 4 4 0} {
        node $tag $x $y
    }
    fix 1 1 1 1
    fix 4 1 1 1
    uniaxialMaterial Steel01 1 400 2e5 0.02
    eval $definition
    foreach tag {1 2} {
        section Fiber $tag "foreach y {-0.25 -0.125 0 0.125 0.25} {fiber \$y 0 0.035 $tag}"
    }
    geomTransf Linear 1
    element dispBeamColumn 1 1 2 4 1 1
    element dispBeamColumn 2 4 3 4 2 1
    element elasticBeamColumn 3 2 3 0.1 2e5 0.01 1
    timeSeries Path 1 -dt 1 -values {0 1.3 1}
    pattern Plain 1 1 {load 2 10 0 0}
    parameter 1 element 1 fy
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 0.5
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
}

set historyLaws {
    Steel02 {uniaxialMaterial Steel02 2 400 2e5 0.02 18 0.925 0.15}
    Hysteretic
    {uniaxialMaterial Hysteretic 2 400 0.002 480 0.05 -400 -0.002 -480 -0.05 1 1 0 0}
    Bilin {uniaxialMaterial Bilin 2 2e5 0.02 0.02 400 -400 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 \
           1 1 1 1}
    MultiLinear {uniaxialMaterial MultiLinear 2 0.002 400 0.05 480}
    SimpleFracture
    {uniaxialMaterial Steel01 3 400 2e5 0.02; uniaxialMaterial SimpleFracture 2 3 0.1}
}

foreach {type definition} $historyLaws {
    scenario "each analysis names a law that loses its history's gradient, whatever the parameter: $type" {
        portal $definition
        set messages [captureMessages {
            equal [analyze 2] 0
            equal [analyze 2] 0
        }]
        equal [regexp -all -inline {WARNING SensitivityAlgorithm[^\n]*} $messages] [list \
            "WARNING SensitivityAlgorithm::computeGradients() - $type keeps a history and gives no sensitivity of it, in element 2: every gradient leaves out how that history moves with its parameter"]
        set messages [captureMessages {
            analysis Static
            equal [analyze 1] 0
        }]
        equal [regexp -all "$type keeps a history" $messages] 1
    }
}

scenario "a law that follows its history's gradient is not named, and the gradient holds" {
    set steps {}
    foreach fy {400.0 400.04 399.96} {
        portal [list uniaxialMaterial Steel01 2 $fy 2e5 0.02]
        # Column 2 takes its fy from parameter 1 as well: both follow it.
        addToParameter 1 element 2 fy
        updateParameter 1 $fy
        set messages [captureMessages {
            set row {}
            for {set step 1} {$step <= 4} {incr step} {
                equal [analyze 1] 0
                lappend row [nodeDisp 2 1] [sensNodeDisp 2 1 1]
            }
        }]
        equal [regexp -all {WARNING SensitivityAlgorithm} $messages] 0
        lappend steps $row
    }
    lassign $steps at above below
    foreach {u du} $at {u1 -} $above {u2 -} $below {
        near $du [expr {($u1 - $u2) / 0.08}] 1e-5
    }
}

scenario "each multi-dimensional law that loses its history's gradient is named by its own word" {
    reliabilityModel 2 2
    foreach {tag x} {1 0 2 1 3 2 4 3} {
        node $tag $x 0
        node [expr {$tag + 4}] $x 1
        fix $tag 1 1
    }
    # Two laws of one family that share a class tag, and an elastic law that has no history.
    nDMaterial J2Plasticity 1 1e5 5e4 100 150 10 50
    nDMaterial DruckerPrager 2 1e5 5e4 100 0.2 0.2 0.0 1e10 0 0 0 0 0
    nDMaterial ElasticIsotropic 3 2e5 0.3
    foreach element {1 2 3} {
        element quad $element $element [expr {$element + 1}] [expr {$element + 5}] \
            [expr {$element + 4}] 1 PlaneStrain $element
    }
    pattern Plain 1 Linear {load 5 1 0; load 6 1 0; load 7 1 0; load 8 1 0}
    parameter 1 loadPattern 1 loadAtNode 5 1
    defineStatics {LoadControl 1}
    sensitivityAlgorithm -computeAtEachStep
    set messages [captureMessages {equal [analyze 1] 0}]
    set named [lsort [regexp -all -inline {[^ ]+ keeps a history[^\n]*in elements? [0-9 ]+} \
                          $messages]]
    equal $named [list "DruckerPrager keeps a history and gives no sensitivity of it, in element 2" \
                      "J2Plasticity keeps a history and gives no sensitivity of it, in element 1"]
}

# A section, tag 1, in a zero-length section element from the origin to node 2, beside an elastic
# bar from (-1, 0) whose modulus is parameter 1, under a force at node 2 that cycles past yield.
# Gives, after each step, the displacement of node 2 along the bar and its gradient.
proc sectionBesideBar {definition load E} {
    reliabilityModel 2 3
    node 1 0 0
    node 2 0 0
    node 3 -1 0
    fix 1 1 1 1
    fix 3 1 1 1
    fix 2 0 [expr {[llength $load] == 1}] 1
    eval $definition
    element zeroLengthSection 1 1 2 1
    uniaxialMaterial Elastic 9 $E
    element truss 2 3 2 1.0 9
    timeSeries Path 1 -dt 1 -values {0 2 -2 2 -2 0}
    pattern Plain 1 1 [list load 2 {*}$load {*}[lrepeat [expr {3 - [llength $load]}] 0]]
    parameter 1 element 2 E
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 100
    algorithm Newton
    integrator LoadControl 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    set steps {}
    for {set step 1} {$step <= 20} {incr step} {
        equal [analyze 1] 0
        lappend steps [nodeDisp 2 1] [sensNodeDisp 2 1 1]
    }
    return $steps
}

scenario "each analysis names a section that keeps a history of its own, by its word" {
    set messages [captureMessages {
        sectionBesideBar {section Bidirectional 1 100 1.0 5 20 P Vy} {1 0.3} 50.0
    }]
    equal [regexp -all -inline {WARNING SensitivityAlgorithm[^\n]*} $messages] [list \
        "WARNING SensitivityAlgorithm::computeGradients() - Bidirectional keeps a history and gives no sensitivity of it, in element 1: every gradient leaves out how that history moves with its parameter"]
    # The same law in a section of one component follows its history, and the gradient holds.
    set hardening {uniaxialMaterial Hardening 5 100 1.0 5 20; section Uniaxial 1 5 P}
    set messages [captureMessages {set steps [sectionBesideBar $hardening 1 50.0]}]
    equal [regexp -all {keeps a history} $messages] 0
    set above [sectionBesideBar $hardening 1 50.005]
    set below [sectionBesideBar $hardening 1 49.995]
    set yielded 0
    foreach {- du} $steps {u1 -} $above {u2 -} $below {
        # A step that ends where the law yields has no derivative.
        set difference [expr {($u1 - $u2) / 0.01}]
        if {abs($du - $difference) > 1e-3 * abs($difference)} {
            incr yielded
            continue
        }
        near $du $difference 1e-6
    }
    holds {$yielded <= 1}
}

# A continuum law of many forms is named by its word, in plane strain and in space.
foreach {ndm element} {2 {quad 1 1 2 3 4 1.0 PlaneStrain 1} 3 {stdBrick 1 1 2 3 4 5 6 7 8 1}} {
    scenario "each analysis names a yielding continuum law by its word: $ndm D" {
        reliabilityModel $ndm $ndm
        set tag 0
        foreach z [expr {$ndm == 2 ? {{}} : {0 1}}] {
            foreach {x y} {0 0 1 0 1 1 0 1} {
                node [incr tag] $x $y {*}$z
                fix $tag {*}[lrepeat $ndm [expr {$tag != 3 && $tag != 7}]]
            }
        }
        nDMaterial DruckerPrager 1 1000 500 10 0.2 0.1 20 10 5 3 50 0.4
        element {*}$element
        uniaxialMaterial Elastic 9 100
        node 20 {*}[lreplace [nodeCoord 3] 0 0 2]
        fix 20 {*}[lrepeat $ndm 1]
        element truss 2 3 20 1.0 9
        pattern Plain 1 Linear [list load 3 1 {*}[lrepeat [expr {$ndm - 1}] 0]]
        parameter 1 element 2 E
        defineGradients
        set messages [captureMessages {equal [analyze 1] 0}]
        equal [regexp -all -inline {[^ ]+ keeps a history} $messages] {{DruckerPrager keeps a history}}
    }
}

# A space force beam on four fibres of `law`, across a span of two beams from node 1 to node 3,
# pushed sideways by `load` at node 2, held at node 1 and, when `held`, at node 3 as well. At the
# free end of a cantilever every section force is round-off: no departure from a line there is
# told apart from it.
proc spaceFibreSpan {law load held} {
    reliabilityModel 3 6
    uniaxialMaterial {*}$law
    section Fiber 1 -GJ 1e4 {
        foreach y {-0.1 0.1} {
            foreach z {-0.1 0.1} {
                fiber $y $z 0.001 1
            }
        }
    }
    geomTransf Linear 1 0 0 1
    foreach tag {1 2 3} {
        node $tag [expr {$tag - 1}] 0 0
    }
    fix 1 1 1 1 1 1 1
    if {$held} {
        fix 3 1 1 1 1 1 1
    }
    element forceBeamColumn 1 1 2 3 1 1
    element forceBeamColumn 2 2 3 3 1 1
    pattern Plain 1 Linear [list load 2 0 $load 0 0 0 0]
    parameter 1 element 1 E
    defineGradients
}

# Steel01 yields at a moment of 0.16, a cantilever at a load of 0.16 at node 2.
foreach {law load held named} {
    {Steel01 1 400 2e5 0.02} 0.00016 0 0
    {Steel01 1 400 2e5 0.02} 0.00016 1 0
    {Elastic 1 2e5} 0.00016 0 0
    {Steel01 1 400 2e5 0.02} 0.3 0 1
    {Steel01 1 400 2e5 0.02} 1.2 1 1
} {
    scenario "a space force beam of [lindex $law 0] fibres under $load, held at both ends $held,\
        is named as losing its history: $named" {
        spaceFibreSpan $law $load $held
        set messages [captureMessages {equal [analyze 1] 0}]
        equal [regexp -all {ForceBeamColumn3d keeps a history} $messages] $named
    }
}

# g = 0.02 - the sway of the portal's top, with fy of column 1 and H random.
proc randomPortal {definition evaluator} {
    portal $definition
    randomVariable 1 normal -mean 400 -stdv 40
    randomVariable 2 normal -mean 10 -stdv 1
    remove parameter 1
    parameter 1 randomVariable 1 element 1 fy
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    performanceFunction 1 {0.02 - $par(3)}
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {reset; analyze 4}} 1e-6 $evaluator
}

scenario "FORM by the implicit gradient passes on that a law loses its history's gradient" {
    randomPortal [dict get $historyLaws Steel02] {gradientEvaluator Implicit}
    set messages [captureMessages {runFORMAnalysis form.out}]
    equal [regexp -all {Steel02 keeps a history and gives no sensitivity of it, in element 2} \
               $messages] 1
    # Where both laws follow their histories, the gradients are those of differences.
    set betas {}
    foreach evaluator {Implicit FiniteDifference} {
        randomPortal {uniaxialMaterial Steel01 2 400 2e5 0.02} "gradientEvaluator $evaluator"
        if {$evaluator eq "FiniteDifference"} {
            remove sensitivityAlgorithm
        }
        set messages [captureMessages {runFORMAnalysis form.out}]
        equal [regexp -all {keeps a history} $messages] 0
        lappend betas [betaFORM 1]
    }
    holds {[lindex $betas 1] > 0.5}
    near [lindex $betas 0] [lindex $betas 1] 1e-4
}
