/*
 * Turns material parameters into an entry with its surface set, and carries moduli and surfaces
 * into the plastic stage and back. Entering that stage multiplies the moduli in force by one
 * factor, which is kept so that the values of the start can be recovered by division. The state
 * before the entry has to be kept before the stage is entered, since the entry overwrites the
 * committed stress, surfaces and moduli. Until a commit drops that copy, a discarded trial can
 * restore it.
 */
#include "material/nd/soil/VonMisesMultiYield.h"

#include "domain/parameter/UpdateRefusal.h"

namespace velmora {

using namespace soil;

VonMisesMultiYield::Entry VonMisesMultiYield::makeEntry(int tag, const MultiYieldParameters& given,
                                                        Surfaces& surfaces) {
    MultiYieldParameters p = given;
    // Settling comes first, since the entry copies the corrected values. The fit then writes the
    // apex pressure into the entry, and with a user curve the friction angle and cohesion as well,
    // so the entry is complete only after it.
    settleParameters(p, *rules);
    Entry made = entryOf(p);
    // A curve that cannot be fitted abandons the command before the table has the entry.
    surfaces = buildSurfaces(tag, made, p.refShearModul, p.modulusCurve, *rules);
    refShearModulus = p.refShearModul;
    refBulkModulus = p.refBulkModul;
    startSurfaces = std::make_shared<const Surfaces>(surfaces);
    return made;
}

VonMisesMultiYield::Surfaces VonMisesMultiYield::backboneSurfaces(Entry& e) const {
    // The surfaces belong to the reference pressure, so the factor of the plastic stage is divided
    // out: a modulus in force of 200 with a factor of 2 builds from 100. The empty curve selects
    // the hyperbolic backbone, which takes its strength from the entry.
    return buildSurfaces(getTag(), e, refShearModulus / moduliFactor, {}, *rules);
}

void VonMisesMultiYield::rebuildSurfaces(SurfaceState& committed) {
    committed.surfaces = backboneSurfaces(entry());
    startSurfaces = std::make_shared<const Surfaces>(committed.surfaces);
    // The moduli were scaled when the plastic stage began; the new surfaces are scaled once.
    if (e2p)
        scaleWithConfinement(committed, false);
}

bool VonMisesMultiYield::admits(Constant constant, std::string_view name, double value) const {
    const Entry& e = entry();
    switch (constant) {
    case Constant::Stage:
        return keepsLimit(isChoice(value, 0, 1), name, "the stage", wholeNumbersRule(0, 1), value,
                          e.loadStage);
    case Constant::ShearModulus:
        return keepsLimit(value > 0, name, "the reference shear modulus", "above 0", value,
                          refShearModulus);
    case Constant::BulkModulus:
        return keepsLimit(value > 0, name, "the reference bulk modulus", "above 0", value,
                          refBulkModulus);
    case Constant::FrictionAngle:
        // Friction and cohesion may not both be zero, because the backbone would then have no
        // strength to divide among the surfaces. Each limit therefore depends on the present value
        // of the other.
        return keepsLimit(e.cohesion > 0 ? value >= 0 : value > 0, name, "the friction angle",
                          e.cohesion > 0 ? "at or above 0" : "above 0 without cohesion", value,
                          e.frictionAngle);
    case Constant::Cohesion:
        return keepsLimit(e.frictionAngle > 0 ? value >= 0 : value > 0, name, "the cohesion",
                          e.frictionAngle > 0 ? "at or above 0" : "above 0 without friction", value,
                          e.cohesion);
    }
    return false;
}

void VonMisesMultiYield::setShearModulus(double value) {
    refShearModulus = value;
    // With a factor of 2, a value of 300 in force gives a start value of 150. Before any scaling
    // the value itself is the start.
    if (unscaledModuli)
        unscaledModuli->shear = value / moduliFactor;
}

void VonMisesMultiYield::setBulkModulus(double value) {
    refBulkModulus = value;
    if (unscaledModuli)
        unscaledModuli->bulk = value / moduliFactor;
}

// The surfaces and the start moduli are worked out before anything is reset, because both may
// divide the modulus in force by the factor that is set back to 1 further down.
void VonMisesMultiYield::returnToStart(SurfaceState& committed) {
    // A received object has its committed surfaces and the factor of its moduli, not their start.
    committed.surfaces = startSurfaces ? *startSurfaces : backboneSurfaces(entry());
    const Moduli start = unscaledModuli.value_or(
        Moduli{refShearModulus / moduliFactor, refBulkModulus / moduliFactor});
    refShearModulus = start.shear;
    refBulkModulus = start.bulk;
    unscaledModuli.reset();
    moduliFactor = 1;
    // A kept state left here would let a later undo put the old committed state over the start.
    stateBeforeEntry.reset();
    e2p = 0;
    committed.stress.setZero();
    committed.activeSurface = 0;
    commitStrain.setZero();
    strainIncrement.setZero();
    trialStrain.setZero();
    receipt.release();
}

void VonMisesMultiYield::keepStateBeforeEntry(const SurfaceState& committed) {
    stateBeforeEntry = StateBeforeEntry{committed,      e2p,          refShearModulus,
                                        refBulkModulus, moduliFactor, unscaledModuli};
}

void VonMisesMultiYield::undoUncommittedEntry(SurfaceState& committed) {
    if (!stateBeforeEntry)
        return;
    // The kept state is moved out and then dropped, so a second call changes nothing. Strains are
    // not part of it, as the entry leaves them alone.
    StateBeforeEntry& before = *stateBeforeEntry;
    committed = std::move(before.committed);
    e2p = before.e2p;
    refShearModulus = before.shear;
    refBulkModulus = before.bulk;
    moduliFactor = before.factor;
    unscaledModuli = before.unscaled;
    stateBeforeEntry.reset();
}

Matrix6 VonMisesMultiYield::elasticTangent() const {
    return voigt::isotropicStiffness(refBulkModulus, refShearModulus);
}

void VonMisesMultiYield::placeInPlasticStage(SurfaceState& committed, bool ontoOuter) {
    e2p = 1;
    T2Vector& stress = committed.stress;
    // The confinement is the apex pressure less the volume, so the tension has to go before the
    // scaling: with an apex of 2, a volume of 5 would give -3, and a volume of 0 gives 2.
    if (stress.volume() > 0 && entry().frictionAngle > 0)
        stress.setData(stress.deviator(), 0.0);
    // The search below compares the stress with the surfaces, which needs sizes in units of
    // stress.
    scaleWithConfinement(committed, true);
    if (stress.deviatorLength() == 0)
        return;

    const int n = numberOfSurfaces();
    climbToHoldingSurface(
        committed.activeSurface, n,
        [&](int j) { return yieldFunction(stress, committed.surfaces[j]) > 0; },
        [&] {
            if (ontoOuter)
                scaleDeviatorToSurface(stress, committed.surfaces, n, n);
        });
    // Centring comes last, because it uses the active surface found and the deviator as it may
    // have been scaled.
    centerCommittedSurfaces(committed);
}

void VonMisesMultiYield::scaleWithConfinement(SurfaceState& committed, bool withModuli) {
    const Entry& e = entry();
    // Without friction the sizes were built as stresses, not per unit of confinement, so there is
    // nothing to scale.
    if (e.frictionAngle == 0)
        return;
    const double factor =
        scaleToConfinement(committed.surfaces, e.numberOfSurfaces, e.apexPress, e.refPressNeg,
                           e.pressDependCoe, committed.stress.volume());
    if (withModuli) {
        unscaledModuli = Moduli{refShearModulus, refBulkModulus};
        moduliFactor = factor;
        refShearModulus *= factor;
        refBulkModulus *= factor;
    }
}

void VonMisesMultiYield::centerCommittedSurfaces(SurfaceState& committed) const {
    centerInnerSurfaces(committed.surfaces, committed.activeSurface, numberOfSurfaces(),
                        committed.stress.deviator());
}

} // namespace velmora
