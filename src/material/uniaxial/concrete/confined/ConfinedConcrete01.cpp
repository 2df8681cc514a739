#include "material/uniaxial/concrete/confined/ConfinedConcrete01.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

#include <cmath>
#include <limits>

namespace velmora {

ConfinedConcrete01::ConfinedConcrete01(int tag, const ConfinementParameters& given)
    : UniaxialLaw(tag, {}), section(std::make_shared<const ConfinementParameters>(given)) {
    finite = adopt(computeConfinedEnvelope(tag, given));
    // A material without a table is refused by its command.
    if (!finite)
        envelope = std::make_shared<const Envelope>();
    UniaxialLaw::revertToStart();
}

ConfinedConcrete01::ConfinedConcrete01(int tag, std::shared_ptr<const Envelope> envelope,
                                       std::shared_ptr<const ConfinementParameters> section)
    : UniaxialLaw(tag, {}), envelope(std::move(envelope)), section(std::move(section)) {}

bool ConfinedConcrete01::adopt(ConfinedEnvelope computed) {
    // Without a peak the initial tangent 2 fpc / epsc0 is no number either.
    if (!computed.isFinite() || computed.peakStrain == 0)
        return false;
    Parameters& p = parameters;
    p.fpc = -computed.peakStress;
    p.epsc0 = -computed.peakStrain;
    p.epscu = -computed.ultimateStrain;
    p.fpcu = computed.stress.empty() ? 0 : -computed.stress.back();
    p.Eci = computed.Eci;
    auto table = std::make_shared<Envelope>();
    for (double& value : computed.strain)
        value = -value;
    for (double& value : computed.stress)
        value = -value;
    table->strain = std::move(computed.strain);
    table->stress = std::move(computed.stress);
    envelope = std::move(table);
    return true;
}

ParameterTable<ConfinedConcrete01::Parameters> ConfinedConcrete01::namedParameters() {
    using P = Parameters;
    static constexpr NamedParameter<P> table[] = {{1, &P::fpc, {"fc"}},
                                                  {2, &P::epsc0, {"epsco"}},
                                                  {3, &P::fpcu, {"fcu"}},
                                                  {4, &P::epscu, {"epscu"}}};
    return table;
}

ConfinedConcrete01::State ConfinedConcrete01::initialState() const {
    State state;
    state.unloadModulus = state.tangent = parameters.Eci;
    return state;
}

int ConfinedConcrete01::revertToStart() {
    UniaxialLaw::revertToStart();
    sensitivityHistory.zero();
    activeParameter.clear();
    return 0;
}

std::unique_ptr<UniaxialMaterial> ConfinedConcrete01::getCopy() const {
    std::unique_ptr<ConfinedConcrete01> copy(new ConfinedConcrete01(getTag(), envelope, section));
    copy->parameters = parameters;
    copy->finite = finite;
    copy->sizes = sizes;
    copy->committed = copy->trial = committed;
    return copy;
}

void ConfinedConcrete01::determineState() {
    State& t = trial;
    const State& c = committed;
    if (restoreIfUnmoved())
        return;
    const double strain = t.strain;
    if (strain > 0)
        return respond(0, 0);
    const double line = c.stress + c.unloadModulus * (strain - c.strain);
    if (strain < c.strain) {
        followReloadingPath();
        if (line > t.stress)
            respond(line, t.unloadModulus);
    } else if (line <= 0) {
        respond(line, c.unloadModulus);
    } else {
        respond(0, 0);
    }
}

void ConfinedConcrete01::followReloadingPath() {
    State& t = trial;
    const Parameters& p = parameters;
    if (t.strain <= t.minStrain) {
        t.minStrain = t.strain;
        lookupEnvelope();
        const UnloadingLine line = unloadingLine(t.minStrain, t.stress, p.epsc0, p.epscu, p.Eci);
        t.unloadModulus = line.slope;
        t.residualStrain = line.endStrain;
    } else if (t.strain <= t.residualStrain) {
        respond(t.unloadModulus * (t.strain - t.residualStrain), t.unloadModulus);
    } else {
        respond(0, 0);
    }
}

/// Straight between the points; a strain at a point takes the segment beyond it, and one beyond
/// the last point but short of the ultimate strain the last segment.
std::optional<ConfinedConcrete01::EnvelopePoint> ConfinedConcrete01::envelopeAt(double at) const {
    if (at > 0 || at < parameters.epscu)
        return EnvelopePoint{0, 0};
    const std::vector<double>& strain = envelope->strain;
    const std::vector<double>& stress = envelope->stress;
    if (strain.size() < 2)
        return std::nullopt;
    std::size_t i = 1;
    while (i + 1 < strain.size() && !(at > strain[i]))
        ++i;
    const double slope = (stress[i] - stress[i - 1]) / (strain[i] - strain[i - 1]);
    return EnvelopePoint{stress[i - 1] + (at - strain[i - 1]) * slope, slope};
}

void ConfinedConcrete01::lookupEnvelope() {
    if (const auto point = envelopeAt(trial.strain))
        respond(point->stress, point->slope);
}

/// Each tells its size, as the command takes the strengths and strains: `fc` the strength of the
/// unconfined concrete, the others those of the confined envelope.
int ConfinedConcrete01::setParameter(Words words, Parameter& parameter) {
    const auto* row = findParameter(namedParameters(), words);
    if (!row)
        return -1;
    const double value = row->id == fpcParameter ? section->fpc : parameters.*row->field;
    sizes.give(row->id, std::abs(value));
    return bindParameter(parameter, row->id, std::abs(value));
}

/// `fc` is the strength of the concrete, from which the table is worked out again as at
/// construction; `epsco` and `epscu` change, negative, and the table stays; `fcu` is the stress of
/// its last point and is not set. The moduli start again from Eci.
int ConfinedConcrete01::updateParameter(int parameterID, Information& info) {
    Parameters& p = parameters;
    const double value = info.doubleValue;
    if (parameterID == fpcuParameter) {
        return fail(-1, "WARNING ConfinedConcrete01 ", getTag(),
                    ": fcu is the stress of the envelope's last point, which follows from fc; it "
                    "is not set\n");
    }
    if (parameterID == fpcParameter) {
        ConfinementParameters changed = *section;
        changed.fpc = std::abs(value);
        if (!(changed.fpc > 0) || !adopt(computeConfinedEnvelope(getTag(), changed, false))) {
            return fail(-1, "WARNING ConfinedConcrete01 ", getTag(), ": fc = ", value,
                        " gives no finite envelope; fc is left at ", section->fpc, "\n");
        }
        section = std::make_shared<const ConfinementParameters>(std::move(changed));
    } else {
        assignParameter(namedParameters(), parameterID, value, p);
        for (double* field : {&p.epsc0, &p.epscu})
            if (*field > 0)
                *field = -*field;
        sizes.give(parameterID, value);
    }
    for (State* state : {&committed, &trial})
        state->tangent = state->unloadModulus = p.Eci;
    return 0;
}

int ConfinedConcrete01::getVariable(std::string_view name, Information& info) {
    if (name != "ec")
        return -1;
    info.setDouble(parameters.epsc0);
    return 0;
}

/// On a new minimum the stress is the table's, whose points stay where they are, or the reloading
/// line's where that is less compressive; elsewhere it is on the lines. A strain that has not moved
/// leaves the committed state and its tangent.
double ConfinedConcrete01::stressSensitivity(const UnloadingDerivatives& d, double g) const {
    const State& t = trial;
    const State& c = committed;
    const double increment = t.strain - c.strain;
    if (increment == 0)
        return unmovedStressSensitivity(d.stress, d.strain, g);
    if (!(increment < 0 && t.strain < c.minStrain))
        return lineStressSensitivity(d, g, t.strain, c.strain, c.stress, c.unloadModulus,
                                     c.residualStrain);
    if (t.stress == c.stress + c.unloadModulus * increment)
        return d.stress + d.modulus * increment + c.unloadModulus * (g - d.strain);
    const auto point = envelopeAt(t.strain);
    return point ? point->slope * g : d.stress;
}

/// Unconditionally, the derivative that the last commit stored.
double ConfinedConcrete01::getStressSensitivity(int gradIndex, bool conditional) {
    return fromGradientStart(gradIndex, [&]() -> double {
        const UnloadingDerivatives d = sensitivityHistory[gradIndex];
        return conditional ? stressSensitivity(d, 0) : d.stress;
    });
}

double ConfinedConcrete01::strainDerivative(int parameterID) const {
    return activeParameter.derivative(parameterID) * sizes.sign(parameterID);
}

double ConfinedConcrete01::getInitialTangentSensitivity(int) {
    const Parameters& p = parameters;
    const double de0 = strainDerivative(epsc0Parameter);
    return -2 * p.fpc * de0 / (p.epsc0 * p.epsc0);
}

int ConfinedConcrete01::commitSensitivity(double g, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        sensitivityHistory.store(gradIndex, numGradients, committedDerivatives(g, gradIndex));
        return 0;
    });
}

/// Of the line of `unloadingLine` from a new minimum: its end strain epsc0 r(e / epsc0), with e
/// the minimum or, past it, epscu, and its modulus.
UnloadingDerivatives ConfinedConcrete01::committedDerivatives(double g, int gradIndex) const {
    const Parameters& p = parameters;
    const State& t = trial;
    const State& c = committed;
    UnloadingDerivatives d = sensitivityHistory[gradIndex];
    d.stress = stressSensitivity(d, g);
    const auto point = envelopeAt(t.strain);
    if (t.strain < c.strain && t.strain < c.minStrain && point) {
        const double de0 = strainDerivative(epsc0Parameter);
        const double deu = strainDerivative(epscuParameter);
        const bool crushed = t.strain < p.epscu;
        const double reference = crushed ? p.epscu : t.strain;
        const double dReference = crushed ? deu : g;
        const double eta = reference / p.epsc0;
        const double dEta = (dReference * p.epsc0 - reference * de0) / (p.epsc0 * p.epsc0);
        const double ratio = residualStrainRatio(eta);
        const double endStrain = ratio * p.epsc0;
        const double dEndStrain = residualStrainRatioSlope(eta) * dEta * p.epsc0 + ratio * de0;
        const double recovered = t.strain - endStrain;
        const double dRecovered = g - dEndStrain;
        // The stress that the rule unloads from is the table's, and so is its derivative.
        const double stress = point->stress;
        const double dStress = point->slope * g;
        if (recovered > -std::numeric_limits<double>::epsilon()) {
            d.modulus = 0;
            d.plasticStrain = dEndStrain;
        } else if (recovered <= stress / p.Eci) {
            d.modulus = (dStress * recovered - stress * dRecovered) / (recovered * recovered);
            d.plasticStrain = dEndStrain;
        } else {
            d.modulus = 0;
            d.plasticStrain = g - dStress / p.Eci;
        }
        d.minStrain = g;
    }
    d.strain = g;
    return d;
}

void ConfinedConcrete01::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ConfinedConcrete01, tag: " << getTag() << "\n";
    stream << "  fpc: " << p.fpc << "\n";
    stream << "  epsc0: " << p.epsc0 << "\n";
    stream << "  fpcu: " << p.fpcu << "\n";
    stream << "  epscu: " << p.epscu << "\n";
}

// Its record would carry neither the table nor a class tag of its own.
int ConfinedConcrete01::transfer(Transfer& io) {
    return io.fail(-1, "ConfinedConcrete01::sendSelf() - its envelope cannot be sent\n",
                   "ConfinedConcrete01::recvSelf() - its envelope cannot be received\n");
}

} // namespace velmora
