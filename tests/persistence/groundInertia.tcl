# Continua shaken by the ground: right after a restore, in place, after `wipe` and in a new process,
# their forces hold the inertia of the ground's acceleration as in the run that went on, though
# the elements' records hold no loads.
package require check
package require specimens

set continua {
    quad {2 {element quad 1 1 2 3 4 1 PlaneStrain 1}}
    quadWithSensitivity {2 {element quadWithSensitivity 1 1 2 3 4 1 PlaneStrain 1}}
    Tri31 {2 {element Tri31 1 1 2 3 1 PlaneStrain 1; element Tri31 2 1 3 4 1 PlaneStrain 1}}
    stdBrick {3 {element stdBrick 1 1 2 3 4 5 6 7 8 1}}
    bbarBrick {3 {element bbarBrick 1 1 2 3 4 5 6 7 8 1}}
    bbarBrickWithSensitivity {3 {element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1}}
}

# A unit square or cube of a heavy elastic law on a fixed base, shaken along x by `motion`.
proc shakenBlock {ndm elements {motion {Trig 0 10 0.2 -factor 30}}} {
    unitBlock $ndm
    foreach tag [expr {$ndm == 2 ? {1 2} : {1 2 3 4}}] {
        fix $tag {*}[lrepeat $ndm 1]
    }
    nDMaterial ElasticIsotropic 1 2e5 0.25 2.0
    eval $elements
    pattern UniformExcitation 1 1 -accel $motion
}

set analysis {
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}

proc forces {} {
    lmap tag [getEleTags] {eleForce $tag}
}

# Saves the model and checks that its elements have the forces `wentOn` right after each restore.
proc holdAfterRestores {wentOn} {
    database File store
    save 1
    restore 1
    equal [forces] $wentOn

    wipe
    database File store
    restore 1
    equal [forces] $wentOn

    wipe
    writeFile resume.tcl {
        database File store
        restore 1
        set file [open forces w]
        puts -nonewline $file [lmap tag [getEleTags] {eleForce $tag}]
        close $file
    }
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile forces] $wentOn
}

dict for {name definition} $continua {
    lassign $definition ndm elements
    scenario "a shaken $name has the forces of the run that went on right after a restore" {
        shakenBlock $ndm $elements
        eval $analysis
        equal [analyze 5 0.01] 0
        set wentOn [forces]
        # The nodes' forces along x balance the inertia of the ground's acceleration, 30 at 0.05,
        # on the mass of 2.
        set sum 0
        foreach force $wentOn {
            for {set i 0} {$i < [llength $force]} {incr i $ndm} {
                set sum [expr {$sum + [lindex $force $i]}]
            }
        }
        near $sum 60 1e-9
        holdAfterRestores $wentOn
    }
}

# A motion that starts at 15: a model saved before its first step holds none of its inertia after a
# restore, as before it; one that went on holds it through the reactions that take it again.
dict for {name definition} $continua {
    lassign $definition ndm elements
    scenario "a $name shaken from its first step holds no inertia before it, restored or not" {
        shakenBlock $ndm $elements {Path -dt 0.05 -values {15 30 0 -30}}
        eval $analysis
        set before [forces]
        holds {[lsearch -exact -not -real [join $before] 0] < 0}
        holdAfterRestores $before
    }
    scenario "reactions leave a shaken $name the inertia of the ground's acceleration" {
        shakenBlock $ndm $elements {Path -dt 0.05 -values {15 30 0 -30}}
        eval $analysis
        equal [analyze 5 0.01] 0
        set wentOn [forces]
        foreach words {reactions {reactions -dynamic}} {
            {*}$words
            equal [forces] $wentOn
        }
        equal [analyze 1 0.01] 0
        set wentOn [forces]
        database File store
        save 1
        equal [analyze 1 0.01] 0
        restore 1
        reactions
        equal [forces] $wentOn
    }
}
