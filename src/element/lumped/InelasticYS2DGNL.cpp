/*
 * Runs the trial of a beam whose two ends can yield on force surfaces. update() predicts elastic
 * forces from the committed ones and hands them to predictor(), which treats one end, both ends or
 * a split step, depending on which ends reached their surfaces and whether they were committed
 * there. These routines set eleForce, modify the surfaces and may reduce Stiff; update() then
 * returns yielded ends to their surfaces and restores equilibrium. Intermediate results sit in one
 * shared work space and hold only within a trial, whereas split_step, once set, lasts until a
 * commit or revert.
 */
#include "element/lumped/InelasticYS2DGNL.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int numDOF = UpdatedLagrangianBeam2D::numDOF;

/// The work space of a trial, shared by the family: no member iterates inside another.
struct Work {
    Vector F = Vector(numDOF), S = Vector(numDOF), dF = Vector(numDOF);
    Vector F0 = Vector(numDOF), F1 = Vector(numDOF), F2 = Vector(numDOF);
    Vector KG = Vector(numDOF), dP = Vector(numDOF);
    Matrix K = Matrix(numDOF, numDOF), Kp = Matrix(numDOF, numDOF);
    Matrix G = Matrix(numDOF, 1), G1 = Matrix(numDOF, 1), G2 = Matrix(numDOF, 1);
    Matrix Gboth = Matrix(numDOF, 2), KGboth = Matrix(numDOF, 2);
};

Work& work() {
    static Work shared;
    return shared;
}

/// Gᵀ v for a single column.
double dot(const Matrix& G, const Vector& v) {
    double sum = 0;
    for (int i = 0; i < numDOF; ++i)
        sum += G(i, 0) * v(i);
    return sum;
}

/// Gᵀ K G for a single column.
double quadratic(const Matrix& G, const Matrix& K) {
    double sum = 0;
    for (int i = 0; i < numDOF; ++i)
        for (int j = 0; j < numDOF; ++j)
            sum += G(i, 0) * K(i, j) * G(j, 0);
    return sum;
}

/// Both ends' gradients side by side.
void joinGradients() {
    Work& w = work();
    for (int i = 0; i < numDOF; ++i) {
        w.Gboth(i, 0) = w.G1(i, 0);
        w.Gboth(i, 1) = w.G2(i, 0);
    }
}

/// A multiplier that is tiny is none; one of unloading is none and keeps the tangent.
double admissible(double lambda, bool& updateTangent) {
    // The size test comes first, so -1e-9 counts as zero and leaves updateTangent alone, while
    // -0.01 clears it.
    if (std::fabs(lambda) < 1e-8)
        return 0;
    if (lambda < 0) {
        updateTangent = false;
        return 0;
    }
    return lambda;
}

} // namespace

InelasticYS2DGNL::InelasticYS2DGNL(int tag, int nd1, int nd2, const YieldSurface_BC& surface1,
                                   const YieldSurface_BC& surface2, int rf_algo, bool isLinear)
    : UpdatedLagrangianBeam2D(tag, -1, nd1, nd2, isLinear), forceRecoveryAlgo(rf_algo),
      forceRecoveryAlgo_orig(rf_algo) {
    useNewSurfaces(surface1, surface2);
}

void InelasticYS2DGNL::useNewSurfaces(const YieldSurface_BC& surface1,
                                      const YieldSurface_BC& surface2) {
    // End 1 reads minus its moment and its axial force, end 2 its moment and minus its axial
    // force.
    auto copy1 = surface1.getCopy();
    auto copy2 = surface2.getCopy();
    copy1->setTransformation(2, 0, -1, 1);
    copy2->setTransformation(5, 3, 1, -1);
    copy1->setElementInfo(getTag(), 1);
    copy2->setElementInfo(getTag(), 2);
    // Both copies must be complete before either pointer is replaced: revertToStart() passes *ys1
    // and *ys2 themselves, and the moves destroy those objects.
    ys1 = std::move(copy1);
    ys2 = std::move(copy2);
}

void InelasticYS2DGNL::getLocalMass(Matrix& M) const {
    lumpedLocalMass(M, "InelasticYS2DGNL::getMass - Distributed mass not implemented\n");
}

void InelasticYS2DGNL::Print(VLM_Stream& stream, int) {
    stream << "\nElement No: " << getTag() << " type: InelasticYS2DGNL  iNode: " << externalNodes(0)
           << " jNode: " << externalNodes(1);
}

int InelasticYS2DGNL::update() {
    // Without a length neither the stiffness nor the shears in forceBalance(), which divide by it,
    // can be formed.
    if (current.L == 0)
        return 0;
    ys1->update(0);
    ys2->update(0);
    getLocalStiff(Stiff);
    if (!isLinear)
        addGeometricStiffness(Stiff);
    Vector& d = work().dP;
    getIncrNaturalDisp(d);
    Vector& F = work().F;
    // Starts from the committed forces, not from eleForce, so the forces of an earlier iteration
    // are not counted twice.
    F = eleForce_hist;
    F.addMatrixVector(1.0, Stiff, d, 1.0);

    Matrix& K = work().K;
    // The plastic routines subtract from Stiff while they still read the elastic matrix, hence the
    // copy. They receive F and K as references into the shared work space, so nothing below
    // predictor() may write to work().F or work().K.
    K = Stiff;
    predictor(F, K);
    if (end1Plastify || end2Plastify) {
        setEndsToSurfaces(eleForce);
        forceBalance(eleForce, 1);
    }

    const double P1 = eleForce(0), P2 = eleForce(3);
    if (std::fabs(P1) < 1e-8 && std::fabs(P2) < 1e-8) {
        eleForce(0) = eleForce(3) = 0;
    } else if (signOf(P1) == signOf(P2)) {
        report("oops 1: element ", getTag(), " okay \n", eleForce);
        // d refers to work().dP, which plastifyBothEnds() overwrites with plastic deformations, so
        // the increment has to be fetched again.
        getIncrNaturalDisp(d);
        eleForce = eleForce_hist;
        eleForce.addMatrixVector(1.0, Stiff, d, 1.0);
        checkEndStatus(eleForce);
        setEndsToSurfaces(eleForce);
        forceBalance(eleForce, 1);
        if (signOf(eleForce(0)) == signOf(eleForce(3)))
            report("oops 2: element ", getTag(), " not okay \n", eleForce);
    }

    // An end whose model froze keeps its committed forces for the rest of the step.
    bool held = false;
    for (const auto& [ys, first] : {std::pair{ys1.get(), 0}, {ys2.get(), 3}}) {
        if (!ys->evolution().isFrozen())
            continue;
        for (int i = first; i < first + 3; ++i)
            eleForce(i) = eleForce_hist(i);
        held = true;
    }
    // Restoring one end's three forces upsets the balance with the other end, so axial forces are
    // averaged and shears formed anew.
    if (held)
        forceBalance(eleForce, 1);
    return 0;
}

bool InelasticYS2DGNL::committedOnSurface(int end, YieldSurface_BC& ys,
                                          const char* algorithm) const {
    const int location = ys.getCommitForceLocation();
    if (location > 0)
        report("WARNING: InelasticYS2DGNL::", algorithm, " = ", end, " - driftOld outside [",
               getTag(), "]\n", "\a");
    // False for an end committed inside as well as for one committed outside; callers then start
    // from a point returned to the surface, not from the committed force.
    return location == 0;
}

// Sets the two plastify flags afresh from F; a location of -1 means inside and leaves the end
// elastic. The result tells, for a yielded end, whether it was already on its surface at the last
// commit (it drifts along it) or arrives there in this step (it shoots).
InelasticYS2DGNL::Drift InelasticYS2DGNL::checkEndStatus(const Vector& F) {
    Drift drift;
    end1Plastify = end2Plastify = false;
    for (const auto& [ys, plastify, drifts, end] :
         {std::tuple{ys1.get(), &end1Plastify, &drift.end1, 1},
          {ys2.get(), &end2Plastify, &drift.end2, 2}}) {
        if (ys->getTrialForceLocation(F) == -1)
            continue;
        *plastify = true;
        const int location = ys->getCommitForceLocation();
        if (location > 0)
            report("WARNING - checkEndStatus end", end, " force_hist outside [", getTag(), "]\n");
        // One committed outside is returned as one committed inside.
        *drifts = location == 0;
    }
    return drift;
}

void InelasticYS2DGNL::predictor(const Vector& F, const Matrix& K) {
    const Drift drift = checkEndStatus(F);
    if (end1Plastify && !end2Plastify) {
        plastifyOneEnd(1, *ys1, F, K);
    } else if (end2Plastify && !end1Plastify) {
        plastifyOneEnd(2, *ys2, F, K);
    } else if (end1Plastify && end2Plastify) {
        // Only a mixed pair is split: if end 1 drifts and end 2 shoots, end 2 is passed as the
        // shooting end. Two drifting or two shooting ends are solved together.
        if (drift.end1 && !drift.end2)
            splitStep(2, *ys2, *ys1, F, K);
        else if (drift.end2 && !drift.end1)
            splitStep(1, *ys1, *ys2, F, K);
        else
            plastifyBothEnds(F, K);
    } else {
        eleForce = F;
    }
}

void InelasticYS2DGNL::plastifyOneEnd(int end, YieldSurface_BC& ys, const Vector& F,
                                      const Matrix& K) {
    Work& w = work();
    bool updateTangent = true;
    w.G.Zero();
    if (committedOnSurface(end, ys, "plastifyOneEnd")) {
        ys.getCommitGradient(w.G);
        w.S = eleForce_hist;
    } else {
        // No committed point on the surface is available, so the trial force is pulled back
        // radially and the gradient taken there. The tangent stays elastic for this trial.
        w.S = F;
        ys.setToSurface(w.S, YieldSurface_BC::ReturnRadial);
        ys.getTrialGradient(w.G, w.S);
        updateTangent = false;
    }
    w.dF = F;
    // Only the part of the force beyond the starting point S drives plastic flow.
    w.dF.addVector(1.0, w.S, -1.0);
    w.Kp = K;
    ys.addPlasticStiffness(w.Kp);
    const double g = quadratic(w.G, w.Kp);
    double lambda = 0;
    // A non-positive denominator gives no usable multiplier: lambda stays 0 and the division in
    // the tangent update below is skipped.
    if (g > 0)
        lambda = admissible(dot(w.G, w.dF) / g, updateTangent);
    else
        updateTangent = false;
    noteRecovery(ys.modifySurface(lambda, w.S, w.G, 0));

    // K G
    for (int i = 0; i < numDOF; ++i) {
        double sum = 0;
        for (int j = 0; j < numDOF; ++j)
            sum += K(i, j) * w.G(j, 0);
        w.KG(i) = sum;
    }
    // Outside a split step the elastic prediction is passed on unreduced, and update() brings the
    // yielded end back to its surface. Within one, the plastic part K G lambda is taken off here.
    if (split_step) {
        eleForce = F;
        eleForce.addVector(1.0, w.KG, -lambda);
    } else {
        eleForce = F;
    }
    // K carries no hardening but g does. In one dimension with G = 1, K = 100 and a plastic
    // stiffness of 10, g is 110 and the tangent becomes 100 - 100² / 110 = 9.09; without hardening
    // it would be 0.
    if (!split_step && updateTangent)
        for (int i = 0; i < numDOF; ++i)
            for (int j = 0; j < numDOF; ++j)
                Stiff(i, j) -= w.KG(i) * w.KG(j) / g;
}

void InelasticYS2DGNL::solveBoth(const Matrix& G, const Matrix& K, bool harden1, bool harden2,
                                 const Vector& dF, double& lambda1, double& lambda2, Pair& H,
                                 double& det) {
    Work& w = work();
    w.Kp = K;
    if (harden1)
        ys1->addPlasticStiffness(w.Kp);
    if (harden2)
        ys2->addPlasticStiffness(w.Kp);
    H = {};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < numDOF; ++i)
                for (int j = 0; j < numDOF; ++j)
                    H[a][b] += G(i, a) * w.Kp(i, j) * G(j, b);
    // Only axial force and moment enter, since useNewSurfaces() ties each surface to those two
    // freedoms of its own end.
    const double r1 = G(0, 0) * dF(0) + G(2, 0) * dF(2);
    const double r2 = G(3, 1) * dF(3) + G(5, 1) * dF(5);
    det = H[1][1] * H[0][0] - H[1][0] * H[0][1];
    if (std::fabs(det) < 1e-8) {
        // The two surfaces' gradients are not independent: no plastic flow.
        lambda1 = lambda2 = 0;
        return;
    }
    // Cramer's rule for H λ = r. With H = {{4, 1}, {1, 3}} and r = (9, 5), det is 11, lambda1 =
    // (27 - 5) / 11 = 2 and lambda2 = (20 - 9) / 11 = 1.
    lambda1 = (H[1][1] * r1 - H[0][1] * r2) / det;
    lambda2 = (H[0][0] * r2 - H[1][0] * r1) / det;
}

void InelasticYS2DGNL::plastifyBothEnds(const Vector& F, const Matrix& K) {
    Work& w = work();
    bool updateTangent = !split_step;
    bool harden[2] = {true, true};
    w.S.Zero();
    w.G1.Zero();
    w.G2.Zero();
    const std::tuple<YieldSurface_BC*, Matrix*, int, int> ends[] = {{ys1.get(), &w.G1, 0, 1},
                                                                    {ys2.get(), &w.G2, 3, 2}};
    for (const auto& [ys, G, first, end] : ends) {
        if (committedOnSurface(end, *ys, "plastifyBothEnds")) {
            ys->getCommitGradient(*G);
            for (int i = first; i < first + 3; ++i)
                w.S(i) = eleForce_hist(i);
        } else {
            for (int i = first; i < first + 3; ++i)
                w.S(i) = F(i);
            ys->setToSurface(w.S, YieldSurface_BC::ReturnRadial);
            ys->getTrialGradient(*G, w.S);
            // One end without a committed surface point is enough to keep the elastic tangent for
            // the whole member, and that end also adds no plastic stiffness to the solution.
            updateTangent = false;
            harden[end - 1] = false;
        }
    }
    // The halves of S were filled independently, so their axial forces may differ in size.
    // Balancing moves the points along the surfaces, which makes the gradients found above stale;
    // they are taken again at the new S.
    if (std::fabs(w.S(0)) != std::fabs(w.S(3))) {
        forceBalance(w.S, 1);
        ys1->setToSurface(w.S, YieldSurface_BC::ReturnConstantY);
        ys2->setToSurface(w.S, YieldSurface_BC::ReturnConstantY);
        trialGradients(w.S);
    }
    joinGradients();
    w.dF = F;
    w.dF.addVector(1.0, w.S, -1.0);
    double lambda1 = 0, lambda2 = 0, det = 0;
    Pair H{};
    solveBoth(w.Gboth, K, harden[0], harden[1], w.dF, lambda1, lambda2, H, det);
    // solveBoth() has already zeroed the multipliers; this also keeps the inverse of H below from
    // dividing by a vanishing determinant.
    if (std::fabs(det) < 1e-8)
        updateTangent = false;
    // Unloading at either end clears the shared updateTangent, so the tangent is reduced only if
    // neither multiplier is rejected as negative.
    lambda1 = admissible(lambda1, updateTangent);
    lambda2 = admissible(lambda2, updateTangent);
    noteRecovery(ys1->modifySurface(lambda1, w.S, w.G1, 0));
    noteRecovery(ys2->modifySurface(lambda2, w.S, w.G2, 0));

    w.dP.Zero();
    for (int i = 0; i < 3; ++i) {
        w.dP(i) = lambda1 * w.G1(i, 0);
        w.dP(i + 3) = lambda2 * w.G2(i + 3, 0);
    }
    // Each end's plastic deformation is its multiplier times its gradient, and K turns both into
    // the force to take off the prediction.
    eleForce = F;
    eleForce.addMatrixVector(1.0, K, w.dP, -1.0);

    if (!updateTangent)
        return;
    // Stiff -= K G H⁻¹ Gᵀ K.
    const double Hinv[2][2] = {{H[1][1] / det, -H[0][1] / det}, {-H[1][0] / det, H[0][0] / det}};
    for (int i = 0; i < numDOF; ++i)
        for (int a = 0; a < 2; ++a) {
            double sum = 0;
            for (int k = 0; k < numDOF; ++k)
                sum += K(i, k) * w.Gboth(k, a);
            w.KGboth(i, a) = sum;
        }
    for (int i = 0; i < numDOF; ++i)
        for (int j = 0; j < numDOF; ++j) {
            double sum = 0;
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b)
                    sum += w.KGboth(i, a) * Hinv[a][b] * w.KGboth(j, b);
            Stiff(i, j) -= sum;
        }
}

void InelasticYS2DGNL::trialGradients(const Vector& force) {
    Work& w = work();
    w.G1.Zero();
    w.G2.Zero();
    ys1->getTrialGradient(w.G1, force);
    ys2->getTrialGradient(w.G2, force);
}

void InelasticYS2DGNL::splitStep(int end, YieldSurface_BC& ysS, YieldSurface_BC& ysD,
                                 const Vector& F, const Matrix& K) {
    Work& w = work();
    // Stays set for later iterations of this step: plastifyOneEnd() and plastifyBothEnds() then
    // leave Stiff unreduced until a commit or revert clears it.
    split_step = true;
    w.S = F;
    ysS.setToSurface(w.S, YieldSurface_BC::ReturnFromCommitted);

    // The share of the increment up to the first yield of the shooting end.
    const Vector& H = eleForce_hist;
    const int a = end == 1 ? 0 : 3, m = end == 1 ? 2 : 5;
    const double toYield = std::hypot(w.S(a) - H(a), w.S(m) - H(m));
    const double whole = std::hypot(F(a) - H(a), F(m) - H(m));
    // Distances are measured in the plane of axial force and moment. With no axial force, a
    // committed moment of 60, a prediction of 100 and yield at 80, r = 20 / 40 = 0.5. A zero
    // increment gives r = 0, so F0 is the committed force.
    const double r = whole > 0 ? toYield / whole : 0;
    w.F0 = H;
    w.F0.addVector(1.0 - r, F, r);

    // The drifting end takes its part of the increment.
    w.G.Zero();
    // This end was committed on its surface, so the gradient at the committed force H is the one
    // along which it flows.
    ysD.getTrialGradient(w.G, H);
    w.Kp = K;
    ysD.addPlasticStiffness(w.Kp);
    const double g = quadratic(w.G, w.Kp);
    w.dF = w.F0;
    w.dF.addVector(1.0, H, -1.0);
    bool ignored = true;
    const double lambda = g > 0 ? admissible(dot(w.G, w.dF) / g, ignored) : 0;
    noteRecovery(ysD.modifySurface(lambda, H, w.G, 0));
    w.F1 = w.F0;
    // Both plastify flags are set here, so balancing also puts both ends on their surfaces, and F1
    // can serve as the start of the second part.
    forceBalance(w.F1, 1);

    w.F2 = w.F1;
    // F2 is F1 plus the remaining (1 - r) (F - H); with r = 0.5, half the increment is still to be
    // applied.
    w.F2.addVector(1.0, F, 1 - r);
    w.F2.addVector(1.0, H, -(1 - r));
    if (ys1->getTrialForceLocation(w.F2) < 0)
        report("oops - 1\n");
    if (ys2->getTrialForceLocation(w.F2) < 0)
        report("oops - 2\n");

    // Both ends from F1 towards F2.
    trialGradients(w.F1);
    joinGradients();
    w.dF = w.F2;
    w.dF.addVector(1.0, w.F1, -1.0);
    double lambda1 = 0, lambda2 = 0, det = 0;
    Pair H2{};
    solveBoth(w.Gboth, K, true, true, w.dF, lambda1, lambda2, H2, det);
    lambda1 = admissible(lambda1, ignored);
    lambda2 = admissible(lambda2, ignored);
    noteRecovery(ys1->modifySurface(lambda1, w.F1, w.G1, 1));
    noteRecovery(ys2->modifySurface(lambda2, w.F1, w.G2, 1));
    // The multipliers have served only to modify the surfaces. The force passed on is F2 itself,
    // which update() then returns to the surfaces and balances.
    eleForce = w.F2;
}

void InelasticYS2DGNL::setEndsToSurfaces(Vector& F) {
    if (end1Plastify)
        ys1->setToSurface(F, YieldSurface_BC::ReturnConstantY);
    if (end2Plastify)
        ys2->setToSurface(F, YieldSurface_BC::ReturnConstantY);
}

void InelasticYS2DGNL::forceBalance(Vector& F, int algo) {
    const double a = std::fabs(F(0)), b = std::fabs(F(3));
    double magnitude = 0;
    switch (algo) {
    // Axial forces of -100 and 90 become -95 and 95: the sizes are averaged and each end keeps its
    // sign.
    case 1: magnitude = (a + b) / 2; break;
    case 2: magnitude = std::min(a, b); break;
    case 3: magnitude = std::max(a, b); break;
    default:
        report("InelasticYS2DGNL::forceBalance - unkown algo\n");
        magnitude = -1;
        break;
    }
    // An unknown algo leaves the axial forces as they are, but the surface return and the shears
    // below still follow.
    if (magnitude >= 0) {
        F(0) = signOf(F(0)) * magnitude;
        F(3) = signOf(F(3)) * magnitude;
    }
    // Must come after the axial forces are set and before the shears are formed: the return holds
    // the axial force and changes the moment of a yielded end, and the shears depend on both
    // moments.
    setEndsToSurfaces(F);
    // Moment equilibrium of the member: end moments of 30 and 50 with a length of 4 give V = 20,
    // so 20 at end 1 and -20 at end 2.
    const double V = (F(2) + F(5)) / current.L;
    F(1) = V;
    F(4) = -V;
}

int InelasticYS2DGNL::commitState() {
    split_step = false;
    UpdatedLagrangianBeam2D::commitState();
    // The location each surface commits from these forces decides in the next step whether a
    // yielding end drifts or shoots.
    ys1->commitState(eleForce);
    ys2->commitState(eleForce);
    return 0;
}

int InelasticYS2DGNL::revertToLastCommit() {
    // Left set, it would keep the repeated step from reducing the tangent.
    split_step = false;
    end1Plastify = end2Plastify = false;
    ys1->revertToLastCommit();
    ys2->revertToLastCommit();
    return UpdatedLagrangianBeam2D::revertToLastCommit();
}

int InelasticYS2DGNL::revertToStart() {
    split_step = false;
    end1Plastify = end2Plastify = false;
    forceRecoveryAlgo = forceRecoveryAlgo_orig;
    useNewSurfaces(*ys1, *ys2);
    return UpdatedLagrangianBeam2D::revertToStart();
}

} // namespace velmora
