#pragma once

#include "material/MaterialResponse.h"
#include "material/uniaxial/concrete/membrane/MembraneConcreteRules.h"

#include <memory>

namespace velmora {

/// The concrete of one principal direction of a cracked membrane, after Hsu and Zhu: a parabola
/// and a descending branch with a residual plateau in compression, softened by the tensile strain
/// of the perpendicular direction; a linear and a decaying branch in tension; straight unloading
/// and reloading paths. Compression is negative.
///
/// The membrane that owns the law writes its wall variables through the response "setWallVar"
/// (descending exponent, zeta factor, damage factor, the fourth variable of the variant and the
/// perpendicular strain) before each trial, and reads through "getPD" the derivative of the
/// stress with respect to the perpendicular strain that the trial left.
///
/// `Law` supplies `classTag`, `variant` and `getInitialTangent`.
template <class Law>
class MembraneConcrete
    : public UniaxialLaw<Law, MembraneConcreteParameters, MembraneConcreteState> {
    using Base = UniaxialLaw<Law, MembraneConcreteParameters, MembraneConcreteState>;

public:
    using State = MembraneConcreteState;
    static constexpr const char* classType = "UnknownMovableObject";
    static constexpr int perpendicularDerivativeResponse = 100;
    static constexpr int wallVariablesResponse = 101;

    int revertToStart() override {
        wall.softeningVariable = 1;
        wall.perpendicularStrain = 0;
        return Base::revertToStart();
    }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    const MembraneWallVariables& wallVariables() const { return wall; }

protected:
    using Base::committed;
    using Base::parameters;
    using Base::trial;

    MembraneConcrete() = default;
    MembraneConcrete(int tag, const MembraneConcreteParameters& parameters)
        : Base(tag, parameters) {
        for (double* value : {&this->parameters.fpc, &this->parameters.epsc0})
            if (*value > 0)
                *value = -*value;
    }

    /// The slope of unloading, E1, is the tangent of the virgin material.
    State initialState() const {
        State state;
        state.tangent = Law::variant.hysteresisFactor * parameters.fpc / parameters.epsc0;
        return state;
    }

    void determineState() {
        MembraneConcreteRules(Law::variant, parameters, wall, committed, trial).run();
    }

private:
    friend Base;

    MembraneWallVariables wall;
};

void printMembraneConcrete(VLM_Stream& stream, const char* name, int tag,
                           const MembraneConcreteState& state, double D);
/// Reads the five wall variables from a response's vector.
int readWallVariables(MembraneWallVariables& wall, const Information& info);

template <class Law>
std::unique_ptr<Response> MembraneConcrete<Law>::setResponse(Words words, VLM_Stream& output) {
    if (!words.empty() && words[0] == "getPD")
        return std::make_unique<MaterialResponse>(*this, perpendicularDerivativeResponse, 0.0);
    if (!words.empty() && words[0] == "setWallVar")
        return std::make_unique<MaterialResponse>(*this, wallVariablesResponse, Vector(5));
    return Base::setResponse(words, output);
}

template <class Law>
int MembraneConcrete<Law>::getResponse(int responseID, Information& info) {
    if (responseID == perpendicularDerivativeResponse)
        return info.setDouble(trial.perpendicularDerivative);
    if (responseID == wallVariablesResponse)
        return readWallVariables(wall, info);
    return Base::getResponse(responseID, info);
}

template <class Law>
void MembraneConcrete<Law>::Print(VLM_Stream& stream, int) {
    printMembraneConcrete(stream, Law::variant.name, this->getTag(), trial, wall.D);
}

// The record of 21 holds the committed state; the exponent and the zeta factor follow it.
template <class Law>
int MembraneConcrete<Law>::transfer(Transfer& io) {
    MembraneConcreteParameters& p = parameters;
    State& c = committed;
    const int result = this->transferRecord(
        io, {.name = Law::variant.name}, this->tagField(), p.fpc, p.epsc0, c.zeta,
        wall.softeningVariable, wall.perpendicularStrain, c.loadingState, c.reloadPath,
        c.reverseFromOneStrain, c.reverseFromOneStress, c.reverseFromTwoStrain,
        c.reverseFromTwoStress, c.reverseFromFourStrain, c.reverseFromFourStress, c.interceptStrain,
        c.approachFiveToComStrain, c.approachSixToComStrain, c.point(), wall.D,
        wall.descendingExponent, wall.zetaFactor);
    if (io.receiving()) {
        if (result < 0) {
            this->setTag(0);
        } else {
            committed.fiveKey = committed.sixKey = {};
            trial = committed;
            // A trial at the committed strain moves the state found on a path in its last digits:
            // the record holds the state that it committed.
            this->receipt.received();
        }
    }
    return result;
}

} // namespace velmora
