/*
 * Looks up the strength ratio and strains of heated concrete by linear interpolation in a table,
 * and its free elongation by a piecewise formula, leaving the output untouched when the
 * temperature is out of range.
 */
#include "material/uniaxial/concrete/thermal/SiliceousConcreteAtTemperature.h"

#include <cstddef>
#include <iterator>

namespace velmora {

namespace {

struct Row {
    double theta; ///< degrees Celsius
    SiliceousConcreteAtTemperature properties;
};

// Rows must stay in ascending order of theta, as the lookup stops at the first upper row that
// reaches it.
constexpr Row table[] = {
    {20, {1.00, 0.0025, 0.0200}},  {100, {1.00, 0.0040, 0.0225}},  {200, {0.95, 0.0055, 0.0250}},
    {300, {0.85, 0.0070, 0.0275}}, {400, {0.75, 0.0100, 0.0300}},  {500, {0.60, 0.0150, 0.0325}},
    {600, {0.45, 0.0250, 0.0350}}, {700, {0.30, 0.0250, 0.0375}},  {800, {0.15, 0.0250, 0.0400}},
    {900, {0.08, 0.0250, 0.0425}}, {1000, {0.04, 0.0250, 0.0450}}, {1100, {0.01, 0.0250, 0.0475}},
};

constexpr double ambient = 20;

} // namespace

bool siliceousConcreteAt(double t, SiliceousConcreteAtTemperature& properties) {
    const double theta = t + ambient;
    if (theta <= table[0].theta) {
        properties = table[0].properties;
        return true;
    }
    for (std::size_t i = 1; i < std::size(table); ++i) {
        const Row &lower = table[i - 1], &upper = table[i];
        if (!(theta <= upper.theta))
            continue;
        // For t = 130, theta is 150 and the share 0.5, so kc is 0.975 and epsc1 is 0.00475.
        const double share = (theta - lower.theta) / (upper.theta - lower.theta);
        const auto between = [share](double a, double b) { return a + (b - a) * share; };
        const SiliceousConcreteAtTemperature& a = lower.properties;
        const SiliceousConcreteAtTemperature& b = upper.properties;
        properties = {between(a.kc, b.kc), between(a.epsc1, b.epsc1), between(a.epscu1, b.epscu1)};
        return true;
    }
    return false;
}

bool siliceousConcreteElongation(double t, double& elongation) {
    // The limits below are in t, the cubic in theta. The pieces meet: both give 9.213e-6 at t = 1
    // and 0.014009 at t = 680.
    const double theta = t + ambient;
    if (t <= 1)
        elongation = 9.213e-6 * t;
    else if (t <= 680)
        elongation = 2.3e-11 * theta * theta * theta + 9e-6 * theta - 1.8e-4;
    else if (t <= 1180)
        elongation = 0.014009;
    else
        return false;
    return true;
}

} // namespace velmora
