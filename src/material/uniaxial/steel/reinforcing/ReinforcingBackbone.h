#pragma once

namespace velmora {

/// The monotonic curve of a reinforcing bar in natural strain and stress: elastic with a smooth
/// turn into the yield plateau, a short transition, then power-law hardening up to the ultimate
/// point and a straight line beyond it. It is odd in the strain.
struct ReinforcingBackbone {
    /// What the curve is made from, natural but for `esh` and `Esh`.
    struct Anchors {
        double fy = 0;  ///< yield stress
        double ey = 0;  ///< yield strain
        double Es = 0;  ///< elastic modulus
        double esu = 0; ///< ultimate strain
        double fsu = 0; ///< ultimate stress
        double esh = 0; ///< engineering strain at the onset of hardening
        double Esh = 0; ///< engineering modulus there
    };

    double p = 0;    ///< exponent of the hardening curve
    double eshN = 0; ///< onset of hardening, moved towards the yield strain by isotropic hardening
    double fshN = 0;
    double K = 0;    ///< hardening modulus at the onset, less fsu
    double fsi = 0;  ///< the line of slope fsu through the ultimate point, at the onset
    double Eyp = 0;  ///< slope of the yield plateau
    double fint = 0; ///< the plateau line at zero strain
    double ea = 0;   ///< start of the plateau-to-hardening transition
    double Ea = 0;   ///< slope at the end of the transition

    /// Places the onset of hardening for the hardening factor h (1: as given; less: nearer yield).
    void shape(const Anchors& anchors, double h);

    double stress(const Anchors& anchors, double strain) const;
    double tangent(const Anchors& anchors, double strain) const;

private:
    double stressBeyondZero(const Anchors& anchors, double strain) const;
};

} // namespace velmora
