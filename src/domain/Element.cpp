/*
 * Implements the behaviour that elements share: it resolves node tags to nodes, gathers nodal
 * motion into element-length vectors, and builds damping, dynamic force and reactions from the
 * stiffness, mass and resisting force that virtual calls supply. setDomain comes first, because it
 * fills the node list that the gathering and scattering loops walk. Many results are references
 * into file-level work areas shared between elements, so a caller should use or copy one before
 * asking for another of the same kind. Sensitivity methods treat damping by the current tangent as
 * differentiable where that tangent equals the initial stiffness.
 */
#include "domain/Element.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/StatusSum.h"
#include "core/numeric/WorkArea.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {

namespace {

// Results that are built from one another each have storage of their own.
WorkArea<Matrix> subclassMatrices, zeroMatrices, dampingMatrices, comparedMatrices;
WorkArea<Vector> subclassVectors, zeroVectors, gatheredVectors, dampingForces, dynamicForces;
// motionVectors backs both trialMotion and subtractInertiaLoad, so a result of one may be
// overwritten by the other.
WorkArea<Vector> motionVectors, nodalVectors, termForces;

/// Lays `vectorOf(node)` of each node end to end.
template <class VectorOf>
const Vector& concatenate(Vector& result, std::span<Node* const> nodes, VectorOf vectorOf) {
    // The result's size governs: with 6 entries and two nodes giving 3 values each, the nodes fill
    // 0-2 and 3-5. Surplus nodal values are cut off.
    int position = 0;
    for (const Node* node : nodes) {
        const Vector& values = vectorOf(*node);
        const int count = std::min(values.Size(), result.Size() - position);
        for (int i = 0; i < count; ++i)
            result(position++) = values(i);
    }
    // The storage is reused, so a tail that no node fills must be cleared or old numbers would
    // remain in it.
    while (position < result.Size())
        result(position++) = 0.0;
    return result;
}

const Vector& trialMotion(const Element& element, const Vector& (Node::*quantity)() const) {
    return concatenate(motionVectors.get(element.getNumDOF()), element.getNodePtrs(),
                       std::mem_fn(quantity));
}

} // namespace

Element::Element(int tag, int classTag, std::span<const int> nodeTags)
    : DomainComponent(tag, classTag), externalNodes(nodeTags) {}

Element::Element(int tag, int classTag, std::initializer_list<int> nodeTags)
    : Element(tag, classTag, std::span<const int>(nodeTags.begin(), nodeTags.size())) {}

Element::~Element() = default;

// Clearing first lets an element be attached again without doubling its nodes or DOF count. A null
// domain detaches it.
int Element::setDomain(Domain* domain) {
    nodePointers.clear();
    numNodalDOF = 0;
    if (!domain)
        return DomainComponent::setDomain(nullptr);

    nodePointers.reserve(static_cast<std::size_t>(externalNodes.Size()));
    for (int nodeTag : externalNodes) {
        Node* found = domain->getNode(nodeTag);
        if (!found) {
            // The qualified call bypasses any derived override and drops the nodes found so far,
            // so a failed attach leaves an empty node list and not a partial one.
            Element::setDomain(nullptr);
            return fail(-1, "WARNING ", getClassType(), "::setDomain() - node ", nodeTag,
                        " of element ", getTag(), " does not exist in the model\n");
        }
        nodePointers.push_back(found);
        numNodalDOF += found->getNumberDOF();
    }
    return DomainComponent::setDomain(domain);
}

// With no nodes attached this is true for every count, so it says something only after setDomain
// has succeeded.
bool Element::nodesHaveDOF(int count) const {
    return std::ranges::all_of(nodePointers,
                               [count](const Node* node) { return node->getNumberDOF() == count; });
}

// Compares every pair of nodes: for (0,0), (3,0) and (3,4) the distances are 3, 5 and 4, giving 3.
// With fewer than two nodes the starting value 1.0e15 comes back, and coincident nodes give 0.
double Element::getCharacteristicLength() const {
    double shortest = 1.0e15;
    for (std::size_t i = 0; i < nodePointers.size(); ++i) {
        for (std::size_t j = i + 1; j < nodePointers.size(); ++j) {
            const Vector& a = nodePointers[i]->getCrds();
            const Vector& b = nodePointers[j]->getCrds();
            double squared = 0.0;
            for (int k = 0; k < std::min(a.Size(), b.Size()); ++k)
                squared += (b(k) - a(k)) * (b(k) - a(k));
            shortest = std::min(shortest, std::sqrt(squared));
        }
    }
    return shortest;
}

// Though the method is const, the caller gets writable shared storage, cleared on each call.
// Asking for it again may wipe a matrix still being filled.
Matrix& Element::workMatrix() const {
    return subclassMatrices.zeroed(getNumDOF());
}

Vector& Element::workVector() const {
    return subclassVectors.zeroed(getNumDOF());
}

const Vector& Element::gather(NodalQuantity quantity) const {
    return concatenate(gatheredVectors.get(getNumDOF()), nodePointers, std::mem_fn(quantity));
}

// Computes load = load - M·a, where each node's part of a comes from its own getRV(accel).
void Element::subtractInertiaLoad(Vector& load, const Matrix& M, const Vector& accel) const {
    const Vector& nodalAccel =
        concatenate(motionVectors.get(getNumDOF()), nodePointers,
                    [&accel](const Node& node) -> const Vector& { return node.getRV(accel); });
    load.addMatrixVector(1.0, M, nodalAccel, -1.0);
}

// The stored tangent is the one in force at this call, and it is refreshed only while Kc exists,
// that is, while betaKc is nonzero.
int Element::commitState() {
    if (Kc)
        *Kc = getTangentStiff();
    return 0;
}

void Element::recommitTangent() {
    if (Kc)
        *Kc = getTangentStiff();
}

int Element::setRayleighDampingFactors(const RayleighFactors& factors) {
    rayleigh = factors;
    // An existing Kc is kept when betaKc merely changes, say from 0.01 to 0.02, so the last
    // committed tangent is not replaced by a trial one. A first nonzero value copies the present
    // tangent.
    if (rayleigh.betaKc == 0.0)
        Kc.reset();
    else if (!Kc)
        Kc = std::make_unique<Matrix>(getTangentStiff());
    return 0;
}

const Matrix& Element::getDamp() const {
    Matrix& C = dampingMatrices.zeroed(getNumDOF());
    forEachDampingTerm([&C](const Matrix& term, double factor) { C.addMatrix(1.0, term, factor); });
    return C;
}

const Vector& Element::getRayleighDampingForces() const {
    Vector& force = dampingForces.zeroed(getNumDOF());
    if (!rayleigh.any() || !takesRayleighDamping())
        return force;
    const Vector& velocity = trialMotion(*this, &Node::getTrialVel);
    // Each term's force is formed apart: at ends that move as one, k·v - k·v of a bar of 1e30 is
    // 0, but summed into the mass's share, k·v alone eats that first. Where the stiffnesses give
    // no force, their round-off is not summed at all.
    Vector& termForce = termForces.get(getNumDOF());
    // The lambda reads the motion through this pointer, so redirecting it below changes what the
    // stiffness terms are multiplied by without a second lambda.
    const Vector* motion = &velocity;
    const auto add = [&](const Matrix& term, double factor) {
        // The leading 0.0 discards the previous term, so termForce holds one product at a time.
        termForce.addMatrixVector(0.0, term, *motion, factor);
        force += termForce;
    };
    forEachDampingTerm(add, false);
    if (!strainsNothing(velocity)) {
        motion = &stiffnessMotion(velocity);
        forEachStiffnessDampingTerm(add);
    }
    return force;
}

// The default is the shared zero matrix, and its address matters: getResistingForceIncInertia
// compares against it to recognise an element without mass. It must never be written to.
const Matrix& Element::getMass() const {
    return zeroMatrices.get(getNumDOF());
}

const Vector& Element::getResistingForceIncInertia() const {
    Vector& force = dynamicForces.get(getNumDOF());
    // Copying keeps the inertia and damping added below out of the storage that getResistingForce
    // refers to.
    force = getResistingForce();
    const Matrix& M = getMass();
    // This compares addresses, not values, and spares gathering accelerations for the default
    // getMass. An override returning its own matrix takes the product even if that matrix is zero.
    if (&M != &zeroMatrices.get(force.Size()))
        force.addMatrixVector(1.0, M, trialMotion(*this, &Node::getTrialAccel), 1.0);
    if (rayleigh.any())
        force += getRayleighDampingForces();
    return force;
}

// Splits the element force among the nodes in node order: with two nodes of 3 DOFs, entries 0-2 go
// to the first and 3-5 to the second. If the force is shorter, the remaining shares stay zero.
int Element::addResistingForceToNodalReaction(ReactionType type) {
    const Vector& force = type == ReactionType::Static    ? getResistingForce()
                          : type == ReactionType::Dynamic ? getResistingForceIncInertia()
                                                          : getRayleighDampingForces();
    StatusSum status;
    int position = 0;
    for (Node* node : nodePointers) {
        Vector& share = nodalVectors.zeroed(node->getNumberDOF());
        for (int dof = 0; dof < share.Size() && position < force.Size(); ++dof)
            share(dof) = force(position++);
        // A failing node does not end the loop, so the others still receive their reactions.
        status += node->addReactionForce(share, 1.0);
    }
    return status.result();
}

int Element::addLoad(ElementalLoad&, double) {
    return 0;
}

int Element::addLoad(ElementalLoad&, const Vector&) {
    return fail(-1, getClassType(), "::addLoad() - element ", getTag(),
                " does not take a load with several factors\n");
}

int Element::addInertiaLoadToUnbalance(const Vector&) {
    return -1;
}

// Null means that the words were empty or matched no name here. The ids attached to the responses
// are those that getResponse switches on.
std::unique_ptr<Response> Element::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    if (words.empty())
        return nullptr;
    // The column count comes from the resisting force for all three responses.
    const auto forces = [&](BaseResponse id) {
        return description.numberedColumns("P", getResistingForce().Size()).vector(id);
    };
    if (isOneOf(words[0], "force", "forces", "globalForce", "globalForces"))
        return forces(ResistingForce);
    if (isOneOf(words[0], "dampingForce", "dampingForces"))
        return forces(DampingForce);
    if (isOneOf(words[0], "dynamicForce", "dynamicForces"))
        return forces(DynamicForce);
    return nullptr;
}

int Element::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case ResistingForce: return info.setVector(getResistingForce());
    case DampingForce: return info.setVector(getRayleighDampingForces());
    case DynamicForce: return info.setVector(getResistingForceIncInertia());
    default: return -1;
    }
}

int Element::getResponseSensitivity(int, int, Information&) {
    return -1;
}

int Element::addInertiaLoadSensitivityToUnbalance(const Vector&, bool) {
    return -1;
}

const Vector& Element::getResistingForceSensitivity(int) {
    return zeroVectors.get(getNumDOF());
}

const Matrix& Element::getInitialStiffSensitivity(int) {
    return zeroMatrices.get(getNumDOF());
}

const Matrix& Element::getMassSensitivity(int) {
    return zeroMatrices.get(getNumDOF());
}

bool Element::isInitialStiffness(bool committed) const {
    // Both may be formed in one work matrix.
    Matrix& K = comparedMatrices.get(getNumDOF());
    // The assignment copies the tangent before getInitialStiff runs. Held by reference, a shared
    // work matrix would be compared with itself. Without a usable Kc, the committed case falls
    // back to the present tangent.
    K = committed && Kc && dampsWithCommittedTangent() ? *Kc : getTangentStiff();
    return K == getInitialStiff();
}

// Differentiates the damping matrix by scaling the mass and initial stiffness derivatives. With
// betaK0 = 0.001, betaK = 0.002, betaKc = 0 and a tangent equal to the initial stiffness, the
// stiffness factor is 0.003. If the tangent differs, betaK adds nothing here and dampingLeftOut
// names it.
const Matrix& Element::getDampSensitivity(int gradIndex) {
    if (!takesRayleighDamping())
        return zeroMatrices.get(getNumDOF());
    // Where the tangent is the initial stiffness, so is its derivative at fixed displacements.
    double stiffnessFactor = rayleigh.betaK0;
    if (rayleigh.betaK != 0.0 && isInitialStiffness(false))
        stiffnessFactor += rayleigh.betaK;
    if (rayleigh.betaKc != 0.0 && isInitialStiffness(true))
        stiffnessFactor += rayleigh.betaKc;
    Matrix& dC = dampingMatrices.zeroed(getNumDOF());
    if (rayleigh.alphaM != 0.0)
        dC.addMatrix(1.0, getMassSensitivity(gradIndex), rayleigh.alphaM);
    if (stiffnessFactor != 0.0)
        dC.addMatrix(1.0, getInitialStiffSensitivity(gradIndex), stiffnessFactor);
    return dC;
}

// Names the factors whose stiffness derivative getDampSensitivity does not cover for this
// parameter; an empty list means none.
std::vector<const char*> Element::dampingLeftOut(const MovableObject& part, int parameterID) const {
    std::vector<const char*> factors;
    if (!takesRayleighDamping())
        return factors;
    // A node parameter needs the derivative with respect to coordinates. Any other part must be
    // this element or one that differentiates its initial tangent.
    const bool initial = formsInitialStiffSensitivity() &&
                         (dynamic_cast<const Node*>(&part)
                              ? formsInitialStiffCoordinateSensitivity()
                              : &part == this || part.differentiatesInitialTangent(parameterID));
    if (rayleigh.betaK0 != 0.0 && !initial)
        factors.push_back("betaK0");
    if (rayleigh.betaK != 0.0 && !(initial && isInitialStiffness(false)))
        factors.push_back("betaK");
    if (rayleigh.betaKc != 0.0 && !(initial && isInitialStiffness(true)))
        factors.push_back("betaKc");
    return factors;
}

// Names the factors whose stiffness has moved away from the initial one and so depends on the
// state. betaK0 is not tested, since its stiffness is the initial one.
std::vector<const char*> Element::dampingStateLeftOut() const {
    std::vector<const char*> factors;
    if (!takesRayleighDamping())
        return factors;
    if (rayleigh.betaK != 0.0 && !isInitialStiffness(false))
        factors.push_back("betaK");
    if (rayleigh.betaKc != 0.0 && !isInitialStiffness(true))
        factors.push_back("betaKc");
    return factors;
}

int Element::commitSensitivity(int, int) {
    return -1;
}

// Keeps the latest tangents, newest first: with numK = 3, storing K1 to K4 in turn leaves K4, K3,
// K2. A smaller numK later does not shrink the history.
int Element::storePreviousK(int numK) {
    while (std::ssize(previousK) < numK)
        previousK.emplace_back(getNumDOF(), getNumDOF());
    if (previousK.empty())
        return 0;
    // Rotation brings the oldest matrix to the front, where the next line overwrites it. The empty
    // check above is needed because end() - 1 does not exist for an empty sequence.
    std::rotate(previousK.begin(), previousK.end() - 1, previousK.end());
    previousK.front() = getTangentStiff();
    return 0;
}

// Index 0 is the newest tangent. The pointer refers to the history itself, so the next
// storePreviousK can change what it shows.
const Matrix* Element::getPreviousK(int num) const {
    if (num < 0 || num >= std::ssize(previousK))
        return nullptr;
    return &previousK[static_cast<std::size_t>(num)];
}

} // namespace velmora
