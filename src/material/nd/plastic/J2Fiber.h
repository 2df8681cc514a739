#pragma once

#include "core/ActiveParameters.h"
#include "material/ReceiptHold.h"
#include "material/SensitivityHistory.h"
#include "material/nd/NDMaterial.h"

#include <array>

namespace velmora {

struct J2FiberParameters {
    double E = 0, nu = 0;
    double sigmaY = 0; ///< initial yield stress
    double Hiso = 0, Hkin = 0;
    double rho = 0;
};

/// Von Mises plasticity with linear isotropic and kinematic hardening, written directly for a
/// stress state with N components, the others zero: the plate fibre (11, 22, 12, 23, 31) and the
/// fibre of a plane beam (11, 12). The return map is Newton's method on the relative stress and
/// the plastic multiplier together; shear strains are engineering ones.
template <int N>
class J2Fiber : public NDMaterial {
public:
    using Components = std::array<double, N>;

    struct Kind {
        int classTag;
        const char* name;      ///< of the class, in messages
        std::string_view type; ///< the one form it serves
        const char* title;     ///< heads the printout
    };

    J2Fiber(const Kind& kind, int tag, const J2FiberParameters& parameters);

    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector&) override {
        return setTrialStrain(strain);
    }
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector&) override {
        return setTrialStrainIncr(increment);
    }

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;
    double getRho() const override { return parameters.rho; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using NDMaterial::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return kind.type; }
    int getOrder() const override { return N; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    /// The elastic matrix's derivative by E or nu.
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    bool givesInitialTangentSensitivity() const override { return true; }
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    struct State {
        Components strain{}, stress{}, plasticStrain{};
        std::array<double, N * N> tangent{};
        double alpha = 0;             ///< equivalent plastic strain
        double plasticMultiplier = 0; ///< of the last plastic return
        bool plastic = false;
    };
    /// The committed sensitivities of the plastic strain and of alpha, for one gradient, and of
    /// the strain and the stress of the state that they belong to.
    struct Sensitivity {
        Components plasticStrain{};
        double alpha = 0;
        Components strain{}, stress{};
    };

    const Kind& kind;
    J2FiberParameters parameters;
    State trial, committed;
    ActiveParameters activeParameters;
    /// With the strain of the state that each gradient's sensitivities belong to.
    SensitivityHistory<Sensitivity, Components> sensitivityHistory;
    /// Taken on receipt: the record holds the committed state whole.
    ReceiptHold receipt;

private:
    int returnMap();
    void start();
    /// The derivative of the stress, and the new plastic sensitivities when `commit`.
    Components differentiate(const Components& strainGradient, int gradIndex,
                             Sensitivity* commit) const;
};

/// The plate fibre.
class J2PlateFibre final : public J2Fiber<5> {
public:
    static constexpr int classTag = 91625;
    static constexpr Kind plateKind{classTag, "J2PlateFibre", "PlateFiber",
                                    "J2 Plate Fibre Material Model"};

    explicit J2PlateFibre(int tag = 0, const J2FiberParameters& parameters = {})
        : J2Fiber(plateKind, tag, parameters) {}
    std::unique_ptr<NDMaterial> getCopy() const override;
    using J2Fiber::getCopy;
};

/// The fibre of a plane beam.
class J2BeamFiber2d final : public J2Fiber<2> {
public:
    static constexpr int classTag = 91626;
    static constexpr Kind beamKind{classTag, "J2BeamFiber2d", "BeamFiber2d",
                                   "J2 Beam Fiber Material Model"};

    explicit J2BeamFiber2d(int tag = 0, const J2FiberParameters& parameters = {})
        : J2Fiber(beamKind, tag, parameters) {}
    std::unique_ptr<NDMaterial> getCopy() const override;
    using J2Fiber::getCopy;
};

extern template class J2Fiber<5>;
extern template class J2Fiber<2>;

} // namespace velmora
