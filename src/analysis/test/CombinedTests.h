#pragma once

#include "analysis/test/ToleranceTest.h"

namespace velmora {

/// Base of the tests that hold the correction against `tol` and the unbalance against
/// `tolUnbalance`. Their norms are those of all corrections, then those of all unbalances.
class CombinedTest : public ToleranceTest {
protected:
    using ToleranceTest::ToleranceTest;

    /// Whether the iteration is good, given whether its correction and its unbalance are.
    virtual bool accepts(bool correctionIsGood, bool unbalanceIsGood) const = 0;

private:
    double measure() override;
    bool hasConverged() const override;
    bool growsTooOften() const override { return numIncr > increaseLimit(); }
    int numNorms() const override { return 2 * settings.maxNumIter; }
    int transferSettings(Transfer& io) override;

    double correction = 0.0;
    double unbalance = 0.0;
};

/// Both norms must be small; it is an increase when either grows.
class NormDispAndUnbalance final : public CombinedTest {
public:
    static constexpr int classTag = 9;

    explicit NormDispAndUnbalance(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    bool accepts(bool correctionIsGood, bool unbalanceIsGood) const override {
        return correctionIsGood && unbalanceIsGood;
    }
};

/// One of the norms must be small; it is an increase when both grow.
class NormDispOrUnbalance final : public CombinedTest {
public:
    static constexpr int classTag = 10;

    explicit NormDispOrUnbalance(const Settings& settings = {});
    std::unique_ptr<ConvergenceTest> getCopy(int iterations) const override;

private:
    bool accepts(bool correctionIsGood, bool unbalanceIsGood) const override {
        return correctionIsGood || unbalanceIsGood;
    }
};

} // namespace velmora
