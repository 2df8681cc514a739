package require check
source $testDirectory/../continuum/grids.tcl

proc strip {} {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 1200 0 1 0
    foreach {tag x y} {1 0 0  2 2 0  3 2 1  4 0 1} {node $tag $x $y 0}
}

scenario "shells that cannot work are refused" {
    strip
    section Elastic 2 1 1 1 1 1 1
    node 5 0 2 0 -ndf 3
    foreach {words message} {
        {shell 1 1 2 3 4}       {Want: element ShellMITC4 $tag $iNode $jNoe}
        {Shell 1 1 2 3 4 9}     "ERROR:  element ShellMITC4 1section 9 not found"
        {shell 1 1 2 3 4 2}     "failed to get a material of type: ShellSection"
        {shell 1 1 2 3 5 1}     "ShellMITC4::setDomain - node 5 NEEDS 6 dof"
        {shell 1 1 2 2 1 1}     "Jacobian"
    } {
        fails {element {*}$words} $message
    }
    prints {element shellMITC4 1 1 4 3 2 1 ignored} "ignoring ignored, which it does not read"
}

scenario "after one linear solve the sections hold that step's state" {
    strip
    element ShellMITC4 1 1 2 3 4 1
    foreach tag {1 4} {fix $tag 1 1 1 1 1 1}
    pattern Plain 1 Linear {foreach tag {2 3} {load $tag 3 0 0 0 0.005 0}}
    solve 1 Linear
    near [eleResponse 1 stresses] [concat {*}[lrepeat 4 {6 0 0 0.01 0 0 0 0}]] 1e-4
    near [lrange [eleResponse 1 strains] 0 3] {0.005 0 0 -1e-4} 1e-4
    near [eleResponse 1 material 2 force] {6 0 0 0.01 0 0 0 0} 1e-4
    prints {eleResponse 1 material} "need to specify more data"
    prints {print ele -flag -1 1} "EL_ShellMITC4\t1\t1\t1\t1\t2\t3\t4\t0.00\nPROP_3D\t1\t1\t1\t-1\tSHELL\t1.0\n"
    prints {print ele -flag -2 1} "STRESS\t1\t1\t3\tTOP\t6"
}

scenario "a section that fails fails the step" {
    strip
    nDMaterial J2 1 200 120 1 1 0 -360
    section PlateFiber 2 1 1
    element ShellMITC4 1 1 2 3 4 2
    foreach tag {1 4} {fix $tag 1 1 1 1 1 1}
    pattern Plain 1 Linear {load 2 30 0 0 0 0 0}
    defineStatics {LoadControl 1} Linear
    holds {[prints {analyze 1} "constituive"] < 0}
}

scenario "the drilling stiffness is the smallest membrane modulus, G h" {
    strip
    nDMaterial ElasticIsotropic 1 1200 0
    section PlateFiber 2 1 1
    element ShellMITC4 1 1 2 3 4 2
    foreach tag {1 2 3 4} {fix $tag 1 1 1 1 1 0}
    pattern Plain 1 Linear {foreach tag {1 2 3 4} {load $tag 0 0 0 0 0 3}}
    solve 1 Linear
    near [nodeDisp 3 6] 0.01 1e-6
}

# A strip of 2 by 1 with nodes numbered as a nine-node shell wants them.
proc strip9 {} {
    strip
    foreach {tag x y} {5 1 0  6 2 0.5  7 1 1  8 0 0.5  9 1 0.5} {node $tag $x $y 0}
}

scenario "nine-node shells that cannot work are refused, and the first one is announced once" {
    strip9
    section Elastic 2 1 1 1 1 1 1
    node 10 0 2 0 -ndf 3
    fails {element ShellMITC9 1 1 2 3 4 5 6 7 8 1} "ShellMITC9 element"
    foreach {words message} {
        {ShellMITC9 1 1 2 3 4 5 6 7 8 1}    {Want: element ShellMITC9 $tag $node1 $node2 .... $node9 $secTag}
        {shellMITC9 1 1 2 3 4 5 6 7 x 9 1}  "WARNING invalid integer tag: element ShellMITC9"
        {ShellNL 1 1 2 3 4 5 6 7 8 9 9}     "ERROR:  element ShellMITC9 1section 9 not found"
        {shellNL 1 1 2 3 4 5 6 7 8 9 2}     "failed to get a material of type: ShellSection"
        {ShellMITC9 1 1 2 3 4 5 6 7 8 10 1} "ShellMITC9::setDomain - node 10 NEEDS 6 dof"
        {ShellMITC9 1 1 2 3 4 7 6 5 8 9 1}  "Jacobian"
    } {
        set messages [captureMessages {catch {element {*}$words}}]
        holds {[string first "ShellMITC9 element" $messages] < 0}
        fails {element {*}$words} $message
    }
    equal [getEleTags] {}
}

scenario "a nine-node shell's sections hold the step's state after one linear solve" {
    strip9
    element ShellMITC9 1 1 2 3 4 5 6 7 8 9 1
    foreach tag {1 4 8} {fix $tag 1 1 1 1 1 1}
    pattern Plain 1 Linear {
        foreach {tag share} {2 1 3 1 6 4} {load $tag $share 0 0 0 0 0}
    }
    solve 1 Linear
    # 6 over the width of 1: ε = 6 / (1200 · 1) = 0.005 everywhere
    near [eleResponse 1 stresses] [concat {*}[lrepeat 9 {6 0 0 0 0 0 0 0}]] 1e-6
    near [lrange [eleResponse 1 strains] 64 66] {0.005 0 0} 1e-6
    near [eleResponse 1 material 9 force] {6 0 0 0 0 0 0 0} 1e-6
    equal [eleResponse 1 material 10 force] {}
    prints {print ele -flag -1 1} "EL_ShellMITC9\t1\t1\t1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t0.00\nPROP_3D"
    prints {print ele 1} "NL Nine Node Shell \nElement Number: 1\nNode 1 : 1"
}

scenario "the second Gauss point of a nine-node shell lies in the middle of its first side" {
    strip9
    element ShellMITC9 1 1 2 3 4 5 6 7 8 9 1
    recorder Element -xml points.xml -ele 1 stresses
    record
    remove recorders
    contains [readFile points.xml] {<GaussPoint number="2" eta="0" neta="-0.774597">}
}

scenario "DKGQ shells that cannot work are refused" {
    strip
    section Elastic 2 1 1 1 1 1 1
    node 5 0 2 0 -ndf 3
    foreach type {ShellDKGQ ShellNLDKGQ} {
        foreach {words message} [string map [list %s $type] {
            {%s 1 1 2 3 4}          {Want: element %s $tag $iNode $jNoe $kNode $lNode $secTag}
            {%s 1 1 2 3 x 1}        "WARNING invalid integer tag: element %s \n"
            {%s 1 1 2 3 4 9}        "ERROR:  element %s 1section 9 not found"
            {%s 1 1 2 3 4 2}        "%s::constructor - failed to get a material of type: ShellSection"
            {%s 1 1 2 3 5 1}        "%s::setDomain - node 5 NEEDS 6 dof"
            {%s 1 1 2 2 1 1}        "Jacobian"
        }] {
            fails {element {*}$words} $message
        }
    }
    equal [getEleTags] {}
    silent {element shellDKGQ 1 1 2 3 4 1}
    silent {element shellNLDKGQ 2 1 2 3 4 1}
}

scenario "after one linear solve the sections of DKGQ shells hold that step's state" {
    strip
    element ShellDKGQ 1 1 2 3 4 1
    element ShellNLDKGQ 2 1 2 3 4 1
    foreach tag {1 4} {fix $tag 1 1 1 1 1 1}
    # The drilling rotations are held: a side in tension would turn them.
    foreach tag {2 3} {fix $tag 0 0 0 0 0 1}
    pattern Plain 1 Linear {foreach tag {2 3} {load $tag 6 0 0 0 0 0}}
    solve 1 Linear
    # two elements in parallel, 6 each over the width of 1
    foreach tag {1 2} {
        near [eleResponse $tag stresses] [concat {*}[lrepeat 4 {6 0 0 0 0 0 0 0}]] 1e-9
        near [lrange [eleResponse $tag strains] 0 2] {0.005 0 0} 1e-9
    }
    prints {print ele -flag -1 2} "EL_ShellNLDKGQ\t2\t2\t1\t1\t2\t3\t4\t0.00\nPROP_3D"
    prints {print ele 1} "DKGQ Non-Locking Four Node Shell \nElement Number: 1"
    prints {print ele -flag -2 1} "STRESS\t1\t1\t3\tTOP\t6"
}
