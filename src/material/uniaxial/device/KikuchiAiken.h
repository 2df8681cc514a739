#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/UniaxialLaw.h"

#include "core/Error.h"

#include <cmath>
#include <vector>

namespace velmora {

/// The values that the amplitude of the loading fixes, until it grows.
struct KikuchiAikenAmplitude {
    double Keq = 0; ///< equivalent stiffness (or shear modulus)
    double heq = 0; ///< equivalent damping ratio
    double s = 0;   ///< hysteretic share
    double n = 0, p = 0, a = 0, b = 0;
    double xm = 0, fm = 0; ///< peak deformation and peak force of the amplitude
};

struct KikuchiAikenState : UniaxialState {
    double value = 0, slope = 0; ///< force and tangent before the spring factors
    double gamma = 0;            ///< shear strain
    double deformation = 0;      ///< what the normalized deformation is of: u, or the strain
    double delta = 0;            ///< of the deformation from the committed one
    bool firstLoading = true;
    double part1 = 0, part2 = 0; ///< the nonlinear-elastic and hysteretic parts of the value
    double gammaMax = 0;
    int direction = 0;
    int turnCount = 0;
    KikuchiAikenAmplitude amplitude;
};

/// The turning points of the Kikuchi-Aiken scheme, numbered from 1. They exist once for the
/// committed and the trial state; only the count is part of the state.
class TurningPoints {
public:
    static constexpr int growth = 500;

    TurningPoints() { resize(growth); }

    double x(int k) const { return points[k].x; }
    double f2(int k) const { return points[k].f2; }
    double xPrevious(int k) const { return points[k].xPrevious; }
    double c(int k) const { return points[k].c; }
    double scale(int k) const { return points[k].scale; }
    int capacity() const { return static_cast<int>(points.size()); }

    struct Point {
        double x = 0, f2 = 0, xPrevious = 0, c = 0, scale = 0;
    };
    /// Sets turning point k, growing the stack by 500 when k reaches its capacity.
    void set(int k, const Point& point);
    void clearFirst() { points[0] = Point{}; }

private:
    void resize(int size) { points.resize(size); }

    std::vector<Point> points;
};

/// The bisection for the shape parameter a of the loop, (1 - exp(-2a)) / a = (2s - π heq) / (2s),
/// within [0, high]; bounded, it takes the best value of the bracket, and never more than `cap`.
double kikuchiAikenShape(double heq, double s, double high, double cap);

/// The branch coefficient c that makes the loop of a large amplitude dissipate what heq says.
double kikuchiAikenBranchCoefficient(double a, double b, double heq, double s);

/// The branch from the envelope, S, and from a turning point, G, with their derivatives.
struct KikuchiAikenBranch {
    double a, b;
    double S(double x, double c) const;
    double dS(double x, double c) const;
    double G(double d, double c) const;
    double dG(double d, double c) const;
};

/// The Kikuchi-Aiken hysteresis of a rubber bearing: a nonlinear-elastic part and a hysteretic
/// part, both scaled by the peak of the current amplitude, with coefficients of the shear strain
/// amplitude. Partial loops follow a stack of turning points, each branch aimed at the turning
/// point before it. `Kind` gives the coefficients, the deformation the scheme runs on, and the
/// factors that turn the value into the force.
template <class Kind>
class KikuchiAiken final
    : public UniaxialLaw<KikuchiAiken<Kind>, typename Kind::Parameters, KikuchiAikenState> {
    using Law = UniaxialLaw<KikuchiAiken<Kind>, typename Kind::Parameters, KikuchiAikenState>;

public:
    using typename Law::Parameters;
    using typename Law::State;
    static constexpr int classTag = Kind::classTag;
    static constexpr const char* classType = Kind::classType;

    KikuchiAiken(int tag, const Parameters& parameters)
        : Law(tag, parameters), constants(Kind::derive(parameters)) {
        this->revertToStart();
    }

    double getInitialTangent() const override { return constants.K0; }
    int revertToStart() override {
        turns.clearFirst();
        return Law::revertToStart();
    }
    void Print(VLM_Stream& stream, int) override {
        Kind::print(stream, this->getTag(), this->parameters);
    }
    /// The turning points do not travel.
    int transfer(Transfer& io) override { return refuseTransfer(io, this->getClassType()); }

private:
    friend Law;

    State initialState() const {
        State state;
        state.slope = constants.initialSlope;
        state.tangent = constants.K0;
        return state;
    }

    void determineState();

    typename Kind::Constants constants;
    TurningPoints turns;
};

template <class Kind>
void KikuchiAiken<Kind>::determineState() {
    constexpr double epsilon = 2.220446049250313e-16;
    const Parameters& p = this->parameters;
    State& t = this->trial;
    const State& c = this->committed;
    const double u = p.rs / p.rf * t.strain;
    t.strain = u;
    t.gamma = u / p.hr;
    t.deformation = Kind::deformation(u, t.gamma);
    t.delta = t.deformation - c.deformation;
    if (std::abs(t.delta) < epsilon)
        return;
    t.direction = t.delta > 0 ? 1 : t.delta < 0 ? -1 : c.direction;
    const double size = std::abs(t.gamma);
    if (size > Kind::gammaLimit)
        report("uniaxialMaterial ", classType, ": \n",
               "   Response value exceeded limited strain.\n");
    if (size > Kind::gammaMin)
        t.firstLoading = false;
    if (size > c.gammaMax)
        t.gammaMax = size;
    const bool onEnvelope = size == t.gammaMax;
    KikuchiAikenAmplitude& A = t.amplitude;
    if (t.firstLoading || onEnvelope)
        A = Kind::amplitude(p, constants, size, t.deformation);
    const double x = A.xm > 0 ? t.deformation / A.xm : 0;
    const KikuchiAikenBranch branch{A.a, A.b};

    if (!t.firstLoading) {
        if (c.direction * t.delta < 0) {
            // A reversal at the committed point.
            const double gammaC = std::abs(c.gamma);
            const double xTurn = c.deformation / A.xm;
            int& k = t.turnCount;
            if (k == 0) {
                k = 1;
                const double coefficient = Kind::branchCoefficient(
                    p, constants, gammaC, std::abs(c.deformation), A.a, A.b);
                turns.set(1, {xTurn, c.part2, 0, coefficient, 1});
            } else {
                ++k;
                const double xPrevious = turns.x(k - 1);
                const double cBelow = turns.c(k - 1);
                const double coefficient =
                    cBelow == 0 || xPrevious * xTurn > 0
                        ? 0
                        : Kind::branchCoefficient(p, constants, gammaC, std::abs(c.deformation),
                                                  A.a, A.b);
                const double d = t.delta > 0 ? xPrevious - xTurn : xTurn - xPrevious;
                // The scale makes the new branch end at the turning point below it.
                const double reach = branch.G(d, coefficient);
                const double scale = reach == 0 ? turns.scale(k - 1)
                                                : turns.scale(k - 1) * branch.G(d, cBelow) / reach;
                turns.set(k, {xTurn, c.part2, xPrevious, coefficient, scale});
            }
        }
        if (onEnvelope)
            t.turnCount = 0;
        else
            while (t.turnCount >= 2 &&
                   (x - turns.xPrevious(t.turnCount)) * (x - turns.x(t.turnCount)) > 0)
                --t.turnCount;
    }

    const double xs = t.gamma > 0 ? x : -x;
    const double fs = t.gamma > 0 ? A.fm : -A.fm;
    t.part1 = (1 - A.s) * fs * (A.p * std::pow(xs, A.n) + (1 - A.p) * xs);
    const double K1 = (1 - A.s) * A.Keq * (A.n * A.p * std::pow(xs, A.n - 1) + (1 - A.p));
    const double share = A.s * A.fm;
    const bool rising = t.delta > 0;
    double K2 = 0;
    const int k = t.turnCount;
    if (k <= 1) {
        const double coefficient = k == 0 ? 0 : turns.c(1);
        // From the envelope: away from the far end the branch of zero coefficient, else the one
        // of the first turning point, in the direction of loading.
        const bool fromBelow = k == 0 ? rising : !rising;
        const double xi = fromBelow ? -x : x;
        t.part2 = (fromBelow ? -share : share) * branch.S(xi, coefficient);
        K2 = A.s * A.Keq * branch.dS(k == 0 ? -xi : xi, coefficient);
    } else {
        const double coefficient = turns.c(k), scale = turns.scale(k);
        const double d = rising ? x - turns.x(k) : turns.x(k) - x;
        t.part2 = turns.f2(k) + (rising ? share : -share) * scale * branch.G(d, coefficient);
        K2 = A.s * A.Keq * scale * branch.dG(d, coefficient);
    }
    t.value = t.part1 + t.part2;
    t.slope = t.firstLoading ? constants.initialSlope : K1 + K2;
    this->respond(Kind::force(p, t.value), Kind::tangent(p, t.slope));
}

} // namespace velmora
