#pragma once

#include "element/integration/HingeBeamIntegration.h"

namespace velmora {

/// Another rule mapped onto each hinge, mirrored at end J, and two Gauss-Legendre points between
/// the hinges. The order is hinge I, hinge J, interior, each running towards end J.
class DistHingeIntegration final : public LinearHingeBeamIntegration {
public:
    static constexpr int classTag = 15;

    DistHingeIntegration() : LinearHingeBeamIntegration(classTag, {}) {}
    DistHingeIntegration(double lpI, double lpJ, const BeamIntegration& rule);

    bool accepts(int numSections) const override;
    std::string misfit(double L, int) const override { return overlap("DistHinge", 1, L); }

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override;

private:
    void place(Lengths hinges, double whole, std::span<double> xi) const override;
    void weigh(Lengths hinges, double whole, std::span<double> wt) const override;

    std::unique_ptr<BeamIntegration> hingeRule;
};

} // namespace velmora
