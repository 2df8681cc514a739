/*
 * Models a beam-column joint with four nodes as thirteen springs around a panel that has four
 * internal displacements of its own. Each spring's deformation is one sparse row times the vector
 * of local external and internal displacements. On update, a Newton iteration finds the internal
 * displacements at which the spring forces balance, for the displacements the nodes now have; the
 * springs' forces and tangents then give the resisting force and a stiffness with the internal
 * displacements condensed out. setDomain must come first, since it forms the geometry and the
 * rows. The trial state becomes the committed one in commitState, and the next update measures its
 * increment from there.
 */
#include "element/joint/BeamColumnJoint.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/Words.h"
#include "core/channel/RefusedTransfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Serves both as a relative factor and as the absolute floor of the tolerances, and as the
// smallest panel dimension accepted.
constexpr double tiny = 1e-12;
/// Entries of the condensation below this are taken as 0.
constexpr double negligible = 1e-15;
constexpr int evaluationBudget = 1000;

// The total vector: u1x u1y r1 ... u4x u4y r4, then i1 .. i4.
constexpr int ux(int node) {
    return 3 * (node - 1);
}
constexpr int uy(int node) {
    return 3 * (node - 1) + 1;
}
constexpr int rz(int node) {
    return 3 * (node - 1) + 2;
}
// Nodes and faces count from 1 here, while vector entries count from 0: ux(2) is 3, rz(4) is 11,
// and in(1) is the entry at numExternal.
constexpr int in(int face) {
    return BeamColumnJoint::numExternal + face - 1;
}

// Accepted spellings for each spring. The position in this table must match that in springs and
// rows, because setResponse uses the same index for both the name and the spring.
const char* const springNames[BeamColumnJoint::numSprings][3] = {
    {"node1BarSlipL", "node1BarslipL", "Node1BarSlipL"},
    {"node1BarSlipR", "node1BarslipR", "Node1BarSlipR"},
    {"node1InterfaceShear", "node1Interfaceshear", "Node1InterfaceShear"},
    {"node2BarSlipB", "node2BarslipB", "Node2BarSlipB"},
    {"node2BarSlipT", "node2BarslipT", "Node2BarSlipT"},
    {"node2InterfaceShear", "node2Interfaceshear", "Node2InterfaceShear"},
    {"node3BarSlipL", "node3BarslipL", "Node3BarSlipL"},
    {"node3BarSlipR", "node3BarslipR", "Node3BarSlipR"},
    {"node3InterfaceShear", "node3Interfaceshear", "Node3InterfaceShear"},
    {"node4BarSlipB", "node4BarslipB", "Node4BarSlipB"},
    {"node4BarSlipT", "node4BarslipT", "Node4BarSlipT"},
    {"node4InterfaceShear", "node4Interfaceshear", "Node4InterfaceShear"},
    {"shearpanel", "shearPanel", "shearPanel"},
};

double dot(const Vector& a, const Vector& b) {
    return a.dot(b);
}

} // namespace

double BeamColumnJoint::Row::apply(const Vector& u) const {
    double d = 0;
    for (int e = 0; e < count; ++e)
        d += coefficient[e] * u(dof[e]);
    return d;
}

// The joint keeps its own copies of the springs, as they carry trial and committed state. A null
// entry in `given` is fatal.
BeamColumnJoint::BeamColumnJoint(int tag, int classTag, const Parameters& parameters,
                                 const Springs& given, int nodalDOF)
    : Element(tag, classTag, std::span<const int>(parameters.nodes)), parameters(parameters),
      globalTransf(numExternal, 4 * nodalDOF), nodalDOF(nodalDOF), globalDOF(4 * nodalDOF),
      condensedStiffness(globalDOF, globalDOF), initialStiffness(globalDOF, globalDOF),
      resistingForce(globalDOF), zeroMatrix(globalDOF, globalDOF), work(globalDOF) {
    trial.external = committed.external = Vector(globalDOF);
    for (int j = 0; j < numSprings; ++j) {
        if (!given[j])
            fatalError("ERROR : BeamColumnJoint::Constructor failed to get a copy of material ",
                       j + 1, "\n");
        springs[j] = given[j]->getCopy();
    }
}

// Sizes the scratch vectors and matrices once, so that the iterations can reuse them. The identity
// is filled here and serves as the right-hand side when Kii is inverted.
BeamColumnJoint::Work::Work(int globalDOF)
    : U(globalDOF), uExt(numExternal), duExt(numExternal), target(numExternal), step(globalDOF),
      uIntStart(numInternal), uInt(numInternal), delta(numInternal), resPrev(numInternal),
      res(numInternal), u(numTotal), searchU(numTotal), searchRes(numInternal), q(numExternal),
      total(globalDOF + numInternal), Kint(numInternal, numInternal), Kt(numTotal, numTotal),
      Kii(numInternal, numInternal), Kei(numExternal, numInternal), Kie(numInternal, numExternal),
      identity(numInternal, numInternal), KiiInverse(numInternal, numInternal),
      P(numExternal, numInternal), Q(numExternal, numExternal), Kc(numExternal, numExternal) {
    for (int i = 0; i < numInternal; ++i)
        identity(i, i) = 1;
}

int BeamColumnJoint::setDomain(Domain* domain) {
    if (const int result = Element::setDomain(domain); result < 0 || !domain)
        return result;
    // From here on a failure detaches the element again, so that it does not stay in a domain with
    // its geometry half formed.
    if (!nodesHaveDOF(nodalDOF)) {
        Element::setDomain(nullptr);
        return fail(-1, "ERROR : BeamColumnJoint::setDomain -- number of DOF associated with the "
                        "node incorrect\n");
    }
    const auto distance = [&](int a, int b) {
        return (node(a).getCrds() - node(b).getCrds()).Norm();
    };
    // node() counts from 0, so the height runs between nodes 1 and 3 and the width between nodes 2
    // and 4.
    height = distance(2, 0);
    width = distance(1, 3);
    effectiveHeight = variant.factorsScaleSprings ? height : parameters.heightFactor * height;
    effectiveWidth = variant.factorsScaleSprings ? width : width * parameters.widthFactor;
    if (effectiveHeight <= tiny || effectiveWidth <= tiny) {
        Element::setDomain(nullptr);
        return fail(-1, "ERROR : BeamColumnJoint::setDomain -- length or width not correct, "
                        "division by zero occurs\n");
    }
    // The order matters: the spring rows need the effective dimensions set above, and the initial
    // stiffness needs both transformations.
    formGlobalTransf();
    formSpringTransf();
    // The initial stiffness is that of the springs' initial tangents, not the current tangent.
    SpringValues k0{};
    for (int j = 0; j < numSprings; ++j) {
        const double scale = springScale(j);
        k0[j] = scale * scale * springs[j]->getInitialTangent();
    }
    if (const int result = formCondensedStiffness(k0, initialStiffness); result < 0) {
        Element::setDomain(nullptr);
        return result;
    }
    return 0;
}

// Factor for the bar-slip springs, by index from 0: the width factor at nodes 1 and 3, the height
// factor at nodes 2 and 4. Interface shear and the panel keep 1. It multiplies the strain going in
// and the stress coming out, so a tangent takes it squared: a factor of 0.9 turns a tangent of 100
// into 81.
double BeamColumnJoint::springScale(int spring) const {
    if (!variant.factorsScaleSprings)
        return 1.0;
    switch (spring) {
    case 0:
    case 1:
    case 6:
    case 7: return parameters.widthFactor;
    case 3:
    case 4:
    case 9:
    case 10: return parameters.heightFactor;
    default: return 1.0;
    }
}

void BeamColumnJoint::toGlobal(const Vector& local, Vector& global) const {
    global.addMatrixTransposeVector(0.0, globalTransf, local, 1.0);
}

void BeamColumnJoint::formSpringTransf() {
    // Where the factors scale the springs, the bar layers lie on the panel's corners.
    const double f = variant.factorsScaleSprings ? 1.0 : parameters.widthFactor;
    const double g = variant.factorsScaleSprings ? 1.0 : parameters.heightFactor;
    const double Wa = effectiveWidth / 2, Ha = effectiveHeight / 2;
    // Shares by which a bar layer follows the two faces beside it. With f = 0.8, fp is 0.9 and fm
    // is 0.1, so the layer lies a tenth of the width from its nearer corner. Each pair adds up to
    // 1, which keeps a rigid translation of the joint from stretching a spring.
    const double fp = (1 + f) / 2, fm = (1 - f) / 2, gp = (1 + g) / 2, gm = (1 - g) / 2;
    // Cleared first, so that a repeated setDomain does not add its terms to the earlier ones.
    for (Row& row : rows)
        row = Row();
    // Takes the spring's number from 1 and writes the row one below it, so spring 13, the shear
    // panel, is rows[12].
    const auto set = [&](int spring, std::initializer_list<std::pair<int, double>> terms) {
        for (const auto& [dof, c] : terms)
            rows[spring - 1].add(dof, c);
    };
    set(1, {{uy(1), -1}, {rz(1), Wa}, {in(2), fm}, {in(4), fp}});
    set(2, {{uy(1), -1}, {rz(1), -Wa}, {in(2), fp}, {in(4), fm}});
    set(3, {{ux(1), 1}, {in(1), -1}});
    set(4, {{ux(2), 1}, {rz(2), Ha}, {in(1), -gp}, {in(3), -gm}});
    set(5, {{ux(2), 1}, {rz(2), -Ha}, {in(1), -gm}, {in(3), -gp}});
    set(6, {{uy(2), 1}, {in(2), -1}});
    set(7, {{uy(3), 1}, {rz(3), -Wa}, {in(2), -fm}, {in(4), -fp}});
    set(8, {{uy(3), 1}, {rz(3), Wa}, {in(2), -fp}, {in(4), -fm}});
    set(9, {{ux(3), 1}, {in(3), -1}});
    set(10, {{ux(4), -1}, {rz(4), -Ha}, {in(1), gp}, {in(3), gm}});
    set(11, {{ux(4), -1}, {rz(4), Ha}, {in(1), gm}, {in(3), gp}});
    set(12, {{uy(4), 1}, {in(4), -1}});
    set(13, {{in(1), -1 / height}, {in(2), 1 / width}, {in(3), 1 / height}, {in(4), -1 / width}});
}

bool BeamColumnJoint::evaluateSprings(const Vector& u, SpringValues& s, SpringValues& k) {
    bool ok = true;
    for (int j = 0; j < numSprings; ++j) {
        const double scale = springScale(j);
        // The call stands before `&& ok`, so the remaining springs still get their strain after
        // one has failed.
        ok = springs[j]->setTrialStrain(scale * rows[j].apply(u), 0.0) == 0 && ok;
        k[j] = scale * scale * springs[j]->getTangent();
        s[j] = scale * springs[j]->getStress();
    }
    return ok;
}

// Sums the spring forces acting on each internal displacement. The panel is in equilibrium when
// these sums vanish, which is what getGlobalDispls iterates for.
void BeamColumnJoint::internalResidual(const SpringValues& s, Vector& res) const {
    res.Zero();
    for (int j = 0; j < numSprings; ++j)
        for (int e = 0; e < rows[j].count; ++e)
            if (rows[j].dof[e] >= numExternal)
                res(rows[j].dof[e] - numExternal) += rows[j].coefficient[e] * s[j];
}

void BeamColumnJoint::internalStiffness(const SpringValues& k, Matrix& Kint) const {
    Kint.Zero();
    for (int j = 0; j < numSprings; ++j)
        for (int a = 0; a < rows[j].count; ++a)
            for (int b = 0; b < rows[j].count; ++b)
                if (rows[j].dof[a] >= numExternal && rows[j].dof[b] >= numExternal)
                    Kint(rows[j].dof[a] - numExternal, rows[j].dof[b] - numExternal) +=
                        k[j] * rows[j].coefficient[a] * rows[j].coefficient[b];
}

// Solves for the internal displacements at the nodes' trial displacements, and writes both to
// `total`. The increment since the last commit is first tried whole. If that does not converge,
// the line search is switched on, and after further failures the increment is cut into sub-steps.
// duExt and fraction are scaled together, so duExt stays that fraction of the whole increment.
int BeamColumnJoint::getGlobalDispls(Vector& total) {
    Work& w = work;
    Vector &U = w.U, &uExt = w.uExt, &duExt = w.duExt, &target = w.target;
    Vector &uIntStart = w.uIntStart, &uInt = w.uInt, &delta = w.delta, &resPrev = w.resPrev;
    Vector &res = w.res, &u = w.u;
    Matrix& Kint = w.Kint;
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < nodalDOF; ++i)
            U(nodalDOF * n + i) = node(n).getTrialDisp()(i);
    uExt.addMatrixVector(0.0, globalTransf, committed.external, 1.0);
    w.step = U;
    w.step.addVector(1.0, committed.external, -1.0);
    duExt.addMatrixVector(0.0, globalTransf, w.step, 1.0);
    uIntStart = variant.startFromCommitted ? committed.internal : trial.internal;
    uInt = uIntStart;
    const double tolU = std::max(tiny, tiny * uInt.Norm());
    delta.Zero();
    resPrev.Zero();
    res.Zero();
    SpringValues s{}, k{};
    double fraction = 1.0, done = 0.0;
    int subSteps = 0, maxIter = 20, evaluations = 0;
    bool lineSearch = false, springsFailed = false;
    // Starting at tolU itself keeps the strict test corrNorm < tolU from passing before a
    // correction has been computed.
    double tolR = tiny, tolE = tiny, corrNorm = tolU;

    const auto evaluateAt = [&](const Vector& external, const Vector& internal) {
        u.Zero();
        u.Assemble(external, 0);
        u.Assemble(internal, numExternal);
        // A failure is remembered for the rest of the call, so the update reports it even if a
        // later iteration converges.
        springsFailed = !evaluateSprings(u, s, k) || springsFailed;
    };

    bool finished = false;
    bool converged = false;
    while (!finished) {
        if (evaluations >= evaluationBudget)
            break;
        bool stepConverged = false;
        bool gaveUp = false;
        bool loose = false;
        for (int iter = 1; iter <= maxIter; ++iter) {
            ++evaluations;
            target = uExt;
            target += duExt;
            evaluateAt(target, uInt);
            internalResidual(s, res);
            internalStiffness(k, Kint);
            const double r = res.Norm();
            const double e = std::fabs(dot(res, delta));
            // The reference sizes come from the first two evaluations of the call, not of each
            // sub-step. The energy needs the second one, because delta is still zero in the first.
            if (evaluations == 1)
                tolR = std::max(tiny, tiny * r);
            if (evaluations == 2)
                tolE = std::max(tiny, tiny * e);
            const double rBound =
                variant.absoluteTolerances ? tiny : std::max(tolR * fraction, tiny);
            const double eBound =
                variant.absoluteTolerances ? tiny : std::max(tolE * fraction, tiny);
            // The energy test waits for the second iteration, since a zero delta would pass it at
            // once. Leaving here, before uInt changes, means that s and k belong to the uInt that
            // is kept.
            if (r < rBound || (e < eBound && iter > 1) || corrNorm < tolU) {
                stepConverged = true;
                // Notes that the step passed one test but misses another of the scaled ones. Under
                // absoluteTolerances this holds back the growth of the step below.
                loose = r > std::max(tolR * fraction, tiny) || e > tolE || corrNorm > tolU;
                break;
            }
            if (fraction < 0.001) {
                gaveUp = true;
                break;
            }
            if (Kint.Solve(res, delta) < 0)
                return fail(-1, "BeamColumnJoint::update - element ", getTag(),
                            ": the panel's stiffness is singular\n");
            // Solve gives K⁻¹ res, and the Newton correction is its negative.
            delta *= -1;
            corrNorm = delta.Norm();
            if (!lineSearch) {
                uInt += delta;
            } else {
                const double sNow = dot(delta, res);
                const double s0 = dot(delta, resPrev);
                double eta = 1.0;
                if (std::fabs(sNow) > s0 * tiny)
                    eta = lineSearchStep(s0, sNow, target, uInt, delta);
                // A factor close to zero would stall the iteration, so the full correction is
                // taken instead.
                uInt.addVector(1.0, delta, std::fabs(eta) > 0.001 ? eta : 1.0);
                resPrev = res;
            }
        }
        if (gaveUp)
            break;
        if (!stepConverged) {
            maxIter = 25;
            subSteps = 0;
            uInt = uIntStart;
            delta.Zero();
            // The first failure repeats the same increment with the line search on; later ones cut
            // it to a tenth. The iteration limit is raised to 25 for the retry.
            if (!lineSearch) {
                lineSearch = true;
            } else {
                if (variant.warnOnShrink)
                    report("WARNING : BeamColumnJoint::getGlobalDispls() - convergence problem in "
                           "state determination\n");
                duExt *= 0.1;
                fraction *= 0.1;
            }
            continue;
        }
        done += fraction;
        const double rem = 1 - done;
        if (std::fabs(rem) < tiny || done >= 1) {
            converged = true;
            break;
        }
        maxIter = 10;
        ++subSteps;
        corrNorm = tolU;
        uExt += duExt;
        // After ten converged sub-steps the step grows again: ten steps of 0.01 bring `done` to
        // 0.1, and the next step is 0.1.
        if (subSteps >= 10 && !(variant.absoluteTolerances && loose)) {
            subSteps = 0;
            duExt *= 10;
            fraction *= 10;
        }
        // Trims the last step to end at the full increment. With done = 0.95 and fraction = 0.1,
        // rem is 0.05, so duExt is halved and fraction becomes 0.05.
        if (fraction + done > 1) {
            duExt *= rem / fraction;
            fraction = rem;
            subSteps = 9;
        }
    }

    // Formed even when the iteration did not converge, from the last spring forces and tangents;
    // the failure is reported afterwards.
    formResistingForce(s);
    if (const int result = formCondensedStiffness(k, condensedStiffness); result < 0)
        return result;
    total.Zero();
    total.Assemble(U, 0);
    total.Assemble(uInt, globalDOF);
    if (!converged || springsFailed)
        return fail(-1, "BeamColumnJoint::update - element ", getTag(),
                    ": the panel's equilibrium was not found\n");
    return 0;
}

// Looks for a factor on the correction that brings the product of correction and residual down to
// 0.8 of s0 or less. It first doubles the upper end until the product changes sign, then narrows
// the bracket. A factor of 1 comes back when s0 is zero, when the ratio is already small enough,
// or when no change of sign is found.
double BeamColumnJoint::lineSearchStep(double s0, double s, const Vector& uExt, const Vector& uInt,
                                       const Vector& step) {
    if (s0 == 0 || std::fabs(s / s0) <= 0.8 || s == s0)
        return 1.0;
    SpringValues sp{}, kp{};
    // Separate buffers, because the caller still needs its own residual after the search, to keep
    // it as resPrev.
    Vector &u = work.searchU, &res = work.searchRes;
    // `step` is Δ, the direction −Δ of the search.
    const auto trialAt = [&](double eta, double etaPrev) {
        u.Zero();
        u.Assemble(uExt, 0);
        for (int i = 0; i < numInternal; ++i)
            u(numExternal + i) = uInt(i) + (eta - etaPrev) * step(i);
        evaluateSprings(u, sp, kp);
        internalResidual(sp, res);
        return -dot(step, res);
    };
    const double r0 = std::fabs(s / s0);
    double eta = 1.0, etaPrev = 1.0, etaL = 0.0, etaU = 1.0, sL = s0, sU = s, r = r0;
    // Tries 2, 4, 8 and 16 at most, and stops early at a factor that already meets the 0.8 limit.
    while (s0 * sU > 0 && etaU < 10) {
        etaU *= 2;
        sU = trialAt(etaU, etaPrev);
        r = std::fabs(sU / s0);
        if (r < 0.8)
            return etaU;
        etaPrev = etaU;
    }
    if (s0 * sU > 0)
        return 1.0;
    for (int count = 0; count < 20 && r > 0.8; ++count) {
        eta = r > r0 ? 1.0 : (etaL + etaU) / 2;
        const double sNew = trialAt(eta, etaPrev);
        r = std::fabs(sNew / s0);
        etaPrev = eta;
        bool last = false;
        // The end whose product has the same sign as the new one is replaced, so the change of
        // sign stays between etaL and etaU.
        if (sU * sNew < 0) {
            etaL = eta;
            sL = sNew;
        } else if (sU * sNew == 0) {
            last = true;
        } else {
            etaU = eta;
            sU = sNew;
        }
        if (sL == sU || last)
            break;
    }
    return eta;
}

void BeamColumnJoint::formResistingForce(const SpringValues& s) {
    Vector& q = work.q;
    q.Zero();
    for (int j = 0; j < numSprings; ++j)
        for (int e = 0; e < rows[j].count; ++e)
            if (rows[j].dof[e] < numExternal)
                q(rows[j].dof[e]) += rows[j].coefficient[e] * s[j];
    // The transpose of the matrix that takes nodal displacements to local ones carries the forces
    // back to the nodes.
    toGlobal(q, resistingForce);
}

// Eliminates the internal displacements, which carry no load of their own: Kc = Kee - Kei Kii⁻¹
// Kie, then carried to the nodal degrees of freedom. With single numbers Kee = 4, Kei = Kie = 2
// and Kii = 2, Kc is 4 - 2 = 2. It fails when Kii is singular. setDomain passes the initial
// tangents and update the current ones.
int BeamColumnJoint::formCondensedStiffness(const SpringValues& k, Matrix& condensed) {
    // Bᵀ diag(k) B, term by term from the rows of B.
    Work& w = work;
    Matrix& Kt = w.Kt;
    Kt.Zero();
    for (int j = 0; j < numSprings; ++j)
        for (int a = 0; a < rows[j].count; ++a)
            for (int b = 0; b < rows[j].count; ++b)
                Kt(rows[j].dof[a], rows[j].dof[b]) +=
                    k[j] * rows[j].coefficient[a] * rows[j].coefficient[b];
    Matrix &Kii = w.Kii, &Kei = w.Kei, &Kie = w.Kie, &KiiInverse = w.KiiInverse;
    Kii.Extract(Kt, numExternal, numExternal);
    Kei.Extract(Kt, 0, numExternal);
    Kie.Extract(Kt, numExternal, 0);
    if (Kii.Solve(w.identity, KiiInverse) < 0)
        return fail(-1, "BeamColumnJoint::update - element ", getTag(),
                    ": the panel's stiffness is singular\n");
    Matrix& P = w.P;
    P.addMatrixProduct(0.0, Kei, KiiInverse, 1.0);
    const auto dropNegligible = [](Matrix& M) {
        for (int i = 0; i < M.noRows(); ++i)
            for (int j = 0; j < M.noCols(); ++j)
                if (std::fabs(M(i, j)) < negligible)
                    M(i, j) = 0;
    };
    dropNegligible(P);
    Matrix& Q = w.Q;
    Q.addMatrixProduct(0.0, P, Kie, 1.0);
    dropNegligible(Q);
    Matrix& Kc = w.Kc;
    Kc.Extract(Kt, 0, 0);
    Kc -= Q;
    condensed.addMatrixTripleProduct(0.0, globalTransf, Kc, 1.0);
    return 0;
}

int BeamColumnJoint::update() {
    Vector& total = work.total;
    const int result = getGlobalDispls(total);
    trial.external.Extract(total, 0);
    trial.internal.Extract(total, globalDOF);
    return result;
}

int BeamColumnJoint::commitState() {
    Element::commitState();
    committed = trial;
    for (auto& spring : springs)
        if (const int result = spring->commitState(); result != 0)
            return result;
    return 0;
}

int BeamColumnJoint::revertToLastCommit() {
    int result = 0;
    for (auto& spring : springs)
        if ((result = spring->revertToLastCommit()) != 0)
            break;
    trial = committed;
    // This reads the nodes' trial displacements, not the trial state just restored, so the force
    // and stiffness it forms belong to what the nodes hold at this moment.
    update();
    return result;
}

int BeamColumnJoint::revertToStart() {
    trial.external.Zero();
    trial.internal.Zero();
    // The committed state has to be zeroed as well, since the next update takes its increment from
    // it.
    committed = trial;
    for (auto& spring : springs)
        if (const int result = spring->revertToStart(); result != 0)
            return result;
    return 0;
}

std::unique_ptr<Response> BeamColumnJoint::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    // A spring's name hands the remaining words to that spring, which builds the response itself.
    for (int j = 0; j < numSprings; ++j)
        if (isOneOf(word, springNames[j][0], springNames[j][1], springNames[j][2]))
            return springs[j]->setResponse(words.subspan(1), output);
    if (isOneOf(word, "externalDisplacement", "externaldisplacement"))
        return std::make_unique<ElementResponse>(*this, ExternalDisplacement, Vector(globalDOF));
    if (isOneOf(word, "internalDisplacement", "internaldisplacement"))
        return std::make_unique<ElementResponse>(*this, InternalDisplacement, Vector(numInternal));
    if (isOneOf(word, "deformation", "Deformation"))
        return std::make_unique<ElementResponse>(*this, Deformation, Vector(4));
    return nullptr;
}

int BeamColumnJoint::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case ExternalDisplacement:
        if (info.type == Information::Type::Vector)
            info.setVector(trial.external);
        return 0;
    case InternalDisplacement:
        if (info.type == Information::Type::Vector)
            info.setVector(trial.internal);
        return 0;
    case Deformation: {
        Vector u(numTotal);
        u.Assemble(globalTransf * trial.external, 0);
        u.Assemble(trial.internal, numExternal);
        // One entry longer than the number of springs, so that the indices below match the spring
        // numbers used in formSpringTransf. These deformations are taken without springScale.
        std::array<double, numSprings + 1> d{};
        for (int j = 0; j < numSprings; ++j)
            d[j + 1] = rows[j].apply(u);
        const double Ha = effectiveHeight, Wa = effectiveWidth;
        // Two bar layers slipping by different amounts turn the face, so their difference over the
        // effective depth is an angle: slips of 0.01 and -0.01 over a depth of 10 give 0.002.
        const double barSlip = std::fabs(d[11] - d[10]) / Ha + std::fabs(d[5] - d[4]) / Ha +
                               std::fabs(d[8] - d[7]) / Wa + std::fabs(d[1] - d[2]) / Wa;
        const double interfaceShear = (d[12] + d[6]) / Wa + (d[9] + d[3]) / Ha;
        const double panel = d[13];
        return info.setVector({barSlip, interfaceShear, panel, barSlip + interfaceShear + panel});
    }
    default: return -1;
    }
}

void BeamColumnJoint::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "Element: " << getTag() << " Type: Beam Column Joint "
           << "\n";
    const auto nodes = getNodePtrs();
    for (int n = 0; n < 4; ++n)
        stream << "Node :" << externalNodes(n)
               << "DOF :" << (nodes.empty() ? 0 : nodes[n]->getNumberDOF());
}

int BeamColumnJoint::transfer(Transfer& io) {
    return refuseTransfer(io, getClassType());
}

} // namespace velmora
