#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct MultiaxialCyclicPlasticityParameters {
    double rho = 0;
    double K = 0;  ///< bulk modulus of the plastic stage
    double G = 0;  ///< largest shear modulus
    double R = 0;  ///< radius of the bounding surface, sqrt(8/3) times the undrained strength
    double Ho = 0; ///< hardening modulus on the bounding surface
    double h = 0;  ///< inside it, H(κ) = Ho + h κ^m
    double m = 0;
    double beta = 0;   ///< weight of the end-of-step hardening modulus in the secant law
    double KCoeff = 0; ///< coefficient of lateral earth pressure of the elastic stage
    double eta = 0;    ///< kept, but used by nothing
};

struct MultiaxialCyclicPlasticityState : SolidState {
    SolidComponents centre{};        ///< of the bounding surface, deviatoric
    SolidComponents reversalPoint{}; ///< the deviatoric stress at the last load reversal
    double Psi = 0;                  ///< secant modulus of the deviatoric law
    double kappa = 0;                ///< distance ratio to the bounding surface
    int plasticflag = 0;      ///< 0 inside the surface, 1 on it, 2 reaching it within the step
    int integrationCount = 0; ///< the first plastic-stage one places the surfaces
    double alpha = 0;         ///< share of the step inside the surface when it reaches it
    double load = 0;          ///< loading index of the step
    int icounter = 0;         ///< Newton passes of the secant law
};

/// A total-stress bounding-surface model for cyclic loading of clay: the deviatoric stress moves
/// inside a von Mises bounding surface whose centre translates, with a secant modulus that falls
/// as the stress nears the surface, measured by a distance ratio to an image point seen from
/// the last reversal; the volume is elastic. Tensors are held as six components with the
/// tensor's own shear components.
///
/// Every instance in the process shares one stage: 1 is elastic with moduli from the lateral
/// earth pressure coefficient, 2 (the start) is plastic, and any other value only stores the
/// strain.
class MultiaxialCyclicPlasticity
    : public NDLaw<MultiaxialCyclicPlasticity, MultiaxialCyclicPlasticityParameters,
                   MultiaxialCyclicPlasticityState> {
public:
    static constexpr int classTag = 0;
    static constexpr int plasticStage = 2;
    static inline int materialStage = plasticStage;
    /// A new model starts in the plastic stage.
    static void resetStage() { materialStage = plasticStage; }
    /// Whether the elastic stage has moduli: its Poisson's ratio KCoeff / (1 + KCoeff) lies in
    /// (-1, 0.5). At 1 the bulk modulus is infinite; beyond the range a modulus is negative. The
    /// plastic stage does not use the coefficient.
    static constexpr bool isLateralPressureCoefficient(double KCoeff) {
        return KCoeff > -0.5 && KCoeff < 1;
    }

    explicit MultiaxialCyclicPlasticity(int tag = 0, const Parameters& parameters = {},
                                        const Identity& identity = generic);

    int setTrialStrainIncr(const Vector& increment, const Vector& strainRate) override;
    using NDLaw::setTrialStrainIncr;
    double getRho() const override { return parameters.rho; }
    int commitState() override;
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The moduli of the elastic stage.
    double elasticStageBulkModulus() const { return bulk_K0; }
    double elasticStageShearModulus() const { return shear_K0; }

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "MultiaxialCyclicPlasticity"};

    State initialState() const;
    SolidStiffness initialStiffness() const;
    int determineState();
    int elasticK0Integrator();
    int plasticIntegrator();

    double bulk_K0 = 0, shear_K0 = 0;
};

using MultiaxialCyclicPlasticityPlaneStrain =
    MaterialForm<MultiaxialCyclicPlasticity, forms::planeStrain, 10031,
                 "MultiaxialCyclicPlasticityPlaneStrain">;
using MultiaxialCyclicPlasticityAxiSymm =
    MaterialForm<MultiaxialCyclicPlasticity, forms::axiSymmetric, 10032,
                 "MultiaxialCyclicPlasticityAxiSymm">;
using MultiaxialCyclicPlasticity3D =
    MaterialForm<MultiaxialCyclicPlasticity, forms::threeDimensional, 10033,
                 "MultiaxialCyclicPlasticity3D">;

} // namespace velmora
