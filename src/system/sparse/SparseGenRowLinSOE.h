#pragma once

#include "system/sparse/CompressedSOE.h"

namespace velmora {

/// The settings of the iterative GPU solver; the numbers of the choices are the library's.
struct CuSPSettings {
    enum class Preconditioner { None, Diagonal, Ainv };
    enum class Method { BiCG, BiCGStab, CG, GMRES };

    int maxIterations = 100000;
    double relTol = 1e-6;
    Preconditioner preconditioner = Preconditioner::Diagonal;
    Method solverType = Method::BiCG;
};

/// A general sparse system in compressed rows, solved by the entry `CuSPSolve` of the shared
/// library `CuSPSolver`. Without that library every solution fails.
class SparseGenRowLinSOE final : public CompressedSOE {
public:
    static constexpr int classTag = 20;

    explicit SparseGenRowLinSOE(const CuSPSettings& settings = {});

    const char* getClassType() const override { return "SparseGenRowLinSOE"; }
};

} // namespace velmora
