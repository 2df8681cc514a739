/*
 * Supplies common behaviour for surface elements whose matrices and forces come from subclasses.
 * Commits go to the base class, while force and stiffness queries and printing call the virtual
 * methods, so they show what the subclass computes. Parameter requests are refused, and saving or
 * restoring fails. The texts in `messages` give the reports the subclass's own spelling.
 */
#include "element/continuum/surface/SurfaceQuadElement.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

int SurfaceQuadElement::commitState() {
    // A failure is reported but still returned, so the caller sees the base class's code.
    const int result = Element::commitState();
    if (result != 0)
        report(messages.name, "::commitState () - failed in base class");
    return result;
}

std::unique_ptr<Response> SurfaceQuadElement::setResponse(Words, VLM_Stream& output) {
    // Built for what it writes to the output; it lasts until the return, and no response object is
    // handed back.
    ElementOutput description(*this, output, messages.name);
    return nullptr;
}

int SurfaceQuadElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    // The ids are fixed here, 1 for force and 2 for stiffness; another id gives -1 and leaves
    // `info` untouched.
    case 1: return info.setVector(getResistingForce());
    case 2: return info.setMatrix(getTangentStiff());
    default: return -1;
    }
}

int SurfaceQuadElement::setParameter(Words words, Parameter&) {
    // The element holds no material to hand a parameter to.
    if (wordAt(words, 0).find("material") == std::string_view::npos)
        report(messages.parameterName, " can not setParameter!", "\n");
    return -1;
}

int SurfaceQuadElement::updateParameter(int, Information&) {
    return fail(-1, "warnning: ", messages.parameterName, " can not updateParameter!", "\n");
}

int SurfaceQuadElement::activateParameter(int id) {
    // The id is stored before it is judged, and the result is 0 even when a message is given. Thus
    // 50 and -1 are reported, while 0, 1 and 101 pass silently.
    activeParameter = id;
    if ((id >= 2 && id <= 100) || id < 0)
        report(messages.parameterName, "::activateParameter() -- unknown parameter ", "\n");
    return 0;
}

void SurfaceQuadElement::Print(VLM_Stream& out, int flag) {
    out << messages.name << ", element id:  " << getTag() << "\n"
        << "Connected external nodes:  ";
    for (int i = 0; i < externalNodes.Size(); ++i)
        out << externalNodes(i) << " ";
    out << "\n";
    // Flag 1 prints the force and stops; other values print the nodes instead.
    if (flag == 1) {
        out << getResistingForce();
        return;
    }
    for (Node* each : getNodePtrs())
        each->Print(out, 0);
}

int SurfaceQuadElement::transfer(Transfer& io) {
    return fail(-1, messages.name, io.pick("::sendSelf", "::recvSelf"), " - this ", messages.kind,
                " element cannot be saved\n");
}

} // namespace velmora
