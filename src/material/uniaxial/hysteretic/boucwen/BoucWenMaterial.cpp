/*
 * Integrates the degrading Bouc-Wen law over a strain step and differentiates the result by the
 * material parameters. determineState solves for z with Newton's method and fills the trial state;
 * zSensitivity then differentiates the same step equation at that root, without iterating again.
 * It combines the trial z, the committed energy, the strain increment and the stored derivatives,
 * so these must belong to the same step. commitSensitivity replaces the stored derivatives with
 * those at the end of the step, from which the next step's derivatives continue.
 */
#include "material/uniaxial/hysteretic/boucwen/BoucWenMaterial.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/boucwen/HystereticNewton.h"

namespace velmora {

BoucWenMaterial::BoucWenMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    // Within a constructor the call resolves to this class's own override, so the sensitivity
    // history is cleared as well.
    revertToStart();
}

ParameterTable<BoucWenMaterial::Parameters> BoucWenMaterial::namedParameters() {
    // The tolerance and the iteration limit have no entry: they steer the solution but appear in
    // no term of the law.
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::alpha, {"alpha"}},
        {2, &Parameters::ko, {"ko"}},
        {3, &Parameters::n, {"n"}},
        {4, &Parameters::gamma, {"gamma"}},
        {5, &Parameters::beta, {"beta"}},
        {6, &Parameters::Ao, {"Ao"}},
        {7, &Parameters::deltaA, {"deltaA"}},
        {8, &Parameters::deltaNu, {"deltaNu"}},
        {9, &Parameters::deltaEta, {"deltaEta"}},
    };
    return table;
}

double BoucWenMaterial::getInitialTangent() const {
    const Parameters& p = parameters;
    return (1 - p.alpha) * p.ko * p.Ao + p.alpha * p.ko;
}

// The derivatives have to go back together with the state, or the next run would add its gradients
// to those left by the previous one.
int BoucWenMaterial::revertToStart() {
    UniaxialLaw::revertToStart();
    sensitivityHistory.zero();
    return 0;
}

BoucWenMaterial::Terms BoucWenMaterial::terms(double z, double strainStep) const {
    const Parameters& p = parameters;
    const double c = (1 - p.alpha) * p.ko * strainStep;
    Terms t{};
    // The energy uses z at the end of the step for the whole step. With alpha = 0.1, ko = 100, a
    // step of 0.01 and z = 0.5 it grows by 0.9 * 100 * 0.01 * 0.5 = 0.45.
    t.e = committed.energy + c * z;
    t.nu = 1 + p.deltaNu * t.e;
    t.eta = 1 + p.deltaEta * t.e;
    // With a zero step the product is 0 and the sign -1, so Psi is gamma - beta whatever the
    // direction of the last movement.
    t.Psi = p.gamma + p.beta * hystereticSign(z * strainStep);
    t.G = powerOfAbs(z, p.n);
    t.dG = p.n * powerOfAbs(z, p.n - 1) * hystereticSign(z);
    t.Phi = p.Ao - p.deltaA * t.e - t.G * t.Psi * t.nu;
    return t;
}

int BoucWenMaterial::determineState() {
    const Parameters& p = parameters;
    const double de = strainIncrement();
    const double c = (1 - p.alpha) * p.ko * de;
    const auto residual = [&](double z) {
        const Terms t = terms(z, de);
        // The energy depends on z through c, so the amplitude and nu move with z too: the first
        // and last terms are theirs, the middle one is that of the power of z.
        const double dPhi = -p.deltaA * c - t.dG * t.Psi * t.nu - t.G * t.Psi * p.deltaNu * c;
        const double f = z - committed.z - t.Phi / t.eta * de;
        // Quotient rule on Phi / eta, as eta also grows with the energy.
        const double df = 1 - de * (dPhi * t.eta - p.deltaEta * c * t.Phi) / (t.eta * t.eta);
        return std::pair{f, df};
    };
    double z = 0;
    if (!solveHystereticVariable(classType, p.tolerance, p.maxNumIter, z, residual))
        return -1;

    const Terms t = terms(z, de);
    trial.z = z;
    trial.energy = t.e;
    trial.stress = p.alpha * p.ko * trial.strain + (1 - p.alpha) * p.ko * z;
    // A zero increment from z = 0 ends here: the residual is z itself, so the first iteration goes
    // from 0.01 to exactly 0.
    if (z == 0) {
        trial.tangent = p.ko;
        return 0;
    }
    // dz/dstrain at the root, from the residual differentiated at fixed z and along z.
    const double r = de / t.eta;
    const double N = t.Phi / t.eta - z * (1 - p.alpha) * p.ko *
                                         (p.deltaA * r + t.G * t.Psi * p.deltaNu * r +
                                          t.Phi * p.deltaEta * de / (t.eta * t.eta));
    // The residual's df written out term by term. zSensitivity builds the same D, so a change to
    // the law has to reach all three places.
    const double D = 1 + p.deltaA * c * r + t.dG * t.Psi * t.nu * r +
                     t.G * t.Psi * p.deltaNu * c * r +
                     t.Phi * p.deltaEta * c * de / (t.eta * t.eta);
    trial.tangent = p.alpha * p.ko + (1 - p.alpha) * p.ko * N / D;
    return 0;
}

// The residual z - zc - Phi/eta dstrain differentiated along the parameter, with
// d|z|^n = |z|^n (ln|z| dn + n dz / z), where ln|z| |z|^n is taken as its limit 0 at z = 0.
BoucWenMaterial::ZSensitivity BoucWenMaterial::zSensitivity(double strainGradient,
                                                            const Sensitivities& history) const {
    const Parameters& p = parameters;
    const Parameters d = derivatives();
    const double z = trial.z;
    const double de = strainIncrement();
    const double c = (1 - p.alpha) * p.ko * de;
    const Terms t = terms(z, de);
    const double r = de / t.eta;
    const double eta2 = t.eta * t.eta;
    // The step is trial strain less committed strain, so its derivative drops the part already
    // stored at the last commit.
    const double dde = strainGradient - history.strain;
    // The derivative of the energy without its c dz/dp part, which is unknown until N / D is
    // formed. It holds the stored derivative, the change of (1 - alpha) ko and the change of the
    // step.
    const double B = history.energy + ((1 - p.alpha) * d.ko - p.ko * d.alpha) * de * z +
                     (1 - p.alpha) * p.ko * dde * z;
    const double logG = z == 0 ? 0.0 : std::log(std::abs(z)) * t.G;
    // Gathers what does not multiply dz/dp: the parameters' own derivatives, the committed z's
    // derivative, the energy share B through deltaA, nu and eta, and the moving strain step.
    const double N =
        r * (d.Ao - t.e * d.deltaA - p.deltaA * B) + history.z - logG * r * d.n * t.Psi * t.nu -
        (hystereticSign(z * de) * d.beta + d.gamma) * t.G * r * t.nu -
        (p.deltaNu * B + t.e * d.deltaNu) * t.G * r * t.Psi -
        (p.deltaEta * B + t.e * d.deltaEta) * (t.Phi / eta2) * de + (t.Phi / t.eta) * dde;
    const double D = 1 + p.deltaA * c * r + t.dG * r * t.Psi * t.nu +
                     p.deltaNu * c * t.G * r * t.Psi + p.deltaEta * c * (t.Phi / eta2) * de;
    return {N / D, B};
}

double BoucWenMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    // The unconditional derivative is the one stored by commitSensitivity; the conditional one
    // below holds the trial strain fixed.
    if (!conditional)
        return sensitivityHistory[gradIndex].stress;
    return fromGradientStart(gradIndex, [&]() -> double {
        // At z = 0 an unstrained material has no stress to differentiate. A strained one is
        // reported, and the calculation goes on.
        if (trial.z == 0) {
            if (trial.strain == 0)
                return 0;
            report("ERROR: BoucWenMaterial::getStressSensitivity() is called ", "\n",
                   " is called with zero hysteretic deformation Tz.", "\n");
        }
        const Sensitivities history = sensitivityHistory[gradIndex];
        // Without an increment dz/dp is not solved for; the stored derivatives of z and strain
        // stand in.
        if (strainIncrement() == 0)
            return unmovedStressSensitivity(stressSensitivity(history.z, history.strain),
                                            history.strain, 0);
        return stressSensitivity(zSensitivity(0, history).z, 0);
    });
}

double BoucWenMaterial::stressSensitivity(double zGradient, double strainGradient) const {
    const Parameters& p = parameters;
    const Parameters d = derivatives();
    // Product rule on the two parts of the stress. For ko as the parameter and a fixed strain it
    // leaves alpha strain + (1 - alpha) z + (1 - alpha) ko dz/dko.
    return (d.alpha * p.ko + p.alpha * d.ko) * trial.strain + p.alpha * p.ko * strainGradient +
           ((1 - p.alpha) * d.ko - d.alpha * p.ko) * trial.z + (1 - p.alpha) * p.ko * zGradient;
}

double BoucWenMaterial::getInitialTangentSensitivity(int) {
    const Parameters& p = parameters;
    const Parameters d = derivatives();
    // Differentiates getInitialTangent term by term; with Ao = 1 the tangent is ko, and the alpha
    // term vanishes accordingly.
    return d.alpha * p.ko * (1 - p.Ao) + d.ko * ((1 - p.alpha) * p.Ao + p.alpha) +
           d.Ao * (1 - p.alpha) * p.ko;
}

int BoucWenMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        // At z = 0 nothing is stored, and this gradient keeps its earlier derivatives.
        if (trial.z == 0)
            return 0;
        // Has to come before the store, which overwrites the history that it reads.
        const ZSensitivity s = zSensitivity(strainGradient, sensitivityHistory[gradIndex]);
        const double c = (1 - parameters.alpha) * parameters.ko * strainIncrement();
        // Adds c dz/dp to the share to complete the energy derivative. The strain gradient is
        // stored whole, since the next step subtracts it to get the derivative of its increment.
        sensitivityHistory.store(
            gradIndex, numGradients,
            {s.z, c * s.z + s.energyShare, strainGradient, stressSensitivity(s.z, strainGradient)});
        return 0;
    });
}

void BoucWenMaterial::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "BoucWenMaterial, tag: " << getTag() << "\n";
    stream << "  alpha: " << p.alpha << "\n";
    stream << "  ko: " << p.ko << "\n";
    stream << "  n: " << p.n << "\n";
    stream << "  gamma: " << p.gamma << "\n";
    stream << "  beta: " << p.beta << "\n";
    stream << "  Ao: " << p.Ao << "\n";
    stream << "  deltaA: " << p.deltaA << "\n";
    stream << "  deltaNu: " << p.deltaNu << "\n";
    stream << "  deltaEta: " << p.deltaEta << "\n";
}

int BoucWenMaterial::transfer(Transfer& io) {
    State& c = committed;
    // The history's key travels in the record, ahead of the history itself, so a failed record
    // returns before the history is touched.
    if (const int result = transferRecord(io, {}, tagField(), parameters, c.strain, c.z, c.energy,
                                          c.stress, c.tangent, sensitivityHistory.key(io));
        result < 0)
        return result;
    // A trial at the committed strain takes the loop at the sign of no increment, and with it
    // another tangent: the record holds the state that it committed.
    if (io.receiving())
        receipt.received();
    return sensitivityHistory.transfer(io, classType);
}

} // namespace velmora
