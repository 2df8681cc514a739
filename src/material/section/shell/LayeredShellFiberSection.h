#pragma once

#include "material/section/shell/ShellFiberSection.h"

namespace velmora {

/// A stack of layers, each integrated at its mid-plane. There is no shear factor.
class LayeredShellFiberSection final : public ShellFiberSection {
public:
    static constexpr int classTag = 27;

    struct Layer {
        const NDMaterial* material;
        double thickness;
    };

    LayeredShellFiberSection() : LayeredShellFiberSection(0, {}) {}
    /// The first layer lies on the side of negative z.
    LayeredShellFiberSection(int tag, std::span<const Layer> layers);

    const char* getClassType() const override { return "LayeredShellFiberSection"; }
    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    std::unique_ptr<Response> setStateResponse(std::string_view word, VLM_Stream& output);
    std::unique_ptr<Response> setLayerResponse(Words words, VLM_Stream& output);
};

} // namespace velmora
