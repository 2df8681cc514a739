#pragma once

#include "core/Vector.h"

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

class ID;
class Matrix;

/// The smallest share that assembly added into each diagonal of a stiffness, of those that are not
/// 0. The diagonal itself is its holder's: a share below `pivotRoundOff` of the sum it went into
/// keeps only round-off there.
///
/// The shares are kept from the first one on: a linear system is laid out beside the graph of its
/// equations, which is gone by the time it is assembled. They are kept in double precision, whose
/// range a share and the diagonal it went into share: kept in single precision, a penalty of 1e50
/// beyond its range counted as infinite and never eaten beside a bar of 1e88.
class SmallestShares {
public:
    void reset(int numEquations);
    void add(int equation, double share);
    void addDiagonal(const Matrix& m, const ID& id, double fact = 1.0);
    int size() const { return numEquations; }
    double operator[](int equation) const;
    /// Whether the smallest share at an equation keeps only round-off beside its `diagonal`.
    bool eaten(int equation, double diagonal) const;
    /// Whether a share keeps only round-off beside the `diagonal` it went into.
    static bool eatenBeside(double share, double diagonal);

private:
    int numEquations = 0;
    std::vector<double> smallest; ///< empty until the first share
};

/// Says what a stiffness that round-off ate lay beside, for a message: the diagonal `ratio` times
/// larger, "more than 1e+308 times" where the ratio is beyond range, and the diagonal itself where
/// no share of it is known.
void reportBeside(double ratio, double diagonal = 0.0);

/// What the round-off of assembly takes from the diagonal of a stiffness. An element's share of
/// a diagonal that is below `pivotRoundOff` of the sum it goes into keeps only round-off there, as
/// the members at a joint beside a spring or penalty of 1e20 that stands in for a tie. The matrix
/// that is left has lost that stiffness: a mode that moves the DOF while the stiff part beside it
/// moves as one body, as the soft modes do, has lost it from its eigenvalue, and a model held by
/// nothing else looks free.
///
/// The mass of a mode is taken from the diagonal of M, which is enough to tell a share of its
/// eigenvalue by its order of magnitude.
class StiffnessRoundOff {
public:
    /// Begins an assembly of `numEquations` equations.
    void reset(int numEquations);
    /// With `penalty`, the stiffness of a penalty on a constraint.
    void addStiffness(const Matrix& m, const ID& id, bool penalty = false, double fact = 1.0);
    /// A share of the diagonal at an equation; without `ownStiffness`, round-off of the entries
    /// beside it in its element's row, which goes into the diagonal but is no share to be eaten.
    void addShare(int equation, double share, bool penalty = false, bool ownStiffness = true);
    void addMass(const Matrix& m, const ID& id);
    /// Takes the ties of a constraint's multipliers, its α·[0 Cᵀ; C 0] on `id`, of which
    /// `isMultiplier` tells each equation: a row of C that ties two DOFs as equalDOF does,
    /// u_a − u_b, joins them.
    void tieByMultipliers(const Matrix& m, const ID& id, const std::vector<bool>& isMultiplier);
    /// Once every stiffness is added, sums the diagonals of the DOFs that multipliers join into
    /// each of theirs, as eliminating the constraint sums them, where that sum eats the smallest
    /// share of one of them: a solution of the matrix that the multipliers border pivots on their
    /// rows so, and the soft stiffness at one beside a stiff part at the other keeps only
    /// round-off. Each of them then has that share eaten, as the one DOF of the eliminated tie.
    void sumTiedDiagonals();
    /// Whether `sumTiedDiagonals` gave the equation its group's sum.
    bool summedByTies(int equation) const {
        return !eatenHolder.empty() && eatenHolder[equation] >= 0;
    }
    /// The DOFs that multipliers tie to the equation as equalDOF does, the equation among them.
    std::vector<int> tiedByMultipliers(int equation) const;
    /// The smallest share added into the diagonal at the equation.
    double shareAt(int equation) const { return smallest[equation]; }
    /// The equation whose diagonal of the mass is the most negative, or -1 where none is.
    int mostNegativeMass() const;
    double massAt(int equation) const { return mass[equation]; }
    double diagonalAt(int equation) const { return diagonal[equation]; }

    struct Loss {
        int equation = -1;      ///< whose lost stiffness or round-off weighs most in the mode
        double stiffness = 0.0; ///< the diagonal at that equation, or its penalties
        double ratio = 0.0;     ///< of the diagonal to the smallest stiffness added into it there
        bool eaten = false;     ///< whether that stiffness was lost
        bool held = false;      ///< whether the round-off of the penalties holds the DOF
        double share = 0.0;     ///< of the eigenvalue, that round-off of the diagonal can move
        double standsFor = 0.0; ///< the eigenvalue that a force held by round-off stands for
        /// Whether the force is held only on the motion as one of DOFs that stiff elements tie
        bool atStiffTies = false;
    };

    /// Where a mode moves a DOF that lost stiffness to round-off, or DOFs whose penalties'
    /// round-off can move its eigenvalue, so much that its eigenvalue has lost digits by it;
    /// nothing where it has not. The mass is the identity for the standard problem.
    /// A mode whose eigenvalue the penalties' round-off leaves no sign is judged against the
    /// `reference`, the smallest eigenvalue of those that it leaves one, or 0. A mode that it and
    /// its round-off leave within the digits that eigen gives of `kept`, the smallest eigenvalue
    /// of those that the round-off leaves three digits, or 0, is 0 to within them, as the
    /// rigid-body modes of a free model are.
    std::optional<Loss> lossIn(const Vector& shape, double eigenvalue, bool generalized,
                               double reference, double kept = 0.0) const;
    /// Where a solution x of A·x = b moves a DOF that lost stiffness to round-off, so much that the
    /// work x·b has lost three digits by it. The diagonal of A is that of the shares assembled.
    static std::optional<Loss> lossInSolution(std::span<const double> diagonal,
                                              const SmallestShares& smallest, const Vector& x,
                                              const Vector& b);
    /// Whether a stiffness was eaten at some DOF, where round-off of the penalty or stiff part that
    /// ate it, outweighing what it ate, may hold the DOF in a mode: the mode then leaves it nearly
    /// still, and no share of its eigenvalue tells that.
    bool stiffnessEaten() const;
    /// Whether a penalty added a share to some diagonal.
    bool holdsPenalties() const { return anyPenalty; }
    /// Whether an element's stiffness is on the large side of a diagonal whose smallest share it
    /// has eaten: a stiff part whose force beside what it ate keeps only round-off.
    bool eatsStiffness(const Matrix& m, const ID& id) const;

    /// What the penalties and stiff parts must carry of a mode at each DOF, and how.
    struct Carried {
        Vector unbalanced; ///< (K - λ·M)·φ without them: the force that they must carry
        Vector roundOff;   ///< ε·|K|·|φ| of them: the round-off of what they carry
        Vector soft;       ///< the diagonal of the stiffness without them
        std::vector<bool> byStiffElement; ///< whether a stiff element, not a penalty, carries it
        /// The equations that stiff elements tie into one motion, each by the first of its group,
        /// as penalties tie them; empty where none does.
        std::vector<int> tiedTo;
        std::vector<bool> tied; ///< whether a stiff element ties the equation so
        std::vector<bool> held; ///< whether a stiff element holds it otherwise than as a tie
        /// Where the shape leaves a DOF still to within its round-off, with every DOF that
        /// penalties tie to it: the force left there once the penalties carry the group's by a
        /// motion still below that round-off; empty, or below 0 at a DOF that none carries so.
        std::vector<double> leftByPenalties;

        /// Of a group that stiff elements tie, the motion beside it that strains none of the stiff
        /// elements at its nodes: their other DOFs, which no stiff part, penalty or constraint
        /// holds, moved as the soft elements there resist least while the group moves as one.
        struct FreeMotion {
            std::vector<int> members;                   ///< of the group, which move by one
            std::vector<std::pair<int, double>> beside; ///< an equation and its motion
            double stiffness = 0.0;                     ///< of the soft elements on it
        };
        std::vector<FreeMotion> freeMotions;
        /// Of the equations given, moved as one by 1, a bound from above on the least stiffness of
        /// that motion with every other DOF left free: the energy of one motion that moves the
        /// rest as they resist least, of the elements' own K; none where it cannot be formed.
        std::function<std::optional<double>(std::span<const int>)> stiffnessAsOne;

        /// Takes the ties of a stiff element.
        void tieBy(const Matrix& m, const ID& id);
        /// The first equation of the group that stiff elements tie the equation to.
        int groupOf(int equation) const;
    };
    /// Where a mode is held at a DOF by nothing but round-off: where no penalty or stiff part
    /// carries the force, or its own force there keeps fewer than three digits, round-off carries
    /// it, and the energy that it stands for, the force squared over the stiffness or inertia of
    /// the DOF without them, is judged as `lossIn` judges a share of the eigenvalue. A tie carries
    /// no force on the motion as one of the DOFs that it ties: what the mode leaves of it there
    /// holds them as a support would, and its energy over theirs is judged at the digits given.
    /// Of a mode that the check `refined` from the elements' own products, not a solver's, what
    /// is left is its residual, judged at the digits given over the inertia of each DOF, and of
    /// the motion as one of those that a stiff element ties, which carries the force at each.
    std::optional<Loss> heldByRoundOff(const Vector& shape, const Carried& carried,
                                       double eigenvalue, bool generalized, double reference,
                                       bool refined = false) const;
    /// Of a mode that the check refined, where the force that it leaves on the free motions
    /// beside stiff elements' ties, squared over the stiffness or the inertia of each, is beyond
    /// the digits given of its eigenvalue: a tie carries no force on that motion, and round-off
    /// of the stiff part held it still. Named at the member that the force weighs most on.
    std::optional<Loss> unbalancedBesideTies(const Vector& shape, const Carried& carried,
                                             double eigenvalue, bool generalized,
                                             double reference) const;
    /// Whether round-off ate a penalty that holds a DOF alone, as a support.
    bool supportEaten() const;
    /// Where the supports' penalties that round-off ate must give, for a mode, a force that its
    /// shape leaves them without: the force that the elements leave on a DOF so held, or on the
    /// motion as one of those that penalties and stiff elements tie, less what the supports carry
    /// by the shape's motion there. A penalty carries its force only by giving, and that force
    /// squared over the penalty is energy that the mode lacks; where it is beyond the digits
    /// given of its eigenvalue, the eigenvalue is not the model's. Named at the support that the
    /// force weighs most on.
    std::optional<Loss> giveOfEatenSupports(const Vector& shape, const Carried& carried,
                                            double eigenvalue, bool generalized) const;
    /// The largest ratio of a diagonal to the smallest share that round-off ate in it, of all
    /// the equations; 0 where none was eaten, infinite where a share is beyond range.
    double largestEatenRatio() const;
    /// Whether the elements' K in quadruple precision keeps a mode of eigenvalue `size` to twelve
    /// digits at the DOFs whose stiffness the assembly ate: its round-off there, ε·|K_jj|·φ_j² of
    /// quadruple precision, within 1e-12 of size·φᵀ·M·φ.
    bool keptInQuadruple(const Vector& shape, double size, bool generalized) const;
    /// Whether round-off ate a stiffness at the equation.
    bool eatenAt(int equation) const { return smallest.eaten(equation, diagonal[equation]); }
    /// Of the DOFs without mass whose stiffness was eaten, the equation of the largest diagonal;
    /// -1 where none was.
    int eatenWithoutMass() const;
    /// The ratio of the diagonal at the equation to the smallest share added into it.
    double ratioAt(int equation) const { return std::abs(diagonal[equation]) / smallest[equation]; }
    /// Whether an element's share of a diagonal is one that round-off ate there.
    bool isEaten(const Matrix& m, const ID& id) const;
    /// Whether penalties hold the equation, rather than stiff elements.
    bool heldByPenalties(int equation) const { return penalties[equation] != 0.0; }
    /// Whether a penalty holds the equation otherwise than as a tie.
    bool anchoredByPenalties(int equation) const { return anchored[equation]; }
    /// How far the round-off of the penalties that a mode moves can move its eigenvalue, and where
    /// it weighs most.
    double penaltyRoundOff(const Vector& shape, bool generalized, int* where = nullptr) const;

private:
    /// The share of an eigenvalue or of a solution's work that round-off of the diagonal can move.
    static constexpr double largestRoundOffShare = 1e-3;

    double modalMassOf(const Vector& shape, bool generalized) const;
    /// Where a shape moves DOFs whose stiffness was eaten so much that what was lost there is more
    /// than `largestLostShare` of `scale`, or its round-off more than `largestRoundOffShare`.
    static std::optional<Loss> eatenIn(std::span<const double> diagonal,
                                       const SmallestShares& smallest, const Vector& shape,
                                       double scale, double largestLostShare);
    Loss penaltyLossAt(int equation) const;

    std::vector<double> diagonal;
    SmallestShares smallest;
    std::vector<double> penalties; ///< the shares of each diagonal that penalties added
    std::vector<double> mass;
    bool anyPenalty = false;
    /// Whether a stiffness was eaten, once known since the last share added.
    mutable std::optional<bool> eaten;
    /// The equations that penalties tie into one motion, each by the first of its group, of
    /// which the penalties carry no force; empty without penalties.
    std::vector<int> tiedTo;
    std::vector<bool> anchored;   ///< DOFs that a penalty holds otherwise than as a tie
    std::vector<bool> supported;  ///< DOFs that a penalty holds alone, as a support
    std::vector<double> supports; ///< the shares of each diagonal of the penalties that do so
    /// The pairs of equations that multipliers tie as equalDOF does.
    std::vector<std::pair<int, int>> multiplierTies;
    /// For each DOF whose diagonal `sumTiedDiagonals` summed, the DOF of its group whose share
    /// the sum ate, -1 for others; empty where none was summed.
    std::vector<int> eatenHolder;

    /// The groups of the equations that multipliers tie: each equation links to another of its
    /// group, and the links of a group end at one of them.
    std::vector<int> multiplierGroups() const;
    /// For each DOF of an element, the first of those that it ties to it, as a bar between them
    /// ties them, and whose motion as one it carries no force on; -1 for a DOF that it ties to
    /// none.
    static std::vector<int> tiesOf(const Matrix& m, const ID& id, int numEquations);
    void tie(const Matrix& m, const ID& id, double fact);
    int groupOf(int equation) const;
    /// For each of the first `n` equations, a link towards the group that the ties of the model
    /// and those that `carried` found join it to, as `halvedRootOf` follows them.
    std::vector<int> groupsTied(const Carried& carried, int n) const;
};

} // namespace velmora
