#pragma once

#include "core/ID.h"

namespace velmora {

class Arguments;

enum class TagKind { Node, Element };

/// The tags of "-nodeRange" or "-eleRange", ascending; the cursor is after the option.
ID readTagRange(Arguments& args, TagKind kind);
/// The tags of "-region"; the cursor is after the option.
ID readRegionTags(Arguments& args, TagKind kind);
/// As many integers as follow the option, possibly none. A word after them that begins as a
/// number does is one that is no integer ("3x", "1.5"), which the recorder would take for its
/// response or an option: it fails, named.
ID readTagList(Arguments& args);
/// As many DOF numbers as follow, turned into indices from 0, read as `readTagList` reads.
ID readDofs(Arguments& args);

/// A number that counts from 1 as an index from 0.
int toIndex(int number);
void appendAll(ID& list, const ID& more);

} // namespace velmora
