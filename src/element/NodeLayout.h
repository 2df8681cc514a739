#pragma once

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
};

} // namespace velmora
