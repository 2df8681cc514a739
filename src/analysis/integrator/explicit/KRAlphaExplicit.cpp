#include "analysis/integrator/explicit/KRAlphaExplicit.h"

#include "analysis/algorithm/SingularEquation.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"

#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace velmora {

namespace {

/// Whether A x = b holds in every row, to the round-off of a stable solver.
bool satisfies(const Matrix& A, const Vector& x, const Vector& b) {
    constexpr double tolerance = 1e-9;
    for (int row = 0; row < A.noRows(); ++row) {
        double residual = b(row);
        double scale = 0.0;
        for (int col = 0; col < A.noCols(); ++col) {
            residual -= A(row, col) * x(col);
            scale += std::abs(A(row, col) * x(col));
        }
        if (!(std::abs(residual) <= tolerance * scale))
            return false;
    }
    return true;
}

/// The equations' entries of `result` become factor times `matrix` times those of `x`; the moved
/// DOFs' entries after them, which the matrices do not reach, are left as they are. The sums are
/// formed as `Vector::addMatrixVector` forms them, so that a model without moved DOFs gets the
/// same round-off.
void multiplyEquations(Vector& result, const Matrix& matrix, const Vector& x, double factor) {
    for (int row = 0; row < matrix.noRows(); ++row)
        result(row) = 0.0;
    for (int col = 0; col < matrix.noCols(); ++col) {
        const double scaled = factor * x(col);
        for (int row = 0; row < matrix.noRows(); ++row)
            result(row) += scaled * matrix(row, col);
    }
}

} // namespace

KRAlphaExplicit::KRAlphaExplicit(const AlphaParameters& parameters, bool updateElemDisp,
                                 const SchemeIdentity& identity)
    : ExplicitScheme(identity, parameters, updateElemDisp) {
    reports.newStep = {
        .prefix = "WARNING ", .stepSize = -3, .links = -2, .unsized = -6, .domain = -7};
    if (weightsForces())
        reports.update.domainPrefix = "WARNING ";
}

// The matrices are built of the damping of the state at their first step, which a damping that
// takes the current or the committed tangent changes with the state.
bool KRAlphaExplicit::needsEarlierSteps() const {
    const Domain* domain = theAnalysisModel->getDomain();
    if (!domain)
        return false;
    for (const Element& element : domain->getElements()) {
        const RayleighFactors& factors = element.getRayleighDampingFactors();
        if (element.takesRayleighDamping() && (factors.betaK != 0.0 || factors.betaKc != 0.0))
            return true;
    }
    return false;
}

int KRAlphaExplicit::restart() {
    matricesDeltaT = 0.0;
    const int status = ExplicitScheme::restart();
    Utdothat.resize(committed.U.Size());
    Utdothat.Zero();
    return status;
}

Matrix KRAlphaExplicit::assemble(const TangentFactors& factors) {
    c1 = factors.K;
    c2 = factors.C;
    c3 = factors.M;
    statusFlag = TangentOption::Initial;

    const int numEqn = theSOE->getNumEqn();
    Matrix sum(numEqn, numEqn);
    const auto add = [&sum](const Matrix& part, const ID& equations) {
        for (int col = 0; col < equations.Size(); ++col)
            for (int row = 0; row < equations.Size(); ++row)
                if (equations(row) >= 0 && equations(col) >= 0)
                    sum(equations(row), equations(col)) += part(row, col);
    };
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        add(group.getTangent(this), group.getID());
    for (FE_Element& element : theAnalysisModel->getFEs())
        add(tangentOf(element), element.getID());
    return sum;
}

int KRAlphaExplicit::buildMatrices() {
    matricesDeltaT = 0.0;
    loadedStamp.reset();

    const auto& [alphaM, alphaF, beta, gamma] = parameters;
    const double onK = beta * deltaT * deltaT;
    const double onC = gamma * deltaT;
    const Matrix effective = assemble({onK, onC, 1.0});
    const Matrix lagging = assemble({(1.0 - alphaF) * onK, (1.0 - alphaF) * onC, 1.0 - alphaM});
    const Matrix mass = assemble({0.0, 0.0, 1.0}); // these factors stay for the steps

    if (solveForMatrix(effective, lagging, alpha3) < 0 ||
        solveForMatrix(effective, mass, alpha1) < 0)
        return fail(-5, "WARNING ", name, "::newStep() - failed to solve for the alpha matrices\n");
    Mhat = mass;
    Mhat.addMatrixProduct(1.0, mass, alpha3, -1.0);
    if (checkSystemHoldsMhat() < 0)
        return -4;

    matricesDeltaT = deltaT;
    modelStamp = theAnalysisModel->getMatricesStamp();
    return weightsForces() ? storeUnbalance() : 0;
}

// Beside a part far stiffer than itself, as a spring of 1 and a mass of 1 beside a "rigid" link of
// 1e20, a soft part keeps nothing but round-off in the effective matrix, which is then singular to
// round-off though not to zero: the solutions are made of that round-off, and the steps go on with
// a motion of the wrong size. They are judged as a system judges its own, by how far they grew
// beyond what a matrix regular beyond round-off gives, and refused as a step on that matrix is,
// naming the node and DOF.
int KRAlphaExplicit::solveForMatrix(const Matrix& effective, const Matrix& columns,
                                    Matrix& result) {
    if (const int status = effective.Solve(columns, result); status < 0) {
        // -status is the unknown, counted from 1, at which the elimination met a zero pivot.
        reportSingularUnknown(theAnalysisModel, -status - 1, Singularity::ZeroPivot);
        return -1;
    }
    std::vector<double> diagonal(static_cast<std::size_t>(effective.noRows()));
    for (int i = 0; i < effective.noRows(); ++i)
        diagonal[static_cast<std::size_t>(i)] = effective(i, i);
    const auto rows = static_cast<std::size_t>(columns.noRows());
    for (int j = 0; j < columns.noCols(); ++j) {
        const Vector b(std::span<const double>(columns.column(j), rows));
        const Vector x(std::span<const double>(result.column(j), rows));
        const LinearSOESolver::Growth growth = LinearSOESolver::growthOf(b, x, diagonal);
        if (!std::isfinite(growth.times) || growth.times > LinearSOESolver::largestDoubleGrowth) {
            reportSingularUnknown(theAnalysisModel, growth.equation, Singularity::Growth,
                                  growth.times);
            return -1;
        }
    }
    return 0;
}

int KRAlphaExplicit::checkSystemHoldsMhat() {
    // Systems drop without a word the entries that they have no place for, so try a solve.
    Vector probe(Mhat.noRows());
    for (int i = 0; i < probe.Size(); ++i)
        probe(i) = 2.0 + std::sin(i);
    const Vector load = Mhat * probe;
    if (formTangent() < 0 || theSOE->setB(load) < 0)
        return -1;
    if (theSOE->solve() < 0)
        return fail(-1, "WARNING ", name, "::newStep() - failed to factorise Mhat\n");
    if (!satisfies(Mhat, theSOE->getX(), load))
        return fail(-1, "WARNING ", name, "::newStep() - the system of equations does not hold",
                    " the full matrix Mhat; use system FullGeneral\n");
    // Round-off can hide from a solver that a DOF has no mass, but the probe does not come back.
    constexpr double largestError = 0.1;
    probe -= theSOE->getX();
    if (!(probe.pNorm(0) <= largestError))
        return fail(-1, "WARNING ", name, "::newStep() - failed to factorise Mhat\n");
    return 0;
}

int KRAlphaExplicit::formTangent(TangentOption option) {
    statusFlag = option;
    if (!isLinked())
        return fail(-1, "WARNING ", name,
                    "::formTangent() - no LinearSOE or AnalysisModel has been set\n");
    // Outside a step, whoever asks wants to see the matrix and not its factors.
    if (isInStep() && loadedStamp == theSOE->getMatrixStamp())
        return 0;

    ID equations(Mhat.noRows());
    std::iota(equations.begin(), equations.end(), 0);
    theSOE->zeroA();
    if (theSOE->addA(Mhat, equations) < 0)
        return fail(-2, "WARNING ", name, "::formTangent() - failed to add Mhat to A\n");
    loadedStamp = theSOE->getMatrixStamp();
    reportLostCoupling();
    return 0;
}

int KRAlphaExplicit::predict() {
    if (deltaT != matricesDeltaT || theAnalysisModel->getMatricesStamp() != modelStamp)
        if (const int status = buildMatrices(); status < 0)
            return status;

    multiplyEquations(Utdothat, alpha1, committed.Udotdot, deltaT);
    combine(trial.U, {{1.0, committed.U},
                      {deltaT, committed.Udot},
                      {(0.5 + parameters.gamma) * deltaT, Utdothat}});
    trial.Udot += Utdothat;
    return enterPrediction();
}

void KRAlphaExplicit::weighStates(Motion& weighted) const {
    ExplicitScheme::weighStates(weighted);
    multiplyEquations(weighted.Udotdot, alpha3, committed.Udotdot, 1.0);
}

int KRAlphaExplicit::storeUnbalance() {
    if (matricesDeltaT == 0.0)
        return 0; // building the matrices comes back here

    multiplyEquations(trial.Udotdot, alpha3, committed.Udotdot, 1.0);
    theAnalysisModel->setAccel(trial.Udotdot);
    const int status = ExplicitScheme::storeUnbalance();
    trial.Udotdot = committed.Udotdot;
    theAnalysisModel->setAccel(trial.Udotdot);
    return status;
}

int KRAlphaExplicit::transfer(Transfer& io) {
    return weightsForces() ? transferWithParameters(io)
                           : transferWithParameters(io, updateElemDisp);
}

void KRAlphaExplicit::printDetails(VLM_Stream& stream) const {
    parameters.print(stream, weightsForces() ? "alphaI" : "alphaM");
    printCoefficients(stream);
    if (!weightsForces())
        printUpdateElemDisp(stream);
}

} // namespace velmora
