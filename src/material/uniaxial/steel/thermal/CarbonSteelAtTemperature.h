#pragma once

namespace velmora {

/// The properties of carbon steel at a temperature rise t above an ambient 20 degrees Celsius,
/// after EN 1993-1-2: the reduction factors of the effective yield strength and of the slope of
/// the linear elastic range, and the free thermal elongation.
struct CarbonSteelAtTemperature {
    double ky = 1; ///< on the yield strength
    double kE = 1; ///< on the modulus
    double elongation = 0;
};

/// The update that the thermal sections ask of a heated steel. Beyond t = 1180 it prints "the
/// temperature is invalid" once for the factors and once for the elongation, and gives false:
/// the properties then stay as they were.
bool carbonSteelAt(double t, CarbonSteelAtTemperature& properties);

/// The current strength and modulus of a heated steel: the ambient ones scaled by the factors.
struct HeatedSteel {
    double fy = 0;
    double E0 = 0;
    double elongation = 0;

    /// Scales the ambient values to the temperature rise t; beyond the table nothing changes.
    void heat(double t, double fyAmbient, double E0Ambient);
};

} // namespace velmora
