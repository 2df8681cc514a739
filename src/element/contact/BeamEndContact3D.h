#pragma once

#include "element/contact/BeamEnd3D.h"
#include "element/contact/MultiplierContact.h"

namespace velmora {

/// A slave node of a solid against the end face of a beam in space, without friction, held by a
/// Lagrange multiplier. The nodes are the beam's end node (three translations and three
/// rotations), the slave and the multiplier node (three DOFs each); the beam's other end node only
/// gives the axis. The force acts at the end node. A new element starts in contact unless its flag
/// says otherwise.
class BeamEndContact3D final : public MultiplierContact {
public:
    static constexpr int classTag = 118;
    static constexpr int numNodes = 3;

    struct Parameters {
        int iNode = 0, jNode = 0, slaveNode = 0, lambdaNode = 0;
        double radius = 0;
        double gapTol = 0, forceTol = 0;
        int cFlag = 0; ///< 0 starts in contact
    };

    BeamEndContact3D();
    BeamEndContact3D(int tag, const Parameters& parameters);

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int transfer(Transfer& io) override;

private:
    enum NodeIndex { End, Slave };
    enum ResponseID { SlaveForce = 10, MasterForce };

    static const Kind kind;

    int checkNodes() const override { return checkNodeDOFs({6, 3, 3}); }
    std::optional<double> measureSurface() override;
    int startProjection() override;
    void measure() override;
    std::optional<bool> commitProjection() override;

    /// Hands the face's normal to the base.
    void settleKinematics();

    BeamEnd3D face;
    int jNode = 0;
    int cFlag = 0;
};

} // namespace velmora
