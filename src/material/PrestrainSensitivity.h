#pragma once

#include "core/ActiveParameters.h"
#include "core/Matrix.h"
#include "core/Notice.h"
#include "core/Vector.h"
#include "material/ParameterProbe.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

/// The sensitivities of a wrapper that starts its material at an initial strain ε0, which may
/// itself depend on the parameter (ε0 makes a given initial stress). The wrapped material's
/// history must then start from the virgin state as though the first step had reached ε0 with the
/// strain gradient dε0, which no commit of the wrapped material can give afterwards. So each
/// gradient has a follower: a copy of the material in the state that the wrapped one started
/// from, taken to ε0 with that gradient and from there along every trial and commit of the
/// wrapped material. The gradient of the wrapped strain is the wrapper's plus dε0.
///
/// `Strain` is a double for the uniaxial materials and a `Vector` for the multi-dimensional ones.
template <class Material, class Strain>
class PrestrainSensitivity {
public:
    PrestrainSensitivity() = default;
    /// Of a copy of the wrapped material in the state it starts from; none for a received one.
    explicit PrestrainSensitivity(std::unique_ptr<Material> origin) : origin(std::move(origin)) {}
    PrestrainSensitivity(const PrestrainSensitivity& other)
        : origin(other.origin ? other.origin->getCopy() : nullptr) {}
    PrestrainSensitivity& operator=(const PrestrainSensitivity&) = delete;

    /// What the wrapped material commits: a follower made after the first commit takes that step
    /// too, so that gradients by command after the first step start with the material.
    struct Step {
        Strain strain{};
        double strainRate = 0;
    };

    /// At each commit, with what gives the `Step` committed. From the second on, a gradient can no
    /// longer start its history at the initial strain.
    template <class Committed>
    void leaveStart(Committed committed) {
        if (commits == 0)
            firstStep = committed();
        commits = std::min(commits + 1, 2);
    }
    bool hasLeftStart() const { return commits > 0 || !origin; }
    /// Forgets the followers, so that the next gradients start again from the initial strain.
    void returnToStart() {
        followers.clear();
        commits = 0;
    }

    /// Registers the wrapper with the parameter where the wrapped material would register itself,
    /// so that the wrapper learns which parameter is active.
    static int setParameter(Material& wrapper, Material& wrapped, Words words,
                            Parameter& parameter) {
        ParameterProbe probe;
        const int result = wrapped.setParameter(words, probe);
        return result < 0 ? result : probe.passOn(parameter, wrapped, wrapper);
    }
    /// Before the first commit the wrapper still rests at its initial strain, which it takes again
    /// with the new value; later the new value reaches the initial state at the next return to
    /// the start.
    int updateParameter(Material& wrapper, Material& wrapped, int parameterID, Information& info) {
        const int result = wrapped.updateParameter(parameterID, info);
        for (Material* each : others())
            each->updateParameter(parameterID, info);
        if (result < 0 || hasLeftStart())
            return result;
        return wrapper.revertToStart();
    }
    int activateParameter(Material& wrapped, int parameterID) {
        activeParameter.activate(parameterID);
        for (Material* each : others())
            each->activateParameter(parameterID);
        return wrapped.activateParameter(parameterID);
    }

    /// Runs `operation` on every follower, and adds up the negative results.
    template <class Operation>
    int forEachFollower(Operation operation) {
        int result = 0;
        for (Follower& follower : followers)
            if (follower.material)
                result += operation(*follower.material) < 0 ? -1 : 0;
        return result;
    }

    /// dσ/dθ at the wrapper's strain: the follower's, with its strain moved by dε0.
    /// `trialStrain` is the wrapped material's, ε0 included.
    decltype(auto) stressSensitivity(const Material& wrapper, Material& wrapped,
                                     const Strain& initialStrain, const Strain& trialStrain,
                                     int gradIndex, bool conditional, bool initialStrainMoves) {
        Follower* follower = followerOf(wrapper, wrapped, initialStrain, trialStrain, gradIndex,
                                        gradIndex + 1, initialStrainMoves);
        Material& material = follower ? *follower->material : wrapped;
        if (!conditional || !follower || !initialStrainMoves)
            return value(material.getStressSensitivity(gradIndex, conditional));
        return plusTangentTimes(material, material.getStressSensitivity(gradIndex, true),
                                follower->initialGradient);
    }

    int commit(const Material& wrapper, Material& wrapped, const Strain& initialStrain,
               const Strain& trialStrain, const Strain& strainGradient, int gradIndex,
               int numGradients, bool initialStrainMoves) {
        Follower* follower = followerOf(wrapper, wrapped, initialStrain, trialStrain, gradIndex,
                                        numGradients, initialStrainMoves);
        if (!follower)
            return wrapped.commitSensitivity(strainGradient, gradIndex, numGradients);
        return follower->material->commitSensitivity(sum(strainGradient, follower->initialGradient),
                                                     gradIndex, numGradients);
    }

private:
    struct Follower {
        std::unique_ptr<Material> material;
        Strain initialGradient{};
    };

    std::vector<Material*> others() {
        std::vector<Material*> result;
        if (origin)
            result.push_back(origin.get());
        for (Follower& follower : followers)
            if (follower.material)
                result.push_back(follower.material.get());
        return result;
    }

    /// Made at the first use of a gradient, while the wrapped material has not left its start.
    Follower* followerOf(const Material& wrapper, const Material& wrapped,
                         const Strain& initialStrain, const Strain& trialStrain, int gradIndex,
                         int numGradients, bool initialStrainMoves) {
        if (gradIndex < 0)
            return nullptr;
        const auto index = static_cast<std::size_t>(gradIndex);
        if (index < followers.size() && followers[index].material)
            return &followers[index];
        if (commits > 1 || !origin) {
            lateStart.report(wrapper.getClassType(), " ", wrapper.getTag(),
                             " - a gradient that does not start with the material leaves out "
                             "what its parameter does to the initial state\n");
            return nullptr;
        }
        if (followers.size() <= index)
            followers.resize(index + 1);
        Follower& follower = followers[index];
        follower.material = origin->getCopy();
        Material& material = *follower.material;
        for (const int id : activeParameter)
            material.activateParameter(id);
        material.setTrialStrain(initialStrain);
        follower.initialGradient = initialStrainMoves ? initialStrainGradient(material, gradIndex)
                                                      : zeroLike(initialStrain);
        material.commitSensitivity(follower.initialGradient, gradIndex, numGradients);
        material.commitState();
        if (commits == 1) {
            replay(material, firstStep);
            material.commitState();
        }
        followTrial(material, trialStrain, wrapped);
        return &follower;
    }

    // The two kinds of material.
    static double zeroLike(double) { return 0; }
    static Vector zeroLike(const Vector& like) { return Vector(like.Size()); }
    static double sum(double a, double b) { return a + b; }
    static Vector sum(const Vector& a, const Vector& b) { return a + b; }
    static double value(double stress) { return stress; }
    static const Vector& value(const Vector& stress) { return stress; }

    /// dε0 = −s0 / E0, or −D0⁻¹ s0, of the sensitivity s0 that the stress at ε0 has there.
    static double initialStrainGradient(UniaxialMaterial& material, int gradIndex) {
        return -material.getStressSensitivity(gradIndex, true) / material.getTangent();
    }
    static Vector initialStrainGradient(NDMaterial& material, int gradIndex) {
        const Vector sensitivity = material.getStressSensitivity(gradIndex, true);
        Vector gradient(sensitivity.Size());
        material.getTangent().Solve(sensitivity, gradient);
        return gradient * -1.0;
    }

    double plusTangentTimes(UniaxialMaterial& material, double sensitivity, double gradient) {
        return sensitivity + material.getTangent() * gradient;
    }
    const Vector& plusTangentTimes(NDMaterial& material, const Vector& sensitivity,
                                   const Vector& gradient) {
        work = sensitivity;
        work.addMatrixVector(1.0, material.getTangent(), gradient, 1.0);
        return work;
    }

    /// Takes the follower, committed where the wrapped material is, to its trial strain.
    static void followTrial(UniaxialMaterial& material, double strain,
                            const UniaxialMaterial& wrapped) {
        material.setTrialStrain(strain, wrapped.getStrainRate());
    }
    static void followTrial(NDMaterial& material, const Vector& strain, const NDMaterial&) {
        material.setTrialStrain(strain);
    }
    static void replay(UniaxialMaterial& material, const Step& step) {
        material.setTrialStrain(step.strain, step.strainRate);
    }
    static void replay(NDMaterial& material, const Step& step) {
        material.setTrialStrain(step.strain);
    }

    std::unique_ptr<Material> origin;
    std::vector<Follower> followers;
    ActiveParameters activeParameter;
    /// Since the start, up to two.
    int commits = 0;
    Step firstStep;
    Vector work;
    Notice lateStart;
};

} // namespace velmora
