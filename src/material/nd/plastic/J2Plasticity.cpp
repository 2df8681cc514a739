/*
 * Computes the response of a von Mises material with isotropic hardening and viscosity by a closed
 * radial return from the committed state. determineState forms an elastic trial stress, stops
 * there if it lies within the yield radius, and otherwise takes the plastic multiplier from a
 * scalar Newton iteration and corrects stress, plastic strain, alpha and tangent with it. The
 * hardening functions and returnStiffness serve both the iteration and the tangent, so a change to
 * the hardening law must reach its slope too. Copies by form, printing and transfer complete the
 * material.
 */
#include "material/nd/plastic/J2Plasticity.h"

#include "domain/CurrentState.h"
#include "material/nd/Voigt.h"

#include <algorithm>

namespace velmora {

using namespace voigt;

namespace {

// plasticMultiplier makes up to one pass more than this, since its loop includes the bound, and
// condensationLimits allows the same number.
constexpr int maxIterations = 25;
/// Of the return map, as a fraction of the initial yield stress.
constexpr double yieldTolerance = 1e-8;
/// The fraction of the trial stress below which a residual is round-off.
constexpr double roundOff = 1e-14;
/// Stopping just outside the yield surface makes the next step start with the plastic tangent:
/// the multiplier falls short by this share of itself, or of the yield radius over 2G where that
/// is less. A share of the multiplier alone would leave the stress outside by a share of the
/// plastic flow of the step, a perfectly plastic law then carrying any stress at a strain large
/// enough.
constexpr double returnShortfall = 1e-8;

double viscousStiffness(double eta) {
    // A step of zero or negative length gives no viscous term, so the law is then rate independent
    // and nothing is divided by zero. With eta 10 and a step of 0.1 the stiffness is 100.
    return currentTimeStep > 0 ? eta / currentTimeStep : 0;
}

} // namespace

J2Plasticity::J2Plasticity(int tag, const Parameters& parameters, const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

ParameterTable<J2Parameters> J2Plasticity::namedParameters() {
    // Only these three can be named as parameters; "G" and "mu" reach the same modulus.
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::K, {"K"}},
        {2, &Parameters::G, {"G", "mu"}},
        {3, &Parameters::rho, {"rho"}},
    };
    return table;
}

CondensationLimits J2Plasticity::condensationLimits() const {
    return {.tolerance = hasForm(forms::planeStress) ? 1e-12 : 1e-8,
            .maxPasses = maxIterations + 1};
}

SolidStiffness J2Plasticity::initialStiffness() const {
    SolidStiffness stiffness;
    view<6, 6>(stiffness) = isotropicStiffness(parameters.K, parameters.G);
    return stiffness;
}

double J2Plasticity::isotropicHardening(double alpha) const {
    const Parameters& p = parameters;
    // Starts at sig0 for alpha = 0, since the exponential is then 1 and sigInf cancels, and for
    // positive delta tends to sigInf + H * alpha.
    return p.sigInf + (p.sig0 - p.sigInf) * std::exp(-p.delta * alpha) + p.H * alpha;
}

double J2Plasticity::isotropicHardeningSlope(double alpha) const {
    const Parameters& p = parameters;
    return -p.delta * (p.sig0 - p.sigInf) * std::exp(-p.delta * alpha) + p.H;
}

/// How fast the overstress falls as the plastic multiplier grows.
double J2Plasticity::returnStiffness(double alpha) const {
    // The negative derivative of the residual in plasticMultiplier by gamma. The factor 2/3 is
    // rootTwoThirds twice: once from the radius and once from alpha's growth with gamma.
    return 2 * parameters.G + 2.0 / 3.0 * isotropicHardeningSlope(alpha) +
           viscousStiffness(parameters.eta);
}

std::optional<double> J2Plasticity::plasticMultiplier(double trialNorm) const {
    // The second term keeps the tolerance above round-off when the trial stress is huge beside the
    // yield stress.
    const double tolerance = std::max(yieldTolerance * parameters.sig0, roundOff * trialNorm);
    double gamma = 0;
    for (int pass = 0; pass <= maxIterations; ++pass) {
        const double alpha = committed.alpha + rootTwoThirds * gamma;
        const double residual = trialNorm - rootTwoThirds * isotropicHardening(alpha) -
                                (2 * parameters.G + viscousStiffness(parameters.eta)) * gamma;
        // The correction comes before the test, so the converged pass still improves gamma. With
        // 2G = 2, a constant radius of 1, no viscosity and a trial norm of 3, the first pass gives
        // gamma = 1 and the second finds a zero residual; the shortfall is then 1e-8 * 0.5,
        // leaving the stress norm at 1 + 1e-8.
        gamma += residual / returnStiffness(alpha);
        if (std::abs(residual) <= tolerance) {
            const double radius = rootTwoThirds * isotropicHardening(alpha);
            return gamma - returnShortfall * std::min(gamma, radius / (2 * parameters.G));
        }
    }
    return std::nullopt;
}

int J2Plasticity::determineState() {
    const double twoG = 2 * parameters.G;
    const Vector6 strain = view<6>(trial.strain);
    auto stress = view<6>(trial.stress);
    auto tangent = view<6, 6>(trial.tangent);

    // Plastic strain is kept with tensor shear components, so the engineering strain is converted
    // before the subtraction.
    const Vector6 tau = twoG * (stressLike(deviator(strain)) - view<6>(committed.plasticStrain));
    const double trialNorm = norm(tau);
    stress = tau + parameters.K * trace(strain) * unit();
    tangent = isotropicStiffness(parameters.K, parameters.G);
    // The elastic stress and tangent just written stand as the result when the committed radius is
    // not exceeded.
    if (trialNorm <= rootTwoThirds * isotropicHardening(committed.alpha))
        return 0;

    const std::optional<double> gamma = plasticMultiplier(trialNorm);
    if (!gamma)
        return fail(-1, "More than ", maxIterations,
                    " iterations in constituive subroutine J2-plasticity \n");

    // A trial stress of almost no length has no usable direction; zero here makes n zero and drops
    // the flow.
    const double inverseNorm = trialNorm > yieldTolerance * parameters.sig0 ? 1 / trialNorm : 0;
    const Vector6 n = inverseNorm * tau;
    const Matrix6 nn = n * n.transpose();
    // These are increments: the trial plastic strain and alpha must hold the committed values on
    // entry, as gamma was solved from those.
    view<6>(trial.plasticStrain) += *gamma * n;
    trial.alpha += rootTwoThirds * *gamma;
    stress -= twoG * *gamma * n;
    // The consistent tangent: the first term comes from the change of gamma with strain, the
    // second from the turning of n. The slope is taken at the updated alpha, where the iteration
    // ended.
    tangent -=
        twoG * twoG *
        (nn / returnStiffness(trial.alpha) + *gamma * inverseNorm * (deviatoricProjector() - nn));
    return 0;
}

int J2Plasticity::setTrialStrainIncr(const Vector& increment) {
    if (isGeneric())
        return NDMaterial::setTrialStrainIncr(increment);
    // These two forms take no strain increments and refuse before any state is touched.
    if (hasForm(forms::axiSymmetric) || hasForm(forms::plateFiber))
        return -1;
    return NDLaw::setTrialStrainIncr(increment);
}

int J2Plasticity::revertToStart() {
    // During an initial state analysis the three-dimensional form keeps its state, yet success is
    // returned.
    if (!(theInitialStateAnalysisFlag && hasForm(forms::threeDimensional)))
        restart();
    return 0;
}

std::unique_ptr<NDMaterial> J2Plasticity::getCopy(std::string_view type) const {
    return makeForm<J2PlaneStress, J2PlaneStrain, J2AxiSymm, J2ThreeDimensional, J2PlateFiber>(
        type, parameters);
}

std::string_view J2Plasticity::getType() const {
    return hasForm(forms::axiSymmetric) ? forms::axiSymmetric.alias : NDLaw::getType();
}

void J2Plasticity::Print(VLM_Stream& stream, int) {
    stream << "\nJ2-Plasticity : " << (isGeneric() ? "" : getType()) << "\n"
           << "Bulk Modulus =   " << parameters.K << "\n"
           << "Shear Modulus =  " << parameters.G << "\n"
           << "Sigma_0 =        " << parameters.sig0 << "\n"
           << "Sigma_infty =    " << parameters.sigInf << "\n"
           << "Delta =          " << parameters.delta << "\n"
           << "H =              " << parameters.H << "\n"
           << "Eta =            " << parameters.eta << "\n"
           << "Rho =            " << parameters.rho << "\n\n";
}

int J2Plasticity::transfer(Transfer& io) {
    Parameters& p = parameters;
    const bool hasFreeThickness = hasForm(forms::planeStress) || hasForm(forms::plateFiber);
    // Where the thickness strain is free it is part of the state and takes one entry in the
    // record; for the other forms the span is empty.
    const std::span outOfPlaneStrain(&committed.strain[2], hasFreeThickness ? 1 : 0);
    SolidComponents& e = committed.plasticStrain;
    // Nine entries, row by row, of the symmetric tensor. Each shear component is referenced twice,
    // so on receipt both entries land in the same place.
    const auto plasticStrainByRows = std::tie(e[0], e[3], e[5], e[3], e[1], e[4], e[5], e[4], e[2]);
    if (transferRecord(io, tagField(), p.K, p.G, p.sig0, p.sigInf, p.delta, p.H, p.eta, p.rho,
                       committed.alpha, outOfPlaneStrain, plasticStrainByRows,
                       committed.point()) >= 0) {
        if (io.receiving())
            receipt.received();
        return 0;
    }

    const char* name = hasForm(forms::threeDimensional) ? generic.classType : getClassType();
    const char* notReceived = hasForm(forms::planeStrain)
                                  ? "::recvSelf - failed to sned vectorto channel\n"
                                  : "::recvSelf - failed to recv vector from channel\n";
    return fail(-1, name, io.pick("::sendSelf - failed to send vector to channel\n", notReceived));
}

} // namespace velmora
