# The batch driver is where a user who reads the README looks for it, and scripts/run builds it.
package require check

scenario "the README names the batch driver in its first lines, and scripts/run builds it" {
    set root [file join $testDirectory .. ..]
    set opening [join [lrange [split [readFile $root/README.md] \n] 0 9] \n]
    contains $opening "`build/bin/velmora-script FILE"
    contains [readFile $root/scripts/run] "--target velmora-ide velmora-script"
}
