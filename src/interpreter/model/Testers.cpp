/*
 * Drives a copy of one material or section through trial strains given by script commands. A test
 * command selects the original and copies it, a strain command sets a trial state and counts it as
 * a step, and the stress and tangent commands report what the copy answers. The copy and the step
 * count belong to the active builder, where each command looks them up anew. Before a selection
 * the strain commands change nothing, while the stress and tangent commands fail.
 */
#include "interpreter/model/Testers.h"

#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace velmora {

namespace {

// These commands report their failures through the result.

constexpr const char* numberFormat = "%.10e";

// The slot for the component under test, held as state of the builder. Each component type has a
// slot of its own.
template <class Component>
struct Specimen : CommandState {
    // Null until a test command has found its original.
    std::unique_ptr<Component> copy;
};

// The cast gives null both when there is no builder and when the builder is of another kind.
// `failWithResult` must not return, since the pointer is dereferenced right after it.
TclTester& testerOf(const Arguments& args) {
    auto* tester = dynamic_cast<TclTester*>(args.interpreter().builder());
    if (tester == nullptr)
        args.failWithResult("WARNING builder has been destroyed");
    return *tester;
}

// Returns the slot itself rather than the component, so that `select` can empty and refill it.
template <class Component>
std::unique_ptr<Component>& specimen(const Arguments& args) {
    return testerOf(args).state<Specimen<Component>>().copy;
}

// Takes a reader that answers with an empty optional, so that the failure can be worded here and
// put in the result. A missing word and an unreadable one get different messages.
template <class Number>
Number readNumber(Arguments& args, std::optional<Number> (Arguments::*read)(),
                  const std::string& name, const std::string& usage) {
    if (!args.more())
        args.failWithResult("WARNING bad command - want: " + usage);
    const std::optional<Number> value = (args.*read)();
    if (!value)
        args.failWithResult("WARNING could not read " + name + ": " + usage);
    return *value;
}

// The shared body of both test commands. The old copy is dropped after the tag is read but before
// the lookup, so an unknown tag leaves nothing selected instead of the previous specimen.
template <class Component>
void select(Arguments& args, Component* (*find)(int), const char* name, const char* usage,
            const char* notFound) {
    testerOf(args).restartCount();
    const int tag = readNumber(args, &Arguments::tryInteger, name, usage);
    specimen<Component>(args).reset();
    const Component* original = find(tag);
    if (original == nullptr)
        args.failWithResult(notFound);
    // The trials and commits act on this copy, and the registered original keeps its state.
    specimen<Component>(args) = original->getCopy();
}

/// Counts the step of a trial, and commits it where it is one to commit. A refused trial between
/// commits leaves no trace, as the next trial starts from the committed state; one that would be
/// committed fails, uncounted, back at the committed state, and the next trial is the one to
/// commit. `refusal` is empty for a trial that stands.
template <class Component>
void takeStep(const Arguments& args, Component& component, const std::string& refusal) {
    TclTester& tester = testerOf(args);
    if (!refusal.empty() && tester.stepCommits()) {
        component.revertToLastCommit();
        args.failWithResult(refusal);
    }
    // A refused trial gets here only when its step is not one to commit, so `countStep` then
    // returns false and the refused state is not committed.
    if (tester.countStep())
        component.commitState();
}

// True for an empty range; a single infinity or NaN makes it false.
bool allFinite(const auto& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

/// An answer that is no number (an overflow of the law's own products) is no state to commit.
std::string refusalOf(const UniaxialMaterial& material, bool refused) {
    // The answers are examined only for a trial that was accepted. Stress comes before tangent, so
    // it is the one named when both are not finite.
    if (refused)
        return "WARNING strainUniaxialTest - the material refused the strain";
    for (const auto& [what, value] :
         {std::pair{"stress", material.getStress()}, std::pair{"tangent", material.getTangent()}})
        if (!std::isfinite(value))
            return std::string("WARNING strainUniaxialTest - the material answered a ") + what +
                   " of " + std::to_string(value);
    return {};
}

std::string refusalOf(const SectionForceDeformation& section, bool refused) {
    if (refused)
        return "WARNING strainSection - the section refused the deformations";
    if (!allFinite(section.getStressResultant()))
        return "WARNING strainSection - the section answered forces that are not finite";
    if (!allFinite(section.getSectionTangent()))
        return "WARNING strainSection - the section answered a tangent that is not finite";
    return {};
}

void uniaxialTestCommand(Arguments& args) {
    select(args, getUniaxialMaterial, "matID", "uniaxialTest matID?",
           "WARNING no material found with matID");
}

void strainUniaxialTestCommand(Arguments& args) {
    const double strain =
        readNumber(args, &Arguments::tryReal, "strain", "strainUniaxialTest strain?");
    // The trial strain is set while the arguments are evaluated, so `refusalOf` already sees the
    // stress and tangent of the new state. With no material selected, the strain is read and then
    // ignored.
    if (const auto& material = specimen<UniaxialMaterial>(args))
        takeStep(args, *material, refusalOf(*material, material->setTrialStrain(strain, 0.0) < 0));
}

const UniaxialMaterial& activeMaterial(const Arguments& args) {
    const auto& material = specimen<UniaxialMaterial>(args);
    if (!material)
        args.failWithResult("WARNING no active UniaxialMaterial - use uniaxialTest command");
    return *material;
}

void stressUniaxialTestCommand(Arguments& args) {
    args.setResult(numberFormat, activeMaterial(args).getStress());
}

void tangUniaxialTestCommand(Arguments& args) {
    args.setResult(numberFormat, activeMaterial(args).getTangent());
}

void sectionTestCommand(Arguments& args) {
    select(args, getSectionForceDeformation, "secID", "sectionTest secID?",
           "WARNING no material found with sectionID");
}

void strainSectionCommand(Arguments& args) {
    const Vector deformation = args.leadingReals();
    // Words left over after the leading numbers mean that one of them is not a number, which is
    // refused like an empty list.
    if (deformation.Size() == 0 || args.more())
        args.failWithResult("WARNING bad command - want: strainSection e1? e2? ...");
    const auto& section = specimen<SectionForceDeformation>(args);
    if (!section)
        return;
    // The size is compared before the trial, so a vector of the wrong length neither reaches the
    // section nor counts as a step.
    if (deformation.Size() != section->getOrder())
        args.failWithResult("WARNING strainSection - the section takes " +
                            std::to_string(section->getOrder()) + " deformations");
    takeStep(args, *section,
             refusalOf(*section, section->setTrialSectionDeformation(deformation) < 0));
}

const SectionForceDeformation& activeSection(const Arguments& args) {
    const auto& section = specimen<SectionForceDeformation>(args);
    if (!section)
        args.failWithResult("WARNING no active section - use sectionTest command");
    return *section;
}

void stressSectionCommand(Arguments& args) {
    args.appendResult(numberFormat, activeSection(args).getStressResultant());
}

void tangSectionCommand(Arguments& args) {
    args.appendResult(numberFormat, activeSection(args).getSectionTangent());
}

// At namespace scope the table outlives the testers, which need it again in their destructor to
// remove the commands.
const Command uniaxialCommands[] = {
    {"uniaxialTest", uniaxialTestCommand},
    {"strainUniaxialTest", strainUniaxialTestCommand},
    {"stressUniaxialTest", stressUniaxialTestCommand},
    {"tangUniaxialTest", tangUniaxialTestCommand},
};

const Command sectionCommands[] = {
    {"sectionTest", sectionTestCommand},
    {"strainSection", strainSectionCommand},
    {"stressSection", stressSectionCommand},
    {"tangSection", tangSectionCommand},
};

} // namespace

// The base constructor has already added the general model commands, for one dimension and one
// degree of freedom per node.
TclTester::TclTester(Interpreter& interpreter, int stepsPerCommit, Commands commands)
    : TclModelBuilder(interpreter, 1, 1), commands(commands), stepsPerCommit(stepsPerCommit) {
    interpreter.addCommands(commands);
}

// Runs ahead of the base destructor, so the test commands are withdrawn while the specimen, part
// of the base's state, still exists.
TclTester::~TclTester() {
    interpreter.removeCommands(commands);
}

// With 3 steps per commit the calls answer false, false, true, and the count is back at 1. With 1,
// each call answers true. The count starts at 1, so `stepsPerCommit` must be at least 1 for a
// commit to happen.
bool TclTester::countStep() {
    const bool commit = step == stepsPerCommit;
    step = commit ? 1 : step + 1;
    return commit;
}

TclUniaxialMaterialTester::TclUniaxialMaterialTester(Interpreter& interpreter, int stepsPerCommit)
    : TclTester(interpreter, stepsPerCommit, uniaxialCommands) {}

TclSectionTester::TclSectionTester(Interpreter& interpreter, int stepsPerCommit)
    : TclTester(interpreter, stepsPerCommit, sectionCommands) {}

} // namespace velmora
