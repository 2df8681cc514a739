#pragma once

#include "analysis/integrator/explicit/ExplicitScheme.h"

namespace velmora {

/// The HHT method with beta 0.
class HHTExplicit : public ExplicitScheme {
public:
    static constexpr int classTag = 23;

    explicit HHTExplicit(double alpha = 1.0, double gamma = 0.5, bool updateElemDisp = false,
                         const SchemeIdentity& identity = {"HHTExplicit", classTag})
        : ExplicitScheme(identity, {.alphaF = alpha, .beta = 0.0, .gamma = gamma}, updateElemDisp) {
    }

    int transfer(Transfer& io) final;

private:
    bool keepsUnbalance() const final { return parameters.alphaF < 1.0 || isInStep(); }
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTExplicit` with the forces weighted instead of the states.
class HHTExplicit_TP final : public HHTExplicit {
public:
    static constexpr int classTag = 24;

    explicit HHTExplicit_TP(double alpha = 1.0, double gamma = 0.5)
        : HHTExplicit(alpha, gamma, false, {"HHTExplicit_TP", classTag, Weighting::Forces}) {}
};

/// The explicit generalized-alpha method of Hulbert and Chung (1996): the new acceleration also
/// corrects the displacement, through beta.
class HHTGeneralizedExplicit : public ExplicitScheme {
public:
    static constexpr int classTag = 27;

    explicit HHTGeneralizedExplicit(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                                    bool updateElemDisp = false,
                                    const SchemeIdentity& identity = {"HHTGeneralizedExplicit",
                                                                      classTag})
        : ExplicitScheme(identity, parameters, updateElemDisp) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `HHTGeneralizedExplicit` with the forces weighted instead of the states.
class HHTGeneralizedExplicit_TP final : public HHTGeneralizedExplicit {
public:
    static constexpr int classTag = 28;

    explicit HHTGeneralizedExplicit_TP(
        const AlphaParameters& parameters = AlphaParameters::midpoint())
        : HHTGeneralizedExplicit(parameters, false,
                                 {"HHTGeneralizedExplicit_TP", classTag, Weighting::Forces}) {
        elementsSeeCorrection = true;
    }
};

} // namespace velmora
