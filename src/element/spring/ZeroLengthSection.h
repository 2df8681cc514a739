#pragma once

#include "element/FixedNodeElement.h"
#include "element/LocalAxes.h"
#include "element/NodePair.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

/// A massless section between two frame nodes at one point. Its deformations are the motion of
/// the second node against the first, along and about the local axes, with x as the section's
/// normal.
class ZeroLengthSection final : public FixedNodeElement {
public:
    static constexpr int classTag = 20;

    struct Parameters {
        int dimension = 0;
        std::array<int, 2> nodes{};
        LocalAxes::Orientation orientation = {};
        int doRayleigh = 1; ///< only 1 switches Rayleigh damping on
    };

    ZeroLengthSection();
    ZeroLengthSection(int tag, const Parameters& parameters,
                      const SectionForceDeformation& original);

    const char* getClassType() const override { return "ZeroLengthSection"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override { return section->revertToLastCommit(); }
    int revertToStart() override { return section->revertToStart(); }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getInitialStiffSensitivity(int gradIndex) override;
    bool formsInitialStiffSensitivity() const override { return true; }
    bool formsInitialStiffCoordinateSensitivity() const override { return true; }
    /// Its nodes coincide: where they are changes nothing.
    bool givesCoordinateSensitivity() const override { return true; }
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { GlobalForce = 1, BasicForce, Deformation };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return doRayleigh == 1; }
    NodePair ends() const { return {node(0), node(1)}; }

    void setTransformation(NodeLayout layout);
    const Vector& deformationsUnder(const NodePair::Motion& motion);
    const Matrix& toNodes(const Matrix& sectionMatrix) const;
    const Vector& toNodes(const Vector& resultants) const;

    int dimension = 0;
    int doRayleigh = 0;
    LocalAxes transformation;
    std::unique_ptr<SectionForceDeformation> section;
    /// Maps the element's displacements to the section's deformations.
    Matrix sectionTransformation;
    /// Work space of `deformationsUnder`.
    Vector sectionDeformation;
};

} // namespace velmora
