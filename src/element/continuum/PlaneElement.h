#pragma once

#include "element/continuum/ContinuumElement.h"

namespace velmora {

struct PlaneParameters {
    double thickness = 0;
    double pressure = 0; ///< force per unit length of every edge, outwards
    double rho = 0;      ///< 0 leaves the density to the material
    Vec3 bodyForce;
};

/// A polygon in plane strain or plane stress, with its nodes counter-clockwise and a lumped mass.
class PlaneElement : public ContinuumElement {
public:
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    PlaneElement(int tag, int classTag, std::span<const int> nodeTags,
                 std::unique_ptr<Kinematics> geometry, const PlaneParameters& parameters);

    /// Abandons the command unless `type` is a plane form that the material has.
    void takeMaterial(const NDMaterial& material, std::string_view type);

    int connect() override;
    void addOwnForces(Vector& P) const override;
    double densityAt(int point) const override;
    double getThickness() const override { return thickness; }
    int refuseLawClass(int point, int lawClassTag) const override;

private:
    enum ParameterID { OfMaterials = 1, Pressure = 2 };

    void formPressureLoad();

    double thickness, pressure, rho;
    Vector pressureLoad; ///< on the edges as they lay when the pressure or the domain was set
};

} // namespace velmora
