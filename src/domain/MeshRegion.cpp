/*
 * Keeps a region's node and element tags and passes Rayleigh factors on to the components they
 * name. Either list setter derives the other list from the domain and replaces both, so the two
 * agree when set; they hold tags, not pointers, and are looked up again when damping is applied.
 * The setters need the domain to be set first. A transfer carries the list sizes ahead of the
 * lists and the factors, and a receiver ends by applying those factors.
 */
#include "domain/MeshRegion.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

namespace {

/// Tags in order of first mention, each once.
struct TagList {
    ID tags;
    std::unordered_set<int> members;

    void add(int tag) {
        // The insertion succeeds only for a tag not met before, so 3, 1, 3 is listed as 3, 1.
        if (members.insert(tag).second)
            tags.append(tag);
    }
};

int sizeOf(const std::optional<ID>& list) {
    return list ? list->Size() : 0;
}

// A size of 0 leaves a receiver's list unset, so a list that was set but empty arrives as one
// never set.
int transferList(Transfer& io, int dbTag, std::optional<ID>& list, int size) {
    if (io.receiving())
        list.reset();
    if (size == 0)
        return 0;
    if (!list)
        list.emplace();
    return io.resize(size, *list) ? io.id(dbTag, *list) : -1;
}

} // namespace

MeshRegion::MeshRegion(int tag) : DomainComponent(tag, classTag) {}

int MeshRegion::setNodes(const ID& nodeTags) {
    const Domain* domain = getDomain();
    if (!domain)
        return fail(-1, "MeshRegion::setNodes() - no domain yet set\n");
    TagList listed;
    // Tags the domain does not know are dropped without a message.
    for (int tag : nodeTags)
        if (domain->getNode(tag))
            listed.add(tag);
    const auto isListed = [&listed](int tag) { return listed.members.contains(tag); };
    // Set even when no element qualifies, so that getElements then gives an empty list and not
    // null.
    elements.emplace();
    // With nodes 1, 2 and 3 listed, an element on 1 and 2 is taken and one on 3 and 4 is not.
    for (const Element& element : domain->getElements())
        if (std::ranges::all_of(element.getExternalNodes(), isListed))
            elements->append(element.getTag());
    nodes = std::move(listed.tags);
    return 0;
}

int MeshRegion::setElements(const ID& eleTags) {
    const Domain* domain = getDomain();
    if (!domain)
        return fail(-1, "MeshRegion::setElements() - no domain yet set\n");
    TagList listedElements, listedNodes;
    for (int tag : eleTags) {
        if (const Element* element = domain->getElement(tag)) {
            listedElements.add(tag);
            for (int nodeTag : element->getExternalNodes())
                listedNodes.add(nodeTag);
        }
    }
    // Both lists are replaced only after the loops, so eleTags may be the region's own element
    // list.
    elements = std::move(listedElements.tags);
    nodes = std::move(listedNodes.tags);
    return 0;
}

const ID* MeshRegion::getNodes() const {
    if (!nodes)
        report("FATAL::MeshRegion::getNodes(void) - no nodes yet set\n");
    return nodes ? &*nodes : nullptr;
}

const ID* MeshRegion::getElements() const {
    if (!elements)
        report("FATAL::MeshRegion::getElements(void) - no elements yet set\n");
    return elements ? &*elements : nullptr;
}

int MeshRegion::setRayleighDampingFactors(const RayleighFactors& factors) {
    // Kept before the domain is checked, so the factors stay with the region even when the call
    // fails.
    rayleigh = factors;
    const Domain* domain = getDomain();
    if (!domain)
        return fail(-1, "MeshRegion::setRayleighDampingFactors() - no domain yet set\n");
    // A list never set counts as empty here, without the message that getElements would give.
    for (int tag : elements.value_or(ID()))
        if (Element* element = domain->getElement(tag))
            element->setRayleighDampingFactors(rayleigh);
    // A node's damping comes from its own mass alone, so of the four factors it takes only alphaM.
    for (int tag : nodes.value_or(ID()))
        if (Node* node = domain->getNode(tag))
            node->setRayleighDampingFactor(rayleigh.alphaM);
    return 0;
}

void MeshRegion::Print(VLM_Stream& out, int /*flag*/) {
    out << "Region: " << getTag() << "\n";
    if (elements)
        out << "Elements: " << *elements;
    if (nodes)
        out << "Nodes: " << *nodes;
    if (rayleigh.alphaM != 0.0 || rayleigh.betaK != 0.0 || rayleigh.betaK0 != 0.0)
        out << "rayleigh damping factors:: alphaM: " << rayleigh.alphaM
            << " betaK: " << rayleigh.betaK << " betaK0: " << rayleigh.betaK0 << "\n";
}

int MeshRegion::transfer(Transfer& io) {
    const auto failed = [&io](const char* what) {
        return fail(-1, "MeshRegion::", io.pick("send", "recv"), "Self - channel failed to ",
                    io.pick("send", "recv"), " the ", what, "\n");
    };
    // The lists of each commit are kept apart, so that no state overwrites another's.
    int geometryTag = io.commitTag;
    int numElements = sizeOf(elements);
    int numNodes = sizeOf(nodes);
    io.ensureDbTag(nodeListDbTag);
    io.ensureDbTag(elementListDbTag);
    // The sizes must go first: the receiver resizes its lists to them before it reads the tags.
    if (io.id(getDbTag(), geometryTag, tagField(), numElements, numNodes, nodeListDbTag,
              elementListDbTag) < 0)
        return failed("initial ID");

    Transfer lists = io.at(geometryTag);
    if (transferList(lists, nodeListDbTag, nodes, numNodes) < 0)
        return failed("nodes");
    if (transferList(lists, elementListDbTag, elements, numElements) < 0)
        return failed("elements");
    if (lists.vector(elementListDbTag, rayleigh) < 0)
        return failed("damping factors");
    // The received factors still have to reach the elements and nodes; a region without a domain
    // only keeps them.
    if (io.receiving())
        setRayleighDampingFactors(rayleigh);
    return 0;
}

} // namespace velmora
