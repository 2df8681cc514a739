#pragma once

#include "system/sparse/CompressedSOE.h"

namespace velmora {

/// A general sparse system in compressed columns, solved by SuperLU's supernodal LU.
class SparseGenColLinSOE final : public CompressedSOE {
public:
    static constexpr int classTag = 6;

    SparseGenColLinSOE();

    const char* getClassType() const override { return "SparseGenColLinSOE"; }
};

} // namespace velmora
