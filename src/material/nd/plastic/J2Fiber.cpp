/*
 * Integrates von Mises plasticity with linear isotropic and kinematic hardening for fibres with
 * five stress components (plane stress with transverse shear) or two (axial and shear), and
 * differentiates the result by the material constants. The zero-stress conditions sit in the
 * matrices of operatorsOf, so one return map serves both sizes. Setting a strain runs returnMap,
 * which starts from committed and fills trial; commitState makes trial the next start. The
 * sensitivity methods differentiate the converged return held in trial, so they need a successful
 * strain first, and commitSensitivity stores the gradients from which the next step starts.
 */
#include "material/nd/plastic/J2Fiber.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/EigenViews.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"

#include <Eigen/LU>

#include <cmath>

namespace velmora {

namespace {

const double rootTwoThirds = std::sqrt(2.0 / 3);
/// A yield function below this is elastic.
constexpr double elasticLimit = -2.220446049250313e-14;
constexpr int maxPasses = 25;
/// A residual at this fraction of the stresses is converged.
constexpr double roundOff = 1e-13;

// The values double as positions in updateParameter's table, where 3 and 4 are empty.
enum ParameterID { EID = 1, NuID = 2, SigmaYID = 5, HkinID = 6, HisoID = 7 };

template <int N>
using Square = FixedMatrix<N, N>;

/// The constants of a fibre law in matrix form: the elastic matrix Ce, the metric W of the norm
/// of a relative stress (‖ξ‖² = ξ·Wξ) and the back stress Bk of a plastic strain.
template <int N>
struct Operators {
    Square<N> Ce, W, Bk;
};

// In both sizes Bk W equals 2/3 Hkin times the identity, which the matrix A of the return map
// relies on. For N = 5 the normal block gives 4/3 * 2/3 - 2/3 * 1/3 = 2/3 on the diagonal and -4/9
// + 4/9 = 0 beside it; the shears give 1/3 * 2 = 2/3. A change to W or Bk has to keep this.
template <int N>
Operators<N> operatorsOf(const J2FiberParameters& p) {
    const double E = p.E, nu = p.nu, Hkin = p.Hkin, G = E / (2 * (1 + nu));
    Operators<N> o;
    o.Ce.setZero();
    o.W.setZero();
    o.Bk.setZero();
    if constexpr (N == 5) {
        const double c = E / (1 - nu * nu), d = nu * c;
        o.Ce.template topLeftCorner<2, 2>() << c, d, d, c;
        o.Ce.diagonal().template tail<3>().setConstant(G);
        // For normal stresses a and b this gives 2/3 (a² - ab + b²), the squared norm of the
        // deviator with no stress through the thickness. A single stress of 300 has the norm
        // sqrt(2/3) * 300, about 245.
        o.W.template topLeftCorner<2, 2>() << 2.0 / 3, -1.0 / 3, -1.0 / 3, 2.0 / 3;
        // The tensor holds each shear twice.
        o.W.diagonal().template tail<3>().setConstant(2);
        // The plastic strain through the thickness is minus the sum of the two in-plane ones.
        // Eliminating it turns 2/3 Hkin (e1 - e3) into 4/3 Hkin e1 + 2/3 Hkin e2.
        o.Bk.template topLeftCorner<2, 2>() << 4.0 / 3 * Hkin, 2.0 / 3 * Hkin, 2.0 / 3 * Hkin,
            4.0 / 3 * Hkin;
        // Plastic shears are engineering strains, so 2/3 Hkin acts on half of each.
        o.Bk.diagonal().template tail<3>().setConstant(Hkin / 3);
    } else {
        o.Ce << E, 0, 0, G;
        o.W << 2.0 / 3, 0, 0, 2;
        // An axial plastic strain e comes with -e/2 on both lateral axes, so the back stress is
        // 2/3 Hkin * 3/2 e = Hkin e.
        o.Bk << Hkin, 0, 0, Hkin / 3;
    }
    return o;
}

/// The derivatives of Ce and Bk with respect to the active parameter, the sum of those by each
/// constant that it maps.
template <int N>
Operators<N> derivativesOf(const J2FiberParameters& p, const ActiveParameters& active) {
    Operators<N> d;
    d.Ce.setZero();
    d.Bk.setZero();
    // W holds pure numbers, so its derivative stays zero for any parameter.
    d.W.setZero();
    const double nu = p.nu, E = p.E;
    double dNormal = 0, dCross = 0, dG = 0;
    if (active.contains(EID)) {
        const double normal = N == 5 ? 1 / (1 - nu * nu) : 1;
        dG += 0.5 / (1 + nu);
        dNormal += normal;
        dCross += N == 5 ? nu * normal : 0;
    }
    if (active.contains(NuID)) {
        dG += -0.5 * E / ((1 + nu) * (1 + nu));
        if constexpr (N == 5) {
            // The cross term is nu times the normal one, so the product rule adds E / (1 - nu²) to
            // it.
            const double normal = 2 * E * nu / std::pow(1 - nu * nu, 2);
            dNormal += normal;
            dCross += nu * normal + E / (1 - nu * nu);
        }
    }
    if constexpr (N == 5) {
        d.Ce.template topLeftCorner<2, 2>() << dNormal, dCross, dCross, dNormal;
        d.Ce.diagonal().template tail<3>().setConstant(dG);
    } else {
        d.Ce << dNormal, 0, 0, dG;
    }
    if (active.contains(HkinID)) {
        // Bk is linear in Hkin, so its derivative is Bk itself at Hkin = 1.
        J2FiberParameters unit = p;
        unit.Hkin = 1;
        d.Bk = operatorsOf<N>(unit).Bk;
    }
    return d;
}

/// The Jacobian of the return map's residual, R = ((I + A Δγ) ξ − ξtr, ‖ξ‖ − √(2/3)(σy + Hiso α)),
/// by x = (ξ, Δγ), with A = Ce W + (2/3) Hkin I.
template <int N>
FixedMatrix<N + 1, N + 1> returnJacobian(const Operators<N>& o, const J2FiberParameters& p,
                                         const FixedVector<N>& xi, double norm, double dGamma) {
    const Square<N> A = o.Ce * o.W + 2.0 / 3 * p.Hkin * Square<N>::Identity();
    FixedMatrix<N + 1, N + 1> J;
    J.template topLeftCorner<N, N>() = Square<N>::Identity() + A * dGamma;
    J.template topRightCorner<N, 1>() = A * xi;
    // The new alpha contains sqrt(2/3) Δγ ‖ξ‖, which brings Hiso into this row and into the corner
    // entry. norm must be that of xi and not zero.
    J.template bottomLeftCorner<1, N>() =
        (1 - 2.0 / 3 * p.Hiso * dGamma) * (o.W * xi).transpose() / norm;
    J(N, N) = -2.0 / 3 * p.Hiso * norm;
    return J;
}

// No fibre law holds another inside it.
template <int N>
struct Results {
    // Shared by all objects of one size, so a returned reference may be overwritten by the next
    // call of a like getter on another object. getTangent and getInitialTangent use the same area.
    static inline WorkArea<Vector> strain, stress, sensitivity;
    static inline WorkArea<Matrix> tangent, tangentSensitivity;
};

} // namespace

template <int N>
J2Fiber<N>::J2Fiber(const Kind& kind, int tag, const J2FiberParameters& parameters)
    : NDMaterial(tag, kind.classTag), kind(kind), parameters(parameters) {
    start();
}

template <int N>
void J2Fiber<N>::start() {
    committed = State{};
    // A default state has no stiffness, so the elastic matrix goes in before trial is copied.
    view<N, N>(committed.tangent) = operatorsOf<N>(parameters).Ce;
    trial = committed;
}

// An implicit step from the committed state. Outside the yield surface ξ and Δγ are solved for
// together, because the return is no plain scaling of ξtr: for N = 2 the axial part shrinks with
// 2/3 E and the shear with 2 G. Gives -1 if Newton's method does not converge.
template <int N>
int J2Fiber<N>::returnMap() {
    const J2FiberParameters& p = parameters;
    const Operators<N> o = operatorsOf<N>(p);
    using Column = FixedVector<N>;
    const Column strain = view<N>(trial.strain);
    const Column plasticCommitted = view<N>(committed.plasticStrain);
    const Column stressTrial = o.Ce * (strain - plasticCommitted);
    const Column xiTrial = stressTrial - o.Bk * plasticCommitted;
    const auto normOf = [&](const Column& xi) { return std::sqrt(xi.dot(o.W * xi)); };
    const double f = normOf(xiTrial) - rootTwoThirds * (p.sigmaY + p.Hiso * committed.alpha);

    // Resets what an earlier trial of the same step may have left, so an elastic result carries
    // the committed plastic strain. differentiate relies on that as well.
    trial.plasticStrain = committed.plasticStrain;
    trial.alpha = committed.alpha;
    // A point right on the surface counts as plastic and gets the elastoplastic tangent, though Δγ
    // stays zero there.
    trial.plastic = f >= elasticLimit;
    if (!trial.plastic) {
        view<N>(trial.stress) = stressTrial;
        view<N, N>(trial.tangent) = o.Ce;
        return 0;
    }

    // Newton's method on x = (ξ, Δγ).
    const Square<N> A = o.Ce * o.W + 2.0 / 3 * p.Hkin * Square<N>::Identity();
    FixedVector<N + 1> x, R;
    x << xiTrial, 0;
    R.setZero();
    // At ξ = ξtr and Δγ = 0 the first N residuals vanish, which leaves the yield function.
    R(N) = f;
    const double tolerance = roundOff * (std::abs(p.sigmaY) + normOf(xiTrial));
    double norm = normOf(xiTrial);
    // For N = 2 without hardening, E = 200000, sigmaY = 250 and an axial strain of 0.002, ξtr is
    // 400. It converges to ξ = 250 with Δγ = 0.6 / (2/3 E) = 4.5e-6, hence a plastic strain of Δγ
    // * 2/3 * 250 = 0.00075 and a stress of E * 0.00125 = 250.
    for (int pass = 0; pass < maxPasses && R.norm() > tolerance; ++pass) {
        x -= returnJacobian(o, p, Column(x.template head<N>()), norm, x(N)).partialPivLu().solve(R);
        const Column updated = x.template head<N>();
        norm = normOf(updated);
        R.template head<N>() = (Square<N>::Identity() + A * x(N)) * updated - xiTrial;
        R(N) = norm - rootTwoThirds *
                          (p.sigmaY + p.Hiso * (committed.alpha + rootTwoThirds * x(N) * norm));
    }
    // Written as a negation so that a NaN residual fails too.
    if (!(R.norm() <= tolerance))
        return fail(-1, kind.name, "::setTrialStrain - the return map did not converge\n");

    const Column xi = x.template head<N>();
    const double dGamma = x(N);
    trial.plasticMultiplier = dGamma;
    trial.alpha = committed.alpha + rootTwoThirds * dGamma * norm;
    // W doubles the shear entries, so the increment is in engineering shears like the strain.
    const Column plastic = plasticCommitted + dGamma * o.W * xi;
    view<N>(trial.plasticStrain) = plastic;
    view<N>(trial.stress) = xi + o.Bk * plastic;

    // The consistent tangent: along the converged return J (dξ, dΔγ) = (Ce dε, 0), and
    // dσ = (I + Δγ Bk W) dξ + Bk W ξ dΔγ.
    FixedMatrix<N + 1, N> byStrain;
    byStrain.setZero();
    byStrain.template topRows<N>() = o.Ce;
    // The Jacobian is built again at the converged point, since the last Newton pass used the
    // values before its update.
    const FixedMatrix<N + 1, N> d =
        returnJacobian(o, p, xi, norm, dGamma).partialPivLu().solve(byStrain);
    const Square<N> BkW = o.Bk * o.W;
    view<N, N>(trial.tangent) = (Square<N>::Identity() + dGamma * BkW) * d.template topRows<N>() +
                                BkW * xi * d.template bottomRows<1>();
    return 0;
}

template <int N>
int J2Fiber<N>::setTrialStrain(const Vector& strain) {
    // The check precedes the copy, which would otherwise run past the N entries of trial.strain or
    // leave some of them old.
    if (strain.Size() != N)
        return fail(-1, kind.name, "::setTrialStrain - a strain of ", strain.Size(), " entries\n");
    std::copy(strain.begin(), strain.end(), trial.strain.begin());
    // Takes the committed stress, tangent and multiplier as they are. A new return at the same
    // strain would find Δγ near zero and lose the multiplier and tangent of a plastic step.
    if (receipt.keeps(trial.strain == committed.strain)) {
        trial = committed;
        return 0;
    }
    return returnMap();
}

template <int N>
int J2Fiber<N>::setTrialStrainIncr(const Vector& increment) {
    if (increment.Size() != N)
        return fail(-1, kind.name, "::setTrialStrainIncr - an increment of ", increment.Size(),
                    " entries\n");
    // The increment counts from the committed strain, not from the last trial. With 0.001
    // committed, setting 0.0005 twice gives 0.0015 both times.
    for (int i = 0; i < N; ++i)
        trial.strain[i] = committed.strain[i] + increment(i);
    if (receipt.keeps(trial.strain == committed.strain)) {
        trial = committed;
        return 0;
    }
    return returnMap();
}

template <int N>
const Vector& J2Fiber<N>::getStrain() const {
    Vector& strain = Results<N>::strain.get(N);
    std::copy(trial.strain.begin(), trial.strain.end(), strain.begin());
    return strain;
}

template <int N>
const Vector& J2Fiber<N>::getStress() const {
    Vector& stress = Results<N>::stress.get(N);
    std::copy(trial.stress.begin(), trial.stress.end(), stress.begin());
    return stress;
}

template <int N>
const Matrix& J2Fiber<N>::getTangent() const {
    Matrix& tangent = Results<N>::tangent.get(N);
    std::copy(trial.tangent.begin(), trial.tangent.end(), tangent.begin());
    return tangent;
}

template <int N>
const Matrix& J2Fiber<N>::getInitialTangent() const {
    Matrix& tangent = Results<N>::tangent.get(N);
    view<N, N>(tangent) = operatorsOf<N>(parameters).Ce;
    return tangent;
}

template <int N>
int J2Fiber<N>::commitState() {
    // trial is left as it is, so the sensitivities can still read its multiplier and plastic flag
    // after the commit.
    committed = trial;
    return 0;
}

template <int N>
int J2Fiber<N>::revertToLastCommit() {
    receipt.release();
    trial = committed;
    return 0;
}

template <int N>
int J2Fiber<N>::revertToStart() {
    receipt.release();
    start();
    // The stored gradients belong to the path just dropped and would otherwise enter the next
    // derivatives.
    sensitivityHistory.zero();
    return 0;
}

template <int N>
std::unique_ptr<NDMaterial> J2Fiber<N>::getCopy(std::string_view type) const {
    // Another type gets a null pointer and no message, so the caller has to check.
    return type == kind.type ? this->getCopy() : nullptr;
}

template <int N>
int J2Fiber<N>::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    const J2FiberParameters& p = parameters;
    // sigmaY and fy are two names for the same constant.
    const std::tuple<std::string_view, int, double> rows[] = {
        {"E", EID, p.E},
        {"nu", NuID, p.nu},
        {"sigmaY", SigmaYID, p.sigmaY},
        {"fy", SigmaYID, p.sigmaY},
        {"Hkin", HkinID, p.Hkin},
        {"Hiso", HisoID, p.Hiso},
    };
    for (const auto& [name, id, value] : rows)
        if (word == name)
            return parameter.addObject(id, *this, value);
    return -1;
}

template <int N>
int J2Fiber<N>::updateParameter(int parameterID, Information& info) {
    J2FiberParameters& p = parameters;
    double* const fields[] = {nullptr, &p.E, &p.nu, nullptr, nullptr, &p.sigmaY, &p.Hkin, &p.Hiso};
    // The range test has to come first, since it guards the index into the table.
    if (parameterID < 1 || parameterID > 7 || !fields[parameterID])
        return -1;
    *fields[parameterID] = info.doubleValue;
    return 0;
}

template <int N>
int J2Fiber<N>::activateParameter(int id) {
    activeParameters.activate(id);
    return 0;
}

/// The step's return map starts from the committed sensitivities. A strain that has not moved from
/// the state that they belong to, as where they are asked again after the commit, keeps that state:
/// its stress moves with the strain along the tangent that the element is given.
template <int N>
typename J2Fiber<N>::Components J2Fiber<N>::differentiate(const Components& strainGradient,
                                                          int gradIndex,
                                                          Sensitivity* commit) const {
    using Column = FixedVector<N>;
    const Sensitivity stored = sensitivityHistory[gradIndex];
    const Column dStrain = view<N>(strainGradient);
    Components result;
    // No recorded start counts as zero strain.
    const Components* start = sensitivityHistory.startOf(gradIndex);
    if ((start ? *start : Components{}) == trial.strain) {
        // A strain gradient equal to the stored one returns the stored stress gradient. A zero
        // gradient leaves the derivative at fixed strain.
        view<N>(result) =
            view<N>(stored.stress) + view<N, N>(trial.tangent) * (dStrain - view<N>(stored.strain));
        if (commit)
            *commit = stored;
        return result;
    }

    const J2FiberParameters& p = parameters;
    const Operators<N> o = operatorsOf<N>(p);
    const Operators<N> d = derivativesOf<N>(p, activeParameters);
    const Column dPlastic = view<N>(stored.plasticStrain);
    const Column strain = view<N>(trial.strain);
    const Column plastic = view<N>(trial.plasticStrain);

    if (!trial.plastic) {
        // In an elastic step the trial plastic strain is the committed one, so the stored gradient
        // is its derivative.
        view<N>(result) = d.Ce * (strain - plastic) + o.Ce * (dStrain - dPlastic);
        if (commit)
            *commit = stored;
        return result;
    }

    // The derivative of the converged return, about the trial plastic strain.
    const Column xi = o.Ce * (strain - plastic) - o.Bk * plastic;
    const double norm = std::sqrt(xi.dot(o.W * xi)), dGamma = trial.plasticMultiplier;
    const FixedMatrix<N + 1, N + 1> J = returnJacobian(o, p, xi, norm, dGamma);
    FixedVector<N + 1> r;
    // The derivative of ξtr holds the committed plastic strain, and that of A Δγ ξ adds the flow
    // of this step. Together they make the trial plastic strain, so d.Ce and d.Bk act on that one.
    r.template head<N>() =
        d.Ce * strain - (o.Ce + o.Bk) * dPlastic - (d.Ce + d.Bk) * plastic + o.Ce * dStrain;
    // This row takes the new alpha with the derivative of Hiso, but the stored gradient of the old
    // alpha; the change of alpha within the step is already in J.
    r(N) = rootTwoThirds * (trial.alpha * activeParameters.derivative(HisoID) +
                            activeParameters.derivative(SigmaYID) + p.Hiso * stored.alpha);
    const FixedVector<N + 1> y = J.partialPivLu().solve(r);
    const Column dXi = y.template head<N>();
    // The product rule on Δγ W ξ, added to the gradient of the plastic strain at the start of the
    // step.
    const Column newPlastic = dPlastic + y(N) * o.W * xi + dGamma * o.W * dXi;
    view<N>(result) = o.Bk * newPlastic + dXi + d.Bk * plastic;
    if (commit) {
        // Only the plastic strain and alpha are set here; commitSensitivity adds the stress and
        // strain gradients.
        view<N>(commit->plasticStrain) = newPlastic;
        commit->alpha =
            stored.alpha + rootTwoThirds * (dGamma * (o.W * xi).dot(dXi) / norm + y(N) * norm);
    }
    return result;
}

template <int N>
const Vector& J2Fiber<N>::getStressSensitivity(int gradIndex, bool) {
    // A zero strain gradient gives the derivative at fixed strain, without the part that comes
    // from the change of the strain itself.
    const Components derivative = differentiate({}, gradIndex, nullptr);
    Vector& result = Results<N>::sensitivity.get(N);
    std::copy(derivative.begin(), derivative.end(), result.begin());
    return result;
}

template <int N>
const Matrix& J2Fiber<N>::getInitialTangentSensitivity(int) {
    Matrix& sensitivity = Results<N>::tangentSensitivity.get(N);
    view<N, N>(sensitivity) = derivativesOf<N>(parameters, activeParameters).Ce;
    return sensitivity;
}

template <int N>
int J2Fiber<N>::commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) {
    if (strainGradient.Size() != N)
        return -1;
    Components gradient;
    std::copy(strainGradient.begin(), strainGradient.end(), gradient.begin());
    Sensitivity updated;
    // differentiate may overwrite all of updated with the stored entry before its result is
    // assigned, so the new strain gradient has to be set after this call.
    updated.stress = differentiate(gradient, gradIndex, &updated);
    updated.strain = gradient;
    const Components* reached = sensitivityHistory.startOf(gradIndex);
    // Copied by value before store changes the history, because reach still needs the strain from
    // which this step began.
    const Components start = reached ? *reached : Components{};
    sensitivityHistory.store(gradIndex, numGradients, updated);
    sensitivityHistory.reach(gradIndex, start, trial.strain);
    return 0;
}

template <int N>
void J2Fiber<N>::Print(VLM_Stream& stream, int) {
    const J2FiberParameters& p = parameters;
    stream << kind.title << "\n"
           << "\tE:  " << p.E << "\n"
           << "\tnu:  " << p.nu << "\n"
           << "\tsigmaY:  " << p.sigmaY << "\n"
           << "\tHiso:  " << p.Hiso << "\n"
           << "\tHkin:  " << p.Hkin << "\n";
}

template <int N>
int J2Fiber<N>::transfer(Transfer& io) {
    J2FiberParameters& p = parameters;
    State& c = committed;
    // The six documented entries, then the density and the committed state.
    const int result = io.vector(getDbTag(), tagField(), p.E, p.nu, p.sigmaY, p.Hiso, p.Hkin, p.rho,
                                 c.strain, c.stress, c.plasticStrain, c.tangent, c.alpha,
                                 c.plasticMultiplier, c.plastic, sensitivityHistory.key(io));
    if (result < 0)
        return fail(result, kind.name,
                    io.pick("::sendSelf -- could not send Vector\n",
                            "::recvSelf -- could not recv Vector\n"));
    // The history's key travels in the vector above, so this exchange has to follow it on both
    // sides.
    if (sensitivityHistory.transfer(io, kind.name) < 0)
        return -1;
    if (io.receiving()) {
        // The record carries the committed state alone. Its multiplier and plastic flag come along
        // because differentiate reads them from trial.
        trial = committed;
        receipt.received();
        sensitivityHistory.startAt(committed.strain);
    }
    return 0;
}

// The member templates are defined in this source file, so these two sizes are the ones that other
// sources can link to.
template class J2Fiber<5>;
template class J2Fiber<2>;

std::unique_ptr<NDMaterial> J2PlateFibre::getCopy() const {
    // The copy gets the constants alone and starts without strain or plastic history.
    return std::make_unique<J2PlateFibre>(getTag(), parameters);
}

std::unique_ptr<NDMaterial> J2BeamFiber2d::getCopy() const {
    return std::make_unique<J2BeamFiber2d>(getTag(), parameters);
}

} // namespace velmora
