package require check

proc startModel {} {
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Steel01 1 2 1000 0.1
    nDMaterial ElasticIsotropic 1 1000 0.25
    section Elastic 1 200 3 5
    node 1 0 0
    node 2 1 0
}

scenario "wrong commands say what is wrong and register nothing" {
    startModel
    section ElasticMembranePlateSection 8 1 0 1
    foreach {words message} {
        {Foo 2} "WARNING could not create section Foo"
        {GenericND 2 1} "section GenericND is no longer available"
        {Elastic 2 200 3} "insufficient arguments\nWant: section Elastic tag? E? A? Iz? <Iy? G? J?>"
        {Elastic 2 200 x 5} "WARNING invalid A\nElastic section: 2\n"
        {Elastic 1 200 3 7} "could not add section to the domain\nElasticSection2d, tag: 1*I: 7"
        {Uniaxial 2 1 Q} "WARNING invalid code\nUniaxial section: 2"
        {Uniaxial 2 9 P} "does not exist\nuniaxial material: 9\nUniaxial section: 2"
        {Aggregator 2 1 P 1} "improper number of arguments for Aggregator"
        {Aggregator 2 1 Vy -section 9} "section does not exist\nsection: 9\nsection Aggregator: 2"
        {Aggregator 2 1 P 1 P 1 P -section 8} "order too big*to 11"
        {Parallel 2 1 9} "Component section: 9\tsection Parallel: 2"
        {WFSection2d 2 1 4 1 2 1 2 1 -foo} "could not create section WFSection2d"
        {WFSection2d 2 1 4 1 2 1 -2 1} "invalid nfdw\nWFSection2d section: 2"
        {RCSection2d 2 1 1 1 4 4 1 0.25 0.25 0.1 0 1 3} "invalid nfcore\nRCSection2d section: 2"
        {RCSection2d 2 1 1 1 4 4 1 0.25 0.25 0.1 -1 1 3} "invalid nfcore\nRCSection2d section: 2"
        {RCSection2d 2 1 1 1 4 4 1 0.25 0.25 0.1 2 0 3} "invalid nfcover\nRCSection2d section: 2"
        {RCSection2d 2 1 1 1 4 4 1 0.25 0.25 0.1 2 1 1} "invalid nfs\nRCSection2d section: 2"
        {RCTBeamSection2d 2 1 9 1 4 2 4 2 1 1 1 1 1 1 1 1 1 1} "ND material does not exist\nmaterial: 9"
        {LayeredShell 2 2 1 1 1 1} "number of layers must be larger than 2"
        {LayeredShell 2 3 1 1 1 1 1} "insufficient arguments"
        {LayeredShell 2 3 1 0 1 0 1 0} "invalid h"
        {PlateFiber 2 9 1} "nD material: 9\nPlateFiber section: 2"
        {Bidirectional 2 1 1 1 1 P Q} "invalid code 2 Q\nsection Bidirectional: 2"
    } {
        fails [list section {*}$words] $message
    }
    prints {section Elastic 2 200 3 5 80 0} "Input alpha <= 0.0"
}

scenario "sections print themselves" {
    startModel
    foreach {words text} {
        {ElasticTube 1 1 2 3 4} "ElasticTubeSection3d, tag: 1\n\tE: 1\n\td: 2\n\ttw: 3\n\tG: 4\n"
        {Aggregator 1 1 Vy -section 1} "\tSection, tag: 1\nElasticSection2d*\tUniaxial codes 3 \n\n"
        {WFSection2d 1 1 4 1 2 1 2 1} "\tSection code: 2 1 \n\tNumber of Fibers: 4\n\tCentroid: 0\nSteel01"
        {WFSection2d 1 1 4 1 2 1 2 1 -ndWarping} "code: 2 1 3 7 8 \n*\tShape factor, alpha = 1\n"
        {LayeredShell 1 3 1 1 1 2 1 3} "Total thickness h = 6\n*Layer 3, thickness h = 3\n"
    } {
        fails [list section {*}$words] $text
    }
}

scenario "a bar of an aggregated fiber section yields, and its damage is recorded" {
    startModel
    section Fiber 2 {patch rect 1 4 1 -1 0 1 1.5}
    section Aggregator 3 1 Vy -section 2
    fix 1 1 1
    fix 2 0 1
    element trussSection 1 1 2 3
    damageModel NormalizedPeak 1 0.024 -0.024 deformation
    recorder Damage 1 -file damage.out -section 1 -dof 0 -damage 1
    recorder Element -file fiber.out -ele 1 section 1 fiber 0.7 0 stress
    pattern Plain 1 Linear {load 2 4.5 0}
    test NormDispIncr 1e-12 10
    algorithm Newton
    analysis Static
    equal [analyze 2] 0
    near [nodeDisp 2 1] 0.012
    near [eleResponse 1 section 1 forceAndDeformation] {0.012 0 0 9 0 0}
    wipe
    near [readLines fiber.out] {1.5 3}
    near [readLines damage.out] {0.0625 0.5}
}

scenario "a parameter that one component of a parallel section holds reaches that component" {
    startModel
    section Uniaxial 2 1 P
    section Parallel 3 1 2
    element trussSection 1 1 2 3
    silent {parameter 1 element 1 section fy}
    near [getParamValue 1] 2
    updateParameter 1 4
    fix 1 1 1
    fix 2 0 1
    pattern Plain 1 Linear {load 2 6 0}
    test NormDispIncr 1e-12 10
    algorithm Newton
    analysis Static
    equal [analyze 1] 0
    # The elastic section carries 600 u, and the bar 1000 u up to its new strength of 4; with the
    # old one, 2, it would yield at u = 0.002 and stretch to 0.006.
    near [nodeDisp 2 1] 0.00375
    fails {parameter 2 element 1 section nothing} "names nothing in the model"
}
