#pragma once

#include "analysis/test/ConvergenceTest.h"
#include "core/Vector.h"

#include <string_view>

namespace velmora {

class LinearSOE;

/// The settings of the convergence tests; each uses those that it has.
struct ConvergenceSettings {
    double tol = 0.0;
    double tolUnbalance = 0.0;
    int maxNumIter = 0;
    int printFlag = 0;
    /// The p of the p-norm; the largest entry when it is not positive.
    int nType = 2;
    /// How often the measure may grow within a step; negative for as often as it iterates.
    int maxIncr = -1;
    /// A measure above this fails the step at once.
    double maxTol = 1.7e307;
};

/// What a test prints. {test} stands for the name with "::test() - ", {n} for the iteration, {v}
/// for the measure, {tol}, {incr} for the count of increases, and {x} and {b} for the norms of X
/// and B.
struct ConvergenceTexts {
    const char* name;
    const char* iteration;
    const char* converged = iteration;
    /// With the vectors, these follow `detailedIteration`.
    const char* details = "";
    const char* detailedIteration = iteration;
    const char* goingOn = "";
    const char* failure = "WARNING: {test}failed to converge \nafter: {n} iterations\n";
    const char* noSystem = "WARNING: {test}no SOE set.\n";
    int noSystemResult = ConvergenceTest::failed;
    bool printsVectors = true;
};

/// The frame that all convergence tests share: measure, print as the flag asks, then converge, go
/// on or give up. A test supplies its measure and its texts.
class ToleranceTest : public ConvergenceTest {
public:
    /// The values of a step are stored, so the limit of iterations has a limit too.
    static constexpr int largestLimit = 10'000'000;

    enum PrintFlag {
        Silent = 0,
        EveryIteration = 1,
        OnConvergence = 2,
        WithVectors = 4,
        GoOn = 5, ///< a step that reaches the limit counts as converged
        GoOnAndPrint = 6,
    };

    using Settings = ConvergenceSettings;

    int setEquiSolnAlgo(EquiSolnAlgo& algorithm) override;
    int start() override;
    int test() override;

    int getNumTests() const override { return currentIter; }
    int getMaxNumTests() const override { return settings.maxNumIter; }
    const Vector& getNorms() override;

    int transfer(Transfer& io) final;

protected:
    ToleranceTest(int classTag, const ConvergenceTexts& texts, const Settings& settings)
        : ConvergenceTest(classTag), settings(settings), texts(&texts) {}

    /// Measures the iteration and stores what `getNorms` shows.
    virtual double measure() = 0;
    virtual bool hasConverged() const { return value <= settings.tol; }
    virtual bool growsTooOften() const { return false; }
    virtual bool hasDiverged() const { return false; }
    virtual int numNorms() const { return settings.maxNumIter; }
    virtual void printField(std::string_view field) const;
    virtual int transferSettings(Transfer& io);

    double normX() const;
    double normB() const;
    double energy() const;
    /// Puts `measured` into the norms at `first` plus the iterations before this one.
    double store(double measured, int first = 0);
    /// Whether `measured` exceeds what the previous iteration stored.
    bool hasGrown(double measured, int first = 0) const;
    int increaseLimit() const {
        return settings.maxIncr < 0 ? settings.maxNumIter : settings.maxIncr;
    }

    template <class Test>
    static std::unique_ptr<Test> copyOf(const Test& test, int iterations) {
        auto copy = std::make_unique<Test>(test);
        copy->settings.maxIncr = test.increaseLimit();
        copy->settings.maxNumIter = iterations;
        copy->currentIter = 0;
        return copy;
    }

    Settings settings;
    LinearSOE* theSOE = nullptr;
    Vector norms;
    double value = 0.0;
    int currentIter = 0;
    int numIncr = 0;

private:
    bool flagIs(PrintFlag first, PrintFlag second) const {
        return settings.printFlag == first || settings.printFlag == second;
    }
    void print(std::string_view text) const;
    void printIteration() const;

    const ConvergenceTexts* texts;
};

} // namespace velmora
