#pragma once

#include "material/nd/cap/CapFamily.h"

#include <optional>

namespace velmora {

struct CapParameters {
    double G = 0, K = 0, rho = 0;
    double X = 1.1032e8;     ///< initial cap position on the I1 axis
    double D = 4.6412e-10;   ///< exponent of the hardening law
    double W = 0.42;         ///< largest plastic volumetric strain
    double R = 4.43;         ///< aspect ratio of the cap
    double lambda = 7997900; ///< failure envelope constants
    double theta = 0.11;
    double beta = 6.3816e-8;
    double alpha = 2.6614e7;
    double T = -2068400; ///< tension cutoff on I1, never positive
    double tol = 1e-10;  ///< of the scalar solves
};

struct CapPlasticityState : CapState {
    double hardening_k = 0;
};

/// A cap model for geomaterials: an exponential failure envelope in the plane of I1 and the norm
/// of the deviatoric stress, an elliptic cap that hardens with the plastic volumetric strain, and
/// a tension cutoff, by a return in six regions. Compression is positive inside.
class CapPlasticity : public CapFamily<CapPlasticity, CapParameters, CapPlasticityState> {
public:
    static constexpr int classTag = 27;
    static constexpr const char* name = "CapPlasticity";
    static constexpr Identity solidIdentity{classTag, "UnknownMovableObject",
                                            &forms::threeDimensional};
    static constexpr Identity planeStrainIdentity{classTag, "UnknownMovableObject",
                                                  &forms::planeStrain};

    /// `nd` 2 is plane strain, 3 three-dimensional.
    explicit CapPlasticity(int tag = 0, const Parameters& parameters = {}, int nd = 3);

    int setParameter(Words, Parameter&) override { return -1; }
    int updateParameter(int parameterID, Information& info) override;
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;

    int transfer(Transfer& io) override;

    /// The κ whose cap position X(κ) is X; none when the solve fails.
    std::optional<double> initialHardening() const;

private:
    friend NDLaw;
    friend CapFamily;
    enum : int { HardeningResponse = FirstOwnResponse, StressAndHardeningResponse };

    State initialState() const;
    int determineState();

    std::unique_ptr<Response> setOwnResponse(std::string_view word);
    int getOwnResponse(int responseID, Information& info);

    // The model's functions.
    double failureEnvelope(double I1) const;
    double failureEnvelopeSlope(double I1) const;
    double capFunction(double normS, double I1, double k) const;
    double capPosition(double k) const;
    double plasticVolumetricIncrement(double k, double kn) const;
    double hardeningSlope(double k) const;

    int findMode(double normS, double I1, double k) const;

    std::optional<double> newtonK(double target, double kn, int mode) const;
    std::optional<double> newtonI1(const CapTrial& t) const;
    /// Of the cap region: none when Newton's method gives up, which Bisection then takes over.
    std::optional<double> capHardening(const CapTrial& t, double kn, bool& usable) const;
    std::optional<double> bisection(const CapTrial& t, double kn) const;
    double capResidual(const CapTrial& t, double k, double kn, bool firstFormOnlyWhenEqual,
                       double* slope) const;

    /// The algorithmic tangent at the returned state, on tensor shear strains.
    SolidStiffness tangentOf(const SolidComponents& deviator, double I1, double k, double xf,
                             double xc, double xt, int region) const;
};

} // namespace velmora
