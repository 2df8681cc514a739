#pragma once

#include "system/sparse/CompressedSOE.h"

namespace velmora {

/// A general sparse system in compressed columns, solved by UMFPACK's multifrontal LU.
class UmfpackGenLinSOE final : public CompressedSOE {
public:
    static constexpr int classTag = 10;

    UmfpackGenLinSOE();

    const char* getClassType() const override { return "UmfpackGenLinSOE"; }
    /// Unlike the other systems, this one takes a factor of 0 to clear b.
    int setB(const Vector& v, double fact = 1.0) override;
    /// UMFPACK keeps its factors apart from A.
    bool multiply(const Vector& x, Vector& y, Vector& absolute) const override {
        multiplyStored(x, y, absolute);
        return true;
    }
    bool multiplyColumns(const Matrix& x, Matrix& y, Matrix& absolute) const override {
        return multiplyStored(x, y, absolute);
    }
};

} // namespace velmora
