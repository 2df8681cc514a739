# What the frame elements report: responses, parameters and printed forms.
package require check
source $testDirectory/frames.tcl

# A member of length 4, fixed at node 0, whose other end sways by a force of 3 without turning.
proc swayed {words args} {
    planeModel
    cantilever $words 1 {4 0} {*}$args
    fix 1 0 0 1
    pattern Plain 1 Linear {load 1 2 3 0}
    solve
}

proc swayedInSpace {words} {
    spaceModel
    cantilever $words 1 {4 0 0}
    fix 1 0 0 0 0 0 1
    pattern Plain 1 Linear {load 1 2 3 1 5 0 0}
    solve
}

proc printed {args} {
    file delete printed.txt
    print printed.txt ele {*}$args
    readFile printed.txt
}

foreach type {forceBeamColumn dispBeamColumn} {
    scenario "sections are found by number, by place and all together: $type" {
        swayed "$type 1 Lobatto 1 3"
        near [eleResponse 1 integrationPoints] {0 2 4}
        near [eleResponse 1 integrationWeights] [values 4/6. 16/6. 4/6.] 1e-6
        near [eleResponse 1 basicStiffness] {1500 0 0  0 1000 500  0 500 1000} 1e-6
        near [eleResponse 1 section 3 force] {2 -6} 1e-6
        near [eleResponse 1 sectionX 3.1 force] {2 -6} 1e-6
        near [eleResponse 1 sectionX 1.0 force] {2 6} 1e-6
        near [eleResponse 1 section force] {2 6 2 0 2 -6} 1e-6
        near [eleResponse 1 -section 3.0 force] {2 -6} 1e-6
        foreach request {{section 4 force} {section 2} section {sectionX 1} {section 1 nothing}} {
            equal [eleResponse 1 {*}$request] ""
        }
        # A section number is read whole, and counts from 1.
        foreach number {-1 0 abc 3x 1e10 2147483648} {
            fails [list eleResponse 1 section $number force] \
                "WARNING eleResponse - element 1 has no section $number"
        }
        foreach number {-1 0} {
            fails [list sectionForce 1 $number 1] "- secNum? $number is no section number"
        }
        fails {sectionForce 1 2147483648 1} "could not read secNum?"
        # A place is a number: a word that is none was the place 0.
        fails {eleResponse 1 sectionX abc force} "WARNING eleResponse - element 1 has no section at abc"
        fails {eleResponse 1 -section 3x force} "WARNING eleResponse - element 1 has no section 3x"
    }
}

scenario "a fiber and its material are chosen by numbers read whole" {
    # Two steel fibers at +-0.1 and one of another material at the centre.
    planeModel
    uniaxialMaterial Elastic 1 200e6
    uniaxialMaterial Elastic 7 30e6
    section Fiber 3 {
        fiber 0.1 0 0.01 1
        fiber -0.1 0 0.01 1
        fiber 0.0 0 0.02 7
    }
    node 0 0 0
    node 1 3 0
    fix 0 1 1 1
    element dispBeamColumn 1 0 1 3 3 1
    pattern Plain 1 Linear {load 1 0 -1 0}
    solve
    set top [eleResponse 1 section 1 fiber 0.1 0 stress]
    equal [expr {$top != 0.0}] 1
    equal [eleResponse 1 section 1 fiber 0.1 0 1 stress] $top
    # A height or a tag that is no number chooses no fiber, where it chose the one at 0 or tag 7.
    foreach request {{fiber abc 0 stress} {fiber 0.1 0 7x stress} {fiber 0.1 0 abc stress}} {
        equal [eleResponse 1 section 1 {*}$request] ""
    }
    parameter 1 element 1 section 1 material 7 E
    fails {parameter 2 element 1 section 1 material 7x E} "parameter with tag 2 names nothing"
}

foreach {type byPlace} {forceBeamColumn 0 dispBeamColumn 4} {
    scenario "in space, section 0 is all sections, and the word must be exact: $type" {
        swayedInSpace "$type 1 Lobatto 1 3"
        near [eleResponse 1 section 0 force] {2 6 -4 5  2 0 -2 5  2 -6 0 5} 1e-6
        # The end moments of each plane, m(x) = q1 (x/L - 1) + q2 x/L, in the order N, Mz, My, T.
        near [eleResponse 1 basicForce] {2 -6 -6 4 0 5} 1e-6
        near [basicForce 1] {2 -6 -6 4 0 5} 1e-6
        near [eleResponse 1 integrationPoints] {0 2 4}
        near [eleResponse 1 integrationWeights] [values 4/6. 16/6. 4/6.] 1e-6
        equal [eleResponse 1 -section 1 force] ""
        equal [llength [eleResponse 1 sectionX 1 force]] $byPlace
    }
}

scenario "the elastic force-based beam-column answers its basic forces and points in space too" {
    swayedInSpace "elasticForceBeamColumn 1 Lobatto 1 3"
    near [eleResponse 1 basicForce] {2 -6 -6 4 0 5} 1e-6
    near [eleResponse 1 integrationPoints] {0 2 4}
    near [eleResponse 1 integrationWeights] [values 4/6. 16/6. 4/6.] 1e-6
}

scenario "the inflection point and the drifts from its tangent" {
    swayed "forceBeamColumn 5 1 1 -integration CompositeSimpson"
    near [eleResponse 1 inflectionPoint] 2
    set drift [expr {-3 * 2**3 / (3 * $E * $Iz)}]
    near [eleResponse 1 tangentDrift] [list $drift $drift] 1e-5

    swayedInSpace "forceBeamColumn 5 1 1 -integration CompositeSimpson"
    near [eleResponse 1 inflectionPoint] {2 4} 1e-6
    near [eleResponse 1 tangentDrift] [values $drift $drift {4**3 / (3 * $E * $Iy)} 0] 1e-4
}

scenario "recorders describe the columns and the sections" {
    swayedInSpace "forceBeamColumn 3 1 1"
    recorder Element -xml local.xml -ele 1 localForce
    recorder Element -xml one.xml -ele 1 section 1 force
    recorder Element -xml all.xml -ele 1 section deformation
    record
    wipe
    contains [readFile local.xml] {eleType="ForceBeamColumn3d"*>N_ 1<*>Tz_1<*>Py_2<}
    contains [readFile one.xml] {<GaussPointOutput number="1" eta="-1"*>Mz<*</GaussPointOutput>}
    contains [readFile all.xml] {number="2" eta="2"*number="3" eta="4"}
}

scenario "parameters reach the element, one section, all sections and the rule" {
    foreach {words request value stretch} {
        {elasticBeamColumn 3 2000 0.5 1} A 6 0.5
        {forceBeamColumn 2 1 1} E 4000 0.5
        {forceBeamColumn 2 1 1} {section 2 A} 1.5 1.5
        {forceBeamColumn 2 1 1} {sectionX 0.1 A} 1.5 1.5
        {forceBeamColumn 1 UserDefined 2 1 1 0.2 0.8 0.5 0.5} {integration wt 1} 1.5 2
    } {
        planeModel
        cantilever $words 1 {4 0}
        parameter 1 element 1 {*}$request
        updateParameter 1 $value
        pattern Plain 1 Linear {load 1 3 0 0}
        solve
        near [nodeDisp 1 1] [expr {$stretch * 3 * 4 / ($E * $A)}]
    }
}

scenario "a parameter of the displacement-based beam in space finds its sections by tag" {
    spaceModel
    cantilever "dispBeamColumn 3 -sections 2 1 2 1" 1 {4 0 0}
    parameter 1 element 1 section 2 A
    updateParameter 1 6
    near [lmap number {1 2 3} {lindex [eleResponse 1 section $number stiffness] 0}] \
        [combine $E {6 3 6}]
}

scenario "the mass of the force-based beam in space is a parameter" {
    spaceModel
    cantilever "forceBeamColumn 3 1 1" 1 {4 0 0} -mass 1
    fix 1 0 1 1 1 1 1
    parameter 1 element 1 rho
    updateParameter 1 5
    near [eigen -fullGenLapack 1] [expr {$E * $A / 4 / 10}] 1e-6
}

scenario "the printed forms in the plane" {
    set ends "\tEnd 1 Forces (P V M): -2 -3 -6\n\tEnd 2 Forces (P V M): 2 3 -6\n"
    swayed [dict get $planeBeams elastic] -mass 2 -cMass
    contains [printed] "\nElasticBeam2d: 1\n\tConnected Nodes: 0 1 \n\tCoordTransf: 1\n*cMass: 1\n$ends"
    equal [printed -flag -1] "EL_BEAM\t1\t0\t0\t0\t1\t0\t0.0000000\n"
    swayed [dict get $planeBeams displacement]
    contains [printed] "\nDispBeamColumn2d, element id:  1\n*${ends}Legendre"
    swayed [dict get $planeBeams force]
    contains [printed -flag 1] "Type: ForceBeamColumn2d *Sections: 5*Lobatto*$ends\nSection 0 :"
    contains [printed -flag 2] \
        "#ForceBeamColumn2D\n#NODE 0 0 0 0 0\n#NODE 4 0 *\n#END_FORCES 2 3 -6\n#PLASTIC* 0.4 0.4\n"
    swayed [dict get $planeShearBeams timoshenko]
    contains [printed] "  A: 3  Iz: 0.5  Avy: 2.5\n  coordTransf: Linear*force: -2 -3 -6 2 3 -6"
}

scenario "the printed forms in space" {
    swayedInSpace [dict get $spaceBeams fromSection]
    contains [printed] "\tEnd 1 Forces (P Mz Vy My Vz T): -2 -6 -3 4 -1 -5\n"
    contains [printed -flag -3] "FORCE\t1\t2\t0\t-2\t-3\t-1\nFORCE\t1\t2\t1\t2 3 1\nMOMENT\t1\t2\t0\t-5\t4\t-6\n"
    equal [printed -flag -1] "EL_BEAM\t1\t1\t1\t0\t1\t0\t0.0000000\n"

    swayedInSpace "forceBeamColumn 3 1 1"
    contains [printed] "\tEnd 1 Forces (P MZ VY MY VZ T): -2 -6 -3 4 -1 5\n"
    set middle [lindex [regexp -all -inline {#SECTION [^\n]*} [printed -flag 2]] 1]
    near [lrange $middle 1 3] {2 0 0}
    near [lrange $middle 4 6] \
        [values {2*2/($E*$A)} {3*4**3/(24*$E*$Iz)} {2**2*(3*4 - 2)/(6*$E*$Iy)}] 1e-5
}
