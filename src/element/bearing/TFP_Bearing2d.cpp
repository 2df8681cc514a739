#include "element/bearing/TFP_Bearing2d.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/TriplePendulumElement.h"

namespace velmora {

namespace {

/// The plane bearing chains the inner surfaces' radii with the outer ones, has no couplings
/// between the directions, and keeps the out-of-plane displacements of its first estimate.
TriplePendulumKernel makePlaneKernel(const TFP_Bearing2d::Parameters& p) {
    using Variant = TriplePendulumKernel::Variant;
    return TriplePendulumKernel(
        p.surfaces, p.slipDisplacement,
        Variant{.radii = Variant::Radii::Chained, .couplings = false, .subStepsKeepY = true});
}

constexpr int verticalDOF = 1;

} // namespace

TFP_Bearing2d::TFP_Bearing2d(int tag, std::array<int, 2> nodes, const Parameters& parameters)
    : FixedNodeElement(tag, classTag, nodes), parameters(parameters),
      kernel(makePlaneKernel(parameters)) {
    trial.verticalForce = committed.verticalForce = parameters.a;
}

int TFP_Bearing2d::connect() {
    const int nodal = node(0).getNumberDOF();
    if ((nodal != 2 && nodal != 3) || node(1).getNumberDOF() != nodal)
        return fail(-1, "TFP_Bearing2d::setDomain(): 2 or 3 dof required at nodes\n");
    numDOF = 2 * nodal;
    tangent = Matrix(numDOF, numDOF);
    force = Vector(numDOF);
    return update();
}

int TFP_Bearing2d::update() {
    const TriplePendulumKernel::Vec4 dU{node(0).getIncrDisp()(0), 0, node(1).getIncrDisp()(0), 0};
    if (triple_pendulum::advance(kernel, committed.surfaces, dU, committed.verticalForce,
                                 trial.surfaces, "TFP_Bearing2d", getTag()) < 0)
        return -1;
    const int t = numDOF / 2;
    triple_pendulum::assembleSurfaces(force, tangent, trial.surfaces.horizontalForce,
                                      kernel.condensedStiffness(), t, 1);
    const double B = node(0).getTrialDisp()(verticalDOF) - node(1).getTrialDisp()(verticalDOF);
    trial.verticalForce =
        triple_pendulum::assembleVerticalSpring(force, tangent, verticalDOF, t, parameters.K, B);
    return 0;
}

int TFP_Bearing2d::commitState() {
    committed = trial;
    return Element::commitState();
}

int TFP_Bearing2d::revertToLastCommit() {
    trial = committed;
    return 0;
}

int TFP_Bearing2d::revertToStart() {
    trial = committed = State{.verticalForce = parameters.a};
    return 0;
}

std::unique_ptr<Response> TFP_Bearing2d::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "v", "V"))
        return ElementOutput(*this, output).numberedColumns("V", 8).vector(SurfaceDisp);
    if (isOneOf(word, "vp", "Vp"))
        return ElementOutput(*this, output).numberedColumns("Vp", 8).vector(PlasticDisp);
    return Element::setResponse(words, output);
}

int TFP_Bearing2d::getResponse(int responseID, Information& info) {
    const auto eight = [&](const TriplePendulumKernel::Vec8& values) {
        return info.setVector(triple_pendulum::toVector(values));
    };
    switch (responseID) {
    case SurfaceDisp: return eight(trial.surfaces.surfaceDisp);
    case PlasticDisp: return eight(trial.surfaces.plasticDisp);
    default: return Element::getResponse(responseID, info);
    }
}

void TFP_Bearing2d::Print(VLM_Stream& out, int) {
    out << "Element: " << getTag() << " type: TFP_Bearing2d  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
}

int TFP_Bearing2d::transfer(Transfer& io) {
    return io.fail(-1, "TFP_Bearing2d::sendSelf - the element records no state\n",
                   "TFP_Bearing2d::recvSelf - the element records no state\n");
}

} // namespace velmora
