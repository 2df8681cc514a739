#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/TsaiEnvelope.h"

namespace velmora {

struct ConcreteCMParameters {
    double fpcc = 0; ///< peak compressive stress, negative
    double epcc = 0; ///< strain there, negative
    double Ec = 0;
    double rc = 0;   ///< shape factor of the compression envelope
    double xcrn = 0; ///< normalised strain where the compression envelope turns straight
    double ft = 0;   ///< tensile strength, positive
    double et = 0;   ///< strain there, positive
    double rt = 0;
    double xcrp = 0;
    bool mon = false; ///< the envelopes only, as a nonlinear elastic law
    bool gap = false; ///< a plastic modulus at zero stress on the tension side
};

/// The history of the cyclic rules, in record order.
struct ConcreteCMState : UniaxialState {
    double epsUnC = 0, sigUnC = 0; ///< where the material last left the compression side
    double epsUnT = 0, sigUnT = 0; ///< where it last left the tension side
    double epsRev = 0, sigRev = 0; ///< the reversal that started a partial loop
    double epsPartC = 0, sigPartC = 0;
    double epsPartT = 0, sigPartT = 0;
    double epsShift = 0;             ///< where the tension envelope starts
    double epsTgtT = 0, epsTgtC = 0; ///< targets of the partial returns
    double epsClose = 0;             ///< where crack closure left zero stress
    int loadDir = 0;                 ///< -1 strain decreased, +1 increased, 0 not loaded yet
    int rule = 0;

    /// The fourteen history values, without direction and rule.
    auto history() {
        return std::tie(epsUnC, sigUnC, epsUnT, sigUnT, epsRev, sigRev, epsPartC, sigPartC,
                        epsPartT, sigPartT, epsShift, epsTgtT, epsTgtC, epsClose);
    }
};

/// Cyclic concrete after Chang and Mander: Tsai envelopes in compression and tension, and between
/// them transition curves, each fixed by its end points and end slopes, with partial loops, a
/// shifted tension envelope and crack closure. Compression is negative; no sign is changed.
class ConcreteCM final : public UniaxialLaw<ConcreteCM, ConcreteCMParameters, ConcreteCMState> {
public:
    static constexpr int classTag = 90;
    static constexpr const char* classType = "UnknownMovableObject";

    enum Rule {
        virgin = 0,
        compressionEnvelope = 1,
        tensionEnvelope = 2,
        spalled = 5,
        cracked = 6,
        openCrack = 66,
    };
    enum ResponseID {
        committedStrainResponse = 100,
        committedStressResponse = 101,
        crackingStrainResponse = 102,
        inputParametersResponse = 103,
    };

    ConcreteCM() = default;
    ConcreteCM(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ec; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The committed rule, for whoever watches the branches.
    int committedRule() const { return committed.rule; }

    /// Envelope points at a strain; `shift` moves the origin of the tension envelope.
    TsaiEnvelope::Point compressionPoint(double strain) const;
    TsaiEnvelope::Point tensionPoint(double strain, double shift) const;

private:
    friend UniaxialLaw;
    friend class ConcreteCMRules;

    void determineState();
    void followEnvelopes();
    void setEnvelopes();

    TsaiEnvelope compression;
    TsaiEnvelope tension;
};

} // namespace velmora
