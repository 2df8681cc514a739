package require check
source $testDirectory/../springs.tcl

proc wide {value} {format %35.20f $value}

scenario "nodal queries keep their formats and their ways of failing" {
    model basic -ndm 2 -ndf 2
    node 3 -1 2 -disp 0.5 0.25 -vel 4 8
    equal [nodeDisp 3] [wide 0.5][wide 0.25]
    equal [nodeDisp 3 0] [nodeDisp 3]
    equal [nodeDisp 3 2] "[wide 0.25] "
    equal [nodeVel 3 2] [wide 8]
    equal [nodeResponse 3 1 2] [wide 4]
    equal [nodeCoord 3 y] [wide 2]
    equal [nodePressure 3] [wide 0]
    equal [prints {nodePressure 99} "WARNING nodePressure - node 99 does not exist\n"] [wide 0]
    equal [nodeBounds] [format [string repeat "%.6e  " 6] -1 0 0 0 2 0]

    foreach {command message} {
        {nodeDisp 99 1} "WARNING nodeDisp - node 99 does not exist\n"
        {nodeVel 99} "WARNING nodeVel - node 99 does not exist\n"
        {nodeAccel 99 1} "WARNING nodeAccel - node 99 does not exist\n"
        {nodeReaction 99} "WARNING nodeReaction - node 99 does not exist\n"
        {nodeUnbalance 99} "WARNING nodeUnbalance - node 99 does not exist\n"
        {nodeResponse 99 1 1} "WARNING nodeResponse - node 99 does not exist\n"
        {nodeCoord 99} "WARNING nodeCoord - node 99 does not exist\n"
        {nodeVel 3 3} "WARNING nodeVel nodeTag? dof? - dofTag? too large\n"
        {nodeCoord 3 z} "WARNING nodeCoord nodeTag? dim? - the node has no coordinate 3\n"
        {nodeResponse 3 1 9} "WARNING nodeResponse nodeTag? dof? responseID? - no response 9\n"
        {nodeResponse 3 3 1} "WARNING nodeResponse nodeTag? dof? - dofTag? too large\n"
        {nodeResponse 3 0 1} "WARNING nodeResponse nodeTag? dof? - dofTag? counts from 1\n"
        {nodeResponse 3 -1 1} "WARNING nodeResponse nodeTag? dof? - dofTag? counts from 1\n"
    } {
        fails $command $message
        equal [catch $command] 1
    }
    fails {nodeDisp 3 3} "WARNING nodeDisp nodeTag? dof? - dofTag? too large\n"
    fails {nodeCoord 3 w} "could not read dim?"
    fails {nodeMass 3 0} "dof 0 not in range"
    fails {nodeEigenvector 3 1} "eigenvectors have not been set"
    fails {nodeEigenvector 9 1} "node 9 not found"
}

scenario "numbers too wide for their field stay apart" {
    model basic -ndm 3
    node 1 1e14 -2e13 3e200
    near [lrange [nodeCoord 1] 0 1] {1e14 -2e13}
    near [nodeCoord 1 3] 3e200
    equal [llength [nodeCoord 1]] 3
}

scenario "forces and reactions of a loaded chain" {
    chain 2
    pattern Plain 1 Linear {load 3 10}
    solve
    reactions
    near [concat [nodeReaction 1] [nodeReaction 3]] {-10 0}
    near [nodeUnbalance 3 1] 10
    near [eleForce 2] {-10 10}
    near [eleForce 2 1] -10
    equal [eleResponse 2 axialForce] "10.000000 "
    equal [eleNodes 2] "2 3 "
    equal [eleResponse 1 nonsense] ""
    foreach command {{eleForce 9} {eleResponse 9 forces} {eleNodes 9}} {
        equal [prints $command "WARNING [lindex $command 0] - element 9 does not exist\n"] ""
    }
    fails {eleForce 2 3} "WARNING eleForce eleTag? dof? - dofTag? too large\n"
    fails {eleDynamicalForce 9} "WARNING eleDynamicalForce - element 9 does not exist\n"
    equal [list [catch {eleForce 2 3}] [catch {eleDynamicalForce 9}]] {1 1}
}

# A cantilever of one force-based beam under a load at its tip, solved: elastic section 1, and the
# beam's own section `tag` as `sections` define it.
proc cantilever {{tag 1} {sections {}}} {
    model basic -ndm 2
    node 1 0 0
    node 2 4 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 200 3 5
    eval $sections
    element forceBeamColumn $tag 1 2 3 $tag 1
    pattern Plain 1 Linear {load 2 6 10 0}
    solve
}

scenario "section and basic queries on a cantilever" {
    cantilever
    foreach {query answer} {
        {sectionForce 1 2 2} 20
        {sectionDeformation 1 1 1} 0.01
        {sectionStiffness 1 1} {600 0 0 1000}
        {sectionFlexibility 1 3} {0.0016666667 0 0 0.001}
        {sectionLocation 1 2} 2
        {sectionWeight 1 2} 2.6666667
        {basicDeformation 1} {0.04 -0.05333333 0.02666667}
        {basicForce 1} {6 -40 0}
        {basicStiffness 1} {150 0 0 0 1000 500 0 500 1000}
    } {
        near [{*}$query] $answer
    }
}

# Elements of one section answer for it as section 1. Any element answers "0.0" for a section that
# it lacks, so that a script may ask every element alike, but one of sections says so.
# The two bars of a section and the truss share the pull on node 4.
scenario "section queries answer for the sections that an element has, and refuse others" {
    cantilever 1 {
        uniaxialMaterial Elastic 1 600
        node 3 0 0
        node 4 4 0
        fix 3 0 1 0
        fix 4 0 1 1
        element zeroLengthSection 2 1 3 1
        element corotTrussSection 3 1 4 1
        element truss 4 1 4 1.0 1
        element trussSection 5 1 4 1
        pattern Plain 2 Linear {load 3 6 0 10; load 4 9 0 0}
    }
    foreach {query answer} {
        {sectionForce 2 1 1} 6
        {sectionForce 2 1 2} 10
        {sectionDeformation 2 1 2} 0.01
        {sectionStiffness 2 1} {600 0 0 1000}
        {sectionFlexibility 2 1} {0.0016666667 0 0 0.001}
        {sectionForce 3 1 1} 3
        {sectionDeformation 3 1 1} 0.005
        {sectionForce 5 1 1} 3
        {sectionDeformation 5 1 1} 0.005
    } {
        near [{*}$query] $answer
    }
    equal [sectionForce 4 1 1] 0.0
    foreach {element number} {1 4  2 2  3 2  5 2} {
        foreach {query dof} {sectionForce 1  sectionDeformation 1  sectionStiffness {}
                             sectionFlexibility {}} {
            set warning "WARNING $query - element $element has no section $number: the answer"
            equal [prints "$query $element $number $dof" $warning] 0.0
        }
    }
}

scenario "an aggregated section answers its matrices whole, in the order of its forces" {
    cantilever 2 {
        uniaxialMaterial Elastic 2 70
        section Aggregator 2 2 Vy -section 1
    }
    near [sectionForce 2 1 3] -10
    near [sectionStiffness 2 1] {600 0 0  0 1000 0  0 0 70}
    near [sectionFlexibility 2 1] {0.0016666667 0 0  0 0.001 0  0 0 0.014285714}
}

# A rectangle 2 high and 1 wide in fibres of 200 along their middles, 10 over the height and 2
# over the width, so that each second moment is A h^2 / 12 (1 - 1 / n^2).
scenario "a fibre section in space answers its matrices in the order of its forces" {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 4 0 0
    fix 1 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    uniaxialMaterial Elastic 1 200
    section Fiber 1 -GJ 1000 {
        patch rect 1 10 2 -1 -0.5 1 0.5
    }
    element forceBeamColumn 1 1 2 3 1 1
    pattern Plain 1 Linear {load 2 6 1 2 0 0 0}
    solve
    # P, Mz, My and T at the support.
    near [lmap dof {1 2 3 4} {sectionForce 1 1 $dof}] {6 4 -8 0}
    set stiffness [list 400 [expr {200 * 8 / 12.0 * 0.99}] [expr {200 * 2 / 12.0 * 0.75}] 1000]
    set diagonal {{matrix} {lmap i {0 5 10 15} {lindex $matrix $i}}}
    near [apply $diagonal [sectionStiffness 1 1]] $stiffness 1e-9
    near [apply $diagonal [sectionFlexibility 1 2]] [lmap k $stiffness {expr {1.0 / $k}}] 1e-7
    near [apply $diagonal [eleResponse 1 section 1 stiffness]] $stiffness 1e-6
    equal [llength [eleResponse 1 section 1 flexibility]] 16
}

scenario "queries name the words after their grammar, which they pass over" {
    cantilever
    reactions
    foreach {query words} {
        {nodeDisp 2 1}            extra
        {nodeReaction 1 2}        {-dynamic}
        {nodeAccel 2 1}           extra
        {nodeResponse 2 1 1}      extra
        {nodeCoord 2 x}           {1 2}
        {nodeMass 2 1}            extra
        {nodePressure 2}          extra
        nodeBounds                extra
        getNodeTags               extra
        getEleTags                {-mesh 1}
        {eleForce 1 1}            extra
        {eleDynamicalForce 1 1}   extra
        {eleNodes 1}              extra
        {sectionForce 1 2 2}      extra
        {sectionStiffness 1 1}    extra
        {basicForce 1}            2
        {getLoadFactor 1}         extra
    } {
        set answer [silent $query]
        equal [prints "$query $words" \
            "WARNING [lindex $query 0] - ignoring $words, which it does not read\n"] $answer
    }
}

scenario "nodeReaction says once that the reactions were not formed for the present state" {
    cantilever
    set stale "WARNING nodeReaction - the reactions were not formed for the present state"
    set messages [captureMessages {set before [list [nodeReaction 1 2] [nodeReaction 1 1]]}]
    near $before {0 0}
    equal [regexp -all $stale $messages] 1
    reactions
    near [silent {nodeReaction 1 2}] -10
    analyze 1
    near [prints {nodeResponse 1 2 6} $stale] -10
    reactions
    near [silent {nodeReaction 1 2}] -20
}

# The reactions take the loads of the committed time; where the model held none of them, before
# the first step or after reset, it holds none after the query either.
foreach words {reactions {reactions -dynamic}} {
    scenario "$words before the first step and after reset changes no load factor or unbalance" {
        chain 1
        pattern Plain 1 Constant {load 2 1}
        foreach stage {new reset} {
            {*}$words
            near [nodeReaction 2] -1
            equal [list [getLoadFactor 1] [nodeUnbalance 2 1]] [list 0.000000 "[wide 0] "]
            solve
            near [list [getLoadFactor 1] [nodeUnbalance 2 1] [nodeDisp 2 1]] {1 1 0.01}
            reset
        }
    }
}

scenario "reactions with inertia and damping" {
    chain 1
    mass 2 2.0
    rayleigh 0.5 0 0 0
    pattern Plain 1 Constant {load 2 10}
    analysis Transient
    analyze 5 0.01
    set velocity [nodeVel 2 1]
    near [expr {2 * [nodeAccel 2 1] + $velocity + [eleDynamicalForce 1 2]}] 10
    reactions -dynamic
    near [nodeReaction 2] 0
    reactions -dynamic extra
    near [nodeReaction 2] [expr {-2 * [nodeAccel 2 1]}]
    reactions -rayleigh
    near [expr {abs([nodeReaction 2 1])}] $velocity
}

scenario "mode shapes" {
    chain 2
    mass 2 1.0
    mass 3 1.0
    set lambda [lindex [eigen -fullGenLapack 2] 0]
    near [expr {[nodeEigenvector 2 1 1] / [nodeEigenvector 3 1]}] [expr {1 - $lambda / 200}] 1e-6
    fails {nodeEigenvector 2 3} "eigenvecor too large"
    fails {nodeEigenvector 2 0} "WARNING nodeEigenvector nodeTag? dof? - eigenvector counts from 1\n"
    fails {nodeEigenvector 2 1 2} "dofTag? too large"
}

scenario "parameters and sensitivities" {
    chain 1
    parameter 4 element 1 A
    equal [getParamTags] "4 "
    near [getParamValue 4] 1
    near [sensNodeDisp 2 1 4] 0
    fails {getParamValue 5} "parameter 5 not found"
    foreach query {{getParamTags} {getParamValue 4} {sensNodeDisp 2 1 4} {sensNodePressure 2 4}} {
        set answer [silent $query]
        equal [prints "$query extra" \
            "WARNING [lindex $query 0] - ignoring extra, which it does not read\n"] $answer
    }
    fails {sensNodeVel 9 1 4} "sensNodeVel: node 9 not found\n"
    # A node without a pressure has none to differentiate, but the parameter must name something.
    fails {sensNodePressure 2 5} "sensNodePressure: parameter 5 not found\n"
    equal [prints {sensNodePressure 9 4} "WARNING sensNodePressure - node 9 does not exist\n"] \
        [wide 0]
    fails {sensNodeAccel 2 2 4} "dof 2 not in range"
    fails {sensSectionForce 9 1 1 4} "element with tag 9 not found in domain"
    fails {sensSectionForce 1 1 1 4} \
        "WARNING sensSectionForce - element 1 (Truss) gives no response to \"section 1 dsdh\"\n"
    remove parameter 4
    equal [getParamTags] ""
}

scenario "reports on the analysis" {
    equal [systemSize] "NO SYSTEM SET"
    foreach query {numIter numFact totalCPU solveCPU accelCPU} {
        fails $query "WARNING $query - no solution algorithm has been defined\n"
    }
    chain 3
    pattern Plain 1 Linear {load 4 10}
    solve
    equal [list [systemSize] [numIter] [totalCPU]] {3 1 0.000000}
    foreach query {systemSize numIter numFact totalCPU solveCPU accelCPU testIter testNorms} {
        set answer [silent $query]
        equal [prints "$query extra" "WARNING $query - ignoring extra, which it does not read\n"] \
            $answer
    }
}
