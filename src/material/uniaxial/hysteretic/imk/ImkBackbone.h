#pragma once

#include "core/stream/VLM_Stream.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <tuple>

namespace velmora {

/// The strain and stress of an IMK spring's last commit, which its record keeps, and whether it
/// has committed since its start.
struct ImkLastCommit {
    double strain = 0;
    double stress = 0;
    bool happened = false;

    template <class State>
    void record(const State& state) {
        strain = state.strain;
        stress = state.stress;
        happened = true;
    }
};

/// Prints the twenty-three numbers that begin a peak-oriented law's command, in command order
/// (`fields` as the parameters tie them), a labelled line each.
template <class Fields>
void printPeakOrientedFields(VLM_Stream& stream, const Fields& fields) {
    static constexpr const char* labels[] = {
        "  Ke: ",          "  AlfaPos: ",    "  AlfaNeg: ",   "  My_pos: ",    "  My_neg: ",
        "  Ls: ",          "  Ld: ",         "  La: ",        "  Lk: ",        "  Cs: ",
        "  Cd: ",          "  Ca: ",         "  Ck: ",        "  ThetaPpos: ", "  ThetaPneg: ",
        "  ThetaPCpos: ",  "  ThetaPCneg: ", "  ResfacPos: ", "  ResfacNeg: ", "  FracDispPos: ",
        "  FracDispNeg: ", "  DPos: ",       "  DNeg: ",
    };
    static_assert(std::tuple_size_v<Fields> == std::size(labels));
    std::size_t i = 0;
    std::apply([&](const auto&... value) { ((stream << labels[i++] << value << "\n"), ...); },
               fields);
}

/// The stiffness ratios of a spring in series with an elastic member whose stiffness is `n` times
/// the spring's: `modify` turns a ratio of the member into the spring's, `unmodify` back.
struct StiffnessAmplification {
    double n = 0;

    double modify(double ratio) const { return ratio / (1 + n * (1 - ratio)); }
    double unmodify(double ratio) const { return ratio * (1 + n) / (1 + n * ratio); }
};

/// Strength deterioration on one side: the yield strength keeps 1 - `loss` of itself, and so does
/// the member's hardening ratio, which the spring's `hardeningRatio` stands for.
inline void deteriorateStrength(double& yieldStrength, double& hardeningRatio, double loss,
                                const StiffnessAmplification& n) {
    yieldStrength *= 1 - loss;
    hardeningRatio = n.modify((1 - loss) * n.unmodify(hardeningRatio));
}

/// Unloading-stiffness deterioration at a reversal: the member's stiffness factor keeps 1 - `beta`
/// of itself, and the spring unloads at the stiffness that factor gives it.
inline double deteriorateUnloading(double& stiffnessFactor, double beta, double springStiffness,
                                   const StiffnessAmplification& n) {
    stiffnessFactor *= 1 - beta;
    return n.modify(stiffnessFactor) * springStiffness;
}

/// Where the line through (x1, y1) with slope k1 meets the one through (x2, y2) with slope k2;
/// parallel lines meet at no finite point.
struct LinePoint {
    double x = 0;
    double y = 0;
};
LinePoint lineIntersection(double x1, double y1, double k1, double x2, double y2, double k2);

/// Post-capping deterioration of one side: the post-capping line's force at zero deformation
/// keeps 1 - `loss` of itself.
inline void deteriorateCapIntercept(double& capIntercept, double loss) {
    capIntercept *= 1 - loss;
}

/// The capping point of side `sign` (-1 mirrors) after deterioration: where the post-capping line,
/// through (0, `capIntercept`) with slope `capSlope`, meets the hardening line of slope `hardening`
/// through the yield point, but never short of where it meets the elastic line through the origin.
/// `yieldRise` is what the hardening line gains from zero deformation to the yield point (the
/// hardening slope times the yield deformation), as each model rounds it.
LinePoint deterioratedCap(double sign, double yieldStrength, double yieldRise, double hardening,
                          double capIntercept, double capSlope, double elasticStiffness);

/// Whether a step ends a half cycle: its force changes sign after an excursion that went beyond
/// the yield deformation of the side it left. `peakDef` and `yieldDef` are those of the side of
/// `committedForce`.
inline bool endsHalfCycle(double committedForce, double force, double peakDef, double yieldDef) {
    const double sign = committedForce > 0 ? 1 : -1;
    return committedForce * force < 0 && sign * peakDef > sign * yieldDef;
}

/// The energy a step dissipates from the committed force to the new one over `increment`, by the
/// trapezoid rule; no elastic part is removed.
inline double stepEnergy(double committedForce, double force, double increment) {
    return (committedForce + force) * 0.5 * increment;
}

/// A cyclic deterioration parameter (energy / capacityLeft)^exponent: 0 while the energy is not
/// positive (it is negative just after a zero-force crossing), 1 once the capacity is used up, so
/// that a non-integer exponent never meets a negative base. Not cut at 1.
double uncappedDeteriorationParameter(double energy, double capacityLeft, double exponent);

/// The same, at most 1.
double deteriorationParameter(double energy, double capacityLeft, double exponent);

/// The unloading-stiffness parameter of a reversal: not cut at 1, but 0 while the excursion has no
/// energy left after the elastic part and 1 once the capacity is `usedUp`.
double unloadingParameter(double energy, double capacityLeft, double exponent, bool usedUp);

/// One mode of cyclic deterioration: its capacity parameter (0 for none), the reference energy that
/// it comes to and its exponent.
struct DeteriorationMode {
    double capacity = 0;
    double referenceEnergy = 0;
    double exponent = 1;
};

/// The parameters of the modes that deteriorate at the end of a half cycle, in the order given:
/// the first mode whose reference energy (not 0) the total energy has reached takes 1 and the
/// others 0; otherwise each mode with a capacity takes `parameter(excursion, reference - total,
/// exponent)`.
template <std::size_t N, class Parameter>
std::array<double, N> halfCycleParameters(const std::array<DeteriorationMode, N>& modes,
                                          double total, double excursion, Parameter&& parameter) {
    std::array<double, N> betas{};
    for (std::size_t i = 0; i < N; ++i) {
        if (total >= modes[i].referenceEnergy && modes[i].referenceEnergy != 0) {
            betas[i] = 1;
            return betas;
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (modes[i].capacity != 0)
            betas[i] = parameter(excursion, modes[i].referenceEnergy - total, modes[i].exponent);
    }
    return betas;
}

/// One side of the modified Ibarra-Medina-Krawinkler backbone: elastic up to the yield strength,
/// hardening to the capping point, softening along the post-capping line to the residual strength,
/// a residual plateau, and fracture. The negative side is the mirror (`sign` -1) with the same
/// formulas; its strengths and deformations are negative.
struct ImkBackbone {
    static constexpr double flatTangent = 1e-7;
    static constexpr double fracturedForce = 1e-10;

    double sign = 1;
    double yieldStrength = 0;
    double hardeningRatio = 0; ///< of the stiffness, as the spring has it
    double capSlopeRatio = 0;
    double capDef = 0;
    double elasticStiffness = 0;
    double yieldParameter = 0; ///< the strength whose fraction is the residual one
    double residualRatio = 0;
    double fractureDef = 0;

    struct Result {
        double force = 0;
        double tangent = 0;
        double residualDef = 0; ///< where the residual plateau starts
        bool fractured = false;
    };

    /// The force and tangent at `def`, which fracture moves to the fracture deformation.
    Result at(double& def) const;
};

/// Accelerated reloading of one side: its peak deformation `peakDef` moves out by 1 + `beta`. A
/// spring stiffer than its member (`spring` is the side's backbone, of stiffness above
/// `memberStiffness`) moves the member's peak instead, on the member's own backbone with its
/// capping point rebuilt from `capIntercept`, and keeps that peak less the member's elastic part.
/// Returns the member backbone's answer when it was evaluated.
std::optional<ImkBackbone::Result> accelerateReloading(double& peakDef, double peakForce,
                                                       double beta, const ImkBackbone& spring,
                                                       double capIntercept, double memberStiffness,
                                                       const StiffnessAmplification& n);

} // namespace velmora
