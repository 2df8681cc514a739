#pragma once

#include "material/uniaxial/TransverseStrainLaw.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ConcretewBetaParameters {
    double fpc = 0, ec0 = 0;     ///< the compressive peak, negative
    double fcint = 0, ecint = 0; ///< a point of the descending branch
    double fcres = 0, ecres = 0; ///< the residual point; a plateau beyond
    double ft = 0;               ///< the cracking stress
    double ftint = 0, etint = 0; ///< a point of the tension softening
    double ftres = 0, etres = 0; ///< its residual point
    double lambda = 0.5;         ///< weight of the secant in reloading from compression
    double alpha = 1;            ///< the crack closes at -alpha ft
    double bint = 1, ebint = 0;  ///< the softening factor at a transverse strain
    double bres = 1, ebres = 0;  ///< its residual value and where it is reached
    double M = 0;                ///< 0 for multilinear tension softening, else its residual share
    double E0 = 0;               ///< 0 for 2 fpc / ec0
    double fcc = 0, ecc = 0;     ///< the confined peak; 0 for none
};

struct ConcretewBetaState : UniaxialState {
    double minStrain = 0, minStress = 0;
    double minEnvelopeStress = 0; ///< without the softening factor
    double maxStrain = 0, maxStress = 0;
    double beta = 1; ///< the softening factor of the last trial

    /// The nine values in record order.
    auto fields() {
        return std::tie(minStrain, minStress, minEnvelopeStress, maxStrain, maxStress, strain,
                        stress, tangent, beta);
    }
};

/// Concrete for the struts of truss models of walls: its compressive stress is scaled by a factor
/// beta that falls from 1 as the strain across the strut grows. The compression envelope is a
/// parabola to the peak, an optional confined cubic, and two lines to a plateau; tension is
/// linear to cracking, then multilinear or exponential softening. Unloading and reloading run on
/// lines aimed at the most compressive point, the largest tensile point and the crack-closing
/// point on the parabola. Compression is negative.
class ConcretewBeta final
    : public UniaxialLaw<ConcretewBeta, ConcretewBetaParameters, ConcretewBetaState>,
      public TransverseStrainLaw {
public:
    static constexpr int classTag = 72;
    static constexpr const char* classType = "ConcretewBeta";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    ConcretewBeta() = default;
    /// Reports the parameters that do not fit, and corrects the confinement and E0.
    ConcretewBeta(int tag, const Parameters& parameters);

    /// The trial with the strain across the strut; the plain form takes it as 0.
    int setTrialStrain(double strain, double transverseStrain, double strainRate) override;
    using UniaxialLaw::setTrialStrain;

    double getInitialTangent() const override { return parameters.E0; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    using UniaxialLaw::getCopy;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    static constexpr int betaResponse = 6;

    /// What a branch gives.
    struct Answer {
        double stress;         ///< with the softening factor
        double envelopeStress; ///< without it
        double tangent;
    };

    void checkParameters();
    void deriveValues();
    double softeningFactor(double transverseStrain) const;
    void determineState();
    Answer evaluate(double strain, double beta) const;
    Answer loadInTension(double strain) const;
    Answer reloadTowardsTension(double strain) const;
    Answer loadInCompression(double strain, double beta) const;
    Answer compressionEnvelope(double strain, double beta) const;
    Answer reloadInside(double strain, double beta) const;

    /// What the parameters fix.
    struct Derived {
        double crackStrain = 0;
        double closeStress = 0;
        double closeStrain = 0;
        double postPeakSlope = 0;
        double residualSlope = 0;
        double tensionDecay = 1;
    };

    Derived derived;
    /// The strain across the strut in the running trial.
    double transverseStrain = 0;
};

} // namespace velmora
