# Continuum elements, shells and springs of yielding laws, saved in the middle of their yielding and
# restored after `wipe`, in place and in a new process, go on exactly as the run that went on.
package require check
package require restores
package require specimens

# The laws: {dimensions form definition load laws}, the load on each loaded node per unit load
# factor, and the laws that material 1 is made of, where it wraps or combines others. The
# fixed-angle membrane is pulled short of cracking, past which a step of load finds no balance.
set laws {
    J2Plasticity {2 PlaneStrain {J2Plasticity 1 1000 500 10 15 1 500} 1000}
    J2Plasticity3D {3 {} {J2Plasticity 1 1000 500 10 15 1 500} 1000}
    DruckerPrager {2 PlaneStrain {DruckerPrager 1 1000 500 10 0.2 0.1 20 10 5 3 50 0.4 2.0} 1000}
    DruckerPrager3D {3 {} {DruckerPrager 1 1000 500 10 0.2 0.1 20 10 5 3 50 0.4 2.0} 300}
    PlaneStressSimplifiedJ2 {2 PlaneStress {PlaneStressSimplifiedJ2 1 500 1000 10 30 20} 1000}
    MultiYieldSurfaceClay {2 PlaneStrain {MultiYieldSurfaceClay 1 2 0.0 1e4 2e4 30 0.1 0 100 0 20} 2000}
    MultiYieldSurfaceClay3D {3 {} {MultiYieldSurfaceClay 1 3 0.0 1e4 2e4 30 0.1 0 100 0 20} 500}
    TruncatedDP {2 PlaneStrain {TruncatedDP 1 2 0 1e4 2e4 0.2 20 -10} 600}
    TruncatedDP3D {3 {} {TruncatedDP 1 3 0 1e4 2e4 0.2 20 -10} 250}
    CapPlasticity {2 PlaneStrain {CapPlasticity 1 2 0 1e10 2e10} 7e8}
    CapPlasticity3D {3 {} {CapPlasticity 1 3 0 1e10 2e10} 2e8}
    Simplified3DJ2 {2 PlaneStrain {Simplified3DJ2 1 500 1000 10 30 20} 1000}
    Simplified3DJ2In3D {3 {} {Simplified3DJ2 1 500 1000 10 30 20} 1000}
    PressureDependentElastic3D {3 {} {PressureDependentElastic3D 1 1000 0.3 0} 300}
    "PlaneStrain of J2Plasticity" {2 PlaneStrain {PlaneStrain 1 2} 1000
        {nDMaterial J2Plasticity 2 1000 500 10 15 1 500}}
    "PlaneStress of J2Plasticity" {2 PlaneStress {PlaneStress 1 2} 1000
        {nDMaterial J2Plasticity 2 1000 500 10 15 1 500}}
    "InitialStateAnalysisWrapper of J2Plasticity" {2 PlaneStrain {InitialStateAnalysisWrapper 1 2 2}
        1000 {nDMaterial J2Plasticity 2 1000 500 10 15 1 500}}
    FAReinforceConcretePlaneStress {2 PlaneStress
        {FAReinforceConcretePlaneStress 1 0 11 11 14 14 0 1.5707963 0.01 0.01 30 400 200000 -0.002}
        90 {uniaxialMaterial SteelZ01 11 400 200000 30 0.01
            uniaxialMaterial ConcreteZ01 14 -30 -0.002}}
    FSAM {2 PlaneStress {FSAM 1 0 11 11 14 0.01 0.01 0.2 0.01} 200
        {uniaxialMaterial Steel02 11 400 200000 0.01 18 0.925 0.15
         uniaxialMaterial ConcreteCM 14 -30 -0.002 25000 7 1.03 2 0.00008 1.2 10000}}
}

# The elements of each dimension on the unit square or cube, of material 1.
set elements {
    2 {
        quad {element quad 1 1 2 3 4 1 $form 1}
        SSPquad {element SSPquad 1 1 2 3 4 1 $form 1}
        tri31 {element tri31 1 1 2 3 1 $form 1; element tri31 2 1 3 4 1 $form 1}
        enhancedQuad {element enhancedQuad 1 1 2 3 4 $form 1}
    }
    3 {
        stdBrick {element stdBrick 1 1 2 3 4 5 6 7 8 1}
        bbarBrick {element bbarBrick 1 1 2 3 4 5 6 7 8 1}
        SSPbrick {element SSPbrick 1 1 2 3 4 5 6 7 8 1}
    }
}

# A square or a cube held at its base, its top pulled sideways.
proc block {ndm law element load {laws {}}} {
    unitBlock $ndm
    if {$ndm == 2} {
        fix 1 1 1
        fix 2 0 1
        fix 4 1 0
        set loaded {2 3}
    } else {
        foreach tag {1 2 3 4} {
            fix $tag 1 1 1
        }
        set loaded {5 6 7 8}
    }
    eval $laws
    nDMaterial {*}$law
    eval $element
    pattern Plain 1 Linear {
        foreach tag $loaded {
            load $tag $load {*}[lrepeat [expr {$ndm - 1}] 0]
        }
    }
}

# The corners of a unit square in the plane z = 0, its edge along x clamped: nodes 1 to 4.
proc clampedPlate {} {
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} {
        node $tag $x $y 0
    }
    fix 1 1 1 1 1 1 1
    fix 2 1 1 1 1 1 1
}

# A shell on a plate fiber section of the law, its free edge pushed out of its plane.
proc shell {law element load} {
    clampedPlate
    nDMaterial {*}$law
    section PlateFiber 1 1 0.1
    element {*}$element 1 1 2 3 4 1
    pattern Plain 1 Linear {
        load 3 0 0 $load 0 0 0
        load 4 0 0 $load 0 0 0
    }
}

set analysis {
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 30
    algorithm Newton
    @scheme@
    analysis @type@
}

proc motion {} {
    lmap tag [getNodeTags] {
        lmap value [nodeDisp $tag] {
            format %.17g $value
        }
    }
}

# A bar of the law under a load that swings to and fro.
proc bar {law} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial {*}$law
    element truss 1 1 2 1.0 1
    timeSeries Trig 1 0 100 1 -factor 12
    pattern Plain 1 1 {load 2 1}
}

proc forces {} {
    lmap tag [getEleTags] {
        lmap value [eleForce $tag] {
            format %.17g $value
        }
    }
}

# Steps of a load factor, a save, and a step of another after it: as it went on, restored in place,
# and restored in a new process. The steps are static, or with `scheme` transient, the time the
# load factor.
proc afterSave {build {steps 4} {first 0.002} {next 0.001} {scheme ""}} {
    set analysis [string map [list @scheme@ \
        [expr {$scheme eq "" ? "integrator LoadControl $next" : "integrator $scheme"}] \
        @type@ [expr {$scheme eq "" ? "Static" : "Transient"}] \
        @step@ [expr {$scheme eq "" ? "" : $next}]] $::analysis]
    eval $build
    eval [string map [list $next $first] $analysis]
    equal [analyze $steps {*}[expr {$scheme eq "" ? "" : $first}]] 0
    database File store
    save 1
    set before [list [motion] [forces]]
    eval $analysis
    equal [analyze 1 {*}[expr {$scheme eq "" ? "" : $next}]] 0
    set wentOn [motion]
    holds {$wentOn ne [lindex $before 0]}

    wipe
    database File store
    restore 1
    equal [list [motion] [forces]] $before
    eval $analysis
    equal [analyze 1 {*}[expr {$scheme eq "" ? "" : $next}]] 0
    equal [motion] $wentOn

    wipe
    writeFile resume.tcl [string map [list @motion@ [list [info body motion]] @analysis@ \
        $analysis @step@ [expr {$scheme eq "" ? "" : $next}]] {
        proc motion {} @motion@
        database File store
        restore 1
        @analysis@
        set file [open motion w]
        puts -nonewline $file [list [analyze 1 @step@] [motion]]
        close $file
    }]
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile motion] [list 0 $wentOn]
}

dict for {name definition} $laws {
    lassign $definition ndm form law load laws
    dict for {type element} [dict get $elements $ndm] {
        scenario "a yielding $type of $name goes on exactly after a restore" {
            afterSave [list block $ndm $law [subst $element] $load $laws]
        }
        # Each step of a transient analysis starts with a trial at the committed motion.
        if {$type in {quad stdBrick enhancedQuad}} {
            scenario "a yielding $type of $name shaken goes on exactly after a restore" {
                afterSave [list block $ndm $law [subst $element] $load $laws] 4 0.002 0.001 \
                    {Newmark 0.5 0.25}
            }
        }
    }
}

foreach element {ShellMITC4 ShellDKGQ} {
    scenario "a yielding $element of J2Plasticity goes on exactly after a restore" {
        afterSave [list shell {J2Plasticity 1 1000 500 10 15 1 500} $element 10]
    }
}

# A peak-oriented spring whose step from a received state counted the strain it was received at as
# a reversal.
foreach steps {12 14 26} {
    foreach scheme {"" {Newmark 0.5 0.25}} {
        scenario "a Clough spring saved after $steps steps of a swinging load goes on exactly: $scheme" {
            afterSave [list bar {Clough 1 1000 10 -10 0.05 0.2 -0.1 0.2 -0.2 50 50 50 50 1 1 1 1}] \
                $steps 0.05 0.05 $scheme
        }
    }
}

# Springs whose records hold their path, or nothing of their state, which the update at the restore
# takes up again from the nodes.
foreach law {
    {MultiLinear 1 0.001 10 0.003 20 0.006 25}
    {ElasticMultiLinear 1 -strain -2 -0.1 0 0.1 2 -stress -20 -10 0 10 20}
} {
    scenario "a spring of [lindex $law 0] restored stands where it was saved and goes on exactly" {
        afterSave [list bar $law] 12 0.05 0.05
    }
}

# A shell on a plate section of layers of material 10 (and rebar), its free edge pushed to and fro
# out of its plane by a load factor that takes it past yield both ways.
proc cycledShell {element definitions section} {
    clampedPlate
    uniaxialMaterial Steel02 1 2 1000 0.05 18 0.925 0.15
    foreach definition $definitions {
        nDMaterial {*}$definition
    }
    section {*}$section
    element $element 1 1 2 3 4 1
    timeSeries Trig 1 0 100 0.5 -factor 0.012
    pattern Plain 1 1 {
        load 3 0 0 1 0 0 0
        load 4 0 0 1 0 0 0
    }
}

# Every plate law, as material 10.
set plateLaws {
    J2PlateFibre {{J2PlateFibre 10 1000 0.3 10 15 1}}
    ElasticIsotropic {{ElasticIsotropic 10 1000 0.3}}
    ElasticOrthotropic {{ElasticOrthotropic 10 1000 800 600 0.3 0.2 0.25 400 300 350}}
    "PlateFiber of J2Plasticity" {{J2Plasticity 20 833 385 10 15 1 500} {PlateFiber 10 20}}
    "PlateFromPlaneStressMaterial of PlaneStressSimplifiedJ2"
        {{PlaneStressSimplifiedJ2 20 385 833 10 30 20} {PlateFromPlaneStressMaterial 10 20 385}}
    "PlateFromPlaneStressMaterial of PlaneStress of J2Plasticity"
        {{J2Plasticity 21 833 385 10 15 1 500} {PlaneStress 20 21}
         {PlateFromPlaneStressMaterial 10 20 385}}
    "PlateFromPlaneStressMaterial of ElasticIsotropic"
        {{ElasticIsotropic 20 1000 0.3} {PlateFromPlaneStressMaterial 10 20 385}}
    "PlateFromPlaneStressMaterial of ConcreteS"
        {{ConcreteS 20 1000 0.2 8 50 100} {PlateFromPlaneStressMaterial 10 20 400}}
}
set plateSections {
    PlateFiber {PlateFiber 1 10 0.1}
    LayeredShell {LayeredShell 1 3 10 0.03 10 0.04 10 0.03}
}
set staticSteps [plainSteps FullGeneral 50 {LoadControl 0.01}]

# The update by which a restored shell takes up its nodes finds them where they were committed;
# the nonlinear shell's frame then turns by nothing, and each law stands at its committed state.
foreach element {ShellMITC4 ShellDKGQ ShellNLDKGQ} {
    dict for {name definitions} $plateLaws {
        dict for {kind section} $plateSections {
            foreach saved {11 31} {
                scenario "a cycled $element on a $kind of $name saved after $saved steps" {
                    goesOnAfterRestores [list cycledShell $element $definitions $section] \
                        $staticSteps $saved 30 {}
                }
            }
        }
    }
    set reinforced {
        {J2PlateFibre 10 1000 0.3 10 15 1} {PlateRebarMaterial 11 1 0} {PlateRebarMaterial 12 1 90}
    }
    foreach saved {11 31} {
        scenario "a cycled $element with rebar of Steel02 saved after $saved steps" {
            goesOnAfterRestores [list cycledShell $element $reinforced \
                {LayeredShell 1 4 10 0.045 11 0.005 12 0.005 10 0.045}] $staticSteps $saved 30 {}
        }
    }
}
