/*
 * Gives three members the elastic stiffness that the base class's update() asks for through
 * getLocalStiff() early in a trial, before it looks for yielding. The second scales its flexural
 * part by a cyclic model, which is fed after each trial and, at commit, receives a factor that
 * falls as the plastic deformation peaks grow. Its update() and commitState() run the base first,
 * because they read the forces, end flags and surfaces the base leaves. The third picks area and
 * inertia from its present deformations, the sum of its own committed copy and the step.
 */
#include "element/lumped/Inelastic2DYS.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

Inelastic2DYS01::Inelastic2DYS01(int tag, double A, double E, double I, int nd1, int nd2,
                                 const YieldSurface_BC& ys1, const YieldSurface_BC& ys2,
                                 int rf_algo, bool isLinear, double rho)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, rf_algo, isLinear), A(A), I(I), E(E) {
    // The length is not known yet.
    massDof = rho * A * current.L / 2;
}

void Inelastic2DYS01::getLocalStiff(Matrix& K) {
    elasticStiffness(K, E * A, E * I, current.L);
}

Inelastic2DYS02::Inelastic2DYS02(int tag, double A, double E, double I, int nd1, int nd2,
                                 const YieldSurface_BC& ys1, const YieldSurface_BC& ys2,
                                 const CyclicModel& cycModel, const Degradation& degradation,
                                 int rf_algo, bool isLinear, double rho)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, rf_algo, isLinear), A(A), E(E), I(I),
      degradation(degradation), cModel(cycModel.getCopy()) {
    massDof = rho * A * current.L / 2;
}

void Inelastic2DYS02::getLocalStiff(Matrix& K) {
    const double factor = cModel->getTaskFactor();
    elasticStiffness(K, E * A, factor * E * I, current.L);
}

double Inelastic2DYS02::dominantRotation() {
    getTrialNaturalDisp(ndisp);
    // Ties go to end 1. Rotations of 0.01 at end 1 and -0.03 at end 2 give 0.03.
    return std::fabs(ndisp(5)) > std::fabs(ndisp(2)) ? -ndisp(5) : -ndisp(2);
}

int Inelastic2DYS02::update() {
    const int result = InelasticYS2DGNL::update();
    cModel->update(eleForce(4), dominantRotation(), end1Plastify || end2Plastify);
    return result;
}

int Inelastic2DYS02::commitState() {
    InelasticYS2DGNL::commitState();
    const double p = std::fabs(ys1->evolution().getTrialPlasticStrains(0)) +
                     std::fabs(ys2->evolution().getTrialPlasticStrains(0));
    double d = 0;
    if (dominantRotation() < 0) {
        // Each sense keeps its own peak, so a later, smaller p in the same sense does not raise
        // the factor again.
        deltaPeakMin = std::max(deltaPeakMin, p);
        d = deltaPeakMin;
    } else {
        deltaPeakMax = std::max(deltaPeakMax, p);
        d = deltaPeakMax;
    }
    const auto& [wT, power, minFactor] = degradation;
    // With d / wT = 0.5, power = 2 and minFactor = 0.2 this is exp(-1) + 0.2 = 0.568. A very large
    // d tends to 0.2, and d = 0 is capped at 1.
    resFactor = std::min(std::exp(-std::fabs(d / wT) * power) + minFactor, 1.0);
    cModel->commitState(resFactor);
    const double factor = cModel->getTaskFactor();
    ys1->evolution().setResidual(factor);
    ys2->evolution().setResidual(factor);
    return 0;
}

int Inelastic2DYS02::revertToLastCommit() {
    cModel->revertToLastCommit();
    return InelasticYS2DGNL::revertToLastCommit();
}

int Inelastic2DYS02::revertToStart() {
    resFactor = 1;
    deltaPeakMax = deltaPeakMin = 0;
    cModel = cModel->getCopy();
    return InelasticYS2DGNL::revertToStart();
}

Inelastic2DYS03::Inelastic2DYS03(int tag, const Section& section, int nd1, int nd2,
                                 const YieldSurface_BC& ys1, const YieldSurface_BC& ys2,
                                 int rf_algo, bool isLinear)
    : InelasticYS2DGNL(tag, nd1, nd2, ys1, ys2, rf_algo, isLinear), section(section) {}

void Inelastic2DYS03::getLocalStiff(Matrix& K) {
    getIncrNaturalDisp(step);
    // Rebuilt from the committed deformations at each call, so iterations do not add up;
    // commitState() stores what the last call formed.
    ndisp = ndisp_hist;
    ndisp += step;
    displacementTrace.report(ndisp, "\a");
    const double th1 = ndisp(2), th2 = ndisp(5), L = current.L;
    const auto& [A_ten, A_com, E, IzPos, IzNeg] = section;

    // Each segment takes the inertia of its sense of bending.
    double a = L, b = 0, Ia = IzPos, Ib = IzPos;
    // Rotations of opposite sign, or a product near zero, mean no inflection point inside the
    // member: b stays 0 and one inertia serves the whole length. Rotations of 0.01 and -0.02
    // select IzNeg.
    if (th1 * th2 < 0 || std::fabs(th1 * th2) < 1e-10) {
        Ia = Ib = th1 > 0 || th2 < 0 ? IzNeg : IzPos;
    } else {
        const double sum = std::fabs(th1) + std::fabs(th2);
        // The length is shared in proportion to the rotations: 0.01 and 0.03 with L = 4 give a = 1
        // and b = 3.
        a = sum < 1e-10 ? 0 : std::fabs(th1) * L / sum;
        b = L - a;
        Ia = th1 > 0 ? IzNeg : IzPos;
        Ib = th1 > 0 ? IzPos : IzNeg;
    }
    segmentTrace.report(a, "  ", b, "\n");

    K.Zero();
    const double Ax = ndisp(3) < 0 ? A_com : A_ten;
    K(0, 0) = K(3, 3) = Ax * E / L;
    K(0, 3) = K(3, 0) = -Ax * E / L;

    // The exact stiffness of two prismatic segments.
    const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, b2 = b * b, b3 = b2 * b, b4 = b3 * b;
    // With Ia = Ib = I, Dn becomes I² L⁴ and P becomes 1 / L⁴, so the terms below reduce to the
    // familiar 12EI/L³, 6EI/L², 4EI/L and 2EI/L.
    const double Dn = Ib * Ib * a4 + 4 * Ia * Ib * a3 * b + 6 * Ia * Ib * a2 * b2 +
                      4 * Ia * Ib * a * b3 + Ia * Ia * b4;
    const double P = Ia * Ib / Dn;
    K(1, 1) = K(4, 4) = 12 * E * (Ia * b + Ib * a) * P;
    K(1, 4) = K(4, 1) = -K(1, 1);
    K(1, 2) = K(2, 1) = 6 * E * (2 * Ia * a * b + Ib * a2 + Ia * b2) * P;
    K(2, 4) = K(4, 2) = -K(1, 2);
    K(1, 5) = K(5, 1) = 6 * E * (2 * Ib * a * b + Ib * a2 + Ia * b2) * P;
    K(4, 5) = K(5, 4) = -K(1, 5);
    K(2, 2) = 4 * E * (Ib * a3 + 3 * Ia * a2 * b + 3 * Ia * a * b2 + Ia * b3) * P;
    K(5, 5) = 4 * E * (Ib * a3 + 3 * Ib * a2 * b + 3 * Ib * a * b2 + Ia * b3) * P;
    K(2, 5) = K(5, 2) = 2 * E * (Ib * a3 + 3 * Ib * a2 * b + 3 * Ia * a * b2 + Ia * b3) * P;
    stiffnessTrace.report("\nInelastic2DYS03::getLocalStiff(..) = \n", K);
}

int Inelastic2DYS03::commitState() {
    InelasticYS2DGNL::commitState();
    ndisp_hist = ndisp;
    return 0;
}

int Inelastic2DYS03::revertToLastCommit() {
    ndisp = ndisp_hist;
    return InelasticYS2DGNL::revertToLastCommit();
}

int Inelastic2DYS03::revertToStart() {
    ndisp.Zero();
    ndisp_hist.Zero();
    return InelasticYS2DGNL::revertToStart();
}

} // namespace velmora
