#include "element/transformation/PDeltaCrdTransf.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int PDeltaCrdTransf::update() {
    drift = relativeTranslation(trialDisplacements());
    drift[0] = 0;
    return 0;
}

const Vector& PDeltaCrdTransf::getGlobalResistingForce(const Vector& q, const Vector& p0) const {
    Vector& forces = linearForces(q, p0);
    addEndForcePair(forces, (q(0) / L) * drift);
    return forces;
}

const Matrix& PDeltaCrdTransf::getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const {
    Matrix& stiffness = globalMatrix();
    stiffness.addMatrixTripleProduct(0.0, initialCompatibility, kb, 1.0);
    for (int across = 1; across < dimension(); ++across) {
        for (int col = 0; col < stiffness.noCols(); ++col) {
            const double shear = q(0) / L * translationMap(across, col);
            for (int row = 0; shear != 0 && row < stiffness.noRows(); ++row)
                stiffness(row, col) += translationMap(across, row) * shear;
        }
    }
    return stiffness;
}

const ChordCrdTransf::Kind PDeltaCrdTransf2d::kind{
    .classTag = classTag, .className = "PDeltaCrdTransf2d", .dimension = 2};

PDeltaCrdTransf2d::PDeltaCrdTransf2d() : PDeltaCrdTransf(0, kind) {}

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ)
    : PDeltaCrdTransf(tag, kind, offsetI, offsetJ) {}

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
