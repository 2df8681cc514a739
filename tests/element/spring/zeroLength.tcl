package require check
package require statics

# A fixed node 1 and a free node 2 at one point, and elastic materials 1 to 6 of 100 to 600.
proc point {ndm ndf} {
    model basic -ndm $ndm -ndf $ndf
    foreach tag {1 2} {node $tag {*}[lrepeat $ndm 1.0]}
    fix 1 {*}[lrepeat $ndf 1]
    foreach tag {1 2 3 4 5 6} {uniaxialMaterial Elastic $tag [expr {100 * $tag}]}
}

scenario "inclined springs in a plane frame, where direction 3 is the rotation" {
    point 2 3
    prints {element zeroLength 1 1 2 -mat 1 2 4 -dir 1 2 3 -unknown -orient 3 4 0 -1 0 0} \
        "WARNING element zeroLength - ignoring -unknown, which it does not read\n"
    applyLoads {load 2 10 0 8} Linear
    near [eleResponse 1 basicForce] {6 -8 8}
    near [eleResponse 1 deformation] {0.06 -0.04 0.02}
    near [nodeDisp 2] {0.068 0.024 0.02}
    near [eleResponse 1 defoANDforce] {0.06 -0.04 0.02 6 -8 8}
    near [eleResponse 1 force] {-10 0 -8 10 0 8}
    near [eleResponse 1 basicStiffness] {100 0 0 0 200 0 0 0 400}
    near [eleResponse 1 material 2 stress] -8
    equal [eleResponse 1 material 4 stress] ""
    prints {print ele 1} "type: ZeroLength  iNode: 1 jNode: 2*Material1d, tag: 4, dir: 5"
}

scenario "six springs on skew axes in space" {
    point 3 6
    # The axes are (2 3 6)/7, (3 -6 2)/7 and (6 2 -3)/7.
    element zeroLength 1 1 2 -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6 -orient 2 3 6 5 -3 8
    applyLoads {load 2 7 0 0 0 70 0}
    near [eleResponse 1 basicForce] {2 3 6 30 -60 20}
    near [nodeDisp 2 1] [expr {(4 / 100. + 9 / 200. + 36 / 300.) / 7}]
}

scenario "a section's resultants act in the directions of their codes" {
    point 3 6
    section Aggregator 1 6 Mz 1 P 2 Vy 5 My 3 Vz 4 T
    element zeroLengthSection 1 1 2 1 -orient 2 3 6 5 -3 8
    applyLoads {load 2 7 0 0 0 70 0} Linear
    near [eleResponse 1 basicForce] {20 2 3 -60 6 30}
    near [eleResponse 1 section deformation] {0.033333 0.02 0.015 -0.12 0.02 0.075} 1e-5
    equal [eleResponse 1 deformation] [eleResponse 1 section deformation]
}

scenario "an upright section in a plane frame has no torsion" {
    point 2 3
    section Aggregator 1 1 P 2 Vy 4 Mz 3 T
    element zeroLengthSection 1 1 2 1 -orient 0 1 0 -1 0 0
    applyLoads {load 2 10 5 8}
    near [eleResponse 1 basicForce] {5 -10 8 0}
    near [nodeDisp 2] {0.05 0.05 0.02}
    fails {element zeroLengthSection 2 1 2 1 -orient 0 1 0 0 2 0} "invalid vectors"
    fails {element zeroLengthSection 2 1 2 9} "no section with tag 9 exists in Domain"
}

foreach {ndm ndf} {2 2 3 3} {
    scenario "a section refuses nodes of $ndf DOFs in $ndm dimensions" {
        point $ndm $ndf
        section Aggregator 1 1 P
        fails {element zeroLengthSection 1 1 2 1} "only works for 3 (2d) or 6 (3d) dof per node"
    }
}

scenario "a direction that the nodes lack is inert" {
    point 2 2
    element zeroLength 1 1 2 -mat 1 2 3 -dir 1 2 3
    applyLoads {load 2 1 1}
    near [eleResponse 1 basicForce] {1 1 0}
}

scenario "damping forces are reported only where they act" {
    point 1 1
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 1 2 -mat 1 -dir 1 -doRayleigh
    rayleigh 0 0.5 0 0
    setNodeVel 2 1 2.0
    near [eleResponse 1 dampingForces] {0 0}
    near [eleResponse 2 dampingForces] {-100 100}
}

scenario "the first step after rayleigh counts the springs that ignore it" {
    point 1 1
    mass 2 1
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 1 2 -mat 1 -dir 1 -doRayleigh
    element zeroLength 3 1 2 -mat 1 -dir 1 -doRayleigh 0
    rayleigh 0 0.01 0 0
    integrator Newmark 0.5 0.25
    analysis Transient
    set warning "WARNING rayleigh - 2 elements apply no Rayleigh damping"
    equal [regexp -all $warning [captureMessages {analyze 2 0.01}]] 1
    equal [regexp -all $warning [captureMessages {analyze 2 0.01}]] 0
    rayleigh 0 0.02 0 0
    equal [regexp -all $warning [captureMessages {analyze 1 0.01}]] 1
    rayleigh 0 0 0 0
    equal [regexp -all $warning [captureMessages {analyze 1 0.01}]] 0
    # Factors given to elements are counted too.
    region 1 -ele 1 -rayleigh 0 0.01 0 0
    equal [regexp -all "WARNING rayleigh - 1 elements" [captureMessages {analyze 1 0.01}]] 1
    setElementRayleighFactors 3 0 0.01 0 0
    equal [regexp -all "WARNING rayleigh - 2 elements" [captureMessages {analyze 1 0.01}]] 1
}

scenario "nodes apart are warned of, and unfit ones refused" {
    point 2 2
    node 3 1.0000001 1
    node 4 1.0001 1
    silent {element zeroLength 1 1 3 -mat 1 -dir 1}
    prints {element zeroLength 2 1 4 -mat 1 -dir 1} "greater than the tolerance"
    node 5 1 1 -ndf 4
    node 6 1 1 -ndf 4
    foreach {words message} {
        {1 5 -mat 1 -dir 1} "have differing dof at ends for ZeroLength 3"
        {5 6 -mat 1 -dir 1} "cannot handle 4dofs at nodes in 2 d problem"
        {1 2 -mat 1 -dir 7} "incorrect direction 6"
        {1 2 -mat 1 -dir 0} "incorrect direction -1"
        {1 2 -mat 1 -dir 1 -orient 0.1 0.2 0.3 1 2 3} "invalid vectors"
        {1 2 -mat 1 -dir 1 -orient 0 0 0 0 1 0} "invalid vectors"
        {1 2 -mat 1 -dir 1 -orient 1 0 0 0 1} "not enough paramaters after -orient flag for ele 3"
        {1 2 -mat 1 -dir 1 -orient q 0 0 0 1 0} "invalid -orient value for ele  3q- element"
        {1 2 -mat -dir 1 2} "no materials specified"
        {1 2 -mat 1 2 3} "no -dirn flag"
        {1 2 -mat 1 2 -dir 1} "not enough directions"
        {1 2 -mat 9 -dir 1} "no material 9exitsts - element"
    } {
        fails {element zeroLength 3 {*}$words} $message
    }
    equal [lsort [getEleTags]] {1 2}
}

# A unit mass on a spring of 4 pi^2 beside a damping of c = 0.2 pi, zeta = 0.05, started with the
# velocity 1 by `node -vel` or by `setNodeVel`: each damping resists all of the velocity, where a
# spring made after `node -vel` took it for an offset and resisted only its change.
set pi [expr {acos(-1)}]
# Each damping: the options of the spring, and what damps it.
set dampings [dict create \
    Viscous {{} {uniaxialMaterial Viscous 2 $c 1.0; element zeroLength 2 1 2 -mat 2 -dir 1}} \
    elasticWithDamping {{} {uniaxialMaterial Elastic 2 0 $c; element zeroLength 2 1 2 -mat 2 -dir 1}} \
    rayleigh {{-doRayleigh 1} {rayleigh 0 [expr {$c / $k}] 0 0}} \
    modal {{} {eigen -fullGenLapack 1; modalDamping 0.05}}]

proc dampedOscillator {damping start} {
    set k [expr {4 * $::pi**2}]
    set c [expr {0.2 * $::pi}]
    lassign $damping options dampedBy
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 0 -mass 1.0 {*}[expr {$start eq "node" ? "-vel 1.0" : ""}]
    fix 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1 {*}$options
    if {$start eq "setNodeVel"} {
        setNodeVel 2 1 1.0
    }
    eval $dampedBy
    constraints Plain; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}

dict for {name damping} $dampings {
    scenario "a damping resists the whole of an initial velocity, however given: $name" {
        set wd [expr {2 * $::pi * sqrt(1 - 0.05**2)}]
        set runs {}
        foreach start {node setNodeVel} {
            wipe
            dampedOscillator $damping $start
            set history {}
            foreach t {0.25 4.25} {
                equal [analyze [expr {round(($t - [getTime]) / 0.001)}] 0.001] 0
                set exact [expr {exp(-0.05 * 2 * $::pi * $t) * sin($wd * $t) / $wd}]
                near [nodeDisp 2 1] $exact 1e-3
                lappend history [nodeDisp 2 1]
            }
            lappend runs $history
        }
        equal {*}$runs
    }
}

# Before any step a damper reads the trial velocities of its nodes, however they were given, and
# a restore of that state reads the same.
foreach type {zeroLength twoNodeLink} {
    scenario "a $type damper's force before the first step reads its node's velocity" {
        set forces {}
        foreach start {node setNodeVel vel0 restored} {
            wipe
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 0 -mass 1.0 {*}[expr {$start eq "node" ? "-vel 0.5" : ""}]
            fix 1 1
            uniaxialMaterial Viscous 2 20 1.0
            element $type 2 1 2 -mat 2 -dir 1
            if {$start in {setNodeVel restored}} {
                setNodeVel 2 1 0.5
            } elseif {$start eq "vel0"} {
                pattern UniformExcitation 1 1 -accel {Constant -factor 0} -vel0 0.5
            }
            if {$start eq "restored"} {
                database File store
                save 1
                restore 1
            }
            lappend forces [eleForce 2]
        }
        near [lindex $forces 0] {-10 10}
        equal $forces [lrepeat 4 [lindex $forces 0]]
    }
}
