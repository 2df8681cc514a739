# The scripts of docs/guide.md run as shown there, print what the guide shows beneath them, and
# agree with the closed forms that it gives beside them.
package require check

set root [file join $testDirectory .. ..]

# The Tcl scripts of the guide in their order, each with the output shown beneath it.
proc guideScripts {} {
    set text [readFile [file join $::root docs guide.md]]
    set scripts {}
    foreach {- script shown} [regexp -all -inline \
                                  {```tcl\n(.*?)\n```\n\nIt prints:\n\n```text\n(.*?)\n```} $text] {
        lappend scripts $script $shown
    }
    return $scripts
}

# What the batch driver prints of a script run in the scratch directory; its messages are left out.
proc runScript {script} {
    writeFile guide.tcl $script
    exec [info nameofexecutable] guide.tcl 2> messages.txt
}

# Two lines agree: their words as they stand, their numbers to the digits shown.
proc sameLine {actual shown} {
    if {[llength $actual] != [llength $shown]} {
        return 0
    }
    foreach a $actual s $shown {
        set a [string trimright $a ,:]
        set s [string trimright $s ,:]
        if {[string is double -strict $s] && [string is double -strict $a]} {
            if {abs($a - $s) > 1e-4 * max(abs($s), 1e-12)} {
                return 0
            }
        } elseif {$a ne $s} {
            return 0
        }
    }
    return 1
}

# Each line shown appears, in its order, among the lines printed, which may hold others as well.
proc printsAsShown {printed shown} {
    set lines [split $printed \n]
    foreach expected [split $shown \n] {
        while {[llength $lines] > 0 && ![sameLine [lindex $lines 0] $expected]} {
            set lines [lrange $lines 1 end]
        }
        if {[llength $lines] == 0} {
            return -code error "\"$expected\" is not printed in order in:\n$printed"
        }
        set lines [lrange $lines 1 end]
    }
}

# The number that follows a label in one of the printed lines.
proc valueAfter {printed label} {
    regsub -all {[][{}()*+?.\\^$|]} $label {\\&} pattern
    if {![regexp "$pattern (\[-+0-9.e\]+)" $printed -> value]} {
        return -code error "no \"$label\" in:\n$printed"
    }
    return $value
}

scenario "the README names the guide among its documents" {
    contains [readFile $root/README.md] {[docs/guide.md](docs/guide.md)}
}

scenario "the guide holds its ten scripts, each with its output" {
    holds {[llength [guideScripts]] == 20}
}

set printed {}
foreach {script shown} [guideScripts] {
    set number [expr {[llength $printed] + 1}]
    scenario "script $number of the guide runs and prints what the guide shows" {
        set output [runScript $script]
        printsAsShown $output $shown
    }
    lappend printed [expr {[info exists output] ? $output : ""}]
    unset -nocomplain output
}

scenario "the guide's numbers are those of the closed forms it states" {
    lassign $printed static failing modes history constraints soil gradients mass form collapse
    # A column 3 m high of EI 2e4 under 500 kN: 3EI/L^3 less P/L, times 0.01 m.
    near [valueAfter $static "first step: H"] [expr {(3 * 2e4 / 27.0 - 500 / 3.0) * 0.01}] 1e-4
    # A shear chain of two equal storeys: k/m (3 -+ sqrt 5)/2.
    set first [expr {100 * (3 - sqrt(5)) / 2}]
    near [valueAfter $modes "omega^2"] $first 1e-5
    near [valueAfter $modes "period"] [expr {2 * acos(-1) / sqrt($first)}] 1e-4
    # A node recorder's -timeSeries adds the ground's acceleration.
    near [valueAfter $history "ground"] [expr {2 * sin(2 * acos(-1) * 1.01 / 0.5)}] 1e-3
    # Four cantilever columns of 3EI/h^3 under a rigid floor of 40 t.
    set k [expr {3 * 3e7 * 2.133e-3 / 27}]
    near [lrange [lindex [split $constraints \n] end] 1 end] [list [expr {4 * $k / 40}] \
        [expr {4 * $k / 40}] [expr {(4 * $k * 18 + 4 * 1.25e7 * 3.6e-3 / 3) / 240}]] 1e-4
    # The weight of 3.5 m of soil, and nu / (1 - nu) of it across.
    near [valueAfter $soil "elastic: vertical"] [expr {-1.8 * 9.81 * 3.5}] 1e-5
    set nu [expr {(3 * 2e5 - 2 * 6e4) / (2 * (3 * 2e5 + 6e4))}]
    near [valueAfter $soil "ratio"] [expr {$nu / (1 - $nu)}] 1e-4
    # A cantilever: delta = (P L^3 / 3 + w L^4 / 8) / EI.
    near [valueAfter $gradients "by E"] [expr {(10 * 64 / 3.0 + 2 * 256 / 8.0) / (2e4 * 2e8)}] 1e-5
    near [valueAfter $gradients "by the load"] [expr {64 / (3 * 2e4)}] 1e-5
    near [valueAfter $gradients "by wy"] [expr {256 / (8 * 2e4)}] 1e-5
    # The mass gradient agrees with the reruns that the script prints beside it.
    near [valueAfter $mass "du/dm"] [valueAfter $mass "by reruns"] 1e-3
    # A limit state linear in two correlated normals: beta = (limit - mean) / standard deviation.
    set a2 [expr {4 * (12 - 2) / (6 * 2e4)}]
    set a3 [expr {64 / (3 * 2e4)}]
    set sigma [expr {sqrt((2 * $a2) ** 2 + (2 * $a3) ** 2 + 2 * 0.5 * 4 * $a2 * $a3)}]
    near [valueAfter $form "beta"] [expr {(0.02 - 10 * $a2 - 8 * $a3) / $sigma}] 1e-5
    # A lognormal load of mean 50 and standard deviation 30 against 99: beta in the space of ln H.
    set zeta [expr {sqrt(log(1 + 0.6 ** 2))}]
    near [valueAfter $collapse "beta"] [expr {(log(99) - log(50) + $zeta ** 2 / 2) / $zeta}] 1e-5
}
