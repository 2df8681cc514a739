package require check

set pi [expr {acos(-1)}]

proc startModel {ndm} {
    model basic -ndm $ndm -ndf $ndm
    uniaxialMaterial Elastic 1 1
    uniaxialMaterial Elastic 2 10
    uniaxialMaterial ElasticPP 3 1000 0.05
}

# Puts the section into a bar of the same tag, of length 1.
proc mount {tag ndm} {
    node [expr {2 * $tag}] {*}[lrange {0 0 0} 0 $ndm-1]
    node [expr {2 * $tag + 1}] {*}[lrange {1 0 0} 0 $ndm-1]
    element trussSection $tag [expr {2 * $tag}] [expr {2 * $tag + 1}] $tag
}

# y, z and the area of each fiber.
proc places {block {ndm 3}} {
    wipe
    startModel $ndm
    section Fiber 1 $block
    mount 1 $ndm
    concat {*}[lmap {y z area stress strain} [eleResponse 1 section 1 fiberData] {list $y $z $area}]
}

scenario "cells and bars lie where they should, after the single fibers" {
    foreach {block expected} [list \
        {patch quad 1 2 1 0 0 2 0 2 1 0 1} {0.5 0.5 1 1.5 0.5 1} \
        {patch quad 1 1 2 0 0 0 1 2 1 2 0} {0.5 0.5 -1 1.5 0.5 -1} \
        {patch rect 1 2 2 0 0 2 4} {0.5 1 2 1.5 1 2 0.5 3 2 1.5 3 2} \
        {patch quad 1 1 1 0 0 6 0 3 3 0 3} [list [expr {7 / 3.0}] [expr {4 / 3.0}] 13.5] \
        {patch quad 1 1 1 0 0 3 0 0 3 0 3} {1 1 4.5} \
        {patch circ 1 1 1 2 3 0 1 0 360} [list 2 3 $pi] \
        {patch circ 1 1 1 0 0 0 3 0 180} [list 0 [expr {4 / $pi}] [expr {4.5 * $pi}]] \
        {layer straight 1 3 2 0 0 0 2; fiber 7 8 9 1} {7 8 9 0 0 2 0 1 2 0 2 2} \
        {layer straight 1 1 2 0 0 0 2; layer straight 1 0 2 0 0 0 2} {0 1 2} \
        {layer circ 1 4 2 0 0 1 45} {1 0 2 0 1 2 -1 0 2 0 -1 2} \
        {layer circ 1 2 2 1 1 3 90 180} {1 4 2 -2 1 2} \
        {layer circ 1 1 2 1 1 3 90 180; Hfiber 0 0 1 1} {1 4 2} \
    ] {
        near [places $block] $expected 1e-6
    }
}

scenario "a fiber, a patch and a layer name the words that they pass over" {
    startModel 2
    set tag 0
    foreach {block ignored} {
        {fiber 0 0 1 1 2}                "fiber - ignoring 2"
        {patch rect 1 1 1 0 0 1 1 -junk} "patch rect - ignoring -junk"
        {layer circ 1 4 2 0 0 1 45}      "layer circ - ignoring 45"
    } {
        prints [list section Fiber [incr tag] $block] "WARNING $ignored, which it does not read\n"
    }
}

# The section's tangent, row by row.
proc tangent {tag} {
    sectionTest $tag
    strainSection 0 0
    tangSection
}

scenario "patches and layers give the area and moments of their shapes" {
    foreach {block A Iz Iy} [list \
        {patch rect 1 60 60 1 5 4 7} 6 4.5 2 \
        {patch circ 1 120 40 3 -1 0 2 0 360} [expr {4 * $pi}] [expr {4 * $pi}] [expr {4 * $pi}] \
        {patch circ 1 120 20 3 -1 1 2 0 360} [expr {3 * $pi}] [expr {3.75 * $pi}] [expr {3.75 * $pi}] \
        {patch rect 1 60 60 -2 -2 2 2; patch rect 1 30 30 1 -1 -1 1} 12 20 20 \
        {layer circ 1 12 0.5 3 -1 2} 6 12 12 \
        {patch rect 1 60 60 1 5 4 7; patch rect 1 2 2 0 0 0 1; patch circ 1 2 2 0 0 1 1 0 90} 6 4.5 2 \
    ] {
        set fibers [places $block]
        lassign {0 0 0 0 0} area Qz Qy yy zz
        foreach {y z a} $fibers {
            foreach {sum term} {area 1 Qz $y Qy $z yy $y*$y zz $z*$z} {
                set $sum [expr "\$$sum + \$a * $term"]
            }
        }
        near $area $A 1e-3
        near [list [expr {$yy - $Qz**2 / $area}] [expr {$zz - $Qy**2 / $area}]] [list $Iz $Iy] 2e-3
    }
}

scenario "standard shapes give their elastic stiffness and plastic moment" {
    model sectionTest
    uniaxialMaterial ElasticPP 1 1000 0.05
    uniaxialMaterial ElasticPP 2 100 1e-12 -0.04
    section WFSection2d 1 1 12 0.5 8 1 100 10
    near [tangent 1] [list 21000 0 0 [expr {1000 * (8 * 12**3 - 7.5 * 10**3) / 12.0}]] 1e-4
    strainSection 0 100
    near [stressSection] [list 0 [expr {50 * (8 * 11 + 0.5 * 25)}]]

    # The bottom bars yield with 4 * 1.2 * 50 = 240, which a block of depth 240 / (4 * 10) = 6 balances.
    section RCSection2d 2 2 2 1 20 10 2 0 1.2 0 160 20 4
    set centroid [expr {-8 * 4.8 / 204.8}]
    sectionTest 2
    strainSection [expr {100 * (4 - $centroid)}] 100
    near [stressSection] [list 0 [expr {240 * (18 - 3)}]] 1e-8

    # Two bars of area 0.12 at 1 yield with 12, which the top 0.5 of the flange, 6 wide, balances.
    # The gross section has A = 28.24 and Q = 172.24.
    section RCTBeamSectionUniMat2d 3 2 2 1 10 2 6 2 0 0.12 1 1 10 10 10 70 0 2
    set centroid [expr {172.24 / 28.24}]
    sectionTest 3
    strainSection [expr {100 * (9.5 - $centroid)}] 100
    near [stressSection] [list 0 [expr {12 * (9.75 - 1)}]] 1e-8
}

# Moments 0, 1 and 2 of the areas of n fibers that share a band from y0 of height h, or of n bars.
proc bandMoments {n y0 h area} {
    set moments {0 0 0}
    for {set i 0} {$i < $n} {incr i} {
        set y [expr {$h > 0 ? $y0 + ($i + 0.5) * $h / $n : $y0}]
        set a [expr {$h > 0 ? double($area) / $n : $area}]
        lset moments 0 [expr {[lindex $moments 0] + $a}]
        lset moments 1 [expr {[lindex $moments 1] + $a * $y}]
        lset moments 2 [expr {[lindex $moments 2] + $a * $y * $y}]
    }
    return $moments
}

# On one elastic material the T beam of concrete and bars is E A and E I of its fibers about
# their centroid, whether the concrete is a uniaxial or a multi-dimensional law.
scenario "both T beams bend about the centroid of all their fibers" {
    # Web core and flange core, web cover and flange cover, top and bottom bars.
    set sums {0 0 0}
    foreach band {{40 1 7 28} {10 8 1 10} {10 0 1 4} {10 9 1 10} {2 9 0 0.5} {3 1 0 1}} {
        foreach k {0 1 2} value [bandMoments {*}$band] {
            lset sums $k [expr {[lindex $sums $k] + $value}]
        }
    }
    lassign $sums area moment second
    set inertia [expr {$second - $moment**2 / $area}]
    foreach {word poisson} {RCTBeamSectionUniMat2d {} RCTBeamSection2d 0.25 RCTBeamSection2d 0} {
        wipe
        model basic -ndm 2 -ndf 3
        uniaxialMaterial Elastic 1 100
        if {$poisson ne ""} {
            nDMaterial ElasticIsotropic 2 100 $poisson
        } else {
            uniaxialMaterial Elastic 2 100
        }
        section $word 1 2 2 1 10 4 10 2 0.5 1 1 1 10 10 10 40 2 3
        node 1 0 0
        node 2 0 0
        fix 1 1 1 1
        fix 2 0 1 0
        element zeroLengthSection 1 1 2 1
        pattern Plain 1 Linear {load 2 1 0 1}
        constraints Plain
        system FullGeneral
        analysis Static
        equal [analyze 1] 0
        near [expr {1 / [nodeDisp 2 1]}] [expr {100 * $area}] 1e-12
        near [expr {1 / [nodeDisp 2 3]}] [expr {100 * $inertia}] 1e-12
    }
}

scenario "requests find their fiber" {
    foreach ndm {2 3} {
        wipe
        startModel $ndm
        section Fiber 1 {fiber -1 0 1 1; fiber 1 5 1 2; fiber 1 0 1 1; fiber 3 0 1 2}
        mount 1 $ndm
        foreach {words modulus} [list {0} 1 {1} 10 {0 0} 1 {2.5 0} 10 {0.9 0} [expr {$ndm == 2 ? 10 : 1}] \
                                     {-1 0 2} 10 {3 0 1} 1 {4} {} {-1} {} {0 0 3} {}] {
            near [eleResponse 1 section 1 fiber {*}$words tangent] $modulus
        }
        near [eleResponse 1 section 1 numFailedFiber] 0
        recorder Element -xml fiber.xml -ele 1 section 1 fiber 3 stress
        record
        wipe
        contains [readFile fiber.xml] [expr {$ndm == 2 ? {yLoc="3"} : {yLoc="-3"}}]
    }
}

scenario "a spatial section twists stiffly by default, and prints its centroid's height negated" {
    model basic -ndm 3 -ndf 6
    uniaxialMaterial Elastic 1 100
    section Fiber 1 {fiber 1 1 1 1; fiber 3 1 1 1; fiber 2 4 3 1; fiber 2 4 -1 1}
    node 1 0 0 0
    node 2 0 0 0
    fix 1 1 1 1 1 1 1
    fix 2 0 1 1 0 0 0
    element zeroLengthSection 1 1 2 1
    pattern Plain 1 Linear {load 2 0 0 0 1e7 18 6}
    analysis Static
    equal [analyze 1] 0
    near [eleResponse 1 section deformation] {0 0.03 0.02 0.001}
    prints {print ele -flag 1 1} "Centroid: (-2, 2.5)\n*\nLocation (y, z) = (2, 4)\nArea = -1\n"
}

scenario "a block sees the variables of the procedure that holds it" {
    startModel 2
    apply {{depth} {section Fiber 1 {patch rect 1 1 1 0 0 $depth 1}}} 4
    mount 1 2
    near [eleResponse 1 section 1 fiberData] {2 0 4 0 0}
}

scenario "a bad block fails, and the corrected command then succeeds" {
    startModel 2
    set tag 0
    foreach {block message} {
        {patch rect 1 0 2 0 0 1 1} "out of run to create fibers*error constructing the section"
        {patch rect 1 -2 -2 0 0 1 1} "out of run to create fibers"
        {patch rect 1 100000 100000 0 0 1 1} "unable to allocate fibers"
        {patch rect 9 2 2 0 0 1 1} "invalid UniaxialMaterial ID for patch"
        {patch rect 1 2 2 0 0 1 x} "invalid Coordinate z: ...yVertI*error reading information"
        {patch rect 1 2 2 0 0 1 Inf} "invalid Coordinate z: ...yVertI*finite floating-point number"
        {patch rect 1 2 2 0 0 1e200 1e200} "must be finite"
        {patch ring} "patch type is not available"
        {layer straight 1 -1 1 0 0 1 1} "invalid numReinfBars"
        {layer circ 1 2 1 0 0} "invalid number of parameters: layer circ"
        {fiber 0 0 1 9} "invalid UniaxialMaterial ID"
        {Hfiber 0 0 1 9} "invalid Hmaterial ID"
        {error typo} "error reading information*typo"
    } {
        fails [list section Fiber [incr tag] $block] $message
        fails {fiber 0 0 1 1} "only valid inside a 'section' command"
        silent {section Fiber $tag {fiber 0 0 1 1}}
    }
    fails {section Fiber 1 {fiber 0 0 1 1}} "cannot add section representation"
    section Elastic 50 1 1 1
    fails {section Fiber 50 {fiber 0 0 1 1}} "cannot add section\n"
    fails {section Fiber 51 -GJ 5} "bad command"
    fails {section NDFiber 51 {fiber 0 0 1 1}} "invalid NDMaterial ID"
    fails {section Fiber 51 {model basic -ndm 2; fiber 0 0 1 1}} "cannot retrieve section"
}

scenario "a fiber file" {
    set records "a title\n#FIBERS\n7 2.5 10 0 a 1\n8 -2.5 20 0 b 2\n"
    foreach {ndm expected} {2 {2.5 0 10 0 0 -2.5 0 20 0 0} 3 {7 2.5 10 0 0 8 -2.5 20 0 0}} {
        wipe
        startModel $ndm
        fails {section VZKFiber 1 missing.txt} "could not open file named missing.txt"
        foreach {text message} [list "1 2 3 0 a 1" "no #FIBERS marker" "#FIBERS\n" "no fibers" \
                "${records}1 2 3 0 a" "fiber record 3" "${records}1 2 x 0 a 1" "fiber record 3" \
                "${records}1 2 3 0 a 99" "no material exists with tag << 99"] {
            writeFile fibers.txt $text
            fails {section VZKFiber 1 fibers.txt} $message
        }
        writeFile fibers.txt "${records}#END 1 2"
        silent {section VZKFiber 1 fibers.txt}
        mount 1 $ndm
        near [eleResponse 1 section 1 fiberData] $expected
    }
}

scenario "a patch of negative area keeps it, and is named with its signed area" {
    # I upper left and K lower right: a rectangle 10 by 20 whose corners run clockwise, of area
    # -200; the quadrilateral in the same order, after a square that is silent; and a ring sector
    # whose angles decrease.
    foreach {block number shape area cause} {
        {patch rect 1 2 2 -5 10 5 -10} 1 rect -200 "its corners clockwise"
        {patch rect 1 1 1 0 0 1 1; patch quad 1 2 2 -5 -10 -5 10 5 10 5 -10} 2 quad -200
            "its corners clockwise"
        {patch circ 1 4 1 0 0 1 2 90 0} 1 circ -2.35619 "its angles or radii decreasing"
    } {
        set fibers [prints {places $block 2} "WARNING section 1: patch $number ($shape) has the\
            signed area $area, $cause: its fibres take negative areas from the section\n"]
        set sum 0
        foreach {y z a} [lrange $fibers [expr {3 * ($number - 1)}] end] {
            set sum [expr {$sum + $a}]
        }
        near $sum $area 1e-5
    }
    silent {places {patch rect 1 2 2 -5 -10 5 10; patch quad 1 1 1 0 0 1 0 1 1 0 1} 2}
}
