/*
 * Computes curvatures of a limit-state surface at a design point that a FORM analysis has already
 * found, so FORM results for the active function must exist first. The fitting route reads that
 * point, transforms the Hessian of g to standard normal space, rotates it so that alpha is the
 * last axis, and takes the eigenvalues of the block that remains. The other route only picks up
 * the single curvature that the FORM search stored. Work that can move the variables is followed
 * by a return to the design point, because the next step depends on the model being there.
 */
#include "reliability/analysis/FindCurvatures.h"

#include "core/Error.h"
#include "core/numeric/Lapack.h"
#include "domain/Domain.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/designpoint/HessianEvaluator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>
#include <vector>

namespace velmora {

// Fills R from the bottom up: alpha goes into the last row and each row above is made orthogonal
// to those below it. For alpha (0.6, 0.8) the second identity row is dropped; the first, (1, 0),
// loses 0.6 times alpha, leaving (0.64, -0.48), and is normalised to (0.8, -0.6).
void FindCurvatures::computeRotationMatrix(const Vector& alpha, Matrix& R) {
    const int n = alpha.Size();
    R.resize(n, n);
    R.Zero();
    if (n == 0)
        return;
    // The rows above alpha come from the identity rows but the one most parallel to alpha, which
    // alone could lie along it; of equal ones the last is left out.
    int parallel = n - 1;
    for (int j = n - 2; j >= 0; --j)
        if (std::abs(alpha(j)) > std::abs(alpha(parallel)))
            parallel = j;
    // A row of length zero is left as it is, which avoids a division by zero.
    const auto normalise = [&](int k) {
        double length = 0.0;
        for (int j = 0; j < n; ++j)
            length += R(k, j) * R(k, j);
        length = std::sqrt(length);
        if (length > 0.0)
            for (int j = 0; j < n; ++j)
                R(k, j) /= length;
    };
    for (int j = 0; j < n; ++j)
        R(n - 1, j) = alpha(j);
    normalise(n - 1);
    // Gram-Schmidt upwards, twice over, so that the rows stay orthogonal to rounding.
    for (int k = n - 2; k >= 0; --k) {
        // Skips the dropped column: with n = 3 and parallel = 1, row 1 starts from column 2 and
        // row 0 from column 0. The index stays below n because k is at most n - 2.
        R(k, k < parallel ? k : k + 1) = 1.0;
        for (int pass = 0; pass < 2; ++pass)
            for (int m = k + 1; m < n; ++m) {
                // The projection is subtracted without dividing by the length of row m, which is
                // right only because that row has already been normalised.
                double dot = 0.0;
                for (int j = 0; j < n; ++j)
                    dot += R(m, j) * R(k, j);
                for (int j = 0; j < n; ++j)
                    R(k, j) -= dot * R(m, j);
            }
        normalise(k);
    }
}

// Alpha, x and u are read one variable at a time through the evaluator, the gradients whole from
// the FORM storage. Variables and parameters are moved while reading, so a failure part way leaves
// the earlier ones at the design point.
std::optional<FindCurvatures::DesignPoint>
FindCurvatures::readDesignPoint(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                FunctionEvaluator& evaluator, FORMAnalysis& formAnalysis,
                                const char* prefix) {
    const int t = reliabilityDomain.getTagOfActiveLimitStateFunction();
    const int n = reliabilityDomain.getNumberOfRandomVariables();
    DesignPoint point;
    point.lsfTag = t;
    point.alpha.resize(n);
    point.x.resize(n);
    point.u.resize(n);
    point.positions.assign(static_cast<std::size_t>(n), -1);
    for (int k = 0; k < n; ++k) {
        RandomVariable& variable = *reliabilityDomain.getRandomVariablePtrFromIndex(k);
        const int r = variable.getTag();
        const double alpha = evaluator.getResponseVariable("alphaFORM", t, r);
        const double x = evaluator.getResponseVariable("designPointXFORM", t, r);
        const double u = evaluator.getResponseVariable("designPointUFORM", t, r);
        // The evaluator answers NaN where a result is not stored, for instance when FORM has not
        // been run for this function.
        if (std::isnan(alpha) || std::isnan(x) || std::isnan(u)) {
            report(prefix, "\n", " no FORM design point of limit-state function ", t, ".", "\n");
            return std::nullopt;
        }
        point.alpha(k) = alpha;
        point.x(k) = x;
        point.u(k) = u;
        variable.setCurrentValue(x);
        const int position = reliabilityDomain.getParameterIndexFromRandomVariableIndex(k);
        if (position < 0) {
            report(prefix, "\n", " random variable with tag ", r, " has no parameter.", "\n");
            return std::nullopt;
        }
        point.positions[static_cast<std::size_t>(k)] = position;
        domain.updateParameter(*domain.getParameterFromIndex(position), x);
    }
    // The lengths are checked too, since callers index both gradients up to n without looking
    // again.
    if (formAnalysis.getStorageVariable("gradientXFORM", t, point.gradientX) < 0 ||
        formAnalysis.getStorageVariable("gradientUFORM", t, point.gradientU) < 0 ||
        point.gradientX.Size() != n || point.gradientU.Size() != n) {
        report(prefix, "\n", " no FORM gradients of limit-state function ", t, ".", "\n");
        return std::nullopt;
    }
    return point;
}

// The evaluator is refreshed last, after all parameters are back, so that its copy holds the
// complete point.
void FindCurvatures::returnToDesignPoint(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                         FunctionEvaluator& evaluator, const DesignPoint& point) {
    for (int k = 0; k < point.x.Size(); ++k) {
        domain.updateParameter(
            *domain.getParameterFromIndex(point.positions[static_cast<std::size_t>(k)]),
            point.x(k));
        reliabilityDomain.getRandomVariablePtrFromIndex(k)->setCurrentValue(point.x(k));
    }
    evaluator.setVariables();
}

CurvatureFitting::CurvatureFitting(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                   std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                   std::shared_ptr<FORMAnalysis> formAnalysis,
                                   std::shared_ptr<HessianEvaluator> hessianEvaluator,
                                   std::shared_ptr<ProbabilityTransformation> transformation)
    : FindCurvatures(std::move(formAnalysis)), theReliabilityDomain(reliabilityDomain),
      theDomain(domain), theFunctionEvaluator(std::move(functionEvaluator)),
      theHessianEvaluator(std::move(hessianEvaluator)),
      theProbabilityTransformation(std::move(transformation)) {}

// Builds the Hessian in u-space from two parts by the chain rule, a transformed Hessian of g and a
// term for the curvature of the transformation itself, then reduces it to the tangent plane.
int CurvatureFitting::computeCurvatures() {
    constexpr const char* prefix = "CurvatureFitting::computeCurvatures() - ";
    constexpr double h = 5e-4;
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    const std::optional<DesignPoint> point = readDesignPoint(
        theReliabilityDomain, theDomain, *theFunctionEvaluator, *theFORMAnalysis, prefix);
    if (!point)
        return -1;
    // These refer into the optional, which lives until the function returns.
    const Vector &alpha = point->alpha, &x = point->x, &u = point->u;
    const Vector &gradientX = point->gradientX, &gradientU = point->gradientU;
    const std::vector<int>& positions = point->positions;

    Matrix R;
    computeRotationMatrix(alpha, R);

    // Forming the Hessian may move the parameters, so the design point is restored on failure here
    // and on success before the Jacobian is taken.
    if (theHessianEvaluator->formHessian() < 0) {
        returnToDesignPoint(theReliabilityDomain, theDomain, *theFunctionEvaluator, *point);
        return fail(-1, prefix, "\n", " could not compute hessian of the limit-state function. ",
                    "\n");
    }
    const Matrix& H = theHessianEvaluator->getHessian();
    // The Hessian comes in parameter positions and is reordered to random-variable indices. With
    // positions {2, 0}, entry (0, 1) of Hx is entry (2, 0) of H.
    Matrix Hx(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            Hx(i, j) =
                H(positions[static_cast<std::size_t>(i)], positions[static_cast<std::size_t>(j)]);

    Matrix J(n, n);
    returnToDesignPoint(theReliabilityDomain, theDomain, *theFunctionEvaluator, *point);
    if (theProbabilityTransformation->getJacobian_x_to_u(J) < 0)
        return fail(-1, prefix, "\n", " could not transform Jacobian from x to u.", "\n");
    // First part of the chain rule, in which J acts as dx/du. It would be the whole result if x
    // were linear in u.
    Matrix Hu = J.transposeTimes(Hx * J);

    // The second-order term of the transformation, D = d2x/du_i du_j, against grad_x g.
    auto xAt = [&](int i, int j, Vector& result) {
        // An index of -1 means no shift in that place. Equal indices shift the same component
        // twice, by 2h in all, which the diagonal second difference needs.
        Vector shifted = u;
        if (i >= 0)
            shifted(i) += h;
        if (j >= 0)
            shifted(j) += h;
        return theProbabilityTransformation->transform_u_to_x(shifted, result);
    };
    Vector xi, xj, xij;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            // Forward differences from the design point: x(u) - x(u + h e_i) - x(u + h e_j) + x(u
            // + h e_i + h e_j), over h squared. For x = u * u at u = 1 the numerator is 2 h
            // squared, which gives the exact second derivative 2.
            if (xAt(i, -1, xi) < 0 || xAt(j, -1, xj) < 0 || xAt(i, j, xij) < 0)
                return fail(-1, prefix, "\n", " could not transform from u to x.", "\n");
            double term = 0.0;
            for (int k = 0; k < n; ++k)
                term += (x(k) - xi(k) - xj(k) + xij(k)) / (h * h) * gradientX(k);
            // Only pairs with j up to i are computed; the mirrored entry gets the same term, and
            // the diagonal must get it just once.
            Hu(i, j) += term;
            if (j != i)
                Hu(j, i) += term;
        }
    returnToDesignPoint(theReliabilityDomain, theDomain, *theFunctionEvaluator, *point);

    const double norm = gradientU.Norm();
    // The norm divides the whole block below, so zero has to be refused first.
    if (norm == 0.0)
        return fail(-1, prefix, "\n", " the gradient at the design point is zero.", "\n");
    const int m = n - 1;
    curvatures.resize(m < 0 ? 0 : m);
    eigenvectors.resize(m < 0 ? 0 : m, m < 0 ? 0 : m);
    // With a single random variable the tangent plane has no dimension, so empty results count as
    // success.
    if (m <= 0)
        return 0;
    // A = R H_u R^T / |grad_u g|, of which the leading block belongs to the tangent plane.
    Matrix RH = R * Hu;
    std::vector<double> block(static_cast<std::size_t>(m * m));
    // Only the first m rows of R are used on both sides, which leaves out the direction of alpha.
    // Storage is by columns as LAPACK expects: with m = 2, entry (0, 1) goes to block[2].
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            double value = 0.0;
            for (int k = 0; k < n; ++k)
                value += RH(i, k) * R(j, k);
            block[static_cast<std::size_t>(i + j * m)] = value / norm;
        }
    // DGEEV needs at least 4m workspace when it computes eigenvectors; the larger size leaves room
    // for its blocked algorithm.
    const int lwork = 64 * m + 1;
    std::vector<double> real(static_cast<std::size_t>(m)), imaginary(real.size()),
        right(block.size()), work(static_cast<std::size_t>(lwork));
    // Left eigenvectors are not requested, but the routine still takes a pointer and a leading
    // dimension of at least 1 for them.
    double unusedLeft = 0.0;
    const int one = 1;
    int info = 0;
    dgeev_("N", "V", &m, block.data(), &m, real.data(), imaginary.data(), &unusedLeft, &one,
           right.data(), &m, work.data(), &lwork, &info);
    if (info != 0)
        return fail(-1, prefix, "\n", " LAPACK DGEEV returned error code ", info, ".", "\n");
    // DGEEV puts its optimal workspace size in work[0]. Falling short of it costs only speed, so
    // this is a message and not a failure.
    if (work[0] > lwork)
        report("CurvatureFitting::computeCurvatures() - optimal workspace size ", work[0],
               " is larger than provided workspace size ", lwork,
               " consider increasing workspace\n");
    // Only real parts are kept, as the block is symmetric up to rounding when the Hessian is.
    // Values stay in the order DGEEV returns, unsorted, and column k of the eigenvectors belongs
    // to curvature k. Its entries are coordinates along the first m rows of R, not components in
    // u-space.
    for (int k = 0; k < m; ++k) {
        curvatures(k) = real[static_cast<std::size_t>(k)];
        for (int i = 0; i < m; ++i)
            eigenvectors(i, k) = right[static_cast<std::size_t>(i + k * m)];
    }
    return 0;
}

// No model domain is needed, because this finder reads stored results and moves nothing.
FirstPrincipalCurvature::FirstPrincipalCurvature(
    ReliabilityDomain& reliabilityDomain, std::shared_ptr<FunctionEvaluator> functionEvaluator,
    std::shared_ptr<FORMAnalysis> formAnalysis)
    : FindCurvatures(std::move(formAnalysis)), theReliabilityDomain(reliabilityDomain),
      theFunctionEvaluator(std::move(functionEvaluator)) {}

int FirstPrincipalCurvature::computeCurvatures() {
    const int t = theReliabilityDomain.getTagOfActiveLimitStateFunction();
    // FORM found the design point but its search's last step, along alpha, turned it by nothing
    // that a curvature can be told from: a straight path says nothing of the surface.
    Vector found;
    // The vector only receives the stored data. If alpha is stored but the curvature is not, the
    // search did succeed, which earns a more precise message; if alpha is missing too, the NaN
    // check below reports it.
    if (theFORMAnalysis->getStorageVariable("alphaFORM", t, found) == 0 &&
        theFORMAnalysis->getStorageVariable("curvatureFORM", t, found) < 0)
        return fail(-1, "FirstPrincipalCurvature::computeCurvatures() - ", "\n",
                    " the last step of the FORM search of limit-state function ", t,
                    " ran along alpha and measured no curvature; curvatureFitting finds it.", "\n");
    const double curvature = theFunctionEvaluator->getResponseVariable("curvatureFORM", t);
    if (std::isnan(curvature))
        return fail(-1, "FirstPrincipalCurvature::computeCurvatures() - ", "\n",
                    " no FORM curvature of limit-state function ", t, ".", "\n");
    // Index 0 is valid from the start because the member is initialised with one element.
    curvatures(0) = curvature;
    return 0;
}

} // namespace velmora
