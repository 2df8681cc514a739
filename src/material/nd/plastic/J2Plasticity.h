#pragma once

#include "material/nd/NDLaw.h"

#include <optional>

namespace velmora {

struct J2Parameters {
    double K = 0;      ///< bulk modulus
    double G = 0;      ///< shear modulus
    double sig0 = 0;   ///< initial yield stress
    double sigInf = 0; ///< saturation yield stress
    double delta = 0;  ///< saturation exponent
    double H = 0;      ///< linear hardening modulus
    double eta = 0;    ///< viscosity
    double rho = 0;
};

struct J2State : SolidState {
    SolidComponents plasticStrain{}; ///< with the tensor's own shear components
    double alpha = 0;                ///< equivalent plastic strain
};

/// Von Mises plasticity with saturating and linear isotropic hardening and a linear viscous
/// overstress, by radial return (Simo and Hughes, Computational Inelasticity, chapter 3).
class J2Plasticity : public NDLaw<J2Plasticity, J2Parameters, J2State> {
public:
    static constexpr int classTag = 0;

    explicit J2Plasticity(int tag = 0, const Parameters& parameters = {},
                          const Identity& identity = generic);

    using NDLaw::setTrialStrainIncr;
    int setTrialStrainIncr(const Vector& increment) override;
    double getRho() const override { return parameters.rho; }
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend NDLaw;
    static constexpr Identity generic{classTag, "J2Plasticity"};

    static ParameterTable<Parameters> namedParameters();
    CondensationLimits condensationLimits() const;
    SolidStiffness initialStiffness() const;
    int determineState();

    double isotropicHardening(double alpha) const;
    double isotropicHardeningSlope(double alpha) const;
    double returnStiffness(double alpha) const;
    std::optional<double> plasticMultiplier(double trialNorm) const;
};

using J2ThreeDimensional =
    MaterialForm<J2Plasticity, forms::threeDimensional, 3009, "J2ThreeDimensional">;
using J2PlaneStrain = MaterialForm<J2Plasticity, forms::planeStrain, 3005, "J2PlaneStrain">;
using J2PlaneStress = MaterialForm<J2Plasticity, forms::planeStress, 3006, "J2PlaneStress">;
using J2AxiSymm = MaterialForm<J2Plasticity, forms::axiSymmetric, 3007, "J2AxiSymm">;
using J2PlateFiber = MaterialForm<J2Plasticity, forms::plateFiber, 3010, "J2PlateFiber">;

} // namespace velmora
