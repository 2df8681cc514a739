#pragma once

#include "core/ID.h"
#include "material/OwnedCopy.h"
#include "material/section/SectionForceDeformation.h"

#include <vector>

namespace velmora {

/// Sections that share their deformations, code by code, and add their forces. It has those of P,
/// Mz, Vy, My, Vz and T, in this order, that any of them has; other components are left at zero.
class ParallelSection final : public SectionForceDeformation {
public:
    static constexpr int classTag = 77;

    explicit ParallelSection(int tag = 0,
                             std::span<const SectionForceDeformation* const> sections = {});

    const char* getClassType() const override { return "ParallelSection"; }
    const ID& getType() const override { return codes; }
    int getOrder() const override { return codes.Size(); }

    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Vector& getSectionDeformation() const override { return deformation; }
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;
    const Matrix& getInitialTangent() const override;

    int commitState() override { return applyToAll(&SectionForceDeformation::commitState); }
    int revertToLastCommit() override;
    int revertToStart() override;
    std::unique_ptr<SectionForceDeformation> getCopy() const override;

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    struct Component {
        OwnedCopy<SectionForceDeformation> section;
        ID rows = {}; ///< the aggregate's row for each of the section's, or -1
        Vector values = {};

        /// The section's share of the aggregate's deformations or of their derivatives.
        const Vector& shareOf(const Vector& aggregate);
    };

    /// Lists the codes, maps the rows and sizes the results, once the components are there.
    void arrange();
    int applyToAll(int (SectionForceDeformation::*operation)());
    const Matrix& sum(const Matrix& (SectionForceDeformation::*stiffness)() const) const;

    std::vector<Component> components;
    ID codes;
    Vector deformation;
    mutable Vector force;
    mutable Matrix tangent;
};

} // namespace velmora
