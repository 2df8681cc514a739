/*
 * Steps a concrete stress-strain law, with compression negative and no stress in tension, by one
 * strain increment per call. NLU014 wraps the host's arrays in Law, reads the last strain and
 * stress from them, and sends a negative increment to compress() and a positive one to extend().
 * Those two choose a curve by the stored branch number, and the curve methods set stress and
 * tangent. Plastic strain, target point and cycle count are changed in place in the host's arrays,
 * so repeating a step needs the earlier values put back first.
 */
#include "material/uniaxial/external/NLU014.h"

#include <algorithm>
#include <cmath>

namespace {

// The law's constants as the single-precision values it was written with.
constexpr double strainSmall = 0.001f;
constexpr double strainLarge = 0.0035f;
constexpr double strainShift = 0.00235f;
constexpr double plasticSmall = 0.43f;
constexpr double targetLarge = 0.92f;
constexpr double plasticLarge = 0.94f;
constexpr double earlyCycles = 0.945f;
constexpr double tenth = 0.1f;
constexpr double fifth = 0.2f;
constexpr double fourFifths = 0.8f;
constexpr double cycleRatio = 0.7f;

// Gives 0.965 for cycle 3, 0.97 for cycle 4 and about 1 at cycle 10. Later cycles would exceed 1,
// so countCycle() caps the factors it builds from this.
double laterCycles(int k) {
    return static_cast<double>(0.965f + 0.005f * static_cast<float>(k - 3));
}

/// The state arrays of the host, counted from 1.
struct Law {
    const double* data;
    double* realState;
    int* integerState;
    double stress = 0;
    double tangent = 0;
    double e = 0, e0 = 0, s0 = 0;

    double& r(int i) const { return realState[i - 1]; }
    int& k(int i) const { return integerState[i - 1]; }

    double& plasticStrain() const { return r(9); }
    double& targetStrain() const { return r(6); }
    double& targetStress() const { return r(10); }
    double& reloadSlope() const { return r(11); }
    // Branch codes: 8 not yet compressed, 1 envelope, 2 open gap at zero stress, 3 unloading
    // parabola, 4 reloading line, 5 gap closing, 6 going back along the parabola to the reversal
    // point, 7 on the reloading line past the target strain.
    int& branch() const { return k(1); }
    int& unloadFrom() const { return k(3); }

    void zero() { stress = tangent = 0; }

    // The slope starts at Ec, and at e = eps0 the power term is 1, so the stress is fc and the
    // tangent 0. The strain must have the sign of eps0, because a negative x has no real power for
    // a fractional n.
    void envelope() {
        const double Ec = data[0], fc = data[1], eps0 = data[2];
        const double n = Ec * eps0 / (Ec * eps0 - fc);
        const double x = e / eps0;
        const double p = std::pow(x, n);
        stress = fc * n * x / (n - 1 + p);
        tangent = fc / eps0 * n * (n - 1) * (1 - p) / ((n - 1 + p) * (n - 1 + p));
    }

    // Runs from Sp at Ep down to zero stress at the plastic strain, where the slope is zero too,
    // so it joins the open gap smoothly.
    void parabola(double Ep, double Sp) {
        const double span = Ep - plasticStrain();
        const double x = (e - plasticStrain()) / span;
        stress = Sp * x * x;
        tangent = 2 * Sp * (e - plasticStrain()) / (span * span);
    }

    // Covers the first fifth of the way from plastic to target strain. At x = 0.2 it gives 2.5 *
    // 0.04 = 0.1 of r(16), the stress at which the reloading line set up in compress() takes over.
    void closing() {
        const double span = targetStrain() - plasticStrain();
        const double x = (e - plasticStrain()) / span;
        stress = 2.5 * r(16) * x * x;
        tangent = 5 * r(16) * (e - plasticStrain()) / (span * span);
    }

    void straight() {
        stress = targetStress() + reloadSlope() * (e - targetStrain());
        tangent = reloadSlope();
    }

    // Follows whichever of line and envelope is less compressive. Once the envelope is, the law
    // returns to branch 1, and the stress and tangent that envelope() has just set stand.
    void beyondTarget() {
        const double line = targetStress() + reloadSlope() * (e - targetStrain());
        envelope();
        if (line > stress) {
            stress = line;
            tangent = reloadSlope();
        } else {
            branch() = 1;
            unloadFrom() = 7;
        }
    }

    void reloading() {
        if (e < targetStrain()) {
            branch() = 7;
            beyondTarget();
        } else {
            straight();
        }
    }

    void closingGap() {
        if (e < targetStrain()) {
            branch() = 7;
            beyondTarget();
        } else if (e <= fifth * targetStrain() + fourFifths * plasticStrain()) {
            branch() = 4;
            straight();
        } else {
            branch() = 5;
            closing();
        }
    }

    void pastReversal() {
        const int from = unloadFrom();
        if (from != 7 && from != 4) {
            branch() = 1;
            unloadFrom() = 3;
            envelope();
            return;
        }
        // Compressing past the reversal point cancels that unloading, so the cycle countCycle()
        // counted for it is taken back from the copies saved there. The test must match the one in
        // extend(), or values would be restored that were never saved.
        if (r(13) == 0 && r(17) >= cycleRatio) {
            k(2) = k(4);
            plasticStrain() = r(15);
            targetStress() = r(16);
        }
        branch() = from;
        unloadFrom() = 3;
        if (from == 7)
            beyondTarget();
        else
            reloading();
    }

    void compress() {
        switch (branch()) {
        case 8:
            if (e >= 0) {
                zero();
            } else {
                branch() = 1;
                unloadFrom() = 8;
                envelope();
            }
            break;
        case 1: envelope(); break;
        case 2:
            if (e >= plasticStrain()) {
                zero();
                break;
            }
            // The gap closes here. The slope is fixed once, from a tenth of r(16) at a fifth of
            // the way to the target, and r(13) = 0 records that reloading began at zero stress,
            // which lets the next unloading count as a cycle.
            unloadFrom() = 2;
            reloadSlope() =
                (targetStress() - tenth * r(16)) /
                (targetStrain() - fifth * targetStrain() - fourFifths * plasticStrain());
            r(14) = plasticStrain();
            r(13) = 0;
            closingGap();
            break;
        case 5: closingGap(); break;
        case 4: reloading(); break;
        case 7: beyondTarget(); break;
        case 3:
            // Once unloading has released at least a quarter of r(5), reloading heads straight
            // from the present point to the target. With r(5) = r(7) = -20, a stress of -14 has
            // released 6, more than 5, and takes the line; at -16 it goes back along the parabola.
            if (std::abs(0.25 * r(5)) <= std::abs(s0 - r(7))) {
                reloadSlope() = (targetStress() - s0) / (targetStrain() - e0);
                r(14) = e0;
                r(13) = s0;
                branch() = 4;
                unloadFrom() = 3;
                reloading();
            } else if (e > r(8)) {
                branch() = 6;
                parabola(r(8), r(7));
            } else {
                pastReversal();
            }
            break;
        case 6:
            if (e > r(8))
                parabola(r(8), r(7));
            else
                pastReversal();
            break;
        default: zero();
        }
    }

    /// Opens the gap once the strain passes the plastic strain, or follows the parabola through P.
    void toPlastic(double Ep, double Sp) {
        if (e >= plasticStrain()) {
            branch() = 2;
            unloadFrom() = 3;
            zero();
        } else {
            parabola(Ep, Sp);
        }
    }

    void countCycle(double ratio) {
        // The values from before the count are kept so that pastReversal() can undo it.
        k(4) = k(2);
        const int cycle = ++k(2);
        r(15) = plasticStrain();
        r(16) = targetStress();
        // An incomplete reload does less harm: a ratio of 0.7 adds 0.06 to both factors, a full
        // one adds nothing.
        const double rest = fifth * (1 - std::min(1.0, ratio));
        const double a = (cycle <= 2 ? earlyCycles : laterCycles(cycle)) + rest;
        // With w = 0.945 the plastic strain moves 5.5 percent of the way to the target strain; a
        // target smaller in size than 0.001 leaves it in place.
        const double w = targetStrain() > -strainSmall ? 1 : std::min(1.0, a);
        plasticStrain() = w * plasticStrain() + (1 - w) * targetStrain();
        const bool shallow = targetStrain() > -strainLarge;
        // For cycle 2 the multiplier is 22, so a target strain of -0.002 keeps 0.978 of the target
        // stress. At -0.0035 it gives 0.945, which meets the constant used beyond.
        double b;
        if (cycle <= 2)
            b = shallow ? 1 + (targetStrain() + strainSmall) *
                                  static_cast<double>(42.0f - 10.0f * static_cast<float>(cycle))
                        : earlyCycles;
        else
            b = shallow ? 1 + (targetStrain() + strainSmall) *
                                  static_cast<double>(20.0f - 2.0f * static_cast<float>(cycle))
                        : laterCycles(cycle);
        targetStress() = targetStress() * std::min(1.0, rest + b);
    }

    void extend() {
        switch (branch()) {
        case 1:
            k(2) = 1;
            k(4) = 1;
            unloadFrom() = 1;
            branch() = 3;
            r(5) = r(7) = r(13) = r(16) = s0;
            targetStrain() = r(8) = r(14) = e0;
            r(17) = 0;
            // The size of the strain left behind picks the rule. From -0.002 the plastic strain is
            // 0.43 * -0.001 = -0.00043 and the target stress 0.968 of s0. Both stress rules give
            // 0.92 at -0.0035.
            if (e0 > -strainSmall) {
                plasticStrain() = 0;
                targetStress() = s0;
            } else if (e0 > -strainLarge) {
                plasticStrain() = plasticSmall * (e0 + strainSmall);
                targetStress() = (32 * (e0 + strainSmall) + 1) * s0;
            } else {
                plasticStrain() = plasticLarge * (e0 + strainShift);
                targetStress() = targetLarge * s0;
            }
            r(15) = plasticStrain();
            toPlastic(e0, s0);
            break;
        case 3:
        case 6:
            if (e >= plasticStrain()) {
                toPlastic(e0, s0);
            } else {
                branch() = 3;
                parabola(r(8), r(7));
            }
            break;
        case 5:
            if (e >= plasticStrain()) {
                branch() = 2;
                zero();
            } else {
                closing();
            }
            break;
        case 4:
        case 7: {
            r(7) = s0;
            r(8) = e0;
            if (branch() == 7) {
                targetStrain() = e0;
                targetStress() = s0;
                r(5) = s0;
            }
            unloadFrom() = branch();
            const double ratio = (e0 - plasticStrain()) / (targetStrain() - plasticStrain());
            r(17) = ratio;
            branch() = 3;
            // A cycle counts only if reloading began at zero stress and covered at least 0.7 of
            // the way to the target. On branch 7 the target has just moved to e0, so the ratio is
            // 1.
            if (r(13) == 0 && ratio >= cycleRatio)
                countCycle(ratio);
            toPlastic(e0, s0);
            break;
        }
        default: zero();
        }
    }
};

} // namespace

extern "C" void NLU014(void*, void*, void*, void*, void*, void*, void*, const double* data,
                       int* realCount, double* real, int* integerCount, int* integer,
                       const double* increment, double* stressIncrement, double* tangent, void*,
                       void*, void*, const int* mode) {
    if (*mode == 1) {
        *realCount = 17;
        *integerCount = 4;
        // r(2) and r(3), the strain and stress the first increment starts from, keep what the host
        // put there.
        real[0] = *tangent;
        std::fill(real + 3, real + 17, 0.0);
        integer[0] = 8;
        integer[1] = 1;
        integer[2] = 8;
        integer[3] = 1;
        return;
    }
    Law law{data, real, integer};
    const double de = *increment;
    // Leaves before any state changes and repeats the tangent of the last increment.
    if (de == 0) {
        *stressIncrement = 0;
        *tangent = law.r(12);
        return;
    }
    law.e0 = law.r(2);
    law.s0 = law.r(3);
    law.e = law.e0 + de;
    if (de < 0)
        law.compress();
    else
        law.extend();
    law.r(2) = law.e;
    law.r(3) = law.stress;
    law.r(4) = de;
    law.r(12) = law.tangent;
    *stressIncrement = law.stress - law.s0;
    *tangent = law.tangent;
}
