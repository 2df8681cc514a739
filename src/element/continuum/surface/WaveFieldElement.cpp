/*
 * Gives the elements of an acoustic fluid the behaviour that does not depend on their matrices:
 * commits, responses, parameters, node checks, printing and the refusal to be saved. Parameter
 * calls pass through here to the virtual hooks setMaterialParameter and activateMaterialParameter,
 * which a subclass overrides to reach its materials. The checks of material and nodes are there
 * for subclasses to call, and messages use the names that the subclass handed to the constructor.
 */
#include "element/continuum/surface/WaveFieldElement.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "material/nd/elastic/AcousticMedium.h"

namespace velmora {

int WaveFieldElement::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        report(messages.name, "::commitState () - failed in base class");
    return result;
}

std::unique_ptr<Response> WaveFieldElement::setResponse(Words, VLM_Stream& output) {
    ElementOutput description(*this, output, messages.name);
    return nullptr;
}

int WaveFieldElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case 1: return info.setVector(getResistingForce());
    case 2: return info.setMatrix(getTangentStiff());
    default: return -1;
    }
}

int WaveFieldElement::setParameter(Words words, Parameter& parameter) {
    // The word needs only to contain "material", so "materials" passes as well; the words after it
    // go on to the hook.
    if (wordAt(words, 0).find("material") == std::string_view::npos) {
        report(messages.parameterName, " can not setParameter!", "\n");
        return -1;
    }
    return setMaterialParameter(wordsAfter(words, 1), parameter);
}

int WaveFieldElement::updateParameter(int, Information&) {
    return fail(-1, "warnning: ", messages.parameterName, " can not updateParameter!", "\n");
}

// Ids above 100 are shifted down for the materials: 101 activates their parameter 1, 250 their
// parameter 150. Zero goes through unshifted, so that the materials drop their active parameter
// too. A negative answer of theirs comes back as -1, anything else as 0.
int WaveFieldElement::activateParameter(int id) {
    activeParameter = id;
    // 1 is the element's own, which it does not vary; above 100 the materials' numbers follow.
    if (id == 0 || id > 100)
        return activateMaterialParameter(id == 0 ? 0 : id - 100) < 0 ? -1 : 0;
    if (id != 1)
        report(messages.parameterName, "::activateParameter() -- unknown parameter ", "\n");
    return 0;
}

// The tags must be equal, so a material with a tag of its own is refused even if its class derives
// from AcousticMedium.
void WaveFieldElement::requireAcousticMedium(const NDMaterial& material) const {
    // A generic material cannot answer its type, so the class tells.
    if (material.getClassTag() != AcousticMedium::classTag)
        fatalError(messages.name, "::", messages.name, " - incompatible material model\n");
}

int WaveFieldElement::requirePressureNodes() const {
    if (!nodesHaveDOF(1) || !nodesHaveCoordinates(3))
        return fail(-1, "FATAL ERROR ", messages.name, " (tag: ", getTag(),
                    " ), needs nodes of three coordinates and one DOF\n");
    return 0;
}

void WaveFieldElement::Print(VLM_Stream& out, int flag) {
    out << messages.name << ", element id:  " << getTag() << "\n"
        << "Connected external nodes:  ";
    for (int i = 0; i < externalNodes.Size(); ++i)
        out << externalNodes(i) << " ";
    out << "\n";
    if (flag == 1) {
        out << getResistingForce();
        return;
    }
    for (Node* each : getNodePtrs())
        each->Print(out, 0);
}

int WaveFieldElement::transfer(Transfer& io) {
    return fail(-1, messages.name, io.pick("::sendSelf", "::recvSelf"), " - this ", messages.kind,
                " element cannot be saved\n");
}

} // namespace velmora
