package require check
source $testDirectory/../springs.tcl

# The packages are built into the directory that this test starts in.
set packages [pwd]

scenario "a package element of a built-in material yields, unloads and vibrates" {
    cd $packages
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Steel01 1 10 100 0.1
    prints {element Spring 1 1 2 1 8.0} "FOUND LIBRARY\npackage initialised\n"
    near [eigen -fullGenLapack 1] 25
    wipeAnalysis

    pattern Plain 1 {Path -time {0 1 2 3} -values {0 12 0 0}} {load 2 1}
    integrator LoadControl 0.5
    analysis Static
    equal [analyze 2] 0
    near [nodeDisp 2] 0.3

    # The initial stiffness is still that of the virgin material.
    setNodeVel 2 1 1.0
    setElementRayleighFactors 1 0 0 0.01 0
    near [eleResponse 1 dampingForces] {-1 1}

    algorithm ModifiedNewton -initial
    equal [analyze 2] 0
    near [nodeDisp 2] 0.18
    prints {print ele 1} "WrapperElement tag: 1 Nodes: 1 2"
}

scenario "the ground shakes the mass of a package element" {
    cd $packages
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element Spring 1 1 2 1 8.0
    pattern UniformExcitation 1 1 -accel {Linear -factor 5}
    analysis Transient
    equal [analyze 200 0.001] 0
    # 4 a + 100 u = -4 (5 t) from rest, at t = 0.2.
    near [nodeDisp 2] [expr {-0.2 * (0.2 - sin(1) / 5)}] 1e-4
}

scenario "a package element that cannot be made is not added" {
    cd $packages
    node 1 0
    node 2 1
    node 3 2 -ndf 2
    uniaxialMaterial Elastic 1 100
    foreach {words message} {
        {1 1 2.5} "VLM_GetIntInput -- error reading 4\n*failed in element function 3\n"
        {1 1 2 9 0} "no uniaxial material exists with tag 9"
        {1 1 9 1 0} "no Node 9 exists*could not add element of type: Spring to the domain"
        {1 1 3 1 0} "has 2 DOFs but its nodes have 3"
    } {
        fails {element Spring {*}$words} $message
    }
    equal [getEleTags] ""
    holds {![string match *LocalLibName* [captureMessages {element Spring 1 1 2 1 0}]]}
}

scenario "a package material sees the time step, and each copy has its own state" {
    cd $packages
    prints {uniaxialMaterial Kelvin 1 100 50} "FOUND LIBRARY\nFPUND FUNC NAME\n"
    fails {uniaxialMaterial Kelvin 2 100} "failed in element function 1\n*could not create"
    foreach node {1 2 3} {node $node $node}
    fix 1 1
    element truss 1 1 2 1.0 1
    element truss 2 2 3 2.0 1
    pattern Plain 1 Constant {load 3 40}
    integrator LoadControl 0.5
    analysis Static
    # Each step halves the gap to the spring's own strains, 0.4 and 0.2.
    equal [analyze 2] 0
    near [concat [nodeDisp 2] [nodeDisp 3]] {0.3 0.45}
}

scenario "a package solid serves bricks and plane-strain quads" {
    cd $packages
    foreach {ndm block} {
        2 {block2D 1 1 1 1 quad {1 PlaneStrain 1} {1 0 0  2 2 0  3 2 1  4 0 1}}
        3 {block3D 1 1 1 1 1 stdBrick 1 {
            1 0 0 0  2 2 0 0  3 2 1 0  4 0 1 0  5 0 0 1  6 2 0 1  7 2 1 1  8 0 1 1}}
    } {
        wipe
        model basic -ndm $ndm -ndf $ndm
        nDMaterial Solid 1 100
        {*}$block
        # Simple shear under a stress of 10, held so that the faces can only slide along y.
        fixX 0 {*}[lrepeat $ndm 1]
        fixX 2 {*}[lrange {1 0 1} 0 $ndm-1]
        pattern Plain 1 Linear {
            foreach node [lrange {2 4 6 8} 0 [expr {2 * $ndm - 3}]] {
                load $node {*}[lrange [list 0 [expr {5.0 / ($ndm - 1)}] 0] 0 $ndm-1]
            }
        }
        analysis Static
        equal [analyze 1] 0
        near [nodeDisp 4 2] 0.4
    }
    fails {nDMaterial Solid 2 stiff} "Tcl_addWrapperNDMaterial - failed in element function 1\n"
    fails {nDMaterial Kelvin 2 100 50} "Tcl_addWrapperNDMaterial - failed in element function 0\n"
}

scenario "a limit curve of a package is registered under its tag" {
    cd $packages
    limitCurve Limit 1 0 0 0 0 0
    fails {limitCurve Limit 1 0 0 0 0 0}
    fails {limitCurve Limit x 0 0 0 0 0} "failed in limit curve function -1\n"
    prints {limitCurve Distant 2 0 0 0 0 last} "8 words, from limitCurve to last\n"
    fails {limitCurve Distant 1 0 0 0 0 0} "similar tag exists"
}

scenario "a system, an algorithm and a recorder of packages run an analysis" {
    cd $packages
    chain 1
    pattern Plain 1 Linear {load 2 10}
    system Dense
    holds {![string match *LocalLibName* [captureMessages {system Dense}]]}
    loadPackage Probe supplyAlgorithm
    recorder Clock now
    fails {recorder Clock} "VLM_GetStringInput -- error reading 2\n"
    analysis Static
    prints {analyze 2} "now 1\nnow 2\n"
    near [nodeDisp 2] 0.2
    near [captureMessages printA] 100
    prints {print algorithm} ModifiedNewton
}

scenario "section and basic queries, put to the element of a creation routine" {
    cd $packages
    node 1 0
    prints {element Probe 1 1} "TclFuncName: VLM_Probe\n"
    fails {element Probe 2} "VLM_GetIntInput -- error reading 3\n"
    fails {element Probe 1 1} "could not add element of with tag: 1"

    equal [sectionForce 1 2 2] [format %12.8g 1.5]
    equal [sectionLocation 1 1] [format %12.8g 0.5]
    equal [sectionStiffness 1 2] [format [string repeat "%12.8g " 4] 1 2 3 4]
    equal [basicForce 1] "  0.50000000   1.50000000 "
    near [basicStiffness 1] {1 2 3 4}
    equal [list [sectionForce 1 1 1] [sectionWeight 1 1] [basicDeformation 1]] {0.0 0.0 0.0}
    fails {sectionForce 1 2 3} "has no entry 3"
    fails {sectionFlexibility 9 1} "sectionFlexibility element with tag 9 not found in domain \n"
    fails {basicForce x} "WARNING basicForce eleTag? dofNum? - could not read eleTag? \n"
    silent {catch {sectionForce 1 2} usage}
    equal $usage "WARNING want - sectionForce eleTag? secNum? dof? \n"

    # The parameter is left inactive without a response, and without the element.
    parameter 1 element 1 any
    fails {sensSectionForce 1 1 1 1} "active 7\n*gives no response to \"section 1 dsdh\"\nactive 0\n"
    fails {sensSectionForce 9 1 1 1} "active 7\n*active 0\n"
}

scenario "the section tester, on a section that loadPackage registers" {
    cd $packages
    model sectionTest
    loadPackage Probe addSection
    fails {loadPackage Probe addSection} "the routine failed"
    sectionTest 1
    strainSection 1 10
    equal [stressSection] "2.1000000000e+01 4.3000000000e+01"
    near [tangSection] {1 2 3 4}
    fails {strainSection 1} "takes 2 deformations"
}

scenario "integrators of a package" {
    cd $packages
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 16.0
    element truss 1 1 2 1.0 1
    pattern Plain 1 Linear {load 2 1.0}
    analysis Static
    fails {integrator Static Scheme} "Static Integrator Not Found"
    integrator Static Scheme 0.25
    analyze 1
    near [nodeDisp 2 1] [expr {0.25 / 16}]

    wipeAnalysis
    integrator Transient Scheme 0.5 0.5
    analysis Transient
    analyze 1 0.5
    near [nodeDisp 2 1] [expr {0.25 / 16 + 0.5 / (16 + 1 / (0.5 * 0.5**2))}]
}

scenario "a package sees the command layer" {
    cd $packages
    model basic -ndm 2
    node 1 0 0
    analysis Static
    prints {loadPackage Probe describe} [join [list "describe in [pwd]" "2 words, from Probe" \
        "ndm 2 ndf 3" "algorithm 1 static 1 transient 0 modes 1" \
        "VLM_GetNodeCrd - crd size mismatch" "Actual crd size is: 2"] \n]
    equal [catch {loadPackage Probe missing}] 1
    fails {loadPackage Missing} "LocalLibName: Missing.so\nError: Could not find function: Missing"
}

scenario "a package installs a datastore of its own" {
    set store [pwd]/db
    cd $packages
    node 1 0
    fails {database Probe}
    database Probe $store
    save 1
    node 2 1
    restore 1
    near [getNodeTags] 1
}
