#pragma once

namespace velmora {

class VLM_Stream;

/// The parameters of the Newmark and alpha family. Equilibrium is met with inertia at the fraction
/// `alphaI` of the step and all other forces at the fraction `alphaF`; `beta` and `gamma` are those
/// of Newmark's relations. The defaults are the average acceleration method.
struct AlphaParameters {
    double alphaI = 1.0, alphaF = 1.0, beta = 0.25, gamma = 0.5;

    /// The midpoint rule.
    static AlphaParameters midpoint() { return {0.5, 0.5, 0.25, 0.5}; }

    /// Hilber, Hughes and Taylor (1977); alpha between 2/3 and 1 is unconditionally stable.
    static AlphaParameters fromAlpha(double alpha);

    /// Chung and Hulbert (1993): second order, with the most damping of high frequencies.
    static AlphaParameters fromWeights(double alphaI, double alphaF);

    /// The same, from the spectral radius at infinite frequency.
    static AlphaParameters fromRhoInf(double rhoInf);

    /// The explicit form of Hulbert and Chung (1996), from the spectral radius at bifurcation.
    static AlphaParameters fromRhoB(double rhoB, double alphaF);

    bool isFinite() const;

    /// Each writes one line. With one alpha, that is `alphaF`.
    void print(VLM_Stream& stream, const char* inertiaLabel = "alphaI") const;
    void printWithOneAlpha(VLM_Stream& stream) const;
    void printGammaAndBeta(VLM_Stream& stream) const;
};

} // namespace velmora
