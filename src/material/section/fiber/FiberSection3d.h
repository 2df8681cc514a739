#pragma once

#include "material/section/fiber/UniaxialFiberSection.h"

namespace velmora {

/// The fiber section of spatial frames: P, Mz and My from the fibers, and T, uncoupled from them,
/// from a torsion material.
class FiberSection3d final : public UniaxialFiberSection {
public:
    static constexpr int classTag = 10;
    static constexpr double defaultTorsionalRigidity = 1.0e10;

    /// Without a torsion material the section twists elastically, with the default rigidity.
    explicit FiberSection3d(int tag = 0, Fibers givenFibers = {},
                            const UniaxialMaterial* torsionMaterial = nullptr);

    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Matrix& getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int setParameter(Words words, Parameter& parameter) override;

    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getSectionTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;

private:
    void sumFibers() override;
    int transferRecords(Transfer& io) override;

    OwnedCopy<UniaxialMaterial> torsion;
};

} // namespace velmora
