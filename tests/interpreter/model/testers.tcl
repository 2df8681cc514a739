package require check

scenario "the uniaxial tester drives a copy and commits every n-th step" {
    foreach {count stress} {1 -10 2 0} {
        model test $count
        uniaxialMaterial ElasticPP 1 100.0 0.1
        uniaxialTest 1
        strainUniaxialTest 0.5
        equal [list [stressUniaxialTest] [tangUniaxialTest]] {1.0000000000e+01 0.0000000000e+00}
        strainUniaxialTest 0.0
        near [stressUniaxialTest] $stress

        uniaxialTest 1
        strainUniaxialTest 0.01
        near [stressUniaxialTest] 1
    }
}

scenario "the section tester commits every n-th step too" {
    foreach {count force} {1 -10 2 0} {
        model sectionTest $count
        uniaxialMaterial ElasticPP 1 100.0 0.1
        section Aggregator 1 1 P 1 Mz
        sectionTest 1
        strainSection 0.5 0.01
        near [tangSection] {0 0 0 100}
        strainSection 0.0 0.02
        near [stressSection] [list $force 2]
    }
}

scenario "a failed selection leaves nothing active" {
    model test
    uniaxialMaterial Elastic 1 100.0
    uniaxialTest 1
    fails {uniaxialTest one} "could not read matID: uniaxialTest matID?"
    stressUniaxialTest
    fails {uniaxialTest 9} "no material found with matID"
    fails stressUniaxialTest "no active UniaxialMaterial"
    silent {strainUniaxialTest 0.01}
}

scenario "a tester's commands end with it" {
    model test
    model sectionTest
    equal [info commands uniaxialTest] ""
    fails {sectionTest 9} "no material found with sectionID"
    fails stressSection "no active section"
    fails {strainSection 0.1 x} "want: strainSection"
}
