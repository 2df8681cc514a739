// The records of a Node.

#include "domain/Node.h"

#include "core/channel/Transfer.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// OtherRecords must stay last: its value, 4, is also the number of tags before it, which
// `transfer` passes as one span.
enum Record { DispRecord, VelRecord, AccelRecord, LoadRecord, OtherRecords };

// The product is taken in `long long` because two valid `int` sizes can overflow an `int`: 100000
// by 100000 is 10^10.
bool isShape(int rows, int cols) {
    return rows >= 0 && cols >= 0 && static_cast<long long>(rows) * cols <= Transfer::largestCount;
}

// Only the columns are compared. The rows need no test, because `makeRoomFor` refuses a different
// DOF count for a node that already has one.
void reshape(std::unique_ptr<Matrix>& matrix, bool absent, int rows, int cols) {
    if (absent)
        matrix.reset();
    else if (!matrix || matrix->noCols() != cols)
        matrix = std::make_unique<Matrix>(rows, cols);
}

// `code` matters only to a receiver; a failed send gives -1 whatever the step.
int failed(const Transfer& io, int code, const char* what, const char* receiveMessage) {
    if (io.receiving())
        return fail(code, receiveMessage);
    return fail(-1, " Node::sendSelf() - failed to send ", what, " data\n");
}

} // namespace

/// Which of its optional parts a node has, and their sizes.
struct Node::Contents {
    int numberDOF, numCoordinates, numColR, numModes;
    bool noDisp, noVel, noAccel, noMass, noLoad, noR, hasDisplayLocation, elementsStandApart;
    /// The number of gradients of each of the displacement, velocity and acceleration.
    std::array<int, 3> numGradients;
};

// One routine serves both directions. The sender describes itself in `c`; at a receiver the first
// record overwrites `c` with the sender's description, `makeRoomFor` shapes the node to it, and
// `transferValues` then fills the parts.
int Node::transfer(Transfer& io) {
    Contents c{.numberDOF = numberDOF,
               .numCoordinates = Crd.Size(),
               .numColR = R ? R->noCols() : 0,
               .numModes = theEigenvectors ? theEigenvectors->noCols() : 0,
               .noDisp = !disp,
               .noVel = !vel,
               .noAccel = !accel,
               .noMass = !mass,
               .noLoad = !unbalLoad,
               .noR = !R,
               .hasDisplayLocation = displayLocation != nullptr,
               .elementsStandApart = elementsStandApart,
               .numGradients = {}};
    for (std::size_t k = 0; k < c.numGradients.size(); ++k)
        c.numGradients[k] = sensitivities ? sensitivities->all()[k]->noCols() : 0;
    for (int& dbTag : dbTags)
        io.ensureDbTag(dbTag);
    // A node without gradients keeps the tag 0, which `makeRoomFor` accepts only when no gradients
    // are announced.
    if (c.numGradients != std::array<int, 3>{})
        io.ensureDbTag(sensitivityDbTag);
    // The order of these arguments is the layout of the record, so a change here affects sender
    // and receiver alike. `makeRoomFor` runs only once the record has arrived.
    if (io.id(getDbTag(), tagField(), c.numberDOF, c.noDisp, c.noVel, c.noAccel, c.noMass, c.noLoad,
              c.numCoordinates, std::span(dbTags).first<OtherRecords>(), c.noR, c.numColR,
              dbTags[OtherRecords], c.numModes, c.hasDisplayLocation, c.elementsStandApart,
              sensitivityDbTag, c.numGradients) < 0 ||
        (io.receiving() && !makeRoomFor(c)))
        return failed(io, -1, "ID", "Node::recvSelf() - failed to receive ID data\n");

    const int result = transferValues(io, c);
    if (io.receiving()) {
        // The record carries the committed motion but no trial values, so the receiver goes back
        // to the commit it has just read. The flag is set afterwards, and stays false if any value
        // failed to arrive.
        revertToLastCommit();
        elementsStandApart = result >= 0 && c.elementsStandApart;
    }
    return result;
}

/// What the sender lacks becomes zero or goes.
bool Node::makeRoomFor(const Contents& c) {
    // A node without DOFs takes any valid size, while one that has them must match the sender. All
    // checks come before the first resize, so a refusal leaves the vectors and matrices as they
    // were.
    const bool keepsSize = numberDOF == 0 || numberDOF == c.numberDOF;
    if (!keepsSize || c.numCoordinates < 0 || c.numCoordinates > 3 ||
        !isShape(c.numberDOF, c.noMass ? 1 : c.numberDOF) || !isShape(c.numberDOF, c.numColR) ||
        !isShape(c.numberDOF, c.numModes) ||
        std::ranges::any_of(c.numGradients,
                            [&](int count) { return !isShape(c.numberDOF, count); }) ||
        (c.numGradients != std::array<int, 3>{} && sensitivityDbTag <= 0))
        return false;

    numberDOF = c.numberDOF;
    Crd = Vector(c.numCoordinates);
    revertToStart();
    reshape(mass, c.noMass, numberDOF, numberDOF);
    reshape(R, c.noR, numberDOF, c.numColR);
    reshape(theEigenvectors, c.numModes == 0, numberDOF, c.numModes);
    // The copy of `Crd` serves only to give the vector its size; its entries arrive later with the
    // damping factor.
    displayLocation = c.hasDisplayLocation ? std::make_unique<Vector>(Crd) : nullptr;
    // Three motions lie one after the other, so a node with 6 DOFs needs 18 entries.
    if (c.elementsStandApart &&
        (!elementMotion || elementMotion->Size() != elementMotionParts * numberDOF))
        elementMotion = std::make_unique<Vector>(elementMotionParts * numberDOF);
    if (c.numGradients != std::array<int, 3>{}) {
        sensitivities = std::make_unique<Sensitivities>();
        // The kinds may differ in count: {4, 0, 0} makes a displacement matrix of 4 columns and
        // leaves the other two empty.
        for (std::size_t k = 0; k < c.numGradients.size(); ++k)
            if (c.numGradients[k] > 0)
                *sensitivities->all()[k] = Matrix(numberDOF, c.numGradients[k]);
    }
    return true;
}

// Both sides must take the same steps in the same order. The motion and load steps therefore ask
// `c`, not the node's own pointers: at a receiver the part may not exist yet, and `displacement()`
// and its like make it on first use. For `mass` and `R` the pointer will do, as `reshape` has
// already matched them to the sender.
int Node::transferValues(Transfer& io, const Contents& c) {
    if (io.vector(getDbTag(), Crd) < 0)
        return failed(io, -2, "Vecor",
                      "Node::recvSelf() - failed to receive the Coordinate vector\n");
    if (!c.noDisp && io.vector(dbTags[DispRecord], displacement().committed) < 0)
        return failed(io, -1, "Disp", "Node::recvSelf - failed to receive Disp data\n");
    if (!c.noVel && io.vector(dbTags[VelRecord], velocity().committed) < 0)
        return failed(io, -3, "Vel", "Node::recvSelf - failed to receive Velocity data\n");
    if (!c.noAccel && io.vector(dbTags[AccelRecord], acceleration().committed) < 0)
        return failed(io, -4, "Accel", "Node::recvSelf - failed to receive Acceleration data\n");
    if (mass && io.matrix(getDbTag(), *mass) < 0)
        return failed(io, -6, "Mass", "Node::recvSelf() - failed to receive Mass data\n");
    if (R && io.matrix(dbTags[OtherRecords], *R) < 0)
        return failed(io, -1, "R", "Node::recvSelf() - failed to receive R data\n");
    if (!c.noLoad && io.vector(dbTags[LoadRecord], unbalance()) < 0)
        return failed(io, -1, "Load", "Node::recvSelf() - failed to receive Load data\n");

    // Absent parts take part as empty objects, so one argument list fits every node.
    Vector noLocation, noMotion;
    Matrix noModes;
    if (io.vector(dbTags[OtherRecords], alphaM, displayLocation ? *displayLocation : noLocation,
                  theEigenvectors ? *theEigenvectors : noModes,
                  c.elementsStandApart ? *elementMotion : noMotion) < 0)
        return failed(io, -1, "damping", "Node::recvSelf() - failed to receive damping data\n");
    // The gradients of the committed motion, from which those of the next steps go on.
    if (sensitivities && io.vector(sensitivityDbTag, sensitivities->disp, sensitivities->vel,
                                   sensitivities->accel) < 0)
        return failed(io, -1, "sensitivity",
                      "Node::recvSelf() - failed to receive sensitivity data\n");
    return 0;
}

} // namespace velmora
