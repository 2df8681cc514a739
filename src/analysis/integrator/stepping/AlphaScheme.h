#pragma once

#include "analysis/integrator/stepping/AlphaParameters.h"
#include "analysis/integrator/stepping/SteppingScheme.h"

namespace velmora {

/// What a scheme weights between the start and the end of the step.
enum class Weighting {
    States, ///< the domain stands at the weighted response and time
    Forces, ///< the domain stands at the end of the step (the "_TP" forms)
};

/// Which member of a family a scheme is.
struct SchemeIdentity {
    const char* name;
    int classTag;
    Weighting weighting = Weighting::States;
};

/// The schemes that meet equilibrium inside the step, at the weights of `AlphaParameters`. Where
/// forces are weighted, the share of the start of the step is formed at the commit before and kept
/// as `Bt`, from which every unbalance of the step starts.
class AlphaScheme : public SteppingScheme {
public:
    int formUnbalance() final;
    int formEleResidual(FE_Element& element) override;
    int formNodUnbalance(DOF_Group& group) override;
    void formConstraintResidual(FE_Element& constraint) final;
    const Vector& getVel() const final;

protected:
    AlphaScheme(const SchemeIdentity& identity, const AlphaParameters& parameters);

    int restart() override;
    int checkParameters() const override;
    int afterDomainCommit() override;
    TangentFactors tangentFactors() const override;
    double constraintFactor() const final;
    double modalForceWeight() const final;
    void showMovedSupports() override;

    bool weightsForces() const { return weighting == Weighting::Forces; }

    /// The fraction of the step at which the domain stands.
    double domainFraction() const { return weightsForces() ? 1.0 : parameters.alphaF; }

    /// The response that the domain is to be given for the present `trial`.
    const Motion& domainResponse();
    virtual void weighStates(Motion& weighted) const;

    /// Displacement and velocity at the end of the step from Newmark's relations, for a zero
    /// acceleration there.
    void extrapolate();

    /// The weight of the inertia forces of `trial` during a step and of `committed` in `Bt`.
    virtual double trialInertiaWeight() const { return parameters.alphaI; }
    virtual double committedInertiaWeight() const { return 1.0 - parameters.alphaI; }

    /// Forms `Bt` from the domain, which stands at the committed response.
    virtual int storeUnbalance();
    virtual bool keepsUnbalance() const { return true; }
    bool isStoringUnbalance() const { return storingUnbalance; }

    /// Sends or receives the four parameters and any further fields as one vector.
    template <class... Fields>
    int transferWithParameters(Transfer& io, Fields&... fields) {
        return transferFields(io, parameters.alphaI, parameters.alphaF, parameters.beta,
                              parameters.gamma, fields...);
    }

    AlphaParameters parameters;

private:
    /// Where forces are weighted, the weight of all but inertia in the unbalance being formed.
    double forceWeight() const;
    double inertiaWeight() const;

    Weighting weighting;
    Motion weighted;
    Vector Bt;
    bool storingUnbalance = false;
};

} // namespace velmora
