#pragma once

#include "analysis/equations/EigenSOE.h"

namespace velmora {

class ArpackSOE;

/// Drives ARPACK's symmetric Lanczos iteration for an `ArpackSOE`.
class ArpackSolver final : public EigenSolver {
public:
    explicit ArpackSolver(ArpackSOE* system) : EigenSolver(5), theArpackSOE(system) {}

private:
    struct Lanczos;

    int findModes(int numModes, bool generalized, bool findSmallest) override;
    double reportMissingMode(int mode, Query query) const override;

    /// Runs the iteration to its end, or, with `giveUpOnStall`, until it is seen to stall.
    int iterate(Lanczos& lanczos, bool giveUpOnStall);
    int serve(Lanczos& lanczos);
    /// Gives each shape what K makes of it at the DOFs without mass.
    int purifyModes(bool findSmallest);
    /// Makes the shapes M-orthonormal, each against the lower ones.
    int orthonormalizeModes();
    int checkModesExist() const;

    ArpackSOE* theArpackSOE;
};

} // namespace velmora
