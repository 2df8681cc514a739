#pragma once

#include <tuple>

namespace velmora {

/// A Menegotto-Pinto curve fitted between two points of a reinforcing bar's hysteresis: it leaves
/// (eo, fo) with slope Eo and reaches (eb, fb) with slope Eb, with sharpness R, in natural strain
/// and stress.
struct FittedCurve {
    double R = 0;
    double fch = 0; ///< the stress where the curve's asymptotes meet
    double Q = 0;   ///< the share of Eo that the far asymptote keeps
    double Esec = 0;
    double eo = 0;
    double fo = 0;
    double Eo = 0;
    double eb = 0;
    double fb = 0;
    double Eb = 0;

    /// In record order.
    auto fields() { return std::tie(R, fch, Q, Esec, eo, fo, Eo, eb, fb, Eb); }

    double stress(double strain) const;
    double tangent(double strain) const;

    /// Finds fch and Q, and R where the one given is too blunt for the end slopes. Fails with a
    /// message when no finite fit is found.
    int fit();

private:
    /// Vanishes at the shape parameter a that makes the curve end with the slope Eb.
    double endSlopeMismatch(double a) const;
};

} // namespace velmora
