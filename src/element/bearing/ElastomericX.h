#pragma once

#include "element/bearing/LaminatedRubberBearing.h"

namespace velmora {

/// An elastomeric bearing in space without a heated core, whose axial, shear and rocking
/// behaviours are coupled through the pad's dimensions.
class ElastomericX final : public LaminatedRubberBearing {
public:
    static constexpr int classTag = 152;

    ElastomericX();
    ElastomericX(int tag, const Parameters& parameters, Geometry geometry);

    /// With the element's loads, the ground's inertia among them, taken off.
    const Vector& getResistingForce() const override;

    /// Prints nothing.
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

private:
    bool resistingForceIncludesLoad() const override { return true; }
};

} // namespace velmora
