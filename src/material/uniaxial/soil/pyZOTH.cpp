/*
 * Sums a spring on each side of the pile and a drag, all at the same displacement.
 * determineState() clears the response, then addSide() and addDrag() add their shares to the trial
 * stress and tangent and update their own history in the trial.
 */
#include "material/uniaxial/soil/pyZOTH.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double yieldTolerance = 1e-16;

} // namespace

pyZOTH::pyZOTH(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void pyZOTH::determineState() {
    respond(0, 0);
    addSide(trial.negative, -1);
    addSide(trial.positive, 1);
    addDrag();
}

/// The force and tangent of the side that the pile meets in `direction`, before smoothing.
UniaxialState pyZOTH::pushSide(State::Side& side, double direction) const {
    const double y = trial.strain;
    const double K = getInitialTangent();
    if (y == 0)
        return {y, 0, K};
    // The first elastic line meets the backbone at y50.
    const double elastic = K * (y - side.anchor);
    const bool isVirgin = side.reached == 0 && direction * y - parameters.y50 < yieldTolerance;
    // With pult 100 and y50 1, K is 50. A push to y = 8 follows the backbone to 100 and moves the
    // anchor to 8 - 100 / 50 = 6. Back at 7 the line gives 50, less than the 100 reached, so the
    // side is elastic.
    if (isVirgin || direction * elastic - side.reached < yieldTolerance)
        return {y, elastic, K};

    const double force = 0.5 * parameters.pult * std::cbrt(y / parameters.y50);
    side = {y - force / K, std::abs(force)};
    return {y, force, force / (3 * y)};
}

/// A push f becomes log2(1 + 2^f) - 1, written so that no power overflows.
void pyZOTH::addSide(State::Side& side, double direction) {
    const UniaxialState raw = pushSide(side, direction);
    const double push = direction * raw.stress;
    const double small = std::exp2(-std::abs(push));
    // The -1 makes a zero push give zero, and the offsets of the two sides cancel: at an elastic
    // force of 100 the positive side adds about 99 and the negative one about 1.
    trial.stress += direction * (std::max(push, 0.0) + std::log2(1 + small) - 1);
    trial.tangent += raw.tangent * (push > 0 ? 1 : small) / (1 + small);
}

void pyZOTH::addDrag() {
    constexpr double stiffness = 1e6;
    const double elastic = stiffness * (trial.strain - trial.slip);
    const double capacity = parameters.pult * parameters.Cd;
    if (std::abs(elastic) - capacity <= yieldTolerance) {
        trial.stress += elastic;
        trial.tangent += stiffness;
        return;
    }
    const double force = elastic < 0 ? -capacity : capacity;
    // Shifts the elastic line until it carries just the capacity at this strain: an elastic force
    // of 30 against a capacity of 10 moves slip by 20 / 1e6.
    trial.slip += (elastic - force) / stiffness;
    trial.stress += force;
}

void pyZOTH::Print(VLM_Stream& stream, int) {
    stream << "pyZOTH, tag: " << getTag() << "\n";
    stream << "  SoilType: " << parameters.soilType << "\n";
    stream << "  Pult: " << parameters.pult << "\n";
    stream << "  Y50: " << parameters.y50 << "\n";
    stream << "  Cd: " << parameters.Cd << "\n";
}

int pyZOTH::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // History added to the state has to join this list, or it is lost in a transfer.
    return transferRecord(io, {}, tagField(), p.soilType, p.pult, p.y50, p.Cd, c.negative.anchor,
                          c.positive.anchor, c.slip, c.negative.reached, c.positive.reached,
                          c.point());
}

} // namespace velmora
