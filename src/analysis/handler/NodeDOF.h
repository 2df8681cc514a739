#pragma once

namespace velmora {

class Node;

/// One DOF of one node, counted from 0.
struct NodeDOF {
    Node* node;
    int dof;

    bool operator==(const NodeDOF&) const = default;
};

} // namespace velmora
