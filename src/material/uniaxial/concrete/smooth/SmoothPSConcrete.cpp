/*
 * Computes a concrete curve for compression with smoothed corners, from positive parameters and
 * with compressive strain and stress negative. The step logic is a template over the number type:
 * plain numbers give the response in determineState, and numbers with derivatives give the
 * sensitivities in stepSensitivity, so both follow the same branches. A step starts from the
 * committed state and rewrites the trial state, while the stored sensitivity history supplies the
 * derivatives of the committed state. The turning point kept in factor depends on the parameters
 * and must be computed again after they change, before the next step.
 */
#include "material/uniaxial/concrete/smooth/SmoothPSConcrete.h"

#include "core/numeric/Dual.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

#include <cmath>
#include <type_traits>

namespace velmora {

namespace {

constexpr double unmovedStrain = 2.220446049250313e-16;
constexpr double band = 1e-4;        ///< half-width of the smoothed band around zero strain
constexpr double bandMarker = 0.001; ///< an end point that no band transition starts from

double value(double x) {
    return x;
}
double value(const Dual& x) {
    return x.value;
}

// The exponent may vary too, which brings in the logarithm of the base. A zero base is answered
// separately, as the logarithm and the division both fail there; the exponent n / (n - 1) used
// below is above 1, so value and slope are zero.
Dual pow(const Dual& base, const Dual& exponent) {
    if (base.value == 0)
        return {0, 0};
    const double power = std::pow(base.value, exponent.value);
    return {power, power * (exponent.slope * std::log(base.value) +
                            exponent.value * base.slope / base.value)};
}
double pow(double base, double exponent) {
    return std::pow(base, exponent);
}

template <class T>
T abs(const T& x) {
    return value(x) < 0 ? T(0) - x : x;
}

/// The parameters and their derivatives, in one formula for both.
template <class T>
struct Constants {
    T fc, eps0, fcu, epsu, Ec, eta;
    double factor; ///< of the cap, over the peak strain

    // Initial modulus over the secant fc / eps0, for example 30000 * 0.002 / 30 = 2. It must stay
    // above 1 for the exponent n / (n - 1) of the rising curve.
    T n() const { return Ec * eps0 / fc; }
    // Makes the descending curve pass through the point (epsu, fcu). Its denominator equals n x +
    // (x - 1)^2 (1 + A x). For fc = 30, fcu = 6, xu = 3 and n = 2, A is 4 * 2 / 4 - 1 / 3 = 1.667,
    // the denominator at xu is 30 and the stress magnitude 30 * 2 * 3 / 30 = 6.
    T A() const {
        const T xu = epsu / eps0;
        return (fc / fcu - 1) * n() / ((xu - 1) * (xu - 1)) - 1 / xu;
    }
};

template <class T>
struct Value {
    T stress, tangent;
};

template <class T>
T descendingStress(const Constants<T>& k, const T& x) {
    const T n = k.n();
    const T A = k.A();
    const T D = 1 + (A + n - 2) * x + (1 - 2 * A) * x * x + A * x * x * x;
    return T(0) - k.fc * n * x / D;
}

/// The monotonic curve; its cap at the turning point depends on the parameters only.
template <class T>
Value<T> envelopeStress(const Constants<T>& k, const T& strain) {
    // Compressive strain is negative, so x is positive on the curve and 1 at the peak, where the
    // rising and the descending formula both give -fc with a zero tangent.
    const T x = strain / (T(0) - k.eps0);
    const T n = k.n();
    const double e = value(strain);
    if (e > -value(k.eps0)) {
        const T U = pow(x, n / (n - 1));
        const T D = 1 + (n - 1) * U;
        return {T(0) - k.fc * n * x / D, T(0) - (k.fc * n / k.eps0) * (n * U - D) / (D * D)};
    }
    if (e > -k.factor * value(k.eps0)) {
        const T A = k.A();
        const T D = 1 + (A + n - 2) * x + (1 - 2 * A) * x * x + A * x * x * x;
        return {T(0) - k.fc * n * x / D, T(0) - (k.fc * n / k.eps0) *
                                                    (2 * A * x * x * x + (1 - 2 * A) * x * x - 1) /
                                                    (D * D)};
    }
    // The factor carries no derivative of its own. At a turning point the curve is level, so a
    // small shift of the factor would not change the stress to first order.
    return {descendingStress(k, T(k.factor)), 0};
}

template <class T>
T plasticStrainRule(const Constants<T>& k, const T& unloadStrain, const T& unloadStress) {
    // Short of the peak, unloading has the slope Ec. Beyond it the plastic strain stays fixed, at
    // -0.001 for eps0 = 0.002, fc = 30 and Ec = 30000, so unloading from farther out is flatter:
    // from -6 at -0.006 the modulus is 6 / 0.005 = 1200.
    if (std::abs(value(unloadStrain)) < value(k.eps0))
        return T(0) - (abs(unloadStrain) - abs(unloadStress) / k.Ec);
    return T(0) - (k.eps0 - k.fc / k.Ec);
}

/// The cubic from A = (x1, y1, s1) to B = (x2, y2, s2). Unless A is the marked end point, the
/// line of A beyond it and the envelope beyond B.
template <class T>
Value<T> hermiteTransition(const Constants<T>& k, const T& strain, const T& x1, const T& x2,
                           const T& y1, const T& y2, double marker, const T& s1, const T& s2) {
    const T L = x2 - x1;
    const T c2 = (3 * (y2 - y1) - (2 * s1 + s2) * L) / (L * L);
    const T c3 = ((s2 - s1) - 2 * c2 * L) / (3 * L * L);
    const T d = strain - x1;
    const Value<T> cubic{y1 + s1 * d + c2 * d * d + c3 * d * d * d,
                         s1 + 2 * c2 * d + 3 * c3 * d * d};
    // When A is the marked point, the caller has already bounded the strain between A and B. A
    // transition begun at another strain can be left on either side within the same zone, so it
    // needs the line and the envelope as well.
    if (std::abs(value(x1) - marker) < 1e-16)
        return cubic;
    const double e = value(strain);
    if (e >= value(x1))
        return {y1 + s1 * d, s1};
    if (e > value(x2))
        return cubic;
    return envelopeStress(k, strain);
}

/// One step from the committed state, over numbers or over numbers with their derivatives: the
/// branch is chosen by the values alone, so that a derivative follows the branch of its stress.
template <class T>
class Step {
public:
    using History = SmoothPSConcreteStep<T>;

    Step(const Constants<T>& k, const History& committed, History& trial)
        : k(k), c(committed), t(trial) {}

    // The strain is taken by value because determineState passes the trial state's own strain,
    // which the first assignment overwrites. That assignment also carries over the stored points
    // that a branch does not set, and keeps repeated trials independent of each other.
    void run(T strain) {
        t = c;
        t.strain = strain;
        const double e = value(strain);
        const double increment = e - value(c.strain);
        if (std::abs(increment) < unmovedStrain) {
            // The committed stress; a changed derivative of the strain carries its derivative
            // along the committed tangent.
            if constexpr (std::is_same_v<T, Dual>)
                t.stress.slope += c.tangent.value * (strain.slope - c.strain.slope);
            return;
        }
        switch (c.state) {
        case SmoothPSConcrete::virgin: return fromVirgin(e);
        case SmoothPSConcrete::opened: return fromOpened(e);
        case SmoothPSConcrete::nearZero: return fromNearZero(e, increment);
        case SmoothPSConcrete::onEnvelope: return fromEnvelope(e, increment);
        case SmoothPSConcrete::leaving: return fromLeaving(e, increment);
        default: return fromUnloading(e);
        }
    }

private:
    void set(int state, const Value<T>& result) {
        t.state = state;
        t.stress = result.stress;
        t.tangent = result.tangent;
    }
    void onEnvelope(int state) { set(state, envelopeStress(k, t.strain)); }
    void zero(int state) { set(state, {0, 0}); }
    // Half-width of the transitions at the unloading point and at the plastic strain: 0.0001 for
    // strains of -0.002 and -0.001 with eta = 0.1. An eta of at most 0.5 keeps the two from
    // overlapping.
    T delta() const { return k.eta * (t.plasticStrain - t.unloadStrain); }
    void linear(int state) {
        set(state, {t.unloadModulus * (t.strain - t.plasticStrain), t.unloadModulus});
    }
    void zeroTransition() {
        // A parabola from the unloading line at plasticStrain - d to zero stress and slope at
        // plasticStrain + d. At the lower end S = -2 d, which gives the line's stress
        // -unloadModulus d and its tangent. With d = 0 the callers' open interval is empty, so the
        // division is not reached.
        const T d = delta();
        const T S = t.strain - t.plasticStrain - d;
        set(SmoothPSConcrete::unloading,
            {T(0) - t.unloadModulus * S * S / (4 * d), T(0) - t.unloadModulus * S / (2 * d)});
    }
    void hermite(int state, double marker, const T& s1) {
        set(state, hermiteTransition(k, t.strain, t.strainA, t.strainB, t.stressA, t.stressB,
                                     marker, s1, t.tangentB));
    }
    // B is put on the envelope and takes its stress and slope from there. The slope at A is not
    // stored, so each call of hermite must pass the one that fits these points.
    void setPoints(const T& x1, const T& x2, const T& y1) {
        t.strainA = x1;
        t.strainB = x2;
        t.stressA = y1;
        const Value<T> end = envelopeStress(k, x2);
        t.stressB = end.stress;
        t.tangentB = end.tangent;
    }
    void open() {
        setPoints(T(band), T(-band), T(0));
        zero(SmoothPSConcrete::opened);
    }

    void fromVirgin(double e) {
        if (e >= band)
            return open();
        if (e >= 0)
            return zero(SmoothPSConcrete::nearZero);
        onEnvelope(e > -band ? SmoothPSConcrete::nearZero : SmoothPSConcrete::onEnvelope);
    }

    void fromOpened(double e) {
        if (e >= band)
            return zero(SmoothPSConcrete::opened);
        if (e > -band)
            return hermite(SmoothPSConcrete::opened, bandMarker, T(0));
        onEnvelope(SmoothPSConcrete::onEnvelope);
    }

    void fromNearZero(double e, double increment) {
        if (e >= band)
            return open();
        if (e <= -band)
            return onEnvelope(SmoothPSConcrete::onEnvelope);
        // A step upward on the positive side or downward on the negative side follows the corner
        // at zero itself. A reversal smooths it between the committed strain and its mirror image:
        // back from 0.00004, the cubic runs from 0.00004 to -0.00004. A is the positive end in
        // both cases, and the state opened makes later steps use these points.
        if (e >= 0) {
            if (increment > 0)
                return zero(SmoothPSConcrete::nearZero);
            setPoints(c.strain, T(0) - c.strain, T(0));
        } else {
            if (increment < 0)
                return onEnvelope(SmoothPSConcrete::nearZero);
            setPoints(T(0) - c.strain, c.strain, T(0));
        }
        hermite(SmoothPSConcrete::opened, bandMarker, T(0));
    }

    /// Unloading leaves the envelope at the committed point.
    void fromEnvelope(double e, double increment) {
        if (increment < 0)
            return onEnvelope(SmoothPSConcrete::onEnvelope);
        // The order matters: the plastic strain needs the unloading point, and the modulus and
        // delta need the plastic strain. A step beyond the first delta is sorted into its zone at
        // once by unloadingTransition.
        t.unloadStrain = c.strain;
        t.unloadStress = c.stress;
        t.plasticStrain = plasticStrainRule(k, t.unloadStrain, t.unloadStress);
        t.unloadModulus = abs(t.unloadStress / (t.unloadStrain - t.plasticStrain));
        if (e < value(t.unloadStrain + delta()))
            return linear(SmoothPSConcrete::leaving);
        unloadingTransition(e);
    }

    void fromLeaving(double e, double increment) {
        const double un = value(t.unloadStrain);
        const double d = value(delta());
        if (un < e && e < un + d && increment > 0)
            return linear(SmoothPSConcrete::leaving);
        if (e <= un - d)
            return onEnvelope(SmoothPSConcrete::onEnvelope);
        // The cubic ends at the mirror image of the committed strain about the unloading strain:
        // from -0.00195, after unloading at -0.002, it runs to -0.00205 on the envelope. A is then
        // not the marked point, so hermiteTransition also covers the strains on either side.
        if ((un < e && e < un + d) || (un - d < e && e <= un)) {
            // Reloading before the unloading left the first zone.
            setPoints(c.strain, 2 * t.unloadStrain - c.strain,
                      t.unloadModulus * (c.strain - t.plasticStrain));
            return hermite(SmoothPSConcrete::unloading, value(t.unloadStrain + delta()),
                           t.unloadModulus);
        }
        unloadingTransition(e);
    }

    void unloadingTransition(double e) {
        // Reached with the strain at or above unloadStrain + d. The points stored here serve a
        // later reloading, which returns to the envelope between them; the present step ends on
        // the line, in the zero transition or beyond it.
        const T d = delta();
        setPoints(t.unloadStrain + d, t.unloadStrain - d,
                  t.unloadModulus * (t.unloadStrain + d - t.plasticStrain));
        const double un = value(t.unloadStrain);
        const double pl = value(t.plasticStrain);
        const double dv = value(d);
        if (un + dv <= e && e <= pl - dv)
            return linear(SmoothPSConcrete::unloading);
        if (pl - dv < e && e < pl + dv)
            return zeroTransition();
        zero(SmoothPSConcrete::closed);
    }

    // The zones are tested from zero stress down to the envelope, each test relying on the failure
    // of those before it. The direction of the step plays no part, so unloading and reloading
    // retrace the same curve.
    void fromUnloading(double e) {
        const double un = value(t.unloadStrain);
        const double pl = value(t.plasticStrain);
        const double d = value(delta());
        if (e >= pl + d)
            return zero(SmoothPSConcrete::closed);
        if (pl - d < e)
            return zeroTransition();
        if (un + d <= e)
            return linear(SmoothPSConcrete::unloading);
        if (un - d < e)
            return hermite(SmoothPSConcrete::unloading, value(t.unloadStrain + delta()),
                           t.unloadModulus);
        onEnvelope(SmoothPSConcrete::onEnvelope);
    }

    const Constants<T>& k;
    const History& c;
    History& t;
};

Constants<double> constantsOf(const SmoothPSConcreteParameters& p, double factor) {
    return {p.fc, p.eps0, p.fcu, p.epsu, p.Ec, p.eta, factor};
}

} // namespace

SmoothPSConcrete::SmoothPSConcrete(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
    computeEpsmax();
}

SmoothPSConcrete::State SmoothPSConcrete::initialState() const {
    State state;
    state.state = virgin;
    state.tangent = state.unloadModulus = state.tangentB = parameters.Ec;
    return state;
}

// The stored derivatives belong to the history that is given up here, so they are dropped with it.
int SmoothPSConcrete::revertToStart() {
    activeParameter.clear();
    sensitivityHistory.clear();
    return UniaxialLaw::revertToStart();
}

// The copy is built from the tag and the parameters, so it starts virgin, without the committed
// state or the sensitivities.
std::unique_ptr<UniaxialMaterial> SmoothPSConcrete::getCopy() const {
    return std::make_unique<SmoothPSConcrete>(getTag(), parameters);
}

/// The turning points of the descending branch beyond the peak are the roots of
/// 2A x^2 + x + 1, the cubic 2A x^3 + (1 - 2A) x^2 - 1 without its root at the peak.
void SmoothPSConcrete::computeEpsmax() {
    const double A = constantsOf(parameters, 0).A();
    const double discriminant = 1 - 8 * A;
    // Without a real root the curve keeps falling, and the cap is put at 1000 peak strains. A =
    // 1.667 is such a case, with 1 - 8 A = -12.3.
    if (A != 0 && discriminant < 0) {
        factor = 1000.0;
        return;
    }
    double turning = 0;
    if (A != 0) {
        const double root = std::sqrt(discriminant);
        // Takes the nearest root beyond the peak. For A = -0.1 the roots are -0.854 and 5.854, so
        // the factor is 5.854. If there is none, the factor becomes 1 and the stress stays at -fc
        // past the peak.
        for (double x : {(-1 + root) / (4 * A), (-1 - root) / (4 * A)})
            if (x > 1 && (turning == 0 || x < turning))
                turning = x;
    }
    if (turning == 0) {
        theErrorStream << "wrong parameter in SmoothPSConcrete::compute_epsmax!"
                       << "\n";
        turning = 1.0;
    }
    factor = turning;
}

void SmoothPSConcrete::determineState() {
    const Constants<double> k = constantsOf(parameters, factor);
    Step<double>(k, committed, trial).run(trial.strain);
}

// Sensitivity: the same step over numbers with their derivatives.

namespace {

using DualHistory = SmoothPSConcreteStep<Dual>;

// The order of the eleven derivatives is shared with derivativesOf, and the getters below read the
// strain at place 0 and the stress at place 1. The tangent gets no derivative, since a step uses
// its value alone.
DualHistory withDerivatives(const SmoothPSConcreteStep<double>& s,
                            const std::array<double, 11>& h) {
    DualHistory d;
    d.strain = {s.strain, h[0]};
    d.stress = {s.stress, h[1]};
    d.tangent = s.tangent;
    d.unloadStrain = {s.unloadStrain, h[2]};
    d.unloadStress = {s.unloadStress, h[3]};
    d.plasticStrain = {s.plasticStrain, h[4]};
    d.unloadModulus = {s.unloadModulus, h[5]};
    d.strainA = {s.strainA, h[6]};
    d.strainB = {s.strainB, h[7]};
    d.stressA = {s.stressA, h[8]};
    d.stressB = {s.stressB, h[9]};
    d.tangentB = {s.tangentB, h[10]};
    d.state = s.state;
    return d;
}

std::array<double, 11> derivativesOf(const DualHistory& d) {
    return {d.strain.slope,       d.stress.slope,        d.unloadStrain.slope,
            d.unloadStress.slope, d.plasticStrain.slope, d.unloadModulus.slope,
            d.strainA.slope,      d.strainB.slope,       d.stressA.slope,
            d.stressB.slope,      d.tangentB.slope};
}

} // namespace

/// The stress derivative of the trial step; with `result`, all the derivatives of its history.
double SmoothPSConcrete::stepSensitivity(double strainGradient, const Sensitivities& history,
                                         Sensitivities* result) const {
    // Repeats the step from the committed state to the trial strain into a local history, which
    // leaves the trial state untouched. Step keeps references, so the constants and both histories
    // must be named objects that live through the run.
    const Parameters d = derivatives();
    const Parameters& p = parameters;
    const Constants<Dual> k{{p.fc, d.fc}, {p.eps0, d.eps0}, {p.fcu, d.fcu}, {p.epsu, d.epsu},
                            {p.Ec, d.Ec}, {p.eta, d.eta},   factor};
    const DualHistory from = withDerivatives(committed, history);
    DualHistory to;
    Step<Dual>(k, from, to).run(Dual(trial.strain, strainGradient));
    if (result)
        *result = derivativesOf(to);
    return to.stress.slope;
}

double SmoothPSConcrete::getStressSensitivity(int gradIndex, bool conditional) {
    return fromGradientStart(gradIndex, [&]() -> double {
        // The conditional derivative holds the trial strain fixed, hence the zero strain gradient.
        // Otherwise the stress derivative stored by commitSensitivity is returned.
        if (conditional)
            return stepSensitivity(0, sensitivityHistory[gradIndex], nullptr);
        if (sensitivityHistory.empty()) {
            noStressHistory.report(
                "warning: recordering SmoothPSConcrete::getStressSensitivity! SHVs=0");
            return 0;
        }
        return sensitivityHistory[gradIndex][1];
    });
}

double SmoothPSConcrete::getStrainSensitivity(int gradIndex) {
    if (sensitivityHistory.empty()) {
        noStrainHistory.report(
            "warning recordering SmoothPSConcrete::getStrainSensitivity! SHVs=0");
        return 0;
    }
    return sensitivityHistory[gradIndex][0];
}

double SmoothPSConcrete::getInitialTangentSensitivity(int) {
    // Ec is the initial tangent and has the number 5 in smoothParameters, so the two must change
    // together.
    return activeParameter.derivative(5);
}

int SmoothPSConcrete::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        Sensitivities result{};
        // This must run while committed is still the start of the step. Once the trial state has
        // replaced it, the step would count as unmoved and its branch would not be followed.
        stepSensitivity(strainGradient, sensitivityHistory[gradIndex], &result);
        result[0] = strainGradient;
        sensitivityHistory.store(gradIndex, numGradients, result);
        return 0;
    });
}

namespace {
constexpr NamedParameter<SmoothPSConcreteParameters> smoothParameters[] = {
    {1, &SmoothPSConcreteParameters::fc, {"fc"}},
    {2, &SmoothPSConcreteParameters::eps0, {"epsco", "epso"}},
    {3, &SmoothPSConcreteParameters::epsu, {"epsu", "epscu"}},
    {4, &SmoothPSConcreteParameters::fcu, {"fcu"}},
    {5, &SmoothPSConcreteParameters::Ec, {"Ec"}},
    {6, &SmoothPSConcreteParameters::eta, {"eta"}},
};
} // namespace

ParameterTable<SmoothPSConcrete::Parameters> SmoothPSConcrete::namedParameters() {
    return smoothParameters;
}

int SmoothPSConcrete::setParameter(Words words, Parameter& parameter) {
    const int result = bindNamedParameter(namedParameters(), words, parameters, parameter, *this);
    if (result < 0)
        theErrorStream << "WARNING: Could not set parameter in SmoothPSConcrete! "
                       << "\n";
    return result;
}

LimitTable<SmoothPSConcrete::Parameters> SmoothPSConcrete::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fc, "fc", "the compressive strength", Sign::Positive},
        {&Parameters::fcu, "fu", "the stress of the second point", Sign::Positive},
        {&Parameters::Ec, "Ec", "the initial modulus", Sign::Positive},
        {&Parameters::eps0, "eps0", "the strain at the peak", Sign::Positive},
        {&Parameters::epsu, "epsu", "the strain of the second point", Sign::Positive},
    };
    return limits;
}

RuleTable<SmoothPSConcrete::Parameters> SmoothPSConcrete::parameterRules() {
    // Ec above fc / eps0 keeps n above 1, epsu above eps0 keeps xu - 1 in the divisor of A from
    // being zero, and the range of eta keeps the unloading and zero transitions apart.
    static constexpr ParameterRule<Parameters> rules[] = {
        {&Parameters::Ec, "Ec", "the initial modulus", "above fc/eps0",
         [](const Parameters& p) { return risesToPeak(p.Ec, p.fc, p.eps0); }},
        {&Parameters::epsu, "epsu", "the strain of the second point", "above eps0",
         [](const Parameters& p) { return p.epsu > p.eps0; }},
        {&Parameters::eta, "eta", "the width ratio of the transitions", "within [0, 0.5]",
         [](const Parameters& p) { return p.eta >= 0 && p.eta <= 0.5; }},
    };
    return rules;
}

/// A new value makes the material virgin again.
int SmoothPSConcrete::updateParameter(int parameterID, Information& info) {
    // The value is tried on a copy, so a refused one leaves the parameters and the state as they
    // were.
    Parameters changed = parameters;
    assignParameter(namedParameters(), parameterID, info.doubleValue, changed);
    if (breaksLimit(changed))
        return -1;
    parameters = changed;
    revertToStart();
    computeEpsmax();
    return 0;
}

void SmoothPSConcrete::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "SmoothPSConcrete, tag: " << getTag() << "\n";
    stream << "  fc: " << p.fc << "\n";
    stream << "  eps0: " << p.eps0 << "\n";
    stream << "  fcu: " << p.fcu << "\n";
    stream << "  epsu: " << p.epsu << "\n";
    stream << "  eta: " << p.eta << "\n";
    stream << "  Ec: " << p.Ec << "\n";
}

int SmoothPSConcrete::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The order of these fields is the format of the record, shared by both directions. The factor
    // is not in it, so a receiver computes it from the parameters. The sensitivity history follows
    // if the record succeeded, and a failed receipt sets the tag to 0.
    int result = transferRecord(io, {.name = "SmoothPSConcrete"}, tagField(), p.fc, p.eps0, p.fcu,
                                p.epsu, p.eta, c.point(), c.unloadStrain, c.unloadStress,
                                c.plasticStrain, c.unloadModulus, c.state, c.strainA, c.strainB,
                                c.stressA, c.stressB, c.tangentB, p.Ec, sensitivityHistory.key(io));
    if (result >= 0)
        result = sensitivityHistory.transfer(io, "SmoothPSConcrete");
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            computeEpsmax();
    }
    return result;
}

} // namespace velmora
