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
               gradientsOfDevices} {
    source $testDirectory/$table.tcl
}
