/*
 * Solves the pinched Bouc-Wen law for one strain step and gives its stress, tangent and energy.
 * determineState lets the shared Newton solver find the z that satisfies the implicit step
 * equation, with terms supplying the residual's parts and its slope, and then evaluates terms once
 * more at the root for the trial state. Trials start from the committed z and energy, which they
 * leave unchanged, so repeated trials of a step do not accumulate.
 */
#include "material/uniaxial/hysteretic/boucwen/BWBN.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/boucwen/HystereticNewton.h"

namespace velmora {

BWBN::BWBN(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

// The tangent at z = 0 and zero energy, where Phi is Ao and the pinching factor h is 1.
double BWBN::getInitialTangent() const {
    const Parameters& p = parameters;
    return (1 - p.alpha) * p.ko * p.Ao + p.alpha * p.ko;
}

BWBN::Terms BWBN::terms(double z, double strainStep) const {
    const Parameters& p = parameters;
    // c is also the derivative of the energy along z at a fixed step, which is why it returns in
    // dzeta1 and dzeta2.
    const double c = (1 - p.alpha) * p.ko * strainStep;
    const double sign = hystereticSign(strainStep);
    const double zu = std::pow(1 / (p.gamma + p.beta), 1 / p.n);
    Terms t{};
    t.e = committed.energy + c * z;
    const double decay = std::exp(-p.pinchDepthRate * t.e);
    t.zeta1 = p.pinchDepth * (1 - decay);
    const double width = p.pinchWidth + p.pinchWidthRate * t.e;
    t.zeta2 = width * (p.widthCoupling + t.zeta1);
    // Measured along the loading direction: z = -0.3 on a falling strain counts as 0.3, and with q
    // zu = 0.2 gives a = 0.1. Pinching is strongest at a = 0, where h = 1 - zeta1.
    t.a = z * sign - p.q * zu;
    const double zeta2sq = t.zeta2 * t.zeta2;
    t.E = std::exp(-t.a * t.a / zeta2sq);
    t.h = 1 - t.zeta1 * t.E;
    t.Psi = p.gamma + p.beta * hystereticSign(z * strainStep);
    t.Phi = p.Ao - powerOfAbs(z, p.n) * t.Psi;

    const double dzeta1 = p.pinchDepth * p.pinchDepthRate * decay * c;
    const double dzeta2 = c * p.pinchWidthRate * (p.widthCoupling + t.zeta1) + width * dzeta1;
    // Product rule on zeta1 E: the depth, the distance a and the width all move with z. The jump
    // of the sign in Psi is not differentiated.
    const double dh = -t.E * (dzeta1 - 2 * t.zeta1 * t.a * sign / zeta2sq +
                              2 * t.zeta1 * t.a * t.a * dzeta2 / (zeta2sq * t.zeta2));
    const double dPhi = -p.n * powerOfAbs(z, p.n - 1) * hystereticSign(z) * t.Psi;
    t.df = 1 - strainStep * (dPhi * t.h + t.Phi * dh);
    return t;
}

int BWBN::determineState() {
    const Parameters& p = parameters;
    const double de = strainIncrement();
    const auto residual = [&](double z) {
        const Terms t = terms(z, de);
        return std::pair{z - committed.z - t.Phi * t.h * de, t.df};
    };
    double z = 0;
    // A failed solve leaves before z, energy, stress and tangent of the trial are written.
    if (!solveHystereticVariable(classType, p.tolerance, p.maxNumIter, z, residual))
        return -1;

    const Terms t = terms(z, de);
    trial.z = z;
    trial.energy = t.e;
    trial.stress = p.alpha * p.ko * trial.strain + (1 - p.alpha) * p.ko * z;
    // Reached for instance by a zero increment from z = 0: the residual is then z itself, and
    // Newton goes from 0.01 straight to 0.
    if (z == 0) {
        trial.tangent = (1 - p.alpha) * p.ko + p.alpha * p.ko;
        return 0;
    }
    // dz/dstrain = -(df/dstrain at fixed z) / (df/dz); the energy moves with the strain at
    // s = (1 - alpha) ko z.
    const double s = (1 - p.alpha) * p.ko * z;
    const double decay = std::exp(-p.pinchDepthRate * t.e);
    const double pzeta1 = p.pinchDepth * p.pinchDepthRate * decay * s;
    const double pzeta2 =
        s * (p.pinchWidthRate * (p.widthCoupling + t.zeta1) +
             (p.pinchWidth + p.pinchWidthRate * t.e) * p.pinchDepth * p.pinchDepthRate * decay);
    // At fixed z the distance a stays put, so the term in sign that dh carries is absent here.
    const double ph =
        -t.E * (pzeta1 + 2 * t.zeta1 * t.a * t.a * pzeta2 / (t.zeta2 * t.zeta2 * t.zeta2));
    const double N = t.Phi * t.h + de * t.Phi * ph;
    trial.tangent = p.alpha * p.ko + (1 - p.alpha) * p.ko * N / t.df;
    return 0;
}

// The labels of the depth and width rates repeat those of the Bouc-Wen material.
void BWBN::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "BWBN, tag: " << getTag() << "\n";
    stream << "  alpha: " << p.alpha << "\n";
    stream << "  ko: " << p.ko << "\n";
    stream << "  n: " << p.n << "\n";
    stream << "  gamma: " << p.gamma << "\n";
    stream << "  beta: " << p.beta << "\n";
    stream << "  Ao: " << p.Ao << "\n";
    stream << "  q: " << p.q << "\n";
    stream << "  deltaA: " << p.pinchDepth << "\n";
    stream << "  deltaNu: " << p.pinchDepthRate << "\n";
    stream << "  deltaEta: " << p.pinchWidth << "\n";
    stream << "  deltaNu: " << p.pinchWidthRate << "\n";
    stream << "  deltaEta: " << p.widthCoupling << "\n";
}

int BWBN::transfer(Transfer& io) {
    State& c = committed;
    const int result = transferRecord(io, {}, tagField(), parameters, c.strain, c.z, c.energy,
                                      c.stress, c.tangent);
    // A trial at the committed strain takes the pinching at the sign of no increment, and with it
    // another tangent: the record holds the state that it committed.
    if (result == 0 && io.receiving())
        receipt.received();
    return result;
}

} // namespace velmora
