#pragma once

#include "element/contact/BeamSegment2D.h"
#include "element/contact/MultiplierContact.h"

namespace velmora {

/// A slave node of a plane solid on the surface of a beam segment of finite width, held by a
/// Lagrange multiplier, with friction from a `ContactMaterial2D`. The nodes are the two beam nodes
/// (two translations and a rotation), the slave and the multiplier node (two DOFs each). A new
/// element starts in contact unless its flag says otherwise.
class BeamContact2D final : public MultiplierContact {
public:
    static constexpr int classTag = 117;
    static constexpr int numNodes = 4;

    struct Parameters {
        std::array<int, numNodes> nodes{}; ///< iNode, jNode, slaveNode, lambdaNode
        double width = 0;
        double gapTol = 0, forceTol = 0;
        int cSwitch = 0; ///< 0 starts in contact
    };

    BeamContact2D();
    BeamContact2D(int tag, const Parameters& parameters, const NDMaterial& original);

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int transfer(Transfer& io) override;

private:
    enum NodeIndex { Node1, Node2, Slave };
    enum ResponseID { SlaveForce = 10, MasterForce };

    static const Kind kind;

    int checkNodes() const override;
    std::optional<double> measureSurface() override;
    int startProjection() override;
    void measure() override;
    std::optional<bool> commitProjection() override;
    int resumeProjection() override;

    BeamSegment2D::EndRotations endRotations() const;
    /// Hands the segment's frame and gradients to the base.
    void settleKinematics();

    BeamSegment2D segment;
    int cSwitch = 0;
};

} // namespace velmora
