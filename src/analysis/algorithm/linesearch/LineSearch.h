#pragma once

#include "core/MovableObject.h"
#include "core/Vector.h"

namespace velmora {

class IncrementalIntegrator;
class LinearSOE;
class VLM_Stream;

struct LineSearchSettings {
    /// The search ends when |s / s0| has fallen to this.
    double tolerance = 0.8;
    int maxIter = 10;
    double minEta = 0.1;
    double maxEta = 10.0;
    /// 0 prints every trial.
    int printFlag = 1;
};

/// Looks along a Newton correction dU for the factor eta at which s(eta) = -dU·B, B being the
/// unbalance, nearly vanishes. The kinds differ in how they choose the next eta.
class LineSearch : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::LineSearch;

    // The failures of `search`.
    static constexpr int updateFailed = -1;
    static constexpr int unbalanceFailed = -2;

    int newStep(LinearSOE& system);
    /// dU has been applied in full: s0 is s(0) and s is s(1). Moves the solution to the factor
    /// found, and leaves that multiple of dU in the system's X for the convergence test.
    int search(double s0, double s, const Vector& dU, LinearSOE& system,
               IncrementalIntegrator& integrator);

    void Print(VLM_Stream& stream, int flag);
    /// The settings do not travel.
    int transfer(Transfer&) override { return 0; }

protected:
    struct Point {
        double eta, s;
    };

    /// The two points from which the next factor is found; at first eta = 0 and eta = 1.
    struct Pair {
        Point lower, upper;

        /// Where the line through both has s = 0.
        double root() const {
            return upper.eta - upper.s * (lower.eta - upper.eta) / (lower.s - upper.s);
        }
    };

    struct Kind {
        const char* name;
        const char* initialLine;
        /// Null for a kind that prints only its tolerance.
        const char* iterationsIndent;
        /// Whether it first goes further until s changes sign, and then keeps the root enclosed.
        bool brackets = false;
        bool clamps = true;
        bool needsSlope = true;
        const char* warning = "WARNING ";
    };

    LineSearch(int classTag, const Kind& kind, const LineSearchSettings& settings)
        : MovableObject(classTag), kind(kind), settings(settings) {}

    virtual double nextEta(const Pair& pair) const { return pair.root(); }
    /// Takes a trial into the pair; false when the search cannot go on.
    virtual bool accept(Pair& pair, const Point& trial) const = 0;

private:
    class Trials;

    bool bracket(Pair& pair, Trials& trials) const;
    double iterate(Pair& pair, Trials& trials, double r0) const;
    double clamp(double eta, bool gotWorse) const;

    Kind kind;
    LineSearchSettings settings;
    Vector x;
};

} // namespace velmora
