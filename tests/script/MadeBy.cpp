#include "script/MadeBy.h"

#include "domain/Domain.h"
#include "domain/loads/pattern/MultiSupportPattern.h"
#include "domain/loads/series/TimeSeries.h"
#include "element/friction/FrictionModel.h"
#include "element/transformation/CrdTransf.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/WordList.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/material/LumpedPlasticity.h"
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/package/PackageSlots.h"
#include "interpreter/reliability/ReliabilityState.h"
#include "material/DamageModel.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/backbone/HystereticBackbone.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

namespace velmora {

namespace {

/// Names an object by its address, so that a replaced one has another name; empty for none.
std::string nameOf(const void* object) {
    // What `%p` prints for null depends on the platform, so the empty name is made here.
    if (object == nullptr)
        return {};
    // Two hexadecimal digits for each byte, the prefix `0x` and the end mark: 19 characters for a
    // pointer of 8 bytes.
    char text[2 * sizeof(void*) + 3];
    std::snprintf(text, sizeof text, "%p", object);
    return text;
}

/// The object of a tag, in a store that a command adds to.
using TagFinder = std::function<const void*(Arguments&, int)>;
/// The object in the one place that a command fills.
using SlotFinder = std::function<const void*(Arguments&)>;

// The finders keep no object between calls: they look it up anew each time, so a removed or
// replaced object shows at the next question. A new entry must return null for an unknown tag,
// which becomes the empty name.
const std::map<std::string_view, TagFinder>& tagFinders() {
    static const std::map<std::string_view, TagFinder> finders{
        {"element", [](Arguments& args, int tag) { return args.domain().getElement(tag); }},
        {"uniaxialMaterial", [](Arguments&, int tag) { return getUniaxialMaterial(tag); }},
        {"nDMaterial", [](Arguments& args, int tag) { return args.builder().getNDMaterial(tag); }},
        {"section", [](Arguments&, int tag) { return getSectionForceDeformation(tag); }},
        {"geomTransf", [](Arguments&, int tag) { return getCrdTransf(tag); }},
        {"frictionModel", [](Arguments&, int tag) { return getFrictionModel(tag); }},
        {"limitCurve", [](Arguments&, int tag) { return getLimitCurve(tag); }},
        {"hystereticBackbone", [](Arguments&, int tag) { return getHystereticBackbone(tag); }},
        {"damageModel", [](Arguments&, int tag) { return getDamageModel(tag); }},
        {"yieldSurface_BC",
         [](Arguments& args, int tag) { return getYieldSurface_BC(args.builder(), tag); }},
        {"ysEvolutionModel",
         [](Arguments& args, int tag) { return getYS_EvolutionModel(args.builder(), tag); }},
        {"plasticMaterial",
         [](Arguments& args, int tag) { return getPlasticMaterial(args.builder(), tag); }},
        {"cyclicModel",
         [](Arguments& args, int tag) { return getCyclicModel(args.builder(), tag); }},
        // The registry lends copies: a series that can be copied is there, and keeps its name.
        {"timeSeries",
         [](Arguments&, int tag) -> const void* {
             // The address of a lent copy would say nothing about the series itself. This one
             // address serves for each tag, so the name says that a series exists, but not which
             // one.
             static const char there = 0;
             return getTimeSeries(tag) ? &there : nullptr;
         }},
        {"pattern", [](Arguments& args, int tag) { return args.domain().getLoadPattern(tag); }},
        {"groundMotion",
         [](Arguments& args, int tag) -> const void* {
             // Motions belong to their patterns, so the tag is asked of each multiple-support
             // pattern in turn. Where two patterns have a motion of the same tag, the first in the
             // domain's order is named.
             for (const LoadPattern& pattern : args.domain().getLoadPatterns())
                 if (const auto* multiple = dynamic_cast<const MultiSupportPattern*>(&pattern))
                     if (const GroundMotion* motion = multiple->getMotion(tag))
                         return motion;
             return nullptr;
         }},
        {"randomVariable",
         [](Arguments& args, int tag) -> const void* {
             // Without a reliability domain the answer is the empty name, not an error; the three
             // finders below do the same.
             const ReliabilityDomain* domain =
                 args.interpreter().state<ReliabilityState>().domain();
             return domain ? domain->getRandomVariablePtr(tag) : nullptr;
         }},
        {"filter",
         [](Arguments& args, int tag) -> const void* {
             const ReliabilityDomain* domain =
                 args.interpreter().state<ReliabilityState>().domain();
             return domain ? domain->getFilterPtr(tag) : nullptr;
         }},
        {"modulatingFunction",
         [](Arguments& args, int tag) -> const void* {
             const ReliabilityDomain* domain =
                 args.interpreter().state<ReliabilityState>().domain();
             return domain ? domain->getModulatingFunctionPtr(tag) : nullptr;
         }},
        {"spectrum",
         [](Arguments& args, int tag) -> const void* {
             const ReliabilityDomain* domain =
                 args.interpreter().state<ReliabilityState>().domain();
             return domain ? domain->getSpectrumPtr(tag) : nullptr;
         }},
    };
    return finders;
}

/// What the owner at a package's address holds.
const void* ownedAt(void* address) {
    // Takes the first pointer stored at the address for the object's own, so the address must not
    // be null and the owner there must begin with its raw pointer.
    return *static_cast<void**>(address);
}

/// The reliability slot that `member` names, or null without the reliability commands. A command
/// may empty its slot before it fills it, so that the new object can have the address of the old:
/// the finder then hands out a mark of its own, which lasts as long as the object.
template <class Slot>
SlotFinder reliabilitySlot(Slot ReliabilitySlots::*member) {
    // The object last found in the slot, and the mark that was handed out for it. The weak pointer
    // lets the object die as it would unwatched, yet keeps its control block from being reused.
    struct Seen {
        std::weak_ptr<const void> object;
        std::shared_ptr<const char> mark;
    };
    // `std::function` copies its callable, also on the way into the map, so the memory is shared
    // between the copies. Each call of `reliabilitySlot` makes its own, which keeps the slots
    // apart.
    return [member, seen = std::make_shared<Seen>()](Arguments& args) -> const void* {
        ReliabilityCommandSet* commands =
            args.interpreter().state<ReliabilityState>().commands.get();
        // An empty slot leaves `seen` as it is, so the next object is still compared with the last
        // one.
        if (commands == nullptr || !(commands->slots().*member))
            return nullptr;
        const std::shared_ptr<const void> object = commands->slots().*member;
        // Compares owners, not addresses. If A is destroyed and B is then built at the same
        // address, B still has another control block, because `seen` holds on to that of A; B
        // therefore gets a new mark and a new name.
        const bool same = !seen->object.owner_before(object) && !object.owner_before(seen->object);
        // The new mark is made before the assignment releases the old one, so the two cannot share
        // an address.
        if (!same || seen->object.expired())
            *seen = {object, std::make_shared<const char>()};
        return seen->mark.get();
    };
}

// These commands fill one place each, so only the command's name counts: the words after it are
// not compared with what is there. Asking about one type of algorithm names the present algorithm
// even if it is of another type.
const std::map<std::string_view, SlotFinder>& slotFinders() {
    static const std::map<std::string_view, SlotFinder> finders{
        {"integrator",
         [](Arguments& args) -> const void* {
             // A static integrator hides a transient one; with neither, the name is empty.
             const AnalysisState& state = args.interpreter().state<AnalysisState>();
             if (state.getStaticIntegrator())
                 return state.getStaticIntegrator();
             return state.getTransientIntegrator();
         }},
        {"algorithm",
         [](Arguments& args) { return args.interpreter().state<AnalysisState>().getAlgorithm(); }},
        {"system",
         [](Arguments& args) { return args.interpreter().state<AnalysisState>().getLinearSOE(); }},
        {"test",
         [](Arguments& args) {
             return args.interpreter().state<AnalysisState>().getConvergenceTest();
         }},
        {"numberer", [](Arguments&) { return ownedAt(PackageSlots::VLM_AddressOfNumberer()); }},
        {"constraints", [](Arguments&) { return ownedAt(PackageSlots::VLM_AddressOfHandler()); }},
        {"analysis",
         [](Arguments& args) -> const void* {
             // The reliability analyses come first, so the ordinary analysis is named only when
             // neither of them is there.
             const AnalysisState& state = args.interpreter().state<AnalysisState>();
             if (state.getReliabilityStaticAnalysis())
                 return state.getReliabilityStaticAnalysis();
             if (state.getReliabilityTransientAnalysis())
                 return state.getReliabilityTransientAnalysis();
             return state.getAnalysis();
         }},
        {"randomNumberGenerator",
         [](Arguments& args) -> const void* {
             ReliabilityCommandSet* commands =
                 args.interpreter().state<ReliabilityState>().commands.get();
             return commands ? commands->getRandomNumberGenerator() : nullptr;
         }},
        {"probabilityTransformation",
         reliabilitySlot(&ReliabilitySlots::theProbabilityTransformation)},
        {"functionEvaluator", reliabilitySlot(&ReliabilitySlots::theGFunEvaluator)},
        {"gradientEvaluator", reliabilitySlot(&ReliabilitySlots::theGradientEvaluator)},
        {"hessianEvaluator", reliabilitySlot(&ReliabilitySlots::theHessianEvaluator)},
        {"rootFinding", reliabilitySlot(&ReliabilitySlots::theRootFindingAlgorithm)},
        {"findCurvatures", reliabilitySlot(&ReliabilitySlots::theFindCurvatures)},
        {"findDesignPoint", reliabilitySlot(&ReliabilitySlots::theFindDesignPointAlgorithm)},
        {"stepSizeRule", reliabilitySlot(&ReliabilitySlots::theStepSizeRule)},
        {"searchDirection", reliabilitySlot(&ReliabilitySlots::theSearchDirection)},
        {"meritFunctionCheck", reliabilitySlot(&ReliabilitySlots::theMeritFunctionCheck)},
        {"reliabilityConvergenceCheck",
         reliabilitySlot(&ReliabilitySlots::theReliabilityConvergenceCheck)},
    };
    return finders;
}

/// The tag of a command that names its object: the first integer among the words that follow the
/// command's name and its type words, else the word after `-tag`.
std::optional<int> tagOf(const Arguments& args) {
    const auto integerAt = [&args](int place) -> std::optional<int> {
        const std::string_view word = args[place];
        int tag = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), tag);
        // The whole word must be a number that fits an `int`: `12` and `-3` are tags, but `12a`,
        // `1.5` and an empty word are not.
        if (word.empty() || error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return tag;
    };
    // An integer further on may be an ordinary argument, such as a node, and must not pass for the
    // tag. In the example the words at places 1 and 2 are no integers, so the tag comes from place
    // 3.
    constexpr int lastPlace = 3; // as in "element PFEMElement2D pressureGradient tag"
    for (int place = 1; place <= lastPlace && place < args.size(); ++place)
        if (const auto tag = integerAt(place))
            return tag;
    // Reached only when the places above hold no integer. In `name a b -tag 5` the option is at
    // place 3 and the tag 5 at place 4. The first `-tag` that has a word after it decides, even if
    // that word is no integer.
    for (int place = 1; place + 1 < args.size(); ++place)
        if (args[place] == "-tag")
            return integerAt(place + 1);
    return std::nullopt;
}

void madeByCommand(Arguments& args) {
    // The names come out sorted within each map, those with tags first, with a space after each.
    if (!args.more()) {
        std::string names;
        for (const auto& [name, finder] : tagFinders())
            names.append(name).append(" ");
        for (const auto& [name, finder] : slotFinders())
            names.append(name).append(" ");
        args.setResult(names);
        return;
    }
    // Kept in a local that outlives `words`, which is built over its words.
    const WordList command = args.list("madeBy: the command is not a list\n");
    Arguments words(args.interpreter(), command.words());
    const std::string_view name = words[0];
    if (const auto tagFinder = tagFinders().find(name); tagFinder != tagFinders().end()) {
        const std::optional<int> tag = tagOf(words);
        // The check must not return when it fails, since the tag is read right after it; the same
        // holds for the check of `slotFinder` below.
        args.check(tag.has_value(), "madeBy: the command names no tag\n");
        // A well-formed command whose object does not exist gives an empty result, not an error,
        // so a script can also test that nothing was made.
        args.setResult(nameOf(tagFinder->second(args, *tag)));
        return;
    }
    const auto slotFinder = slotFinders().find(name);
    args.check(slotFinder != slotFinders().end(), "madeBy: ", name, " makes nothing it knows\n");
    args.setResult(nameOf(slotFinder->second(args)));
}

} // namespace

Commands madeByCommands() {
    static const Command commands[] = {{"madeBy", madeByCommand}};
    return commands;
}

} // namespace velmora
