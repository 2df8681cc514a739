#pragma once

#include "core/ID.h"

namespace velmora {

class Arguments;

enum class TagKind { Node, Element };

/// The tags of "-nodeRange" or "-eleRange", ascending; the cursor is after the option.
ID readTagRange(Arguments& args, TagKind kind);
/// The tags of "-region"; the cursor is after the option.
ID readRegionTags(Arguments& args, TagKind kind);
/// As many DOF numbers as follow, turned into indices from 0.
ID readDofs(Arguments& args);

/// A number that counts from 1 as an index from 0.
int toIndex(int number);
void appendAll(ID& list, const ID& more);

} // namespace velmora
