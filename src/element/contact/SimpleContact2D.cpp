/*
 * Measures how a slave node stands to a straight master segment and leaves the result in
 * kinematics for the MultiplierContact it derives from. measureSurface fixes the tangent, normal
 * and length that the other steps use, so it has to come first. Within a step gap and slip are
 * measured from the point at xiCommitted, and commitProjection moves that point to the latest
 * projection.
 */
#include "element/contact/SimpleContact2D.h"

#include "domain/response/Response.h"
#include "element/RecordFailure.h"

namespace velmora {

const SimpleContact2D::Kind SimpleContact2D::kind{.classTag = classTag,
                                                  .name = "SimpleContact2D",
                                                  .dimension = 2,
                                                  .materialType = "ContactMaterial2D",
                                                  .startsClosed = true,
                                                  .multiplierDiagonal = 0};

SimpleContact2D::SimpleContact2D() : MultiplierContact(0, kind, std::array<int, numNodes>{}) {}

SimpleContact2D::SimpleContact2D(int tag, std::span<const int, numNodes> nodeTags,
                                 const NDMaterial& original, const Tolerances& tolerances)
    : MultiplierContact(tag, kind, nodeTags, original, tolerances) {}

std::optional<double> SimpleContact2D::measureSurface() {
    const Vec3 segment = coordinates(Master2) - coordinates(Master1);
    length = segment.norm();
    // The test for zero is needed as well: with a tolerance of zero the second test would let a
    // zero length through to the division below.
    if (length == 0 || tolerances.tolGap > length) {
        reportCoincident(1, 2);
        return std::nullopt;
    }
    const Vec3 tangent = segment / length;
    kinematics.slipDirections[0] = tangent;
    kinematics.normal = {-tangent[1], tangent[0]};
    return length;
}

double SimpleContact2D::project(const Vec3& x1, const Vec3& x2, const Vec3& slave) const {
    // This is twice the distance from the middle of the segment, over the length: on a segment
    // from 0 to 2, a slave at 1.5 gives (1.5 - 0.5) / 2 = 0.5.
    return ((slave - x1) + (slave - x2)).dot(kinematics.slipDirections[0]) / length;
}

int SimpleContact2D::startProjection() {
    xiTrial = xiCommitted = project(coordinates(Master1), coordinates(Master2), coordinates(Slave));
    return 0;
}

void SimpleContact2D::measure() {
    const Vec3 x1 = position(Master1);
    const Vec3 x2 = position(Master2);
    const Vec3 slave = position(Slave);
    const std::array N{(1 - xiCommitted) / 2, (1 + xiCommitted) / 2};
    xiTrial = project(x1, x2, slave);
    useGradientsOf(pointAt(N));
    kinematics.gap = kinematics.normal.dot(N[0] * (slave - x1) + N[1] * (slave - x2));
    // The natural coordinate spans 2 over the whole length, hence the half: a change of 0.1 on a
    // length of 4 is a slip of 0.2.
    kinematics.slip = (xiTrial - xiCommitted) * length / 2;
}

std::optional<bool> SimpleContact2D::commitProjection() {
    xiCommitted = xiTrial;
    return isWithinSurface(xiCommitted);
}

std::unique_ptr<Response> SimpleContact2D::setResponse(Words words, VLM_Stream& output) {
    auto response = MultiplierContact::setResponse(words, output);
    if (!response)
        report("SimpleContact2D::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
               wordAt(words, 0), " unknown request\n");
    return response;
}

int SimpleContact2D::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), numNodes * kind.dimension, tolerances.tolGap,
                  tolerances.tolForce, key) < 0)
        return failure(io).vector();
    // The trial coordinate is left out, since measure finds it anew from the positions.
    return transferRest(io, key, {&xiCommitted, 1});
}

} // namespace velmora
