package require check
source $testDirectory/spring.tcl

scenario "loads add up, and a held pattern keeps its level" {
    spring
    pattern Plain 1 Linear {load 2 1}
    load 2 2
    near [displacementsAt 2] 6
    loadConst -time 0
    pattern Plain 2 Linear {load 2 10}
    near [displacementsAt 0.5] 11
    near [getLoadFactor 1] 2
}

# The factor read the last one applied until the next step, where the model held no load.
scenario "after reset no pattern applies its load, and a held one takes its level again" {
    spring
    pattern Plain 1 Linear {load 2 1}
    near [displacementsAt 2] 2
    loadConst -time 0
    pattern Plain 2 Linear {load 2 10}
    near [displacementsAt 0.5] 7
    reset
    equal [list [getLoadFactor 1] [getLoadFactor 2]] {0.000000 0.000000}
    near [nodeDisp 2 1] 0 0
    integrator LoadControl 0.25
    equal [analyze 1] 0
    equal [list [getLoadFactor 1] [getLoadFactor 2]] {2.000000 0.250000}
    near [nodeDisp 2 1] 4.5
}

scenario "a load needs a live pattern, a node and the node's number of components" {
    spring
    fails {load 2 1} "no current load pattern - load 2 1 forces"
    pattern Plain 1 Linear {}
    fails {load 2 1 x} "invalid force 2 - load 2 2 forces"
    fails {load 2 1 0} "could not add load"
    fails {load 3 1} "could not add load"
    fails {pattern Plain 1 Constant {}} "could not add load pattern to the domain Load Pattern: 1"
    fails {pattern Plain 2 Linear {load 2 1; error stop}} "error reading load pattern information in { } \n"
    near [displacementsAt 3] 3
    remove loadPattern 2
    fails {load 2 1} "no current load pattern"
    fails {eleLoad -ele 1 -type -BrickW} "no active load pattern"
}

scenario "wipe leaves no current pattern behind" {
    spring
    pattern Plain 1 Linear {}
    pattern MultipleSupport 2 {}
    wipe
    node 2 1
    foreach {command message} {
        {load 2 1} "no current load pattern"
        {sp 2 1 0} "no current pattern"
        {eleLoad -ele 1 -type -selfWeight 1 1} "no active load pattern"
        {groundMotion 1 Plain -accel Linear} "no current multiple-support pattern"
        {imposedMotion 2 1 1} "no current multiple-support pattern"
    } {
        fails $command $message
    }
}

scenario "eleLoad makes a load of the chosen kind for each element" {
    foreach {ndm words printed} {
        2 {-beamUniform 1 2}             "Beam2dUniformLoad - tag *Transverse: 1\n  Axial:      2"
        2 {beamUniform 1 2 0.25}         "Region:     0.25 to 1"
        3 {-beamUniform 1 2 3}           "(y): 1\n*(z): 2\n*(x):      3"
        2 {-beamPoint 1 0.5 2}           "(1, 2) acting at : 0.5"
        3 {-beamPoint 1 2 0.5 3}         "Beam3dPointLoad*(y): 1\n*(z): 2\n*(x):      3"
        2 {-beamTemp 1 2}                ": 1 change*: 2 change*\n1 change*: 2 change"
        2 {-beamThermal 100 -1 20 1}     "100 change  temp of bot\n90 change"
        3 {-SelfWeight 0 0 1}            "SelfWeight...  element acted on: 7"
        3 {-surfaceLoad}                 "SurfaceLoader...  element acted on: 7"
    } {
        wipe
        model basic -ndm $ndm
        pattern Plain 1 Linear {}
        prints {eleLoad -range 9 8 -range 5 6 -ele 7 -type {*}$words} "tag 5*tag 6*tag 7"
        prints print $printed
    }
}

scenario "eleLoad refuses what it cannot apply" {
    model basic -ndm 2
    pattern Plain 1 Linear {}
    fails {eleLoad -ele 1 -beamUniform 1} "expecting -type option but got -beamUniform"
    fails {eleLoad -ele 1 -type -beamUnifrom 1} "unknown load type -beamUnifrom"
    fails {eleLoad -ele 1 -type -beamTemp 1 2 3} "invalid number of temperature"
    fails {eleLoad -ele 1 -type -beamThermal 1 2} "invalid number of temperature"
    fails {eleLoad -ele 1 -type -beamPoint 1 1.5} "xDivL of 1.5 for beamPoint (valid range"
}

scenario "a fire load that the element cannot take fails the step" {
    spring
    pattern Fire 1 {*}[lrepeat 9 Linear] {eleLoad -ele 1 -type -BrickW}
    fails {load 2 1} "cannot add NodalLoad to FireLoadPattern"
    analysis Static
    holds {[analyze 1] < 0}
}

scenario "what could not be restored fails to save, and harms no other state" {
    foreach {definition message} {
        {Fire 2 1 1 1 1 1 1 1 1 1 {eleLoad -ele 1 -type -selfWeight 1 1}}  "lose their series"
        {Plain 2 {DiscretizedRandomProcess 1 1} {}}                        "TimeSeries failed"
        {MultiSupport 2 {groundMotion 1 Plain -disp 1; groundMotion 2 Interpolated 1 -fact 2}}
        "InterpolatedGroundMotion::sendSelf()"
    } {
        spring
        timeSeries Path 1 -dt 1 -values {0 5 10}
        pattern Plain 1 1 {load 2 1}
        pattern {*}$definition
        database File store
        fails {save 1} $message
        remove loadPattern 2
        save 2
        wipe
        database File store
        fails {restore 1}
        restore 2
        near [displacementsAt 1.5] 7.5
    }
}

scenario "a brick self-weight load is saved and restored with its pattern" {
    spring
    timeSeries Path 1 -dt 1 -values {0 5 10}
    pattern Plain 1 1 {load 2 1}
    pattern Plain 2 1 {eleLoad -ele 1 -type -BrickW}
    database File store
    save 1
    wipe
    database File store
    restore 1
    prints print "BrickSelfWeight...  element acted on: 1"
}

scenario "a parameter changes the last load on a node" {
    spring
    pattern Plain 1 Constant {load 2 1; load 2 10}
    parameter 1 loadPattern 1 loadAtNode 2 1
    updateParameter 1 20
    near [displacementsAt 0] 21
}

# The oscillator has the circular frequency 2.
proc shake {duration} {
    constraints Transformation
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze [expr {round($duration / 0.002)}] 0.002] 0
}

scenario "a uniform excitation gives the motion relative to the ground" {
    # u'' + 4 u = -6 t
    set expected [expr {-1.5 * (1 - sin(2) / 2)}]
    spring 8 2
    pattern UniformExcitation 1 1 -accel {Linear -factor 2} -fact 3
    shake 1
    near [nodeDisp 2 1] $expected 1e-5

    spring 8 2
    writeFile record "0 2 4"
    pattern Uniform 1 X 3 -accel record 1 {}
    shake 1
    near [nodeDisp 2 1] $expected 1e-5
}

scenario "an initial velocity goes to the free nodes" {
    spring 8 2
    pattern UniformExcitation 1 1 -accel {Constant -factor 0} -vel0 3
    near [list [nodeVel 1 1] [nodeVel 2 1]] {0 3}
    shake 1
    near [nodeDisp 2 1] [expr {1.5 * sin(2)}] 1e-5
}

scenario "reset gives the initial velocity again, and the next run is the first" {
    spring 8 2
    pattern UniformExcitation 1 1 -accel {Constant -factor 0} -vel0 3
    shake 1
    set first [nodeDisp 2 1]
    near $first [expr {1.5 * sin(2)}] 1e-5
    reset
    near [list [nodeVel 1 1] [nodeVel 2 1]] {0 3}
    shake 1
    equal [nodeDisp 2 1] $first
}

scenario "a restored model goes on with its record" {
    spring 8 2
    pattern UniformExcitation 1 1 -accel {Path -dt 1 -values {0 6 12}} -vel0 3
    database File store
    save 1
    shake 0.5
    save 2
    wipe
    database File store
    restore 2
    shake 0.5
    near [nodeDisp 2 1] [expr {1.5 * sin(2) - 1.5 * (1 - sin(2) / 2)}] 1e-4
}

scenario "an excitation that would shake nothing is refused" {
    spring
    fails {pattern UniformExcitation 1 1 -disp Linear} "no -accel series"
    fails {pattern UniformExcitation 1 0 -accel Linear} "invalid direction 0"
    fails {pattern UniformExcitation 1 7 -accel Linear} "invalid direction 7"
    fails {pattern UniformExcitation 1 1 -accel Linear -int simpson} "unknown TimeSeriesIntegrator"
    fails {pattern Uniform 1 X 1 -accel absent 0.01 {}} "could not open file absent"
    pattern UniformExcitation 1 1 -accel Linear
    fails {load 2 1} "cannot add NodalLoad to EQ pattern"
    # A plane model is shaken along x or y or turned about z; the other three moved nothing.
    wipe
    model basic -ndm 2 -ndf 3
    foreach direction {4 6} {
        fails [list pattern UniformExcitation 2 $direction -accel Linear] \
            "WARNING invalid direction $direction, want 1 to 3 (-ndm 2 -ndf 3) - pattern UniformExcitation 2"
    }
    fails {pattern Uniform 2 4 1 -accel absent 0.01 {}} "invalid direction 4, want 1 to 3"
    pattern UniformExcitation 3 3 -accel Linear
    # Nor does a direction that the nodes lack, by number or by the letter of its axis: the turn
    # of a plane model needs the rotation, and a direction of space beyond the translations the
    # rotations.
    foreach {ndm ndf direction want} {2 2 3 2  3 3 4 3  1 1 2 1  2 2 Z 2  1 1 y 1} {
        wipe
        model basic -ndm $ndm -ndf $ndf
        set dof [string map {y 2 Z 3} $direction]
        fails [list pattern Uniform 2 $direction 1 -accel absent 0.01 {}] \
            "WARNING invalid direction $dof, want 1 to $want (-ndm $ndm -ndf $ndf)"
        if {[string is integer $direction]} {
            fails [list pattern UniformExcitation 2 $direction -accel Linear] \
                "WARNING invalid direction $dof, want 1 to $want (-ndm $ndm -ndf $ndf)"
        }
        # Nothing of the refused patterns stays to hold their tag.
        pattern UniformExcitation 2 1 -accel Linear
    }
    # Once there are nodes, theirs are the degrees of freedom, whatever the model builder makes
    # next; one node with the direction is enough.
    foreach {ndm nodes builder direction want} {2 2 3 3 2  3 3 6 4 3  2 3 2 3 {}  3 6 3 6 {}} {
        wipe
        model basic -ndm $ndm -ndf $nodes
        node 1 {*}[lrepeat $ndm 0]
        node 2 {*}[lrepeat $ndm 1]
        model basic -ndm $ndm -ndf $builder
        if {$want ne ""} {
            fails [list pattern UniformExcitation 2 $direction -accel Linear] \
                "WARNING invalid direction $direction, want 1 to $want (-ndm $ndm, no node with more than $want degrees of freedom) - pattern UniformExcitation 2"
        } else {
            pattern UniformExcitation 2 $direction -accel Linear
        }
    }
    # Nodes that come after the excitation may lack its direction too.
    wipe
    model basic -ndm 2 -ndf 3
    pattern UniformExcitation 1 3 -accel Linear
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    mass 2 1 1
    fix 1 1 1
    uniaxialMaterial Elastic 1 1
    element truss 1 1 2 1 1
    integrator Newmark 0.5 0.25
    analysis Transient
    holds {[prints {analyze 1 0.1} "no node has the direction 3 of pattern 1"] < 0}
}

# A turn of the ground about z, in a model of nodes with a rotation and nodes without: node 2
# turns on a rotational spring and node 4, at x = 1, moves along y on a truss; relative to the
# ground both follow u'' + 4 u = -6 t.
scenario "an excitation moves each node through the degrees of freedom that it has" {
    set expected [expr {-1.5 * (1 - sin(2) / 2)}]
    foreach order {{2 3} {3 2}} {
        wipe
        foreach ndf $order {
            model basic -ndm 2 -ndf $ndf
            if {$ndf == 3} {
                node 1 0 0
                node 2 0 0
                fix 1 1 1 1
                fix 2 1 1 0
                mass 2 0 0 2
                uniaxialMaterial Elastic 1 8
                element zeroLength 1 1 2 -mat 1 -dir 3
            } else {
                node 3 1 -1
                node 4 1 0
                fix 3 1 1
                fix 4 1 0
                mass 4 0 2
                uniaxialMaterial Elastic 2 8
                element truss 2 3 4 1 2
            }
        }
        pattern UniformExcitation 1 3 -accel {Linear -factor 2} -fact 3
        numberer Plain
        system BandGen
        algorithm Linear
        silent {shake 1}
        near [list [nodeDisp 2 3] [nodeDisp 4 2]] [list $expected $expected] 1e-5
    }
}

scenario "an imposed motion gives the total motion" {
    foreach motions {
        {groundMotion 1 Plain -accel {Linear -factor 6} -int Simpson -dtInt 0.002}
        {groundMotion 2 Plain -accel Linear -fact 2 -dtInt 0.001
         groundMotion 3 Series -accel Linear -dtInt 0.001
         groundMotion 1 Interpolated 2 3 -fact 2.5 1}
    } {
        spring 8 2
        remove sp 1 1
        pattern MultipleSupport 1 "$motions; imposedMotion 1 1 1"
        prints {shake 1} "integration is required"
        near [list [nodeDisp 1 1] [nodeVel 1 1] [nodeAccel 1 1]] {1 3 6} 1e-5
        near [nodeDisp 2 1] [expr {1 - 1.5 * (1 - sin(2) / 2)}] 1e-4
    }
}

scenario "an imposed motion needs its pattern and its motion" {
    spring 8 2
    fails {groundMotion 1 Plain -disp Linear} "no current multiple-support pattern"
    pattern MultiSupport 1 {groundMotion 1 Plain -disp Linear}
    fails {groundMotion 1 Plain -disp Linear} "could not add ground motion with tag 1"
    prints {groundMotion 3 Plain -disp Linear -Fact 2} \
        "WARNING groundMotion 3 - ignoring -Fact 2, which it does not read\n"
    fails {groundMotion 2 Interpolated 1 5 -fact 1 1} "no groundMotion with tag 5"
    fails {groundMotion 2 Plain -accel Linear -dtInt 0} "invalid dtInt: 0"
    equal [catch {imposedMotion 9 1 1}] 1
    equal [catch {imposedMotion 2 2 1}] 1
    imposedSupportMotion 2 1 5 -other
    constraints Penalty 1e12 1e12
    analysis Transient
    holds {[prints {analyze 1 0.1} "no ground motion"] < 0}
}

scenario "an excitation names an option that ends it without a value" {
    spring 8 2
    prints {pattern UniformExcitation 1 1 -accel {Linear -factor 6} -fact} \
        "WARNING pattern UniformExcitation - ignoring -fact, which it does not read\n"
    shake 1
    near [nodeDisp 2 1] [expr {-1.5 * (1 - sin(2) / 2)}] 1e-5
    silent {pattern UniformExcitation 2 1 -accel Linear -fact 0 {}}
}

scenario "patterns, their series and element loads name the words that they pass over" {
    spring
    set ::bodies 0
    foreach {command ignored} {
        {pattern Plain 1 Linear -foo 2 {incr bodies}}          {pattern Plain - ignoring -foo 2}
        {pattern Plain 2 Linear extra -fact 2 {incr bodies}}   {pattern Plain - ignoring extra}
        {pattern Plain 3 {Linear -factor 3 4 5} {incr bodies}} {timeSeries Linear - ignoring 4 5}
        {pattern Plain 4 {Constant -factor 3 x y} {}}          {timeSeries Constant - ignoring x}
        {eleLoad -ele 1 -type -selfWeight 1 0 0 extra}         {eleLoad -selfWeight - ignoring extra}
        {eleLoad -ele 1 -type -BrickW 1}                       {eleLoad -BrickW - ignoring 1}
        {eleLoad -ele 1 -type -surfaceLoad -p 2}               {eleLoad -surfaceLoad - ignoring -p 2}
        {pattern UniformExcitation 5 1 -accel Linear -foo 2 {incr bodies}}
        {pattern UniformExcitation - ignoring -foo 2}
        {pattern MultipleSupport 6 extra {incr bodies}}        {pattern MultipleSupport - ignoring extra}
    } {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    # The words passed over change nothing: every body ran, and the factors are the short forms'.
    equal $::bodies 5
    foreach command {
        {pattern Plain 11 Linear -fact 2 {}}
        {pattern Plain 12 {Linear -factor 3} {}}
        {eleLoad -ele 1 -type -selfWeight 1 0 0}
        {eleLoad -ele 1 -type -BrickW}
        {pattern UniformExcitation 13 1 -accel Linear -fact 2 {}}
        {pattern MultipleSupport 14 {}}
    } {
        silent $command
    }
    near [prints {factorsOf {Linear -factor 3 4 5} 2} "ignoring 4 5"] 6
}

scenario "fire patterns and excitations by record name the words that they pass over" {
    spring
    writeFile record "0 2 4"
    set ::bodies 0
    set fire "Linear Linear Linear Linear Linear Linear Linear Linear Linear"
    foreach {command ignored} [list \
        "pattern Fire 1 $fire extra 2 {incr bodies}"               {pattern Fire - ignoring extra 2} \
        {pattern Uniform 2 X 3 extra -accel record 1 {incr bodies}} {pattern Uniform - ignoring extra} \
        {pattern Uniform 3 X 3 -accel record 1 -fact 2 {incr bodies}} {pattern Uniform - ignoring -fact 2} \
        {pattern Uniform 4 X 3 -accel record 1 -accel {incr bodies}} {pattern Uniform - ignoring -accel} \
    ] {
        prints $command "WARNING $ignored, which it does not read\n"
    }
    prints {pattern Uniform 5 X 3 a -accel record 1 b {incr bodies}} \
        "ignoring a, which it does not read\nWARNING pattern Uniform - ignoring b, which"
    equal $::bodies 5
    foreach command [list \
        "pattern Fire 11 $fire {}" \
        {pattern Uniform 12 X 3 -accel record 1 {}} \
        {pattern Uniform 13 X 3 -accel absent 1 -accel record 1 {}} \
    ] {
        silent $command
    }
}
