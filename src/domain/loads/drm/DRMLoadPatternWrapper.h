#pragma once

#include "domain/loads/drm/DRMInput.h"
#include "domain/loads/pattern/LoadPattern.h"

namespace velmora {

/// Keeps the description of a DRM loading, and builds the `DRMLoadPattern` when loads are first
/// applied and the mesh is complete. Loads and constraints added to it are never applied.
class DRMLoadPatternWrapper final : public LoadPattern {
public:
    static constexpr int classTag = 5;

    DRMLoadPatternWrapper() : DRMLoadPatternWrapper(0, 0, {}) {}
    DRMLoadPatternWrapper(int tag, double factor, DRMInput input)
        : LoadPattern(tag, classTag, 1.0), factor(factor), input(std::move(input)) {}

    std::unique_ptr<LoadPattern> getCopy() const override;
    int applyLoad(double pseudoTime) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int build();
    int transferFileNames(Transfer& io);

    double factor;
    DRMInput input;
    std::unique_ptr<LoadPattern> built;
};

} // namespace velmora
