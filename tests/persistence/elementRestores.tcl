# Elements of every family, shaken along x past the yield of their laws, saved before the first
# step and in mid-history, and restored three ways: their forces right after the restore, and
# every step after it, are those of the run that went on, to the last bit.
package require check
package require restores

# Each kind: the number of dimensions and DOFs, the nodes (`point`: 1 and 2 at one point,
# `member`: 2 above 1, `block`: a unit square or cube, `wall`: a unit square upright in space) and the script that makes the elements on
# them. Materials: 1 a yielding steel, 2 an elastic law, 3 a damper, 4 an elastic continuum, 5 a
# fibre section, 6 an elastic plate section, 7 the fibres with an elastic torsion; friction
# model 1; transformation 1.
set kinds {
    truss {2 2 member {element truss 1 1 2 0.01 1}}
    corotTruss {2 2 member {element corotTruss 1 1 2 0.01 1}}
    zeroLength {2 3 point {element zeroLength 1 1 2 -mat 1 3 -dir 1 1}}
    twoNodeLink {2 3 point {element twoNodeLink 1 1 2 -mat 1 3 -dir 1 1}}
    zeroLengthND {2 3 point {
        nDMaterial J2Plasticity 10 100 50 1 1.5 1 5
        nDMaterial PlaneStress 11 10
        element zeroLengthND 1 1 2 11
    }}
    zeroLengthNDSimplifiedJ2 {2 3 point {
        nDMaterial PlaneStressSimplifiedJ2 10 50 100 1 10 5
        element zeroLengthND 1 1 2 10
    }}
    zeroLengthSection {2 3 point {element zeroLengthSection 1 1 2 5}}
    elasticBeamColumn {2 3 member {element elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1}}
    forceBeamColumn {2 3 member {element forceBeamColumn 1 1 2 3 5 1}}
    dispBeamColumn {2 3 member {element dispBeamColumn 1 1 2 3 5 1}}
    forceBeamColumn3d {3 6 member {element forceBeamColumn 1 1 2 3 7 1}}
    dispBeamColumn3d {3 6 member {element dispBeamColumn 1 1 2 3 7 1}}
    elasticBeamColumn3d {3 6 member {element elasticBeamColumn 1 1 2 0.01 2e5 8e4 2e-4 1e-4 1e-4 1}}
    quad {2 2 block {element quad 1 1 2 3 4 1 PlaneStrain 4}}
    enhancedQuad {2 2 block {element enhancedQuad 1 1 2 3 4 PlaneStrain 4}}
    bbarQuad {2 2 block {element bbarQuad 1 1 2 3 4 4}}
    SSPquad {2 2 block {element SSPquad 1 1 2 3 4 4 PlaneStrain 1}}
    Tri31 {2 2 block {element Tri31 1 1 2 3 1 PlaneStrain 4; element Tri31 2 1 3 4 1 PlaneStrain 4}}
    stdBrick {3 3 block {element stdBrick 1 1 2 3 4 5 6 7 8 4}}
    bbarBrick {3 3 block {element bbarBrick 1 1 2 3 4 5 6 7 8 4}}
    SSPbrick {3 3 block {element SSPbrick 1 1 2 3 4 5 6 7 8 4}}
    ShellDKGQ {3 6 wall {element ShellDKGQ 1 1 2 3 4 6}}
    ShellMITC4 {3 6 wall {element ShellMITC4 1 1 2 3 4 6}}
    elastomericBearing {2 3 point
        {element elastomericBearing 1 1 2 200 4 0.1 0 1 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    elastomericBearingBoucWen {2 3 point
        {element elastomericBearingBoucWen 1 1 2 200 4 0.1 0 1 1 0.5 0.5 -P 2 -Mz 2 -orient 0 1 0 \
             -1 0 0}}
    flatSliderBearing {2 3 point
        {element flatSliderBearing 1 1 2 1 200 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    RJWatsonEqsBearing {2 3 point
        {element RJWatsonEqsBearing 1 1 2 1 200 10 5 2 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    singleFPBearing {2 3 point
        {element singleFPBearing 1 1 2 1 2.0 200 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    singleFPBearing3d {3 6 point
        {element singleFPBearing 1 1 2 1 2.0 200 -P 2 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0}}
}

# The model of a kind, fixed at its base, with masses at its other nodes, pressed down and shaken
# along x by the script `excitation`, which sees the `base` nodes. A point's rotations are held; a
# member's top turns.
proc shakenKind {ndm ndf nodes elements
                 {excitation {pattern UniformExcitation 1 1 -accel {Trig 0 100 0.4 -factor 40}}}} {
    set rotations [expr {$ndf - $ndm}]
    if {$nodes eq "block"} {
        unitBlock $ndm
        set base [expr {$ndm == 2 ? {1 2} : {1 2 3 4}}]
        set free [expr {$ndm == 2 ? {3 4} : {5 6 7 8}}]
    } elseif {$nodes eq "wall"} {
        model basic -ndm 3 -ndf 6
        foreach {tag x z} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x 0 $z}
        set base {1 2}
        set free {3 4}
    } else {
        model basic -ndm $ndm -ndf $ndf
        node 1 {*}[lrepeat $ndm 0]
        node 2 {*}[lrepeat [expr {$ndm - 1}] 0] [expr {$nodes eq "member"}]
        set base 1
        set free 2
        if {$nodes eq "point" && $rotations > 0} {
            fix 2 {*}[lrepeat $ndm 0] {*}[lrepeat $rotations 1]
        }
    }
    foreach tag $base {fix $tag {*}[lrepeat $ndf 1]}
    foreach tag $free {mass $tag {*}[lrepeat $ndm 0.1] {*}[lrepeat $rotations 0]}
    uniaxialMaterial Steel01 1 2.0 200 0.05
    uniaxialMaterial Elastic 2 1e5
    uniaxialMaterial Viscous 3 2.0 1.0
    nDMaterial ElasticIsotropic 4 2e3 0.25
    section Fiber 5 {patch rect 1 2 2 -0.05 -0.05 0.05 0.05}
    section ElasticMembranePlateSection 6 2e3 0.25 0.1 0
    section Aggregator 7 2 T -section 5
    frictionModel Coulomb 1 0.1
    if {$nodes eq "member" && $rotations > 0} {
        geomTransf Linear 1 {*}[expr {$ndm == 3 ? {1 0 0} : {}}]
    }
    eval $elements
    timeSeries Constant 2
    set down [concat [lrepeat [expr {$ndm - 1}] 0] -1 [lrepeat $rotations 0]]
    pattern Plain 2 2 [join [lmap tag $free {list load $tag {*}$down}] \n]
    eval $excitation
}

# The forces of the elements, then the steps after, as `restores::stepsOn` gives them.
proc forcesAndSteps {count dt} {
    list [lmap tag [getEleTags] {eleForce $tag}] [restores::stepsOn $count $dt]
}

proc goesOnFromForces {build analysis saved {count 8} {dt 0.01}} {
    uplevel #0 $build
    uplevel #0 $analysis
    equal [analyze $saved {*}$dt] 0
    database File store
    save 1
    set wentOn [forcesAndSteps $count $dt]
    holds {[lsearch -index 0 -not [lindex $wentOn 1] 0] < 0}

    restore 1
    equal [forcesAndSteps $count $dt] $wentOn

    wipe
    database File store
    restore 1
    uplevel #0 $analysis
    equal [forcesAndSteps $count $dt] $wentOn

    wipe
    writeFile resume.tcl [string map [list @stepsOn@ [list [info body restores::stepsOn]] \
        @analysis@ $analysis @count@ $count @dt@ [list $dt]] {
        namespace eval restores {}
        proc restores::stepsOn {count dt} @stepsOn@
        database File store
        restore 1
        @analysis@
        set forces [lmap tag [getEleTags] {eleForce $tag}]
        set file [open steps w]
        puts -nonewline $file [list $forces [restores::stepsOn @count@ @dt@]]
        close $file
    }]
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile steps] $wentOn
}

set analysis [plainSteps BandGeneral 30 {Newmark 0.5 0.25}]
dict for {name kind} $kinds {
    foreach saved {0 7} {
        scenario "a $name saved after $saved steps has its forces and goes on exactly" {
            goesOnFromForces [list shakenKind {*}$kind] $analysis $saved
        }
    }
}

# A bar of a law, material 1, from the ground at node 1 to node 2, tied on to node 3 by an elastic
# bar of `tie`. Node 3 is driven to and fro through cycles that grow by `scale` each; node 2 stands
# where the law's force balances the tie's, so that its motion carries the law's force.
proc cycledLaw {tie scale definitions} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 0.01
    node 3 2
    fix 1 1
    foreach words $definitions {
        uniaxialMaterial {*}$words
    }
    uniaxialMaterial Elastic 99 $tie
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 99
    timeSeries Path 1 -dt 1 -values [lmap unit {0 1 -1 2 -2 3 -3 4 -4} {expr {$unit * $scale}}]
    pattern Plain 1 1 {sp 3 1 1.0}
}

# Each law: the tie, the scale of the cycles and the definitions, the law's tag 1 the last.
# Steels yield at 10 past a strain of 0.01, concretes crush at 30 at 0.002.
set laws {
    Steel01 {1000 0.03 {{Steel01 1 10 1000 0.05}}}
    Steel02 {1000 0.03 {{Steel02 1 10 1000 0.05 18 0.925 0.15}}}
    Steel02Isotropic {1000 0.03 {{Steel02 1 10 1000 0.05 18 0.925 0.15 0.02 1 0.02 1}}}
    Steel03 {1000 0.03 {{Steel03 1 10 1000 0.05 18 0.925 0.15}}}
    SteelMP {1000 0.03 {{SteelMP 1 10 1000 0.05}}}
    SteelMPF {1000 0.03 {{SteelMPF 1 10 12 1000 0.05 0.03 18 0.925 0.15}}}
    RambergOsgoodSteel {1000 0.03 {{RambergOsgoodSteel 1 10 1000 0.002 10}}}
    ReinforcingSteel {1000 0.03 {{ReinforcingSteel 1 10 15 1000 50 0.02 0.2}}}
    Dodd_Restrepo {1000 0.03 {{Dodd_Restrepo 1 10 15 0.02 0.2 1000 0.03 12}}}
    UniaxialJ2Plasticity {1000 0.03 {{UniaxialJ2Plasticity 1 1000 10 50 15}}}
    Hardening {1000 0.03 {{Hardening 1 1000 10 20 30}}}
    ElasticPP {1000 0.03 {{ElasticPP 1 1000 0.01}}}
    ElasticPPGap {1000 0.03 {{ElasticPPGap 1 1000 10 0.005}}}
    ElasticPPGapDamage {1000 0.03 {{ElasticPPGap 1 1000 -10 -0.005 0 damage}}}
    ElasticBilin {1000 0.03 {{ElasticBilin 1 1000 100 0.01}}}
    ElasticViscous {1000 0.03 {{Elastic 1 1000 30 800}}}
    MultiLinear {1000 0.03 {{MultiLinear 1 0.01 10 0.03 15 0.06 16}}}
    Hysteretic {1000 0.03 {{Hysteretic 1 10 0.01 15 0.05 -10 -0.01 -15 -0.05 0.8 0.2 0.01 0.01 0.3}}}
    Hysteretic3 {1000 0.03
        {{Hysteretic 1 10 0.01 15 0.04 12 0.08 -10 -0.01 -15 -0.04 -12 -0.08 0.8 0.2 0.01 0.01 0.3}}}
    Clough {1000 0.03 {{Clough 1 1000 10 -10 0.05 0.2 -0.1 0.04 -0.04 50 50 50 50 1 1 1 1}}}
    BoucWen {1000 0.03 {{BoucWen 1 0.05 1000 1 50 50 1 0 0 0}}}
    BoucWenDegrading {1000 0.03 {{BoucWen 1 0.05 1000 1 50 50 1 0.5 0.5 0.5}}}
    BWBN {1000 0.03 {{BWBN 1 0.05 1000 1 50 50 1 0.25 0.8 2 0.2 0.1 0.3 1e-12 50}}}
    SelfCentering {1000 0.03 {{SelfCentering 1 1000 100 10 0.5}}}
    HookGap {1000 0.03 {{HookGap 1 1000 0.01}}}
    ImpactMaterial {1000 0.03 {{ImpactMaterial 1 1000 100 -0.005 -0.01}}}
    HyperbolicGapMaterial {1000 0.03 {{HyperbolicGapMaterial 1 1000 800 0.7 -15 -0.005}}}
    ENT {1000 0.03 {{ENT 1 1000}}}
    Concrete01 {30000 0.004 {{Concrete01 1 -30 -0.002 -6 -0.01}}}
    Concrete01WithSITC {30000 0.004 {{Concrete01WithSITC 1 -30 -0.002 -6 -0.01}}}
    Concrete02 {30000 0.004 {{Concrete02 1 -30 -0.002 -6 -0.01 0.1 3 1500}}}
    Concrete04 {30000 0.004 {{Concrete04 1 -30 -0.002 -0.01 30000 3 0.0001}}}
    Concrete06 {30000 0.004 {{Concrete06 1 -30 -0.002 2 1 0.32 2 0.00008 4 1.2}}}
    Concrete07 {30000 0.004 {{Concrete07 1 -30 -0.002 30000 3 0.0001 2 2.3 1.9}}}
    ConcreteCM {30000 0.004 {{ConcreteCM 1 -30 -0.002 30000 7 1.035 3 0.00008 1.2 10000}}}
    SmoothPSConcrete {30000 0.004 {{SmoothPSConcrete 1 30 6 30000}}}
    ConcreteZ01 {30000 0.004 {{ConcreteZ01 1 -30 -0.002}}}
    ConcreteL01 {30000 0.004 {{ConcreteL01 1 -30 -0.002}}}
    SteelZ01 {1000 0.03 {{SteelZ01 1 10 1000 30 0.01}}}
    TendonL01 {1000 0.03 {{TendonL01 1 10 1000 15 0.01 0.005}}}
    Bond_SP01 {10000 0.1 {{Bond_SP01 1 60 0.02 90 0.5 0.4 0.8}}}
    OriginCentered {1000 0.03 {{OriginCentered 1 10 0.01 15 0.03 18 0.1}}}
    PySimple1 {1000 0.03 {{PySimple1 1 1 10 0.01 0.3}}}
    TzSimple1 {1000 0.03 {{TzSimple1 1 1 10 0.01}}}
    QzSimple1 {1000 0.03 {{QzSimple1 1 1 10 0.01}}}
    Fatigue {1000 0.03 {{Steel01 10 10 1000 0.05} {Fatigue 1 10 -E0 0.05}}}
    MinMax {1000 0.03 {{Steel01 10 10 1000 0.05} {MinMax 1 10 -min -0.08 -max 0.05}}}
    Parallel {1000 0.03 {{Steel01 10 10 1000 0.05} {Elastic 11 100} {Parallel 1 10 11}}}
    Series {1000 0.03 {{Steel01 10 10 1000 0.05} {Elastic 11 5000} {Series 1 10 11}}}
    InitStrain {1000 0.03 {{Steel01 10 10 1000 0.05} {InitStrain 1 10 0.005}}}
    InitStress {1000 0.03 {{Steel01 10 10 1000 0.05} {InitStress 1 10 3}}}
    SimpleFracture {1000 0.03 {{Steel01 10 10 1000 0.05} {SimpleFracture 1 10 0.05}}}
    PathIndependent {1000 0.03 {{Steel01 10 10 1000 0.05} {PathIndependent 1 10}}}
    Viscous {1000 0.03 {{Viscous 1 300 1}}}
    ViscousNonlinear {1000 0.03 {{Viscous 1 300 0.5}}}
    Maxwell {1000 0.03 {{Maxwell 1 1000 300 1 1}}}
}

dict for {name law} $laws {
    foreach integrator {{LoadControl 0.25} {Newmark 0.5 0.25}} {
        set dt [expr {[lindex $integrator 0] eq "Newmark" ? 0.25 : ""}]
        set analysis [string map {"constraints Plain" "constraints Transformation"} \
            [plainSteps BandGeneral 30 $integrator]]
        foreach saved {0 13} {
            scenario "a bar of $name cycled by [lindex $integrator 0] saved after $saved steps\
                has its forces and goes on exactly" {
                goesOnFromForces [list cycledLaw {*}$law] $analysis $saved 16 $dt
            }
        }
    }
}

# Excitations of the shaken kinds other than the sine of the ground's acceleration: one that starts
# at once, from an initial velocity, under damping, with the ground's displacement and velocity
# given, and the base moved along x by a multiple-support pattern.
set excitations {
    "an acceleration that starts at once" {
        pattern UniformExcitation 1 1 -accel {Path -dt 0.05 -values {0.4 1 -0.5 -1 0.3 1 0 -1}
            -factor 40}
    }
    "an initial velocity" {
        pattern UniformExcitation 1 1 -accel {Trig 0 100 0.4 -factor 20} -vel0 0.3
    }
    "damping of every kind" {
        pattern UniformExcitation 1 1 -accel {Trig 0 100 0.4 -factor 40}
        rayleigh 0.2 0.001 0.001 0.001
    }
    "the ground's displacement and velocity" {
        pattern UniformExcitation 1 1 -accel {Trig 0 100 0.4 -factor 40} \
            -vel {Trig 0 100 0.4 -factor 2.5 -phaseShift 4.712389} \
            -disp {Trig 0 100 0.4 -factor -0.16}
    }
    "a moving support" {
        pattern MultipleSupport 3 {
            groundMotion 1 Plain -disp {Trig 0 100 0.4 -factor 0.1}
            foreach tag $base {
                remove sp $tag 1
                imposedMotion $tag 1 1
            }
        }
    }
}

set analysis [string map {"constraints Plain" "constraints Transformation"} \
    [plainSteps BandGeneral 30 {Newmark 0.5 0.25}]]
# The acceleration that starts at once loads each kind's inertia in the first step, which the save
# before it must not hold; the others are tried on a spring, a beam and a quadrilateral.
dict for {name excitation} $excitations {
    set tried {zeroLength forceBeamColumn quad}
    if {$name eq "an acceleration that starts at once"} {
        set tried [dict keys $kinds]
    }
    foreach kind $tried {
        foreach saved {0 7} {
            scenario "a $kind shaken by $name saved after $saved steps goes on exactly" {
                goesOnFromForces [list shakenKind {*}[dict get $kinds $kind] $excitation] \
                    $analysis $saved
            }
        }
    }
}
