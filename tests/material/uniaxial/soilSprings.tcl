package require check

proc springBetweenNodes {material} {
    node 1 0
    node 2 1
    fix 1 1
    element truss 1 1 2 1.0 $material
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormUnbalance 1e-8 30
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

scenario "a refused soil spring says why and leaves its tag free" {
    foreach {words message} {
        {PySimple2 1 1 200 0.01} "Input command: *Want: uniaxialMaterial PySimple2 tag? soilType?"
        {PySimple1 1 1 x 0.01 0} "WARNING invalid pult\nuniaxialMaterial PySimple1: 1\n"
        {PySimple1 1 1 -2 0.01 0} "positive nonzero pult and y50\nPySimple1: \npult: -2   y50: 0.01"
        {PyLiq1 1 3 200 0.01 0 0 0 7 8} "soilType of 1 or 2\nPyLiq1: \nsoilType: 3"
        {TzSimple2 1 3 200 0.01} "tzType of 1 or 2\nTzSimple2: \ntzType: 3"
        {TzLiq1 1 1 200 0.01 0 -timeSeries 9} "none found with tag: 9"
        {QzSimple2 1 0 200 0.01} "QzSimple2::QzSimple2 -- only accepts QzType of 1 or 2"
        {PYZOTH 1 1 200 0.01} "Invalid #args,  want: uniaxialMaterial pyZOTH"
    } {
        fails {uniaxialMaterial {*}$words} $message
    }
    prints {uniaxialMaterial QzSimple1 1 1 200 0.01 0.5} "setting suction to max value of 0.1"
}

scenario "a pile under a steady load slips as the soil liquefies" {
    timeSeries Path 4 -time {0 2 3 9} -values {-80 -80 -40 -40}
    uniaxialMaterial TzLiq1 1 1 200 0.01 0 -timeSeries 4
    springBetweenNodes 1
    pattern Plain 1 {Series -time {0 1 2 3 9} -values {0 40 50 60 60}} {load 2 1}
    equal [analyze 1] 0
    silent {updateMaterialStage -material 1 -stage 1}
    equal [analyze 2] 0
    near [nodeDisp 2 1] [expr {0.01 * (0.6 / 0.70791 + 0.5 * (0.4 ** (-2 / 3.) - 1))}]
    fails {updateMaterialStage -material 1 -stage 2} "for TzLiq1 material must be 0 or 1"
}

scenario "a spring that cannot learn the consolidation stress fails the analysis" {
    foreach {source message} {
        {-timeSeries 4} "meanConsolStress is 0 in solid elements"
        {1 8} "solid element not found in getEffectiveStress\nPyLiq1: \nAdjacent solidElems: 1, 8"
        {1 1} "Element: 1 cannot be used to read effective stress for a PyLiq1 material."
    } {
        wipe
        model basic -ndm 1
        timeSeries Constant 4 -factor 0
        uniaxialMaterial PyLiq1 1 1 200 0.01 0.2 0 20 {*}$source
        springBetweenNodes 1
        updateMaterialStage -material 1 -stage 1
        fails {analyze 1} $message
    }
}

scenario "beside a quadrilateral it is the material that has no pore pressure" {
    wipe
    model basic -ndm 2 -ndf 2
    foreach {tag x y} {1 0 0  2 1 0  3 1 1  4 0 1} {node $tag $x $y}
    fixY 0 1 1
    nDMaterial ElasticIsotropic 5 1e4 0.3
    element quad 7 1 2 3 4 1 PlaneStrain 5
    element SSPquad 8 1 2 3 4 5 PlaneStrain 1
    # A u-p element reads the material's own stress, which must be that of an effective-stress soil.
    foreach {tag x y} {11 0 0  12 1 0  13 1 1  14 0 1} {node $tag $x $y -ndf 3; fix $tag 1 1 1}
    element SSPquadUP 9 11 12 13 14 5 1 2.2e6 1 1e-3 1e-3 0.7 1e-4
    foreach {tag neighbours message} {1 {7 8} "Material: 5"  2 {8 2} "Element: 2"  3 {9 9} "Material: 5"} {
        uniaxialMaterial TzLiq1 $tag 1 200 0.01 0 {*}$neighbours
        element truss $tag 1 3 1.0 $tag
        analysis Static
        updateMaterialStage -material $tag -stage 1
        fails {analyze 1} "$message cannot be used to read effective stress for a TzLiq1 material."
        remove element $tag
    }
}
