// The stores of the Domain: adding, finding and removing components.

#include "domain/Domain.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "domain/CurrentState.h"
#include "domain/DomainArchive.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/loads/NodalLoad.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Recorder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <type_traits>

namespace velmora {

namespace {

// Writes the parts to the error stream and always returns false, so that an add method can report
// and refuse in one return statement.
template <class... Parts>
bool refuse(Parts&&... parts) {
    static_cast<void>((theErrorStream << ... << parts));
    return false;
}

/// Stores a component whose tag is free and lets it `join`. When that fails or is abandoned, the
/// component goes back to the caller. It is stored first so that it can be found while it joins.
template <class T, class Join>
bool admit(MapOfTaggedObjects<T>& store, std::unique_ptr<T>& component, Join join) {
    // The reference outlives the move into the store, since only the pointer changes hands; join
    // and the lookups by tag below rely on that.
    T& stored = *component;
    store.addComponent(std::move(component));
    try {
        if (join(stored) >= 0)
            return true;
    } catch (...) {
        // Hands the component back before the exception goes on, so that the caller's pointer owns
        // it again, as after a plain refusal.
        component = store.removeComponent(stored.getTag());
        throw;
    }
    // DomainArchive::rebuildComponents reads the tag of a refused component through the pointer it
    // passed in, so that pointer must be filled again here.
    component = store.removeComponent(stored.getTag());
    return false;
}

// Lets the component join by its setDomain alone, and calls domainChange only after it has been
// accepted.
template <class T>
bool admit(Domain& domain, MapOfTaggedObjects<T>& store, std::unique_ptr<T>& component) {
    if (!admit(store, component, [&domain](T& joining) { return joining.setDomain(&domain); }))
        return false;
    domain.domainChange();
    return true;
}

/// Makes room for one more entry, so that adding it cannot fail.
template <class T>
void makeRoomForOne(std::vector<T>& entries) {
    // Doubles the capacity, with a least size of 4: a full vector of 4 gets room for 8, and one
    // without storage gets room for 4. Calling it again before the entry is added changes nothing,
    // which matters for an element that names a node twice.
    if (entries.size() == entries.capacity())
        entries.reserve(std::max<std::size_t>(2 * entries.capacity(), 4));
}

/// The key of an entry of an ordered map or set.
template <class Index>
const typename Index::key_type& keyOf(const typename Index::value_type& entry) {
    // A set stores the keys themselves as its entries, while a map stores pairs whose first part
    // is the key.
    if constexpr (std::is_same_v<typename Index::key_type, typename Index::value_type>)
        return entry;
    else
        return entry.first;
}

/// The first entry of an ordered index whose key is not before `key`, as `lower_bound` finds it.
/// A model is mostly made node after node, so that a key goes at the end of an index by node or
/// just before its last entry: there it is found without a search.
template <class Index>
typename Index::iterator placeOf(Index& index, const typename Index::key_type& key) {
    const auto before = index.key_comp();
    auto place = index.end();
    // With keys 1, 3 and 5, key 6 passes at the first look and gets the end, and keys 4 and 5 pass
    // at the second look and get entry 5. Key 3 passes neither and is left to lower_bound. An
    // empty index gives its end at once, and a single entry that is not before the key is returned
    // when the loop reaches the beginning.
    for (int tried = 0; place != index.begin(); --place, ++tried) {
        if (before(keyOf<Index>(*std::prev(place)), key))
            return place;
        if (tried == 1)
            return index.lower_bound(key);
    }
    return place;
}

/// Emplaces an entry under `key` as `emplace` does, at the place that `placeOf` finds.
template <class Index, class... Mapped>
std::pair<typename Index::iterator, bool>
emplaceInOrder(Index& index, const typename Index::key_type& key, Mapped&&... mapped) {
    const auto place = placeOf(index, key);
    // The place is the first entry not before the key, so the key is already present exactly when
    // it is not before that entry either. The existing entry is then returned with false, which
    // tells admitIndexed not to erase it.
    if (place != index.end() && !index.key_comp()(key, keyOf<Index>(*place)))
        return {place, false};
    return {index.emplace_hint(place, key, std::forward<Mapped>(mapped)...), true};
}

/// Admits a component under entries made for it beforehand in an index, and takes out again
/// those that it made when the component is not admitted.
template <class Index, class Admit>
bool admitIndexed(Index& index,
                  std::initializer_list<std::pair<typename Index::iterator, bool>> entries,
                  Admit admit) {
    // Erases only the entries marked as made for this admission; one that was there before stays.
    // The iterators are used after admit has run, which ordered containers allow even if other
    // entries come and go meanwhile.
    const auto takeOut = [&] {
        for (const auto& [entry, made] : entries)
            if (made)
                index.erase(entry);
    };
    try {
        if (admit())
            return true;
    } catch (...) {
        takeOut();
        throw;
    }
    takeOut();
    return false;
}

/// What the parameters map before a removal, to tell afterwards which of them it took from.
class MappedObjects {
public:
    // Must be built before anything is removed. It copies the number of mapped objects of each
    // parameter, but holds the list of parameters by reference, so that list must outlive it.
    explicit MappedObjects(const std::vector<Parameter*>& parameters) : parameters(parameters) {
        for (const Parameter* parameter : parameters)
            counts.push_back(parameter->getNumObjects());
    }

    /// One line for the removal that names every parameter that lost an object in it.
    void reportLosses(const char* operation, const char* kind, int tag) const {
        std::string lost;
        int numLosing = 0;
        // Counts are matched to parameters by position, so the list must keep its order between
        // the snapshot and this call. A parameter whose count fell from 3 to 1 is named, and one
        // whose count stayed level or grew is passed over. If parameters 4 and 7 lose objects and
        // lostItsObjects holds for 7 alone, the text becomes "4, 7 (which maps nothing now)".
        for (std::size_t i = 0; i < counts.size() && i < parameters.size(); ++i) {
            const Parameter& parameter = *parameters[i];
            if (parameter.getNumObjects() >= counts[i])
                continue;
            lost.append(numLosing++ > 0 ? ", " : "").append(std::to_string(parameter.getTag()));
            if (parameter.lostItsObjects())
                lost.append(" (which maps nothing now)");
        }
        if (numLosing > 0)
            report("WARNING Domain::", operation, " - ", kind, " ", tag, " leaves parameter",
                   numLosing > 1 ? "s " : " ", lost,
                   ": a parameter maps only the objects it was given, and addToParameter gives "
                   "it others\n");
    }

private:
    const std::vector<Parameter*>& parameters;
    std::vector<int> counts;
};

// Takes a component out of its store, nulls the ComponentPtrs to it and marks the domain changed.
// A tag that is not in the store gives null and leaves the domain unmarked. Indices kept beside
// the store, such as spByNodeAndDOF, are left for the caller to update.
template <class T>
std::unique_ptr<T> dismiss(Domain& domain, MapOfTaggedObjects<T>& store, int tag) {
    std::unique_ptr<T> component = store.removeComponent(tag);
    if (component) {
        component->releasePointers();
        domain.domainChange();
    }
    return component;
}

// DOFs count from 0: a node with three DOFs has 0, 1 and 2.
bool hasDOF(const Node& node, int dof) {
    return dof >= 0 && dof < node.getNumberDOF();
}

bool checkConstrainedDOF(const Node& node, const SP_Constraint& sp) {
    return hasDOF(node, sp.getDOF_Number()) ||
           refuse("Domain::addSP_Constraint - cannot add as node with tag ", node.getTag(),
                  " does not have associated constrained DOF\n");
}

bool checkTiedDOFs(const Node& node, const ID& dofs) {
    // Stops at the first DOF the node lacks. The message counts DOFs from 1, and the sum is made
    // in long long so that the largest int does not overflow.
    for (int dof : dofs)
        if (!hasDOF(node, dof))
            return refuse("Domain::addMP_Constraint - cannot add as node with tag ", node.getTag(),
                          " does not have DOF ", dof + 1LL, "\n");
    return true;
}

} // namespace

Domain::Domain() : bounds(6), archive(std::make_unique<DomainArchive>(*this)) {}

// Empties the stores through clearAll while all members still exist, because elements and pressure
// constraints reach back into the domain as they are destroyed. currentDomain is reset only if it
// names this domain, so the end of a temporary one, such as DomainArchive::receive makes for its
// trial, does not clear a pointer to another.
Domain::~Domain() {
    clearAll();
    if (currentDomain == this)
        currentDomain = nullptr;
}

// After a refusal the caller's pointer still owns the node, whether its tag was taken or its
// setDomain failed.
bool Domain::addNode(std::unique_ptr<Node>&& node) {
    if (getNode(node->getTag()))
        return refuse("Domain::addNode - node with tag ", node->getTag(),
                      "already exists in model\n");
    widenBounds(node->getCrds());
    return admit(*this, nodes, node);
}

// Entries 0 to 2 hold the least coordinates and 3 to 5 the greatest. A point (2, -1) can lower
// entries 0 and 1 and raise 3 and 4, and leaves 2 and 5 alone. Removing a node does not shrink the
// box; clearAll resets it.
void Domain::widenBounds(const Vector& point) {
    for (int axis = 0; axis < std::min(point.Size(), 3); ++axis) {
        bounds(axis) = std::min(bounds(axis), point(axis));
        bounds(axis + 3) = std::max(bounds(axis + 3), point(axis));
    }
}

bool Domain::addElement(std::unique_ptr<Element>&& element) {
    // Needed after the admission, when the element pointer has been emptied into the store but the
    // object is still in place.
    Element& added = *element;
    for (int nodeTag : added.getExternalNodes())
        if (!getNode(nodeTag))
            return refuse("WARNING Domain::addElement - In element ", added.getTag(), "\n no Node ",
                          nodeTag, " exists in the domain\n");
    if (getElement(added.getTag()))
        return refuse("Domain::addElement - element with tag ", added.getTag(),
                      "already exists in model\n");
    // Each node has room for its new element before the element joins, so that an element that
    // joins is found from all of its nodes.
    for (int nodeTag : added.getExternalNodes())
        makeRoomForOne(getNode(nodeTag)->elements);

    // An element joins in two steps, setDomain and a first update. A failed update rejects the
    // element only if joinsInFirstUpdate says so, and the element is then detached again with a
    // null domain. Otherwise the failure is passed over and the element is kept.
    const auto join = [this](Element& joining) {
        int result = joining.setDomain(this);
        if (result < 0)
            return result;
        if (const int updated = joining.update(); updated < 0 && joining.joinsInFirstUpdate()) {
            joining.setDomain(nullptr);
            return updated;
        }
        return result;
    };
    if (!admit(elements, element, join))
        return false;

    // An element may name the same node twice. Its own entry is then the last in that node's list,
    // so a look at the back is enough to avoid a second one.
    for (Node* node : added.getNodePtrs())
        if (node->elements.empty() || node->elements.back() != &added)
            node->elements.push_back(&added);
    domainChange();
    return true;
}

bool Domain::addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp) {
    SP_Constraint& added = *sp;
    const Node* node = getNode(added.getNodeTag());
    if (!node)
        return refuse("Domain::addSP_Constraint - cannot add as node node with tag",
                      added.getNodeTag(), "does not exist in model\n");
    if (!checkConstrainedDOF(*node, added))
        return false;
    // A node and DOF pair can hold one constraint of the domain itself, and the index by this pair
    // enforces that. Constraints held by load patterns are not entered here, so a new one is not
    // compared with them.
    const std::pair key(added.getNodeTag(), added.getDOF_Number());
    const auto place = placeOf(spByNodeAndDOF, key);
    if (place != spByNodeAndDOF.end() && place->first == key)
        return refuse("Domain::addSP_Constraint - cannot add as node already constrained in that "
                      "dof by existing SP_Constraint\n",
                      added);
    if (getSP_Constraint(added.getTag()))
        return refuse("Domain::addSP_Constraint - cannot add as constraint with tag ",
                      added.getTag(), "already exists in model\n", added);
    // The search above found no equal key, so the entry is marked as made, and it goes out again
    // if the constraint cannot join.
    return admitIndexed(spByNodeAndDOF, {{spByNodeAndDOF.emplace_hint(place, key, &added), true}},
                        [&] { return admit(*this, sps, sp); });
}

bool Domain::addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp, int loadPatternTag) {
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    if (!pattern)
        return refuse("Domain::addSP_Constraint - cannot add as pattern with tag", loadPatternTag,
                      "does not exist in domain\n");
    // The DOF is checked only when the node exists; without the node, the decision is left to the
    // pattern.
    const Node* node = getNode(sp->getNodeTag());
    if (node && !checkConstrainedDOF(*node, *sp))
        return false;
    if (!pattern->addSP_Constraint(std::move(sp)))
        return refuse("Domain::addSP_Constraint - ", loadPatternTag,
                      "pattern could not add the SP_Constraint\n");
    domainChange();
    return true;
}

// Fixes the nodes that lie within tol of a plane. With axis 1, coordinate 0 and fixity (1, 1, 0),
// a free node at height 0 with three DOFs gets constraints on DOFs 0 and 1 and adds 2 to the
// returned count. A DOF is fixed only where fixity is exactly 1 and no constraint of the domain
// holds it yet.
int Domain::addSP_Constraint(int axis, double coordinate, const ID& fixity, double tol) {
    if (axis < 0)
        return -1;
    int count = 0;
    for (const Node& node : nodes) {
        const Vector& position = node.getCrds();
        // The negated comparison also skips a node whose distance is NaN. A node with too few
        // coordinates for the axis is skipped before its position is read.
        if (axis >= position.Size() || !(std::abs(position(axis) - coordinate) <= tol))
            continue;
        for (int dof = 0; dof < std::min(fixity.Size(), node.getNumberDOF()); ++dof) {
            if (fixity(dof) != 1 || spByNodeAndDOF.contains({node.getTag(), dof}))
                continue;
            if (addSP_Constraint(std::make_unique<SP_Constraint>(node.getTag(), dof, 0.0, true)))
                ++count;
            else
                report("WARNING could not add SP_Constraint to domain for node ", node.getTag());
        }
    }
    domainChange();
    return count;
}

bool Domain::addPressure_Constraint(std::unique_ptr<Pressure_Constraint>&& pc) {
    if (getPressure_Constraint(pc->getTag()))
        return refuse("Domain::addPressure_Constraint - cannot add as constraint with tag",
                      pc->getTag(), "already exists in model\n");
    return admit(*this, pcs, pc);
}

// Checks the nodes, the tag and the DOFs before touching the index, then enters the tag under both
// nodes. For constraint 7 that ties node 3 to node 5, mpTagsByNode gets (3, 7) and (5, 7), so the
// constraint is found from either end.
bool Domain::addMP_Constraint(std::unique_ptr<MP_Constraint>&& mp) {
    const Node* constrained = getNode(mp->getNodeConstrained());
    if (!constrained)
        return refuse("Domain::addMP_Constraint -cannot add as constrained node with tag",
                      mp->getNodeConstrained(), "does not exist in model\n");
    const Node* retained = getNode(mp->getNodeRetained());
    if (!retained)
        return refuse("Domain::addMP_Constraint - cannot add as retained node with tag",
                      mp->getNodeRetained(), "does not exist in model\n");
    const int tag = mp->getTag();
    if (getMP_Constraint(tag))
        return refuse("Domain::addMP_Constraint - cannot add as constraint with tag", tag,
                      "already exists in model");
    if (!checkTiedDOFs(*constrained, mp->getConstrainedDOF()) ||
        !checkTiedDOFs(*retained, mp->getRetainedDOFs()))
        return false;
    const auto underConstrained = emplaceInOrder(mpTagsByNode, {constrained->getTag(), tag});
    std::pair<decltype(mpTagsByNode)::iterator, bool> underRetained{};
    // The first entry is not yet in the care of admitIndexed, so a failure to make the second must
    // take it out here. When both nodes are the same, the second call finds the first entry and
    // returns it as not made, so that it is erased only once.
    try {
        underRetained = emplaceInOrder(mpTagsByNode, {retained->getTag(), tag});
    } catch (...) {
        if (underConstrained.second)
            mpTagsByNode.erase(underConstrained.first);
        throw;
    }
    return admitIndexed(mpTagsByNode, {underConstrained, underRetained},
                        [&] { return admit(*this, mps, mp); });
}

bool Domain::addLoadPattern(std::unique_ptr<LoadPattern>&& pattern) {
    if (getLoadPattern(pattern->getTag()))
        return refuse("Domain::addLoadPattern - cannot add as LoadPattern with tag",
                      pattern->getTag(), "already exists in model\n");
    return admit(*this, patterns, pattern);
}

bool Domain::addParameter(std::unique_ptr<Parameter>&& parameter) {
    Parameter& added = *parameter;
    // A parameter with tag 0 is given the domain but not stored: it gets no gradient index here
    // and remains with the caller whatever the result.
    if (added.getTag() == 0)
        return added.setDomain(this) >= 0;
    if (getParameter(added.getTag()))
        return refuse("Domain::addParameter - parameter with tag ", added.getTag(),
                      "already exists in model\n");
    // Room is made first because a push_back that failed after the admission would leave a stored
    // parameter missing from parametersByIndex.
    makeRoomForOne(parametersByIndex);
    if (!admit(parameters, parameter, [this](Parameter& p) { return p.setDomain(this); }))
        return false;
    // Gradient indices come from a counter that removals do not lower. After 0, 1 and 2 have been
    // given, removing the parameter with index 1 leaves 0 and 2, and the next parameter gets 3.
    added.setGradIndex(numGradients++);
    parametersByIndex.push_back(&added);
    // The archive is told directly, since this method does not call domainChange.
    archive->listsChanged();
    return true;
}

bool Domain::addNodalLoad(std::unique_ptr<NodalLoad>&& load, int loadPatternTag) {
    const Node* node = getNode(load->getNodeTag());
    if (!node)
        return refuse("Domain::addNodalLoad() HI - no node with tag ", load->getNodeTag(),
                      "exits in  the model, not adding the nodal load", *load, "\n");
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    if (!pattern)
        return refuse("Domain::addNodalLoad() - no pattern with tag", loadPatternTag,
                      "in  the model, not adding the nodal load", *load, "\n");
    // The load needs exactly one value for each DOF of its node.
    if (load->getLoad().Size() != node->getNumberDOF())
        return refuse("Domain::addNodalLoad() - node with tag ", node->getTag(), " has ",
                      node->getNumberDOF(), " DOFs, not adding the nodal load", *load, "\n");
    if (!pattern->addNodalLoad(std::move(load)))
        return refuse("Domain::addNodalLoad() - pattern with tag", loadPatternTag,
                      "could not add the load", *load, "\n");
    domainChange();
    return true;
}

bool Domain::addElementalLoad(std::unique_ptr<ElementalLoad>&& load, int loadPatternTag) {
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    if (!pattern)
        return refuse("Domain::addElementalLoad() - no pattern with tag ", loadPatternTag,
                      "exits in  the model, not adding the ele load ", *load, "\n");
    if (!pattern->addElementalLoad(std::move(load)))
        return refuse("Domain::addElementalLoad() - pattern with tag ", loadPatternTag,
                      " could not add the ele load ", *load, "\n");
    domainChange();
    return true;
}

std::unique_ptr<Node> Domain::removeNode(int tag, bool itsLoads) {
    Node* node = getNode(tag);
    if (!node)
        return nullptr;
    // removeElement takes the element out of this list, so a node can go once all of its elements
    // have been removed.
    if (!node->elements.empty()) {
        report("WARNING Domain::removeNode - node ", tag, " is still used by element ",
               node->elements.front()->getTag(), "\n");
        return nullptr;
    }
    node->setDOF_GroupPtr(nullptr);
    // Taken before the loads go, so that a parameter that mapped one of them is reported as well
    // as one that mapped the node.
    const MappedObjects mapped(parametersByIndex);
    if (itsLoads)
        for (LoadPattern& pattern : patterns)
            pattern.removeLoadsAtNode(tag);
    // SP and MP constraints on the node stay in their stores and indices, and DomainArchive leaves
    // them out when it saves. Pressure constraints that use the node are told once it is out of
    // the store.
    std::unique_ptr<Node> removed = dismiss(*this, nodes, tag);
    mapped.reportLosses("removeNode", "node", tag);
    if (removed)
        for (Pressure_Constraint& constraint : pcs)
            if (constraint.isPressureNode(tag))
                constraint.pressureNodeRemoved();
    return removed;
}

std::unique_ptr<Element> Domain::removeElement(int tag, bool itsLoads) {
    const MappedObjects mapped(parametersByIndex);
    // Loads are taken off only when the element exists, so an unknown tag leaves the patterns
    // untouched.
    if (itsLoads && getElement(tag))
        for (LoadPattern& pattern : patterns)
            pattern.removeLoadsOnElement(tag);
    std::unique_ptr<Element> element = dismiss(*this, elements, tag);
    mapped.reportLosses("removeElement", "element", tag);
    if (element) {
        // Taking the element out of the lists of its nodes is what lets removeNode accept them
        // later. A node that is no longer in the domain is passed over. leaveDomain comes last,
        // when neither the store nor these lists refer to the element.
        for (int nodeTag : element->getExternalNodes())
            if (Node* node = getNode(nodeTag))
                std::erase(node->elements, element.get());
        element->leaveDomain();
    }
    return element;
}

// The removed constraint still knows its node and DOF, which give the index entry to erase; that
// frees the pair for a new constraint.
std::unique_ptr<SP_Constraint> Domain::removeSP_Constraint(int tag) {
    std::unique_ptr<SP_Constraint> sp = dismiss(*this, sps, tag);
    if (sp)
        spByNodeAndDOF.erase({sp->getNodeTag(), sp->getDOF_Number()});
    return sp;
}

std::unique_ptr<SP_Constraint> Domain::removeSP_Constraint(int tag, int loadPatternTag) {
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    std::unique_ptr<SP_Constraint> sp = pattern ? pattern->removeSP_Constraint(tag) : nullptr;
    if (sp)
        domainChange();
    return sp;
}

// Returns the number removed, 0 or 1, and destroys the constraint. domainChange is called first,
// so the domain is marked even when nothing matches.
int Domain::removeSP_Constraint(int nodeTag, int dof, int loadPatternTag) {
    domainChange();
    if (loadPatternTag == noPattern) {
        const auto found = spByNodeAndDOF.find({nodeTag, dof});
        return found != spByNodeAndDOF.end() && removeSP_Constraint(found->second->getTag());
    }
    // The search must end with the removal, which takes the entry it stands on out of the store it
    // is walking.
    if (LoadPattern* pattern = getLoadPattern(loadPatternTag))
        for (const SP_Constraint& sp : pattern->getSPs())
            if (sp.getNodeTag() == nodeTag && sp.getDOF_Number() == dof)
                return pattern->removeSP_Constraint(sp.getTag()) ? 1 : 0;
    return 0;
}

std::unique_ptr<Pressure_Constraint> Domain::removePressure_Constraint(int tag) {
    return dismiss(*this, pcs, tag);
}

std::unique_ptr<MP_Constraint> Domain::removeMP_Constraint(int tag) {
    std::unique_ptr<MP_Constraint> mp = dismiss(*this, mps, tag);
    if (mp) {
        // Both entries that addMP_Constraint made must go. If the two nodes are the same, the
        // second erase finds nothing.
        mpTagsByNode.erase({mp->getNodeConstrained(), tag});
        mpTagsByNode.erase({mp->getNodeRetained(), tag});
    }
    return mp;
}

// Removes the constraints in which the node is the constrained one; those in which it is only
// retained stay. getMPsAtNode returns a list of its own, so the removals do not disturb the loop.
int Domain::removeMP_Constraints(int nodeTag) {
    const std::vector<MP_Constraint*> found = getMPsAtNode(nodeTag);
    for (const MP_Constraint* mp : found)
        removeMP_Constraint(mp->getTag());
    return static_cast<int>(found.size());
}

// Goes further than setAsideLoadPattern: ComponentPtrs to the pattern and to all it holds become
// null, and parameters that lose objects by it are reported.
std::unique_ptr<LoadPattern> Domain::removeLoadPattern(int tag) {
    const MappedObjects mapped(parametersByIndex);
    std::unique_ptr<LoadPattern> pattern = setAsideLoadPattern(tag);
    if (!pattern)
        return nullptr;
    // Its loads and constraints leave the model with it.
    pattern->releasePointers();
    const auto release = [](auto& store) {
        for (DomainComponent& component : store)
            component.releasePointers();
    };
    release(pattern->getNodalLoads());
    release(pattern->getElementalLoads());
    release(pattern->getSPs());
    mapped.reportLosses("removeLoadPattern", "load pattern", tag);
    return pattern;
}

// Leaves the ComponentPtrs to the pattern and its contents intact, so they still hold if the
// caller adds the same pattern again. The archive is told directly because domainChange follows
// only when the pattern has constraints.
std::unique_ptr<LoadPattern> Domain::setAsideLoadPattern(int tag) {
    std::unique_ptr<LoadPattern> pattern = patterns.removeComponent(tag);
    if (!pattern)
        return nullptr;
    archive->listsChanged();
    // Loads alone leave the equations as they are.
    if (pattern->getSPs().getNumComponents() > 0)
        domainChange();
    return pattern;
}

std::unique_ptr<Parameter> Domain::removeParameter(int tag) {
    std::unique_ptr<Parameter> parameter = parameters.removeComponent(tag);
    if (!parameter)
        return nullptr;
    // The others keep their gradient indices, under which their histories are held.
    std::erase(parametersByIndex, parameter.get());
    archive->listsChanged();
    return parameter;
}

// A missing pattern gives null; nothing is lost then, so reportLosses writes no line.
std::unique_ptr<NodalLoad> Domain::removeNodalLoad(int tag, int loadPatternTag) {
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    const MappedObjects mapped(parametersByIndex);
    std::unique_ptr<NodalLoad> load = pattern ? pattern->removeNodalLoad(tag) : nullptr;
    mapped.reportLosses("removeNodalLoad", "nodal load", tag);
    return load;
}

std::unique_ptr<ElementalLoad> Domain::removeElementalLoad(int tag, int loadPatternTag) {
    LoadPattern* pattern = getLoadPattern(loadPatternTag);
    const MappedObjects mapped(parametersByIndex);
    std::unique_ptr<ElementalLoad> load = pattern ? pattern->removeElementalLoad(tag) : nullptr;
    mapped.reportLosses("removeElementalLoad", "elemental load", tag);
    return load;
}

void Domain::clearAll() {
    removeRecorders();
    regions.clear();
    // The list goes before the parameters it points to. A node that a dying element removes
    // further down then meets an empty list, and no lost mapping is reported for it.
    parametersByIndex.clear();
    parameters.clearAll();
    numGradients = 0;
    patterns.clearAll();

    // As they go, elements and pressure constraints remove the nodes and constraints they made.
    for (Node& node : nodes)
        node.elements.clear();
    // Elements and pressure constraints go while the nodes and constraints they may remove are
    // still stored, and the nodes go last. The lists emptied above let removeNode pass its check
    // for elements in use.
    elements.clearAll();
    pcs.clearAll();
    spByNodeAndDOF.clear();
    sps.clearAll();
    mpTagsByNode.clear();
    mps.clearAll();
    nodes.clearAll();

    currentTime = 0.0;
    committedTime = 0.0;
    holdsRestored = false;
    setModalDampingFactors(nullptr, false);
    // No search for modes has failed on the model that follows.
    modesRefused = false;
    bounds.Zero();
    // DomainArchive::load keeps the stamp from before its call to clearAll and puts it back
    // afterwards, so a rebuild does not start it anew.
    changeStamp = 0;
    changed = false;
    elementsToDiscard.clear();
    clearElementGraph();
    clearNodeGraph();
    archive->listsChanged();
}

// Lists the domain's own constraints first, then those of each pattern. The pointers stay owned by
// their stores.
std::vector<SP_Constraint*> Domain::getDomainAndLoadPatternSPs() const {
    std::vector<SP_Constraint*> all;
    for (SP_Constraint& sp : sps)
        all.push_back(&sp);
    for (LoadPattern& pattern : patterns)
        for (SP_Constraint& sp : pattern.getSPs())
            all.push_back(&sp);
    return all;
}

std::vector<SP_Constraint*> Domain::getSPsAtNode(int nodeTag) const {
    std::vector<SP_Constraint*> found;
    // The index is ordered by node and then by DOF, so the pairs from (nodeTag, INT_MIN) to
    // (nodeTag, INT_MAX) are the constraints of this node, in rising order of DOF. Those held by
    // load patterns are not in the index and are not returned.
    const auto end = spByNodeAndDOF.upper_bound({nodeTag, INT_MAX});
    for (auto entry = spByNodeAndDOF.lower_bound({nodeTag, INT_MIN}); entry != end; ++entry)
        found.push_back(entry->second);
    return found;
}

// Narrows the list of getMPsJoiningNode to the constraints that constrain the node. If constraint
// 7 ties node 3 to node 5, it is returned for node 3 but not for node 5.
std::vector<MP_Constraint*> Domain::getMPsAtNode(int nodeTag) const {
    std::vector<MP_Constraint*> found = getMPsJoiningNode(nodeTag);
    std::erase_if(found, [=](const auto* mp) { return mp->getNodeConstrained() != nodeTag; });
    return found;
}

// Finds the constraints in which the node is either constrained or retained, in rising order of
// their tags.
std::vector<MP_Constraint*> Domain::getMPsJoiningNode(int nodeTag) const {
    std::vector<MP_Constraint*> found;
    const auto end = mpTagsByNode.upper_bound({nodeTag, INT_MAX});
    for (auto entry = mpTagsByNode.lower_bound({nodeTag, INT_MIN}); entry != end; ++entry)
        found.push_back(getMP_Constraint(entry->second));
    return found;
}

Node* Domain::getNode(int tag) const {
    return nodes.getComponentPtr(tag);
}

int Domain::getNumNodes() const {
    return nodes.getNumComponents();
}

Element* Domain::getElement(int tag) const {
    return elements.getComponentPtr(tag);
}

int Domain::getNumElements() const {
    return elements.getNumComponents();
}

SP_Constraint* Domain::getSP_Constraint(int tag) const {
    return sps.getComponentPtr(tag);
}

int Domain::getNumSPs() const {
    return sps.getNumComponents();
}

Pressure_Constraint* Domain::getPressure_Constraint(int tag) const {
    return pcs.getComponentPtr(tag);
}

int Domain::getNumPCs() const {
    return pcs.getNumComponents();
}

MP_Constraint* Domain::getMP_Constraint(int tag) const {
    return mps.getComponentPtr(tag);
}

int Domain::getNumMPs() const {
    return mps.getNumComponents();
}

LoadPattern* Domain::getLoadPattern(int tag) const {
    return patterns.getComponentPtr(tag);
}

int Domain::getNumLoadPatterns() const {
    return patterns.getNumComponents();
}

Parameter* Domain::getParameter(int tag) const {
    return parameters.getComponentPtr(tag);
}

int Domain::getNumParameters() const {
    return parameters.getNumComponents();
}

// The index is a position in the list, which closes up when a parameter is removed, while gradient
// indices stay as given. With gradient indices 0 and 2 left, position 1 holds the parameter whose
// gradient index is 2.
Parameter* Domain::getParameterFromIndex(int index) const {
    if (index >= 0 && index < getNumParameters())
        return parametersByIndex[static_cast<std::size_t>(index)];
    report("Domain::getParameterFromIndex -- index ", index, " out of bounds 0 ... ",
           getNumParameters() - 1, "\n");
    return nullptr;
}

// Gives the gradient index, not the position that getParameterFromIndex takes. An unknown tag is
// reported and gives -1.
int Domain::getParameterIndex(int tag) const {
    if (const Parameter* parameter = getParameter(tag))
        return parameter->getGradIndex();
    return fail(-1, "Domain::getParameterIndex -- parameter with tag ", tag, " not found\n");
}

// A tag already in use is not refused; getRegion then finds the region that was added first.
int Domain::addRegion(std::unique_ptr<MeshRegion> region) {
    region->setDomain(this);
    regions.push_back(std::move(region));
    return 0;
}

MeshRegion* Domain::getRegion(int tag) const {
    for (const auto& region : regions)
        if (region->getTag() == tag)
            return region.get();
    return nullptr;
}

void Domain::getRegionTags(ID& tags) const {
    // Sized beforehand because transform writes into entries that must already exist; the former
    // contents are dropped.
    tags = ID(static_cast<int>(regions.size()));
    std::ranges::transform(regions, tags.begin(), &MeshRegion::getTag);
}

} // namespace velmora
