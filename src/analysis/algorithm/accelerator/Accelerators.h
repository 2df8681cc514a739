#pragma once

#include "analysis/algorithm/accelerator/Accelerator.h"
#include "analysis/algorithm/accelerator/KrylovSubspace.h"

namespace velmora {

/// Least squares over the last corrections; a new tangent when the subspace is full.
class KrylovAccelerator final : public Accelerator {
public:
    static constexpr int classTag = 1;

    explicit KrylovAccelerator(int maxDimension = 3, TangentOption tangent = TangentOption::Current)
        : Accelerator(classTag, tangent), subspace(maxDimension) {}

    int newStep(LinearSOE& system) override;
    int accelerate(Vector& vStar, LinearSOE& system, IncrementalIntegrator& integrator) override;
    int updateTangent(IncrementalIntegrator& integrator) override;
    bool restartDue() override { return subspace.restartIfFull(); }
    TangentOption getTangent() const override { return TangentOption::None; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    KrylovSubspace subspace;
};

/// Crisfield's secant-Newton method with two parameters, and cut-outs that fall back on the plain
/// correction. It cannot be sent.
class SecantAccelerator2 final : public Accelerator {
public:
    static constexpr int classTag = 2;

    SecantAccelerator2(int maxIter, TangentOption tangent)
        : Accelerator(classTag, tangent), maxIter(maxIter) {}

    int newStep(LinearSOE& system) override;
    int accelerate(Vector& vStar, LinearSOE& system, IncrementalIntegrator& integrator) override;
    int updateTangent(IncrementalIntegrator& integrator) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

private:
    static constexpr double R1 = 3.5;
    static constexpr double R2 = 0.3;

    int maxIter;
    int iteration = 0;
    /// The correction and the unbalance of the iteration before.
    Vector v, r;
};

/// Plain corrections, and a new tangent in every iteration.
class RaphsonAccelerator final : public Accelerator {
public:
    static constexpr int classTag = 5;

    explicit RaphsonAccelerator(TangentOption tangent = TangentOption::Current)
        : Accelerator(classTag, tangent) {}

    int newStep(LinearSOE&) override { return 0; }
    int accelerate(Vector&, LinearSOE&, IncrementalIntegrator&) override { return 0; }
    int updateTangent(IncrementalIntegrator& integrator) override {
        return formTangent(integrator);
    }
    bool restartDue() override { return true; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

/// Plain corrections, and a new tangent every `period` iterations; the current tangent also after
/// the first of a step.
class PeriodicAccelerator final : public Accelerator {
public:
    static constexpr int classTag = 6;

    explicit PeriodicAccelerator(int period = 1, TangentOption tangent = TangentOption::Current)
        : Accelerator(classTag, tangent), period(std::max(period, 1)) {}

    int newStep(LinearSOE& system) override;
    int accelerate(Vector& vStar, LinearSOE& system, IncrementalIntegrator& integrator) override;
    int updateTangent(IncrementalIntegrator& integrator) override;
    bool restartDue() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    int period;
    /// Counts down; the tangent is due at zero.
    int iterationsLeft = 0;
};

} // namespace velmora
