# The words of the frame element commands.
package require check
source $testDirectory/frames.tcl

# Two nodes 10 apart, and sections 11, 12 and 13 whose axial rigidity is their last digit.
proc bay {} {
    planeModel
    node 1 0 0
    node 2 10 0
    foreach digit {1 2 3} {
        section Elastic 1$digit $digit 1 1
    }
}

# That digit for each section of element 1.
proc sectionDigits {} {
    set number 0
    lmap point [eleResponse 1 integrationPoints] {
        expr {round([lindex [eleResponse 1 section [incr number] stiffness] 0])}
    }
}

scenario "each form places its sections" {
    foreach {words digits points} {
        {forceBeamColumn 3 11 1} {1 1 1} {0 5 10}
        {nonlinearBeamColumn 3 -sections {11 12 13} 1} {1 2 3} {0 5 10}
        {dispBeamColumn 1 11 1} 1 5
        {dispBeamColumnNL 2 11 1} {1 1} {2.1132487 7.8867513}
        {dispBeamColumn 2 11 1 -integration Radau -integration other} {1 1} {0 6.6666667}
        {forceBeamColumn 1 {Trapezoidal 12 3}} {2 2 2} {0 5 10}
        {forceBeamColumn 1 UserDefined 2 12 11 0.8 0.1 0.5 0.5} {2 1} {8 1}
        {forceBeamColumn 1 MidDistance 3 11 12 13 0.9 0.1 0.5} {2 3 1} {1 5 9}
        {forceBeamColumn 1 LowOrder 3 11 12 13 0 0.5 1 0.2} {1 2 3} {0 5 10}
        {forceBeamColumn 1 HingeRadau 11 0.3 12 0.6 13} {1 3 3 3 3 2} {0 0.8 * * 8.4 10}
        {forceBeamColumn 1 HingeRadauTwo 11 0.3 12 0.6 13} {1 1 3 3 2 2} {0 0.2 * * 9.6 10}
        {forceBeamColumn 1 UserHinge 13 1 11 0 0.1 2 12 12 0.9 1 0.1 0.1} {1 2 2 3 3} {0 9 10 * *}
        {forceBeamColumn 1 DistHinge Lobatto 2 11 1 12 2 13} {1 1 2 2 3 3} {0 1 8 10 * *}
        {forceBeamColumn 1 RegularizedHinge Lobatto 3 11 1 0.1 12 1 0.2 13} {1 1 2 2 3}
            {0 0.1 9.8 10 5}
        {beamWithHinges1 11 1 12 2 3 1 1 1} {1 3 3 2} {0.5 * * 9}
        {beamWithHinges2 11 0.3 12 0.6 3 1 1 1} {1 1 3 3 2 2} {0 0.2 * * 9.6 10}
        {beamWithHinges4 11 1 12 2 3 1 1 1 -constHinge 12} {1 3 3 2 2} {0 * * 10 0}
    } {
        bay
        silent {beam $words 1 1 2}
        equal [sectionDigits] $digits
        set actual [eleResponse 1 integrationPoints]
        near $actual [lmap a $actual p $points {expr {$p eq "*" ? $a : $p}}] 1e-6
    }
}

scenario "options follow the rule, and a beam without a consistent mass says it keeps it lumped" {
    set lumped "WARNING -cMass ignored: the element has no consistent mass, its mass is lumped"
    foreach {type divisor} {
        dispBeamColumn 3.0 forceBeamColumn 2.0 elasticForceBeamColumn 2.0
        dispBeamColumnWithSensitivity 2.0
    } {
        bay
        set messages [captureMessages {
            element $type 1 1 2 1 Legendre 11 2 -cMass unknown -mass 6
        }]
        if {$type eq "dispBeamColumn"} {
            holds {![string match "*-cMass*" $messages]}
        } else {
            contains $messages "$lumped\n$type element: 1"
        }
        fix 1 1 1 1
        fix 2 0 1 1
        near [eigen -fullGenLapack 1] [expr {0.1 / (60 / $divisor)}] 1e-6
    }
    bay
    silent {element forceBeamColumn 1 1 2 1 Legendre 11 2 -cMass -lMass -mass 6}
}

scenario "a command that fails adds nothing" {
    bay
    section Elastic 14 1 1 1 1 1
    uniaxialMaterial Elastic 1 1
    section Aggregator 15 1 Vy 1 Mz 1 P
    node 3 0 0
    node 4 5 5 -ndf 2

    dict for {name words} [dict merge $planeBeams $planeShearBeams] {
        fails {beam $words 1 1 3} "coordinate transformation"
        fails {beam $words 1 1 4} "incorrect"
        fails {beam $words 1 1 9} "no Node 9"
        fails {beam [lreplace $words end end 9] 1 1 2} "none found with tag: 9"
        fails {element [lindex $words 0]}
    }
    foreach {words message} {
        {forceBeamColumn 0 11 1} "invalid nIP - cannot be <= 0 \nforceBeamColumn element: 1\n"
        {forceBeamColumn 3 7 1} "section not found\nSection: 7forceBeamColumn element: 1\n"
        {forceBeamColumn 3 -sections 11 12} "insufficient arguments*transfTag? ...\n"
        {forceBeamColumn 3 11 1 -iter 0 1e-8} "invalid numIter"
        {forceBeamColumn 3 11 1 -iter 5} "not enough -iter args"
        {forceBeamColumn 11 11 1} "Lobatto"
        {forceBeamColumn 31 11 1 -integration Trapezoidal} "max number of sections exceeded"
        {elasticForceBeamColumn 21 11 1 -integration Trapezoidal}
            "numSections 21 exceeds max allowed, 20\n"
        {dispBeamColumn 1 CompositeSimpson 11 4} "Simpson"
        {forceBeamColumn 1 FixedLocation 2 11 11 0.5 0.5} "cannot integrate"
        {forceBeamColumn 1 HingeRadau 11 1 12 1 7} "Section: 7\nforceBeamColumn element: 1\n"
        {forceBeamColumn 1 UserDefined 2 11 11 0.5} "UserDefined nIP? secTag1?"
        {forceBeamColumn 1 LowOrder 2 11 11 0 1 -mass 2} "invalid wt"
        {forceBeamColumn 1 DistHinge Gauss 2 11 1 12 2 13} "invalid integration type: Gauss\n"
        {forceBeamColumn 1 GaussQ 11 3} "Unknown integration type: GaussQ\n"
        {dispBeamColumnThermal 21 11 1 -integration Trapezoidal} "max number of sections exceeded"
        {forceBeamColumnWarping 3 11 1} "no section carries the warping forces"
        {forceBeamColumnCBDI 21 11 1 -integration Trapezoidal} "max number of sections exceeded"
        {forceBeamColumnCBDI 3 -sections 11 14 11 1} "has other stress resultants"
        {forceBeamColumnCSBDI 3 15 1} "shear must follow its moment"
        {forceBeamColumnCBDI 1 UserDefined 3 11 11 11 0 0.5 0.5 0.2 0.4 0.4}
            "two sections at one place"
        {forceBeamColumnCBDI 3 11 1 -iter 0 1e-8} "invalid numIter"
        {beamWithHinges5 11 1 12 2 3 1 1 1} "Unknown element type: beamWithHinges5\n"
        {beamWithHinges 11 1 7 2 3 1 1 1} "section J does not exist\nsection: 7\nBeamWithHinges: 1\n"
        {beamWithHinges 11 1 12 2 3 1 1 1 -iter 0 1e-8} "invalid maxIters"
        {elasticBeamColumn 1 x 1 1} "invalid E - elasticBeam 1 iNode jNode A E I\n"
        {elasticBeamColumn 1 1 1 1 x 1} "invalid d - elasticBeamColumn 1 iNode jNode A E I alpha d"
        {elasticBeamColumn 1 1 1 1 -mass} "not enough -mass args"
        {ElasticTimoshenkoBeam 1 1 1 1 0 1} "no finite stiffness"
    } {
        fails {beam $words 1 1 2} $message
    }
    equal [getEleTags] ""
}

scenario "hinges that leave the interior a negative weight are refused, and only they" {
    bay
    # The length is 10. Each rule is taken at or near its limit, and refused once the word at
    # `at` grows by 0.1.
    foreach {words at message} {
        {HingeRadau 11 1.25 12 1.25 13} 2
            "HingeRadau with lpI = 1.35 and lpJ = 1.25 covers 4(lpI + lpJ) = 10.4, more than the element's length 10"
        {HingeRadauTwo 11 5 12 5 13} 4 "HingeRadauTwo with lpI = 5 and lpJ = 5.1 covers lpI + lpJ = 10.1"
        {HingeMidpoint 11 5 12 5 13} 2 "HingeMidpoint with lpI = 5.1"
        {HingeEndpoint 11 5 12 5 13} 2 "HingeEndpoint with lpI = 5.1"
        {DistHinge Lobatto 2 11 5 12 5 13} 4 "DistHinge with lpI = 5.1"
        {RegularizedHinge Lobatto 3 11 6 0.1 12 4 0.2 13} 4
            "RegularizedHinge with lpI = 6.1 and lpJ = 4 covers lpI + lpJ = 10.1"
        {UserHinge 13 1 11 0.1 0.5 1 12 0.9 0.5} 5
            "UserHinge has hinge weights of sum 0.6 at end I and 0.5 at end J, together 1.1, more than 1"
    } {
        silent {element forceBeamColumn 1 1 2 1 {*}$words}
        # Those of RegularizedHinge beside its hinges are negative by design.
        if {[lindex $words 0] ne "RegularizedHinge"} {
            holds {[tcl::mathfunc::min {*}[eleResponse 1 integrationWeights]] >= 0}
        }
        remove element 1
        lset words $at [expr {[lindex $words $at] + 0.1}]
        fails {element forceBeamColumn 1 1 2 1 {*}$words} \
            "ForceBeamColumn2d::setDomain -- element 1: the rule $message"
        equal [getEleTags] ""
    }
    fails {element beamWithHinges 1 1 2 11 1.3 12 1.3 1 1 1 1} "4(lpI + lpJ) = 10.4"
    silent {element beamWithHinges 1 1 2 11 1.2 12 1.3 1 1 1 1}
}

scenario "a hinge of negative length, or a section that a rule places off the element, is refused" {
    bay
    # The length is 10; the lengths at their limits are taken.
    silent {element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 3 11 0 0 12 0 10 13}
    remove element 1
    foreach {words message} {
        {HingeRadau 11 -0.5 12 1 13}      "HingeRadau has a hinge of negative length, lpI = -0.5"
        {HingeEndpoint 11 1 12 -0.5 13}   "HingeEndpoint has a hinge of negative length, lpJ = -0.5"
        {DistHinge Lobatto 2 11 -1 12 1 13} "DistHinge has a hinge of negative length, lpI = -1"
        {RegularizedHinge Lobatto 3 11 -1 0.1 12 1 0.1 13}
            "RegularizedHinge has a hinge of negative length, lpI = -1"
        {RegularizedHinge Lobatto 3 11 1 -0.1 12 1 0.1 13}
            "RegularizedHinge places a section at zetaI = -0.1 from its end, outside the element's length 10"
        {RegularizedHinge Lobatto 3 11 1 0.1 12 1 10.5 13}
            "RegularizedHinge places a section at zetaJ = 10.5 from its end, outside"
    } {
        fails {element forceBeamColumn 1 1 2 1 {*}$words} \
            "ForceBeamColumn2d::setDomain -- element 1: the rule $message"
        equal [getEleTags] ""
    }
    fails {element beamWithHinges 1 1 2 11 -0.1 12 1 1 1 1 1} "lpI = -0.1"
}

scenario "in space, a section without torsion gets a stiff one" {
    spaceModel
    uniaxialMaterial Elastic 1 100
    section Aggregator 5 1 P 1 Mz 1 My
    foreach {tag words message} {
        1 {elasticBeamColumn 5 1} "no torsion in section -- setting GJ = 1.0e10"
        2 {forceBeamColumnCBDI 3 5 1} "no torsion detected in sections"
        3 {elasticForceBeamColumn 3 5 1} "no torsion detected in sections"
    } {
        node $tag 0 0 0
        node 1$tag 2 0 0
        fix $tag 1 1 1 1 1 1
        prints {beam $words $tag $tag 1$tag} $message
        pattern Plain $tag Linear {load 1$tag 0 0 0 1e7 0 0}
    }
    solve
    near [list [nodeDisp 11 4] [nodeDisp 12 4] [nodeDisp 13 4]] {2e-3 1e-3 1e-3}
}

scenario "a word that a beam does not read is named, and the beam stays massless" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 4 0
    geomTransf Linear 1
    prints {element elasticBeamColumn 1 1 2 1 100 1 1 -rho 100 -cMass} \
        "WARNING element elasticBeamColumn - ignoring -rho 100, which it does not read\n"
    section Elastic 1 100 1 1
    prints {element forceBeamColumn 2 1 2 1 Lobatto 1 3 -Mass 3} \
        "WARNING element forceBeamColumn - ignoring -Mass 3, which it does not read\n"
    prints {node 3 0 0 -Mass 1 2 3} "WARNING node 3 - ignoring -Mass 1 2 3, which it does not read\n"
    near [nodeMass 2 1] 0
}
