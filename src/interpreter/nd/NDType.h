#pragma once

#include "core/Vector.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "material/nd/NDMaterial.h"

#include <initializer_list>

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

/// Puts values(from), values(from + 1), ... into `fields` in order while values remain; the
/// position after the last one put.
inline int readInOrder(const Vector& values, std::initializer_list<double*> fields, int from = 0) {
    for (double* field : fields)
        if (from < values.Size())
            *field = values(from++);
    return from;
}

} // namespace velmora
