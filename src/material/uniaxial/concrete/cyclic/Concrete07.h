#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/TsaiEnvelope.h"

namespace velmora {

struct Concrete07Parameters {
    double fpc = 0;   ///< compressive strength, negative
    double epsc0 = 0; ///< strain there, negative
    double Ec = 0;
    double fpt = 0;   ///< tensile strength, positive
    double epst0 = 0; ///< strain there, positive
    double xcrp = 0;  ///< normalised strain where the tension envelope turns straight
    double xcrn = 0;  ///< the same in compression
    double r = 0;     ///< shape factor of Tsai's equation
};

struct Concrete07State : UniaxialState {
    double epsUnC = 0, sigUnC = 0;             ///< last point of the compression envelope
    double epsRev = 0, sigRev = 0, tanRev = 0; ///< last turn toward tension off the envelopes
    double epsUnT = 0, sigUnT = 0;             ///< last point of the tension envelope
    double epsTurn = 0, sigTurn = 0;           ///< last turn toward compression off the envelopes
    double epsClose = 0;                       ///< where the crack-closure branch left zero stress
    double eps15 = 0, sig15 = 0;               ///< end of the return onto crack closure
    int loadDir = 0; ///< 0 virgin, 1 last toward compression, -1 last toward tension
    bool crackSpallFlag = false;
    int rule = 0;
};

/// Cyclic concrete after Chang and Mander, simplified: Tsai envelopes in compression and tension
/// with straight ends to spalling and cracking, and between them branches of three straight
/// segments, power curves and lines, with partial loops. Compression is negative; no sign is
/// changed.
class Concrete07 final : public UniaxialLaw<Concrete07, Concrete07Parameters, Concrete07State> {
public:
    static constexpr int classTag = 37;
    static constexpr const char* classType = "UnknownMovableObject";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete07() = default;
    Concrete07(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ec; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    TsaiEnvelope::Point compressionPoint(double strain) const {
        return compression.at(strain / parameters.epsc0);
    }
    TsaiEnvelope::Point tensionPoint(double strain) const {
        return tension.at(std::abs(strain / parameters.epst0));
    }
    /// Normalised spalling and cracking strains.
    double xsp() const { return compression.end; }
    double xcrk() const { return tension.end; }

private:
    friend UniaxialLaw;
    friend class Concrete07Rules;

    void determineState();
    void setEnvelopes();

    TsaiEnvelope compression;
    TsaiEnvelope tension;
};

} // namespace velmora
