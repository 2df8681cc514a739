/*
 * Computes the residual of a bubble-stabilised fluid triangle, its matrices, and the derivative of
 * that residual for design parameters and moving nodes. `update` stores J and its coordinate
 * derivatives d; `terms` turns them, with the current fluid data and time step, into the factors
 * that the matrices, the residual and the sensitivity share. Nothing but the geometry is cached,
 * so a parameter change takes effect at the next evaluation. The sensitivity differentiates the
 * residual term by term, so a change to one has to be carried into the other.
 */
#include "element/pfem/PFEMElement2DBubble.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/CurrentState.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int numNodes = 3;
/// The velocity mass factor of the condensed bubble.
constexpr double massFactor = 0.24166666666666664;
/// The bubble's shape function integrated against the linear ones.
constexpr double bubbleFactor = 27.0 / 120.0;

using Vec6 = std::array<double, 6>;

/// C of d = C x and J = xᵀ C x / 2, for x = (x1, y1, x2, y2, x3, y3).
double areaDerivMatrix(int row, int col) {
    // The matrix is constant and symmetric, because J is quadratic in the coordinates. For x = (0,
    // 0, 1, 0, 0, 1) the product C x is (-1, -1, 1, 0, 0, 1), and half of its dot product with x
    // gives J = 1.
    static constexpr int entries[6][6] = {
        {0, 0, 0, 1, 0, -1}, {0, 0, -1, 0, 1, 0}, {0, -1, 0, 0, 0, 1},
        {1, 0, 0, 0, -1, 0}, {0, 1, 0, -1, 0, 0}, {-1, 0, 1, 0, 0, 0},
    };
    return entries[row][col];
}

// Serves two purposes: applied to the coordinates it gives d, and applied to a change s of the
// coordinates it gives the change of d, since C is constant.
Vec6 timesC(const Vec6& x) {
    Vec6 result{};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            result[r] += areaDerivMatrix(r, c) * x[c];
    return result;
}

double dot(const Vec6& a, const Vec6& b) {
    double sum = 0;
    for (int k = 0; k < 6; ++k)
        sum += a[k] * b[k];
    return sum;
}

/// G_bᵀ w, for G_b of a column per node.
std::array<double, 3> transposedTimes(const std::array<std::array<double, 3>, 2>& Gb,
                                      const std::array<double, 2>& w) {
    return {Gb[0][0] * w[0] + Gb[1][0] * w[1], Gb[0][1] * w[0] + Gb[1][1] * w[1],
            Gb[0][2] * w[0] + Gb[1][2] * w[1]};
}

} // namespace

PFEMElement2DBubble::PFEMElement2DBubble(int tag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                                         double thickness, double kappa)
    : PFEMElement(tag, classTag, nodes, 1), fluid(fluid), thickness(thickness), kappa(kappa) {}

// Stores the geometry only once it has passed the check, so a failed update leaves the earlier J
// and d in place.
int PFEMElement2DBubble::update() {
    Vec6 x;
    for (int a = 0; a < numNodes; ++a) {
        x[2 * a] = currentCoordinate(a, 0);
        x[2 * a + 1] = currentCoordinate(a, 1);
    }
    const double area =
        x[2] * x[5] - x[3] * x[4] + x[1] * x[4] - x[0] * x[5] + x[0] * x[3] - x[1] * x[2];
    // The value tested is twice the signed area, without thickness. The absolute value lets a
    // clockwise triangle through; the limit is absolute, not relative to the edge lengths.
    if (std::fabs(area) < 1e-15)
        return fail(-1, "WARING: area is nearly zero", " -- PFEMElement2DBubble::update\n");
    J = area;
    d = timesC(x);
    return 0;
}

// Requires a nonzero J, density and thickness, as beta divides by all three. Beta also scales with
// the time step of the running analysis.
PFEMElement2DBubble::Terms PFEMElement2DBubble::terms() const {
    const double t = thickness, rho = fluid.rho;
    Terms result{};
    result.m = rho * massFactor * t * J;
    result.mp = kappa > 0 ? t * J / (24 * kappa) : 0.0;
    result.beta = currentTimeStep * 5040 / (t * rho * J * 1863);
    for (int a = 0; a < numNodes; ++a) {
        // A shape derivative is d / J, and integrating over the element multiplies by J again, so
        // J cancels. Gb and g therefore depend on the coordinates through d alone, which is what
        // lets the sensitivity differentiate them with C s.
        result.Gb[0][a] = -bubbleFactor * t * d[2 * a];
        result.Gb[1][a] = -bubbleFactor * t * d[2 * a + 1];
    }
    for (int k = 0; k < 6; ++k)
        result.g[k] = d[k] * t / 6;
    result.fb = {rho * J * t * fluid.b1 * bubbleFactor, rho * J * t * fluid.b2 * bubbleFactor};
    return result;
}

// Multiplies pair by pair without forming a matrix, so the shared work matrix is untouched. The
// two derivatives bring 1 / J each and At brings J, so at fixed d the force varies as 1 / J; the
// sensitivity relies on this.
Vec6 PFEMElement2DBubble::viscousForce(const Vec6& V) const {
    const double At = J * thickness / 2, mu = fluid.mu;
    Vec6 force{};
    for (int a = 0; a < numNodes; ++a) {
        const double bxa = d[2 * a] / J, bya = d[2 * a + 1] / J;
        for (int b = 0; b < numNodes; ++b) {
            const double bxb = d[2 * b] / J, byb = d[2 * b + 1] / J;
            const double Vx = V[2 * b], Vy = V[2 * b + 1];
            force[2 * a] += At * mu * ((2 * bxa * bxb + bya * byb) * Vx + bya * bxb * Vy);
            force[2 * a + 1] += At * mu * (bxa * byb * Vx + (2 * bya * byb + bxa * bxb) * Vy);
        }
    }
    return force;
}

// The member pointer selects which nodal vector to read, velocity or acceleration. Values are
// ordered x, y per node, as in d, so that the two can be combined index by index.
Vec6 PFEMElement2DBubble::fluidVector(const Vector& (Node::*quantity)() const) const {
    Vec6 values;
    for (int a = 0; a < numNodes; ++a) {
        const Vector& nodal = (fluidNode(a).*quantity)();
        values[2 * a] = nodal(0);
        values[2 * a + 1] = nodal(1);
    }
    return values;
}

const Matrix& PFEMElement2DBubble::getMass() const {
    const Terms T = terms();
    Matrix& K = workMatrix();
    for (int a = 0; a < numNodes; ++a) {
        K(v(a), v(a)) = K(v(a) + 1, v(a) + 1) = T.m;
        // Consistent pressure mass: a row sums to 4 * mp, which is t * J / (6 * kappa), a third of
        // the element's volume over kappa.
        for (int b = 0; b < numNodes; ++b)
            K(p(a), p(b)) = T.mp * (a == b ? 2.0 : 1.0);
    }
    return K;
}

const Matrix& PFEMElement2DBubble::getDamp() const {
    const Terms T = terms();
    Matrix& K = workMatrix();
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            // Every pressure row has the same velocity coefficients, and the velocity rows carry
            // them back with the opposite sign. The velocity block stays zero, as the viscous
            // force is added in the residual instead.
            K(p(a), v(b)) = T.g[2 * b];
            K(p(a), v(b) + 1) = T.g[2 * b + 1];
            K(v(a), p(b)) = -T.g[2 * a];
            K(v(a) + 1, p(b)) = -T.g[2 * a + 1];
            // L = beta G_bᵀ G_b
            K(p(a), p(b)) = T.beta * (T.Gb[0][a] * T.Gb[0][b] + T.Gb[1][a] * T.Gb[1][b]);
        }
    }
    return K;
}

// Forms M a + C w - F, where the velocity part of F is body force less viscous force and the
// pressure part is -beta G_bᵀ f_b. The mass product has to be complete before `getDamp` reuses the
// work matrix.
const Vector& PFEMElement2DBubble::getResistingForceIncInertia() const {
    const Rates rates = gatherRates(2, 1, true);
    Vector& P = workVector();
    P.addMatrixVector(1.0, getMass(), rates.A, 1.0);
    P.addMatrixVector(1.0, getDamp(), rates.W, 1.0);

    const Terms T = terms();
    const double share = thickness * fluid.rho * J / 6;
    Vec6 F = {share * fluid.b1, share * fluid.b2, share * fluid.b1,
              share * fluid.b2, share * fluid.b1, share * fluid.b2};
    if (fluid.mu > 0) {
        const Vec6 viscous = viscousForce(fluidVector(&Node::getTrialVel));
        for (int k = 0; k < 6; ++k)
            F[k] -= viscous[k];
    }
    const std::array<double, 3> GbtFb = transposedTimes(T.Gb, T.fb);
    for (int a = 0; a < numNodes; ++a) {
        P(v(a)) -= F[2 * a];
        P(v(a) + 1) -= F[2 * a + 1];
        // Subtracting the negative pressure load adds beta * G_bᵀ f_b to the pressure row.
        P(p(a)) -= -T.beta * GbtFb[a];
    }
    return P;
}

int PFEMElement2DBubble::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawTriangle(renderer, displayMode, fact);
}

// Registers the named quantity under the id that later comes back to `updateParameter` and
// `activateParameter`. An empty or unknown name gives -1.
int PFEMElement2DBubble::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    if (words[0] == "mu")
        return parameter.addObject(Mu, *this, fluid.mu);
    if (words[0] == "rho")
        return parameter.addObject(Rho, *this, fluid.rho);
    if (words[0] == "bx")
        return parameter.addObject(Bx, *this, fluid.b1);
    if (words[0] == "by")
        return parameter.addObject(By, *this, fluid.b2);
    return -1;
}

int PFEMElement2DBubble::updateParameter(int id, Information& info) {
    // The order must follow the enum from Mu to By. For example, id Bx is 3, so the index is 3 - 1
    // = 2 and the target is b1.
    double* targets[] = {&fluid.mu, &fluid.rho, &fluid.b1, &fluid.b2};
    if (id < Mu || id > By)
        return -1;
    *targets[id - Mu] = info.doubleValue;
    return 0;
}

int PFEMElement2DBubble::activateParameter(int id) {
    // An id outside the range selects None, which drops the parameter terms from the sensitivity
    // and keeps those of the coordinates.
    parameterID = id >= Mu && id <= By ? static_cast<ParameterID>(id) : None;
    return 0;
}

// Differentiates the residual while velocities, accelerations and pressures are held fixed. In the
// names of the load and matrix terms a small d marks a derivative for the active parameter and a
// capital D one along the coordinate change s; the rows add both.
const Vector& PFEMElement2DBubble::getResistingForceSensitivity(int gradIndex) {
    const double t = thickness, rho = fluid.rho, mu = fluid.mu, dt = currentTimeStep;
    const Terms T = terms();
    const Vec6 A6 = fluidVector(&Node::getTrialAccel);
    const Vec6 V6 = fluidVector(&Node::getTrialVel);
    std::array<double, 3> pressures{};
    Vec6 s{};
    for (int a = 0; a < numNodes; ++a) {
        pressures[static_cast<std::size_t>(a)] = pressureNode(a).getTrialVel()(0);
        // DOF numbers count from 1 in this call, unlike the vector indices around it.
        s[2 * a] = fluidNode(a).getDispSensitivity(1, gradIndex);
        s[2 * a + 1] = fluidNode(a).getDispSensitivity(2, gradIndex);
    }
    const Vec6 KvV = viscousForce(V6);

    // The derivatives with respect to the parameter.
    double dm = 0, dbeta = 0;
    std::array<double, 2> dfb{};
    Vec6 dF{};
    const double bubble = t * rho * J * bubbleFactor;
    switch (parameterID) {
    case Mu:
        // The viscous force is linear in mu, so dividing it by mu gives its derivative; the test
        // avoids dividing by zero. The minus sign is there because F holds the viscous force
        // negatively.
        if (mu > 0)
            for (int k = 0; k < 6; ++k)
                dF[k] = -KvV[k] / mu;
        break;
    // Density enters the mass and body loads linearly but beta as 1 / rho, so dbeta equals -beta /
    // rho.
    case Rho:
        dm = massFactor * t * J;
        dbeta = dt * -5040 / (t * 1863 * J * rho * rho);
        dfb = {J * t * fluid.b1 * bubbleFactor, J * t * fluid.b2 * bubbleFactor};
        for (int a = 0; a < numNodes; ++a)
            dF[2 * a] = J * t / 6 * fluid.b1, dF[2 * a + 1] = J * t / 6 * fluid.b2;
        break;
    case Bx:
        dfb = {bubble, 0.0};
        for (int a = 0; a < numNodes; ++a)
            dF[2 * a] = rho * J * t / 6;
        break;
    case By:
        dfb = {0.0, bubble};
        for (int a = 0; a < numNodes; ++a)
            dF[2 * a + 1] = rho * J * t / 6;
        break;
    case None: break;
    }

    // The derivatives with respect to the coordinates, applied to s: each is an outer product
    // with d or a product with C, so they need only d s and C s.
    const double ds = dot(d, s);
    const Vec6 Cs = timesC(s);
    // Already includes ds: it is the whole change of beta along s, equal to -beta * ds / J, not a
    // rate per unit of J.
    const double dBetaPerJ = dt * -5040 / (t * 1863 * rho * J * J) * ds;
    // Applies the change of G_bᵀ along s to w. The factor is that of Gb in `terms`, with Cs in
    // place of d.
    const auto DGbt = [&](const std::array<double, 2>& w) {
        std::array<double, 3> result;
        for (int a = 0; a < numNodes; ++a)
            result[static_cast<std::size_t>(a)] =
                -bubbleFactor * t * (w[0] * Cs[2 * a] + w[1] * Cs[2 * a + 1]);
        return result;
    };
    std::array<double, 2> Gbp{};
    std::array<double, 2> DGbp{};
    for (int r = 0; r < 2; ++r) {
        for (int a = 0; a < numNodes; ++a) {
            Gbp[r] += T.Gb[r][a] * pressures[static_cast<std::size_t>(a)];
            DGbp[r] += -bubbleFactor * t * pressures[static_cast<std::size_t>(a)] * Cs[2 * a + r];
        }
    }
    const double pressureSum = pressures[0] + pressures[1] + pressures[2];
    const double bodyShare = t * rho / 6 * ds;
    const double massShare = rho * massFactor * t * ds;

    Vec6 rv{};
    for (int k = 0; k < 6; ++k) {
        const double body = k % 2 == 0 ? fluid.b1 : fluid.b2;
        double DF = bodyShare * body;
        // F contains minus the viscous force, which varies as 1 / J. Its change along s is
        // therefore +KvV * ds / J, and the two minus signs produce that.
        if (mu > 0)
            DF -= -(1.0 / J) * KvV[k] * ds;
        rv[k] = dm * A6[k] - dF[k] + massShare * A6[k] - t / 6 * pressureSum * Cs[k] - DF;
    }

    const std::array<double, 2> betaFb = {T.beta * T.fb[0], T.beta * T.fb[1]};
    const std::array<double, 2> betaGbp = {T.beta * Gbp[0], T.beta * Gbp[1]};
    const std::array<double, 2> Dfb = {t * rho * bubbleFactor * fluid.b1 * ds,
                                       t * rho * bubbleFactor * fluid.b2 * ds};
    const std::array<double, 3> GbtFb = transposedTimes(T.Gb, T.fb);
    const std::array<double, 3> GbtDfb = transposedTimes(T.Gb, dfb);
    const std::array<double, 3> GbtGbp = transposedTimes(T.Gb, Gbp);
    // Product rule on beta * G_bᵀ f_b: first G_bᵀ changes, then beta, then f_b. The first two
    // already contain beta or its change, while the third is multiplied by beta in the loop below.
    // DL1 to DL3 split L p in the same way.
    const std::array<double, 3> DFp1 = DGbt(betaFb);
    const std::array<double, 3> DFp2 =
        transposedTimes(T.Gb, {T.fb[0] * dBetaPerJ, T.fb[1] * dBetaPerJ});
    const std::array<double, 3> DFp3 = transposedTimes(T.Gb, Dfb);
    const std::array<double, 3> DL1 = DGbt(betaGbp);
    const std::array<double, 3> DL2 =
        transposedTimes(T.Gb, {Gbp[0] * dBetaPerJ, Gbp[1] * dBetaPerJ});
    const std::array<double, 3> DL3 = transposedTimes(T.Gb, DGbp);
    // Change of g · V along s. It is the same for the three pressure rows, as their velocity
    // coefficients are.
    const double velocityTerm = t / 6 * dot(V6, Cs);

    Vector& P = workVector();
    for (int a = 0; a < numNodes; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const double dFp = -dbeta * GbtFb[i] - T.beta * GbtDfb[i];
        const double DFp = -DFp1[i] - DFp2[i] - T.beta * DFp3[i];
        const double DL = DL1[i] + DL2[i] + T.beta * DL3[i];
        const double rp = dbeta * GbtGbp[i] - dFp + velocityTerm + DL - DFp;
        P(v(a)) += rv[2 * a];
        P(v(a) + 1) += rv[2 * a + 1];
        P(p(a)) += rp;
    }
    return P;
}

} // namespace velmora
