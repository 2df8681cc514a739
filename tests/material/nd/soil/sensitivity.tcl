# Gradients of the displacement of a soil element by its material parameters, by direct
# differentiation, against central differences of runs with the parameter moved both ways.
package require check

# A unit plane-strain quad fixed at its base and sheared at its top along the load factors
# `path`, `steps` steps from each factor to the next. `material` is an nDMaterial command in
# which @ stands for the value of the parameter `word`. With `withGradient` the gradient is
# computed after every step. Gives the top displacement and its gradient at each factor.
proc shearedQuad {material word value path steps withGradient} {
    wipeReliability
    wipe
    reliability
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    node 3 1 1
    node 4 0 1
    fix 1 1 1
    fix 2 1 1
    {*}[string map [list @ $value] $material]
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Path 1 -time [lsearch -all [lrepeat [llength $path] 0] 0] -values $path
    pattern Plain 1 1 {
        load 3 7.5 0
        load 4 7.5 0
    }
    parameter 1 element 1 $word
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl [expr {1.0 / $steps}]
    if {$withGradient} {
        sensitivityAlgorithm -computeAtEachStep
    }
    analysis Static
    set results {}
    foreach factor [lrange $path 1 end] {
        equal [analyze $steps] 0
        lappend results [nodeDisp 3 1] [expr {$withGradient ? [sensNodeDisp 3 1 1] : 0}]
    }
    return $results
}

# The gradient by `word` agrees with the central difference of step `h` at every factor of
# `path`, whatever the number of steps.
proc gradientsAgree {material word value h path} {
    foreach steps {1 2 10} {
        set gradients [shearedQuad $material $word $value $path $steps 1]
        set above [shearedQuad $material $word [expr {$value + $h}] $path $steps 0]
        set below [shearedQuad $material $word [expr {$value - $h}] $path $steps 0]
        foreach {- gradient} $gradients {up -} $above {down -} $below {
            near $gradient [expr {($up - $down) / (2 * $h)}] 1e-5
        }
    }
}

set clay {nDMaterial MultiYieldSurfaceClay 1 2 0.0 1e4 2e4 @ 0.1 0 100 0 20}
set clayByG {nDMaterial MultiYieldSurfaceClay 1 2 0.0 @ 2e4 30 0.1 0 100 0 20}
set clayByK {nDMaterial MultiYieldSurfaceClay 1 2 0.0 1e4 @ 30 0.1 0 100 0 20}

scenario "the clay's gradients agree with differences over any number of steps" {
    gradientsAgree $clay cohesion 30.0 1e-4 {0 1}
    gradientsAgree $clayByG G 1e4 0.1 {0 1}
}

scenario "the clay's gradients agree with differences when the shear reverses" {
    foreach {material word value h} [list $clay cohesion 30.0 1e-4 $clayByG G 1e4 0.1 \
                                         $clayByK K 2e4 0.1] {
        gradientsAgree $material $word $value $h {0 1 -0.6 0.8}
    }
}
