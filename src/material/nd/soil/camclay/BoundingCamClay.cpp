#include "material/nd/soil/camclay/BoundingCamClay.h"

#include "core/Notice.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/Voigt.h"

#include <Eigen/LU>

namespace velmora {

using namespace voigt;

namespace {

using Matrix8 = FixedMatrix<8>;
using Vector8 = FixedVector<8>;
using Matrix4 = FixedMatrix<4>;

constexpr double smallNorm = 1e-13;
constexpr double yieldTolerance = -1e-7;
constexpr double residualTolerance = 1e-10;
constexpr int maxIterations = 25;

/// Why a return map fails: each is said once in an analysis for all the points of the model,
/// which fail together, as every point of a mesh made in the plastic stage before any elastic
/// stage has set its pressure does when its element first takes its strains.
enum class Refusal { SingularJacobian, NotConverged, SingularTangent };

template <class... Parts>
bool refuseReturn(Refusal refusal, const Parts&... why) {
    static Notice notices[3];
    notices[static_cast<int>(refusal)].report("BoundingCamClay::plasticIntegrator - ", why...,
                                              "\n");
    return false;
}

/// Whether the residual of the return map is small: absolutely, or with the consistency of the
/// surfaces relative to their size (the yield residual is a stress squared), so that a stress of
/// any unit converges as far as round-off lets it.
bool isConverged(const Vector8& r, double R, double rho) {
    Vector8 relative = r;
    relative(6) /= R;
    relative(7) /= rho * rho;
    return r.norm() <= residualTolerance || relative.norm() <= residualTolerance;
}

/// The norm of a strain with engineering shear components.
double engineeringNorm(const Vector6& v) {
    return std::sqrt(v.head<3>().squaredNorm() + 0.5 * v.tail<3>().squaredNorm());
}

/// The norm of a stress-like vector.
double contraNorm(const Vector6& v) {
    return std::sqrt(v.head<3>().squaredNorm() + 2 * v.tail<3>().squaredNorm());
}

Matrix6 diagonal(double normal, double shear) {
    Vector6 d;
    d << normal, normal, normal, shear, shear, shear;
    return d.asDiagonal();
}

Matrix6 volumetric() {
    return unit() * unit().transpose();
}

/// The deviatoric strain in tensor components, its measure and its direction.
struct Deviation {
    double ev, es;
    Vector6 n;

    explicit Deviation(const Vector6& strain, bool withDirection = true) {
        ev = trace(strain);
        const Vector6 e = (diagonal(1, 0.5) - volumetric() / 3) * strain;
        const double size = contraNorm(e);
        es = rootTwoThirds * size;
        n = withDirection && size >= smallNorm ? Vector6(e / size) : Vector6::Zero();
    }
};

/// The model's constants and its formulas, at the state's calibration.
struct CamClay {
    const BoundingCamClayParameters& k;
    const BoundingCamClayState& calibration;
    bool elasticStage;

    /// x A x = deviator : deviator + C^2 mean^2 for a stress-like x.
    Matrix6 shape() const { return diagonal(1, 2) - (1.0 / 3 - k.C * k.C / 9) * volumetric(); }
    double E(double ev) const { return std::exp((calibration.ev0 - ev) / calibration.kappa); }

    /// The hyperelastic stress of an elastic strain, and its mean.
    Vector6 stress(const Deviation& d, double& p) const {
        const double kappa = calibration.kappa, p0 = calibration.p0;
        p = p0 * E(d.ev) * (1 + 1.5 * k.alpha * d.es * d.es / kappa);
        const double q = 3 * (k.mu_o - k.alpha * p0 * E(d.ev)) * d.es;
        return rootTwoThirds * q * d.n + p * unit();
    }

    /// alpha p0 E, the pressure-dependent part of the shear modulus. The elastic stage is linear,
    /// with the bulk modulus `bulk`, the shear modulus mu_o and no coupling: its kappa and p0 are
    /// still being calibrated, and E formed from them means nothing and overflows.
    double pressureShear(double ev) const {
        return elasticStage ? 0 : k.alpha * calibration.p0 * E(ev);
    }

    Matrix6 stiffness(double p, const Deviation& d) const {
        const double kappa = calibration.kappa;
        const double K = elasticStage ? k.bulk : -p / kappa;
        const double shear = pressureShear(d.ev);
        const double mu3 = 3 * (k.mu_o - shear);
        const double coupling = 3 * shear * d.es * rootTwoThirds / kappa;
        return (K - 2.0 / 9 * mu3) * volumetric() + 2.0 / 3 * mu3 * diagonal(1, 0.5) +
               coupling * (unit() * d.n.transpose() + d.n * unit().transpose());
    }

    Matrix6 compliance(double p, const Deviation& d) const {
        const double kappa = calibration.kappa;
        const double K = elasticStage ? k.bulk : -p / kappa;
        const double shear = pressureShear(d.ev);
        const double mu3 = 3 * (k.mu_o - shear);
        const double c = 3 * shear * d.es / kappa;
        const double v = mu3 * K - c * c;
        const Vector6 r = (Matrix6::Identity() - volumetric() / 3) * d.n;
        const double u = engineeringNorm(r);
        const Vector6 s = u >= smallNorm ? Vector6(r / u) : Vector6::Zero();
        return 1.5 / mu3 * diagonal(1, 2) + (mu3 / (9 * v) - 0.5 / mu3) * volumetric() -
               c / (v * std::sqrt(6.0)) * (unit() * s.transpose() + s * unit().transpose()) +
               1.5 * (K / v - 1 / mu3) * s * s.transpose();
    }

    /// The centre of the loading surface.
    Vector6 centre(double R, double g, const Vector6& beta) const {
        return R * (g * beta - unit() / k.C) / (1 + g);
    }
};

/// The linear elastic stage, which calibrates the hyperelastic law and the loading surface that
/// follow by the stress it reaches.
Vector6 elasticStage(const BoundingCamClayParameters& k, BoundingCamClayState& t,
                     const Vector6& elasticTrial, double& p, double& q) {
    const CamClay model{k, t, true};
    const Matrix6 Ce = model.stiffness(0, Deviation(elasticTrial, false));
    view<6, 6>(t.elasticTangent) = Ce;
    t.tangent = t.elasticTangent;
    const Vector6 stress = Ce * elasticTrial;
    p = trace(stress) / 3;
    q = std::sqrt(1.5) * contraNorm(Vector6(stress - p * unit()));
    const double s = rootTwoThirds * q;
    if (p != 0) {
        // The circle about the hydrostatic axis through the origin and the stress point.
        t.rho = q <= 1e-10 ? -p / 2
                           : std::sqrt(s * s + p * p) /
                                 std::sqrt(2 - 2 * std::cos(2 * std::atan(s / p) + 3.141592654));
        t.p0 = -2 * t.rho / k.C;
        t.kappa = -p / k.bulk;
        t.theta = 1 / (k.lambda - t.kappa);
        t.pressureRatio = p / t.p0;
        t.R = t.rho * k.OCR;
        t.g = t.R / t.rho - 1;
        t.referenceSet = false;
    }
    return stress;
}

/// A trial stress inside the loading surface: the surface shrinks about its centre to pass through
/// it.
void insideSurface(const CamClay& model, BoundingCamClayState& t, const BoundingCamClayState& c,
                   const Vector6& trialStress, const Deviation& d, double p) {
    const BoundingCamClayParameters& k = model.k;
    const Matrix6 A = model.shape();
    const double Rn = c.R;
    if (!t.centreMoved) {
        view<6>(t.centre) = view<6>(c.stress) / Rn;
        t.centreMoved = true;
    }
    const Vector6 beta = view<6>(t.centre);
    const Vector6 dv = trialStress - Rn * beta;
    const Vector6 cv = trialStress + Rn / k.C * unit();
    const double a = dv.dot(A * dv), b = 2 * dv.dot(A * cv), c0 = cv.dot(A * cv) - Rn * Rn;
    t.g = (std::sqrt(b * b - 4 * a * c0) - b) / (2 * a);
    t.rho = Rn / (t.g + 1);
    if (t.rho / Rn < 0.1) {
        t.rho = 0.1 * Rn;
        t.g = Rn / t.rho - 1;
    }
    t.R = Rn;
    view<6, 6>(t.elasticTangent) = model.stiffness(p, d);
    t.tangent = t.elasticTangent;
}

/// A trial stress outside the loading surface: Newton iterations on the elastic strain, the
/// surface's g and the plastic multiplier return it to the surface, then the consistent tangent;
/// false, with a message, where they do not converge or a matrix is singular.
bool returnToSurface(const CamClay& model, BoundingCamClayState& t, const BoundingCamClayState& c,
                     const Vector6& strain, const Vector6& elasticTrial, const Vector6& trialStress,
                     Vector6 xi, double F, Deviation& d, double& p, Vector6& stress) {
    const BoundingCamClayParameters& k = model.k;
    const Matrix6 A = model.shape();
    const Vector6 betaN = view<6>(c.centre);
    const double Rn = c.R, rhoN = c.rho, gN = c.g;
    const double theta = t.theta, h = k.h, m = k.m, C = k.C;
    Vector8 x;
    x << elasticTrial, gN, 0;
    Vector8 r = Vector8::Zero();
    r(7) = F;
    Vector6 phi = 2 * A * xi;
    double R = Rn, rho = rhoN, Z = theta * Rn, Y = theta * (h * std::pow(gN, m) + rhoN), X = 0;
    Matrix6 Ce = model.stiffness(p, d);
    Vector6 sigma = trialStress, alpha = model.centre(Rn, gN, betaN);
    const Vector6 toBeta = betaN + unit() / C;
    bool converged = false;
    for (int iteration = 0; iteration < maxIterations && !converged; ++iteration) {
        Ce = model.stiffness(p, d);
        const double g = x(6), dGamma = x(7);
        Matrix8 J = Matrix8::Zero();
        J.block<6, 6>(0, 0) = Matrix6::Identity() + 2 * dGamma * A * Ce -
                              2 * dGamma * Z / R * A * (alpha * unit().transpose());
        J.block<6, 1>(0, 6) = -2 * dGamma * R / ((g + 1) * (g + 1)) * A * toBeta;
        J.block<6, 1>(0, 7) = phi;
        J.block<1, 6>(6, 0) = (Z - (g + 1) * Y) * unit().transpose();
        J(6, 6) = (g + 1) * X - rho;
        J.block<1, 6>(7, 0) = (Ce.transpose() * phi).transpose() -
                              Z / R * phi.dot(alpha) * unit().transpose() -
                              2 * rho * Y * unit().transpose();
        J(7, 6) = 2 * rho * X - phi.dot(toBeta) * rho / (g + 1);
        const Eigen::FullPivLU<Matrix8> lu(J);
        if (!lu.isInvertible())
            return refuseReturn(Refusal::SingularJacobian, "singular Jacobian");
        x -= lu.solve(r);

        const Vector6 elastic = x.head<6>();
        const double gi = x(6), dGammaI = x(7);
        d = Deviation(elastic);
        sigma = model.stress(d, p);
        const double plasticVolume = trace(Vector6(elasticTrial - elastic));
        const double Dv = 1 + theta * plasticVolume;
        // The centre follows the bounding surface of this iterate, as the Jacobian assumes.
        R = Rn / Dv;
        alpha = model.centre(R, gi, betaN);
        xi = sigma - alpha;
        phi = 2 * A * xi;
        rho = (rhoN - h * theta * std::pow(gi, m) * plasticVolume) / Dv;
        Z = theta * R / Dv;
        Y = theta * (h * std::pow(gi, m) + rho) / Dv;
        X = m * std::pow(gi, m - 1) * theta * h * plasticVolume / Dv;
        r << elastic - elasticTrial + dGammaI * phi, R - (1 + gi) * rho, xi.dot(A * xi) - rho * rho;
        converged = isConverged(r, R, rho);
    }
    if (!converged)
        return refuseReturn(Refusal::NotConverged, "the return map did not converge in ",
                            maxIterations, " iterations");
    const double g = x(6), dGamma = x(7);
    view<6>(t.plasticStrain) = strain - x.head<6>();
    const Matrix6 D = model.compliance(p, d);

    // The consistent tangent.
    const Vector6 G = (g * betaN - unit() / C) / (1 + g);
    const Vector6 H = R * toBeta / ((1 + g) * (1 + g));
    const Vector6 P = 2 * A * G, Q = 2 * A * H;
    const double x1 = unit().dot(P), y1 = unit().dot(Q), tr = trace(phi);
    Matrix4 K;
    K << 1 - dGamma * Z * x1, 0, -dGamma * Z * y1, Z * tr, //
        -dGamma * Y * x1, 1, X - dGamma * Y * y1, Y * tr,  //
        1, -1 - g, -rho, 0,                                //
        -phi.dot(G), -2 * rho, -phi.dot(H), 0;
    Matrix4 L;
    bool invertible = false;
    K.computeInverseWithCheck(L, invertible);
    if (!invertible)
        return refuseReturn(Refusal::SingularTangent, "singular tangent");
    const Vector6 oneA = A.transpose() * unit();
    const Vector6 u[4] = {-dGamma * P, Vector6::Zero(), -dGamma * Q, phi};
    const Vector6 w[4] = {2 * dGamma * Z * oneA, 2 * dGamma * Y * oneA, Vector6::Zero(), phi};
    Matrix6 N = D + 2 * dGamma * A;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            N -= L(i, j) * u[i] * w[j].transpose();
    const Eigen::FullPivLU<Matrix6> luN(N);
    if (!luN.isInvertible())
        return refuseReturn(Refusal::SingularTangent, "singular tangent");
    view<6, 6>(t.tangent) = luN.inverse();
    view<6, 6>(t.elasticTangent) = Ce;
    t.centreMoved = false;
    view<6>(t.centre) = betaN;
    t.R = R;
    t.rho = rho;
    t.g = g;
    stress = sigma;
    return true;
}

} // namespace

BoundingCamClay::BoundingCamClay(int tag, const Parameters& parameters, const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

BoundingCamClay::State BoundingCamClay::initialState() const {
    State state;
    state.g = parameters.OCR - 1;
    state.R = 1;
    state.rho = 1 / parameters.OCR;
    state.theta = 1 / (parameters.lambda - state.kappa);
    // Until a step gives one, the tangent is that of the elastic stage at rest.
    const CamClay model{parameters, state, true};
    view<6, 6>(state.elasticTangent) = model.stiffness(0, Deviation(Vector6::Zero()));
    state.tangent = state.elasticTangent;
    return state;
}

int BoundingCamClay::determineState() {
    State& t = trial;
    const State& c = committed;
    const Vector6 strain = view<6>(t.strain);
    const Vector6 elasticTrial = strain - view<6>(c.plasticStrain);
    Vector6 stress = Vector6::Zero();
    double p = 0, q = 0;

    if (materialStage == 0) {
        stress = elasticStage(parameters, t, elasticTrial, p, q);
    } else if (materialStage == 1) {
        if (!t.referenceSet) {
            // The hyperelastic law starts from the mean stress the elastic stage reached.
            t.ev0 = trace(strain) + t.kappa * std::log(t.pressureRatio);
            t.centreMoved = true;
            t.referenceSet = true;
        }
        const CamClay model{parameters, t, false};
        const Matrix6 A = model.shape();
        Deviation d(elasticTrial);
        const Vector6 trialStress = model.stress(d, p);
        const Vector6 xi = trialStress - model.centre(c.R, c.g, view<6>(c.centre));
        const double F = xi.dot(A * xi) - c.rho * c.rho;
        if (F <= yieldTolerance) {
            insideSurface(model, t, c, trialStress, d, p);
            stress = trialStress;
        } else if (!returnToSurface(model, t, c, strain, elasticTrial, trialStress, xi, F, d, p,
                                    stress)) {
            return -1;
        }
        q = std::sqrt(1.5) * contraNorm(Vector6(stress - p * unit()));
    } else {
        p = q = 0;
    }
    view<6>(t.stress) = stress;
    const Vector6 plastic = view<6>(t.plasticStrain);
    t.response = {p,
                  q,
                  trace(plastic),
                  engineeringNorm(Vector6((Matrix6::Identity() - volumetric() / 3) * plastic)),
                  engineeringNorm(plastic),
                  t.rho,
                  t.R};
    // A singular or unbounded update is a failure, not a state.
    const bool finite = stress.allFinite() && view<6, 6>(t.tangent).allFinite() &&
                        std::isfinite(t.rho) && std::isfinite(t.R) && std::isfinite(t.g);
    return finite ? 0 : -1;
}

int BoundingCamClay::setTrialStrain(const Vector& strain, const Vector&) {
    if (hasForm(forms::threeDimensional))
        report("YOU SHOULD NOT SEE THIS: BoundingCamClay::setTrialStrain (const Vector &v, const "
               "Vector &r)\n");
    return setTrialStrain(strain);
}

int BoundingCamClay::revertToStart() {
    if (!theInitialStateAnalysisFlag)
        restart();
    return 0;
}

std::unique_ptr<NDMaterial> BoundingCamClay::getCopy(std::string_view type) const {
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<BoundingCamClayPlaneStrain>(getTag(), parameters);
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<BoundingCamClay3D>(getTag(), parameters);
    report("BoundingCamClay::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

std::unique_ptr<Response> BoundingCamClay::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    const int id = word == "state" ? StateResponse : word == "center" ? CentreResponse : 0;
    if (!id)
        return NDLaw::setResponse(words, output);
    Information value;
    getResponse(id, value);
    return std::make_unique<MaterialResponse>(*this, id, value.vectorValue);
}

int BoundingCamClay::getResponse(int responseID, Information& info) {
    if (responseID == StateResponse)
        return info.setVector(Vector(trial.response.data(), 7)) < 0 ? -1 : 0;
    if (responseID == CentreResponse)
        return info.setVector(Vector(trial.centre.data(), 6)) < 0 ? -1 : 0;
    return NDLaw::getResponse(responseID, info);
}

int BoundingCamClay::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "materialState")
        return parameter.addObject(5, *this, materialStage);
    return fail(-1, "WARNING: invalid parameter command for BoundingCamClay nDMaterial with tag: ",
                getTag(), "\n");
}

int BoundingCamClay::updateParameter(int parameterID, Information& info) {
    if (parameterID != 5)
        return 0;
    // Elastic (0) or plastic (1); the stress update has no other.
    const double stage = updateValue(info);
    if (!admitsChoice("BoundingCamClay", getTag(), "the stage", "materialState", stage, 0, 1,
                      materialStage))
        return -1;
    materialStage = std::trunc(stage);
    return 0;
}

void BoundingCamClay::Print(VLM_Stream& stream, int) {
    stream << "BoundingCamClay\n";
}

int BoundingCamClay::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The model's constants, then what a received model needs to go on. The stage is the class's,
    // and every object of it was saved in that one stage: a received object puts the class back
    // in it, as a process that only restores has no other way to learn it.
    const int result =
        io.vector(getDbTag(), tagField(), p.C, p.OCR, c.kappa, p.mu_o, p.alpha, p.lambda, p.h, p.m,
                  c.ev0, p.bulk, p.massDensity, c.theta, c.p0, c.pressureRatio, c.centreMoved,
                  c.referenceSet, c.rho, c.R, c.g, c.plasticStrain, c.stress, c.centre, c.strain,
                  c.tangent, c.elasticTangent, c.response, materialStage);
    if (result < 0)
        return fail(-1,
                    io.pick("BoundingCamClay::sendSelf - failed to send vector to channel\n",
                            "BoundingCamClay::recvSelf - failed to recv vector from channel\n"));
    if (io.receiving()) {
        trial = committed;
        receipt.received();
    }
    return 0;
}

} // namespace velmora
