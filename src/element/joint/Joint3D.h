#pragma once

#include "domain/Element.h"
#include "element/joint/JointInternalParts.h"
#include "element/joint/JointResponse.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>
#include <memory>

namespace velmora {

/// The panel zone of a beam-column joint in space. Six nodes in three opposite pairs, I–J (x'),
/// K–L (y') and M–N (z'), whose centre lines cross at the centre; the element adds a centre node
/// C of 9 DOFs: translations, rotations, and the block's shear distortions in the y'z', x'z' and
/// x'y' planes (6, 7, 8). Each end node is tied to C by an `MP_Joint3D`; three springs resist the
/// distortions, each alone on its DOF. Element DOFs: I 0-5, ..., N 30-35, C 36-44.
class Joint3D final : public Element {
public:
    static constexpr int classTag = 83;
    static constexpr int numSprings = 3;
    static constexpr int numEnds = 6;

    struct Parameters {
        std::array<int, numEnds> nodes{};
        int centreNode = 0;
        int largeDispFlag = 0;
    };
    using Springs = std::array<const UniaxialMaterial*, numSprings>;

    /// All three springs must be given. The element does not touch the domain until
    /// `addInternalParts`.
    Joint3D(int tag, const Parameters& parameters, const Springs& springs);
    ~Joint3D() override;

    const char* getClassType() const override { return "Joint3D"; }

    /// Checks the end nodes, then adds the centre node and the six joint constraints to the
    /// domain; on a failure it takes away what it added and returns a negative code.
    int addInternalParts(Domain& domain);
    void removeInternalParts();
    void leaveDomain() override { removeInternalParts(); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override { return getDamp(); }
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override { return getResistingForce(); }
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }
    bool takesRayleighDamping() const override { return false; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    /// Refused: the element cannot be saved.
    int transfer(Transfer& io) override;

private:
    using ResponseID = joint::ResponseID;
    using enum joint::ResponseID;

    Parameters parameters;
    std::array<std::unique_ptr<UniaxialMaterial>, numSprings> springs;
    ID internalConstraints = ID(numEnds);
    JointInternalParts internalParts;
};

} // namespace velmora
