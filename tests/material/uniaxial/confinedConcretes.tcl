package require check
package require designPoints

proc staticAnalysis {} {
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

scenario "a refused strut concrete says why and leaves its tag free" {
    model basic -ndm 1
    set strut "ConcretewBeta 1 -30 -0.002 -12 -0.006 -6 -0.012 3 1.5 0.0004 0.3 0.002"
    set usage "Want: uniaxialMaterial ConcretewBeta \$tag \$fpc \$ec0 \$fcint \$ecint \$fcres \$ecres \$ft \$ftint \$etint \$ftres \$etres <-lambda \$lambda> <-alpha \$alpha> <-beta \$bint \$ebint \$bres \$ebres> <-E \$E> <-conf \$fcc ecc>\n"
    foreach {words message} [list \
        [lrange $strut 0 end-1] "WARNING incorrect number of arguments\n$usage" \
        [lreplace $strut 1 1 x] "WARNING invalid uniaxialMaterial ConcretewBeta tag\n" \
        [lreplace $strut 5 5 x] "WARNING invalid uniaxialMaterial ConcretewBeta tag\n" \
        [lreplace $strut 3 3 0] "WARNING uniaxialMaterial ConcretewBeta tag 1 has ec0 = 0\n$usage" \
        "$strut -gamma 1" "WARNING invalid uniaxialMaterial ConcretewBeta flag 1\n" \
        "$strut -beta 0.6 0.002 0.3" "WARNING invalid uniaxialMaterial ConcretewBeta argument of -beta for tag 1\n" \
        "$strut -conf -36" "WARNING invalid uniaxialMaterial ConcretewBeta argument 2 of -conf for tag 1\n" \
        "$strut -conf x -0.003" "WARNING invalid uniaxialMaterial ConcretewBeta argument 1 of -conf for tag 1\n" \
        "$strut -lambda" "WARNING invalid uniaxialMaterial ConcretewBeta argument of -lambda for tag 1\n" \
    ] {
        fails [list uniaxialMaterial {*}$words] $message
    }
    silent [list uniaxialMaterial {*}$strut -M 0.1]
}

scenario "a refused Sakai-Kawashima concrete says why" {
    model basic -ndm 1
    set usage "Invalid #args, want: uniaxialMaterial ConcreteSakaiKawashima E0? sigCC? epsCC?\n"
    foreach {words message} [list \
        "1 30000 -30 -0.002 1" $usage \
        "1 30000 -30" $usage \
        "x 30000 -30 -0.002" "WARNING invalid uniaxialMaterial ConcreteSakaiKawashima tag\n" \
        "1 30000 x -0.002" "VLM_GetDoubleInput -- error reading 4\n" \
    ] {
        fails [list uniaxialMaterial ConcreteSakaiKawashima {*}$words] $message
    }
    silent {uniaxialMaterial ConcreteSakaiKawashima 1 30000 -30 -0.002}
}

scenario "refused FRP-confined concretes say why" {
    model basic -ndm 1
    set column "1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6"
    fails [list uniaxialMaterial FRPConfinedConcrete {*}[lrange $column 0 end-1]] \
        "WARNING invalid #args: uniaxialMaterial FRPConfinedConcrete \$tag \$fpc1 \$fpc2 \$epsc0 \$D \$c \$Ej \$Sj \$tj \$eju \$S \$fyh \$dlong \$dtrans Es v0 \$k\n"
    fails [list uniaxialMaterial FRPConfinedConcrete x {*}[lrange $column 1 end]] \
        "WARNING invalid uniaxialMaterial FRPConfinedConcrete tag\n"
    fails [list uniaxialMaterial FRPConfinedConcrete {*}[lreplace $column 5 5 x]] \
        "WARNING invalid Material Properties: fpc1: Concrete Core Compressive Strength \nfpc2: "
    set usage "Incorrect # args, want: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? ft? Ets? Unit?\n"
    foreach {words message} [list \
        "1 -40 30000 -0.002 3 3000" $usage \
        "1 -40 30000 x 3 3000 1" "Invalid #args, want: uniaxialMaterial FRPConfinedConcrete02 1 fc0? Ec? ec0? ft? Ets? Unit?\n" \
        "1 -40 30000 -0.002 -ultimate -60 -0.01 3 3000 1" "Invalid input parameter for uniaxialMaterial FRPConfinedConcrete02 with tag  1, want: -Ultimate\n" \
        "1 -40 30000 -0.002 -Ultimate -60 -0.01 3 3000 1 2 3" "Invalid input parameter for uniaxialMaterial FRPConfinedConcrete02 with tag 1, want: -JacketC\n" \
    ] {
        fails [list uniaxialMaterial FRPConfinedConcrete02 {*}$words] $message
    }
}

scenario "a saved FRP-confined concrete goes on in an emptied model as it would have" {
    foreach definition {
        {FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6}
        {FRPConfinedConcrete02 1 -40 30000 -0.002 -Ultimate -60 -0.01 3 3000 1}
        {ConcreteSakaiKawashima 1 30000 -30 -0.002}
    } {
        set path {0 -0.001 -0.002 -0.0015 -0.0025 -0.001 -0.0005 -0.002 -0.003 -0.0035}
        set results {}
        foreach restart {0 1} {
            wipe
            model basic -ndm 1 -ndf 1
            uniaxialMaterial {*}$definition
            node 1 0
            node 2 1
            fix 1 1
            element truss 1 1 2 1.0 1
            timeSeries Path 1 -dt 1 -values $path
            pattern Plain 1 1 {sp 2 1 1.0}
            staticAnalysis
            set forces {}
            for {set step 0} {$step < 9} {incr step} {
                equal [analyze 1] 0
                lappend forces [lindex [eleResponse 1 force] 1]
                if {$step == 4} {
                    database File frp
                    if {$restart} {
                        save 1
                        wipe
                        model basic -ndm 1 -ndf 1
                        database File frp
                        restore 1
                        staticAnalysis
                    }
                }
            }
            lappend results $forces
        }
        near [lindex $results 1] [lindex $results 0] 1e-9
    }
}

scenario "a refused confined concrete says why and leaves its tag free" {
    model basic -ndm 1
    set section "1 S1 30 30000 -epscu 0.01 -nu 0.2 200 10 100 400 200000 0.01 10 16"
    set context "uniaxialMaterial ConfinedConcrete01: 1\n"
    foreach {words message} [list \
        [lrange $section 0 10] "WARNING insufficient arguments\n" \
        [lreplace $section 0 0 x] "WARNING invalid uniaxialMaterial ConfinedConcrete01 tag\n" \
        [lreplace $section 1 1 s4A] "WARNING invalid section type, should be:(S1-S3, S4a, S4b, S5, R, C)\nConfinedConcrete01 material: 1\n" \
        [lreplace $section 8 8 0] "WARNING invalid L1\n$context" \
        [lreplace $section 9 9 0] "WARNING invalid phis\n$context" \
        [lreplace $section 3 3 0] "WARNING invalid Ec\n$context" \
        [lreplace $section 5 5 x] "WARNING invalid epscu\n$context" \
        [lreplace $section 5 5 1e308] "WARNING invalid epscu\n$context" \
        [lreplace $section 5 5 0.0001] "WARNING the confined envelope is not finite: uniaxialMaterial ConfinedConcrete01 1\n" \
        "1 S1 30 30000 -gamma -nu 0.2 200 10 100 400 200000" "WARNING insufficient arguments\n" \
        "$section -stRatio 1.2" "WARNING invalid stRatio\n$context" \
        "$section -internal 8 80 420 200000 0.01 10" "WARNING Stirrups only valid for section types S2, S3, S4a, S4b, S5\n$context" \
        "$section -wrap 20 1.2 1 3000" "WARNING insufficient arguments with -wrap option\n" \
        "$section -wrap 20 0 1 3000 230000" "WARNING invalid As (wrapping)\n$context" \
        "$section -maxNumIter x" "WARNING invalid maxNumIter\n$context" \
        "$section -gravels" "WARNING invalid argument(s) :-gravels\n" \
        "1 C 35 28000 -epscu 0.02 -varNoUB 300 10 80 420 200000 0.01 10 20" "WARNING the confined envelope is not finite: uniaxialMaterial ConfinedConcrete01 1\n" \
    ] {
        fails [list uniaxialMaterial ConfinedConcrete01 {*}$words] $message
    }
    silent {
        uniaxialMaterial ElasticPP 1 100 0.01
    }
    fails {database File confined; uniaxialMaterial ConfinedConcrete01 2 S1 30 30000 -epscu 0.01 -nu 0 200 10 100 400 200000 0.01 10 16
        node 1 0; node 2 1; fix 1 1; element truss 1 1 2 1.0 2; save 1} \
        "ConfinedConcrete01::sendSelf() - its envelope cannot be sent\n"
}

scenario "the confinement model echoes what it was given and what it found" {
    model basic -ndm 1
    set messages [captureMessages {uniaxialMaterial ConfinedConcrete 3 R 35 28000 -epscu 0.02 -varUB 300 200 10 80 420 200000 0.01 10 20 -wrap 20 1.2 1 3000 230000}]
    foreach line {
        "3 7 4 "
        "\n1: 150 100 175 125 \n2: 10 10 0 0 \n3: 80 80 1 1 \n4: 420 420 3000 3000 \n"
        "\n0.02 0 0.05 1 0 "
    } {
        contains $messages $line
    }
}

scenario "confined concretes name the parameters whose gradient they leave out" {
    foreach {material word} {
        "FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6" fc1
        "FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 200000 0.2 0.6" Ej
        "ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 0.01 10 16" fc
    } {
        wipeReliability
        reliability
        wipe
        model basic -ndm 1
        node 1 0
        node 2 1
        fix 1 1
        uniaxialMaterial {*}$material
        element truss 1 1 2 1.0 1
        pattern Plain 1 Linear {load 2 -1}
        parameter 1 element 1 $word
        constraints Plain
        numberer Plain
        system FullGeneral
        test NormDispIncr 1e-10 50
        algorithm Newton
        integrator LoadControl 5
        sensitivityAlgorithm -computeAtEachStep
        analysis Static
        set messages [captureMessages {equal [analyze 3] 0}]
        set type [lindex $material 0]
        equal [regexp -all -inline {\S+ gives no sensitivity for parameter \d+} $messages] \
            [list "$type gives no sensitivity for parameter 1"]
    }
}

# The confined concrete in a bar beside an elastic one, pressed by 30 in ten steps; `update` is
# the parameter's word and value, set before the analysis.
proc confinedBar {fc {update {}}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial ConfinedConcrete01 1 S1 $fc 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 \
        0.01 10 16
    uniaxialMaterial Elastic 2 5000
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 2
    pattern Plain 1 Linear {load 2 -30}
    if {[llength $update] > 0} {
        parameter 1 element 1 [lindex $update 0]
        updateParameter 1 [lindex $update 1]
    }
    staticAnalysis
    integrator LoadControl 0.1
    equal [analyze 10] 0
    return [nodeDisp 2 1]
}

scenario "an update of a confined concrete's strength works its envelope out again" {
    set built [confinedBar 33]
    set before [confinedBar 30]
    holds {abs($built - $before) > 0.01 * abs($before)}
    foreach value {33 -33} {
        near [confinedBar 30 [list fc $value]] $built 1e-12
    }
    foreach {word value message} {
        fc 0 "WARNING ConfinedConcrete01 1: fc = 0 gives no finite envelope; fc is left at 30\n"
        fcu -5 "WARNING ConfinedConcrete01 1: fcu is the stress of the envelope's last point, which follows from fc; it is not set\n"
    } {
        fails {confinedBar 30 [list $word $value]} $message
        # The refused value leaves the bar as it was.
        staticAnalysis
        integrator LoadControl 0.1
        equal [analyze 10] 0
        near [nodeDisp 2 1] $before 1e-12
    }
}

# FORM with the strength fc ~ N(30, 3) and the load ~ N(-30, 3) on the bar, g = 0.0013 - |u|:
# rebuilding the bar at each point of the search gives beta 1.0118 at (28.38, -32.57).
scenario "reliability moves a confined concrete's strength as a rebuild would" {
    reliabilityModel 1 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 \
        0.01 10 16
    uniaxialMaterial Elastic 2 5000
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 2
    pattern Plain 1 Linear {load 2 1}
    randomVariable 1 normal -mean 30 -stdv 3
    randomVariable 2 normal -mean -30 -stdv 3
    parameter 1 randomVariable 1 element 1 fc
    parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
    parameter 3 node 2 disp 1
    staticAnalysis
    integrator LoadControl 0.1
    performanceFunction 1 {0.0013 - abs($par(3))}
    startPoint Mean
    searchWith {functionEvaluator Tcl -command {analyze 10}} 1e-6
    runFORMAnalysis form.out
    near [betaFORM 1] 1.0118 2e-4
    holds {abs([alphaFORM 1 1]) > 0.1}
}
