#pragma once

#include "domain/ComponentPtr.h"
#include "element/FixedNodeElement.h"
#include "element/transformation/CrdTransf.h"

#include <array>

namespace velmora {

/// The elastic end bearing of a circular pile: a spring along global Z, and rocking springs about
/// X and Y, at the node of the toe.
///
/// It carries a transformation between the nodes of the pile's last beam, which follows the
/// analysis but enters neither stiffness nor force.
class PileToe3D final : public FixedNodeElement {
public:
    static constexpr int classTag = 154;

    struct Parameters {
        int toeNode = 0;
        std::array<int, 2> beamNodes{};
        double radius = 0;
        double k = 0; ///< stiffness of a unit area
    };

    PileToe3D();
    PileToe3D(int tag, const Parameters& parameters, const CrdTransf& original);

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return follow(&CrdTransf::revertToLastCommit); }
    int revertToStart() override { return follow(&CrdTransf::revertToStart); }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int displaySelf(Renderer&, int, float, Words) override { return 0; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static constexpr int numToeDOF = 6;
    enum ResponseID { Reaction = 1 };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    bool hasBeam() const { return beamNodes[0] && beamNodes[1]; }
    /// Passes an operation on to the transformation, as long as its nodes are in the model.
    int follow(int (CrdTransf::*operation)());
    std::array<double, numToeDOF> springs() const;

    std::array<int, 2> beamNodeTags{};
    std::array<ComponentPtr<Node>, 2> beamNodes;
    /// Only a new toe does: they may be removed later.
    bool needsBeamNodes = true;
    double radius = 0;
    double k = 0;
    std::unique_ptr<CrdTransf> transformation;
};

} // namespace velmora
