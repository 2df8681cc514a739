/*
 * Computes the stress and tangent of a uniaxial law from its strain history. At or beyond the
 * committed peaks determineState follows the trilinear backbone; between them advance unloads and
 * reloads along pinched lines, reading the committed history and updating the trial one.
 * commitState first makes the trial state the committed one and then asks the limit curve, because
 * a reported limit state reshapes the backbone around the committed point. The backbone is thus a
 * working copy, which revertToStart restores from the parameters.
 */
#include "material/uniaxial/hysteretic/LimitStateMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <cmath>

namespace velmora {

namespace {

// Scales a first-branch stiffness to the slope of plateaus: stretches at zero stress and the
// branch that the final limit state leaves.
constexpr double flat = TrilinearEnvelope::residualStiffnessRatio;

} // namespace

/// The positive or the negative side, so that one rule serves both directions.
struct LimitStateMaterial::Side {
    double sign;
    State::Direction direction;
    const TrilinearEnvelope& envelope;
    const State::Side& committed;
    State::Side& trial;
    double rot1;

    double firstStiffness() const { return envelope.slope(0); }
    /// The first branch's stiffness, reduced by the ductility reached on this side.
    double unloadingStiffness(double beta) const {
        // With a positive beta, a peak inside rot1 gives a factor below 1 and leaves the stiffness
        // whole. A peak at 4 times rot1 with beta 0.5 gives factor 2, hence half the stiffness.
        const double factor = std::pow(committed.peak / rot1, beta);
        return firstStiffness() * (factor < 1 ? 1 : 1 / factor);
    }
    /// Whether the strain or stress `a` lies further out on this side than `b`.
    bool exceeds(double a, double b) const { return sign * a > sign * b; }
};

LimitStateMaterial::LimitStateMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

LimitStateMaterial::LimitStateMaterial(int tag, const Parameters& parameters,
                                       const LimitCurve& curve, int curveType, bool degrade)
    : UniaxialLaw(tag, parameters), curve(&curve) {
    // Set before revertToStart, which reads the form to decide on the middle points.
    this->parameters.form = Parameters::Form::WithCurve;
    this->parameters.curveType = curveType;
    this->parameters.degrade = degrade;
    revertToStart();
}

LimitStateMaterial::Side LimitStateMaterial::side(double sign) {
    if (sign > 0)
        return {1,
                State::Direction::Positive,
                backbone.positive,
                committed.positive,
                trial.positive,
                backbone.positive.point(0).strain};
    return {-1,
            State::Direction::Negative,
            backbone.negative,
            committed.negative,
            trial.negative,
            backbone.negative.point(0).strain};
}

void LimitStateMaterial::determineState() {
    const double increment = strainIncrement();
    if (trial.loadDir == State::Direction::None)
        trial.loadDir = increment < 0 ? State::Direction::Negative : State::Direction::Positive;
    const double strain = trial.strain;
    if (strain >= committed.positive.peak) {
        trial.positive.peak = strain;
        respond(backbone.positive.stress(strain), backbone.positive.tangent(strain));
    } else if (strain <= committed.negative.peak) {
        trial.negative.peak = strain;
        respond(backbone.negative.stress(strain), backbone.negative.tangent(strain));
    } else if (increment < 0) {
        advance(side(-1), side(1));
    } else if (increment > 0) {
        // A zero increment inside the peaks reaches neither call and leaves the trial response as
        // it is.
        advance(side(1), side(-1));
    }
    // Signed trapezoidal work: going from stress 10 to 14 over an increment of 0.1 adds 1.2, while
    // unloading takes some back.
    trial.dissEnergy = committed.dissEnergy + 0.5 * (committed.stress + trial.stress) * increment;
}

/// Loading towards one side from inside the envelopes: unloading from the other side at its
/// first-branch stiffness, then pinched reloading to the peak of this side.
void LimitStateMaterial::advance(const Side& towards, const Side& from) {
    const Parameters& p = parameters;
    const double unloadFrom = from.unloadingStiffness(p.beta);
    const double unloadTowards = towards.unloadingStiffness(p.beta);
    // True only on a reversal, so the test must come before loadDir is overwritten below.
    if (trial.loadDir == from.direction) {
        trial.loadDir = towards.direction;
        if (!towards.exceeds(committed.stress, 0)) {
            // Follows the unloading line down to zero stress: stress 30 at strain 0.05 with
            // stiffness 1000 gives 0.02.
            from.trial.zero = committed.strain - committed.stress / unloadFrom;
            double factor = 1;
            if (from.exceeds(from.committed.peak, from.rot1)) {
                // The elastic energy that unloading gives back does not count as damage.
                const double energy =
                    committed.dissEnergy - 0.5 * committed.stress * committed.stress / unloadFrom;
                factor += p.damfc2 * energy / energyA;
                // Ductility damage needs a reversal exactly at the peak and uses the ductility of
                // the side being loaded. With damfc2 0.1, energy 50, energyA 100, damfc1 0.02 and
                // that peak at 3 times rot1, the factor is 1 + 0.05 + 0.04 = 1.09.
                if (committed.strain == from.committed.peak)
                    factor += p.damfc1 * (towards.committed.peak / towards.rot1 - 1);
            }
            towards.trial.peak = towards.committed.peak * factor;
        }
    }
    trial.loadDir = towards.direction;
    // A reference, so the minimum targets set below also become the trial peak at which
    // determineState later returns to the envelope.
    double& target = towards.trial.peak;
    if (!towards.exceeds(target, towards.rot1))
        target = towards.rot1;
    if (p.degrade && towards.exceeds(-from.committed.peak, target))
        target = -from.committed.peak;

    const double targetStress = towards.envelope.stress(target);
    // The strain at which reloading starts to pick up stress; between the zero point and a release
    // further on, the stress stays zero.
    const double release = from.exceeds(from.envelope.stress(from.committed.peak), 0)
                               ? from.trial.zero
                               : from.envelope.limit(from.committed.peak);
    // The bend has stress pinchY * targetStress. Its strain lies between the straight line from
    // release to target (pinchX 0) and the unloading line drawn back from the target (pinchX 1).
    // Release 0, target 10, target stress 100, stiffness 50 and both factors 0.5 give firstBend 5,
    // a far end of 9 and a bend at 7.
    const double firstBend = release + p.pinchY * (target - release);
    const double bend =
        firstBend + p.pinchX * (target - (1 - p.pinchY) * targetStress / unloadTowards - firstBend);
    const double strain = trial.strain;
    const double increment = strainIncrement();

    if (towards.exceeds(from.trial.zero, strain)) {
        const double stress = committed.stress + unloadFrom * increment;
        // Cuts the stress at zero, so that the unloading line never builds up stress of the new
        // sign.
        if (towards.exceeds(stress, 0) || stress == 0)
            return respond(0, from.firstStiffness() * flat);
        return respond(stress, unloadFrom);
    }
    double slope = 0;
    double pathStress = 0;
    if (towards.exceeds(bend, strain)) {
        if (!towards.exceeds(strain, release))
            return respond(0, towards.firstStiffness() * flat);
        slope = p.pinchY * targetStress / (bend - release);
        pathStress = (strain - release) * slope;
    } else {
        slope = (1 - p.pinchY) * targetStress / (target - bend);
        pathStress = p.pinchY * targetStress + (strain - bend) * slope;
    }
    // Caps the reload path: from the committed point the stress may not grow faster than at this
    // side's unloading stiffness.
    const double bound = committed.stress + unloadTowards * increment;
    if (towards.exceeds(pathStress, bound))
        respond(bound, unloadTowards);
    else
        respond(pathStress, slope);
}

double LimitStateMaterial::getStrain() const {
    // Only the reported strain shifts; the law itself works on trial.strain. Trial strain 0.02,
    // loss 5 and slope -1000 report 0.025.
    const double slope =
        parameters.curveType != Parameters::noCurve && curve ? curve->getDegSlope() : 1;
    return trial.strain < 0 ? trial.strain + axialLoss / slope : trial.strain - axialLoss / slope;
}

double LimitStateMaterial::getTangent() const {
    // In states 1 and 2 of an axial curve the tangent is read off the backbone by strain alone,
    // whatever path the last step took.
    if (parameters.curveType != Parameters::axialCurve || !(stateFlag == 1 || stateFlag == 2))
        return trial.tangent;
    const double strain = trial.strain;
    if (strain > 0)
        return strain <= backbone.positive.point(2).strain ? backbone.positive.slope(2)
                                                           : backbone.positive.slope(0) * flat;
    return strain >= backbone.negative.point(2).strain ? backbone.negative.slope(2)
                                                       : backbone.positive.slope(0) * flat;
}

int LimitStateMaterial::commitState() {
    committed = trial;
    const int curveType = parameters.curveType;
    // The final state is absorbing: commits ask the curve no more until revertToStart clears the
    // flag.
    if (curveType == Parameters::noCurve || !curve || stateFlag == finalState)
        return 0;
    const int state = curve->checkElementState(committed.stress);
    if (state == 1)
        reshapeBackbone(state);
    if (curveType != Parameters::axialCurve) {
        if (state == 1)
            reflectBackbone();
        stateFlag = state;
        return 0;
    }
    if (state == 1 || state == 2 || state == finalState) {
        axialLoss += curve->getUnbalanceForce();
        report("Axial load loss: ", axialLoss, "\n");
    }
    // stateFlag still holds the previous commit's answer, so these tests see changes: 1 or 2 to 3
    // starts the hardening branch, 3 back to 2 a degrading one, and 2 staying 2 reshapes nothing.
    if ((stateFlag == 1 || stateFlag == 2) && state == 3)
        reshapeBackbone(state);
    if ((stateFlag == 3 && state == 2) || state == finalState)
        reshapeBackbone(state);
    stateFlag = state;
    return 0;
}

/// Reshapes the side of the committed stress after the limit state `flag`.
void LimitStateMaterial::reshapeBackbone(int flag) {
    using Point = TrilinearEnvelope::Point;
    // Zero stress counts as negative here and in reflectBackbone; if the two disagreed, the mirror
    // would copy the side that was not reshaped.
    const double sign = committed.stress > 0 ? 1 : -1;
    TrilinearEnvelope& envelope = sign > 0 ? backbone.positive : backbone.negative;
    const double initialStiffness = sign > 0 ? initialStiffnessP : initialStiffnessN;
    const double degSlope = curve->getDegSlope();
    const double residual = sign * curve->getResForce();
    const Point current{committed.stress, committed.strain};

    if (flag == finalState) {
        // The middle point lies halfway in strain between the first point and the committed one:
        // 0.01 and 0.05 give 0.03.
        const double middleStrain = (current.strain + envelope.point(0).strain) / 2;
        const double middleStress =
            current.stress - (current.strain - middleStrain) * envelope.slope(0) * flat;
        envelope.setPoint(1, {middleStress, middleStrain});
        envelope.setPoint(2, current);
    } else {
        envelope.setPoint(1, current);
        // Inside the first branch the new middle point would come before the first point, so that
        // one moves to half the stress on the initial stiffness: stress 80 and stiffness 1000 give
        // strain 0.04.
        if (backbone.negative.point(0).strain <= current.strain &&
            current.strain <= backbone.positive.point(0).strain) {
            const double firstStress = current.stress / 2;
            envelope.setPoint(0, {firstStress, firstStress / initialStiffness});
        }
        if (flag == 3 && parameters.curveType == Parameters::axialCurve) {
            // With stress 80 and stiffness 1000 the branch climbs by 720 over a strain of 72.
            const double stress = 10 * current.stress;
            envelope.setPoint(2, {stress, current.strain + (stress - current.stress) /
                                                               (0.01 * initialStiffness)});
        } else {
            // A negative degSlope leads outwards on both sides: from 80 at strain 0.1 down to a
            // residual of 20 at slope -600 the last point is at 0.2, and the mirrored values give
            // -0.2.
            envelope.setPoint(2,
                              {residual, current.strain + (residual - current.stress) / degSlope});
        }
    }
    envelope.buildEnvelope();
    computeEnergyA();
}

/// Makes the unloaded side the mirror of the loaded one; the damage energy stays.
void LimitStateMaterial::reflectBackbone() {
    if (committed.stress > 0)
        backbone.negative = backbone.positive.mirrored();
    else
        backbone.positive = backbone.negative.mirrored();
}

void LimitStateMaterial::placeMiddlePoints() {
    for (TrilinearEnvelope* envelope : {&backbone.positive, &backbone.negative}) {
        const auto first = envelope->point(0);
        const auto last = envelope->point(2);
        *envelope = TrilinearEnvelope(first, last);
    }
}

int LimitStateMaterial::revertToStart() {
    if (curve)
        curve->revertToStart();
    backbone = {parameters.positive, parameters.negative};
    computeEnergyA();
    if (parameters.form == Parameters::Form::TwoPoint)
        placeMiddlePoints();
    backbone.positive.buildEnvelope();
    backbone.negative.buildEnvelope();
    // Kept apart from the backbone, whose first point may move, so that reshapeBackbone can still
    // use the stiffness of the start.
    initialStiffnessP = backbone.positive.slope(0);
    initialStiffnessN = backbone.negative.slope(0);
    stateFlag = 0;
    axialLoss = 0;
    committed = {};
    committed.tangent = initialStiffnessP;
    trial = committed;
    return 0;
}

std::unique_ptr<Response> LimitStateMaterial::setResponse(Words words, VLM_Stream& output) {
    if (auto response = UniaxialMaterial::setResponse(words, output))
        return response;
    if (words.empty() || words[0] != "stateFlag")
        return nullptr;
    beginOutput(output, outputName);
    auto response =
        describeResponse(*this, output, {"stateFlag"}, stateFlagResponse, double(stateFlag));
    output.endTag();
    return response;
}

int LimitStateMaterial::getResponse(int responseID, Information& info) {
    if (responseID == stateFlagResponse)
        return info.setDouble(stateFlag);
    return UniaxialMaterial::getResponse(responseID, info);
}

int LimitStateMaterial::setParameter(Words words, Parameter& parameter) {
    return curve ? curve->setParameter(words, parameter) : -1;
}

void LimitStateMaterial::Print(VLM_Stream& stream, int) {
    printHystereticLines(stream, "LimitState Material", getTag(), backbone.positive,
                         backbone.negative, parameters, energyA);
    stream << "CstateFlag: " << stateFlag << "\n";
    stream << "Cstress: " << committed.stress << "\n";
    stream << "Cstrain: " << committed.strain << "\n";
}

// After the record of the hysteretic material come the backbone that `revertToStart` restores
// and the limit-state bookkeeping.
int LimitStateMaterial::transfer(Transfer& io) {
    if (io.sending() && curve)
        return fail(-1, "LimitStateMaterial::sendSelf() - a limit curve cannot be sent\n");
    Parameters& p = parameters;
    State& c = committed;
    const int result = transferRecord(
        io, {}, tagField(), backbone, p.pinchX, p.pinchY, p.damfc1, p.damfc2, p.beta,
        c.positive.peak, c.negative.peak, c.positive.zero, c.negative.zero, c.dissEnergy, c.loadDir,
        c.stress, c.strain, c.tangent, p.positive, p.negative, p.form, p.curveType, p.degrade,
        stateFlag, axialLoss, initialStiffnessP, initialStiffnessN);
    if (result == 0 && io.receiving()) {
        // A received law has no curve, so its commits only copy the state. The record has no
        // energyA either; it is recomputed below from the rebuilt envelopes.
        curve = OwnedCurve();
        for (TrilinearEnvelope* envelope :
             {&backbone.positive, &backbone.negative, &p.positive, &p.negative})
            envelope->buildEnvelope();
        computeEnergyA();
    }
    return result;
}

} // namespace velmora
