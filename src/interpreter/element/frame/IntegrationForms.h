#pragma once

#include "interpreter/element/frame/BeamColumnWords.h"

namespace velmora {

/// The rule of this name among those that take no arguments; null for any other name.
std::unique_ptr<BeamIntegration> plainRule(std::string_view name);

/// A plastic hinge at each end, and the section between them.
struct Hinges {
    const SectionForceDeformation *sectionI, *sectionJ, *interior;
    double lpI, lpJ;
};

enum class HingeRule { Midpoint, Endpoint, Radau, RadauTwo };

SectionLayout hingeLayout(HingeRule rule, const Hinges& hinges);

bool isIntegrationForm(std::string_view ruleName);
/// The names of every form that a beam's integration can be given in.
std::vector<std::string_view> integrationFormWords();
/// Reads such a name and the arguments of its rule.
SectionLayout readIntegrationForm(BeamColumnReader& reader);

} // namespace velmora
