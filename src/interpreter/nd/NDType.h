#pragma once

#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// A row of a multi-dimensional family's table. Its routine finds the cursor on the tag.
using NDType = CreationRow<NDMaterial>;

/// Unless `count` words remain, fails with the echo of the command and "Want: nDMaterial " +
/// `usage`.
template <class... Parts>
void requireNDWords(const Arguments& args, int count, const Parts&... usage) {
    args.require(count, "WARNING insufficient arguments\n", args.echo(), "Want: nDMaterial ",
                 usage..., "\n");
}

} // namespace velmora
