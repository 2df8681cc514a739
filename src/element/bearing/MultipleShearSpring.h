#pragma once

#include "element/bearing/BearingFrame.h"

#include <memory>
#include <vector>

namespace velmora {

/// A bearing in space whose shear is carried by `nSpring` uniaxial springs laid evenly over half a
/// circle in the plane of the local y and z axes, spring k at k·π/`nSpring` from y towards z. Each
/// spring has its own copy of a material and takes the projection of the two shear deformations on
/// its line, so that one uniaxial law gives a coupled shear in any direction. The axial,
/// torsional and rocking quantities carry nothing.
///
/// With a limit displacement the summed force and stiffness are scaled so that along local y the
/// assembly follows one spring of the material at the larger of the limit and the current shear
/// amplitude.
class MultipleShearSpring : public BearingFrame {
public:
    static constexpr int classTag = 158;

    /// One material copied for every spring, or one a spring.
    MultipleShearSpring(int tag, int nSpring, const UniaxialMaterial& material, double limDisp,
                        Geometry geometry);
    MultipleShearSpring(int tag, std::span<const UniaxialMaterial* const> materials, double limDisp,
                        Geometry geometry);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    MultipleShearSpring(int tag, int classTag, const Variant& variant,
                        std::span<const UniaxialMaterial* const> materials, double limDisp,
                        Geometry geometry);

    int updateLaw() override;
    void commitLaw() override;
    void revertLaw() override;
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;

private:
    /// The factors at the reference displacement; a zero sum keeps the factor it would set.
    void scaleAt(double uRef);

    std::vector<std::unique_ptr<UniaxialMaterial>> springMaterials;
    std::vector<double> springCos, springSin;
    double limDisp = 0;
    /// Never committed: it answers along the skeleton of the material.
    std::unique_ptr<UniaxialMaterial> limitMaterial;
    double forceFactor = 1, stiffnessFactor = 1;
    /// The factors at `limDisp`, which hold while the shear amplitude stays within it.
    double limitForceFactor = 1, limitStiffnessFactor = 1;
};

} // namespace velmora
