/*
 * Gives a sand model its flow rules, its plastic tangent and its record, on top of the
 * cone-surface stepping of ConeMultiYield. In each sub-step dilatancyRate decides between
 * contraction and dilation, and trackPPZ and translatePPZ move the zone state held in
 * trial.liquefaction, which starts as a copy of the committed one. The material constants sit in a
 * static table that an object reaches through materialIndex, so copies of an object read and write
 * one entry. The surfaces and the zone state belong to the object itself. A change of strength or
 * a transfer first undoes an uncommitted plastic entry, so that both work on the committed state.
 */
#include "material/nd/soil/PressureDependMultiYield02.h"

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

// Caps the requested count in the constructor and bounds a received count in transfer, where it
// limits the allocation of surfaces.
constexpr int maxSurfaces = 100;
// A received table size above this, 1048576, is refused before the table is resized to it.
constexpr int maxMaterials = 1 << 20;
/// Of the dilatancy rates.
constexpr double rateLimit = 5.0e4;

void warn(const char* what, const char* instead) {
    report("WARNING:PressureDependMultiYield02:: ", what, "\n", instead, "\n");
}

double octahedralShearOf(const Vector6& strain) {
    return T2Vector(strain).octahedralShear(engineeringShear);
}

} // namespace

const ConeMultiYield::Rules PressureDependMultiYield02::theRules{
    .traits = {.name = "PressureDependMultiYield02",
               .strainName = "PressureDependMultiYield02",
               .countsStress = true,
               .echoesBackbone = false},
    .shearSubStep = 1e-5,
    .outerSurfaceInOneStep = false,
    .holdsStressInZone = false,
    .floorTakesVolume = true,
    .freezesAtPlasticEntry = true,
    .tracksPlasticVolume = true};

PressureDependMultiYield02::PressureDependMultiYield02() : ConeMultiYield(0, classTag, theRules) {}

PressureDependMultiYield02::PressureDependMultiYield02(
    int tag, const PressureDependMultiYield02Parameters& given)
    : ConeMultiYield(tag, classTag, theRules) {
    // A copy, because the checks below replace values that are out of range; the caller's
    // parameters stay as given, and the table entry is built from the corrected ones.
    PressureDependMultiYield02Parameters p = given;
    checkStiffness(theRules.traits.name, p);
    // Zero or a negative angle ends the command, while the other values tested in this body are
    // reset with a warning.
    if (p.phaseTransformAngle <= 0)
        fatalError("FATAL:PressureDependMultiYield02:: phaseTransformAng ", p.phaseTransformAngle,
                   "<= 0", "\n");
    // Zero passes unchanged; only a negative cohesion is replaced.
    if (p.cohesi < 0) {
        warn("cohesion < 0", "Will reset cohesion to 0.3.");
        p.cohesi = 0.3;
    }
    checkReference(theRules.traits.name, p);
    if (p.pressDependCoe < 0) {
        warn("pressDependCoe < 0", "Will reset pressDependCoe to 0.5.");
        p.pressDependCoe = 0.5;
    }
    if (p.numberOfYieldSurf <= 0) {
        report("WARNING:PressureDependMultiYield02:: numberOfSurfaces ", p.numberOfYieldSurf,
               "<= 0", "\n", "Will use 10 yield surfaces.", "\n");
        p.numberOfYieldSurf = 10;
    }
    if (p.numberOfYieldSurf > maxSurfaces) {
        report("WARNING:PressureDependMultiYield02::PressureDependMultiYield02: numberOfSurfaces "
               "> 100",
               "\n", "Will use 100 yield surfaces.", "\n");
        p.numberOfYieldSurf = maxSurfaces;
    }
    checkVolume(theRules.traits.name, p);

    // Built from the corrected copy, so it has to follow the last check.
    Entry made = pressureDependEntry(p);
    made.contractionParam2 = p.contractionParam2;
    made.contractionParam3 = p.contractionParam3;
    made.dilationParam3 = p.dilationParam3;
    // Static, so the value given last holds for all objects of the class; dilatancyRate divides
    // the confinement by it.
    atm = p.atm;
    modulusCurve = p.modulusCurve;
    // A curve that cannot be fitted abandons the command before the table has the entry.
    committed.surfaces = buildSurfaces(made, modulusCurve);
    trial = committed;
    // The size before the push is the index the new entry gets, so this line and the push must
    // keep their order.
    materialIndex = static_cast<int>(table.size());
    table.push_back(made);
    frozenPress = made.refPressNeg;
}

// The copy keeps materialIndex and so shares the table entry, but it has its own surfaces,
// stresses and zone state.
std::unique_ptr<NDMaterial> PressureDependMultiYield02::getCopy() const {
    return std::make_unique<PressureDependMultiYield02>(*this);
}

// The accepted names all give the same plain copy, with the dimension of the shared entry; another
// name gives null.
std::unique_ptr<NDMaterial> PressureDependMultiYield02::getCopy(std::string_view type) const {
    if (isOneOf(type, "PressureDependMultiYield02", "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

void PressureDependMultiYield02::Print(VLM_Stream& stream, int) {
    stream << "PressureDependMultiYield02"
           << "\n";
}

// Flow rules.

double PressureDependMultiYield02::contractionRate(double eta, double angle,
                                                   double relativeConfinement,
                                                   double maxCumDilationStrain, double c1,
                                                   double c2, double c3) {
    // Zero where angle times eta is 1, and largest after a reversal. At eta 0.8 a path that goes
    // straight on (angle 1) gives g = -0.2 and a square of 0.04; a reversed one (angle -1) gives
    // -1.8 and 3.24, a contraction 81 times as strong.
    const double g = angle * eta - 1;
    // The floor keeps some contraction at low confinement: with c3 = 1 a relative confinement of
    // 0.01 counts as 0.1.
    const double rule = std::max(std::pow(relativeConfinement, c3), 0.1);
    // The sign convention of dilatancyRate: contraction is negative or zero, dilation positive or
    // zero.
    return -std::abs(g * g * (c1 + c2 * maxCumDilationStrain) * rule);
}

// Works from the contact point on the surface, the start of the sub-step and its trial stress.
// Besides returning the rate it advances the zone state of the trial, so calling it twice for one
// sub-step would count the dilation strain twice.
double PressureDependMultiYield02::dilatancyRate(const T2Vector& contact, const T2Vector&) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
    const double pr = e.apexPress;
    const T2Vector& start = subStepStartStress;
    const double eta = contact.deviatorRatio(pr) / e.ptStressRatio;
    const double curRatio = start.deviatorRatio(pr);
    const double trialRatio = trial.stress.deviatorRatio(pr);
    // Between two tensors && is the inner product, not a logical test; a negative value means that
    // the deviator has swung to the opposite side.
    const double dot = start.deviator() && trial.stress.deviator();
    const double relativeConfinement = (std::abs(contact.volume()) + std::abs(pr)) / atm;

    double rate = 0;
    // Dilation needs all three: a contact at or beyond phase transformation, a stress ratio that
    // does not fall, and a deviator that keeps its side. Otherwise the sand contracts.
    if (eta >= 1 && trialRatio >= curRatio && dot >= 0) {
        // Must run before onPPZ is read: it leaves the state at 1 or 2, also when it was -1 or 0
        // before.
        trackPPZ(contact);
        // State 1 is the stay inside the zone, without volume change from shear; state 2 is
        // dilation. With a relative confinement of 1, eta 1.5, no accumulated strain, a positive
        // dilationParam2 and dilationParam1 = 0.1, the rate is 0.5 squared times 0.1, or 0.025.
        if (z.onPPZ == 1)
            rate = 0;
        else if (z.onPPZ == 2)
            rate = std::min(
                std::abs(std::pow(relativeConfinement, -e.dilationParam3) * std::pow(eta - 1, 2) *
                         (std::pow(z.cumDilationStrain, e.dilationParam2) + e.dilationParam1)),
                rateLimit);
        else
            fatalError("FATAL: Wrong onPPZ value: ", z.onPPZ, "\n");
    } else {
        // Stays 1, as for a path going straight on, when the start has no deviator or the stress
        // ratio does not change; the cosine below would then divide by zero.
        double angle = 1;
        if (curRatio != 0) {
            // The change of the stress ratio tensor over the sub-step. Its cosine with the
            // starting deviator becomes the angle, from 1 for continued loading to -1 for full
            // reversal. Dividing by the confinement first keeps a change of pressure alone from
            // counting as a turn.
            const Vector6 W =
                trial.stress.deviator() / (std::abs(trial.stress.volume()) + std::abs(pr)) -
                start.deviator() / (std::abs(start.volume()) + std::abs(pr));
            const T2Vector turned(W);
            if (turned.deviatorLength() != 0)
                angle = (start.deviator() && W) / turned.deviatorLength() / start.deviatorLength();
        }
        rate = contractionRate(eta, angle, relativeConfinement, z.maxCumDilationStrain,
                               e.contractionParam1, e.contractionParam2, e.contractionParam3);
        // Contraction ends the stay in the zone or the dilation phase. The state -1, for a zone
        // not yet reached, is kept, and translatePPZ is then skipped because trackPPZ has not set
        // a pivot.
        if (z.onPPZ == 1 || z.onPPZ == 2)
            z.onPPZ = 0;
        if (z.onPPZ != -1)
            translatePPZ(contact);
    }
    // Tested last, so the zone state has moved on even when the rate returned is 0.
    return crossesCriticalState(contact, subStepStartStress) ? 0 : rate;
}

// Takes the whole strain increment and the committed direction, not the trial one, so the sign
// stays the same through all sub-steps of a trial even after trackPPZ has stored a new direction.
double PressureDependMultiYield02::turn() const {
    return strainIncrement.deviator() && committed.liquefaction.pivotStrainDirection;
}

void PressureDependMultiYield02::updateDamage() {
    const double pr = entry().apexPress;
    // The share of the largest committed pressure that has been lost: 0 at that pressure and 1 at
    // the apex. With maxCommitPress -100, a committed volume of -50 and the apex at 0, r is 0.5
    // and the damage 0.5 to the power 0.25, about 0.84. A negative r gives 0, since it has no real
    // fourth root.
    const double r = (maxCommitPress - committed.stress.volume()) / (maxCommitPress - pr);
    trial.liquefaction.damage = r > 0 ? std::pow(r, 0.25) : 0;
}

// Moves the state when the stress is on the dilative side: from -1 (not yet reached) or 0 (left by
// contraction) to 1 (inside the zone) or 2 (dilating), and from 1 to 2 once the strain has crossed
// the zone. The way back to 0 is in dilatancyRate.
void PressureDependMultiYield02::trackPPZ(const T2Vector& contact) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
    const double dir = turn();
    // Damage is renewed on arrival only; during a stay in states 1 and 2 the value found then is
    // kept, unless translatePPZ renews it.
    if (z.onPPZ < 1)
        updateDamage();
    // A zero liquefactionParam1 means no zone: dilation starts at once, and the accumulated strain
    // restarts only when the shearing has turned.
    if (e.liquefactionParam1 == 0) {
        if (z.onPPZ == 2) {
            z.ppzPivot = subTrialStrain;
            z.cumDilationStrain += subStrainIncrement.octahedralShear(engineeringShear);
        } else {
            z.onPPZ = 2;
            z.ppzPivot = subTrialStrain;
            z.pivotStrainDirection = strainIncrement.deviator();
            if (dir < 0)
                z.cumDilationStrain = 0;
        }
        return;
    }
    // Already dilating: the pivot follows the strain, so that it marks where dilation stopped. The
    // zone grows by a share of the shear: 0.01 of strain with damage 0.5 and liquefactionParam1 =
    // 1 adds 0.005 to maxCumDilationStrain.
    if (z.onPPZ == 2) {
        z.ppzPivot = subTrialStrain;
        const double o = subStrainIncrement.octahedralShear(engineeringShear);
        z.cumDilationStrain += o;
        z.maxCumDilationStrain += o * z.damage * e.liquefactionParam1;
        return;
    }
    // A new arrival from the opposite direction: the strain of the previous side is saved before
    // it is overwritten, so these two assignments must keep their order.
    if ((z.onPPZ == -1 || z.onPPZ == 0) && dir < 0) {
        z.oppositePrePPZStrain = z.prePPZStrain;
        // Scales ptShearStrain with the confinement. With the apex at 0, a reference of -80, a
        // contact at -20 and an exponent of 0.5, the factor is the root of 0.25, or one half.
        z.prePPZStrain = std::pow((e.apexPress - contact.volume()) / (e.apexPress - e.refPressNeg),
                                  1 - e.pressDependCoe) *
                         ptShearStrain;
        if (z.oppositePrePPZStrain == 0)
            z.oppositePrePPZStrain = z.prePPZStrain;
    }
    // The radius of the zone in octahedral shear strain, half the sum of both parts: 0.02 and 0.01
    // give 0.015.
    z.ppzSize = (z.maxCumDilationStrain + z.cumTranslationStrain) * 0.5;
    // Sets the centre on the line from the pivot to the old centre so that the zone reaches past
    // the pivot by the translation strain. With 0.02 dilation and 0.01 translation, the radius is
    // 0.015 and the centre lies 0.005 behind the pivot, so the zone runs from 0.01 beyond it to
    // 0.02 behind it. A centre already on the pivot stays there.
    if (z.onPPZ == 0 || (z.onPPZ == 1 && dir < 0)) {
        const Vector6 W = z.ppzPivot.tensor() - z.ppzCenter.tensor();
        const double distance = octahedralShearOf(W);
        const double k = distance != 0 ? (z.ppzSize - z.cumTranslationStrain) / distance : 0;
        z.ppzCenter.setData(Vector6(z.ppzPivot.tensor() - k * W));
    }
    const Vector6 W = subTrialStrain.tensor() - z.ppzCenter.tensor();
    if (octahedralShearOf(W) <= z.ppzSize) {
        if (z.onPPZ == 0 || z.onPPZ == 1)
            translatePPZ(contact);
        if (z.onPPZ == -1 || z.onPPZ == 0)
            z.onPPZ = 1;
    } else {
        // The strain has left the zone, so a new dilation phase starts here with its own pivot and
        // direction. maxCumDilationStrain is kept, as it carries the growth of the zone over the
        // cycles.
        z.cumDilationStrain = 0;
        z.onPPZ = 2;
        z.ppzPivot = subTrialStrain;
        z.pivotStrainDirection = strainIncrement.deviator();
        z.cumTranslationStrain = 0;
    }
}

void PressureDependMultiYield02::translatePPZ(const T2Vector&) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
    if (e.liquefactionParam1 == 0)
        return;
    updateDamage();
    // Only shearing that has turned against the last dilation shifts the zone; the damage above is
    // renewed in either case.
    if (turn() >= 0)
        return;
    // With damage 0.5, liquefactionParam2 = 1 and a shear strain 0.02 away from the pivot, the
    // translation is 0.01.
    const double b = z.damage * e.liquefactionParam2 *
                     T2Vector(Vector6(subTrialStrain.deviator() - z.ppzPivot.deviator()))
                         .octahedralShear(engineeringShear);
    // Keeps the largest translation reached, so strain returning towards the pivot does not shrink
    // it; trackPPZ sets it to 0 when dilation starts anew.
    z.cumTranslationStrain = std::max(z.cumTranslationStrain, b);
}

Matrix6 PressureDependMultiYield02::plasticTangent() const {
    const Entry& e = entry();
    const double f = confinementFactor(subStepStartStress);
    double G = f * e.refShearModulus;
    double K = f * e.refBulkModulus;
    if (stage() == 1)
        K = hardenedBulkModulus(K, trial.stress.volume(), strainIncrement.volume());
    const int m = trial.activeSurface;
    // Below the first surface the response is elastic, so no plastic part is subtracted.
    if (m < 1)
        return coneTangent(G, K, 0, 0, Vector6::Zero());
    // The plastic part follows the trial state, without the hardening of the volume.
    const double f2 = confinementFactor(trial.stress);
    G = f2 * e.refShearModulus;
    K = f2 * e.refBulkModulus;
    const T2Vector normal = surfaceNormal(trial.stress);
    const Vector6& nd = normal.deviator();
    const double nv = normal.volume();
    // The plastic modulus plus the elastic stiffness along the normal. With G 100, a plastic
    // modulus of 200, a unit deviatoric normal and no volume part, Ho is 400 and the shear
    // coefficient passed on is 40000 / 400 = 100.
    const double Ho =
        f2 * trial.surfaces[m].getPlasticShearModulus() + 2 * G * (nd && nd) + 9 * K * nv * nv;
    return coneTangent(G, K, 9 * K * K * nv * nv / Ho, 4 * G * G / Ho, nd);
}

// Stages and parameters.

int PressureDependMultiYield02::setParameter(Words words, Parameter& parameter) {
    const Entry& e = entry();
    const double values[] = {static_cast<double>(e.loadStage), e.refShearModulus, e.refBulkModulus,
                             e.frictionAngle, e.cohesion};
    return addStageParameter(words, parameter, values);
}

int PressureDependMultiYield02::updateParameter(int parameterID, Information& info) {
    // Refused values return here, before the object or the shared entry has changed.
    if (!admitsUpdate(limitedParameters, parameterID, info))
        return -1;
    if (parameterID != frictionAngleID && parameterID != cohesionID) {
        updateStageParameter(parameterID, info);
        return 0;
    }
    undoUncommittedEntry();
    Entry& e = entry();
    (parameterID == frictionAngleID ? e.frictionAngle : e.cohesion) = info.doubleValue;
    // The surfaces belong to this object while the strength is shared, so each object rebuilds its
    // own on its own update. The new surfaces must be centred before the trial state is determined
    // from them.
    committed.surfaces = buildSurfaces(e, modulusCurve);
    centerCommittedSurfaces();
    determineTrialState();
    return 0;
}

// Records.

int PressureDependMultiYield02::transfer(Transfer& io) {
    // The record holds the committed state, without the entry of a trial.
    undoUncommittedEntry();
    int n = io.sending() ? numberOfSurfaces() : 0;
    int count = static_cast<int>(table.size());
    // A received entry is gathered in this local copy and reaches the table only after both
    // records have arrived, so a failed receipt leaves the table as it was.
    Entry received = io.sending() ? entry() : Entry{};
    Entry& e = received;
    // A plane-strain object with full-size results travels with dimension 0.
    int dimension = io.sending() && fullSize ? 0 : e.dimension;
    if (io.id(getDbTag(), tagField(), n, e.loadStage, dimension, materialIndex, count) < 0)
        return io.fail(-1, "PressureDependMultiYield02::sendSelf -- could not send ID\n",
                       "PressureDependMultiYield02::recvelf -- could not recv ID\n");
    // Tested before n sizes the surfaces, count sizes the table and materialIndex selects an
    // entry.
    if (io.receiving() &&
        (n < 1 || n > maxSurfaces || count < 1 || count > maxMaterials || materialIndex < 0 ||
         materialIndex >= count || (dimension != 0 && dimension != 2 && dimension != 3)))
        return fail(-1, "PressureDependMultiYield02::recvelf -- could not recv ID\n");

    Surfaces& surfaces = committed.surfaces;
    // Surfaces are numbered from 1, with 0 for none active, so n of them need n + 1 places. This
    // must come before SurfaceFields is built on them.
    if (io.receiving())
        surfaces.assign(n + 1, MultiYieldSurface());
    SurfaceFields surfaceFields(surfaces);
    Liquefaction& z = committed.liquefaction;
    // Tensors travel as plain copies, and the receiver puts them back through setData.
    Vector6 stress = committed.stress.tensor();
    Vector6 strain = commitStrain.tensor();
    Vector6 pivot = z.ppzPivot.tensor(), center = z.ppzCenter.tensor();
    double atmosphere = atm;
    // The seven entries after the surfaces, once always 0, carry what the state needs besides,
    // and the damage of the zone follows them.
    if (io.vector(getDbTag(), e.rho, e.initVoidRatio, e.refShearModulus, e.refBulkModulus,
                  e.frictionAngle, e.peakShearStra, e.refPressNeg, e.cohesion, e.pressDependCoe,
                  e.phaseTransformAngle, e.contractionParam1, e.dilationParam1, e.dilationParam2,
                  e.volLimit1, e.volLimit2, e.volLimit3, atmosphere, e.liquefactionParam1,
                  e.liquefactionParam2, e.dilationParam3, e.apexPress, e.ptStressRatio, e2p,
                  committed.activeSurface, ptShearStrain, z.plasticVolumeStrain, z.onPPZ, z.ppzSize,
                  z.cumDilationStrain, z.maxCumDilationStrain, z.cumTranslationStrain,
                  z.prePPZStrain, z.oppositePrePPZStrain, frozenPress, e.contractionParam2,
                  e.contractionParam3, e.Hv, e.Pv, stress, strain, pivot, center, surfaceFields,
                  maxCommitPress, z.pivotStrainDirection, z.damage) < 0)
        return io.fail(-1, "PressureDependMultiYield02::sendSelf -- could not send Vector\n",
                       "PressureDependMultiYield02::recvSelf -- could not recv Vector\n");
    if (io.sending())
        return 0;

    atm = atmosphere;
    committed.stress.setData(stress);
    commitStrain.setData(strain);
    z.ppzPivot.setData(pivot);
    z.ppzCenter.setData(center);
    surfaceFields.copyTo(surfaces);
    // Grows to the sender's count and does not shrink, so materialIndex, already known to be below
    // count, is valid. Places added for other materials hold default entries until their own
    // objects are received.
    if (count > static_cast<int>(table.size()))
        table.resize(count);
    // Undoes the coding used for sending: 0 becomes dimension 2 with full-size results.
    fullSize = dimension == 0;
    e.dimension = fullSize ? 2 : dimension;
    e.numberOfSurfaces = n;
    table[materialIndex] = e;
    // The received object stands at its committed state; it has no curve of its own, and a
    // new strength rebuilds it from the backbone.
    modulusCurve.clear();
    settleReceived();
    return 0;
}

} // namespace velmora
