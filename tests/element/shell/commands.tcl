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
    silent {element shellMITC4 1 1 4 3 2 1 ignored}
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
