package require check

# A bar of unit length and area, fixed at one end, under a load that grows by one a step.
proc loadedBar {matTag} {
    node 1 0
    node 2 1
    fix 1 1
    element truss 1 1 2 1.0 $matTag
    pattern Plain 1 Linear {load 2 1}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormUnbalance 1e-10 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

scenario "a series converges to the sum of its components' strains" {
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Steel01 2 1.5 100 0.1
    uniaxialMaterial Series 3 1 2
    loadedBar 3
    equal [analyze 2] 0
    near [nodeDisp 2 1] 0.085
    near [eleResponse 1 material strains] {0.02 0.065} 1e-5
}

scenario "a series does not carry more than its weakest component" {
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial ElasticPP 2 100 0.015
    uniaxialMaterial Series 3 1 2
    loadedBar 3
    equal [analyze 1] 0
    holds {[analyze 1] < 0}
    near [nodeDisp 2 1] 0.02
}

scenario "a parameter reaches a law through its wrapper" {
    uniaxialMaterial Steel01 1 1.5 100 0.1
    uniaxialMaterial InitStrain 2 1 0.0
    loadedBar 2
    parameter 1 element 1 material fy
    near [getParamValue 1] 1.5
    updateParameter 1 0.5
    equal [analyze 1] 0
    near [nodeDisp 2 1] 0.055
}

scenario "a damage-driven bilinear spring names itself and its damage columns in XML" {
    uniaxialMaterial Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 0 0 0
    loadedBar 1
    recorder Element -xml damage.xml -ele 1 material damage
    recorder Element -xml none.xml -ele 1 material nothing
    equal [analyze 1] 0
    wipe
    contains [readFile damage.xml] [join {
        {<UniaxialMaterialOutput matType="Bilinear" matTag="1">} <ResponseType>str_damaga<
        >stf_damaga< >cap_damaga< </UniaxialMaterialOutput> <Data> {0 0 0} </Data>
    } *]
    contains [readFile none.xml] {<UniaxialMaterialOutput matType="Bilinear" matTag="1"*>}
}
