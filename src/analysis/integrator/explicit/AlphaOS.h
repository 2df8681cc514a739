#pragma once

#include "analysis/integrator/explicit/ExplicitScheme.h"

namespace velmora {

/// Operator splitting (Nakashima et al., 1990; Combescure and Pegon, 1997). The restoring force is
/// that of the elements at the predicted displacement plus the stiffness times the correction,
/// which is the unknown of the step's one solve.
class OperatorSplittingScheme : public ExplicitScheme {
protected:
    using ExplicitScheme::ExplicitScheme;

private:
    int restart() final;
    bool needsEarlierSteps() const final { return true; }
    int checkParameters() const final { return AlphaScheme::checkParameters(); }
    int predict() final;
    void followImposed(int entry, double displacement) final;
    void advanceHistory() final;
    int storeUnbalanceOfStep() final;
    TangentFactors tangentFactors() const final { return AlphaScheme::tangentFactors(); }
    void weighStates(Motion& weighted) const final;
    int formElementResidual() final;

    Vector Upred;          ///< the predicted displacement of the step under way
    Vector lastCorrection; ///< the committed displacement less its prediction
};

/// Operator splitting on the HHT method.
class AlphaOS : public OperatorSplittingScheme {
public:
    static constexpr int classTag = 35;
    static constexpr AlphaParameters blank{1.0, 1.0, 0.0, 0.0};

    explicit AlphaOS(const AlphaParameters& parameters = blank, bool updateElemDisp = false,
                     const SchemeIdentity& identity = {"AlphaOS", classTag})
        : OperatorSplittingScheme(identity, parameters, updateElemDisp) {}

    int transfer(Transfer& io) final;

private:
    bool keepsUnbalance() const final { return parameters.alphaF < 1.0; }
    void printDetails(VLM_Stream& stream) const final;
};

/// `AlphaOS` with the forces weighted instead of the states.
class AlphaOS_TP final : public AlphaOS {
public:
    static constexpr int classTag = 36;

    explicit AlphaOS_TP(const AlphaParameters& parameters = blank, bool updateElemDisp = false)
        : AlphaOS(parameters, updateElemDisp, {"AlphaOS_TP", classTag, Weighting::Forces}) {}
};

/// Operator splitting on the generalized-alpha method.
class AlphaOSGeneralized : public OperatorSplittingScheme {
public:
    static constexpr int classTag = 37;
    static constexpr AlphaParameters blank{0.5, 0.5, 0.0, 0.0};

    explicit AlphaOSGeneralized(const AlphaParameters& parameters = blank,
                                bool updateElemDisp = false,
                                const SchemeIdentity& identity = {"AlphaOSGeneralized", classTag})
        : OperatorSplittingScheme(identity, parameters, updateElemDisp) {}

    int transfer(Transfer& io) final;

private:
    void printDetails(VLM_Stream& stream) const final;
};

/// `AlphaOSGeneralized` with the forces weighted instead of the states.
class AlphaOSGeneralized_TP final : public AlphaOSGeneralized {
public:
    static constexpr int classTag = 38;

    explicit AlphaOSGeneralized_TP(const AlphaParameters& parameters = blank,
                                   bool updateElemDisp = false)
        : AlphaOSGeneralized(parameters, updateElemDisp,
                             {"AlphaOSGeneralized_TP", classTag, Weighting::Forces}) {}
};

} // namespace velmora
