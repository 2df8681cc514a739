#pragma once

#include "domain/Node.h"
#include "element/ShapeSensitivity.h"
#include "element/continuum/Kinematics.h"
#include "element/continuum/Shapes.h"
#include "material/nd/NDMaterial.h"

#include <algorithm>
#include <typeinfo>

namespace velmora {

/// The positions of the nodes in the first global directions.
template <class Shape>
NodalCoordinates<Shape> coordinatesOf(Kinematics::Nodes nodes) {
    NodalCoordinates<Shape> x;
    for (int a = 0; a < Shape::numNodes; ++a)
        x.col(a) = view<Shape::dimension>(nodes[a]->getCrds());
    return x;
}

/// The kinematics made of a shape, a quadrature rule and a strain operator. The element's own
/// directions are the first global ones unless a subclass sets `axes`.
template <class Shape, const auto& Rule, class Operator = SmallStrain<Shape>>
class Isoparametric : public Kinematics {
public:
    Isoparametric() {
        for (int k = 0; k < ndm; ++k)
            axes[k] = k;
    }

    int dimension() const override { return ndm; }
    int strainOrder() const override { return order; }
    QuadratureRule rule() const override { return Rule; }

    bool measure(Nodes nodes, double thickness) override {
        for (int a = 1; a < Shape::numNodes; ++a)
            offsets[a] = offsets[a - 1] + nodes[a - 1]->getNumberDOF();
        x = coordinatesOf(nodes);
        regular = true;
        const auto& natural = naturalShapesAt<Shape, Rule>();
        for (int p = 0; p < numPoints; ++p) {
            points[p] = MappedPoint<Shape>(x, natural[p], Rule[p].weight);
            regular = regular && points[p].isRegular();
            points[p].volume *= thickness;
        }
        regular = regular && strainOperator.prepare(points);
        return regular;
    }

    bool isMeasured(Nodes nodes) const override { return regular && x == coordinatesOf(nodes); }

    std::span<const int> firstDOFs() const override { return offsets; }
    std::span<const int> directions() const override { return axes; }
    double volume(int point) const override { return points[point].volume; }
    std::span<const double> shapeValues(int point) const override {
        return {points[point].N.data(), Shape::numNodes};
    }
    std::span<const double> shapeGradients(int point) const override {
        return {points[point].dN.data(), ndm * Shape::numNodes};
    }

    std::span<double> restingDisplacements() override { return rest; }

    int setTrialStrains(Nodes nodes, Materials materials) override {
        const FixedVector<size> u = displacements(nodes);
        int result = 0;
        for (int p = 0; p < numPoints; ++p) {
            FixedVector<order> strain = strainAt(p, u);
            result += materials[p]->setTrialStrain(Vector(strain.data(), order));
        }
        return result;
    }

    void addInternalForce(Materials materials, Vector& P) const override {
        addWork([&](int p) -> const Vector& { return materials[p]->getStress(); }, P);
    }

    bool formsForceSensitivity() const override { return true; }
    /// Only the plain kinematics, whose points are those of the rule and whose strains are those
    /// of the shape functions' gradients; a subclass may change either.
    bool formsCoordinateSensitivity() const override {
        return std::is_same_v<Operator, SmallStrain<Shape>> &&
               typeid(*this) == typeid(Isoparametric);
    }
    double volumeSensitivity(Nodes nodes, int point) const override {
        if (!formsCoordinateSensitivity())
            return 0;
        return shapeChangeAt(point, positionSensitivities(nodes)).volume;
    }
    bool addForceSensitivity(Nodes nodes, Materials materials, int gradIndex,
                             Vector& P) const override {
        addWork(
            [&](int p) -> const Vector& {
                return materials[p]->getStressSensitivity(gradIndex, true);
            },
            P);
        if constexpr (hasStrainTerms)
            if (formsCoordinateSensitivity())
                addShapeForceSensitivity(nodes, materials, P);
        return true;
    }

    int commitStrainSensitivities(Nodes nodes, Materials materials, int gradIndex,
                                  int numGrads) override {
        FixedVector<size> du;
        for (int a = 0; a < Shape::numNodes; ++a)
            for (int k = 0; k < ndm; ++k)
                du(ndm * a + k) = nodes[a]->getDispSensitivity(axes[k] + 1, gradIndex);
        const NodalCoordinates<Shape> dx = positionSensitivities(nodes);
        const bool moves = formsCoordinateSensitivity() && !dx.isZero();
        const FixedVector<size> u = moves ? displacements(nodes) : FixedVector<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            FixedVector<order> strain = strainAt(p, du);
            if constexpr (hasStrainTerms)
                if (moves)
                    strain += strainOfGradients(shapeChangeAt(p, dx).dN, u);
            if (const int result = materials[p]->commitSensitivity(Vector(strain.data(), order),
                                                                   gradIndex, numGrads);
                result < 0)
                return result;
        }
        return 0;
    }

    void addStiffness(Materials materials, TangentOf tangentOf, Matrix& K) const override {
        if constexpr (hasStrainTerms && numPoints * size * order <= 4096) {
            addStiffnessByTerms(materials, tangentOf, K);
            return;
        }
        FixedMatrix<size> stiffness = FixedMatrix<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const FixedMatrix<order, size> B = strainOperator.at(p, points[p]);
            const FixedMatrix<order> D = tangentAt(materials, tangentOf, p);
            const FixedMatrix<size, order> BtD = B.transpose().lazyProduct(D);
            // Column by column, over the few strains that each displacement makes.
            for (int j = 0; j < size; ++j)
                for (int k = 0; k < order; ++k)
                    if (const double b = B(k, j); b != 0)
                        stiffness.col(j) += b * BtD.col(k);
        }
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
                K(dof(i), dof(j)) += stiffness(i, j);
    }

    /// Where the kinematics keep the stiffness of their strain operator and form their points
    /// again in extended precision: there the strains of a rigid-body motion cancel to its
    /// round-off, where B in double precision lends them some ε·‖B‖, and Bᵀ D B of a stiff
    /// element forces of ε·‖K‖. The operator forms its averages again in that precision too.
    bool multiplyStiffness(Materials materials, TangentOf tangentOf, double thickness, int numDOF,
                           std::span<const long double> u,
                           std::span<long double> f) const override {
        using Long = long double;
        ExtendedPoints at;
        if (!keepsOperatorStiffness() || !regular || numDOF < dof(size - 1) + 1 ||
            u.size() % numDOF != 0 || f.size() != u.size() || !extendedPoints(thickness, at))
            return false;
        typename Operator::template In<Long> longOperator;
        if (!longOperator.prepare(at))
            return false;
        std::fill(f.begin(), f.end(), 0.0L);
        for (int p = 0; p < numPoints; ++p) {
            const Eigen::Matrix<Long, order, size> B = longOperator.at(p, at[p]);
            const Eigen::Matrix<Long, order, order> D =
                pointTangent(materials, tangentOf, p).template cast<Long>() * at[p].volume;
            for (std::size_t first = 0; first < u.size(); first += numDOF) {
                Eigen::Matrix<Long, size, 1> local;
                for (int i = 0; i < size; ++i)
                    local(i) = u[first + dof(i)];
                const Eigen::Matrix<Long, size, 1> force = B.transpose() * (D * (B * local)).eval();
                for (int i = 0; i < size; ++i)
                    f[first + dof(i)] += force(i);
            }
        }
        return true;
    }

protected:
    static constexpr int numPoints = std::size(Rule);
    static constexpr int ndm = Shape::dimension;
    static constexpr int order = Operator::order;
    static constexpr int size = ndm * Shape::numNodes;

    NodalCoordinates<Shape> coordinatesOf(Nodes nodes) const {
        NodalCoordinates<Shape> coordinates;
        for (int a = 0; a < Shape::numNodes; ++a)
            for (int k = 0; k < ndm; ++k)
                coordinates(k, a) = nodes[a]->getCrds()(axes[k]);
        return coordinates;
    }

    /// The trial displacements in the element's directions, node by node.
    FixedVector<size> displacements(Nodes nodes) const {
        FixedVector<size> u;
        for (int a = 0; a < Shape::numNodes; ++a)
            for (int k = 0; k < ndm; ++k)
                u(ndm * a + k) = nodes[a]->getTrialDisp()(axes[k]) - rest[ndm * a + k];
        return u;
    }

    /// P += ∫ Bᵀ s dV, s what `stressAt` gives at each point. A material without sensitivities
    /// answers a single entry for that of its stress: it adds nothing.
    template <class StressAt>
    void addWork(const StressAt& stressAt, Vector& P) const {
        FixedVector<size> force = FixedVector<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const Vector& stress = stressAt(p);
            if (stress.Size() < order)
                continue;
            if constexpr (hasStrainTerms) {
                const auto& dN = points[p].dN;
                const auto s = view<order>(stress);
                for (int a = 0; a < Shape::numNodes; ++a) {
                    for (int i = 0; i < ndm; ++i) {
                        const auto& terms = Operator::strainsOf[i];
                        double work = dN(terms[0].gradient, a) * s(terms[0].strain);
                        for (std::size_t n = 1; n < terms.size(); ++n)
                            work += dN(terms[n].gradient, a) * s(terms[n].strain);
                        force(ndm * a + i) += work * volume(p);
                    }
                }
            } else {
                force +=
                    strainOperator.at(p, points[p]).transpose().lazyProduct(view<order>(stress)) *
                    volume(p);
            }
        }
        for (int i = 0; i < size; ++i)
            P(dof(i)) += force(i);
    }

    /// Whether the stiffness is ∫ Bᵀ D B dV of the strain operator and of `pointTangent`: that of
    /// the plain kinematics, and of a subclass that changes no more than what else the points
    /// carry, such as a pore pressure's terms or the element's directions.
    virtual bool keepsOperatorStiffness() const { return typeid(*this) == typeid(Isoparametric); }
    using ExtendedPoints = std::array<MappedGradients<Shape, long double>, numPoints>;
    /// The points' gradients and volumes formed again in extended precision from the nodes'
    /// coordinates: false where the shape has no form in that precision.
    virtual bool extendedPoints(double thickness, ExtendedPoints& at) const {
        if constexpr (requires { Shape::template gradientsIn<long double>(NaturalPoint{}); }) {
            using Long = long double;
            const typename MappedGradients<Shape, Long>::Gradients coordinates =
                x.template cast<Long>();
            for (int p = 0; p < numPoints; ++p) {
                at[p] = MappedGradients<Shape, Long>(
                    coordinates, Shape::template gradientsIn<Long>(Rule[p].position),
                    Long(Rule[p].weight));
                at[p].volume *= Long(thickness);
            }
            return true;
        } else {
            return false;
        }
    }
    /// D at a point, of the operator's strains: the material's tangent.
    virtual FixedMatrix<order> pointTangent(Materials materials, TangentOf tangentOf, int p) const {
        return view<order, order>(tangentOf(*materials[p]));
    }

    /// Whether the strain operator names the few strains that each displacement makes.
    static constexpr bool hasStrainTerms = requires { Operator::strainsOf; };

    /// The strain of nodal displacements u where the shape functions have the gradients dN:
    /// from the gradient of the displacements, H(i, g) = ∂u_i/∂x_g.
    static FixedVector<order> strainOfGradients(const FixedMatrix<ndm, Shape::numNodes>& dN,
                                                const FixedVector<size>& u) {
        const Eigen::Map<const FixedMatrix<ndm, Shape::numNodes>> nodal(u.data());
        const FixedMatrix<ndm> H = nodal.lazyProduct(dN.transpose());
        FixedVector<order> strain = FixedVector<order>::Zero();
        for (int i = 0; i < ndm; ++i)
            for (const auto& term : Operator::strainsOf[i])
                strain(term.strain) += H(i, term.gradient);
        return strain;
    }

    /// The derivatives of where the nodes are by the active parameter, in the element's
    /// directions: zero unless it is a coordinate of one of them.
    NodalCoordinates<Shape> positionSensitivities(Nodes nodes) const {
        NodalCoordinates<Shape> dx;
        for (int a = 0; a < Shape::numNodes; ++a) {
            const Vec3 d = positionSensitivity(*nodes[a]);
            for (int k = 0; k < ndm; ++k)
                dx(k, a) = d[axes[k]];
        }
        return dx;
    }

    /// How a point's gradients and volume change as the nodes move by dx. With L = dx ∂Nᵀ/∂x,
    /// the gradient of that motion, ∂N/∂x changes by -Lᵀ ∂N/∂x and the volume by V tr L.
    struct ShapeChange {
        FixedMatrix<ndm, Shape::numNodes> dN;
        double volume;
    };
    ShapeChange shapeChangeAt(int p, const NodalCoordinates<Shape>& dx) const {
        const FixedMatrix<ndm> L = dx * points[p].dN.transpose();
        return {-L.transpose() * points[p].dN, points[p].volume * L.trace()};
    }

    /// P += the derivative of ∫ Bᵀ σ dV as the nodes move, at fixed displacements: that of B and
    /// of dV, and D times that of the strains.
    void addShapeForceSensitivity(Nodes nodes, Materials materials, Vector& P) const {
        const NodalCoordinates<Shape> dx = positionSensitivities(nodes);
        if (dx.isZero())
            return;
        const FixedVector<size> u = displacements(nodes);
        FixedVector<size> force = FixedVector<size>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const ShapeChange change = shapeChangeAt(p, dx);
            const auto s = view<order>(materials[p]->getStress());
            const FixedVector<order> ds =
                view<order, order>(materials[p]->getTangent()) * strainOfGradients(change.dN, u);
            const auto& dN = points[p].dN;
            for (int a = 0; a < Shape::numNodes; ++a)
                for (int i = 0; i < ndm; ++i)
                    for (const auto& term : Operator::strainsOf[i])
                        force(ndm * a + i) +=
                            change.dN(term.gradient, a) * s(term.strain) * volume(p) +
                            dN(term.gradient, a) *
                                (ds(term.strain) * volume(p) + s(term.strain) * change.volume);
        }
        for (int i = 0; i < size; ++i)
            P(dof(i)) += force(i);
    }

    /// B u at a point.
    FixedVector<order> strainAt(int p, const FixedVector<size>& u) const {
        if constexpr (hasStrainTerms) {
            return strainOfGradients(points[p].dN, u);
        } else {
            return strainOperator.at(p, points[p]).lazyProduct(u);
        }
    }

    /// D dV at a point.
    static FixedMatrix<order> tangentAt(Materials materials, TangentOf tangentOf, int p,
                                        double volume) {
        return view<order, order>(tangentOf(*materials[p])) * volume;
    }
    FixedMatrix<order> tangentAt(Materials materials, TangentOf tangentOf, int p) const {
        return tangentAt(materials, tangentOf, p, volume(p));
    }

    /// The stiffness where each displacement makes the same few strains at every point: the
    /// columns of Bᵀ D of every point first, then each column of the stiffness from them. Where
    /// every D is symmetric, so is the stiffness: a column is formed down to its diagonal block,
    /// and the rest of its node's rows are the part of it above that block.
    void addStiffnessByTerms(Materials materials, TangentOf tangentOf, Matrix& K) const {
        std::array<FixedMatrix<size, order>, numPoints> BtD;
        bool symmetric = true;
        for (int p = 0; p < numPoints; ++p) {
            // The rows of D, as the columns of its transpose, lie together.
            const FixedMatrix<order> Dt = tangentAt(materials, tangentOf, p).transpose();
            symmetric = symmetric && Dt == Dt.transpose();
            const auto& dN = points[p].dN;
            for (int a = 0; a < Shape::numNodes; ++a) {
                for (int i = 0; i < ndm; ++i) {
                    const auto& terms = Operator::strainsOf[i];
                    FixedVector<order> row = dN(terms[0].gradient, a) * Dt.col(terms[0].strain);
                    for (std::size_t n = 1; n < terms.size(); ++n)
                        row += dN(terms[n].gradient, a) * Dt.col(terms[n].strain);
                    BtD[p].row(ndm * a + i) = row.transpose();
                }
            }
        }
        if (symmetric) {
            [&]<int... a>(std::integer_sequence<int, a...>) {
                (addNodeColumns<ndm*(a + 1), true>(a, BtD, K), ...);
            }
            (std::make_integer_sequence<int, Shape::numNodes>());
        } else {
            for (int a = 0; a < Shape::numNodes; ++a)
                addNodeColumns<size, false>(a, BtD, K);
        }
    }

    /// Adds the columns of node `a` from the first `rows` rows of Bᵀ D at each point, and, when
    /// `mirrored`, the same to its rows in the columns of the nodes before.
    template <int rows, bool mirrored>
    void addNodeColumns(int a, const std::array<FixedMatrix<size, order>, numPoints>& BtD,
                        Matrix& K) const {
        for (int i = 0; i < ndm; ++i) {
            FixedVector<rows> column = FixedVector<rows>::Zero();
            for (int p = 0; p < numPoints; ++p)
                for (const auto& term : Operator::strainsOf[i])
                    column += points[p].dN(term.gradient, a) *
                              BtD[p].col(term.strain).template head<rows>();
            const int j = dof(ndm * a + i);
            for (int r = 0; r < rows; ++r)
                K(dof(r), j) += column(r);
            if constexpr (mirrored)
                for (int r = 0; r < ndm * a; ++r)
                    K(j, dof(r)) += column(r);
        }
    }

    /// Where the i-th displacement stands among the element's DOFs.
    int dof(int i) const { return offsets[i / ndm] + axes[i % ndm]; }

    NodalCoordinates<Shape> x = NodalCoordinates<Shape>::Zero();
    std::array<MappedPoint<Shape>, numPoints> points;
    bool regular = false; ///< whether the last `measure` succeeded
    std::array<int, ndm> axes{};
    std::array<double, size> rest{};
    [[no_unique_address]] Operator strainOperator;

private:
    std::array<int, Shape::numNodes> offsets{};
};

/// One material point, at the centre. Mass and body forces still go to the nodes by their true
/// tributary volumes, which `FullRule` integrates; a pore pressure is interpolated at the centre.
/// The shape must be regular at those points too: a quadrilateral with a re-entrant corner would
/// give that corner a negative share.
template <class Shape, const auto& Centre, const auto& FullRule>
class SinglePoint final : public Isoparametric<Shape, Centre> {
public:
    bool measure(Kinematics::Nodes nodes, double thickness) override {
        if (!Isoparametric<Shape, Centre>::measure(nodes, thickness))
            return false;
        FixedVector<Shape::numNodes> tributary = FixedVector<Shape::numNodes>::Zero();
        const auto& natural = naturalShapesAt<Shape, FullRule>();
        for (std::size_t p = 0; p < natural.size(); ++p) {
            const MappedPoint<Shape> point(this->x, natural[p], FullRule[p].weight);
            this->regular = this->regular && point.isRegular();
            tributary += point.N * point.volume;
        }
        if (!this->regular)
            return false;
        centre = this->points[0].N;
        this->points[0].N = tributary / tributary.sum();
        return true;
    }

    std::span<const double> pressureShapeValues(int) const override {
        return {centre.data(), Shape::numNodes};
    }

protected:
    bool keepsOperatorStiffness() const override { return true; }

private:
    FixedVector<Shape::numNodes> centre = FixedVector<Shape::numNodes>::Zero();
};

} // namespace velmora
