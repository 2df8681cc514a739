package require check
package require statics
source $testDirectory/restarts.tcl

# A bearing standing on a fixed node 1 at the origin, node 2 at height h, with elastic axial and
# rocking materials 1 and 2; in the plane node 2 moves along x only.
proc standing {ndm {h 1.0}} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 $h
        fix 1 1 1 1
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 0 0 $h
        fix 1 1 1 1 1 1 1
    }
    uniaxialMaterial Elastic 1 1e4
    uniaxialMaterial Elastic 2 500
}

proc shearOf {tag {count 1}} {
    lrange [eleResponse $tag basicForce] 1 $count
}

scenario "the plastic shear traces its bilinear loop" {
    standing 2
    fix 2 0 1 1
    element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -Mz 2
    # Local y of an upright bearing is -X.
    drive 2 1 {-0.05 -0.1 -0.3 -0.1 0.3 0}
    near [answersOver 6 {shearOf 1}] {5 10 12 -8 -12 9}
    near [eleResponse 1 kb] 10
}

scenario "the power-law term hardens the plastic shear" {
    standing 2
    fix 2 0 1 1
    element elastomericBearingPlasticity 1 1 2 100 10 0 0.1 2 -P 1 -Mz 2
    drive 2 1 {-0.05 -0.5}
    # qYield = 10 (1 - 0.1 * 0.1) and k3 = 10.
    near [answersOver 2 {shearOf 1}] [list [expr {5 + 10 * 0.05**2}] [expr {9.9 + 10 * 0.5**2}]]
}

scenario "the two shears in space return to one circle" {
    standing 3
    fix 2 0 0 1 1 1 1
    element elastomericBearing 1 1 2 100 10 0 0 2 -P 1 -T 2 -My 2 -Mz 2
    element elastomericBearing 2 1 2 100 10 0 0 2 -P 1 -T 2 -My 2 -Mz 2 -orient 1 1 0
    # Local y is Y and local z is -X; the second bearing turns them by 45 degrees.
    drive 2 2 {0.3 0.3}
    drive 2 1 {0 -0.3}
    set root2 [expr {sqrt(2)}]
    set root5 [expr {sqrt(5)}]
    near [answersOver 2 {concat [shearOf 1 2] [shearOf 2 2]}] [list \
        10 0 [expr {10 / $root2}] [expr {10 / $root2}] \
        [expr {10 / sqrt(10)}] [expr {30 / sqrt(10)}] [expr {-10 / $root5}] [expr {20 / $root5}]] 1e-6
    # The consistent tangent of the return, at the trial force (10, 30).
    set n3 [expr {1000**1.5}]
    near [eleResponse 1 kb] [list [expr {1e3 * 900 / $n3}] [expr {-1e3 * 300 / $n3}] \
        [expr {-1e3 * 300 / $n3}] [expr {1e3 * 100 / $n3}]] 1e-6
}

scenario "the end moments of a drifting bearing balance its shear and the axial force's P-Delta" {
    standing 2 2.0
    element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -Mz 2
    applyLoads {load 2 3 -200 0}
    lassign [eleResponse 1 force] F1x F1y M1 F2x F2y M2
    set drift [nodeDisp 2 1]
    holds {abs($drift) > 0.01}
    near [list [expr {$F1x + $F2x}] [expr {$F1y + $F2y}] $M2] {0 0 0} 1e-6
    near $M1 [expr {2.0 * 3 + 200 * $drift}] 1e-5
}

scenario "a bearing takes the defaults of its command, and prints them" {
    standing 2
    element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -mass
    prints {print ele 1} "type: ElastomericBearingPlasticity2d\n  iNode: 1  jNode: 2\n  k0: 90  qYield: 9  k2: 10\n  k3: 0  mu: 2\n  Material ux: 1  Material rz: 2\n  shearDistI: 0.5  addRayleigh: 0  mass: 0\n"
    standing 3
    element elastomericBearing 1 1 2 100 10 0.1 0 2 -Mz 2 -My 2 -T 2 -P 1 -doRayleigh
    prints {print ele 1} "Material ux: 1  Material rx: 2  Material ry: 2  Material rz: 2\n  shearDistI: 0.5  addRayleigh: 1"
    # Local y is global Y by default.
    applyLoads {load 2 0 1 0 0 0 0}
    near [eleResponse 1 basicForce] {0 1 0 0 0 0.5} 1e-6
}

scenario "bad bearing commands fail and add nothing" {
    standing 2
    foreach {words message} {
        {} "insufficient arguments\n*Want: elastomericBearing eleTag iNode jNode kInit fy alpha1 alpha2 mu -P matTag -Mz matTag"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz} "insufficient arguments"
        {x 1 2 100 10 0.1 0 2 -P 1 -Mz 2} "WARNING invalid elastomericBearing eleTag\n"
        {1 1 2 a 10 0.1 0 2 -P 1 -Mz 2} "WARNING invalid kInit\nelastomericBearing element: 1\n"
        {1 1 2 100 10 0.1 0 b -P 1 -Mz 2} "WARNING invalid mu\nelastomericBearing element: 1"
        {1 1 2 0 10 0.1 0 2 -P 1 -Mz 2} "kInit must be positive"
        {1 1 2 -5 10 0.1 0 2 -P 1 -Mz 2} "kInit must be positive"
        {1 1 2 100 10 0.1 0.1 0.5 -P 1 -Mz 2} "mu must be at least 1"
        {1 1 2 100 10 0.1 0 2 -P 1 -P 1 -Mz 2} "wrong number of materials\ngot 3 materials, but want 2 materials\n"
        {1 1 2 100 10 0.1 0 2 -P 1 -T 1 -My 2} "wrong number of materials\ngot 1 materials, but want 2"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 9} "material model not found\nuniaxialMaterial: 9\nelastomericBearing element: 1"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz z} "WARNING invalid matTag\n"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -orient 1 0 0} "insufficient arguments after -orient flag"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -orient} "insufficient arguments after -orient flag"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -orient 0 1 0 1 0 q} "invalid -orient value"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -shearDist s} "invalid -shearDist value"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -mass m} "invalid -mass value"
        {1 1 9 100 10 0.1 0 2 -P 1 -Mz 2} "no Node 9 exists in the domain"
        {1 1 3 100 10 0.1 0 2 -P 1 -Mz 2} "node 2: 3 has incorrect number of DOF (not 3)."
        {1 1 4 100 10 0.1 0 2 -P 1 -Mz 2} "element: 1 - incorrect dimension of orientation vectors.\nthe nodes of ElastomericBearingPlasticity2d 1 coincide, so its local axes must be given by -orient\n"
        {1 1 2 100 10 0.1 0 2 -P 1 -Mz 2 -orient 0 1 0 0 2 0} "element: 1 - invalid orientation vectors."
    } {
        node 3 5 5 -ndf 2
        node 4 0 0
        fails [list element elastomericBearing {*}$words] $message
        remove node 3
        remove node 4
    }
    equal [getEleTags] {}
    model basic -ndm 2 -ndf 2
    fails {element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -Mz 2} "invalid ndf: 2, for plane problem need 3 - elastomericBearing"
    model basic -ndm 1
    fails {element elastomericBearing} "only works when ndm is 2 or 3, ndm: 1"
    standing 3
    fails {element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -P 1 -My 2 -Mz 2} "got 4 materials, but want 4 materials"
    fails {element elastomericBearing 1 1 2 100 10 0.1 0 2 -P 1 -T x -My 2 -Mz 2} "invalid torsional matTag"
    equal [getEleTags] {}
}

scenario "two bearings saved mid-history go on as they would have, in place and in an empty model" {
    foreach {first second} {
        {elastomericBearing 1 1 2 100 10 0.1 0 2}
        {elastomericBearing 2 1 2 60 5 0.2 0.01 3 -shearDist 0.2}
        {elastomericBearingBoucWen 1 1 2 100 10 0.1 0 2 1 0.5 0.5}
        {elastomericBearingBoucWen 2 1 2 60 5 0.2 0.01 3 2 0.6 0.4 -shearDist 0.2}
        {elastomericBearingUFRP 1 1 2 0.05 10 5 -3 2 1 4 0 1 0.5 0.5}
        {elastomericBearingUFRP 2 1 2 0.1 20 -5 3 0 0 2 0 2 0.6 0.4}
    } {
        standing 2
        element {*}$first -P 1 -Mz 2
        element {*}$second -P 1 -Mz 2
        drive 2 1 {0.2 -0.3 0.25 -0.1}
        goesOnAfterRestore {concat [eleResponse 1 basicForce] [eleResponse 2 basicForce]}
    }
}

# With eta 1 the backward-Euler step of loading, z - zc = (1 - z) du / uy, has a linear root;
# with eta 2, z - zc = (1 - z^2) du / uy a quadratic one.
scenario "the Bouc-Wen shear takes the root of the backward-Euler step" {
    standing 2
    fix 2 0 1 1
    element elastomericBearingBoucWen 1 1 2 100 10 0 0 2 1 0.5 0.5 -P 1 -Mz 2
    element elastomericBearingBoucWen 2 1 2 100 10 0 0 2 2 0.5 0.5 -P 1 -Mz 2
    drive 2 1 {-0.05 -0.1}
    # Increments of half the yield displacement of 0.1.
    set quadratic [expr {sqrt(2) - 1}]
    set next [expr {(-1 + sqrt(1 + 2 * ($quadratic + 0.5))) / 1.0}]
    near [answersOver 2 {list [shearOf 1] [shearOf 2]}] \
        [list [expr {10 / 3.}] [expr {10 * $quadratic}] [expr {50 / 9.}] [expr {10 * $next}]] 1e-5
    near [eleResponse 1 z] [expr {5 / 9.}] 1e-6
    near [eleResponse 1 dzdu] [expr {1 - 5 / 9.}] 1e-6
}

scenario "the Bouc-Wen shears in space are as strong along y as at 45 degrees" {
    standing 3
    fix 2 0 0 1 1 1 1
    element elastomericBearingBoucWen 1 1 2 100 10 0 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2
    element elastomericBearingBoucWen 2 1 2 100 10 0 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2 -orient 1 1 0
    drive 2 2 {0.05}
    set along [expr {10 / 3. / sqrt(2)}]
    near [answersOver 1 {concat [shearOf 1 2] [shearOf 2 2]}] [list [expr {10 / 3.}] 0 $along $along] 1e-6
    near [eleResponse 1 z] [list [expr {1 / 3.}] 0] 1e-6
}

scenario "a Newton correction that meets the tolerance at the last iteration is a solution" {
    standing 2
    fix 2 0 1 1
    # From z = 0 the third correction of the linear root is zero.
    element elastomericBearingBoucWen 1 1 2 100 10 0 0 2 1 0.5 0.5 -P 1 -Mz 2 -iter 3 1e-12
    drive 2 1 {-0.05}
    near [answersOver 1 {shearOf 1}] [expr {10 / 3.}] 1e-6
    standing 2
    fix 2 0 1 1
    element elastomericBearingBoucWen 1 1 2 100 10 0 0 2 1 0.5 0.5 -P 1 -Mz 2 -iter 2 1e-12
    drive 2 1 {-0.05}
    defineStatics
    holds {[prints {analyze 1} "did not find the hysteretic evolution parameter z after 2 iterations"] < 0}
}

scenario "a fibre-reinforced bearing without its hysteretic and rate terms follows its backbone" {
    standing 2
    fix 2 0 1 1
    element elastomericBearingUFRP 1 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1 -Mz 2
    drive 2 1 {0.2}
    set u -0.2
    set a [expr {abs($u)}]
    near [answersOver 1 {shearOf 1}] [expr {10 * $u + 5 * $a * $u - 3 * $u**3 + 2 * $a * $u**3 + $u**5}] 1e-6
    equal [eleResponse 1 basicStiffness] {}
    prints {print ele 1} "uy: 0.05\n  a1: 10  a2: 5  a3: -3  a4: 2  a5: 1\n  b: 0  c: 0\n  eta: 1  beta: 0.5  gamma: 0.5\n  Material ux: 1  Material rz: 2\n  shearDistI: 0.5  addRayleigh: 0  mass: 0\n  maxIter: 25  tol: 1e-12\n"
}

scenario "the Bouc-Wen and fibre-reinforced commands take their defaults and refuse bad words" {
    standing 3
    element elastomericBearingBoucWen 1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2 -iter 30
    prints {print ele 1} "type: ElastomericBearingBoucWen3d\n*  eta: 1  beta: 0.5  gamma: 0.5\n  Material ux: 1  Material rx: 2  Material ry: 2  Material rz: 2\n  shearDistI: 0.5  addRayleigh: 0  mass: 0\n  maxIter: 25  tol: 1e-12\n"
    foreach {words message} {
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2} "got 3 materials, but want 4 materials"
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -P 1 -My 2 -Mz 2} "got 4 materials, but want 4 materials"
        {1 1 2 0 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2} "kInit must be positive"
        {1 1 2 100 10 0.1 0.2 0.9 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2} "mu must be at least 1"
        {1 1 2 100 10 0.1 0 2 1 0.5 g -P 1 -T 2 -My 2 -Mz 2} "WARNING invalid gamma\nelastomericBearingBoucWen element: 1\n"
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2 -iter x 1e-9} "WARNING invalid maxIter\n"
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2 -Mz 2 -iter 5 t} "WARNING invalid tol\n"
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2 -My 2} "got 3 materials"
        {1 1 2 100 10 0.1 0 2 1 0.5 0.5 -P 1 -T 2} "insufficient arguments\n*Want: elastomericBearingBoucWen eleTag iNode jNode kInit fy alpha eta beta gamma -P matTag -T matTag"
    } {
        fails [list element elastomericBearingBoucWen {*}$words] $message
    }
    fails {element elastomericBearingUFRP 2 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1 -Mz 2} "elastomericBearingUFRP command only works when ndm is 2, ndm: 3"
    near [getEleTags] 1

    standing 2
    element elastomericBearingUFRP 1 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -Mz 2 -P 1 -iter 7 1e-9 -doRayleigh
    prints {print ele 1} "shearDistI: 0.5  addRayleigh: 1  mass: 0\n  maxIter: 7  tol: 1e-09\n"
    foreach {words message} {
        {2 1 2 0 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1 -Mz 2} "uy must be positive"
        {2 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1 -P 2} "got 2 materials, but want 2 materials"
        {2 1 2 0.05 10 5 -3 2 1 0 c 1 0.5 0.5 -P 1 -Mz 2} "WARNING invalid c\nelastomericBearingUFRP element: 2\n"
        {2 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1 -Mz 2 -orient 0 1 0} "insufficient arguments after -orient flag"
        {2 1 2 0.05 10 5 -3 2 1 0 0 1 0.5 0.5 -P 1} "insufficient arguments\n*Want: elastomericBearingUFRP eleTag"
    } {
        fails [list element elastomericBearingUFRP {*}$words] $message
    }
    near [getEleTags] 1
}

# An upright bearing of ten layers of 0.01 with shims of 0.002, rubber of G 1 and K 2000,
# outer diameter 0.5 and inner diameter d1; its top moves as `drives` says.
proc modifiedBearing {d1 args} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
    element elastomericBearingBoucWenMod 1 1 2 100 10 1 2000 $d1 0.5 0.002 0.01 10 0 0 2 2 0.5 0.5 \
        {*}$args -orient 0 0 1 0 1 0
}

scenario "the modified Bouc-Wen shear takes the root of its implicit step" {
    modifiedBearing 0
    fix 2 1 0 1 1 1 1
    drive 2 2 {0.05 0.1}
    # With beta + gamma = 1 and eta = 2: z - zn = du (1 - z^2) / uy, uy = 0.1.
    set first [expr {sqrt(2) - 1}]
    set second [expr {-1 + sqrt(1 + 2 * ($first + 0.5))}]
    near [answersOver 2 {lindex [eleResponse 1 basicForce] 1}] [list [expr {10 * $first}] [expr {10 * $second}]] 1e-6
    near [eleResponse 1 z] [list $second 0] 1e-6
}

scenario "the modified bearing's axial, torsional and rocking stiffnesses follow its geometry" {
    foreach d1 {0 0.1} {
        modifiedBearing $d1
        fix 2 1 1 0 0 0 0
        drive 2 3 {0.001}
        drive 2 4 {0.002}
        drive 2 6 {0.003}
        answersOver 1 {}
        set S [expr {(0.5 - $d1) / 0.04}]
        if {$d1 == 0} {
            set F 1.0
        } else {
            set r [expr {0.5 / $d1}]
            set F [expr {($r + 1) / ((1 - $r) * log($r)) + ($r * $r + 1) / (($r - 1) ** 2)}]
        }
        set Ec [expr {1 / (1 / (6 * $S * $S * $F) + 1.3333333333333333 / 2000)}]
        set I [expr {3.14159 / 64 * (0.5 ** 4 - $d1 ** 4)}]
        set Kv [expr {3.14159 / 4 * (0.25 - $d1 * $d1) * $Ec / 0.1}]
        # Rotation about X is about local -z; about Z it twists.
        lassign [eleResponse 1 basicForce] P - - T My Mz
        near [list $P $T $Mz] [list [expr {$Kv * 0.001}] [expr {2 * $I / 0.1 * 0.003}] \
            [expr {-$I * $Ec / 0.3 * 0.002}]] 1e-5
    }
}

scenario "bad modified bearing commands fail; the bearing is not saved" {
    modifiedBearing 0
    fails {element elastomericBearingBoucWenMod 2 1 2 100 10 1 2000 0 0.5 0.002 0.01 10 0 0 2 2 0.5} "Want: ElastomericBearingBoucWenMod eleTag"
    fails {element elastomericBearingBoucWenMod 2 1 2 100 10 1 2000 0 0.5 0.002 0.01 10 0 0 2 2 0.5 0.5 -mass m} "WARNING element ElastomericBeamringMod3d tag: 2 error reading -mass data\n"
    fails {element elastomericBearingBoucWenMod 2 1 2 100 10 1 2000 0 0.5 0.002 0.01 10 0 0 2 2 0.5 0.5 -TMod 23 1 0 0} "error reading -TMod data"
    fails {element elastomericBearingBoucWenMod 2 1 2 100 10 1 2000 0 0.5 0.002 0.01 x 0 0 2 2 0.5 0.5} "WARNING element ElastomericBeamringMod3d tag: 2 error reading data\n"
    fails {element elastomericBearingBoucWenMod 2 1 2 100 10 1 2000 0 0.5 0.002 0.01 10 0 0 2 2 0.5 0.5 -orient 1 0 0 1} "need 3 or 6 values"
    equal [llength [getEleTags]] 1
    database File saved
    fails {save 1} "ElastomericBearingBoucWenMod3d::sendSelf() - the bearing cannot be saved."
}
