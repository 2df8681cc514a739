/*
 * Adds the P-Delta effect to a small-displacement transformation. `update` stores the drift of end
 * J across the chord, and the resisting force and the unsymmetric part of the tangent read it, so
 * `update` has to run after the nodes move and before either is asked for. The symmetric part
 * needs only the axial force q(0). In the plane, the derivative by nodal coordinates works from
 * the full relative translation instead.
 */
#include "element/transformation/PDeltaCrdTransf.h"

#include "core/stream/VLM_Stream.h"
#include "domain/AlgorithmTangentFlag.h"

namespace velmora {

template <class SmallDisp>
int PDeltaCrdTransf<SmallDisp>::update() {
    drift = this->relativeTranslation(this->trialDisplacements());
    // The axial force acts only through movement across the chord; a component left here would add
    // a force along the chord to the end pair.
    drift[0] = 0;
    return 0;
}

template <class SmallDisp>
const Vector& PDeltaCrdTransf<SmallDisp>::getGlobalResistingForce(const Vector& q,
                                                                  const Vector& p0) const {
    Vector& forces = this->linearForces(q, p0);
    // With q(0) = -100, L = 4 and a drift of 0.02, the pair is -0.5 across the chord.
    this->addEndForcePair(forces, (q(0) / this->L) * drift);
    return forces;
}

template <class SmallDisp>
const Matrix& PDeltaCrdTransf<SmallDisp>::getGlobalStiffMatrix(const Matrix& kb,
                                                               const Vector& q) const {
    const Matrix& map = this->translationMap;
    Matrix& stiffness = this->globalMatrix();
    stiffness.addMatrixTripleProduct(0.0, this->initialCompatibility, kb, 1.0);
    // Row 0 of the map is the direction along the chord, so the loop starts at 1: one direction in
    // the plane, two in space. Each adds N/L times the product of its map row with itself, which
    // is symmetric.
    for (int across = 1; across < this->dimension(); ++across) {
        for (int col = 0; col < stiffness.noCols(); ++col) {
            const double shear = q(0) / this->L * map(across, col);
            for (int row = 0; shear != 0 && row < stiffness.noRows(); ++row)
                stiffness(row, col) += map(across, row) * shear;
        }
    }
    // The coupling is added only while the gradient tangent is active; otherwise the flag is told
    // that an unsymmetric part was left out.
    if (GradientTangent::isActive())
        addAxialCoupling(stiffness, kb);
    else
        GradientTangent::leaveOutUnsymmetricPart();
    return stiffness;
}

/// The shears N·a/L also change as the axial force does: by a/L times dN/du = kb(0, ·)·T.
template <class SmallDisp>
void PDeltaCrdTransf<SmallDisp>::addAxialCoupling(Matrix& stiffness, const Matrix& kb) const {
    const Matrix& compatibility = this->initialCompatibility;
    const Matrix& map = this->translationMap;
    for (int col = 0; col < stiffness.noCols(); ++col) {
        double dN = 0;
        for (int k = 0; k < compatibility.noRows(); ++k)
            dN += kb(0, k) * compatibility(k, col);
        // With kb(0, 0) = 1000, a drift of 0.02 and L = 4, a DOF that stretches the member one to
        // one has dN = 1000 and adds a shear of 5. Columns that leave the axial force unchanged
        // are skipped.
        for (int across = 1; dN != 0 && across < this->dimension(); ++across)
            for (int row = 0; row < stiffness.noRows(); ++row)
                stiffness(row, col) += map(across, row) * drift[across] / this->L * dN;
    }
}

// The template's members are defined in this source file and the header declares these instances
// extern, so another base needs a line in both places.
template class PDeltaCrdTransf<LinearCrdTransf2d>;
template class PDeltaCrdTransf<SmallDispCrdTransf>;

const ChordCrdTransf::Kind PDeltaCrdTransf2d::kind{.classTag = classTag,
                                                   .className = "PDeltaCrdTransf2d",
                                                   .dimension = 2,
                                                   .hasShapeSensitivity = true};

PDeltaCrdTransf2d::PDeltaCrdTransf2d() : PDeltaCrdTransf(kind) {}

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ)
    : PDeltaCrdTransf(tag, kind, offsetI, offsetJ) {}

const Vector& PDeltaCrdTransf2d::getGlobalResistingForceShapeSensitivity(const Vector& q,
                                                                         const Vector& p0,
                                                                         int) const {
    // End J carries the shear N·a/L across the chord, a being the drift (b along it, a across).
    // As the chord turns by θ, a changes by -b·θ and the shear turns towards -x.
    const ShapeChange d = shapeChange();
    Vector& forces = turningForces(q, p0, d);
    // `drift` cannot serve here, because its component along the chord is zeroed and the turning
    // term needs it.
    const Vec3 translation = relativeTranslation(trialDisplacements());
    const double shear = q(0) / L * translation[1];
    // For N = 10, L = 2, b = 0.1, a = 0.02, dθ = 0.5 and dL = 0, the shear is 0.1 and the pair
    // added is (-0.05, -0.25).
    addEndForcePair(
        forces, {-shear * d.angle, -q(0) / L * translation[0] * d.angle - shear * d.length / L});
    return forces;
}

const ChordCrdTransf::Kind PDeltaCrdTransf3d::kind{
    .classTag = classTag, .className = "PDeltaCrdTransf3d", .dimension = 3};

PDeltaCrdTransf3d::PDeltaCrdTransf3d() : PDeltaCrdTransf(0, kind) {}

PDeltaCrdTransf3d::PDeltaCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                                     const Vector& offsetJ)
    : PDeltaCrdTransf(tag, kind, offsetI, offsetJ) {
    vecxz = Vec3::leading(vecxzPlane);
}

void PDeltaCrdTransf3d::Print(VLM_Stream& out, int) {
    printType(out);
    out << "\n";
    printOffsets(out);
}

} // namespace velmora
