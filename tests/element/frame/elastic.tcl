# Linear members against the closed forms of beam theory.
package require check
source $testDirectory/frames.tcl

dict for {name words} [dict merge $planeBeams $planeShearBeams] {
    scenario "a skew plane cantilever under end loads: $name" {
        planeModel
        cantilever $words 1 {3 4}
        lassign {5.0 2.0 -1.5 0.7} L N V M
        lassign {{0.6 0.8} {-0.8 0.6}} x y
        pattern Plain 1 Linear {load 1 {*}[combine $N $x $V $y] $M}
        solve 1 Linear

        set shear [expr {[dict exists $planeShearBeams $name] ? $V * $L / ($G * $Avy) : 0}]
        lassign [values {$N*$L/($E*$A)} {($V*$L**3/3 + $M*$L**2/2) / ($E*$Iz) + $shear} \
                     {($V*$L**2/2 + $M*$L) / ($E*$Iz)}] u v rotation
        near [nodeDisp 1] [list {*}[combine $u $x $v $y] $rotation] 1e-7
        near [eleResponse 1 localForce] [values -$N -$V {-$M - $V*$L} $N $V $M] 1e-5
    }
}

dict for {name words} [dict merge $spaceBeams $spaceShearBeams] {
    scenario "a skew space cantilever under end loads: $name" {
        spaceModel Linear {6 2 -3}
        cantilever $words 1 {2 3 6}
        lassign {7.0 2.0 -1.5 0.8 0.6} L N Vy Vz T
        set x [combine [expr {1 / $L}] {2 3 6}]
        set y [combine [expr {1 / $L}] {3 -6 2}]
        set z [combine [expr {1 / $L}] {6 2 -3}]
        pattern Plain 1 Linear {load 1 {*}[combine $N $x $Vy $y $Vz $z] {*}[combine $T $x]}
        solve 1 Linear

        set sheared [dict exists $spaceShearBeams $name]
        lassign [values {$N*$L/($E*$A)} \
                     {$Vy*$L**3/(3*$E*$Iz) + $sheared*$Vy*$L/($G*$Avy)} \
                     {$Vz*$L**3/(3*$E*$Iy) + $sheared*$Vz*$L/($G*$Avz)} \
                     {$T*$L/($G*$J)} {-$Vz*$L**2/(2*$E*$Iy)} {$Vy*$L**2/(2*$E*$Iz)}] u v w rx ry rz
        near [nodeDisp 1] [concat [combine $u $x $v $y $w $z] [combine $rx $x $ry $y $rz $z]] 1e-7
        near [eleResponse 1 localForce] \
            [values -$N -$Vy -$Vz -$T {$Vz*$L} {-$Vy*$L} $N $Vy $Vz $T 0 0] 1e-5
    }
}

scenario "the stiffness factors of the modified beam" {
    planeModel
    cantilever "ModElasticBeam2d $A $E $Iz 5 3 1.5 1" 1 {4 0}
    fix 1 1 1 0
    pattern Plain 1 Linear {load 1 0 0 6}
    solve
    near [nodeDisp 1 3] [expr {6 * 4 / (3 * $E * $Iz)}]
    near [eleResponse 1 basicForce] {0 3 6}
}

scenario "a Timoshenko beam ignores joint offsets, and says that it is not corotational" {
    planeModel
    geomTransf Corotational 2 -jntOffset 0.5 0 -0.5 0
    prints {cantilever "ElasticTimoshenkoBeam $E $G $A $Iz $Avy 2" 1 {4 0}} \
        "Using PDelta transformation instead."
    pattern Plain 1 Linear {load 1 0 1 0}
    solve
    near [nodeDisp 1] [values 0 {4**3 / (3*$E*$Iz) + 4 / ($G*$Avy)} {4**2 / (2*$E*$Iz)}]
}

scenario "a parameter changes a Timoshenko beam at once, unless it would ruin it" {
    planeModel
    cantilever [dict get $planeShearBeams timoshenko] 1 {4 0}
    parameter 1 element 1 Avy
    updateParameter 1 0.25
    catch {updateParameter 1 0}
    pattern Plain 1 Linear {load 1 0 1 0}
    solve
    near [nodeDisp 1 2] [expr {4**3 / (3 * $E * $Iz) + 4 / ($G * 0.25)}]
}

# Plain constraints leave the elements as they are until the first iteration of a step, which then
# sees the forces of the last state determination.
proc plainStatics {} {
    defineStatics
    constraints Plain
    analysis Static
}

# Section 7 holds its area in two elastic fibers of material 7, so a parameter reaches the fibers.
set fiberBeams [dict create \
    displacementFibers "dispBeamColumn 3 7 1" \
    forceFibers "forceBeamColumn 3 7 1"]

dict for {name words} [dict merge $planeBeams $planeShearBeams $fiberBeams] {
    scenario "a parameter reaches a beam whose load and displacements stay as they were: $name" {
        planeModel
        uniaxialMaterial Elastic 7 $E
        section Fiber 7 {fiber 0.5 0 1.5 7; fiber -0.5 0 1.5 7}
        cantilever $words 1 {4 0}
        parameter 1 element 1 E
        pattern Plain 1 Constant {load 1 3 0 0}
        plainStatics
        equal [analyze 1] 0
        updateParameter 1 [expr {2 * $E}]
        equal [analyze 1] 0
        near [nodeDisp 1 1] [expr {3 * 4 / (2 * $E * $A)}]
    }
}

# Section 7 in space holds the same area in four fibers, so the plain word reaches them as it does
# in the plane; a word that no fiber knows names nothing.
dict for {name words} $fiberBeams {
    scenario "a parameter reaches the fibers of a beam in space: $name" {
        spaceModel
        uniaxialMaterial Elastic 7 $E
        section Fiber 7 -GJ [expr {$G * $J}] {
            fiber 0.5 0.5 0.75 7; fiber -0.5 0.5 0.75 7; fiber 0.5 -0.5 0.75 7; fiber -0.5 -0.5 0.75 7
        }
        cantilever $words 1 {4 0 0}
        parameter 1 element 1 E
        fails {parameter 2 element 1 nothingHere} "names nothing in the model"
        pattern Plain 1 Constant {load 1 3 0 0 0 0 0}
        updateParameter 1 [expr {2 * $E}]
        solve
        near [nodeDisp 1 1] [expr {3 * 4 / (2 * $E * $A)}]
    }
}

scenario "a parameter of the rule or of one section reaches a force-based beam at once" {
    # Under an end moment of 2 each hinge and the interior turn by their length over their EI.
    set hinge [expr {$E * $Iz / 2}]
    proc turn {EII EIJ lpI} {
        global E Iz
        expr {2 * ($lpI / $EII + 0.4 / $EIJ + (4 - $lpI - 0.4) / ($E * $Iz))}
    }
    foreach {quantity value expected} [list \
        "integration lpI" 0.8 [turn $hinge $hinge 0.8] \
        "section 1 E" [expr {2 * $E}] [turn [expr {2 * $hinge}] $hinge 0.4]] {
        planeModel
        section Elastic 3 $E $A [expr {$Iz / 2}]
        cantilever "forceBeamColumn 1 HingeRadau 3 0.4 3 0.4 1" 1 {4 0}
        parameter 1 element 1 {*}$quantity
        pattern Plain 1 Constant {load 1 0 0 2}
        plainStatics
        equal [analyze 1] 0
        near [nodeDisp 1 3] [turn $hinge $hinge 0.4]
        updateParameter 1 $value
        equal [analyze 1] 0
        near [nodeDisp 1 3] $expected
    }
}

dict for {name words} [dict merge $planeBeams $planeShearBeams] {
    if {[string match elasticForce* $name]} continue ;# it has no record
    scenario "a restore takes back a change of the modulus: $name" {
        planeModel
        cantilever $words 1 {4 0}
        pattern Plain 1 Linear {load 1 3 0 0}
        parameter 1 element 1 E
        solve
        database File store
        save 1
        updateParameter 1 [expr {2 * $E}]
        restore 1
        equal [analyze 1] 0
        near [nodeDisp 1 1] [expr {2 * 3 * 4 / ($E * $A)}]
    }
}

# The lowest circular frequencies.
proc frequencies {count} {
    lmap value [eigen $count] {expr {sqrt($value)}}
}

foreach {name mass tolerance} {elastic -cMass 1e-4 displacement -cMass 1e-4 force -lMass 0.005} {
    scenario "the frequencies of a plane cantilever: $name" {
        planeModel
        cantilever [dict get $planeBeams $name] 20 {24 32} -mass 2 $mass
        set unit [expr {sqrt($E * $Iz / (2 * 40**4))}]
        near [frequencies 2] [combine $unit {3.516015 22.034492}] $tolerance
    }
}

foreach {name words} [list elastic [dict get $spaceBeams elastic] \
                          timoshenko [dict get $spaceShearBeams timoshenko]] {
    scenario "the frequencies of a slender space cantilever, in both planes and in twist: $name" {
        spaceModel
        cantilever $words 20 {400 0 0} -mass 2 -cMass
        near [frequencies 2] [values {3.516015 * sqrt($E*$Iy / 2) / 400**2} \
                                  {3.516015 * sqrt($E*$Iz / 2) / 400**2}] 1e-4
        for {set i 1} {$i <= 20} {incr i} {
            fix $i 1 1 1 0 1 1
        }
        wipeAnalysis
        near [frequencies 1] [expr {acos(0) / 400 * sqrt($G * $A / 2)}] 1e-3
    }
}

scenario "the fundamental frequency of a deep, simply supported Timoshenko beam" {
    planeModel
    for {set i 0} {$i <= 40} {incr i} {
        node $i [expr {$i * 0.1}] 0
        fix $i 1 [expr {$i % 40 == 0}] 0
        if {$i > 0} {
            beam [dict get $planeShearBeams timoshenko] $i [expr {$i - 1}] $i -mass 2 -cMass
        }
    }
    # The lower root of (S k² - m ω²)(EI k² + S - m r² ω²) = S² k².
    lassign [values {(acos(-1) / 4)**2} {$G * $Avy} 2.0 {2 * $Iz / $A}] k2 S m rotary
    set b [expr {$S * $k2 * $rotary + $m * ($E * $Iz * $k2 + $S)}]
    set c [expr {$S * $E * $Iz * $k2**2}]
    near [frequencies 1] \
        [expr {sqrt(($b - sqrt($b**2 - 4 * $m * $rotary * $c)) / (2 * $m * $rotary))}] 2e-4
}
