#pragma once

#include "material/section/fiber/UniaxialFiberSection.h"

namespace velmora {

/// The fiber section of planar frames: P and Mz.
class FiberSection2d final : public UniaxialFiberSection {
public:
    static constexpr int classTag = 9;

    explicit FiberSection2d(int tag = 0, Fibers givenFibers = {});
    /// Takes one material for each fiber of the layout.
    FiberSection2d(int tag, std::span<const UniaxialMaterial* const> materials,
                   const SectionIntegration& layout);

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    void Print(VLM_Stream& stream, int flag) override;
};

} // namespace velmora
