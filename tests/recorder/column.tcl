# Two bars of EA = 100 in a column, 2 and 4 long, pulled at the top by 10 times a factor that is
# 1, -4, 3 at the times 1, 2, 3. The bars carry 10, and the nodes 2 and 3 move 0.2 and 0.6, times
# the factor.
proc column {{step 1.0}} {
    model basic -ndm 2 -ndf 2
    node 1 0 0
    node 2 0 2
    node 3 0 6
    fix 1 1 1
    fix 2 1 0
    fix 3 1 0
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    timeSeries Path 1 -time {0 1 2 3 4} -values {0 1 -4 3 0}
    pattern Plain 1 1 {load 3 0 10}
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl $step
    analysis Static
}

# The column with a unit mass at each free node, for its modes.
proc massedColumn {} {
    column
    mass 2 0 1
    mass 3 0 1
}

# A file holds these rows.
proc hasRows {name rows {tolerance 1e-5}} {
    set lines [readLines $name]
    equal "$name: [llength $lines] rows" "$name: [llength $rows] rows"
    near [join $lines] [join $rows] $tolerance
}

# The text of an XML file, which an XML parser must accept.
proc readXml {name} {
    exec xmllint --noout $name
    readFile $name
}
