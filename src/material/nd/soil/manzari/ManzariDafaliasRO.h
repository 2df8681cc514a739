#pragma once

#include "material/nd/soil/manzari/ManzariDafalias.h"

namespace velmora {

struct ManzariDafaliasROParameters : ManzariDafaliasParameters {
    double B = 0;      ///< shear-modulus coefficient of the small-strain modulus
    double a1 = 0;     ///< the largest reduction of the modulus is 1 + (1/a1 - 1) kappa
    double gamma1 = 0; ///< reference strain of the reduction
    double kappa = 2;  ///< exponent of the reduction
};

/// The bounding-surface sand model with a small-strain shear modulus Gmax, reduced by a
/// Ramberg-Osgood-type factor that grows with the distance in stress-ratio space from the last
/// load reversal and restarts at each one, the distance counting half after the first (Masing's
/// rule). Its prototype and forms are those of the model, with the memory of the reversal.
class ManzariDafaliasRO : public ManzariDafalias {
public:
    using Parameters = ManzariDafaliasROParameters;
    static constexpr int classTag = 14015;

    explicit ManzariDafaliasRO(int tag = 0, const Parameters& parameters = {},
                               const Identity& identity = genericRO);

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using ManzariDafalias::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int transfer(Transfer& io) override;

    /// The shear modulus in force.
    double shearModulus() const { return trial.shearModulus; }

protected:
    void beforeStep() override;
    const char* modelName() const override { return "ManzariDafaliasRO"; }

private:
    static constexpr Identity genericRO{classTag, "ManzariDafaliasRO"};

    /// What the variant remembers of the last reversal, in the model's own convention.
    struct Memory {
        SolidComponents strainAtReversal{}; ///< deviator of the committed strain
        SolidComponents stressAtReversal{};
        double stressRatioDistance = 0;  ///< from the last evaluation of the moduli
        double strainDistanceChange = 0; ///< over the last committed step
        double referenceStressRatio = 0;
        bool firstLoading = true;

        auto fields() {
            return std::tie(strainAtReversal, stressAtReversal, stressRatioDistance,
                            strainDistanceChange, referenceStressRatio, firstLoading);
        }
    };

    Parameters allParameters() const;
    void initializeVariant();
    /// The moduli of the variant at a stress and void ratio, as the memory says.
    void updateModuli(State& state, const SolidComponents& stress, Memory& memory) const;
    double Gmax(double p, double e) const;
    double referenceRatio(double p, double e) const;
    double strainDistance(const SolidComponents& strain, const Memory& memory) const;

    double B, a1, gamma1, kappa;
    Memory trialMemory, committedMemory;
};

using ManzariDafalias3DRO =
    MaterialForm<ManzariDafaliasRO, forms::threeDimensional, 14016, "ManzariDafalias3DRO">;
using ManzariDafaliasPlaneStrainRO =
    MaterialForm<ManzariDafaliasRO, forms::planeStrain, 14017, "ManzariDafaliasPlaneStrainRO">;

} // namespace velmora
