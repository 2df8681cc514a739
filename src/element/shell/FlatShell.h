#pragma once

#include "element/continuum/Shapes.h"
#include "element/shell/ShellElement.h"

#include <utility>
#include <vector>

namespace velmora {

/// A node's DOFs in a flat shell's local axes.
struct LocalDOF {
    enum : int { U, V, W, Theta1, Theta2, Theta3 };
};

/// A flat shell of `Shape`, strained in the plane of the axes of its undeformed corners, which it
/// takes once: the strains are linear in the total displacements, and the tangent is exactly that
/// of the force. A warped element's nodes are tied to their projections on that plane by rigid
/// links. Its membrane strains and curvatures come from the shape's gradients, its transverse
/// shear strains as a subclass interpolates them, and a penalty, the smallest membrane modulus of
/// the first section, ties the drilling rotation to the rotation of the membrane field.
template <class Shape>
class FlatShell : public ShellElement {
public:
    int update() override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

protected:
    static constexpr int numNodes = Shape::numNodes;
    static constexpr int size = dofPerNode * numNodes;
    /// The eight section deformations and, last, the drilling strain.
    static constexpr int numStrains = 9;
    static constexpr int firstCurvature = 3;
    static constexpr int firstShear = 6;
    static constexpr int drilling = 8;
    using StrainMatrix = FixedMatrix<numStrains, size>;

    /// The undeformed element, projected onto the plane of a basis.
    class Projection {
    public:
        Projection(std::span<Node* const> nodes, const ShellBasis& basis, QuadratureRule rule);

        MappedPoint<Shape> map(int point) const { return {x, rule[point]}; }
        const NaturalPoint& position(int point) const { return rule[point].position; }

        FixedMatrix<3> axes; ///< one a row
        NodalCoordinates<Shape> x;
        /// How far each node lies from the plane of the axes through the middle of the corners.
        FixedVector<numNodes> offset;

    private:
        QuadratureRule rule;
    };

    using ShellElement::ShellElement;

    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    int transferValues(Transfer& io, bool& hasInitialStiffness) override;

    /// Fills the two transverse shear rows of B, in the local DOFs, at a point.
    virtual void setShearRows(const Projection& projection, int point,
                              const MappedPoint<Shape>& mapped, StrainMatrix& B) const = 0;

private:
    Projection project(const ShellBasis& basis) const {
        return {getNodePtrs(), basis, layout.rule};
    }
    /// Maps the global displacements to the strains at a point; also gives the point's area.
    std::pair<StrainMatrix, double> strainMatrix(const Projection& projection, int point) const;

    /// At each point, formed once in `connect`: the strain matrix and the point's area.
    std::vector<std::pair<StrainMatrix, double>> pointStrains;
};

extern template class FlatShell<Quad4>;
extern template class FlatShell<Quad9>;

} // namespace velmora
