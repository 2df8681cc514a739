/*
 * Turns a trial strain into stress and consistent tangent for a frictional material that yields on
 * a hardening cone and on a softening limit to the first stress invariant. determineState does the
 * work: it forms an elastic predictor from the committed plastic variables and, where a surface is
 * exceeded, solves for up to two plastic multipliers and writes the outcome into trial. On the way
 * updateElasticModuli may rescale the trial moduli from the predictor's pressure. The stage in
 * materialState decides whether yielding counts, and the parameter methods can change it during an
 * analysis.
 */
#include "material/nd/plastic/DruckerPrager.h"

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/Voigt.h"

#include <limits>

#include <Eigen/LU>

namespace velmora {

using namespace voigt;

namespace {

// Stands for the cone's apex when rho is zero, where it lies at infinity, and keeps tensionCutoff
// from dividing by zero.
constexpr double cutoffWithoutFriction = 1e10;
// Compared with a residual in units of stress, so the test is absolute and depends on the unit
// system.
constexpr double newtonTolerance = 1e-10;
constexpr int maxNewtonIterations = 10;
/// Below this norm of the relative stress the flow has no deviatoric direction.
constexpr double smallNorm = 1e-13;
/// A multiplier above this counts as non-negative.
constexpr double negativeMultiplier = -1e-10;
/// A tangent whose squared entries sum to less than this is replaced by a fraction of the
/// elastic one.
constexpr double vanishingTangent = 1e-10;

using Vector2 = FixedVector<2>;
using Matrix2 = FixedMatrix<2, 2>;

/// Which surfaces the return holds to.
struct ActiveSet {
    // cone goes with entry 0 of the multipliers and the residual, tension with entry 1.
    bool cone, tension;
    bool operator==(const ActiveSet&) const = default;
};

VLM_Stream& operator<<(VLM_Stream& stream, const ActiveSet& set) {
    Vector entries(2);
    entries(0) = set.cone;
    entries(1) = set.tension;
    return stream << entries;
}

/// The norm of a strain with engineering shear components, as the state response gives it.
double strainNorm(const Vector6& strain) {
    // An engineering shear is twice the tensor's, which holds it in two places. A tensor shear of
    // 0.01 enters as 0.02, and 0.5 * 0.0004 equals 2 * 0.0001.
    return std::sqrt(strain.head<3>().squaredNorm() + 0.5 * strain.tail<3>().squaredNorm());
}

} // namespace

DruckerPrager::DruckerPrager(int tag, const Parameters& parameters, const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

DruckerPrager::State DruckerPrager::initialState() const {
    State state;
    state.bulkModulus = parameters.K;
    state.shearModulus = parameters.G;
    view<6, 6>(state.tangent) = isotropicStiffness(state.bulkModulus, state.shearModulus);
    return state;
}

SolidStiffness DruckerPrager::initialStiffness() const {
    SolidStiffness stiffness;
    // Follows the moduli in force, so it departs from the constants after a stage-1 scaling or a
    // parameter update.
    view<6, 6>(stiffness) = isotropicStiffness(committed.bulkModulus, committed.shearModulus);
    return stiffness;
}

double DruckerPrager::isotropicHardening(double a) const {
    const Parameters& p = parameters;
    return p.theta * p.H * a + p.sigma_y + (p.Kinf - p.Ko) * (1 - std::exp(-p.delta1 * a));
}

// The exact derivative of isotropicHardening by a. The Newton matrix relies on it, so the two have
// to change together.
double DruckerPrager::isotropicHardeningSlope(double a) const {
    const Parameters& p = parameters;
    return (p.Kinf - p.Ko) * p.delta1 * std::exp(-p.delta1 * a) + p.theta * p.H;
}

// First invariant at the apex of the unhardened cone, where rho * I1 equals sqrt(2/3) * sigma_y
// without deviatoric stress. With sigma_y = 30 and rho = 0.2 it is about 122.5.
double DruckerPrager::tensionCutoff() const {
    return parameters.rho == 0 ? cutoffWithoutFriction
                               : rootTwoThirds * parameters.sigma_y / parameters.rho;
}

// The derivative by a is -delta2 times the limit itself, which gives the positive delta2 terms in
// determineState's Newton matrix.
double DruckerPrager::tensionLimit(double a) const {
    return tensionCutoff() * std::exp(-parameters.delta2 * a);
}

// In any stage but 1 the call just raises the flag. The first call in stage 1 that finds it raised
// scales the moduli and lowers it, so they do not follow the pressure from step to step.
void DruckerPrager::updateElasticModuli(double firstInvariant) {
    if (materialState != 1) {
        trial.moduliUpdatePending = true;
        return;
    }
    if (!trial.moduliUpdatePending)
        return;
    // Tension is clipped to zero pressure. The factor multiplies the reference constants, not the
    // current moduli, so it does not compound. With I1 = -909 and atm = 101 the pressure is 303
    // and the factor 2.
    const double pressure = std::max(-firstInvariant / 3, 0.0);
    const double factor = std::sqrt(pressure / parameters.atm + 1);
    trial.bulkModulus = parameters.K * factor;
    trial.shearModulus = parameters.G * factor;
    trial.moduliUpdatePending = false;
}

int DruckerPrager::determineState() {
    const Parameters& p = parameters;
    const double K = trial.bulkModulus, G = trial.shearModulus;
    const Vector6 I = unit();
    const auto plasticStrainCommitted = view<6>(committed.plasticStrain);
    const auto backStressCommitted = view<6>(committed.backStress);
    // These are views of trial, so assigning to them writes the state directly.
    auto stress = view<6>(trial.stress);
    auto tangent = view<6, 6>(trial.tangent);
    auto state = view<5>(trial.state);

    stress = isotropicStiffness(K, G) * (view<6>(trial.strain) - plasticStrainCommitted);
    const double I1 = trace(stress);
    Vector6 s = deviator(stress);
    const Vector6 xiTrial = s - backStressCommitted;
    const double normXiTrial = norm(xiTrial);
    // Both yield functions are positive outside their surface and use the hardening variables of
    // the last commit.
    const double f1 =
        normXiTrial + p.rho * I1 - rootTwoThirds * isotropicHardening(committed.alpha1);
    const double f2 = I1 - tensionLimit(committed.alpha2);

    // The predictor stress keeps the moduli read at the top; the tangent takes those that this
    // call leaves.
    updateElasticModuli(I1);
    const Matrix6 elasticTangent = isotropicStiffness(trial.bulkModulus, trial.shearModulus);

    // Reads the trial plastic strain, so on the plastic path it has to run after that strain is
    // set.
    const auto fillState = [&](double firstInvariant, double relativeNorm) {
        const Vector6 ep = view<6>(trial.plasticStrain);
        state << firstInvariant, relativeNorm, trace(ep), strainNorm(deviator(ep)), strainNorm(ep);
    };

    // Below stage 2 the predictor stands whatever the yield functions say.
    if ((f1 <= 0 && f2 <= 0) || materialState < 2) {
        tangent = elasticTangent;
        fillState(I1, normXiTrial);
        return 0;
    }

    const double Hk = kinematicModulus();
    // With hardly any relative stress there is no direction to normalise. n then stays zero and
    // the cone's multiplier changes the volume alone.
    Vector6 n = Vector6::Zero();
    if (normXiTrial >= smallNorm)
        n = xiTrial / normXiTrial;
    ActiveSet active{f1 > 0, f2 > 0};
    Vector2 x;
    Matrix2 gInverse;
    double a1 = 0, a2 = 0;

    // Rows of inactive surfaces keep a zero residual and an identity row, so their multiplier
    // never moves.
    const auto formResidual = [&](Vector2& R, Matrix2& g) {
        R.setZero();
        g.setIdentity();
        if (active.cone) {
            // A unit of x(0) shortens the relative stress by 2G + 2/3 Hk and lowers I1 by 9K
            // rho_bar; a unit of x(1) lowers I1 by 9K. The 9K is 3K times the trace of a unit
            // strain on three axes.
            R(0) = normXiTrial - (2 * G + 2.0 / 3.0 * Hk) * x(0) + p.rho * I1 -
                   9 * K * p.rho * p.rho_bar * x(0) - 9 * K * p.rho * x(1) -
                   rootTwoThirds * isotropicHardening(a1);
            // The 2/3 on the hardening slope is sqrt(2/3) from the yield function times sqrt(2/3)
            // from the step of a1.
            g(0, 0) =
                -2 * G - 2.0 / 3.0 * (isotropicHardeningSlope(a1) + Hk) - 9 * K * p.rho * p.rho_bar;
        }
        if (active.tension) {
            R(1) = I1 - 9 * K * p.rho_bar * x(0) - 9 * K * x(1) - tensionLimit(a2);
            g(1, 1) = p.delta2 * tensionLimit(a2) - 9 * K;
        }
        if (active.cone && active.tension) {
            g(0, 1) = -9 * K * p.rho;
            g(1, 0) = (p.delta2 * tensionLimit(a2) - 9 * K) * p.rho_bar;
        }
    };

    for (int count = 1;;) {
        // Each pass restarts from the committed values, so nothing of a rejected set carries over.
        a1 = committed.alpha1;
        a2 = committed.alpha2;
        x.setZero();
        Vector2 R;
        Matrix2 g;
        formResidual(R, g);
        gInverse = g.inverse();
        for (int iteration = 0; R.norm() > newtonTolerance && iteration < maxNewtonIterations;
             ++iteration) {
            // a1 and a2 must be refreshed before formResidual, which reads them by reference.
            // gInverse is renewed after it because the tangent needs the inverse at the final x.
            x -= gInverse * R;
            a1 = committed.alpha1 + rootTwoThirds * x(0);
            a2 = committed.alpha2 + p.rho_bar * x(0) + x(1);
            formResidual(R, g);
            gInverse = g.inverse();
        }
        // Ends the one pass that follows the guard below; its result is taken without the sign
        // tests.
        if (count > 100)
            break;

        bool accepted = false;
        if (active == ActiveSet{true, false}) {
            // The cone alone holds if the first invariant after the return stays under the tension
            // limit.
            accepted = I1 - 9 * K * p.rho_bar * x(0) - 9 * K * x(1) - tensionLimit(a2) < 0;
            if (!accepted) {
                active = {true, true};
                ++count;
            }
        } else if (active == ActiveSet{false, true}) {
            accepted = true;
        } else if (x(0) <= negativeMultiplier && x(1) > negativeMultiplier) {
            // A surface whose multiplier is not positive within the tolerance is not loading and
            // leaves the set.
            active = {false, true};
            ++count;
        } else if (x(0) > negativeMultiplier && x(1) <= negativeMultiplier) {
            active = {true, false};
            ++count;
        } else {
            // Both multipliers negative leave the set as it is; the guard below ends the cycle.
            accepted = x(0) > negativeMultiplier && x(1) > negativeMultiplier;
            if (!accepted)
                ++count;
        }

        // Stops a set that keeps switching. Cone alone, both, cone alone, each rejected, take
        // count from 1 to 4; both surfaces are then imposed, count becomes 104 and the next pass
        // is the last.
        if (count > 3) {
            if (!accepted) {
                active = {true, true};
                count += 100;
            }
            report("Jact = ", active, "count = ", count, "\n");
        }
        if (accepted)
            break;
    }

    // A singular matrix shows up here as an inverse that is not finite. The hardening variables,
    // plastic strain and back stress have not been written yet.
    if (!x.allFinite() || !gInverse.allFinite())
        return fail(-1, "DruckerPrager::plasticIntegrator - the return mapping has no solution\n");

    trial.alpha1 = a1;
    trial.alpha2 = a2;
    view<6>(trial.plasticStrain) =
        plasticStrainCommitted + (x(0) * p.rho_bar + x(1)) * I + x(0) * strainLike(n);
    // This is the elastic stiffness times the plastic strain increment just added, so stress and
    // elastic strain stay consistent.
    stress -= 2 * G * x(0) * n + (3 * K * p.rho_bar * x(0) + 3 * K * x(1)) * I;
    s -= 2 * G * x(0) * n;
    // The back stress moves with the flow, as the residual that found x assumes.
    view<6>(trial.backStress) = backStressCommitted + 2.0 / 3.0 * Hk * x(0) * n;
    const double normXi = norm(s - view<6>(trial.backStress));

    // The derivative of the radial return's direction takes the trial norm.
    Vector6 b1 = Vector6::Zero(), b2 = Vector6::Zero();
    // b1 and b2 are the strain derivatives of the predictor's yield functions. An inactive surface
    // keeps a zero vector, which cancels its identity row in gInverse.
    if (active.cone)
        b1 = 2 * G * n + 3 * K * p.rho * I;
    if (active.tension)
        b2 = 3 * K * I;
    // Since dx = -gInverse * dR, these are the negative derivatives of x(0) and of rho_bar * x(0)
    // + x(1); hence they are added in the tangent.
    const Vector6 a1v = gInverse(0, 0) * b1 + gInverse(0, 1) * b2;
    const Vector6 a2v = p.rho_bar * a1v + gInverse(1, 0) * b1 + gInverse(1, 1) * b2;
    const double flowCurvature = normXiTrial < smallNorm ? 0 : 4 * G * G / normXiTrial * x(0);
    tangent = elasticTangent + 3 * K * I * a2v.transpose() + 2 * G * n * a1v.transpose() -
              flowCurvature * (deviatoricProjector() - n * n.transpose());
    // With both surfaces active the stiffness can vanish almost entirely, which could leave a
    // singular system to solve.
    if (const double normCep = tangent.squaredNorm(); normCep < vanishingTangent) {
        tangent = 0.001 * elasticTangent;
        report("NormCep = ", normCep, "\n");
    }

    fillState(I1 - 9 * K * p.rho_bar * x(0) - 9 * K * x(1), normXi);
    return 0;
}

int DruckerPrager::revertToStart() {
    // While the flag is up, trial and committed stay as they are and the call still succeeds.
    if (theInitialStateAnalysisFlag)
        return 0;
    // The moduli in force outlast a restart.
    const double K = committed.bulkModulus, G = committed.shearModulus;
    restart();
    committed.bulkModulus = K;
    committed.shearModulus = G;
    // The tangent has to match the moduli just put back.
    view<6, 6>(committed.tangent) = isotropicStiffness(K, G);
    trial = committed;
    return 0;
}

std::unique_ptr<NDMaterial> DruckerPrager::getCopy(std::string_view type) const {
    // A copy starts afresh, with the moduli in force as its reference.
    Parameters constants = parameters;
    // The stage is not among the constants, so it does not reach the copy through them.
    constants.K = committed.bulkModulus;
    constants.G = committed.shearModulus;
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<DruckerPragerPlaneStrain>(getTag(), constants);
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<DruckerPrager3D>(getTag(), constants);
    report("DruckerPrager::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

std::unique_ptr<Response> DruckerPrager::setResponse(Words words, VLM_Stream& output) {
    if (wordAt(words, 0) != "state")
        return NDLaw::setResponse(words, output);
    beginOutput(output, "NdMaterialOutput");
    Vector initial(5);
    auto response = std::make_unique<MaterialResponse>(*this, StateResponse, initial);
    output.endTag();
    return response;
}

int DruckerPrager::getResponse(int responseID, Information& info) {
    if (responseID != StateResponse)
        return NDLaw::getResponse(responseID, info);
    Vector state(trial.state.data(), 5);
    return info.setVector(state);
}

int DruckerPrager::setParameter(Words words, Parameter& parameter) {
    // These ids must agree with valueOf and with the cases of updateParameter.
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"materialState", 5},     {"frictionalStrength", 7}, {"nonassociativeTerm", 8},
        {"cohesiveIntercept", 9}, {"shearModulus", 10},      {"bulkModulus", 11},
    };
    const std::string_view word = wordAt(words, 0);
    const auto valueOf = [this](int id) -> double {
        switch (id) {
        case 5: return materialState;
        case 7: return parameters.rho;
        case 8: return parameters.rho_bar;
        case 9: return parameters.sigma_y;
        case 10: return committed.shearModulus;
        default: return committed.bulkModulus;
        }
    };
    for (const auto& [name, id] : ids)
        if (word == name)
            return parameter.addObject(id, *this, valueOf(id));
    // Turned down without a message, unlike an unknown word.
    if (word == "updateMaterialStage")
        return -1;
    return fail(-1, "WARNING: invalid parameter command for DruckerPrager nDMaterial with tag: ",
                getTag(), "\n");
}

int DruckerPrager::updateParameter(int parameterID, Information& info) {
    const double value = info.doubleValue;
    // Setting both states keeps a commit or a revert from bringing the old modulus back. The
    // reference constants stay, so a later stage-1 scaling starts from them and replaces this
    // value.
    const auto setModulus = [&](double State::*modulus) {
        trial.*modulus = committed.*modulus = value;
    };
    switch (parameterID) {
    case 5:
        // Elastic (0), elastic with the moduli of the confinement (1), or elastoplastic (2 or
        // more).
        if (!admitsChoice("DruckerPrager", getTag(), "the stage", "materialState", value, 0,
                          std::numeric_limits<int>::max(), materialState))
            return -1;
        materialState = static_cast<int>(value);
        break;
    case 7: parameters.rho = value; break;
    case 8: parameters.rho_bar = value; break;
    case 9: parameters.sigma_y = value; break;
    case 10: setModulus(&State::shearModulus); break;
    case 11: setModulus(&State::bulkModulus); break;
    default: break;
    }
    return 0;
}

void DruckerPrager::Print(VLM_Stream& stream, int) {
    stream << "DruckerPrager"
           << "\n";
}

int DruckerPrager::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Both follow from the constants, so values received into these locals are dropped.
    double cutoff = tensionCutoff(), kinematic = kinematicModulus();
    // The record ends with the stress and tangent, so that a received copy goes on exactly.
    const int result = transferRecord(
        io, tagField(), p.K, p.G, c.bulkModulus, c.shearModulus, p.sigma_y, p.rho, p.rho_bar,
        p.Kinf, p.Ko, p.delta1, p.delta2, p.H, p.theta, p.massDensity, p.atm, cutoff, kinematic,
        c.alpha1, c.alpha2, materialState, c.moduliUpdatePending, c.strain, c.plasticStrain,
        c.backStress, c.state, c.stress, c.tangent);
    if (result < 0)
        return fail(-1,
                    io.pick("WARNING: DruckerPrager::sendSelf - failed to send vector to "
                            "channel",
                            "WARNING: DruckerPrager::recvSelf - failed to receive vector from "
                            "channel"),
                    "\n");
    if (io.receiving())
        receipt.received();
    return 0;
}

} // namespace velmora
