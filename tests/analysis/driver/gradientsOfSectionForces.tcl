# The gradients of the section forces of the displacement beams, over each law that gives
# sensitivities, by each of its parameters, in the plane and in space: a cantilever of fibres of the
# law, held across at its tip by a spring so that its forces depend on its stiffness, driven past
# yield and back, whose first two sections' forces are held to central differences of reruns.
package require check
source $testDirectory/gradientSweep.tcl

# The law is material 1; a law that takes no tension shares the section with steel bars, material 2.
set planeFibres {fiber 0 0 0.02 1; fiber 0.125 0 0.02 1; fiber -0.125 0 0.02 1
                 fiber 0.25 0 0.02 1; fiber -0.25 0 0.02 1}
set spaceFibres {fiber 0 0 0.02 1; fiber 0.125 0.1 0.02 1; fiber -0.125 -0.1 0.02 1
                 fiber 0.25 -0.1 0.02 1; fiber -0.25 0.1 0.02 1}
set bars {fiber 0.25 0.05 0.0008 2; fiber -0.25 -0.05 0.0008 2}
set steel {uniaxialMaterial Steel01 2 400 2e5 0.02}
# A concrete is pressed by the axial load and bent, loaded, unloaded and loaded further.
set pressed {path {0 1 0.3 1.2} plane {-2 1.2 0} space {-2 1 0.5 0 0 0}}

# A type word, its definition and the options of its rows.
set laws [list \
    Elastic {uniaxialMaterial Elastic 1 @E=2e5} {elastic 1} \
    ENT "uniaxialMaterial ENT 1 @E=2e5\n$steel" [list bars 1 elastic 1 {*}$pressed] \
    Steel01 {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02} {} \
    Steel01 {uniaxialMaterial Steel01 1 400 2e5 0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3} {} \
    Steel01Thermal {uniaxialMaterial Steel01Thermal 1 @fy=400 @E=2e5 @b=0.02} {} \
    SteelMP {uniaxialMaterial SteelMP 1 @fy=400 @E=2e5 @b=0.02} {} \
    Hardening {uniaxialMaterial Hardening 1 @E=2e5 @sigmaY=400 @H_iso=1000 @H_kin=3000} {} \
    UniaxialJ2Plasticity \
        {uniaxialMaterial UniaxialJ2Plasticity 1 @E=2e5 @sigmaY=400 @Hkin=3000 @Hiso=1000} {} \
    BoucWen {uniaxialMaterial BoucWen 1 @alpha=0.05 @ko=2e5 @n=2 @gamma=1.25e5 @beta=1.25e5 \
                 @Ao=1 @deltaA=0.1 @deltaNu=0.1 @deltaEta=0.1} {} \
    Concrete01 "uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 @fcu=-6 @epscu=-0.006
                $steel" [list bars 1 {*}$pressed] \
    SmoothPSConcrete "uniaxialMaterial SmoothPSConcrete 1 @fc=30 @fcu=6 @Ec=3e4
                      $steel" [list bars 1 {*}$pressed] \
    InitStrain {uniaxialMaterial Steel01 3 @fy=400 @E=2e5 @b=0.02
                uniaxialMaterial InitStrain 1 3 0.0005} {} \
    InitStress {uniaxialMaterial Steel01 3 @fy=400 @E=2e5 @b=0.02
                uniaxialMaterial InitStress 1 3 100} {} \
]
# The laws without parameters of their own, and the wrappers that take none, by the stiffness of the
# spring at the tip.
set byProp {prop @k=100 words {k {element 98 E}}}
lappend laws \
    SteelBRB {uniaxialMaterial SteelBRB 1 2e5 300 400 0.5 0.02 0.01 450 0.5 0.02 1.0} $byProp \
    Parallel {uniaxialMaterial Steel01 2 400 2e5 0.02
              uniaxialMaterial Hardening 3 1e5 200 0 1000
              uniaxialMaterial Parallel 1 2 3} $byProp \
    Series {uniaxialMaterial Steel01 2 400 2e5 0.02
            uniaxialMaterial Elastic 3 4e5
            uniaxialMaterial Series 1 2 3} $byProp \
    MinMax {uniaxialMaterial Steel01 2 400 2e5 0.02
            uniaxialMaterial MinMax 1 2 -min -0.008 -max 0.02} $byProp \
    Fatigue {uniaxialMaterial Steel01 2 400 2e5 0.02
             uniaxialMaterial Fatigue 1 2} $byProp \
    PathIndependent {uniaxialMaterial Steel01 2 400 2e5 0.02
                     uniaxialMaterial PathIndependent 1 2} $byProp \
    ConfinedConcrete01 "uniaxialMaterial ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 \
                            200 10 100 400 200000 0.01 10 16
                        $steel" [list bars 1 {*}$pressed {*}$byProp]
# Fibres of multi-dimensional laws, J2 plasticity in the plane and an elastic law through the beam
# fibres' adapter in space; the beam takes no shear that the ratio of Poisson would move.
lappend laws \
    J2BeamFiber {nDMaterial J2BeamFiber 1 @E=2e5 0.3 @sigmaY=400 @Hiso=1000 @Hkin=3000} \
        {nd 1 in 2} \
    BeamFiber {nDMaterial ElasticIsotropic 2 @E=2e5 0.3
               nDMaterial BeamFiber 1 2} {nd 1 in 3 elastic 1}

# The section of the law, in the plane or in space.
proc lawSection {ndm options} {
    set fibres [set ::[expr {$ndm == 2 ? "planeFibres" : "spaceFibres"}]]
    if {[dict exists $options bars]} {
        append fibres "\n$::bars"
    }
    if {[dict exists $options nd]} {
        return "section NDFiber 1 {$fibres}"
    }
    return "section Fiber 1 [expr {$ndm == 2 ? "" : "-GJ 1e4"}] {$fibres}"
}

# What the rows share: the spring across at the tip, and the tip's load in the plane and in space.
set common {prefix {material 1} sections {1 2} prop 100 plane {-10 5 0} space {-10 5 2.5 0 0 0}}

foreach word {dispBeamColumn dispBeamColumnWithSensitivity} {
    foreach ndm {2 3} {
        set rows {}
        foreach {law definition options} $laws {
            if {[dict exists $options in] && [dict get $options in] != $ndm} {
                continue
            }
            set fixture [expr {$ndm == 2 ? "frame" : "frame3d"}]
            set load [expr {$ndm == 2 ? "plane" : "space"}]
            set options [dict merge $common $options]
            set section [lawSection $ndm $options]
            dict set options load [dict get $options $load]
            lappend rows [list agrees $law $fixture "$definition\n$section
                                                     element $word 1 1 2 3 1 1" \
                              [dict remove $options plane space bars nd in]]
        }
        gradientSweep::table "the section forces of $word in $ndm D agree with differences" $rows
    }
}
