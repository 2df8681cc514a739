/*
 * Finds the loaded element when the domain is set and afterwards hands it this load on each
 * application. The element asks back through getData for the type and the unscaled values. While
 * no element is found, applying does nothing and returns 0.
 */
#include "domain/loads/ElementalLoad.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Element.h"

namespace velmora {

ElementalLoad::ElementalLoad(int tag, int classTag, int eleTag, Vector data)
    : Load(tag, classTag), eleTag(eleTag), data(std::move(data)) {}

int ElementalLoad::setDomain(Domain* domain) {
    // A null domain drops the element, so no pointer into the old domain is kept.
    theElement = domain ? domain->getElement(eleTag) : nullptr;
    if (domain && !theElement)
        report("WARNING - ElementalLoad::setDomain - no ele with tag ", eleTag,
               " exists in the domain\n");
    return Load::setDomain(domain);
}

int ElementalLoad::applyLoad(double loadFactor) {
    return theElement ? theElement->addLoad(*this, loadFactor) : 0;
}

int ElementalLoad::applyLoad(const Vector& loadFactors) {
    return theElement ? theElement->addLoad(*this, loadFactors) : 0;
}

// The class tag doubles as the type code, so a subclass must pass its Type value as its class tag.
const Vector& ElementalLoad::getData(int& type, double) const {
    type = getClassTag();
    return data;
}

const Vector& ElementalLoad::getSensitivityData(int) const {
    static const Vector zeros(10);
    return zeros;
}

int ElementalLoad::transfer(Transfer& io) {
    // The object broker makes no load of this kind, so a saved one could not come back.
    return fail(-1, getClassType(), io.pick("::sendSelf", "::recvSelf"), " - the load on element ",
                eleTag, " cannot be saved, as no restore could make it again\n");
}

int ElementalLoad::checked(const Transfer& io, int result) const {
    if (result < 0)
        report(getClassType(),
               io.pick("::sendSelf - failed to send data\n", "::recvSelf - failed to recv data\n"));
    return result;
}

} // namespace velmora
