/*
 * Finds the directions in which the limit-state surface curves most at a design point. A physical
 * point is first transformed to standard normal space; at that point the Hessian is rotated,
 * reduced by one dimension and divided by the gradient norm. The eigenpairs of this reduced matrix
 * are the principal curvatures and directions, and the directions are rotated back to the original
 * axes before they are returned.
 */
#include "reliability/responsesurface/PrincipalDirections.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/responsesurface/PrincipalGeometry.h"
#include "reliability/transformation/MatrixOperations.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>

namespace velmora {

std::optional<Vector> standardNormalPoint(ModelAtPoint& model, const Vector& point) {
    ReliabilityDomain& domain = model.reliabilityDomain();
    const int n = domain.getNumberOfRandomVariables();
    std::vector<double> current(static_cast<std::size_t>(n));
    // The transformation takes its input from the variables' current values, so the point is
    // written there for the call and the old values are saved. If the point has fewer entries than
    // there are variables, the rest keep their current values.
    for (int k = 0; k < n; ++k) {
        RandomVariable& variable = *domain.getRandomVariablePtrFromIndex(k);
        current[static_cast<std::size_t>(k)] = variable.getCurrentValue();
        if (k < point.Size())
            variable.setCurrentValue(point(k));
    }
    Vector u(n);
    const int result = model.transformation().transform_x_to_u(u);
    // The old values are restored before the result is checked, so a failed transformation leaves
    // the domain unchanged too.
    for (int k = 0; k < n; ++k)
        domain.getRandomVariablePtrFromIndex(k)->setCurrentValue(
            current[static_cast<std::size_t>(k)]);
    if (result < 0) {
        report("could not transform the design point from x to u", "\n");
        return std::nullopt;
    }
    return u;
}

std::optional<CurvatureFrame> CurvatureFrame::at(const Vector& designPoint, const Matrix& hessian,
                                                 ModelAtPoint& model, GradientEvaluator& gradient) {
    const int n = designPoint.Size();
    CurvatureFrame frame;
    Vector alpha = designPoint;
    alpha /= designPoint.Norm();
    FindCurvatures::computeRotationMatrix(alpha, frame.rotation);

    // The gradient in standard normal space at the design point, as the search forms it.
    if (!model.apply(designPoint) || !model.run()) {
        report("could not run the model at the design point to find the gradient", "\n");
        return std::nullopt;
    }
    if (gradient.computeGradient(model.value()) < 0) {
        report("could not compute gradients of the limit-state function at the design point", "\n");
        return std::nullopt;
    }
    ReliabilityDomain& domain = model.reliabilityDomain();
    const Vector& byParameter = gradient.getGradient();
    Vector gradientX(n);
    // The gradient is ordered by parameter, not by random variable, so each entry is looked up. A
    // variable without a matching parameter keeps a zero entry.
    for (int k = 0; k < n; ++k) {
        const int position = domain.getParameterIndexFromRandomVariableIndex(k);
        if (position >= 0 && position < byParameter.Size())
            gradientX(k) = byParameter(position);
    }
    Matrix jacobian(n, n);
    if (model.transformation().getJacobian_x_to_u(jacobian) < 0) {
        report("could not transform Jacobian from x to u.", "\n");
        return std::nullopt;
    }
    Vector gradientU(n);
    // Chain rule: the transposed Jacobian turns derivatives by x into derivatives by u.
    gradientU.addMatrixTransposeVector(0.0, jacobian, gradientX, 1.0);
    frame.gradientNorm = gradientU.Norm();
    // Written as a negated comparison so that a NaN norm is rejected as well; it would pass a test
    // for <= 0.
    if (!(frame.gradientNorm > 0.0)) {
        report("the norm of the gradient at the design point is zero", "\n");
        return std::nullopt;
    }

    const Matrix& R = frame.rotation;
    const Matrix RH = R * hessian;
    frame.reducedHessian = Matrix(n - 1, n - 1);
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1; ++j) {
            // Entry (i, j) of R H R^T, summed without forming the transpose. The last row and
            // column are left out, which leaves only curvature across the last axis of the rotated
            // frame.
            double entry = 0.0;
            for (int k = 0; k < n; ++k)
                entry += RH(i, k) * R(j, k);
            frame.reducedHessian(i, j) = entry / frame.gradientNorm;
        }
    return frame;
}

std::vector<PrincipalDirection> principalDirections(const CurvatureFrame& frame, int count) {
    const int n = frame.rotation.noRows();
    MatrixOperations operations(frame.reducedHessian);
    // The eigenvector has n - 1 entries; the last one of the extended vector stays zero, so the
    // direction has no part along the last row of the rotation. The result is a copy and outlives
    // a later eigen analysis.
    const auto pair = [&](int mode) {
        const Vector& e = operations.getEigenVector(mode);
        Vector extended(n);
        for (int k = 0; k < n - 1; ++k)
            extended(k) = e(k);
        Vector direction(n);
        direction.addMatrixTransposeVector(0.0, frame.rotation, extended, 1.0);
        return PrincipalDirection{operations.getEigenvalue(mode), direction};
    };
    // Moves eigenpair j into the list where its absolute curvature first exceeds one already there.
    std::vector<PrincipalDirection> selected;
    // Position p only moves forward and each insertion drops the last entry, so the list keeps its
    // length. With eigenvalues -5, 1, 3 and a count of 2, the list starts as -5, 1; mode 3
    // replaces 1, and mode 2 then finds no place and ends the loop.
    const auto merge = [&](int from, int to) {
        std::size_t p = 0;
        for (int j = from; j >= to; --j) {
            const double magnitude = std::abs(operations.getEigenvalue(j));
            while (p < selected.size() && std::abs(selected[p].curvature) >= magnitude)
                ++p;
            if (p == selected.size())
                break;
            selected.pop_back();
            selected.insert(selected.begin() + static_cast<std::ptrdiff_t>(p), pair(j));
            ++p;
        }
    };
    // With few directions wanted, only the two ends of the spectrum are computed. For n = 8 and a
    // count of 3 these are modes 1 to 3 and 5 to 7, which cannot overlap; otherwise all modes are
    // computed at once.
    if (2 * count < n - 1) {
        operations.performEigenAnalysis(1, count);
        for (int k = 1; k <= count; ++k)
            selected.push_back(pair(k));
        operations.performEigenAnalysis(n - count, n - 1);
        merge(n - 1, n - count);
    } else {
        operations.performEigenAnalysis(1, n - 1);
        for (int k = 1; k <= count; ++k)
            selected.push_back(pair(k));
        merge(n - 1, 2);
    }
    return selected;
}

} // namespace velmora
