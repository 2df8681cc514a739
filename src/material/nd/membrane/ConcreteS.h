#pragma once

#include "material/nd/PlaneStressLaw.h"

namespace velmora {

struct ConcreteSParameters {
    double E = 0;
    double nu = 0;
    double fc = 0; ///< compressive strength, as a magnitude
    double ft = 0; ///< tensile strength
    double Es = 0; ///< softening modulus, as a magnitude
};

struct ConcreteSState : PlaneStressState {
    std::array<double, 3> internalStress{}; ///< before the tensile softening; `stress` has it
    double crackStrain = 0;
};

/// Plane-stress concrete with a smeared crack: isotropic elasticity, a von Mises surface at fc
/// with one radial return per trial, a principal-stress cut-off at ft that hardens with the crack
/// strain, and a reported stress whose tensile principal values decay exponentially with it.
/// Strains are (e11, e22, g12), the shear as the engineering strain.
class ConcreteS final : public PlaneStressLaw<ConcreteS, ConcreteSParameters, ConcreteSState> {
public:
    static constexpr int classTag = 41;

    ConcreteS() = default;
    ConcreteS(int tag, const Parameters& parameters);

    /// The rate and increment forms are not this law's.
    int setTrialStrain(const Vector& strain) override {
        return PlaneStressLaw::setTrialStrain(strain);
    }
    int setTrialStrain(const Vector& strain, const Vector& rate) override {
        return NDMaterial::setTrialStrain(strain, rate);
    }
    int setTrialStrainIncr(const Vector& increment) override {
        return NDMaterial::setTrialStrainIncr(increment);
    }
    int setTrialStrainIncr(const Vector& increment, const Vector& rate) override {
        return NDMaterial::setTrialStrainIncr(increment, rate);
    }

    const Matrix& getInitialTangent() const override { return asMatrix(elastic); }
    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<ConcreteS>(getTag(), parameters);
    }
    using PlaneStressLaw::getCopy;
    std::string_view getType() const override { return "ConcreteS"; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend PlaneStressLaw;

    void setUp();
    State initialState() const;
    int determineState();

    std::array<double, 9> elastic{}; ///< De, column by column
    double crackFactor = 0;          ///< 1/(11 E)
    double crackHardening = 0;       ///< 10 E
    double softeningRate = 0;        ///< -(11 Es + 10 E)/ft
};

} // namespace velmora
