# The elastic force-based beam-columns and those with curvature-based displacement interpolation.
package require check
source $testDirectory/frames.tcl

# The tip displacements of a one-element cantilever under a general end load.
proc tipUnderEndLoad {model transformation words tip load} {
    $model $transformation {*}[expr {$model eq "spaceModel" ? {{6 2 -3}} : {}}]
    cantilever $words 1 $tip
    pattern Plain 1 Linear [list load 1 {*}$load]
    solve 4
    nodeDisp 1
}

foreach transformation {Linear PDelta Corotational} {
    foreach {model tip load elastic} [list \
        planeModel {3 4} {-20 3 0.7} [dict get $planeBeams elastic] \
        spaceModel {2 3 6} {-15 2 -1.5 0.6 0.8 -0.4} [dict get $spaceBeams elastic]] {
        scenario "an elastic force-based cantilever bends as the elastic beam: $model $transformation" {
            set expected [tipUnderEndLoad $model $transformation $elastic $tip $load]
            near [tipUnderEndLoad $model $transformation "elasticForceBeamColumn 3 1 1" $tip $load] \
                $expected 1e-9
        }
    }
}

scenario "the flexibility of elastic sections is that of the prismatic member" {
    set L 5.0
    foreach {section shear} [list 1 0 2 [expr {1 / ($L * $G * $Avy)}]] {
        planeModel
        cantilever "elasticForceBeamColumn 4 $section 1" 1 [list $L 0]
        set bending [expr {$L / (3 * $E * $Iz)}]
        set coupling [expr {-$L / (6 * $E * $Iz)}]
        set fe [values {$L / ($E * $A)} 0 0 \
                    0 {$bending + $shear} {$coupling + $shear} \
                    0 {$coupling + $shear} {$bending + $shear}]
        set kb [eleResponse 1 basicStiffness]
        set product {}
        foreach i {0 1 2} {
            foreach j {0 1 2} {
                set sum 0
                foreach k {0 1 2} {
                    set sum [expr {$sum + [lindex $kb [expr {3 * $i + $k}]] *
                                   [lindex $fe [expr {3 * $k + $j}]]}]
                }
                lappend product $sum
            }
        }
        near $product {1 0 0 0 1 0 0 0 1} 1e-8
    }
}

# A cantilever from the origin along x under a uniform load w, at the factors given.
proc loadedCantilever {model words w factors} {
    $model
    set tip [expr {$model eq "planeModel" ? {5 0} : {5 0 0}}]
    cantilever $words 1 $tip
    set load [expr {$model eq "planeModel" ? [list $w] : [list 0 $w]}]
    pattern Plain 1 Linear [list eleLoad -ele 1 -type -beamUniform {*}$load]
    defineStatics "LoadControl [lindex $factors 0]"
    set states {}
    foreach factor $factors {
        integrator LoadControl $factor
        equal [analyze 1] 0
        reactions
        lappend states [nodeDisp 1] [nodeReaction 0]
    }
    return $states
}

foreach words {"elasticForceBeamColumn 3 1 1" "forceBeamColumnCBDI 3 1 1 -iter 30 1e-20"} {
    scenario "a uniform load bends a cantilever at the factor of its pattern: [lindex $words 0]" {
        set L 5.0
        set w -2.0
        foreach {disp reaction} [loadedCantilever planeModel $words $w {0.5 0.5}] \
            factor {0.5 1.0} {
            # The interpolated beam also shortens as it bends.
            near [lrange $disp 1 2] [values {$factor*$w*$L**4/(8*$E*$Iz)} \
                                        {$factor*$w*$L**3/(6*$E*$Iz)}] 1e-9
            near $reaction [values 0 {-$factor*$w*$L} {-$factor*$w*$L**2/2}] 1e-9
        }
        lassign [loadedCantilever spaceModel $words $w 1.0] disp reaction
        near $disp [values 0 0 {$w*$L**4/(8*$E*$Iy)} 0 {-$w*$L**3/(6*$E*$Iy)} 0] 1e-9
        near $reaction [values 0 0 {-$w*$L} 0 {$w*$L**2/2} 0] 1e-9
    }
}

scenario "a uniform load on a member fixed at both ends: forceBeamColumnCBDI" {
    planeModel
    cantilever "forceBeamColumnCBDI 3 1 1 -iter 30 1e-20" 1 {5 0}
    fix 1 1 1 1
    node 2 9 9
    fix 2 0 1 1
    element elasticBeamColumn 2 1 2 1 1 1 1
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -1.5}
    solve
    # Its bending stretches it a little, which is all that separates it from the linear member.
    set forces [eleResponse 1 localForce]
    near [lmap i {1 2 4 5} {lindex $forces $i}] [values 3.75 {1.5*25/12} 3.75 {-1.5*25/12}] 1e-5
}

scenario "without axial force the interpolated beams bend as the force-based beam" {
    set L 5.0
    foreach {words shear} [list "forceBeamColumnCBDI 5 1 1" 0 "forceBeamColumnCSBDI 5 2 1" 1] {
        planeModel
        cantilever "$words -iter 30 1e-24" 1 [list $L 0]
        pattern Plain 1 Linear {load 1 0 0.5 0}
        solve
        near [lrange [nodeDisp 1] 1 2] [values {0.5*$L**3/(3*$E*$Iz) + $shear*0.5*$L/($G*$Avy)} \
                                          {0.5*$L**2/(2*$E*$Iz)}] 1e-9
    }
}

scenario "a compressed cantilever bends as the beam-column of the closed form" {
    set L 5.0
    set N [expr {$E * $Iz / $L**2}]
    set H 0.01
    set kL 1.0
    foreach {words tip} [list \
        "forceBeamColumnCBDI 5 1 1 -iter 30 1e-24" [values {$H*(tan($kL) - $kL)*$L/($N*$kL)} \
                                                      {$H/$N*(1/cos($kL) - 1)}] \
        "forceBeamColumn 5 1 1" [values {$H/(3*$E*$Iz/$L**3 - $N/$L)}]] {
        planeModel PDelta
        cantilever $words 1 [list $L 0]
        pattern Plain 1 Linear [list load 1 -$N $H 0]
        solve
        near [lrange [nodeDisp 1] 1 [llength $tip]] $tip 1e-5
        reactions
        near [nodeReaction 0 3] [expr {-($H*$L + $N*[nodeDisp 1 2])}] 1e-9
    }
}

# A braced column of two members under axial load and sway, saved at a step between.
proc swayedColumn {words} {
    planeModel PDelta
    cantilever $words 2 {0 4}
    pattern Plain 1 Linear {load 2 0.05 -150 0}
    defineStatics {LoadControl 0.25}
}

scenario "a restored interpolated beam goes on as the uninterrupted one, and keeps its shear" {
    foreach words {"forceBeamColumnCBDI 4 2 1" "forceBeamColumnCSBDI 4 2 1"} {
        swayedColumn $words
        equal [analyze 4] 0
        lappend uninterrupted [nodeDisp 2]

        swayedColumn $words
        equal [analyze 2] 0
        database File store
        save 1
        wipe
        database File store
        restore 1
        defineStatics {LoadControl 0.25}
        equal [analyze 2] 0
        near [nodeDisp 2] [lindex $uninterrupted end] 1e-12
    }
    # The shear strains deflect the sections of the second.
    holds {abs([lindex $uninterrupted 1 0] / [lindex $uninterrupted 0 0] - 1) > 1e-4}
}

scenario "a parameter that stiffens the sections of an interpolated beam reaches it at once" {
    planeModel PDelta
    cantilever "forceBeamColumnCBDI 5 1 1" 1 {4 0}
    parameter 1 element 1 E
    pattern Plain 1 Constant {load 1 -3 0.01 0}
    defineStatics
    equal [analyze 1] 0
    updateParameter 1 [expr {4 * $E}]
    equal [analyze 1] 0
    set k [expr {sqrt(3 / (4 * $E * $Iz))}]
    near [nodeDisp 1 2] [expr {0.01 * (tan($k * 4) - $k * 4) / (3 * $k)}] 1e-4
}

scenario "an interpolated beam that does not converge fails the step" {
    planeModel PDelta
    cantilever "forceBeamColumnCBDI 5 1 1 -iter 1 1e-30" 1 {5 0}
    pattern Plain 1 Linear {load 1 -40 0.01 0}
    defineStatics
    holds {[prints {analyze 1} "failed to get compatible element forces"] < 0}
}

scenario "an elastic force-based beam has no record" {
    planeModel
    cantilever "elasticForceBeamColumn 3 1 1" 1 {5 0}
    database File store
    fails {save 1} "ElasticForceBeamColumn2d::sendSelf() - an elastic force-based beam-column has no record"
}

scenario "a ground motion moves the mass of an elastic force-based beam as that of the elastic beam" {
    set answers {}
    foreach words [list [dict get $planeBeams elastic] "elasticForceBeamColumn 3 1 1"] {
        planeModel
        cantilever $words 2 {0 8} -mass 0.5
        timeSeries Sine 1 0 1 0.5 -factor 0.3
        pattern UniformExcitation 1 1 -accel 1
        constraints Transformation
        numberer RCM
        system BandGeneral
        test NormDispIncr 1e-12 20
        algorithm Newton
        integrator Newmark 0.5 0.25
        analysis Transient
        equal [analyze 20 0.05] 0
        lappend answers [nodeDisp 2]
    }
    holds {abs([lindex $answers 0 0]) > 1e-4}
    near [lindex $answers 1] [lindex $answers 0] 1e-9
}

scenario "each class names itself in what it prints" {
    foreach {words flag text} {
        "forceBeamColumnCBDI 3 1 1" 0 "\nEment: 1 Type: ForceBeamColumnCBDI2d "
        "forceBeamColumnCBDI 3 1 1" 2 "#ForceBeamColumnCBDI2D\n#NODE 0 0 0 0 0\n"
        "elasticForceBeamColumn 3 1 1" 1 "\numSections 2 :"
        "elasticForceBeamColumn 3 1 1" 2 "#ElasticForceBeamColumn2D\n"
    } {
        planeModel
        cantilever $words 1 {5 0}
        contains [captureMessages {print ele -flag $flag 1}] $text
    }
}
