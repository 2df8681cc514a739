package require check
package require statics
package require specimens

scenario "nDMaterial says why it fails" {
    nDMaterial ElasticIsotropic3D 1 300 0.25 2.5 ignored
    nDMaterial PlaneStressMaterial 2 1
    foreach {words message} {
        {ElasticIsotropic}          "insufficient number of ND material arguments"
        {ElasticIsotropic 3 300}    {Want: nDMaterial ElasticIsotropic $tag $E $V <$rho>}
        {ElasticIsotropic 3 300 x}  "WARNING invalid data: nDMaterial EasticIsotropic : 3"
        {elasticIsotropic 3 300 0}  "WARNING could not create nDMaterial: elasticIsotropic"
        {J2 3 1 1}                  "arguments\nInput command: nDMaterial J2 3 1 1 \nWant: nDM"
        {J2 3 1 1 1 x 0 0}          "WARNING invalid sigInf\nnDMaterial J2Plasticity: 3\n"
        {J2 1 200 120 1 1 0 0}      "could not add material to the domain\n*Shear Modulus =  120"
        {PlateFiber 3 9}            "does not exist\nnD material: 9\nPlateFiber nDMaterial: 3\n"
        {BeamFiber 3 2}             "BeamFiberMaterial::BeamFiberMaterial -- failed to get copy"
        {PlaneStrain 3 2}           "PlaneStrainMaterial::PlaneStrainMaterial -- failed to get copy"
        {Damage2p 3}                "SORRY - Damage2p source code not available"
        {Bidirectional 3}           "please change to 'section Bidirectional'"
        {PlaneStressUserMaterial 3 1 -1 1.0} "PlaneStressUserMaterial nprops -1: not an integer from 0 to 1\n"
        {PlaneStressUserMaterial 3 -1 1 1.0} "nstatevs -1: not an integer from 0"
        {PlaneStressUserMaterial 3 1 2 1.0}  "nprops 2: not an integer from 0 to 1\n"
    } {
        fails {nDMaterial {*}$words} $message
    }
    silent {nDMaterial BeamFiber 3 1}
}

scenario "the soil plasticity commands refuse what they cannot build" {
    nDMaterial ElasticIsotropic 1 300 0.25
    foreach {words message} {
        {DruckerPrager 2 1000 600 10 0.2 0.1 0 0 0 0 50}
            "Want: nDMaterial DruckerPrager tag? K? G? sigma_y? rho?"
        {DruckerPrager x 1000 600 10 0.2 0.1 0 0 0 0 50 1}
            "WARNING invalid nDMaterial DruckerPrager material  tag"
        {DruckerPrager 2 1000 600 10 0.2 0.1 0 0 0 0 50 y}
            "invalid material data for nDMaterial DruckerPrager material  with tag: 2"
        {InitStress 2}              {WARNING invalid nDMaterial InitStressNDMaterial $tag $otherTag}
        {InitStress 2 9 -100}       {Could not find material with tag: 9nDMaterial InitStress $tag}
        {InitStress 2 1}            {Invalid Args want: nDMaterial InitStress $tag $otherTag $sig0}
    } {
        fails {nDMaterial {*}$words} $message
    }
    nDMaterial DruckerPrager 2 1000 600 10 0.2 0.1 0 0 0 0 50 1
    nDMaterial InitStressMaterial 3 1 -100
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $tag $x $y }
    nDMaterial DruckerPrager 2 1000 600 10 0.2 0.1 0 0 0 0 50 1
    fails {element quad 1 1 2 3 4 1 PlaneStress 2} "DruckerPrager::getCopy failed to get copy: PlaneStress"
    element quad 1 1 2 3 4 1 PlaneStrain 2
}

scenario "the cap laws take a dimension of 2 or 3 and their whole group of constants" {
    foreach {words message} {
        {TruncatedDP 2 4 2000 5e9 1e10}     "WARNING nDMaterial LinearCap 2 - the dimension must be 2 or 3"
        {TruncatedDP 2 3 2000}              "Want: nDMaterial LinearCap tag? ndm? rho? G? K?"
        {TruncatedDP 2 x 2000 5e9 1e10}     "problems reading first 2 integers"
        {TruncatedDP 2 3 2000 5e9 y}        "WARNING invalid nDMaterial LinearCap - problems reading doubles"
        {CapPlasticity 2 5 2000 5e9 1e10}   "WARNING nDMaterial CapPlasticity 2 - nd must be 2 or 3"
        {CapPlasticity 2 3 2000 5e9 1e10 1e8 4e-10}
            "give all ten of X D W R lambda theta beta alpha T tol, or none"
        {CapPlasticity 2 3 2000 5e9}        "WARNING invalid CapPlasticity K"
        {CapPlasticity 2 3 2000 5e9 1e10 1e8 4e-10 0.42 4.43 7997900 0.11 6.3e-8 2.6e7 -2e6 z}
            "WARNING invalid CapPlasticity tol"
    } {
        fails {nDMaterial {*}$words} $message
    }
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $tag $x $y }
    nDMaterial TruncatedDP 1 2 2000 5e9 1e10
    fails {element quad 1 1 2 3 4 1 PlaneStress 1}
    element quad 1 1 2 3 4 1 PlaneStrain 1
}

scenario "the routine materials are found after the built-in words and say what they miss" {
    foreach {words message} {
        {J2Zund 2 200 120 1}    "WARNING invalid number of arguments\n*Want: nDMaterial J2Zund tag? K? G? sigY? Hiso?"
        {ZundJ2 2 200 x 1 30}   "WARNING invalid G\nInput command:"
        {ViscousZund 2 200 120 0 0.5 1 0 0.5}
            "lamK and lamG must not be 0 where muK or muG is above 0"
        {NoSuchWord x}          "WARNING invalid nDMaterial tag\nInput command:"
        {J2zund 2 200 120 1 30} "could not create nDMaterial: J2zund"
    } {
        fails {nDMaterial {*}$words} $message
    }
    nDMaterial ElasticZund 2 300 0.25 ignored
    nDMaterial ZundViscous 3 200 120 0.3 0.5 0.1 0.2 0.5
}

# The prestressed panels hand each concrete its deviation angle where ConcreteZ01 reads a divisor
# of its perpendicular strain.
scenario "a prestressed membrane panel refuses ConcreteZ01 and names the concrete that takes its angle" {
    uniaxialMaterial SteelZ01 11 400 200000 30 0.01
    uniaxialMaterial TendonL01 13 1600 195000 1860 0.01 0
    uniaxialMaterial ConcreteZ01 14 -30 -0.002
    uniaxialMaterial ConcreteL01 15 -30 -0.002
    set two {0.785 0 0.01 0.01 0.002 30 1600 400 200000 -0.002}
    set four {0 1.5708 0 1.5708 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002}
    set tag 0
    foreach {type layers values} [list \
            PrestressedConcretePlaneStress {13 11} $two \
            FAPrestressedConcretePlaneStress {13 11} $two \
            FAFourSteelPCPlaneStress {13 13 11 11} $four \
            RAFourSteetPCPlaneStress {13 13 11 11} $four] {
        incr tag
        foreach concretes {{14 14} {15 14} {14 15}} {
            fails {nDMaterial $type $tag 0 {*}$layers {*}$concretes {*}$values} \
                "PlaneStress $tag - concrete 14 is a ConcreteZ01, *which ConcreteL01 reads"
        }
        # The refused panels left nothing under their tag.
        nDMaterial $type $tag 0 {*}$layers 15 15 {*}$values
    }
    # A reinforced panel hands its concretes 1 there, and takes ConcreteZ01.
    nDMaterial ReinforcedConcretePlaneStress 9 0 11 11 14 14 0 1.5708 0.01 0.02 30 400 200000 \
        -0.002
}

# A plane-strain panel of two by one, held along x = 0, of a three-dimensional law through the
# plane-strain adapter, with E the parameter 1; with `initialStress` the law is wrapped in a
# hydrostatic initial stress of that value.
proc plainStrainPanel {E {initialStress {}}} {
    wipeReliability
    reliability
    wipe
    heldPanel
    if {$initialStress eq {}} {
        nDMaterial ElasticIsotropic 2 $E 0.3
    } else {
        nDMaterial ElasticIsotropic 1 $E 0.3
        nDMaterial InitStress 2 1 $initialStress
    }
    nDMaterial PlaneStrain 3 2
    element quad 1 1 2 3 4 1.0 PlaneStrain 3
    pattern Plain 1 Linear {
        load 2 1.0 -0.5
        load 3 1.0 0.3
    }
    parameter 1 element 1 E
    defineGradients
    equal [analyze 1] 0
}

# The initial strain that makes the initial stress moves with E as well.
scenario "the plane-strain adapter passes on its law's gradient, and so does an initial stress" {
    set E 200.0
    set h 1e-3
    foreach initialStress {{} -5} {
        plainStrainPanel [expr {$E + $h}] $initialStress
        set up [concat [nodeDisp 2] [nodeDisp 3]]
        plainStrainPanel [expr {$E - $h}] $initialStress
        set down [concat [nodeDisp 2] [nodeDisp 3]]
        plainStrainPanel $E $initialStress
        foreach {node dof} {2 1 2 2 3 1 3 2} u $up d $down {
            near [sensNodeDisp $node $dof 1] [expr {($u - $d) / (2 * $h)}] 1e-9
        }
        holds {abs([sensNodeDisp 2 1 1]) > 1e-6}
    }
}

# The elastic stage of the multiaxial cyclic law has a Poisson's ratio of KCoeff / (1 + KCoeff):
# at 1 its bulk modulus was infinite, and a strained brick gave a stress of -inf and nan with
# success; beyond (-0.5, 1) a modulus is negative. Its step is refused, naming the coefficient,
# while the plastic stage, which does not use it, takes it.
scenario "the elastic stage of the multiaxial cyclic law refuses a KCoeff that gives no moduli" {
    foreach KCoeff {1 1.5 -0.5 -1 -2} {
        wipe
        strainedBrick "MultiaxialCyclicPlasticity 1 1.8 1e5 5e4 50 0 1 1 0.5 $KCoeff"
        equal [captureMessages {analyze 1}] ""
        updateMaterialStage -material 1 -stage 1
        set messages [captureMessages {set code [analyze 1]}]
        holds {$code < 0}
        contains $messages "MultiaxialCyclicPlasticity::setTrialStrain - material 1: the elastic\
            stage has no moduli, KCoeff $KCoeff must lie in (-0.5, 1)"
    }
    # Near 1 the stage is nearly incompressible: nu0 = 0.998 / 1.998, 1 - 2 nu0 = 1 / 999, and a
    # volumetric strain of -3e-3 gives p = E / (3 (1 - 2 nu0)) e = -0.999 E, E = 9 K G / (3 K + G).
    wipe
    strainedBrick {MultiaxialCyclicPlasticity 1 1.8 1e5 5e4 50 0 1 1 0.5 0.998} -1e-3 0
    updateMaterialStage -material 1 -stage 1
    equal [analyze 1] 0
    set stress [eleResponse 1 material 1 stress]
    near [lrange $stress 0 2] [lrepeat 3 [expr {-0.999 * 9 * 1e5 * 5e4 / (3e5 + 5e4)}]] 1e-6
}

# What the first step of the brick answers: the code of `analyze` and the stress of a point.
proc firstStep {} {
    set code [analyze 1]
    list $code [eleResponse 1 material 1 stress]
}

scenario "a model after wipe starts in the stages of its laws, whatever stage the last one left" {
    foreach {definition switch} {
        {ManzariDafaliasRO 1 125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
            {updateMaterialStage -material 1 -stage 0}
        {ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
            {updateMaterialStage -material 1 -stage 0}
        {CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 0.8 2.0}
            {updateMaterialStage -material 1 -stage 1}
        {CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5 0.87 2.0}
            {updateMaterialStage -material 1 -stage 1}
        {CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5 0.87 2.0}
            {updateMaterialStage -material 1 -stage 2}
        {MultiaxialCyclicPlasticity 1 1.8 27777.78 9259.26 18 0 0.1 1.0 0.5 0.5}
            {updateMaterialStage -material 1 -stage 1}
        {BoundingCamClay 1 1.8 1.0 1000 1.5 300 0.0 0.3 50 1.5}
            {setParameter -val 0 -ele 1 materialState}
    } {
        # The scenario began with `wipe`: the first model is as a new process makes it.
        strainedBrick $definition
        captureMessages {set first [firstStep]}
        eval $switch
        captureMessages {analyze 3}
        wipe
        strainedBrick $definition
        captureMessages {set again [firstStep]}
        equal $again $first
        wipe
    }
}

# DruckerPrager took any materialState and the multiaxial cyclic law any stage, through a cast to
# int that 1e300 leaves undefined. A number that is no stage is refused by name and the stage
# stays; a whole part that is a stage is taken (DruckerPrager's 2 or more is elastoplastic, and
# the cyclic law stores the strain alone at a stage other than 1 and 2).
scenario "the stage words of the plastic laws take the stages that the law has" {
    foreach {definition words rule taken refused} {
        {DruckerPrager 1 1000 600 10 0.2 0.1 0 0 0 0 50 1} materialState
            "a whole number from 0 to 2147483647" {0 1.5 7 2} {-1 1e+300}
        {MultiaxialCyclicPlasticity 1 1.8 27777.78 9259.26 18 0 0.1 1.0 0.5 0.5}
            {updateMaterialStage 1} "a whole number from -2147483648 to 2147483647" {0 3 1 2}
            {1e+300 -1e+300}
    } {
        wipe
        strainedBrick $definition
        parameter 1 element 1 {*}$words
        foreach value $refused {
            set kept [getParamValue 1]
            fails [list updateParameter 1 $value] "WARNING [lindex $definition 0] 1: the stage\
                [lindex $words 0] must be $rule, not *; it stays [expr {int($kept)}]\n"
            equal [getParamValue 1] $kept
        }
        foreach value $taken {
            updateParameter 1 $value
            near [getParamValue 1] $value
        }
        equal [analyze 1] 0
    }
}

# A unit cube of the orthotropic law, its base held, pulled up at its top, with a parameter of
# its modulus Ex.
proc pulledOrthotropicCube {} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticOrthotropic 1 100 200 300 0.2 0.1 0.3 50 60 70
    foreach {tag x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
        node $tag $x $y $z
        if {$z == 0} {
            fix $tag 1 1 1
        }
    }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    parameter 1 element 1 Ex
    pattern Plain 1 Linear {
        foreach tag {5 6 7 8} {
            load $tag 0.5 0 1
        }
    }
    defineStatics
}

# An update to constants that give no finite stiffness, which the command refuses, was taken, and
# the brick lost its stiffness in silence.
scenario "an update of the orthotropic law is refused where its stiffness would not be finite" {
    pulledOrthotropicCube
    fails {updateParameter 1 0} "WARNING ElasticOrthotropic 1: the constant Ex must be one with\
        which the moduli and Poisson's ratios give a finite stiffness, not 0; it stays 100"
    near [getParamValue 1] 100
    equal [analyze 1] 0
    set pulled [nodeDisp 7]
    pulledOrthotropicCube
    equal [analyze 1] 0
    equal [nodeDisp 7] $pulled
}
