/*
 * Translates between the DOFs of a node and the equations of the system, and forms the node's
 * share of the tangent and the unbalance. An integrator drives the forming: getTangent and
 * getUnbalance call it, and it calls back the zero and add methods, which accumulate in a work
 * area. That area comes from a pool, so a returned matrix or vector should be used or copied
 * before another result is formed. In the other direction, toNodeDOFs turns a vector of equation
 * entries into one ordered by the node's DOFs.
 */
#include "analysis/model/DOF_Group.h"

#include "analysis/integrator/Integrator.h"
#include "analysis/model/SharedWork.h"
#include "core/Error.h"
#include "domain/Node.h"

#include <algorithm>

namespace velmora {

namespace {

// The pool is static and outlives any one group. Groups of equal size may be given the same area,
// so no group can count on its contents lasting.
SharedWork& groupWork(int ndof) {
    if (ndof <= 0)
        fatalError("DOF_Group::DOF_Group(int, int ndof) ", ndof,
                   " ndof specified, there must be at least 1\n");
    static SharedWorkPool areas;
    return areas.ofSize(ndof);
}

// Checks the node before the delegated constructor sizes anything by its DOF count, and names the
// node in the message.
int checkedNumDOF(const Node& node) {
    if (node.getNumberDOF() <= 0)
        fatalError("DOF_Group::DOF_Group(Node *)  node must have at least 1 dof ", node.getTag(),
                   "\n");
    return node.getNumberDOF();
}

} // namespace

DOF_Group::DOF_Group(int tag, int ndof) : TaggedObject(tag), myID(ndof), work(groupWork(ndof)) {
    std::fill(myID.begin(), myID.end(), unnumbered);
}

// The node receives the address of myID and not a copy, so numbering done later through setID
// shows there too.
DOF_Group::DOF_Group(int tag, Node& node) : DOF_Group(tag, checkedNumDOF(node)) {
    myNode = &node;
    node.setDOF_GroupPtr(this, &myID);
}

// The node may by now point to another group, whose link must not be cut; only a link to this
// group is cleared.
DOF_Group::~DOF_Group() {
    if (myNode && myNode->getDOF_GroupPtr() == this)
        myNode->setDOF_GroupPtr(nullptr);
}

void DOF_Group::setID(int index, int value) {
    if (index >= 0 && index < myID.Size())
        myID(index) = value;
    else
        report("WARNING DOF_Group::setID - invalid location ", index, " in ID of size ",
               myID.Size(), "\n");
}

// Goes through the checked setID, so surplus values are reported and skipped, while a shorter ID
// leaves the remaining entries as they were.
void DOF_Group::setID(const ID& values) {
    for (int i = 0; i < values.Size(); ++i)
        setID(i, values(i));
}

// Without a node, or with a DOF out of range, the answer is `fixed`, as for a DOF that has no
// equation.
int DOF_Group::getEquationOf(int nodeDof) const {
    return myNode && nodeDof >= 0 && nodeDof < myID.Size() ? myID(nodeDof) : fixed;
}

int DOF_Group::getNodeTag() const {
    return myNode ? myNode->getTag() : -1;
}

// An entry not yet numbered counts as free, so the count can be used before equations are
// assigned. A tied DOF does not count, as it shares the equation of another.
int DOF_Group::getNumFreeDOF() const {
    const auto isFree = [](int entry) { return entry != fixed && entry != tied; };
    return static_cast<int>(std::count_if(myID.begin(), myID.end(), isFree));
}

// Goes by sign, where getNumFreeDOF compares with two markers. A negative entry that is neither
// `fixed` nor `tied` is therefore counted by both.
int DOF_Group::getNumConstrainedDOF() const {
    const auto hasNoEquation = [](int entry) { return entry < 0; };
    return static_cast<int>(std::count_if(myID.begin(), myID.end(), hasNoEquation));
}

// With a null integrator nothing is formed and the present contents of the work matrix are
// returned.
const Matrix& DOF_Group::getTangent(Integrator* integrator) {
    if (integrator)
        integrator->formNodTangent(*this);
    return work.matrix;
}

const Vector& DOF_Group::getUnbalance(Integrator* integrator) {
    if (integrator)
        integrator->formNodUnbalance(*this);
    return toEquations(work.vector);
}

// The add methods keep what is already in the matrix, so an integrator has to clear it before the
// first of them.
void DOF_Group::zeroTangent() {
    work.matrix.Zero();
}

void DOF_Group::addMtoTang(double fact) {
    if (myNode)
        work.matrix.addMatrix(1.0, myNode->getMass(), fact);
}

void DOF_Group::addCtoTang(double fact) {
    if (myNode)
        work.matrix.addMatrix(1.0, myNode->getDamp(), fact);
}

void DOF_Group::zeroUnbalance() {
    work.vector.Zero();
}

void DOF_Group::addPtoUnbalance(double fact) {
    if (myNode && myNode->hasUnbalancedLoad())
        work.vector.addVector(1.0, myNode->getunbalLoad(), fact);
}

void DOF_Group::addPIncInertiaToUnbalance(double fact) {
    if (myNode)
        work.vector.addVector(1.0, myNode->getunbalLoadWithInertia(), fact);
}

// `accel` is indexed by equation; addProduct brings it into the node's DOF order before
// multiplying by the mass.
void DOF_Group::addM_Force(const Vector& accel, double fact) {
    if (myNode)
        addProduct(myNode->getMass(), accel, fact);
}

// Takes the acceleration from the node itself, so DOFs without an equation contribute theirs as
// well.
void DOF_Group::addM_ForceOfNode(double fact) {
    if (myNode)
        work.vector.addMatrixVector(1.0, myNode->getMass(), myNode->getTrialAccel(), fact);
}

void DOF_Group::addD_Force(const Vector& vel, double fact) {
    if (myNode)
        addProduct(myNode->getDamp(), vel, fact);
}

// Overwrites the work vector that the unbalance is formed in, so it cannot be called in the middle
// of forming one.
const Vector& DOF_Group::getM_Force(const Vector& x, double fact) {
    zeroUnbalance();
    addM_Force(x, fact);
    return toEquations(work.vector);
}

const Vector& DOF_Group::getC_Force(const Vector& x, double fact) {
    zeroUnbalance();
    addD_Force(x, fact);
    return toEquations(work.vector);
}

const Vector& DOF_Group::getCommittedDisp() {
    return unknownsOf(&Node::getDisp);
}

const Vector& DOF_Group::getCommittedVel() {
    return unknownsOf(&Node::getVel);
}

const Vector& DOF_Group::getCommittedAccel() {
    return unknownsOf(&Node::getAccel);
}

// The node's present trial value is passed along so that DOFs with no entry in `x` keep it instead
// of being reset. The velocity and acceleration setters do the same.
void DOF_Group::setNodeDisp(const Vector& x) {
    if (myNode)
        myNode->setTrialDisp(toNodeDOFs(x, &Node::getTrialDisp));
}

void DOF_Group::setNodeVel(const Vector& x) {
    if (myNode)
        myNode->setTrialVel(toNodeDOFs(x, &Node::getTrialVel));
}

void DOF_Group::setNodeAccel(const Vector& x) {
    if (myNode)
        myNode->setTrialAccel(toNodeDOFs(x, &Node::getTrialAccel));
}

// No present response is passed, since the node is given a change to add and not a value to
// replace its own.
void DOF_Group::setNodeIncrDisp(const Vector& dx) {
    if (myNode)
        myNode->incrTrialDisp(toNodeDOFs(dx));
}

void DOF_Group::setNodeIncrVel(const Vector& dx) {
    if (myNode)
        myNode->incrTrialVel(toNodeDOFs(dx));
}

void DOF_Group::setNodeIncrAccel(const Vector& dx) {
    if (myNode)
        myNode->incrTrialAccel(toNodeDOFs(dx));
}

void DOF_Group::setEigenvector(int mode, const Vector& x) {
    if (myNode)
        myNode->setEigenvectors(mode, toNodeDOFs(x));
}

const Matrix& DOF_Group::getEigenvectors() {
    static const Matrix none;
    return myNode ? myNode->getEigenvectors() : none;
}

// Computes 2 * ratio * wn times the product of the mode shape with mass times trial velocity, for
// this node alone. With ratio 0.05, wn 10 and a product of 3 the result is 3.
double DOF_Group::getModalDampingBeta(int mode, double ratio, double wn) {
    const Matrix& modes = getEigenvectors();
    // Also covers a group without a node: its eigenvector matrix is empty, so no mode is in range
    // and myNode is not used below.
    if (mode < 0 || mode >= modes.noCols())
        return 0.0;

    Vector& momentum = work.gathered;
    // The factor 0.0 discards whatever the shared vector held before.
    momentum.addMatrixVector(0.0, myNode->getMass(), myNode->getTrialVel(), 1.0);
    double modalMomentum = 0.0;
    for (int i = 0; i < momentum.Size(); ++i)
        modalMomentum += modes(i, mode) * momentum(i);
    return 2.0 * ratio * wn * modalMomentum;
}

const Vector& DOF_Group::getModalDampingForce(int mode, double beta) {
    // Makes the result zero when the mode is out of range, for then nothing below writes to the
    // vector.
    zeroUnbalance();
    const Matrix& modes = getEigenvectors();
    if (mode >= 0 && mode < modes.noCols()) {
        Vector& shape = work.gathered;
        for (int i = 0; i < shape.Size(); ++i)
            shape(i) = modes(i, mode);
        // The force is minus beta times mass times mode shape, with beta being the modal factor
        // that the caller supplies.
        work.vector.addMatrixVector(0.0, myNode->getMass(), shape, -beta);
    }
    return toEquations(work.vector);
}

void DOF_Group::addM_ForceSensitivity(const Vector& accel, double fact) {
    if (myNode)
        addProduct(myNode->getMassSensitivity(), accel, fact);
}

void DOF_Group::addD_ForceSensitivity(const Vector& vel, double fact) {
    if (myNode)
        addProduct(myNode->getDampSensitivity(), vel, fact);
}

const Vector& DOF_Group::getDispSensitivity(int gradIndex) {
    return unknownsOf(&Node::getDispSensitivity, gradIndex);
}

const Vector& DOF_Group::getVelSensitivity(int gradIndex) {
    return unknownsOf(&Node::getVelSensitivity, gradIndex);
}

const Vector& DOF_Group::getAccSensitivity(int gradIndex) {
    return unknownsOf(&Node::getAccSensitivity, gradIndex);
}

int DOF_Group::saveDispSensitivity(const Vector& x, int gradIndex, int numGrads) {
    return myNode ? myNode->saveDispSensitivity(toNodeDOFs(x), gradIndex, numGrads) : 0;
}

int DOF_Group::saveVelSensitivity(const Vector& x, int gradIndex, int numGrads) {
    return myNode ? myNode->saveVelSensitivity(toNodeDOFs(x), gradIndex, numGrads) : 0;
}

int DOF_Group::saveAccelSensitivity(const Vector& x, int gradIndex, int numGrads) {
    return myNode ? myNode->saveAccelSensitivity(toNodeDOFs(x), gradIndex, numGrads) : 0;
}

// The three saves run whatever the others return, and their results are added, so 0 from each
// gives 0.
int DOF_Group::saveSensitivity(const Vector& disp, const Vector& vel, const Vector& accel,
                               int gradIndex, int numGrads) {
    return saveDispSensitivity(disp, gradIndex, numGrads) +
           saveVelSensitivity(vel, gradIndex, numGrads) +
           saveAccelSensitivity(accel, gradIndex, numGrads);
}

// Without `present` the work area gathers the entries itself. With it, a DOF takes its value from
// its equation, else from its moved entry, else from the node. Say the ID is (4, fixed) and the
// second DOF's moved entry is 10: a vector of 12 gives x(4) and x(10), while one of 10 gives x(4)
// and the node's own value. The result lasts until the work area is next used.
const Vector& DOF_Group::toNodeDOFs(const Vector& x, NodeResponse present) {
    if (!present)
        return work.gather(x, myID, movedEntries);
    for (int i = 0; i < myID.Size(); ++i) {
        if (myID(i) >= 0)
            work.gathered(i) = x(myID(i));
        else if (holdsMoved(x, i))
            work.gathered(i) = x(movedEntries(i));
        else
            work.gathered(i) = (myNode.get()->*present)()(i);
    }
    return work.gathered;
}

void DOF_Group::setMovedEntry(int nodeDof, int entry) {
    setMovedEntryAt(nodeDof, entry);
}

// Returns -1 for a DOF without a moved entry. movedEntries may be shorter than the ID, hence the
// test against its own size.
int DOF_Group::getMovedEntryOf(int nodeDof) const {
    return nodeDof >= 0 && nodeDof < movedEntries.Size() ? movedEntries(nodeDof) : -1;
}

// The last test lets vectors sized for the equations alone pass through the same code: they have
// no moved entries.
bool DOF_Group::holdsMoved(const Vector& x, int position) const {
    return position < movedEntries.Size() && movedEntries(position) >= 0 &&
           movedEntries(position) < x.Size();
}

void DOF_Group::setMovedEntryAt(int position, int entry) {
    markMoved(movedEntries, myID.Size(), position, entry);
}

// A node's response is returned as the node holds it, in its DOF order and without mapping to
// equations. Without a node the cleared work vector stands in for it.
const Vector& DOF_Group::unknownsOf(NodeResponse response) {
    if (myNode)
        return (myNode.get()->*response)();
    zeroUnbalance();
    return work.vector;
}

const Vector& DOF_Group::unknownsOf(NodeSensitivity sensitivity, int gradIndex) {
    // The node's sensitivity calls count DOFs from 1, so position 0 asks for DOF 1.
    for (int i = 0; i < myID.Size(); ++i)
        work.vector(i) = myNode ? (myNode.get()->*sensitivity)(i + 1, gradIndex) : 0.0;
    return work.vector;
}

void DOF_Group::addProduct(const Matrix& matrix, const Vector& x, double fact) {
    // The gathered operand lies in a different work vector from the sum, so adding the product
    // does not disturb it.
    work.vector.addMatrixVector(1.0, matrix, toNodeDOFs(x), fact);
}

} // namespace velmora
