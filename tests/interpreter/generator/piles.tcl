package require check

# A pile of nodes 1 to 4 at the elevations 0, -2, -4 and -6, with a spring from node 10 + i to each.
proc writePile {{ends {1 2 2 3 3 4}} {direction 1}} {
    set nodes "# the pile\n"
    set springs ""
    foreach i {1 2 3 4} y {0 -2 -4 -6} {
        append nodes "node $i 0 $y \r\n  node 1$i 0 $y; # its anchor\n"
        append springs "element zeroLength 1$i 1$i $i -mat $i -dir $direction\n"
    }
    writeFile nodes $nodes
    writeFile springs $springs
    writeFile pile [join [lmap {i j} $ends {
        string cat "element elasticBeamColumn [incr tag] $i $j 1 1e12 1 1"
    }] \n]
}

proc generate {generator soil} {
    writeFile soil $soil
    $generator soil nodes springs pile materials patterns
}

proc commandsIn {file} {
    lsearch -all -inline -regexp [readLines $file] {^[a-z]}
}

# The values at one place of every material, counted from the soil type.
proc column {index} {
    lmap line [commandsIn materials] {lindex $line $index+3}
}

scenario "clay: a wedge near the surface, flow around the pile below" {
    writePile
    silent {generate PySimple1Gen "py1 0 -10 10 30 1 1 20 20 0.02 0.02 0.1 0.1 3 3 soft\n"}
    # The stress is 10 z + z^2; the midpoint rule misses a twelfth of the square of its step.
    near [column 1] [list [expr {60 + 5 + 1 / 3. - 0.01 / 12}] \
        [expr {2 * (80 + 20 + 13 / 3. - 0.04 / 12)}] [expr {2 * (100 + 40 + 49 / 3. - 0.04 / 12)}] \
        180] 3e-6
    equal [lindex [commandsIn materials] 3] "uniaxialMaterial PySimple1 4 1 180 0.05 0.1 3"
}

scenario "sand and liquefied sand" {
    writePile
    # At 30 degrees the resistances are (C1 z + C2 b) and C3 b times the stress.
    set tan15 [expr {2 - sqrt(3)}]
    set C1 [expr {0.2 * sqrt(3 * (1 + $tan15 ** 2)) + 3 * sqrt(3) * $tan15
        + 0.4 * sqrt(3) * (0.5 - $tan15)}]
    set C3 [expr {80 / 3. + 3.6 / sqrt(3)}]
    set wedge [expr {(0.88 + 0.032 * 3 ** 2.6) * (2 * $C1 + 8 / 3.) * 20}]
    set flow [expr {0.88 * $C3 * 0.1 * 40}]
    set modulus [expr {271.447 * sqrt(0.4) * 46.1}]

    generate PySimple1Gen "py2 0 -10 10 10 1 1 30 30 0 0"
    near [lindex [column 1] 0] 1e-5
    near [lindex [column 1] 1] [expr {2 * $wedge}] 1e-5
    near [lrange [column 2] 0 1] [list 1e-5 [expr {0.549 * $wedge / $modulus / 2}]] 1e-5
    set intact [column 2]
    generate PySimple1Gen "py3 0 -10 10 10 1 1 30 30 0.1 0.1 0.25 0.25 0 0"
    near [lindex [column 1] 1] [expr {2 * (0.75 * $wedge + 0.25 * 18)}] 1e-5
    equal [column 2] $intact
    generate PySimple1Gen "py2 0 -10 10 10 0.1 0.1 30 30 0 0"
    near [lindex [column 1] 2] [expr {2 * $flow}] 1e-5
}

scenario "skin friction of every kind of layer" {
    writePile
    generate TzSimple1Gen "tz2 0 -3 10 10 2 2 45 45\n\ntz3 -3 -5 20 20 2 2 45 45 0.1 0.1 0.5 0.5
        tz1 -5 -9 20 20 3.14159 3.14159 10 10 4 4"
    equal [column 0] {2 2 2 1}
    near [column 1] {1e-5 32 50 31.4159}
    equal [lindex [commandsIn materials] 3] "uniaxialMaterial TzSimple1 4 1 31.4159 0.000625 4"
    prints {generate TzSimple1Gen "tz4 -0.5 -5.5 9 9 1 10 10 0.1 0.1"} "'vstress' in TzSimple1Gen"
    near [column 1] {5 20 20 10}
}

scenario "only the length in the ground counts, also for a spring above it" {
    writePile
    prints {generate PySimple1Gen "py4 -0.5 -9 9 9 1 10 10 0.1 0.1 0 0"} "'vstress' in PySimple1Gen"
    near [column 1] {5 20 20 10}
    generate PySimple1Gen "py2 -0.5 -9 9 9 1 1 30 30 0 0"
    equal [lindex [commandsIn materials] 0] "uniaxialMaterial PySimple1 1 2 5e-06 1e-05 0 0"
}

scenario "tributary lengths ignore the order of nodes, and springs on one node share it" {
    writePile {1 2 3 2 3 4}
    writeFile springs "[readFile springs]element zeroLength 15 13 3 -mat 5 -dir 1
        element zeroLength 16 12 13 -mat 6 -dir 1"
    generate PySimple1Gen "py4 0 -10 9 9 2 10 10 0.1 0.1 0 0 \r\n"
    near [column 1] {10 20 10 10 10}
}

scenario "multipliers, loads and displacements each act in their own range" {
    writePile
    generate PySimple1Gen "py4 0 -10 9 9 2 10 10 0.1 0.1 0 0
        mp 0 -1 0.5 0.5\n# patterns\nmp -3 -5 2 4\nload 0 -3 6 0\nload 0 -1 1 1\nsp -1 -5 0.4 0"
    near [column 1] {5 20 60 10}
    equal [commandsIn patterns] {{load 1 6 0.0 0.0} {load 2 4 0.0 0.0} {sp 12 1 0.3} {sp 13 1 0.1}}
    generate TzSimple1Gen "tz4 0 -10 9 9 2 10 10 0.1 0.1\nPattern\nload 0 -1 1 1\nsp -5 -7 2 2"
    equal [commandsIn patterns] {{load 1 0.0 1 0.0} {sp 14 2 2}}
}

scenario "the scripts of both generators hold a stiff pile at half its capacity" {
    foreach {generator soil dof fixity expected} {
        PySimple1Gen "py4 0 -6 9 9 1 10 10 0.1 0.1 0 0\nload 0 -6 5 5" 1 {0 1 0} 0.1041
        TzSimple1Gen "tz4 0 -6 9 9 1 10 10 0.1 0.1\nload 0 -6 5 5" 2 {1 0 1} 0.1
    } {
        wipe
        model basic -ndm 2 -ndf 3
        writePile {1 2 2 3 3 4} $dof
        generate $generator $soil
        geomTransf Linear 1
        foreach file {nodes materials springs pile} {source $file}
        foreach i {1 2 3 4} {
            fix $i {*}$fixity
            fix 1$i 1 1 1
        }
        pattern Plain 1 Linear {source patterns}
        test NormDispIncr 1e-9 20
        integrator LoadControl 0.25
        analysis Static
        equal [analyze 4] 0
        near [nodeDisp 3 $dof] $expected 2e-3
    }
}

scenario "unsound input fails with a message and writes nothing" {
    writePile
    set clay "py1 0 -10 10 10 1 1 20 20 0.02 0.02 0.1 0.1"
    foreach {generator soil message} [list \
        PySimple1Gen "py1 0 -10 10 10 1 1 x" "soil, line 1: expected a number but found x" \
        PySimple1Gen "$clay\n\nload 0 -1 2\n3" "soil, line 3: expected a further value" \
        PySimple1Gen "$clay\npy5 -10 -20" "Invalid MatType in PySimple1Gen." \
        PySimple1Gen "" "Invalid MatType in PySimple1Gen." \
        PySimple1Gen "py2 0 -10 10 10 1 1 28 28 0 0" "no positive modulus" \
        TzSimple1Gen "tz1 0 -9 9 9 1 1 5 5 0 0 stiff" "MatType stiffIs not supported" \
        PySimple1Gen "py4 -7 -10 9 9 1 10 10 0.1 0.1 0 0" "depth -7 gets capacity 0 and y50 0.1;" \
        PySimple1Gen "py1 0 -10 10 10 1 1 20 20 0 0 0 0" "depth 0 gets capacity 65 and y50 0;" \
        TzSimple1Gen "tz4 0 -10 9 9 1 10 10 0.1 0.1\nmt -1 -3 0 0" "depth 2 gets capacity 0 and z50 0.1" \
        PySimple1Gen "py4 0 -10 9 9 3 10 10 0.1 0.1 0 0" "line 1: expected a soil type of 1 or 2 but found 3" \
        TzSimple1Gen "tz4 0 -10 9 9 0 10 10 0.1 0.1" "line 1: expected a soil type of 1 or 2 but found 0"] {
        fails {generate $generator $soil} $message
    }
    writeFile soil "tz1 0 -9 9 9 1 1 5 5"
    fails {TzSimple1Gen soil nodes springs} "Must have either 5 or 6 arguments."
    fails {TzSimple1Gen soil absent springs pile materials} "File absentdoes not exist."
    fails {TzSimple1Gen soil nodes springs pile no/folder} "Error opening output stream"
    holds {![file exists materials] && ![file exists patterns]}
}
