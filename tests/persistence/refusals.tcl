# What keeps no record fails a save with a message that names it.
package require check

# Each material in a bar, and the name its refusal gives.
set materials {
    Steel4 {Steel4 1 400 200000}
    SteelBRB {SteelBRB 1 200000 300 400 3 0.02 0.01 450 2.5 0.03 0.02}
    BarSlipMaterial {BarSlip 1 30 400 200000 600 2000 20 500 4 300 500 strong beamtop damage1 MPa}
    CFSSSWP {CFSSSWP 1 2440 1220 450 345 1.37 500 400 300 0.76 1 4.166 0 152 0 0}
    CFSWSWP {CFSWSWP 1 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0 0}
    ResilienceMaterialHR {ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5}
    ResilienceLow {ResilienceLow 1 10 0.05 20 1000 100}
    ConfinedConcrete01 {ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 0.01 10 16}
    Bilinear {Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 0 0 0}
    CloughHenry {CloughHenry 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0 1 1 1 1}
    CloughDamage {CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0}
    Pinching {Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0 1 1 1 1}
    PinchingDamage {PinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0}
    ShearPanelMaterial {ShearPanel 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 0 0 1 1 0 0 0 1 1 0 0 0 1 1 0 10 12}
    KikuchiAikenLRB {KikuchiAikenLRB 1 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13}
    KikuchiAikenHDR {KikuchiAikenHDR 1 X0.6 0.5 0.2}
    Pinching4Material {Pinching4 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10 energy}
}

proc pullAndSave {} {
    pattern Plain 1 Linear {load 2 1}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 1e-3
    analysis Static
    analyze 2
    database File store
    save 1
}

dict for {name definition} $materials {
    scenario "a bar of a material that keeps no record is not saved: $name" {
        model basic -ndm 1 -ndf 1
        node 1 0
        node 2 1
        fix 1 1
        captureMessages {uniaxialMaterial {*}$definition}
        element truss 1 1 2 1.0 1
        fails pullAndSave "$name\::sendSelf"
    }
}

# The reason was only among the messages, and the result was empty.
scenario "a refused save gives its reason as its result, as well as in its messages" {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial {*}[dict get $materials Steel4]
    element truss 1 1 2 1.0 1
    set messages [captureMessages {equal [catch pullAndSave result] 1}]
    contains $result "Steel4::sendSelf"
    equal $result [string trim $messages]
}

# Bearings between two nodes in space, on a hardening spring.
set bearings {
    MultipleShearSpring {multipleShearSpring 1 1 2 6 -mat 3}
    KikuchiBearing {KikuchiBearing 1 1 2 -shape round -size 0.5 0.1 -nMSS 6 -matMSS 3 -nMNS 3 -matMNS 1}
    YamamotoBiaxialHDR {YamamotoBiaxialHDR 1 1 2 1 0.05 0.002 0.02}
}

dict for {name words} $bearings {
    scenario "a bearing that keeps no record is not saved: $name" {
        model basic -ndm 3 -ndf 6
        uniaxialMaterial Elastic 1 1e4
        uniaxialMaterial Steel01 3 5 300 0.1
        node 1 0 0 0
        node 2 0 0 1
        fix 1 1 1 1 1 1 1
        element {*}$words
        database File store
        fails {save 1} "$name\::sendSelf"
    }
}

# The members that follow their nodes from one commit to the next keep no record.
foreach {name words} {
    Elastic2dGNL {elastic2dGNL 1 1 2 1.4 1000 0.6 1}
    Inelastic2DYS01 {inelastic2dYS01 1 1 2 1.4 1000 0.6 1 1 0}
} {
    scenario "an updated-Lagrangian member is not saved: $name" {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 2 0
        fix 1 1 1 1
        plasticMaterial multiLinearKp 1 0 1 100 50
        ysEvolutionModel isotropic2D01 1 0.1 1 1
        yieldSurface_BC Orbison2D 1 4 100 1
        captureMessages {element {*}$words}
        database File store
        fails {save 1} "$name\::sendSelf"
    }
}

# Elements of other families, each among the nodes it joins, on elastic springs.
set elements {
    BeamColumnJoint2d {2 3 {node 1 0 0; node 2 0.5 1; node 3 0 2; node 4 -0.5 1}
        {beamColumnJoint 1 1 2 3 4 1 1 1 1 1 1 1 1 1 1 1 1 1}}
    BeamColumnJoint3d {3 6 {node 1 0 0 0; node 2 0.5 1 0; node 3 0 2 0; node 4 -0.5 1 0}
        {beamColumnJoint 1 1 2 3 4 1 1 1 1 1 1 1 1 1 1 1 1 1}}
    Joint3D {3 6 {foreach {n x y z} {1 -1 0 0 2 1 0 0 3 0 -1 0 4 0 1 0 5 0 0 -1 6 0 0 1} {node $n $x $y $z}}
        {Joint3D 1 1 2 3 4 5 6 7 1 1 1 0}}
    TPB1D {1 1 {node 1 0; node 2 0}
        {TPB1D 1 1 2 1 0.02 0.05 0.1 0.5 2 3 0.1 0.2 0.3 1 1 1.2 0.2 0.3 0.4 1000}}
    MultiFP2d {2 2 {node 1 0 0; node 2 0 0} {MultiFP2d 1 1 2 -WT -material 1 1 10.0}}
    fElement {2 2 {node 1 0 0; node 2 2 0} {fTruss 1 1 2 1 100}}
    ZeroLengthImpact3D {3 3 {node 1 0 0 0; node 2 0 0 0}
        {zeroLengthImpact3D 1 1 2 1 0.0 0.3 1e3 100 10 1 0}}
}

dict for {name definition} $elements {
    lassign $definition ndm ndf nodes words
    scenario "an element that keeps no record is not saved: $name" {
        model basic -ndm $ndm -ndf $ndf
        uniaxialMaterial Elastic 1 100
        eval $nodes
        captureMessages {element {*}$words}
        database File store
        fails {save 1} "$name\::sendSelf"
    }
}

# Sections between two nodes of a plane frame.
set sections {
    SoilFootingSection2d {soilFootingSection2d 1 4 400 2 1e4 5e3 0.1 0.0101}
    YS_Section2D01 {YS_Section2D01 1 100 10 5 1}
    YS_Section2D02 {YS_Section2D02 1 100 10 5 0.1 1}
}

dict for {name words} $sections {
    scenario "a section that keeps no record is not saved: $name" {
        model basic -ndm 2 -ndf 3
        plasticMaterial multiLinearKp 1 0 1 200 100
        ysEvolutionModel isotropic2D01 1 0.1 1 1
        yieldSurface_BC Orbison2D 1 5 50 1
        node 1 0 0
        node 2 0 0
        section {*}$words
        element zeroLengthSection 1 1 2 1
        database File store
        fails {save 1} "$name\::sendSelf"
    }
}

# Rules of given points along a plane cantilever of one elastic section.
set rules {
    FixedLocationBeamIntegration {FixedLocation 2 1 1 0.2 0.8}
    MidDistanceBeamIntegration {MidDistance 3 1 1 1 0.1 0.5 0.9}
    UserDefinedHingeIntegration {UserHinge 1 1 1 0 0.1 1 1 1 0.1}
}

# A plane member of `length` from node 1, clamped, to node 2, as `definitions` make it on
# transformation 1: its save is refused with `refusal`.
proc memberRefusesSave {length definitions refusal} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 $length 0
    fix 1 1 1 1
    geomTransf Linear 1
    eval $definitions
    database File store
    fails {save 1} $refusal
}

dict for {name words} $rules {
    scenario "a member on a rule that keeps no record is not saved: $name" {
        memberRefusesSave 1 "section Elastic 1 1000 1 1
            element forceBeamColumn 1 1 2 1 $words" "$name\::sendSelf"
    }
}

# Loads on a plane beam, which were refused under the load's tag alone, as though it were an
# element's.
set loads {
    Beam2dTempLoad {-beamTemp 10 20}
    Beam2dThermalAction {-beamThermal 200 -0.1 20 0.1}
}

dict for {name words} $loads {
    scenario "a load that keeps no record is not saved, and its refusal names it: $name" {
        memberRefusesSave 3 "element elasticBeamColumn 1 1 2 1 1 1 1
            pattern Plain 1 Linear {eleLoad -ele 1 -type $words}" \
            "$name\::sendSelf - the load on element 1 cannot be saved*"
    }
}
