#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

/// A law whose stress follows from its present strain (and rate) alone, and so keeps no history
/// of its sensitivities but the gradient of its committed stress: its unconditional stress
/// sensitivity answers that once the parameter is no longer active, as the stress sensitivity
/// response asks it.
///
/// Beside what `UniaxialLaw` asks, `Law` befriends this class and supplies
///
///     double stressSensitivityAtFixedStrain(int gradIndex);  // of the trial stress
template <class Law, class LawParameters, class LawState = UniaxialState>
class HistorylessLaw : public UniaxialLaw<Law, LawParameters, LawState> {
    using Base = UniaxialLaw<Law, LawParameters, LawState>;

public:
    int revertToStart() override {
        committedGradients.zero();
        return Base::revertToStart();
    }

    double getStressSensitivity(int gradIndex, bool conditional) override {
        if (!conditional)
            return committedGradients[gradIndex].stress;
        return static_cast<Law&>(*this).stressSensitivityAtFixedStrain(gradIndex);
    }

    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override {
        committedGradients.store(
            gradIndex, numGradients,
            {getStressSensitivity(gradIndex, true) + this->getTangent() * strainGradient});
        return 0;
    }

protected:
    using Base::Base;

private:
    SensitivityHistory<CommittedStressSensitivity> committedGradients;
};

} // namespace velmora
