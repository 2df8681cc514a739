package require check
source $testDirectory/column.tcl

proc defineAnalysis {} {
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

# A column of four bilinear fibers, loaded along its axis by 1, 3 and -3. The stress is half the
# load and the strain 0.005, 0.06 and -0.06.
proc fiberColumn {ndm type} {
    wipe
    model basic -ndm $ndm
    set inSpace [expr {$ndm == 3}]
    set ndf [expr {$inSpace ? 6 : 3}]
    node 1 {*}[lrepeat $ndm 0]
    node 2 {*}[lreplace [lrepeat $ndm 0] 1 1 2]
    fix 1 {*}[lrepeat $ndf 1]
    uniaxialMaterial Steel01 1 1.0 100 0.1
    section Fiber 1 {foreach {y z} {-1 -1  -1 1  1 -1  1 1} {fiber $y $z 0.5 1}}
    geomTransf Linear 1 {*}[expr {$inSpace ? "0 0 1" : ""}]
    element $type 1 1 2 3 1 1
    timeSeries Path 1 -time {0 1 2 3 4} -values {0 1 3 -3 0}
    pattern Plain 1 1 [list load 2 {*}[lreplace [lrepeat $ndf 0] 1 1 1]]
    defineAnalysis
}

foreach {ndm type} {2 forceBeamColumn 2 dispBeamColumn 3 forceBeamColumn 3 dispBeamColumn} {
    scenario "the fibers and the damage of a $type in $ndm dimensions" {
        fiberColumn $ndm $type
        damageModel ParkAng 1 0.1 0.15 2
        recorder Damage 1 -time -file damage.out -section 1 3 -dof 0 -damage 1
        fails {recorder Damage 1 -file none.out -section 7 -dof 0 -damage 1} \
            "DamageRecorder() - element 1 has no section 7: it has 3 sections\n"
        fails {recorder Damage 1 -file none.out -section 2 0 -dof 0 -damage 1} \
            "element 1 has no section 0: it has 3 sections\n"
        recorder Element -xml fiber.xml -ele 1 section 2 fiber 1 1 stressStrain
        recorder EnvelopeElement -file axial.out -ele 1 -dof 1 section 3 force
        equal [analyze 3] 0
        remove element 1
        prints record "WARNING DamageRecorder::record() - element 1 has left the domain: from\
            time 3 its columns 2 to 3 read 0\n"
        wipe

        # 0.75 times the work (0.0025, then 0.1125) and 10 times the largest strain.
        hasRows damage.out {{1 .051875 .051875} {2 .684375 .684375} {3 .684375 .684375} {3 0 0}}
        hasRows axial.out {-3 3 3}
        contains [readXml fiber.xml] [join {
            {<GaussPointOutput number="2"} <FiberOutput {matType="Steel01"} >sig11<
            >eps11< <Data> {0.5 0.005} {1.5 0.06} {-1.5 -0.06} </Data>
        } *]
    }
}

# A column with an infill strut of two elements, whose removals are logged as `log` says.
proc infilledColumn {log} {
    model basic -ndm 3
    foreach {tag x z} {1 0 0  2 0 3  3 -4 0  4 -2 1.5} {
        node $tag $x 0 $z
    }
    fixZ 0 1 1 1 1 1 1
    geomTransf Linear 1 0 1 0
    section Elastic 1 1000 1 1 1 400 1
    section Elastic 2 1000 0.01 0.001 0.001 400 0.001
    element forceBeamColumn 1 1 2 3 1 1
    element forceBeamColumn 2 3 4 3 2 1
    element forceBeamColumn 3 4 2 3 2 1
    pattern Plain 1 Linear {
        load 2 1 0 0 0 0 0
        load 4 0 0 -1e-5 0 0 0
        eleLoad -ele 2 3 -type -beamUniform 0 0 1e-4
    }
    # The column alone sways by 0.009 a step, and the strut takes about 1% of that away.
    writeFile wall.txt "0 0.025\n1 0.025\n"
    recorder Collapse -ele 2 3 -crit INFILLWALL -file_infill wall.txt -checknodes 3 4 2 \
        -global_gravaxis 3 {*}$log
    recorder Collapse -ele 2 3 -node 4
    defineAnalysis
}

scenario "an infill strut falls with its loads and its node, and the column goes on" {
    infilledColumn {-file collapse.log}
    equal [silent {analyze 2}] 0
    prints {analyze 1} "removing  eleLoad\n*removing  eleLoad\n"
    equal [readFile collapse.log] "3 Elem 2\n3 Elem 3\n3 Node 4\n"
    equal [silent {analyze 2}] 0
    near [nodeDisp 2 1] 0.045
}

scenario "a collapse logged to a database writes its log to a file of that name" {
    database File store
    prints {infilledColumn {-database collapse.log}} "the removals are logged to the file collapse.log"
    analyze 3
    equal [readFile collapse.log] "3 Elem 2\n3 Elem 3\n3 Node 4\n"
}
