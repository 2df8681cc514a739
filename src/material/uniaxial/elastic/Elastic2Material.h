#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Elastic2Parameters {
    double E = 0;
    double eta = 0; ///< stress per unit strain rate
};

/// Linear viscoelasticity that measures strain from the first strain it is given. The parameter
/// "zeroE" switches the stiffness of all these materials off at once.
class Elastic2Material final
    : public UniaxialLaw<Elastic2Material, Elastic2Parameters, ViscousState> {
public:
    static constexpr int classTag = 1973;
    static constexpr const char* classType = "UnknownMovableObject";

    Elastic2Material() = default;
    Elastic2Material(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return zeroE ? 0 : parameters.E; }
    double getStress() const override;
    double getTangent() const override { return getInitialTangent(); }
    double getDampTangent() const override { return parameters.eta; }

    int revertToStart() override;

    int setParameter(Words words, Parameter& parameter) override;
    /// A new model starts with the stiffness on.
    static void resetZeroE() { zeroE = false; }
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    static ParameterTable<Parameters> namedParameters();

    static constexpr bool copiesStartAnew = true;
    static constexpr double notTaken = 99999.99;

    inline static bool zeroE = false;
    double referenceStrain = notTaken;
};

} // namespace velmora
