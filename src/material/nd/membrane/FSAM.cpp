/*
 * Computes the stress and tangent of a reinforced concrete panel from uniaxial laws: two steels
 * along x and y, and concretes along principal or crack directions. `determineState` picks one of
 * three states by the crack flags; each turns the panel strain into uniaxial strains, drives the
 * laws, softens the concrete, and turns the result back to x and y, where `combine` adds the
 * steel. Once cracked, friction along the cracks and dowel action join in. Cracks form in
 * `commitState`, never during a trial, and the flags and angles then steer later trials. The
 * uniaxial laws hold their own histories, so they must be committed and reverted together with the
 * panel state.
 */
#include "material/nd/membrane/FSAM.h"

#include "core/Error.h"
#include "core/numeric/EigenViews.h"
#include "core/stream/DummyStream.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"
#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Vector3 = FixedVector<3>;
using Matrix3 = FixedMatrix<3>;

constexpr double pi = 3.1415926535;
constexpr double halfPi = pi / 2;

/// The strain (exx, eyy, gxy) as the state determination sees it: a shear of exactly 0 is taken
/// as 1e-20, so that the principal angle is defined.
Vector3 seenStrain(const std::array<double, 3>& strain) {
    // With no shear and unequal normal strains, `stateWithoutCrack` would otherwise divide 0 by
    // sin(0). With 1e-20 the ratio tends to half the strain difference, and the principal strains
    // come out as exx and eyy.
    return {strain[0], strain[1], strain[2] == 0 ? 1e-20 : strain[2]};
}

/// The normal strain along `angle`, and its derivative with respect to (exx, eyy, gxy).
double normalStrain(double angle, const Vector3& e) {
    return (e(0) + e(1)) / 2 + (e(0) - e(1)) / 2 * std::cos(2 * angle) +
           e(2) / 2 * std::sin(2 * angle);
}
Vector3 normalGradient(double angle) {
    // The normal strain is linear in (exx, eyy, gxy), so this gradient depends on the angle alone:
    // (1, 0, 0) at angle 0 and, up to rounding, (0, 1, 0) at a quarter turn.
    const double c = std::cos(2 * angle), s = std::sin(2 * angle);
    return {0.5 + 0.5 * c, 0.5 - 0.5 * c, 0.5 * s};
}

/// The engineering shear strain in the frame turned by `angle`, and its derivative.
double shearStrain(double angle, const Vector3& e) {
    return -(e(0) - e(1)) * std::sin(2 * angle) + e(2) * std::cos(2 * angle);
}
Vector3 shearGradient(double angle) {
    const double c = std::cos(2 * angle), s = std::sin(2 * angle);
    return {-s, s, c};
}

double perpendicular(double angle) {
    // The quarter turn goes towards zero or past it, so an angle within plus or minus pi / 2 gives
    // another in that range: 0.3 becomes about -1.271, and -0.3 becomes about 1.271.
    return angle >= 0 ? angle - halfPi : angle + halfPi;
}

/// Takes (sa, sb, t) along `angle` and across it back to x and y.
Matrix3 turnBack(double angle) {
    const double c = std::cos(2 * angle), s = std::sin(2 * angle);
    // The columns are the gradients of the two normal strains and of the shear strain in the
    // turned frame. Stress is thus turned back by the transpose of the matrix that turns strain,
    // and the two must be changed together.
    Matrix3 T;
    T << 0.5 + 0.5 * c, 0.5 - 0.5 * c, -s, 0.5 - 0.5 * c, 0.5 + 0.5 * c, s, 0.5 * s, -0.5 * s, c;
    return T;
}

// beta_s = 1 / (1 + 0.27 (-e_t / epsPeak - 0.37)), none for a tensile stress or transverse
// strain; the damage 1 - 0.4 r of the deepest transverse compression r = h / epsPeak.
FSAM::Softened soften(double stress, double tangent, double transverse, double record,
                      double epsPeak) {
    // With epsPeak = -0.002 and a transverse strain of 0.002 the ratio is 1, so betaS = 1 / (1 +
    // 0.27 * 0.63), about 0.855. Below a ratio of 0.37 the formula exceeds 1 and the cap below
    // applies.
    double betaS = 1 / (1 + 0.27 * (-transverse / epsPeak - 0.37));
    // This is the derivative of betaS by the transverse strain. It is negative because epsPeak is:
    // more transverse tension means a weaker strut.
    double slope = 0.27 * betaS * betaS / epsPeak;
    if (betaS > 1 || transverse < 0 || stress > 0) {
        betaS = 1;
        slope = 0;
    }
    // Compression is negative, so the minimum is the deepest value so far. A depth of -0.001 with
    // epsPeak = -0.002 gives r = 0.5 and a damage factor of 0.8; with r capped at 1 the factor
    // does not fall below 0.6.
    const double deepest = std::min(transverse, record);
    const double r = std::min(deepest / epsPeak, 1.0);
    const double beta = (1 - 0.4 * r) * betaS;
    return {beta * stress, beta * tangent, slope * stress, deepest};
}

// The shear stress on a crack with its derivatives by the sliding strain and by the normal stress,
// which the callers chain into the tangent.
struct Interlock {
    double stress, bySliding, byNormal;
};

// Friction along a crack: the stress follows k (s - sc) from the committed one within mu |sn|,
// and nothing is carried while the crack is open in the direction of sliding.
Interlock interlock(double sliding, double committedSliding, double committedStress, double normal,
                    double k, double mu) {
    const double elastic = committedStress + k * (sliding - committedSliding);
    // Without a change in sliding, the prediction is the committed stress. The normal stress may
    // still have changed, so both friction limits are tested.
    if (sliding == committedSliding) {
        if (normal >= 0)
            return {0, 0, 0};
        // The normal stress is negative in compression, so -mu * normal is the positive limit.
        // With normal = -10 and mu = 0.2 the limit is 2: a prediction of 2.5 gives 2, with a
        // derivative of -0.2 by the normal stress and none by sliding.
        if (elastic > -mu * normal)
            return {-mu * normal, 0, -mu};
        if (elastic < mu * normal)
            return {mu * normal, 0, mu};
        return {elastic, k, 0};
    }
    if (sliding > committedSliding) {
        if (normal >= 0)
            return {0, 0, 0};
        return elastic > -mu * normal ? Interlock{-mu * normal, 0, -mu} : Interlock{elastic, k, 0};
    }
    if (normal > 0)
        return {0, 0, 0};
    return elastic < mu * normal ? Interlock{mu * normal, 0, mu} : Interlock{elastic, k, 0};
}

/// The panel stress and tangent: the concrete's and the steels' parts.
void combine(FSAMState& t, const Vector3& concrete, const Matrix3& K,
             const std::array<double, 3>& steelStress, const std::array<double, 9>& steelTangent) {
    view<3>(t.concreteStress) = concrete;
    t.steelStress = steelStress;
    // The steel part arrives already weighted by rouX and rouY and with the dowel shear included,
    // so it is simply added.
    view<3>(t.stress) = concrete + view<3>(steelStress);
    view<3, 3>(t.tangent) = K + view<3, 3>(steelTangent);
}

} // namespace

FSAM::FSAM(int tag, const Parameters& parameters, const UniaxialMaterial& steelX,
           const UniaxialMaterial& steelY, const UniaxialMaterial& concrete)
    : PlaneStressLaw(tag, parameters) {
    // The order of these pushes must match the Law indices that the other methods use: steels,
    // uncracked concretes, then four struts.
    componentMaterials.push_back(steelX.getCopy());
    componentMaterials.push_back(steelY.getCopy());
    // Two slots stay empty because their envelope is built from parameters that `learnLaws` has
    // yet to read from a strut. They must be filled before anything loops over all the laws.
    componentMaterials.emplace_back();
    componentMaterials.emplace_back();
    for (int strut = 0; strut < 4; ++strut)
        componentMaterials.push_back(concrete.getCopy());
    if (!learnLaws())
        fatalError(" FSAM::FSAM - failed to set appropriate materials tag: ", tag, "\n");
    // Written as a negation so that NaN is refused as well. `soften` divides by this strain and
    // relies on its sign.
    if (!(epsPeak < 0))
        fatalError("WARNING nDMaterial FSAM ", tag,
                   " - the peak strain of the concrete must be negative\n");
    // The concretes before cracking follow the monotonic envelopes of the strut law.
    const Vector& v = inputParameters->getInformation().vectorValue;
    // `learnLaws` has made sure of at least ten entries, so index 9 exists.
    const ConcreteCM::Parameters envelope{.fpcc = v(1),
                                          .epcc = v(2),
                                          .Ec = v(3),
                                          .rc = v(4),
                                          .xcrn = v(5),
                                          .ft = v(6),
                                          .et = v(7),
                                          .rt = v(8),
                                          .xcrp = v(9),
                                          .mon = true};
    componentMaterials[Concrete1] = std::make_unique<ConcreteCM>(-1111, envelope);
    componentMaterials[Concrete2] = std::make_unique<ConcreteCM>(-2222, envelope);
    // This comes last because it calls each of the eight laws, two of which were empty until just
    // above.
    revertToStart();
}

bool FSAM::learnLaws() {
    if (componentMaterials.size() != 8 || !componentMaterials[StrutA1] ||
        !componentMaterials[StrutA2])
        return false;
    DummyStream quiet;
    const std::string_view crackingWord = "getCommittedCyclicCrackingConcreteStrain";
    const std::string_view parametersWord = "getInputParameters";
    // The cracking strain is asked of StrutA2, the law that follows the strain across the first
    // crack angle, the same strain that `commitState` compares with it. Both responses belong to
    // particular law objects, so they have to be fetched again when the laws are replaced.
    crackingStrain = componentMaterials[StrutA2]->setResponse(Words(&crackingWord, 1), quiet);
    inputParameters = componentMaterials[StrutA1]->setResponse(Words(&parametersWord, 1), quiet);
    if (!crackingStrain || !inputParameters)
        return false;
    // The vector is filled by this call, so its size and entries may be read only afterwards.
    inputParameters->getResponse();
    const Vector& concreteParams = inputParameters->getInformation().vectorValue;
    if (concreteParams.Size() < 10)
        return false;
    epsPeak = concreteParams(2);
    epsCrack = concreteParams(7);
    Ec = componentMaterials[StrutA1]->getInitialTangent();
    EsX0 = componentMaterials[SteelX]->getInitialTangent();
    EsY0 = componentMaterials[SteelY]->getInitialTangent();
    return true;
}

std::array<double, 9> FSAM::initialStiffness() const {
    const Parameters& p = parameters;
    // A diagonal matrix: the directions are uncoupled before loading. With rouX = 0.01, EsX0 =
    // 200000 and Ec = 30000 the first entry is 2000 + 30000 = 32000, and the shear entry is 15000.
    return {p.rouX * EsX0 + Ec, 0, 0, 0, p.rouY * EsY0 + Ec, 0, 0, 0, Ec / 2};
}

FSAM::State FSAM::initialState() const {
    State state;
    state.tangent = initialStiffness();
    return state;
}

std::unique_ptr<NDMaterial> FSAM::getCopy() const {
    // The constructor copies the laws and then takes them back to the start, so the copy is an
    // uncracked panel whatever state this one is in.
    return std::make_unique<FSAM>(getTag(), parameters, *componentMaterials[SteelX],
                                  *componentMaterials[SteelY], *componentMaterials[StrutA1]);
}

int FSAM::determineState() {
    lawStatus = {};
    int status = 0;
    if (!trial.crackFlag1)
        stateWithoutCrack();
    else if (!trial.crackFlag2)
        stateWithOneCrack();
    else
        stateWithTwoCracks();
    // All eight laws are looked at, including those that the current crack state does not drive,
    // so a non-finite stress in an idle one also fails the trial.
    for (const auto& law : componentMaterials)
        if (!std::isfinite(law->getStress()))
            status = -1;
    // A law's own error code takes precedence over the general -1 for results that are not finite.
    if (lawStatus.result() < 0)
        return lawStatus.result();
    return status < 0 || !isFinite(trial.stress) ? -1 : 0;
}

void FSAM::setSteels(int cracks, std::array<double, 3>& stress, std::array<double, 9>& tangent) {
    const Parameters& p = parameters;
    State& t = trial;
    const Vector3 e = seenStrain(t.strain);
    UniaxialMaterial& x = *componentMaterials[SteelX];
    UniaxialMaterial& y = *componentMaterials[SteelY];
    lawStatus += x.setTrialStrain(normalStrain(0, e), 0.0);
    lawStatus += y.setTrialStrain(normalStrain(-halfPi, e), 0.0);
    const double kd = p.alfadow * EsY0;
    const double dowel = kd * t.strain[2];
    stress = {p.rouX * x.getStress(), p.rouY * y.getStress(), cracks * p.rouY * dowel};
    tangent = {p.rouX * x.getTangent(), 0, 0, 0, p.rouY * y.getTangent(), 0, 0, 0,
               cracks * p.rouY * kd};
    t.steelX = {t.strain[0], x.getStress()};
    t.steelY = {t.strain[1], y.getStress()};
}

FSAM::Strut FSAM::setStrut(Law law, int record, double strain, double transverse) {
    UniaxialMaterial& concrete = *componentMaterials[law];
    lawStatus += concrete.setTrialStrain(strain, 0.0);
    // The depth is compared with the committed record, so a trial that is given up leaves no trace
    // in the damage.
    const Softened softened = soften(concrete.getStress(), concrete.getTangent(), transverse,
                                     committed.records[record], epsPeak);
    trial.records[record] = softened.record;
    // Both stresses go back: the law's own for the recorded strain-stress pairs, the softened one
    // for the panel.
    return {concrete.getStress(), softened};
}

// Two concretes along the principal strains (a = 1/2 atan(g / (exx - eyy))), each softened by the
// other; the tangent follows the principal angle too.
void FSAM::stateWithoutCrack() {
    State& t = trial;
    const Vector3 e = seenStrain(t.strain);
    const double d = e(0) - e(1);
    // A plain arctangent keeps alpha within plus or minus pi / 4, so e1 belongs to the axis nearer
    // x and need not be the larger strain. Strains (0.001, 0.003, 0.002) give alpha = -pi / 8, e1
    // about 0.00059 and e2 about 0.00341.
    const double alpha = 0.5 * std::atan(e(2) / d);
    const double mean = (e(0) + e(1)) / 2;
    const double e1 = mean + e(2) / (2 * std::sin(2 * alpha));
    const double e2 = mean - e(2) / (2 * std::sin(2 * alpha));
    t.principalAngle = alpha;
    t.principalStrain1 = e1;
    t.principalStrain2 = e2;
    std::array<double, 3> steelStress;
    std::array<double, 9> steelTangent;
    setSteels(0, steelStress, steelTangent);

    const Strut c1 = setStrut(Concrete1, State::Concrete1, e1, e2);
    const Strut c2 = setStrut(Concrete2, State::Concrete2, e2, e1);
    const Softened& s1 = c1.softened;
    const Softened& s2 = c2.softened;

    const Matrix3 T = turnBack(alpha);
    // The shear entry is zero because these axes are principal.
    const Vector3 concrete = T * Vector3(s1.stress, s2.stress, 0);
    // e1 and e2 are stationary in the angle, so only the turning back sees it change.
    const Vector3 d1 = normalGradient(alpha);
    const Vector3 d2 = normalGradient(alpha + halfPi);
    Matrix3 rows;
    // Each stress depends on both principal strains: on its own through the law's tangent, and on
    // the other through the softening.
    rows.row(0) = (s1.byOwn * d1 + s1.byTransverse * d2).transpose();
    rows.row(1) = (s2.byOwn * d2 + s2.byTransverse * d1).transpose();
    rows.row(2).setZero();
    const double difference = s1.stress - s2.stress;
    const double twoAlpha = 2 * alpha;
    // This is the derivative of the turned-back stress by alpha at fixed principal stresses; it
    // vanishes when the two are equal.
    const Vector3 byAngle(-difference * std::sin(twoAlpha), difference * std::sin(twoAlpha),
                          difference * std::cos(twoAlpha));
    const double spread = d * d + e(2) * e(2);
    // The derivative of alpha by (exx, eyy, gxy). With equal normal strains and no shear the
    // denominator is still 1e-40, thanks to `seenStrain`.
    const Vector3 dAlpha(-0.5 * e(2) / spread, 0.5 * e(2) / spread, 0.5 * d / spread);
    const Matrix3 K = T * rows + byAngle * dAlpha.transpose();

    combine(t, concrete, K, steelStress, steelTangent);
    // At exactly zero strain the principal angle would rest on the substituted shear alone, so the
    // tangent is set to the initial stiffness.
    if (t.strain == std::array<double, 3>{})
        t.tangent = initialStiffness();
    t.concrete1 = {e1, c1.stress};
    t.concrete2 = {e2, c2.stress};
    t.interlock1 = t.interlock2 = {};
}

// Struts along and across the crack, with the aggregate interlock along it and the dowel.
void FSAM::stateWithOneCrack() {
    State& t = trial;
    const State& c = committed;
    const Vector3 e = seenStrain(t.strain);
    const double theta = t.crackAngle1;
    // The crack angle is fixed once the crack exists, so the tangent here needs no term for a
    // turning frame, unlike the uncracked state.
    const double across = perpendicular(theta);
    const double ea = normalStrain(theta, e);
    const double eb = normalStrain(across, e);
    const double s1 = shearStrain(theta, e);
    // Kept for `commitState`, which compares it with the cyclic cracking strain to decide on the
    // second crack.
    t.perpStrain = eb;
    std::array<double, 3> steelStress;
    std::array<double, 9> steelTangent;
    setSteels(1, steelStress, steelTangent);

    const Strut a1 = setStrut(StrutA1, State::A1, ea, eb);
    const Strut a2 = setStrut(StrutA2, State::A2, eb, ea);
    const Softened& sa = a1.softened;
    const Softened& sb = a2.softened;
    // The softened stress along the crack angle is the normal stress of the friction law. Sliding
    // and shear stress are measured from the committed ones, so repeated trials do not add up.
    const Interlock lock =
        interlock(s1, c.slidingStrain[0], c.interlockStress[0], sa.stress, 0.4 * Ec, parameters.nu);
    t.slidingStrain[0] = s1;
    t.interlockStress[0] = lock.stress;

    const Matrix3 T = turnBack(theta);
    const Vector3 da = sa.byOwn * normalGradient(theta) + sa.byTransverse * normalGradient(across);
    const Vector3 db = sb.byOwn * normalGradient(across) + sb.byTransverse * normalGradient(theta);
    Matrix3 rows;
    rows.row(0) = da.transpose();
    rows.row(1) = db.transpose();
    // When friction is at its limit the shear follows the normal stress, so its derivative passes
    // through `da`; in the elastic branch it follows the sliding strain with 0.4 Ec.
    rows.row(2) = (lock.bySliding * shearGradient(theta) + lock.byNormal * da).transpose();
    const Vector3 concrete = T * Vector3(sa.stress, sb.stress, lock.stress);

    combine(t, concrete, T * rows, steelStress, steelTangent);
    t.concrete1 = {ea, a1.stress};
    t.concrete2 = {eb, a2.stress};
    t.interlock1 = {s1, lock.stress};
    t.interlock2 = {};
}

// Two pairs of struts; the struts across the cracks carry no panel stress and enter only
// through the interlocks they bound.
void FSAM::stateWithTwoCracks() {
    State& t = trial;
    const State& c = committed;
    const Vector3 e = seenStrain(t.strain);
    const double theta1 = t.crackAngle1, across1 = perpendicular(theta1);
    const double theta2 = t.crackAngle2, across2 = perpendicular(theta2);
    const double ea1 = normalStrain(theta1, e), ea2 = normalStrain(across1, e);
    const double eb1 = normalStrain(theta2, e), eb2 = normalStrain(across2, e);
    const double s1 = shearStrain(theta1, e), s2 = shearStrain(theta2, e);
    std::array<double, 3> steelStress;
    std::array<double, 9> steelTangent;
    setSteels(2, steelStress, steelTangent);

    // Within each pair a strut takes its partner's strain as the transverse one, so the order of
    // the last two arguments swaps from line to line.
    const Strut a1 = setStrut(StrutA1, State::A1, ea1, ea2);
    const Strut a2 = setStrut(StrutA2, State::A2, ea2, ea1);
    const Strut b1 = setStrut(StrutB1, State::B1, eb1, eb2);
    const Strut b2 = setStrut(StrutB2, State::B2, eb2, eb1);
    const Softened& sa1 = a1.softened;
    const Softened& sa2 = a2.softened;
    const Softened& sb1 = b1.softened;
    const Softened& sb2 = b2.softened;
    const double k = 0.4 * Ec;
    // The first strut of each pair supplies the normal stress for its own crack's friction, and
    // each crack has its own committed sliding and stress.
    const Interlock lock1 =
        interlock(s1, c.slidingStrain[0], c.interlockStress[0], sa1.stress, k, parameters.nu);
    const Interlock lock2 =
        interlock(s2, c.slidingStrain[1], c.interlockStress[1], sb1.stress, k, parameters.nu);
    t.slidingStrain = {s1, s2};
    t.interlockStress = {lock1.stress, lock2.stress};

    const Matrix3 T1 = turnBack(theta1), T2 = turnBack(theta2);
    // Row 0 stays zero in both, matching the zero first entries of the stress vectors below.
    Matrix3 rows1 = Matrix3::Zero(), rows2 = Matrix3::Zero();
    rows1.row(1) = (sa2.byOwn * normalGradient(across1) + sa2.byTransverse * normalGradient(theta1))
                       .transpose();
    rows1.row(2) = (lock1.bySliding * shearGradient(theta1)).transpose();
    rows2.row(1) = (sb2.byOwn * normalGradient(across2) + sb2.byTransverse * normalGradient(theta2))
                       .transpose();
    rows2.row(2) = (lock2.bySliding * shearGradient(theta2)).transpose();
    const Vector3 concrete =
        T1 * Vector3(0, sa2.stress, lock1.stress) + T2 * Vector3(0, sb2.stress, lock2.stress);

    combine(t, concrete, T1 * rows1 + T2 * rows2, steelStress, steelTangent);
    t.concrete1 = {ea1, a1.stress};
    t.concrete2 = {ea2, a2.stress};
    t.interlock1 = {s1, lock1.stress};
    t.interlock2 = {s2, lock2.stress};
}

// Cracks form here, from the state of the trial: the first once the larger principal strain
// passes the cracking strain, the second once the strain across the first passes the cyclic
// cracking strain of its strut. The state is determined again only when a crack forms.
int FSAM::commitState() {
    const auto commitLaws = [this] {
        int status = 0;
        for (const auto& law : componentMaterials)
            status = std::min(status, law->commitState());
        return status;
    };
    State& t = trial;
    int status = 0;
    if (!t.crackFlag1) {
        if (epsCrack <= std::max(t.principalStrain1, t.principalStrain2)) {
            const double alpha = t.principalAngle;
            // The strain along alpha tells which principal strain lies there, as e1 may be the
            // smaller one. With alpha = -pi / 8, e1 = 0.00059 and e2 = 0.00341 it equals e1, so
            // the angle is turned by a quarter to about 1.178. crackAngle1 thus points along the
            // larger strain.
            const double g = normalStrain(alpha, seenStrain(t.strain));
            const double e1 = t.principalStrain1, e2 = t.principalStrain2;
            const bool towardsSmaller = (std::abs(g - e2) <= std::abs(g - e1) && e2 < e1) ||
                                        (std::abs(g - e2) > std::abs(g - e1) && e1 < e2);
            State base = t;
            base.crackFlag1 = true;
            base.crackAngle1 = towardsSmaller ? perpendicular(alpha) : alpha;
            base.records[State::A1] = t.records[State::Concrete1];
            base.records[State::A2] = t.records[State::Concrete2];
            // The cracked state reads sliding, interlock stress and records from `committed`, so
            // the new base goes there as well as into `trial` before the state is determined.
            committed = base;
            trial = base;
            stateWithOneCrack();
        }
        status = commitLaws();
    } else if (!t.crackFlag2) {
        // The laws are committed before the question below because the strut answers with its
        // committed cyclic cracking strain, which this step may have moved.
        status = commitLaws();
        crackingStrain->getResponse();
        if (t.perpStrain >= crackingStrain->getInformation().doubleValue) {
            State base = t;
            base.crackFlag2 = true;
            base.crackAngle2 = perpendicular(t.crackAngle1);
            // The second pair of struts begins without any recorded transverse compression, and so
            // without damage.
            base.records[State::B1] = base.records[State::B2] = 0;
            committed = base;
            trial = base;
            stateWithTwoCracks();
            // The struts of the second pair received their first strain just above, so the laws
            // are committed once more to take it in.
            status = std::min(status, commitLaws());
        }
    } else {
        status = commitLaws();
    }
    // This pair is what the "cracking_angles" response reports, so it is refreshed before the
    // trial is copied.
    trial.crackAngles = {trial.crackAngle1, trial.crackAngle2};
    committed = trial;
    return status;
}

int FSAM::revertToLastCommit() {
    int status = 0;
    // The laws go back along with the panel state; otherwise the next trial would mix their
    // uncommitted history with committed records.
    for (const auto& law : componentMaterials)
        status = std::min(status, law->revertToLastCommit());
    trial = committed;
    return status;
}

// Back to a new panel: uncracked, with no records.
int FSAM::revertToStart() {
    int status = 0;
    for (const auto& law : componentMaterials)
        status = std::min(status, law->revertToStart());
    PlaneStressLaw::revertToStart();
    return status;
}

namespace {

struct FSAMResponse {
    const char* word;
    const char* capitalised;
    int size;
};

// The identifier is this number plus the row in the table: row 4, "strain_stress_steelX", is 105,
// and the last row, 10, is 111. The cases in `getResponse` rely on that order, so a row put in the
// middle would shift those after it.
constexpr int firstResponse = 101;
constexpr FSAMResponse responses[] = {
    {"panel_strain", "Panel_strain", 3},
    {"panel_stress", "Panel_Stress", 3},
    {"panel_stress_concrete", "Panel_Stress_Concrete", 3},
    {"panel_stress_steel", "Panel_Stress_Steel", 3},
    {"strain_stress_steelX", "Strain_Stress_SteelX", 2},
    {"strain_stress_steelY", "Strain_Stress_SteelY", 2},
    {"strain_stress_concrete1", "Strain_Stress_Concrete1", 2},
    {"strain_stress_concrete2", "Strain_Stress_Concrete2", 2},
    {"strain_stress_interlock1", "Strain_Stress_Interlock1", 2},
    {"strain_stress_interlock2", "Strain_Stress_Interlock2", 2},
    {"cracking_angles", "Cracking_Angles", 2},
};

} // namespace

std::unique_ptr<Response> FSAM::setResponse(Words words, VLM_Stream& output) {
    if (!words.empty())
        for (int k = 0; k < static_cast<int>(std::size(responses)); ++k)
            if (words[0] == responses[k].word || words[0] == responses[k].capitalised)
                return std::make_unique<MaterialResponse>(*this, firstResponse + k,
                                                          Vector(responses[k].size));
    // An empty request or a word that is not in the table is left to the base class.
    return NDMaterial::setResponse(words, output);
}

// Each value is that of the last commit.
int FSAM::getResponse(int responseID, Information& info) {
    const State& c = committed;
    const auto pair = [&](const std::array<double, 2>& values) {
        return info.setVector({values[0], values[1]});
    };
    const auto triple = [&](const std::array<double, 3>& values) {
        return info.setVector({values[0], values[1], values[2]});
    };
    switch (responseID) {
    case 101: return triple(c.strain);
    case 102: return triple(c.stress);
    case 103: return triple(c.concreteStress);
    case 104: return triple(c.steelStress);
    case 105: return pair(c.steelX);
    case 106: return pair(c.steelY);
    case 107: return pair(c.concrete1);
    case 108: return pair(c.concrete2);
    case 109: return pair(c.interlock1);
    case 110: return pair(c.interlock2);
    case 111: return pair(c.crackAngles);
    default: return NDMaterial::getResponse(responseID, info);
    }
}

void FSAM::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    const State& c = committed;
    stream << "\nFSAM, nDMaterial tag: " << getTag() << "\n";
    stream << "density: " << p.rho << "\n";
    stream << "roux: " << p.rouX << ", rouy: " << p.rouY << "\n";
    stream << "nu: " << p.nu << ", alphadow: " << p.alfadow << "\n";
    stream << "Strain and stress of the uniaxial materials:"
           << "\n";
    // The labels follow the order of the laws, one for each of the eight. The values printed with
    // them are the laws' present ones, without softening, while the crack angles and panel values
    // below are those of the last commit.
    const char* labels[] = {
        " Steel X: Strain = ",       " Steel Y: Strain = ",       " Concrete 1-A1: Strain = ",
        " Concrete 1-A2: Strain = ", " Concrete 2-A1: Strain = ", " Concrete 2-A2: Strain = ",
        " Concrete 2-B1: Strain = ", " Concrete 2-B2: Strain = "};
    for (std::size_t k = 0; k < componentMaterials.size(); ++k)
        stream << labels[k] << componentMaterials[k]->getStrain()
               << ", Stress = " << componentMaterials[k]->getStress() << "\n";
    stream << " Crack Angle 1 = " << c.crackAngle1 << "\n";
    stream << " Crack Angle 2 = " << c.crackAngle2 << "\n";
    stream << "Panel strains:"
           << "\n";
    stream << " EpsX = " << c.strain[0] << ", EpsY = " << c.strain[1]
           << ", GammaXY = " << c.strain[2] << "\n";
    stream << "Panel stresses:"
           << "\n";
    stream << " SigX = " << c.stress[0] << ", SigY = " << c.stress[1] << ", TauXY = " << c.stress[2]
           << "\n";
}

// The six scalars, then the committed crack state, records and results; the laws' keys; the laws.
int FSAM::transfer(Transfer& io) {
    Parameters& p = parameters;
    if (const int result = io.vector(getDbTag(), tagField(), p.rho, p.rouX, p.rouY, p.nu, p.alfadow,
                                     committed.fields());
        result < 0) {
        if (io.sending())
            return fail(result, "WARNING FSAM::sendSelf() - ", getTag(),
                        " failed to send Vector\n");
        return fail(result, "WARNING FSAM::recvSelf() - failed to receive Vector\n");
    }
    constexpr int laws = 8;
    std::vector<int> classTags(laws), dbTags(laws);
    // The sender fills in the class tag and key of each law; a receiver leaves the zeros to be
    // overwritten by the record.
    if (io.sending()) {
        for (int k = 0; k < laws; ++k) {
            const MemberKey key = io.keyOf(componentMaterials[k]);
            classTags[k] = key.classTag;
            dbTags[k] = key.dbTag;
        }
    }
    if (const int result = io.id(getDbTag(), classTags, dbTags); result < 0)
        return fail(result, "WARNING FSAM", io.pick("::sendSelf() - ", "::recvSelf() - "), getTag(),
                    io.pick(" failed to send ID\n", " failed to receive ID\n"));
    // A receiver may start with no laws at all, so the slots are made before each law is created
    // from its key and then reads its own data.
    componentMaterials.resize(laws);
    for (int k = 0; k < laws; ++k) {
        if (!io.recreate(componentMaterials[k], MemberKey{classTags[k], dbTags[k]}))
            return fail(-1, "FSAM::recvSelf() - material ", k, "failed to create\n");
        if (const int result = componentMaterials[k]->transfer(io); result < 0) {
            if (io.sending())
                return fail(result, "FSAM::sendSelf() - ", getTag(),
                            " failed to send its Material\n");
            return fail(result, "FSAM::recvSelf() - material ", k, "failed to recv itself\n");
        }
    }
    if (io.receiving()) {
        // Peak and cracking strains, initial moduli and the two responses are not in the record;
        // they are taken anew from the laws just received.
        if (!learnLaws())
            return fail(-1, " FSAM::FSAM - failed to set appropriate materials tag: ", getTag(),
                        "\n");
        trial = committed;
    }
    return 0;
}

} // namespace velmora
