/*
 * Takes elements and nodes out of a domain while keeping the objects alive, and then clears away
 * the loads and constraints that acted on them. Each removal notes its tag in a set of new
 * removals, and removeLoadsAndConstraints works through those sets and empties them, so callers
 * remove first and clean up once afterwards. Log lines go to one file, which exists from the first
 * successful openLog.
 */
#include "recorder/element/Removals.h"

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/loads/NodalLoad.h"
#include "domain/loads/pattern/LoadPattern.h"

namespace velmora {

// The weak pointer keeps nothing alive: once the last holder lets go, the next call starts again
// with no removals and no log.
std::shared_ptr<Removals> Removals::shared() {
    static std::weak_ptr<Removals> current;
    std::shared_ptr<Removals> removals = current.lock();
    if (!removals)
        current = removals = std::make_shared<Removals>();
    return removals;
}

Removals::~Removals() = default;

const Element* Removals::removeElement(Domain& domain, int tag) {
    Element* element = domain.getElement(tag);
    if (!element)
        return nullptr;
    element->revertToStart();
    // The map now owns the element, so the returned pointer stays valid. Being a multimap, it also
    // accepts a later element with the same tag without destroying the first.
    elements.emplace(tag, domain.removeElement(tag));
    newElements.insert(tag);
    return element;
}

bool Removals::removeNode(Domain& domain, int tag) {
    Node* node = domain.getNode(tag);
    // Elements must go before their nodes, since a node that is still in use is refused.
    if (!node || !node->getElements().empty())
        return false;
    node->revertToStart();
    nodes.emplace(tag, domain.removeNode(tag));
    newNodes.insert(tag);
    return true;
}

void Removals::removeLoadsAndConstraints(Domain& domain) {
    if (newElements.empty() && newNodes.empty())
        return;

    for (LoadPattern& pattern : domain.getLoadPatterns()) {
        for (const ElementalLoad& load : pattern.getElementalLoads()) {
            if (!newElements.contains(load.getElementTag()))
                continue;
            report("RemoveRecorder::elimElem() -3 removing  eleLoad\n");
            domain.removeElementalLoad(load.getTag(), pattern.getTag());
        }
        for (const NodalLoad& load : pattern.getNodalLoads())
            if (newNodes.contains(load.getNodeTag()))
                domain.removeNodalLoad(load.getTag(), pattern.getTag());
        for (const SP_Constraint& sp : pattern.getSPs())
            if (newNodes.contains(sp.getNodeTag()))
                constraints.push_back(domain.removeSP_Constraint(sp.getTag(), pattern.getTag()));
    }
    // Constraints held by the domain itself, not by a load pattern, are removed without a pattern
    // tag.
    for (const int tag : newNodes)
        for (const SP_Constraint* sp : domain.getSPsAtNode(tag))
            constraints.push_back(domain.removeSP_Constraint(sp->getTag()));
    // Losing either end is enough to end a multi-point constraint.
    for (const MP_Constraint& mp : domain.getMPs())
        if (newNodes.contains(mp.getNodeConstrained()) || newNodes.contains(mp.getNodeRetained()))
            constraints.push_back(domain.removeMP_Constraint(mp.getTag()));

    newElements.clear();
    newNodes.clear();
}

bool Removals::openLog(std::string_view fileName) {
    // A log that fails to open is discarded, so that a later call can try another name.
    if (!logFile && !logFile.emplace(fileName).begin())
        logFile.reset();
    return logFile.has_value();
}

void Removals::restartLog() {
    if (logFile && !logFile->begin())
        report("WARNING RemoveRecorder::restart() - could not open file ", logFile->getName(),
               "\n");
}

// Having no log counts as success, so callers need not check for one.
int Removals::log(double time, const char* what, int tag) {
    if (!logFile)
        return 0;
    logFile->stream() << time << ' ' << what << ' ' << tag;
    return logFile->endLine();
}

} // namespace velmora
