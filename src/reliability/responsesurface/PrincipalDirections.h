#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class GradientEvaluator;
class ModelAtPoint;

/// What the commands of the analyses around a design point read from their files and options.
struct DesignPointInputs {
    std::string outputFileName;
    /// In the space of the random variables.
    std::optional<Vector> designPoint;
    /// The number of principal directions.
    int ndir = 1;
    std::optional<Vector> gridInfo;
    /// In standard normal space.
    std::optional<Matrix> hessian;
    std::string hessianFileName;
};

/// The curvature of the limit-state surface at the design point along one principal direction.
struct PrincipalDirection {
    double curvature = 0.0;
    Vector direction;
};

/// The rotation R of standard normal space whose last row is the unit design-point direction,
/// and the reduced Hessian: the leading (n-1) x (n-1) block of R H R^T / |grad_u g|, with H the
/// Hessian in standard normal space and the gradient from the evaluator at the design point.
struct CurvatureFrame {
    Matrix rotation;
    Matrix reducedHessian;
    double gradientNorm = 0.0;

    /// None, after a message, when the model cannot be run at the design point or its gradient
    /// is zero.
    static std::optional<CurvatureFrame> at(const Vector& designPoint, const Matrix& hessian,
                                            ModelAtPoint& model, GradientEvaluator& gradient);
};

/// The `count` principal directions of largest absolute curvature, largest first, from the
/// eigenpairs of the reduced Hessian: the lowest modes merged with the highest ones. A direction is
/// R^T [e; 0], the eigenvector extended by a 0 and turned back into standard normal space.
std::vector<PrincipalDirection> principalDirections(const CurvatureFrame& frame, int count);

/// The design point in standard normal space, of the random variables put at `point` for the
/// transformation and then put back; none, after a message, when it cannot be transformed.
std::optional<Vector> standardNormalPoint(ModelAtPoint& model, const Vector& point);

} // namespace velmora
