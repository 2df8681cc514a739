#pragma once

#include "element/frame/sectioned/ForceBeamColumn.h"
#include "interpreter/Arguments.h"

namespace velmora {

/// A rule with a section for each of its points.
struct SectionLayout {
    std::unique_ptr<BeamIntegration> rule;
    std::vector<const SectionForceDeformation*> sections;
};

/// What the commands of the beam-columns with sections give, in either of their forms:
///
///     eleTag iNode jNode nIP (secTag | -sections secTag...) transfTag options
///     eleTag iNode jNode transfTag ruleName ruleArguments options
struct BeamColumnWords {
    /// Braces are dropped, so any run of arguments can be given as one list.
    explicit BeamColumnWords(const Arguments& command);

    SectionedFrame::Parts parts() const { return {layout.sections, *layout.rule, *transformation}; }

    int tag = 0;
    FrameElement::Member member;
    ForceBeamColumn::Iteration iteration;
    SectionLayout layout;
    const CrdTransf* transformation = nullptr;
};

/// Typed readers for those commands. A missing word fails with the usage, a wrong one with its
/// name.
class BeamColumnReader {
public:
    explicit BeamColumnReader(Arguments& args) : args(args) {}

    /// Fails with the usage unless that many words remain.
    void require(long long count) const;
    int integer(const char* name);
    double real(const char* name);
    /// A positive number of integration points.
    int numPoints();
    /// `afterTag` follows the tag in the message about a missing section.
    const SectionForceDeformation* section(int tag, const char* afterTag) const;

    Arguments& args;
    /// What follows the type word in the usage.
    std::string usage = " eleTag? iNode? jNode? transfTag? ...\n";
};

} // namespace velmora
