package require check
package require specimens

# Two bars of stiffness E A / L = 100 side by side, of the materials 1 and 2, under a load of 10.
proc twoBars {} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 2
    fix 1 1
    foreach tag {1 2} {
        uniaxialMaterial Elastic $tag 200
        element truss $tag 1 2 1.0 $tag
    }
    pattern Plain 1 Constant {load 2 10}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 5
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

proc stretch {} {
    equal [analyze 1] 0
    nodeDisp 2 1
}

scenario "a parameter changes elements, nodes and loads" {
    twoBars
    equal [parameter 1 element 1 A] 1
    near [getParamValue 1] 1
    addToParameter 1 element 2 A
    updateParameter 1 2.5
    near [stretch] 0.02

    parameter 2 loadPattern 1 loadAtNode 2 1
    updateParameter 2 50
    near [stretch] 0.1

    parameter 3 node 2 disp 1
    updateParameter 3 0
    near [getParamValue 3] 0.1
}

# Each object that holds the quantity tells a new parameter its value, which getParamValue gives;
# before, the frames' properties, the elastic tube's, the hinge lengths and the loads gave 0.
scenario "a parameter tells the value of the quantity it names" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 3 0 -mass 0.7 0.7 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 2e5 0.01 1e-4
    element elasticBeamColumn 1 1 2 0.02 2.1e5 3e-4 1
    element ModElasticBeam2d 2 1 2 0.03 2.2e5 4e-4 1 1 1 1
    element ElasticTimoshenkoBeam 3 1 2 2.3e5 8e4 0.04 5e-4 0.035 1
    element forceBeamColumn 4 1 2 1 HingeRadau 1 0.3 1 0.2 1
    element dispBeamColumn 5 1 2 1 Lobatto 1 3 -mass 2.5
    pattern Plain 1 Constant {
        load 2 0.5 1.5 0
        eleLoad -ele 1 -type -beamUniform 3.5
    }
    set tag 0
    foreach {words value} {
        {element 1 E} 2.1e5  {element 1 A} 0.02  {element 1 I} 3e-4
        {element 2 E} 2.2e5  {element 2 I} 4e-4
        {element 3 G} 8e4  {element 3 Avy} 0.035
        {element 4 integration lpI} 0.3  {element 4 integration lpJ} 0.2
        {element 5 rho} 2.5
        {loadPattern 1 loadAtNode 2 2} 1.5  {loadPattern 1 elementLoad 1 wy} 3.5
        {node 2 mass 1} 0.7
    } {
        parameter [incr tag] {*}$words
        near [getParamValue $tag] $value 1e-15
    }

    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 2 0 0
    fix 1 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 1 1 2 0.01 2e5 8e4 2e-4 1e-4 1.5e-4 1
    section ElasticTube 2 2.1e5 0.3 0.01 8.1e4
    element forceBeamColumn 2 1 2 1 Lobatto 2 3
    foreach {tag words value} {
        1 {element 1 G} 8e4  2 {element 1 J} 2e-4  3 {element 1 Iz} 1.5e-4
        4 {element 2 d} 0.3  5 {element 2 tw} 0.01
    } {
        parameter $tag {*}$words
        near [getParamValue $tag] $value 1e-15
    }
}

# A spring of ENT answered 0 where its modulus is 1000; the sweep of every word of every type is
# in the gradient tables' directory.
scenario "getParamValue tells a spring's modulus, and refuses a parameter of no one value" {
    groundSpring {ENT 1 1000.0}
    parameter 1 element 1 E
    near [getParamValue 1] 1000
    updateParameter 1 1500
    near [getParamValue 1] 1500

    uniaxialMaterial Elastic 2 200
    element zeroLength 2 1 2 -mat 2 -dir 1
    addToParameter 1 element 2 E
    fails {getParamValue 1} \
        "parameter 1 has no value: its objects hold different values, 1500 and 200"
    updateParameter 1 800
    near [getParamValue 1] 800
}

# An update that the model refuses leaves the value that it had; a stage given as a number reaches
# a law that takes it whole, where it reached it as 0.
scenario "a parameter keeps the value that its objects keep" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 2e5 0.01 1e-4
    element forceBeamColumn 1 1 2 1 LowOrder 3 1 1 1 0 0.5 1 0.2
    parameter 1 element 1 integration xf 1
    fails {updateParameter 1 1.0} "the free points must be distinct"
    near [getParamValue 1] 0.5

    wipe
    model basic -ndm 3 -ndf 3
    foreach {tag x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
        node $tag $x $y $z
    }
    nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 \
        1.1 0.704 3.5 4 600 1.42
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    parameter 1 element 1 updateMaterialStage 1
    foreach stage {0 1} {
        updateParameter 1 $stage
        parameter [expr {2 + $stage}] element 1 materialState 1
        near [getParamValue [expr {2 + $stage}]] $stage
    }
}

scenario "a coordinate parameter changes the length of the bars" {
    twoBars
    parameter 1 nodes 2 coord 1
    updateParameter 1 8
    near [stretch] 0.2
}

scenario "a parameter forgets what is removed" {
    twoBars
    parameter 1 element 1 E
    addToParameter 1 element 2 E
    parameter 2 loadPattern 1 loadAtNode 2 1
    contains [captureMessages {remove element 1}] "element 1 leaves parameter 1:"
    updateParameter 1 1000
    near [stretch] 0.02
    contains [captureMessages {remove loadPattern 1}] \
        "load pattern 1 leaves parameter 2 (which maps nothing now)"
    fails {updateParameter 2 5} "parameter 2 maps nothing"
    near [stretch] 0
}

scenario "a parameter command that cannot do its work fails and adds nothing" {
    twoBars
    parameter 1 1.5
    foreach {command message} {
        {parameter 1}                              "already exists"
        {parameter 1 element 1 A}                  "already exists"
        {parameter 2 element 9 A}                  "element with tag 9 not found"
        {parameter 2 element 1 colour}             "no objects were able to identify"
        {parameter 2 node 2 mass 3}                "attempting to identify parameter"
        {parameter 2 node 2 disp 2}                "invalid dof"
        {parameter 2 foo 2}                        "object of type foo"
        {parameter 2 randomVariable 9 element 1 A} "reliability domain has not been created"
        {addToParameter 1 element 1 colour}        "no objects were able to identify"
        {addToParameter 8 element 1 A}             "addToParameter -- parameter with tag 8 not found"
        {updateParameter 8 1.0}                    "updateParameter -- parameter with tag 8 not found"
        {updateMaterials -material 1 E x}          "could not read value"
    } {
        fails $command $message
    }
    near [getParamTags] 1
    near [getParamValue 1] 1.5
}

scenario "updateMaterials changes the materials with that tag only" {
    twoBars
    parameter 2
    updateMaterials -material 2 E 800
    near [stretch] 0.02
    updateMaterials -material 1 E 1200.0
    near [stretch] 0.01
    prints {updateMaterials -material 1 A 5} "NO RESULT"
    near [stretch] 0.01
    near [getParamTags] 2
}

# One member from a fixed node 1 to node 2, of the modulus E of its material 7, with its length, the
# fixity of node 2 and its axial stiffness over E. The fiber section has two fibers of area 1.5.
set heldMembers {
    spring {{element zeroLength 1 1 2 -mat 7 -dir 1} 0 {0 1 1} 1.0}
    truss {{element truss 1 1 2 3.0 7} 2 {0 1 1} 1.5}
    section {{element zeroLengthSection 1 1 2 7} 0 {0 1 0} 3.0}
    dispBeam {{element dispBeamColumn 1 1 2 1 Lobatto 7 3} 2 {0 0 0} 1.5}
    forceBeam {{element forceBeamColumn 1 1 2 1 Lobatto 7 3} 2 {0 0 0} 1.5}
}

# The member under an axial load of 6 that stays, in equilibrium.
proc heldMember {member handler} {
    global E
    lassign $member words length fixity
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 $length 0
    fix 1 1 1 1
    fix 2 {*}$fixity
    uniaxialMaterial Elastic 7 $E
    section Fiber 7 {fiber 0.5 0 1.5 7; fiber -0.5 0 1.5 7}
    geomTransf Linear 1
    {*}$words
    pattern Plain 1 Constant {load 2 6 0 0}
    constraints {*}$handler
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    equal [analyze 1] 0
}

proc stretchOf {member modulus} {
    expr {6 / ([lindex $member 3] * $modulus)}
}

set E 200.0
dict for {name member} $heldMembers {
    foreach handler {Plain {Penalty 1e14 1e14} Lagrange Transformation} {
        scenario "a changed modulus moves a member whose load stays at once: $name, $handler" {
            heldMember $member $handler
            near [nodeDisp 2 1] [stretchOf $member $E]
            parameter 1 element 1 E
            updateParameter 1 [expr {2 * $E}]
            equal [analyze 1] 0
            near [nodeDisp 2 1] [stretchOf $member [expr {2 * $E}]] 1e-7
        }
    }
}

scenario "each way of changing a material reaches a fiber section under a held load" {
    set member [dict get $heldMembers section]
    foreach change {
        {updateMaterials -material 7 E 400.0}
        {setParameter -val 400.0 -ele 1 E}
    } {
        wipe
        heldMember $member Plain
        {*}$change
        equal [analyze 1] 0
        near [nodeDisp 2 1] [stretchOf $member 400.0]
    }
}

scenario "a changed modulus reaches the modes of a fiber section" {
    heldMember [dict get $heldMembers section] Plain
    mass 2 2.0 0 0
    near [eigen -fullGenLapack 1] [expr {3 * $E / 2}]
    parameter 1 element 1 E
    updateParameter 1 [expr {2 * $E}]
    near [eigen -fullGenLapack 1] [expr {3 * 2 * $E / 2}]
}
