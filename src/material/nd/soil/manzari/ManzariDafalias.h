#pragma once

#include "core/Error.h"
#include "core/Notice.h"
#include "core/channel/Transfer.h"
#include "material/nd/NDLaw.h"

#include <cstdint>

namespace velmora {

struct ManzariDafaliasParameters {
    double G0 = 0;       ///< dimensionless shear-modulus constant
    double nu = 0;       ///< Poisson's ratio
    double e_init = 0;   ///< initial void ratio
    double Mc = 0;       ///< critical stress ratio in triaxial compression
    double c = 0;        ///< ratio of the critical stress ratios in extension and compression
    double lambda_c = 0; ///< critical-state line: e = e0 - lambda_c (p / P_atm)^ksi
    double e0 = 0;
    double ksi = 0;
    double P_atm = 0; ///< atmospheric pressure, in the stress unit of the model
    double m = 0;     ///< opening of the yield cone
    double h0 = 0;    ///< plastic-modulus constant
    double Ch = 0;    ///< void-ratio factor of the plastic modulus
    double nb = 0;    ///< bounding-surface constant
    double A0 = 0;    ///< dilatancy constant
    double nd = 0;    ///< dilatancy-surface constant
    double z_max = 0; ///< cap on the fabric-dilatancy tensor
    double cz = 0;    ///< rate constant of the fabric-dilatancy tensor
    double rho = 0;   ///< mass density
    std::uint8_t IntScheme = 2;
    std::uint8_t TanType = 2;
    std::uint8_t JacoType = 1; ///< kept and sent; the implicit scheme has one Jacobian
    double TolF = 1e-9;        ///< on the yield function
    double TolR = 1e-10;       ///< on the residual of the implicit scheme
};

/// The history of the sand model, in its own convention: compression positive, strains with
/// engineering shear components, stress-like tensors with the tensor's own.
struct ManzariDafaliasState : SolidState {
    SolidComponents elasticStrain{};
    SolidComponents alpha{};   ///< back-stress ratio, the centre of the yield cone
    SolidComponents alphaIn{}; ///< back-stress ratio at the last load reversal
    SolidComponents fabric{};  ///< fabric-dilatancy tensor
    double plasticMultiplier = 0;
    SolidStiffness elasticTangent{};
    SolidStiffness elastoplasticTangent{};
    SolidStiffness algorithmicTangent{};
    double bulkModulus = 0;
    double shearModulus = 0;
    double voidRatio = 0;
    /// The largest change of a component over the last committed step.
    double strainIncrementNorm = 1;
    double stressIncrementNorm = 1;
};

/// The critical-state, bounding-surface sand model of Dafalias and Manzari (2004): a small yield
/// cone in stress-ratio space whose centre moves toward a bounding surface, bounding and dilatancy
/// surfaces that follow the state parameter, and a fabric-dilatancy tensor. The script makes a
/// prototype; elements use its three-dimensional and plane-strain forms. Inside, compression is
/// positive; the forms answer with tension positive. The stage is one for the whole class:
/// 0 elastic, any other value elastoplastic.
class ManzariDafalias
    : public NDLaw<ManzariDafalias, ManzariDafaliasParameters, ManzariDafaliasState> {
public:
    static constexpr int classTag = 14012;

    explicit ManzariDafalias(int tag = 0, const Parameters& parameters = {},
                             const Identity& identity = generic);

    double getRho() const override { return parameters.rho; }
    int commitState() override;
    int revertToStart() override;

    using NDLaw::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    /// The three normal stresses and the in-plane shear of a plane-strain form; the stress of a
    /// three-dimensional one.
    const Vector& getStressForOutput() const;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    // The shear modulus, Poisson's ratio and void ratios that the command takes, and an update.
    static constexpr bool isShearModulus(double G0) { return G0 > 0; }
    static constexpr bool isPoissonsRatio(double nu) { return nu > -1 && nu < 0.5; }
    static constexpr bool isVoidRatio(double e) { return e > 0; }

    static std::uint8_t stage() { return materialStage; }
    /// A new model starts in the elastoplastic stage.
    static void resetStage() { materialStage = elastoplasticStage; }

protected:
    friend NDLaw;
    static constexpr Identity generic{classTag, "ManzariDafalias"};

    State initialState() const;
    SolidStiffness initialStiffness() const { return trial.elasticTangent; }
    int determineState();
    /// What the variant does before the step; false when the trial must fail.
    virtual void beforeStep() {}
    /// The moduli in force after a commit.
    virtual void commitModuli(State& state) const;
    /// Gives the form its tangent, chosen by the tangent type.
    void chooseTangent(State& state) const;

    const ManzariDafaliasParameters& constants() const { return parameters; }
    /// The name of the model in its messages.
    virtual const char* modelName() const { return "ManzariDafalias"; }

    /// Sends or receives the record of the model, followed by `extra`.
    template <class... Extra>
    int transferWith(Transfer& io, Extra&&... extra);

private:
    enum : int { StateResponse = 3, AlphaResponse, FabricResponse, AlphaInResponse };

    /// The step of `integrate` in its branch; false when it cannot be completed.
    bool step();
    Vector responseValue(int responseID) const;
    /// The present value of the quantity of a parameter id of `setParameter`.
    double parameterValue(int parameterID) const;
    /// Holds a received state, which its record carries whole, through the update that follows.
    void completeReceived();

    static constexpr std::uint8_t elastoplasticStage = 1;
    static inline std::uint8_t materialStage = elastoplasticStage;
    /// A committed stress outside the surface is met again by every trial from it.
    Notice outsideSurface;
};

template <class... Extra>
int ManzariDafalias::transferWith(Transfer& io, Extra&&... extra) {
    // The record holds strains and stresses with compression positive.
    const auto negatedOf = [](const SolidComponents& values) {
        SolidComponents result;
        for (std::size_t i = 0; i < values.size(); ++i)
            result[i] = -values[i];
        return result;
    };
    Parameters& p = parameters;
    State& c = committed;
    SolidComponents strain = negatedOf(trial.strain), strainCommitted = negatedOf(c.strain);
    SolidComponents stress = negatedOf(trial.stress), stressCommitted = negatedOf(c.stress);
    const int result = io.vector(
        getDbTag(), tagField(), p.G0, p.nu, p.e_init, p.Mc, p.c, p.lambda_c, p.e0, p.ksi, p.P_atm,
        p.m, p.h0, p.Ch, p.nb, p.A0, p.nd, p.z_max, p.cz, p.rho, p.TolF, p.TolR, p.JacoType,
        p.IntScheme, p.TanType, std::uint8_t(p.TanType), materialStage, strain, strainCommitted,
        stress, stressCommitted, trial.elasticStrain, c.elasticStrain, trial.alpha, c.alpha,
        trial.fabric, c.fabric, c.alphaIn, c.plasticMultiplier, trial.plasticMultiplier,
        c.bulkModulus, c.shearModulus, double(p.P_atm / 1000), std::forward<Extra>(extra)...,
        c.voidRatio, c.elasticTangent, c.elastoplasticTangent, c.algorithmicTangent, c.tangent,
        c.strainIncrementNorm, c.stressIncrementNorm);
    if (result < 0)
        return fail(-1, "WARNING: ", modelName(),
                    io.pick("::sendSelf - failed to send vector to channel\n",
                            "::recvSelf - failed to receive vector from channel\n"));
    if (io.receiving()) {
        c.strain = negatedOf(strainCommitted);
        c.stress = negatedOf(stressCommitted);
        completeReceived();
    }
    return 0;
}

using ManzariDafalias3D =
    MaterialForm<ManzariDafalias, forms::threeDimensional, 14013, "ManzariDafalias3D">;
using ManzariDafaliasPlaneStrain =
    MaterialForm<ManzariDafalias, forms::planeStrain, 14014, "ManzariDafaliasPlaneStrain">;

} // namespace velmora
