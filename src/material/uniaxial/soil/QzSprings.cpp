/*
 * Finds the force of a bearing spring from a near field, a gap and an elastic far field in series,
 * which must all carry one force. The base class splits a displacement into sub-steps and calls
 * moveComponents in each pass; if the passes end out of balance, restoreBalance searches for the
 * near field's share instead. Both paths change the trial state alone and judge reversals against
 * the committed one. The two concrete springs share all of this and differ in their reference
 * displacements.
 */
#include "material/uniaxial/soil/QzSprings.h"

namespace velmora {

namespace {

constexpr int clayType = 1;
constexpr int sandType = 2;
constexpr double largestSuction = 0.1;

} // namespace

QzSpring::QzSpring(int tag, int classTag, const char* name, const Parameters& given,
                   RefDispRatios ratios)
    : SoilSpring(tag, classTag, name, given) {
    Parameters& p = parameters;
    if (p.suction > largestSuction)
        report(name, "::", name, " -- setting suction to max value of 0.1\n");
    // An absent suction becomes a tiny positive one, so the suction curve never gets a capacity of
    // zero.
    p.suction = std::clamp(p.suction, negligibleCapacity, largestSuction);
    p.dashpot = std::max(p.dashpot, 0.0);
    // This check has to come before secant() divides by z50.
    if (p.Qult <= 0 || p.z50 <= 0)
        fatalError(name, "::", name, " -- only accepts positive nonzero Qult and z50\n");
    if (p.QzType != clayType && p.QzType != sandType)
        fatalError(name, "::", name, " -- only accepts QzType of 1 or 2\n");

    nearRefDisp = (p.QzType == sandType ? ratios.sand : ratios.clay) * p.z50;
    nearExponent = p.QzType == sandType ? 5.5 : 1.2;
    nearRigidStiffness = 10000 * secant();
    // Comes last because initialState() reads nearRigidStiffness and the clamped suction.
    revertToStart();
}

QzState QzSpring::initialState() const {
    const bool isSand = parameters.QzType == sandType;
    State state;
    state.elasticRatio = isSand ? 0.3 : 0.2;
    state.nearField.start(state.elasticRatio * parameters.Qult, nearRigidStiffness);
    state.suction.start(suctionCurve());
    // This value shapes the initial tangent and the first prediction; the first call of moveGap()
    // replaces it with the stiffness of a closed or an open gap.
    state.closure.tangent = 100 * secant();
    state.gap.tangent = state.closure.tangent + state.suction.tangent;
    state.farField.tangent = (isSand ? 1.39 : 0.525) * secant();
    return state;
}

HardeningCurve QzSpring::curve(double capacity, double refDisp, double exponent) const {
    return {capacity, refDisp, exponent, 1e-4 * secant(), 3e-12 * parameters.Qult};
}

HardeningCurve QzSpring::nearCurve() const {
    return curve(parameters.Qult, nearRefDisp, nearExponent);
}

HardeningCurve QzSpring::suctionCurve() const {
    return curve(parameters.suction * parameters.Qult, parameters.z50 / 2, suctionExponent);
}

void QzSpring::moveComponents(Increments increments, Increments previous) {
    moveNearField(increments.nearField, previous.nearField);
    moveGap(stopAtContact(increments.gap));
}

/// Where the gap opens or closes, the passes can swing between the two capacities and end with a
/// force that has nothing to do with the displacement. The near field takes between none and all
/// of the increment, and the more it takes, the more its force exceeds the gap's: bisection is
/// safe.
void QzSpring::restoreBalance() {
    // The returned share is not needed, as the components stay where the last try placed them.
    bisectNearFieldShare([this](double share) {
        placeComponents(share);
        return trial.nearField.force > trial.gap.force;
    });
    // The far field was already placed at the near field's force, so only the gap is left to
    // adjust.
    trial.total.force = trial.nearField.force;
    // A closed gap is so stiff that the round-off of its displacement shows in its force.
    moveGap(trial.gap.incrementTo(trial.total.force));
    trial.total.tangent = 1 / flexibility();
}

/// Moves the near field from its committed point. The far field carries the same force, and the
/// gap takes the rest of the trial displacement.
void QzSpring::placeComponents(double nearIncrement) {
    // Starting again from the committed state makes the outcome depend on this share alone and not
    // on those tried before, as bisection requires. The total is put back because it holds the
    // displacement to reach.
    const SpringPoint total = trial.total;
    trial = committed;
    trial.total = total;
    if (!trial.nearField.moveIfNegligible(nearIncrement, committed.nearField, nearCurve())) {
        const double direction = std::copysign(1.0, nearIncrement);
        if (committed.nearField.isReversal(direction))
            recentreBand(direction);
        loadNearField(nearIncrement, direction);
    }
    trial.farField.moveElastically(trial.farField.incrementTo(trial.nearField.force));
    // No stop at contact here: a shortened move would keep the three displacements from adding up
    // to the total.
    moveGap(total.disp - trial.nearField.disp - trial.farField.disp - trial.gap.disp);
}

void QzSpring::moveNearField(double increment, double previous) {
    BandedComponent& near = trial.nearField;
    const BandedComponent& last = committed.nearField;

    increment = near.settle(increment, previous, parameters.z50);
    if (near.moveIfNegligible(increment, last, nearCurve()))
        return;
    const double direction = loadingDirection(near, increment, last);
    // An earlier pass may have recentred the band for a reversal that this pass does not make, so
    // the band and its ratio return to their committed values first.
    near.band = last.band;
    trial.elasticRatio = committed.elasticRatio;
    if (last.isReversal(direction)) {
        recentreBand(direction);
        // The move that crosses half the band at the rigid stiffness: for a ratio of 0.3 it is 0.3
        // * z50 / 10000. The ratio must be the one recentreBand() has just set.
        const double largest = parameters.Qult * trial.elasticRatio / nearRigidStiffness;
        increment = std::clamp(increment, -largest, largest);
    }
    loadNearField(increment, direction);
}

void QzSpring::loadNearField(double increment, double direction) {
    const HardeningCurve hardening = nearCurve();
    BandedComponent& near = trial.nearField;
    near.move(increment, direction, hardening, nearRigidStiffness);
    // At the capacity the tangent is the small positive floor, which keeps its inverse in the
    // flexibility finite.
    if (std::abs(near.force) >= almostAll * parameters.Qult)
        near.tangent = hardening.tangentFloor;
}

/// The band starts at the reversal, and widens to keep its other end, up to a limit.
void QzSpring::recentreBand(double direction) {
    const BandedComponent& last = committed.nearField;
    // With Qult = 100, a committed ratio of 0.2 and an upward reversal at -60, a band end at -10
    // gives 50 / 200 = 0.25, and the yield stays at -10. An end at 30 would give 0.45, which the
    // limit cuts to 0.35, so the yield is -60 + 70 = 10.
    const double spanned = std::abs(last.band.end(direction) - last.force) / (2 * parameters.Qult);
    trial.elasticRatio = std::min(std::max(committed.elasticRatio, spanned), maxElasticRatio / 2);
    const double yield = last.force + direction * 2 * parameters.Qult * trial.elasticRatio;
    trial.nearField.band = ElasticBand::from(last.force, last.disp, yield, nearRigidStiffness);
}

/// The stiffness jumps a millionfold at contact, so a pass stops just beyond it.
double QzSpring::stopAtContact(double increment) const {
    constexpr double overshoot = 1e-12;
    const double opening = trial.gap.disp;
    // From an opening of 0.002, an increment of -0.005 is cut to just over -0.002. The gap then
    // counts as closed, and the next pass goes on with the closed stiffness.
    if (opening > 0)
        return std::max(increment, -overshoot - opening);
    if (opening < 0)
        return std::min(increment, overshoot - opening);
    return increment;
}

void QzSpring::moveGap(double increment) {
    SpringPoint& gap = trial.gap;
    gap.disp += increment;
    // The position reached decides the stiffness, so the displacement is updated first; an opening
    // of exactly zero counts as closed.
    trial.closure.tangent = (gap.disp <= 0 ? 1000 : 0.001) * secant();
    trial.closure.moveElastically(increment);
    trial.suction.move(increment, committed.suction, suctionCurve(), gapFallBack);
    gap.force = trial.closure.force + trial.suction.force;
    gap.tangent = trial.closure.tangent + trial.suction.tangent;
}

void QzSpring::Print(VLM_Stream& stream, int) {
    stream << name << ", tag: " << getTag() << "\n";
    stream << "  QzType: " << parameters.QzType << "\n";
    stream << "  Qult: " << parameters.Qult << "\n";
    stream << "  z50: " << parameters.z50 << "\n";
    stream << "  suction: " << parameters.suction << "\n";
    stream << "  dashpot: " << parameters.dashpot << "\n";
}

int QzSpring::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Sender and receiver share this one list, so its order is the layout of the record. The
    // derived constants travel too, because a default-constructed receiver has not computed them.
    return transferRecord(io, p.QzType, p.Qult, p.z50, p.suction, p.dashpot, nearRefDisp,
                          nearExponent, c.elasticRatio, maxElasticRatio, suctionExponent,
                          nearRigidStiffness, c.nearField, c.suction, c.closure.forceFirst(),
                          c.gap.dispFirst(), c.farField.dispFirst(), c.total.dispFirst(), trialRate,
                          initTangent);
}

QzSimple1::QzSimple1(int tag, const Parameters& given)
    : QzSpring(tag, classTag, "QzSimple1", given, {.clay = 0.35, .sand = 12.3}) {}

std::unique_ptr<UniaxialMaterial> QzSimple1::getCopy() const {
    return std::make_unique<QzSimple1>(*this);
}

QzSimple2::QzSimple2(int tag, const Parameters& given)
    : QzSpring(tag, classTag, "QzSimple2", given, {.clay = 0.5, .sand = 9.29}) {}

std::unique_ptr<UniaxialMaterial> QzSimple2::getCopy() const {
    return std::make_unique<QzSimple2>(*this);
}

} // namespace velmora
