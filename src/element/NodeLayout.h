#pragma once

#include "core/Vector.h"

namespace velmora {

/// What the DOFs of a node mean: its translations, then its rotations if it has any.
struct NodeLayout {
    int dimension = 0;
    int numDOF = 0;

    /// True for translations alone, and for translations with all the rotations of that space.
    constexpr bool isSupported() const {
        return dimension >= 1 && dimension <= 3 &&
               (numDOF == dimension || numDOF == dimension * (dimension + 1) / 2);
    }
    constexpr bool hasRotations() const { return numDOF > dimension; }

    /// The direction of a DOF: 0 to 2 along the axes x, y and z, 3 to 5 about them. The one
    /// rotation of the plane is that about z.
    constexpr int directionOf(int dof) const { return dimension == 2 && dof == 2 ? 5 : dof; }

    /// Whether `motion`, of `numDOF` entries for each node in turn, moves every node by the same
    /// translation and, where `stillOtherwise`, leaves each node's further DOFs still: a motion
    /// that strains no member or link that joins the nodes, whose product with its stiffness
    /// would round to 1e-16 of k·u instead of 0.
    bool translatesAlike(const Vector& motion, bool stillOtherwise) const {
        if (numDOF < dimension || numDOF == 0 || motion.Size() % numDOF != 0)
            return false;
        for (int position = 0; position < motion.Size(); ++position) {
            const int dof = position % numDOF;
            if (dof >= dimension ? stillOtherwise && motion(position) != 0.0
                                 : motion(position) != motion(dof))
                return false;
        }
        return true;
    }

    /// Whether `motion`, as in `translatesAlike`, moves every node by the same translation; where
    /// it does, `rest` is `motion` less that translation, its further DOFs alone. A matrix that
    /// gives the translation no force gives `rest` the force of `motion`, without the round-off
    /// of 1e-16 of k·u that the translation's c·u - c·u leaves beside the further DOFs' force.
    bool lessCommonTranslation(const Vector& motion, Vector& rest) const {
        if (!translatesAlike(motion, false))
            return false;
        rest = motion;
        for (int position = 0; position < motion.Size(); ++position)
            if (position % numDOF < dimension)
                rest(position) = 0.0;
        return true;
    }
};

} // namespace velmora
