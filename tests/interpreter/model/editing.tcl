package require check
source $testDirectory/../springs.tcl

scenario "a node goes with its loads and constraints, but not from under an element" {
    chain 2
    node 4 2
    equalDOF 3 4 1
    pattern Plain 1 Linear {
        load 2 10
        load 3 5
        sp 4 1 1.0
    }
    fails {remove node 3} "still used by element 2"
    remove element 2
    remove node 3
    remove node 4
    prints {remove node 4} "WARNING remove node - no node with tag 4\n"
    equal [getNodeTags] "1 2 "

    # Nothing of the old nodes may cling to new ones with their tags.
    node 3 2
    node 4 3
    element truss 2 2 3 1.0 2
    element truss 3 3 4 1.0 2
    solve
    near [concat [nodeDisp 2] [nodeDisp 4]] {0.1 0.1}
}

scenario "an element goes with its loads" {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 1
    pattern Plain 1 Linear {eleLoad -ele 1 2 -type -beamUniform 5}
    remove ele 1
    equal [regexp -all Beam2dUniformLoad [captureMessages print]] 1
}

scenario "constraints, series and recorders are removed by tag or by node" {
    chain 3
    remove sp [fix 2 1]
    fix 3 1
    remove SPconstraint 3 1
    remove mp -tag [equalDOF 2 3 1]
    equalDOF 3 4 1
    remove MPconstraint 4
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 4 600
        sp 2 1 0
    }
    remove sp 2 1 1
    solve
    near [nodeDisp 4] 11

    remove timeSeries 1
    timeSeries Constant 1
    equal [catch {remove recorder 7}] 1
    prints {remove everything} "WARNING remove everything not supported\n"
}

scenario "edits, removals, parameters and saves name the words after their grammar" {
    chain 3
    timeSeries Linear 1
    pattern Plain 1 1 {sp 2 1 0}
    parameter 2
    silent {updateParameter 2 0.5}
    foreach {command ignored} {
        {remove sp 2 1 1 extra}                          {remove sp - ignoring 1}
        {setNodeCoord 2 1 1.0 extra}                     {setNodeCoord - ignoring extra}
        {setNodeVel 2 1 0 -mass 2}                       {setNodeVel - ignoring -mass 2}
        {setElementRayleighDampingFactors 1 0 0 0 0 0.1} {setElementRayleighDampingFactors - ignoring 0.1}
        {setElementRayleighFactors 1 0 0 0 0 extra}      {setElementRayleighFactors - ignoring extra}
        {parameter 1 node 2 disp 1 extra}                {parameter 1 - ignoring extra}
        {updateParameter 2 0.5 extra}                    {updateParameter - ignoring extra}
        {updateMaterials -material 1 E 100 -parameter 9 extra} {updateMaterials - ignoring extra}
        {remove element 3 extra}                         {remove element - ignoring extra}
        {remove node 4 extra}                            {remove node - ignoring extra}
        {remove loadPattern 1 2}                         {remove loadPattern - ignoring 2}
        {remove timeSeries 1 extra}                      {remove timeSeries - ignoring extra}
        {remove mp 2 3}                                  {remove mp - ignoring 2 3}
        {remove recorders extra}                         {remove recorders - ignoring extra}
        {remove sensitivityAlgorithm extra}              {remove sensitivityAlgorithm - ignoring extra}
        {remove parameter 1 extra}                       {remove parameter - ignoring extra}
        {remove parameter 2 3}                           {remove parameter - ignoring 3}
        {database File store extra}                      {database File - ignoring extra}
        {save 1 extra}                                   {save - ignoring extra}
        {restore 1 extra}                                {restore - ignoring extra}
        {InitialStateAnalysis off extra}                 {InitialStateAnalysis - ignoring extra}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    equal [getNodeTags] "1 2 3 "
    foreach command {
        {setNodeCoord 2 1 1.0}
        {setNodeVel 2 1 0}
        {setElementRayleighDampingFactors 1 0 0 0 0}
        {setElementRayleighFactors 1 0 0 0 0}
        {remove sp 1 1}
        {database File store}
        {save 2}
        {restore 2}
    } {
        silent $command
    }
}

scenario "a moved node changes the elements once they are attached again" {
    chain 1
    pattern Plain 1 Linear {load 2 10}
    fails {setNodeCoord 2 2 1.0} "not in range"
    setNodeCoord 2 1 4.0
    updateElementDomain
    solve
    near [nodeDisp 2] 0.4
}

# Node 1 moves from 0 to -1, doubling the length. Right after the update an element gives the
# force of its displacement over the new length: for the bar 100 · 0.1 / 2; for the cantilever,
# whose tip moved 10 / (3 · 100) and turned 10 / (2 · 100), 12 · 100 / 8 · u - 6 · 100 / 4 · θ.
# A step of no load then finds the equilibrium of the new geometry, where the old forces made it
# converge at once: the bar stretches twice as far, the cantilever bends eight times as far.
scenario "an element attached again answers for its new geometry at once" {
    foreach {type words dof force growth} {
        truss {1.0 1} 1 5 2
        corotTruss {1.0 1} 1 5 2
        elasticBeamColumn {1 100 1 1} 2 -2.5 8
        dispBeamColumn {3 1 1} 2 -2.5 8
        forceBeamColumn {3 1 1} 2 -2.5 8
    } {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 1 0
        fix 1 1 1 1
        if {$dof == 1} {fix 2 0 1 1}
        uniaxialMaterial Elastic 1 100
        section Elastic 1 100 1 1
        geomTransf Linear 1
        element $type 1 1 2 {*}$words
        set load {0 0 0}
        lset load [expr {$dof - 1}] 10
        pattern Plain 1 Linear "load 2 $load"
        test NormDispIncr 1e-12 20
        analysis Static
        equal [analyze 1] 0
        set before [nodeDisp 2 $dof]
        setNodeCoord 1 1 -1.0
        updateElementDomain
        near [eleForce 1 [expr {$dof + 3}]] $force
        integrator LoadControl 0.0
        equal [analyze 1] 0
        near [nodeDisp 2 $dof] [expr {$growth * $before}]
    }
}

scenario "setNodeVel starts the motion, also in mid-analysis" {
    model basic -ndm 2 -ndf 2
    node 1 0 0 -mass 1 1
    analysis Transient
    analyze 1 0.5
    setNodeVel 1 1 2.0
    setNodeVel 1 2 -4.0
    fails {setNodeVel 1 3 1.0} "not in range"
    analyze 1 0.5
    near [nodeDisp 1] {1 -2}
}

scenario "Rayleigh factors reach all elements, or one" {
    chain 3
    foreach node {2 3 4} {setNodeVel $node 1 [expr {$node - 1}]}
    rayleigh 0 0.01 0 0
    setElementRayleighDampingFactors 2 0 0 0.02 0
    setElementRayleighFactors 3 0 0.03 0 0
    near [lmap bar {1 2 3} {eleDynamicalForce $bar 2}] {1 4 9}
    fails {setElementRayleighDampingFactors 9 0 0 0 0} "element 9 not found"
    fails {setElementRayleighFactors 9 0 0 0 0} "does not exist in the domain"
}

scenario "modal damping needs modes, and damps by its ratio" {
    foreach command {modalDamping modalDampingQ} {
        wipe
        chain 1
        mass 2 1.0
        fails {$command 0.05} "eigen command needs to be called first"
        system FullGeneral
        eigen -fullGenLapack 1
        prints {$command 0.05 0.1} "WARNING $command - ignoring 0.1, which it does not read\n"
        silent {$command 0.05}
        setNodeVel 2 1 1.0
        analyze 1000 0.001
        set omega [expr {10 * sqrt(1 - 0.05 ** 2)}]
        near [nodeDisp 2] [expr {exp(-0.5) * sin($omega) / $omega}] 2e-3
    }
}

scenario "setParameter selects elements" {
    foreach {selection displacement} {
        {-ele} 22
        {-ele 1 3} 19
        {-eleRange 3 2} 16
    } {
        wipe
        chain 3
        setParameter -value 0.5 {*}$selection A
        pattern Plain 1 Linear {load 4 600}
        solve
        near [nodeDisp 4] $displacement
    }
    fails {setParameter -val 0.5 A} "want -ele"
    # Words that no element selected takes change nothing, and say so.
    foreach selection {{-ele} {-ele 1 2} {-eleRange 1 3}} {
        equal [captureMessages [list setParameter -val 5 {*}$selection noSuchWord 1]] \
            "WARNING setParameter - no element selected takes noSuchWord 1\n"
    }
    silent {setParameter -val 0.5 -ele 2 A}
}

scenario "setParameter and remove name the tags that name nothing, and refuse those that are none" {
    chain 2
    foreach {command message} {
        {setParameter -val 5 -ele 99 A} "WARNING setParameter - no element with tag 99\n"
        {setParameter -val 5 -ele 1 99 A} "WARNING setParameter - no element with tag 99\n"
        {remove element 99} "WARNING remove element - no element with tag 99\n"
        {remove node 2147483647} "WARNING remove node - no node with tag 2147483647\n"
        {remove sp 99} "WARNING remove sp - no sp constraint with tag 99\n"
        {remove sp 2 1} "WARNING remove sp - no sp constraint on node 2 dof 1\n"
        {remove sp 1 0} "WARNING remove sp - no sp constraint on node 1 dof 0\n"
        {remove sp 1 1 7} "WARNING remove sp - no sp constraint on node 1 dof 1 in load pattern 7\n"
        {remove mp 3} "WARNING remove mp - no mp constraint with constrained node 3\n"
        {remove mp -tag 99} "WARNING remove mp - no mp constraint with tag 99\n"
        {remove loadPattern 7} "WARNING remove loadPattern - no load pattern with tag 7\n"
        {remove parameter 7} "WARNING remove parameter - no parameter with tag 7\n"
        {remove timeSeries 7} "WARNING remove timeSeries - no time series with tag 7\n"
    } {
        prints $command $message
    }
    # A tag that is no integer would be taken for the parameter's first word, which no element
    # knows.
    foreach tag {3x 2147483648 1.5} {
        fails [list setParameter -val 5 -ele $tag A] "WARNING setParameter - invalid element tag $tag\n"
        fails [list setParameter -val 5 -ele 1 $tag A] "WARNING setParameter - invalid element tag $tag\n"
    }
    # The listed elements that are there take the value: A of 5 for the first bar, of 0.5 for the
    # second, so that the top moves 100 / 500 + 100 / 100, where it moved 1 + 0.5.
    prints {setParameter -val 0.5 -ele 2 99 A} "no element with tag 99"
    pattern Plain 1 Linear {load 3 100}
    solve
    near [nodeDisp 3] 1.2
    # Those that name something remove it and say nothing.
    timeSeries Constant 7
    parameter 7
    equalDOF 2 3 1
    pattern Plain 7 7 {sp 2 1 0}
    foreach command {
        {remove sp 2 1 7} {remove mp 3} {remove loadPattern 7} {remove parameter 7}
        {remove timeSeries 7} {remove sp 1 1}
    } {
        silent $command
    }
    prints {remove sp 1 1} "no sp constraint on node 1 dof 1\n"
}

scenario "leaving the initial-state analysis reverts the model" {
    chain 1
    pattern Plain 1 Linear {load 2 10}
    prints {InitialStateAnalysis on} "InitialStateAnalysis ON\n"
    solve
    prints {InitialStateAnalysis off} "InitialStateAnalysis OFF\n"
    near [nodeDisp 2] 0
    fails {InitialStateAnalysis On} "Incorrect arguments"
}
