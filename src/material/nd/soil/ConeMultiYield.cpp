/*
 * Integrates a multi-surface plasticity law for soil whose yield surfaces are nested cones with a
 * common apex on the mean-stress axis. A backbone curve fixes the sizes and plastic moduli of the
 * cones; the centres then move with loading. A trial starts from the committed state, enters the
 * current stage if that is still due, and in stage 1 cuts the strain increment into sub-steps that
 * predict elastically, correct across the surfaces and move the active one. Stages 0 and 2 are
 * elastic. Compression is negative, and the dilatancy rate and the rules object vary the
 * behaviour.
 */
#include "material/nd/soil/ConeMultiYield.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/MultiYieldResults.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace soil;
using voigt::stressLike;

namespace {

constexpr double pi = 3.14159265358979;
/// A strain increment is never cut finer; a diverging iteration would ask for millions.
constexpr int maxSubSteps = 10000;

// Takes the shear modulus first, whereas isotropicStiffness takes the bulk modulus first.
Matrix6 elasticTangent(double G, double K) {
    return voigt::isotropicStiffness(K, G);
}

} // namespace

// Besides the surfaces this fills derived values of the entry: the apex, the phase transformation
// ratio and, with a curve given, the friction angle. Without a curve the backbone is a hyperbola
// through the peak strain and strength; with one, it follows pairs of shear strain and modulus
// ratio.
ConeMultiYield::Surfaces ConeMultiYield::buildSurfaces(Entry& e, const std::vector<double>& curve) {
    const int n = e.numberOfSurfaces;
    const double G = e.refShearModulus;
    const double p0 = e.refPressNeg;
    const double c = e.cohesion;
    const double gp = e.peakShearStra;
    const double residual = 1e-4 * atmPressure();
    const auto ratioOf = [](double degrees) {
        // Slope of the cone in triaxial compression for a friction angle: 30 degrees gives 6 * 0.5
        // / 2.5 = 1.2.
        const double s = std::sin(degrees * pi / 180);
        return 6 * s / (3 - s);
    };
    // Slot 0 is no yield surface. It lets an active index of 0 mean that the stress is inside the
    // cones, with real surfaces running from 1 to n.
    Surfaces surfaces(n + 1);
    ptShearStrain = 0;

    if (curve.empty()) {
        const double M = ratioOf(e.frictionAngle);
        // The apex sits where cohesion alone carries the strength: c = 3 and M = 1.2 give 5. The
        // small residual keeps it above zero without cohesion, so confinement at zero mean stress
        // does not vanish.
        e.apexPress = std::max(2 * c / M, residual);
        const double confinement = e.apexPress - p0;
        const double tauMax = std::sqrt(2.0) * confinement * M / 3;
        // At gp G = tauMax the reference strain is unbounded: the backbone is linear.
        const double denominator = gp * G - tauMax;
        // The reference strain is chosen so that the hyperbola reaches tauMax exactly at the peak
        // shear strain gp.
        const double gr = denominator == 0 ? 1e30 * tauMax * gp : tauMax * gp / denominator;
        const auto strainAt = [&](double t) { return t * gr / (G * gr - t); };
        const double ratioPT = ratioOf(e.phaseTransformAngle);
        // Surfaces are spaced evenly in shear stress, so their sizes are even too: with M = 1.2
        // and n = 10 they are 0.12, 0.24 and so on up to 1.2.
        const double dt = tauMax / n;
        for (int i = 1; i <= n; ++i) {
            const double t1 = i * dt, t2 = t1 + dt;
            const double e1 = strainAt(t1), e2 = strainAt(t2);
            const double size = 3 * t1 / std::sqrt(2.0) / confinement;
            const double size2 = 3 * t2 / std::sqrt(2.0) / confinement;
            if (ratioPT >= size && ratioPT <= size2)
                ptShearStrain = e2 - (e2 - e1) * (size2 - ratioPT) / (size2 - size);
            // The modulus comes from the backbone segment beyond the surface. The outermost one
            // gets zero, which makes it the strength limit.
            const double H =
                i < n ? std::max(plasticModulusOf(G, 2 * (t2 - t1) / (e2 - e1)), 0.0) : 0;
            surfaces[i].setData(Vector6::Zero(), size, H);
        }
        e.ptStressRatio = ratioPT;
        return surfaces;
    }

    // The curve holds n pairs, strain first and modulus ratio second; their product with G is the
    // shear stress.
    const auto t = [&](int k) { return G * curve[2 * k + 1] * curve[2 * k]; };
    const auto g = [&](int k) { return curve[2 * k]; };
    // Solved so that the outermost size equals M once the apex is 2c / M. With sqrt(3) t = 130, c
    // = 5 and p0 = -100, M is 1.2, s is 3.6 / 7.2 = 0.5 and the friction angle 30 degrees.
    const double M = -(std::sqrt(3.0) * t(n - 1) - 2 * c) / p0;
    const double s = 3 * M / (M + 6);
    // No positive ratio of the outermost surface gives a friction angle.
    if (!(M > 0) || s < 0 || s > 1)
        fatalError("\nNDMaterial ", getTag(),
                   ": Invalid friction angle, please modify ref. pressure or G/Gmax curve.", "\n");
    e.apexPress = std::max(2 * c / M, residual);
    e.frictionAngle = std::asin(s) * 180 / pi;
    report("\nNDMaterial ", getTag(), ": Friction angle is ", e.frictionAngle, "\n", "\n");
    if (e.phaseTransformAngle > e.frictionAngle) {
        report("\nNDMaterial ", getTag(), ": phase Transformation Angle > friction Angle,",
               "will set phase Transformation Angle = friction Angle.\n", "\n");
        e.phaseTransformAngle = e.frictionAngle;
    }
    const double ratioPT = ratioOf(e.phaseTransformAngle);
    const double d = e.apexPress - p0;
    for (int i = 1; i < n; ++i) {
        const int k = i - 1;
        const double size1 = std::sqrt(3.0) * t(k) / d;
        const double size2 = std::sqrt(3.0) * t(k + 1) / d;
        // Interpolates the strain at which the backbone meets the phase transformation ratio;
        // sqrt(6) / 3 turns a simple shear strain into its octahedral value.
        if (ratioPT >= size1 && ratioPT <= size2)
            ptShearStrain = std::sqrt(6.0) / 3 *
                            (g(k + 1) - (size2 - ratioPT) / (size2 - size1) * (g(k + 1) - g(k)));
        const double H = plasticModulusOf(G, 2 * (t(k + 1) - t(k)) / (g(k + 1) - g(k)));
        if (H <= 0)
            fatalError("\nNDMaterial ", getTag(), ": Surface ", i,
                       " has plastic modulus < 0.\n Please modify G/Gmax curve.\n", "\n");
        surfaces[i].setData(Vector6::Zero(), size1, H);
    }
    // One pair too gives the outermost surface, so that the material has a strength.
    surfaces[n].setData(Vector6::Zero(), std::sqrt(3.0) * t(n - 1) / d, 0);
    e.ptStressRatio = ratioPT;
    return surfaces;
}

double ConeMultiYield::getRho() const {
    return entry().rho;
}

// Moduli.

double ConeMultiYield::pressureOf(const T2Vector& stress) const {
    // Mean stress measured from the apex, hence negative inside the cones: -100 with an apex at 5
    // gives -105. Sizes are multiplied by this value, so its sign matters wherever a root is
    // taken.
    return stress.volume() - entry().apexPress;
}

double ConeMultiYield::confinementFactor(const T2Vector& stress) const {
    const Entry& e = entry();
    // Power law of confinement relative to the reference pressure. A quarter of the reference
    // confinement with an exponent of 0.5 halves the moduli. The floor keeps them above zero at
    // the apex.
    const double factor =
        std::pow((stress.volume() - e.apexPress) / (e.refPressNeg - e.apexPress), e.pressDependCoe);
    return std::max(factor, 1e-10);
}

double ConeMultiYield::stage2Factor() const {
    const Entry& e = entry();
    // The same law at the frozen pressure. The base is tested before the power is taken, because a
    // negative base with a fractional exponent would give NaN.
    const double u = (frozenPress - e.apexPress) / (e.refPressNeg - e.apexPress);
    if (u <= 1e-10)
        return 1e-10;
    return std::max(std::pow(u, e.pressDependCoe), 1e-10);
}

double ConeMultiYield::hardenedBulkModulus(double K, double startVolume,
                                           double incrementVolume) const {
    const Entry& e = entry();
    // Hardening acts while compression continues at or beyond the largest committed one; unloading
    // and reloading below it keep the plain modulus.
    if (e.Hv == 0 || startVolume > maxCommitPress || incrementVolume >= 0)
        return K;
    const double h = std::pow(std::abs(startVolume - e.apexPress), e.Pv);
    // The elastic and the hardening stiffness act in series, so the result is below both: 300 and
    // 100 give 75.
    return e.Hv * K * h / (h * e.Hv + K);
}

Matrix6 ConeMultiYield::plasticTangent() const {
    const Entry& e = entry();
    const double f = confinementFactor(committed.stress);
    const double G = f * e.refShearModulus;
    const double K =
        hardenedBulkModulus(f * e.refBulkModulus, trial.stress.volume(), strainIncrement.volume());
    double c1 = 0, c2 = 0;
    Vector6 nd = Vector6::Zero();
    // With no committed active surface c1 and c2 stay zero, and the tangent is the elastic one.
    if (committed.activeSurface >= 1) {
        const T2Vector normal = surfaceNormal(committed.stress);
        nd = normal.deviator();
        const double nv = normal.volume();
        const double Ho = f * committed.surfaces[committed.activeSurface].getPlasticShearModulus() +
                          2 * G * (nd && nd) + 9 * K * nv * nv;
        c1 = 9 * K * K * nv * nv / Ho;
        c2 = 4 * G * G / Ho;
    }
    return coneTangent(G, K, c1, c2, nd);
}

// Subtracts a plastic part from an isotropic stiffness on engineering shears: c2 along the
// deviatoric normal, c1 evenly over the normal block. The two are kept apart, with no term
// coupling volume to shear, so the matrix stays symmetric.
Matrix6 ConeMultiYield::coneTangent(double G, double K, double c1, double c2, const Vector6& nd) {
    Matrix6 tangent = -c2 * nd * nd.transpose();
    tangent.diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().array() += K - 2 * G / 3 - c1;
    return tangent;
}

// Stage 0 uses the reference moduli as they are, stage 2 scales them by the frozen confinement,
// and the remaining stage is plastic.
Matrix6 ConeMultiYield::tangentOfStage() const {
    const Entry& e = entry();
    switch (stage()) {
    case 0: return elasticTangent(e.refShearModulus, e.refBulkModulus);
    case 2: {
        const double f = stage2Factor();
        return elasticTangent(f * e.refShearModulus, f * e.refBulkModulus);
    }
    default: return plasticTangent();
    }
}

// The trial state.

void ConeMultiYield::undoUncommittedEntry() {
    if (!stateBeforeEntry)
        return;
    // Entering a stage changes the committed state during a mere trial. Restoring it lets a
    // repeated trial, or a revert, begin from the state before the entry.
    committed = std::move(stateBeforeEntry->committed);
    e2p = stateBeforeEntry->e2p;
    frozenPress = stateBeforeEntry->frozenPress;
    stateBeforeEntry.reset();
}

void ConeMultiYield::reachStage() {
    undoUncommittedEntry();
    // An entry is still due while e2p is 0 in stage 1 or the frozen pressure equals the reference
    // in stage 2. The snapshot must be taken before the code below alters these values.
    if ((stage() == 1 && e2p == 0) || (stage() == 2 && frozenPress == entry().refPressNeg))
        stateBeforeEntry = StateBeforeEntry{committed, e2p, frozenPress};
    if (stage() == 1 && e2p == 0) {
        // Taken before the entry, which cuts a tensile mean stress to zero.
        if (rules->freezesAtPlasticEntry)
            frozenPress = committed.stress.volume();
        enterPlasticStage();
    }
    // Stage 2 fixes its moduli by the first confinement it sees.
    if (stage() == 2 && frozenPress == entry().refPressNeg)
        frozenPress = committed.stress.volume();
}

void ConeMultiYield::determineTrialState() {
    reachStage();
    // Starting from the committed state makes the result independent of earlier trials in the same
    // step.
    trial = committed;
    subTrialStrain.setData(trialStrain);
    subStepStartStress = committed.stress;
    if (stage() != 1) {
        trial.stress.setData(Vector6(committed.stress.tensor() +
                                     tangentOfStage() * strainIncrement.tensor(engineeringShear)));
        return;
    }
    plasticUpdate();
}

// The whole increment is first tried elastically. If the stress stays inside the first surface,
// that trial stands; otherwise it is discarded and the increment is applied again in sub-steps.
// Each sub-step checks for a reversal, then corrects the stress, then moves the active surface,
// which needs the corrected stress.
void ConeMultiYield::plasticUpdate() {
    int& m = trial.activeSurface;
    subStrainIncrement = strainIncrement;
    subStepStartStress = committed.stress;
    setTrialStressFrom(committed.stress);
    if (m > 0 && reversesLoading(committed.stress)) {
        recenterInnerSurfaces();
        m = 0;
    }
    if (m == 0 && !crossesNextSurface())
        return;

    const int steps = splitStrainIncrement();
    for (int i = 0; i < steps; ++i) {
        subTrialStrain.setData(
            Vector6(commitStrain.tensor() + (i + 1) * subStrainIncrement.tensor()));
        subStepStartStress = i == 0 ? committed.stress : trial.stress;
        setTrialStressFrom(subStepStartStress);
        if (m > 0 && reversesLoading(subStepStartStress)) {
            recenterInnerSurfaces();
            m = 0;
        }
        if (m == 0) {
            // A sub-step that stays inside the first surface keeps its elastic stress and needs no
            // correction.
            if (!crossesNextSurface())
                continue;
            m = 1;
        }
        // A true result means that the stress was held at its zone entry point, so the surface
        // does not move.
        if (!correctStress(false))
            updateActiveSurface();
        if (rules->tracksPlasticVolume) {
            // Adds the total volume strain of the sub-step less its elastic part, the change in
            // mean stress over the bulk modulus. The factor 3 is there because volume() is a mean.
            double& volume = trial.liquefaction.plasticVolumeStrain;
            volume += 3 * subStrainIncrement.volume() -
                      (trial.stress.volume() - subStepStartStress.volume()) /
                          (entry().refBulkModulus * modulusFactor);
            volume = std::max(volume, 0.0);
        }
    }
}

// The elastic predictor. It also sets modulusFactor, which the loading function and the correction
// read, so it has to run before them in every sub-step.
void ConeMultiYield::setTrialStressFrom(const T2Vector& start) {
    const Entry& e = entry();
    modulusFactor = confinementFactor(start);
    const double G = e.refShearModulus * modulusFactor;
    // The hardening of the volume tests the stress that the step starts from.
    const double K = hardenedBulkModulus(e.refBulkModulus * modulusFactor, start.volume(),
                                         subStrainIncrement.volume());
    const Vector6 deviator = start.deviator() + 2 * G * subStrainIncrement.deviator();
    // Mean stress is capped at zero, so the soil takes no mean tension.
    const double volume = std::min(start.volume() + 3 * K * subStrainIncrement.volume(), 0.0);
    trial.stress.setData(deviator, volume);
}

int ConeMultiYield::splitStrainIncrement() {
    const Entry& e = entry();
    const int n = e.numberOfSurfaces;
    const int m = trial.activeSurface;
    if (m == n && rules->outerSurfaceInOneStep)
        return 1;
    // Zero sub-steps leave the elastic trial of plasticUpdate, which for a zero increment carries
    // no strain change.
    if (strainIncrement.isZero())
        return 0;
    const double f = confinementFactor(committed.stress);
    double E = 2 * e.refShearModulus * f;
    if (m > 0) {
        const double Hp = f * trial.surfaces[m].getPlasticShearModulus();
        // Elastic and plastic stiffness in series estimate the stress change: 200 and 50 give 40.
        E = E * Hp / (E + Hp);
    }
    const T2Vector shear(Vector6(E * strainIncrement.deviator()));
    // The stress distance between neighbouring surfaces if the outermost were divided evenly.
    const double step = trial.surfaces[n].getSize() * -pressureOf(committed.stress) / n;
    const double demands[] = {
        shear.octahedralShear() * 3 / std::sqrt(2.0) / step + 1,
        strainIncrement.octahedralShear(engineeringShear) / rules->shearSubStep,
        strainIncrement.volume() / 1e-5,
    };
    double steps = std::min(demands[0], double(n));
    // The negated test also catches NaN, which arises when a zero stress change is divided by a
    // zero distance.
    if (!(steps >= 1))
        steps = n;
    steps = std::max({steps, demands[1], demands[2]});
    const int k =
        std::clamp(static_cast<int>(std::min(steps, double(maxSubSteps))), 1, maxSubSteps);
    subStrainIncrement.setData(Vector6(strainIncrement.tensor() / k));
    return k;
}

double ConeMultiYield::yieldFunction(const T2Vector& stress, const Surfaces& surfaces,
                                     int j) const {
    // Positive outside surface j, zero on it, negative inside. At p = -100 a centred cone of size
    // 0.5 has a radius of 50, so a deviatoric measure of 60 gives 3600 - 2500 = 1100.
    const double p = pressureOf(stress);
    const Vector6 v = stress.deviator() - p * surfaces[j].getCenter();
    return 1.5 * (v && v) - std::pow(p * surfaces[j].getSize(), 2);
}

T2Vector ConeMultiYield::surfaceNormal(const T2Vector& stress) const {
    const MultiYieldSurface& surface = trial.surfaces[trial.activeSurface];
    const double p = pressureOf(stress);
    const Vector6& s = stress.deviator();
    const Vector6& a = surface.getCenter();
    const double size = surface.getSize();
    // Gradient of the yield function. Its volume part is a third of the derivative by p, since the
    // mean stress is shared by three normal components. Scaling to unit length follows, and the
    // active surface must be at least 1.
    const T2Vector gradient(Vector6(3 * (s - p * a)),
                            ((a && a) - 2.0 / 3.0 * size * size) * p - (s && a));
    return T2Vector(gradient.unitT2Vector());
}

bool ConeMultiYield::reversesLoading(const T2Vector& stress) const {
    if (trial.activeSurface == 0)
        return false;
    // The change is measured from the committed stress in every sub-step; a negative projection on
    // the outward normal means unloading.
    const Vector6 change = trial.stress.tensor() - committed.stress.tensor();
    return (change && surfaceNormal(stress).tensor()) < 0;
}

void ConeMultiYield::recenterInnerSurfaces() {
    const int m = trial.activeSurface;
    if (m <= 1)
        return;
    const double p = pressureOf(committed.stress);
    if (p == 0)
        return;
    const Vector6& s = committed.stress.deviator();
    const Vector6& a = trial.surfaces[m].getCenter();
    const double sizeM = trial.surfaces[m].getSize();
    // Places the inner surfaces so that they touch surface m at the committed stress. A surface of
    // half its size gets a centre midway between that stress point and the centre of m. They then
    // yield one after another on the reversed path.
    for (int j = 1; j < m; ++j)
        trial.surfaces[j].setCenter(
            Vector6((s + trial.surfaces[j].getSize() / sizeM * (p * a - s)) / p));
}

bool ConeMultiYield::crossesNextSurface() const {
    const int m = trial.activeSurface;
    if (m == numberOfSurfaces())
        return false;
    return yieldFunction(trial.stress, trial.surfaces, m + 1) > 0;
}

double ConeMultiYield::loadingFunction(const T2Vector& contact, const T2Vector& normal,
                                       double& dilatancy, bool crossed) const {
    const Entry& e = entry();
    const int m = trial.activeSurface;
    const double mf = modulusFactor;
    const double H = trial.surfaces[m].getPlasticShearModulus();
    const double inner = m > 0 ? trial.surfaces[m - 1].getPlasticShearModulus() : 0;
    // Elastic resistance along the normal and the flow direction plus the plastic modulus. Its
    // volume term can be negative, so the floor below keeps it from becoming small or negative.
    double den = 2 * e.refShearModulus * mf * (normal.deviator() && normal.deviator()) +
                 9 * e.refBulkModulus * mf * normal.volume() * dilatancy + mf * H;
    // The outermost surface has no hardening of its own.
    const double floor = 0.5 * mf * (m == e.numberOfSurfaces ? inner : H);
    if (den < floor) {
        const double volumetric = 9 * e.refBulkModulus * mf * normal.volume();
        // Solves for the dilatancy that makes the denominator equal the floor. The argument is a
        // reference, so correctStress goes on with the adjusted rate.
        if (rules->floorTakesVolume && volumetric != 0)
            dilatancy = (floor + volumetric * dilatancy - den) / volumetric;
        den = floor;
    }
    if (!(den > 0))
        return 0;
    const Vector6 change = trial.stress.deviator() - contact.deviator();
    double L = std::max((normal.tensor() && change) / den, 0.0);
    // The previous surface has already given part of the plastic flow, so after a crossing the
    // rest alone is added: moduli 80 and then 60 leave a factor of 0.25.
    if (crossed && inner > 0)
        L *= (inner - H) / inner;
    return L;
}

// Corrects the stress on the active surface and repeats on the next one as long as the result lies
// beyond it. The outermost surface has no successor, which bounds the loop. Returns true when the
// stress is held in the zone and false otherwise.
bool ConeMultiYield::correctStress(bool crossed) {
    const Entry& e = entry();
    for (;;) {
        const int m = trial.activeSurface;
        const MultiYieldSurface& surface = trial.surfaces[m];
        const double p = pressureOf(trial.stress);
        const Vector6 v = trial.stress.deviator() - p * surface.getCenter();
        const double q = std::sqrt(1.5 * (v && v));
        // The trial stress taken onto the surface from its centre, at the trial confinement.
        const T2Vector contact(
            q > 0 ? Vector6(p * surface.getCenter() - p * surface.getSize() / q * v)
                  : trial.stress.deviator(),
            trial.stress.volume());
        const T2Vector normal = surfaceNormal(contact);
        double dilatancy = dilatancyRate(contact, normal);
        const int onPPZ = trial.liquefaction.onPPZ;
        if (rules->holdsStressInZone && dilatancy == UP_LIMIT && (onPPZ == -1 || onPPZ == 1)) {
            trial.stress = trial.liquefaction.ppzEntryStress;
            return true;
        }

        const double vt = trial.stress.volume();
        const double L = loadingFunction(contact, normal, dilatancy, crossed);
        const double mf = modulusFactor;
        // Plastic volume change alters the mean stress: a positive dilatancy rate raises
        // compression, a negative one lowers it.
        const double v1 = vt - 3 * e.refBulkModulus * mf * dilatancy * L;
        const Vector6 correction = 2 * e.refShearModulus * mf * L * normal.deviator();
        Vector6 deviator = trial.stress.deviator();
        double volume = v1;
        if (v1 <= 0) {
            deviator -= correction;
        } else {
            // Only the part of the correction that brings the volume to zero.
            volume = 0;
            if (v1 != vt)
                deviator -= vt / (vt - v1) * correction;
        }
        trial.stress.setData(deviator, volume);
        // Drift off the surface is removed before the next surface is tested.
        scaleDeviatorToSurface(trial.stress, trial.surfaces, m);
        if (!crossesNextSurface())
            return false;
        ++trial.activeSurface;
        crossed = true;
    }
}

void ConeMultiYield::scaleDeviatorToSurface(T2Vector& stress, const Surfaces& surfaces,
                                            int j) const {
    const int n = numberOfSurfaces();
    double f = yieldFunction(stress, surfaces, j);
    // On an inner surface the deviator is pushed outwards from the centre when it lies inside; a
    // stress outside is left for the crossing test. With d = -50 and f = -900 the distance q is
    // 40, and c = 10 / 40 = 0.25 brings it to 50. The lower bound on c keeps a pass from standing
    // still.
    if (j < n) {
        constexpr int maxPasses = 100;
        for (int pass = 0; f < 0 && pass < maxPasses; ++pass) {
            const double p = pressureOf(stress);
            const double d = surfaces[j].getSize() * p;
            const double q = std::sqrt(d * d + f);
            if (!(q > 0))
                return;
            const double c = std::max((-d - q) / q, 1e-13);
            const Vector6& a = surfaces[j].getCenter();
            stress.setData(Vector6(stress.deviator() + c * (stress.deviator() - p * a)),
                           stress.volume());
            f = yieldFunction(stress, surfaces, j);
        }
    } else if (std::abs(f) > ZERO_TOLERANCE) {
        const double p = pressureOf(stress);
        const double d = surfaces[n].getSize() * p;
        const double q = std::sqrt(d * d + f);
        if (q > 0)
            stress.setData(Vector6(stress.deviator() * (-p * surfaces[n].getSize() / q)),
                           stress.volume());
    }
}

// Moves the active surface towards the next one so that the two meet without intersecting. It
// finds the matching point on the next surface, takes the direction from it, and shifts the centre
// until the corrected stress lies on the moved surface.
void ConeMultiYield::updateActiveSurface() {
    const int m = trial.activeSurface;
    if (m == numberOfSurfaces())
        return;
    const MultiYieldSurface& active = trial.surfaces[m];
    const MultiYieldSurface& next = trial.surfaces[m + 1];
    const double p = pressureOf(trial.stress);
    const Vector6& a = active.getCenter();
    const Vector6& b = next.getCenter();
    const double A = active.getSize();
    const double B = next.getSize();

    const Vector6 t1 = trial.stress.deviator() - p * a;
    const Vector6 t2 = p * (a - b);
    const double t11 = t1 && t1;
    // Solves for the factor z at which the ray from the active centre through the stress meets the
    // next surface. Below 1 the stress is already past that surface, and no motion is made.
    double z = second_order_eqn(t11, 2 * (t1 && t2), (t2 && t2) - 2.0 / 3.0 * B * B * p * p, 0);
    if (std::abs(z - 1) < ZERO_TOLERANCE)
        z = 1;
    else if (z < 1)
        return;

    const T2Vector W(Vector6((1 - A / B) * (z * t1 + p * a) - p * (a - A / B * b)));
    if (W.deviatorLength() < ZERO_TOLERANCE)
        return;
    const Vector6& Td = W.deviator();
    // Coefficients of P y^2 + Q y + R = 0, the condition that the stress lies on the surface after
    // its centre moves by -y Td. R is near zero when the stress is already there, and then nothing
    // needs to move.
    const double P = (Td && Td) * p * p;
    double Q = 2 * p * (t1 && Td);
    if (std::abs(Q) < ZERO_TOLERANCE)
        Q = 0;
    const double R = t11 - 2.0 / 3.0 * A * A * p * p;
    if (std::abs(R) < ZERO_TOLERANCE || std::abs(R) / t11 < ZERO_TOLERANCE)
        return;
    if (Q > 0 || R < 0)
        fatalError("FATAL:", rules->traits.name,
                   "::updateActiveSurface(): error in surface motion.\n", "A= ", P, " B= ", Q,
                   " C= ", R, " (t1&&t1)= ", t11, "\n");
    const double y = second_order_eqn(P, Q, R, 1);
    trial.surfaces[m].setCenter(Vector6(a - y * Td));
}

// The plastic stage.

void ConeMultiYield::enterPlasticStage() {
    placeInPlasticStage();
    committed.stress.setData(Vector6(committed.stress.tensor()));
}

void ConeMultiYield::placeInPlasticStage() {
    e2p = 1;
    T2Vector& stress = committed.stress;
    // The cones admit no mean tension, so the deviator is kept and the mean stress set to zero.
    if (stress.volume() > 0)
        stress.setData(stress.deviator(), 0.0);
    if (stress.deviatorLength() == 0)
        return;
    const int n = numberOfSurfaces();
    // Looks for the surface that holds the committed stress; the second callback brings the stress
    // back onto the outermost one.
    climbToHoldingSurface(
        committed.activeSurface, n,
        [&](int j) { return yieldFunction(stress, committed.surfaces, j) > 0; },
        [&] { scaleDeviatorToSurface(stress, committed.surfaces, n); });
    centerCommittedSurfaces();
}

void ConeMultiYield::centerCommittedSurfaces() {
    const int c = committed.activeSurface;
    if (c == 0)
        return;
    const double p = pressureOf(committed.stress);
    const Vector6& s = committed.stress.deviator();
    const double q = std::sqrt(1.5 * (s && s));
    if (p == 0 || q == 0)
        return;
    const auto centre = [&](int j) {
        // Puts the stress on surface j, with the centre along the stress deviator. For p = -100,
        // size 0.5 and q = 40 the centre is 0.0025 s, so the distance from it is 1.25 q = 50, the
        // radius.
        return Vector6(s * (1 + p * committed.surfaces[j].getSize() / q) / p);
    };
    // The outermost surface stays centred, which scaleDeviatorToSurface relies on.
    if (c < numberOfSurfaces())
        committed.surfaces[c].setCenter(centre(c));
    for (int j = 1; j < c; ++j)
        committed.surfaces[j].setCenter(centre(j));
}

bool ConeMultiYield::crossesCriticalState(const T2Vector& stress,
                                          const T2Vector& committedStress) const {
    const Entry& e = entry();
    const double e0 = e.initVoidRatio;
    // Void ratio from the volume strain, three times the mean: 0.6 initially and a mean of -0.01
    // give 0.6 - 0.03 * 1.6 = 0.552.
    const double eTrial = e0 + 3 * subTrialStrain.volume() * (1 + e0);
    const double eCommit = e0 + 3 * commitStrain.volume() * (1 + e0);
    const auto critical = [&](double volume) {
        const double ratio = std::abs(volume / atmPressure());
        return e.volLimit3 != 0 ? e.volLimit1 - e.volLimit2 * std::pow(ratio, e.volLimit3)
                                : e.volLimit1 - e.volLimit2 * std::log(ratio);
    };
    const double cTrial = critical(stress.volume());
    const double cCommit = critical(committedStress.volume());
    // Landing exactly on the critical line is not counted as the same side, so it reports a
    // crossing.
    const bool sameSide =
        (eCommit < cCommit && eTrial < cTrial) || (eCommit > cCommit && eTrial > cTrial);
    return !sameSide;
}

// Results.

const Vector& ConeMultiYield::getStress() const {
    return inSize(trial.stress.tensor(), givesFullSize(), results.vector);
}

namespace {

/// The plane-strain tangent keeps the normal terms and the shear term, without their coupling.
const Matrix& planeOrFull(const Matrix6& tangent, bool full, WorkArea<Matrix>& work) {
    if (full)
        return inSize(tangent, true, work);
    Matrix& result = work.get(3);
    result.Zero();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            result(i, j) = tangent(i, j);
    result(2, 2) = tangent(3, 3);
    return result;
}

} // namespace

const Matrix& ConeMultiYield::getTangent() const {
    if ((stage() == 1 && e2p == 0) || (stage() == 2 && frozenPress == entry().refPressNeg)) {
        // The switch of the shared stage reaches an object at its first evaluation, tangent or
        // stress, which then starts the stage from its committed state.
        const_cast<ConeMultiYield&>(*this).determineTrialState();
    }
    return planeOrFull(tangentOfStage(), givesFullSize(), results.matrix);
}

const Matrix& ConeMultiYield::getInitialTangent() const {
    // Under this rule the entry into the plastic stage is made here as well, before the moduli are
    // scaled by the committed stress.
    if (rules->freezesAtPlasticEntry && stage() == 1 && e2p == 0) {
        const_cast<ConeMultiYield&>(*this).determineTrialState();
    }
    const Entry& e = entry();
    double f = 1;
    if (stage() == 2)
        f = stage2Factor();
    else if (stage() == 1)
        f = confinementFactor(committed.stress);
    return planeOrFull(elasticTangent(f * e.refShearModulus, f * e.refBulkModulus), givesFullSize(),
                       results.matrix);
}

int ConeMultiYield::commitState() {
    // From here on an entry into a stage made by the trial is permanent.
    stateBeforeEntry.reset();
    committed = trial;
    // The committed state is what its record holds: deviators of the tensors' own.
    committed.stress.setData(trial.stress.tensor());
    Liquefaction& z = committed.liquefaction;
    for (T2Vector* tensor : {&z.dilationStress, &z.ppzPivot, &z.ppzCenter, &z.ppzEntryStress})
        tensor->setData(Vector6(tensor->tensor()));
    commitStrainHistory();
    if (stage() == 1)
        maxCommitPress = std::min(maxCommitPress, committed.stress.volume());
    // Until the next trial the state, and the start of its first sub-step, is the committed one.
    trial = committed;
    subStepStartStress = committed.stress;
    return 0;
}

int ConeMultiYield::revertToLastCommit() {
    // Must come first, because the trial is copied from the committed state that this restores.
    undoUncommittedEntry();
    trial = committed;
    subStepStartStress = committed.stress;
    revertStrainHistory();
    return 0;
}

int ConeMultiYield::revertToStart() {
    // A gravity stage keeps its stresses through the return to the start that ends it.
    if (theInitialStateAnalysisFlag)
        return 0;
    stateBeforeEntry.reset();
    // Only the centres of the cones move; their sizes are those of the backbone.
    committed.stress.setZero();
    committed.activeSurface = 0;
    committed.liquefaction = Liquefaction{};
    for (MultiYieldSurface& surface : committed.surfaces)
        surface.setCenter(Vector6::Zero());
    e2p = 0;
    modulusFactor = 0;
    // The reference value marks the frozen pressure as not yet taken, as e2p = 0 does for the
    // plastic entry, so both stages can be entered anew.
    frozenPress = entry().refPressNeg;
    maxCommitPress = 0;
    commitStrain.setZero();
    strainIncrement.setZero();
    trialStrain.setZero();
    subTrialStrain.setZero();
    subStrainIncrement.setZero();
    subStepStartStress.setZero();
    receipt.release();
    trial = committed;
    return 0;
}

// Responses.

Vector ConeMultiYield::committedStressResponse() const {
    const double outerSize = committed.surfaces[numberOfSurfaces()].getSize();
    // Share of the strength in use, reaching 1 on the outermost surface; outside the plastic stage
    // it is reported as 0.
    const double ratio = stage() == 1 && outerSize > 0
                             ? committed.stress.deviatorRatio(entry().apexPress) / outerSize
                             : 0;
    return stressAndRatio(committed.stress.tensor(), ratio, isThreeDimensional());
}

void ConeMultiYield::backboneInto(Matrix& backbone) const {
    const Entry& e = entry();
    fillBackbone(backbone, committed.surfaces, getTag(), e.refShearModulus, e.apexPress,
                 e.refPressNeg, e.pressDependCoe, true);
}

// Tests a proposed value against the range of its constant and the value now held; a constant
// without a case is refused.
bool ConeMultiYield::admits(Constant constant, std::string_view name, double value) const {
    const Entry& e = entry();
    switch (constant) {
    case Constant::Stage:
        return keepsLimit(isChoice(value, 0, 2), name, "the stage", wholeNumbersRule(0, 2), value,
                          e.loadStage);
    case Constant::ShearModulus:
        return keepsLimit(value > 0, name, "the reference shear modulus", "above 0", value,
                          e.refShearModulus);
    case Constant::BulkModulus:
        return keepsLimit(value > 0, name, "the reference bulk modulus", "above 0", value,
                          e.refBulkModulus);
    case Constant::FrictionAngle:
        return keepsLimit(value > 0 && value < 90, name, "the friction angle",
                          "above 0 and below 90", value, e.frictionAngle);
    case Constant::Cohesion:
        return keepsLimit(value >= 0, name, "the cohesion", "at or above 0", value, e.cohesion);
    }
    return false;
}

void ConeMultiYield::updateStageParameter(int parameterID, const Information& info) {
    // A new value applies to the committed state; the next trial reaches its stage anew.
    undoUncommittedEntry();
    switch (parameterID) {
    case stageID: entry().loadStage = info.intValue; break;
    case shearModulusID: entry().refShearModulus = info.doubleValue; break;
    case bulkModulusID: entry().refBulkModulus = info.doubleValue; break;
    case fullSizeID:
        // The full-size output is a switch for two-dimensional materials; a three-dimensional one
        // is left unchanged.
        if (entry().dimension == 2)
            fullSize = true;
        break;
    default: break;
    }
}

void ConeMultiYield::settleReceived() {
    stateBeforeEntry.reset();
    // The index addresses the surface list, so a received value is forced into its range before
    // use.
    committed.activeSurface = std::clamp(committed.activeSurface, 0, numberOfSurfaces());
    revertStrainHistory();
    trial = committed;
    subStepStartStress = committed.stress;
    receipt.received();
}

} // namespace velmora
