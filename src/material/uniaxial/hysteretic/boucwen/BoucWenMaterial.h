#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct BoucWenParameters {
    double alpha = 0;           ///< ratio of the linear part
    double ko = 0;              ///< initial stiffness
    double n = 0;               ///< exponent
    double gamma = 0, beta = 0; ///< loop shape
    double Ao = 0;              ///< amplitude
    double deltaA = 0;          ///< growth with the hysteretic energy of the amplitude reduction
    double deltaNu = 0;         ///< and of the factors nu
    double deltaEta = 0;        ///< and eta
    double tolerance = 1e-8;    ///< of the Newton iteration on z
    int maxNumIter = 20;

    auto fields() {
        return std::tie(alpha, ko, n, gamma, beta, Ao, deltaA, deltaNu, deltaEta, tolerance,
                        maxNumIter);
    }
};

struct BoucWenState : UniaxialState {
    double z = 0;      ///< the hysteretic variable
    double energy = 0; ///< the hysteretic energy e
};

/// The smooth hysteretic law of Bouc and Wen with degradation by the hysteretic energy e:
///
///     stress = alpha ko strain + (1 - alpha) ko z
///     dz = (Ao - deltaA e - |z|^n (gamma + beta sgn(z dstrain)) nu) / eta dstrain
///
/// with nu = 1 + deltaNu e and eta = 1 + deltaEta e, integrated over the whole step since the
/// last commit by Newton's method. Gives the sensitivities of its stress to its nine parameters.
class BoucWenMaterial final : public UniaxialLaw<BoucWenMaterial, BoucWenParameters, BoucWenState> {
public:
    static constexpr int classTag = 17;
    static constexpr const char* classType = "BoucWenMaterial";

    /// Blank, for a material that is restored: what is saved comes back.
    BoucWenMaterial() = default;
    BoucWenMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override;
    int revertToStart() override;

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// The committed derivatives of z, of e, of the strain and of the stress for one gradient.
    struct Sensitivities {
        double z = 0, energy = 0, strain = 0, stress = 0;
    };
    /// What the laws of one z over the current step give.
    struct Terms {
        double e, nu, eta, Psi, Phi;
        double G;  ///< |z|^n
        double dG; ///< n |z|^(n-1) sgn(z)
    };
    struct ZSensitivity {
        double z, energyShare;
    };

    static ParameterTable<Parameters> namedParameters();
    int determineState();
    Terms terms(double z, double strainStep) const;
    /// dz/dp for a derivative `strainGradient` of the trial strain, and the part of de/dp that
    /// does not come from dz/dp.
    ZSensitivity zSensitivity(double strainGradient, const Sensitivities& history) const;
    /// The derivative of the trial stress for derivatives of z and of the strain.
    double stressSensitivity(double zGradient, double strainGradient) const;

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
