#pragma once

#include "core/channel/Transfer.h"
#include "element/RecordFailure.h"
#include "element/continuum/ContinuumElement.h"

namespace velmora {

struct PlaneParameters {
    double thickness = 0;
    double pressure = 0; ///< force per unit length of every edge, outwards
    double rho = 0;      ///< 0 leaves the density to the material
    Vec3 bodyForce;
};

/// A polygon in plane strain or plane stress, with its nodes counter-clockwise and, unless a
/// subclass says otherwise, a lumped mass.
class PlaneElement : public ContinuumElement {
public:
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    PlaneElement(int tag, int classTag, std::span<const int> nodeTags,
                 std::unique_ptr<Kinematics> geometry, const PlaneParameters& parameters,
                 Mass massForm = Mass::Lumped);

    /// Abandons the command unless `type` is a plane form that the material has.
    void takeMaterial(const NDMaterial& material, std::string_view type);

    /// The record of a plane element: a `Vector` of the tag, thickness, `density`, body force,
    /// pressure and Rayleigh factors, then `extra`; an `ID` of the laws' keys, the node tags and
    /// `unusedIDs` zeros; then the laws.
    template <class... Extra>
    int transferPlane(Transfer& io, int unusedIDs, double& density, Extra&&... extra) {
        if (const int result =
                io.vector(getDbTag(), tagField(), thickness, density, bodyForceFields(), pressure,
                          rayleigh, std::forward<Extra>(extra)...);
            result < 0)
            return failure(io).beforeTag("Vector", result);
        if (io.receiving())
            formPressureLoad();
        LawKeys keys = keysOfLaws(io);
        if (const int result = io.id(getDbTag(), keys, externalNodes, Unused{unusedIDs});
            result < 0)
            return failure(io).of("ID", result);
        return transferLaws(io, keys);
    }
    /// The same with the density of the element's own.
    int transferPlane(Transfer& io, int unusedIDs) { return transferPlane(io, unusedIDs, rho); }

    int connect() override;
    void addOwnForces(Vector& P) const override;
    double densityAt(int point) const override;
    double densitySensitivityAt(int point, int gradIndex) const override {
        return rho != 0 ? 0 : ContinuumElement::densitySensitivityAt(point, gradIndex);
    }
    double getThickness() const override { return thickness; }
    /// The breadth that the edge pressure acts over: 1, for a force per unit length of edge.
    virtual double pressureBreadth() const { return 1; }
    /// The edge pressure, or the one in force.
    double getPressure() const { return pressure; }
    /// Its edge pressure is differentiated by the nodes' coordinates with the rest.
    bool ownTermsFollowNodes() const override { return true; }
    void addOwnForceSensitivity(int gradIndex, Vector& P) override;
    int refuseLawClass(int point, int lawClassTag) const override;

    void formPressureLoad();
    /// Adds half of the pressure times each edge, turned outwards, to both its ends, the edge
    /// from node a to node b being `edgeOf(a, b)`.
    template <class EdgeOf>
    void addEdgeLoads(const EdgeOf& edgeOf, Vector& load) const;

private:
    enum ParameterID { OfMaterials = 1, Pressure = 2 };

    double thickness, pressure, rho;
    Vector pressureLoad; ///< on the edges as they lay when the pressure or the domain was set
};

} // namespace velmora
