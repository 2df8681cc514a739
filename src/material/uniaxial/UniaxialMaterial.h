#pragma once

#include "material/Material.h"

#include <memory>

namespace velmora {

class SectionForceDeformation;

/// A one-dimensional stress-strain (or force-deformation) law. Tension is positive.
///
/// A trial is always measured from the committed state, so trials do not accumulate. A law with a
/// state of its own derives from `UniaxialLaw`, one that modifies another from
/// `ForwardingMaterial`.
class UniaxialMaterial : public Material {
public:
    static constexpr ClassFamily family = ClassFamily::UniaxialMaterial;

    using Material::Material;

    virtual int setTrialStrain(double strain, double strainRate = 0) = 0;
    virtual int setTrialStrain(double strain, double temperature, double strainRate);

    /// A trial and its results in one call; the results are untouched when it fails.
    virtual int setTrial(double strain, double& stress, double& tangent, double strainRate = 0);
    virtual int setTrial(double strain, double temperature, double& stress, double& tangent,
                         double& thermalElongation, double strainRate = 0);

    virtual double getStrain() const = 0;
    virtual double getStrainRate() const { return 0; }
    virtual double getStress() const = 0;
    virtual double getTangent() const = 0;
    virtual double getInitialTangent() const = 0;
    virtual double getDampTangent() const { return 0; }
    virtual double getRho() const { return 0; }
    virtual bool hasFailed() const { return false; }

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual std::unique_ptr<UniaxialMaterial> getCopy() const = 0;
    /// The copy for a fiber of `section`.
    virtual std::unique_ptr<UniaxialMaterial> getCopy(SectionForceDeformation* section) const;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Derivatives with respect to the active parameter; that of the stress is at fixed strain.
    virtual double getStressSensitivity(int /*gradIndex*/, bool /*conditional*/) { return 0; }
    virtual double getStrainSensitivity(int /*gradIndex*/) { return 0; }
    virtual double getTangentSensitivity(int /*gradIndex*/) { return 0; }
    virtual double getInitialTangentSensitivity(int /*gradIndex*/) { return 0; }
    virtual double getDampTangentSensitivity(int /*gradIndex*/) { return 0; }
    virtual double getRhoSensitivity(int /*gradIndex*/) { return 0; }
    /// Called once a step and gradient, after the last trial and before `commitState`.
    virtual int commitSensitivity(double strainGradient, int gradIndex, int numGradients);

protected:
    /// The `commitSensitivity` of a law that keeps a history and commits no sensitivity of it:
    /// it notes its type for the analysis to name, as its gradients lose how that history moves.
    int noteLostHistory() const;

    enum ResponseID {
        StressResponse = 1,
        TangentResponse = 2,
        StrainResponse = 3,
        StressStrainResponse = 4,
        StressStrainTangentResponse = 5,
        PlasticStrainResponse = 6,
        StressSensitivityResponse = 10000, ///< plus the gradient number
        StrainSensitivityResponse = 20000, ///< plus the gradient number
    };

    static constexpr const char* outputName = "UniaxialMaterialOutput";

    /// Registers this material with `parameter` under `id`, and hands it the current `value`.
    int bindParameter(Parameter& parameter, int id, double value);
    int bindParameter(Parameter& parameter, int id);

    /// Prints that a trial failed and returns `result`.
    static int reportFailedTrial(int result);
};

/// The registry of the materials that scripts define. Users take copies of what they find.
bool addUniaxialMaterial(std::unique_ptr<UniaxialMaterial>&& material);
UniaxialMaterial* getUniaxialMaterial(int tag);
void clearAllUniaxialMaterial();

} // namespace velmora
