#pragma once

#include "element/truss/Truss.h"

namespace velmora {

/// A truss with two auxiliary nodes that carry no stiffness but describe a line across the bar.
/// Its mass is lumped, and its strain is measured from the nodes' coordinates.
class Truss2 final : public Truss {
public:
    static constexpr int classTag = 138;

    Truss2();
    Truss2(int tag, const Parameters& parameters, std::array<int, 2> auxNodeTags, double A,
           const UniaxialMaterial& material);

    int setParameter(Words words, Parameter& parameter) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    int connect() override;
    void checkAuxiliaryLine(const Node& from, const Node& to) const;

    std::array<int, 2> auxNodeTags{};
    /// Only a new bar does: they may be removed later.
    bool needsAuxNodes = true;
};

} // namespace velmora
