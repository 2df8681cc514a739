#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/accelerator/Accelerator.h"
#include "core/Vector.h"

namespace velmora {

/// A modified Newton iteration whose corrections and later tangents are an accelerator's; without
/// one, the plain iteration. Its counters run over its whole life.
class AcceleratedNewton final : public EquiSolnAlgo {
public:
    static constexpr int classTag = 11;

    /// `tangent` is the one formed at the start of every step.
    explicit AcceleratedNewton(std::unique_ptr<Accelerator> accelerator = nullptr,
                               TangentOption tangent = TangentOption::Current);

    int solveCurrentStep() override;
    int getNumFactorizations() const override { return numFactorizations; }
    int getNumIterations() const override { return numIterations; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    bool accelerate();
    bool updateTangent();

    TangentOption tangent;
    std::unique_ptr<Accelerator> theAccelerator;
    Vector vAccel;
    int numFactorizations = 0;
    int numIterations = 0;
};

} // namespace velmora
