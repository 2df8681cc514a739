#pragma once

#include "material/nd/NDMaterial.h"

#include <array>

namespace velmora {

/// The external constitutive routine of the layered membrane: every argument by address, the
/// committed stress and strain, the strain increment, the layer, the 71 parameters, then the
/// trial stress, tangent and 61 state variables, which it updates; 0 when it has, negative when
/// it has not. This build has no working routine: each call prints that it is not defined,
/// changes nothing and returns -1.
int MAT_CMM(double* committedStress, double* committedStrain, double* strainIncrement, int* layer,
            double* parameters, double* trialStress, double* trialTangent, double* trialStateVars);

/// A five-component material that hands every strain to `MAT_CMM`; a trial fails when the routine
/// does.
class MaterialCMM final : public NDMaterial {
public:
    static constexpr int classTag = 42;
    static constexpr int order = 5;
    static constexpr int parameterCount = 71;
    static constexpr int stateCount = 61;

    struct Parameters {
        int layer = 0;
        std::array<double, parameterCount> values{};
    };

    MaterialCMM() : NDMaterial(0, classTag) {}
    MaterialCMM(int tag, const Parameters& parameters)
        : NDMaterial(tag, classTag), parameters(parameters) {}

    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector& strain) override;

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;

    int commitState() override {
        committed = trial;
        return 0;
    }
    int revertToLastCommit() override {
        trial = committed;
        return 0;
    }
    int revertToStart() override {
        committed = trial = {};
        return 0;
    }

    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<MaterialCMM>(getTag(), parameters);
    }
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override {
        return type == getType() ? getCopy() : nullptr;
    }
    std::string_view getType() const override { return "PlaneStress"; }
    int getOrder() const override { return order; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    struct State {
        std::array<double, order> stress{}, strain{};
        std::array<double, stateCount> stateVars{};
        std::array<double, order * order> tangent{}; ///< as the routine writes it, row by row
        auto fields() { return std::tie(stress, strain, stateVars, tangent); }
    };

    Parameters parameters;
    State trial;
    State committed;
};

} // namespace velmora
