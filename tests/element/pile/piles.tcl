package require check
package require statics

# A soil spring along x with kInit 100 and pUlt 5, whose node 2 is driven through the values.
proc soilSpring {zLimitScale energyRef recoveryRate values} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    fix 1 1 0
    uniaxialMaterial Elastic 1 1
    node 3 0 0
    fix 3 1 1
    element zeroLength 2 3 1 -mat 1 -dir 2
    fix 2 0 1
    element pyMacro2D 1 1 2 100 5 2 0.4 0.6 0.67 $zLimitScale $energyRef 1 0 $recoveryRate 0 0 0
    drive 2 1 $values
}

proc force {} {lindex [eleResponse 1 forces] 2}

scenario "the soil spring follows its hysteretic law, and reset forgets it" {
    soilSpring 10 1e300 0 {0.02 0.03 0.025}
    set z2 [expr {0.4 + 0.2 * (1 - tanh(0.8) / tanh(2))}]
    set z3 [expr {$z2 - 0.1 * (1 + 0.2 * tanh(2 * $z2) / tanh(2))}]
    near [answersOver 3 force] [list 2 [expr {5 * $z2}] [expr {5 * $z3}]] 1e-6
    reset
    near [eleResponse 1 forces] {0 0 0 0}
}

scenario "dissipated energy takes strength away" {
    soilSpring 10 0.64 0 {0.02 0.02}
    # The step dissipates 2 * 0.02 * 100 / 25, a quarter of the reference energy.
    set S [expr {1 - 1.4 * exp(-(0.25 ** 1.4)) * 0.25 ** 1.4}]
    near [answersOver 1 {eleResponse 1 S}] $S 1e-6
    equal [analyze 1] 0
    near [force] [expr {2 * $S}] 1e-6
}

scenario "beyond the limit of z the strength factor follows the dilation curve" {
    soilSpring 0.2 1 0 {0.02}
    set S [expr {1.04 / (sqrt(0.84 * 1.04 + 0.08 ** 2) + 0.08)}]
    near [answersOver 1 {eleResponse 1 S}] $S 1e-6
}

scenario "strength moves in time towards one less the second DOF of the first node" {
    soilSpring 10 1 0.505 {0}
    pattern Plain 1 Constant {load 1 0 0.5}
    near [answersOver 1 {eleResponse 1 S}] 0.75
}

scenario "a soil spring driven far past its strength in one step fails that step" {
    soilSpring 0.2 1 0 {0.2}
    defineStatics
    holds {[prints {analyze 1} "has no finite state"] < 0}
}

scenario "a pile toe bears although its transformation does not fit the beam" {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 2
    fix 1 1 1 0 0 0 1
    fix 2 1 1 1 1 1 1
    geomTransf Corotational 1 0 0 1
    prints {element PileToe3D 1 1 1 2 0.5 1000 1} "parallel"
    applyLoads {load 1 0 0 -8 0 0 0}
    near [eleResponse 1 reaction] {0 0 8 0 0 0}
}

scenario "a pile toe bears and rocks, even once the nodes of its beam are gone" {
    model basic -ndm 3 -ndf 6
    foreach {tag z} {1 0 2 0 3 2} {node $tag 0 0 $z}
    geomTransf Corotational 1 1 0 0
    fails {element PileToe3D 1 1 2 9 0.5 1000 1} "no beam node with tag: 9"
    fails {element PileToe3D 1 1 2 3 0.5 1000 7} "coordTransf: 7not found"
    element PileToe3D 1 1 2 3 0.5 1000 1
    remove node 2
    remove node 3
    database File saved
    save 1
    restore 1

    set kA [expr {250 * acos(-1)}]
    fix 1 1 1 0 0 0 1
    applyLoads {load 1 0 0 -8 1 2 0}
    near [nodeDisp 1] [list 0 0 [expr {-8 / $kA}] [expr {16 / $kA}] [expr {32 / $kA}] 0]
    near [eleResponse 1 reaction] {0 0 8 -1 -2 0}
    prints {eleResponse 1 force} "force unknown request"
    print -file toe.txt ele 1
    equal [readFile toe.txt] "PileToe3D, element id:  1\n   Connected external nodes:  1 "
}
