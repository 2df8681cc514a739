package require check

set block "FootProp 10 2 1 1 3e12 100 0\n"
set mesh "MeshProp 2 0.2 0.1\n"
set clay "SoilProp 1 50 0 18 2e4 0.5 0 0.1\n"
set given "CapSoil 1000 200 400\n 14000 5000 continues on this line\n"

proc generate {data type {id 2}} {
    writeFile footing $data
    ShallowFoundationGen $id 1 footing $type
}

# The values of a material of footing 2.
proc material {tag} {
    lrange [lsearch -inline -regexp [readLines Foundation_2.tcl] "^ uniaxialMaterial +\\S+ $tag "] 3 end
}

proc load1 {type forces} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    generate $::clay$::given$::block$::mesh $type
    uplevel #0 {source Foundation_2.tcl}
    pattern Plain 1 Linear [list load 1 {*}$forces]
    constraints Transformation
    test NormDispIncr 1e-8 30
    integrator LoadControl 0.25
    analysis Static
    equal [analyze 4] 0
    nodeDisp 1
}

scenario "capacities and stiffnesses of clay, shared over the zones" {
    generate "# a comment\n$given$clay$block$mesh" 5
    set Qult [expr {(18 + 5.7 * 50 * 1.04 * 1.1) * 20}]
    set Kv [expr {(0.73 + 1.54 * 0.2 ** 0.75) * 4e5}]
    set Kx [expr {(2 + 2.5 * 0.2 ** 0.85) * 2e5 / 1.5}]
    near [lmap tag {201 202 203} {lindex [material $tag] 1}] \
        [lmap share {0.025 0.05 0.1} {expr {$share * $Qult}}] 1e-5
    near [lmap tag {201 202 203} {lindex [material $tag] 2}] \
        [lmap share {0.7 0.7 1.4} {expr {0.525 * $share * $Qult / $Kv}}] 1e-5
    near [material 205] [list 1 1090 [expr {8 * 1090 / $Kx}] 0.1 0] 1e-9
    near [material 206] [list 1 1000 [expr {8 * 1000 / $Kx}] 0] 1e-9
}

scenario "bearing on sand, whose weight adds nothing once the load leans past the friction angle" {
    # At 30 degrees Kp = 3, Nq = 18.4011 and Ngamma = 15.668.
    set factors [expr {1.06 * (1 + 0.05 * sqrt(3))}]
    foreach {angle iq igamma} {0 1 1  15 25/36. 0.25  60 1/9. 0} {
        generate "SoilProp 2 0 30 18 2e4 0.3 0 0\nFootProp 10 2 1 1 3e7 100 $angle\n$mesh" 4
        near [lindex [material 203] 1] \
            [expr "2 * 18 * $factors * (18.4011 * $iq + 15.668 * $igamma)"] 2e-5
    }
}

scenario "every kind of support can be sourced and analysed" {
    # The two springs between the zones are whole middle ones: 2 * 500 + 6 * 1000 + 7 * 1000.
    near [load1 1 {50 -140 0}] {0 0 0}
    near [load1 2 {50 -140 0}] {0 -0.01 0} 1e-5
    near [load1 3 {50 -140 0}] {0.01 -0.01 0} 1e-5
    equal [list $endFootNodeL_2 $endFootNodeR_2 $endSprEleL_2 $endSprEleR_2 $midSprEle_2] \
        {2001 2015 200001 200015 200008}
    near [lmap i {01 02 05 06 11 15} {nodeCoord 20$i 1}] {-5 -4.5 -3 -2 3 5}
    # While the near fields are rigid, the far fields have the elastic springs' stiffness.
    near [load1 4 {50 -70 0}] {0 -0.005 0} 1e-3
    lassign [load1 5 {1 -70 0}] slip settlement
    near $settlement -0.005 1e-3
    near $slip [expr {8 / 5000. / (0.572757 + 1 / (0.98 + 0.02 + 1 / 80.2))}] 1e-3
}

scenario "the number as typed names the file, and tags stay whole" {
    generate $clay$block$mesh 3 012
    contains [readFile Foundation_012.tcl] \
        "\n element   zeroLength 1200016  12015  1200016 -mat 1204   -dir  1 \n"
    equal [lsort -unique [lmap line [lrange [readLines Foundation_012.tcl] 0 7] {
        string length $line
    }]] 86
}

scenario "unsound input fails with a message and writes nothing" {
    fails {generate $given$block$mesh 2} "has no SoilProp line"
    fails {generate $clay$mesh 2} "has no FootProp line"
    fails {generate "$clay${block}MeshProp 2 0.5 0.1" 2} "0 elements to the middle zone"
    fails {generate "$clay${block}MeshProp 2 0.2 0" 2} "every zone needs some"
    fails {generate "${clay}FootProp 10 2\n$mesh" 2} "line 3: expected a number but found MeshProp"
    fails {generate $clay$block$mesh 6} "FoundationMatType 6 is not 1 to 5"
    fails {generate "SoilProp 3 50 0 18 2e4 0.5 0 0.1\n$block$mesh" 4} \
        "SoilType 3 is not 1 or 2, which the nonlinear springs need"
    fails {generate "${clay}FootProp 10 0 1 1 3e12 100 0\n$mesh" 4} \
        "the outermost springs' capacity comes out as"
    fails {generate "${clay}FootProp 10 2 1 0 3e12 100 0\n$mesh" 5} "Pp comes out as 0;"
    fails {generate "SoilProp 1 50 0 18 2e4 1.5 0 0.1\n$block$mesh" 2} \
        "the outermost springs' stiffness comes out as -"
    fails {generate $clay$block$mesh 2 30000} "gives no usable tags"
    fails {ShallowFoundationGen 2 1 absent 2} "File absentdoes not exist.  Must exit."
    equal [glob *] footing
}
