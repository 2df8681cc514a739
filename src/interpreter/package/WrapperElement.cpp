#include "interpreter/package/WrapperElement.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"

namespace velmora {

WrapperElement::WrapperElement(std::string_view name, RecordPtr<VLM_ElementRecord> filledRecord)
    : FixedNodeElement(filledRecord->tag, classTag,
                       std::span<const int>(filledRecord->nodeTags, filledRecord->numNodes)),
      name(name), record(std::move(filledRecord)) {}

int WrapperElement::setDomain(Domain* domain) {
    for (int tag : externalNodes)
        if (domain != nullptr && domain->getNode(tag) == nullptr)
            return fail(-1, "WARNING WrapperElement::setDomain(Domain *theDomain) - node: ", tag,
                        " does not exist in domain for ele WrapperElement tag: ", getTag(),
                        " Nodes: ", externalNodes);
    return FixedNodeElement::setDomain(domain);
}

int WrapperElement::connect() {
    const int size = getNumDOF();
    if (size != Element::getNumDOF())
        return fail(-1, "WARNING WrapperElement::setDomain(Domain *theDomain) - ", name, " ",
                    getTag(), " has ", size, " DOFs but its nodes have ", Element::getNumDOF(),
                    "\n");
    if (residual.Size() != size) {
        residual = spareResidual = Vector(size);
        tangent = mass = Matrix(size, size);
    }
    return 0;
}

int WrapperElement::update() {
    const int error = call(VLM_UPDATE);
    if (!initial)
        initial = tangent;
    return error;
}

int WrapperElement::commitState() {
    Element::commitState();
    return call(VLM_COMMIT);
}

const Matrix& WrapperElement::getMass() const {
    spareResidual = residual;
    callRoutine(*record, VLM_FORM_MASS, mass.data(), spareResidual.data());
    return mass;
}

void WrapperElement::Print(VLM_Stream& stream, int) {
    stream << "WrapperElement tag: " << getTag() << " Nodes: " << externalNodes;
}

int WrapperElement::transfer(Transfer& io) {
    return fail(-1, "WrapperElement::", io.sending() ? "sendSelf" : "recvSelf",
                "() - not yet implemented\n");
}

} // namespace velmora
