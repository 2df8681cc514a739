/*
 * Models a bearing in space without material objects: axial, torsional and bending stiffness are
 * computed once from the layers' geometry, and the two shears follow a Bouc-Wen law. Each `update`
 * first finds the axial force, then rescales the shear constants for it in `lawAt`, solves for z
 * and lets `formShear` write the shear forces and tangents. The law is therefore part of the state
 * and is committed with z. Unlike a slope multiplied by the yield displacement, `dzdu` here is
 * dz/du itself.
 */
#include "element/bearing/ElastomericBearingBoucWenMod3d.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/Sign.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingBoucWenMod3d",
                                      .dimension = 3,
                                      .drawing = BearingFrame::Variant::Drawing::None};
constexpr double epsilon = std::numeric_limits<double>::epsilon();
// pi/4 and pi/64, as the bearing was fitted with pi = 3.14159.
constexpr double quarterPi = 0.7853975, piOver64 = 0.04908734375;

} // namespace

ElastomericBearingBoucWenMod3d::ElastomericBearingBoucWenMod3d(int tag, const Parameters& given,
                                                               const BoucWen& shape,
                                                               Geometry geometry)
    : BearingFrame(tag, classTag, frame, std::move(geometry), {}), parameters(given),
      hysteresis(shape) {
    const Parameters& p = parameters;
    // Overrides whatever A the given shape carries.
    hysteresis.A = 1;
    // These constants make the force at u = fy / kInit with z = 1 equal to fy: with alpha1 = 0.1
    // and alpha2 = 0 the hysteresis gives 0.9 fy and the linear spring 0.1 fy.
    initial = {.k0 = p.kInit * (1 - p.alpha1),
               .qYield = p.fy * (1 - p.alpha1 - p.alpha2 * std::pow(p.fy / p.kInit, p.mu - 1)),
               .k2 = p.kInit * p.alpha1,
               .k3 = p.alpha2 * p.kInit};
    // The layers' compression modulus, with the factor of an annulus.
    const double S = (p.D2 - p.D1) / (4 * p.tr);
    const double Tr = p.n * p.tr;
    // n layers have n - 1 plates between them: n = 20, tr = 10 and ts = 3 give Tr = 200 and h =
    // 257.
    const double h = (p.n - 1) * p.ts + Tr;
    double F = 1;
    // Without a hole the ratio would divide by 0, so F stays 1. With one, D2 must exceed D1, as r
    // = 1 makes the denominators 0. For r = 2, F is about -4.33 + 5 = 0.67.
    if (p.D1 >= epsilon) {
        const double r = p.D2 / p.D1;
        F = (r + 1) / ((1 - r) * std::log(r)) + (r * r + 1) / ((r - 1) * (r - 1));
    }
    // Two compliances in series, so the modulus is smaller than either part alone would give.
    const double Ec = 1 / (1 / (6 * p.Gr * S * S * F) + 1.3333333333333333 / p.Kbulk);
    Kv = quarterPi * (p.D2 * p.D2 - p.D1 * p.D1) * Ec / Tr;
    const double I = piOver64 * (std::pow(p.D2, 4) - std::pow(p.D1, 4));
    // h cancels in both lines, leaving Kr = I Ec / (3 Tr) and Kt = 2 I Gr / Tr.
    Kr = (I * h / Tr) * (Ec / 3) / h;
    Kt = (I * h / Tr) * 2 * p.Gr / h;
    // Must come after Kv, Kr and Kt, which the initial stiffness reads.
    start();
}

void ElastomericBearingBoucWenMod3d::setInitialLawStiffness(Matrix& stiffness) const {
    const double shear = hysteresis.A * initial.k0 + initial.k2;
    // The order of the basic system, as in `update`: axial, two shears, torsion, two bendings.
    const std::array<double, 6> diagonal{Kv, shear, shear, Kt, Kr, Kr};
    for (int k = 0; k < 6; ++k)
        stiffness(k, k) = diagonal[k];
}

void ElastomericBearingBoucWenMod3d::startLaw() {
    // A law already set by an update is kept on a restart; a `qYield` of 0 means there is none,
    // and `initial` is taken.
    const Law law = trial.law.qYield != 0 ? trial.law : initial;
    // k0 / qYield is the reciprocal of the yield displacement, so this is dz/du at z = 0.
    const double slope = hysteresis.A * law.k0 / law.qYield;
    trial = committed = {.dzdu = {{{slope, 0}, {0, slope}}}, .law = law};
    ubCommitted = {};
}

// The deformations are saved beside the state because the next `update` overwrites `ub` and needs
// them to form its increment.
void ElastomericBearingBoucWenMod3d::commitLaw() {
    committed = trial;
    for (int k = 0; k < 6; ++k)
        ubCommitted[k] = ub(k);
}

ElastomericBearingBoucWenMod3d::Law ElastomericBearingBoucWenMod3d::lawAt(double axialForce) const {
    const Parameters& p = parameters;
    const double fT = p.b1 + p.b2 * p.T + p.b3 * p.T * p.T + p.b4 * p.T * p.T * p.T;
    // The logarithm has no value without an axial force: then, as without a pressure term, the
    // factor is a2.
    const double area = quarterPi * (p.D2 * p.D2 - p.D1 * p.D1);
    // The absolute value makes tension and compression of the same size give the same factor.
    const double fP =
        p.a1 == 0 || axialForce == 0 ? p.a2 : p.a1 * std::log(std::abs(axialForce / area)) + p.a2;
    const double factor = fT * fP;
    // The factor scales all stiffnesses but not fy, so the yield point moves instead: a factor of
    // 2 halves the displacement fy / (kInit factor) at which the force reaches fy. It must be
    // positive for the power to have a value.
    return {.k0 = p.kInit * (1 - p.alpha1) * factor,
            .qYield =
                p.fy * (1 - p.alpha1 - p.alpha2 * std::pow(p.fy / (p.kInit * factor), p.mu - 1)),
            .k2 = p.kInit * p.alpha1 * factor,
            .k3 = p.alpha2 * p.kInit * factor};
}

int ElastomericBearingBoucWenMod3d::update() {
    // Only the displacements: the law has no rates.
    uLocal.addMatrixVector(0, globalToLocal, gather(&Node::getTrialDisp), 1);
    ub.addMatrixVector(0, localToBasic, uLocal, 1);
    // The axial force comes first because `lawAt` needs it for the shear constants.
    qb(0) = Kv * ub(0);
    kb(0, 0) = Kv;
    const std::array<double, 2> du{ub(1) - ubCommitted[1], ub(2) - ubCommitted[2]};
    trial.law = lawAt(qb(0));
    trial.z = committed.z;
    // A column whose displacement does not move keeps this committed slope.
    trial.dzdu = committed.dzdu;

    if (std::hypot(du[0], du[1]) > 0) {
        const Law& law = trial.law;
        const auto step = hysteresis.step(committed.z, du, law.qYield / law.k0);
        // A failure returns before `formShear`, so the entries for shear, torsion and bending stay
        // as the previous call left them.
        if (const int result = BoucWen::checked(step, "ElastomericBearingBoucWenMod3d"); result < 0)
            return result;
        // If z[0] goes from 0.2 to 0.5 while du[0] is 0.01, `dzdu[0][0]` becomes 30.
        trial.z = step.z;
        // The secant of each column whose displacement moved.
        for (int j = 0; j < 2; ++j)
            if (std::abs(du[j]) > 0)
                for (int i = 0; i < 2; ++i)
                    trial.dzdu[i][j] = (trial.z[i] - committed.z[i]) / du[j];
    }
    // Needs the law, z and slopes of this trial, all set by now.
    formShear();
    qb(3) = Kt * ub(3);
    kb(3, 3) = Kt;
    qb(4) = Kr * ub(4);
    kb(4, 4) = Kr;
    qb(5) = Kr * ub(5);
    kb(5, 5) = Kr;
    return 0;
}

void ElastomericBearingBoucWenMod3d::formShear() {
    const Law& law = trial.law;
    const double mu = parameters.mu;
    for (int j = 0; j < 2; ++j) {
        const double u = ub(1 + j);
        qb(1 + j) = law.qYield * trial.z[j] + law.k2 * u;
        // `qYield` is the factor, not k0, since the slope is not multiplied by the yield
        // displacement.
        kb(1 + j, 1 + j) = law.qYield * trial.dzdu[j][j] + law.k2;
        // Without the power-law spring its tangent, infinite at rest for mu < 1, has no part.
        if (law.k3 != 0) {
            // Raising |u| and restoring the sign keeps the force odd in u; a negative u to a
            // fractional power has no real value.
            qb(1 + j) += law.k3 * sign(u) * std::pow(std::abs(u), mu);
            kb(1 + j, 1 + j) += mu * law.k3 * std::pow(std::abs(u), mu - 1);
        }
    }
    // The shears are coupled only through z, so neither hardening term enters here.
    kb(1, 2) = law.qYield * trial.dzdu[0][1];
    kb(2, 1) = law.qYield * trial.dzdu[1][0];
}

const Vector& ElastomericBearingBoucWenMod3d::getResistingForce() const {
    Vector& force = resistingForce();
    // Loads applied to the element are subtracted from the force of its deformation.
    force.addVector(1, appliedLoad, -1);
    return force;
}

std::unique_ptr<Response>
ElastomericBearingBoucWenMod3d::setLawResponse(std::string_view word, ElementOutput& description) {
    if (isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return description.columns({"z1", "z2"}).vector(HystereticParameter);
    return nullptr;
}

int ElastomericBearingBoucWenMod3d::getLawResponse(int responseID, Information& info) {
    if (responseID != HystereticParameter)
        return -1;
    return info.setVector(Vector{trial.z[0], trial.z[1]});
}

void ElastomericBearingBoucWenMod3d::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    // The constants printed are those of the current trial, already scaled by the axial force, not
    // the given parameters.
    const Law& law = trial.law;
    printHead(out);
    out << "  k0: " << law.k0 << "  qYield: " << law.qYield << "  k2: " << law.k2 << "\n";
    out << "  k3: " << law.k3 << "  mu: " << parameters.mu << "\n";
    out << "  eta: " << hysteresis.eta << "  beta: " << hysteresis.beta
        << "  gamma: " << hysteresis.gamma << "\n";
    printGeometry(out);
    out << "  maxIter: " << hysteresis.maxIter << "  tol: " << hysteresis.tol << "\n";
    printForce(out);
}

int ElastomericBearingBoucWenMod3d::transfer(Transfer& io) {
    // Saving and restoring both fail with -1, each with its own message, and no state is passed.
    return io.fail(
        -1, "ElastomericBearingBoucWenMod3d::sendSelf() - the bearing cannot be saved.\n",
        "ElastomericBearingBoucWenMod3d::recvSelf() - the bearing cannot be restored.\n");
}

} // namespace velmora
