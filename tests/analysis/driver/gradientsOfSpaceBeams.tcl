# The gradients of the beams in space on each transformation, and under each Rayleigh term, driven
# past yield and back; a beam without them names itself. And an update of each quantity acts as a
# rebuild.
package require check
package require statics
source $testDirectory/gradientSweep.tcl

set steel {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
set spaceFibres {fiber 0 0 0.02 1; fiber 0.125 0.1 0.02 1; fiber -0.125 -0.1 0.02 1
                 fiber 0.25 -0.1 0.02 1; fiber -0.25 0.1 0.02 1}
set spaceSection "$steel\nsection Fiber 1 -GJ 1e4 {$spaceFibres}"

# A type word, the class it names, its definition and its options, for the beams that give
# gradients.
set withGradients [list \
    elasticBeamColumn ElasticBeam3d \
        {element elasticBeamColumn 1 1 2 @A=0.01 @E=2e5 @G=8e4 @J=1e-4 @Iy=2e-4 @Iz=1e-4 1} \
        {elastic 1 load {-10 2.5 1.5 0.5 0 0}} \
    dispBeamColumn DispBeamColumn3d "$spaceSection\nelement dispBeamColumn 1 1 2 4 1 1" {} \
    dispBeamColumnWithSensitivity DispBeamColumn3dWithSensitivity \
        "$spaceSection\nelement dispBeamColumnWithSensitivity 1 1 2 4 1 1" {} \
]
# A type word, the class it names, and its definition, for those that give none. The elastic ones
# have "lastic" in their word.
set withoutGradients [list \
    forceBeamColumn ForceBeamColumn3d "$spaceSection\nelement forceBeamColumn 1 1 2 4 1 1" \
    elasticForceBeamColumn ElasticForceBeamColumn3d \
        {section Elastic 1 @E=2e5 0.01 1e-4 2e-4 8e4 1e-4
         element elasticForceBeamColumn 1 1 2 4 1 1} \
    ElasticTimoshenkoBeam ElasticTimoshenkoBeam3d \
        {element ElasticTimoshenkoBeam 1 1 2 @E=2e5 8e4 0.01 1e-4 2e-4 1e-4 0.008 0.008 1} \
]
# The node's rotations on the corotational transformation depend on the path of the iterations.
set watched {Linear {} PDelta {} Corotational {dofs {1 2 3}}}
# Each Rayleigh term alone.
set rayleighTerms {alphaM {1e-3 0 0 0} betaK {0 2e-4 0 0} betaK0 {0 0 2e-4 0} betaKc {0 0 0 2e-4}}

# Of a fibre section the word E reaches the torsion's stiffness as well, which a rebuild of the
# steel alone does not change; the parameter names the steel's.
proc ofSteel {definition} {
    return [expr {[string match "*section Fiber*" $definition] ?
                  {words {E {element 1 material 1 E}}} : {}}]
}

dict for {transformation extra} $watched {
    set rows {}
    foreach {word - definition options} $withGradients {
        lappend rows [list agrees $word frame3d $definition \
                          [concat $options [ofSteel $definition] transformation $transformation \
                               $extra]]
    }
    foreach {word type definition} $withoutGradients {
        lappend rows [list warns $word $type frame3d $definition \
                          [list transformation $transformation]]
    }
    gradientSweep::table "a beam in space on $transformation agrees with differences" $rows
}

# On the corotational transformation a rotation's rate, and so the moments of the rotary inertia
# and of the stiffness-proportional damping, follow the path of the iterations as the rotation
# does, and the translations with them: there the tip has no rotary mass, and betaK0 is left out.
set shaken {Linear {} Corotational {dofs {1 2 3} rotaryMass 0}}
dict for {transformation extra} $shaken {
    dict for {term factors} $rayleighTerms {
        set corotational [expr {$transformation eq "Corotational"}]
        if {$corotational && $term eq "betaK0"} {
            continue
        }
        set rows {}
        foreach {word type definition options} $withGradients {
            set options [concat $options [ofSteel $definition] transformation $transformation \
                             $extra]
            set definition "$definition\nrayleigh $factors"
            # A beam names the damping term of the current tangent that it leaves out: the fibre
            # beams always, the elastic one once the corotational tangent has moved.
            if {$term in {betaK betaKc} && ($corotational || $word ne "elasticBeamColumn")} {
                lappend rows [list warns $word $type shakenFrame3d $definition $options]
            } else {
                lappend rows [list agrees $word shakenFrame3d $definition $options]
            }
        }
        foreach {word type definition} $withoutGradients {
            lappend rows [list warns $word $type shakenFrame3d "$definition\nrayleigh $factors" \
                              [concat transformation $transformation $extra]]
        }
        gradientSweep::table "a beam in space on $transformation under $term agrees with\
            differences" $rows
    }
}

# Each beam in space, with gradients or without, takes an update of its quantities as a rebuild.
dict for {transformation extra} $watched {
    set rows {}
    foreach {word - definition options} $withGradients {
        lappend rows [list updates $word frame3d $definition \
                          [concat $options [ofSteel $definition] transformation $transformation \
                               $extra tolerance 1e-9]]
    }
    foreach {word type definition} $withoutGradients {
        lappend rows [list updates $word frame3d $definition \
                          [concat elastic [string match *lastic* $word] [ofSteel $definition] \
                               transformation $transformation $extra tolerance 1e-9]]
    }
    gradientSweep::table "a beam in space on $transformation takes an update as a rebuild" $rows
}

# An elastic beam made of a section holds the section's rigidities with unit moduli: E and G would
# differentiate a factor of 1 on them, not the section's moduli.
set ofSection {section Elastic 1 2e5 0.01 1e-4 2e-4 8e4 1e-4
               element elasticBeamColumn 1 1 2 1 1}
set noModulus "takes its rigidities from section 1 and has no modulus"
gradientSweep::table "an elastic beam made of a section refuses a modulus" [list \
    [list refuses elasticBeamColumn frame3d [string map {"2e5 " "@E=2e5 "} $ofSection] \
         "$noModulus E"] \
    [list refuses elasticBeamColumn frame3d [string map {"8e4 " "@G=8e4 "} $ofSection] \
         "$noModulus G"] \
]

scenario "an elastic beam made of a section has the gradients of its rigidities" {
    foreach {name rigidity dof} {A 2e3 1 Iz 20 2} {
        wipeReliability
        wipe
        reliability
        gradientSweep::fixture::frame3d $ofSection [gradientSweep::fixture::defaults frame3d]
        pattern Plain 1 Linear {load 2 -10 1.2 0.6 0 0 0}
        parameter 1 element 1 $name
        defineStatics {LoadControl 1} Linear
        sensitivityAlgorithm -computeAtEachStep
        equal [analyze 1] 0
        # The rigidity is the product EA or EIz, which the displacement is inversely proportional to.
        near [sensNodeDisp 2 $dof 1] [expr {-[nodeDisp 2 $dof] / $rigidity}] 1e-12
    }
}
