/*
 * Turns the change of settlement, sliding and rotation since the last commit into force increments
 * of a strip footing. The committed tangent first predicts the force changes, which decide between
 * a coupled step and a purely vertical one. The coupled step finds the capacity ellipse, the
 * moment, the vertical force, the coupled sliding and the horizontal force in that order, because
 * later ones use earlier results. They end up in the trial tangent as secants, and the force grows
 * by tangent times increment. Committing moves the rotation band and makes the trial the base of
 * the next step.
 */
#include "material/section/nonlinear/SoilFootingSection2d.h"

#include "core/Error.h"
#include "core/ID.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

enum Component { Vertical, Horizontal, Rotational };

constexpr int maxSegments = 1'000'000;

// Rounding noise becomes an exact zero, because determineState and formSecant choose their case by
// comparing with zero. NaN passes through unchanged.
double cleaned(double value) {
    constexpr double negligible = 1e-20;
    return std::abs(value) < negligible ? 0 : value;
}

std::array<double, 3> cleanedProduct(const Matrix& matrix, const std::array<double, 3>& values) {
    std::array<double, 3> product{};
    for (int i = 0; i < 3; ++i)
        product[i] =
            cleaned(matrix(i, 0) * values[0] + matrix(i, 1) * values[1] + matrix(i, 2) * values[2]);
    return product;
}

/// M / H, kept away from zero; `otherwise` without a horizontal force.
double momentRatioOf(const Vector& force, double otherwise) {
    // The ratio is a divisor in coupledSliding, so its magnitude stays at 0.01 or more; a ratio of
    // exactly zero becomes +0.01.
    constexpr double smallest = 0.01;
    const double ratio = force(Horizontal) != 0 ? force(Rotational) / force(Horizontal) : otherwise;
    if (std::abs(ratio) < smallest)
        return ratio >= 0 ? smallest : -smallest;
    return ratio;
}

/// A load in the plane of the capacity ellipse.
struct Load {
    double h;
    double m;
};

/// Where the line through two loads meets the ellipse, the point with the smaller h first.
std::pair<Load, Load> chordThrough(const Load& from, const Load& to,
                                   const FootingCapacity& capacity) {
    const double h2 = capacity.hMax * capacity.hMax;
    const double m2 = capacity.mMax * capacity.mMax;
    if (from.h == to.h) {
        const double m = std::sqrt(std::max((m2 * h2 - m2 * from.h * from.h) / h2, 0.0));
        return {{-std::abs(from.h), -m}, {std::abs(from.h), m}};
    }
    const double slope = (to.m - from.m) / (to.h - from.h);
    const double intercept = from.m - slope * from.h;
    // Putting m = slope h + intercept into the ellipse gives a h² + b h + c = 0. As a is positive,
    // the root with the minus sign has the smaller h. A line that misses the ellipse has a
    // negative discriminant, and clamping it to zero makes both points coincide at h = −b / (2a).
    const double a = h2 * slope * slope + m2;
    const double b = 2 * slope * h2 * intercept;
    const double c = (intercept * intercept - m2) * h2;
    const double root = std::sqrt(std::max(b * b - 4 * a * c, 0.0));
    const auto onLine = [&](double h) { return Load{h, (h - from.h) * slope + from.m}; };
    return {onLine((-b - root) / (2 * a)), onLine((root - b) / (2 * a))};
}

/// How far, along h, the load `from` is from the point of the ellipse that it is heading for.
double distanceToCapacity(const Load& from, const Load& to, const FootingCapacity& capacity) {
    const auto [low, high] = chordThrough(from, to, capacity);
    const auto between = [](double value, double a, double b) {
        return std::min(std::max(value, std::min(a, b)), std::max(a, b));
    };
    const auto onChord = [&](const Load& load) {
        return Load{between(load.h, low.h, high.h), between(load.m, low.m, high.m)};
    };
    // Loads beyond the chord are pulled back to its ends. The target is then the end that the move
    // brings nearer: with ends at h = −0.1 and 0.1 on a line through the origin, going from 0.02
    // to 0.05 heads high and gives 0.08.
    const Load start = onChord(from);
    const Load end = onChord(to);
    const bool headsHigh =
        std::hypot(high.h - start.h, high.m - start.m) > std::hypot(high.h - end.h, high.m - end.m);
    return std::abs((headsHigh ? high.h : low.h) - start.h);
}

} // namespace

SoilFootingSection2d::SoilFootingSection2d(int tag, const SoilFootingParameters& parameters)
    : SectionLaw(tag), parameters(parameters) {
    if (parameters.FS <= 1)
        report("SoilFootingSection:: Invalid input for FS\nFS should satisfy: FS > 1.0\n");
    // Written as a negation so that a NaN ratio, as from 0 / 0, is refused too. It has to precede
    // revertToStart, which sizes the contact from this ratio.
    if (const double ratio = parameters.L / parameters.deltaL; !(ratio > 0 && ratio < maxSegments))
        fatalError("SoilFootingSection:: Invalid input for dL\ndL should satisfy: 0 < L/dL < ",
                   maxSegments, "\n");
    revertToStart();
}

const ID& SoilFootingSection2d::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Vy, SectionCode::Mz};
    return codes;
}

const Matrix& SoilFootingSection2d::getInitialTangent() const {
    static const Matrix zeros(3, 3);
    return zeros;
}

double SoilFootingSection2d::rotationalStiffness() const {
    return parameters.Kv * std::pow(parameters.L, 3) / 12;
}

// Reduces to 2 Vult / (FS L Kv), the rotation at which an edge, L / 2 from the centre, rises by
// the static settlement. Vult = 600, FS = 3, L = 2 and Kv = 10000 give 0.02.
double SoilFootingSection2d::upliftRotation() const {
    const double L = parameters.L;
    return (L * parameters.Vult / parameters.FS / 6) / (L * L * parameters.Kv / 12);
}

SoilFootingState SoilFootingSection2d::initialState() const {
    // One more point than intervals: L = 3 with deltaL = 0.5 gives 7.
    const int numSegments = static_cast<int>(std::ceil(parameters.L / parameters.deltaL)) + 1;
    const double staticLoad = parameters.Vult / parameters.FS;
    State state;
    state.setDiagonalTangent({parameters.Kv, parameters.Kh, rotationalStiffness()});
    state.contact = FootingContact(numSegments, staticLoad / parameters.Kv, 1 / parameters.FS);
    state.capacity = capacityAt(parameters.FS, state.momentRatio, true);
    state.lowestRotation = -upliftRotation();
    state.highestRotation = upliftRotation();
    return state;
}

FootingCapacity SoilFootingSection2d::capacityAt(double FS, double momentRatio,
                                                 bool isSliding) const {
    const double load = 1 / FS;
    const double hMax = 0.32 * std::pow(load, 0.25) * std::pow(1 - load, 0.55);
    const double mMax = 0.37 * std::pow(load, 0.8) * std::pow(1 - load, 0.8);
    // The share of the moment in the combined load, from 0 to 1. The pressure limit runs from 1 /
    // FS at 0 up to 1 at 1; for FS = 4 and a share of 0.5 it is 0.25 / 0.625 = 0.4.
    const double interaction = isSliding ? std::abs(momentRatio * hMax) /
                                               std::hypot(momentRatio * hMax, mMax * parameters.L)
                                         : 1;
    return {FS, hMax, mMax, load / (1 - interaction * (1 - load))};
}

// The trial still holds the committed force and tangent here, so an unchanged deformation returns
// them as they are. Otherwise the increment is added to the committed force, and repeated trials
// do not accumulate. A force that is not finite gives −1.
int SoilFootingSection2d::determineState() {
    Increment increment{};
    for (int i = 0; i < 3; ++i)
        increment[i] = cleaned(trial.deformation(i) - committed.deformation(i));
    if (increment == Increment{})
        return 0;
    increment = formSecant(increment);
    const Increment forceIncrement = cleanedProduct(trial.tangent, increment);
    for (int i = 0; i < 3; ++i)
        trial.force(i) += forceIncrement[i];
    return trial.force.isFinite() ? 0 : -1;
}

SoilFootingSection2d::Increment SoilFootingSection2d::formSecant(const Increment& increment) {
    const auto [dV, dH, dM] = cleanedProduct(committed.tangent, increment);
    // Before the first commit the coupled path is taken whatever the prediction, since it also
    // sets up the contact.
    if (!committed.hasCommitted || dH != 0 || dM != 0) {
        formCoupledSecant(increment, !committed.hasCommitted || dH != 0);
        return increment;
    }
    if (dV == 0) {
        trial.setDiagonalTangent({1, 1, 1});
        return increment;
    }
    trial.setDiagonalTangent({parameters.Kv, parameters.Kh, rotationalStiffness()});
    // The force is to grow by the predicted dV although the tangent is now elastic, so the
    // increment is rescaled. With a committed stiffness of 900, Kv = 1000 and a settlement of
    // 0.01, dV is 9 and 0.009 is returned.
    return {dV / parameters.Kv, 0, 0};
}

void SoilFootingSection2d::formCoupledSecant(const Increment& increment, bool isSliding) {
    const auto [dv, du, dTheta] = increment;
    const auto [FS, Vult, L, Kv, Kh, Rv, deltaL] = parameters;
    trial.momentRatio = momentRatioOf(committed.force, committed.momentRatio);
    // A load outside these bounds, such as none before the first step, has no ellipse.
    if (const double V = committed.force(Vertical); V > 0 && V < Vult)
        trial.capacity = capacityAt(Vult / V, trial.momentRatio, isSliding);

    // Rocking updates the trial contact, so the centre depth and the bearing share below must be
    // read after it. It also needs the ellipse set above.
    double dM = dTheta != 0 ? rock(dTheta) : 0;
    if ((committed.force(Rotational) + dM) / (Vult * L) > trial.capacity.mMax)
        dM = 0;
    const double rockingSettlement =
        committed.hasCommitted ? trial.contact.centerDepth() - committed.contact.centerDepth() : 0;
    // Only the settlement that rocking does not explain strains the vertical spring.
    const double settlement = dv - rockingSettlement;
    const double dV = limitVertical(settlement * Kv);
    const double coupled = coupledSliding(dTheta, dM);
    const double sliding = du - coupled;
    const double dH =
        du != 0 ? limitHorizontal(trial.contact.bearingShare() * Kh * sliding, dM) : 0;
    if (!committed.hasCommitted)
        trial.contact.setUniform(dv, dV / Vult);

    const auto secant = [](double force, double deformation, double initial) {
        return deformation != 0 ? force / deformation : initial;
    };
    trial.setDiagonalTangent({secant(dV, settlement, Kv),
                              secant(dH, committed.hasCommitted ? sliding : du, Kh),
                              secant(dM, dTheta, rotationalStiffness())});
    // These terms take the rocking parts out again when the tangent multiplies the whole
    // increment. With dv = 0.003, a rocking settlement of 0.001, dTheta = 0.01 and dV = 20, the
    // secant is 10000 and the coupling −1000, so the row gives 30 − 10 = 20.
    if (dTheta != 0) {
        trial.tangent(Vertical, Rotational) =
            -rockingSettlement / dTheta * secant(dV, settlement, Kv);
        trial.tangent(Horizontal, Rotational) = -coupled / dTheta * secant(dH, sliding, Kh);
    }
}

double SoilFootingSection2d::rock(double rotation) {
    const double V = committed.force(Vertical);
    const double tilt = committed.deformation(Rotational);
    const double bandWidth = committed.highestRotation - committed.lowestRotation;
    // Runs from 0.5 at one edge of the band to 10 at the other; a tilt in the middle gives both
    // sides 5.25.
    const auto exponent = [&](double distance) { return 9.5 * distance / bandWidth + 0.5; };
    const FootingContact::Rocking rocking{
        .rotation = rotation,
        .length = parameters.L,
        .reboundFactor =
            (1 - 1 / (trial.capacity.FS * committed.capacity.pressureLimit)) * parameters.Rv,
        .pressureSlope = parameters.Kv / (parameters.L * parameters.Vult),
        .pressureLimit = trial.capacity.pressureLimit,
        .firstExponent = exponent(tilt - committed.lowestRotation),
        .lastExponent = exponent(committed.highestRotation - tilt),
        .meanPressure = V / parameters.Vult,
        .cosineOfTilt = std::cos(tilt),
        .tolerance = committed.tolerance,
    };
    // The contact returns a moment per unit of vertical load, so the total is scaled by V and the
    // committed moment subtracted to leave an increment.
    return V * trial.contact.rock(committed.contact, rocking) - committed.force(Rotational);
}

// An overshoot lands just inside the bound, which keeps the next step in the range where the
// ellipse can be updated. With Vult = 100, V = 80 and dV = 30, the result is 19 and the load 99.
double SoilFootingSection2d::limitVertical(double dV) const {
    const double V = committed.force(Vertical);
    if (V + dV > parameters.Vult)
        return 0.99 * parameters.Vult - V;
    if (V + dV < 0)
        return 0.01 * parameters.Vult - V;
    return dV;
}

double SoilFootingSection2d::limitHorizontal(double dH, double dM) const {
    const double H = committed.force(Horizontal);
    const double momentShare =
        (committed.force(Rotational) + dM) / (parameters.Vult * parameters.L * trial.capacity.mMax);
    // The horizontal force left on the ellipse by the moment after this step: a moment share of
    // 0.6 leaves 0.8 of the full capacity, and a share of 1 or more leaves none. The returned
    // increment lands on that limit with the sign of the attempted force.
    const double limit = parameters.Vult * trial.capacity.hMax *
                         std::sqrt(std::max(1 - momentShare * momentShare, 0.0));
    return std::abs(H + dH) > limit ? std::copysign(limit, H + dH) - H : dH;
}

double SoilFootingSection2d::coupledSliding(double rotation, double dM) const {
    const FootingCapacity& capacity = trial.capacity;
    const double L = parameters.L;
    const auto loadAfter = [&](double dH, double dMoment) {
        return Load{(committed.force(Horizontal) + dH) / parameters.Vult,
                    (committed.force(Rotational) + dMoment) / (parameters.Vult * L)};
    };
    const Load heading = loadAfter(limitHorizontal(dM / trial.momentRatio, dM), dM);
    const double distance = distanceToCapacity(loadAfter(0, 0), heading, capacity);
    // Both forms stay below 1, so the base of the power below remains positive.
    const double remoteness = distance < 2 * capacity.hMax ? distance / (2 * capacity.hMax)
                                                           : distance / (distance + 1e-4);
    // The sliding follows the normal to the ellipse, whose slope dh / dm is (mMax / hMax)² h / m,
    // with h / m = L / momentRatio. The tenth power confines it to loads near the capacity: a
    // remoteness of 0.1 keeps about 0.35 of it, and 0.5 about 0.001.
    const double inelasticRotation = rotation - dM / rotationalStiffness();
    return std::pow(capacity.mMax / capacity.hMax, 2) * inelasticRotation * L *
           (L / trial.momentRatio) * std::pow(1 - remoteness, 10);
}

// The band keeps its width of twice the uplift rotation while it is dragged: with 0.01 and a
// rotation of 0.03 it becomes 0.01 to 0.03. All changes go into the trial first, because the base
// class then copies it over the committed state.
int SoilFootingSection2d::commitState() {
    const double rotation = trial.deformation(Rotational);
    if (rotation > trial.highestRotation) {
        trial.highestRotation = rotation;
        trial.lowestRotation = rotation - 2 * upliftRotation();
    }
    if (rotation < trial.lowestRotation) {
        trial.lowestRotation = rotation;
        trial.highestRotation = rotation + 2 * upliftRotation();
    }
    trial.hasCommitted = true;
    trial.tolerance = 1e-13 / trial.capacity.FS;
    return SectionLaw::commitState();
}

std::unique_ptr<SectionForceDeformation> SoilFootingSection2d::getCopy() const {
    SoilFootingParameters present = parameters;
    // The new section takes the factor of safety of the latest ellipse as its static one, so its
    // uplift rotation and starting contact follow the present load, not the original.
    present.FS = trial.capacity.FS;
    return std::make_unique<SoilFootingSection2d>(getTag(), present);
}

void SoilFootingSection2d::Print(VLM_Stream& stream, int) {
    stream << "YieldSurfaceSection2d, tag: " << getTag() << "\n";
    stream << "\tSection Force:" << committed.force;
    stream << "\tSection Defom:" << committed.deformation;
}

} // namespace velmora
