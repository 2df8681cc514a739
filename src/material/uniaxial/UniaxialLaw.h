#pragma once

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/NamedParameter.h"
#include "material/ParameterLimits.h"
#include "material/ReceiptHold.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

namespace velmora {

inline constexpr double machineEpsilon = std::numeric_limits<double>::epsilon();

/// What the state of every uniaxial law holds; a law derives from it to add its history.
struct UniaxialState {
    double strain = 0;
    double stress = 0;
    double tangent = 0;

    /// The three as fields of a record.
    auto point() { return std::tie(strain, stress, tangent); }

    bool operator==(const UniaxialState&) const = default;
};

/// The state of a law that depends on the strain rate.
struct ViscousState : UniaxialState {
    double strainRate = 0;
};

/// The bookkeeping of a uniaxial law whose whole state is one struct, held twice.
///
/// `Law` derives from this class, befriends it, calls `revertToStart` in its full constructor and
/// supplies `classTag`, `classType`, `getInitialTangent`, `Print`, `transfer` and
///
///     void determineState();  // or int, when it can fail
///
/// which finds `trial` equal to `committed` but for the new strain (and rate), and completes it.
/// It may also hide `initialState`, `namedParameters`, `parametersChanged` and `copiesStartAnew`.
template <class Law, class LawParameters, class LawState = UniaxialState>
class UniaxialLaw : public UniaxialMaterial {
public:
    using Parameters = LawParameters;
    using State = LawState;
    using UniaxialMaterial::getCopy;
    using UniaxialMaterial::setTrial;
    using UniaxialMaterial::setTrialStrain;

    const char* getClassType() const override { return Law::classType; }

    int setTrialStrain(double strain, double strainRate = 0) final {
        return advance(strain, strainRate);
    }

    int setTrial(double strain, double& stress, double& tangent, double strainRate = 0) final {
        alwaysEvaluate = true;
        const int result = advance(strain, strainRate);
        alwaysEvaluate = false;
        if (result != 0)
            return reportFailedTrial(result);
        if constexpr (Law::answersThroughGetters) {
            stress = getStress();
            tangent = getTangent();
        } else {
            stress = trial.stress;
            tangent = trial.tangent;
        }
        return 0;
    }

    double getStrain() const override { return trial.strain; }
    double getStress() const override { return trial.stress; }
    double getTangent() const override { return trial.tangent; }

    double getStrainRate() const override {
        if constexpr (isViscous)
            return trial.strainRate;
        else
            return 0;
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
        committed = law().initialState();
        trial = committed;
        receipt.release();
        return 0;
    }

    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        auto copy = std::make_unique<Law>(law());
        copy->activeParameter.clear();
        copy->receipt.release();
        if constexpr (Law::copiesStartAnew)
            copy->revertToStart();
        else if constexpr (startsGradients<Law>)
            copy->sensitivityHistory.startAt(copy->committed);
        return copy;
    }

    int setParameter(Words words, Parameter& parameter) override {
        return bindNamedParameter(Law::namedParameters(), words, parameters, parameter, *this);
    }

    int updateParameter(int parameterID, Information& info) override {
        const ParameterTable<Parameters> table = Law::namedParameters();
        if (table.empty())
            return 0;
        const double initialTangent = getInitialTangent();
        Parameters changed = parameters;
        if (!assignParameter(table, parameterID, info.doubleValue, changed) || breaksLimit(changed))
            return -1;
        parameters = std::move(changed);
        law().parametersChanged();
        takeNewInitialTangent(initialTangent);
        return 0;
    }

    int activateParameter(int parameterID) override {
        activeParameter.activate(parameterID);
        return 0;
    }
    bool activatesSeveral() const override { return true; }

    /// A law gives sensitivities when it differentiates its stress.
    bool givesSensitivity(int /*parameterID*/) const override {
        return !std::is_same_v<decltype(&Law::getStressSensitivity),
                               double (UniaxialMaterial::*)(int, bool)>;
    }
    /// Reached only where the law commits no sensitivity: one that keeps a history says so.
    int commitSensitivity(double /*strainGradient*/, int /*gradIndex*/,
                          int /*numGradients*/) override {
        if constexpr (keepsHistory)
            return noteLostHistory();
        return -1;
    }
    bool differentiatesInitialTangent(int /*parameterID*/) const override {
        return !std::is_same_v<decltype(&Law::getInitialTangentSensitivity),
                               double (UniaxialMaterial::*)(int)>;
    }

protected:
    UniaxialLaw() : UniaxialMaterial(0, Law::classTag) {}
    UniaxialLaw(int tag, Parameters parameters)
        : UniaxialMaterial(tag, Law::classTag), parameters(std::move(parameters)) {}

    /// Whether the state holds more than the strain, stress, tangent and rate.
    static constexpr bool keepsHistory =
        !std::is_same_v<LawState, UniaxialState> && !std::is_same_v<LawState, ViscousState>;

    /// Whether a copy starts in the initial state instead of taking over this one's.
    static constexpr bool copiesStartAnew = false;
    /// Whether `setTrial` answers what `getStress` and `getTangent` do, for a law that passes on
    /// less than its trial state.
    static constexpr bool answersThroughGetters = false;

    /// The fields that a `Parameter` can reach.
    static ParameterTable<Parameters> namedParameters() { return {}; }
    /// The signs that the constants must have, which the command and an update keep.
    static LimitTable<Parameters> parameterLimits() { return {}; }

    /// The rules that tie the constants together, which the command and an update keep too.
    static RuleTable<Parameters> parameterRules() { return {}; }

    /// Whether `changed` constants break a limit or a rule of the law, which it then names.
    bool breaksLimit(const Parameters& changed) const {
        if (const auto* broken = brokenLimit(Law::parameterLimits(), changed)) {
            refuseUpdate(Law::classType, getTag(), broken->meaning, broken->name,
                         signRule(broken->sign), changed.*broken->field, parameters.*broken->field);
            return true;
        }
        if (const auto* broken = brokenRule(Law::parameterRules(), changed)) {
            const double value = changed.*broken->field;
            if (value != parameters.*broken->field)
                refuseUpdate(Law::classType, getTag(), broken->meaning, broken->name, broken->rule,
                             value, parameters.*broken->field);
            else
                report("WARNING ", Law::classType, " ", getTag(), ": ", broken->meaning, " ",
                       broken->name, " = ", value, " must be ", broken->rule,
                       ", which the update would break; the constants stay as they were\n");
            return true;
        }
        return false;
    }
    void parametersChanged() {}

    State initialState() const {
        State state;
        state.tangent = getInitialTangent();
        return state;
    }

    double strainIncrement() const { return trial.strain - committed.strain; }

    /// Whether the law's sensitivity history keeps the state that its gradients start from.
    template <class L>
    static constexpr bool startsGradients = requires(L& law) {
        law.sensitivityHistory.reach(0, law.trial, law.trial);
    };

    /// Forms a gradient of `gradIndex` with `form`, as from the state that its sensitivities
    /// belong to standing in for the committed one: while gradients are computed at each step
    /// that is the committed state; after the step's commit it is the state before the step, so
    /// that the gradients by command are those of the step, and asked again at one committed state
    /// they are the same.
    template <class Form>
    decltype(auto) fromGradientStart(int gradIndex, Form&& form) {
        const State* start = law().sensitivityHistory.startOf(gradIndex);
        if (start && isCommitted(*start))
            return form();
        return fromState(start ? *start : law().initialState(), std::forward<Form>(form));
    }

    /// Commits a gradient with `form`, which stores it, from the state that it starts from, and
    /// notes the trial state as the one that it belongs to now.
    template <class Form>
    int commitFromGradientStart(int gradIndex, Form&& form) {
        const State* start = law().sensitivityHistory.startOf(gradIndex);
        if (start && isCommitted(*start)) {
            const int result = form();
            law().sensitivityHistory.reach(gradIndex, committed, trial);
            return result;
        }
        const State from = start ? *start : law().initialState();
        const int result = fromState(from, std::forward<Form>(form));
        law().sensitivityHistory.reach(gradIndex, from, trial);
        return result;
    }

    /// The derivative of the stress at a strain that has not moved since the commit, from the
    /// committed derivatives of the stress and the strain and the strain's new one: along the
    /// tangent that the law answers. After the commit that tangent is the step's, so that an
    /// element that adds it times the strain's derivative to the derivative at fixed strain finds
    /// the committed one again.
    double unmovedStressSensitivity(double stressGradient, double committedStrainGradient,
                                    double strainGradient) const {
        return stressGradient + trial.tangent * (strainGradient - committedStrainGradient);
    }

    /// After new parameters: a state on the initial stiffness `before` them, as every state at the
    /// start and on an elastic branch is, is on the new initial stiffness, as in a law made with
    /// the new values. A strain that has not moved keeps the committed state, and with it that
    /// tangent, which committed-stiffness damping takes.
    void takeNewInitialTangent(double before) {
        const double after = getInitialTangent();
        for (State* state : {&committed, &trial})
            if (state->tangent == before)
                state->tangent = after;
    }

    /// Makes the trial state the committed one when the strain has moved by round-off only.
    bool restoreIfUnmoved() {
        if (!(std::abs(strainIncrement()) < machineEpsilon))
            return false;
        trial = committed;
        return true;
    }

    void respond(double stress, double tangent) {
        trial.stress = stress;
        trial.tangent = tangent;
    }

    /// The derivative of each named parameter with respect to the active one, which may map
    /// several. Valid until another parameter is activated.
    const Parameters& derivatives() const {
        if (activeParameter.changedSinceAsked())
            activeDerivatives = parameterDerivatives(Law::namedParameters(), activeParameter);
        return activeDerivatives;
    }

    /// How a law words a record that failed: "<name>::sendSelf() - failed to <send>".
    struct Wording {
        const char* send = "send data";
        const char* receive = "receive data";
        const char* name = Law::classType;
    };

    /// Sends or receives the fields as one record. A received law is at its committed state.
    template <class... Fields>
    int transferRecord(Transfer& io, const Wording& wording, Fields&&... fields) {
        if (const int result = io.vector(getDbTag(), std::forward<Fields>(fields)...); result < 0)
            return fail(result, wording.name, io.pick("::sendSelf", "::recvSelf"),
                        "() - failed to ", io.pick(wording.send, wording.receive), "\n");
        if (io.receiving()) {
            trial = committed;
            if constexpr (startsGradients<Law>)
                law().sensitivityHistory.startAt(committed);
        }
        return 0;
    }

    Parameters parameters;
    State trial;
    State committed;
    ActiveParameters activeParameter;
    /// Taken on receipt by a law whose record holds its committed state whole.
    ReceiptHold receipt;
    /// While `setTrial` runs: a law that skips a strain unmoved from the committed one evaluates
    /// it all the same.
    bool alwaysEvaluate = false;

private:
    static constexpr bool isViscous = std::is_base_of_v<ViscousState, State>;

    /// Those of `derivatives`, which the sensitivities ask for at every fibre and gradient: formed
    /// for no parameter at the start and again whenever the active parameter changes.
    mutable Parameters activeDerivatives =
        parameterDerivatives(Law::namedParameters(), ActiveParameters());

    /// Whether `state` is the committed one, as it is wherever gradients are computed at each step.
    /// A state that compares no field of its own, or none at all, is judged by its bytes, which
    /// other copies of the same values may differ from in their padding: it then stands in for the
    /// committed state all the same.
    bool isCommitted(const State& state) const {
        if constexpr (comparesItsFields)
            return state == committed;
        else if constexpr (std::is_trivially_copyable_v<State>)
            return std::memcmp(&state, &committed, sizeof(State)) == 0;
        else
            return false;
    }
    static constexpr bool comparesItsFields = requires {
        requires std::is_same_v<decltype(&State::operator==),
                                bool (State::*)(const State&) const noexcept>;
    };

    /// Runs `form` with `start` standing in for the committed state.
    template <class Form>
    decltype(auto) fromState(State start, Form&& form) {
        struct Standing {
            State& committed;
            State& start;
            Standing(State& committed, State& start) : committed(committed), start(start) {
                std::swap(committed, start);
            }
            Standing(const Standing&) = delete;
            Standing& operator=(const Standing&) = delete;
            ~Standing() { std::swap(committed, start); }
        };
        const Standing standing(committed, start);
        return form();
    }

    Law& law() { return static_cast<Law&>(*this); }
    const Law& law() const { return static_cast<const Law&>(*this); }

    int advance(double strain, [[maybe_unused]] double strainRate) {
        bool unmoved = strain == committed.strain;
        if constexpr (isViscous)
            unmoved = unmoved && strainRate == committed.strainRate;
        if (receipt.keeps(unmoved)) {
            trial = committed;
            return 0;
        }
        trial = committed;
        trial.strain = strain;
        if constexpr (isViscous)
            trial.strainRate = strainRate;
        if constexpr (std::is_void_v<decltype(law().determineState())>) {
            law().determineState();
            return 0;
        } else {
            return law().determineState();
        }
    }
};

} // namespace velmora
