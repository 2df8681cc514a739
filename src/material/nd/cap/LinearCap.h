#pragma once

#include "material/SensitivityHistory.h"
#include "material/nd/cap/CapFamily.h"

namespace velmora {

struct LinearCapParameters {
    double G = 0, K = 0, rho = 0;
    double theta = 0.11;     ///< slope of the failure envelope
    double alpha = 2.6614e7; ///< its intercept
    double T = -2068400;     ///< tension cutoff on I1, never positive
    double tol = 1e-10;
};

/// A truncated Drucker-Prager material: a linear failure envelope theta I1 + alpha in the plane
/// of I1 and the norm of the deviatoric stress, with a tension cutoff and no hardening, by a
/// closed-form return in four regions. Compression is positive inside. Its stress sensitivities
/// come by direct differentiation of the return.
class LinearCap : public CapFamily<LinearCap, LinearCapParameters, CapState> {
public:
    static constexpr int classTag = -539247546;
    static constexpr const char* name = "LinearCap";
    static constexpr Identity solidIdentity{classTag, "UnknownMovableObject",
                                            &forms::threeDimensional};
    static constexpr Identity planeStrainIdentity{classTag, "UnknownMovableObject",
                                                  &forms::planeStrain};

    /// `nd` 2 is plane strain, 3 three-dimensional.
    explicit LinearCap(int tag = 0, const Parameters& parameters = {}, int nd = 3);

    int revertToStart() override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

    int transfer(Transfer& io) override;

private:
    friend NDLaw;
    friend CapFamily;

    /// The committed sensitivities of one gradient, in the internal signs, of the strain and the
    /// stress of the state that they belong to and of its plastic strain.
    struct Sensitivity {
        SolidComponents strain{}, stress{}, plasticStrain{};
    };

    int determineState();
    double failureEnvelope(double I1) const { return parameters.theta * I1 + parameters.alpha; }
    /// The derivatives of the stress and of the plastic strain, in the internal signs.
    Sensitivity differentiate(const SolidComponents& strainGradient, int gradIndex) const;

    /// With the element's strain of the state that each gradient's sensitivities belong to.
    SensitivityHistory<Sensitivity, SolidComponents> sensitivityHistory;
};

} // namespace velmora
