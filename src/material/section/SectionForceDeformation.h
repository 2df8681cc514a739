#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/Material.h"

#include <memory>
#include <span>

namespace velmora {

class ID;

/// The entries of a section's `getType`: which stress resultant each row holds.
struct SectionCode {
    static constexpr int Mz = 1; ///< bending about z
    static constexpr int P = 2;  ///< axial force
    static constexpr int Vy = 3; ///< shear along y
    static constexpr int My = 4; ///< bending about y
    static constexpr int Vz = 5; ///< shear along z
    static constexpr int T = 6;  ///< torsion
    static constexpr int Vw = 7; ///< warping shear
    static constexpr int Bw = 8; ///< warping bimoment
};

/// A beam, plate or shell section: stress resultants against section deformations, both in the
/// order of `getType`. A result is valid until the next call that fills the same work object.
class SectionForceDeformation : public Material {
public:
    static constexpr ClassFamily family = ClassFamily::Section;

    using Material::Material;

    virtual int setTrialSectionDeformation(const Vector& deformation);
    virtual int setTrialSectionDeformationTemperature(const Vector& deformation,
                                                      std::span<const double> temperatures);

    virtual const Vector& getSectionDeformation() const = 0;
    virtual const Vector& getStressResultant() const = 0;
    virtual const Vector& getTemperatureStress(std::span<const double> temperatures);
    virtual const Matrix& getSectionTangent() const = 0;
    virtual const Matrix& getInitialTangent() const = 0;
    /// The inverse of the tangent. A tangent that has none, as where every fibre has yielded or
    /// a component resists no further, gains `singularStiffnessShare` of the initial tangent
    /// first, and `isTangentSingular` says so: a stand-in by which an element may iterate toward
    /// deformations that the law must then bear out. Where even that has no inverse, the entries
    /// are not numbers.
    virtual const Matrix& getSectionFlexibility() const;
    virtual const Matrix& getInitialFlexibility() const;
    /// Whether the last `getSectionFlexibility` met a singular tangent.
    bool isTangentSingular() const { return singularTangent; }
    virtual double getRho() const { return 0; }

    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual std::unique_ptr<SectionForceDeformation> getCopy() const = 0;
    /// One `SectionCode` for each stress resultant.
    virtual const ID& getType() const = 0;
    virtual int getOrder() const = 0;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int getResponseSensitivity(int responseID, int gradIndex, Information& info) override;

    virtual const Vector& getStressResultantSensitivity(int gradIndex, bool conditional);
    virtual const Vector& getSectionDeformationSensitivity(int gradIndex);
    virtual const Matrix& getSectionTangentSensitivity(int gradIndex);
    virtual const Matrix& getSectionFlexibilitySensitivity(int gradIndex);
    virtual const Matrix& getInitialTangentSensitivity(int gradIndex);
    virtual const Matrix& getInitialFlexibilitySensitivity(int gradIndex);
    virtual double getRhoSensitivity(int /*gradIndex*/) { return 0; }
    virtual int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                                  int numGradients);

    static constexpr double singularStiffnessShare = 1e-8;

protected:
    enum ResponseID {
        DeformationResponse = 1,
        ForceResponse = 2,
        ForceAndDeformationResponse = 4,
        StiffnessResponse = 12,
        FlexibilityResponse = 13,
    };

    /// Opens the element "SectionOutput" with this section's type and tag as attributes.
    void beginSectionOutput(VLM_Stream& output) const;

    /// Set by every `getSectionFlexibility`.
    mutable bool singularTangent = false;

private:
    /// Gives `false`, and entries that are not numbers, where `stiffness` is singular.
    bool invert(const Matrix& stiffness) const;
    const Matrix& differentiateInverse(const Matrix& stiffnessSensitivity,
                                       const Matrix& flexibility);
    const Vector& zeroVector();
    const Matrix& zeroMatrix();

    mutable Matrix work, standIn;
    Vector zeros;
};

/// The registry of the sections that scripts define. Users take copies of what they find.
bool addSectionForceDeformation(std::unique_ptr<SectionForceDeformation>&& section);
SectionForceDeformation* getSectionForceDeformation(int tag);
void clearAllSectionForceDeformation();

} // namespace velmora
