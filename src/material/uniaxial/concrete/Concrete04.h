#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

namespace velmora {

struct Concrete04Parameters {
    double fpc = 0;
    double epsc0 = 0; ///< strain at fpc
    double epscu = 0; ///< crushing strain
    double Ec0 = 0;
    double fct = 0;  ///< tensile strength; zero for none
    double etu = 0;  ///< ultimate tensile strain
    double beta = 0; ///< stress at etu over fct
};

struct Concrete04State : UniaxialState {
    double minStrain = 0;
    double maxStrain = 0;
    UnloadingLine unloading;
    double tensionUnloadStress = 0; ///< at the last point reached on the tension envelope
    double tensionUnloadSlope = 0;  ///< the secant to that point
};

/// Popovics concrete that loses all strength at the crushing strain, with Karsan-Jirsa unloading in
/// compression and optional exponential tension softening that unloads to the origin.
/// Compression is negative, and so must its parameters be.
class Concrete04 final : public UniaxialLaw<Concrete04, Concrete04Parameters, Concrete04State> {
public:
    static constexpr int classTag = 30;
    static constexpr const char* classType = "Concrete04";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete04() = default;
    Concrete04(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ec0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    void followCompressionEnvelope();
    void followTensionEnvelope();
};

} // namespace velmora
