# The gradients of the sections, in a zero-length section and in the beams, and of the springs,
# each driven past yield and back.
package require check
source $testDirectory/gradientSweep.tcl

set steel {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02}
# Five fibres across the depth, as plane fibres and in space.
set fibres {fiber 0 0 0.02 1; fiber 0.125 0 0.02 1; fiber -0.125 0 0.02 1
            fiber 0.25 0 0.02 1; fiber -0.25 0 0.02 1}
set spaceFibres {fiber 0 0 0.02 1; fiber 0.125 0.1 0.02 1; fiber -0.125 -0.1 0.02 1
                 fiber 0.25 -0.1 0.02 1; fiber -0.25 0.1 0.02 1}
set fiberSection "$steel\nsection Fiber 1 {$fibres}"
set spaceSection "$steel\nsection Fiber 1 -GJ 1e4 {$spaceFibres}"
# Hinges of the fibre section about an elastic interior of the same stiffness, whose lengths are
# the parameters.
set hinges "[string map {@E=2e5 2e5} $fiberSection]\nsection Elastic 2 2e5 0.1 0.003125"
# The abscissa of the far end of a bar or a cantilever.
set byCoordinate {words {x {node 2 coord 1}}}
# Three sections at points and weights of the user's.
set userPoints [string map {@E=2e5 2e5 @fy=400 400} $fiberSection]
set userRule "UserDefined 3 1 1 1 @pt1=0.1 0.5 0.9 @wt1=0.3 0.4 0.3"
set spaceHinges "[string map {@E=2e5 2e5} $spaceSection]
                 section Elastic 2 2e5 0.1 0.003125 0.0008 8e4 1e-4"
set ndSection "nDMaterial J2BeamFiber 1 @E=2e5 @nu=0.3 @sigmaY=400 @Hiso=1000 @Hkin=3000
               section NDFiber 1 {$fibres}"
set spaceNDSection "nDMaterial ElasticIsotropic 1 @E=2e5 @nu=0.3
                    section NDFiber 1 {$spaceFibres}"
# Its words for the yield stress and the modulus are those of Steel01 too.
set shear {uniaxialMaterial Hardening 2 2e4 40 0 @H_kin=2e4}
# Under load control a section that yields through and through cycles in Newton's iteration when it
# unloads; a line search brings it back.
set throughout {algorithm NewtonLineSearch}
set momentSteel {uniaxialMaterial Steel01 1 @fy=400 2e5 @b=0.02}
# Layouts, in millimetres. An update of a dimension keeps the section's axis where it was, as a new
# section would not: the reinforced section, whose axis is not one of symmetry, is compared with
# runs that update it.
set wideFlange "uniaxialMaterial Steel01 1 400 2e5 0.02
                section WFSection2d 1 1 @d=300 @tw=10 @bf=200 @tf=15 4 2"
set reinforced "uniaxialMaterial Concrete01 2 -30 -0.002 -6 -0.006
                uniaxialMaterial Concrete01 3 -25 -0.002 -5 -0.005
                uniaxialMaterial Steel01 1 400 2e5 0.02
                section RCSection2d 1 2 3 1 @d=500 300 @cover=40 @Atop=1000 @Abottom=1200 400 6 2 2"
set plainFibres "uniaxialMaterial Steel01 1 400 2e5 @b=0.02\nsection Fiber 3 {$fibres}"
# A square of fibres of a law that hardens both ways, and with it a shear that the interpolating
# beams see; pushed so far that the axial force bends the curvature-based beams past the plain one.
set hardening "uniaxialMaterial Hardening 1 2 @sigmaY=2 0.1 0.1
               section Fiber 1 {patch rect 1 8 1 -0.5 -0.5 0.5 0.5}"
set hardeningWithShear "$hardening
                        uniaxialMaterial Elastic 2 20
                        section Aggregator 3 2 Vy -section 1"
set deepPush {load {-0.05 0.2437 0} steps 10 path {0 1 -1 0} algorithm NewtonLineSearch}

gradientSweep::table "a section's gradients agree with differences" [list \
    [list agrees Elastic sectionAlone {section Elastic 1 @E=2e5 @A=0.01 @I=1e-4} {elastic 1}] \
    [list agrees Elastic sectionInSpace \
         {section Elastic 1 @E=2e5 @A=0.01 @Iz=1e-4 @Iy=2e-4 @G=8e4 @J=1e-4} \
         {elastic 1 load {-10 0 0 2 1.5 3}}] \
    [list agrees ElasticTube sectionAlone {section ElasticTube 1 @E=2e5 @d=0.2 @tw=0.01 8e4} \
         {elastic 1}] \
    [list agrees ElasticWarpingShear sectionAlone \
         {section ElasticWarpingShear 1 @E=2e5 @A=0.01 @I=1e-4 8e4 0.8 1e-4 1e-6 1e-6} \
         {elastic 1}] \
    [list agrees Fiber sectionAlone $fiberSection] \
    [list agrees Fiber sectionInSpace $spaceSection] \
    [list agrees NDFiber sectionAlone $ndSection {load {-10 5 4.5} held {0 0 0}}] \
    [list agrees NDFiber sectionInSpace $spaceNDSection \
         {elastic 1 load {-10 5 5 2 1.5 3} held {0 0 0 0 0 0}}] \
    [list agrees BeamFiber sectionInSpace "nDMaterial ElasticIsotropic 2 @E=2e5 @nu=0.3
                                           nDMaterial BeamFiber 1 2
                                           section NDFiber 1 {$spaceFibres}" \
         {elastic 1 load {-10 5 5 2 1.5 3} held {0 0 0 0 0 0}}] \
    [list agrees Uniaxial sectionAlone "$momentSteel\nsection Uniaxial 1 1 Mz" \
         [list load {0 0 500} held {1 1 0} {*}$throughout]] \
    [list agrees Aggregator sectionAlone "$momentSteel\nsection Elastic 3 2e5 0.01 1e-4
                                     section Aggregator 1 1 Mz -section 3" \
         [list load {-10 0 500} {*}$throughout]] \
    [list agrees Aggregator sectionAlone "$plainFibres\n$shear
                                     section Aggregator 1 2 Vy -section 3" \
         {load {-10 50 4.5} held {0 0 0}}] \
    [list agrees Parallel sectionAlone "$momentSteel\nsection Elastic 2 2e5 0.01 1e-4
                                   section Fiber 3 {fiber 0.25 0 0.02 1; fiber -0.25 0 0.02 1}
                                   section Parallel 1 2 3" [list load {-10 0 5} {*}$throughout]] \
    [list agrees WFSection2d sectionAlone $wideFlange [list load {-1e3 0 3.9e8} {*}$throughout]] \
    [list agrees RCSection2d sectionAlone $reinforced {load {-1e5 0 2e8} rerun update}] \
]

gradientSweep::table "a beam's gradients agree with differences" [list \
    [list agrees elasticBeamColumn frame \
         {element elasticBeamColumn 1 1 2 @A=0.01 @E=2e5 @I=1e-4 1} {elastic 1}] \
    [list agrees elasticBeamColumn frame3d \
         {element elasticBeamColumn 1 1 2 @A=0.01 @E=2e5 @G=8e4 @J=1e-4 @Iy=2e-4 @Iz=1e-4 1} \
         {elastic 1 load {-10 2.5 1.5 0.5 0 0}}] \
    [list agrees dispBeamColumn frame "$fiberSection\nelement dispBeamColumn 1 1 2 4 1 1"] \
    [list agrees dispBeamColumn frame3d "$spaceSection\nelement dispBeamColumn 1 1 2 4 1 1"] \
    [list agrees dispBeamColumn frame \
         "$hinges\nelement dispBeamColumn 1 1 2 1 HingeRadau 1 @lpI=0.24 1 0.24 2" \
         {load {-10 3.5 0}}] \
    [list agrees dispBeamColumn frame3d \
         "$spaceHinges\nelement dispBeamColumn 1 1 2 1 HingeRadau 1 @lpI=0.24 1 0.24 2" \
         {load {-10 1.8 0.9 0 0 0}}] \
    [list agrees forceBeamColumn frame "$fiberSection\nelement forceBeamColumn 1 1 2 4 1 1"] \
    [list agrees dispBeamColumn frame "$plainFibres\nelement dispBeamColumn 1 1 2 4 3 1" \
         "length @x=2 $byCoordinate"] \
    [list agrees forceBeamColumn frame "$plainFibres\nelement forceBeamColumn 1 1 2 4 3 1" \
         "length @x=2 $byCoordinate"] \
    [list agrees forceBeamColumnCBDI frame \
         "$fiberSection\nelement forceBeamColumnCBDI 1 1 2 4 1 1"] \
    [list agrees forceBeamColumnCBDI frame \
         "$hardening\nelement forceBeamColumnCBDI 1 1 2 5 1 1" $deepPush] \
    [list agrees forceBeamColumnCBDI frame "$hardening\nelement forceBeamColumnCBDI 1 1 2 5 1 1" \
         [dict replace $deepPush load {0 0.2437 0} path {0 1 1 -1 0}]] \
    [list agrees forceBeamColumnCSBDI frame \
         "$hardeningWithShear\nelement forceBeamColumnCSBDI 1 1 2 5 3 1" $deepPush] \
    [list agrees forceBeamColumn frame \
         "$hinges\nelement forceBeamColumn 1 1 2 1 HingeRadau 1 @lpI=0.24 1 0.24 2"] \
    [list agrees dispBeamColumn frame "$userPoints\nelement dispBeamColumn 1 1 2 1 $userRule" \
         {words {pt1 {element 1 pt 1} wt1 {element 1 wt 1}}}] \
    [list agrees forceBeamColumn frame "$userPoints\nelement forceBeamColumn 1 1 2 1 $userRule" \
         {words {pt1 {element 1 pt 1} wt1 {element 1 wt 1}}}] \
    [list agrees dispBeamColumn frame "$hinges
                                       element dispBeamColumn 1 1 2 1 RegularizedHinge Lobatto 4 \
                                           1 @lpI=0.3 @zetaI=0.05 1 0.3 0.05 2"] \
    [list agrees dispBeamColumn frame "$wideFlange\nelement dispBeamColumn 1 1 2 4 1 1" \
         {load {-1e3 2.02e8 0}}] \
    [list agrees dispBeamColumn shakenFrame "$fiberSection\nelement dispBeamColumn 1 1 2 4 1 1"] \
    [list agrees forceBeamColumn shakenFrame \
         "$fiberSection\nelement forceBeamColumn 1 1 2 4 1 1" {mass 0.011}] \
    [list agrees dispBeamColumn shakenFrame \
         "$fiberSection\nelement dispBeamColumn 1 1 2 4 1 1\nrayleigh 0 0 2e-4 0"] \
    [list agrees elasticBeamColumn shakenFrame \
         "element elasticBeamColumn 1 1 2 @A=0.01 @E=2e5 @I=1e-4 1\nrayleigh 0 0 2e-4 0" \
         {elastic 1}] \
    [list agrees elasticBeamColumn shakenFrame \
         {element elasticBeamColumn 1 1 2 @A=0.01 @E=2e5 @I=1e-4 1} {elastic 1}] \
    [list agrees dispBeamColumnWithSensitivity frame3d \
         "$spaceSection\nelement dispBeamColumnWithSensitivity 1 1 2 4 1 1"] \
    [list agrees dispBeamColumnThermal frame \
         "$steel\nsection FiberThermal 1 {$fibres}\nelement dispBeamColumnThermal 1 1 2 4 1 1"] \
    [list agrees dispBeamColumnWithSensitivity frame \
         "$fiberSection\nelement dispBeamColumnWithSensitivity 1 1 2 4 1 1"] \
]

# A fibre law asked once more after the commit starts again from the sensitivities of the step's
# start, or stays with those of the state where they were committed.
set beamOfFibres "[string map {@nu=0.3 0.3} $ndSection]
                  element forceBeamColumn 1 1 2 4 1 1"
gradientSweep::table "a section's and a beam's gradients by command agree with differences" [concat \
    [lmap mode {byCommand again} {
        list agrees NDFiber sectionAlone $ndSection \
            [list load {-10 5 4.5} held {0 0 0} gradients $mode]
    }] \
    [lmap mode {byCommand again} {
        list agrees forceBeamColumn frame $beamOfFibres [list gradients $mode]
    }]]

# Nine fibres that warp, of a law that hardens both ways, on a cantilever that warps.
set ndWarping "nDMaterial J2BeamFiber 1 @E=2e5 @nu=0.3 @sigmaY=400 @Hiso=1000 @Hkin=3000
               section NDFiberWarping 1 {
                   foreach y {-0.2 -0.15 -0.1 -0.05 0 0.05 0.1 0.15 0.2} {fiber \$y 0 0.05 1}
               }"
set warpingPath {path {0 0.5 1.0 1.1 1.2 0.4 -0.5 -1.1} steps 1 length 2
                 load {0.75 7.5 1.5 0.75} algorithm {ModifiedNewton -initial}}
# Fibres that differentiate their stress but not their initial tangent, which shapes the decay of
# the warping: a three-dimensional law through the beam fibres' adapter.
set adaptedWarping [string map {"J2BeamFiber 1 @E=2e5 @nu=0.3 @sigmaY=400 @Hiso=1000 @Hkin=3000"
                                "ElasticIsotropic 2 2e5 @nu=0.3
                                 nDMaterial InitStressMaterial 1 2 0"} $ndWarping]

gradientSweep::table "a warping beam's gradients agree with differences" [list \
    [list agrees forceBeamColumnWarping warpingFrame \
         "$ndWarping\nelement forceBeamColumnWarping 1 1 2 1 Lobatto 1 5" $warpingPath] \
    [list warns elasticForceBeamColumnWarping ElasticForceBeamColumnWarping2d warpingFrame \
         "$ndWarping\nelement elasticForceBeamColumnWarping 1 1 2 1 Lobatto 1 5" \
         [dict replace $warpingPath path {0 0.5}]] \
    [list warns forceBeamColumnWarping ForceBeamColumnWarping2d warpingFrame \
         "$adaptedWarping\nelement forceBeamColumnWarping 1 1 2 1 Lobatto 1 5" \
         [dict replace $warpingPath path {0 0.5}]] \
]

gradientSweep::table "a spring's gradients agree with differences" [list \
    [list agrees zeroLength spring "$steel\nelement zeroLength 1 1 2 -mat 1 -dir 1"] \
    [list agrees truss law $steel] \
    [list agrees truss law $steel "length @x=1 $byCoordinate"] \
    [list agrees CoupledZeroLength spring "$steel\nelement CoupledZeroLength 1 1 2 1 1 1"] \
    [list agrees CoupledZeroLength planeLink "$steel\nelement CoupledZeroLength 1 1 2 1 2 1" \
         {path {0 1 0.2 1.2} k 2.5e5 load {@Px=600 800}
          words {Px {loadPattern 1 loadAtNode 2 1}}}] \
    [list agrees corotTruss law $steel {element {element corotTruss 1 1 2 1.0 1}}] \
    [list agrees trussSection law "$steel\nsection Uniaxial 2 1 P" \
         {element {element trussSection 1 1 2 2} prefix section}] \
    [list agrees corotTrussSection planeLink "uniaxialMaterial Steel01 1 400 2e5 0.02
                                               section Uniaxial 2 1 P
                                               element corotTrussSection 1 1 2 2" \
         {at {2 0.5} k 1e4 load {@Px=600 150} words {Px {loadPattern 1 loadAtNode 2 1}}
          algorithm NewtonLineSearch}] \
    [list agrees corotTruss planeLink "$steel\nelement corotTruss 1 1 2 @A=0.01 1" \
         {at {2 0.5} k 100 load {@Px=6 1.5} words {Px {loadPattern 1 loadAtNode 2 1}}
          algorithm NewtonLineSearch}] \
    [list agrees Joint2D joint "uniaxialMaterial Steel01 1 @fy=40 @E=2e3 @b=0.2
                                element Joint2D 1 1 2 3 4 5 1 0" {prefix {material 4}}] \
    [list agrees Joint2D joint "uniaxialMaterial Steel01 1 @fy=40 2e3 @b=0.2
                                uniaxialMaterial Elastic 2 @E=4e3
                                element Joint2D 1 1 2 3 4 5 2 2 2 2 1 0" \
         {words {fy {element 1 material 4 fy} b {element 1 material 4 b}
                 E {element 1 material 1 E}}}] \
]

# A cantilever under a uniform load across and along it besides its tip load, still and shaken, and
# shaken by the mass of its tip and of its length under Rayleigh damping, by the initial stiffness
# too where the beam differentiates that term.
set spread {load {-10 2.5 0; eleLoad -ele 1 -type -beamUniform @wy=1.0 @wx=-0.5} words {
    wy {loadPattern 1 elementLoad 1 wy} wx {loadPattern 1 elementLoad 1 wx}}}
set loaded {}
foreach {word damping} {dispBeamColumn {3 0 2e-4 0} forceBeamColumn {3 0 0 0}
                        dispBeamColumnWithSensitivity {3 0 2e-4 0}} {
    set beam "[gradientSweep::script $fiberSection]\nelement $word 1 1 2 4 1 1"
    lappend loaded [list agrees $word frame $beam $spread] \
        [list agrees $word shakenFrame $beam [list mass 0.011 {*}$spread]] \
        [list agrees $word shakenFrame "$beam -mass @rhoA=0.005\nrayleigh $damping" \
             {mass @m=0.011 words {m {node 2 mass xy} rhoA {element 1 rho}}}]
}
gradientSweep::table "a beam's gradients by its loads and masses agree with differences" [list \
    {*}$loaded \
    [list agrees elasticBeamColumn frame "element elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1" \
         [list elastic 1 {*}$spread]] \
    [list agrees forceBeamColumn frame "[gradientSweep::script $fiberSection]
                                        element forceBeamColumn 1 1 2 4 1 1" \
         {load {-10 2.5 0; eleLoad -ele 1 -type -beamUniform @wy=1.0 @wx=-0.5 @a=0.2 @b=0.8} words {
             wy {loadPattern 1 elementLoad 1 wy} wx {loadPattern 1 elementLoad 1 wx}
             a {loadPattern 1 elementLoad 1 a} b {loadPattern 1 elementLoad 1 b}}}] \
]

gradientSweep::table "a beam or bar that gives no sensitivity says so" [list \
    [list warns forceBeamColumn ForceBeamColumn3d frame3d \
         "$spaceSection\nelement forceBeamColumn 1 1 2 4 1 1"] \
    [list warns dispBeamColumn DispBeamColumn2d shakenFrame \
         "$fiberSection\nelement dispBeamColumn 1 1 2 4 1 1\nrayleigh 0 2e-4 0 0"] \
    [list warns forceBeamColumn ForceBeamColumn2d shakenFrame \
         "$fiberSection\nelement forceBeamColumn 1 1 2 4 1 1\nrayleigh 0 0 2e-4 0" {mass 0.011}] \
    [list warns elasticForceBeamColumn ElasticForceBeamColumn2d frame \
         {section Elastic 1 @E=2e5 0.01 1e-4
          element elasticForceBeamColumn 1 1 2 4 1 1}] \
    [list warns ElasticTimoshenkoBeam ElasticTimoshenkoBeam2d frame \
         {element ElasticTimoshenkoBeam 1 1 2 @E=2e5 8e4 0.01 1e-4 0.008 1}] \
    [list warns corotTruss CorotTruss law "uniaxialMaterial Steel01 1 400 2e5 0.02" \
         "element {element corotTruss 1 1 2 1.0 1} length @x=1 $byCoordinate"] \
    [list warns elasticBeamColumn ElasticBeam2d frame \
         "element elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1" "length @x=2 $byCoordinate"] \
    [list warns elasticBeamColumn ElasticBeam3d frame3d \
         "element elasticBeamColumn 1 1 2 0.01 2e5 8e4 1e-4 2e-4 1e-4 1" \
         "length @x=2 $byCoordinate"] \
    [list warns dispBeamColumn DispBeamColumn3d frame3d \
         "[string map {@fy=400 400 @E=2e5 2e5 @b=0.02 0.02} $spaceSection]
          element dispBeamColumn 1 1 2 4 1 1" "length @x=2 $byCoordinate"] \
    [list warns componentElement2d ComponentElement2d frame \
         "uniaxialMaterial Elastic 2 1e9
          element componentElement2d 1 1 2 @A=0.01 2e5 1e-4 1 2 2"] \
]
