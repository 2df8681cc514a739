#pragma once

#include "element/continuum/Shapes.h"
#include "element/shell/ShellElement.h"

#include <type_traits>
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
    static constexpr int numStrains = extendedRows;
    static constexpr int firstShear = 6;
    static constexpr int drilling = sectionOrder;
    template <class Real>
    using StrainMatrixOf = Eigen::Matrix<Real, numStrains, size>;
    using StrainMatrix = StrainMatrixOf<double>;
    using ExtendedStrainMatrix = StrainMatrixOf<long double>;

    /// A shape's functions at a quadrature point, mapped in extended precision.
    struct ExtendedMappedPoint {
        using Long = long double;
        ExtendedMappedPoint(const Eigen::Matrix<Long, 2, numNodes>& x, const QuadraturePoint& point)
            : N(Shape::template valuesIn<Long>(point.position)) {
            const Eigen::Matrix<Long, 2, numNodes> natural =
                Shape::template gradientsIn<Long>(point.position);
            const Eigen::Matrix<Long, 2, 2> J = x * natural.transpose();
            dN = J.inverse().transpose() * natural;
            volume = J.determinant() * Long(point.weight);
        }

        Eigen::Matrix<Long, numNodes, 1> N;
        Eigen::Matrix<Long, 2, numNodes> dN;
        Long volume;
    };

    /// The undeformed element, projected onto the plane of its axes, in the precision `Real`.
    template <class Real>
    class BasicProjection {
    public:
        using Mapped = std::conditional_t<std::is_same_v<Real, double>, MappedPoint<Shape>,
                                          ExtendedMappedPoint>;

        /// `axes` one a row.
        BasicProjection(std::span<Node* const> nodes, const Eigen::Matrix<Real, 3, 3>& axes,
                        QuadratureRule rule);

        Mapped map(int point) const { return {x, rule[point]}; }
        const NaturalPoint& position(int point) const { return rule[point].position; }

        Eigen::Matrix<Real, 3, 3> axes; ///< one a row
        Eigen::Matrix<Real, 2, numNodes> x;
        /// How far each node lies from the plane of the axes through the middle of the corners.
        Eigen::Matrix<Real, numNodes, 1> offset;

    private:
        QuadratureRule rule;
    };
    using Projection = BasicProjection<double>;
    using ExtendedProjection = BasicProjection<long double>;

    using ShellElement::ShellElement;

    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    int transferValues(Transfer& io, bool& hasInitialStiffness) override;
    bool formExtendedStrains(std::vector<ExtendedStrains>& points) const override;

    /// Fills the two transverse shear rows of B, in the local DOFs, at a point, in double and in
    /// extended precision.
    virtual void setShearRows(const Projection& projection, int point,
                              const MappedPoint<Shape>& mapped, StrainMatrix& B) const = 0;
    virtual void setShearRows(const ExtendedProjection& projection, int point,
                              const ExtendedMappedPoint& mapped, ExtendedStrainMatrix& B) const = 0;

private:
    Projection project(const ShellBasis& basis) const;
    /// Ties the nodes of B, in the local axes and extended precision, to the plane, and turns its
    /// columns to the global axes.
    void turnExtended(ExtendedStrainMatrix& B, const ExtendedProjection& projection) const;
    /// Maps the global displacements to the strains at a point; also gives the point's area.
    template <class Real>
    std::pair<StrainMatrixOf<Real>, Real> strainMatrix(const BasicProjection<Real>& projection,
                                                       int point) const;

    /// At each point, formed once in `connect`: the strain matrix and the point's area.
    std::vector<std::pair<StrainMatrix, double>> pointStrains;
};

extern template class FlatShell<Quad4>;
extern template class FlatShell<Quad9>;

} // namespace velmora
