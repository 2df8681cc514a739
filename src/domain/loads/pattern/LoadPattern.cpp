/*
 * Stores nodal loads, elemental loads and constraints, and applies them to the model at one factor
 * taken from the time series. Two ordered indexes, by node and by element, mirror the load stores,
 * so that the loads on one target can be found or removed without a full search. Adding and
 * removing keep store and index in step, and `indexLoads` rebuilds both indexes after a bulk
 * change. `applyLoad` sets the factor that reapplying and the sensitivity calls use later, so it
 * has to come first.
 */
#include "domain/loads/pattern/LoadPattern.h"

#include "domain/loads/series/TimeSeries.h"

#include <limits>
#include <vector>

namespace velmora {
namespace {

/// Visits every component, and gives the lowest result.
template <class Component, class Operation>
int forEach(MapOfTaggedObjects<Component>& store, Operation operation) {
    // Starting from 0 means that positive results and an empty store both read as success. A
    // failing component does not stop the visit.
    int result = 0;
    for (Component& component : store)
        result = std::min(result, operation(component));
    return result;
}

template <class Component>
std::unique_ptr<Component> takeOut(MapOfTaggedObjects<Component>& store, int tag) {
    // Cuts the component's ties to the domain before handing it over. The index is left alone, so
    // callers that keep one must erase the entry themselves.
    std::unique_ptr<Component> component = store.removeComponent(tag);
    if (component) {
        component->setDomain(nullptr);
        component->releasePointers();
    }
    return component;
}

/// Removes the loads that the index lists for a node or an element.
template <class Component, class Index>
void removeListed(MapOfTaggedObjects<Component>& store, Index& index, int target) {
    // Pairs sort by target and then by load tag, so the smallest int finds the first load on the
    // target. With entries (3,7), (5,1), (5,4), (6,2) and target 5, the loop starts at (5,1),
    // removes two loads and stops at (6,2). The loads taken out are destroyed at once, as nothing
    // keeps them.
    auto entry = index.lower_bound({target, std::numeric_limits<int>::min()});
    for (; entry != index.end() && entry->first == target; entry = index.erase(entry))
        takeOut(store, entry->second);
}

} // namespace

std::unique_ptr<LoadPattern> LoadPattern::getCopy() const {
    // The copy gets neither a domain nor components, but it does take over the state of the load:
    // its factor, whether it is applied and whether it is held.
    auto copy = std::make_unique<LoadPattern>(getTag(), scaleFactor);
    copy->loadFactor = loadFactor;
    copy->applied = applied;
    copy->followsTime = followsTime;
    copy->series = series;
    return copy;
}

int LoadPattern::setDomain(Domain* domain) {
    const auto join = [domain](DomainComponent& component) { return component.setDomain(domain); };
    return std::min({forEach(nodalLoads, join), forEach(elementalLoads, join), forEach(sps, join),
                     DomainComponent::setDomain(domain)});
}

template <class Component>
bool LoadPattern::add(MapOfTaggedObjects<Component>& store, std::unique_ptr<Component>& component,
                      const char* operation) {
    // Taken before the move, because an accepted component leaves the caller's pointer empty while
    // its domain and pattern tag are still to be set.
    Component& added = *component;
    if (!store.addComponent(std::move(component))) {
        report("WARNING: LoadPattern::", operation, "() - load could not be added\n");
        return false;
    }
    if (getDomain())
        added.setDomain(getDomain());
    added.setLoadPatternTag(getTag());
    return true;
}

bool LoadPattern::addNodalLoad(std::unique_ptr<NodalLoad>&& load) {
    // The tags must be read before `add` moves the load away. They enter the index only once the
    // store has accepted the load, so a refused duplicate leaves no entry behind.
    const std::pair entry(load->getNodeTag(), load->getTag());
    if (!add(nodalLoads, load, "addNodalLoad"))
        return false;
    loadsByNode.insert(entry);
    return true;
}

bool LoadPattern::addElementalLoad(std::unique_ptr<ElementalLoad>&& load) {
    const std::pair entry(load->getElementTag(), load->getTag());
    if (!add(elementalLoads, load, "addElementalLoad"))
        return false;
    loadsByElement.insert(entry);
    return true;
}

bool LoadPattern::addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp) {
    return add(sps, sp, "addSP_Constraint");
}

std::unique_ptr<NodalLoad> LoadPattern::removeNodalLoad(int tag) {
    auto load = takeOut(nodalLoads, tag);
    // The index entry is built from the node tag of the load just taken out, so that tag must not
    // change while the load is in the store.
    if (load)
        loadsByNode.erase({load->getNodeTag(), tag});
    return load;
}

std::unique_ptr<ElementalLoad> LoadPattern::removeElementalLoad(int tag) {
    auto load = takeOut(elementalLoads, tag);
    if (load)
        loadsByElement.erase({load->getElementTag(), tag});
    return load;
}

std::unique_ptr<SP_Constraint> LoadPattern::removeSP_Constraint(int tag) {
    return takeOut(sps, tag);
}

void LoadPattern::removeLoadsAtNode(int nodeTag) {
    removeListed(nodalLoads, loadsByNode, nodeTag);
}

void LoadPattern::removeLoadsOnElement(int elementTag) {
    removeListed(elementalLoads, loadsByElement, elementTag);
}

void LoadPattern::clearAll() {
    elementalLoads.clearAll();
    nodalLoads.clearAll();
    sps.clearAll();
    // With the stores now empty, this just clears both indexes.
    indexLoads();
}

void LoadPattern::indexLoads() {
    loadsByNode.clear();
    for (const NodalLoad& load : nodalLoads)
        loadsByNode.emplace(load.getNodeTag(), load.getTag());
    loadsByElement.clear();
    for (const ElementalLoad& load : elementalLoads)
        loadsByElement.emplace(load.getElementTag(), load.getTag());
}

int LoadPattern::addMotion(std::shared_ptr<GroundMotion>, int) {
    return fail(-1, "LoadPattern::addMotion() - cannot add GroundMotion - use MultiSupport Pattern "
                    "instead\n");
}

int LoadPattern::applyLoad(double pseudoTime) {
    // A held pattern keeps its factor, and so does one without a series. With a series value of
    // 0.5 and a scale factor of 2, the loads and constraints are applied at 1.0.
    if (series && followsTime)
        loadFactor = series->getFactor(pseudoTime) * scaleFactor;
    applied = true;
    const auto apply = [this](Load& load) { return load.applyLoad(loadFactor); };
    return std::min(
        {forEach(nodalLoads, apply), forEach(elementalLoads, apply), applyConstraints(loadFactor)});
}

int LoadPattern::reapplyElementLoads() {
    // Reads 0 for a pattern that was withdrawn or has no series, so there is nothing to give back
    // to the elements then.
    const double factor = getLoadFactor();
    if (factor == 0)
        return 0;
    return forEach(elementalLoads,
                   [factor](ElementalLoad& load) { return load.applyLoad(factor); });
}

bool LoadPattern::changesBetween(double from, double to) const {
    // Compares the unscaled factors exactly, so even a tiny difference counts as a change. A held
    // pattern or one without a series never changes.
    return series && followsTime && series->getFactor(from) != series->getFactor(to);
}

int LoadPattern::applyConstraints(double argument) {
    return forEach(sps, [argument](SP_Constraint& sp) { return sp.applyConstraint(argument); });
}

int LoadPattern::applyLoadSensitivity(double pseudoTime) {
    if (!series)
        return 0;
    // The factor of a held pattern no longer depends on the series, so its rate is 0. `loadFactor`
    // is the one from the last `applyLoad`; it is not worked out again for `pseudoTime`.
    const double rate = followsTime ? series->getFactorSensitivity(pseudoTime) * scaleFactor : 0.0;
    return forEach(nodalLoads,
                   [&](NodalLoad& load) { return load.applyLoadSensitivity(loadFactor, rate); });
}

const Vector& LoadPattern::getExternalForceSensitivity(int gradNumber) {
    // A load on node 7 that reports components 1 and 3 adds 7, 1, 7, 3. The result is kept in a
    // member so that a reference to it can be returned.
    std::vector<double> pairs;
    for (const NodalLoad& load : nodalLoads) {
        for (const int component : load.getExternalForceSensitivity(gradNumber)) {
            pairs.push_back(load.getNodeTag());
            pairs.push_back(component);
        }
    }
    return forceSensitivity = pairs.empty() ? Vector(1) : Vector(pairs);
}

bool LoadPattern::warnWithoutSeries() const {
    if (!series)
        report("set/update/activate parameter is illegaly called in LoadPattern \n");
    return !series;
}

int LoadPattern::setParameter(Words words, Parameter& parameter) {
    using Limits = std::numeric_limits<int>;
    if (warnWithoutSeries())
        return 0;
    const std::string_view subject = wordAt(words, 0);
    if (mentions(subject, "randomProcessDiscretizer"))
        return words.size() > 1 ? series->setParameter(wordsAfter(words, 1), parameter) : -1;

    // Past this point the words are a subject, the tag of a node or element, and at least one more
    // word for the load itself.
    const std::optional<int> tag = toInt(wordAt(words, 1));
    if (!tag || words.size() <= 2)
        return -1;
    Load* load = nullptr;
    if (mentions(subject, "loadAtNode")) {
        // Takes the load with the highest tag on the node, whereas the element branch takes the
        // lowest. With loads 2 and 9 on node 5, the search ends just past (5,9) and steps back to
        // it. The test against `begin` keeps it from stepping back before the first entry.
        auto last = loadsByNode.upper_bound({*tag, Limits::max()});
        if (last != loadsByNode.begin() && (--last)->first == *tag)
            load = nodalLoads.getComponentPtr(last->second);
    } else if (mentions(subject, "elementPointLoad") || mentions(subject, "elementLoad")) {
        const auto first = loadsByElement.lower_bound({*tag, Limits::min()});
        if (first != loadsByElement.end() && first->first == *tag)
            load = elementalLoads.getComponentPtr(first->second);
    }
    return load ? load->setParameter(wordsAfter(words, 2), parameter) : -1;
}

int LoadPattern::updateParameter(int, Information&) {
    warnWithoutSeries();
    report("LoadPattern::updateParameter -- no parameters defined, this method should not be "
           "called\n");
    return 0;
}

int LoadPattern::activateParameter(int) {
    warnWithoutSeries();
    report("LoadPattern::activateParameter -- no parameters defined, this method should not be "
           "called\n");
    return 0;
}

void LoadPattern::Print(VLM_Stream& out, int flag) {
    out << "Load Pattern: " << getTag() << "\n";
    out << "  Scale Factor: " << scaleFactor << "\n";
    if (series)
        series->Print(out, flag);
    out << "  Nodal Loads: \n";
    nodalLoads.Print(out, flag);
    out << "\n  Elemental Loads: \n";
    elementalLoads.Print(out, flag);
    out << "\n  Single Point Constraints: \n";
    sps.Print(out, flag);
}

} // namespace velmora
