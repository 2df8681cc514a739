/*
 * Gives the shear law of an elastomeric bearing in the plane and in space on top of the shared
 * trial and committed states. `integrate` solves for z over the increment since the last commit,
 * then forms the force as `qYield` times z plus the hardening, and the tangent from the slope of
 * z. The plane and space versions are separate specialisations, since two shears are coupled
 * through z. Start, printing and transfer add the strength constants to what the base class does.
 */
#include "element/bearing/ElastomericBearingBoucWen.h"

#include "element/bearing/Sign.h"

#include <cmath>

namespace velmora {

namespace {

template <int Dimension>
constexpr BearingFrame::Variant frame{.className = Dimension == 3 ? "ElastomericBearingBoucWen3d"
                                                                  : "ElastomericBearingBoucWen2d",
                                      .dimension = Dimension};

/// A tangent entry beyond 1 in size is cut to 1, on the diagonal always of positive sign.
double limited(double entry, bool onDiagonal) {
    // For example 0.4 stays, while -3 becomes 1 on the diagonal and -1 off it.
    if (std::abs(entry) <= 1)
        return entry;
    return onDiagonal ? 1.0 : sign(entry);
}

} // namespace

template <int Dimension>
ElastomericBearingBoucWen<Dimension>::ElastomericBearingBoucWen()
    : BoucWenBearing<Dimension - 1>(classTag, frame<Dimension>) {}

template <int Dimension>
ElastomericBearingBoucWen<Dimension>::ElastomericBearingBoucWen(
    int tag, const ShearStrength::Parameters& parameters, const BoucWen& hysteresis,
    BearingFrame::Geometry geometry, std::span<const UniaxialMaterial* const> materials)
    : BoucWenBearing<Dimension - 1>(tag, classTag, frame<Dimension>, hysteresis,
                                    std::move(geometry), materials),
      strength(ShearStrength::from(parameters)) {
    // Comes last, in the body, because the start of the law reads `strength` and `hysteresis`.
    this->start();
}

// The slope at z = 0: the hysteresis gives A k0 and the linear hardening k2, so A = 1, k0 = 10 and
// k2 = 0.5 give 10.5. The power-law hardening has no part in it.
template <int Dimension>
void ElastomericBearingBoucWen<Dimension>::setInitialLawStiffness(Matrix& stiffness) const {
    for (int i = 1; i < Dimension; ++i)
        stiffness(i, i) = this->hysteresis.A * strength.k0 + strength.k2;
}

template <int Dimension>
void ElastomericBearingBoucWen<Dimension>::startLaw() {
    const double A = this->hysteresis.A;
    this->startShear(A, A * strength.k0 + strength.k2);
}

template <>
int ElastomericBearingBoucWen<2>::integrate(const Row& du) {
    // The yield displacement is qYield / k0: a strength of 50 and a stiffness of 10000 yield at
    // 0.005.
    const auto step = hysteresis.step(committed.z[0], du[0], strength.qYield / strength.k0);
    if (const int result = checkStep(step); result < 0)
        return result;

    const double z = step.z[0], u = trial.u[0];
    const auto& [A, eta, beta, gamma] =
        std::tie(hysteresis.A, hysteresis.eta, hysteresis.beta, hysteresis.gamma);
    trial.z[0] = z;
    // This slope is dz/du times the yield displacement. With A = eta = 1, beta = gamma = 0.5 and z
    // = 0.8, further loading gives 1 - 0.8 * 1 = 0.2, while unloading gives 1 - 0.8 * 0 = 1, the
    // elastic slope again.
    trial.dzdu[0][0] = A - std::pow(std::abs(z), eta) * (sign(z * du[0]) * beta + gamma);
    trial.force[0] = strength.qYield * z + strength.hardening(u);
    // k0 is enough as the factor because qYield divided by the yield displacement is k0.
    trial.tangent[0][0] = strength.k0 * trial.dzdu[0][0] + strength.hardeningTangent(u);
    return 0;
}

template <>
int ElastomericBearingBoucWen<3>::integrate(const Row& du) {
    const auto step = hysteresis.step(committed.z, du, strength.qYield / strength.k0);
    if (const int result = checkStep(step); result < 0)
        return result;

    const auto [z0, z1] = step.z;
    const double A = hysteresis.A;
    // For eta below 2 the exponent is negative, which is why `step.n` must never be 0.
    const double c = std::pow(step.n, hysteresis.eta - 2) * step.w;
    // The ratios express one increment through the other, so each column follows the direction of
    // the step. If either shear rests, both ratios are 0, which avoids a division by 0 and leaves
    // the plain partial derivatives.
    const bool bothMove = du[0] * du[1] != 0;
    const double r12 = bothMove ? du[0] / du[1] : 0;
    const double r21 = bothMove ? du[1] / du[0] : 0;
    const Block dzdu{{{A - c * z0 * (z0 + z1 * r21), (A - c * z0 * z0) * r12 - c * z0 * z1},
                      {(A - c * z1 * z1) * r21 - c * z0 * z1, A - c * z1 * (z1 + z0 * r12)}}};

    trial.z = step.z;
    for (int i = 0; i < 2; ++i) {
        const double u = trial.u[i];
        trial.force[i] = strength.qYield * trial.z[i] + strength.hardening(u);
        for (int j = 0; j < 2; ++j) {
            // The cut comes before the factor k0 and the hardening, so it bounds the hysteretic
            // part alone.
            trial.dzdu[i][j] = limited(dzdu[i][j], i == j);
            trial.tangent[i][j] = strength.k0 * trial.dzdu[i][j];
        }
        trial.tangent[i][i] += strength.hardeningTangent(u);
    }
    return 0;
}

template <int Dimension>
void ElastomericBearingBoucWen<Dimension>::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    this->printHead(out);
    strength.print(out);
    this->printRest(out);
}

template <int Dimension>
int ElastomericBearingBoucWen<Dimension>::transfer(Transfer& io) {
    return this->transferShear(io, strength.fields());
}

// `integrate` has no general body; these instantiations use the two specialisations above, which
// the header declares beforehand.
template class ElastomericBearingBoucWen<2>;
template class ElastomericBearingBoucWen<3>;

} // namespace velmora
