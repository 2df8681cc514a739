#pragma once

#include "element/transformation/ChordCrdTransf.h"

namespace velmora {

/// A transformation whose basic deformations are linear in the nodal displacements.
class SmallDispCrdTransf : public ChordCrdTransf {
public:
    int initialize(Node* nodeI, Node* nodeJ) override;
    int update() override { return 0; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    double getDeformedLength() const override { return L; }

    const Vector& getBasicTrialDisp() const override;
    const Vector& getBasicIncrDisp() const override;
    const Vector& getBasicIncrDeltaDisp() const override;
    const Vector& getBasicTrialVel() const override;
    const Vector& getBasicTrialAccel() const override;

    const Vector& getBasicDisplSensitivity(int gradIndex) const override;
    /// Without nodal coordinates among the parameters, the same.
    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;

    const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const override;
    const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const override;
    bool multiplyStiffnessExactly(const Matrix& kb, const Vector& /*q*/,
                                  std::span<const long double> displacements,
                                  std::span<long double> forces) const override {
        return multiplyLinearStiffnessExactly(kb, displacements, forces);
    }
    bool multipliesWithBasicForces() const override { return false; }

    const Vector& getPointGlobalCoordFromLocal(const Vector& local) const override;
    const Vector& getPointGlobalDisplFromBasic(double xi, const Vector& fromChord) const override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    using ChordCrdTransf::ChordCrdTransf;

    /// The operations that give basic quantities; each has a result of its own.
    enum class BasicResult { Disp, Incr, IncrDelta, Vel, Accel, Partial, Total, Shape, Count };

    Vector& basicResult(BasicResult which) const;
    Vector& toBasic(BasicResult which, const Vector& ug) const;
    Vector& linearForces(const Vector& q, const Vector& p0) const;

    /// Where local coordinates start.
    virtual Vec3 origin() const;
    /// The class name in the messages about records.
    virtual const char* recordName() const { return getClassType(); }
    void printOffsets(VLM_Stream& out) const;

private:
    const Vector& pointResult(Vector& result, const Vec3& point) const;
};

} // namespace velmora
