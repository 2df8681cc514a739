# Yield surfaces, their evolution and the sections that use them, from scripts.
package require check

# A zero-length section under a constant axial force P, turned until its moment stops growing.
proc limitMoment {surface P {model {isotropic2D01 1 0.1 1 1}}} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    fix 2 0 1 0
    plasticMaterial null 1
    ysEvolutionModel {*}$model
    yieldSurface_BC {*}$surface
    section YS_Section2D01 1 1000 1 1 1
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 $P 0 0]
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-10 50
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    analyze 10
    loadConst -time 0.0
    pattern Plain 2 1 {load 2 0 0 1}
    integrator DisplacementControl 2 3 0.2
    catch {analyze 100}
    return [lindex [eleResponse 1 force] 5]
}

# The roots of the published interaction functions at the axial force.
foreach {surface P expected} {
    {Orbison2D 1 100 1000 1} -500 61.057
    {Attalla2D 1 100 1000 1} -500 57.316
    {ElTawil2D 1 150 300 1000 -500 1} -300 150
    {ElTawil2D 1 150 300 1000 -500 1} 0 126.73
    {Hajjar2D 1 1 10 10 0.5 4 50} 0 3763.6
} {
    scenario "the moment capacity of $surface at P = $P" {
        near [limitMoment $surface $P] $expected 1e-4
    }
}

scenario "Hajjar's axial capacity comes from the tube's areas" {
    prints {limitMoment {Hajjar2D 1 1 10 10 0.5 4 50} -1000} "capY = 1274\n"
}

# A zero-length section of Orbison's surface (capacities 100 and 1000) with isotropic hardening of
# stiffness 500, turned in pure bending in steps of 0.01; the section's words follow "section".
proc bendingSection {words} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    fix 2 1 1 0
    plasticMaterial multiLinearKp 1 0 1 500 500
    ysEvolutionModel isotropic2D01 1 0.1 1 1
    yieldSurface_BC Orbison2D 1 100 1000 1
    section {*}$words
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0 0 1}
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator DisplacementControl 2 3 0.01
    analysis Static
}

# M = Mp + EI Kp / (EI + Kp) (theta - Mp / EI) in pure bending.
scenario "isotropic hardening of constant stiffness in pure bending" {
    bendingSection {YS_Section2D01 1 1000 1 1 1}
    analyze 25
    set theta [nodeDisp 2 3]
    near [lindex [eleResponse 1 force] 5] [expr {100 + 1000 * 500 / 1500. * ($theta - 0.1)}] 1e-9
}

scenario "every type word of the three commands builds with its defaults" {
    model basic -ndm 2 -ndf 3
    plasticMaterial null 1
    plasticMaterial multiLinearKp 2 0 0.1 100 50
    plasticMaterial exponReducing 3 100 0.5
    plasticMaterial exponReducing 4 100 0.5 10
    ysEvolutionModel null 1 1.0 1.0
    ysEvolutionModel kinematic2D01 2 0.1 2 3 0.0
    ysEvolutionModel isotropic2D01 3 0.1 2 3
    ysEvolutionModel peakOriented2D01 4 0.1 2 3
    ysEvolutionModel combinedIsoKin2D01 5 0.5 0.5 0.4 0.6 0.1 1 2 3 4 1 0.5
    yieldSurface_BC null 1 2
    yieldSurface_BC Orbison2D 2 100 200 2
    yieldSurface_BC Attalla2D 3 100 200 2
    yieldSurface_BC Attalla2D 4 100 200 2 0.19 0.54 -1.4 -1.64 2.21 2.1
    yieldSurface_BC ElTawil2D 5 100 200 1000 -500 3
    yieldSurface_BC ElTawil2DUnSym 6 100 200 -80 250 1000 -500 3
    yieldSurface_BC Hajjar2D 7 2 10 10 0.5 4 50
    ysEvolutionModel kinematic2D02 6 0.1 2 2 3 1 0.5 0.5 0.0
    ysEvolutionModel peakOriented2D02 7 0.1 2 2 3 2 3 2
    ysEvolutionModel combinedIsoKin2D02 8 0.1 0.5 0.5 2 1 2 3 4 1 2 1 3 0.5 0.5 -2
    cyclicModel linear 1
    cyclicModel bilinear 2 0.5
    cyclicModel quadratic 3 0.5 0.2
    section YS_Section2D01 1 1000 1 1 2
    section YS_Section2d02 2 1000 1 1 0.1 3 0
    section soilFootingSection2d 3 4 400 2 1e4 5e3 0.1 0.0101
}

scenario "a model of the wrong dimension makes no surface" {
    model basic -ndm 2 -ndf 3
    ysEvolutionModel null 1 1.0
    fails {yieldSurface_BC Orbison2D 1 100 200 1} "not two-dimensional"
    section Elastic 9 1 1 1
    fails {section YS_Section2D01 1 1000 1 1 1} "yield surface does not exist\nyieldSurface: 1"
}

scenario "the three commands refuse what they cannot build" {
    model basic -ndm 2 -ndf 3
    plasticMaterial null 1
    ysEvolutionModel null 1 1.0 1.0
    yieldSurface_BC Orbison2D 1 100 200 1
    foreach {command message} {
        {plasticMaterial multiLinearKp 2 0 100} "Minimum of 2 points are required\n"
        {plasticMaterial multiLinearKp 2 0 x 100 50} "invalid input, data \nMultilinearUniaxial material: 2"
        {plasticMaterial exponReducing 2 100} "argc != 5"
        {plasticMaterial quadrReducing 3 1 2} "quadrReducing, exponReducing"
        {plasticMaterial null 1} "could not add uniaxialMaterial"
        {ysEvolutionModel null 5} ""
        {ysEvolutionModel kinematic2D01 6 0.9 1 7 0.0} "no PlasticHardeningMaterial with id = 7 exists"
        {ysEvolutionModel kinematic2D02 6 0.9 4 1 1 1 0 0 0} "no YieldSurface_BC with id = 4 exists"
        {ysEvolutionModel isotropic2D01 6 0.9 1} "too few arguments"
        {ysEvolutionModel null x 1} "WARNING ysEvolutionModel null - invalid tag x\n"
        {ysEvolutionModel null 6 1 y} "WARNING ysEvolutionModel null 6 - invalid isoy y\n"
        {ysEvolutionModel kinematic2D01 6 0.9 1 1 left} "kinematic2D01 6 - invalid dir left\n"
        {ysEvolutionModel peakOriented2D02 6 0.9 1 1 1 1 1 z} "peakOriented2D02 6 - invalid algo z\n"
        {yieldSurface_BC null 3 3} "incorrect dimension for null ys\n"
        {yieldSurface_BC Orbison2D 2 100 200 6} "no ys_model exixts with tag: 6"
        {yieldSurface_BC Orbison2D 2 100 x 1} "WARNING invalid yCap\nyieldSurfaceBC Orbison2D tag: 2"
        {yieldSurface_BC Attalla2D 2 100 200 1 0.1} "invalid number of arguments"
        {yieldSurface_BC Hajjar2D 2 1 10 10 0.5 4} "Hajjar2D tag? ysModelTag?"
        {yieldSurface_BC Orbison2D 1 100 200 1} "could not add YieldSurfaceBC"
        {cyclicModel bilinear 2 x} "WARNING invalid arg\[3\]"
        {section YS_Section2D01 1 1000 1 1} "Want: section YS_Section2D01 tag?"
        {section YS_Section2D02 1 1000 1 1 x 1} "WARNING maxPlstkRot \n section: 1"
        {section soilFootingSection2d 3 4 400 2 1e4 5e3 0.1 x} "invalid dL"
    } {
        fails $command $message
    }
    cyclicModel linear 1
    fails {cyclicModel linear 1} "could not add cycModel to domain 1"
    fails {section YS_Section2D01 1 1000 1 1 1 x} "invalid algo"
    fails {section YS_Section2D01 1 1000 1 1 1 x} "could not create section YS_Section2D01"
}

scenario "the stores outlive wipe and end with the model" {
    model basic -ndm 2 -ndf 3
    plasticMaterial null 1
    ysEvolutionModel null 1 1.0 1.0
    wipe
    yieldSurface_BC Orbison2D 1 100 200 1
    model basic -ndm 2 -ndf 3
    fails {yieldSurface_BC Orbison2D 1 100 200 1} "no ys_model exixts with tag: 1"
}

# The peak plastic rotation and the factor are written at every commit.
scenario "the degrading section's flexural factor falls to its floor" {
    foreach {maxRotation factor} {0 1 1e-6 0.02} {
        wipe
        bendingSection [list YS_Section2D02 1 1000 1 1 $maxRotation 1]
        prints {analyze 20} "\t$factor\n"
    }
}
