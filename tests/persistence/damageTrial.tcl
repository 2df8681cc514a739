# A trial of damaged stores. A small yielding frame, of steel that yields at `fy`, is saved at 3 s of
# an earthquake, in the files store.*; each file is then damaged in one way at a time and the store
# restored into an empty model. A trial is refused (the restore fails), exact (the model comes back
# as saved and goes on as the undamaged store's does) or wrong (it comes back as something else and
# says nothing).

package require statics

proc frame {{fy 40}} {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 3 -mass 1 1 0.1
    node 3 4 3 -mass 1 1 0.1
    node 4 4 0
    fix 1 1 1 1
    fix 4 1 1 1
    uniaxialMaterial Steel01 1 $fy 20000 0.05
    uniaxialMaterial Steel01 2 0.6 2000 0.02
    section Fiber 1 {patch rect 1 4 1 -0.2 -0.2 0.2 0.2}
    geomTransf PDelta 1
    geomTransf Linear 2
    element forceBeamColumn 1 1 2 3 1 1
    element dispBeamColumn 2 4 3 3 1 1
    element elasticBeamColumn 3 2 3 0.16 20000 0.002 2
    element truss 4 1 3 0.01 2
    timeSeries Sine 1 0 10 0.6 -factor 6
    pattern Plain 1 Linear {load 2 0.1 -1 0; load 3 0 -1 0}
    pattern UniformExcitation 2 1 -accel 1
    captureMessages {rayleigh 0.1 0 0 0.002}
}

# The time, the motion of every node and the forces of every element, in full.
proc frameState {} {
    set state [getTime %.17g]
    foreach tag [getNodeTags] {
        lappend state $tag [nodeDisp $tag] [nodeVel $tag] [nodeAccel $tag]
    }
    foreach tag [getEleTags] {
        lappend state $tag [eleForce $tag]
    }
    return $state
}

# The state restored from a store under a commit tag and the state a second later, or the failure
# of either.
proc restoredFrame {{store store} {tag 1}} {
    wipe
    database File $store
    if {[catch {restore $tag} result]} {
        return [list refused $result]
    }
    set restored [frameState]
    defineTransient 0.5 0.25 50
    if {[catch {analyze 10 0.1} code] || $code != 0} {
        return [list restored $restored "the analysis failed"]
    }
    list restored $restored [frameState]
}

# Saves the frame in mid-earthquake and returns what its undamaged store restores.
proc saveFrame {} {
    frame
    defineTransient 0.5 0.25 50
    analyze 30 0.1
    database File store
    save 1
    wipe
    set reference [restoredFrame]
    wipe
    if {[lindex $reference 0] ne "restored"} {
        error "the undamaged store is refused: $reference"
    }
    return $reference
}

proc readBytes {name} {
    set file [open $name rb]
    set bytes [read $file]
    close $file
    return $bytes
}

proc writeBytes {name bytes} {
    set file [open $name wb]
    puts -nonewline $file $bytes
    close $file
}

# The header and the records, tag and value, of the file of the counter of database tags.
proc counterFile {name} {
    binary scan [readBytes $name.IDs.1.0] i* numbers
    return $numbers
}

# Writes the file of the counter of database tags, and renews its digest.
proc writeCounterFile {name numbers} {
    set counter [binary format i* $numbers]
    writeBytes $name.IDs.1.0 $counter
    if {[file exists $name.IDs.1.0.crc32]} {
        writeBytes $name.IDs.1.0.crc32 [format "crc32 %08x %d\n" [zlib crc32 $counter] \
            [string length $counter]]
    }
}

# Makes the saves of a store under some commit tags, all by default, saves from before manifests:
# their manifests go, and so do their identities in the file of the counter of database tags. The
# manifests and the identities may be of different tags.
proc beforeManifests {name {manifests *} {identities *}} {
    foreach tag $manifests {
        file delete {*}[glob -nocomplain $name.save.$tag]
    }
    set numbers [counterFile $name]
    set kept [lindex $numbers 0]
    foreach {tag value} [lrange $numbers 1 end] {
        # The identity of the save under commit tag c is the record of the tag -1 - c.
        if {$tag >= 0 || ($identities ne "*" && -1 - $tag ni $identities)} {
            lappend kept $tag $value
        }
    }
    writeCounterFile $name $kept
}

# `count` positions spread over 0 to size - 1, the first and the last among them.
proc spread {size count} {
    if {$size <= 1 || $count <= 1} {
        return 0
    }
    set count [expr {min($count, $size)}]
    set positions {}
    for {set i 0} {$i < $count} {incr i} {
        lappend positions [expr {$i * ($size - 1) / ($count - 1)}]
    }
    return $positions
}

# The damages of one file, `count` of each kind that applies to it: {kind file position detail}.
proc damagesOf {name count} {
    set size [file size $name]
    set damages {}
    set i 0
    foreach position [spread $size $count] {
        lappend damages [list flip $name $position [expr {[incr i] % 8}]]
    }
    if {[string match *.IDs.* $name] && ![string match *.crc32 $name]} {
        set changes {+1 -1 =0 =-1 +1000 =2147483647 +256 =-2147483648}
        foreach integer [spread [expr {$size / 4}] $count] {
            lappend damages [list integer $name [expr {4 * $integer}] \
                [lindex $changes [expr {[incr i] % [llength $changes]}]]]
        }
    }
    foreach position [spread $size $count] {
        set length [lindex {1 4 8} [expr {[incr i] % 3}]]
        lappend damages [list cut $name [expr {min($position, max(0, $size - $length))}] $length]
    }
    foreach position [concat [spread $size $count] $size] {
        lappend damages [list add $name $position [lindex {1 4 8} [expr {[incr i] % 3}]]]
    }
    return $damages
}

proc damaged {bytes kind position detail} {
    switch $kind {
        flip {
            binary scan $bytes @${position}cu byte
            binary format a*@${position}cu $bytes [expr {$byte ^ (1 << $detail)}]
        }
        integer {
            binary scan $bytes @${position}i value
            set value [expr {[string index $detail 0] eq "+" ?
                ($value + [string range $detail 1 end] + 2**31) % 2**32 - 2**31 :
                [string range $detail 1 end]}]
            binary format a*@${position}i $bytes $value
        }
        cut {
            string replace $bytes $position [expr {$position + $detail - 1}] ""
        }
        add {
            # A repeat of the bytes before, as a record written twice would be.
            set start [expr {max(0, $position - $detail)}]
            set copy [string range $bytes $start [expr {$position - 1}]]
            if {$copy eq ""} {
                set copy [string repeat \x00 $detail]
            }
            string cat [string range $bytes 0 [expr {$position - 1}]] $copy \
                [string range $bytes $position end]
        }
    }
}

# Runs each damage against the store and returns {damage outcome message}, the outcome one of
# refused, exact and wrong.
proc tryDamages {damages reference} {
    set outcomes {}
    foreach damage $damages {
        lassign $damage kind name position detail
        set pristine [readBytes $name]
        writeBytes $name [damaged $pristine $kind $position $detail]
        set messages [captureMessages {set result [restoredFrame]}]
        wipe
        writeBytes $name $pristine
        if {[lindex $result 0] eq "refused"} {
            lappend outcomes [list $damage refused $messages]
        } elseif {$result eq $reference} {
            lappend outcomes [list $damage exact $messages]
        } else {
            lappend outcomes [list $damage wrong $messages]
        }
    }
    return $outcomes
}
