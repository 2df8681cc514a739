/*
 * Declares a linear fluid material that holds three constants and the last strain given to it.
 * Elements set a strain and then read stress and tangent. Since committing and reverting change
 * nothing, that strain stays until the next one is set.
 */
#pragma once

#include "core/ActiveParameters.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// The material of acoustic fluid elements: its "strain" is the gradient that the element forms
/// at a point, its "stress" that gradient over the density, and its tangent [Kf]. It has no
/// history and serves every form as it is.
class AcousticMedium final : public NDMaterial {
public:
    static constexpr int classTag = 200001;

    AcousticMedium() : NDMaterial(0, classTag) {}
    /// `rho` must not be 0.
    AcousticMedium(int tag, double Kf, double rho, double gamma);

    int setTrialStrain(const Vector& strain) override;
    // The second argument is dropped, so the material has no dependence on a rate.
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    const Matrix& getTangent() const override;
    const Vector& getStress() const override;
    const Vector& getStrain() const override { return strain; }
    double getRho() const override { return rho; }

    // These three succeed without touching `strain`. After a revert, `getStrain` still returns the
    // last trial value, so a caller that goes back must set the strain again.
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    std::unique_ptr<NDMaterial> getCopy() const override;
    // The requested type is ignored: whatever name is passed, the caller gets the same kind of
    // copy.
    std::unique_ptr<NDMaterial> getCopy(std::string_view) const override { return getCopy(); }
    std::string_view getType() const override { return "AcousticMedium"; }
    int getOrder() const override { return 1; }
    const char* getClassType() const override { return "AcousticMedium"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getDampTangentSensitivity(int gradIndex) override;
    double getRhoSensitivity(int gradIndex) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { SigmaResponse = 1, EpsilonResponse = 2 };

    // The density starts at 1 rather than 0 because the stress divides by it; a
    // default-constructed object therefore has a usable divisor before its real constants are set.
    double Kf = 0, rho = 1, gamma = 0;
    Vector strain;
    ActiveParameters activeParameters;
};

} // namespace velmora
