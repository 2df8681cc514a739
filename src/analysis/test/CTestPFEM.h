#pragma once

#include "analysis/test/ToleranceTest.h"

#include <array>
#include <vector>

namespace velmora {

class ID;

/// What a linear system of a particle-flow analysis offers beside `LinearSOE`.
class PFEMLinSOE {
public:
    virtual ~PFEMLinSOE() = default;

    /// For each equation: 0 to 2 a velocity, 3 a pressure, 4 a projected pressure.
    virtual const ID& getDofType() const = 0;
};

/// Measures velocities and pressures apart. It converges when both corrections, both residuals, or
/// both corrections relative to the first iteration are small, and needs a `PFEMLinSOE`.
class CTestPFEM final : public ToleranceTest {
public:
    static constexpr int classTag = 11;

    /// Beside `tol`, which is that of the velocity correction.
    struct Tolerances {
        double tolDp, tolResV, tolResP, tolRelDv, tolRelDp;
    };

    explicit CTestPFEM(const Settings& settings = {}, const Tolerances& tolerances = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

    int setEquiSolnAlgo(EquiSolnAlgo& algorithm) override;
    int start() override;
    int test() override;
    /// The histories of dV, dP, resV and resP, one after the other.
    const Vector& getNorms() override;

private:
    /// Those before `DPi` have a history.
    enum Quantity { DV, DP, ResV, ResP, DPi, ResPi, NumQuantities };

    double measure() override;
    bool hasConverged() const override;
    bool growsTooOften() const override { return numIncr > settings.maxIncr; }
    bool hasDiverged() const override;
    int numNorms() const override { return 0; }
    void printField(std::string_view field) const override;
    int transferSettings(Transfer& io) override;

    double normOf(const Vector& values, int firstType, int lastType);
    double relativeToFirst(Quantity quantity) const { return current[quantity] / first[quantity]; }

    Tolerances tolerances;
    const PFEMLinSOE* flowSystem = nullptr;
    std::array<double, NumQuantities> first{}, current{};
    std::array<std::vector<double>, DPi> histories;
    Vector part;
};

} // namespace velmora
