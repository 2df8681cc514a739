#pragma once

#include "element/FixedNodeElement.h"
#include "element/contact/BeamEnd3D.h"

namespace velmora {

/// A slave node of a solid against the end face of a beam in space, without friction, pressed out
/// by a penalty spring. The nodes are the beam's end node (three translations and three rotations)
/// and the slave (three translations); the beam's other end node only gives the axis. The force
/// acts at the end node, and only once a commit has found the gap closed.
class BeamEndContact3Dp final : public FixedNodeElement {
public:
    static constexpr int classTag = 125;
    static constexpr int numNodes = 2;

    struct Parameters {
        int iNode = 0, jNode = 0, slaveNode = 0;
        double radius = 0;
        double penalty = 0;
        int cFlag = 0; ///< 0 starts in contact
    };

    BeamEndContact3Dp() : FixedNodeElement(0, classTag, std::array<int, numNodes>{}) {}
    BeamEndContact3Dp(int tag, const Parameters& parameters);

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum NodeIndex { End, Slave };
    enum ResponseID { SlaveForce = 1, MasterForce };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }

    /// The flags of the undeformed state.
    void start();
    /// A gap under this counts as closed.
    double closingGap() const { return face.radius * 1e-6; }

    BeamEnd3D face;
    int jNode = 0;
    double penalty = 0;
    int cFlag = 0;
    bool contactOn = false;
    bool gapClosed = false;
    bool projectionInside = true;
    double normalForce = 0;
    /// True once the state comes from a commit or a record, and not from the coordinates.
    bool hasHistory = false;
};

} // namespace velmora
