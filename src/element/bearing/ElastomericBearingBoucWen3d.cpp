/*
 * Models a bearing in space whose two shears share one hysteresis, so that movement in one
 * direction changes the force in the other. `updateLaw` forms the increment of both shears since
 * the last commit and `integrate` solves for the pair z, from which it derives forces and a 2 by 2
 * tangent. `showShear` places these at entries 1 and 2 of the frame's basic force and stiffness.
 * Commit, revert and transfer work on whole states, so z, slope, force and tangent stay consistent
 * with each other.
 */
#include "element/bearing/ElastomericBearingBoucWen3d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

#include <limits>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingBoucWen3d", .dimension = 3};
constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// A tangent entry beyond 1 in size is cut to 1, on the diagonal always of positive sign.
double limited(double entry, bool onDiagonal) {
    // An entry of 0.7 passes unchanged; -2.5 turns into 1 on the diagonal but keeps its sign as -1
    // elsewhere.
    if (std::abs(entry) <= 1)
        return entry;
    return onDiagonal ? 1.0 : sign(entry);
}

} // namespace

ElastomericBearingBoucWen3d::ElastomericBearingBoucWen3d() : BearingFrame(classTag, frame) {}

ElastomericBearingBoucWen3d::ElastomericBearingBoucWen3d(
    int tag, const ShearStrength::Parameters& parameters, const BoucWen& hysteresis,
    Geometry geometry, std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials),
      strength(ShearStrength::from(parameters)), hysteresis(hysteresis) {
    // The base class and both law members are complete by now, as the starting stiffness requires.
    start();
}

void ElastomericBearingBoucWen3d::setInitialLawStiffness(Matrix& stiffness) const {
    // Both directions have the same stiffness and no coupling at the start, since z is still 0.
    stiffness(1, 1) = stiffness(2, 2) = hysteresis.A * strength.k0 + strength.k2;
}

void ElastomericBearingBoucWen3d::startLaw() {
    const double A = hysteresis.A;
    const double initial = A * strength.k0 + strength.k2;
    // Only the slopes and tangents are named; the other members take their defaults. At z = 0 the
    // slope is A, and k0 times it plus k2 is the tangent.
    trial = committed = {.dzdu = {{{A, 0}, {0, A}}}, .tangent = {{{initial, 0}, {0, initial}}}};
    showShear();
}

void ElastomericBearingBoucWen3d::revertLaw() {
    trial = committed;
    showShear();
}

// Shifts the indices by one, as entry 0 is not a shear: `tangent[0][1]` goes to `kb(1, 2)`. All
// four entries are copied because the tangent need not be symmetric.
void ElastomericBearingBoucWen3d::showShear() {
    for (int i = 0; i < 2; ++i) {
        qb(1 + i) = trial.force[i];
        for (int j = 0; j < 2; ++j)
            kb(1 + i, 1 + j) = trial.tangent[i][j];
    }
}

int ElastomericBearingBoucWen3d::updateLaw() {
    // A step that leaves the shear where it was committed keeps the committed shear state.
    trial = committed;
    trial.u = {ub(1), ub(2)};
    const Pair du{trial.u[0] - committed.u[0], trial.u[1] - committed.u[1]};
    // Increments no longer than about 2.2e-16 count as rest: z, force and tangent stay committed,
    // and the ratios of two tiny increments are never formed.
    const int result = std::hypot(du[0], du[1]) > epsilon ? integrate(du) : 0;
    showShear();
    return result;
}

int ElastomericBearingBoucWen3d::integrate(const Pair& du) {
    const double uy = strength.qYield / strength.k0;
    const auto step = hysteresis.step(committed.z, du, uy);
    // On either failure `trial` still has the committed z and forces, and the negative code goes
    // back through `updateLaw`.
    if (step.outcome == BoucWen::Outcome::SingularJacobian)
        return fail(-1, "WARNING: ElastomericBearingBoucWen3d::update() - ",
                    "zero Jacobian in Newton-Raphson scheme for hysteretic ",
                    "evolution parameter z.\n");
    if (step.outcome == BoucWen::Outcome::NotConverged)
        return fail(-2, "WARNING: ElastomericBearingBoucWen3d::update() - ",
                    "did not find the hysteretic evolution parameters z after ", step.iterations,
                    " iterations and norm: ", step.correction, "\n");

    const auto [z0, z1] = step.z;
    const double A = hysteresis.A;
    // The common factor |z|^(eta-2) w of the law. `step.n` stands in for |z| because it is never
    // 0, which a negative exponent needs.
    const double c = std::pow(step.n, hysteresis.eta - 2) * step.w;
    // Dividing the law by du[0] or du[1] gives the columns, with the other increment as a ratio. A
    // shear at rest would mean dividing by 0, so then both ratios are dropped.
    const bool bothMove = du[0] * du[1] != 0;
    const double r12 = bothMove ? du[0] / du[1] : 0;
    const double r21 = bothMove ? du[1] / du[0] : 0;
    // With A = 1, c = 1, z = (0.6, 0.8) and equal increments both ratios are 1. The first row is
    // then 1 - 0.6 * 1.4 = 0.16 and 0.64 - 0.48 = 0.16, the second 0.36 - 0.48 = -0.12 and 1 - 0.8
    // * 1.4 = -0.12.
    const Block dzdu{{{A - c * z0 * (z0 + z1 * r21), (A - c * z0 * z0) * r12 - c * z0 * z1},
                      {(A - c * z1 * z1) * r21 - c * z0 * z1, A - c * z1 * (z1 + z0 * r12)}}};

    trial.z = step.z;
    for (int i = 0; i < 2; ++i) {
        const double u = trial.u[i];
        trial.force[i] = strength.qYield * trial.z[i] + strength.hardening(u);
        for (int j = 0; j < 2; ++j) {
            // Cutting each slope to 1 in size keeps the hysteretic part of a tangent entry within
            // k0.
            trial.dzdu[i][j] = limited(dzdu[i][j], i == j);
            trial.tangent[i][j] = strength.k0 * trial.dzdu[i][j];
        }
        // Hardening depends on the deformation of its own direction alone, so it adds to the
        // diagonal only, and after the cut.
        trial.tangent[i][i] += strength.hardeningTangent(u);
    }
    return 0;
}

std::unique_ptr<Response> ElastomericBearingBoucWen3d::setLawResponse(std::string_view word,
                                                                      ElementOutput& description) {
    if (isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return description.columns({"z1", "z2"}).vector(HystereticParameter);
    if (word == "dzdu")
        return description.columns({"dz1du1", "dz1du2", "dz2du1", "dz2du2"}).vector(Dzdu);
    // The four labels run row by row, the order in which `getLawResponse` lists the entries.
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return description.columns({"kb22", "kb23", "kb32", "kb33"}).vector(BasicStiffness);
    return nullptr;
}

int ElastomericBearingBoucWen3d::getLawResponse(int responseID, Information& info) {
    // Bound to `trial`, so a response shows the current trial even before it is committed.
    const auto& [dzdu, z] = std::tie(trial.dzdu, trial.z);
    switch (responseID) {
    case HystereticParameter: return info.setVector({z[0], z[1]});
    case Dzdu: return info.setVector({dzdu[0][0], dzdu[0][1], dzdu[1][0], dzdu[1][1]});
    case BasicStiffness: return info.setVector({kb(1, 1), kb(1, 2), kb(2, 1), kb(2, 2)});
    default: return -1;
    }
}

void ElastomericBearingBoucWen3d::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printHead(out);
    out << "  k0: " << strength.k0 << "  qYield: " << strength.qYield << "  k2: " << strength.k2
        << "\n";
    out << "  k3: " << strength.k3 << "  mu: " << strength.mu << "\n";
    out << "  eta: " << hysteresis.eta << "  beta: " << hysteresis.beta
        << "  gamma: " << hysteresis.gamma << "\n";
    printMaterials(out);
    printGeometry(out);
    out << "  maxIter: " << hysteresis.maxIter << "  tol: " << hysteresis.tol << "\n";
    printForce(out);
}

int ElastomericBearingBoucWen3d::transfer(Transfer& io) {
    // The constants travel as one tuple, strength first, and the iteration limits separately
    // because they are of another kind.
    if (const int result =
            transferBearing(io, std::tuple_cat(strength.fields(), hysteresis.fields()),
                            std::tie(hysteresis.maxIter, hysteresis.tol), committed);
        result < 0)
        return result;
    // Replaces whatever trial the receiver held, so that its next step starts from the received
    // state.
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
