#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

namespace velmora {

struct Concrete01WithSITCParameters : KentParkEnvelope {
    double endStrainSITC = 0.03; ///< where the crack-closure line reaches zero stress
};

struct Concrete01WithSITCState : UniaxialState {
    double minStrain = 0;
    UnloadingLine unloading;
    double slopeSITC = 0;
    int index = 0; ///< 0 untouched, 1 envelope, 2 unloading, 3 crack closure, 5 zero stress
};

/// Kent-Scott-Park concrete without tensile strength whose open cracks close before the strain
/// returns: a line from (endStrainSITC, 0) to the last envelope point carries compression once
/// the strain comes back from beyond endStrainSITC. Compression is negative; the strengths and
/// strains may be given with either sign.
class Concrete01WithSITC final
    : public UniaxialLaw<Concrete01WithSITC, Concrete01WithSITCParameters,
                         Concrete01WithSITCState> {
public:
    static constexpr int classTag = 3011;
    static constexpr const char* classType = "UnknownMovableObject";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete01WithSITC() = default;
    Concrete01WithSITC(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.initialModulus(); }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    void determineState();
    void onEnvelope();
    void inCompression(double increment);
    void inTension(double increment);
    void zero();
    void unloadingLine();
    void closureLine();
    void closeFromOpenCrack(); // the crack-closure line through (endStrainSITC, 0)
};

} // namespace velmora
