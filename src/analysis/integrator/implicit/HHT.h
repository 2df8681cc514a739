#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

namespace velmora {

/// The method of Hilber, Hughes and Taylor (1977). Its alpha is the weight `alphaF` of the end of
/// the step: 1 is Newmark's method, and values down to 2/3 damp the high frequencies.
class HHT : public ImplicitScheme {
public:
    static constexpr int classTag = 2;

    explicit HHT(const AlphaParameters& parameters = {},
                 const SchemeIdentity& identity = {"HHT", classTag})
        : ImplicitScheme(identity, parameters) {}

    int transfer(Transfer& io) final;

private:
    bool keepsUnbalance() const final { return parameters.alphaF < 1.0; }
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHT` with the forces weighted instead of the states.
class HHT_TP final : public HHT {
public:
    static constexpr int classTag = 3;

    explicit HHT_TP(const AlphaParameters& parameters = {})
        : HHT(parameters, {"HHT_TP", classTag, Weighting::Forces}) {}
};

/// HHT with a weight of its own for the inertia forces.
class HHTGeneralized : public ImplicitScheme {
public:
    static constexpr int classTag = 25;

    explicit HHTGeneralized(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                            const SchemeIdentity& identity = {"HHTGeneralized", classTag})
        : ImplicitScheme(identity, parameters) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTGeneralized` with the forces weighted instead of the states.
class HHTGeneralized_TP final : public HHTGeneralized {
public:
    static constexpr int classTag = 26;

    explicit HHTGeneralized_TP(const AlphaParameters& parameters = AlphaParameters::midpoint())
        : HHTGeneralized(parameters, {"HHTGeneralized_TP", classTag, Weighting::Forces}) {}
};

/// The generalized-alpha method of Chung and Hulbert (1993). It calls the weight of the inertia
/// forces alphaM; both weights are those of the end of the step.
class GeneralizedAlpha final : public ImplicitScheme {
public:
    static constexpr int classTag = 44;

    explicit GeneralizedAlpha(const AlphaParameters& parameters = {});

    int transfer(Transfer& io) override;

private:
    void printDetails(VLM_Stream& stream) const override;
};

} // namespace velmora
