#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/linesearch/LineSearch.h"

namespace velmora {

/// Newton's method with the current tangent, and a line search after every correction that a copy
/// of the test does not accept as it is.
class NewtonLineSearch final : public EquiSolnAlgo {
public:
    static constexpr int classTag = 8;

    explicit NewtonLineSearch(std::unique_ptr<LineSearch> lineSearch = nullptr);
    ~NewtonLineSearch() override;

    int setConvergenceTest(ConvergenceTest* test) override;
    int solveCurrentStep() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    bool iterate();

    std::unique_ptr<ConvergenceTest> theOtherTest;
    std::unique_ptr<LineSearch> theLineSearch;
    /// A copy of the Newton correction, since an integrator's update may overwrite X.
    Vector dU;
};

} // namespace velmora
