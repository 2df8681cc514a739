/*
 * Adds a load vector, scaled or constant, to the unbalanced load of one node, and does the same
 * for its derivative. The node is looked up by tag on first use and kept until the domain is set
 * or the load is transferred. Parameters name components from 1, while the vector counts from 0.
 */
#include "domain/loads/NodalLoad.h"

#include <algorithm>

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"

namespace velmora {
namespace {

constexpr int numParameters = 6;

} // namespace

NodalLoad::NodalLoad(int tag, int nodeTag, Vector load, bool isLoadConstant)
    : Load(tag, classTag), nodeTag(nodeTag), load(std::move(load)), konstant(isLoadConstant) {}

int NodalLoad::setDomain(Domain* domain) {
    theNode = nullptr;
    return domain ? Load::setDomain(domain) : 0;
}

int NodalLoad::applyLoad(double loadFactor) {
    return addToNode(load, konstant ? 1.0 : loadFactor);
}

// Product rule: the load times the factor's derivative, plus the factor for each component that is
// itself the parameter. With a load of (10, 0), factor 2, factor derivative 0.5 and component 1
// active, the result is (5, 0) + (2, 0) = (7, 0). A constant load gives (1, 0).
int NodalLoad::applyLoadSensitivity(double loadFactor, double factorSensitivity) {
    const double loadShare = konstant ? 0.0 : factorSensitivity;
    // Ids run up to 6 even for a shorter load, so those past its end must be left out before
    // indexing.
    const auto mapped = [&](int id) { return id >= 1 && id <= load.Size(); };
    if (std::ranges::none_of(activeComponents, mapped))
        return addToNode(load, loadShare);

    Vector derivative = load * loadShare;
    for (const int id : activeComponents)
        if (mapped(id))
            derivative(id - 1) += konstant ? 1.0 : loadFactor;
    return addToNode(derivative, 1.0);
}

int NodalLoad::addToNode(const Vector& forces, double factor) {
    // A failed lookup is not remembered, so it is tried again at the next application.
    if (!theNode && getDomain())
        theNode = getDomain()->getNode(nodeTag);
    if (theNode)
        return theNode->addunbalLoad(forces, factor);
    report("WARNING NodalLoad::applyLoad() - No associated Node node  for NodalLoad ");
    Print(theErrorStream, 0);
    return 0;
}

int NodalLoad::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    // Anything but a single digit becomes 0 and is refused below.
    const int component = word.size() == 1 ? toInt(word).value_or(0) : 0;
    if (component < 1 || component > numParameters)
        return -1;
    // A component beyond the load's has no value to tell, and an update leaves it as it is.
    if (component <= load.Size())
        return parameter.addObject(component, *this, load(component - 1));
    return parameter.addObject(component, *this);
}

int NodalLoad::updateParameter(int id, Information& info) {
    if (id < 1 || id > numParameters)
        return -1;
    if (id <= load.Size())
        load(id - 1) = info.doubleValue;
    return 0;
}

int NodalLoad::activateParameter(int id) {
    activeComponents.activate(id);
    return 0;
}

void NodalLoad::Print(VLM_Stream& out, int) {
    out << "Nodal Load: " << nodeTag;
    if (load.Size() > 0)
        out << " load : " << load;
}

int NodalLoad::transfer(Transfer& io) {
    theNode = nullptr;
    int size = load.Size();
    // The size travels first, because the receiver must resize its vector before the values are
    // read into it.
    if (io.id(getDbTag(), tagField(), nodeTag, size, konstant, loadPatternTag) < 0 ||
        !io.resize(size, load))
        return io.fail(-1, "NodalLoad::sendSelf - failed to send data\n",
                       "NodalLoad::recvSelf() - failed to recv data\n");
    if (io.vector(getDbTag(), load) < 0)
        return io.fail(-1, "NodalLoad::sendSelf - failed to Load data\n",
                       "NodalLoad::recvSelf() - failed to recv load\n");
    return 0;
}

} // namespace velmora
