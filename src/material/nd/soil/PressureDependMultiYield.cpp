#include "material/nd/soil/PressureDependMultiYield.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/MultiYieldResults.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace soil;
using voigt::stressLike;

namespace {

constexpr double pi = 3.14159265358979;
constexpr int maxSurfaces = 40;
constexpr int maxMaterials = 1 << 20;
/// A strain increment is never cut finer; a diverging iteration would ask for millions.
constexpr int maxSubSteps = 10000;
/// Of the dilatancy rates.
constexpr double rateLimit = 5.0e4;

enum ParameterID { stageID = 1, shearModulusID = 10, bulkModulusID = 11, fullSizeID = 20 };
enum ResponseID {
    stressID = 1,
    strainID = 2,
    tangentID = 3,
    backboneID = 4,
    firstCutStressID = 5 ///< ids 5 to 9 record 3 to 7 stress terms
};

void warn(const char* what, const char* instead) {
    report("WARNING:PressureDependMultiYield:: ", what, "\n", instead, "\n");
}

[[noreturn]] void refuse(const char* what) {
    fatalError("FATAL:PressureDependMultiYield:: ", what, "\n");
}

Matrix6 elasticTangent(double G, double K) {
    return voigt::isotropicStiffness(K, G);
}

/// The engineering octahedral shear strain of the difference of two strains.
double shearBetween(const T2Vector& a, const T2Vector& b) {
    return T2Vector(Vector6(a.tensor() - b.tensor())).octahedralShear(engineeringShear);
}

} // namespace

PressureDependMultiYield::PressureDependMultiYield() : NDMaterial(0, classTag) {}

PressureDependMultiYield::PressureDependMultiYield(int tag,
                                                   const PressureDependMultiYieldParameters& given)
    : NDMaterial(tag, classTag) {
    PressureDependMultiYieldParameters p = given;
    if (p.nd != 2 && p.nd != 3)
        fatalError("FATAL:PressureDependMultiYield:: dimension error", "\n",
                   "Dimension has to be 2 or 3, you give nd= ", p.nd, "\n");
    if (p.refShearModul <= 0)
        refuse("refShearModulus <= 0");
    if (p.refBulkModul <= 0)
        refuse("refBulkModulus <= 0");
    if (p.frictionAng <= 0)
        refuse("frictionAngle <= 0");
    if (p.frictionAng >= 90)
        refuse("frictionAngle >= 90");
    if (p.phaseTransformAngle <= 0)
        refuse("phaseTransformAng <= 0");
    if (p.phaseTransformAngle > p.frictionAng) {
        warn("phaseTransformAng > frictionAng", "Will set phaseTransformAng = frictionAng.");
        p.phaseTransformAngle = p.frictionAng;
    }
    if (p.cohesi < 0) {
        warn("cohesion < 0", "Will reset cohesion to zero.");
        p.cohesi = 0;
    }
    if (p.peakShearStra <= 0)
        refuse("peakShearStra <= 0");
    if (p.refPress <= 0)
        refuse("refPress <= 0");
    if (p.pressDependCoe < 0) {
        warn("pressDependCoe < 0", "Will reset pressDependCoe to zero.");
        p.pressDependCoe = 0;
    }
    if (p.numberOfYieldSurf <= 0) {
        warn("numberOfSurfaces <= 0", "Will use 10 yield surfaces.");
        p.numberOfYieldSurf = 10;
    }
    if (p.numberOfYieldSurf > maxSurfaces) {
        report("WARNING:PressureDependMultiYield::PressureDependMultiYield: numberOfSurfaces > 40",
               "\n", "Will use 40 yield surfaces.", "\n");
        p.numberOfYieldSurf = maxSurfaces;
    }
    if (p.volLimit1 < 0) {
        warn("volLim1 < 0", "Will reset volLimit to 0.8");
        p.volLimit1 = 0.8;
    }
    if (p.rho < 0)
        refuse("rho <= 0");
    if (p.e < 0)
        refuse("e <= 0");
    if (!p.modulusCurve.empty() && p.modulusCurve.size() != 2u * p.numberOfYieldSurf)
        refuse("the G/Gmax curve needs a pair of values for each yield surface");

    Entry made{.loadStage = 0,
               .dimension = p.nd,
               .rho = p.rho,
               .refShearModulus = p.refShearModul,
               .refBulkModulus = p.refBulkModul,
               .frictionAngle = p.frictionAng,
               .peakShearStra = p.peakShearStra,
               .refPressNeg = -p.refPress,
               .cohesion = p.cohesi,
               .pressDependCoe = p.pressDependCoe,
               .numberOfSurfaces = p.numberOfYieldSurf,
               .phaseTransformAngle = p.phaseTransformAngle,
               .contractionParam1 = p.contractionParam1,
               .dilationParam1 = p.dilationParam1,
               .dilationParam2 = p.dilationParam2,
               .liquefactionParam1 = p.liquefactionParam1,
               .liquefactionParam2 = p.liquefactionParam2,
               .liquefactionParam4 = p.liquefactionParam4,
               .initVoidRatio = p.e,
               .volLimit1 = p.volLimit1,
               .volLimit2 = p.volLimit2,
               .volLimit3 = p.volLimit3,
               .Hv = p.Hv,
               .Pv = p.Pv};
    atmPressure = p.atm;
    // A curve that cannot be fitted abandons the command before the table has the entry.
    committed.surfaces = buildSurfaces(made, p.modulusCurve);
    trial = committed;
    materialIndex = static_cast<int>(table.size());
    table.push_back(made);
    frozenPress = made.refPressNeg;
}

PressureDependMultiYield::~PressureDependMultiYield() = default;

PressureDependMultiYield::Surfaces
PressureDependMultiYield::buildSurfaces(Entry& e, const std::vector<double>& curve) {
    const int n = e.numberOfSurfaces;
    const double G = e.refShearModulus;
    const double p0 = e.refPressNeg;
    const double c = e.cohesion;
    const double gp = e.peakShearStra;
    const double residual = 1e-4 * atmPressure;
    const auto ratioOf = [](double degrees) {
        const double s = std::sin(degrees * pi / 180);
        return 6 * s / (3 - s);
    };
    Surfaces surfaces(n + 1);
    ptShearStrain = 0;

    if (curve.empty()) {
        const double M = ratioOf(e.frictionAngle);
        e.apexPress = std::max(2 * c / M, residual);
        const double confinement = e.apexPress - p0;
        const double tauMax = std::sqrt(2.0) * confinement * M / 3;
        // At gp G = tauMax the reference strain is unbounded: the backbone is linear.
        const double denominator = gp * G - tauMax;
        const double gr = denominator == 0 ? 1e30 * tauMax * gp : tauMax * gp / denominator;
        const auto strainAt = [&](double t) { return t * gr / (G * gr - t); };
        const double ratioPT = ratioOf(e.phaseTransformAngle);
        const double dt = tauMax / n;
        for (int i = 1; i <= n; ++i) {
            const double t1 = i * dt, t2 = t1 + dt;
            const double e1 = strainAt(t1), e2 = strainAt(t2);
            const double size = 3 * t1 / std::sqrt(2.0) / confinement;
            const double size2 = 3 * t2 / std::sqrt(2.0) / confinement;
            if (ratioPT >= size && ratioPT <= size2)
                ptShearStrain = e2 - (e2 - e1) * (size2 - ratioPT) / (size2 - size);
            const double H =
                i < n ? std::max(plasticModulusOf(G, 2 * (t2 - t1) / (e2 - e1)), 0.0) : 0;
            surfaces[i].setData(Vector6::Zero(), size, H);
        }
        e.ptStressRatio = ratioPT;
        return surfaces;
    }

    const auto t = [&](int k) { return G * curve[2 * k + 1] * curve[2 * k]; };
    const auto g = [&](int k) { return curve[2 * k]; };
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

double PressureDependMultiYield::getRho() const {
    return entry().rho;
}

std::string_view PressureDependMultiYield::getType() const {
    return isThreeDimensional() ? "ThreeDimensional" : "PlaneStrain";
}

int PressureDependMultiYield::getOrder() const {
    return isThreeDimensional() ? 6 : 3;
}

std::unique_ptr<NDMaterial> PressureDependMultiYield::getCopy() const {
    return std::make_unique<PressureDependMultiYield>(*this);
}

std::unique_ptr<NDMaterial> PressureDependMultiYield::getCopy(std::string_view type) const {
    if (isOneOf(type, "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

void PressureDependMultiYield::Print(VLM_Stream& stream, int) {
    stream << "PressureDependMultiYield - loadSatge: " << entry().loadStage << "\n";
}

// Moduli.

double PressureDependMultiYield::pressureOf(const T2Vector& stress) const {
    return stress.volume() - entry().apexPress;
}

double PressureDependMultiYield::confinementFactor(const T2Vector& stress) const {
    const Entry& e = entry();
    const double factor =
        std::pow((stress.volume() - e.apexPress) / (e.refPressNeg - e.apexPress), e.pressDependCoe);
    return std::max(factor, 1e-10);
}

double PressureDependMultiYield::stage2Factor() const {
    const Entry& e = entry();
    const double u = (frozenPress - e.apexPress) / (e.refPressNeg - e.apexPress);
    if (u <= 1e-10)
        return 1e-10;
    return std::max(std::pow(u, e.pressDependCoe), 1e-10);
}

double PressureDependMultiYield::hardenedBulkModulus(double K, double startVolume,
                                                     double incrementVolume) const {
    const Entry& e = entry();
    if (e.Hv == 0 || startVolume > maxCommitPress || incrementVolume >= 0)
        return K;
    const double h = std::pow(std::abs(startVolume - e.apexPress), e.Pv);
    return e.Hv * K * h / (h * e.Hv + K);
}

Matrix6 PressureDependMultiYield::plasticTangent() const {
    const Entry& e = entry();
    const double f = confinementFactor(committed.stress);
    const double G = f * e.refShearModulus;
    const double K =
        hardenedBulkModulus(f * e.refBulkModulus, trial.stress.volume(), strainIncrement.volume());
    double c1 = 0, c2 = 0;
    Vector6 nd = Vector6::Zero();
    if (committed.activeSurface >= 1) {
        const T2Vector normal = surfaceNormal(committed.stress);
        nd = normal.deviator();
        const double nv = normal.volume();
        const double Ho = f * committed.surfaces[committed.activeSurface].getPlasticShearModulus() +
                          2 * G * (nd && nd) + 9 * K * nv * nv;
        c1 = 9 * K * K * nv * nv / Ho;
        c2 = 4 * G * G / Ho;
    }
    Matrix6 tangent = -c2 * nd * nd.transpose();
    tangent.diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().diagonal().array() += G;
    tangent.topLeftCorner<3, 3>().array() += K - 2 * G / 3 - c1;
    return tangent;
}

Matrix6 PressureDependMultiYield::tangentOfStage() const {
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

// Strain input and the trial state.

int PressureDependMultiYield::storeIncrement(const Vector& strain, bool isIncrement) {
    Vector6 given = placeStrain(strain, isThreeDimensional(), "Fatal:PressureDependMultiYield::");
    if (!given.allFinite())
        return fail(-1, "PressureDependMultiYield::setTrialStrain -- strain is not finite\n");
    trialStrain = stressLike(given);
    if (isIncrement)
        trialStrain += commitStrain.tensor();
    else
        given -= commitStrain.tensor(engineeringShear);
    strainIncrement.setData(given, engineeringShear);
    determineTrialState();
    return 0;
}

int PressureDependMultiYield::setTrialStrain(const Vector& strain) {
    return storeIncrement(strain, false);
}

int PressureDependMultiYield::setTrialStrainIncr(const Vector& increment) {
    return storeIncrement(increment, true);
}

void PressureDependMultiYield::reachStage() {
    if (stage() == 1 && e2p == 0)
        enterPlasticStage();
    // Stage 2 fixes its moduli by the first confinement it sees.
    if (stage() == 2 && frozenPress == entry().refPressNeg)
        frozenPress = committed.stress.volume();
}

void PressureDependMultiYield::determineTrialState() {
    reachStage();
    trial = committed;
    subTrialStrain.setData(trialStrain);
    if (stage() != 1) {
        trial.stress.setData(Vector6(committed.stress.tensor() +
                                     tangentOfStage() * strainIncrement.tensor(engineeringShear)));
        return;
    }
    plasticUpdate();
}

void PressureDependMultiYield::plasticUpdate() {
    int& m = trial.activeSurface;
    subStrainIncrement = strainIncrement;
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
        const T2Vector start = i == 0 ? committed.stress : trial.stress;
        setTrialStressFrom(start);
        if (m > 0 && reversesLoading(start)) {
            recenterInnerSurfaces();
            m = 0;
        }
        if (m == 0) {
            if (!crossesNextSurface())
                continue;
            m = 1;
        }
        if (!correctStress(false))
            updateActiveSurface();
    }
}

void PressureDependMultiYield::setTrialStressFrom(const T2Vector& start) {
    const Entry& e = entry();
    modulusFactor = confinementFactor(start);
    const double G = e.refShearModulus * modulusFactor;
    // The hardening of the volume tests the stress that the step starts from.
    const double K = hardenedBulkModulus(e.refBulkModulus * modulusFactor, start.volume(),
                                         subStrainIncrement.volume());
    const Vector6 deviator = start.deviator() + 2 * G * subStrainIncrement.deviator();
    const double volume = std::min(start.volume() + 3 * K * subStrainIncrement.volume(), 0.0);
    trial.stress.setData(deviator, volume);
}

int PressureDependMultiYield::splitStrainIncrement() {
    const Entry& e = entry();
    const int n = e.numberOfSurfaces;
    const int m = trial.activeSurface;
    if (m == n)
        return 1;
    if (strainIncrement.isZero())
        return 0;
    const double f = confinementFactor(committed.stress);
    double E = 2 * e.refShearModulus * f;
    if (m > 0) {
        const double Hp = f * trial.surfaces[m].getPlasticShearModulus();
        E = E * Hp / (E + Hp);
    }
    const T2Vector shear(Vector6(E * strainIncrement.deviator()));
    const double step = trial.surfaces[n].getSize() * -pressureOf(committed.stress) / n;
    const double demands[] = {
        shear.octahedralShear() * 3 / std::sqrt(2.0) / step + 1,
        strainIncrement.octahedralShear(engineeringShear) / 1e-4,
        strainIncrement.volume() / 1e-5,
    };
    double steps = std::min(demands[0], double(n));
    if (!(steps >= 1))
        steps = n;
    steps = std::max({steps, demands[1], demands[2]});
    const int k =
        std::clamp(static_cast<int>(std::min(steps, double(maxSubSteps))), 1, maxSubSteps);
    subStrainIncrement.setData(Vector6(strainIncrement.tensor() / k));
    return k;
}

double PressureDependMultiYield::yieldFunction(const T2Vector& stress, const Surfaces& surfaces,
                                               int j) const {
    const double p = pressureOf(stress);
    const Vector6 v = stress.deviator() - p * surfaces[j].getCenter();
    return 1.5 * (v && v) - std::pow(p * surfaces[j].getSize(), 2);
}

T2Vector PressureDependMultiYield::surfaceNormal(const T2Vector& stress) const {
    const MultiYieldSurface& surface = trial.surfaces[trial.activeSurface];
    const double p = pressureOf(stress);
    const Vector6& s = stress.deviator();
    const Vector6& a = surface.getCenter();
    const double size = surface.getSize();
    const T2Vector gradient(Vector6(3 * (s - p * a)),
                            ((a && a) - 2.0 / 3.0 * size * size) * p - (s && a));
    return T2Vector(gradient.unitT2Vector());
}

bool PressureDependMultiYield::reversesLoading(const T2Vector& stress) const {
    if (trial.activeSurface == 0)
        return false;
    const Vector6 change = trial.stress.tensor() - committed.stress.tensor();
    return (change && surfaceNormal(stress).tensor()) < 0;
}

void PressureDependMultiYield::recenterInnerSurfaces() {
    const int m = trial.activeSurface;
    if (m <= 1)
        return;
    const double p = pressureOf(committed.stress);
    if (p == 0)
        return;
    const Vector6& s = committed.stress.deviator();
    const Vector6& a = trial.surfaces[m].getCenter();
    const double sizeM = trial.surfaces[m].getSize();
    for (int j = 1; j < m; ++j)
        trial.surfaces[j].setCenter(
            Vector6((s + trial.surfaces[j].getSize() / sizeM * (p * a - s)) / p));
}

bool PressureDependMultiYield::crossesNextSurface() const {
    const int m = trial.activeSurface;
    if (m == numberOfSurfaces())
        return false;
    return yieldFunction(trial.stress, trial.surfaces, m + 1) > 0;
}

double PressureDependMultiYield::loadingFunction(const T2Vector& contact, const T2Vector& normal,
                                                 double dilatancy, bool crossed) const {
    const Entry& e = entry();
    const int m = trial.activeSurface;
    const double mf = modulusFactor;
    const double H = trial.surfaces[m].getPlasticShearModulus();
    const double inner = m > 0 ? trial.surfaces[m - 1].getPlasticShearModulus() : 0;
    double den = 2 * e.refShearModulus * mf * (normal.deviator() && normal.deviator()) +
                 9 * e.refBulkModulus * mf * normal.volume() * dilatancy + mf * H;
    // The outermost surface has no hardening of its own.
    den = std::max(den, 0.5 * mf * (m == e.numberOfSurfaces ? inner : H));
    if (!(den > 0))
        return 0;
    const Vector6 change = trial.stress.deviator() - contact.deviator();
    double L = std::max((normal.tensor() && change) / den, 0.0);
    if (crossed && inner > 0)
        L *= (inner - H) / inner;
    return L;
}

bool PressureDependMultiYield::correctStress(bool crossed) {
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
        const double dilatancy = dilatancyRate(contact, normal);
        const int onPPZ = trial.liquefaction.onPPZ;
        if (dilatancy == UP_LIMIT && (onPPZ == -1 || onPPZ == 1)) {
            trial.stress = trial.liquefaction.ppzEntryStress;
            return true;
        }

        const double vt = trial.stress.volume();
        const double L = loadingFunction(contact, normal, dilatancy, crossed);
        const double mf = modulusFactor;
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
        scaleDeviatorToSurface(trial.stress, trial.surfaces, m);
        if (!crossesNextSurface())
            return false;
        ++trial.activeSurface;
        crossed = true;
    }
}

void PressureDependMultiYield::scaleDeviatorToSurface(T2Vector& stress, const Surfaces& surfaces,
                                                      int j) const {
    const int n = numberOfSurfaces();
    double f = yieldFunction(stress, surfaces, j);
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

void PressureDependMultiYield::updateActiveSurface() {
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
    double z = second_order_eqn(t11, 2 * (t1 && t2), (t2 && t2) - 2.0 / 3.0 * B * B * p * p, 0);
    if (std::abs(z - 1) < ZERO_TOLERANCE)
        z = 1;
    else if (z < 1)
        return;

    const T2Vector W(Vector6((1 - A / B) * (z * t1 + p * a) - p * (a - A / B * b)));
    if (W.deviatorLength() < ZERO_TOLERANCE)
        return;
    const Vector6& Td = W.deviator();
    const double P = (Td && Td) * p * p;
    double Q = 2 * p * (t1 && Td);
    if (std::abs(Q) < ZERO_TOLERANCE)
        Q = 0;
    const double R = t11 - 2.0 / 3.0 * A * A * p * p;
    if (std::abs(R) < ZERO_TOLERANCE || std::abs(R) / t11 < ZERO_TOLERANCE)
        return;
    if (Q > 0 || R < 0)
        fatalError("FATAL:PressureDependMultiYield::updateActiveSurface(): error in surface "
                   "motion.\n",
                   "A= ", P, " B= ", Q, " C= ", R, " (t1&&t1)= ", t11, "\n");
    const double y = second_order_eqn(P, Q, R, 1);
    trial.surfaces[m].setCenter(Vector6(a - y * Td));
}

// The plastic stage.

void PressureDependMultiYield::enterPlasticStage() {
    placeInPlasticStage();
    committed.stress.setData(Vector6(committed.stress.tensor()));
}

void PressureDependMultiYield::placeInPlasticStage() {
    e2p = 1;
    T2Vector& stress = committed.stress;
    if (stress.volume() > 0)
        stress.setData(stress.deviator(), 0.0);
    if (stress.deviatorLength() == 0)
        return;
    const int n = numberOfSurfaces();
    int& c = committed.activeSurface;
    ++c;
    bool onOuter = false;
    while (yieldFunction(stress, committed.surfaces, c) > 0) {
        if (c == n) {
            scaleDeviatorToSurface(stress, committed.surfaces, n);
            onOuter = true;
            break;
        }
        ++c;
    }
    if (!onOuter)
        --c;
    centerCommittedSurfaces();
}

void PressureDependMultiYield::centerCommittedSurfaces() {
    const int c = committed.activeSurface;
    if (c == 0)
        return;
    const double p = pressureOf(committed.stress);
    const Vector6& s = committed.stress.deviator();
    const double q = std::sqrt(1.5 * (s && s));
    if (p == 0 || q == 0)
        return;
    const auto centre = [&](int j) {
        return Vector6(s * (1 + p * committed.surfaces[j].getSize() / q) / p);
    };
    if (c < numberOfSurfaces())
        committed.surfaces[c].setCenter(centre(c));
    for (int j = 1; j < c; ++j)
        committed.surfaces[j].setCenter(centre(j));
}

// Contraction, dilation and liquefaction.

double PressureDependMultiYield::contractionRate(double eta, double contractionParam1) {
    const double A = eta * eta;
    const double factorPT = (A - 1) / (A + 1) / 3;
    return std::max(-std::abs(factorPT * contractionParam1), -rateLimit);
}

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
    const bool loading =
        (trial.stress.deviator() && commitStress.deviator()) >= 0 && curRatio < trialRatio;

    double rate = contract;
    if (factorPT >= 0 && loading) {
        if (z.dilationPress == 0)
            z.dilationPress = commitStress.volume();
        z.dilationStress = commitStress;
        trackPPZ(contact);
        if (z.onPPZ == -1 || z.onPPZ == 1)
            return UP_LIMIT;
        if (crossesCriticalState(contact))
            return 0;
        return std::min(std::exp(e.dilationParam2 * z.cumDilationStrain) * factorPT *
                            e.dilationParam1,
                        rateLimit);
    }
    if (z.dilationPress == 0) {
        rate = contract;
    } else if (z.dilationPress <= trial.stress.volume()) {
        z.dilationPress = 0;
        rate = contract;
    } else {
        rate = factorPT < 0 && loading ? contract : unload;
    }
    if (z.onPPZ == 1 || z.onPPZ == 2)
        z.onPPZ = 0;
    if (z.onPPZ != -1)
        translatePPZ(contact);
    return crossesCriticalState(contact) ? 0 : rate;
}

double PressureDependMultiYield::getPPZLimits(int which, const T2Vector& contact) const {
    const Entry& e = entry();
    const double confinement = -contact.volume();
    const double L = confinement < e.liquefactionParam1
                         ? e.liquefactionParam2 *
                               std::pow(std::cos(confinement * pi / e.liquefactionParam1 * 0.5), 3)
                         : 0;
    return which == 1 ? L : e.liquefactionParam4 * L;
}

void PressureDependMultiYield::trackPPZ(const T2Vector& contact) {
    const Entry& e = entry();
    Liquefaction& z = trial.liquefaction;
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
        z.ppzPivot = subTrialStrain;
        z.cumDilationStrain += subStrainIncrement.octahedralShear(engineeringShear);
        z.maxCumDilationStrain = std::max(z.maxCumDilationStrain, z.cumDilationStrain);
        return;
    }

    const double L1 = getPPZLimits(1, contact);
    const double L2 = getPPZLimits(2, contact);
    if ((z.onPPZ == -1 || z.onPPZ == 0) &&
        shearBetween(subTrialStrain, z.ppzPivot) > z.cumDilationStrain) {
        z.oppositePrePPZStrain = z.prePPZStrain;
        z.prePPZStrain = std::pow((e.apexPress - contact.volume()) / (e.apexPress - e.refPressNeg),
                                  1 - e.pressDependCoe) *
                         ptShearStrain;
        if (z.oppositePrePPZStrain == 0)
            z.oppositePrePPZStrain = z.prePPZStrain;
    }
    const double S = z.oppositePrePPZStrain + z.prePPZStrain + (z.onPPZ > -1 ? L2 : 0);
    z.ppzSize = (S + z.maxCumDilationStrain) * 0.5 + L1;

    if (z.onPPZ == 0 || z.onPPZ == 1) {
        const T2Vector W(Vector6(z.ppzPivot.tensor() - z.ppzCenter.tensor()));
        const double distance = W.octahedralShear(engineeringShear);
        // A pivot at the centre leaves the centre where it is.
        if (distance > 0)
            z.ppzCenter.setData(Vector6(z.ppzPivot.tensor() - (z.ppzSize - z.cumTranslationStrain) /
                                                                  distance * W.tensor()));
    }

    const T2Vector W(Vector6(subTrialStrain.tensor() - z.ppzCenter.tensor()));
    const double dot = subStrainIncrement.tensor() && W.tensor();
    if ((W.octahedralShear(engineeringShear) > z.ppzSize && dot > 0) || L1 == 0) {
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
    z.cumTranslationStrain =
        std::max(z.cumTranslationStrain, dragged.octahedralShear(engineeringShear));
    if (z.maxCumDilationStrain != 0)
        L2 *= z.cumDilationStrain / z.maxCumDilationStrain;
    z.cumTranslationStrain = std::min(z.cumTranslationStrain, L2);
}

bool PressureDependMultiYield::crossesCriticalState(const T2Vector& stress) const {
    const Entry& e = entry();
    const double e0 = e.initVoidRatio;
    const double eTrial = e0 + 3 * subTrialStrain.volume() * (1 + e0);
    const double eCommit = e0 + 3 * commitStrain.volume() * (1 + e0);
    const auto critical = [&](double volume) {
        const double ratio = std::abs(volume / atmPressure);
        return e.volLimit3 != 0 ? e.volLimit1 - e.volLimit2 * std::pow(ratio, e.volLimit3)
                                : e.volLimit1 - e.volLimit2 * std::log(ratio);
    };
    const double cTrial = critical(stress.volume());
    const double cCommit = critical(committed.stress.volume());
    const bool sameSide =
        (eCommit < cCommit && eTrial < cTrial) || (eCommit > cCommit && eTrial > cTrial);
    return !sameSide;
}

// Results.

const Vector& PressureDependMultiYield::getStress() const {
    return inSize(trial.stress.tensor(), givesFullSize(), results.vector);
}

const Vector& PressureDependMultiYield::getStrain() const {
    return inSize(commitStrain.tensor(engineeringShear), isThreeDimensional(), results.vector);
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

const Matrix& PressureDependMultiYield::getTangent() const {
    if ((stage() == 1 && e2p == 0) || (stage() == 2 && frozenPress == entry().refPressNeg)) {
        // The switch of the shared stage reaches an object at its first evaluation, tangent or
        // stress, which then starts the stage from its committed state.
        auto& self = const_cast<PressureDependMultiYield&>(*this);
        self.reachStage();
        self.determineTrialState();
    }
    return planeOrFull(tangentOfStage(), givesFullSize(), results.matrix);
}

const Matrix& PressureDependMultiYield::getInitialTangent() const {
    const Entry& e = entry();
    double f = 1;
    if (stage() == 2)
        f = stage2Factor();
    else if (stage() == 1)
        f = confinementFactor(committed.stress);
    return planeOrFull(elasticTangent(f * e.refShearModulus, f * e.refBulkModulus), givesFullSize(),
                       results.matrix);
}

int PressureDependMultiYield::commitState() {
    committed = trial;
    // The committed state is what its record holds: deviators of the tensors' own.
    committed.stress.setData(trial.stress.tensor());
    Liquefaction& z = committed.liquefaction;
    for (T2Vector* tensor : {&z.dilationStress, &z.ppzPivot, &z.ppzCenter, &z.ppzEntryStress})
        tensor->setData(Vector6(tensor->tensor()));
    commitStrain.setData(trialStrain);
    strainIncrement.setZero();
    if (stage() == 1)
        maxCommitPress = std::min(maxCommitPress, committed.stress.volume());
    return 0;
}

int PressureDependMultiYield::revertToLastCommit() {
    trial = committed;
    trialStrain = commitStrain.tensor();
    strainIncrement.setZero();
    return 0;
}

// Stages and parameters.

int PressureDependMultiYield::setParameter(Words words, Parameter& parameter) {
    if (words.size() < 2 || toInt(wordAt(words, 1)) != getTag())
        return -1;
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"updateMaterialStage", stageID},
        {"shearModulus", shearModulusID},
        {"bulkModulus", bulkModulusID},
    };
    for (const auto& [word, id] : ids)
        if (wordAt(words, 0) == word)
            return parameter.addObject(id, *this);
    return -1;
}

int PressureDependMultiYield::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case stageID: entry().loadStage = info.intValue; break;
    case shearModulusID: entry().refShearModulus = info.doubleValue; break;
    case bulkModulusID: entry().refBulkModulus = info.doubleValue; break;
    case fullSizeID:
        if (entry().dimension == 2)
            fullSize = true;
        break;
    default: break;
    }
    return 0;
}

// Responses.

Vector PressureDependMultiYield::committedStressResponse() const {
    const double outerSize = committed.surfaces[numberOfSurfaces()].getSize();
    const double ratio = stage() == 1 && outerSize > 0
                             ? committed.stress.deviatorRatio(entry().apexPress) / outerSize
                             : 0;
    return stressAndRatio(committed.stress.tensor(), ratio, isThreeDimensional());
}

std::unique_ptr<Response> PressureDependMultiYield::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "stresses")) {
        const std::optional<int> count = toInt(wordAt(words, 1));
        if (count && *count >= 3 && *count <= 7)
            return std::make_unique<MaterialResponse>(
                *this, *count + 2,
                stressToRecord(committedStressResponse(), isThreeDimensional(), *count));
        return std::make_unique<MaterialResponse>(*this, stressID, committedStressResponse());
    }
    if (isOneOf(word, "strain", "strains"))
        return std::make_unique<MaterialResponse>(*this, strainID, Vector(getStrain()));
    if (word == "tangent")
        return std::make_unique<MaterialResponse>(*this, tangentID, Matrix(getTangent()));
    if (word == "backbone") {
        const int confinements = static_cast<int>(words.size()) - 1;
        Matrix backbone(numberOfSurfaces() + 1, 2 * confinements);
        for (int j = 0; j < confinements; ++j) {
            backbone(0, 2 * j) = toInt(wordAt(words, j + 1)).value_or(0);
            report(backbone(0, 2 * j), "\n");
        }
        return std::make_unique<MaterialResponse>(*this, backboneID, backbone);
    }
    return nullptr;
}

int PressureDependMultiYield::getResponse(int responseID, Information& info) {
    const Entry& e = entry();
    switch (responseID) {
    case stressID: return info.setVector(committedStressResponse());
    case strainID: return info.setVector(getStrain());
    case tangentID: return info.setMatrix(getTangent());
    case backboneID:
        fillBackbone(info.matrixValue, committed.surfaces, getTag(), e.refShearModulus, e.apexPress,
                     e.refPressNeg, e.pressDependCoe, true);
        return 0;
    default:
        if (responseID >= firstCutStressID && responseID < firstCutStressID + 5)
            return info.setVector(
                stressToRecord(committedStressResponse(), isThreeDimensional(), responseID - 2));
        return -1;
    }
}

// Records.

int PressureDependMultiYield::transfer(Transfer& io) {
    int n = io.sending() ? numberOfSurfaces() : 0;
    Entry received = io.sending() ? entry() : Entry{};
    Entry& e = received;
    // A plane-strain object with full-size results travels with dimension 0.
    int dimension = io.sending() && fullSize ? 0 : e.dimension;
    if (io.id(getDbTag(), tagField(), n, e.loadStage, dimension, materialIndex) < 0)
        return io.fail(-1, "PressureDependMultiYield::sendSelf -- could not send ID\n",
                       "PressureDependMultiYield::recvelf -- could not recv ID\n");
    if (io.receiving() &&
        (n < 1 || n > maxSurfaces || materialIndex < 0 || materialIndex >= maxMaterials ||
         (dimension != 0 && dimension != 2 && dimension != 3)))
        return fail(-1, "PressureDependMultiYield::recvelf -- could not recv ID\n");

    Surfaces& surfaces = committed.surfaces;
    if (io.receiving())
        surfaces.assign(n + 1, MultiYieldSurface());
    SurfaceFields surfaceFields(surfaces);
    Liquefaction& z = committed.liquefaction;
    Vector6 stress = committed.stress.tensor();
    Vector6 strain = commitStrain.tensor();
    Vector6 pivot = z.ppzPivot.tensor(), center = z.ppzCenter.tensor();
    Vector6 entryStress = z.ppzEntryStress.tensor(), dilationStress = z.dilationStress.tensor();
    double atm = atmPressure;
    if (io.vector(getDbTag(), e.rho, e.initVoidRatio, e.refShearModulus, e.refBulkModulus,
                  e.frictionAngle, e.peakShearStra, e.refPressNeg, e.cohesion, e.pressDependCoe,
                  e.phaseTransformAngle, e.contractionParam1, e.dilationParam1, e.dilationParam2,
                  e.volLimit1, e.volLimit2, e.volLimit3, atm, e.liquefactionParam1,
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

    atmPressure = atm;
    committed.stress.setData(stress);
    commitStrain.setData(strain);
    trialStrain = strain;
    strainIncrement.setZero();
    z.ppzPivot.setData(pivot);
    z.ppzCenter.setData(center);
    z.ppzEntryStress.setData(entryStress);
    z.dilationStress.setData(dilationStress);
    surfaceFields.copyTo(surfaces);
    committed.activeSurface = std::clamp(committed.activeSurface, 0, n);
    // The received object stands at its committed state.
    trial = committed;

    if (materialIndex >= static_cast<int>(table.size()))
        table.resize(materialIndex + 1);
    fullSize = dimension == 0;
    e.dimension = fullSize ? 2 : dimension;
    e.numberOfSurfaces = n;
    table[materialIndex] = e;
    return 0;
}

} // namespace velmora
