/*
 * Builds one element from a script and drives it by hand, for tests that compare its forces with
 * its tangent. Vectors as long as the element's DOFs are cut into node shares, or put together
 * from them, in the order of `getNodePtrs`. Every displacement goes through `moveTo`, on which
 * `differenceTangent` is built too. Trials stay uncommitted until `commit` is called.
 */
#include "support/contract/ElementRig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {

ElementRig::ElementRig(int ndm, int ndf, const std::string& script,
                       const std::function<void()>& prepare) {
    run("model basic -ndm " + std::to_string(ndm) + " -ndf " + std::to_string(ndf));
    if (prepare)
        prepare();
    run(script);
    if (!domain().getElement(1))
        throw std::runtime_error("the script makes no element 1");
}

void ElementRig::distribute(const Vector& values,
                            const std::function<void(Node&, const Vector&)>& visit) const {
    // Runs on by each node's own DOF count: two nodes of 6 DOFs take entries 0 to 5 and 6 to 11.
    int first = 0;
    for (Node* node : element().getNodePtrs()) {
        Vector share(node->getNumberDOF());
        share.Extract(values, first);
        visit(*node, share);
        first += share.Size();
    }
}

Vector ElementRig::collect(const std::function<void(const Node&, Vector&)>& fill) const {
    Vector values(numDOF());
    int first = 0;
    for (const Node* node : element().getNodePtrs()) {
        Vector share(node->getNumberDOF());
        fill(*node, share);
        values.Assemble(share, first);
        first += share.Size();
    }
    return values;
}

Vector ElementRig::moveTo(const Vector& displacements) {
    distribute(displacements, [](Node& node, const Vector& share) { node.setTrialDisp(share); });
    // The element has to update before its force is read, since the nodes alone have moved so far.
    // A failure is recorded, and the force is still returned.
    EXPECT_EQ(element().update(), 0);
    return element().getResistingForce();
}

void ElementRig::setRates(const Vector& velocities, const Vector& accelerations) {
    distribute(velocities, [](Node& node, const Vector& share) { node.setTrialVel(share); });
    distribute(accelerations, [](Node& node, const Vector& share) { node.setTrialAccel(share); });
}

void ElementRig::commit() {
    EXPECT_EQ(domain().commit(), 0);
}

Matrix ElementRig::differenceTangent(const Vector& displacements, double step) {
    Matrix tangent(numDOF(), numDOF());
    for (int dof = 0; dof < numDOF(); ++dof) {
        Vector offset(numDOF());
        offset(dof) = step;
        const Vector ahead = moveTo(displacements + offset);
        const Vector behind = moveTo(displacements - offset);
        for (int row = 0; row < numDOF(); ++row)
            tangent(row, dof) = (ahead(row) - behind(row)) / (2 * step);
        // Finite rotations depend on their order, so each is undone before the next.
        moveTo(displacements);
    }
    // The element is left at `displacements`, as a trial.
    return tangent;
}

} // namespace velmora
