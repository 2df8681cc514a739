#pragma once

#include "core/channel/Transfer.h"
#include "material/ReceiptHold.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/soil/SpringComponents.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// A spring between a pile or footing and the soil: a plastic near field, possibly a gap, and an
/// elastic far field in series, with a dashpot across the far field for radiation damping. The
/// strain is a displacement and the stress a force.
///
/// `Parameters` has `capacity()`, `disp50()` and `dashpot`. `State` has the points `total`,
/// `nearField`, `farField` and perhaps `gap`, and two constants of the iteration: `capsForce`,
/// whether it keeps the force below the capacity, and the `tolerance` of the summed unbalance.
template <class SpringParameters, class SpringState>
class SoilSpring : public UniaxialMaterial {
public:
    using Parameters = SpringParameters;
    using State = SpringState;
    using UniaxialMaterial::getCopy;
    using UniaxialMaterial::setTrialStrain;

    const char* getClassType() const override { return name; }

    int setTrialStrain(double strain, double strainRate = 0) override {
        trial = committed;
        trialRate = strainRate;
        if (receipt.keeps(strain == committed.total.disp))
            return 0;
        const double increment = strain - committed.total.disp;
        const int numSubSteps = countSubSteps(increment);
        for (int step = 0; step < numSubSteps; ++step)
            solveSubStep(increment / numSubSteps);
        trial.total.disp = strain;
        if (!isBalanced())
            restoreBalance();
        if (!carriesOneForce())
            return fail(-1, name,
                        "::setTrialStrain() - the components do not carry one force, tag: ",
                        getTag(), "\n");
        return 0;
    }

    double getStrain() const override { return trial.total.disp; }
    double getStrainRate() const override { return trialRate; }
    double getTangent() const override { return trial.total.tangent; }
    double getInitialTangent() const override { return initTangent; }

    double getStress() const override {
        return belowCapacity(forceWithDashpot(), parameters.capacity());
    }

    double getDampTangent() const override {
        constexpr double smallestRatio = 1e-12;
        return std::max(parameters.dashpot * farFieldShare(),
                        smallestRatio * trial.farField.tangent);
    }

    int commitState() override {
        committed = trial;
        return 0;
    }

    int revertToLastCommit() override {
        trial = committed;
        receipt.release();
        return 0;
    }

    int revertToStart() override {
        receipt.release();
        trial = initialState();
        trial.total.tangent = 1 / flexibility();
        committed = trial;
        trialRate = 0;
        initTangent = trial.total.tangent;
        return 0;
    }

    int commitSensitivity(double, int, int) override { return noteLostHistory(); }

protected:
    /// How far one pass of the iteration asks the nonlinear components to move.
    struct Increments {
        double nearField = 0;
        double gap = 0;
    };

    SoilSpring(int tag, int classTag, const char* name, const Parameters& parameters)
        : UniaxialMaterial(tag, classTag), name(name), parameters(parameters) {}

    /// The unloaded components.
    virtual State initialState() const = 0;
    /// Moves the near field and the gap of the trial state.
    virtual void moveComponents(Increments increments, Increments previous) = 0;

    /// Halves the range between none and all of the trial's increment for the near field's share
    /// at which its force meets the gap's; `nearExceedsGap(share)` places the components for a
    /// share and tells whether the near field's force then exceeds the gap's. Gives the middle of
    /// the last range; the components stand as placed for the last share tried.
    template <class NearExceedsGap>
    double bisectNearFieldShare(NearExceedsGap nearExceedsGap) {
        constexpr int numHalvings = 60;
        const double increment = trial.total.disp - committed.total.disp;
        double low = std::min(increment, 0.0);
        double high = std::max(increment, 0.0);
        for (int halving = 0; halving < numHalvings; ++halving) {
            const double middle = (low + high) / 2;
            (nearExceedsGap(middle) ? high : low) = middle;
        }
        return (low + high) / 2;
    }

    /// Mends a trial whose passes ran out before the components carried one force. It goes on with
    /// the passes while they gain, and keeps their result only if they end in balance.
    virtual void restoreBalance() {
        constexpr int mostRounds = 8;
        constexpr double leastGain = 0.99;
        const State first = trial;
        for (int round = 0; round < mostRounds; ++round) {
            const double before = unbalance();
            solveSubStep(0);
            if (isBalanced())
                return;
            if (!(unbalance() < leastGain * before))
                break;
        }
        trial = first;
    }

    /// Whether the components carry one force but for round-off and the small jumps of their rules,
    /// as a trial that succeeds must.
    bool carriesOneForce() const {
        return unbalance() < acceptableUnbalance * parameters.capacity();
    }

    double flexibility() const {
        return sumOverComponents([](const SpringPoint& part) { return 1 / part.tangent; });
    }

    double forceWithDashpot() const {
        return trial.total.force + parameters.dashpot * trialRate * farFieldShare();
    }

    /// Sends or receives the tag and the fields as one record. A received spring is at its
    /// committed state.
    template <class... Fields>
    int transferRecord(Transfer& io, Fields&&... fields) {
        const int result = io.vector(getDbTag(), tagField(), std::forward<Fields>(fields)...);
        if (result < 0) {
            if (io.receiving())
                setTag(0);
            return fail(result, name,
                        io.pick("::sendSelf() - failed to send data\n",
                                "::recvSelf() - failed to receive data\n"));
        }
        if (io.sending())
            return 0;
        const int reverted = revertToLastCommit();
        // A trial at the committed displacement would move the record's balance of the
        // components in its last digits.
        receipt.received();
        return reverted;
    }

    const char* name; ///< of the class, in messages
    Parameters parameters;
    State trial;
    State committed;
    double trialRate = 0;
    double initTangent = 0;
    /// Taken on receipt; a copy is a new spring, which no restore has reached.
    struct Receipt : ReceiptHold {
        Receipt() = default;
        Receipt(const Receipt&) {}
        Receipt& operator=(const Receipt&) {
            release();
            return *this;
        }
    } receipt;

private:
    static constexpr bool hasGap = requires(State state) { state.gap; };

    template <class Term>
    double sumOverComponents(Term term) const {
        const double sum = term(trial.nearField) + term(trial.farField);
        if constexpr (hasGap)
            return sum + term(trial.gap);
        else
            return sum;
    }

    /// Of the capacity. A negligible move of a component follows its tangent, which leaves a
    /// little more than the tolerance of the passes where they end next to it.
    static constexpr double acceptableUnbalance = 1e-9;

    double unbalance() const {
        return sumOverComponents(
            [&](const SpringPoint& part) { return std::abs(trial.total.force - part.force); });
    }

    bool isBalanced() const { return unbalance() < State::tolerance * parameters.capacity(); }

    /// The part of the displacement rate that the dashpot sees.
    double farFieldShare() const {
        const double travel = trial.total.disp - committed.total.disp;
        if (travel == 0)
            return 1 / (trial.farField.tangent * flexibility());
        return std::clamp((trial.farField.disp - committed.farField.disp) / travel, 0.0, 1.0);
    }

    /// A sub-step spans at most `disp50`; within that, at most half the capacity on the tangent.
    int countSubSteps(double increment) const {
        constexpr double mostSubSteps = 100;
        const double byDisp = std::abs(increment / parameters.disp50());
        const double byForce =
            std::abs(increment * trial.total.tangent / (0.5 * parameters.capacity()));
        const double size = byDisp > 1 ? byDisp : byForce;
        return size > 1 ? static_cast<int>(std::min(1 + size, mostSubSteps)) : 1;
    }

    Increments incrementsTo(double force) const {
        Increments increments{trial.nearField.incrementTo(force)};
        if constexpr (hasGap)
            increments.gap = trial.gap.incrementTo(force);
        return increments;
    }

    /// Iterates on the force until the components carry it and their displacements add up. What
    /// is left unbalanced after the last pass goes into the next sub-step.
    void solveSubStep(double increment) {
        constexpr int mostPasses = 19;
        SpringPoint& total = trial.total;
        const auto dispAtForce = [&](const SpringPoint& part) {
            return part.disp + part.incrementTo(total.force);
        };

        double forceIncrement = total.tangent * increment;
        total.disp += increment;
        Increments previous = incrementsTo(total.force + forceIncrement);
        for (int pass = 0; pass < mostPasses; ++pass) {
            total.force += forceIncrement;
            if constexpr (State::capsForce)
                total.force = belowCapacity(total.force, parameters.capacity());
            const Increments increments = incrementsTo(total.force);
            moveComponents(increments, previous);
            trial.farField.moveElastically(trial.farField.incrementTo(total.force));
            total.tangent = 1 / flexibility();
            if (isBalanced())
                return;
            forceIncrement = total.tangent * (total.disp - sumOverComponents(dispAtForce));
            previous = increments;
        }
    }
};

/// The capacity of a spring of type 0, which stands for no soil, and of absent drag or suction.
inline constexpr double negligibleCapacity = 1e-12;

} // namespace velmora
