#pragma once

#include "material/section/shell/ShellFiberSection.h"

namespace velmora {

/// A shell of one material, integrated with five Lobatto points and with the shear factor 5/6.
class MembranePlateFiberSection final : public ShellFiberSection {
public:
    static constexpr int classTag = 15;

    MembranePlateFiberSection() : MembranePlateFiberSection(0, 0.0) {}
    MembranePlateFiberSection(int tag, double h, const NDMaterial& material);

    const char* getClassType() const override { return "MembranePlateFiberSection"; }
    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    MembranePlateFiberSection(int tag, double h);
};

} // namespace velmora
