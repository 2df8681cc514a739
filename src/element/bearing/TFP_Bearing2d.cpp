#include "element/bearing/TFP_Bearing2d.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

#include <limits>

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
    TriplePendulumKernel::State surfaces;
    const int result = kernel.advance(committed.surfaces, dU, committed.verticalForce, surfaces);
    if (result == -1)
        return fail(-1, "WARNING TFP_Bearing2d::update() - element ", getTag(),
                    ": the increment needs more than ", TriplePendulumKernel::maxSubSteps,
                    " sub-steps\n");
    if (result < 0)
        return fail(-1, "WARNING TFP_Bearing2d::update() - element ", getTag(),
                    ": the internal stiffness of the surfaces is singular\n");
    trial.surfaces = surfaces;

    const int t = numDOF / 2;
    const auto& F = trial.surfaces.horizontalForce;
    const auto& Kc = kernel.condensedStiffness();
    force.Zero();
    tangent.Zero();
    force(0) = F[0];
    force(t) = F[2];
    tangent(0, 0) = Kc[0][0];
    tangent(0, t) = Kc[0][2];
    tangent(t, 0) = Kc[2][0];
    tangent(t, t) = Kc[2][2];

    const double B = node(0).getTrialDisp()(verticalDOF) - node(1).getTrialDisp()(verticalDOF);
    double kv = parameters.K * std::numeric_limits<double>::epsilon();
    trial.verticalForce = 0;
    if (B >= 0) {
        kv = parameters.K;
        trial.verticalForce = parameters.K * B;
    }
    force(verticalDOF) = trial.verticalForce;
    force(t + verticalDOF) = -trial.verticalForce;
    tangent(verticalDOF, verticalDOF) = tangent(t + verticalDOF, t + verticalDOF) = kv;
    tangent(verticalDOF, t + verticalDOF) = tangent(t + verticalDOF, verticalDOF) = -kv;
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
        Vector vector(8);
        for (int k = 0; k < 8; ++k)
            vector(k) = values[k];
        return info.setVector(vector);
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
