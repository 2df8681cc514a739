#pragma once

#include "core/Vector.h"

namespace velmora {

/// How far the design-point search moves along its direction. The search asks again, with the
/// moved point, while `computeStepSize` is positive; 0 ends the step, negative is a failure.
class StepSizeRule {
public:
    virtual ~StepSizeRule() = default;
    /// At the start of every search.
    virtual int initialize() { return 0; }
    virtual int getNumReductions() const { return 0; }
    virtual int computeStepSize(const Vector& u, const Vector& gradG, double g,
                                const Vector& searchDirection, int stepNumber, int reschk) = 0;
    virtual double getStepSize() const = 0;
    virtual double getInitialStepSize() const = 0;
};

/// One step of the given size, shortened by factors of 0.75 until it changes the distance from
/// the origin by 15 at most. The shortened size holds for the rest of the search.
class FixedStepSizeRule final : public StepSizeRule {
public:
    explicit FixedStepSizeRule(double stepSize) : givenStepSize(stepSize), stepSize(stepSize) {}

    int initialize() override {
        stepSize = givenStepSize;
        return 0;
    }
    int computeStepSize(const Vector& u, const Vector& gradG, double g,
                        const Vector& searchDirection, int stepNumber, int reschk) override;
    double getStepSize() const override { return stepSize; }
    double getInitialStepSize() const override { return stepSize; }

private:
    static constexpr double maximumChange = 15.0;

    double givenStepSize, stepSize;
    Vector trial;
};

} // namespace velmora
