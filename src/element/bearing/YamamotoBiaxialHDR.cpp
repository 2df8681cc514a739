/*
 * Computes the shear of a bearing in two horizontal directions as an elastic force that follows
 * the total strain plus a hysteretic force driven by a two-component internal variable. Each
 * update starts from the committed state, so repeating it within a step does not pile up
 * hysteresis. The tangent handed back is the initial stiffness found in the constructor. With a
 * rubber type other than 1, force and stiffness stay zero.
 */
#include "element/bearing/YamamotoBiaxialHDR.h"

#include "core/Error.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "YamamotoBiaxialHDR",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Lined};
constexpr double epsilon = std::numeric_limits<double>::epsilon();
/// The law's coefficients are in MPa.
constexpr double mega = 1000000;

/// The Rayleigh damping has no switch of its own.
BearingFrame::Geometry withRayleigh(BearingFrame::Geometry geometry) {
    // Both values replace whatever the caller passed in.
    geometry.addRayleigh = 1;
    geometry.shearDistI = 0.5;
    return geometry;
}

double norm(const std::array<double, 2>& a) {
    return std::hypot(a[0], a[1]);
}

} // namespace

YamamotoBiaxialHDR::YamamotoBiaxialHDR(int tag, const Parameters& given, Geometry geometry)
    : BearingFrame(tag, classTag, frame, withRayleigh(std::move(geometry)), {}), parameters(given) {
    const Parameters& p = parameters;
    area = std::numbers::pi * (p.DDo * p.DDo - p.DDi * p.DDi) / 4;
    if (p.Tp == 1) {
        uScale = 0.25 * p.Hr;
        hystExponent = 0.7;
        // The slope of the law at rest. The elastic part gives 0.22 * cr per unit strain. The
        // hysteretic factor starts at 0.25 while its variable grows by du / (0.25 * Hr), so the
        // two 0.25 cancel and leave cs.
        const double k = (0.22 * p.cr + p.cs) * mega * area / p.Hr;
        initialStiffness = {k, k};
    }
    // startLaw copies initialStiffness into the state, so the stiffness must be set by now.
    start();
    report("basicStiffInit:  ", kb, "\n");
}

void YamamotoBiaxialHDR::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness.Zero();
    stiffness(1, 1) = initialStiffness[0];
    stiffness(2, 2) = initialStiffness[1];
}

void YamamotoBiaxialHDR::startLaw() {
    trial = committed = State{.tangent = initialStiffness};
}

int YamamotoBiaxialHDR::updateLaw() {
    const Parameters& p = parameters;
    qb.Zero();
    kb.Zero();
    trial.disp = {ub(1), ub(2)};
    if (p.Tp == 1) {
        const double gamma1 = trial.disp[0] / p.Hr, gamma2 = trial.disp[1] / p.Hr;
        const Pair du{trial.disp[0] - committed.disp[0], trial.disp[1] - committed.disp[1]};
        const double step = norm(du);
        const Pair& s0 = committed.hyst;
        const double s0Length = norm(s0);
        Pair& s = trial.hyst;
        for (int k = 0; k < 2; ++k) {
            // The first two branches avoid dividing by a zero step or a zero length. The last
            // takes one explicit step with the rate at the committed value: for s0 = (0.5, 0) and
            // 0.1 * uScale along x, s grows by 0.1 * (1 - 0.5^0.7), about 0.038.
            if (step < epsilon)
                s[k] = s0[k];
            else if (s0Length < epsilon)
                s[k] = s0[k] + du[k] / uScale;
            else
                s[k] =
                    s0[k] + (du[k] / step - std::pow(s0Length, hystExponent) * s0[k] / s0Length) *
                                step / uScale;
        }

        const double gamma = std::hypot(gamma1, gamma2);
        // At gamma = 2, f is 0.44 + 0.2 * 0.04 = 0.448. The quadratic term starts with zero value
        // and slope, so the force has no kink at 1.8.
        double f = 0.22 * gamma;
        if (gamma >= 1.8)
            f += 0.2 * (gamma - 1.8) * (gamma - 1.8);
        const double Fr = f * p.cr * area * mega;
        // At zero strain gamma1 / gamma would be 0 / 0.
        trial.elasticForce = Fr < epsilon ? Pair{} : Pair{Fr * gamma1 / gamma, Fr * gamma2 / gamma};

        const double g = 0.25 + 0.02 * gamma + 0.016 * gamma * gamma * gamma;
        const double Fs = g * p.cs * area * mega;
        trial.hystForce = norm(s) < epsilon ? Pair{} : Pair{Fs * s[0], Fs * s[1]};
        for (int k = 0; k < 2; ++k)
            trial.force[k] = trial.elasticForce[k] + trial.hystForce[k];
    }
    trial.tangent = initialStiffness;
    qb(1) = trial.force[0];
    qb(2) = trial.force[1];
    kb(1, 1) = trial.tangent[0];
    kb(2, 2) = trial.tangent[1];
    return 0;
}

void YamamotoBiaxialHDR::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    const Parameters& p = parameters;
    out << "Element: " << getTag() << "  type: YamamotoBiaxialHDR  iNode: " << externalNodes(0)
        << "                            jNode: " << externalNodes(1) << "\n";
    out << "Input parameters: \n";
    out << "  Tp: " << p.Tp << "\n";
    out << "  DDo: " << p.DDo << "\n";
    out << "  DDi: " << p.DDi << "\n";
    out << "  Hr: " << p.Hr << "\n";
    out << "  Cr: " << p.cr << "\n";
    out << "  Cs: " << p.cs << "\n";
}

int YamamotoBiaxialHDR::transfer(Transfer& io) {
    return io.fail(-1, "YamamotoBiaxialHDR::sendSelf() - the bearing cannot be saved.\n",
                   "YamamotoBiaxialHDR::recvSelf() - the bearing cannot be restored.\n");
}

} // namespace velmora
