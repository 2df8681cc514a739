/*
 * Drives the slider kernel in the plane along x and adds a compression spring along y. connect()
 * checks the nodes, sizes the element and runs a first update(). Each update() advances the
 * surfaces from the committed state to the trial one, then writes their force and stiffness and
 * the vertical spring's into the same force and tangent.
 */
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
    : TFP_BearingBase(tag, classTag, nodes, parameters, makePlaneKernel(parameters)) {}

int TFP_Bearing2d::connect() {
    // Both nodes need the same DOF count. size() comes before update(), which takes the second
    // node's offset from numDOF.
    const int nodal = node(0).getNumberDOF();
    if ((nodal != 2 && nodal != 3) || node(1).getNumberDOF() != nodal)
        return fail(-1, "TFP_Bearing2d::setDomain(): 2 or 3 dof required at nodes\n");
    size(nodal);
    return update();
}

int TFP_Bearing2d::update() {
    // The y entries stay zero, so the kernel sees motion along x alone.
    const TriplePendulumKernel::Vec4 dU{node(0).getIncrDisp()(0), 0, node(1).getIncrDisp()(0), 0};
    // A negative result leaves before force and tangent are assembled from surfaces that were not
    // solved.
    if (triple_pendulum::advance(kernel, committed.surfaces, dU, committed.verticalForce,
                                 trial.surfaces, "TFP_Bearing2d", getTag()) < 0)
        return -1;
    // Offset of the second node's DOFs: 2 when numDOF is 4, 3 when it is 6.
    const int t = numDOF / 2;
    triple_pendulum::assembleSurfaces(force, tangent, trial.surfaces.horizontalForce,
                                      kernel.condensedStiffness(), t, 1);
    // Positive in compression: y displacements of 0.002 at node 1 and -0.001 at node 2 give 0.003.
    const double B = node(0).getTrialDisp()(verticalDOF) - node(1).getTrialDisp()(verticalDOF);
    trial.verticalForce =
        triple_pendulum::assembleVerticalSpring(force, tangent, verticalDOF, t, parameters.K, B);
    return 0;
}

std::unique_ptr<Response> TFP_Bearing2d::setResponse(Words words, VLM_Stream& output) {
    return surfaceResponse(words, output, "V", "Vp");
}

int TFP_Bearing2d::transfer(Transfer& io) {
    return io.fail(-1, "TFP_Bearing2d::sendSelf - the element records no state\n",
                   "TFP_Bearing2d::recvSelf - the element records no state\n");
}

} // namespace velmora
