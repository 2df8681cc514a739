/*
 * Adds to the small-displacement transformation what depends on the member's geometry: derivatives
 * by nodal coordinates in the plane, and a map between nodal and member-end quantities. The
 * derivatives take the change of the chord's angle and length from `shapeChange` and add its
 * effect to basic deformations or end forces. The end map is built once the axes are known, then
 * serves displacements directly and forces and stiffness through its transpose.
 */
#include "element/transformation/LinearCrdTransf.h"

namespace velmora {

const ChordCrdTransf::Kind LinearCrdTransf2d::kind{.classTag = classTag,
                                                   .className = "LinearCrdTransf2d",
                                                   .dimension = 2,
                                                   .hasShapeSensitivity = true};

LinearCrdTransf2d::LinearCrdTransf2d() : SmallDispCrdTransf(0, kind) {}

LinearCrdTransf2d::LinearCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ)
    : SmallDispCrdTransf(tag, kind, offsetI, offsetJ) {}

const Vector& LinearCrdTransf2d::getBasicDisplTotalSensitivity(int gradIndex) const {
    return addShapeTerms(toBasic(BasicResult::Total, displacementSensitivities(gradIndex)));
}

const Vector& LinearCrdTransf2d::getBasicTrialDispShapeSensitivity() const {
    // The result vector is reused between calls and addShapeTerms adds to it, so it has to be
    // cleared first.
    Vector& basic = basicResult(BasicResult::Shape);
    basic.Zero();
    return addShapeTerms(basic);
}

Vector& LinearCrdTransf2d::addShapeTerms(Vector& basic) const {
    // As the axes turn, the relative translation (a, b) changes by (b, -a) times the angle.
    const ShapeChange d = shapeChange();
    const Vec3 translation = relativeTranslation(trialDisplacements());
    // The chord rotation is b/L, so its change is (-a·dθ - b·dL/L)/L. With L = 2, (a, b) = (0.1,
    // 0.02), dθ = 0.5 and dL = 0 it is -0.025: the elongation gains 0.01 and both end rotations,
    // measured from the chord, gain 0.025.
    const double dChordRotation = -(translation[0] * d.angle + translation[1] * d.length / L) / L;
    basic(0) += translation[1] * d.angle;
    basic(1) -= dChordRotation;
    basic(2) -= dChordRotation;
    return basic;
}

// The call is virtual, so the P-Delta transformation answers with its own shears included. The
// three zeros stand for the plane fixed-end forces.
const Vector& LinearCrdTransf2d::getGlobalResistingForceSensitivity(const Vector& q) const {
    return getGlobalResistingForceShapeSensitivity(q, zeros(3), 0);
}

const Vector& LinearCrdTransf2d::getGlobalResistingForceShapeSensitivity(const Vector& q,
                                                                         const Vector& p0,
                                                                         int) const {
    return turningForces(q, p0, shapeChange());
}

Vector& LinearCrdTransf2d::turningForces(const Vector& q, const Vector& p0,
                                         const ShapeChange& d) const {
    // End J carries the local force (N, -V), with V = (M1 + M2) / L.
    static Vector forces(6);
    const double shear = (q(1) + q(2)) / L;
    forces.Zero();
    // With fixed q the shear changes by -V·dL/L while the force turns with the axes. For N = 10,
    // M1 = M2 = 3, L = 2, dθ = 0.1 and dL = 0.2, V is 3 and the pair is (0.3, 1.3).
    addEndForcePair(forces, {shear * d.angle, q(0) * d.angle + shear * d.length / L});
    addTurningFixedEndForces(forces, p0, d.angle);
    return forces;
}

const ChordCrdTransf::Kind LinearCrdTransf2dInt::kind{.classTag = classTag,
                                                      .className = "LinearCrdTransf2dInt",
                                                      .dimension = 2,
                                                      .hasShapeSensitivity = true};

// The base call has to come first, since it sets the axes from which the map is formed.
int LinearCrdTransf2dInt::initialize(Node* nodeI, Node* nodeJ) {
    if (const int result = LinearCrdTransf2d::initialize(nodeI, nodeJ); result != 0)
        return result;
    const double c = axes[0][0], s = axes[0][1];
    endMap.Zero();
    for (const End end : {I, J}) {
        const int first = 3 * end;
        endMap(first, first) = c;
        endMap(first, first + 1) = s;
        endMap(first + 1, first) = -s;
        endMap(first + 1, first + 1) = c;
        endMap(first + 2, first + 2) = 1;
        // A rotation moves the member end by the offset turned a quarter.
        const double dx = offsets[end].Size() > 0 ? offsets[end](0) : 0;
        const double dy = offsets[end].Size() > 1 ? offsets[end](1) : 0;
        // For a vertical member, c = 0 and s = 1, with offset (0.5, 0), these entries are 0.5 and
        // 0: a nodal rotation of 0.01 moves the end 0.005 along the member.
        endMap(first, first + 2) = s * dx - c * dy;
        endMap(first + 1, first + 2) = c * dx + s * dy;
    }
    return 0;
}

const Vector& LinearCrdTransf2dInt::getBasicTrialDispInt() const {
    endDisplacements.addMatrixVector(0.0, endMap, trialDisplacements(), 1.0);
    return endDisplacements;
}

const Vector& LinearCrdTransf2dInt::getGlobalResistingForceInt(const Vector& local) const {
    // The transpose keeps the work equal on both sides, so a transverse end force on an offset end
    // also gives a nodal moment.
    nodalForces.addMatrixTransposeVector(0.0, endMap, local, 1.0);
    return nodalForces;
}

const Matrix& LinearCrdTransf2dInt::getGlobalStiffMatrixInt(const Matrix& local) const {
    Matrix& global = globalMatrix();
    global.addMatrixTripleProduct(0.0, endMap, local, 1.0);
    return global;
}

const ChordCrdTransf::Kind LinearCrdTransf3d::kind{
    .classTag = classTag, .className = "LinearCrdTransf3d", .dimension = 3};

LinearCrdTransf3d::LinearCrdTransf3d() : SmallDispCrdTransf(0, kind) {}

LinearCrdTransf3d::LinearCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                                     const Vector& offsetJ)
    : SmallDispCrdTransf(tag, kind, offsetI, offsetJ) {
    // This vector lasts until the first successful initialize, which puts the z axis in its place.
    vecxz = Vec3::leading(vecxzPlane);
}

Vec3 LinearCrdTransf3d::origin() const {
    return SmallDispCrdTransf::origin() + Vec3::leading(initialDisp);
}

} // namespace velmora
