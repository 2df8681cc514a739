#pragma once

#include "element/transformation/ChordCrdTransf.h"

namespace velmora {

class ChordFrame;

/// The corotational transformation of a frame member in space, after Crisfield (1990).
///
/// Each node carries a triad, turned about the fixed global axes by every increment of the node's
/// rotations. The end rotations are the angles between these triads and a frame that follows the
/// chord; they must stay well below a right angle. Rigid joint offsets are not supported.
class CorotCrdTransf3d final : public ChordCrdTransf {
public:
    static constexpr int classTag = 6;

    CorotCrdTransf3d();
    CorotCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                     const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy3d() const override { return freshCopy(*this); }

    int initialize(Node* nodeI, Node* nodeJ) override;
    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    double getDeformedLength() const override { return deformedLength; }

    const Vector& getBasicTrialDisp() const override;
    const Vector& getBasicIncrDisp() const override;
    const Vector& getBasicIncrDeltaDisp() const override;
    const Vector& getBasicTrialVel() const override;
    const Vector& getBasicTrialAccel() const override;

    const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const override;
    const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const override;
    bool addStiffnessOfLoads(const Vector& loads, std::span<const long double> displacements,
                             std::span<long double> forces) const override;

    /// Through the nodal displacements alone; with no shape sensitivity, the total is the same.
    const Vector& getBasicDisplSensitivity(int gradIndex) const override;
    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The twist and the two rotations of the triad at I, the same at J, and the elongation.
    using LocalDeformations = std::array<double, 7>;
    /// The vector part, then the scalar part.
    using Quaternion = std::array<double, 4>;

    struct State {
        LocalDeformations localDefs{};
        std::array<Quaternion, 2> triads{};
        /// The nodal rotations that the triads have followed so far.
        std::array<Vec3, 2> rotations;
    };

    static const Kind kind;

    State undeformedState() const;
    /// Keeps the nodal rotations when a node is moved and the initial axes change.
    void turnTriadsFrom(const Vec3& formerChord);
    /// Turns a triad by what the node's rotations have gained since the last call.
    void followNode(End end, const Vec3& nodalRotation);
    ChordFrame currentFrame() const;
    void buildBasicToGlobal(const ChordFrame& frame);
    /// The derivatives of the basic deformations that go with those of the end angles.
    /// `angles` holds those of the six angles by the twelve DOFs, column by column.
    void toBasicMap(const double* angles, Matrix& result) const;
    static const Vector& basicChange(Vector& result, const LocalDeformations& from,
                                     const LocalDeformations& to);

    State trial, committed;
    /// The trial deformations before the last `update`.
    LocalDeformations previousLocalDefs{};

    double deformedLength = 0;
    Vec3 chordDirection;
    /// The derivative of the basic deformations by the global DOFs.
    Matrix compatibility;
};

} // namespace velmora
