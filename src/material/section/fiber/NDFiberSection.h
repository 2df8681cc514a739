#pragma once

#include "core/ActiveParameters.h"
#include "material/section/fiber/FiberSection.h"

namespace velmora {

// How the deformations of a section strain a fiber; see BeamKinematics.h.
struct PlanarKinematics;
struct SpatialKinematics;
struct WarpingKinematics;

/// Fibers of multi-dimensional materials, in which axial strain and shear act together. A fiber's
/// strain is B e, so that the forces are Σ A Bᵀσ and the tangent is Σ A Bᵀ D B.
///
/// B scales the section's shear strains by the square root of the shape factor alpha, which gives
/// the shear stiffness the factor alpha.
template <class Kinematics>
class NDFiberSection : public FiberSection<NDMaterial> {
public:
    /// The shape factor of a rectangle.
    static constexpr double rectangleAlpha = 5.0 / 6.0;

    int setTrialSectionDeformation(const Vector& trialDeformation) override;
    const Matrix& getInitialTangent() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    bool givesSensitivity(int) const override { return true; }

    const Vector& getStressResultantSensitivity(int gradIndex, bool conditional) override;
    /// The sum of A Bᵀ dD0 B and of what the fibers' moves and the shape factor change, where
    /// dD0 are the initial tangent sensitivities of the fibers that give them.
    const Matrix& getInitialTangentSensitivity(int gradIndex) override;
    /// Whether every fiber differentiates its initial tangent.
    bool differentiatesInitialTangent(int parameterID) const override;
    const Vector& getSectionDeformationSensitivity(int) override { return deformationSensitivity; }
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;

protected:
    NDFiberSection(int tag, int classTag, const char* classType, Fibers givenFibers, double alpha);

    /// Takes one material, in any form, for each fiber of the layout.
    void layOutMaterials(std::span<const NDMaterial* const> materials,
                         const SectionIntegration& layout);
    int transferRecords(Transfer& io) override;
    /// Reports that a record of the section's own failed.
    int failRecord(const Transfer& io) const;

private:
    enum ParameterID { AlphaParameter = 1 };

    void sumFibers() override;
    /// Sums the forces and the tangent, calling `prepare(material, B)` first for each fiber.
    template <class Prepare>
    void integrate(Prepare prepare);
    /// Calls `visit(fiber, B, dB, dA)` for each fiber, with derivatives for the active parameter.
    template <class Visit>
    void forEachDerivative(Visit visit) const;

    double alpha;
    ActiveParameters activeParameter;
    Vector deformationSensitivity;
};

extern template class NDFiberSection<PlanarKinematics>;
extern template class NDFiberSection<SpatialKinematics>;
extern template class NDFiberSection<WarpingKinematics>;

} // namespace velmora
