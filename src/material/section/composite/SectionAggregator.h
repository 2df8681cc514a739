#pragma once

#include "core/ID.h"
#include "material/OwnedCopy.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <vector>

namespace velmora {

/// An optional base section followed by uniaxial materials, each of which adds one uncoupled
/// component. Aggregators nest, so every one has result objects of its own.
class SectionAggregator final : public SectionForceDeformation {
public:
    static constexpr int classTag = 7;
    static constexpr int maxOrder = 10;

    SectionAggregator() : SectionForceDeformation(0, classTag) {}
    /// Takes one section code for each material; `baseSection` may be null.
    SectionAggregator(int tag, const SectionForceDeformation* baseSection,
                      std::span<const UniaxialMaterial* const> materials, const ID& materialCodes);

    const char* getClassType() const override { return "SectionAggregator"; }
    const ID& getType() const override { return codes; }
    int getOrder() const override { return codes.Size(); }

    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Vector& getSectionDeformation() const override;
    const Vector& getStressResultant() const override;
    const Matrix& getSectionTangent() const override;
    const Matrix& getInitialTangent() const override;
    const Matrix& getSectionFlexibility() const override;
    const Matrix& getInitialFlexibility() const override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    std::unique_ptr<SectionForceDeformation> getCopy() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int setParameter(Words words, Parameter& parameter) override;
    int getVariable(std::string_view name, Information& info) override;

    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getSectionTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// Lists the codes and sizes the results, once the parts are there.
    void arrange();
    int baseOrder() const { return baseValues.Size(); }
    /// The base section's share of the aggregate's deformations or of their derivatives.
    const Vector& shareOfBase(const Vector& values);

    /// Puts the base section's result first, and those of the additions after it on the diagonal.
    template <class Result, class OfSection, class OfMaterial>
    const Result& gather(Result& result, OfSection ofSection, OfMaterial ofMaterial) const;
    template <class Operation>
    int applyToAll(Operation operation);
    /// The tags and codes of the parts, then the parts' own records.
    int transferParts(Transfer& io, bool hasBase);

    OwnedCopy<SectionForceDeformation> base;
    std::vector<OwnedCopy<UniaxialMaterial>> additions;
    ID additionCodes;
    ID codes;
    int partsDbTag = 0;

    Vector baseValues;
    mutable Vector deformation, force;
    mutable Matrix tangent, flexibility;
};

} // namespace velmora
