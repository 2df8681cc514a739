/*
 * Supplies a two-node element with settable stiffness, return codes and sensitivity answers, and a
 * helper that lines such elements up in a domain. A test keeps the raw pointers from addChain and
 * changes the public fields while the domain drives the element through its virtual methods. The
 * stiffness k feeds both the tangent and the resisting force, while the initial stiffness and the
 * mass are fixed.
 */
#pragma once

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"

#include <functional>

namespace velmora {

/// A spring with a lumped mass between two nodes of one DOF, whose results a test can set.
class TestSpring final : public Element {
public:
    TestSpring(int tag, int nodeI, int nodeJ) : Element(tag, 0, {nodeI, nodeJ}) {}

    int setDomain(Domain* domain) override {
        // Counted before the checks, so a connection that fails counts as well.
        ++timesConnected;
        // The base class connects first, because nodesHaveDOF looks at the nodes; a failure of
        // either gives -1.
        return Element::setDomain(domain) < 0 || !nodesHaveDOF(1) ? -1 : 0;
    }
    int update() override { return result; }
    int commitState() override {
        // The callback runs before the base class commits, so it sees the element in the middle of
        // the domain's commit. An empty function is skipped, as calling one would throw.
        if (onCommit)
            onCommit();
        // A nonzero result shows up in the returned code, so one field can make both update and
        // commitState fail.
        return Element::commitState() + result;
    }
    int revertToLastCommit() override { return 0; }

    const Matrix& getTangentStiff() const override { return symmetric(k, -k); }
    const Matrix& getInitialStiff() const override { return symmetric(100, -100); }
    const Matrix& getMass() const override { return symmetric(2, 0); }
    const Vector& getResistingForce() const override {
        Vector& force = workVector();
        // The factor 0 discards what the work vector held before. With k = 100 and end
        // displacements 0 and 1 the force is (-100, 100).
        force.addMatrixVector(0, getTangentStiff(), gather(&Node::getTrialDisp), 1);
        return force;
    }
    const Matrix& getMassSensitivity(int) override { return symmetric(1, 0); }

    /// "k" and "c" are two quantities, ids 1 and 2.
    int setParameter(Words words, Parameter& parameter) override;
    bool givesSensitivity(int) const override { return differentiates; }
    bool activatesSeveral() const override { return activatesTogether; }

    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

    double k = 100;
    int result = 0;
    int timesConnected = 0;
    std::function<void()> onCommit;
    bool differentiates = false;
    bool activatesTogether = false;

private:
    const Matrix& symmetric(double diagonal, double offDiagonal) const {
        Matrix& matrix = workMatrix();
        matrix(0, 0) = matrix(1, 1) = diagonal;
        matrix(0, 1) = matrix(1, 0) = offDiagonal;
        return matrix;
    }
};

inline int TestSpring::setParameter(Words words, Parameter& parameter) {
    // The empty check must come first, since words[0] does not exist for an empty list.
    if (words.empty() || (words[0] != "k" && words[0] != "c"))
        return -1;
    return parameter.addObject(words[0] == "k" ? 1 : 2, *this);
}

/// Nodes 1 to count + 1 at x = 1, 2, ..., with spring i between the nodes i and i + 1.
inline std::vector<TestSpring*> addChain(Domain& domain, int count) {
    std::vector<TestSpring*> springs;
    domain.addNode(std::make_unique<Node>(1, 1, 1.0));
    for (int tag = 1; tag <= count; ++tag) {
        domain.addNode(std::make_unique<Node>(tag + 1, 1, tag + 1.0));
        auto spring = std::make_unique<TestSpring>(tag, tag, tag + 1);
        // The raw pointer is taken before the move, after which the unique_ptr is null. The domain
        // owns the spring, so the pointer must not be used once the spring is destroyed.
        springs.push_back(spring.get());
        domain.addElement(std::move(spring));
    }
    return springs;
}

} // namespace velmora
