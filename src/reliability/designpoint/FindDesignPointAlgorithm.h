#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

class GradientEvaluator;

/// The search for the design point of the active limit-state function: the point on g(u) = 0
/// closest to the origin of the standard normal space. The results belong to the search and
/// hold until its next call.
class FindDesignPointAlgorithm {
public:
    /// What `findDesignPoint` gives when g or its gradient could not be evaluated at all.
    static constexpr int evaluationFailed = -2;

    virtual ~FindDesignPointAlgorithm() = default;

    virtual int gradientStandardNormal(double g) = 0;
    /// 1 when a design point was accepted, -1 when none was found, `evaluationFailed` when
    /// the model or the limit-state function could not be evaluated.
    virtual int findDesignPoint() = 0;
    virtual const Vector& get_x() const = 0;
    virtual const Vector& get_u() const = 0;
    virtual const Vector& get_alpha() const = 0;
    virtual const Vector& get_gamma() const = 0;
    virtual int getNumberOfSteps() const = 0;
    /// The curvature of the limit-state surface measured by the last step, positive where it
    /// bends away from the origin; NaN where the step measured none.
    virtual double getCurvature() const = 0;
    virtual const Vector& getLastSearchDirection() const = 0;
    virtual double getFirstGFunValue() const = 0;
    virtual double getLastGFunValue() const = 0;
    virtual const Vector& getGradientInStandardNormalSpace() const = 0;
    virtual const Vector& getGradientInXSpace() const = 0;
    virtual int getNumberOfEvaluations() const = 0;

    // What a search of the time-variant analyses adds.
    virtual int getNumberOfSensAna();
    /// The gradient evaluator that the search uses, or null when it has none of its own.
    virtual const GradientEvaluator* getGradientEvaluator() const { return nullptr; }
    virtual double get_check1_init();
    virtual double get_check2_init();
    virtual double get_check1_conv();
    virtual double get_check2_conv();
    virtual void set_u(Vector& u);
    virtual void set_x(Vector& x);
    virtual double get_beta();
    virtual Matrix getJacobian_x_u();
};

} // namespace velmora
