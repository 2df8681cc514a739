#pragma once

#include "core/Notice.h"
#include "core/Vector.h"
#include "domain/parameter/HistoryOmissions.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class Domain;
class EquiSolnAlgo;
class Parameter;

/// Computes, after a converged step, the sensitivities of the response to every parameter of the
/// domain by direct differentiation: with the converged tangent, one right-hand side and one
/// solve for each parameter. The solution algorithm, and through it the system and the integrator,
/// are those current when it computes.
class SensitivityAlgorithm {
public:
    enum class Mode { AtEachStep = 1, ByCommand = 2 };

    /// `currentAlgorithm` gives the solution algorithm of the moment, or null.
    SensitivityAlgorithm(Domain& domain, std::function<EquiSolnAlgo*()> currentAlgorithm,
                         Mode mode);
    virtual ~SensitivityAlgorithm() = default;

    bool shouldComputeAtEachStep() const { return mode == Mode::AtEachStep; }

    /// Called when a step has converged and before it is committed; 0, or -1 after a message.
    /// A parameter whose system cannot be solved keeps no gradient, and those after it are not
    /// computed. A parameter that reaches a type giving no sensitivity for it, or, in a transient
    /// analysis, an element leaving a term of its Rayleigh damping out, is named, with the type
    /// and the term, once in a run; so is each type of the elements' parts that keeps a history
    /// and gives no sensitivity of it, with the elements that hold it, whatever the parameter.
    /// Where an element counts its deformation from where its nodes had moved when it joined the
    /// model, the gradients are refused, naming it.
    virtual int computeGradients();

protected:
    /// For a computation of one's own.
    SensitivityAlgorithm() = default;

private:
    /// A damping term that an element leaves out of every gradient: its type and the factor.
    using StateDamping = std::vector<std::pair<std::string, const char*>>;
    /// Those of the present state.
    StateDamping dampingFollowingState() const;
    /// Names also the damping terms left out when `damped`, those of `followingState` among them.
    void warnOfMissingSensitivity(const Parameter& parameter, int numObjects, bool damped,
                                  const StateDamping& followingState);
    /// Whether a gradient has been other than zero, or is not known to have been zero, since
    /// this algorithm first computed it.
    bool hasBeenNonzero(int gradient) const;
    void noteNonzero(int gradient, int numGrads, const Vector& solution);
    void warnOfLostHistory();
    /// -1, naming them, where elements count their deformation from nodes that had moved.
    int refuseMovedStarts() const;

    Domain* domain = nullptr;
    std::function<EquiSolnAlgo*()> currentAlgorithm;
    Mode mode = Mode::ByCommand;
    /// Said once in a run, not at every step.
    Notice symmetricTangent;
    /// For each parameter, by tag, and each type that gives no sensitivity for it.
    std::map<std::pair<int, std::string>, Notice> missingSensitivity;
    /// The types that a parameter reaches without a sensitivity, as found for the parameter, its
    /// count of objects and the model's change stamp: a parameter of a material can reach
    /// thousands of fibres, and walking them at every step cost more than the gradients.
    struct Omissions {
        const Parameter* parameter = nullptr;
        int numObjects = 0;
        int stamp = 0;
        std::vector<std::string> types;
    };
    std::map<int, Omissions> omissions;
    /// By gradient index: whether a solution of it has been other than zero.
    std::vector<bool> nonzero;
    /// The solution of a gradient that stays zero.
    Vector zeroSolution;
    /// What the elements' parts note of themselves as they commit the gradients.
    HistoryOmissions lostHistory;
    std::map<std::string, Notice, std::less<>> lostHistoryNotices;
};

} // namespace velmora
