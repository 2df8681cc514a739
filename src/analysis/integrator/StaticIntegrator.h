#pragma once

#include "analysis/integrator/IncrementalIntegrator.h"

namespace velmora {

/// Base of the schemes that advance a load factor, which is the domain's pseudo-time. The tangent
/// is the stiffness and the unbalance is the load less the resisting force.
class StaticIntegrator : public IncrementalIntegrator {
public:
    static constexpr ClassFamily family = ClassFamily::StaticIntegrator;

    using IncrementalIntegrator::IncrementalIntegrator;

    virtual int newStep() = 0;

    int formEleTangent(FE_Element& element) override;
    int formNodTangent(DOF_Group& group) override;
    int formEleResidual(FE_Element& element) override;
    int formNodUnbalance(DOF_Group& group) override;

protected:
    /// Starts `Print` with the name and the load factor; false if there is no model to speak of.
    bool printHeading(VLM_Stream& stream) const;

    /// Says, once for each restore, that a scheme that keeps something of the steps it took starts
    /// from a restored state at a load factor other than 0 without it: no record holds the
    /// analysis. `lost` says what the next step does not take from the saved analysis.
    void reportRestoredStart(const char* lost);

private:
    int seenRestoreStamp = 0; ///< the domain's, at the last `reportRestoredStart`
};

} // namespace velmora
