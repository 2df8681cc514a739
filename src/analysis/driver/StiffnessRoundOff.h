#pragma once

#include <optional>
#include <vector>

namespace velmora {

class ID;
class Matrix;
class Vector;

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
    void addStiffness(const Matrix& m, const ID& id, bool penalty = false);
    void addMass(const Matrix& m, const ID& id);
    /// The equation whose diagonal of the mass is the most negative, or -1 where none is.
    int mostNegativeMass() const;
    double massAt(int equation) const { return mass[equation]; }

    struct Loss {
        int equation = -1;      ///< whose lost stiffness or round-off weighs most in the mode
        double stiffness = 0.0; ///< the diagonal at that equation, or its penalties
        double ratio = 0.0;     ///< of the diagonal to the smallest stiffness added into it there
        bool eaten = false;     ///< whether that stiffness was lost
        double share = 0.0;     ///< of the eigenvalue, that round-off of the diagonal can move
    };

    /// Where a mode moves a DOF that lost stiffness to round-off, or DOFs whose penalties'
    /// round-off can move its eigenvalue, so much that its eigenvalue has lost digits by it;
    /// nothing where it has not. The mass is the identity for the standard problem.
    /// A mode whose eigenvalue the penalties' round-off leaves no sign is judged against the
    /// `reference`, the smallest eigenvalue of those that it leaves one, or 0.
    std::optional<Loss> lossIn(const Vector& shape, double eigenvalue, bool generalized,
                               double reference) const;
    /// How far the round-off of the penalties that a mode moves can move its eigenvalue, and where
    /// it weighs most.
    double penaltyRoundOff(const Vector& shape, bool generalized, int* where = nullptr) const;

private:
    double modalMassOf(const Vector& shape, bool generalized) const;

    std::vector<double> diagonal;
    std::vector<double> smallest;  ///< of the shares of each diagonal that are not 0
    std::vector<double> penalties; ///< the shares of each diagonal that penalties added
    std::vector<double> mass;
};

} // namespace velmora
