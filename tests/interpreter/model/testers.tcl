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

# A bar that refuses a shortening beyond 0.95 beside an elastic-plastic spring that yields at
# 0.001: where the bar refuses, the spring has flowed in its trial, which a commit would keep.
# Drives the pair under a tester of `count` (1 or 2) steps a commit, through a section where
# `section` says so, along a path whose refused strain comes at a step to commit and is left out
# unless `refuse` says to try it; gives the stresses after the other strains.
proc refusedPath {count section refuse} {
    lassign [lindex {
        {test strainUniaxialTest stressUniaxialTest "the material refused the strain"}
        {sectionTest strainSection stressSection "the section refused the deformations"}
    } $section] kind strainCommand stressCommand refusal
    model $kind $count
    uniaxialMaterial ReinforcingSteel 1 60 90 29000 800 0.006 0.1
    uniaxialMaterial ElasticPP 2 100 0.001
    uniaxialMaterial Parallel 3 1 2
    if {$section} {
        section Aggregator 1 3 P
        sectionTest 1
    } else {
        uniaxialTest 3
    }
    set stresses {}
    foreach strain {0.0001 -0.99 0.01 0.0} {
        if {$strain == -0.99} {
            if {$refuse} {
                fails [list $strainCommand $strain] "WARNING $strainCommand - $refusal"
            }
            continue
        }
        $strainCommand $strain
        lappend stresses [$stressCommand]
    }
    return $stresses
}

scenario "a strain that the law refuses where it would be committed fails, and the next is committed" {
    foreach {count section} {1 0 2 0 1 1} {
        equal [refusedPath $count $section 1] [refusedPath $count $section 0]
    }
}

scenario "an answer that overflows is refused where it would be committed, and the state stays" {
    # E = 1e308 takes a strain of 2 past the largest double.
    foreach {kind material strain answer} {
        test {uniaxialMaterial Elastic 1 1e308} 2 "the material answered a stress of inf"
        test {uniaxialMaterial Elastic 1 1e308} -2 "the material answered a stress of -inf"
        sectionTest {uniaxialMaterial Elastic 2 1e308; section Aggregator 1 2 P} 2
        "the section answered forces that are not finite"
    } {
        wipe
        model $kind 1
        eval $material
        lassign [expr {$kind eq "test" ? {uniaxialTest strainUniaxialTest stressUniaxialTest}
                                       : {sectionTest strainSection stressSection}}] \
            select strainIt stressOf
        $select 1
        $strainIt [expr {$strain / 4}]
        set committed [$stressOf]
        fails [list $strainIt $strain] "WARNING $strainIt - $answer"
        equal [$stressOf] $committed
        $strainIt [expr {$strain / 2}]
        near [$stressOf] [expr {$strain * 5e307}]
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
