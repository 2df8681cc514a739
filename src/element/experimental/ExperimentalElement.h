#pragma once

#include "element/FixedNodeElement.h"

#include <string_view>
#include <vector>

namespace velmora {

class ElementOutput;

/// What the elements whose response is computed outside the framework share: their messages for
/// a missing node and an unknown load, the refusal to go back in time, and a drawing as lines
/// between consecutive nodes.
class ExperimentalElement : public FixedNodeElement {
public:
    int setDomain(Domain* domain) override;
    /// The first update connects to the outside program.
    bool joinsInFirstUpdate() const override { return true; }

    int revertToLastCommit() override;
    int revertToStart() override;

    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

protected:
    using FixedNodeElement::FixedNodeElement;

    /// Why the element cannot revert, such as "is connected to an external process."; none for
    /// an element that keeps no state and reverts by doing nothing.
    virtual const char* revertRefusal() const = 0;
    /// Reports a node of the element that the domain does not hold; `index` counts from 0.
    virtual void reportMissingNode(int index, int nodeTag) const;

    /// The responses that the members name alike, with ids from `firstID` on: "force" and
    /// "localForce" over the element's DOFs then, unless `numBasic` is 0, "basicForce" and the
    /// targets ("ctrlDisp" among other names) over its basic DOFs. None for another word.
    std::unique_ptr<Response> sharedResponse(ElementOutput& description, std::string_view word,
                                             int firstID, int numBasic) const;
};

/// The DOFs of each node that take part in an exchange, 0-based, and where they stand among the
/// element's DOFs: node by node, and within a node in the order given.
class BasicDofs {
public:
    BasicDofs() = default;
    explicit BasicDofs(std::vector<ID> perNode);

    int size() const { return positions.Size(); }
    const std::vector<ID>& lists() const { return perNode; }
    const ID& at() const { return positions; }

    /// Places the DOFs among the nodes'; fails with a message naming `className` when one is not
    /// a DOF of its node.
    int locate(std::span<Node* const> nodes, std::string_view className, int tag);
    /// The selected entries of one of the nodes' vectors, node after node.
    void gather(std::span<Node* const> nodes, const Vector& (Node::*quantity)() const,
                Vector& into) const;

    /// Sends or receives the lengths of the lists, then their entries end to end, each a record
    /// of its own database tag. On receipt the lists are those of `numNodes` nodes.
    int transfer(Transfer& io, int numNodes, int& lengthsDbTag, int& entriesDbTag);

private:
    std::vector<ID> perNode;
    ID positions;
};

} // namespace velmora
