# The gradients of the multi-dimensional laws and of the elements that hold them, each driven
# past yield and back.
package require check
source $testDirectory/gradientSweep.tcl

set clay2 {nDMaterial MultiYieldSurfaceClay 1 2 0.0 @G=1e4 @K=2e4 @cohesion=30 0.1 0 100 0 20}
set clay3 {nDMaterial MultiYieldSurfaceClay 1 3 0.0 @G=1e4 @K=2e4 @cohesion=30 0.1 0 100 0 20}
# Under the mean dilatation of a b-bar brick the bulk modulus moves nothing here.
set shearClay {nDMaterial MultiYieldSurfaceClay 1 3 0.0 @G=1e4 2e4 @cohesion=30 0.1 0 100 0 20}
set cone {nDMaterial TruncatedDP 1 3 0 @G=1e4 @K=2e4 @theta=0.2 @alpha=20 @T=-10}
set cone2 {nDMaterial TruncatedDP 1 2 0 @G=1e4 @K=2e4 @theta=0.2 @alpha=20 @T=-10}
set elastic {nDMaterial ElasticIsotropic 1 @E=2e4 @nu=0.3}
set wood {nDMaterial ElasticOrthotropic 1 @Ex=3e4 @Ey=2e4 @Ez=1e4 @vxy=0.2 @vyz=0.3 @vzx=0.1 \
          @Gxy=8e3 @Gyz=6e3 @Gzx=4e3}
# In plane stress only the constants of the plane remain.
set planeWood {nDMaterial ElasticOrthotropic 1 @Ex=3e4 @Ey=2e4 1e4 @vxy=0.2 0.3 0.1 @Gxy=8e3 6e3 4e3}
# The nodes at the middles of the cube's edges, those of the base held.
set midsides {node 9 0.5 0 0; node 10 1 0.5 0; node 11 0.5 1 0; node 12 0 0.5 0
              node 13 0.5 0 1; node 14 1 0.5 1; node 15 0.5 1 1; node 16 0 0.5 1
              node 17 0 0 0.5; node 18 1 0 0.5; node 19 1 1 0.5; node 20 0 1 0.5
              fix 9 1 1 1; fix 10 1 1 1; fix 11 1 1 1; fix 12 1 1 1}
# The abscissa of the base's right corner.
set byCorner {corner @x=1 words {x {node 2 coord 1}}}
# The displacement nodes of the mixed u-p elements, with two DOFs in the plane and three in space,
# where the corners have the pressure too; a new model keeps the nodes and drops the materials.
set sideNodes {model basic -ndm 2 -ndf 2
               node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5; fix 5 1 1}
set edgeNodes "model basic -ndm 3 -ndf 3\n$midsides"
# A drained u-p brick, pushed by forces: no bar joins nodes of four DOFs in space.
set pushed {ndf 4 pull force path {0 10 -10 5} elastic 1}

gradientSweep::table "a multi-dimensional law's gradients agree with differences" [list \
    [list agrees ElasticIsotropic solidLaw $elastic {elastic 1}] \
    [list agrees ElasticIsotropic planeLaw $elastic {elastic 1}] \
    [list agrees ElasticIsotropic planeLaw $elastic \
         {elastic 1 element {element quad 1 1 2 3 4 1.0 PlaneStress 1}}] \
    [list agrees ElasticOrthotropic solidLaw $wood {elastic 1}] \
    [list agrees ElasticOrthotropic planeLaw $planeWood \
         {elastic 1 element {element quad 1 1 2 3 4 1.0 PlaneStress 1}}] \
    [list agrees ElasticOrthotropic solidLaw {nDMaterial ElasticOrthotropic 1 @Ex=2e4 @Ey=1.5e4 \
         @Ez=1e4 @vxy=0.2 @vyz=0.25 @vzx=0.15 @Gxy=8e3 @Gyz=6e3 @Gzx=5e3} {elastic 1}] \
    [list agrees MultiYieldSurfaceClay solidLaw $clay3] \
    [list agrees MultiYieldSurfaceClay planeLaw $clay2] \
    [list agrees InitialStateAnalysisWrapper planeLaw "[string map {"Clay 1" "Clay 2"} $clay2]
                                              nDMaterial InitialStateAnalysisWrapper 1 2 2"] \
    [list agrees InitialStateAnalysisWrapper solidLaw "[string map {"Clay 1" "Clay 2"} $clay3]
                                              nDMaterial InitialStateAnalysisWrapper 1 2 3"] \
    [list agrees TruncatedDP solidLaw $cone {press 10}] \
    [list agrees TruncatedDP planeLaw $cone2 {press 10}] \
    {*}[lmap mode {atEachStep byCommand again} {
        list agrees InitStressMaterial solidLaw \
            "[string map {"Isotropic 1" "Isotropic 2"} $elastic]
             nDMaterial InitStressMaterial 1 2 5" [list elastic 1 gradients $mode]
    }] \
    [list agrees PlaneStrain planeLaw "[string map {"TruncatedDP 1" "TruncatedDP 2"} $cone]
                                       nDMaterial PlaneStrain 1 2" {press 10}] \
    [list agrees PlaneStrain planeLaw "[string map {"Isotropic 1" "Isotropic 2"} $elastic]
                                       nDMaterial PlaneStrain 1 2" {elastic 1}] \
    [list agrees PlaneStress planeLaw "[string map {"TruncatedDP 1" "TruncatedDP 2"} $cone]
                                       nDMaterial PlaneStress 1 2" \
         {press 10 element {element quad 1 1 2 3 4 1.0 PlaneStress 1}}] \
    [list agrees PlaneStress planeLaw "[string map {"Isotropic 1" "Isotropic 2"} $elastic]
                                       nDMaterial PlaneStress 1 2" \
         {elastic 1 element {element quad 1 1 2 3 4 1.0 PlaneStress 1}}] \
]

gradientSweep::table "an element's gradients agree with differences" [list \
    [list agrees quad plane "$clay2\nelement quad 1 1 2 3 4 1.0 PlaneStrain 1"] \
    [list agrees quadWithSensitivity plane \
         "$clay2\nelement quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1" {prefix material}] \
    [list agrees tri31 plane "$clay2\nelement tri31 1 1 2 3 1.0 PlaneStrain 1
                              element tri31 2 1 3 4 1.0 PlaneStrain 1" {elements {1 2}}] \
    [list agrees bbarQuad plane "$elastic\nelement bbarQuad 1 1 2 3 4 1" {elastic 1}] \
    [list agrees nineNodeMixedQuad plane "$elastic\nnode 5 0.5 0; node 6 1 0.5; node 7 0.5 1
                                          node 8 0 0.5; node 9 0.5 0.5; fix 5 1 1
                                          element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1" \
         {elastic 1}] \
    [list agrees quad planeLaw [gradientSweep::script $clay2] $byCorner] \
    [list agrees quad planeLaw $elastic [list elastic 1 {*}$byCorner]] \
    [list agrees stdBrick solidLaw [gradientSweep::script $clay3] $byCorner] \
    [list agrees quad planeLaw "[gradientSweep::script [string map {"Clay 1" "Clay 2"} $clay2]]
                                nDMaterial InitialStateAnalysisWrapper 1 2 2" $byCorner] \
    [list agrees tri31 plane "[gradientSweep::script $clay2]
                              element tri31 1 1 2 3 1.0 PlaneStrain 1
                              element tri31 2 1 3 4 1.0 PlaneStrain 1" \
         [list elements {1 2} {*}$byCorner]] \
    [list agrees quadUP plane "$clay2\nelement quadUP 1 1 2 3 4 1.0 1 2e6 1.0 1e-4 1e-4" {ndf 3}] \
    [list agrees stdBrick solid "$clay3\nelement stdBrick 1 1 2 3 4 5 6 7 8 1"] \
    [list agrees 20NodeBrick solid "$clay3\n$midsides
                                    element 20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 \
                                        17 18 19 20 1"] \
    [list agrees brickUP solid \
         "$elastic\nelement brickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 1e-4 1e-4 1e-4" $pushed] \
    [list agrees SSPquad plane "$elastic\nelement SSPquad 1 1 2 3 4 1 PlaneStrain 1.0" \
         {elastic 1}] \
    [list agrees SSPbrick solid "$elastic\nelement SSPbrick 1 1 2 3 4 5 6 7 8 1" {elastic 1}] \
    [list agrees SSPquadUP plane \
         "$elastic\nelement SSPquadUP 1 1 2 3 4 1 1.0 2e6 1.0 1e-4 1e-4 0.5 1e-5" \
         {ndf 3 elastic 1}] \
    [list agrees SSPbrickUP solid \
         "$elastic\nelement SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 1e-4 1e-4 1e-4 0.5 1e-5" \
         $pushed] \
    [list agrees 9_4_QuadUP plane "$sideNodes\n$clay2
                                   element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1.0 1 2e6 1.0 1e-4 1e-4
                                   model basic -ndm 2 -ndf 3" {ndf 3}] \
    [list agrees 20_8_BrickUP solid "$edgeNodes\n$elastic
                                     element 20_8_BrickUP 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 \
                                         17 18 19 20 1 2e6 1.0 1e-4 1e-4 1e-4
                                     model basic -ndm 3 -ndf 4" $pushed] \
    [list agrees bbarBrickUP solid \
         "$elastic\nelement bbarBrickUP 1 1 2 3 4 5 6 7 8 1 2e6 1.0 1e-4 1e-4 1e-4" $pushed] \
    [list agrees bbarBrick solid "$shearClay\nelement bbarBrick 1 1 2 3 4 5 6 7 8 1"] \
    [list agrees bbarBrickWithSensitivity solid \
         "$shearClay\nelement bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1" {prefix material}] \
]

# The square and the cube with a mass at each pulled node, driven along the path in time, under
# Rayleigh damping by the mass, the current and the initial stiffness, and by the law's density. The
# path of the mass-damped square ends a step at a yield within the relative step 1e-4.
set shaken {path {0 0.01 -0.01 0.005 0} steps 10 mass 0.5 dt 0.01}
set dense {nDMaterial ElasticIsotropic 1 2e4 0.3 @rho=1.5}
gradientSweep::table "a solid's gradients under Newmark agree with differences" [list \
    [list agrees quad planeLaw $clay2 $shaken] \
    [list agrees quad planeLaw "$clay2\nrayleigh 2 0 0 0" [list {*}$shaken h 1e-5]] \
    [list agrees quad planeLaw "$clay2\nrayleigh 0 1e-3 0 0" $shaken] \
    [list agrees quad planeLaw "$clay2\nrayleigh 0 0 1e-3 0" $shaken] \
    [list agrees quad planeLaw $dense [list {*}$shaken elastic 1]] \
    [list agrees quadWithSensitivity planeLaw $elastic [list {*}$shaken elastic 1 prefix material \
         element {element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1}]] \
    [list agrees tri31 plane "$clay2\nelement tri31 1 1 2 3 1.0 PlaneStrain 1
                              element tri31 2 1 3 4 1.0 PlaneStrain 1" \
         [list {*}$shaken elements {1 2}]] \
    [list agrees stdBrick solidLaw $clay3 $shaken] \
    [list agrees stdBrick solidLaw "$clay3\nrayleigh 0 0 1e-3 0" $shaken] \
    [list agrees stdBrick solidLaw $dense [list {*}$shaken elastic 1]] \
    [list agrees bbarBrickWithSensitivity solidLaw $elastic [list {*}$shaken elastic 1 \
         prefix material element {element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1}]] \
]

# Water in a unit cube: its pressure alone, and a face that absorbs what reaches it.
set water {nDMaterial AcousticMedium 1 @Kf=2.2 @rho=1}

gradientSweep::table "an acoustic element's gradients agree with differences" [list \
    [list agrees AC3D8 fluid "[string map {@Kf=2.2 2.2} $water]
                              element AC3D8 1 1 2 3 4 5 6 7 8 1"] \
    [list agrees AC3D8 fluid "$water\nelement AC3D8 1 1 2 3 4 5 6 7 8 1" {dt 0.05 steps 5}] \
    [list agrees AV3D4 fluid "$water\nelement AC3D8 1 1 2 3 4 5 6 7 8 1
                              element AV3D4 2 5 6 7 8 1" {dt 0.05 steps 5 elements {1 2}}] \
]

gradientSweep::table "a multi-dimensional law or element that gives no sensitivity says so" [list \
    [list warns J2Plasticity J2ThreeDimensional solidLaw \
         {nDMaterial J2Plasticity 1 @K=2e4 1e4 20 30 10 100}] \
    [list warns DruckerPrager DruckerPrager solidLaw \
         {nDMaterial DruckerPrager 1 @bulkModulus=2e4 1e4 20 0.1 0.1 0 0 0 0 0 0}] \
    [list warns PressureDependentElastic3D PressureDependentElastic solidLaw \
         {nDMaterial PressureDependentElastic3D 1 @E=2e4 0.3 0}] \
    [list warns SSPquad SSPquad plane "$clay2\nelement SSPquad 1 1 2 3 4 1 PlaneStrain 1.0"] \
    [list warns SSPbrick SSPbrick solid "$clay3\nelement SSPbrick 1 1 2 3 4 5 6 7 8 1"] \
    [list warns bbarBrick BbarBrick solid \
         "[gradientSweep::script $clay3]\nelement bbarBrick 1 1 2 3 4 5 6 7 8 1" $byCorner] \
    [list warns SSPquad SSPquad plane \
         "[gradientSweep::script $elastic]\nelement SSPquad 1 1 2 3 4 1 PlaneStrain 1.0" \
         $byCorner] \
    [list warns enhancedQuad EnhancedQuad plane \
         "$clay2\nelement enhancedQuad 1 1 2 3 4 PlaneStrain 1"] \
]
