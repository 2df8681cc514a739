#pragma once

#include "analysis/test/ToleranceTest.h"

namespace velmora {

/// Base of the tests whose measure has units, and with them an upper bound.
class AbsoluteTest : public ToleranceTest {
protected:
    using ToleranceTest::ToleranceTest;

    bool hasDiverged() const override { return value > settings.maxTol; }
    int transferSettings(Transfer& io) override;
};

/// The norm of the unbalance. It also gives up when that has grown `maxIncr` times.
class CTestNormUnbalance final : public AbsoluteTest {
public:
    static constexpr int classTag = 1;

    explicit CTestNormUnbalance(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
    bool growsTooOften() const override { return numIncr >= increaseLimit(); }
};

/// The norm of the correction. Its copies are silent.
class CTestNormDispIncr final : public AbsoluteTest {
public:
    static constexpr int classTag = 2;

    explicit CTestNormDispIncr(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
};

/// Half the work of the unbalance on the correction.
class CTestEnergyIncr final : public AbsoluteTest {
public:
    static constexpr int classTag = 3;

    explicit CTestEnergyIncr(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
};

/// Takes `maxNumIter` iterations, whatever they achieve.
class CTestFixedNumIter final : public ToleranceTest {
public:
    static constexpr int classTag = 8;

    explicit CTestFixedNumIter(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    double measure() override;
    bool hasConverged() const override { return currentIter >= settings.maxNumIter; }
    int transferSettings(Transfer& io) override;
};

} // namespace velmora
