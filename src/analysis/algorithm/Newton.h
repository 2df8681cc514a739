#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"

namespace velmora {

/// What the full and the modified Newton iteration share.
class NewtonIteration : public EquiSolnAlgo {
public:
    int getNumIterations() const override { return numIterations; }
    int transfer(Transfer& io) override;

protected:
    NewtonIteration(int classTag, const Wording& wording, TangentOption tangent)
        : EquiSolnAlgo(classTag, wording), tangent(tangent) {}

    /// Tells the elements which tangent is wanted, and forms it.
    bool announceAndFormTangent(TangentOption option);

    TangentOption tangent;
    /// Of the current or last step.
    int numIterations = 0;
};

/// Newton's method: a new tangent in every iteration.
class NewtonRaphson final : public NewtonIteration {
public:
    static constexpr int classTag = 2;

    explicit NewtonRaphson(TangentOption tangent = TangentOption::Current)
        : NewtonIteration(classTag, {"NewtonRaphson", "NewtnRaphson"}, tangent) {}

    int solveCurrentStep() override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    TangentOption tangentOfIteration() const;
};

/// Newton's method with one tangent for the whole step.
class ModifiedNewton final : public NewtonIteration {
public:
    static constexpr int classTag = 3;

    explicit ModifiedNewton(TangentOption tangent = TangentOption::Current)
        : NewtonIteration(classTag, {"ModifiedNewton"}, tangent) {}

    int solveCurrentStep() override;
    void Print(VLM_Stream& stream, int flag) override;
};

} // namespace velmora
