package require check

# Jumps out to 50 times and more the yield strain, each way, back to zero and repeated.
set jumps {0 0.001 -0.001 0.01 -0.01 0.05 -0.05 0.2 -0.2 0.5 -0.5 1 -1 0 0 2 2 -2 0}
# Cycles that grow by 1.6 from 1e-5 to 0.5, each out and back twice on each side.
set cycles {}
for {set amplitude 1e-5} {$amplitude < 0.6} {set amplitude [expr {$amplitude * 1.6}]} {
    foreach share {0.5 1 1 0.5 0 -0.5 -1 -1 -0.5 0 0} {
        lappend cycles [expr {$share * $amplitude}]
    }
}

# Drives material 1 along the strains, each committed: the strains it refused, and the stress and
# tangent of the last.
proc exhaust {strains} {
    uniaxialTest 1
    set refused {}
    foreach strain $strains {
        if {[catch {strainUniaxialTest $strain} message]} {
            contains $message "refused the strain"
            lappend refused $strain
            continue
        }
        set stress [stressUniaxialTest]
        set tangent [tangUniaxialTest]
        if {![string is double -strict $stress] || [regexp -nocase {nan|inf} "$stress $tangent"]} {
            error "at a strain of $strain the stress is $stress and the tangent $tangent"
        }
    }
    return [list $refused $stress $tangent]
}

scenario "a law spent by large cycles answers with numbers or refuses the strain" {
    # A Clough spring, by energy or by a damage model, that lost its strength and its unloading
    # stiffness keeps the least stiffness that the law names a total loss; a fractured bar
    # carries nothing again; a steel whose asymptotes crossed has no branch back from beyond them.
    foreach {material strains refused stress tangent} [list \
        {Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 1 1 1 1 1} $jumps {} 2e-7 1e-7 \
        {Clough 1 1000 100 -100 0.05 0 -0.2 0.3 -0.3 0.5 0.5 0.5 0.5 1 1 1 1} $jumps {} 0 0 \
        {CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 7 7 7 7} $cycles {} 0 0 \
        {Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600 0.9 1} $jumps {} 0 0 \
        {SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15} $jumps {1 0 0 2 2 0} -4346.27 2000.14 \
    ] {
        wipe
        model test 1
        damageModel Kratzig 7 1 -1
        uniaxialMaterial {*}$material
        lassign [exhaust $strains] gotRefused gotStress gotTangent
        equal $gotRefused $refused
        near [list $gotStress $gotTangent] [list $stress $tangent] 1e-3
    }
}
