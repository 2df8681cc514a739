/*
 * Judges a trial step by comparing the real change of the merit function with a share of the
 * change that its slope predicts. The penalty c is refreshed at the old point first, and both
 * merit values then use it.
 */
#include "reliability/designpoint/MeritFunctionCheck.h"

#include <cmath>

namespace velmora {

int AdkZhangMeritFunctionCheck::updateMeritParameters(const Vector& u, double, const Vector& grad_G,
                                                      int reschk) {
    c = u.Norm() / grad_G.Norm();
    // With a norm ratio of 2, multi = 2 and add = 10, c becomes 14; a reschk of -2 keeps the bare
    // 2.
    if (reschk != -2)
        c = c * multi + add;
    return 0;
}

double AdkZhangMeritFunctionCheck::getMeritFunctionValue(const Vector& u, double g, const Vector&) {
    return 0.5 * u.dot(u) + std::fabs(g) * c;
}

// Accepted when (u.d + sign(g) c grad.d) s factor >= M_new - M_old.
int AdkZhangMeritFunctionCheck::check(const Vector& u_old, double g_old, const Vector& grad_G_old,
                                      double stepSize, const Vector& stepDirection, double g_new,
                                      int reschk) {
    updateMeritParameters(u_old, g_old, grad_G_old, reschk);
    Vector u_new = u_old;
    u_new.addVector(1.0, stepDirection, stepSize);
    const double meritOld = getMeritFunctionValue(u_old, g_old, grad_G_old);
    const double meritNew = getMeritFunctionValue(u_new, g_new, grad_G_old);
    // Avoids 0 / 0 when the old point lies exactly on the surface.
    const double sign = g_old == 0.0 ? 1.0 : g_old / std::fabs(g_old);
    const double slope = u_old.dot(stepDirection) + sign * c * grad_G_old.dot(stepDirection);
    return slope * (stepSize * factor) >= meritNew - meritOld ? 0 : -1;
}

} // namespace velmora
