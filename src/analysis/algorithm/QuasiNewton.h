#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/VectorHistory.h"

namespace velmora {

/// The frame of the quasi-Newton methods. A cycle factors a tangent K, takes a Newton step, and
/// then up to `numberLoops` steps whose direction is improved by low-rank updates of K⁻¹. A copy of
/// the test ends a cycle; the test itself counts cycles.
class QuasiNewton : public EquiSolnAlgo {
public:
    static constexpr int defaultLoops = 10;

    ~QuasiNewton() override;

    int setConvergenceTest(ConvergenceTest* test) override;
    int solveCurrentStep() override;
    void Print(VLM_Stream& stream, int flag) override;

protected:
    /// A denominator below this ends the updates.
    static constexpr double negligible = 1e-16;

    QuasiNewton(int classTag, const char* name, TangentOption tangent, int numberLoops);

    /// Turns du = K⁻¹ `unbalance` into the direction of update k, counted from 0. On entry s[k] is
    /// the last step, `residualChange` the drop of the unbalance over it, and z[k] K⁻¹ times that.
    virtual void updateDirection(int k) = 0;

    TangentOption tangent;
    int numberLoops;
    VectorHistory s, z;
    Vector du, unbalance, residualChange;

private:
    bool runCycle();
    bool takeUpdatedStep(int k);

    /// du before the updates.
    Vector newtonDirection;
    const char* name;
    std::unique_ptr<ConvergenceTest> localTest;
};

/// The rank-two update of Broyden, Fletcher, Goldfarb and Shanno. It cannot be sent.
class BFGS final : public QuasiNewton {
public:
    static constexpr int classTag = 5;

    explicit BFGS(TangentOption tangent = TangentOption::Current, int numberLoops = defaultLoops)
        : QuasiNewton(classTag, "BFGS", tangent, numberLoops) {}

    int solveCurrentStep() override;
    int transfer(Transfer&) override { return -1; }

private:
    struct Products {
        double sdotr, rdotz;
    };

    void updateDirection(int k) override;
    /// Adds to `target` = K⁻¹ `force` what the first `count` updates contribute.
    void applyUpdates(int count, const Vector& force, Vector& target);

    std::vector<Products> products;
};

/// Broyden's rank-one update.
class Broyden final : public QuasiNewton {
public:
    static constexpr int classTag = 4;

    explicit Broyden(TangentOption tangent = TangentOption::Current, int numberLoops = defaultLoops)
        : QuasiNewton(classTag, "Broyden", tangent, numberLoops) {}

    int transfer(Transfer& io) override;

private:
    void updateDirection(int k) override;
    void applyUpdates(int count, Vector& target);
};

} // namespace velmora
