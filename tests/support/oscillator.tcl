# The one-DOF oscillators of the reliability tests.

package provide oscillator 1.0

# A unit mass at node 2, at x = 1, on a truss of `stiffness` and unit area from node 1, which is
# fixed: material 1, element 1.
proc springMass {stiffness} {
    model basic -ndm 1 -ndf 1
    node 1 0
    node 2 1 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 $stiffness
    element truss 1 1 2 1.0 1
}
