/*
 * Gives externally driven elements their common handling of domains, reverts, loads, drawing and
 * response names, and maps chosen node DOFs to positions in the element's vectors. An element
 * builds BasicDofs from one list per node, calls locate once its nodes are known, and then uses
 * gather to read nodal values in the same order as the positions. BasicDofs::transfer rebuilds the
 * lists on receipt, after which locate has to run again. Derived classes steer the shared parts
 * through revertRefusal and reportMissingNode.
 */
#include "element/experimental/ExperimentalElement.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

#include <numeric>

namespace velmora {

int ExperimentalElement::setDomain(Domain* domain) {
    // A null domain skips the check and goes straight to the base class. Otherwise the nodes are
    // looked up before the base class sees the domain, so a missing one stops the element from
    // being attached.
    if (domain) {
        for (int index = 0; index < getNumExternalNodes(); ++index) {
            if (!domain->getNode(externalNodes(index))) {
                reportMissingNode(index, externalNodes(index));
                return -1;
            }
        }
    }
    return FixedNodeElement::setDomain(domain);
}

void ExperimentalElement::reportMissingNode(int index, int nodeTag) const {
    report(getClassType(), "::setDomain() - Nd", index, ": ", nodeTag, " does not exist in the ",
           "model for ", getClassType(), " ele: ", getTag(), "\n");
}

// The ids are offsets from firstID that the caller's getResponse must match: with firstID = 2,
// "force" gives 2, "localForce" 3, "basicForce" 4 and "ctrlDisp" 5. An element without basic DOFs
// passes 0 for numBasic, and the basic words then find nothing.
std::unique_ptr<Response> ExperimentalElement::sharedResponse(ElementOutput& description,
                                                              std::string_view word, int firstID,
                                                              int numBasic) const {
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.numberedColumns("P", getNumDOF()).vector(firstID);
    if (isOneOf(word, "localForce", "localForces"))
        return description.numberedColumns("p", getNumDOF()).vector(firstID + 1);
    if (numBasic == 0)
        return nullptr;
    if (isOneOf(word, "basicForce", "basicForces", "daqForce", "daqForces"))
        return description.numberedColumns("q", numBasic).vector(firstID + 2);
    if (isOneOf(word, "defo", "deformation", "deformations", "basicDefo", "basicDeformation",
                "basicDeformations", "ctrlDisp", "ctrlDisplacement", "ctrlDisplacements"))
        return description.numberedColumns("db", numBasic).vector(firstID + 3);
    return nullptr;
}

int ExperimentalElement::revertToLastCommit() {
    // A null refusal marks an element without state, for which doing nothing is a complete revert.
    if (!revertRefusal())
        return 0;
    return fail(-1, getClassType(), "::revertToLastCommit() - Element: ", getTag(), "\n",
                "Can't revert to last commit. This element ", revertRefusal(), "\n");
}

int ExperimentalElement::revertToStart() {
    if (!revertRefusal())
        return 0;
    return fail(-1, getClassType(), "::revertToStart() - Element: ", getTag(), "\n",
                "Can't revert to start. This element ", revertRefusal(), "\n");
}

int ExperimentalElement::addLoad(ElementalLoad&, double) {
    return fail(-1, getClassType(), "::addLoad() - load type unknown for element: ", getTag(),
                "\n");
}

int ExperimentalElement::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    int result = 0;
    // Draws one line fewer than there are nodes, so a single node draws nothing. The result is the
    // sum of what the renderer returned.
    for (int index = 0; index + 1 < getNumExternalNodes(); ++index)
        result += renderer.drawLine(displayedPosition(index, displayMode, fact),
                                    displayedPosition(index + 1, displayMode, fact), 1.0f, 1.0f);
    return result;
}

// Only the length of positions is settled here, so size() can be used at once but the entries of
// at() have no meaning until locate has run.
BasicDofs::BasicDofs(std::vector<ID> lists) : perNode(std::move(lists)) {
    int n = 0;
    for (const ID& list : perNode)
        n += list.Size();
    positions = ID(n);
}

// Needs a list for each node passed. With two nodes of 3 DOFs and the lists {0} and {1, 2}, the
// second node starts at offset 3 and the positions become 0, 4 and 5.
int BasicDofs::locate(std::span<Node* const> nodes, std::string_view className, int tag) {
    int offset = 0, k = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int numDOF = nodes[i]->getNumberDOF();
        for (int dof : perNode[i]) {
            // The message adds 1 because the lists count from 0 while the user is shown DOFs
            // counted from 1.
            if (dof < 0 || dof >= numDOF)
                return fail(-1, className, "::setDomain() - dof ", dof + 1, " is not one of the ",
                            numDOF, " dofs of node ", nodes[i]->getTag(), " of ", className,
                            " ele: ", tag, "\n");
            positions(k++) = offset + dof;
        }
        offset += numDOF;
    }
    return 0;
}

// Walks the lists in the same order as locate, so into(k) belongs to position k. It does not check
// the DOFs itself but relies on locate having accepted them, and into must already hold size()
// entries.
void BasicDofs::gather(std::span<Node* const> nodes, const Vector& (Node::*quantity)() const,
                       Vector& into) const {
    int k = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector& values = (nodes[i]->*quantity)();
        for (int dof : perNode[i])
            into(k++) = values(dof);
    }
}

int BasicDofs::transfer(Transfer& io, int numNodes, int& lengthsDbTag, int& entriesDbTag) {
    ID lengths(io.receiving() ? numNodes : static_cast<int>(perNode.size()));
    ID entries;
    if (io.sending()) {
        for (std::size_t i = 0; i < perNode.size(); ++i) {
            lengths(static_cast<int>(i)) = perNode[i].Size();
            for (int dof : perNode[i])
                entries.append(dof);
        }
    }
    if (!io.resize(numNodes) || io.id(io.ensureDbTag(lengthsDbTag), lengths) < 0)
        return -1;
    int total = 0;
    for (int length : lengths) {
        // The limit is compared by subtraction so that the sum cannot overflow: total never
        // exceeds largestCount, and the difference therefore stays at 0 or above.
        if (length < 0 || length > Transfer::largestCount - total)
            return -1;
        total += length;
    }
    io.resize(total, entries);
    // Both sides derive total from the same lengths, so they agree on leaving out the second
    // record when no DOF is listed.
    if (total > 0 && io.id(io.ensureDbTag(entriesDbTag), entries) < 0)
        return -1;
    if (io.receiving()) {
        std::vector<ID> lists;
        int next = 0;
        // Cuts the entries back into lists: lengths {1, 2} and entries {0, 1, 2} give {0} and {1,
        // 2}.
        for (int length : lengths) {
            ID list(length);
            for (int k = 0; k < length; ++k)
                list(k) = entries(next++);
            lists.push_back(std::move(list));
        }
        *this = BasicDofs(std::move(lists));
    }
    return 0;
}

} // namespace velmora
