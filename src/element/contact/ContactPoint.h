#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

class Matrix;

/// Where a node meets another body. The motion of the node against that body is a weighted sum of
/// the translations of a few nodes, and the same weights share a contact force among them.
class ContactPoint {
public:
    explicit ContactPoint(int dimension = 0) : dimension(dimension) {}

    /// Adds a node whose translations begin at the element's DOF `firstDOF`.
    void addNode(int firstDOF, double weight) { nodes.at(numNodes++) = {firstDOF, weight}; }

    /// Calls `visit(dof, value)` with the derivative of the motion along `direction` by each DOF.
    template <class Visit>
    void forEachGradient(const Vec3& direction, Visit visit) const {
        for (std::size_t n = 0; n < numNodes; ++n)
            for (int k = 0; k < dimension; ++k)
                visit(nodes[n].firstDOF + k, nodes[n].weight * direction[k]);
    }

    void addForce(Vector& forces, const Vec3& force) const;
    /// Adds the stiffness of a `force` that a unit motion along `direction` causes.
    void addStiffness(Matrix& stiffness, const Vec3& force, const Vec3& direction) const;

private:
    struct Share {
        int firstDOF = 0;
        double weight = 0;
    };

    int dimension;
    std::size_t numNodes = 0;
    std::array<Share, 5> nodes{};
};

} // namespace velmora
