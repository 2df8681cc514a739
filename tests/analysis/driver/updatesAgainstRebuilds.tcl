# An update of each parameter of the gradient tables' rows acts as the model built with the new
# value, before the analysis and between stages: the same rows, held to rebuilds.
package require check
namespace eval gradientSweep {
    variable checking updates
    # A pattern of a table's title and a type word, and the options its rows take here. A
    # hundredth more yield stress puts a step of the aggregated section on a kink where Newton
    # cycles. The element of curvature-based interpolation iterates to a tolerance of energy from
    # the stiffness it starts with, and the corotational transformation in space ends where the
    # path of the iterations leads: an update and a rebuild, which differ in the last digits,
    # part within those.
    variable updateOptions {
        {*: Aggregator} {share 0.001}
        {*: forceBeamColumnCBDI} {match 1e-6}
        {*on Corotational*} {match 1e-6}
    }
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams
               gradientsOfDevices gradientsOfWrappers} {
    source $testDirectory/$table.tcl
}

# Committed-stiffness damping takes the committed tangent of a law whose stiffness an update has
# changed as the law built with the new value has it: here each law that takes a modulus, in a
# bar shaken under the damping of its committed tangent alone.
set byCommitted {rayleigh {0 0 0 1e-4}}
set pressed {rayleigh {0 0 0 1e-4} force -20 path {0 1 0.3 1 0}}
gradientSweep::table "committed-stiffness damping follows an update of a law's modulus" [list \
    [list agrees Steel01 shakenLaw {uniaxialMaterial Steel01 1 400 @E=2e5 0.02} $byCommitted] \
    [list agrees Steel01Thermal shakenLaw {uniaxialMaterial Steel01Thermal 1 400 @E=2e5 0.02} \
         $byCommitted] \
    [list agrees Hardening shakenLaw {uniaxialMaterial Hardening 1 @E=2e5 400 0 3000} \
         $byCommitted] \
    [list agrees UniaxialJ2Plasticity shakenLaw \
         {uniaxialMaterial UniaxialJ2Plasticity 1 @E=2e5 400 3000 1000} $byCommitted] \
    [list agrees SteelMP shakenLaw {uniaxialMaterial SteelMP 1 400 @E=2e5 0.02} $byCommitted] \
    [list agrees Elastic shakenLaw {uniaxialMaterial Elastic 1 @E=2e5} $byCommitted] \
    [list agrees Elastic2 shakenLaw {uniaxialMaterial Elastic2 1 @E=2e5} $byCommitted] \
    [list agrees ENT shakenLaw {uniaxialMaterial ENT 1 @E=2e5} $pressed] \
    [list agrees HookGap shakenLaw {uniaxialMaterial HookGap 1 @E=2e5 -1e-5 1e-5} $byCommitted] \
    [list agrees BoucWen shakenLaw \
         {uniaxialMaterial BoucWen 1 0.05 @ko=2e5 2 0.5 0.5 1 0.1 0.1 0.1} $byCommitted] \
    [list agrees Bilinear shakenLaw \
         {uniaxialMaterial Bilinear 1 @elstk=2e5 400 -400 0.02 -0.1 0.05 -0.05 0 0.2 0 0 0} \
         $byCommitted] \
    [list agrees Concrete01 shakenLaw \
         {uniaxialMaterial Concrete01 1 @fc=-30 @epsco=-0.002 -6 -0.006} $pressed] \
    [list agrees SmoothPSConcrete shakenLaw {uniaxialMaterial SmoothPSConcrete 1 30 6 @Ec=3e4} \
         $pressed] \
]
