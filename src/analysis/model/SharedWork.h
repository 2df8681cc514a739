#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <map>

namespace velmora {

class ID;

/// The work objects that all wrappers of one kind and size share. Nothing is kept in them: a
/// result is valid until the next wrapper of that size is asked for one.
struct SharedWork {
    explicit SharedWork(int size) : matrix(size, size), vector(size), gathered(size) {}

    /// The entries of the system-wide `x` at `equations`; zero where there is no equation, unless
    /// `moved` (empty, or sized like `equations`) gives an entry of `x` past the equations.
    const Vector& gather(const Vector& x, const ID& equations, const ID& moved);

    Matrix matrix;
    Vector vector;
    Vector gathered;
};

/// Sets `moved(position)`, first sizing an empty `moved` to `size` entries of -1.
void markMoved(ID& moved, int size, int position, int entry);

/// One set of work objects for each size, made on first use.
class SharedWorkPool {
public:
    SharedWork& ofSize(int size) { return areas.try_emplace(size, size).first->second; }

private:
    std::map<int, SharedWork> areas;
};

} // namespace velmora
