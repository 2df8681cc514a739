/*
 * Declares the section-based counterpart of the small-displacement truss, overriding how requests
 * are routed to the section and how the bar is drawn, printed and transferred.
 */
#pragma once

#include "element/truss/SectionBar.h"

namespace velmora {

/// The small-displacement bar of a section. Added to displaced nodes, it starts unstressed.
class TrussSection final : public SectionBar {
public:
    static constexpr int classTag = 13;

    TrussSection();
    TrussSection(int tag, const Parameters& parameters, const SectionForceDeformation& section);

    // Answers the basic stiffness here and passes other IDs to SectionBar.
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    std::unique_ptr<Response> basicResponse(ElementOutput& description, int id) const override;
    // Returns null for words that neither the bar nor its section recognizes.
    std::unique_ptr<Response> setLawResponse(Words words, ElementOutput& description,
                                             VLM_Stream& output) override;
    void reportUnsupportedDOF() const override;
};

} // namespace velmora
