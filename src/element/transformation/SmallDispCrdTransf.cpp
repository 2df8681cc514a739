#include "element/transformation/SmallDispCrdTransf.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "element/NodeLayout.h"

namespace velmora {

int SmallDispCrdTransf::initialize(Node* nodeI, Node* nodeJ) {
    const bool first = !initialDispRead;
    const int result = ChordCrdTransf::initialize(nodeI, nodeJ);
    if (result != 0 || dimension() != 3 || !first)
        return result;
    // The record keeps the z axis in place of the vector given, and a received transformation
    // forms its axes from that. These are formed from it too, so that both agree to the last bit.
    vecxz = axes[2];
    return ChordCrdTransf::initialize(nodeI, nodeJ);
}

Vector& SmallDispCrdTransf::basicResult(BasicResult which) const {
    static WorkArea<Vector> results[static_cast<int>(BasicResult::Count)];
    return results[static_cast<int>(which)].get(initialCompatibility.noRows());
}

Vector& SmallDispCrdTransf::toBasic(BasicResult which, const Vector& ug) const {
    Vector& basic = basicResult(which);
    // The same translation of both ends deforms nothing; formed as the product, each chord
    // component's c·u - c·u rounds to 1e-16 of u, which a member of 1e100, whose ends a tie moves
    // alike, turns into a force beside which the rest is lost. Such a translation is taken out,
    // and the ends' turns alone deform the member.
    static WorkArea<Vector> rests;
    Vector& rest = rests.get(ug.Size());
    const bool alike = NodeLayout{dimension(), ug.Size() / 2}.lessCommonTranslation(ug, rest);
    basic.addMatrixVector(0.0, initialCompatibility, alike ? rest : ug, 1.0);
    return basic;
}

const Vector& SmallDispCrdTransf::getBasicTrialDisp() const {
    return toBasic(BasicResult::Disp, trialDisplacements());
}

const Vector& SmallDispCrdTransf::getBasicIncrDisp() const {
    return toBasic(BasicResult::Incr, gather(&Node::getIncrDisp));
}

const Vector& SmallDispCrdTransf::getBasicIncrDeltaDisp() const {
    return toBasic(BasicResult::IncrDelta, gather(&Node::getIncrDeltaDisp));
}

const Vector& SmallDispCrdTransf::getBasicTrialVel() const {
    return toBasic(BasicResult::Vel, gather(&Node::getTrialVel));
}

const Vector& SmallDispCrdTransf::getBasicTrialAccel() const {
    return toBasic(BasicResult::Accel, gather(&Node::getTrialAccel));
}

const Vector& SmallDispCrdTransf::getBasicDisplSensitivity(int gradIndex) const {
    return toBasic(BasicResult::Partial, displacementSensitivities(gradIndex));
}

const Vector& SmallDispCrdTransf::getBasicDisplTotalSensitivity(int gradIndex) const {
    return toBasic(BasicResult::Total, displacementSensitivities(gradIndex));
}

Vector& SmallDispCrdTransf::linearForces(const Vector& q, const Vector& p0) const {
    static WorkArea<Vector> results;
    Vector& forces = results.get(initialCompatibility.noCols());
    forces.addMatrixTransposeVector(0.0, initialCompatibility, q, 1.0);
    addFixedEndForces(forces, p0);
    return forces;
}

const Vector& SmallDispCrdTransf::getGlobalResistingForce(const Vector& q, const Vector& p0) const {
    return linearForces(q, p0);
}

const Matrix& SmallDispCrdTransf::getGlobalStiffMatrix(const Matrix& kb, const Vector&) const {
    return getInitialGlobalStiffMatrix(kb);
}

Vec3 SmallDispCrdTransf::origin() const {
    return Vec3::leading(nodes[I]->getCrds()) + Vec3::leading(offsets[I]);
}

const Vector& SmallDispCrdTransf::pointResult(Vector& result, const Vec3& point) const {
    result.resize(dimension());
    std::copy_n(point.begin(), dimension(), result.begin());
    return result;
}

const Vector& SmallDispCrdTransf::getPointGlobalCoordFromLocal(const Vector& local) const {
    static Vector result;
    return pointResult(result, origin() + toGlobal(Vec3::leading(local, dimension())));
}

const Vector& SmallDispCrdTransf::getPointGlobalDisplFromBasic(double xi,
                                                               const Vector& fromChord) const {
    static Vector result;
    const Vector& ug = trialDisplacements();
    Vec3 drift = relativeTranslation(ug);
    drift[0] = 0; // the elongation is part of `fromChord`
    const Vec3 local = xi * drift + Vec3::leading(fromChord, dimension());
    return pointResult(result, endTranslation(I, ug) + toGlobal(local));
}

void SmallDispCrdTransf::printOffsets(VLM_Stream& out) const {
    static constexpr const char* labels[][2] = {{"\tnodeI Offset:", "\tnodeJ Offset:"},
                                                {"\tNode I offset:", "\tNode J offset:"}};
    for (End end : {I, J}) {
        if (offsets[end] == 0.0)
            continue;
        out << labels[dimension() - 2][end];
        for (double component : offsets[end])
            out << " " << component;
        out << "\n";
    }
}

void SmallDispCrdTransf::Print(VLM_Stream& out, int) {
    printType(out);
    printOffsets(out);
}

int SmallDispCrdTransf::transfer(Transfer& io) {
    const std::span<double> orientation(vecxz.data(), dimension() == 3 ? 3 : 0);
    const int result = io.vector(getDbTag(), tagField(), L, offsets, initialDisp, orientation);
    if (result < 0)
        return fail(result, recordName(),
                    io.pick("::sendSelf - failed to send Vector\n",
                            "::recvSelf - failed to receive Vector\n"));
    initialDispRead |= io.receiving();
    return 0;
}

} // namespace velmora
