#pragma once

#include "core/Error.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "material/DamageModel.h"

namespace velmora {

/// The trial data of a damage model, by name.
struct LoadPoint {
    double deformation = 0, force = 0, unloadingStiffness = 0;

    auto fields() { return std::tie(deformation, force, unloadingStiffness); }

    static LoadPoint from(const Vector& data) { return {data(0), data(1), data(2)}; }

    /// The energy that unloading would give back, and the deformation that it would leave. An
    /// unknown stiffness, 0, makes nothing recoverable.
    double elasticEnergy() const {
        return unloadingStiffness != 0 ? 0.5 * force * force / unloadingStiffness : 0.0;
    }
    double plasticDeformation() const {
        return unloadingStiffness != 0 ? deformation - force / unloadingStiffness : deformation;
    }
};

/// The work along a straight line.
inline double work(const LoadPoint& from, const LoadPoint& to) {
    return 0.5 * (to.force + from.force) * (to.deformation - from.deformation);
}

/// Two indices as one that reaches 1 when either does.
inline double combineDamage(double first, double second) {
    return first + second - first * second;
}

/// Supplies a damage model with its commit, reverts and copy.
template <class Model, class State>
class DamageLaw : public DamageModel {
public:
    int commitState() override {
        committed = trial;
        return 0;
    }
    int revertToLastCommit() override {
        trial = committed;
        return 0;
    }
    int revertToStart() override {
        trial = committed = {};
        return 0;
    }
    std::unique_ptr<DamageModel> getCopy() const override {
        return std::make_unique<Model>(static_cast<const Model&>(*this));
    }

protected:
    explicit DamageLaw(int tag) : DamageModel(tag, Model::classTag) {}

    /// The tag, the given fields and the committed state as one record; the trial state is the
    /// committed one after receipt.
    template <class... Fields>
    int transferState(Transfer& io, Fields&&... fields) {
        if (io.vector(getDbTag(), tagField(), std::forward<Fields>(fields)..., committed) < 0)
            return fail(-1, getClassType(),
                        io.pick("::sendSelf() - failed to send data\n",
                                "::recvSelf() - failed to receive data\n"));
        if (io.receiving())
            trial = committed;
        return 0;
    }

    int wrongSize() const {
        return fail(-1, "WARNING: ", getClassType(),
                    "::setTrial Wrong vector size for trial data\n");
    }
    int negativeStiffness() const {
        return fail(-1, "WARNING: ", getClassType(),
                    "::setTrial negative unloading stiffness specified\n");
    }

    State trial, committed;
};

} // namespace velmora
