#pragma once

#include "element/truss/Bar.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

struct MemberKey;

/// A bar whose force comes from a section. Every axial entry of the section is given the bar's
/// strain, the others none, and the axial entries' forces and tangents are summed.
class SectionBar : public Bar {
public:
    int revertToLastCommit() override { return section->revertToLastCommit(); }
    int revertToStart() override { return section->revertToStart(); }

    int getResponse(int responseID, Information& info) override;

    /// By the section's parameters and whatever loads the bar, but not by its nodes' coordinates.
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    int commitSensitivity(int gradIndex, int numGrads) override;

protected:
    explicit SectionBar(const Kind& kind) : Bar(0, kind, {}) {}
    SectionBar(int tag, const Kind& kind, const Parameters& parameters,
               const SectionForceDeformation& original);

    int setTrialStrain(double strain, double strainRate) override;
    int commitLaw() override { return section->commitState(); }
    double axialForce() const override;
    double axialRigidity() const override { return axialSum(section->getSectionTangent()); }
    double initialAxialRigidity() const override { return axialSum(section->getInitialTangent()); }

    int transferSection(Transfer& io, const MemberKey& key);

    std::unique_ptr<SectionForceDeformation> section;
    /// The positions of the axial entries.
    ID axialEntries;

private:
    void findAxialEntries();
    double axialSum(const Matrix& tangent) const;

    Vector deformation;
    /// The sensitivity of `deformation` that a commit of a gradient hands the section.
    Vector deformationSensitivity;
};

} // namespace velmora
