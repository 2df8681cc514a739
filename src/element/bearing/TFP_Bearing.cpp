#include "element/bearing/TFP_Bearing.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/RecordFailure.h"

#include <limits>

namespace velmora {

namespace {

TriplePendulumKernel makeKernel(const TFP_Bearing::Parameters& p) {
    return TriplePendulumKernel(p.surfaces, p.slipDisplacement, TriplePendulumKernel::Variant{});
}

} // namespace

TFP_Bearing::TFP_Bearing() : TFP_Bearing(0, {}, {}) {}

TFP_Bearing::TFP_Bearing(int tag, std::array<int, 2> nodes, const Parameters& parameters)
    : FixedNodeElement(tag, classTag, nodes), parameters(parameters),
      kernel(makeKernel(parameters)) {
    trial.verticalForce = committed.verticalForce = parameters.a;
}

int TFP_Bearing::connect() {
    const int nodal = node(0).getNumberDOF();
    if ((nodal != 3 && nodal != 6) || node(1).getNumberDOF() != nodal)
        return fail(-1, "TFP_Bearing::setDomain(): 3 or 6 dof required at nodes\n");
    numDOF = 2 * nodal;
    tangent = Matrix(numDOF, numDOF);
    force = Vector(numDOF);
    return update();
}

int TFP_Bearing::update() {
    const Vector& incrI = node(0).getIncrDisp();
    const Vector& incrJ = node(1).getIncrDisp();
    const TriplePendulumKernel::Vec4 dU{incrI(0), incrI(1), incrJ(0), incrJ(1)};
    TriplePendulumKernel::State surfaces;
    const int result = kernel.advance(committed.surfaces, dU, committed.verticalForce, surfaces);
    if (result == -1)
        return fail(-1, "WARNING TFP_Bearing::update() - element ", getTag(),
                    ": the increment needs more than ", TriplePendulumKernel::maxSubSteps,
                    " sub-steps\n");
    if (result < 0)
        return fail(-1, "WARNING TFP_Bearing::update() - element ", getTag(),
                    ": the internal stiffness of the surfaces is singular\n");
    trial.surfaces = surfaces;

    const int o = numDOF / 2;
    const auto& F = trial.surfaces.horizontalForce;
    const auto& K4 = kernel.condensedStiffness();
    force.Zero();
    tangent.Zero();
    force(0) = F[0];
    force(1) = F[1];
    force(o) = F[2];
    force(o + 1) = F[3];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            tangent(a, b) = K4[a][b];
            tangent(o + a, o + b) = K4[2 + a][2 + b];
            tangent(o + a, b) = K4[2 + a][b];
            tangent(a, o + b) = K4[a][2 + b];
        }

    const double dz = node(0).getTrialDisp()(2) - node(1).getTrialDisp()(2);
    double kv = 0;
    if (dz >= 0) {
        kv = parameters.K;
        force(2) = parameters.K * dz;
        force(o + 2) = -parameters.K * dz;
        trial.verticalForce = parameters.K * dz;
    } else {
        kv = parameters.K * std::numeric_limits<double>::epsilon();
        trial.verticalForce = 0;
    }
    tangent(2, 2) = tangent(o + 2, o + 2) = kv;
    tangent(2, o + 2) = tangent(o + 2, 2) = -kv;
    return 0;
}

int TFP_Bearing::commitState() {
    committed = trial;
    return Element::commitState();
}

int TFP_Bearing::revertToLastCommit() {
    trial = committed;
    return 0;
}

int TFP_Bearing::revertToStart() {
    trial = committed = State{.verticalForce = parameters.a};
    return 0;
}

std::unique_ptr<Response> TFP_Bearing::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "v", "relativeDisp"))
        return ElementOutput(*this, output).numberedColumns("V", 8).vector(SurfaceDisp);
    if (isOneOf(word, "vp", "plasticDisp"))
        return ElementOutput(*this, output).numberedColumns("Vp", 8).vector(PlasticDisp);
    return Element::setResponse(words, output);
}

int TFP_Bearing::getResponse(int responseID, Information& info) {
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

void TFP_Bearing::Print(VLM_Stream& out, int) {
    out << "Element: " << getTag() << " type: TFP_Bearing  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
}

int TFP_Bearing::transfer(Transfer& io) {
    if (io.vector(getDbTag(), tagField(), externalNodes, parameters, committed) < 0)
        return failure(io).vector();
    if (io.receiving()) {
        kernel = makeKernel(parameters);
        trial = committed;
    }
    return connectReceived(io);
}

} // namespace velmora
