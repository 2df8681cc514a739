#pragma once

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/parameter/Parameter.h"
#include "material/NamedParameter.h"
#include "material/ReceiptHold.h"
#include "material/nd/MultiFormMaterial.h"

#include <type_traits>

namespace velmora {

/// What the state of every three-dimensional law holds; a law derives from it to add its history.
struct SolidState {
    SolidComponents strain{};
    SolidComponents stress{};
    SolidStiffness tangent{};

    /// The three as fields of a record.
    auto point() { return std::tie(strain, stress, tangent); }
};

/// A law that is written once, in three dimensions, and serves every dimension form. Its whole
/// state is one struct, held twice.
///
/// `Law` derives from this class, befriends it, calls `restart` in its constructor, names its forms
/// with `MaterialForm` and supplies `getCopy(type)`, `Print`, `transfer` and
///
///     SolidStiffness initialStiffness() const;
///     int determineState();
///
/// which finds `trial` equal to `committed` but for the new strain, and completes it. It may also
/// hide `initialState`, `namedParameters` and `condensationLimits`.
template <class Law, class LawParameters, class LawState = SolidState>
class NDLaw : public MultiFormMaterial {
public:
    using Parameters = LawParameters;
    using State = LawState;
    using MultiFormMaterial::setTrialStrain;

    int setTrialStrain(const Vector& strain) override {
        if (isGeneric())
            return NDMaterial::setTrialStrain(strain);
        SolidComponents solid = committed.strain;
        if (!form().place(strain, solid))
            return -1;
        if (receipt.keeps(solid == committed.strain)) {
            trial = committed;
            return 0;
        }
        const CondensationLimits limits = law().condensationLimits();
        const auto outcome = form().balance(
            [this](const SolidComponents& tried) { return evaluate(tried); }, limits, solid);
        if (outcome == DimensionForm::Outcome::NotConverged)
            report("More than ", limits.maxPasses - 1, " iterations in setTrialStrain of ",
                   getClassType(), " \n");
        return outcome == DimensionForm::Outcome::Converged ? 0 : -1;
    }

    const Vector& getStrain() const override {
        return isGeneric() ? NDMaterial::getStrain()
                           : form().retain(trial.strain, results.strain.get(form().order()));
    }
    const Vector& getStress() const override {
        return isGeneric() ? NDMaterial::getStress()
                           : form().retain(trial.stress, results.stress.get(form().order()));
    }
    const Matrix& getTangent() const override { return inForm(trial.tangent); }
    const Matrix& getInitialTangent() const override { return inForm(law().initialStiffness()); }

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
        restart();
        return 0;
    }

    int setParameter(Words words, Parameter& parameter) override {
        return bindNamedParameter(Law::namedParameters(), words, parameters, parameter, *this);
    }

    int updateParameter(int parameterID, Information& info) override {
        const ParameterTable<Parameters> table = Law::namedParameters();
        return assignParameter(table, parameterID, info.doubleValue, parameters) ? 0 : -1;
    }

    int activateParameter(int id) override {
        activeParameters.activate(id);
        return 0;
    }
    bool activatesSeveral() const override { return true; }

    /// A law gives sensitivities when it differentiates its stress.
    bool givesSensitivity(int /*parameterID*/) const override {
        return !std::is_same_v<decltype(&Law::getStressSensitivity),
                               const Vector& (NDMaterial::*)(int, bool)>;
    }
    /// 1 while the active parameter is a tabled density.
    double getRhoSensitivity(int /*gradIndex*/) override {
        if constexpr (requires { &Parameters::rho; })
            for (const auto& row : Law::namedParameters())
                if (row.field == &Parameters::rho && activeParameters.contains(row.id))
                    return 1;
        return 0;
    }
    bool givesInitialTangentSensitivity() const override {
        return !std::is_same_v<decltype(&Law::getInitialTangentSensitivity),
                               const Matrix& (NDMaterial::*)(int)>;
    }
    /// Reached only where the law commits no sensitivity: one that keeps a history says so, as
    /// its gradients lose how that history moves.
    int commitSensitivity(const Vector& /*strainGradient*/, int /*gradIndex*/,
                          int /*numGradients*/) override {
        if constexpr (!std::is_same_v<LawState, SolidState>)
            // Every form of the law counts as the generic material that a script makes.
            HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(Law), Law::classTag,
                                   getClassType());
        return 0;
    }

protected:
    NDLaw(int tag, const Parameters& parameters, const Identity& identity)
        : MultiFormMaterial(tag, identity), parameters(parameters) {}

    /// The fields that a `Parameter` can reach.
    static ParameterTable<Parameters> namedParameters() { return {}; }

    CondensationLimits condensationLimits() const { return {.tolerance = 1e-8, .maxPasses = 21}; }

    State initialState() const {
        State state;
        state.tangent = law().initialStiffness();
        return state;
    }

    void restart() {
        committed = law().initialState();
        trial = committed;
        receipt.release();
    }

    /// Sends or receives the fields as one record. A received law is at its committed state.
    template <class... Fields>
    int transferRecord(Transfer& io, Fields&&... fields) {
        const int result = io.vector(getDbTag(), std::forward<Fields>(fields)...);
        if (result >= 0 && io.receiving())
            trial = committed;
        return result;
    }

    Parameters parameters;
    State trial;
    State committed;
    ActiveParameters activeParameters;
    /// Taken on receipt by a law whose record holds its committed state whole.
    ReceiptHold receipt;

    const DimensionForm& form() const { return formFor("getType"); }

private:
    Law& law() { return static_cast<Law&>(*this); }
    const Law& law() const { return static_cast<const Law&>(*this); }

    DimensionForm::Evaluation evaluate(const SolidComponents& strain) {
        trial = committed;
        trial.strain = strain;
        return {law().determineState() < 0, trial.stress, trial.tangent};
    }

    const Matrix& inForm(const SolidStiffness& stiffness) const {
        return isGeneric() ? NDMaterial::getTangent()
                           : form().condense(stiffness, results.tangent.get(form().order()));
    }

    static inline Results results;
};

} // namespace velmora
