#pragma once

#include "core/Vector.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ElasticMultiLinearParameters {
    Vector strainPoints; ///< at least two, in ascending order
    Vector stressPoints;
    double eta = 0; ///< stress per unit strain rate
};

struct ElasticMultiLinearState : ViscousState {
    int segment = 0; ///< between this point and the next; the next search starts here
};

/// Nonlinear elasticity along a polygon, continued beyond its ends by the end segments, plus linear
/// viscous damping.
class ElasticMultiLinear final
    : public UniaxialLaw<ElasticMultiLinear, ElasticMultiLinearParameters,
                         ElasticMultiLinearState> {
public:
    static constexpr int classTag = 46;
    static constexpr const char* classType = "ElasticMultiLinear";

    ElasticMultiLinear() = default;
    ElasticMultiLinear(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return initialTangent; }
    double getDampTangent() const override { return parameters.eta; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    int findSegment(int segment, double strain) const;
    double slope(int segment) const;

    static constexpr bool copiesStartAnew = true;

    double initialTangent = 0;
};

} // namespace velmora
