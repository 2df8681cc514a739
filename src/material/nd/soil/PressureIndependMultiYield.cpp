/*
 * Computes the stress and tangent of a soil whose shear strength comes from nested von Mises
 * surfaces and whose volume change stays elastic. determineTrialState starts from the committed
 * state, enters the plastic stage if the shared load stage asks for it, splits the strain
 * increment and corrects each part back to the surfaces it reaches. Committing makes the trial
 * state the committed one, and reverting copies it back. The load stage and the strength sit in a
 * static table shared by the copies of an object, while the moduli and surfaces are the object's
 * own.
 */
#include "material/nd/soil/PressureIndependMultiYield.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/MultiYieldResults.h"
#include "material/nd/soil/VonMisesSurfaces.h"

#include <cmath>

namespace velmora {

using namespace soil;
using voigt::stressLike;

namespace {

constexpr const char* name = "PressureIndependMultiYield";
/// No surface set has more members; the same bounds a received count.
constexpr int maxSurfaces = 100;
/// A received table index beyond this is damage.
constexpr int maxMaterials = 1 << 20;

const MultiYieldMaterial::Traits theTraits{
    .name = name, .strainName = "D2PressDepMYS", .countsStress = true, .echoesBackbone = false};

const VonMisesRules theRules{.name = name,
                             .capsSurfaces = true,
                             .surfaceCap = maxSurfaces,
                             .maxSurfaces = maxSurfaces,
                             .pressDependNeedsFriction = true,
                             .cohesionIsStrength = false,
                             .stepsByIncrement = false,
                             .relativeApexFloor = true,
                             .echoesBackbone = false};

} // namespace

PressureIndependMultiYield::PressureIndependMultiYield()
    : VonMisesMultiYield(0, classTag, theTraits, theRules) {}

PressureIndependMultiYield::PressureIndependMultiYield(int tag, const MultiYieldParameters& given)
    : VonMisesMultiYield(tag, classTag, theTraits, theRules) {
    // Fills committed.surfaces as well as the entry, so the trial state can only be copied after
    // it. The index is read before the push, when the count is still the place of the new entry.
    const Entry made = makeEntry(tag, given, committed.surfaces);
    trial = committed;
    materialIndex = materialCount();
    table.push_back(made);
}

PressureIndependMultiYield::~PressureIndependMultiYield() = default;

// The copy shares the table entry through its index, so a change of stage reaches it too; its
// surfaces, moduli and stresses are its own.
std::unique_ptr<NDMaterial> PressureIndependMultiYield::getCopy() const {
    return std::make_unique<PressureIndependMultiYield>(*this);
}

std::unique_ptr<NDMaterial> PressureIndependMultiYield::getCopy(std::string_view type) const {
    // The accepted names give the same plain copy, without a change of dimension; another name
    // gives null.
    if (isOneOf(type, name, "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

void PressureIndependMultiYield::Print(VLM_Stream& stream, int) {
    stream << "PressureIndependMultiYield - loadStage: " << entry().loadStage << "\n";
}

// The trial state.

void PressureIndependMultiYield::determineTrialState() {
    // A step may be tried several times before it is committed. Taking back the entry of the last
    // trial lets each one start from the same committed state.
    undoUncommittedEntry(committed);
    // The shared stage is plastic but this object has not entered it yet. The entry changes the
    // committed state, so it must come before the copy to the trial.
    if (isPlastic() && e2p == 0)
        enterPlasticStage();
    trial = committed;
    if (!isPlastic()) {
        trial.stress.setData(Vector6(committed.stress.tensor() +
                                     elasticTangent() * strainIncrement.tensor(engineeringShear)));
        return;
    }

    // Still the whole increment at first: its elastic stress only serves the test for reversal,
    // and the sub-steps below start again from the committed stress.
    T2Vector subIncrement = strainIncrement;
    setTrialStressFrom(committed.stress, subIncrement);
    if (reversesLoading()) {
        // On reversal the inner surfaces are centred anew on the committed stress and none is
        // active, so that unloading begins elastically and reaches the surfaces again from the
        // first.
        recenterInnerSurfaces(trial.surfaces, trial.activeSurface, committed.stress.deviator());
        trial.activeSurface = 0;
    }
    // Also cuts subIncrement down to one part. A zero increment gives no steps, and the trial
    // keeps the committed stress.
    const int steps = splitStrainIncrement(subIncrement);
    for (int i = 0; i < steps; ++i) {
        // Later parts start from a copy of the trial stress, because setTrialStressFrom overwrites
        // the stress it would otherwise be reading.
        setTrialStressFrom(i == 0 ? committed.stress : T2Vector(trial.stress), subIncrement);
        // Still inside the first surface: the elastic stress stands, and there is nothing to
        // correct or move.
        if (trial.activeSurface == 0 && !crossesNextSurface())
            continue;
        if (trial.activeSurface == 0)
            trial.activeSurface = 1;
        correctStress(false);
        // Follows the correction, since the surface has to move to the final stress of the
        // sub-step and not to its elastic guess.
        moveActiveSurface(trial.surfaces, trial.activeSurface, numberOfSurfaces(),
                          trial.stress.deviator(), name, 0);
    }
    // The volume change is elastic.
    trial.stress.setData(trial.stress.deviator(),
                         3 * refBulkModulus * strainIncrement.volume() + committed.stress.volume());
}

// Adds only the elastic shear part and keeps the volume of the start. The volume is set once after
// the sub-steps from the whole increment: a bulk modulus of 1000 and a volume strain of 0.001 add
// 3 to the committed value.
void PressureIndependMultiYield::setTrialStressFrom(const T2Vector& start,
                                                    const T2Vector& subIncrement) {
    trial.stress.setData(Vector6(start.deviator() + 2 * refShearModulus * subIncrement.deviator()),
                         start.volume());
}

// Positive outside surface j, which is how crossesNextSurface reads it.
double PressureIndependMultiYield::yieldFunction(const T2Vector& stress, const Surfaces& surfaces,
                                                 int j) const {
    return soil::yieldFunction(stress, surfaces[j]);
}

// The unit deviator pointing from the centre of the active trial surface to the stress. It follows
// trial.activeSurface, so correctStress gets another normal each time it moves to the next
// surface.
Vector6 PressureIndependMultiYield::surfaceNormal(const T2Vector& stress) const {
    const Vector6 v = stress.deviator() - activeOf(trial).getCenter();
    const double length = std::sqrt(v && v);
    // A stress at the centre of the surface has no normal; it is not loading it.
    return length > 0 ? Vector6(v / length) : Vector6::Zero();
}

// Needs trial.stress to hold the elastic guess for the whole increment and the active surface to
// be still the committed one, as determineTrialState arranges.
bool PressureIndependMultiYield::reversesLoading() const {
    if (trial.activeSurface == 0)
        return false;
    const Vector6 normal = surfaceNormal(committed.stress);
    const Vector6 change = trial.stress.deviator() - committed.stress.deviator();
    // Strictly negative: a change along the surface, or none, does not count as reversal. Here &&
    // is the inner product of two tensors.
    return (change && normal) < 0;
}

// Chooses the number of parts so that one part moves the stress by about the mean spacing of the
// surfaces or less. Returns the count, between 1 and the number of surfaces for a nonzero
// increment, and writes one part to subIncrement.
int PressureIndependMultiYield::splitStrainIncrement(T2Vector& subIncrement) const {
    if (strainIncrement.isZero())
        return 0;
    const int n = numberOfSurfaces();
    const double G = refShearModulus;
    const int m = trial.activeSurface;
    const double H = trial.surfaces[m].getPlasticShearModulus();
    // The shear stiffness with the active surface at work, elastic and plastic parts in series: G
    // 100 and H 200 give 40000 / 400 = 100, half the elastic 200.
    const double Gp = m == 0 ? 2 * G : 2 * G * H / (2 * G + H);
    const T2Vector shear(Vector6(Gp * strainIncrement.deviator()));
    const double outerSize = trial.surfaces[n].getSize();
    // The expected stress change in mean surface spacings, with the octahedral shear first turned
    // into the measure of the surface sizes. An outer size of 50 with 10 surfaces has a spacing of
    // 5, so a change of 12 gives 2.4 and then 3 steps.
    const double demand = shear.octahedralShear() * 3 / std::sqrt(2.0) / (outerSize / n);
    // A surface set without strength, at zero confinement, takes the most steps.
    const int steps = outerSize > 0 && demand < n ? static_cast<int>(demand) + 1 : n;
    subIncrement.setData(Vector6(strainIncrement.tensor() / steps));
    return steps;
}

bool PressureIndependMultiYield::crossesNextSurface() const {
    const int m = trial.activeSurface;
    // The outermost surface has no next one; this also keeps the index below within the set.
    if (m == numberOfSurfaces())
        return false;
    return yieldFunction(trial.stress, trial.surfaces, m + 1) > 0;
}

// Brings the trial stress back for the active surface and goes on outwards while the result still
// lies beyond the next one. The active surface must be 1 or higher on entry. `crossed` tells that
// the stress has already been corrected for the surface inside this one.
void PressureIndependMultiYield::correctStress(bool crossed) {
    const double G = refShearModulus;
    // Ends because each further pass raises the active surface by one, and crossesNextSurface is
    // false at the outermost.
    for (;;) {
        const int m = trial.activeSurface;
        const MultiYieldSurface& surface = trial.surfaces[m];
        const Vector6& a = surface.getCenter();

        // The point of the surface on the way from its centre to the trial stress.
        const Vector6 v = trial.stress.deviator() - a;
        // The distance from the centre in the measure of the surface size. With q 60 and size 50
        // the contact point lies at 5/6 of the way to the trial stress. At q = 0 the stress itself
        // serves as contact, which avoids a division by zero and gives no correction.
        const double q = std::sqrt(1.5 * (v && v));
        const T2Vector contact(q > 0 ? Vector6(a + v * surface.getSize() / q)
                                     : trial.stress.deviator(),
                               trial.stress.volume());
        const Vector6 normal = surfaceNormal(contact);

        const double H = surface.getPlasticShearModulus();
        // The plastic strain that shares the overshoot between surface and material: 8 beyond the
        // contact with G 100 and H 200 gives 8 / 400 = 0.02, which takes 2 * 100 * 0.02 = 4 off
        // the stress.
        double loading =
            (normal && Vector6(trial.stress.deviator() - contact.deviator())) / (H + 2 * G);
        // The inner surface has already taken its part of the plastic strain, so only the drop in
        // modulus counts: from 200 to 50 leaves a factor of 0.75. The index m - 1 is at least 1
        // here, since crossed is set only after a step outwards.
        if (crossed) {
            const double inner = trial.surfaces[m - 1].getPlasticShearModulus();
            if (inner > 0)
                loading *= (inner - H) / inner;
        }
        trial.stress.setData(Vector6(trial.stress.deviator() - 2 * G * loading * normal),
                             trial.stress.volume());
        // Follows the correction and comes before the test, so that crossesNextSurface judges the
        // adjusted stress.
        scaleDeviatorToSurface(trial.stress, trial.surfaces, m, numberOfSurfaces());
        if (!crossesNextSurface())
            return;
        ++trial.activeSurface;
        crossed = true;
    }
}

// The plastic stage.

void PressureIndependMultiYield::enterPlasticStage() {
    // The state has to be kept before it is changed: undoUncommittedEntry brings it back if the
    // step is tried again or reverted.
    keepStateBeforeEntry(committed);
    placeInPlasticStage(committed, true);
    committed.stress.setData(Vector6(committed.stress.tensor()));
}

// Results.

const Vector& PressureIndependMultiYield::getStress() const {
    return inSize(trial.stress.tensor(), givesFullSize(), results.vector);
}

const Matrix& PressureIndependMultiYield::getTangent() const {
    if (isPlastic() && e2p == 0) {
        // The switch of the shared stage reaches an object at its first evaluation, tangent or
        // stress, which then starts its plastic stage from the committed state.
        const_cast<PressureIndependMultiYield&>(*this).determineTrialState();
    }
    // In the elastic stage the surfaces play no part, whatever stress has been reached.
    if (!isPlastic())
        return inSize(elasticTangent(), givesFullSize(), results.matrix);

    const double G = refShearModulus;
    const double K = refBulkModulus;
    const int m = trial.activeSurface;
    const MultiYieldSurface& surface = activeOf(trial);
    const Vector6 v = trial.stress.deviator() - surface.getCenter();
    // Equals 4G²/(2G + H) along the unit normal, written for v without normalizing it: on the
    // surface the squared length of v is 2/3 of the squared size. With G 100, H 200 and size 10, c
    // is 1.5. With no active surface it is 0, and the size is not divided by.
    const double c = m < 1 ? 0
                           : 6 * G * G / (2 * G + surface.getPlasticShearModulus()) /
                                 std::pow(surface.getSize(), 2);
    Matrix6 tangent = -c * v * v.transpose();
    // Shear strains are engineering strains, so the shear terms get G and the normal terms 2G, in
    // two steps. With G 300 and K 1000 the elastic normal diagonal becomes 600 + 800 = 1400 and
    // the terms beside it 800.
    tangent.diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().array() += K - 2 * G / 3;
    return inSize(tangent, givesFullSize(), results.matrix);
}

const Matrix& PressureIndependMultiYield::getInitialTangent() const {
    return inSize(elasticTangent(), givesFullSize(), results.matrix);
}

int PressureIndependMultiYield::commitState() {
    commitEntry();
    commitStates(trial, committed);
    return 0;
}

int PressureIndependMultiYield::revertToLastCommit() {
    // Must come before the copy, because it may restore the committed state that the trial is then
    // taken from.
    undoUncommittedEntry(committed);
    trial = committed;
    revertStrainHistory();
    return 0;
}

int PressureIndependMultiYield::revertToStart() {
    // A gravity stage keeps its stresses through the return to the start that ends it.
    if (theInitialStateAnalysisFlag)
        return 0;
    // Resets the committed state first; the trial then follows it, so both stand at the start
    // together.
    returnToStart(committed);
    trial = committed;
    return 0;
}

// Stages and parameters.

int PressureIndependMultiYield::setParameter(Words words, Parameter& parameter) {
    // The stage and the strengths come from the shared entry, the two moduli from this object,
    // which may differ from those of its copies.
    const Entry& e = entry();
    const double values[] = {static_cast<double>(e.loadStage), refShearModulus, refBulkModulus,
                             e.frictionAngle, e.cohesion};
    return addStageParameter(words, parameter, values);
}

int PressureIndependMultiYield::updateParameter(int parameterID, Information& info) {
    static constexpr LimitedParameter limited[] = {
        {stageID, Constant::Stage, "updateMaterialStage"},
        {shearModulusID, Constant::ShearModulus, "shearModulus"},
        {bulkModulusID, Constant::BulkModulus, "bulkModulus"},
        {frictionAngleID, Constant::FrictionAngle, "frictionAngle"},
        {cohesionID, Constant::Cohesion, "cohesion"}};
    // A refused value returns before anything has changed.
    if (!admitsUpdate(limited, parameterID, info))
        return -1;
    // A new value applies to the committed state; the next trial enters the plastic stage anew.
    undoUncommittedEntry(committed);
    switch (parameterID) {
    // Written to the shared entry, so one update switches all objects of the material; each enters
    // the plastic stage at its own next evaluation.
    case stageID: entry().loadStage = info.intValue; break;
    case shearModulusID: setShearModulus(info.doubleValue); break;
    case bulkModulusID: setBulkModulus(info.doubleValue); break;
    case frictionAngleID:
    case cohesionID: {
        Entry& e = entry();
        (parameterID == frictionAngleID ? e.frictionAngle : e.cohesion) = info.doubleValue;
        // The new strength is shared, but the surfaces are not, so this object rebuilds its own,
        // centres them for its committed stress and then copies them to the trial. In another
        // order the trial would keep surfaces of the old strength.
        rebuildSurfaces(committed);
        centerCommittedSurfaces(committed);
        trial = committed;
        break;
    }
    case fullSizeID:
        // Full-size results are a choice for plane strain only; in three dimensions the request
        // changes nothing.
        if (entry().dimension == 2)
            fullSize = true;
        break;
    default: break;
    }
    return 0;
}

// Responses.

Vector PressureIndependMultiYield::committedStressResponse() const {
    // The outermost size is the strength, so the ratio is 1 when the stress reaches it: a deviator
    // length of 20 gives about 24.5, half of an outer size of 49. It is 0 in the elastic stage and
    // for a set without strength, where the division has no meaning.
    const double outerSize = committed.surfaces[numberOfSurfaces()].getSize();
    const double ratio = isPlastic() && outerSize > 0
                             ? committed.stress.deviatorLength() * std::sqrt(1.5) / outerSize
                             : 0;
    return stressAndRatio(committed.stress.tensor(), ratio, isThreeDimensional());
}

void PressureIndependMultiYield::backboneInto(Matrix& backbone) const {
    fillBackbone(backbone, committed.surfaces, getTag(), refShearModulus, entry().apexPress,
                 entry().refPressNeg, entry().pressDependCoe, false);
}

// Records.

int PressureIndependMultiYield::transfer(Transfer& io) {
    // The record holds the committed state, without the entry of a trial; a received object
    // has none.
    undoUncommittedEntry(committed);
    int n = io.sending() ? numberOfSurfaces() : 0;
    int count = materialCount();
    // A received entry stays in this local copy until both records have arrived; a failure before
    // then leaves the shared table unchanged.
    Entry received = io.sending() ? entry() : Entry{};
    Entry& e = received;
    // A plane-strain object with full-size results travels with dimension 0.
    int dimension = io.sending() && fullSize ? 0 : e.dimension;
    if (io.id(getDbTag(), tagField(), n, e.loadStage, dimension, materialIndex, count) < 0)
        return io.fail(-1, "PressureIndependMultiYield::sendSelf -- could not send ID\n",
                       "PressureIndependMultiYield::recvSelf -- could not recv ID\n");
    // These values size the surfaces and the table and select an entry, so they are tested before
    // the first such use.
    if (io.receiving() &&
        (n < 1 || n > maxSurfaces || count < 1 || count > maxMaterials || materialIndex < 0 ||
         materialIndex >= count || (dimension != 0 && dimension != 2 && dimension != 3)))
        return fail(-1, "PressureIndependMultiYield::recvSelf -- could not recv ID\n");

    Surfaces& surfaces = committed.surfaces;
    // One place more than surfaces, because they are numbered from 1 and 0 stands for none active.
    if (io.receiving())
        surfaces.assign(n + 1, MultiYieldSurface());
    SurfaceFields surfaceFields(surfaces);
    Vector6 stress = committed.stress.tensor();
    Vector6 strain = commitStrain.tensor();
    if (io.vector(getDbTag(), e.rho, refShearModulus, refBulkModulus, e.frictionAngle,
                  e.peakShearStra, e.refPressNeg, e.cohesion, e.pressDependCoe, e.apexPress, e2p,
                  committed.activeSurface, trial.activeSurface, stress, strain, surfaceFields,
                  moduliFactor) < 0)
        return io.fail(-1, "PressureIndependMultiYield::sendSelf -- could not send Vector\n",
                       "PressureIndependMultiYield::recvSelf -- could not recv Vector\n");
    if (io.sending())
        return 0;

    committed.stress.setData(stress);
    commitStrain.setData(strain);
    // Trial and committed strain agree and the increment is zero, so a trial made before new
    // strains arrive reproduces the received state.
    trialStrain = strain;
    strainIncrement.setZero();
    surfaceFields.copyTo(surfaces);
    // The number indexes the surfaces, so it is brought into range: 12 with 10 surfaces becomes
    // 10.
    committed.activeSurface = std::clamp(committed.activeSurface, 0, n);
    // The received object stands at its committed state, through the update that follows too.
    trial = committed;
    receipt.received();

    // Only grows, to the sender's count, which makes materialIndex valid; entries already there
    // for other materials are kept.
    if (count > materialCount())
        table.resize(count);
    // Turns the coded dimension 0 back into plane strain with full-size results before the entry
    // is stored.
    fullSize = dimension == 0;
    e.dimension = fullSize ? 2 : dimension;
    e.numberOfSurfaces = n;
    table[materialIndex] = e;
    return 0;
}

} // namespace velmora
