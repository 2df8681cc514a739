#pragma once

#include "element/contact/BeamCenterline3D.h"
#include "element/contact/MultiplierContact.h"
#include "element/transformation/CrdTransf.h"

namespace velmora {

/// A slave node of a solid on the surface of a beam in space, a cylinder about its centre line,
/// held by a Lagrange multiplier, with friction from a `ContactMaterial3D`. The nodes are the two
/// beam nodes (three translations and three rotations), the slave and the multiplier node (three
/// DOFs each). The beam's coordinate transformation gives the cross-section axes. A new element
/// starts in contact unless its flag says otherwise.
class BeamContact3D final : public MultiplierContact {
public:
    static constexpr int classTag = 115;
    static constexpr int numNodes = 4;

    struct Parameters {
        std::array<int, numNodes> nodes{}; ///< iNode, jNode, slaveNode, lambdaNode
        double radius = 0;
        double gapTol = 0, forceTol = 0;
        int cSwitch = 0; ///< 0 starts in contact
    };

    BeamContact3D();
    BeamContact3D(int tag, const Parameters& parameters, const CrdTransf& transformation,
                  const NDMaterial& original);

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { SlaveForce = 10, MasterForce, MasterMoment, MasterReaction, Slip };

    static const Kind kind;

    int checkNodes() const override { return checkNodeDOFs({6, 6, 3, 3}); }
    std::optional<double> measureSurface() override;
    int startProjection() override;
    void measure() override;
    std::optional<bool> commitProjection() override;
    int resumeProjection() override;

    BeamCenterline3D::Displacements displacements() const;
    /// Hands the centre line's frame and gradients to the base and the metric to the material.
    void settleKinematics();

    std::unique_ptr<CrdTransf> crdTransf;
    BeamCenterline3D centerline;
    int cSwitch = 0;
    /// The slips of the last update in contact.
    std::array<double, 2> slip{};
};

} // namespace velmora
