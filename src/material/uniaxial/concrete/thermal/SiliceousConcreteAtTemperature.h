#pragma once

namespace velmora {

/// The compressive properties of siliceous-aggregate concrete at a temperature rise t above an
/// ambient 20 degrees Celsius, after EN 1992-1-2 Table 3.1: the reduction of the strength, and
/// the magnitudes of the strain at the strength and of the ultimate strain.
struct SiliceousConcreteAtTemperature {
    double kc = 1;
    double epsc1 = 0.0025;
    double epscu1 = 0.02;
};

/// The table interpolated linearly in t; its first row for t <= 0. False beyond t = 1080, where
/// the table ends.
bool siliceousConcreteAt(double t, SiliceousConcreteAtTemperature& properties);

/// The free thermal elongation of siliceous concrete. False beyond t = 1180.
bool siliceousConcreteElongation(double t, double& elongation);

} // namespace velmora
