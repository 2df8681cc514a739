#pragma once

#include "element/frame/elastic/PlaneElasticFrame.h"

namespace velmora {

/// A plane elastic beam whose end-rotation stiffnesses are given as multiples of EI / L. Its mass
/// and its fixed-end forces are those of the ordinary beam.
class ModElasticBeam2d final : public PlaneElasticFrame {
public:
    static constexpr int classTag = 4;

    using PlaneElasticFrame::StiffnessFactors;

    ModElasticBeam2d();
    ModElasticBeam2d(int tag, const Member& member, const Parameters& parameters,
                     const StiffnessFactors& factors, const CrdTransf& transformation);

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words) override {
        return drawUntaggedAxis(renderer, displayMode, fact);
    }
    int transfer(Transfer& io) override;

private:
    static constexpr Kind kind{classTag, "ModElasticBeam2d", planeFrame};

    std::span<const FrameResponse> responses() const override;
    std::vector<Property> properties() override;
};

} // namespace velmora
