package require check

# The stress of a copy of material 1 at each strain, each committed; under `model test 1`.
proc stressesAlong {strains} {
    uniaxialTest 1
    set stresses {}
    foreach strain $strains {
        strainUniaxialTest $strain
        lappend stresses [stressUniaxialTest]
    }
    return $stresses
}

scenario "a limit-state material without a curve reloads to the opposite peak" {
    model test 1
    uniaxialMaterial LimitState 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1 0 0
    near [stressesAlong {0.2 0.15 0}] [list 11 6 [expr {-0.09 * 10 / 0.19}]]
    fails {uniaxialMaterial LimitState 2 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1} \
        "insufficient arguments\nInput command: *<curveTag? curveType?>*could not create uniaxialMaterial LimitState"
    fails {uniaxialMaterial LimitState 2 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1 0 0 0 5 1} \
        "none found with tag: 5\nWARNING limit curve does not exist\nlimit curve: 5\nLimitStateMaterial: 2\n*could not create"
    fails {uniaxialMaterial LimitState 2 10 0.1 x 0.6 -10 -0.1 -15 -0.6 0.5 0.5 0 0} \
        "WARNING invalid mom2p\nLimitState material: 2\n"
}

# A mass of 2 on a spring of the material, before any step.
proc eigenOfSpring {material} {
    model basic -ndm 1 -ndf 1
    uniaxialMaterial {*}$material
    node 1 0
    node 2 0
    fix 1 1
    mass 2 2.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    eigen -fullGenLapack 1
}

set imk "1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1"

scenario "a Bilin spring that was never strained has its elastic stiffness" {
    prints {set lambda [eigenOfSpring "Bilin 1 $imk 0.5"]} "Bilinear Hysteretic Response"
    near $lambda [expr {1.5 * 1000 / 2.0}]
}

# The spring adds no viscous damping: an undamped period later the mass moves as it started. The
# linear algorithm takes the step that the tangents give, damping tangent included.
scenario "a mass on a peak-oriented spring keeps its velocity over a period" {
    prints {eigenOfSpring "ModIMKPeakOriented 1 $imk"} "Peak-Oriented Hysteretic Response"
    setNodeVel 2 1 0.01
    constraints Plain
    numberer Plain
    system FullGeneral
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
    set period [expr {2 * acos(-1) / sqrt(1000 / 2.0)}]
    equal [analyze 400 [expr {$period / 400}]] 0
    near [nodeVel 2 1] 0.01 1e-4
}

scenario "the IMK models refuse a wrong number of values" {
    fails {uniaxialMaterial Bilin 2 {*}[lrange $imk 1 end]} \
        "Invalid Args want: uniaxialMaterial Bilin tag? Ke? *PDNeg?  <nFactor?> \n"
    fails {uniaxialMaterial BilinMaterial 2 {*}[lrange $imk 1 end] x 1} \
        "error reading *Invalid Args want: *PDNeg? <nFactor?>\n"
    fails {uniaxialMaterial ModIMKPeakOriented 2 {*}$imk 0 1} \
        "Invalid Args want: uniaxialMaterial ModIMKPeakOriented tag? Ke?, *DNeg?, <nFactor?>"
}

scenario "a Clough material refuses what it cannot work with, and warns of used-up energy" {
    model test 1
    set values {1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 0 0 0 1 1 1 1}
    silent {uniaxialMaterial clough 1 {*}$values}
    set messages [captureMessages {stressesAlong {0.2 0.1 -0.05}}]
    contains $messages "Total Energy greater than capacity\n*Total Strength loss"
    fails {uniaxialMaterial Clough 2 {*}[lrange $values 1 end]} \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial Clough tag? 17 args\n*could not create uniaxialMaterial Clough"
    fails {uniaxialMaterial Clough 2 {*}[lreplace $values 5 5 0.2]} "CapSlope must be < 0"
    fails {uniaxialMaterial Clough 2 {*}[lreplace $values 3 3 0.9]} "alpha must be < 0.8 and > -0.8"
    fails {uniaxialMaterial Clough 2 {*}[lreplace $values 2 2 x]} "WARNING invalid input, data 5\n"
    fails {uniaxialMaterial Clough x {*}$values} "WARNING invalid uniaxialMaterial tag\nInput command:"
    equal [catch {uniaxialTest 2}] 1
}

scenario "a Clough spring unloads no stiffer than elastic, and never raises its force" {
    # Out to 0.2 the steps dissipate 15.25, 5.5125 of it elastic: capacities of 500 and 10 leave
    # Ku = 1000 (1 - 9.7375 / 490.2625) and a total loss, where the least stiffness stays.
    set values {1000 100 -100 0.05 0.3 -0.2 0.3 -0.3}
    foreach {kind gammaK cK path stress tangent} {
        Clough      50 1   {0.1 0.2 0.1}    6.986183  980.138169
        Clough      1  1   {0.1 0.2 0.1}    105       1e-7
        Clough      1  0.5 {0.1 0.2 0.1}    105       1e-7
        Clough      1  1   {-0.1 -0.2 -0.1} -105      1e-7
        CloughHenry 1  1   {-0.1 -0.2 -0.1} -105      1e-7
    } {
        wipe
        model test 1
        uniaxialMaterial $kind 1 {*}$values 1 $gammaK 1 1 1 $cK 1 1
        uniaxialTest 1
        foreach strain $path {
            strainUniaxialTest $strain
        }
        near [list [stressUniaxialTest] [tangUniaxialTest]] [list $stress $tangent] 1e-6
    }
}

scenario "a shear panel refuses a backbone on the wrong side of zero" {
    set values {10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 0 0 1 1 0 0 0 1 1 0 0 0 1 1 0 10 12}
    silent {uniaxialMaterial ShearPanel 1 {*}$values}
    fails {uniaxialMaterial ShearPanel 2 {*}[lreplace $values 3 3 0]} \
        "input backbone is not unique (one-to-one) , ShearPanelMaterial::ShearPanelMaterial"
    fails {uniaxialMaterial ShearPanel 2 {*}[lrange $values 1 end]} \
        "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial ShearPanel tag? *YieldStress? "
    fails {uniaxialMaterial ShearPanel 2 {*}[lreplace $values end end x]} \
        "WARNING invalid yield stress\nShearPanel material: 2\n"
    fails {uniaxialMaterial ShearPanel 2 {*}[lreplace $values 9 9 x]} \
        "WARNING invalid rForceP\nShearPanel material: 2\n"
    equal [catch {uniaxialTest 2}] 1
}

scenario "the fracture and fatigue wrappers read their words" {
    model test 1
    uniaxialMaterial Elastic 2 100
    fails {uniaxialMaterial SimpleFracture 1 2} \
        "WARNING invalid uniaxialMaterial SimpleFracture \$tag \$otherTag \$maxStrain>\n"
    fails {uniaxialMaterial SimpleFractureMaterial 1 9 0.01} \
        "none found with tag: 9\nWARNING invalid otherTag:  uniaxialMaterial SimpleFracture *: 1\n"
    silent {uniaxialMaterial SimpleFracture 1 2 0.01}
    near [stressesAlong {0.005 0.02 -0.01}] {0.5 0 -1}

    # The spellings of the usage are taken too; an unknown pair is skipped.
    silent {uniaxialMaterial Fatigue 3 2 -D_max 0.5 -e0 0.1 -other 7 -m -0.5}
    fails {uniaxialMaterial Fatigue 4 2 -m -0.4 -min} \
        "WARNING invalid -min uniaxialMaterial Fatigue: 4\n"
    fails {uniaxialMaterial Fatigue 4 9} \
        "WARNING component material does not exist\nComponent material: 9\nuniaxialMaterial Fatigue: 4\n"
    fails {uniaxialMaterial Fatigue 4} "WARNING insufficient arguments\nInput command: *Want: uniaxialMaterial Fatigue tag? matTag?"
}

scenario "a fractured bar closes where its strain path puts it, however the steps fall" {
    # Yielded to 0.06 before it breaks, the bar has a plastic strain of 0.05: below that the crack
    # is closed and the bar bears compression, above it the crack is open.
    model test 1
    uniaxialMaterial ElasticPP 2 100 0.01
    uniaxialMaterial SimpleFracture 1 2 0.06
    foreach increment {0.07 0.035 0.02 0.015 0.005} {
        set path {}
        for {set strain $increment} {$strain < 0.07} {set strain [expr {$strain + $increment}]} {
            lappend path $strain
        }
        set stresses [stressesAlong [list {*}$path 0.07 0.045 0.06 0.0]]
        near [lrange $stresses end-3 end] {0 -0.5 0 -1} 1e-6
    }
}

scenario "an elastic bilinear spring has its first stiffness after a reset" {
    eigenOfSpring "ElasticBilin 1 100 10 0.01"
    uniaxialMaterial ElasticBilinear 2 100 10 -0.01 200 5 0.02
    reset
    near [eigen -fullGenLapack 1] [expr {100 / 2.0}]
    fails {uniaxialMaterial ElasticBilin 3 100 10} "WARNING incorrect num args want: uniaxialMaterial ElasticBilin"
}

scenario "a multilinear material refuses strains out of order or an infinite slope" {
    model test 1
    uniaxialMaterial MultiLinear 1 0.001 10 0.003 20 99
    near [stressesAlong {0.003 0.002 -0.001}] {20 10 -10}
    fails {uniaxialMaterial MultiLinear 2 0.002 10 0.001 20} "ERROR: MultiLinear strain_i+1 < strain_i\n"
    fails {uniaxialMaterial MultiLinear 2 0 10 0.001 20} "infinite slope"
    fails {uniaxialMaterial MultiLinear 2 0.001 10 0.001 20} "infinite slope"
    fails {uniaxialMaterial MultiLinear 2 0.001 10} "Invalid #args,  want: uniaxialMaterial MultiLinear"
}

scenario "a wood shear wall takes ten values whose pinching line meets the envelope" {
    set values {10 1 0.05 1000 0.05 -0.05 1 0.02 0.8 1.1}
    prints {uniaxialMaterial SAWS 1 {*}$values} "SAWSMaterial: the pinched hysteresis law"
    fails {uniaxialMaterial SAWSMaterial 2 {*}[lrange $values 1 end]} \
        "error reading *Invalid Args want: uniaxialMaterial SAWS tag? F0? FI? dU? S0?\n    R1? R2? R3? R4? alpha? beta?\n"
    fails {uniaxialMaterial SAWS 2 {*}[lreplace $values 1 1 50]} \
        "the pinching line does not meet the envelope between 0 and 2 dU"
}
