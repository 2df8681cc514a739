package require check

# The stress of material 1 at each strain in turn.
proc follow {strains} {
    uniaxialTest 1
    set path {}
    foreach strain $strains {
        strainUniaxialTest $strain
        lappend path [stressUniaxialTest]
    }
    return $path
}

scenario "each backbone follows its published curve, both ways where it is odd" {
    foreach {definition strains expected} {
        {Raynor 1 200000 400 600 0.01 0.1 3 1000} {0.001 0.006 0.05 -0.05 0.2}
            {200 404 567.0781893 -567.0781893 600}
        {Mander 1 -30 0.002 25000} {0.001 -0.002 -0.004} {0 -30 -20.958929}
        {ReeseStiffClayBelowWS 1 1000 0.01 0.5 10} {0.002 0.004 -0.004} {2 3.1622777 -3.1622777}
        {ReeseSand 1 1000 0.05 8 0.1 10} {0.004 0.075 0.2 -0.2} {4 9 10 -10}
        {ReeseSoftClay 1 10 0.01 3} {0.01 0.08 0.5 -0.01} {5 10 10 -5}
        {Arctangent 1 10 -0.01 1} {0.01 -0.01 0} {10 -10 0}
        {Trilinear 1 0.001 100 0.003 150 0.01 160} {-0.001 0.002 0.0065 0.02} {-100 125 155 160}
        {Bilinear 1 0.001 100 0.011 200} {0.0005 0.006 0.02} {50 150 200}
    } {
        wipe
        model test 1
        hystereticBackbone {*}$definition
        uniaxialMaterial Backbone 1 1
        near [follow $strains] $expected 1e-7
    }
}

scenario "a backbone material has no history and starts at the curve's slope" {
    model test 1
    hystereticBackbone Mander 1 30 0.002 25000
    uniaxialMaterial Backbone 1 1
    set there [follow {-0.004}]
    near [tangUniaxialTest] [expr {15000 * 2.5 * 1.5 * (1 - 2 ** 2.5) / (1.5 + 2 ** 2.5) ** 2}] 1e-9
    near [follow {-0.006 -0.001 -0.004}] [list {*}[follow {-0.006 -0.001}] {*}$there] 1e-12
}

scenario "backbones of undefined values are refused; those that are merely odd are warned of" {
    model basic -ndm 1
    foreach {words message} {
        {Arctangent 1 10 0 1} "gammaY is zero"
        {Trilinear 1 0.001 100 0.001 150 0.01 160} "input backbone is not unique (one-to-one)"
        {Bilinear 1 0.02 100 0.01 200} "input backbone is not unique (one-to-one)"
        {Raynor 1 200000 400 600 0.1 0.1 3 1000} "Esilonsm-Epsilonsh <= 0"
        {ReeseStiffClayBelowWS 1 1000 -0.01 0.5 10} "y50 < 0"
        {ReeseStiffClayBelowWS 1 1000 0.01 -0.5 10} "As < 0"
        {ReeseStiffClayBelowWS 1 1000 0.01} "Want: hystereticBackbone ReeseStiffClayBelowWS tag? Esi? y50? As?  Pc?"
        {Mander 1 30 x 25000} "WARNING invalid hystereticBackbone Mander epsc"
    } {
        fails [list hystereticBackbone {*}$words] $message
    }
    prints {hystereticBackbone Raynor 1 200000 400 600 0.001 0.1 3 1000} "Esilony > Epsilonsh"
    fails {hystereticBackbone Bilinear 1 0.001 100 0.011 200} \
        "could not add hystereticBackbone*TrilinearBackbone, tag: 1\n\te1: 0.001, s1: 100\n"
    fails {uniaxialMaterial Backbone 2 5} "backbone does not exist\nbackbone: 5\nuniaxialMaterial Backbone: 2"
    uniaxialMaterial Backbone 2 1
    fails {uniaxialMaterial Backbone 2 1} "could not add"
}
