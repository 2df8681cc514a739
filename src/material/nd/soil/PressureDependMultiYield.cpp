/*
 * Supplies the pressure-dependent soil law that its cone-surface base class works with: checked
 * input, volume change under shear, and the record sent between processes. The constructor
 * corrects the parameters, builds the nested surfaces from them and enters the result in a table
 * that the object reaches through its index. During a trial step the dilatancy rate is chosen from
 * the committed, trial and contact stresses, and that choice also advances the liquefaction state
 * of the trial, so asking for a rate is not a pure query. That state follows a zone in strain
 * space whose phase number, onPPZ, decides whether a rate or a marker value is returned.
 */
#include "material/nd/soil/PressureDependMultiYield.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"
#include "material/nd/soil/MultiYieldResults.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace soil;

namespace {

constexpr double pi = 3.14159265358979;
constexpr int maxSurfaces = 40;
// Upper bound, 1048576, on a received table index, so that a damaged record cannot make the table
// grow without limit.
constexpr int maxMaterials = 1 << 20;
/// Of the dilatancy rates.
constexpr double rateLimit = 5.0e4;

// Only reports. The caller makes the correction that the second text announces.
void warn(const char* what, const char* instead) {
    report("WARNING:PressureDependMultiYield:: ", what, "\n", instead, "\n");
}

// Does not return, so code after a call may rely on the refused condition being false.
[[noreturn]] void refuse(const char* what) {
    fatalError("FATAL:PressureDependMultiYield:: ", what, "\n");
}

/// The engineering octahedral shear strain of the difference of two strains.
double shearBetween(const T2Vector& a, const T2Vector& b) {
    return T2Vector(Vector6(a.tensor() - b.tensor())).octahedralShear(engineeringShear);
}

} // namespace

const ConeMultiYield::Rules PressureDependMultiYield::theRules{
    .traits = {.name = "PressureDependMultiYield",
               .strainName = "PressureDependMultiYield",
               .countsStress = true,
               .echoesBackbone = true},
    .shearSubStep = 1e-4,
    .outerSurfaceInOneStep = true,
    .holdsStressInZone = true,
    .floorTakesVolume = false,
    .freezesAtPlasticEntry = false,
    .tracksPlasticVolume = false};

PressureDependMultiYield::PressureDependMultiYield() : ConeMultiYield(0, classTag, theRules) {}

PressureDependMultiYield::PressureDependMultiYield(int tag,
                                                   const PressureDependMultiYieldParameters& given)
    : ConeMultiYield(tag, classTag, theRules) {
    // The corrections go into a copy, and everything below must read the copy, since the caller's
    // values may still be out of range.
    PressureDependMultiYieldParameters p = given;
    checkStiffness(theRules.traits.name, p);
    if (p.phaseTransformAngle <= 0)
        refuse("phaseTransformAng <= 0");
    // With the friction angle as cap, the phase transformation angle cannot exceed it when the
    // entry is derived. Angles of 35 and 31 given for phase transformation and friction become 31
    // and 31.
    if (p.phaseTransformAngle > p.frictionAng) {
        warn("phaseTransformAng > frictionAng", "Will set phaseTransformAng = frictionAng.");
        p.phaseTransformAngle = p.frictionAng;
    }
    if (p.cohesi < 0) {
        warn("cohesion < 0", "Will reset cohesion to zero.");
        p.cohesi = 0;
    }
    checkReference(theRules.traits.name, p);
    if (p.pressDependCoe < 0) {
        warn("pressDependCoe < 0", "Will reset pressDependCoe to zero.");
        p.pressDependCoe = 0;
    }
    if (p.numberOfYieldSurf <= 0) {
        warn("numberOfSurfaces <= 0", "Will use 10 yield surfaces.");
        p.numberOfYieldSurf = 10;
    }
    // The same limit is applied to a received record, so an object built here passes that test on
    // arrival.
    if (p.numberOfYieldSurf > maxSurfaces) {
        report("WARNING:PressureDependMultiYield::PressureDependMultiYield: numberOfSurfaces > 40",
               "\n", "Will use 40 yield surfaces.", "\n");
        p.numberOfYieldSurf = maxSurfaces;
    }
    checkVolume(theRules.traits.name, p);

    Entry made = pressureDependEntry(p);
    made.liquefactionParam4 = p.liquefactionParam4;
    atm = p.atm;
    // A curve that cannot be fitted abandons the command before the table has the entry.
    committed.surfaces = buildSurfaces(made, p.modulusCurve);
    // Trial and committed state start out equal, both with the full set of surfaces.
    trial = committed;
    // The index is the size before the push, which is the position the new entry takes.
    materialIndex = static_cast<int>(table.size());
    table.push_back(made);
    frozenPress = made.refPressNeg;
}

std::unique_ptr<NDMaterial> PressureDependMultiYield::getCopy() const {
    return std::make_unique<PressureDependMultiYield>(*this);
}

std::unique_ptr<NDMaterial> PressureDependMultiYield::getCopy(std::string_view type) const {
    // The name only decides whether a copy is given. The copy keeps the dimension of this object,
    // and another name yields null.
    if (isOneOf(type, "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

void PressureDependMultiYield::Print(VLM_Stream& stream, int) {
    stream << "PressureDependMultiYield - loadSatge: " << entry().loadStage << "\n";
}

// Contraction, dilation and liquefaction.

double PressureDependMultiYield::contractionRate(double eta, double contractionParam1) {
    const double A = eta * eta;
    const double factorPT = (A - 1) / (A + 1) / 3;
    return std::max(-std::abs(factorPT * contractionParam1), -rateLimit);
}

// Gives the plastic volume rate for a contact stress and surface normal. Above phase
// transformation under loading it dilates, subject to the zone; otherwise it contracts or uses the
// unloading rate. It writes to the liquefaction state of the trial, so the number and order of
// calls within a step matter.
double PressureDependMultiYield::dilatancyRate(const T2Vector& contact, const T2Vector& normal) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
    const double pr = e.apexPress;
    const double PT = e.ptStressRatio;
    const double eta = contact.deviatorRatio(pr) / PT;
    const double A = eta * eta;
    const double factorPT = (A - 1) / (A + 1) / 3;
    const double contract = contractionRate(eta, e.contractionParam1);

    double unload = 0;
    const T2Vector& commitStress = committed.stress;
    // The test makes the difference of pressures in the denominator positive. The outermost
    // surface's size is a floor for R, which bounds the rate when the stress ratio is small. If
    // the test fails, unload stays 0.
    if (commitStress.volume() < z.dilationPress) {
        const double ed = z.dilationPress - pr;
        const double R = std::max((commitStress.deviatorLength() * std::sqrt(1.5) + ed * PT) /
                                      (z.dilationPress - commitStress.volume()),
                                  trial.surfaces[e.numberOfSurfaces].getSize());
        unload =
            -(normal.deviatorLength() * std::sqrt(1.5) * ((z.dilationStress.volume() - pr) / ed)) /
            R;
    }
    const double curRatio = commitStress.deviatorRatio(pr);
    const double trialRatio = trial.stress.deviatorRatio(pr);
    // Loading needs both a trial deviator that does not oppose the committed one and a rising
    // stress ratio. A reversal to a higher ratio on the opposite side therefore does not count.
    const bool loading =
        (trial.stress.deviator() && commitStress.deviator()) >= 0 && curRatio < trialRatio;

    double rate = contract;
    if (factorPT >= 0 && loading) {
        // Zero means that no dilation is on record. The pressure is kept from the first dilating
        // step, while the stress below is renewed at each one.
        if (z.dilationPress == 0)
            z.dilationPress = commitStress.volume();
        z.dilationStress = commitStress;
        trackPPZ(contact);
        // The zone has just been updated, so this reads the new phase. In phases -1 and 1 the
        // marker UP_LIMIT takes the place of a rate, before the critical state is tested.
        if (z.onPPZ == -1 || z.onPPZ == 1)
            return UP_LIMIT;
        if (crossesCriticalState(contact, committed.stress))
            return 0;
        // The rate grows exponentially with accumulated dilation strain when dilationParam2 is
        // positive, hence the cap against runaway values.
        return std::min(std::exp(e.dilationParam2 * z.cumDilationStrain) * factorPT *
                            e.dilationParam1,
                        rateLimit);
    }
    if (z.dilationPress == 0) {
        // Without a recorded dilation there is nothing to unload from, so the step contracts.
        rate = contract;
    } else if (z.dilationPress <= trial.stress.volume()) {
        // Volumes are negative in compression: with -50 recorded, a trial volume of -40 clears the
        // record, while -60 keeps it and leads to the choice below.
        z.dilationPress = 0;
        rate = contract;
    } else {
        rate = factorPT < 0 && loading ? contract : unload;
    }
    // Leaving the dilating branch returns phases 1 and 2 to 0. Phase -1 is kept, as the zone has
    // not yet been passed through, and then there is no translation either.
    if (z.onPPZ == 1 || z.onPPZ == 2)
        z.onPPZ = 0;
    if (z.onPPZ != -1)
        translatePPZ(contact);
    return crossesCriticalState(contact, committed.stress) ? 0 : rate;
}

double PressureDependMultiYield::getPPZLimits(int which, const T2Vector& contact) const {
    const Entry& e = entry();
    const double confinement = -contact.volume();
    // The limit falls from liquefactionParam2 at zero confinement to zero at liquefactionParam1
    // and stays zero beyond. At half of liquefactionParam1 the factor is cos(pi/4) cubed, about
    // 0.354.
    const double L = confinement < e.liquefactionParam1
                         ? e.liquefactionParam2 *
                               std::pow(std::cos(confinement * pi / e.liquefactionParam1 * 0.5), 3)
                         : 0;
    return which == 1 ? L : e.liquefactionParam4 * L;
}

// Advances the zone for one dilating sub-step. Phase 2 means that strain has passed the zone and
// dilation accumulates; phases -1, 0 and 1 first go through the sizing and the exit test below.
void PressureDependMultiYield::trackPPZ(const T2Vector& contact) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
    // With no zone configured, phase 2 is entered at once. Dilation strain is then the straight
    // distance from the fixed pivot, not a sum of increments, so it shrinks when strain returns.
    if (e.liquefactionParam1 == 0) {
        if (z.onPPZ == 2) {
            z.cumDilationStrain = shearBetween(subTrialStrain, z.ppzPivot);
        } else {
            z.onPPZ = 2;
            z.ppzPivot = subTrialStrain;
            z.cumDilationStrain = 0;
        }
        return;
    }
    if (z.onPPZ == 2) {
        // The pivot follows the strain while dilation goes on, so it marks the last dilating point
        // once loading reverses.
        z.ppzPivot = subTrialStrain;
        z.cumDilationStrain += subStrainIncrement.octahedralShear(engineeringShear);
        z.maxCumDilationStrain = std::max(z.maxCumDilationStrain, z.cumDilationStrain);
        return;
    }

    const double L1 = getPPZLimits(1, contact);
    const double L2 = getPPZLimits(2, contact);
    if ((z.onPPZ == -1 || z.onPPZ == 0) &&
        shearBetween(subTrialStrain, z.ppzPivot) > z.cumDilationStrain) {
        // The old value must be saved before it is replaced: the two strains belong to successive
        // entries, and on the first entry both take the same value. At the reference pressure the
        // factor is 1; a pressure ratio of 4 with pressDependCoe 0.5 gives 2.
        z.oppositePrePPZStrain = z.prePPZStrain;
        z.prePPZStrain = std::pow((e.apexPress - contact.volume()) / (e.apexPress - e.refPressNeg),
                                  1 - e.pressDependCoe) *
                         ptShearStrain;
        if (z.oppositePrePPZStrain == 0)
            z.oppositePrePPZStrain = z.prePPZStrain;
    }
    // The translation limit counts only after the first zone, phase -1. With both entry strains
    // 0.01, L2 0.002, maximum dilation strain 0.004 and L1 0.005, the size is (0.022 + 0.004) / 2
    // + 0.005 = 0.018.
    const double S = z.oppositePrePPZStrain + z.prePPZStrain + (z.onPPZ > -1 ? L2 : 0);
    z.ppzSize = (S + z.maxCumDilationStrain) * 0.5 + L1;

    if (z.onPPZ == 0 || z.onPPZ == 1) {
        // Moves the centre along the line from the pivot through the old centre, to a distance of
        // size minus translation. With size 0.018 and translation 0.003 it ends 0.015 from the
        // pivot.
        const T2Vector W(Vector6(z.ppzPivot.tensor() - z.ppzCenter.tensor()));
        const double distance = W.octahedralShear(engineeringShear);
        // A pivot at the centre leaves the centre where it is.
        if (distance > 0)
            z.ppzCenter.setData(Vector6(z.ppzPivot.tensor() - (z.ppzSize - z.cumTranslationStrain) /
                                                                  distance * W.tensor()));
    }

    const T2Vector W(Vector6(subTrialStrain.tensor() - z.ppzCenter.tensor()));
    const double dot = subStrainIncrement.tensor() && W.tensor();
    // The zone is left when strain lies outside it and is still moving outwards, or when
    // confinement is high enough to make L1 zero.
    if ((W.octahedralShear(engineeringShear) > z.ppzSize && dot > 0) || L1 == 0) {
        // Dilation strain restarts only if strain is farther from the pivot than the amount
        // accumulated; after a small reversal the old count goes on.
        if (shearBetween(subTrialStrain, z.ppzPivot) > z.cumDilationStrain) {
            z.cumDilationStrain = 0;
            if (L1 == 0)
                z.maxCumDilationStrain = 0;
        }
        z.onPPZ = 2;
        z.ppzPivot = subTrialStrain;
        z.cumTranslationStrain = 0;
    } else {
        if (z.onPPZ == 0 || z.onPPZ == 1)
            translatePPZ(contact);
        // The entry stress must be taken before phase 0 becomes 1, so that later sub-steps inside
        // the zone do not overwrite it.
        if (z.onPPZ == -1 || z.onPPZ == 0)
            z.ppzEntryStress = contact;
        if (z.onPPZ == 0)
            z.onPPZ = 1;
    }
}

void PressureDependMultiYield::translatePPZ(const T2Vector& contact) {
    Liquefaction& z = trial.liquefaction;
    if (entry().liquefactionParam1 == 0)
        return;
    const double L1 = getPPZLimits(1, contact);
    if (L1 == 0)
        return;
    double L2 = getPPZLimits(2, contact);
    const T2Vector dragged(Vector6(subTrialStrain.deviator() - z.ppzPivot.deviator()));
    // Keeps the largest deviatoric distance from the pivot, so moving back does not reduce it;
    // only the cap below can.
    z.cumTranslationStrain =
        std::max(z.cumTranslationStrain, dragged.octahedralShear(engineeringShear));
    // The cap is scaled by the share of the maximum dilation strain now reached: 0.003 of 0.006
    // halves L2. With no maximum yet, L2 applies whole and no division by zero arises.
    if (z.maxCumDilationStrain != 0)
        L2 *= z.cumDilationStrain / z.maxCumDilationStrain;
    z.cumTranslationStrain = std::min(z.cumTranslationStrain, L2);
}

// Stages and parameters.

int PressureDependMultiYield::setParameter(Words words, Parameter& parameter) {
    const Entry& e = entry();
    const double values[] = {static_cast<double>(e.loadStage), e.refShearModulus, e.refBulkModulus};
    return addStageParameter(words, parameter, values);
}

int PressureDependMultiYield::updateParameter(int parameterID, Information& info) {
    // The check comes first, so a rejected value returns -1 with nothing updated.
    if (!admitsUpdate(limitedParameters, parameterID, info))
        return -1;
    updateStageParameter(parameterID, info);
    return 0;
}

// Records.

int PressureDependMultiYield::transfer(Transfer& io) {
    // The record holds the committed state, without the entry of a trial.
    undoUncommittedEntry();
    int n = io.sending() ? numberOfSurfaces() : 0;
    // Works on a copy of the entry, so one list of fields serves both directions and the table is
    // changed only after both messages have arrived.
    Entry received = io.sending() ? entry() : Entry{};
    Entry& e = received;
    // A plane-strain object with full-size results travels with dimension 0.
    int dimension = io.sending() && fullSize ? 0 : e.dimension;
    // The count must travel first: the receiver sizes its surfaces from it before the second
    // message can be read into them.
    if (io.id(getDbTag(), tagField(), n, e.loadStage, dimension, materialIndex) < 0)
        return io.fail(-1, "PressureDependMultiYield::sendSelf -- could not send ID\n",
                       "PressureDependMultiYield::recvelf -- could not recv ID\n");
    if (io.receiving() &&
        (n < 1 || n > maxSurfaces || materialIndex < 0 || materialIndex >= maxMaterials ||
         (dimension != 0 && dimension != 2 && dimension != 3)))
        return fail(-1, "PressureDependMultiYield::recvelf -- could not recv ID\n");

    Surfaces& surfaces = committed.surfaces;
    // One more than the count, since the outermost surface sits at index n.
    if (io.receiving())
        surfaces.assign(n + 1, MultiYieldSurface());
    SurfaceFields surfaceFields(surfaces);
    Liquefaction& z = committed.liquefaction;
    // The tensors pass through plain vectors, which the receiver puts back with setData below.
    // Both sides use this one list, so a new field keeps the same place in sending and receiving.
    Vector6 stress = committed.stress.tensor();
    Vector6 strain = commitStrain.tensor();
    Vector6 pivot = z.ppzPivot.tensor(), center = z.ppzCenter.tensor();
    Vector6 entryStress = z.ppzEntryStress.tensor(), dilationStress = z.dilationStress.tensor();
    double atmosphere = atm;
    if (io.vector(getDbTag(), e.rho, e.initVoidRatio, e.refShearModulus, e.refBulkModulus,
                  e.frictionAngle, e.peakShearStra, e.refPressNeg, e.cohesion, e.pressDependCoe,
                  e.phaseTransformAngle, e.contractionParam1, e.dilationParam1, e.dilationParam2,
                  e.volLimit1, e.volLimit2, e.volLimit3, atmosphere, e.liquefactionParam1,
                  e.liquefactionParam2, e.liquefactionParam4, e.apexPress, e.ptStressRatio, e2p,
                  committed.activeSurface, ptShearStrain, z.dilationPress, z.onPPZ, z.ppzSize,
                  z.cumDilationStrain, z.maxCumDilationStrain, z.cumTranslationStrain,
                  z.prePPZStrain, z.oppositePrePPZStrain, stress, strain, pivot, center,
                  entryStress, dilationStress, frozenPress, surfaceFields, e.Hv, e.Pv,
                  maxCommitPress) < 0)
        return io.fail(-1, "PressureDependMultiYield::sendSelf -- could not send Vector\n",
                       "PressureDependMultiYield::recvSelf -- could not recv Vector\n");
    if (io.sending())
        return 0;

    atm = atmosphere;
    committed.stress.setData(stress);
    commitStrain.setData(strain);
    z.ppzPivot.setData(pivot);
    z.ppzCenter.setData(center);
    z.ppzEntryStress.setData(entryStress);
    z.dilationStress.setData(dilationStress);
    surfaceFields.copyTo(surfaces);

    // The index comes from the sender, so the table may be shorter here: index 7 with three
    // entries extends it to eight, the gaps holding default entries.
    if (materialIndex >= static_cast<int>(table.size()))
        table.resize(materialIndex + 1);
    // Undoes the coding of the sender: 0 becomes dimension 2 with full-size results, while 2 and 3
    // are taken as they are.
    fullSize = dimension == 0;
    e.dimension = fullSize ? 2 : dimension;
    e.numberOfSurfaces = n;
    table[materialIndex] = e;
    // The received object stands at its committed state.
    settleReceived();
    return 0;
}

} // namespace velmora
