#pragma once

#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A nonlinear elastic material whose stress is bilinear in the strain, with its own stiffnesses
/// and break strain on each side; it loads and unloads along the same curve.
class ElasticBilin final : public UniaxialMaterial {
public:
    static constexpr int classTag = 53;

    struct Parameters {
        double E1P = 0, E1N = 0; ///< initial stiffnesses
        double E2P = 0, E2N = 0; ///< second stiffnesses
        double eps2P = 0;        ///< positive break strain, kept positive
        double eps2N = 0;        ///< negative break strain, kept negative
    };

    /// Blank, for a material that is restored: what is saved comes back.
    ElasticBilin() : UniaxialMaterial(0, classTag) {}
    /// The break strains are given the sign of their side.
    ElasticBilin(int tag, const Parameters& parameters);

    using UniaxialMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;
    double getStrain() const override { return strain; }
    double getStress() const override { return stress; }
    double getTangent() const override { return tangent; }
    double getInitialTangent() const override { return parameters.E1P; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using UniaxialMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<ElasticBilin>(getTag(), parameters);
    }
    const char* getClassType() const override { return "ElasticBilin"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    Parameters parameters;
    double strain = 0;
    double stress = 0;
    double tangent = 0;
    double committedStrain = 0;
};

} // namespace velmora
