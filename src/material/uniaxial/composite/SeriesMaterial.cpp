/*
 * Finds how components in series divide an imposed strain so that they all carry one stress. Each
 * trial starts from the committed state, splits the increment by flexibility, then repeats Newton
 * corrections with a line search until the stresses agree. A link per component holds its strain,
 * stress, flexibility and pending correction, and these links are what the steps of the search
 * pass to one another. A component whose stress jumps across the common stress can be held still
 * while the others adjust.
 */
#include "material/uniaxial/composite/SeriesMaterial.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "material/Members.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double smallestStiffness = 1e-12;
constexpr double roundOff = 4 * std::numeric_limits<double>::epsilon();

// Limits the size of a flexibility to 1e12 and keeps its sign: a tangent of 0 gives 1e12 and one
// of -1e-13 gives -1e12. Sums and divisions by it stay finite.
double flexibilityOf(double tangent) {
    if (std::abs(tangent) > smallestStiffness)
        return 1 / tangent;
    return (tangent < 0 ? -1 : 1) / smallestStiffness;
}

} // namespace

SeriesMaterial::SeriesMaterial(int tag, Prototypes materials, int iterationLimit, double tolerance)
    : CombinedMaterial(tag, classTag, materials), iterationLimit(iterationLimit),
      tolerance(tolerance) {
    initializeState();
}

// Reads stress and tangent from the components as they are now, so they must already be at their
// start when this runs.
void SeriesMaterial::initializeState() {
    committed = {0, 0, getInitialTangent(), {}};
    for (const auto& component : components)
        committed.links.push_back(
            {0, component->getStress(), flexibilityOf(component->getTangent())});
    trial = committed;
}

// Combines the stiffnesses pair by pair: 100 and 300 give 300 * 100 / 400 = 75. A pair that adds
// up to zero, such as two zero stiffnesses, gives zero in place of a division by zero.
double SeriesMaterial::getInitialTangent() const {
    double combined = components.empty() ? 0 : components.front()->getInitialTangent();
    for (int i = 1; i < numComponents(); ++i) {
        const double stiffness = components[i]->getInitialTangent();
        if (stiffness + combined == 0)
            return 0;
        combined = stiffness * combined / (stiffness + combined);
    }
    return combined;
}

int SeriesMaterial::setTrialStrain(double strain, double) {
    constexpr int quickIterations = 8;
    constexpr int fewestIterations = 100;
    constexpr double acceptableSpread = 1e-6;
    constexpr double smallestReach = 1e-12;
    constexpr double reachGrowth = 4;

    // Here the state is taken as committed and no component is driven, so its stresses are not
    // computed again.
    if (receipt.keeps(strain == committed.strain)) {
        trial = committed;
        return 0;
    }
    // Restarting from the committed links makes the result independent of earlier trials in the
    // same step.
    trial = committed;
    trial.strain = strain;
    int result = predict();

    // A component without stiffness asks for a boundless step, so steps have a reach, which grows
    // for as long as it holds them back.
    double reach = std::max(std::abs(strain - committed.strain), smallestReach);
    // The caller's limit can raise the number of iterations above 100 but not lower it.
    for (int i = 0; result == 0 && i < std::max(iterationLimit, fewestIterations); ++i) {
        findCorrections(false);
        // A released component has its flexibility back, which changes the common stress and all
        // corrections, so they are found again.
        if (releasePassedJumps())
            findCorrections(false);
        // Many laws ignore a strain increment of round-off size, which could then never be made.
        const double resolution =
            roundOff * std::max(largest(&Link::strain), i < quickIterations ? 0.0 : 1.0);
        // Corrections of round-off size also end the search, since they could no longer change a
        // strain.
        if (stressesAgree(tolerance) || largest(&Link::correction) <= resolution)
            return 0;
        // The line search needs a direction in which the energy falls. Softening can turn the
        // corrections uphill, and the negated test catches a flat or NaN slope as well.
        if (!(slopeAlongCorrections() < 0))
            findCorrections(true);
        // With a strain increment of 0.001 and a largest correction of 0.01 the fraction is 0.1,
        // and the reach grows to 0.004 for the next pass.
        const double fraction = std::min(1.0, reach / largest(&Link::correction));
        if (fraction < 1)
            reach *= reachGrowth;
        result = searchAlongCorrections(fraction);
    }
    if (result != 0)
        return result;
    // The corrections and common stress are out of date after the last move. Out of iterations, a
    // relative spread of 1e-6 is still accepted.
    findCorrections(false);
    if (stressesAgree(acceptableSpread))
        return 0;
    return fail(-1, "SeriesMaterial::setTrialStrain() - the component stresses do not agree, tag: ",
                getTag(), "\n");
}

// Splits the strain increment in proportion to the absolute flexibilities. Stiffnesses 100 and 300
// take 0.75 and 0.25 of it, so an increment of 0.004 becomes 0.003 and 0.001, and both stresses
// rise by 0.3. It also frees every component, as holds do not outlast a trial.
int SeriesMaterial::predict() {
    double flexibility = 0;
    for (const Link& link : trial.links)
        flexibility += std::abs(link.flexibility);
    for (Link& link : trial.links) {
        link.correction = std::abs(link.flexibility) / flexibility;
        link.isHeld = false;
    }
    return move(trial.strain - committed.strain);
}

/// Finds the common stress, the tangent, and the corrections that lead there if every component
/// keeps its tangent. With `descendOnly` softening counts as hardening, which leads away from an
/// unstable equilibrium.
void SeriesMaterial::findCorrections(bool descendOnly) {
    const auto flexibility = [descendOnly](const Link& link) {
        if (link.isHeld)
            return 0.0;
        return descendOnly ? std::abs(link.flexibility) : link.flexibility;
    };
    // Stresses are measured from that of the softest component, whose flexibility would magnify
    // the round-off in any other difference.
    const double base =
        std::max_element(trial.links.begin(), trial.links.end(), [&](const Link& a, const Link& b) {
            return std::abs(flexibility(a)) < std::abs(flexibility(b));
        })->stress;
    double totalFlexibility = 0;
    double residual = trial.strain;
    for (const Link& link : trial.links) {
        totalFlexibility += flexibility(link);
        residual -= link.strain;
    }
    // The residual is the strain still missing plus what it takes to bring every stress to `base`.
    // Take flexibilities 0.01 and 0.03, stresses 10 and 30 and no missing strain: `base` is 30,
    // the residual -0.2, the tangent 25 and the common stress 25. The corrections are then 0.15
    // and -0.15, which leave the total strain unchanged.
    for (const Link& link : trial.links)
        residual += flexibility(link) * (link.stress - base);

    trial.tangent = totalFlexibility != 0 ? 1 / totalFlexibility : 1 / smallestStiffness;
    const double offset = trial.tangent * residual;
    trial.stress = base + offset;
    for (Link& link : trial.links)
        link.correction = flexibility(link) * (base - link.stress + offset);
}

// Adds a fraction of the stored corrections, negative to go back, and reads the new stresses and
// flexibilities. Corrections and common stress are left alone, so repeated moves stay on one line.
// The first failing component ends the move, with those after it not yet moved.
int SeriesMaterial::move(double fraction) {
    for (int i = 0; i < numComponents(); ++i) {
        Link& link = trial.links[i];
        link.strain += fraction * link.correction;
        if (const int result = components[i]->setTrialStrain(link.strain); result != 0)
            return result;
        link.stress = components[i]->getStress();
        link.flexibility = flexibilityOf(components[i]->getTangent());
    }
    return 0;
}

/// The rate of change of the components' energy along the corrections.
double SeriesMaterial::slopeAlongCorrections() const {
    double slope = 0;
    // Right after the corrections are found, this is minus the sum of flexibility times squared
    // stress difference, and so negative while all flexibilities are positive.
    for (const Link& link : trial.links)
        slope += (link.stress - trial.stress) * link.correction;
    return slope;
}

/// Takes the given fraction of the corrections and, if that is well past the least energy,
/// bisects back towards it. A bisection that finds no gentle slope has closed in on a jump.
int SeriesMaterial::searchAlongCorrections(double fraction) {
    constexpr int maxBisections = 60;
    // The slope need only halve: from -3, anything up to 1.5 is accepted. A slope that is still
    // negative after the first move did not overshoot and is accepted too.
    const double acceptableSlope = 0.5 * std::abs(slopeAlongCorrections());
    markBracket(&Link::stressShort);
    int result = move(fraction);
    if (slopeAlongCorrections() <= acceptableSlope)
        return result;
    for (int i = 0; result == 0 && i < maxBisections; ++i) {
        const double slope = slopeAlongCorrections();
        if (!(std::abs(slope) > acceptableSlope))
            return 0;
        markBracket(slope > 0 ? &Link::stressPast : &Link::stressShort);
        // Each move is half the one before. If the full step overshoots, the next goes back to
        // 0.5; if the slope there is too negative, the one after goes forward to 0.75.
        fraction /= 2;
        result = move(slope > 0 ? -fraction : fraction);
    }
    holdAtJump();
    return result;
}

// Held components keep the bracket they were held with, because `releasePassedJumps` compares the
// common stress with it later.
void SeriesMaterial::markBracket(double Link::*end) {
    for (Link& link : trial.links)
        if (!link.isHeld)
            link.*end = link.stress;
}

/// Holds the free component whose stress differs most across the bracket; one always stays free.
void SeriesMaterial::holdAtJump() {
    const auto jump = [](const Link& link) {
        return link.isHeld ? 0 : std::abs(link.stressPast - link.stressShort);
    };
    if (std::ranges::count(trial.links, false, &Link::isHeld) > 1)
        std::ranges::max_element(trial.links, {}, jump)->isHeld = true;
}

/// Frees the components whose jump does not span the common stress. True if there was one.
bool SeriesMaterial::releasePassedJumps() {
    bool released = false;
    for (Link& link : trial.links) {
        if (link.isHeld &&
            (trial.stress - link.stressShort) * (trial.stress - link.stressPast) > 0) {
            link.isHeld = false;
            released = true;
        }
    }
    return released;
}

double SeriesMaterial::largest(double Link::*quantity) const {
    double magnitude = 0;
    for (const Link& link : trial.links)
        magnitude = std::max(magnitude, std::abs(link.*quantity));
    return magnitude;
}

// Held components are left out, since their stress lies on one side of a jump and cannot meet the
// common one. If all stresses are zero the allowed difference is zero, which they satisfy.
bool SeriesMaterial::stressesAgree(double relativeTolerance) const {
    const double allowed = relativeTolerance * largest(&Link::stress);
    return std::all_of(trial.links.begin(), trial.links.end(), [&](const Link& link) {
        return link.isHeld || std::abs(link.stress - trial.stress) <= allowed;
    });
}

// Solves for the stress derivative at which the components' strain derivatives add up to `g`. With
// flexibilities 0.01 and 0.03, own derivatives 4 and 8 and `g` zero, it is (0.04 + 0.24) / 0.04 =
// 7.
double SeriesMaterial::stressSensitivity(int gradIndex, double g) const {
    double weighted = g;
    double flexibility = 0;
    for (const auto& component : components) {
        const double f = flexibilityOf(component->getTangent());
        weighted += f * component->getStressSensitivity(gradIndex, true);
        flexibility += f;
    }
    return flexibility != 0 ? weighted / flexibility : 0;
}

double SeriesMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    // Committed, every component holds the stress's derivative.
    if (!conditional)
        return components.empty() ? 0 : components.front()->getStressSensitivity(gradIndex, false);
    return stressSensitivity(gradIndex, 0);
}

int SeriesMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    // Found before the loop, while no component has committed its gradient yet, so all of them are
    // given the same stress derivative.
    const double stress = stressSensitivity(gradIndex, strainGradient);
    int result = 0;
    for (const auto& component : components) {
        const double f = flexibilityOf(component->getTangent());
        const double own = component->getStressSensitivity(gradIndex, true);
        // The strain gradient that takes the component from its own derivative to the common one.
        // In the example of 7 these are 0.01 * 3 and 0.03 * -1, which add up to zero.
        if (component->commitSensitivity(f * (stress - own), gradIndex, numGradients) < 0)
            result = -1;
    }
    return result;
}

int SeriesMaterial::commitState() {
    committed = trial;
    return sumOver(components, &UniaxialMaterial::commitState);
}

int SeriesMaterial::revertToLastCommit() {
    trial = committed;
    receipt.release();
    return sumOver(components, &UniaxialMaterial::revertToLastCommit);
}

int SeriesMaterial::revertToStart() {
    // The components go back first, because `initializeState` reads their stresses and tangents.
    const int result = sumOver(components, &UniaxialMaterial::revertToStart);
    initializeState();
    receipt.release();
    return result;
}

std::unique_ptr<UniaxialMaterial> SeriesMaterial::getCopy() const {
    auto copy = std::make_unique<SeriesMaterial>(*this);
    // The copy must drive its components at its first trial strain, and so does not inherit the
    // receipt.
    copy->receipt.release();
    return copy;
}

void SeriesMaterial::Print(VLM_Stream& stream, int) {
    stream << "\nSeriesMaterial, tag: " << getTag() << "\n";
    stream << "\tUniaxial Componenets\n";
    for (const auto& component : components)
        stream << "\t\tUniaxial Material, tag: " << component->getTag() << "\n";
}

// Sends or receives the settings, the component keys, each component's own record and last the
// committed state. The trial state is not in the record.
int SeriesMaterial::transfer(Transfer& io) {
    State& c = committed;
    const char* where = io.pick("SeriesMaterial::sendSelf -- failed to send ",
                                "SeriesMaterial::recvSelf -- failed to receive ");
    constexpr bool hasComponentState = true;
    int count = numComponents();
    if (const int result =
            io.vector(getDbTag(), tagField(), count, hasComponentState, iterationLimit, tolerance);
        result < 0)
        return fail(result, where, "data Vector\n");
    std::vector<MemberKey> keys;
    if (const int result = transferKeys(io, count, keys); result < 0)
        return fail(result, where, "classTags ID\n");
    // The links must have their final number before the state vector is read into them.
    committed.links.resize(count);
    for (int i = 0; i < count; ++i) {
        if (!io.recreate(components[i], keys[i]))
            return fail(-1, "SeriesMaterial::recvSelf -- failed to get a newUniaxialMaterial\n");
        if (const int result = components[i]->transfer(io); result < 0)
            return fail(result, where, "UniaxialMaterial: ", i, "\n");
    }
    if (const int result = io.vector(getDbTag(), c.strain, c.stress, c.tangent, c.links);
        result < 0)
        return fail(result, where, "state Vector\n");
    // The receipt is marked only once everything has arrived, so that the next trial at the
    // committed strain can keep the received state.
    if (io.receiving()) {
        trial = committed;
        receipt.received();
    }
    return 0;
}

} // namespace velmora
