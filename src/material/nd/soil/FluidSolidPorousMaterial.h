#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ForwardedSensitivities.h"

#include <vector>

namespace velmora {

/// A soil skeleton with the volumetric stiffness of its pore fluid. It passes every strain to its
/// own copy of the skeleton material; in its fluid stage it adds to the normal stresses the pore
/// pressure that the change of volume gives with the combined bulk modulus of the fluid, and the
/// modulus to the normal block of the tangent. Tension is positive. The pore pressure is cut at
/// the atmospheric pressure less the largest compression of the skeleton when the fluid stage
/// began, where the soil would draw air.
///
/// The stage is shared by all copies made from one material command; the atmospheric pressure by
/// all materials of the class, the last one built setting it.
class FluidSolidPorousMaterial final : public ForwardedSensitivities {
public:
    static constexpr int classTag = 100;

    FluidSolidPorousMaterial();
    /// Keeps a copy of the skeleton in the form that `nd` (2 or 3) names.
    FluidSolidPorousMaterial(int tag, int nd, const NDMaterial& soil, double combinedBulkModul,
                             double atm = 101);
    FluidSolidPorousMaterial(const FluidSolidPorousMaterial& other);
    ~FluidSolidPorousMaterial() override;

    using NDMaterial::setTrialStrain;
    using NDMaterial::setTrialStrainIncr;
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector& rate) override;
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector& rate) override;

    const Vector& getStrain() const override { return soilMaterial->getStrain(); }
    /// The total stress: the skeleton's plus the pore pressure.
    const Vector& getStress() const override { return stress; }
    const Matrix& getTangent() const override;
    /// The skeleton's alone.
    const Matrix& getInitialTangent() const override;
    double getRho() const override { return soilMaterial->getRho(); }
    /// Tension positive.
    double trialPorePressure() const { return trial.porePress; }

    int commitState() override;
    /// Passed to the soil, which says whether it loses its history's gradient; while the fluid
    /// takes part, its pressure's history is named as lost.
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;
    int getOrder() const override { return order(); }
    const char* getClassType() const override { return "FluidSolidPorousMaterial"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The skeleton, whose sensitivities are the material's. The pore pressure moves with the
    /// volumetric strain from where it stood when the fluid joined in, a history that no
    /// gradient follows.
    NDMaterial& wrapped() const override { return *soilMaterial; }
    struct Entry {
        int loadStage = 0; ///< 0: the skeleton alone
        int dimension = 0;
        double combinedBulkModulus = 0;
    };
    struct State {
        double porePress = 0;
        double volStrain = 0; ///< the sum of the normal strains
    };

    static inline std::vector<Entry> table;
    static inline double atmosphericPressure = 101;

    Entry& entry() const { return table[materialIndex]; }
    bool withFluid() const { return entry().loadStage != 0; }
    int order() const { return entry().dimension == 2 ? 3 : 6; }
    int normalTerms() const { return entry().dimension == 2 ? 2 : 3; }
    void checkSize(const Vector& strain) const;
    double volumeOf(const Vector& strain) const;
    int takeSkeletonStress(int result);
    void takeSkeletonState();

    int materialIndex = 0;
    std::unique_ptr<NDMaterial> soilMaterial;
    State trial, committed;
    double maxCompression = 0;
    bool compressionSet = false;
    Vector skeletonStress, skeletonStrain; ///< committed
    Vector stress;                         ///< trial, with the pore pressure
    mutable Matrix tangent;
};

} // namespace velmora
