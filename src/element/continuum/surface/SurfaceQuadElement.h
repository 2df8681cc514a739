#pragma once

#include "element/FixedNodeElement.h"

namespace velmora {

/// What the quadrilateral boundary and interface elements share beyond their matrices: no state of
/// their own, no element loads, no responses but force and stiffness, no parameters, and no record.
/// A subclass gives the names its messages use.
class SurfaceQuadElement : public FixedNodeElement {
public:
    /// How the messages spell the class, and what `transfer` calls it.
    struct Messages {
        const char* name;
        const char* parameterName;
        const char* kind;
    };

    SurfaceQuadElement(int tag, int classTag, std::span<const int> nodeTags,
                       const Messages& messages)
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

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;

    void Print(VLM_Stream& out, int flag) override;
    /// The object broker makes no such element, so a saved one could not come back.
    int transfer(Transfer& io) override;

protected:
    Messages messages;
    int activeParameter = 0;
};

} // namespace velmora
