#include "material/uniaxial/soil/PySprings.h"

namespace velmora {

namespace {

constexpr int sandType = 2;
constexpr double clayElasticRatio = 0.35;

} // namespace

PySpring::PySpring(int tag, int classTag, const char* name, const Parameters& given, Backbone sand)
    : SoilSpring(tag, classTag, name, given) {
    Parameters& p = parameters;
    if (p.soilType == 0) {
        p.pult = negligibleCapacity;
        p.y50 = 1 / negligibleCapacity;
    }
    p.drag = std::max(p.drag, negligibleCapacity);
    p.dashpot = std::max(p.dashpot, 0.0);
    if (p.pult <= 0 || p.y50 <= 0)
        fatalError("WARNING -- only accepts positive nonzero pult and y50\n", name,
                   ": \npult: ", p.pult, "   y50: ", p.y50, "\n");
    if (p.soilType < 0 || p.soilType > sandType)
        fatalError("WARNING -- only accepts soilType of 1 or 2\n", name,
                   ": \nsoilType: ", p.soilType, "\n");

    constexpr Backbone clay{.refDispRatio = 10, .exponent = 5, .elasticRatio = clayElasticRatio};
    const Backbone backbone = p.soilType == sandType ? sand : clay;
    nearRefDisp = backbone.refDispRatio * p.y50;
    nearExponent = backbone.exponent;
    elasticRatio = backbone.elasticRatio;
    nearRigidStiffness = 100 * (0.5 * p.pult) / p.y50;
    revertToStart();
}

PyState PySpring::initialState() const {
    const Parameters& p = parameters;
    State state;
    state.nearField.start(elasticRatio * p.pult, nearRigidStiffness);
    state.drag.start(dragCurve());
    state.rightEdge = p.y50 / 100;
    state.leftEdge = -state.rightEdge;
    evaluateClosure(state);
    state.gap.tangent = state.closure.tangent + state.drag.tangent;
    state.farField.tangent = p.soilType == sandType
                                 ? 0.542 * p.pult / p.y50
                                 : p.pult / (8 * clayElasticRatio * clayElasticRatio * p.y50);
    return state;
}

double PySpring::tangentFloor() const {
    return 0.01 * parameters.pult / parameters.y50;
}

HardeningCurve PySpring::curve(double capacity, double refDisp, double exponent) const {
    return {capacity, refDisp, exponent, tangentFloor(), 1e-11 * parameters.pult};
}

HardeningCurve PySpring::dragCurve() const {
    return curve(parameters.drag * parameters.pult, parameters.y50 / 2, dragExponent);
}

void PySpring::moveComponents(Increments increments, Increments previous) {
    moveNearField(increments.nearField, previous.nearField);
    moveGap(increments.gap, previous.gap);
}

void PySpring::moveNearField(double increment, double previous) {
    const double pult = parameters.pult;
    const HardeningCurve hardening = curve(pult, nearRefDisp, nearExponent);
    BandedComponent& near = trial.nearField;
    const BandedComponent& last = committed.nearField;

    increment = near.settle(increment, previous, parameters.y50);
    if (near.moveIfNegligible(increment, last, hardening))
        return;
    const double direction = loadingDirection(near, increment, last);
    near.band = last.band;
    if (last.isReversal(direction)) {
        // The band starts at the reversal and reaches at least this far past zero force.
        const double leastYield = 0.25 * pult;
        const double start = belowCapacity(last.force, almostAll * pult);
        const double yield = std::max(direction * start + 2 * pult * elasticRatio, leastYield);
        near.band = ElasticBand::from(start, last.disp, direction * yield, nearRigidStiffness);
        const double largest = leastYield / nearRigidStiffness;
        increment = std::clamp(increment, -largest, largest);
    }
    near.move(increment, direction, hardening, nearRigidStiffness);
}

void PySpring::moveGap(double increment, double previous) {
    // The closure force has a pole just behind each edge, so an edge is only approached.
    constexpr double approach = 0.75;
    SpringPoint& gap = trial.gap;
    const double target = gap.disp + increment;
    if (target > trial.rightEdge)
        increment = approach * (trial.rightEdge - gap.disp);
    if (target < trial.leftEdge)
        increment = approach * (trial.leftEdge - gap.disp);
    increment = dampOscillation(increment, previous);
    gap.disp += increment;

    // The soil follows the pile this far before a gap opens behind it.
    const double rebound = 1.5 * parameters.y50;
    const double reach = gap.disp + trial.nearField.disp;
    trial.leftEdge = std::min(committed.leftEdge, rebound - reach);
    trial.rightEdge = std::max(committed.rightEdge, -rebound - reach);
    trial.closure.disp = gap.disp;
    evaluateClosure(trial);
    trial.drag.move(increment, committed.drag, dragCurve(), gapFallBack);

    gap.force = belowCapacity(trial.closure.force + trial.drag.force, parameters.pult);
    gap.tangent = trial.closure.tangent + trial.drag.tangent;
}

void PySpring::evaluateClosure(State& state) const {
    const double margin = parameters.y50 / 50;
    const double scale = 1.8 * parameters.pult * margin;
    SpringPoint& closure = state.closure;
    const double right = 1 / (margin + state.rightEdge - closure.disp);
    const double left = 1 / (margin + closure.disp - state.leftEdge);
    closure.force = scale * (right - left);
    closure.tangent = std::max(scale * (right * right + left * left), tangentFloor());
}

double PySpring::getDampTangent() const {
    const bool atCapacity = std::abs(forceWithDashpot()) >= almostAll * parameters.pult;
    return atCapacity ? 0 : SoilSpring::getDampTangent();
}

void PySpring::printCapacity(VLM_Stream& stream) const {
    stream << name << ", tag: " << getTag() << "\n";
    stream << "  soilType: " << parameters.soilType << "\n";
    stream << "  pult: " << parameters.pult << "\n";
    stream << "  y50: " << parameters.y50 << "\n";
    stream << "  drag: " << parameters.drag << "\n";
}

void PySpring::Print(VLM_Stream& stream, int) {
    printCapacity(stream);
    stream << "  dashpot: " << parameters.dashpot << "\n";
}

int PySpring::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, p.soilType, p.pult, p.y50, p.drag, p.dashpot, nearRefDisp,
                          nearExponent, elasticRatio, dragExponent, nearRigidStiffness, c.nearField,
                          c.drag, c.leftEdge, c.rightEdge, c.closure.forceFirst(),
                          c.gap.dispFirst(), c.farField.dispFirst(), c.total.dispFirst(), trialRate,
                          initTangent);
}

PySimple1::PySimple1(int tag, int ownClassTag, const char* name, const Parameters& given)
    : PySpring(tag, ownClassTag, name, given,
               {.refDispRatio = 0.5, .exponent = 2, .elasticRatio = 0.2}) {}

std::unique_ptr<UniaxialMaterial> PySimple1::getCopy() const {
    return std::make_unique<PySimple1>(*this);
}

PySimple2::PySimple2(int tag, const Parameters& given)
    : PySpring(tag, classTag, "PySimple2", given,
               {.refDispRatio = 1.1, .exponent = 2, .elasticRatio = 0.33}) {}

std::unique_ptr<UniaxialMaterial> PySimple2::getCopy() const {
    return std::make_unique<PySimple2>(*this);
}

} // namespace velmora
