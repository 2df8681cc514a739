#pragma once

#include <map>

namespace velmora {

class Domain;
class Node;
class Notice;

/// A member on the corotational transformation in space turns the triads of its nodes by the
/// rotations that each iteration gives them, and a node reports as its rotation the sum of those
/// turns, which depends on the path of the iterations. The gradient of such a rotation is that of
/// the triad's turn, which is not the derivative of that sum.
///
/// The nodes that such members move, in the domain as it is.
class TriadTurnedNodes {
public:
    explicit TriadTurnedNodes(const Domain& domain);

    /// Where the gradient of a rotation, `dof` counted from 1, of one of the nodes whose triad has
    /// turned is read, says so, once in a run for each node of the model as it is: the notice is
    /// that of the first member that turns the node, and a model built anew has new members.
    void noteGradient(const Node& node, int dof) const;

    /// Whether `dof`, counted from 1, is a rotation of a node in space.
    static bool isRotation(const Node& node, int dof);

private:
    /// By the tags of the nodes.
    std::map<int, const Notice*> notices;
};

/// `TriadTurnedNodes` of the domain, for one gradient read.
void noteTriadRotationGradient(const Domain& domain, const Node& node, int dof);

} // namespace velmora
