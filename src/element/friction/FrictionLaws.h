#pragma once

#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "element/friction/FrictionModel.h"

#include <tuple>

namespace velmora {

/// What the friction laws share: the coefficient and its derivatives, trial values all, which
/// `setTrial` derives from its arguments alone. Nothing is committed.
class FrictionLaw : public FrictionModel {
public:
    double getFrictionForce() const override { return trialN > 0 ? trial.mu * trialN : 0; }
    double getFrictionCoeff() const override { return trial.mu; }
    double getDFFrcDNFrc() const override {
        return trialN >= 0 ? trial.mu + trialN * trial.DmuDn : 0;
    }
    double getDFFrcDVel() const override { return trialN > 0 ? trialN * trial.DmuDvel : 0; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }

protected:
    struct Trial {
        double mu = 0, DmuDn = 0, DmuDvel = 0;
    };

    using FrictionModel::FrictionModel;

    /// Returns the model to rest, with the coefficient `mu`; gives 0, for `revertToStart`.
    int startAt(double mu) {
        trialN = trialVel = 0;
        trial = {.mu = mu};
        return 0;
    }
    /// Gives a copy the trial values of this model.
    template <class Law>
    std::unique_ptr<FrictionModel> withTrialOf(std::unique_ptr<Law> copy) const {
        copy->trialN = trialN;
        copy->trialVel = trialVel;
        copy->trial = trial;
        return copy;
    }
    /// Sends or receives the tag and `fields` as one record; a record that cannot be received
    /// leaves the model blank, with tag 0.
    template <class Fields, class Blank>
    int transferLaw(Transfer& io, Fields&& fields, Blank&& blank) {
        if (io.vector(getDbTag(), tagField(), fields) < 0) {
            if (io.receiving()) {
                setTag(0);
                blank();
            }
            return failedTransfer(io, -1);
        }
        if (io.receiving())
            revertToStart();
        return 0;
    }
    /// "<class>::sendSelf() - failed to send data." or the same of receiving.
    int failedTransfer(const Transfer& io, int code) const;

    Trial trial;
};

/// A constant coefficient of friction.
class Coulomb final : public FrictionLaw {
public:
    static constexpr int classTag = 1;

    Coulomb();
    Coulomb(int tag, double mu);

    const char* getClassType() const override { return "Coulomb"; }
    int setTrial(double normalForce, double velocity) override;
    double getDFFrcDVel() const override { return 0; }
    int revertToStart() override;
    std::unique_ptr<FrictionModel> getCopy() const override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    double mu = 0;
};

/// A law whose constants are one struct, `Constants`, that a copy and a record carry whole; `Law`
/// is the class, which checks them.
template <class Law, class Constants>
class LawOfConstants : public FrictionLaw {
public:
    using Parameters = Constants;

    std::unique_ptr<FrictionModel> getCopy() const override {
        return withTrialOf(std::make_unique<Law>(getTag(), parameters));
    }
    int transfer(Transfer& io) override {
        return transferLaw(io, parameters, [&] { parameters = {}; });
    }

protected:
    LawOfConstants() : FrictionLaw(0, Law::classTag) {}
    LawOfConstants(int tag, const Parameters& parameters)
        : FrictionLaw(tag, Law::classTag), parameters(parameters) {}

    Parameters parameters;
};

struct VelDependentParameters {
    double muSlow = 0, muFast = 0, transRate = 0;
    auto fields() { return std::tie(muSlow, muFast, transRate); }
};

/// A coefficient that passes from `muSlow` at rest to `muFast` at high speed:
/// mu = muFast - (muFast - muSlow) exp(-transRate |v|).
class VelDependent final : public LawOfConstants<VelDependent, VelDependentParameters> {
public:
    static constexpr int classTag = 2;

    VelDependent() = default;
    VelDependent(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "VelDependent"; }
    int setTrial(double normalForce, double velocity) override;
    int revertToStart() override;
    void Print(VLM_Stream& out, int flag) override;
};

struct VelPressureDepParameters {
    double muSlow = 0, muFast0 = 0, A = 0, deltaMu = 0, alpha = 0, transRate = 0;
    auto fields() { return std::tie(muSlow, muFast0, A, deltaMu, alpha, transRate); }
};

/// As `VelDependent`, with a fast coefficient that falls with the contact pressure N/A:
/// muFast = muFast0 - deltaMu tanh(alpha N/A).
class VelPressureDep final : public LawOfConstants<VelPressureDep, VelPressureDepParameters> {
public:
    static constexpr int classTag = 3;

    VelPressureDep() = default;
    VelPressureDep(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "VelPressureDep"; }
    int setTrial(double normalForce, double velocity) override;
    int revertToStart() override;
    void Print(VLM_Stream& out, int flag) override;
};

/// A coefficient linear in the speed between given points, the end segments extended. The
/// segment in use is searched from where the last trial left it.
class VelDepMultiLinear final : public FrictionLaw {
public:
    static constexpr int classTag = 4;

    VelDepMultiLinear();
    /// At least two points, of speeds that increase.
    VelDepMultiLinear(int tag, const Vector& velocityPoints, const Vector& frictionPoints);

    const char* getClassType() const override { return "VelDepMultiLinear"; }
    int setTrial(double normalForce, double velocity) override;
    double getDFFrcDNFrc() const override { return trialN >= 0 ? trial.mu : 0; }
    int revertToStart() override;
    std::unique_ptr<FrictionModel> getCopy() const override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    Vector velocityPoints{1}, frictionPoints{1};
    int k = 0, kMin = 0, kMax = 0, n = 0;
};

struct VelNormalFrcDepParameters {
    double aSlow = 0, nSlow = 1, aFast = 0, nFast = 1, alpha0 = 0, alpha1 = 0, alpha2 = 0,
           maxMuFact = 2;
    auto fields() {
        return std::tie(aSlow, nSlow, aFast, nFast, alpha0, alpha1, alpha2, maxMuFact);
    }
};

/// Slow and fast coefficients that are powers of the normal force, a transition rate quadratic in
/// it, and a cap of `maxMuFact` times the fast coefficient.
class VelNormalFrcDep final : public LawOfConstants<VelNormalFrcDep, VelNormalFrcDepParameters> {
public:
    static constexpr int classTag = 5;

    VelNormalFrcDep() = default;
    VelNormalFrcDep(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "VelNormalFrcDep"; }
    int setTrial(double normalForce, double velocity) override;
    int revertToStart() override;
    void Print(VLM_Stream& out, int flag) override;
};

} // namespace velmora
