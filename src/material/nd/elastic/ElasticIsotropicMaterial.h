/*
 * Declares the isotropic elastic material and the aliases that turn it into its dimensional forms.
 * The class keeps the constants with a trial and a committed strain, while stress and tangent are
 * derived on request. The generic object carries constants and hands out forms through `getCopy`;
 * state is meant to live in the forms.
 */
#pragma once

#include "core/ActiveParameters.h"
#include "material/nd/MultiFormMaterial.h"

namespace velmora {

// Also used to carry the derivatives of these constants, field by field, in the sensitivity
// methods. A divisor of 1 + v rules out v = -1 in all forms.
struct ElasticIsotropicParameters {
    double E = 0;
    double v = 0; ///< Poisson's ratio
    double rho = 0;
};

/// Linear isotropic elasticity. Every form has its stiffness in closed form, so that those with a
/// free normal strain also serve an incompressible material.
class ElasticIsotropicMaterial : public MultiFormMaterial {
public:
    using Parameters = ElasticIsotropicParameters;
    static constexpr int classTag = 10;

    explicit ElasticIsotropicMaterial(int tag = 0, const Parameters& parameters = {},
                                      const Identity& identity = generic)
        : MultiFormMaterial(tag, identity), parameters(parameters) {}

    using MultiFormMaterial::setTrialStrain;
    // The using-declaration above keeps the base class overloads visible; this override alone
    // would hide them.
    int setTrialStrain(const Vector& newStrain) override;

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    double getRho() const override { return parameters.rho; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using MultiFormMaterial::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    const Matrix& getTangentSensitivity(int gradIndex) override;
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    // The generic object has no form in which to express a tangent, so it answers no, and
    // `getTangentSensitivity` hands it to the base class.
    bool givesInitialTangentSensitivity() const override { return !isGeneric(); }
    double getRhoSensitivity(int gradIndex) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    void startAsCopy() override;

private:
    static constexpr Identity generic{classTag, "ElasticIsotropicMaterial"};
    // One set of result buffers serves all objects of the class and its forms. A reference
    // returned by one object may be overwritten by a query on another.
    static inline Results results;

    bool isBeamFiber() const { return hasForm(forms::beamFiber) || hasForm(forms::beamFiber2d); }

    Parameters parameters;
    // Both strains use the six-component solid layout whatever the form, so the formulas can
    // address components by solid position.
    SolidComponents strain{};
    SolidComponents committedStrain{};
    ActiveParameters activeParameters;
};

using ElasticIsotropicThreeDimensional =
    MaterialForm<ElasticIsotropicMaterial, forms::threeDimensional, 16,
                 "ElasticIsotropicThreeDimensional">;
using ElasticIsotropicPlaneStress2D =
    MaterialForm<ElasticIsotropicMaterial, forms::planeStress, 12, "ElasticIsotropicPlaneStress2D">;
using ElasticIsotropicPlaneStrain2D =
    MaterialForm<ElasticIsotropicMaterial, forms::planeStrain, 11, "ElasticIsotropicPlaneStrain2D">;
using ElasticIsotropicAxiSymm =
    MaterialForm<ElasticIsotropicMaterial, forms::axiSymmetric, 13, "ElasticIsotropicMaterial">;
using ElasticIsotropicPlateFiber =
    MaterialForm<ElasticIsotropicMaterial, forms::plateFiber, 14, "ElasticIsotropicMaterial">;
using ElasticIsotropicBeamFiber =
    MaterialForm<ElasticIsotropicMaterial, forms::beamFiber, 15, "ElasticIsotropicMaterial">;
using ElasticIsotropicBeamFiber2d =
    MaterialForm<ElasticIsotropicMaterial, forms::beamFiber2d, 18, "ElasticIsotropicMaterial">;

} // namespace velmora
