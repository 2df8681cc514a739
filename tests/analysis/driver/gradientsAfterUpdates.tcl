# Gradients by the value that a parameter holds after an update, as a user writes it: each
# quantity of the gradient tables' rows, its parameter updated before the analysis, against
# central differences of reruns that update it about the new value.
package require check
namespace eval gradientSweep {
    variable checking before
    # The concretes that store their strengths and strains negated take them as sizes. A longer
    # force beam of plain fibres fails under the path's load, the shaken one's path passes a yield
    # within the relative step of differences at a yield stress of 428, as do the shaken clays'
    # at a bulk modulus of 21400, and the fibre section under its load stays elastic at that
    # stress.
    variable beforeValues {
        {a solid's gradients under Newmark agree with differences: *} {K 21000}
        {*: Concrete01 *} {fc 32 epsco 0.00214 fcu 6.42 epscu 0.00642}
        {*: forceBeamColumn frame} {x 1.86}
        {*: forceBeamColumn shakenFrame} {fy 420}
        {a section's gradients agree with differences: Fiber sectionInSpace} {fy 372}
    }
}
foreach table {gradientsOfLaws gradientsOfSections gradientsOfSolids gradientsOfSpaceBeams
               gradientsOfDevices gradientsOfSectionForces gradientsOfWrappers} {
    source $testDirectory/$table.tcl
}
