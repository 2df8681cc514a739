# A store whose files come from two saves is refused with a message that names a mixed file, or
# restores exactly. The frame of the damage trial is saved under commit tag 1 at 3 s of its
# earthquake (kept aside as a store of that time), under 2 at 3.5 s and under 1 again at 4 s; the
# same frame with a weaker steel is saved by another run. Copies of the last store are then mixed
# with the others one way at a time and restored under both commit tags into an empty model.
package require check
source $testDirectory/damageTrial.tcl

proc saveStores {} {
    file mkdir run early
    frame
    defineTransient 0.5 0.25 50
    analyze 30 0.1
    database File run/store
    save 1
    file copy {*}[glob run/store.*] early
    analyze 5 0.1
    save 2
    analyze 5 0.1
    save 1
    wipe
    # Another run hands out the same database tags.
    writeFile other.tcl "
        source [list $::testDirectory/damageTrial.tcl]
        rename atScriptEnd {}
        frame 30
        defineTransient 0.5 0.25 50
        analyze 30 0.1
        file mkdir other
        database File other/store
        save 1"
    exec [info nameofexecutable] other.tcl 2>@1
    foreach tag {1 2} {
        set reference [restoredFrame run/store $tag]
        if {[lindex $reference 0] ne "restored"} {
            error "the unmixed store is refused: $reference"
        }
        dict set references $tag $reference
    }
    return $references
}

proc storeFiles {directory} {
    lmap name [lsort [glob -tails -directory $directory store.*]] {
        if {[string match *.crc32 $name]} continue
        set name
    }
}

proc dataFiles {directory} {
    lmap name [storeFiles $directory] {
        if {![regexp {^store\.(IDs|MATs|VECs)\.} $name]} continue
        set name
    }
}

# Moves a file, and the digest beside it if there is one, to another name.
proc moveWithDigest {from to} {
    file rename -force $from $to
    if {[file exists $from.crc32]} {
        file rename -force $from.crc32 $to.crc32
    }
}

proc copyWithDigest {from to} {
    file copy -force $from $to
    file delete $to.crc32
    if {[file exists $from.crc32]} {
        file copy -force $from.crc32 $to.crc32
    }
}

# Each way of mixing the store of run/ with the others: {kind files...}, the files those that the
# mix changes.
proc mixes {} {
    set mixes {}
    foreach source {early other} {
        foreach name [storeFiles $source] {
            lappend mixes [list "copied from $source" $name]
        }
    }
    set files [dataFiles run]
    foreach name [storeFiles run] {
        if {$name in $files} {
            lappend mixes [list "deleted" $name]
        } else {
            lappend mixes [list "manifest deleted" $name]
        }
        # The manifest, or the file of the same kind and size, of the other commit tag.
        if {[regexp {^(store\.(?:save|[A-Za-z]+\.[0-9]+))\.([12])$} $name -> stem tag]} {
            set twin $stem.[expr {3 - $tag}]
            if {[file exists run/$twin]} {
                lappend mixes [list "taken from another commit" $name $twin]
                if {$tag == 1} {
                    lappend mixes [list "swapped" $name $twin]
                }
            }
        }
    }
    # Files of one commit tag and of different sizes.
    foreach tag {1 2} {
        set ofTag [lsearch -all -inline -regexp $files "^store\\.VECs\\.\[0-9\]+\\.$tag\$"]
        foreach first [lrange $ofTag 0 end-1] second [lrange $ofTag 1 end] {
            lappend mixes [list "swapped" $first $second]
        }
    }
    return $mixes
}

proc mixed {kind names} {
    switch -glob $kind {
        "copied from *" {
            copyWithDigest [lindex $kind end]/[lindex $names 0] mixed/[lindex $names 0]
        }
        "deleted" - "manifest deleted" {
            file delete mixed/[lindex $names 0] mixed/[lindex $names 0].crc32
        }
        "taken from another commit" {
            lassign $names name twin
            copyWithDigest mixed/$twin mixed/$name
        }
        "swapped" {
            lassign $names first second
            moveWithDigest mixed/$first mixed/swap
            moveWithDigest mixed/$second mixed/$first
            moveWithDigest mixed/swap mixed/$second
        }
    }
}

# Restores each mix under both commit tags. Gives the number of each {kind outcome}, the outcome one
# of "refused by name", "refused", "exact" and "wrong", and the mixes neither exact nor refused by
# name.
proc tryMixes {references} {
    set counts {}
    set wrong {}
    foreach mix [mixes] {
        lassign $mix kind
        set names [lrange $mix 1 end]
        file delete -force mixed
        file copy run mixed
        mixed $kind $names
        foreach tag {1 2} {
            set messages [captureMessages {set result [restoredFrame mixed/store $tag]}]
            wipe
            if {[lindex $result 0] eq "refused"} {
                set outcome refused
                foreach name $names {
                    if {[regexp "/mixed/[string map {. \\.} $name](?!\[.\\w\])" $messages]} {
                        set outcome "refused by name"
                    }
                }
            } elseif {$result eq [dict get $references $tag]} {
                set outcome exact
            } else {
                set outcome wrong
            }
            dict incr counts [list $kind $outcome]
            if {$outcome ni {exact "refused by name"}} {
                lappend wrong [list $mix $tag $outcome $messages]
            }
        }
    }
    list $counts $wrong
}

scenario "a store mixed from two saves is refused by the name of a mixed file, or restores exactly" {
    lassign [tryMixes [saveStores]] counts wrong
    if {$wrong ne ""} {
        error "[llength $wrong] mixes not refused by name nor exact; the first:\n[lindex $wrong 0]"
    }
    equal [lsort -unique [lmap key [dict keys $counts] {lindex $key 0}]] [list \
        "copied from early" "copied from other" deleted "manifest deleted" swapped \
        "taken from another commit"]
}

scenario "a state that counts on the path its run kept with an earlier state is refused with another" {
    foreach {name last} {first 10 second 70} {
        writeFile make.tcl "
            model basic -ndm 1 -ndf 1
            node 1 0
            pattern Plain 1 {Path -dt 1 -values {0 $last $last 0 0 0 0}} {load 1 1}
            database File $name
            save 1
            save 2"
        exec [info nameofexecutable] make.tcl
    }
    # The seven values are kept once, with the first state.
    copyWithDigest second.VECs.7.1 first.VECs.7.1
    database File first
    fails {restore 2} "first.VECs.7.1 does not hold the records that the save under commit tag 2"
}
