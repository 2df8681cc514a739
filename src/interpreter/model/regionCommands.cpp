// The region command: a set of elements or nodes, with Rayleigh damping of its own.

#include "core/Words.h"
#include "domain/Domain.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/analysis/AnalysisState.h"

#include <algorithm>

namespace velmora {

namespace {

/// `kind` is "ele" or "node", as in the options.
void readTags(Arguments& args, const char* kind, std::optional<ID>& tags) {
    args.require(1, "WARNING region tag? .. -", kind, " tag1? .. - no ", kind, " tags specified\n");
    if (!tags)
        tags.emplace();
    for (int tag : args.leadingIntegers())
        tags->append(tag);
    // An option does not begin as a number: this word is a tag mistyped.
    args.check(!beginsAsNumber(args.peek()), "WARNING region tag? .. -", kind,
               " tag1? .. - invalid ", kind, " tag ", args.peek(), "\n");
}

/// A range can be far longer than the model, so only the tags that exist are listed.
template <class Component>
void readRange(Arguments& args, const char* kind, const MapOfTaggedObjects<Component>& store,
               std::optional<ID>& tags) {
    args.require(2, "WARNING region tag? .. -", kind, "Range start? end?  .. - no ", kind,
                 " tags specified\n");
    const auto readLimit = [&](const char* limit) {
        return args.integer("WARNING region tag? -", kind, "Range start? end? - invalid ", limit,
                            " ", args.peek(), "\n");
    };
    const int start = readLimit("start");
    const int end = readLimit("end");
    if (!tags)
        tags.emplace();
    for (const Component& component : store)
        if (std::min(start, end) <= component.getTag() &&
            component.getTag() <= std::max(start, end))
            tags->append(component.getTag());
}

RayleighFactors readRayleighFactors(Arguments& args) {
    args.require(4, "WARNING region tag? .. -rayleigh aM? bK? bK0?  .. - not enough factors\n");
    const auto read = [&args](const char* name) {
        return args.real("WARNING region tag? .. -rayleigh aM bK bK0 - invalid ", name, " ",
                         args.peek(), "\n");
    };
    return {read("aM"), read("bK"), read("bK0"), read("bKc")};
}

/// A listed tag that the model does not hold is left out of the region for good, as the region
/// does not look again: says so of each. Ranges list only the tags that exist.
template <class Component>
void reportMissing(const Arguments& args, int region, const ID& tags,
                   Component* (Domain::*find)(int) const, const char* kind) {
    for (int tag : tags)
        if ((args.domain().*find)(tag) == nullptr)
            report("WARNING region ", region, " - ", kind, " ", tag,
                   " does not exist and is left out\n");
}

void TclRegionCommand(Arguments& args) {
    Domain& domain = args.domain();
    args.require(1, "WARNING region tag? - no tag specified\n");
    const int tag = args.integer("WARNING region tag? .. - invalid tag ", args.peek(), "\n");

    std::optional<ID> elements, nodes;
    std::optional<RayleighFactors> rayleigh;
    while (args.more()) {
        if (args.accept("-ele"))
            readTags(args, "ele", elements);
        else if (args.accept("-eleRange"))
            readRange(args, "ele", domain.getElements(), elements);
        else if (args.accept("-node"))
            readTags(args, "node", nodes);
        else if (args.accept("-nodeRange"))
            readRange(args, "node", domain.getNodes(), nodes);
        else if (args.accept("-rayleigh"))
            rayleigh = readRayleighFactors(args);
        else
            args.skipUnknown();
    }

    auto made = std::make_unique<MeshRegion>(tag);
    MeshRegion& added = *made;
    domain.addRegion(std::move(made));
    if (elements && nodes)
        report("WARNING region - both elements & nodes set, ONLY set using elements\n");
    if (elements) {
        reportMissing(args, tag, *elements, &Domain::getElement, "element");
        added.setElements(*elements);
    } else if (nodes) {
        reportMissing(args, tag, *nodes, &Domain::getNode, "node");
        added.setNodes(*nodes);
    }
    if (rayleigh) {
        added.setRayleighDampingFactors(*rayleigh);
        args.domain().matricesChanged();
        analysisState(args).rayleighChanged = true;
    }
}

} // namespace

Commands regionCommands() {
    static const Command commands[] = {{"region", TclRegionCommand}};
    return commands;
}

} // namespace velmora
