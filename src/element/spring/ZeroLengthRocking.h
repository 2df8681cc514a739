#pragma once

#include "element/FixedNodeElement.h"
#include "element/LocalAxes.h"
#include "element/NodePair.h"

namespace velmora {

/// Joins a rocking body (node 2) to its support (node 1) in a plane frame. Until it rocks, the
/// relative rotation meets the rocking stiffness `kr` plus the penalty `kappa`. Once the
/// overturning measure of its end forces is positive at a commit, the body rocks about a pivot at
/// the rocking radius: the rotation meets `kr` alone and the penalty ties the relative
/// translations to the rocking kinematics. Rocking ends when the committed relative rotation and
/// its rate are within tolerances.
///
/// The DOFs are those of node 1 then node 2: x, y, rotation.
class ZeroLengthRocking final : public FixedNodeElement {
public:
    static constexpr int classTag = 27;

    struct Parameters {
        int dimension = 0;
        std::array<int, 2> nodes{};
        LocalAxes::Orientation orientation = {};
        double kr = 0, radius = 0, theta0 = 0, kappa = 0;
        double xi = 1e-8;   ///< half-width of the zone in which the rotation is smoothed
        double dTol = 1e-7; ///< rotation below which rocking may end
        double vTol = 1e-7; ///< rotational velocity below which rocking may end
    };

    /// Activation needs more commits than this since the last change of state.
    static constexpr int commitsToActivate = 10;
    /// Deactivation needs at least this many.
    static constexpr int commitsToDeactivate = 50;

    ZeroLengthRocking();
    ZeroLengthRocking(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "ZeroLengthRocking"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override { return getResistingForce(); }

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    bool isRocking() const { return rockingState == 1; }

private:
    enum ResponseID { Force = 1, Rotation };
    enum ParameterID { RockingStiffness = 1, Penalty, SmoothingZone };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    NodePair ends() const { return {node(0), node(1)}; }
    /// The stiffness against relative rotation in the present state.
    double rotationalStiffness() const { return isRocking() ? kr : kr + kappa; }

    int dimension = 0;
    LocalAxes transformation;
    double kr = 0, radius = 0, theta0 = 0, kappa = 0, xi = 0, dTol = 0, vTol = 0;
    int rockingState = 0;
    int counter = 0;
    double moment = 0;
    double theta = 0;
    /// The gradient of the basic deformations `vb` with respect to the element's DOFs.
    Matrix rockingTransformation = Matrix(2, 6);
    Vector vb = Vector(2);
    double rotation = 0;
    Vector force = Vector(6);
};

} // namespace velmora
