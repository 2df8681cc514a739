package require check

proc staticAnalysis {} {
    constraints Penalty 1e12 1e12
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

# A concrete strut of unit length and area 2 along x, with an auxiliary line of unit length
# through (auxA) and (auxB). The bar's strain and the auxiliary line's follow their own paths.
proc strut {auxA auxB axial across} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 1 0
    node 3 {*}$auxA
    node 4 {*}$auxB
    uniaxialMaterial ConcretewBeta 1 -30 -0.002 -12 -0.006 -6 -0.012 3 1.5 0.0004 0.3 0.002 \
        -beta 0.6 0.002 0.3 0.01
    element Truss2 1 1 2 3 4 2.0 1
    fix 1 1 1
    fix 2 0 1
    fix 3 1 1
    fix 4 1 0
    timeSeries Path 1 -dt 1 -values [list 0 {*}$axial]
    timeSeries Path 2 -dt 1 -values [list 0 {*}$across]
    pattern Plain 1 1 {sp 2 1 1.0}
    pattern Plain 2 2 {sp 4 2 1.0}
    staticAnalysis
}

# The stress, the softening factor and the axial force after each of `steps` steps.
proc respond {steps} {
    set result {}
    for {set i 0} {$i < $steps} {incr i} {
        equal [analyze 1] 0
        lappend result [eleResponse 1 material stress] [eleResponse 1 material beta] \
            [eleResponse 1 axialForce]
    }
    return $result
}

# The parabola 30 (2 eta - eta^2) at eta = e / 0.002.
proc parabola {strain} {
    set eta [expr {$strain / -0.002}]
    return [expr {-30 * (2 * $eta - $eta * $eta)}]
}

set axial {-0.0005 -0.001 -0.0015 -0.0012 -0.0018}
set across {0.001 0.001 0.005 0.012 0.0005}

scenario "a strut across its auxiliary line softens by the strain along that line" {
    strut {0.5 -0.5} {0.5 0.5} $axial $across
    set expected {}
    # The first step starts from rest and is not softened; then beta falls from 1 to 0.6 at
    # 0.002 and on to 0.3 at 0.01.
    foreach strain {-0.0005 -0.001 -0.0015} beta {0.8 0.8 0.4875} factor {1 0.8 0.4875} {
        set stress [expr {$factor * [parabola $strain]}]
        lappend expected $stress $beta [expr {2 * $stress}]
    }
    near [respond 3] $expected 1e-6
}

scenario "a strut along its auxiliary line is not softened" {
    set messages [captureMessages {strut {0 1} {1 1} $axial $across}]
    contains $messages "WARNING Truss2::setDomain() - truss2 1 has theta = 0, disabling biaxial effects\n"
    set expected {}
    foreach strain {-0.0005 -0.001 -0.0015} {
        lappend expected [parabola $strain] 1.0 [expr {2 * [parabola $strain]}]
    }
    near [respond 3] $expected 1e-6
}

scenario "a softened strut saved in mid-path goes on in an emptied model as it would have" {
    wipe
    strut {0.5 -0.5} {0.5 0.5} $axial $across
    respond 2
    database File strut
    save 1
    set expected [respond 3]
    wipe
    model basic -ndm 2 -ndf 2
    database File strut
    restore 1
    equal [string trim [getEleTags]] 1
    staticAnalysis
    near [respond 3] $expected 1e-9
}
