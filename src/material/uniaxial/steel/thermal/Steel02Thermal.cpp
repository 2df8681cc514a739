/*
 * Computes the stress and tangent of a Menegotto-Pinto steel whose strength and modulus change
 * with temperature. A caller first asks getVariable for "ElongTangent", which updates the heated
 * properties, and then calls setTrialStrain, which reads those properties and merely records the
 * temperature it is given. Each trial is rebuilt from the committed state, so a step can be tried
 * repeatedly. commitState stores the heated strength and modulus with the state, and later trials
 * use them to recognise the history values that must move with the yield point.
 */
#include "material/uniaxial/steel/thermal/Steel02Thermal.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/MenegottoPinto.h"

#include <cmath>

namespace velmora {

namespace {

using Branch = Steel02ThermalState::Branch;

/// Moves a history value that sat at the old yield point to the new one.
void follow(double& value, double old, double now) {
    constexpr double tolerance = 1e-6;
    // When the yield strain drops from 0.002 to 0.0018, a value of 0.002 becomes 0.0018 and -0.002
    // becomes -0.0018, while a real excursion of -0.01 is kept.
    if (std::abs(value - old) < tolerance)
        value = now;
    else if (std::abs(value + old) < tolerance)
        value = -now;
}

} // namespace

Steel02Thermal::Steel02Thermal(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

Steel02Thermal::State Steel02Thermal::initialState() const {
    const Parameters& p = parameters;
    State state;
    state.fy = p.fy;
    state.E0 = p.E0;
    state.tangent = p.E0;
    state.maxStrain = p.fy / p.E0;
    state.minStrain = -p.fy / p.E0;
    if (p.sigInit != 0) {
        state.stress = p.sigInit;
        state.strain = p.sigInit / p.E0;
    }
    return state;
}

int Steel02Thermal::revertToStart() {
    heated = {parameters.fy, parameters.E0, 0};
    return UniaxialLaw::revertToStart();
}

int Steel02Thermal::commitState() {
    // The trial was copied from the committed state and still carries the properties of the
    // previous commit, so the current ones must be written before it is committed.
    trial.fy = heated.fy;
    trial.E0 = heated.E0;
    committed = trial;
    return 0;
}

// The strength and modulus return to those of the last commit.
int Steel02Thermal::revertToLastCommit() {
    trial = committed;
    heated.fy = committed.fy;
    heated.E0 = committed.E0;
    return 0;
}

// A strain without a temperature is refused with -1, and the trial state is left alone.
int Steel02Thermal::determineState() {
    report("Steel02Thermal::setTrialStrain(double strain, strainRate) - should never be called\n");
    return -1;
}

// A branch starts wherever the increment turns against it, at any temperature.
int Steel02Thermal::setTrialStrain(double strain, double temperature, double) {
    const Parameters& p = parameters;
    const double fy = heated.fy;
    const double E0 = heated.E0;
    const double epsy = fy / E0;
    const double Esh = p.b * E0;
    trial = committed;
    State& t = trial;
    // The strain that gives sigInit elastically is added to the input. initialState holds the same
    // offset at the ambient modulus, so a zero strain there makes no increment.
    t.strain = p.sigInit != 0 ? strain + p.sigInit / E0 : strain;
    const double increment = t.strain - committed.strain;

    // The yield-point history follows the current strength, in the trial only.
    const double oldEpsy = committed.fy / committed.E0;
    follow(t.maxStrain, oldEpsy, epsy);
    follow(t.minStrain, oldEpsy, epsy);
    follow(t.plasticRef, oldEpsy, epsy);
    follow(t.asymStrain, oldEpsy, epsy);
    follow(t.asymStress, committed.fy, fy);

    if (t.branch == Branch::None || t.branch == Branch::Initial) {
        // Without a direction of loading the state stays at the initial stress, and a later trial
        // picks the first branch.
        if (std::abs(increment) < 10 * machineEpsilon) {
            t.tangent = E0;
            t.stress = p.sigInit;
            t.branch = Branch::Initial;
            return 0;
        }
        t.maxStrain = epsy;
        t.minStrain = -epsy;
        const double sense = increment < 0 ? -1 : 1;
        t.branch = increment < 0 ? Branch::TowardsCompression : Branch::TowardsTension;
        // Equal plasticRef and asymStrain make xi zero in followBranch, so the first branch has
        // the full R0.
        t.asymStrain = t.plasticRef = sense * epsy;
        t.asymStress = sense * fy;
    } else if (t.branch == Branch::TowardsCompression && increment > 0) {
        t.revStrain = committed.strain;
        t.revStress = committed.stress;
        t.branch = Branch::TowardsTension;
        if (committed.strain < t.minStrain)
            t.minStrain = committed.strain;
        const double shift =
            1 + p.a3 * std::pow((t.maxStrain - t.minStrain) / (2 * p.a4 * epsy), 0.8);
        // Intersects the elastic line from the reversal with the hardening asymptote. With fy =
        // 400, E0 = 200000, b = 0.01 and a3 = 0, a reversal at strain -0.01 and stress -416 gives
        // (400 - 4 + 416 - 2000) / 198000 = -0.006, and a stress of 384.
        t.asymStrain =
            (fy * shift - Esh * epsy * shift - committed.stress + E0 * committed.strain) /
            (E0 - Esh);
        t.asymStress = fy * shift + Esh * (t.asymStrain - epsy * shift);
        t.plasticRef = t.maxStrain;
    } else if (t.branch == Branch::TowardsTension && increment < 0) {
        t.revStrain = committed.strain;
        t.revStress = committed.stress;
        t.branch = Branch::TowardsCompression;
        if (committed.strain > t.maxStrain)
            t.maxStrain = committed.strain;
        const double shift =
            1 + p.a1 * std::pow((t.maxStrain - t.minStrain) / (2 * p.a2 * epsy), 0.8);
        t.asymStrain =
            (Esh * epsy * shift - fy * shift - committed.stress + E0 * committed.strain) /
            (E0 - Esh);
        // Mirror image of the tension case: the asymptote passes through -epsy and -fy, both
        // scaled by shift.
        t.asymStress = Esh * (t.asymStrain + epsy * shift) - fy * shift;
        t.plasticRef = t.minStrain;
    }
    followBranch();
    t.lastTemperature = temperature;
    return 0;
}

void Steel02Thermal::followBranch() {
    const Parameters& p = parameters;
    State& t = trial;
    // The curve grows rounder as xi, measured in yield strains, increases. A plasticRef of 0.002
    // and an asymStrain of -0.006 with a yield strain of 0.002 give xi = 4, and the default
    // constants then lower R from 15 to about 1.63.
    const double xi = std::abs((t.plasticRef - t.asymStrain) / (heated.fy / heated.E0));
    const double R = p.R0 * (1 - p.cR1 * xi / (p.cR2 + xi));
    const auto [stress, tangent] = menegottoPintoBranch(t.revStrain, t.revStress, t.asymStrain,
                                                        t.asymStress, p.b, R, t.strain);
    respond(stress, tangent);
}

int Steel02Thermal::getVariable(std::string_view name, Information& info) {
    if (name == "ThermalElongation")
        return info.setDouble(heated.elongation);
    if (name == "ElongTangent") {
        // Entry 0 brings the temperature in; entries 1 and 2 take the modulus and elongation out.
        // Heating starts from the ambient parameters, so repeated calls do not compound the
        // reduction.
        if (info.type == Information::Type::Vector && info.vectorValue.Size() >= 4) {
            heated.heat(info.vectorValue(0), parameters.fy, parameters.E0);
            info.vectorValue(1) = heated.E0;
            info.vectorValue(2) = heated.elongation;
        }
        return 0;
    }
    return -1;
}

void Steel02Thermal::Print(VLM_Stream& stream, int) {
    stream << "Steel02Thermal:(strain, stress, tangent) " << trial.strain << " " << trial.stress
           << " " << trial.tangent << "\n";
}

// The strength and modulus of the last commit, and the ambient ones, follow the documented
// entries.
int Steel02Thermal::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result =
        transferRecord(io, {"sendSelf", "recvSelf"}, heated.fy, heated.E0, p.b, p.R0, p.cR1, p.cR2,
                       p.a1, p.a2, p.a3, p.a4, c.minStrain, c.maxStrain, c.plasticRef, c.asymStrain,
                       c.asymStress, c.revStrain, c.revStress, c.branch, c.point(), tagField(),
                       p.sigInit, c.fy, c.E0, p.fy, p.E0, c.lastTemperature, heated.elongation);
    return result < 0 ? -1 : 0;
}

LimitTable<Steel02Thermal::Parameters> Steel02Thermal::parameterLimits() {
    // Both values end up in divisors: E0 in the yield strain, and the yield strain in xi and
    // shift.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E0", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
