#pragma once

#include "element/integration/HingeBeamIntegration.h"

namespace velmora {

/// Another rule over the whole element whose outer points weigh the hinge lengths (Scott and
/// Hamutçuoğlu, 2008). Two more points, at the distances epsI and epsJ from the ends, take what is
/// left of those weights, and the inner weights are found anew from the moment conditions.
///
/// The order is end I, near I, near J, end J, then the inner points.
class RegularizedHingeIntegration final : public HingeBeamIntegration {
public:
    static constexpr int classTag = 16;

    RegularizedHingeIntegration() : HingeBeamIntegration(classTag, {}) {}
    RegularizedHingeIntegration(const BeamIntegration& rule, double lpI, double lpJ, double epsI,
                                double epsJ);

    bool accepts(int numSections) const override;
    /// Hinges longer together than the element. A hinge longer than the weight that the base rule
    /// gives its end point leaves the point beside it a negative weight, as the method intends.
    std::string misfit(double L, int numSections) const override;
    void getSectionLocations(double L, std::span<double> xi) const override;
    void getSectionWeights(double L, std::span<double> wt) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    void getSectionLocationsSensitivity(double L, double dLdh,
                                        std::span<double> dxi) const override;
    void getSectionWeightsSensitivity(double L, double dLdh, std::span<double> dwt) const override;

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override;

private:
    /// What the parameter ids of `eps` add to those of `lp`.
    static constexpr int epsIds = AtBoth;

    Lengths eps;
    std::unique_ptr<BeamIntegration> baseRule;
};

} // namespace velmora
