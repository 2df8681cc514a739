# Each parameter of the gradient tables' rows tells the value of the quantity it names, before and
# after an update: the same rows, held to their definitions.
package require check
namespace eval gradientSweep {
    variable checking values
    # E reaches the torsion's elastic law of a fibre section in space as well, and the two laws
    # of the bearing's friction: such a parameter names two values until it is given one.
    variable valueOptions {
        {a section's*: Fiber sectionInSpace} {unread {E "hold different values, 200000 and 10000"}}
        {a beam's*: dispBeamColumn* frame3d} {unread {E "hold different values, 200000 and 10000"}}
        {*agrees with differences: forceBeamColumn frame3d}
            {unread {E "hold different values, 200000 and 10000"}}
        {a beam or bar*: forceBeamColumn frame3d}
            {unread {E "hold different values, 200000 and 10000"}}
        {*: forceBeamColumn shakenFrame3d} {unread {E "hold different values, 200000 and 10000"}}
        {*: FPBearingPTV whole} {unread {E "hold different values, 100000000 and 1000"}}
    }
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams
               gradientsOfDevices gradientsOfWrappers} {
    source $testDirectory/$table.tcl
}

# The words that the gradient tables leave out, of every type that takes one: the constants that
# give no sensitivity, stages, switches, permeabilities, pressures, integration points, masses
# and loads. A stage is a whole number, updated to another.
set stage {updated {updateMaterialStage 1 materialState 1}}
gradientSweep::table "a uniaxial law tells the value of each of its words" [list \
    [list values Elastic law {uniaxialMaterial Elastic 1 @Epos=2e5 @eta=3 @Eneg=1e5}] \
    [list values Elastic law {uniaxialMaterial Elastic 1 @E=2e5 0 1e5} \
         {unread {E "(in ElasticMaterial) does not tell its value"}}] \
    [list values Elastic2 law {uniaxialMaterial Elastic2 1 2e5 @eta=3} \
         {words {zeroE {element 1 zeroE}} zeroE @zeroE=0 updated {zeroE 0}}] \
    [list values HookGap law {uniaxialMaterial HookGap 1 2e5 -0.001 @eta=0.001}] \
    [list values HookGap law {uniaxialMaterial HookGap 1 2e5 -0.002 @eta=0.001} \
         {unread {eta "(in HookGap) does not tell its value"}}] \
    [list values Viscous law {uniaxialMaterial Viscous 1 @C=100 @Alpha=0.5 @minVel=1e-8}] \
    [list values Bilinear law {uniaxialMaterial Bilinear 1 @elstk=2e5 @fyieldPos=400 \
         @fyieldNeg=-400 @alfa=0.02 @alfaCap=-0.1 @capDispPos=0.05 @capDispNeg=-0.05 \
         @flagCapenv=0 @Resfac=0.2 0 0 0} {updated {flagCapenv 0}}] \
    [list values Steel01Thermal law \
         {uniaxialMaterial Steel01Thermal 1 400 2e5 0.02 @a1=0.02 @a2=2 @a3=0.03 @a4=3}] \
    [list values SmoothPSConcrete law \
         {uniaxialMaterial SmoothPSConcrete 1 30 6 3e4 @epsco=0.002 @epsu=0.005 @eta=0.2}] \
    [list values FRPConfinedConcrete law {uniaxialMaterial FRPConfinedConcrete 1 @fc1=35 @fc2=30 \
         @epsco=-0.002 @D=300 @c=25 @Ej=230000 @Sj=0 @tj=0.5 @eju=0.015 @S=100 @fyh=400 \
         @dlong=16 @dtrans=8 @Es=200000 @vo=0.2 @k=0.6}] \
    [list values ConfinedConcrete01 law {uniaxialMaterial ConfinedConcrete01 1 S1 @fc=30 30000 \
         -epscu @epscu=0.02 -nu 0 200 10 100 400 200000 0.01 10 16}] \
]

# The words of a soil that has stages name it by its tag. A class's stage is every object's, so its
# update gives it the stage it starts with.
proc ofSoil {args} {
    set words {}
    foreach name $args {
        lappend words $name [list element 1 $name 1]
    }
    return [list words $words]
}
set stressDensity {1.8 0.7 250 0.6 0.25 0.58 0.023 230 65 79 16 1 0.86 0 0.3 1.4 98.1 0.877 0.877
    0.873 0.87 0.86 0.85 0.833 0.82 0.81 0.8 0.895 1 10 30 50 100 200 400 800 1600 3200 0 0 0 0
    0 0}
set manzari {125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42}
gradientSweep::table "a multi-dimensional law tells the value of each of its words" [list \
    [list values ElasticIsotropic solidLaw {nDMaterial ElasticIsotropic 1 2e4 0.3 @rho=1.5}] \
    [list values PressureDependentElastic3D solidLaw \
         {nDMaterial PressureDependentElastic3D 1 2e4 @nu=0.3 @rho=1.5}] \
    [list values J2Plasticity solidLaw {nDMaterial J2Plasticity 1 2e4 @G=1e4 20 30 10 100}] \
    [list values DruckerPrager solidLaw {nDMaterial DruckerPrager 1 2e4 @shearModulus=1e4 \
         @cohesiveIntercept=20 @frictionalStrength=0.1 @nonassociativeTerm=0.05 0 0 0 0 0 0} \
         {materialState @materialState=2 updated {materialState 2}}] \
    [list values TruncatedDP solidLaw {nDMaterial TruncatedDP 1 3 @rho=1.5 1e4 2e4 0.2 20 -10}] \
    [list values AcousticMedium fluid \
         {nDMaterial AcousticMedium 1 2.2 1 @gamma=0.1; element AC3D8 1 1 2 3 4 5 6 7 8 1}] \
    [list values MultiaxialCyclicPlasticity solidLaw \
         {nDMaterial MultiaxialCyclicPlasticity 1 2.0 2.2e5 9e4 10 1000 1e4 2 0.5 0.5} \
         [list {*}[ofSoil updateMaterialStage] stage @updateMaterialStage=2 \
              updated {updateMaterialStage 2}]] \
    [list values BoundingCamClay solidLaw \
         {nDMaterial BoundingCamClay 1 1.8 1.0 1000 1.5 300 0.0 0.3 50 1.5} \
         {state @materialState=1 updated {materialState 1}}] \
    [list values ManzariDafalias solidLaw "nDMaterial ManzariDafalias 1 $manzari" \
         [list {*}[ofSoil updateMaterialStage materialState IntegrationScheme Jacobian \
                      refShearModulus poissonRatio voidRatio] \
              values {@updateMaterialStage=1 @materialState=1 @IntegrationScheme=2 @Jacobian=1
                      @refShearModulus=125 @poissonRatio=0.05 @voidRatio=0.8} \
              updated {updateMaterialStage 1 materialState 1 IntegrationScheme 2 Jacobian 1}]] \
    [list values CycLiqCP solidLaw {nDMaterial CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.2 20 0.8 \
                                        0.8 2.0} \
         [list {*}[ofSoil updateMaterialStage] stage @updateMaterialStage=0 \
              updated {updateMaterialStage 0}]] \
    [list values StressDensityModel planeLaw [list nDMaterial StressDensityModel 1 {*}$stressDensity] \
         [list {*}[ofSoil updateMaterialStage materialState] \
              stages {@updateMaterialStage=0 @materialState=0} \
              updated {updateMaterialStage 0 materialState 1}]] \
    [list values PressureIndependMultiYield solidLaw \
         {nDMaterial PressureIndependMultiYield 1 3 2.0 9e4 2.2e5 10 0.1} \
         [list {*}[ofSoil updateMaterialStage shearModulus bulkModulus frictionAngle cohesion] \
              values {@updateMaterialStage=0 @shearModulus=9e4 @bulkModulus=2.2e5
                      @frictionAngle=0 @cohesion=10} {*}$stage]] \
    [list values PressureDependMultiYield solidLaw \
         {nDMaterial PressureDependMultiYield 1 3 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 \
              1 0 0} \
         [list {*}[ofSoil updateMaterialStage shearModulus bulkModulus] \
              values {@updateMaterialStage=0 @shearModulus=9e4 @bulkModulus=2.2e5} {*}$stage]] \
    [list values PressureDependMultiYield02 solidLaw \
         {nDMaterial PressureDependMultiYield02 1 3 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 \
              0.3 0.0} \
         [list {*}[ofSoil updateMaterialStage shearModulus bulkModulus frictionAngle cohesion] \
              values {@updateMaterialStage=0 @shearModulus=9e4 @bulkModulus=2.2e5
                      @frictionAngle=36 @cohesion=0.1} {*}$stage]] \
    [list values FluidSolidPorous solidLaw \
         {nDMaterial PressureDependMultiYield 2 3 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 \
              1 0 0
          nDMaterial FluidSolidPorous 1 3 2 2.2e5} \
         [list {*}[ofSoil updateMaterialStage combinedBulkModulus] \
              values {@updateMaterialStage=0 @combinedBulkModulus=2.2e5} {*}$stage]] \
    [list values InitialStateAnalysisWrapper solidLaw \
         {nDMaterial PressureIndependMultiYield 2 3 2.0 9e4 2.2e5 10 0.1
          nDMaterial InitialStateAnalysisWrapper 1 2 3} \
         [list {*}[ofSoil updateMaterialStage shearModulus bulkModulus frictionAngle cohesion] \
              values {@updateMaterialStage=0 @shearModulus=9e4 @bulkModulus=2.2e5
                      @frictionAngle=0 @cohesion=10} {*}$stage]] \
]

set rc {uniaxialMaterial Concrete01 2 -30 -0.002 -6 -0.006
        uniaxialMaterial Concrete01 3 -25 -0.002 -5 -0.005
        uniaxialMaterial Steel01 1 400 2e5 0.02}
set steel {uniaxialMaterial Steel01 1 400 2e5 0.02}
gradientSweep::table "a section tells the value of each of its words" [list \
    [list values Elastic sectionAlone {section Elastic 1 2e5 0.01 1e-4 @G=8e4 @alpha=0.8}] \
    [list values Elastic sectionInSpace \
         {section Elastic 1 2e5 0.01 1e-4 2e-4 8e4 1e-4 @alphaY=0.8 @alphaZ=0.7}] \
    [list values ElasticTube sectionAlone {section ElasticTube 1 2e5 0.2 0.01 @G=8e4}] \
    [list values RCSection2d sectionAlone "$rc
         section RCSection2d 1 2 3 1 500 300 40 1000 1200 @Aside=400 6 2 2"] \
    [list values RCSection2d sectionAlone "$rc
         section RCSection2d 1 2 3 1 500 @b=300 40 1000 1200 400 6 2 2" \
         {unread {b "hold different values, 0.02 and 300"}}] \
    [list values RCSection2d sectionAlone "$rc
         section RCSection2d 1 2 3 1 500 300 40 1000 1200 400 6 2 2" \
         {As @As=0 unread {As "(in RCSectionIntegration) does not tell its value"}}] \
    [list values RCTBeamSectionUniMat2d sectionAlone "$rc
         section RCTBeamSectionUniMat2d 1 2 3 1 @d=500 @bw=300 @beff=800 @hf=100 @Atop=1000 \
             @Abottom=1200 @flcov=30 @wcov=40 2 2 4 4 2 2"] \
]

set section {section Elastic 1 2e5 0.01 1e-4}
set byRule {prefix integration}
gradientSweep::table "a beam integration tells the value of each of its words" [list \
    [list values HingeRadau frame \
         "$section\nelement forceBeamColumn 1 1 2 1 HingeRadau 1 @lpI=0.3 1 @lpJ=0.2 1" $byRule] \
    [list values HingeRadau frame "$section\nelement forceBeamColumn 1 1 2 1 HingeRadau 1 0.2 1 0.2 1" \
         {prefix integration lp @lp=0.2}] \
    [list values HingeRadau frame "$section\nelement forceBeamColumn 1 1 2 1 HingeRadau 1 0.3 1 0.2 1" \
         {prefix integration lp @lp=0.3 unread {lp "does not tell its value"}}] \
    [list values RegularizedHinge frame "$section
         element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 5 1 0.1 @zetaI=0.05 1 0.1 \
             @zetaJ=0.04 1" $byRule] \
    [list values RegularizedHinge frame "$section
         element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 5 1 0.1 0.05 1 0.1 0.05 1" \
         {prefix integration zeta @zeta=0.05}] \
    [list values LowOrder frame \
         "$section\nelement forceBeamColumn 1 1 2 1 LowOrder 3 1 1 1 @xc1=0 @xf1=0.5 @xf2=1 @wc1=0.2" \
         {words {xc1 {element 1 integration xc 1} xf1 {element 1 integration xf 1}
                 xf2 {element 1 integration xf 2} wc1 {element 1 integration wc 1}}}] \
    [list values UserDefined frame "$section
         element forceBeamColumn 1 1 2 1 UserDefined 3 1 1 1 0.1 @pt2=0.5 0.9 0.3 0.4 @wt3=0.3" \
         {words {pt2 {element 1 integration pt 2} wt3 {element 1 integration wt 3}}}] \
]

# A drained u-p element whose permeabilities are those of the words.
gradientSweep::table "an element tells the value of each of its words" [list \
    [list values truss spring "$steel\nelement truss 1 1 2 @A=1.5 1 -rho @rho=2.5"] \
    [list values quad plane {nDMaterial ElasticIsotropic 1 2e4 0.3
         element quad 1 1 2 3 4 1.0 PlaneStrain 1 @pressure=2.5}] \
    [list values quadUP plane {nDMaterial ElasticIsotropic 1 2e4 0.3
         element quadUP 1 1 2 3 4 1.0 1 2e6 @rho=1.2 @hPerm=1e-4 @vPerm=2e-4} {ndf 3}] \
    [list values brickUP solid {nDMaterial ElasticIsotropic 1 2e4 0.3
         element brickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 @hPerm=1e-4 @vPerm=2e-4 2e-4} \
         {ndf 4 pull force}] \
    [list values brickUP solid {nDMaterial ElasticIsotropic 1 2e4 0.3
         element brickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 1e-4 @vPerm=2e-4 3e-4} \
         {ndf 4 pull force unread {vPerm "(in BrickUP) does not tell its value"}}] \
    [list values SSPquadUP plane {nDMaterial ElasticIsotropic 1 2e4 0.3
         element SSPquadUP 1 1 2 3 4 1 1.0 2e6 1.0 @hPerm=1e-4 @vPerm=2e-4 0.5 1e-5} \
         {ndf 3 pressureUpperSide @pressureUpperSide=0 pressureLeftSide @pressureLeftSide=0}] \
    [list values SSPbrickUP solid {nDMaterial ElasticIsotropic 1 2e4 0.3
         element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 @xPerm=1e-4 @yPerm=2e-4 @zPerm=3e-4 0.5 \
             1e-5} {ndf 4 pull force}] \
]

# A node's masses and a load's values, in the plane cantilever.
gradientSweep::table "a node or a load tells the value of each of its words" [list \
    [list values node frame "$section\nelement elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1
                             mass 2 @mass1=0.5 @mass2=0.6 0.1" \
         {words {mass1 {node 2 mass 1} mass2 {node 2 mass 2}}}] \
    [list values node frame "$section\nelement elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1
                             mass 2 0.5 0.5 0.1" \
         {words {massXY {node 2 mass xy}} massXY @massXY=0.5}] \
    [list values node frame "$section\nelement elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1
                             mass 2 0.5 0.6 0.1" \
         {words {massXY {node 2 mass xy}} massXY @massXY=0.5
          unread {massXY "(in Node) does not tell its value"}}] \
    [list values node frame "$section\nelement elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1" \
         {words {mass3 {node 2 mass 3}} mass3 @mass3=0}] \
    [list values beamLoads frame "$section\nelement elasticBeamColumn 1 1 2 0.01 2e5 1e-4 1
         pattern Plain 3 Constant {eleLoad -ele 1 -type -beamUniform @wy=3.5 @wx=1.5}
         pattern Plain 4 Constant {eleLoad -ele 1 -type -beamPoint @P=2.5 @x=0.4 @N=0.5}" \
         {words {wy {loadPattern 3 elementLoad 1 wy} wx {loadPattern 3 elementLoad 1 wx}
                 P {loadPattern 4 elementPointLoad 1 P} x {loadPattern 4 elementPointLoad 1 x}
                 N {loadPattern 4 elementPointLoad 1 N}}}] \
]
