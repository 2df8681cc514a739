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
    pushNearField(trial.nearField.settle(increment, previous, parameters.y50), Reach::OnePass);
}

void PySpring::pushNearField(double increment, Reach reach) {
    const double pult = parameters.pult;
    const HardeningCurve hardening = curve(pult, nearRefDisp, nearExponent);
    BandedComponent& near = trial.nearField;
    const BandedComponent& last = committed.nearField;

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
        if (reach == Reach::OnePass)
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
    shiftGap(dampOscillation(increment, previous));
}

void PySpring::shiftGap(double increment) {
    SpringPoint& gap = trial.gap;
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

/// The passes can stall where the gap force keeps short of the near field's: at a closed gap whose
/// force at the edge is too small, at a gap pressed into its pole and held at the capacity, or
/// after a reversal, which moves the near field a little in each pass. The near field takes between
/// none and all of the increment, and the more it takes, the more its force exceeds the gap's:
/// bisection is safe.
void PySpring::restoreBalance() {
    SoilSpring::restoreBalance();
    if (carriesOneForce())
        return;
    nearExceedsGap(bisectNearFieldShare([this](double share) { return nearExceedsGap(share); }));
    trial.total.force = trial.nearField.force;
    trial.total.tangent = 1 / flexibility();
}

/// Moves the near field from its committed point. The far field carries the same force, and the
/// gap takes the rest of the trial displacement; past the pole behind an edge it would push back
/// without bound.
bool PySpring::nearExceedsGap(double nearIncrement) {
    const SpringPoint total = trial.total;
    trial = committed;
    trial.total = total;
    pushNearField(nearIncrement, Reach::Whole);
    trial.farField.moveElastically(trial.farField.incrementTo(trial.nearField.force));
    shiftGap(total.disp - trial.nearField.disp - trial.farField.disp - trial.gap.disp);
    const double opening = trial.closure.disp;
    if (opening >= trial.rightEdge + closureMargin())
        return false;
    if (opening <= trial.leftEdge - closureMargin())
        return true;
    return trial.nearField.force > trial.gap.force;
}

double PySpring::closureMargin() const {
    return parameters.y50 / 50;
}

void PySpring::evaluateClosure(State& state) const {
    const double margin = closureMargin();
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
