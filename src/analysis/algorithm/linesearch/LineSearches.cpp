/*
 * Defines the concrete searches by their traits and by how `accept` updates the pair of points
 * after a trial. The base class runs the loop and calls `accept` after each successful move; a
 * false answer ends the iterations at the factor just tried. Traits not named in an initializer
 * keep the defaults of `Kind`.
 */
#include "analysis/algorithm/linesearch/LineSearches.h"

namespace velmora {

namespace {

constexpr const char* usualInitialLine = ":       eta(0) : 1 , Ratio |s/s0| = ";
constexpr const char* usualIndent = "                         ";

} // namespace

InitialInterpolatedLineSearch::InitialInterpolatedLineSearch(const LineSearchSettings& settings)
    : LineSearch(classTag,
                 {.name = "InitialInterpolated",
                  .initialLine = "           eta : 1 , Ratio |s/s0| = ",
                  .iterationsIndent = nullptr,
                  .needsSlope = false,
                  .warning = "WARNInG "},
                 settings) {}

bool InitialInterpolatedLineSearch::accept(Pair& pair, const Point& trial) const {
    // The lower point stays at eta 0 with s0, so the slope is always taken from the start of the
    // step.
    pair.upper = trial;
    return true;
}

SecantLineSearch::SecantLineSearch(const LineSearchSettings& settings)
    : LineSearch(classTag,
                 {.name = "Secant",
                  .initialLine = usualInitialLine,
                  .iterationsIndent = "                       "},
                 settings) {}

bool SecantLineSearch::accept(Pair& pair, const Point& trial) const {
    pair = {pair.upper, trial};
    // Two equal values of s would make the next `root` divide by zero.
    return pair.lower.s != pair.upper.s;
}

bool BracketingLineSearch::accept(Pair& pair, const Point& trial) const {
    // The sign is taken before the assignment, which may overwrite the upper point. With s = -10
    // below and 15 above, a trial of -3 replaces the lower point and one of 2 the upper, so the
    // root stays enclosed.
    const double sign = trial.s * pair.upper.s;
    (sign < 0.0 ? pair.lower : pair.upper) = trial;
    return sign != 0.0 && pair.lower.s != pair.upper.s;
}

BisectionLineSearch::BisectionLineSearch(const LineSearchSettings& settings)
    : BracketingLineSearch(classTag,
                           {.name = "Bisection",
                            .initialLine = ":      eta(0) : 1 , Ratio |sj/s0| = ",
                            .iterationsIndent = usualIndent,
                            .brackets = true,
                            .clamps = false},
                           settings) {}

RegulaFalsiLineSearch::RegulaFalsiLineSearch(const LineSearchSettings& settings)
    : BracketingLineSearch(classTag,
                           {.name = "RegulaFalsi",
                            .initialLine = usualInitialLine,
                            .iterationsIndent = usualIndent,
                            .brackets = true},
                           settings) {}

} // namespace velmora
