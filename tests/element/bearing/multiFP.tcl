package require check
package require statics

# The surfaces of the pendulum also given to TPB1D: L = (0.4, 1.8, 2.7), a = 0.175 and b = 0.8/6,
# so that e1 to e4 are 0.024, 0.134, 0.6965 and 0.7223333.
set triple {0.5 2 3 0.1 0.2 0.3 1 1 1.2 0.2 0.3 0.4 0.02 0.05 0.1 1e6 1000}

proc plane {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    fix 2 0 1
}

scenario "the triple backbone: mu1, mu2, mu3, a + mu2 and b + mu3 at the points of the series model" {
    plane
    prints {element MultiFP2d 1 1 2 -W0 -triple {*}$triple} "NUM REMAINING ARGS: 19"
    set points {0.024 0.134 0.6965 0.72233333333333333}
    drive 2 1 $points
    near [answersOver 4 {lindex [eleResponse 1 force] 2}] \
        [list 50.0 100.0 225.0 [expr {1000 * (0.8 / 6 + 0.1)}]] 1e-7
    prints {print ele 1} "type: MultiFP2d  iNode: 1 jNode: 2\nmaterial for normalized lateral"
}

scenario "the vertical load of the last commit scales the lateral spring, and a reset forgets all" {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1
    fix 2 0 0 1
    uniaxialMaterial ElasticPP 1 100 0.01
    uniaxialMaterial Elastic 2 1e4
    element MultiFPB2d 1 1 2 -material 1 2 50.0
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0.5 -200 0}
    defineStatics
    equal [analyze 1] 0
    # The first step is scaled by W0 = 50: 0.5 = 100 u 50 gives u = 1e-4.
    near [nodeDisp 2 1] 1e-4 1e-9
    near [nodeDisp 2 2] -0.02 1e-12
    equal [analyze 1] 0
    # Now by the committed 200: 1.0 = 100 u 200.
    near [nodeDisp 2 1] 5e-5 1e-9
    equal [llength [eleResponse 1 force]] 6
    near [eleResponse 1 vertical stress] -400
    reset
    near [eleResponse 1 vertical stress] 0
    near [eleResponse 1 friction stress] 0
}

scenario "bad input fails" {
    plane
    uniaxialMaterial Elastic 1 100
    fails {element MultiFP2d 1 1} "insufficient args"
    fails {element MultiFP2d 1 1 x} "invalid element data"
    fails {element MultiFP2d 1 1 2} "neither -material nor -triple"
    fails {element MultiFP2d 1 1 2 -material 1 1} "incorrect #args for MultiFP ele 1 for -material option"
    fails {element MultiFP2d 1 1 2 -material 1 9 10.0} "no vertical material 9"
    fails {element MultiFP2d 1 1 2 -material 1 1 x} "error reading element area for element1"
    fails {element MultiFP2d 1 1 2 -material 1 1 10.0 -WT} "unknown option: 1 for MultiFP ele 1"
    fails [list element MultiFP2d 1 1 2 -triple {*}[lrange $triple 0 end-1]] "for -triple option"
    equal [getEleTags] ""
    element MultiFP2d 1 1 2 -WT -material 1 1 10.0
    database File multiFPStore
    fails {save 1}
}
