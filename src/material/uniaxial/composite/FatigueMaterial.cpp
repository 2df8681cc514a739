/*
 * Wraps a material and turns its committed strains into fatigue damage. setTrialStrain only notes
 * the strain and passes it on; commitState checks the strain band, hands a completed turning point
 * to countReversal, which adds to DI, and then lets estimatePseudoPeak put a provisional total in
 * DL. Reaching a limit sets failed, after which stress and tangent are scaled to almost nothing
 * and commits no longer reach the wrapped material. A turning point is known one commit late,
 * because it shows only in the next slope.
 */
#include "material/uniaxial/composite/FatigueMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double failedScale = 1e-8;
constexpr double smallestRange = 1e-10;

int signOf(double value) {
    return (value > 0) - (value < 0);
}

} // namespace

FatigueMaterial::FatigueMaterial(int tag, const UniaxialMaterial& material,
                                 const Parameters& parameters)
    : ForwardingMaterial(tag, classTag, material), parameters(parameters) {
    if (parameters.Dmax > 1 || parameters.Dmax < 0) {
        report("FatigueMaterial::FatigueMaterial ",
               "- Dmax must be between 0 and 1, assuming Dmax = 1\n");
        this->parameters.Dmax = 1;
    }
}

int FatigueMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    return wrapped->setTrialStrain(strain, strainRate);
}

double FatigueMaterial::getStress() const {
    return failed ? wrapped->getStress() * failedScale : wrapped->getStress();
}

double FatigueMaterial::getTangent() const {
    // Once failed, the stiffness comes from the initial tangent and not the current one, which may
    // be zero or negative after yielding; an initial 200000 gives 0.002.
    return failed ? wrapped->getInitialTangent() * failedScale : wrapped->getTangent();
}

double FatigueMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    const double sensitivity = wrapped->getStressSensitivity(gradIndex, conditional);
    return failed ? sensitivity * failedScale : sensitivity;
}

double FatigueMaterial::cyclesToFailure(double range) const {
    // With the default E0 and m, a range of 0.0191 is a tenth of E0 and gives 0.1^(-2.183), about
    // 153 cycles, so a half cycle adds about 0.0033 to DI.
    return std::abs(std::pow(range / parameters.E0, 1 / parameters.m));
}

void FatigueMaterial::count(double range, double weight) {
    DI += weight / cyclesToFailure(range);
    countedRange = range;
    countedCycles = weight;
}

void FatigueMaterial::fail(const char* how) {
    failed = true;
    report("FatigueMaterial: material tag ", getTag(), how);
}

/// Rainflow counting at a turning point: an inner range smaller than the one before waits for its
/// closing point; otherwise the range before is counted, as a full cycle when it closes an inner
/// sequence and as a half cycle when it does not.
void FatigueMaterial::countReversal(double p) {
    if (!firstPeakSeen) {
        peakB = {p, true};
        previousRange = std::abs(p - peakA.strain);
        firstPeakSeen = true;
        return;
    }
    if (innerCount == 1) {
        peakD = {p, true};
        currentRange = std::abs(p - peakC.strain);
    } else {
        peakC = {p, true};
        currentRange = std::abs(p - peakB.strain);
    }
    if (currentRange < previousRange) {
        ++innerCount;
        if (innerCount == 1) {
            // peakC now opens an inner sequence: with A = 0, B = 4 and C = 1, the range 3 is below
            // 4 and becomes the one that the next turning point is compared with.
            previousRange = std::abs(peakC.strain - peakB.strain);
        } else if (innerCount == 2) {
            // Continuing with D = 3, the range 2 is below 3 as well: it counts as a full cycle, C
            // and D are dropped, and the comparison goes back to the A-B range of 4.
            count(currentRange, 1);
            previousRange = std::abs(peakB.strain - peakA.strain);
            peakC.clear();
            peakD.clear();
            innerCount = 0;
        }
    } else if (innerCount == 1) {
        // With D = 5 instead, the range 4 is at least 3, so B-C counts as a full cycle of 3; B
        // moves to 5 and the open range A-B grows to 5.
        count(previousRange, 1);
        peakB = peakD;
        previousRange = std::abs(peakB.strain - peakA.strain);
        peakC.clear();
        peakD.clear();
        innerCount = 0;
    } else {
        // No inner sequence is open: with A = 0, B = 2 and C = -1, the range 3 is at least 2, so
        // A-B counts as a half cycle of 2 and the window moves on to A = 2, B = -1.
        count(previousRange, 0.5);
        peakA = peakB;
        peakB = peakC;
        previousRange = currentRange;
        peakC.clear();
        peakD.clear();
        innerCount = 0;
    }
}

/// The damage there would be if the current strain were a turning point.
void FatigueMaterial::estimatePseudoPeak(double s) {
    const auto contribution = [this](double range, double weight, double& storedRange,
                                     double& storedCycles) {
        storedRange = storedCycles = 0;
        if (range < smallestRange)
            return;
        storedRange = range;
        storedCycles = weight;
        DL += weight / cyclesToFailure(range);
    };
    if (peakD.set || (peakC.set && !peakB.set))
        return;
    // Starting again from DI keeps the provisional part from piling up over commits. previousRange
    // must stay untouched here, since countReversal compares with it next.
    DL = DI;
    pseudo = {};
    if (!peakB.set) {
        currentRange = std::abs(s - peakA.strain);
        contribution(currentRange, 0.5, pseudo.range1, pseudo.cycles1);
    } else if (!peakC.set) {
        currentRange = std::abs(s - peakB.strain);
        contribution(currentRange, 0.5, pseudo.range1, pseudo.cycles1);
        contribution(previousRange, 0.5, pseudo.range2, pseudo.cycles2);
    } else if (std::abs(s - peakA.strain) > std::abs(peakB.strain - peakA.strain)) {
        // The strain is farther from A than B is, so the inner range B-C would close: A = 0, B =
        // 4, C = 1 and s = 5 give a full cycle of 3 and a half cycle of 5.
        contribution(previousRange, 1, pseudo.range2, pseudo.cycles2);
        currentRange = std::abs(s - peakA.strain);
        contribution(currentRange, 0.5, pseudo.range1, pseudo.cycles1);
    } else {
        // Otherwise A-B stays open: s = 3 with the same points gives a full cycle of 2 from C and
        // a half cycle of 4.
        contribution(std::abs(peakC.strain - s), 1, pseudo.range2, pseudo.cycles2);
        contribution(std::abs(peakB.strain - peakA.strain), 0.5, pseudo.range1, pseudo.cycles1);
    }
}

int FatigueMaterial::commitState() {
    countedRange = countedCycles = 0;
    if (failed)
        return 0;
    const double s = trialStrain;
    if (s >= parameters.maxStrain || s <= parameters.minStrain) {
        fail(" failed from excessive strain\n");
        DI = DL = parameters.Dmax;
        return 0;
    }
    if (!started) {
        // The first committed strain, zero or not, is the first turning point; previousStrain
        // equals it, so the slope stays 0 and no reversal is seen.
        peakA = {s, true};
        previousStrain = s;
        started = true;
        innerCount = 0;
        peakB.clear();
        peakC.clear();
        peakD.clear();
    }
    // A repeated strain keeps the old slope, so a pause is not a reversal: committed strains 0, 2,
    // 2, 1 give slopes 0, 2, 2, -1, and the last commit counts the turning point 2.
    slope = s == previousStrain ? previousSlope : s - previousStrain;
    if (signOf(previousSlope) != signOf(slope) && signOf(previousSlope) != 0) {
        countReversal(previousStrain);
        if (DI >= parameters.Dmax)
            fail(" failed at peak\n");
        DL = DI;
    }
    if (!failed) {
        estimatePseudoPeak(s);
        // The estimate fails the material only while the wrapped stress is tensile; in
        // compression, damage above Dmax waits for tension or for a counted reversal.
        if (DL > parameters.Dmax && wrapped->getStress() > 0) {
            DI = DL;
            fail(" failed at pseudo peak\n");
        }
    }
    previousSlope = slope;
    previousStrain = s;
    return failed ? 0 : wrapped->commitState();
}

// The strain that the next commit counts is the committed one again, and a failed material too
// drops its trial.
int FatigueMaterial::revertToLastCommit() {
    if (started)
        trialStrain = previousStrain;
    const int result = wrapped->revertToLastCommit();
    return failed ? 0 : result;
}

int FatigueMaterial::revertToStart() {
    failed = false;
    DI = DL = 0;
    currentRange = previousRange = 0;
    peakA.clear();
    peakB.clear();
    peakC.clear();
    peakD.clear();
    innerCount = 0;
    firstPeakSeen = false;
    slope = previousSlope = previousStrain = 0;
    started = false;
    countedRange = countedCycles = 0;
    pseudo = {};
    return wrapped->revertToStart();
}

// The copy starts its count afresh but keeps the failure.
std::unique_ptr<UniaxialMaterial> FatigueMaterial::getCopy() const {
    // The stored parameters already hold a corrected Dmax, so the constructor does not report it a
    // second time.
    auto copy = std::make_unique<FatigueMaterial>(getTag(), *wrapped, parameters);
    copy->failed = failed;
    copy->trialStrain = trialStrain;
    return copy;
}

std::unique_ptr<Response> FatigueMaterial::setResponse(Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    beginOutput(output, outputName);
    const std::string_view word = words[0];
    std::unique_ptr<Response> response;
    if (word == "stress")
        response = describeResponse(*this, output, {"sigma11"}, StressResponse, getStress());
    else if (word == "tangent")
        response = describeResponse(*this, output, {"C11"}, TangentResponse, getTangent());
    else if (word == "strain")
        response = describeResponse(*this, output, {"eps11"}, StrainResponse, getStrain());
    else if (word == "stressStrain" || word == "stressANDstrain")
        response =
            describeResponse(*this, output, {"sig11", "eps11"}, StressStrainResponse, Vector(2));
    else if (word == "damage")
        response = describeResponse(*this, output, {"DI"}, DamageResponse, DI);
    else if (word == "cyclesAndRange")
        response = describeResponse(*this, output,
                                    {"UnknownResponse", "UnknownResponse", "UnknownResponse",
                                     "UnknownResponse", "UnknownResponse", "UnknownResponse"},
                                    CyclesAndRangeResponse, Vector(6));
    output.endTag();
    return response;
}

int FatigueMaterial::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case StressResponse: return info.setDouble(getStress());
    case TangentResponse: return info.setDouble(getTangent());
    case StrainResponse: return info.setDouble(getStrain());
    case StressStrainResponse:
        stressStrain(0) = getStress();
        stressStrain(1) = getStrain();
        return info.setVector(stressStrain);
    case DamageResponse: return info.setDouble(DI);
    case CyclesAndRangeResponse:
        // The column labels do not tell the order: cycles come before their range, first for the
        // latest commit, then for the two parts of the estimate.
        cyclesAndRange(0) = countedCycles;
        cyclesAndRange(1) = countedRange;
        cyclesAndRange(2) = pseudo.cycles1;
        cyclesAndRange(3) = pseudo.range1;
        cyclesAndRange(4) = pseudo.cycles2;
        cyclesAndRange(5) = pseudo.range2;
        return info.setVector(cyclesAndRange);
    default: return -1;
    }
}

void FatigueMaterial::Print(VLM_Stream& stream, int flag) {
    // This form gives DL, estimate included, while the damage response reports DI.
    if (flag == printDamageOnly) {
        stream << DL << "\n";
        return;
    }
    stream << "FatigueMaterial tag: " << getTag() << "\n";
    stream << "\tMaterial: " << wrapped->getTag() << "\n";
    stream << "\tDI: " << DI << " Dmax: " << parameters.Dmax << "\n";
    stream << "\tE0: " << parameters.E0 << " m: " << parameters.m << "\n";
    stream << "\tDL: " << DL << "\n";
}

// The documented positions, with the set flags of the turning points after them; the place of a
// reserved flag stays.
int FatigueMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    Unused reserved;
    const int result =
        transferWith(io, DI, currentRange, previousRange, peakA.strain, peakB.strain, peakC.strain,
                     peakD.strain, innerCount, firstPeakSeen, reserved, slope, previousSlope,
                     previousStrain, started, DL, p.Dmax, p.E0, p.m, p.minStrain, p.maxStrain,
                     failed, peakA.set, peakB.set, peakC.set, peakD.set);
    // The trial strain is not in the record, so it restarts from the last strain that the count
    // took in.
    if (result == 0 && io.receiving())
        trialStrain = previousStrain;
    return result;
}

} // namespace velmora
