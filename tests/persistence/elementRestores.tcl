# Elements of every family, shaken along x past the yield of their laws, saved before the first
# step and in mid-history, and restored three ways: their forces right after the restore, and
# every step after it, are those of the run that went on, to the last bit.
package require check
package require restores

# Each kind: the number of dimensions and DOFs, the nodes (`point`: 1 and 2 at one point,
# `member`: 2 above 1, `block`: a unit square or cube, `wall`: a unit square upright in space) and the script that makes the elements on
# them. Materials: 1 a yielding steel, 2 an elastic law, 3 a damper, 4 an elastic continuum, 5 a
# fibre section, 6 an elastic plate section, 7 the fibres with an elastic torsion; friction
# model 1; transformation 1.
set kinds {
    truss {2 2 member {element truss 1 1 2 0.01 1}}
    corotTruss {2 2 member {element corotTruss 1 1 2 0.01 1}}
    zeroLength {2 3 point {element zeroLength 1 1 2 -mat 1 3 -dir 1 1}}
    twoNodeLink {2 3 point {element twoNodeLink 1 1 2 -mat 1 3 -dir 1 1}}
    zeroLengthSection {2 3 point {element zeroLengthSection 1 1 2 5}}
    elasticBeamColumn {2 3 member {element elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1}}
    forceBeamColumn {2 3 member {element forceBeamColumn 1 1 2 3 5 1}}
    dispBeamColumn {2 3 member {element dispBeamColumn 1 1 2 3 5 1}}
    forceBeamColumn3d {3 6 member {element forceBeamColumn 1 1 2 3 7 1}}
    dispBeamColumn3d {3 6 member {element dispBeamColumn 1 1 2 3 7 1}}
    elasticBeamColumn3d {3 6 member {element elasticBeamColumn 1 1 2 0.01 2e5 8e4 2e-4 1e-4 1e-4 1}}
    quad {2 2 block {element quad 1 1 2 3 4 1 PlaneStrain 4}}
    enhancedQuad {2 2 block {element enhancedQuad 1 1 2 3 4 PlaneStrain 4}}
    bbarQuad {2 2 block {element bbarQuad 1 1 2 3 4 4}}
    SSPquad {2 2 block {element SSPquad 1 1 2 3 4 4 PlaneStrain 1}}
    Tri31 {2 2 block {element Tri31 1 1 2 3 1 PlaneStrain 4; element Tri31 2 1 3 4 1 PlaneStrain 4}}
    stdBrick {3 3 block {element stdBrick 1 1 2 3 4 5 6 7 8 4}}
    bbarBrick {3 3 block {element bbarBrick 1 1 2 3 4 5 6 7 8 4}}
    SSPbrick {3 3 block {element SSPbrick 1 1 2 3 4 5 6 7 8 4}}
    ShellDKGQ {3 6 wall {element ShellDKGQ 1 1 2 3 4 6}}
    ShellMITC4 {3 6 wall {element ShellMITC4 1 1 2 3 4 6}}
    elastomericBearing {2 3 point
        {element elastomericBearing 1 1 2 200 4 0.1 0 1 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    elastomericBearingBoucWen {2 3 point
        {element elastomericBearingBoucWen 1 1 2 200 4 0.1 0 1 1 0.5 0.5 -P 2 -Mz 2 -orient 0 1 0 \
             -1 0 0}}
    flatSliderBearing {2 3 point
        {element flatSliderBearing 1 1 2 1 200 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    RJWatsonEqsBearing {2 3 point
        {element RJWatsonEqsBearing 1 1 2 1 200 10 5 2 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    singleFPBearing {2 3 point
        {element singleFPBearing 1 1 2 1 2.0 200 -P 2 -Mz 2 -orient 0 1 0 -1 0 0}}
    singleFPBearing3d {3 6 point
        {element singleFPBearing 1 1 2 1 2.0 200 -P 2 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0}}
}

# The model of a kind, fixed at its base, with masses at its other nodes, pressed down and shaken
# along x. A point's rotations are held; a member's top turns.
proc shakenKind {ndm ndf nodes elements} {
    set rotations [expr {$ndf - $ndm}]
    if {$nodes eq "block"} {
        unitBlock $ndm
        set base [expr {$ndm == 2 ? {1 2} : {1 2 3 4}}]
        set free [expr {$ndm == 2 ? {3 4} : {5 6 7 8}}]
    } elseif {$nodes eq "wall"} {
        model basic -ndm 3 -ndf 6
        foreach {tag x z} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x 0 $z}
        set base {1 2}
        set free {3 4}
    } else {
        model basic -ndm $ndm -ndf $ndf
        node 1 {*}[lrepeat $ndm 0]
        node 2 {*}[lrepeat [expr {$ndm - 1}] 0] [expr {$nodes eq "member"}]
        set base 1
        set free 2
        if {$nodes eq "point" && $rotations > 0} {
            fix 2 {*}[lrepeat $ndm 0] {*}[lrepeat $rotations 1]
        }
    }
    foreach tag $base {fix $tag {*}[lrepeat $ndf 1]}
    foreach tag $free {mass $tag {*}[lrepeat $ndm 0.1] {*}[lrepeat $rotations 0]}
    uniaxialMaterial Steel01 1 2.0 200 0.05
    uniaxialMaterial Elastic 2 1e5
    uniaxialMaterial Viscous 3 2.0 1.0
    nDMaterial ElasticIsotropic 4 2e3 0.25
    section Fiber 5 {patch rect 1 2 2 -0.05 -0.05 0.05 0.05}
    section ElasticMembranePlateSection 6 2e3 0.25 0.1 0
    section Aggregator 7 2 T -section 5
    frictionModel Coulomb 1 0.1
    if {$nodes eq "member" && $rotations > 0} {
        geomTransf Linear 1 {*}[expr {$ndm == 3 ? {1 0 0} : {}}]
    }
    eval $elements
    timeSeries Constant 2
    set down [concat [lrepeat [expr {$ndm - 1}] 0] -1 [lrepeat $rotations 0]]
    pattern Plain 2 2 [join [lmap tag $free {list load $tag {*}$down}] \n]
    pattern UniformExcitation 1 1 -accel {Trig 0 100 0.4 -factor 40}
}

# The forces of the elements, then the steps after, as `restores::stepsOn` gives them.
proc forcesAndSteps {count dt} {
    list [lmap tag [getEleTags] {eleForce $tag}] [restores::stepsOn $count $dt]
}

proc goesOnFromForces {build analysis saved {count 8} {dt 0.01}} {
    uplevel #0 $build
    uplevel #0 $analysis
    equal [analyze $saved $dt] 0
    database File store
    save 1
    set wentOn [forcesAndSteps $count $dt]
    holds {[lsearch -index 0 -not [lindex $wentOn 1] 0] < 0}

    restore 1
    equal [forcesAndSteps $count $dt] $wentOn

    wipe
    database File store
    restore 1
    uplevel #0 $analysis
    equal [forcesAndSteps $count $dt] $wentOn

    wipe
    writeFile resume.tcl [string map [list @stepsOn@ [list [info body restores::stepsOn]] \
        @analysis@ $analysis @count@ $count @dt@ $dt] {
        namespace eval restores {}
        proc restores::stepsOn {count dt} @stepsOn@
        database File store
        restore 1
        @analysis@
        set forces [lmap tag [getEleTags] {eleForce $tag}]
        set file [open steps w]
        puts -nonewline $file [list $forces [restores::stepsOn @count@ @dt@]]
        close $file
    }]
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile steps] $wentOn
}

set analysis [plainSteps BandGeneral 30 {Newmark 0.5 0.25}]
dict for {name kind} $kinds {
    foreach saved {0 7} {
        scenario "a $name saved after $saved steps has its forces and goes on exactly" {
            goesOnFromForces [list shakenKind {*}$kind] $analysis $saved
        }
    }
}
