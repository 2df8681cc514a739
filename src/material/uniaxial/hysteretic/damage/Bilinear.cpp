/*
 * Computes the force as an elastic step from the committed point, cut off by a capped envelope on
 * the side of its sign. readDamage rebuilds the envelope in the trial state from the initial
 * parameters; positiveBound and negativeBound then read that state and may move the cap floors in
 * it toward zero. The damage models advance only in commitState, so trials between two commits see
 * the same damage.
 */
#include "material/uniaxial/hysteretic/damage/Bilinear.h"

#include "core/Information.h"
#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Bilinear::Bilinear(int tag, const Parameters& parameters, Models models)
    : UniaxialLaw(tag, parameters), models(std::move(models)) {
    revertToStart();
}

ParameterTable<Bilinear::Parameters> Bilinear::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::elstk, {"elstk"}},           {2, &Parameters::fyieldPos, {"fyieldPos"}},
        {3, &Parameters::fyieldNeg, {"fyieldNeg"}},   {4, &Parameters::alfa, {"alfa"}},
        {5, &Parameters::alfaCap, {"alfaCap"}},       {6, &Parameters::capDispPos, {"capDispPos"}},
        {7, &Parameters::capDispNeg, {"capDispNeg"}}, {8, &Parameters::Resfac, {"Resfac"}},
        {9, &Parameters::flagCapenv, {"flagCapenv"}},
    };
    return table;
}

int Bilinear::revertToStart() {
    committed = trial = undamagedState();
    for (DamageModel* model : {models.strength.get(), models.stiffness.get(), models.capping.get()})
        if (model)
            model->revertToStart();
    return 0;
}

/// The envelope takes new parameters at once, undamaged: the damage models apply to them again
/// where the predictor next changes sign. The path reached so far stays.
void Bilinear::parametersChanged() {
    const State undamaged = undamagedState();
    for (State* state : {&committed, &trial}) {
        State changed = undamaged;
        changed.strain = state->strain;
        changed.stress = state->stress;
        // A tangent equal to the old elastic stiffness becomes the new one; a differing secant is
        // kept.
        changed.tangent = state->tangent == state->kElastic ? undamaged.kElastic : state->tangent;
        changed.dMax = state->dMax;
        changed.dMin = state->dMin;
        *state = changed;
    }
}

Bilinear::State Bilinear::undamagedState() const {
    const Parameters& p = parameters;
    State s;
    s.tangent = s.kElastic = p.elstk;
    s.fyPos = p.fyieldPos;
    s.fyNeg = p.fyieldNeg;
    s.kHard = p.elstk * p.alfa;
    s.kCap = p.elstk * p.alfaCap;
    s.capPos = p.capDispPos;
    s.capNeg = p.capDispNeg;
    // The floors start at the undamaged cap force. With elstk 100, fyieldPos 200, alfa 0.1 and
    // capDispPos 10 that is (10 - 2) * 10 + 200 = 280.
    s.capFloorPos = (p.capDispPos - p.fyieldPos / p.elstk) * p.elstk * p.alfa + p.fyieldPos;
    s.capFloorNeg = (p.capDispNeg - p.fyieldNeg / p.elstk) * p.elstk * p.alfa + p.fyieldNeg;
    return s;
}

int Bilinear::commitState() {
    committed = trial;
    // The models see committed values only: strain, stress and elastic stiffness, in this order.
    // setTrial must precede commitState so that a model commits this step and not the one before.
    Vector& data = damageData;
    data(0) = committed.strain;
    data(1) = committed.stress;
    data(2) = committed.kElastic;
    for (DamageModel* model : {models.strength.get(), models.stiffness.get(), models.capping.get()})
        if (model) {
            model->setTrial(data);
            model->commitState();
        }
    return 0;
}

// An abandoned trial leaves the committed state and the damage models as they are.
int Bilinear::revertToLastCommit() {
    trial = committed;
    return 0;
}

/// The damage of the models applied to the initial values, so that it does not compound.
void Bilinear::readDamage() {
    State& t = trial;
    const Parameters& p = parameters;
    // Damage above 1 counts as 1, so no property passes its limit.
    const auto intact = [](double damage) { return std::max(1 - damage, 0.0); };
    if (models.strength) {
        const double w = intact(models.strength->getDamage());
        // Full damage leaves the residual force, not zero: with 200, Resfac 0.2 and damage 0.25
        // this is 40 + 160 * 0.75 = 160.
        t.fyPos = p.Resfac * p.fyieldPos + (p.fyieldPos - p.Resfac * p.fyieldPos) * w;
        t.fyNeg = p.Resfac * p.fyieldNeg + (p.fyieldNeg - p.Resfac * p.fyieldNeg) * w;
    }
    // The stiffness falls no lower than the hardening stiffness: 100 with alfa 0.1 and damage 0.25
    // gives 10 + 90 * 0.75 = 77.5.
    if (models.stiffness)
        t.kElastic =
            p.elstk * p.alfa + (p.elstk - p.elstk * p.alfa) * intact(models.stiffness->getDamage());
    if (models.capping) {
        const double fCapPos0 =
            (p.capDispPos - p.fyieldPos / p.elstk) * p.elstk * p.alfa + p.fyieldPos;
        const double fCapNeg0 =
            (p.capDispNeg - p.fyieldNeg / p.elstk) * p.elstk * p.alfa + p.fyieldNeg;
        // The cap force less the residual, over the cap slope: (280 - 40) / -5 = -48 for alfaCap
        // -0.05. This is where full damage puts the cap; damage of 0.25 moves it from 10 to -48 +
        // 58 * 0.75 = -4.5.
        const double lPos = (fCapPos0 - p.Resfac * p.fyieldPos) / (p.elstk * p.alfaCap);
        const double lNeg = (fCapNeg0 - p.Resfac * p.fyieldNeg) / (p.elstk * p.alfaCap);
        const double wPos = intact(models.capping->getPositiveDamage());
        const double wNeg = intact(models.capping->getNegativeDamage());
        t.capPos = std::max(lPos + (p.capDispPos - lPos) * wPos, lPos);
        t.capNeg = std::min(lNeg + (p.capDispNeg - lNeg) * wNeg, lNeg);
    }
}

// Without hardening the line below the cap is the yield force itself, and the residual does not
// bound it from below.
double Bilinear::positiveBound(double x) {
    // With the numbers given in undamagedState, Resfac 0.2 and alfaCap -0.05, the line hardens to
    // 280 at 10, falls by 5 per unit, gives 230 at 20 and stays at 40 from 58 on.
    State& t = trial;
    const double fRes = parameters.Resfac * parameters.fyieldPos;
    const double dy = t.fyPos / t.kElastic;
    const double fCap = t.fyPos + (t.capPos - dy) * t.kHard;
    // Far on the other side the hardening line would drop under the residual, with the same
    // numbers below 2 - 160 / 10 = -14.
    if (t.kHard > 0 && x < dy - (t.fyPos - fRes) / t.kHard)
        return fRes;
    if (x < t.capPos)
        return t.fyPos + (x - dy) * t.kHard;
    if (x < t.capPos + (fRes - fCap) / t.kCap) {
        const double f = fCap + (x - t.capPos) * t.kCap;
        // A side effect on the trial state: the floor only falls here, and determineState uses it
        // when flagCapenv is 1.
        t.capFloorPos = std::min(t.capFloorPos, f);
        return f;
    }
    t.capFloorPos = fRes;
    return fRes;
}

// Mirror of positiveBound: forces and displacements are negative, so the comparisons turn and the
// floor rises toward zero.
double Bilinear::negativeBound(double x) {
    State& t = trial;
    const double fRes = parameters.Resfac * parameters.fyieldNeg;
    const double dy = t.fyNeg / t.kElastic;
    const double fCap = t.fyNeg + (t.capNeg - dy) * t.kHard;
    if (t.kHard > 0 && x > dy - (t.fyNeg - fRes) / t.kHard)
        return fRes;
    if (x > t.capNeg)
        return t.fyNeg + (x - dy) * t.kHard;
    if (x > t.capNeg + (fRes - fCap) / t.kCap) {
        const double f = fCap + (x - t.capNeg) * t.kCap;
        t.capFloorNeg = std::max(t.capFloorNeg, f);
        return f;
    }
    t.capFloorNeg = fRes;
    return fRes;
}

void Bilinear::determineState() {
    State& t = trial;
    const State& c = committed;
    const double x = t.strain;
    t.dMax = std::max(t.dMax, x);
    t.dMin = std::min(t.dMin, x);
    const double dx = x - c.strain;
    // Tests for a sign change with the committed stiffness. A committed stress of 0 also passes,
    // so a step from the origin reads the damage. This must come before the predictor and the
    // bounds, which use the refreshed values.
    if ((dx * c.kElastic + c.stress) * c.stress <= 0)
        readDamage();
    const double predictor = dx * t.kElastic + c.stress;
    double f = predictor >= 0 ? std::min(predictor, positiveBound(x))
                              : std::max(predictor, negativeBound(x));
    // The flag is cut to an integer, so 1.5 also switches this on. The force then cannot climb
    // back above the lowest force met on the cap branch.
    if (static_cast<int>(parameters.flagCapenv) == 1) {
        if (f > t.capFloorPos)
            f = t.capFloorPos;
        else if (f < t.capFloorNeg)
            f = t.capFloorNeg;
    }
    t.stress = f;
    // The secant from the committed point, not the slope of the envelope; without movement there
    // is no secant, so the elastic stiffness serves.
    t.tangent = dx != 0 ? (f - c.stress) / dx : t.kElastic;
}

namespace {

// describe hands these numbers out and getResponse switches on them, so a new entry needs a case
// in both.
enum BilinearResponse { force = 1, deformation, plastic, stiffness, unloading, damages };

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

std::unique_ptr<Response> Bilinear::setResponse(Words words, VLM_Stream& output) {
    if (words.empty()) {
        report("Error: Bilinear::setResponse  : No argument specified\n\a");
        return nullptr;
    }
    beginOutput(output, outputName);
    auto response = describe(words[0], output);
    output.endTag();
    return response;
}

// The columns and the response of a first word; none for a word not in the table.
std::unique_ptr<Response> Bilinear::describe(std::string_view w, VLM_Stream& output) {
    if (oneOf(w, {"force", "stress"}))
        return describeResponse(*this, output, {"sigma11"}, force, 0.0);
    if (oneOf(w, {"defo", "deformation", "strain"}))
        return describeResponse(*this, output, {"eps11"}, deformation, 0.0);
    if (oneOf(w, {"plastic", "plasticdefo", "plasticdeformation", "plasticstrain"}))
        return describeResponse(*this, output, {"eps1P"}, plastic, 0.0);
    if (oneOf(w, {"stiff", "stiffness"}))
        return describeResponse(*this, output, {"C11"}, stiffness, 0.0);
    if (oneOf(w, {"unloading", "unloadingstiffness", "unloadingstiff"}))
        return describeResponse(*this, output, {"C11_unloading"}, unloading, 0.0);
    if (oneOf(w, {"damage", "damages", "Damage", "Damages"}))
        return describeResponse(*this, output, {"str_damaga", "stf_damaga", "cap_damaga"}, damages,
                                Vector(3));
    return nullptr;
}

int Bilinear::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return 0;
    if (findParameter(namedParameters(), words))
        return UniaxialLaw::setParameter(words, parameter);
    report("WARNING: Could not set parameter in Bilinear.\n");
    return 0;
}

int Bilinear::getResponse(int responseID, Information& info) {
    const State& t = trial;
    const auto damageOf = [](DamageModel* model) { return model ? model->getDamage() : 0.0; };
    switch (responseID) {
    case force: return info.setDouble(t.stress);
    case deformation: return info.setDouble(t.strain);
    // Strain left after unloading at the current, possibly damaged stiffness: strain 5 with stress
    // 200 and stiffness 100 leaves 3.
    case plastic: return info.setDouble(t.strain - t.stress / t.kElastic);
    case stiffness: return info.setDouble(t.tangent);
    case unloading: return info.setDouble(t.kElastic);
    case damages: {
        Vector values(3);
        values(0) = damageOf(models.strength.get());
        values(1) = damageOf(models.stiffness.get());
        values(2) = damageOf(models.capping.get());
        return info.setVector(values);
    }
    default: return 0;
    }
}

void Bilinear::Print(VLM_Stream& stream, int) {
    stream << "Bilinear Tag: " << getTag() << "\n";
    stream << "d : " << trial.strain << "\n";
    stream << "f : " << trial.stress << "\n";
    stream << "ek: " << trial.tangent << "\n\n";
}

int Bilinear::transfer(Transfer& io) {
    return fail(-1, "Bilinear::", io.pick("sendSelf", "recvSelf"),
                "() - the damage models it holds cannot be transmitted\n");
}

} // namespace velmora
