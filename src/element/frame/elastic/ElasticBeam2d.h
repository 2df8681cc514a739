/*
 * Declares an elastic beam in the plane that takes its stiffness and state from
 * `PlaneElasticFrame` and adds its responses, drawing and sensitivities. The sensitivities depend
 * on the properties made active beforehand, so `activateParameter` has to come before the methods
 * that return derivatives.
 */
#pragma once

#include "element/frame/elastic/PlaneElasticFrame.h"

namespace velmora {

/// The prismatic Euler-Bernoulli beam-column of plane frames.
class ElasticBeam2d final : public PlaneElasticFrame {
public:
    static constexpr int classTag = 3;

    ElasticBeam2d();
    ElasticBeam2d(int tag, const Member& member, const Parameters& parameters,
                  const CrdTransf& transformation);

    /// Differentiates the stiffness with respect to the property that a parameter names.
    int activateParameter(int parameterID) override {
        activeProperties.activate(parameterID);
        return 0;
    }
    bool activatesSeveral() const override { return true; }
    const Vector& getResistingForceSensitivity(int gradIndex) override {
        return stiffnessForceSensitivity(gradIndex);
    }
    bool formsForceSensitivity() const override { return true; }
    // The gradient index is not used: the derivative is that for the properties now active.
    const Matrix& getInitialStiffSensitivity(int) override { return initialStiffnessSensitivity(); }
    bool formsInitialStiffSensitivity() const override { return true; }
    bool givesSensitivity(int) const override { return true; }

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override { return transferWith(io, {}); }

private:
    // Static, because the base class keeps a reference to it and not a copy; it must outlive each
    // element.
    static constexpr Kind kind{classTag, "ElasticBeam2d", planeFrame};

    std::span<const FrameResponse> responses() const override;
};

} // namespace velmora
