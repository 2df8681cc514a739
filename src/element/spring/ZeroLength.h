#pragma once

#include "element/LocalAxes.h"
#include "element/NodePair.h"
#include "element/spring/SpringElement.h"

namespace velmora {

/// Massless springs between two nodes at one point. Each deforms by the motion of the second node
/// against the first, along or about a local axis, counted from where the nodes are when the
/// element first joins a domain.
///
/// In two dimensions direction 2 is the rotation. A spring in a direction that the nodes lack
/// does nothing.
class ZeroLength final : public SpringElement {
public:
    static constexpr int classTag = 19;

    ZeroLength();
    ZeroLength(int tag, const Parameters& parameters, const LocalAxes::Orientation& orientation);

    const char* getClassType() const override { return "ZeroLength"; }

    int update() override;
    /// Each spring's k·b·(b·u) with b its row of `directionMatrix`, in extended precision.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getInitialStiffSensitivity(int gradIndex) override {
        return initialStiffnessSensitivity(gradIndex);
    }
    bool formsInitialStiffSensitivity() const override { return true; }
    bool formsInitialStiffCoordinateSensitivity() const override { return true; }
    /// Its nodes coincide: where they are changes nothing.
    bool givesCoordinateSensitivity() const override { return true; }
    bool startsFromMovedNodes() const override { return !NodePair::isZero(initialDispOffset); }
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID {
        GlobalForce = 1,
        BasicForce,
        Deformation,
        DeformationAndForce,
        BasicStiffness = 13,
        RayleighForce = 15,
    };
    enum DisplayMode { ShowStress = 1, ShowStrain };

    int connect() override;
    bool hasMass() const override { return false; }
    NodePair ends() const { return {node(0), node(1)}; }
    bool checkDirection() const;
    void setTran1d(NodeLayout layout);
    int transferMaterials(Transfer& io);

    LocalAxes transformation;
    /// The nodes' relative displacement when the element joined them, at which it starts
    /// undeformed. Their relative velocity then is no offset: the dampers resist all of it.
    NodePair::Motion initialDispOffset{};
    /// True until the offset has been taken from the nodes or from a record.
    bool recordOffsets = true;
};

} // namespace velmora
