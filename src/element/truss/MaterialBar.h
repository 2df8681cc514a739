#pragma once

#include "core/ActiveParameters.h"
#include "element/truss/Bar.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

struct MemberKey;

/// A bar whose force is the stress of a uniaxial material times an area.
class MaterialBar : public Bar {
public:
    int revertToLastCommit() override { return material->revertToLastCommit(); }
    int revertToStart() override { return material->revertToStart(); }

    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }

protected:
    enum ParameterID { Area = 1, MassDensity };

    explicit MaterialBar(const Kind& kind) : Bar(0, kind, {}) {}
    MaterialBar(int tag, const Kind& kind, const Parameters& parameters, double A,
                const UniaxialMaterial& original);

    int setTrialStrain(double strain, double strainRate) override;
    int commitLaw() override { return material->commitState(); }
    double axialForce() const override { return A * material->getStress(); }
    double axialRigidity() const override { return A * material->getTangent(); }
    double initialAxialRigidity() const override { return A * material->getInitialTangent(); }
    double axialViscosity() const override { return A * material->getDampTangent(); }

    std::unique_ptr<Response> setLawResponse(Words words, ElementOutput& description,
                                             VLM_Stream& output) override;

    /// The texts of a material that the broker cannot make, and of one that cannot be received.
    struct ReceiveTexts {
        const char* noBlank = " failed to get a blank Material of type ";
        const char* notReceived = "failed to receive its Material\n";
    };
    int transferMaterial(Transfer& io, const MemberKey& key, const ReceiveTexts& texts);

    /// The axial force differentiated at a fixed strain.
    double axialForceSensitivity(int gradIndex);

    double A = 0;
    std::unique_ptr<UniaxialMaterial> material;
    ActiveParameters activeParameter;
};

} // namespace velmora
