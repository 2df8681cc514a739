#pragma once

#include "element/bearing/TFP_Bearing.h"

namespace velmora {

/// A triple friction pendulum between two nodes of a plane model with 2 or 3 DOFs: the surfaces
/// act along the model's x, driven in x alone, and y is a spring in compression only, node 1
/// pressing on node 2 while its y displacement is at least node 2's. The rotations carry nothing.
///
/// The surfaces' friction and pendulum terms take the committed vertical force, which starts at
/// the initial vertical load.
class TFP_Bearing2d final : public TFP_BearingBase {
public:
    static constexpr int classTag = 131;

    TFP_Bearing2d(int tag, std::array<int, 2> nodes, const Parameters& parameters);

    const char* getClassType() const override { return "TFP_Bearing2d"; }

    int update() override;

    int addLoad(ElementalLoad&, double) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    /// Its state is not recorded: a save fails.
    int transfer(Transfer& io) override;

private:
    int connect() override;
};

} // namespace velmora
