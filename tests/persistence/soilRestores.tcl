# Soils in their plastic stage, and those whose class keeps one stage in an elastic one, in the
# continuum, SSP and u-p elements they can sit in, saved in the middle of a cyclic push and restored
# over the living model, after `wipe` and in a new process, go on exactly as the run that went on.
package require check
package require restores

# The laws: {the script that defines material 1, how gravity holds it elastic, how the push makes
# it plastic, the dimensions it is tried in, the ways it is restored, and the elements it is tried
# in where not all of them}. @nd@ stands for the dimension. Each multi-yield soil enters its
# plastic stage at the confinement gravity gave it. The bounding-surface sands are tried in space,
# where the gravity state of the block lies inside their yield cone. Plastic Cam-clay is tried in
# the elements whose push it follows to the end: in the fully integrated ones a step of the push
# finds a singular Jacobian. A stage that a law keeps for its whole class comes back with its
# records: the laws whose first stage is the plastic one are also saved in their elastic stage.
set laws {
    PressureIndependMultiYield {
        {nDMaterial PressureIndependMultiYield 1 @nd@ 2.0 9e4 2.2e5 10 0.1}
        {} {updateMaterialStage -material 1 -stage 1} {2 3} {living wiped process}
    }
    PressureDependMultiYield {
        {nDMaterial PressureDependMultiYield 1 @nd@ 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 \
             1 0 0}
        {} {updateMaterialStage -material 1 -stage 1} {2 3} {living wiped process}
    }
    PressureDependMultiYield02 {
        {nDMaterial PressureDependMultiYield02 1 @nd@ 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 \
             0.3 0.0}
        {} {updateMaterialStage -material 1 -stage 1} {2 3} {living wiped process}
    }
    FluidSolidPorous {
        {nDMaterial PressureDependMultiYield 2 @nd@ 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 \
             1 0 0
         nDMaterial FluidSolidPorous 1 @nd@ 2 2.2e5}
        {} {updateMaterialStage -material 2 -stage 1; updateMaterialStage -material 1 -stage 1}
        {2 3} {living wiped process}
    }
    MultiYieldSurfaceClay {
        {nDMaterial MultiYieldSurfaceClay 1 @nd@ 2.0 9e4 2.2e5 10 0.1}
        {} {} {2 3} {living wiped process}
    }
    MultiaxialCyclicPlasticity {
        {nDMaterial MultiaxialCyclicPlasticity 1 2.0 2.2e5 9e4 10 1000 1e4 2 0.5 0.5}
        {updateMaterialStage -material 1 -stage 1} {updateMaterialStage -material 1 -stage 2}
        {2 3} {living wiped process}
    }
    ManzariDafalias {
        {nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 \
             1.1 0.704 3.5 4 600 1.42}
        {updateMaterialStage -material 1 -stage 0} {updateMaterialStage -material 1 -stage 1}
        {3} {living wiped process}
    }
    ManzariDafaliasRO {
        {nDMaterial ManzariDafaliasRO 1 125 0.05 2.0 0.6 1e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 \
             0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
        {updateMaterialStage -material 1 -stage 0} {updateMaterialStage -material 1 -stage 1}
        {3} {living wiped process}
    }
    CycLiqCP {
        {nDMaterial CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.2 20 0.8 0.8 2.0}
        {updateMaterialStage -material 1 -stage 0} {updateMaterialStage -material 1 -stage 1}
        {2 3} {living wiped process}
    }
    CycLiqCPSP {
        {nDMaterial CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.2 20 1 0.019 0.7 0.934 1.1 3.5 0.8 2.0}
        {updateMaterialStage -material 1 -stage 0} {updateMaterialStage -material 1 -stage 1}
        {2 3} {living wiped process}
    }
    {MultiaxialCyclicPlasticity in its elastic stage} {
        {nDMaterial MultiaxialCyclicPlasticity 1 2.0 2.2e5 9e4 10 1000 1e4 2 0.5 0.5}
        {updateMaterialStage -material 1 -stage 1} {} {2 3} {living wiped process}
    }
    {ManzariDafalias in its elastic stage} {
        {nDMaterial ManzariDafalias 1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 \
             1.1 0.704 3.5 4 600 1.42}
        {updateMaterialStage -material 1 -stage 0} {} {3} {living wiped process}
    }
    {ManzariDafaliasRO in its elastic stage} {
        {nDMaterial ManzariDafaliasRO 1 125 0.05 2.0 0.6 1e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 \
             0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
        {updateMaterialStage -material 1 -stage 0} {} {3} {living wiped process}
    }
    BoundingCamClay {
        {nDMaterial BoundingCamClay 1 2.0 1.0 5000 1.5 3000 0.0 0.3 50 1.5}
        {setParameter -val 0 -ele 1 materialState} {setParameter -val 1 -ele 1 materialState}
        {2 3} {living wiped process} {SSPquad SSPquadUP bbarBrick SSPbrick bbarBrickUP SSPbrickUP}
    }
    {BoundingCamClay in its elastic stage} {
        {nDMaterial BoundingCamClay 1 2.0 1.0 1000 1.5 300 0.0 0.3 50 1.5}
        {setParameter -val 0 -ele 1 materialState} {} {2 3} {living wiped process}
    }
}

# A unit square or cube held at its base; u-p elements have their pressures held everywhere.
proc square {ndf} {
    model basic -ndm 2 -ndf $ndf
    foreach {tag x y} {1 0 0 2 1 0 3 1 1 4 0 1} {
        node $tag $x $y
    }
    foreach tag {1 2} {
        fix $tag {*}[lrepeat $ndf 1]
    }
    if {$ndf == 3} {
        fix 3 0 0 1
        fix 4 0 0 1
    }
}

proc nineNodeSquare {} {
    square 3
    foreach {tag x y} {5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} {
        node $tag $x $y -ndf 2
    }
    fix 5 1 1
}

proc cube {ndf} {
    model basic -ndm 3 -ndf $ndf
    foreach {tag x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
        node $tag $x $y $z
    }
    foreach tag {1 2 3 4} {
        fix $tag {*}[lrepeat $ndf 1]
    }
    if {$ndf == 4} {
        foreach tag {5 6 7 8} {
            fix $tag 0 0 0 1
        }
    }
}

proc twentyNodeCube {} {
    cube 4
    foreach {tag x y z} {
        9 0.5 0 0  10 1 0.5 0  11 0.5 1 0  12 0 0.5 0  13 0.5 0 1  14 1 0.5 1  15 0.5 1 1
        16 0 0.5 1  17 0 0 0.5  18 1 0 0.5  19 1 1 0.5  20 0 1 0.5
    } {
        node $tag $x $y $z -ndf 3
    }
    foreach tag {9 10 11 12} {
        fix $tag 1 1 1
    }
}

# The elements of each dimension: {geometry definition}.
set elements {
    2 {
        quad {{square 2} {element quad 1 1 2 3 4 1 PlaneStrain 1}}
        SSPquad {{square 2} {element SSPquad 1 1 2 3 4 1 PlaneStrain 1}}
        quadUP {{square 3} {element quadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4}}
        bbarQuadUP {{square 3} {element bbarQuadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4}}
        SSPquadUP {{square 3} {element SSPquadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4 0.7 1e-6}}
        9_4_QuadUP {nineNodeSquare {element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1 1 2.2e6 1 1e-4 1e-4}}
    }
    3 {
        stdBrick {{cube 3} {element stdBrick 1 1 2 3 4 5 6 7 8 1}}
        bbarBrick {{cube 3} {element bbarBrick 1 1 2 3 4 5 6 7 8 1}}
        SSPbrick {{cube 3} {element SSPbrick 1 1 2 3 4 5 6 7 8 1}}
        brickUP {{cube 4} {element brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4}}
        bbarBrickUP {{cube 4} {element bbarBrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4}}
        SSPbrickUP {{cube 4}
            {element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1 1e-4 1e-4 1e-4 0.7 1e-6}}
        20_8_BrickUP {twentyNodeCube
            {element 20_8_BrickUP 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1 2.2e6 1 \
                 1e-4 1e-4 1e-4}}
    }
}

# The laws that bbarQuadUP refuses: their plane-strain copies give no out-of-plane stress.
set refusals {
    MultiYieldSurfaceClay MultiaxialCyclicPlasticity CycLiqCP CycLiqCPSP FluidSolidPorous
    {BoundingCamClay in its elastic stage}
}

# The shares of a uniform traction that the nodes of a face take, corners first: a face of two or
# three nodes on the square, of four or eight on the cube.
proc shares {count} {
    dict get {
        2 {0.5 0.5} 3 {1/6. 1/6. 2/3.} 4 {0.25 0.25 0.25 0.25}
        8 {-1/12. -1/12. -1/12. -1/12. 1/3. 1/3. 1/3. 1/3.}
    } $count
}

# The faces of the block, the top and then the sides: {direction of the normal, inward sign, the
# nodes corners first, their shares}.
proc faces {ndm} {
    set sides [lrange {{0 0 1} {0 1 -1} {1 0 1} {1 1 -1}} 0 [expr {2 * $ndm - 3}]]
    lmap side [linsert $sides 0 [list [expr {$ndm - 1}] 1 -1]] {
        lassign $side direction at sign
        set corners {}
        set middles {}
        foreach tag [getNodeTags] {
            set coordinates [nodeCoord $tag]
            if {[lindex $coordinates $direction] != $at} continue
            if {[lsearch -exact -real $coordinates 0.5] >= 0} {
                lappend middles $tag
            } else {
                lappend corners $tag
            }
        }
        set tags [concat $corners $middles]
        list $direction $sign $tags [lmap share [shares [llength $tags]] {expr $share}]
    }
}

# A pattern of nodal loads: a dictionary of node tags to their {direction value} terms.
proc loads {pattern series terms} {
    pattern Plain $pattern $series {
        dict for {tag parts} $terms {
            set load [lrepeat [llength [nodeDisp $tag]] 0.0]
            foreach part $parts {
                lassign $part direction value
                lset load $direction [expr {[lindex $load $direction] + $value}]
            }
            load $tag {*}$load
        }
    }
}

# A step takes a fixed number of Newton iterations: the comparison is bit for bit, and the
# tangents of the multi-yield laws leave some steps cycling short of a tight tolerance.
set analysis {
    constraints Plain
    numberer Plain
    system FullGeneral
    test FixedNumIter 8
    algorithm Newton
    @scheme@
}

# The schemes of the push: its words and the time step of its `analyze`.
set schemes {
    static {{integrator LoadControl 1; analysis Static} {}}
    shaken {{integrator Newmark 0.5 0.25; analysis Transient} 0.01}
}

proc analysisOf {scheme} {
    string map [list @scheme@ [lindex [dict get $::schemes $scheme] 0]] $::analysis
}

# The block of the element's geometry and the law: a traction of 10 on the square, 20 on the cube,
# presses its top and its sides in one elastic step of the law; then the law is made plastic and
# a push on its top swings to and fro with a period of 16 steps.
proc block {ndm geometry element law gravity plastic scheme} {
    eval $geometry
    eval [string map [list @nd@ $ndm] $law]
    eval $element
    eval $gravity
    set traction [expr {$ndm == 2 ? 10.0 : 20.0}]
    set gravityLoads {}
    set pushes {}
    foreach face [faces $ndm] {
        lassign $face direction sign tags shares
        foreach tag $tags share $shares {
            dict lappend gravityLoads $tag [list $direction [expr {$sign * $traction * $share}]]
            if {$direction == $ndm - 1} {
                dict lappend pushes $tag [list 0 [expr {$traction / 20 * $share}]]
            }
        }
    }
    loads 1 Linear $gravityLoads
    eval [analysisOf static]
    equal [analyze 1] 0
    loadConst -time 0
    eval $plastic
    set step [lindex [dict get $::schemes $scheme] 1]
    timeSeries Trig 2 0 1000 [expr {16 * ($step eq "" ? 1 : $step)}]
    loads 2 2 $pushes
    if {$scheme ne "static"} {
        wipeAnalysis
        eval [analysisOf $scheme]
    }
}

proc motion {} {
    lmap tag [getNodeTags] {
        lmap value [nodeDisp $tag] {
            format %.17g $value
        }
    }
}

# The motion after each of `count` steps, of `step` in time.
proc goOn {count step} {
    set motions {}
    for {set i 0} {$i < $count} {incr i} {
        equal [analyze 1 {*}$step] 0
        lappend motions [motion]
    }
    return $motions
}

# `saveAt` steps of the push, a save, and four steps after it: as it went on and in each of the
# ways of restoring it.
proc afterSave {build scheme saveAt ways} {
    set step [lindex [dict get $::schemes $scheme] 1]
    eval $build
    equal [analyze $saveAt {*}$step] 0
    database File store
    save 1
    set saved [motion]
    set wentOn [goOn 4 $step]
    holds {[lindex $wentOn 0] ne $saved}

    if {"living" in $ways} {
        restore 1
        equal [motion] $saved
        equal [goOn 4 $step] $wentOn
    }
    if {"wiped" in $ways} {
        wipe
        database File store
        restore 1
        equal [motion] $saved
        eval [analysisOf $scheme]
        equal [goOn 4 $step] $wentOn
    }
    if {"process" in $ways} {
        wipe
        writeFile resume.tcl [string map [list @motion@ [list [info body motion]] @goOn@ \
            [list [info body goOn]] @analysis@ [analysisOf $scheme] @step@ \
            [list $step]] {
            proc equal {actual expected} {
                if {$actual ne $expected} {
                    error "got $actual, expected $expected"
                }
            }
            proc motion {} @motion@
            proc goOn {count step} @goOn@
            database File store
            restore 1
            @analysis@
            set file [open motions w]
            puts -nonewline $file [goOn 4 @step@]
            close $file
        }]
        exec [info nameofexecutable] resume.tcl 2>@1
        equal [readFile motions] $wentOn
    }
}

# Saved where the push turns, and halfway down from it.
dict for {name row} $laws {
    lassign $row law gravity plastic dimensions ways only
    foreach ndm $dimensions {
        dict for {type definition} [dict get $elements $ndm] {
            if {$only ne {} && $type ni $only} continue
            if {$type eq "bbarQuadUP" && ($name in $refusals || [lindex $name 0] in $refusals)} {
                continue
            }
            lassign $definition geometry element
            foreach saveAt {4 9} {
                scenario "a $type of $name saved after $saveAt steps goes on exactly" {
                    afterSave [list block $ndm $geometry $element $law $gravity $plastic static] \
                        static $saveAt $ways
                }
            }
        }
    }
}

scenario "bbarQuadUP refuses the laws that give no out-of-plane stress" {
    square 3
    foreach name $refusals {
        eval [string map {@nd@ 2} [lindex [dict get $laws $name] 0]]
        fails {element bbarQuadUP 1 1 2 3 4 1 1 2.2e6 1 1e-4 1e-4} \
            "the material's PlaneStrain copy gives no stress xx, yy, zz, xy"
        wipe
        square 3
    }
}

# Shaken, the stabilized and the u-p elements also carry their velocities and accelerations.
foreach {ndm type} {2 SSPquad 2 SSPquadUP 2 quadUP 3 SSPbrick 3 SSPbrickUP 3 brickUP} {
    lassign [dict get $elements $ndm $type] geometry element
    lassign [dict get $laws PressureDependMultiYield] law gravity plastic
    scenario "a plastic $type of PressureDependMultiYield shaken goes on exactly after a restore" {
        afterSave [list block $ndm $geometry $element $law $gravity $plastic shaken] shaken 9 \
            {living wiped process}
    }
}

# Each copy of a liquefiable spring that reads the soil's stress from a series holds the one
# series of its material: two springs, and the fibres of a section, write it once and read it once.
foreach {name law} {
    PyLiq1 {PyLiq1 1 1 1.0 0.002 0.3 0 0.3 -timeSeries 7}
    TzLiq1 {TzLiq1 1 1 1.0 0.002 0 -timeSeries 7}
} {
    scenario "$name springs that share a series go on exactly after a restore" {
        silent {goesOnAfterRestores [string map [list @law@ $law] {
            model basic -ndm 2 -ndf 3
            timeSeries Path 7 -time {0 0.1 0.3} -values {-80 -10 -60}
            uniaxialMaterial @law@
            node 1 0 0
            node 2 0 0 -mass 1 1 0.1
            node 3 0 0 -mass 1 1 0.1
            fix 1 1 1 1
            fix 2 0 1 1
            fix 3 0 1 1
            element zeroLength 1 1 2 -mat 1 -dir 1
            section Fiber 1 {patch rect 1 2 1 -0.1 -0.1 0.1 0.1}
            element zeroLengthSection 2 2 3 1
            element zeroLength 3 2 3 -mat 1 -dir 1
            updateMaterialStage -material 1 -stage 1
            timeSeries Sine 1 0 100 0.2 -factor 0.4
            pattern Plain 1 1 {load 3 1 0 0}
        }] {
            constraints Plain; numberer Plain; system FullGeneral
            test NormDispIncr 1e-12 50; algorithm Newton
            integrator Newmark 0.5 0.25; analysis Transient
        } 8 12 0.01}
    }
}
