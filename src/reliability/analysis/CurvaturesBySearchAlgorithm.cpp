#include "core/Error.h"
#include "core/numeric/Lapack.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ModelAtPoint.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace velmora {

namespace {

constexpr const char* prefix = "CurvaturesBySearchAlgorithm::computeCurvatures() - ";

/// Removes from v its components along each of the unit vectors.
void orthogonalise(Vector& v, const std::vector<Vector>& units) {
    for (const Vector& unit : units)
        v.addVector(1.0, unit, -v.dot(unit));
}

/// Where search `index` starts: a direction with no symmetry of its own, so that it is not
/// orthogonal to axes that the model's symmetry turns along the random variables or between them;
/// each index takes the next n terms of one sequence.
Vector irregularDirection(int n, int index) {
    Vector v(n);
    for (int k = 0; k < n; ++k)
        v(k) = 1.0 + std::fmod((static_cast<double>(index) * n + k + 1) * std::numbers::phi, 1.0);
    return v;
}

} // namespace

/// One computation: the design point, the model at it and the tangent plane's directions.
class CurvaturesBySearchAlgorithm::Search {
public:
    Search(CurvaturesBySearchAlgorithm& finder, const DesignPoint& point)
        : finder(finder), point(point), n(point.x.Size()),
          model(finder.theReliabilityDomain, finder.theReliabilityDomain.getStructuralDomain(),
                finder.theFunctionEvaluator, finder.theProbabilityTransformation) {}

    /// 0, or -1 after a message.
    int run(int count);

    /// The principal pairs taken, and after `run` the `count` of them that matter most.
    std::vector<double> found;
    std::vector<Vector> axes;

private:
    int prepare();
    /// g at u* + offset; NaN after a message.
    double valueAt(const Vector& offset);
    /// A v for a unit tangent v, in `product`; -1 after a message.
    int product(const Vector& v, Vector& product);
    /// The importance of a curvature to the improved Breitung formula.
    double importance(double kappa) const;
    /// A unit vector orthogonal to the normal, the axes found and the search's directions; empty
    /// where these span the tangent plane.
    Vector freshDirection();
    /// Takes `count` more principal pairs into `found` and `axes`, each once its residual is
    /// `acceptance` or less, the search's directions grown first by `next`, or by a fresh one
    /// where it is empty; -1 after a message.
    int collect(int count, double acceptance, Vector next);
    /// Puts the last pair taken back among the search's directions and takes the pair that
    /// matters most at the tolerance; -1 after a message.
    int converge();
    /// Keeps the `count` pairs that matter most.
    void keepMostImportant(int count);
    /// The curvatures of the axes found, by second differences of g.
    int refine();

    CurvaturesBySearchAlgorithm& finder;
    const DesignPoint& point;
    const int n;
    ModelAtPoint model;
    /// The unit normal of the surface, grad_u g / |grad_u g|, and that length.
    Vector normal;
    double gradientNorm = 0.0, psi = 0.0;
    Matrix jacobian;
    /// The directions of the search beside the axes, and their products.
    std::vector<Vector> basis, products;
    /// The fresh directions taken so far.
    int starts = 0;
    /// The product and the residual of the last pair taken, the residual 0 where it is exact.
    Vector lastProduct, lastResidual;
};

int CurvaturesBySearchAlgorithm::Search::prepare() {
    gradientNorm = point.gradientU.Norm();
    if (!(gradientNorm > 0.0) || !std::isfinite(gradientNorm))
        return fail(-1, prefix, "\n", " the gradient at the design point of limit-state function ",
                    point.lsfTag, " is zero.", "\n");
    normal = point.gradientU;
    normal *= 1.0 / gradientNorm;
    // psi = phi(beta) / Phi(-beta), which tends to beta where Phi(-beta) underflows.
    const double beta = point.alpha.dot(point.u);
    const double tail = 0.5 * std::erfc(beta / std::numbers::sqrt2);
    const double density = std::exp(-0.5 * beta * beta) / std::sqrt(2.0 * std::numbers::pi);
    psi = tail > 0.0 ? density / tail : beta;
    jacobian.resize(n, n);
    return 0;
}

double CurvaturesBySearchAlgorithm::Search::importance(double kappa) const {
    const double factor = 1.0 + psi * kappa;
    return factor > 0.0 ? std::abs(std::log(factor)) : std::numeric_limits<double>::infinity();
}

double CurvaturesBySearchAlgorithm::Search::valueAt(const Vector& offset) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    Vector u = point.u;
    u += offset;
    if (!model.apply(u)) {
        report(prefix, "\n", " could not transform from u to x.", "\n");
        return notANumber;
    }
    if (!model.activeFunction()) {
        report(prefix, "\n", " limit-state function with tag ", point.lsfTag, " does not exist.",
               "\n");
        return notANumber;
    }
    if (!model.run()) {
        report(prefix, "\n", " could not run the model near the design point.", "\n");
        return notANumber;
    }
    const double g = model.value();
    if (std::isnan(g))
        report(prefix, "\n", " could not evaluate the limit-state function.", "\n");
    return g;
}

int CurvaturesBySearchAlgorithm::Search::product(const Vector& v, Vector& result) {
    Vector offset = v;
    offset *= step;
    const double g = valueAt(offset);
    if (std::isnan(g))
        return -1;
    if (finder.theGradientEvaluator->computeGradient(g) < 0)
        return fail(-1, prefix, "\n", " could not compute gradients of the limit-state function. ",
                    "\n");
    const Vector& byParameter = finder.theGradientEvaluator->getGradient();
    Vector gradientX(n);
    for (int k = 0; k < n; ++k) {
        const int position = point.positions[static_cast<std::size_t>(k)];
        if (position >= byParameter.Size())
            return fail(-1, prefix, "\n", " the gradient has no entry for parameter ", position,
                        ".", "\n");
        gradientX(k) = byParameter(position);
    }
    if (finder.theProbabilityTransformation->getJacobian_x_to_u(jacobian) < 0)
        return fail(-1, prefix, "\n", " could not transform Jacobian from x to u.", "\n");
    // A v = P (grad_u g(u* + h v) - grad_u g(u*)) / (h |grad_u g|).
    result.resize(n);
    result.addMatrixTransposeVector(0.0, jacobian, gradientX, 1.0);
    result -= point.gradientU;
    result *= 1.0 / (step * gradientNorm);
    result.addVector(1.0, normal, -result.dot(normal));
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(result(k)))
            return fail(-1, prefix, "\n", " the gradient near the design point is not finite.",
                        "\n");
    return 0;
}

Vector CurvaturesBySearchAlgorithm::Search::freshDirection() {
    const auto project = [&](Vector v) {
        for (int pass = 0; pass < 2; ++pass) {
            v.addVector(1.0, normal, -v.dot(normal));
            orthogonalise(v, axes);
            orthogonalise(v, basis);
        }
        return v;
    };
    Vector best = project(irregularDirection(n, starts++));
    if (best.Norm() < 1e-3 * std::sqrt(static_cast<double>(n))) {
        // The coordinate direction that stands out most from the directions already taken.
        for (int k = 0; k < n; ++k) {
            Vector e(n);
            e(k) = 1.0;
            Vector candidate = project(e);
            if (candidate.Norm() > best.Norm())
                best = candidate;
        }
    }
    // Nothing is left only when the directions already span the tangent plane.
    if (const double length = best.Norm(); length > 0.0)
        best *= 1.0 / length;
    else
        best = Vector();
    return best;
}

int CurvaturesBySearchAlgorithm::Search::collect(int count, double acceptance, Vector next) {
    const std::size_t wanted = found.size() + static_cast<std::size_t>(count);
    // The residual of the last pair that had not converged, else a fresh direction, grows the
    // search; after a pair is taken the others are tried first as they are.
    bool grow = true;
    while (found.size() < wanted) {
        // The dimension of the tangent space left to the search; filled, the pairs are exact.
        const int remaining = n - 1 - static_cast<int>(axes.size());
        if (remaining <= 0)
            return fail(-1, prefix, "\n", " the search for principal axis ", axes.size() + 1,
                        " did not converge.", "\n");
        if ((grow || basis.empty()) && static_cast<int>(basis.size()) < remaining) {
            if (next.Size() != 0) {
                for (int pass = 0; pass < 2; ++pass) {
                    next.addVector(1.0, normal, -next.dot(normal));
                    orthogonalise(next, axes);
                    orthogonalise(next, basis);
                }
                const double length = next.Norm();
                if (length < 1e-8)
                    next = Vector();
                else
                    next *= 1.0 / length;
            }
            if (next.Size() == 0)
                next = freshDirection();
            if (next.Size() == 0)
                return fail(-1, prefix, "\n", " the search for principal axis ", axes.size() + 1,
                            " did not converge.", "\n");
            Vector w;
            if (product(next, w) < 0)
                return -1;
            basis.push_back(next);
            products.push_back(w);
            next = Vector();
        }

        // Rayleigh-Ritz in the directions of the search; take the pair that matters most once it
        // has converged.
        const int m = static_cast<int>(basis.size());
        std::vector<double> T(static_cast<std::size_t>(m * m)), theta(m);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                T[static_cast<std::size_t>(i + j * m)] =
                    0.5 * (basis[i].dot(products[j]) + basis[j].dot(products[i]));
        const int lwork = 3 * m + 64;
        std::vector<double> work(static_cast<std::size_t>(lwork));
        int info = 0;
        dsyev_("V", "U", &m, T.data(), &m, theta.data(), work.data(), &lwork, &info);
        if (info != 0)
            return fail(-1, prefix, "\n", " the search for principal axis ", axes.size() + 1,
                        " did not converge (LAPACK DSYEV returned ", info, ").", "\n");
        std::vector<Vector> ritz(m, Vector(n)), ritzProducts(m, Vector(n));
        for (int i = 0; i < m; ++i)
            for (int k = 0; k < m; ++k) {
                const double c = T[static_cast<std::size_t>(k + i * m)];
                ritz[i].addVector(1.0, basis[k], c);
                ritzProducts[i].addVector(1.0, products[k], c);
            }
        int target = 0;
        for (int i = 1; i < m; ++i)
            if (importance(theta[i]) > importance(theta[target]))
                target = i;
        Vector residual = ritzProducts[target];
        residual.addVector(1.0, ritz[target], -theta[target]);
        orthogonalise(residual, axes);
        const double residualNorm = residual.Norm();
        if (!std::isfinite(theta[target]) || !std::isfinite(residualNorm))
            return fail(-1, prefix, "\n", " the search for principal axis ", axes.size() + 1,
                        " did not converge.", "\n");
        if (residualNorm > acceptance && m < remaining) {
            next = residual;
            grow = true;
            continue;
        }
        const double length = ritz[target].Norm();
        Vector axis = ritz[target];
        axis *= 1.0 / length;
        axes.push_back(axis);
        found.push_back(theta[target]);
        lastProduct = ritzProducts[target];
        lastProduct *= 1.0 / length;
        lastResidual = residual;
        if (m < remaining)
            lastResidual *= 1.0 / length;
        else
            lastResidual.Zero();
        basis.clear();
        products.clear();
        for (int i = 0; i < m; ++i)
            if (i != target) {
                basis.push_back(ritz[i]);
                products.push_back(ritzProducts[i]);
            }
        grow = false;
    }
    return 0;
}

int CurvaturesBySearchAlgorithm::Search::converge() {
    basis.push_back(axes.back());
    products.push_back(lastProduct);
    axes.pop_back();
    found.pop_back();
    return collect(1, tolerance, lastResidual);
}

void CurvaturesBySearchAlgorithm::Search::keepMostImportant(int count) {
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return importance(found[a]) > importance(found[b]);
    });
    order.resize(std::min(order.size(), static_cast<std::size_t>(count)));
    std::vector<double> keptCurvatures;
    std::vector<Vector> keptAxes;
    for (std::size_t k : order) {
        keptCurvatures.push_back(found[k]);
        keptAxes.push_back(axes[k]);
    }
    found = std::move(keptCurvatures);
    axes = std::move(keptAxes);
}

int CurvaturesBySearchAlgorithm::Search::run(int count) {
    if (prepare() < 0)
        return -1;
    if (count == 0)
        return 0;
    if (collect(count, tolerance, Vector()) < 0)
        return -1;
    // A search whose start has almost nothing of an axis finds that axis late or never. So the
    // search goes on from a fresh direction, orthogonal to all that it took and explored, and the
    // pairs taken stand once a further one matters no more than the least of them. That further
    // pair is screened at a looser residual, within which its curvature may lie either way, and
    // converged only where it may matter more.
    while (static_cast<int>(axes.size()) < n - 1) {
        std::vector<double> ranked(found);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](double a, double b) { return importance(a) > importance(b); });
        const double least = ranked[static_cast<std::size_t>(count) - 1];
        if (collect(1, screening, Vector()) < 0)
            return -1;
        const double reach = lastResidual.Norm();
        if (std::max(importance(found.back() - reach), importance(found.back() + reach)) <=
            importance(least))
            break;
        if (reach > tolerance && converge() < 0)
            return -1;
        const double candidate = found.back();
        if (!(importance(candidate) > importance(least)) ||
            std::abs(candidate - least) <= tolerance)
            break;
    }
    keepMostImportant(count);
    return refine();
}

int CurvaturesBySearchAlgorithm::Search::refine() {
    if (axes.empty())
        return 0;
    const double g0 = valueAt(Vector(n));
    if (std::isnan(g0))
        return -1;
    for (std::size_t k = 0; k < axes.size(); ++k) {
        Vector offset = axes[k];
        offset *= step;
        const double plus = valueAt(offset);
        offset *= -1.0;
        const double minus = std::isnan(plus) ? plus : valueAt(offset);
        if (std::isnan(minus))
            return -1;
        found[k] = (plus + minus - 2.0 * g0) / (step * step * gradientNorm);
        if (!std::isfinite(found[k]))
            return fail(-1, prefix, "\n", " the curvature along principal axis ", k + 1,
                        " is not finite.", "\n");
    }
    // Most important first; equal ones keep the order in which they were found.
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return importance(found[a]) > importance(found[b]);
    });
    std::vector<double> sortedCurvatures;
    std::vector<Vector> sortedAxes;
    for (std::size_t k : order) {
        sortedCurvatures.push_back(found[k]);
        Vector axis = axes[k];
        int largest = 0;
        for (int j = 1; j < n; ++j)
            if (std::abs(axis(j)) > std::abs(axis(largest)))
                largest = j;
        if (axis(largest) < 0.0)
            axis *= -1.0;
        sortedAxes.push_back(axis);
    }
    found = std::move(sortedCurvatures);
    axes = std::move(sortedAxes);
    return 0;
}

CurvaturesBySearchAlgorithm::CurvaturesBySearchAlgorithm(
    ReliabilityDomain& reliabilityDomain, std::shared_ptr<FunctionEvaluator> functionEvaluator,
    std::shared_ptr<FORMAnalysis> formAnalysis,
    std::shared_ptr<GradientEvaluator> gradientEvaluator,
    std::shared_ptr<ProbabilityTransformation> transformation, int numberOfCurvatures)
    : FindCurvatures(std::move(formAnalysis)), theReliabilityDomain(reliabilityDomain),
      theFunctionEvaluator(std::move(functionEvaluator)),
      theGradientEvaluator(std::move(gradientEvaluator)),
      theProbabilityTransformation(std::move(transformation)),
      numberOfCurvatures(numberOfCurvatures) {}

int CurvaturesBySearchAlgorithm::computeCurvatures() {
    curvatures.resize(0);
    principalAxes.resize(0);
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    if (numberOfCurvatures < 0 || numberOfCurvatures > std::max(n - 1, 0))
        return fail(-1, prefix, "\n", " ", numberOfCurvatures,
                    " curvatures were asked for; the limit-state surface of ", n,
                    " random variables has ", std::max(n - 1, 0), ".", "\n");
    Domain& domain = theReliabilityDomain.getStructuralDomain();
    const std::optional<DesignPoint> point = readDesignPoint(
        theReliabilityDomain, domain, *theFunctionEvaluator, *theFORMAnalysis, prefix);
    if (!point)
        return -1;
    Search search(*this, *point);
    const int result = search.run(numberOfCurvatures);
    returnToDesignPoint(theReliabilityDomain, domain, *theFunctionEvaluator, *point);
    if (result < 0)
        return -1;
    curvatures.resize(numberOfCurvatures);
    principalAxes.resize(numberOfCurvatures * n);
    for (int k = 0; k < numberOfCurvatures; ++k) {
        curvatures(k) = search.found[static_cast<std::size_t>(k)];
        for (int j = 0; j < n; ++j)
            principalAxes(k * n + j) = search.axes[static_cast<std::size_t>(k)](j);
    }
    return 0;
}

} // namespace velmora
