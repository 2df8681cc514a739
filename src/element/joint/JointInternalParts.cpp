#include "element/joint/JointInternalParts.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"

namespace velmora {

JointInternalParts::JointInternalParts() = default;
JointInternalParts::~JointInternalParts() = default;

int JointInternalParts::add(Domain& domain, std::unique_ptr<Node> centre, ID& tags,
                            const MakeConstraint& make, const char* element) {
    const int centreTag = centre->getTag();
    if (!domain.addNode(std::move(centre)))
        return fail(-1, element, "::", element, " - unable to add internal nodeto domain\n");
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
            for (int made = n; made < numEnds; ++made)
                tags(made) = -1;
            remove(tags, centreTag);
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
    owner = nullptr;
    for (int n = 0; n < tags.Size(); ++n)
        if (tags(n) >= 0)
            if (auto removed = domain.removeMP_Constraint(tags(n)))
                removedConstraints.push_back(std::move(removed));
    if (auto removed = domain.removeNode(centreTag))
        removedNode = std::move(removed);
}

} // namespace velmora
