#pragma once

#include "material/nd/NDLaw.h"

namespace velmora {

struct PressureDependentElasticParameters {
    double E = 0;   ///< Young's modulus at the reference pressure
    double v = 0;   ///< Poisson's ratio
    double rho = 0; ///< mass density
    double exp = 0.6;
    double p_ref = 100;
    double p_cutoff = 0.5; ///< the least confinement that the scaling uses
};

struct PressureDependentElasticState : SolidState {
    double meanStress = 0; ///< of the stress, tension positive
};

/// Isotropic linear elasticity in three dimensions whose Young's modulus is scaled by
/// (p / p_ref)^exp, p the confinement of the last committed state, no less than p_cutoff. Within
/// a step the response is linear in the total strain. Tension is positive.
class PressureDependentElastic3D final
    : public NDLaw<PressureDependentElastic3D, PressureDependentElasticParameters,
                   PressureDependentElasticState> {
public:
    static constexpr int classTag = 22;

    explicit PressureDependentElastic3D(int tag = 0, const Parameters& parameters = {});

    double getRho() const override { return parameters.rho; }
    int commitState() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend NDLaw;
    static constexpr Identity identity{classTag, "PressureDependentElastic",
                                       &forms::threeDimensional};

    static ParameterTable<Parameters> namedParameters();
    SolidStiffness initialStiffness() const { return stiffness(1); }
    int determineState();

    /// The factor on E that the committed confinement gives.
    double scale() const;
    SolidStiffness stiffness(double factor) const;
    void completeAtCommittedPressure(State& state) const;
};

} // namespace velmora
