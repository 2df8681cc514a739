package require check
package require specimens

# A bar of unit length whose end is moved through growing cycles of `scale`.
proc cycledBar {definition scale} {
    unitTruss $definition
    set path {}
    foreach step {0 1 2 3 2 0 -2 -4 -3 -1 2 5 3 1 -3 -6 -4 0 4 6} {
        lappend path [expr {$step * $scale / 6.0}]
    }
    timeSeries Path 1 -dt 1 -values $path
    pattern Plain 1 1 {sp 2 1 1.0}
    constraints Transformation
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
}

proc forces {steps} {
    set result {}
    for {set i 0} {$i < $steps} {incr i} {
        equal [analyze 1] 0
        lappend result [lindex [eleResponse 1 force] 1]
    }
    return $result
}

scenario "a law saved in mid-cycle goes on in a fresh model as it would have" {
    foreach {definition scale} {
        {Steel2 1 60 30000 0.02 15 0.925 0.15 0.1 1 0.1 1} 0.01
        {ReinforcingSteel 1 60 90 29000 1200 0.01 0.12 -GABuck 8 1 0.4 0.5 -IsoHard} 0.03
        {OriginCentered 1 1 0.001 1.5 0.003 1.8 0.01} 0.01
        {RambergOsgoodSteel 1 50 29000 0.002 10} 0.01
        {Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08} 0.004
        {SteelZ01 1 400 200000 30 0.01} 0.006
        {TendonL01 1 1600 195000 1860 0.01 0.005} 0.012
        {ConcreteZ01 1 -30 -0.002} 0.004
        {ConcreteL01 1 -30 -0.002} 0.004
        {Bond_SP01 1 60 0.02 90 0.5 0.4 0.8} 0.6
    } {
        wipe
        cycledBar $definition $scale
        forces 9
        database File restored
        save 1
        set expected [forces 10]
        wipe
        cycledBar $definition $scale
        database File restored
        restore 1
        near [forces 10] $expected 1e-9
    }
}
