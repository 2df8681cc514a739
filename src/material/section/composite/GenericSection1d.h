/*
 * Presents a single uniaxial material as a section with one deformation and one force. Commit and
 * revert calls go straight to the owned material, so the state that a step accepts or discards is
 * the material's. The class declares no deformation, force or stiffness member of its own; it adds
 * the section code that tells an element or an enclosing section which component the material
 * stands for.
 */
#pragma once

#include "core/ID.h"
#include "material/OwnedCopy.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// One uniaxial material as a section of order 1, under a chosen section code.
class GenericSection1d final : public SectionForceDeformation {
public:
    static constexpr int classTag = 5;

    // No material is supplied here, and the state calls below dereference `material`, so one has
    // to be in place before they are used.
    GenericSection1d() : SectionForceDeformation(0, classTag) {}
    GenericSection1d(int tag, const UniaxialMaterial& prototype, int code);

    const char* getClassType() const override { return "GenericSection1d"; }
    const ID& getType() const override { return codes; }
    int getOrder() const override { return 1; }

    int setTrialSectionDeformation(const Vector& deformation) override;
    const Vector& getSectionDeformation() const override;
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;
    const Matrix& getInitialTangent() const override;
    const Matrix& getSectionFlexibility() const override;
    const Matrix& getInitialFlexibility() const override;

    int commitState() override { return material->commitState(); }
    int revertToLastCommit() override { return material->revertToLastCommit(); }
    int revertToStart() override { return material->revertToStart(); }
    std::unique_ptr<SectionForceDeformation> getCopy() const override;

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getSectionTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    OwnedCopy<UniaxialMaterial> material;
    // One entry, to match the fixed order of 1.
    ID codes = ID(1);
};

} // namespace velmora
