#pragma once

#include "element/LocalAxes.h"
#include "element/spring/SpringElement.h"

namespace velmora {

/// Springs along and about the local axes of two nodes that may lie apart, with a lumped mass.
/// A direction is the number of a node's DOF in local axes.
///
/// The shear springs sit between the nodes, on rigid arms, so the end rotations deform them too.
/// With P-Delta, the moment of the axial force on the transverse drift is carried by given shares
/// as end moments, and for the rest by a pair of shears.
class TwoNodeLink final : public SpringElement {
public:
    static constexpr int classTag = 86;

    /// An empty vector takes its default.
    struct Options {
        Vector x; ///< local x; by default from node I to node J
        Vector y; ///< in the local x-y plane; by default square to the link, in the X-Y plane
        /// The shares of the P-Delta moment about y at I and J, then about z; none by default.
        Vector Mratio;
        /// Where the shear springs along y and z sit, as fractions of the length from node I.
        Vector shearDistI;
        double mass = 0;
    };

    TwoNodeLink();
    TwoNodeLink(int tag, const Parameters& parameters, Options given);

    const char* getClassType() const override { return "TwoNodeLink"; }

    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID {
        GlobalForce = 1,
        LocalForce,
        BasicForce,
        LocalDisplacement,
        Deformation,
        DeformationAndForce,
    };

    /// One of the two planes in which the link shears and bends.
    struct BendingPlane {
        int shear;    ///< the local DOF of the drift
        int rotation; ///< the local DOF of the rotation, or -1 when the nodes have none
        double sign;  ///< of the drift that a positive rotation of the whole link causes
        double shearDistance;
        double shareAtI, shareAtJ; ///< of the P-Delta moment
    };

    /// A local force at `dof` of `factor` times the axial force times the drift along `shear`.
    struct PDeltaTerm {
        int dof;
        int shear;
        double factor;
    };

    int connect() override;
    bool hasMass() const override { return options.mass != 0; }
    bool hasDirection(int direction) const { return directions.getLocation(direction) >= 0; }

    /// Completes the options and checks them, reporting as `caller`; 0, or the failure's code.
    int settleOptions(const char* caller);
    std::optional<LocalAxes> setUp(const Vec3& chord);
    std::vector<BendingPlane> bendingPlanes(NodeLayout layout) const;
    void setTranLocalBasic(NodeLayout layout, double length);
    void setPDeltaTerms(NodeLayout layout, double length);

    double axialForce() const;
    void addPDeltaForces(Vector& localForces) const;
    void addPDeltaStiff(Matrix& localStiffness) const;
    const Vector& localForces() const;

    int transferMaterials(Transfer& io);

    Options options;
    bool showSetUpWarning = false;

    Matrix globalToLocal, localToBasic;
    std::vector<PDeltaTerm> pDeltaTerms;
    Vector localDisplacements, basicDeformations;

    /// For the records that would otherwise share a size and a database tag.
    int secondDbTag = 0, thirdDbTag = 0;
};

} // namespace velmora
