#pragma once

#include "system/ColumnSOE.h"
#include "system/profile/Skyline.h"

#include <limits>

namespace velmora {

/// The skyline system in single precision: half the memory, and about seven significant digits.
class SProfileSPDLinSOE final : public ColumnSOE<float> {
public:
    static constexpr int classTag = 27;

    explicit SProfileSPDLinSOE(double minDiagTol = 1e-12);

    const char* getClassType() const override { return "SProfileSPDLinSOE"; }
    bool isSymmetric() const override { return true; }

private:
    void layOut(const Graph& graph) override { layOutSkyline(A, graph); }
};

/// The skyline solver in single precision. It stamps the time at both ends of every solution.
class SProfileSPDLinSolver final : public SolverOf<SProfileSPDLinSOE> {
public:
    explicit SProfileSPDLinSolver(double minDiagTol)
        : SolverOf(27), factors("SProfileSPDLinSolver", minDiagTol) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    double getDeterminant() const override { return factors.determinant(); }

    /// A float keeps seven digits, of which a sound solution may lose all but one.
    double largestGrowth() const override { return 0.1 / std::numeric_limits<float>::epsilon(); }

private:
    SkylineFactors<float> factors;
    std::vector<float> work;
    bool timerStarted = false;
};

} // namespace velmora
