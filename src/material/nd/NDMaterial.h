#pragma once

#include "material/Material.h"

#include <memory>
#include <string_view>

namespace velmora {

class Matrix;
class Vector;

/// A multi-dimensional stress-strain law in one formulation ("ThreeDimensional", "PlaneStrain",
/// ...). Three-dimensional components are ordered 11, 22, 33, 12, 23, 13, plane ones 11, 22, 12.
/// Results may live in work objects that the next call on any material of the class overwrites.
class NDMaterial : public Material {
public:
    static constexpr ClassFamily family = ClassFamily::NDMaterial;

    using Material::Material;

    virtual int setTrialStrain(const Vector& strain);
    virtual int setTrialStrain(const Vector& strain, const Vector& strainRate);
    virtual int setTrialStrainIncr(const Vector& increment);
    virtual int setTrialStrainIncr(const Vector& increment, const Vector& strainRate);

    virtual const Vector& getStrain() const;
    virtual const Vector& getStress() const;
    virtual const Matrix& getTangent() const;
    virtual const Matrix& getInitialTangent() const { return getTangent(); }
    virtual double getRho() const { return 0; }

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual std::unique_ptr<NDMaterial> getCopy() const = 0;
    /// A copy in the formulation `type`; null when the material has none such.
    virtual std::unique_ptr<NDMaterial> getCopy(std::string_view type) const;
    virtual std::string_view getType() const = 0;
    /// The number of strain components.
    virtual int getOrder() const = 0;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    virtual const Vector& getStressSensitivity(int gradIndex, bool conditional);
    virtual const Vector& getStrainSensitivity(int gradIndex);
    virtual const Matrix& getTangentSensitivity(int gradIndex);
    virtual const Matrix& getInitialTangentSensitivity(int gradIndex);
    /// Whether `getInitialTangentSensitivity` differentiates the initial tangent, which elements
    /// that build a stiffness of their own from it need; a zero matrix otherwise stands for none.
    virtual bool givesInitialTangentSensitivity() const { return false; }
    bool differentiatesInitialTangent(int) const override {
        return givesInitialTangentSensitivity();
    }
    virtual const Matrix& getDampTangentSensitivity(int gradIndex);
    virtual double getRhoSensitivity(int /*gradIndex*/) { return 0; }
    virtual int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients);

protected:
    enum ResponseID { StressResponse = 1, StrainResponse = 2 };
};

} // namespace velmora
