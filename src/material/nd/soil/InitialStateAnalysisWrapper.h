#pragma once

#include "core/Vector.h"
#include "domain/response/Response.h"
#include "material/nd/ForwardedSensitivities.h"

namespace velmora {

/// Keeps the strain that its material reaches in an initial-state (gravity) stage through the
/// reset of the displacements that ends the stage: each return to the start while the initial-state
/// analysis flag is on makes the strain reached the offset that every later strain is shifted by.
/// Everything else is the wrapped material's.
class InitialStateAnalysisWrapper final : public ForwardedSensitivities {
public:
    static constexpr int classTag = 14011;

    InitialStateAnalysisWrapper();
    /// Wraps a copy of `main` in the form that `numDim` (2 or 3) names.
    InitialStateAnalysisWrapper(int tag, const NDMaterial& main, int numDim);
    ~InitialStateAnalysisWrapper() override;

    /// The class tag of the wrapped material.
    int getMainClassTag() const { return mainMaterial->getClassTag(); }
    const NDMaterial& getMainMaterial() const { return *mainMaterial; }

    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector& strain) override;

    const Vector& getStrain() const override { return mainMaterial->getStrain(); }
    const Vector& getStress() const override { return mainMaterial->getStress(); }
    const Matrix& getTangent() const override { return mainMaterial->getTangent(); }
    const Matrix& getInitialTangent() const override { return mainMaterial->getInitialTangent(); }
    double getRho() const override { return mainMaterial->getRho(); }

    int commitState() override { return mainMaterial->commitState(); }
    int revertToLastCommit() override { return mainMaterial->revertToLastCommit(); }
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view) const override { return getCopy(); }
    std::string_view getType() const override { return mainMaterial->getType(); }
    int getOrder() const override { return mainMaterial->getOrder(); }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override {
        return mainMaterial->setResponse(words, output);
    }
    int getResponse(int responseID, Information& info) override {
        return mainMaterial->getResponse(responseID, info);
    }
    /// The stage and parameter words followed by the wrapper's tag are its own; all others are
    /// the wrapped material's.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override {
        return mainMaterial->commitSensitivity(strainGradient, gradIndex, numGradients);
    }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The wrapped material, whose sensitivities are the wrapper's: the strain offset is held
    /// fixed, and its gradient is none.
    NDMaterial& wrapped() const override { return *mainMaterial; }
    std::unique_ptr<NDMaterial> mainMaterial;
    int numDim = 0;
    Vector strainOffset;
    Vector totalStrain; ///< the last trial strain and the offset, as the material gets it
};

} // namespace velmora
