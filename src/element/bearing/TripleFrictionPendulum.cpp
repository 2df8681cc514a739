/*
 * Computes the bearing's horizontal response as three friction sliders in series, in forces per
 * unit of vertical load, beside a vertical spring with separate tension and compression stiffness.
 * update() finds the vertical force first, then the friction coefficients, then the chain force
 * that gives the nodes' relative displacement. It nests three iterations: halving of the increment
 * around solveSeries(), which calls solveSlider() for each slider, which calls sliderForce().
 * Results stay in trial until commitState() copies them to committed, and the stiffness and force
 * methods multiply them by the current vertical load.
 */
#include "element/bearing/TripleFrictionPendulum.h"

#include "core/Information.h"
#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

#include <cmath>

namespace velmora {

namespace {

using Vec2 = TripleFrictionPendulum::Vec2;
using Mat2 = TripleFrictionPendulum::Mat2;

double norm(const Vec2& v) {
    return std::hypot(v[0], v[1]);
}
Vec2 operator+(const Vec2& a, const Vec2& b) {
    return {a[0] + b[0], a[1] + b[1]};
}
Vec2 operator-(const Vec2& a, const Vec2& b) {
    return {a[0] - b[0], a[1] - b[1]};
}
Vec2 operator*(double s, const Vec2& a) {
    return {s * a[0], s * a[1]};
}
Vec2 operator*(const Mat2& m, const Vec2& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1], m[1][0] * v[0] + m[1][1] * v[1]};
}
Mat2 operator+(const Mat2& a, const Mat2& b) {
    return {{{a[0][0] + b[0][0], a[0][1] + b[0][1]}, {a[1][0] + b[1][0], a[1][1] + b[1][1]}}};
}
Mat2 scaledIdentity(double s) {
    return {{{s, 0}, {0, s}}};
}

/// False for a matrix that has no finite inverse.
bool invert(const Mat2& m, Mat2& inverse) {
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Rejects a determinant that is zero, subnormal, infinite or not a number before it is divided
    // by.
    if (!std::isnormal(det))
        return false;
    inverse = {{{m[1][1] / det, -m[0][1] / det}, {-m[1][0] / det, m[0][0] / det}}};
    // A small but normal determinant can still overflow the quotients. The output has been written
    // by then, so a caller must not use it after false.
    return std::isfinite(inverse[0][0]) && std::isfinite(inverse[1][1]) &&
           std::isfinite(inverse[0][1]) && std::isfinite(inverse[1][0]);
}

/// The stiffness of springs in series, the inverse of the sum of their flexibilities.
bool series(const std::array<Mat2, 3>& k, Mat2& result) {
    // Stiffnesses 6, 3 and 2 have flexibilities 1/6, 1/3 and 1/2, which add to 1, so the chain's
    // stiffness is 1. A singular element ends the sum early and leaves the result untouched.
    Mat2 flexibility{};
    for (const Mat2& element : k) {
        Mat2 f;
        if (!invert(element, f))
            return false;
        flexibility = flexibility + f;
    }
    return invert(flexibility, result);
}

// Each node has six DOFs, so the second node's start at 6. The first pair are the horizontal ones,
// and iZ and jZ the vertical.
constexpr std::array<int, 2> iDOF{0, 1}, jDOF{6, 7};
constexpr int iZ = 2, jZ = 8;

} // namespace

// An empty element for transfer() to fill: the models, the derived constants and the state are set
// there.
TripleFrictionPendulum::TripleFrictionPendulum() : FixedNodeElement(0, classTag, {0, 0}) {}

TripleFrictionPendulum::TripleFrictionPendulum(int tag, std::array<int, 2> nodes,
                                               const std::array<const FrictionModel*, 3>& originals,
                                               const Parameters& parameters)
    : FixedNodeElement(tag, classTag, nodes), p(parameters) {
    // Each slider needs a copy of its own, because update() sets the three models to different
    // speeds even if the caller passed the same model three times.
    for (std::size_t n = 0; n < 3; ++n) {
        models[n] = originals[n]->getCopy();
        if (!models[n])
            fatalError("TripleFrictionPendulum::TripleFrictionPendulum() - ",
                       "failed to copy friction model.\n");
    }
    // revertToStart() evaluates the sliders, which read uBar, so the derived constants come first.
    derive();
    revertToStart();
}

// L1, L2 and L3 must be nonzero, and L2 and L3 must differ from L1. With L1 = 1, L2 = L3 = 5, d1 =
// 0.1 and d2 = d3 = 0.5, the speed factors are 0.5, 1.25 and 1.25, and each displacement limit in
// uBar is 0.4.
void TripleFrictionPendulum::derive() {
    vFact = {0.5, p.L2 / (p.L2 - p.L1), p.L3 / (p.L3 - p.L1)};
    uBar = {(p.d3 * (p.L1 / p.L3) + p.d1) * 2, (1 - p.L1 / p.L2) * p.d2, (1 - p.L1 / p.L3) * p.d3};
}

int TripleFrictionPendulum::connect() {
    if (!nodesHaveDOF(6) || node(0).getNumberDOF() != 6 || node(1).getNumberDOF() != 6)
        return fail(-1, "TripleFrictionPendulum::setDomain(): 6 dof required at nodes\n");
    // The height of the bearing is the difference of the nodes' third coordinates.
    if (!nodesHaveCoordinates(3))
        return fail(-1, "TripleFrictionPendulum::setDomain(): 3 coordinates required at nodes\n");
    return 0;
}

int TripleFrictionPendulum::revertToStart() {
    velocity = {};
    committed = {};
    Wc = Wt = Wavg = p.W;
    int result = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        result += models[n]->revertToStart();
        // Friction at rest under the reference load W. k0 below depends on the first coefficient,
        // so the models are queried before it is set.
        models[n]->setTrial(p.W, 0.0);
        trial.mu[n] = models[n]->getFrictionCoeff();
    }
    // Three sliders of stiffness k0 in series have k0 / 3, so the chain reaches the first friction
    // coefficient at a displacement of uy. A coefficient of 0.03 and uy = 0.001 give k0 = 90 and a
    // chain stiffness of 30.
    k0 = 3 * trial.mu[0] / p.uy;
    // The slopes wanted while sliding. kp is the hardening that, in series with k0, gives back
    // exactly g: for k0 = 90 and g = 0.5, kp is 0.503 and 90 * 0.503 / 90.503 is 0.5. This needs
    // k0 greater than each g.
    const std::array<double, 3> g{1 / (2 * p.L1), 1 / (p.L2 - p.L1), 1 / (p.L3 - p.L1)};
    for (std::size_t n = 0; n < 3; ++n)
        kp[n] = k0 * g[n] / (k0 - g[n]);
    Fv = 0;
    Kv = p.kvc;
    height = 0;
    disp = {};
    dispZ = 0;
    // Evaluating each slider at zero displacement yields its sticking stiffness, from which the
    // chain's first tangent is assembled; solveSeries() needs that tangent for its first step.
    for (int n = 0; n < 3; ++n) {
        Slider zero;
        start[static_cast<std::size_t>(n)] = {};
        sliderForce(n, {}, zero, zero);
        committed.sliders[static_cast<std::size_t>(n)].k = zero.k;
    }
    std::array<Mat2, 3> k;
    for (std::size_t n = 0; n < 3; ++n)
        k[n] = committed.sliders[n].k;
    series(k, committed.kb);
    return result;
}

Vec2 TripleFrictionPendulum::sliderForce(int index, const Vec2& u, const Slider& from,
                                         Slider& result) const {
    const auto n = static_cast<std::size_t>(index);
    const double mu = trial.mu[n], kpn = kp[n];
    Vec2 F = k0 * (u - from.up);
    const Vec2 xi = F - from.alpha;
    const double size = norm(xi);
    const double f = size - mu;
    result.u = u;
    result.up = from.up;
    result.alpha = from.alpha;
    result.k = scaledIdentity(k0);
    if (f > 0) {
        const double dLambda = f / (k0 + kpn);
        const Vec2 dir = (1 / size) * xi;
        F = F - (k0 * dLambda) * dir;
        result.up = from.up + dLambda * dir;
        result.alpha = from.alpha + (kpn * dLambda) * dir;
        // The derivative of the returned force, not of the elastic one, so that Newton's method
        // converges quickly. a is the stiffness across the sliding direction and a + b the one
        // along it. In the example above a = 36 and b = -27, which leaves 9 = 90 * 10 / 100 along
        // the slide.
        const double a = k0 - k0 * k0 * dLambda / size;
        const double b = k0 * k0 * dLambda / size - k0 * k0 / (k0 + kpn);
        result.k = {{{a + b * dir[0] * dir[0], b * dir[0] * dir[1]},
                     {b * dir[1] * dir[0], a + b * dir[1] * dir[1]}}};
    }
    // The displacement-limit spring, radial past uBar.
    const double r = norm(u), limit = uBar[n];
    // This spring adds to the friction force and leaves up and alpha alone, so hitting the limit
    // does not alter the sliding history. The test on r keeps the direction from dividing by zero.
    if (r > 0 && limit < r) {
        const Vec2 dir = (1 / r) * u;
        F = F + (k0 * (r - limit)) * dir;
        // Just past the limit c is near 1: the added stiffness is k0 radially and almost nothing
        // sideways, so the slider can still move around its rim.
        const double c = limit / r;
        result.k = result.k + Mat2{{{k0 * (1 - c * dir[1] * dir[1]), k0 * c * dir[0] * dir[1]},
                                    {k0 * c * dir[0] * dir[1], k0 * (1 - c * dir[0] * dir[0])}}};
    }
    return F;
}

// Finds the displacement at which the slider carries the target force, starting from the sliding
// state at the beginning of the sub-step, and leaves force history and stiffness in trial.sliders.
bool TripleFrictionPendulum::solveSlider(int index, const Vec2& target, double tolAbs) {
    const auto n = static_cast<std::size_t>(index);
    Slider& slider = trial.sliders[n];
    slider.up = start[n].up;
    slider.alpha = start[n].alpha;
    // Newton's method from anywhere else can cycle across the sticking band, where the element
    // is far stiffer than on the sliding branches to either side. Without the displacement
    // limit the deformation that carries the target is explicit, so start there: past the limit
    // the force only grows faster, and the iterations come back to it from outside.
    const Vec2 relative = target - start[n].alpha;
    const double size = norm(relative), mu = trial.mu[n];
    // Elastic part plus sliding part. With the numbers used for sliderForce(), a target of 0.036
    // gives 0.036 / 90 = 0.0004 and (0.036 - 0.03) / 10 = 0.0006, together the 0.001 that produced
    // it.
    Vec2 u = start[n].up + (1 / k0) * target;
    if (size > mu)
        u = u + ((size - mu) / (kp[n] * size)) * relative;
    Mat2 flexibility;
    for (int pass = 1; pass <= maxIter; ++pass) {
        const Vec2 force = sliderForce(index, u, start[n], slider);
        if (!invert(slider.k, flexibility))
            return false;
        const Vec2 delta = flexibility * (target - force);
        // The test is a hundred times tighter than the chain's, so that the errors of three
        // sliders do not hide in its residual. The last correction is not applied: the slider
        // already holds the state that was tested.
        if (norm(delta) <= 0.01 * tolAbs)
            return true;
        u = u + delta;
    }
    return false;
}

// The unknown is the chain force qb, which is the same in all three sliders. Each pass raises it
// by the tangent times the displacement still missing, solves each slider for that force and
// compares the sum of their displacements with e + delta.
bool TripleFrictionPendulum::solveSeries(const Vec2& e, const Vec2& delta, double tolAbs) {
    for (std::size_t n = 0; n < 3; ++n) {
        trial.sliders[n].up = start[n].up;
        trial.sliders[n].alpha = start[n].alpha;
    }
    const Vec2 goal = e + delta;
    const auto solveFor = [&](const Vec2& target, Vec2& residual) {
        for (int n = 0; n < 3; ++n)
            if (!solveSlider(n, target, tolAbs))
                return false;
        residual = goal - (trial.sliders[0].u + trial.sliders[1].u + trial.sliders[2].u);
        return true;
    };
    // The deformation of the chain grows slowly with its force while the elements stick, fast
    // while they slide and slowly again past their limits, so a full Newton step can overshoot
    // back and forth for ever. A step that does not reduce the residual is halved.
    constexpr int lastCut = 30;
    // The first missing displacement is the whole increment, which presumes that the sliders start
    // out adding up to e.
    Vec2 s = delta;
    int pass = 1;
    while (true) {
        const Vec2 dq = trial.kb * s;
        const double before = norm(s);
        Vec2 target = trial.qb + dq, residual;
        if (!solveFor(target, residual))
            return false;
        double step = 1;
        // With 0.01 missing before the step, a full step that leaves 0.012 is refused, and the
        // half step must leave no more than 0.0099995. After the last cut the step is taken as it
        // is. Each trial overwrites the sliders, so they match the target that is finally kept.
        for (int cut = 0; cut < lastCut && norm(residual) > tolAbs &&
                          norm(residual) > (1 - 1e-4 * step) * before;
             ++cut) {
            step *= 0.5;
            target = trial.qb + step * dq;
            if (!solveFor(target, residual))
                return false;
        }
        trial.qb = target;
        s = residual;
        // Rebuilt at the accepted force, both for the next pass and because getTangentStiff()
        // reads it after update().
        if (!series({trial.sliders[0].k, trial.sliders[1].k, trial.sliders[2].k}, trial.kb))
            return false;
        // pass counts one ahead of the steps taken, so success means convergence within maxIter -
        // 1 steps.
        ++pass;
        if (norm(s) <= tolAbs || pass > maxIter)
            break;
    }
    return pass <= maxIter;
}

int TripleFrictionPendulum::update() {
    const Node& ni = node(0);
    const Node& nj = node(1);
    const auto relative = [&](const Vector& (Node::*quantity)() const, int dof) {
        return (nj.*quantity)()(dof) - (ni.*quantity)()(dof);
    };
    // Relative displacements of node 2 against node 1: e where the step starts, disp where it
    // should end, delta between them.
    Vec2 e{relative(&Node::getDisp, 0), relative(&Node::getDisp, 1)};
    disp = {relative(&Node::getTrialDisp, 0), relative(&Node::getTrialDisp, 1)};
    Vec2 delta{relative(&Node::getIncrDisp, 0), relative(&Node::getIncrDisp, 1)};

    dispZ = relative(&Node::getTrialDisp, 2);
    // Positive dispZ is uplift and takes the tension stiffness. The friction load is the
    // compression, but at least minFv: with minFv = 1, Fv = -500 gives 500 and Fv = 10 gives 1.
    Kv = dispZ > 0 ? p.kvt : p.kvc;
    Fv = Kv * dispZ;
    Wt = Fv < -p.minFv ? -Fv : p.minFv;
    height = nj.getCrds()(2) - ni.getCrds()(2);
    // Relative to the size of the increment. Without any horizontal increment the loop below does
    // not run, and the horizontal state stays the committed one while the vertical force is still
    // updated.
    const double tolAbs = norm(delta) * p.tol;

    // Each call begins again from the committed state, so earlier trial iterations leave no trace
    // in the sliding history.
    trial = committed;
    for (std::size_t n = 0; n < 3; ++n)
        start[n] = committed.sliders[n];
    Vec2 remainder = delta;

    // The sliding speed of each element: its share of the relative velocity.
    const Vec2 v{relative(&Node::getVel, 0), relative(&Node::getVel, 1)};
    // The velocity is divided component by component in proportion to the committed displacements:
    // a slider holding 0.02 of a total 0.05 gets 0.2 of a velocity of 0.5. A component whose total
    // is zero gives no speed, which avoids the division.
    const Vec2 S = committed.sliders[0].u + committed.sliders[1].u + committed.sliders[2].u;
    for (std::size_t n = 0; n < 3; ++n) {
        Vec2 share{};
        for (int c = 0; c < 2; ++c)
            if (S[c] != 0)
                share[c] = committed.sliders[n].u[c] / S[c] * v[c];
        velocity[n] = norm(share);
    }

    // Friction is evaluated at the mean of the committed and the trial load, and its change dmu is
    // applied together with the displacement.
    Wavg = (Wc + Wt) * 0.5;
    std::array<double, 3> dmu{};
    for (std::size_t n = 0; n < 3; ++n) {
        models[n]->setTrial(Wavg, vFact[n] * velocity[n]);
        dmu[n] = models[n]->getFrictionCoeff() - committed.mu[n];
    }

    constexpr int lastHalving = 7;
    int halvings = 0, accepted = 0;
    while (norm(remainder) > tolAbs) {
        // Raised before the solve, so a sub-step is solved with the friction at its end.
        for (std::size_t n = 0; n < 3; ++n)
            trial.mu[n] += dmu[n];
        const bool converged = solveSeries(e, delta, tolAbs);
        // The increment is halved at most seven times, down to sub-steps of 1/128. If even those
        // fail, update() reports an error.
        if (converged || halvings >= lastHalving) {
            if (!converged)
                return fail(-1, "WARNING TripleFrictionPendulum::update() - element ", getTag(),
                            ": the series model did not converge after ", lastHalving,
                            " halvings of the increment\n");
            if (accepted >= (1 << halvings))
                break;
            // An accepted sub-step becomes the start of the next one; without this the sliders
            // would slide again from the committed state.
            for (std::size_t n = 0; n < 3; ++n)
                start[n] = trial.sliders[n];
            e = e + delta;
            remainder = disp - e;
            ++accepted;
        } else {
            // A failed attempt has changed friction, chain force, tangent and sliders, so
            // everything goes back to the committed state. Halving delta and dmu together keeps
            // friction in step with displacement: after two halvings, four sub-steps each carry a
            // quarter of both.
            e = {relative(&Node::getDisp, 0), relative(&Node::getDisp, 1)};
            trial = committed;
            for (std::size_t n = 0; n < 3; ++n) {
                start[n] = committed.sliders[n];
                dmu[n] *= 0.5;
            }
            delta = 0.5 * delta;
            ++halvings;
            accepted = 0;
        }
    }
    return 0;
}

int TripleFrictionPendulum::commitState() {
    int result = 0;
    for (auto& model : models)
        result += model->commitState();
    result += Element::commitState();
    // The next update() starts from this copy, and averages its load from the Wc set below.
    committed = trial;
    Wc = Wt;
    return result;
}

int TripleFrictionPendulum::revertToLastCommit() {
    int result = 0;
    for (auto& model : models)
        result += model->revertToLastCommit();
    return result;
}

// Turns the chain's force and stiffness per unit load into actual ones, by the same rule that
// gives Wt in update().
double TripleFrictionPendulum::loadScale() const {
    return Fv < -p.minFv ? -Fv : p.minFv;
}

const Matrix& TripleFrictionPendulum::getTangentStiff() const {
    Matrix& K = workMatrix();
    // The load counts as a constant factor here, so no terms link the horizontal DOFs to the
    // vertical one.
    const double Nv = loadScale();
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            const double k = Nv * trial.kb[a][b];
            K(iDOF[a], iDOF[b]) = K(jDOF[a], jDOF[b]) = k;
            K(iDOF[a], jDOF[b]) = K(jDOF[a], iDOF[b]) = -k;
        }
    // At zero force the compression stiffness applies, as it does in update().
    const double Kz = Fv > 0 ? p.kvt : p.kvc;
    K(iZ, iZ) = K(jZ, jZ) = Kz;
    K(iZ, jZ) = K(jZ, iZ) = -Kz;
    return K;
}

const Matrix& TripleFrictionPendulum::getInitialStiff() const {
    Matrix& K = workMatrix();
    // All three sliders sticking under the reference load: k0 / 3 per unit load, times W.
    const double k = p.W * k0 / 3;
    for (int a = 0; a < 2; ++a) {
        K(iDOF[a], iDOF[a]) = K(jDOF[a], jDOF[a]) = k;
        K(iDOF[a], jDOF[a]) = K(jDOF[a], iDOF[a]) = -k;
    }
    K(iZ, iZ) = K(jZ, jZ) = p.kvc;
    K(iZ, jZ) = K(jZ, iZ) = -p.kvc;
    return K;
}

const Vector& TripleFrictionPendulum::getResistingForce() const {
    Vector& P = workVector();
    const double Nv = loadScale();
    const double Fx = Nv * trial.qb[0], Fy = Nv * trial.qb[1], H = height;
    P(0) = -Fx;
    P(1) = -Fy;
    P(6) = Fx;
    P(7) = Fy;
    // Each end takes half the moment of the horizontal force over the height. Fx = 10 and H = 0.3
    // give MY = -1.5 at both nodes.
    double MX = Fy * H / 2, MY = -Fx * H / 2;
    const double MZ = (Fx * disp[1] - Fy * disp[0]) / 2;
    // In real compression the vertical force acting over the sideways offset joins in: with Fv =
    // -500 and disp[0] = 0.02, MY becomes (-10 - 3) / 2 = -6.5.
    if (Fv < -p.minFv) {
        MX = (Fy * H - Fv * disp[1]) / 2;
        MY = (disp[0] * Fv - Fx * H) / 2;
    }
    for (int base : {3, 9}) {
        P(base) = MX;
        P(base + 1) = MY;
        P(base + 2) = MZ;
    }
    P(iZ) = -Fv;
    P(jZ) = Fv;
    return P;
}

std::unique_ptr<Response> TripleFrictionPendulum::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description
            .columns({"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2",
                      "Mx_2", "My_2", "Mz_2"})
            .vector(GlobalForce);
    if (isOneOf(word, "localForce", "localForces"))
        return description
            .columns({"N_1", "Vy_1", "Vz_1", "T_1", "My_1", "Mz_1", "N_2", "Vy_2", "Vz_2", "T_2",
                      "My_2", "Mz_2"})
            .vector(LocalForce);
    if (isOneOf(word, "basicForce", "basicForces"))
        return description.numberedColumns("qb", 6).vector(BasicForce);
    if (isOneOf(word, "localDisplacement", "localDisplacements"))
        return description
            .columns({"ux_1", "uy_1", "uz_1", "rx_1", "ry_1", "rz_1", "ux_2", "uy_2", "uz_2",
                      "rx_2", "ry_2", "rz_2"})
            .vector(LocalDisp);
    if (isOneOf(word, "deformation", "deformations", "basicDeformation", "basicDeformations",
                "basicDisplacement", "basicDisplacements"))
        return description.numberedColumns("ub", 6).vector(BasicDeformation);
    // Needs the model's number, counted from 1, and at least one word for the model itself. A word
    // that is not a number becomes 0 and ends, like any number out of range, in a null response.
    if (isOneOf(word, "frictionModel", "frnMdl", "frictionMdl", "frnModel") && words.size() >= 3) {
        const int index = toInt(words[1]).value_or(0);
        if (index >= 1 && index <= 3)
            return models[static_cast<std::size_t>(index - 1)]->setResponse(wordsAfter(words, 2),
                                                                            output);
    }
    return nullptr;
}

int TripleFrictionPendulum::getResponse(int responseID, Information& info) {
    Vector values;
    // The list must have exactly count entries, since it fills the vector from the front.
    const auto reorder = [&](const Vector& P, std::initializer_list<int> order, int count) {
        values = Vector(count);
        int k = 0;
        for (int index : order)
            values(k++) = P(index);
        return info.setVector(values);
    };
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case LocalForce:
        // The local axis runs along the vertical, so the global z force comes first as N, then x
        // and y; the moments follow the same pattern. The basic forces are the second node's half
        // of this.
        return reorder(getResistingForce(), {2, 0, 1, 5, 3, 4, 8, 6, 7, 11, 9, 10}, 12);
    case BasicForce: return reorder(getResistingForce(), {8, 6, 7, 11, 9, 10}, 6);
    case LocalDisp: {
        values = Vector(12);
        for (int dof = 0; dof < 6; ++dof) {
            values(dof) = node(0).getTrialDisp()(dof);
            values(6 + dof) = node(1).getTrialDisp()(dof);
        }
        return info.setVector(values);
    }
    // Same order as the basic forces: vertical, then the two horizontal displacements. The
    // rotations are reported as zero.
    case BasicDeformation: return info.setVector(Vector{dispZ, disp[0], disp[1], 0, 0, 0});
    default: return -1;
    }
}

void TripleFrictionPendulum::Print(VLM_Stream& out, int) {
    out << "Element: " << getTag() << ". Type: TripleFrictionPendulum,  iNode: " << externalNodes(0)
        << ", jNode: " << externalNodes(1);
}

// Saves and restores in one sequence: parameters, node and model keys, friction models, then the
// committed state. Both directions run the same calls, so a change of order or content here
// changes what an existing record means.
int TripleFrictionPendulum::transfer(Transfer& io) {
    std::array<MemberKey, 3> keys{};
    for (std::size_t n = 0; n < 3; ++n)
        keys[n] = io.keyOf(models[n]);
    if (io.vector(getDbTag(), tagField(), p) < 0)
        return io.fail(-1, "WARNING TripleFrictionPendulum::sendSelf() - failed to send Vector\n",
                       "WARNING TripleFrictionPendulum::recvSelf() - failed to receive Vector\n");
    if (io.id(getDbTag(), externalNodes, keys[0], keys[1], keys[2]) < 0)
        return io.fail(-2, "WARNING TripleFrictionPendulum::sendSelf() - failed to send ID\n",
                       "WARNING TripleFrictionPendulum::recvSelf() - failed to receive ID\n");
    for (std::size_t n = 0; n < 3; ++n) {
        // On receipt a blank model must exist before its data can be read into it.
        if (!io.recreate(models[n], keys[n]))
            return fail(-4, "TripleFrictionPendulum::recvSelf() - ",
                        "failed to get blank friction model.\n");
        if (io.member(models[n], keys[n]) < 0)
            return io.fail(
                -4, "TripleFrictionPendulum::sendSelf() - failed to send a friction model\n",
                "TripleFrictionPendulum::recvSelf() - failed to receive a friction model\n");
    }
    // k0, kp, vFact and uBar are not in the record and are computed here from the parameters and
    // the received models. This has to precede reading the state, because revertToStart() clears
    // committed and resets Wc.
    if (io.receiving()) {
        derive();
        revertToStart();
    }
    auto& c = committed;
    auto& [s1, s2, s3] = c.sliders;
    if (io.vector(getDbTag(), Wc, c.mu, c.qb, c.kb[0], c.kb[1], s1.u, s1.up, s1.alpha, s1.k[0],
                  s1.k[1], s2.u, s2.up, s2.alpha, s2.k[0], s2.k[1], s3.u, s3.up, s3.alpha, s3.k[0],
                  s3.k[1]) < 0)
        return io.fail(-5, "WARNING TripleFrictionPendulum::sendSelf() - failed to send state\n",
                       "WARNING TripleFrictionPendulum::recvSelf() - failed to receive state\n");
    // The trial state is not recorded; it resumes from the committed one.
    if (io.receiving())
        trial = committed;
    return connectReceived(io);
}

int TripleFrictionPendulum::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    const Vector& xi = node(0).getCrds();
    const Vector& xj = node(1).getCrds();
    // The motions of the two nodes: the committed displacements, or one mode's shape.
    Vector di(6), dj(6);
    bool moved = true;
    if (displayMode >= 0) {
        di = node(0).getDisp();
        dj = node(1).getDisp();
    } else {
        // Negative display modes count eigenvectors from -1: -1 shows column 0 and -3 column 2.
        const int mode = -displayMode - 1;
        const auto hasMode = [mode](const Node& shown) {
            return shown.hasEigenvectors() && mode < shown.getEigenvectors().noCols();
        };
        // If either node lacks that mode, the element is drawn where it stands undeformed.
        moved = hasMode(node(0)) && hasMode(node(1));
        if (moved)
            for (int k = 0; k < 6; ++k) {
                di(k) = node(0).getEigenvectors()(k, mode);
                dj(k) = node(1).getEigenvectors()(k, mode);
            }
    }
    Vector p1(3), p2(3), p3(3);
    const double L[3] = {xj(0) - xi(0), xj(1) - xi(1), xj(2) - xi(2)};
    // The point of node I that moves rigidly with node J.
    const double carried[3] = {dj(0) + dj(5) * L[1] - dj(4) * L[2],
                               dj(1) - dj(5) * L[0] + dj(3) * L[2],
                               dj(2) + dj(4) * L[0] - dj(3) * L[1]};
    for (int k = 0; k < 3; ++k) {
        p1(k) = xi(k) + (moved ? fact * di(k) : 0.0);
        p2(k) = xi(k) + (moved ? fact * carried[k] : 0.0);
        p3(k) = xj(k) + (moved ? fact * dj(k) : 0.0);
    }
    // The first line shows the bearing's own deformation and shrinks to a point when both ends
    // move as one body; the second joins the carried point to node J.
    return renderer.drawLine(p1, p2, 1.0f, 1.0f, 0, 0, 1) +
           renderer.drawLine(p2, p3, 1.0f, 1.0f, 0, 0, 1);
}

} // namespace velmora
