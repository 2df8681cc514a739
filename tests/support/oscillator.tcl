# The one-DOF oscillators of the tests.

package provide oscillator 1.0
package require specimens

# A unit mass at node 2, at x = 1, on a truss of `stiffness` and unit area from node 1, which is
# fixed: material 1, element 1.
proc springMass {stiffness} {
    unitTruss [list Elastic 1 $stiffness] 1.0
}
