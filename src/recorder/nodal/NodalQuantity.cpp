/*
 * Translates between the words of a command, integer codes and nodal quantities, and reads a
 * quantity at one DOF of a node. A quantity is a type plus a number, which is the mode of an
 * eigenvector or the gradient of a sensitivity. The two word tables drive both parsing and the
 * list of accepted words, so a new spelling needs an entry there alone. Reactions must be computed
 * in the domain before they are read, and reactionType tells which computation a quantity needs.
 */
#include "recorder/nodal/NodalQuantity.h"

#include "core/Words.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "recorder/StreamRecorder.h"

#include <limits>

namespace velmora {
namespace {

using Type = NodalQuantity::Type;

struct Spelling {
    std::string_view word;
    Type type;
};

// These match as a whole, so "disp" does not catch "dispNorm". Several spellings may lead to one
// type.
constexpr Spelling wholeWords[] = {
    {"disp", Type::Disp},
    {"vel", Type::Vel},
    {"accel", Type::Accel},
    {"incrDisp", Type::IncrDisp},
    {"incrDeltaDisp", Type::IncrDeltaDisp},
    {"unbalance", Type::Unbalance},
    {"unbalanceInclInertia", Type::UnbalanceIncInertia},
    {"unbalanceIncInertia", Type::UnbalanceIncInertia},
    {"unbalanceIncludingInertia", Type::UnbalanceIncInertia},
    {"reaction", Type::Reaction},
    {"reactionIncInertia", Type::ReactionIncInertia},
    {"reactionInclInertia", Type::ReactionIncInertia},
    {"reactionIncludingInertia", Type::ReactionIncInertia},
    {"rayleighForces", Type::RayleighReaction},
    {"rayleighDampingForces", Type::RayleighReaction},
    {"nodalRayleighForces", Type::NodalRayleighForces},
    {"dispNorm", Type::DispNorm},
};

/// By descending code.
constexpr Spelling numberedWords[] = {
    {"accSensitivity", Type::AccSensitivity},
    {"velSensitivity", Type::VelSensitivity},
    {"sensitivity", Type::DispSensitivity},
    {"eigen", Type::Eigenvector},
};

// Modes count from 1 and columns from 0, so mode 2 reads column 1. A mode or DOF beyond the stored
// shapes reads 0. The caller ensures that the mode is at least 1.
double eigenvectorEntry(const Node& node, int dof, int mode) {
    const Matrix& shapes = node.getEigenvectors();
    return dof < shapes.noRows() && mode <= shapes.noCols() ? shapes(dof, mode - 1) : 0.0;
}

} // namespace

std::optional<NodalQuantity> NodalQuantity::fromWord(std::string_view word) {
    for (const Spelling& spelling : wholeWords)
        if (word == spelling.word)
            return NodalQuantity{spelling.type};

    for (const Spelling& spelling : numberedWords) {
        // No numbered word begins with another, so the first match decides: "eigen3" leaves "3"
        // and becomes mode 3, and a bad number ends the search.
        if (!word.starts_with(spelling.word))
            continue;
        // No number is the number 0: every mode, or no gradient.
        const std::string_view rest = word.substr(spelling.word.size());
        const std::optional<int> given = rest.empty() ? 0 : toInt(rest);
        // Type and number are added to form the code, so the number must leave room for the type.
        // Subtracting here avoids the overflow being tested for.
        if (!given || *given > std::numeric_limits<int>::max() - static_cast<int>(spelling.type))
            return std::nullopt;
        return NodalQuantity{spelling.type, *given};
    }
    return std::nullopt;
}

std::string NodalQuantity::words(bool forEnvelope) {
    std::string list;
    const auto add = [&list](std::string_view word, std::string_view after = "") {
        list.append(list.empty() ? "" : ", ").append(word).append(after);
    };
    // An envelope is not offered the nodal Rayleigh forces, though fromWord itself accepts the
    // word for either kind.
    for (const Spelling& spelling : wholeWords)
        if (!forEnvelope || spelling.type != Type::NodalRayleighForces)
            add(spelling.word);
    // Walking backwards lists the words by ascending code, from "eigen$mode" to
    // "accSensitivity$gradient".
    for (auto spelling = std::rbegin(numberedWords); spelling != std::rend(numberedWords);
         ++spelling)
        add(spelling->word, spelling->type == Type::Eigenvector ? "$mode" : "$gradient");
    return list;
}

// The first numbered type below the code gives the kind, and the difference gives the number. This
// needs the table's descending order: with eigen first, it would claim the codes of the
// sensitivities too. The two types tested by name are taken as they stand, whatever their codes.
NodalQuantity NodalQuantity::fromCode(int code) {
    const auto type = static_cast<Type>(code);
    if (type != Type::DispNorm && type != Type::NodalRayleighForces)
        for (const Spelling& spelling : numberedWords)
            if (type > spelling.type)
                return {spelling.type, code - static_cast<int>(spelling.type)};
    return {type};
}

std::string NodalQuantity::label() const {
    switch (type) {
    case Type::Disp: return "D";
    case Type::Vel: return "V";
    case Type::Accel: return "A";
    case Type::IncrDisp: return "dD";
    case Type::IncrDeltaDisp: return "ddD";
    case Type::Unbalance:
    case Type::UnbalanceIncInertia: return "U";
    case Type::Reaction:
    case Type::ReactionIncInertia: return "R";
    case Type::DispNorm: return "|D|";
    default: {
        constexpr int firstNumbered = static_cast<int>(Type::Eigenvector);
        // Mode 3 lies 3 above the first numbered code and gives "E3"; mode 0 gives "Unknown".
        return code() > firstNumbered ? "E" + std::to_string(code() - firstNumbered) : "Unknown";
    }
    }
}

// None means that the quantity can be read without a reaction computation.
std::optional<ReactionType> NodalQuantity::reactionType() const {
    switch (type) {
    case Type::Reaction: return ReactionType::Static;
    case Type::ReactionIncInertia: return ReactionType::Dynamic;
    case Type::RayleighReaction: return ReactionType::Rayleigh;
    default: return std::nullopt;
    }
}

bool NodalQuantity::isMissingModeOf(const Node& node) const {
    // Number 0 stands for every mode and so is never missing.
    return type == Type::Eigenvector && number > node.getEigenvectors().noCols();
}

// A DOF outside the node reads 0, so nodes with different numbers of DOFs can share one list.
double NodalQuantity::read(const Node& node, int dof) const {
    if (dof < 0 || dof >= node.getNumberDOF())
        return 0.0;
    switch (type) {
    case Type::Disp:
    // Even for the norm this gives a single displacement; combining them is up to the caller.
    case Type::DispNorm: return node.getTrialDisp()(dof);
    case Type::Vel: return node.getTrialVel()(dof);
    case Type::Accel: return node.getTrialAccel()(dof);
    case Type::IncrDisp: return node.getIncrDisp()(dof);
    case Type::IncrDeltaDisp: return node.getIncrDeltaDisp()(dof);
    case Type::Unbalance: return node.getunbalLoad()(dof);
    case Type::UnbalanceIncInertia: return node.getunbalLoadWithInertia()(dof);
    case Type::Reaction:
    case Type::ReactionIncInertia:
    // All three kinds read the same vector on the node, so what it holds depends on the reaction
    // type computed last.
    case Type::RayleighReaction: return node.getReaction()(dof);
    case Type::NodalRayleighForces:
        return entryOrZero(*node.getResponse(NodeResponseType::RayleighForces), dof);
    case Type::Eigenvector: return number > 0 ? eigenvectorEntry(node, dof, number) : 0.0;
    // The sensitivities take the DOF from 1 and the gradient from 0: DOF 0 with number 1 asks for
    // (1, 0).
    case Type::DispSensitivity: return node.getDispSensitivity(dof + 1, number - 1);
    case Type::VelSensitivity: return node.getVelSensitivity(dof + 1, number - 1);
    case Type::AccSensitivity: return node.getAccSensitivity(dof + 1, number - 1);
    }
    return 0.0;
}

// Takes the type from reactionType and belongs before read. The domain's status is passed on
// unchanged.
int computeReactions(Domain& domain, ReactionType type, bool midIteration) {
    return midIteration ? domain.sumNodalReactions(type) : domain.calculateNodalReactions(type);
}

} // namespace velmora
