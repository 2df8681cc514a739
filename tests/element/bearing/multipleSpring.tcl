package require check
package require statics

# Node 1 fixed at the origin, node 2 at height 1 with its rotations and axial motion held.
proc bearing {} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
    fix 2 0 0 1 1 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Steel01 2 5 300 0.1
    uniaxialMaterial Elastic 3 40
}

# The shear of node 2 moved by (ux, uy), local y being global Y.
proc shearAt {ux uy} {
    drive 2 1 [list $ux]
    drive 2 2 [list $uy]
    lrange [answersOver 1 {eleResponse 1 basicForce}] 1 2
}

scenario "springs of an elastic material give n/2 E in every direction, and E with a limit" {
    foreach {n lim k} {8 {} 400 8 {-lim 0.1} 100 3 {} 150 3 {-lim 0.01} 100} {
        foreach {ux uy} {0 0.02 0.02 0 0.012 -0.016} {
            bearing
            element multipleShearSpring 1 1 2 $n -mat 1 {*}$lim
            # Local y is Y, local z is -X.
            near [shearAt $ux $uy] [list [expr {$k * $uy}] [expr {-$k * $ux}]] 1e-9
        }
    }
}

scenario "with a limit the shear along y follows one spring of the material at its limit" {
    foreach lim {0.05 0.5 1.0 2.0} {
        bearing
        element MSS 1 1 2 6 -mat 2 -lim $lim
        # At the limit one spring of Steel01 answers 5 + 30 (u - 5/300).
        set expected [expr {$lim <= 5 / 300. ? 300 * $lim : 5 + 30 * ($lim - 5 / 300.)}]
        near [lindex [shearAt 0 $lim] 0] $expected 1e-9
    }
}

scenario "one spring a material, and the defaults of the command" {
    bearing
    element MSS 1 1 2 2 -nMat 1 3 -orient 0 0 1 0 1 0 -mass 2
    near [shearAt 0.01 0.02] [list 2.0 -0.4] 1e-12
    prints {print ele 1} "Element: 1  type: MultipleShearSpring  iNode: 1  jNode: 2\n  Material : 1\n  mass: 2\n*"
    bearing
    element MSS 1 1 2 1 -mat 1
    # One spring along y: nothing along z.
    near [shearAt 0.01 0.02] [list 2.0 0.0] 1e-12
    database File store
    fails {save 1} "MultipleShearSpring::sendSelf() - the bearing cannot be saved."
}

scenario "bad multiple shear spring commands fail and add nothing" {
    bearing
    set usage "Want: element multipleShearSpring eleTag? iNode? jNode? nSpring? -mat matTag? <-lim dsp> <-orient <x1? x2? x3?> yp1? yp2? yp3?> <-mass m?>\n"
    foreach {words message} [list \
        {1 1 2 4 -mat} "WARNING insufficient arguments\nWARNING wrong number of -mat inputs\ngot 0 inputs, but want 1 input\n*$usage" \
        {} "WARNING insufficient arguments\n*" \
        {1 1 2 4 -mat 1 -nMat 1 1 1 1} "WARNING wrong number of -mat inputs\ngot 2 inputs, but want 1 input\n*$usage" \
        {1 1 2 4 -mat 1 -mass 0} "WARNING invalid mass\n*$usage" \
        {1 1 2 4 -mat 1 -lim -1} "WARNING invalid limDisp\n*$usage" \
        {x 1 2 4 -mat 1} "WARNING invalid multipleShearSpring eleTag\n*$usage" \
        {1 y 2 4 -mat 1} "WARNING invalid iNode\n*" \
        {1 1 z 4 -mat 1} "WARNING invalid jNode\n*" \
        {1 1 2 0 -mat 1} "WARNING invalid nSpring\n*" \
        {1 1 2 4 -mat q} "WARNING invalid matTag\n*" \
        {1 1 2 4 -mat 9} "WARNING material model not found\nuniaxialMaterial: 9\nmultipleShearSpring element: 1\n" \
        {1 1 2 4 -mat 1 -orient 0 1 x} "WARNING invalid -orient value\n*" \
        {1 1 2 4 -mat 1 -bad 1} "WARNING invalid optional arguments \n*" \
    ] {
        fails [list element multipleShearSpring {*}$words] $message
    }
    equal [getEleTags] {}
    # A limit of 0 is no limit.
    element MSS 1 1 2 4 -mat 1 -lim 0
    equal [llength [getEleTags]] 1
    wipe
    model basic -ndm 2 -ndf 3
    fails {element MSS 1 1 2 4 -mat 1} "ndm=2, ndf=3\nWARNING multipleShearSpring command only works when ndm is 3 and ndf is 6\n"
}

scenario "the multiple spring bearings word the frame's messages as their own" {
    set kikuchi {-shape round -size 0.5 0.1 -nMSS 8 -matMSS 1 -nMNS 4 -matMNS 3}
    foreach {type command} [list MultipleShearSpring {MSS 1 1 %d 4 -mat 1} \
                                KikuchiBearing "KikuchiBearing 1 1 %d $kikuchi"] {
        bearing
        node 3 0 0 0
        fails [list element {*}[format $command 3]] "$type\::setUp() - element: 1\nincorrect dimension of orientation vectors\n"
        equal [getEleTags] {}
        prints [list element {*}[format $command 2] -orient 0 0 1 0 1 0] "WARNING $type\::setUp() - element: 1\nignoring nodes and using specified local x vector to determine orientation\n"
        pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform 1 0}
        defineStatics
        holds {[prints {analyze 1} "$type\::addLoad() - load type unknown for element: 1\n"] < 0}
    }
    # A given total height, not the node distance, decides whether the nodes give local x.
    bearing
    node 3 0 0 0
    fails [list element KikuchiBearing 1 1 3 {*}$kikuchi -totalHeight 0.2] "KikuchiBearing::setUp() - element: 1\ninvalid orientation vectors\n"
    prints [list element KikuchiBearing 1 1 3 {*}$kikuchi -totalHeight 0.2 -orient 0 0 1 0 1 0] "WARNING KikuchiBearing::setUp() - element: 1\nignoring nodes"
}

# The forces of node 2 moved along Y, local y, in steps to each of the points.
proc shearAlongY {points} {
    set path {}
    foreach u $points { lappend path $u }
    drive 2 2 $path
    set forces {}
    foreach answer [answersOver [llength $points] {eleResponse 1 basicForce}] {
        lappend forces $answer
    }
    return $forces
}

set hdr {0.5 0.02 0.2}
set area [expr {3.141592653589793 * (0.25 - 0.0004) / 4}]

scenario "the biaxial rubber bearing's first step and its saturation" {
    bearing
    prints {element YamamotoBiaxialHDR 1 1 2 1 {*}$hdr -coRS 0.8 1.2} "basicStiffInit:  "
    # A first step of 0.05: gamma 0.25 and s = d / (Hr / 4) = 1.
    set forces [shearAlongY {0.05}]
    set expected [expr {0.055 * 0.8 * $area * 1e6 + 1.0 * (0.25 + 0.005 + 0.016 * 0.25 ** 3) * 1.2 * $area * 1e6}]
    near [lrange $forces 0 2] [list 0 $expected 0] 1e-9
    # Steps of 0.01 on to 0.4 (gamma 2, past 1.8) leave s at unit length.
    bearing
    element YamamotoBiaxialHDR 1 1 2 1 {*}$hdr
    set points {}
    for {set i 1} {$i <= 40} {incr i} { lappend points [expr {0.01 * $i}] }
    set forces [shearAlongY $points]
    set gamma 2.0
    set elastic [expr {(0.22 * $gamma + 0.2 * ($gamma - 1.8) ** 2) * $area * 1e6}]
    set hysteretic [expr {(0.25 + 0.02 * $gamma + 0.016 * $gamma ** 3) * $area * 1e6}]
    # Each step takes s along by (1 - |s|^0.7) times the step over Hr / 4, towards unit length.
    set s 0.2
    for {set i 2} {$i <= 40} {incr i} { set s [expr {$s + (1 - $s ** 0.7) * 0.2}] }
    equal [expr {$s > 0.997 && $s < 1}] 1
    near [lindex $forces end-4] [expr {$elastic + $s * $hysteretic}] 1e-9
}

scenario "bad biaxial rubber bearing commands fail and add nothing" {
    bearing
    set usage "Want: element YamamotoBiaxialHDR eleTag? iNode? jNode? Tp? DDo? DDi? Hr?  <-coRS cr? cs?> <-orient <x1? x2? x3?> y1? y2? y3?> <-mass m?>\n"
    foreach {words message} [list \
        {1 1 2 1 0.5 0.02} "WARNING insufficient arguments\n*$usage" \
        [list 1 1 2 1.0 {*}$hdr] "WARNING invalid YamamotoBiaxialHDR Tp\n*$usage" \
        [list x 1 2 1 {*}$hdr] "WARNING invalid YamamotoBiaxialHDR eleTag\n" \
        [list 1 1 2 1 0 0.02 0.2] "WARNING invalid YamamotoBiaxialHDR DDo\n" \
        [list 1 1 2 1 0.5 -1 0.2] "WARNING invalid YamamotoBiaxialHDR DDi\n" \
        [list 1 1 2 1 0.5 0.02 0] "WARNING invalid YamamotoBiaxialHDR Hr\n" \
        [list 1 1 2 1 {*}$hdr -mass 0] "WARNING invalid mass\n" \
        [list 1 1 2 1 {*}$hdr -coRS 0 1] "WARNING invalid cr\n" \
        [list 1 1 2 1 {*}$hdr -coRS 1 -1] "WARNING invalid cs\n" \
        [list 1 1 2 1 {*}$hdr -orient 0 x 1] "WARNING invalid -orient value\n" \
        [list 1 1 2 1 {*}$hdr -what] "WARNING invalid optional arguments \n*$usage" \
    ] {
        fails [list element YamamotoBiaxialHDR {*}$words] $message
    }
    equal [getEleTags] {}
    wipe
    model basic -ndm 3 -ndf 3
    fails [list element YamamotoBiaxialHDR 1 1 2 1 {*}$hdr] "ndm=3, ndf=3\n"
}

scenario "the multiple normal spring command checks its words and makes nothing" {
    bearing
    fails {element multipleNormalSpring 1 1 2 4 -mat 1 -shape round -size 0.5 -lambda 0 -orient 0 1 0 -mass 2} \
        "WARNING the multiple normal spring element is not part of this system\nmultipleNormalSpring element: 1\n"
    fails {element MNS 1 1 2 4} "\n========================================\nmultipleNormalSpring element : input error detected\n------------------------------\n  wrong number of -mat inputs (got 0 inputs, but want 1 input)\n  wrong number of -shape inputs (got 0 inputs, but want 1 input)\n  wrong number of -size inputs (got 0 inputs, but want 1 input)\n------------------------------\n"
    set messages [captureMessages {catch {element MNS 1 1 2 0 -mat 9 -shape oval -size 0 -lambda -1 -mass 0}}]
    foreach line {"invalid nDivide" "material model not found" "invalid shape (\"round\" or \"square\" are available)" "invalid size" "invalid lambda" "invalid mass"} {
        contains $messages "\n  $line\n"
    }
    # One header for all of them.
    equal [regexp -all {input error detected} $messages] 1
    contains $messages "Want: element multipleNormalSpring eleTag? iNode? jNode? nDivide? -mat matTag? -shape shape? -size size? <-lambda lambda?> <-orient <x1? x2? x3?> yp1? yp2? yp3?> <-mass m?>\n========================================\n\n"
    equal [getEleTags] {}
}

# The basic forces of node 2 moved along local x (global Z) and local y (global Y).
proc kikuchiAt {ux uy} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
    fix 2 1 0 0 1 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 1e9
    uniaxialMaterial Elastic 3 50
    uplevel 1 [list element KikuchiBearing 1 1 2 {*}$::kikuchiWords -orient 0 0 1 0 1 0]
    drive 2 3 [list $ux]
    drive 2 2 [list $uy]
    lrange [answersOver 1 {eleResponse 1 basicForce}] 0 1
}

scenario "the multiple spring bearing: two layers in series with the stiff middle, and n/2 E in shear" {
    set area [expr {3.141592653589793 * 0.5 * 0.5 / 4}]
    foreach lambda {{} {-lambda 0} {-lambda 2.5}} shape {round round round} {
        set ::kikuchiWords [list -shape $shape -size 0.5 0.1 -nMSS 8 -matMSS 1 -nMNS 4 -matMNS 3 {*}$lambda]
        # Weights that average 1 leave the axial stiffness as it is.
        near [lindex [kikuchiAt -0.001 0] 0] [expr {-50 * $area / (0.1 * (1 + 1e-4)) * 0.001}] 5e-6
    }
    foreach lambda {{} {-lambda 0} {-lambda 1}} {
        set ::kikuchiWords [list -shape square -size 0.5 0.1 -nMSS 8 -matMSS 1 -nMNS 3 -matMNS 3 {*}$lambda]
        near [lindex [kikuchiAt -0.001 0] 0] [expr {-50 * 0.25 / (0.1 * (1 + 1e-4)) * 0.001}] 5e-6
    }
    # With stiff normal springs the planes hardly turn: the shear is n/2 E.
    set ::kikuchiWords {-shape round -size 0.5 0.1 -nMSS 6 -matMSS 1 -nMNS 3 -matMNS 2 -noPDInput}
    near [lindex [kikuchiAt 0 0.01] 1] [expr {3 * 100 * 0.01}] 1e-5
    # A limit of 0 scales from the start by the ratio of the initial tangents.
    set ::kikuchiWords {-shape square -size 0.5 0.1 -nMSS 6 -matMSS 1 -nMNS 3 -matMNS 2 -limDisp 0 -noPDInput}
    near [lindex [kikuchiAt 0 0.01] 1] [expr {100 * 0.01}] 1e-5
}

scenario "bad multiple spring bearing commands fail and add nothing" {
    bearing
    set valid {-shape round -size 0.5 0.1 -nMSS 8 -matMSS 1 -nMNS 4 -matMNS 3}
    foreach {words message} [list \
        [lreplace $valid 0 1] "  wrong number of -shape inputs (got 0 inputs, but want 1 input)\n" \
        [list {*}$valid -mass 0] "  invalid mass\n" \
        [list {*}$valid -totalHeight 0] "  invalid totalHeight\n" \
        [lreplace $valid 1 1 oval] "  invalid shape (\"round\" or \"square\" are available)\n" \
        [lreplace $valid 8 8 9] "  material for MSS model not found\n" \
        [lreplace $valid 12 12 x] "  invalid matMNSTag\n" \
        [list {*}$valid -doBalance 1 0 1] "  invalid limFi\n" \
        [list {*}$valid -what] "  invalid optional arguments\n" \
        [lreplace $valid 5 8] "  wrong number of -NMSS inputs (got 0 inputs, but want 1 input)\n  wrong number of -matMSS inputs (got 0 inputs, but want 1 input)\n" \
    ] {
        fails [list element KikuchiBearing 1 1 2 {*}$words] "\n========================================\nKikuchiBearing element : input error detected\n------------------------------\n*$message"
    }
    set messages [captureMessages {catch {element KikuchiBearing 1 1 2 {*}$valid -mass 0 -lambda -1}}]
    equal [regexp -all {input error detected} $messages] 1
    contains $messages "  invalid mass\n  invalid lambda\n"
    contains $messages "Want: element KikuchiBearing eleTag? iNode? jNode?\n                             -shape shape?"
    equal [getEleTags] {}
    element KikuchiBearing 1 1 2 {*}$valid -limDisp 0 -lambda 0
    equal [llength [getEleTags]] 1
}

scenario "the balance of the internal planes reports once in an analysis, and only with -doBalance" {
    set ::kikuchiWords {-shape round -size 0.5 0.1 -nMSS 6 -matMSS 1 -nMNS 3 -matMNS 3}
    equal [string first {inner iteration} [captureMessages {kikuchiAt 0.001 0.01}]] -1
    lappend ::kikuchiWords -doBalance 1e6 1e-9 3
    set messages [captureMessages {kikuchiAt 0.001 0.01}]
    contains $messages "inner iteration"
    equal [regexp {inner iteration done\n|inner iteration failed \(lmtI\) \n} $messages] 1
    # Every commit balances the planes again; an analysis of many says so once.
    set messages [captureMessages {equal [analyze 10] 0}]
    equal [regexp -all {inner iteration done\n} $messages] 1
    holds {[regexp -all {inner iteration\n} $messages] <= 1}
}
