/*
 * Computes two coupled forces from two deformations by an elastic prediction followed by a radial
 * return to the yield circle. The history lives in the state: determineState() reads plastic
 * deformation, back force and alpha from the trial state and advances them there, while transfer()
 * carries the committed ones.
 */
#include "material/section/nonlinear/Bidirectional.h"

#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

Bidirectional::Bidirectional(int tag, const BidirectionalParameters& parameters, int code1,
                             int code2)
    : SectionLaw(tag), parameters(parameters), codes{code1, code2} {
    revertToStart();
}

BidirectionalState Bidirectional::initialState() const {
    State state;
    state.tangent = getInitialTangent();
    return state;
}

const Matrix& Bidirectional::getInitialTangent() const {
    // One matrix serves all objects: the reference shows the E of whichever object was asked last,
    // so a caller that keeps the values needs a copy.
    static Matrix elastic(2, 2);
    elastic(0, 0) = elastic(1, 1) = parameters.E;
    return elastic;
}

int Bidirectional::determineState() {
    const auto [E, sigY, Hiso, Hkin] = parameters;
    std::array<double, 2> relative{};
    for (int i = 0; i < 2; ++i) {
        trial.force(i) = E * (trial.deformation(i) - trial.plasticDeformation[i]);
        relative[i] = trial.force(i) - trial.backForce[i];
    }
    const double norm = std::hypot(relative[0], relative[1]);
    const double excess = norm - (sigY + Hiso * trial.alpha);
    // A zero norm gives no direction to return along and would be divided by below. A point
    // exactly on the circle counts as yielding, with a step of zero.
    if (excess < 0 || norm == 0) {
        trial.setDiagonalTangent({E, E});
        return 0;
    }

    // The step closes the gap from both sides, as the force retreats and the circle moves and
    // grows. With E = 100, sigY = 10, Hiso = 10, Hkin = 15 and a first deformation of 0.35, the
    // excess is 25 and the step 0.2; the force falls to 15, the back force is 3, and the
    // difference of 12 equals the new radius.
    const double dGamma = excess / (E + Hkin + Hiso);
    const std::array n{relative[0] / norm, relative[1] / norm};
    // The return softens the section across the direction of loading too.
    const double across = E * E * dGamma / norm;
    const double along = across - E * E / (E + Hiso + Hkin);
    trial.alpha += dGamma;
    // Set before the loop, which adds the part along n to it. In the example the stiffness along n
    // becomes 100 - 80 = 20.
    trial.setDiagonalTangent({E - across, E - across});
    for (int i = 0; i < 2; ++i) {
        trial.force(i) -= E * dGamma * n[i];
        trial.plasticDeformation[i] += dGamma * n[i];
        trial.backForce[i] += Hkin * dGamma * n[i];
        for (int j = 0; j < 2; ++j)
            trial.tangent(i, j) += along * n[i] * n[j];
    }
    return 0;
}

void Bidirectional::Print(VLM_Stream& stream, int) {
    stream << "Bidirectional, tag: " << getTag() << "\n";
    stream << "\tE:    " << parameters.E << "\n";
    stream << "\tsigY: " << parameters.sigY << "\n";
    stream << "\tHiso: " << parameters.Hiso << "\n";
    stream << "\tHkin: " << parameters.Hkin << "\n";
}

int Bidirectional::transfer(Transfer& io) {
    auto& [E, sigY, Hiso, Hkin] = parameters;
    const int result =
        io.vector(getDbTag(), tagField(), E, sigY, Hiso, Hkin, committed.plasticDeformation,
                  committed.backForce, committed.alpha, codes, committed.point());
    if (result < 0)
        return io.fail(result, "Bidirectional::sendSelf() - failed to send data\n",
                       "Bidirectional::recvSelf() - failed to receive data\n");
    // Only committed values are received, so the trial state has to be renewed from them.
    return io.receiving() ? revertToLastCommit() : 0;
}

} // namespace velmora
