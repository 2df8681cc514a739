#pragma once

#include "core/ID.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

class Domain;
class Element;
class MP_Constraint;
class Node;

/// The centre node and the end constraints that a joint element adds to its domain. Once taken
/// out they are kept, since an analysis under way may still reach them through the element.
class JointInternalParts {
public:
    using MakeConstraint = std::function<std::unique_ptr<MP_Constraint>(int end)>;

    /// Finds in `domain` the end nodes of `element`, its first `ends.size()` nodes, into `ends`,
    /// and checks that each has `dimension` coordinates and `numDOF` DOFs. Returns 0, or -1 having
    /// reported the first that does not; `element` names the element in the messages.
    static int findEnds(Domain& domain, Element& joint, std::span<const Node*> ends, int dimension,
                        int numDOF, const char* element);

    JointInternalParts();
    ~JointInternalParts();

    /// Adds `centre`, then one constraint for each entry of `tags` made by `make`, recording
    /// their tags in `tags`. Returns 0, or -1 if the node or -2 if a constraint could not be
    /// added, having taken away (and dropped) whatever it added. `element` names the element in
    /// the messages.
    int add(Domain& domain, std::unique_ptr<Node> centre, ID& tags, const MakeConstraint& make,
            const char* element);
    /// Takes the centre node `centreTag` and the constraints `tags` (those not negative) out of
    /// the domain that they were added to, if any.
    void remove(const ID& tags, int centreTag);

private:
    Domain* owner = nullptr;
    std::unique_ptr<Node> removedNode;
    std::vector<std::unique_ptr<MP_Constraint>> removedConstraints;
};

} // namespace velmora
