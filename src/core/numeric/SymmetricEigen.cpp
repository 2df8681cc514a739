#include "core/numeric/SymmetricEigen.h"

#include "core/numeric/Lapack.h"

#include <algorithm>

namespace velmora {

bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors) {
    const int size = matrix.noRows();
    const char* job = withVectors ? "V" : "N";
    int lwork = -1, info = 0;
    double optimal = 0.0;
    values.resize(size);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), &optimal, &lwork, &info);
    lwork = std::max(3 * size - 1, static_cast<int>(optimal));
    Vector work(lwork);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), work.data(), &lwork, &info);
    return info == 0;
}

} // namespace velmora
