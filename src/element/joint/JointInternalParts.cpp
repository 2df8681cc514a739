/*
 * Puts a joint's centre node and end constraints into a domain and takes them out again. The
 * `owner` pointer is set only while the parts are in the domain, and it decides whether `remove`
 * has anything to do. The tags live in the joint element, so `add` and `remove` have to be given
 * the same ID.
 */
#include "element/joint/JointInternalParts.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"

namespace velmora {

int JointInternalParts::findEnds(Domain& domain, Element& joint, std::span<const Node*> ends,
                                 int dimension, int numDOF, const char* element) {
    const ID& nodes = joint.getExternalNodes();
    for (std::size_t n = 0; n < ends.size(); ++n) {
        // The first nodes of the joint are its ends; a centre node listed after them is not looked
        // up, as it need not exist yet.
        const int tag = nodes(static_cast<int>(n));
        ends[n] = domain.getNode(tag);
        if (!ends[n]) {
            report("WARNING ", element, "::setDomain(): Nd", n + 1, ": ", tag,
                   "does not exist in model for element \n");
            joint.Print(theErrorStream, 0);
            return -1;
        }
        if (ends[n]->getCrds().Size() != dimension)
            return fail(-1, "WARNING ", element, "::setDomain(): has incorrect space dimension \n",
                        "                                    space dimension not supported by ",
                        element);
        if (ends[n]->getNumberDOF() != numDOF)
            return fail(-1, "WARNING ", element, "::", element,
                        ": has incorrect degrees of freedom \n",
                        "                                    DOF not supported by ", element);
    }
    return 0;
}

// Defined here, where `Node` and `MP_Constraint` are complete types, as the header only declares
// them and the owning pointers must be able to delete them.
JointInternalParts::JointInternalParts() = default;
JointInternalParts::~JointInternalParts() = default;

int JointInternalParts::add(Domain& domain, std::unique_ptr<Node> centre, ID& tags,
                            const MakeConstraint& make, const char* element) {
    // Read before the move below empties the pointer.
    const int centreTag = centre->getTag();
    if (!domain.addNode(std::move(centre)))
        return fail(-1, element, "::", element, " - unable to add internal nodeto domain\n");
    // Set only once the node is in, so that after a refused node `remove` has nothing to undo.
    owner = &domain;
    const int numEnds = tags.Size();
    for (int n = 0; n < numEnds; ++n) {
        auto constraint = make(n);
        const int mpTag = constraint->getTag();
        if (!domain.addMP_Constraint(std::move(constraint))) {
            report(element, "::addMP_Joint - WARNING could not add equalDOF MP_Constraint to "
                            "domain ");
            report("WARNING ", element, "::", element, "(): can not generate ForJoint MP at node ",
                   n + 1, "\n");
            // Entries from the failed one on may hold stale tags, and `remove` would act on them.
            // If the third of six fails, entries 2-5 become -1 and only constraints 0 and 1 are
            // taken out.
            for (int made = n; made < numEnds; ++made)
                tags(made) = -1;
            remove(tags, centreTag);
            // `remove` keeps what it takes out; after a failed set-up those parts are dropped
            // instead.
            removedNode.reset();
            removedConstraints.clear();
            return -2;
        }
        tags(n) = mpTag;
    }
    return 0;
}

void JointInternalParts::remove(const ID& tags, int centreTag) {
    if (!owner)
        return;
    Domain& domain = *owner;
    // Cleared first, so a second call, such as the destructor's after `leaveDomain`, returns at
    // once.
    owner = nullptr;
    // Constraints leave before the centre node that they tie to.
    for (int n = 0; n < tags.Size(); ++n)
        if (tags(n) >= 0)
            if (auto removed = domain.removeMP_Constraint(tags(n)))
                removedConstraints.push_back(std::move(removed));
    if (auto removed = domain.removeNode(centreTag))
        removedNode = std::move(removed);
}

} // namespace velmora
