# A model saved in the middle of its history and restored three ways: over the model that went on,
# after `wipe`, and in a new process that runs only the restore and the analysis. Each later step
# is compared to the bit with the run that went on.

package provide restores 1.0
package require check
package require specimens

namespace eval restores {}

# What `analyze` returned and the displacements of every node, to the last bit, after each of
# `count` steps, of `dt` each unless the analysis is static (`dt` empty), and in a transient one
# the accelerations too.
proc restores::stepsOn {count dt} {
    set steps {}
    for {set i 0} {$i < $count} {incr i} {
        set result [analyze 1 {*}$dt]
        lappend steps [list $result [lmap tag [getNodeTags] {
            lmap value [concat [nodeDisp $tag] [expr {$dt eq "" ? "" : [nodeAccel $tag]}]] {
                format %.17g $value
            }
        }]]
    }
    return $steps
}

# Builds the model of `build` (a script run at global level), runs `analysis` for `saved` steps,
# saves, and checks that the `count` steps after it go on as the run that went on, after each
# restore.
proc goesOnAfterRestores {build analysis saved {count 30} {dt 0.01}} {
    uplevel #0 $build
    uplevel #0 $analysis
    equal [analyze $saved {*}$dt] 0
    database File store
    save 1
    set wentOn [restores::stepsOn $count $dt]
    holds {[lsearch -index 0 -not $wentOn 0] < 0}

    restore 1
    equal [restores::stepsOn $count $dt] $wentOn

    wipe
    database File store
    restore 1
    uplevel #0 $analysis
    equal [restores::stepsOn $count $dt] $wentOn

    wipe
    writeFile resume.tcl [string map [list @stepsOn@ [list [info body restores::stepsOn]] \
        @analysis@ $analysis @count@ $count @dt@ [list $dt]] {
        namespace eval restores {}
        proc restores::stepsOn {count dt} @stepsOn@
        database File store
        restore 1
        @analysis@
        set file [open steps w]
        puts -nonewline $file [restores::stepsOn @count@ @dt@]
        close $file
    }]
    exec [info nameofexecutable] resume.tcl 2>@1
    equal [readFile steps] $wentOn
}

# A cantilever 2 high of two beams of `type` on a rectangle of fibres of material 1 (section 1),
# a mass at its tip, which a sine of period 0.5 and `amplitude` swings sideways. Its model and
# material 1 are made first.
proc swungCantilever {type {amplitude 0.15}} {
    section Fiber 1 {patch rect 1 4 1 -0.2 -0.5 0.2 0.5}
    geomTransf Linear 1
    node 1 0 0
    node 2 0 1
    node 3 0 2 -mass 0.05 0.05 0
    fix 1 1 1 1
    element $type 1 1 2 3 1 1
    element $type 2 2 3 3 1 1
    timeSeries Trig 1 0 100 0.5 -factor $amplitude
    pattern Plain 1 1 {load 3 1 0 0}
}
