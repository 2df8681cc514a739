package require check

# A layer of soil of depth 4, whose shear waves travel at 10, and the box 0 to 4 within it.
set size 4
set dt 0.1
set numSteps 80

# The free field: a standing shear wave of circular frequency 1 that builds up from rest.
proc displacement {z t} {
    expr {cos(0.1 * ($::size - $z)) * sin($t) * (1 - exp(-$t * $t / 10))}
}

proc velocity {z t} {
    expr {([displacement $z [expr {$t + 1e-4}]] - [displacement $z [expr {$t - 1e-4}]]) / 2e-4}
}

proc range {first last} {
    for {set values {}} {$first <= $last} {incr first} {lappend values $first}
    return $values
}

proc tagAt {x y z} {expr {222 + 100 * $x + 10 * $y + $z}}

# Unit bricks that reach one brick beyond the box, where they are fixed.
proc soil {} {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 250 0.25 1.0
    set beyond [expr {$::size + 1}]
    foreach x [range -1 $beyond] {
        foreach y [range -1 $beyond] {
            foreach z [range -1 $::size] {
                set tag [tagAt $x $y $z]
                node $tag $x $y $z
                if {min($x, $y, $z) < 0 || max($x, $y) == $beyond} {fix $tag 1 1 1}
                if {min($x, $y, $z) < 0} continue
                set nodes [lmap back {111 11 1 101 110 10 0 100} {expr {$tag - $back}}]
                element stdBrick $tag {*}$nodes 1
            }
        }
    }
}

# The records of a face, given the height of each row of its grid.
proc writeFace {name heights} {
    foreach step [range 0 [expr {$::numSteps - 1}]] {
        foreach z $heights {
            set point "[velocity $z [expr {$step * $::dt}]] 0 0\n"
            append text [string repeat $point [expr {$::size + 1}]]
        }
    }
    writeFile $name $text
}

scenario "the free field appears inside the box, and nothing outside it" {
    soil
    writeFace side [lreverse [range 0 $size]]
    writeFace bottom [lrepeat [expr {$size + 1}] 0]
    foreach face {1 2 3 4} {
        lappend faces -gridDataFace$face $size $size -filePathFace$face side
    }
    pattern DRMLoadPattern 1 -dt $dt -numSteps $numSteps -stepsCached 7 -eleSize 1 1 1 {*}$faces \
        -gridDataFace5 $size $size -filePathFace5a bottom -fileFace5aGridPoints 25 \
        -DRMBoxCrds 0 $size 0 $size 0 $size
    algorithm Linear -factorOnce
    integrator Newmark 0.5 0.25
    analysis Transient
    foreach steps {45 33} {
        equal [analyze $steps $dt] 0
        near [nodeDisp [tagAt 2 2 $size] 1] [displacement $size [getTime]] 1e-2
        near [nodeDisp [tagAt 0 2 $size] 1] 0 1e-2
    }
}
