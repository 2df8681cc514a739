package require check
package require statics

# Slave node 5 on a fixed floor of size 4, at rest and in contact at time 1. The friction
# coefficient is 0.3, and the cohesion of 1.5 makes a force of 6.
proc floor {ndm {tensileStrength 0}} {
    model basic -ndm $ndm -ndf $ndm
    nDMaterial ContactMaterial${ndm}D 1 0.3 1e3 1.5 $tensileStrength
    if {$ndm == 2} {
        set masters {1 {0 0} 2 {4 0}}
        node 5 1 0
    } else {
        set masters {1 {0 0 0} 2 {4 0 0} 3 {4.5 1 0} 4 {0.5 1 0}}
        node 5 1 0.5 0
    }
    node 6 {*}[lrepeat $ndm 0]
    dict for {tag place} $masters {
        node $tag {*}$place
        fix $tag {*}[lrepeat $ndm 1]
    }
    element SimpleContact${ndm}D 1 {*}[dict keys $masters] 5 6 1 1e-10 1e-10

    # A soft spring holds the slave while the contact is open.
    node 7 {*}[nodeCoord 5]
    fix 7 {*}[lrepeat $ndm 1]
    uniaxialMaterial Elastic 1 10
    element zeroLength 2 7 5 -mat 1 -dir $ndm
    if {$ndm == 3} {fix 5 0 1 0}
}

# Presses the slave down by these forces, one a step.
proc press {ndm forces} {
    timeSeries Path 1 -dt 1 -values [list 0 {*}$forces [lindex $forces end]]
    pattern Plain 1 1 [list load 5 {*}[lrepeat [expr {$ndm - 1}] 0] -1]
}

proc friction {} {lindex [eleResponse 1 frictionforce] 0}

foreach ndm {2 3} {
    scenario "${ndm}D: the slave sticks, slides at the Coulomb limit, and does so again after reset" {
        floor $ndm
        press $ndm {0 100 100 100 100 100 100}
        drive 5 1 {0 0 0.02 0.5 1 0.99 0.5}
        foreach run {first second} {
            near [answersOver 7 friction] {0 0 20 36 36 26 -36} 1e-8
            near [nodeDisp 6 1] 100
            near [nodeDisp 5 $ndm] 0
            near [eleResponse 1 force] [list -36 {*}[lrepeat [expr {$ndm - 2}] 0] 100] 1e-8
            reset
            # Joining the domain again must not scale the cohesion again.
            setNodeCoord 1 1 0
        }
    }

    scenario "${ndm}D: the contact holds its tensile strength, opens beyond it and closes again" {
        floor $ndm 1
        press $ndm {0 -3.9 -4.1 -4.1 1 7}
        drive 5 1 {0 0 0 0 0 0}
        near [answersOver 6 {list [nodeDisp 6 1] [nodeDisp 5 $ndm]}] \
            {0 0 -3.9 0 -4.1 0 0 0.41 0 -0.1 7 0} 1e-8
    }

    scenario "${ndm}D: the masters share the force by the lever rule" {
        floor $ndm
        press $ndm {0 80}
        drive 5 1 {0 0}
        answersOver 2 list
        reactions
        set shares [dict get {2 {60 20} 3 {32.5 7.5}} $ndm]
        near [list [nodeReaction 1 $ndm] [nodeReaction 2 $ndm]] $shares
        print -file contact.txt ele 1
        set nodes [dict get {2 {1 2 5 6} 3 {1 2 3 4 5 6}} $ndm]
        equal [readFile contact.txt] \
            "SimpleContact${ndm}D, element id:  1\n   Connected external nodes:  $nodes "
    }

    scenario "${ndm}D: the slave falls off the edge" {
        floor $ndm
        press $ndm {0 5 5 5}
        drive 5 1 {0 0 4 4}
        near [answersOver 4 {nodeDisp 5 $ndm}] {0 0 0 -0.5} 1e-8
    }

    scenario "${ndm}D: friction is switched off and on" {
        floor $ndm
        press $ndm {0 100 100 100}
        drive 5 1 {0 0 0.5 1}
        parameter 1 element 1 friction
        updateParameter 1 0
        set frictionless [answersOver 3 friction]
        updateParameter 1 1
        near $frictionless {0 0 0} 1e-8
        equal [analyze 1] 0
        near [friction] 36 1e-8
    }

    # The stage is class-wide, but a new model is built with friction on.
    scenario "${ndm}D: a model after wipe has friction, and a stage that is not whole is refused" {
        floor $ndm
        parameter 1 element 1 friction
        updateParameter 1 0
        wipe
        floor $ndm
        press $ndm {0 100 100 100}
        drive 5 1 {0 0 0.5 1}
        parameter 1 element 1 friction
        fails {updateParameter 1 0.6} \
            "ContactMaterial${ndm}D 1: the friction stage is 1 (friction on) or another whole number (off), not 0.6; it stays 1\n"
        near [answersOver 3 friction] {0 0 36} 1e-8
    }
}

foreach ndm {2 3} settlement {0 -0.5} {
    scenario "${ndm}D: only the plane contact starts closed, when new and after reset" {
        floor $ndm
        press $ndm {5 5}
        drive 5 1 {0 0}
        foreach run {first second} {
            near [answersOver 2 {nodeDisp 5 $ndm}] [list $settlement 0]
            reset
        }
    }
}

scenario "3D: a slide of many steps says once in the analysis that its tangent slides" {
    floor 3
    press 3 {0 100 100 100 100 100 100}
    drive 5 1 {0 0 0.02 0.5 1 0.99 0.5}
    defineStatics {LoadControl 1} Newton
    set messages [captureMessages {equal [analyze 7] 0}]
    equal [regexp -all {\*\* tangent: sliding\n} $messages] 1
    near [friction] -36 1e-8
}

scenario "unfit contacts are refused" {
    floor 3
    nDMaterial ContactMaterial2D 2 0.3 1e3 0 0
    foreach {words message} {
        {SimpleContact3D 3 1 2 3 4 5 6 2 1e-10 0} "material needs to be of type Contact3D for ele: 3"
        {SimpleContact3D 3 1 2 3 1 5 6 1 1e-10 0} "node 1 and node 4 share same coordinates"
        {SimpleContact3D 3 1 2 3 4 5 6 1 -1 0} "failed to project"
        {SimpleContact3D 3 1 2 3 4 5 6 9 1e-10 0} "Material: 9not found"
        {SimpleContact2D 3 1 2 5 6 2 1e-10 0} "must have 2 dof"
    } {
        fails {element {*}$words} $message
    }
    equal [lsort [getEleTags]] {1 2}
}
