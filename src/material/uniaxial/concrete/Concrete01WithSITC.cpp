/*
 * Gives the stress and tangent of concrete that carries no tension but, once opened far enough,
 * takes up compression early along a sloping line while it closes. determineState() routes a trial
 * by its strain to zero stress, inCompression() or inTension(), and these two choose a line from
 * the index of the committed state. The line taken writes the new index: 1 on the envelope, 2 on
 * the unloading line, 3 on the closure line, 5 at zero stress. The index therefore steers the next
 * step and has to be committed and transferred with the stress.
 */
#include "material/uniaxial/concrete/Concrete01WithSITC.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

Concrete01WithSITC::Concrete01WithSITC(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    this->parameters.makeNegative();
    revertToStart();
}

Concrete01WithSITC::State Concrete01WithSITC::initialState() const {
    State state = UniaxialLaw::initialState();
    state.unloading.slope = getInitialTangent();
    return state;
}

std::unique_ptr<UniaxialMaterial> Concrete01WithSITC::getCopy() const {
    auto copy = std::make_unique<Concrete01WithSITC>(*this);
    copy->trial = committed;
    return copy;
}

// A fiber that sets its strain and a truss that sets its trial see one rule.
void Concrete01WithSITC::determineState() {
    if (restoreIfUnmoved())
        return;
    const double x = trial.strain;
    const double increment = strainIncrement();
    // Tested first, so that the closure line never runs past its zero at endStrainSITC.
    if (x >= parameters.endStrainSITC)
        zero();
    else if (x < 0)
        inCompression(increment);
    else
        inTension(increment);
}

void Concrete01WithSITC::zero() {
    trial.index = 5;
    respond(0, 0);
}

void Concrete01WithSITC::unloadingLine() {
    trial.index = 2;
    respond(committed.stress + committed.unloading.slope * strainIncrement(),
            committed.unloading.slope);
}

void Concrete01WithSITC::closureLine() {
    trial.index = 3;
    respond(committed.stress + committed.slopeSITC * strainIncrement(), committed.slopeSITC);
}

void Concrete01WithSITC::closeFromOpenCrack() {
    trial.index = 3;
    // Measured from the line's zero at endStrainSITC, since the step comes in from zero stress.
    // With the end at 0.002 and slope 4000, a strain of 0.001 already gives -4 although it is
    // still positive.
    respond((trial.strain - parameters.endStrainSITC) * committed.slopeSITC, committed.slopeSITC);
}

/// A new point of the envelope, and the lines that leave it.
void Concrete01WithSITC::onEnvelope() {
    const Parameters& p = parameters;
    State& t = trial;
    const double strain = t.strain;
    t.minStrain = strain;
    if (strain > p.epsc0)
        respond(p.parabolaStress(strain), p.parabolaTangent(strain));
    else if (strain > p.epscu)
        respond(p.descendingStress(strain), p.descendingSlope());
    else
        respond(p.fpcu, 0);
    // The line from this point to zero stress at endStrainSITC: stress -20 at strain -0.003 with
    // the end at 0.002 gives -20 / -0.005 = 4000. The difference cannot be zero, because
    // determineState() sends strains from endStrainSITC on to zero().
    t.slopeSITC = t.stress / (t.minStrain - p.endStrainSITC);
    // The namespace is spelled out because the member unloadingLine() hides the free function.
    t.unloading = velmora::unloadingLine(strain, t.stress, p.epsc0, p.epscu, p.initialModulus());
    t.index = 1;
}

void Concrete01WithSITC::inCompression(double increment) {
    const State& c = committed;
    const double x = trial.strain;
    const double endSITC = parameters.endStrainSITC;
    if (x <= c.minStrain)
        return onEnvelope();
    if (increment <= 0) {
        switch (c.index) {
        case 1:
        case 2: return unloadingLine();
        case 3: return closureLine();
        case 5:
            // The closure line is entered only if the last commit had reached endStrainSITC. A
            // crack that opened less stays at zero stress down to the end of the unloading line,
            // then reloads along that line.
            if (x <= endSITC && c.strain >= endSITC)
                return closeFromOpenCrack();
            if (x <= trial.unloading.endStrain) {
                trial.index = 2;
                return respond((x - trial.unloading.endStrain) * c.unloading.slope,
                               c.unloading.slope);
            }
            return zero();
        default:
            theErrorStream << "something in compression is wrong!! Cstrain "
                           << "\n";
            return;
        }
    }
    switch (c.index) {
    case 1:
    case 2:
        if (x >= trial.unloading.endStrain)
            return zero();
        return unloadingLine();
    case 3:
        closureLine();
        if (trial.stress > 0)
            theErrorStream << "THERE IS A PROBLEM IN UNLOADING IN COMPRESSION!!!"
                           << "\n";
        return;
    case 5: return zero();
    default:
        theErrorStream << "Something is wrong in tension!!!! Cindex is "
                       << "\n";
    }
}

void Concrete01WithSITC::inTension(double increment) {
    const State& c = committed;
    const double endSITC = parameters.endStrainSITC;
    if (increment > 0) {
        switch (c.index) {
        case 0:
        case 1:
        case 2:
        case 5: return zero();
        // The closure line serves for opening too; it comes to zero stress at endStrainSITC, where
        // determineState() switches to zero(), so the stress does not jump.
        case 3: return closureLine();
        default:
            theErrorStream << " something is wrong in tension loading!!! Cindex "
                           << "\n";
            return;
        }
    }
    switch (c.index) {
    case 5:
        if (trial.strain <= endSITC && c.strain >= endSITC)
            return closeFromOpenCrack();
        return zero();
    case 3: return closureLine();
    default:
        theErrorStream << "something is wrong in tension going to compression "
                       << "\n";
    }
}

void Concrete01WithSITC::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Concrete01WithSITC, tag: " << getTag() << "\n";
    stream << "  fpc: " << p.fpc << "\n";
    stream << "  epsc0: " << p.epsc0 << "\n";
    stream << "  fpcu: " << p.fpcu << "\n";
    stream << "  epscu: " << p.epscu << "\n";
}

int Concrete01WithSITC::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result =
        transferRecord(io, {.name = "Concrete01WithSITC"}, tagField(), p.fpc, p.epsc0, p.fpcu,
                       p.epscu, c.minStrain, c.unloading.slope, c.unloading.endStrain, c.point(),
                       0.0, c.slopeSITC, p.endStrainSITC, c.index, 0);
    // Only a failed receive clears the tag; a sender keeps its own.
    if (io.receiving() && result < 0)
        setTag(0);
    return result;
}

// Only zero is barred, since the constructor makes constants of either sign negative.
LimitTable<Concrete01WithSITC::Parameters> Concrete01WithSITC::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::NotZero},
        {&Parameters::epsc0, "epsc0", "the strain at that strength", Sign::NotZero},
    };
    return limits;
}

} // namespace velmora
