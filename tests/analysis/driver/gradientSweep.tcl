# Gradients by direct differentiation against central differences of reruns, by table.
#
# A row is a type word, a fixture, a definition and options. The fixture builds a small model and
# drives it along a path past yield and back, and the definition is the script that defines the
# type's objects in it. In the definition `@name=value` stands for the value of a quantity, the
# one that `parameter N element 1 name` reaches; each names a parameter. The options of a row may
# name quantities too, such as the length of a member.
#
# `agrees` runs the row once with the gradients of all its parameters computed at every step, and
# twice for each parameter with the value moved by ±h, and holds each step's gradient of every
# DOF of the watched node to the central difference, within a tolerance of the path's largest
# one, and in a transient analysis those of the velocities to theirs; the analysis may not say
# that anything gives no sensitivity, and the path must be nonlinear unless the row is elastic.
# `warns` runs it once and holds that the analysis names the type that gives no sensitivity;
# `loses`, that it names the type as keeping a history that it follows no sensitivity of,
# whatever the parameter.
#
# A path on which a step ends at a kink of a law, at a yield or a reversal within the relative step
# h, is not differentiable there; such a row takes other numbers.
#
# The options of a row: `path` (the factors of the pattern, one a unit of time), `steps` (steps
# from one factor to the next), `elastic` (no yield), `tolerance`, `h` (relative step), `words`
# (a dictionary from a name to the words that follow `parameter N`), `elements` (the tags of the
# elements whose quantity the parameter reaches, 1 alone unless it says otherwise), `prefix` (the
# words an element takes before the name), `rerun` (`build`, the model built with the moved value,
# or `update`, the parameter updated to it), `algorithm`, `dofs` (the watched DOFs, from 1, all
# when empty), `gradients` (`atEachStep`; `byCommand`, by `computeGradients` after each step; or
# `again`, at each step and once more by `computeGradients` after it), `given` (the quantities
# that the definition works out rather than reads, as `@name=value`, for reruns that update them),
# `before` (a dictionary from a name to the value that its parameter is updated to before the
# analysis: the gradients by those alone are held to reruns that update them about it) and what
# the fixture reads.
#
# With `sections`, a list of the section numbers of element 1, the watched values are those
# sections' forces in turn, as a recorder writes them at full precision, and their gradients those
# that `sensSectionForce` gives; `dofs` then counts along that list.
#
# The rotations of a node on a corotational member in space are the sum of the spins that turned
# its triad, one for each iteration, and so depend on the path of Newton's iterations where the
# configuration does not; their gradient is that of the triad, which differences of reruns do not
# give. Such a row watches the translations.

package require check

namespace eval gradientSweep {
    variable defaults {
        steps 4 elastic 0 tolerance 1e-5 h 1e-4 words {} elements 1 prefix {} rerun build
        algorithm Newton dofs {} sections {} gradients atEachStep given {} velocities 0 dt 0
        before {}
    }
    variable number {[-+]?[0-9.]+(?:[eE][-+]?[0-9]+)?}
}

# The names and values of the quantities of a definition.
proc gradientSweep::quantities {definition} {
    variable number
    set result {}
    foreach {- name value} [regexp -all -inline "@(\\w+)=($number)" $definition] {
        dict set result $name $value
    }
    return $result
}

# The definition as a script, the quantity `moved` at `value` and the others at theirs.
proc gradientSweep::script {definition {moved ""} {value 0}} {
    variable number
    if {$moved ne ""} {
        regsub -all "@${moved}=$number" $definition $value definition
    }
    regsub -all "@\\w+=($number)" $definition {\1} definition
    return $definition
}

# The value of the pattern's path at a time, one factor a unit of time.
proc gradientSweep::factorAt {path time} {
    set i [expr {int(floor($time + 1e-9))}]
    if {$i >= [llength $path] - 1} {
        return [lindex $path end]
    }
    set a [lindex $path $i]
    set b [lindex $path [expr {$i + 1}]]
    return [expr {$a + ($b - $a) * ($time - $i)}]
}

# Gives the parameter the value; an update that the model refuses is counted in `refusals`, and
# the run goes on with the old value.
proc gradientSweep::moveParameter {tag value} {
    variable refusals
    if {[catch {updateParameter $tag $value}]} {
        incr refusals
    }
}

# Runs a row. Gives, after each step, the load factor, the watched node's displacements, and
# with `parameters` the gradients of each by each. A parameter is a list of what it reaches, each
# the words after `parameter N` or `addToParameter N`. `moved`, a parameter (one of `parameters`
# or another) and a value, is updated to that value before the analysis, or with `stage` after
# that step of the path. With `stage` `prelude` a first stage of two steps before the path's
# start, where its factor is 0, runs before the path, and the update comes between the two;
# `preludeMoved` then says whether the watched node moved in that stage. With `velocities`, a
# transient run gives the watched node's velocities after its displacements, and their gradients
# after the displacements'.
proc gradientSweep::run {fixture definition options parameters {moved {}} {stage 0}} {
    variable refusals 0
    wipeReliability
    wipe
    reliability
    set watched [uplevel #0 [list gradientSweep::fixture::$fixture $definition $options]]
    set path [dict get $options path]
    set dt [expr {[dict exists $watched dt] ? [dict get $watched dt] : 0}]
    # A transient path takes `steps` steps of dt from one factor to the next.
    set unit [expr {$dt > 0 ? $dt * [dict get $options steps] : 1}]
    set node [dict get $watched node]
    set count [expr {[dict get $options steps] * ([llength $path] - 1)}]
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-13 100
    algorithm {*}[dict get $options algorithm]
    if {$dt > 0} {
        integrator Newmark 0.5 0.25
    } else {
        integrator LoadControl [expr {1.0 / [dict get $options steps]}]
    }
    timeSeries Path 1 -dt $unit -values $path
    uplevel #0 [list pattern Plain 1 1 [dict get $watched pattern]]
    set tag 0
    foreach reaches $parameters {
        parameter [incr tag] {*}[lindex $reaches 0]
        foreach words [lrange $reaches 1 end] {
            addToParameter $tag {*}$words
        }
    }
    set gradients [dict get $options gradients]
    if {$tag > 0} {
        sensitivityAlgorithm [expr {$gradients eq "byCommand" ? "-computeByCommand" :
                                    "-computeAtEachStep"}]
    }
    set kind [expr {$dt > 0 ? "Transient" : "Static"}]
    set prelude [expr {$stage eq "prelude"}]
    if {$prelude} {
        variable preludeMoved
        analysis $kind
        setTime [expr {-2 * ($dt > 0 ? $dt : 1.0 / [dict get $options steps])}]
        set code [expr {$dt > 0 ? [analyze 2 $dt] : [analyze 2]}]
        if {$code != 0} {
            return -code error "the first stage failed: $code"
        }
        set preludeMoved 0
        foreach value [nodeDisp $node] {
            set preludeMoved [expr {$preludeMoved || $value != 0}]
        }
        set stage 0
    }
    if {[llength $moved] > 0} {
        lassign $moved reaches value
        # The parameter of the gradients that reaches the same, or a new one.
        set movedTag [expr {[lsearch -exact $parameters $reaches] + 1}]
        if {$movedTag == 0} {
            set movedTag [expr {$tag + 1}]
            parameter $movedTag {*}[lindex $reaches 0]
            foreach words [lrange $reaches 1 end] {
                addToParameter $movedTag {*}$words
            }
        }
        if {$stage == 0} {
            moveParameter $movedTag $value
        }
    }
    if {!$prelude} {
        analysis $kind
    }
    set sections [dict get $options sections]
    foreach section $sections {
        recorder Element -file section$section.out -precision 17 -ele 1 section $section force
    }
    set rows {}
    for {set step 1} {$step <= $count} {incr step} {
        if {[llength $moved] > 0 && $stage > 0 && $step == $stage + 1} {
            moveParameter $movedTag $value
        }
        set code [expr {$dt > 0 ? [analyze 1 $dt] : [analyze 1]}]
        if {$code != 0} {
            return -code error "step $step of $count failed: $code"
        }
        if {$tag > 0 && $gradients ne "atEachStep" && [catch computeGradients message]} {
            return -code error "the gradients of step $step failed: $message"
        }
        set velocities [expr {[transient $options] ? [nodeVel $node] : {}}]
        set row [list [factorAt $path [expr {[getTime] / $unit}]] \
                     [concat [nodeDisp $node] $velocities]]
        set dofs [llength [nodeDisp $node]]
        for {set p 1} {$p <= $tag} {incr p} {
            set gradient {}
            if {[llength $sections] > 0} {
                foreach section $sections {
                    set order [llength [eleResponse 1 section $section force]]
                    for {set dof 1} {$dof <= $order} {incr dof} {
                        lappend gradient [sensSectionForce 1 $section $dof $p]
                    }
                }
            } else {
                for {set dof 1} {$dof <= $dofs} {incr dof} {
                    lappend gradient [sensNodeDisp $node $dof $p]
                }
                for {set dof 1} {$dof <= [llength $velocities]} {incr dof} {
                    lappend gradient [sensNodeVel $node $dof $p]
                }
            }
            lappend row $gradient
        }
        lappend rows $row
    }
    if {[llength $sections] > 0} {
        return [recordedSections $rows $sections]
    }
    return $rows
}

# The rows with the forces of the `sections` that their recorders wrote in place of the
# displacements, which follow the gradients.
proc gradientSweep::recordedSections {rows sections} {
    remove recorders
    set columns [lmap section $sections {readLines section$section.out}]
    set step -1
    return [lmap row $rows {
        incr step
        lappend row [lindex $row 1]
        lreplace $row 1 1 [concat {*}[lmap column $columns {lindex $column $step}]]
    }]
}

proc gradientSweep::options {fixture options} {
    variable defaults
    return [dict merge $defaults [gradientSweep::fixture::defaults $fixture] $options]
}

# What the parameter of a quantity reaches: the quantity of each of the `elements`, named by the
# `prefix` and the name, unless `words` says otherwise.
proc gradientSweep::wordsOf {options name} {
    set words [dict get $options words]
    if {[dict exists $words $name]} {
        return [list [dict get $words $name]]
    }
    set reaches {}
    foreach element [dict get $options elements] {
        lappend reaches [list element $element {*}[dict get $options prefix] $name]
    }
    return $reaches
}

# The row's gradients agree with central differences at every step of its path.
proc gradientSweep::agrees {word fixture definition {options {}}} {
    set options [dict replace [options $fixture $options] velocities 1]
    set quantities [quantities "$definition\n$options"]
    if {[dict size $quantities] == 0} {
        return -code error "$word: the definition names no quantity"
    }
    set parameters {}
    foreach name [dict keys $quantities] {
        lappend parameters [wordsOf $options $name]
    }
    set messages [captureMessages {
        set code [catch {run $fixture [script $definition] [script $options] $parameters} rows]
    }]
    if {$code} {
        return -code error "$word: $rows\n$messages"
    }
    if {[string match "*gives no sensitivity*" $messages]} {
        return -code error "$word: $messages"
    }
    if {![dict get $options elastic]} {
        # Whether the path yields shows in the displacements.
        yields $word [expr {[llength [dict get $options sections]] > 0 ?
            [lmap row $rows {list [lindex $row 0] [lindex $row end]}] : [transient $options] ?
            [lmap row $rows {list [lindex $row 0] [displacements [lindex $row 1]]}] : $rows}]
    }
    set index 1
    set before [dict get $options before]
    dict for {name value} $quantities {
        if {[dict size $before] > 0} {
            if {![dict exists $before $name]} {
                incr index
                continue
            }
            # The gradients after an update of the parameter, held to reruns that update it.
            set value [dict get $before $name]
            set rows [run $fixture [script $definition] [script $options] $parameters \
                          [list [wordsOf $options $name] $value]]
        }
        set h [expr {[dict get $options h] * abs($value)}]
        set runs {}
        foreach moved [list [expr {$value + $h}] [expr {$value - $h}]] {
            if {[dict get $options rerun] eq "update" || [dict size $before] > 0} {
                lappend runs [run $fixture [script $definition] [script $options] {} \
                                  [list [wordsOf $options $name] $moved]]
            } else {
                lappend runs [run $fixture [script $definition $name $moved] \
                                  [script $options $name $moved] {}]
            }
        }
        lassign $runs above below
        if {![holds "$word by $name" $rows [expr {1 + $index}] $above $below $h $options]} {
            return -code error "$word by $name: the quantity moves nothing"
        }
        incr index
    }
}

# Each pair of a row's quantities in one parameter, the second added to it: its gradient is the
# sum of the two, which the central differences of reruns with both moved by the same step give,
# at every step of the path. A row whose reruns update a parameter has no pair to move apart.
proc gradientSweep::pairs {word fixture definition {options {}}} {
    variable number
    set options [dict replace [options $fixture $options] velocities 1]
    if {[dict get $options rerun] eq "update"} {
        return
    }
    set quantities [quantities "$definition\n$options"]
    set names [dict keys $quantities]
    foreach first $names {
        foreach second [lrange $names [expr {[lsearch -exact $names $first] + 1}] end] {
            set reaches [concat [wordsOf $options $first] [wordsOf $options $second]]
            set messages [captureMessages {
                set code [catch {run $fixture [script $definition] [script $options] \
                                     [list $reaches]} rows]
            }]
            if {$code} {
                return -code error "$word by $first and $second: $rows\n$messages"
            }
            set sizes [lmap name [list $first $second] {
                expr {abs([dict get $quantities $name])}
            }]
            set sizes [lmap size $sizes {expr {$size > 0 ? $size : 1.0}}]
            set h [expr {[dict get $options h] * min(1.0, [tcl::mathfunc::min {*}$sizes])}]
            set runs {}
            foreach sign {1 -1} {
                set moved $definition
                set movedOptions $options
                foreach name [list $first $second] {
                    set value [expr {[dict get $quantities $name] + $sign * $h}]
                    regsub -all "@${name}=$number" $moved "@${name}=$value" moved
                    regsub -all "@${name}=$number" $movedOptions "@${name}=$value" movedOptions
                }
                lappend runs [run $fixture [script $moved] [script $movedOptions] {}]
            }
            lassign $runs above below
            holds "$word by $first and $second" $rows 2 $above $below $h $options
        }
    }
}

# Holds the gradients in the `column` of each step's row of a run to the central differences of
# the runs `above` and `below`, moved by ±h, within the row's tolerance of the largest difference
# of the watched DOFs. The displacements and, in a transient run, the velocities are held each to
# its own scale. Says whether the quantity moved anything.
proc gradientSweep::holds {what rows column above below h options} {
    set watchedDofs [dict get $options dofs]
    set values [llength [lindex $rows 0 1]]
    set blocks [expr {[transient $options] ? 2 : 1}]
    set size [expr {$values / $blocks}]
    set moved 0
    for {set block 0} {$block < $blocks} {incr block} {
        set first [expr {$block * $size}]
        set last [expr {$first + $size - 1}]
        set differences {}
        set scale 0.0
        foreach up $above down $below {
            set difference {}
            set dof 0
            foreach a [lrange [lindex $up 1] $first $last] \
                    b [lrange [lindex $down 1] $first $last] {
                set value [expr {($a - $b) / (2 * $h)}]
                lappend difference $value
                if {[llength $watchedDofs] == 0 || [incr dof] in $watchedDofs} {
                    set scale [expr {max($scale, abs($value))}]
                }
            }
            lappend differences $difference
        }
        if {$scale == 0} {
            continue
        }
        set moved 1
        set limit [expr {[dict get $options tolerance] * $scale}]
        set kind [expr {$block == 0 ? "" : " of the velocities"}]
        set step 0
        foreach row $rows difference $differences {
            incr step
            set dof 0
            set gradients [lrange [lindex $row $column] $first $last]
            foreach gradient $gradients expected $difference {
                incr dof
                if {[llength $watchedDofs] > 0 && $dof ni $watchedDofs} {
                    continue
                }
                if {!(abs($gradient - $expected) <= $limit)} {
                    return -code error "$what at step $step$kind: got {[join $gradients]},\
                        differences give {[join $difference]}, within $limit"
                }
            }
        }
    }
    return $moved
}

# The displacements of watched values that end with as many velocities.
proc gradientSweep::displacements {values} {
    return [lrange $values 0 [expr {[llength $values] / 2 - 1}]]
}

# A run of the row watches the velocities beside the displacements: a transient run of a node.
proc gradientSweep::transient {options} {
    return [expr {[dict get $options velocities] && [dict get $options dt] > 0 &&
                  [llength [dict get $options sections]] == 0}]
}

# The path left the linear response: some displacement over the load factor changes.
proc gradientSweep::yields {word rows} {
    set largest 0.0
    set size 0.0
    foreach row $rows {
        set largest [expr {max($largest, abs([lindex $row 0]))}]
        foreach value [lindex $row 1] {
            set size [expr {max($size, abs($value))}]
        }
    }
    set dofs [llength [lindex $rows 0 1]]
    for {set dof 0} {$dof < $dofs} {incr dof} {
        set ratios {}
        foreach row $rows {
            lassign $row factor displacements
            if {abs($factor) >= 0.3 * $largest} {
                lappend ratios [expr {[lindex $displacements $dof] / $factor}]
            }
        }
        set low [tcl::mathfunc::min {*}$ratios]
        set high [tcl::mathfunc::max {*}$ratios]
        set scale [expr {max(abs($high), abs($low))}]
        if {$scale > 1e-6 * $size && $high - $low > 1e-3 * $scale} {
            return
        }
    }
    return -code error "$word: the path stays linear"
}

# What an analysis of the row prints, with the parameter of its first quantity wherever that
# acts; an analysis that fails fails the row.
proc gradientSweep::messagesOfFirst {word fixture definition options} {
    set options [options $fixture $options]
    set name [lindex [dict keys [quantities "$definition\n$options"]] 0]
    set messages [captureMessages {
        set code [catch {run $fixture [script $definition] [script $options] \
                             [list [wordsOf $options $name]]} rows]
    }]
    if {$code} {
        return -code error "$word: $rows\n$messages"
    }
    return $messages
}

# An analysis of the row names `type` as giving no sensitivity for its first parameter.
proc gradientSweep::warns {word type fixture definition {options {}}} {
    set messages [messagesOfFirst $word $fixture $definition $options]
    # A damping term that a gradient leaves out is named as well.
    if {![string match "*$type gives no sensitivity*for parameter 1:*" $messages]} {
        return -code error "$word: no warning that $type gives no sensitivity:\n$messages"
    }
}

# An update of each parameter of a row acts as the model built with the new value: before the
# analysis, between a first stage without load and the path, and, with `leg` for an elastic row
# whose response does not depend on its path, after the path's first leg. Each step's displacements of the two
# agree within `match` of the path's largest, or each step after the update. The new value is `updated` of the quantity's
# name, or the old with a `share` more. Where `refused` holds a message for the name, the update
# prints it and the run goes on as with the old value. With `first` only the first quantity is
# updated, the one that a `warns` row names. A row whose gradients are held to runs that update
# (`rerun update`) does not act as one rebuilt, by design, and has no update to compare.
proc gradientSweep::updates {word fixture definition {options {}} {first 0} {leg 1}} {
    set options [dict merge {match 1e-9 share 0.01 updated {} refused {}} \
                     [options $fixture $options]]
    if {[dict get $options rerun] eq "update"} {
        return
    }
    set quantities [quantities "$definition\n$options"]
    if {$first} {
        set quantities [dict create {*}[lrange $quantities 0 1]]
    }
    dict for {name value} $quantities {
        set share [dict get $options share]
        set updated [expr {$value == 0 ? $share : (1 + $share) * $value}]
        if {[dict exists $options updated $name]} {
            set updated [dict get $options updated $name]
        }
        set reaches [wordsOf $options $name]
        set update [list $reaches $updated]
        set old [script $definition]
        set oldOptions [script $options]
        set original [run $fixture $old $oldOptions {}]
        if {[dict exists $options refused $name]} {
            set messages [captureMessages {set rows [run $fixture $old $oldOptions {} $update]}]
            if {![string match "*[dict get $options refused $name]*" $messages] ||
                $gradientSweep::refusals == 0} {
                return -code error "$word: an update of $name is not refused:\n$messages"
            }
            sameSteps "$word by $name refused" $rows $original [dict get $options match] \
                [dict get $options dofs]
            continue
        }
        set new [script $definition $name $updated]
        set newOptions [script $options $name $updated]
        set built [run $fixture $new $newOptions {}]
        set match [dict get $options match]
        set dofs [dict get $options dofs]
        if {[catch {sameSteps "" $built $original $match $dofs}] == 0} {
            # The fixture of a row that only names its type may not show the quantity.
            if {$first} {
                return
            }
            return -code error "$word by $name: the quantity moves nothing"
        }
        sameSteps "$word by $name, updated before the analysis" \
            [run $fixture $old $oldOptions {} $update] $built $match $dofs
        # A first stage that the old value moves, such as a load held from the start, would leave
        # another state than the new value leaves.
        set staged [run $fixture $new $newOptions {} {} prelude]
        if {!$gradientSweep::preludeMoved} {
            sameSteps "$word by $name, updated between stages" \
                [run $fixture $old $oldOptions {} $update prelude] $staged $match $dofs
        }
        if {$leg && [dict get $options elastic]} {
            set steps [dict get $options steps]
            sameSteps "$word by $name, updated after the first leg" \
                [lrange [run $fixture $old $oldOptions {} $update $steps] $steps end] \
                [lrange $built $steps end] $match $dofs
        }
    }
}

# Two runs give the same displacements at every step, within `match` of the largest; those of the
# `dofs`, from 1, where they are given.
proc gradientSweep::sameSteps {what rows expected match {dofs {}}} {
    set picked {}
    foreach run [list $rows $expected] {
        set kept {}
        foreach row $run {
            set values [lindex $row 1]
            if {[llength $dofs] > 0} {
                set values [lmap dof $dofs {lindex $values [expr {$dof - 1}]}]
            }
            lappend kept [lreplace $row 1 1 $values]
        }
        lappend picked $kept
    }
    lassign $picked rows expected
    set scale 0.0
    foreach row $expected {
        foreach value [lindex $row 1] {
            set scale [expr {max($scale, abs($value))}]
        }
    }
    set limit [expr {$match * $scale}]
    set step 0
    foreach row $rows reference $expected {
        incr step
        foreach a [lindex $row 1] b [lindex $reference 1] {
            if {!(abs($a - $b) <= $limit)} {
                return -code error "$what at step $step: got {[join [lindex $row 1]]},\
                    built with it {[join [lindex $reference 1]]}, within $limit"
            }
        }
    }
}

# The type refuses the parameter of its first quantity with a message, when it is defined.
proc gradientSweep::refuses {word fixture definition message {options {}}} {
    set options [options $fixture $options]
    set name [lindex [dict keys [quantities "$definition\n$options"]] 0]
    wipeReliability
    wipe
    reliability
    uplevel #0 [list gradientSweep::fixture::$fixture [script $definition] [script $options]]
    set messages [captureMessages {
        set code [catch {parameter 1 {*}[lindex [wordsOf $options $name] 0]} result]
    }]
    if {!$code || ![string match "*$message*" "$messages\n$result"]} {
        return -code error "$word: the parameter of $name is not refused with \"$message\":\n$messages"
    }
}

# Each parameter of the row tells the value that the definition gives its quantity, and after an
# update the new one, as `updates` takes it; an update that the row's `refused` names leaves the
# old value. Where `unread` holds a message for the name, getParamValue refuses the parameter with
# it instead.
proc gradientSweep::values {word fixture definition {options {}}} {
    set options [dict merge {share 0.01 updated {} refused {} unread {}} \
                     [options $fixture $options]]
    wipeReliability
    wipe
    reliability
    set watched [uplevel #0 [list gradientSweep::fixture::$fixture [script $definition] \
                                 [script $options]]]
    # A quantity may be a load.
    timeSeries Linear 1
    uplevel #0 [list pattern Plain 1 1 [dict get $watched pattern]]
    set tag 0
    dict for {name value} [quantities "$definition\n$options"] {
        set reaches [wordsOf $options $name]
        parameter [incr tag] {*}[lindex $reaches 0]
        foreach words [lrange $reaches 1 end] {
            addToParameter $tag {*}$words
        }
        if {[dict exists $options unread $name]} {
            set messages [captureMessages {set code [catch {getParamValue $tag} result]}]
            if {!$code || ![string match "*[dict get $options unread $name]*" $messages]} {
                return -code error "$word: the value of $name is not refused: $result$messages"
            }
            continue
        }
        set share [dict get $options share]
        set updated [expr {$value == 0 ? $share : (1 + $share) * $value}]
        if {[dict exists $options updated $name]} {
            set updated [dict get $options updated $name]
        }
        if {[catch {near [getParamValue $tag] $value 1e-12} result]} {
            return -code error "$word: the value of $name: $result"
        }
        if {[catch {updateParameter $tag $updated} result]} {
            if {![dict exists $options refused $name]} {
                return -code error "$word: an update of $name is refused: $result"
            }
            set updated $value
        }
        if {[catch {near [getParamValue $tag] $updated 1e-12} result]} {
            return -code error "$word: the value of $name after an update: $result"
        }
    }
}

# The values to which the checks `before` update the quantities: 7% more, or what the
# `beforeValues` of a pattern that matches the row give.
proc gradientSweep::moved {row quantities} {
    variable beforeValues
    set before [dict map {name value} $quantities {
        expr {$value == 0 ? 0.07 : 1.07 * $value}
    }]
    foreach {pattern values} [expr {[info exists beforeValues] ? $beforeValues : {}}] {
        if {[string match $pattern $row]} {
            set before [dict merge $before $values]
        }
    }
    return $before
}

# Runs each row of a table of `agrees`, `warns`, `loses`, `refuses`, `updates` and `values` rows,
# as one scenario a row so that each failure is named. Where `checking` is `updates`, the updates
# of each `agrees` or `warns` row are held to rebuilds instead, with the options of
# `updateOptions` whose pattern matches the title and the type word; where it is `pairs`, each
# `agrees` row of several quantities is held to differences by each pair of them in one parameter;
# where it is `before`, the gradients of each `agrees` row by each quantity, its parameter updated
# to another value before the analysis, are held to reruns that update it about that value; where
# it is `commands`, those of each `agrees` row that computes them at each step are computed by
# command after each step instead, and at each step and once more after it;
# where it is `values`, every
# row but a `refuses` one is held to the values that its parameters tell, with the options of
# `valueOptions` whose pattern matches the title, the type word and the fixture.
proc gradientSweep::table {title rows} {
    variable checking
    variable updateOptions
    set updating [expr {[info exists checking] && $checking eq "updates"}]
    set reading [expr {[info exists checking] && $checking eq "values"}]
    set pairing [expr {[info exists checking] && $checking eq "pairs"}]
    set moving [expr {[info exists checking] && $checking eq "before"}]
    set commanding [expr {[info exists checking] && $checking eq "commands"}]
    foreach row $rows {
        set procedure gradientSweep::[lindex $row 0]
        set arguments [lrange $row 1 end]
        if {$commanding} {
            lassign $arguments word fixture definition options
            if {[lindex $row 0] eq "agrees" && ![dict exists $options gradients]} {
                foreach mode {byCommand again} {
                    scenario "$mode: $title: [lrange $row 0 1]" [list gradientSweep::agrees \
                        $word $fixture $definition [dict replace $options gradients $mode]]
                }
            }
            continue
        }
        if {$moving} {
            lassign $arguments word fixture definition options
            if {[lindex $row 0] eq "agrees"} {
                scenario "before: $title: [lrange $row 0 1]" [list gradientSweep::agrees $word \
                    $fixture $definition [dict merge $options [list before [moved \
                        "$title: $word $fixture" [quantities "$definition\n$options"]]]]]
            }
            continue
        }
        if {$pairing} {
            lassign $arguments word fixture definition options
            if {[lindex $row 0] eq "agrees" &&
                [dict size [quantities "$definition\n$options"]] > 1} {
                scenario "pairs: $title: [lrange $row 0 1]" \
                    [list gradientSweep::pairs $word $fixture $definition $options]
            }
            continue
        }
        if {$reading} {
            if {[lindex $row 0] eq "refuses"} {
                continue
            }
            if {[lindex $row 0] in {warns loses}} {
                set arguments [lreplace $arguments 1 1]
            }
            lassign $arguments word fixture definition options
            variable valueOptions
            foreach {pattern extra} [expr {[info exists valueOptions] ? $valueOptions : {}}] {
                if {[string match $pattern "$title: $word $fixture"]} {
                    set options [dict merge $options $extra]
                }
            }
            scenario "values: $title: [lrange $row 0 1]" \
                [list gradientSweep::values $word $fixture $definition $options]
            continue
        }
        # The rows that ask for the updates alone have them already.
        if {$updating && [lindex $row 0] eq "updates"} {
            continue
        }
        if {$updating && [lindex $row 0] ni {refuses loses}} {
            set procedure gradientSweep::updates
            set first [expr {[lindex $row 0] eq "warns"}]
            if {$first} {
                set arguments [lreplace $arguments 1 1]
            }
            set options [lindex $arguments 3]
            foreach {pattern extra} [expr {[info exists updateOptions] ? $updateOptions : {}}] {
                if {[string match $pattern "$title: [lindex $row 1]"]} {
                    set options [dict merge $options $extra]
                }
            }
            set arguments [list {*}[lrange $arguments 0 2] $options $first 0]
        }
        scenario "[expr {$updating ? "updates: " : ""}]$title: [lrange $row 0 1]" \
            [list $procedure {*}$arguments]
    }
}

# The fixtures. Each builds its model, and gives the node whose displacements are watched and
# the pattern's body, which the path scales.
namespace eval gradientSweep::fixture {}

proc gradientSweep::fixture::defaults {fixture} {
    switch $fixture {
        law - spring {return {path {0 0.01 -0.01 0.005} k 2e5 element {} length 1 load 0}}
        shakenLaw {
            return {path {0 1 -1 0.5 0} steps 10 mass 1.0 dt 0.002 force 500 rayleigh {}
                    element {}}
        }
        plane - planeLaw {
            return {path {0 0.01 -0.01 0.005} k 1e4 press 0 element {} ndf 2 pull bar corner 1}
        }
        solid - solidLaw {
            return {path {0 0.01 -0.01 0.005} k 1e4 press 0 element {} ndf 3 pull bar corner 1}
        }
        planeLink {return {path {0 1 -1 0.5} at {0 0} k 1e5 load {1 1}}}
        sectionAlone {return {path {0 1 -1 0.5} load {-10 0 4.5} held {0 1 0}}}
        sectionInSpace {return {path {0 1 -1 0.5} load {-10 0 0 0 1.5 3} held {0 1 1 0 0 0}}}
        joint {return {path {0 1 -1 0.5} moment 50 algorithm NewtonLineSearch}}
        fluid {return {path {0 1 -1 0.5} dt 0 prefix material elastic 1}}
        frame {return {path {0 1 -1 0.4} load {-10 2.5 0} length 2}}
        heatedBar {return {path {0 1} load 450 temperature 450}}
        shakenFrame {
            return {path {0 1 -1 0.5 0} steps 10 load {-10 2.5 0} length 2 mass 0.01 dt 0.002}
        }
        frame3d {
            return {path {0 1 -1 0.4} load {-10 1.2 0.6 0 0 0} length 2 transformation Linear}
        }
        plate {return {path {0 1 -1 0.5} load 0.65 k 2}}
        shakenFrame3d {
            return {path {0 1 -1 0.5 0} steps 10 load {-10 1.2 0.6 0 0 0} length 2
                    transformation Linear mass 0.01 rotaryMass 1e-4 dt 0.002}
        }
        default {return {}}
    }
}

# A uniaxial law, tag 1, in a bar of area 1 and `length` (or in the `element` 1 from node 1 to 2)
# in series with an elastic bar of stiffness `k` whose far end, at 3, is driven along the path;
# with a `load`, that end is held and the load along the path pulls node 2.
proc gradientSweep::fixture::law {definition options} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 [dict get $options length]
    node 3 2
    fix 1 1
    uplevel #0 $definition
    uniaxialMaterial Elastic 99 [dict get $options k]
    set element [dict get $options element]
    uplevel #0 [expr {$element eq "" ? "element truss 1 1 2 1.0 1" : $element}]
    element truss 99 2 3 1.0 99
    set load [dict get $options load]
    if {$load != 0} {
        fix 3 1
        return [list node 2 pattern "load 2 $load"]
    }
    return {node 2 pattern {sp 3 1 1.0}}
}

# The element 1 of the definition from node 1 at the origin of the plane to node 2 `at`, beside
# an elastic spring of stiffness `k` in both directions from node 2 to where it stands, under
# `load` at node 2.
proc gradientSweep::fixture::planeLink {definition options} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 {*}[dict get $options at]
    node 3 {*}[dict get $options at]
    fix 1 1 1
    fix 3 1 1
    uplevel #0 $definition
    uniaxialMaterial Elastic 99 [dict get $options k]
    element zeroLength 99 3 2 -mat 99 99 -dir 1 2
    return [list node 2 pattern "load 2 [dict get $options load]"]
}

# The same, where the definition holds the element 1 from node 1 to 2 as well.
proc gradientSweep::fixture::spring {definition options} {
    law $definition [dict replace $options element { }]
}

# A uniaxial law in a bar of length and area 1 (or in the `element` 1 from node 1 to 2) that
# carries a mass, under a force along the path, in a transient analysis, with the bar's Rayleigh
# factors `rayleigh` where they are given.
proc gradientSweep::fixture::shakenLaw {definition options} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass [dict get $options mass]
    fix 1 1
    uplevel #0 $definition
    if {[dict get $options element] ne ""} {
        uplevel #0 [dict get $options element]
    } elseif {[dict get $options rayleigh] eq ""} {
        element truss 1 1 2 1.0 1
    } else {
        element truss 1 1 2 1.0 1 -doRayleigh 1
        rayleigh {*}[dict get $options rayleigh]
    }
    return [list node 2 dt [dict get $options dt] pattern "load 2 [dict get $options force]"]
}

# A unit square of nodes with `ndf` DOFs (the base's right corner at x = `corner`), held at its
# base, whose top nodes are pulled along x through elastic bars of stiffness `k` whose far ends are
# driven along the path, under a downward force `press` at each top node held from the first step;
# with `planeLaw` the nD law 1 is in a plane-strain quad (or in the `element`).
proc gradientSweep::fixture::plane {definition options} {
    model basic -ndm 2 -ndf [dict get $options ndf]
    node 1 0 0
    node 2 [dict get $options corner] 0
    node 3 1 1
    node 4 0 1
    held {1 2} {3 4} $options
    uplevel #0 $definition
    pulled {3 4} $options
}

proc gradientSweep::fixture::planeLaw {definition options} {
    set element [dict get $options element]
    plane "$definition\n[expr {$element eq "" ? "element quad 1 1 2 3 4 1.0 PlaneStrain 1" :\
                                    $element}]" $options
}

# A unit cube, held at its base and pulled at its top as the square; with `solidLaw` the nD law 1
# is in a brick (or in the `element`).
proc gradientSweep::fixture::solid {definition options} {
    model basic -ndm 3 -ndf [dict get $options ndf]
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0 1 0 1 1 0 1} {
            # The corner at the end of the base's first edge may move.
            if {[incr tag] == 2} {
                set x [dict get $options corner]
            }
            node $tag $x $y $z
        }
    }
    held {1 2 3 4} {5 6 7 8} $options
    uplevel #0 $definition
    pulled {5 6 7 8} $options
}

# Fixes the base, and the pore pressure, a DOF beyond the displacements, everywhere: the soil is
# drained.
proc gradientSweep::fixture::held {base top options} {
    set ndm [llength [nodeCoord [lindex $base 0]]]
    set pressure [lrepeat [expr {[dict get $options ndf] - $ndm}] 1]
    foreach node $base {
        fix $node {*}[lrepeat $ndm 1] {*}$pressure
    }
    if {[llength $pressure] > 0} {
        foreach node $top {
            fix $node {*}[lrepeat $ndm 0] {*}$pressure
        }
    }
}

proc gradientSweep::fixture::solidLaw {definition options} {
    set element [dict get $options element]
    solid "$definition\n[expr {$element eq "" ? "element stdBrick 1 1 2 3 4 5 6 7 8 1" :\
                                    $element}]" $options
}

# Pulls the nodes along x through bars, as `plane` and `solid` say, or with `pull force` by a force
# of 1 along the path, and watches the first node; with a `mass`, each of the nodes carries it
# along each axis, in a transient analysis of steps `dt` where `dt` is not 0.
proc gradientSweep::fixture::pulled {nodes options} {
    uniaxialMaterial Elastic 99 [dict get $options k]
    set ndm [llength [nodeCoord [lindex $nodes 0]]]
    set ndf [dict get $options ndf]
    set pattern ""
    set press [dict get $options press]
    set held ""
    foreach near $nodes {
        set force [lrepeat $ndf 0]
        if {[dict get $options pull] eq "force"} {
            # No bar takes more DOFs than displacements in space: the path is a force.
            lset force 0 1.0
            append pattern "load $near $force\n"
            continue
        }
        set far [expr {100 + $near}]
        set coordinates [nodeCoord $near]
        lset coordinates 0 [expr {[lindex $coordinates 0] + 1}]
        node $far {*}$coordinates
        fix $far 0 {*}[lrepeat [expr {$ndf - 1}] 1]
        # A truss takes no DOF beyond the displacements, a zero-length spring one in a plane.
        if {$ndf == $ndm} {
            element truss $far $near $far 1.0 99
        } else {
            element zeroLength $far $near $far -mat 99 -dir 1
        }
        append pattern "sp $far 1 1.0\n"
        set force [lrepeat $ndf 0]
        lset force [expr {$ndm - 1}] [expr {-$press}]
        append held "load $near $force\n"
    }
    if {$press != 0} {
        pattern Plain 2 Constant $held
    }
    set options [dict merge {mass 0 dt 0} $options]
    set mass [dict get $options mass]
    if {$mass > 0} {
        foreach near $nodes {
            mass $near {*}[lrepeat $ndm $mass] {*}[lrepeat [expr {$ndf - $ndm}] 0]
        }
    }
    return [list node [lindex $nodes 0] pattern $pattern dt [dict get $options dt]]
}

# A section, tag 1, in a zero-length section element at the origin of the plane or of space, under
# `load`, with the DOFs that the section does not resist `held`.
proc gradientSweep::sectionAt {ndm definition options} {
    set ndf [expr {3 * ($ndm - 1)}]
    set origin [lrepeat $ndm 0]
    model basic -ndm $ndm -ndf $ndf
    node 1 {*}$origin
    node 2 {*}$origin
    fix 1 {*}[lrepeat $ndf 1]
    fix 2 {*}[dict get $options held]
    uplevel #0 $definition
    element zeroLengthSection 1 1 2 1
    return [list node 2 pattern "load 2 [dict get $options load]"]
}

# A plane section under an axial force and a moment.
proc gradientSweep::fixture::sectionAlone {definition options} {
    gradientSweep::sectionAt 2 $definition $options
}

# A section in space, under an axial force, a torque and two moments.
proc gradientSweep::fixture::sectionInSpace {definition options} {
    gradientSweep::sectionAt 3 $definition $options
}

# A plane cantilever of `length` along x, with the transformation 1, whose definition holds the
# element 1 from node 1 to 2, under an axial and a lateral tip load; where `prop` is not 0 a spring
# of that stiffness holds the tip across, so that the beam's forces follow its stiffness.
proc gradientSweep::fixture::frame {definition options} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 [dict get $options length] 0
    fix 1 1 1 1
    geomTransf Linear 1
    uplevel #0 $definition
    propped 2 $options
    return [list node 2 pattern "load 2 [dict get $options load]"]
}

# A plane member of length 1 along x on the section 1 of heated fibres, which the definition holds
# with its law, held at node 1 and free along x alone at node 2, heated through its depth to
# `temperature` over the first unit of time and held there, and pulled along x at node 2 by `load`
# along the path.
proc gradientSweep::fixture::heatedBar {definition options} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 1 0
    fix 1 1 1 1
    fix 2 0 1 1
    geomTransf Linear 1
    uplevel #0 $definition
    element dispBeamColumnThermal 1 1 2 3 1 1
    set heat [dict get $options temperature]
    timeSeries Path 2 -time {0 1 1e6} -values {0 1 1}
    pattern Plain 2 2 [list eleLoad -ele 1 -type -beamThermal $heat -0.5 $heat 0.5]
    return [list node 2 pattern "load 2 [dict get $options load] 0 0"]
}

# Holds the tip, node 2, across the cantilever along x by springs of stiffness `prop`, the
# element 98, from a fixed node 3 there.
proc gradientSweep::fixture::propped {ndm options} {
    if {![dict exists $options prop] || [dict get $options prop] == 0} {
        return
    }
    node 3 {*}[nodeCoord 2]
    fix 3 {*}[lrepeat [expr {3 * ($ndm - 1)}] 1]
    uniaxialMaterial Elastic 98 [dict get $options prop]
    set across [lrange {2 3} 0 [expr {$ndm - 2}]]
    element zeroLength 98 2 3 -mat {*}[lmap - $across {list 98}] -dir {*}$across
}

# The plane cantilever with a mass at its tip, in a transient analysis of steps `dt`.
proc gradientSweep::fixture::shakenFrame {definition options} {
    set watched [frame $definition $options]
    set mass [dict get $options mass]
    mass 2 $mass $mass 0
    return [dict replace $watched dt [dict get $options dt]]
}

# A cantilever in space, along x, on the `transformation` 1 with local z along global Z, held
# across at its tip where `prop` says so.
proc gradientSweep::fixture::frame3d {definition options} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 [dict get $options length] 0 0
    fix 1 1 1 1 1 1 1
    geomTransf [dict get $options transformation] 1 0 0 1
    uplevel #0 $definition
    propped 3 $options
    return [list node 2 pattern "load 2 [dict get $options load]"]
}

# The cantilever in space with a `mass` at its tip, and a `rotaryMass` about each axis, in a
# transient analysis of steps `dt`.
proc gradientSweep::fixture::shakenFrame3d {definition options} {
    set watched [frame3d $definition $options]
    set mass [dict get $options mass]
    mass 2 $mass $mass $mass {*}[lrepeat 3 [dict get $options rotaryMass]]
    return [dict replace $watched dt [dict get $options dt]]
}

# A beam-column joint of nodes 1 to 4 about the centre 5, which the definition's element makes,
# held at the centre but for its rotation and the panel's shear, under a moment at node 2.
proc gradientSweep::fixture::joint {definition options} {
    model basic -ndm 2 -ndf 3
    foreach {tag x y} {1 0 -0.5 2 0.5 0 3 0 0.5 4 -0.5 0} {
        node $tag $x $y
    }
    uplevel #0 $definition
    fix 5 1 1 0 1
    return [list node 2 pattern "load 2 0 0 [dict get $options moment]"]
}

# A unit cube of fluid whose pressure is held at its base, under a flux at its top nodes, in a
# transient analysis of steps `dt` where `dt` is not 0.
proc gradientSweep::fixture::fluid {definition options} {
    model basic -ndm 3 -ndf 1
    set tag 0
    foreach z {0 1} {
        foreach {x y} {0 0 1 0 1 1 0 1} {
            node [incr tag] $x $y $z
        }
    }
    foreach base {1 2 3 4} {
        fix $base 1
    }
    uplevel #0 $definition
    return [list node 7 dt [dict get $options dt] pattern "load 5 1; load 6 1; load 7 1; load 8 1"]
}

# A plane cantilever of `length` along x whose nodes warp, on the corotational transformation 1,
# whose definition holds the element 1 from node 1 to 2, under a tip load and bimoment.
proc gradientSweep::fixture::warpingFrame {definition options} {
    model basic -ndm 2 -ndf 4
    node 1 0 0
    node 2 [dict get $options length] 0
    fix 1 1 1 1 1
    geomTransf Corotational 1
    uplevel #0 $definition
    return [list node 2 pattern "load 2 [dict get $options load]"]
}

# A square plate of unit side in the plane z = 0, held along its edge at x = 0, whose definition
# holds the shell element 1 on nodes 1 to 4, under a force `load` across it at each corner of its
# free edge; the corner at node 2 is held by a bar of stiffness `k` along z, element 5.
proc gradientSweep::fixture::plate {definition options} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 1 0 0
    node 3 1 1 0
    node 4 0 1 0
    node 12 1 0 -1
    foreach held {1 4 12} {
        fix $held 1 1 1 1 1 1
    }
    uplevel #0 $definition
    uniaxialMaterial Elastic 99 [dict get $options k]
    element truss 5 2 12 1.0 99
    set load [dict get $options load]
    return [list node 2 pattern "load 2 0 0 $load 0 0 0; load 3 0 0 $load 0 0 0"]
}

# An analysis of the row names `type` as keeping a history and giving no sensitivity of it, with
# the parameter of its first quantity wherever that acts.
proc gradientSweep::loses {word type fixture definition {options {}}} {
    set messages [messagesOfFirst $word $fixture $definition $options]
    if {![string match "*$type keeps a history and gives no sensitivity of it, in element*" \
              $messages]} {
        return -code error "$word: no warning that $type loses its history:\n$messages"
    }
}
