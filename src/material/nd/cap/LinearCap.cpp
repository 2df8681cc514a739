/*
 * Brings an elastic trial stress back to a linear failure envelope with a tension cutoff, and
 * differentiates that return. determineState sorts the trial into a region, corrects it in closed
 * form and leaves the stress, plastic strain, tangent and region in trial. The sensitivity methods
 * read that trial, so determineState has to have run on the same strain first. commitSensitivity
 * stores the history from which the next step's derivatives start, while getStressSensitivity
 * stores none. A change to a formula of the return needs its counterpart in differentiate.
 */
#include "material/nd/cap/LinearCap.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "material/nd/cap/CapAlgebra.h"

namespace velmora {

using namespace voigt;
using cap::outer;

namespace {

WorkArea<Vector> sensitivityResults;

/// The regions of the return.
enum Region : int { TensionCutoff = 1, Corner = 2, FailureEnvelope = 3, Elastic = 4 };

} // namespace

LinearCap::LinearCap(int tag, const Parameters& parameters, int nd)
    : CapFamily(tag, parameters, nd) {
    // The cutoff is kept negative whichever sign comes in: 2068400 and -2068400 both give
    // -2068400.
    this->parameters.T = -std::abs(parameters.T);
    restart();
}

int LinearCap::determineState() {
    const Parameters& p = parameters;
    const CapTrial t = elasticTrial();
    const Vector6 sTr = view<6>(t.sTr);
    const double ns = t.normSTr, T = p.T;
    const double envelopeAtT = failureEnvelope(T);
    // The line through the corner of cutoff and envelope, in the direction of the envelope's
    // return, which adds 9 K theta to I1 while it takes 2 G off the norm. A trial above the line
    // lands on the envelope with I1 above T; one below it would land with I1 under T, so it goes
    // to the corner.
    const double slopeLineAtT = envelopeAtT + 2 * p.G / (9 * p.K) * (T - t.I1Tr) / p.theta;

    int region = -1;
    // The order settles ties: a trial exactly at T and within the envelope counts as cutoff, not
    // as elastic. A NaN fails every comparison and ends in the error branch.
    if (t.I1Tr <= T && ns <= envelopeAtT)
        region = TensionCutoff;
    else if (t.I1Tr <= T && ns >= envelopeAtT && ns <= slopeLineAtT)
        region = Corner;
    else if (ns <= failureEnvelope(t.I1Tr) && t.I1Tr >= T)
        region = Elastic;
    else if (ns >= slopeLineAtT)
        region = FailureEnvelope;
    else
        return fail(-1, "LinearCap::getStress - the trial state lies in no region of the model\n");

    const Vector6 I = unit();
    const Matrix6 A = 2 * p.G * cap::deviatoricIdentity();
    const Vector6 a = 3 * p.K * I;
    const Vector6 n = ns > 0 ? (sTr / ns).eval() : Vector6::Zero().eval();
    // The derivative of the trial direction with respect to the strain.
    const auto directionSlope = [&] {
        // Evaluated only in the corner and envelope cases, so an elastic or cutoff trial with ns =
        // 0 never divides by it.
        return (A / ns - outer(sTr, A * sTr) / (ns * ns * ns)).eval();
    };

    Vector6 s = sTr, dep = Vector6::Zero(), v = Vector6::Zero();
    double I1 = t.I1Tr, dvp = 0;
    Matrix6 M = A;
    switch (region) {
    case TensionCutoff:
        I1 = T;
        // Follows from I1 being 3 K times the elastic volumetric strain. It is zero or negative,
        // an expansion, as compression is positive here. With v left at zero the tangent has no
        // volumetric stiffness, because I1 is held at T.
        dvp = -3 * (T - t.I1Tr) / (9 * p.K);
        break;
    case Corner: {
        const double x = (ns - envelopeAtT) / (2 * p.G);
        I1 = T;
        s = envelopeAtT * n;
        dep = x * n;
        dvp = -3 * (T - t.I1Tr) / (9 * p.K);
        M = envelopeAtT * directionSlope();
        break;
    }
    case FailureEnvelope: {
        const double denominator = 9 * p.K * p.theta * p.theta + 2 * p.G;
        // x solves ns - 2 G x = theta (I1Tr + 9 K theta x) + alpha. With G = K = 1, theta = 1/3,
        // alpha = 3, I1Tr = 0 and ns = 6, the denominator is 3 and x = 1; the norm becomes 4 and
        // I1 becomes 3, where the envelope is 1 + 3 = 4.
        const double x = (ns - failureEnvelope(t.I1Tr)) / denominator;
        const double normS = ns - 2 * p.G * x;
        I1 = t.I1Tr + 9 * p.K * p.theta * x;
        s = normS * n;
        dep = x * n;
        dvp = -3 * p.theta * x;
        // The strain derivative of x: A n is that of ns and a that of I1Tr. M and v carry it into
        // the tangent.
        const Vector6 b = (A * n - p.theta * a) / denominator;
        M = normS * directionSlope() + outer(n, A * n - 2 * p.G * b);
        v = 9 * p.K * p.theta * b + a;
        break;
    }
    default: break;
    }
    // M differentiates the deviatoric stress and v differentiates I1, a third of which goes to
    // each normal stress. The elastic case leaves both at their initial values, without a
    // volumetric part, and so takes the full stiffness.
    const Matrix6 tangent =
        region == Elastic ? cap::elasticStiffness(p.K, p.G) : (M + outer(I, v) / 3).eval();
    trial.region = region;
    cap::store(trial, t, s, I1, dep, dvp, tangent);
    return 0;
}

int LinearCap::revertToStart() {
    // Sensitivities after a restart start from nothing, as the state does.
    sensitivityHistory.zero();
    return CapFamily::revertToStart();
}

namespace {

/// The fields of the parameter ids 1 to 6, after their names.
constexpr std::string_view capNames[] = {"G", "K", "rho", "theta", "alpha", "T"};
// Has to keep the order of capNames, as the position plus one is the id: theta, at position 3, has
// id 4. differentiate asks for derivatives by these same numbers.
constexpr double LinearCapParameters::*capFields[] = {
    &LinearCapParameters::G,     &LinearCapParameters::K,     &LinearCapParameters::rho,
    &LinearCapParameters::theta, &LinearCapParameters::alpha, &LinearCapParameters::T};

} // namespace

int LinearCap::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    for (std::size_t i = 0; i < std::size(capNames); ++i)
        if (words[0] == capNames[i])
            return parameter.addObject(static_cast<int>(i) + 1, *this, parameters.*capFields[i]);
    return fail(-1, "WARNING: Could not set parameter in LinearCap. ", "\n");
}

int LinearCap::updateParameter(int parameterID, Information& info) {
    if (parameterID < 1 || parameterID > static_cast<int>(std::size(capFields)))
        return -1;
    parameters.*capFields[parameterID - 1] = info.doubleValue;
    parameters.T = -std::abs(parameters.T);
    return 0;
}

/// The return from the plastic strain that the step started from, which the committed
/// sensitivities belong to. A strain that has not moved from the state that they belong to, as
/// where they are asked again after the commit, keeps that state: its stress moves with the strain
/// along the tangent that the element is given.
LinearCap::Sensitivity LinearCap::differentiate(const SolidComponents& strainGradient,
                                                int gradIndex) const {
    const Vector6 dStrain = view<6>(strainGradient);
    const Sensitivity history = sensitivityHistory[gradIndex];
    const SolidComponents* start = sensitivityHistory.startOf(gradIndex);
    // Without a recorded start, the history belongs to zero strain.
    if ((start ? *start : SolidComponents{}) == trial.strain) {
        Sensitivity unmoved = history;
        unmoved.strain = strainGradient;
        view<6>(unmoved.stress) +=
            view<6, 6>(trial.tangent) * strainLike(Vector6(dStrain - view<6>(history.strain)));
        return unmoved;
    }
    const Parameters& p = parameters;
    const ActiveParameters& active = activeParameters;
    // The numbers are the ids of setParameter. Id 3, rho, does not appear because the density does
    // not enter the stress.
    const double dG = active.derivative(1), dK = active.derivative(2),
                 dTheta = active.derivative(4), dAlpha = active.derivative(5),
                 dT = active.derivative(6);
    const Vector6 I = unit();
    const Vector6 dPlastic = view<6>(history.plasticStrain);

    const CapTrial t = returnTrial();
    const Vector6 sTr = view<6>(t.sTr);
    const Vector6 strain = cap::internalStrain(trial.strain);
    const double ns = t.normSTr, T = p.T;
    // Product rule on 2 G times the elastic deviatoric strain: a parameter acts through G itself
    // and through the plastic strain that it changed in earlier steps.
    const Vector6 dsTr = 2 * dG * (deviator(strain) - view<6>(t.ep)) +
                         2 * p.G * (deviator(dStrain) - deviator(dPlastic));
    const double dI1Tr =
        3 * p.K * (trace(dStrain) - trace(dPlastic)) + 3 * dK * (trace(strain) - t.trp);
    const double dns = ns > 0 ? strainLike(sTr).dot(dsTr) / ns : 0;
    const Vector6 n = ns > 0 ? (sTr / ns).eval() : Vector6::Zero().eval();
    const Vector6 dn = ns > 0 ? (dsTr / ns - dns / (ns * ns) * sTr).eval() : Vector6::Zero();

    Vector6 ds = Vector6::Zero(), ddep = Vector6::Zero();
    double dI1 = 0, ddvp = 0;
    // Quotient rule on the dvp of determineState, which is the same for the cutoff and the corner.
    const double volumetricAtCutoff =
        -3 * ((dT - dI1Tr) * p.K - (T - t.I1Tr) * dK) / (9 * p.K * p.K);
    // Uses the region that determineState chose instead of sorting again, so that value and
    // derivative come from the same branch.
    switch (trial.region) {
    case TensionCutoff:
        ds = dsTr;
        dI1 = dT;
        ddvp = volumetricAtCutoff;
        break;
    case Corner: {
        const double envelope = failureEnvelope(T);
        const double dFe = T * dTheta + dAlpha + p.theta * dT;
        const double x = (ns - envelope) / (2 * p.G);
        const double dx = ((dns - dFe) * p.G - (ns - envelope) * dG) / (2 * p.G * p.G);
        ds = dFe * n + envelope * dn;
        dI1 = dT;
        ddep = dx * n + x * dn;
        ddvp = volumetricAtCutoff;
        break;
    }
    case FailureEnvelope: {
        const double Dn = 9 * p.K * p.theta * p.theta + 2 * p.G;
        const double x = (ns - failureEnvelope(t.I1Tr)) / Dn;
        const double dx = (dns - dAlpha - p.theta * dI1Tr - t.I1Tr * dTheta) / Dn -
                          (ns - failureEnvelope(t.I1Tr)) *
                              (9 * dK * p.theta * p.theta + 2 * dG + 18 * p.K * p.theta * dTheta) /
                              (Dn * Dn);
        const double normS = ns - 2 * p.G * x;
        const double dNormS = dns - 2 * dG * x - 2 * p.G * dx;
        ds = dNormS / ns * sTr + normS * dn;
        dI1 = 9 * dK * p.theta * x + 9 * p.K * p.theta * dx + 9 * p.K * dTheta * x + dI1Tr;
        ddep = dx / ns * sTr + x * dn;
        ddvp = -3 * (p.theta * dx + x * dTheta);
        break;
    }
    case Elastic:
        ds = dsTr;
        dI1 = dI1Tr;
        break;
    default: break;
    }

    Sensitivity result;
    result.strain = strainGradient;
    view<6>(result.stress) = ds + dI1 / 3 * I;
    // The return gives only the increment of this step; the history's share is added so that the
    // next step starts from the total.
    view<6>(result.plasticStrain) = (deviator(dPlastic) + ddep) + (trace(dPlastic) + ddvp) / 3 * I;
    return result;
}

// The zero strain gradient makes this the derivative at fixed strain. Compression is positive
// inside, hence the change of sign for the caller.
const Vector& LinearCap::getStressSensitivity(int gradIndex, bool) {
    SolidComponents stress = differentiate({}, gradIndex).stress;
    for (double& component : stress)
        component = -component;
    return form().retain(stress, sensitivityResults.get(getOrder()));
}

int LinearCap::commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) {
    if (strainGradient.Size() != getOrder())
        return fail(-1, "Fatal:LinearCap:: Material dimension is: ", nd, "\n",
                    "But strain vector size is: ", strainGradient.Size(), "\n");
    SolidComponents gradient{};
    if (!form().place(strainGradient, gradient))
        return -1;
    // The start is copied, and differentiate runs as an argument, before store replaces the
    // history that it reads.
    const SolidComponents* reached = sensitivityHistory.startOf(gradIndex);
    const SolidComponents start = reached ? *reached : SolidComponents{};
    sensitivityHistory.store(gradIndex, numGradients,
                             differentiate(capInternalStrain(gradient), gradIndex));
    sensitivityHistory.reach(gradIndex, start, trial.strain);
    return 0;
}

int LinearCap::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // A local receives the dimension, which is applied only after both the record and the
    // sensitivities have arrived.
    int dimension = nd;
    const int result = transferRecord(io, tagField(), dimension, p.G, p.K, p.rho, p.theta, p.alpha,
                                      p.T, p.tol, c.strain, c.stress, c.tangent, c.plasticStrain,
                                      c.deltaPlasticVolumetricStrain, c.stressI1, c.stressDev,
                                      c.region, sensitivityHistory.key(io));
    if (result < 0 || sensitivityHistory.transfer(io, "LinearCap") < 0)
        return fail(-1, "LinearCap::", io.pick("sendSelf", "recvSelf"),
                    " - failed to transfer its data\n");
    if (io.receiving()) {
        takeDimension(dimension);
        // The record holds no step: the received state is where the next one starts.
        committed.startPlasticStrain = committed.plasticStrain;
        trial = committed;
        receipt.received();
        sensitivityHistory.startAt(committed.strain);
    }
    return 0;
}

} // namespace velmora
