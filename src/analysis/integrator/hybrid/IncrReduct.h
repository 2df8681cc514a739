#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

namespace velmora {

/// For hybrid simulation, where a specimen must not overshoot: every increment is multiplied by
/// the factor `reduct`.
class IncrReductScheme : public ImplicitScheme {
protected:
    template <class Parameters>
    IncrReductScheme(const SchemeIdentity& identity, const Parameters& parameters, double reduct)
        : ImplicitScheme(identity, parameters), reduct(reduct) {}

    double reduct;

private:
    int correct(const Vector& deltaU) final;

    Vector scaledDeltaU;
};

/// Newmark's method with reduced increments.
class NewmarkHSIncrReduct final : public IncrReductScheme {
public:
    static constexpr int classTag = 20;

    explicit NewmarkHSIncrReduct(const AlphaParameters& parameters = {}, double reduct = 1.0);

    int transfer(Transfer& io) override;

private:
    int checkParameters() const override;
    void printDetails(VLM_Stream& stream) const override;
};

/// The generalized HHT method with reduced increments.
class HHTHSIncrReduct : public IncrReductScheme {
public:
    static constexpr int classTag = 29;

    explicit HHTHSIncrReduct(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                             double reduct = 1.0,
                             const SchemeIdentity& identity = {"HHTHSIncrReduct", classTag})
        : IncrReductScheme(identity, parameters, reduct) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTHSIncrReduct` with the forces weighted instead of the states.
class HHTHSIncrReduct_TP final : public HHTHSIncrReduct {
public:
    static constexpr int classTag = 30;

    explicit HHTHSIncrReduct_TP(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                                double reduct = 1.0)
        : HHTHSIncrReduct(parameters, reduct, {"HHTHSIncrReduct_TP", classTag, Weighting::Forces}) {
    }
};

/// The collocation method with reduced increments.
class CollocationHSIncrReduct final : public IncrReductScheme {
public:
    static constexpr int classTag = 40;

    explicit CollocationHSIncrReduct(const CollocationParameters& collocation = {},
                                     double reduct = 0.0);

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
