/*
 * Drives the sand model's stress update and connects it to copies, recorders, parameter updates
 * and channels. A trial packs its state into a Step with compression positive, lets SandModel
 * advance it elastically, implicitly or explicitly, and unpacks the result; a load reversal makes
 * it run the step a second time. A commit then refreshes the void ratio and moduli before the
 * trial becomes the committed state. The stage is shared by all objects of the class, while the
 * remaining constants belong to each object.
 */
#include "material/nd/soil/manzari/ManzariDafalias.h"

#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/StageWords.h"
#include "material/nd/soil/manzari/SandModel.h"

namespace velmora {

using namespace sand;

namespace {

Vector6 negated(const SolidComponents& values) {
    return -view<6>(values);
}

void storeNegated(const Vector6& values, SolidComponents& target) {
    view<6>(target) = -values;
}

/// The fields of a step from a state whose history is that of the committed one.
Step stepFrom(const ManzariDafaliasState& state) {
    // The start values and the running values begin equal. Only the stress changes sign, since the
    // other tensors are already held with compression positive; the two strains are left for
    // step() to fill.
    Step s;
    s.stressN = s.stress = negated(state.stress);
    s.elasticStrainN = s.elasticStrain = view<6>(state.elasticStrain);
    s.alphaN = s.alpha = view<6>(state.alpha);
    s.fabricN = s.fabric = view<6>(state.fabric);
    s.alphaIn = view<6>(state.alphaIn);
    s.L = state.plasticMultiplier;
    s.e = state.voidRatio;
    s.K = state.bulkModulus;
    s.G = state.shearModulus;
    s.Ce = view<6, 6>(state.elasticTangent);
    s.Cep = view<6, 6>(state.elastoplasticTangent);
    s.Calg = view<6, 6>(state.algorithmicTangent);
    return s;
}

bool finite(const SolidComponents& stress, const SolidStiffness& tangent) {
    return view<6>(stress).allFinite() && view<6, 6>(tangent).allFinite();
}

} // namespace

ManzariDafalias::ManzariDafalias(int tag, const Parameters& parameters, const Identity& identity)
    : NDLaw(tag, parameters, identity) {
    restart();
}

ManzariDafalias::State ManzariDafalias::initialState() const {
    const SandModel model(parameters, materialStage != 0, outsideSurface);
    State state;
    state.voidRatio = parameters.e_init;
    // The moduli depend on pressure, so the start takes them at an isotropic compression of P_atm.
    std::tie(state.bulkModulus, state.shearModulus) =
        model.elasticModuli(parameters.P_atm * voigt::unit());
    view<6, 6>(state.elasticTangent) =
        voigt::isotropicStiffness(state.bulkModulus, state.shearModulus);
    // With all three tangents equal, the tangent type makes no difference until the first step.
    state.elastoplasticTangent = state.algorithmicTangent = state.elasticTangent;
    chooseTangent(state);
    return state;
}

void ManzariDafalias::chooseTangent(State& state) const {
    switch (parameters.TanType) {
    case 0: state.tangent = state.elasticTangent; break;
    case 1: state.tangent = state.elastoplasticTangent; break;
    default: state.tangent = state.algorithmicTangent; break;
    }
}

bool ManzariDafalias::step() {
    const SandModel model(parameters, materialStage != 0, outsideSurface);
    Step s = stepFrom(trial);
    s.strainN = negated(committed.strain);
    s.strain = negated(trial.strain);
    // The stage takes precedence over the scheme. In the elastoplastic stage scheme 2 is implicit
    // and every other value goes to the explicit integrator.
    if (materialStage == 0) {
        model.elasticStage(s);
    } else if (parameters.IntScheme == 2) {
        if (model.implicitStep(s, 1) != 1)
            return false;
    } else if (!model.explicitStep(s)) {
        return false;
    }
    // The trial is written only from here on, so a step that fails leaves it as it was. Stress
    // goes back to tension positive; the history variables keep the model's own sign.
    storeNegated(s.stress, trial.stress);
    view<6>(trial.elasticStrain) = s.elasticStrain;
    view<6>(trial.alpha) = s.alpha;
    // The elastic stage leaves fabric and plastic multiplier at the values the trial already
    // holds.
    if (materialStage != 0) {
        view<6>(trial.fabric) = s.fabric;
        trial.plasticMultiplier = s.L;
    }
    trial.voidRatio = s.e;
    trial.bulkModulus = s.K;
    trial.shearModulus = s.G;
    view<6, 6>(trial.elasticTangent) = s.Ce;
    view<6, 6>(trial.elastoplasticTangent) = s.Cep;
    view<6, 6>(trial.algorithmicTangent) = s.Calg;
    return true;
}

int ManzariDafalias::determineState() {
    beforeStep();
    // Taken after beforeStep(), so whatever a variant changes there also holds for the repeated
    // step.
    const State start = trial;
    if (!step())
        return -1;
    const SandModel model(parameters, materialStage != 0, outsideSurface);
    // Copied out by value, because the trial that holds it is reset before it becomes the new
    // reversal point.
    const Vector6 alpha = view<6>(trial.alpha);
    const Vector6 n = model.yieldNormal(negated(trial.stress), alpha);
    if (contracted(Vector6(alpha - view<6>(trial.alphaIn)), n) < 0) {
        // A load reversal: the step again, from the new reversal point.
        trial = start;
        view<6>(trial.alphaIn) = alpha;
        if (!step())
            return -1;
    }
    chooseTangent(trial);
    // A NaN or infinity in the stress or in the chosen tangent fails the trial, even if the
    // integrator reported success.
    return finite(trial.stress, trial.tangent) ? 0 : -1;
}

void ManzariDafalias::commitModuli(State& state) const {
    const SandModel model(parameters, materialStage != 0, outsideSurface);
    state.voidRatio = model.voidRatioAt(negated(state.strain));
    std::tie(state.bulkModulus, state.shearModulus) = model.elasticModuli(negated(state.stress));
}

int ManzariDafalias::commitState() {
    // Both norms compare with the previous commit, so they must be taken before committed is
    // overwritten.
    trial.stressIncrementNorm =
        (view<6>(trial.stress) - view<6>(committed.stress)).cwiseAbs().maxCoeff();
    trial.strainIncrementNorm =
        (view<6>(trial.strain) - view<6>(committed.strain)).cwiseAbs().maxCoeff();
    // Done on the trial before the copy, so that trial and committed state leave here with the
    // same void ratio and moduli.
    commitModuli(trial);
    committed = trial;
    return 0;
}

int ManzariDafalias::revertToStart() {
    if (!theInitialStateAnalysisFlag)
        restart();
    return 0;
}

std::unique_ptr<NDMaterial> ManzariDafalias::getCopy(std::string_view type) const {
    if (forms::planeStrain.isNamed(type))
        return std::make_unique<ManzariDafaliasPlaneStrain>(getTag(), parameters);
    if (forms::threeDimensional.isNamed(type))
        return std::make_unique<ManzariDafalias3D>(getTag(), parameters);
    report("ManzariDafalias::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

const Vector& ManzariDafalias::getStressForOutput() const {
    // One buffer serves all objects: the returned reference holds its values only until the next
    // plane-strain call.
    static Vector output(4);
    if (!hasForm(forms::planeStrain))
        return getStress();
    for (int i = 0; i < 4; ++i)
        output(i) = trial.stress[i];
    return output;
}

std::unique_ptr<Response> ManzariDafalias::setResponse(Words words, VLM_Stream& output) {
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"state", StateResponse},           {"alpha", AlphaResponse},
        {"backstressratio", AlphaResponse}, {"fabric", FabricResponse},
        {"alpha_in", AlphaInResponse},      {"alphain", AlphaInResponse},
    };
    const std::string_view word = wordAt(words, 0);
    for (const auto& [name, id] : ids)
        if (word == name)
            return std::make_unique<MaterialResponse>(*this, id, responseValue(id));
    return NDLaw::setResponse(words, output);
}

Vector ManzariDafalias::responseValue(int responseID) const {
    const auto six = [](const SolidComponents& values) {
        Vector result(6);
        std::copy(values.begin(), values.end(), result.begin());
        return result;
    };
    switch (responseID) {
    case AlphaResponse: return six(trial.alpha);
    case FabricResponse: return six(trial.fabric);
    case AlphaInResponse: return six(committed.alphaIn);
    default: {
        // Six components each of elastic strain, alpha, fabric and alphaIn fill entries 0 to 23,
        // then come void ratio and plastic multiplier. The reversal point is the committed one, so
        // a reversal found in the current trial shows only after the commit.
        Vector state(26);
        for (int i = 0; i < 6; ++i) {
            state(i) = trial.elasticStrain[i];
            state(6 + i) = trial.alpha[i];
            state(12 + i) = trial.fabric[i];
            state(18 + i) = committed.alphaIn[i];
        }
        state(24) = trial.voidRatio;
        state(25) = trial.plasticMultiplier;
        return state;
    }
    }
}

int ManzariDafalias::getResponse(int responseID, Information& info) {
    // The range test relies on the response ids being consecutive; ids outside it belong to the
    // base class.
    if (responseID < StateResponse || responseID > AlphaInResponse)
        return NDLaw::getResponse(responseID, info);
    return info.setVector(responseValue(responseID)) < 0 ? -1 : 0;
}

int ManzariDafalias::setParameter(Words words, Parameter& parameter) {
    // These ids are the cases of parameterValue() and updateParameter(). A new one needs a case in
    // both, since parameterValue() answers an id it does not list with the void ratio.
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"updateMaterialStage", 1}, {"materialState", 5},
        {"IntegrationScheme", 2},   {"Jacobian", 3},
        {"refShearModulus", 6},     {"ShearModulus", 6},
        {"poissonRatio", 7},        {"voidRatio", 8},
    };
    if (!namesMaterial(words, getTag()))
        return -1;
    for (const auto& [name, id] : ids)
        if (words[0] == name)
            return parameter.addObject(id, *this, parameterValue(id));
    return -1;
}

double ManzariDafalias::parameterValue(int parameterID) const {
    switch (parameterID) {
    case 1:
    case 5: return materialStage;
    case 2: return parameters.IntScheme;
    case 3: return parameters.JacoType;
    case 6: return parameters.G0;
    case 7: return parameters.nu;
    default: {
        // The void ratio at the trial strain, of which `updateParameter` takes the initial one.
        const double t = -voigt::trace(view<6>(trial.strain));
        // This equals (1 + e_init)(1 - t) - 1, with t the volumetric strain, positive in
        // compression: e_init = 0.8 and t = 0.01 give 0.782.
        return parameters.e_init * (1 - t) - t;
    }
    }
}

int ManzariDafalias::updateParameter(int parameterID, Information& info) {
    const double value = updateValue(info);
    // The stage is elastic (0) or elastoplastic (1); the scheme and the Jacobian's type are any of
    // an 8-bit value (the schemes from 7 on are forward Euler in strain sub-steps).
    const auto choice = [&](std::uint8_t& field, const char* meaning, const char* name, int last) {
        if (!admitsChoice(modelName(), getTag(), meaning, name, value, 0, last, field))
            return -1;
        // Converted only after the range check, as a double outside the range of the 8-bit type
        // has no defined conversion.
        field = static_cast<std::uint8_t>(value);
        return 0;
    };
    switch (parameterID) {
    // The stage is static, so an update through one object switches every object of the class, its
    // forms included.
    case 1: return choice(materialStage, "the stage", "updateMaterialStage", 1);
    case 5: return choice(materialStage, "the stage", "materialState", 1);
    case 2: return choice(parameters.IntScheme, "the integration scheme", "IntegrationScheme", 255);
    case 3: return choice(parameters.JacoType, "the Jacobian's type", "Jacobian", 255);
    case 6:
        // The test is written so that NaN is refused too, as any comparison with it is false.
        if (!isShearModulus(value))
            return refuseUpdate(modelName(), getTag(), "the shear modulus", "G0", "above 0", value,
                                parameters.G0);
        parameters.G0 = value;
        return 0;
    case 7:
        if (!isPoissonsRatio(value))
            return refuseUpdate(modelName(), getTag(), "Poisson's ratio", "nu", "within (-1, 0.5)",
                                value, parameters.nu);
        parameters.nu = value;
        return 0;
    case 8: {
        // The initial void ratio that gives the current one at the trial strain.
        const double t = -voigt::trace(view<6>(trial.strain));
        // Inverts the formula of parameterValue(): a value of 0.782 at t = 0.01 gives 0.792 / 0.99
        // = 0.8. The check then falls on the initial ratio, so 0.02 at an expansion of t = -0.03
        // is refused, although it is positive itself.
        const double initial = (t + value) / (1 - t);
        if (!isVoidRatio(initial))
            return refuseUpdate(modelName(), getTag(), "the void ratio", "voidRatio",
                                "one of an initial void ratio e_init above 0", value,
                                parameterValue(8));
        parameters.e_init = initial;
        return 0;
    }
    default: return -1;
    }
}

void ManzariDafalias::Print(VLM_Stream& stream, int) {
    stream << modelName() << " Material, tag: " << getTag() << "\n"
           << "Type: " << getType() << "\n";
}

int ManzariDafalias::transfer(Transfer& io) {
    return transferWith(io);
}

void ManzariDafalias::completeReceived() {
    // The received trial values give way to the committed state, so transferWith() must have
    // restored the signs of the committed strain and stress before this call.
    trial = committed;
    receipt.received();
}

} // namespace velmora
