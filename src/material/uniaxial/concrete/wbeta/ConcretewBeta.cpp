/*
 * Computes the stress of concrete whose compressive strength is softened by strain across it. The
 * constructor corrects the parameters and derives the slopes and the crack-closing point from
 * them. Each trial turns the transverse strain into a factor beta, and evaluate() then picks a
 * tension, compression or reloading branch from the committed state. A branch answers with the
 * stress, the stress before softening and the tangent, in that order. determineState() stores the
 * stress, the tangent and any new strain extreme, which later steps aim at.
 */
#include "material/uniaxial/concrete/wbeta/ConcretewBeta.h"

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <cmath>

namespace velmora {

ConcretewBeta::ConcretewBeta(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    // The check comes first because it may set E0, fcc and ecc, which deriveValues() uses.
    checkParameters();
    deriveValues();
    revertToStart();
}

// Most findings only produce a warning and leave the value as given. The confined point and E0 are
// the exceptions: they are replaced, so the envelope stays usable.
void ConcretewBeta::checkParameters() {
    Parameters& p = parameters;
    const auto warn = [this](const char* text) {
        report("WARNING uniaxialMaterial ConcretewBeta tag ", getTag(), text);
    };
    const auto anyAbove = [](std::initializer_list<double> values, double limit) {
        for (const double value : values)
            if (value > limit)
                return true;
        return false;
    };
    const auto anyBelow = [](std::initializer_list<double> values, double limit) {
        for (const double value : values)
            if (value < limit)
                return true;
        return false;
    };
    if (anyAbove({p.fpc, p.ec0, p.fcint, p.ecint, p.fcres, p.ecres}, 0))
        warn(" has positive compression stress-strain values");
    // Strains are negative, so the greater value has the smaller magnitude: -0.002 for ecres
    // against -0.004 for ecint draws the warning.
    if (p.ecres > p.ecint)
        warn(" has ecint greater magnitude than ecres");
    if (anyBelow({p.ft, p.ftint, p.etint, p.ftres, p.etres}, 0))
        warn(" has negative tension stress-strain values");
    if (p.lambda < 0 || p.lambda > 1)
        warn(" has invalid lambda value");
    if (p.alpha < 0)
        warn(" has invalid alpha value");
    if (anyBelow({p.bint, p.ebint, p.bres, p.ebres}, 0))
        warn(" has negative beta values");
    // Putting the confined point on the peak gives the cubic part of the envelope zero length, so
    // compressionEnvelope() never enters it or divides by its span.
    const auto ignoreConfinement = [&p] {
        p.fcc = p.fpc;
        p.ecc = p.ec0;
    };
    if (p.fcc == 0) {
        ignoreConfinement();
    } else if (p.fcc > p.fpc) {
        warn(" has fcc smaller than fpc: material will ignoring confinement");
        ignoreConfinement();
    } else if (p.ecc > p.ec0) {
        warn(" has ecc smaller than ec0: material will ignoring confinement");
        ignoreConfinement();
    }
    if (p.M < 0)
        warn(" has invalid M value");
    // E0 is held between the secant and twice the secant. At the upper end the parabola is flat at
    // ec0, at the lower end it is a straight line, and above the range it would pass fpc before
    // reaching ec0. With fpc = -30 and ec0 = -0.002 the secant is 15000 and the default E0 is
    // 30000.
    const double secant = p.fpc / p.ec0;
    if (p.E0 == 0) {
        p.E0 = 2 * secant;
    } else if (secant > p.E0) {
        warn(" too small E0 value - setting to (fpc/ec0)");
        p.E0 = secant;
    } else if (p.E0 > 2 * secant) {
        warn(" too large E0 value - setting to (2*fpc/ec0)");
        p.E0 = 2 * secant;
    }
}

void ConcretewBeta::deriveValues() {
    const Parameters& p = parameters;
    // Clearing first leaves a slope at zero wherever its two strains coincide and the division is
    // skipped.
    derived = {};
    if (p.ec0 == 0)
        return;
    derived.crackStrain = p.ft / p.E0;
    derived.closeStress = -p.alpha * p.ft;
    // The root of A e^2 + E0 e = closeStress nearer zero, written so that it holds for A = 0, where
    // E0 is the secant to the peak and the parabola a line, too.
    const double A = (p.fpc - p.E0 * p.ec0) / (p.ec0 * p.ec0);
    // For fpc = -30, ec0 = -0.002, E0 = 30000, ft = 3 and alpha = 1, A is 7.5e6 and D is 8.1e8.
    // The closing stress of -3 then lies at a strain of about -0.000103.
    const double D = p.E0 * p.E0 - 4 * A * p.alpha * p.ft;
    derived.closeStrain = 2 * derived.closeStress / (p.E0 + std::sqrt(D));
    if (p.ec0 != p.ecint)
        derived.postPeakSlope = (p.fcc - p.fcint) / (p.ecc - p.ecint);
    if (p.ecint != p.ecres)
        derived.residualSlope = (p.fcint - p.fcres) / (p.ecint - p.ecres);
    if (p.M > 0)
        derived.tensionDecay = 540 / std::sqrt(p.M);
}

/// Straight from 1 at no transverse strain to `bint` at `ebint` and on to `bres` at `ebres`.
double ConcretewBeta::softeningFactor(double t) const {
    // With bint = 0.6 at ebint = 0.002 and bres = 0.2 at ebres = 0.01, a strain of 0.001 gives 0.8
    // and 0.006 gives 0.4. The order of the tests also keeps a zero ebint, or an ebres equal to
    // ebint, out of the divisions.
    const Parameters& p = parameters;
    if (t <= 0)
        return 1;
    if (t <= p.ebint)
        return 1 + (1 - p.bint) / (-p.ebint) * t;
    if (t <= p.ebres)
        return p.bres + (p.bint - p.bres) / (p.ebint - p.ebres) * (t - p.ebres);
    return p.bres;
}

int ConcretewBeta::setTrialStrain(double strain, double across, double strainRate) {
    // The member carries the transverse strain to determineState(). It is cleared afterwards so
    // that a later trial without one is not softened by a stale value.
    transverseStrain = across;
    const int result = UniaxialLaw::setTrialStrain(strain, strainRate);
    transverseStrain = 0;
    return result;
}

void ConcretewBeta::determineState() {
    const double strain = trial.strain;
    const double beta = softeningFactor(transverseStrain);
    if (restoreIfUnmoved())
        return;
    const Answer answer = evaluate(strain, beta);
    trial.stress = answer.stress;
    trial.tangent = answer.tangent;
    // This is the factor of the transverse strain, even where evaluate() worked with 1 instead.
    trial.beta = beta;
    if (strain >= committed.maxStrain) {
        trial.maxStrain = strain;
        trial.maxStress = answer.stress;
    } else if (strain <= committed.minStrain) {
        trial.minStrain = strain;
        trial.minStress = answer.stress;
        // Kept without softening so that later steps can scale it by their own beta.
        trial.minEnvelopeStress = answer.envelopeStress;
    }
}

ConcretewBeta::Answer ConcretewBeta::evaluate(double strain, double beta) const {
    if (parameters.E0 == 0)
        return {0, 0, 0};
    // Nothing softens a step that starts from tension or from rest.
    if (committed.stress >= 0)
        beta = 1;
    // Only a positive increment takes the tension side; a zero one is treated with the compression
    // side.
    const double increment = strain - committed.strain;
    if (increment > 0)
        return strain > committed.maxStrain ? loadInTension(strain) : reloadTowardsTension(strain);
    if (strain <= committed.minStrain + machineEpsilon)
        return loadInCompression(strain, beta);
    return reloadInside(strain, beta);
}

ConcretewBeta::Answer ConcretewBeta::loadInTension(double strain) const {
    const Parameters& p = parameters;
    const Derived& d = derived;
    if (strain <= d.crackStrain)
        return {p.E0 * strain, p.E0 * strain, p.E0};
    // Without M the stress follows two straight lines, through (etint, ftint) and (etres, ftres),
    // and then stays at ftres. Beta plays no part in tension, so both stresses of the answer
    // agree.
    if (p.M == 0) {
        if (strain <= p.etint) {
            const double slope = (p.ft - p.ftint) / (d.crackStrain - p.etint);
            const double stress = p.ftint + slope * (strain - p.etint);
            return {stress, stress, slope};
        }
        if (strain <= p.etres) {
            const double slope = (p.ftint - p.ftres) / (p.etint - p.etres);
            const double stress = p.ftres + slope * (strain - p.etres);
            return {stress, stress, slope};
        }
        return {p.ftres, p.ftres, 0};
    }
    if (d.tensionDecay == 1)
        return {p.ft, p.ft, 0};
    // w is 1 at the crack and fades towards 0, so the stress drops from ft towards M * ft. For M =
    // 0.25 the decay is 1080, and 0.001 past the crack w is about 0.34 and the stress about 0.50
    // ft.
    const double w = std::exp(-d.tensionDecay * (strain - d.crackStrain));
    const double stress = p.ft * (p.M + (1 - p.M) * w);
    return {stress, stress, -p.ft * d.tensionDecay * (1 - p.M) * w};
}

/// Towards the largest tensile point; from compression along a slope that mixes E0 with the
/// secant, from zero stress on straight to that point.
ConcretewBeta::Answer ConcretewBeta::reloadTowardsTension(double strain) const {
    const Parameters& p = parameters;
    const State& c = committed;
    const double increment = strain - c.strain;
    // The divisor is positive: the strain has grown from the committed one without passing
    // maxStrain.
    const double towardsMax = (c.maxStress - c.stress) / (c.maxStrain - c.strain);
    double slope = towardsMax;
    if (c.stress < 0) {
        const double secant = c.strain != 0 ? c.stress / c.strain : 0;
        // Lambda 0 unloads along E0 and lambda 1 along the secant to the origin. From a stress of
        // -12 at -0.001, with E0 = 30000 and lambda = 0.5, the slope is 21000.
        slope = (1 - p.lambda) * p.E0 + p.lambda * secant;
        if (secant > p.E0 || secant < 0) {
            slope = towardsMax;
        } else if (const double stress = c.stress + slope * increment; stress > 0) {
            // The step has crossed zero stress, so the line is broken there: from the crossing it
            // heads for the largest tensile point. In the example above the crossing lies near
            // -0.00043.
            const double zeroStrain = strain - stress / slope;
            slope = c.maxStress / (c.maxStrain - zeroStrain);
            return {slope * (strain - zeroStrain), slope * (strain - zeroStrain), slope};
        }
    } else if (strain < 0 && c.stress / c.strain > slope) {
        slope = c.stress / c.strain;
    }
    const double stress = c.stress + slope * increment;
    return {stress, stress, slope};
}

ConcretewBeta::Answer ConcretewBeta::loadInCompression(double strain, double beta) const {
    const State& c = committed;
    const Derived& d = derived;
    if (strain >= d.closeStrain && c.maxStrain > 0) {
        // The crack closes along the line to the closing point on the parabola.
        const double span = d.closeStrain - c.strain;
        const double increment = strain - c.strain;
        // Only the target is softened, as the line has to start from the committed stress as it
        // is. The second stress runs to the unsoftened target.
        const double slope = (beta * d.closeStress - c.stress) / span;
        return {c.stress + slope * increment,
                c.stress + (d.closeStress - c.stress) / span * increment, slope};
    }
    return compressionEnvelope(strain, beta);
}

ConcretewBeta::Answer ConcretewBeta::compressionEnvelope(double strain, double beta) const {
    const Parameters& p = parameters;
    const Derived& d = derived;
    const auto scaled = [beta](double envelope, double tangent) {
        return Answer{beta * envelope, envelope, beta * tangent};
    };
    if (strain >= p.ec0) {
        // The parabola leaves the origin with slope E0 and reaches fpc at ec0. For fpc = -30, ec0
        // = -0.002 and E0 = 30000, a strain of -0.001 gives -22.5 with a tangent of 15000, both
        // before beta.
        const double A = p.fpc / (p.ec0 * p.ec0) - p.E0 / p.ec0;
        return scaled(A * strain * strain + p.E0 * strain, 2 * A * strain + p.E0);
    }
    if (strain >= p.ecc) {
        // The cubic joins fpc at ec0 to fcc at ecc, where it is flat. Halfway from -30 to -36 it
        // gives -36 + 6 * 0.125 = -35.25.
        const double span = p.ec0 - p.ecc;
        const double x = strain - p.ecc;
        return scaled(p.fcc + (p.fpc - p.fcc) * std::pow(x / span, 3),
                      3 * (p.fpc - p.fcc) * x * x / (span * span * span));
    }
    if (strain >= p.ecint)
        return scaled(p.fcint + d.postPeakSlope * (strain - p.ecint), d.postPeakSlope);
    if (strain >= p.ecres)
        return scaled(p.fcres + d.residualSlope * (strain - p.ecres), d.residualSlope);
    // The stress stays level past ecres, but the tangent returned is the secant from the committed
    // point.
    const double stress = beta * p.fcres;
    return {stress, p.fcres, (stress - committed.stress) / (strain - committed.strain)};
}

/// Unloading, or reloading short of the most compressive point: towards that point, or towards
/// the crack-closing point when it is the steeper aim.
ConcretewBeta::Answer ConcretewBeta::reloadInside(double strain, double beta) const {
    const Parameters& p = parameters;
    const State& c = committed;
    const Derived& d = derived;
    const double increment = strain - c.strain;
    // While the elastic line stays at or above zero stress, the step is plain unloading from
    // tension along E0.
    if (c.stress + p.E0 * increment >= 0) {
        const double stress = c.stress + p.E0 * increment;
        return {stress, stress, p.E0};
    }
    // From (lineStrain, lineStress); the tangents are slopes from the committed point.
    double lineStrain = c.strain;
    double lineStress = c.stress;
    if (c.stress > 0) {
        // The elastic part ends at zero stress, and the line onwards starts from that crossing. A
        // stress of 2 with E0 = 30000 puts it about 0.000067 below the committed strain.
        lineStrain = c.strain - c.stress / p.E0;
        lineStress = 0;
    }
    const double fromLine = strain - lineStrain;
    const double toMin = c.minStrain - lineStrain;
    if (lineStrain < d.closeStrain) {
        // The line already starts beyond the closing strain, so only the most compressive point is
        // left to aim at.
        const double slope = (beta * c.minEnvelopeStress - c.stress) / (c.minStrain - c.strain);
        return {lineStress + slope * fromLine,
                lineStress + (c.minEnvelopeStress - c.stress) / (c.minStrain - c.strain) * fromLine,
                slope};
    }
    double targetStress = c.minStress;
    double targetEnvelope = c.minStress / beta;
    // The less compressive target wins, so a recovering beta does not restore strength. With
    // minStress = -18 and minEnvelopeStress = -30, a beta of 0.5 gives -15, while 0.8 would give
    // -24 and keeps -18.
    if (beta * c.minEnvelopeStress > c.minStress) {
        targetStress = beta * c.minEnvelopeStress;
        targetEnvelope = c.minEnvelopeStress;
    }
    const double toClose = d.closeStrain - lineStrain;
    const double kU = (targetEnvelope - lineStress) / toMin;
    const double cU = (d.closeStress - lineStress) / toClose;
    // The slopes compared are those before softening. The most compressive point is the aim only
    // if cU exceeds kU and that point has reached ec0; otherwise the line runs to the closing
    // point.
    if (cU > kU && p.ec0 >= c.minStrain)
        return {lineStress + (targetStress - lineStress) / toMin * fromLine,
                lineStress + kU * fromLine, (targetStress - c.stress) / (c.minStrain - c.strain)};
    return {lineStress + (beta * d.closeStress - lineStress) / toClose * fromLine,
            lineStress + cU * fromLine,
            (beta * d.closeStress - c.stress) / (d.closeStrain - c.strain)};
}

std::unique_ptr<UniaxialMaterial> ConcretewBeta::getCopy() const {
    auto copy = std::make_unique<ConcretewBeta>(getTag(), parameters);
    copy->committed = committed;
    // A trial that was not committed is left behind; the copy resumes from the last commit.
    copy->trial = committed;
    return copy;
}

std::unique_ptr<Response> ConcretewBeta::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (mentions(word, "beta")) {
        beginOutput(output, outputName);
        auto response = describeResponse(*this, output, {"beta"}, betaResponse, trial.beta);
        output.endTag();
        return response;
    }
    // The base's plastic strain has this law's id of beta.
    if (word == "plasticStrain")
        return nullptr;
    return UniaxialLaw::setResponse(words, output);
}

int ConcretewBeta::getResponse(int responseID, Information& info) {
    // This has to be answered before the base sees the id, which it would take for its plastic
    // strain.
    if (responseID == betaResponse)
        return info.setDouble(trial.beta);
    return UniaxialLaw::getResponse(responseID, info);
}

void ConcretewBeta::Print(VLM_Stream& stream, int) {
    stream << "ConcretewBeta, tag: " << getTag() << "\n";
}

int ConcretewBeta::transfer(Transfer& io) {
    Parameters& p = parameters;
    const int result =
        transferRecord(io, {}, tagField(), p.fpc, p.ec0, p.fcint, p.ecint, p.fcres, p.ecres, p.ft,
                       p.ftint, p.etint, p.ftres, p.etres, p.E0, p.fcc, p.ecc, Unused{5}, committed,
                       p.lambda, p.alpha, p.bint, p.ebint, p.bres, p.ebres, p.M, Unused{4});
    // Derived values are not in the record, so the receiver computes them again from the
    // parameters. After a failed read it only clears the tag.
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            deriveValues();
    }
    return result;
}

LimitTable<ConcretewBeta::Parameters> ConcretewBeta::parameterLimits() {
    // With both negative, the secant fpc / ec0 that bounds E0 is positive.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::Negative},
        {&Parameters::ec0, "ec0", "the strain at that strength", Sign::Negative},
    };
    return limits;
}

} // namespace velmora
