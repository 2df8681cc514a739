# Response sensitivities of damped and massive models under Newmark's average acceleration, against
# central differences of reruns, step by step.
package require check
package require statics

# A cantilever of `length` with a mass at its tip, on a beam of `kind`, pulled down by a load that
# grows with time; parameter 1 is its E, which is `value`.
proc tipMassCantilever {kind value {length 3}} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 $length 0 -mass 5 5 0
    fix 1 1 1 1
    geomTransf Linear 1
    if {$kind eq "elasticBeamColumn"} {
        element elasticBeamColumn 1 1 2 10 $value 200 1
    } else {
        section Elastic 1 $value 10 200
        element $kind 1 1 2 3 1 1
    }
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0 -50 0}
    parameter 1 element 1 E
}

# The cantilever with its tip at x = `value`, its parameter 1.
proc tipMassCantileverByLength {kind value} {
    tipMassCantilever $kind 29000.0 $value
    remove parameter 1
    parameter 1 node 2 coord 1
}

# The cantilever on `dispBeamColumn` with hinges softer than its interior, of the length `value`
# at its root, its parameter 1.
proc hingedCantilever {value} {
    tipMassCantilever dispBeamColumn 29000.0
    remove parameter 1
    remove element 1
    section Elastic 2 20000.0 10 200
    element dispBeamColumn 1 1 2 1 HingeRadau 2 $value 2 0.3 1
    parameter 1 element 1 lpI
}

# The same cantilever on `dispBeamColumn`, massive along its length with the density `value`,
# shaken at its base.
proc shakenCantilever {value} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 3 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 29000.0 10 200
    element dispBeamColumn 1 1 2 3 1 1 -mass $value
    timeSeries Trig 1 0 10 0.1 -factor 5.0
    pattern UniformExcitation 1 2 -accel 1
    parameter 1 element 1 rho
}

# A Steel01 bar of length 2 with a mass of 2 at its free end, pulled by a load that grows by
# `rate` a unit of time; it yields at a force of 4. Parameter 1 names `word`, of the value `value`.
proc massiveBar {word rate value} {
    set E 200000.0
    set A 0.01
    set $word $value
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 2 -mass 2.0
    fix 1 1
    uniaxialMaterial Steel01 1 400 $E 0.02
    element truss 1 1 2 $A 1 -doRayleigh 1
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 $rate]
    parameter 1 element 1 $word
}

# The elastic bar by the mass of its node.
proc barByNodeMass {value} {
    massiveBar E 30 200000.0
    remove parameter 1
    mass 2 $value
    parameter 1 node 2 mass 1
}

# A Bouc-Wen spring with a mass of `value` at its free end, shaken at its base; parameter 1 is
# the mass. Its tangent follows its state smoothly.
proc shakenBoucWenSpring {value} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0 -mass $value
    fix 1 1
    uniaxialMaterial BoucWen 1 0.1 100 2 0.5 0.5 0.2 0 0 0
    element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh 1
    timeSeries Sine 1 0 10 0.5 -factor 200
    pattern UniformExcitation 1 1 -accel 1
    parameter 1 node 2 mass 1
}

# Two bars from supports four apart to a massive node at (`value`, 2), its x the parameter.
proc barsToNode {value} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 4 0
    node 3 $value 2 -mass 2.0 2.0
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial Elastic 1 200000.0
    element truss 1 1 3 0.01 1 -doRayleigh 1
    element truss 2 2 3 0.02 1 -doRayleigh 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 30 -20}
    parameter 1 node 3 coord 1
}

# A spring of stiffness `value` with a mass at its free end.
proc zeroLengthSpring {value} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 $value
    element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 10}
    parameter 1 element 1 E
}

# A plane section of E `value` between two nodes, with a mass on the second, pushed along and
# turned.
proc zeroLengthSpringSection {value} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0 -mass 1.0 1.0 1.0
    fix 1 1 1 1
    fix 2 0 1 0
    section Elastic 1 $value 0.5 0.2
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 10 0 3}
    parameter 1 element 1 E
}

# A plane-strain quad of two by one of a material of E 200 and density 0.5, held along x = 0 and
# pulled at its free corners; parameter 1 names the material's `word`.
proc massivePanel {word value} {
    set E 200.0
    set rho 0.5
    set $word $value
    heldPanel
    nDMaterial ElasticIsotropic 1 $E 0.3 $rho
    element quad 1 1 2 3 4 0.5 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 2 1.0 -0.5
        load 3 1.0 0.3
    }
    parameter 1 element 1 $word
}

# The panel of density `value`, its held corners shaken along x.
proc shakenPanel {value} {
    heldPanel
    nDMaterial ElasticIsotropic 1 200.0 0.3 $value
    element quad 1 1 2 3 4 0.5 PlaneStrain 1
    timeSeries Trig 1 0 10 0.1 -factor 5.0
    pattern UniformExcitation 1 1 -accel 1
    parameter 1 element 1 rho
}

# The model that `build` makes of `value`, under the Rayleigh `factors`, analysed for `steps`
# steps of 0.01 with its gradients at each: the messages, then for each step the displacement of
# `node` along `dof` and its gradient.
proc shaken {build value factors node dof {steps 5}} {
    wipeReliability
    reliability
    wipe
    {*}$build $value
    rayleigh {*}$factors
    system FullGeneral
    test NormDispIncr 1e-14 20
    algorithm Newton
    integrator Newmark 0.5 0.25
    sensitivityAlgorithm -computeAtEachStep
    analysis Transient
    set history {}
    set messages [captureMessages {
        for {set step 0} {$step < $steps} {incr step} {
            equal [analyze 1 0.01] 0
            lappend history [nodeDisp $node $dof] [sensNodeDisp $node $dof 1]
        }
    }]
    return [list $messages $history]
}

# At every step the gradient is the central difference of reruns with the value h above and below,
# and the run names no type; the difference is not zero.
proc agreesWithDifferences {build value h factors node dof {tolerance 1e-6}} {
    lassign [shaken $build $value $factors $node $dof] messages history
    lassign [shaken $build [expr {$value + $h}] $factors $node $dof] - up
    lassign [shaken $build [expr {$value - $h}] $factors $node $dof] - down
    foreach {- gradient} $history {u -} $up {d -} $down {
        near $gradient [expr {($u - $d) / (2 * $h)}] $tolerance
    }
    holds {[lindex $up end-1] != [lindex $down end-1]}
    equal [regexp -all {gives no sensitivity} $messages] 0
}

foreach kind {elasticBeamColumn dispBeamColumn dispBeamColumnWithSensitivity} {
    scenario "a cantilever with a tip mass on $kind: the gradient by E with stiffness damping" {
        foreach factors {{0 0 0.01 0} {0 0.01 0 0} {0 0 0 0.01} {0 0 0 0}} {
            agreesWithDifferences [list tipMassCantilever $kind] 29000.0 2.0 $factors 2 2
        }
    }
}

scenario "a cantilever on dispBeamColumn: the gradient by a hinge length with stiffness damping" {
    foreach factors {{0 0 0.01 0} {0 0 0 0}} {
        agreesWithDifferences hingedCantilever 0.4 1e-4 $factors 2 2
    }
}

scenario "a cantilever of distributed mass, shaken at its base: the gradient by its density" {
    foreach factors {{0 0 0 0} {2.0 0 0 0} {0 0 0.01 0}} {
        agreesWithDifferences shakenCantilever 0.5 1e-4 $factors 2 2
    }
}

scenario "a Steel01 bar with a mass, elastic: the gradients by E and A with stiffness damping" {
    foreach {word value} {E 200000.0 A 0.01} {
        foreach factors {{0 0 0.002 0} {0 0.002 0 0} {0 0 0 0.002}} {
            agreesWithDifferences [list massiveBar $word 30] $value [expr {1e-5 * $value}] \
                $factors 2 1
        }
    }
}

scenario "zero-length springs and sections: the gradient by E with stiffness damping" {
    foreach build {zeroLengthSpring zeroLengthSpringSection} {
        foreach factors {{0 0 0.01 0} {0 0.01 0 0}} {
            agreesWithDifferences $build 100.0 1e-3 $factors 2 1
        }
    }
    foreach factors {{0 0 0.01 0} {0 0.01 0 0}} {
        agreesWithDifferences zeroLengthSpringSection 100.0 1e-3 $factors 2 3
    }
}

scenario "two bars: the gradient by their node's coordinate with stiffness damping" {
    foreach factors {{0 0 0.002 0} {0 0.002 0 0} {0 0 0 0}} {
        foreach dof {1 2} {
            agreesWithDifferences barsToNode 1.5 1e-5 $factors 3 $dof
        }
    }
}

scenario "a node's mass under mass-proportional damping" {
    foreach factors {{0 0 0 0} {3.0 0 0 0}} {
        agreesWithDifferences barByNodeMass 2.0 1e-4 $factors 2 1
    }
}

scenario "a quad: the gradients by its material's E and density, damped and not" {
    foreach factors {{0 0 0.01 0} {0 0.01 0 0}} {
        agreesWithDifferences {massivePanel E} 200.0 1e-3 $factors 3 2
    }
    foreach factors {{0 0 0 0} {1.5 0 0 0}} {
        agreesWithDifferences {massivePanel rho} 0.5 1e-5 $factors 3 2
        agreesWithDifferences shakenPanel 0.5 1e-5 $factors 3 1
    }
}

# What a gradient leaves out of the damping is named once in an analysis, with the element's type
# and the term.
scenario "damping terms without sensitivity are named once" {
    # Past yield the bar's tangent is no longer its initial stiffness.
    lassign [shaken {massiveBar E 400} 200000.0 {0 0.002 0.001 0.001} 2 1 12] messages
    set named [regexp -all -inline {\S+ gives no sensitivity of its Rayleigh damping term \S+} \
                   $messages]
    equal $named [list "Truss gives no sensitivity of its Rayleigh damping term betaK" \
                      "Truss gives no sensitivity of its Rayleigh damping term betaKc"]

    # A force-based beam differentiates its force but not its stiffness.
    lassign [shaken {tipMassCantilever forceBeamColumn} 29000.0 {0 0 0.01 0} 2 2] messages
    equal [regexp -all -inline {\S+ gives no sensitivity of its Rayleigh damping term \S+} \
               $messages] [list \
        "ForceBeamColumn2d gives no sensitivity of its Rayleigh damping term betaK0"]

    # A beam that leaves its length out of the initial stiffness's sensitivity, by its node's x.
    lassign [shaken {tipMassCantileverByLength dispBeamColumn} 3.0 {0 0 0.01 0} 2 2] messages
    equal [regexp -all -inline {\S+ gives no sensitivity of its Rayleigh damping term \S+} \
               $messages] [list \
        "DispBeamColumn2d gives no sensitivity of its Rayleigh damping term betaK0"]

    # A tangent that follows the state moves with the response along every gradient, here that
    # by a node's mass.
    foreach factors {{0 0.002 0 0} {0 0 0 0.002}} {
        lassign [shaken shakenBoucWenSpring 2.0 $factors 2 1 100] messages
        equal [regexp -all -inline {\S+ gives no sensitivity of its Rayleigh damping term \S+} \
                   $messages] [list "ZeroLength gives no sensitivity of its Rayleigh damping term\
                                     [expr {[lindex $factors 1] != 0 ? "betaK" : "betaKc"}]"]
    }

    # A static analysis has no damping to leave out.
    wipeReliability
    reliability
    wipe
    zeroLengthSpring 100.0
    rayleigh 0 0 0.01 0
    integrator LoadControl 1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    equal [regexp -all {gives no sensitivity} [captureMessages {analyze 1}]] 0
}
