#pragma once

#include "core/Vector.h"

namespace velmora {

/// Whether a trial step of the design-point search decreases a merit function enough.
class MeritFunctionCheck {
public:
    virtual ~MeritFunctionCheck() = default;
    /// 0 when the step is accepted, -1 when not.
    virtual int check(const Vector& u_old, double g_old, const Vector& grad_G_old, double stepSize,
                      const Vector& stepDirection, double g_new, int reschk) = 0;
    virtual double getMeritFunctionValue(const Vector& u, double g, const Vector& grad_G) = 0;
    virtual int updateMeritParameters(const Vector& u, double g, const Vector& grad_G,
                                      int reschk) = 0;
};

/// The merit function u.u / 2 + c |g|, with the penalty c = |u| / |grad G| multi + add.
class AdkZhangMeritFunctionCheck final : public MeritFunctionCheck {
public:
    AdkZhangMeritFunctionCheck(double multi, double add, double factor)
        : multi(multi), add(add), factor(factor) {}

    int check(const Vector& u_old, double g_old, const Vector& grad_G_old, double stepSize,
              const Vector& stepDirection, double g_new, int reschk) override;
    double getMeritFunctionValue(const Vector& u, double g, const Vector& grad_G) override;
    int updateMeritParameters(const Vector& u, double g, const Vector& grad_G, int reschk) override;

private:
    double multi, add, factor;
    double c = 0.0;
};

} // namespace velmora
