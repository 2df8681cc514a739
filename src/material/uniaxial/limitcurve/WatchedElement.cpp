/*
 * Looks up an element and node displacements by tag, creating each element response on first use
 * and keeping it while the element stays the same.
 */
#include "material/uniaxial/limitcurve/WatchedElement.h"

#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

namespace velmora {

Element* WatchedElement::find(Domain& domain) {
    Element* found = domain.getElement(eleTag);
    // The cached responses were made by the previous element, so they are dropped when the lookup
    // gives another one or null.
    if (found != element.get()) {
        element = found;
        deformationResponse.reset();
        forceResponse.reset();
    }
    return found;
}

const Vector* WatchedElement::read(std::unique_ptr<Response>& response, std::string_view word,
                                   int minimum) {
    if (!element)
        return nullptr;
    if (!response) {
        DummyStream unwanted;
        const std::string_view words[] = {word};
        response = element->setResponse(words, unwanted);
        if (!response)
            return nullptr;
    }
    // The response is evaluated at every read; only the object is cached, not its values.
    if (response->getResponse() < 0)
        return nullptr;
    const Vector& values = response->getInformation().getData();
    return values.Size() >= minimum ? &values : nullptr;
}

bool trialDispDifference(Domain& domain, int ndI, int ndJ, int dof, double& difference) {
    const Node* nodeI = domain.getNode(ndI);
    const Node* nodeJ = domain.getNode(ndJ);
    // Checking everything before the assignment leaves the caller's value untouched on failure.
    if (!nodeI || !nodeJ || dof < 0)
        return false;
    const Vector& uI = nodeI->getTrialDisp();
    const Vector& uJ = nodeJ->getTrialDisp();
    if (dof >= uI.Size() || dof >= uJ.Size())
        return false;
    difference = uJ(dof) - uI(dof);
    return true;
}

} // namespace velmora
