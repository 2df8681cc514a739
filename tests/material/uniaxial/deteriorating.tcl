package require check

# The stress of a copy of material 1 at each strain, each committed; under `model test 1`.
proc stressesAlong {strains} {
    uniaxialTest 1
    set stresses {}
    foreach strain $strains {
        strainUniaxialTest $strain
        lappend stresses [stressUniaxialTest]
    }
    return $stresses
}

scenario "a limit-state material without a curve reloads to the opposite peak" {
    model test 1
    uniaxialMaterial LimitState 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1 0 0
    near [stressesAlong {0.2 0.15 0}] [list 11 6 [expr {-0.09 * 10 / 0.19}]]
    fails {uniaxialMaterial LimitState 2 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1} \
        "insufficient arguments\nInput command: *<curveTag? curveType?>*could not create uniaxialMaterial LimitState"
    fails {uniaxialMaterial LimitState 2 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1 0 0 0 5 1} \
        "none found with tag: 5\nWARNING limit curve does not exist\nlimit curve: 5\nLimitStateMaterial: 2\n*could not create"
    fails {uniaxialMaterial LimitState 2 10 0.1 x 0.6 -10 -0.1 -15 -0.6 0.5 0.5 0 0} \
        "WARNING invalid mom2p\nLimitState material: 2\n"
}
