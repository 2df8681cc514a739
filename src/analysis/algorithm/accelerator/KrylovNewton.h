#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/accelerator/KrylovSubspace.h"

namespace velmora {

/// A modified Newton iteration with subspace acceleration built in, and a new tangent whenever the
/// subspace is full. Scripts get an `AcceleratedNewton` with a `KrylovAccelerator` in its place.
class KrylovNewton final : public EquiSolnAlgo {
public:
    static constexpr int classTag = 7;

    explicit KrylovNewton(TangentOption tangent = TangentOption::Current, int maxDimension = 3)
        : EquiSolnAlgo(classTag, {"KrylovNewton"}), tangent(tangent), subspace(maxDimension) {}

    int solveCurrentStep() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    bool renewTangent();
    bool leastSquares();

    TangentOption tangent;
    KrylovSubspace subspace;
    Vector correction;
};

} // namespace velmora
