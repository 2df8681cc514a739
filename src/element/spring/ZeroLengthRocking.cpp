/*
 * Models a body rocking on its support in a plane frame by a penalty on the rocking kinematics
 * plus a rotational spring. update() does the main work: from the trial displacements it fills the
 * transformation, the basic deformations, the end forces and the overturning measure `moment`.
 * getResistingForce() returns the stored force, while getTangentStiff() combines the stored
 * transformation with the present stiffnesses, so both rely on a preceding update(). commitState()
 * alone switches rocking on or off during the analysis, using `moment` and a count of commits. The
 * stiffness against rotation follows that state.
 */
#include "element/spring/ZeroLengthRocking.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"

#include <cmath>

namespace velmora {

namespace {

constexpr NodeLayout planeFrame{2, 3};
constexpr int rotationDOF = 2;

// Gives 0 for 0, so the terms multiplied by the sign vanish when there is no relative rotation.
double signOf(double value) {
    return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0;
}

/// The even quartic that matches sin |t| in value, slope and curvature at |t| = xi.
struct SmoothedSine {
    double a4, a2, a0;

    // Solves the three matching conditions in turn: slope and curvature together give a4, the
    // curvature then gives a2, and the value gives a0. This order matters because each step uses
    // the earlier results. It divides by the cube of xi, so xi must not be zero. For small xi the
    // value at t = 0 is about 0.375 xi instead of 0.
    explicit SmoothedSine(double xi) {
        const double s = std::sin(xi), c = std::cos(xi);
        a4 = -s / (8 * xi * xi) - c / (8 * xi * xi * xi);
        a2 = -0.5 * s - 6 * a4 * xi * xi;
        a0 = s - a4 * xi * xi * xi * xi - a2 * xi * xi;
    }
    double value(double t) const { return a4 * t * t * t * t + a2 * t * t + a0; }
    // Derivative of value(). It is odd in t and passes through 0 at t = 0, so the slope changes
    // sign without a jump.
    double slope(double t) const { return 4 * a4 * t * t * t + 2 * a2 * t; }
};

} // namespace

ZeroLengthRocking::ZeroLengthRocking() : FixedNodeElement(0, classTag, {0, 0}) {}

// Invalid axes are reported and the default ones kept, and a negative `kr` is raised to zero, so
// construction goes on in both cases.
ZeroLengthRocking::ZeroLengthRocking(int tag, const Parameters& parameters)
    : FixedNodeElement(tag, classTag, parameters.nodes), dimension(parameters.dimension),
      kr(parameters.kr), radius(parameters.radius), theta0(parameters.theta0),
      kappa(parameters.kappa), xi(parameters.xi), dTol(parameters.dTol), vTol(parameters.vTol) {
    if (const auto axes = LocalAxes::from(parameters.orientation))
        transformation = *axes;
    else
        report("FATAL ZeroLengthRocking::setUp - invalid vectors to constructor\n");
    if (kr < 0) {
        report("ZeroLengthRocking:: cannot have negative rocking stiffness, setting to zero", "\n");
        kr = 0.0;
    }
}

int ZeroLengthRocking::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "WARNING ZeroLengthRocking::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for ZeroLengthRocking ", getTag(),
                    "\n");
    if (ends().areApart())
        report("WARNING ZeroLengthRocking::setDomain(): Element ", getTag(),
               " has L= ", ends().chord().norm(), ", which is greater than the tolerance\n");
    const int ndf = node(0).getNumberDOF();
    // Both conditions must hold: a two-dimensional problem and three DOFs per node. The
    // transformation and force have fixed sizes for six DOFs in total.
    if (dimension != planeFrame.dimension || ndf != planeFrame.numDOF)
        return fail(-1, "WARNING ZeroLengthRocking::setDomain cannot handle ", ndf,
                    "dofs at nodes in ", dimension, " d problem\n");
    return 0;
}

int ZeroLengthRocking::update() {
    const NodePair::Motion d = ends().relative(&Node::getTrialDisp);
    const double dx = d[0], dy = d[1], dtheta = d[rotationDOF];
    rotation = dtheta;
    // The contact direction turns with the support, so the rotation of node 1 is added to the
    // initial angle. The rotation of node 2 enters through `dtheta` alone.
    theta = node(0).getTrialDisp()(rotationDOF) + theta0;
    const double c = std::cos(theta), s = std::sin(theta), sign = signOf(dtheta);
    const double R = radius;
    // The relative translation resolved along and across the direction given by `theta`.
    const double along = c * dx + s * dy, across = c * dy - s * dx;

    // s·sin(dθ) and its slope s·cos(dθ), replaced near dθ = 0 by a smooth even quartic.
    double lift = sign * std::sin(dtheta), liftSlope = sign * std::cos(dtheta);
    // The strict comparison means that the quartic is built for a positive xi alone, so a zero xi
    // turns the smoothing off and never reaches the division in SmoothedSine.
    if (std::abs(dtheta) < xi) {
        const SmoothedSine smooth(xi);
        lift = smooth.value(dtheta);
        liftSlope = smooth.slope(dtheta);
    }

    Matrix& A = rockingTransformation;
    // This is the derivative of the (1 - cos) term in vb(0). It goes to zero with the rotation on
    // both sides, so it needs no smoothing.
    const double row1Lift = std::sin(dtheta) * sign * R;
    // Column 2 has two parts because the rotation of node 1 changes both `theta` and `dtheta`.
    // Turning `theta` changes `along` at the rate `across`, and `across` at the rate -`along`.
    // Column 5 has the `dtheta` part alone, with the opposite sign. Any change to `vb` below must
    // be matched in these rows.
    A(0, 0) = -c, A(0, 1) = -s, A(0, 2) = across - row1Lift;
    A(0, 3) = c, A(0, 4) = s, A(0, 5) = row1Lift;
    A(1, 0) = s, A(1, 1) = -c, A(1, 2) = liftSlope * R - along;
    A(1, 3) = -s, A(1, 4) = c, A(1, 5) = -liftSlope * R;
    // Both entries are zero when the body turns exactly about its pivot. With theta = 0, R = 2 and
    // dtheta = 0.1 that needs dx of about -0.00999 and dy of about 0.19967, so node 2 rises as it
    // turns.
    vb(0) = along + (1 - std::cos(dtheta)) * sign * R;
    vb(1) = across - lift * R;

    // The factor 0 discards the force of the previous update, so nothing accumulates over
    // iterations. The rotational spring is added afterwards.
    force.addMatrixTransposeVector(0, A, vb, kappa);
    const double k = rotationalStiffness();
    force(2) -= k * dtheta;
    force(5) += k * dtheta;
    // Needs the finished end moments, so it follows the spring terms. With theta = 0, R = 2 and
    // vertical forces of 10 at node 1 and -10 at node 2, it is |M2 - M1| - 40. Equal and opposite
    // end moments above 20 then make it positive.
    moment = std::abs(force(5) - force(2)) - R * s * (force(3) - force(0)) +
             R * c * (force(4) - force(1));
    return 0;
}

int ZeroLengthRocking::commitState() {
    const NodePair ends = this->ends();
    const double committedRotation = ends.relative(&Node::getDisp)[rotationDOF];
    const double committedRate = ends.relative(&Node::getVel)[rotationDOF];
    // Counted before the tests, so the present commit is included. From a count of 0, rocking can
    // start at the 11th commit at the earliest and end at the 50th. The reset at each switch keeps
    // the state from flipping back and forth in quick succession.
    ++counter;
    if (!isRocking()) {
        if (moment > 0 && counter > commitsToActivate) {
            report("Rocking activated in element ", getTag(), " with counter at ", counter, "\n");
            rockingState = 1;
            counter = 0;
        }
    } else if (std::abs(committedRotation) <= dTol && std::abs(committedRate) <= vTol &&
               counter >= commitsToDeactivate) {
        report("Rocking deactivated in element ", getTag(), " with counter at ", counter, "\n");
        rockingState = 0;
        counter = 0;
    }
    if (const int result = Element::commitState(); result != 0)
        return fail(result, "ZeroLengthRocking::commitState () - failed in base class");
    return 0;
}

// The state and the counter are history that nothing else would clear. `moment` and `theta` are
// computed afresh by the next update().
int ZeroLengthRocking::revertToStart() {
    rockingState = 0;
    counter = 0;
    moment = 0.0;
    theta = 0.0;
    return 0;
}

const Matrix& ZeroLengthRocking::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    stiffness.addMatrixTransposeProduct(0, rockingTransformation, rockingTransformation, kappa);
    // Read at the time of the call because commitState() or updateParameter() may have changed it
    // since the last update(). The four entries follow from equal and opposite moments k * dtheta
    // at the two nodes.
    const double k = rotationalStiffness();
    stiffness(2, 2) += k;
    stiffness(5, 5) += k;
    stiffness(2, 5) -= k;
    stiffness(5, 2) -= k;
    return stiffness;
}

const Vector& ZeroLengthRocking::getResistingForce() const {
    return force;
}

int ZeroLengthRocking::addLoad(ElementalLoad&, double) {
    return fail(-1,
                "ZeroLengthRocking::addLoad - load type unknown for element with tag: ", getTag(),
                "\n");
}

std::unique_ptr<Response> ZeroLengthRocking::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces")) {
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(Force);
    }
    // The column is labelled "vb", but the value delivered is the relative rotation from the last
    // update().
    if (isOneOf(word, "defo", "deformations", "deformation", "basicDeformation"))
        return description.numberedColumns("vb", 1).vector(Rotation);
    return nullptr;
}

int ZeroLengthRocking::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Force: return info.setVector(getResistingForce());
    case Rotation: return info.setVector(Vector{rotation});
    default: return -1;
    }
}

// Registers one of three values under the ID that updateParameter() expects. Other words leave the
// ID at -1 and are refused.
int ZeroLengthRocking::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    const int id = word == "kr"      ? RockingStiffness
                   : word == "kappa" ? Penalty
                   : word == "xi"    ? SmoothingZone
                                     : -1;
    if (id == RockingStiffness)
        return parameter.addObject(id, *this, kr);
    if (id == Penalty)
        return parameter.addObject(id, *this, kappa);
    return id < 0 ? -1 : parameter.addObject(id, *this, xi);
}

// A new value reaches the stored forces at the next update().
int ZeroLengthRocking::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case RockingStiffness: kr = info.doubleValue; return 0;
    case Penalty: kappa = info.doubleValue; return 0;
    case SmoothingZone: xi = info.doubleValue; return 0;
    default: return -1;
    }
}

int ZeroLengthRocking::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (getNodePtrs().empty() || (displayMode != 1 && displayMode != 2))
        return 0;
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 0.0f, 0.0f);
}

void ZeroLengthRocking::Print(VLM_Stream& out, int flag) {
    if (flag == 0) {
        out << "Element: " << getTag() << " type: ZeroLengthRocking  iNode: " << externalNodes(0)
            << " jNode: " << externalNodes(1) << "\n";
        out << " Moment: " << moment << " and rocking state: " << rockingState << "\n";
    } else if (flag == 1) {
        out << getTag() << "    ";
    }
}

// Rocking state and counter have to travel because they cannot be derived from displacements.
// `moment` goes too, since commitState() tests it. The transformation, `vb` and the force are left
// out, as update() fills them again.
int ZeroLengthRocking::transfer(Transfer& io) {
    if (io.id(getDbTag(), tagField(), dimension, externalNodes, rockingState, counter) < 0)
        return io.fail(-1, "ZeroLengthRocking::sendSelf -- failed to send ID data\n",
                       "ZeroLengthRocking::recvSelf -- failed to receive ID data\n");
    if (io.vector(getDbTag(), kr, radius, theta0, kappa, xi, dTol, vTol, moment, theta) < 0)
        return io.fail(-1, "ZeroLengthRocking::sendSelf -- failed to send Vector data\n",
                       "ZeroLengthRocking::recvSelf -- failed to receive Vector data\n");
    return connectReceived(io);
}

} // namespace velmora
