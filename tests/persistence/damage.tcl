# A damaged store is refused with a message that names the damaged file, or comes back as saved.
package require check
source $testDirectory/damageTrial.tcl

proc everyFileDamaged {sample} {
    set damages {}
    foreach name [lsort [glob store.*]] {
        lappend damages {*}[damagesOf $name $sample]
    }
    return $damages
}

scenario "each file of a store damaged in any way is refused by name, or changes nothing" {
    set reference [saveFrame]
    set kinds {}
    foreach outcome [tryDamages [everyFileDamaged 3] $reference] {
        lassign $outcome damage result messages
        lassign $damage kind name
        dict incr kinds $kind
        if {$result eq "wrong"} {
            error "restored as good: $damage\n$messages"
        }
        if {$result eq "refused"} {
            contains $messages "/$name"
            contains $messages "the store is damaged"
        }
    }
    equal [lsort [dict keys $kinds]] {add cut flip integer}
}

scenario "a store written without digests is read unchecked, with a warning once" {
    set reference [saveFrame]
    file delete {*}[glob store.*.crc32]
    set messages [captureMessages {equal [restoredFrame] $reference}]
    contains $messages "WARNING - FileDatastore - the store "
    contains $messages "was written without digests and cannot be checked; the first such file is "
    equal [regexp -all {without digests} $messages] 1

    # A digest is written with each file that a save writes.
    wipe
    database File store
    captureMessages {restore 1}
    save 1
    foreach name [glob store.{IDs,MATs,VECs}.*.1] {
        holds {[file exists $name.crc32]}
    }
}

scenario "a store saved before manifests is read unchecked, with a warning once" {
    set reference [saveFrame]
    beforeManifests store
    set messages [captureMessages {equal [restoredFrame] $reference}]
    contains $messages "WARNING - FileDatastore - the store "
    contains $messages \
        "was saved without manifests and cannot be checked to hold the files of one save;"
    equal [regexp -all {without manifests} $messages] 1

    # Saved again, it is checked: its manifest may no longer go missing.
    wipe
    database File store
    captureMessages {restore 1}
    save 1
    file delete store.save.1
    wipe
    database File store
    fails {restore 1} "store.save.1 of the save under commit tag 1 is missing; the store is damaged"
}

# The frame saved under commit tags 1, 2 and 3, a second apart.
proc saveThrice {} {
    frame
    defineTransient 0.5 0.25 50
    analyze 30 0.1
    database File store
    foreach tag {1 2 3} {
        save $tag
        analyze 10 0.1
    }
    wipe
}

scenario "a save without a manifest, in a store where another save has one, is refused by name" {
    saveThrice
    file mkdir kept
    file copy {*}[glob store.*] kept
    # The manifests and the identities taken away: those of save 2 alone, or every identity, or
    # every manifest.
    foreach {manifests identities} {2 2 2 * * 2} {
        file delete {*}[glob store.*]
        file copy {*}[glob kept/store.*] .
        beforeManifests store $manifests $identities
        wipe
        database File store
        fails {restore 2} "/store.save.2 of the save under commit tag 2 is missing"
    }
}

scenario "a refused restore gives its reason as its result, as well as in its messages" {
    database File fresh
    foreach {words reason} [list 7 "the store [pwd]/fresh holds no save under commit tag 7" \
                                x "restore could not read commitTag x"] {
        set messages [captureMessages {equal [catch {restore $words} result] 1}]
        contains $result $reason
        equal $result [string trim $messages]
    }
}

scenario "a commit tag never saved, or a damaged counter of database tags, is refused by name" {
    database File fresh
    fails {restore 7} "the store [pwd]/fresh holds no save under commit tag 7"
    saveThrice
    foreach manifests {kept lost} {
        if {$manifests eq "lost"} {
            beforeManifests store
        }
        wipe
        database File store
        fails {restore 7} "the store [pwd]/store holds no save under commit tag 7"
    }
    set numbers [counterFile store]
    # The counter is the value of the record of the tag 0.
    for {set counter 1} {[lindex $numbers $counter] != 0} {incr counter 2} {}
    incr counter
    foreach value {-1 2147483647} {
        writeCounterFile store [lreplace $numbers $counter $counter $value]
        wipe
        database File store
        set messages [captureMessages {catch {restore 1} result}]
        contains $messages "failed to get max lastDbTag data from database"
        contains $messages "the file [pwd]/store.IDs.1.0 holds no counter of database tags"
        contains $messages "commit tag 1"
    }
}

scenario "a digest without its file, or a file with a damaged digest, is refused by name" {
    saveFrame
    file delete store.VECs.1.1
    wipe
    database File store
    fails {restore 1} "store.VECs.1.1 is missing, but its digest *store.VECs.1.1.crc32 is there"
    # A save refuses it too, rather than write a digest of what it cannot check.
    frame
    fails {save 1} "store.VECs.1.1 is missing"
}
