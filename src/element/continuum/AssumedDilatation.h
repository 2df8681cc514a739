#pragma once

#include "element/continuum/Shapes.h"

namespace velmora {

/// The strain operator whose volumetric part is assumed: B̄ = B + (1/3) m (h - ∇N)ᵀ, where m picks
/// the three normal strains and h stands for the gradients ∇N wherever they enter the volume
/// change. The deviatoric strain stays that of the point. A plane element then works in the
/// components 11, 22, 33, 12 of plane strain, whose out-of-plane strain is (tr ε̄ - tr ε) / 3.
template <class Shape, class Real = double>
struct DilatationalStrain {
    static constexpr int dimension = Shape::dimension;
    static constexpr int order = dimension == 2 ? 4 : 6;
    static constexpr int numNormals = 3;
    using StrainMatrix = Eigen::Matrix<Real, order, dimension * Shape::numNodes>;
    using Gradients = Eigen::Matrix<Real, dimension, Shape::numNodes>;

    static StrainMatrix at(const MappedGradients<Shape, Real>& point, const Gradients& h) {
        StrainMatrix B = StrainMatrix::Zero();
        const auto& compatible = SmallStrain<Shape>::at(point);
        if constexpr (dimension == 2) {
            B.template topRows<2>() = compatible.template topRows<2>();
            B.row(3) = compatible.row(2);
        } else {
            B = compatible;
        }
        for (int a = 0; a < Shape::numNodes; ++a)
            for (int j = 0; j < dimension; ++j)
                B.col(dimension * a + j).template head<numNormals>().array() +=
                    (h(j, a) - point.dN(j, a)) / 3;
        return B;
    }
};

/// B-bar, or mean dilatation: the volume change is that of the whole element, each gradient taken
/// as its mean over the volume (Hughes, 1980; Nagtegaal, Parks and Rice, 1974).
template <class Shape, class Real = double>
struct MeanDilatation {
    static constexpr int dimension = Shape::dimension;
    static constexpr int order = DilatationalStrain<Shape>::order;
    using StrainMatrix = typename DilatationalStrain<Shape, Real>::StrainMatrix;
    template <class Other>
    using In = MeanDilatation<Shape, Other>;

    template <class Points>
    bool prepare(const Points& points) {
        Real volume = 0;
        mean.setZero();
        for (const MappedGradients<Shape, Real>& point : points) {
            volume += point.volume;
            mean += point.dN * point.volume;
        }
        mean /= volume;
        return volume > 0 && mean.allFinite();
    }

    StrainMatrix at(int, const MappedGradients<Shape, Real>& point) const {
        return DilatationalStrain<Shape, Real>::at(point, mean);
    }

    typename DilatationalStrain<Shape, Real>::Gradients mean =
        DilatationalStrain<Shape, Real>::Gradients::Zero();
};

/// The volume change projected in L2 onto the linear field (1, ξ, η) of a plane element
/// (Zienkiewicz and Taylor): each gradient is replaced where it enters the volume change by
/// φᵀ G⁻¹ ∫ φ ∇N dV, with G = ∫ φ φᵀ dV.
template <class Shape, const auto& Rule, class Real = double>
struct LinearDilatation {
    static_assert(Shape::dimension == 2);
    static constexpr int dimension = 2;
    static constexpr int order = DilatationalStrain<Shape>::order;
    static constexpr int numPoints = std::size(Rule);
    using StrainMatrix = typename DilatationalStrain<Shape, Real>::StrainMatrix;
    using Gradients = typename DilatationalStrain<Shape, Real>::Gradients;
    template <class Other>
    using In = LinearDilatation<Shape, Rule, Other>;

    /// False when G is singular.
    template <class Points>
    bool prepare(const Points& points) {
        using Basis = Eigen::Matrix<Real, 3, 1>;
        Eigen::Matrix<Real, 3, 3> G = Eigen::Matrix<Real, 3, 3>::Zero();
        Eigen::Matrix<Real, 3, dimension* Shape::numNodes> S = decltype(S)::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const Basis phi = basis(p);
            G += phi * phi.transpose() * points[p].volume;
            S += phi * gradientRow(points[p]) * points[p].volume;
        }
        const Eigen::FullPivLU<Eigen::Matrix<Real, 3, 3>> factors(G);
        if (!factors.isInvertible())
            return false;
        const decltype(S) coefficients = factors.solve(S);
        for (int p = 0; p < numPoints; ++p)
            projected[p] =
                (basis(p).transpose() * coefficients).reshaped(dimension, Shape::numNodes);
        return coefficients.allFinite();
    }

    StrainMatrix at(int p, const MappedGradients<Shape, Real>& point) const {
        return DilatationalStrain<Shape, Real>::at(point, projected[p]);
    }

    std::array<Gradients, numPoints> projected{};

private:
    static Eigen::Matrix<Real, 3, 1> basis(int p) {
        return {1, Rule[p].position[0], Rule[p].position[1]};
    }

    /// The gradients in the order of the element's displacements.
    static auto gradientRow(const MappedGradients<Shape, Real>& point) {
        return Eigen::Map<const Eigen::Matrix<Real, 1, dimension * Shape::numNodes>>(
            point.dN.data());
    }
};

} // namespace velmora
