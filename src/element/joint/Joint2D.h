#pragma once

#include "domain/Element.h"
#include "element/joint/JointInternalParts.h"
#include "element/joint/JointResponse.h"
#include "material/DamageModel.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>

namespace velmora {

/// The panel zone of a planar beam-column joint. Beams and columns end at I, J, K, L (I opposite
/// K, J opposite L, the two centre lines bisecting each other); the element adds a centre node C
/// with DOFs x, y, the rotation of line I–K (2) and that of line J–L (3), and ties each end node
/// to C by a rigid arm (`MP_Joint2D`). Five rotational springs carry the moments, d = u(a) − u(b):
/// I (θI − C3), J (θJ − C2), K (θK − C3), L (θL − C2) and the panel's shear (C3 − C2). An end
/// without a spring is rigid. Element DOFs: I 0-2, J 3-5, K 6-8, L 9-11, C 12-15.
class Joint2D final : public Element {
public:
    static constexpr int classTag = 82;
    static constexpr int numSprings = 5;
    enum Spring { I, J, K, L, Panel };

    struct Parameters {
        int iNode = 0, jNode = 0, kNode = 0, lNode = 0, centreNode = 0;
        int largeDispFlag = 0;
    };
    using Springs = std::array<const UniaxialMaterial*, numSprings>;
    using DamageModels = std::array<const DamageModel*, numSprings>;

    Joint2D();
    /// The panel spring must be given; an absent end spring makes that end rigid. The element
    /// does not touch the domain until `addInternalParts`.
    Joint2D(int tag, const Parameters& parameters, const Springs& springs,
            const DamageModels& damageModels = {});
    ~Joint2D() override;

    const char* getClassType() const override { return "Joint2D"; }

    /// Checks the end nodes, then adds the centre node and the four joint constraints to the
    /// domain; on a failure it takes away what it added and returns a negative code.
    int addInternalParts(Domain& domain);
    /// Takes the centre node and the constraints out of the domain that they were added to.
    void removeInternalParts();
    void leaveDomain() override { removeInternalParts(); }
    /// The tags of the joint constraints at I, J, K, L.
    const ID& getInternalConstraints() const { return internalConstraints; }

    int getNumDOF() const override { return numDOF; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override { return getResistingForce(); }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }
    bool takesRayleighDamping() const override { return false; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;

    int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getMassSensitivity(int gradIndex) override;
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    using ResponseID = joint::ResponseID;
    using enum joint::ResponseID;

    /// The spring's value, 0 for an absent spring.
    double ofSpring(int spring, double (UniaxialMaterial::*value)() const) const;
    /// The deformation of a spring from `displacement(node, dof)`, of the ends 0-3 and the
    /// centre 4.
    template <class Displacement>
    double springDeformation(int spring, Displacement displacement) const;
    /// The force with the springs' `values`.
    const Vector& assemble(const std::array<double, numSprings>& values) const;

    Parameters parameters;
    std::array<std::unique_ptr<UniaxialMaterial>, numSprings> springs;
    std::array<std::unique_ptr<DamageModel>, numSprings> damageModels;
    ID internalConstraints = ID(4);
    int numDOF = 0;
    int externalNodesDbTag = 0;
    int internalConstraintsDbTag = 0;
    JointInternalParts internalParts;
    mutable Vector loadSensitivity;
};

} // namespace velmora
