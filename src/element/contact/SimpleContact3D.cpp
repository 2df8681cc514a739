/*
 * Projects a slave node onto a bilinear four-node patch and expresses its gap and slip about the
 * last committed foot point. project finds the foot, settleAt turns it into the normal, slip
 * directions, gradients and metric, and measure evaluates the current positions in that fixed
 * frame. Within a step the gap and slip are thus linear in the positions; commitProjection repeats
 * the three in that order. The material has to exist before settleAt runs, since it receives the
 * metric.
 */
#include "element/contact/SimpleContact3D.h"

#include "element/RecordFailure.h"
#include "material/nd/contact/ContactMaterial3D.h"

namespace velmora {

namespace {

constexpr int maxProjectionIterations = 50;

std::array<double, 4> shapeFunctions(const Vec3& natural) {
    const double xi = natural[0];
    const double eta = natural[1];
    return {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4,
            (1 - xi) * (1 + eta) / 4};
}

/// From the point `xi` of the patch to the slave, which is the last of the positions.
Vec3 separationAt(std::span<const Vec3> x, const Vec3& xi) {
    const auto N = shapeFunctions(xi);
    Vec3 separation;
    // The weights add up to one, so the sum equals the slave's position minus that of the point.
    for (std::size_t k = 0; k < N.size(); ++k)
        separation = separation + N[k] * (x.back() - x[k]);
    return separation;
}

} // namespace

const SimpleContact3D::Kind SimpleContact3D::kind{.classTag = classTag,
                                                  .name = "SimpleContact3D",
                                                  .dimension = 3,
                                                  .materialType = "ContactMaterial3D",
                                                  .startsClosed = false,
                                                  .multiplierDiagonal = -1e-10};

SimpleContact3D::SimpleContact3D() : MultiplierContact(0, kind, std::array<int, numNodes>{}) {}

SimpleContact3D::SimpleContact3D(int tag, std::span<const int, numNodes> nodeTags,
                                 const NDMaterial& original, const Tolerances& tolerances)
    : MultiplierContact(tag, kind, nodeTags, original, tolerances) {}

SimpleContact3D::Positions SimpleContact3D::initialPositions() const {
    return {coordinates(0), coordinates(1), coordinates(2), coordinates(3), coordinates(4)};
}

SimpleContact3D::Positions SimpleContact3D::currentPositions() const {
    return {position(0), position(1), position(2), position(3), position(4)};
}

std::optional<SimpleContact3D::Projection> SimpleContact3D::project(const Positions& x,
                                                                    Vec3 xi) const {
    // The mixed second derivative of the patch, the only one that is not always zero. It vanishes
    // for a parallelogram, where a single Newton step then lands on the foot.
    const Vec3 twist = (x[0] - x[1] + x[2] - x[3]) / 4;
    for (int iteration = 0; iteration <= maxProjectionIterations; ++iteration) {
        const Vec3 g1 = ((1 - xi[1]) * (x[1] - x[0]) + (1 + xi[1]) * (x[2] - x[3])) / 4;
        const Vec3 g2 = ((1 - xi[0]) * (x[3] - x[0]) + (1 + xi[0]) * (x[2] - x[1])) / 4;
        // Parallel or vanished tangents leave no normal, and an iterate that has run off to
        // infinity or NaN also stops here.
        if (!std::isnormal(crossProduct(g1, g2).norm()))
            break;
        const Vec3 d = separationAt(x, xi);
        const Vec3 R{d.dot(g1), d.dot(g2)};
        if (R.norm() <= tolerances.tolGap)
            return Projection{xi, g1, g2};

        const double K11 = g1.dot(g1);
        const double K22 = g2.dot(g2);
        const double K12 = g1.dot(g2) - d.dot(twist);
        xi = xi + Vec3{K22 * R[0] - K12 * R[1], K11 * R[1] - K12 * R[0]} / (K11 * K22 - K12 * K12);
    }
    report("WARNING SimpleContact3D - element ", getTag(),
           " failed to project its slave node onto the master surface\n");
    return std::nullopt;
}

void SimpleContact3D::settleAt(const Projection& projection) {
    // resumeProjection and transfer pass committed itself, which needs no copy.
    if (&projection != &committed)
        committed = projection;
    const auto& [xi, g1, g2] = committed;
    const double M11 = g1.dot(g1);
    const double M12 = g1.dot(g2);
    const double M22 = g2.dot(g2);
    const Vec3 areaVector = crossProduct(g1, g2);
    const double determinant = areaVector.dot(areaVector);

    kinematics.normal = areaVector / areaVector.norm();
    // Each direction gives 1 with its own tangent and 0 with the other, so a separation dotted
    // with them becomes a change of natural coordinates, not a length. For g1 = (2, 0, 0) and g2 =
    // (0, 1, 0), a separation of 1 along the first axis gives 0.5.
    kinematics.slipDirections = {(M22 * g1 - M12 * g2) / determinant,
                                 (M11 * g2 - M12 * g1) / determinant};
    useGradientsOf(pointAt(shapeFunctions(xi)));
    std::array metric{M11, M12, M12, M22};
    static_cast<ContactMaterial3D&>(*material).setMetricTensor(Matrix(metric.data(), 2, 2));
}

std::optional<double> SimpleContact3D::measureSurface() {
    const Positions x = initialPositions();
    for (int first = 0; first < numMasters; ++first) {
        const int second = (first + 1) % numMasters;
        const auto isSmall = [&](double value) { return std::abs(value) < tolerances.tolGap; };
        if (std::ranges::all_of(x[second] - x[first], isSmall)) {
            reportCoincident(std::min(first, second) + 1, std::max(first, second) + 1);
            return std::nullopt;
        }
    }
    const auto start = project(x, {});
    if (!start)
        return std::nullopt;
    // The natural square has area 4, so this is exact where the tangents do not vary: a 2 by 3
    // rectangle has tangents of length 1 and 1.5 and gives 6. On other patches it depends on where
    // the slave projects.
    return 4 * crossProduct(start->g1, start->g2).norm();
}

int SimpleContact3D::startProjection() {
    const auto start = project(initialPositions(), {});
    if (!start)
        return -1;
    settleAt(*start);
    return 0;
}

void SimpleContact3D::measure() {
    const Vec3 separation = separationAt(currentPositions(), committed.xi);
    kinematics.gap = kinematics.normal.dot(separation);
    kinematics.slip = {kinematics.slipDirections[0].dot(separation),
                       kinematics.slipDirections[1].dot(separation)};
}

std::optional<bool> SimpleContact3D::commitProjection() {
    // The slip is a linear estimate of the move in natural coordinates, which gives Newton's
    // method a close start. A failure leaves committed as it was.
    const auto projection = project(currentPositions(), committed.xi + kinematics.slip);
    if (!projection)
        return std::nullopt;
    settleAt(*projection);
    // The frame has just changed, so gap and slip are taken again; at the new foot the slip drops
    // to about zero.
    measure();
    return isWithinSurface(committed.xi[0]) && isWithinSurface(committed.xi[1]);
}

const Matrix& SimpleContact3D::getTangentStiff() const {
    if (isClosed() && material->isSliding())
        sliding.report("   ** tangent: sliding\n");
    return MultiplierContact::getTangentStiff();
}

int SimpleContact3D::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), numNodes * kind.dimension, tolerances.tolGap, key) < 0)
        return failure(io).vector();

    const auto& [xi, g1, g2] = committed;
    // The tangents are stored because they belong to the positions at the last projection, and xi
    // alone could not give them back once the nodes have moved.
    std::array values{xi[0], xi[1], g1[0], g1[1], g1[2], g2[0], g2[1], g2[2]};
    if (const int result = transferRest(io, key, values); result < 0)
        return result;
    if (io.receiving()) {
        committed = {{values[0], values[1]},
                     {values[2], values[3], values[4]},
                     {values[5], values[6], values[7]}};
        // Without nodes the settling is left to resumeProjection, which works from this same
        // committed point.
        if (!getNodePtrs().empty())
            settleAt(committed);
    }
    return 0;
}

} // namespace velmora
