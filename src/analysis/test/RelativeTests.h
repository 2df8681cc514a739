#pragma once

#include "analysis/test/ToleranceTest.h"

namespace velmora {

/// Base of the tests that divide their measure by a reference of the same step, unless that is
/// zero. The norms that they store are not divided.
class RelativeTest : public ToleranceTest {
public:
    int start() override;

protected:
    using ToleranceTest::ToleranceTest;

    double relative(double measured) const { return norm0 != 0.0 ? measured / norm0 : measured; }
    double relativeToFirst(double measured);

    double norm0 = 0.0;
};

/// The norm of the unbalance, against that at the start of the step.
class CTestRelativeNormUnbalance final : public RelativeTest {
public:
    static constexpr int classTag = 4;

    explicit CTestRelativeNormUnbalance(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;
    int start() override;

private:
    double measure() override;
    int numNorms() const override { return settings.maxNumIter + 1; }
};

/// The norm of the correction, against that of the first.
class CTestRelativeNormDispIncr final : public RelativeTest {
public:
    static constexpr int classTag = 5;

    explicit CTestRelativeNormDispIncr(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
};

/// The work of the unbalance on the correction, against that of the first iteration.
class CTestRelativeEnergyIncr final : public RelativeTest {
public:
    static constexpr int classTag = 6;

    explicit CTestRelativeEnergyIncr(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
};

/// The norm of the correction, against the sum of those of the step.
class CTestRelativeTotalNormDispIncr final : public RelativeTest {
public:
    static constexpr int classTag = 7;

    explicit CTestRelativeTotalNormDispIncr(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
};

} // namespace velmora
