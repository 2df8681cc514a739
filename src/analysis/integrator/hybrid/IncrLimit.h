#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

namespace velmora {

/// The largest increment of an iteration, as a p-norm; a `normType` of 0 or less is the largest
/// absolute entry.
struct IncrementLimit {
    double limit = 0.1;
    int normType = 2;
};

/// For hybrid simulation, where a specimen must not overshoot: an increment is scaled down to the
/// limit.
class IncrLimitScheme : public ImplicitScheme {
protected:
    template <class Parameters>
    IncrLimitScheme(const SchemeIdentity& identity, const Parameters& parameters,
                    const IncrementLimit& rule)
        : ImplicitScheme(identity, parameters), rule(rule) {}

    void printRule(VLM_Stream& stream) const;

    IncrementLimit rule;

private:
    int correct(const Vector& deltaU) final;

    Vector scaledDeltaU;
};

/// Newmark's method with limited increments.
class NewmarkHSIncrLimit final : public IncrLimitScheme {
public:
    static constexpr int classTag = 21;

    explicit NewmarkHSIncrLimit(const AlphaParameters& parameters = {},
                                const IncrementLimit& rule = {});

    int transfer(Transfer& io) override;

private:
    int checkParameters() const override;
    void printDetails(VLM_Stream& stream) const override;
};

/// The generalized HHT method with limited increments.
class HHTHSIncrLimit : public IncrLimitScheme {
public:
    static constexpr int classTag = 31;

    explicit HHTHSIncrLimit(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                            const IncrementLimit& rule = {},
                            const SchemeIdentity& identity = {"HHTHSIncrLimit", classTag})
        : IncrLimitScheme(identity, parameters, rule) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTHSIncrLimit` with the forces weighted instead of the states.
class HHTHSIncrLimit_TP final : public HHTHSIncrLimit {
public:
    static constexpr int classTag = 32;

    explicit HHTHSIncrLimit_TP(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                               const IncrementLimit& rule = {})
        : HHTHSIncrLimit(parameters, rule, {"HHTHSIncrLimit_TP", classTag, Weighting::Forces}) {}
};

/// The collocation method with limited increments.
class CollocationHSIncrLimit final : public IncrLimitScheme {
public:
    static constexpr int classTag = 41;

    explicit CollocationHSIncrLimit(const CollocationParameters& collocation = {},
                                    const IncrementLimit& rule = {});

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
