#pragma once

#include "element/contact/BeamPenaltyContact.h"
#include "element/contact/BeamSegment2D.h"

namespace velmora {

/// A slave node of a plane solid on the surface of a beam segment of finite width, pressed out by
/// a penalty spring, with friction from a `ContactMaterial2D`. The nodes are the two beam nodes
/// (two translations and a rotation) and the slave (two translations). The contact acts wherever
/// the slave is not in front of the surface.
class BeamContact2Dp final : public BeamPenaltyContact {
public:
    static constexpr int classTag = 123;
    static constexpr int numNodes = 3;

    struct Parameters {
        std::array<int, numNodes> nodes{}; ///< iNode, jNode, slaveNode
        double width = 0;
        double penalty = 0;
        int cSwitch = 0; ///< 0 starts in contact
    };

    BeamContact2Dp() : BeamPenaltyContact(kind, std::array<int, numNodes>{}) {}
    BeamContact2Dp(int tag, const Parameters& parameters, const NDMaterial& original);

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
    enum NodeIndex { Node1, Node2, Slave };
    enum ResponseID { SlaveForce = 1, FrictionForce, ForceScalars, MasterForce, Gap };

    static const Kind kind;

    int connect() override;

    BeamSegment2D::EndRotations endRotations() const;
    /// Projects the slave of the undeformed state and sets the flags it starts with.
    void start();
    /// A gap under this counts as closed.
    double closingGap() const { return segment.radius * 1e-6; }

    BeamSegment2D segment;
};

} // namespace velmora
