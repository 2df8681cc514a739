/*
 * Turns an order of group tags into equation numbers: unnumbered DOFs first, then those marked as
 * last, then tied DOFs, which take an existing number. Both `numberDOF` overloads get the order
 * from the graph numberer and hand it to `numberInOrder`, which subclasses can call with an order
 * of their own. `setLinks` must come first, and the model learns the equation count only if the
 * ties could be numbered.
 */
#include "analysis/numberer/DOF_Numberer.h"

#include "analysis/model/AnalysisModel.h"
#include "core/channel/Transfer.h"
#include "core/graph/GraphNumberer.h"

#include <map>

namespace velmora {

namespace {

constexpr const char* warning = "WARNING DOF_Numberer::numberDOF - ";

// `numEqn` is the next free equation, carried by reference from group to group and from the first
// pass into the second.
void numberMarked(DOF_Group& group, int marker, int& numEqn) {
    for (int i = 0; i < group.getNumDOF(); ++i)
        if (group.getID()(i) == marker)
            group.setID(i, numEqn++);
}

} // namespace

DOF_Numberer::DOF_Numberer() : MovableObject(classTag) {}

DOF_Numberer::DOF_Numberer(int classTag) : MovableObject(classTag) {}

DOF_Numberer::DOF_Numberer(std::unique_ptr<GraphNumberer> graphNumberer)
    : MovableObject(classTag), theGraphNumberer(std::move(graphNumberer)) {}

DOF_Numberer::~DOF_Numberer() = default;

bool DOF_Numberer::isLinked() const {
    return theModel && theModel->getDomain();
}

template <class Last>
int DOF_Numberer::numberByGraph(const Last& last) {
    if (!isLinked())
        return fail(-1, warning, "Pointers are not set\n");
    if (!theGraphNumberer)
        return fail(-2, warning, "subclasses must provide own implementation\n");
    if (theModel->getNumDOF_Groups() == 0)
        return 0;

    const ID& order = theGraphNumberer->number(theModel->getGroupGraph(), last);
    theModel->clearDOFGroupGraph();
    // A order of the wrong length is turned down here, before any DOF has been given a number.
    if (order.Size() != theModel->getNumDOF_Groups())
        return fail(-3, warning, "Incompatable Sizes\n");
    return numberInOrder(order);
}

int DOF_Numberer::numberDOF(int lastDOF) {
    return numberByGraph(lastDOF);
}

int DOF_Numberer::numberDOF(const ID& lastDOFs) {
    return numberByGraph(lastDOFs);
}

int DOF_Numberer::numberInOrder(const ID& order) {
    int result = 0;
    int numEqn = 0;
    for (const int tag : order) {
        // An unknown tag is reported but does not stop the numbering; its negative code replaces
        // the equation count in the final result.
        if (DOF_Group* group = theModel->getDOF_Group(tag))
            numberMarked(*group, DOF_Group::unnumbered, numEqn);
        else
            result = fail(-4, warning, "DOF_Group ", tag, "not in AnalysisModel!\n");
    }
    // If group 5 has one unnumbered DOF and one marked as last, and group 8 has two unnumbered
    // ones, the first pass gives 0 to group 5 and 1 and 2 to group 8. This pass then gives 3 to
    // the DOF marked as last, and the count is 4.
    for (const int tag : order)
        if (DOF_Group* group = theModel->getDOF_Group(tag))
            numberMarked(*group, DOF_Group::numberedLast, numEqn);

    // Ties wait for both passes, since a retained DOF may get its equation only in the second.
    // They add nothing to `numEqn`.
    if (const int tieResult = numberTiedDOFs(); tieResult < 0)
        return tieResult;
    // The handler has the last word on these, and reports their failures.
    for (FE_Element& element : theModel->getFEs())
        element.setID();
    theModel->setNumEqn(numEqn);
    return result < 0 ? result : numEqn;
}

// A retained DOF may itself be tied. Each chain is followed once, and numbered as a whole.
int DOF_Numberer::numberTiedDOFs() {
    using Tie = AnalysisModel::Tie;
    const std::vector<Tie>& ties = theModel->getTies();
    std::map<std::pair<int, int>, const Tie*> tieOf;
    for (const Tie& tie : ties)
        tieOf[{tie.group->getTag(), tie.dof}] = &tie;
    const auto retainedEntry = [](const Tie* tie) {
        return tie->retainedGroup->getID()(tie->retainedDof);
    };

    std::vector<const Tie*> chain;
    for (const Tie& first : ties) {
        chain.assign(1, &first);
        // Say A is tied to B, and B to C, which has equation 7. Starting from A, the chain becomes
        // A, B and both get 7. When the loop reaches B's own tie, C is already numbered and the
        // chain stays at one link.
        while (retainedEntry(chain.back()) == DOF_Group::tied) {
            const Tie& last = *chain.back();
            // Without a cycle a chain holds each tie at most once, so one longer than the list of
            // ties has come back on itself.
            if (chain.size() > ties.size())
                return fail(-5, warning, "the constraints at node ", last.group->getNodeTag(),
                            " form a cycle\n");
            chain.push_back(tieOf.at({last.retainedGroup->getTag(), last.retainedDof}));
        }
        const int equation = retainedEntry(chain.back());
        for (const Tie* tie : chain)
            tie->group->setID(tie->dof, equation);
    }
    return 0;
}

int DOF_Numberer::transfer(Transfer& io) {
    MemberKey key = io.keyOf(theGraphNumberer);
    if (io.id(getDbTag(), key) < 0)
        return fail(-1, "DOF_Numberer::", io.pick("sendSelf", "recvSelf"), "() - failed\n");
    if (io.optionalMember(theGraphNumberer, key) < 0)
        return fail(-1, "DOF_Numberer::recvSelf() - failed to get GraphNumberer\n");
    return 0;
}

} // namespace velmora
