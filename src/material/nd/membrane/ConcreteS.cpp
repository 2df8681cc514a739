/*
 * Updates a plane-stress concrete law and keeps two stresses for it: an internal one that carries
 * the history and a reported one reduced by cracking. `setUp` derives the elastic matrix and the
 * crack constants from the parameters, and has to run before a state is initialised and again
 * after a receipt. `determineState` works from the committed internal stress, strain and crack
 * strain, so a trial can be repeated freely.
 */
#include "material/nd/membrane/ConcreteS.h"

#include "core/numeric/EigenViews.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

ConcreteS::ConcreteS(int tag, const Parameters& parameters) : PlaneStressLaw(tag, parameters) {
    // Either sign is accepted for fc and Es; the update below needs magnitudes, since it tests e >
    // fc and clamps at -fc.
    this->parameters.fc = std::abs(this->parameters.fc);
    this->parameters.Es = std::abs(this->parameters.Es);
    // `setUp` goes first because `initialState` copies `elastic` into the tangent.
    setUp();
    revertToStart();
}

void ConcreteS::setUp() {
    const Parameters& p = parameters;
    // With E = 30000 and nu = 0.2, scale is 30000 / 0.96 = 31250, the coupling term 6250 and the
    // shear term 12500. ft must not be zero, as the softening rate divides by it.
    const double scale = p.E / (1 - p.nu * p.nu);
    elastic = {scale, scale * p.nu, 0, scale * p.nu, scale, 0, 0, 0, scale * (1 - p.nu) / 2};
    crackHardening = 10 * p.E;
    crackFactor = 1 / (11 * p.E);
    softeningRate = -(11 * p.Es + 10 * p.E) / p.ft;
}

ConcreteS::State ConcreteS::initialState() const {
    State state;
    state.tangent = elastic;
    return state;
}

// Elastic predictor from the committed stress, one radial return onto the von Mises surface when
// no principal stress passes ft, the compressive clamp under tension, the tensile cut-off that
// hardens with the crack strain, and the softened stress that the law reports.
int ConcreteS::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const auto De = view<3, 3>(std::as_const(elastic));
    // The predictor builds on the internal stress. Starting from the reported one would apply the
    // softening again at each step.
    FixedVector<3> sigma =
        view<3>(std::as_const(c.internalStress)) +
        De * (view<3>(std::as_const(t.strain)) - view<3>(std::as_const(c.strain)));
    t.tangent = elastic;

    // Both lambdas read `sigma` by reference, so after the return below they give the corrected
    // values.
    const auto centre = [&] { return (sigma(0) + sigma(1)) / 2; };
    const auto radius = [&] {
        const double half = (sigma(0) - sigma(1)) / 2;
        return std::sqrt(half * half + sigma(2) * sigma(2));
    };
    const double e = std::sqrt(sigma(0) * sigma(0) - sigma(0) * sigma(1) + sigma(1) * sigma(1) +
                               3 * sigma(2) * sigma(2));
    if (e > p.fc && centre() + radius() <= p.ft && centre() - radius() <= p.ft) {
        const FixedVector<3> n((sigma(0) - sigma(1) / 2) / e, (sigma(1) - sigma(0) / 2) / e,
                               3 * sigma(2) / e);
        const FixedVector<3> v = De * n;
        // A is the drop in equivalent stress per unit of plastic flow along n, so (e - fc) / A is
        // the first-order step back to the surface.
        const double A = n.dot(v);
        sigma -= (e - p.fc) / A * v;
        // The added 0.001 E keeps some stiffness along n; with A alone, the tangent times n would
        // be exactly zero.
        view<3, 3>(t.tangent) = De - v * v.transpose() / (A + 0.001 * p.E);
    }

    const double twoTheta = std::atan2(sigma(2), (sigma(0) - sigma(1)) / 2);
    double s1 = centre() + radius();
    double s2 = centre() - radius();
    if (s1 > 0 && s2 < -p.fc)
        s2 = -p.fc;
    const double strength = p.ft + crackHardening * c.crackStrain;
    if (s1 > strength) {
        // The excess is shared between elastic unloading E and hardening 10 E. With E = 30000, ft
        // = 3, no earlier crack strain and s1 = 6.3, the excess 3.3 gives kappa = 3.3 / 330000 =
        // 1e-5 and s1 = 3 + 300000 * 1e-5 = 6.
        const double kappa = c.crackStrain + (s1 - strength) * crackFactor;
        s1 = p.ft + crackHardening * kappa;
        t.crackStrain = kappa;
    }
    if (s2 > strength) {
        const double kappa = c.crackStrain + (s2 - strength) * crackFactor;
        s2 = p.ft + crackHardening * kappa;
        // Both directions start from the same committed crack strain, and the larger of the two
        // results is kept.
        t.crackStrain = std::max(t.crackStrain, kappa);
    }
    const auto rebuild = [&](double major, double minor, std::array<double, 3>& out) {
        const double m = (major + minor) / 2;
        const double r = std::abs(major - minor) / 2;
        out = {m + r * std::cos(twoTheta), m - r * std::cos(twoTheta), r * std::sin(twoTheta)};
    };
    rebuild(s1, s2, t.internalStress);
    // The factor is 1 at zero crack strain and falls as it grows, because the rate is negative for
    // positive moduli and ft. It scales tensile principal values alone.
    const double J = std::exp(t.crackStrain * softeningRate);
    rebuild(s1 > 0 ? s1 * J : s1, s2 > 0 ? s2 * J : s2, t.stress);
    return 0;
}

void ConcreteS::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ConcreteS Material tag: " << getTag() << "\n";
    stream << "  E:  " << p.E << " "
           << "  nu: " << p.nu << " "
           << "  fc: " << p.fc << " "
           << "  ft: " << p.ft << " "
           << "  Es: " << p.Es << " ";
}

// The record of 13 holds the parameters and the committed crack strain, strain and stress; the
// reported stress and the tangent follow it.
int ConcreteS::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result = transferRecord(io, tagField(), p.E, p.nu, p.fc, p.ft, p.Es, c.crackStrain,
                                      c.strain, c.internalStress, c.stress, c.tangent);
    if (result < 0)
        return io.fail(result, "ConcreteS::sendSelf() - failed to send data\n",
                       "ConcreteS::recvSelf -- could not recv Vector\n");
    if (io.receiving()) {
        // The elastic matrix and crack constants are not in the record, so they are derived again
        // from the received parameters.
        setUp();
        receipt.received();
    }
    return 0;
}

} // namespace velmora
