#pragma once

#include "material/nd/soil/MultiYieldParameters.h"
#include "material/nd/soil/T2Vector.h"

#include <vector>

namespace velmora::soil {

// What the two multi-yield materials of nested von Mises surfaces share: the checks of their
// parameters, the surface set of their backbone or user curve, and the motion of the surfaces in
// a stress update.

/// What all copies of one material command share.
struct VonMisesEntry {
    int loadStage = 0;
    int dimension = 0;
    double rho = 0;
    double frictionAngle = 0;
    double peakShearStra = 0;
    double refPressNeg = 0; ///< -refPress
    double cohesion = 0;
    double pressDependCoe = 0;
    int numberOfSurfaces = 0;
    double apexPress = 0; ///< the shift of the pressure axis due to cohesion
};

/// Where the checks and the backbones of the two materials differ.
struct VonMisesRules {
    const char* name; ///< in the messages
    /// More surfaces than `surfaceCap` are cut to it; else only a warning names that count, and
    /// a count beyond `maxSurfaces` is refused.
    bool capsSurfaces;
    int surfaceCap;
    int maxSurfaces;
    /// A pressure coefficient without a friction angle is reset to zero.
    bool pressDependNeedsFriction;
    /// Without a friction angle the strength is the cohesion, else 2 sqrt(2) / 3 of it.
    bool cohesionIsStrength;
    /// Surface i of the backbone stands at i steps of strength / n, else at i strength / n.
    bool stepsByIncrement;
    /// The apex pressure of a fitted curve is at least 0.01 times the reference pressure, else
    /// 0.01.
    bool relativeApexFloor;
    /// Writes the backbone to "init_surface.out" and reports the strength of a fitted curve.
    bool echoesBackbone;
};

/// Checks the parameters `p` and settles those that are reset with a warning.
void settleParameters(MultiYieldParameters& p, const VonMisesRules& rules);

/// The entry of settled parameters, before its surface set is built.
VonMisesEntry entryOf(const MultiYieldParameters& p);

/// The surface set of the backbone of shear modulus `G`, or of the user curve, which sets the
/// apex pressure (and with a curve the friction angle and cohesion) of `entry`. A curve that
/// cannot be fitted abandons the command with the material `tag`.
std::vector<MultiYieldSurface> buildSurfaces(int tag, VonMisesEntry& entry, double G,
                                             const std::vector<double>& curve,
                                             const VonMisesRules& rules);

/// 3/2 (s - a):(s - a) - size² of the deviator s of `stress` on `surface`.
double yieldFunction(const T2Vector& stress, const MultiYieldSurface& surface);

/// Scales the deviator of `stress` about the centre of surface `j` onto it, or, on the outermost
/// surface `n`, about the origin.
void scaleDeviatorToSurface(T2Vector& stress, const std::vector<MultiYieldSurface>& surfaces, int j,
                            int n);

/// Centres the surfaces inside the active one `m` on the line from the committed deviator `s` to
/// its centre, so that each touches it at `s`.
void recenterInnerSurfaces(std::vector<MultiYieldSurface>& surfaces, int m, const Vector6& s);

/// How the active surface moves: by `y` times `direction`, where it `moves`, with the roots and
/// coefficients that fix the motion.
struct SurfaceMotion {
    bool moves = false;
    double x = 0; ///< where the line from the centre through the stress meets the next surface
    double y = 0;
    double P = 0, Q = 0; ///< of the equation of `y`
    Vector6 direction = Vector6::Zero();
};

/// The motion of the active surface `m` below the outermost `n` along the line that keeps it
/// inside the next one, so that the trial deviator `s` is on both. A remainder of the active
/// surface's equation below `zeroRemainder` counts as zero. A motion that has no solution abandons
/// the command with the material's `name`.
SurfaceMotion activeSurfaceMotion(const std::vector<MultiYieldSurface>& surfaces, int m, int n,
                                  const Vector6& s, const char* name, double zeroRemainder);

/// Moves the active surface by its `activeSurfaceMotion`.
void moveActiveSurface(std::vector<MultiYieldSurface>& surfaces, int m, int n, const Vector6& s,
                       const char* name, double zeroRemainder);

/// The derivatives, by one parameter, of what the motion of the active surface starts from.
struct SurfaceSensitivity {
    Vector6 stress = Vector6::Zero();     ///< of the trial deviator
    Vector6 center = Vector6::Zero();     ///< of the active surface
    Vector6 nextCenter = Vector6::Zero(); ///< of the surface outside it
    double size = 0, nextSize = 0;
};

/// The derivative of the centre to which `motion` moves the active surface `m` of `surfaces`
/// (before the motion) for the trial deviator `s`, given the derivatives `d` of what it starts
/// from.
Vector6 movedCenterSensitivity(const SurfaceMotion& motion,
                               const std::vector<MultiYieldSurface>& surfaces, int m,
                               const Vector6& s, const SurfaceSensitivity& d);

} // namespace velmora::soil
