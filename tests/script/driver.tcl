# The batch driver is where a user who reads the README looks for it, and scripts/run builds it.
package require check

scenario "the README names the batch driver in its first lines, and scripts/run builds it" {
    set root [file join $testDirectory .. ..]
    set opening [join [lrange [split [readFile $root/README.md] \n] 0 9] \n]
    contains $opening "`build/bin/velmora-script FILE"
    contains [readFile $root/scripts/run] "--target velmora-ide velmora-script"
}

# The linear algebra's threads would spin between calls, taking the processor from the analysis
# and from the runs beside it.
scenario "the driver computes on one thread whatever the environment, and leaves it as it was" {
    writeFile solve.tcl {
        model basic -ndm 1 -ndf 1
        node 1 0; node 2 1; fix 1 1
        uniaxialMaterial Elastic 1 100
        element truss 1 1 2 1.0 1
        pattern Plain 1 Linear {load 2 1}
        foreach system {BandGeneral FullGeneral UmfPack} {
            wipeAnalysis
            system $system
            constraints Plain; numberer Plain; test NormDispIncr 1e-12 5; algorithm Newton
            integrator LoadControl 0.5
            analysis Static
            analyze 2
        }
        puts "[llength [glob /proc/[pid]/task/*]] $env(OPENBLAS_NUM_THREADS) $env(OMP_NUM_THREADS)"
    }
    foreach count {1 4 16} {
        set output [exec env OPENBLAS_NUM_THREADS=$count OMP_NUM_THREADS=$count \
                        [info nameofexecutable] solve.tcl]
        equal $output "1 $count $count"
    }
}

# A refusal that gives its reason as its result has shown it as its messages: the trace that
# follows, where the script leaves it uncaught, goes on from there. An error of the script's own
# shows its trace whole.
scenario "the driver shows an uncaught refusal's messages once, then where it was refused" {
    foreach {command reason} {
        {eigen 1} "WARNING eigen - the model has no nodes"
        {error $why} "no such load"
    } {
        writeFile refused.tcl "model basic -ndm 1; set why {no such load}\n$command"
        equal [catch {exec [info nameofexecutable] refused.tcl} output] 1
        equal [llength [regexp -all -inline ***=$reason $output]] 1
        contains $output "$reason*\n    while executing\n\"$command\"\n    (file \"refused.tcl\" line 2)"
    }
}
