#pragma once

#include "element/contact/BeamCenterline3D.h"
#include "element/contact/BeamPenaltyContact.h"
#include "element/transformation/CrdTransf.h"

namespace velmora {

/// A slave node of a solid on the surface of a beam in space, a cylinder about its centre line,
/// pressed out by a penalty spring, with friction from a `ContactMaterial3D`. The nodes are the two
/// beam nodes (three translations and three rotations) and the slave (three translations). The
/// contact acts wherever the slave is not in front of the surface, with a normal force once a
/// commit has found it closed.
class BeamContact3Dp final : public BeamPenaltyContact {
public:
    static constexpr int classTag = 124;
    static constexpr int numNodes = 3;

    struct Parameters {
        std::array<int, numNodes> nodes{}; ///< iNode, jNode, slaveNode
        double radius = 0;
        double penalty = 0;
        int cSwitch = 0; ///< 0 starts in contact
    };

    BeamContact3Dp() : BeamPenaltyContact(kind, std::array<int, numNodes>{}) {}
    BeamContact3Dp(int tag, const Parameters& parameters, const CrdTransf& transformation,
                   const NDMaterial& original);

    int update() override;
    int commitState() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID {
        SlaveForce = 1,
        FrictionForce,
        ForceScalars,
        MasterForce,
        MasterMoment,
        MasterReaction,
        Slip
    };

    static const Kind kind;

    int connect() override;

    BeamCenterline3D::Displacements displacements() const;
    /// Projects the slave of the undeformed state and sets the flags it starts with.
    void start();
    /// Hands the surface metric to the material.
    void settleMetric();
    /// A gap under this counts as closed.
    double closingGap() const { return centerline.radius * 1e-6; }

    std::unique_ptr<CrdTransf> crdTransf;
    BeamCenterline3D centerline;
    std::array<double, 2> slip{};
};

} // namespace velmora
