package require check

scenario "the builder gives nodes their dimension and degrees of freedom" {
    foreach {options coordinates ndf} {
        {-ndm 1} {1} 1
        {-ndm 2} {1 2} 3
        {-NDM 3} {1 2 3} 6
        {-ndf 2 stray -ndm 2} {1 2} 2
        {-ndm 2 -ndf} {1 2} 3
    } {
        wipe
        model BasicBuilder {*}$options
        node 1 {*}$coordinates
        near [nodeCoord 1] $coordinates
        equal [llength [nodeDisp 1]] $ndf
    }
}

scenario "words are read as numbers as Tcl reads them" {
    model basic -ndm 3
    foreach {tag coordinates expected} {
        1 {0 -0 7} {0 0 7}
        2 {0.5 -12.25 3.} {0.5 -12.25 3}
        010 {010 1e2 0x10} {8 100 16}
        { 4 } {{ 2 } +2 -0.0} {2 2 0}
        5 {00.5 123456789012 -0.0625} {0.5 123456789012 -0.0625}
    } {
        node $tag {*}$coordinates
        near [nodeCoord [expr {$tag}]] $expected
    }
    fails {node 6 1 2 1.5.} "expected floating-point number"
}

scenario "a number word is finite, as it is a number" {
    model basic -ndm 2
    node 1 0 0
    foreach {command message} {
        {node 9 inf 0} "WARNING invalid XCoordinate"
        {node 9 0 -Inf} "WARNING invalid YCoordinate"
        {node 9 1e400 0} {expected a finite floating-point number but got "1e400"}
        {node 9 nan 0} "Not a Number"
        {timeSeries Path 1 -dt 1 -values {1 inf}} "WARNING problem reading path data value inf"
        {pattern Plain 1 Linear {load 1 -inf 0 0}} "WARNING invalid force"
    } {
        fails $command $message
    }
    equal [llength [getNodeTags]] 1
}

scenario "only a model command that succeeds empties the registries" {
    model basic -ndm 2
    uniaxialMaterial Elastic 1 100
    foreach {words message} {
        {} "need to specify a model type"
        {bsic -ndm 2} "model builder type bsic not supported"
        {basic -ndf} "incorrect number of command arguments"
        {basic -ndf 3} "need to specify ndm"
        {basic -ndm two} "error reading ndm: two"
        {basic -ndm 2 -ndf -3} "error reading ndf: -3"
        {basic -ndm 4} "specified ndm, 4, will not work"
        {test often} "expected integer"
    } {
        fails {model {*}$words} $message
    }
    wipe
    fails {uniaxialMaterial Elastic 1 200} "could not add"
    model basic -ndm 2
    uniaxialMaterial Elastic 1 200
}

scenario "the commands of lumped plasticity refuse a type that they do not know" {
    fails {plasticMaterial Bogus 1} "Unknown PlasticMaterial"
    fails {ysEvolutionModel Bogus 1} "YS_Evolution type: Bogus\n"
    fails {yieldSurface_BC Bogus 1} "unknown yield surface type \nInput command: yieldSurface_BC"
    fails {cyclicModel Linear 1}
}

scenario "build runs once" {
    prints {build extra} "WARNING build - ignoring extra, which it does not read\n"
    fails build "already been built"
}

scenario "node options and mass" {
    model basic -ndm 2
    node 1 3 4 -ndf 2 -vel 5 6 stray -mass 1 2 -disp 0.1 0.2
    near [list [nodeMass 1 1] [nodeMass 1 2]] {1 2}
    near [nodeDisp 1] {0.1 0.2}
    near [nodeVel 1] {5 6}
    mass 1 7 8
    near [nodeMass 1 2] 8

    foreach {command message} {
        {node 2 0} "insufficient arguments\nInput command: node 2 0 \nWant: node"
        {node 2 0 y} "invalid YCoordinate\nnode: 2\n"
        {node 2 0 0 -ndf 0} "invalid nodal ndf given for node 2"
        {node 2 0 0 -mass 1 1} "incorrect number of nodal mass terms\nnode: 2\n"
        {node 2 0 0 -vel 1 v 1} "invalid nodal vel term\nnode: 2, dof: 2\n"
        {node 1 0 0} "failed to add node to the domain\nnode: 1\n"
        {mass 1 1 1 1} "failed to set mass at node 1"
        {mass 9 1 1} "failed to set mass at node 9"
    } {
        fails $command $message
    }
    equal [getNodeTags] "1 "
    near [nodeCoord 1] {3 4}
    near [nodeMass 1 1] 7
}

scenario "the element command reports the type and adds nothing" {
    node 1 0
    node 2 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    fails element "need to specify an element type"
    fails {element truss 2 1 2 A 1} "unable to create element of type : truss\n"
    fails {element truss 1 1 2 1.0 1} "could not add element of with tag: 1 and of type: Truss"
    fails {element strut 2 1 2} "TclFuncName: VLM_strut\nERROR -- element of type strut not known"
    equal [getEleTags] "1 "
}
