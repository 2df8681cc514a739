#pragma once

#include "domain/Node.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

/// One entry of a node's response, as a quantity that a limit-state function can refer to.
class NodeResponseParameter final : public Parameter {
public:
    static constexpr int classTag = 1976;

    /// `dof` counts from 1.
    NodeResponseParameter(int tag, Node& node, NodeResponseType type, int dof);

    /// Reads the response; the argument is not used.
    int update(double) override;
    int update(int value) override;

    double getSensitivity(int gradIndex) const override;
    double getPerturbation() const override { return 0.005; }
    const char* getType() const override { return "FEResponse"; }
    int getPointerTag() const override { return nodeTag; }
    /// Null once the node has left the domain.
    Node* getNode() const { return node.get(); }
    int getDOF() const { return dof; }
    void Print(VLM_Stream& out, int flag) override;

private:
    ComponentPtr<Node> node;
    int nodeTag;
    NodeResponseType type;
    int dof;
};

} // namespace velmora
