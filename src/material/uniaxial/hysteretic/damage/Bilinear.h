#pragma once

#include "core/Vector.h"
#include "material/DamageModel.h"
#include "material/OwnedCopy.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct BilinearParameters {
    double elstk = 0;                    ///< elastic stiffness
    double fyieldPos = 0, fyieldNeg = 0; ///< yield forces; the negative one negative
    double alfa = 0;                     ///< hardening ratio
    double alfaCap = 0;                  ///< cap slope ratio, negative
    double capDispPos = 0, capDispNeg = 0;
    double flagCapenv = 0; ///< 1: also bounded by the lowest cap-branch forces reached
    double Resfac = 0;     ///< residual force ratio

    static constexpr int count = 9;
    auto fields() {
        return std::tie(elstk, fyieldPos, fyieldNeg, alfa, alfaCap, capDispPos, capDispNeg,
                        flagCapenv, Resfac);
    }
};

struct BilinearState : UniaxialState {
    double kElastic = 0, fyPos = 0, fyNeg = 0, kHard = 0, capPos = 0, capNeg = 0, kCap = 0;
    double dMax = 0, dMin = 0;
    double capFloorPos = 0, capFloorNeg = 0; ///< lowest cap-branch forces reached
};

/// The damage-driven bilinear model without load-path memory: an elastic predictor from the
/// committed state, bounded on each side by a capped bilinear envelope whose elastic stiffness,
/// yield forces and cap deformations follow up to three damage models (strength, stiffness and
/// capping), read again whenever the predictor changes sign.
class Bilinear final : public UniaxialLaw<Bilinear, BilinearParameters, BilinearState> {
public:
    static constexpr int classTag = 3001;
    static constexpr const char* classType = "Bilinear";

    struct Models {
        OwnedCopy<DamageModel> strength, stiffness, capping;
    };

    Bilinear(int tag, const Parameters& parameters, Models models);

    double getInitialTangent() const override { return parameters.elstk; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    /// An unknown word is warned about and answered with 0.
    int setParameter(Words words, Parameter& parameter) override;

    void Print(VLM_Stream& stream, int flag) override;
    /// The damage models it holds transmit nothing, so neither does it.
    int transfer(Transfer& io) override;

    static ParameterTable<Parameters> namedParameters();

private:
    friend UniaxialLaw;

    void parametersChanged();
    State undamagedState() const;

    std::unique_ptr<Response> describe(std::string_view word, VLM_Stream& output);
    void determineState();
    void readDamage();
    double positiveBound(double x);
    double negativeBound(double x);

    Models models;
    Vector damageData = Vector(DamageModel::trialSize); ///< what a commit hands the damage models
};

} // namespace velmora
