#pragma once

#include "core/MapOfTaggedObjects.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Arguments.h"

namespace velmora {

// What the query commands share. Entries count from 1, as in scripts.

/// How nodal values and element forces are written.
inline constexpr const char* wideNumber = "%35.20f";
inline constexpr const char* wideNumberAndBlank = "%35.20f ";

/// Sets the result to one entry; false when there is no such entry.
inline bool answerEntry(const Arguments& args, const Vector& values, int entry,
                        const char* format) {
    if (entry < 1 || entry > values.Size())
        return false;
    args.setResult(format, values(entry - 1));
    return true;
}

/// The same, but an entry below 1 asks for all the values, as wide numbers.
inline bool answerEntryOrAll(const Arguments& args, const Vector& values, int entry,
                             const char* entryFormat) {
    if (entry >= 1)
        return answerEntry(args, values, entry, entryFormat);
    args.appendResult(wideNumber, values);
    return true;
}

/// The domain's node with the tag, or a failure that says there is none.
inline const Node& existingNode(const Arguments& args, int tag) {
    return args.found(args.domain().getNode(tag), "WARNING ", args[0], " - node ", tag,
                      " does not exist\n");
}

template <class Component>
void answerTags(Arguments& args, const MapOfTaggedObjects<Component>& components) {
    while (args.more())
        args.skipUnknown(args[0]);
    std::string tags;
    for (const Component& component : components)
        tags += std::to_string(component.getTag()) + " ";
    args.setResult(tags);
}

} // namespace velmora
