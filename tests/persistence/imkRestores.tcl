# The deteriorating IMK laws, alone, inside the wrappers and in beams, shaken past yield, saved in
# the middle of a branch or just after a reversal and restored after `wipe`, over the model that
# went on and in a new process: every later step is the one of the run that went on, to the bit.
package require check
package require restores

# Ke 1000 and a yield of 1 on both sides, every mode of deterioration on.
set imk {1000 0.05 0.05 1 -1 10 10 10 10 1 1 1 1 0.02 0.02 0.05 0.05 0.3 0.3 0.5 0.5 1 1}
set pinch {0.3 0.3 0.5}
set laws [list \
    [list Bilin {*}$imk] \
    [list Bilin02 {*}$imk] \
    [list ModIMKPeakOriented {*}$imk] \
    [list ModIMKPeakOriented02 {*}$imk] \
    [list ModIMKPinching {*}[lrange $imk 0 4] {*}$pinch {*}[lrange $imk 5 end]] \
    [list ModIMKPinching02 {*}[lrange $imk 0 4] {*}$pinch {*}[lrange $imk 5 end]]]

# Each wrapper, as material 10 around material 1 (material 3 an elastic partner).
set wrappers {
    Parallel {Parallel 10 1 3}
    Series {Series 10 1 3}
    MinMax {MinMax 10 1 -min -1 -max 1}
    Fatigue {Fatigue 10 1}
    InitStrain {InitStrain 10 1 0.0002}
}

# A unit mass on a spring of material `spring` beside an elastic one of 500, under a swinging force
# of amplitude 3 that takes the spring past yield both ways.
proc spring {law {wrapper {}} {spring 1}} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0 -mass 1
    fix 1 1
    uniaxialMaterial [lindex $law 0] 1 {*}[lrange $law 1 end]
    uniaxialMaterial Elastic 2 500
    uniaxialMaterial Elastic 3 5000
    if {$wrapper ne {}} {
        uniaxialMaterial {*}$wrapper
    }
    element zeroLength 1 1 2 -mat $spring -dir 1
    element zeroLength 2 1 2 -mat 2 -dir 1
    timeSeries Trig 1 0 100 0.5 -factor 3
    pattern Plain 1 1 {load 2 1}
}

# A hinge of the law as a section of a zero-length element, beside an elastic one, swung by a
# moment.
proc hinge {law} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0 -mass 0 0 1
    fix 1 1 1 1
    fix 2 1 1 0
    uniaxialMaterial [lindex $law 0] 1 {*}[lrange $law 1 end]
    uniaxialMaterial Elastic 2 500
    section Uniaxial 1 1 Mz
    element zeroLengthSection 1 1 2 1
    element zeroLength 2 1 2 -mat 2 -dir 3
    timeSeries Trig 1 0 100 0.5 -factor 3
    pattern Plain 1 1 {load 2 0 0 1}
}

# A cantilever of displacement-based elements on fibres of the law, swung at its tip.
proc cantilever {law} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial [lindex $law 0] 1 {*}[lrange $law 1 end]
    swungCantilever dispBeamColumn
}

set analysis [plainSteps FullGeneral 300 {Newmark 0.5 0.25}]

# Saved just after the first reversal, and in the middle of the yielding branch that follows.
set saves {18 31}

foreach law $laws {
    set name [lindex $law 0]
    foreach saved $saves {
        scenario "a spring of $name shaken and saved after $saved steps goes on exactly" {
            goesOnAfterRestores [list spring $law] $analysis $saved
        }
        scenario "a hinge of $name saved after $saved steps goes on exactly" {
            goesOnAfterRestores [list hinge $law] $analysis $saved
        }
        scenario "a fibre cantilever of $name saved after $saved steps goes on exactly" {
            goesOnAfterRestores [list cantilever $law] $analysis $saved
        }
    }
}

# Each wrapper around another law of the family.
set i 0
dict for {name wrapper} $wrappers {
    set law [lindex $laws [expr {$i % [llength $laws]}]]
    incr i
    foreach saved $saves {
        scenario "a $name spring of [lindex $law 0] saved after $saved steps goes on exactly" {
            goesOnAfterRestores [list spring $law $wrapper 10] $analysis $saved
        }
    }
}
