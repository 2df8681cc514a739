#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct CableParameters {
    double Ps = 0; ///< prestress, the stress at zero strain
    double E = 0;
    double w = 0; ///< effective unit weight
    double L = 0; ///< length
};

/// A prestressed cable that sags under its own weight and carries only tension. Its flexibility is
/// that of the elastic stretch plus that of straightening the sag. A cable without prestress has no
/// sag to start from and is taken as weightless.
class CableMaterial final : public UniaxialLaw<CableMaterial, CableParameters> {
public:
    static constexpr int classTag = 13;
    static constexpr const char* classType = "CableMaterial";

    CableMaterial() = default;
    CableMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return smallTangent; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    State stateAt(double strain) const;
    double stressAt(double strain) const;
    double strainAt(double stress) const;
    double sagFactor() const;

    static constexpr double smallTangent = 1e-8;
};

} // namespace velmora
