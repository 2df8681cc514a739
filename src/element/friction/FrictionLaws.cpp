/*
 * Evaluates the coefficient of friction of a sliding contact from its normal force and velocity,
 * by one of five laws: a constant, an exponential passage from a slow to a fast value, the same
 * with a fast value that falls with pressure, a table of points, and powers of the normal force.
 * Each setTrial stores its two arguments, and the laws that vary also write the coefficient and
 * its slopes into `trial`. The constructors that take constants check them and then call
 * revertToStart, so that a new law already has a coefficient. Only the table carries a search
 * position, `k`, from one trial to the next.
 */
#include "element/friction/FrictionLaws.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>
#include <string>

namespace velmora {

namespace {

/// v/|v|, and 0 at rest, where the laws that use it have no velocity derivative.
double signOf(double velocity) {
    return velocity > 0 ? 1 : velocity < 0 ? -1 : 0;
}

} // namespace

// Both texts are handed over because one transfer routine serves sending and receiving. They carry
// the class type, so the laws can share this function; the temporary strings live until `fail` has
// returned.
int FrictionLaw::failedTransfer(const Transfer& io, int code) const {
    const std::string name = getClassType();
    return io.fail(code, (name + "::sendSelf() - failed to send data.\n").c_str(),
                   (name + "::recvSelf() - failed to receive data.\n").c_str());
}

// Coulomb

Coulomb::Coulomb() : FrictionLaw(0, classTag) {}

Coulomb::Coulomb(int tag, double mu) : FrictionLaw(tag, classTag), mu(mu) {
    if (mu <= 0)
        fatalError("Coulomb::Coulomb - ", "the friction coefficient has to be positive.\n");
    // Within a constructor this call reaches the class's own revertToStart, not one of a class
    // derived from it.
    revertToStart();
}

// Leaves `trial` alone, since the coefficient depends on neither argument; it is the one that
// revertToStart put there.
int Coulomb::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    return 0;
}

int Coulomb::revertToStart() {
    return startAt(mu);
}

// The new law passes through the checking constructor, which puts it at its start, before
// withTrialOf receives it.
std::unique_ptr<FrictionModel> Coulomb::getCopy() const {
    return withTrialOf(std::make_unique<Coulomb>(getTag(), mu));
}

void Coulomb::Print(VLM_Stream& out, int) {
    out << "Coulomb tag: " << getTag() << "\n";
    out << "  mu: " << mu << "\n";
}

int Coulomb::transfer(Transfer& io) {
    return transferLaw(io, mu, [&] { mu = 0; });
}

// VelDependent

VelDependent::VelDependent(int tag, const Parameters& given) : LawOfConstants(tag, given) {
    const char* prefix = "VelDependent::VelDependent - ";
    if (given.muSlow <= 0 || given.muFast <= 0)
        fatalError(prefix, "the friction coefficients have to be positive.\n");
    // A rate of 0 passes: E is then 1 at every speed and the coefficient stays at muSlow.
    if (given.transRate < 0)
        fatalError(prefix, "the transition rate has to be positive.\n");
    revertToStart();
}

int VelDependent::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    // The names bind by position, so they have to follow the order of the fields in `Parameters`;
    // the other laws of constants unpack theirs in the same way.
    const auto& [muSlow, muFast, transRate] = parameters;
    // E falls from 1 at rest towards 0 at high speed. With muSlow = 0.05, muFast = 0.15, transRate
    // = 10 and a velocity of 0.1, E ≈ 0.368, so mu ≈ 0.113 and DmuDvel ≈ 0.368.
    const double E = std::exp(-transRate * std::abs(velocity));
    trial.mu = muFast - (muFast - muSlow) * E;
    trial.DmuDvel = transRate * signOf(velocity) * (muFast - muSlow) * E;
    return 0;
}

// Agrees with setTrial at rest, where E = 1 leaves muSlow.
int VelDependent::revertToStart() {
    return startAt(parameters.muSlow);
}

void VelDependent::Print(VLM_Stream& out, int) {
    out << "VelDependent tag: " << getTag() << "\n";
    out << "  muSlow: " << parameters.muSlow << "\n";
    out << "  muFast: " << parameters.muFast << "\n";
    out << "  transRate: " << parameters.transRate << "\n";
}

// VelPressureDep

VelPressureDep::VelPressureDep(int tag, const Parameters& given) : LawOfConstants(tag, given) {
    const char* prefix = "VelPressureDep::VelPressureDep - ";
    if (given.muSlow <= 0 || given.muFast0 <= 0)
        fatalError(prefix, "the friction coefficients have to be positive.\n");
    // The area divides the normal force in setTrial, so it must not be 0.
    if (given.A <= 0)
        fatalError(prefix, "the nominal contact area has to be positive.\n");
    if (given.transRate < 0)
        fatalError(prefix, "the transition rate has to be positive.\n");
    revertToStart();
}

int VelPressureDep::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    const auto& [muSlow, muFast0, A, deltaMu, alpha, transRate] = parameters;
    const double pressure = alpha * normalForce / A;
    // Pressure lowers the fast value by at most deltaMu: with muFast0 = 0.12, deltaMu = 0.05 and
    // alpha·N/A = 1 it is 0.12 - 0.05·0.762 ≈ 0.082. Without compression it stays at muFast0.
    const double muFast = normalForce > 0 ? muFast0 - deltaMu * std::tanh(pressure) : muFast0;
    const double E = std::exp(-transRate * std::abs(velocity));
    const double cosh = std::cosh(pressure);
    trial.mu = muFast - (muFast - muSlow) * E;
    // Under compression, mu = muFast·(1 - E) + muSlow·E depends on the force through muFast alone,
    // whose slope is -deltaMu·alpha/A / cosh². The minus sign turns 1 - E into E - 1.
    trial.DmuDn = alpha * deltaMu / A / (cosh * cosh) * (E - 1);
    trial.DmuDvel = transRate * signOf(velocity) * (muFast - muSlow) * E;
    return 0;
}

// At rest muFast drops out of the law, so the start needs no normal force.
int VelPressureDep::revertToStart() {
    return startAt(parameters.muSlow);
}

void VelPressureDep::Print(VLM_Stream& out, int) {
    const Parameters& p = parameters;
    out << "VelPressureDep tag: " << getTag() << "\n";
    out << "  muSlow: " << p.muSlow << "\n";
    out << "  muFast0: " << p.muFast0 << "  A: " << p.A << "  deltaMu: " << p.deltaMu
        << "  alpha: " << p.alpha << "\n";
    out << "  transRate: " << p.transRate << "\n";
}

// VelDepMultiLinear

VelDepMultiLinear::VelDepMultiLinear() : FrictionLaw(0, classTag) {}

VelDepMultiLinear::VelDepMultiLinear(int tag, const Vector& velocities, const Vector& frictions)
    : FrictionLaw(tag, classTag), velocityPoints(velocities), frictionPoints(frictions) {
    if (velocities.Size() != frictions.Size())
        fatalError("VelDepMultiLinear::VelDepMultiLinear() ",
                   "- velocity and friction arrays do not have same length.\n");
    const char* prefix = "VelDepMultiLinear::VelDepMultiLinear - ";
    // One segment at least, or there is no slope to interpolate with.
    if (velocities.Size() < 2)
        fatalError(prefix, "at least two velocity and friction points are needed.\n");
    n = velocities.Size();
    for (int i = 0; i < n; ++i)
        if (velocities(i) < 0 || frictions(i) < 0)
            fatalError(prefix, "the velocity and friction points have to be positive.\n");
    // Strictly increasing speeds keep the width of each segment, by which setTrial divides, above
    // 0.
    for (int i = 0; i + 1 < n; ++i)
        if (velocities(i) >= velocities(i + 1))
            fatalError(prefix, "the velocity points have to increase monotonically.\n");
    // The last index at which a segment can begin: four points make three segments, 0 to 2.
    kMax = n - 2;
    revertToStart();
}

// Walks from the segment of the previous trial to the one that holds the speed, then interpolates.
// With speeds 0, 1, 2, 4 and k = 0, a speed of 2.5 passes segments 0 and 1 and stops at k = 2,
// between 2 and 4. Beyond either end of the table the outermost segment is extended along its
// slope.
int VelDepMultiLinear::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    // A law built without points, or one whose receiving failed, has no segment to read.
    if (n < 2)
        return -1;
    const double speed = std::abs(velocity);
    double low = velocityPoints(k), high = velocityPoints(k + 1);
    if (speed >= high && k < kMax) {
        do {
            ++k;
            low = high;
            high = velocityPoints(k + 1);
        } while (high <= speed && k < kMax);
    } else if (speed < low && k > kMin) {
        // The walk down also leaves a segment whose lower point equals the speed, while the walk
        // up enters the one that begins there. At an inner point mu is the same both ways, but
        // DmuDvel is the slope of the segment reached.
        do {
            --k;
            high = low;
            low = velocityPoints(k);
        } while (speed <= low && k > kMin);
    }
    const double slope = (frictionPoints(k + 1) - frictionPoints(k)) / (high - low);
    trial.DmuDvel = slope;
    trial.mu = frictionPoints(k) + (speed - low) * slope;
    return 0;
}

int VelDepMultiLinear::revertToStart() {
    trial = {};
    // Reset before setTrial reads the points, because a table just received may be shorter than
    // the one `k` belonged to.
    k = 0;
    setTrial(0, 0);
    return 0;
}

// The constructor puts the copy at segment 0, from where its next setTrial walks to the segment it
// needs.
std::unique_ptr<FrictionModel> VelDepMultiLinear::getCopy() const {
    return withTrialOf(
        std::make_unique<VelDepMultiLinear>(getTag(), velocityPoints, frictionPoints));
}

void VelDepMultiLinear::Print(VLM_Stream& out, int) {
    out << "VelDepMultiLinear tag: " << getTag() << "\n";
    out << "  velocityPoints: " << velocityPoints << "\n";
    out << "  frictionPoints: " << frictionPoints << "\n";
}

int VelDepMultiLinear::transfer(Transfer& io) {
    // The count goes first, so that the receiver knows the size of the one record of points.
    int count = n;
    // A receiver that fails is left with n = 0, so its setTrial answers -1 and does not read
    // partly filled points.
    const auto failed = [&](int code) {
        if (io.receiving()) {
            setTag(0);
            k = kMin = kMax = n = 0;
        }
        return failedTransfer(io, code);
    };
    // `count` is kept apart from `n`, which arrives again in the second record, so that the two
    // can be compared below.
    if (io.id(getDbTag(), count) < 0 || !io.resize(count, velocityPoints, frictionPoints))
        return failed(-1);
    if (io.vector(getDbTag(), tagField(), kMin, kMax, n, velocityPoints, frictionPoints) < 0)
        return failed(-1);
    if (io.receiving()) {
        // A record that holds no segment, or speeds that do not increase, is damage.
        bool isSound = n == count && n >= 2 && kMin == 0 && kMax == n - 2;
        for (int i = 0; isSound && i + 1 < n; ++i)
            isSound = velocityPoints(i) < velocityPoints(i + 1);
        if (!isSound)
            return failed(-1);
        // Only after the checks, since this evaluates the table.
        revertToStart();
    }
    return 0;
}

// VelNormalFrcDep

VelNormalFrcDep::VelNormalFrcDep(int tag, const Parameters& given) : LawOfConstants(tag, given) {
    const char* prefix = "VelNormalFrcDep::VelNormalFrcDep - ";
    if (given.aSlow <= 0 || given.aFast <= 0)
        fatalError(prefix, "the aSlow & aFast constants have to be positive.\n");
    // With exponents up to 1 the coefficients do not grow with the normal force; an exponent of
    // exactly 1 makes its coefficient independent of it.
    if (given.nSlow > 1 || given.nFast > 1)
        fatalError(prefix, "the exponents n have to be <= 1.0.\n");
    revertToStart();
}

int VelNormalFrcDep::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    const auto& [aSlow, nSlow, aFast, nFast, alpha0, alpha1, alpha2, maxMuFact] = parameters;
    const double N = normalForce, speed = std::abs(velocity);
    // For aFast = 0.2, nFast = 0.5 and N = 100 this is 0.2·100^-0.5 = 0.02.
    const double muFast = aFast * std::pow(N, nFast - 1);
    const double muSlow = aSlow * std::pow(N, nSlow - 1);
    const double rate = alpha0 + alpha1 * N + alpha2 * N * N;
    // The normal force also sets how quickly the fast value is reached, through the quadratic
    // `rate`.
    const double E = std::exp(-speed * rate);
    trial.mu = muFast - (muFast - muSlow) * E;
    if (trial.mu > maxMuFact * muFast || N <= 0)
        trial.mu = maxMuFact * muFast;
    const double fastSlope = (nFast - 1) * aFast * std::pow(N, nFast - 2);
    const double slowSlope = (nSlow - 1) * aSlow * std::pow(N, nSlow - 2);
    // The first two terms differentiate the fast and slow values by N with E held; the last comes
    // from E, whose derivative is -(2·alpha2·N + alpha1)·speed·E, and the minus before E in mu
    // makes it positive.
    trial.DmuDn = fastSlope - (fastSlope - slowSlope) * E +
                  (2 * alpha2 * N + alpha1) * speed * (muFast - muSlow) * E;
    trial.DmuDvel = rate * signOf(velocity) * (muFast - muSlow) * E;
    return 0;
}

int VelNormalFrcDep::revertToStart() {
    return startAt(parameters.aSlow * std::pow(0.0, parameters.nSlow - 1));
}

void VelNormalFrcDep::Print(VLM_Stream& out, int) {
    const Parameters& p = parameters;
    out << "VelNormalFrcDep tag: " << getTag() << "\n";
    out << "  aSlow: " << p.aSlow << "  nSlow: " << p.nSlow << "  aFast: " << p.aFast
        << "  nFast: " << p.nFast << "\n";
    out << "  alpha0: " << p.alpha0 << "  alpha1: " << p.alpha1 << "  alpha2: " << p.alpha2 << "\n";
    out << "  maxMuFact: " << p.maxMuFact << "\n";
}

} // namespace velmora
