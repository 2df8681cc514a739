#pragma once

#include "core/ID.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

class AnalysisModel;
class LinearSOE;

/// Damping given as a ratio for each mode of the latest eigen analysis:
///
///     C = sum of 2 zeta omega (M phi)(M phi)' / (phi' M phi)
///
/// over the modes with a positive eigenvalue. C is full, so it is kept as the vectors M phi. A
/// moved support (`AnalysisModel::getMovedDOFs`) stands still in every mode, as it does under
/// penalties or multipliers, but consistent mass carries M phi to it: where the velocity holds it
/// past the equations, its velocity is damped with the rest. So is that of a rated DOF
/// (`AnalysisModel::getRatedDOFs`), which its node holds.
class ModalDamping {
public:
    /// The equations have been numbered anew.
    void invalidate() { isCurrent = false; }

    /// Adds -factor C velocity to the right-hand side.
    int addForce(AnalysisModel& model, LinearSOE& system, const Vector& velocity, double factor);

    /// Adds the entries of factor C that the system stores to its matrix.
    int addMatrix(AnalysisModel& model, LinearSOE& system, double factor);
    /// Whether the system's matrix could hold all of C at the last `addMatrix`.
    bool matrixWasWhole() const { return matrixWhole; }

private:
    struct Mode {
        int index = 0;
        Vector massTimesShape;
        Vector movedTimesShape;       ///< M phi at the moved DOFs, then at the rated ones
        double dampingPerRatio = 0.0; ///< 2 omega / (phi' M phi)
    };

    /// Brings `modes` up to date. Returns the ratios; null when the domain has none.
    const Vector* setupModal(AnalysisModel& model, int numEqn);
    /// Whether every pair of equations that C couples has a place in the system's matrix.
    bool fitsWhole(const LinearSOE& system) const;

    std::vector<Mode> modes;
    Vector eigenvalueCopy;
    int numRatios = 0;
    long modelStamp = 0; ///< the model's matrices stamp when `modes` were made
    bool isCurrent = false;
    bool matrixWhole = true;
    ID allEquations;
    Vector dampingForces;
};

} // namespace velmora
