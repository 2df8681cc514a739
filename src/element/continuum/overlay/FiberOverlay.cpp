/*
 * Embeds a straight fiber that carries only axial stress in a four-node quad or an eight-node
 * brick, and lends its stiffness and force to the host's nodes without adding any degrees of
 * freedom. The fiber's ends are fixed in the host's natural coordinates, and the integration
 * points are placed between them. `connect` then measures the real length and direction, which the
 * strain operator and the integrals rely on. `update` turns nodal displacements into fiber strains
 * and hands them to the materials; the stiffness, force and output read the materials' state
 * afterwards.
 */
#include "element/continuum/overlay/FiberOverlay.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/EigenViews.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

#include <Eigen/LU>

#include <cmath>

namespace velmora {

namespace {

/// The host's nodes in natural coordinates: the quad's four, the brick's bottom four then top
/// four.
template <int D>
double corner(int node, int k) {
    static constexpr double square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The brick repeats the square on both levels: node 6 takes the corner (1, 1) of entry 2 and,
    // being in the top four, a third coordinate of 1.
    if (k < 2)
        return square[node % 4][k];
    return node < 4 ? -1 : 1;
}

// The product of one linear factor for each direction: 1 at the node's own corner and 0 at the
// others. At the middle of a quad each node gets 1/2 · 1/2 = 0.25.
template <int D, class Point>
double shape(int node, const Point& p) {
    double value = 1;
    for (int k = 0; k < D; ++k)
        value *= (1 + corner<D>(node, k) * p[static_cast<std::size_t>(k)]) / 2;
    return value;
}

// The factor of the direction `along` is replaced by its derivative, half the corner's coordinate;
// the other factors stay as in `shape`.
template <int D, class Point>
double shapeSlope(int node, int along, const Point& p) {
    double value = corner<D>(node, along) / 2;
    for (int k = 0; k < D; ++k)
        if (k != along)
            value *= (1 + corner<D>(node, k) * p[static_cast<std::size_t>(k)]) / 2;
    return value;
}

/// The distance of the brick's points from the fiber's ends, in natural units.
const double pointInset = 1 - 1 / std::sqrt(3.0);

} // namespace

template <int D>
FiberOverlay<D>::FiberOverlay(int tag, int classTag, std::span<const int> nodeTags,
                              const UniaxialMaterial* material, double area, const Natural& start,
                              const Natural& end, int numPoints)
    : FixedNodeElement(tag, classTag, nodeTags), area(area), naturalStart(start), naturalEnd(end),
      strains(static_cast<std::size_t>(numPoints)) {
    // Without a material the slots are left null but still counted, for `transfer` to fill.
    // `placePoints` picks its rule by that count, so it has to run after this loop.
    for (int i = 0; i < numPoints; ++i)
        materials.push_back(material ? material->getCopy() : nullptr);
    placePoints();
}

template <int D>
void FiberOverlay<D>::placePoints() {
    Natural direction;
    double length = 0;
    for (int k = 0; k < D; ++k) {
        direction[k] = naturalEnd[k] - naturalStart[k];
        length += direction[k] * direction[k];
    }
    length = std::sqrt(length);
    points.clear();
    weights.clear();
    if (materials.size() == 1) {
        // One point at the middle, of weight 2 on [-1, 1].
        Natural middle;
        for (int k = 0; k < D; ++k)
            middle[k] = (naturalStart[k] + naturalEnd[k]) / 2;
        points.push_back(middle);
        weights.push_back(2.0);
        return;
    }
    Natural first, second;
    for (int k = 0; k < D; ++k) {
        // Coinciding ends give no direction; the zero keeps both points at the ends instead of
        // dividing by zero.
        const double unit = length > 0 ? direction[k] / length : 0;
        // The inset is a fixed natural distance along the line. A brick fiber running straight
        // from -1 to 1 has its points at about -0.577 and 0.577.
        first[k] = naturalStart[k] + pointInset * unit;
        second[k] = naturalEnd[k] - pointInset * unit;
    }
    points = {first, second};
    // The weights of either rule add up to 2, which is why the integrals multiply by half of the
    // fiber's length.
    weights = {1.0, 1.0};
}

// The result always has three entries; for a quad the third stays 0, as drawing expects three
// coordinates.
template <int D>
std::array<double, 3> FiberOverlay<D>::position(const Natural& point) const {
    std::array<double, 3> x{};
    for (int a = 0; a < numNodes; ++a) {
        const Vector& X = node(a).getCrds();
        for (int k = 0; k < D; ++k)
            x[k] += shape<D>(a, point) * X(k);
    }
    return x;
}

// Works for whichever nodal vector the member function pointer names. Components that a node's
// vector lacks count as 0.
template <int D>
std::array<double, 3> FiberOverlay<D>::interpolated(const Natural& point,
                                                    NodalQuantity quantity) const {
    std::array<double, 3> value{};
    for (int a = 0; a < numNodes; ++a) {
        const Vector& u = (node(a).*quantity)();
        for (int k = 0; k < D && k < u.Size(); ++k)
            value[k] += shape<D>(a, point) * u(k);
    }
    return value;
}

template <int D>
int FiberOverlay<D>::connect() {
    const char* name = D == 2 ? "Quad4FiberOverlay" : "Brick8FiberOverlay";
    // Everything below reads D coordinates from every node, so this check has to come first.
    if (!nodesHaveDOF(D) || !nodesHaveCoordinates(D))
        return fail(-1, name, " element ", getTag(), " needs nodes of ", D, " coordinates and ", D,
                    " DOFs\n");
    const std::array<double, 3> start = position(naturalStart), end = position(naturalEnd);
    fiberLength = 0;
    for (int k = 0; k < D; ++k)
        fiberLength += (end[k] - start[k]) * (end[k] - start[k]);
    fiberLength = std::sqrt(fiberLength);
    // A fiber of no length gets a zero direction, which makes its strain operator zero and not
    // NaN.
    for (int k = 0; k < D; ++k)
        fiberDirection[k] = fiberLength > 0 ? (end[k] - start[k]) / fiberLength : 0;
    // The host's shapes must map its natural box without folding it where the fiber reads them.
    for (const Natural& point : points) {
        FixedMatrix<D, D> J = FixedMatrix<D, D>::Zero();
        for (int a = 0; a < numNodes; ++a)
            for (int i = 0; i < D; ++i)
                for (int j = 0; j < D; ++j)
                    J(i, j) += shapeSlope<D>(a, j, point) * node(a).getCrds()(i);
        // `strainOperator` inverts this same matrix without a test of its own and depends on this
        // check. The negated comparison refuses NaN as well as zero and negative determinants.
        if (!(J.determinant() > 0))
            return fail(-1, name, " element ", getTag(),
                        " - the host's nodes are not numbered counter-clockwise, or their "
                        "element is folded\n");
    }
    return 0;
}

// Builds the row B for which B · u is the strain along the fiber, n · (∇u) n. For a fiber along
// the first axis, n = (1, 0), only the first displacements count, each times ∂N/∂x. It uses the
// nodes' coordinates and the direction found by `connect`, so displacements don't turn the fiber.
template <int D>
typename FiberOverlay<D>::Operator FiberOverlay<D>::strainOperator(const Natural& point) const {
    FixedMatrix<D, D> J = FixedMatrix<D, D>::Zero();
    for (int a = 0; a < numNodes; ++a)
        for (int i = 0; i < D; ++i)
            for (int j = 0; j < D; ++j)
                J(i, j) += shapeSlope<D>(a, j, point) * node(a).getCrds()(i);
    const FixedMatrix<D, D> inverse = J.inverse();
    Operator B{};
    const FixedVector<D> n = view<D>(fiberDirection);
    for (int a = 0; a < numNodes; ++a) {
        FixedVector<D> slopes;
        for (int j = 0; j < D; ++j)
            slopes(j) = shapeSlope<D>(a, j, point);
        // The spatial gradient of the shape, and the stretch of the fiber by it.
        const double stretch = n.dot(inverse.transpose() * slopes);
        for (int i = 0; i < D; ++i)
            B[static_cast<std::size_t>(D * a + i)] = n(i) * stretch;
    }
    return B;
}

template <int D>
int FiberOverlay<D>::update() {
    // The displacements must come node by node, D to each, which is the order of the entries of B.
    const Vector& u = gather(&Node::getTrialDisp);
    int result = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Operator B = strainOperator(points[i]);
        double strain = 0;
        for (int j = 0; j < numDOF; ++j)
            strain += B[static_cast<std::size_t>(j)] * u(j);
        // Kept so that `displaySelf` can show the strain without touching the materials.
        strains[i] = strain;
        // The materials' codes are added up and every point is visited even after one of them
        // reports a failure.
        result += materials[i]->setTrialStrain(strain, 0.0);
    }
    return result;
}

// Sums BᵀB times tangent, area, weight and half the length. With one point, tangent 100, area 2
// and length 3, the factor is 1.5 · 2 · 100 · 2 = 600, the same as 100 · 2 · 3.
template <int D>
const Matrix& FiberOverlay<D>::getTangentStiff() const {
    Matrix& K = workMatrix();
    K.Zero();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Operator B = strainOperator(points[i]);
        const double factor = fiberLength / 2 * area * materials[i]->getTangent() * weights[i];
        for (int r = 0; r < numDOF; ++r)
            for (int c = 0; c < numDOF; ++c)
                K(r, c) += factor * B[static_cast<std::size_t>(r)] * B[static_cast<std::size_t>(c)];
    }
    return K;
}

// Uses the same weights and operator as the stiffness, so that the two stay consistent. The
// stresses are those of the materials' current state, so `update` must come first for new
// displacements.
template <int D>
const Vector& FiberOverlay<D>::getResistingForce() const {
    Vector& P = workVector();
    P.Zero();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Operator B = strainOperator(points[i]);
        const double factor = materials[i]->getStress() * fiberLength / 2 * area * weights[i];
        for (int r = 0; r < numDOF; ++r)
            P(r) += factor * B[static_cast<std::size_t>(r)];
    }
    return P;
}

template <int D>
int FiberOverlay<D>::commitState() {
    int result = Element::commitState();
    if (result != 0)
        report(D == 2 ? "Quad4FiberOverlay" : "Brick8FiberOverlay",
               "::commitState () - failed in base class");
    // The materials commit even if the base class failed; its code stays in the sum that is
    // returned.
    for (const auto& material : materials)
        result += material->commitState();
    return result;
}

template <int D>
int FiberOverlay<D>::revertToLastCommit() {
    int result = 0;
    for (const auto& material : materials)
        result += material->revertToLastCommit();
    return result;
}

template <int D>
int FiberOverlay<D>::revertToStart() {
    int result = 0;
    for (const auto& material : materials)
        result += material->revertToStart();
    return result;
}

// The area times the mean stress of the points: stresses 10 and 20 on an area of 2 give 30. The
// mean is unweighted, which fits because the points of each rule weigh the same.
template <int D>
double FiberOverlay<D>::axialForce() const {
    double sum = 0;
    for (const auto& material : materials)
        sum += material->getStress();
    return area * sum / static_cast<double>(materials.size());
}

template <int D>
std::unique_ptr<Response> FiberOverlay<D>::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, D == 2 ? "Quad4FiberOverlay" : "Brick8FiberOverlay");
    const std::string_view word = wordAt(words, 0);
    // All four words mean the same vector, since the element's forces already act along the nodes'
    // own degrees of freedom.
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.numberedColumns("P", numDOF).vector(GlobalForce);
    if (word == "axialForce")
        return description.scalar(AxialForce);
    return nullptr;
}

template <int D>
int FiberOverlay<D>::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case -1: return -1;
    case GlobalForce: return info.setVector(getResistingForce());
    case AxialForce: return info.setDouble(axialForce());
    default: return 0;
    }
}

template <int D>
int FiberOverlay<D>::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Mode 1 draws the deformed fiber with its axial force, mode 2 with its mean strain, and a
    // negative mode -m draws the m-th eigenvector. Anything else draws nothing and counts as
    // success.
    if (displayMode == 0 || displayMode > 2)
        return 0;
    // Each end moves with the host's motion at its own natural point.
    Vector ends[2] = {Vector(3), Vector(3)};
    const Natural* naturals[2] = {&naturalStart, &naturalEnd};
    for (int e = 0; e < 2; ++e) {
        const std::array<double, 3> x = position(*naturals[e]);
        std::array<double, 3> motion{};
        if (displayMode > 0) {
            motion = interpolated(*naturals[e], &Node::getDisp);
        } else {
            const int mode = -displayMode;
            for (int a = 0; a < numNodes; ++a) {
                // If one node lacks the wanted mode, the partial sum is dropped and the end is
                // drawn where it lies undeformed. The test also keeps the column index below
                // within range.
                if (!node(a).hasEigenvectors() || node(a).getEigenvectors().noCols() < mode) {
                    motion = {};
                    break;
                }
                const Matrix& shapes = node(a).getEigenvectors();
                for (int k = 0; k < D; ++k)
                    motion[k] += shape<D>(a, *naturals[e]) * shapes(k, mode - 1);
            }
        }
        for (int k = 0; k < 3; ++k)
            ends[e](k) = x[k] + fact * motion[k];
    }
    // Mode shapes have no stress or strain to show, so they keep this constant value.
    double value = 1;
    if (displayMode > 0) {
        // From the state of the last update: drawing changes nothing.
        double meanStrain = 0;
        for (const double strain : strains)
            meanStrain += strain / static_cast<double>(strains.size());
        value = fiberLength == 0 ? 0 : displayMode == 2 ? meanStrain : axialForce();
    }
    return renderer.drawLine(ends[0], ends[1], static_cast<float>(value), static_cast<float>(value),
                             0, 0, 1);
}

template <int D>
int FiberOverlay<D>::transfer(Transfer& io) {
    const char* name = D == 2 ? "Quad4FiberOverlay" : "Brick8FiberOverlay";
    // The keys are gathered first because they go out with the node tags, ahead of the materials
    // they belong to.
    std::vector<MemberKey> keys = io.keysOf(materials);
    if (io.vector(getDbTag(), tagField(), area, naturalStart, naturalEnd, rayleigh) < 0 ||
        io.id(getDbTag(), externalNodes, keys) < 0)
        return fail(-1, name,
                    io.pick("::sendSelf() - failed to send data\n",
                            "::recvSelf() - failed to receive data\n"));
    if (const int result = io.members(materials, keys); result < 0)
        return fail(result, name,
                    io.pick("::sendSelf() - failed to send its materials\n",
                            "::recvSelf() - failed to receive its materials\n"));
    if (io.receiving())
        placePoints();
    return connectReceived(io);
}

// The member templates are defined here and not in the header, so other sources can link only
// against the dimensions instantiated here.
template class FiberOverlay<2>;
template class FiberOverlay<3>;

namespace {

/// The natural point of a quad end b: on side floor(b) (4 for 0), at b − floor(b) of the way.
std::array<double, 2> quadEnd(double b) {
    const int side = static_cast<int>(std::floor(b)) == 0 ? 4 : static_cast<int>(std::floor(b));
    // Side 1 runs from node 0 to node 1, and side 4 from node 3 back to node 0. So b = 1.25 gives
    // (-0.5, -1), while 0.5 and 4.5 both give (-1, 0).
    const int first = side - 1, second = side % 4;
    const double f = b - std::floor(b);
    return {corner<2>(first, 0) + f * (corner<2>(second, 0) - corner<2>(first, 0)),
            corner<2>(first, 1) + f * (corner<2>(second, 1) - corner<2>(first, 1))};
}

// Must number the sides as `quadEnd` does. A whole number belongs to the side that starts at that
// corner.
int quadSide(double b) {
    const int side = static_cast<int>(std::floor(b));
    return side == 0 ? 4 : side;
}

/// Checks the ends of a quad's fiber before any part of the element is made.
void checkQuadEnds(int tag, double B1, double B2) {
    const auto refuse = [tag](const char* why) {
        fatalError(why, tag, "\n", "Fiber overlay element was not created! Element: ", tag, "\n");
    };
    // The comparisons are negated as a whole so that a NaN is refused too.
    if (!(B1 >= 0 && B1 < 5 && B2 >= 0 && B2 < 5))
        refuse("Beta value not in range. Element tag: ");
    // Compares side numbers and not the values: 0.3 and 4.6 differ, but both lie on side 4.
    if (quadSide(B1) == quadSide(B2))
        refuse("Fiber nodes cannot be on the same side of quad! Element: ");
}

/// The natural point of end b, once both ends are checked: the base's arguments are evaluated in
/// no set order, so each end checks before it is placed.
std::array<double, 2> checkedQuadEnd(int tag, double B1, double B2, double b) {
    checkQuadEnds(tag, B1, B2);
    return quadEnd(b);
}

} // namespace

// Both ends are turned into natural points before the base is built, and the fiber gets a single
// integration point at its middle.
Quad4FiberOverlay::Quad4FiberOverlay(int tag, const std::array<int, 4>& nodeTags,
                                     const UniaxialMaterial& material, double area, double B1,
                                     double B2)
    : FiberOverlay(tag, classTag, nodeTags, &material, area, checkedQuadEnd(tag, B1, B2, B1),
                   checkedQuadEnd(tag, B1, B2, B2), 1),
      B1(B1), B2(B2) {}

void Quad4FiberOverlay::Print(VLM_Stream& out, int flag) {
    if (flag == 2) {
        out << "Quad4FiberOverlay element \n"
            << "Nodes' coordinates: \n";
        // Without node pointers the loop is skipped, so an element outside a domain can still be
        // printed.
        for (int a = 0; a < numNodes && !getNodePtrs().empty(); ++a)
            out << "Node " << a + 1 << node(a).getCrds()(0) << " " << node(a).getCrds()(1) << " "
                << "\n";
        // The first material is the only one here, since this element has one point.
        out << "Stress: " << materials[0]->getStress() << " "
            << "\n"
            << "Strain: " << materials[0]->getStrain() << " "
            << "\n";
        return;
    }
    out << "Quad4FiberOverlay, element id:  " << getTag() << "\n"
        << "\tConnected external nodes:  ";
    for (int i = 0; i < externalNodes.Size(); ++i)
        out << externalNodes(i) << " ";
    out << "\n";
    materials[0]->Print(out, flag);
    out << "\tStress (xx yy xy)"
        << "\n"
        << "\t\tGauss point "
        << ": " << materials[0]->getStress();
}

// The fiber runs from the face at -1 to the face at 1 of the second natural direction. Each entry
// of B is a fraction across a face and is stretched from 0..1 to -1..1, so 0.25 becomes -0.5. The
// two ends take the first and the last pair of entries.
Brick8FiberOverlay::Brick8FiberOverlay(int tag, const std::array<int, 8>& nodeTags,
                                       const UniaxialMaterial& material, double area,
                                       const std::array<double, 4>& B)
    : FiberOverlay(tag, classTag, nodeTags, &material, area,
                   {(B[0] - 0.5) * 2, -1, (B[1] - 0.5) * 2},
                   {(B[2] - 0.5) * 2, 1, (B[3] - 0.5) * 2}, 2) {}

void Brick8FiberOverlay::Print(VLM_Stream& out, int flag) {
    // Other flags print nothing at all, unlike the quad's version, which has a general form for
    // them.
    if (flag != 2)
        return;
    out << "Brick8FiberOverlay element\n";
    for (int a = 0; a < 4 && !getNodePtrs().empty(); ++a)
        out << "Node " << node(a).getCrds()(0) << " " << node(a).getCrds()(1) << " "
            << "\n";
}

} // namespace velmora
