/*
 * Declares the section-based bar for large displacements. SectionBar turns the section's axial
 * entries into one force and rigidity; this class adds drawing, printing, transfer, the section's
 * recorder responses and the reports for nodes whose degrees of freedom do not fit.
 */
#pragma once

#include "element/truss/SectionBar.h"

namespace velmora {

/// The large-displacement bar of a section.
class CorotTrussSection final : public SectionBar {
public:
    static constexpr int classTag = 15;

    CorotTrussSection();
    CorotTrussSection(int tag, const Parameters& parameters,
                      const SectionForceDeformation& section);

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    std::unique_ptr<Response> setLawResponse(Words words, ElementOutput& description,
                                             VLM_Stream& output) override;
    void reportUnequalDOF() const override;
    void reportUnsupportedDOF() const override;
};

} // namespace velmora
