# The plane frames of lumped plasticity against the closed forms of their cantilevers.
package require check
package require statics

# A cantilever 10 long along x, fixed at node 1; the element is given by the script.
proc cantilever {element} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 10 0
    fix 1 1 1 1
    plasticMaterial null 1
    ysEvolutionModel isotropic2D01 1 0.1 1 1
    yieldSurface_BC Orbison2D 1 50 1000 1
    cyclicModel linear 1
    geomTransf Linear 1
    uniaxialMaterial Elastic 1 500
    uniaxialMaterial ElasticPP 2 500 0.01
    uniaxialMaterial Elastic 3 1e12
    eval $element
}

# Loads the free end in steps, and gives the analysis's result and the tip's deflection.
proc push {loads {steps 1}} {
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 {*}$loads]
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-10 50
    algorithm Newton
    integrator LoadControl [expr {1.0 / $steps}]
    analysis Static
    set ok [catch {analyze $steps} code]
    return [list [expr {$ok == 0 && $code == 0}] [nodeDisp 2 2]]
}

# E = 1000 and I = 5 throughout.
foreach {name element H expected} {
    "a linear elastic member" {element elastic2dGNL 1 1 2 10 1000 5 1} 1 {1000 / 15000.}
    "a hinged member below yield" {element inelastic2dYS01 1 1 2 10 1000 5 1 1 0} 1 {1000 / 15000.}
    "a degrading member below yield" {element inelastic2dYS02 1 1 2 10 1000 5 1 1 1 1 1 0} 1
        {1000 / 15000.}
    "unsymmetric bending with the positive inertia" {
        element inelastic2dYS03 1 1 2 10 10 1000 5 8 1 1 0} 1 {1000 / 15000.}
    "unsymmetric bending with the negative inertia" {
        element inelastic2dYS03 1 1 2 10 10 1000 5 8 1 1 0} -1 {-1000 / 24000.}
    "equal inertias" {element inelastic2dYS03 1 1 2 10 10 1000 5 5 1 1 0} -1 {-1000 / 15000.}
    "a component element" {element componentElement2d 1 1 2 10 1000 5 1 1 1} 1
        {1000 / 15000. + 100 / 500.}
} {
    scenario "the tip deflection of $name" {
        cantilever $element
        lassign [push [list 0 $H 0]] ok deflection
        holds $ok
        near $deflection [expr $expected] 1e-5
    }
}

scenario "the unsymmetric member traces its stiffness once in an analysis of many steps" {
    cantilever {element inelastic2dYS03 1 1 2 10 10 1000 5 8 1 1 0}
    set messages [captureMessages {set result [push {0 1 0} 10]}]
    holds {[lindex $result 0]}
    equal [regexp -all {Inelastic2DYS03::getLocalStiff\(\.\.\) = } $messages] 1
}

scenario "a degrading hinge says once in an analysis that a force lies far outside its surface" {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 10 0
    fix 1 1 1 1
    plasticMaterial multiLinearKp 1 0 1 100 50
    ysEvolutionModel kinematic2D01 2 0.1 1 1 0.0
    yieldSurface_BC Orbison2D 2 4 100 2
    cyclicModel bilinear 1 0.5
    geomTransf Linear 1
    element inelastic2dYS02 1 1 2 1.4 1000 0.6 2 2 1 0.02 1 1
    # Cycles of the tip's deflection, far beyond yield.
    timeSeries Path 1 -dt 1 -values {0 1 -1 1 -1 1 -1}
    pattern Plain 1 1 {sp 2 2 1.0}
    system BandGeneral
    numberer Plain
    constraints Transformation
    test NormDispIncr 1e-8 50
    algorithm Newton
    integrator LoadControl 0.05
    analysis Static
    set messages [captureMessages {equal [analyze 120] 0}]
    equal [regexp -all {translationTo - c > 1\.0} $messages] 1
}

# The moment at the support reaches the capacity 50 at H L = 50.
foreach {name element capacity} {
    "the hinged member" {element inelastic2dYS01 1 1 2 10 1000 5 1 1 0} 5
    "the component element with a perfectly plastic spring" {
        element componentElement2d 1 1 2 10 1000 5 1 2 3} 0.5
} {
    scenario "$name collapses at its capacity over its length" {
        cantilever $element
        holds {[lindex [push [list 0 [expr {0.98 * $capacity}] 0] 10] 0]}
        wipe
        cantilever $element
        holds {![lindex [push [list 0 [expr {1.02 * $capacity}] 0] 10] 0]}
    }
}

# The beam-column's tip deflection under 18 % of the buckling load P of a cantilever:
# H (tan kL - kL) / (P k), k² = P / EI.
scenario "second-order deflection below the buckling load" {
    cantilever {element elastic2dGNL 1 1 2 100 1000 5}
    set P [expr {0.18 * acos(-1)**2 * 5000 / 400}]
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 -$P 0 0]
    system BandGeneral
    numberer Plain
    constraints Plain
    preload
    pattern Plain 2 1 {load 2 0 0.1 0}
    analyze 10
    set k [expr {sqrt($P / 5000)}]
    near [nodeDisp 2 2] [expr {0.1 * (tan($k * 10) - $k * 10) / ($P * $k)}] 3e-3
}

scenario "a parameter of the component element changes its stiffness" {
    cantilever {element componentElement2d 1 1 2 10 1000 5 1 3 3}
    parameter 1 element 1 E
    updateParameter 1 2000
    lassign [push {0 1 0}] ok deflection
    near $deflection [expr {1000 / 30000.}] 1e-6
}

scenario "each builder makes its element with the defaults" {
    cantilever {}
    node 3 20 0
    node 4 30 0
    prints {element inelastic2dYS02 1 1 2 10 1000 5 1 1 1 1 1 0} \
        "Inelastic2DYS02 created\nInelastic2DYS02 adding to domain\nInelastic2DYS02 #1 added"
    prints {element inelastic2dYS03 2 2 3 10 10 1000 5 8 1 1 0} "Inelastic2DYS03 adding to domain"
    prints {element elastic2dGNL 3 3 4 10 1000 5 2} " 9 arguments - 2\n"
    element element2dGNL 4 1 3 10 1000 5 1 extra
    element inelastic2dYS01 5 1 4 10 1000 5 1 1 0
    element componentElement2d 6 2 4 10 1000 5 1 1 2
    equal [string trim [getEleTags]] {1 2 3 4 5 6}
}

scenario "the builders refuse what they cannot build, and add nothing" {
    cantilever {}
    foreach {command message} {
        {element inelastic2dYS01 1 1 2 10 1000 5 1 1}
            "WARNING insufficient arguments\nelement element2dYS tag? Nd1? Nd2?"
        {element inelastic2dYS01 x 1 2 10 1000 5 1 1 0} "WARNING invalid element2dYS tag\n"
        {element inelastic2dYS01 1 1 2 10 x 5 1 1 0} "WARNING invalid E\nelement2dYS: 1\n"
        {element inelastic2dYS01 1 1 2 10 1000 5 7 8 0}
            "WARNING element2dYS: 1\n no yield surface exists with tag: 7\n"
        {element inelastic2dYS02 1 1 2 10 1000 5 1 1 9 1 1 0} "no cyclic model exists with tag: 9"
        {element inelastic2dYS02 1 1 2 10 1000 5 1 1 1 0 1 0} "wt must not be 0"
        {element inelastic2dYS03 1 1 2 10 10 1000 5 x 1 1 0} "WARNING invalid I\n"
        {element inelastic2dYS04 1 1 2} "inelastic2dYS04 does not exist"
        {element inelastic2dYS05 1 1 2} "inelastic2dYS05 does not exist"
        {element elastic2dGNL 1 1 2 10 1000} "element element2dGNL int tag"
        {element elastic2dGNL 1 1 2 10 1000 5 x} "WARNING invalid Linear Flag\nElastic2dGNL: 1"
        {element componentElement2d 1 1} "Invalid #args"
        {element componentElement2d 1 1 2 10 1000 x 1 1 1} "invalids double"
        {element componentElement2d 1 1 2 10 1000 5 9 1 1} "none found with tag: 9"
        {element componentElement2d 1 1 2 10 1000 5 1 1 9} "none found with tag: 9"
    } {
        fails $command $message
    }
    equal [string trim [getEleTags]] {}
    element elastic2dGNL 1 1 2 10 1000 5
    fails {element elastic2dGNL 1 1 2 10 1000 5} "could not add element to domain 1\n"
}

scenario "the members' responses" {
    cantilever {element inelastic2dYS01 1 1 2 10 1000 5 1 1 0}
    push {0 1 0}
    # The chord turns a little under the load.
    near [eleResponse 1 localForce] {0 -1 -10 0 1 0} 1e-3
    near [eleResponse 1 globalForce] {0 -1 -10 0 1 0} 1e-3
    near [lindex [eleResponse 1 forceDisp 2 1] 0] [expr {1000 / 15000.}] 1e-5
    # The node and the dof are whole numbers as users write them; the node is held.
    eleResponse 1 forceDisp 2 0
    near [lindex [eleResponse 1 forceDisp 2 " 1.0"] 0] [expr {1000 / 15000.}] 1e-5
    near [lindex [eleResponse 1 forceDisp 1.0 1] 0] 0 1e-12
    equal [llength [eleResponse 1 stiffness]] 36
}

scenario "a plane member refuses nodes of one coordinate, which it would read past" {
    model basic -ndm 1 -ndf 3
    node 1 0
    node 2 4
    model basic -ndm 2 -ndf 3
    fails {element elastic2dGNL 1 1 2 10 1000 5 1} "the nodes need 2 coordinates"
}
