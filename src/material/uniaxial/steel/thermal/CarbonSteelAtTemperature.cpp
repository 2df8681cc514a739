/*
 * Turns a temperature rise into strength and modulus factors by interpolating a table, and into a
 * free elongation by piecewise formulas. carbonSteelAt writes both into the caller's struct;
 * HeatedSteel::heat applies the factors to the ambient values, so repeated heating does not
 * compound earlier factors.
 */
#include "material/uniaxial/steel/thermal/CarbonSteelAtTemperature.h"

#include "core/Error.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

struct FactorRow {
    double t; ///< the rise above 20 degrees
    double ky;
    double kE;
};

// EN 1993-1-2 Table 3.1, carbon steel, at 100, 200 ... 1200 degrees.
constexpr std::array<FactorRow, 12> factorTable{{
    {80, 1.00, 1.0000},
    {180, 1.00, 0.9000},
    {280, 1.00, 0.8000},
    {380, 1.00, 0.7000},
    {480, 0.78, 0.6000},
    {580, 0.47, 0.3100},
    {680, 0.23, 0.1300},
    {780, 0.11, 0.0900},
    {880, 0.06, 0.0675},
    {980, 0.04, 0.0450},
    {1080, 0.02, 0.0225},
    {1180, 0.00, 0.0000},
}};

constexpr double lastRise = 1180;

void reportInvalid() {
    report("the temperature is invalid\n");
}

} // namespace

// Each interval of the table is closed at its upper end.
bool carbonSteelAt(double t, CarbonSteelAtTemperature& properties) {
    bool valid = true;
    if (t <= factorTable.front().t) {
        properties.ky = properties.kE = 1;
    } else if (t <= lastRise) {
        std::size_t upper = 1;
        // Ends inside the table because t is at most lastRise, which must equal the last row's t.
        // For t = 430, upper becomes 4 and share 0.5, between the rows 380 and 480, giving ky =
        // 0.89 and kE = 0.65.
        while (t > factorTable[upper].t)
            ++upper;
        const FactorRow& a = factorTable[upper - 1];
        const FactorRow& b = factorTable[upper];
        const double share = (t - a.t) / (b.t - a.t);
        properties.ky = a.ky + share * (b.ky - a.ky);
        properties.kE = a.kE + share * (b.kE - a.kE);
    } else {
        reportInvalid();
        valid = false;
    }

    const double theta = t + 20;
    if (t <= 1)
        properties.elongation = 1.2164e-5 * t;
    else if (t <= 730)
        properties.elongation = 1.2e-5 * theta + 4e-9 * theta * theta - 2.416e-4;
    else if (t <= 840)
        properties.elongation = 0.011;
    else if (t <= lastRise)
        properties.elongation = 2e-5 * theta - 0.0062;
    else
        reportInvalid();
    return valid;
}

void HeatedSteel::heat(double t, double fyAmbient, double E0Ambient) {
    CarbonSteelAtTemperature properties;
    // Seeded with the present value, because it is written back even when the call fails and
    // leaves the struct alone.
    properties.elongation = elongation;
    if (carbonSteelAt(t, properties)) {
        fy = fyAmbient * properties.ky;
        E0 = E0Ambient * properties.kE;
    }
    elongation = properties.elongation;
}

} // namespace velmora
