# One parameter on two quantities of the same element or law differentiates by both: each pair of
# the quantities of the gradient tables' rows, in one parameter, against central differences of
# reruns with both moved.
package require check
namespace eval gradientSweep {
    variable checking pairs
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams
               gradientsOfDevices gradientsOfWrappers} {
    source $testDirectory/$table.tcl
}

# The element's own quantities beside those of its law, and the laws of the elements that
# differentiate them themselves.
set elastic {nDMaterial ElasticIsotropic 1 @E=2e4 @nu=0.3}
gradientSweep::table "an element's quantities in one parameter agree with differences" [list \
    [list agrees truss shakenLaw {uniaxialMaterial Steel01 1 @fy=400 @E=2e5 @b=0.02} \
         {element {element truss 1 1 2 @A=1.0 1 -rho @rho=0.5 -cMass 1} words {
             A {element 1 A} rho {element 1 rho}}}] \
    [list agrees dispBeamColumn frame "section Elastic 1 @E=2e5 @A=0.01 @I=1e-4
                                       element dispBeamColumn 1 1 2 4 1 1" {elastic 1}] \
    [list agrees quadWithSensitivity planeLaw $elastic \
         {elastic 1 prefix material element {element quadWithSensitivity 1 1 2 3 4 1.0 \
              PlaneStrain 1}}] \
    [list agrees bbarBrickWithSensitivity solidLaw $elastic \
         {elastic 1 prefix material element {element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 \
              1}}] \
]

# Past the yield stress 3 the bar of unit length and area stretches by s/E + (s - sigmaY)/(Hkin +
# Hiso) under the stress s = 6: its gradient by sigmaY is -1/70 and that by E -s/E^2 = -6e-6, and
# by a parameter on both their sum.
scenario "a parameter on a law's yield stress and its modulus gives the sum of their gradients" {
    wipeReliability
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1
    fix 1 1
    uniaxialMaterial UniaxialJ2Plasticity 1 1000 3 50 20
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 6.0}
    parameter 1 element 1 sigmaY
    addToParameter 1 element 1 E
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    sensitivityAlgorithm -computeAtEachStep
    equal [analyze 10] 0
    near [sensNodeDisp 2 1 1] [expr {-1.0 / 70 - 6e-6}] 1e-9
}
