package require check
package require statics

scenario "the dispatcher refuses what it cannot make or keep" {
    fails {uniaxialMaterial Elastic} "insufficient number of uniaxial material arguments"
    fails {uniaxialMaterial elastic 1 100} "could not create uniaxialMaterial elastic"
    fails {uniaxialMaterial Unknown x} "invalid uniaxialMaterial tag\nInput command: *could not create"
    silent {uniaxialMaterial Elastic 1 100}
    fails {uniaxialMaterial Elastic 1 200} "could not add uniaxialMaterial*Epos: 200 Eneg: 200 eta: 0"
    fails {uniaxialMaterial HyperbolicGapMaterial 1 100 200 0.5 -10 -0.1} \
        "could not add uniaxialMaterial to the modelbuilder"
    equal [catch {uniaxialMaterial HyperbolicGapMaterial 1 100 200 0.5 -10 -0.1}] 1
}

scenario "materials outlive wipe but not a new model" {
    uniaxialMaterial Elastic 1 100
    wipe
    silent {uniaxialMaterial MinMax 2 1}
    model basic -ndm 1
    fails {uniaxialMaterial MinMax 2 1} "none found with tag: 1"
}

scenario "a refused definition says why and leaves its tag free" {
    uniaxialMaterial ElasticPP 9 100 0.01
    foreach {words message} {
        {Elastic 1 x} "Invalid data for uniaxialMaterial Elastic 1"
        {Elastic2 1 100 0.1 5} "Input command: *Want: uniaxialMaterial Elastic2 tag?"
        {ElasticPPGap 1 0 0 0.01} "E and fy are zero"
        {Hardening 1 200 1 0 0 x} "WARNING invalid eta\nuniaxialMaterial Hardening: 1"
        {ElasticMultiLinear 1 -strain 0 2 1 -stress 0 1 2} "ascending order"
        {ElasticMultiLinear 1 -strain 0 1 -stres 0 1} "expecting -stress but got -stres"
        {HyperbolicGapMaterial 1 100 200 0.5 -10 0.1} "gap size must be negative"
        {Parallel 1 9 9 -factors 1.0} "invalid factors"
        {Parallel 1 -factors} "invalid data for uniaxialMaterial Parallel"
        {Series 1 9 8} "no existing material with tag 8 for uniaxialMaterial Series1"
        {MinMax 1 9 -mid 0} "invalid option:-mid uniaxialMaterial MinMax tag: 1"
        {InitStress 1 9 2.0} "could not find initStrain"
        {ViscousDamper 1 1 1 1 0 4 1e-6 1e-10 15} "NM must be 1, 2 or 3"
        {ViscousDamper 1 1 1 1 0 1 1e-6 1e-10 2.5} "MaxHalf must be a whole number"
        {ViscousDamper 1 1 1 1 0 1 1e-6 1e-10 -1} "MaxHalf must be a whole number"
        {AxialSp 1 1000 10} "WARNING invalid number of arguments"
        {AxialSp 1 1000 10 -50 0 0 0 0 1} "WANT: AxialSp tag? sce? fty? fcy?"
        {AxialSp 1 1000 x -50} "WARNING invalid fty"
        {AxialSp 1 0 10 -50} "WARNING invalid sce: 0 divides"
        {HookGap 1 100} "Invalid #args,  want: uniaxialMaterial Elastic tag? E? gap?"
        {BilinearOilDamper 1 1 1 1 1 0 3 1e-6 1e-10 15} "NM must be 1 or 2"
        {BilinearOilDamper 1 1 1 1 1 0 1 1e-6 1e-10 2.5} "MaxHalf must be a whole number"
        {BilinearOilDamper 1 1 1 1} "Invalid #args, want: uniaxialMaterial BilinearOilDamper 1 K?"
        {CastFuse 1 1 6 10 2 100 10 1 20 0.925 0.15 0 1 0 1} "b must not be 1"
        {Cast 1 1 6 10 2 100 10 0.1 20 0.925 0.15} "Invalid Args want: uniaxialMaterial CastFuse tag?"
        {ImpactMaterial 1 1000 100 -0.01 0.02} "Initial gap size must be negative"
        {Impact 1 1000 100 0.01 -0.02} "Yield displacement must be negative"
        {Maxwell 1 100 0 0.5 1} "C must not be 0"
        {SelfCentering 1 100 10 5 0.5 0.1 0.2} "Want: uniaxialMaterial SelfCentering tag?"
        {SelfCentering 1 0 10 5 0.5} "k1 must not be 0"
        {Steel01 1 60 30000 0.02 0} "want: uniaxialMaterial Steel01 1 fy?"
        {Steel02 1 60 30000 x} "Invalid arggs: uniaxialMaterial Steel02 1 fy?"
        {Steel2 1 60 30000 0.02 15} "Invalid #args, want: uniaxialMaterial Steel2 1 fy?"
        {OriginCentered 1 1 0.001 1.5 0.003 1.8} "want: uniaxialMaterial OriginCentered 1 f1?"
        {RambergOsgood 1 50 29000 0.002} "invalid material values for *RambergOsgoodSteel 1"
        {Bond_SP01 1 60 0.02 90 0.5 0.4 0.8 0} "Invalid #args,  uniaxialMaterial Bond_SP01 tag?"
        {SteelZ01 1 400 200000 30 0.01 1.9} "Invalid Args want: uniaxialMaterial SteelZ01 tag?"
        {TendonL01 1 1600 195000 1860 0.01 0.005 1.9} "want: uniaxialMaterial TendonL01 tag?"
        {ConcreteZ01 1 -30} "Want: uniaxialMaterial ConcreteZ01 tag? fpc? epsc0?\n"
        {ConcreteZ01Material x -30 -0.002} "WARNING invalid uniaxialMaterial ConcreteZ01 tag\n"
        {ConcreteL01 1 -30 x} "Invalid Args want: uniaxialMaterial ConcreteL01 tag? fpc? epsc0?\n"
        {Bond_SP01 1 60 0.02 90 0.02 0.4 0.8} "needs su > sy*\nuniaxialMaterial Bond_SP01 tag?"
        {Bond_SP01 1 60 0.02 90 0.5 0 0.8} "needs su > sy*\nuniaxialMaterial Bond_SP01 tag?"
        {Bond_SP01 1 60 0.02 90 0.5 0.4 -1} "needs su > sy*\nuniaxialMaterial Bond_SP01 tag?"
        {ReinforcingSteel 1 60 90 29000 1200 0.01} "Want: uniaxialMaterial ReinforcingSteel tag?"
        {ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -GABuck 8 1 0.4}
            "for -GABuck\nWant: <-GABuck lsr? beta? r? gama?>\n"
        {ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -IsoHard 5 -Buck}
            "not recognize optional flag\nPossible Optional Flags: <-GABuck?>*<-IsoHard?>\n"
        {ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -CMFatigue 0.26 x 0.389}
            "WARNING invalid alpha\nuniaxialMaterial ReinforcingSteel: 1\n"
        {Concrete04 1 5 0.002 0.006 5000} "negative values required"
        {Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 0.4} "Want: uniaxialMaterial Concrete06 tag?"
        {Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 x 0.08} "WARNING invalid b\nConcrete06 material: 1"
        {Hysteretic 1 1 1 2 1 -1 -1 -2 -2 1 1 0 0} "backbone is not unique"
    } {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent {uniaxialMaterial Elastic 1 100}
}

# A steel of a negative yield stress moved against its load: pushed by +1, +2 and +3 a spring of
# Steel01 -5 moved to -3.95, -2.95 and -1.95. Each steel and concrete refuses a yield stress,
# strength or modulus of the wrong sign, as its command and its law take the sign. For each
# command: its words, and for each limited value its position among them and a value outside.
scenario "the steels and concretes refuse a yield stress, strength or modulus of the wrong sign" {
    set cases {
        {Steel01 1 400 2e5 0.02} {fy 2 -5 E 3 0}
        {Steel02 1 400 2e5 0.02} {fy 2 -400 E 3 -2e5}
        {Steel2 1 400 2e5 0.02} {fy 2 0 E 3 -1}
        {Steel4 1 400 2e5} {fy 2 -400 E0 3 0}
        {Steel01Thermal 1 400 2e5 0.02} {fy 2 -1 E0 3 0}
        {Steel02Thermal 1 400 2e5 0.02} {fy 2 -1 E0 3 -1}
        {SteelMP 1 400 2e5 0.02} {fy 2 -1 E 3 0}
        {SteelMPF 1 400 300 2e5 0.02 0.02 20 18.5 0.15} {sigyieldp 2 0 sigyieldn 3 -300 E0 4 0}
        {Steel03 1 400 2e5 0.02 20 18.5 0.15} {fy 2 -400 E0 3 0}
        {UniaxialJ2Plasticity 1 2e5 400 1000 0} {E 2 0 sigmaY 3 -400}
        {Hardening 1 2e5 400 0 1000} {E 2 -2e5 sigmaY 3 0}
        {ReinforcingSteel 1 60 90 29000 1200 0.01 0.12} {fy 2 -60 fu 3 0 Es 4 -29000}
        {Concrete01 1 -30 -0.002 -6 -0.006} {fpc 2 0 epsc0 3 0}
        {Concrete02 1 -30 -0.002 -6 -0.006 0.1 3 1500} {fpc 2 0 epsc0 3 0}
        {Concrete02Thermal 1 -30 -0.002 -6 -0.006 0.1 3 1500} {fpc 2 0 epsc0 3 0}
        {Concrete01WithSITC 1 -30 -0.002 -6 -0.006} {fpc 2 0 epsc0 3 0}
        {Concrete04 1 -30 -0.002 -0.006 30000} {Ec0 5 -30000}
        {Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08} {fc 2 0 eo 3 0}
        {Concrete07 1 -30 -0.002 30000 3 0.0001 2 2 4} {fpc 2 30 epsc0 3 0.002 Ec 4 0 fpt 5 -3}
        {ConcretewBeta 1 -30 -0.002 -20 -0.004 -6 -0.01 3 1 0.0002 0.1 0.001}
            {fpc 2 30 ec0 3 0.002}
    }
    set rules {
        fy "the yield stress must be above 0" sigyieldp "the yield stress in tension must be above 0"
        sigyieldn "the yield stress in compression must be above 0" sigmaY "the yield stress must be above 0"
        fu "the ultimate stress must be above 0" E "the modulus must be above 0"
        E0 "the modulus must be above 0" Es "the modulus must be above 0"
        Ec "the modulus must be above 0" Ec0 "the initial modulus must be above 0"
        fpt "the tensile strength must be above 0"
    }
    foreach {words limits} $cases {
        set type [lindex $words 0]
        foreach {name at value} $limits {
            if {[dict exists $rules $name]} {
                set rule [dict get $rules $name]
            } elseif {$name in {fpc fc} && $value == 0} {
                set rule "the compressive strength must be other than 0"
            } elseif {$name in {fpc fc}} {
                set rule "the compressive strength must be below 0"
            } elseif {$value == 0} {
                set rule "the strain at that strength must be other than 0"
            } else {
                set rule "the strain at that strength must be below 0"
            }
            fails [list uniaxialMaterial {*}[lreplace $words $at $at $value]] \
                "WARNING invalid $name for uniaxialMaterial $type material with tag: 1 - $rule\n"
        }
        silent [list uniaxialMaterial {*}$words]
        wipe
        model basic -ndm 1
    }
    # A concrete whose law takes either sign takes a positive strength.
    silent {uniaxialMaterial Concrete01 1 30 0.002 6 0.006}
}

# An update to a yield stress below 0 was taken, and the spring moved against its load.
scenario "an update refuses a yield stress or modulus of the wrong sign, and the law keeps its own" {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0
    fix 1 1
    uniaxialMaterial Steel01 1 5.0 100.0 0.01
    element zeroLength 1 1 2 -mat 1 -dir 1
    parameter 1 element 1 fy
    parameter 2 element 1 E
    foreach {tag value message} {
        1 -5 "WARNING Steel01 1: the yield stress fy must be above 0, not -5; it stays 5"
        1 0 "the yield stress fy must be above 0, not 0"
        2 -100 "WARNING Steel01 1: the modulus E must be above 0, not -100; it stays 100"
    } {
        fails [list updateParameter $tag $value] $message
    }
    near [getParamValue 1] 5
    near [getParamValue 2] 100
    pattern Plain 1 Linear {load 2 1}
    defineStatics
    set moved {}
    foreach step {1 2 3} {
        equal [analyze 1] 0
        lappend moved [nodeDisp 2 1]
    }
    # The yield strain is 0.05, past which the spring hardens at 1.
    near $moved [list 0.01 0.02 0.03]

    uniaxialMaterial Concrete01 2 -30 -0.002 -6 -0.006
    element zeroLength 2 1 2 -mat 2 -dir 1
    parameter 3 element 2 epsco
    fails {updateParameter 3 0} "WARNING Concrete01 2: the strain at that strength epsc0 must be other than 0"
    updateMaterials -material 1 fy 6.0
    fails {updateMaterials -material 1 fy -6.0} "the yield stress fy must be above 0, not -6"
    parameter 4 element 1 fy
    near [getParamValue 4] 6
}

scenario "doubtful values are corrected with a message" {
    prints {uniaxialMaterial ElasticPP 1 200 -0.01} "eyp < 0, setting > 0"
    prints {uniaxialMaterial ElasticPPGap 2 100 10 0.01 1} "setting eta to 0"
    prints {uniaxialMaterial Viscous 3 1 -1 0} "setting to 1.0\n*setting to 1.0e-21"
    prints {uniaxialMaterial Concrete04 4 -5 -0.002 -0.006 5000 -1 0.001} "fct less than 0.0"
    prints {uniaxialMaterial Hysteretic 5 1 1 3 3 -1 -1 -3 -3 1 1 0 0} "1 2 3 1 2 3\n"
    prints {uniaxialMaterial ReinforcingSteel 6 60 90 29000 1200 0.01 0.12 -DMBuck 6 0.5} \
        "alpha usually is between 0.75 and 1.0"
    prints {uniaxialMaterial ReinforcingSteel 7 60 90 29000 1200 0.01 0.12 -IsoHard} \
        "-IsoHard: defaut values used"
    silent {uniaxialMaterial ReinforcingSteel 8 60 90 29000 1200 0.01 0.12 -DMBuck 6}
}

scenario "curves and backbones of no known kind are refused" {
    fails {limitCurve Unknown 1 2} "insufficient number of limit curve arguments"
    fails {limitCurve Unknown 1 2 3 4 5 6} "could not create LimitCurve Unknown"
    fails {hystereticBackbone Unknown 1} "unknown type of hystereticBackbone: Unknown"
    fails {hystereticBackbone Multilinear 1 0.1 1 0.2} "Want: hystereticBackbone Multilinear tag?"
    fails {hystereticBackbone Multilinear 1 0.1 x} "invalid hystereticBackbone Multilinear s"
    fails {hystereticBackbone Capped 1 2 3} "does not exist\nhystereticBackbone: 2\n*Capped: 1"
    fails {hystereticBackbone Material 1 2} "material: 2\nhystereticBackbone Material: 1"
}

scenario "updateMaterialStage leaves no parameter behind and needs no free tag" {
    parameter 2
    fails {updateMaterialStage -material 1 -stage x} "invalid parameter value"
    updateMaterialStage -material 1 -stage 1
    updateMaterialStage -material 1 -stage 1 -parameter 3
    fails {updateMaterialStage -material 1 -stage 1 -parameter 2} "could not add updateMaterialStage"
    equal [string trim [getParamTags]] 2
}

scenario "words beyond a material's or a section's grammar are named" {
    prints {uniaxialMaterial Elastic 1 100 0 100 extra 2} \
        "WARNING uniaxialMaterial Elastic - ignoring extra 2, which it does not read\n"
    prints {nDMaterial ElasticIsotropic 2 100 0.25 0 extra} \
        "WARNING nDMaterial ElasticIsotropic - ignoring extra, which it does not read\n"
    prints {section Uniaxial 3 1 P -unknown 3} \
        "WARNING section Uniaxial - ignoring -unknown 3, which it does not read\n"
    silent {section Aggregator 4 1 P -section 3}
}

scenario "backbones, hardening laws, yield surfaces and their models name the words they pass over" {
    model basic -ndm 2 -ndf 3
    foreach {command ignored} {
        {hystereticBackbone Mander 1 -30 0.002 25000 extra}        {hystereticBackbone Mander}
        {hystereticBackbone Bilinear 2 0.001 100 0.011 200 -foo 2} {hystereticBackbone Bilinear}
        {plasticMaterial null 1 extra}                             {plasticMaterial null}
        {plasticMaterial multiLinearKp 2 0 0.1 100 50 extra}       {plasticMaterial multiLinearKp}
        {plasticMaterial exponReducing 3 100 0.5 10 extra}         {plasticMaterial exponReducing}
        {ysEvolutionModel null 1 1 1 1 extra}                      {ysEvolutionModel null}
        {ysEvolutionModel kinematic2D01 2 0.1 2 3 0.0 extra}       {ysEvolutionModel kinematic2D01}
        {ysEvolutionModel isotropic2D01 3 0.1 2 3 extra}           {ysEvolutionModel isotropic2D01}
        {yieldSurface_BC null 1 2 extra}                           {yieldSurface_BC null}
        {yieldSurface_BC Orbison2D 2 100 200 2 extra}              {yieldSurface_BC Orbison2D}
        {yieldSurface_BC ElTawil2D 5 100 200 1000 -500 3 extra}    {yieldSurface_BC ElTawil2D}
        {cyclicModel linear 1 extra}                               {cyclicModel linear}
        {cyclicModel quadratic 3 0.5 0.2 extra}                    {cyclicModel quadratic}
        {updateMaterialStage -material 1 -stage 1 -parameter 3 extra} updateMaterialStage
    } {
        set words [expr {[lindex $command end] eq "extra" ? "extra" : "-foo 2"}]
        prints $command "WARNING $ignored - ignoring $words, which it does not read\n"
    }
    foreach command {
        {hystereticBackbone Mander 11 -30 0.002 25000}
        {plasticMaterial null 11}
        {plasticMaterial exponReducing 13 100 0.5 10}
        {ysEvolutionModel null 11 1 1 1}
        {ysEvolutionModel isotropic2D01 13 0.1 2 3}
        {yieldSurface_BC Orbison2D 12 100 200 2}
        {cyclicModel quadratic 13 0.5 0.2}
    } {
        silent $command
    }
    holds {![string match *ignoring* [captureMessages {updateMaterialStage -material 1 -stage 1}]]}
    fails {plasticMaterial exponReducing 4 100 0.5 extra} "invalid double"
}

# A bar of a prestressed or prestrained steel, pulled past yield and back along a path; `wrapper`
# holds the words of the wrapper around the steel, E its modulus and the parameter 1.
proc prestressedBar {E wrapper} {
    wipeReliability
    reliability
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 2
    fix 1 1
    uniaxialMaterial Steel01 2 400.0 $E 0.02
    uniaxialMaterial {*}$wrapper
    element truss 1 1 2 0.01 1
    timeSeries Path 1 -time {0 1 2 3 4} -values {0 1.2 1.6 0.4 -1.5}
    pattern Plain 1 1 {load 2 3.0}
    parameter 1 element 1 E
    system FullGeneral
    test NormDispIncr 1e-13 200
    algorithm KrylovNewton
    integrator LoadControl 0.4
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    set answers {}
    for {set step 0} {$step < 10} {incr step} {
        equal [analyze 1] 0
        lappend answers [nodeDisp 2 1] [sensNodeDisp 2 1 1]
    }
    return $answers
}

# The initial strain that makes the initial stress moves with E, and the steel's yield strain
# is measured from where it starts.
scenario "prestressed and prestrained steels give the gradients of rebuilt bars" {
    set E 2e5
    set h 1.0
    foreach wrapper {{InitStress 1 2 150} {InitStrain 1 2 0.0008}} {
        set up [prestressedBar [expr {$E + $h}] $wrapper]
        set down [prestressedBar [expr {$E - $h}] $wrapper]
        set differences [lmap {uUp -} $up {uDown -} $down {expr {($uUp - $uDown) / (2 * $h)}}]
        set gradients [lmap {- g} [prestressedBar $E $wrapper] {set g}]
        near $gradients $differences 1e-7
    }
}

scenario "a bar of Elastic2 after wipe has its stiffness, whatever zeroE the last model left" {
    proc bar {} {
        model basic -ndm 1 -ndf 1
        node 1 0
        node 2 1
        fix 1 1
        uniaxialMaterial Elastic2 1 100
        element truss 1 1 2 1.0 1
        timeSeries Linear 1
        pattern Plain 1 1 {sp 2 1 0.01}
        defineStatics
    }
    bar
    parameter 1 element 1 material zeroE
    updateParameter 1 1
    equal [analyze 1] 0
    near [eleResponse 1 axialForce] 0
    wipe
    bar
    equal [analyze 1] 0
    near [eleResponse 1 axialForce] 1
}
