#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Domain;
class Node;
enum class ReactionType;

/// The result of a node that a response word names.
struct NodalQuantity {
    /// The values are the codes of the records; a numbered quantity adds its number.
    enum class Type {
        Disp,
        Vel,
        Accel,
        IncrDisp,
        IncrDeltaDisp,
        Unbalance,
        UnbalanceIncInertia,
        Reaction,
        ReactionIncInertia,
        RayleighReaction,
        Eigenvector = 10,
        DispSensitivity = 1000,
        VelSensitivity = 2000,
        AccSensitivity = 3000,
        DispNorm = 10000,
        NodalRayleighForces = 10001,
    };

    Type type = Type::Disp;
    /// The mode or gradient, from 1. Mode 0 stands for every mode.
    int number = 0;

    /// A numbered word without its number has the number 0. A number below 1 names no gradient,
    /// and one below 0 no mode: the caller refuses them (`namesNothing`).
    static std::optional<NodalQuantity> fromWord(std::string_view word);
    /// Whether this is a gradient of a number below 1 or a mode below 0.
    bool namesNothing() const { return isGradient() ? number < 1 : number < 0; }
    /// The words that `fromWord` takes, for a message: "disp, vel, ...". An envelope takes all but
    /// nodalRayleighForces.
    static std::string words(bool forEnvelope);
    static NodalQuantity fromCode(int code);
    int code() const { return static_cast<int>(type) + number; }
    /// What starts the names of its columns.
    std::string label() const;

    /// The reactions that the domain must compute before this is read, if any.
    std::optional<ReactionType> reactionType() const;
    /// Whether this is the gradient of a displacement, velocity or acceleration.
    bool isGradient() const {
        return type == Type::DispSensitivity || type == Type::VelSensitivity ||
               type == Type::AccSensitivity;
    }
    /// Whether this is an eigenvector beyond those that the node has.
    bool isMissingModeOf(const Node& node) const;
    /// The value at a DOF, from 0; 0 where the node has no such DOF or mode. For the norm, the
    /// displacement that enters it.
    double read(const Node& node, int dof) const;
};

/// Computes the reactions for a recorder. In the middle of a step's iterations the domain's time
/// and loads are left as they are.
int computeReactions(Domain& domain, ReactionType type, bool midIteration);

} // namespace velmora
