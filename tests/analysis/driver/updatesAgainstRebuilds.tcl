# An update of each parameter of the gradient tables' rows acts as the model built with the new
# value, before the analysis and between stages: the same rows, held to rebuilds.
package require check
namespace eval gradientSweep {
    variable checking updates
    # A hundredth more yield stress puts a step of the aggregated section on a kink where Newton
    # cycles; the element of curvature-based interpolation iterates to a tolerance of energy from
    # the stiffness it starts with, within which an update and a rebuild part.
    variable updateOptions {
        Aggregator {share 0.001}
        forceBeamColumnCBDI {match 1e-6}
    }
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams} {
    source $testDirectory/$table.tcl
}
