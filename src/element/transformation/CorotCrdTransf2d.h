#pragma once

#include "element/transformation/ChordCrdTransf.h"

namespace velmora {

/// The corotational transformation of a plane frame member: the basic system follows the chord
/// through displacements and rotations of any size. Rigid offsets turn by small angles only.
class CorotCrdTransf2d : public ChordCrdTransf {
public:
    static constexpr int classTag = 3;

    CorotCrdTransf2d();
    CorotCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

    int initialize(Node* nodeI, Node* nodeJ) override;
    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    double getDeformedLength() const override { return chord.length; }

    const Vector& getBasicTrialDisp() const override { return trial; }
    const Vector& getBasicIncrDisp() const override;
    const Vector& getBasicIncrDeltaDisp() const override;
    const Vector& getBasicTrialVel() const override;
    const Vector& getBasicTrialAccel() const override;

    const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const override;
    const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const override;
    bool addStiffnessOfLoads(const Vector& loads, std::span<const long double> displacements,
                             std::span<long double> forces) const override;

    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;
    const Vector& getBasicTrialDispShapeSensitivity() const override;
    const Vector& getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector& p0,
                                                          int gradIndex) const override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// For a variant whose kind has warping.
    CorotCrdTransf2d(int tag, const Kind& kind);
    CorotCrdTransf2d(int tag, const Kind& kind, const Vector& offsetI, const Vector& offsetJ);

    /// Of the basic moment at end J, which the warping at end I precedes.
    int momentJ() const;
    int rotationDOF(End end) const;
    /// The basic vector of an elongation and a chord rotation `turn` under the nodal `ug`; the
    /// warping passes unchanged.
    Vector& basicVector(Vector& result, double axial, double turn, const Vector& ug) const;

    /// Basic deformations; `previous` is the trial before the last `update`.
    Vector trial, committed, previous;

private:
    /// The current chord, in the initial local axes.
    struct Chord {
        double length = 0;
        Vec3 along{1, 0}, across{0, 1};
    };

    /// A rate of change of the chord's length and angle.
    struct ChordRate {
        double length = 0;
        double angle = 0;
    };

    static const Kind kind;

    /// The rate at which the chord changes as end J moves from end I.
    ChordRate rateOf(const Vec3& translation) const;
    /// The same as the undeformed chord changes under fixed nodal displacements.
    ChordRate rateOf(const ShapeChange& change) const;
    /// The derivatives of the chord's length and angle by each global DOF, into `r` and `z`.
    void chordRates(std::span<double> r, std::span<double> z) const;
    /// The basic rates that go with a rate of the chord and the nodes' rates of rotation.
    Vector& basicRates(Vector& result, const ChordRate& rate, const Vector& ug) const;

    Chord chord;
};

} // namespace velmora
