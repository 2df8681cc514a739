package require statics

# The corners 1 ... 4 of the unit square, counter-clockwise from the origin, with `ndf` DOFs.
proc unitSquare {ndf} {
    model basic -ndm 2 -ndf $ndf
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
}

scenario "the multi-yield soils say why they refuse a material, and keep none" {
    model basic -ndm 2
    foreach {words message} {
        {1 4 2.0 6e4 1.2e5 30 0.1}            "Dimension has to be 2 or 3, you give nd= 4"
        {1 2 2.0 0 1.2e5 30 0.1}              "refShearModulus <= 0"
        {1 2 2.0 6e4 0 30 0.1}                "refBulkModulus <= 0"
        {1 2 2.0 6e4 1.2e5 0 0.1}             "frictionAngle && cohesion <= 0."
        {1 2 2.0 6e4 1.2e5 0 0.1 -5}          "frictionAngle < 0\nWill reset frictionAngle to zero.\n*frictionAngle && cohesion <= 0."
        {1 2 2.0 6e4 1.2e5 30 0}              "peakShearStra <= 0"
        {1 2 2.0 6e4 1.2e5 30 0.1 0 0}        "refPress <= 0"
        {1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 0.001 0.5 0.002 0.1}
                                              "Surface 1 has plastic modulus < 0."
        {1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 0.001 0.5}
                                              "2 user yield surfaces want a strain and a modulus ratio each: 2 words follow"
        {1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -1 0.001 x}
                                              "WARNING invalid G/Gmax ratio of user yield surface 1\nnDMaterial PressureIndependMultiYield: 1"
        {1 2 2.0 6e4 1.2e5 30 0.1 x}          "WARNING invalid frictionAng (=0)\nnDMaterial PressureIndependMultiYield: 1\n"
        {x 2 2.0 6e4 1.2e5 30 0.1}            "WARNING invalid PressureIndependMultiYield tag\n"
        {1 2 2.0 6e4}                         "WARNING insufficient arguments\nInput command: nDMaterial PressureIndependMultiYield 1 2 2.0 6e4 \nWant: nDMaterial PressureIndependMultiYield tag? nd? \nrho? refShearModul? refBulkModul? \ncohesi? peakShearStra? frictionAng (=0)? \nrefPress (=100)? pressDependCoe (=0.0)? numberOfYieldSurf (=20)? \n\n"
    } {
        fails [list nDMaterial PressureIndependMultiYield {*}$words] $message
        fails {nDMaterial FluidSolidPorous 2 2 1 2.2e6} "couldn't get soil material tagged: 1"
    }
}

scenario "the multi-yield soils take their defaults, user surfaces and resets" {
    model basic -ndm 2
    silent {nDMaterial PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1}
    prints {nDMaterial PressureIndependMultiYield 2 2 2.0 6e4 1.2e5 30 0.1 0 100 0.5 0} \
        "while frictionAngle = 0\nWill reset pressDependCoe to zero.\n*numberOfSurfaces <= 0\nWill use 10 yield surfaces."
    prints {nDMaterial PressureIndependMultiYield 3 2 2.0 6e4 1.2e5 30 0.1 0 100 0 150} \
        "Will use 100 yield surfaces."
    prints {nDMaterial PressureIndependMultiYield 4 2 -1 6e4 1.2e5 30 0.1 0 100 0 -40} \
        "Will use 10 yield surfaces.*Will use rho = 0."
    silent {nDMaterial PressureIndependMultiYield 5 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -3 1e-4 0.9 1e-3 0.5 1e-2 0.1}
    prints {nDMaterial PressureIndependMultiYield 6 2 2.0 6e4 1.2e5 0 0.1 30} \
        "cohesion <= 0\nWill reset cohesion to zero."
}

scenario "the fluid-solid porous material reads its words" {
    model basic -ndm 2
    nDMaterial PressureIndependMultiYield 7 2 2.0 6e4 1.2e5 30 0.1
    foreach {words message} {
        {1 2 7}            "WARNING insufficient arguments\nInput command: nDMaterial FluidSolidPorous 1 2 7 \nWant: nDMaterial FluidSolidPorous tag? nd? \nsoilMatTag? combinedBulkModul? \n"
        {x 2 7 2.2e6}      "WARNING invalid FluidSolidPorous tag\n"
        {1 2 7 x}          "WARNING invalid combinedBulkModul\nnDMaterial FluidSolidPorous: 1\n"
        {1 2 9.9 2.2e6}    "couldn't get soil material tagged: 9.9"
        {1 2 7 2.2e6 x}    "WARNING invalid Atmospheric pressure\nnDMaterial FluidSolidPorous: 1\n"
        {1 4 7 2.2e6}      "dimension has to be 2 or 3"
        {1 3 7 2.2e6}      "soil material 7 has no ThreeDimensional form of 6 strain terms"
    } {
        fails [list nDMaterial FluidSolidPorous {*}$words] $message
    }
    prints {nDMaterial FluidSolidPorous 1 2 7 -1} "combinedBulkModulus < 0\nWill reset to 0."
    prints {nDMaterial FluidSolidPorous 2 2 7 2.2e6 90 extra} "ignoring extra, which it does not read"
    nDMaterial ElasticIsotropic 8 300 0.25
    silent {nDMaterial FluidSolidPorous 3 3 8 2.2e6}
}

scenario "the initial-state wrapper reads its words and wants 2 or 3 dimensions" {
    model basic -ndm 2
    nDMaterial PressureIndependMultiYield 7 2 2.0 6e4 1.2e5 30 0.1
    fails {nDMaterial InitialStateAnalysisWrapper 5} "Want: nDMaterial InitialStateAnalysisWrapper tag? nDMatTag? numDim?\n"
    fails {nDMaterial InitialStateAnalysisWrapper 5 99} "VLM_GetIntInput -- error reading*WARNING invalid integer data: nDMaterial InitialStateAnalysisWrapper with tag: 5\n"
    fails {nDMaterial InitialStateAnalysisWrapper 5 99 2} "WARNING: For InitialStateAnalysisWrapper 5\nMaterial: 99not found\n"
    fails {nDMaterial InitialStateAnalysisWrapper 5 7 4} "Incompatible number of dimensions for InitialStateAnalysisWrapper - want 2 or 3\n"
    fails {nDMaterial FluidSolidPorous 2 2 5 2.2e6} "couldn't get soil material tagged: 5"
    nDMaterial InitialStateAnalysisWrapper 5 7 2
    fails {nDMaterial InitialStateAnalysisWrapper 5 7 2} "could not add material"
}

scenario "the pressure-dependent sand says why it refuses a material, and keeps none" {
    model basic -ndm 2
    set sand {2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 1 0 0}
    foreach {change message} {
        {0 4}      "Dimension has to be 2 or 3, you give nd= 4"
        {2 0}      "FATAL:PressureDependMultiYield:: refShearModulus <= 0"
        {3 0}      "FATAL:PressureDependMultiYield:: refBulkModulus <= 0"
        {4 0}      "FATAL:PressureDependMultiYield:: frictionAngle <= 0"
        {4 90}     "FATAL:PressureDependMultiYield:: frictionAngle >= 90"
        {8 0}      "FATAL:PressureDependMultiYield:: phaseTransformAng <= 0"
        {5 0}      "FATAL:PressureDependMultiYield:: peakShearStra <= 0"
        {6 0}      "FATAL:PressureDependMultiYield:: refPress <= 0"
        {1 -1}     "FATAL:PressureDependMultiYield:: rho <= 0"
    } {
        lassign $change at value
        fails [list nDMaterial PressureDependMultiYield 1 {*}[lreplace $sand $at $at $value]] $message
        fails {nDMaterial FluidSolidPorous 2 2 1 2.2e6} "couldn't get soil material tagged: 1"
    }
    fails [list nDMaterial PressureDependMultiYield 1 {*}$sand 20 x] "WARNING invalid e (=0.6)\nnDMaterial PressureDependMultiYield: 1\n"
    fails [list nDMaterial PressureDependMultiYield 1 {*}$sand -1 1e-3 0.5 -0.5] \
        "FATAL:PressureDependMultiYield:: e <= 0"
    fails [list nDMaterial PressureDependMultiYield 1 2 2.0 9e4] \
        "Want: nDMaterial PressureDependMultiYield tag? nd? \nrho? refShearModul? refBulkModul? \nfrictionAng? peakShearStra? refPress? \npressDependCoe? phaseTransformAngle? contractionParam1? \ndilationParam1? dilationParam2? liquefactionParam1? \nliquefactionParam2? liquefactionParam4? numberOfYieldSurf (=20)? \ne (=0.6)? volLimit1 (=0.9)? volLimit2 (=0.02)? \nvolLimit3 (=0.7)? Atmospheric pressure (=101)? cohesi (=.5)? \n\n"
}

scenario "the pressure-dependent sand takes its defaults and resets" {
    model basic -ndm 2
    set sand {2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 1 0 0}
    silent [list nDMaterial PressureDependMultiYield 1 {*}$sand]
    prints [list nDMaterial PressureDependMultiYield 2 {*}[lreplace $sand 8 8 35]] \
        "phaseTransformAng > frictionAng\nWill set phaseTransformAng = frictionAng."
    prints [list nDMaterial PressureDependMultiYield 3 {*}$sand 41] "Will use 40 yield surfaces."
    prints [list nDMaterial PressureDependMultiYield 4 {*}$sand 0 0.6 -1] \
        "numberOfSurfaces <= 0\nWill use 10 yield surfaces.*volLim1 < 0\nWill reset volLimit to 0.8"
    prints [list nDMaterial PressureDependMultiYield 5 {*}$sand -2 1e-3 0.5 1e-2 0.06] \
        ": Friction angle is "
    # One pair gives the outermost surface; words beyond Pv are ignored.
    prints [list nDMaterial PressureDependMultiYield 6 {*}$sand -1 1e-3 0.8 0.6 0.9 0.02 0.7 101 0.1 0 1 ignored] \
        "NDMaterial 6: Friction angle is 38.16"
}

scenario "a liquefiable spring reads the effective stress of quadrilaterals of a pore fluid" {
    unitSquare 2
    fix 1 1 1
    fix 2 0 1
    fix 4 1 0
    nDMaterial ElasticIsotropic 5 1e4 0.3
    nDMaterial FluidSolidPorous 6 2 5 2.2e6
    element quad 7 1 2 3 4 1 PlaneStrain 6
    element SSPquad 8 1 2 3 4 6 PlaneStrain 1
    uniaxialMaterial TzLiq1 1 1 200 0.01 0 7 8
    element truss 1 1 3 1.0 1
    analysis Static
    updateMaterialStage -material 1 -stage 1
    # Nothing has loaded the soil yet: there is no consolidation stress to compare with.
    fails {analyze 1} "meanConsolStress is 0 in solid elements"

    updateMaterialStage -material 1 -stage 0
    pattern Plain 1 Linear {load 3 -5 -5; load 2 -5 0; load 4 0 -5}
    equal [analyze 1] 0
    updateMaterialStage -material 1 -stage 1
    equal [analyze 1] 0
}

scenario "the second pressure-dependent sand checks and resets its values" {
    model basic -ndm 2
    set sand {2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0}
    foreach {at value message} {
        0 4    "FATAL:PressureDependMultiYield02:: dimension error\nDimension has to be 2 or 3, you give nd= 4"
        2 0    "FATAL:PressureDependMultiYield02:: refShearModulus <= 0"
        4 90   "FATAL:PressureDependMultiYield02:: frictionAngle >= 90"
        8 0    "FATAL:PressureDependMultiYield02:: phaseTransformAng 0<= 0"
        1 -1   "FATAL:PressureDependMultiYield02:: rho <= 0"
    } {
        fails [list nDMaterial PressureDependMultiYield02 1 {*}[lreplace $sand $at $at $value]] $message
    }
    fails [list nDMaterial FluidSolidPorous 2 2 1 2.2e6] "couldn't get soil material tagged: 1"
    prints [list nDMaterial PressureDependMultiYield02 1 {*}[lreplace $sand 7 7 -1] 0 5 3 1 0 0.6 0.9 0.02 0.7 101 -1] \
        "cohesion < 0\nWill reset cohesion to 0.3.\n*pressDependCoe < 0\nWill reset pressDependCoe to 0.5.\n*numberOfSurfaces 0<= 0\nWill use 10 yield surfaces."
    prints [list nDMaterial PressureDependMultiYield02 2 {*}$sand 101] "Will use 100 yield surfaces."
    set curve {}
    for {set k 1} {$k <= 50} {incr k} {lappend curve [expr {1e-5 * $k * $k}] [expr {1.0 / (1 + 20.0 * $k * $k / 2500)}]}
    prints [list nDMaterial PressureDependMultiYield02 3 {*}$sand -50 {*}$curve] "NDMaterial 3: Friction angle is "
    fails [list nDMaterial PressureDependMultiYield02 4 {*}$sand -50 {*}[lrange $curve 0 end-1]] \
        "50 user yield surfaces want a strain and a modulus ratio each: 99 words follow"
}

scenario "the multi-yield clay says why it refuses a material, and writes its backbone" {
    model basic -ndm 2
    foreach {words message} {
        {1 4 2.0 6e4 1.2e5 30 0.1}      "FATAL:MultiYieldSurfaceClay:: dimension error\nDimension has to be 2 or 3, you give nd= 4"
        {1 2 2.0 0 1.2e5 30 0.1}        "FATAL:MultiYieldSurfaceClay::MultiYieldSurfaceClay: refShearModulus <= 0"
        {1 2 2.0 6e4 1.2e5 0 0.1 -5}    "frictionAngle < 0\nWill reset frictionAngle to zero.\n*frictionAngle && cohesion <= 0."
        {1 2 2.0 6e4 1.2e5 30 0.1 0 0}  "FATAL:MultiYieldSurfaceClay::MultiYieldSurfaceClay: refPress <= 0"
        {1 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 0.001 0.5 0.002 0.1}
                                        "Surface 1 has plastic modulus < 0."
        {1 2 2.0 6e4}                   "Want: nDMaterial MultiYieldSurfaceClay tag? nd? \nrho? refShearModul? refBulkModul? \n"
    } {
        fails [list nDMaterial MultiYieldSurfaceClay {*}$words] $message
    }
    fails {nDMaterial FluidSolidPorous 2 2 1 2.2e6} "couldn't get soil material tagged: 1"
    prints {nDMaterial MultiYieldSurfaceClay 1 2 2.0 6e4 1.2e5 30 0.1 0 100 0.5 150} \
        "MultiYieldSurfaceClay: numberOfSurfaces > 100\n"
    equal [llength [readLines init_surface.out]] 151
    prints {nDMaterial MultiYieldSurfaceClay 2 2 2.0 6e4 1.2e5 30 0.1 0 100 0 -2 0.001 0.5 0.01 0.1} \
        "NDMaterial 2: Friction angle = 0, Cohesion = "
}

scenario "a liquefiable spring reads the effective stress of u-p quadrilaterals of a sand" {
    unitSquare 3
    fix 1 1 1 1
    fix 2 0 1 1
    fix 3 0 0 1
    fix 4 1 0 1
    nDMaterial ElasticIsotropic 5 1e4 0.3
    nDMaterial PressureDependMultiYield 6 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 0 0.01 3
    nDMaterial InitialStateAnalysisWrapper 7 6 2
    element quadUP 7 1 2 3 4 1 7 2.2e6 1 1e-4 1e-4
    element quadUP 8 1 2 3 4 1 6 2.2e6 1 1e-4 1e-4
    element quadUP 9 1 2 3 4 1 5 2.2e6 1 1e-4 1e-4
    uniaxialMaterial TzLiq1 1 1 200 0.01 0 7 8
    uniaxialMaterial TzLiq1 2 1 200 0.01 0 7 9
    element truss 1 1 3 1.0 1
    analysis Static
    pattern Plain 1 Linear {load 3 -5 -5 0; load 2 -5 0 0; load 4 0 -5 0}
    equal [analyze 1] 0
    updateMaterialStage -material 1 -stage 1
    equal [analyze 1] 0

    # Beside a quad of a material without an effective stress a spring of the stage cannot go.
    fails {element truss 2 1 3 1.0 2} \
        "Material: 5 cannot be used to read effective stress for a TzLiq1 material."
}

scenario "the initial-state wrapper keeps the gravity stress through two initial stages" {
    unitSquare 2
    fix 1 1 1
    fix 2 0 1
    fix 4 1 0
    nDMaterial ElasticIsotropic 5 1000 0.25
    nDMaterial InitialStateAnalysisWrapper 6 5 2
    element quad 1 1 2 3 4 1 PlaneStrain 6
    analysis Static
    InitialStateAnalysis on
    pattern Plain 1 Constant {load 3 0 -1; load 4 0 -1}
    equal [analyze 1] 0
    set gravity [eleResponse 1 material 1 stress]
    near [lindex $gravity 1] -2 1e-9
    InitialStateAnalysis off
    near [nodeDisp 3 2] 0
    equal [analyze 1] 0
    near [nodeDisp 3 2] 0 1e-12
    near [eleResponse 1 material 1 stress] $gravity 1e-9

    InitialStateAnalysis on
    pattern Plain 2 Constant {load 3 0 -1; load 4 0 -1}
    equal [analyze 1] 0
    InitialStateAnalysis off
    equal [analyze 1] 0
    near [nodeDisp 3 2] 0 1e-12
    near [lindex [eleResponse 1 material 1 stress] 1] -4 1e-9
}

scenario "the stress-density sand says why it refuses a material" {
    model basic -ndm 2
    set constants {1.8 0.7 250 0.6 0.25 0.58 0.023 230 65 79 16 1 0.86 0 0.3 1.4 98.1
        0.877 0.877 0.873 0.87 0.86 0.85 0.833 0.82 0.81 0.8 0.895
        1 10 30 50 100 200 400 800 1600 3200 0 0}
    set usage "WARNING: Insufficient number of arguments\n"
    foreach label {"Const A" "Exponent m" "Poisson's ratio" Alpha1 Beta1 Alpha2 Beta2 Alpha3
        Beta3 Degradation Mumin Mucyclic "Dilatancy Strain" Mumax "Atmospheric pressure"} {
        append usage "Want: nDMaterial StressDensityModel::$label ?\n"
    }
    foreach k {1 2 3 4 5 6 7 8 9 10} {append usage "Want: nDMaterial StressDensityModel::SSL void ratio at P$k ?\n"}
    append usage "Want: nDMaterial StressDensityModel::HSL void ratio at all P ?\n"
    foreach k {1 2 3 4 5 6 7 8 9 10} {append usage "Want: nDMaterial StressDensityModel::Reference pressure P$k ?\n"}
    fails {nDMaterial StressDensityModel 1 1.8 0.7} $usage
    fails [list nDMaterial StressDensityModel x {*}$constants] \
        "WARNING invalid nDMaterial StressDensity material  tag\n"
    fails [list nDMaterial StressDensityModel 1 {*}[lreplace $constants 3 3 y]] \
        "WARNING invalid material data for nDMaterial StressDensity material  with tag: 1\n"
    fails [list nDMaterial StressDensityModel 1 {*}$constants 0 0 0 0 0] \
        "WARNING ran out of memory for nDMaterial StressDensity material  with tag: 1\n"
    fails [list nDMaterial StressDensityModel 1 {*}[lreplace $constants 30 30 10]] \
        "WARNING the reference pressures of nDMaterial StressDensity material  with tag: 1 must increase\n"
    silent [list nDMaterial StressDensityModel 1 {*}$constants 0 0 0 0]
}

# A cube of the sand in an oedometer, its constants those of the scenario above: loaded in stage
# 0, where it is linear with G0 = A pa (2.17 - e)²/(1 + e), then pushed further in stage 1.
scenario "a brick of stress-density sand takes the three-dimensional form and its stages" {
    model basic -ndm 3 -ndf 3
    nDMaterial StressDensityModel 1 1.8 0.7 250 0.6 0.25 0.58 0.023 230 65 79 16 1 0.86 0 0.3 \
        1.4 98.1 0.877 0.877 0.873 0.87 0.86 0.85 0.833 0.82 0.81 0.8 0.895 \
        1 10 30 50 100 200 400 800 1600 3200 0 0 0 0 0 0
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0  1 0  1 1  0 1} {
            node [incr tag] $x $y $z
            fix $tag 1 1 [expr {$z == 0}]
        }
    }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-10 50
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    pattern Plain 1 Linear {foreach tag {5 6 7 8} {load $tag 0 0 -25}}
    equal [analyze 1] 0
    # The constrained modulus of stage 0 is 2 G0 (1 - ν)/(1 - 2ν) = 3 G0.
    set g0 [expr {250 * 98.1 * (2.17 - 0.7) ** 2 / 1.7}]
    near [nodeDisp 5 3] [expr {-100 / (3 * $g0)}] 1e-9
    updateMaterialStage -material 1 -stage 1
    equal [analyze 1] 0
    set stress [eleResponse 1 material 1 stress]
    equal [llength $stress] 6
    near [lindex $stress 2] -200 1e-6
    holds {[lindex $stress 0] < 0 && [lindex $stress 0] > -200}
}

scenario "a sand whose steps start outside its surface says so once in an analysis" {
    unitSquare 2
    fix 1 1 1
    fix 2 1 1
    fix 3 0 1
    fix 4 0 1
    nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42 2 2 1 1e-9 1e-10
    element quad 1 1 2 3 4 1 PlaneStrain 1
    timeSeries Path 1 -dt 1 -values [list 0 {*}[lrepeat 6 0.002 -0.002]]
    pattern Plain 1 1 {sp 3 1 1.0; sp 4 1 1.0}
    defineStatics {LoadControl 0.1}
    set messages [captureMessages {equal [analyze 120] 0}]
    # once by the material of each of the four integration points
    equal [regexp -all {stress state outside the yield surface!\n} $messages] 4
}

# Eight plane-strain quadrilaterals of the material `definition`, four by two over a base held
# fixed, with their own weight in pattern 1 from step 1 and a push of the top to the right, `push`
# a node at each unit of pattern 2, from step 3.
proc soilMesh {definition push} {
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j <= 2} {incr j} {
        for {set i 0} {$i <= 4} {incr i} {
            node [expr {1 + $i + 5 * $j}] $i $j
        }
    }
    for {set i 1} {$i <= 5} {incr i} {fix $i 1 1}
    # The sides move together, as those of a layer that goes on.
    foreach n {6 11} {equalDOF $n [expr {$n + 4}] 1 2}
    nDMaterial {*}$definition
    set tag 0
    for {set j 0} {$j < 2} {incr j} {
        for {set i 1} {$i <= 4} {incr i} {
            set n [expr {$i + 5 * $j}]
            element quad [incr tag] $n [expr {$n + 1}] [expr {$n + 6}] [expr {$n + 5}] 1 \
                PlaneStrain 1
        }
    }
    timeSeries Path 1 -dt 1 -values {0 1 1 1 1 1 1 1 1}
    timeSeries Path 2 -dt 1 -values {0 0 0 2 4 6 4 5 6}
    pattern Plain 1 1 {for {set n 6} {$n <= 15} {incr n} {load $n 0 -20}}
    pattern Plain 2 2 {for {set n 11} {$n <= 15} {incr n} {load $n $push 0}}
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-9 100
    algorithm KrylovNewton
    integrator LoadControl 1
    analysis Static
}

# Weight in the stage `gravityStage`, then the plastic stage, pushed back and forth: the
# displacements of the nodes and the stresses of the elements.
proc stagedRun {gravityStage} {
    updateMaterialStage -material 1 -stage $gravityStage
    equal [analyze 2] 0
    updateMaterialStage -material 1 -stage 1
    equal [analyze 6] 0
    set answers {}
    for {set n 6} {$n <= 15} {incr n} {lappend answers {*}[nodeDisp $n]}
    for {set e 1} {$e <= 8} {incr e} {lappend answers {*}[eleResponse $e material 1 stress]}
    return $answers
}

scenario "a multi-yield soil reset to its start reruns its stages as it ran them first" {
    foreach {definition push gravityStages} {
        {PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1} 0.5 {0 1}
        {PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 5 0.1 30 80 0.5} 0.5 0
        {PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 0 0.01 3 20 0.77 0.9 0.02 0.7 101 0} 0.2 0
        {PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0 20 5 3 1 0 0.77 0.9 0.02 0.7 101 0} 0.2 0
    } {
        # The stage is the material command's: the return to the start keeps it, and the script
        # sets the stage of the rerun's start before it or after it. The update that the return
        # makes in the plastic stage is a trial, which leaves the entry to that stage to the
        # confinement the rerun's gravity gives.
        foreach gravityStage $gravityStages {
            foreach stageSet {before after} {
                soilMesh $definition $push
                set first [stagedRun $gravityStage]
                if {$stageSet eq "before"} { updateMaterialStage -material 1 -stage $gravityStage }
                reset
                if {$stageSet eq "after"} { updateMaterialStage -material 1 -stage $gravityStage }
                near [nodeDisp 15] {0 0}
                for {set e 1} {$e <= 8} {incr e} {
                    near [eleResponse $e material 1 stress] {0 0 0 0 0}
                }
                near [stagedRun $gravityStage] $first 1e-12
                wipe
            }
        }
    }
}

scenario "a multi-yield soil keeps the stresses of its gravity stage when the initial state ends" {
    soilMesh {PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1} 0.5
    InitialStateAnalysis on
    equal [analyze 2] 0
    set gravity [eleResponse 1 material 1 stress]
    InitialStateAnalysis off
    near [nodeDisp 15 2] 0
    near [eleResponse 1 material 1 stress] $gravity 1e-12
}

scenario "a model after wipe starts outside the initial-state analysis that the last one left on" {
    soilMesh {PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1} 0.5
    InitialStateAnalysis on
    wipe
    soilMesh {PressureIndependMultiYield 1 2 2.0 6e4 1.2e5 30 0.1} 0.5
    equal [analyze 2] 0
    reset
    near [eleResponse 1 material 1 stress] {0 0 0 0 0}
}

# A quad of one soil on the unit square, fixed at its base and pushed along its top by a load
# that grows, with the parameter `word` of the material. Its `words` are those of its nDMaterial
# command after the tag. A `wrapped` soil, tagged 2, is the material of an initial-state wrapper.
proc pushedSoil {type words word {wrapped 0}} {
    wipe
    unitSquare 2
    fix 1 1 1
    fix 2 1 1
    if {$wrapped} {
        nDMaterial $type 2 {*}$words
        nDMaterial InitialStateAnalysisWrapper 1 2 2
    } else {
        nDMaterial $type 1 {*}$words
    }
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    pattern Plain 1 Linear {
        load 3 0.5 -1
        load 4 0.5 -1
    }
    # The stage words name the material too.
    parameter 1 element 1 $word {*}[expr {$type eq "MultiYieldSurfaceClay" ? "" : 1}]
    defineStatics {LoadControl 0.2}
}

# An update of a modulus to 0 or below, or of a strength to what the material command refuses,
# was taken: the value read back and the steps ran on it. Each is refused by name, and the soil
# goes on as it would have without it. The initial-state wrapper took what its soil refused: the
# parameter read the refused value while the soil kept its own.
scenario "an update of a multi-yield soil is judged by the limits of its material command" {
    foreach {type words limits} {
        PressureIndependMultiYield {2 2.0 9e4 2.2e5 32 0.1}
            {shearModulus 0 "the reference shear modulus shearModulus must be above 0, not 0; it stays 90000"
             bulkModulus -1 "the reference bulk modulus bulkModulus must be above 0, not -1"
             cohesion 0 "the cohesion cohesion must be above 0 without friction, not 0; it stays 32"
             frictionAngle -5 "the friction angle frictionAngle must be at or above 0, not -5"}
        MultiYieldSurfaceClay {2 2.0 9e4 2.2e5 32 0.1}
            {G -9e4 "WARNING MultiYieldSurfaceClay 1: the reference shear modulus G must be above 0, not -90000"
             K 0 "the reference bulk modulus K must be above 0"
             cohesion -3 "the cohesion cohesion must be above 0 without friction, not -3; it stays 32"}
        PressureDependMultiYield {2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 1 0 0}
            {shearModulus -1 "WARNING PressureDependMultiYield *: the reference shear modulus shearModulus must be above 0, not -1; it stays 90000"
             bulkModulus 0 "the reference bulk modulus bulkModulus must be above 0, not 0"}
        PressureDependMultiYield02 {2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0}
            {shearModulus 0 "the reference shear modulus shearModulus must be above 0"
             frictionAngle 90 "the friction angle frictionAngle must be above 0 and below 90, not 90; it stays 36"
             frictionAngle 0 "must be above 0 and below 90, not 0"
             cohesion -0.1 "the cohesion cohesion must be at or above 0, not -0.1"}
    } {
        # The wrapper names its soil's stage, moduli, friction angle and cohesion as the soil does.
        foreach wrapped [expr {$type eq "MultiYieldSurfaceClay" ? 0 : {0 1}}] {
            foreach {word value message} $limits {
                pushedSoil $type $words $word $wrapped
                set kept [getParamValue 1]
                fails [list updateParameter 1 $value] $message
                equal [getParamValue 1] $kept
                equal [analyze 5] 0
                set pushed [nodeDisp 3]
                pushedSoil $type $words $word $wrapped
                equal [analyze 5] 0
                equal [nodeDisp 3] $pushed
            }
        }
    }
}

# The sand, which has no stiffness without confinement, keeps its constants through the refusals.
scenario "an update of the Manzari-Dafalias sand is judged by the limits of its material command" {
    foreach {word value message} {
        ShearModulus 0 "WARNING ManzariDafalias 1: the shear modulus G0 must be above 0, not 0; it stays 125"
        poissonRatio 0.5 "Poisson's ratio nu must be within (-1, 0.5), not 0.5; it stays 0.05"
        voidRatio -0.2 "the void ratio voidRatio must be one of an initial void ratio e_init above 0, not -0.2; it stays 0.8"
    } {
        pushedSoil ManzariDafalias {125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1
            0.704 3.5 4 600 1.42} $word
        set kept [getParamValue 1]
        fails [list updateParameter 1 $value] $message
        equal [getParamValue 1] $kept
    }
    updateParameter 1 0.7
    near [getParamValue 1] 0.7
}

# A quad of the soil that the nDMaterial commands `materials` define, the last tagged 1, with the
# parameter `word` of it.
proc stagedSoil {materials word} {
    wipe
    unitSquare 2
    fix 1 1 1
    fix 2 1 1
    foreach material $materials {
        nDMaterial {*}$material
    }
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    parameter 1 element 1 $word 1
}

# The stage words took any number: a stage that the law does not have ran as another, or ran no
# stress update at all, and the sand's cast of 1e300 to its 8-bit stage was undefined. A number
# whose whole part is not one of the law's stages (or schemes) is refused by name, and the stage
# stays; updateMaterialStage refuses it as well.
scenario "the soils' stage words take the stages that the law has" {
    set manzari {ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968
        1.1 0.704 3.5 4 600 1.42}
    set stressDensity {StressDensityModel 1 1.8 0.7 250 0.6 0.2 0.58 0.023 230 65 79 16.5 0.4 0.2
        0.0 0.05 0.9 98.1 0.877 0.877 0.873 0.870 0.860 0.850 0.833 0.820 0.810 0.800 0.895
        1 10 30 50 100 200 400 800 1600 3200 0 0}
    foreach {materials word meaning rule taken refused} [subst {
        {{PressureIndependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1}} updateMaterialStage "the stage"
            "0 or 1" {1 0.5 0} {-1 2 2147483647 1e+300}
        {{PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 1 0 0}}
            updateMaterialStage "the stage" "0, 1 or 2" {2 1 0} {-1 3 7 1e+300}
        {{PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0}}
            updateMaterialStage "the stage" "0, 1 or 2" {2 0} {-1 3}
        {{PressureIndependMultiYield 2 2 2.0 9e4 2.2e5 32 0.1} {FluidSolidPorous 1 2 2 2.2e6}}
            updateMaterialStage "the stage" "0 or 1" {1 0} {-1 2 1e+300}
        {{CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.18 1.6 1.2 0.87 2.0}} updateMaterialStage
            "the stage" "0 or 1" {1 0} {-1 2 1e+300}
        {{CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.18 1.6 1.2 0.019 0.7 0.934 1.1 3.5 0.87 2.0}}
            updateMaterialStage "the stage" "0, 1 or 2" {2 1 0} {-1 3 1e+300}
        {{$stressDensity}} materialState "the stage" "0 or 1" {1 1.9 0} {-1 2 1e+300}
        {{BoundingCamClay 1 1.8 1 1000 1.5 500 0 0.2 1 1}} materialState "the stage" "0 or 1"
            {0 1} {-1 2 1e+300}
        {{$manzari}} updateMaterialStage "the stage" "0 or 1" {0 1} {-1 2 256 1e+300}
        {{$manzari}} materialState "the stage" "0 or 1" {0 1.9} {-1 2 256 1e+300}
        {{$manzari}} IntegrationScheme "the integration scheme" "a whole number from 0 to 255"
            {7 255 2} {-1 256 2147483647 1e+300}
        {{$manzari}} Jacobian "the Jacobian's type" "a whole number from 0 to 255" {0 1}
            {-1 256 1e+300}
    }] {
        stagedSoil $materials $word
        set type [lindex $materials end 0]
        foreach value $refused {
            set kept [getParamValue 1]
            fails [list updateParameter 1 $value] "WARNING $type* 1: $meaning $word must be\
                $rule, not *; it stays [expr {int($kept)}]\n"
            equal [getParamValue 1] $kept
            if {$word eq "updateMaterialStage" && [string is integer $value]} {
                fails [list updateMaterialStage -material 1 -stage $value] "must be $rule"
            }
        }
        foreach value $taken {
            updateParameter 1 $value
            near [getParamValue 1] $value
        }
    }
}
