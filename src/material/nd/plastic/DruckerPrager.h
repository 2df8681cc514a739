#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct DruckerPragerParameters {
    double K = 0;          ///< reference bulk modulus
    double G = 0;          ///< reference shear modulus
    double sigma_y = 1e10; ///< initial yield value of the cone
    double rho = 0;        ///< friction coefficient of the cone
    double rho_bar = 0;    ///< dilatancy coefficient of the flow
    double Kinf = 0;       ///< saturation value of the exponential isotropic hardening
    double Ko = 0;         ///< initial value of the exponential isotropic hardening
    double delta1 = 0;     ///< exponent of the isotropic hardening
    double delta2 = 0;     ///< exponent of the tension softening
    double H = 0;          ///< linear hardening modulus
    double theta = 0;      ///< isotropic share of H; the rest is kinematic
    double massDensity = 0;
    double atm = 101.0; ///< reference pressure of the pressure-dependent moduli
};

struct DruckerPragerState : SolidState {
    SolidComponents plasticStrain{}; ///< with engineering shear strains
    SolidComponents backStress{};    ///< with the tensor's own shear components
    double alpha1 = 0;               ///< isotropic hardening variable
    double alpha2 = 0;               ///< tension softening variable
    double bulkModulus = 0;          ///< the moduli in force
    double shearModulus = 0;
    bool moduliUpdatePending = true; ///< the next stage-1 evaluation scales the moduli
    /// First invariant, relative stress norm, trace, deviatoric norm and norm of the plastic
    /// strain.
    std::array<double, 5> state{};
};

/// A Drucker-Prager cone with combined isotropic and kinematic hardening, non-associative flow
/// and a softening tension cutoff on the first stress invariant, by an active-set return. A stage
/// switch keeps it elastic (0), elastic with moduli scaled by sqrt(1 + p/atm) (1) or elastoplastic
/// (2, the start). Tension is positive.
class DruckerPrager : public NDLaw<DruckerPrager, DruckerPragerParameters, DruckerPragerState> {
public:
    static constexpr int classTag = 0;

    explicit DruckerPrager(int tag = 0, const Parameters& parameters = {},
                           const Identity& identity = generic);

    double getRho() const override { return parameters.massDensity; }
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    int materialStage() const { return materialState; }

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "DruckerPrager"};
    enum : int { StateResponse = 3 };

    State initialState() const;
    SolidStiffness initialStiffness() const;
    int determineState();

    double isotropicHardening(double a) const;
    double isotropicHardeningSlope(double a) const;
    double tensionCutoff() const;
    double tensionLimit(double a) const;
    double kinematicModulus() const { return (1 - parameters.theta) * parameters.H; }
    void updateElasticModuli(double firstInvariant);

    int materialState = 2;
};

using DruckerPrager3D =
    MaterialForm<DruckerPrager, forms::threeDimensional, 14006, "UnknownMovableObject">;
using DruckerPragerPlaneStrain =
    MaterialForm<DruckerPrager, forms::planeStrain, 14007, "UnknownMovableObject">;

} // namespace velmora
