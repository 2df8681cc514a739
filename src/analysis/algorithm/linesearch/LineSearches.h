#pragma once

#include "analysis/algorithm/linesearch/LineSearch.h"

namespace velmora {

/// Interpolates between eta = 0 and the latest trial.
class InitialInterpolatedLineSearch final : public LineSearch {
public:
    static constexpr int classTag = 1;

    explicit InitialInterpolatedLineSearch(const LineSearchSettings& settings = {});

private:
    bool accept(Pair& pair, const Point& trial) const override;
};

/// Interpolates between the last two trials.
class SecantLineSearch final : public LineSearch {
public:
    static constexpr int classTag = 4;

    explicit SecantLineSearch(const LineSearchSettings& settings = {});

private:
    bool accept(Pair& pair, const Point& trial) const override;
};

/// Base of the searches that keep the root between their two points.
class BracketingLineSearch : public LineSearch {
protected:
    using LineSearch::LineSearch;

private:
    bool accept(Pair& pair, const Point& trial) const override;
};

/// Halves the bracket.
class BisectionLineSearch final : public BracketingLineSearch {
public:
    static constexpr int classTag = 2;

    explicit BisectionLineSearch(const LineSearchSettings& settings = {});

private:
    double nextEta(const Pair& pair) const override {
        return 0.5 * (pair.lower.eta + pair.upper.eta);
    }
};

/// Interpolates between the ends of the bracket.
class RegulaFalsiLineSearch final : public BracketingLineSearch {
public:
    static constexpr int classTag = 3;

    explicit RegulaFalsiLineSearch(const LineSearchSettings& settings = {});
};

} // namespace velmora
