/*
 * Connects a triple pendulum kernel to two nodes and keeps the trial and committed states of its
 * surfaces and vertical spring. An update advances the surfaces from the committed state by the
 * nodes' displacement increments, then assembles their forces and those of the vertical spring
 * into the element's force and tangent. Commit and revert copy whole states, so surfaces and
 * vertical force stay in step. The vertical force found in one update reaches the surfaces only
 * after a commit.
 */
#include "element/bearing/TFP_Bearing.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/RecordFailure.h"
#include "element/bearing/TriplePendulumElement.h"

namespace velmora {

namespace {

// Called again after a transfer, because the kernel is built from the parameters and would
// otherwise keep those of the blank element.
TriplePendulumKernel makeKernel(const TFP_Bearing::Parameters& p) {
    return TriplePendulumKernel(p.surfaces, p.slipDisplacement, TriplePendulumKernel::Variant{});
}

} // namespace

TFP_BearingBase::TFP_BearingBase(int tag, int classTag, std::array<int, 2> nodes,
                                 const Parameters& parameters, TriplePendulumKernel kernel)
    : FixedNodeElement(tag, classTag, nodes), parameters(parameters), kernel(std::move(kernel)) {
    // Both states start with the initial load, so the first update already has it as the vertical
    // force on the surfaces.
    trial.verticalForce = committed.verticalForce = parameters.a;
}

void TFP_BearingBase::size(int nodal) {
    numDOF = 2 * nodal;
    tangent = Matrix(numDOF, numDOF);
    force = Vector(numDOF);
}

TFP_Bearing::TFP_Bearing() : TFP_Bearing(0, {}, {}) {}

TFP_Bearing::TFP_Bearing(int tag, std::array<int, 2> nodes, const Parameters& parameters)
    : TFP_BearingBase(tag, classTag, nodes, parameters, makeKernel(parameters)) {}

int TFP_Bearing::connect() {
    const int nodal = node(0).getNumberDOF();
    // Both nodes need the same number of DOFs, since half of numDOF serves as the offset to the
    // second node.
    if ((nodal != 3 && nodal != 6) || node(1).getNumberDOF() != nodal)
        return fail(-1, "TFP_Bearing::setDomain(): 3 or 6 dof required at nodes\n");
    size(nodal);
    // Needs the sizes set just before, and fills the force and tangent before anyone asks for
    // them.
    return update();
}

int TFP_Bearing::update() {
    const Vector& incrI = node(0).getIncrDisp();
    const Vector& incrJ = node(1).getIncrDisp();
    // The increments go with the committed surfaces passed below; repeating an update with the
    // same increments starts from the same place.
    const TriplePendulumKernel::Vec4 dU{incrI(0), incrI(1), incrJ(0), incrJ(1)};
    if (triple_pendulum::advance(kernel, committed.surfaces, dU, committed.verticalForce,
                                 trial.surfaces, "TFP_Bearing", getTag()) < 0)
        return -1;
    const int o = numDOF / 2;
    triple_pendulum::assembleSurfaces(force, tangent, trial.surfaces.horizontalForce,
                                      kernel.condensedStiffness(), o, 2);
    // Uses total displacements, unlike the surfaces. Node 1 at 0.005 and node 2 at 0.003 give dz =
    // 0.002, which presses; a negative dz means the nodes have parted.
    const double dz = node(0).getTrialDisp()(2) - node(1).getTrialDisp()(2);
    trial.verticalForce =
        triple_pendulum::assembleVerticalSpring(force, tangent, 2, o, parameters.K, dz);
    return 0;
}

int TFP_BearingBase::commitState() {
    committed = trial;
    return Element::commitState();
}

int TFP_BearingBase::revertToLastCommit() {
    // Restores the state only; the force and tangent follow with the next update.
    trial = committed;
    return 0;
}

int TFP_BearingBase::revertToStart() {
    // Leaves the surfaces at their defaults but restores the initial load, as the constructor
    // does.
    trial = committed = State{.verticalForce = parameters.a};
    return 0;
}

std::unique_ptr<Response> TFP_BearingBase::surfaceResponse(Words words, VLM_Stream& output,
                                                           std::string_view surfaceWord,
                                                           std::string_view plasticWord) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "v", surfaceWord))
        return ElementOutput(*this, output).numberedColumns("V", 8).vector(SurfaceDisp);
    if (isOneOf(word, "vp", plasticWord))
        return ElementOutput(*this, output).numberedColumns("Vp", 8).vector(PlasticDisp);
    return Element::setResponse(words, output);
}

std::unique_ptr<Response> TFP_Bearing::setResponse(Words words, VLM_Stream& output) {
    return surfaceResponse(words, output, "relativeDisp", "plasticDisp");
}

int TFP_BearingBase::getResponse(int responseID, Information& info) {
    // The values come from the trial state, so they show the latest update even before a commit.
    const auto eight = [&](const TriplePendulumKernel::Vec8& values) {
        return info.setVector(triple_pendulum::toVector(values));
    };
    switch (responseID) {
    case SurfaceDisp: return eight(trial.surfaces.surfaceDisp);
    case PlasticDisp: return eight(trial.surfaces.plasticDisp);
    default: return Element::getResponse(responseID, info);
    }
}

void TFP_BearingBase::Print(VLM_Stream& out, int) {
    out << "Element: " << getTag() << " type: " << getClassType() << "  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
}

int TFP_Bearing::transfer(Transfer& io) {
    // Only the committed state travels; the receiver copies it to the trial state before it
    // connects.
    if (io.vector(getDbTag(), tagField(), externalNodes, parameters, committed) < 0)
        return failure(io).vector();
    if (io.receiving()) {
        kernel = makeKernel(parameters);
        trial = committed;
    }
    return connectReceived(io);
}

} // namespace velmora
