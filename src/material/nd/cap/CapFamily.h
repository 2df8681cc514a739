#pragma once

#include "core/Information.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/MaterialResponse.h"
#include "material/nd/NDLaw.h"

namespace velmora {

/// What the state of a cap law holds beside the element's strain, stress and tangent. The cap
/// laws work compression-positive, with the tensor's own shear strains.
struct CapState : SolidState {
    SolidComponents plasticStrain{}; ///< internal signs
    /// The committed plastic strain that the return to this state started from, which a commit
    /// keeps with the state; internal signs.
    SolidComponents startPlasticStrain{};
    double deltaPlasticVolumetricStrain = 0;
    double stressI1 = 0;         ///< internal signs
    SolidComponents stressDev{}; ///< internal signs
    int region = -10;            ///< of the last evaluation; none yet
};

/// The elastic trial state of a cap law, in its internal signs.
struct CapTrial {
    SolidComponents ep{};  ///< deviatoric committed plastic strain
    double trp = 0;        ///< its trace
    SolidComponents sTr{}; ///< trial deviatoric stress
    double I1Tr = 0;       ///< trial first invariant
    double normSTr = 0;
};

/// The elastic trial from the element's strain and the committed plastic strain.
CapTrial capTrial(const SolidComponents& strain, const SolidComponents& committedPlasticStrain,
                  double K, double G);
/// Stores a return, given in the internal signs, with its tangent on tensor shear strains.
void storeCapReturn(CapState& state, const CapTrial& trial, const SolidComponents& s, double I1,
                    const SolidComponents& dep, double deltaVolumetric,
                    const SolidStiffness& tangent);
/// The elastic tangent on the element's strains.
SolidStiffness capElasticTangent(double K, double G);
/// The element's strain in the internal signs.
SolidComponents capInternalStrain(const SolidComponents& strain);

/// The part that the cap laws share: a form chosen by the dimension 2 (plane strain) or 3, the
/// element's strain in the internal signs, the responses in those signs, and copies that start
/// afresh in the material's own form only.
template <class Law, class LawParameters, class LawState>
class CapFamily : public NDLaw<Law, LawParameters, LawState> {
    using Base = NDLaw<Law, LawParameters, LawState>;

public:
    using Base::setTrialStrain;
    int setTrialStrain(const Vector& strain) override {
        return fitsDimension(strain) ? Base::setTrialStrain(strain) : -1;
    }

    using Base::setTrialStrainIncr;
    /// From the committed strain.
    int setTrialStrainIncr(const Vector& increment) override {
        if (!fitsDimension(increment))
            return -1;
        SolidComponents values;
        Vector strain(values.data(), increment.Size());
        strain = this->form().retain(this->committed.strain, strain);
        strain += increment;
        return Base::setTrialStrain(strain);
    }

    double getRho() const override { return this->parameters.rho; }

    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<Law>(this->getTag(), this->parameters, nd);
    }
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override {
        return type == this->getType() ? getCopy() : nullptr;
    }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream&) override {
        const std::string_view word = wordAt(words, 0);
        Material& self = *this;
        if (isOneOf(word, "stress", "stresses"))
            return std::make_unique<MaterialResponse>(self, StressResponse, Vector(6));
        if (isOneOf(word, "strain", "strains"))
            return std::make_unique<MaterialResponse>(self, StrainResponse, Vector(6));
        if (isOneOf(word, "tangent", "Tangent"))
            return std::make_unique<MaterialResponse>(self, TangentResponse, Matrix(6, 6));
        if (isOneOf(word, "plasticStrain", "plasticStrains"))
            return std::make_unique<MaterialResponse>(self, PlasticStrainResponse, Vector(6));
        return law().setOwnResponse(word);
    }

    int getResponse(int responseID, Information& info) override {
        const LawState& state = this->trial;
        switch (responseID) {
        case -1: return -1;
        case StressResponse: {
            SolidComponents stress = state.stress;
            for (double& component : stress)
                component = -component;
            return answer(info, stress);
        }
        case StrainResponse: return answer(info, capInternalStrain(state.strain));
        case TangentResponse: {
            Matrix tangent(6, 6);
            std::copy(state.tangent.begin(), state.tangent.end(), tangent.begin());
            return info.setMatrix(tangent);
        }
        case PlasticStrainResponse: return answer(info, state.plasticStrain);
        default: return law().getOwnResponse(responseID, info);
        }
    }

    void Print(VLM_Stream&, int) override {}

    int dimension() const { return nd; }

protected:
    enum ResponseID {
        StressResponse = 1,
        StrainResponse,
        TangentResponse,
        PlasticStrainResponse,
        FirstOwnResponse
    };

    CapFamily(int tag, const LawParameters& parameters, int nd)
        : Base(tag, parameters, identityOf(nd)), nd(nd == 2 ? 2 : 3) {}

    /// The record's dimension, once received.
    void takeDimension(int received) {
        nd = received == 2 ? 2 : 3;
        this->becomeForm(identityOf(nd));
    }

    std::unique_ptr<Response> setOwnResponse(std::string_view) { return nullptr; }
    int getOwnResponse(int, Information&) { return 0; }

    SolidStiffness initialStiffness() const {
        return capElasticTangent(this->parameters.K, this->parameters.G);
    }

    CapTrial elasticTrial() const {
        return capTrial(this->trial.strain, this->committed.plasticStrain, this->parameters.K,
                        this->parameters.G);
    }
    /// The elastic trial of the return that gave the trial state, also once it is committed.
    CapTrial returnTrial() const {
        return capTrial(this->trial.strain, this->trial.startPlasticStrain, this->parameters.K,
                        this->parameters.G);
    }

    static int answer(Information& info, const SolidComponents& values) {
        Vector result(6);
        for (int i = 0; i < 6; ++i)
            result(i) = values[i];
        return info.setVector(result);
    }

    int nd;

private:
    Law& law() { return static_cast<Law&>(*this); }

    bool fitsDimension(const Vector& strain) const {
        if (strain.Size() == this->getOrder())
            return true;
        report("Fatal:", Law::name, ":: Material dimension is: ", nd, "\n",
               "But strain vector size is: ", strain.Size(), "\n");
        return false;
    }

    static const MultiFormMaterial::Identity& identityOf(int nd) {
        return nd == 2 ? Law::planeStrainIdentity : Law::solidIdentity;
    }
};

} // namespace velmora
