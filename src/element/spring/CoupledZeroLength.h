#pragma once

#include "element/FixedNodeElement.h"
#include "element/NodeLayout.h"
#include "element/NodePair.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// A zero-length link whose two global directions share one uniaxial material: the material's
/// strain is the length of the relative displacement in those directions, negative when the two
/// components sum to less than zero, and its stress is split back along the components. It
/// models an isotropic spring or damper in a plane.
///
/// The motion is counted from where the nodes are when the element first joins a domain.
class CoupledZeroLength final : public FixedNodeElement {
public:
    static constexpr int classTag = 26;

    struct Parameters {
        std::array<int, 2> nodes{};
        std::array<int, 2> directions{}; ///< global DOFs of a node, from 0
        int useRayleigh = 0;             ///< only 1 switches Rayleigh damping on
    };

    CoupledZeroLength();
    CoupledZeroLength(int tag, const Parameters& parameters, const UniaxialMaterial& material);

    const char* getClassType() const override { return "CoupledZeroLength"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return material->revertToLastCommit(); }
    int revertToStart() override { return material->revertToStart(); }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    /// Its nodes coincide: where they are changes nothing.
    bool givesCoordinateSensitivity() const override { return true; }
    bool startsFromMovedNodes() const override { return !NodePair::isZero(initialDisplacement); }
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1 };

    int connect() override;
    bool hasMass() const override { return false; }
    bool hasOwnDampers() const override { return true; }
    Matrix& addOwnDampers(Matrix& damping) const override;
    bool takesRayleighDamping() const override { return useRayleigh == 1; }
    NodePair ends() const { return {node(0), node(1)}; }
    bool checkDirections() const;

    /// The resultant of the two components, signed by their sum.
    static double signedResultant(double first, double second);
    /// The force components of a material force `stress`.
    std::array<double, 2> split(double stress) const;
    const Vector& place(std::array<double, 2> components) const;
    /// Writes `value` into the spring entries of a direction.
    void setSpring(Matrix& matrix, int direction, double value) const;
    const Matrix& springMatrix(double tangent) const;

    std::array<int, 2> directions{};
    int useRayleigh = 0;
    std::unique_ptr<UniaxialMaterial> material;
    std::array<double, 2> deformation{};
    /// The direction of the force at the last commit with non-zero strain and stress.
    std::array<double, 2> committedForce{};
    /// The nodes' relative displacement when the element joined them, at which it starts
    /// undeformed. Their relative velocity then is no offset: the damper resists all of it.
    NodePair::Motion initialDisplacement{};
    /// True until the offset has been taken from the nodes or from a record.
    bool recordOffsets = true;
};

} // namespace velmora
