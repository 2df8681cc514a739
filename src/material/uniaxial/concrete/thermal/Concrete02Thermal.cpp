/*
 * Applies the Concrete02 rule to concrete whose values change with temperature. The section first
 * asks getVariable() for "ElongTangent", which derives the values in `current` from the given
 * parameters and hands back a modulus and the free elongation. A later setTrialStrain() runs the
 * rule over those values from the committed history. commitState() stores the temperature, and the
 * next update compares with it to choose between heating and cooling. Temperatures are rises above
 * an ambient 20 degrees Celsius.
 */
#include "material/uniaxial/concrete/thermal/Concrete02Thermal.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/thermal/SiliceousConcreteAtTemperature.h"

namespace velmora {

namespace {

constexpr double tensionFadesFrom = 80;
constexpr double tensionGoneAt = 580;
constexpr double residualTension = 0.001;

void reportInvalidTemperature() {
    theErrorStream << "the temperature is invalid\n";
}

} // namespace

Concrete02Thermal::Concrete02Thermal(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters), current(parameters) {
    UniaxialLaw::revertToStart();
}

int Concrete02Thermal::determineState() {
    theErrorStream
        << "Concrete02Thermal::setTrialStrain(double strain, double strainRate) - should "
           "never be called\n";
    // This path refuses the step: the trial falls back to the committed state, so no half-set
    // strain remains.
    trial = committed;
    return -1;
}

int Concrete02Thermal::setTrialStrain(double strain, double, double) {
    // Restarting from the committed state keeps repeated trials within one step from building on
    // each other. The other two arguments are ignored, as the temperature has already acted
    // through `current`.
    trial = committed;
    trial.strain = strain;
    Concrete02Rule(current, committed, trial).run();
    return 0;
}

int Concrete02Thermal::commitState() {
    Ctemperature = temperature;
    return UniaxialLaw::commitState();
}

/// The start also forgets the temperature of the last commit, so that the next update heats.
int Concrete02Thermal::revertToStart() {
    Ctemperature = 0;
    return UniaxialLaw::revertToStart();
}

std::unique_ptr<UniaxialMaterial> Concrete02Thermal::getCopy() const {
    // The copy is built from the given parameters, not the heated ones, and starts without
    // history.
    return std::make_unique<Concrete02Thermal>(getTag(), parameters);
}

void Concrete02Thermal::heatTension(double t) {
    const Parameters& p = parameters;
    if (t <= tensionFadesFrom) {
        current.ft = p.ft;
    } else if (t < tensionGoneAt) {
        // At 580 itself the line would reach a zero strength and softening stiffness.
        const double r = 1 - (t - tensionFadesFrom) / 500;
        // Scaling the given strength, not the current one, keeps repeated updates from
        // compounding. At t = 330, r = 1 - 250 / 500 = 0.5, so half of ft remains.
        current.ft = r * p.ft;
        current.Ets = r * 1.5 * p.fpc / p.epsc0;
    } else {
        current.ft = residualTension;
        current.Ets = residualTension;
    }
}

double Concrete02Thermal::updateThermalProperties(double t, double tmax) {
    const Parameters& p = parameters;
    temperature = t;
    maxTemperature = tmax;
    heatTension(t);
    SiliceousConcreteAtTemperature heated;
    if (siliceousConcreteAt(t, heated)) {
        // The table supplies a ratio for the strengths but magnitudes for the strains, hence the
        // minus signs. The given strains do not enter here.
        current.fpc = heated.kc * p.fpc;
        current.fpcu = heated.kc * p.fpcu;
        current.epsc0 = -heated.epsc1;
        current.epscu = -heated.epscu1;
    } else {
        reportInvalidTemperature();
    }
    if (!siliceousConcreteElongation(t, elongation))
        reportInvalidTemperature();
    // Taken before cool() may replace the values, so a cooling step also returns the modulus of
    // the heating values.
    const double modulus = 1.5 * current.fpc / current.epsc0;
    if (Ctemperature > t)
        cool(t, tmax);
    return modulus;
}

/// Concrete that cools from its largest temperature keeps a residual share of its strength.
void Concrete02Thermal::cool(double t, double tmax) {
    const Parameters& p = parameters;
    SiliceousConcreteAtTemperature atMax;
    bool known = true;
    for (int lookup = 0; lookup < 3; ++lookup) {
        if (tmax < 0) {
            theErrorStream << "max temperature cannot be less than zero "
                           << " " << tmax << "\n";
            known = false;
        } else if (!siliceousConcreteAt(tmax, atMax)) {
            reportInvalidTemperature();
            known = false;
        }
    }
    // Beyond the table the cooling values are not defined: the heating ones stay.
    if (!known)
        return;
    const double kMax = tmax <= tensionFadesFrom ? 1 : atMax.kc;
    // For tmax = 180 the residual share is 1 - 100 * 0.235 / 200 = 0.8825. At 280 the line gives
    // 0.765, the same as 0.9 * 0.85, so the two rules meet without a jump.
    double kRes = 0.9 * kMax;
    if (tmax <= tensionFadesFrom)
        kRes = kMax;
    else if (tmax <= 280)
        kRes = 1 - (tmax - tensionFadesFrom) * 0.235 / 200;
    // Runs linearly from kMax at t = tmax to kRes at t = 0. With tmax = 280 and t = 140 it is 0.85
    // - 0.085 * 0.5 = 0.8075. The test on tmax avoids a division by zero.
    const double k = tmax > 0 ? kMax - (kMax - kRes) * (tmax - t) / tmax : kMax;
    current.fpc = k * p.fpc;
    current.fpcu = k * p.fpcu;
    current.epsc0 = -atMax.epsc1;
    // Replaces the tensile strength that heatTension() set earlier in the same update.
    current.ft = 0;
    current.epscu = -atMax.epsc1 + (-atMax.epscu1 + atMax.epsc1) * current.fpc / (kMax * p.fpc);
}

int Concrete02Thermal::getVariable(std::string_view name, Information& info) {
    if (name == "ec")
        return info.setDouble(current.epsc0);
    if (name == "ElongTangent") {
        if (info.type == Information::Type::Vector && info.vectorValue.Size() >= 4) {
            Vector& values = info.vectorValue;
            // Entries 0 and 3 bring in the temperature and its maximum; 1 and 2 take the results.
            // The update must come first because it sets the elongation read next.
            values(1) = updateThermalProperties(values(0), values(3));
            values(2) = elongation;
        }
        return 0;
    }
    return -1;
}

void Concrete02Thermal::Print(VLM_Stream& stream, int) {
    stream << "Concrete02Thermal:(strain, stress, tangent) " << trial.strain << " " << trial.stress
           << " " << trial.tangent << "\n";
}

// The given values and the temperature of the last commit follow the documented record, so that
// a restored material heats and cools as the original.
int Concrete02Thermal::transfer(Transfer& io) {
    Parameters& p = parameters;
    Parameters& q = current;
    State& c = committed;
    const int result =
        io.vector(getDbTag(), q.fpc, q.epsc0, q.fpcu, q.epscu, q.rat, q.ft, q.Ets, c.minStrain,
                  c.tensionExcursion, c.point(), tagField(), p.fpc, p.epsc0, p.fpcu, p.epscu, p.ft,
                  p.Ets, Ctemperature, temperature, maxTemperature, elongation);
    if (result < 0)
        return io.fail(-1, "Concrete02Thermal::sendSelf() - failed to sendSelf\n",
                       "Concrete02Thermal::recvSelf() - failed to recvSelf\n");
    if (io.receiving()) {
        // The ratio does not change with temperature, so the record holds it once, among the
        // current values.
        p.rat = q.rat;
        trial = committed;
    }
    return 0;
}

LimitTable<Concrete02Thermal::Parameters> Concrete02Thermal::parameterLimits() {
    // Zero is excluded because heatTension() divides by epsc0 and cool() divides by fpc.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::NotZero},
        {&Parameters::epsc0, "epsc0", "the strain at that strength", Sign::NotZero},
    };
    return limits;
}

} // namespace velmora
