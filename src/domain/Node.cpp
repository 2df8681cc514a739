/*
 * Keeps a node's trial and committed motion, its loads, mass and damping, and the results derived
 * from them. Setters and increments change the trial motion, a commit copies it to the committed
 * one, and a revert copies it back. Much of the storage may be absent, and an absent motion, mass
 * or load counts as zero. Several getters return shared storage that a later call overwrites, so a
 * caller that needs two such results at once must copy the first.
 */
#include "domain/Node.h"

#include "core/Error.h"
#include "core/StatusSum.h"
#include "core/numeric/WorkArea.h"
#include "domain/Element.h"
#include "domain/display/Renderer.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

constexpr int wrongSize = -2;
constexpr int showTags = -1;

// Shared by the nodes: getDamp, getDampSensitivity and getMass without a mass return a matrix from
// here, so a result holds only until the next such request for that size.
WorkArea<Matrix> workMatrices;
WorkArea<Vector> workVectors;

void setColumn(Matrix& matrix, int column, const Vector& values) {
    for (int row = 0; row < values.Size(); ++row)
        matrix(row, column) = values(row);
}

// Only the columns are compared, since the callers pass numberDOF as the rows. A matrix that fits
// is zeroed in place, so either way the old entries are lost.
void makeZeroMatrix(std::unique_ptr<Matrix>& matrix, int rows, int cols) {
    if (matrix && matrix->noCols() == cols)
        matrix->Zero();
    else
        matrix = std::make_unique<Matrix>(rows, cols);
}

} // namespace

Node::Node() : DomainComponent(0, classTag) {}

Node::Node(int tag, int ndof, Vector coordinates, const Vector* displayLoc)
    : DomainComponent(tag, classTag), numberDOF(ndof), Crd(std::move(coordinates)) {
    // Crd is already set here, which setDisplayCrds needs to check the size of the location.
    if (displayLoc)
        setDisplayCrds(*displayLoc);
}

Node::Node(int tag, int ndof, double x) : Node(tag, ndof, Vector{x}) {}

Node::Node(int tag, int ndof, double x, double y) : Node(tag, ndof, Vector{x, y}) {}

Node::Node(int tag, int ndof, double x, double y, double z) : Node(tag, ndof, Vector{x, y, z}) {}

Node::~Node() = default;

// Only the pointers are kept, so the equation numbers must live as long as the node may print
// them.
void Node::setDOF_GroupPtr(DOF_Group* group, const ID* equationNumbers) {
    dofGroup = group;
    equations = equationNumbers;
}

// Coordinates of another size are ignored. The elements are not told of the move;
// updateElementGeometry does that.
void Node::setCrds(const Vector& coordinates) {
    if (coordinates.Size() == Crd.Size())
        Crd = coordinates;
}

int Node::setCrds(double x) {
    return moveTo(std::array{x});
}

int Node::setCrds(double x, double y) {
    return moveTo(std::array{x, y});
}

int Node::setCrds(double x, double y, double z) {
    return moveTo(std::array{x, y, z});
}

// Replaces the first coordinates and keeps the rest: setCrds(5) takes (1, 2, 3) to (5, 2, 3). More
// coordinates than the node has change nothing, and the result is 0.
int Node::moveTo(std::span<const double> leadingCoordinates) {
    if (std::ssize(leadingCoordinates) > Crd.Size())
        return 0;
    std::ranges::copy(leadingCoordinates, Crd.begin());
    return updateElementGeometry();
}

// Giving an element its domain again makes it look up its nodes and compute its geometry anew. The
// loop goes on after a failure, so that one element does not keep the others from following the
// move.
int Node::updateElementGeometry() {
    StatusSum status;
    for (Element* element : elements)
        status += element->setDomain(getDomain());
    return status.result();
}

bool Node::fits(const Vector& values, const char* operation) const {
    if (values.Size() == numberDOF)
        return true;
    report("WARNING Node::", operation, "() - incompatable sizes\n");
    return false;
}

int Node::setTrialDisp(const Vector& values) {
    if (!fits(values, "setTrialDisp"))
        return fail(wrongSize, "node: ", getTag(), "\n");
    for (int dof = 0; dof < numberDOF; ++dof)
        setTrialDisp(values(dof), dof);
    return 0;
}

int Node::setTrialDisp(double value, int dof) {
    if (dof < 0 || dof >= numberDOF) [[unlikely]]
        return fail(wrongSize,
                    "WARNING Node::setTrialDisp() - incompatable sizes\nnode: ", getTag(), "\n");
    Displacement& u = displacement();
    // The increment counts from the last commit and lastIncrement from the previous trial value,
    // so the latter must be read before the trial is overwritten. With 1.0 committed and 1.5 on
    // trial, a value of 1.8 gives an increment of 0.8 and a lastIncrement of 0.3.
    u.increment(dof) = value - u.committed(dof);
    u.lastIncrement(dof) = value - u.trial(dof);
    u.trial(dof) = value;
    return 0;
}

int Node::setTrialVel(const Vector& values) {
    if (!fits(values, "setTrialVel"))
        return wrongSize;
    velocity().trial = values;
    return 0;
}

int Node::setTrialAccel(const Vector& values) {
    if (!fits(values, "setTrialAccel"))
        return wrongSize;
    acceleration().trial = values;
    return 0;
}

int Node::setTrialVel(double value, int dof) {
    if (dof < 0 || dof >= numberDOF) [[unlikely]]
        return fail(wrongSize, "WARNING Node::setTrialVel() - incompatable sizes\nnode: ", getTag(),
                    "\n");
    velocity().trial(dof) = value;
    return 0;
}

int Node::setTrialAccel(double value, int dof) {
    if (dof < 0 || dof >= numberDOF) [[unlikely]]
        return fail(wrongSize,
                    "WARNING Node::setTrialAccel() - incompatable sizes\nnode: ", getTag(), "\n");
    acceleration().trial(dof) = value;
    return 0;
}

int Node::incrTrialDisp(const Vector& increment) {
    if (!fits(increment, "incrTrialDisp"))
        return wrongSize;
    Displacement& u = displacement();
    for (int dof = 0; dof < numberDOF; ++dof) {
        const double change = increment(dof);
        // The increment adds up since the commit while lastIncrement holds the latest change
        // alone: after steps of 0.2 and 0.1 they are 0.3 and 0.1.
        u.trial(dof) += change;
        u.increment(dof) += change;
        u.lastIncrement(dof) = change;
    }
    return 0;
}

int Node::incrTrialVel(const Vector& increment) {
    if (!fits(increment, "incrTrialVel"))
        return wrongSize;
    velocity().trial += increment;
    return 0;
}

int Node::incrTrialAccel(const Vector& increment) {
    if (!fits(increment, "incrTrialAccel"))
        return wrongSize;
    acceleration().trial += increment;
    return 0;
}

int Node::setInitialVel(double value, int dof) {
    if (dof < 0 || dof >= numberDOF)
        return wrongSize;
    // Set in both states, so that a revert to the last commit does not take the initial velocity
    // away.
    velocity().trial(dof) = value;
    velocity().committed(dof) = value;
    return 0;
}

int Node::setAtRest(int dof) {
    if (dof < 0 || dof >= numberDOF)
        return wrongSize;
    // Displacements stay as they are. A velocity or acceleration not yet stored is skipped, as it
    // counts as zero already.
    for (Motion* motion : {vel.get(), accel.get()}) {
        if (motion) {
            motion->trial(dof) = 0.0;
            motion->committed(dof) = 0.0;
        }
    }
    return 0;
}

int Node::commitState() {
    // The cast gives the list one element type, since disp points to a type derived from Motion.
    for (Motion* motion : {static_cast<Motion*>(disp.get()), vel.get(), accel.get()})
        if (motion)
            motion->committed = motion->trial;
    clearIncrements();
    // A motion held since the last commit becomes the one that the elements are taken to have
    // committed at. Clearing the held flag limits that to a single commit: the next one without a
    // new hold finds the elements at the node's own motion again.
    elementsStandApart = std::exchange(elementMotionHeld, false);
    return 0;
}

int Node::revertToLastCommit() {
    for (Motion* motion : {static_cast<Motion*>(disp.get()), vel.get(), accel.get()})
        if (motion)
            motion->trial = motion->committed;
    clearIncrements();
    // Otherwise a motion held in the abandoned step would be taken up by the next commit.
    elementMotionHeld = false;
    return 0;
}

// Zeroes the committed motion first, because the closing revert copies it into the trial motion
// and clears the increments. Mass, damping factor and R are kept.
int Node::revertToStart() {
    for (Motion* motion : {static_cast<Motion*>(disp.get()), vel.get(), accel.get()})
        if (motion)
            motion->committed.Zero();
    zeroUnbalancedLoad();
    sensitivities.reset();
    elementsStandApart = false;
    return revertToLastCommit();
}

// Stores the trial displacements, velocities and accelerations end to end: with 3 DOFs they take
// entries 0 to 2, 3 to 5 and 6 to 8. The copy has no effect on the queries below until commitState
// turns the held flag into elementsStandApart.
void Node::holdElementMotion() {
    if (!elementMotion)
        elementMotion = std::make_unique<Vector>(elementMotionParts * numberDOF);
    double* next = elementMotion->data();
    for (const Motion* motion : {static_cast<Motion*>(disp.get()), vel.get(), accel.get()}) {
        if (motion)
            std::ranges::copy(motion->trial, next);
        else
            std::fill_n(next, numberDOF, 0.0);
        next += numberDOF;
    }
    elementMotionHeld = true;
}

// The comparison is exact, without a tolerance. Only displacements count; they are the first block
// of elementMotion, so its start can be compared with the trial directly.
bool Node::standsWhereElementsCommitted() const {
    const Vector& trial = getTrialDisp();
    if (!elementsStandApart)
        return trial == getDisp();
    return std::equal(trial.begin(), trial.end(), elementMotion->data());
}

// Puts the held motion back as the trial one, or returns false and changes nothing when the
// elements committed at the node's own motion. The committed motion is not touched, so
// revertToLastCommit undoes it.
bool Node::placeAtElementMotion() {
    if (!elementsStandApart)
        return false;
    const double* next = elementMotion->data();
    // The order must match that of holdElementMotion. The accessors are used instead of the
    // pointers, so that each block has a motion to go into.
    for (Motion* motion : {static_cast<Motion*>(&displacement()), &velocity(), &acceleration()}) {
        std::copy_n(next, numberDOF, motion->trial.data());
        next += numberDOF;
    }
    return true;
}

void Node::clearIncrements() {
    if (disp) {
        disp->increment.Zero();
        disp->lastIncrement.Zero();
    }
}

void Node::zeroUnbalancedLoad() {
    if (unbalLoad)
        unbalLoad->Zero();
}

int Node::addunbalLoad(const Vector& load, double fact) {
    if (load.Size() != numberDOF)
        return fail(-1, "Node::addunbalLoad - load to add of incorrect size ", load.Size(),
                    " should be ", numberDOF, "\n");
    // Adds fact times the load to what is there; loads pile up until zeroUnbalancedLoad.
    unbalance().addVector(1.0, load, fact);
    return 0;
}

int Node::addInertiaLoadToUnbalance(const Vector& accelG, double fact) {
    return mass && R ? addInertiaLoad(*mass, accelG, fact) : 0;
}

// With useMass the mass itself multiplies the acceleration, otherwise its derivative does. A node
// without mass or R has nothing to add, which is no failure.
int Node::addInertiaLoadSensitivityToUnbalance(const Vector& accelG, double fact, bool useMass) {
    if (!mass || !R)
        return 0;
    return useMass ? addInertiaLoad(*mass, accelG, fact)
                   : addInertiaLoad(getMassSensitivity(), accelG, fact);
}

// Subtracts fact M R accelG from the unbalanced load. R must exist, which both callers check. With
// a mass of 2, an entry of 1 in R, an acceleration of 3 and fact 1, the load changes by -6.
int Node::addInertiaLoad(const Matrix& M, const Vector& accelG, double fact) {
    if (accelG.Size() != R->noCols())
        return fail(-1, "Node::addInertiaLoadToUnbalance - accelG not of correct dimension");
    Vector& nodalAccel = workVectors.get(numberDOF);
    // The factor 0.0 discards whatever the shared vector held before.
    nodalAccel.addMatrixVector(0.0, *R, accelG, 1.0);
    unbalance().addMatrixVector(1.0, M, nodalAccel, -fact);
    return 0;
}

// Gives P - M a - alphaM M v at the trial motion. The result lies in the vector that getRV and the
// RayleighForces response also write to.
const Vector& Node::getunbalLoadWithInertia() const {
    Vector& result = onDemand(unbalLoadWithInertia);
    if (unbalLoad)
        result = *unbalLoad;
    else
        result.Zero();
    if (mass)
        result.addMatrixVector(1.0, *mass, getTrialAccel(), -1.0);
    addDampingForce(result, -1.0);
    return result;
}

// Adds sign times alphaM M v: -1 where damping reduces the unbalance, +1 where it adds to a
// reaction.
void Node::addDampingForce(Vector& force, double sign) const {
    if (mass && alphaM != 0.0)
        force.addMatrixVector(1.0, *mass, getTrialVel(), sign * alphaM);
}

const Matrix& Node::getMass() const {
    return mass ? *mass : workMatrices.zeroed(numberDOF);
}

int Node::setMass(const Matrix& newMass) {
    // Products with the nodal vectors rely on the mass being square with numberDOF a side.
    if (newMass.noRows() != numberDOF || newMass.noCols() != numberDOF)
        return fail(-1, "Node::setMass - incompatable matrices\n");
    if (mass)
        *mass = newMass;
    else
        mass = std::make_unique<Matrix>(newMass);
    return 0;
}

int Node::setRayleighDampingFactor(double factor) {
    // Kept even without a mass, so the order of setting the mass and the factor does not matter.
    alphaM = factor;
    return 0;
}

const Matrix& Node::getDamp() const {
    Matrix& damping = workMatrices.zeroed(numberDOF);
    if (mass && alphaM != 0.0)
        damping.addMatrix(1.0, *mass, alphaM);
    return damping;
}

// Must come before setR, and clears entries set earlier.
int Node::setNumColR(int numCol) {
    makeZeroMatrix(R, numberDOF, numCol);
    return 0;
}

int Node::setR(int row, int col, double value) {
    if (!R)
        return fail(-1, "Node:setR() - R has not been initialised\n");
    if (row < 0 || row >= numberDOF || col < 0 || col >= R->noCols())
        return fail(-1, "Node:setR() - row, col index out of range\n");
    (*R)(row, col) = value;
    return 0;
}

// Without R, or with a V that does not match its columns, the result is zero; the mismatch also
// gives a message.
const Vector& Node::getRV(const Vector& V) const {
    Vector& result = onDemand(unbalLoadWithInertia);
    result.Zero();
    if (!R)
        return result;
    if (V.Size() == R->noCols())
        result.addMatrixVector(1.0, *R, V, 1.0);
    else
        report("WARNING Node::getRV() - R and V of incompatable dimesions\nR: ", *R, "V: ", V);
    return result;
}

int Node::setNumEigenvectors(int count) {
    if (count <= 0)
        return fail(-1, "Node::setNumEigenvectors() - ", count, " < 0\n");
    makeZeroMatrix(theEigenvectors, numberDOF, count);
    return 0;
}

// Modes count from 1 and columns from 0, so mode 1 fills column 0. setNumEigenvectors must have
// made room before.
int Node::setEigenvectors(int mode, const Vector& shape) {
    if (!theEigenvectors || mode < 1 || mode > theEigenvectors->noCols())
        return fail(-1, "Node::setEigenvectors() - mode ", mode, " invalid\n");
    if (shape.Size() != numberDOF)
        return fail(wrongSize, "Node::setEigenvectors() - eigenvector of incorrect size\n");
    setColumn(*theEigenvectors, mode - 1, shape);
    return 0;
}

const Matrix& Node::getEigenvectors() const {
    // The dereference below relies on this call not returning.
    if (!theEigenvectors)
        fatalError("Node::getEigenvectors() - eigenvectors have not been set\n");
    return *theEigenvectors;
}

const Vector& Node::getReaction() const {
    return onDemand(reaction);
}

int Node::addReactionForce(const Vector& force, double fact) {
    if (force.Size() != numberDOF)
        return fail(-1, "WARNING Node::addReactionForce() - vector not of correct size\n");
    onDemand(reaction).addVector(1.0, force, fact);
    return 0;
}

// Starts the reaction from the node's own forces; addReactionForce then adds further ones to it.
// With a load of 10, a damping force of 2 and an inertia force of 3, Dynamic starts from -5,
// Static from -8 and any other type from 2.
int Node::resetReactionForce(ReactionType type) {
    Vector& force = onDemand(reaction);
    force.Zero();
    if (type == ReactionType::Dynamic) {
        // This already holds the inertia and damping forces, so returning here keeps the damping
        // from being counted twice.
        force -= getunbalLoadWithInertia();
        return 0;
    }
    if (type == ReactionType::Static && unbalLoad)
        force -= *unbalLoad;
    addDampingForce(force, 1.0);
    return 0;
}

const Vector* Node::getResponse(NodeResponseType type) const {
    switch (type) {
    case NodeResponseType::Disp: return &getDisp();
    case NodeResponseType::Vel: return &getVel();
    case NodeResponseType::Accel: return &getAccel();
    case NodeResponseType::IncrDisp: return &getIncrDisp();
    case NodeResponseType::IncrDeltaDisp: return &getIncrDeltaDisp();
    case NodeResponseType::Reaction: return &getReaction();
    case NodeResponseType::Unbalance: return &getunbalLoad();
    case NodeResponseType::RayleighForces: {
        // Borrows the vector of getunbalLoadWithInertia, so that each of the two results ends the
        // other.
        Vector& force = onDemand(unbalLoadWithInertia);
        force.Zero();
        addDampingForce(force, -1.0);
        return &force;
    }
    }
    return nullptr;
}

// Gives alphaM dM, with alphaM itself taken as constant.
const Matrix& Node::getDampSensitivity() const {
    Matrix& dC = workMatrices.zeroed(numberDOF);
    if (mass && alphaM != 0.0)
        dC.addMatrix(1.0, getMassSensitivity(), alphaM);
    return dC;
}

// Stores one gradient as a column of the matrix that `kind` selects, with one row per DOF.
int Node::saveSensitivity(Matrix Sensitivities::*kind, const Vector& values, int gradIndex,
                          int numGrads) {
    if (values.Size() != numberDOF || gradIndex < 0 || gradIndex >= numGrads)
        return fail(-1, "Node::saveSensitivity() - incompatible sizes at node ", getTag(), "\n");
    if (!sensitivities)
        sensitivities = std::make_unique<Sensitivities>();
    Matrix& columns = (*sensitivities).*kind;
    // A parameter made since leaves the other gradients, and their histories, as they are.
    if (columns.noCols() != numGrads) {
        Matrix resized(numberDOF, numGrads);
        // Going from 2 gradients to 3 keeps columns 0 and 1; going down to 1 keeps column 0 alone.
        // The first save has no columns to copy.
        for (int j = 0; j < std::min(numGrads, columns.noCols()); ++j)
            for (int i = 0; i < numberDOF; ++i)
                resized(i, j) = columns(i, j);
        columns = std::move(resized);
    }
    setColumn(columns, gradIndex, values);
    return 0;
}

// Here dof counts from 1 but gradIndex from 0, so dof 1 reads row 0. An index out of range gives
// 0.0, just as a gradient never saved does.
double Node::getSensitivity(Matrix Sensitivities::*kind, int dof, int gradIndex) const {
    if (!sensitivities)
        return 0.0;
    const Matrix& columns = (*sensitivities).*kind;
    if (dof < 1 || dof > columns.noRows() || gradIndex < 0 || gradIndex >= columns.noCols())
        return 0.0;
    return columns(dof - 1, gradIndex);
}

int Node::saveDispSensitivity(const Vector& values, int gradIndex, int numGrads) {
    return saveSensitivity(&Sensitivities::disp, values, gradIndex, numGrads);
}

int Node::saveVelSensitivity(const Vector& values, int gradIndex, int numGrads) {
    return saveSensitivity(&Sensitivities::vel, values, gradIndex, numGrads);
}

int Node::saveAccelSensitivity(const Vector& values, int gradIndex, int numGrads) {
    return saveSensitivity(&Sensitivities::accel, values, gradIndex, numGrads);
}

// The displacement columns alone decide the count, here and in holdsSensitivity; velocities and
// accelerations are not looked at.
int Node::getNumGradients() const {
    return sensitivities ? sensitivities->disp.noCols() : 0;
}

bool Node::holdsSensitivity(int gradIndex) const {
    return sensitivities && gradIndex >= 0 && gradIndex < sensitivities->disp.noCols();
}

double Node::getDispSensitivity(int dof, int gradIndex) const {
    return getSensitivity(&Sensitivities::disp, dof, gradIndex);
}

double Node::getVelSensitivity(int dof, int gradIndex) const {
    return getSensitivity(&Sensitivities::vel, dof, gradIndex);
}

double Node::getAccSensitivity(int dof, int gradIndex) const {
    return getSensitivity(&Sensitivities::accel, dof, gradIndex);
}

// Adds fact times the committed displacement to each coordinate, DOF i moving coordinate i: a
// coordinate of 2 displaced by 0.1 is drawn at 3 with fact 10. The vector may be longer than the
// coordinates, and its further entries become 0.
int Node::getDisplayCrds(Vector& position, double fact) const {
    if (position.Size() < Crd.Size())
        return -1;
    const Vector& base = displayLocation ? *displayLocation : Crd;
    position.Zero();
    for (int i = 0; i < Crd.Size(); ++i) {
        position(i) = base(i);
        // A node may have fewer DOFs than coordinates; those beyond the last DOF stay at the base.
        if (disp && i < numberDOF)
            position(i) += fact * disp->committed(i);
    }
    return 0;
}

int Node::setDisplayCrds(const Vector& position) {
    if (position.Size() != Crd.Size())
        return -1;
    // From now on this location replaces Crd as the base for drawing only; Crd itself is
    // unchanged.
    displayLocation = std::make_unique<Vector>(position);
    return 0;
}

int Node::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // The mode -1 writes the node's tag and a positive one draws a point; 0 and other negative
    // modes draw nothing.
    if (displayMode != showTags && displayMode <= 0)
        return 0;
    // Three entries whatever the node's dimension: a node in the plane is drawn with 0 as its
    // third coordinate.
    static Vector position(3);
    getDisplayCrds(position, fact);
    if (displayMode == showTags)
        return renderer.drawText(position, std::to_string(getTag()), 'l', 'b');
    return renderer.drawPoint(position, 0.0F, displayMode, 0, 1);
}

// Flag 1 gives the tag and displacements alone, 0 the full listing of what the node has stored,
// and other flags nothing.
void Node::Print(VLM_Stream& out, int flag) {
    if (flag == 1)
        out << getTag() << "  " << getDisp();
    if (flag != 0)
        return;
    out << "\n Node: " << getTag() << "\n\tCoordinates  : " << Crd;
    if (disp)
        out << "\tDisps: " << disp->trial;
    if (vel)
        out << "\tVelocities   : " << vel->trial;
    if (accel)
        out << "\tcommitAccels: " << accel->trial;
    if (unbalLoad)
        out << "\t unbalanced Load: " << *unbalLoad;
    if (reaction)
        out << "\t reaction: " << *reaction;
    if (mass) {
        out << "\tMass : " << *mass << "\t Rayleigh Factor: alphaM: " << alphaM << "\n";
        // Asking for this response overwrites a result of getunbalLoadWithInertia or getRV that a
        // caller still refers to.
        out << "\t Rayleigh Forces: " << *getResponse(NodeResponseType::RayleighForces);
    }
    if (theEigenvectors)
        out << "\t Eigenvectors: " << *theEigenvectors;
    if (equations)
        out << "\tID : " << *equations;
    out << "\n";
}

} // namespace velmora
