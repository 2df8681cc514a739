package require check
package require statics
source $testDirectory/column.tcl

scenario "every type writes the closed-form history or its envelope" {
    column
    timeSeries Linear 2
    region 1 -ele 2
    set cases {
        {Node -time -node 3 99 2 -dof 2 disp}            {{1 .6 .2} {2 -2.4 -.8} {3 1.8 .6}}
        {Node -dof 2 3 disp}                             {{0 0 .2 0 .6 0} {0 0 -.8 0 -2.4 0} {0 0 .6 0 1.8 0}}
        {Node -nodeRange 2 1 -dof 2 reaction}            {{-10 0} {40 0} {-30 0}}
        {Node -region 1 -dof 2 unbalance}                {{0 10} {0 -40} {0 30}}
        {Node -node 3 -dof 1 2 -timeSeries 2 0 disp}     {{1 .6} {2 -2.4} {3 1.8}}
        {Node -node 3 -dof 1 2 -timeSeries 2 0 dispNorm} {1.166190 3.124100 3.498571}
        {Node -node 3 -dof 2 -dT 2 disp}                 {.6 1.8}
        {EnvelopeNode -node 2 3 -dof 2 disp}             {{-.8 -2.4} {.6 1.8} {.8 2.4}}
        {NodeEnvelope -time -node 3 -dof 2 disp}         {{2 -2.4} {3 1.8} {2 2.4}}
        {Element -time -ele 2 99 axialForce}             {{1 10} {2 -40} {3 30}}
        {Element -ele all -dof 4 9 globalForce}          {{10 0 10 0} {-40 0 -40 0} {30 0 30 0}}
        {Element -eleRange 2 1 material strain}          {{.1 .1} {-.4 -.4} {.3 .3}}
        {EnvelopeElement -time -region 1 axialForce}     {{2 -40} {3 30} {2 40}}
        {NormElement -ele 1 globalForce}                 {14.14214 56.56854 42.42641}
        {NormEnvelopeElement -time -ele 1 -dof 2 7 globalForce} {{1 10} {2 40} {2 40}}
        {Drift -time -iNode 1 3 1 -jNode 2 2 1 -dof 2}   {{1 .1 -.1} {2 -.4 .4} {3 .3 -.3}}
        {EnvelopeDrift -iNode 1 -jNode 3 -dof 2 -dT 9}   {-.4 .3 .4}
    }
    set count 0
    foreach {words rows} $cases {
        recorder [lindex $words 0] -file [incr count].out {*}[lrange $words 1 end]
    }
    recorder Pattern factor.out -time 1
    recorder Pattern none.out 7
    equal [analyze 3] 0
    wipe
    set count 0
    foreach {words rows} $cases {
        hasRows [incr count].out $rows
    }
    equal [readFile factor.out] "1 1 \n2 -4 \n3 3 \n"
    hasRows none.out {0 0 0}
}

scenario "a displacement sensitivity is recorded by the number of its parameter, from 1" {
    # The top moves 10 f (2 / (E1 A1) + 4 / (E2 A2)): by E of the lower bar -0.002 f, by A of
    # the upper one -0.4 f.
    reliability
    column
    parameter 1 element 1 E
    parameter 2 element 2 A
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    set count 0
    # The number may follow a blank, as users write it, or a sign, or have a fraction of zeros.
    foreach words {{-sensitivity 1 disp} sensitivity1 {-sensitivity 2 disp} sensitivity2
                   {"sensitivity 1"} {"sensitivity +2"} {"velSensitivity 1"} {"accSensitivity 1"}} {
        recorder Node -file [incr count].out -node 3 -dof 2 {*}$words
    }
    recorder Node -file beyond.out -node 3 -dof 2 -sensitivity 3 disp
    prints {equal [analyze 3] 0} \
        "WARNING NodeRecorder::initialize() - no gradient 3: the domain has 2 parameters, and the columns read 0\n"
    wipe
    foreach name {1.out 2.out 5.out} {hasRows $name {-.002 .008 -.006}}
    foreach name {3.out 4.out 6.out} {hasRows $name {-.4 1.6 -1.2}}
    # A static analysis has no rates.
    foreach name {7.out 8.out} {hasRows $name {0 0 0}}
    hasRows beyond.out {0 0 0}
}

# A parameter keeps its gradient for life, and a removed one takes its gradient along: the top
# moves by A of the upper bar -0.4 f, as before the lower bar's E was removed beside it.
scenario "a recorder counts the parameters that remain, and knows a gradient that went with one" {
    wipeReliability
    reliability
    column
    parameter 1 element 1 E
    parameter 2 element 2 A
    remove parameter 1
    sensitivityAlgorithm -computeAtEachStep
    analysis Static
    foreach gradient {1 2 3} {
        recorder Node -file $gradient.out -node 3 -dof 2 -sensitivity $gradient disp
    }
    set messages [captureMessages {equal [analyze 3] 0}]
    contains $messages \
        "WARNING NodeRecorder::initialize() - no gradient 1: the domain has 1 parameter, whose gradient is 2, and the columns read 0\n"
    contains $messages "no gradient 3: the domain has 1 parameter, whose gradient is 2,"
    equal [regexp -all {no gradient 2} $messages] 0
    wipe
    hasRows 2.out {-.4 1.6 -1.2}
    foreach gradient {1 3} {hasRows $gradient.out {0 0 0}}
}

# The row is written at the commit, before the gradient of that step is asked for.
scenario "under gradients by command a recorder writes the gradient last computed; record the step's" {
    wipeReliability
    reliability
    column
    parameter 1 element 1 E
    sensitivityAlgorithm -computeByCommand
    analysis Static
    recorder Node -file at.out -node 3 -dof 2 -sensitivity 1 disp
    foreach step {1 2 3} {
        equal [analyze 1] 0
        computeGradients
        record
    }
    wipe
    hasRows at.out {0 -.002 -.002 .008 .008 -.006}
}

scenario "a recorder refuses a gradient that it would not record, and makes nothing" {
    wipeReliability
    reliability
    column
    parameter 1 element 1 E
    foreach {words message} {
        {Node -node 3 -dof 2 -sensitivity 1 reaction}
        "WARNING recorder Node - -sensitivity records the gradient of disp alone, not of reaction: velSensitivity$n and accSensitivity$n record those of the velocities and accelerations\n"
        {Node -node 3 -dof 2 -sensitivity 1 vel} "not of vel:"
        {EnvelopeNode -node 3 -dof 2 -sensitivity 1 disp}
        "WARNING recorder EnvelopeNode - -sensitivity records no gradient in an envelope: use recorder Node\n"
        {NodeEnvelope -node 3 -dof 2 -sensitivity 1 disp} "recorder NodeEnvelope - -sensitivity"
    } {
        fails {recorder {*}[lrange $words 0 0] -file refused.out {*}[lrange $words 1 end]} \
            $message
    }
    holds {![file exists refused.out]}
    # Without a gradient, or with its number 0, they record as before.
    recorder Node -file reaction.out -node 1 -dof 2 -sensitivity 0 reaction
    recorder EnvelopeNode -file envelope.out -node 3 -dof 2 -sensitivity 0 disp
}

scenario "the number of a mode or a gradient in a response word is read whole" {
    column
    foreach {words message} {
        {Node eigen3x} "WARNING recorder Node - the mode of eigen3x, 3x, is not an integer\n"
        {EnvelopeNode eigen1.5} "recorder EnvelopeNode - the mode of eigen1.5, 1.5, is not"
        {Node eigenfoo} "the mode of eigenfoo, foo, is not an integer"
        {Node sensitivity2x} "the gradient of sensitivity2x, 2x, is not an integer"
        {Node accSensitivity1e0} "the gradient of accSensitivity1e0, 1e0, is not"
        {Node eigen99999999999} "the mode of eigen99999999999, 99999999999, is not"
        {Node eigen2147483648} "the mode of eigen2147483648, 2147483648, is not"
        {Node {eigen 1 2}} "the mode of eigen 1 2,  1 2, is not an integer"
        {EnvelopeNode {velSensitivity 1x}} "the gradient of velSensitivity 1x,  1x, is not"
    } {
        fails [list recorder [lindex $words 0] -file refused.out -node 3 -dof 2 [lindex $words 1]] \
            $message
    }
    holds {![file exists refused.out]}
    # A whole number is taken, and 0 or none stands for every mode.
    foreach word {eigen2 eigen0 eigen sensitivity1 {eigen 2} eigen+2 eigen2.0} {
        recorder Node -file [string map {" " _} $word].out -node 3 -dof 2 $word
    }
}

# A gradient is numbered from 1 and a mode from 1, or 0 for every mode: a number below, or a
# gradient word without its number, would record the modes in its place.
scenario "a recorder refuses a word that names no gradient or no mode, and makes nothing" {
    column
    foreach {type words message} {
        Node {sensitivity 0} "NodeRecorder::NodeRecorder - dataToStore sensitivity names no gradient: sensitivity$n, velSensitivity$n and accSensitivity$n record the gradient by parameter n, from 1\n"
        Node {sensitivity -1} "dataToStore sensitivity names no gradient"
        Node sensitivity "dataToStore sensitivity names no gradient"
        Node sensitivity0 "dataToStore sensitivity0 names no gradient"
        Node velSensitivity-2 "dataToStore velSensitivity-2 names no gradient"
        Node {accSensitivity -3} "dataToStore accSensitivity names no gradient"
        Node accSensitivity-2147483648 "dataToStore accSensitivity-2147483648 names no gradient"
        EnvelopeNode {"sensitivity 0"} "EnvelopeNodeRecorder - dataToStore sensitivity 0 names no gradient"
        EnvelopeNode velSensitivity "dataToStore velSensitivity names no gradient"
        Node eigen-1 "NodeRecorder::NodeRecorder - dataToStore eigen-1 names no mode: eigen$mode records one, from 1, and eigen every mode\n"
        Node eigen-2147483648 "dataToStore eigen-2147483648 names no mode"
        Node {eigen -1} "NodeRecorder::NodeRecorder - dataToStore eigen is followed by -1: eigen$mode records one mode, from 1, and eigen alone every mode\n"
        Node {eigen 2} "dataToStore eigen is followed by 2:"
        EnvelopeNode {eigen -1} "dataToStore eigen names no mode: an envelope records one eigenvector"
    } {
        fails [list recorder $type -file refused.out -node 2 3 -dof 2 {*}$words] $message
    }
    holds {![file exists refused.out]}
    fails {recorder pvd refused eigen -2} "WARNING: eigen needs 'numEigenvector', from 0, not -2\n"
    # A word after a whole response word is passed over, as before.
    recorder Node -file modes.out -node 2 3 -dof 2 eigen disp
}

scenario "a drift or a collapse recorder names the words that it passes over" {
    column
    prints {recorder Drift -file drift.out -iNode 1 -jNode 3 -dof 2 -perpdirn 1} \
        "WARNING recorder Drift - ignoring -perpdirn 1, which it does not read\n"
    prints {recorder Collapse -ele 1 -node 3 -nodes 2 3} \
        "WARNING recorder Collapse - ignoring -nodes 2 3, which it does not read\n"
}

scenario "a recorder that finds not all it is to record names what it misses, once" {
    column
    foreach {words warning} {
        {Node -node 3 99 -dof 2 disp}       "NodeRecorder::initialize() - nodes that are not in the domain: 99\n"
        {Node -node 3 2 -dof 4 2 disp}      "NodeRecorder::initialize() - nodes that have no dof 4: 3 2\n"
        {Node -time -dof 2147483647 vel}    "nodes that have no dof 2147483647: 1 2 3\n"
        {EnvelopeNode -node 98 -dof 1 disp} "EnvelopeNodeRecorder::initialize() - nodes that are not in the domain: 98\n"
        {Element -ele 1 forse}              "ElementRecorder::initialize() - elements that give no response to \"forse\": 1\n"
        {Element forse}                     "ElementRecorder::initialize() - no element gives a response to \"forse\"\n"
        {Element -ele 7 2 axialForce}       "elements that are not in the domain: 7\n"
        {EnvelopeElement -ele 2 section 5 force} "EnvelopeElementRecorder::initialize() - elements that give no response to \"section 5 force\": 2\n"
        {Element -ele 1 2 -dof 4 9 globalForce} "elements whose response to \"globalForce\" has no entry 9: 1 2\n"
        {NormElement -ele 1 2 forse}        "NormElementRecorder::initialize() - elements that give no response to \"forse\": 1 2\n"
        {Drift -iNode 1 5 -jNode 2 3 -dof 4} "DriftRecorder::initialize() - nodes that are not in the domain: 5\n*nodes that have no dof 4: 1 2 3\n"
        {Drift -iNode 1 -jNode 2 -dof 0}    "DriftRecorder::initialize() - nodes that have no dof 0: 1 2\n"
        {EnvelopeDrift -iNode 2 1 -jNode 3 2 -perpDirn 1} "EnvelopeDriftRecorder::initialize() - pairs that have no length along direction 1: 2-3 1-2\n"
    } {
        set tag [silent "recorder [lindex $words 0] -file out.txt [lrange $words 1 end]"]
        prints record $warning
        silent record
        remove recorder $tag
    }
    set tag [recorder Pattern factor.out 7]
    prints record "WARNING PatternRecorder::record() - the domain has no load pattern 7\n"
    silent record
    remove recorder $tag
    wipe
    model basic -ndm 1
    recorder Node -file none.out -dof 1 disp
    recorder Element -file noElements.out forse
    prints record "NodeRecorder::initialize() - the domain has no nodes\n*ElementRecorder::initialize() - the domain has no elements\n"
    silent record
    for {set tag 1} {$tag <= 12} {incr tag} {node $tag $tag}
    recorder Node -file many.out -time -dof 2 disp
    prints record "nodes that have no dof 2: 1 2 3 4 5 6 7 8 9 10 and 2 more\n"
}

scenario "text, CSV, XML, binary, TCP and the console agree" {
    column
    set server [socket -server {apply {{channel args} {set ::peer $channel}}} -myaddr 127.0.0.1 0]
    set port [lindex [fconfigure $server -sockname] 2]
    foreach output [list {-file a.out} {-fileAdd add.out} {-fileCSV a.csv} {-xml a.xml} \
                        {-binary a.bin} [list -tcp 127.0.0.1 $port] \
                        {-file e.out -scientific -precision 2 -closeOnWrite}] {
        recorder Node {*}$output -time -node 3 -dof 2 disp
    }
    recorder Element -time -ele 2 axialForce
    prints {analyze 2} "2 -40 \n"
    equal [readFile e.out] "1.00e+00 6.00e-01\n2.00e+00 -2.40e+00\n"
    remove recorders

    set text "1 0.6\n2 -2.4\n"
    convertBinaryToText a.bin bin.out
    foreach name {a.out add.out bin.out} {
        equal [readFile $name] $text
    }
    equal [readFile a.csv] [string map {" " ,} $text]
    contains [readXml a.xml] {<NodeOutput nodeTag="3" coord1="0" coord2="6" coord3="0">*>D1<*<Data>*1 0.6 *2 -2.4 *</Data>}

    vwait peer
    fconfigure $peer -translation binary
    binary scan [read $peer] d* received
    near $received {2  2 1 .6  2 2 -2.4  -1 2 -2.4}
    close $peer
    close $server
}

scenario "every type writes the same numbers in every format" {
    column
    set ::peers {}
    set server [socket -server {apply {{channel args} {lappend ::peers $channel}}} -myaddr 127.0.0.1 0]
    set port [lindex [fconfigure $server -sockname] 2]
    set types {
        {Node -time -node 2 3 -dof 2 disp}
        {EnvelopeNode -time -node 3 -dof 2 disp}
        {Element -ele 1 2 axialForce}
        {EnvelopeElement -ele 2 axialForce}
        {NormElement -time -ele 1 globalForce}
        {NormEnvelopeElement -ele 1 globalForce}
        {Drift -time -iNode 1 -jNode 3 -dof 2}
        {EnvelopeDrift -time -iNode 1 -jNode 3 -dof 2}
    }
    set count 0
    foreach words $types {
        set name [incr count]
        foreach output [list "-file $name.out" "-fileCSV $name.csv" "-xml $name.xml" \
                            "-binary $name.bin"] {
            recorder [lindex $words 0] {*}$output {*}[lrange $words 1 end]
        }
        if {![string match *Drift [lindex $words 0]]} {
            recorder [lindex $words 0] -tcp 127.0.0.1 $port {*}[lrange $words 1 end]
            lappend overTcp $name
        }
    }
    equal [analyze 3] 0
    remove recorders
    while {[llength $::peers] < [llength $overTcp]} {
        vwait ::peers
    }

    for {set name 1} {$name <= $count} {incr name} {
        set text [join [readLines $name.out]]
        holds {[llength $text] > 0}
        near [string map {, " "} [join [readLines $name.csv]]] $text
        regexp {<Data>([^<]*)</Data>} [readXml $name.xml] -> numbers
        near [join $numbers] $text
        convertBinaryToText $name.bin $name.txt
        near [join [readLines $name.txt]] $text
    }
    # Each row is sent with its size in front; the size first comes alone, and -1 ends.
    foreach name $overTcp peer $::peers {
        fconfigure $peer -translation binary
        binary scan [read $peer] d* received
        set size [expr {int([lindex $received 0])}]
        set rows {}
        for {set at 1} {[lindex $received $at] != -1} {incr at [expr {$size + 1}]} {
            lappend rows {*}[lrange $received [expr {$at + 1}] [expr {$at + $size}]]
        }
        near $rows [join [readLines $name.out]] 1e-5
        close $peer
    }
    close $server
}

scenario "a recorder stays with its file and its nodes through cd and restore" {
    column
    recorder Node -file nodes.out -closeOnWrite -node 3 -dof 2 disp
    recorder Element -file bars.out -ele 2 material stress
    database File store
    analyze 1
    save 1
    analyze 1
    restore 1
    file mkdir elsewhere
    cd elsewhere
    analyze 1
    cd ..
    wipe
    hasRows nodes.out {.6 -2.4 -2.4}
    hasRows bars.out {10 -40 -40}
}

scenario "a recorder may not write a file that another recorder of the model writes" {
    column
    set nodes [recorder Node -file same.out -node 3 -dof 2 disp]
    file mkdir sub
    set first [recorder Pattern factor.out 1]
    algorithmRecorder Node -file iterations.out -node 3 -dof 2 disp
    foreach {words name tag} [list \
        {Element -file ./same.out -ele 1 axialForce} ./same.out $nodes \
        {Element -xml sub/../same.out -ele 1 axialForce} sub/../same.out $nodes \
        [list Drift -binary [file normalize same.out] -iNode 1 -jNode 3 -dof 2] */same.out $nodes \
        {Pattern same.out 1} same.out $nodes \
        {EnvelopeNode -fileCSV factor.out -node 3 -dof 2 disp} factor.out $first \
        {Node -file iterations.out -node 3 -dof 2 disp} iterations.out * \
    ] {
        fails "recorder $words" "WARNING recorder [lindex $words 0] - the file $name is written by\
            recorder $tag already, and the two would write over each other's rows"
    }
    analyze 1
    remove recorder $nodes
    recorder Element -file same.out -ele 2 axialForce
    analyze 1
    wipe
    hasRows same.out {-40}
    hasRows factor.out {1 -4}
}

scenario "a file is one file by a hard link, or by a symbolic link made before the file is" {
    column
    exec ln -s a.pvd l.pvd
    set nodes [recorder Node -file a.out -node 3 -dof 2 disp]
    file link -hard h.out a.out
    fails {recorder Element -file h.out -ele 1 axialForce} \
        "the file h.out is written by recorder $nodes already"
    set grid [recorder pvd a disp]
    fails {recorder Node -file l.pvd -node 3 -dof 2 disp} \
        "the file l.pvd is written by recorder $grid already"
    # Once the file is there, a link to it is the file.
    exec ln -s a.out l.out
    fails {recorder Drift -file l.out -iNode 1 -jNode 3 -dof 2} \
        "the file l.out is written by recorder $nodes already"
    analyze 1
    wipe
    hasRows a.out {.6}
    contains [readFile a.pvd] "a/a_T1"
}

scenario "the recorders that write files of their own take no file another recorder writes" {
    column
    set grid [recorder pvd grid disp]
    file mkdir sub
    fails {recorder Collapse -ele 2 -node 3 -file sub/../grid.pvd} "the file sub/../grid.pvd"
    set log [recorder Collapse -ele 1 -node 3 -file removed.log]
    algorithmRecorder increments Increments 0 0 100 100 -file increments.out
    foreach {words name tag} [list \
        {pvd ./grid/ vel} "*/grid.pvd" $grid \
        {Node -file grid.pvd -node 3 -dof 2 disp} grid.pvd $grid \
        {Element -file removed.log -ele 1 axialForce} removed.log $log \
        {Node -xml increments.out -node 3 -dof 2 disp} increments.out * \
    ] {
        fails "recorder $words" "WARNING recorder [lindex $words 0] - the file $name is written by\
            recorder $tag already"
    }
    fails {algorithmRecorder increments Again 0 0 100 100 -file grid.pvd} \
        "WARNING recorder increments - the file grid.pvd is written by recorder $grid already"
    # A later collapse recorder writes to the first one's log, whatever it names.
    recorder Collapse -ele 2 -node 3 -file removed.log
    analyze 1
    wipe
    contains [readFile grid.pvd] "grid/grid_T1"
}

scenario "a restore that rebuilds the model names the recorders it removes" {
    column
    set history [recorder Node -file history.out -node 3 -dof 2 disp]
    set envelope [recorder EnvelopeNode -file envelope.out -node 3 -dof 2 disp]
    database File store
    analyze 2
    save 1
    analyze 1
    node 9 5 5
    prints {restore 1} "WARNING restore - the saved state rebuilds the model, which removes recorders\
        $history $envelope: their files are closed and their envelopes written; make them again"
    hasRows history.out {.6 -2.4 1.8}
    hasRows envelope.out {-2.4 1.8 2.4}
    recorder Node -file again.out -node 3 -dof 2 disp
    silent {restore 1}
    analyze 1
    wipe
    hasRows again.out {1.8}
}

scenario "a constraint or a load added since the save rebuilds the model too, a mass does not" {
    foreach {change rebuilds} {
        {equalDOF 2 3 2}                          1
        {pattern Plain 5 Linear {load 3 0 1}}     1
        {remove loadPattern 1}                    1
        {parameter 7 element 1 E}                 1
        {mass 3 1 1}                              0
        {region 4 -node 3}                        0
    } {
        wipe
        column
        set history [recorder Node -file history.out -node 3 -dof 2 disp]
        database File store
        analyze 2
        save 1
        analyze 1
        eval $change
        if {$rebuilds} {
            prints {restore 1} "WARNING restore - the saved state rebuilds the model, which\
                removes recorders $history:*"
        } else {
            silent {restore 1}
        }
    }
}

scenario "a recording interval counts either way when time goes back" {
    column 0.1
    recorder Node -file stages.out -time -dT 0.25 -node 3 -dof 2 disp
    database File store
    analyze 1
    save 1
    analyze 9
    loadConst -time 0.0
    analyze 8
    restore 1
    analyze 4
    wipe
    # After the restore to 0.1 the interval counts from 0.7, the last row.
    hasRows stages.out {{.1 .06} {.4 .24} {.7 .42} {1 .6} {.1 .6} {.4 .6} {.7 .6} {.2 .12} {.5 .3}}
}

scenario "an eigenvector recorder fails the step until an eigen analysis, and the others still write" {
    massedColumn
    recorder Node -file mode.out -node 3 -dof 2 eigen1
    recorder Node -file disp.out -node 3 -dof 2 disp
    prints {equal [analyze 2] -4} "WARNING NodeRecorder::record() - nodes that have no eigenvectors: 3;\
        an eigen analysis must come first\n*a recorder could not write its output at time 1"
    recorder Node -file later.out -node 3 -dof 2 disp
    eigen -fullGenLapack 1
    set shape [nodeEigenvector 3 1 2]
    equal [analyze 1] 0
    wipe
    hasRows mode.out [list $shape]
    hasRows disp.out {.6 -2.4}
    hasRows later.out {-2.4}
}

scenario "-precision reaches the XML of every type" {
    column [expr {1 / 3.0}]
    recorder Drift -xml drift.xml -precision 10 -iNode 1 -jNode 3 -dof 2
    recorder Node -xml node.xml -precision 10 -node 2 -dof 2 disp
    analyze 1
    wipe
    contains [readXml drift.xml] "<Data>*0.03333333333 *</Data>"
    contains [readXml node.xml] "<Data>*0.06666666667 *</Data>"
}

scenario "exit writes the envelopes and the rows still buffered" {
    writeFile script.tcl "[list source $testDirectory/column.tcl]
        column
        recorder EnvelopeNode -file envelope.out -node 3 -dof 2 disp
        recorder Node -xml history.xml -node 3 -dof 2 disp
        recorder Element -binary forces.bin -ele 2 axialForce
        database File store
        recorder Node -database nodes -node 3 -dof 2 disp
        analyze 3
        exit"
    exec [file readlink /proc/self/exe] script.tcl 2>@1
    hasRows envelope.out {-2.4 1.8 2.4}
    regexp {<Data>([^<]*)</Data>} [readXml history.xml] -> numbers
    near [join $numbers] {.6 -2.4 1.8}
    convertBinaryToText forces.bin forces.out
    hasRows forces.out {10 -40 30}
    near [join [lrange [readLines store.nodes] 1 end]] {.6 -2.4 1.8}
}

scenario "every description is well-formed" {
    column
    set cases {
        {Node -node 3 -dof 2 disp}               {<TimeOutput>*>time<*nodeTag="3"*>D1<*<Data>}
        {Node -dof 2 disp}                       {<TimeOutput>*>time<*nodeTag="1"*<Data>}
        {EnvelopeNode -node 3 -dof 2 disp}       {<NodeOutput nodeTag="3">*>time<*>D1<*<Data>}
        {Element -ele 1 2 material stress}       {<TimeOutput>*eleTag="1"*eleTag="2"*<Data>}
        {EnvelopeElement -ele 1 noSuchResponse}  {<EnvelopeElementOutput>*</EnvelopeElementOutput>}
        {NormEnvelopeElement -ele 1 globalForce} {<NormEnvelopeElementOutput>*>time<}
        {Drift -iNode 2 -jNode 3}  {<VelmoraOutput>*node1="2" node2="3" perpDirn="1" lengthPerpDirn="4"}
        {EnvelopeDrift -iNode 2 -jNode 3}        {<DriftOutput*>time<*>drift<*</Data>*</VelmoraOutput>}
    }
    set count 0
    foreach {words pattern} $cases {
        recorder [lindex $words 0] -xml [incr count].xml -time {*}[lrange $words 1 end]
    }
    analyze 1
    wipe
    set count 0
    foreach {words pattern} $cases {
        contains [readXml [incr count].xml] $pattern
    }
}

scenario "rows go to a table of the datastore, or to a file without one" {
    column
    prints {recorder Element -database plain.out -ele 1 axialForce} "plain.out  - NO CURRENT DATABASE"
    database File store
    recorder Element -database forces -time -ele 1 axialForce
    recorder Node -database tip -time -node 3 -dof 2 disp
    database File other
    analyze 2
    wipe
    hasRows plain.out {10 -40}
    equal [lindex [readLines store.forces] 0] "time\tN\t"
    equal [lindex [readLines store.tip] 0] "time\tD1\t"
    near [join [lrange [readLines store.forces] 1 end]] {1 10 2 -40}
}

scenario "a table may not take the name of a file the datastore keeps its saves in" {
    column
    database File store
    analyze 1
    save 1
    set before [nodeDisp 3 2]
    foreach table {save.1 save.1.new IDs.1.0 IDs.3.-2 VECs.6.1.crc32 MATs.2.1.crc32.new ../store.save.1 sub/../x} {
        fails {recorder Node -database $table -node 3 -dof 2 disp} \
            "WARNING recorder -database $table - the table would write over *store.$table, a file"
    }
    recorder Node -database save.one -node 3 -dof 2 disp
    analyze 1
    restore 1
    near [nodeDisp 3 2] $before
    wipe
    near [lindex [readLines store.save.one] 1] [expr {-4 * $before}]
}

scenario "the interval ignores round-off, and a reset starts it and the envelopes again" {
    column 0.01
    recorder Node -file times.out -time -dT 0.1 -node 3 -dof 1 disp
    recorder EnvelopeNode -file envelope.out -node 3 -dof 2 disp
    recorder Pattern factor.out 1
    analyze 35
    reset
    analyze 2
    wipe
    hasRows times.out {{.01 0} {.11 0} {.21 0} {.31 0} {.01 0}}
    hasRows envelope.out {.006 .012 .012}
    hasRows factor.out {.01 .02}
}

scenario "what leaves the domain is named once: a history writes 0, an envelope leaves it out" {
    column
    recorder Node -file nodes.out -node 3 2 -dof 2 disp
    recorder EnvelopeNode -file nodeEnvelope.out -time -node 3 2 -dof 2 disp
    recorder Element -file bars.out -time -ele 2 1 axialForce
    recorder EnvelopeElement -file barEnvelope.out -ele 2 1 axialForce
    recorder Drift -file drift.out -iNode 2 1 -jNode 3 2 -dof 2
    recorder EnvelopeDrift -file driftEnvelope.out -iNode 2 1 -jNode 3 2 -dof 2
    analyze 1
    remove element 2
    remove sp 3 1
    remove node 3
    prints record [join {
        "WARNING NodeRecorder::record() - node 3 has left the domain: from time 1 its column 1 reads 0\n"
        "WARNING EnvelopeNodeRecorder::record() - node 3 has left the domain: from time 1 the\
            envelope leaves it out, and its columns 1 to 2 keep what it reached before\n"
        "WARNING ElementRecorder::record() - element 2 has left the domain: from time 1 its column 2 reads 0\n"
        "WARNING EnvelopeElementRecorder::record() - element 2 has left the domain"
        "WARNING DriftRecorder::record() - a node of the pair 2-3 has left the domain: from time 1 its column 1 reads 0\n"
        "WARNING EnvelopeDriftRecorder::record() - a node of the pair 2-3 has left the domain"
    } *]
    silent record
    wipe
    hasRows nodes.out {{.6 .2} {0 .2} {0 .2}}
    hasRows bars.out {{1 10 10} {1 0 10} {1 0 10}}
    hasRows drift.out {{.1 .1} {0 .1} {0 .1}}
    # Node 3 kept its 0.6 of time 1; node 2 has stayed at 0.2.
    hasRows nodeEnvelope.out {{1 .6 1 .2} {1 .6 1 .2} {1 .6 1 .2}}
    hasRows barEnvelope.out {{10 10} {10 10} {10 10}}
    hasRows driftEnvelope.out {{.1 .1} {.1 .1} {.1 .1}}
}

scenario "modes, and the motion of a transient analysis" {
    massedColumn
    wipeAnalysis
    analysis Transient
    eigen -fullGenLapack 2
    foreach word {eigen eigen2 eigen3 vel accel {eigen 2} {eigen +1}} {
        recorder Node -file [string map {" " _ + ""} $word].out -node 2 3 -dof 2 $word
    }
    recorder EnvelopeNode -file envelope.out -node 3 -dof 2 "eigen 2"
    analyze 1 0.1
    remove recorders
    foreach mode {1 2} {
        lappend shapes [list [nodeEigenvector 2 $mode 2] [nodeEigenvector 3 $mode 2]]
    }
    hasRows eigen.out $shapes
    hasRows eigen2.out [lrange $shapes 1 1]
    hasRows eigen_2.out [lrange $shapes 1 1]
    hasRows eigen_1.out [lrange $shapes 0 0]
    set top [lindex $shapes 1 1]
    hasRows envelope.out [list $top $top [expr {abs($top)}]]
    hasRows eigen3.out {{0 0}}
    hasRows vel.out [list [list [nodeVel 2 2] [nodeVel 3 2]]]
    hasRows accel.out [list [list [nodeAccel 2 2] [nodeAccel 3 2]]]
}

scenario "a mode that is no longer computed repeats in a history, and reads 0 in an envelope" {
    massedColumn
    recorder Node -file history.out -node 3 -dof 2 eigen2
    recorder EnvelopeNode -file envelope.out -node 3 -dof 2 eigen2
    eigen -fullGenLapack 2
    set shape [nodeEigenvector 3 2 2]
    record
    eigen -fullGenLapack 1
    record
    wipe
    hasRows history.out [list $shape $shape]
    hasRows envelope.out [list [expr {min($shape, 0)}] [expr {max($shape, 0)}] [expr {abs($shape)}]]
}

scenario "an algorithm's recorders see the iterations and do not disturb them" {
    column
    algorithmRecorder Node -file reactions.out -node 1 -dof 2 reaction
    algorithmRecorder increments Increments 0 0 100 100 -file increments.out
    equal [analyze 1] 0
    near [list [getTime] [nodeDisp 3 2]] {1 .6}
    fails {recorder increments Increments 0 0 100 100} "only allowed as algorithmRecorder"
    wipe
    hasRows reactions.out {-10 -10}
    hasRows increments.out {{.2 .6} {0 0}}
    equal [silent {algorithmRecorder Node}] ""
}

scenario "an algorithm's increments name the words that they pass over" {
    column
    prints {algorithmRecorder increments Increments 0 0 100 100 extra 2 -file named.out -fast} \
        "WARNING algorithmRecorder increments - ignoring extra 2, which it does not read\nWARNING\
        algorithmRecorder increments - ignoring -fast, which it does not read\n"
    silent {algorithmRecorder increments Increments 0 0 100 100 -file plain.out}
    silent {algorithmRecorder increments Increments 0 0 100 100 -file}
    equal [analyze 1] 0
    wipe
    hasRows named.out {{.2 .6} {0 0}}
    hasRows plain.out {{.2 .6} {0 0}}
}

scenario "a failed command gives -1, and loses no row of the other recorders" {
    column
    set tag [recorder Node -file kept.out -node 3 -dof 2 disp]
    equal [recorder Pattern factor.out 1] [expr {$tag + 1}]
    database File store
    recorder Node -database kept -node 3 -dof 2 disp
    analyze 1
    foreach {words message} {
        {}                                                 "need to specify a Recorder type"
        {node}                                             "node NOT FOUND*for recorder of type:node"
        {Node -file kept.out -node 3 -dof 2 dips}          "dataToStore dips not recognized (disp, vel, accel, incrDisp, incrDeltaDisp, unbalance, * eigen$mode, sensitivity$gradient, velSensitivity$gradient, accSensitivity$gradient)\n"
        {Node -database kept -node 3 -dof 2 dips}          "dataToStore dips not recognized (disp, *, nodalRayleighForces, dispNorm, eigen$mode"
        {EnvelopeNode -node 3 -dof 2 nodalRayleighForces}  "EnvelopeNodeRecorder - dataToStore nodalRayleighForces not recognized (disp, *, rayleighDampingForces, dispNorm, eigen$mode"
        {Node -node all -dof 2 disp}                       "use -nodeRange"
        {Node -region 7 -dof 2 disp}                       "-region 7 - region does not exist"
        {Node -file none.out -time -node 3 disp}           "WARNING recorder Node -node <list nodes>"
        {EnvelopeNode -file none.out -node 3 -dof 0 disp}  "WARNING recorder Node -node <list nodes>"
        {Node -file no/a.out -node 3 -dof 2 disp}          "could not open file no/a.out"
        {Element -xml no/a.xml -ele 1 force}               "could not open file no/a.xml"
        {Element -binary no/a.bin -ele 1 force}            "could not open file no/a.bin"
        {Element -tcp 127.0.0.1 1 -ele 1 force}            "Failed to set up connection"
        {Element -ele 1 2}                                 "No response type specified"
        {Element -eleRange 1 x force}                      "-eleRange start? end? - invalid end x"
        {Drift -iNode 1 -jNode 2 -dof x -file a.out}       "invalid dof x"
        {Drift -iNode 1 2 -jNode 2}                        "must be the same 1 2 \n 2 \n"
        {Pattern no/a.out 1}                               "could not open file no/a.out"
        {plot kept.out Title 0 0 100 100 -columns 1 2}     "could not open a window"
        {pvd kept.out/model}                               "Failed to create directory"
        {Node -node 3 -dof 2 -precision abc disp}          "after -precision, abc is not an integer"
        {Element -ele 1 -precision inf force}              "after -precision, inf is not an integer"
        {Drift -iNode 1 -jNode 2 -dof 2 -precision nan}    "after -precision, nan is not an integer"
        {Node -node 3 -dof 2 -dT abc disp}                 "after -dT, abc is not a number"
        {EnvelopeElement -ele 1 -dT nan force}             "after -dT, nan is not a number"
        {Drift -iNode 1 -jNode 2 -dof 2 -dT inf}           "after -dT, inf is not a number"
        {Node -tcp 127.0.0.1 99999 -node 3 -dof 2 disp}    "after -tcp, 99999 is not an integer from 0 to 65535"
        {Element -tcp 127.0.0.1 -1 -ele 1 force}           "after -tcp, -1 is not an integer from 0"
        {Element -ele abc force}                           "-ele tag1? .. - invalid element tag abc"
        {EnvelopeElement -ele abc force}                   "-ele tag1? .. - invalid element tag abc"
        {Element -ele force}                               "-ele tag1? .. - invalid element tag force"
        {EnvelopeNode -node 3 -dof 2 eigen-1}              "dataToStore eigen-1 names no mode"
        {EnvelopeNode -node 3 -dof 2 eigen0}               "dataToStore eigen0 names no mode"
        {EnvelopeNode -node 3 -dof 2 eigenabc}             "the mode of eigenabc, abc, is not an integer"
        {Collapse -ele 3x}                                 "Collapse .. -ele tag1? .. - invalid element tag 3x\n"
        {Collapse -ele abc}                                "Collapse .. -ele tag1? .. - invalid element tag abc\n"
        {Collapse -ele 2147483648}                         "Collapse .. -ele tag1? .. - invalid element tag 2147483648\n"
        {Collapse -ele 1 2x -node 3}                       "Collapse .. -ele tag1? .. - invalid element tag 2x\n"
        {Element -ele 1 2x force}                          "Element .. -ele tag1? .. - invalid element tag 2x\n"
        {EnvelopeElement -ele 1 -dof 1 2.5 force}          "recorder EnvelopeElement - after -dof, 2.5 is not an integer\n"
        {Node -node 3 3x -dof 2 disp}                      "recorder Node - after -node, 3x is not an integer\n"
        {EnvelopeNode -node 3 -dof 2 1e3 disp}             "recorder EnvelopeNode - after -dof, 1e3 is not an integer\n"
        {Node -node 3 -dof 2 -timeSeries 1x disp}          "recorder Node - after -timeSeries, 1x is not an integer\n"
    } {
        fails {recorder {*}$words} $message
        captureMessages {catch {recorder {*}$words} result}
        equal $result -1
    }
    holds {![file exists none.out]}
    hasRows kept.out {.6}
    analyze 1
    near [join [lrange [readLines store.kept] 1 end]] {.6 -2.4}
}

# The number of columns that an XML file describes, and the width of each of its rows.
proc describedColumns {name} {
    set text [readXml $name]
    regexp {<Data>(.*)</Data>} $text -> rows
    set widths {}
    foreach row [split [string trim $rows] \n] {
        lappend widths [llength $row]
    }
    list [regexp -all {<ResponseType>} $text] [lsort -unique $widths]
}

# Bars, springs, links, a quadrilateral and beams in a plane, with elastic and fiber sections.
proc planeFamilies {} {
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1  5 2 0  6 2 0} {
        node $tag $x $y
    }
    fix 1 1 1
    fix 4 1 1
    fix 6 1 1
    uniaxialMaterial Elastic 1 1000
    nDMaterial ElasticIsotropic 2 1000 0.25
    section Elastic 3 1000 1 1
    element truss 1 2 5 1.0 1
    element corotTruss 2 3 5 1.0 1
    element trussSection 3 2 3 3
    element zeroLength 4 5 6 -mat 1 1 -dir 1 2
    element twoNodeLink 5 5 6 -mat 1 1 -dir 1 2
    element quad 6 1 2 3 4 1 PlaneStress 2
    model basic -ndm 2 -ndf 3
    node 11 0 3
    node 12 4 3
    fix 11 1 1 1
    uniaxialMaterial Elastic 5 2e5
    section Fiber 4 {patch rect 5 4 4 -0.1 -0.1 0.1 0.1}
    section Elastic 7 2e5 0.04 1e-4
    geomTransf Linear 1
    element elasticBeamColumn 7 11 12 0.01 2e5 1e-4 1
    element forceBeamColumn 8 11 12 1 Lobatto 4 3
    element dispBeamColumn 9 11 12 3 7 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 5 1 -2
        load 3 1 1
        load 12 0.1 0.1 0
    }
    defineStatics
}

# A brick, a shell and beams in space, with a fiber section.
proc spatialFamilies {} {
    model basic -ndm 3 -ndf 3
    set tag 0
    foreach {x y z} {0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  1 0 1  1 1 1  0 1 1} {
        node [incr tag] $x $y $z
    }
    foreach tag {1 2 3 4} {
        fix $tag 1 1 1
    }
    nDMaterial ElasticIsotropic 2 1000 0.25
    element stdBrick 1 1 2 3 4 5 6 7 8 2
    model basic -ndm 3 -ndf 6
    foreach {tag x y} {11 0 0  12 1 0  13 1 1  14 0 1} {
        node $tag $x $y 5
    }
    fix 11 1 1 1 1 1 1
    fix 12 1 1 1 1 1 1
    section ElasticMembranePlateSection 3 1000 0.25 0.1 0
    element ShellMITC4 2 11 12 13 14 3
    node 21 0 0 9
    node 22 3 0 9
    fix 21 1 1 1 1 1 1
    uniaxialMaterial Elastic 1 2e5
    section Fiber 4 -GJ 1000 {patch rect 1 4 4 -0.1 -0.1 0.1 0.1}
    geomTransf Linear 1 0 0 1
    element forceBeamColumn 3 21 22 1 Lobatto 4 3
    element dispBeamColumn 4 21 22 3 4 1
    element elasticBeamColumn 5 21 22 0.01 2e5 8e4 3e-4 1e-4 2e-4 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 7 0.001 0 0
        load 13 0 0 0.001 0 0 0
        load 22 0.001 0.001 0.001 0 0 0
    }
    defineStatics
}

scenario "every element family describes as many columns as it writes" {
    foreach {build words} {
        planeFamilies {
            {-ele 1 2 3 axialForce} {-ele 1 2 3 forces} {-ele 1 2 3 localForce} {-ele 1 2 3 deformation}
            {-ele 1 material stress} {-ele 3 section force} {-ele 4 force} {-ele 4 deformation}
            {-ele 4 material 1 stress} {-ele 5 force} {-ele 5 localForce} {-ele 5 basicDeformation}
            {-ele 6 force} {-ele 6 stresses} {-ele 6 strains} {-ele 6 material 2 strain}
            {-ele 7 8 9 force} {-ele 7 8 9 localForce} {-ele 7 8 9 basicDeformation}
            {-ele 8 9 section 2 force} {-ele 8 9 section deformation} {-ele 8 9 basicForce}
            {-ele 8 9 plasticDeformation} {-ele 8 9 section 1 fiber 0.05 0.05 stressStrain}
            {-ele 1 2 3 -dof 2 forces} {-ele 7 8 -dof 6 1 9 force}
        }
        spatialFamilies {
            {-ele 1 force} {-ele 1 stresses} {-ele 1 material 1 stress} {-ele 2 force}
            {-ele 2 stresses} {-ele 2 strains} {-ele 2 material 1 force} {-ele 3 4 5 force}
            {-ele 3 4 5 localForce} {-ele 3 4 basicDeformation} {-ele 3 4 section 1 force}
            {-ele 3 4 section deformation} {-ele 3 4 section 1 fiber 0.05 0.05 stressStrain}
            {-ele 3 4 basicForce}
        }
    } {
        $build
        set count 0
        foreach word $words {
            recorder Element -xml [incr count].xml -time {*}$word
            recorder EnvelopeElement -xml envelope$count.xml -time {*}$word
            recorder NormElement -xml norm$count.xml -time {*}$word
        }
        equal [analyze 2] 0
        wipe
        set count 0
        foreach word $words {
            incr count
            lassign [describedColumns $count.xml] labels widths
            equal "$word: $widths" "$word: $labels"
            # The envelope gives each value the time of its extreme.
            lassign [describedColumns envelope$count.xml] labels widths
            equal "envelope $word: $widths" "envelope $word: $labels"
            lassign [describedColumns norm$count.xml] labels widths
            equal "norm $word: $widths" "norm $word: $labels"
        }
    }
}
