package require check
package require specimens

scenario "the soil prototypes say what they want of a short command" {
    model basic -ndm 3
    foreach {words message} {
        {PressureDependentElastic3D 1 1000 0.3}
            "Want: nDMaterial PressureDependentElastic3D tag? E? v? rho? <expp? prp? pop?>"
        {PressureDependentElastic3D x 1000 0.3 1.8}
            "WARNING invalid PressureDependentElastic3D tag"
        {ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600}
            "Want: nDMaterial ManzariDafalias tag? G0? nu? e_init? Mc? c? lambda_c? e0? ksi? P_atm? m? h0? Ch? nb? A0? nd? z_max? cz? Rho? <IntScheme? TanType? JacoType? TolF? TolR?>"
        {ManzariDafaliasRO 1 125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600}
            "Want: nDMaterial ManzariDafaliasRO tag? G0? nu? B? a1? gamma1? e_init? Mc? c? lambda_c? e0? ksi? P_atm? m? h0? Ch? nb? A0? nd? z_max? cz? Rho? <kappa? IntScheme? TanType? JacoType? TolF? TolR?>"
        {ManzariDafaliasRO x 125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
            "WARNING invalid nDMaterial ManzariDafaliasRO material tag"
        {BoundingCamClay 1 1.8 1 1000 1.5 500 0 0.2 1}
            "Want: nDMaterial BoundingCamClay tag? massDensity? C? bulk? OCR? mu_o? alpha? lambda? h? m?"
        {BoundingCamClay 1 1.8 1 1000 1.5 500 0 0.2 1 x}
            "WARNING invalid material data for nDMaterial BoundingCamClay material with tag: 1"
        {CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4}
            "Want: nDmaterial CycLiqCP tag? G0? kappa? h? Mfc? dre1? Mdc? dre2? rdr? eta? dir? ein? <rho?>"
        {CycLiqCP x 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 0.8}
            "WARNING invalid nDMaterial CycLiqCP material  tag"
        {CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 x}
            "WARNING invalid material data for nDMaterial CycLiqCP  with tag: 1"
        {CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5}
            "Want: nDmaterial CycLiqCPSP tag? G0? kappa? h? M? dre1? dre2? rdr? eta? dir? lamdac? ksi? e0? nb? nd? ein? <rho?>"
        {CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5 x}
            "WARNING invalid material data for nDMaterial CycLiqCPSP  with tag: 1"
        {ManzariDafalias x 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
            "WARNING invalid nDMaterial ManzariDafalias material tag"
        {ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42 x}
            "WARNING invalid material data for nDMaterial ManzariDafalias material  with tag: 1"
    } {
        fails [list nDMaterial {*}$words] $message
    }
}

scenario "the sand model with a small-strain modulus refuses an a1 outside (0, 1]" {
    model basic -ndm 3
    set head {125 0.05 868}
    set tail {6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
    foreach a1 {2.0 1.0000001 0 -1 1e308 -1e308 2147483648 -2147483648} {
        fails [list nDMaterial ManzariDafaliasRO 1 {*}$head $a1 {*}$tail] \
            "WARNING invalid a1 for nDMaterial ManzariDafaliasRO material with tag: 1"
    }
    fails [list nDMaterial ManzariDafaliasRO 1 {*}$head inf {*}$tail] "WARNING invalid material data"
    silent [list nDMaterial ManzariDafaliasRO 1 {*}$head 1 {*}$tail]
    # A negative kappa makes the largest reduction less than none: there is none.
    silent [list nDMaterial ManzariDafaliasRO 2 {*}$head 0.5 {*}$tail -1]
}

# Where m does not open the yield cone, every stress under pressure lies outside the yield surface,
# and each update of the sand spent its iterations there: the first element took seconds. A
# tolerance below 0 is met by no iteration.
scenario "both sand models refuse a yield cone that does not open, and a tolerance below 0" {
    model basic -ndm 2 -ndf 2
    set forms {
        ManzariDafalias {125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100}
            {7.05 0.968 1.1 0.704 3.5 4 600 1.42} {2 2 1}
        ManzariDafaliasRO {125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100}
            {7.05 0.968 1.1 0.704 3.5 4 600 1.42} {2 2 2 1}
    }
    set tag 0
    foreach {form head tail options} $forms {
        incr tag
        foreach m {-1 0 -1e-12 -1e308} {
            fails [list nDMaterial $form $tag {*}$head $m {*}$tail] \
                "WARNING invalid m for nDMaterial $form material with tag: $tag - the opening of"
        }
        foreach tolerances {{-1 1e-7} {1e-7 -1e-300}} {
            fails [list nDMaterial $form $tag {*}$head 0.01 {*}$tail {*}$options {*}$tolerances] \
                "WARNING invalid TolF or TolR for nDMaterial $form material with tag: $tag"
        }
        nDMaterial $form $tag {*}$head 1e-12 {*}$tail {*}$options 0 0
    }
}

# No sand has a shear modulus at or below 0, a Poisson's ratio outside (-1, 0.5), a void ratio or a
# critical stress ratio at or below 0: each update of such a sand spent seconds before it failed or
# answered.
scenario "both sand models refuse a modulus, a Poisson's ratio or a void ratio that no sand has" {
    model basic -ndm 2 -ndf 2
    # For each form: its constants, and the positions of G0, nu, e_init, e0, Mc and c among them.
    set forms {
        ManzariDafalias {125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5
            4 600 1.42} {0 1 2 6 3 4}
        ManzariDafaliasRO {125 0.05 868 0.5 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05
            0.968 1.1 0.704 3.5 4 600 1.42} {0 1 5 9 6 7}
    }
    set tag 0
    foreach {form values at} $forms {
        incr tag
        foreach {name values_ why} {
            G0 {-1 0 -1e-300} "the shear modulus must be above 0"
            nu {0.5 0.6 -1 -2} "Poisson's ratio must lie in (-1, 0.5)"
            e_init {0 -1} "a void ratio must be above 0"
            e0 {0 -1} "a void ratio must be above 0"
            Mc {0 -1} "the critical stress ratio must be above 0"
            c {0 -0.5} "the ratio of the critical stress ratios must be above 0"
        } {
            set i [lindex $at [lsearch {G0 nu e_init e0 Mc c} $name]]
            foreach v $values_ {
                fails [list nDMaterial $form $tag {*}[lreplace $values $i $i $v]] \
                    "WARNING invalid $name for nDMaterial $form material with tag: $tag - $why"
            }
        }
        # The edges that a sand may have are taken.
        set edge [lreplace $values [lindex $at 1] [lindex $at 1] -0.99]
        set edge [lreplace $edge [lindex $at 3] [lindex $at 3] 1e-3]
        nDMaterial $form $tag {*}$edge
    }
}

scenario "an element asks a soil prototype for a form it lacks" {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
    nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42
    fails {element quad 1 1 2 3 4 1 PlaneStress 1} "ManzariDafalias::getCopy failed to get copy: PlaneStress"
    nDMaterial BoundingCamClay 2 1.8 1 1000 1.5 500 0 0.2 1 1
    fails {element quad 2 1 2 3 4 1 PlaneStress 2} "BoundingCamClay::getCopy failed to get copy: PlaneStress"
    silent {element quad 1 1 2 3 4 1 PlaneStrain 1}
}

# A brick of the Cam-clay model whose nodes all follow the strain (e, e, e, gamma_xy, 0, 0) of the
# series.
proc strainedClayBrick {mu_o e gamma} {
    strainedBrick [list BoundingCamClay 1 1.8 1.0 1000 1.5 $mu_o 0.0 0.3 50 1.5] $e $gamma 10
}

scenario "the elastic stage of the Cam-clay model is linear at any strain" {
    # p = bulk ev and the shear stress is mu_o gamma, however far the stage is taken.
    strainedClayBrick 300 [expr {-1.0 / 30}] 0.01
    setParameter -val 0 -ele 1 materialState
    set ok [analyze 1]
    setParameter -val 1 -ele 1 materialState
    equal $ok 0
    near [eleResponse 1 material 1 stress] {-100 -100 -100 3 0 0}
}

scenario "the points of a clay mesh made in the plastic stage say once why they fail" {
    strainedClayBrick 300 0 0
    setParameter -val 1 -ele 1 materialState
    set messages [captureMessages {
        foreach tag {2 3 4} {
            element stdBrick $tag 1 2 3 4 5 6 7 8 1
        }
    }]
    equal [regexp -all {plasticIntegrator - singular Jacobian} $messages] 1
}
