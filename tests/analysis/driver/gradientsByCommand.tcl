# Gradients computed by command after each step, and asked once more after those of each step,
# are those that the differences give, as the gradients computed at each step are: each row of the
# gradient tables that computes them at each step.
package require check
namespace eval gradientSweep {
    variable checking commands
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams
               gradientsOfDevices gradientsOfSectionForces gradientsOfWrappers} {
    source $testDirectory/$table.tcl
}
