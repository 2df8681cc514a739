#pragma once

#include "element/FixedNodeElement.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// What the elements of an acoustic fluid, its boundaries and its interface with a solid share
/// beyond their matrices: no state of their own but that of their materials, no element loads, no
/// responses but force and stiffness, no parameters but those their materials take, and no record.
/// A subclass gives the names its messages use.
class WaveFieldElement : public FixedNodeElement {
public:
    /// How the messages spell the class, and what `transfer` calls it.
    struct Messages {
        const char* name;
        const char* parameterName;
        const char* kind;
    };

    WaveFieldElement(int tag, int classTag, std::span<const int> nodeTags, const Messages& messages)
        : FixedNodeElement(tag, classTag, nodeTags), messages(messages) {}

    int revertToLastCommit() override { return 0; }
    int commitState() override;

    const Matrix& getInitialStiff() const override { return getTangentStiff(); }

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    /// The header, and no response whatever the words.
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Hands the words after "material" to the materials; any other parameter is refused.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;

    void Print(VLM_Stream& out, int flag) override;
    /// The object broker makes no such element, so a saved one could not come back.
    int transfer(Transfer& io) override;

protected:
    /// Abandons the construction unless `material` is an acoustic medium.
    void requireAcousticMedium(const NDMaterial& material) const;
    /// Fails unless every node has three coordinates and one DOF, the pressure.
    int requirePressureNodes() const;

    /// The parameter of the materials that the words name; -1 where there is none.
    virtual int setMaterialParameter(Words, Parameter&) { return -1; }
    /// Activates the parameter `id` of the materials, 0 for none; negative on failure.
    virtual int activateMaterialParameter(int) { return 0; }

    Messages messages;
    int activeParameter = 0;
};

} // namespace velmora
