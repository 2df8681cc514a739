#pragma once

#include "core/Vector.h"
#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

/// A material that accumulates low-cycle fatigue damage from its committed strains and fails once
/// the damage reaches a limit or the strain leaves a band. A running rainflow count adds, by
/// Miner's rule, each counted range r with its weight over N(r) = |(r / E0)^(1 / m)| cycles to
/// failure (Coffin-Manson); treating the current strain as a reversal detects failure in tension
/// before the next reversal.
class FatigueMaterial final : public ForwardingMaterial {
public:
    static constexpr int classTag = 20;

    struct Parameters {
        double Dmax = 1; ///< the damage that fails the material, from 0 to 1
        double E0 = 0.191;
        double m = -0.458;
        double minStrain = -1e16;
        double maxStrain = 1e16;
    };

    FatigueMaterial() : ForwardingMaterial(classTag) {}
    /// A `Dmax` outside [0, 1] is taken as 1, with a message.
    FatigueMaterial(int tag, const UniaxialMaterial& material, const Parameters& parameters);

    using ForwardingMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;

    double getStress() const override;
    double getTangent() const override;
    double getDampTangent() const override { return failed ? 0 : wrapped->getDampTangent(); }
    bool hasFailed() const override { return failed; }

    /// The wrapped material's, scaled as its stress is.
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override {
        return wrapped->commitSensitivity(strainGradient, gradIndex, numGradients);
    }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "FatigueMaterial"; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { DamageResponse = 5, CyclesAndRangeResponse = 6 };
    static constexpr int printDamageOnly = 100;

    /// An open turning point of the count.
    struct Peak {
        double strain = 0;
        bool set = false;

        void clear() { *this = {}; }
        auto fields() { return std::tie(strain, set); }
    };
    /// The ranges and weights of the latest estimate at the current strain.
    struct PseudoPeak {
        double range1 = 0, cycles1 = 0, range2 = 0, cycles2 = 0;
    };

    double cyclesToFailure(double range) const;
    void count(double range, double weight);
    void countReversal(double turningPoint);
    void estimatePseudoPeak(double strain);
    void fail(const char* how);

    Parameters parameters;
    double DI = 0; ///< the Miner sum over the counted cycles
    double currentRange = 0, previousRange = 0;
    Peak peakA, peakB, peakC, peakD;
    int innerCount = 0; ///< turning points after peakB in the current inner sequence
    bool firstPeakSeen = false;
    double slope = 0, previousSlope = 0;
    double previousStrain = 0; ///< the strain of the previous commit
    bool started = false;
    double DL = 0; ///< DI and the damage of the pseudo peak
    bool failed = false;
    double trialStrain = 0;
    double countedRange = 0, countedCycles = 0; ///< of the latest commit
    PseudoPeak pseudo;
    Vector stressStrain{2};
    Vector cyclesAndRange{6};
};

} // namespace velmora
