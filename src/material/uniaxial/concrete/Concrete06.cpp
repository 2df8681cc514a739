/*
 * Follows concrete through cycles by tracking the strain at which its stress is now zero. Below
 * that strain the stress moves between two lines, or on the compression envelope once past the
 * most compressive strain; above it, the stress rises on the last tension slope until it meets the
 * tension envelope. Each step on an envelope computes a new plastic strain, which becomes the
 * zero-stress strain, and the slopes for leaving the envelope.
 */
#include "material/uniaxial/concrete/Concrete06.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Where the compression envelope starts.
constexpr double firstEnvelopeStrain = -1e-8;
/// The shallow line through the zero-stress strain has at most this share of the initial modulus.
constexpr double shallowShare = 0.071;

} // namespace

Concrete06::Concrete06(int tag, const Parameters& given) : UniaxialLaw(tag, given) {
    Parameters& p = parameters;
    if (p.fc > 0)
        p.fc = -p.fc;
    if (p.eo > 0)
        p.eo = -p.eo;
    // Comes after the sign changes, since initialState evaluates the compression envelope with fc
    // and eo.
    revertToStart();
}

double Concrete06::getInitialTangent() const {
    const Parameters& p = parameters;
    // The slope of the compression envelope at zero strain: fc = -30, eo = -0.002 and r = 2 give
    // 30000. It needs r above 1.
    return p.fc / p.eo * p.r / (p.r - 1);
}

Concrete06::State Concrete06::initialState() const {
    State state = UniaxialLaw::initialState();
    // The envelope method writes its result into `trial`, so a copy takes it and this object stays
    // unchanged.
    Concrete06 probe(*this);
    probe.followCompressionEnvelope(firstEnvelopeStrain);
    // Starting slightly below zero gives minStress a nonzero value; with zero, the reloadSlope
    // found after a first tension excursion would be 0 or 0 / 0.
    state.minStrain = firstEnvelopeStrain;
    state.minStress = probe.trial.stress;
    // Together with tensionSlope this makes the first elastic range in determineState end at fcr /
    // (fcr / ecr) = ecr.
    state.maxStress = parameters.fcr;
    state.maxStrain = parameters.ecr;
    state.tensionSlope = tensionModulus();
    state.compUnloadSlope = getInitialTangent();
    state.reloadSlope = getInitialTangent();
    return state;
}

void Concrete06::followCompressionEnvelope(double x) {
    const Parameters& p = parameters;
    const double eta = x / p.eo;
    // At the peak eta is 1 and d is r for either exponent, so both branches meet at fc. The
    // tangent there is fc / eo * (1 - k), which is zero only for k = 1.
    const double n = x > p.eo ? p.r : p.r * p.k;
    const double c = std::pow(eta, n);
    const double d = p.r - 1 + c;
    respond(p.fc * p.r * eta / d, p.fc / p.eo * (p.r / d - n * p.r * c / (d * d)));
}

void Concrete06::followTensionEnvelope(double y) {
    const Parameters& p = parameters;
    if (y + machineEpsilon >= p.ecr) {
        // With fcr = 3, ecr = 0.0001 and b = 0.5, y = 0.0002 gives 3 * 0.5^0.5, about 2.12.
        const double stress = p.fcr * std::pow(p.ecr / y, p.b);
        return respond(stress, -p.b * stress / y);
    }
    respond(tensionModulus() * y, tensionModulus());
}

Concrete06::PlasticStrain Concrete06::compressionPlasticStrain(double e, double s) const {
    const Parameters& p = parameters;
    const double E0 = getInitialTangent();
    // Strains are negative here, so max takes the one nearer zero and the line is no steeper than
    // E0. For e = eo = -0.002, s = -30, E0 = 30000 and alphaC = 0.3 the candidates are -0.000518
    // and -0.001; the first wins, with a slope of about 20250.
    const double plastic = std::max((1 - std::exp(-p.alphaC * e / p.eo)) * e, e - s / E0);
    return {plastic, std::min(s / (e - plastic), E0)};
}

Concrete06::PlasticStrain Concrete06::tensionPlasticStrain(double e, double s) const {
    const Parameters& p = parameters;
    const double E0 = tensionModulus();
    // Tension strains are positive, so min plays the part that max has in compression.
    const double plastic = std::min((1 - std::exp(-p.alphaT * e / p.ecr)) * e, e - s / E0);
    return {plastic, std::min(s / (e - plastic), E0)};
}

// Elastic from the committed point, between the line of `slope` through the envelope point and a
// shallow line through the zero-stress strain.
void Concrete06::betweenEnvelopes(double slope) {
    const double x = trial.strain;
    const double Ec0 = getInitialTangent();
    const double lower = trial.minStress + slope * (x - trial.minStrain);
    // Both lines end at the zero-stress strain, so the shallow one must not be the steeper, or the
    // bounds would change places.
    const double shallow = slope >= shallowShare * Ec0 ? shallowShare * Ec0 : slope;
    const double upper = shallow * (x - trial.zeroStrain);
    // Leaving (-0.0015, -20) with Ec0 = 30000, a slope of 20000 and zero stress at -0.0005, a
    // strain of -0.001 gives -5. That lies between -10 and -1.065, so it stands.
    const double elastic = committed.stress + Ec0 * (x - committed.strain);
    if (lower - machineEpsilon <= elastic && elastic <= upper + machineEpsilon)
        respond(elastic, Ec0);
    else if (elastic >= upper - machineEpsilon)
        respond(upper, shallow);
    else
        respond(lower, slope);
}

void Concrete06::determineState() {
    State& t = trial;
    const double x = t.strain;
    if (x <= t.minStrain + machineEpsilon) {
        t.minStrain = x;
        followCompressionEnvelope(x);
        t.minStress = t.stress;
        const auto [plastic, slope] = compressionPlasticStrain(t.minStrain, t.minStress);
        t.compPlasticStrain = plastic;
        t.compUnloadSlope = slope;
        // Moving the zero-stress strain here makes the next steps use compUnloadSlope, until a
        // tension excursion moves it again.
        t.zeroStrain = plastic;
        return;
    }
    // Whether the zero-stress strain is the one the last tension excursion left.
    const bool afterTension = std::abs(t.zeroStrain - t.tensPlasticStrain) <= machineEpsilon;
    if (x <= t.zeroStrain - machineEpsilon)
        return betweenEnvelopes(afterTension ? t.reloadSlope : t.compUnloadSlope);
    // The quotient is the distance from zero stress to the last tension envelope point, so
    // reloading is linear up to there.
    if (t.maxStress / t.tensionSlope >= (x - t.zeroStrain) + machineEpsilon)
        return respond((x - t.zeroStrain) * t.tensionSlope, t.tensionSlope);

    // Both values are read before the zero-stress strain and the tension plastic strain are
    // overwritten below.
    const double reference = afterTension ? t.tensPlasticStrain : t.compPlasticStrain;
    const double previousZero = afterTension ? t.zeroStrain : t.compPlasticStrain;
    t.maxStrain = x;
    followTensionEnvelope(x - reference + t.tensionShift);
    t.maxStress = t.stress;
    const auto [plastic, slope] = tensionPlasticStrain(t.maxStrain, t.maxStress);
    t.tensPlasticStrain = plastic;
    t.tensionSlope = slope;
    // The shift adds up the plastic strain gained in tension, so the envelope goes on where it
    // stopped. If a first excursion moves the zero from 0 to 0.0001, a later strain of 0.0004 has
    // the argument 0.0004 - 0.0001 + 0.0001. After compression, the distance from the new zero is
    // used with the same shift.
    t.tensionShift += plastic - previousZero;
    t.zeroStrain = plastic;
    t.reloadSlope = t.minStress / (t.minStrain - plastic);
}

int Concrete06::getVariable(std::string_view name, Information& info) {
    if (name != "ec")
        return -1;
    // The name "ec" gives the strain at peak stress, not a modulus.
    info.doubleValue = parameters.eo;
    return 0;
}

void Concrete06::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Concrete06, tag: " << getTag() << "\n";
    stream << "  fc: " << p.fc << "\n";
    stream << "  eo: " << p.eo << "\n";
    stream << "  r: " << p.r << "\n";
    stream << "  k: " << p.k << "\n";
    stream << "  ecr : " << p.ecr << "\n";
    stream << "  fcr : " << p.fcr << "\n";
    stream << "  b: " << p.b << "\n";
    stream << "  alphaC: " << p.alphaC << "\n";
    stream << "  alphaT: " << p.alphaT << "\n";
}

int Concrete06::transfer(Transfer& io) {
    Parameters& p = parameters;
    const int result = transferRecord(io, {.name = "Concrete06"}, tagField(), p.fc, p.eo, p.r, p.k,
                                      p.ecr, p.fcr, p.b, p.alphaC, p.alphaT, committed);
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            // A trial at the committed strain that ended on an envelope finds the envelope again
            // from the moved zero-stress strain: the record holds the state that it committed.
            receipt.received();
    }
    return result;
}

LimitTable<Concrete06::Parameters> Concrete06::parameterLimits() {
    // Either sign will do, as the constructor makes both negative, but a zero eo divides in the
    // envelope and a zero fc leaves no initial modulus to divide by.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fc, "fc", "the compressive strength", Sign::NotZero},
        {&Parameters::eo, "eo", "the strain at that strength", Sign::NotZero},
    };
    return limits;
}

} // namespace velmora
