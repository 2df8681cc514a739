#pragma once

#include <tuple>

namespace velmora {

/// A circular bearing of rubber layers bonded to steel shims, with an optional central core, and
/// the stiffnesses and strengths that follow from its dimensions. The formulas take pi as 3.14159.
struct LaminatedPad {
    struct Dimensions {
        double G = 0, K = 0; ///< the shear and bulk moduli of the rubber
        double D1 = 0;       ///< the inner diameter, of the core
        double D2 = 0;       ///< the outer diameter
        double ts = 0;       ///< the thickness of a shim
        double tr = 0;       ///< the thickness of a rubber layer
        double n = 0;        ///< the number of layers
        double tc = 0;       ///< the thickness of the cover, which adds to the outer diameter

        auto fields() { return std::tie(G, K, D1, D2, ts, tr, n, tc); }
    };

    /// Over which the shape factor of a layer takes the bulging perimeter.
    enum class ShapeFactor {
        OuterPerimeter, ///< (D2^2 - D1^2) / (4 D2 tr)
        Annulus,        ///< (D2 - D1) / (4 tr)
    };

    double A = 0;  ///< the bonded area with the cover
    double S = 0;  ///< the shape factor of a layer
    double Ec = 0; ///< the compression modulus
    double I = 0;  ///< the moment of inertia of the bonded area
    double rg = 0; ///< its radius of gyration
    double Tr = 0; ///< the total rubber thickness
    double h = 0;  ///< the height of rubber and shims
    double Kv0 = 0;
    double Fcr = 0; ///< the buckling force, negative
    double Fc = 0;  ///< the cavitation force
    double kt = 0, kr = 0;

    static LaminatedPad from(const Dimensions& dimensions, ShapeFactor rule);
};

/// The axial state of a pad that only commits change: the vertical stiffness, which softens with
/// the horizontal displacement, the cavitation strength, which the largest tension lowers, and the
/// buckling force, which the overlap of the plates lowers.
struct AxialDamage {
    double Kv = 0;
    double uc = 0; ///< the deformation at cavitation
    double umax = 0, Fcn = 0;
    double Ar = 0; ///< the overlap of the top and bottom plates
    double Fcrn = 0, Fcrmin = 0, ucrn = 0;

    static AxialDamage initial(const LaminatedPad& pad);
    auto fields() { return std::tie(Kv, uc, umax, Fcn, Ar, Fcrn, Fcrmin, ucrn); }
};

/// Which of the axial effects a bearing takes.
struct AxialSwitches {
    bool cavitation = false;
    bool buckling = false;
    bool axialVaries = false; ///< the softening with the horizontal displacement
    /// At the cavitation deformation itself the force already follows the post-cavitation line.
    bool cavitatesAtOnset = false;
};

struct AxialResponse {
    double force = 0, tangent = 0;
};

/// The axial force and tangent at the deformation `u`, positive in tension. `kc` is the rate at
/// which the stiffness decays after cavitation.
AxialResponse axialResponse(const LaminatedPad& pad, const AxialDamage& damage, double kc,
                            AxialSwitches switches, double u);

/// Commits the axial deformation `u` at the horizontal displacement `drift`. `PhiM` is the
/// largest loss of cavitation strength and `ac` the rate of that loss.
void commitAxialDamage(const LaminatedPad& pad, AxialDamage& damage, AxialSwitches switches,
                       double PhiM, double ac, double D2, double u, double drift);

} // namespace velmora
