package require check
package require statics

# A wall of length 2 and thickness 0.2 in twenty fibers, 1 % of it steel: EA = 476 and
# EI = 1190 · 0.2 · 2³ / 12 = 158.67 with E = 0.99 · 1000 + 0.01 · 20000. The fibers' own inertia
# is 1 - 1/400 of that. Its shear spring has G As / h = 100.
proc cantilever {count height} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 20000
    uniaxialMaterial Elastic 3 [expr {100.0 * $count / $height}]
    set widths [lrepeat 20 0.1]
    for {set k 0} {$k <= $count} {incr k} {
        node [expr {$k + 1}] 0 [expr {$height * $k / $count}]
        if {$k > 0} {
            element MVLEM $k 0 $k [expr {$k + 1}] 20 0.5 -thick {*}[lrepeat 20 0.2] \
                -width {*}$widths -rho {*}[lrepeat 20 0.01] -matConcrete {*}[lrepeat 20 1] \
                -matSteel {*}[lrepeat 20 2] -matShear 3
        }
    }
    fix 1 1 1 1
}

scenario "an elastic MVLEM cantilever bends, shears and shortens as a beam does" {
    cantilever 10 10.0
    set top 11
    pattern Plain 1 Linear {load 11 1 -2 0}
    pattern Plain 2 Linear {load 11 0 0 3}
    solve 1 Linear
    set EI [expr {1190 * 0.2 * 8 / 12.0}]
    set fiberEI [expr {$EI * (1 - 1 / 400.0)}]
    # u = F H³ / 3 EI + F H / G As - M H² / 2 EI; the curvature of the moment is uniform, so the
    # fibers' inertia is all there is to it
    set u [expr {1000 / (3 * $EI) + 10 / 100.0 - 3 * 100 / (2 * $fiberEI)}]
    near [nodeDisp 11 1] $u 1e-9
    near [nodeDisp 11 2] [expr {-2 * 10 / 476.0}] 1e-9
    # θ = -F H² / 2 EI + M H / EI, with the fibers' inertia
    near [nodeDisp 11 3] [expr {-100 / (2 * $fiberEI) + 30 / $fiberEI}] 1e-9
}

proc wallModel {} {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000
    uniaxialMaterial Elastic 2 20000
    foreach {tag x y} {1 0 0  2 0 2  3 0 -1  4 1 2  5 0 0} {node $tag $x $y}
    node 6 0 3 -ndf 2
    foreach tag {3 4 5} {fix $tag 1 1 1}
    fix 6 1 1
}

set goodWall {-thick 0.2 0.2 -width 1 1 -rho 0.01 0.01 -matConcrete 1 1 -matSteel 2 2 -matShear 1}

scenario "walls that cannot work are refused and leave the model as it was" {
    wallModel
    foreach {words message} {
        {1 0 1 2 2 0.4}                "Want: MVLEM eleTag Dens iNode jNode m c -thick"
        {x 0 1 2 2 0.4 %s}             "WARNING invalid tag for element MVLEM"
        {1 x 1 2 2 0.4 %s}             "Invalid data for element MVLEM 1"
        {1 0 1 2 x 0.4 %s}             "WARNING iNode jNode or m for element MVLEM1"
        {1 0 1 2 2 x %s}               "Invalid data for element MVLEM 1"
        {1 0 1 2 0 0.4 %s}             "needs at least one fiber"
        {1 0 1 2 -3 0.4 %s}            "needs at least one fiber"
        {1 0 1 2 2 0.4 -thick 0.2 x}   "Invalid thick parameter for MVLEM   1"
        {1 0 1 2 2 0.4 -width 1 x}     "Invalid width value for MVLEM  1"
        {1 0 1 2 2 0.4 -rho 0.01}      "Invalid rho values for MVLEM  1"
        {1 0 1 2 2 0.4 -matSteel 2 x}  "Invalid steel tags for MVLEM  1"
        {1 0 1 2 2 0.4 -matShear x}    "Invalid shear tags for MVLEM  1"
        {1 0 1 2 2 0.4 -matConcrete 1 9 -thick 0.2 0.2} "Invalid material tag 9  for MVLEM  1"
        {1 0 1 2 2 0.4 -thick 0.2 0.2 -width 1 1 -rho 0 0 -matConcrete 1 1 -matShear 1}
            "is missing the option -matSteel"
        {1 0 1 2 2 0.4 -thick 0.2 0.2 -width 1 0 -rho 0 0 -matConcrete 1 1 -matSteel 2 2 -matShear 1}
            "fiber width that is not positive"
        {1 0 2 1 2 0.4 %s}             "Element height is negative. Define Nodes from bottom to top!"
        {1 0 1 5 2 0.4 %s}             "Element height is ZERO!"
        {1 0 1 4 2 0.4 %s}             "Element is NOT vertical!"
        {1 0 1 6 2 0.4 %s}             "3 dof required at nodes, 3 and 2 provided"
        {1 0 1 7 2 0.4 %s}             "no Node 7 exists"
    } {
        fails [list element MVLEM {*}[string map [list %s $::goodWall] $words]] $message
    }
    equal [getEleTags] {}
    prints [list element MVLEM 1 0 1 2 2 0.4 -unknown {*}$::goodWall] "ignoring -unknown"
}

scenario "a wall answers for its fibers and its shear spring, and refuses element loads" {
    wallModel
    element MVLEM 1 0 1 2 1 0.4 -thick 0.2 -width 2 -rho 0 -matConcrete 1 -matSteel 2 -matShear 1
    fix 1 1 1 1
    pattern Plain 1 Linear {load 2 0.1 -40 0; sp 2 3 0.01}
    solve 1 Linear
    # One fiber of area 0.4, E = 1000, 2 high: ε = -40 / 400 = -0.1 at the centre
    near [eleResponse 1 fiber_strain] -0.1 1e-12
    near [eleResponse 1 Fiber_Stress_Concrete] -100 1e-12
    near [eleResponse 1 fiber_stress_steel] -2000 1e-12
    # The curvature of a wall of one fiber is the relative rotation over the height.
    near [eleResponse 1 curvature] 0.005 1e-12
    near [eleResponse 1 shear_force_deformation] [list [expr {-0.1 / 1000}] -0.1] 1e-9
    near [eleResponse 1 force] {-0.1 40 0.08 0.1 -40 0.12} 1e-9
    equal [eleResponse 1 nothing] {}
    prints {print ele 1} "Element: 1\n  type: MVLEM\n  iNode: 1, jNode: 2\nElement height: 2\n"
    pattern Plain 2 Linear {eleLoad -ele 1 -type -beamUniform 1}
    defineStatics
    holds {[prints {analyze 1} "MVLEM::addLoad - load type unknown for ele with tag: 1"] < 0}
}

scenario "a wall's own mass takes the ground's acceleration" {
    wallModel
    element MVLEM 1 2.5 1 2 2 0.4 {*}$goodWall
    fix 1 1 1 1
    timeSeries Constant 1 -factor 2.0
    pattern UniformExcitation 1 1 -accel 1
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Linear
    integrator Newmark 0.5 0.25
    analysis Transient
    equal [analyze 1 0.01] 0
    # M = 2.5 · 0.4 · 2 / 2 at the top
    holds {[nodeAccel 2 1] < -1.9}
}

# The wall of `cantilever` in panels of an elastic plane-stress material, E = 1000 and ν = 0.25,
# without steel: G t Lw = 400 · 0.2 · 2 = 160.
proc panelCantilever {count height} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    for {set k 0} {$k <= $count} {incr k} {
        node [expr {$k + 1}] 0 [expr {$height * $k / $count}]
        if {$k > 0} {
            element SFI_MVLEM $k $k [expr {$k + 1}] 20 0.5 -thick {*}[lrepeat 20 0.2] \
                -width {*}[lrepeat 20 0.1] -mat {*}[lrepeat 20 2]
        }
    }
    fix 1 1 1 1
}

scenario "with elastic panels an SFI_MVLEM wall is an MVLEM wall whose panels do not push out" {
    panelCantilever 10 10.0
    pattern Plain 1 Linear {load 11 1 -2 3}
    # The tangent leaves out the coupling of the panels, so Newton converges slowly.
    defineStatics {LoadControl 1} Newton
    test NormDispIncr 1e-13 400
    equal [analyze 1] 0
    set EI [expr {1000 * 0.2 * 8 / 12.0}]
    set fiberEI [expr {$EI * (1 - 1 / 400.0)}]
    set u [expr {1000 / (3 * $EI) + 10 / 160.0 - 3 * 100 / (2 * $fiberEI)}]
    near [nodeDisp 11 1] $u 1e-8
    near [nodeDisp 11 2] [expr {-2 * 10 / 400.0}] 1e-8
    near [nodeDisp 11 3] [expr {-100 / (2 * $fiberEI) + 30 / $fiberEI}] 1e-8
    # σx = 0: each panel's node moves by -ν εy b
    set strains [eleResponse 10 RCPanel 7 strain]
    # (the panels' responses have six digits)
    near [nodeDisp -10007 1] [expr {-0.25 * [lindex $strains 1] * 0.1}] 1e-5
    near [eleResponse 10 RCPanel 7 stress] [list 0 [expr {1000 * [lindex $strains 1]}] \
        [expr {400 * [lindex $strains 2]}]] 1e-5
    near [lindex $strains 2] [eleResponse 10 ShearDef] 1e-5
}

proc panelWall {} {
    model basic -ndm 2 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.25 2.5
    nDMaterial PlaneStress 2 1
    foreach {tag x y} {1 0 0  2 0 2  3 0 -1  4 1 2  5 0 0} {node $tag $x $y}
    node 6 0 3 -ndf 2
    foreach tag {3 4 5} {fix $tag 1 1 1}
    fix 6 1 1
}

set goodPanels {-thick 0.2 0.2 -width 1 1 -mat 2 2}

scenario "SFI walls that cannot work are refused and leave the model as it was" {
    panelWall
    nDMaterial ElasticIsotropic 3 1000 0.25
    set nodes [getNodeTags]
    foreach {words message} {
        {1 1 2 2 0.4}                      "Want: SFI_MVLEM eleTag iNode jNode m c -thick"
        {1 1 x 2 0.4 %s}                   "WARNING invalid int data for element SFI_MVLEM"
        {1 1 2 2 x %s}                     "Invalid c for element SFI_MVLEM 1"
        {1 1 2 0 0.4 %s}                   "needs at least one panel"
        {1 1 2 1000 0.4 %s}                "Number of fibers assigned is 1000. Maximum allowed number of fibers is 999!"
        {1 1 2 2 0.4 -thick 0.2 x -width 1 1}  "Invalid thick parameter for SFI_MVLEM   1"
        {1 1 2 2 0.4 -width 1 x -thick 1 1}    "Invalid width value for SFI_MVLEM  1"
        {1 1 2 2 0.4 -mat 2 x -thick 1 1}      "Invalid mat tags for SFI_MVLEM  1"
        {1 1 2 2 0.4 -mat 2 9 -thick 1 1}      "Invalid material tag 9  for SFI_MVLEM  1"
        {1 1 2 2 0.4 -thick 0.2 0.2 -width 1 1}  "is missing the option -mat"
        {1 1 2 2 0.4 -thick 0.2 0.2 -width 1 0 -mat 2 2}  "panel width that is not positive"
        {1 1 2 2 0.4 -thick 0.2 0.2 -width 1 1 -mat 2 3}  "unable to create element of type : SFI_MVLEM"
        {1 2 1 2 0.4 %s}                   "Element height is negative. Define Nodes from bottom to top!"
        {1 1 5 2 0.4 %s}                   "Element height is ZERO!"
        {1 1 4 2 0.4 %s}                   "Element is NOT vertical!"
        {1 1 6 2 0.4 %s}                   "3 dof required at nodes, 3 and 2 provided"
    } {
        fails [list element SFI_MVLEM {*}[string map [list %s $::goodPanels] $words]] $message
        equal [getNodeTags] $nodes
    }
    equal [getEleTags] {}
    element SFI_MVLEM 1 1 2 2 0.4 {*}$goodPanels
    equal [lsort -integer [getNodeTags]] [lsort -integer [concat $nodes -1002 -1001]]
    # A second wall on the same bottom node would need the same nodes.
    fails [list element SFI_MVLEM 2 1 2 2 0.4 {*}$goodPanels] "node: -1001 in SFI_MVLEM."
    equal [string trim [getEleTags]] 1
    equal [lsort -integer [getNodeTags]] [lsort -integer [concat $nodes -1002 -1001]]
    # Taken away, it takes its nodes with it, and a new one can be made in its place.
    remove element 1
    equal [lsort -integer [getNodeTags]] [lsort -integer $nodes]
    element SFI_MVLEM 2 1 2 2 0.4 {*}$goodPanels
    holds {[llength [getNodeTags]] == [llength $nodes] + 2}
}

scenario "an SFI wall answers for its panels, saves them, and is restored in place and afresh" {
    panelWall
    element SFI_MVLEM 1 1 2 3 0.4 -thick 0.2 0.2 0.2 -width 1 2 1 -mat 2 2 2
    near [concat {*}[lmap k {1 2 3} {nodeCoord -100$k}]] {-1.5 1 0 1 1.5 1} 1e-12
    fix 1 1 1 1
    pattern Plain 1 Linear {load 2 0.1 -40 0.3}
    defineStatics {LoadControl 0.5} Newton
    test NormDispIncr 1e-13 400
    equal [analyze 1] 0
    database File wall
    save 1
    equal [analyze 1] 0
    set top [nodeDisp 2]
    set panel [eleResponse 1 RCPanel 2 stress]
    holds {[llength $panel] == 3 && [lindex $panel 1] < 0}
    prints {eleResponse 1 RCPanel 2} "Number of recorder input for RC Panel is: 1; should be 2"
    equal [eleResponse 1 RCPanel 4 stress] {}
    near [eleResponse 1 curvature] [expr {[nodeDisp 2 3] / 2}] 1e-12
    near [eleResponse 1 force] [concat [lrange [eleForce 1] 0 5]] 1e-12
    prints {print ele 1} "SFI_MVLEM Element tag: 1\niNode: 1, jNode: 2\nElement height: 2\nNumber of RC panel elements: 3\n"
    restore 1
    equal [analyze 1] 0
    near [nodeDisp 2] $top 1e-10
    wipe
    database File wall
    restore 1
    defineStatics {LoadControl 0.5} Newton
    test NormDispIncr 1e-13 400
    equal [analyze 1] 0
    near [nodeDisp 2] $top 1e-10
    near [eleResponse 1 RCPanel 2 stress] $panel 1e-10
    remove element 1
    holds {-1001 ni [getNodeTags]}
}

scenario "the descriptions of two walls in an XML file stand side by side" {
    panelWall
    element SFI_MVLEM 1 1 2 2 0.4 {*}$goodPanels
    uniaxialMaterial Elastic 5 1000
    element MVLEM 2 0 3 1 2 0.4 -thick 0.2 0.2 -width 1 1 -rho 0 0 -matConcrete 5 5 \
        -matSteel 5 5 -matShear 5
    recorder Element -xml walls.xml -ele 1 2 curvature
    record
    remove recorders
    set text [readFile walls.xml]
    set first [string first {eleType="SFI_MVLEM"} $text]
    set closed [string first </ElementOutput> $text]
    set second [string first {eleType="MVLEM"} $text]
    holds {$first >= 0 && $first < $closed && $closed < $second}
}
