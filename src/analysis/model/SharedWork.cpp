#include "analysis/model/SharedWork.h"

#include "core/ID.h"

namespace velmora {

const Vector& SharedWork::gather(const Vector& x, const ID& equations) {
    for (int i = 0; i < equations.Size(); ++i)
        gathered(i) = equations(i) >= 0 ? x(equations(i)) : 0.0;
    return gathered;
}

} // namespace velmora
