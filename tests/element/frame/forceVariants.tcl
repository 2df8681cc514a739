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

foreach words {"elasticForceBeamColumn 3 1 1"} {
    scenario "a uniform load bends a cantilever at the factor of its pattern: [lindex $words 0]" {
        set L 5.0
        set w -2.0
        foreach {disp reaction} [loadedCantilever planeModel $words $w {0.5 0.5}] \
            factor {0.5 1.0} {
            near $disp [values 0 {$factor*$w*$L**4/(8*$E*$Iz)} {$factor*$w*$L**3/(6*$E*$Iz)}] 1e-9
            near $reaction [values 0 {-$factor*$w*$L} {-$factor*$w*$L**2/2}] 1e-9
        }
        lassign [loadedCantilever spaceModel $words $w 1.0] disp reaction
        near $disp [values 0 0 {$w*$L**4/(8*$E*$Iy)} 0 {-$w*$L**3/(6*$E*$Iy)} 0] 1e-9
        near $reaction [values 0 0 {-$w*$L} 0 {$w*$L**2/2} 0] 1e-9
    }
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
